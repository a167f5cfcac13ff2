// The impulse-response map: one column per frequency bin of the pulse's band, each an angle
// calculation at the bin's wavelength weighted by the pulse spectrum; after the loop every angle
// row goes back to time. A stop keeps nothing: a map half in frequency and half in time, or a
// spectrum with missing bins, would be drawn as a response that never happened.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/Inputs.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "coated/Dialogs.h"
#include "debye/Dialogs.h"
#include "graph/Graph.h"
#include "graph/Mouse.h"
#include "maps/Maps.h"
#include "materials/Materials.h"
#include "materials/RefRel.h"
#include "numerics/Constants.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "run/ImpulseRun.h"
#include "run/Internal.h"
#include "run/Methods.h"
#include "run/ParallelMie.h"
#include "run/Run.h"
#include "run/StopPoll.h"
#include "selection/Selection.h"
#include "timedomain/Dialogs.h"

namespace run {

namespace {

using app::IsChecked;

// The wavelengths "Limit wavelengths?" keeps; every column is computed when it is unticked.
bool outsideLimit(const app::MainWindow& w)
{
    const auto* d = w.dlogPartial;
    if (!d || !IsChecked(d->chkWavelength)) return false;
    return app::ValueOf(d->txtLambdaMin) / 1000 > w.Wavelength || app::ValueOf(d->txtLambdaMax) / 1000 < w.Wavelength;
}

// The status line of the column (its place cleared, and the text unless the column is left
// out): kept, and drawn when the window gets to paint.
void stepLine(app::MainWindow& w, bool withText)
{
    const int step = w.ColumnLoop;
    const double lambda = w.Wavelength;
    KeepStepLine(w, [step, lambda, withText] {
        if (!withText) return QString();
        return QStringLiteral("Step: ") + platform::Str(step) + QStringLiteral(" ") +
               QStringLiteral("   Wavelength = ") + platform::Format(lambda, QStringLiteral("#,##0.######")) +
               QStringLiteral(" ") + QString(QChar(0xB5)) + QStringLiteral("m");
    });
}

void clearMaps(app::MainWindow& w)
{
    for (FloatGrid* f : {&w.MapPerp, &w.MapPerpG, &w.MapPerpB, &w.MapPar, &w.MapParG, &w.MapParB})
        std::fill(f->data.begin(), f->data.end(), 0.f);
}

// The light's travel time (fs) across the sphere's diameter at 0.3 micrometres per fs.
double travelTimeFs(const app::MainWindow& w)
{
    if (w.CalcType == MethodCoatedSphere) return 2 * w.ShellRadius / 0.3;
    return 2 * w.MeanRadius / 0.3 * w.MediumRI;
}

// What the columns of a run share: the bins, the sampling, the wavelength typed, the amplitude
// arrays' size and the line colour's weights.
struct ImpulseColumns {
    int N = 0;
    double sampling = 1, lambda = 0;
    std::size_t size = 0;
    double lr = 1, lg = 1, lb = 1;
};

// The wavelength, index, size parameter and wave number of column c.
void setColumn(app::MainWindow& w, const ImpulseColumns& m, int c)
{
    w.Wavelength = ImpulseColumnWavelength(m.N, c, m.sampling, m.lambda);
    if (w.CalcType < MethodCoatedSphere) {
        w.RelIndexReal = materials::RefRel(w, w.Wavelength);
        w.RelIndexImag = w.RefRelImag;
    }
    w.SizeParam = w.MeanRadius * numerics::kTwoPi / w.Wavelength * w.MediumRI;
    w.WaveNumber = w.MediumRI * numerics::kTwoPi / (w.Wavelength * 1e-6);
    w.WaveNumberSq = w.WaveNumber * w.WaveNumber;
}

// The column's arrays and step line before its method; false for a column "Limit wavelengths?"
// leaves out.
bool startColumn(app::MainWindow& w, const ImpulseColumns& m)
{
    w.S1Amp.assign(m.size, numerics::ComplexPair{0.0, 0.0});
    w.S2Amp.assign(m.size, numerics::ComplexPair{0.0, 0.0});
    w.MaxBoth = w.MaxPerp = w.MaxPar = w.MaxUnpol = 0;
    const bool inside = !outsideLimit(w);
    stepLine(w, inside);
    return inside;
}

// The column as an angle map first, so that the run shows its progress in colour, then weighted
// by the pulse spectrum.
void storeColumn(app::MainWindow& w, const ImpulseColumns& m, int c)
{
    const int top = std::min<int>(w.CalcLast, int(w.S1Amp.size()) - 1);
    std::vector<double> perp(std::size_t(std::max(top, 0)) + 1), par(perp.size());
    for (int j = w.CalcFirst; j <= top; ++j) {
        const auto& s1 = w.S1Amp[std::size_t(j)];
        const auto& s2 = w.S2Amp[std::size_t(j)];
        perp[std::size_t(j)] = s1[0] * s1[0] + s1[1] * s1[1];
        par[std::size_t(j)] = s2[0] * s2[0] + s2[1] * s2[1];
    }
    StoreMapColumn(w, c, top, perp, par, m.lr, m.lg, m.lb);
    w.f3maxmax = std::max(w.MaxBoth, w.f3maxmax);
    // The display copy is taken now, before the weighting overwrites the column.
    maps::KeepMapColumn(w, c);
    ImpulseWeightColumn(w, c, w.WaveNumber);
}

// The window's state a column's sphere sets.
struct ColumnState {
    double Wavelength, RelIndexReal, RelIndexImag, RefRelImag, SizeParam, WaveNumber, WaveNumberSq;
    bool outside;
};

void restoreColumnState(app::MainWindow& w, const ColumnState& s)
{
    w.Wavelength = s.Wavelength, w.RelIndexReal = s.RelIndexReal, w.RelIndexImag = s.RelIndexImag;
    w.RefRelImag = s.RefRelImag, w.SizeParam = s.SizeParam, w.WaveNumber = s.WaveNumber;
    w.WaveNumberSq = s.WaveNumberSq;
}

// The frequency columns on worker threads: the window sets every column's sphere first (in the
// serial order, so an index message comes as it would), the workers run the series, and the
// window stores the columns in order as they come. False when the run is too small to gain or
// its method must stay on the window's thread; `stopped` when the run ended before its last
// column.
bool parallelColumns(app::MainWindow& w, const ImpulseColumns& m, bool& stopped)
{
    const MieOnWorkers mie(w);
    const int first = w.ColumnFirst, columns = w.ColumnLast - w.ColumnFirst + 1;
    if (!mie.usable() || numerics::WorkerThreads() <= 1 || columns < 2) return false;
    const int angles = w.CalcLast - w.CalcFirst + 1;
    double work = 0;
    for (int c = first; c < first + columns; ++c) {
        const double lambda = ImpulseColumnWavelength(m.N, c, m.sampling, m.lambda);
        work += MieWork(w.MeanRadius * numerics::kTwoPi / lambda * w.MediumRI, angles);
    }
    const int threads = ThreadsFor(columns, work);
    if (threads <= 1) return false;
    // The column counter is the run's progress from its first yield on, as in the serial loop.
    w.ColumnLoop = first;

    // Every column's sphere, as the serial loop sets it.
    const int plotType = w.PlotType;
    std::vector<ColumnState> in;
    std::vector<MieSphere> spheres;
    int n = columns;
    {
        // Nothing paints before the spheres are set: the index boxes take the last one's index.
        const materials::KeptIndexTexts keptIndex;
        for (int c = first; c < first + columns; ++c) {
            setColumn(w, m, c);
            const bool outside = outsideLimit(w);
            in.push_back({w.Wavelength, w.RelIndexReal, w.RelIndexImag, w.RefRelImag, w.SizeParam, w.WaveNumber,
                          w.WaveNumberSq, outside});
            spheres.push_back({w.SizeParam, w.RelIndexReal, w.RelIndexImag, outside});
            // An index that could not be had ends the run before the column that needs it.
            if (w.PlotType == PlotStop) {
                n = c - first;
                break;
            }
        }
    }
    w.PlotType = plotType;

    auto take = [&](int i, MiePoint& point, const PointLog& log) {
        const int c = first + i;
        w.ColumnLoop = c;
        MapColumnProgress(w);
        YieldBeforeColumn(i);
        if (w.PlotType == PlotStop) return true;
        restoreColumnState(w, in[std::size_t(i)]);
        if (!startColumn(w, m)) return false;
        ReplayPointLog(w, log);
        TakeMiePoint(w, point);
        storeColumn(w, m, c);
        return false;
    };
    MieSpheresRun run = RunMieSpheres(w, mie, spheres, n, threads, w.CalcFirst, w.CalcLast, take);
    if (run.outcome.failed && run.taken == run.outcome.done) {
        // The column whose series was refused, as far as the serial run goes with it.
        w.ColumnLoop = first + run.taken;
        MapColumnProgress(w);
        restoreColumnState(w, in[std::size_t(run.taken)]);
        startColumn(w, m);
        ReplayPointLog(w, run.failedLog);
        TakeRefusedMiePoint(w, run.failedPoint);
    }
    stopped = w.PlotType == PlotStop || run.taken < columns;
    if (stopped) return true;
    w.ColumnLoop = first + columns;
    return true;
}

}  // namespace

void ImpulseMapRun(app::MainWindow& w)
{
    platform::Canvas& cv = w.canvas();
    const timedomain::Pulse& pulse = w.ImpulsePulse;
    w.ImpulseReady = 0;

    // The angle grid: the rows are the angles shown, with no margin for the sun's disc.
    if (!MapAngleGrid(w)) return;
    w.CalcFirst = w.XFirst;
    w.CalcLast = w.XLast;
    w.ColumnFirst = pulse.ImpulseFirstIndex;
    w.ColumnLast = pulse.ImpulseLastIndex;
    // The run's grid is the kept pulse's, whatever a Fourier view did to the shared count since.
    w.FftPoints = pulse.settings.points;
    w.TimeStep = pulse.TimeStep;

    // The grids are cleared with visits of the event loop: no figure of an earlier run shows.
    w.ProgressDrawn = w.ProgressPercent = 0;
    Array_Size(w);
    const int N = pulse.settings.points;
    if (N < 2 || w.MapPerp.cols != N + 1 || w.ColumnFirst < 1) return;

    const std::size_t size = std::size_t(std::max(w.CalcLast, 0)) + 1;
    w.ColourSumPerp.redim(1, w.CalcLast + 1);
    w.ColourSumPar.redim(1, w.CalcLast + 1);
    graph::LineColour(w);
    double lr = w.LineRed / 255, lg = w.LineGreen / 255, lb = w.LineBlue / 255;
    if (IsChecked(w.mnuBlackLine) || IsChecked(w.mnuGreyLine) || (lr <= 0 && lg <= 0 && lb <= 0)) lr = lg = lb = 1;
    cv.ForeColor = platform::vbBlack;

    w.ProgressDrawn = 0;
    if (w.txtProgress) {
        w.txtProgress->setText(QStringLiteral("0% complete"));
        w.txtProgress->setVisible(true);
    }
    cv.FilledBox(12000, 1900, 15000, 2000, platform::vbWhite);

    const auto* dlg = w.dlogImpulse;
    const double sampling = dlg ? app::ValueOf(dlg->cboN) : pulse.settings.samplingFactor;
    const ImpulseColumns cols{N, sampling > 0 ? sampling : 1, app::ValueOf(w.txtLambda), size, lr, lg, lb};
    bool stopped = false;
    if (!parallelColumns(w, cols, stopped)) {
        // The index boxes are written when the window gets to paint (ShowKept) or the loop ends.
        const materials::KeptIndexTexts keptIndex;
        const numerics::MieContext series = MakeMieContext(w);
        const int last = w.ColumnLast;
        for (w.ColumnLoop = w.ColumnFirst; w.ColumnLoop <= last; ++w.ColumnLoop) {
            MapColumnProgress(w);
            // The window paints (the columns done and the latest status drawn first) and hears
            // Stop.
            YieldBeforeColumn(w.ColumnLoop - w.ColumnFirst);
            if (w.PlotType == PlotStop) {
                stopped = true;
                break;
            }
            const int c = w.ColumnLoop;
            setColumn(w, cols, c);
            if (!startColumn(w, cols)) continue;
            if (ComputesMapColumn(w.CalcType)) {
                MapCoatedRadii(w);
                ShowKeptBeforeMethod(w, series);
                CallMethod(w, w.S1Amp, w.S2Amp);
                if (w.PlotType == PlotStop) {
                    stopped = true;
                    break;
                }
            }
            storeColumn(w, cols, c);
        }
    }

    // The latest status as the run left it; the columns kept wait for the end of the run, which
    // draws the whole map anew when the run went to its end.
    ShowKept(false);
    if (w.txtProgress) w.txtProgress->setVisible(false);
    cv.FilledBox(12000, 1900, 15000, 2000, cv.BackColor);
    cv.ForeColor = platform::vbBlack;

    if (!stopped) {
        const bool zeroRef = dlg && IsChecked(dlg->chkTimeRef);
        const std::int32_t shift = ImpulseTimeShift(N, zeroRef, travelTimeFs(w), w.TimeStep);
        w.ColumnFirst = shift;
        stopped = !ImpulseTimePasses(w, shift);
    }
    if (stopped) {
        clearMaps(w);
        w.PlotType = PlotStop;
        w.ImpulseMapPoints = 0;
    } else {
        w.ImpulseAxisMode = 2;
        w.ImpulseReady = 1;
        w.ImpulseMapPoints = N;
    }
    materials::txtLambda_change(w);
}

}  // namespace run
