// Speed of the ray time delays. "Traced": the fan of 1001 rays of order p = 2 traced through a
// radial profile in steps of 1e-4 radius (about 2e4 steps per chord); "per_step" is the time of
// one step, from the steps the rays of the fan take (each chord 2 cos r radii long). "Cheap" is a
// profile of one index (no bending between steps), "Graded" the Luneburg lens n^2 = 2 - r^2
// (a bend at every step). "Closed" times the closed formulas per ray.
#include <benchmark/benchmark.h>

#include <cmath>

#include "timedomain/TimeDelay.h"

namespace {

// The steps of the fan of order p through a sphere of constant index n: p chords of 2 cos r.
double fanSteps(int p, double n, double h)
{
    double steps = 0;
    for (int k = 1; k <= 1000; ++k) {
        const double sr = (k / 1000.0) / n;
        if (sr < 1) steps += p * 2 * std::sqrt(1 - sr * sr) / h;
    }
    return steps;
}

void traced(benchmark::State& state, std::function<double(double)> profile, double stepsPerRun)
{
    timedomain::TimeDelayContext c;
    c.kind = timedomain::DelaySphere::Traced;
    c.p = 2;
    c.radius = 10;
    c.profile = std::move(profile);
    for (auto _ : state) {
        auto t = timedomain::RayDelays(c);
        benchmark::DoNotOptimize(t.DelayTime.data());
    }
    state.counters["per_step"] =
        benchmark::Counter(stepsPerRun, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void TracedCheap(benchmark::State& state)
{
    traced(
        state, [](double) { return 1.333; }, fanSteps(2, 1.333, 1e-4));
}
BENCHMARK(TracedCheap)->Unit(benchmark::kMillisecond);

void TracedGraded(benchmark::State& state)
{
    // A ray of the lens runs along a longer, curved chord; the straight-chord count is a floor.
    traced(
        state, [](double r) { return std::sqrt(2 - r * r); }, fanSteps(2, 1.0, 1e-4));
}
BENCHMARK(TracedGraded)->Unit(benchmark::kMillisecond);

void Closed(benchmark::State& state)
{
    timedomain::TimeDelayContext c;
    c.kind = timedomain::DelaySphere(state.range(0));
    c.p = 2;
    c.radius = 10;
    for (auto _ : state) {
        auto t = timedomain::RayDelays(c);
        benchmark::DoNotOptimize(t.DelayTime.data());
    }
    state.counters["per_ray"] =
        benchmark::Counter(1001, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(Closed)
    ->Arg(int(timedomain::DelaySphere::Homogeneous))
    ->Arg(int(timedomain::DelaySphere::Coated))
    ->Arg(int(timedomain::DelaySphere::ModLuneburg))
    ->Arg(int(timedomain::DelaySphere::Luneburg));

}  // namespace
