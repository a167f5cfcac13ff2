// Factorials, double factorials and their natural logarithms, for the series of the focused
// beam. The logarithmic forms let a caller work with orders whose factorials leave the double
// range; the callers choose one form for a whole calculation.
#pragma once

#include <cstdint>

namespace beam {

// n! as a double, 0 <= n <= 170 (exact while the product is a whole number a double holds);
// infinite above 170.
double Factorial(int n);

// ln(nt!) = x2t + x1t with x2t whole and 0 <= x1t < 1; 0 and 0 for nt = 0 and 1. Beyond a
// million the log-gamma function gives the sum, and x2t stops at the largest 32-bit integer.
void LogFactorial(int nt, double& x1t, std::int32_t& x2t);

// n!! = n (n - 2) (n - 4) ... down to 1 or 2, n >= 1; infinite above 300.
double Factorial2(int n);

// ln(nt!!), nt >= 1 (0 for nt = 1).
void LogFactorial2(int nt, double& x1t);

}  // namespace beam
