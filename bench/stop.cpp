// How soon "Stop calculation" ends a long run, through the real window offscreen: each family
// starts a run far too long to finish, Stop is pressed (the question answered Yes) at the run's
// first progress step, and the time from the press to the end of the run is measured. The runs
// hear Stop at every point, order, wavelength, size or column: the figure should stay well
// under a second on any machine (the tests prove the stop by the work left undone instead).
#include <benchmark/benchmark.h>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

#include "app/App.h"
#include "app/MainWindow.h"
#include "beam/Beam.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "run/Run.h"
#include "simulation/Simulation.h"
#include "support/Window.h"

namespace {

using bench::application;
using bench::setCombo;
using bench::startedWindow;
using bench::type;
using Clock = std::chrono::steady_clock;

using bench::chooseGraph;

using Setup = std::function<void(app::MainWindow&)>;
using PartWay = std::function<bool(const app::MainWindow&)>;

bool progressed(const app::MainWindow& w) { return w.RunInProgress && w.ProgressDrawn >= 1; }
bool columnsPast2(const app::MainWindow& w) { return w.RunInProgress && w.ColumnLoop >= 2; }

void stopAfterFirstStep(benchmark::State& state, const Setup& setup, const PartWay& partWay)
{
    platform::ScopedDialogs dialogs;
    auto w = startedWindow();
    setup(*w);
    for (auto _ : state) {
        Clock::time_point pressed{};
        bool stopped = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, w.get(), [&] {
            if (stopped || !partWay(*w)) return;
            stopped = true;
            pressed = Clock::now();
            w->cmdStop->click();  // the scripted question is answered Yes
        });
        poll.start(0);
        w->SetupState = 1;
        w->cmdNewPlot->click();
        const auto ended = Clock::now();
        poll.stop();
        if (!stopped) {
            state.SkipWithError("the run ended before its first progress step");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(ended - pressed).count());
    }
}

// A 14 mm drop over 18001 angles: the Mie order loop.
void AngleGraph(benchmark::State& state)
{
    stopAfterFirstStep(
        state,
        [](app::MainWindow& w) {
            type(w.txtRadius, "14000");
            type(w.txtXmin, "0");
            type(w.txtXmax, "180");
            setCombo(w.cboStep, "0.01");
        },
        progressed);
}

// "Qext/Qsca/Qabs v. size x" over x = 1 .. 100000: the sweep's points.
void SizeSweep(benchmark::State& state)
{
    stopAfterFirstStep(
        state,
        [](app::MainWindow& w) {
            chooseGraph(w, "Qext/Qsca/Qabs v. size x");
            w.mnuXStepLog->setChecked(false);
            type(w.txtXmin, "1");
            type(w.txtXmax, "100000");
            setCombo(w.cboStep, "1");
        },
        [](const app::MainWindow& w) { return w.RunInProgress && w.ProgressPercent >= 1; });
}

// A thousand wavelengths on a 1 mm drop: the wavelength loop.
void SeveralWavelengths(benchmark::State& state)
{
    stopAfterFirstStep(
        state,
        [](app::MainWindow& w) {
            type(w.txtRadius, "1000");
            type(w.cboWave->lineEdit(), "1000");
        },
        [](const app::MainWindow& w) { return w.RunInProgress && w.WavelengthIndex >= 2; });
}

// A log-normal distribution of fifty sizes about 2 mm: the size loop.
void SizeDistribution(benchmark::State& state)
{
    stopAfterFirstStep(
        state,
        [](app::MainWindow& w) {
            type(w.txtRadius, "2000");
            w.optDisp->click();
            const int i = w.cboDistrib->findText("Log-normal");
            w.cboDistrib->setCurrentIndex(i);
            emit w.cboDistrib->activated(i);
            w.cboN->setEditText("50");
            w.cboSD->setEditText("10");
        },
        [](const app::MainWindow& w) { return w.RunInProgress && w.SizeIndex >= 2; });
}

// "Map: angle v. radius", 500 columns from 0.1 to 2 mm: the column loop.
void AngleMap(benchmark::State& state)
{
    stopAfterFirstStep(
        state,
        [](app::MainWindow& w) {
            chooseGraph(w, "Map: angle v. radius");
            type(w.txtF9_min, "100");
            type(w.txtF9_max, "2000");
            type(w.txtF9_step, "500");
            type(w.txtXmin, "0");
            type(w.txtXmax, "180");
            setCombo(w.cboStep, "0.5");
        },
        columnsPast2);
}

// A Gaussian beam on a 0.3 mm drop: the beam series' orders.
void GaussianBeam(benchmark::State& state)
{
    stopAfterFirstStep(
        state,
        [](app::MainWindow& w) {
            type(w.txtRadius, "300");
            beam::mnuGaussian_Click(w);
        },
        progressed);
}

// A Gaussian beam on a 6 mm drop, whose tables of beam-shape coefficients hold gigabytes: Stop
// while they are cleared (the run's first visits of the event loop past the estimate), and at the
// first progress step, with the tables whole.
void beamOn6mm(app::MainWindow& w)
{
    type(w.txtRadius, "6000");
    setCombo(w.cboStep, "1");
    beam::mnuGaussian_Click(w);
}
void GaussianBeamTablesCleared(benchmark::State& state)
{
    const auto setup = [](app::MainWindow& w) {
        beamOn6mm(w);
        w.RunStartMonotonic = 0;  // set again once the run is past its estimate
    };
    stopAfterFirstStep(state, setup, [](const app::MainWindow& w) {
        return w.RunInProgress && w.RunStartMonotonic > 0 && w.ProgressDrawn < 1;
    });
}
// The same drop with its tables whole, Stop pressed five seconds into the run, during the
// coefficients: the tables go as the run ends.
void GaussianBeamTablesWhole(benchmark::State& state)
{
    const auto setup = [](app::MainWindow& w) {
        beamOn6mm(w);
        w.RunStartMonotonic = 0;  // set again once the run is past its estimate
    };
    stopAfterFirstStep(state, setup, [](const app::MainWindow& w) {
        return w.RunInProgress && w.RunStartMonotonic > 0 && platform::MonotonicSeconds() - w.RunStartMonotonic > 5;
    });
}

// A hundred Debye terms of a 10 mm drop: the terms and angles.
void Debye(benchmark::State& state)
{
    stopAfterFirstStep(
        state,
        [](app::MainWindow& w) {
            w.cboType->setCurrentIndex(w.cboType->findText("Debye"));
            w.cboRays->setEditText("-100");
            type(w.txtRadius, "10000");
        },
        progressed);
}

BENCHMARK(AngleGraph)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SizeSweep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SeveralWavelengths)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SizeDistribution)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(AngleMap)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(GaussianBeam)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(GaussianBeamTablesCleared)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(GaussianBeamTablesWhole)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Debye)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
