// The chromaticity diagram: the gamut fill of the main x-y diagram and of an inset at scale
// 27000 (the selection 0.30-0.60 square), and the whole "Replot" of a "CIE plot" run of 801
// angles (137 to 145 degrees in steps of 0.01) with the three tracks of "All 3".
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <memory>

#include "app/App.h"
#include "app/MainWindow.h"
#include "colour/Cie.h"
#include "graph/Graph.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "run/Run.h"
#include "support/Window.h"

namespace {

using bench::application;

// Holds the main window in which the constructor makes the "CIE plot" run. Since dialogs is
// declared before w, the scripted dialogs are in place before the window is made and outlive it.
struct Cie {
    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
    Cie()
    {
        application();
        auto& env = app::startupEnvironment();
        env.displaySize = QSize(1600, 1200);
        env.decimalSymbol = QChar('.');
        env.programFolder = QString(ORVALIS_BENCH_DATA);
        w = std::make_unique<app::MainWindow>();
        w->canvas().Resize(1600 * platform::TwipsPerPixel, 1141 * platform::TwipsPerPixel);
        app::Form_Load(*w);
        const int i = w->cboGraph->findText("CIE plot");
        w->cboGraph->setCurrentIndex(i);
        const int p = w->cboPol->findText("All 3");
        w->cboPol->setCurrentIndex(p);
        w->SetupState = 1;
        run::cmdNewPlot_Click(*w);
    }
    ~Cie()
    {
        // The window goes while the environment it was started with still stands; left to the
        // member destructors, it would go after the reset below.
        w.reset();
        app::startupEnvironment() = {};
    }
};

// Built on the first call and shared. The benchmarks call it ahead of their timing loops, so
// start-up and the run are not timed.
Cie& window()
{
    static Cie c;
    return c;
}

// The x values of the primaries, then their y values: red is (0.64, 0.33), green (0.30, 0.60),
// blue (0.15, 0.06).
const colour::Gamut kBT709{{0.64, 0.30, 0.15}, {0.33, 0.60, 0.06}};

void BM_GamutMainDiagram(benchmark::State& state)
{
    app::MainWindow& w = *window().w;
    w.CieLeft = 1000;
    w.CieTop = 2900;
    w.CieRight = 8200;
    w.CieBottom = 11000;
    const colour::DiagramMapping m;
    for (auto _ : state) colour::ColorGamut(w, m, kBT709);
}
BENCHMARK(BM_GamutMainDiagram)->Unit(benchmark::kMillisecond);

void BM_GamutInset27000(benchmark::State& state)
{
    app::MainWindow& w = *window().w;
    colour::DiagramZoom z;
    // Fills both z.frame and z.mapping; the window takes the one and ColorGamut the other, so they
    // must come from the same call.
    colour::ZoomOfLimits(0.30, 0.60, 0.30, 0.60, colour::kInsetLeftXY, z);
    w.CieLeft = float(z.frame.left);
    w.CieTop = float(z.frame.top);
    w.CieRight = float(z.frame.right);
    w.CieBottom = float(z.frame.bottom);
    for (auto _ : state) colour::ColorGamut(w, z.mapping, kBT709);
}
BENCHMARK(BM_GamutInset27000)->Unit(benchmark::kMillisecond);

void BM_ReplotAll3(benchmark::State& state)
{
    app::MainWindow& w = *window().w;
    // 801 angles make last minus first 800. After SkipWithError the loop below runs no iteration,
    // so no return is needed.
    if (w.CalcLast - w.CalcFirst < 800) state.SkipWithError("the run did not complete");
    for (auto _ : state) graph::cmdReplot_Click(w);
}
BENCHMARK(BM_ReplotAll3)->Unit(benchmark::kMillisecond);

}  // namespace
