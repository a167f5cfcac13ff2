// The "Particle size" controls and the dialogs of the distribution kinds.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <initializer_list>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "selection/GraphFamily.h"
#include "selection/Selection.h"
#include "sizes/Internal.h"
#include "sizes/Sizes.h"

namespace sizes {

using app::IsChecked;
using app::SetBackColor;
using app::TextOf;
using app::ValueOf;
using platform::vbRed;
using platform::vbWhite;

namespace {

using app::kMicro;
// Offered on top of the first four entries of an N list; extendNLists appends these and later cuts
// the list back to those four.
const QStringList kExtraN = {"100", "200", "500", "1000", "2000", "5000"};

// The comparison is exact, case included. These two kinds share checkNormal, the short N list and
// the deviate-based samples.
bool isNormalKind(const QString& k) { return k == QLatin1String("Normal") || k == QLatin1String("Log-normal"); }

bool knownKind(const QString& k)
{
    // A text outside this list passes CheckDistribution unchecked, so a new kind has to be entered
    // here as well as in CurrentSamples.
    static const QStringList kinds = {"Normal",          "Log-normal", "Multimodal",    "Gamma", "Weibull",
                                      "Marshall-Palmer", "Power law",  "Cumulus cloud", "Haze",  "Data from file"};
    return kinds.contains(k);
}

// The result is always false, so a check can end with "return refuse(...)". The red stays on the
// box until a later check paints it white; a null box gives the message alone.
bool refuse(QWidget* box, const QString& text, const QString& title)
{
    if (box) SetBackColor(box, vbRed);
    platform::dialogs().MsgBox(text, platform::vbOKOnly, title);
    return false;
}

QString normalLimitMessage(int n)
{
    // The smallest deviate is negative, and the radius r0 (1 + sd z) reaches 0 at sd = 1 / -z. A
    // deviate of -2 would give 100 / 2, shown as "50.00 %".
    const double limit = 100 / -SmallestDeviate(n);
    return "For a Normal distribution with N = " + QString::number(n) + ", the Standard Deviation must be less than " +
           QString::number(limit, 'f', 2) + " %";
}

// N and the deviation of the two normal kinds; the messages of the list handling.
// The sample counts are 16-bit numbers: a larger one is refused as such, not as too small.
const char* const kCountTooLarge = "N must be at most 32767";
// From 32767.5 on, rounding leaves the 16-bit range. BoxCount answers -1 for such a value, so this
// test has to come before any "at least 1" test.
bool countTooLarge(const QWidget* box) { return ValueOf(box) >= 32767.5; }

// N is settled before the deviation because both limits below look up the smallest deviate for
// that N. Each failure shows one message and leaves its box red.
bool checkNormal(app::MainWindow& w, const QString& kind)
{
    const double n = ValueOf(w.cboN);
    // N is compared unrounded: 5.2 is refused here, although BoxCount would turn it into 5.
    if (n != 5 && n != 10 && n != 20 && n != 50)
        return refuse(w.cboN,
                      "For Normal and Log-normal distributions, the only permitted values of N are 5, 10, 20 and 50",
                      "Error");
    SetBackColor(w.cboN, vbWhite);
    const double sd = ValueOf(w.cboSD);
    // Written as a negation so that a value that is not a number is refused too.
    if (!(sd > 0))
        return refuse(w.cboSD, "For Normal and Log-normal distributions, the Standard Deviation must be positive",
                      "Error");
    // r0 (1 + sd z) must stay positive for the most negative deviate.
    if (kind == QLatin1String("Normal") && sd / 100 * -SmallestDeviate(int(n)) >= 1)
        return refuse(w.cboSD, normalLimitMessage(int(n)), "Error");
    // r0 (1 + sd)^z must stay a number for the largest deviate.
    if (kind == QLatin1String("Log-normal") &&
        !std::isfinite(SampleRadiusMean(w) * std::pow(1 + sd / 100, -SmallestDeviate(int(n)))))
        return refuse(w.cboSD, "The Standard Deviation is too large: the largest radius would be infinite", "Error");
    // Reached only when both limits hold, so a white box means the deviation fits the current N
    // and kind.
    SetBackColor(w.cboSD, vbWhite);
    return true;
}

void extendNLists(app::MainWindow& w, bool extend)
{
    // The main window and the multimodal dialog offer the same counts, so both lists are changed
    // together.
    for (QComboBox* list : {w.cboN, w.dlogMultiModal->cboN}) {
        if (extend) {
            app::AddItems(list, kExtraN);
        } else {
            // Removing from the end keeps the remaining indices valid. Entries 0 to 3 survive, and
            // the last of them becomes the selection.
            for (int i = list->count() - 1; i >= 4; --i) list->removeItem(i);
            app::SelectIndex(list, 3);
        }
    }
    // cboDistrib_Change tests this mark before calling again; without it each change among the
    // non-normal kinds would append the extra counts once more.
    w.NListExtended = extend ? 1 : 0;
}

void showRadius(app::MainWindow& w, bool on)
{
    w.Label7->setVisible(on);
    w.txtRadius->setVisible(on);
}

// For these families optMono_Click and the normal kinds keep the single radius box hidden.
bool sizeGraph(const app::MainWindow& w)
{
    return w.GraphType == selection::FamilySize || w.GraphType == selection::FamilyEfficiencyVsSize;
}

void offerNewPlot(app::MainWindow& w)
{
    // The default role moves along with the visibility, so the Enter key does not stay bound to a
    // hidden button. offerReplot is the counterpart.
    w.cmdReplot->setEnabled(false);
    w.cmdReplot->hide();
    app::SetDefaultButton(w.cmdNewPlot);
}

void offerReplot(app::MainWindow& w)
{
    w.cmdReplot->setEnabled(true);
    w.cmdReplot->show();
    app::SetDefaultButton(w.cmdReplot);
}

void showPowerLaw(app::MainWindow& w, const QString& caption, bool rain)
{
    // One dialog serves both kinds. The rainfall controls show for Marshall-Palmer only, and
    // dlogPowerLaw_OK also uses the title to tell the kinds apart.
    auto* d = w.dlogPowerLaw;
    d->setWindowTitle(caption);
    d->Label3->setVisible(rain);
    d->txtRainfallRate->setVisible(rain);
    // The texts are kept before the dialog opens so that Cancel can put them back. While
    // LoadingFile is 1 no dialog may wait for a user, and the boxes are taken as they stand.
    if (w.LoadingFile != 1) {
        d->openedMin = TextOf(d->cboRadiusMin);
        d->openedMax = TextOf(d->cboRadiusMax);
        d->openedRain = TextOf(d->txtRainfallRate);
        platform::dialogs().ShowModal(d);
    }
    // Read after the modal dialog has closed, so the values are the accepted texts or, after
    // Cancel, the restored ones.
    w.RadiusMin = ValueOf(d->cboRadiusMin);
    w.RadiusMax = ValueOf(d->cboRadiusMax);
}

void redrawIf(app::MainWindow& w, bool cond)
{
    if (cond && IsChecked(w.optDisp)) DistDisplay(w);
}

void sizeLabelCaption(app::MainWindow& w)
{
    // The diameter mark takes precedence over the size parameter, in the same order in which
    // SampleRadiusMean converts the entry.
    if (IsChecked(w.mnuDiameter)) w.Label7->setText("Diameter (" + kMicro + "m)");
    else if (IsChecked(w.mnuRadiusX)) w.Label7->setText("Size parameter x");
    else w.Label7->setText("Radius (" + kMicro + "m)");
}

}  // namespace

// Tells whether a run may start with the current distribution. The boxes are checked first, then
// the samples are computed from them, and last DisperseRunRefusal is asked; the first failure ends
// the check.
bool CheckDistribution(app::MainWindow& w)
{
    const QString kind = TextOf(w.cboDistrib);
    // Before the list is filled there is no distribution to check.
    if (!knownKind(kind)) return true;
    if (isNormalKind(kind) && !checkNormal(w, kind)) return false;
    if (kind == QLatin1String("Data from file") && w.DistFileRows < 1)
        return refuse(w.cboDistrib, "No size distribution file has been read", "Input error");
    // These kinds are finished here: the count and shape limits below are for the others, and
    // CurrentSamples has no branch for a file table.
    if (isNormalKind(kind) || kind == QLatin1String("Data from file")) {
        const QString why = DisperseRunRefusal(w);
        return why.isEmpty() || refuse(nullptr, why, "Input error");
    }
    // Rounded, with -1 for text that is no 16-bit count, so the tests below 1 or 2 also catch
    // unusable entries.
    const int n = BoxCount(w.cboN);
    const double p = ValueOf(w.cboSD);
    const bool twoPoint = kind == QLatin1String("Power law") || kind == QLatin1String("Marshall-Palmer");
    // Multimodal is left out of both count tests because its samples use the count box of its own
    // dialog, checked further down.
    if (kind != QLatin1String("Multimodal") && countTooLarge(w.cboN))
        return refuse(w.cboN, kCountTooLarge, "Input error");
    // With N = 1 a power law is refused while Haze is accepted: the two-point kinds need a second
    // sample, from which the histogram also takes its bin ratio or spacing.
    if (kind != QLatin1String("Multimodal") && n < (twoPoint ? 2 : 1))
        return refuse(w.cboN, twoPoint ? "N must be at least 2" : "N must be at least 1", "Input error");
    SetBackColor(w.cboN, vbWhite);
    // The same bound is applied in cboSD_Change while the value is edited; change both together.
    if (kind == QLatin1String("Gamma") && p >= 50) return refuse(w.cboSD, "Gamma must be < 50", "Input error");
    if ((kind == QLatin1String("Gamma") || kind == QLatin1String("Weibull")) && !(p > 0))
        return refuse(w.cboSD, "The shape parameter must be positive", "Input error");
    // A limit that holds no number would be read as 0 or infinity while the report echoes it.
    const auto noNumber = [](std::initializer_list<QWidget*> boxes) {
        // Stops at the first refused box, so the user deals with one box at a time.
        for (QWidget* box : boxes)
            if (app::RefusedAsNoNumber(box)) return true;
        return false;
    };
    if (twoPoint) {
        auto* d = w.dlogPowerLaw;
        // The rainfall box is hidden for the plain power law.
        if (noNumber({d->cboRadiusMin, d->cboRadiusMax, d->txtRainfallRate})) return false;
        // Read only after all boxes are known to hold numbers; otherwise the range tests could
        // judge a substitute value.
        const double lo = ValueOf(d->cboRadiusMin), hi = ValueOf(d->cboRadiusMax);
        if (!(lo < hi)) return refuse(d->cboRadiusMin, "Minimum value must be less than maximum value", "Input error");
        // A power law has a logarithmic axis that divides by the minimum, so 0 is refused.
        // Marshall-Palmer is spaced evenly and accepts 0.
        if (kind == QLatin1String("Power law") ? !(lo > 0) : lo < 0)
            return refuse(d->cboRadiusMin, "The minimum radius must be positive", "Input error");
        if (kind == QLatin1String("Marshall-Palmer") && !(ValueOf(d->txtRainfallRate) > 0))
            return refuse(d->txtRainfallRate, "The rainfall rate must be positive", "Input error");
    }
    if (kind == QLatin1String("Multimodal")) {
        auto* d = w.dlogMultiModal;
        // The third mode counts only while the second is ticked: with mode 3 alone ticked, one
        // mode is active. CurrentSamples applies the same rule, and the two must agree.
        const int active = IsChecked(d->chkMode2) ? (IsChecked(d->chkMode3) ? 3 : 2) : 1;
        // Only active modes are checked, so leftover text in an unused mode does not block a run.
        for (int m = 0; m < active; ++m)
            if (noNumber({d->txtModeR[m], d->txtModeSD[m], d->txtModeN[m]})) return false;
        if (noNumber({d->txtMinRadius, d->txtMaxRadius})) return false;
        for (int m = 0; m < active; ++m)
            for (QLineEdit* e : {d->txtModeR[m], d->txtModeSD[m]})
                if (!(ValueOf(e) > 0)) return refuse(e, app::EntryName(e) + " must be greater than 0", "Input error");
        // A number of 0 is allowed here, unlike the radius and deviation, which must be above 0.
        for (int m = 0; m < active; ++m)
            if (ValueOf(d->txtModeN[m]) < 0)
                return refuse(d->txtModeN[m], app::EntryName(d->txtModeN[m]) + " must be 0 or greater", "Input error");
        // Tested before BoxCount, whose -1 would otherwise have 40000 reported as being less than
        // 1.
        if (countTooLarge(d->cboN)) return refuse(d->cboN, kCountTooLarge, "Input error");
        // A count typed as "0x10", "1e-400" or "+" is that box's fault, said of the box.
        if (BoxCount(d->cboN) < 1) {
            const QString fault = app::NumberFault(d->cboN, app::EntryName(d->cboN));
            return refuse(d->cboN, fault.isEmpty() ? app::EntryName(d->cboN) + " (N) must be at least 1" : fault,
                          "Input error");
        }
        const double lo = ValueOf(d->txtMinRadius), hi = ValueOf(d->txtMaxRadius);
        // A largest radius of 0 or below (also "-0") is that box's fault, whatever the smallest.
        if (!(hi > 0))
            return refuse(d->txtMaxRadius, app::EntryName(d->txtMaxRadius) + " must be greater than 0", "Input error");
        if (!(lo < hi)) return refuse(d->txtMinRadius, "Minimum value must be less than maximum value", "Input error");
        // Logarithmic bins need a minimum above 0 for the ratio of the bounds; equal bins may
        // start at 0.
        if (IsChecked(d->optBinLog) ? !(lo > 0) : lo < 0)
            return refuse(d->txtMinRadius, "The minimum radius must be positive", "Input error");
    }
    // Computed afresh from the boxes instead of taken from the window, because DistDisplay leaves
    // the earlier samples in place when a set fails. This also catches entries that pass one by
    // one but yield no samples together.
    const SampleSet s = CurrentSamples(w);
    if (!s.ok)
        return refuse(w.cboDistrib, "The size distribution has no samples: " + QString::fromStdString(s.note),
                      "Input error");
    const QString why = DisperseRunRefusal(w);
    return why.isEmpty() || refuse(nullptr, why, "Input error");
}

// A change of the distribution or of its sample count changes what a run computes over: the
// graph on screen is no longer of the inputs, as with its width.
void markDistributionChanged(app::MainWindow& w)
{
    // Nothing is marked during a run, while a file is loading, or when a single size is selected
    // and the distribution plays no part.
    if (w.RunInProgress || w.LoadingFile != 0 || !IsChecked(w.optDisp)) return;
    // A Lee diagram offers a replot of the existing diagram; the other families need a new plot.
    if (w.GraphType == selection::FamilyLeeDiagram) offerReplot(w);
    else offerNewPlot(w);
    w.SetupState = app::RecalcNeeded;
}

void cboN_Change(app::MainWindow& w)
{
    const QString kind = TextOf(w.cboDistrib);
    if (isNormalKind(kind)) {
        // A refused pair of N and deviation leaves the panel as it was. DistDisplay itself returns
        // when no distribution is selected, so optDisp needs no test here.
        if (checkNormal(w, kind)) DistDisplay(w);
        return;
    }
    if (IsChecked(w.optDisp)) DistDisplay(w);
}

void cboSD_Change(app::MainWindow& w)
{
    // The plot is marked as outdated before the value is judged, so even a refused entry cannot
    // leave the old graph counted as current.
    if (w.GraphType == selection::FamilyLeeDiagram) offerReplot(w);
    else offerNewPlot(w);
    w.SetupState = app::RecalcNeeded;
    const QString kind = TextOf(w.cboDistrib);
    const double v = ValueOf(w.cboSD);
    if (kind == QLatin1String("Gamma") && v >= 50) {
        refuse(w.cboSD, "Gamma must be < 50", "Input error");
        return;
    }
    if (!IsChecked(w.optDisp)) return;
    // The positive test comes first, so an empty or zero box falls through to the red mark below
    // without a message about the limit.
    if (kind == QLatin1String("Normal") && v > 0 && v / 100 * -SmallestDeviate(BoxCount(w.cboN)) >= 1) {
        refuse(w.cboSD, normalLimitMessage(BoxCount(w.cboN)), "Error");
        return;
    }
    // A power law may take 0 or a negative value here; for the other kinds this box must be
    // positive.
    if (v > 0 || kind == QLatin1String("Power law")) {
        SetBackColor(w.cboSD, vbWhite);
        DistDisplay(w);
    } else {
        // Colour only, without a dialog: an entry that is still empty or 0 should not interrupt
        // typing.
        SetBackColor(w.cboSD, vbRed);
    }
}

// Adapts lists, captions and visible boxes to the chosen kind, opens its dialog and redraws the
// panel. The common changes come first, and the branch of the kind then hides or shows what it
// needs, so that order matters.
void cboDistrib_Change(app::MainWindow& w)
{
    if (!IsChecked(w.optDisp)) return;
    const QString kind = TextOf(w.cboDistrib);
    const int n = BoxCount(w.cboN);
    // Runs once on leaving the normal kinds. The controls are all shown here, and a kind that has
    // no use for one hides it again below.
    if (!isNormalKind(kind) && w.NListExtended == 0) {
        extendNLists(w, true);
        showRadius(w, false);
        for (QWidget* c : {static_cast<QWidget*>(w.Label11), static_cast<QWidget*>(w.Label13),
                           static_cast<QWidget*>(w.cboN), static_cast<QWidget*>(w.cboSD)})
            c->show();
    } else if (isNormalKind(kind) && w.NListExtended == 1) {
        extendNLists(w, false);
        showRadius(w, true);
    }
    if (kind == QLatin1String("Marshall-Palmer")) {
        // The dialog closes before the redraw, so the samples already use the limits it accepted.
        showPowerLaw(w, "Marshall-Palmer", true);
        for (QWidget* c :
             {static_cast<QWidget*>(w.Label11), static_cast<QWidget*>(w.Label7), static_cast<QWidget*>(w.txtRadius),
              static_cast<QWidget*>(w.Label19), static_cast<QWidget*>(w.txtAngle), static_cast<QWidget*>(w.cboSD)})
            c->hide();
        w.cboN->show();
        // One sample is not enough for this kind, so the panel is left alone for N below 2.
        redrawIf(w, n > 1);
    }
    if (kind == QLatin1String("Power law")) {
        showPowerLaw(w, "Power law", false);
        w.Label11->setText("Power law");
        w.Label19->hide();
        w.txtAngle->hide();
        w.Label11->show();
        w.cboN->show();
        w.cboSD->show();
        showRadius(w, true);
        redrawIf(w, n > 1);
        showRadius(w, false);
    }
    if (kind == QLatin1String("Data from file")) {
        // Refused before "previousKind" is updated, so the last accepted kind stays recorded.
        if (w.GraphType == selection::FamilyLeeDiagram) {
            SetBackColor(w.cboDistrib, vbRed);
            platform::dialogs().MsgBox("Special distributions are not available for Lee diagrams", platform::vbOKOnly,
                                       "Input error");
            w.ErrorFlag = 1;
            SetBackColor(w.cboSD, vbWhite);
            return;
        }
        showRadius(w, false);
        bool read = true;
        // Without a table there is nothing to keep, so the reader is called directly.
        if (w.DistFileRows > 0) {
            // "New file" or "Existing data" (which keeps the table with its bounds).
            w.dlogDistFile->setProperty("newFile", false);
            platform::dialogs().ShowModal(w.dlogDistFile);
            // The mark was cleared before the dialog opened; unless the dialog sets it, the
            // existing table stays.
            read = w.dlogDistFile->property("newFile").toBool();
        }
        if (read && !ReadSizeDist(w)) {
            // No file, or a refused one: the previous kind and its samples stay.
            const QSignalBlocker block(w.cboDistrib);
            // The blocker keeps this selection from calling the handler again. Before any kind was
            // recorded the property is unset and toInt gives 0, the first entry.
            app::SelectIndex(w.cboDistrib, w.cboDistrib->property("previousKind").toInt());
            showRadius(w, isNormalKind(TextOf(w.cboDistrib)));
            DistDisplay(w);
            return;
        }
        // Recorded only once a table is in place, since this is the kind a later failed read
        // returns to.
        w.cboDistrib->setProperty("previousKind", w.cboDistrib->currentIndex());
        DistDisplay(w);
        return;
    }
    w.cboDistrib->setProperty("previousKind", w.cboDistrib->currentIndex());
    if (isNormalKind(kind)) {
        // Each switch to a normal kind resets the width to the fifth entry, so a shape value left
        // by another kind is not read as a percentage.
        app::SelectIndex(w.cboSD, 4);
        w.Label13->show();
        w.cboN->show();
        w.Label11->setText("Std Dev %");
        showRadius(w, !sizeGraph(w));
        if (!checkNormal(w, kind)) return;
        DistDisplay(w);
    }
    if (kind == QLatin1String("Multimodal")) {
        showRadius(w, false);
        w.Label11->hide();
        w.cboSD->hide();
        w.cboN->show();
        // The samples use the dialog's count, so it is copied from the main box before the redraw.
        w.dlogMultiModal->cboN->setEditText(TextOf(w.cboN));
        redrawIf(w, n > 0);
        // A results or batch file sets the modes itself: no dialog may wait for a user then.
        if (w.LoadingFile != 1) platform::dialogs().ShowModal(w.dlogMultiModal);
    }
    if (kind == QLatin1String("Haze") || kind == QLatin1String("Cumulus cloud")) {
        showRadius(w, false);
        w.Label11->hide();
        w.cboSD->hide();
        w.cboN->show();
        redrawIf(w, n > 0);
    }
    if (kind == QLatin1String("Gamma")) {
        // Opened before the redraw because its OK handler writes a new shape value and caption.
        if (w.LoadingFile != 1) platform::dialogs().ShowModal(w.dlogGammaDist);
        showRadius(w, true);
        for (QWidget* c :
             {static_cast<QWidget*>(w.Label3), static_cast<QWidget*>(w.cboN), static_cast<QWidget*>(w.cboSD)})
            c->show();
        redrawIf(w, n > 0);
    }
    if (!isNormalKind(kind)) redrawIf(w, ValueOf(w.cboSD) > 0);
    if (kind == QLatin1String("Weibull")) {
        showRadius(w, true);
        w.Label11->setText("Shape k");
        w.Label11->show();
        w.Label7->setText("Scale parameter");
        // Overwrites whatever the box held. Code that restores a stored Weibull shape has to set
        // it after this handler has run.
        w.cboSD->setEditText("5");
        for (QWidget* c :
             {static_cast<QWidget*>(w.Label3), static_cast<QWidget*>(w.cboN), static_cast<QWidget*>(w.cboSD)})
            c->show();
        redrawIf(w, n > 0);
    } else {
        // In a Lee diagram the box is the minimum of the swept range and keeps that caption.
        if (w.GraphType == selection::FamilyLeeDiagram) return;
        // Gives the box its unit caption back, for instance after Weibull had named it "Scale
        // parameter".
        sizeLabelCaption(w);
    }
}

void optDisp_Click(app::MainWindow& w)
{
    if (w.CalcType == run::MethodCoatedSphere) {
        if (auto* f = w.dlogCoatedSphere->findChild<QWidget*>("Frame3")) f->show();
        // Integer division: 5004 / 15 gives a height of 333, with the width kept.
        w.dlogCoatedSphere->resize(w.dlogCoatedSphere->width(), 5004 / 15);
        platform::dialogs().ShowModeless(w.dlogCoatedSphere);
    }
    w.Label11->show();
    w.Label13->show();
    DistDisplay(w);
    if (w.GraphType == selection::FamilySize) showRadius(w, false);
    w.cmdNewPlot->setEnabled(true);
    w.cboDistrib->setEnabled(true);
    w.cboDistrib->show();
    SetBackColor(w.optMono, platform::ButtonFace());
    offerNewPlot(w);
    // Overrides the offer made just above; reversing the two would leave a Lee diagram with the
    // New plot button.
    if (w.GraphType == selection::FamilyLeeDiagram) {
        offerReplot(w);
        w.Label13->hide();
        w.cboN->hide();
    }
    if (!w.mnuVLarge->isEnabled() && w.Frame6->isVisible()) selection::cmdInfo_Click(w);
    // Runs the layout of the current kind again, including its dialog. It needs optDisp checked,
    // or it returns at once.
    cboDistrib_Change(w);
    // The distribution boxes take their row of the sphere frame.
    app::placeGraphControls(w);
}

// Undoes the layout of optDisp_Click: the distribution controls go, the panel's area is cleared
// and the Information frame may return.
void optMono_Click(app::MainWindow& w)
{
    w.Label11->hide();
    w.Label13->hide();
    showRadius(w, !sizeGraph(w));
    w.cboSD->hide();
    w.cboN->hide();
    w.cboDistrib->setEnabled(false);
    w.cboDistrib->hide();
    w.cmdOverPlot->setEnabled(true);
    SetBackColor(w.optDisp, platform::ButtonFace());
    offerNewPlot(w);
    if (w.GraphType == selection::FamilyLeeDiagram) {
        offerReplot(w);
        w.Label13->hide();
        w.cboN->hide();
    }
    w.SetupState = app::RecalcNeeded;
    // Covers the rectangle DistDisplay painted, including its 20 extra twips on the right, using
    // the panel position stored by the last drawing.
    w.canvas().FilledBox(w.DistPanelLeft - kPanelMarginLeft, 0,
                         w.DistPanelLeft + w.DistPanelWidth + kPanelMarginRight + 20, 2700, platform::ButtonFace());
    // The "Information" frame comes back where the panel took its place.
    if (w.DistPanelHidInformation) {
        // cmdInfo_Click switches the frame over, so it is called only while the frame is hidden; a
        // frame the user has already reopened stays open.
        w.DistPanelHidInformation = false;
        if (w.Frame6 && w.Frame6->isHidden()) selection::cmdInfo_Click(w);
    }
    app::placeGraphControls(w);
}

// ---- dialogs of the kinds ---------------------------------------------------------------

void dlogPowerLaw_OK(app::MainWindow& w)
{
    auto* d = w.dlogPowerLaw;
    const double lo = ValueOf(d->cboRadiusMin), hi = ValueOf(d->cboRadiusMax);
    // A child of a hidden dialog reports itself as not visible, so the title is consulted as a
    // second sign of the kind.
    const bool rain = d->txtRainfallRate->isVisible() || d->windowTitle() == QLatin1String("Marshall-Palmer");
    // The boxes are red only while the message is open; the dialog then stays up for a new entry.
    auto refuseBoth = [&](const QString& text) {
        SetBackColor(d->cboRadiusMin, vbRed);
        SetBackColor(d->cboRadiusMax, vbRed);
        platform::dialogs().MsgBox(text, platform::vbOKOnly, "Input error");
        SetBackColor(d->cboRadiusMin, vbWhite);
        SetBackColor(d->cboRadiusMax, vbWhite);
    };
    if (!(lo < hi)) return refuseBoth("Minimum value must be less than maximum value");
    // The same limits as in CheckDistribution: 0 passes with rainfall and is refused for a power
    // law.
    if (rain ? lo < 0 : !(lo > 0)) return refuseBoth("The minimum radius must be positive");
    if (rain && !(ValueOf(d->txtRainfallRate) > 0)) {
        SetBackColor(d->txtRainfallRate, vbRed);
        platform::dialogs().MsgBox("The rainfall rate must be positive", platform::vbOKOnly, "Input error");
        SetBackColor(d->txtRainfallRate, vbWhite);
        return;
    }
    d->hide();
}

void dlogPowerLaw_Cancel(app::MainWindow& w)
{
    auto* d = w.dlogPowerLaw;
    // Puts back the texts showPowerLaw stored on opening; it reads the boxes afterwards, so the
    // old range stays in force.
    d->cboRadiusMin->setEditText(d->openedMin);
    d->cboRadiusMax->setEditText(d->openedMax);
    d->txtRainfallRate->setText(d->openedRain);
    d->hide();
}

void dlogGammaDist_OK(app::MainWindow& w)
{
    auto* d = w.dlogGammaDist;
    // Each form brings a starting value of its own, 2 or 0.03, because CurrentSamples interprets
    // the box differently for the two. With neither option checked the caption and value stay.
    if (IsChecked(d->optGamma1)) {
        w.Label11->setText("Shape k");
        w.Label11->show();
        w.cboSD->setEditText("2");
    } else if (IsChecked(d->optGamma3)) {
        w.Label11->setText("Ve");
        w.cboSD->setEditText("0.03");
    }
    d->hide();
}

// For changes inside the multimodal dialog: they matter to the panel only while that kind is
// selected.
void multiModalRedraw(app::MainWindow& w) { redrawIf(w, TextOf(w.cboDistrib) == QLatin1String("Multimodal")); }

}  // namespace sizes
