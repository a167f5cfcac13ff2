#pragma once
// The module-level variables of the main window that this folder owns.
#include <QString>

#include <vector>

namespace sizes {

struct State {
    int NumSizes = 5;                                                  // size samples of the distribution
    double RelativeSD = 0.1;                                           // relative standard deviation (cboSD / 100)
    std::vector<float> NormalDeviates = std::vector<float>(51, 0.0f);  // (0 to 50)
    std::vector<double> SizeRadii, SizeWeights;                        // samples 1 .. NumSizes
    int DistFileRows = 0;
    int DistFileMode = 0;
    // The ".dis" table, rows 1..DistFileRows: lower (or only) radius, upper bin radius, bin
    // centre and weight; the weight sum before and the largest weight after normalisation.
    std::vector<float> DistFileRMin, DistFileRMax, DistFileRMid, DistFileWeight;
    float DistFileWeightSum = 0, DistFileWeightMax = 0;
    int DistFileLoaded = 0;  // 1 once a file has been read whole
    QString DistFilePath;    // the file the table was read from
    double RadiusMin = 0, RadiusMax = 0;
    // Left edge (twips) of the size-distribution panel drawn beside the graph.
    double DistPanelLeft = 0;
    double DistPanelWidth = 2800;
    // The "Information" frame was hidden to give the panel its room (shown again with the
    // single size).
    bool DistPanelHidInformation = false;
    int NumSizesTotal = 0;  // multimodal discrete sampling: samples over all modes
    int NListExtended = 0;  // 1 while the N lists hold the six values above 50
    double MultiModeR1 = 0, MultiModeSD1 = 0, MultiModeN1 = 0;
    double MultiModeR2 = 0, MultiModeSD2 = 0, MultiModeN2 = 0;
    double MultiModeR3 = 0, MultiModeSD3 = 0, MultiModeN3 = 0;
    // False after a display whose inputs admitted no samples (the previous samples stay).
    bool SamplesValid = true;
};

}  // namespace sizes
