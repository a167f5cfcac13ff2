// The sphere before a tilted mirror: the angle wrap, the critical ray against an independent
// bisection of the deviation, the tracer on a ray worked by hand, and the two surface models.
#include <gtest/gtest.h>

#include <cmath>

#include "particles/Heiligenschein.h"

namespace {

using namespace particles;

constexpr double kM = 1.333;
constexpr double kExactPi = 3.14159265358979323846;

TEST(Heiligenschein, WrapAngle360)
{
    const struct {
        double in, out;
    } cases[] = {{-30, 330}, {725, 5}, {360, 360}, {0, 0}, {-720, 0}, {1080, 360}};
    for (const auto& c : cases) {
        double a = c.in;
        EXPECT_DOUBLE_EQ(WrapAngle360(a), c.out) << c.in;
        EXPECT_DOUBLE_EQ(a, c.out) << "the argument keeps the result, " << c.in;
    }
}

TEST(Heiligenschein, CriticalRayEmergesParallelToTheSurface)
{
    const struct {
        double gamma, bStar;
    } cases[] = {{60, -0.768140}, {30, -0.974197}, {5, -1}};
    for (const auto& c : cases) {
        const HeiligenscheinScene s = MakeHeiligenscheinScene(2, c.gamma, kM);
        const double b = CriticalRay(s);
        EXPECT_NEAR(b, c.bStar, 1e-6) << c.gamma;
        if (c.bStar > -1) {
            const double D = 2 * (std::asin(b) - std::asin(b / kM));
            EXPECT_NEAR(D, s.beta, 1e-6) << c.gamma;
        }
    }
}

TEST(Heiligenschein, TracerOnTheCentralRay)
{
    const HeiligenscheinScene s = MakeHeiligenscheinScene(2, 60, kM);
    const HeiligenscheinRay ray = HeiligenscheinRayGeometry(s, 0);
    ASSERT_TRUE(ray.hit);
    EXPECT_NEAR(ray.xH, 3, 1e-12);
    EXPECT_NEAR(ray.yH, 0, 1e-12);
    EXPECT_NEAR(ray.reflected, 300, 1e-9);
    // The line at 60 degrees through (3, 0) passes 3 sin 60 = 2.6 radii from the centre.
    EXPECT_LE(ray.disc, 0);
    EXPECT_EQ(ray.dev, 999);
}

TEST(Heiligenschein, RayAwayFromTheSurfaceHasNoHitWhateverCameBefore)
{
    const HeiligenscheinScene s = MakeHeiligenscheinScene(2, 60, kM);
    const HeiligenscheinRay before = HeiligenscheinRayGeometry(s, 0.5);
    ASSERT_TRUE(before.hit);
    // Near the lower edge the emerging ray climbs more steeply than the surface.
    const HeiligenscheinRay away = HeiligenscheinRayGeometry(s, -0.99);
    EXPECT_FALSE(away.hit);
    EXPECT_EQ(away.dev, 999);
    EXPECT_LE(away.disc, 0);
}

HeiligenscheinContext gridContext(HeiligenscheinSurface surface, double step = 1)
{
    HeiligenscheinContext c;
    c.surface = surface;
    c.step = step;
    c.xMin = 0;
    c.xFirst = 1;
    return c;
}

constexpr int kLast = 181;  // 0 to 180 degrees by 1

TEST(Heiligenschein, SpecularWithEveryZoneClearedGivesZero)
{
    HeiligenscheinContext c = gridContext(HeiligenscheinSurface::Specular);
    for (bool& z : c.zones) z = false;
    numerics::AmplitudeArray S1(kLast + 1, {7.0, 7.0}), S2(kLast + 1, {7.0, 7.0});
    ASSERT_TRUE(Heiligenschein(100, kM, c, S1, S2, 1, kLast));
    for (int j = 1; j <= kLast; ++j) {
        EXPECT_EQ(S1[std::size_t(j)][0], 0) << j;
        EXPECT_EQ(S2[std::size_t(j)][0], 0) << j;
    }
}

TEST(Heiligenschein, SpecularZonesAddOnlyInsideTheirEndAngles)
{
    const HeiligenscheinScene s = MakeHeiligenscheinScene(2, 60, kM);
    for (int zone = ZoneA; zone < ZoneCount; ++zone) {
        // Zone A's angles rise with b from the edge ray up to the central ray.
        for (double theta : {-20.0, -10.0, 0.0, 10.0}) {
            double s1 = 0, s2 = 0;
            SpecularZoneAdd(s, zone, -0.9, 0.0, -10, 0, theta, 1, 100, s1, s2);
            const bool inside = theta > -10 && theta < 0;
            if (!inside) {
                EXPECT_EQ(s1, 0) << zone << " " << theta;
                EXPECT_EQ(s2, 0) << zone << " " << theta;
            }
        }
    }
    // With the whole model: every box alone gives nothing where the sum of all gives nothing,
    // and the boxes together give the sum of the boxes alone.
    HeiligenscheinContext all = gridContext(HeiligenscheinSurface::Specular);
    numerics::AmplitudeArray A1(kLast + 1), A2(kLast + 1);
    ASSERT_TRUE(Heiligenschein(100, kM, all, A1, A2, 1, kLast));
    std::vector<double> sum1(kLast + 1, 0.0);
    for (int zone = ZoneA; zone < ZoneCount; ++zone) {
        HeiligenscheinContext one = gridContext(HeiligenscheinSurface::Specular);
        for (int z = 0; z < ZoneCount; ++z) one.zones[z] = z == zone;
        numerics::AmplitudeArray Z1(kLast + 1), Z2(kLast + 1);
        ASSERT_TRUE(Heiligenschein(100, kM, one, Z1, Z2, 1, kLast));
        for (int j = 1; j <= kLast; ++j) sum1[std::size_t(j)] += Z1[std::size_t(j)][0];
    }
    double total = 0;
    for (int j = 1; j <= kLast; ++j) {
        EXPECT_NEAR(sum1[std::size_t(j)], A1[std::size_t(j)][0], 1e-9 * (1 + std::abs(A1[std::size_t(j)][0]))) << j;
        total += A1[std::size_t(j)][0];
    }
    EXPECT_GT(total, 0);
}

// The rays of zone A leave the sphere away from the mirror and those of zone B1 are reflected
// once beside it: both are the ray p = 1 with the deviation D = 2(i - r), seen at 360 + D and at
// 180 + 2 gamma - D. The ray of a given D has the closed form tan i = m sin(D/2) / (m cos(D/2) - 1),
// and its amplitude x sqrt|sin 2i / (2 sin F |dF/di|)| (F = pi + 2 gamma - D) has the exact
// derivative |dF/di| = 2 |1 - cos i / (m cos r)|: the whole model must find that ray and weight it
// by the Fresnel transmittances of its entry.
TEST(Heiligenschein, SpecularZonesAAndB1GiveTheRayOfTheirAngle)
{
    const double x = 100, gamma = 60;
    const HeiligenscheinScene s = MakeHeiligenscheinScene(2, gamma, kM);
    const auto expected = [&](double D, double& t1, double& t2) {
        const double h = D / 2 * kExactPi / 180;
        const double i = std::atan(kM * std::sin(h) / (kM * std::cos(h) - 1)), r = std::asin(std::sin(i) / kM);
        const double F = kExactPi + 2 * gamma * kExactPi / 180 - D * kExactPi / 180;
        const double a =
            x * std::sqrt(std::abs(std::sin(2 * i) / (2 * std::sin(F) * 2 * (1 - std::cos(i) / (kM * std::cos(r))))));
        const double ci = std::cos(i), cr = std::cos(r);
        const double rp = (ci - kM * cr) / (ci + kM * cr), rl = (kM * ci - cr) / (kM * ci + cr);
        t1 = (1 - rp * rp) * a;
        t2 = (1 - rl * rl) * a;
        return std::sin(i);
    };
    // Graph angles 280 to 330 degrees by 0.1 (the search stops within a hundredth of the step):
    // zone A spans 360 + D(-1) = 277.2 to 360 + beta = 330 degrees.
    HeiligenscheinContext c = gridContext(HeiligenscheinSurface::Specular, 0.1);
    c.xMin = 280;
    const int n = 501;
    for (int zone : {int(ZoneA), int(ZoneB1)}) {
        for (int z = 0; z < ZoneCount; ++z) c.zones[z] = z == zone;
        numerics::AmplitudeArray S1(n + 1), S2(n + 1);
        ASSERT_TRUE(Heiligenschein(x, kM, c, S1, S2, 1, n));
        // Zone B1 is walked from its start at the critical ray (330 degrees) down.
        int compared = 0;
        for (int k = 2; k < n; k += 5) {
            const int j = zone == ZoneB1 ? n + 1 - k : k;
            const double theta = HeiligenscheinAngle(c, j);
            const double D = zone == ZoneA ? theta - 360 : 180 + 2 * gamma - theta;
            double t1 = 0, t2 = 0;
            const double b = expected(D, t1, t2);
            // Skip where sin F passes 0 (the amplitude is unbounded there), near the central ray
            // (where it falls as the square root of i, set by the search's tolerance) and, in
            // zone B1, past the first ray whose reflection meets the sphere again.
            if (std::abs(std::sin((180 + 2 * gamma - D) * kExactPi / 180)) < 0.1 || std::abs(D) < 1) continue;
            if (zone == ZoneB1 && ReflectedDisc(s, b) >= 0) break;
            EXPECT_NEAR(S1[std::size_t(j)][0], t1, 1e-3 * t1) << zone << " at " << theta;
            EXPECT_NEAR(S2[std::size_t(j)][0], t2, 1e-3 * t2) << zone << " at " << theta;
            ++compared;
        }
        EXPECT_GT(compared, 10) << zone;
    }
}

TEST(Heiligenschein, CentralRayAddsTheSmallAmplitudeTimesTheTransmittance)
{
    const HeiligenscheinScene s = MakeHeiligenscheinScene(2, 60, kM);
    double s1 = 0, s2 = 0;
    // The first midpoint is the central ray, whose outgoing angle is the graph angle 0.
    SpecularZoneAdd(s, ZoneA, -1, 1, -1, 1, 0, 1, 100, s1, s2);
    const double rho = (1 - kM) / (1 + kM);
    EXPECT_NEAR(s1, 1e-6 * (1 - rho * rho), 1e-15);
    EXPECT_NEAR(s2, 1e-6 * (1 - rho * rho), 1e-15);
}

TEST(Heiligenschein, DiffuseRunsStartFromZeroAndIsotropicIgnoresTheWidth)
{
    HeiligenscheinContext c = gridContext(HeiligenscheinSurface::Isotropic);
    c.N = 200;
    numerics::AmplitudeArray S1(kLast + 1, {5.0, 0.0}), S2(kLast + 1, {5.0, 0.0});
    ASSERT_TRUE(Heiligenschein(100, kM, c, S1, S2, 1, kLast));
    const numerics::AmplitudeArray first = S1;
    ASSERT_TRUE(Heiligenschein(100, kM, c, S1, S2, 1, kLast));
    double total = 0;
    for (int j = 1; j <= kLast; ++j) {
        EXPECT_EQ(S1[std::size_t(j)][0], first[std::size_t(j)][0]) << j;
        EXPECT_EQ(S2[std::size_t(j)][0], 0) << j;
        total += S1[std::size_t(j)][0];
    }
    EXPECT_GT(total, 0);
    c.width = 3;
    numerics::AmplitudeArray W1(kLast + 1), W2(kLast + 1);
    ASSERT_TRUE(Heiligenschein(100, kM, c, W1, W2, 1, kLast));
    for (int j = 1; j <= kLast; ++j) EXPECT_EQ(W1[std::size_t(j)][0], first[std::size_t(j)][0]) << j;
}

TEST(Heiligenschein, DiffuseRaysWithoutFourLitNeighboursAddNothing)
{
    // gamma = 80: the critical ray lies near b = -0.33, so of the rays b = -1, -0.5, 0, 0.5, 1
    // (N = 4) the first two stay dark, and each of the rays 1 and 2 has a dark one among
    // k - 1 .. k + 2. A finer fan over the same surface does light it.
    HeiligenscheinContext c = gridContext(HeiligenscheinSurface::Isotropic);
    c.gammaDeg = 80;
    ASSERT_GT(CriticalRay(MakeHeiligenscheinScene(c.L, c.gammaDeg, kM)), -0.5);
    c.N = 4;
    numerics::AmplitudeArray S1(kLast + 1), S2(kLast + 1);
    ASSERT_TRUE(Heiligenschein(100, kM, c, S1, S2, 1, kLast));
    for (int j = 1; j <= kLast; ++j) EXPECT_EQ(S1[std::size_t(j)][0], 0) << j;
    c.N = 40;
    ASSERT_TRUE(Heiligenschein(100, kM, c, S1, S2, 1, kLast));
    double total = 0;
    for (int j = 1; j <= kLast; ++j) total += S1[std::size_t(j)][0];
    EXPECT_GT(total, 0);
}

TEST(Heiligenschein, StopEndsTheRun)
{
    HeiligenscheinContext c = gridContext(HeiligenscheinSurface::Isotropic, 0.1);
    int polls = 0;
    c.stopRequested = [&polls] { return ++polls > 3; };
    numerics::AmplitudeArray S1, S2;
    EXPECT_FALSE(Heiligenschein(100, kM, c, S1, S2, 1, 1801));
    EXPECT_EQ(polls, 4);
    EXPECT_GE(S1.size(), 1802u);
}

}  // namespace
