#include "debye/Coefficients.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numerics/ContinuedFraction.h"

namespace debye {

namespace {

constexpr double kEps = 1e-6;       // distance from a zero of sin at which the start values are shifted
constexpr double kScaleFrom = 300;  // |Im z| above which the functions of z are held scaled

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

void resizeAll(DebyeTables& t, int nStop)
{
    const std::size_t n = std::size_t(nStop) + 1;
    t.nStop = nStop;
    t.zScale = 1.0;
    for (auto* v : {&t.JnX, &t.YnX, &t.PsiX, &t.ChiX, &t.XYnX, &t.XYnDerivX}) v->assign(n, 0.0);
    for (auto* v : {&t.JnMX,       &t.YnMX,       &t.PsiMX,      &t.ChiMX,      &t.DebyeCplxA, &t.DebyeCplxB,
                    &t.DebyeCplxC, &t.DebyeCplxD, &t.DebyeCplxE, &t.DebyeCplxF, &t.DebyeCplxG, &t.DebyeCplxH,
                    &t.R11m,       &t.R22m,       &t.T21m,       &t.T12m,       &t.R11e,       &t.R22e,
                    &t.T21e,       &t.T12e,       &t.MieAn,      &t.MieBn,      &t.MieCn,      &t.MieDn})
        v->assign(n, ComplexPair{0.0, 0.0});
}

// j_n(z) at order n from the continued fraction; near a zero of sin z (real z) the mean of the
// values at z - eps and z + eps.
ComplexPair jnStart(int n, double zr, double zi, bool nearZero)
{
    ComplexPair r{0.0, 0.0};
    if (!nearZero) {
        numerics::ComplexContinuedFraction(n, zr, zi, r);
        return r;
    }
    ComplexPair a{0.0, 0.0}, b{0.0, 0.0};
    numerics::ComplexContinuedFraction(n, zr - kEps, zi, a);
    numerics::ComplexContinuedFraction(n, zr + kEps, zi, b);
    return {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2};
}

// j_n and y_n of the real x, and the x tables built on them (common to both routines).
void fillX(double x, int N, DebyeTables& t)
{
    const bool nearZero = std::fabs(std::sin(x)) < kEps;
    t.JnX[N] = jnStart(N, x, 0.0, nearZero)[0];
    t.JnX[N - 1] = jnStart(N - 1, x, 0.0, nearZero)[0];
    for (int n = N - 2; n >= 0; --n) t.JnX[n] = (2 * n + 3) * t.JnX[n + 1] / x - t.JnX[n + 2];
    t.YnX[0] = -std::cos(x) / x;
    t.YnX[1] = -std::cos(x) / (x * x) - std::sin(x) / x;
    for (int n = 2; n <= N; ++n) t.YnX[n] = (2 * n - 1) * t.YnX[n - 1] / x - t.YnX[n - 2];

    t.PsiX[0] = x * t.JnX[0];
    t.ChiX[0] = std::cos(x);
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

// The eight Debye coefficients of order n for the index m (complex in general).
// The functions of z may be held scaled by zScale (a common factor of all of them): R11 and R22
// are ratios of expressions linear in them, T21 and T12 carry the factor once.
void coefficientsAt(DebyeTables& t, int n, const ComplexPair& m, double zScale = 1.0)
{
    const ComplexPair& A = t.DebyeCplxA[n];
    const ComplexPair& B = t.DebyeCplxB[n];
    const ComplexPair& C = t.DebyeCplxC[n];
    const ComplexPair& D = t.DebyeCplxD[n];
    const ComplexPair& E = t.DebyeCplxE[n];
    const ComplexPair& F = t.DebyeCplxF[n];
    const ComplexPair& G = t.DebyeCplxG[n];
    const ComplexPair& H = t.DebyeCplxH[n];
    const ComplexPair twoI{0.0, 2.0 * zScale};
    const ComplexPair CF = mul(C, F), AH = mul(A, H), CB = mul(C, B), AD = mul(A, D), GF = mul(G, F), EH = mul(E, H);

    const ComplexPair W = sub(CF, mul(m, AH));
    t.R11m[n] = div(neg(sub(CB, mul(m, AD))), W);
    t.R22m[n] = div(neg(sub(GF, mul(m, EH))), W);
    t.T21m[n] = div(twoI, W);
    t.T12m[n] = div(mul(twoI, m), W);

    const ComplexPair We = sub(CF, div(AH, m));
    t.R11e[n] = div(neg(sub(CB, div(AD, m))), We);
    t.R22e[n] = div(neg(sub(GF, div(EH, m))), We);
    t.T21e[n] = div(twoI, We);
    t.T12e[n] = div(div(twoI, m), We);
}

// The coefficients of the single term p at order n. a_n, b_n carry the sign of the Debye terms
// (their sum over p is minus the Mie coefficient); the internal pair is stored as c_n with b_n's
// denominator and d_n with a_n's, and summed over p >= 1 gives the internal-field coefficients.
void termStep(DebyeTables& t, int n, int p, double m)
{
    if (p == 0) {
        t.MieAn[n] = {(t.R22e[n][0] - 1) / 2, t.R22e[n][1] / 2};
        t.MieBn[n] = {(t.R22m[n][0] - 1) / 2, t.R22m[n][1] / 2};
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
            an = scale(sub(sub(one, t.R22e[n]), div(mul(t.T21e[n], t.T12e[n]), sub(one, t.R11e[n]))), 0.5);
            bn = scale(sub(sub(one, t.R22m[n]), div(mul(t.T21m[n], t.T12m[n]), sub(one, t.R11m[n]))), 0.5);
            cn = div(t.T21e[n], sub(one, t.R11e[n]));
            dn = div(t.T12m[n], sub(one, t.R11m[n]));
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
    ctx.refused = !DebyeCoefficientsDomain(x, RefRel1, RefRel2, nStop);
    const int N = std::clamp(nStop, 2, kMaxDebyeOrder);
    resizeAll(t, N);
    if (ctx.refused) return;
    fillX(x, N, t);

    const double z = x * RefRel1;
    const bool nearZero = std::fabs(std::sin(z)) < kEps;
    std::vector<double> jn(std::size_t(N) + 1, 0.0), yn(std::size_t(N) + 1, 0.0);
    jn[N] = jnStart(N, z, 0.0, nearZero)[0];
    jn[N - 1] = jnStart(N - 1, z, 0.0, nearZero)[0];
    for (int n = N - 2; n >= 0; --n) jn[n] = (2 * n + 3) * jn[n + 1] / z - jn[n + 2];
    yn[0] = -std::cos(z) / z;
    yn[1] = -std::cos(z) / (z * z) - std::sin(z) / z;
    for (int n = 2; n <= N; ++n) yn[n] = (2 * n - 1) * yn[n - 1] / z - yn[n - 2];

    std::vector<double> psi(std::size_t(N) + 1);
    for (int n = 0; n <= N; ++n) {
        t.JnMX[n] = real(jn[n]);
        t.YnMX[n] = real(yn[n]);
        psi[n] = z * jn[n];
        t.PsiMX[n] = real(psi[n]);
        t.ChiMX[n] = real(n == 0 ? std::cos(z) : psi[n - 1] - n * psi[n] / z);
        t.DebyeCplxB[n] = {psi[n], z * yn[n]};
        t.DebyeCplxD[n] = n == 0 ? timesI(t.DebyeCplxB[0]) : sub(t.DebyeCplxB[n - 1], scale(t.DebyeCplxB[n], n / z));
        t.DebyeCplxF[n] = conj(t.DebyeCplxB[n]);
        t.DebyeCplxH[n] = conj(t.DebyeCplxD[n]);
    }

    const ComplexPair m{RefRel1, 0.0};
    for (int n = 1; n <= N; ++n) {
        coefficientsAt(t, n, m);
        if (ctx.debyeMethod) termStep(t, n, ctx.termP, RefRel1);
        else equationSet(t, n, RefRel1, ctx.equations);
    }
    maskInternal(t, x, N, ctx);
}

void Debye_Coefficients_Complex(double x, double RefRel1, double RefRel2, int nStop, DebyeTables& t,
                                CoefficientContext& ctx)
{
    ctx.refused = !DebyeCoefficientsDomain(x, RefRel1, RefRel2, nStop);
    const int N = std::clamp(nStop, 2, kMaxDebyeOrder);
    resizeAll(t, N);
    if (ctx.refused) return;
    fillX(x, N, t);
    // fillX also fills x y_n and its derivative, which only the equation sets read.

    const ComplexPair z{x * RefRel1, x * RefRel2};
    ComplexPair sinz{0.0, 0.0}, cosz{0.0, 0.0};
    // A strongly absorbing sphere: the functions of z grow as e^|Im z| and their products would
    // leave the double range, so every function of z is held scaled by e^-|Im z|.
    const double b = std::fabs(z[1]);
    const bool scaled = b > kScaleFrom;
    const double zScale = scaled ? std::exp(-b) : 1.0;
    t.zScale = zScale;
    if (scaled) {
        const double e = std::exp(-2 * b), sg = z[1] < 0 ? -1.0 : 1.0;
        sinz = {std::sin(z[0]) * (1 + e) / 2, sg * std::cos(z[0]) * (1 - e) / 2};
        cosz = {std::cos(z[0]) * (1 + e) / 2, -sg * std::sin(z[0]) * (1 - e) / 2};
    } else {
        numerics::ComplexSin(z[0], z[1], sinz[0], sinz[1]);
        numerics::ComplexCos(z[0], z[1], cosz[0], cosz[1]);
    }

    // j_n(z) downward from the two highest orders. Near a zero of sin z (z nearly real) the start
    // values are the means over z -+ eps; an upward recurrence from j_0 = 0 would be unstable
    // above |z|.
    const bool nearZero = std::fabs(sinz[0]) < kEps && std::fabs(sinz[1]) < kEps;
    auto& J = t.JnMX;
    J[N] = scale(jnStart(N, z[0], z[1], nearZero), zScale);
    J[N - 1] = scale(jnStart(N - 1, z[0], z[1], nearZero), zScale);
    for (int n = N - 2; n >= 0; --n) J[n] = sub(div(scale(J[n + 1], 2 * n + 3), z), J[n + 2]);
    if (nearZero) J[0] = {0.0, 0.0};

    auto& Y = t.YnMX;
    Y[0] = div(neg(cosz), z);
    const ComplexPair z2 = mul(z, z);
    Y[1] = sub(div(neg(cosz), z2), div(sinz, z));
    for (int n = 2; n <= N; ++n) Y[n] = sub(div(scale(Y[n - 1], 2 * n - 1), z), Y[n - 2]);

    // Order 1 from the closed forms.
    J[1] = add(div(sinz, z2), Y[0]);
    Y[1] = sub(div(neg(cosz), z2), J[0]);

    t.PsiMX[0] = sinz;
    t.ChiMX[0] = cosz;
    t.DebyeCplxB[0] = sub(sinz, timesI(cosz));
    t.DebyeCplxF[0] = add(sinz, timesI(cosz));
    t.DebyeCplxD[0] = add(cosz, timesI(sinz));
    t.DebyeCplxH[0] = sub(cosz, timesI(sinz));

    const ComplexPair invz2 = div({1.0, 0.0}, z2);
    t.PsiMX[1] = mul(z, J[1]);
    t.ChiMX[1] = sub(mul(sub({1.0, 0.0}, invz2), sinz), Y[0]);
    t.DebyeCplxB[1] = mul(z, add(J[1], timesI(Y[1])));
    t.DebyeCplxF[1] = mul(z, sub(J[1], timesI(Y[1])));
    t.DebyeCplxD[1] = sub(t.DebyeCplxB[0], div(t.DebyeCplxB[1], z));
    t.DebyeCplxH[1] = sub(t.DebyeCplxF[0], div(t.DebyeCplxF[1], z));
    for (int n = 2; n <= N; ++n) {
        t.PsiMX[n] = mul(z, J[n]);
        t.ChiMX[n] = sub(t.PsiMX[n - 1], div(scale(t.PsiMX[n], n), z));
        const ComplexPair zy = timesI(mul(z, Y[n]));
        t.DebyeCplxB[n] = add(t.PsiMX[n], zy);
        t.DebyeCplxF[n] = sub(t.PsiMX[n], zy);
        t.DebyeCplxD[n] = sub(t.DebyeCplxB[n - 1], div(scale(t.DebyeCplxB[n], n), z));
        t.DebyeCplxH[n] = sub(t.DebyeCplxF[n - 1], div(scale(t.DebyeCplxF[n], n), z));
    }

    if (scaled) {
        // There xi_n(z) = z h1_n(z) is below e^-2|Im z| of zeta_n(z) = z h2_n(z) (it is 0 at the
        // scale of the tables), and psi_n(z) = zeta_n(z) / 2 to that accuracy: zeta'_n / zeta_n is
        // the logarithmic derivative D_n(z) of psi_n, stable by downward recurrence, and zeta_n
        // follows from zeta_0 by the ratios zeta_(n-1) / zeta_n = D_n + n / z. Forming them from
        // j_n and y_n would take small differences of large, inaccurate values.
        const int top = int(std::max(double(N), std::hypot(z[0], z[1]))) + 15;
        std::vector<ComplexPair> Dn(std::size_t(top) + 1, ComplexPair{0.0, 0.0});
        for (int n = top; n >= 1; --n) {
            const ComplexPair nz = div({double(n), 0.0}, z);
            Dn[n - 1] = sub(nz, div({1.0, 0.0}, add(Dn[n], nz)));
        }
        auto& F = t.DebyeCplxF;
        auto& H = t.DebyeCplxH;
        F[0] = add(sinz, timesI(cosz));
        H[0] = neg(timesI(F[0]));
        for (int n = 1; n <= N; ++n) {
            F[n] = div(F[n - 1], add(Dn[n], div({double(n), 0.0}, z)));
            H[n] = mul(Dn[n], F[n]);
        }
        for (auto* v : {&t.DebyeCplxB, &t.DebyeCplxD}) std::fill(v->begin(), v->end(), ComplexPair{0.0, 0.0});
    }

    const ComplexPair m{RefRel1, RefRel2};
    for (int n = 1; n <= N; ++n) coefficientsAt(t, n, m, zScale);
    maskInternal(t, x, N, ctx);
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
