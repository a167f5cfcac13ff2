#pragma once
// The window folders, in subsystem order: the one list that makes each folder's controls,
// dialogs and state part of the main window and calls its creation and set-up routines.
// A new folder adds its three headers and one entry of ORVALIS_WINDOW_FOLDERS here.
//
// Each folder provides, in its namespace: struct Controls, struct DialogSet and struct State;
// createGeneratedControls(Controls&, QWidget*), createDialogs(DialogSet&, QWidget*),
// setupControls(app::MainWindow&) and connectControls(app::MainWindow&).

#include "app/Controls.h"
#include "app/Dialogs.h"
#include "app/State.h"
#include "beam/Controls.h"
#include "beam/Dialogs.h"
#include "beam/State.h"
#include "coated/Controls.h"
#include "coated/Dialogs.h"
#include "coated/State.h"
#include "colour/Controls.h"
#include "colour/Dialogs.h"
#include "colour/State.h"
#include "debye/Controls.h"
#include "debye/Dialogs.h"
#include "debye/State.h"
#include "export/Controls.h"
#include "export/Dialogs.h"
#include "export/State.h"
#include "files/Controls.h"
#include "files/Dialogs.h"
#include "files/State.h"
#include "graph/Controls.h"
#include "graph/Dialogs.h"
#include "graph/State.h"
#include "maps/Controls.h"
#include "maps/Dialogs.h"
#include "maps/State.h"
#include "materials/Controls.h"
#include "materials/Dialogs.h"
#include "materials/State.h"
#include "particles/Controls.h"
#include "particles/Dialogs.h"
#include "particles/State.h"
#include "rayoptics/Controls.h"
#include "rayoptics/Dialogs.h"
#include "rayoptics/State.h"
#include "run/Controls.h"
#include "run/Dialogs.h"
#include "run/State.h"
#include "selection/Controls.h"
#include "selection/Dialogs.h"
#include "selection/State.h"
#include "simulation/Controls.h"
#include "simulation/Dialogs.h"
#include "simulation/State.h"
#include "sizes/Controls.h"
#include "sizes/Dialogs.h"
#include "sizes/State.h"
#include "timedomain/Controls.h"
#include "timedomain/Dialogs.h"
#include "timedomain/State.h"

// X(namespace) for every folder (the folder src/export has the namespace exporter, because
// `export` is a keyword).
#define ORVALIS_WINDOW_FOLDERS(X) \
    X(app)                        \
    X(run)                        \
    X(graph)                      \
    X(materials)                  \
    X(selection)                  \
    X(debye)                      \
    X(colour)                     \
    X(sizes)                      \
    X(rayoptics)                  \
    X(beam)                       \
    X(coated)                     \
    X(maps)                       \
    X(files)                      \
    X(exporter)                   \
    X(simulation)                 \
    X(timedomain)                 \
    X(particles)
