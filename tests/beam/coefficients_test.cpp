// Beam-shape coefficients against the closed form P (I_(m-1)(a_l) e^(-i(m-1)phi0) +- I_(m+1)(a_l)
// e^(-i(m+1)phi0)) evaluated independently, the limits of the series, and the Mie coefficients
// and angular functions the series takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "beam/Factorials.h"
#include "beam/GaussianCore.h"
#include "numerics/Constants.h"

namespace {

using beam::Cplx;
using numerics::kPi;

struct Coefficients {
    beam::SeriesLimits L;
    beam::BeamShapeCoefficients B;
};

Coefficients coefficients(double z0, int Mmax, int Mmax1 = 70, double x0 = 0, double y0 = -40)
{
    beam::BeamGeometry b;
    b.x0 = x0;
    b.y0 = y0;
    b.z0 = z0;
    b.w0 = 20;
    b.wavelength = 0.65;
    const double x = 2 * kPi * 10 / 0.65;
    const beam::BeamDerived d = beam::DeriveBeam(b, x);
    Coefficients c;
    c.L.NStop = d.NStop;
    c.L.Lmax = 60;
    c.L.Mmax = Mmax;
    c.L.Mmax1 = Mmax1;
    c.B = beam::BeamShapeCoeff1(b, d, beam::BeamOrderFactors(b, d, c.L.Lmax), c.L);
    return c;
}

void expectNear(Cplx got, Cplx want, const char* what, int m)
{
    EXPECT_NEAR(got.real(), want.real(), 1e-9 * std::abs(want)) << what << " m = " << m;
    EXPECT_NEAR(got.imag(), want.imag(), 1e-9 * std::abs(want)) << what << " m = " << m;
}

TEST(BeamShape, DefaultBeamMatchesTheBesselClosedForm)
{
    const Coefficients c = coefficients(0, 7);
    const auto& B = c.B;
    const int l = 50;
    expectNear(B.Diff[B.at(l, 0)], {0, -1.031499065}, "Diff", 0);
    expectNear(B.Sum[B.at(l, 1)], {1.955082887e-02, 0}, "Sum", 1);
    expectNear(B.Diff[B.at(l, 1)], {0, -2.465953247e-02}, "Diff", 1);
    expectNear(B.Sum[B.at(l, 2)], {1.936397270e-04, 0}, "Sum", 2);
    expectNear(B.Diff[B.at(l, 2)], {0, -2.108697103e-04}, "Diff", 2);
    expectNear(B.SumNeg[B.at(l, 1)], {1.955082887e-02, 0}, "SumNeg", 1);
    expectNear(B.DiffNeg[B.at(l, 1)], {0, 2.465953247e-02}, "DiffNeg", 1);
}

TEST(BeamShape, DisplacedFocusMatchesTheBesselClosedForm)
{
    const Coefficients c = coefficients(10, 7);
    const auto& B = c.B;
    expectNear(B.Sum[B.at(50, 1)], {-1.482194683e-02, -1.275186238e-02}, "Sum", 1);
    expectNear(B.Diff[B.at(50, 1)], {-1.612212390e-02, 1.866166155e-02}, "Diff", 1);
}

TEST(BeamShape, BeamOnTheAxisHasOnlyFirstOrders)
{
    const Coefficients c = coefficients(0, 7, 70, 0, 0);
    const auto& B = c.B;
    for (int l = 1; l <= c.L.Lmax; ++l)
        for (int m = 0; m <= 7; ++m) {
            const bool first = m == 1;
            EXPECT_EQ(B.Sum[B.at(l, m)] != Cplx(0, 0), first) << l << " " << m;
            EXPECT_EQ(B.Diff[B.at(l, m)] != Cplx(0, 0), first) << l << " " << m;
            EXPECT_EQ(B.SumNeg[B.at(l, m)] != Cplx(0, 0), first) << l << " " << m;
            if (first) {
                EXPECT_NEAR(std::abs(B.Diff[B.at(l, 1)] - Cplx(0, -1) * B.Sum[B.at(l, 1)]), 0, 1e-15);
                EXPECT_NEAR(std::abs(B.DiffNeg[B.at(l, 1)] - Cplx(0, 1) * B.Sum[B.at(l, 1)]), 0, 1e-15);
            }
        }
    // The last series (l = Lmax, m = -Mmax) has nothing to add after its first index with a term.
    beam::BeamGeometry b;
    b.x0 = b.y0 = 0;
    b.w0 = 20;
    const beam::BeamDerived d = beam::DeriveBeam(b, 10);
    beam::SeriesLimits L;
    L.Lmax = 5;
    L.Mmax = 1;
    const auto C = beam::BeamOrderFactors(b, d, L.Lmax);
    beam::BeamShapeCoeff1(b, d, C, L);
    EXPECT_EQ(L.Jmax, 2);  // m = -1: the order-0 part gives 1 at j = 0 and nothing from j = 2 on
    L.Mmax = 0;
    beam::BeamShapeCoeff1(b, d, C, L);
    EXPECT_EQ(L.Jmax, 1);
}

TEST(BeamLimits, SeriesLengthAndAzimuthalLimit)
{
    struct Case {
        double radius, w0;
        int Lmax, Mmax;
    };
    for (const Case c : {Case{10, 20, 117, 7}, Case{10, 5, 117, 41}, Case{10, 3, 117, 68}}) {
        beam::BeamGeometry b;
        b.y0 = -40;
        b.w0 = c.w0;
        const beam::BeamDerived d = beam::DeriveBeam(b, 2 * kPi * c.radius / 0.65);
        EXPECT_EQ(d.Lmax, c.Lmax) << c.w0;
        EXPECT_EQ(d.Mmax, c.Mmax) << c.w0;
    }
    EXPECT_EQ(beam::DeriveBeam(beam::BeamGeometry{}, 10).Lmax, 21);
}

TEST(BeamLimits, WaveNumberIsTheMedium)
{
    beam::BeamGeometry b;
    b.mediumIndex = 1.33;
    EXPECT_NEAR(beam::DeriveBeam(b, 10).s, 0.003889, 5e-7);
    b.mediumIndex = 1;
    EXPECT_NEAR(beam::DeriveBeam(b, 10).s, 0.005173, 5e-7);
}

TEST(BeamLimits, AzimuthOfTheFocus)
{
    EXPECT_DOUBLE_EQ(beam::BeamAzimuthOf(0, 0), 3 * kPi / 2);
    EXPECT_DOUBLE_EQ(beam::BeamAzimuthOf(-3, 0), kPi);
    EXPECT_NEAR(beam::BeamAzimuthOf(1, -1), 7 * kPi / 4, 1e-14);
    EXPECT_DOUBLE_EQ(beam::BeamAzimuthOf(0, 2), kPi / 2);
}

TEST(BeamWarnings, NarrowAndSpreadingBeams)
{
    beam::BeamGeometry b;
    b.wavelength = 0.65;
    b.w0 = 1;
    beam::BeamWarnings r = beam::CheckBeam(b, 10);
    EXPECT_TRUE(r.confinement);
    EXPECT_NEAR(r.recommendedLow, 1.03, 0.005);
    EXPECT_NEAR(r.recommendedHigh, 1.55, 0.005);
    EXPECT_TRUE(r.spreading);
    EXPECT_NEAR(r.minimumW0, 1.44, 0.005);
    b.w0 = 1.04;  // s = 0.0995
    EXPECT_FALSE(beam::CheckBeam(b, 0.1).confinement);
    b.w0 = 1.03;  // s = 0.1004
    EXPECT_TRUE(beam::CheckBeam(b, 0.1).confinement);
    b.w0 = 20;
    EXPECT_FALSE(beam::CheckBeam(b, 10).spreading);  // zR = 1933 um
}

TEST(Factorials, ExactAndLogarithmicForms)
{
    EXPECT_EQ(beam::Factorial(0), 1);
    EXPECT_EQ(beam::Factorial(20), 2432902008176640000.0);
    double f = 0;
    std::int32_t n = 0;
    beam::LogFactorial(1, f, n);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(f, 0);
    beam::LogFactorial(4, f, n);
    EXPECT_EQ(n, 3);
    EXPECT_NEAR(f, std::log(24.0) - 3, 1e-15);
    beam::LogFactorial(1000, f, n);
    EXPECT_EQ(n, 5912);
    EXPECT_NEAR(f, 0.1281784882, 1e-9);
    EXPECT_NEAR(f + n, std::lgamma(1001.0), 1e-9);
    EXPECT_EQ(beam::Factorial2(7), 105);
    EXPECT_EQ(beam::Factorial2(8), 384);
    beam::LogFactorial2(5, f);
    EXPECT_NEAR(f, std::log(15.0), 1e-15);
}

TEST(AngularFunctions, ForwardDirection)
{
    for (int Mmax1 : {70, 1}) {  // direct and scaled forms
        beam::AngularTables t;
        beam::AngularFunctions(0, 20, 5, Mmax1, t);
        for (int n = 1; n <= 20; ++n) {
            EXPECT_DOUBLE_EQ(t.E[n], 1) << n;
            EXPECT_DOUBLE_EQ(t.F[n], n * (n + 1) / 2.0) << n;
            EXPECT_NEAR(t.g(n, 1), n * (n + 1) / 2.0, 1e-9 * n * n) << n << " scaled " << (Mmax1 == 1);
            EXPECT_NEAR(t.i(n, 1), n * (n + 1) / 2.0, 1e-9 * n * n) << n;
            for (int m = 2; m <= std::min(n, 5); ++m) EXPECT_EQ(t.g(n, m), 0) << n << " " << m;
        }
    }
}

TEST(AngularFunctions, ScaledFormAgreesWithTheAssociatedLegendreFunctions)
{
    // P_3^2(c) = 15 c s^2 (no Condon-Shortley sign), so G(3, 2) = 15 c s; at theta < 0 too.
    for (double theta : {0.7, -0.7, 2.9}) {
        beam::AngularTables d, s;
        beam::AngularFunctions(theta, 10, 4, 70, d);
        beam::AngularFunctions(theta, 10, 4, 4, s);
        EXPECT_NEAR(d.g(3, 2), 15 * std::cos(theta) * std::sin(theta), 1e-12);
        for (int n = 1; n <= 10; ++n)
            for (int m = 1; m <= std::min(n, 4); ++m) {
                EXPECT_NEAR(s.g(n, m), d.g(n, m), 1e-10 * (1 + std::fabs(d.g(n, m)))) << theta << " " << n << m;
                EXPECT_NEAR(s.i(n, m), d.i(n, m), 1e-10 * (1 + std::fabs(d.i(n, m)))) << theta << " " << n << m;
            }
    }
}

TEST(MieCoefficients, BesselFunctionsAndTheIndexMatchedSphere)
{
    std::vector<double> j, y;
    beam::Besh(1, 7, int(std::sqrt(102.0)) + 7, j, y);
    EXPECT_NEAR(j[7], 4.790134e-07, 5e-13);
    EXPECT_NEAR(j[0], std::sin(1.0), 1e-15);
    beam::Besh(kPi, 20, int(std::sqrt(kPi + 101)) + 20, j, y);  // sin x is nearly 0 here
    EXPECT_NEAR(j[1], 1 / kPi, 1e-13);
    EXPECT_NEAR(j[2], 3 / (kPi * kPi), 1e-13);  // j_2(pi) = 3/pi^2 (sin pi = 0)
    beam::Besh(100 * kPi, 344, int(std::sqrt(100 * kPi + 101)) + 344, j, y);
    EXPECT_NEAR(j[1], -1 / (100 * kPi), 1e-13);
    // A series cut by hand below x still gets the functions of the full recurrence.
    std::vector<double> jShort, yShort;
    beam::Besh(100 * kPi, 150, int(std::sqrt(100 * kPi + 101)) + 150, jShort, yShort);
    for (int n = 0; n <= 150; ++n) ASSERT_NEAR(jShort[n], j[n], 1e-13) << n;

    std::vector<Cplx> an, bn;
    beam::ChenAnBn(10, Cplx(1, 0), 21, 21, an, bn);
    for (int n = 1; n <= 21; ++n) {
        EXPECT_LT(std::abs(an[n]), 1e-14) << n;
        EXPECT_LT(std::abs(bn[n]), 1e-14) << n;
    }
    // A series limit raised far beyond the sphere still starts the recurrence above it.
    beam::ChenAnBn(10, Cplx(1.33, 0), 21, 400, an, bn);
    EXPECT_TRUE(std::isfinite(an[400].real()) && std::isfinite(bn[400].real()));
    EXPECT_LT(std::abs(an[100]), 1e-30);
}

}  // namespace

