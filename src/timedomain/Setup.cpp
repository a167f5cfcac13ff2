#include "app/MainWindow.h"
#include "timedomain/ImpulseDialog.h"
#include "timedomain/TimeDomain.h"

namespace timedomain {

// Places, fills and shows this folder's controls on the main window.
void setupControls(app::MainWindow& w) { (void)w; }

// Connects this folder's controls to their handlers.
void connectControls(app::MainWindow& w)
{
    timedomain::connectImpulseDialog(w);
    timedomain::connectTimePlot(w);
}

}  // namespace timedomain
