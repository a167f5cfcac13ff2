// The angle sums of the plane-wave Mie series on every vector unit this
// processor has, against a plain one-angle-at-a-time sum of the same
// coefficients in long double.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "numerics/Constants.h"
#include "numerics/Mie.h"

using namespace numerics;

namespace {

struct GridCase {
    const char* what;
    double x, m1, m2;
    int NANG, nMin, nMax;  // nMax < 0: the whole grid
    double stepDegrees;    // 0: the grid of NANG points per 90 degrees
};

const GridCase kCases[] = {
    {"mirrored grid, small sphere", 10, 1.33, 0.0, 901, 1, -1, 0},
    {"mirrored grid, absorbing", 100, 1.5, 0.01, 181, 1, -1, 0},
    {"one-sided range 130 to 145 degrees", 1000, 1.33, 0.0, 901, 1301, 1451, 0},
    {"range straddling 90 degrees", 300, 1.33, 1e-4, 91, 50, 150, 0},
    {"grid that is not symmetric", 60, 1.45, 0.002, 200, 1, -1, 0.37},
    {"fewer angles than lanes", 0.5, 2.0, 1.0, 3, 1, -1, 0},
    {"large sphere, coarse grid", 2000, 1.33, 0.0, 31, 1, -1, 0},
    {"odd count of angles, front half", 40, 1.2, 0.0, 46, 3, 41, 0},
    {"large sphere, 0.1 degree grid", 1000, 1.33, 0.0, 901, 1, -1, 0},
};

struct SeriesRun {
    AmplitudeArray S1, S2;
    MieCoefficients coef;
    double Qext = 0, Qsca = 0, Qback = 0, Gsca = 0;
    int nMax = 0;
};

SeriesRun runCase(const GridCase& c)
{
    SeriesRun r;
    MieContext ctx;
    ctx.coefficients = &r.coef;
    if (c.stepDegrees > 0) ctx.AngleStep = c.stepDegrees * kDegree;
    int NANG = c.NANG;
    r.nMax = c.nMax < 0 ? 2 * NANG - 1 : c.nMax;
    BHMIE(c.x, c.m1, c.m2, NANG, r.S1, r.S2, r.Qext, r.Qsca, r.Qback, r.Gsca, c.nMin, r.nMax, ctx);
    return r;
}

// S1 and S2 at angle theta from the coefficients, by the recurrences of pi_n
// and tau_n at that angle alone.
void referenceSums(const MieCoefficients& coef, long double theta, long double s1[2], long double s2[2])
{
    const long double mu = std::cos(theta);
    long double pi0 = 0, pi = 1;
    s1[0] = s1[1] = s2[0] = s2[1] = 0;
    for (std::size_t n = 1; n < coef.MieAn.size(); ++n) {
        const long double en = n;
        const long double tau = en * mu * pi - (en + 1) * pi0;
        const long double fn = (2 * en + 1) / (en * (en + 1));
        const ComplexPair &a = coef.MieAn[n], &b = coef.MieBn[n];
        s1[0] += fn * (a[0] * pi + b[0] * tau);
        s1[1] += fn * (a[1] * pi + b[1] * tau);
        s2[0] += fn * (a[0] * tau + b[0] * pi);
        s2[1] += fn * (a[1] * tau + b[1] * pi);
        const long double next = ((2 * en + 1) * mu * pi - (en + 1) * pi0) / en;
        pi0 = pi;
        pi = next;
    }
}

struct KernelGuard {
    ~KernelGuard() { UseMieAngleKernel(MieAngleKernel::Widest); }
};

}  // namespace

