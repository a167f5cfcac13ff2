// The default "New plot" (water drop of radius 10 um at 0.65 um, 0 to 180 degrees in steps of
// 0.1): the whole command with drawing on the offscreen canvas, the driver's calculation path
// without drawing, and the bare Mie series on the same grid for comparison.
#include <benchmark/benchmark.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

#include "app/App.h"
#include "app/MainWindow.h"
#include "numerics/Mie.h"
#include "platform/Dialogs.h"
#include "run/Internal.h"
#include "run/Methods.h"
#include "run/Run.h"
#include "support/Window.h"

namespace {

using bench::application;
using bench::setCombo;

void check(QAction* a, bool on)
{
    if (!a) return;
    a->setCheckable(true);
    a->setChecked(on);
}

std::unique_ptr<app::MainWindow> defaultWindow()
{
    application();
    auto w = std::make_unique<app::MainWindow>();
    w->GraphType = 1;
    w->GraphSubType = 1;
    w->txtXmin->setText("0");
    w->txtXmax->setText("180");
    setCombo(w->cboStep, "0.1");
    w->txtRadius->setText("10");
    w->txtLambda->setText("0.65");
    w->txtRefractMedium->setText("1");
    setCombo(w->cboType, "Mie");
    setCombo(w->cboWave, "1");
    setCombo(w->cboYmin, "Automatic");
    setCombo(w->cboYmax, "Automatic");
    check(w->mnuPlaneWave, true);
    check(w->mnuRadius, true);
    if (w->optMono) w->optMono->setChecked(true);
    return w;
}

void BM_NewPlotWithDrawing(benchmark::State& state)
{
    auto w = defaultWindow();
    platform::ScopedDialogs dialogs;
    for (auto _ : state) {
        run::cmdNewPlot_Click(*w);
        benchmark::DoNotOptimize(w->Curve3.data());
    }
    if (!dialogs->messages().empty()) state.SkipWithError(dialogs->lastMessage()->prompt.toStdString().c_str());
}
BENCHMARK(BM_NewPlotWithDrawing)->Unit(benchmark::kMillisecond);

void BM_NewPlotCalculationOnly(benchmark::State& state)
{
    auto w = defaultWindow();
    platform::ScopedDialogs dialogs;
    run::cmdNewPlot_Click(*w);  // leaves the wavelength, index and radius of the default run
    for (auto _ : state) {
        w->PlotType = 1;
        run::AngleCompute(*w);
        benchmark::DoNotOptimize(w->Curve3.data());
    }
}
BENCHMARK(BM_NewPlotCalculationOnly)->Unit(benchmark::kMillisecond);

void BM_MieSeriesAlone(benchmark::State& state)
{
    const double x = 6.28318530717958 * 10 / 0.65;
    numerics::AmplitudeArray S1, S2;
    for (auto _ : state) {
        int nang = 901;
        double qe = 0, qs = 0, qb = 0, g = 0;
        numerics::BHMIE(x, 1.3314, 0.0, nang, S1, S2, qe, qs, qb, g, 1, 1801);
        benchmark::DoNotOptimize(S1.data());
    }
}
BENCHMARK(BM_MieSeriesAlone)->Unit(benchmark::kMillisecond);

// The input lock of a run taken and given back on a started window, with nothing between.
void BM_InputLockCycle(benchmark::State& state)
{
    auto w = bench::startedWindow();
    for (auto _ : state) {
        app::LockON(*w);
        app::LockOFF(*w);
    }
}
BENCHMARK(BM_InputLockCycle)->Unit(benchmark::kMicrosecond);

}  // namespace
