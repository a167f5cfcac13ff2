// The runs whose points are independent, on 1, 2, 4 and 8 threads: the whole "New plot" in the
// real window (offscreen), wall-clock time. Each case is large enough to share out:
// (a) "Map: Q v. RI & size x", 41 columns of 101 cells, x 1 to 10000;
// (b) "Map: angle v. radius", 41 columns of 1801 angles, radius 100 to 600 um;
// (c) an angle graph over 30 wavelengths, radius 300 um, 1801 angles;
// (d) an angle graph over a normal distribution of 50 radii about 200 um, 1801 angles;
// (d') the same distribution at 10 wavelengths of a spectrum, 20 radii about 100 um;
// (e) the impulse response of a 200 um drop, 1024 points, 361 angles;
// (g) the Debye term p = 2 alone: "Map: angle v. radius" of 200 columns from 100 to 600 um, and
//     "Lee diagram: radius" of 100 columns from 10 to 200 um on its three wavelengths, both over
//     0 to 180 degrees in steps of 0.1, on 1, 2, 4 and every thread (0);
// and (f) the pool alone on small runs, to show from what work the threads gain
// (run::kParallelMinWork).
// The speed-up is the 1-thread time over the n-thread time of the same case.
#include <benchmark/benchmark.h>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "numerics/Mie.h"
#include "numerics/Parallel.h"
#include "platform/Dialogs.h"
#include "support/Window.h"
#include "timedomain/Dialogs.h"

