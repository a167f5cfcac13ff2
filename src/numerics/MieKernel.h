// Formulas shared by the full Mie series and the single-order routine, so
// that both give bit-identical coefficients for the same start order.
#pragma once

#include <algorithm>
#include <cmath>

#include "numerics/Complex.h"
#include "numerics/OrderOver.h"

namespace numerics::mie_kernel {

// The reciprocals every order uses, formed once per sphere: 1 / x, 1 / m and
// 1 / (m x). Where a complex m or m x is zero the steps divide by it
// instead, so that the division reports it with the numerator of that step.
struct Reciprocals {
    double x = 0.0;
    double mr = 0.0, mi = 0.0;                                    // 1 / m
    double mxr = 0.0, mxi = 0.0;                                  // 1 / (m x)
    double mReal = 0.0, mImag = 0.0, mxReal = 0.0, mxImag = 0.0;  // m and m x themselves
    bool mZero = false, mxZero = false;
    // The same reciprocals for the recurrences, which take v / x and v / (m x) (the exact
    // product) within one rounding at every order: one rounded 1 / x multiplied in over 10^4
    // orders shifts the phase of psi_n and chi_n by 1e-12.
    OrderOver xOver;
    ComplexOrderOver mxOver;
    // Whether the downward recurrences may run as quotients (see DownwardChains):
    // their factors v / (m x) and (2v + 1) / x then stay below 2^100.
    bool quotients = false;
};

inline Reciprocals ReciprocalsOf(double x, double mr, double mi)
{
    Reciprocals r;
    r.x = 1.0 / x;
    r.mReal = mr, r.mImag = mi, r.mxReal = mr * x, r.mxImag = mi * x;
    r.xOver = OrderOverReal(x);
    ComplexPair zh, zl;
    ProductWithRounding(x, mr, mi, zh, zl);
    if (zh[0] != 0.0 || zh[1] != 0.0) r.mxOver = ComplexOrderOverOf(zh, zl);
    else r.mxOver.re = {1.0 / zh[0], 0.0};  // m x = 0: as 1 / (m x) itself
    r.quotients = x >= 0x1p-80 && std::fabs(r.mxReal) + std::fabs(r.mxImag) >= 0x1p-80;
    if (mi == 0.0) {
        r.mr = 1.0 / mr;
        r.mxr = 1.0 / (mr * x);
        return r;
    }
    r.mZero = mr == 0.0;  // mi is not zero here
    r.mxZero = r.mxReal == 0.0 && r.mxImag == 0.0;
    if (!r.mZero) ComplexDiv(1.0, 0.0, mr, mi, r.mr, r.mi);
    if (!r.mxZero) ComplexDiv(1.0, 0.0, r.mxReal, r.mxImag, r.mxr, r.mxi);
    return r;
}

// One step of the downward recurrence of the logarithmic derivative,
// D_(v-1) = v / (m x) - 1 / (D_v + v / (m x)), real m x.
inline double LogDerivStepReal(double D, double v, const Reciprocals& inv)
{
    const double vm = inv.mxOver.re.times(v);
    return vm - 1.0 / (D + vm);
}

// The same for complex m x.
inline void LogDerivStepComplex(double& Dr, double& Di, double v, const Reciprocals& inv)
{
    double vr = inv.mxOver.re.times(v), vi = inv.mxOver.im.times(v);
    if (inv.mxZero) ComplexDiv(v, 0.0, inv.mxReal, inv.mxImag, vr, vi);
    // 1 / b as conj(b) / |b|^2: the step's one division, on the chain that
    // links the orders, so nothing but it is computed there.
    const double br = Dr + vr, bi = Di + vi;
    const double s = br * br + bi * bi;
    double ir = 0.0, ii = 0.0;
    if (s >= 0x1p-600 && s <= 0x1p600) {
        const double d = 1.0 / s;
        ir = br * d;
        ii = -bi * d;
    } else {
        ComplexDiv(1.0, 0.0, br, bi, ir, ii);
    }
    Dr = vr - ir;
    Di = vi - ii;
}

// Both downward recurrences, D_n(m x) and rho_n (see PsiRatioStep below),
// carried as quotients of the linear recurrences behind them:
//   D_v = p / q:    q' = p + (v / m x) q,   p' = (v / m x) q' - q   gives D_(v-1) = p' / q',
//   rho_(v+1) = s / t:  s' = t,   t' = ((2v + 1) / x) t - s          gives rho_v = s' / t'.
// No step then waits on a division: the quotients of the orders kept are
// independent of each other. Both pairs are rescaled by powers of two (exact)
// before they leave the range of a double.
class DownwardChains {
public:
    explicit DownwardChains(const Reciprocals& inv) : inv_(inv) {}

