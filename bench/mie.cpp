// Speed of the plane-wave Mie series on the 0.1 degree grid (NANG = 901,
// angle indices 1 to 1801) for m = 1.33. "per_order_angle" is the time of one
// call divided by (orders summed x angles), "per_order" by the orders alone.
#include <benchmark/benchmark.h>

#include "numerics/Mie.h"

namespace {

// One series of size x = range(0), m = 1.33 + i mi, over the indices lo..hi
// of the grid of NANG points per 90 degrees.
void series(benchmark::State& state, double mi, int NANG, int lo, int hi)
{
    const double x = static_cast<double>(state.range(0));
    numerics::MieContext ctx;
    numerics::MieCoefficients coefficients;
    ctx.coefficients = &coefficients;
    numerics::AmplitudeArray S1, S2;
    double Qext = 0, Qsca = 0, Qback = 0, Gsca = 0;
    for (auto _ : state) {
        int nang = NANG;
        numerics::BHMIE(x, 1.33, mi, nang, S1, S2, Qext, Qsca, Qback, Gsca, lo, hi, ctx);
        benchmark::DoNotOptimize(S1.data());
        benchmark::DoNotOptimize(Qext);
    }
    const double orders = ctx.limits.NTerms;
    state.counters["orders"] = orders;
    state.counters["per_order_angle"] = benchmark::Counter(
        orders * (hi - lo + 1), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["per_order"] =
        benchmark::Counter(orders, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Bhmie(benchmark::State& state) { series(state, 0.0, 901, 1, 1801); }
// The same sphere with a small absorption: the complex branch.
void BM_BhmieAbsorbing(benchmark::State& state) { series(state, 1e-4, 901, 1, 1801); }
// A one-sided range, 130 to 145 degrees (the sky window, rainbow graphs): no
// index has its mirror in the range.
void BM_BhmieOneSided(benchmark::State& state) { series(state, 0.0, 901, 1301, 1451); }
// A mirrored grid of as many angles (151, 0 to 180 degrees in 1.2 degree steps): the same
// coefficients per order shared by the same count of angles, so that the two figures differ only
// by what mirroring saves in the angle sums.
void BM_BhmieMirrored151(benchmark::State& state) { series(state, 0.0, 76, 1, 151); }
// Efficiency graphs: three angles only, so the coefficient work dominates.
void BM_BhmieThreeAngles(benchmark::State& state) { series(state, 0.0, 2, 1, 3); }
void BM_BhmieThreeAnglesAbsorbing(benchmark::State& state) { series(state, 0.01, 2, 1, 3); }

}  // namespace

BENCHMARK(BM_Bhmie)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BhmieAbsorbing)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BhmieOneSided)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BhmieMirrored151)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BhmieThreeAngles)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BhmieThreeAnglesAbsorbing)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
