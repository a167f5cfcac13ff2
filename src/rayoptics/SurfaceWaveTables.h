// The tables a surface-wave correction of the Debye terms starts from: Riccati-Bessel and
// Riccati-Hankel functions of the size parameter, the reflection coefficients against the m x
// functions a Debye run left behind, and the angular functions of the grid. Nothing is summed
// yet: the routine only fills the tables. Pure mathematics, no window.
#pragma once

#include <functional>
#include <vector>

#include "debye/Coefficients.h"

namespace rayoptics {

struct SurfaceWaveGrid {
    int PointsPer90 = 0;        // grid points per 90 degrees
    double AngleStep = 0;       // radians
    int XFirst = 1, XLast = 0;  // the displayed index range
};

struct SurfaceWaveAngles {
    std::vector<double> AngleMu, AnglePi, AnglePi0, AngleTau;
    double Theta = 0;  // the last angle evaluated, radians
};

struct SurfaceWaveTablesContext {
    std::function<bool()> stopRequested;  // asked per order and per angle
    std::function<void()> yield;          // once per order inside the angle passes
    long ProgressDone = 0;                // grows by one per mirrored angle
};

// Fills, for orders 0 .. NTerms, JnX, YnX, PsiX, ChiX, DebyeCplxA, C, E, G and R22m, R11m,
// R22e, R11e of `t` from x, the relative index m and the tables DebyeCplxF, DebyeCplxH already
// in `t` (orders they do not hold are left out), and the angle tables for indices
// 1 .. PointsPer90. Tables that are too short are lengthened. An x not above 0, NTerms outside
// 1 .. debye::kMaxDebyeOrder or a grid beyond numerics::GridFits fills nothing.
void SW(double x, debye::ComplexPair m, int NTerms, const SurfaceWaveGrid& grid, debye::DebyeTables& t,
        SurfaceWaveAngles& angles, SurfaceWaveTablesContext& ctx);

}  // namespace rayoptics
