// Batch runs: a batch input file (".min") sets the controls as a user would, and every
// calculation it orders is followed by its text report in the batch results file (".mut").
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "beam/Beam.h"
#include "debye/Debye.h"
#include "export/Export.h"
#include "files/Batch.h"
#include "files/Files.h"
#include "materials/Materials.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "run/Run.h"
#include "selection/Selection.h"
#include "sizes/Sizes.h"

namespace files {

namespace {

const QString kStopCalculation = QStringLiteral("Do you want to stop the calculation?");

// The results file of the batch being run. The reports go to a temporary file beside it, which
// replaces the file only when the run ends with something to keep: a batch refused before its
// first report leaves an earlier file of that name as it was.
struct BatchOut {
    std::unique_ptr<QSaveFile> file;
    long reports = 0;
    bool refused = false;  // the batch ended at a fault of its own
};
BatchOut& batchOut()
{
    static BatchOut out;
    return out;
}

// Whether the latest calculation of the batch being run was stopped: its results are partial,
// so the run's end must not count them as matching the inputs.
bool& lastCalculationStopped()
{
    static bool stopped = false;
    return stopped;
}

void closeBatchOut()
{
    BatchOut& o = batchOut();
    if (o.file) {
        if (o.reports > 0 || !o.refused) o.file->commit();
        else o.file->cancelWriting();
    }
    o.file.reset();
    o.reports = 0;
    o.refused = false;
}

QString qs(const std::string& s) { return QString::fromStdString(s); }

void batchMessage(app::MainWindow& w, const QString& text)
{
    platform::dialogs().MsgBox(text, platform::vbOKOnly, QStringLiteral("Error in batch file: ") + w.BatchPath);
}

// Watches the messages of one calculation: the text of a refusal, and whether the user stopped it.
class CalculationWatch : public platform::Dialogs {
public:
    CalculationWatch() : previous_(&platform::dialogs()) { platform::setDialogs(this); }
    ~CalculationWatch() override { platform::setDialogs(previous_); }
    CalculationWatch(const CalculationWatch&) = delete;
    CalculationWatch& operator=(const CalculationWatch&) = delete;

    int MsgBox(const QString& prompt, int buttons, const QString& title) override
    {
        const int answer = previous_->MsgBox(prompt, buttons, title);
        if (prompt == kStopCalculation) stopped |= answer == platform::vbYes;
        else if ((buttons & 7) == platform::vbOKOnly) lastMessage = prompt;
        return answer;
    }
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        return previous_->InputBox(prompt, title, defaultText);
    }
    std::optional<QString> GetOpenFileName(const platform::FileDialogOptions& o) override
    {
        return previous_->GetOpenFileName(o);
    }
    std::optional<QString> GetSaveFileName(const platform::FileDialogOptions& o) override
    {
        return previous_->GetSaveFileName(o);
    }
    void ShowModal(QDialog* d) override { previous_->ShowModal(d); }
    void ShowModeless(QDialog* d) override { previous_->ShowModeless(d); }
    // A box the user asked for while the calculation goes on is not the calculation's refusal.
    void MsgBoxNoWait(const QString& prompt, int buttons, const QString& title) override
    {
        previous_->MsgBoxNoWait(prompt, buttons, title);
    }
    void ShowNoWait(QDialog* d) override { previous_->ShowNoWait(d); }

