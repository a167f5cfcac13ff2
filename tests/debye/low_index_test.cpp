// Indices far below 1, where the functions of m x leave the double range within the series: the
// external reflection (the term p = 0) of every order against a long-double calculation by the
// textbook route, the orders' sum over all terms against the Mie coefficients where it is well
// conditioned, and the efficiencies of a term against a 50-digit value.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "Tables.h"
#include "debye/Coefficients.h"
#include "debye/DebyeSeries.h"

namespace {

using debye_tests::cl;
using debye_tests::ld;

// Riccati-Bessel functions of a complex argument in long double: psi_n by the downward
// recurrence normalised to sin z, z y_n upward from its closed forms.
struct Riccati {
    std::vector<cl> psi, zy;
};
Riccati riccati(cl z, int N)
{
    Riccati r;
    const int top = N + int(std::abs(z)) + 60;
    std::vector<cl> j(std::size_t(top) + 2, cl(0));
    j[std::size_t(top)] = 1e-300L;
    for (int n = top; n >= 1; --n) {
        j[std::size_t(n - 1)] = ld(2 * n + 1) / z * j[std::size_t(n)] - j[std::size_t(n + 1)];
        if (std::abs(j[std::size_t(n - 1)]) > 1e1000L)
            for (int k = n - 1; k <= top; ++k) j[std::size_t(k)] *= 1e-1000L;
    }
    const cl f = (std::sin(z) / z) / j[0];
    r.psi.resize(std::size_t(N) + 1);
    r.zy.resize(std::size_t(N) + 1);
    for (int n = 0; n <= N; ++n) r.psi[std::size_t(n)] = z * j[std::size_t(n)] * f;
    r.zy[0] = -std::cos(z);
    r.zy[1] = -std::cos(z) / z - std::sin(z);
    for (int n = 2; n <= N; ++n)
        r.zy[std::size_t(n)] = ld(2 * n - 1) / z * r.zy[std::size_t(n - 1)] - r.zy[std::size_t(n - 2)];
    return r;
}

// The term p = 0, (R22 - 1) / 2, of order n with R22 = -(E / A) (L_E - mu L_F) / (L_A - mu L_F):
// A = psi + i x y_n and E = psi - i x y_n of x, F = psi - i z y_n of z, L = f' / f, mu = m (TE)
// or 1 / m (TM).
cl termZero(const Riccati& X, const Riccati& Z, ld x, cl z, cl mu, int n)
{
    const cl I(0, 1);
    auto L = [&](const Riccati& R, ld sign, cl t) {
        const cl f = R.psi[std::size_t(n)] + sign * I * R.zy[std::size_t(n)];
        const cl f1 = R.psi[std::size_t(n - 1)] + sign * I * R.zy[std::size_t(n - 1)];
        return std::pair<cl, cl>{f, (f1 - ld(n) / t * f) / f};
    };
    const auto [A, LA] = L(X, 1, cl(x));
    const auto [E, LE] = L(X, -1, cl(x));
    const auto [F, LF] = L(Z, -1, z);
    const cl R22 = -(E / A) * (LE - mu * LF) / (LA - mu * LF);
    return (R22 - ld(1)) / ld(2);
}

}  // namespace

