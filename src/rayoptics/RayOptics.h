// The approximate scattering methods: Rayleigh scattering, diffraction, geometrical optics
// (intensities or phased amplitudes), and the aperture and two-wave test models. Each fills the
// amplitude arrays of one sphere at one wavelength on the angle grid (index j at (j - 1)
// angleStep) and writes every efficiency: what a method does not compute is 0. No Qt here.
#pragma once

#include <functional>
#include <vector>

#include "numerics/ScatteringMethod.h"
#include "rayoptics/RayPaths.h"
#include "rayoptics/YoungPhases.h"

namespace rayoptics {

// What the small methods need besides their arguments.
struct ApproxContext {
    double angleStep = 0;       // radians per grid index
    int diffractionMode = 0;    // 0 Fraunhofer, 1 asymptotic partial waves, 2 resonant test pattern
    bool indexComplex = false;  // the imaginary part of the sphere's index is not 0 (diffraction
                                // then computes no efficiency)
    int* angleLoop = nullptr;   // the shared angle counter (a stop moves it to its end value)
    int* orderLoop = nullptr;   // the shared order counter
    // The window's share in the long loops (the aperture's sources): a yield and the stop
    // request, asked after every few hundred thousand terms.
    std::function<void()> yield;
    std::function<bool()> stopRequested;
    int numSAngles = 0;  // out: 2 NANG - 1
    // Out: Rayleigh's or the diffraction's size or index not a finite number (a size below 0, or
    // for the diffraction below numerics::kMieMinSize), Rayleigh's |m| above kRayleighMaxIndex,
    // or too fine a grid: nothing computed, the arrays and efficiencies untouched.
    bool refused = false;
    int nTerms = 0;    // out: terms of the partial-wave variant
    double theta = 0;  // out: the last grid angle, radians
};

// The largest |m| Rayleigh scattering takes: K = (m^2 - 1)/(m^2 + 2) forms m^2, which leaves the
// double range from about 1.3e154 on (K is 1 there to every digit).
inline constexpr double kRayleighMaxIndex = 1e154;
// The largest m x the phased ray sums take ("Young", "Young mod", "Young + Airy", Huygens): their
// optical paths, about 2 p m x, leave the double range beyond, and every amplitude with them.
inline constexpr double kRayPhaseMaxMx = 1e300;

// Dipole scattering by a small sphere of complex relative index m = RefRel1 + i RefRel2:
// S1 = -i x^3 K, S2 = S1 cos(theta), K = (m^2 - 1)/(m^2 + 2); Qsca = 8/3 x^4 |K|^2,
// Qext = Qsca + 4x Im K, Qback = x^4 |K|^2 / pi, g = 0. angleMu receives cos(theta_j),
// j = 1 .. NANG.
void Rayleigh(double x, double RefRel1, double RefRel2, int NANG, numerics::AmplitudeArray& S1,
              numerics::AmplitudeArray& S2, double& Qext, double& Qsca, double& Qback, double& Gsca, int nMin1,
              int nMax1, std::vector<double>& angleMu, ApproxContext& ctx);

// Diffraction by the sphere's cross-section (ctx.diffractionMode chooses the variant). The
// arrays are re-created, cleared, and filled over nMin1 .. nMax1. Qext = Qsca = 4/x^2 Re S1(0)
// for a real index, else 0; Qback = g = 0.
void Diffraction(double x, int NANG, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2, double& Qext,
                 double& Qsca, double& Qback, double& Gsca, int nMin1, int nMax1, ApproxContext& ctx);

// A line of N >= 1 equal point sources across the diameter, normalised to the forward value
// x^2/2: adds into the forward half of S1 (S2 = S1) over first .. last, then divides indices
// 0 .. last by N. The efficiencies become 0.
void Aperture(double x, int N, int NANG, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2, double& Qext,
              double& Qsca, double& Qback, double& Gsca, int first, int last, ApproxContext& ctx);

// Two waves of amplitudes 1 and 0.8 that coincide at 60 degrees: S1 over first .. last,
// S2 = 0 there; xStepDeg is the grid step in degrees. The efficiencies become 0.
void vdh(numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2, double& Qext, double& Qsca, double& Qback,
         double& Gsca, int first, int last, double xStepDeg, ApproxContext& ctx);

// ---- geometrical optics ----------------------------------------------------------------------

// The families a run traces: all of the order, or one or two of them.
enum class Families { All, A, B, C, D, AB };

// The largest size parameter the ray traces take: a ray's phase (about 2 x) keeps no digit
// beyond, and its amplitudes (of order x) leave the double range long before 1.7e308.
inline constexpr double kGOMaxSize = 1e12;

struct GOContext {
    bool phased = false;  // add complex amplitudes with the optical-path phase ("Young"); else
                          // the intensities in quadrature ("Descartes")
    // "Young mod": quarter-period phases of focal lines and reflections, the Gouy table chosen
    // and the 1/x correction of the reflected wave.
    bool youngMod = false;
    GouyTable gouy = GouyTable::None;
    // "Young + Airy": near each rainbow the Airy amplitude replaces the rays of its order.
    bool youngAiry = false;
    // The sphere: real and imaginary part of the relative index, the radius in micrometres.
    double m = 1.333, kappa = 0;
    double meanRadius = 0, wavelength = 0.65, mediumRI = 1;
    bool indexComplex = false;  // the index as typed has an imaginary part (no efficiencies)
    // The grid.
    double angleStep = 0;
    double xMin = 0;                // the graph's first angle, degrees (a beam below 0 shifts the grid)
    bool firstAngleZero = false;    // the graph starts at 0 degrees
    bool lastAngle180 = false;      // the graph ends at 180 degrees
    std::vector<int> orders;        // the Debye orders p to trace, ascending
    bool multipleWithNone = false;  // "Multiple" was chosen with no order ticked
    bool diffraction = false;       // add the diffraction pattern first
    Families families = Families::All;
    // Illumination.
    bool planeWave = true, gaussian = false, topHat = false, multipleBeams = false, centralBeam = false;
    double beamX0 = 0, beamY0 = 0, beamZ0 = 0, beamW0 = 20, beamTiltDeg = 90;  // the beam dialog's boxes
    // The Moebius shift of an oblate drop.
    bool mobius = false;
    double sunElevationDeg = 30, azimuthDeg = 0;
    // The window's share: the shared counters, a yield once per order and the progress after
    // each angle (done, total).
    int* angleLoop = nullptr;
    int* orderLoop = nullptr;
    std::function<void()> yield;
    std::function<void(double done, double total)> progress;
    // Asked after each order and at every ray (the window's request yields by time): true ends
    // the trace (ctx.stopped is set; the rays traced so far stay in the amplitudes).
    std::function<bool()> stopRequested;
    bool stopped = false;
    // Out: a size, index or wavelength that is not a finite number, or an index not above 0
    // (no ray table exists for it), a size above kGOMaxSize, or for phased sums an m x above
    // kRayPhaseMaxMx; the trace returns false and computes nothing.
    bool refused = false;

