#pragma once
// The sphere in front of a tilted reflecting surface: a two-dimensional ray model in the plane
// of incidence. Lengths are in sphere radii (the sphere is the unit circle at the origin, the
// light travels along +x); a direction is given by its deviation phi, the ray travelling at -phi
// to the +x axis. No Qt here.
#include <functional>

#include "numerics/ScatteringMethod.h"

namespace particles {

// Adds 360 while the angle (degrees) is below 0, subtracts 360 while it exceeds 360; 360 stays.
double WrapAngle360(double& angle);

struct HeiligenscheinScene {
    double L = 2;          // gap between sphere and surface along the incident light
    double gammaDeg = 60;  // slope of the surface
    double gammaRad = 0;
    double beta = 0;  // tilt of the surface, radians
    double x0 = 3, y0 = 0;
    double m = 1.333;
    double edge = -1;  // the edge ray b_e
};
HeiligenscheinScene MakeHeiligenscheinScene(double L, double gammaDeg, double m);

// One ray of impact parameter b through the sphere, to the surface and back into the sphere.
struct HeiligenscheinRay {
    bool hit = false;       // the emerging ray travels toward the surface
    double xH = 0, yH = 0;  // surface hit point (when hit)
    double disc = -1;       // > 0: the reflected ray meets the sphere again
    double dev = 999;       // degrees; 999 when there is no hit or the reflected ray misses the sphere
    double reflected = 0;   // deviation after the surface, degrees in [0, 360) (when hit)
    double i = 0, r = 0, i2 = 0, r2 = 0, D = 0;  // radians
};
HeiligenscheinRay HeiligenscheinRayGeometry(const HeiligenscheinScene& s, double b);
// The discriminant of the reflected ray's meeting with the sphere, always taking the surface hit.
double ReflectedDisc(const HeiligenscheinScene& s, double b);
// The impact parameter whose emerging ray is parallel to the surface (the edge ray when the
// deviation does not bracket the tilt).
double CriticalRay(const HeiligenscheinScene& s);

enum class HeiligenscheinSurface { Specular, Isotropic, Gaussian, Backscatter };

enum HeiligenscheinZone { ZoneA, ZoneB1, ZoneC1, ZoneC2, ZoneC3, ZoneB2, ZoneCount };

struct HeiligenscheinContext {
    double L = 2, gammaDeg = 60;
    HeiligenscheinSurface surface = HeiligenscheinSurface::Isotropic;
    bool zones[ZoneCount] = {true, true, true, true, true, true};
    int N = 2000;       // ray intervals of the diffuse surface
    double width = 20;  // lobe width, degrees
    double step = 1;    // graph angle step, degrees
    double xMin = 0;    // angle of index xFirst
    int xFirst = 1;
    std::function<bool()> stopRequested;  // polled in every ray and angle loop
    std::function<void()> yield;          // once per ray of the diffuse surface
    double theta = 0;                     // out: the last angle worked on, degrees
    bool refused = false;                 // out: a step, size or index outside the domain
};

// Grid angle of index j in degrees.
inline double HeiligenscheinAngle(const HeiligenscheinContext& c, int j) { return (j - c.xFirst) * c.step + c.xMin; }

// Clears and fills the real parts of S1 and S2 over nMin1 .. nMax1 (the arrays are grown to
// cover them). False when the run was stopped, or refused (c.refused) for a step or a lobe
// width that is not a positive number, a size or index that is not finite, or fewer than 4 rays.
bool Heiligenschein(double x, double m, HeiligenscheinContext& c, numerics::AmplitudeArray& S1,
                    numerics::AmplitudeArray& S2, int nMin1, int nMax1);

// One specular zone's contribution at theta, between its end rays and end angles: adds to s1, s2.
void SpecularZoneAdd(const HeiligenscheinScene& s, int zone, double bStart, double bEnd, double fStart, double fEnd,
                     double theta, double step, double x, double& s1, double& s2);

}  // namespace particles
