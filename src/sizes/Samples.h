#pragma once
// Sampled radii and weights of the size distributions: pure functions of physical quantities
// (radii in micrometres), no window state. The window side reads the boxes and draws.
#include <string>
#include <vector>

namespace sizes {

// The standardised deviates of the normal and log-normal kinds for N = 5, 10, 20, 50, written
// into z[1..N] (z must hold at least N + 1 values). Any other N leaves z as it is; returns
// whether N was accepted.
bool Disperse(int n, std::vector<float>& z);
// The most negative deviate of an accepted N (0 for any other N).
double SmallestDeviate(int n);

// One sampling of a distribution. radii/weights have indices 0..N with the samples at 1..N
// (index 0 stays 0); raw holds the unnormalised values the panel draws. When ok is false the
// inputs admit no samples and note says why; the caller keeps its previous samples.
struct SampleSet {
    bool ok = false;
    std::string note;
    std::vector<double> radii, weights, raw;
    std::vector<double> binRadii;  // multimodal: the continuous bins drawn (raw holds their weights)
    double radiusMin = 0, radiusMax = 0;
    double modeShare[3] = {0, 0, 0};  // multimodal: the part of the total weight each mode carries
};

SampleSet NormalSamples(double r0, double sd, int n, bool logNormal);
SampleSet PowerLawSamples(double rMin, double rMax, int n, double p);
// w(r) = 8000 exp(-4.1 R^-0.21 D), D = 2r/1000 mm, for rainfall rate R in mm/h.
double MarshallPalmerDensity(double r, double rain);
SampleSet MarshallPalmerSamples(double rMin, double rMax, int n, double rain);

enum class GammaForm { ShapeScale, EffectiveVariance };
// The range scan of the gamma and Weibull densities: grid x_j = j r0/100, j = 1..10000; the
// bounds enclose the points where the density reaches 1e-3 of its largest grid value.
SampleSet GammaSamples(GammaForm form, double p, double r0, int n);
SampleSet WeibullSamples(double k, double r0, int n);
SampleSet HazeSamples(int n);
SampleSet CumulusSamples(int n);

struct Mode {
    double r = 0;   // median radius
    double sd = 0;  // relative standard deviation, percent
    double c = 0;   // number concentration
};
enum class ModeType { Normal, LogNormal, Gamma };
struct MultimodalInput {
    Mode modes[3];
    int active = 1;  // modes 1..active are used
    ModeType type = ModeType::LogNormal;
    bool continuous = true;
    double rMin = 0.01, rMax = 10;
    int n = 50;
    bool logSteps = true;
    int n1 = 50;  // discrete sampling: deviates per mode
};
SampleSet MultimodalSamples(const MultimodalInput& in);

}  // namespace sizes