namespace {

using bench::setCombo;
using bench::type;

using bench::chooseGraph;

void efficiencyMap(app::MainWindow& w, const char* columns, const char* xMax, const char* rows)
{
    chooseGraph(w, QStringLiteral("Map: Q v. RI & size x"));
    type(w.txtF9_min, "1.1");
    type(w.txtF9_max, "1.5");
    type(w.txtF9_step, columns);
    type(w.txtF9_fixed, "0.001");
    type(w.txtXmin, "1");
    type(w.txtXmax, xMax);
    setCombo(w.cboStep, rows);
    type(w.txtRefractMedium, "1");
}

// Every angle from 0 to 180 degrees on the 0.1 degree grid.
void wholeAngleRange(app::MainWindow& w)
{
    type(w.txtXmin, "0");
    type(w.txtXmax, "180");
    setCombo(w.cboStep, "0.1");
}

void angleMap(app::MainWindow& w)
{
    chooseGraph(w, QStringLiteral("Map: angle v. radius"));
    type(w.txtF9_min, "100");
    type(w.txtF9_max, "600");
    type(w.txtF9_step, "40");
    wholeAngleRange(w);
}

void spectrum(app::MainWindow& w)
{
    type(w.cboWave->lineEdit(), "30");
    type(w.txtRadius, "300");
    wholeAngleRange(w);
}

void sizeDistribution(app::MainWindow& w)
{
    type(w.txtRadius, "200");
    w.optDisp->click();
    w.cboN->setEditText("50");
    w.cboSD->setEditText("10");
    wholeAngleRange(w);
}

void sizeDistributionSpectrum(app::MainWindow& w)
{
    type(w.cboWave->lineEdit(), "10");
    type(w.txtRadius, "100");
    w.optDisp->click();
    w.cboN->setEditText("20");
    w.cboSD->setEditText("10");
    wholeAngleRange(w);
}

void impulse(app::MainWindow& w)
{
    chooseGraph(w, QStringLiteral("Impulse response"));
    timedomain::dlogImpulse* d = w.dlogImpulse;
    d->txtWavelength->setText("0.65");
    d->cboFFT->setCurrentIndex(d->cboFFT->findText("1024"));
    d->OKButton->click();
    type(w.txtRefractMedium, "1");
    type(w.txtRadius, "200");
    type(w.txtF9_step, "100");
    type(w.txtXmin, "0");
    type(w.txtXmax, "180");
    setCombo(w.cboStep, "0.5");
}

void debyeP2(app::MainWindow& w)
{
    setCombo(w.cboType, "Debye");
    setCombo(w.cboRays, "2");
}

void debyeAngleMap(app::MainWindow& w)
{
    angleMap(w);
    type(w.txtF9_step, "200");
    debyeP2(w);
}

void debyeLeeDiagram(app::MainWindow& w)
{
    chooseGraph(w, QStringLiteral("Lee diagram: radius"));
    type(w.txtRadius, "10");
    type(w.txtRmax, "200");
    type(w.txtRstep, "100");
    wholeAngleRange(w);
    debyeP2(w);
}

void run(benchmark::State& state, void (*setUp)(app::MainWindow&))
{
    platform::ScopedDialogs dialogs;
    auto w = bench::startedWindow();
    setUp(*w);
    numerics::SetWorkerThreads(int(state.range(0)));
    const int threads = numerics::WorkerThreads();
    dialogs->calls.clear();
    for (auto _ : state) {
        w->SetupState = 1;
        w->cmdNewPlot->click();
    }
    numerics::SetWorkerThreads(0);
    for (const auto& m : dialogs->messages())
        if (m.title != QStringLiteral("Long calculation !")) state.SkipWithError(m.prompt.toStdString().c_str());
    state.counters["threads"] = double(threads);
}

void BM_EfficiencyMap(benchmark::State& state)
{
    run(state, [](app::MainWindow& w) { efficiencyMap(w, "40", "10000", "100"); });
}
void BM_AngleMap(benchmark::State& state) { run(state, angleMap); }
void BM_Spectrum(benchmark::State& state) { run(state, spectrum); }
void BM_SizeDistribution(benchmark::State& state) { run(state, sizeDistribution); }
void BM_SizeDistributionSpectrum(benchmark::State& state) { run(state, sizeDistributionSpectrum); }
void BM_ImpulseResponse(benchmark::State& state) { run(state, impulse); }
void BM_DebyeAngleMap(benchmark::State& state) { run(state, debyeAngleMap); }
void BM_DebyeLeeDiagram(benchmark::State& state) { run(state, debyeLeeDiagram); }

// The threshold: 32 independent series of one angle, `range(1)` orders in all (the work as
// run::MieWork counts it), on range(0) threads through the pool alone: below some work the
// start and join of the threads cost more than they gain.
void BM_PoolCrossover(benchmark::State& state)
{
    const int threads = int(state.range(0)), points = 32;
    const double work = double(state.range(1));
    const double x = std::max(0.5, work / points - 30);
    std::vector<double> qext(points);
    for (auto _ : state) {
        numerics::RunPoints(
            points, threads, 2 * threads,
            [&](int i, int, const std::atomic<bool>&) {
                numerics::AmplitudeArray S1, S2;
                int nang = 2;
                double qs = 0, qb = 0, g = 0;
                numerics::BHMIE(x, 1.33 + 0.001 * i, 0.001, nang, S1, S2, qext[std::size_t(i)], qs, qb, g, 1, 1);
                return true;
            },
            [](int) { return false; });
        benchmark::DoNotOptimize(qext.data());
    }
    state.counters["work"] = (x + 4 * std::cbrt(x) + 20) * points;
}

void threadCounts(benchmark::internal::Benchmark* b)
{
    for (int t : {1, 2, 4, 8}) b->Arg(t);
}

BENCHMARK(BM_EfficiencyMap)->Apply(threadCounts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_AngleMap)->Apply(threadCounts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Spectrum)->Apply(threadCounts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SizeDistribution)->Apply(threadCounts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SizeDistributionSpectrum)
    ->Apply(threadCounts)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_ImpulseResponse)->Apply(threadCounts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
// 0: one thread per core (at most numerics::kMaxWorkerThreads).
void debyeThreadCounts(benchmark::internal::Benchmark* b)
{
    for (int t : {1, 2, 4, 0}) b->Arg(t);
}
BENCHMARK(BM_DebyeAngleMap)->Apply(debyeThreadCounts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_DebyeLeeDiagram)->Apply(debyeThreadCounts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_PoolCrossover)
    ->ArgsProduct({{1, 8}, {10000, 30000, 100000, 200000, 1000000}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
