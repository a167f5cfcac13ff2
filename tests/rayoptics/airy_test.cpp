// Airy theory of the rainbow against independently computed rainbow geometry, Airy-function
// values and Debye-series magnitudes.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "numerics/Constants.h"
#include "rayoptics/RainbowAiry.h"

namespace {

using numerics::kPi;
using rayoptics::AiryContext;

constexpr double kDeg = kPi / 180;

struct AiryRunResult {
    numerics::AmplitudeArray S1, S2;
    AiryContext ctx;
};

// x = 1000 at 0.65 um (radius 103.4507 um) on a grid of the given step in degrees.
AiryRunResult airy(std::vector<int> orders, double stepDeg, int first = 1, int last = -1, bool mod = false,
                   double m = 1.333)
{
    AiryRunResult r;
    const int NANG = int(std::lround(90 / stepDeg)) + 1;
    r.ctx.angleStep = (kPi / 2) / (NANG - 1);
    r.ctx.orders = std::move(orders);
    if (last < 0) last = 2 * NANG - 1;
    const double x = 1000, lambda = 0.65, a = 103.4507;
    if (mod) rayoptics::AiryMod(x, a, lambda, m, NANG, r.S1, r.S2, first, last, r.ctx);
    else rayoptics::Airy(x, a, lambda, m, NANG, r.S1, r.S2, first, last, r.ctx);
    return r;
}

int indexAt(double deg, double stepDeg) { return int(std::lround(deg / stepDeg)) + 1; }

TEST(AiryRainbow, AnglesAndSidesOfTheBows)
{
    // Descartes rainbow angles of water, m = 1.333.
    const struct {
        int p;
        double deg;
        int side;
    } cases[] = {{2, 137.92, -1}, {3, 129.11, 1}, {4, 41.74, 1}, {5, 43.70, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p);
        const rayoptics::RainbowRay g = rayoptics::RainbowRayOf(1.333, c.p);
        EXPECT_NEAR(g.angle / kDeg, c.deg, 0.006);
        EXPECT_EQ(g.side, c.side);
        // The rainbow ray is the stationary deviation ray: cos^2 i = (m^2 - 1)/(p^2 - 1).
        const double cosI = std::sqrt((1.333 * 1.333 - 1) / (c.p * c.p - 1.0));
        EXPECT_NEAR(g.sinI, std::sqrt(1 - cosI * cosI), 1e-12);
    }
}

TEST(AiryRainbow, PrimaryBowAmplitudesNearTheRainbow)
{
    const double step = 0.1;
    const AiryRunResult r = airy({2}, step);
    const int j = indexAt(138.9, step);
    EXPECT_NEAR(r.S1[j][0], -839.453, 0.01);
    EXPECT_EQ(r.S1[j][1], 0);
    // The parallel amplitude from the Fresnel products of the rainbow ray:
    // e||/e- = 0.198675, e||'/e- = 4.14857 for m = 1.333, p = 2.
    EXPECT_NEAR(r.S2[j][0], -166.778, 0.01);
    EXPECT_NEAR(r.S2[j][1], 2.834, 0.005);
    EXPECT_EQ(r.ctx.numSAngles, 2 * 901 - 1);
}

TEST(AiryRainbow, FirstMaximumLiesWhereTheDebyeTermHasIt)
{
    // Fine grid over 138 .. 140 degrees only: the rest of the grid stays 0.
    const double step = 0.001;
    const int first = indexAt(138, step), last = indexAt(140, step);
    const AiryRunResult r = airy({2}, step, first, last);
    int best = first;
    for (int j = first; j <= last; ++j)
        if (std::fabs(r.S1[j][0]) > std::fabs(r.S1[best][0])) best = j;
    // The Debye term of p = 2 peaks at 138.900 degrees.
    EXPECT_NEAR((best - 1) * step, 138.900, 0.05);
    EXPECT_NEAR((best - 1) * step, 138.915, 0.002);
    for (int j : {1, first - 1, last + 1, int(r.S1.size()) - 1}) {
        EXPECT_EQ(r.S1[j][0], 0) << j;
        EXPECT_EQ(r.S2[j][1], 0) << j;
    }
}

TEST(AiryRainbow, OrdersAdd)
{
    const double step = 0.5;
    const AiryRunResult both = airy({2, 3}, step), two = airy({2}, step), three = airy({3}, step);
    for (double deg : {40.0, 125.0, 129.0, 138.0, 140.0}) {
        const int j = indexAt(deg, step);
        EXPECT_NEAR(both.S1[j][0], two.S1[j][0] + three.S1[j][0], 1e-9 * (1 + std::fabs(both.S1[j][0])));
        EXPECT_NEAR(both.S2[j][1], two.S2[j][1] + three.S2[j][1], 1e-9 * (1 + std::fabs(both.S2[j][1])));
    }
    EXPECT_EQ(both.ctx.currentP, 3);
}

TEST(AiryRainbow, OlderFormSharesTheBowButNotItsWeights)
{
    const double step = 0.1;
    const AiryRunResult a = airy({2}, step), b = airy({2}, step, 1, -1, true);
    // Same argument of Ai: the two perpendicular amplitudes are proportional at every angle.
    const int j0 = indexAt(138.9, step);
    const double ratio = b.S1[j0][0] / a.S1[j0][0];
    for (double deg : {120.0, 137.5, 139.7, 150.0}) {
        const int j = indexAt(deg, step);
        EXPECT_NEAR(b.S1[j][0] / a.S1[j][0], ratio, 1e-9 * std::fabs(ratio)) << deg;
    }
    // Its parallel real part is S1 (tau' - theta_B) f with f = 1.77 in the forward half and
    // (1 + 1/m^2)/cos^3(theta_B - r_B) = 1.766 behind.
    const double m = 1.333;
    const rayoptics::RainbowRay g = rayoptics::RainbowRayOf(m, 2);
    const double offset = g.tauPrime - std::atan(m);
    const int back = indexAt(138.9, step), front = indexAt(60, step);
    EXPECT_NEAR(b.S2[back][0] / (b.S1[back][0] * offset), 1.766, 0.001);
    EXPECT_NEAR(b.S2[front][0] / (b.S1[front][0] * offset), 1.77, 1e-9);
    // The mended form differs: there e||/e- = 0.198675.
    EXPECT_NEAR(a.S2[back][0] / a.S1[back][0], 0.198675, 1e-5);
    EXPECT_GT(std::fabs(b.S2[back][0] / b.S1[back][0] - 0.198675), 0.05);
}

TEST(AiryRainbow, MoebiusShiftOfAnOblateDrop)
{
    AiryRunResult r;
    const int NANG = 91;
    r.ctx.angleStep = (kPi / 2) / (NANG - 1);
    r.ctx.mobius = true;
    r.ctx.orders = {2};
    const double lambda = 0.65, a = 1000, x = 2 * kPi * a / lambda;
    rayoptics::Airy(x, a, lambda, 1.333, NANG, r.S1, r.S2, 1, 2 * NANG - 1, r.ctx);
    EXPECT_FLOAT_EQ(r.ctx.dropDistortion, 0.05f);
    EXPECT_FLOAT_EQ(r.ctx.apparentDistortion, 0.05f);
    // p = 2: cos^3 r (-16 D sin r) cos(2A + theta_r) with A = 30 degrees.
    const rayoptics::RainbowRay g = rayoptics::RainbowRayOf(1.333, 2);
    const double rr = std::asin(g.sinI / 1.333);
    const double expected = std::pow(std::cos(rr), 3) * (-16 * 0.05 * std::sin(rr)) * std::cos(kPi / 3 + g.angle);
    EXPECT_NEAR(r.ctx.mobiusShift, expected, 1e-7);
    // No formula above p = 6: no shift.
    r.ctx.orders = {7};
    rayoptics::Airy(x, a, lambda, 1.333, NANG, r.S1, r.S2, 1, 2 * NANG - 1, r.ctx);
    EXPECT_EQ(r.ctx.mobiusShift, 0);
}

TEST(AiryRainbow, OrdersWithoutARainbowAreNotValid)
{
    EXPECT_TRUE(rayoptics::AiryOrdersValid(1.333, {2, 3, 10}));
    EXPECT_FALSE(rayoptics::AiryOrdersValid(1.0, {2}));
    EXPECT_FALSE(rayoptics::AiryOrdersValid(0.75, {2}));
    EXPECT_FALSE(rayoptics::AiryOrdersValid(2.0, {2, 3}));
    EXPECT_FALSE(rayoptics::AiryOrdersValid(2.5, {3, 2}));
}

}  // namespace
