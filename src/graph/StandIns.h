#pragma once
// Values and routines of subsystems not built yet that the line graphs read, reached through
// these functions until their owners publish them (each body is marked with its owner).

#include <QString>

#include <vector>

namespace app { class MainWindow; }

namespace graph {

// Packed screen colour of wavelength `index` of the run (colour subsystem).
long WavelengthRGBOf(app::MainWindow& w, int index);
// Display colour components of a wavelength in micrometres, not clipped (colour subsystem).
void colRGB2(double wavelength, double& r, double& g, double& b);
// N of the transform and of the spectrum being plotted (time-domain subsystem).
int FftPointsOf(app::MainWindow& w);
int FftPointsUsedOf(app::MainWindow& w);
// Angle range and step of the multiple-scattering graph (particle models).
double ModelAngleMinOf(app::MainWindow& w);
double ModelAngleMaxOf(app::MainWindow& w);
double MultipleAngleStepOf(app::MainWindow& w);
// Imaginary parts of the coated sphere's core and shell indices (coated spheres).
double CoreRIImagOf(app::MainWindow& w);
double ShellRIImagOf(app::MainWindow& w);
// Beam azimuth in degrees (Gaussian beams).
double BeamAzimuthDegOf(app::MainWindow& w);
// The order n typed in the coefficient-plot dialog's box Text1, as typed (Mie core).
QString MieAnBnOrderText(app::MainWindow& w);

}  // namespace graph
