#pragma once
// The module-level variables of the main window that this folder owns.
#include <QString>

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
};

}  // namespace maps
