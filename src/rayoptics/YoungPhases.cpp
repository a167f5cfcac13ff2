/*
 * Closed formulas for single rays and angles, with no state kept between calls. GouyCorrectionDeg
 * takes its table angles from GouyBreakpointDeg; the other functions stand alone.
 */
#include "rayoptics/YoungPhases.h"

#include <cmath>

#include "numerics/Constants.h"

namespace rayoptics {

using numerics::kPi;

double QuarterPeriods(int p, double D, double b, double bRainbow, double m)
{
    if (p == 0) return 2;
    const double nD = std::floor(D / kPi) + 1;
    int v = 0;
    if (m > 1) v = (p < 2 || std::fabs(b) > std::fabs(bRainbow)) ? 1 : -1;
    // For p = 2 and D of 200 degrees nD is 2. Outside the rainbow ray v = 1 gives 2 + 2 = 4,
    // inside it v = -1 gives 3, and m <= 1 gives 3.5.
    const double nP = p - (1 - v) / 2.0;
    return nD + nP;
}

double GouyBreakpointDeg(int k, double x)
{
    // The factors fall with k, so the breakpoints climb towards 180: for x = 100 from about 170.3
    // to 178.5 degrees.
    static constexpr double c[5] = {1, 0.876, 0.655, 0.404, 0.156};
    return 180 - c[k] * 966.644 / x;
}

double GouyCorrectionDeg(GouyTable table, double tDeg, double x, double b, const RayGeometry& g, int lastEntry)
{
    if (table == GouyTable::None) return 0;
    static constexpr double outerC[4] = {6.68, 10.12, 11.68, 38.7};
    static constexpr double outerBC[4] = {8.77, 1.23, 8.04, 15.7};
    static constexpr double middleBC[4] = {2.67, -6.51, -4.56, -19.44};
    const double inf = HUGE_VAL;
    // A missing end becomes infinity, which no finite b exceeds.
    const double b1 = lastEntry >= 1 ? g.BranchImpact[1] : inf;
    const double b2 = lastEntry >= 2 ? g.BranchImpact[2] : inf;
    const double* row = nullptr;
    if (b > b2) row = table == GouyTable::C ? outerC : outerBC;
    else if (table == GouyTable::BC && b > b1 && b < b2) row = middleBC;
    if (!row) return 0;
    double t[5];
    for (int k = 0; k < 5; ++k) t[k] = GouyBreakpointDeg(k, x);
    if (tDeg <= t[0]) return 0;
    // The leading 0 makes the correction start from nothing at t[0]. Halfway to t[1], table C
    // gives 3.34; from t[4] on the last value holds.
    const double gv[5] = {0, row[0], row[1], row[2], row[3]};
    for (int k = 1; k <= 4; ++k)
        if (tDeg < t[k]) return gv[k - 1] + (gv[k] - gv[k - 1]) * (tDeg - t[k - 1]) / (t[k] - t[k - 1]);
    return gv[4];
}

void ReflectedWaveCoefficients(double theta, double m, double& E1, double& E2)
{
    const double s = std::sin(theta / 2), c = std::cos(theta / 2);
    const double M = m * m, c2 = c * c, s2 = s * s, c4 = c2 * c2, c6 = c4 * c2;
    // m > 1 keeps M - c2 positive for both roots, and theta must be above 0 because s divides.
    const double q = std::sqrt(M - c2);
    const double mc = M - c2, mc32 = mc * std::sqrt(mc);
    const double b = M * s2 - c2;
    E1 = 2 / (s * (s * q + c2)) + (1 - 2 * s2) / (s2 * s) - (2 * M - c2) / mc32;
    E2 = 4 / (s * (c2 - s * q)) + 2 * M * s * (2 * M * M - M * c2 * (1 + c2) - c4) / (mc32 * b * b) - 1 / (s2 * s) -
         4 * c2 * (c6 + 2 * M * M * s2 - M * c2 * (1 + s2 - s2 * s2)) / (s2 * b * b * mc);
}

}  // namespace rayoptics
