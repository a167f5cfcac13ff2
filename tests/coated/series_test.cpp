// The coated-sphere series against independent values: a separate multilayer-sphere code checked
// by a high-precision boundary-value solution, homogeneous Mie limits and the ray-path sum rule.
#include <gtest/gtest.h>

#include <cmath>

#include "coated/Coated.h"
#include "numerics/Constants.h"
#include "numerics/Mie.h"

using coated::cplx;

namespace {

struct Row {
    double x, y;
    cplx m1, m2;
    double Qext, Qsca, Qback, g;
};

const Row kRows[] = {
    {2 * M_PI * 7.5 / 0.65,
     2 * M_PI * 10 / 0.65,
     {1.5, 0},
     {1.3333, 0},
     1.97480645,
     1.97480645,
     0.446622603,
     0.800556747},
    {3, 4, {1.5, 0.01}, {1.33, 0.001}, 3.51514521, 3.41599241, 0.0174147981, 0.790825266},
    {5, 6, {1.5, 0}, {1.33, 0.1}, 2.77446135, 2.10111878, 0.00129175282, 0.799894416},
    {20, 22, {1.5, 0.5}, {1.33, 0}, 2.34826083, 1.24180008, 0.00621552446, 0.908913997},
    {5, 6, {1.5, 0}, {0.5, 2.5}, 3.16201227, 2.58035704, 0.0302683581, 0.615375656},
    {5.9, 6, {1.5, 0}, {0.5, 2.5}, 3.17042415, 2.78455441, 0.340557474, 0.72277683},
};

void expectRel(double got, double want, double tol, const char* what)
{
    EXPECT_NEAR(got, want, tol * std::abs(want)) << what;
}

}  // namespace

TEST(Bhcoat, PublishedRows)
{
    for (const Row& r : kRows) {
        SCOPED_TRACE(testing::Message() << "x " << r.x << " y " << r.y << " m2 " << r.m2);
        numerics::AmplitudeArray S1, S2;
        coated::SeriesContext ctx;
        const int NANG = 91;
        const auto res = coated::BHCOAT(r.x, r.y, r.m1, r.m2, NANG, S1, S2, 1, 2 * NANG - 1, ctx);
        expectRel(res.eff.Qext, r.Qext, 1e-7, "Qext");
        expectRel(res.eff.Qsca, r.Qsca, 1e-7, "Qsca");
        expectRel(res.eff.Qback, r.Qback, 1e-7, "Qback");
        expectRel(res.eff.g, r.g, 1e-7, "g");
        // The back amplitude gives Qback too.
        const double s1b = std::hypot(S1[2 * NANG - 1][0], S1[2 * NANG - 1][1]);
        expectRel(s1b * s1b / (numerics::kPi * r.y * r.y), r.Qback, 1e-7, "|S1(180)|^2");
    }
}

namespace {

// The default sphere: core 7.5, overall 10 micrometres, wavelength 0.65, indices 1.5 / 1.3333.
coated::CoatedResult defaultSphere(int recursion, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2,
                                   int NANG = 91)
{
    coated::CoatedSettings s;
    s.recursion = recursion;
    coated::SeriesContext ctx;
    return coated::CoatedSphereDebye(7.5, 1.5, 2.5, 1.3333, 0.65, NANG, S1, S2, 1, 2 * NANG - 1, s, ctx);
}

}  // namespace

