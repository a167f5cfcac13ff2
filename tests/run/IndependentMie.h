#pragma once
// A plain textbook Mie series (complex arithmetic of the standard library, logarithmic
// derivative by downward recurrence, angular functions at one angle), written separately from
// the program's own series so that the run's intensities can be checked against it.
#include <cmath>
#include <complex>
#include <vector>

namespace runtest {

struct MieAmplitudes {
    std::complex<double> S1, S2;
    double Qsca = 0, Qext = 0;
};

// extraTerms: orders summed beyond the usual x + 4 x^(1/3) + 2, which is not enough for the
// back-scattering of spheres of a few hundred size-parameter units.
inline MieAmplitudes IndependentMie(double x, std::complex<double> m, double thetaRad, int extraTerms = 0)
{
    using C = std::complex<double>;
    const int nStop = int(x + 4 * std::cbrt(x) + 2) + extraTerms;
    const C mx = m * x;
    const int nStart = int(std::max<double>(nStop, std::abs(mx))) + 30 + 3 * extraTerms;
    std::vector<C> D(std::size_t(nStart) + 2, C(0, 0));
    for (int n = nStart; n >= 1; --n)
        D[std::size_t(n) - 1] = double(n) / mx - 1.0 / (D[std::size_t(n)] + double(n) / mx);

    const double mu = std::cos(thetaRad);
    double piPrev = 0, piCur = 1;
    double psiPrev = std::cos(x), psiCur = std::sin(x);   // psi_{-1}, psi_0
    double chiPrev = -std::sin(x), chiCur = std::cos(x);  // chi_{-1}, chi_0
    C xiPrev(psiCur, -chiCur);
    MieAmplitudes r;
    for (int n = 1; n <= nStop; ++n) {
        const double psi = (2 * n - 1) * psiCur / x - psiPrev;
        const double chi = (2 * n - 1) * chiCur / x - chiPrev;
        const C xi(psi, -chi);
        const C Dn = D[std::size_t(n)];
        const C a = ((Dn / m + double(n) / x) * psi - psiCur) / ((Dn / m + double(n) / x) * xi - xiPrev);
        const C b = ((Dn * m + double(n) / x) * psi - psiCur) / ((Dn * m + double(n) / x) * xi - xiPrev);
        const double tau = n * mu * piCur - (n + 1) * piPrev;
        const double f = (2.0 * n + 1) / (n * (n + 1.0));
        r.S1 += f * (a * piCur + b * tau);
        r.S2 += f * (a * tau + b * piCur);
        r.Qsca += (2.0 * n + 1) * (std::norm(a) + std::norm(b));
        r.Qext += (2.0 * n + 1) * (a + b).real();
        const double piNext = ((2.0 * n + 1) * mu * piCur - (n + 1.0) * piPrev) / n;
        piPrev = piCur;
        piCur = piNext;
        psiPrev = psiCur;
        psiCur = psi;
        chiPrev = chiCur;
        chiCur = chi;
        xiPrev = xi;
    }
    r.Qsca *= 2 / (x * x);
    r.Qext *= 2 / (x * x);
    return r;
}

}  // namespace runtest
