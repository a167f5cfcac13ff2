// The Debye-series scattering method: single terms, coherent sums that approach the Mie series,
// the Mie shortcut of an opaque sphere, and the run protocol (progress, stop, array sizes).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "debye/DebyeSeries.h"
#include "numerics/Mie.h"

namespace {

using cd = std::complex<double>;

// Outcome of one run, Debye or Mie, so that both can be compared field by field. The tables are
// filled by debyeRun only.
struct Result {
    numerics::AmplitudeArray S1, S2;
    double Qext = 0, Qsca = 0, Qback = 0, Gsca = 0;
    debye::DebyeTables tables;
};

// 0.1 degree grid: index j at (j - 1) / 10 degrees.
constexpr int kNang = 901;
// Rounds because degrees * 10 need not be exact: 137.9 gives 1379 and index 1380. 180 degrees
// gives 1801 = 2 * kNang - 1, the last index.
int at(double degrees) { return int(std::lround(degrees * 10)) + 1; }

// Flags indexed by term number, with at least 51 entries: {0, 2} gives 51, a list reaching 1000
// gives 1001. The list must not be empty, as its maximum is dereferenced.
std::vector<int> flagsOf(const std::vector<int>& terms)
{
    const int top = std::max(50, *std::max_element(terms.begin(), terms.end()));
    std::vector<int> flags(std::size_t(top) + 1, 0);
    for (int p : terms) flags[std::size_t(p)] = 1;
    return flags;
}

// Both ends are included, so range(10) holds 11 terms.
std::vector<int> range(int k)
{
    std::vector<int> t;
    for (int p = 0; p <= k; ++p) t.push_back(p);
    return t;
}

// Runs the series for the listed terms. RayP, RaySelected and tables of the context are
// overwritten here, so setting them in a test has no effect; the other settings pass through. The
// context is a copy, but its callbacks and pointers still reach the caller's variables, which is
// how tests see progress and stops.
Result debyeRun(double x, double m1, double m2, const std::vector<int>& terms, int nang = kNang,
                debye::DebyeContext ctx = {})
{
    Result r;
    const std::vector<int> flags = flagsOf(terms);
    ctx.RayP = *std::max_element(terms.begin(), terms.end());
    ctx.RaySelected = &flags;
    ctx.tables = &r.tables;
    debye::DebyeComplex(x, m1, m2, nang, r.S1, r.S2, r.Qext, r.Qsca, r.Qback, r.Gsca, 1, 2 * nang - 1, ctx);
    return r;
}

// Uses the same angle range, 1 to 2 nang - 1, as debyeRun, so equal indices mean equal angles.
Result mieRun(double x, double m1, double m2, int nang = kNang)
{
    Result r;
    numerics::BHMIE(x, m1, m2, nang, r.S1, r.S2, r.Qext, r.Qsca, r.Qback, r.Gsca, 1, 2 * nang - 1);
    return r;
}

// For results on the kNang grid only: with nang = 91 the arrays serve 181 angles, and at(60) = 601
// would lie past them.
double i1(const Result& r, double deg) { return std::norm(cd(r.S1[at(deg)][0], r.S1[at(deg)][1])); }
double i2(const Result& r, double deg) { return std::norm(cd(r.S2[at(deg)][0], r.S2[at(deg)][1])); }

// A relative check, because the expected values run from about 0.001 to 27; want must not be zero.
void expectRel(double got, double want, double tol, const char* what)
{
    EXPECT_NEAR(got / want, 1.0, tol) << what << ": " << got << " vs " << want;
}

// Independent values for x = 10, m = 1.33.
TEST(DebyeSeries, SingleTermsOfAWaterDrop)
{
    const struct {
        int p;
        double qsca, s1_60, s2_60, s1_137, s2_137, s_180;
    } cases[] = {
        {0, 1.1600581, 5.216316, 1.2077873, 0.64097293, 0.35967796, 0.53849612},
        {1, 1.1481156, 18.915603, 27.539848, 0.24568804, 1.1568949, 1.5254018},
        {2, 0.098232747, 0.0011720415, 0.014746311, 5.6114539, 3.0449883, 15.087145},
    };
    for (const auto& k : cases) {
        const Result r = debyeRun(10, 1.33, 0, {k.p});
        SCOPED_TRACE(k.p);
        expectRel(r.Qsca, k.qsca, 1e-6, "Qsca");
        expectRel(i1(r, 60), k.s1_60, 1e-6, "|S1|^2 60");
        expectRel(i2(r, 60), k.s2_60, 1e-6, "|S2|^2 60");
        // Close to the primary rainbow of water, which term 2 makes: its |S1|^2 is 5.61 here,
        // against 0.64 and 0.25 for terms 0 and 1.
        expectRel(i1(r, 137.9), k.s1_137, 1e-6, "|S1|^2 137.9");
        expectRel(i2(r, 137.9), k.s2_137, 1e-6, "|S2|^2 137.9");
        // Straight backwards the two polarisations have equal intensity, so one value serves both.
        expectRel(i1(r, 180), k.s_180, 1e-6, "|S1|^2 180");
        expectRel(i2(r, 180), k.s_180, 1e-6, "|S2|^2 180");
    }
}

TEST(DebyeSeries, AbsorbingSphereSingleTerms)
{
    const struct {
        int p;
        double qsca, s1_180;
    } cases[] = {{0, 1.3496324, 0.13310424}, {1, 1.108048, 1.1049784}, {2, 0.11041556, 2.8647737}};
    for (const auto& k : cases) {
        const Result r = debyeRun(3, 1.33, 0.05, {k.p});
        SCOPED_TRACE(k.p);
        expectRel(r.Qsca, k.qsca, 1e-6, "Qsca");
        expectRel(i1(r, 180), k.s1_180, 1e-6, "|S1|^2 180");
    }
}

// Terms 0 .. k add coherently towards the Mie amplitudes; Qsca is the sum of the terms' own.
TEST(DebyeSeries, CoherentSumsApproachMie)
{
    const Result mie = mieRun(10, 1.33, 0);
    // The reference is pinned first, so that a change in the Mie series is not mistaken for one in
    // the Debye sum.
    expectRel(mie.Qext, 2.2065487, 1e-6, "Mie Qext");
    expectRel(mie.Qback, 0.04465724, 1e-6, "Mie Qback");
    const struct {
        int k;
        double qext, qback, qsca, maxDiff;
    } cases[] = {{100, 2.2075293, 0.045165405, 2.4863189, 0.0166}, {1000, 2.2064201, 0.044843153, 2.4874723, 0.00305}};
    for (const auto& k : cases) {
        const Result r = debyeRun(10, 1.33, 0, range(k.k));
        SCOPED_TRACE(k.k);
        expectRel(r.Qext, k.qext, 1e-6, "Qext");
        expectRel(r.Qback, k.qback, 1e-6, "Qback");
        expectRel(r.Qsca, k.qsca, 1e-6, "Qsca");
        double worst = 0;
        for (double deg : {0.0, 60.0, 137.9, 180.0}) {
            const int j = at(deg);
            for (const auto* pair : {&r.S1, &r.S2}) {
                const auto& mieS = pair == &r.S1 ? mie.S1 : mie.S2;
                const cd d((*pair)[j][0], (*pair)[j][1]), m(mieS[j][0], mieS[j][1]);
                // The difference is taken between complex amplitudes, so an error of phase counts
                // as well as one of size.
                worst = std::max(worst, std::abs(d - m) / std::abs(m));
            }
        }
        // Within 2 % on either side: this pins how fast the sum converges, and a smaller
        // difference than expected fails too.
        EXPECT_NEAR(worst, k.maxDiff, 0.02 * k.maxDiff);
    }
}

// An opaque sphere: the external reflection alone is the whole Mie result. Above x Im m = 700 the
// method hands the call to the Mie series; at 700 it sums the term itself.
TEST(DebyeSeries, OpaqueSphereExternalReflection)
{
    bool mieCalled = false;
    debye::DebyeContext ctx;
    ctx.termBoxIsZero = true;
    // Records that the method handed over, then runs the same BHMIE that mieRun calls.
    ctx.Mie = [&](double x, double m1, double m2, int& nang, numerics::AmplitudeArray& s1, numerics::AmplitudeArray& s2,
                  double& qe, double& qs, double& qb, double& g, int a, int b) {
        mieCalled = true;
        numerics::BHMIE(x, m1, m2, nang, s1, s2, qe, qs, qb, g, a, b);
    };
    // x Im m is 700 * 1.0 = 700, exactly on the limit; the second run has 700 * 1.001 = 700.7 and
    // is over it.
    const Result d = debyeRun(700, 1.5, 1.0, {0}, 91, ctx);
    EXPECT_FALSE(mieCalled);
    const Result mie = mieRun(700, 1.5, 1.0, 91);
    EXPECT_NEAR(d.Qext, 2.0262465, 1e-7);
    EXPECT_NEAR(d.Qsca, 1.2510418, 1e-7);
    EXPECT_NEAR(d.Qback, 0.013720266, 1e-9);
    EXPECT_NEAR(d.Gsca, 0.84792628, 1e-7);
    EXPECT_NEAR(d.Qext, mie.Qext, 1e-8);
    EXPECT_NEAR(d.Qsca, mie.Qsca, 1e-8);
    EXPECT_NEAR(d.Qback, mie.Qback, 1e-8);
    EXPECT_NEAR(d.Gsca, mie.Gsca, 1e-8);

    const Result s = debyeRun(700, 1.5, 1.001, {0}, 91, ctx);
    EXPECT_TRUE(mieCalled);
    const Result mie2 = mieRun(700, 1.5, 1.001, 91);
    // Exact equality is right here, as both numbers come from BHMIE with the same arguments.
    EXPECT_EQ(s.Qext, mie2.Qext);
}

TEST(DebyeSeries, ProtocolOfACall)
{
    // Progress accumulates over the calls of a run: one step per angle and term.
    double done = 0;
    debye::DebyeContext ctx;
    ctx.ProgressDone = &done;
    debyeRun(5, 1.33, 0, {0, 2}, 91, ctx);
    // nang = 91 gives 2 * 91 - 1 = 181 angles, times two terms. The unselected term 1 adds no
    // steps.
    EXPECT_EQ(done, 2 * 181);
    debyeRun(5, 1.33, 0, {0, 2}, 91, ctx);
    EXPECT_EQ(done, 4 * 181);

    // A stop request ends the call before its sums.
    int asked = 0;
    debye::DebyeContext stop;
    // Says yes from the fourth question on; the limit of 5 below lets the method ask at most once
    // more.
    stop.stopRequested = [&] { return ++asked > 3; };
    const Result s = debyeRun(5, 1.33, 0, range(10), 91, stop);
    EXPECT_LE(asked, 5);
    EXPECT_EQ(s.Qsca, 0.0);

    // No selected term: nothing added, nothing divided.
    debye::DebyeContext none;
    Result r;
    // Calls the method directly, because debyeRun cannot take an empty list of terms. RayP = 50
    // matches the last of the 51 flags.
    std::vector<int> flags(51, 0);
    none.RayP = 50;
    none.RaySelected = &flags;
    none.tables = &r.tables;
    int nang = 91;
    debye::DebyeComplex(5, 1.33, 0, nang, r.S1, r.S2, r.Qext, r.Qsca, r.Qback, r.Gsca, 1, 181, none);
    EXPECT_EQ(r.Qext, 0.0);
    // A division of 0 by 0 would leave a NaN here, which does not compare equal to 0.
    EXPECT_EQ(r.Gsca, 0.0);

    // "Convergence": the amplitudes hold every angle index of the grid as well as every order.
    debye::DebyeContext conv;
    std::vector<double> c1, c2, c3;
    conv.convergence = true;
    conv.Curve = {&c1, &c2, &c3, nullptr, nullptr, nullptr, nullptr};
    const Result cr = debyeRun(5, 1.33, 0, {1}, 91, conv);
    // 181 angle indices plus the unused index 0.
    EXPECT_EQ(cr.S1.size(), std::size_t(182));
    EXPECT_GT(cr.Qback, 0.0);
    EXPECT_EQ(c1.size(), std::size_t(std::nearbyint(1.2 * debye::DebyeNStop(5))) + 1);

    // Single-order graphs stop at the order with the term's coefficients.
    debye::DebyeContext single;
    single.singleOrderGraph = true;
    single.singleOrderN = 3;
    const Result so = debyeRun(5, 1.33, 0, {0, 1}, 91, single);
    // Term 1 has the coefficient T21 T12 / 2, without a factor R11. Term 0 is selected too, but
    // the table must hold the coefficient of the last term alone, not the sum of both.
    const cd a3 = cd(so.tables.T21e[3][0], so.tables.T21e[3][1]) * cd(so.tables.T12e[3][0], so.tables.T12e[3][1]) / 2.0;
    EXPECT_LT(std::abs(cd(so.tables.MieAn[3][0], so.tables.MieAn[3][1]) - a3), 1e-15);
}

TEST(DebyeSeries, SizeLimit)
{
    std::string text;
    bool stopped = false;
    debye::DebyeContext ctx;
    ctx.reportError = [&](const std::string& t, const std::string&) { text = t; };
    ctx.requestStop = [&] { stopped = true; };
    // Three angle steps are enough, since the call is to be refused for its size parameter of
    // 150000.
    const Result r = debyeRun(150000, 1.5, 0, {0}, 3, ctx);
    EXPECT_EQ(text, "Reduce radius or increase wavelength");
    EXPECT_TRUE(stopped);
    EXPECT_EQ(r.tables.nStop, 0);
}

}  // namespace