    bool stopped = false;
    QString lastMessage;

private:
    platform::Dialogs* previous_;
};

// The boxes of the x range and the angle that lines of the file set since its last graph line:
// they are the range of the graph named next. A graph named without them takes its own, as
// the user's choice of it gives.
QSet<QWidget*>& givenSinceGraph()
{
    static QSet<QWidget*> given;
    return given;
}

void chooseGraph(app::MainWindow& w, const QString& graph)
{
    QList<std::pair<QWidget*, QString>> given;
    for (QWidget* box : givenSinceGraph()) given.push_back({box, app::TextOf(box)});
    app::SelectText(w.cboGraph, graph);
    for (const auto& [box, text] : given) app::SetText(box, text);
    givenSinceGraph().clear();
}

void sizeMarks(app::MainWindow& w, QAction* ticked)
{
    for (QAction* a : {w.mnuRadius, w.mnuDiameter, w.mnuRadiusX}) {
        a->setCheckable(true);
        a->setChecked(a == ticked);
    }
}

// Puts a value into the box of a parameter that both the commands and the sweeps set. False for a
// name that is not such a parameter.
bool setParameterBox(app::MainWindow& w, const std::string& name, const QString& v)
{
    auto is = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (name == n) return true;
        return false;
    };
    QWidget* box = nullptr;
    if (is({"RImedium"})) box = w.txtRefractMedium;
    else if (is({"RIreal"})) box = w.txtRefractReal;
    else if (is({"RIimag"})) box = w.txtRefractImag;
    else if (is({"Wavelength", "wavelength"})) box = w.txtLambda;
    else if (is({"Radius", "radius", "Diameter", "diameter"})) box = w.txtRadius;
    else if (is({"Angle", "angle"})) box = w.txtAngle;
    else if (is({"gaussian x0", "Gaussian x0"})) box = w.dlogGaussianBeam->txtBeamXF;
    else if (is({"gaussian y0", "Gaussian y0"})) box = w.dlogGaussianBeam->txtBeamYF;
    else if (is({"gaussian z0", "Gaussian z0"})) box = w.dlogGaussianBeam->txtBeamZF;
    else if (is({"gaussian w0", "Gaussian w0"})) box = w.dlogGaussianBeam->txtBeamWo;
    else if (is({"P", "p"})) box = w.cboRays;
    if (!box) return false;
    app::SetText(box, v);
    return true;
}

// An index of its own means the "Fixed" model: a wavelength-dependent one would ignore the box.
void fixedModelFor(app::MainWindow& w, const std::string& name)
{
    if (name == "RImedium") materials::mnuRI_Fixed2_Click(w);
    else if (name == "RIreal" || name == "RIimag") materials::mnuRI_Fixed1_Click(w);
}

void applyCommand(app::MainWindow& w, const batch::Command& c)
{
    const std::string& k = c.keyword;
    const QString v = c.values.empty() ? QString() : qs(c.values[0]);
    auto is = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (k == n) return true;
        return false;
    };
    if (is({"Mie", "Debye", "Rayleigh", "Airy", "Diffraction", "Descartes", "Young", "Young mod"})) {
        app::SelectText(w.cboType, qs(k));
    } else if (is({"Intensity v. scattering angle", "Intensity v. wavelength", "Intensity v. radius",
                   "Intensity v. diameter", "Intensity v. refractive index", "Intensity v. size parameter x"})) {
        chooseGraph(w, qs(k));
    } else if (k == "Lee diagram") {
        chooseGraph(w, QStringLiteral("Lee diagram: radius"));
    } else if (is({"Radius", "radius"})) {
        sizeMarks(w, w.mnuRadius);
        setParameterBox(w, k, v);
    } else if (is({"Diameter", "diameter"})) {
        sizeMarks(w, w.mnuDiameter);
        setParameterBox(w, k, v);
    } else if (k == "xmin") {
        app::SetText(w.txtXmin, v);
        givenSinceGraph().insert(w.txtXmin);
    } else if (k == "xmax") {
        app::SetText(w.txtXmax, v);
        givenSinceGraph().insert(w.txtXmax);
    } else if (k == "xstep") {
        app::SelectText(w.cboStep, v);
        givenSinceGraph().insert(w.cboStep);
    } else if (is({"RImedium", "RIreal", "RIimag"})) {
        setParameterBox(w, k, v);
        fixedModelFor(w, k);
    } else if (is({"P", "p"})) {
        setParameterBox(w, k, v);
        debye::cborays_Click(w);
    } else if (is({"plane", "Plane"})) {
        if (!app::IsChecked(w.mnuPlaneWave)) beam::mnuPlaneWave_Click(w);
    } else if (is({"gaussian", "Gaussian"})) {
        beam::mnuGaussian_Click(w);
    } else if (k == "Disperse") {
        sizes::optDisp_Click(w);
        w.optDisp->setChecked(true);
    } else if (k == "Monodisperse") {
        sizes::optMono_Click(w);
        w.optMono->setChecked(true);
    } else if (k == "Normal") {
        app::SelectIndex(w.cboDistrib, 0);
    } else if (k == "Log-normal") {
        app::SelectIndex(w.cboDistrib, 1);
    } else if (k == "SD") {
        app::SelectText(w.cboSD, v);
    } else if (k == "N") {
        app::SelectText(w.cboN, v);
    } else if (is({"Step", "step", "Loop1", "loop1", "Loop2", "loop2", "Loop3", "loop3"})) {
        // The size entry follows a sweep of the radius or the diameter.
        if (v == "Diameter" || v == "diameter") selection::mnuDiameter_Click(w);
        else if (v == "Radius" || v == "radius") selection::mnuRadius_Click(w);
    } else {
        if (setParameterBox(w, k, v) && (k == "Angle" || k == "angle")) givenSinceGraph().insert(w.txtAngle);
    }
}

