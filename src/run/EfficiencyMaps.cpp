// The driver of the two-parameter maps: one scattering calculation per cell, column by column,
// the efficiencies (or cross-sections, or the intensity at one angle) kept per cell, and the
// finished map drawn by Replot.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "app/App.h"
#include "app/CheckInputs.h"
#include "app/Inputs.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "coated/Dialogs.h"
#include "graph/Graph.h"
#include "graph/ReplotMaps.h"
#include "maps/Maps.h"
#include "materials/RefRel.h"
#include "numerics/Constants.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "run/Internal.h"
#include "run/Methods.h"
#include "run/ParallelMie.h"
#include "run/Run.h"
#include "run/StopPoll.h"
#include "selection/GraphFamily.h"
#include "selection/Selection.h"

namespace run {

namespace {

namespace mq = selection::mapQ;
namespace m2 = selection::mapTwo;

// Which kind of value a cell of the map keeps.
enum class CellKind { Efficiency, CrossSection, Q1, FixedAngle };

CellKind cellKind(int g, int sub)
{
    if (g == selection::FamilyMapQVsIndexAndSize && sub == mq::Q1) return CellKind::Q1;
    if ((g == selection::FamilyMapQVsIndexAndSize && sub == mq::RI) ||
        (g == selection::FamilyMapTwoParameter && sub == m2::RealVsImag))
        return CellKind::FixedAngle;
    if (g == selection::FamilyMapTwoParameter && sub == m2::CRadiusWavelength) return CellKind::CrossSection;
    return CellKind::Efficiency;
}

bool byRadiusAndWavelength(int g, int sub)
{
    return g == selection::FamilyMapTwoParameter && (sub == m2::RadiusWavelength || sub == m2::CRadiusWavelength);
}

// One cell's two values, kept until the column is complete.
struct Cell {
    double perp = 0, par = 0;
};

// What the method leaves of one cell: the efficiencies and the amplitudes at the cell's angle.
struct CellResult {
    double qext = 0, qsca = 0, g = 0;
    double ip = 0, il = 0;
    bool hasAngle = false;
};

// The inputs of the run that every column shares.
struct MapPlan {
    int g = 0, sub = 0, N = 0, K = 0, lastColumn = 0;
    CellKind kind = CellKind::Efficiency;
    bool rw = false, xLog = false;
    // Only the sizes are wanted: the index of each wavelength is not looked up.
    bool sizesOnly = false;
    double fMin = 0, fMax = 0, fixed = 0, nMedium = 1, q = 1;
    bool qMaps() const
    {
        return g == selection::FamilyMapQVsIndexAndSize || g == selection::FamilyMapQVsImagIndexAndSize;
    }
};

// The maxima and peaks a column raises, taken from the window before it and given back after.
struct ColumnScan {
    double maxBoth = 0, maxPerp = 0, maxPar = 0, maxUnpol = 0;
    int peaks[6] = {};
    int counter = -1;
};

void progress(app::MainWindow& w, int c)
{
    platform::Canvas& cv = w.canvas();
    w.ProgressPercent = w.NumColumns > 0 ? float(std::floor(100.0 * c / w.NumColumns)) : 0.f;
    if (w.ProgressDrawn + 1 < w.ProgressPercent) {
        cv.ForeColor = platform::RGB(0, 255, 192);
        if (w.txtProgress) w.txtProgress->setText(platform::Str(w.ProgressPercent).trimmed() + "% complete");
        cv.FilledBox(12000, 1900, 12000 + 30 * w.ProgressPercent, 2000);
        cv.ForeColor = platform::vbBlack;
        w.ProgressDrawn = w.ProgressPercent;
    }
}

void stepLine(app::MainWindow& w, int g, int c)
{
    platform::Canvas& cv = w.canvas();
    cv.FilledBox(9200, 2700, 13000, 3070, platform::ButtonFace());
    cv.ForeColor = platform::vbBlack;
    cv.CurrentX = 9200;
    cv.CurrentY = 2700;
    QString t = QStringLiteral("Step: ") + platform::Str(c) + QStringLiteral(" ");
    if (g == selection::FamilyMapQVsIndexAndSize)
        t += QStringLiteral("   Relative RI = ") + platform::Format(w.RelIndexReal, QStringLiteral("#,##0.####"));
    else t += QStringLiteral("   Imaginary RI = ") + platform::Format(w.RelIndexImag, QStringLiteral("#,##0.######"));
    cv.Print(t);
}

// The sphere of column c: what its cells share.
void setColumn(app::MainWindow& w, const MapPlan& p, int c)
{
    const double v = p.fMin + (p.fMax - p.fMin) * c / p.N;
    if (p.qMaps()) {
        w.SphereRIReal = p.g == selection::FamilyMapQVsIndexAndSize ? v : p.fixed;
        w.SphereRIImag = p.g == selection::FamilyMapQVsIndexAndSize ? p.fixed : v;
        w.MediumRI = p.nMedium;
        w.RelIndexReal = w.SphereRIReal / w.MediumRI;
        w.RelIndexImag = w.SphereRIImag / w.MediumRI;
    } else if (p.rw) {
        w.Wavelength = v / 1000;
    } else {
        w.SizeParam = p.fixed;
        w.MeanRadius = w.SizeParam * w.Wavelength / (2 * numerics::kPi * p.nMedium);
        w.SphereRIReal = v;
    }
}

// The sphere of cell k of the current column.
void setCell(app::MainWindow& w, const MapPlan& p, int k, int& counter)
{
    const double a = w.MapXMax / std::pow(p.q, k);
    if (p.kind == CellKind::FixedAngle && p.g == selection::FamilyMapQVsIndexAndSize) {
        ++counter;
        w.SizeParam = p.xLog ? w.MapXMin * std::pow(p.q, k) : w.MapXMin + (w.MapXMax - w.MapXMin) * k / w.MapXStep;
        w.MeanRadius = w.SizeParam * w.Wavelength / (2 * numerics::kPi * w.MediumRI);
    } else if (p.qMaps()) {
        w.SizeParam = a;
        w.MeanRadius = w.SizeParam * w.Wavelength / (2 * numerics::kPi * w.MediumRI);
    } else if (p.rw) {
        w.MeanRadius = a;
        if (!p.sizesOnly) {
            w.RelIndexReal = materials::RefRel(w, w.Wavelength);
            w.RelIndexImag = w.RefRelImag;
        }
        w.SizeParam = 2 * numerics::kPi * w.MeanRadius * w.MediumRI / w.Wavelength;
    } else {
        w.SphereRIImag = a;
        w.MediumRI = p.nMedium;
        w.RelIndexReal = w.SphereRIReal / w.MediumRI;
        w.RelIndexImag = w.SphereRIImag / w.MediumRI;
    }
    if (p.kind != CellKind::FixedAngle) w.CalcFirst = w.CalcLast = 1;
}

CellResult resultOf(const numerics::AmplitudeArray& S1, const numerics::AmplitudeArray& S2, double qext, double qsca,
                    double g, int first)
{
    CellResult r{qext, qsca, g};
    const std::size_t i = std::size_t(std::max(0, first));
    if (i < S1.size() && i < S2.size()) {
        r.ip = S1[i][0] * S1[i][0] + S1[i][1] * S1[i][1];
        r.il = S2[i][0] * S2[i][0] + S2[i][1] * S2[i][1];
        r.hasAngle = true;
    }
    return r;
}

ColumnScan startScan(const app::MainWindow& w)
{
    ColumnScan s;
    s.maxPerp = w.MaxPerp, s.maxPar = w.MaxPar, s.maxUnpol = w.MaxUnpol;
    const int peaks[6] = {w.QextPeakRow, w.QextPeakCol, w.QscaPeakRow, w.QscaPeakCol, w.QabsPeakRow, w.QabsPeakCol};
    std::copy(std::begin(peaks), std::end(peaks), s.peaks);
    return s;
}

// Cell k of column c from the method's results at size parameter x and radius r.
void keepCell(const MapPlan& p, const CellResult& res, double x, double r, int k, int c, Cell& cell, ColumnScan& s)
{
    const double qext = res.qext, qsca = res.qsca;
    switch (p.kind) {
        case CellKind::Efficiency:
        case CellKind::CrossSection: {
            double e = qext, sc = qsca;
            if (p.kind == CellKind::CrossSection) {
                const double area = numerics::kPi * r * r * 1e-12;
                e *= area;
                sc *= area;
            }
            cell = {e, sc};
            const double ab = e - sc;
            if (e > s.maxPerp) s.maxPerp = e, s.peaks[0] = k, s.peaks[1] = c;
            if (sc > s.maxPar) s.maxPar = sc, s.peaks[2] = k, s.peaks[3] = c;
            if (ab > s.maxUnpol) s.maxUnpol = ab, s.peaks[4] = k, s.peaks[5] = c;
            break;
        }
        case CellKind::Q1:
            cell = {qext / x, (1 - res.g) * qsca};
            if (qsca > s.maxBoth) s.maxBoth = qsca;
            break;
        case CellKind::FixedAngle:
            if (!res.hasAngle) break;
            cell = {res.ip, res.il};
            if (res.ip > s.maxBoth) s.maxBoth = res.ip;
            if (res.il > s.maxBoth) s.maxBoth = res.il;
            break;
    }
}

// The column is complete: it becomes part of the map.
void storeColumn(app::MainWindow& w, const MapPlan& p, const std::vector<Cell>& column, const ColumnScan& s, int c)
{
    for (int k = 0; k <= p.K; ++k) {
        const Cell& cell = column[std::size_t(k)];
        w.ColourSumPerp(1, k + 1) = cell.perp;
        w.ColourSumPar(1, k + 1) = cell.par;
        if (w.MapPerp.inside(k, c)) {
            w.MapPerp(k, c) = float(cell.perp);
            w.MapPar(k, c) = float(cell.par);
        }
    }
    w.MaxPerp = s.maxPerp;
    w.MaxPar = s.maxPar;
    w.MaxUnpol = s.maxUnpol;
    w.QextPeakRow = s.peaks[0], w.QextPeakCol = s.peaks[1], w.QscaPeakRow = s.peaks[2];
    w.QscaPeakCol = s.peaks[3], w.QabsPeakRow = s.peaks[4], w.QabsPeakCol = s.peaks[5];
    w.MaxBoth = s.maxBoth;
    w.MapMarkCount = s.counter;
    if (w.MaxBoth > w.f3maxmax) w.f3maxmax = w.MaxBoth;
    maps::DrawMapColumn(w, c);
}

void serialColumns(app::MainWindow& w, const MapPlan& p)
{
    std::vector<Cell> column(std::size_t(p.K) + 1);
    for (w.ColumnLoop = 0; w.ColumnLoop <= p.lastColumn; ++w.ColumnLoop) {
        platform::DoEvents();
        // A stop keeps the columns already complete and never stores the one it interrupts.
        if (w.PlotType == PlotStop) break;
        const int c = w.ColumnLoop;
        progress(w, c);
        setColumn(w, p, c);
        ColumnScan scan = startScan(w);
        bool stopped = false;
        for (int k = 0; k <= p.K; ++k) {
            setCell(w, p, k, scan.counter);
            // The step line names the column only: the same text for every row is drawn once.
            if (k == 0 && p.qMaps()) stepLine(w, p.g, c);
            if (w.CalcType == MethodCoatedSphere && w.dlogCoatedSphere) {
                const auto* d = w.dlogCoatedSphere;
                w.ShellRadius = w.MeanRadius;
                const double core = app::ValueOf(d->txtCoreRadius), shell = app::ValueOf(d->txtShellRadius);
                if (app::IsChecked(d->optFixedShell)) w.CoreRadius = w.MeanRadius - (shell - core);
                else if (app::IsChecked(d->optFixedRatio)) w.CoreRadius = w.MeanRadius * core / shell;
                else if (app::IsChecked(d->optFixedCore)) w.CoreRadius = core;
            }
            CallMethod(w, w.S1Amp, w.S2Amp);
            // A column of many small cells yields between them as well.
            if (PollStop(w)) {
                stopped = true;
                break;
            }
            const CellResult res = resultOf(w.S1Amp, w.S2Amp, w.QextResult, w.QscaResult, w.GResult, w.CalcFirst);
            keepCell(p, res, w.SizeParam, w.MeanRadius, k, c, column[std::size_t(k)], scan);
        }
        if (stopped) break;
        storeColumn(w, p, column, scan, c);
    }
}

// One cell's sphere as the serial run hands it to the method.
struct CellInput {
    double x = 0, m1 = 0, m2 = 0, radius = 0;
};

// The window state a cell leaves, so that the run ends with the window as the serial run does.
struct WindowPoint {
    double SizeParam, MeanRadius, RelIndexReal, RelIndexImag, SphereRIReal, SphereRIImag, MediumRI, Wavelength;
    int CalcFirst, CalcLast;
};

WindowPoint windowPoint(const app::MainWindow& w)
{
    return {w.SizeParam,    w.MeanRadius, w.RelIndexReal, w.RelIndexImag, w.SphereRIReal,
            w.SphereRIImag, w.MediumRI,   w.Wavelength,   w.CalcFirst,    w.CalcLast};
}

void restoreWindowPoint(app::MainWindow& w, const WindowPoint& s)
{
    w.SizeParam = s.SizeParam, w.MeanRadius = s.MeanRadius, w.RelIndexReal = s.RelIndexReal;
    w.RelIndexImag = s.RelIndexImag, w.SphereRIReal = s.SphereRIReal, w.SphereRIImag = s.SphereRIImag;
    w.MediumRI = s.MediumRI, w.Wavelength = s.Wavelength, w.CalcFirst = s.CalcFirst, w.CalcLast = s.CalcLast;
}

// The columns on worker threads: the window reads every cell's sphere first (in the serial
// order, so the index messages come as they would), the workers run the series column by column,
// and the window stores and draws the columns in order as they come. False when the run is too
// small to gain, or its method must stay on the window's thread.
bool parallelColumns(app::MainWindow& w, const MapPlan& p)
{
    const MieOnWorkers mie(w);
    if (!mie.usable() || numerics::WorkerThreads() <= 1) return false;
    const int cells = p.K + 1, columns = p.lastColumn + 1;
    if (cells < 1 || columns < 2) return false;

    // The work of the run, from the cells' sizes alone; the window is left as it was.
    const WindowPoint before = windowPoint(w);
    MapPlan sizes = p;
    sizes.sizesOnly = true;
    double work = 0;
    int counter = -1;
    for (int c = 0; c < columns; ++c) {
        setColumn(w, sizes, c);
        for (int k = 0; k < cells; ++k) {
            setCell(w, sizes, k, counter);
            work += MieWork(w.SizeParam, w.CalcLast - w.CalcFirst + 1);
        }
    }
    restoreWindowPoint(w, before);
    const int threads = ThreadsFor(columns, work);
    if (threads <= 1) return false;
    // The column counter is the run's progress from its first yield on, as in the serial loop:
    // a Stop before the first column is stored finds it at the first column, not at the last run's.
    w.ColumnLoop = 0;

    // Every cell's sphere, as the serial loop sets it.
    const auto plotType = w.PlotType;
    std::vector<CellInput> in;
    in.reserve(std::size_t(columns) * std::size_t(cells));
    int n = columns;
    for (int c = 0; c < columns && n == columns; ++c) {
        setColumn(w, p, c);
        for (int k = 0; k < cells; ++k) {
            setCell(w, p, k, counter);
            in.push_back({w.SizeParam, w.RelIndexReal, w.RelIndexImag, w.MeanRadius});
            // An index that could not be had ends the run before the column that needs it.
            if (w.PlotType == PlotStop) {
                n = c;
                break;
            }
        }
    }
    const WindowPoint last = windowPoint(w);
    w.PlotType = plotType;

    struct Slot {
        MiePoint point;
        PointLog log;
        std::vector<CellResult> cells;
    };
    const int window = 4 * threads;
    std::vector<Slot> pointSlots(static_cast<std::size_t>(window));
    const int first = w.CalcFirst, lastAngle = w.CalcLast, nang = w.PointsPer90;
    auto point = [&](int c, int slot, const std::atomic<bool>& stop) {
        Slot& s = pointSlots[std::size_t(slot)];
        s.log.clear();
        s.cells.resize(std::size_t(cells));
        for (int k = 0; k < cells; ++k) {
            const CellInput& ci = in[std::size_t(c) * std::size_t(cells) + std::size_t(k)];
            if (!mie.compute(ci.x, ci.m1, ci.m2, nang, first, lastAngle, s.point, s.log, stop)) return false;
            s.cells[std::size_t(k)] = resultOf(s.point.S1, s.point.S2, s.point.Qext, s.point.Qsca, s.point.G, first);
        }
        return true;
    };
    std::vector<Cell> column(static_cast<std::size_t>(cells));
    int stored = 0;
    auto consume = [&](int done) {
        for (; stored < done; ++stored) {
            const int c = stored;
            w.ColumnLoop = c;
            // As on one thread: the events go through before each column is taken.
            platform::DoEvents();
            if (w.PlotType == PlotStop) return true;
            progress(w, c);
            Slot& s = pointSlots[std::size_t(c % window)];
            ReplayPointLog(w, s.log);
            const CellInput& top = in[std::size_t(c) * std::size_t(cells)];
            if (p.qMaps()) {
                w.RelIndexReal = top.m1;
                w.RelIndexImag = top.m2;
                stepLine(w, p.g, c);
            }
            ColumnScan scan = startScan(w);
            for (int k = 0; k < cells; ++k) {
                const CellInput& ci = in[std::size_t(c) * std::size_t(cells) + std::size_t(k)];
                if (p.kind == CellKind::FixedAngle && p.g == selection::FamilyMapQVsIndexAndSize) ++scan.counter;
                keepCell(p, s.cells[std::size_t(k)], ci.x, ci.radius, k, c, column[std::size_t(k)], scan);
            }
            storeColumn(w, p, column, scan, c);
            // The coefficients of the column's last cell, as its series leaves them; those of the
            // run's last column go with the rest of its results below.
            if (c < columns - 1) std::swap(w.Mie.coefficients, s.point.coefficients);
        }
        w.ColumnLoop = stored;
        return PollStop(w);
    };
    mie.startOnWindow(w);
    const numerics::ParallelOutcome out = numerics::RunPoints(n, threads, window, point, consume);
    RaiseWorkerFailure(out);
    if (out.failed && stored == out.done) ReplayPointLog(w, pointSlots[std::size_t(out.done % window)].log);
    if (w.PlotType == PlotStop) return true;
    if (stored == columns) {
        restoreWindowPoint(w, last);
        TakeMiePoint(w, pointSlots[std::size_t((columns - 1) % window)].point);
    } else if (n < columns && stored == n) {
        // The index that failed stops the run where the serial run stops.
        w.ColumnLoop = n;
        w.PlotType = PlotStop;
    }
    return true;
}

void efficiencyMap(app::MainWindow& w)
{
    MapPlan p;
    p.g = w.GraphType, p.sub = w.GraphSubType;
    p.N = w.ColumnLast;
    p.kind = cellKind(p.g, p.sub);
    p.rw = byRadiusAndWavelength(p.g, p.sub);
    p.fMin = app::ValueOf(w.txtF9_min), p.fMax = app::ValueOf(w.txtF9_max);
    p.fixed = app::ValueOf(w.txtF9_fixed);

    w.PointsPer90 = 2;
    w.CalcFirst = w.CalcLast = 1;
    w.WaveNumberSq = 1;
    w.NumColumns = p.N;
    w.MapXMax = app::ValueOf(w.txtXmax);
    w.MapXMin = app::ValueOf(w.txtXmin);
    w.MapXStep = app::ValueOf(w.cboStep);
    p.q = std::pow(w.MapXMax / w.MapXMin, 1.0 / w.MapXStep);
    if (p.g == selection::FamilyMapTwoParameter) w.StepRatio = p.q;
    const int rowsTop = int(platform::RoundHalfEven(w.MapXStep + 1));
    w.ColourSumPerp.redim(int(platform::RoundHalfEven(w.NumColumns + 1)), rowsTop);
    w.ColourSumPar.redim(int(platform::RoundHalfEven(w.NumColumns + 1)), rowsTop);
    if (p.g != selection::FamilyMapTwoParameter || p.sub == m2::RealVsImag) w.MapTickStep = p.q;
    w.ProgressDrawn = w.ProgressPercent = 0;  // the grids are cleared with visits of the event loop
    Array_Size(w);
    w.MaxBoth = w.MaxPerp = w.MaxPar = w.MaxUnpol = 0;
    if (p.kind == CellKind::FixedAngle) {
        app::AngleDelta(w);
        w.CalcFirst = w.CalcLast = w.SelAngleFirst;
    }
    w.ProgressDrawn = 0;
    if (w.txtProgress) {
        w.txtProgress->setText(QStringLiteral("0% complete"));
        w.txtProgress->setVisible(true);
    }
    w.canvas().FilledBox(12000, 1900, 15000, 2000, platform::vbWhite);

    p.K = int(std::floor(w.MapXStep));
    p.nMedium = app::ValueOf(w.txtRefractMedium);
    p.xLog = app::IsChecked(w.optXLog);
    p.lastColumn = int(platform::RoundHalfEven(w.NumColumns));

    if (!parallelColumns(w, p)) serialColumns(w, p);
    if (w.txtProgress) w.txtProgress->setVisible(false);
    w.canvas().FilledBox(12000, 1900, 15000, 2000, w.canvas().BackColor);
    w.canvas().ForeColor = platform::vbBlack;
}

}  // namespace

bool MapRunRefused(app::MainWindow& w)
{
    const int g = w.GraphType, sub = w.GraphSubType;
    auto refuse = [&](QWidget* box, const QString& text) {
        if (box) app::SetBackColor(box, platform::RGB(255, 0, 0));
        platform::dialogs().MsgBox(text, platform::vbOKOnly, QStringLiteral("Error"));
        w.ErrorFlag = 1;
        return true;
    };
    const bool fixedShell =
        w.CalcType == MethodCoatedSphere && w.dlogCoatedSphere && app::IsChecked(w.dlogCoatedSphere->optFixedShell);
    auto coating = [&] {
        const auto* d = w.dlogCoatedSphere;
        return app::ValueOf(d->txtShellRadius) - app::ValueOf(d->txtCoreRadius);
    };
    // The Mobius Lee diagrams step their angle by the step box: no step, no columns.
    if (g == selection::FamilyLeeDiagram && (sub == selection::lee::MobiusAz || sub == selection::lee::MobiusH) &&
        !(app::ValueOf(w.txtRstep) > 0))
        return refuse(w.txtRstep, QStringLiteral("The step must be greater than zero"));
    // The angle maps over radius or diameter: the smallest sphere must keep a core.
    if (g == selection::FamilyMapAngleVsSize && fixedShell && sub != selection::mapSize::SizeParameter) {
        const double lo = std::min(app::ValueOf(w.txtF9_min), app::ValueOf(w.txtF9_max));
        const double radius = sub == selection::mapSize::Diameter ? lo / 2 : lo;
        if (radius - coating() <= 0)
            return refuse(w.txtF9_min, QStringLiteral("The core radius must be greater than zero"));
    }
    if (g < selection::FamilyMapQVsIndexAndSize || g > selection::FamilyMapTwoParameter) return false;
    switch (w.CalcType) {
        case MethodUnknown:
        case MethodAperture:
        case MethodVanDeHulst:
        case MethodBurgeroid:
        case MethodHeiligenschein:
        case MethodMultipleScattering:
            return refuse(w.cboType, methodName(w.CalcType) + QStringLiteral(" cannot calculate this map"));
        default: break;
    }
    if (app::ValueOf(w.txtXmin) <= 0)
        return refuse(w.txtXmin, QStringLiteral("The minimum value must be greater than zero"));
    if (fixedShell && byRadiusAndWavelength(g, sub)) {
        const double smallest = std::min(app::ValueOf(w.txtXmin), app::ValueOf(w.txtXmax));
        if (smallest - coating() <= 0)
            return refuse(w.txtXmin, QStringLiteral("The core radius must be greater than zero"));
    }
    return false;
}

namespace {

// Whatever way the run leaves, nothing it kept undrawn is left for a later run's yields to draw
// over another picture.
struct KeptDrawnAtEnd {
    KeptDrawnAtEnd() = default;
    KeptDrawnAtEnd(const KeptDrawnAtEnd&) = delete;
    KeptDrawnAtEnd& operator=(const KeptDrawnAtEnd&) = delete;
    ~KeptDrawnAtEnd()
    {
        try {
            ShowKept();
        } catch (...) {
            maps::DropKeptColumns();
        }
    }
};

}  // namespace

void Overplot_Map(app::MainWindow& w)
{
    const KeptDrawnAtEnd keptDrawn;
    const int g = w.GraphType;
    w.ColumnLast = int(platform::RoundHalfEven(app::ValueOf(w.txtF9_step)));
    w.MaxPerp = w.MaxPar = w.MaxUnpol = 0;
    double xMin = w.XMin, xMax = w.XMax;
    app::CheckInputs(w, xMin, xMax, w.YAxisMin, w.YAxisMax, w.ErrorFlag);
    if (w.ErrorFlag == 1) return;
    if (w.cboLee)
        w.cboLee->setCurrentText(g <= selection::FamilyImpulseResponse ? QStringLiteral("Normalised")
                                                                       : QStringLiteral("Absolute"));
    w.f3maxmax = w.f3maxmax3 = 0;
    if (g == selection::FamilyImpulseResponse) ImpulseMapRun(w);
    else if (g >= selection::FamilyMapQVsIndexAndSize && g <= selection::FamilyMapTwoParameter) efficiencyMap(w);
    else if (g >= selection::FamilyMapAngleVsIndex && g <= selection::FamilyMapAngleVsWavelength) AngleMapRun(w);

    platform::Canvas& cv = w.canvas();
    cv.ForeColor = platform::vbBlack;
    if (w.cboLee) {
        w.cboLee->setCurrentText(QStringLiteral("Absolute"));
        w.cboLee->setEnabled(false);
    }
    if (w.PlotType != PlotStop) {
        w.SetupState = app::GraphCurrent;
        // The columns the run kept undrawn are drawn before anything else can show the window,
        // unless the replot draws the whole map anew at once.
        if (!graph::ReplotDrawsMapAnew(w)) maps::DrawKeptColumns();
        graph::cmdReplot_Click(w);
    }
    maps::DrawKeptColumns();
    PrintMapElapsed(w);
    if (w.Frame6 && w.Frame6->isHidden()) selection::cmdInfo_Click(w);
    w.SkipToCompletionAfterTime = false;
}

}  // namespace run
