#pragma once
// What the Debye coefficient tests share: a stored pair as a complex number, the tables of a
// sphere filled by the routine the series itself would choose for its index, the Mie
// coefficients formed independently in long double, and the sum of all Debye terms.
#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "debye/Coefficients.h"
#include "numerics/Complex.h"

namespace debye_tests {

inline std::complex<double> c(const numerics::ComplexPair& p) { return {p[0], p[1]}; }

inline void fill(double x, double m1, double m2, int nStop, debye::DebyeTables& t, debye::CoefficientContext ctx = {})
{
    if (debye::UsesRealRoutine(m1, m2)) debye::Debye_Coefficients_Real(x, m1, m2, nStop, t, ctx);
    else debye::Debye_Coefficients_Complex(x, m1, m2, nStop, t, ctx);
}

using cl = std::complex<long double>;
using ld = long double;

// Mie a_n, b_n (n = 1 .. N) in long double by the textbook route: D_n(m x) downward from far
// above, psi_n(x) by a normalised downward recurrence, chi_n(x) upward.
struct MieRef {
    std::vector<cl> a, b;
};
inline MieRef mieReference(double xd, double mr, double mi, int N)
{
    const ld x = xd;
    const cl m(mr, mi), z = m * x;
    const int top = int(std::max<ld>(N, std::abs(z)) + 15 * std::cbrt(std::abs(z)) + 40);
    std::vector<cl> D(std::size_t(top) + 1, cl(0));
    for (int n = top; n >= 1; --n) D[n - 1] = ld(n) / z - ld(1) / (D[n] + ld(n) / z);
    const int topx = int(std::max<ld>(N, x) + 15 * std::cbrt(x) + 40);
    std::vector<ld> j(std::size_t(topx) + 2, 0);
    j[topx] = 1e-300L;
    for (int n = topx; n >= 1; --n) {
        j[n - 1] = (2 * n + 1) / x * j[n] - j[n + 1];
        if (std::fabs(j[n - 1]) > 1e1000L)
            for (int k = n - 1; k <= topx; ++k) j[k] *= 1e-1000L;
    }
    const ld j0 = std::sin(x) / x, j1 = std::sin(x) / (x * x) - std::cos(x) / x;
    const ld f = (x > 1 && std::fabs(j0) < std::fabs(j1)) ? j1 / j[1] : j0 / j[0];
    std::vector<ld> psi(std::size_t(N) + 1), chi(std::size_t(N) + 1);
    for (int n = 0; n <= N; ++n) psi[n] = x * j[n] * f;
    chi[0] = std::cos(x);
    chi[1] = std::cos(x) / x + std::sin(x);
    for (int n = 2; n <= N; ++n) chi[n] = (2 * n - 1) / x * chi[n - 1] - chi[n - 2];
    MieRef r;
    r.a.assign(std::size_t(N) + 1, cl(0));
    r.b = r.a;
    for (int n = 1; n <= N; ++n) {
        const cl xi(psi[n], -chi[n]), xi1(psi[n - 1], -chi[n - 1]);
        const cl fa = D[n] / m + ld(n) / x, fb = m * D[n] + ld(n) / x;
        r.a[n] = (fa * psi[n] - psi[n - 1]) / (fa * xi - xi1);
        r.b[n] = (fb * psi[n] - psi[n - 1]) / (fb * xi - xi1);
    }
    return r;
}

// Sum of the Debye terms of all p: 1/2 (1 - R22 - T21 T12 / (1 - R11)). Where R11 rounds to 1
// (orders far beyond the edge) the terms p >= 1 are below the rounding of R11 itself.
inline std::complex<double> allTerms(const numerics::ComplexPair& term0, const numerics::ComplexPair& T21,
                                     const numerics::ComplexPair& T12, const numerics::ComplexPair& R11)
{
    const std::complex<double> d = 1.0 - c(R11);
    return -c(term0) - (d == 0.0 ? 0.0 : 0.5 * c(T21) * c(T12) / d);
}

// The larger of a worst error so far and a new one, a NaN counting as the largest of all
// (std::max never picks a NaN that comes second).
inline double worse(double worst, double e) { return e <= worst ? worst : std::isnan(e) ? HUGE_VAL : e; }

}  // namespace debye_tests
