// The sampling of every distribution kind at N = 5000, range scans included (the panel is
// redrawn at every keystroke in the distribution boxes).
#include <benchmark/benchmark.h>

#include "sizes/Samples.h"

namespace {

// Times the sampling functions alone, one benchmark per call form, with no window involved. Each
// pass makes one complete set of samples and hands it to DoNotOptimize, so the compiler cannot
// drop the call. This first one passes 50 where the others pass 5000, so its time does not compare
// directly with theirs.
void BM_Normal(benchmark::State& s)
{
    for (auto _ : s) benchmark::DoNotOptimize(sizes::NormalSamples(10, 0.1, 50, false));
}
void BM_PowerLaw(benchmark::State& s)
{
    for (auto _ : s) benchmark::DoNotOptimize(sizes::PowerLawSamples(5, 2500, 5000, -3));
}
void BM_MarshallPalmer(benchmark::State& s)
{
    for (auto _ : s) benchmark::DoNotOptimize(sizes::MarshallPalmerSamples(5, 2500, 5000, 25));
}
void BM_Gamma(benchmark::State& s)
{
    for (auto _ : s) benchmark::DoNotOptimize(sizes::GammaSamples(sizes::GammaForm::ShapeScale, 2, 10, 5000));
}
// Same function as BM_Gamma, but the form changes how the first number is read: 0.03 here is an
// effective variance, where 2 there is a shape. The other two arguments are equal.
void BM_GammaVariance(benchmark::State& s)
{
    for (auto _ : s) benchmark::DoNotOptimize(sizes::GammaSamples(sizes::GammaForm::EffectiveVariance, 0.03, 10, 5000));
}
void BM_Weibull(benchmark::State& s)
{
    for (auto _ : s) benchmark::DoNotOptimize(sizes::WeibullSamples(5, 10, 5000));
}
void BM_Haze(benchmark::State& s)
{
    for (auto _ : s) benchmark::DoNotOptimize(sizes::HazeSamples(5000));
}
void BM_Cumulus(benchmark::State& s)
{
    for (auto _ : s) benchmark::DoNotOptimize(sizes::CumulusSamples(5000));
}
void BM_Multimodal(benchmark::State& s)
{
    // Filled once outside the timed loop; active must agree with the number of modes set, here
    // entries 0 and 1.
    sizes::MultimodalInput in;
    in.modes[0] = {0.1, 100, 1};
    in.modes[1] = {0.7, 60, 0.5};
    in.active = 2;
    in.n = 5000;
    for (auto _ : s) benchmark::DoNotOptimize(sizes::MultimodalSamples(in));
}

}  // namespace

BENCHMARK(BM_Normal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PowerLaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarshallPalmer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gamma)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GammaVariance)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Weibull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Haze)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cumulus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Multimodal)->Unit(benchmark::kMillisecond);
