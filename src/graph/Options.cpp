// The display options of line graphs on the main window: y scale and limits, x range and step,
// polarisation, horizontal scale and the layout marks. Each handler decides what its change
// means for the stored results: redraw at once, offer "Replot", or leave "New plot" as the only
// way forward while an input change is pending.
#include "graph/Graph.h"

#include <QAction>
#include <QChar>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/MainWindow.h"
#include "app/Menus.h"
#include "app/Undo.h"
#include "app/Widgets.h"
#include "files/Files.h"
#include "graph/DisplayDialogs.h"
#include "graph/Internal.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "selection/Selection.h"

namespace graph {

using namespace detail;

namespace {

const QString kNotAvailable = QStringLiteral("Option not available");

// "New plot" becomes the default button (and "Replot" stops being it).
void newPlotDefault(app::MainWindow& w)
{
    if (w.cmdReplot) w.cmdReplot->setDefault(false);
    graph::RequireNewPlot(w);
}

// "Replot" enabled, visible and the default button.
void replotDefault(app::MainWindow& w)
{
    if (w.cmdNewPlot) w.cmdNewPlot->setDefault(false);
    graph::OfferReplot(w);
}

void showOverplot(app::MainWindow& w, bool show)
{
    if (w.cmdOverPlot) w.cmdOverPlot->setVisible(show);
}

void showItem(QAction* a, bool show)
{
    if (!a) return;
    a->setVisible(show);
    a->setEnabled(show);
}

// On an editable list a differing text makes Qt emit currentTextChanged, so after connectOptions a
// call on cboYmax, cboYmin or cboStep runs that box's change handler before it returns. Button
// states that must hold have to be set after the call.
void setText(QComboBox* c, const QString& t)
{
    if (c) c->setCurrentText(t);
}

void setText(QLabel* l, const QString& t)
{
    if (l) l->setText(t);
}

// The rule of the two y-scale options. Results whose inputs were changed and put back are
// offered for a redraw too: "Replot" finds them the graph's again.
void yScaleButtons(app::MainWindow& w)
{
    // The y scale touches the drawing, not the stored numbers, so a redraw is enough unless an
    // input change is pending and the inputs still differ from the run's. InputsAsRun is asked
    // just in the pending state, through the short circuit.
    if (w.SetupState == app::RecalcNeeded && !files::InputsAsRun(w)) {
        newPlotDefault(w);
        HideReplot(w);
    } else {
        showOverplot(w, false);
        replotDefault(w);
    }
}

// The rule of the two x-scale options; `logarithmic` says which one was chosen.
void xScaleButtons(app::MainWindow& w, bool logarithmic)
{
    // Unlike the y-scale rule this one does not ask InputsAsRun: a pending input change leads to a
    // new plot, and the step box is refitted to the step mode at the same time.
    if (w.SetupState == app::RecalcNeeded) {
        newPlotDefault(w);
        HideReplot(w);
        showOverplot(w, logarithmic);
        if (IsChecked(w.mnuXStepLog)) {
            setText(w.Label5, QStringLiteral("No. of steps"));
            if (ValueOf(w.cboStep) < 1) setText(w.cboStep, QStringLiteral("1000"));
        } else {
            setText(w.Label5, QStringLiteral("Step"));
            // A thousand steps across the present axis: XMin 2 and XMax 12 give 0.01. A changed
            // text also runs cboStep_Change, which keeps the state at RecalcNeeded.
            setText(w.cboStep, platform::PlainNumber((w.XMax - w.XMin) / 1000));
        }
    } else {
        replotDefault(w);
        showOverplot(w, false);
    }
    if (w.mnuMinorGridX) {
        w.mnuMinorGridX->setEnabled(logarithmic);
        w.mnuMinorGridX->setChecked(logarithmic);
    }
}

// The rule of the two x-range boxes; `inside` says whether the typed end lies inside the range
// the stored results cover.
void xRangeButtons(app::MainWindow& w, bool inside)
{
    showOverplot(w, IsChecked(w.mnuPolarPlot) && w.GraphType == selection::FamilySize);
    // An inclusive span of family codes, so it depends on the map families being numbered together
    // between these two. For them a changed range asks for a new plot even when it lies inside the
    // old one.
    const bool parameterMap =
        w.GraphType >= selection::FamilyMapQVsIndexAndSize && w.GraphType <= selection::FamilyMapMobiusShift;
    if (inside && !parameterMap && (w.SetupState != app::RecalcNeeded || files::InputsAsRun(w))) {
        replotDefault(w);
    } else {
        HideReplot(w);
        newPlotDefault(w);
    }
}

// Redraws the stored results; before the first plot there are none.
void replotNow(app::MainWindow& w)
{
    if (w.PlotType == run::PlotNothing) return;
    cmdReplot_Click(w);
}

// Sets ErrorFlag besides telling the user, so a caller can see the refusal afterwards. It changes
// no mark; the handler has to return at once to leave the layout as it was.
void refuse(app::MainWindow& w, const QString& message)
{
    platform::dialogs().MsgBox(message, platform::vbOKOnly, kNotAvailable);
    w.ErrorFlag = 1;
}

}  // namespace

// ---- y axis ------------------------------------------------------------------------------

void cboYmax_Change(app::MainWindow& w) { cboYmax_Click(w); }
void cboYmax_Scroll(app::MainWindow& w) { cboYmax_Click(w); }
void cboYmin_Change(app::MainWindow& w) { cboYmin_Click(w); }
void cboYmin_Scroll(app::MainWindow& w) { cboYmin_Click(w); }

void cboYmax_Click(app::MainWindow& w)
{
    if (w.SetupState != app::GraphCurrent && !files::InputsAsRun(w)) return;
    replotDefault(w);
    if (w.cmdOverPlot) w.cmdOverPlot->setEnabled(false);
}

void cboYmin_Click(app::MainWindow& w) { cboYmax_Click(w); }

void optLog_Click(app::MainWindow& w)
{
    // Both texts are set before yScaleButtons, because each change runs cboYmax_Click through the
    // list's signal and may offer Replot; the rule at the end then has the last word.
    setText(w.cboYmax, QStringLiteral("Automatic"));
    setText(w.cboYmin, QStringLiteral("Automatic"));
    if (w.mnuMinorGridY) w.mnuMinorGridY->setEnabled(true);
    yScaleButtons(w);
}

void optLinear_Click(app::MainWindow& w)
{
    // With the option not selected (yet) the y axis starts at 0.0001.
    if (!IsChecked(w.optLinear)) w.YAxisMin = 0.0001;
    setText(w.cboYmax, QStringLiteral("Automatic"));
    // A fixed 0 works on a linear axis, whereas 0 has no logarithm; optLog_Click puts Automatic
    // back in this box.
    setText(w.cboYmin, QStringLiteral("0"));
    if (w.mnuMinorGridY) {
        w.mnuMinorGridY->setEnabled(false);
        w.mnuMinorGridY->setChecked(false);
    }
    yScaleButtons(w);
}

// ---- polarisation ---------------------------------------------------------------------------

void cboPol_Click(app::MainWindow& w)
{
    // A graph's set-up puts the list back for the graph it arranges: a redraw then would draw
    // the results on show as the new graph's and make them its run's.
    if (w.SetupState == app::RecalcNeeded || w.GraphSettingUp) return;
    // currentIndexChanged also fires when code moves the selection, so a disabled list can get
    // here too; the test for isEnabled keeps that from causing a redraw.
    if (w.GraphType < selection::FamilyLeeDiagram && w.cboPol && w.cboPol->isEnabled()) replotNow(w);
}

// ---- x range, step and horizontal scale ------------------------------------------------------

void cboStep_Click(app::MainWindow& w) { cboStep_Change(w); }

void cboStep_Change(app::MainWindow& w)
{
    if (w.cmdOverPlot) w.cmdOverPlot->setEnabled(true);
    if (w.cmdReplot) w.cmdReplot->setEnabled(false);
    // A new step means other points have to be computed. From now on the handlers that ask for
    // GraphCurrent, such as mnuNormalised_Click, change their mark without redrawing.
    w.SetupState = app::RecalcNeeded;
    newPlotDefault(w);
}

void txtXmin_Change(app::MainWindow& w)
{
    if (w.LoadingFile == 1) return;
    // Runs at each change of the text and tests just this end. With CalcXMin at 0.5, a value of
    // 0.5 or 0.7 counts as inside the stored range, while 0.3 calls for a new plot.
    xRangeButtons(w, ValueOf(w.txtXmin) >= w.CalcXMin);
}

void txtXmax_Change(app::MainWindow& w)
{
    if (w.LoadingFile == 1) return;
    xRangeButtons(w, ValueOf(w.txtXmax) <= w.CalcXMax);
}

void optXLinear_Click(app::MainWindow& w) { xScaleButtons(w, false); }
void optXLog_Click(app::MainWindow& w) { xScaleButtons(w, true); }

void mnuXStepLog_Click(app::MainWindow& w)
{
    // onMark has undone Qt's own toggle, so the mark still shows the state before the click:
    // unticked here means logarithmic steps are being switched on.
    if (!IsChecked(w.mnuXStepLog)) {
        check(w.mnuXStepLog, true);
        // Plot gets its averaging width in points by dividing by the step box. That needs a step
        // in x units, and in this mode the box holds a number of steps, so the Average entry is
        // withdrawn.
        showItem(w.mnuAverage, false);
        if (w.GraphType == selection::FamilyLeeDiagram) {
            setText(w.Label5, QStringLiteral("Angular resolution"));
        } else {
            setText(w.cboStep, QStringLiteral("100"));
            setText(w.Label5, QStringLiteral("No. of steps"));
        }
        return;
    }
    check(w.mnuXStepLog, false);
    showItem(w.mnuAverage, true);
    setText(w.cboStep, platform::PlainNumber((ValueOf(w.txtXmax) - ValueOf(w.txtXmin)) / 1000));
    const int g = w.GraphType, sub = w.GraphSubType;
    // Asymmetry, albedo and scattered power each serve several x quantities under one family code,
    // so their sub-type decides whether the step is in nanometres. Other graphs get micrometres,
    // except the angle-wavelength map, which keeps the label it has.
    const bool nanometres =
        g == selection::FamilyWavelength || g == selection::FamilyEfficiencyVsWavelength ||
        ((g == selection::FamilyAsymmetry || g == selection::FamilyAlbedo) && sub == selection::sweep::Wavelength) ||
        (g == selection::FamilyScatteredPower && sub == selection::power::Wavelength);
    if (nanometres) setText(w.Label5, QStringLiteral("Step (nm)"));
    else if (g != selection::FamilyMapAngleVsWavelength)
        setText(w.Label5, QStringLiteral("Step (") + QChar(0xB5) + QStringLiteral("m)"));
}

// ---- layouts ------------------------------------------------------------------------------

void mnuPolarPlot_Click(app::MainWindow& w)
{
    if (IsChecked(w.mnuPolarPlot)) {
        check(w.mnuPolarPlot, false);
    } else {
        if (IsChecked(w.mnuIntPol)) {
            refuse(w, QStringLiteral("Polar plots are not available for graphs of Intensity and Polarisation"));
            return;
        }
        if (!IsChecked(w.mnuAmpPhase) && w.GraphType == selection::FamilyAngle && IsChecked(w.mnuPlaneWave)) {
            // In plane-wave mode Plot spreads the points evenly over 180 degrees by index,
            // whatever the x range. With a range of 0 to 90 the value for 45 degrees would be
            // drawn at 90, hence the demand for the full range.
            if (w.XMin != 0 || w.XMax != 180) {
                refuse(w, QStringLiteral("Polar plots are available only when scattering angles") + QChar(13) +
                              QStringLiteral("cover entire range from 0 to 180 degrees"));
                return;
            }
            if (w.NumWavelengths > 1) {
                refuse(w, QStringLiteral("Polar plots are available only for single wavelength calculations"));
                return;
            }
        }
        check(w.mnuPolarPlot, true);
        check(w.mnuIntPol, false);
    }
    replotDefault(w);
    if (w.SetupState == app::GraphCurrent) replotNow(w);
}

void mnuAmpPhase_Click(app::MainWindow& w)
{
    if (w.NumWavelengths > 1) {
        platform::dialogs().MsgBox(
            QStringLiteral("Plots of Intensity & Phase are available only for single wavelength calculations"),
            platform::vbOKOnly, kNotAvailable);
        check(w.mnuAmpPhase, false);
        return;
    }
    if (w.NumWavelengths != 1 || w.SetupState != app::GraphCurrent) return;
    if (!IsChecked(w.mnuAmpPhase)) {
        check(w.mnuAmpPhase, true);
        check(w.mnuIntPol, false);
        showItem(w.mnuFFT, false);
    } else {
        check(w.mnuAmpPhase, false);
        check(w.mnuPolarPlot, false);
        showItem(w.mnuFFT, true);
    }
    replotDefault(w);
    replotNow(w);
}

void mnuIntPol_Click(app::MainWindow& w)
{
    if (w.SetupState != app::GraphCurrent) return;
    if (!IsChecked(w.mnuIntPol)) {
        check(w.mnuIntPol, true);
        check(w.mnuAmpPhase, false);
        // mnuPolarPlot_Click refuses this pairing, so ticking this mark has to clear the polar one
        // to keep the same rule from the other side.
        check(w.mnuPolarPlot, false);
        showItem(w.mnuFFT, false);
    } else {
        check(w.mnuIntPol, false);
        showItem(w.mnuFFT, true);
    }
    replotDefault(w);
    replotNow(w);
}

// ---- curve options --------------------------------------------------------------------------

void mnuAverage_Click(app::MainWindow& w)
{
    if (IsChecked(w.mnuAverage)) {
        check(w.mnuAverage, false);
        setText(w.lblAverage, QStringLiteral("Average OFF"));
        app::SetForeColor(w.lblAverage, platform::vbBlack);
    } else {
        // Made before the mark changes, so it is set up while the old state still stands. If the
        // dialog is dismissed, the handler ends without showing the frame or redrawing.
        const app::UndoOnDismiss undo(w);
        check(w.mnuAverage, true);
        if (w.dlogAverage) platform::dialogs().ShowModal(w.dlogAverage);
        if (undo.dismissed(w.dlogAverage)) return;
        if (w.Frame6) w.Frame6->setVisible(true);
    }
    if (w.SetupState == app::GraphCurrent) {
        if (w.cmdReplot) {
            w.cmdReplot->setVisible(true);
            w.cmdReplot->setEnabled(true);
        }
        replotNow(w);
    }
}

void mnuInterpolate_Click(app::MainWindow& w)
{
    if (IsChecked(w.mnuInterpolate)) {
        check(w.mnuInterpolate, false);
        setText(w.lblCubic, QStringLiteral("Cubic interpolation OFF"));
    } else {
        check(w.mnuInterpolate, true);
        setText(w.lblCubic, QStringLiteral("Cubic interpolation ON"));
        if (w.Frame6 && w.Frame6->isHidden()) selection::cmdInfo_Click(w);
    }
    if (w.SetupState == app::GraphCurrent) replotNow(w);
}

void mnuNormalised_Click(app::MainWindow& w)
{
    check(w.mnuNormalised, !IsChecked(w.mnuNormalised));
    if (w.SetupState == app::GraphCurrent) replotNow(w);
}

void mnuS1S2_Click(app::MainWindow& w) { check(w.mnuS1S2, !IsChecked(w.mnuS1S2)); }
void mnuShowData_Click(app::MainWindow& w) { check(w.mnuShowData, !IsChecked(w.mnuShowData)); }

// ---- placing and wiring ------------------------------------------------------------------------

void setupOptions(app::MainWindow& w)
{
    const QString advanced = QStringLiteral("&Advanced");
    // QAction ignores setChecked while it is not checkable, and the handlers keep their state in
    // these marks, so this has to come before their first use.
    for (QAction* a : {w.mnuAmpPhase, w.mnuIntPol, w.mnuXStepLog, w.mnuAverage, w.mnuInterpolate, w.mnuNormalised,
                       w.mnuS1S2, w.mnuShowData, w.mnuPolarPlot}) {
        if (a) a->setCheckable(true);
    }
    if (w.mnuAmpPhase) app::addToMenu(w, advanced, w.mnuAmpPhase, QStringLiteral("Intensity + Phase"));
    if (w.mnuIntPol) app::addToMenu(w, advanced, w.mnuIntPol, QStringLiteral("Intensity + Polarisation"));
    if (w.mnuXStepLog) app::addToMenu(w, advanced, w.mnuXStepLog, QStringLiteral("Logarithmic steps"));

    // The two status lines of the "Information" frame share one line of the frame, so they take
    // a slightly smaller type than the lines above them.
    for (QLabel* l : {w.lblCubic, w.lblAverage}) {
        if (!l) continue;
        QFont f = l->font();
        f.setPointSizeF(f.pointSizeF() * 0.85);
        l->setFont(f);
    }
    if (w.lblCubic) {
        if (w.lblCubic->text().isEmpty()) w.lblCubic->setText(QStringLiteral("Cubic interpolation OFF"));
        platform::placeTwips(w.lblCubic, 11880, 1440, 2000, 250);
        w.lblCubic->show();
    }
    if (w.lblAverage) {
        if (w.lblAverage->text().isEmpty()) w.lblAverage->setText(QStringLiteral("Average OFF"));
        // Starts at 13900, 20 twips past the end of the interpolation line (11880 + 2000 = 13880),
        // so the two do not overlap.
        platform::placeTwips(w.lblAverage, 13900, 1440, 1350, 250);
        w.lblAverage->show();
    }
}

// Qt flips a checkable action before it emits triggered. The flip is undone here because the
// handlers read the old state and set the new one themselves. setChecked does not emit triggered
// again, so there is no loop.
void onMark(app::MainWindow& w, QAction* item, void (*handler)(app::MainWindow&))
{
    if (!item) return;
    QObject::connect(item, &QAction::triggered, &w, [&w, item, handler] {
        if (item->isCheckable()) item->setChecked(!item->isChecked());
        handler(w);
    });
}

namespace {

// toggled fires for the button that goes out as well as for the one that comes on; the test lets
// just the newly selected one act.
template <class Fn>
void onSelected(app::MainWindow& w, QRadioButton* b, Fn fn)
{
    if (!b) return;
    QObject::connect(b, &QRadioButton::toggled, &w, [&w, fn](bool checked) {
        if (checked) fn(w);
    });
}

// An editable list: a changed text runs the change handler, picking an item the click handler.
template <class Change, class Click>
void onList(app::MainWindow& w, QComboBox* c, Change change, Click click)
{
    // Picking another item emits both signals, picking the same item again emits activated alone,
    // and typing emits the text change. The handlers therefore have to bear running twice for one
    // choice.
    if (!c) return;
    QObject::connect(c, &QComboBox::currentTextChanged, &w, [&w, change] { change(w); });
    QObject::connect(c, &QComboBox::activated, &w, [&w, click] { click(w); });
}

}  // namespace

// To be called once per window: connections add up, so a second call would make a signal run its
// handler twice, with two redraws or two message boxes for one click.
void connectOptions(app::MainWindow& w)
{
    onList(w, w.cboYmax, cboYmax_Change, cboYmax_Click);
    onList(w, w.cboYmin, cboYmin_Change, cboYmin_Click);
    onList(w, w.cboStep, cboStep_Change, cboStep_Click);
    if (w.cboPol) QObject::connect(w.cboPol, &QComboBox::currentIndexChanged, &w, [&w] { cboPol_Click(w); });
    onSelected(w, w.optLog, optLog_Click);
    onSelected(w, w.optLinear, optLinear_Click);
    onSelected(w, w.optXLinear, optXLinear_Click);
    onSelected(w, w.optXLog, optXLog_Click);
    if (w.txtXmin) QObject::connect(w.txtXmin, &QLineEdit::textChanged, &w, [&w] { txtXmin_Change(w); });
    if (w.txtXmax) QObject::connect(w.txtXmax, &QLineEdit::textChanged, &w, [&w] { txtXmax_Change(w); });

    const struct {
        QAction* item;
        void (*handler)(app::MainWindow&);
    } marks[] = {
        {w.mnuPolarPlot, mnuPolarPlot_Click},   {w.mnuAmpPhase, mnuAmpPhase_Click},
        {w.mnuIntPol, mnuIntPol_Click},         {w.mnuAverage, mnuAverage_Click},
        {w.mnuXStepLog, mnuXStepLog_Click},     {w.mnuInterpolate, mnuInterpolate_Click},
        {w.mnuNormalised, mnuNormalised_Click}, {w.mnuS1S2, mnuS1S2_Click},
        {w.mnuShowData, mnuShowData_Click},
    };
    for (const auto& m : marks) onMark(w, m.item, m.handler);

    connectDisplayDialogs(w);
}

}  // namespace graph
