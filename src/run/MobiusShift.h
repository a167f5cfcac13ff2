// The shift of the rainbow angle of order p for a drop flattened by its fall (the Mobius
// shift), by sun elevation and scattering azimuth. Pure arithmetic on physical quantities.
#pragma once

namespace run {

// The rainbow ray of order p (rays leaving after p - 1 internal reflections; p = 2 the primary
// bow) in a sphere of real index m: incidence and refraction angles (radians) and the rainbow
// scattering angle. Defined for 1 <= m < p; `valid` is false otherwise.
struct RainbowRay {
    bool valid = false;
    double incidence = 0, refraction = 0, scattering = 0;
};
RainbowRay RainbowRayOf(int p, double m);

// The orders the shift formula exists for.
inline bool MobiusOrderKnown(int p) { return p >= 2 && p <= 6; }

// The flattening of a drop of radius a (micrometres): 0.05 (a / 1 mm)^2.
inline double MobiusFlattening(double radiusMicrometres)
{
    const double mm = radiusMicrometres / 1000;
    return 0.05 * mm * mm;
}

// The shift in degrees for order p (2 .. 6; 0 for any other), flattening eps0, sun elevation h
// and azimuth az (degrees).
double MobiusShiftDegrees(int p, const RainbowRay& ray, double eps0, double hDeg, double azDeg);

}  // namespace run
