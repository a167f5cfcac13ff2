// Bessel functions of orders 0 and 1 (ordinary and modified), whole-order tables by
// backward recurrence, and the start orders of those recurrences.
#pragma once

#include <vector>

#include "numerics/Complex.h"

namespace numerics {

// The highest order the tables below are formed to (twice the longest series a method sums), and
// the largest |z| of the complex-argument table.
inline constexpr int kMaxBesselOrder = 400000;

// Orders 0 and 1 of a real argument x >= 0 to a fixed tolerance of 1e-8.
// kind > 0: j0 = J0(x), j1 = J1(x), y0 = Y0(x), y1 = Y1(x) (ordinary functions);
// otherwise: j0 = I0(x), j1 = I1(x), y0 = K0(x), y1 = K1(x) (modified functions).
// x = 0 is evaluated at 1e-12; below 1e-100 the leading terms of the series are returned.
// Fixed cost, no allocation.
void BesselJn(double x, int kind, double& j0, double& j1, double& y0, double& y1);

// J_k, J_k', Y_k, Y_k' for k = 0 .. NM (returned), x >= 0, by backward recurrence (or the
// asymptotic forms for x > 300 when N <= 0.9 x). The four tables are sized to orders
// 0 .. max(N, 1); orders above NM stay 0. N above kMaxBesselOrder, or an x that is negative or
// not finite, is refused: the tables are emptied and -1 returned.
int BesselJYn(int N, double x, std::vector<double>& J, std::vector<double>& Jp, std::vector<double>& Y,
              std::vector<double>& Yp);

// J_0(x) .. J_4(x) by Miller's backward recurrence from order N (N >= 5 for all five).
// x <= 0 (or NaN), N <= 0 or N above kMaxBesselOrder leaves J unchanged; an infinite x gives zeros, and an x so small that
// the recurrence would overflow the leading terms (x/2)^k / k!.
void BesselMiller(int N, double x, double (&J)[5]);

// I_k(z), z = za + i zb, for k = 0 .. NM (returned) by backward recurrence; `I` is resized
// to orders 0 .. NM. |z| below 1e-100 gives I_0 = 1, all other orders 0 (NM = n). A z that is
// not finite, |z| or n above kMaxBesselOrder, is refused: `I` is emptied and -1 returned.
int BesselI(int n, double za, double zb, std::vector<ComplexPair>& I);

// Start order at which J_n(x) is about 10^(-mp) (real; callers round it).
double RecurrenceStartMagnitude(double x, double mp);
// Start order giving all J_k(x), k <= n, mp significant digits (real; callers round it).
double RecurrenceStartPrecision(double x, double n, double mp);
// 0.5 log10(6.28 n) - n log10(1.36 x / n).
double envj(double n, double x);

// Spherical Bessel functions j_0 .. j_nStop of a real argument z > 0 (upward where it is stable,
// by downward ratios above z); values below the smallest normal double are 0. nStop may lie far
// above z: the ratios need no start order from the caller. nStop above kMaxBesselOrder is
// refused (jn emptied); z = +inf gives zeros (the limit), a NaN z NaNs.
void SphericalBesselJ(double z, int nStop, std::vector<double>& jn);

}  // namespace numerics
