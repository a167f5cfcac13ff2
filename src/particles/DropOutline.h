#pragma once
// The outline of a falling raindrop in a plane through its axis: the cosine series of Beard and
// Chuang, r(theta) = a (1 + sum c_n cos(n theta)), with coefficients interpolated in radius from
// a table for 400 to 3000 micrometres. No Qt here.

#include <array>
#include <vector>

namespace particles {

// The drop radius of each table column, micrometres.
inline constexpr std::array<double, 6> kDropRadii = {400, 1000, 1500, 2000, 2500, 3000};
// The coefficients c_0 .. c_7 of each column; column 0 is the sphere.
extern const double kDropShapeTable[6][8];

enum class DropOutlineKind { Sphere, Series, TooLarge };

struct DropOutline {
    DropOutlineKind kind = DropOutlineKind::Sphere;
    std::array<double, 8> c{};  // the coefficients used (zero for the sphere)
    // One element per degree of the polar angle, 0 .. 359 (empty of values when TooLarge).
    std::vector<double> radius, x, z, angle;
};

// The coefficients for a drop of radius a, 400 < a <= 3000, interpolated linearly between the two
// columns of its band.
std::array<double, 8> DropCoefficients(double a);

// The outline of a drop of radius a: the sphere for a <= 400, the series up to 3000, nothing
// above that. X = r sin theta, Z = r cos theta; the angle array holds theta in degrees for the
// sphere and the direction of the outline's tangent (radians, -pi/2 .. pi/2) for the series.
DropOutline MakeDropOutline(double a);

}  // namespace particles
