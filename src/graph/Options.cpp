// The display options of line graphs on the main window: y scale and limits, x range and step,
// polarisation, horizontal scale and the layout marks, each with its replot rule.
#include "graph/Graph.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/MainWindow.h"
#include "graph/Internal.h"

namespace graph {

using namespace detail;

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

void setupOptions(app::MainWindow&) {}
void connectOptions(app::MainWindow&) {}

}  // namespace graph
