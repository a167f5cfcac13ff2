/*
 * Computes j_n(z) as j_0(z)/Q, where a continued fraction supplies Q = j_0/j_n and j_0 comes from
 * its closed form with exponentials. Two sequences over the same terms share one loop: one
 * multiplies Q, the other divides it from pass n + 1 on. Powers of ten taken out of Q on the way
 * are applied to the final quotient.
 */
#include "numerics/ContinuedFraction.h"

#include "numerics/Bessel.h"

#include <cmath>

namespace numerics {

ContinuedFractionStatus ComplexContinuedFraction(int n, double re, double im, ComplexPair& result)
{
    ContinuedFractionStatus status;
    if (n < 0 || n > kMaxBesselOrder) {
        status.converged = false;
        return status;
    }
    if (!std::isfinite(re) || !std::isfinite(im)) {
        // No pass could ever meet the convergence test.
        status.converged = false;
        result = {std::nan(""), std::nan("")};
        return status;
    }
    // At z = 0 the terms 1/z and the closing division by 2iz have no value, so the limits are
    // returned before either is formed.
    const bool zIsZero = (re == 0.0 && im == 0.0);
    if (zIsZero) {
        result = {n == 0 ? 1.0 : 0.0, 0.0};
        return status;
    }
    double qr = 1.0, qi = 0.0;  // running quotient Q
    long e10 = 0;               // decimal exponent taken out of Q
    if (n > 0) {
        double ar = 0, ai = 0, sr = 0, si = 0;
        ComplexDiv(1.0, 0.0, re, im, ar, ai);
        ComplexDiv(2.0, 0.0, re, im, sr, si);
        double ur = 0, ui = 0, vr = 0, vi = 0;
        // True while a sequence runs normally, false for the one pass after a zero term.
        bool numSkip = true, denSkip = true;
        long i = 0;
        double az = std::hypot(re, im);
        if (az > 1e7) az = 1e7;  // keeps the cap finite for huge arguments
        const long cap = 10000 + 4 * (static_cast<long>(n) + static_cast<long>(az));
        for (;;) {
            // Pass i uses the term (2i + 1)/z, so the first is 3/z.
            ar += sr;
            ai += si;
            // Numerator sequence.
            const double dr = ar - ur, di = ai - ui;
            if (numSkip) {
                // A zero d would make the next factor a - 1/d infinite, but the product of the
                // two, a d - 1, is -1. Q therefore changes sign and the next pass only resets u.
                if (dr == 0.0 && di == 0.0) {
                    numSkip = false;
                    ur = ui = 0.0;
                    qr = -qr;
                    qi = -qi;
                } else {
                    ComplexMul(qr, qi, dr, di, qr, qi);
                    ComplexDiv(1.0, 0.0, dr, di, ur, ui);
                }
            } else {
                numSkip = true;
                ur = ui = 0.0;
            }
            // Q is a divisor, so 10^150 taken out of it becomes 10^-150 on the result.
            if (std::fabs(qr) > 1e150 || std::fabs(qi) > 1e150) {
                qr *= 1e-150;
                qi *= 1e-150;
                e10 -= 150;
            }
            ++i;
            // Denominator sequence, from pass n + 1 on.
            if (i > n) {
                const double er = ar - vr, ei = ai - vi;
                if (denSkip) {
                    if (er == 0.0 && ei == 0.0) {
                        denSkip = false;
                        vr = vi = 0.0;
                        qr = -qr;
                        qi = -qi;
                    } else {
                        ComplexDiv(qr, qi, er, ei, qr, qi);
                        ComplexDiv(1.0, 0.0, er, ei, vr, vi);
                    }
                } else {
                    denSkip = true;
                    vr = vi = 0.0;
                }
            }
            // Equal sequences would multiply and divide Q by the same factors from here on, so it
            // would no longer change.
            if (numSkip && denSkip && i >= 5 && ur == vr && ui == vi) break;
            if (i >= cap) {
                status.converged = false;
                break;
            }
        }
        status.iterations = i;
    }
    // j_0(z) = (e^(iz) - e^(-iz)) / (2iz).
    const double c = std::cos(re), s = std::sin(re);
    const double ep = std::exp(-im), em = std::exp(im);
    const double nr = ep * c - em * c;
    const double ni = ep * s + em * s;
    double j0r = 0, j0i = 0;
    ComplexDiv(nr, ni, -2.0 * im, 2.0 * re, j0r, j0i);
    double rr = 0, ri = 0;
    ComplexDiv(j0r, j0i, qr, qi, rr, ri);
    // Multiply by 10^E in steps that stay inside the double range.
    long e = e10;
    // With E = -450 one step leaves -150 for the power below.
    while (e < -300) {
        rr *= 1e-300;
        ri *= 1e-300;
        e += 300;
    }
    const double scale = std::pow(10.0, static_cast<double>(e));
    result = {rr * scale, ri * scale};
    return status;
}

}  // namespace numerics
