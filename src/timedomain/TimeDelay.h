#pragma once
// Geometrical-optics arrival times of a fan of parallel rays through a sphere, and the
// surface-wave legs that start from its grazing ray. Times are in femtoseconds (a path in
// micrometres over c = 0.3 um/fs), measured from the plane touching the illuminated pole to the
// plane touching the sphere normal to the outgoing ray. No Qt here.
#include <functional>
#include <string>
#include <vector>

namespace timedomain {

// The value stored for a ray that does not exist (cannot enter, or meets a singular point).
inline constexpr double kNoRay = -999;
// Speed of light in micrometres per femtosecond.
inline constexpr double kLightSpeed = 0.3;

// The angle (degrees) and delay (fs) of every ray of the last fan. Ray k enters with
// sin i = k / 1000; for the Gaussian-beam fan sin i = k / 1000 - 1 and the angles are signed.
struct RayDelayTable {
    std::vector<double> DelayAngle, DelayTime;
    int DelayLastIndex = 1000;
    int CoreMissIndex = 0;      // coated sphere: the first ray that misses the core, else 0
    double DelaySineLimit = 1;  // rays with a larger sine do not reach what the path needs
    bool gaussian = false;      // the fan of a Gaussian beam (2001 rays, the axis at 1000)
    double radius = 0;          // the sphere's outer radius, micrometres
    bool operator==(const RayDelayTable&) const = default;
};

enum class DelaySphere {
    Other,        // a method without a ray model: the table holds zeros
    Homogeneous,  // index sphereIndex in mediumIndex, ray order p
    Coated,       // core in a coating, path counts N = p, A, B
    ModLuneburg,  // n^2 = (1 + F^2 - r^2) / F^2
    Luneburg,     // n^2 = 2B - C r^2
    Traced,       // any other radial profile, rays traced step by step
};

struct TimeDelayContext {
    DelaySphere kind = DelaySphere::Homogeneous;
    int p = 1;           // ray order; for the coated sphere the reflection count N
    int A = 0, B = 2;    // coated sphere: chords in the coating and in the core
    double radius = 10;  // outer radius, micrometres
    double sphereIndex = 1.333, mediumIndex = 1;
    bool gaussian = false;        // homogeneous sphere under a Gaussian beam
    double xMin = 0, xMax = 180;  // the angle window the Gaussian fan's signed angles are moved into
    double coreIndex = 1.5, shellIndex = 1.3333, coreRadius = 7.5;
    double F = 1;                           // modified Luneburg
    double lunB = 1, lunC = 1;              // Luneburg
    std::function<double(double)> profile;  // traced profile: index at relative radius r/a
    double step = 1e-4;                     // traced profile: step in units of the radius
    std::function<void()> yield;            // traced profile: called once per ray
};

// A setting no ray can be computed for: which quantity, and the message that says why.
enum class DelayInput { None, Order, CoatA, CoatB, CoreRadius, CoreIndex, F, LuneburgC, Profile, Radius, ShellRadius };
struct DelayRefusal {
    DelayInput input = DelayInput::None;
    std::string message;
    explicit operator bool() const { return input != DelayInput::None; }
};
DelayRefusal RefuseDelayInputs(const TimeDelayContext& c);

// The fan of the context's sphere; inputs RefuseDelayInputs refuses give an empty table.
RayDelayTable RayDelays(const TimeDelayContext& c);

// One straight leg of a surface wave on the angle-time map.
struct DelayLeg {
    double t0 = 0, theta0 = 0, t1 = 0, theta1 = 0;
};

// Creeping through one degree of arc on a sphere of radius a takes this many fs at index ns.
double CreepTimePerDegree(double radius, double ns);

// The legs of the surface wave launched by the grazing ray (entry 1000) of a plane-wave table,
// cut to the time window tMin..tMax; the map's angles run from xMin to xMax.
std::vector<DelayLeg> SurfaceWaveLegs(const RayDelayTable& t, double ns, double tMin, double tMax, double xMin,
                                      double xMax);

// A sphere whose surface index n1 is below 1: the ray reflected at the critical angle and the
// wave that creeps from there to the forward direction (one leg, not cut).
DelayLeg CriticalSurfaceWave(double radius, double n1, double ns);

}  // namespace timedomain
