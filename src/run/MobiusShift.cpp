/*
 * Finds the rainbow ray of a sphere in closed form, then the angular shift that flattening gives
 * it. The ray is computed first and passed to the shift formula, and nothing is stored between
 * calls.
 */
#include "run/MobiusShift.h"

#include <algorithm>
#include <cmath>

#include "numerics/Constants.h"

namespace run {

RainbowRay RainbowRayOf(int p, double m)
{
    RainbowRay ray;
    // The negated comparisons also reject a NaN index.
    if (p < 2 || !(m >= 1) || !(m < p)) return ray;
    const double pp = double(p) * p;
    const double sinI = std::sqrt((pp - m * m) / (pp - 1));
    ray.incidence = std::asin(std::min(1.0, sinI));
    ray.refraction = std::asin(std::min(1.0, sinI / m));
    const double D = (p - 1) * numerics::kPi + 2 * ray.incidence - 2 * p * ray.refraction;
    // Folds D into 0 to 180 degrees: for p = 3, m = 4/3 about 231 becomes 129.
    ray.scattering = std::acos(std::cos(D));
    ray.valid = true;
    return ray;
}

// An invalid ray has zero refraction, so its shift is zero.
double MobiusShiftDegrees(int p, const RainbowRay& ray, double eps0, double hDeg, double azDeg)
{
    const double rad = numerics::kPi / 180;
    const double h = hDeg * rad, az = azDeg * rad;
    const double sa = std::sin(az), ch = std::cos(h);
    // With h = 0 and az = 90 the effective flattening vanishes.
    const double eps = eps0 * (1 - sa * sa * ch * ch);
    const double phi = std::atan(std::tan(h) / std::cos(az));
    const double c = std::cos(2 * phi + ray.scattering);
    const double r = ray.refraction;
    const double cr = std::cos(r);
    const double base = eps * std::sin(r) * cr * cr * cr * c;
    const double c2 = std::cos(2 * r);
    double s = 0;
    switch (p) {
        case 2: s = -16 * base; break;
        case 3: s = 64 * base * c2; break;
        case 4: s = -32 * base * (6 * c2 * c2 - 1); break;
        case 5: s = 64 * base * c2 * (8 * c2 * c2 - 3); break;
        case 6: s = -48 * base * ((80.0 / 3) * c2 * c2 * c2 * c2 - 16 * c2 * c2 + 1); break;
        default: return 0;
    }
    return s * 180 / numerics::kPi;
}

}  // namespace run
