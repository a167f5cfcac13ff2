// The run-time estimate against the run it estimates: five long runs through the real window
// (offscreen, after a real start-up, "New plot" with its drawing, on the threads a user's run
// gets), each reporting
//   estimate_s  the seconds the estimate gave before the run (the figure the 1800 s question reads);
//   measured_s  the seconds "New plot" took;
//   ratio       estimate_s / measured_s (1 is a perfect estimate; the question needs 1/3 .. 3).
// The runs: a 300-wavelength spectrum of a 5 mm drop; an angle map of 1000 columns; Lee
// diagrams of 400 columns (on three wavelengths, on 500, and of the Debye term p = 2); size
// distributions; a Gaussian beam on a 100 um drop and on a 650 um drop (whose azimuthal orders
// reach the scaled arithmetic); the Debye term p = 10 alone. The estimate scales its constants by
// the machine's speed at the run, so the ratios hold under load as well: run it also with busy
// loops on the other cores. Each case also reports
//   vector_slow, scalar_slow  the speed probes the estimate scales its parts by, just after the run;
//   spread_slow               the vector probe on every worker thread at once, as a threaded run's
//                             series are scaled;
//   load                      the system's load per core;
// and carries the name of the vector kernel of the Mie angle sums as its label. The environment
// variable ORVALIS_BENCH_KERNEL (SSE2, AVX2 or AVX-512) forces a narrower kernel than the
// processor's widest, so that one machine shows the estimate on both.
#include <benchmark/benchmark.h>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include "app/MainWindow.h"
#include "beam/Beam.h"
#include "numerics/MieAngleSums.h"
#include "numerics/Parallel.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "run/Run.h"
#include "support/Window.h"

