#pragma once
// The module-level variables of the main window that this folder owns.
#include <QString>

#include <array>

namespace coated {

struct State {
    // The coated sphere of the current point: radii (micrometres), absolute indices of core,
    // coating and medium, the material captions of the three regions, the indices relative to
    // the medium (real, imaginary) and the two size parameters.
    double CoreRadius = 0, ShellRadius = 0;
    double CoreRIReal = 0, CoreRIImag = 0, ShellRIReal = 0, ShellRIImag = 0;
    double CoatMediumRI = 1.0;
    QString CoatedMaterialCore, CoatedMaterialShell, CoatedMaterialMedium;
    std::array<double, 2> RelRICore{0, 0}, RelRIShell{0, 0};
    double CoreSizeParam = 0, ShellSizeParam = 0;
    // Recursion of the last coated-sphere calculation: 1 upwards, 2 downwards, 3 BHCOAT.
    int CoatedRecursion = 0;
};

}  // namespace coated
