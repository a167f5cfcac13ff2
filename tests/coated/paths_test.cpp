// The ray-path decomposition of a coated sphere: the sum rule that ties the interface
// coefficients to the full coefficients, named paths against their codes, the sum over codes
// with their degeneracies, and the degeneracy table itself.
#include <gtest/gtest.h>

#include <cmath>

#include "coated/Coated.h"
#include "numerics/ScatteringMethod.h"

using coated::cplx;
using coated::PathKind;

namespace {

// Series length from the outer size: x2 = 10 gives 10 + 9.296 + 1.5 = 20.796, cut to 20 orders.
int ordersOf(double x2) { return int(std::floor(x2 + 4.315 * std::pow(x2, 0.3333) + 1.5)); }

// Default settings select no path and give the whole coefficient. Indices and recursion match
// those of paths(), so any difference between the two comes from the path settings alone.
coated::Coefficients full(double x1, double x2, int N)
{
    coated::CoatedSettings s;
    return coated::CoreShellCoefficients(x1, x2, 1.5, 1.3333, N, 2, s);
}

// When `f` is given it receives the interface coefficients as f[n][p], with p 0 belonging to a and
// p 1 to b.
coated::Coefficients paths(double x1, double x2, int N, const coated::CoatedSettings& s,
                           std::vector<std::array<coated::Interfaces, 2>>* f = nullptr)
{
    return coated::CoreShellCoefficients(x1, x2, 1.5, 1.3333, N, 2, s, f);
}

// A single code with weight 1. The fourth entry multiplies the code's contribution, so 1 counts
// one path even where several share the code.
coated::CoatedSettings nab(double N, double A, double B)
{
    coated::CoatedSettings s;
    s.kind = PathKind::NAB;
    s.nab = {{N, A, B, 1}};
    return s;
}

}  // namespace

// The external reflection plus every path summed as geometric series is the whole coefficient.
TEST(RayPaths, SumRuleGivesTheFullCoefficients)
{
    for (auto [x1, x2] : {std::pair{5.0, 10.0}, {2.0, 3.0}, {72.5, 96.66}}) {
        SCOPED_TRACE(testing::Message() << x1 << " / " << x2);
        const int N = ordersOf(x2);
        const auto whole = full(x1, x2, N);
        std::vector<std::array<coated::Interfaces, 2>> f;
        // The returned coefficients of the code 1-2-2 are dropped; the call is made for `f`.
        paths(x1, x2, N, nab(1, 2, 2), &f);
        for (int n = 1; n <= N; ++n) {
            for (int p = 0; p < 2; ++p) {
                const coated::Interfaces& i = f[std::size_t(n)][std::size_t(p)];
                // What the core sends back into the shell: direct reflection, plus entering and
                // leaving with 0, 1, 2, ... internal reflections, whose sum is 1 / (1 - coreInt).
                const cplx R = i.coreExt + i.coreTrans / (1.0 - i.coreInt);
                // The same closed form one interface further out: each further round trip in the
                // shell multiplies by outerInt * R. Leaving R out of either place would lose the
                // paths that meet the core.
                const cplx sum = 0.5 * (1.0 - i.outerExt - i.outerTrans * R / (1.0 - i.outerInt * R));
                const cplx want = p == 0 ? whole.a[std::size_t(n)] : whole.b[std::size_t(n)];
                EXPECT_NEAR(std::abs(sum - want), 0, 1e-13) << "n " << n << " pol " << p;
            }
        }
    }
}

