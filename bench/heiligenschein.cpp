// Speed of the sphere before a mirror with the dialog's defaults (L = 2, gamma = 60, m = 1.333,
// 0 to 180 degrees by 0.1): the diffuse surface with N = 2000 rays and the specular zones; and
// the double scattering of a cloud over 150 to 180 degrees by 0.1 (301 angles).
#include <benchmark/benchmark.h>

#include <vector>

#include "particles/Heiligenschein.h"
#include "particles/Particles.h"

namespace {

constexpr int kLast = 1801;

void model(benchmark::State& state, particles::HeiligenscheinSurface surface)
{
    particles::HeiligenscheinContext c;
    c.surface = surface;
    c.step = 0.1;
    c.xMin = 0;
    c.xFirst = 1;
    numerics::AmplitudeArray S1(kLast + 1), S2(kLast + 1);
    for (auto _ : state) {
        particles::Heiligenschein(100, 1.333, c, S1, S2, 1, kLast);
        benchmark::DoNotOptimize(S1.data());
    }
}

void BM_DiffuseDefaults(benchmark::State& s) { model(s, particles::HeiligenscheinSurface::Isotropic); }
void BM_SpecularDefaults(benchmark::State& s) { model(s, particles::HeiligenscheinSurface::Specular); }

void BM_CloudDoubleScattering(benchmark::State& state)
{
    const std::vector<double> curve(1802, 1.0);
    particles::CloudInput in;
    in.C1 = in.C2 = in.C3 = &curve;
    in.sourceStep = 0.1;
    in.step = 0.1;
    in.dbl = true;
    particles::CloudOutput out;
    for (auto _ : state) {
        particles::CloudCurves(in, out);
        benchmark::DoNotOptimize(out.R1.data());
    }
}

}  // namespace

BENCHMARK(BM_DiffuseDefaults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpecularDefaults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloudDoubleScattering)->Unit(benchmark::kMillisecond)->Iterations(1);