TEST(MieAngleKernels, EveryUnitAgreesWithTheOneAngleSum)
{
    KernelGuard restore;
    int tried = 0;
    for (MieAngleKernel k : {MieAngleKernel::Sse2, MieAngleKernel::Avx2, MieAngleKernel::Avx512}) {
        if (!UseMieAngleKernel(k)) continue;  // this processor lacks it
        ++tried;
        SCOPED_TRACE(MieAngleKernelName());
        for (const GridCase& c : kCases) {
            SCOPED_TRACE(c.what);
            const SeriesRun r = runCase(c);
            const long double step = c.stepDegrees > 0 ? c.stepDegrees * (kPi / 180) : (kPi / 2) / (c.NANG - 1);
            std::vector<long double> ref(4 * (r.S1.size()), 0.0L);
            double maxAbs = 0;
            for (int j = c.nMin; j <= r.nMax; ++j) {
                long double s1[2], s2[2];
                referenceSums(r.coef, (j - 1) * step, s1, s2);
                std::copy(s1, s1 + 2, ref.begin() + 4 * j);
                std::copy(s2, s2 + 2, ref.begin() + 4 * j + 2);
                maxAbs = std::max({maxAbs, double(std::hypot(s1[0], s1[1])), double(std::hypot(s2[0], s2[1]))});
            }
            ASSERT_GT(maxAbs, 0.0);
            double worst = 0;
            for (int j = c.nMin; j <= r.nMax; ++j) {
                const double d[4] = {double(r.S1[j][0] - ref[4 * j]), double(r.S1[j][1] - ref[4 * j + 1]),
                                     double(r.S2[j][0] - ref[4 * j + 2]), double(r.S2[j][1] - ref[4 * j + 3])};
                for (double v : d) worst = std::max(worst, std::fabs(v));
            }
            EXPECT_LE(worst, 1e-12 * maxAbs) << "largest difference " << worst / maxAbs << " of max |S|";
            // Angles outside the range asked for are left at zero.
            for (int j = 1; j < c.nMin; ++j) EXPECT_EQ(r.S1[j][0], 0.0);
        }
    }
    EXPECT_GE(tried, 1);  // two lanes exist on every x86-64
}

TEST(MieAngleKernels, TwoLanesAlwaysAvailableAndNamed)
{
    KernelGuard restore;
    ASSERT_TRUE(UseMieAngleKernel(MieAngleKernel::Sse2));
    EXPECT_EQ(CurrentMieAngleKernel(), MieAngleKernel::Sse2);
    EXPECT_NE(std::string(MieAngleKernelName()).find("SSE2"), std::string::npos);
    ASSERT_TRUE(UseMieAngleKernel(MieAngleKernel::Widest));
    EXPECT_NE(CurrentMieAngleKernel(), MieAngleKernel::Widest);  // resolved to a real unit
}

// The efficiencies do not depend on the unit: Qext comes from the forward sum,
// Qback from the backward one, both against the coefficient sums.
TEST(MieAngleKernels, EfficienciesFromTheSumsMatchTheCoefficients)
{
    KernelGuard restore;
    for (MieAngleKernel k : {MieAngleKernel::Sse2, MieAngleKernel::Avx2, MieAngleKernel::Avx512}) {
        if (!UseMieAngleKernel(k)) continue;
        SCOPED_TRACE(MieAngleKernelName());
        const SeriesRun r = runCase({"", 50, 1.33, 0.05, 91, 1, -1, 0});
        long double ext = 0, backRe = 0, backIm = 0;
        for (std::size_t n = 1; n < r.coef.MieAn.size(); ++n) {
            const long double sign = (n % 2) ? 1 : -1;
            ext += (2.0L * n + 1) * (r.coef.MieAn[n][0] + r.coef.MieBn[n][0]);
            backRe += (2.0L * n + 1) * sign * (r.coef.MieAn[n][0] - r.coef.MieBn[n][0]);
            backIm += (2.0L * n + 1) * sign * (r.coef.MieAn[n][1] - r.coef.MieBn[n][1]);
        }
        EXPECT_NEAR(r.Qext, double(2 * ext / (50.0 * 50.0)), 1e-12 * r.Qext);
        const double qb = double((backRe * backRe + backIm * backIm) / (4 * 50.0 * 50.0 * kPi));
        EXPECT_NEAR(r.Qback, qb, 1e-10 * qb);
    }
}

// Without fused multiply-add every lane rounds as the two-lane kernel does: the wider units give
// the same sums to the last bit.
TEST(MieAngleKernels, WiderUnitsGiveTheTwoLaneSumsExactly)
{
    KernelGuard restore;
    for (const GridCase& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(UseMieAngleKernel(MieAngleKernel::Sse2));
        const SeriesRun two = runCase(c);
        for (MieAngleKernel k : {MieAngleKernel::Avx2, MieAngleKernel::Avx512}) {
            if (!UseMieAngleKernel(k)) continue;
            SCOPED_TRACE(MieAngleKernelName());
            const SeriesRun wide = runCase(c);
            EXPECT_EQ(wide.S1, two.S1);
            EXPECT_EQ(wide.S2, two.S2);
            EXPECT_EQ(wide.Qext, two.Qext);
            EXPECT_EQ(wide.Qback, two.Qback);
        }
    }
}

