#pragma once
// The arithmetic of the parameter sweeps and of the two-angle contour graph that does not need
// the window: the points of a sweep, the swept value of a point, the solid angle of an angular
// band, the wavelengths and the reference of the efficiency impulse response, and the checks of
// the contour's ranges.

#include <optional>
#include <vector>

namespace run {

// No sweep has more points than this: far beyond any graph, and within every array bound.
inline constexpr int kMaxSweepPoints = 10000000;

// The first and last point index of a sweep and, with logarithmic steps, the ratio between
// successive values.
struct SweepPoints {
    int XFirst = 1;
    int XLast = 0;
    double StepRatio = 0;
};

// Why a range and a step make no sweep.
enum class SweepRangeFault { None, StepNotPositive, ReversedRange, LogMinimumNotPositive, TooManyPoints };

// The points from xMin to xMax: with logarithmic steps `step` is the number of steps, else the
// step in the unit of the x axis. Empty (with the fault) when the range makes no sweep.
std::optional<SweepPoints> SweepPointsOf(bool logSteps, double xMin, double xMax, double step,
                                         SweepRangeFault* fault = nullptr);

// The value of point k: xMin + (k - 1) step, or xMin StepRatio^(k - 1).
double SweepValue(bool logSteps, double xMin, double step, double stepRatio, int k);

// The solid angle of the band of angle index n on a grid of `step` radians (index 1 at 0
// degrees): half a step either side of the grid angle, cut to 0 .. 180 degrees.
double BandSolidAngle(int n, double step);

// The efficiency impulse response: the wavelength of frequency index k of an N-point pulse
// spectrum with sampling factor s whose carrier, at index N / (4 s), has the wavelength lambda0.
// 0 for index 0 (no wavelength) or a sampling that gives no carrier index.
double ImpulseWavelength(int N, int s, double lambda0, int k);
// The reference of the responses: the modulus of the pulse spectrum at the carrier index
// N / (4 s); 0 when the index lies outside the spectrum.
double ImpulseReference(const std::vector<double>& re, const std::vector<double>& im, int N, int s);

// One frequency index of the efficiency impulse response: the spectrum times Qext and times
// Qsca, and the three response spectra g Qext / R, g Qsca / R, g (Qext - Qsca) / R with g the
// modulus of the spectrum (all 0 when R is 0).
struct ImpulseSample {
    float extRe = 0, extIm = 0, scaRe = 0, scaIm = 0;
    double ext = 0, sca = 0, abs = 0;
};
ImpulseSample ImpulseSampleOf(double re, double im, double waveNumber, double qext, double qsca, double R);

// The ranges of the two-angle contour graph as typed.
struct ContourInput {
    double angle1Min = 3, angle1Max = 5.5, angle2Min = 5.5, angle2Max = 10.5;
    double indexMin = 1.3, indexMax = 1.4, indexStep = 0.025;
    double radiusMin = 2, radiusMax = 3, radiusStep = 0.5;
};
// The grid the contour computes: N_n and N_r steps, and the angle indices (0.1 degree grid) of
// the two ranges.
struct ContourGrid {
    int indexSteps = 0, radiusSteps = 0;
    int i1 = 0, i2 = 0, i3 = 0, i4 = 0;
};
enum class ContourFault { None, IndexStep, RadiusStep, IndexRange, RadiusRange, AngleRanges, TooManyCells };
// Empty (with the fault) when the ranges make no net: a step of 0 or below, a reversed range,
// angle ranges outside 0 .. 180 degrees or not ordered range 1 then range 2, or a net too fine.
std::optional<ContourGrid> ContourGridOf(const ContourInput& in, ContourFault* fault = nullptr);

}  // namespace run
