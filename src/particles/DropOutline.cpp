/*
 * Builds the outline of a falling drop from its radius, one point per degree. MakeDropOutline
 * picks a case by radius, and only the series case asks DropCoefficients for its eight
 * coefficients. The passes depend on each other in order: radii first, then x and z from the
 * radii, then tangent angles from neighbouring points.
 */
#include "particles/DropOutline.h"

#include <cmath>

#include "numerics/Constants.h"

namespace particles {

const double kDropShapeTable[6][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {-0.0131, -0.012, -0.0376, -0.0096, -0.0004, 0.0015, 0.0005, 0},
    {-0.0282, -0.023, -0.0779, -0.0175, 0.0021, 0.0046, 0.0011, -0.0006},
    {-0.0458, -0.0335, -0.1211, -0.0227, 0.0083, 0.0089, 0.0012, -0.0021},
    {-0.0644, -0.0416, -0.1629, -0.0246, 0.0176, 0.0131, 0.0002, -0.0044},
    {-0.084, -0.048, -0.2034, -0.0237, 0.0297, 0.0166, 0.0021, -0.0072},
};

std::array<double, 8> DropCoefficients(double a)
{
    // k ends between 0 and 4, so row k + 1 exists. For a = 1250, k is 1 and f is 0.5, which gives
    // c_0 = -0.0131 + 0.5 * (-0.0151) = -0.02065.
    int k = 0;
    while (k < 4 && a > kDropRadii[std::size_t(k) + 1]) ++k;
    // The fraction of this band's own width, so that the coefficients are continuous from one
    // band to the next (the first band is 600 micrometres wide, the others 500).
    const double f = (a - kDropRadii[std::size_t(k)]) / (kDropRadii[std::size_t(k) + 1] - kDropRadii[std::size_t(k)]);
    std::array<double, 8> c{};
    for (int n = 0; n < 8; ++n)
        c[std::size_t(n)] = kDropShapeTable[k][n] + f * (kDropShapeTable[k + 1][n] - kDropShapeTable[k][n]);
    return c;
}

DropOutline MakeDropOutline(double a)
{
    constexpr double kPi = numerics::kPi;
    DropOutline o;
    o.radius.assign(360, 0.0);
    o.x.assign(360, 0.0);
    o.z.assign(360, 0.0);
    o.angle.assign(360, 0.0);
    // The negated test also sends a NaN radius here.
    if (!(a > 400)) {
        o.kind = DropOutlineKind::Sphere;
        for (int th = 0; th < 360; ++th) {
            const double t = th * kPi / 180;
            o.radius[std::size_t(th)] = a;
            o.x[std::size_t(th)] = a * std::sin(t);
            o.z[std::size_t(th)] = a * std::cos(t);
            o.angle[std::size_t(th)] = t * 180 / kPi;
        }
        return o;
    }
    if (a > 3000) {
        o.kind = DropOutlineKind::TooLarge;
        return o;
    }
    o.kind = DropOutlineKind::Series;
    o.c = DropCoefficients(a);
    for (int th = 0; th <= 180; ++th) {
        const double t = th * kPi / 180;
        double s = 1;
        for (int n = 0; n < 8; ++n) s += o.c[std::size_t(n)] * std::cos(n * t);
        o.radius[std::size_t(th)] = a * s;
        // The cosine series is even in theta, so 350 degrees takes the value of 10. At 0 the
        // mirror index would be 360, one past the end.
        if (th >= 1) o.radius[std::size_t(360 - th)] = a * s;
    }
    for (int th = 0; th < 360; ++th) {
        const double t = th * kPi / 180;
        o.x[std::size_t(th)] = std::sin(t) * o.radius[std::size_t(th)];
        o.z[std::size_t(th)] = std::cos(t) * o.radius[std::size_t(th)];
    }
    for (int th = 0; th < 360; ++th) {
        // Central difference across two degrees; adding 359 instead of subtracting 1 keeps the
        // index before point 0 from going negative.
        const std::size_t next = std::size_t((th + 1) % 360), prev = std::size_t((th + 359) % 360);
        const double dz = o.z[next] - o.z[prev], dx = o.x[next] - o.x[prev];
        // Where the neighbours share one x the tangent is vertical.
        o.angle[std::size_t(th)] = dx != 0 ? std::atan(dz / dx) : (dz >= 0 ? kPi / 2 : -kPi / 2);
    }
    return o;
}

}  // namespace particles
