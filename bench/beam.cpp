// The Gaussian-beam series against the plane-wave Mie series of the same sphere (radius 10 um,
// m = 1.33, 0.65 um, 0.1 degree grid), for the default beam (Mmax 7) and w0 = 5 um (Mmax 41);
// the approximate beam sum of the same case; and the beam-shape coefficients alone. Counter "ns_per_lma": time per (l, m, angle).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "beam/ApproxSum.h"
#include "beam/GaussianCore.h"
#include "numerics/Constants.h"
#include "numerics/Mie.h"

namespace {

using numerics::kPi;

constexpr int kNang = 901;  // 0.1 degree steps, 0 .. 180 degrees
const double kX = 2 * kPi * 10 / 0.65;

beam::BeamGeometry beamOf(double w0)
{
    beam::BeamGeometry b;
    b.y0 = -40;
    b.w0 = w0;
    b.phi = kPi / 2;
    return b;
}

void BM_BHMIE(benchmark::State& state)
{
    numerics::AmplitudeArray S1, S2;
    for (auto _ : state) {
        int nang = kNang;
        double qe = 0, qs = 0, qb = 0, g = 0;
        numerics::BHMIE(kX, 1.33, 0, nang, S1, S2, qe, qs, qb, g, 1, 2 * kNang - 1);
        benchmark::DoNotOptimize(S1.data());
    }
}
BENCHMARK(BM_BHMIE)->Unit(benchmark::kMillisecond);

void BM_MieGaussian(benchmark::State& state)
{
    const beam::BeamGeometry b = beamOf(double(state.range(0)));
    const beam::BeamDerived d = beam::DeriveBeam(b, kX);
    numerics::AmplitudeArray S1(2 * kNang), S2(2 * kNang);
    for (auto _ : state) {
        beam::GaussianAmplitudes(b, kX, beam::Cplx(1.33, 0), kPi / 1800, false, 1, 2 * kNang - 1, S1, S2);
        benchmark::DoNotOptimize(S1.data());
    }
    state.counters["Mmax"] = d.Mmax;
    state.counters["ns_per_lma"] =
        benchmark::Counter(double(d.Lmax) * (d.Mmax + 1) * (2 * kNang - 1),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MieGaussian)->Arg(20)->Arg(5)->Unit(benchmark::kMillisecond);

// The approximate sum (default type, every term and part) on the same case and grid.
void BM_MieGaussian2(benchmark::State& state)
{
    const beam::BeamGeometry b = beamOf(double(state.range(0)));
    beam::ApproxOptions o;
    o.angleStep = kPi / 1800;
    numerics::AmplitudeArray S1(2 * kNang), S2(2 * kNang);
    for (auto _ : state) {
        std::fill(S1.begin(), S1.end(), numerics::ComplexPair{0.0, 0.0});
        std::fill(S2.begin(), S2.end(), numerics::ComplexPair{0.0, 0.0});
        beam::Mie_Gaussian2(b, kX, 1.33, o, 1, 2 * kNang - 1, S1, S2);
        benchmark::DoNotOptimize(S1.data());
    }
}
BENCHMARK(BM_MieGaussian2)->Arg(20)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_BeamShapeCoefficients(benchmark::State& state)
{
    const beam::BeamGeometry b = beamOf(double(state.range(0)));
    const beam::BeamDerived d = beam::DeriveBeam(b, kX);
    for (auto _ : state) {
        beam::SeriesLimits L;
        L.NStop = d.NStop;
        L.Lmax = d.Lmax;
        L.Mmax = d.Mmax;
        const auto C = beam::BeamOrderFactors(b, d, L.Lmax);
        auto B = beam::BeamShapeCoeff1(b, d, C, L);
        benchmark::DoNotOptimize(B.Sum.data());
    }
}
BENCHMARK(BM_BeamShapeCoefficients)->Arg(20)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