// Three ways to ask for a path, by name, by N-A-B code and by P and Q, must lead to the same
// coefficients. The published p1r1 value anchors the first comparison, so that the forms cannot
// merely agree on a common error.
TEST(RayPaths, NamedPathsEqualTheirCodes)
{
    const int N = ordersOf(10);
    // Published value of the p1r1 path, n = 3: 8.443986e-04 + 2.559461e-03 i.
    coated::CoatedSettings named;
    named.kind = PathKind::Named;
    named.name = "p1r1";
    // The code 2-4-1 has degeneracy 2, yet weight 1 is right here because a name means one path.
    const auto a = paths(5, 10, N, named), b = paths(5, 10, N, nab(2, 4, 1));
    EXPECT_NEAR(a.a[3].real(), 8.443986e-04, 1e-9);
    EXPECT_NEAR(a.a[3].imag(), 2.559461e-03, 1e-9);
    EXPECT_NEAR(std::abs(b.a[3] - a.a[3]), 0, 1e-15);

    struct Case {
        const char* name;
        double N, A, B;
    };
    // N is the sum of the subscripts in the name, which helps when adding a row: r2q1 has 2 + 1 =
    // 3.
    const Case codes[] = {{"p1", 1, 2, 0},     {"q1", 1, 2, 2},     {"r1", 1, 4, 2},     {"q1r1", 2, 4, 3},
                          {"q2", 2, 2, 3},     {"r2", 2, 6, 3},     {"p1r1p1", 3, 4, 0}, {"p1r1q1", 3, 4, 2},
                          {"q1r1q1", 3, 4, 4}, {"r1p1r1", 3, 6, 2}, {"r2q1", 3, 6, 4},   {"q3", 3, 2, 4},
                          {"r3", 3, 8, 4}};
    for (const Case& c : codes) {
        // Only the name changes between rounds; kind stays Named from above.
        named.name = c.name;
        const auto x = paths(5, 10, N, named), y = paths(5, 10, N, nab(c.N, c.A, c.B));
        for (int n = 1; n <= N; ++n) {
            // The absolute 1e-14 carries the high orders, where the coefficients fall towards zero
            // and a relative bound alone would fail on rounding.
            EXPECT_NEAR(std::abs(x.a[std::size_t(n)] - y.a[std::size_t(n)]), 0, 1e-14 + 1e-12 * std::abs(y.a[n]))
                << c.name;
            EXPECT_NEAR(std::abs(x.b[std::size_t(n)] - y.b[std::size_t(n)]), 0, 1e-14 + 1e-12 * std::abs(y.b[n]))
                << c.name;
        }
    }
    // "P and Q": P passes that all reflect off the core (Q 0) or all cross it (Q 1); P 0 the
    // external reflection, as the code "0-0-0".
    struct PQ {
        double P, Q;
        const char* name;
    };
    coated::CoatedSettings pq;
    pq.kind = PathKind::PQ;
    for (const PQ& c : {PQ{1, 0, "p1"}, PQ{2, 0, "p1r1p1"}, PQ{2, 1, "r1"}, PQ{3, 1, "r2"}}) {
        pq.P = c.P;
        pq.Q = c.Q;
        named.name = c.name;
        const auto x = paths(5, 10, N, pq), y = paths(5, 10, N, named);
        EXPECT_NEAR(std::abs(x.a[4] - y.a[4]), 0, 1e-15) << c.name;
    }
    // Q 5 is neither 0 nor 1 on purpose: once P is 0 it must not matter.
    pq.P = 0;
    pq.Q = 5;
    EXPECT_NEAR(std::abs(paths(5, 10, N, pq).b[2] - paths(5, 10, N, nab(0, 0, 0)).b[2]), 0, 1e-16);
}

// Every code of N 0 to 12 with its degeneracy: the truncated Debye series, converged at the low
// orders.
TEST(RayPaths, AllCodesWithDegeneraciesApproachTheFullCoefficients)
{
    // Paths sharing a code contribute equally, so each code is summed once with its degeneracy as
    // weight instead of once per path.
    coated::CoatedSettings all;
    all.kind = PathKind::NAB;
    for (const auto& c : coated::PathCodes())
        all.nab.push_back({double(c[0]), double(c[1]), double(c[2]), double(coated::PathDegeneracy(c[0], c[1], c[2]))});
    const int N = ordersOf(10);
    const auto sum = paths(5, 10, N, all), whole = full(5, 10, N);
    // Only orders 1 to 5 of the 20 are compared, and to 1e-7 rather than the 1e-13 of the closed
    // form, because the paths beyond N 12 are left out.
    for (int n = 1; n <= 5; ++n) {
        EXPECT_NEAR(std::abs(sum.a[std::size_t(n)] - whole.a[std::size_t(n)]), 0, 1e-7) << n;
        EXPECT_NEAR(std::abs(sum.b[std::size_t(n)] - whole.b[std::size_t(n)]), 0, 1e-7) << n;
    }
}

