// Asymptotic resonance positions and the resonance finder.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "numerics/Airy.h"
#include "numerics/MieAnBn.h"
#include "numerics/Resonance.h"

using namespace numerics;

TEST(ResonanceAsymptotic, KnownPositions)
{
    struct Case {
        int n, l;
        double m, te, tm;
    };
    const Case cases[] = {
        {50, 1, 1.33, 42.0541850493, 42.4836491574},
        {100, 5, 1.5, 87.1601639394, 87.5654158921},
        {20, 1, 2.0, 12.3343867708, 12.7724838029},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ResonanceAsymptotic(c.n, c.l, c.m, kResonanceTE), c.te, 1e-9) << c.n;
        EXPECT_NEAR(ResonanceAsymptotic(c.n, c.l, c.m, kResonanceTM), c.tm, 1e-9) << c.n;
    }
    // Not defined for m <= 1 or a mode number below 1.
    EXPECT_TRUE(std::isnan(ResonanceAsymptotic(50, 1, 1.0, kResonanceTE)));
    EXPECT_TRUE(std::isnan(ResonanceAsymptotic(50, 1, 0.8, kResonanceTM)));
    EXPECT_TRUE(std::isnan(ResonanceAsymptotic(50, 0, 1.33, kResonanceTE)));
    // Mode numbers between the tabulated zeros use the true zero, so successive modes
    // of one order move steadily to larger x.
    for (int l = 29; l <= 160; ++l)
        EXPECT_GT(ResonanceAsymptotic(400, l + 1, 2.5, kResonanceTE), ResonanceAsymptotic(400, l, 2.5, kResonanceTE))
            << l;
}

TEST(ResonanceLabelDecimals, FollowsTheRangeWithinFourToTen)
{
    EXPECT_EQ(ResonanceLabelDecimals(40, 42), 5);
    EXPECT_EQ(ResonanceLabelDecimals(40, 40.1), 6);
    EXPECT_EQ(ResonanceLabelDecimals(40, 40.01), 7);
    EXPECT_EQ(ResonanceLabelDecimals(40, 40.000001), 10);
    EXPECT_EQ(ResonanceLabelDecimals(40, 1040), 4);
}

TEST(MieResonance, WaterDropletOrderFiftyModeOne)
{
    ResonanceSearch s;
    s.refRel1 = 1.33;
    s.x1 = 41.5;
    s.x2 = 43.0;
    s.nStop = 60;
    s.lMax = 4;
    s.criterion = ResonanceCriterion::Coefficients;
    int found = 0, labelled = 0;
    ResonanceContext ctx;
    ctx.onFound = [&](const ResonanceEntry& e, std::size_t index, double) {
        ++found;
        EXPECT_EQ(index, static_cast<std::size_t>(found));
        return e.kind == kResonanceTM;  // as if only the parallel curve were shown
    };
    ctx.yield = [&] { ++labelled; };
    const ResonanceResult r = MieResonance(s, ctx);
    EXPECT_EQ(r.decimals, 5);
    EXPECT_EQ(static_cast<int>(r.entries.size()), found);
    const ResonanceEntry* te = nullptr;
    const ResonanceEntry* tm = nullptr;
    bool tmSeen = false;
    int tmCount = 0;
    for (const auto& e : r.entries) {
        if (e.kind == kResonanceTM) {
            tmSeen = true;
            ++tmCount;
        }
        EXPECT_TRUE(e.kind == kResonanceTM || !tmSeen) << "TE entries come first";
        if (e.n == 50 && e.l == 1) (e.kind == kResonanceTE ? te : tm) = &e;
        // Each one is a zero of its coefficient's imaginary part.
        ComplexPair an, bn;
        ASSERT_TRUE(Mie_An_Bn(e.x, 1.33, 0.0, static_cast<double>(e.n), an, bn));
        EXPECT_NEAR(e.kind == kResonanceTE ? bn[1] : an[1], 0.0, 1e-6) << e.n << " " << e.l;
        EXPECT_GT(e.x, s.x1);
        EXPECT_LT(e.x, s.x2);
    }
    EXPECT_EQ(labelled, tmCount);
    ASSERT_NE(te, nullptr);
    ASSERT_NE(tm, nullptr);
    EXPECT_NEAR(te->x, 42.04970, 5e-6);
    EXPECT_NEAR(tm->x, 42.47697, 5e-6);
}

namespace {

// A criterion whose sign changes exactly at the asymptotic position of every (n, l):
// the signed distance to the nearest mode position of the order.
ResonanceContext ExactCriterion()
{
    auto cache = std::make_shared<std::map<std::pair<std::int64_t, int>, std::vector<double>>>();
    ResonanceContext ctx;
    ctx.debyeR11 = [cache](double x, double m, double, std::int64_t n, int pol, double& re, double& im) {
        auto& pos = (*cache)[{n, pol}];
        if (pos.empty())
            for (int k = 1; k <= 400; ++k) pos.push_back(ResonanceAsymptotic(n, k, m, pol));
        double best = 1e300;
        for (double p : pos)
            if (std::fabs(x - p) < std::fabs(best)) best = x - p;
        re = 0.25;
        im = best;
        return true;
    };
    return ctx;
}

}  // namespace

