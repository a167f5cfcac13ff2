#pragma once
// The module-level variables of the main window that this folder owns.
#include <cstdint>
#include <vector>

#include "numerics/Complex.h"

namespace beam {

struct State {
    // Beam focus (micrometres), half-width, tilt (radians), wave number in the medium and
    // s = 1/(k w0); the focus's distance from the axis and its azimuth (radians, degrees).
    double x0 = 0, y0 = 0, z0 = 0, w0 = 20, BeamPhi = 0, BeamK = 0, BeamS = 0;
    double Rho0 = 0, BeamAzimuth = 0, BeamAzimuthDeg = 0;
    // Series limits of the beam series; MmaxEdited 1 once set by hand in dlogMmax.
    int NStop = 0, Lmax = 0, Mmax = 0, MmaxEdited = 0;
    // From this azimuthal order on (Mmax >= Mmax1) the beam series use scaled arithmetic.
    int Mmax1 = 70;
    // Cap on the terms of each beam-shape series, and where the last one stopped (0: at the cap).
    int Jmax1 = 1000, Jmax = 0;
    // With Lock's polarisation and cross-polarisation suppressed: the tilt leaves no S1 (or S2).
    int SinPhiZero = 0, CosPhiZero = 0;
    numerics::ComplexPair BeamArrayA{0.0, 0.0};     // BeamQ: Q = 1 / (1 - 2 i s z0 / w0)
    std::vector<numerics::ComplexPair> BeamArrayB;  // BeamBesselArg: (l + 0.5) (2 s rho0 / w0) Q, l = 0 .. Lmax
    std::vector<numerics::ComplexPair> BeamArrayC;  // BeamOrderFactor: C_l of the beam-shape coefficients
    // Convergence of the beam's partial-wave series: three terms per (l or angle index, m),
    // stored [l][m]; empty until a Gaussian-beam convergence run fills them.
    std::vector<std::vector<double>> MieGConv1, MieGConv2, MieGConv3;
    // Clock readings (seconds) at the start of a beam calculation and after each of its stages;
    // 0 while a stage has not been timed.
    double TimeStageStart = 0, TimeBesselDone = 0, TimeBeamShapeDone = 0, TimeRiccatiDone = 0, TimeScatteringDone = 0;
};

}  // namespace beam
