// Speed of the Debye analysis: the amplitude of every term p = 0 .. 100 at one angle, one term
// per call of the Debye method as the analysis makes them, for a transparent and an absorbing
// sphere. "Recompute" forms the coefficients again for every term; "Reuse" keeps them from the
// first term. The counter per_term_order is the time per term and per order of the series.
#include <benchmark/benchmark.h>

#include <vector>

#include "debye/DebyeSeries.h"

namespace {

void analysis(benchmark::State& state, double mi, bool reuse)
{
    const double x = static_cast<double>(state.range(0));
    constexpr int kLastTerm = 100;
    std::vector<int> flags(std::size_t(kLastTerm) + 1, 0);
    debye::DebyeTables tables;
    numerics::AmplitudeArray S1, S2;
    double Qext = 0, Qsca = 0, Qback = 0, Gsca = 0;
    int NANG = 901;
    const int angle = 1201;  // 120 degrees
    int orders = 0;
    for (auto _ : state) {
        tables.source = {};
        for (int p = 0; p <= kLastTerm; ++p) {
            std::fill(flags.begin(), flags.end(), 0);
            flags[std::size_t(p)] = 1;
            debye::DebyeContext ctx;
            ctx.RayP = kLastTerm;
            ctx.RaySelected = &flags;
            ctx.tables = &tables;
            ctx.reuseCoefficients = reuse && p > 0;
            debye::DebyeComplex(x, 1.33, mi, NANG, S1, S2, Qext, Qsca, Qback, Gsca, angle, angle, ctx);
            orders = ctx.NTerms;
            benchmark::DoNotOptimize(S1.data());
        }
    }
    state.counters["per_term_order"] =
        benchmark::Counter(double(kLastTerm + 1) * orders,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_AnalysisRecompute(benchmark::State& state) { analysis(state, 0.0, false); }
void BM_AnalysisReuse(benchmark::State& state) { analysis(state, 0.0, true); }
void BM_AnalysisRecomputeAbsorbing(benchmark::State& state) { analysis(state, 0.01, false); }
void BM_AnalysisReuseAbsorbing(benchmark::State& state) { analysis(state, 0.01, true); }

}  // namespace

BENCHMARK(BM_AnalysisRecompute)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalysisReuse)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalysisRecomputeAbsorbing)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalysisReuseAbsorbing)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