// The orders taken in runs (one pass over the grid per run, few blocks held in registers) give
// the sums of order-by-order addition to the last bit, on every unit, whatever order a run
// starts at and however long it is.
TEST(MieAngleKernels, RunsOfOrdersGiveTheOrderByOrderSums)
{
    KernelGuard restore;
    struct Grid {
        int lo, hi, NANG;
    };
    const Grid grids[] = {{1, 3, 2}, {1, 9, 5}, {1, 181, 91}, {100, 160, 91}, {20, 70, 91}};
    const int lastOrder = 150;
    std::vector<double> terms(4 * (lastOrder + 1));
    for (int n = 1; n <= lastOrder; ++n)
        for (int k = 0; k < 4; ++k) terms[4 * n + k] = std::sin(0.37 * n + 1.1 * k) / (n + 1.0);
    for (MieAngleKernel k : {MieAngleKernel::Sse2, MieAngleKernel::Avx2, MieAngleKernel::Avx512}) {
        if (!UseMieAngleKernel(k)) continue;
        SCOPED_TRACE(MieAngleKernelName());
        for (const Grid& g : grids) {
            SCOPED_TRACE(g.hi - g.lo + 1);
            const double step = kPi / 2 / (g.NANG - 1);
            MieAngleSums one, runs;
            one.setUp(g.lo, g.hi, g.NANG, step);
            runs.setUp(g.lo, g.hi, g.NANG, step);
            for (int n = 1; n <= lastOrder; ++n)
                one.addOrder(n, terms[4 * n], terms[4 * n + 1], terms[4 * n + 2], terms[4 * n + 3]);
            // Runs of uneven lengths, some starting at even orders.
            for (int n = 1, len = 1; n <= lastOrder; n += len, len = len % 97 + 6)
                runs.addOrders(n, std::min(len, lastOrder - n + 1), &terms[4 * n]);
            AmplitudeArray A1(g.hi + 1), A2(g.hi + 1), B1(g.hi + 1), B2(g.hi + 1);
            one.scatter(A1, A2);
            runs.scatter(B1, B2);
            EXPECT_EQ(A1, B1);
            EXPECT_EQ(A2, B2);
        }
    }
}

// A Stop part way through a run of orders leaves sums of exactly the orders up to the stop: the
// amplitudes against the one-angle sums of the coefficients kept (zero beyond it) and the
// unnormalised scattering sum against its own series.
TEST(MieAngleKernels, StopInsideARunLeavesTheSumsOfTheOrdersDone)
{
    for (int stopAt : {1, 63, 64, 65, 100}) {
        SCOPED_TRACE(stopAt);
        MieContext ctx;
        MieCoefficients coef;
        ctx.coefficients = &coef;
        int asked = 0;
        ctx.stopRequested = [&] { return ++asked > stopAt; };  // the first check is before the series
        AmplitudeArray S1, S2;
        int NANG = 46;
        double Qext = 0, Qsca = 0, Qback = 0, Gsca = 0;
        BHMIE(200, 1.33, 0.001, NANG, S1, S2, Qext, Qsca, Qback, Gsca, 1, 2 * NANG - 1, ctx);
        ASSERT_GT(ctx.limits.NTerms, stopAt + 64);
        EXPECT_GT(coef.MieAn[std::size_t(stopAt)][0] * coef.MieAn[std::size_t(stopAt)][0], 0.0);
        for (std::size_t n = std::size_t(stopAt) + 1; n < coef.MieAn.size(); ++n) {
            ASSERT_EQ(coef.MieAn[n], (ComplexPair{0, 0})) << n;
            ASSERT_EQ(coef.MieBn[n], (ComplexPair{0, 0})) << n;
        }
        long double q = 0;
        for (int n = 1; n <= stopAt; ++n) {
            const ComplexPair &a = coef.MieAn[std::size_t(n)], &b = coef.MieBn[std::size_t(n)];
            q += (2.0L * n + 1) * ((long double)a[0] * a[0] + (long double)a[1] * a[1] + (long double)b[0] * b[0] +
                                   (long double)b[1] * b[1]);
        }
        EXPECT_NEAR(Qsca, double(q), 1e-13 * double(q));
        const long double step = (kPi / 2) / (NANG - 1);
        double maxAbs = 0, worst = 0;
        for (int j = 1; j <= 2 * NANG - 1; ++j) {
            long double s1[2], s2[2];
            referenceSums(coef, (j - 1) * step, s1, s2);
            maxAbs = std::max({maxAbs, double(std::hypot(s1[0], s1[1])), double(std::hypot(s2[0], s2[1]))});
            for (double d : {double(S1[j][0] - s1[0]), double(S1[j][1] - s1[1]), double(S2[j][0] - s2[0]),
                             double(S2[j][1] - s2[1])})
                worst = std::max(worst, std::fabs(d));
        }
        EXPECT_LE(worst, 1e-12 * maxAbs);
    }
}
