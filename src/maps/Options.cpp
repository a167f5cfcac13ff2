// The map options of the main window and the two map dialogs: the normalisation list, "False
// colours", "Map normalise", the boxes of the map's second variable, "Mobius shift" with its
// dialog, and the "FFT map" dialog.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "graph/Graph.h"
#include "maps/Maps.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "selection/GraphFamily.h"

namespace maps {

using app::IsChecked;
namespace sel = selection;

namespace {

// Relies on the numeric order of the families: whatever is numbered from the Lee diagram to the
// Mobius shift counts as a map.
bool mapFamily(int g) { return g >= sel::FamilyLeeDiagram && g <= sel::FamilyMapMobiusShift; }

void setChecked(QAction* a, bool on)
{
    if (a) a->setChecked(on);
}

// The colour options of "FFT map" as one number: 0 "Black", 1 "True colour", 2 "False colour".
int fftColour(const dlogFFT2& d)
{
    if (d.optBlack->isChecked()) return 0;
    if (d.optTrueColour->isChecked()) return 1;
    return 2;
}

}  // namespace

void cboLee_Click(app::MainWindow& w)
{
    // False-colour maps are always absolute (the Fourier maps honour "Normalised").
    if (mapFamily(w.GraphType) && IsChecked(w.mnuFalseColours) && !IsChecked(w.mnuFFT)) {
        if (w.cboLee->currentText() == QLatin1String("Normalised"))
            w.cboLee->setCurrentText(QStringLiteral("Absolute"));
        // No replot is needed: in false colour drawColumn scales by the overall maximum, or by the
        // cell's own when saturated, so this choice does not alter the picture.
        return;
    }
    if (w.SetupState == app::GraphCurrent) graph::cmdReplot_Click(w);
}

void mnuFalseColours_Click(app::MainWindow& w)
{
    graph::PlotLineColour(w);
    setChecked(w.mnuFalseColours, true);
    // The lower bound is exclusive here, unlike in mapFamily, so a Lee diagram keeps its list
    // enabled and its current choice.
    if (w.GraphType > sel::FamilyLeeDiagram && w.GraphType <= sel::FamilyMapMobiusShift) {
        // Keeps the list from signalling the change of text, which would otherwise reach its
        // handlers in the middle of this one.
        const QSignalBlocker quiet(w.cboLee);
        w.cboLee->setCurrentText(QStringLiteral("Absolute"));
        w.cboLee->setEnabled(false);
    }
}

// While the option is checked, mapMaxima replaces a new map's overall maxima with those kept from
// the last map drawn with it clear. With 8 kept and a new maximum of 2, f3maxmax becomes 8, so
// maps can be compared on one scale. Checking it only sets the mark; clearing it also brings up
// the replot button.
void mnuMapNormalise_Click(app::MainWindow& w)
{
    if (!IsChecked(w.mnuMapNormalise)) {
        setChecked(w.mnuMapNormalise, true);
        return;
    }
    setChecked(w.mnuMapNormalise, false);
    w.cmdReplot->setVisible(true);
    w.cmdReplot->setEnabled(true);
}

void txtF9_fixed_Change(app::MainWindow& w) { app::SetBackColor(w.txtF9_fixed, platform::vbWhite); }
void txtF9_step_Change(app::MainWindow& w) { app::SetBackColor(w.txtF9_step, platform::vbWhite); }

namespace {
// An edit of either limit whitens both boxes, since they bound one range. A replot is offered only
// when a current graph of a suitable family is there to be redrawn.
void rangeChange(app::MainWindow& w)
{
    app::SetBackColor(w.txtF9_min, platform::vbWhite);
    app::SetBackColor(w.txtF9_max, platform::vbWhite);
    if (w.GraphType >= sel::FamilyLeeDiagram && w.GraphType != sel::FamilyMapAngleVsSize &&
        w.SetupState == app::GraphCurrent)
        graph::OfferReplot(w);
}
}  // namespace

void txtF9_min_Change(app::MainWindow& w) { rangeChange(w); }
void txtF9_max_Change(app::MainWindow& w) { rangeChange(w); }

void mnuMobius_Click(app::MainWindow& w)
{
    if (IsChecked(w.mnuMobius)) {
        setChecked(w.mnuMobius, false);
        return;
    }
    setChecked(w.mnuMobius, true);
    w.MeanRadius = app::ValueOf(w.txtRadius);
    // A Mobius Lee diagram sweeps one of the two values: its field is hidden, the other shown.
    dlogMobius* d = w.dlogMobius;
    const bool lee = w.GraphType == sel::FamilyLeeDiagram;
    const bool hideAzimuth = lee && w.GraphSubType == sel::lee::MobiusAz;
    const bool hideElevation = lee && w.GraphSubType == sel::lee::MobiusH;
    d->Label2->setVisible(!hideAzimuth);
    d->txtAzimuth->setVisible(!hideAzimuth);
    d->Label1->setVisible(!hideElevation);
    d->txtSunElevation->setVisible(!hideElevation);
    // The modal dialog would hold up the loading of a file, so it is skipped then. Otherwise the
    // texts must be stored before it is shown, because Cancel restores them from that copy.
    if (w.LoadingFile != 1) {
        dlogMobius_Opened(w);
        platform::dialogs().ShowModal(d);
    }
}

void dlogMobius_Opened(app::MainWindow& w)
{
    w.MobiusElevationShown = w.dlogMobius->txtSunElevation->text();
    w.MobiusAzimuthShown = w.dlogMobius->txtAzimuth->text();
}

void dlogMobius_OKButton_Click(app::MainWindow& w) { w.dlogMobius->hide(); }

void dlogMobius_CancelButton_Click(app::MainWindow& w)
{
    w.dlogMobius->txtSunElevation->setText(w.MobiusElevationShown);
    w.dlogMobius->txtAzimuth->setText(w.MobiusAzimuthShown);
    w.dlogMobius->hide();
}

// Takes the snapshot that Cancel restores, so it must run before the user can change anything in
// the dialog.
void dlogFFT2_Opened(app::MainWindow& w)
{
    const dlogFFT2& d = *w.dlogFFT2;
    w.FftMaxShown = d.txtFmax->text();
    w.FftRaisedCosineShown = d.optRaisedCosine->isChecked();
    w.FftLogShown = d.optLog->isChecked();
    w.FftColourShown = fftColour(d);
}

void dlogFFT2_OKButton_Click(app::MainWindow& w)
{
    dlogFFT2* d = w.dlogFFT2;
    const QString text = d->txtFmax->text();
    const double fmax = platform::BoxValue(text);
    // Written as a negated comparison so that a NaN is refused along with 0 and negative values. A
    // refused entry leaves the dialog open with its box red.
    if (!platform::HoldsNumber(text) || !(fmax > 0)) {
        app::SetBackColor(d->txtFmax, platform::vbRed);
        platform::dialogs().MsgBox(QStringLiteral("Maximum frequency must be a number greater than 0"),
                                   platform::vbOKOnly, QStringLiteral("Input error"));
        return;
    }
    app::SetBackColor(d->txtFmax, platform::vbWhite);
    d->hide();
}

void dlogFFT2_CancelButton_Click(app::MainWindow& w)
{
    dlogFFT2* d = w.dlogFFT2;
    d->txtFmax->setText(w.FftMaxShown);
    // A refused OK may have left the box red, which must not outlast the restored text.
    app::SetBackColor(d->txtFmax, platform::vbWhite);
    (w.FftRaisedCosineShown ? d->optRaisedCosine : d->optRectangular)->setChecked(true);
    (w.FftLogShown ? d->optLog : d->optLinear)->setChecked(true);
    // The order must match the numbers fftColour returns, as the stored one is used as the index:
    // 2 checks optFalseColour.
    QRadioButton* colours[] = {d->optBlack, d->optTrueColour, d->optFalseColour};
    colours[w.FftColourShown]->setChecked(true);
    d->hide();
}

}  // namespace maps
