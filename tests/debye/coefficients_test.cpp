// The Debye coefficient tables: identities of the Riccati-Bessel functions, the relations of the
// reflection and transmission coefficients, the Mie coefficients they rebuild, the internal-field
// equation sets and the partial-wave rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "Tables.h"
#include "debye/Coefficients.h"
#include "numerics/Mie.h"

namespace {

using cd = std::complex<double>;
using debye::CoefficientContext;
using debye::DebyeTables;
using debye::InternalEquations;

using debye_tests::c;
using debye_tests::fill;

// The Mie a_n, b_n of the Mie core, orders 0 .. NStop.
numerics::MieCoefficients mieCoefficients(double x, double m1, double m2)
{
    numerics::MieCoefficients coeff;
    numerics::MieContext ctx;
    ctx.coefficients = &coeff;
    numerics::AmplitudeArray S1, S2;
    int nang = 2;
    double qe = 0, qs = 0, qb = 0, g = 0;
    numerics::BHMIE(x, m1, m2, nang, S1, S2, qe, qs, qb, g, 1, 3, ctx);
    return coeff;
}

// 1/2 (1 - R22 - T21 T12 / (1 - R11)); where R11 rounds to 1 the terms p >= 1 are below its
// rounding.
cd mieOf(const numerics::ComplexPair& R22, const numerics::ComplexPair& T21, const numerics::ComplexPair& T12,
         const numerics::ComplexPair& R11)
{
    const cd d = 1.0 - c(R11);
    return 0.5 * (1.0 - c(R22) - (d == 0.0 ? 0.0 : c(T21) * c(T12) / d));
}

struct MieCase {
    double x, m1, m2;
    int maxOrder;  // 0: every order of the Mie series
    double tol;
};

TEST(DebyeCoefficients, SumOverTermsIsTheMieCoefficient)
{
    const MieCase cases[] = {{20, 1.5, 0, 0, 1e-13},
                             {5, 1.33, 0, 0, 1e-13},
                             {0.7, 2, 0, 0, 1e-13},
                             {10, 0.75, 0, 0, 1e-9},
                             {3, 1.33, 0.05, 13, 1e-13}};
    for (const MieCase& k : cases) {
        const numerics::MieCoefficients mie = mieCoefficients(k.x, k.m1, k.m2);
        const int nStop = int(mie.MieAn.size()) - 1;
        DebyeTables t;
        fill(k.x, k.m1, k.m2, nStop, t);
        const int top = k.maxOrder ? k.maxOrder : nStop;
        for (int n = 1; n <= top; ++n) {
            const cd a = mieOf(t.R22e[n], t.T21e[n], t.T12e[n], t.R11e[n]);
            const cd b = mieOf(t.R22m[n], t.T21m[n], t.T12m[n], t.R11m[n]);
            EXPECT_LT(std::abs(a - c(mie.MieAn[n])), k.tol) << "x " << k.x << " m " << k.m1 << " n " << n;
            EXPECT_LT(std::abs(b - c(mie.MieBn[n])), k.tol) << "x " << k.x << " m " << k.m1 << " n " << n;
        }
    }
}

TEST(DebyeCoefficients, NoIndexContrastReflectsNothing)
{
    // Beyond the edge of the sphere (n > x) the coefficients come from products of the growing
    // y_n that cancel; the identity holds to rounding of those products only.
    DebyeTables t;
    fill(7.3, 1.0, 0.0, 30, t);
    for (int n = 1; n <= 10; ++n) {
        for (const auto* R : {&t.R11e, &t.R11m, &t.R22e, &t.R22m}) EXPECT_LT(std::abs(c((*R)[n])), 1e-12) << n;
        for (const auto* T : {&t.T21e, &t.T21m, &t.T12e, &t.T12m}) EXPECT_LT(std::abs(c((*T)[n]) - 1.0), 1e-12) << n;
    }
}

TEST(DebyeCoefficients, RealIndexConservesEnergy)
{
    for (const auto& [x, m] : {std::pair{20.0, 1.5}, std::pair{0.7, 2.0}, std::pair{5.0, 1.33}}) {
        DebyeTables t;
        const int nStop = int(x + 4 * std::pow(x, 0.3333) + 20);
        fill(x, m, 0, nStop, t);
        for (int n = 1; n <= nStop; ++n) {
            EXPECT_NEAR(std::abs(c(t.R11e[n])), std::abs(c(t.R22e[n])), 1e-13);
            EXPECT_NEAR(std::abs(c(t.R11m[n])), std::abs(c(t.R22m[n])), 1e-13);
            EXPECT_NEAR(std::norm(c(t.R22e[n])) + std::abs(c(t.T21e[n]) * c(t.T12e[n])), 1.0, 1e-13);
            EXPECT_NEAR(std::norm(c(t.R22m[n])) + std::abs(c(t.T21m[n]) * c(t.T12m[n])), 1.0, 1e-13);
        }
        EXPECT_EQ(c(t.R11e[0]), cd(0.0));
    }
}

// psi_n chi'_n - psi'_n chi_n = 1 for the functions of x (chi = x y_n) and of z = m x.
TEST(DebyeCoefficients, WronskiansOfTheTables)
{
    const struct {
        double x;
        double tol;
    } cases[] = {{1.0, 1e-14}, {numerics::kPi, 1e-10}};
    for (const auto& k : cases) {
        DebyeTables t;
        fill(k.x, 1.5, 0, 25, t);
        for (int n = 1; n <= 25; ++n) {
            EXPECT_NEAR(t.PsiX[n] * t.XYnDerivX[n] - t.ChiX[n] * t.XYnX[n], 1.0, k.tol) << "x " << k.x << " n " << n;
            EXPECT_NEAR(t.DebyeCplxB[n][1] * t.ChiMX[n][0] - t.DebyeCplxD[n][1] * t.PsiMX[n][0], -1.0, k.tol)
                << "x " << k.x << " n " << n;
        }
    }
    DebyeTables t;
    fill(1.0, 1.5, 0, 25, t);
    EXPECT_NEAR(t.JnX[0], std::sin(1.0), 1e-15);
    EXPECT_NEAR(t.YnX[0], -std::cos(1.0), 1e-15);
    EXPECT_NEAR(t.ChiX[1], std::cos(1.0), 1e-15);
}

// Near a zero of sin z the j_n(z) of the complex-index routine come from the downward recurrence:
// an upward one from j_0 = 0 grows without bound above |z|.
TEST(DebyeCoefficients, ComplexRoutineNearAZeroOfSinZ)
{
    const double x = 12.5 * numerics::kPi;  // m = 0.8: z = 10 pi
    DebyeTables t;
    fill(x, 0.8, 0, 73, t);
    const double z = 10 * numerics::kPi;
    // Cross product j_n y_(n-1) - j_(n-1) y_n = 1/z^2 with the (stable) upward y_n.
    for (int n = 1; n <= 73; ++n) {
        const double w = t.JnMX[n][0] * t.YnMX[n - 1][0] - t.JnMX[n - 1][0] * t.YnMX[n][0];
        EXPECT_NEAR(w * z * z, 1.0, 1e-6) << n;
    }
    EXPECT_LT(std::fabs(t.JnMX[73][0]), 1e-19);
    EXPECT_EQ(t.JnMX[0][0], 0.0);
    EXPECT_NEAR(t.JnMX[1][0], -std::cos(z) / z, 1e-15);
    // The coefficients still rebuild the Mie series.
    const numerics::MieCoefficients mie = mieCoefficients(x, 0.8, 0);
    const int nStop = int(mie.MieAn.size()) - 1;
    fill(x, 0.8, 0, nStop, t);
    for (int n = 1; n <= nStop; ++n) {
        const cd a = mieOf(t.R22e[n], t.T21e[n], t.T12e[n], t.R11e[n]);
        EXPECT_LT(std::abs(a - c(mie.MieAn[n])), 2e-8) << n;  // as for z just off the zero: m < 1
    }
}

// The term step: a_n of term p, and an internal pair that sums over p >= 1 to the internal-field
// coefficients of "B+H 4.56" (c_n with b_n's denominator, d_n with a_n's).
TEST(DebyeCoefficients, TermStepCoefficients)
{
    const double x = 5, m = 1.33;
    DebyeTables bh;
    CoefficientContext eq;
    eq.debyeMethod = false;
    eq.equations = InternalEquations::BH456;
    fill(x, m, 0, 30, bh, eq);
    for (int p : {0, 1, 2, 3, -3}) {
        DebyeTables t;
        CoefficientContext ctx;
        ctx.termP = p;
        fill(x, m, 0, 30, t, ctx);
        // 1 / (1 - R11) loses accuracy where R11 tends to 1 (orders beyond the edge, n > x).
        for (int n = 1; n <= 10; ++n) {
            const cd R11e = c(t.R11e[n]), R11m = c(t.R11m[n]);
            const int k = p > 1 ? p - 1 : 0;
            const cd a = p == 0 ? (c(t.R22e[n]) - 1.0) / 2.0 : c(t.T21e[n]) * c(t.T12e[n]) * std::pow(R11e, k) / 2.0;
            EXPECT_LT(std::abs(c(t.MieAn[n]) - a), 1e-14) << p << " " << n;
            if (p == 0) {
                EXPECT_EQ(c(t.MieCn[n]), cd(0.0));
                continue;
            }
            // Sum over all p >= 1 of the pair: the geometric series in R11.
            const cd cSum = c(t.MieCn[n]) / std::pow(R11m, k) / (1.0 - R11m);
            const cd dSum = c(t.MieDn[n]) / std::pow(R11e, k) / (1.0 - R11e);
            EXPECT_LT(std::abs(cSum - c(bh.MieCn[n])), 1e-12 * std::max(1.0, std::abs(cSum))) << p << " " << n;
            EXPECT_LT(std::abs(dSum - c(bh.MieDn[n])), 1e-12 * std::max(1.0, std::abs(dSum))) << p << " " << n;
        }
    }
}

TEST(DebyeCoefficients, EquationSetsAgree)
{
    const double x = 5, m = 1.33;
    const numerics::MieCoefficients mie = mieCoefficients(x, m, 0);
    const InternalEquations sets[] = {InternalEquations::Grandy522,  InternalEquations::Grandy388,
                                      InternalEquations::Grandy3132, InternalEquations::BH456,
                                      InternalEquations::Lock215,    InternalEquations::LockJOSAA,
                                      InternalEquations::ArrudaJOSAA};
    DebyeTables ref;
    CoefficientContext refCtx;
    refCtx.debyeMethod = false;
    refCtx.equations = InternalEquations::Grandy388;
    fill(x, m, 0, 30, ref, refCtx);
    for (InternalEquations set : sets) {
        DebyeTables t;
        CoefficientContext ctx;
        ctx.debyeMethod = false;
        ctx.equations = set;
        fill(x, m, 0, 30, t, ctx);
        const bool swapped = set == InternalEquations::BH456 || set == InternalEquations::ArrudaJOSAA;
        for (int n = 1; n <= 2; ++n) {
            EXPECT_LT(std::abs(c(t.MieAn[n]) - c(mie.MieAn[n])), 1e-13) << int(set) << " " << n;
            EXPECT_LT(std::abs(c(t.MieBn[n]) - c(mie.MieBn[n])), 1e-13) << int(set) << " " << n;
            const cd cn = c(swapped ? t.MieDn[n] : t.MieCn[n]);
            const cd dn = c(swapped ? t.MieCn[n] : t.MieDn[n]);
            EXPECT_LT(std::abs(cn - c(ref.MieCn[n])), 1e-12) << int(set) << " " << n;
            EXPECT_LT(std::abs(dn - c(ref.MieDn[n])), 1e-12) << int(set) << " " << n;
        }
        for (int n = 1; n <= 30; ++n)  // real m: on the circle of radius 1/2 about 1/2
            EXPECT_NEAR(t.MieAn[n][0], std::norm(c(t.MieAn[n])), 1e-13);
    }
    DebyeTables none;
    CoefficientContext ctx;
    ctx.debyeMethod = false;
    ctx.equations = InternalEquations::Lock418;
    fill(x, m, 0, 30, none, ctx);
    EXPECT_EQ(c(none.MieAn[1]), cd(0.0));
}

TEST(DebyeCoefficients, PartialWaveRule)
{
    using numerics::PartialWaveOption;
    struct Case {
        PartialWaveOption option;
        double x, order;
        std::vector<int> firstKept, secondKept;  // orders 1 .. 6 kept
    };
    const Case cases[] = {
        {PartialWaveOption::Full, 10, 3, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
        {PartialWaveOption::Partial, 10, 3, {2, 3, 4}, {2, 3, 4}},
        {PartialWaveOption::Partial, 12.5, 3, {2, 3, 4, 5}, {2, 3, 4, 5}},  // 2.5 rounds to 2
        {PartialWaveOption::AnOnly, 10, 3, {3}, {}},
        {PartialWaveOption::BnOnly, 10, 3, {}, {3}},
        {PartialWaveOption::ExceptAn, 10, 3, {1, 2, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
        {PartialWaveOption::ExceptBn, 10, 3, {1, 2, 3, 4, 5, 6}, {1, 2, 4, 5, 6}},
        {PartialWaveOption::AnOnly, 10, 3.5, {}, {}},
    };
    for (const Case& k : cases) {
        debye::PartialWaveRule rule;
        rule.option = k.option;
        rule.order = k.order;
        for (int n = 1; n <= 6; ++n) {
            numerics::ComplexPair a{1, 1}, b{2, 2};
            debye::ApplyPartialWaveRule(rule, k.x, n, a, b);
            const bool keepA = std::find(k.firstKept.begin(), k.firstKept.end(), n) != k.firstKept.end();
            const bool keepB = std::find(k.secondKept.begin(), k.secondKept.end(), n) != k.secondKept.end();
            EXPECT_EQ(a[0] != 0 || a[1] != 0, keepA) << int(k.option) << " x " << k.x << " n " << n;
            EXPECT_EQ(b[0] != 0 || b[1] != 0, keepB) << int(k.option) << " x " << k.x << " n " << n;
        }
    }
    // Fractions of an enormous size parameter stay within the 32-bit range.
    debye::PartialWaveRule rule;
    rule.option = PartialWaveOption::Partial;
    rule.from = 1e30;
    rule.to = 2e30;
    numerics::ComplexPair a{1, 1}, b{1, 1};
    debye::ApplyPartialWaveRule(rule, 81920, 3, a, b);
    EXPECT_EQ(a[0], 0.0);
    EXPECT_GT(rule.PartialNMax, 32767);
}

// R11, T21 and T12 of one order come from the complex-index routine; the real-index routine is a
// second method for the same coefficients of a real index.
TEST(DebyeCoefficients, SingleOrderR11AgreesWithTheRealIndexRoutine)
{
    DebyeTables real;
    CoefficientContext plain;
    debye::Debye_Coefficients_Real(5, 1.33, 0, 20, real, plain);
    for (int pol : {0, 1}) {
        SCOPED_TRACE(pol);
        DebyeTables t;
        CoefficientContext ctx;
        double r = 7, ri = 7, a = 7, ai = 7, b = 7, bi = 7;
        debye::Debye_R11(5, 1.33, 0, 4, r, ri, a, ai, b, bi, pol, t, ctx);
        EXPECT_EQ(t.nStop, 14);
        const auto& R11 = pol == 0 ? real.R11m : real.R11e;
        const auto& T21 = pol == 0 ? real.T21m : real.T21e;
        const auto& T12 = pol == 0 ? real.T12m : real.T12e;
        EXPECT_NEAR(r, R11[4][0], 1e-12);
        EXPECT_NEAR(ri, R11[4][1], 1e-12);
        EXPECT_NEAR(a, T21[4][0], 1e-12);
        EXPECT_NEAR(ai, T21[4][1], 1e-12);
        EXPECT_NEAR(b, T12[4][0], 1e-12);
        EXPECT_NEAR(bi, T12[4][1], 1e-12);
        // The internal reflection of a real index loses nothing but what is transmitted out:
        // not a coefficient of the external side.
        EXPECT_GT(
            std::hypot(r - (pol == 0 ? real.R22m : real.R22e)[4][0], ri - (pol == 0 ? real.R22m : real.R22e)[4][1]),
            1e-3);
    }
    // Any other polarisation leaves the outputs as they were.
    DebyeTables t;
    CoefficientContext ctx;
    double u = 7;
    debye::Debye_R11(5, 1.33, 0, 4, u, u, u, u, u, u, 2, t, ctx);
    EXPECT_EQ(u, 7.0);
}

}  // namespace
