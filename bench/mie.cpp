// Speed of the plane-wave Mie series on the 0.1 degree grid (NANG = 901,
// angle indices 1 to 1801) for m = 1.33. "per_order_angle" is the time of one
// call divided by (orders summed x angles).
#include <benchmark/benchmark.h>

#include "numerics/Mie.h"

namespace {

void BM_Bhmie(benchmark::State& state)
{
    const double x = static_cast<double>(state.range(0));
    numerics::MieContext ctx;
    numerics::MieCoefficients coefficients;
    ctx.coefficients = &coefficients;
    numerics::AmplitudeArray S1, S2;
    double Qext = 0, Qsca = 0, Qback = 0, Gsca = 0;
    int NANG = 901;
    for (auto _ : state) {
        numerics::BHMIE(x, 1.33, 0.0, NANG, S1, S2, Qext, Qsca, Qback, Gsca, 1, 2 * NANG - 1, ctx);
        benchmark::DoNotOptimize(S1.data());
        benchmark::DoNotOptimize(Qext);
    }
    const double work = static_cast<double>(ctx.limits.NTerms) * (2 * NANG - 1);
    state.counters["orders"] = ctx.limits.NTerms;
    state.counters["per_order_angle"] =
        benchmark::Counter(work, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The same sphere with a small absorption: the complex branch.
void BM_BhmieAbsorbing(benchmark::State& state)
{
    const double x = static_cast<double>(state.range(0));
    numerics::MieContext ctx;
    numerics::AmplitudeArray S1, S2;
    double Qext = 0, Qsca = 0, Qback = 0, Gsca = 0;
    int NANG = 901;
    for (auto _ : state) {
        numerics::BHMIE(x, 1.33, 1e-4, NANG, S1, S2, Qext, Qsca, Qback, Gsca, 1, 2 * NANG - 1, ctx);
        benchmark::DoNotOptimize(S1.data());
    }
    const double work = static_cast<double>(ctx.limits.NTerms) * (2 * NANG - 1);
    state.counters["per_order_angle"] =
        benchmark::Counter(work, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Efficiency graphs: three angles only, so the coefficient work dominates.
void BM_BhmieThreeAngles(benchmark::State& state)
{
    const double x = static_cast<double>(state.range(0));
    numerics::MieContext ctx;
    numerics::AmplitudeArray S1, S2;
    double Qext = 0, Qsca = 0, Qback = 0, Gsca = 0;
    int NANG = 2;
    for (auto _ : state) {
        numerics::BHMIE(x, 1.33, 0.0, NANG, S1, S2, Qext, Qsca, Qback, Gsca, 1, 3, ctx);
        benchmark::DoNotOptimize(Qext);
    }
    state.counters["per_order"] =
        benchmark::Counter(static_cast<double>(ctx.limits.NTerms),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_Bhmie)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BhmieAbsorbing)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BhmieThreeAngles)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
