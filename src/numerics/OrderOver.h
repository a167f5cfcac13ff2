// k / t for the integer orders k of a recurrence and one fixed argument t, within one rounding.
//
// A recurrence that multiplies by one rounded 1 / t at every order computes the functions of a
// slightly different argument, t times the rounding of 1 / t: over 10^4 orders psi_n and chi_n
// then carry a phase error of |t| times 1e-16, 1e-12 at |t| = 10^4. Here 1 / t is held to about
// twice the double precision as h1 + h2, h1 with 26 significant bits so that k h1 is exact for
// k below 2^27, and k / t = k h1 + k h2 takes a single rounding that varies from order to order.
// Two products and a sum: cheaper than a division.
#pragma once

#include <cmath>

#include "numerics/Complex.h"

namespace numerics {

// One real part of 1 / t (the real number itself or a component of a complex reciprocal).
struct OrderOver {
    double h1 = 0.0, h2 = 0.0;
    double times(double k) const { return k * h1 + k * h2; }
};

// From hi + lo, a value to about twice the double precision.
inline OrderOver OrderOverOf(double hi, double lo)
{
    OrderOver r;
    const double c = 134217729.0 * hi;  // 2^27 + 1: hi splits into two halves of 26 bits
    r.h1 = c - (c - hi);
    r.h2 = (hi - r.h1) + lo;
    if (!std::isfinite(c) || !std::isfinite(r.h2)) r = {hi, 0.0};
    return r;
}

// 1 / t for a real t, the residual 1 - t hi formed exactly by a fused product.
inline OrderOver OrderOverReal(double t)
{
    const double hi = 1.0 / t;
    return OrderOverOf(hi, -std::fma(t, hi, -1.0) * hi);
}

// 1 / z for z = zh + zl (zl a rounding left over, as of a product m x), both parts.
struct ComplexOrderOver {
    ComplexPair hi{0.0, 0.0};  // 1 / zh in double
    OrderOver re, im;
    ComplexPair times(double k) const { return {re.times(k), im.times(k)}; }
};

inline ComplexOrderOver ComplexOrderOverOf(const ComplexPair& zh, const ComplexPair& zl)
{
    ComplexOrderOver r;
    ComplexDiv(1.0, 0.0, zh[0], zh[1], r.hi[0], r.hi[1]);
    const ComplexPair& h = r.hi;
    // e = 1 - (zh + zl) h with the products of zh h formed exactly by fused products; 1 - s
    // and q1 + q2 are exact since s lies within a few roundings of 1 and q1 of -q2.
    const double p1 = zh[0] * h[0], e1 = std::fma(zh[0], h[0], -p1);
    const double p2 = zh[1] * h[1], e2 = std::fma(zh[1], h[1], -p2);
    const double s = p1 - p2, bb = s - p1, se = (p1 - (s - bb)) + (-p2 - bb);  // p1 - p2 = s + se
    const double q1 = zh[0] * h[1], f1 = std::fma(zh[0], h[1], -q1);
    const double q2 = zh[1] * h[0], f2 = std::fma(zh[1], h[0], -q2);
    const double er = ((1.0 - s) - se) - (e1 - e2) - (zl[0] * h[0] - zl[1] * h[1]);
    const double ei = -((q1 + q2) + (f1 + f2)) - (zl[0] * h[1] + zl[1] * h[0]);
    double lr = 0.0, li = 0.0;
    ComplexMul(h[0], h[1], er, ei, lr, li);
    if (!std::isfinite(lr) || !std::isfinite(li)) lr = li = 0.0;
    r.re = OrderOverOf(h[0], lr);
    r.im = OrderOverOf(h[1], li);
    return r;
}

// m x as zh + zl: the product and its rounding error, exact from fused products.
inline void ProductWithRounding(double x, double m1, double m2, ComplexPair& zh, ComplexPair& zl)
{
    zh = {x * m1, x * m2};
    zl = {std::fma(x, m1, -zh[0]), std::fma(x, m2, -zh[1])};
    if (!std::isfinite(zl[0]) || !std::isfinite(zl[1])) zl = {0.0, 0.0};
}

}  // namespace numerics