TEST(MieResonance, ListIsNotLimitedAndModesBeyondTheTableAreReal)
{
    ResonanceSearch s;
    s.refRel1 = 2.5;
    s.x1 = 300.0;
    s.x2 = 302.0;
    s.nStop = 1000;
    s.lMax = 200;
    ResonanceContext ctx = ExactCriterion();
    std::size_t yields = 0;
    ctx.onFound = [](const ResonanceEntry&, std::size_t, double) { return true; };
    ctx.yield = [&] { ++yields; };
    const ResonanceResult r = MieResonance(s, ctx);
    ASSERT_TRUE(r.criterionAvailable);
    EXPECT_GT(r.entries.size(), 100u);
    EXPECT_EQ(yields, r.entries.size());
    bool sawHighMode = false;
    for (const auto& e : r.entries) {
        EXPECT_NEAR(e.x, ResonanceAsymptotic(e.n, e.l, 2.5, e.kind), 1e-9);
        EXPECT_EQ(e.r121, 0.25);  // labelled entries record Re R121
        if (e.l > 30 && e.l != 147) sawHighMode = true;
    }
    EXPECT_TRUE(sawHighMode);
}

TEST(MieResonance, StopRequestEndsTheSearch)
{
    ResonanceSearch s;
    s.refRel1 = 2.5;
    s.x1 = 300.0;
    s.x2 = 302.0;
    s.nStop = 1000;
    s.lMax = 200;
    ResonanceContext ctx = ExactCriterion();
    std::size_t count = 0;
    ctx.onFound = [&](const ResonanceEntry&, std::size_t, double) {
        ++count;
        return false;
    };
    ctx.stopRequested = [&] { return count >= 3; };
    const ResonanceResult r = MieResonance(s, ctx);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.entries.size(), 3u);
    for (const auto& e : r.entries) EXPECT_EQ(e.r121, 0.0);  // unlabelled
}

TEST(MieResonance, NoSignChangeEndsAfterTheWideningCap)
{
    ResonanceSearch s;
    s.refRel1 = 1.33;
    s.x1 = 41.5;
    s.x2 = 43.0;
    s.nStop = 60;
    ResonanceContext ctx;
    long calls = 0;
    ctx.debyeR11 = [&](double, double, double, std::int64_t, int, double& re, double& im) {
        ++calls;
        re = 0;
        im = 1.0;
        return true;
    };
    const ResonanceResult r = MieResonance(s, ctx);
    EXPECT_TRUE(r.entries.empty());
    EXPECT_GT(calls, 0);
    EXPECT_LT(calls, 2L * 2 * 60 * 4 * (kResonanceMaxWidening + 2));
}

TEST(MieResonance, SettingsThatSearchNothing)
{
    ResonanceSearch s;
    s.refRel1 = 1.33;
    s.x1 = 41.5;
    s.x2 = 43.0;
    s.nStop = 60;
    s.criterion = ResonanceCriterion::Coefficients;
    s.lMax = 0;
    EXPECT_TRUE(MieResonance(s).entries.empty());
    s.lMax = 4;
    s.refRel1 = 0.9;
    EXPECT_TRUE(MieResonance(s).entries.empty());
    s.refRel1 = 1.0;
    EXPECT_TRUE(MieResonance(s).entries.empty());
    // The R11 criterion without its coefficient routine is refused, not reported as "none".
    s.refRel1 = 1.33;
    s.criterion = ResonanceCriterion::R11;
    const ResonanceResult r = MieResonance(s);
    EXPECT_FALSE(r.criterionAvailable);
    EXPECT_TRUE(r.entries.empty());
}

TEST(MieResonance, PolarisationAndSingleOrderChoices)
{
    ResonanceSearch s;
    s.refRel1 = 1.33;
    s.x1 = 41.5;
    s.x2 = 43.0;
    s.nStop = 60;
    s.criterion = ResonanceCriterion::Coefficients;
    // "Bn only" with order 50: TE of order 50 only, no TM pass.
    s.searchTM = false;
    s.teSingleOrder = true;
    s.singleOrder = 50;
    ResonanceResult r = MieResonance(s);
    ASSERT_FALSE(r.entries.empty());
    for (const auto& e : r.entries) {
        EXPECT_EQ(e.kind, kResonanceTE);
        EXPECT_EQ(e.n, 50);
    }
    // "Parallel": TM only.
    s = ResonanceSearch{};
    s.refRel1 = 1.33;
    s.x1 = 41.5;
    s.x2 = 43.0;
    s.nStop = 60;
    s.criterion = ResonanceCriterion::Coefficients;
    s.searchTE = false;
    r = MieResonance(s);
    ASSERT_FALSE(r.entries.empty());
    for (const auto& e : r.entries) EXPECT_EQ(e.kind, kResonanceTM);
}
