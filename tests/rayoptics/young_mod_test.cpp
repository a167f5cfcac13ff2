// "Young mod" and "Young + Airy" against the Debye-series terms of an independent code and the
// Airy function: phases counted in quarter periods, the Gouy tables and the reflected-wave
// correction, and the Airy zone of the rainbow with its ray phase.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <ostream>

#include "numerics/Airy.h"
#include "numerics/Constants.h"
#include "numerics/ScatteringMethod.h"
#include "rayoptics/RainbowAiry.h"
#include "rayoptics/RayOptics.h"
#include "rayoptics/YoungPhases.h"

namespace {

using numerics::AmplitudeArray;
using cd = std::complex<double>;
using numerics::kPi;
constexpr int kYmNang = 901;  // 0.1 degree steps
constexpr int kYmLast = 2 * kYmNang - 1;

int ymIndexOf(double deg) { return int(std::lround(deg * 10)) + 1; }
cd at(const AmplitudeArray& S, int j) { return {S[j][0], S[j][1]}; }

rayoptics::GOContext youngMod(int p)
{
    rayoptics::GOContext c;
    c.phased = true;
    c.youngMod = true;
    c.m = 1.333;
    c.angleStep = (kPi / 2) / (kYmNang - 1);
    c.orders = {p};
    c.meanRadius = 103.4507;
    c.wavelength = 0.65;
    return c;
}

struct YmTraced {
    AmplitudeArray S1, S2;
};

YmTraced ymTrace(rayoptics::GOContext c, double x = 1000)
{
    YmTraced r;
    double qe = 0, qs = 0, qb = 0, g = 0;
    rayoptics::GO(x, kYmNang, r.S1, r.S2, qe, qs, qb, g, 1, kYmLast, c);
    return r;
}

struct DebyeTerm {
    int p;
    double deg;
    cd S1, S2;  // the Debye term p, m = 1.333, x = 1000
};

void PrintTo(const DebyeTerm& c, std::ostream* os) { *os << "p " << c.p << " at " << c.deg; }

void expectClose(cd got, cd want, const char* what)
{
    EXPECT_NEAR(std::abs(got) / std::abs(want), 1, 0.01) << what << " " << got << " vs " << want;
    EXPECT_NEAR(std::arg(got / want), 0, 0.05) << what << " " << got << " vs " << want;
}

class YoungModAgainstDebye : public ::testing::TestWithParam<DebyeTerm> {};

TEST_P(YoungModAgainstDebye, AmplitudeAndPhaseOfTheTerm)
{
    const DebyeTerm& c = GetParam();
    const YmTraced r = ymTrace(youngMod(c.p));
    const int j = ymIndexOf(c.deg);
    expectClose(at(r.S1, j), c.S1, "S1");
    expectClose(at(r.S2, j), c.S2, "S2");
}

// The rays of the comparison routine: subtracted from the term they leave less than 1 % of it.
TEST_P(YoungModAgainstDebye, ComparisonRaysLeaveLittleOfTheTerm)
{
    const DebyeTerm& c = GetParam();
    rayoptics::GOContext ctx = youngMod(c.p);
    AmplitudeArray S3(kYmLast + 1, numerics::ComplexPair{0, 0}), S4 = S3;
    double qe = 0, qs = 0, qb = 0, g = 0;
    ASSERT_TRUE(rayoptics::GO2(1000, kYmNang, S3, S4, qe, qs, qb, g, 1, kYmLast, ctx));
    const int j = ymIndexOf(c.deg);
    EXPECT_LT(std::abs(c.S1 - at(S3, j)), 0.01 * std::abs(c.S1)) << at(S3, j);
    EXPECT_LT(std::abs(c.S2 - at(S4, j)), 0.01 * std::abs(c.S2)) << at(S4, j);
}

INSTANTIATE_TEST_SUITE_P(Water, YoungModAgainstDebye,
                         ::testing::Values(DebyeTerm{0, 60, {140.041, 95.7046}, {26.9862, 18.7241}},
                                           DebyeTerm{0, 90, {54.8609, 101.181}, {-12.6938, -23.2555}},
                                           DebyeTerm{0, 120, {-75.5556, -44.9986}, {46.9502, 27.9359}},
                                           DebyeTerm{1, 30, {206.936, 997.363}, {222.325, 1068.85}},
                                           DebyeTerm{3, 60, {-10.2952, -4.92055}, {-5.67528, -2.721}},
                                           DebyeTerm{4, 90, {-0.474259, 1.16081}, {0.221335, -0.538318}}));

TEST(QuarterPeriods, SideOfTheRainbowRayAndBubbles)
{
    // p = 2 in water: the two sides of the rainbow ray differ by one quarter period.
    const double bR = std::sqrt((4 - 1.333 * 1.333) / 3);
    const double D = 2.4;  // inside 0 .. pi: Int(D/pi) + 1 = 1
    EXPECT_EQ(rayoptics::QuarterPeriods(2, D, bR - 0.1, bR, 1.333), 1 + 1);
    EXPECT_EQ(rayoptics::QuarterPeriods(2, D, bR + 0.1, bR, 1.333), 1 + 2);
    EXPECT_EQ(rayoptics::QuarterPeriods(1, 0.5, 0.3, 0, 1.333), 1 + 1);
    EXPECT_EQ(rayoptics::QuarterPeriods(3, 0.5, 0.3, 0, 0.75), 1 + 2.5);  // a bubble: p - 1/2
    EXPECT_EQ(rayoptics::QuarterPeriods(0, -5.0, -0.5, 0, 1.333), 2);
}

TEST(Gouy, BreakpointsAndInterpolation)
{
    const double want[5] = {179.033, 179.153, 179.367, 179.609, 179.849};
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(rayoptics::GouyBreakpointDeg(k, 1000), want[k], 5e-4) << k;
    rayoptics::RayGeometry g;
    g.BranchImpact[1] = 0.3;
    g.BranchImpact[2] = 0.6;
    // Outer rays (b > entry 2) at 179.5 degrees: between g(t2) = 10.12 and g(t3) = 11.68.
    const double t2 = rayoptics::GouyBreakpointDeg(2, 1000), t3 = rayoptics::GouyBreakpointDeg(3, 1000);
    const double want5 = 10.12 + (11.68 - 10.12) * (179.5 - t2) / (t3 - t2);
    EXPECT_NEAR(rayoptics::GouyCorrectionDeg(rayoptics::GouyTable::C, 179.5, 1000, 0.8, g, 4), want5, 1e-12);
    EXPECT_NEAR(want5, 10.976, 5e-3);
    EXPECT_EQ(rayoptics::GouyCorrectionDeg(rayoptics::GouyTable::None, 179.5, 1000, 0.8, g, 4), 0);
    EXPECT_EQ(rayoptics::GouyCorrectionDeg(rayoptics::GouyTable::C, 179.0, 1000, 0.8, g, 4), 0);  // below t0
    EXPECT_EQ(rayoptics::GouyCorrectionDeg(rayoptics::GouyTable::C, 179.5, 1000, 0.5, g, 4), 0);  // no row
    EXPECT_EQ(rayoptics::GouyCorrectionDeg(rayoptics::GouyTable::C, 179.95, 1000, 0.8, g, 4), 38.7);
    EXPECT_EQ(rayoptics::GouyCorrectionDeg(rayoptics::GouyTable::BC, 179.95, 1000, 0.5, g, 4), -19.44);
    // A table without entry 2 (p = 0, 1) selects no ray.
    EXPECT_EQ(rayoptics::GouyCorrectionDeg(rayoptics::GouyTable::C, 179.5, 1000, 0.8, g, 1), 0);
}

TEST(ReflectedWave, CorrectionOnlyWhereItIsSmall)
{
    // E2 has a pole at the Brewster direction 2 Atn(1/m) = 73.74 degrees: the factor stays out there
    // and the amplitude keeps its finite ray value.
    const YmTraced r = ymTrace(youngMod(0));
    double E1 = 0, E2 = 0;
    const double brewster = 2 * std::atan(1 / 1.333);
    rayoptics::ReflectedWaveCoefficients(brewster + 1e-9, 1.333, E1, E2);
    EXPECT_GT(std::fabs(E2), 1e6);
    for (int j = ymIndexOf(60.1); j <= ymIndexOf(179); ++j) {
        ASSERT_TRUE(std::isfinite(r.S2[j][0]) && std::isfinite(r.S2[j][1])) << j;
        ASSERT_LT(std::abs(at(r.S2, j)), 500.0) << j;  // the ray is x/2 times |r|, below 500
    }
    // At 60 degrees exactly the factor is not applied: Young and Young mod differ by the phase only.
    rayoptics::GOContext y = youngMod(0);
    y.youngMod = false;
    const YmTraced plain = ymTrace(y);
    const int j60 = ymIndexOf(60);
    EXPECT_NEAR(std::abs(at(r.S1, j60)), std::abs(at(plain.S1, j60)), 1e-9);
    EXPECT_NEAR(std::abs(at(r.S1, j60 + 1)) / std::abs(at(plain.S1, j60 + 1)), 1, 0.01);
}

TEST(YoungAiry, ZoneAtThePrimaryBow)
{
    // p = 2 alone, x = 1000 (0.65 um, 103.4507 um): inside the zone at 138.9 degrees.
    rayoptics::GOContext c = youngMod(2);
    c.youngMod = false;
    c.youngAiry = true;
    const YmTraced r = ymTrace(c);
    const int j = ymIndexOf(138.9);
    const cd S1 = at(r.S1, j);
    EXPECT_NEAR(S1.real(), -266.52, 0.3);
    EXPECT_NEAR(S1.imag(), -794.59, 0.3);
    // Its modulus is K1 Ai(z) with K1 = 1564.76 and Ai = 0.535606.
    EXPECT_NEAR(std::abs(S1), 1564.76 * 0.535606, 0.3);
    // The parallel amplitude has the form of Airy theory with the same phase factor:
    // |S2|^2 = K1^2 (e||/e-)^2 Ai^2 + (K1 beta e||'/e-)^2 Ai'^2.
    const double x = 1000, m = 1.333, p2 = 4, m2 = m * m;
    const double h = (p2 - 1) * (p2 - 1) / (p2 * (m2 - 1)) * std::sqrt((p2 - m2) / (m2 - 1));
    const double beta = 1 / std::cbrt(x * h);
    const double tauR = std::atan(std::sqrt((m2 - 1) / (p2 - m2))),
                 tauP = std::atan(std::sqrt(p2 * (m2 - 1) / (p2 - m2)));
    const double z = (138.9 * kPi / 180 - double(float(std::acos(std::cos(2 * (tauR - 2 * tauP)))))) * -1 *
                     std::pow(x, 2.0 / 3) / std::cbrt(h);
    double ai = 0, aip = 0;
    numerics::AiryAi(z, ai, aip);
    EXPECT_NEAR(ai, 0.535606, 1e-4);
    const double re2 = 1564.76 * 0.198675 * ai, im2 = 1564.76 * beta * 4.14857 * aip;
    EXPECT_NEAR(std::abs(at(r.S2, j)), std::hypot(re2, im2), 0.01 * std::hypot(re2, im2));
    // Below the bow (the dark side) the zone decays and no ray exists: a small, non-zero value.
    const int dark = ymIndexOf(135);
    EXPECT_GT(std::abs(at(r.S1, dark)), 0);
    EXPECT_LT(std::abs(at(r.S1, dark)), 0.05 * std::abs(S1));
    // Far on the bright side the two rays of Young take over.
    rayoptics::GOContext y = c;
    y.youngAiry = false;
    const YmTraced rays = ymTrace(y);
    const int lit = ymIndexOf(150);
    EXPECT_EQ(at(r.S1, lit), at(rays.S1, lit));
}

TEST(YoungAiry, OrdersWithoutARainbowAreTraced)
{
    // m = 2.5 has no rainbow for p = 2: the order is traced by rays exactly as "Young" does.
    rayoptics::GOContext c = youngMod(2);
    c.m = 2.5;
    c.youngMod = false;
    c.youngAiry = true;
    rayoptics::GOContext y = c;
    y.youngAiry = false;
    const YmTraced a = ymTrace(c), b = ymTrace(y);
    for (int j = 1; j <= kYmLast; j += 37) EXPECT_EQ(at(a.S1, j), at(b.S1, j)) << j;
    numerics::ComplexPair s1{0, 0}, s2{0, 0};
    EXPECT_FALSE(rayoptics::AiryZoneAmplitude(1000, 0.9, 2, 2.4, 100, 0.65, s1, s2));
    EXPECT_EQ(s1[0], 0);
}

TEST(GO2, AxialRaysTakeTheirRayLimit)
{
    // x |C| / |dD/db| at b = 0: p = 1 and 3 forward, p = 0 backward; equal moduli in both
    // polarisations, S4 = S3 forward and S4 = -S3 backward.
    struct Axis {
        int p, j;
        double perX;
    };
    const double x = 3000;
    for (const Axis& c : {Axis{1, 1, 1.96072}, Axis{3, 1, 0.0079797}, Axis{0, kYmLast, 0.071367}}) {
        rayoptics::GOContext ctx = youngMod(c.p);
        AmplitudeArray S3(kYmLast + 1, numerics::ComplexPair{0, 0}), S4 = S3;
        double qe = 0, qs = 0, qb = 0, g = 0;
        rayoptics::GO2(x, kYmNang, S3, S4, qe, qs, qb, g, 1, kYmLast, ctx);
        EXPECT_NEAR(std::abs(at(S3, c.j)) / x, c.perX, 1e-5 * c.perX) << c.p;
        const cd want4 = c.j == 1 ? at(S3, c.j) : -at(S3, c.j);
        EXPECT_NEAR(std::abs(at(S4, c.j) - want4), 0, 1e-9 * x) << c.p;
    }
    // The grazing reflected ray at 0 degrees: x/2.
    rayoptics::GOContext ctx = youngMod(0);
    AmplitudeArray S3(kYmLast + 1, numerics::ComplexPair{0, 0}), S4 = S3;
    double qe = 0, qs = 0, qb = 0, g = 0;
    rayoptics::GO2(x, kYmNang, S3, S4, qe, qs, qb, g, 1, 1, ctx);
    EXPECT_NEAR(std::abs(at(S3, 1)), x / 2, 1e-6 * x);
}

TEST(GO2, AddsIntoTheArraysAndRefusesAnEmptySelection)
{
    rayoptics::GOContext ctx = youngMod(2);
    AmplitudeArray S3(kYmLast + 1, numerics::ComplexPair{1, 2}), S4 = S3;
    double qe = 0, qs = 0, qb = 0, g = 0;
    rayoptics::GO2(1000, kYmNang, S3, S4, qe, qs, qb, g, 1, kYmLast, ctx);
    EXPECT_EQ(at(S3, ymIndexOf(100)), cd(1, 2));  // the dark band of the primary bow: no ray
    EXPECT_NE(at(S3, ymIndexOf(150)), cd(1, 2));
    rayoptics::GOContext none = youngMod(2);
    none.orders.clear();
    none.multipleWithNone = true;
    AmplitudeArray T3(kYmLast + 1, numerics::ComplexPair{0, 0}), T4 = T3;
    EXPECT_FALSE(rayoptics::GO2(1000, kYmNang, T3, T4, qe, qs, qb, g, 1, kYmLast, none));
    EXPECT_EQ(at(T3, ymIndexOf(150)), cd(0, 0));
}

TEST(GO2, ComplexIndexKeepsTheSignOfTheParallelCoefficient)
{
    // Beyond the Brewster angle the parallel reflection changes sign; with a tiny imaginary part
    // the result must stay that of the real index (no modulus of the coefficient).
    rayoptics::GOContext real = youngMod(0), cplx = youngMod(0);
    cplx.kappa = 1e-12;
    AmplitudeArray A3(kYmLast + 1, numerics::ComplexPair{0, 0}), A4 = A3, B3 = A3, B4 = A3;
    double qe = 0, qs = 0, qb = 0, g = 0;
    rayoptics::GO2(1000, kYmNang, A3, A4, qe, qs, qb, g, 1, kYmLast, real);
    rayoptics::GO2(1000, kYmNang, B3, B4, qe, qs, qb, g, 1, kYmLast, cplx);
    for (const double deg : {30.0, 60.0, 120.0})
        EXPECT_NEAR(std::abs(at(A4, ymIndexOf(deg)) - at(B4, ymIndexOf(deg))), 0, 1e-6) << deg;
}

}  // namespace
