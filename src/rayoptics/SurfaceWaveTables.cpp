/*
 * Builds the tables from x upwards: Bessel functions first, then the Riccati forms and their
 * derivatives, then the reflection coefficients made from those. The reflection step also reads
 * DebyeCplxF and DebyeCplxH, so a Debye run has to come before SW. The angular functions depend on
 * the grid and NTerms alone and come last. Results go straight into the caller's structures, so a
 * stop request leaves the part filled so far in place.
 */
#include "rayoptics/SurfaceWaveTables.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace rayoptics {

namespace {

using cplx = std::complex<double>;

cplx c(const debye::ComplexPair& p) { return {p[0], p[1]}; }
debye::ComplexPair pair(cplx z) { return {z.real(), z.imag()}; }

// Grows only: a table left longer by an earlier call keeps its length and its entries beyond n,
// and new entries start at zero.
template <class T>
void atLeast(std::vector<T>& v, std::size_t n)
{
    if (v.size() < n) v.resize(n, T{});
}

// An empty stopRequested counts as "go on", so a caller without a stop button can leave it unset.
bool stopping(const SurfaceWaveTablesContext& ctx) { return ctx.stopRequested && ctx.stopRequested(); }

// pi_n and tau_n at mu up to order N: the values of the highest order, as the tables keep them.
void angularFunctions(double mu, int N, int j, SurfaceWaveAngles& a, SurfaceWaveTablesContext& ctx)
{
    double pim1 = 0.0, pin = 1.0;  // pi_0, pi_1
    // Index 0 stays 0 for pi_0. The buffer is rebuilt at each angle, so afterwards AnglePi0 holds
    // all orders of the last angle only.
    a.AnglePi0.assign(std::size_t(std::max(N, 1)) + 1, 0.0);
    if (N >= 1) a.AnglePi0[1] = 1.0;
    for (int n = 2; n <= N; ++n) {
        const double next = (2.0 * n - 1) / (n - 1) * mu * pin - double(n) / (n - 1) * pim1;
        pim1 = pin;
        pin = next;
        a.AnglePi0[std::size_t(n)] = pin;
    }
    // Each order overwrites slot j, which leaves order N there. For N = 2 the last pass gives pi =
    // 3 mu and tau = 2 mu * 3 mu - 3 = 6 mu^2 - 3.
    for (int n = 0; n <= N; ++n) {
        if (ctx.yield) ctx.yield();
        const double p = n == 0 ? 0.0 : a.AnglePi0[std::size_t(n)];
        const double pPrev = n <= 1 ? 0.0 : a.AnglePi0[std::size_t(n - 1)];
        a.AnglePi[std::size_t(j)] = p;
        a.AngleTau[std::size_t(j)] = n == 0 ? 0.0 : n * mu * p - (n + 1) * pPrev;
    }
}

}  // namespace

