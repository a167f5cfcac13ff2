// The electric field inside a homogeneous sphere at a point given by its distance from the
// centre (as a fraction of the radius) and its angle from the direction of incidence, at
// azimuth 0 of the incident polarisation.
//
// The internal-field coefficients belong to the sphere, not to the point: they are formed once
// for the sphere's size parameter, and only the radial functions j_n, psi_n, psi'_n of m x r/a
// and the angular functions change from point to point.
#pragma once

#include <vector>

#include "debye/Coefficients.h"

namespace debye {

// The two ways of writing the field sums. They give the same field: "Lock" sums spherical
// Bessel functions, "Arruda" Riccati-Bessel functions; each reads the coefficient pair in its
// own authors' labelling.
enum class FieldForm { Arruda, Lock };

// Term 1 is the radial component of the field, term 2 its polar component.
struct FieldTerms {
    bool radial = true;
    bool polar = false;
};

// The internal-field pair of a sphere by what it goes with: the coefficient that shares its
// denominator with a_n (it builds the TM part of the field) and the one that shares it with b_n.
struct SphereFieldCoefficients {
    int nStop = 0;
    double m = 1;  // relative index (real, above 1)
    ComplexTable withAn, withBn;
};

// Whether the tables hold the pair as (c_n with b_n, d_n with a_n): the Debye term step and
// the sets "B+H 4.56" and "Arruda JOSAA 2010" store it that way, the other sets the other way.
bool CnGoesWithBn(const CoefficientContext& ctx);

// Runs the coefficient routine for the sphere (x, m, nStop) and takes its internal pair.
// Returns false, with the tables as the routine left them, when m is not real and above 1:
// the field sums are defined for such a sphere only.
bool SphereCoefficients(double x, double RefRel1, double RefRel2, int nStop, DebyeTables& t, CoefficientContext& ctx,
                        SphereFieldCoefficients& out);

// Working tables of one point, kept by the caller so that a picture allocates nothing per point.
struct FieldWork {
    std::vector<double> jn, psi, dpsi, pi, tau;
};

// The field at distance rho = r / a (0 < rho <= 1) and angle theta (radians) inside the sphere
// of size parameter x, as (real, imaginary). Terms not taken add 0.
ComplexPair FieldAt(const SphereFieldCoefficients& c, double x, double rho, double theta, FieldForm form,
                    FieldTerms terms, FieldWork& work);

}  // namespace debye