// The report of one calculation; a refused one holds its parameters and the reason instead of
// the results of an earlier calculation.
exporter::ReportText reportOf(app::MainWindow& w, const CalculationWatch& watch, bool refused)
{
    exporter::ReportText full;
    exporter::Save_Text1(w, full);
    // A stopped run's report holds the mark of a stopped run after its header lines.
    if (!refused || w.RunStopped) return full;
    exporter::ReportText r;
    const auto& lines = full.lines();
    std::size_t i = 0;
    for (; i < lines.size() && !lines[i].empty(); ++i) r.line(lines[i]);
    QString why = watch.lastMessage;
    why.replace(QChar(13), QChar(' '));
    why = why.simplified();
    if (why.isEmpty()) why = QStringLiteral("the inputs were not accepted");
    r.line();
    r.line("Calculation refused: " + why.toStdString());
    return r;
}

bool appendReport(app::MainWindow& w, const exporter::ReportText& r)
{
    QSaveFile* out = batchOut().file.get();
    if (!out) return false;
    const std::string bytes = r.bytes();
    if (out->write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !out->flush()) {
        // A results file that misses reports is not offered as the batch's results.
        out->cancelWriting();
        batchMessage(w, QStringLiteral("Cannot write ") + w.BatchOutPath);
        return false;
    }
    ++batchOut().reports;
    return true;
}

// One "New plot" and its report. False when the run must end (the report could not be written).
bool calculateAndReport(app::MainWindow& w)
{
    bool refused = false;
    CalculationWatch watch;
    run::cmdNewPlot_Click(w);
    lastCalculationStopped() = watch.stopped;
    refused = !watch.stopped && w.SetupState != app::GraphCurrent;
    return appendReport(w, reportOf(w, watch, refused));
}

// Runs the commands of one batch file into the open results file. False when the run must end.
bool runScript(app::MainWindow& w, const batch::Script& s)
{
    givenSinceGraph().clear();
    for (const batch::Command& c : s.commands) {
        if (w.BatchStopRequested) return false;
        if (c.keyword != "run") {
            applyCommand(w, c);
            continue;
        }
        // While calculating, every change has the consequences of a user's change.
        w.LoadingFile = 0;
        for (const auto& calculation : c.calculations) {
            for (const batch::Assignment& a : calculation) {
                setParameterBox(w, a.parameter, qs(a.value));
                if (a.fixedModel) fixedModelFor(w, a.parameter);
            }
            const bool written = calculateAndReport(w);
            if (!written || w.BatchStopRequested) {
                w.LoadingFile = 1;
                return false;
            }
        }
        w.LoadingFile = 1;
    }
    if (s.error) {
        batchOut().refused = true;
        batchMessage(w, qs(*s.error));
        return false;
    }
    return true;
}

bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists()) return fa.canonicalFilePath() == fb.canonicalFilePath();
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

