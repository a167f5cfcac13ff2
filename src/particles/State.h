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
    // The cloud graph: its angle range and step (degrees) and its three curves, element j at
    // ModelAngleMin + (j - 1) MultipleAngleStep (element 0 unused).
    double ModelAngleMin = 150, ModelAngleMax = 180;
    float MultipleAngleStep = 1;
    std::vector<double> MultipleCurve1, MultipleCurve2, MultipleCurve3;
    // The angle grid of the curves a cloud graph was made from (first and last index, step in
    // degrees), and the range the cloud graph left on the window: a second cloud graph from
    // the same curves finds their grid again.
    int CloudSourceFirst = 0, CloudSourceLast = -1;
    double CloudSourceStep = 0;
    double CloudDrawnMin = 0, CloudDrawnMax = 0;
    int CloudDrawnLast = -1;
};

}  // namespace particles
