#pragma once
// The module-level variables of the main window that this folder owns.
#include <vector>

namespace debye {

struct State {
    int RayP = 0;                                            // highest Debye term p the calculations visit
    int RayCount = 1;                                        // number of selected Debye terms
    std::vector<int> RaySelected = std::vector<int>(51, 0);  // by Debye term p (0 to 50): 1 = selected
};

}  // namespace debye
