// The angle sums of the plane-wave Mie series on each vector unit this
// processor has (0: SSE2, 1: AVX2, 2: AVX-512), m = 1.33 on the 0.1 degree
// grid, on a one-sided range and with the three angles of an efficiency
// graph. "per_order_angle" is the time of one call divided by (orders summed
// x angles); a unit the processor lacks is skipped.
#include <benchmark/benchmark.h>

#include "numerics/Mie.h"

namespace {

bool pick(benchmark::State& state)
{
    static const numerics::MieAngleKernel kinds[] = {numerics::MieAngleKernel::Sse2, numerics::MieAngleKernel::Avx2,
                                                     numerics::MieAngleKernel::Avx512};
    if (numerics::UseMieAngleKernel(kinds[state.range(0)])) {
        state.SetLabel(numerics::MieAngleKernelName());
        return true;
    }
    state.SkipWithError("this processor lacks the unit");
    return false;
}

void run(benchmark::State& state, int NANG, int lo, int hi)
{
    if (!pick(state)) return;
    const double x = static_cast<double>(state.range(1));
    numerics::MieContext ctx;
    numerics::AmplitudeArray S1, S2;
    double Qext = 0, Qsca = 0, Qback = 0, Gsca = 0;
    for (auto _ : state) {
        int nang = NANG;
        numerics::BHMIE(x, 1.33, 0.0, nang, S1, S2, Qext, Qsca, Qback, Gsca, lo, hi, ctx);
        benchmark::DoNotOptimize(S1.data());
    }
    const double work = static_cast<double>(ctx.limits.NTerms) * (hi - lo + 1);
    state.counters["per_order_angle"] =
        benchmark::Counter(work, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["per_order"] =
        benchmark::Counter(static_cast<double>(ctx.limits.NTerms),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    numerics::UseMieAngleKernel(numerics::MieAngleKernel::Widest);
}

void BM_KernelFullGrid(benchmark::State& state) { run(state, 901, 1, 1801); }
void BM_KernelOneSided(benchmark::State& state) { run(state, 901, 1301, 1451); }
void BM_KernelThreeAngles(benchmark::State& state) { run(state, 2, 1, 3); }

}  // namespace

BENCHMARK(BM_KernelFullGrid)->ArgsProduct({{0, 1, 2}, {100, 1000, 10000}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KernelOneSided)->ArgsProduct({{0, 1, 2}, {100, 1000, 10000}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KernelThreeAngles)->ArgsProduct({{0, 1, 2}, {1000, 10000}})->Unit(benchmark::kMicrosecond);
