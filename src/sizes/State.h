#pragma once
// The module-level variables of the main window that this folder owns.
#include <vector>

namespace sizes {

struct State {
    int NumSizes = 5;                                                  // size samples of the distribution
    double RelativeSD = 0.1;                                           // relative standard deviation (cboSD / 100)
    std::vector<float> NormalDeviates = std::vector<float>(51, 0.0f);  // (0 to 50)
    std::vector<double> SizeRadii, SizeWeights;                        // samples 1 .. NumSizes
    int DistFileRows = 0;
    int DistFileMode = 0;
    std::vector<float> DistFileRMin, DistFileRMid, DistFileWeight;
    double RadiusMin = 0, RadiusMax = 0;
    // Left edge (twips) of the size-distribution panel drawn beside the graph.
    double DistPanelLeft = 0;
};

}  // namespace sizes
