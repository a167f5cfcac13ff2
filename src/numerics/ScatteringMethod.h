// The one call form of every scattering calculation and the layout of the
// amplitude arrays it fills.
//
// Amplitude arrays: one complex amplitude per angle index j = 0 .. 2 NANG - 1,
// index j at the scattering angle (j - 1) AngleStep with AngleStep =
// (pi / 2) / (NANG - 1): index 1 forward (0 degrees), NANG at 90 degrees,
// 2 NANG - 1 backward (180 degrees). Index 0 is not used and stays 0. Each
// entry is (real, imaginary). S1 is the perpendicular amplitude, S2 the
// parallel one; intensities are |S1|^2 and |S2|^2.
#pragma once

#include <functional>
#include <vector>

#include "numerics/Complex.h"

namespace numerics {

using AmplitudeArray = std::vector<ComplexPair>;

// The amplitudes and efficiencies of one sphere at one wavelength.
struct ScatteringResult {
    AmplitudeArray S1;
    AmplitudeArray S2;
    double Qext = 0.0;
    double Qsca = 0.0;
    double Qback = 0.0;
    double Gsca = 0.0;
};

// 12-parameter form (Mie series, Debye series, Rayleigh, Gaussian beams):
// x, RefRel1, RefRel2, NANG (in/out), S1, S2, Qext, Qsca, Qback, Gsca, nMin1, nMax1.
// A method raises NANG below 2 to 2, re-creates S1 and S2 (cleared), fills the
// indices nMin1..nMax1, and writes the efficiencies it can compute; the others
// keep what the caller's variables held.
using ScatteringMethod =
    std::function<void(double x, double RefRel1, double RefRel2, int& NANG, AmplitudeArray& S1, AmplitudeArray& S2,
                       double& Qext, double& Qsca, double& Qback, double& Gsca, int nMin1, int nMax1)>;

// 14-parameter form: radius a and vacuum wavelength lambda (micrometres) after x.
using ScatteringMethodWithRadius = std::function<void(double x, double a, double lambda, double RefRel1, double RefRel2,
                                                      int& NANG, AmplitudeArray& S1, AmplitudeArray& S2, double& Qext,
                                                      double& Qsca, double& Qback, double& Gsca, int nMin1, int nMax1)>;

// 10-parameter form without refractive index (diffraction, geometrical optics).
using ScatteringMethodNoIndex =
    std::function<void(double x, int& NANG, AmplitudeArray& S1, AmplitudeArray& S2, double& Qext, double& Qsca,
                       double& Qback, double& Gsca, int nMin1, int nMax1)>;

// The finest grid a graph offers: points per 90 degrees at a step of 1e-6 degrees. A method
// refuses a finer one (its arrays would not fit in memory, nor 2 NANG in an integer).
inline constexpr int kMaxAnglesPer90 = 90000001;
inline bool GridFits(int NANG) { return NANG <= kMaxAnglesPer90; }

// The first two duties of every method: NANG below 2 becomes 2 (written back),
// and S1, S2 are re-created with indices 0 .. 2 NANG - 1, all zero.
// Returns NumSAngles = 2 NANG - 1.
inline int PrepareAmplitudeArrays(int& NANG, AmplitudeArray& S1, AmplitudeArray& S2)
{
    if (NANG < 2) NANG = 2;
    const int numSAngles = 2 * NANG - 1;
    S1.assign(static_cast<std::size_t>(numSAngles) + 1, ComplexPair{0.0, 0.0});
    S2.assign(static_cast<std::size_t>(numSAngles) + 1, ComplexPair{0.0, 0.0});
    return numSAngles;
}

// Grid step (radians) of NANG points per 90 degrees, with the program's pi.
inline double GridAngleStep(int NANG) { return (kPi / 2) / (NANG - 1); }

}  // namespace numerics