    // Out.
    RayGeometry g;
    int currentP = 0;
    double theta = 0;
    float thetaDeg = 0;
    double x0 = 0, y0 = 0, z0 = 0, w0 = 0, beamPhi = 0, beamHalfWidthRel = 0;
    double mobiusShift = 0;
    float dropDistortion = 0, apparentDistortion = 0;
    int numSAngles = 0;
};

// Geometrical optics of a homogeneous sphere: for every order and angle the rays of the chosen
// families, each with its Fresnel factors, divergence and absorption, added as the context says.
// S1 and S2 are re-created over 0 .. max(nMax1, 2 NANG - 1) and cleared, except with
// "Central beam", where the rays add to what they hold. Qext = Qsca = 4/x^2 Re S1(0) for a real
// index (0 otherwise), Qback = g = 0. False (arrays cleared, nothing traced) when "Multiple" has
// no order ticked and no diffraction.
bool GO(double x, int NANG, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2, double& Qext, double& Qsca,
        double& Qback, double& Gsca, int nMin1, int nMax1, GOContext& ctx);

// The ray amplitudes of the selected Debye terms for the comparison with the partial-wave series,
// added into S3 and S4 (never cleared here; the diffraction pattern, when ticked, re-creates them
// first): every ray of every branch with its complex Debye coefficient, its divergence and the
// phase of "Young mod", the axial rays at 0 and 180 degrees with their ray limit
// x |C| / |dD/db| at b = 0. A plane wave; the top-hat window is the only beam option read. The
// forward half runs up from 0, the backward half down from 180. False (nothing added) when
// "Multiple" has no order ticked and no diffraction.
bool GO2(double x, int NANG, numerics::AmplitudeArray& S3, numerics::AmplitudeArray& S4, double& Qext, double& Qsca,
         double& Qback, double& Gsca, int nMin1, int nMax1, GOContext& ctx);

}  // namespace rayoptics
