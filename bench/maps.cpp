// Speed of the maps in the real window (offscreen):
// (a) "Map: Q v. RI & size x", 41 x 101 cells, x 1 to 1000: the whole "New plot" with drawing,
//     and "per_cell_ratio" = its time over the time of the bare Mie series (NANG 2) at the same
//     cells;
// (b) "Map: angle v. radius", 6 columns of 1001 angles (0 to 100 degrees every 0.1): the whole
//     "New plot", and "per_column_ratio" over the bare Mie series on each column's grid;
// (c) the redraw of a stored 201 x 1801 map; "per_cell" is the time of one cell.
#include <benchmark/benchmark.h>
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include <chrono>
#include <cmath>
#include <memory>

#include "app/App.h"
#include "app/MainWindow.h"
#include "maps/Maps.h"
#include "numerics/Mie.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "run/Run.h"
#include "selection/GraphFamily.h"
#include "support/Window.h"

namespace {

using bench::application;
using bench::setCombo;

// Drives a started main window as a user would, filling its boxes and clicking "New plot", and
// sets the time against bare BHMIE calls for the same cells or columns. The first two benchmarks
// add up the click times themselves, because their ratio needs a figure the library does not hand
// back inside the function. The third runs no calculation: it fills the stored maps by hand and
// times PlotLee alone. Each benchmark builds its own window before the timed loop.
void type(QLineEdit* e, const QString& t)
{
    e->setFocus();
    e->selectAll();
    // Inserting over the selection replaces the old text and goes through the box's validator,
    // which setText would bypass.
    e->insert(t);
}

std::unique_ptr<app::MainWindow> startedWindow()
{
    application();
    auto& env = app::startupEnvironment();
    env.displaySize = QSize(1600, 1200);
    env.decimalSymbol = QChar('.');
    // The data folder is found relative to this source file, so the source tree must still be in
    // place when the benchmark runs.
    env.programFolder = QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + QStringLiteral("/../data");
    auto w = std::make_unique<app::MainWindow>();
    w->resize(1600, 1160);
    w->canvas().Resize(1600 * platform::TwipsPerPixel, 1141 * platform::TwipsPerPixel);
    app::Form_Load(*w);
    return w;
}

using bench::chooseGraph;

double seconds(const std::chrono::steady_clock::time_point& t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_QMapPerCell(benchmark::State& state)
{
    platform::ScopedDialogs dialogs;
    auto w = startedWindow();
    // Clears the dialog record after startup; a message present after the loop marks the benchmark
    // as failed with that text.
    dialogs->calls.clear();
    chooseGraph(*w, QStringLiteral("Map: Q v. RI & size x"));
    type(w->txtF9_min, "1.1");
    type(w->txtF9_max, "1.5");
    // 40 steps from 1.1 to 1.5 give 41 columns 0.01 apart, the same indices as 1.1 + 0.01 * c in
    // the bare series.
    type(w->txtF9_step, "40");
    type(w->txtF9_fixed, "0");
    type(w->txtXmin, "1");
    type(w->txtXmax, "1000");
    setCombo(w->cboStep, "100");
    type(w->txtRefractMedium, "1");
    double map = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        w->cmdNewPlot->click();
        map += seconds(t0);
    }
    if (!dialogs->messages().empty()) state.SkipWithError(dialogs->lastMessage()->prompt.toStdString().c_str());
    // The bare series at the same cells.
    numerics::AmplitudeArray S1, S2;
    const auto t0 = std::chrono::steady_clock::now();
    // Sizes are spaced by a constant factor, about 1.0715: k = 0 gives x = 1000, k = 50 about 31.6
    // and k = 100 gives 1.
    const double q = std::pow(1000.0, 1.0 / 100);
    for (int c = 0; c <= 40; ++c)
        for (int k = 0; k <= 100; ++k) {
            int nang = 2;
            double qe = 0, qs = 0, qb = 0, g = 0;
            // Only angle index 1 is asked for, so nearly all the time goes into the orders rather
            // than the angle sums.
            numerics::BHMIE(1000 / std::pow(q, k), 1.1 + 0.01 * c, 0, nang, S1, S2, qe, qs, qb, g, 1, 1);
            benchmark::DoNotOptimize(qe);
        }
    const double bare = seconds(t0);
    // The summed clicks are divided by the number of passes first, since the bare series ran over
    // the cells just once.
    state.counters["per_cell_ratio"] = map / double(state.iterations()) / bare;
}
// A fixed count spares the trial runs the library would otherwise make to choose one, each with a
// new window and another bare series.
BENCHMARK(BM_QMapPerCell)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_AngleMapPerColumn(benchmark::State& state)
{
    platform::ScopedDialogs dialogs;
    auto w = startedWindow();
    dialogs->calls.clear();
    chooseGraph(*w, QStringLiteral("Map: angle v. radius"));
    type(w->txtRefractReal, "1.33");
    type(w->txtRefractImag, "0");
    type(w->txtRefractMedium, "1");
    type(w->txtLambda, "0.65");
    type(w->txtF9_min, "10");
    type(w->txtF9_max, "60");
    // Five steps from 10 to 60 give the radii 10, 20 .. 60, which the bare series repeats as 10 +
    // 10 * c.
    type(w->txtF9_step, "5");
    type(w->txtXmin, "0");
    type(w->txtXmax, "100");
    setCombo(w->cboStep, "0.1");
    w->optPoint->click();
    double map = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        w->cmdNewPlot->click();
        map += seconds(t0);
    }
    if (!dialogs->messages().empty()) state.SkipWithError(dialogs->lastMessage()->prompt.toStdString().c_str());
    // The index range is read back from the window after the plots, so that the bare series covers
    // the same angles.
    const int first = w->CalcFirst, last = w->CalcLast;
    numerics::AmplitudeArray S1, S2;
    const auto t0 = std::chrono::steady_clock::now();
    for (int c = 0; c <= 5; ++c) {
        int nang = 901;
        double qe = 0, qs = 0, qb = 0, g = 0;
        numerics::BHMIE(6.28318530717958 * (10 + 10 * c) / 0.65, 1.33, 0, nang, S1, S2, qe, qs, qb, g, first, last);
        benchmark::DoNotOptimize(S1.data());
    }
    const double bare = seconds(t0);
    state.counters["per_column_ratio"] = map / double(state.iterations()) / bare;
}
BENCHMARK(BM_AngleMapPerColumn)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlotLeePerCell(benchmark::State& state)
{
    platform::ScopedDialogs dialogs;
    auto w = startedWindow();
    dialogs->calls.clear();
    chooseGraph(*w, QStringLiteral("Map: angle v. radius"));
    type(w->txtF9_min, "10");
    type(w->txtF9_max, "100");
    type(w->txtF9_step, "200");
    type(w->txtXmin, "0");
    type(w->txtXmax, "180");
    setCombo(w->cboStep, "0.1");
    w->optPoint->click();
    // No run takes place here, so the range it would leave is set by hand: 180 / 0.1 + 1 = 1801
    // angles.
    w->XFirst = w->CalcFirst = 1;
    w->XLast = w->CalcLast = 1801;
    w->CalcXMin = 0;
    w->CalcXMax = 180;
    for (run::FloatGrid* g :
         {&w->MapPerp, &w->MapPar, &w->MapPerpG, &w->MapParG, &w->MapPerpB, &w->MapParB, &w->SunMapPerpR,
          &w->SunMapParR, &w->SunMapPerpG, &w->SunMapParG, &w->SunMapPerpB, &w->SunMapParB})
        g->redim(1801, 200);
    w->MapColumnInfo.redim(200, 3);
    // The sine turns faster with each column, by 0.01 radian per row in column 0 and 2.01 in
    // column 200, so the picture varies in both directions with values from 0 to 2.
    for (int c = 0; c <= 200; ++c)
        for (int r = 0; r <= 1800; ++r) w->MapPerp(r, c) = w->MapPar(r, c) = float(1 + std::sin(0.01 * r * (1 + c)));
    w->SetupState = 0;
    for (auto _ : state) {
        maps::PlotLee(*w);
        benchmark::DoNotOptimize(w->SunMapPerpR.data.data());
    }
    // Total time divided by passes x 361 thousand-odd cells (201 x 1801 = 362001): a redraw of
    // 36.2 ms would show as about 100 ns.
    state.counters["per_cell"] =
        benchmark::Counter(201.0 * 1801, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlotLeePerCell)->Unit(benchmark::kMillisecond);

}  // namespace