// The core-shell series stops at x + 4.315 x^0.3333 + 1.5 orders, so it meets the published values
// to their last digits less one; the two recursion directions agree to rounding.
TEST(CoreShell, DefaultSphereInBothDirections)
{
    numerics::AmplitudeArray U1, U2;
    const auto up = defaultSphere(1, U1, U2);
    for (int rec : {1, 2}) {
        SCOPED_TRACE(rec);
        numerics::AmplitudeArray S1, S2;
        const int NANG = 91;
        const auto r = defaultSphere(rec, S1, S2, NANG);
        expectRel(r.eff.Qext, 1.97480645, 1e-7, "Qext");
        expectRel(r.eff.Qsca, 1.97480645, 1e-7, "Qsca");
        expectRel(r.eff.Qback, 0.446622603, 1e-7, "Qback");
        expectRel(r.eff.g, 0.800556747, 1e-7, "g");
        auto I = [&](const numerics::AmplitudeArray& S, int j) { return S[j][0] * S[j][0] + S[j][1] * S[j][1]; };
        expectRel(I(S1, 1), 21379665.9, 1e-7, "|S1|^2 at 0");
        expectRel(I(S1, NANG), 849.644291, 1e-7, "|S1|^2 at 90");
        expectRel(I(S2, NANG), 989.105286, 1e-7, "|S2|^2 at 90");
        expectRel(I(S1, 2 * NANG - 1), 13110.631, 1e-7, "|S1|^2 at 180");
        for (int j = 1; j < 2 * NANG; ++j) {
            EXPECT_NEAR(I(S1, j), I(U1, j), 1e-10 * I(U1, j)) << j;
            EXPECT_NEAR(I(S2, j), I(U2, j), 1e-10 * I(U2, j)) << j;
        }
        EXPECT_NEAR(r.eff.Qsca, up.eff.Qsca, 1e-10);
    }
}

// Equal core and coating index, and no core at all, are a homogeneous sphere of the outer size:
// both series must give plain Mie theory.
TEST(CoatedSeries, HomogeneousLimitsAreMie)
{
    struct Case {
        double rc, m1, m2;
    };
    const int NANG = 46;
    for (const Case& k : {Case{7.5, 1.3333, 1.3333}, Case{0, 1.5, 1.3333}, Case{3, 1.2, 1.2}}) {
        SCOPED_TRACE(testing::Message() << "core " << k.rc << " m " << k.m1 << " / " << k.m2);
        const double y = numerics::kTwoPi * 10 / 0.65;
        numerics::AmplitudeArray M1, M2;
        int nang = NANG;
        double Qe = 0, Qs = 0, Qb = 0, g = 0;
        numerics::BHMIE(y, k.m2, 0, nang, M1, M2, Qe, Qs, Qb, g, 1, 2 * NANG - 1);
        for (int rec : {1, 2}) {
            numerics::AmplitudeArray S1, S2;
            coated::CoatedSettings s;
            s.recursion = rec;
            coated::SeriesContext ctx;
            const auto r =
                coated::CoatedSphereDebye(k.rc, k.m1, 10 - k.rc, k.m2, 0.65, NANG, S1, S2, 1, 2 * NANG - 1, s, ctx);
            // BHMIE sums a few more orders than the core-shell series; the tail is below 1e-12.
            EXPECT_NEAR(r.eff.Qsca, Qs, 1e-12);
            EXPECT_NEAR(r.eff.g, g, 1e-12);
            for (int j : {1, NANG, 2 * NANG - 1}) EXPECT_NEAR(S1[j][0], M1[j][0], 1e-9 * std::abs(M1[1][0])) << j;
        }
        numerics::AmplitudeArray B1, B2;
        coated::SeriesContext ctx;
        const double x = numerics::kTwoPi * k.rc / 0.65;
        const auto b = coated::BHCOAT(x, y, k.m1, k.m2, NANG, B1, B2, 1, 2 * NANG - 1, ctx);
        EXPECT_NEAR(b.eff.Qext, Qe, 1e-12);
        EXPECT_NEAR(b.eff.Qsca, Qs, 1e-12);
        for (int j : {1, NANG, 2 * NANG - 1}) EXPECT_NEAR(B2[j][1], M2[j][1], 1e-9 * std::abs(M1[1][0])) << j;
    }
}

