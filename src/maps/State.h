#pragma once
// The module-level variables of the main window that this folder owns.
#include <QString>
#include <vector>

#include "run/State.h"

namespace maps {

struct State {
    // The colour-scale interface: the value in, its colour components (0..255) out.
    double ColourValue = 0;
    double ColourRed = 0;
    double ColourGreen = 0;
    double ColourBlue = 0;
    // |value| of the brightness box as the map renderers last stored it; the logarithmic scales
    // span Brightness times their decades.
    float Brightness = 1;
    // The largest value of the map just drawn while "Map normalise" keeps an earlier scale.
    double CurrentMapMax = 0;
    // Bottom edge of the last map frame box drawn (the colour strip's y position).
    double ColourBarY = 0;
    // The third grid of the convergence maps, beside MapPerp and MapPar.
    run::FloatGrid MapConv;
    // Settings of the map dialogs as they were shown, restored by their Cancel.
    QString MobiusElevationShown, MobiusAzimuthShown;
    QString FftMaxShown;
    bool FftRaisedCosineShown = true, FftLogShown = true;
    int FftColourShown = 2;  // 0 "Black", 1 "True colour", 2 "False colour"
    // The Fourier spectra of the angle-map columns, indexed (frequency bin 0..MapFftPoints,
    // column), and the angle window they were taken over (indices MapFftFirst..MapFftLast).
    // They are the map's own: a map run leaves the pulse's transform length and arrays alone.
    run::FloatGrid FftMapA, FftMapB, FftMapC;
    int MapFftPoints = 0;
    double MapFftFirst = 0, MapFftLast = 0;
    // The scale maxima of the map drawn last with "Map normalise" off. The normaliser of the
    // column being drawn is the colour folder's ColourMax, which the strips share.
    double f3maxmaxOLD = 0, f3maxmax3OLD = 0;
    // Gaussian weights of neighbouring Lee-diagram columns for a size distribution.
    std::vector<float> LeeSizeWeights = std::vector<float>(101, 0.0f);
};

}  // namespace maps
