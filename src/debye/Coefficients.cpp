#include "debye/Coefficients.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numerics/OrderOver.h"

namespace debye {

namespace {

constexpr double kScaleFrom = 300;  // |Im z| above which the functions of z are held scaled
// |Im z| above which the Hankel function that decays into the sphere is carried upward itself:
// y_n(z) upward gains a relative error of about e^(2 |Im z|) rounding units.
constexpr double kHankelUpwardFrom = 1;

ComplexPair mul(const ComplexPair& a, const ComplexPair& b)
{
    ComplexPair c{0.0, 0.0};
    numerics::ComplexMul(a[0], a[1], b[0], b[1], c[0], c[1]);
    return c;
}
// A division by 0 + 0i is reported by ComplexDiv and gives 0.
ComplexPair div(const ComplexPair& a, const ComplexPair& b)
{
    ComplexPair c{0.0, 0.0};
    numerics::ComplexDiv(a[0], a[1], b[0], b[1], c[0], c[1]);
    return c;
}
ComplexPair sub(const ComplexPair& a, const ComplexPair& b) { return {a[0] - b[0], a[1] - b[1]}; }
ComplexPair add(const ComplexPair& a, const ComplexPair& b) { return {a[0] + b[0], a[1] + b[1]}; }
ComplexPair scale(const ComplexPair& a, double s) { return {a[0] * s, a[1] * s}; }
ComplexPair conj(const ComplexPair& a) { return {a[0], -a[1]}; }
ComplexPair neg(const ComplexPair& a) { return {-a[0], -a[1]}; }
ComplexPair timesI(const ComplexPair& a) { return {-a[1], a[0]}; }
ComplexPair cpow(const ComplexPair& a, int k)
{
    if (k == 0) return {1.0, 0.0};
    ComplexPair c{0.0, 0.0};
    numerics::ComplexPow(a[0], a[1], double(k), c[0], c[1]);
    return c;
}
ComplexPair real(double v) { return {v, 0.0}; }
// |re| + |im|: within a factor of 1.5 of the modulus, and cheap.
double spread(const ComplexPair& a) { return std::fabs(a[0]) + std::fabs(a[1]); }

using numerics::ComplexOrderOver;

void resizeAll(DebyeTables& t, int nStop)
{
    const std::size_t n = std::size_t(nStop) + 1;
    t.nStop = nStop;
    t.zScale = 1.0;
    for (auto* v : {&t.JnX, &t.YnX, &t.PsiX, &t.ChiX, &t.XYnX, &t.XYnDerivX}) v->assign(n, 0.0);
    for (auto* v :
         {&t.JnMX,       &t.YnMX,       &t.PsiMX,      &t.ChiMX,      &t.DebyeCplxA, &t.DebyeCplxB, &t.DebyeCplxC,
          &t.DebyeCplxD, &t.DebyeCplxE, &t.DebyeCplxF, &t.DebyeCplxG, &t.DebyeCplxH, &t.R11m,       &t.R22m,
          &t.T21m,       &t.T12m,       &t.R11e,       &t.R22e,       &t.T21e,       &t.T12e,       &t.MieAn,
          &t.MieBn,      &t.MieCn,      &t.MieDn,      &t.Term0e,     &t.Term0m})
        v->assign(n, ComplexPair{0.0, 0.0});
    t.source = {};
}

// Start order of the downward recurrences: far enough above both the series length and |z|
// that the start value 0 no longer matters at the orders kept.
int downwardStart(int N, double az) { return int(std::max(double(N), az) + 15 * std::cbrt(az) + 20); }

// j_n(z), n = 0 .. N, by the downward recurrence from far above (the continued fraction of
// j_n / j_(n-1) evaluated from its tail), normalised to the closed form of j_0 or, where j_0
// is the smaller (near a zero of sin z), of j_1. j0 and j1 are the closed forms, possibly
// scaled by a common factor that the result then carries. Intermediate values are rescaled
// where they grow large; orders below the double range come out 0.
void besselJ(const ComplexPair& z, const ComplexOrderOver& invz, int N, const ComplexPair& j0, const ComplexPair& j1,
             ComplexTable& J)
{
    const double az = std::hypot(z[0], z[1]);
    const int M = downwardStart(N, az);
    ComplexPair up{0.0, 0.0}, cur{1e-300, 0.0};
    for (int n = M; n >= 1; --n) {
        if (n <= N) J[n] = cur;
        const ComplexPair next = sub(mul(cur, invz.times(2.0 * n + 1)), up);
        up = cur;
        cur = next;
        if (std::fabs(cur[0]) + std::fabs(cur[1]) > 1e250) {
            cur = scale(cur, 1e-250);
            up = scale(up, 1e-250);
            for (int k = n; k <= N; ++k) J[k] = scale(J[k], 1e-250);
        }
    }
    J[0] = cur;
    // j_1 = sin z / z^2 - cos z / z loses its digits for a small z; there j_0 is near 1.
    const bool byJ1 = az > 1 && spread(j0) < spread(j1);
    const ComplexPair& known = byJ1 ? j1 : j0;
    const ComplexPair& formed = byJ1 ? J[1] : J[0];
    const ComplexPair f = div(known, formed);
    const auto usable = [](double v) { return std::isfinite(v) && v > 0; };
    const bool apart = !(usable(spread(f)) && spread(f) > 0x1p-960) && usable(spread(formed)) && usable(spread(known));
    if (!apart) {
        for (int n = 0; n <= N; ++n) J[n] = mul(J[n], f);
    } else {
        // The recurrence's own scale and that of j_0 lie further apart than the double range
        // (its start value 1e-300 stands for a true j_n at the top order that for a large
        // |Im z| lies far above 1, 1e10 at z = 224 + 299i): the factor is applied as one near
        // 1 and a power of 2, each order taken to its own size.
        const int ek = std::ilogb(spread(known)), ef = std::ilogb(spread(formed));
        const ComplexPair fm = div(scale(known, std::ldexp(1.0, -ek)), scale(formed, std::ldexp(1.0, -ef)));
        for (int n = 0; n <= N; ++n) {
            const ComplexPair v = mul(J[n], fm);
            J[n] = {std::ldexp(v[0], ek - ef), std::ldexp(v[1], ek - ef)};
        }
    }
    J[0] = j0;
    if (byJ1) J[1] = j1;
}

// y_n of a real argument upward from y_0 and y_1; beyond the double range (tiny arguments)
// the orders stay infinite rather than turning into NaN.
void upwardY(const ComplexOrderOver& invx, std::vector<double>& y)
{
    for (std::size_t n = 2; n < y.size(); ++n)
        y[n] = std::isfinite(y[n - 1]) ? invx.times(2.0 * n - 1)[0] * y[n - 1] - y[n - 2] : y[n - 1];
}

// j_n and y_n of the real x, and the x tables built on them (common to both routines).
void fillX(double x, int N, DebyeTables& t)
{
    const double s = std::sin(x), c = std::cos(x);
    ComplexTable J(std::size_t(N) + 1);
    const ComplexOrderOver invx = numerics::ComplexOrderOverOf({x, 0.0}, {0.0, 0.0});
    besselJ({x, 0.0}, invx, N, {s / x, 0.0}, {s / (x * x) - c / x, 0.0}, J);
    for (int n = 0; n <= N; ++n) t.JnX[n] = J[n][0];
    t.YnX[0] = -c / x;
    t.YnX[1] = -c / (x * x) - s / x;
    upwardY(invx, t.YnX);

    t.PsiX[0] = x * t.JnX[0];
    t.ChiX[0] = c;
    t.XYnX[0] = x * t.YnX[0];
    t.DebyeCplxA[0] = {t.PsiX[0], x * t.YnX[0]};
    t.DebyeCplxC[0] = timesI(t.DebyeCplxA[0]);
    t.DebyeCplxE[0] = conj(t.DebyeCplxA[0]);
    t.DebyeCplxG[0] = conj(t.DebyeCplxC[0]);
    for (int n = 1; n <= N; ++n) {
        t.PsiX[n] = x * t.JnX[n];
        t.ChiX[n] = t.PsiX[n - 1] - n * t.PsiX[n] / x;
        t.XYnX[n] = x * t.YnX[n];
        t.XYnDerivX[n] = t.XYnX[n - 1] - n * t.XYnX[n] / x;
        t.DebyeCplxA[n] = {t.PsiX[n], x * t.YnX[n]};
        t.DebyeCplxC[n] = sub(t.DebyeCplxA[n - 1], scale(t.DebyeCplxA[n], n / x));
        t.DebyeCplxE[n] = conj(t.DebyeCplxA[n]);
        t.DebyeCplxG[n] = conj(t.DebyeCplxC[n]);
    }
}

bool finite(const ComplexPair& a) { return std::isfinite(a[0]) && std::isfinite(a[1]); }

// a times 2^e, exactly, wherever the result lies within the double range.
ComplexPair timesPow2(const ComplexPair& a, int e) { return {std::ldexp(a[0], e), std::ldexp(a[1], e)}; }

// The functions of z at one order in the form the coefficients need: the ratios
// rB = xi_(n-1) / xi_n and rF = zeta_(n-1) / zeta_n, rho = xi_n / zeta_n, and zeta_n = F / g
// with the real factor 1 / g kept apart where zeta_n itself may leave the double range (g is 0
// where 1 / g is beyond it).
struct ZOrder {
    ComplexPair rB, rF, rho, F;
    double g = 1;
};

ZOrder fromValues(const DebyeTables& t, int n)
{
    const ComplexPair& B = t.DebyeCplxB[n];
    const ComplexPair& F = t.DebyeCplxF[n];
    return {div(t.DebyeCplxB[n - 1], B), div(t.DebyeCplxF[n - 1], F), div(B, F), F, 1.0};
}

// A value of a recurrence over the orders that may pass far beyond the double range: a
// mantissa m held within 2^+-32, a real factor near 1 and a power of 2 apart, all exact, so
// that the value keeps the rounding of m wherever it lies.
struct Carried {
    ComplexPair m;
    int k = 0;
    double base = 1;
    double factor = 1;  // base 2^k (0 or infinite beyond the double range)
    void renormalise()
    {
        const double s = spread(m);
        if ((s > 0 && s < 0x1p-32) || s > 0x1p32) {
            const int e = std::ilogb(s);
            m = timesPow2(m, -e);
            k += e;
            factor = std::ldexp(base, k);
        }
    }
    ComplexPair value() const { return scale(m, factor); }
};

// The functions of z at orders 1 .. N from the tables while xi_n and zeta_n lie within the
// double range, and beyond it (a small |z|, an index far below 1, where y_n(z) overflows within
// the series) from the upward recurrences of the ratios themselves, which are stable there (both
// Hankel functions grow as y_n): xi_n / xi_(n-1) = (2n - 1) / z - xi_(n-2) / xi_(n-1), the same
// for zeta, rho_n = rho_(n-1) rF_n / rB_n, and zeta_n carried with its size apart.
void ratiosBeyondRange(const DebyeTables& t, const ComplexOrderOver& invz, int N, std::vector<ZOrder>& zo)
{
    ComplexPair rB = div(t.DebyeCplxD[0], t.DebyeCplxB[0]), rF = div(t.DebyeCplxH[0], t.DebyeCplxF[0]);
    ComplexPair rho = div(t.DebyeCplxB[0], t.DebyeCplxF[0]);
    Carried zeta{t.DebyeCplxF[0]};
    bool carried = false;
    for (int n = 1; n <= N; ++n) {
        const ComplexPair &B = t.DebyeCplxB[n], &F = t.DebyeCplxF[n];
        if (!carried && finite(B) && finite(F) && spread(B) > 0 && spread(F) > 0) {
            const ZOrder o = fromValues(t, n);
            if (finite(o.rB) && finite(o.rF) && finite(o.rho)) {
                zo[n] = o;
                rB = o.rB;
                rF = o.rF;
                rho = o.rho;
                zeta = Carried{F};
                continue;
            }
        }
        if (!carried) {
            zeta.renormalise();
            carried = true;
        }
        const ComplexPair w = invz.times(2.0 * n - 1);
        rB = div({1.0, 0.0}, sub(w, rB));
        rF = div({1.0, 0.0}, sub(w, rF));
        rho = mul(rho, div(rF, rB));
        zeta.m = mul(zeta.m, div({1.0, 0.0}, rF));
        zeta.renormalise();
        zo[n] = {rB, rF, rho, zeta.m, std::ldexp(1.0, -zeta.k)};
    }
}

// e^v as base 2^k with base within [2^-1/2, 2^1/2], to the rounding of one exp: ln 2 in two
// parts, the first short enough that k times it is exact for |k| up to 2^20. A |v| beyond
// 7e5 is taken as 7e5: e^v is then 0 or infinite, and stays so over the longest series.
Carried expSplit(double v)
{
    constexpr double ln2hi = 6.93147180369123816490e-01, ln2lo = 1.90821492927058770002e-10;
    v = std::clamp(v, -7e5, 7e5);
    const double k = std::nearbyint(v / std::log(2.0));
    const double base = std::exp((v - k * ln2hi) - k * ln2lo);
    return {{1.0, 0.0}, int(k), base, std::ldexp(base, int(k))};
}

// The eight Debye coefficients of order n for the index m (complex in general), and the
// term p = 0, (R22 - 1) / 2, formed without the subtraction from 1 that would lose it where
// R22 is close to 1 (small spheres, orders beyond the edge). Everything is written with
// ratios of the functions, so that no product of two of them (which leave the double range
// for small x or a strongly absorbing sphere) is formed:
//   W = C F - mu A H = A F (Lx - mu LF), U = C B - mu A D = A B (Lx - mu LB),
//   V = G F - mu E H = E F (LE - mu LF), V + W = 2 F (psi'(x) - mu psi(x) LF),
// with the logarithmic derivatives L = f' / f = f_(n-1) / f_n - n / t. The terms n / t are
// taken out together: Lx - mu LF = rA - mu rF - (n / x)(1 - mu / m), which for TE (mu = m)
// leaves no difference of the two large n / t that cancel for a small sphere.
// Orders whose functions of x are beyond the double range reflect totally and transmit
// nothing: their true coefficients are R = 1, T = 0 to far beyond double precision.
void coefficientsAt(DebyeTables& t, int n, double x, const ComplexPair& m, const ZOrder& zo)
{
    const ComplexPair& A = t.DebyeCplxA[n];
    const ComplexPair& E = t.DebyeCplxE[n];
    const ComplexPair rA = div(t.DebyeCplxA[n - 1], A), rE = div(t.DebyeCplxE[n - 1], E), EA = div(E, A);
    const ComplexPair psiA = div({t.PsiX[n], 0.0}, A), psi1A = div({t.PsiX[n - 1], 0.0}, A);
    const ComplexPair one{1.0, 0.0}, zero{0.0, 0.0};
    const ComplexPair AF = mul(A, zo.F);
    // Only R11 reads xi_n(z) (rB and rho), which for a gain medium beyond debye::kMaxDebyeGain
    // may pass the double range while the external reflection, made of zeta_n(z), keeps its
    // value: the term p = 0 is formed there, and the waves that cross the sphere are not (their
    // growth is beyond the range too).
    const bool ok = finite(rA) && finite(rE) && finite(EA) && finite(psiA) && finite(psi1A) && finite(zo.rF);
    const bool inner = finite(zo.rB) && finite(zo.rho);
    for (int set = 0; set < 2; ++set) {
        const bool te = set == 0;
        const ComplexPair mu = te ? m : div(one, m);
        ComplexTable& R11 = te ? t.R11m : t.R11e;
        ComplexTable& R22 = te ? t.R22m : t.R22e;
        ComplexTable& T21 = te ? t.T21m : t.T21e;
        ComplexTable& T12 = te ? t.T12m : t.T12e;
        ComplexTable& P0 = te ? t.Term0m : t.Term0e;
        if (!ok) {
            R11[n] = R22[n] = one;
            T21[n] = T12[n] = P0[n] = zero;
            continue;
        }
        const ComplexPair k = te ? zero : scale(sub(one, div(mu, m)), n / x);
        const ComplexPair den = sub(sub(rA, mul(mu, zo.rF)), k);
        R22[n] = neg(mul(EA, div(sub(sub(rE, mul(mu, zo.rF)), k), den)));
        P0[n] = neg(div(sub(sub(psi1A, mul(mu, mul(psiA, zo.rF))), mul(k, psiA)), den));
        R11[n] = inner ? neg(mul(zo.rho, div(sub(sub(rA, mul(mu, zo.rB)), k), den))) : one;
        if (!inner) {
            T21[n] = T12[n] = zero;
            continue;
        }
        const ComplexPair W = mul(AF, den);
        if (finite(W) && (W[0] != 0 || W[1] != 0)) {
            T21[n] = div({0.0, 2.0 * zo.g}, W);
            T12[n] = mul(mu, T21[n]);
        }
        if (!(finite(W) && (W[0] != 0 || W[1] != 0)) || !finite(T21[n]) || !finite(T12[n])) {
            T21[n] = T12[n] = zero;  // |W| beyond the double range: nothing is transmitted
        }
    }
}

// The coefficients of the single term p at order n. a_n, b_n carry the sign of the Debye terms
// (their sum over p is minus the Mie coefficient); the internal pair is stored as c_n with b_n's
// denominator and d_n with a_n's, and summed over p >= 1 gives the internal-field coefficients.
void termStep(DebyeTables& t, int n, int p, double m)
{
    if (p == 0) {
        t.MieAn[n] = t.Term0e[n];
        t.MieBn[n] = t.Term0m[n];
        return;
    }
    const int k = p > 1 ? p - 1 : 0;  // a negative p (a range of terms) gives the term p = 1
    const ComplexPair Qe = cpow(t.R11e[n], k);
    const ComplexPair Qm = cpow(t.R11m[n], k);
    t.MieAn[n] = scale(mul(mul(t.T21e[n], t.T12e[n]), Qe), 0.5);
    t.MieBn[n] = scale(mul(mul(t.T21m[n], t.T12m[n]), Qm), 0.5);
    t.MieDn[n] = mul(t.T21e[n], Qe);
    t.MieCn[n] = scale(mul(t.T21m[n], Qm), m);
}

// One of the internal-field equation sets at order n (real m > 1).
void equationSet(DebyeTables& t, int n, double m, InternalEquations set)
{
    const double psi = t.PsiX[n], psim = t.PsiMX[n][0], dpsi = t.ChiX[n], dpsim = t.ChiMX[n][0];
    const ComplexPair xi = t.DebyeCplxA[n], dxi = t.DebyeCplxC[n];
    const double eta = t.XYnX[n], deta = t.XYnDerivX[n];
    ComplexPair& an = t.MieAn[n];
    ComplexPair& bn = t.MieBn[n];
    ComplexPair& cn = t.MieCn[n];
    ComplexPair& dn = t.MieDn[n];
    const ComplexPair one{1.0, 0.0};
    switch (set) {
        case InternalEquations::Grandy522: {
            // 1 / (1 - R11) sums the internal reflections; where R11 rounds to 1 (orders far
            // beyond the edge) what they carry is below the rounding of R11 and is left out.
            const auto overOneMinus = [&](const ComplexPair& v, const ComplexPair& R11) {
                const ComplexPair d = sub(one, R11);
                return d[0] == 0 && d[1] == 0 ? ComplexPair{0.0, 0.0} : div(v, d);
            };
            an = scale(sub(scale(t.Term0e[n], -2.0), overOneMinus(mul(t.T21e[n], t.T12e[n]), t.R11e[n])), 0.5);
            bn = scale(sub(scale(t.Term0m[n], -2.0), overOneMinus(mul(t.T21m[n], t.T12m[n]), t.R11m[n])), 0.5);
            cn = overOneMinus(t.T21e[n], t.R11e[n]);
            dn = overOneMinus(t.T12m[n], t.R11m[n]);
            break;
        }
        case InternalEquations::Grandy388: {
            const ComplexPair Da = sub(scale(xi, dpsim), scale(scale(dxi, psim), m));
            an = div(real(psi * dpsim - m * (psim * dpsi)), Da);
            const ComplexPair Db = sub(scale(dxi, psim), scale(scale(xi, dpsim), m));
            bn = div(real(psim * dpsi - m * (dpsim * psi)), Db);
            cn = div({0.0, -m}, Da);
            dn = div({0.0, m}, Db);
            break;
        }
        case InternalEquations::Grandy3132: {
            const double Na = psi * dpsim - (m * psim) * dpsi;
            const double Ma = xi[1] * dpsim - (m * psim) * dxi[1];
            const double Nb = psim * dpsi - (m * dpsim) * psi;
            const double Mb = dxi[1] * psim - (m * dpsim) * xi[1];
            an = div(real(Na), {Na, Ma});
            bn = div(real(Nb), {Nb, Mb});
            cn = div({0.0, -m}, {Na, Ma});
            dn = div({0.0, m}, {Nb, Mb});
            break;
        }
        case InternalEquations::BH456: {
            an = div(sub(real((m * psim) * dpsi), real(psi * dpsim)), sub(scale(dxi, m * psim), scale(xi, dpsim)));
            bn = div(real(psim * dpsi - (m * psi) * dpsim), sub(scale(dxi, psim), scale(scale(xi, m), dpsim)));
            const ComplexPair wr = sub(scale(dxi, psi), scale(xi, dpsi));
            cn = div(wr, sub(scale(dxi, psim / m), scale(xi, dpsim)));
            dn = div(wr, sub(scale(dxi, psim), scale(xi, dpsim / m)));
            break;
        }
        case InternalEquations::Lock215:
        case InternalEquations::LockJOSAA: {
            // The two sets differ only in the order in which they form the same values.
            const double Na = psi * dpsim - (m * dpsi) * psim;
            const double Ma = eta * dpsim - (m * deta) * psim;
            const double Nb = (m * psi) * dpsim - dpsi * psim;
            const double Mb = (m * eta) * dpsim - deta * psim;
            an = div(real(Na), {Na, Ma});
            cn = div({0.0, -m}, {Na, Ma});
            bn = div(real(Nb), {Nb, Mb});
            dn = div({0.0, -m}, {Nb, Mb});
            break;
        }
        case InternalEquations::ArrudaJOSAA: {
            const ComplexPair Da{(m * psim) * dxi[0] - xi[0] * dpsim, (m * psim) * dxi[1] - dpsim * xi[1]};
            const ComplexPair Db{psim * dxi[0] - (m * xi[0]) * dpsim, dxi[1] * psim - (m * xi[1]) * dpsim};
            an = div(real((m * psim) * dpsi - psi * dpsim), Da);
            dn = div({0.0, m}, Da);
            bn = div(real(psim * dpsi - (m * psi) * dpsim), Db);
            cn = div({0.0, m}, Db);
            break;
        }
        case InternalEquations::Lock418: break;
    }
}

void maskInternal(DebyeTables& t, double x, int nStop, CoefficientContext& ctx)
{
    for (int n = 0; n <= nStop; ++n) ApplyPartialWaveRule(ctx.partial, x, n, t.MieCn[n], t.MieDn[n]);
    t.OrderLoop = nStop + 1;
}

int roundedOrder(double v)
{
    if (std::isnan(v)) return 0;
    const double lim = double(std::numeric_limits<int>::max());
    return int(std::nearbyint(std::clamp(v, -lim, lim)));
}

}  // namespace

void ApplyPartialWaveRule(PartialWaveRule& rule, double x, int n, ComplexPair& first, ComplexPair& second)
{
    using numerics::PartialWaveOption;
    const ComplexPair zero{0.0, 0.0};
    const bool atN = double(n) == rule.order;
    switch (rule.option) {
        case PartialWaveOption::Full: break;
        case PartialWaveOption::Partial:
            rule.PartialNMin = roundedOrder(x * rule.from);
            rule.PartialNMax = roundedOrder(x * rule.to);
            if (n < rule.PartialNMin || n > rule.PartialNMax) first = second = zero;
            break;
        case PartialWaveOption::AnOnly:
            if (!atN) first = zero;
            second = zero;
            break;
        case PartialWaveOption::BnOnly:
            if (!atN) second = zero;
            first = zero;
            break;
        case PartialWaveOption::ExceptAn:
            if (atN) first = zero;
            break;
        case PartialWaveOption::ExceptBn:
            if (atN) second = zero;
            break;
    }
}

void Debye_Coefficients_Real(double x, double RefRel1, double RefRel2, int nStop, DebyeTables& t,
                             CoefficientContext& ctx)
{
    (void)RefRel2;
    ctx.refused = !DebyeCoefficientsDomain(x, RefRel1, RefRel2, nStop, ctx.reflectionOnly);
    const int N = std::clamp(nStop, 2, kMaxDebyeOrder);
    resizeAll(t, N);
    if (ctx.refused) return;
    fillX(x, N, t);

    ComplexPair zh, zl;
    numerics::ProductWithRounding(x, RefRel1, 0.0, zh, zl);
    const double z = zh[0];
    const ComplexOrderOver invz = numerics::ComplexOrderOverOf(zh, zl);
    // sin and cos of the exact product z + zl.
    const double s = std::sin(z) + zl[0] * std::cos(z), c = std::cos(z) - zl[0] * std::sin(z);
    besselJ(zh, invz, N, {s / z, 0.0}, {s / (z * z) - c / z, 0.0}, t.JnMX);
    std::vector<double> yn(std::size_t(N) + 1, 0.0);
    yn[0] = -c / z;
    yn[1] = -c / (z * z) - s / z;
    upwardY(invz, yn);

    for (int n = 0; n <= N; ++n) {
        const double jn = t.JnMX[n][0];
        t.JnMX[n][1] = 0.0;
        t.YnMX[n] = real(yn[n]);
        t.PsiMX[n] = real(z * jn);
        t.ChiMX[n] = real(n == 0 ? c : t.PsiMX[n - 1][0] - n * t.PsiMX[n][0] / z);
        t.DebyeCplxB[n] = {z * jn, z * yn[n]};
        t.DebyeCplxD[n] = n == 0 ? timesI(t.DebyeCplxB[0]) : sub(t.DebyeCplxB[n - 1], scale(t.DebyeCplxB[n], n / z));
        t.DebyeCplxF[n] = conj(t.DebyeCplxB[n]);
        t.DebyeCplxH[n] = conj(t.DebyeCplxD[n]);
    }

    const ComplexPair m{RefRel1, 0.0};
    for (int n = 1; n <= N; ++n) {
        coefficientsAt(t, n, x, m, fromValues(t, n));
        if (ctx.debyeMethod) termStep(t, n, ctx.termP, RefRel1);
        else equationSet(t, n, RefRel1, ctx.equations);
    }
    maskInternal(t, x, N, ctx);
    t.source = {x, RefRel1, RefRel2, N};
}

void Debye_Coefficients_Complex(double x, double RefRel1, double RefRel2, int nStop, DebyeTables& t,
                                CoefficientContext& ctx)
{
    ctx.refused = !DebyeCoefficientsDomain(x, RefRel1, RefRel2, nStop, ctx.reflectionOnly);
    const int N = std::clamp(nStop, 2, kMaxDebyeOrder);
    resizeAll(t, N);
    if (ctx.refused) return;
    fillX(x, N, t);
    // fillX also fills x y_n and its derivative, which only the equation sets read.

    ComplexPair z, zl;
    numerics::ProductWithRounding(x, RefRel1, RefRel2, z, zl);
    const ComplexOrderOver invz = numerics::ComplexOrderOverOf(z, zl);
    // The functions of z grow or decay as e^(+-|Im z|). Below kScaleFrom they are formed as
    // values; above it every table of z holds them multiplied by zScale = e^-|Im z|, and the
    // coefficients come from ratios that stay within the double range whatever |Im z|.
    const double b = std::fabs(z[1]), sg = z[1] < 0 ? -1.0 : 1.0;
    const bool scaled = b > kScaleFrom;
    const double zScale = scaled ? std::exp(-b) : 1.0;
    t.zScale = zScale;
    // sin z, cos z (times zScale) and e^(i sg z) (times e^b when scaled), each without the
    // difference of two large exponentials.
    const double e = std::exp(-2 * b), eb = scaled ? 1.0 : std::exp(-b);
    const double hp = scaled ? (1 + e) / 2 : std::cosh(b), hm = scaled ? (1 - e) / 2 : std::sinh(b);
    // The rounding zl of m x enters to first order: sin(z + zl) = sin z + zl cos z.
    const ComplexPair sinRounded{std::sin(z[0]) * hp, sg * std::cos(z[0]) * hm};
    const ComplexPair cosRounded{std::cos(z[0]) * hp, -sg * std::sin(z[0]) * hm};
    const ComplexPair sinz = add(sinRounded, mul(zl, cosRounded)), cosz = sub(cosRounded, mul(zl, sinRounded));
    const ComplexPair expz =
        mul(ComplexPair{std::cos(z[0]) * eb, sg * std::sin(z[0]) * eb}, add({1.0, 0.0}, scale(timesI(zl), sg)));

    // The Hankel function that the upward recurrence carries stably is the one that decays
    // into the sphere's absorption: u = psi + i sg chi (xi_n for Im z >= 0, zeta_n below), with
    // u_0 = -i sg e^(i sg z) and u'_0 = e^(i sg z). The other one is 2 psi - u; psi_n comes
    // from the downward recurrence. Forming either Hankel function from psi and an upward y_n
    // instead loses every digit once e^(2 |Im z|) passes the double precision.
    auto& J = t.JnMX;
    auto& Y = t.YnMX;
    auto& U = sg > 0 ? t.DebyeCplxB : t.DebyeCplxF;
    auto& dU = sg > 0 ? t.DebyeCplxD : t.DebyeCplxH;
    auto& V = sg > 0 ? t.DebyeCplxF : t.DebyeCplxB;
    auto& dV = sg > 0 ? t.DebyeCplxH : t.DebyeCplxD;
    std::vector<ZOrder> zo(std::size_t(N) + 1);
    if (!scaled) {
        const ComplexPair z2 = mul(z, z);
        besselJ(z, invz, N, div(sinz, z), sub(div(sinz, z2), div(cosz, z)), J);
        if (std::fabs(sinz[0]) < 1e-6 && std::fabs(sinz[1]) < 1e-6) J[0] = {0.0, 0.0};  // at a zero of sin z
        const ComplexPair isz = scale(timesI(z), sg);
        if (b > kHankelUpwardFrom) {
            U[0] = scale(timesI(expz), -sg);
            dU[0] = expz;
            U[1] = sub(mul(U[0], invz.times(1.0)), dU[0]);
            for (int n = 2; n <= N; ++n) U[n] = sub(mul(U[n - 1], invz.times(2.0 * n - 1)), U[n - 2]);
        } else {
            // Nearly real z: y_n upward is stable and psi + i z y_n keeps the small psi part of
            // u exactly (which the upward u rounds away where u is large, n above |z|).
            Y[0] = div(neg(cosz), z);
            Y[1] = sub(div(neg(cosz), z2), div(sinz, z));
            for (int n = 2; n <= N; ++n) Y[n] = sub(mul(Y[n - 1], invz.times(2.0 * n - 1)), Y[n - 2]);
            for (int n = 0; n <= N; ++n) {
                U[n] = add(mul(z, J[n]), mul(isz, Y[n]));
                V[n] = sub(mul(z, J[n]), mul(isz, Y[n]));
            }
            dU[0] = expz;
        }
        for (int n = 0; n <= N; ++n) {
            t.PsiMX[n] = mul(z, J[n]);
            if (n > 0) {
                const ComplexPair nz = invz.times(n);
                t.ChiMX[n] = sub(t.PsiMX[n - 1], mul(t.PsiMX[n], nz));
                dU[n] = sub(U[n - 1], mul(U[n], nz));
            } else {
                t.ChiMX[0] = cosz;
            }
            if (b > kHankelUpwardFrom) {
                V[n] = sub(scale(t.PsiMX[n], 2.0), U[n]);
                dV[n] = sub(scale(t.ChiMX[n], 2.0), dU[n]);
                Y[n] = div(sub(U[n], t.PsiMX[n]), isz);
            } else {
                dV[n] = n > 0 ? sub(V[n - 1], mul(V[n], invz.times(n))) : sub(cosz, scale(timesI(sinz), sg));
            }
        }
        ratiosBeyondRange(t, invz, N, zo);
    } else {
        // Im z beyond kScaleFrom (absorbing, Im z > 0): D_n = psi'_n / psi_n downward,
        // L_n = xi'_n / xi_n upward, r_n = xi_n / psi_n from their ratios and r_0 = -2q / (1 - q)
        // with q = e^(2iz) (|q| = e^(-2|Im z|)); then rho = xi / zeta = r / (2 - r),
        // zeta'/zeta = (1 + rho) D - rho L and zeta_n from zeta_0 e^(-|Im z|) = i e^(-i Re z).
        // r and zeta_n are carried with their sizes apart: r starts at e^(-2|Im z|), below the
        // double range from |Im z| = 354, and grows back to 1 and beyond past the order |z|;
        // zeta_n e^(-|Im z|) falls by about e^(-n^2 |Im z| / (2 |z|^2)) below that order.
        // A negative Im z (a gain medium) is formed from the conjugate: every function of z is
        // the conjugate of the function of the conjugate argument, xi and zeta exchanged.
        const ComplexPair w{z[0], b}, wl{zl[0], sg * zl[1]};
        const ComplexOrderOver invw = numerics::ComplexOrderOverOf(w, wl);
        const int top = downwardStart(N, std::hypot(w[0], w[1]));
        std::vector<ComplexPair> Dn(std::size_t(N) + 1, ComplexPair{0.0, 0.0});
        ComplexPair D{0.0, 0.0};
        for (int n = top; n >= 1; --n) {
            const ComplexPair nz = invw.times(n);
            if (n <= N) Dn[n] = D;
            D = sub(nz, div({1.0, 0.0}, add(D, nz)));
        }
        // q = e^(2iw) = e^(2i Re w) e^(-2b), with the rounding of w to first order.
        const ComplexPair qUnit =
            mul(ComplexPair{std::cos(2 * w[0]), std::sin(2 * w[0])}, add({1.0, 0.0}, scale(timesI(wl), 2.0)));
        const ComplexPair q = scale(qUnit, e);
        Carried r = expSplit(-2 * b);
        r.m = div(scale(qUnit, -2.0), sub({1.0, 0.0}, q));
        ComplexPair L{0.0, 1.0};
        // i e^(-i Re w), with the rounding of w to first order.
        Carried zeta{mul({std::sin(w[0]), std::cos(w[0])}, sub({1.0, 0.0}, timesI(wl)))};
        // g = e^-b 2^-k for the coefficients (zeta_n = zeta.m / g), formed again when k changes.
        const Carried eb = expSplit(-b);
        double g = eb.factor;
        int gk = 0;
        const ComplexPair one{1.0, 0.0}, two{2.0, 0.0};
        for (int n = 0; n <= N; ++n) {
            const ComplexPair nz = invw.times(n);
            // rho = r / (2 - r) is -1 to rounding long before r's value leaves the double range.
            const ComplexPair rv = r.value();
            ComplexPair rho = r.k > 900 ? ComplexPair{-1.0, 0.0} : div(rv, sub(two, rv));
            ComplexPair LF = sub(mul(add(one, rho), Dn[n]), mul(rho, L));
            if (n == 0) {
                rho = neg(q);
                LF = {0.0, -1.0};  // zeta'_0 / zeta_0 = e^(-iz) / (i e^(-iz))
            } else {
                zeta.m = div(zeta.m, add(LF, nz));
                zeta.renormalise();
                if (zeta.k != gk) {
                    gk = zeta.k;
                    g = std::ldexp(eb.base, eb.k - gk);
                }
            }
            // Tables, scaled by zScale, for Im z > 0 (conjugated and exchanged below).
            const ComplexPair zv = zeta.value();
            const ComplexPair xi = mul(rho, zv);
            ComplexPair F = zv, H = mul(LF, zv), B = xi, Dd = mul(L, xi);
            ComplexPair psi = scale(add(F, B), 0.5), dpsi = scale(add(H, Dd), 0.5);
            ComplexPair jn = mul(psi, invw.hi), yn = div(sub(B, F), scale(timesI(w), 2.0));
            ZOrder o{add(L, nz), add(LF, nz), rho, zeta.m, g};
            if (sg < 0) {
                for (ComplexPair* v : {&F, &H, &B, &Dd, &psi, &dpsi, &jn, &yn}) *v = conj(*v);
                std::swap(F, B);
                std::swap(H, Dd);
                // Now xi = conj(zeta(w)) is the small one and zeta = conj(xi(w)) the large one.
                o = {conj(o.rF), conj(o.rB), div(one, conj(rho)), conj(mul(rho, zeta.m)), g};
            }
            t.DebyeCplxB[n] = B;
            t.DebyeCplxD[n] = Dd;
            t.DebyeCplxF[n] = F;
            t.DebyeCplxH[n] = H;
            t.PsiMX[n] = psi;
            t.ChiMX[n] = dpsi;
            J[n] = jn;
            Y[n] = yn;
            zo[n] = o;
            // Next order: L_(n+1) = 1 / ((n+1)/z - L_n) - (n+1)/z, r_(n+1) from the ratios
            // psi_n / psi_(n+1) = D_(n+1) + (n+1)/z and xi_n / xi_(n+1) = L_(n+1) + (n+1)/z.
            if (n < N) {
                const ComplexPair nz1 = invw.times(n + 1);
                L = sub(div(one, sub(nz1, L)), nz1);
                r.m = mul(r.m, div(add(Dn[n + 1], nz1), add(L, nz1)));
                r.renormalise();
            }
        }
    }

    const ComplexPair m{RefRel1, RefRel2};
    for (int n = 1; n <= N; ++n) coefficientsAt(t, n, x, m, zo[n]);
    maskInternal(t, x, N, ctx);
    t.source = {x, RefRel1, RefRel2, N};
}

void Debye_R11(double x, double RefRel1, double RefRel2, int nt1, double& t21, double& t22, double& t23, double& t24,
               double& t25, double& t26, int t30, DebyeTables& t, CoefficientContext& ctx)
{
    if (nt1 < 1 || nt1 > kMaxR11Order) {
        ctx.refused = true;
        if (t30 == 0 || t30 == 1) t21 = t22 = t23 = t24 = t25 = t26 = 0;
        return;
    }
    Debye_Coefficients_Complex(x, RefRel1, RefRel2, nt1 + 10, t, ctx);
    if (ctx.refused && (t30 == 0 || t30 == 1)) {
        t21 = t22 = t23 = t24 = t25 = t26 = 0;
        return;
    }
    t.OrderLoop = nt1;
    const std::size_t n = std::size_t(std::max(nt1, 0));
    const ComplexTable* R = nullptr;
    const ComplexTable* T21 = nullptr;
    const ComplexTable* T12 = nullptr;
    if (t30 == 0) {
        R = &t.R11m;
        T21 = &t.T21m;
        T12 = &t.T12m;
    } else if (t30 == 1) {
        R = &t.R11e;
        T21 = &t.T21e;
        T12 = &t.T12e;
    } else {
        return;
    }
    t21 = (*R)[n][0];
    t22 = (*R)[n][1];
    t23 = (*T21)[n][0];
    t24 = (*T21)[n][1];
    t25 = (*T12)[n][0];
    t26 = (*T12)[n][1];
}

}  // namespace debye
