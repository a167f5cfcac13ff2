// The Mie coefficients of the series against a reference computed in long
// double by the textbook recurrences (D_n downward by division, psi_n by
// Miller's downward recurrence normalised to sin x, chi_n upward), over a
// table of sizes and indices from Rayleigh spheres to large absorbing ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "numerics/Mie.h"
#include "numerics/MieAnBn.h"

using namespace numerics;

namespace {

using cld = std::complex<long double>;

struct Reference {
    std::vector<cld> a, b;  // orders 0 .. N, index 0 unused
};

Reference reference(double x, double mr, double mi, int N)
{
    const long double X = x;
    const cld m(mr, mi), mx = m * X;
    const long double mxAbs = std::abs(mx);
    // Deeper than the series starts, so that the reference has converged first.
    const int start = static_cast<int>(std::max<long double>(N, mxAbs) + 30.0L * std::cbrt(mxAbs) + 60.0L);
    std::vector<cld> D(N + 1);
    cld d = 0;
    for (int v = start; v >= 1; --v) {
        const cld vm = static_cast<long double>(v) / mx;
        d = vm - 1.0L / (d + vm);
        if (v - 1 <= N) D[v - 1] = d;
    }
    // psi_n(x) downward from zero far above both N and x, scaled to psi_0 or psi_1.
    const int top = static_cast<int>(std::max<long double>(N, X) + 30.0L * std::cbrt(X + 1.0L) + 60.0L);
    std::vector<long double> psi(top + 2, 0.0L);
    psi[top] = 1e-300L;
    for (int n = top; n >= 1; --n) {
        psi[n - 1] = (2.0L * n + 1.0L) / X * psi[n] - psi[n + 1];
        if (std::fabs(psi[n - 1]) > 1e300L)
            for (int k = n - 1; k <= top; ++k) psi[k] *= 1e-300L;
    }
    const long double psi0 = std::sin(X), psi1 = std::sin(X) / X - std::cos(X);
    const long double scale = std::fabs(psi0) > std::fabs(psi1) ? psi0 / psi[0] : psi1 / psi[1];
    for (long double& p : psi) p *= scale;
    Reference r;
    r.a.assign(N + 1, 0.0L);
    r.b.assign(N + 1, 0.0L);
    long double chiPrev = -std::sin(X), chi = std::cos(X);  // chi_(-1), chi_0
    for (int n = 1; n <= N; ++n) {
        const long double chiNext = (2.0L * n - 1.0L) / X * chi - chiPrev;
        chiPrev = chi;
        chi = chiNext;
        if (!std::isfinite(chi)) break;  // the coefficients are far below anything a double holds
        const cld xi(psi[n], -chi), xi1(psi[n - 1], -chiPrev);
        const cld ta = D[n] / m + static_cast<long double>(n) / X;
        const cld tb = m * D[n] + static_cast<long double>(n) / X;
        r.a[n] = (ta * psi[n] - psi[n - 1]) / (ta * xi - xi1);
        r.b[n] = (tb * psi[n] - psi[n - 1]) / (tb * xi - xi1);
    }
    return r;
}

MieCoefficients series(double x, double mr, double mi, double& Qext, double& Qsca)
{
    MieContext ctx;
    MieCoefficients coef;
    ctx.coefficients = &coef;
    AmplitudeArray S1, S2;
    double Qback = 0, Gsca = 0;
    int NANG = 2;
    BHMIE(x, mr, mi, NANG, S1, S2, Qext, Qsca, Qback, Gsca, 1, 3, ctx);
    return coef;
}

long double gap(const ComplexPair& c, const cld& r) { return std::abs(cld(c[0], c[1]) - r); }

}  // namespace

TEST(MieCoefficientAccuracy, AgreesWithALongDoubleReferenceOverSizesAndIndices)
{
    struct Case {
        double x, mr, mi;
    };
    const Case cases[] = {
        {1e-20, 1.5, 0.0}, {1e-20, 1.5, 0.5},   {0.1, 1.33, 0.0},     {0.1, 10.0, 10.0},
        {1.0, 1.5, 0.1},   {1.0, 0.75, 0.0},    {10.0, 1.33, 0.0},    {10.0, 1.33, 1e-4},
        {10.0, 2.5, 1.0},  {25.0, 1.05, 0.0},   {100.0, 1.5, 0.0},    {100.0, 1.5, 0.01},
        {100.0, 0.2, 3.0}, {1000.0, 1.33, 0.0}, {1000.0, 1.33, 1e-4}, {3000.0, 1.33, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("x = " + std::to_string(c.x) + ", m = " + std::to_string(c.mr) + " + i " + std::to_string(c.mi));
        double Qext = 0, Qsca = 0;
        const MieCoefficients coef = series(c.x, c.mr, c.mi, Qext, Qsca);
        const int N = static_cast<int>(coef.MieAn.size()) - 1;
        ASSERT_GT(N, 0);
        const Reference ref = reference(c.x, c.mr, c.mi, N);
        long double largest = 0, worst = 0;
        long double qext = 0, qsca = 0;
        for (int n = 1; n <= N; ++n) {
            largest = std::max({largest, std::abs(ref.a[n]), std::abs(ref.b[n])});
            qext += (2.0L * n + 1.0L) * (ref.a[n].real() + ref.b[n].real());
            qsca += (2.0L * n + 1.0L) * (std::norm(ref.a[n]) + std::norm(ref.b[n]));
        }
        for (int n = 1; n <= N; ++n)
            worst = std::max({worst, gap(coef.MieAn[n], ref.a[n]), gap(coef.MieBn[n], ref.b[n])});
        // Double precision leaves about x eps of the phase of a large sphere.
        EXPECT_LE(worst, 2e-15L * (c.x + 10.0) * largest);
        // Efficiencies up to the common factor 2 / x^2 (finite also where chi_n
        // overflows within the series, x = 1e-20).
        const long double f = 2.0L / (static_cast<long double>(c.x) * c.x);
        EXPECT_LE(std::fabs(Qsca - f * qsca), 1e-12L * f * qsca);
        EXPECT_LE(std::fabs(Qext - f * qext), 1e-12L * std::fabs(f * qext) + 1e-300L);
    }
}
