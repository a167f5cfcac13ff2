#pragma once
// The module-level variables of the main window that this folder owns.
#include <QString>

namespace coated {

struct State {
    // Absolute indices of core, coating and medium at the current wavelength, and the material
    // captions of the three regions.
    double CoreRIReal = 0, CoreRIImag = 0, ShellRIReal = 0, ShellRIImag = 0;
    double CoatMediumRI = 1.0;
    QString CoatedMaterialCore, CoatedMaterialShell, CoatedMaterialMedium;
    // Recursion of the last coated-sphere calculation: 1 upwards, 2 downwards, 3 BHCOAT.
    int CoatedRecursion = 0;
};

}  // namespace coated
