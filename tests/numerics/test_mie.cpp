// The plane-wave Mie series against independent reference values, identities
// of the series, and its run protocol (stop, errors, partial waves, limits).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "numerics/Mie.h"

using namespace numerics;

namespace {

double norm2(const ComplexPair& c) { return c[0] * c[0] + c[1] * c[1]; }

struct MieRun {
    AmplitudeArray S1, S2;
    double Qext = -1, Qsca = -1, Qback = -1, Gsca = -1;
    int NANG = 0;
};

MieRun runMie(double x, double m1, double m2, int NANG, MieContext& ctx, int nMin = 1, int nMax = -1)
{
    MieRun r;
    r.NANG = NANG;
    if (nMax < 0) nMax = 2 * std::max(NANG, 2) - 1;
    BHMIE(x, m1, m2, r.NANG, r.S1, r.S2, r.Qext, r.Qsca, r.Qback, r.Gsca, nMin, nMax, ctx);
    return r;
}

MieRun runMie(double x, double m1, double m2, int NANG)
{
    MieContext ctx;
    return runMie(x, m1, m2, NANG, ctx);
}

// Relative difference within `sig` significant figures (half a unit in the last).
::testing::AssertionResult sameFigures(double got, double want, int sig)
{
    const double tol = 0.5 * std::pow(10.0, 1 - sig) * std::fabs(want);
    if (std::fabs(got - want) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got << ", want " << want << " to " << sig << " figures";
}

struct AngleValue {
    double degrees;
    double s1sq, s2sq;
};

struct ReferenceCase {
    double m1, m2, x;
    double Qext, Qsca, Qback, g;
    std::vector<AngleValue> angles;
};

}  // namespace

// Independent values from a different, well-tested Mie code.
TEST(BhmieReference, EfficienciesAndIntensitiesMatchIndependentValues)
{
    const std::vector<ReferenceCase> cases = {
        {1.55,
         0.0,
         5.213,
         3.104996,
         3.104996,
         0.2327012,
         0.6331044,
         {{0, 518.5678, 518.5678}, {90, 7.953639, 4.973292}, {180, 19.86662, 19.86662}}},
        {1.33,
         0.0,
         10,
         2.206549,
         2.206549,
         0.04465724,
         0.7124593,
         {{90, 2.442286, 14.32228}, {180, 14.02949, 14.02949}}},
        {1.5, 0.1, 10, 2.459791, 1.235144, 0.007378984, 0.9223496, {{90, 1.999434, 1.671692}}},
        {1.5, 0.0, 0.1, 2.308409e-05, 2.308409e-05, 2.742474e-06, 0.001981774, {{90, 8.6565e-08, 1.933646e-14}}},
        {1.333, 0.0, 1000, 2.022811, 2.022811, 0.2780816, 0.8800945, {{137.5, 84586.64, 31288.56}}},
        {1.33, 0.0, 10000, 2.004115, 2.004115, 0.1771601, 0.8849776, {{137.5, 6.561763e+07, 4787107}}},
    };
    for (const ReferenceCase& c : cases) {
        SCOPED_TRACE("m = " + std::to_string(c.m1) + " + " + std::to_string(c.m2) + "i, x = " + std::to_string(c.x));
        const int sig = c.x >= 10000 ? 5 : 6;
        const int NANG = 3601;  // 0.025 degree grid holds every angle of the table
        const MieRun r = runMie(c.x, c.m1, c.m2, NANG);
        EXPECT_TRUE(sameFigures(r.Qext, c.Qext, sig));
        EXPECT_TRUE(sameFigures(r.Qsca, c.Qsca, sig));
        EXPECT_TRUE(sameFigures(r.Qback, c.Qback, sig));
        EXPECT_TRUE(sameFigures(r.Gsca, c.g, sig));
        for (const AngleValue& a : c.angles) {
            SCOPED_TRACE("angle " + std::to_string(a.degrees));
            const int j = static_cast<int>(std::lround(a.degrees / 90.0 * (NANG - 1))) + 1;
            EXPECT_TRUE(sameFigures(norm2(r.S1[j]), a.s1sq, sig));
            EXPECT_TRUE(sameFigures(norm2(r.S2[j]), a.s2sq, sig));
        }
    }
}

TEST(BhmieIdentities, HoldOverSizesAndIndices)
{
    struct Case {
        double x, m1, m2;
    };
    for (const Case& c : std::vector<Case>{
             {0.7, 1.33, 0}, {3.7, 1.6, 0}, {55, 1.33, 0}, {420, 1.5, 0}, {12, 1.5, 0.3}, {80, 1.2, 0.01}}) {
        SCOPED_TRACE("x = " + std::to_string(c.x));
        MieContext ctx;
        MieCoefficients coef;
        ctx.coefficients = &coef;
        const MieRun r = runMie(c.x, c.m1, c.m2, 181, ctx);
        if (c.m2 == 0) EXPECT_NEAR(r.Qext, r.Qsca, 1e-10 * r.Qext);
        else EXPECT_GT(r.Qext, r.Qsca);
        // Optical theorem against the sum of the coefficients.
        double sum = 0;
        for (int n = 1; n < static_cast<int>(coef.MieAn.size()); ++n)
            sum += (2 * n + 1) * (coef.MieAn[n][0] + coef.MieBn[n][0]);
        EXPECT_NEAR(r.Qext, 2 / (c.x * c.x) * sum, 1e-10 * r.Qext);
        // S1 = S2 forward; backward the amplitudes are opposite in this sign
        // convention, so the intensities are equal at both ends.
        const int back = 2 * r.NANG - 1;
        for (int j : {1, back}) {
            const double sign = j == 1 ? 1 : -1;
            EXPECT_NEAR(r.S1[j][0], sign * r.S2[j][0], 1e-9 * std::sqrt(norm2(r.S1[j])));
            EXPECT_NEAR(r.S1[j][1], sign * r.S2[j][1], 1e-9 * std::sqrt(norm2(r.S1[j])));
        }
        EXPECT_GT(r.Gsca, -1);
        EXPECT_LT(r.Gsca, 1);
    }
}

TEST(BhmieAngles, MirroredHalfEqualsDirectComputation)
{
    // The back half of a symmetric grid shares its angular functions with the
    // front half; a grid that is not symmetric computes every angle directly.
    const double step = GridAngleStep(901);
    MieContext direct;
    direct.AngleStep = step;
    const MieRun sym = runMie(150, 1.33, 0, 901);
    const MieRun dir = runMie(150, 1.33, 0, 1200, direct, 1, 1801);
    for (int j : {2, 451, 901, 1000, 1376, 1700, 1801}) {
        SCOPED_TRACE(j);
        const double scale = std::sqrt(norm2(sym.S1[j]) + norm2(sym.S2[j]));
        for (int p = 0; p < 2; ++p) {
            EXPECT_NEAR(sym.S1[j][p], dir.S1[j][p], 1e-9 * scale);
            EXPECT_NEAR(sym.S2[j][p], dir.S2[j][p], 1e-9 * scale);
        }
    }
}

TEST(BhmieAngles, OnlyTheRequestedRangeIsFilled)
{
    MieContext ctx;
    // NANG = 1 is raised to 2 in the caller's variable: indices 0..3.
    MieRun r = runMie(5, 1.33, 0, 1, ctx, 2, 2);
    EXPECT_EQ(r.NANG, 2);
    ASSERT_EQ(r.S1.size(), 4u);
    EXPECT_EQ(ctx.limits.NumSAngles, 3);
    for (int j : {0, 1, 3}) {
        EXPECT_EQ(norm2(r.S1[j]), 0);
        EXPECT_EQ(norm2(r.S2[j]), 0);
    }
    EXPECT_GT(norm2(r.S1[2]), 0);
    EXPECT_EQ(r.Qext, 0);   // index 1 not computed
    EXPECT_EQ(r.Qback, 0);  // index 3 not computed
    // A single backward index of a fine grid.
    r = runMie(5, 1.33, 0, 901, ctx, 1500, 1500);
    const MieRun full = runMie(5, 1.33, 0, 901);
    EXPECT_EQ(norm2(r.S1[1499]), 0);
    EXPECT_EQ(norm2(r.S1[1501]), 0);
    EXPECT_NEAR(norm2(r.S1[1500]), norm2(full.S1[1500]), 1e-12 * norm2(full.S1[1500]));
    // A range past the end of the arrays is kept within them.
    r = runMie(5, 1.33, 0, 2, ctx, 0, 50);
    EXPECT_EQ(norm2(r.S1[0]), 0);
    EXPECT_NEAR(r.Qext, full.Qext, 1e-12);
}

TEST(BhmiePartialWaves, MasksTable)
{
    struct Case {
        PartialWaveOption option;
        double min, max, N;
        bool extend;
        std::vector<int> anOrders, bnOrders;  // orders left non-zero (-1: all)
        int nTerms;
    };
    const std::vector<Case> cases = {
        {PartialWaveOption::Partial,
         0.2,
         0.4,
         110,
         false,
         {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
         {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
         -1},
        {PartialWaveOption::Partial, 0.4, 0.2, 110, false, {}, {}, -1},
        {PartialWaveOption::AnOnly, 0.2, 0.4, 110, false, {}, {}, -1},
        {PartialWaveOption::BnOnly, 0.2, 0.4, 3, false, {}, {3}, -1},
        {PartialWaveOption::BnOnly, 0.2, 0.4, 3.5, false, {}, {}, -1},
        {PartialWaveOption::AnOnly, 0.2, 0.4, 5, true, {5}, {}, 5},
    };
    const double x = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.option));
        MieContext ctx;
        MieCoefficients coef;
        ctx.coefficients = &coef;
        ctx.partialOption = c.option;
        ctx.partialFrom = c.min;
        ctx.partialTo = c.max;
        ctx.singleOrder = c.N;
        ctx.overrideSeriesLength = c.extend;
        const MieRun r = runMie(x, 1.33, 0, 91, ctx);
        EXPECT_EQ(ctx.limits.NTerms, c.nTerms < 0 ? MieNStop(x) : c.nTerms);
        auto kept = [](const std::vector<int>& v, int n) { return std::find(v.begin(), v.end(), n) != v.end(); };
        double qsca = 0;
        for (int n = 0; n <= ctx.limits.NTerms; ++n) {
            EXPECT_EQ(norm2(coef.MieAn[n]) > 0, kept(c.anOrders, n)) << "a_" << n;
            EXPECT_EQ(norm2(coef.MieBn[n]) > 0, kept(c.bnOrders, n)) << "b_" << n;
            qsca += (2 * n + 1) * (norm2(coef.MieAn[n]) + norm2(coef.MieBn[n]));
        }
        EXPECT_NEAR(r.Qsca, 2 / (x * x) * qsca, 1e-12);
        if (c.anOrders.empty() && c.bnOrders.empty()) {
            EXPECT_EQ(r.Qsca, 0);
            EXPECT_EQ(r.Gsca, 0);
            EXPECT_EQ(r.Qext, 0);
        }
    }
}

