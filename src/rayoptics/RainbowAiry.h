// Airy theory of the rainbow: near the rainbow angle of a Debye order p >= 2 the amplitude
// follows the Airy function of an argument proportional to the angle from the rainbow. No Qt.
#pragma once

#include <functional>
#include <vector>

#include "numerics/ScatteringMethod.h"

namespace rayoptics {

struct AiryContext {
    double angleStep = 0;     // radians per grid index
    std::vector<int> orders;  // the Debye orders p to add, ascending
    // The Moebius shift of an oblate drop.
    bool mobius = false;
    double sunElevationDeg = 30, azimuthDeg = 0;
    int* angleLoop = nullptr;  // the shared angle counter (a stop moves it to its end value)
    // The window's share: asked after each order and every thousand angles (it may yield); true
    // ends the sum, the angles left undone as they were.
    std::function<bool()> stopRequested;
    // The steps done of progressTotal: after each order (each angle in the variant).
    std::function<void(double done, double total)> progress;
    double progressTotal = 0;

    // Out.
    bool refused = false;  // x, a or lambda not a finite number above 0, an order without a rainbow,
                           // or too fine a grid: nothing computed, the arrays untouched; also
                           // a / lambda so large that the amplitudes leave the
                           // double range: the arrays cleared
    int numSAngles = 0;
    int currentP = 0;
    double theta = 0;
    float thetaDeg = 0;
    double mobiusShift = 0;
    float dropDistortion = 0, apparentDistortion = 0;
};

// The geometry of the rainbow ray of order p for a real index 1 < m < p.
struct RainbowRay {
    double tau = 0, tauPrime = 0;  // pi/2 minus the angles of incidence and refraction
    float deviation = 0;           // 2 (tau - p tau'), single precision
    float angle = 0;               // the rainbow angle in [0, pi], single precision
    int side = -1;                 // -1: the bright side is above the rainbow angle, +1 below
    double h = 0;                  // the curvature factor of the deviation at the rainbow ray
    double sinI = 0;               // sine of the angle of incidence
};
RainbowRay RainbowRayOf(double m, int p);

// True when every order has a rainbow: 1 < m < p.
bool AiryOrdersValid(double m, const std::vector<int>& orders);

// Fills S1 and S2 (re-created over 0 .. 2 NANG - 1, cleared) at nMin1 .. nMax1 with the sum of
// the Airy amplitudes of the orders. S1 = A Ai(z) (real); S2 = A (e||/e-) Ai(z) + i A beta
// (e||'/e-) Ai'(z), e the Fresnel products of the rainbow ray, e||' the slope of the parallel
// one in the impact parameter, beta = (x h)^(-1/3). a and lambda in one unit (lambda in the
// medium). The orders must satisfy AiryOrdersValid.
void Airy(double x, double a, double lambda, double RefRel1, int NANG, numerics::AmplitudeArray& S1,
          numerics::AmplitudeArray& S2, int nMin1, int nMax1, AiryContext& ctx);

// The older form of the same amplitudes: no Moebius shift, progress after each angle, a
// differenced Ai', and a parallel amplitude built from the offset of the rainbow ray's internal
// angle from the Brewster angle.
void AiryMod(double x, double a, double lambda, double RefRel1, int NANG, numerics::AmplitudeArray& S1,
             numerics::AmplitudeArray& S2, int nMin1, int nMax1, AiryContext& ctx);

// The Airy amplitude of the rainbow zone of order p at the angle theta (radians) for a ray run:
// when the Airy argument lies above the zone's threshold (-1.5 for p = 2 and 3, -0.9 for p = 4,
// -0.7 beyond) it adds the bow's amplitudes, with the rainbow ray's phase, into s1 and s2 and
// returns true; otherwise (also for an order without a rainbow, m <= 1 or m >= p) it adds
// nothing and returns false, and the rays of the order are traced. So does an angle or size that
// is not finite, and an order whose amplitude leaves the double range. a and lambda in
// micrometres.
bool AiryZoneAmplitude(double x, double m, int p, double theta, double a, double lambda, numerics::ComplexPair& s1,
                       numerics::ComplexPair& s2);

}  // namespace rayoptics
