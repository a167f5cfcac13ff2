// Ray geometry of the geometrical-optics methods: the deflection of a ray that crosses a
// homogeneous sphere after p - 1 internal reflections, the bisection that finds the ray of a
// given deflection, the branch table that cuts the deflection curve of one order into monotonic
// pieces (the ray families) and the location of the ray of one family at one scattering angle.
// Angles in radians, impact parameters in units of the sphere radius. No Qt here.
#pragma once

#include <functional>
#include <vector>

namespace rayoptics {

// The branch table of one order and the ray last located or evaluated.
struct RayGeometry {
    // Ends of the monotonic branches of D(b): entries 0 .. NumRays (0 .. 2 NumRays for a beam,
    // after mirroring); deflections folded into 0 .. pi for a plane wave.
    std::vector<double> BranchImpact = std::vector<double>(1001, 0.0);
    std::vector<double> BranchDeflection = std::vector<double>(1001, 0.0);
    int NumRays = 0;         // branches of the unmirrored table
    int RayFamilyCount = 0;  // highest family index of the order (family k: entries k, k + 1)
    int BeamRayMode = 0;     // 0 plane wave, 1 a beam (rays on both sides, signed deflections)
    double RainbowSinI = 0, RainbowDeviation = 0;
    double TargetDeflection = 0;
    double RayImpact = 0, RayImpactA = 0, RayImpactB = 0;
    double IncidenceAngle = 0, RefractionAngle = 0;
    double IncidenceAngle2 = 0, RefractionAngle2 = 0;
    double DeviationAngle = 0;
};

// The highest order a branch table is built for (the highest Debye term a selection accepts).
inline constexpr int kMaxRayOrder = 100000;

// Deflection of the ray of order p at the angles i (incidence) and r (refraction):
// p >= 1: 2i - 2pr + (p - 1) pi; p = 0: pi - 2i.
double RayDeflection(int p, double i, double r);

// Bisection on the impact parameter for the ray of order p (index RefInd) whose deflection is
// Deflection0. k1 = 1: the target is a scattering angle (a plane wave folds D into 0 .. pi when
// FlagG <= 0); k1 = 0: a raw deflection. ImpactA must be the end of larger deflection; both ends
// hold the final bracket on return. Impact, i1, r1 receive the ray found; DeviationAngle the
// deflection of the last ray evaluated. FlagG = 2 on return becomes 1. The search ends when the
// deflection matches to 1e-9 or the bracket can shrink no more.
void GOAngleCalc(int k1, int p, double RefInd, double Deflection0, double& ImpactA, double& ImpactB, double& Impact,
                 double& i1, double& r1, int& FlagG, double& DeviationAngle);

// Builds the branch table of order p for the real index m (g.BeamRayMode chooses plane wave or
// beam). Every branch is cut at each multiple of pi it crosses, so each family is monotonic also
// after folding. A high order has as many cuts as its order: `stop`, when given, is asked before
// each; true ends the build with no family in the table, and false is returned. So does an order
// above kMaxRayOrder or an index that is not finite.
bool BuildBranchTable(RayGeometry& g, int p, double m, const std::function<bool()>& stop = {});

// Locates the ray of family k at the scattering angle theta (radians; shifted here by whole
// turns as the family's branch needs, the shift kept for the next families of that angle).
// False when the family has no ray there or does not exist for this order. On success
// g.RayImpact, g.IncidenceAngle and g.RefractionAngle hold the ray.
bool LocateRay(RayGeometry& g, int k, int p, double m, double& theta);

}  // namespace rayoptics
