// Speed of the internal-field picture (601 x 301 grid, every point inside the half disc, no
// drawing) for a drop of x = 100, m = 1.3333: the coefficients once, the radial and angular
// functions per point. Also the Debye analysis at one angle: every term p = 0 .. N2 of x = 100
// at backscatter, one call of the Debye method per term, as the analysis makes them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "debye/DebyeSeries.h"
#include "debye/InternalField.h"

namespace {

constexpr double kM = 1.3333;

void BM_InternalFieldPicture(benchmark::State& state)
{
    const double x = static_cast<double>(state.range(0));
    const int nStop = int(std::lround(7 * std::cbrt(x) + x + 20));
    long points = 0;
    for (auto _ : state) {
        debye::DebyeTables t;
        debye::CoefficientContext ctx;
        ctx.debyeMethod = false;
        debye::SphereFieldCoefficients c;
        debye::SphereCoefficients(x, kM, 0, nStop, t, ctx, c);
        debye::FieldWork work;
        double sum = 0;
        points = 0;
        for (int j = 300; j >= 0; --j)
            for (int i = 0; i <= 600; ++i) {
                const int dx = i - 300, dy = j - 300;
                const double r = std::hypot(double(dx), double(dy));
                if (!(r > 0) || r > 300) continue;
                const double theta = dx == 0 ? -M_PI / 2 : std::atan(double(dy) / dx) + (dx < 0 ? M_PI : 0);
                const auto e = debye::FieldAt(c, x, r / 300, theta, debye::FieldForm::Lock, {true, true}, work);
                sum += std::hypot(e[0], e[1]);
                ++points;
            }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["points"] = double(points);
    state.counters["nStop"] = nStop;
    // Time per point and order: the figure the picture is judged by.
    state.counters["ns_per_point_order"] = benchmark::Counter(
        double(points) * nStop * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_DebyeAnalysisOneAngle(benchmark::State& state)
{
    const double x = 100;
    const int lastTerm = int(state.range(0));
    std::vector<int> flags(std::size_t(std::max(50, lastTerm)) + 1, 0);
    debye::DebyeTables tables;
    numerics::AmplitudeArray S1, S2;
    double Qext = 0, Qsca = 0, Qback = 0, Gsca = 0;
    int NANG = 901;
    const int back = 2 * NANG - 1;
    int nStop = 0;
    for (auto _ : state) {
        for (int p = 0; p <= lastTerm; ++p) {
            std::fill(flags.begin(), flags.end(), 0);
            flags[std::size_t(p)] = 1;
            debye::DebyeContext ctx;
            ctx.RayP = p;
            ctx.RaySelected = &flags;
            ctx.tables = &tables;
            debye::DebyeComplex(x, kM, 0.0, NANG, S1, S2, Qext, Qsca, Qback, Gsca, back, back, ctx);
            nStop = ctx.NStop;
        }
        benchmark::DoNotOptimize(S1.data());
    }
    state.counters["nStop"] = nStop;
    state.counters["ns_per_term_order"] =
        benchmark::Counter(double(lastTerm + 1) * nStop * 1e-9,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_InternalFieldPicture)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DebyeAnalysisOneAngle)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