// The text of a batch input file for the parser (UTF-8). Without a byte-order mark the file is
// in the Windows code page; with one it is in the encoding the mark names, and the mark itself
// is no part of the text.
std::string batchText(const QByteArray& bytes)
{
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) text = QString::fromUtf8(bytes.mid(3));
    else if (bytes.startsWith("\xFF\xFE")) text = QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));
    else if (bytes.startsWith("\xFE\xFF")) text = QStringDecoder(QStringDecoder::Utf16BE)(bytes.mid(2));
    else text = QString::fromLatin1(bytes);
    return text.toStdString();
}

// The header a batch input file starts with, whatever its version.
bool startsAsBatchFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const batch::Script s = batch::Parse(batchText(f.read(400)));
    return !s.badHeader;
}

// A results file must not be a batch input file: replacing it would lose the batch.
bool refusedAsResults(app::MainWindow& w, const QString& path)
{
    if (!QFileInfo::exists(path) || !startsAsBatchFile(path)) return false;
    batchMessage(w, QFileInfo(path).fileName() + QStringLiteral(" is a batch input file and cannot receive results"));
    return true;
}

// Reads and checks a batch input file; nullopt after its message.
std::optional<batch::Script> readScript(app::MainWindow& w, const QString& path, const QString& name)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        batchMessage(w, name + QStringLiteral(" cannot be read"));
        return std::nullopt;
    }
    // A batch file is a short list of commands: anything far longer is not one, and reading it
    // whole would take the memory of the run.
    const QByteArray bytes = f.read(batch::kMaxBatchFileBytes + 1);
    if (bytes.size() > batch::kMaxBatchFileBytes) {
        batchMessage(w, name + QStringLiteral(" is larger than 1 MB and is not a valid batch file"));
        return std::nullopt;
    }
    batch::Script s = batch::Parse(batchText(bytes));
    if (s.badHeader) {
        batchMessage(w, name + qs(*s.error));
        return std::nullopt;
    }
    w.BatchFileVersion = s.version;
    return s;
}

// The results file as the batch writes it: a link is followed to the file it names.
QString resolvedTarget(const QString& path)
{
    const QFileInfo fi(path);
    if (!fi.isSymLink()) return fi.absoluteFilePath();
    const QString canonical = fi.canonicalFilePath();
    return canonical.isEmpty() ? fi.symLinkTarget() : canonical;
}

bool openResults(app::MainWindow& w, const QString& path)
{
    closeBatchOut();
    auto f = std::make_unique<QSaveFile>(resolvedTarget(path));
    if (!f->open(QIODevice::WriteOnly)) {
        batchMessage(w, QStringLiteral("Cannot write ") + path);
        return false;
    }
    w.BatchOutPath = path;
    batchOut().file = std::move(f);
    return true;
}

// What a batch file will make: its calculations and an estimate of the bytes of their reports,
// taking the x range each "run" meets from the commands before it (the window's boxes at first).
struct BatchSize {
    double calculations = 0;
    double bytes = 0;
};

BatchSize sizeOf(app::MainWindow& w, const batch::Script& s)
{
    // A report is a head of a few lines and one line per point of the x range.
    constexpr double kHeadBytes = 1500, kRowBytes = 70, kMaxRows = 1e7;
    double xmin = app::ValueOf(w.txtXmin), xmax = app::ValueOf(w.txtXmax), xstep = app::ValueOf(w.cboStep);
    BatchSize size;
    for (const batch::Command& c : s.commands) {
        const double v = c.values.empty() ? 0 : platform::Val(c.values[0]);
        if (c.keyword == "xmin") xmin = v;
        else if (c.keyword == "xmax") xmax = v;
        else if (c.keyword == "xstep") xstep = v;
        if (c.keyword != "run") continue;
        const double points = (xmax - xmin) / xstep + 1;
        const double rows = std::isfinite(points) && points >= 1 ? std::min(points, kMaxRows) : 1;
        const double n = c.calculations.count();
        size.calculations += n;
        size.bytes += n * (kHeadBytes + rows * kRowBytes);
    }
    return size;
}

