// Speed of the approximate methods on the 0.1 degree grid (NANG = 901, angle indices 1 to
// 1801), water (m = 1.333). "per_ray" is the time of one "Young" call divided by the rays it
// locates (orders 0 to 10, every family at every angle); "per_angle" the time of one call of
// the small-sphere limit or of diffraction divided by the angles it fills.
#include <benchmark/benchmark.h>

#include <cmath>

#include "rayoptics/RayOptics.h"

namespace {

constexpr int NANG = 901;
constexpr double kPi = 3.14159265358979;

rayoptics::GOContext young()
{
    rayoptics::GOContext c;
    c.phased = true;
    c.m = 1.333;
    c.angleStep = (kPi / 2) / (NANG - 1);
    for (int p = 0; p <= 10; ++p) c.orders.push_back(p);
    return c;
}

// The rays a run of these orders locates, counted outside the timed loop.
double raysLocated(const rayoptics::GOContext& c)
{
    rayoptics::RayGeometry g;
    double n = 0;
    for (int p : c.orders) {
        rayoptics::BuildBranchTable(g, p, c.m);
        for (int j = 1; j <= 2 * NANG - 1; ++j) {
            double theta = (j - 1) * c.angleStep;
            if (std::fabs(std::sin(theta)) < 0.0001) theta += 0.0001;
            for (int k = 0; k <= g.RayFamilyCount; ++k)
                if (rayoptics::LocateRay(g, k, p, c.m, theta)) ++n;
        }
    }
    return n;
}

void BM_Young(benchmark::State& state)
{
    const double x = double(state.range(0));
    rayoptics::GOContext c = young();
    numerics::AmplitudeArray S1, S2;
    double Qext = 0, Qsca = 0, Qback = 0, Gsca = 0;
    for (auto _ : state) {
        rayoptics::GO(x, NANG, S1, S2, Qext, Qsca, Qback, Gsca, 1, 2 * NANG - 1, c);
        benchmark::DoNotOptimize(S1.data());
    }
    const double rays = raysLocated(c);
    state.counters["rays"] = rays;
    state.counters["per_ray"] =
        benchmark::Counter(rays, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Rayleigh(benchmark::State& state)
{
    rayoptics::ApproxContext c;
    c.angleStep = (kPi / 2) / (NANG - 1);
    numerics::AmplitudeArray S1, S2;
    std::vector<double> mu;
    double Qext = 0, Qsca = 0, Qback = 0, Gsca = 0;
    for (auto _ : state) {
        rayoptics::Rayleigh(0.1, 1.33, 0.01, NANG, S1, S2, Qext, Qsca, Qback, Gsca, 1, 2 * NANG - 1, mu, c);
        benchmark::DoNotOptimize(S1.data());
    }
    state.counters["per_angle"] =
        benchmark::Counter(2 * NANG - 1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Diffraction(benchmark::State& state)
{
    const double x = double(state.range(0));
    rayoptics::ApproxContext c;
    c.angleStep = (kPi / 2) / (NANG - 1);
    numerics::AmplitudeArray S1, S2;
    double Qext = 0, Qsca = 0, Qback = 0, Gsca = 0;
    for (auto _ : state) {
        rayoptics::Diffraction(x, NANG, S1, S2, Qext, Qsca, Qback, Gsca, 1, 2 * NANG - 1, c);
        benchmark::DoNotOptimize(S1.data());
    }
    state.counters["per_angle"] =
        benchmark::Counter(2 * NANG - 1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_Young)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rayleigh)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Diffraction)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
