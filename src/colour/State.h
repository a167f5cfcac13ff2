#pragma once
// The module-level variables of the main window that this folder owns.
#include <vector>

namespace colour {

struct State {
    int NumWavelengths = 1;  // number of wavelengths of a run (from cboWave)
    float BandMin = 0.38f;   // spectrum band, micrometres
    float BandMax = 0.70f;
    double SunKernelSum = 1;  // sum of the sun-disc weights (centre 1 + twice each side weight)
};

}  // namespace colour