// The reports a batch may write: a petabyte is beyond the disks such a run could fill.
constexpr double kMaxReportBytes = 1e15;

QString bytesText(double b)
{
    static const std::pair<double, const char*> units[] = {{1e15, " PB"}, {1e12, " TB"}, {1e9, " GB"}, {1e6, " MB"}};
    if (b >= 1e18) return QString::number(b, 'E', 1) + QStringLiteral(" bytes");
    for (const auto& [size, unit] : units)
        if (b >= size) return QString::number(b / size, 'f', 1) + QLatin1String(unit);
    return QString::number(std::max(1.0, std::round(b / 1e3))) + QStringLiteral(" kB");
}

// A batch of many calculations or of large reports runs only when the user agrees, before any
// results file is chosen or replaced; a small one is not asked about.
bool largeBatchAgreed(app::MainWindow& w, const batch::Script& s)
{
    constexpr double kManyCalculations = 1000, kLargeReports = 1e8;
    const BatchSize size = sizeOf(w, s);
    if (size.calculations <= kManyCalculations && size.bytes <= kLargeReports) return true;
    const QString count = size.calculations < 1e15 ? QString::number(size.calculations, 'f', 0)
                                                   : QString::number(size.calculations, 'g', 3);
    if (!(size.bytes <= kMaxReportBytes)) {
        batchMessage(w, w.BatchPath + QStringLiteral(" makes ") + count + QStringLiteral(" calculations with about ") +
                            bytesText(size.bytes) + QStringLiteral(" of reports, more than the ") +
                            bytesText(kMaxReportBytes) + QStringLiteral(" a batch may write"));
        return false;
    }
    const QString CR(QChar(13));
    const QString message = w.BatchPath + QStringLiteral(" makes ") + count +
                            QStringLiteral(" calculations with about ") + bytesText(size.bytes) +
                            QStringLiteral(" of reports") + CR + CR + CR + QStringLiteral("Do you want to continue ?");
    return platform::dialogs().MsgBox(message, platform::vbYesNo, QStringLiteral("Long calculation !")) ==
           platform::vbYes;
}

// A file of a batch list: in the list's own folder once every link is followed, or nothing.
std::optional<QString> insideFolder(const QString& folder, const QString& path)
{
    const QFileInfo fi(path);
    if (!fi.exists() && !fi.isSymLink()) return path;  // a new file, created in the folder
    const QString target = fi.canonicalFilePath();     // empty for a link to nothing
    if (target.isEmpty() || QFileInfo(target).absolutePath() != folder) return std::nullopt;
    return target;
}

// The files of a list, each into the ".mut" of its own name beside it.
void runList(app::MainWindow& w, const batch::Script& list, const QString& listPath)
{
    w.BatchFileList = 1;
    if (list.error) {
        batchMessage(w, qs(*list.error));
        return;
    }
    // Every file the list names is read and written in the list's folder, links followed: a
    // link to a file elsewhere is neither run nor replaced.
    const QString folder = QFileInfo(QFileInfo(listPath).canonicalFilePath()).absolutePath();
    for (const std::string& entry : list.fileNames) {
        if (w.BatchStopRequested) return;
        const QString name = qs(entry);
        const QString mutName = name.left(name.size() - 4) + ".mut";
        const auto in = insideFolder(folder, folder + "/" + name);
        if (!in) {
            batchMessage(w, name + QStringLiteral(" lies outside the folder of the list of batch files"));
            return;
        }
        const auto out = insideFolder(folder, folder + "/" + mutName);
        if (!out) {
            batchMessage(w, mutName + QStringLiteral(" lies outside the folder of the list of batch files"));
            return;
        }
        if (sameFile(*out, listPath)) {
            batchMessage(w, mutName + QStringLiteral(" is the list of batch files and cannot receive results"));
            return;
        }
        const auto s = readScript(w, *in, name);
        if (!s) return;
        if (s->fileList) {
            batchMessage(w, name + QStringLiteral(" is not a valid batch file"));
            return;
        }
        if (refusedAsResults(w, *out)) return;
        if (!largeBatchAgreed(w, *s)) return;
        if (QFileInfo::exists(*out) &&
            platform::dialogs().MsgBox(QFileInfo(*out).fileName() + QStringLiteral(" exists. Replace it?"),
                                       platform::vbYesNo, QStringLiteral("Batch file")) != platform::vbYes)
            continue;
        if (!openResults(w, *out)) return;
        const bool goOn = runScript(w, *s);
        closeBatchOut();
        if (!goOn) return;
    }
}

