// The relative index as a spectral run asks for it: the wavelengths of a run in turn, each call
// reading the window's boxes and writing the index boxes back, with the boxes unchanged between
// runs (the default water drop, IAPWS sphere in vacuum) and with the sphere's box typed.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QLineEdit>
#include <memory>
#include <vector>

#include "app/App.h"
#include "app/MainWindow.h"
#include "materials/Materials.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "support/Window.h"

namespace {

struct Window {
    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
    Window()
    {
        bench::application();
        auto& env = app::startupEnvironment();
        env.displaySize = QSize(1600, 1200);
        env.decimalSymbol = QChar('.');
        env.programFolder = QString(ORVALIS_BENCH_DATA);
        w = std::make_unique<app::MainWindow>();
        app::Form_Load(*w);
        w->NumWavelengths = 10;
    }
    ~Window()
    {
        w.reset();
        app::startupEnvironment() = {};
    }
};

void BM_RefRelTenWavelengths(benchmark::State& state)
{
    Window s;
    std::vector<double> lambdas;
    for (int k = 0; k < 10; ++k) lambdas.push_back(0.4 + 0.03 * k);
    for (auto _ : state)
        for (double l : lambdas) benchmark::DoNotOptimize(materials::RefRel(*s.w, l));
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_RefRelTenWavelengths);

}  // namespace
