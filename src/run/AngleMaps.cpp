// The angle maps: one column per step of a second variable (an index, a radius, a wavelength),
// one row per angle of the grid. Each column runs the method over the whole angle grid, and is
// stored and drawn only once it is complete.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "app/Inputs.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "coated/Dialogs.h"
#include "colour/Colour.h"
#include "graph/Graph.h"
#include "maps/Maps.h"
#include "materials/Materials.h"
#include "materials/RefRel.h"
#include "numerics/Complex.h"
#include "numerics/Constants.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/System.h"
#include "run/AngleMapMath.h"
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

using app::IsChecked;
namespace ms = selection::mapSize;

// The sphere, medium and wavelength of column value v; with sizesOnly the index of a wavelength
// is not looked up (only the size parameter is wanted).
void setColumn(app::MainWindow& w, double v, bool sizesOnly = false)
{
    const int g = w.GraphType, sub = w.GraphSubType;
    if (g == selection::FamilyMapAngleVsIndex) {
        if (sub == selection::mapIndex::Sphere) {
            w.SphereRIReal = v;
            w.SphereRIImag = app::ValueOf(w.txtF9_fixed);
            w.MediumRI = app::ValueOf(w.txtRefractMedium);
        } else {
            w.MediumRI = v;
            w.SphereRIReal = app::ValueOf(w.txtRefractReal);
            w.SphereRIImag = app::ValueOf(w.txtRefractImag);
        }
    } else if (g == selection::FamilyMapAngleVsImagIndex) {
        w.SphereRIImag = v;
        w.SphereRIReal = app::ValueOf(w.txtF9_fixed);
        w.MediumRI = app::ValueOf(w.txtRefractMedium);
    } else if (g == selection::FamilyMapAngleVsSize) {
        if (sub == ms::Radius) w.MeanRadius = v;
        else if (sub == ms::Diameter) w.MeanRadius = v / 2;
        else w.MeanRadius = v * w.Wavelength / (numerics::kTwoPi * w.MediumRI);
        // A metal's size correction follows the column's radius, not the radius of a run before.
        if (w.CalcType < MethodCoatedSphere && !sizesOnly && materials::IndexTakesRadius(w)) {
            w.RelIndexReal = materials::RefRel(w, w.Wavelength);
            w.RelIndexImag = w.RefRelImag;
        }
    } else if (g == selection::FamilyMapAngleVsWavelength) {
        w.Wavelength = v / 1000;
        w.MeanRadius = app::ValueOf(w.txtAngle);
        if (w.CalcType < MethodCoatedSphere && !sizesOnly) {
            w.RelIndexReal = materials::RefRel(w, w.Wavelength);
            w.RelIndexImag = w.RefRelImag;
        }
    }
    if (g == selection::FamilyMapAngleVsIndex || g == selection::FamilyMapAngleVsImagIndex) {
        w.RelIndexReal = w.SphereRIReal / w.MediumRI;
        w.RelIndexImag = w.SphereRIImag / w.MediumRI;
    }
    w.SizeParam = w.MeanRadius * numerics::kTwoPi / w.Wavelength * w.MediumRI;
    w.WaveNumber = w.MediumRI * numerics::kTwoPi / (w.Wavelength * 1e-6);
    w.WaveNumberSq = w.WaveNumber * w.WaveNumber;
}

// The status line of the column: kept, and drawn when the window gets to paint.
void angleStepLine(app::MainWindow& w)
{
    const int g = w.GraphType, step = w.ColumnLoop;
    const double value = g == selection::FamilyMapAngleVsWavelength  ? w.Wavelength
                         : g == selection::FamilyMapAngleVsIndex     ? w.RelIndexReal
                         : g == selection::FamilyMapAngleVsImagIndex ? w.RelIndexImag
                                                                     : w.MeanRadius;
    KeepStepLine(w, [g, step, value] {
        const QString mu = QString(QChar(0xB5)) + QStringLiteral("m");
        QString t = QStringLiteral("Step: ") + platform::Str(step) + QStringLiteral(" ");
        switch (g) {
            case selection::FamilyMapAngleVsWavelength:
                t += QStringLiteral("   Wavelength = ") + platform::Format(value, QStringLiteral("#,##0.######")) +
                     QStringLiteral(" ") + mu;
                break;
            case selection::FamilyMapAngleVsIndex:
                t += QStringLiteral("   Ref Index = ") + platform::Format(value, QStringLiteral("#,##0.####"));
                break;
            case selection::FamilyMapAngleVsImagIndex:
                t += QStringLiteral("   Imaginary RI = ") + platform::Format(value, QStringLiteral("#,##0.######"));
                break;
            default:
                t += QStringLiteral("   Radius = ") + platform::Format(value, QStringLiteral("#,##0.######")) +
                     QStringLiteral(" ") + mu;
                break;
        }
        return t;
    });
}

