// The surface-wave tables: Bessel functions of x against the standard library, the Riccati
// Wronskian, reflection coefficients that are 1 where the m x functions are those of x itself,
// and the angular functions of the grid against Legendre derivatives.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "numerics/Constants.h"
#include "rayoptics/SurfaceWaveTables.h"

namespace {

using cplx = std::complex<double>;
cplx c(const debye::ComplexPair& p) { return {p[0], p[1]}; }

// pi_n(cos theta) = P_n'(mu); std::assoc_legendre leaves out the Condon-Shortley phase.
double legendrePi(int n, double theta)
{
    if (n == 0) return 0.0;
    return std::assoc_legendre(unsigned(n), 1u, std::cos(theta)) / std::sin(theta);
}

TEST(SurfaceWaveTables, FunctionsOfXAgainstTheLibraryAndTheWronskian)
{
    const double x = 10.0;
    const int N = 8;  // below x, where the upward recurrences are stable
    debye::DebyeTables t;
    rayoptics::SurfaceWaveAngles a;
    rayoptics::SurfaceWaveTablesContext ctx;
    rayoptics::SW(x, {1.33, 0.0}, N, {}, t, a, ctx);
    for (int n = 0; n <= N; ++n) {
        const auto k = std::size_t(n);
        EXPECT_NEAR(t.JnX[k], std::sph_bessel(unsigned(n), x), 1e-13) << n;
        EXPECT_NEAR(t.YnX[k], std::sph_neumann(unsigned(n), x), 1e-13) << n;
        // psi'_n by a central difference of x j_n(x).
        const double h = 1e-5;
        const double d =
            ((x + h) * std::sph_bessel(unsigned(n), x + h) - (x - h) * std::sph_bessel(unsigned(n), x - h)) / (2 * h);
        EXPECT_NEAR(t.ChiX[k], d, 1e-8) << n;
        // psi xi' - psi' xi = i (the Wronskian of psi_n and x y_n is 1).
        const cplx w = t.PsiX[k] * c(t.DebyeCplxC[k]) - t.ChiX[k] * c(t.DebyeCplxA[k]);
        EXPECT_NEAR(w.real(), 0.0, 1e-12) << n;
        EXPECT_NEAR(w.imag(), 1.0, 1e-12) << n;
        EXPECT_EQ(c(t.DebyeCplxE[k]), std::conj(c(t.DebyeCplxA[k])));
        EXPECT_EQ(c(t.DebyeCplxG[k]), std::conj(c(t.DebyeCplxC[k])));
    }
}

// With m = 1 and the m x tables holding zeta_n(x), zeta'_n(x), both denominators are the
// Wronskian 2i: every reflection coefficient is 1. Orders the m x tables lack stay untouched.
TEST(SurfaceWaveTables, ReflectionIsOneWhereTheInsideIsTheOutside)
{
    const double x = 6.0;
    const int N = 5;
    debye::DebyeTables t;
    rayoptics::SurfaceWaveAngles a;
    rayoptics::SurfaceWaveTablesContext ctx;
    rayoptics::SW(x, {1.0, 0.0}, N, {}, t, a, ctx);  // fills the functions of x
    t.DebyeCplxF.assign(std::size_t(N), {});         // orders 0 .. N - 1 only
    t.DebyeCplxH.assign(std::size_t(N), {});
    for (int n = 0; n < N; ++n) {
        t.DebyeCplxF[std::size_t(n)] = t.DebyeCplxE[std::size_t(n)];
        t.DebyeCplxH[std::size_t(n)] = t.DebyeCplxG[std::size_t(n)];
    }
    t.R22m.assign(std::size_t(N) + 1, {7.0, 7.0});
    rayoptics::SW(x, {1.0, 0.0}, N, {}, t, a, ctx);
    for (int n = 0; n < N; ++n) {
        for (const auto* r : {&t.R22m, &t.R11m, &t.R22e, &t.R11e}) {
            EXPECT_NEAR(c((*r)[std::size_t(n)]).real(), 1.0, 1e-12) << n;
            EXPECT_NEAR(c((*r)[std::size_t(n)]).imag(), 0.0, 1e-12) << n;
        }
    }
    EXPECT_EQ(c(t.R22m[std::size_t(N)]), cplx(7.0, 7.0));
}

TEST(SurfaceWaveTables, AngularFunctionsOfTheHighestOrderInTheDisplayedRange)
{
    const int N = 12, P = 91;
    const rayoptics::SurfaceWaveGrid grid{P, numerics::kHalfPi / (P - 1), 30, 150};
    debye::DebyeTables t;
    rayoptics::SurfaceWaveAngles a;
    rayoptics::SurfaceWaveTablesContext ctx;
    int yields = 0;
    ctx.yield = [&] { ++yields; };
    rayoptics::SW(3.0, {1.33, 0.0}, N, grid, t, a, ctx);
    for (int j : {30, 45, 60, 90}) {
        const double theta = (j - 1) * grid.AngleStep;
        EXPECT_DOUBLE_EQ(a.AngleMu[std::size_t(j)], std::cos(theta));
        EXPECT_NEAR(a.AnglePi[std::size_t(j)], legendrePi(N, theta), 1e-9 * std::fabs(legendrePi(N, theta)) + 1e-9)
            << j;
        const double tau = N * std::cos(theta) * legendrePi(N, theta) - (N + 1) * legendrePi(N - 1, theta);
        EXPECT_NEAR(a.AngleTau[std::size_t(j)], tau, 1e-8 * std::fabs(tau) + 1e-8) << j;
    }
    EXPECT_EQ(a.AnglePi[10], 0.0);  // outside the displayed range
    // Mirrors of 32 .. 90 lie in 92 .. 150: 59 extra passes; each pass yields once per order.
    EXPECT_EQ(ctx.ProgressDone, 59);
    EXPECT_EQ(yields, (62 + 59) * (N + 1));  // indices 30 .. 91 and the 59 mirrors
}

TEST(SurfaceWaveTables, AStopRequestEndsTheLoops)
{
    const rayoptics::SurfaceWaveGrid grid{91, numerics::kHalfPi / 90, 1, 181};
    debye::DebyeTables t;
    t.DebyeCplxF.assign(21, {1.0, 0.0});
    t.DebyeCplxH.assign(21, {1.0, 0.0});
    rayoptics::SurfaceWaveAngles a;
    rayoptics::SurfaceWaveTablesContext ctx;
    ctx.stopRequested = [] { return true; };
    rayoptics::SW(5.0, {1.33, 0.0}, 20, grid, t, a, ctx);
    EXPECT_EQ(c(t.R22m[1]), cplx(0.0, 0.0));
    EXPECT_TRUE(a.AnglePi.empty());
    EXPECT_EQ(ctx.ProgressDone, 0);
}

}  // namespace
