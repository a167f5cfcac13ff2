#pragma once
// The colour pictures of a run over several wavelengths and the finishing of screen colours.
#include <vector>

namespace app {
class MainWindow;
}
namespace run {
struct DoubleGrid;
}

namespace colour {

// |number in the brightness combo|; 0 when the text is not a number.
double BrightnessOf(const app::MainWindow& w);
// The saturation rule of the View menu on a colour with a channel above 255.
void Saturation(app::MainWindow& w, double& c1, double& c2, double& c3);
// The gamma of the Gamma menu: "Individual RGB" when checked, else "Group RGB".
void GammaCorrect(app::MainWindow& w, double& r, double& g, double& b);
// Negative channels to 0 in the caller's values; the fore colour becomes the packed colour.
void ColourSet(app::MainWindow& w, double& r, double& g, double& b);

// The layout a run left in the colour sums: one slot per wavelength (1..wavelengths) or red,
// green and blue in slots 1..3. Every renderer reads the sums by it.
void StoreSumLayout(app::MainWindow& w, bool perWavelength, int wavelengths);

// The red, green and blue sums of one polarisation at angle index j, by the layout the run
// stored, smoothed over the sun's disc while the light source is the sun.
void SmoothedChannels(const app::MainWindow& w, const run::DoubleGrid& f, int j, double rgb[3]);
// Raises the colour maxima by the colours of the angle index in AngleLoop.
void PlotN(app::MainWindow& w);
// The filled slots of the unpolarised sums become the mean of perpendicular and parallel.
void UnpolarisedMeans(app::MainWindow& w);
// The totals, components, coloured curves and colour strips of a spectral angle graph.
void PlotNColour(app::MainWindow& w);
// One curve drawn in the colour of the light at each angle.
void PlotColour(app::MainWindow& w, run::DoubleGrid& f0, std::vector<double>& e0, double x1, double x2, double y1,
                double y2);
// The colour strips (families below 19), one column of a Lee diagram or map, or, while
// StoreColours is 1, the sky-colour table.
void PlotBow(app::MainWindow& w, run::DoubleGrid& f1, run::DoubleGrid& f2, double& yMax1);
// The colour strips with cubic colours between the angle points.
void PlotBow2(app::MainWindow& w, run::DoubleGrid& f1, run::DoubleGrid& f2, double& yMax1);
// The colour of a sky pixel between two angle rows and two Lee columns.
void ColourInterpolate(app::MainWindow& w, double t3, double n3, double n4, double n5, double t4, double k2, double k3,
                       double rStep, double& Red1, double& Green1, double& Blue1);

// The colour option menus and the brightness combo.
void mnuPhoto_Click(app::MainWindow& w);
void mnuFreeze_Click(app::MainWindow& w);
void mnuPeakWhite_Click(app::MainWindow& w);
void mnuGammaNone_Click(app::MainWindow& w);
void mnuGammaA_Click(app::MainWindow& w);
void mnuGammaB_Click(app::MainWindow& w);
void mnuGamma_Click(app::MainWindow& w);
void mnuSaturated_Click(app::MainWindow& w);
void mnuSetNormal_Click(app::MainWindow& w);
void cboBright_Change(app::MainWindow& w);
void cboBright_click(app::MainWindow& w);

}  // namespace colour
