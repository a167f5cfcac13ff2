// Wavefront ray tracing: the ray tables at the central and grazing rays, the sign of the stored
// amplitudes, adding into the arrays, the mirror wavelets of the backward half, the ray count,
// and the exercise grid of the Airy function.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "numerics/Airy.h"
#include "numerics/ScatteringMethod.h"
#include "rayoptics/Huygens.h"
#include "rayoptics/RayMethods.h"

namespace {

using numerics::AmplitudeArray;
using cd = std::complex<double>;
constexpr double kPi = 3.14159265358979;
constexpr int NANG = 91;
constexpr int kLast = 2 * NANG - 1;

rayoptics::HuygensContext orders(std::vector<int> p)
{
    rayoptics::HuygensContext c;
    c.orders = std::move(p);
    c.angleStep = (kPi / 2) / (NANG - 1);
    return c;
}

AmplitudeArray cleared() { return AmplitudeArray(kLast + 1, numerics::ComplexPair{0, 0}); }

TEST(Huygens, CentralAndGrazingRays)
{
    const double x = 200, m = 1.333;
    const int N = 50;
    AmplitudeArray S1 = cleared(), S2 = cleared();
    // p = 1: the central ray has D = 0 exactly and the amplitude 2x in both polarisations.
    rayoptics::HuygensContext c1 = orders({1});
    rayoptics::Huygens(x, m, N, NANG, S1, S2, 1, kLast, c1);
    EXPECT_EQ(c1.rays.deviation[0], 0);
    EXPECT_EQ(c1.rays.ampPerp[0], 2 * x);
    EXPECT_EQ(c1.rays.ampPar[0], 2 * x);
    // p = 0: the grazing ray (k = N) has D = 0 and x/2; the central ray keeps G = 1e-6 times |r|.
    rayoptics::HuygensContext c0 = orders({0});
    rayoptics::Huygens(x, m, N, NANG, S1, S2, 1, kLast, c0);
    EXPECT_EQ(c0.rays.deviation[N], 0);
    EXPECT_EQ(c0.rays.ampPerp[N], x / 2);
    EXPECT_NEAR(c0.rays.ampPerp[0], 1e-6 * (m - 1) / (m + 1), 1e-15);
    // Stored amplitudes are magnitudes; a negative coefficient moves into the phase (p = 2 has
    // -r r' of opposite sign to p = 1 for the perpendicular ray at small b).
    rayoptics::HuygensContext c2 = orders({2});
    rayoptics::Huygens(x, m, N, NANG, S1, S2, 1, kLast, c2);
    for (int k = 0; k <= N; ++k) {
        ASSERT_GE(c2.rays.ampPerp[k], 0) << k;
        ASSERT_GE(c2.rays.ampPar[k], 0) << k;
    }
    // Exit points lie on the unit circle: lengths are in units of the radius.
    for (int k = 0; k <= N; k += 7) EXPECT_NEAR(std::hypot(c2.rays.exitX[k], c2.rays.exitY[k]), 1, 1e-12) << k;
    EXPECT_NEAR(c2.rays.frontX[0], 1.5 * std::cos(c2.rays.deviation[0]), 1e-12);
}

TEST(Huygens, AddsIntoTheArrays)
{
    const double x = 300, m = 1.333;
    AmplitudeArray S1 = cleared(), S2 = cleared();
    rayoptics::HuygensContext c = orders({2});
    rayoptics::Huygens(x, m, 200, NANG, S1, S2, 1, kLast, c);
    const AmplitudeArray once = S1;
    rayoptics::Huygens(x, m, 200, NANG, S1, S2, 1, kLast, c);
    for (int j = 1; j <= kLast; j += 11) {
        EXPECT_NEAR(S1[j][0], 2 * once[j][0], 1e-9 * (1 + std::fabs(once[j][0]))) << j;
        EXPECT_NEAR(S1[j][1], 2 * once[j][1], 1e-9 * (1 + std::fabs(once[j][1]))) << j;
    }
    // The range is respected: index 0 and angles outside it stay as they were.
    AmplitudeArray T1 = cleared(), T2 = cleared();
    rayoptics::Huygens(x, m, 200, NANG, T1, T2, 10, 20, c);
    EXPECT_EQ(T1[9][0], 0);
    EXPECT_EQ(T1[21][1], 0);
    EXPECT_NE(T1[15][0], 0);
    EXPECT_EQ(T1[0][0], 0);
}

TEST(Huygens, BackwardWaveletsOfDistantMirrorsAreLeftOut)
{
    // One ray (N = 1): the grazing ray of p = 2 leaves at D = 165.6 degrees. At 180 - 1 degrees its
    // mirror lies within 30 degrees and counts; at 120 degrees it does not.
    const double x = 100, m = 1.333;
    AmplitudeArray S1 = cleared(), S2 = cleared();
    rayoptics::HuygensContext c = orders({2});
    rayoptics::Huygens(x, m, 1, NANG, S1, S2, 1, kLast, c);
    const auto expected = [&](double deg, bool mirror) {
        const double th = deg * kPi / 180, co = std::cos(th), si = std::sin(th);
        cd s = 0;
        for (int k = 0; k <= 1; ++k) {
            const double X = c.rays.frontX[k], Y = c.rays.frontY[k];
            const cd w = std::polar(c.rays.ampPerp[k], c.rays.phasePerp[k]);
            s += w * std::polar(1.0, -x * std::fabs(2 - X * co - Y * si));
            if (k > 0 && mirror) s += w * std::polar(1.0, -x * std::fabs(2 - X * co + Y * si));
        }
        return s;
    };
    EXPECT_NEAR(c.rays.deviation[1] * 180 / kPi, 165.6, 0.1);
    const cd at179(S1[180][0], S1[180][1]), at120(S1[121][0], S1[121][1]);
    EXPECT_NEAR(std::abs(at179 - expected(179, true)), 0, 1e-9);
    EXPECT_NEAR(std::abs(at120 - expected(120, false)), 0, 1e-9);
}

TEST(Huygens, NoRaysNoWork)
{
    AmplitudeArray S1 = cleared(), S2 = cleared();
    rayoptics::HuygensContext c = orders({2});
    rayoptics::Huygens(100, 1.333, 0, NANG, S1, S2, 1, kLast, c);
    for (int j = 0; j <= kLast; ++j) EXPECT_EQ(S1[j][0] + S1[j][1], 0);
}

TEST(Huygens, CaptionListsTheOrders)
{
    EXPECT_EQ(rayoptics::HuygensCaption({0, 2}, 2).toStdString(), "Ray tracing: Huygens (p = 0,  2) ");
    EXPECT_EQ(rayoptics::HuygensCaption({3}, 1).toStdString(), "Ray tracing: Huygens (p = 3) ");
}

std::vector<double> g_args;
void record(double x, double& ai, double& aip)
{
    g_args.push_back(x);
    numerics::AiryAi(x, ai, aip);
}

std::vector<double> g_ai;
void recordValue(double x, double& ai, double& aip)
{
    record(x, ai, aip);
    g_ai.push_back(ai);
}

// The exercise runs the Airy function over the whole grid of -10 to 10; the values it works out
// are the published ones (Ai(0) = 3^(-2/3) / Gamma(2/3), and the tabulated Ai(-10), Ai(1),
// Ai(10)).
TEST(AiryExercise, TwentyOneArgumentsFromMinusTenToTen)
{
    g_args.clear();
    g_ai.clear();
    rayoptics::AiryExerciseGrid(&recordValue);
    ASSERT_EQ(g_args.size(), 21u);
    for (int k = 0; k < 21; ++k) EXPECT_EQ(g_args[k], -10 + k);
    ASSERT_EQ(g_ai.size(), 21u);
    EXPECT_NEAR(g_ai[0], 0.0402412384864432, 1e-9);
    EXPECT_NEAR(g_ai[10], 0.355028053887817, 1e-12);
    EXPECT_NEAR(g_ai[11], 0.135292416312881, 1e-12);
    EXPECT_NEAR(g_ai[20] / 1.1047532552898686e-10, 1, 1e-8);
}

}  // namespace
