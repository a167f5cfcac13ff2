// Wavefront ray tracing: the ray tables at the central and grazing rays, the sign of the stored
// amplitudes, adding into the arrays, the mirror wavelets of the backward half, the ray count,
// and the exercise grid of the Airy function.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "numerics/Airy.h"
#include "numerics/Constants.h"
#include "numerics/ScatteringMethod.h"
#include "rayoptics/Huygens.h"
#include "rayoptics/RayMethods.h"

namespace {

using numerics::AmplitudeArray;
using cd = std::complex<double>;
using numerics::kPi;
constexpr int kHgNang = 91;
constexpr int kHgLast = 2 * kHgNang - 1;

rayoptics::HuygensContext orders(std::vector<int> p)
{
    rayoptics::HuygensContext c;
    c.orders = std::move(p);
    c.angleStep = (kPi / 2) / (kHgNang - 1);
    return c;
}

AmplitudeArray cleared() { return AmplitudeArray(kHgLast + 1, numerics::ComplexPair{0, 0}); }

TEST(Huygens, CentralAndGrazingRays)
{
    const double x = 200, m = 1.333;
    const int N = 50;
    AmplitudeArray S1 = cleared(), S2 = cleared();
    // p = 1: the central ray has D = 0 exactly and the amplitude 2x in both polarisations.
    rayoptics::HuygensContext c1 = orders({1});
    rayoptics::Huygens(x, m, N, kHgNang, S1, S2, 1, kHgLast, c1);
    EXPECT_EQ(c1.rays.deviation[0], 0);
    EXPECT_EQ(c1.rays.ampPerp[0], 2 * x);
    EXPECT_EQ(c1.rays.ampPar[0], 2 * x);
    // p = 0: the grazing ray (k = N) has D = 0 and x/2; the central ray keeps G = 1e-6 times |r|.
    rayoptics::HuygensContext c0 = orders({0});
    rayoptics::Huygens(x, m, N, kHgNang, S1, S2, 1, kHgLast, c0);
    EXPECT_EQ(c0.rays.deviation[N], 0);
    EXPECT_EQ(c0.rays.ampPerp[N], x / 2);
    EXPECT_NEAR(c0.rays.ampPerp[0], 1e-6 * (m - 1) / (m + 1), 1e-15);
    // Stored amplitudes are magnitudes; a negative coefficient moves into the phase (p = 2 has
    // -r r' of opposite sign to p = 1 for the perpendicular ray at small b).
    rayoptics::HuygensContext c2 = orders({2});
    rayoptics::Huygens(x, m, N, kHgNang, S1, S2, 1, kHgLast, c2);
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
    rayoptics::Huygens(x, m, 200, kHgNang, S1, S2, 1, kHgLast, c);
    const AmplitudeArray once = S1;
    rayoptics::Huygens(x, m, 200, kHgNang, S1, S2, 1, kHgLast, c);
    for (int j = 1; j <= kHgLast; j += 11) {
        EXPECT_NEAR(S1[j][0], 2 * once[j][0], 1e-9 * (1 + std::fabs(once[j][0]))) << j;
        EXPECT_NEAR(S1[j][1], 2 * once[j][1], 1e-9 * (1 + std::fabs(once[j][1]))) << j;
    }
    // The range is respected: index 0 and angles outside it stay as they were.
    AmplitudeArray T1 = cleared(), T2 = cleared();
    rayoptics::Huygens(x, m, 200, kHgNang, T1, T2, 10, 20, c);
    EXPECT_EQ(T1[9][0], 0);
    EXPECT_EQ(T1[21][1], 0);
    EXPECT_NE(T1[15][0], 0);
    EXPECT_EQ(T1[0][0], 0);
}

// Two rays off the axis (N = 2): the grazing ray of p = 2 carries next to nothing, so the pattern
// is that of the ray b = 1/2 and its mirror image. The mirror counts at backward angles only within
// 30 degrees of the ray's deviation, so on a fine grid the pattern jumps once, by one wavelet of
// that ray, where the angle crosses the deviation less 30 degrees; everywhere else it changes
// smoothly (x = 10 turns a wavelet's phase by at most a few hundredths per step).
TEST(Huygens, BackwardWaveletsOfDistantMirrorsAreLeftOut)
{
    const double x = 10, m = 1.333;
    constexpr int nang = 901;  // 0.1 degree
    constexpr int last = 2 * nang - 1;
    rayoptics::HuygensContext c;
    c.orders = {2};
    c.angleStep = (kPi / 2) / (nang - 1);
    AmplitudeArray S1(last + 1, numerics::ComplexPair{0, 0}), S2 = S1;
    rayoptics::Huygens(x, m, 2, nang, S1, S2, 1, last, c);
    // Snell's law for b = 1/2: D = 2i - 4r + pi.
    const double i = std::asin(0.5), r = std::asin(0.5 / m);
    const double D = (2 * i - 4 * r + kPi) * 180 / kPi;
    ASSERT_NEAR(D, 151.88, 0.01);
    const int onset = int(std::floor((D - 30) / 0.1)) + 2;  // the first grid angle above D - 30
    const auto at = [](const AmplitudeArray& S, int j) { return cd(S[std::size_t(j)][0], S[std::size_t(j)][1]); };
    const double w1 = c.rays.ampPerp[1], w2 = c.rays.ampPar[1];
    ASSERT_GT(w1, 1);
    // The two halves meet at 90 degrees with reference phases of their own, so that step is skipped.
    for (int j = 1; j < last; ++j) {
        if (j == nang) continue;
        const double jump1 = std::abs(at(S1, j + 1) - at(S1, j)), jump2 = std::abs(at(S2, j + 1) - at(S2, j));
        if (j + 1 == onset) {
            EXPECT_NEAR(jump1, w1, 0.1 * w1) << j;
            EXPECT_NEAR(jump2, w2, 0.1 * w2) << j;
        } else {
            ASSERT_LT(jump1, 0.2 * w1) << "angle " << (j - 1) * 0.1 << " to " << j * 0.1;
            ASSERT_LT(jump2, 0.2 * w2) << "angle " << (j - 1) * 0.1 << " to " << j * 0.1;
        }
    }
}

TEST(Huygens, NoRaysNoWork)
{
    AmplitudeArray S1 = cleared(), S2 = cleared();
    rayoptics::HuygensContext c = orders({2});
    rayoptics::Huygens(100, 1.333, 0, kHgNang, S1, S2, 1, kHgLast, c);
    for (int j = 0; j <= kHgLast; ++j) EXPECT_EQ(S1[j][0] + S1[j][1], 0);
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
