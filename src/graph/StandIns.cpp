// Stand-ins: routines of this folder that later work builds in full (the Debye-term plots) and
// values of other subsystems not built yet. Each body is the smallest one its callers rely on.
#include "graph/Graph.h"
#include "graph/StandIns.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/MainWindow.h"
#include "graph/Internal.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"

#include <cmath>

namespace graph {

using namespace detail;

// ---- values of other subsystems ----------------------------------------------------------

// TODO(subsystem 8): the run's own table of wavelength colours.
long WavelengthRGBOf(app::MainWindow& w, int)
{
    double r = 0, g = 0, b = 0;
    colRGB2(w.Wavelength, r, g, b);
    return platform::RGB(r, g, b);
}

// TODO(subsystem 8): the colour subsystem's own colRGB2.
void colRGB2(double wavelength, double& r, double& g, double& b)
{
    const double nm = 1000 * wavelength;
    if (nm <= 440) { r = 1.25 * (440 - nm) * 0.016666; g = 0; b = 1; }
    else if (nm <= 490) { r = 0; g = (nm - 440) * 0.02; b = 1; }
    else if (nm < 510) { r = 0; g = 1; b = (510 - nm) * 0.05; }
    else if (nm < 580) { r = (nm - 510) * 0.0142857; g = 1; b = 0; }
    else if (nm < 645) { r = 1; g = (645 - nm) * 0.015384; b = 0; }
    else { r = 1; g = 0; b = 0; }
    r *= 255;
    g *= 255;
    b *= 255;
}

// TODO(subsystem 17): FftPoints and FftPointsUsed of the Fourier tools.
int FftPointsOf(app::MainWindow&) { return 0; }
int FftPointsUsedOf(app::MainWindow&) { return 0; }

// TODO(subsystem 18): the multiple-scattering model's angle range and step.
double ModelAngleMinOf(app::MainWindow&) { return 150; }
double ModelAngleMaxOf(app::MainWindow&) { return 180; }
double MultipleAngleStepOf(app::MainWindow& w) { return val(w.cboStep); }

// TODO(subsystem 12): the coated sphere's core and shell indices.
double CoreRIImagOf(app::MainWindow&) { return 0; }
double ShellRIImagOf(app::MainWindow&) { return 0; }

// TODO(subsystem 11): the beam azimuth.
double BeamAzimuthDegOf(app::MainWindow&) { return 0; }

// The coefficient dialog's order box.
QString MieAnBnOrderText(app::MainWindow& w) { return w.dlogMieAnBn->Text1->text(); }

// ---- this folder's routines built later ---------------------------------------------------

// TODO(subsystem 4): the Debye-analysis dot plot.
void PlotDots(app::MainWindow&, double, std::vector<double>&, std::vector<double>&, double, double) {}

}  // namespace graph
