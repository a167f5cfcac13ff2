// Speed of the wavefront, surface-wave and "Young mod" methods on the 0.1 degree grid
// (NANG = 901, angle indices 1 to 1801), water (m = 1.333), order p = 2:
// - "Huygens", N = 2000 rays, x = 1000: "per_wavelet" is one call over the 2 (N + 1) wavelets of
//   every angle;
// - "Surface wave", Khare, modes 1 to 10, both paths, x = 1000: "per_angle";
// - "Young mod", x = 1000: "per_ray" is one call over the rays it locates (two per angle between
//   the rainbow and the grazing ray, one beyond).
#include <benchmark/benchmark.h>

#include <cmath>

#include "rayoptics/Huygens.h"
#include "rayoptics/RayOptics.h"
#include "rayoptics/SurfaceWave.h"

namespace {

constexpr int NANG = 901;
constexpr int kLast = 2 * NANG - 1;
constexpr double kPi = 3.14159265358979;

void BM_HuygensPerWavelet(benchmark::State& state)
{
    const int N = 2000;
    numerics::AmplitudeArray S1(kLast + 1, numerics::ComplexPair{0, 0}), S2 = S1;
    rayoptics::HuygensContext ctx;
    ctx.orders = {2};
    ctx.angleStep = (kPi / 2) / (NANG - 1);
    for (auto _ : state) {
        rayoptics::Huygens(1000, 1.333, N, NANG, S1, S2, 1, kLast, ctx);
        benchmark::DoNotOptimize(S1.data());
    }
    state.counters["per_wavelet"] = benchmark::Counter(
        double(kLast) * 2 * (N + 1), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HuygensPerWavelet)->Unit(benchmark::kMillisecond);

void BM_SurfaceWavePerAngle(benchmark::State& state)
{
    numerics::AmplitudeArray S1, S2;
    rayoptics::SurfaceWaveContext ctx;
    ctx.p = 2;
    ctx.jMin = 1;
    ctx.jMax = 10;
    ctx.angleStep = (kPi / 2) / (NANG - 1);
    for (auto _ : state) {
        rayoptics::SurfaceWave(1000, 103.4507, 0.65, 1.333, NANG, S1, S2, 1, kLast, ctx);
        benchmark::DoNotOptimize(S1.data());
    }
    state.counters["per_angle"] =
        benchmark::Counter(double(kLast), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SurfaceWavePerAngle);

void BM_YoungModPerRay(benchmark::State& state)
{
    numerics::AmplitudeArray S1, S2;
    rayoptics::GOContext ctx;
    ctx.phased = true;
    ctx.youngMod = true;
    ctx.m = 1.333;
    ctx.angleStep = (kPi / 2) / (NANG - 1);
    ctx.orders = {2};
    // The rays located: two per angle from the rainbow (137.92) to the grazing ray (165.6), one
    // beyond it up to 180 degrees.
    const double rays = 2 * (165.6 - 137.92) * 10 + (180 - 165.6) * 10;
    double qe = 0, qs = 0, qb = 0, g = 0;
    for (auto _ : state) {
        rayoptics::GO(1000, NANG, S1, S2, qe, qs, qb, g, 1, kLast, ctx);
        benchmark::DoNotOptimize(S1.data());
    }
    state.counters["per_ray"] =
        benchmark::Counter(rays, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_YoungModPerRay);

}  // namespace
