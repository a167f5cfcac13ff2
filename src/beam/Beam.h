#pragma once
// The window side of the Gaussian-beam illumination: the "Illumination" menu, the beam
// dialog and the series-limits dialog, and the Gaussian-beam Mie calculation that the
// plane-wave series hands its calls to.

#include "numerics/ScatteringMethod.h"

namespace app {
class MainWindow;
}

namespace beam {

// The "Illumination" menu and its modifiers.
void mnuPlaneWave_Click(app::MainWindow& w);
void mnuGaussian_Click(app::MainWindow& w);
void mnuTopHat_Click(app::MainWindow& w);
void mnuMultBeams_Click(app::MainWindow& w);
void mnuCentralBeam_Click(app::MainWindow& w);
// The two hidden convergence displays, each switching the other off.
void mnuMieGConv_Click(app::MainWindow& w);
void mnuMieGConv2_Click(app::MainWindow& w);

// The beam dialog's controls.
void dlogGaussianBeam_chkLock_Click(app::MainWindow& w);
void dlogGaussianBeam_chkTest_Click(app::MainWindow& w);
void dlogGaussianBeam_opt_23Aug_Click(app::MainWindow& w);
void dlogGaussianBeam_opt_7Nov_Click(app::MainWindow& w);
void dlogGaussianBeam_opt_Eq29_Click(app::MainWindow& w);
void dlogGaussianBeam_OKButton_Click(app::MainWindow& w);
void dlogGaussianBeam_cmdCancel_Click(app::MainWindow& w);
void dlogMmax_OKButton_Click(app::MainWindow& w);

// The Gaussian-beam Mie calculation in the ScatteringMethod form: amplitudes only (Qext and
// Qsca become 0). Failures and Cancel set PlotType to the stop code.
void MIE_Gaussian(app::MainWindow& w, double x, double RefRel1, double RefRel2, int& NANG, numerics::AmplitudeArray& S1,
                  numerics::AmplitudeArray& S2, double& Qext, double& Qsca, double& Qback, double& Gsca, int nMin,
                  int nMax);

// The Debye-series form of the Gaussian-beam calculation in the ScatteringMethod form: the
// amplitudes of the selected terms p added into S1, S2 (the efficiencies become 0).
void DebyeGaussian(app::MainWindow& w, double x, double RefRel1, double RefRel2, int& NANG,
                   numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2, double& Qext, double& Qsca,
                   double& Qback, double& Gsca, int nMin1, int nMax1);

// Before a run: refuses what the beam cannot compute (a half-width not above 0, a step not
// above 0 for the single-angle convergence display) with one message and the offending box
// red. True when refused.
bool RefuseBeamRun(app::MainWindow& w);

}  // namespace beam
