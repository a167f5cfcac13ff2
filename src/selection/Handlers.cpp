// The shared input rules, the size entry, the "Information" button and three option marks.
#include "selection/Selection.h"

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "files/Files.h"
#include "graph/Dialogs.h"
#include "graph/Graph.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "selection/Ext.h"
#include "selection/GraphFamily.h"
#include "sizes/Sizes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace selection {

namespace {

using app::kMicro;

void makeNewPlotDefault(app::MainWindow& w)
{
    // The mark is taken off "Replot" before "New plot" gets it, so the two buttons never both
    // carry it.
    w.cmdReplot->setDefault(false);
    w.cmdNewPlot->setDefault(true);
}

// Changes the size-entry marks; true when the checked item really changed.
bool chooseSizeEntry(app::MainWindow& w, QAction* chosen, const QString& caption)
{
    // Read before the loop below rewrites the marks. With "Radius" marked, choosing "Diameter"
    // gives true, and choosing "Radius" again gives false, so the results stay valid.
    bool changed = !chosen->isChecked();
    for (QAction* a : {w.mnuRadius, w.mnuDiameter, w.mnuRadiusX}) a->setChecked(a == chosen);
    w.Label7->setText(caption);
    return changed;
}

// The size box is read differently after the size entry changed, so the graph on screen no
// longer matches the inputs (the graph set-up selects the entry without touching anything else
// when the entry is already the one it wants).
void sizeEntryChanged(app::MainWindow& w, bool changed)
{
    // While the graph list is being filled, the rule would overwrite FillingGraphList with
    // RecalcNeeded, and that state is what makes cboGraph_Click return at once.
    if (changed && w.SetupState != app::FillingGraphList) InputChangeRule(w);
}

}  // namespace

bool ExpertMode(app::MainWindow& w) { return w.mnuHidden->isVisible(); }

bool SpecialMode(app::MainWindow& w) { return w.mnuSpecial->isEnabled() && w.mnuSpecial->isVisible(); }

// ---- shared rules ------------------------------------------------------------------------

void InputChangeRule(app::MainWindow& w, bool loadingGuard)
{
    // The guard works only for callers that ask for it. txtRadius_Change does not, so its box
    // marks a recalculation even while a file loads.
    if (loadingGuard && w.LoadingFile != 0) return;
    w.QscaResult = 0;
    w.SetupState = app::RecalcNeeded;
    w.cmdOverPlot->setEnabled(true);
    w.cmdReplot->setVisible(false);
    makeNewPlotDefault(w);
    // This has to come last: it may put GraphCurrent and the run's Qsca back over the values set
    // above. The buttons keep their new state, with "Replot" hidden, even when the results are
    // current again.
    ResultsBackIfAsRun(w);
}

void ResultsBackIfAsRun(app::MainWindow& w)
{
    if (!files::InputsAsRun(w)) return;
    w.SetupState = app::GraphCurrent;
    w.QscaResult = w.RunQsca;
}

void InputChangeRangeForm(app::MainWindow& w)
{
    // Unlike InputChangeRule, this neither clears QscaResult nor compares the inputs with the run,
    // so typing the old value back leaves RecalcNeeded in place.
    w.SetupState = app::RecalcNeeded;
    w.cmdOverPlot->setEnabled(true);
    w.cmdReplot->setEnabled(false);
}

void InputChangeIlluminationForm(app::MainWindow& w)
{
    w.SetupState = app::RecalcNeeded;
    w.cmdReplot->setEnabled(false);
    w.cmdReplot->setVisible(false);
}

bool OfferReplotIfCurrent(app::MainWindow& w)
{
    if (w.SetupState != app::GraphCurrent) return false;
    w.cmdNewPlot->setDefault(false);
    graph::OfferReplot(w);
    return true;
}