namespace {

using bench::setCombo;
using bench::type;
using Clock = std::chrono::steady_clock;

// The kernel ORVALIS_BENCH_KERNEL names; false when this processor lacks it or the name is unknown.
bool forcedKernel()
{
    const char* e = std::getenv("ORVALIS_BENCH_KERNEL");
    if (!e || !*e) return true;
    using K = numerics::MieAngleKernel;
    const struct {
        const char* name;
        K kind;
    } kinds[] = {{"SSE2", K::Sse2}, {"AVX2", K::Avx2}, {"AVX-512", K::Avx512}};
    for (const auto& k : kinds)
        if (std::strcmp(e, k.name) == 0) return numerics::UseMieAngleKernel(k.kind);
    return false;
}

void estimated(benchmark::State& state, const std::function<void(app::MainWindow&)>& setup)
{
    if (!forcedKernel()) return state.SkipWithError("ORVALIS_BENCH_KERNEL names no kernel of this processor");
    // The scripted boxes answer "Long calculation !" Yes: the run is what is measured.
    platform::ScopedDialogs dialogs;
    auto w = bench::startedWindow();
    setup(*w);
    dialogs->calls.clear();
    double measured = 0, estimate = 0;
    for (auto _ : state) {
        w->SetupState = 1;
        const auto t0 = Clock::now();
        w->cmdNewPlot->click();
        measured += std::chrono::duration<double>(Clock::now() - t0).count();
        estimate += w->EstimatedDuration;
    }
    for (const auto& call : dialogs->calls)
        if (call.kind == platform::ScriptedDialogs::Kind::MsgBox && call.title != "Long calculation !")
            return state.SkipWithError(call.prompt.toStdString().c_str());
    if (w->SetupState != 0) return state.SkipWithError("the run did not complete");
    const double n = double(state.iterations());
    state.counters["estimate_s"] = estimate / n;
    state.counters["measured_s"] = measured / n;
    state.counters["ratio"] = measured > 0 ? estimate / measured : 0;
    state.counters["threads"] = numerics::WorkerThreads();
    state.counters["vector_slow"] = run::MeasuredSlowdown(run::EstimatedWork::VectorSums);
    state.counters["scalar_slow"] = run::MeasuredSlowdown(run::EstimatedWork::Scalar);
    state.counters["spread_slow"] = run::MeasuredSlowdown(run::EstimatedWork::VectorSums, numerics::WorkerThreads());
    state.counters["load"] = platform::LoadPerCore();
    state.SetLabel(numerics::MieAngleKernelName());
    if (w->mnuGaussian->isChecked()) state.counters["Mmax"] = w->Mmax;
}

// 300 wavelengths of sunlight on a drop of radius 5000 um, 0 to 180 degrees in steps of 0.1.
void Spectrum5mm(benchmark::State& state)
{
    estimated(state, [](app::MainWindow& w) {
        type(w.txtRadius, "5000");
        type(w.cboWave->lineEdit(), "300");
    });
}

// "Map: angle v. radius", 1000 columns from 10 to 200 um over 0 to 180 degrees.
void AngleMap(benchmark::State& state)
{
    const QString steps = QString::number(state.range(0));
    estimated(state, [&steps](app::MainWindow& w) {
        bench::chooseGraph(w, "Map: angle v. radius");
        type(w.txtF9_min, "10");
        type(w.txtF9_max, "200");
        type(w.txtF9_step, steps);
        type(w.txtXmin, "0");
        type(w.txtXmax, "180");
        setCombo(w.cboStep, "0.1");
    });
}

// "Lee diagram: radius" from 10 um to `rMax` in `steps` geometric steps over 130 to 145 degrees.
void leeRadius(app::MainWindow& w, const QString& rMax, const QString& steps)
{
    bench::chooseGraph(w, "Lee diagram: radius");
    type(w.txtRadius, "10");
    type(w.txtRmax, rMax);
    type(w.txtRstep, steps);
    type(w.txtXmin, "130");
    type(w.txtXmax, "145");
    setCombo(w.cboStep, "0.1");
}

// At its most columns, 400 up to 200 um, on its three wavelengths.
void LeeDiagram(benchmark::State& state)
{
    const QString steps = QString::number(state.range(0));
    estimated(state, [&steps](app::MainWindow& w) { leeRadius(w, "200", steps); });
}

// 400 steps up to 1000 um on 500 wavelengths: 200 000 series, on the worker threads.
void LeeDiagramSpectrum(benchmark::State& state)
{
    estimated(state, [](app::MainWindow& w) {
        leeRadius(w, "1000", "400");
        type(w.cboWave->lineEdit(), "500");
    });
}

// The Debye term p = 2 alone, 400 steps up to 200 um.
void LeeDiagramDebye(benchmark::State& state)
{
    estimated(state, [](app::MainWindow& w) {
        leeRadius(w, "200", "400");
        setCombo(w.cboType, "Debye");
        setCombo(w.cboRays, "2");
    });
}

// A distribution of sizes, 0 to 180 degrees: log-normal at its most samples (50) about 5000 um,
// and a gamma distribution of 200 sizes about 500 um.
void distribution(app::MainWindow& w, const QString& radius, const QString& kind, const QString& n)
{
    type(w.txtRadius, radius);
    w.optDisp->click();
    const int i = w.cboDistrib->findText(kind);
    w.cboDistrib->setCurrentIndex(i);
    emit w.cboDistrib->activated(i);
    setCombo(w.cboSD, "10");
    setCombo(w.cboN, n);
}
void LogNormal50(benchmark::State& state)
{
    estimated(state, [](app::MainWindow& w) { distribution(w, "5000", "Log-normal", "50"); });
}
void Gamma200(benchmark::State& state)
{
    estimated(state, [](app::MainWindow& w) { distribution(w, "500", "Gamma", "200"); });
}

// A Gaussian beam (the dialog's defaults) on a drop of radius 100 um, 0 to 180 degrees.
void GaussianBeam100(benchmark::State& state)
{
    estimated(state, [](app::MainWindow& w) {
        type(w.txtRadius, "100");
        beam::mnuGaussian_Click(w);
    });
}

// A Gaussian beam (the dialog's defaults) on a drop of radius 650 um, whose azimuthal orders
// reach Mmax1 (70), from where the angular functions are formed in scaled arithmetic; 0 to 180
// degrees in steps of 1.
void GaussianBeamScaled(benchmark::State& state)
{
    estimated(state, [](app::MainWindow& w) {
        type(w.txtRadius, "650");
        setCombo(w.cboStep, "1");
        beam::mnuGaussian_Click(w);
    });
}

// The Debye series, the term p = 10 alone, on a drop of radius 5000 um, 0 to 180 degrees.
void DebyeP10(benchmark::State& state)
{
    estimated(state, [](app::MainWindow& w) {
        type(w.txtRadius, "5000");
        setCombo(w.cboType, "Debye");
        setCombo(w.cboRays, "10");
    });
}

BENCHMARK(Spectrum5mm)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(AngleMap)->Arg(1000)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(LeeDiagram)->Arg(400)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(LeeDiagramSpectrum)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(LeeDiagramDebye)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(LogNormal50)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(Gamma200)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(GaussianBeam100)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(GaussianBeamScaled)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(DebyeP10)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
