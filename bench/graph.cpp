// The cost of drawing the default angle graph: the frame with its logarithmic axis, and the two
// series of 1801 points each through the display chain.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <memory>

#include "app/MainWindow.h"
#include "graph/Graph.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/TestApp.h"

namespace {

// Times the redraw of an angle graph from made-up curves, and GridxStep by itself. The Window
// constructor sets by hand the boxes, index range and curves, so no scattering series is timed.
// One Window is built before the timed loop, and each pass calls Display and PolarLabel on it with
// the same curves.
struct Window {
    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> owner = std::make_unique<app::MainWindow>();
    app::MainWindow& w = *owner;
    Window()
    {
        w.cboYmax->addItems({"Automatic"});
        w.cboYmin->addItems({"Automatic"});
        w.cboPol->addItems({"Perpendicular", "Parallel", "Both", "Unpolarised", "All 3"});
        w.cboPol->setCurrentIndex(2);
        w.cboStep->setCurrentText("0.1");
        w.txtXmin->setText("0");
        w.txtXmax->setText("180");
        w.ScreenWidthPx = 1920;
        w.ScreenHeightPx = 1080;
        w.canvas().Resize(28800, 16200);
        w.SetupState = 1;
        graph::mnuLarge_Click(w);
        w.mnuTrueColour->setChecked(true);
        w.mnuPlaneWave->setChecked(true);
        w.optLog->setChecked(true);
        w.Wavelength = 0.65;
        w.PointsPer90 = 901;
        w.CalcFirst = 1;
        w.CalcLast = 1801;
        // Curves count from 1: 1802 elements make index 1801 valid and leave index 0 unused.
        for (auto* v : {&w.Curve1, &w.Curve2, &w.Curve3}) v->assign(1802, 0.0);
        for (int j = 1; j <= 1801; ++j) {
            const double t = (j - 1) * 0.1 * 3.14159265358979 / 180;
            // Falls from about 1.1e7 at 0 degrees to 10 at 180. The bracket never drops below 0.1,
            // so every value stays positive, as a logarithmic axis needs.
            w.Curve1[std::size_t(j)] = 1e7 * std::exp(-20 * t) * (1.1 + std::sin(60 * t)) + 10;
            w.Curve2[std::size_t(j)] = 0.7 * w.Curve1[std::size_t(j)];
            w.Curve3[std::size_t(j)] = 0.85 * w.Curve1[std::size_t(j)];
        }
        w.PlotType = 1;
    }
};

void BM_DefaultAngleGraph(benchmark::State& state)
{
    platform::ensureApplication();
    Window win;
    for (auto _ : state) {
        graph::Display(win.w, win.w.Curve1, win.w.Curve2, win.w.Curve3);
        graph::PolarLabel(win.w);
    }
}
BENCHMARK(BM_DefaultAngleGraph)->Unit(benchmark::kMillisecond);

void BM_GridxStep(benchmark::State& state)
{
    double a = 0, b = 180, s = 0, r = 0, l = 0;
    for (auto _ : state) {
        graph::GridxStep(a, b, s, r, l);
        benchmark::DoNotOptimize(s);
        // Shifts the upper limit slightly each pass, so that the call cannot be reduced to one
        // constant result.
        b += 1e-9;
    }
}
BENCHMARK(BM_GridxStep);

}  // namespace
