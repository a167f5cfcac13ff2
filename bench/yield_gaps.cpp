// How long a run keeps the window without letting an event through: each method starts a run far
// too long to finish, through the real window offscreen, and a zero-interval timer records the
// longest stretch between two of its ticks while the run goes on. After a second of the run Stop
// is pressed (the question answered Yes). The figure (manual time) is that longest stretch; it
// should stay near the 20 ms slice of the polling loops, and well under 50 ms, on any machine;
// cpu_gap_ms is the same stretch in the window thread's own processor time, which other programs
// loading the machine do not lengthen.
#include <benchmark/benchmark.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "beam/Beam.h"
#include "debye/Dialogs.h"
#include "platform/Dialogs.h"
#include "support/Window.h"
#include "timedomain/Dialogs.h"

namespace {

using bench::setCombo;
using bench::startedWindow;
using bench::type;
using Clock = std::chrono::steady_clock;
using Setup = std::function<void(app::MainWindow&)>;

// The window thread's own processor time, in seconds: a gap in it is work done without a visit,
// whatever share of the processor other programs took meanwhile.
double threadSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

void everyAngle(app::MainWindow& w, const QString& step)
{
    type(w.txtXmin, "0");
    type(w.txtXmax, "180");
    setCombo(w.cboStep, step);
}

void special(app::MainWindow& w)
{
    int k = app::SpecialKeyFirst, s = 1;
    app::Form_KeyDown(w, k, s);
    k = app::SpecialKeySecond;
    s = 1;
    app::Form_KeyDown(w, k, s);
}

void longestGap(benchmark::State& state, const Setup& setup)
{
    platform::ScopedDialogs dialogs;
    auto w = startedWindow();
    setup(*w);
    for (auto _ : state) {
        Clock::time_point started{}, last{};
        double longest = 0, lastCpu = 0, longestCpu = 0;
        bool stopped = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, w.get(), [&] {
            if (stopped || !w->RunInProgress) return;
            const auto now = Clock::now();
            const double cpu = threadSeconds();
            if (started == Clock::time_point{}) started = now;
            else {
                longest = std::max(longest, std::chrono::duration<double>(now - last).count());
                longestCpu = std::max(longestCpu, cpu - lastCpu);
            }
            last = now;
            lastCpu = cpu;
            if (now - started < std::chrono::seconds(1)) return;
            stopped = true;
            dialogs->msgBoxAnswers.push_back(platform::vbYes);
            w->cmdStop->click();
        });
        poll.start(0);
        w->SetupState = 1;
        w->cmdNewPlot->click();
        poll.stop();
        if (!stopped) {
            state.SkipWithError("the run ended within a second");
            return;
        }
        state.counters["cpu_gap_ms"] = longestCpu * 1e3;
        state.SetIterationTime(longest);
    }
}

// A run short enough to finish, run to its end: the longest stretch between two ticks, the
// last one measured from the last tick to the end of the command (its last drawing included).
// The same for any command that runs as a run does (`command`; by default "New plot").
void wholeRunGap(benchmark::State& state, app::MainWindow& window, const std::function<void()>& command)
{
    app::MainWindow* w = &window;
    for (auto _ : state) {
        Clock::time_point last{};
        double longest = 0, tail = 0, lastCpu = 0, longestCpu = 0;
        int ticks = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, w, [&] {
            if (!w->RunInProgress) return;
            const auto now = Clock::now();
            const double cpu = threadSeconds();
            if (last != Clock::time_point{}) {
                longest = std::max(longest, std::chrono::duration<double>(now - last).count());
                longestCpu = std::max(longestCpu, cpu - lastCpu);
            }
            last = now;
            lastCpu = cpu;
            ++ticks;
        });
        poll.start(0);
        command();
        poll.stop();
        if (ticks == 0) {
            state.SkipWithError("the run let no events through");
            return;
        }
        tail = std::chrono::duration<double>(Clock::now() - last).count();
        state.counters["tail_ms"] = tail * 1e3;
        state.counters["between_ticks_ms"] = longest * 1e3;
        state.counters["cpu_gap_ms"] = std::max(longestCpu, threadSeconds() - lastCpu) * 1e3;
        state.counters["ticks"] = ticks;
        state.SetIterationTime(std::max(longest, tail));
    }
}

void wholeRunGap(benchmark::State& state, const Setup& setup)
{
    platform::ScopedDialogs dialogs;
    auto w = startedWindow();
    setup(*w);
    wholeRunGap(state, *w, [&w] {
        w->SetupState = 1;
        w->cmdNewPlot->click();
    });
}

