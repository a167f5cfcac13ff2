// The Debye form of the Gaussian-beam series (one term) and the approximate beam sum against
// the Gaussian-beam Mie series of the same off-axis beam: x = 100, m = 1.33, 0.1 degree grid.
// Counter "ns_per_order_angle": time per (order, angle).
#include <benchmark/benchmark.h>

#include <vector>

#include "beam/ApproxSum.h"
#include "beam/DebyeBeam.h"
#include "beam/GaussianCore.h"
#include "numerics/Constants.h"

namespace {

using numerics::kPi;

constexpr int kNang = 901;
constexpr double kX = 100;
// One step of the angle index in radians: index 1 is 0 degrees and index 1801, 1800 steps on, is
// 180 degrees.
const double kStep = kPi / 1800;

beam::BeamGeometry beamOf()
{
    beam::BeamGeometry b;
    b.x0 = 2;
    b.y0 = -3;
    b.w0 = 8;
    b.phi = kPi / 2;
    b.wavelength = 0.65;
    return b;
}

// Call it after the timing loop, since it multiplies by the iterations run. An inverted rate is
// time over count, so the figure is the time of one iteration divided by the orders times 1801
// angles. The order count is DebyeBeamLmax(kX) for whichever method was timed, so the figures of
// the three benchmarks stand in the same ratio as their run times.
void perOrderAngle(benchmark::State& state)
{
    const int orders = beam::DebyeBeamLmax(kX);
    state.counters["ns_per_order_angle"] =
        benchmark::Counter(double(state.iterations()) * orders * (2 * kNang - 1),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_MieGaussianX100(benchmark::State& state)
{
    numerics::AmplitudeArray S1, S2;
    for (auto _ : state) {
        // 1802 elements make index 1801 valid; element 0 lies outside the range asked for. The
        // zeroing is inside the timed loop and counts towards the result.
        S1.assign(2 * kNang, {0.0, 0.0});
        S2 = S1;
        beam::GaussianAmplitudes(beamOf(), kX, beam::Cplx(1.33, 0), kStep, false, 1, 2 * kNang - 1, S1, S2);
        benchmark::DoNotOptimize(S1.data());
    }
    perOrderAngle(state);
}
BENCHMARK(BM_MieGaussianX100)->Unit(benchmark::kMillisecond);

void BM_DebyeGaussianOneTerm(benchmark::State& state)
{
    numerics::AmplitudeArray S1, S2;
    // Flags indexed by term number p, 0 to 50, with p = 2 alone switched on.
    std::vector<int> sel(51, 0);
    sel[2] = 1;
    for (auto _ : state) {
        S1.assign(2 * kNang, {0.0, 0.0});
        S2 = S1;
        beam::DebyeGaussianAmplitudes(beamOf(), kX, beam::Cplx(1.33, 0), sel, kStep, false, 1, 2 * kNang - 1, S1, S2);
        benchmark::DoNotOptimize(S1.data());
    }
    perOrderAngle(state);
}
BENCHMARK(BM_DebyeGaussianOneTerm)->Unit(benchmark::kMillisecond);

void BM_ApproximateSum(benchmark::State& state)
{
    numerics::AmplitudeArray S1, S2;
    beam::ApproxOptions o;
    o.angleStep = kStep;
    for (auto _ : state) {
        S1.assign(2 * kNang, {0.0, 0.0});
        S2 = S1;
        beam::Mie_Gaussian2(beamOf(), kX, 1.33, o, 1, 2 * kNang - 1, S1, S2);
        benchmark::DoNotOptimize(S1.data());
    }
    perOrderAngle(state);
}
BENCHMARK(BM_ApproximateSum)->Unit(benchmark::kMillisecond);

}  // namespace