TEST(BhmieConvergence, CurvesFollowThePartialSums)
{
    MieContext ctx;
    MieCoefficients coef;
    ctx.coefficients = &coef;
    ctx.extendSeries = true;
    ctx.recordOrders = true;
    ctx.SelAngleFirst = 1376;  // a backward index of the 0.1 degree grid
    std::vector<double> curves[7];
    for (int c = 0; c < 7; ++c) ctx.Curve[c] = &curves[c];
    std::string xmax;
    ctx.setXmaxText = [&](const std::string& t) { xmax = t; };
    const MieRun r = runMie(10, 1.33, 0, 901, ctx);
    EXPECT_EQ(ctx.limits.NStop, 39);
    EXPECT_EQ(ctx.limits.NTerms, 47);
    EXPECT_EQ(xmax, "47");
    // Arrays hold every order and every angle of the grid.
    EXPECT_GE(r.S1.size(), 1802u);
    ASSERT_EQ(curves[0].size(), 48u);
    EXPECT_NEAR(curves[0][47], norm2(r.S1[1376]), 1e-12 * curves[0][47]);
    EXPECT_NEAR(curves[1][47], norm2(r.S2[1376]), 1e-12 * curves[1][47]);
    EXPECT_DOUBLE_EQ(curves[2][20], (curves[0][20] + curves[1][20]) / 2);
    for (int n = 1; n <= 47; ++n) {
        EXPECT_EQ(curves[3][n], coef.MieAn[n][0]);
        EXPECT_EQ(curves[6][n], coef.MieBn[n][1]);
    }
    // Beyond NStop the partial sums no longer move.
    EXPECT_NEAR(curves[0][39], curves[0][47], 1e-10 * curves[0][47]);
    // The series matches the ordinary one.
    const MieRun plain = runMie(10, 1.33, 0, 901);
    EXPECT_NEAR(r.Qsca, plain.Qsca, 1e-12);

    // An order override larger than the curves: clamped, nothing runs past the end.
    ctx.partialOption = PartialWaveOption::BnOnly;
    ctx.overrideSeriesLength = true;
    ctx.singleOrder = 300;
    const MieRun far = runMie(10, 1.33, 0, 91, ctx);
    EXPECT_EQ(ctx.limits.NTerms, 300);
    EXPECT_EQ(curves[0].size(), 301u);
    // Far above x the recurrence overflows; b_300 is zero, not NaN.
    EXPECT_EQ(far.Qsca, 0);
    EXPECT_EQ(far.Qext, 0);
    EXPECT_EQ(curves[6][300], 0);
    ctx.singleOrder = 1e12;
    bool stopped = false;
    ctx.requestStop = [&] { stopped = true; };
    runMie(10, 1.33, 0, 91, ctx);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(ctx.lastErrorText, "Reduce radius or increase wavelength");
}

