// Stand-ins: routines of this folder that later work builds in full (the replot command, the
// display-option handlers, the scattering-matrix and Debye-term plots, the visible-data overlay),
// and values of other subsystems not built yet. Each body is the smallest one its callers rely on.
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

// TODO(subsystem 4): the full replot (map, colour, chromaticity and time-domain graphs, the two
// panel layouts, the x-range check). This one redraws a stored one-wavelength line graph.
void cmdReplot_Click(app::MainWindow& w)
{
    if (w.GraphType < 19 || w.GraphType >= 30) {
        if (w.SetupState == 1) {
            if (w.cmdReplot) {
                w.cmdReplot->setEnabled(false);
                w.cmdReplot->setVisible(false);
            }
            return;
        }
    }
    if (w.PlotType == 0 || w.Curve1.empty()) return;  // nothing computed yet
    w.PrevGraphType = w.GraphType;
    w.PrevGraphSubType = w.GraphSubType;
    w.PlotType = 3;
    w.OverlayPass = 0;
    Display(w, w.Curve1, w.Curve2, w.Curve3);
    PolarLabel(w);
    VisibleData(w);
    if (w.cmdReplot) w.cmdReplot->setVisible(false);
    w.PlotType = 1;
}

// TODO(subsystem 4): the visible-data overlay.
void VisibleData(app::MainWindow&) {}

// TODO(subsystem 4): the scattering-matrix graphs.
void Mueller(app::MainWindow&) {}

// TODO(subsystem 4): the Debye-analysis dot plot.
void PlotDots(app::MainWindow&, double, std::vector<double>&, std::vector<double>&, double, double) {}

// TODO(subsystem 4): the axis, range and layout options are built with their own issue; these
// bodies keep the marks and buttons as callers expect.
namespace {
void offerOrRequire(app::MainWindow& w)
{
    if (w.SetupState == 1) {
        RequireNewPlot(w);
        if (w.cmdReplot) {
            w.cmdReplot->setEnabled(false);
            w.cmdReplot->setVisible(false);
        }
    } else {
        if (w.cmdOverPlot) w.cmdOverPlot->setVisible(false);
        OfferReplot(w);
    }
}
}  // namespace

void optLog_Click(app::MainWindow& w)
{
    if (w.cboYmax) w.cboYmax->setCurrentText(QStringLiteral("Automatic"));
    if (w.cboYmin) w.cboYmin->setCurrentText(QStringLiteral("Automatic"));
    if (w.mnuMinorGridY) w.mnuMinorGridY->setEnabled(true);
    offerOrRequire(w);
}

void optLinear_Click(app::MainWindow& w)
{
    if (w.cboYmax) w.cboYmax->setCurrentText(QStringLiteral("Automatic"));
    if (w.cboYmin) w.cboYmin->setCurrentText(QStringLiteral("0"));
    check(w.mnuMinorGridY, false);
    if (w.mnuMinorGridY) w.mnuMinorGridY->setEnabled(false);
    offerOrRequire(w);
}

void optXLinear_Click(app::MainWindow& w)
{
    check(w.mnuMinorGridX, false);
    if (w.mnuMinorGridX) w.mnuMinorGridX->setEnabled(false);
    offerOrRequire(w);
}

void optXLog_Click(app::MainWindow& w)
{
    if (w.mnuMinorGridX) w.mnuMinorGridX->setEnabled(true);
    check(w.mnuMinorGridX, true);
    offerOrRequire(w);
}

void cboStep_Change(app::MainWindow& w)
{
    if (w.cmdOverPlot) w.cmdOverPlot->setEnabled(true);
    if (w.cmdReplot) w.cmdReplot->setEnabled(false);
    w.SetupState = 1;
    RequireNewPlot(w);
}

void cboYmax_Change(app::MainWindow& w)
{
    if (w.SetupState != 0) return;
    OfferReplot(w);
    if (w.cmdOverPlot) w.cmdOverPlot->setEnabled(false);
}

void cboYmin_Change(app::MainWindow& w) { cboYmax_Change(w); }
void cboYmax_Click(app::MainWindow& w) { cboYmax_Change(w); }
void cboYmin_Click(app::MainWindow& w) { cboYmax_Change(w); }

void cboPol_Click(app::MainWindow& w)
{
    if (w.SetupState == 1) return;
    if (w.GraphType < 20 && w.cboPol && w.cboPol->isEnabled()) cmdReplot_Click(w);
}

void txtXmin_Change(app::MainWindow& w)
{
    if (w.LoadingFile == 1) return;
    if (w.SetupState != 1 && val(w.txtXmin) >= w.CalcXMin)
        OfferReplot(w);
    else
        RequireNewPlot(w);
}

void txtXmax_Change(app::MainWindow& w)
{
    if (w.LoadingFile == 1) return;
    if (w.cmdOverPlot) w.cmdOverPlot->setVisible(on(w.mnuPolarPlot) && w.GraphType == 11);
    const bool within = val(w.txtXmax) <= w.CalcXMax;
    if (within && !(w.GraphType >= 26 && w.GraphType <= 29) && w.SetupState != 1) {
        OfferReplot(w);
    } else {
        if (w.cmdReplot) {
            w.cmdReplot->setEnabled(false);
            w.cmdReplot->setVisible(false);
        }
        RequireNewPlot(w);
    }
}

void mnuAverage_Click(app::MainWindow& w)
{
    check(w.mnuAverage, !on(w.mnuAverage));
    if (w.SetupState == 0) cmdReplot_Click(w);
}

void mnuInterpolate_Click(app::MainWindow& w)
{
    check(w.mnuInterpolate, !on(w.mnuInterpolate));
    if (w.SetupState == 0) cmdReplot_Click(w);
}

void mnuNormalised_Click(app::MainWindow& w)
{
    check(w.mnuNormalised, !on(w.mnuNormalised));
    if (w.SetupState == 0) cmdReplot_Click(w);
}

void mnuXStepLog_Click(app::MainWindow& w) { check(w.mnuXStepLog, !on(w.mnuXStepLog)); }

void mnuPolarPlot_Click(app::MainWindow& w)
{
    check(w.mnuPolarPlot, !on(w.mnuPolarPlot));
    if (w.SetupState == 0) cmdReplot_Click(w); else RequireNewPlot(w);
}

void mnuAmpPhase_Click(app::MainWindow& w)
{
    check(w.mnuAmpPhase, !on(w.mnuAmpPhase));
    RequireNewPlot(w);
}

void mnuIntPol_Click(app::MainWindow& w)
{
    check(w.mnuIntPol, !on(w.mnuIntPol));
    RequireNewPlot(w);
}

}  // namespace graph
