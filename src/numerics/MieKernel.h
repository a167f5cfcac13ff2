// Formulas shared by the full Mie series and the single-order routine, so
// that both give bit-identical coefficients for the same start order.
#pragma once

#include "numerics/Complex.h"

namespace numerics::mie_kernel {

// One step of the downward recurrence of the logarithmic derivative,
// D_(v-1) = v / (m x) - 1 / (D_v + v / (m x)), real m x.
inline double LogDerivStepReal(double D, double v, double mx) {
    const double vm = v / mx;
    return vm - 1.0 / (D + vm);
}

// The same for complex m x = (mxr, mxi).
inline void LogDerivStepComplex(double& Dr, double& Di, double v, double mxr, double mxi) {
    double vr = 0.0, vi = 0.0;
    ComplexDiv(v, 0.0, mxr, mxi, vr, vi);
    double ir = 0.0, ii = 0.0;
    ComplexDiv(1.0, 0.0, Dr + vr, Di + vi, ir, ii);
    Dr = vr - ir;
    Di = vi - ii;
}

// Riccati-Bessel values of one order n: psi_n, psi_(n-1), chi_n, chi_(n-1)
// (xi = psi - i chi).
struct Riccati {
    double psi, psi1, chi, chi1;
};

// a_n = A / (t xi_n - xi_(n-1)) with A = t psi_n - psi_(n-1), real t.
inline void CoefReal(double t, const Riccati& r, double& cr, double& ci) {
    const double A = t * r.psi - r.psi1;
    const double P = t * r.psi - r.psi1;
    const double Q = -t * r.chi + r.chi1;
    const double den = P * P + Q * Q;
    cr = A * P / den;
    ci = -A * Q / den;
}

// a_n and b_n of a non-absorbing sphere (m real, D_n real).
inline void CoefficientsReal(double m, double Dn, double n, double x, const Riccati& r, ComplexPair& a,
                             ComplexPair& b) {
    CoefReal(Dn / m + n / x, r, a[0], a[1]);
    CoefReal(m * Dn + n / x, r, b[0], b[1]);
}

// (T psi_n - psi_(n-1)) / (T xi_n - xi_(n-1)) for complex T.
inline void CoefComplex(double Tr, double Ti, const Riccati& r, double& cr, double& ci) {
    const double numr = Tr * r.psi - r.psi1;
    const double numi = Ti * r.psi;
    double pr = 0.0, pi = 0.0;
    ComplexMul(Tr, Ti, r.psi, -r.chi, pr, pi);
    const double denr = pr - r.psi1;
    const double deni = pi + r.chi1;
    ComplexDiv(numr, numi, denr, deni, cr, ci);
}

// a_n and b_n of an absorbing sphere, m = (mr, mi), D_n = (Dr, Di).
inline void CoefficientsComplex(double mr, double mi, double Dr, double Di, double n, double x, const Riccati& r,
                                ComplexPair& a, ComplexPair& b) {
    double tr = 0.0, ti = 0.0;
    ComplexDiv(Dr, Di, mr, mi, tr, ti);
    CoefComplex(tr + n / x, ti, r, a[0], a[1]);
    ComplexMul(mr, mi, Dr, Di, tr, ti);
    CoefComplex(tr + n / x, ti, r, b[0], b[1]);
}

}  // namespace numerics::mie_kernel