namespace {

// The tables of a large drop are cleared between asks of Stop, each after a bounded share of
// them; Stop heard after the first order hands back whole tables, heard while they are cleared
// empty ones, nothing more of them cleared.
struct LargeTables {
    beam::BeamGeometry b;
    beam::BeamDerived d;
    beam::SeriesLimits L;
    std::vector<Cplx> C;
    std::size_t entries = 0;
    LargeTables()
    {
        b.y0 = -40;
        b.w0 = 20;
        b.wavelength = 0.65;
        d = beam::DeriveBeam(b, 2 * kPi * 10 / 0.65);
        L.NStop = d.NStop;
        L.Lmax = 2000;
        L.Mmax = 200;
        C = beam::BeamOrderFactors(b, d, L.Lmax);
        entries = std::size_t(L.Lmax + 1) * std::size_t(L.Mmax + 2);
    }
    void expectWhole(const beam::BeamShapeCoefficients& B) const
    {
        ASSERT_FALSE(B.refused);
        for (const std::vector<Cplx>* t : {&B.Sum, &B.Diff, &B.SumNeg, &B.DiffNeg}) EXPECT_EQ(t->size(), entries);
    }
};

TEST(BeamShape, LargeTablesAreClearedBetweenAsksOfStop)
{
    LargeTables t;
    int asks = 0, asksBeforeFirstOrder = -1;
    beam::BeamShapeProgress p;
    p.stopRequested = [&] {
        ++asks;
        return asksBeforeFirstOrder >= 0;
    };
    p.orderDone = [&](int, int, int) {
        if (asksBeforeFirstOrder < 0) asksBeforeFirstOrder = asks;
    };
    const beam::BeamShapeCoefficients B = beam::BeamShapeCoeff1(t.b, t.d, t.C, t.L, &p);
    t.expectWhole(B);
    // The first order asks once per m (0 .. Mmax); the asks before it came while clearing, at
    // least one per hundred thousand entries of each table.
    ASSERT_GE(asksBeforeFirstOrder, t.L.Mmax + 1);
    EXPECT_GE(asksBeforeFirstOrder - (t.L.Mmax + 1), int(t.entries / 100000));
    // Stop heard at the first ask after the first order: order 2 ends after its first m.
    EXPECT_NE(std::abs(B.Diff[B.at(1, 0)]), 0.0);
    EXPECT_NE(std::abs(B.Diff[B.at(2, 0)]), 0.0);
    EXPECT_EQ(std::abs(B.Diff[B.at(2, 1)]), 0.0);
}

TEST(BeamShape, StopWhileTheTablesAreClearedHandsBackEmptyTables)
{
    LargeTables t;
    int asks = 0;
    beam::BeamShapeProgress p;
    p.stopRequested = [&] { return ++asks >= 1; };
    const beam::BeamShapeCoefficients B = beam::BeamShapeCoeff1(t.b, t.d, t.C, t.L, &p);
    EXPECT_EQ(asks, 1);
    EXPECT_FALSE(B.refused);
    for (const std::vector<Cplx>* table : {&B.Sum, &B.Diff, &B.SumNeg, &B.DiffNeg})
        EXPECT_EQ(table->capacity(), 0u) << "the rest of the tables was cleared, or their memory kept";
    // The series refuses them rather than reading beyond them.
    std::vector<Cplx> an(std::size_t(t.L.Lmax) + 1, Cplx{1, 0}), bn = an;
    numerics::AmplitudeArray S1(4), S2(4);
    beam::SeriesOptions o;
    o.angleStep = 0.1;
    EXPECT_FALSE(beam::GaussianSeries(t.b, t.L, B, an, bn, o, 1, 3, S1, S2, {}));
}

}  // namespace
