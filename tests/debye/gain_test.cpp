// Gain media (Im m < 0) called directly, as only callers of the routines meet them (the window
// refuses them): the terms against 50-digit values of scripts/debye_references.py, and the terms
// whose growth passes the range of numbers refused with a message, never returned as infinities
// or NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "debye/DebyeSeries.h"

namespace {

struct GainRun {
    bool refused = false;
    std::string text;
    double Qext = 0, Qsca = 0, Qback = 0, g = 0;
    numerics::AmplitudeArray S1, S2;
};

// The terms 0 .. p (or p alone) of a sphere, as a caller of the routine would run them.
GainRun gainTerms(double x, double m1, double m2, int p, bool alone = false)
{
    GainRun r;
    debye::DebyeTables t;
    debye::DebyeContext ctx;
    std::vector<int> flags(std::size_t(p) + 1, alone ? 0 : 1);
    flags[std::size_t(p)] = 1;
    ctx.RayP = p;
    ctx.RaySelected = &flags;
    ctx.tables = &t;
    ctx.reportError = [&](const std::string& s, const std::string&) { r.text = s; };
    int nang = 3;
    debye::DebyeComplex(x, m1, m2, nang, r.S1, r.S2, r.Qext, r.Qsca, r.Qback, r.g, 1, 5, ctx);
    r.refused = ctx.refused;
    return r;
}

}  // namespace

// The external reflection of a gain medium never crosses the sphere: it has its value at every
// order, also where the waves inside pass the double range (gain x |Im m| beyond 350), and the
// terms that cross it while they stay in range.
TEST(DebyeGain, TermsAgreeWithFiftyDigitValues)
{
    const struct {
        double x, m1, m2;
        int p;  // the terms 0 .. p
        double Qext, Qsca;
    } cases[] = {{300, 1.5, -1, 0, 2.04193714072, 1.26134277182},
                 {300, 1.5, -1.2, 0, 2.04059196817, 1.30413351241},
                 {300, 1.5, -2, 0, 2.03523147312, 1.47042672281},
                 {360, 1.5, -1, 0, 2.03724678879, 1.25868347218},
                 {300, 1.5, -0.01, 3, 16504.9133802, 867398506679.0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "x " << k.x << " m " << k.m1 << k.m2 << "i, p 0.." << k.p);
        const GainRun r = gainTerms(k.x, k.m1, k.m2, k.p);
        ASSERT_FALSE(r.refused) << r.text;
        EXPECT_NEAR(r.Qext, k.Qext, 1e-9 * k.Qext);
        EXPECT_NEAR(r.Qsca, k.Qsca, 1e-9 * k.Qsca);
    }
}

// Within the gain limit the waves that cross the sphere grow as e^(2 x |Im m|) per crossing: a
// term's efficiencies beyond the range of numbers (Qsca of p = 2 at 1.5 - 0.3i is 1.6e309) are
// refused with the message, and the results are 0.
TEST(DebyeGain, TermsBeyondTheRangeOfNumbersAreRefused)
{
    const struct {
        double m2;
        int p;
        bool alone;
    } cases[] = {{-1.1, 3, false}, {-1.1, 1, true}, {-0.3, 3, false}, {-0.3, 2, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "m 1.5" << k.m2 << "i, p " << k.p << (k.alone ? " alone" : " and below"));
        const GainRun r = gainTerms(300, 1.5, k.m2, k.p, k.alone);
        EXPECT_TRUE(r.refused);
        EXPECT_EQ(r.text, debye::kDebyeGainErrorText);
        for (double v : {r.Qext, r.Qsca, r.Qback, r.g}) EXPECT_EQ(v, 0.0);
        for (int j = 1; j <= 5; ++j) EXPECT_TRUE(std::isfinite(r.S1[j][0]) && std::isfinite(r.S2[j][1])) << j;
    }
    // The term p = 1 at 1.5 - 0.3i stays within the range: Qsca 2.67741077213e+154.
    const GainRun one = gainTerms(300, 1.5, -0.3, 1, true);
    EXPECT_FALSE(one.refused);
    EXPECT_NEAR(one.Qsca, 2.67741077213e+154, 1e-8 * 2.67741077213e+154);
}