void RangeLimitRule(app::MainWindow& w)
{
    // Only the value 1 stops this rule, whereas the guard in InputChangeRule stops on any value
    // but 0.
    if (w.LoadingFile == 1) return;
    w.cmdOverPlot->setVisible(w.mnuPolarPlot->isChecked() && w.GraphType == FamilySize);
    const double lo = platform::BoxValue(w.txtXmin->text());
    const double hi = platform::BoxValue(w.txtXmax->text());
    // The limits themselves count as inside. With calculated limits 0 and 180, a range of 20 to
    // 180 can be redrawn from the results, but 20 to 190 needs values that were not calculated.
    const bool inside = lo >= w.CalcXMin && hi <= w.CalcXMax;
    const bool map = w.GraphType >= FamilyMapQVsIndexAndSize && w.GraphType <= FamilyMapMobiusShift;
    if (inside && !map && w.SetupState == app::GraphCurrent) {
        OfferReplotIfCurrent(w);
    } else {
        // SetupState is left alone here, so narrowing the range again can still bring "Replot"
        // back if the graph was current.
        w.cmdReplot->setEnabled(false);
        w.cmdReplot->setVisible(false);
        makeNewPlotDefault(w);
    }
}

void KeepUserIntensityUnit(app::MainWindow& w)
{
    const auto* d = w.dlogIntensity;
    // Stores 2 for optStheta and 1 for any other unit except watts. A value already kept is not
    // replaced, so a second call before it returns to 0 changes nothing.
    if (w.IntensityUnitKept == 0 && !d->optWatts->isChecked()) w.IntensityUnitKept = d->optStheta->isChecked() ? 2 : 1;
}

// ---- size entry ----------------------------------------------------------------------------

void mnuRadius_Click(app::MainWindow& w)
{
    sizeEntryChanged(w, chooseSizeEntry(w, w.mnuRadius, "Radius (" + kMicro + "m)"));
}

void mnuDiameter_Click(app::MainWindow& w)
{
    sizeEntryChanged(w, chooseSizeEntry(w, w.mnuDiameter, "Diameter (" + kMicro + "m)"));
}

void mnuRadiusX_Click(app::MainWindow& w) { sizeEntryChanged(w, chooseSizeEntry(w, w.mnuRadiusX, "Size parameter x")); }

void txtRadius_Change(app::MainWindow& w)
{
    // Runs ahead of the optDisp test because a new size outdates the results with or without the
    // distribution display. Below, -5 turns the box red and skips DistDisplay, while 0 is
    // accepted.
    InputChangeRule(w);
    if (!w.optDisp->isChecked()) return;
    if (platform::BoxValue(w.txtRadius->text()) < 0) {
        app::SetBackColor(w.txtRadius, platform::vbRed);
    } else {
        app::SetBackColor(w.txtRadius, platform::vbWhite);
        sizes::DistDisplay(w);
    }
}

void txtRmax_Change(app::MainWindow& w) { InputChangeRangeForm(w); }

void txtRstep_Change(app::MainWindow& w) { InputChangeRangeForm(w); }

void txtAngle_Change(app::MainWindow& w)
{
    w.cmdOverPlot->setEnabled(true);
    // With the Gaussian convergence graph the box only changes the display; the results stay
    // current only if nothing else changed before.
    if (w.mnuMieGConv->isChecked() && w.SetupState == app::GraphCurrent) {
        OfferReplotIfCurrent(w);
    } else {
        // Also reached with the convergence graph when a recalculation was already due: a display
        // change must not make outdated results look current.
        w.SetupState = app::RecalcNeeded;
        w.cmdReplot->setVisible(false);
        makeNewPlotDefault(w);
    }
}

void cmdInfo_Click(app::MainWindow& w)
{
    // isHidden reads the frame's own flag, so the toggle does not depend on whether the main
    // window is on screen.
    const bool show = w.Frame6->isHidden();
    w.Frame6->setVisible(show);
    w.cmdInfo->setText(show ? "Information OFF" : "Information ON");
}

// A plain toggle works here only because connectMark has already undone the one Qt made for the
// click.
void mnuKeepParameters_Click(app::MainWindow& w) { w.mnuKeepParameters->setChecked(!w.mnuKeepParameters->isChecked()); }

void mnuConstantVolume_Click(app::MainWindow& w) { w.mnuConstantVolume->setChecked(!w.mnuConstantVolume->isChecked()); }

void mnuSize_Click(app::MainWindow& w) { w.mnuSize->setChecked(!w.mnuSize->isChecked()); }

}  // namespace selection
