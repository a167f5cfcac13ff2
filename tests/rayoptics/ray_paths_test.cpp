// The branch tables of the ray orders against deflections computed independently (a Debye-series
// code's ray tracer), the bisection's collapsed bracket, and the families of a beam.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "rayoptics/RayPaths.h"

namespace {

constexpr double kDegPerRadian = 180 / 3.14159265358979;

struct Pair {
    double b, deg;
};

struct TableCase {
    double m;
    int p;
    std::vector<Pair> entries;  // plane wave, folded deflections
};

void PrintTo(const TableCase& c, std::ostream* os) { *os << "m " << c.m << " p " << c.p; }

class BranchTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(BranchTable, EntriesMatchTheIndependentTable)
{
    const TableCase& c = GetParam();
    rayoptics::RayGeometry g;
    g.BeamRayMode = 0;
    rayoptics::BuildBranchTable(g, c.p, c.m);
    ASSERT_EQ(g.NumRays, int(c.entries.size()) - 1);
    EXPECT_EQ(g.RayFamilyCount, c.p == 0 ? 0 : g.NumRays - 1);
    for (std::size_t k = 0; k < c.entries.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(g.BranchImpact[k], c.entries[k].b, 6e-5);
        EXPECT_NEAR(g.BranchDeflection[k] * kDegPerRadian, c.entries[k].deg, 2e-3);
    }
    // Every family is monotonic in the folded angle, so a scattering angle inside it has one ray.
    for (int k = 0; k <= g.RayFamilyCount; ++k) {
        const double mid = (g.BranchDeflection[k] + g.BranchDeflection[k + 1]) / 2;
        double theta = mid;
        ASSERT_TRUE(rayoptics::LocateRay(g, k, c.p, c.m, theta)) << k;
        // (Reflected rays are taken on the negative side of the axis.)
        const double b = c.p == 0 ? -g.RayImpact : g.RayImpact;
        EXPECT_GE(b, std::min(g.BranchImpact[k], g.BranchImpact[k + 1]) - 1e-12);
        EXPECT_LE(b, std::max(g.BranchImpact[k], g.BranchImpact[k + 1]) + 1e-12);
        const double D = rayoptics::RayDeflection(c.p, g.IncidenceAngle, g.RefractionAngle);
        EXPECT_NEAR(std::acos(std::cos(D)), mid, 1e-7) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, BranchTable,
    ::testing::Values(TableCase{1.333, 2, {{0, 180}, {0.86084, 137.922}, {1, 165.573}}},
                      TableCase{1.333, 3, {{0, 0}, {0.95020, 129.109}, {1, 111.640}}},
                      TableCase{1.333, 4, {{0, 180}, {0.76350, 0}, {0.97376, 41.737}, {1, 28.853}}},
                      // The outer branch crosses the axial deflection and is cut there.
                      TableCase{1.5, 2, {{0, 180}, {0.76376, 157.158}, {0.99216, 180}, {1, 167.241}}},
                      // Both branches cross 180 degrees: each is cut.
                      TableCase{1.16, 3, {{0, 0}, {0.91487, 180}, {0.97816, 171.103}, {0.99968, 180}, {1, 177.298}}},
                      // No rainbow when m >= p: one family.
                      TableCase{2.5, 2, {{0, 180}, {1, 94.31271}}}, TableCase{1.333, 1, {{0, 0}, {1, 82.78675}}},
                      TableCase{1.333, 0, {{0, 180}, {1, 0}}}));

TEST(BranchTableBubble, TotallyReflectedRaysAreNotTraced)
{
    // m = 0.75, p = 3: the deflection falls from 2 pi through pi and 0 to 2 asin(m) - pi at b = m.
    rayoptics::RayGeometry g;
    rayoptics::BuildBranchTable(g, 3, 0.75);
    ASSERT_EQ(g.NumRays, 3);
    EXPECT_EQ(g.BranchImpact[0], 0);
    EXPECT_DOUBLE_EQ(g.BranchImpact[3], 0.75);
    const double expectedDeg[] = {0, 180, 0, 180 - 2 * std::asin(0.75) * kDegPerRadian};
    for (int k = 1; k <= 2; ++k) {
        const double b = g.BranchImpact[k];
        const double D = 2 * std::asin(b) - 6 * std::asin(b / 0.75) + 2 * 3.14159265358979;
        EXPECT_NEAR(D, (2 - k) * 3.14159265358979, 1e-8) << k;
    }
    for (int k = 0; k <= 3; ++k) EXPECT_NEAR(g.BranchDeflection[k] * kDegPerRadian, expectedDeg[k], 1e-6) << k;
}

TEST(BranchTableBeam, ABeamDoublesTheFamiliesWithMirroredImpacts)
{
    for (const double m : {1.333, 0.75}) {
        for (int p = 1; p <= 4; ++p) {
            SCOPED_TRACE(testing::Message() << "m " << m << " p " << p);
            rayoptics::RayGeometry plane, beam;
            rayoptics::BuildBranchTable(plane, p, m);
            beam.BeamRayMode = 1;
            rayoptics::BuildBranchTable(beam, p, m);
            const int n = beam.NumRays;
            EXPECT_EQ(n, plane.NumRays);
            EXPECT_EQ(beam.RayFamilyCount, 2 * n - 1);
            for (int k = 0; k <= n; ++k) {
                EXPECT_DOUBLE_EQ(beam.BranchImpact[n + k], plane.BranchImpact[k]);
                EXPECT_DOUBLE_EQ(beam.BranchImpact[n - k], -plane.BranchImpact[k]);
                // Unfolded and signed: the two sides sum to 2 (p - 1) pi.
                EXPECT_NEAR(beam.BranchDeflection[n + k] + beam.BranchDeflection[n - k], (2 * p - 2) * 3.14159265358979,
                            1e-12);
            }
        }
    }
}

TEST(LocateRay, FamiliesBeyondTheOrderOrOutsideTheBranchGiveNoRay)
{
    rayoptics::RayGeometry g;
    rayoptics::BuildBranchTable(g, 1, 1.333);
    ASSERT_EQ(g.RayFamilyCount, 0);
    double theta = 0.5;
    EXPECT_FALSE(rayoptics::LocateRay(g, 2, 1, 1.333, theta));  // "Type C" of p = 1
    theta = 100 / kDegPerRadian;                                // beyond the largest transmitted angle, 82.8 degrees
    EXPECT_FALSE(rayoptics::LocateRay(g, 0, 1, 1.333, theta));
    // p = 2 of water: the dark band below the rainbow angle has no ray.
    rayoptics::BuildBranchTable(g, 2, 1.333);
    for (int k = 0; k <= g.RayFamilyCount; ++k) {
        theta = 130 / kDegPerRadian;
        EXPECT_FALSE(rayoptics::LocateRay(g, k, 2, 1.333, theta)) << k;
    }
}

TEST(GOAngleCalc, ACollapsedBracketReturnsAtOnce)
{
    double a = 0.4, b = 0.4, impact = 0, i1 = 0, r1 = 0, deviation = 123;
    int flag = 0;
    rayoptics::GOAngleCalc(1, 2, 1.333, 2.5, a, b, impact, i1, r1, flag, deviation);
    EXPECT_EQ(impact, 0.4);
    EXPECT_DOUBLE_EQ(i1, std::asin(0.4));
    EXPECT_DOUBLE_EQ(r1, std::asin(0.4 / 1.333));
    EXPECT_EQ(deviation, 123);
}

TEST(GOAngleCalc, ATargetOutsideTheBracketEndsAtItsEdge)
{
    // p = 1 of water deflects at most 82.8 degrees; 120 degrees lies beyond the bracket.
    double a = 1, b = 0, impact = 0, i1 = 0, r1 = 0, deviation = 0;
    int flag = 0;
    rayoptics::GOAngleCalc(0, 1, 1.333, 120 / kDegPerRadian, a, b, impact, i1, r1, flag, deviation);
    EXPECT_NEAR(impact, 1, 1e-12);
}

}  // namespace
