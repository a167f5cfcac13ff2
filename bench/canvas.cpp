// Drawing speed of the canvas: a curve of 1000 segments and a filled box, as a graph redraw does.
#include "platform/Canvas.h"
#include "platform/TestApp.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace platform;

static void BM_CurveAndBox(benchmark::State& state)
{
    ensureApplication();
    Canvas c(15 * 1200, 15 * 800);
    const int mode = int(state.range(0));
    for (auto _ : state) {
        c.DrawMode = vbCopyPen;
        c.FilledBox(1000, 3400, 16000, 11000, 0xFFFFFF);
        c.DrawMode = mode;
        c.CurrentX = 1000;
        c.CurrentY = 7000;
        for (int i = 1; i <= 1000; ++i) {
            const double x = 1000 + 15.0 * i;
            const double y = 7000 - 3000 * std::sin(i * 0.02) * std::exp(-i * 0.002);
            c.LineTo(x, y, 0x0000FF);
        }
        benchmark::DoNotOptimize(c.image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_CurveAndBox)->Arg(vbCopyPen)->Arg(vbXorPen);

static void BM_PrintLabels(benchmark::State& state)
{
    ensureApplication();
    Canvas c(15 * 1200, 15 * 800);
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            c.CurrentX = 500;
            c.CurrentY = 500 + 200.0 * i;
            c.Print(QStringLiteral("1.23E+05"));
        }
        benchmark::DoNotOptimize(c.image().constBits());
    }
}
BENCHMARK(BM_PrintLabels);