// The method over the angle grid; false when a stop cut it short.
bool runColumnMethod(app::MainWindow& w)
{
    if (!ComputesMapColumn(w.CalcType)) return true;
    MapCoatedRadii(w);
    CallMethod(w, w.S1Amp, w.S2Amp);
    if (w.PlotType == PlotStop) return false;
    // The difference map: the full solution less the Debye terms chosen.
    SubtractDebyeFromComparison(w, w.S1Amp, w.S2Amp);
    if (w.PlotType == PlotStop) return false;
    return true;
}

// The weight of the column's wavelength in the spectrum the menu chooses; `current` when none
// is chosen.
double spectralWeight(const app::MainWindow& w, double current)
{
    const double l = w.Wavelength;
    if (IsChecked(w.mnuSpectrumLee)) return SunLeeWeight(w.SunSpectrumLee, l);
    if (IsChecked(w.mnuSpectrumWernand)) return SunWernandWeight(w.SunSpectrumWernand, l);
    if (IsChecked(w.mnuSpectrumFile)) return SpectrumFileWeight(w.SpecFileLambda, w.SpecFileValue, w.SpecFileRows, l);
    if (IsChecked(w.mnuSpectrumFlat)) return 1;
    if (IsChecked(w.mnuSpectrumBlackBody)) return BlackBodyWeight(l, w.BlackBodyTemp);
    return current;
}

struct LineWeights {
    double r = 1, g = 1, b = 1;
};

// The line colour the map columns are shown in; black or grey lines would leave the map dark,
// so they show it in white.
LineWeights lineWeights(app::MainWindow& w)
{
    graph::LineColour(w);
    LineWeights lw{w.LineRed / 255, w.LineGreen / 255, w.LineBlue / 255};
    if (IsChecked(w.mnuBlackLine) || IsChecked(w.mnuGreyLine) || (lw.r <= 0 && lw.g <= 0 && lw.b <= 0)) lw = {1, 1, 1};
    w.canvas().ForeColor = platform::vbBlack;
    return lw;
}

// What the columns of a run share: the graph, the options and the column buffers.
struct ColumnRun {
    int g = 0;
    bool phase = false, sun = false;
    std::size_t size = 0;
    LineWeights lw;
    double weight = 0;
    std::vector<double> perp, par;
};

// The method has filled the amplitudes of column c: its values are stored, the maxima raised and
// the column drawn.
void storeColumn(app::MainWindow& w, ColumnRun& m, int c)
{
    const int top = std::min<int>(w.CalcLast, int(w.S1Amp.size()) - 1);
    if (m.g == selection::FamilyMapAngleVsWavelength) {
        m.weight = spectralWeight(w, m.weight);
        std::vector<double> a1(m.size, 0.0), a2(m.size, 0.0);
        for (int j = w.CalcFirst; j <= top; ++j) {
            numerics::ComplexAbs(w.S1Amp[std::size_t(j)][0], w.S1Amp[std::size_t(j)][1], a1[std::size_t(j)]);
            numerics::ComplexAbs(w.S2Amp[std::size_t(j)][0], w.S2Amp[std::size_t(j)][1], a2[std::size_t(j)]);
        }
        if (m.sun) {
            a1 = SmoothComputedRows(a1, w.CalcFirst, top, w.SunKernel, w.SunHalfWidth, w.SunKernelSum);
            a2 = SmoothComputedRows(a2, w.CalcFirst, top, w.SunKernel, w.SunHalfWidth, w.SunKernelSum);
        }
        w.Curve1 = a1;
        w.Curve2 = a2;
    }
    for (int j = w.CalcFirst; j <= top; ++j) {
        const auto& s1 = w.S1Amp[std::size_t(j)];
        const auto& s2 = w.S2Amp[std::size_t(j)];
        double a = 0, b = 0;
        if (m.g == selection::FamilyMapAngleVsWavelength) {
            a = w.Curve1[std::size_t(j)] * w.Curve1[std::size_t(j)] * m.weight / w.WaveNumberSq;
            b = w.Curve2[std::size_t(j)] * w.Curve2[std::size_t(j)] * m.weight / w.WaveNumberSq;
        } else if (m.phase) {
            numerics::PolarAngleDeg(s1[0], s1[1], a);
            numerics::PolarAngleDeg(s1[0] + s2[0], s1[1] + s2[1], b);
        } else {
            a = s1[0] * s1[0] + s1[1] * s1[1];
            b = s2[0] * s2[0] + s2[1] * s2[1];
        }
        m.perp[std::size_t(j)] = a;
        m.par[std::size_t(j)] = b;
    }

    // The column is complete: store it, raise the maxima and draw it.
    StoreMapColumn(w, c, top, m.perp, m.par, m.lw.r, m.lw.g, m.lw.b);
    w.f3maxmax = std::max(w.MaxBoth, w.f3maxmax);
    if (m.phase) w.MaxBoth = 360;
    maps::KeepMapColumn(w, c);
}

