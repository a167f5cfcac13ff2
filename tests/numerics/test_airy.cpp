// Airy functions against published table values (DLMF / Abramowitz & Stegun), and the
// zeros of Ai against the published zeros and the defining property Ai(a_s) = 0.
#include <gtest/gtest.h>

#include <cmath>

#include "numerics/Airy.h"

using namespace numerics;

namespace {

struct AiryCase {
    double x, ai, aiPrime;
};

// Published values of Ai and Ai' (the boundary points of the expansion ranges included:
// 0, 1.2, zeta = 5 at |x| = 3.8315...).
const AiryCase kAiryCases[] = {
    {0.0, 0.355028053887817239, -0.258819403792806798},      {1.0, 0.13529241631288142, -0.15914744129679321},
    {1.2, 0.10612576226331254, -0.13278537855722617},        {1.2000001, 0.10612574898477532, -0.13278536582213497},
    {2.0, 0.034924130423274379, -0.053090384433653632},      {3.0, 6.5911393574607191e-3, -1.1912976705951318e-2},
    {3.83, 1.3455824119028485e-3, -2.7150048039990092e-3},   {3.84, 1.3186885400261743e-3, -2.6639192652112287e-3},
    {5.0, 1.0834442813607442e-4, -2.4741389086846248e-4},    {7.0, 7.4921288639971671e-7, -2.0081508947387920e-6},
    {10.0, 1.1047532552898686e-10, -3.5206336767389236e-10}, {20.0, 1.6916728686705403e-27, -7.5863916257483550e-27},
    {-1.0, 0.53556088329235212, -0.010160567116645209},      {-2.0, 0.22740742820168558, 0.61825902074169104},
    {-3.0, -0.37881429367765807, 0.31458376921659881},       {-3.83, -0.19818599561487381, -0.70075307839967548},
    {-3.84, -0.19114092828497527, -0.70821860204418107},     {-5.0, 0.35076100902411432, 0.32719281855444314},
    {-7.0, 0.18428083525050564, -0.77100816841012655},       {-10.0, 0.040241238486443191, 0.99626504413279006},
    {-20.0, -0.17640612707798469, 0.89286285673647124},
};

}  // namespace

TEST(AiryAi, MatchesPublishedValuesOnEveryRange)
{
    for (const auto& c : kAiryCases) {
        double ai = 0, aip = 0;
        AiryAi(c.x, ai, aip);
        // About 14 significant digits; in the oscillatory range about 1e-14 absolute.
        const double tolAi = c.x < 0 ? 2e-14 : 2e-14 * std::fabs(c.ai);
        const double tolAip = c.x < 0 ? 2e-14 * std::max(1.0, std::fabs(c.aiPrime)) : 2e-14 * std::fabs(c.aiPrime);
        EXPECT_NEAR(ai, c.ai, tolAi) << "x = " << c.x;
        EXPECT_NEAR(aip, c.aiPrime, tolAip) << "x = " << c.x;
    }
}

TEST(AiryAi, RangesMeetSmoothly)
{
    // Both sides of each range boundary agree with each other (the Wronskian-free check).
    const double bounds[] = {0.0, 1.2, std::pow(7.5, 2.0 / 3.0), -std::pow(7.5, 2.0 / 3.0)};
    for (double b : bounds) {
        const double h = 1e-9 * std::max(1.0, std::fabs(b));
        double a1, d1, a2, d2;
        AiryAi(std::nextafter(b - h, b), a1, d1);
        AiryAi(b + h, a2, d2);
        EXPECT_NEAR(a1, a2, 1e-13 + 3 * h) << b;
        EXPECT_NEAR(d1, d2, 1e-13 + 3 * h * std::fabs(b) * 2) << b;
    }
}

TEST(AiryAi, LargePositiveArgumentUnderflowsToZero)
{
    double ai = 1, aip = 1;
    AiryAi(200.0, ai, aip);
    EXPECT_EQ(ai, 0.0);
    EXPECT_EQ(aip, 0.0);
}

