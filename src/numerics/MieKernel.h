// Formulas shared by the full Mie series and the single-order routine, so
// that both give bit-identical coefficients for the same start order.
#pragma once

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
    double ir = 0.0, ii = 0.0;
    ComplexDivQuick(1.0, 0.0, Dr + vr, Di + vi, ir, ii);
    Dr = vr - ir;
    Di = vi - ii;
}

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
    a = {(Pa * Pa) * ra, -(Pa * Qa) * ra};
    b = {(Pb * Pb) * rb, -(Pb * Qb) * rb};
}

// (T psi_n - psi_(n-1)) / (T xi_n - xi_(n-1)) for complex T.
inline void CoefComplex(double Tr, double Ti, const Riccati& r, double& cr, double& ci)
{
    const double numr = Tr * r.psi - r.psi1;
    const double numi = Ti * r.psi;
    double pr = 0.0, pi = 0.0;
    ComplexMul(Tr, Ti, r.psi, -r.chi, pr, pi);
    const double denr = pr - r.psi1;
    const double deni = pi + r.chi1;
    ComplexDivQuick(numr, numi, denr, deni, cr, ci);
}

// a_n and b_n of an absorbing sphere, m = (mr, mi), D_n = (Dr, Di).
inline void CoefficientsComplex(double mr, double mi, double Dr, double Di, double n, const Reciprocals& inv,
                                const Riccati& r, ComplexPair& a, ComplexPair& b)
{
    const double nx = n * inv.x;
    double tr = 0.0, ti = 0.0;
    if (inv.mZero) ComplexDiv(Dr, Di, mr, mi, tr, ti);
    else ComplexMul(Dr, Di, inv.mr, inv.mi, tr, ti);
    CoefComplex(tr + nx, ti, r, a[0], a[1]);
    ComplexMul(mr, mi, Dr, Di, tr, ti);
    CoefComplex(tr + nx, ti, r, b[0], b[1]);
}

}  // namespace numerics::mie_kernel
