// A core too small to change anything leaves a homogeneous sphere of the coating, and a coated
// sphere far below the wavelength is the dipole of its quasi-static polarisability: both
// independent of the layered series.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "coated/Coated.h"
#include "numerics/Constants.h"
#include "numerics/Mie.h"

namespace {

struct ShellSphere {
    double Qext = 0, Qsca = 0, Qback = 0;
    numerics::AmplitudeArray S1, S2;
};

ShellSphere bareShell(double y, double mRe, double mIm, int NANG)
{
    ShellSphere s;
    int nang = NANG;
    double g = 0;
    numerics::BHMIE(y, mRe, mIm, nang, s.S1, s.S2, s.Qext, s.Qsca, s.Qback, g, 1, 2 * NANG - 1);
    return s;
}

double modulus(const numerics::ComplexPair& c) { return std::hypot(c[0], c[1]); }

}  // namespace

// Core radii from 1e-8 um down to a subnormal size parameter inside a 10 um drop at 0.65 um:
// absorbing layers (the layered series) and real ones (the core-shell series) both give the
// bare sphere of the coating.
TEST(TinyCore, ScattersAsTheSphereOfTheCoating)
{
    const int NANG = 46, back = 2 * NANG - 1;
    const double lambda = 0.65, shell = 10, y = numerics::kTwoPi * shell / lambda;
    const ShellSphere absorbing = bareShell(y, 1.3333, 0.01, NANG), real = bareShell(y, 1.3333, 0, NANG);
    for (double rc : {1e-8, 1e-10, 1e-12, 1e-41, 1e-100, 1e-200, 1e-300, 1e-310}) {
        SCOPED_TRACE(testing::Message() << "core radius " << rc);
        const double x = numerics::kTwoPi * rc / lambda;
        numerics::AmplitudeArray S1, S2;
        coated::SeriesContext ctx;
        const auto b = coated::BHCOAT(x, y, {1.5, 0.01}, {1.3333, 0.01}, NANG, S1, S2, 1, back, ctx);
        EXPECT_NEAR(b.eff.Qext, absorbing.Qext, 1e-10 * absorbing.Qext);
        EXPECT_NEAR(b.eff.Qsca, absorbing.Qsca, 1e-10 * absorbing.Qsca);
        EXPECT_NEAR(b.eff.Qback, absorbing.Qback, 1e-7 * absorbing.Qback);
        for (int j : {1, 20, NANG, 70, back}) {
            EXPECT_NEAR(modulus(S1[j]), modulus(absorbing.S1[j]), 1e-7 * modulus(absorbing.S1[j])) << j;
            EXPECT_NEAR(modulus(S2[j]), modulus(absorbing.S2[j]), 1e-7 * modulus(absorbing.S2[j])) << j;
        }
        for (int rec : {1, 2}) {
            coated::CoatedSettings s;
            s.recursion = rec;
            numerics::AmplitudeArray R1, R2;
            const auto r =
                coated::CoatedSphereDebye(rc, 1.5, shell - rc, 1.3333, lambda, NANG, R1, R2, 1, back, s, ctx);
            // The core-shell series sums a few orders fewer than the homogeneous one.
            EXPECT_NEAR(r.eff.Qsca, real.Qsca, 1e-10) << rec;
            EXPECT_NEAR(r.eff.Qback, real.Qback, 1e-6 * real.Qback) << rec;
        }
    }
}

// A coated sphere far below the wavelength: Qabs = 4 y Im K and Qsca = 8/3 y^4 |K|^2, with the
// polarisability factor K of a coated sphere of volume fraction f = (x/y)^3 (Bohren and Huffman
// 5.36), to relative order y^2.
TEST(TinyCore, SmallCoatedSphereIsAQuasiStaticDipole)
{
    using C = std::complex<double>;
    const C m1(1.5, 0.01), m2(1.3333, 0.01), e1 = m1 * m1, e2 = m2 * m2;
    const double f = 0.125;
    const C K = ((e2 - 1.0) * (e1 + 2.0 * e2) + f * (e1 - e2) * (1.0 + 2.0 * e2)) /
                ((e2 + 2.0) * (e1 + 2.0 * e2) + 2.0 * f * (e2 - 1.0) * (e1 - e2));
    for (double y : {1e-4, 1e-9, 1e-30}) {
        SCOPED_TRACE(y);
        numerics::AmplitudeArray S1, S2;
        coated::SeriesContext ctx;
        const auto b = coated::BHCOAT(0.5 * y, y, m1, m2, 3, S1, S2, 1, 5, ctx);
        const double Qabs = b.eff.Qext - b.eff.Qsca;
        EXPECT_NEAR(Qabs / y, 4 * K.imag(), 1e-6 * 4 * K.imag());
        EXPECT_NEAR(b.eff.Qsca / std::pow(y, 4), 8.0 / 3 * std::norm(K), 1e-6 * 8.0 / 3 * std::norm(K));
        EXPECT_NEAR(b.eff.Qback / std::pow(y, 4), std::norm(K) / numerics::kPi, 1e-6 * std::norm(K) / numerics::kPi);
    }
}

// Qext below Qsca by the rounding of the coefficients is no impossible result: a weakly absorbing
// speck in a nearly index-matched shell, a core of next to no absorption in a small drop, and a
// few-nm sphere whose Qext rounds below 0, at neighbouring sizes, are not reported. A sphere of
// gain (negative absorption) scatters more than it takes from the wave, beyond any rounding: it
// is.
TEST(TinyCore, RoundingIsNotAnImpossibleEfficiency)
{
    struct Case {
        double coreFraction;
        coated::cplx m1, m2;
        std::vector<double> sizes;
        bool impossible;
    };
    const std::vector<Case> cases{
        {1e-6, {1.5, 0.01}, {1.0001, 0}, {0.05, 0.0501, 0.0502, 0.0504, 0.0505}, false},
        {1e-6, {1.5, 0.01}, {1.0001, 0}, {0.001, 0.00102, 0.00103, 0.00104, 0.00105}, false},
        {0.75, {1.5, 1e-20}, {1.3333, 0}, {0.00099, 0.001, 0.00101}, false},
        {6.667e-14 / 2.894e-6, {2.564, 0.089}, {1.0001, 0}, {2.894e-6}, false},
        {0.5, {1.33, -0.001}, {1.33, -0.001}, {0.5, 5, 50}, true},
        {0.5, {1.5, 0}, {1.33, -0.01}, {0.01, 3}, true},
    };
    for (const auto& k : cases)
        for (double y : k.sizes) {
            SCOPED_TRACE(testing::Message() << "core " << k.m1 << " shell " << k.m2 << " size " << y);
            numerics::AmplitudeArray S1, S2;
            coated::SeriesContext ctx;
            const auto b = coated::BHCOAT(k.coreFraction * y, y, k.m1, k.m2, 3, S1, S2, 1, 5, ctx);
            EXPECT_EQ(b.impossible, k.impossible) << "Qext " << b.eff.Qext << " Qsca " << b.eff.Qsca;
        }
}
