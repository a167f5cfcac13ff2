// An angle graph over 30 wavelengths (water drop of radius 10 um, 0 to 180 degrees in steps of
// 0.1): the whole "New plot" with drawing, the 30 bare Mie series it needs for comparison, and
// the redrawing from the stored sums (colour maxima, curves and strips) per displayed angle, with
// box and with cubic strips. The run without its pictures is the first less the redrawing.
#include <benchmark/benchmark.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <vector>

#include "app/App.h"
#include "app/MainWindow.h"
#include "colour/Render.h"
#include "materials/Materials.h"
#include "numerics/Mie.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "run/Internal.h"
#include "run/Methods.h"
#include "run/Run.h"
#include "support/Window.h"

namespace {

using bench::application;

struct Spectral {
    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
    Spectral()
    {
        application();
        auto& env = app::startupEnvironment();
        env.displaySize = QSize(1600, 1200);
        env.decimalSymbol = QChar('.');
        env.programFolder = QString(ORVALIS_BENCH_DATA);
        w = std::make_unique<app::MainWindow>();
        w->canvas().Resize(1600 * platform::TwipsPerPixel, 1141 * platform::TwipsPerPixel);
        app::Form_Load(*w);
        w->txtRadius->setText("10");
        w->cboWave->setEditText("30");
        newPlot();
    }
    ~Spectral()
    {
        w.reset();
        app::startupEnvironment() = {};
    }
    bool newPlot()
    {
        w->SetupState = 1;
        run::cmdNewPlot_Click(*w);
        return w->SetupState == 0 && w->NumWavelengths == 30 && dialogs->messages().empty();
    }
};

void BM_ThirtyWavelengthNewPlot(benchmark::State& state)
{
    Spectral s;
    if (!s.newPlot()) return state.SkipWithError("the spectral run did not complete");
    for (auto _ : state) {
        s.newPlot();
        benchmark::DoNotOptimize(s.w->ColourSumPerp(0, 901));
    }
}
BENCHMARK(BM_ThirtyWavelengthNewPlot)->Unit(benchmark::kMillisecond);

void BM_ThirtyMieSeriesAlone(benchmark::State& state)
{
    Spectral s;
    auto& w = *s.w;
    if (!s.newPlot()) return state.SkipWithError("the spectral run did not complete");
    std::vector<double> x, mr, mi;
    for (int k = 1; k <= 30; ++k) {
        const double lambda = w.Wavelengths[std::size_t(k)];
        mr.push_back(materials::RefRel(w, lambda));
        mi.push_back(w.RefRelImag);
        x.push_back(6.28318530717958 * 10 / lambda);
    }
    numerics::AmplitudeArray S1, S2;
    for (auto _ : state) {
        for (std::size_t k = 0; k < x.size(); ++k) {
            int nang = 901;
            double qe = 0, qs = 0, qb = 0, g = 0;
            numerics::BHMIE(x[k], mr[k], mi[k], nang, S1, S2, qe, qs, qb, g, 1, 1801);
            benchmark::DoNotOptimize(S1.data());
        }
    }
}
BENCHMARK(BM_ThirtyMieSeriesAlone)->Unit(benchmark::kMillisecond);

// The colour maxima over the displayed angles and the whole spectral picture; time per angle.
void replot(benchmark::State& state, bool cubic)
{
    Spectral s;
    auto& w = *s.w;
    if (!s.newPlot()) return state.SkipWithError("the spectral run did not complete");
    if (cubic) w.mnuInterpolate->setChecked(true);
    const int points = w.XLast - w.XFirst + 1;
    for (auto _ : state) {
        w.MaxPerp = w.MaxPar = w.MaxBoth = w.MaxUnpol = 0;
        for (int j = w.XFirst; j <= w.XLast; ++j) {
            w.AngleLoop = j;
            colour::PlotN(w);
        }
        colour::PlotNColour(w);
        benchmark::DoNotOptimize(w.MaxBoth);
    }
    state.SetItemsProcessed(state.iterations() * points);
    state.counters["us_per_angle"] =
        benchmark::Counter(double(points), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
void BM_SpectralReplotBoxStrips(benchmark::State& state) { replot(state, false); }
void BM_SpectralReplotCubicStrips(benchmark::State& state) { replot(state, true); }
BENCHMARK(BM_SpectralReplotBoxStrips)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpectralReplotCubicStrips)->Unit(benchmark::kMillisecond);

}  // namespace