TEST(AiryAiBi, MaclaurinSeries)
{
    double ai = 0, bi = 0;
    AiryAiBi(0.0, ai, bi);
    EXPECT_NEAR(ai, 0.355028053887817, 1e-15);
    EXPECT_NEAR(bi, 0.614926627446001, 2e-15);

    AiryAiBi(1.0, ai, bi);
    EXPECT_NEAR(ai, 0.13529241631288142, 1e-14);
    EXPECT_NEAR(bi, 1.2074235949528713, 1e-14);

    AiryAiBi(-2.0, ai, bi);
    EXPECT_NEAR(ai, 0.22740742820168558, 1e-14);
    EXPECT_NEAR(bi, -0.41230258795639849, 1e-14);

    // Above zero, where the series' Ai is the difference of two growing sums, both keep their
    // digits to the end of the range. Values to 17 digits from a 30-digit calculation.
    const struct {
        double z, ai, bi;
    } positive[] = {
        {3, 0.0065911393574607191, 14.037328963730232},         {5, 0.00010834442813607442, 657.79204417117118},
        {7, 7.4921288639971671e-7, 80327.790709430247},         {10, 1.1047532552898686e-10, 455641153.54822514},
        {20, 1.6916728686705403e-27, 2.1037650496511038e+25},   {50, 4.5849417240748285e-104, 4.9090996994442193e+101},
        {100, 2.6344821520881845e-291, 6.0412239966702014e+288}};
    for (const auto& k : positive) {
        AiryAiBi(k.z, ai, bi);
        EXPECT_NEAR(ai / k.ai, 1, 1e-13) << k.z;
        EXPECT_NEAR(bi / k.bi, 1, 1e-13) << k.z;
    }

    // Below zero the series cancels (about 10 digits at -7.9); from -8 on the asymptotic
    // expansions take over. Values to 17 digits from a 30-digit calculation.
    const struct {
        double z, ai, bi, tol;
    } negative[] = {{-7.9, 0.041701883617386709, -0.33387856300304695, 1e-9},
                    {-8, -0.052705050356386203, -0.33125158075113786, 1e-12},
                    {-10, 0.040241238486443191, -0.31467982964383863, 1e-13},
                    {-20, -0.17640612707798469, -0.20013930932265135, 1e-13},
                    {-50, -0.16188142361232092, -0.13715015212882007, 1e-13},
                    {-99, -0.13832550874372172, -0.11339045699576701, 1e-13}};
    for (const auto& k : negative) {
        AiryAiBi(k.z, ai, bi);
        EXPECT_NEAR(ai, k.ai, k.tol) << k.z;
        EXPECT_NEAR(bi, k.bi, k.tol) << k.z;
    }
}

TEST(AiryZero, PublishedZerosAndComputedOnesBeyondTheTable)
{
    EXPECT_DOUBLE_EQ(AiryZero(1), -2.338107410459767);
    EXPECT_DOUBLE_EQ(AiryZero(2), -4.087949444130971);
    EXPECT_DOUBLE_EQ(AiryZero(10), -12.82877675286576);
    EXPECT_DOUBLE_EQ(AiryZero(30), -26.98698511160637);
    EXPECT_DOUBLE_EQ(AiryZero(147), -78.20111086820501);
    EXPECT_EQ(AiryZero(0), 0.0);
    for (int s : {31, 75, 146, 150, 151, 200, 1000}) {
        const double a = AiryZero(s);
        double ai, aip;
        AiryAi(a, ai, aip);
        EXPECT_NEAR(ai, 0.0, 1e-13) << s;
        // Between its neighbours, following the asymptotic spacing.
        EXPECT_LT(a, AiryZero(s - 1)) << s;
        EXPECT_GT(a, AiryZero(s + 1)) << s;
        const double t = 3 * M_PI * (4.0 * s - 1) / 8;
        EXPECT_NEAR(a, -std::pow(t, 2.0 / 3) * (1 + 5.0 / 48 / (t * t)), 1e-6) << s;
    }
}
