// Geometrical optics against the Debye-series terms of an independent code (m = 1.333,
// x = 1000), the interference of a complex-index ray with itself, and the refusal and
// efficiency rules.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "numerics/Constants.h"
#include "numerics/ScatteringMethod.h"
#include "rayoptics/RayOptics.h"

namespace {

using numerics::AmplitudeArray;
using numerics::kPi;
constexpr int kGoNang = 901;  // 0.1 degree steps
constexpr int kGoLast = 2 * kGoNang - 1;

int indexOf(double deg) { return int(std::lround(deg * 10)) + 1; }

double intensity(const AmplitudeArray& S, int j) { return S[j][0] * S[j][0] + S[j][1] * S[j][1]; }

rayoptics::GOContext water(bool phased, int p)
{
    rayoptics::GOContext c;
    c.phased = phased;
    c.m = 1.333;
    c.angleStep = (kPi / 2) / (kGoNang - 1);
    c.orders = {p};
    return c;
}

struct Traced {
    AmplitudeArray S1, S2;
    double Qext = -1, Qsca = -1, Qback = -1, g = -1;
    bool traced = false;
};

Traced trace(rayoptics::GOContext c, double x = 1000, int first = 1, int last = kGoLast)
{
    Traced r;
    r.traced = rayoptics::GO(x, kGoNang, r.S1, r.S2, r.Qext, r.Qsca, r.Qback, r.g, first, last, c);
    return r;
}

struct DebyeCase {
    int p;
    double deg;
    double debye;  // |S1|^2 of the Debye term p
};

void PrintTo(const DebyeCase& c, std::ostream* os) { *os << "p " << c.p << " at " << c.deg; }

class SingleRayRegion : public ::testing::TestWithParam<DebyeCase> {};

TEST_P(SingleRayRegion, BothAdditionsMatchTheDebyeTerm)
{
    const DebyeCase& c = GetParam();
    for (const bool phased : {false, true}) {
        const Traced r = trace(water(phased, c.p));
        EXPECT_NEAR(intensity(r.S1, indexOf(c.deg)), c.debye, 0.01 * c.debye) << (phased ? "Young" : "Descartes");
    }
}

INSTANTIATE_TEST_SUITE_P(Water, SingleRayRegion,
                         ::testing::Values(DebyeCase{0, 90, 13247}, DebyeCase{1, 30, 1.0376e6},
                                           DebyeCase{3, 60, 130.20}, DebyeCase{4, 90, 1.5724}));

TEST(GeometricalOptics, ThePrimaryBowBetweenItsTwoRays)
{
    // p = 2 alone: the mean over 145 to 147 degrees, where two rays interfere, equals the
    // Debye term's mean; below the rainbow angle (137.9 degrees) lies the dark band.
    const Traced r = trace(water(false, 2));
    double sum = 0;
    int n = 0;
    for (int j = indexOf(145); j <= indexOf(147); ++j, ++n) sum += intensity(r.S1, j);
    EXPECT_NEAR(sum / n, 1.0706e5, 0.02 * 1.0706e5);
    const Traced y = trace(water(true, 2));
    for (int j = indexOf(100); j <= indexOf(137.5); ++j) {
        EXPECT_EQ(intensity(y.S1, j), 0) << j;
        EXPECT_EQ(intensity(y.S2, j), 0) << j;
    }
    // Between the rainbow and 165.6 degrees two rays interfere: the intensity swings well
    // above and below the sum of the two.
    double lo = 1e300, hi = 0;
    for (int j = indexOf(150); j <= indexOf(151); ++j) {
        lo = std::min(lo, intensity(y.S1, j) / intensity(r.S1, j));
        hi = std::max(hi, intensity(y.S1, j) / intensity(r.S1, j));
    }
    EXPECT_LT(lo, 0.2);
    EXPECT_GT(hi, 1.6);
}

TEST(GeometricalOptics, AnAbsorbingRayKeepsItsIntensityWhateverItsPhase)
{
    // One ray per angle (p = 1): adding it with its phase must not change |S|^2.
    auto c = water(false, 1);
    c.m = 1.5;
    c.kappa = 0.05;
    c.indexComplex = true;
    const Traced d = trace(c);
    c.phased = true;
    const Traced y = trace(c);
    for (int j = 1; j <= indexOf(80); j += 7) {
        EXPECT_NEAR(intensity(y.S1, j), intensity(d.S1, j), 1e-9 * intensity(d.S1, j)) << j;
        EXPECT_NEAR(intensity(y.S2, j), intensity(d.S2, j), 1e-9 * intensity(d.S2, j)) << j;
    }
    EXPECT_GT(intensity(d.S1, indexOf(30)), 0);
    // A complex index gives no efficiency, and none is left from before.
    EXPECT_EQ(y.Qext, 0);
    EXPECT_EQ(y.Qsca, 0);
    EXPECT_EQ(y.Qback, 0);
    EXPECT_EQ(y.g, 0);
}

TEST(GeometricalOptics, AbsorptionAttenuatesAlongThePathInside)
{
    auto c = water(false, 1);
    const Traced clear = trace(c, 100);
    c.kappa = 1e-3;
    const Traced dark = trace(c, 100);
    // The axial ray (cos r = 1) is attenuated by exp(-2 x p kappa).
    const int j = indexOf(0.5);
    EXPECT_NEAR(intensity(dark.S1, j) / intensity(clear.S1, j), std::exp(-4 * 100 * 1e-3), 2e-3);
}

TEST(GeometricalOptics, MultipleWithNothingTickedTracesNothing)
{
    auto c = water(true, 2);
    c.orders.clear();
    c.multipleWithNone = true;
    Traced r;
    r.S1.assign(10, {5.0, 5.0});
    r.traced = rayoptics::GO(1000, kGoNang, r.S1, r.S2, r.Qext, r.Qsca, r.Qback, r.g, 1, kGoLast, c);
    EXPECT_FALSE(r.traced);
    ASSERT_EQ(r.S1.size(), std::size_t(kGoLast) + 1);
    for (const auto& s : r.S1) EXPECT_EQ(s[0], 0);
    // With the diffraction pattern ticked the run goes on.
    c.diffraction = true;
    r = trace(c);
    EXPECT_TRUE(r.traced);
    EXPECT_EQ(r.S1[1][0], 1000.0 * 1000 / 2);
}

TEST(GeometricalOptics, DescartesAddsTheRealDiffractionAmplitudeInQuadrature)
{
    auto c = water(false, 0);
    c.diffraction = true;
    const Traced both = trace(c, 100);
    c.diffraction = false;
    const Traced rays = trace(c, 100);
    const int j = indexOf(20);
    const double theta = (j - 1) * (kPi / 2) / (kGoNang - 1), s = std::sin(theta);
    const double diff = (1 + std::cos(theta)) * 100 * std::cyl_bessel_j(1.0, 100 * s) / (2 * s);
    EXPECT_NEAR(intensity(both.S1, j), diff * diff + intensity(rays.S1, j), 1e-6 * intensity(both.S1, j));
    EXPECT_EQ(both.S1[j][1], 0);
}

// The efficiencies come from the forward amplitude: diffraction alone gives S1(0) = x^2 / 2, so
// Qext is exactly 2 (the extinction paradox), and a ray added to it changes that by little at a
// large size; a sphere of real index absorbs nothing.
TEST(GeometricalOptics, RealIndexEfficiencyIsTheExtinctionParadox)
{
    auto c = water(true, 1);
    c.orders.clear();
    c.diffraction = true;
    const Traced alone = trace(c, 200);
    EXPECT_NEAR(alone.Qext, 2, 1e-12);
    EXPECT_NEAR(alone.Qsca, 2, 1e-12);
    c.orders = {1};
    const Traced r = trace(c, 2000);
    EXPECT_NEAR(r.Qext, 2, 0.05);
    EXPECT_EQ(r.Qsca, r.Qext);
    EXPECT_EQ(r.Qback, 0);
    EXPECT_EQ(r.g, 0);
}

}  // namespace

