#pragma once
// The module-level variables of the main window that this folder owns.
namespace rayoptics {

struct State {
    float ThetaDeg = 0;  // the current scattering angle of the ray methods, degrees
};

}  // namespace rayoptics