// The value of the second variable at column c.
double columnValue(const app::MainWindow& w, int c)
{
    const int last = w.ColumnLast;
    const double fMin = app::ValueOf(w.txtF9_min), fMax = app::ValueOf(w.txtF9_max);
    return last > 0 ? fMin + (fMax - fMin) * c / last : fMin;
}

// The window's state that a column's sphere sets, kept per column so that the columns can be
// computed ahead and stored in order.
struct ColumnPoint {
    double SphereRIReal, SphereRIImag, MediumRI, MeanRadius, Wavelength, RelIndexReal, RelIndexImag, RefRelImag;
    double SizeParam, WaveNumber, WaveNumberSq;
};

ColumnPoint columnPoint(const app::MainWindow& w)
{
    return {w.SphereRIReal, w.SphereRIImag, w.MediumRI,  w.MeanRadius, w.Wavelength,  w.RelIndexReal,
            w.RelIndexImag, w.RefRelImag,   w.SizeParam, w.WaveNumber, w.WaveNumberSq};
}

void restoreColumnPoint(app::MainWindow& w, const ColumnPoint& p)
{
    w.SphereRIReal = p.SphereRIReal, w.SphereRIImag = p.SphereRIImag, w.MediumRI = p.MediumRI;
    w.MeanRadius = p.MeanRadius, w.Wavelength = p.Wavelength, w.RelIndexReal = p.RelIndexReal;
    w.RelIndexImag = p.RelIndexImag, w.RefRelImag = p.RefRelImag, w.SizeParam = p.SizeParam;
    w.WaveNumber = p.WaveNumber, w.WaveNumberSq = p.WaveNumberSq;
}