    // One step of D at order v (D_v to D_(v-1)), real m x.
    __attribute__((always_inline)) void stepReal(double v)
    {
        const double vm = inv_.mxOver.re.times(v);
        const double q = pr_ + vm * qr_;
        pr_ = vm * q - qr_;
        qr_ = q;
        const double big = larger(std::fabs(pr_), std::fabs(qr_));
        if (big > kHigh || big < kLow) {
            const double f = big > kHigh ? kDown : kUp;
            pr_ *= f;
            qr_ *= f;
        }
    }
    // The same, complex m x. A step may leave the range check to the next one (check false):
    // the matrix of a step has determinant 1 and entries below (1 + |v / m x|)^2 < 2^200, so
    // two steps from within 2^-400 .. 2^400 stay well inside the range of a double, and the
    // quotient p / q is the same whichever step rescales (exactly, by a power of two).
    __attribute__((always_inline)) void stepComplex(double v, bool check = true)
    {
        // The chains run only where m x is not zero (Reciprocals::quotients).
        const double vr = inv_.mxOver.re.times(v), vi = inv_.mxOver.im.times(v);
        double tr = 0.0, ti = 0.0;
        ComplexMul(vr, vi, qr_, qi_, tr, ti);
        const double q2r = pr_ + tr, q2i = pi_ + ti;
        ComplexMul(vr, vi, q2r, q2i, tr, ti);
        pr_ = tr - qr_;
        pi_ = ti - qi_;
        qr_ = q2r;
        qi_ = q2i;
        if (!check) return;
        const double big = larger(larger(std::fabs(pr_), std::fabs(pi_)), larger(std::fabs(qr_), std::fabs(qi_)));
        if (big > kHigh || big < kLow) {
            const double f = big > kHigh ? kDown : kUp;
            pr_ *= f;
            pi_ *= f;
            qr_ *= f;
            qi_ *= f;
        }
    }
    // D of the order the last step reached.
    double logDerivReal() const { return pr_ / qr_; }
    void logDerivComplex(double& Dr, double& Di) const { LogDerivOf(pr_, pi_, qr_, qi_, Dr, Di); }
    // The quotient itself, D = p / q, for a caller that divides later (the steps then
    // involve no call, and the state stays in registers).
    __attribute__((always_inline)) void parts(double& pr, double& pi, double& qr, double& qi) const
    {
        pr = pr_, pi = pi_, qr = qr_, qi = qi_;
    }
    // LogDerivOf for the orders n, n + 1 held at p[0], p[1] ... (the same operations lane by
    // lane), written over p: D in (pr, pi).
    static void LogDerivTwo(double* pr, double* pi, const double* qr, const double* qi)
    {
        typedef double V2 __attribute__((vector_size(16)));
        V2 a, b, c, d;
        __builtin_memcpy(&a, pr, sizeof a), __builtin_memcpy(&b, pi, sizeof b);
        __builtin_memcpy(&c, qr, sizeof c), __builtin_memcpy(&d, qi, sizeof d);
        const V2 s = c * c + d * d;
        if (!(s[0] >= 0x1p-900 && s[0] <= 0x1p900 && s[1] >= 0x1p-900 && s[1] <= 0x1p900)) {
            for (int l = 0; l < 2; ++l) LogDerivOf(pr[l], pi[l], qr[l], qi[l], pr[l], pi[l]);
            return;
        }
        const V2 r = 1.0 / s;
        const V2 Dr = (a * c + b * d) * r, Di = (b * c - a * d) * r;
        __builtin_memcpy(pr, &Dr, sizeof Dr), __builtin_memcpy(pi, &Di, sizeof Di);
    }
    static void LogDerivOf(double pr, double pi, double qr, double qi, double& Dr, double& Di)
    {
        const double s = qr * qr + qi * qi;
        if (s >= 0x1p-900 && s <= 0x1p900) {
            const double d = 1.0 / s;
            Dr = (pr * qr + pi * qi) * d;
            Di = (pi * qr - pr * qi) * d;
        } else {
            ComplexDiv(pr, pi, qr, qi, Dr, Di);
        }
    }