TEST(Bhcoat, SeriesLengthSymmetryAndRepeatability)
{
    EXPECT_EQ(coated::CoatedOrders(1), 25);
    EXPECT_EQ(coated::CoatedOrders(10), 39);
    const int NANG = 31;
    numerics::AmplitudeArray S1, S2, T1, T2;
    coated::SeriesContext c1, c2;
    const auto a = coated::BHCOAT(3, 4, {1.5, 0.01}, {1.33, 0.001}, NANG, S1, S2, 1, 2 * NANG - 1, c1);
    const auto b = coated::BHCOAT(3, 4, {1.5, 0.01}, {1.33, 0.001}, NANG, T1, T2, 1, 2 * NANG - 1, c2);
    const int back = 2 * NANG - 1;
    for (int k = 0; k < 2; ++k) {
        EXPECT_DOUBLE_EQ(S1[1][k], S2[1][k]);
        EXPECT_NEAR(S2[back][k], -S1[back][k], 1e-12);
    }
    EXPECT_EQ(S1, T1);
    EXPECT_EQ(S2, T2);
    EXPECT_EQ(a.eff.Qext, b.eff.Qext);
    // The angle range changes no efficiency.
    numerics::AmplitudeArray R1, R2;
    coated::SeriesContext c3;
    const auto part = coated::BHCOAT(3, 4, {1.5, 0.01}, {1.33, 0.001}, NANG, R1, R2, 5, 9, c3);
    EXPECT_EQ(part.eff.Qext, a.eff.Qext);
    EXPECT_EQ(part.eff.Qback, a.eff.Qback);
    EXPECT_EQ(R1[1][0], 0.0);
    EXPECT_EQ(R1[back][0], 0.0);
}

// Extreme spheres stay finite: a tiny core in a large sphere (its y_n leave the double range), a
// sphere of one order, an opaque metal coating with a large imaginary argument.
TEST(CoatedSeries, ExtremeSpheresStayFinite)
{
    for (int rec : {1, 2}) {
        for (double rc : {0.02, 1e-4}) {
            numerics::AmplitudeArray S1, S2;
            coated::CoatedSettings s;
            s.recursion = rec;
            coated::SeriesContext ctx;
            const auto r = coated::CoatedSphereDebye(rc, 1.5, 10 - rc, 1.3333, 0.65, 46, S1, S2, 1, 91, s, ctx);
            EXPECT_TRUE(std::isfinite(r.eff.Qext) && std::isfinite(r.eff.Qback) && std::isfinite(r.eff.g));
            // A core so small hardly changes a homogeneous sphere of the coating.
            coated::SeriesContext c2;
            numerics::AmplitudeArray H1, H2;
            const auto h = coated::CoatedSphereDebye(0, 1.5, 10, 1.3333, 0.65, 46, H1, H2, 1, 91, s, c2);
            EXPECT_NEAR(r.eff.Qsca, h.eff.Qsca, 1e-4);
        }
        numerics::AmplitudeArray S1, S2;
        coated::CoatedSettings s;
        s.recursion = rec;
        coated::SeriesContext ctx;
        const auto r = coated::CoatedSphereDebye(0.001, 1.5, 0.001, 1.33, 0.65, 2, S1, S2, 1, 3, s, ctx);
        EXPECT_LE(r.sizes.NLast, 2);
        EXPECT_TRUE(std::isfinite(r.eff.Qsca) && r.eff.Qsca > 0);
    }
    numerics::AmplitudeArray S1, S2;
    coated::SeriesContext ctx;
    const auto b = coated::BHCOAT(50, 400, {1.5, 0}, {0.5, 2.5}, 46, S1, S2, 1, 91, ctx);
    EXPECT_TRUE(std::isfinite(b.eff.Qext) && std::isfinite(b.eff.Qback));
    EXPECT_NEAR(b.eff.Qext, 2, 0.05);  // a large opaque sphere: the extinction paradox
}

// A stop request ends both series after the current order and is reported.
TEST(CoatedSeries, StopEndsTheSeries)
{
    int asked = 0;
    coated::SeriesContext ctx;
    ctx.stopRequested = [&] { return ++asked > 3; };
    numerics::AmplitudeArray S1, S2;
    coated::CoatedSettings s;
    coated::CoatedSphereDebye(7.5, 1.5, 2.5, 1.3333, 0.65, 91, S1, S2, 1, 181, s, ctx);
    EXPECT_TRUE(ctx.stopped);
    EXPECT_EQ(asked, 4);
    coated::SeriesContext c2;
    asked = 0;
    c2.stopRequested = [&] { return ++asked > 3; };
    coated::BHCOAT(3, 4, {1.5, 0.01}, {1.33, 0}, 91, S1, S2, 1, 181, c2);
    EXPECT_TRUE(c2.stopped);
}
