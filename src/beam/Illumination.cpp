// The "Illumination" menu, the hidden convergence displays and the handlers of the beam
// dialog and the series-limits dialog. The dialogs are settings stores: the calculation reads
// their controls when it runs.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/MainWindow.h"
#include "app/Undo.h"
#include "app/Widgets.h"
#include "beam/Beam.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "selection/Ext.h"
#include "selection/Selection.h"

namespace beam {

namespace {

// Resizes in twips and leaves the width alone; adding 0.5 before the cast rounds a positive height
// to the nearest pixel instead of cutting it off.
void setHeightTwips(QWidget* d, double twips) { d->resize(d->width(), int(twips / platform::TwipsPerPixel + 0.5)); }

// Takes the three focus coordinates and the half-width, but not the tilt: txtPhi stays in the
// dialog until a run reads it into BeamPhi.
void copyBeam(app::MainWindow& w)
{
    auto* d = w.dlogGaussianBeam;
    w.x0 = app::ValueOf(d->txtBeamXF);
    w.y0 = app::ValueOf(d->txtBeamYF);
    w.z0 = app::ValueOf(d->txtBeamZF);
    w.w0 = app::ValueOf(d->txtBeamWo);
}

// DebyeLabel, the recalculation mark and the Replot button hidden.
void illuminationChanged(app::MainWindow& w)
{
    selection::DebyeLabel(w);
    selection::InputChangeIlluminationForm(w);
}

// Shrinks the convergence tables and their maps to 2 by 2 (redim takes the highest index, not a
// count), so the rows of a long run are dropped while element (0, 0) stays valid to read.
void releaseConvergence(app::MainWindow& w)
{
    for (auto* t : {&w.MieGConv1, &w.MieGConv2, &w.MieGConv3}) t->assign(2, std::vector<double>(2, 0.0));
    w.MapPerp.redim(1, 1);
    w.MapPar.redim(1, 1);
    w.MapConv.redim(1, 1);
}

// Only sets ticks: a box missing from the list keeps the state it had. In Qt, setChecked does not
// emit clicked().
void tick(std::initializer_list<QCheckBox*> boxes)
{
    for (QCheckBox* b : boxes) b->setChecked(true);
}
void show(std::initializer_list<QWidget*> boxes, bool visible)
{
    for (QWidget* b : boxes) b->setVisible(visible);
}

}  // namespace

// The plane-wave tick must come first: mnuMultBeams_Click looks at it and then clears its own tick
// instead of toggling. mnuCentralBeam_Click is a plain toggle, so it is called only when ticked,
// which turns it off.
void mnuPlaneWave_Click(app::MainWindow& w)
{
    w.mnuPlaneWave->setChecked(true);
    if (w.mnuCentralBeam->isChecked()) mnuCentralBeam_Click(w);
    if (w.mnuMultBeams->isChecked()) mnuMultBeams_Click(w);
    w.mnuGaussian->setChecked(false);
    w.mnuTopHat->setChecked(false);
    illuminationChanged(w);
}

// The undo guard is made before the first tick or box changes. When it reports the dialog as
// dismissed, the handler leaves before copyBeam, so w keeps the beam lengths it had.
void mnuGaussian_Click(app::MainWindow& w)
{
    const app::UndoOnDismiss undo(w);
    auto* d = w.dlogGaussianBeam;
    w.mnuPlaneWave->setChecked(false);
    w.mnuTopHat->setChecked(false);
    w.mnuGaussian->setChecked(true);
    d->setWindowTitle("Gaussian beam");
    if (w.CalcType == run::MethodMie || w.CalcType == run::MethodDebye) {
        for (QLineEdit* e : {d->txtBeamXF, d->txtBeamYF, d->txtBeamZF, d->txtPhi}) e->setEnabled(true);
        d->chkLock->setVisible(true);
        d->chkOrthogonal->setVisible(true);
        if (selection::ExpertMode(w)) {
            setHeightTwips(d, 7200);
            d->chkTest->setVisible(true);
        } else {
            setHeightTwips(d, 4620);
        }
    }
    // For this method the focus may move along y only: x and z are set to 0, the tilt to 90
    // degrees, and their boxes are disabled. The half-width stays as typed.
    if (w.CalcType == run::MethodYoungMod) {
        d->txtBeamXF->setText("0");
        d->txtBeamZF->setText("0");
        d->txtPhi->setText("90");
        for (QLineEdit* e : {d->txtBeamXF, d->txtBeamZF, d->txtPhi}) e->setEnabled(false);
        d->txtBeamYF->setEnabled(true);
        d->chkLock->setVisible(false);
        setHeightTwips(d, 4300);
    }
    selection::InputChangeIlluminationForm(w);
    if (w.LoadingFile != 1) platform::dialogs().ShowModal(d);
    if (undo.dismissed(d)) return;
    copyBeam(w);
}

void mnuTopHat_Click(app::MainWindow& w)
{
    const app::UndoOnDismiss undo(w);
    auto* d = w.dlogGaussianBeam;
    if (w.CalcType == run::MethodYoungMod) {
        for (QLineEdit* e : {d->txtBeamXF, d->txtBeamZF, d->txtPhi}) e->setEnabled(false);
    } else {
        platform::dialogs().MsgBox("Top hat beams are not available for this calculation method", platform::vbOKOnly,
                                   "Error");
    }
    d->setWindowTitle("Top hat beam");
    w.mnuPlaneWave->setChecked(false);
    w.mnuGaussian->setChecked(false);
    w.mnuTopHat->setChecked(true);
    if (w.LoadingFile != 1) platform::dialogs().ShowModal(d);
    if (undo.dismissed(d)) return;
    copyBeam(w);
    // Reached only when the dialog was not dismissed; this handler sets the recalculation mark
    // itself instead of going through illuminationChanged.
    w.SetupState = app::RecalcNeeded;
}

// With the plane wave ticked this can only clear the tick, whatever it was before; otherwise it
// toggles.
void mnuMultBeams_Click(app::MainWindow& w)
{
    if (w.mnuPlaneWave->isChecked()) w.mnuMultBeams->setChecked(false);
    else w.mnuMultBeams->setChecked(!w.mnuMultBeams->isChecked());
    illuminationChanged(w);
}

void mnuCentralBeam_Click(app::MainWindow& w)
{
    w.mnuCentralBeam->setChecked(!w.mnuCentralBeam->isChecked());
    illuminationChanged(w);
}

// A toggle between the normal form and the L v M display at one angle. It excludes the Angle v M
// display: each handler switches the other off by calling it while it is ticked.
void mnuMieGConv_Click(app::MainWindow& w)
{
    if (w.mnuMieGConv->isChecked()) {
        w.mnuMieGConv->setChecked(false);
        show({w.txtAngle, w.Label19, w.cboBright, w.Label18}, false);
        show({w.Frame2, w.Frame5, w.Frame1}, true);
        w.optDisp->setEnabled(true);
        w.optMono->setChecked(true);
        releaseConvergence(w);
        return;
    }
    w.mnuMieGConv->setChecked(true);
    // The other handler sees its own tick, takes its switch-off branch and returns, so the two
    // calls cannot loop. That branch hides the angle box and shows Frame1 and Frame5, which is why
    // this call must come before the lines that set the visibility below.
    if (w.mnuMieGConv2->isChecked()) mnuMieGConv2_Click(w);
    // The label may still hold another graph's caption (or none, in a fresh window).
    w.Label19->setText(QStringLiteral("Scattering angle"));
    show({w.txtAngle, w.Label19}, true);
    // The run turns the typed angle into an index by dividing by this step, so it needs a positive
    // value here.
    w.cboStep->setCurrentText("10");
    show({w.Frame2, w.Frame5, w.Frame1}, false);
    w.optDisp->setEnabled(false);
    w.optMono->setChecked(true);
}

void mnuMieGConv2_Click(app::MainWindow& w)
{
    if (w.mnuMieGConv2->isChecked()) {
        w.mnuMieGConv2->setChecked(false);
        show({w.txtAngle, w.Label19}, false);
        show({w.Frame1, w.Frame5}, true);
        releaseConvergence(w);
        return;
    }
    w.mnuMieGConv2->setChecked(true);
    // Must precede the lines below: the switch-off branch of mnuMieGConv_Click enables optDisp and
    // shows the frames again, which they then undo.
    if (w.mnuMieGConv->isChecked()) mnuMieGConv_Click(w);
    w.optDisp->setEnabled(false);
    w.optMono->setChecked(true);
    show({w.Frame1, w.Frame5}, false);
}

// Without the lock the tilt is held at 90 degrees and the orthogonal option is cleared, not just
// hidden. setReadOnly stops typing only, so setText still works on the box.
void dlogGaussianBeam_chkLock_Click(app::MainWindow& w)
{
    auto* d = w.dlogGaussianBeam;
    if (d->chkLock->isChecked()) {
        d->txtPhi->setReadOnly(false);
        d->chkOrthogonal->setVisible(true);
    } else {
        d->txtPhi->setText("90");
        d->txtPhi->setReadOnly(true);
        d->chkOrthogonal->setChecked(false);
        d->chkOrthogonal->setVisible(false);
    }
}

// Offers terms 1 to 4 with parts A to F. Hidden boxes are not cleared, and approximateSum reads
// the nine terms and six parts whether they are visible or not.
void dlogGaussianBeam_opt_23Aug_Click(app::MainWindow& w)
{
    auto* d = w.dlogGaussianBeam;
    tick({d->chkTerm1, d->chkTerm2, d->chkTerm3, d->chkTerm4, d->chkTermA, d->chkTermB, d->chkTermC, d->chkTermD,
          d->chkTermE, d->chkTermF});
    show({d->chkTerm3, d->chkTerm4}, true);
    show({d->chkTerm5, d->chkTerm6, d->chkTerm7, d->chkTerm8, d->chkTerm9}, false);
}

void dlogGaussianBeam_opt_7Nov_Click(app::MainWindow& w)
{
    auto* d = w.dlogGaussianBeam;
    tick({d->chkTerm1, d->chkTerm2, d->chkTerm3, d->chkTerm4, d->chkTerm5, d->chkTerm6, d->chkTerm7, d->chkTerm8,
          d->chkTerm9, d->chkTermA, d->chkTermB, d->chkTermC});
    show({d->chkTerm1, d->chkTerm2, d->chkTerm3, d->chkTerm4, d->chkTerm5, d->chkTerm6, d->chkTerm7, d->chkTerm8,
          d->chkTerm9},
         true);
    show({d->chkTermD, d->chkTermE, d->chkTermF}, false);
}

// Two terms with parts A to D; the parts are shown explicitly because the choice made before may
// have hidden part D.
void dlogGaussianBeam_opt_Eq29_Click(app::MainWindow& w)
{
    auto* d = w.dlogGaussianBeam;
    tick({d->chkTerm1, d->chkTerm2, d->chkTermA, d->chkTermB, d->chkTermC, d->chkTermD});
    show({d->chkTermA, d->chkTermB, d->chkTermC, d->chkTermD}, true);
    show({d->chkTerm3, d->chkTerm4, d->chkTerm5, d->chkTerm6, d->chkTerm7, d->chkTerm8, d->chkTerm9, d->chkTermE,
          d->chkTermF},
         false);
}

void dlogGaussianBeam_chkTest_Click(app::MainWindow& w)
{
    auto* d = w.dlogGaussianBeam;
    // Back to the exact series, which reads terms 1 to 3 from these boxes: one left unticked by
    // the approximation would drop its term from the sum.
    if (!d->chkTest->isChecked()) {
        tick({d->chkTerm1, d->chkTerm2, d->chkTerm3});
        show({d->chkTerm4, d->chkTerm5, d->chkTerm6, d->chkTerm7, d->chkTerm8, d->chkTerm9}, false);
        return;
    }
    if (d->opt_Eq29->isChecked()) {
        tick({d->chkTerm1, d->chkTerm2, d->chkTermA, d->chkTermB, d->chkTermC, d->chkTermD});
        show({d->chkTerm3, d->chkTerm4, d->chkTerm5, d->chkTerm6, d->chkTerm7, d->chkTerm8, d->chkTerm9, d->chkTermE,
              d->chkTermF},
             false);
    } else if (d->opt_23Aug->isChecked()) {
        dlogGaussianBeam_opt_23Aug_Click(w);
        // The handler just called ticks parts E and F without showing them, and the other two
        // choices hide them.
        show({d->chkTermE, d->chkTermF}, true);
    }
}

void dlogGaussianBeam_OKButton_Click(app::MainWindow& w)
{
    w.dlogGaussianBeam->hide();
    selection::DebyeLabel(w);
}

// PlotStop is how Cancel reaches the calculation: warn() looks at PlotType once the dialog closes
// and reports the refusal to settleBeam. OK leaves PlotType as it was.
void dlogGaussianBeam_cmdCancel_Click(app::MainWindow& w)
{
    w.dlogGaussianBeam->hide();
    w.PlotType = run::PlotStop;
}

// Nothing is copied here; takeEditedLimits reads the boxes once the dialog has closed.
void dlogMmax_OKButton_Click(app::MainWindow& w) { w.dlogMmax->hide(); }

}  // namespace beam