void SW(double x, debye::ComplexPair mPair, int NTerms, const SurfaceWaveGrid& grid, debye::DebyeTables& t,
        SurfaceWaveAngles& a, SurfaceWaveTablesContext& ctx)
{
    // Orders beyond the longest Debye tables, or a grid beyond any memory, are refused: nothing
    // is filled.
    if (!(x > 0) || NTerms < 1 || NTerms > debye::kMaxDebyeOrder || !numerics::GridFits(grid.PointsPer90)) return;
    const std::size_t size = std::size_t(NTerms) + 1;
    for (auto* v : {&t.JnX, &t.YnX, &t.PsiX, &t.ChiX}) atLeast(*v, size);
    for (auto* v : {&t.DebyeCplxA, &t.DebyeCplxC, &t.DebyeCplxE, &t.DebyeCplxG, &t.R22m, &t.R11m, &t.R22e, &t.R11e})
        atLeast(*v, size);

    // 1, 2. Spherical Bessel and Riccati-Bessel functions of x by the upward recurrences.
    const double s = std::sin(x), co = std::cos(x);
    t.JnX[0] = s / x;
    t.YnX[0] = -co / x;
    if (NTerms >= 1) {
        t.JnX[1] = s / (x * x) - co / x;
        t.YnX[1] = -co / (x * x) - s / x;
    }
    for (int n = 2; n <= NTerms; ++n) {
        t.JnX[std::size_t(n)] = (2.0 * n - 1) / x * t.JnX[std::size_t(n - 1)] - t.JnX[std::size_t(n - 2)];
        t.YnX[std::size_t(n)] = (2.0 * n - 1) / x * t.YnX[std::size_t(n - 1)] - t.YnX[std::size_t(n - 2)];
    }
    const cplx I(0.0, 1.0);
    for (int n = 0; n <= NTerms; ++n) {
        const std::size_t k = std::size_t(n);
        t.PsiX[k] = x * t.JnX[k];
        const cplx xi(t.PsiX[k], x * t.YnX[k]);
        t.DebyeCplxA[k] = pair(xi);
        // Order 0 has no lower neighbour for the derivative formula, so its derivatives are
        // written directly: cos x for sin x, and i xi for xi = sin x - i cos x. ChiX thus holds
        // the derivative of PsiX, and DebyeCplxC that of DebyeCplxA.
        if (n == 0) {
            t.ChiX[k] = co;
            t.DebyeCplxC[k] = pair(I * xi);
        } else {
            t.ChiX[k] = t.PsiX[k - 1] - n * t.PsiX[k] / x;
            t.DebyeCplxC[k] = pair(c(t.DebyeCplxA[k - 1]) - double(n) * xi / x);
        }
        t.DebyeCplxE[k] = pair(std::conj(xi));
        t.DebyeCplxG[k] = pair(std::conj(c(t.DebyeCplxC[k])));
    }

    // 3. Reflection coefficients against the m x functions of the last Debye run.
    const cplx m = c(mPair);
    // The shorter of the two m x tables sets the limit. An empty one gives -1, and the loop is
    // passed over.
    const int orders = std::min<int>(NTerms, int(std::min(t.DebyeCplxF.size(), t.DebyeCplxH.size())) - 1);
    for (int n = 0; n <= orders; ++n) {
        if (stopping(ctx)) return;
        const std::size_t k = std::size_t(n);
        const cplx F = c(t.DebyeCplxF[k]), H = c(t.DebyeCplxH[k]);
        const cplx xi = c(t.DebyeCplxA[k]), xiD = c(t.DebyeCplxC[k]);
        const cplx Dm = xiD * F - m * xi * H, De = xiD * F - xi * H / m;
        const cplx twoI(0.0, 2.0);
        // A zero denominator skips the division, and the entries keep the value they had.
        if (Dm != cplx(0.0)) {
            t.R22m[k] = pair(twoI / Dm);
            t.R11m[k] = pair(twoI * m / Dm);
        }
        if (De != cplx(0.0)) {
            t.R22e[k] = pair(twoI / De);
            t.R11e[k] = pair(twoI / m / De);
        }
    }

    // 4, 5. The angular functions of the grid, and once more for the mirrored angles.
    const int P = grid.PointsPer90;
    if (P < 1) return;
    for (auto* v : {&a.AngleMu, &a.AnglePi, &a.AngleTau}) atLeast(*v, std::size_t(P) + 1);
    for (int j = 1; j <= P; ++j) {
        if (stopping(ctx)) return;
        a.Theta = (j - 1) * grid.AngleStep;
        const double mu = std::cos(a.Theta);
        // Stored for every j, also outside the displayed range, because the mirrored pass below
        // reads it.
        a.AngleMu[std::size_t(j)] = mu;
        if (j >= grid.XFirst && j <= grid.XLast) angularFunctions(mu, NTerms, j, a, ctx);
    }
    for (int j = 1; j < P; ++j) {
        if (stopping(ctx)) return;
        // With P = 91, j = 1 mirrors to 181 and j = 90 to 92; j = 91 is its own mirror and is left
        // out. The values still go into slot j, for the unmirrored cosine, so a display of the far
        // half alone finds its entries filled.
        const int mirror = 2 * P - j;
        if (mirror < grid.XFirst || mirror > grid.XLast) continue;
        angularFunctions(a.AngleMu[std::size_t(j)], NTerms, j, a, ctx);
        ++ctx.ProgressDone;
    }
}

}  // namespace rayoptics