// The columns on worker threads: the window sets every column's sphere first (in the serial
// order, so an index message comes as it would), the workers run the series, and the window
// stores and draws the columns in order as they come. False when the run is too small to gain
// or its method must stay on the window's thread.
bool parallelColumns(app::MainWindow& w, ColumnRun& m)
{
    const MieOnWorkers mie(w, true);
    const int first = w.ColumnFirst, columns = w.ColumnLast - w.ColumnFirst + 1;
    if (!mie.usable() || numerics::WorkerThreads() <= 1 || columns < 2) return false;

    // The work of the run, from the columns' sizes alone; the window is left as it was.
    const ColumnPoint before = columnPoint(w);
    const int angles = w.CalcLast - w.CalcFirst + 1;
    double work = 0;
    for (int c = first; c < first + columns; ++c) {
        setColumn(w, columnValue(w, c), true);
        work += mie.work(w.SizeParam, angles);
    }
    restoreColumnPoint(w, before);
    const int threads = ThreadsFor(columns, work);
    if (threads <= 1) return false;
    // The column counter is the run's progress from its first yield on, as in the serial loop:
    // a Stop before the first column is stored finds it at the first column, not at the last run's.
    w.ColumnLoop = first;

    // Every column's sphere, as the serial loop sets it.
    const int plotType = w.PlotType;
    std::vector<ColumnPoint> in;
    in.reserve(std::size_t(columns));
    int n = columns;
    {
        // Nothing paints before the spheres are set: the index boxes take the last one's index.
        const materials::KeptIndexTexts keptIndex;
        for (int c = first; c < first + columns; ++c) {
            setColumn(w, columnValue(w, c));
            in.push_back(columnPoint(w));
            // An index that could not be had ends the run before the column that needs it.
            if (w.PlotType == PlotStop) {
                n = c - first;
                break;
            }
        }
    }
    w.PlotType = plotType;

    std::vector<MieSphere> spheres;
    for (const ColumnPoint& c : in) spheres.push_back({c.SizeParam, c.RelIndexReal, c.RelIndexImag});
    auto take = [&](int i, MiePoint& point, const PointLog& log) {
        w.ColumnLoop = first + i;
        MapColumnProgress(w);
        // As on one thread: the events go through before the column is taken.
        YieldBeforeColumn(i);
        if (w.PlotType == PlotStop) return true;
        restoreColumnPoint(w, in[std::size_t(i)]);
        w.MaxBoth = w.MaxPerp = w.MaxPar = w.MaxUnpol = 0;
        angleStepLine(w);
        ReplayPointLog(w, log);
        TakeMiePoint(w, point);
        storeColumn(w, m, w.ColumnLoop);
        w.ColumnLoop = first + i + 1;
        return false;
    };
    MieSpheresRun run = RunMieSpheres(w, mie, spheres, n, threads, w.CalcFirst, w.CalcLast, take);
    const int stored = run.taken;
    if (run.outcome.failed && stored == run.outcome.done) {
        // The column whose series was refused, as far as the serial run goes with it.
        w.ColumnLoop = first + stored;
        MapColumnProgress(w);
        restoreColumnPoint(w, in[std::size_t(stored)]);
        w.S1Amp.assign(m.size, numerics::ComplexPair{0.0, 0.0});
        w.S2Amp.assign(m.size, numerics::ComplexPair{0.0, 0.0});
        w.MaxBoth = w.MaxPerp = w.MaxPar = w.MaxUnpol = 0;
        angleStepLine(w);
        ReplayPointLog(w, run.failedLog);
        TakeRefusedMiePoint(w, run.failedPoint);
    }
    if (w.PlotType == PlotStop) return true;
    if (n < columns && stored == n) {
        // The index that failed stops the run where the serial run stops.
        restoreColumnPoint(w, in[std::size_t(n)]);
        w.ColumnLoop = first + n;
        w.PlotType = PlotStop;
    }
    return true;
}

}  // namespace

void StoreMapColumn(app::MainWindow& w, int c, int top, const std::vector<double>& perp, const std::vector<double>& par,
                    double lr, double lg, double lb)
{
    w.MapLineWeights = {lr, lg, lb};
    for (int j = w.CalcFirst; j <= top; ++j) {
        const double a = perp[std::size_t(j)], b = par[std::size_t(j)];
        w.ColourSumPerp(1, j) = a;
        w.ColourSumPar(1, j) = b;
        w.MaxPerp = std::max(w.MaxPerp, a);
        w.MaxPar = std::max(w.MaxPar, b);
        w.MaxUnpol = std::max(w.MaxUnpol, (a + b) / 2);
        w.MaxBoth = std::max({w.MaxBoth, a, b});
        const int r = j - w.CalcFirst;
        if (!w.MapPerp.inside(r, c)) continue;
        w.MapPerp(r, c) = float(a * lr);
        w.MapPerpG(r, c) = float(a * lg);
        w.MapPerpB(r, c) = float(a * lb);
        w.MapPar(r, c) = float(b * lr);
        w.MapParG(r, c) = float(b * lg);
        w.MapParB(r, c) = float(b * lb);
    }
}

bool MapIntensitiesKnown(const app::MainWindow& w)
{
    const auto& k = w.MapLineWeights;
    return k[0] + k[1] + k[2] > 0;
}

double MapCellIntensity(const app::MainWindow& w, bool perpendicular, int r, int c)
{
    const FloatGrid* g[3] = {perpendicular ? &w.MapPerp : &w.MapPar, perpendicular ? &w.MapPerpG : &w.MapParG,
                             perpendicular ? &w.MapPerpB : &w.MapParB};
    double sum = 0;
    for (const FloatGrid* f : g)
        if (f->inside(r, c)) sum += (*f)(r, c);
    const auto& k = w.MapLineWeights;
    return MapIntensitiesKnown(w) ? sum / (k[0] + k[1] + k[2]) : sum;
}

