// The "Spectrum" menu, its dialogs, the spectrum file and the sun's disc.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <cmath>

#include "app/App.h"
#include "app/CheckInputs.h"
#include "app/MainWindow.h"
#include "app/Undo.h"
#include "app/Widgets.h"
#include "colour/Colour.h"
#include "colour/Spectrum.h"
#include "colour/SpectrumFile.h"
#include "files/Files.h"
#include "graph/Graph.h"
#include "maps/Maps.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "selection/GraphFamily.h"

namespace colour {

using app::IsChecked;
using app::TextOf;
using app::ValueOf;

namespace {

const QString kInputError = QStringLiteral("Input error");

// The light sources that exclude one another. mnuSpectrumBand is left out, so ClearMenuSpectrum
// does not touch its mark.
std::array<QAction*, 6> spectrumGroup(app::MainWindow& w)
{
    return {w.mnuSpectrumLee,  w.mnuSpectrumWernand2,  w.mnuSpectrumWernand,
            w.mnuSpectrumFlat, w.mnuSpectrumBlackBody, w.mnuSpectrumFile};
}

// Accepts null because mnuSpectrumFile_Click passes the earlier choice, which may not exist. The
// action is made checkable first, since a check shows only on a checkable action.
void mark(QAction* a)
{
    if (!a) return;
    a->setCheckable(true);
    a->setChecked(true);
}

void say(const QString& text, const QString& title = QString())
{
    platform::dialogs().MsgBox(text, platform::vbOKOnly, title);
}

// The plain number of a box: the number at the start of its text, when it has one.
bool boxNumber(const QLineEdit* e, double& v)
{
    // v is written even when the result is false, so callers must test the result before they use
    // v.
    const QString t = e->text().trimmed();
    v = platform::BoxValue(t);
    return !t.isEmpty() && (t[0].isDigit() || t[0] == '.' || t[0] == '-' || t[0] == '+') && std::isfinite(v);
}

// Refuses a dialog's input: the box red, one message, the dialog stays open.
void refuse(QLineEdit* e, const QString& text)
{
    app::SetBackColor(e, platform::vbRed);
    say(text, kInputError);
    e->setFocus();
}

void closeDialog(QDialog* d, bool accepted) { d->done(accepted ? QDialog::Accepted : QDialog::Rejected); }

}  // namespace

void ClearMenuSpectrum(app::MainWindow& w)
{
    for (QAction* a : spectrumGroup(w))
        if (a) a->setChecked(false);
}

namespace {

// Clearing the whole group before marking one item keeps a single source checked. cboWave_Click
// comes last, when the mark and the caption are already in place.
void chooseSimple(app::MainWindow& w, QAction* item, const char* caption)
{
    ClearMenuSpectrum(w);
    mark(item);
    w.lblSpectrum->setText(QString::fromLatin1(caption));
    cboWave_Click(w);
}

}  // namespace

void mnuSpectrumLee_Click(app::MainWindow& w) { chooseSimple(w, w.mnuSpectrumLee, "Sun (Lee)"); }
void mnuSpectrumWernand_Click(app::MainWindow& w) { chooseSimple(w, w.mnuSpectrumWernand, "Sun (Wernand)"); }
void mnuSpectrumFlat_Click(app::MainWindow& w) { chooseSimple(w, w.mnuSpectrumFlat, "Flat"); }

void mnuSpectrumBlackBody_Click(app::MainWindow& w)
{
    const app::UndoOnDismiss undo(w);
    ClearMenuSpectrum(w);
    mark(w.mnuSpectrumBlackBody);
    // A results file brings its own temperature: reading it waits for no user.
    if (w.LoadingFile != 1) platform::dialogs().ShowModal(w.dlogBlackBody);
    // A dismissed dialog ends here, before cboWave_Click. The captions are not set in this
    // function: the dialog's OK handler writes them.
    if (undo.dismissed(w.dlogBlackBody)) return;
    if (app::IsShown(w.mnuHidden)) cboWave_Click(w);
}

void dlogBlackBody_OKButton_Click(app::MainWindow& w)
{
    auto* d = w.dlogBlackBody;
    double t = 0;
    // !(t > 0) is tested after boxNumber has filled t; 0 and negative temperatures are refused,
    // for which BlackBodyWeight would return 0.
    if (!boxNumber(d->txtBlackBody, t) || !(t > 0)) {
        refuse(d->txtBlackBody, "The temperature must be greater than 0 K");
        return;
    }
    app::SetBackColor(d->txtBlackBody, platform::vbWhite);
    const QString caption = "Black body " + platform::PlainNumber(t) + "K";
    // The temperature is shown in both the menu item and the label, so the two texts are set
    // together from one caption.
    w.mnuSpectrumBlackBody->setText(caption);
    w.lblSpectrum->setText(caption);
    closeDialog(d, true);
}

void mnuSpectrumWernand2_Click(app::MainWindow& w)
{
    const app::UndoOnDismiss undo(w);
    ClearMenuSpectrum(w);
    mark(w.mnuSpectrumWernand2);
    auto* d = w.dlogWernand;
    // Kept so that the Cancel handler can put back the text the dialog opened with.
    d->openedElevation = d->txtElevation->text();
    platform::dialogs().ShowModal(d);
    if (undo.dismissed(d)) return;
    // Low sun: advice only (the air mass grows quickly below 10 degrees).
    const double h = ValueOf(d->txtElevation);
    app::SetBackColor(d->txtElevation, platform::vbWhite);
    if (h > 90 || h < 0) app::SetBackColor(d->txtElevation, platform::vbRed);
    else if (h < 10) app::SetBackColor(d->txtElevation, platform::vbYellow);
    w.lblSpectrum->setText("Sun elevation = " + d->txtElevation->text() + QChar(0x00B0));
}

void dlogWernand_OKButton_Click(app::MainWindow& w)
{
    auto* d = w.dlogWernand;
    double h = 0;
    // Below the horizon the air-mass formula has no meaning (its denominator reaches 0).
    if (!boxNumber(d->txtElevation, h) || h < 0 || h > 90) {
        refuse(d->txtElevation, "The elevation of the sun must be between 0 and 90 degrees");
        return;
    }
    app::SetBackColor(d->txtElevation, platform::vbWhite);
    closeDialog(d, true);
}

// Restores the text saved by mnuSpectrumWernand2_Click and removes the red that a refused entry
// may have left.
void dlogWernand_CancelButton_Click(app::MainWindow& w)
{
    auto* d = w.dlogWernand;
    d->txtElevation->setText(d->openedElevation);
    app::SetBackColor(d->txtElevation, platform::vbWhite);
    closeDialog(d, false);
}

void mnuSpectrumBand_Click(app::MainWindow& w)
{
    const app::UndoOnDismiss undo(w);
    mark(w.mnuSpectrumBand);  // a fixed mark, not part of the group
    auto* d = w.dlogSpectrumBand;
    // Both limits are saved before the dialog opens, because its Cancel handler writes them back.
    d->openedMin = d->txtSpectrumMin->text();
    d->openedMax = d->txtSpectrumMax->text();
    platform::dialogs().ShowModal(d);
    if (undo.dismissed(d)) return;
}

void dlogSpectrumBand_OKButton_Click(app::MainWindow& w)
{
    auto* d = w.dlogSpectrumBand;
    double a = 0, b = 0;
    // Both boxes are read before either is judged, since the second check compares the two
    // numbers. Equal limits such as 500 and 500 are refused, as the band would have no width.
    const bool aRead = boxNumber(d->txtSpectrumMin, a), bRead = boxNumber(d->txtSpectrumMax, b);
    if (!aRead || !(a > 0)) return refuse(d->txtSpectrumMin, "The lower limit must be greater than 0 nm");
    if (!bRead || !(a < b)) return refuse(d->txtSpectrumMax, "The lower limit must be less than the upper limit");
    closeDialog(d, true);
    const QString caption = platform::PlainNumber(a) + " - " + platform::PlainNumber(b) + " nm band";
    w.mnuSpectrumBand->setText(caption);
    w.lblSpectrumBand->setText(caption);
    // The boxes turn white only once both limits have passed, so a refused box keeps its red until
    // then.
    app::SetBackColor(d->txtSpectrumMin, platform::vbWhite);
    app::SetBackColor(d->txtSpectrumMax, platform::vbWhite);
}

void dlogSpectrumBand_CancelButton_Click(app::MainWindow& w)
{
    auto* d = w.dlogSpectrumBand;
    d->txtSpectrumMin->setText(d->openedMin);
    d->txtSpectrumMax->setText(d->openedMax);
    closeDialog(d, false);
}

// ---- the spectrum file -----------------------------------------------------------------------

void mnuSpectrumFile_Click(app::MainWindow& w)
{
    const app::UndoOnDismiss undo(w);
    // The checked item has to be noted before ClearMenuSpectrum removes the mark. It stays null
    // when nothing was checked.
    QAction* previous = nullptr;
    for (QAction* a : spectrumGroup(w))
        if (a && a->isChecked()) previous = a;
    ClearMenuSpectrum(w);
    mark(w.mnuSpectrumFile);
    // Reset before the dialog, because its OK handler calls ReadSpectrum, which sets the flag
    // again on failure.
    w.SpectrumReadFailed = false;
    // With a file already loaded the dialog comes first, and accepting it picks another file.
    // Without one, the file is asked for directly.
    if (w.SpectrumFileLoaded == 1) {
        platform::dialogs().ShowModal(w.dlogSpectrumFile);
        if (undo.dismissed(w.dlogSpectrumFile)) return;
    } else {
        ReadSpectrum(w);
    }
    // Both tests are needed: SpectrumFileLoaded stays 1 from an earlier file when a later read
    // fails, and then only SpectrumReadFailed tells of it.
    if (w.SpectrumFileLoaded != 1 || w.SpectrumReadFailed) {
        // Nothing was read: the earlier choice stands.
        ClearMenuSpectrum(w);
        mark(previous);
        return;
    }
    cboWave_Click(w);
    // Written after cboWave_Click so that the file's title is the last text put in the label.
    w.lblSpectrum->setText(w.SpecFileTitle);
}

// The dialog is closed before ReadSpectrum opens the file chooser. The bool result is dropped
// here; mnuSpectrumFile_Click learns the outcome from SpectrumReadFailed.
void dlogSpectrumFile_OKButton_Click(app::MainWindow& w)
{
    closeDialog(w.dlogSpectrumFile, true);
    ReadSpectrum(w);
}

void dlogSpectrumFile_CancelButton_Click(app::MainWindow& w) { closeDialog(w.dlogSpectrumFile, false); }

bool ReadSpectrum(app::MainWindow& w)
{
    // Assumes failure from the start, so that each early return below, a cancelled chooser
    // included, leaves the flag set. The last step clears it.
    w.SpectrumReadFailed = true;
    files::BeforeFileDialog(w);
    platform::FileDialogOptions o;
    o.title = "Open a file";
    o.filter = "Orvalis spectrum data files (*.spe)|*.spe";
    o.defaultExt = "spe";
    const auto path = platform::dialogs().GetOpenFileName(o);
    // A cancelled chooser returns without a message, unlike a file that cannot be opened or is
    // refused.
    if (!path || path->isEmpty()) return false;
    w.DataFilePath = *path;

    QFile f(*path);
    SpectrumFileRead r;
    // One byte more than the limit is requested, so that ParseSpectrumFile sees an oversized file
    // as too large instead of parsing a cut-off copy.
    if (f.open(QIODevice::ReadOnly)) r = ParseSpectrumFile(f.read(kMaxSpectrumFileBytes + 1));
    else r.message = "Error in spectrum data file";
    if (!r.ok) {
        say(r.message);
        return false;
    }
    // The spectrum fields of the window change only from here on, so a refused file leaves the
    // earlier spectrum whole.
    const SpectrumFileData& d = r.data;
    w.SpecFileTitle = d.title;
    w.SpecFilePath = *path;
    w.SpecFileNonUniform = d.nonUniform ? 1 : 0;
    w.SpecFileMinNm = d.minNm;
    w.SpecFileMaxNm = d.maxNm;
    // The row count is one less than the size of the two vectors, whose element 0 is unused; rows
    // are indexed from 1.
    w.SpecFileRows = d.rows();
    w.SpecFileLambda = d.lambda;
    w.SpecFileValue = d.value;
    w.SpectrumFileLoaded = 1;
    // The band of the runs follows the file.
    app::SetText(w.dlogSpectrumBand->txtSpectrumMin, platform::PlainNumberSingle(d.minNm));
    app::SetText(w.dlogSpectrumBand->txtSpectrumMax, platform::PlainNumberSingle(d.maxNm));
    const QString range = platform::StrSingle(d.minNm) + " - " + platform::StrSingle(d.maxNm);
    w.mnuSpectrumBand->setText(range + "nm band");
    w.lblSpectrumBand->setText(range + " nm band");
    w.SpectrumReadFailed = false;
    return true;
}

// ---- the sun's disc --------------------------------------------------------------------------

void SunCorrection(app::MainWindow& w)
{
    // The check on mnuSun selects the rectangular profile. A step of 0 gives a half width of 0 and
    // a sum of 1, with which SunSmooth returns the values unchanged.
    const SunDisc d = SunDiscKernel(ValueOf(w.cboStep), IsChecked(w.mnuSun));
    w.SunHalfWidth = d.halfWidth;
    w.SunKernel = d.K;
    w.SunKernelSum = d.sum;
}

namespace {

// The graph drawn again with the light source now chosen, when it matches the inputs.
void redrawForSource(app::MainWindow& w)
{
    if (w.SetupState != app::GraphCurrent) return;
    const int g = w.GraphType;
    // Types below FamilyWavelength are replotted and the range from FamilyLeeDiagram to
    // FamilyMapMobiusShift goes to PlotLee. Other graph types are left as they are.
    if (g < selection::FamilyWavelength) graph::cmdReplot_Click(w);
    else if (g >= selection::FamilyLeeDiagram && g <= selection::FamilyMapMobiusShift) maps::PlotLee(w);
}

}  // namespace

void optSun_Click(app::MainWindow& w)
{
    double xMin = ValueOf(w.txtXmin), xMax = ValueOf(w.txtXmax);
    app::CheckInputs(w, xMin, xMax, w.YAxisMin, w.YAxisMax, w.ErrorFlag);
    // CheckInputs has already run at this point, even during loading; an input error or a file
    // being loaded then stops the redraw.
    if (w.ErrorFlag == 1 || w.LoadingFile == 1) return;
    redrawForSource(w);
}

void optPoint_Click(app::MainWindow& w)
{
    // Unlike optSun_Click, this goes to the redraw without checking the inputs.
    if (w.LoadingFile == 1) return;
    redrawForSource(w);
}

void mnuSun_Click(app::MainWindow& w)
{
    w.mnuSun->setCheckable(true);
    w.mnuSun->setChecked(!w.mnuSun->isChecked());
    // The kernel is not rebuilt here: the new profile counts from the next SunCorrection, which
    // reads this mark. A replot is offered only when the graph is current.
    if (w.SetupState == app::GraphCurrent) graph::OfferReplot(w);
}

}  // namespace colour
