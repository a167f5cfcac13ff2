// Single-order Mie coefficients: agreement with the full series, the start
// order, rounding of the order and refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "numerics/Mie.h"
#include "numerics/MieAnBn.h"

using namespace numerics;

namespace {
MieCoefficients fullSeries(double x, double m1, double m2)
{
    MieContext ctx;
    MieCoefficients coef;
    ctx.coefficients = &coef;
    AmplitudeArray S1, S2;
    double Qext, Qsca, Qback, Gsca;
    int NANG = 2;
    BHMIE(x, m1, m2, NANG, S1, S2, Qext, Qsca, Qback, Gsca, 1, 3, ctx);
    return coef;
}
}  // namespace

TEST(MieAnBn, EqualsTheFullSeriesForEveryOrder)
{
    struct Case {
        double x, m1, m2;
    };
    // |m x| below and above NStop, real and absorbing spheres.
    for (const Case& c :
         std::vector<Case>{{10, 1.33, 0}, {0.1, 1.5, 0}, {25, 1.5, 0.1}, {1000, 1.33, 0}, {300, 2.5, 1e-3}}) {
        SCOPED_TRACE("x = " + std::to_string(c.x));
        const MieCoefficients coef = fullSeries(c.x, c.m1, c.m2);
        const int nTerms = static_cast<int>(coef.MieAn.size()) - 1;
        for (int n = 1; n <= nTerms; n += (n < 30 ? 1 : 37)) {
            ComplexPair an{}, bn{};
            ASSERT_TRUE(Mie_An_Bn(c.x, c.m1, c.m2, n, an, bn));
            EXPECT_EQ(an, coef.MieAn[n]) << "order " << n;
            EXPECT_EQ(bn, coef.MieBn[n]) << "order " << n;
        }
    }
}

TEST(MieAnBn, OrderIsRoundedHalfToEven)
{
    const MieCoefficients coef = fullSeries(10, 1.33, 0);
    ComplexPair an{}, bn{};
    ASSERT_TRUE(Mie_An_Bn(10, 1.33, 0, 2.5, an, bn));
    EXPECT_EQ(an, coef.MieAn[2]);
    ASSERT_TRUE(Mie_An_Bn(10, 1.33, 0, 3.5, an, bn));
    EXPECT_EQ(bn, coef.MieBn[4]);
}

TEST(MieAnBn, OrderAboveTheLimitIsRefusedAndLeavesTheResults)
{
    MieAnBnContext ctx;
    std::vector<std::string> messages;
    int marked = 0;
    ctx.reportError = [&](const std::string& text, const std::string& title) {
        messages.push_back(text + "|" + title);
    };
    ctx.markOrderInvalid = [&] { ++marked; };
    ComplexPair an{1, 2}, bn{3, 4};
    // x = 10: NStop 39, so order 59 is still accepted and 60 is not.
    EXPECT_TRUE(Mie_An_Bn(10, 1.33, 0, 59, an, bn, &ctx));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(ctx.NMx, MieStartOrder(39, 13.3));
    an = {1, 2};
    bn = {3, 4};
    EXPECT_FALSE(Mie_An_Bn(10, 1.33, 0, 60, an, bn, &ctx));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "nt2 > NMX|Error in Mie_An_Bn sub-routine");
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(an, (ComplexPair{1, 2}));
    EXPECT_EQ(bn, (ComplexPair{3, 4}));

    // No order at all, and a sphere beyond the largest order: results untouched.
    EXPECT_FALSE(Mie_An_Bn(10, 1.33, 0, 0, an, bn, &ctx));
    EXPECT_FALSE(Mie_An_Bn(10, 1.33, 0, -3, an, bn, &ctx));
    EXPECT_FALSE(Mie_An_Bn(250000, 1.0, 0, 5, an, bn, &ctx));
    EXPECT_EQ(ctx.lastErrorText, "Reduce radius or increase wavelength");
    EXPECT_EQ(an, (ComplexPair{1, 2}));
    EXPECT_EQ(bn, (ComplexPair{3, 4}));
}

