// The approximate Gaussian-beam sum: per order a closed-form beam factor and hyperbolic
// functions of the offset, per angle the large-order forms of the angular functions, and
// Bessel-function forms near the forward and backward directions. Pure numerics.
#pragma once

#include <array>
#include <functional>

#include "beam/GaussianCore.h"

namespace beam {

// The coefficient of the cross-polarisation parts the three approximation types share; the
// parts it multiplies add nothing.
inline constexpr double kBeamTermCoefficient = 0.0;

// J0(z) and J2(z) of a complex argument, and the same times e^-|Im z|, which stays finite
// for every z.
void BesselJ02(Cplx z, Cplx& J0, Cplx& J2);
void BesselJ02Scaled(Cplx z, Cplx& J0, Cplx& J2);
// I0(x) + x I1(x) - 8 I2(x) of a real x >= 0 (polynomial approximations), and the same times
// e^-x, which stays finite for every x.
double BesselI0I1(double x);
double BesselI0I1Scaled(double x);

enum class ApproximationType { Eq29, Aug23, Nov7 };

struct ApproxOptions {
    ApproximationType type = ApproximationType::Aug23;
    std::array<bool, 9> term{true, true, true, true, true, true, true, true, true};  // "Show term 1?" ..
    std::array<bool, 6> part{true, true, true, true, true, true};                    // "A" .. "F"
    bool lock = false, orthogonal = false;
    bool partial = false;  // keep only the orders round(x min) .. round(x max)
    double partialMin = 0.2, partialMax = 0.4;
    double angleStep = 0;  // radians per angle index
    bool shifted = false;  // index 1 at -pi
};

struct ApproxHooks {
    std::function<void()> yield;                        // after every order
    std::function<bool()> stopRequested;                // asked after every order
    std::function<void(int order, int last)> progress;  // after every order (may be empty)
};

struct ApproxResult {
    int NStop = 0;
    int PartialNMin = 0, PartialNMax = 0;
    bool complete = true;
    bool refused = false;  // the beam, x or m lay outside BeamSeriesDomain, or the step not finite
};

// Adds the approximate sum of a sphere of size parameter x and real relative index m into
// S1, S2 at the angle indices nMin .. nMax. Outside BeamSeriesDomain, for m below
// kApproxMinIndex (the large-order forms divide by it) or with a step that is not finite, nothing
// is added and the result is `refused`.
inline constexpr double kApproxMinIndex = 1e-100;
ApproxResult Mie_Gaussian2(const BeamGeometry& b, double x, double m, const ApproxOptions& o, int nMin, int nMax,
                           numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2, const ApproxHooks& hooks = {});

}  // namespace beam
