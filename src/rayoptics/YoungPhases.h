// The refinements of ray interference near caustics and on reflection: the quarter-period phase
// count of a ray from its deviation and its side of the rainbow ray, the Gouy-phase tables of the
// rays near the backward direction, and the first correction in 1/x of the externally reflected
// wave. Angles in radians unless the name says degrees. No Qt here.
#pragma once

#include "rayoptics/RayPaths.h"

namespace rayoptics {

// Which Gouy-phase table applies: none, the outer rays only ("C"), or the outer rays and those
// between the first two table ends, each with its own table ("B and C").
enum class GouyTable { None, C, BC };

// Quarter periods added to the optical-path phase of a ray of order p with unfolded deviation D,
// impact parameter b and rainbow impact parameter bRainbow (relative index m). For p >= 1 the
// count is Int(D/pi) + 1 plus p, less one for a ray inside the rainbow ray (less a half when
// m <= 1, where there is no rainbow); the reflected ray (p = 0) takes 2, which puts it in phase
// with the external-reflection term of the partial-wave series.
double QuarterPeriods(int p, double D, double b, double bRainbow, double m);

// The Gouy breakpoint k = 0 .. 4 in degrees of scattering angle for the size parameter x.
double GouyBreakpointDeg(int k, double x);

// The Gouy correction in degrees at the angle tDeg for a ray of impact parameter b, with the
// table ends g.BranchImpact(1) and (2) of the current order (an end the order does not have
// selects no ray). 0 when no table applies.
double GouyCorrectionDeg(GouyTable table, double tDeg, double x, double b, const RayGeometry& g, int lastEntry);

// The coefficients E1 (perpendicular) and E2 (parallel) of the reflected-wave factor
// 1 + iE/(2x) at the scattering angle theta for the real index m > 1.
void ReflectedWaveCoefficients(double theta, double m, double& E1, double& E2);

}  // namespace rayoptics
