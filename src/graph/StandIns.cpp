// Stand-ins: routines of this folder that later work builds in full (the Debye-term plots) and
// values of other subsystems not built yet. Each body is the least that keeps the line graphs
// working.
#include "graph/StandIns.h"
#include "graph/Graph.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/MainWindow.h"
#include "graph/Internal.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "selection/Selection.h"

#include <algorithm>
#include <cmath>

namespace graph {

using namespace detail;

// ---- values of other subsystems ----------------------------------------------------------

// TODO(subsystem 17): FftPointsUsed of the Fourier tools.
int FftPointsUsedOf(app::MainWindow&) { return 0; }

// The coefficient dialog's order box.
QString MieAnBnOrderText(app::MainWindow& w) { return w.dlogMieAnBn->Text1->text(); }

// ---- this folder's routines built later ---------------------------------------------------

// TODO(subsystem 4): the Debye-analysis dot plot.
void PlotDots(app::MainWindow&, double, std::vector<double>&, std::vector<double>&, double, double) {}

// ---- routines of other subsystems that "Replot" hands over to ----------------------------

// TODO(subsystem 13): the three-panel maps.
void PlotLee(app::MainWindow&) {}

// TODO(subsystem 13): the labels of the map maxima.
void Map_Maxima(app::MainWindow&) {}

// TODO(subsystem 17): the Fourier spectrum.
void FFTcalc(app::MainWindow&) {}

// TODO(subsystem 8): the colour of the angle from the colour sums with the sun-disc weighting;
// here only the maxima are raised from the totals in slot 0.
void PlotN(app::MainWindow& w)
{
    const int j = w.AngleLoop;
    const double perp = w.ColourSumPerp.inside(0, j) ? w.ColourSumPerp(0, j) : 0;
    const double par = w.ColourSumPar.inside(0, j) ? w.ColourSumPar(0, j) : 0;
    w.MaxPerp = std::max(w.MaxPerp, perp);
    w.MaxPar = std::max(w.MaxPar, par);
    w.MaxUnpol = std::max(w.MaxUnpol, (perp + par) * 0.5);
    w.MaxBoth = std::max({w.MaxBoth, perp, par});
}

// TODO(subsystem 8): the coloured curves and the colour strip.
void PlotNColour(app::MainWindow&) {}

// ---- this folder's pictures built later --------------------------------------------------

// TODO(subsystem 4): the Debye-analysis dot plot over the stored amplitudes.
void PlotDots(app::MainWindow&, double, numerics::AmplitudeArray&, numerics::AmplitudeArray&, double, double) {}

// TODO(subsystem 4): the chromaticity diagram and its enlarged view.
void ReplotChromaticity(app::MainWindow&) {}

// TODO(subsystem 4): the internal-field picture; the information frame is shown after it.
void InternalFieldPicture(app::MainWindow& w)
{
    if (w.Frame6 && w.Frame6->isHidden()) selection::cmdInfo_Click(w);
}

}  // namespace graph
