// The common file dialogs, the save dispatcher and the File menu commands.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <algorithm>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/State.h"
#include "app/Widgets.h"
#include "files/Files.h"
#include "files/ResultsMaps.h"

#include "export/Export.h"
#include "materials/Dialogs.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "run/Run.h"
#include "selection/GraphFamily.h"

namespace files {

namespace {

// The folder each kind of file was last chosen in, so that one purpose does not move another.
struct LastFolders {
    QString results, text, batch, spectrum, refIndex, sizeDist, picture;
};
LastFolders& lastFolders()
{
    static LastFolders f;
    return f;
}

// Each purpose keeps the folder it was last used in; the dialogs start there.
QString* lastDirFor(const QString& defaultExt)
{
    LastFolders& f = lastFolders();
    if (defaultExt == ".orv") return &f.results;
    if (defaultExt == ".txt") return &f.text;
    if (defaultExt == ".min" || defaultExt == ".mut") return &f.batch;
    if (defaultExt == ".spe") return &f.spectrum;
    if (defaultExt == ".rix") return &f.refIndex;
    if (defaultExt == ".dis") return &f.sizeDist;
    return &f.picture;
}

void openWith(app::MainWindow& w, const QString& description, const QString& pattern, const QString& ext)
{
    w.DialogCancelled = 0;
    FileDialog(w, "load", "Open a file", description, pattern, ext);
}

}  // namespace

QString WithDefaultExtension(const QString& name, const QString& defaultExt)
{
    if (name.endsWith(defaultExt)) return name;
    if (name.size() < 4 || name[name.size() - 4] != QLatin1Char('.')) return name + defaultExt;
    return name;
}

void BeforeFileDialog(app::MainWindow&) {}

void FileDialog(app::MainWindow& w, const QString& mode, const QString& title, const QString& description,
                const QString& pattern, const QString& defaultExt)
{
    platform::FileDialogOptions o;
    o.title = title;
    o.filter = description + "|" + pattern;
    QString* dir = lastDirFor(defaultExt);
    o.initialDir = *dir;
    std::optional<QString> chosen;
    if (mode == "save") chosen = platform::dialogs().GetSaveFileName(o);
    else if (mode == "load") chosen = platform::dialogs().GetOpenFileName(o);
    QString path = chosen ? chosen->trimmed() : QString();
    // Cut at the first control character, as a fixed name buffer would.
    for (int i = 0; i < path.size(); ++i)
        if (path[i].unicode() < 31) {
            path.truncate(i);
            break;
        }
    if (path.isEmpty()) {
        platform::dialogs().MsgBox("No file was selected", platform::vbOKOnly, title);
        w.DialogCancelled = 1;
        return;
    }
    QFileInfo info(path);
    const QString name = WithDefaultExtension(info.fileName(), defaultExt);
    const QString folder = info.path();
    w.SelectedFileName = (folder.isEmpty() || folder == ".") && !path.contains('/') && !path.contains('\\')
                             ? (dir->isEmpty() ? name : *dir + "/" + name)
                             : folder + "/" + name;
    *dir = QFileInfo(w.SelectedFileName).absolutePath();
}

void OpenResultsFile(app::MainWindow& w) { openWith(w, "Orvalis files (*.orv)", "*.orv", ".orv"); }
void OpenPictureFile(app::MainWindow& w) { openWith(w, "Picture files (*.jpg)", "*.jpg", ".jpg"); }
void OpenSpectrumFile(app::MainWindow& w) { openWith(w, "Orvalis spectrum data files (*.spe)", "*.spe", ".spe"); }
void OpenRefIndexFile(app::MainWindow& w)
{
    openWith(w, "Orvalis refractive index data files (*.rix)", "*.rix", ".rix");
}
void OpenSizeDistFile(app::MainWindow& w) { openWith(w, "Orvalis size distribution files (*.dis)", "*.dis", ".dis"); }
void OpenBatchFile(app::MainWindow& w) { openWith(w, "Orvalis batch input files (*.min)", "*.min", ".min"); }

void cmdSelectOpen_Click(app::MainWindow& w)
{
    BeforeFileDialog(w);
    OpenResultsFile(w);
}

void select_save_filename(app::MainWindow& w)
{
    w.DialogCancelled = 0;
    switch (w.SaveMode) {
        case 1:
            FileDialog(w, "save", "Select a file name for saving data", "Orvalis file(*.orv)", "*.orv", ".orv");
            break;
        case 2:
            FileDialog(w, "save", "Select a file name for saving numerical data as a text file", "Text file(*.txt)",
                       "*.txt", ".txt");
            break;
        case 3:
            FileDialog(w, "save", "Select a file name for saving batch data", "Orvalis batch file(*.mut)", "*.mut",
                       ".mut");
            break;
        case 4:
            FileDialog(w, "save", "Select a file name for saving batch data", "Orvalis vol(*.txt)", "*.txt", ".txt");
            break;
        case 5:
            FileDialog(w, "save", "Select a file name for saving Mie Gaussian Convergence data",
                       "Orvalis Gaussian convergence(*.txt)", "*.txt", ".txt");
            break;
        case 6:
            FileDialog(w, "save", "Select a file name for saving impulse plot data as a text file", "Text file(*.txt)",
                       "*.txt", ".txt");
            break;
        default: break;
    }
}

namespace {

// The boxes a run reads in single precision (the water's and the air's state): texts of one
// single-precision number are one value to it.
bool readAsSingle(const app::MainWindow& w, const QObject* c)
{
    return c == w.dlogTemp->txtTemp || c == w.dlogTemp->txtDensity || c == w.dlogTemp2->txtTemp ||
           c == w.dlogTemp2->txtDensity || c == w.dlogAir->txtAirTemp;
}

}  // namespace

// Whether a control's setting then and now is the same to a run: the same text, or for a box
// (and a list one types into) the same number as a run reads it. A box typed "10.0" for "10",
// or rewritten in another form by a dialog, still holds the value the graph was drawn with.
bool SameSetting(const app::MainWindow& w, const QObject* c, const QString& kept, const QString& now)
{
    if (kept == now) return true;
    const auto* list = qobject_cast<const QComboBox*>(c);
    if (!qobject_cast<const QLineEdit*>(c) && !(list && list->isEditable())) return false;
    if (!platform::HoldsNumber(kept) || !platform::HoldsNumber(now)) return false;
    const double a = platform::BoxValue(kept), b = platform::BoxValue(now);
    return readAsSingle(w, c) ? float(a) == float(b) : a == b;
}

namespace {

// The results of a calculation the user stopped are partial: saving them as a results file or a
// text report (which say that the calculation was stopped) is asked about first.
bool partialResultsAgreed(app::MainWindow& w)
{
    if (w.SaveMode != 1 && w.SaveMode != 2) return true;
    // A map keeps the columns drawn before the stop and counts as drawn: the stop itself tells.
    if (!w.RunStopped && (w.RunCompleted || w.SetupState != app::RecalcNeeded)) return true;
    const QString CR(QChar(13));
    if (!w.RunStopped) {
        // Results read from a file since are whole: whether they are of the settings shown is
        // the settings check's to say.
        if (w.RunSettingsWhole) return true;
        // A run that ended on an error (a sphere too large for the series, say) was not stopped
        // and left no results of its settings.
        platform::dialogs().MsgBox(
            QStringLiteral("The last calculation ended without results: there is nothing of it to save.") + CR +
                QStringLiteral("Press \"New plot\" with settings it accepts before saving."),
            platform::vbOKOnly + platform::vbExclamation, QStringLiteral("Save results"));
        return false;
    }
    return platform::dialogs().MsgBox(
               QStringLiteral("The last calculation was stopped: its results are not complete.") + CR +
                   QStringLiteral("Save them all the same?"),
               platform::vbYesNo + platform::vbQuestion, QStringLiteral("Calculation stopped")) == platform::vbYes;
}

// A refused run leaves the boxes holding settings the graph on screen was not drawn with: a file
// or a report would pair those with the old results (and a file of settings the checks refuse
// would not read back). A map's range boxes take new values without a run: its report would
// label the cells with them.
bool settingsOfGraph(app::MainWindow& w)
{
    if (w.SaveMode != 1 && w.SaveMode != 2) return true;
    if (w.SaveMode == 2 && results::MapBoxesChanged(w)) {
        platform::dialogs().MsgBox(
            "Results with a map whose settings no longer match it cannot be saved in this version.", platform::vbOKOnly,
            "Save results");
        return false;
    }
    if (!w.LastRunRefused) return true;
    const QString CR(QChar(13));
    platform::dialogs().MsgBox(
        QStringLiteral("The last calculation was refused: the graph on screen is that of the calculation before it, "
                       "not of the settings the window shows now.") +
            CR + QStringLiteral("Press \"New plot\" with settings it accepts before saving."),
        platform::vbOKOnly + platform::vbExclamation, QStringLiteral("Calculation refused"));
    return false;
}

// The name a message gives the control whose setting changed: a number box's own name, the size
// box's by the size entry chosen, the caption beside a dialog's box; "" for a list of named entries
// or a button, whose settings say what they are.
QString settingName(const app::MainWindow& w, const QObject* c)
{
    QString name;
    if (c == w.txtRadius)
        name = app::IsChecked(w.mnuDiameter)  ? QStringLiteral("The diameter")
               : app::IsChecked(w.mnuRadiusX) ? QStringLiteral("The size parameter")
                                              : QStringLiteral("The radius");
    else if (const QVariant v = c->property(app::kEntryNameProperty); v.isValid()) name = v.toString();
    else if (const auto* box = qobject_cast<const QWidget*>(c); box && box->parentWidget())
        if (const auto* form = qobject_cast<const QFormLayout*>(box->parentWidget()->layout()))
            if (const auto* label = qobject_cast<const QLabel*>(form->labelForField(const_cast<QWidget*>(box))))
                name = "The box \"" + label->text().remove(QLatin1Char('&')) + "\"";
    if (!name.isEmpty()) name[0] = name[0].toLower();
    return name;
}

// The scale and limits of the y axis (and the minor grid its scale sets): how the results are
// shown, which a file records as the window has them and a report does not name. A scale
// clicked (which writes the limits) changes nothing of the results a save holds.
bool yAxisShown(const app::MainWindow& w, const QObject* c)
{
    for (const QComboBox* y : {w.cboYmin, w.cboYmax})
        if (y && (c == y || c == y->lineEdit())) return true;
    return c == w.optLog || c == w.optLinear || c == w.mnuMinorGridY;
}

// The settings a redraw takes as they stand, not a run: the y axis, and the x range of a line
// graph where it lies within the range the results cover. The amplitudes' table is written,
// not computed.
bool redrawnWith(const app::MainWindow& w, const QObject* c)
{
    if (yAxisShown(w, c) || c == w.mnuS1S2) return true;
    if (c != w.txtXmin && c != w.txtXmax) return false;
    const bool map =
        w.GraphType >= selection::FamilyMapQVsIndexAndSize && w.GraphType <= selection::FamilyMapMobiusShift;
    const double x = platform::BoxValue(static_cast<const QLineEdit*>(c)->text());
    return !map && x >= w.CalcXMin && x <= w.CalcXMax;
}

}  // namespace

bool InputsAsRun(const app::MainWindow& w)
{
    if (w.SetupState != app::RecalcNeeded || !w.RunSettingsWhole || w.RunStopped || w.LastRunRefused ||
        w.RunInProgress || w.LoadingFile != 0 || w.RunSettings.isEmpty())
        return false;
    if (run::LoadedTables(w) != w.RunTables) return false;
    const app::ControlSettings now = app::SettingsOf(&w);
    for (auto it = now.constBegin(); it != now.constEnd(); ++it) {
        if (redrawnWith(w, it.key())) continue;
        // A control the run did not see (made since) is no setting the results are known to have.
        const auto kept = w.RunSettings.constFind(it.key());
        if (kept == w.RunSettings.constEnd() || !SameSetting(w, it.key(), kept.value(), it.value())) return false;
    }
    return true;
}

bool SettingsAsDrawn(app::MainWindow& w, const app::ControlReads& reads)
{
    const QString CR(QChar(13));
    // A setting only a run computes with is the results' after "New plot" only.
    auto refuse = [&](const QString& what, bool runOnly = true) {
        const QString redraw = !runOnly && (w.SetupState == app::GraphCurrent || InputsAsRun(w))
                                   ? QStringLiteral("\"Replot\"")
                                   : QStringLiteral("\"New plot\"");
        platform::dialogs().MsgBox(QStringLiteral("The settings have changed since the graph on screen was drawn: ") +
                                       what + QStringLiteral(".") + CR +
                                       QStringLiteral("Nothing was saved. Put the settings back, or press ") + redraw +
                                       QStringLiteral(", before saving."),
                                   platform::vbOKOnly + platform::vbExclamation, QStringLiteral("Settings changed"));
        return false;
    };
    // A table read from a file is a setting no box shows: another file (or the same file read
    // again with other numbers) holds another material, spectrum or distribution.
    const std::vector<run::LoadedTable> tables = run::LoadedTables(w);
    for (const run::LoadedTable& kept : w.RunTables) {
        const auto now =
            std::find_if(tables.begin(), tables.end(), [&](const run::LoadedTable& t) { return t.what == kept.what; });
        if (now == tables.end() || *now == kept) continue;
        const QString name = QFileInfo(kept.path).fileName(), newName = QFileInfo(now->path).fileName();
        return refuse(kept.what + " \"" + name + "\" is now " +
                      (newName == name ? "\"" + newName + "\" read again with other numbers" : "\"" + newName + "\""));
    }
    for (const QObject* c : reads.controls()) {
        // Whether the amplitudes close the file or report as a table of their own chooses only
        // what is written of the results, not what they are; the y axis only how they are shown.
        if (c == w.mnuS1S2 || yAxisShown(w, c)) continue;
        const auto kept = w.RunSettings.constFind(c);
        if (kept == w.RunSettings.constEnd()) continue;
        const QString now = app::SettingOf(c);
        if (SameSetting(w, c, kept.value(), now)) continue;
        // A box or list shows its text; a button or menu item its caption and whether it is marked.
        auto shown = [c](const QString& setting) {
            if (!qobject_cast<const QAction*>(c) && !qobject_cast<const QAbstractButton*>(c))
                return "\"" + setting + "\"";
            return "\"" + setting.mid(2) + "\" " + (setting.startsWith('1') ? "marked" : "not marked");
        };
        const QString name = settingName(w, c);
        return refuse((name.isEmpty() ? QString() : name + QLatin1Char(' ')) + shown(kept.value()) +
                          QStringLiteral(" is now ") + shown(now),
                      run::RunOnlySetting(w, c));
    }
    return true;
}

void SaveByMode(app::MainWindow& w)
{
    if (!settingsOfGraph(w) || !partialResultsAgreed(w)) return;
    BeforeFileDialog(w);
    select_save_filename(w);
    if (w.DialogCancelled == 1) return;
    bool written = false;
    switch (w.SaveMode) {
        case 1: written = Save_Data(w); break;
        // The report writers show their own message when a write fails.
        case 2: exporter::Save_Text(w); break;
        case 4: exporter::save_Volume(w); break;
        case 5: exporter::Save_MieGConv(w); break;
        case 6: exporter::Save_ImpulsePlot2(w); break;
        default:
            platform::dialogs().MsgBox("This report cannot be saved in this version.", platform::vbOKOnly,
                                       "Option not available");
            break;
    }
    if (written) platform::Beep();
}

void mnuRead_Click(app::MainWindow& w) { Read_File(w); }

void mnuSave_Click(app::MainWindow& w)
{
    w.SaveMode = 1;
    SaveByMode(w);
}

void mnuSaveText_Click(app::MainWindow& w)
{
    w.SaveMode = 2;
    SaveByMode(w);
}

void mnuOverplot_Click(app::MainWindow& w)
{
    w.OverplotFlag = 1;
    Read_File(w);
    w.PlotType = 2;
    w.OverplotFlag = 0;
}

}  // namespace files
