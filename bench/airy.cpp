// Speed of the rainbow's Airy theory on the 0.1 degree grid (NANG = 901, angle indices 1 to
// 1801), water (m = 1.333), order p = 2, x = 1000; "per_angle" is the time of one call divided
// by the angles it fills.
#include <benchmark/benchmark.h>

#include "rayoptics/RainbowAiry.h"

namespace {

constexpr int NANG = 901;
constexpr double kPi = 3.14159265358979;

void BM_AiryPerAngle(benchmark::State& state)
{
    numerics::AmplitudeArray S1, S2;
    rayoptics::AiryContext ctx;
    ctx.angleStep = (kPi / 2) / (NANG - 1);
    ctx.orders = {2};
    const int n = 2 * NANG - 1;
    for (auto _ : state) {
        rayoptics::Airy(1000, 103.4507, 0.65, 1.333, NANG, S1, S2, 1, n, ctx);
        benchmark::DoNotOptimize(S1.data());
    }
    state.counters["per_angle"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AiryPerAngle);

}  // namespace
