#pragma once
// Averages over the samples of a size distribution: pure functions of the samples' amplitudes
// and radii (micrometres), no window state.
#include <vector>

#include "numerics/ScatteringMethod.h"

namespace sizes {

// One sample of a run: its radius and the weight its results are added with.
struct RunSample {
    double r = 0;
    double weight = 0;
};

// How the coated sphere of a sample follows the sample radius r, from the dialog's core c and
// outer radius s.
enum class CoatRule {
    FixedRatio,    // core c/s r, outer r
    FixedCore,     // core c, outer r
    FixedCoating,  // core r - (s - c), outer r: the coating keeps its thickness
};
struct CoatedRadii {
    bool ok = false;  // false when the core would be negative or exceed the outer radius
    double core = 0, outer = 0;
};
CoatedRadii CoatedSampleRadii(CoatRule rule, double c, double s, double r);

// The weighted intensity sums of an angle run: |S1|^2, |S2|^2 and S2 S1* (real and imaginary),
// each added incoherently, sample by sample.
struct AngleSums {
    std::vector<double> i1, i2, re21, im21;
    void reset(std::size_t size);
    // Adds one sample's amplitudes over the angle indices first..last (clamped to the arrays).
    void add(const numerics::AmplitudeArray& S1, const numerics::AmplitudeArray& S2, int first, int last,
             double weight);
};

// The weighted intensities of a scattered-power point over its angles (|S|^2, or |S| when the
// graph is in amplitude units) and the weighted volume of the samples.
struct PowerSums {
    std::vector<double> p1, p2;
    double r3 = 0;  // sum of weight r^3 (um^3)
    bool magnitude = false;
    void reset(std::size_t size, bool inMagnitude);
    void add(const numerics::AmplitudeArray& S1, const numerics::AmplitudeArray& S2, int first, int last, double weight,
             double r);
    // The factor that turns a power per volume of radius r0 into one per mean volume of the
    // samples; 0 when the samples have no volume.
    double volumeScale(double r0) const;
    // Real amplitudes whose intensities (in the sums' unit) are the sums times scale.
    void amplitudes(numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2, int first, int last,
                    double scale) const;
};

// Amplitudes a1, a2 of one scatterer whose |a1|^2 - |a2|^2 and a2 a1* equal the given sums, so
// that the scattering-matrix ratios formed from amplitudes reproduce the averaged ones.
void EquivalentAmplitudes(double i1, double i2, double re21, double im21, numerics::ComplexPair& a1,
                          numerics::ComplexPair& a2);

}  // namespace sizes
