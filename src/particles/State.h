#pragma once
// The module-level variables of the main window that this folder owns.
#include <vector>

namespace particles {

struct State {
    // The two-zone profile of the inhomogeneous sphere (radii as fractions of the sphere's
    // radius), copied from the profile dialog at each evaluation; ProfileN2 also holds the
    // highest order of a Debye-analysis run.
    double ProfileR1 = 0, ProfileR2 = 0, ProfileN1 = 0, ProfileN2 = 0;
    // The outline of the non-spherical drop, one element per degree of the polar angle:
    // distance from the centre (micrometres), its x and z components, and the angle column
    // (degrees for the sphere, the tangent's direction in radians for the drop).
    std::vector<double> DropOutlineRadius, DropOutlineX, DropOutlineZ, DropOutlineAngle;
};

}  // namespace particles
