// The run commands: "New plot", "Overplot" and "Stop calculation".
#include <QAction>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/CheckInputs.h"
#include "app/MainWindow.h"
#include "app/State.h"
#include "app/Widgets.h"
#include "beam/Beam.h"
#include "colour/Colour.h"
#include "graph/Graph.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "run/Internal.h"
#include "run/Methods.h"
#include "run/Run.h"
#include "run/StopPoll.h"
#include "selection/GraphFamily.h"

namespace run {

namespace {

// What a refused run must leave as it was: the range and the maxima of the graph on screen.
struct Kept {
    double XMin, XMax, CalcXMin, CalcXMax, QscaResult, MaxBoth, MaxPerp, MaxPar, MaxUnpol;
    explicit Kept(const app::MainWindow& w)
        : XMin(w.XMin),
          XMax(w.XMax),
          CalcXMin(w.CalcXMin),
          CalcXMax(w.CalcXMax),
          QscaResult(w.QscaResult),
          MaxBoth(w.MaxBoth),
          MaxPerp(w.MaxPerp),
          MaxPar(w.MaxPar),
          MaxUnpol(w.MaxUnpol)
    {}
    void restore(app::MainWindow& w) const
    {
        w.XMin = XMin;
        w.XMax = XMax;
        w.CalcXMin = CalcXMin;
        w.CalcXMax = CalcXMax;
        w.QscaResult = QscaResult;
        w.MaxBoth = MaxBoth;
        w.MaxPerp = MaxPerp;
        w.MaxPar = MaxPar;
        w.MaxUnpol = MaxUnpol;
    }
};

// Marks the run as going for the whole command, and clears the mark on every way out. The
// run's first slice of work starts with it: a run shorter than a slice never waits on a yield.
struct RunGuard {
    app::MainWindow& w;
    explicit RunGuard(app::MainWindow& win) : w(win)
    {
        w.RunInProgress = true;
        YieldSliceStarts();
    }
    ~RunGuard() { w.RunInProgress = false; }
};

// The method and the path must exist before anything is computed.
bool refuseUnavailable(app::MainWindow& w)
{
    // The field picture and the Mobius map call no scattering method.
    const bool methodFree =
        w.GraphType == selection::FamilyInternalField || w.GraphType == selection::FamilyMapMobiusShift;
    if (!methodFree && w.CalcType != MethodMultipleScattering && !methodAvailable(w.CalcType)) {
        platform::dialogs().MsgBox(methodName(w.CalcType) + QStringLiteral(" is not available"), platform::vbOKOnly,
                                   QStringLiteral("Error"));
        return true;
    }
    if (beam::RefuseBeamRun(w)) return true;
    if (PathAvailable(w) && SpectralRunRefused(w)) return true;
    if (!PathAvailable(w)) {
        QString graph = app::TextOf(w.cboGraph);
        if (graph.isEmpty()) graph = QStringLiteral("This graph");
        if (w.NumWavelengths != 1 && w.GraphType == selection::FamilyAngle)
            graph = QStringLiteral("More than one wavelength");
        platform::dialogs().MsgBox(graph + QStringLiteral(" is not available"), platform::vbOKOnly,
                                   QStringLiteral("Error"));
        return true;
    }
    return false;
}

// Whatever happened, the Stop button and the progress text go. The inputs look normal again
// after a run; after a refusal the control that failed its check stays red for the user.
void tidyAfterRun(app::MainWindow& w, bool refused)
{
    if (w.cmdStop) {
        w.cmdStop->setVisible(false);
        w.cmdStop->setEnabled(false);
        w.cmdStop->setDefault(false);
    }
    if (w.txtProgress) w.txtProgress->setVisible(false);
    if (!refused) restoreBackgrounds(w);
}

// The impulse response needs a pulse shape that gives an axis below the cut-off; without one the
// run is refused with one message.
bool pulseShapeUsable(app::MainWindow& w)
{
    if (w.GraphType != selection::FamilyImpulseResponse) return true;
    if (w.ImpulseAxisMode == 0) {
        platform::dialogs().MsgBox(QStringLiteral("Select another pulse shape or higher cut-off"), platform::vbOKOnly,
                                   QStringLiteral("Pulse shape problem"));
        return false;
    }
    w.ImpulseAxisMode = 1;
    return true;
}

// A run that was stopped leaves partial colour sums, which the sky window must not take for a
// finished run: its button goes, whoever showed it during the run. A refused run computed
// nothing: the graph and the colours of the run before it stay on screen, and the button is as
// that run left it (offered only where that run offers a sky).
void simulationButtonRule(app::MainWindow& w, bool refused, bool stopped, bool offeredBefore)
{
    if (!w.cmdSimulation) return;
    if (refused) {
        w.cmdSimulation->setVisible(offeredBefore);
        if (offeredBefore) w.cmdSimulation->setEnabled(true);
        return;
    }
    if (stopped) {
        w.cmdSimulation->setVisible(false);
        return;
    }
    if (w.GraphType == selection::FamilyAngle && (w.NumWavelengths > 1 || app::IsShown(w.mnuHidden))) {
        w.cmdSimulation->setVisible(true);
        w.cmdSimulation->setEnabled(true);
    }
}

bool simulationOffered(const app::MainWindow& w)
{
    return w.cmdSimulation && !w.cmdSimulation->isHidden() && w.cmdSimulation->isEnabled();
}

}  // namespace

bool RunGoing(const app::MainWindow& w) { return w.RunInProgress; }
bool StopRequested(const app::MainWindow& w) { return w.PlotType == PlotStop; }

namespace {

// A finished run whose every value is zero would show empty axes as if they were the answer:
// the methods that have nothing to give for a graph (the ray and wave approximations on some
// angle graphs and maps) say so instead.
bool anyNonZero(const std::vector<double>& v, int from = 0, int to = -1)
{
    const int end = to < 0 ? int(v.size()) : std::min(int(v.size()), to + 1);
    for (int i = std::max(0, from); i < end; ++i)
        if (v[std::size_t(i)] != 0) return true;
    return false;
}

bool anyNonZero(const FloatGrid& g)
{
    return std::any_of(g.data.begin(), g.data.end(), [](float v) { return v != 0; });
}

void warnIfNothingComputed(app::MainWindow& w)
{
    // A top-hat beam narrower than the sphere's offset rightly lights nothing.
    if (w.LoadingFile != 0 || w.CalcType == MethodMultipleScattering || app::IsChecked(w.mnuTopHat)) return;
    // The convergence maps of the beam series show how the sums settle, not intensities.
    if (app::IsChecked(w.mnuMieGConv) || app::IsChecked(w.mnuMieGConv2)) return;
    const int g = w.GraphType, sub = w.GraphSubType;
    bool shown = true;
    if (g == selection::FamilyAngle && (sub == selection::angle::Contour || sub == selection::angle::Cie)) {
        return;
    } else if (g == selection::FamilyEfficiencyVsWavelength &&
               sub == selection::efficiencyWavelength::ImpulseResponse) {
        shown = anyNonZero(w.QImpulseCurve1) || anyNonZero(w.QImpulseCurve2) || anyNonZero(w.QImpulseCurve3);
    } else if (g == selection::FamilyImpulseResponse) {
        shown = anyNonZero(w.MapPerp) || anyNonZero(w.MapPar);
    } else if (g >= selection::FamilyMapAngleVsIndex && g <= selection::FamilyMapAngleVsWavelength) {
        // The red, green and blue maps the run fills: one wavelength's map is weighted by its
        // colour, and that of blue-green light has no red in it.
        shown = false;
        for (const FloatGrid* m : {&w.MapPerp, &w.MapPar, &w.MapPerpG, &w.MapParG, &w.MapPerpB, &w.MapParB})
            shown = shown || anyNonZero(*m);
    } else if (g == selection::FamilyAngle) {
        shown = false;
        for (const auto* v : {&w.Curve1, &w.Curve2, &w.Curve3, &w.Curve4, &w.Curve5, &w.Curve6})
            shown = shown || anyNonZero(*v, w.XFirst, w.XLast);
    }
    if (!shown)
        platform::dialogs().MsgBox(app::TextOf(w.cboType) + " calculations give no values for graph type " +
                                       QString(QChar(13)) + app::TextOf(w.cboGraph) + ": every value is zero",
                                   platform::vbOKOnly, "Warning");
}

// A Debye sum over terms that grow without bound is no result of the sphere: the run says so
// with its graph.
void warnIfDebyeSumDiverged(app::MainWindow& w)
{
    if (!(w.DebyeDivergentR11 > 0) || w.LoadingFile != 0) return;
    // Two decimals, or as many as it takes to show that |R11| exceeds 1 (1.0000092, not 1.00).
    const double above = w.DebyeDivergentR11 - 1;
    const int decimals = above > 0 ? std::clamp(int(std::ceil(-std::log10(above))) + 1, 2, 15) : 2;
    platform::dialogs().MsgBox(
        "The Debye series diverges for this sphere: |R11| reaches " +
            platform::Format(w.DebyeDivergentR11, "0." + QString(decimals, QChar('0'))) +
            " at order n = " + QString::number(w.DebyeDivergentOrder) +
            ", so the terms grow with p and their sum does not approach the scattering of the sphere" +
            QString(QChar(13)) + "Select fewer terms, or use the Mie series for the whole solution",
        platform::vbOKOnly, "Warning");
}

void keepRunXRange(app::MainWindow& w)
{
    w.RunXMin = app::ValueOf(w.txtXmin);
    w.RunXMax = app::ValueOf(w.txtXmax);
}

// What a run that started leaves for a later save, besides the settings it started with: its
// Qsca, and what the run itself wrote into the boxes, lists and buttons (the index at its last
// wavelength or point, the y limits, ranges and scale some graphs set for themselves). No user can
// change them while the run holds the window, so one that differs from its start was changed by
// the run; the menu marks keep the setting the run started with, and take the caption the run
// wrote (a material's item names the water's temperature the run computed with).
void keepRunEnd(app::MainWindow& w)
{
    w.RunQsca = w.QscaResult;
    keepRunXRange(w);
    const app::ControlSettings now = app::SettingsOf(&w);
    for (auto it = now.constBegin(); it != now.constEnd(); ++it) {
        if (qobject_cast<const QAction*>(it.key())) {
            const auto started = w.RunSettings.constFind(it.key());
            if (started == w.RunSettings.constEnd() || started->left(1) != it.value().left(1)) continue;
        }
        w.RunSettings.insert(it.key(), it.value());
    }
}

void newPlot(app::MainWindow& w)
{
    if (w.RunInProgress) return;
    RunGuard guard(w);
    const Kept kept(w);
    bool refused = true;
    const bool skyOffered = simulationOffered(w);

    w.SetupState = app::RecalcNeeded;
    w.PlotType = PlotNew;
    w.DebyeDivergentR11 = 0;
    w.QscaResult = 0;
    w.StoreColours = 0;
    if (w.cmdSimulation) w.cmdSimulation->setVisible(false);
    w.OverplotFlag = 0;
    w.AxesMode = 0;
    w.ErrorFileWritten = 0;
    w.ErrorFileName = QStringLiteral("Orvalis-Error.txt");
    if (w.mnuFFT) {
        w.mnuFFT->setChecked(false);
        w.mnuFFT->setEnabled(false);
        w.mnuFFT->setVisible(false);
    }
    w.XMin = app::ValueOf(w.txtXmin);
    w.XMax = app::ValueOf(w.txtXmax);
    w.CalcXMin = w.XMin;
    w.CalcXMax = w.XMax;

    bool go = pulseShapeUsable(w);
    if (go) {
        w.MaxBoth = w.MaxPerp = w.MaxPar = w.MaxUnpol = 0;
        double xMin = app::ValueOf(w.txtXmin), xMax = app::ValueOf(w.txtXmax);
        app::CheckInputs(w, xMin, xMax, w.YAxisMin, w.YAxisMax, w.ErrorFlag);
        // The method code of the current list text, not of the last list choice.
        if (w.ErrorFlag != 1) {
            colour::NumberWavelengths(w);
            TypeCalc(w);
        }
        if (w.ErrorFlag == 1 || w.CalcType == MethodUnknown || w.PlotType == PlotStop) go = false;
    }
    if (go && app::BackColorOf(w.txtLambda) == platform::RGB(255, 0, 0)) {
        w.ErrorFlag = 1;
        go = false;
    }
    if (go && refuseUnavailable(w)) go = false;
    if (go && MapRunRefused(w)) go = false;
    if (go && !RunPossible(w)) go = false;
    if (go) {
        const bool several = w.NumWavelengths != 1;
        if (w.lblSpectrumBand) w.lblSpectrumBand->setVisible(several);
        if (w.lblSpectrum) w.lblSpectrum->setVisible(several);
        if (w.CalcType < MethodRayleigh) Duration(w);
        if (w.ErrorFlag == 1) go = false;
    }
    if (go) {
        refused = false;
        // A save later checks the window against the settings the run starts with.
        KeepRunSettings(w);
        app::LockON(w);
        if (w.cmdExit) w.cmdExit->setDefault(false);
        w.PlotType = PlotNew;
        w.WavelengthIndex = 1;
        w.RunStopped = false;
        if (DirectRun(w)) {
            // the field picture and the Mobius map draw themselves
        } else if (MapFamily(w.GraphType)) {
            NewPlotMaps(w);
        } else {
            Overplot(w);
        }
        // Every run records its graph, the maps and the pictures that draw themselves too: the
        // set-up of the graph chosen next reads it to know which layout it leaves.
        w.PrevGraphType = w.GraphType;
        w.PrevGraphSubType = w.GraphSubType;
        if (w.GraphType < selection::FamilyWavelength) {
            // A stop on an angle graph is over once the run has ended.
            if (w.PlotType == PlotStop) w.RunCompleted = false;
            w.PlotType = PlotNew;
        }
    } else {
        kept.restore(w);
    }

    if (!refused) app::LockOFF(w);  // no lock was taken for a refused run
    w.LastRunRefused = refused;
    tidyAfterRun(w, refused);
    platform::Beep();
    // Only a run that got to its end makes the graph match the inputs.
    w.SetupState = !refused && w.RunCompleted ? app::GraphCurrent : app::RecalcNeeded;
    // A refused run left the results and settings of the run before it.
    if (!refused) w.RunSettingsWhole = w.RunCompleted && !w.RunStopped;
    simulationButtonRule(w, refused, !refused && !w.RunCompleted, skyOffered);
    if (!refused && w.RunCompleted) warnIfNothingComputed(w);
    if (!refused) warnIfDebyeSumDiverged(w);
    if (!refused) keepRunEnd(w);
}

void overPlot(app::MainWindow& w)
{
    if (w.RunInProgress) return;
    RunGuard guard(w);
    bool completed = false;
    const bool skyOffered = simulationOffered(w);

    w.PlotType = PlotOver;
    w.DebyeDivergentR11 = 0;
    w.StoreColours = 0;
    if (w.ErrorFlag == 1) w.ErrorFlag = 0;
    bool go = pulseShapeUsable(w);
    if (go) {
        colour::NumberWavelengths(w);
        TypeCalc(w);
        if (w.CalcType == MethodUnknown) go = false;
    }
    if (go) {
        double xMin = app::ValueOf(w.txtXmin), xMax = app::ValueOf(w.txtXmax);
        app::CheckInputs(w, xMin, xMax, w.YAxisMin, w.YAxisMax, w.ErrorFlag);
        if (w.ErrorFlag == 1) go = false;
    }
    if (go && refuseUnavailable(w)) go = false;
    if (go && !RunPossible(w)) go = false;
    // The Debye beam's question comes here too, before the run, where a No leaves the graph on
    // screen as it was (the plane-wave Mie beam asks none).
    if (go && w.CalcType < MethodRayleigh && (app::IsChecked(w.mnuPlaneWave) || w.CalcType == MethodDebye)) {
        Duration(w);
        if (w.ErrorFlag == 1) go = false;
    }
    const bool refused = !go;
    if (go) {
        if (w.AxesMode == 1) w.XMin = 0;
        // Curves laid over from a file stay on screen under this run's.
        const QString laidOver = w.OverplottedFile;
        KeepRunSettings(w);
        w.OverplottedFile = laidOver;
        app::LockON(w);
        w.WavelengthIndex = 1;
        w.RunStopped = false;
        Overplot(w);
        completed = w.RunCompleted;
        w.canvas().ForeColor = platform::vbBlack;
        app::LockOFF(w);
        graph::PolarLabel(w);
    }
    w.PlotType = PlotNew;
    w.SetupState = completed ? app::GraphCurrent : app::RecalcNeeded;
    if (!refused) w.RunSettingsWhole = completed && !w.RunStopped;
    w.LastRunRefused = refused;
    tidyAfterRun(w, refused);
    simulationButtonRule(w, refused, !refused && !completed, skyOffered);
    if (completed) warnIfNothingComputed(w);
    if (!refused) warnIfDebyeSumDiverged(w);
    if (!refused) keepRunEnd(w);
}

}  // namespace

namespace {

// FNV-1a over the bytes of the numbers a table holds: two reads of one file give one digest.
struct TableDigest {
    std::uint64_t h = 1469598103934665603ull;
    template <class T>
    void add(const std::vector<T>& v)
    {
        const auto* b = reinterpret_cast<const unsigned char*>(v.data());
        for (std::size_t i = 0; i < v.size() * sizeof(T); ++i) h = (h ^ b[i]) * 1099511628211ull;
        h = (h ^ v.size()) * 1099511628211ull;
    }
};

std::uint64_t indexDigest(const materials::IndexTable& t)
{
    TableDigest d;
    for (const auto* v : {&t.lambda, &t.n, &t.k}) d.add(*v);
    return d.h;
}

std::uint64_t regionDigest(const materials::RegionFileTable& t)
{
    TableDigest d;
    d.add(t);
    return d.h;
}

// The dialogs whose settings only a run reads: a redraw draws nothing of them.
bool onRunOnlyDialog(const app::MainWindow& w, const QObject* c)
{
    const QWidget* top = nullptr;
    for (const QObject* o = c; o; o = o->parent())
        if (const auto* d = qobject_cast<const QDialog*>(o)) top = d;
    if (!top) return false;
    const QWidget* runOnly[] = {w.dlogBurgeroid, w.dlogHeiligenschein, w.dlogInhomSphere,  w.dlogMultiple,
                                w.dlogAir,       w.dlogDielectric,     w.dlogDielectric2,  w.dlogRI_Formula,
                                w.dlogRI_User1,  w.dlogRI_User2,       w.dlogSegelstein,   w.dlogTemp,
                                w.dlogTemp2,     w.dlogGaussianBeam,   w.dlogMmax,         w.dlogCoatedSphere,
                                w.dlogGO,        w.dlogBlackBody,      w.dlogSpectrumBand, w.dlogWernand,
                                w.dlogGammaDist, w.dlogMultiModal,     w.dlogPowerLaw};
    return std::find(std::begin(runOnly), std::end(runOnly), top) != std::end(runOnly);
}

}  // namespace

bool RunOnlySetting(const app::MainWindow& w, const QObject* c)
{
    // The light's spectrum weighs each wavelength's intensities into the colours as the run sums them.
    for (const QAction* a : {w.mnuSpectrumLee, w.mnuSpectrumWernand2, w.mnuSpectrumWernand, w.mnuSpectrumFlat,
                             w.mnuSpectrumBlackBody, w.mnuSpectrumFile})
        if (c == a) return true;
    return onRunOnlyDialog(w, c);
}

std::vector<LoadedTable> LoadedTables(const app::MainWindow& w)
{
    std::vector<LoadedTable> t;
    if (app::IsChecked(w.mnuRI_File1))
        t.push_back({QStringLiteral("the sphere's refractive index file"), w.FilePath, indexDigest(w.FileTable)});
    if (app::IsChecked(w.mnuRI_File2))
        t.push_back({QStringLiteral("the medium's refractive index file"), w.File2Path, indexDigest(w.File2Table)});
    if (app::IsChecked(w.mnuSpectrumFile)) {
        TableDigest d;
        d.add(w.SpecFileLambda);
        d.add(w.SpecFileValue);
        t.push_back({QStringLiteral("the spectrum file"), w.SpecFilePath, d.h});
    }
    if (app::IsChecked(w.optDisp) && app::TextOf(w.cboDistrib) == QLatin1String("Data from file")) {
        TableDigest d;
        for (const auto* v : {&w.DistFileRMin, &w.DistFileRMax, &w.DistFileRMid, &w.DistFileWeight}) d.add(*v);
        t.push_back({QStringLiteral("the size distribution file"), w.DistFilePath, d.h});
    }
    if (const auto* c = w.dlogCoatedSphere; c && w.CalcType == MethodCoatedSphere) {
        const QString file = QStringLiteral("Data from file ...");
        if (c->cboRIcore->currentText() == file)
            t.push_back(
                {QStringLiteral("the core's refractive index file"), w.CoreFilePath, regionDigest(w.CoreFileData)});
        if (c->cboRIshell->currentText() == file)
            t.push_back(
                {QStringLiteral("the shell's refractive index file"), w.ShellFilePath, regionDigest(w.ShellFileData)});
        if (c->cboRImedium->currentText() == file)
            t.push_back({QStringLiteral("the medium's refractive index file"), w.MediumFilePath,
                         regionDigest(w.MediumFileData)});
    }
    return t;
}

void KeepRunSettings(app::MainWindow& w)
{
    w.RunSettings = app::SettingsOf(&w);
    w.RunTables = LoadedTables(w);
    keepRunXRange(w);
    w.RunQsca = w.QscaResult;
    w.OverplottedFile.clear();
}

void SetMarkOfRun(app::MainWindow& w, QAction* item, bool on)
{
    if (!item) return;
    item->setChecked(on);
    w.RunSettings.insert(item, app::SettingOf(item));
}

void KeepRedrawSettings(app::MainWindow& w)
{
    const app::ControlSettings run = w.RunSettings;
    const std::vector<LoadedTable> tables = w.RunTables;
    const double xMin = w.RunXMin, xMax = w.RunXMax;
    KeepRunSettings(w);
    w.RunTables = tables;
    w.RunXMin = xMin;
    w.RunXMax = xMax;
    for (auto it = run.constBegin(); it != run.constEnd(); ++it)
        if (RunOnlySetting(w, it.key())) w.RunSettings.insert(it.key(), it.value());
}

void cmdNewPlot_Click(app::MainWindow& w)
{
    Guarded(w, [&w] { newPlot(w); });
}

void cmdOverPlot_Click(app::MainWindow& w)
{
    Guarded(w, [&w] { overPlot(w); });
}

void cmdStop_Click(app::MainWindow& w) { AskToStop(w); }

bool AskToStop(app::MainWindow& w)
{
    const int answer = platform::dialogs().MsgBox(QStringLiteral("Do you want to stop the calculation?"),
                                                  platform::vbYesNo, QStringLiteral("Calculation in progress!"));
    if (answer != platform::vbYes) return false;
    RequestStop(w);
    return true;
}

void RequestStop(app::MainWindow& w)
{
    w.RunStopped = true;
    w.AngleLoop = w.PointsPer90;
    w.PlotType = PlotStop;
    w.OrderLoop = w.NTerms;
    if (w.GraphType >= selection::FamilyWavelength && w.GraphType <= selection::FamilyScatteredPower)
        w.SweepLoop = w.XLast;
    if (w.GraphType >= selection::FamilyImpulseResponse && w.GraphType <= selection::FamilyMapTwoParameter) {
        // The column count comes from a box: beyond a whole number it still ends the loop.
        int32_t columns = 0;
        if (!platform::tryCLng(w.NumColumns, columns)) columns = w.NumColumns > 0 ? INT32_MAX : 0;
        w.ColumnLoop = columns;
    }
}

}  // namespace run