bool MapLineWeightsFromGrids(app::MainWindow& w, double red, double green, double blue)
{
    w.MapLineWeights = {};
    const std::array<double, 3> k = {red, green, blue};
    if (!(k[0] >= 0 && k[1] >= 0 && k[2] >= 0 && k[0] + k[1] + k[2] > 0)) return false;
    // A cell of intensity I holds I k[i] in channel i, rounded to single precision.
    const FloatGrid* grids[2][3] = {{&w.MapPerp, &w.MapPerpG, &w.MapPerpB}, {&w.MapPar, &w.MapParG, &w.MapParB}};
    for (const auto& g : grids) {
        const FloatGrid& first = *g[0];
        for (const FloatGrid* f : g)
            if (f->rows != first.rows || f->cols != first.cols) return false;
        for (int r = 0; r < first.rows; ++r)
            for (int c = 0; c < first.cols; ++c) {
                double sum = 0;
                for (const FloatGrid* f : g) sum += (*f)(r, c);
                const double I = sum / (k[0] + k[1] + k[2]);
                for (int i = 0; i < 3; ++i)
                    if (std::fabs(double((*g[i])(r, c)) - I * k[std::size_t(i)]) > 1e-5 * std::fabs(sum)) return false;
            }
    }
    w.MapLineWeights = k;
    return true;
}

// The codes whose routine draws a map column over the angles; the others leave it dark.
bool ComputesMapColumn(int code)
{
    switch (code) {
        case MethodMie:
        case MethodDebye:
        case MethodRayleigh:
        case MethodAiry:
        case MethodDiffraction:
        case MethodDescartes:
        case MethodYoung:
        case MethodYoungMod:
        case MethodYoungAiry:
        case MethodAperture:
        case MethodSurfaceWave:
        case MethodCoatedSphere:
        case MethodInhomogeneous: return true;
        default: return false;
    }
}

// The progress bar and text of a column run, redrawn once the percentage has moved on.
void MapColumnProgress(app::MainWindow& w)
{
    const int span = w.ColumnLast - w.ColumnFirst;
    // A run of one column has no span: it is complete once its column is.
    const double p = span > 0 ? std::floor(100.0 * (w.ColumnLoop - w.ColumnFirst) / span) : 100;
    w.ProgressPercent = float(p);
    if (p <= w.ProgressDrawn + 1) return;
    w.ProgressDrawn = float(p);
    // The bar of the latest figure covers those before it: it alone is drawn when the window
    // gets to paint.
    KeepDrawing(w, KeptSlot::ProgressBar, [p](app::MainWindow& w) {
        platform::Canvas& cv = w.canvas();
        cv.ForeColor = platform::RGB(0, 255, 192);
        if (w.txtProgress) w.txtProgress->setText(platform::Str(p).trimmed() + QStringLiteral("% complete"));
        cv.FilledBox(12000, 1900, 12000 + 30 * p, 2000);
        cv.ForeColor = platform::vbBlack;
    });
}

// The coated sphere's radii for the column: its radius is the outer one.
bool MapAngleGrid(app::MainWindow& w)
{
    if (w.Frame6 && w.Frame6->isHidden()) selection::cmdInfo_Click(w);
    w.XMin = app::ValueOf(w.txtXmin);
    w.XMax = app::ValueOf(w.txtXmax);
    w.XStep = app::ValueOf(w.cboStep);
    if (!(w.XStep > 0)) return false;
    w.PointsPer90 = int(std::nearbyint(90 / w.XStep + 1));
    w.AngleStep = w.XStep * numerics::kPi / 180;
    w.CalcXMin = w.XMin;
    w.CalcXMax = w.XMax;
    w.XFirst = int(std::nearbyint(w.XMin / w.XStep + 1));
    w.XLast = int(std::nearbyint(w.XMax / w.XStep + 1));
    return true;
}

void MapCoatedRadii(app::MainWindow& w)
{
    if (w.CalcType != MethodCoatedSphere || !w.dlogCoatedSphere) return;
    const auto* d = w.dlogCoatedSphere;
    const double core = app::ValueOf(d->txtCoreRadius), shell = app::ValueOf(d->txtShellRadius);
    w.ShellRadius = w.MeanRadius;
    if (IsChecked(d->optFixedShell)) w.CoreRadius = w.MeanRadius - (shell - core);
    else if (IsChecked(d->optFixedRatio)) w.CoreRadius = shell != 0 ? w.MeanRadius * core / shell : 0;
    else if (IsChecked(d->optFixedCore)) w.CoreRadius = core;
}