// What every end of a run leaves: no mark, the graph counted as current unless its calculation
// was stopped, no file open, and no save kind of the batch left behind to change later runs.
struct EndOfRun {
    app::MainWindow& w;
    ~EndOfRun()
    {
        w.mnuBatchFile->setChecked(false);
        w.SetupState = lastCalculationStopped() ? app::RecalcNeeded : app::GraphCurrent;
        lastCalculationStopped() = false;
        w.LoadingFile = 0;
        closeBatchOut();
        w.SaveMode = 0;
        w.BatchRunning = false;
        w.BatchStopRequested = false;
        // A window closed during the batch goes now that the batch has ended.
        app::CloseOnceRunEnded(w);
    }
};

}  // namespace

void Read_Batch(app::MainWindow& w)
{
    EndOfRun end{w};
    lastCalculationStopped() = false;
    w.BatchRunning = true;
    w.BatchStopRequested = false;
    w.LoadingFile = 1;
    w.BatchFileList = 0;
    BeforeFileDialog(w);
    OpenBatchFile(w);
    if (w.DialogCancelled == 1) return;
    const QString inPath = w.SelectedFileName;
    w.BatchPath = QFileInfo(inPath).fileName();
    const auto s = readScript(w, inPath, w.BatchPath);
    if (!s) return;
    if (s->fileList) {
        w.SaveMode = 3;
        runList(w, *s, inPath);
        return;
    }
    w.SaveMode = 3;
    if (!largeBatchAgreed(w, *s)) return;
    select_save_filename(w);
    if (w.DialogCancelled == 1) return;
    if (sameFile(w.SelectedFileName, inPath)) {
        batchMessage(w, QFileInfo(w.SelectedFileName).fileName() +
                            QStringLiteral(" is the batch input file and cannot receive results"));
        return;
    }
    // As in list mode, a link is followed only to a file of its own folder: one that leads
    // elsewhere would replace a file the user did not choose.
    const QString chosen = w.SelectedFileName;
    if (!insideFolder(QFileInfo(chosen).absoluteDir().canonicalPath(), chosen)) {
        batchMessage(w, QFileInfo(chosen).fileName() +
                            QStringLiteral(" links to a file outside its folder and cannot receive results"));
        return;
    }
    if (refusedAsResults(w, chosen)) return;
    if (!openResults(w, chosen)) return;
    runScript(w, *s);
}

void mnuBatchFile_Click(app::MainWindow& w)
{
    if (app::IsChecked(w.mnuBatchFile)) {
        if (!w.BatchRunning) {
            w.mnuBatchFile->setChecked(false);
            return;
        }
        if (platform::dialogs().MsgBox(QStringLiteral("Stop the batch run?"), platform::vbYesNo,
                                       QStringLiteral("Batch file")) == platform::vbYes)
            StopBatchAfterCalculation(w);
        return;
    }
    w.mnuBatchFile->setCheckable(true);
    w.mnuBatchFile->setChecked(true);
    Read_Batch(w);
}

void CloseAllFiles(app::MainWindow& w)
{
    closeBatchOut();
    // A batch still going ends after its calculation instead of writing into a closed file.
    StopBatchAfterCalculation(w);
}

void StopBatchAfterCalculation(app::MainWindow& w)
{
    if (w.BatchRunning) w.BatchStopRequested = true;
}

}  // namespace files
