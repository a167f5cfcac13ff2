// The Debye coefficients of absorbing spheres on both sides of |Im(m x)| = 300, where the
// functions of m x change from values to values scaled by e^-|Im(m x)|, and far beyond it:
// the sum of all terms against Mie coefficients formed independently in long double.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "Tables.h"
#include "debye/Coefficients.h"
#include "debye/DebyeSeries.h"

namespace {

using debye::DebyeTables;
using debye_tests::c;

struct BandSphere {
    double x, mr, mi;
};

std::string bandText(const BandSphere& s)
{
    return "x " + std::to_string(s.x) + " m " + std::to_string(s.mr) + " + " + std::to_string(s.mi) + "i";
}

// The worst error of the sum of all Debye terms against Mie over the orders, in units of
// 1e-12 max |a_n, b_n|; a coefficient that is not finite counts as the worst of all.
// The sum T21 T12 / (1 - R11) magnifies the rounding of R11 by 1 / |1 - R11|. For Re m < 1
// the orders above Re m x reflect inside almost totally: where |1 - R11| < 1e-3 (and 1 - R11
// falls below the rounding of 1 a few orders on) the identity is checked multiplied by
// 1 - R11, to 1e-9 at |1 - R11| = 1e-3 and free of the division beyond.
double bandError(const BandSphere& s)
{
    const int N = debye::DebyeNStop(s.x);
    DebyeTables t;
    debye::CoefficientContext ctx;
    debye::Debye_Coefficients_Complex(s.x, s.mr, s.mi, N, t, ctx);
    const debye_tests::MieRef mie = debye_tests::mieReference(s.x, s.mr, s.mi, N);
    double peak = 0;
    for (int n = 1; n <= N; ++n) peak = std::max({peak, double(std::abs(mie.a[n])), double(std::abs(mie.b[n]))});
    double worst = 0;
    for (int n = 1; n <= N; ++n) {
        const struct {
            const numerics::ComplexPair &term0, &T21, &T12, &R11;
            std::complex<long double> mie;
        } sets[] = {{t.Term0e[n], t.T21e[n], t.T12e[n], t.R11e[n], mie.a[n]},
                    {t.Term0m[n], t.T21m[n], t.T12m[n], t.R11m[n], mie.b[n]}};
        for (const auto& e : sets) {
            for (const auto* v : {&e.term0, &e.T21, &e.T12, &e.R11})
                if (!std::isfinite((*v)[0]) || !std::isfinite((*v)[1])) worst = HUGE_VAL;
            const std::complex<double> d = 1.0 - c(e.R11), m(e.mie), TT = c(e.T21) * c(e.T12);
            const std::complex<double> miss = debye_tests::allTerms(e.term0, e.T21, e.T12, e.R11) - m;
            const std::complex<double> dMiss = d * (-c(e.term0) - m) - 0.5 * TT;
            const bool internal = s.mr < 1 && n > s.mr * s.x && std::abs(d) < 1e-3;
            // What R11 wrong by 4 units in its last place makes of the sum: the sum cannot be
            // closer than that (it matters only where |1 - R11| is small).
            const double ofR11 = d == 0.0 ? 0 : 2 * DBL_EPSILON * std::abs(c(e.R11)) * std::abs(TT) / std::norm(d);
            worst = debye_tests::worse(
                worst, internal ? std::abs(dMiss) / (1e-12 * peak) : std::abs(miss) / (1e-12 * peak + ofR11));
        }
    }
    return worst;
}

// A grid across the band: Re m from 0.6 to 2.5, x from 60 to 10^4, x Im m in fine steps
// where the tables of m x cross the double range (from 280 to just above 300), coarser
// below and above.
TEST(DebyeScalingBand, AllTermsAddUpToTheMieCoefficientsAcrossTheBand)
{
    for (double mr : {0.6, 0.75, 0.9, 1.5, 2.5})
        for (double x : {60.0, 150.0, 300.0, 1000.0, 3000.0, 10000.0})
            for (double b :
                 {200.0, 250.0, 280.0, 290.0, 294.0, 296.0, 298.0, 299.0, 299.9, 300.0, 300.1, 301.0, 310.0, 320.0}) {
                const BandSphere s{x, mr, b / x};
                EXPECT_LE(bandError(s), 1.0) << bandText(s);
            }
}

// The spheres a user meets: 1.5 + 2i at radius 15.466 um and 0.75 + 1i at 30.83 um (lambda
// 0.65 um), 0.2 + 5i at x = 60, and large spheres far above the band, whose transmission
// coefficients are far below the double range.
TEST(DebyeScalingBand, NamedSpheresGiveFiniteCoefficientsThatAddUpToMie)
{
    const double k = 2 * 3.14159265358979323846 / 0.65;
    for (const BandSphere s : {BandSphere{15.466 * k, 1.5, 2.0}, BandSphere{30.83 * k, 0.75, 1.0},
                               BandSphere{60, 0.2, 5.0}, BandSphere{1e4, 1.5, 1.0}, BandSphere{5000, 1.5, 1.0},
                               BandSphere{1e4, 1.5, 0.3}, BandSphere{1e4, 2.5, 1.0}, BandSphere{1e4, 0.75, 0.05}})
        EXPECT_LE(bandError(s), 1.0) << bandText(s);
}

}  // namespace
