// The coated-sphere series against the Mie series of the outer size on the 0.1 degree grid, and
// the sum over the path codes of N 0 to 7 against one path.
#include <benchmark/benchmark.h>

#include "coated/Coated.h"
#include "numerics/Constants.h"
#include "numerics/Mie.h"

namespace {

constexpr int kNang = 901;

// The angles of a run: the 0.1 degree grid (range 2), 181 angles (1) or the three of an
// efficiency graph (0).
int nangOf(benchmark::State& st, int arg) { return st.range(arg) == 2 ? kNang : st.range(arg) == 1 ? 91 : 2; }

// The outer size: 0: 96.7, 1: 1000, 2: 10, 3: 10000.
double outer(benchmark::State& st)
{
    constexpr double sizes[] = {96.7, 1000.0, 10.0, 10000.0};
    return sizes[st.range(0)];
}

void Mie(benchmark::State& st)
{
    const double y = outer(st);
    numerics::AmplitudeArray S1, S2;
    for (auto _ : st) {
        int nang = kNang;
        double Qe, Qs, Qb, g;
        numerics::BHMIE(y, 1.3333, 0, nang, S1, S2, Qe, Qs, Qb, g, 1, 2 * kNang - 1);
        benchmark::DoNotOptimize(S1.data());
    }
}

void CoreShell(benchmark::State& st)
{
    const double y = outer(st), lambda = 0.65, b = y * lambda / numerics::kTwoPi;
    numerics::AmplitudeArray S1, S2;
    coated::CoatedSettings s;
    s.recursion = int(st.range(1));
    const int nang = nangOf(st, 2);
    for (auto _ : st) {
        coated::SeriesContext ctx;
        auto r =
            coated::CoatedSphereDebye(0.75 * b, 1.5, 0.25 * b, 1.3333, lambda, nang, S1, S2, 1, 2 * nang - 1, s, ctx);
        benchmark::DoNotOptimize(r.eff.Qext);
    }
}

void Layered(benchmark::State& st)
{
    const double y = outer(st);
    numerics::AmplitudeArray S1, S2;
    const int nang = nangOf(st, 1);
    for (auto _ : st) {
        coated::SeriesContext ctx;
        auto r = coated::BHCOAT(0.75 * y, y, {1.5, 0.01}, {1.3333, 0.001}, nang, S1, S2, 1, 2 * nang - 1, ctx);
        benchmark::DoNotOptimize(r.eff.Qext);
    }
}

// One path code, and the 75 codes of N 0 to 7 with their degeneracies.
void Paths(benchmark::State& st)
{
    const double lambda = 0.65, b = 96.7 * lambda / numerics::kTwoPi;
    coated::CoatedSettings s;
    s.kind = coated::PathKind::NAB;
    const auto codes = coated::PathCodes();
    const int count = int(st.range(0));
    for (int i = 0; i < count; ++i) {
        const auto& c = codes[std::size_t(i)];
        s.nab.push_back({double(c[0]), double(c[1]), double(c[2]), double(coated::PathDegeneracy(c[0], c[1], c[2]))});
    }
    numerics::AmplitudeArray S1, S2;
    for (auto _ : st) {
        coated::SeriesContext ctx;
        auto r =
            coated::CoatedSphereDebye(0.75 * b, 1.5, 0.25 * b, 1.3333, lambda, kNang, S1, S2, 1, 2 * kNang - 1, s, ctx);
        benchmark::DoNotOptimize(r.eff.Qext);
    }
}

}  // namespace

BENCHMARK(Mie)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// Sizes (0: 96.7, 1: 1000), recursion, angles (see nangOf).
BENCHMARK(CoreShell)
    ->Args({0, 1, 2})
    ->Args({0, 2, 2})
    ->Args({1, 1, 2})
    ->Args({1, 2, 2})
    ->Args({0, 1, 0})
    ->Args({1, 1, 0})
    ->Args({1, 1, 1})
    ->Unit(benchmark::kMillisecond);
// Sizes (see outer), angles (see nangOf): the efficiencies alone show the coefficients' cost.
BENCHMARK(Layered)
    ->Args({0, 2})
    ->Args({1, 2})
    ->Args({2, 0})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({3, 0})
    ->Args({2, 1})
    ->Args({1, 1})
    ->Args({3, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Paths)->Arg(1)->Arg(75)->Unit(benchmark::kMillisecond);