// The first stretch of a run: from the press of "New plot" to the first tick while the run goes
// on, in the window thread's processor time (manual time: the same on the wall clock); Stop is
// pressed at that tick.
void firstStretch(benchmark::State& state, const Setup& setup)
{
    platform::ScopedDialogs dialogs;
    auto w = startedWindow();
    setup(*w);
    for (auto _ : state) {
        const auto started = Clock::now();
        const double startedCpu = threadSeconds();
        double first = -1, firstCpu = -1;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, w.get(), [&] {
            if (first >= 0 || !w->RunInProgress) return;
            first = std::chrono::duration<double>(Clock::now() - started).count();
            firstCpu = threadSeconds() - startedCpu;
            dialogs->msgBoxAnswers.push_back(platform::vbYes);
            w->cmdStop->click();
        });
        poll.start(0);
        w->SetupState = 1;
        w->cmdNewPlot->click();
        poll.stop();
        if (first < 0) {
            state.SkipWithError("the run let no events through");
            return;
        }
        state.counters["cpu_first_ms"] = firstCpu * 1e3;
        state.SetIterationTime(first);
    }
}

// "Map: angle v. wavelength" of 1000 columns over the angles in 0.01 degree steps.
void AngleWavelengthMapStart(benchmark::State& state)
{
    firstStretch(state, [](app::MainWindow& w) {
        w.cboGraph->setCurrentIndex(w.cboGraph->findText("Map: angle v. wavelength"));
        type(w.txtF9_step, "1000");
        everyAngle(w, "0.01");
    });
}

// A Gaussian beam on a drop of `radius` micrometres.
Setup beamOn(const char* radius)
{
    return [radius](app::MainWindow& w) {
        type(w.txtRadius, radius);
        beam::mnuGaussian_Click(w);
    };
}

// The beam on a 0.3 mm drop, from the press of "New plot" on.
void GaussianBeamStart(benchmark::State& state) { firstStretch(state, beamOn("300")); }

// The beam on a 0.6 mm drop: its stretches through the shape coefficients and the series.
void GaussianBeamLarge(benchmark::State& state) { longestGap(state, beamOn("600")); }

// Surface waves of 2000 colours over the finest grid, from the press of "New plot" on.
void SurfaceWaveColoursStart(benchmark::State& state)
{
    firstStretch(state, [](app::MainWindow& w) {
        w.cboType->setCurrentIndex(w.cboType->findText("Surface wave"));
        type(w.txtRefractImag, "0");
        w.optDisp->setChecked(true);
        setCombo(w.cboWave, "2000");
        everyAngle(w, "0.0005");
    });
}

// The Mie series over the finest grid, from the press of "New plot" on.
void MieFinestStart(benchmark::State& state)
{
    firstStretch(state, [](app::MainWindow& w) {
        type(w.txtRadius, "1000");
        everyAngle(w, "0.0005");
    });
}

// Huygens' wavelets of the rainbow ray of a 100 um drop: `rays` rays over angles `step` apart.
void huygensSetUp(app::MainWindow& w, const char* rays, const char* step)
{
    special(w);
    w.cboType->setCurrentIndex(w.cboType->findText("Huygens"));
    w.cboRays->setCurrentIndex(w.cboRays->findText("2"));
    type(w.txtRefractImag, "0");
    type(w.txtRadius, "100");
    type(w.txtAngle, rays);
    everyAngle(w, step);
}

// Huygens' wavelets of 3e7 rays, from the press of "New plot" on, and its stretches.
void HuygensManyRays(benchmark::State& state)
{
    longestGap(state, [](app::MainWindow& w) { huygensSetUp(w, "30000000", "1"); });
}

// F11 on an impulse response of 8192 points, 0 .. 180 degrees in 0.25 degree steps (721 rows of
// each map), with the longest pulse: the longest stretch of the convolution between two ticks.
void ConvolutionGap(benchmark::State& state)
{
    platform::ScopedDialogs dialogs;
    auto w = startedWindow();
    w->cboGraph->setCurrentIndex(w->cboGraph->findText("Impulse response"));
    w->dlogImpulse->txtWavelength->setText("0.65");
    setCombo(w->dlogImpulse->cboFFT, "8192");
    w->dlogImpulse->cboPulseDuration->setEditText("1000");
    w->dlogImpulse->OKButton->click();
    type(w->txtRadius, "0.1");
    everyAngle(*w, "0.25");
    w->SetupState = 1;
    w->cmdNewPlot->click();
    if (w->MapPerp.cols != 8193) {
        state.SkipWithError("no impulse response to convolve");
        return;
    }
    wholeRunGap(state, *w, [&w] {
        int key = 122, shift = 0;
        app::Form_KeyDown(*w, key, shift);
    });
}

