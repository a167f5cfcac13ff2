#pragma once
// Values and routines of subsystems not built yet that the line graphs read, reached through
// these functions until their owners publish them (each body is marked with its owner).

#include <QString>

#include <vector>

#include "numerics/ScatteringMethod.h"

namespace app {
class MainWindow;
}

namespace graph {

// N of the spectrum being plotted (time-domain subsystem).
int FftPointsUsedOf(app::MainWindow& w);
// The order n typed in the coefficient-plot dialog's box Text1, as typed (Mie core).
QString MieAnBnOrderText(app::MainWindow& w);

// ---- routines of other subsystems that "Replot" hands over to ----------------------------
// Time domain (subsystem 17): the Fourier spectrum of the current pattern and its plot.
void FFTcalc(app::MainWindow& w);

}  // namespace graph
