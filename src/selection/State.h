#pragma once
// The module-level variables of the main window that this folder owns.
#include "selection/GraphFamily.h"

namespace selection {

struct State {
    // The graph choice as a pair of codes (family, sub-type), derived from the graph list's
    // text; see GraphFamily.h. Start-up starts from the intensity against scattering angle.
    int GraphType = FamilyAngle;
    int GraphSubType = angle::Intensity;
    // The pair of the previous graph, as the driver, Replot, the input checks and the closing
    // steps of the graph set-up recorded it.
    int PrevGraphType = 0;
    int PrevGraphSubType = 0;
    // Number of layers of the inhomogeneous sphere, copied from the dialog's layer list
    // when that method is chosen (the list starts at "128").
    int InhomLayers = 128;
};

}  // namespace selection
