#pragma once
// Size distributions: the services the calculation drivers call.
#include <QString>

#include <vector>

#include "sizes/Averages.h"

namespace app {
class MainWindow;
}

namespace sizes {

// The complete single-wavelength run over the current size distribution.
void DispCalc(app::MainWindow& w);
// Why the method or the graph admits no run over the distribution (for a coated sphere: a
// sample whose core cannot follow its radius); empty when the run can go.
QString DisperseRunRefusal(app::MainWindow& w);
// The samples a run computes (radius, weight) from the kind and the last panel or file table;
// the normal kinds are drawn afresh from their boxes around MeanRadius.
std::vector<RunSample> RunSamples(app::MainWindow& w);
// The coated sphere of a sample of radius r: outer radius r, the core by the dialog's rule.
void SetCoatedRadii(app::MainWindow& w, double r);
// Recomputes the size samples and redraws the distribution panel.
void DistDisplay(app::MainWindow& w);
// Every check of the distribution inputs, as a run needs them: the first failure turns its box
// red, shows its message and returns false.
bool CheckDistribution(app::MainWindow& w);
// The N box changed (also run by the input check): checks N and the deviation, then redraws.
void cboN_Change(app::MainWindow& w);
// Marks a recalculation after the user changed the distribution or its sample count.
void markDistributionChanged(app::MainWindow& w);
void cboSD_Change(app::MainWindow& w);
void cboDistrib_Change(app::MainWindow& w);
void optDisp_Click(app::MainWindow& w);
void optMono_Click(app::MainWindow& w);

}  // namespace sizes