    // One step of rho at order v: rho_v, returned.
    __attribute__((always_inline)) double stepRatio(double v)
    {
        const double t = inv_.xOver.times(2.0 * v + 1.0) * t_ - s_;
        s_ = t_;
        t_ = t;
        if (std::fabs(t_) > kHigh) {
            s_ *= kDown;
            t_ *= kDown;
        }
        return s_ / t_;
    }

private:
    // std::max by value: no operand needs an address of its own.
    static double larger(double a, double b) { return a < b ? b : a; }
    static constexpr double kHigh = 0x1p400, kLow = 0x1p-400, kDown = 0x1p-400, kUp = 0x1p400;
    const Reciprocals& inv_;
    double pr_ = 0.0, pi_ = 0.0, qr_ = 1.0, qi_ = 0.0;  // D_v = p / q, from D = 0 at the start order
    double s_ = 0.0, t_ = 1.0;                          // rho_(v+1) = s / t, from rho = 0
};

// Riccati-Bessel values of one order n: psi_n, psi_(n-1), chi_n, chi_(n-1)
// (xi = psi - i chi).
struct Riccati {
    double psi, psi1, chi, chi1;
};

// Above n = x, psi_n(x) is the minimal solution of its recurrence: the upward
// recurrence from sin x and cos x loses about a factor chi_n / psi_n of its
// precision there (all of it for x << 1). So psi_n comes from the upward
// recurrence only up to order PsiUpwardLast(x) = Int(x), where it is stable,
// and above it from psi_n = psi_(n-1) rho_n with the ratio
// rho_n = psi_n / psi_(n-1) of the downward recurrence
// rho_v = 1 / ((2v + 1) / x - rho_(v+1)), started from 0 at the start order of
// D_n(m x). psi_n(x) has no zero for n > x - 1, so every ratio is finite and
// positive; far above x the product underflows gently to 0.
inline int PsiUpwardLast(double x)
{
    if (!(x > 0.0)) return 0;
    return x < 2147483647.0 ? static_cast<int>(x) : 2147483647;
}

// One step of the downward recurrence of rho: rho_v from rho_(v+1).
inline double PsiRatioStep(double rhoNext, double v, const Reciprocals& inv)
{
    return 1.0 / (inv.xOver.times(2.0 * v + 1.0) - rhoNext);
}

// psi_n and chi_n of argument x for the orders n = 1, 2, ... in turn.
class RiccatiUpward {
public:
    explicit RiccatiUpward(double x)
        : overX_(OrderOverReal(x)),
          last_(PsiUpwardLast(x)),
          psi0_(std::cos(x)),
          psi1_(std::sin(x)),
          chi0_(-std::sin(x)),
          chi1_(std::cos(x))
    {}

