// Speed of the Debye-series method against the Mie series on the 0.1 degree grid (NANG = 901,
// angle indices 1 to 1801) for m = 1.33: one term (p = 2) and the terms 0 to 100.
#include <benchmark/benchmark.h>

#include <vector>

#include "debye/DebyeSeries.h"
#include "numerics/Mie.h"

namespace {

void BM_Mie(benchmark::State& state)
{
    const double x = static_cast<double>(state.range(0));
    numerics::AmplitudeArray S1, S2;
    double Qext = 0, Qsca = 0, Qback = 0, Gsca = 0;
    int NANG = 901;
    for (auto _ : state) {
        numerics::BHMIE(x, 1.33, 0.0, NANG, S1, S2, Qext, Qsca, Qback, Gsca, 1, 2 * NANG - 1);
        benchmark::DoNotOptimize(S1.data());
    }
}

void runDebye(benchmark::State& state, int lastTerm, bool range)
{
    const double x = static_cast<double>(state.range(0));
    std::vector<int> flags(std::size_t(std::max(50, lastTerm)) + 1, 0);
    for (int p = range ? 0 : lastTerm; p <= lastTerm; ++p) flags[std::size_t(p)] = 1;
    debye::DebyeTables tables;
    numerics::AmplitudeArray S1, S2;
    double Qext = 0, Qsca = 0, Qback = 0, Gsca = 0;
    int NANG = 901;
    for (auto _ : state) {
        debye::DebyeContext ctx;
        ctx.RayP = lastTerm;
        ctx.RaySelected = &flags;
        ctx.tables = &tables;
        debye::DebyeComplex(x, 1.33, 0.0, NANG, S1, S2, Qext, Qsca, Qback, Gsca, 1, 2 * NANG - 1, ctx);
        benchmark::DoNotOptimize(S1.data());
    }
}

void BM_DebyeOneTerm(benchmark::State& state) { runDebye(state, 2, false); }
void BM_DebyeTerms0To100(benchmark::State& state) { runDebye(state, 100, true); }

}  // namespace

BENCHMARK(BM_Mie)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DebyeOneTerm)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DebyeTerms0To100)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