void AngleMapRun(app::MainWindow& w)
{
    platform::Canvas& cv = w.canvas();
    const int g = w.GraphType;
    const bool phase = IsChecked(w.mnuAmpPhase);
    const bool sun = IsChecked(w.optSun);

    if (g == selection::FamilyMapAngleVsWavelength && w.lblSpectrumBand)
        w.lblSpectrumBand->setText(app::TextOf(w.txtF9_min) + QStringLiteral(" - ") + app::TextOf(w.txtF9_max) +
                                   QStringLiteral(" nm"));

    // The angle grid.
    if (!MapAngleGrid(w)) return;
    w.ColumnFirst = 0;
    if (sun) {
        colour::SunCorrection(w);
        w.CalcFirst = std::max(1, w.XFirst - w.SunHalfWidth);
        w.CalcLast = std::min(w.XLast + w.SunHalfWidth, 2 * w.PointsPer90 - 1);
    }

    // The map's own Fourier window and spectra, cleared (with visits of the event loop: no
    // progress figure of an earlier run shows meanwhile).
    w.ProgressDrawn = w.ProgressPercent = 0;
    Array_Size(w);
    const MapFftWindow win = MapFftWindowOf(w.CalcFirst, w.CalcLast);
    w.MapFftPoints = win.points;
    w.MapFftFirst = win.first;
    w.MapFftLast = win.last;
    const int lastColumn = int(platform::RoundHalfEven(w.NumColumns));
    for (FloatGrid* f : {&w.FftMapA, &w.FftMapB, &w.FftMapC}) RedimGrid(w, *f, w.MapFftPoints, std::max(0, lastColumn));

    const std::size_t size = std::max<std::size_t>(std::size_t(std::max(w.CalcLast, 0)) + 1, w.S1Amp.size());
    if (g == selection::FamilyMapAngleVsWavelength) {
        w.Curve1.assign(size, 0.0);
        w.Curve2.assign(size, 0.0);
    }
    w.ColourSumPerp.redim(1, w.CalcLast + 1);
    w.ColourSumPar.redim(1, w.CalcLast + 1);
    const LineWeights lw = lineWeights(w);

    w.ProgressDrawn = 0;
    if (w.txtProgress) {
        w.txtProgress->setText(QStringLiteral("0% complete"));
        w.txtProgress->setVisible(true);
    }
    cv.FilledBox(12000, 1900, 15000, 2000, platform::vbWhite);

    ColumnRun m;
    m.g = g, m.phase = phase, m.sun = sun, m.size = size, m.lw = lw;
    m.perp.assign(size, 0.0);
    m.par.assign(size, 0.0);
    if (!parallelColumns(w, m)) {
        // The index boxes are written when the window gets to paint (ShowKept) or the loop ends.
        const materials::KeptIndexTexts keptIndex;
        const numerics::MieContext series = MakeMieContext(w);
        const int last = w.ColumnLast;
        for (w.ColumnLoop = w.ColumnFirst; w.ColumnLoop <= last; ++w.ColumnLoop) {
            MapColumnProgress(w);
            // The window paints (the columns done and the latest status drawn first) and hears
            // Stop.
            YieldBeforeColumn(w.ColumnLoop - w.ColumnFirst);
            // A stop keeps the completed columns; the one it interrupts is never stored.
            if (w.PlotType == PlotStop) break;
            const int c = w.ColumnLoop;
            setColumn(w, columnValue(w, c));
            w.S1Amp.assign(size, numerics::ComplexPair{0.0, 0.0});
            w.S2Amp.assign(size, numerics::ComplexPair{0.0, 0.0});
            w.MaxBoth = w.MaxPerp = w.MaxPar = w.MaxUnpol = 0;
            angleStepLine(w);
            ShowKeptBeforeMethod(w, series);
            if (!runColumnMethod(w)) break;
            storeColumn(w, m, c);
        }
    }

    // The latest status as the run left it; the columns kept wait for the end of the run, which
    // draws the whole map anew when the run went to its end.
    ShowKept(false);
    if (w.txtProgress) w.txtProgress->setVisible(false);
    cv.FilledBox(12000, 1900, 15000, 2000, cv.BackColor);
    cv.ForeColor = platform::vbBlack;
}

}  // namespace run
