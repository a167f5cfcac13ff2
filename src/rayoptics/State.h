#pragma once
// The module-level variables of the main window that this folder owns.
#include <vector>

namespace rayoptics {

struct State {
    float ThetaDeg = 0;  // the current scattering angle of the ray methods, degrees
    // The surface-wave modes summed, as the last run read them from cboQmin and cboQmax.
    int SurfaceJmin = 1, SurfaceJmax = 10;
    // The ray tables the wavefront method leaves for its last order, rows 0 .. N (b = k/N):
    // wavelet amplitudes and phases per polarisation, exit and wavefront points (units of the
    // radius) and the total deviation of each ray.
    int NumRays = 0;
    std::vector<double> RayData1, RayData2, WaveletAmpPar, WaveletPhasePar;
    std::vector<double> RayExitX, RayExitY, WavefrontX, WavefrontY, RayDeviation;
};

}  // namespace rayoptics
