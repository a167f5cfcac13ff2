/*
 * Builds the inverse sine and cosine from atan, answering the end values, and zero for the cosine,
 * before a division by zero can arise.
 */
#include "numerics/Trig.h"

#include <cmath>

#include "numerics/Complex.h"

namespace numerics {

double ArcSin(double x)
{
    if (x >= 1.0) return kHalfPi;
    if (x <= -1.0) return -kHalfPi;
    return std::atan(x / std::sqrt(1.0 - x * x));
}

double ArcCos(double x)
{
    // The atan branch is negative for x below 0, hence the added pi: x = -0.5 gives -pi/3, then 2
    // pi/3.
    if (x >= 1.0) return 0.0;
    if (x <= -1.0) return kPi;
    if (x == 0.0) return kHalfPi;
    const double a = std::atan(std::sqrt(1.0 - x * x) / x);
    return a < 0.0 ? a + kPi : a;
}

}  // namespace numerics