// A 14 mm drop over 18001 angles: the Mie order loop.
void MieAngles(benchmark::State& state)
{
    longestGap(state, [](app::MainWindow& w) {
        type(w.txtRadius, "14000");
        everyAngle(w, "0.01");
    });
}

// The Airy theory of the orders 2 to 100000.
void AiryOrders(benchmark::State& state)
{
    longestGap(state, [](app::MainWindow& w) {
        w.cboType->setCurrentIndex(w.cboType->findText("Airy"));
        app::SetText(w.cboRays, "Multiple");
        w.dlogP->chkMultStep->setChecked(true);
        w.dlogP->txtPmin->setText("2");
        w.dlogP->txtPmax->setText("100000");
        w.dlogP->txtPstep->setText("1");
        type(w.txtRefractImag, "0");
        everyAngle(w, "0.01");
    });
}

// Huygens' wavelets of a million rays.
void HuygensRays(benchmark::State& state)
{
    longestGap(state, [](app::MainWindow& w) { huygensSetUp(w, "1000000", "0.1"); });
}

// Geometrical optics ("Descartes") of the order 100000 of a 1 mm drop: many ray families at
// every angle.
void DescartesHighOrder(benchmark::State& state)
{
    longestGap(state, [](app::MainWindow& w) {
        w.cboType->setCurrentIndex(w.cboType->findText("Descartes"));
        w.cboRays->setCurrentText("100000");
        type(w.txtRefractImag, "0");
        type(w.txtRadius, "1000");
        everyAngle(w, "0.1");
    });
}

// Asymptotic diffraction by a 1 m drop.
void AsymptoticDiffraction(benchmark::State& state)
{
    longestGap(state, [](app::MainWindow& w) {
        special(w);
        w.cboType->setCurrentIndex(w.cboType->findText("Diffraction new"));
        type(w.txtRadius, "1000000");
        everyAngle(w, "0.1");
    });
}

// A Gaussian beam on a 0.3 mm drop: the beam-shape coefficients, then the series.
void GaussianBeam(benchmark::State& state) { longestGap(state, beamOn("300")); }

// "Qext/Qsca/Qabs v. size x" over x = 1 .. 100000.
void SizeSweep(benchmark::State& state)
{
    longestGap(state, [](app::MainWindow& w) {
        w.cboGraph->setCurrentIndex(w.cboGraph->findText("Qext/Qsca/Qabs v. size x"));
        w.mnuXStepLog->setChecked(false);
        type(w.txtXmin, "1");
        type(w.txtXmax, "100000");
        setCombo(w.cboStep, "1");
    });
}

// "Qext/Qsca/Qabs v. size x" in 9 999 999 logarithmic steps from x = 1 to 100: the first
// stretch, before which the window sizes the run's arrays of ten million points.
void LogSweepStart(benchmark::State& state)
{
    firstStretch(state, [](app::MainWindow& w) {
        w.cboGraph->setCurrentIndex(w.cboGraph->findText("Qext/Qsca/Qabs v. size x"));
        w.mnuXStepLog->setChecked(true);
        type(w.txtXmin, "1");
        type(w.txtXmax, "100");
        setCombo(w.cboStep, "9999999");
    });
}

// The finest grid (360 001 angles) of a small drop: the run's last drawing.
void FinestGridEnd(benchmark::State& state)
{
    wholeRunGap(state, [](app::MainWindow& w) {
        type(w.txtRadius, "1");
        everyAngle(w, "0.0005");
    });
}

// A map of 1000 columns over the radius: its last column and the map drawn at its end.
void AngleMapEnd(benchmark::State& state)
{
    wholeRunGap(state, [](app::MainWindow& w) {
        w.cboGraph->setCurrentIndex(w.cboGraph->findText("Map: angle v. radius"));
        type(w.txtF9_min, "1");
        type(w.txtF9_max, "2");
        type(w.txtF9_step, "1000");
        everyAngle(w, "0.5");
    });
}

// Surface waves of one colour on the finest grid.
void SurfaceWaveFinest(benchmark::State& state)
{
    wholeRunGap(state, [](app::MainWindow& w) {
        w.cboType->setCurrentIndex(w.cboType->findText("Surface wave"));
        type(w.txtRefractImag, "0");
        everyAngle(w, "0.0005");
    });
}

BENCHMARK(AngleWavelengthMapStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(GaussianBeamStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(GaussianBeamLarge)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SurfaceWaveColoursStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(MieFinestStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(HuygensManyRays)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ConvolutionGap)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LogSweepStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FinestGridEnd)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(AngleMapEnd)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SurfaceWaveFinest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(MieAngles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(AiryOrders)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(HuygensRays)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(DescartesHighOrder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(AsymptoticDiffraction)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(GaussianBeam)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SizeSweep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