    // The values of the next order n; rho is rho_n, read only above PsiUpwardLast.
    Riccati next(int n, double rho)
    {
        const double en = n;
        const double f = overX_.times(2.0 * en - 1.0);
        const double psi = n <= last_ ? f * psi1_ - psi0_ : psi1_ * rho;
        const double chi = f * chi1_ - chi0_;
        const Riccati r{psi, psi1_, chi, chi1_};
        psi0_ = psi1_;
        psi1_ = psi;
        chi0_ = chi1_;
        chi1_ = chi;
        return r;
    }

private:
    OrderOver overX_;
    int last_;
    double psi0_, psi1_, chi0_, chi1_;
};

// P / (P + i Q) = P (P - i Q) / d with d = P^2 + Q^2 and r = 1 / d. Where d
// has left the range of a double (tiny spheres: chi_n near overflow) the
// parts are scaled to the larger of |P| and |Q| first, and an infinite Q
// gives zero, so that no infinity meets a zero.
inline ComplexPair quotientReal(double P, double Q, double d, double r)
{
    if (d >= 0x1p-1000 && d <= 0x1p1000) return {(P * P) * r, -(P * Q) * r};
    if (std::isinf(Q) && std::isfinite(P)) return {0.0, 0.0};  // t chi_n overflowed: zero to double precision
    const double s = std::max(std::fabs(P), std::fabs(Q));
    if (!(s > 0.0) || !std::isfinite(s)) return {(P * P) * r, -(P * Q) * r};
    const double p = P / s, q = Q / s;
    const double rs = 1.0 / (p * p + q * q);
    return {p * (p * rs), -p * (q * rs)};
}

// a_n and b_n of a non-absorbing sphere (m real, D_n real): with real t,
// (t psi_n - psi_(n-1)) / (t xi_n - xi_(n-1)) = P / (P + i Q) with P the
// numerator, Q = chi_(n-1) - t chi_n. Both denominators P^2 + Q^2 share one
// division where their product stays in the range of a double.
inline void CoefficientsReal(double m, double Dn, double n, const Reciprocals& inv, const Riccati& r, ComplexPair& a,
                             ComplexPair& b)
{
    const double nx = n * inv.x;
    const double ta = Dn * inv.mr + nx, tb = m * Dn + nx;
    const double Pa = ta * r.psi - r.psi1, Qa = -ta * r.chi + r.chi1;
    const double Pb = tb * r.psi - r.psi1, Qb = -tb * r.chi + r.chi1;
    const double da = Pa * Pa + Qa * Qa, db = Pb * Pb + Qb * Qb;
    const double prod = da * db;
    double ra, rb;
    if (prod >= 0x1p-900 && prod <= 0x1p900) {
        const double rp = 1.0 / prod;
        ra = db * rp;
        rb = da * rp;
    } else {
        // One reciprocal for both parts of each; P / den alone would underflow
        // where P Q / den does not (small spheres, high orders).
        ra = 1.0 / da;
        rb = 1.0 / db;
    }
    a = quotientReal(Pa, Qa, da, ra);
    b = quotientReal(Pb, Qb, db, rb);
}

typedef double LanePair __attribute__((vector_size(16)));
typedef long long LaneMask __attribute__((vector_size(16)));

// Whether every lane of v lies within lo .. hi (false for NaN), in packed comparisons.
__attribute__((always_inline)) inline LaneMask WithinLanes(LanePair v, double lo, double hi)
{
    return (v >= lo) & (v <= hi);
}
__attribute__((always_inline)) inline bool AllLanes(LaneMask m) { return (m[0] & m[1]) != 0; }

// CoefficientsReal for the orders n and n + 1 at once, two lanes wide, with the same
// operations lane by lane (so the same bits). Returns false, writing nothing, where either
// order needs the scaled quotients; CoefficientsReal then takes both.
inline bool CoefficientsRealTwo(double m, const double* Dn, double n, const Reciprocals& inv, const Riccati* r,
                                ComplexPair* a, ComplexPair* b)
{
    typedef double V2 __attribute__((vector_size(16)));
    const V2 D = {Dn[0], Dn[1]};
    const V2 nx = V2{n, n + 1.0} * inv.x;
    const V2 psi = {r[0].psi, r[1].psi}, psi1 = {r[0].psi1, r[1].psi1};
    const V2 chi = {r[0].chi, r[1].chi}, chi1 = {r[0].chi1, r[1].chi1};
    const V2 ta = D * inv.mr + nx, tb = m * D + nx;
    const V2 Pa = ta * psi - psi1, Qa = -ta * chi + chi1;
    const V2 Pb = tb * psi - psi1, Qb = -tb * chi + chi1;
    const V2 da = Pa * Pa + Qa * Qa, db = Pb * Pb + Qb * Qb;
    const V2 prod = da * db;
    // The lanes of the quick path: the product, and each denominator, within range.
    if (!AllLanes(WithinLanes(prod, 0x1p-900, 0x1p900) & WithinLanes(da, 0x1p-1000, 0x1p1000) &
                  WithinLanes(db, 0x1p-1000, 0x1p1000)))
        return false;
    const V2 rp = 1.0 / prod;
    const V2 ra = db * rp, rb = da * rp;
    const V2 ar = (Pa * Pa) * ra, ai = -(Pa * Qa) * ra;
    const V2 br = (Pb * Pb) * rb, bi = -(Pb * Qb) * rb;
    for (int l = 0; l < 2; ++l) {
        a[l] = {ar[l], ai[l]};
        b[l] = {br[l], bi[l]};
    }
    return true;
}

// (T psi_n - psi_(n-1)) / (T xi_n - xi_(n-1)) for complex T, as the
// numerator N and the denominator M.
struct CoefTerms {
    double numr, numi, denr, deni;
};

inline CoefTerms CoefParts(double Tr, double Ti, const Riccati& r)
{
    double pr = 0.0, pi = 0.0;
    ComplexMul(Tr, Ti, r.psi, -r.chi, pr, pi);
    return {Tr * r.psi - r.psi1, Ti * r.psi, pr - r.psi1, pi + r.chi1};
}

// N / M on its own; an infinite M (T chi_n overflowed, tiny spheres) over
// a finite N is zero to double precision.
inline void CoefQuotient(const CoefTerms& c, ComplexPair& out)
{
    if (!(std::isfinite(c.denr) && std::isfinite(c.deni)) && std::isfinite(c.numr) && std::isfinite(c.numi)) {
        out = {0.0, 0.0};
        return;
    }
    ComplexDivQuick(c.numr, c.numi, c.denr, c.deni, out[0], out[1]);
}

// a_n and b_n of an absorbing sphere, m = (mr, mi), D_n = (Dr, Di). Both
// quotients N conj(M) / |M|^2 share one division where the product of the
// two |M|^2 stays well inside the range of a double; elsewhere each is
// divided on its own (which also reports a zero denominator). Returns true
// when a division of its own was needed.
__attribute__((always_inline)) inline bool CoefficientsComplex(double mr, double mi, double Dr, double Di, double n,
                                                               const Reciprocals& inv, const Riccati& r, ComplexPair& a,
                                                               ComplexPair& b)
{
    const double nx = n * inv.x;
    double tr = 0.0, ti = 0.0;
    if (inv.mZero) ComplexDiv(Dr, Di, mr, mi, tr, ti);
    else ComplexMul(Dr, Di, inv.mr, inv.mi, tr, ti);
    const CoefTerms ca = CoefParts(tr + nx, ti, r);
    ComplexMul(mr, mi, Dr, Di, tr, ti);
    const CoefTerms cb = CoefParts(tr + nx, ti, r);
    const double sa = ca.denr * ca.denr + ca.deni * ca.deni;
    const double sb = cb.denr * cb.denr + cb.deni * cb.deni;
    if (sa >= 0x1p-450 && sa <= 0x1p450 && sb >= 0x1p-450 && sb <= 0x1p450) {
        const double d = 1.0 / (sa * sb);
        const double da = sb * d, db = sa * d;
        const double ar = (ca.numr * ca.denr + ca.numi * ca.deni) * da;
        const double ai = (ca.numi * ca.denr - ca.numr * ca.deni) * da;
        const double br = (cb.numr * cb.denr + cb.numi * cb.deni) * db;
        const double bi = (cb.numi * cb.denr - cb.numr * cb.deni) * db;
        if (std::isfinite(ar) && std::isfinite(ai) && std::isfinite(br) && std::isfinite(bi)) {
            a = {ar, ai};
            b = {br, bi};
            return false;
        }
    }
    CoefQuotient(ca, a);
    CoefQuotient(cb, b);
    return true;
}

// CoefficientsComplex for the orders n and n + 1 at once, two lanes wide, with the same
// operations lane by lane (so the same bits). Returns false, writing nothing, where either
// order leaves the shared division (or m is zero); CoefficientsComplex then takes both.
__attribute__((always_inline)) inline bool CoefficientsComplexTwo(double mr, double mi, const double* Dr,
                                                                  const double* Di, double n, const Reciprocals& inv,
                                                                  const Riccati* r, ComplexPair* a, ComplexPair* b)
{
    if (inv.mZero) return false;
    typedef double V2 __attribute__((vector_size(16)));
    const V2 dr = {Dr[0], Dr[1]}, di = {Di[0], Di[1]};
    const V2 nx = V2{n, n + 1.0} * inv.x;
    const V2 psi = {r[0].psi, r[1].psi}, psi1 = {r[0].psi1, r[1].psi1};
    const V2 chi = {r[0].chi, r[1].chi}, chi1 = {r[0].chi1, r[1].chi1};
    const V2 nchi = -chi;
    // The terms of CoefParts for T = t + nx, lane by lane.
    auto parts = [&](V2 tr, V2 ti, V2& numr, V2& numi, V2& denr, V2& deni) {
        const V2 Tr = tr + nx;
        const V2 pr = Tr * psi - ti * nchi, pi = ti * psi + Tr * nchi;
        numr = Tr * psi - psi1;
        numi = ti * psi;
        denr = pr - psi1;
        deni = pi + chi1;
    };
    V2 anr, ani, adr, adi, bnr, bni, bdr, bdi;
    parts(dr * inv.mr - di * inv.mi, di * inv.mr + dr * inv.mi, anr, ani, adr, adi);
    parts(mr * dr - mi * di, mi * dr + mr * di, bnr, bni, bdr, bdi);
    const V2 sa = adr * adr + adi * adi, sb = bdr * bdr + bdi * bdi;
    if (!AllLanes(WithinLanes(sa, 0x1p-450, 0x1p450) & WithinLanes(sb, 0x1p-450, 0x1p450))) return false;
    const V2 d = 1.0 / (sa * sb);
    const V2 da = sb * d, db = sa * d;
    const V2 ar = (anr * adr + ani * adi) * da, ai = (ani * adr - anr * adi) * da;
    const V2 br = (bnr * bdr + bni * bdi) * db, bi = (bni * bdr - bnr * bdi) * db;
    // v - v is zero for a finite v and NaN otherwise: one test for the four parts of each lane.
    const V2 zero = ((ar - ar) + (ai - ai)) + ((br - br) + (bi - bi));
    if (!AllLanes(zero == 0.0)) return false;
    for (int l = 0; l < 2; ++l) {
        a[l] = {ar[l], ai[l]};
        b[l] = {br[l], bi[l]};
    }
    return true;
}

}  // namespace numerics::mie_kernel
