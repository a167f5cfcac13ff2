#pragma once
// What the Debye coefficient tests share: a stored pair as a complex number, and the tables of
// a sphere filled by the routine the series itself would choose for its index.
#include <complex>

#include "debye/Coefficients.h"
#include "numerics/Complex.h"

namespace debye_tests {

inline std::complex<double> c(const numerics::ComplexPair& p) { return {p[0], p[1]}; }

inline void fill(double x, double m1, double m2, int nStop, debye::DebyeTables& t, debye::CoefficientContext ctx = {})
{
    if (debye::UsesRealRoutine(m1, m2)) debye::Debye_Coefficients_Real(x, m1, m2, nStop, t, ctx);
    else debye::Debye_Coefficients_Complex(x, m1, m2, nStop, t, ctx);
}

}  // namespace debye_tests
