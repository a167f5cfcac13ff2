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
void cborays_Click(app::MainWindow& w);                        // TODO(subsystem 7)
void mnuPlaneWave_Click(app::MainWindow& w);                   // TODO(subsystem 11)
void mnuGaussian_Click(app::MainWindow& w);                    // TODO(subsystem 11)
void mnuTopHat_Click(app::MainWindow& w);                      // TODO(subsystem 11)
void dlogCoatedSphere_cboRIcore_Click(app::MainWindow& w);     // TODO(subsystem 12)
void dlogCoatedSphere_cboRIshell_Click(app::MainWindow& w);    // TODO(subsystem 12)
void dlogCoatedSphere_cboRImedium_Change(app::MainWindow& w);  // TODO(subsystem 12)
void NonSpherical(app::MainWindow& w);                         // TODO(subsystem 18)

}  // namespace selection
