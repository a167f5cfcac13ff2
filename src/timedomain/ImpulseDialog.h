// The pulse dialog's computation and handlers.
#pragma once

namespace app {
class MainWindow;
}

namespace timedomain {

// Recomputes the pulse from the dialog's settings, draws it and keeps it in the main window.
// Refused settings turn their box red and, when `announce`, show one message; the previous
// pulse is then kept. Returns whether the pulse has a usable band.
bool ImpulseCalc(app::MainWindow& w, bool announce);

void connectImpulseDialog(app::MainWindow& w);

}  // namespace timedomain
