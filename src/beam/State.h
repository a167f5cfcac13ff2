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
    numerics::ComplexPair BeamArrayA{0.0, 0.0};   // Q of the beam's axial position
    std::vector<numerics::ComplexPair> BeamArrayB;  // (n + 0.5) rho Q per order n (0 .. Lmax)
    std::vector<numerics::ComplexPair> BeamArrayC;
};

}  // namespace beam
