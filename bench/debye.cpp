// Speed of the Debye-series method against the Mie series on the 0.1 degree grid (NANG = 901,
// angle indices 1 to 1801) for m = 1.33: one term (p = 2) and the terms 0 to 100; and the
// coefficient tables of absorbing spheres.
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

// The coefficient tables alone of an absorbing sphere, m = 1.5 + i Im m (Im m in thousandths):
// x Im m 100 and 300 with the functions of m x as values, 298.5 at x = 150, 1000 and 10^4
// with them scaled.
void BM_DebyeCoefficientsAbsorbing(benchmark::State& state)
{
    const double x = static_cast<double>(state.range(0)), mi = static_cast<double>(state.range(1)) / 1000;
    const int N = debye::DebyeNStop(x);
    debye::DebyeTables tables;
    debye::CoefficientContext ctx;
    for (auto _ : state) {
        debye::Debye_Coefficients_Complex(x, 1.5, mi, N, tables, ctx);
        benchmark::DoNotOptimize(tables.T21m.data());
    }
}

void BM_DebyeOneTerm(benchmark::State& state) { runDebye(state, 2, false); }
void BM_DebyeTerms0To100(benchmark::State& state) { runDebye(state, 100, true); }

}  // namespace

BENCHMARK(BM_Mie)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DebyeOneTerm)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DebyeTerms0To100)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DebyeCoefficientsAbsorbing)
    ->Args({150, 1990})
    ->Args({1000, 100})
    ->Args({1000, 1000})
    ->Args({10000, 30})
    ->Args({10000, 1000})
    ->Unit(benchmark::kMillisecond);
