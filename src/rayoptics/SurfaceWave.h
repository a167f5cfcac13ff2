// Surface waves of a transparent sphere for one Debye order p: waves launched tangentially cross
// the sphere p times as chords at the critical angle, creep along the surface and shed light
// towards the scattering angle, on a short and a long path round the sphere. The creeping wave
// is a sum over the modes k of the zeros of Ai, with one of four attenuation models. No Qt here.
#pragma once

#include <functional>
#include <vector>

#include "numerics/ScatteringMethod.h"

namespace rayoptics {

enum class SurfaceModel { Khare, Lock, Nussenzveig, Exponential };
enum class SurfacePaths { Short, Long, Both };

struct SurfaceWaveContext {
    int p = 1;                // the Debye order
    int jMin = 1, jMax = 10;  // the modes summed, 1 <= jMin <= jMax <= 25
    SurfaceModel model = SurfaceModel::Khare;
    SurfacePaths paths = SurfacePaths::Both;
    bool phaseCorrection = false;  // Khare only: each path's modulus with a fitted phase
    double factor = 1;             // amplitude factor of the Khare model
    double angleStep = 0;          // radians per grid index
    double mediumRI = 1;
    // Runs the rays of the central beam into the freshly cleared arrays first, when set.
    std::function<void(numerics::AmplitudeArray&, numerics::AmplitudeArray&)> centralBeam;
    // The shared angle counter (a stop moves it past the last angle), and the stop request (it
    // yields by time), asked before every angle: true ends the call, the angles left undone.
    int* angleLoop = nullptr;
    std::function<bool()> stopRequested;
    // Out.
    bool refused = false;  // x, a or lambda not a finite number above 0, m not finite, or too fine a grid
    bool stopped = false;  // a stop ended the call before its last angle
    int numSAngles = 0;
    double theta = 0;  // the last path angle, radians
};

// |a_k| and Ai'(a_k) of the k-th zero of Ai, k = 1 .. 25 (NaN for any other k).
double SurfaceAiryZero(int k);
double SurfaceAiryDerivAtZero(int k);

// The angle Theta_p = p (pi - 2 theta_c) at which the last chord emerges, reduced by whole turns
// when above 2 pi (radians).
double SurfaceEmergenceAngle(double m, int p);

// Khare's chord sum sum_(q = 1..p) C(p - 1, q - 1) (R base)^q / q!: the weights
// C(p - 1, q - 1) / q! of the p chords once (index q; p up to 170, none beyond), then the sum
// for each R.
std::vector<double> KhareChordWeights(int p);
double KhareChordSum(const std::vector<double>& weights, double R, double base);

// True when the method can run: m > 1 (a critical angle exists), 1 <= p <= 170 (the chord sums
// need p!) and 1 <= jMin <= jMax <= 25.
bool SurfaceWaveValid(double m, int p, int jMin, int jMax);

// Re-creates S1 and S2 over 0 .. 2 NANG - 1 (cleared), runs the central beam when the context
// has one, and adds the surface waves at nMin1 .. nMax1; the first and last grid angles take
// their neighbours' values. a the radius and lambda the vacuum wavelength, micrometres. Nothing
// is computed unless SurfaceWaveValid holds; hostile sizes are `refused` (arrays untouched).
void SurfaceWave(double x, double a, double lambda, double m, int NANG, numerics::AmplitudeArray& S1,
                 numerics::AmplitudeArray& S2, int nMin1, int nMax1, SurfaceWaveContext& ctx);

}  // namespace rayoptics
