// Airy functions of a real argument and the zeros of Ai.
#pragma once

namespace numerics {

// Ai(x) and Ai'(x) for any real x, by piecewise Chebyshev expansions (about 14
// significant digits; near the zeros of the oscillatory range about 1e-14 absolute).
// Large positive x underflows to 0 for both.
void AiryAi(double x, double& ai, double& aiPrime);

// Ai(z) and Bi(z). Bi comes from its Maclaurin series (at most 1000 terms), whose terms are all
// positive above zero. Ai above zero is the small difference of two such sums (it loses about
// e^(4/3 z^(3/2)) rounding units: 2.7e-9 at z = 5, no digit at 10), so there it comes from
// AiryAi (about 14 digits). Below zero the series' alternating terms cancel both (e^(2/3
// |z|^(3/2)) rounding units: about 10 digits left at -7.9), so from -kAiryOscillatoryFrom down both
// come from their asymptotic expansions instead (about 13 digits). The contents of ai and bi on
// entry take part in the first stopping test of the series. Beyond |z| = kAiryMaclaurinLimit (and
// for a NaN) both are NaN.
inline constexpr double kAiryMaclaurinLimit = 100;
inline constexpr double kAiryOscillatoryFrom = 8;
void AiryAiBi(double z, double& ai, double& bi);

// The s-th zero a_s of Ai (negative), s >= 1; 0 for s < 1. Orders 1 to 150 come from a
// table; higher ones from the asymptotic expansion refined by Newton's method on AiryAi.
double AiryZero(int s);

}  // namespace numerics
