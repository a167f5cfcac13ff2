#pragma once
// The module-level variables of the main window that this folder owns.
#include <vector>

#include "numerics/Complex.h"

namespace beam {

struct State {
    // Beam focus (micrometres), half-width, tilt (radians), wave number and s = 1/(k w0).
    double x0 = 0, y0 = 0, z0 = 0, w0 = 20, BeamPhi = 0, BeamK = 0, BeamS = 0;
    // Series limits of the beam-shape series; MmaxEdited 1 once set by hand.
    int NStop = 0, Lmax = 0, Mmax = 0, MmaxEdited = 0;
    // From this azimuthal order on (Mmax >= Mmax1) the beam series use scaled arithmetic.
    int Mmax1 = 70;
    numerics::ComplexPair BeamArrayA{0.0, 0.0};     // Q of the beam's axial position
    std::vector<numerics::ComplexPair> BeamArrayB;  // (n + 0.5) rho Q per order n (0 .. Lmax)
    std::vector<numerics::ComplexPair> BeamArrayC;
    // Convergence of the beam's partial-wave series: three terms per (l or angle index, m),
    // stored [l][m]; empty until a Gaussian-beam convergence run fills them.
    std::vector<std::vector<double>> MieGConv1, MieGConv2, MieGConv3;
    // Clock readings (seconds) at the start of a beam calculation and after each of its stages;
    // 0 while a stage has not been timed.
    double TimeStageStart = 0, TimeBesselDone = 0, TimeBeamShapeDone = 0, TimeRiccatiDone = 0, TimeScatteringDone = 0;
};

}  // namespace beam
