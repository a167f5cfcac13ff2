#pragma once
// The module-level variables of the main window that this folder owns.
#include <vector>

#include "debye/Coefficients.h"

namespace debye {

struct State {
    // ---- the selection of Debye terms
    int RayP = 0;                                            // highest Debye term p the calculations visit
    int RayCount = 0;                                        // number of selected Debye terms
    std::vector<int> RaySelected = std::vector<int>(51, 0);  // by Debye term p (0 .. max(50, RayP)): 1 = selected
    int RayPMin = 0, RayPStep = 0, RayPMax = 0;              // first term, step and last term of the Step mode

    // ---- the per-order tables of the last Debye coefficient routine
    DebyeTables DebyeTable;
    // A run over the terms of one sphere: the Debye method keeps the coefficients of the
    // tables when they were formed for the same sphere and series length.
    bool DebyeReuseCoefficients = false;
    // The largest |R11| of a run's Debye sum that diverged (0: none did) and its order; the run
    // says so when it ends.
    double DebyeDivergentR11 = 0;
    int DebyeDivergentOrder = 0;
};

}  // namespace debye
