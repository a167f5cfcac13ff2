/*
 * Puts a cubic through four samples in Lagrange form and either evaluates it at a given point or,
 * for equally spaced samples, looks for its peak where the slope is zero.
 */
#include "numerics/Interp.h"

#include <cmath>

namespace numerics {

bool CubicInterpolate(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double x,
                      double& y, const InterpolationMessage& report)
{
    if (x1 == x2 || x1 == x3 || x1 == x4 || x2 == x3 || x2 == x4 || x3 == x4) {
        // The formula would divide by zero: keep the caller's value.
        if (report) report(kInterpolationEqualXText, kInterpolationEqualXTitle);
        return false;
    }
    const double xs[4] = {x1, x2, x3, x4};
    const double ys[4] = {y1, y2, y3, y4};
    double sum = 0.0;
    // Each weight num / den is 1 at its own node and 0 at the other three, so the cubic meets
    // every sample.
    for (int i = 0; i < 4; ++i) {
        double num = 1.0, den = 1.0;
        for (int j = 0; j < 4; ++j) {
            if (j == i) continue;
            num *= x - xs[j];
            den *= xs[i] - xs[j];
        }
        sum += ys[i] * (num / den);
    }
    y = sum;
    return true;
}

void CubicPeakInterpolate(double y1, double y2, double y3, double y4, double& t, double& peak)
{
    auto p = [&](double s) {
        const double l1 = -s * (s - 1) * (s - 2) / 6;
        const double l2 = (s * s - 1) * (s - 2) / 2;
        const double l3 = -s * (s + 1) * (s - 2) / 2;
        const double l4 = s * (s * s - 1) / 6;
        return y1 * l1 + y2 * l2 + y3 * l3 + y4 * l4;
    };
    // The slope of the cubic is A s^2 + B s + C.
    const double A = -y1 / 2 + 1.5 * y2 - 1.5 * y3 + y4 / 2;
    const double B = y1 - 2 * y2 + y3;
    const double C = -y1 / 3 - y2 / 2 + y3 - y4 / 6;
    // Samples -1.25, 0.75, 0.75, -1.25 give A = 0, B = -2, C = 1, so t = 0.5 and the peak is 1.
    if (A == 0.0) {
        if (B != 0.0) {
            t = -C / B;
            peak = p(t);
        } else {
            t = 0.0;
            peak = 0.0;
        }
        return;
    }
    const double D = B * B - 4 * A * C;
    // The slope never changes sign, so there is no maximum.
    if (D <= 0.0) {
        t = 0.0;
        peak = 0.0;
        return;
    }
    // At this root the second derivative 2 A s + B is -sqrt(D), negative for either sign of A,
    // hence the maximum.
    double s = (-B - std::sqrt(D)) / (2 * A);
    if (s < -1.5 || s > 3.0) s = (-B + std::sqrt(D)) / (2 * A);
    const double v = p(s);
    if (v < y1 && v < y2 && v < y3 && v < y4) {
        t = 0.0;
        peak = 0.0;
        return;
    }
    t = s;
    peak = v;
}

}  // namespace numerics
