#pragma once
// The hidden developer modes as the rest of the program sees them, and the routines of
// subsystems nobody builds yet, as stand-ins in StandIns.cpp with their final names.

namespace app {
class MainWindow;
}

namespace selection {

bool ExpertMode(app::MainWindow& w);   // the menu "Hidden" is visible
bool SpecialMode(app::MainWindow& w);  // the menu "Special" is on

// ---- stand-ins for routines of subsystems that are not built yet (TODO(subsystem N)) ----
void mnuSpectrumFlat_Click(app::MainWindow& w);  // TODO(subsystem 8)

}  // namespace selection