TEST(PathCodes, ListAndDegeneracies)
{
    const auto codes = coated::PathCodes();
    ASSERT_EQ(codes.size(), 259u);
    int above = 0;
    long long largest = 0;
    std::array<int, 3> at{};
    for (const auto& c : codes) {
        // 0-0-0, the external reflection, is in the list but exempt from the check.
        if (c != std::array<int, 3>{0, 0, 0}) EXPECT_TRUE(coated::ValidPath(c[0], c[1], c[2]));
        const long long d = coated::PathDegeneracy(c[0], c[1], c[2]);
        if (d > 1) ++above;
        // The strict comparison keeps the first code on a tie, so `at` depends on the order of the
        // list.
        if (d > largest) largest = d, at = c;
    }
    // 227 of the 259 codes stand for more than one path; weights of 1 throughout would spoil the
    // sum tested above.
    EXPECT_EQ(above, 227);
    EXPECT_EQ(largest, 1764);
    EXPECT_EQ(at, (std::array<int, 3>{12, 14, 11}));
    struct Row {
        int N, A, B;
        long long D;
    };
    for (const Row& r : {Row{2, 4, 1, 2},
                         {2, 4, 3, 2},
                         {3, 4, 4, 3},
                         {4, 6, 3, 6},
                         {6, 8, 5, 24},
                         {7, 10, 6, 50},
                         {9, 12, 8, 210},
                         {12, 12, 13, 792},
                         {12, 24, 11, 12},
                         {11, 12, 0, 1},
                         {12, 26, 13, 1}})
        EXPECT_EQ(coated::PathDegeneracy(r.N, r.A, r.B), r.D) << r.N << "-" << r.A << "-" << r.B;
    // Both sit between codes used above: 3-4-2 and 3-4-4 around 3-4-3, 2-4-1 and 2-4-3 around
    // 2-4-2. A check of ranges alone would let them through.
    EXPECT_FALSE(coated::ValidPath(3, 4, 3));
    EXPECT_FALSE(coated::ValidPath(2, 4, 2));
}

// A range of codes taken one path after the other, each shown to the caller before it is added,
// gives the amplitudes of the range summed order by order; a stop asked while a path is shown
// ends the range there.
TEST(RayPaths, RangeTakenPathByPath)
{
    coated::CoatedSettings range;
    range.kind = PathKind::NAB;
    const auto codes = coated::PathCodes();
    for (std::size_t i = 0; i <= 74; ++i)
        range.nab.push_back({double(codes[i][0]), double(codes[i][1]), double(codes[i][2]),
                             double(coated::PathDegeneracy(codes[i][0], codes[i][1], codes[i][2]))});
    // A grid of 46 gives 2 * 46 - 1 = 91 angles, 2 degrees apart. The context is the only thing
    // that differs between the runs.
    auto run = [&](coated::SeriesContext& ctx, numerics::AmplitudeArray& S1) {
        numerics::AmplitudeArray S2;
        return coated::CoatedSphereDebye(1.2, 1.5, 0.4, 1.3333, 0.65, 46, S1, S2, 1, 91, range, ctx);
    };
    // No onPath is set here, which makes this the run summed order by order.
    coated::SeriesContext together;
    numerics::AmplitudeArray want;
    const auto a = run(together, want);

    std::vector<std::size_t> shown;
    bool stop = false;
    coated::SeriesContext oneByOne;
    oneByOne.onPath = [&](std::size_t k, const coated::PathCode& c) {
        // k counts from 0 within the range, which starts at the first code, so it indexes `codes`
        // directly.
        EXPECT_EQ(c.N, codes[k][0]);
        EXPECT_EQ(c.B, codes[k][2]);
        shown.push_back(k);
    };
    numerics::AmplitudeArray got;
    const auto b = run(oneByOne, got);
    ASSERT_EQ(shown.size(), 75u);
    EXPECT_EQ(shown.back(), 74u);
    EXPECT_FALSE(oneByOne.stopped);
    // Guards the equalities below, which two arrays of zeros would also meet.
    EXPECT_GT(std::hypot(want[1][0], want[1][1]), 0);
    // Indices 1, 30 and 91 are 0, 58 and 180 degrees. The comparison is exact, so a change in the
    // order of the additions can break it.
    for (std::size_t j : {1u, 30u, 91u}) {
        EXPECT_EQ(got[j][0], want[j][0]) << j;
        EXPECT_EQ(got[j][1], want[j][1]) << j;
    }
    EXPECT_EQ(a.eff.Qsca, b.eff.Qsca);

    shown.clear();
    coated::SeriesContext stopped;
    stopped.onPath = [&](std::size_t k, const coated::PathCode&) {
        shown.push_back(k);
        // True for the fourth path only. If the series went on, the next path would reset the flag
        // and the count of shown paths would pass 4.
        stop = k == 3;
    };
    stopped.stopRequested = [&] { return stop; };
    run(stopped, got);
    EXPECT_TRUE(stopped.stopped);
    // Paths 0 to 3: the one during which the stop was asked is shown, and none after it.
    EXPECT_EQ(shown.size(), 4u);
}
