// The whole program, one small case of each family of runs, through the real window offscreen
// ("New plot" with its drawing, after a real start-up), each beside the bare Mie series of the
// same sizes, wavelengths and angles:
//   case_ms  one run of the family's case, drawing and colour work included;
//   mie_ms   the bare series (numerics::BHMIE, or for the beam the beam series on the window's
//            point) at the sizes and angles the run used, read from the window after the run;
//   ratio    case_ms / mie_ms, the overhead of the driver, the drawing and the colour work.
// StartupToFirstPlot times a start-up (window, lists, data files, the default graph drawn).
// Every run is on one thread, as the bare series is, so the ratio compares like with like.
#include <benchmark/benchmark.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "beam/Beam.h"
#include "graph/Graph.h"
#include "numerics/Constants.h"
#include "numerics/Mie.h"
#include "numerics/Parallel.h"
#include "platform/Canvas.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "run/ImpulseRun.h"
#include "run/Methods.h"
#include "run/Run.h"
#include "simulation/Simulation.h"
#include "simulation/Window.h"
#include "support/Window.h"
#include "timedomain/Dialogs.h"

namespace {

using bench::application;
using bench::setCombo;
using bench::startedWindow;
using bench::type;
using Clock = std::chrono::steady_clock;

double seconds(const Clock::time_point& t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

using bench::chooseGraph;

// One series on the run's angle grid (the window's PointsPer90, CalcFirst..CalcLast).
void series(const app::MainWindow& w, double x, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2)
{
    int nang = w.PointsPer90;
    double qe = 0, qs = 0, qb = 0, g = 0;
    numerics::BHMIE(x, w.RelIndexReal, w.RelIndexImag, nang, S1, S2, qe, qs, qb, g, w.CalcFirst, w.CalcLast);
    benchmark::DoNotOptimize(S1.data());
}

// The size parameter per micrometre of radius at the run's wavelength.
double perMicrometre(const app::MainWindow& w) { return 2 * numerics::kPi * w.MediumRI / w.Wavelength; }

// One series at a single angle (the sweeps' grid of two points).
void oneAngle(const app::MainWindow& w, double x, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2)
{
    int nang = 2;
    double qe = 0, qs = 0, qb = 0, g = 0;
    numerics::BHMIE(x, w.RelIndexReal, w.RelIndexImag, nang, S1, S2, qe, qs, qb, g, 1, 1);
    benchmark::DoNotOptimize(qe);
}

// The size parameters of a range of radii typed in two boxes, with `intervals` steps.
std::vector<double> radii(double lo, double hi, int intervals)
{
    std::vector<double> r;
    for (int c = 0; c <= intervals; ++c) r.push_back(lo + (hi - lo) * c / std::max(intervals, 1));
    return r;
}

// The benchmark's argument scales every radius (and the size parameters of the efficiency
// graph): 1 is the small case, 10 shows how the overhead shrinks once the series weighs more.
double gScale = 1;
QString sized(double v) { return QString::number(v * gScale); }

using Setup = std::function<void(app::MainWindow&)>;
using Run = std::function<void(app::MainWindow&)>;
using Bare = std::function<void(app::MainWindow&)>;

void newPlot(app::MainWindow& w)
{
    w.SetupState = 1;
    w.cmdNewPlot->click();
}

void family(benchmark::State& state, const Setup& setup, const Bare& bare, const Run& run = newPlot)
{
    gScale = state.range(0);
    numerics::SetWorkerThreads(1);
    platform::ScopedDialogs dialogs;
    auto w = startedWindow();
    setup(*w);
    // One run before the timed ones: what a window does once, at its first command (its second
    // picture buffer, first touched by the first clear; its caches), is start-up, not the
    // family's. The families timed over 3 runs would otherwise carry a third of it.
    run(*w);
    dialogs->calls.clear();
    // For a profiler: ORVALIS_PROFILE_RUNS=n runs the family's command n more times and skips
    // the timing and the bare series, so that a profile shows the command alone.
    if (const char* e = std::getenv("ORVALIS_PROFILE_RUNS")) {
        for (int i = std::atoi(e); i > 0; --i) run(*w);
        state.SkipWithError("profiling runs only");
        return;
    }
    double whole = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        run(*w);
        whole += seconds(t0);
    }
    if (!dialogs->messages().empty()) {
        state.SkipWithError(dialogs->lastMessage()->prompt.toStdString().c_str());
        return;
    }
    // The bare series, repeated until the clock has something to measure.
    double mie = 0;
    int reps = 0;
    while (reps < 3 || (mie < 0.2 && reps < 1000)) {
        const auto t0 = Clock::now();
        bare(*w);
        mie += seconds(t0);
        ++reps;
    }
    const double caseMs = 1e3 * whole / double(state.iterations()), mieMs = 1e3 * mie / reps;
    state.counters["case_ms"] = caseMs;
    state.counters["mie_ms"] = mieMs;
    state.counters["ratio"] = mieMs > 0 ? caseMs / mieMs : 0;
}

// ---- the families ------------------------------------------------------------------------

// The default graph: a 10 um drop at 0.65 um, 0 to 180 degrees.
void AngleGraph(benchmark::State& state)
{
    family(
        state, [](app::MainWindow& w) { type(w.txtRadius, sized(10)); },
        [](app::MainWindow& w) {
            numerics::AmplitudeArray S1, S2;
            series(w, w.SizeParam, S1, S2);
        });
}

// The series of every wavelength of the run at the run's angles.
void spectralBare(app::MainWindow& w)
{
    numerics::AmplitudeArray S1, S2;
    for (int i = 1; i <= w.NumWavelengths; ++i) series(w, w.SizeParam * w.Wavelength / w.Wavelengths[i], S1, S2);
}

void spectralSetup(app::MainWindow& w)
{
    type(w.txtRadius, sized(10));
    type(w.cboWave->lineEdit(), "10");
    type(w.txtXmin, "130");
    type(w.txtXmax, "145");
    setCombo(w.cboStep, "0.1");
}

// Ten wavelengths of sunlight over the rainbow angles, with the colour work.
void SeveralWavelengths(benchmark::State& state) { family(state, spectralSetup, spectralBare); }

// A normal distribution of 10 um drops, 10 samples.
void SizeDistribution(benchmark::State& state)
{
    family(
        state,
        [](app::MainWindow& w) {
            type(w.txtRadius, sized(10));
            w.optDisp->click();
            const int i = w.cboDistrib->findText("Normal");
            w.cboDistrib->setCurrentIndex(i);
            emit w.cboDistrib->activated(i);
            w.cboN->setEditText("10");
        },
        [](app::MainWindow& w) {
            numerics::AmplitudeArray S1, S2;
            const double k = perMicrometre(w);
            for (int s = 1; s <= w.NumSizes && std::size_t(s) < w.SizeRadii.size(); ++s)
                series(w, k * w.SizeRadii[std::size_t(s)], S1, S2);
        });
}

// "Intensity v. radius", 1 to 10 um in steps of 0.1, at the angle of the angle box.
void Sweep(benchmark::State& state)
{
    family(
        state,
        [](app::MainWindow& w) {
            chooseGraph(w, "Intensity v. radius");
            type(w.txtXmin, sized(1));
            type(w.txtXmax, sized(10));
            setCombo(w.cboStep, sized(0.1));
        },
        [](app::MainWindow& w) {
            numerics::AmplitudeArray S1, S2;
            const double k = perMicrometre(w);
            for (double r : radii(gScale, 10 * gScale, 90)) oneAngle(w, k * r, S1, S2);
        });
}

// "Qext/Qsca/Qabs v. size x", x = 1 to 200 in steps of 0.5: no angles but the two of the grid.
void Efficiencies(benchmark::State& state)
{
    family(
        state,
        [](app::MainWindow& w) {
            chooseGraph(w, "Qext/Qsca/Qabs v. size x");
            w.mnuXStepLog->setChecked(false);
            type(w.txtXmin, sized(1));
            type(w.txtXmax, sized(200));
            setCombo(w.cboStep, sized(0.5));
        },
        [](app::MainWindow& w) {
            numerics::AmplitudeArray S1, S2;
            for (double x : radii(gScale, 200 * gScale, 398)) oneAngle(w, x, S1, S2);
        });
}

// The columns of an angle map over a radius range: one series per column.
void mapSetup(app::MainWindow& w)
{
    chooseGraph(w, "Map: angle v. radius");
    type(w.txtF9_min, sized(10));
    type(w.txtF9_max, sized(30));
    type(w.txtF9_step, "20");
    type(w.txtXmin, "130");
    type(w.txtXmax, "145");
    setCombo(w.cboStep, "0.1");
    w.optPoint->click();
}

void mapBare(app::MainWindow& w)
{
    numerics::AmplitudeArray S1, S2;
    const double k = perMicrometre(w);
    for (double r : radii(10 * gScale, 30 * gScale, int(w.NumColumns))) series(w, k * r, S1, S2);
}

// "Lee diagram: radius", 21 radii from 10 to 30 um in equal ratios over the rainbow angles, on
// the diagram's three wavelengths, coloured: one series per radius and wavelength.
void LeeDiagram(benchmark::State& state)
{
    family(
        state,
        [](app::MainWindow& w) {
            chooseGraph(w, "Lee diagram: radius");
            type(w.txtRadius, sized(10));
            type(w.txtRmax, sized(30));
            type(w.txtRstep, "20");
            type(w.txtXmin, "130");
            type(w.txtXmax, "145");
            setCombo(w.cboStep, "0.1");
        },
        [](app::MainWindow& w) {
            numerics::AmplitudeArray S1, S2;
            for (int i = 1; i <= w.NumWavelengths; ++i)
                for (int c = 0; c <= int(std::nearbyint(w.NumColumns)); ++c)
                    series(w, 2 * numerics::kPi * w.MediumRI * w.ScanMin * std::pow(w.StepRatio, c) / w.Wavelengths[i],
                           S1, S2);
        });
}

// "Map: angle v. radius", 21 radii from 10 to 30 um in equal steps.
void Map(benchmark::State& state) { family(state, mapSetup, mapBare); }

// A Gaussian beam on the 10 um drop: the bare part is the beam series itself on the window's
// last point, without the driver and the drawing.
void Beam(benchmark::State& state)
{
    family(
        state,
        [](app::MainWindow& w) {
            type(w.txtRadius, sized(10));
            beam::mnuGaussian_Click(w);
        },
        [](app::MainWindow& w) {
            numerics::AmplitudeArray S1 = w.S1Amp, S2 = w.S2Amp;
            run::CallMethod(w, S1, S2);
            benchmark::DoNotOptimize(S1.data());
        });
}

// The impulse response of a 5 um drop, 256-point transform, 88 to 92 degrees: one series per
// frequency column of the pulse's band.
void impulseSetup(app::MainWindow& w)
{
    chooseGraph(w, "Impulse response");
    timedomain::dlogImpulse* d = w.dlogImpulse;
    d->txtWavelength->setText("0.65");
    d->cboFFT->setCurrentIndex(d->cboFFT->findText("256"));
    d->OKButton->click();
    type(w.txtRefractMedium, "1");
    type(w.txtRadius, sized(5));
    type(w.txtXmin, "88");
    type(w.txtXmax, "92");
    type(w.txtF9_step, "100");
    setCombo(w.cboStep, "1");
}

void impulseBare(app::MainWindow& w)
{
    numerics::AmplitudeArray S1, S2;
    const int N = w.MapPerp.cols - 1;
    const double factor = platform::Val(app::TextOf(w.dlogImpulse->cboN));
    const double carrier = platform::Val(w.dlogImpulse->txtWavelength->text());
    const double k = w.SizeParam * w.Wavelength;  // x times the wavelength
    for (int c = w.ImpulseFirstIndex; c <= w.ImpulseLastIndex; ++c)
        series(w, k / run::ImpulseColumnWavelength(N, c, factor, carrier), S1, S2);
}

void ImpulseResponse(benchmark::State& state) { family(state, impulseSetup, impulseBare); }

// The impulse response with "Time plot": the map, its replot and the ray delays drawn over it.
void TimePlot(benchmark::State& state)
{
    family(
        state,
        [](app::MainWindow& w) {
            for (int key : w.ExpertKeyTable) {
                int k = key, s = 0;
                app::Form_KeyDown(w, k, s);
            }
            impulseSetup(w);
        },
        impulseBare,
        [](app::MainWindow& w) {
            newPlot(w);
            graph::cmdReplot_Click(w);
            w.dlogTimePlot->txtRaysGO->setText("2");
            w.dlogTimePlot->cmdGO->click();
        });
}

// The sky window's drawing of the ten-wavelength rainbow, after its run.
void Sky(benchmark::State& state)
{
    family(
        state,
        [](app::MainWindow& w) {
            spectralSetup(w);
            type(w.txtRadius, sized(500));
        },
        spectralBare,
        [](app::MainWindow& w) {
            newPlot(w);
            w.cmdSimulation->click();
            simulation::SimPlot2(w);
            w.Form2->hide();
        });
}

// From nothing to the default graph on the canvas.
void StartupToFirstPlot(benchmark::State& state)
{
    numerics::SetWorkerThreads(1);
    platform::ScopedDialogs dialogs;
    application();
    for (auto _ : state) {
        auto w = startedWindow();
        benchmark::DoNotOptimize(w->Curve1.data());
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(StartupToFirstPlot)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(AngleGraph)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(SeveralWavelengths)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(SizeDistribution)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(Sweep)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(Efficiencies)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(LeeDiagram)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Map)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Beam)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ImpulseResponse)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(TimePlot)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Sky)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
