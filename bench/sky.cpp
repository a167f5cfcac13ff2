// Speed of the sky picture: every pixel of a 600 x 600 picture through each lens around the
// anti-solar point, from a colour table of 0.05 degree rows over 130 to 145 degrees, on a
// photograph; "per_pixel" is the time of one picture divided by its pixels. The picture and the
// table are made once, so the loop allocates nothing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "simulation/Sky.h"

namespace {

constexpr int kSize = 600;

void BM_SkyPicture(benchmark::State& state)
{
    const auto lens = simulation::Lens(state.range(0));
    const int rows = 311;  // 130 to 145 degrees plus the sun-disc margin
    std::vector<float> table(9 * std::size_t(rows));
    for (int k = 0; k < 9; ++k)
        for (int r = 0; r < rows; ++r) table[std::size_t(k) * rows + r] = float(127.5 * (1 + std::sin(0.1 * r + k)));
    simulation::SkyTable t;
    t.data = table.data();
    t.rows = rows;
    t.channel = 6;
    t.step = 0.05;
    t.angle0 = 129.75;
    t.first = 5;
    t.last = rows - 6;
    simulation::SkyView v;
    v.size = kSize;
    v.lens = simulation::LensFor(lens, 120, kSize);
    std::vector<std::uint32_t> photo(std::size_t(kSize) * kSize, 0xFF404040u), out(photo.size());
    for (auto _ : state) {
        for (int y = 0; y < kSize; ++y)
            simulation::RenderSkyRow(v, t, y, photo.data() + std::size_t(y) * kSize,
                                     out.data() + std::size_t(y) * kSize);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["per_pixel"] = benchmark::Counter(
        double(kSize) * kSize, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SkyPicture)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
