#pragma once
// Size distributions: the services the calculation drivers call.
namespace app {
class MainWindow;
}

namespace sizes {

// The complete single-wavelength run over the current size distribution.
void DispCalc(app::MainWindow& w);
// Recomputes the size samples and redraws the distribution panel.
void DistDisplay(app::MainWindow& w);
// Every check of the distribution inputs, as a run needs them: the first failure turns its box
// red, shows its message and returns false.
bool CheckDistribution(app::MainWindow& w);
// The N box changed (also run by the input check): checks N and the deviation, then redraws.
void cboN_Change(app::MainWindow& w);
void cboSD_Change(app::MainWindow& w);
void cboDistrib_Change(app::MainWindow& w);
void optDisp_Click(app::MainWindow& w);
void optMono_Click(app::MainWindow& w);

}  // namespace sizes