TEST(MieAnBn, StartOrderFollowsTheSizeOfMx)
{
    // Deep enough above |m x| for large spheres, above NStop for small ones.
    EXPECT_GE(MieStartOrder(1060, 1330), 1330 + 150);
    EXPECT_GE(MieStartOrder(10106, 13300), 13300 + 300);
    EXPECT_EQ(MieStartOrder(22, 0.15), 22 + CLng(15 * std::cbrt(0.15)) + 20);
    // Small-order coefficient of the Rayleigh limit: a_1 ~ -(2i/3) (m^2 - 1)/(m^2 + 2) x^3.
    ComplexPair an{}, bn{};
    ASSERT_TRUE(Mie_An_Bn(0.01, 1.5, 0, 1, an, bn));
    const double want = 2.0 / 3.0 * (1.5 * 1.5 - 1) / (1.5 * 1.5 + 2) * 1e-6;
    EXPECT_NEAR(std::fabs(an[1]), want, want * 1e-3);
}

// Small spheres: psi_n above n = x comes from the stable downward ratios in
// both routines, bit for bit alike, and matches independent values (mpmath).
// At x = 2e-6 the chains of an absorbing sphere are rescaled many times, by the series at
// other steps than by the single order.
TEST(MieAnBn, EqualsTheFullSeriesAtSmallSizes)
{
    struct Case {
        double x, m1, m2;
    };
    for (const Case& c :
         std::vector<Case>{{1e-4, 1.5, 0}, {1e-3, 1.5, 0.1}, {2e-6, 1.2, 0.8}, {0.05, 1.33, 0}, {3.7, 1.6, 0.01}}) {
        SCOPED_TRACE("x = " + std::to_string(c.x));
        const MieCoefficients coef = fullSeries(c.x, c.m1, c.m2);
        const int nTerms = static_cast<int>(coef.MieAn.size()) - 1;
        for (int n = 1; n <= nTerms; ++n) {
            ComplexPair an{}, bn{};
            ASSERT_TRUE(Mie_An_Bn(c.x, c.m1, c.m2, n, an, bn));
            EXPECT_EQ(an, coef.MieAn[n]) << "order " << n;
            EXPECT_EQ(bn, coef.MieBn[n]) << "order " << n;
        }
    }
    // m = 1.5, x = 1e-4: a_1, b_1, a_2, b_2 (b_n to about 1e-16 / x^2).
    const ComplexPair want[2][2] = {{{3.84467512767e-26, -1.96078431442e-13}, {7.71604937904e-44, -2.77777777712e-22}},
                                    {{1.23456789888e-44, -1.11111111005e-22}, {6.29881581563e-63, -7.9365079321e-32}}};
    for (int n = 1; n <= 2; ++n) {
        ComplexPair an{}, bn{};
        ASSERT_TRUE(Mie_An_Bn(1e-4, 1.5, 0, n, an, bn));
        for (int p = 0; p < 2; ++p) {
            EXPECT_NEAR(an[p], want[n - 1][0][p], 1e-5 * std::fabs(want[n - 1][0][p])) << "a_" << n;
            EXPECT_NEAR(bn[p], want[n - 1][1][p], 1e-5 * std::fabs(want[n - 1][1][p])) << "b_" << n;
        }
    }
}

TEST(MieAnBn, CoefficientsBeyondTheRangeOfDoublesAreZeroNotNaN)
{
    // x = 1e-7, orders up to 40: chi_n overflows, psi_n underflows.
    for (double m2 : {0.0, 0.1}) {
        for (int n : {20, 39, 40}) {
            ComplexPair an{1, 1}, bn{1, 1};
            ASSERT_TRUE(Mie_An_Bn(1e-7, 1.5, m2, n, an, bn));
            for (int p = 0; p < 2; ++p) {
                EXPECT_EQ(an[p], 0) << "order " << n;
                EXPECT_EQ(bn[p], 0) << "order " << n;
            }
        }
    }
}
