// The Gaussian-beam series against the plane-wave Mie series of the same sphere (radius 10 um,
// m = 1.33, 0.65 um, 0.1 degree grid), for the default beam (Mmax 7) and w0 = 5 um (Mmax 41);
// the approximate beam sum of the same case; and the beam-shape coefficients alone. Counter "ns_per_lma": time per (l, m, angle).
// Last, the longest stretch between two yields of the series of a large drop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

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

// The series of a water drop of `radius` um (first Arg) in the default beam, 40 um off the axis,
// the scaled arithmetic from azimuthal order `Mmax1` (second Arg: 1000 sums the plain series) on,
// over four angles, with the yields the window gets: the figure is the longest stretch between two
// yields (manual time); counters the time of one angle and Lmax, Mmax. The beam-shape
// coefficients, whose series take as long as the whole run, are stand-ins of the right size: the
// work of an angle depends on Lmax and Mmax alone.
void BM_BeamSeriesStretch(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    beam::BeamGeometry b;
    b.y0 = -40;
    const double x = 2 * kPi * double(state.range(0)) / 0.65;
    const beam::Cplx m(1.3333, 0);
    const beam::BeamDerived d = beam::DeriveBeam(b, x);
    beam::SeriesLimits L;
    L.NStop = d.NStop;
    L.Lmax = d.Lmax;
    L.Mmax = d.Mmax;
    L.Mmax1 = int(state.range(1));
    beam::BeamShapeCoefficients B;
    B.Lmax = L.Lmax;
    B.Mmax = L.Mmax;
    const std::size_t n = std::size_t(L.Lmax + 1) * std::size_t(L.Mmax + 2);
    for (auto* t : {&B.Sum, &B.Diff, &B.SumNeg, &B.DiffNeg}) t->assign(n, beam::Cplx(1e-3, 2e-4));
    B.Diff.assign(n, beam::Cplx(-2e-4, 1e-3));
    std::vector<beam::Cplx> an, bn;
    beam::ChenAnBn(x, m, L.NStop, L.Lmax, an, bn);
    beam::SeriesOptions o;
    o.angleStep = kPi / 360;
    constexpr int kAngles = 4;
    double angleSeconds = 0;
    for (auto _ : state) {
        numerics::AmplitudeArray S1(kAngles + 1), S2(kAngles + 1);
        Clock::time_point last = Clock::now(), angleStart = last;
        double longest = 0;
        beam::SeriesHooks hooks;
        hooks.yield = [&] {
            const Clock::time_point now = Clock::now();
            longest = std::max(longest, std::chrono::duration<double>(now - last).count());
            last = now;
        };
        hooks.progress = [&](double done, double) {
            if (done == 1) angleStart = Clock::now();
            if (done == 2) angleSeconds = std::chrono::duration<double>(Clock::now() - angleStart).count();
        };
        beam::GaussianSeries(b, L, B, an, bn, o, 1, kAngles, S1, S2, hooks);
        benchmark::DoNotOptimize(S1.data());
        state.SetIterationTime(longest);
    }
    state.counters["angle_ms"] = angleSeconds * 1e3;
    state.counters["Lmax"] = L.Lmax;
    state.counters["Mmax"] = L.Mmax;
}
BENCHMARK(BM_BeamSeriesStretch)
    ->Args({600, 70})
    ->Args({1000, 70})
    ->Args({1000, 1000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
