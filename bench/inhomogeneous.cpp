// Speed of the layered-sphere series for the default transition profile (1.5 to 1.3333 between
// r/a = 0.4 and 0.7) at lambda = 0.65 um. "Grid" runs the full 0.1 degree grid (NANG = 901,
// angle indices 1 to 1801); "Forward" one angle index only, so that its "per_order_layer" is the
// cost of the layer work alone. The angle sums cost (Grid - Forward) / (orders x 1801); compare
// it with "per_order_angle" of the Mie series at the sphere's size parameter.
#include <benchmark/benchmark.h>

#include "numerics/Constants.h"
#include "numerics/Mie.h"
#include "particles/Multilayer.h"
#include "particles/Profiles.h"

namespace {

constexpr int kNang = 901;

double profile(double t)
{
    particles::ProfileParams p;
    double n = 0;
    particles::ProfileIndex(p, t, n);
    return n;
}

void run(benchmark::State& state, int nMax)
{
    const int layers = int(state.range(0));
    const double a = double(state.range(1));
    particles::MultilayerContext ctx;
    ctx.AngleStep = (numerics::kPi / 2) / (kNang - 1);
    particles::MultilayerResult r;
    numerics::AmplitudeArray S1, S2;
    for (auto _ : state) {
        particles::Inhomogeneous(a, layers, 0.65, S1, S2, kNang, 1, nMax, profile, ctx, r);
        benchmark::DoNotOptimize(S1.data());
        benchmark::DoNotOptimize(r.Qsca);
    }
    state.counters["orders"] = r.NS;
    state.counters["per_order_layer"] = benchmark::Counter(
        double(r.NS) * layers, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_InhomogeneousGrid(benchmark::State& state) { run(state, 2 * kNang - 1); }
void BM_InhomogeneousForward(benchmark::State& state) { run(state, 1); }

// The Mie series on the same grid at the size parameter of each radius, m = 1.33.
void BM_BhmieSameSize(benchmark::State& state)
{
    const double x = double(state.range(0)) * numerics::kTwoPi / 0.65;
    numerics::MieContext ctx;
    numerics::AmplitudeArray S1, S2;
    double Qext = 0, Qsca = 0, Qback = 0, Gsca = 0;
    int NANG = kNang;
    for (auto _ : state) {
        numerics::BHMIE(x, 1.33, 0.0, NANG, S1, S2, Qext, Qsca, Qback, Gsca, 1, 2 * NANG - 1, ctx);
        benchmark::DoNotOptimize(S1.data());
    }
    state.counters["per_order_angle"] =
        benchmark::Counter(double(ctx.limits.NTerms) * (2 * NANG - 1),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_InhomogeneousGrid)->ArgsProduct({{128, 8192}, {10, 100}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InhomogeneousForward)->ArgsProduct({{128, 8192}, {10, 100}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BhmieSameSize)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