TEST(DebyeLowIndex, ExternalReflectionOfEveryOrder)
{
    const struct {
        double x, m1, m2;
    } cases[] = {{96.66, 1e-6, 0}, {20, 1e-3, 0}, {10, 1e-50, 0}, {5, 1e-100, 1e-101}, {30, 1e-4, 1e-5}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "x " << k.x << " m " << k.m1 << " + " << k.m2 << "i");
        const int N = debye::DebyeNStop(k.x);
        debye::DebyeTables t;
        debye_tests::fill(k.x, k.m1, k.m2, N, t);
        const cl m(k.m1, k.m2), z = m * ld(k.x);
        const Riccati X = riccati(cl(k.x), N), Z = riccati(z, N);
        const debye_tests::MieRef mie = debye_tests::mieReference(k.x, k.m1, k.m2, N);
        double worst = 0, worstSum = 0;
        for (int n = 1; n <= N; ++n) {
            const std::complex<double> te(termZero(X, Z, k.x, z, m, n)), tm(termZero(X, Z, k.x, z, ld(1) / m, n));
            worst = debye_tests::worse(worst, std::abs(debye_tests::c(t.Term0m[n]) - te));
            worst = debye_tests::worse(worst, std::abs(debye_tests::c(t.Term0e[n]) - tm));
            // The TM wave reflects inside a sphere of so low an index only partly: there the sum
            // over the internal reflections is well conditioned.
            const std::complex<double> a = debye_tests::allTerms(t.Term0e[n], t.T21e[n], t.T12e[n], t.R11e[n]);
            if (std::abs(1.0 - debye_tests::c(t.R11e[n])) > 1e-3)
                worstSum = debye_tests::worse(worstSum, std::abs(a - std::complex<double>(mie.a[n])));
        }
        EXPECT_LT(worst, 1e-12);
        EXPECT_LT(worstSum, 1e-11);
    }
}

// Fixed index 1e-6, radius 10 um at 0.65 um, the term p = 0 alone: Qext = 2.1141 (50 digits).
TEST(DebyeLowIndex, TermZeroOfAnIndexOfOneMillionth)
{
    debye::DebyeTables t;
    debye::DebyeContext ctx;
    std::vector<int> flags(51, 0);
    flags[0] = 1;
    ctx.RayP = 0;
    ctx.RaySelected = &flags;
    ctx.tables = &t;
    numerics::AmplitudeArray S1, S2;
    double Qext = 0, Qsca = 0, Qback = 0, g = 0;
    int nang = 91;
    debye::DebyeComplex(2 * M_PI * 10 / 0.65, 1e-6, 0, nang, S1, S2, Qext, Qsca, Qback, g, 1, 181, ctx);
    EXPECT_NEAR(Qext, 2.1141, 1e-4);
}

// An index of magnitude below 1e-100, or a gain medium whose gain x |Im m| passes 350 (the waves
// inside grow beyond the double range), is refused with a message rather than computed wrong;
// within the range the external reflection stays finite. An index whose m x passes the
// recurrences' last order (4200 at x = 100) is refused with the size message.
TEST(DebyeLowIndex, IndicesBeyondTheRangeAreRefusedWithAMessage)
{
    const struct {
        double m1, m2;
        int p;  // the terms 0 .. p
        bool refused;
        const char* text;
    } cases[] = {{1e-300, 0, 0, true, debye::kDebyeIndexErrorText},
                 {1e-101, 0, 0, true, debye::kDebyeIndexErrorText},
                 // The external reflection of a gain medium never crosses it: it has a value.
                 {1.33, -3.6, 0, false, ""},
                 {1.33, -3.6, 1, true, debye::kDebyeIndexErrorText},
                 {1.33, -3.4, 0, false, ""},
                 {1e-99, 0, 0, false, ""},
                 {4200, 0, 0, true, debye::kDebyeSizeErrorText},
                 {3000, 3000, 0, true, debye::kDebyeSizeErrorText}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.m1 << " + " << k.m2 << "i, p to " << k.p);
        debye::DebyeTables t;
        debye::DebyeContext ctx;
        std::vector<int> flags(std::size_t(k.p) + 1, 1);
        ctx.RayP = k.p;
        ctx.RaySelected = &flags;
        ctx.tables = &t;
        std::string text;
        ctx.reportError = [&](const std::string& s, const std::string&) { text = s; };
        numerics::AmplitudeArray S1, S2;
        double Qext = 0, Qsca = 0, Qback = 0, g = 0;
        int nang = 3;
        debye::DebyeComplex(100, k.m1, k.m2, nang, S1, S2, Qext, Qsca, Qback, g, 1, 5, ctx);
        EXPECT_EQ(ctx.refused, k.refused);
        EXPECT_EQ(text, k.text);
        if (!k.refused) EXPECT_TRUE(std::isfinite(Qext) && std::isfinite(Qsca) && std::isfinite(Qback));
    }
}
