// Ray fans and surface-wave legs of the time-delay overlay, against closed forms of ray optics
// (reflection, the axis chords, the rainbow), lens identities and the identity of a traced
// profile of constant index with the homogeneous sphere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "timedomain/TimeDelay.h"

namespace {

using timedomain::DelayInput;
using timedomain::DelaySphere;
using timedomain::kNoRay;
using timedomain::RayDelays;
using timedomain::TimeDelayContext;

constexpr double kPi = 3.14159265358979323846;

TimeDelayContext homogeneous(int p, double n = 1.333, double nm = 1)
{
    TimeDelayContext c;
    c.kind = DelaySphere::Homogeneous;
    c.p = p;
    c.radius = 10;
    c.sphereIndex = n;
    c.mediumIndex = nm;
    return c;
}

double incidence(int k) { return std::asin(k / 1000.0); }

TEST(RayDelays, HomogeneousSphereInVacuum)
{
    const auto p0 = RayDelays(homogeneous(0));
    ASSERT_EQ(p0.DelayLastIndex, 1000);
    EXPECT_DOUBLE_EQ(p0.DelayAngle[0], 180);
    EXPECT_DOUBLE_EQ(p0.DelayTime[0], 0);
    for (int k : {100, 500, 999, 1000}) {
        const double i = incidence(k);
        EXPECT_NEAR(p0.DelayAngle[k], 180 - 2 * i * 180 / kPi, 1e-9) << k;
        EXPECT_NEAR(p0.DelayTime[k], 2 * 10 * (1 - std::cos(i)) / 0.3, 1e-9) << k;
    }
    const auto p1 = RayDelays(homogeneous(1));
    EXPECT_NEAR(p1.DelayAngle[0], 0, 1e-9);
    EXPECT_NEAR(p1.DelayTime[0], 88.8667, 1e-4);
    EXPECT_NEAR(p1.DelaySineLimit, 1.333, 1e-12);

    const auto p2 = RayDelays(homogeneous(2));
    EXPECT_NEAR(p2.DelayAngle[0], 180, 1e-9);
    EXPECT_NEAR(p2.DelayTime[0], 177.7333, 1e-4);
    EXPECT_NEAR(p2.DelayAngle[861], 137.9219, 1e-4);
    EXPECT_NEAR(p2.DelayTime[861], 168.4435, 1e-4);
    // The primary rainbow is the least deviation over the fan.
    const auto least = std::min_element(p2.DelayAngle.begin(), p2.DelayAngle.end());
    EXPECT_EQ(least - p2.DelayAngle.begin(), 861);
}

TEST(RayDelays, SphereOfLowerIndexThanItsMediumLosesTheSteepRays)
{
    const auto t = RayDelays(homogeneous(1, 0.8));
    EXPECT_NE(t.DelayTime[800], kNoRay);
    for (int k : {801, 900, 1000}) {
        EXPECT_EQ(t.DelayAngle[k], kNoRay) << k;
        EXPECT_EQ(t.DelayTime[k], kNoRay) << k;
    }
}

TEST(RayDelays, SnellsLawUsesTheRelativeIndexInAMedium)
{
    // A glass sphere in water: the ray refracts by 1.5 / 1.333.
    const auto p1 = RayDelays(homogeneous(1, 1.5, 1.333));
    EXPECT_NEAR(p1.DelayAngle[500], 7.2386, 1e-4);
    EXPECT_NEAR(p1.DelayTime[500], 101.4920, 1e-4);
    const auto p2 = RayDelays(homogeneous(2, 1.5, 1.333));
    EXPECT_NEAR(p2.DelayAngle[500], 134.4772, 1e-4);
    EXPECT_NEAR(p2.DelayTime[500], 191.0782, 1e-4);
}

TEST(RayDelays, GaussianFanCoversBothSidesOfTheAxisWithSignedAngles)
{
    auto c = homogeneous(0);
    c.gaussian = true;
    c.xMin = 0;
    c.xMax = 180;
    const auto t = RayDelays(c);
    ASSERT_EQ(t.DelayLastIndex, 2000);
    ASSERT_EQ(t.DelayAngle.size(), 2001u);
    EXPECT_TRUE(t.gaussian);
    // The axis ray at k = 1000 is reflected straight back; the two sides mirror each other.
    EXPECT_NEAR(t.DelayAngle[1000], 180, 1e-9);
    EXPECT_NEAR(t.DelayTime[1000], 0, 1e-12);
    EXPECT_NEAR(t.DelayTime[500], t.DelayTime[1500], 1e-9);
    // Reflection turns the ray by 2i - pi: -240 degrees at sin i = -0.5, moved once into the
    // window; -120 at sin i = 0.5, which a turn of 360 does not bring into it.
    EXPECT_NEAR(t.DelayAngle[500], 120, 1e-9);
    EXPECT_NEAR(t.DelayAngle[1500], -120, 1e-9);
}

TimeDelayContext coated(int N, int A, int B, double nc, double ns, double nm = 1)
{
    TimeDelayContext c;
    c.kind = DelaySphere::Coated;
    c.p = N;
    c.A = A;
    c.B = B;
    c.radius = 10;
    c.coreRadius = 7.5;
    c.coreIndex = nc;
    c.shellIndex = ns;
    c.mediumIndex = nm;
    return c;
}

TEST(RayDelays, CoatedSphereReflectionAndMissedCore)
{
    const auto r = RayDelays(coated(0, 0, 0, 1.5, 1.3333, 1.2));
    for (int k : {0, 300, 1000}) {
        const double i = incidence(k);
        EXPECT_NEAR(r.DelayAngle[k], 180 - 2 * i * 180 / kPi, 1e-9);
        EXPECT_NEAR(r.DelayTime[k], 2 * 1.2 * 10 * (1 - std::cos(i)) / 0.3, 1e-9);
    }
    // (ns / nm)(ac / a) >= 1: every ray meets the core.
    EXPECT_EQ(RayDelays(coated(0, 2, 1, 1.5, 1.5)).CoreMissIndex, 0);
    // Below 1 the rays past the core-grazing sine go through the coating only.
    auto thin = coated(0, 2, 1, 1.5, 1.2);
    thin.coreRadius = 7.2345;
    const auto miss = RayDelays(thin);
    EXPECT_NEAR(miss.DelaySineLimit, 0.86814, 1e-12);
    EXPECT_EQ(miss.CoreMissIndex, 869);
    EXPECT_NE(miss.DelayTime[869], kNoRay);
}

TEST(RayDelays, CoatedSphereOfOneIndexIsTheHomogeneousSphere)
{
    // Straight through coating, core and coating (N 0, A 2, B 1) is the p = 1 ray; with one
    // internal reflection (N 1, A 4, B 2) the p = 2 ray.
    const struct {
        int N, A, B, p;
    } paths[] = {{0, 2, 1, 1}, {1, 4, 2, 2}};
    for (const auto& path : paths) {
        const auto c = RayDelays(coated(path.N, path.A, path.B, 1.333, 1.333));
        const auto h = RayDelays(homogeneous(path.p));
        for (int k : {0, 200, 500, 700}) {
            EXPECT_NEAR(c.DelayAngle[k], h.DelayAngle[k], 1e-9) << path.p << " " << k;
            EXPECT_NEAR(c.DelayTime[k], h.DelayTime[k], 1e-9) << path.p << " " << k;
        }
    }
}

TEST(RayDelays, BothLuneburgFormsGiveTheSameLens)
{
    TimeDelayContext mod;
    mod.kind = DelaySphere::ModLuneburg;
    mod.radius = 10;
    mod.F = 1;
    TimeDelayContext lun = mod;
    lun.kind = DelaySphere::Luneburg;
    lun.lunB = 1;
    lun.lunC = 1;
    for (int p : {0, 1, 2}) {
        mod.p = lun.p = p;
        const auto a = RayDelays(mod), b = RayDelays(lun);
        for (int k = 0; k <= 1000; k += 50) {
            EXPECT_NEAR(a.DelayAngle[k], b.DelayAngle[k], 1e-6) << p << " " << k;
            EXPECT_NEAR(a.DelayTime[k], b.DelayTime[k], 1e-6) << p << " " << k;
        }
    }
    mod.p = 1;
    const auto t = RayDelays(mod);
    // The lens focuses on its far surface: each ray leaves at its angle of incidence.
    EXPECT_NEAR(t.DelayTime[0], (1 + kPi / 2) * 10 / 0.3, 1e-4);
    EXPECT_NEAR(t.DelayTime[0], 85.6932, 1e-4);
    for (int k : {1, 100, 500, 900, 999}) {
        const double i = incidence(k);
        EXPECT_NEAR(t.DelayAngle[k], i * 180 / kPi, 1e-6) << k;
        EXPECT_NEAR(t.DelayTime[k], (kPi / 2 + 2 - std::cos(i)) * 10 / 0.3, 1e-6) << k;
    }
    EXPECT_EQ(t.DelayTime[1000], kNoRay);
}

TEST(RayDelays, LuneburgRaysThatCannotBeComputedAreSkippedAndTheFanGoesOn)
{
    // -1 < C <= 0: every ray is either computed or marked, none is left out at 0.
    TimeDelayContext c;
    c.kind = DelaySphere::Luneburg;
    c.radius = 10;
    c.p = 1;
    c.lunB = 0.3;
    c.lunC = -0.2;
    const auto t = RayDelays(c);
    for (int k = 1; k <= 1000; ++k) EXPECT_TRUE(t.DelayTime[k] > 0 || t.DelayTime[k] == kNoRay) << k;
}

TimeDelayContext tracedConstant(int p, double n)
{
    TimeDelayContext c;
    c.kind = DelaySphere::Traced;
    c.p = p;
    c.radius = 10;
    c.profile = [n](double) { return n; };
    return c;
}

TEST(RayDelays, TracedProfileOfConstantIndexIsTheHomogeneousSphere)
{
    for (int p : {1, 2, 3}) {
        const auto t = RayDelays(tracedConstant(p, 1.333));
        const auto h = RayDelays(homogeneous(p));
        for (int k : {0, 100, 500, 861, 950}) {
            EXPECT_NEAR(t.DelayAngle[k], h.DelayAngle[k], 0.05) << p << " " << k;
            EXPECT_NEAR(t.DelayTime[k], h.DelayTime[k], 0.05) << p << " " << k;
        }
    }
    const auto p2 = RayDelays(tracedConstant(2, 1.333));
    EXPECT_NEAR(p2.DelayAngle[500], 151.8796, 0.05);
    EXPECT_NEAR(p2.DelayTime[500], 173.6881, 0.05);
    // p = 0 is the reflection at the surface.
    const auto p0 = RayDelays(tracedConstant(0, 1.333));
    EXPECT_EQ(p0.DelayAngle[0], 180);
    EXPECT_EQ(p0.DelayTime[0], 0);
    EXPECT_NEAR(p0.DelayAngle[500], 120, 1e-9);
}

TEST(RayDelays, TracedLuneburgLensFocusesAndRetroreflects)
{
    // n^2 = 2 - r^2 bends every ray: p = 1 leaves at its incidence angle, p = 2 comes straight back
    // after the reflection at the focus, its second chord below the axis.
    TimeDelayContext c;
    c.kind = DelaySphere::Traced;
    c.radius = 10;
    c.profile = [](double r) { return std::sqrt(2 - r * r); };
    c.p = 1;
    const auto p1 = RayDelays(c);
    for (int k : {200, 500, 800}) {
        const double i = incidence(k);
        EXPECT_NEAR(p1.DelayAngle[k], i * 180 / kPi, 0.05) << k;
        EXPECT_NEAR(p1.DelayTime[k], (kPi / 2 + 2 - std::cos(i)) * 10 / 0.3, 0.05) << k;
    }
    c.p = 2;
    const auto p2 = RayDelays(c);
    for (int k : {200, 500, 800}) {
        EXPECT_NEAR(p2.DelayAngle[k], 180, 0.1) << k;
        EXPECT_NEAR(p2.DelayTime[k], (2 + kPi) * 10 / 0.3, 0.05) << k;
    }
}

TEST(RayDelays, InputsWithoutRaysAreRefused)
{
    auto negative = homogeneous(-1);
    auto traced = tracedConstant(-2, 1.333);
    auto negA = coated(0, -1, 1, 1.5, 1.3333);
    auto negB = coated(0, 2, -1, 1.5, 1.3333);
    auto core0 = coated(0, 2, 1, 1.5, 1.3333);
    core0.coreRadius = 0;
    auto coreIndex0 = coated(0, 2, 1, 0, 1.3333);
    TimeDelayContext F0;
    F0.kind = DelaySphere::ModLuneburg;
    F0.F = 0;
    TimeDelayContext C0;
    C0.kind = DelaySphere::Luneburg;
    C0.lunB = 0.3;
    C0.lunC = 0;
    const struct {
        TimeDelayContext c;
        DelayInput input;
    } cases[] = {{negative, DelayInput::Order}, {traced, DelayInput::Order},     {negA, DelayInput::CoatA},
                 {negB, DelayInput::CoatB},     {core0, DelayInput::CoreRadius}, {coreIndex0, DelayInput::CoreIndex},
                 {F0, DelayInput::F},           {C0, DelayInput::LuneburgC}};
    for (const auto& x : cases) {
        const auto r = timedomain::RefuseDelayInputs(x.c);
        EXPECT_EQ(r.input, x.input);
        EXPECT_FALSE(r.message.empty());
        EXPECT_EQ(RayDelays(x.c).DelayLastIndex, -1);
    }
    // C = 0 is usable from B = 1/2 on.
    C0.lunB = 0.5;
    EXPECT_FALSE(timedomain::RefuseDelayInputs(C0));
}

TEST(RayDelays, MethodsWithoutARayModelLeaveZeros)
{
    TimeDelayContext c;
    c.kind = DelaySphere::Other;
    const auto t = RayDelays(c);
    ASSERT_EQ(t.DelayLastIndex, 1000);
    EXPECT_TRUE(std::all_of(t.DelayTime.begin(), t.DelayTime.end(), [](double v) { return v == 0; }));
}

TEST(SurfaceWave, LegsOfTheGrazingRay)
{
    const double kappa = 2 * kPi / 360 * 10 / 0.3;  // fs per degree at n_s = 1
    // p = 1: the grazing ray's angle grows towards it, so the wave runs to 180 and back to 0.
    const auto p1 = RayDelays(homogeneous(1));
    const auto legs = timedomain::SurfaceWaveLegs(p1, 1, 0, 1000, 0, 180);
    ASSERT_EQ(legs.size(), 2u);
    EXPECT_EQ(legs[0].t0, p1.DelayTime[1000]);
    EXPECT_EQ(legs[0].theta1, 180);
    EXPECT_EQ(legs[1].t0, legs[0].t1);
    EXPECT_EQ(legs[1].theta0, 180);
    EXPECT_EQ(legs[1].theta1, 0);
    EXPECT_NEAR(legs[0].t1 - legs[0].t0, kappa * (180 - p1.DelayAngle[1000]), 1e-9);
    EXPECT_NEAR(legs[1].t1 - legs[1].t0, kappa * 180, 1e-9);
    const auto fast = timedomain::SurfaceWaveLegs(p1, 2, 0, 1000, 0, 180);
    EXPECT_NEAR(fast[1].t1 - fast[1].t0, kappa * 90, 1e-9);

    // p = 0: the grazing reflection leaves forward at 66.67 fs; the leg back up is cut at the
    // window's edge at the angle reached there.
    const auto p0 = RayDelays(homogeneous(0));
    const auto cut = timedomain::SurfaceWaveLegs(p0, 1, 0, 120, 0, 180);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_NEAR(cut[1].t0, 66.6667, 1e-4);
    EXPECT_EQ(cut[1].theta0, 0);
    EXPECT_NEAR(cut[1].t1, 120, 1e-12);
    EXPECT_NEAR(cut[1].theta1, 91.673, 1e-3);
    // Without the forward direction in the window there is no fold.
    EXPECT_EQ(timedomain::SurfaceWaveLegs(p0, 1, 0, 1000, 10, 180).size(), 1u);
    // A first leg that ends after the window: cut there, no second leg.
    const auto early = timedomain::SurfaceWaveLegs(p1, 1, 0, 60, 0, 180);
    ASSERT_EQ(early.size(), 1u);
    EXPECT_EQ(early[0].t1, 60);
    // One that ends before it: nothing.
    EXPECT_TRUE(timedomain::SurfaceWaveLegs(p1, 1, 500, 1000, 0, 180).empty());
}

TEST(SurfaceWave, NoLegsWithoutAPlaneWaveTableOrWithAnIndexNotAbove0)
{
    auto g = homogeneous(1);
    g.gaussian = true;
    EXPECT_TRUE(timedomain::SurfaceWaveLegs(RayDelays(g), 1, 0, 1000, 0, 180).empty());
    EXPECT_TRUE(timedomain::SurfaceWaveLegs(timedomain::RayDelayTable{}, 1, 0, 1000, 0, 180).empty());
    EXPECT_TRUE(timedomain::SurfaceWaveLegs(RayDelays(homogeneous(1)), 0, 0, 1000, 0, 180).empty());
}

TEST(SurfaceWave, CriticalReflectionOfASurfaceBelowIndex1)
{
    // Luneburg B 0.3, C 0: surface index sqrt(0.6).
    const auto leg = timedomain::CriticalSurfaceWave(10, std::sqrt(0.6), 1);
    EXPECT_NEAR(leg.t0, 24.5030, 1e-4);
    EXPECT_NEAR(leg.theta0, 78.4630, 1e-4);
    EXPECT_NEAR(leg.t1, 59.8617, 1e-4);
    EXPECT_EQ(leg.theta1, 0);
}

}  // namespace
