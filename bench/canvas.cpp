// Drawing speed of the canvas: a curve of 1000 segments and a filled box, as a graph redraw does.
#include "platform/Canvas.h"
#include "platform/TestApp.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <utility>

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

// One graph after another as "New plot" draws them on a 1600 x 1141 picture: kept for the
// command, cleared with the plot area filled, a grid of 18 by 10 lines, labels and a curve of
// 1800 segments. Arg 1 clears to the same colours each time (only what was drawn is rewritten),
// Arg 0 changes the back colour every time (the whole picture is rewritten).
static void BM_GraphAfterGraph(benchmark::State& state)
{
    ensureApplication();
    Canvas c(15 * 1600, 15 * 1141);
    const bool same = state.range(0) == 1;
    long n = 0;
    for (auto _ : state) {
        c.KeepPicture();
        // Three colours in turn: the two pictures a command swaps between never meet their own.
        c.BackColor = same ? 0xF0F0F0 : 0xF0F0F0 - 0x010101 * (n++ % 3);
        c.ClsWithBox(1000, 1500, 23000, 15000, 0xE0FFFF);
        for (int i = 0; i <= 18; ++i) c.Line(1000 + 22000.0 * i / 18, 1500, 1000 + 22000.0 * i / 18, 15000, 0xFFFF80);
        for (int i = 0; i <= 10; ++i) c.Line(1000, 1500 + 13500.0 * i / 10, 23000, 1500 + 13500.0 * i / 10, 0xFFFF80);
        for (int i = 0; i <= 10; ++i) {
            c.CurrentX = 300;
            c.CurrentY = 1400 + 13500.0 * i / 10;
            c.Print(QStringLiteral("1E-0") + QString::number(i));
        }
        c.CurrentX = 1000;
        c.CurrentY = 8000;
        for (int i = 1; i <= 1800; ++i)
            c.LineTo(1000 + 22000.0 * i / 1800, 8000 - 6000 * std::sin(i * 0.05) * std::exp(-i * 0.001), 0x0000FF);
        c.ReleaseKeptPicture();
        benchmark::DoNotOptimize(std::as_const(c).image().constBits());
    }
}
BENCHMARK(BM_GraphAfterGraph)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The cells of a colour map as its columns draw them: 3 panels of 100 columns 4 pixels wide by
// 150 rows 2 pixels tall, after a clear, in colours that change from cell to cell.
static void BM_MapCells(benchmark::State& state)
{
    ensureApplication();
    Canvas c(15 * 1280, 15 * 800);
    for (auto _ : state) {
        c.Cls();
        for (int p = 0; p < 3; ++p)
            for (int col = 0; col < 100; ++col)
                for (int row = 0; row < 150; ++row) {
                    const double x = 15.0 * (20 + 410 * p + 4 * col), y = 15.0 * (100 + 2 * row);
                    c.FilledBox(x, y, x + 45, y + 15, long((col * 7 + row * 13 + p) % 251) * 0x010101);
                }
        benchmark::DoNotOptimize(std::as_const(c).image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * 3 * 100 * 150);
}
BENCHMARK(BM_MapCells)->Unit(benchmark::kMillisecond);
