#pragma once
// Every window subsystem: its controls, its dialogs and its state all meet in the main window.
// The Parts of the program address all of them by flat names (w.txtLambda, w.PlotType),
// and each declaration lives in the folder that owns it.

#include <QMainWindow>

#include "app/Controls.h"
#include "app/Dialogs.h"
#include "app/State.h"
#include "run/Controls.h"
#include "run/Dialogs.h"
#include "run/State.h"
#include "graph/Controls.h"
#include "graph/Dialogs.h"
#include "graph/State.h"
#include "materials/Controls.h"
#include "materials/Dialogs.h"
#include "materials/State.h"
#include "selection/Controls.h"
#include "selection/Dialogs.h"
#include "selection/State.h"
#include "debye/Controls.h"
#include "debye/Dialogs.h"
#include "debye/State.h"
#include "colour/Controls.h"
#include "colour/Dialogs.h"
#include "colour/State.h"
#include "sizes/Controls.h"
#include "sizes/Dialogs.h"
#include "sizes/State.h"
#include "rayoptics/Controls.h"
#include "rayoptics/Dialogs.h"
#include "rayoptics/State.h"
#include "beam/Controls.h"
#include "beam/Dialogs.h"
#include "beam/State.h"
#include "coated/Controls.h"
#include "coated/Dialogs.h"
#include "coated/State.h"
#include "maps/Controls.h"
#include "maps/Dialogs.h"
#include "maps/State.h"
#include "files/Controls.h"
#include "files/Dialogs.h"
#include "files/State.h"
#include "export/Controls.h"
#include "export/Dialogs.h"
#include "export/State.h"
#include "simulation/Controls.h"
#include "simulation/Dialogs.h"
#include "simulation/State.h"
#include "timedomain/Controls.h"
#include "timedomain/Dialogs.h"
#include "timedomain/State.h"
#include "particles/Controls.h"
#include "particles/Dialogs.h"
#include "particles/State.h"

namespace platform { class Canvas; class CanvasWidget; }

namespace app { class MainWindow; }

namespace app { void setupControls(app::MainWindow&); void connectControls(app::MainWindow&); }
namespace run { void setupControls(app::MainWindow&); void connectControls(app::MainWindow&); }
namespace graph { void setupControls(app::MainWindow&); void connectControls(app::MainWindow&); }
namespace materials { void setupControls(app::MainWindow&); void connectControls(app::MainWindow&); }
namespace selection { void setupControls(app::MainWindow&); void connectControls(app::MainWindow&); }
namespace debye { void setupControls(app::MainWindow&); void connectControls(app::MainWindow&); }
namespace colour { void setupControls(app::MainWindow&); void connectControls(app::MainWindow&); }
namespace sizes { void setupControls(app::MainWindow&); void connectControls(app::MainWindow&); }
namespace rayoptics { void setupControls(app::MainWindow&); void connectControls(app::MainWindow&); }
namespace beam { void setupControls(app::MainWindow&); void connectControls(app::MainWindow&); }
namespace coated { void setupControls(app::MainWindow&); void connectControls(app::MainWindow&); }
namespace maps { void setupControls(app::MainWindow&); void connectControls(app::MainWindow&); }
namespace files { void setupControls(app::MainWindow&); void connectControls(app::MainWindow&); }
namespace exporter { void setupControls(app::MainWindow&); void connectControls(app::MainWindow&); }
namespace simulation { void setupControls(app::MainWindow&); void connectControls(app::MainWindow&); }
namespace timedomain { void setupControls(app::MainWindow&); void connectControls(app::MainWindow&); }
namespace particles { void setupControls(app::MainWindow&); void connectControls(app::MainWindow&); }

namespace app {

class MainWindow : public QMainWindow
    , public app::Controls, public app::DialogSet, public app::State
    , public run::Controls, public run::DialogSet, public run::State
    , public graph::Controls, public graph::DialogSet, public graph::State
    , public materials::Controls, public materials::DialogSet, public materials::State
    , public selection::Controls, public selection::DialogSet, public selection::State
    , public debye::Controls, public debye::DialogSet, public debye::State
    , public colour::Controls, public colour::DialogSet, public colour::State
    , public sizes::Controls, public sizes::DialogSet, public sizes::State
    , public rayoptics::Controls, public rayoptics::DialogSet, public rayoptics::State
    , public beam::Controls, public beam::DialogSet, public beam::State
    , public coated::Controls, public coated::DialogSet, public coated::State
    , public maps::Controls, public maps::DialogSet, public maps::State
    , public files::Controls, public files::DialogSet, public files::State
    , public exporter::Controls, public exporter::DialogSet, public exporter::State
    , public simulation::Controls, public simulation::DialogSet, public simulation::State
    , public timedomain::Controls, public timedomain::DialogSet, public timedomain::State
    , public particles::Controls, public particles::DialogSet, public particles::State
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The drawing surface: the central widget, on which the controls sit at twips positions.
    platform::CanvasWidget* canvasWidget = nullptr;
    platform::Canvas& canvas();

protected:
    // Closing the window closes the program's open files first (Form_Unload).
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace app
