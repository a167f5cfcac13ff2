// Spherical Bessel function of the first kind of a complex argument, by Lentz's
// continued fraction for j_0(z)/j_n(z).
#pragma once

#include "numerics/Complex.h"

namespace numerics {

struct ContinuedFractionStatus {
    bool converged = true;  // false: the iteration cap was reached (result is the last estimate)
    long iterations = 0;    // passes of the continued fraction (0 for n = 0)
};

// j_n(z), z = re + i im, n >= 0, written to result (index 0 real, 1 imaginary).
// The iteration normally ends when the two Lentz sequences agree exactly; it is capped
// (at 10000 + 4 (n + |z|) passes) and a capped run is reported as not converged.
// z = 0 gives 1 for n = 0 and 0 for n >= 1. A negative n, or one above kMaxBesselOrder
// (numerics/Bessel.h), writes nothing, and a NaN or
// infinite z gives NaN; both are reported as not converged.
ContinuedFractionStatus ComplexContinuedFraction(int n, double re, double im, ComplexPair& result);

}  // namespace numerics
