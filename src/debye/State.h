#pragma once
// The module-level variables of the main window that this folder owns.
namespace debye {

struct State {
    int RayCount = 1;   // number of selected Debye terms
};

}  // namespace debye