namespace {

// A beam: signed deflections on the grid of 0 to 360 degrees (kGoNang points per 180 degrees).
rayoptics::GOContext beamOf(bool gaussian, double y0Box, double w0Box)
{
    auto c = water(true, 1);
    c.planeWave = false;
    c.gaussian = gaussian;
    c.topHat = !gaussian;
    c.beamY0 = y0Box;
    c.beamW0 = w0Box;
    return c;
}

TEST(GeometricalOpticsBeam, AWideBeamLightsBothSidesAsAPlaneWaveDoes)
{
    const Traced plane = trace(water(true, 1));
    const int beamNang = 1801, top = 3601;
    Traced b;
    auto c = beamOf(true, 0, 1e7);
    ASSERT_TRUE(rayoptics::GO(1000, beamNang, b.S1, b.S2, b.Qext, b.Qsca, b.Qback, b.g, 1, top, c));
    const double expected = intensity(plane.S1, indexOf(30));
    EXPECT_NEAR(intensity(b.S1, indexOf(30)), expected, 1e-6 * expected);   // rays above the axis
    EXPECT_NEAR(intensity(b.S1, indexOf(330)), expected, 1e-6 * expected);  // and below it
    EXPECT_EQ(c.y0, 0);
}

TEST(GeometricalOpticsBeam, ABeamThatMissesTheSphereLightsNoRay)
{
    // The beam centre 400 um off the axis, half-width 20 um, sphere radius about 103 um.
    const int beamNang = 1801, top = 3601;
    for (const bool gaussian : {false, true}) {
        SCOPED_TRACE(gaussian ? "Gaussian" : "top hat");
        Traced b;
        auto c = beamOf(gaussian, -400, 20);
        rayoptics::GO(1000, beamNang, b.S1, b.S2, b.Qext, b.Qsca, b.Qback, b.g, 1, top, c);
        double most = 0;
        for (int j = 1; j <= top; ++j) most = std::max(most, intensity(b.S1, j));
        EXPECT_LT(most, 1e-100);
        EXPECT_EQ(c.y0, 400);  // the box's negative, as the beam routines keep it
    }
}

}  // namespace
