#include "particles/Multilayer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "numerics/Complex.h"
#include "numerics/Constants.h"

namespace particles {

namespace {

constexpr double kTwoPi = numerics::kTwoPi;
constexpr double kBig = 1e100, kSmall = 1e-100;
// Below this a layer ratio is taken as 0: it only shrinks further with the order, and
// denormal arithmetic would slow every later order for nothing.
constexpr double kRatioFloor = 1e-290;

// One boundary's transfer matrix [[P, B], [C, E]] for one polarisation type.
struct M2 {
    double P, B, C, E;
};

// Keeps a matrix within about 1e+-100 by an exact power-of-two factor; a coefficient is a ratio
// of elements of one matrix, so a common factor does not change it.
inline void rescale(M2& m)
{
    const double big = std::max(std::max(std::fabs(m.P), std::fabs(m.B)), std::max(std::fabs(m.C), std::fabs(m.E)));
    if ((big > kBig || big < kSmall) && big > 0 && std::isfinite(big)) {
        int e = 0;
        std::frexp(big, &e);
        m.P = std::ldexp(m.P, -e);
        m.B = std::ldexp(m.B, -e);
        m.C = std::ldexp(m.C, -e);
        m.E = std::ldexp(m.E, -e);
    }
}

// right . diag(1, -q) . left
inline M2 join(const M2& r, const M2& l, double q)
{
    M2 m;
    m.P = r.P * l.P - q * (l.C * r.B);
    m.B = r.P * l.B - q * (l.E * r.B);
    m.C = l.P * r.C - r.E * l.C * q;
    m.E = r.C * l.B - q * (r.E * l.E);
    return m;
}

// C / (C + i P) without scaling loops: exact zeros give 0 (C = 0) or 1 (P = 0).
inline numerics::ComplexPair coefficient(double C, double P)
{
    if (C == 0) return {0.0, 0.0};
    if (std::fabs(C) >= std::fabs(P)) {
        const double t = P / C, d = 1 + t * t;
        return {1 / d, -t / d};
    }
    const double s = C / P, d = s * s + 1;
    return {s * s / d, -s / d};
}

// psi_1 / chi_1 and chi_1' / chi_1 formed directly, with psi_0 = sin z, chi_0 = cos z: no tangent
// and no difference 1/z + D_1 that vanishes when z lies near a multiple of pi/2.
inline double ratio1(double z)
{
    const double s = std::sin(z), c = std::cos(z);
    const double chi1 = c / z + s;
    return chi1 != 0 ? (s / z - c) / chi1 : 0;
}
inline double chiDeriv1(double z)
{
    const double s = std::sin(z), c = std::cos(z);
    return c / (c / z + s) - 1 / z;
}

// The derivative tables of the last call, kept for the next one: fresh pages for every call cost
// more than the series itself. A block four times larger than a call needs is given back.
double* workspace(std::size_t cells)
{
    thread_local std::unique_ptr<double[]> block;
    thread_local std::size_t held = 0;
    if (cells > held || held > 4 * cells) {
        block.reset();
        block.reset(new double[cells]);
        held = cells;
    }
    return block.get();
}

}  // namespace

bool LayerCountValid(long n) { return n >= 2 && n <= 8192 && (n & (n - 1)) == 0; }

int SeriesEstimate(double x) { return numerics::CLng(std::pow(x, 0.3333) * 4.315 + (x + 2)); }

int SeriesLength(double x, double zmax, bool oldCode)
{
    const int nE = SeriesEstimate(x);
    if (oldCode || nE > zmax) return nE;
    return int(std::floor(zmax));
}

int InhomSeriesLength(double a20, int nLayers, double lambda, const std::function<double(double t1)>& indexAt,
                      bool oldCode)
{
    if (!LayerCountValid(nLayers) || !(a20 > 0) || !(lambda > 0) || !std::isfinite(a20) || !std::isfinite(lambda))
        return 0;
    const int N = nLayers;
    // The largest argument: each shell's index at its outer boundary, and the medium (index 1)
    // at the surface, formed as the call below forms them.
    const double x = (1.0 * kTwoPi * (double(N) * a20 / N)) / lambda;
    double zmax = x;
    for (int i = 1; i <= N; ++i) {
        const double rIn = double(i - 1) * a20 / N, rOut = double(i) * a20 / N;
        const double n = indexAt(((rIn + rOut) / 2) / a20);
        if (!(n > 0) || !std::isfinite(n)) return 0;
        zmax = std::max(zmax, (n * kTwoPi * rOut) / lambda);
    }
    if (!(zmax < 1e9)) return kMaxInhomSeries + 1;
    return SeriesLength(x, zmax, oldCode);
}

bool Inhomogeneous(double a20, int nLayers, double lambda, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2,
                   int NANG, int nMin1, int nMax1, const std::function<double(double t1)>& indexAt,
                   const MultilayerContext& ctx, MultilayerResult& out)
{
    out = MultilayerResult{};
    if (NANG < 2) NANG = 2;
    out.NumSAngles = 2 * NANG - 1;
    S1.assign(std::size_t(out.NumSAngles) + 1, numerics::ComplexPair{0.0, 0.0});
    S2.assign(std::size_t(out.NumSAngles) + 1, numerics::ComplexPair{0.0, 0.0});
    if (!LayerCountValid(nLayers) || !(a20 > 0) || !(lambda > 0) || !std::isfinite(a20) || !std::isfinite(lambda))
        return false;
    const int N = nLayers;

    // Shells: radii, indices (m[N + 1] = 1 outside), and the arguments at each boundary, with the
    // index inside (u) and outside (v). Index i - 1 of u, v holds boundary i.
    std::vector<double> m(std::size_t(N) + 2, 0.0), u(std::size_t(N), 0.0), v(std::size_t(N), 0.0);
    for (int i = 1; i <= N; ++i) {
        const double rIn = double(i - 1) * a20 / N, rOut = double(i) * a20 / N;
        const double n = indexAt(((rIn + rOut) / 2) / a20);
        if (!(n > 0) || !std::isfinite(n)) return false;
        m[std::size_t(i)] = n;
    }
    m[std::size_t(N) + 1] = 1.0;
    double vMax = 0, uMax = 0;
    for (int i = 1; i <= N; ++i) {
        const double r = double(i) * a20 / N;
        v[std::size_t(i - 1)] = (m[std::size_t(i) + 1] * kTwoPi * r) / lambda;
        u[std::size_t(i - 1)] = (m[std::size_t(i)] * kTwoPi * r) / lambda;
        vMax = std::max(vMax, v[std::size_t(i - 1)]);
        uMax = std::max(uMax, u[std::size_t(i - 1)]);
    }
    const double x = v[std::size_t(N - 1)];
    const double zmax = std::max(vMax, uMax);
    if (!(zmax < 1e9)) {
        out.tooLong = true;
        return false;
    }
    const int NS = SeriesLength(x, zmax, ctx.oldCode);
    if (NS < 1 || NS > kMaxInhomSeries) {
        out.tooLong = NS > kMaxInhomSeries;
        return false;
    }
    out.NS = NS;

    // Downward recurrence of D_n = psi_n'/psi_n for every argument at once, from one start above
    // the series length and above the largest argument by the margin the recurrence needs to
    // converge. Only every K-th row (and row NS) is kept; the order loop recomputes the K rows of
    // each block downward from the kept row above it, which gives the same numbers with a table
    // of about 2 sqrt(NS) rows in place of NS.
    const int start = int(std::floor(std::max(double(NS), zmax))) + numerics::CLng(15.0 * std::cbrt(zmax)) + 20;
    const std::size_t row = std::size_t(N);
    const int K = std::max(1, int(std::ceil(std::sqrt(double(NS)))));
    const int kept = NS / K + 1;  // rows K, 2K, ..., and NS
    // Every element is written before it is read: no clearing pass.
    double* const table = workspace(2 * row * (std::size_t(kept) + std::size_t(K)));
    double* const keptU = table;
    double* const keptV = keptU + row * std::size_t(kept);
    double* const blockU = keptV + row * std::size_t(kept);
    double* const blockV = blockU + row * std::size_t(K);
    auto keptIndex = [&](int order) { return order == NS && NS % K != 0 ? kept - 1 : order / K - 1; };
    std::vector<double> invU(row), invV(row);
    for (std::size_t k = 0; k < row; ++k) {
        invU[k] = 1 / u[k];
        invV[k] = 1 / v[k];
    }
    {
        std::vector<double> cu(row, 0.0), cv(row, 0.0);
        for (int n = start; n >= 2; --n) {
            for (std::size_t k = 0; k < row; ++k) {
                const double nu = n * invU[k], nv = n * invV[k];
                cu[k] = nu - 1 / (nu + cu[k]);
                cv[k] = nv - 1 / (nv + cv[k]);
            }
            const int order = n - 1;
            if (order == NS || (order <= NS && order % K == 0)) {
                const std::size_t at = std::size_t(keptIndex(order)) * row;
                std::copy(cu.begin(), cu.end(), keptU + at);
                std::copy(cv.begin(), cv.end(), keptV + at);
            }
        }
    }
    // Fills the rows of orders lo .. hi (hi a kept order) into the block buffer, row n - lo.
    auto fillBlock = [&](int lo, int hi) {
        double* topU = blockU + std::size_t(hi - lo) * row;
        double* topV = blockV + std::size_t(hi - lo) * row;
        const std::size_t at = std::size_t(keptIndex(hi)) * row;
        std::copy(keptU + at, keptU + at + row, topU);
        std::copy(keptV + at, keptV + at + row, topV);
        for (int n = hi; n > lo; --n) {
            const double* au = blockU + std::size_t(n - lo) * row;
            const double* av = blockV + std::size_t(n - lo) * row;
            double* bu = blockU + std::size_t(n - 1 - lo) * row;
            double* bv = blockV + std::size_t(n - 1 - lo) * row;
            for (std::size_t k = 0; k < row; ++k) {
                const double nu = n * invU[k], nv = n * invV[k];
                bu[k] = nu - 1 / (nu + au[k]);
                bv[k] = nv - 1 / (nv + av[k]);
            }
        }
    };
    int blockLo = 1, blockHi = 0;

    // Upward quantities kept for the current order: G_n = chi_n'/chi_n of every argument, the
    // layer ratios Q of shells 2 .. N (index i - 1 for shell i) and the outer ratio T.
    std::vector<double> Gu(row), Gv(row), Q(row, 0.0);
    double T = 0;

    // Angle grid.
    const int lo = std::max(1, nMin1), hi = std::min(out.NumSAngles, nMax1);
    const int nAng = hi >= lo ? hi - lo + 1 : 0;
    std::vector<double> mu(std::size_t(std::max(nAng, 0))), pi0(mu.size(), 0.0), pi1(mu.size(), 1.0);
    std::vector<double> sp(mu.size() * 2, 0.0), sm(mu.size() * 2, 0.0);  // S+ and S-: re, im
    for (int j = 0; j < nAng; ++j) mu[std::size_t(j)] = std::cos(double(lo + j - 1) * ctx.AngleStep);

    std::vector<M2> ma(row), mb(row);
    double qscaSum = 0, gSum = 0;
    numerics::ComplexPair aPrev{0, 0}, bPrev{0, 0};
    int L = 0;
    while ((1 << L) < N) ++L;

    for (int n = 1; n <= NS; ++n) {
        if (ctx.stopRequested && ctx.stopRequested()) {
            out.stopped = true;
            return true;
        }
        if (ctx.progress) ctx.progress(n, NS);
        if (n > blockHi) {
            blockLo = n;
            blockHi = std::min(NS, (n - 1) / K * K + K);
            fillBlock(blockLo, blockHi);
        }
        const double* du = blockU + std::size_t(n - blockLo) * row;
        const double* dv = blockV + std::size_t(n - blockLo) * row;

        // chi-type derivatives, layer ratios and the outer ratio of order n.
        if (n == 1) {
            for (std::size_t k = 0; k < row; ++k) {
                Gu[k] = chiDeriv1(u[k]);
                Gv[k] = chiDeriv1(v[k]);
            }
            for (std::size_t k = 1; k < row; ++k) {
                const double rb = ratio1(u[k]);
                Q[k] = rb != 0 ? ratio1(v[k - 1]) / rb : 0;
            }
            T = -ratio1(x);
        } else {
            for (std::size_t k = 0; k < row; ++k) {
                const double nu = n * invU[k], nv = n * invV[k];
                Gu[k] = 1 / (nu - Gu[k]) - nu;
                Gv[k] = 1 / (nv - Gv[k]) - nv;
            }
            for (std::size_t k = 1; k < row; ++k) {
                // z_a = v of the boundary below shell k + 1, z_b = u of its outer boundary.
                const double na = n * invV[k - 1], nb = n * invU[k];
                const double num = (na + Gv[k - 1]) * (nb + du[k]);
                const double den = (nb + Gu[k]) * (na + dv[k - 1]);
                double q = den != 0 ? Q[k] * (num / den) : 0;
                if (std::fabs(q) < kRatioFloor) q = 0;
                Q[k] = q;
            }
            const double nx = n * invV[row - 1];
            T *= (nx + Gv[row - 1]) / (nx + dv[row - 1]);
            if (std::fabs(T) < kRatioFloor) T = 0;
        }

        // Boundary matrices.
        for (std::size_t k = 0; k < row; ++k) {
            const double mIn = m[k + 1], mOut = m[k + 2];
            const double Din = du[k], Dout = dv[k], Gin = Gu[k], Gout = Gv[k];
            ma[k] = {Din * mOut - Gout * mIn, Gin * mOut - Gout * mIn, Din * mOut - Dout * mIn,
                     Gin * mOut - Dout * mIn};
            mb[k] = {Din * mIn - Gout * mOut, Gin * mIn - Gout * mOut, Din * mIn - Dout * mOut,
                     Gin * mIn - Dout * mOut};
        }
        // Tree product: at level l, pair j joins entries 2j - 1 and 2j across shell (2j - 1) 2^(l-1) + 1.
        for (int l = 1; l <= L; ++l) {
            const int pairs = 1 << (L - l), span = 1 << (l - 1);
            for (int j = 1; j <= pairs; ++j) {
                const std::size_t left = std::size_t(2 * j - 2), right = std::size_t(2 * j - 1);
                const int g = (2 * j - 1) * span + 1;
                const double q = Q[std::size_t(g - 1)];
                M2 pa = join(ma[right], ma[left], q), pb = join(mb[right], mb[left], q);
                rescale(pa);
                rescale(pb);
                ma[std::size_t(j - 1)] = pa;
                mb[std::size_t(j - 1)] = pb;
            }
        }
        const numerics::ComplexPair an = coefficient(ma[0].C * T, ma[0].P);
        const numerics::ComplexPair bn = coefficient(mb[0].C * T, mb[0].P);

        // Angle sums with pi_n and tau_n.
        const double fn = (2.0 * n + 1) / (double(n) * (n + 1));
        const double epR = fn * (an[0] + bn[0]), epI = fn * (an[1] + bn[1]);
        const double emR = fn * (an[0] - bn[0]), emI = fn * (an[1] - bn[1]);
        const double c1 = (2.0 * n + 1) / n, c2 = (n + 1.0) / n;
        for (std::size_t j = 0; j < mu.size(); ++j) {
            const double p0 = pi0[j], p1 = pi1[j], mj = mu[j];
            const double tau = n * mj * p1 - (n + 1) * p0;
            const double plus = p1 + tau, minus = p1 - tau;
            sp[2 * j] += plus * epR;
            sp[2 * j + 1] += plus * epI;
            sm[2 * j] += minus * emR;
            sm[2 * j + 1] += minus * emI;
            pi0[j] = p1;
            pi1[j] = c1 * mj * p1 - c2 * p0;
        }

        qscaSum += (2.0 * n + 1) * (an[0] * an[0] + an[1] * an[1] + bn[0] * bn[0] + bn[1] * bn[1]);
        gSum += fn * (an[0] * bn[0] + an[1] * bn[1]);
        if (n > 1)
            gSum += ((n - 1.0) * (n + 1.0) / n) *
                    (an[0] * aPrev[0] + an[1] * aPrev[1] + bn[0] * bPrev[0] + bn[1] * bPrev[1]);
        aPrev = an;
        bPrev = bn;
    }

    for (int j = 0; j < nAng; ++j) {
        const std::size_t k = std::size_t(lo + j), s = std::size_t(j);
        S1[k] = {(sm[2 * s] + sp[2 * s]) / 2, (sm[2 * s + 1] + sp[2 * s + 1]) / 2};
        S2[k] = {(sp[2 * s] - sm[2 * s]) / 2, (sp[2 * s + 1] - sm[2 * s + 1]) / 2};
    }

    // Efficiencies of this sphere, normalised by its own radius.
    const double xe = (a20 * kTwoPi) / lambda;
    out.SizeParam = xe;
    out.G = qscaSum != 0 ? 2 * gSum / qscaSum : 0;
    out.Qsca = (2 / (xe * xe)) * qscaSum;
    out.Qext = (4 / (xe * xe)) * S1[1][0];
    const auto& back = S1[std::size_t(out.NumSAngles)];
    out.Qback = (back[0] * back[0] + back[1] * back[1]) / (xe * (xe * numerics::kPi));
    return true;
}

}  // namespace particles