TEST(BhmieErrors, SizeBeyondTheLargestOrderStopsTheRun)
{
    struct Case {
        double x, m;
    };
    // |m x| above 200000, and exactly 200000 (whose start order is beyond it).
    for (const Case& c : std::vector<Case>{{160000, 1.33}, {200000, 1.0}}) {
        MieContext ctx;
        int stops = 0;
        std::vector<std::string> shown;
        ctx.requestStop = [&] { ++stops; };
        ctx.reportError = [&](const std::string& text, const std::string& title) {
            shown.push_back(text + "|" + title);
        };
        const MieRun r = runMie(c.x, c.m, 0, 3, ctx);
        EXPECT_EQ(stops, 1);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], "Reduce radius or increase wavelength|Error in BHMIE sub-routine");
        EXPECT_EQ(r.Qext, -1);
        EXPECT_EQ(r.Qsca, -1);
        EXPECT_EQ(r.Qback, -1);
        EXPECT_EQ(r.Gsca, -1);
        ASSERT_EQ(r.S1.size(), 6u);
        for (const ComplexPair& s : r.S1) EXPECT_EQ(norm2(s), 0);
    }
}

TEST(BhmieErrors, ZeroDivisorReportsOnceAndStops)
{
    MieContext ctx;
    int stops = 0;
    std::vector<std::string> shown;
    ctx.requestStop = [&] { ++stops; };
    ctx.reportError = [&](const std::string& text, const std::string& title) { shown.push_back(title + "|" + text); };
    int outerBoxes = 0;
    ScopedComplexErrorSink driverSink([&](const std::string&, const std::string&) { ++outerBoxes; });
    // x = 0 makes m x zero: the recurrence divides by it.
    const MieRun r = runMie(0.0, 1.5, 0.1, 91, ctx);
    EXPECT_EQ(stops, 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Error in complex division|Numerator = 40 & i 0\rDenominator = 0 + i 0");
    EXPECT_EQ(outerBoxes, 0);
    EXPECT_EQ(r.Qext, -1);
    EXPECT_EQ(r.Qsca, -1);
    for (const ComplexPair& s : r.S1) EXPECT_EQ(norm2(s), 0);
}

TEST(BhmieRunProtocol, StopEndsTheSeriesWithinOneOrder)
{
    MieContext ctx;
    MieCoefficients coef;
    ctx.coefficients = &coef;
    int asked = 0;
    ctx.stopRequested = [&] { return ++asked > 5; };  // the first check is before the series
    const MieRun r = runMie(100, 1.33, 0, 181, ctx);
    EXPECT_EQ(ctx.limits.OrderLoop, ctx.limits.NTerms);
    EXPECT_GT(norm2(coef.MieAn[5]), 0);
    EXPECT_EQ(norm2(coef.MieAn[6]), 0);
    EXPECT_EQ(r.Qext, -1);
    EXPECT_EQ(r.Qback, -1);
    EXPECT_EQ(ctx.SpeedCalibration, 0);  // a stopped call measures nothing
    EXPECT_GT(norm2(r.S1[1]), 0);        // partial sums are left
    // A stop already requested: the call returns at once and leaves the arrays.
    MieRun before;
    before.S1.assign(7, ComplexPair{1, 1});
    ctx.stopRequested = [] { return true; };
    BHMIE(10, 1.33, 0, before.NANG, before.S1, before.S2, before.Qext, before.Qsca, before.Qback, before.Gsca, 1, 3,
          ctx);
    EXPECT_EQ(before.S1.size(), 7u);
}

TEST(BhmieRunProtocol, SpeedProgressCaptionAndSize)
{
    MieContext ctx;
    ctx.reportProgress = true;
    std::vector<double> percents;
    ctx.Progress = [&](double n10, double n11, int n12) {
        EXPECT_EQ(n12, 1);
        percents.push_back(std::floor(n10 * 100 / n11));
    };
    std::string caption = "before";
    ctx.setCaption = [&](const std::string& c) { caption = c; };
    ctx.caption = "Mie scattering:  Water in air";
    const MieRun r = runMie(1000, 1.33, 0, 91, ctx);
    EXPECT_EQ(caption, "Mie scattering:  Water in air");
    EXPECT_GT(ctx.SpeedCalibration, 0);
    const double first = ctx.SpeedCalibration;
    EXPECT_LE(percents.size(), 101u);
    EXPECT_GE(percents.size(), 50u);
    EXPECT_EQ(percents.back(), 100);
    for (std::size_t i = 1; i < percents.size(); ++i) EXPECT_GT(percents[i], percents[i - 1]);

    // Second call: the speed figure stays; wavelength 2 of 4 reports 25..50 %.
    percents.clear();
    ctx.NumWavelengths = 4;
    ctx.WavelengthIndex = 2;
    ctx.caption.clear();
    caption = "kept";
    ctx.divideByX = true;
    const MieRun sized = runMie(1000, 1.33, 0, 91, ctx);
    EXPECT_EQ(ctx.SpeedCalibration, first);
    EXPECT_EQ(percents.front(), 25);
    EXPECT_EQ(percents.back(), 50);
    EXPECT_EQ(caption, "kept");  // an empty caption leaves the window's alone
    for (int j : {1, 50, 181}) EXPECT_NEAR(norm2(sized.S1[j]), norm2(r.S1[j]) / 1e6, 1e-12 * norm2(r.S1[j]));
    EXPECT_DOUBLE_EQ(sized.Qext, r.Qext);

    // Progress off: not reported.
    percents.clear();
    ctx.reportProgress = false;
    runMie(10, 1.33, 0, 2, ctx);
    EXPECT_TRUE(percents.empty());
}

TEST(BhmieRunProtocol, GaussianBeamHandOff)
{
    MieContext ctx;
    int calls = 0;
    ctx.MIE_Gaussian = [&](double x, double, double, int& NANG, AmplitudeArray&, AmplitudeArray&, double& Qext, double&,
                           double&, double&, int nMin1, int nMax1) {
        ++calls;
        EXPECT_EQ(x, 7);
        EXPECT_EQ(NANG, 1);  // handed over unchanged
        EXPECT_EQ(nMin1, 1);
        EXPECT_EQ(nMax1, 3);
        Qext = 42;
    };
    MieRun r = runMie(7, 1.33, 0, 1, ctx, 1, 3);
    EXPECT_EQ(calls, 0);  // not selected
    EXPECT_NE(r.Qext, 42);
    ctx.GaussianBeam = true;
    r = runMie(7, 1.33, 0, 1, ctx, 1, 3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(r.Qext, 42);
    EXPECT_TRUE(r.S1.empty());
}

// Spheres far below the wavelength: psi_n(x) above n = x must not come from
// the upward recurrence, which loses everything there for x << 1. Independent
// values from a 60-digit evaluation of the series (mpmath), at the angles of
// the grid (index 2 of NANG = 2 lies at cos = 1.6e-15, not exactly 90 degrees).
TEST(BhmieSmallSpheres, RayleighLimitAndIndependentValues)
{
    struct Case {
        double m1, m2, x;
        double Qext, Qsca, g, s1sq, s2sq;  // s at index 2 ("90 degrees")
        ComplexPair a1, b1, a2, b2;
        double tol;  // relative; b_n carries a cancellation of relative size 1e-16 / x^2
    };
    const std::vector<Case> cases = {
        {1.5,
         0.0,
         1e-4,
         2.3068050766e-17,
         2.3068050766e-17,
         1.98333333176e-9,
         8.65051903725e-26,
         1.92902554919e-44,
         {3.84467512767e-26, -1.96078431442e-13},
         {7.71604937904e-44, -2.77777777712e-22},
         {1.23456789888e-44, -1.11111111005e-22},
         {6.29881581563e-63, -7.9365079321e-32},
         1e-5},
        {1.5,
         0.0,
         1e-3,
         2.3068052378e-13,
         2.3068052378e-13,
         1.98333317564e-7,
         8.65051964177e-20,
         1.92901293696e-34,
         {3.84467539634e-20, -1.96078438293e-10},
         {7.71604901529e-34, -2.77777771164e-17},
         {1.23456766608e-34, -1.11111100529e-17},
         {6.29881512276e-49, -7.93650749559e-25},
         1e-7},
        {1.5,
         0.1,
         1e-4,
         1.99251700297e-5,
         2.40223752455e-17,
         1.9797509029e-9,
         9.00839071707e-26,
         2.09087018723e-44,
         {3.32086166199e-14, -1.97318219782e-13},
         {6.66666667289e-23, -2.75555555468e-22},
         {1.77587088625e-23, -1.11941429303e-22},
         {1.90476190474e-32, -7.87301586835e-32},
         1e-5},
        {1.5,
         0.1,
         1e-3,
         1.99251811668e-4,
         2.40223769934e-13,
         1.97975074399e-7,
         9.00839137253e-20,
         2.09085715419e-34,
         {3.32086256515e-11, -1.97318225644e-10},
         {6.66666728889e-18, -2.75555546828e-17},
         {1.77587080378e-18, -1.11941418654e-17},
         {1.90476190307e-25, -7.87301540673e-25},
         1e-7},
    };
    auto close = [](double got, double want, double tol) -> ::testing::AssertionResult {
        if (std::fabs(got - want) <= tol * std::fabs(want)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "got " << got << ", want " << want << " (relative " << tol << ")";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("m = " + std::to_string(c.m1) + " + " + std::to_string(c.m2) + "i, x = " + std::to_string(c.x));
        MieContext ctx;
        MieCoefficients coef;
        ctx.coefficients = &coef;
        const MieRun r = runMie(c.x, c.m1, c.m2, 2, ctx);
        EXPECT_TRUE(close(r.Qext, c.Qext, c.tol));
        EXPECT_TRUE(close(r.Qsca, c.Qsca, c.tol));
        EXPECT_TRUE(close(r.Gsca, c.g, c.tol));
        EXPECT_TRUE(close(norm2(r.S1[2]), c.s1sq, c.tol));
        EXPECT_TRUE(close(norm2(r.S2[2]), c.s2sq, 10 * c.tol));  // S2 there is 1.5 b_1 - 2.5 a_2 + ...
        for (int p = 0; p < 2; ++p) {
            EXPECT_TRUE(close(coef.MieAn[1][p], c.a1[p], c.tol)) << "a_1 part " << p;
            EXPECT_TRUE(close(coef.MieBn[1][p], c.b1[p], c.tol)) << "b_1 part " << p;
            EXPECT_TRUE(close(coef.MieAn[2][p], c.a2[p], c.tol)) << "a_2 part " << p;
            EXPECT_TRUE(close(coef.MieBn[2][p], c.b2[p], c.tol)) << "b_2 part " << p;
        }

        // The small-sphere limits: Qsca = (8/3) x^4 |K|^2 to relative order x^2,
        // g small and positive, S2 at 90 degrees far below S1.
        const std::complex<double> m(c.m1, c.m2);
        const double K2 = std::norm((m * m - 1.0) / (m * m + 2.0));
        EXPECT_NEAR(r.Qsca / (8.0 / 3.0 * std::pow(c.x, 4) * K2), 1.0, c.x * c.x);
        EXPECT_GT(r.Gsca, 0.0);
        EXPECT_LT(r.Gsca, c.x);
        EXPECT_LT(norm2(r.S2[2]), std::pow(c.x, 4) * norm2(r.S1[2]));

        // Every coefficient falls by about x^2 per order and none is NaN.
        const int nTerms = ctx.limits.NTerms;
        ASSERT_EQ(static_cast<int>(coef.MieAn.size()), nTerms + 1);
        for (int n = 1; n < nTerms; ++n) {
            SCOPED_TRACE("order " + std::to_string(n));
            const double lo = c.x * c.x / (10.0 * (n + 1) * (n + 1)), hi = c.x * c.x;
            for (const std::vector<ComplexPair>* v : {&coef.MieAn, &coef.MieBn}) {
                const double now = std::hypot((*v)[n][0], (*v)[n][1]);
                const double next = std::hypot((*v)[n + 1][0], (*v)[n + 1][1]);
                ASSERT_TRUE(std::isfinite(now) && std::isfinite(next));
                EXPECT_GT(next, lo * now);
                EXPECT_LT(next, hi * now);
            }
        }
    }
}

// Far above x psi_n underflows and chi_n overflows: those coefficients are 0.
TEST(BhmieSmallSpheres, CoefficientsBeyondTheRangeOfDoublesAreZero)
{
    MieContext ctx;
    MieCoefficients coef;
    ctx.coefficients = &coef;
    ctx.partialOption = PartialWaveOption::BnOnly;
    ctx.overrideSeriesLength = true;
    ctx.singleOrder = 300;
    const MieRun r = runMie(1e-4, 1.5, 0.1, 2, ctx);
    ASSERT_EQ(ctx.limits.NTerms, 300);
    EXPECT_EQ(norm2(coef.MieBn[300]), 0);
    EXPECT_EQ(r.Qsca, 0);
    EXPECT_EQ(r.Qext, 0);
    EXPECT_EQ(r.Gsca, 0);
}
