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
// Maps and Lee diagrams (subsystem 13): the three-panel maps of families 19, 20 and 22..29.
void PlotLee(app::MainWindow& w);
// Labels of the largest Qext, Qsca and Qabs on the maps against radius and wavelength.
void Map_Maxima(app::MainWindow& w);
// Time domain (subsystem 17): the Fourier spectrum of the current pattern and its plot.
void FFTcalc(app::MainWindow& w);
// Colour (subsystem 8): the colour values of the angle in AngleLoop (raising the colour maxima)
// and the multi-wavelength graph with its colour strip.
void PlotN(app::MainWindow& w);
void PlotNColour(app::MainWindow& w);

// ---- this folder's pictures built later --------------------------------------------------
// The Debye-analysis dot plot from the per-term amplitudes as the driver stores them
// (entry k: (real, imaginary)); Graph.h declares it over plain series.
void PlotDots(app::MainWindow& w, double nt2, numerics::AmplitudeArray& S3, numerics::AmplitudeArray& S4, double y1,
              double y2);
// The chromaticity diagram of a run over several wavelengths, with the enlarged view of a
// selected region.
void ReplotChromaticity(app::MainWindow& w);
// The false-colour picture of the field inside the sphere.
void InternalFieldPicture(app::MainWindow& w);

}  // namespace graph
