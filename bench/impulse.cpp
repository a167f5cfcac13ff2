// Pieces of an impulse-response run with the default pulse (0.65 um, Gaussian 5 fs, 8192
// points) for a 10 um drop over 130 to 145 degrees in 0.1 degree (151 angle rows):
// - BM_ImpulseColumnMie: the scattering of one frequency column (one BHMIE over the grid);
// - BM_ImpulseTimePasses: both time passes over all rows (2 x 151 inverse transforms);
//   its share of a run is passes / (passes + band columns x column time);
// - BM_ImpulseTimeRowIntensityOnly: one row without its phase, the transform's own part;
// - BM_SpectrumMillion: the Fourier spectrum of a line graph at N = 1048576;
// - BM_ConvolveRowDirect / BM_ConvolveRowsTransform / BM_ConvolveMaps: F11's convolution with
//   the longest pulse (1000 fs at 0.65 um, 8192 points, a kernel of 2 x 1846 + 1 samples): one
//   row summed term by term, two rows of one map through one transform, and both maps of the
//   0 .. 180 degree grid in 1 degree steps (2 x 181 rows) as F11 convolves them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "numerics/Mie.h"
#include "run/ImpulseRun.h"
#include "timedomain/Pulse.h"
#include "timedomain/Spectrum.h"

namespace {

constexpr int kRows = 151;

void BM_ImpulseColumnMie(benchmark::State& state)
{
    const double x = 2 * 3.14159265358979 * 10 / 0.65;
    numerics::AmplitudeArray S1, S2;
    double Qext = 0, Qsca = 0, Qback = 0, Gsca = 0;
    int NANG = 901;
    for (auto _ : state) {
        numerics::BHMIE(x, 1.333, 0.0, NANG, S1, S2, Qext, Qsca, Qback, Gsca, 1301, 1451);
        benchmark::DoNotOptimize(S1.data());
    }
}

void BM_ImpulseTimePasses(benchmark::State& state)
{
    timedomain::PulseSettings s;
    s.wavelengthUm = 0.65;
    s.durationFs = 5;
    s.points = 8192;
    const timedomain::Pulse p = timedomain::ComputePulse(s);
    const int first = p.ImpulseFirstIndex, last = p.ImpulseLastIndex, N = s.points;
    std::vector<float> re(last - first + 1), im(last - first + 1);
    for (int c = first; c <= last; ++c) {
        re[c - first] = float(p.spectrumRe[c]);
        im[c - first] = float(p.spectrumIm[c]);
    }
    run::ImpulseWork work;
    work.resize(N);
    std::vector<float> inten(N + 1), phase(N + 1);
    for (auto _ : state) {
        for (int pass = 0; pass < 2; ++pass)
            for (int r = 0; r < kRows; ++r)
                run::ImpulseTimeRow(N, first, last, re.data(), im.data(), N / 2, 1.0, work, inten.data(), phase.data());
        benchmark::DoNotOptimize(inten.data());
    }
    state.counters["band_columns"] = last - first + 1;
}

void BM_ImpulseTimeRowIntensityOnly(benchmark::State& state)
{
    timedomain::PulseSettings s;
    s.wavelengthUm = 0.65;
    s.durationFs = 5;
    s.points = 8192;
    const timedomain::Pulse p = timedomain::ComputePulse(s);
    const int first = p.ImpulseFirstIndex, last = p.ImpulseLastIndex, N = s.points;
    std::vector<float> re(last - first + 1), im(last - first + 1);
    run::ImpulseWork work;
    work.resize(N);
    std::vector<float> inten(N + 1);
    for (auto _ : state) {
        run::ImpulseTimeRow(N, first, last, re.data(), im.data(), N / 2, 1.0, work, inten.data(), nullptr);
        benchmark::DoNotOptimize(inten.data());
    }
}
BENCHMARK(BM_ImpulseTimeRowIntensityOnly)->Unit(benchmark::kMicrosecond);

void BM_SpectrumMillion(benchmark::State& state)
{
    const int N = 1048576;
    std::vector<double> re(N + 1), im(N + 1, 0.0);
    for (int i = 0; i < N; ++i) re[i] = std::cos(0.001 * i) + 0.1 * std::sin(0.37 * i);
    for (auto _ : state) {
        auto p = timedomain::FourierSpectrum(re, im, N, false);
        benchmark::DoNotOptimize(p.data());
    }
}

struct LongPulseRows {
    static constexpr int kPoints = 8192, kAngles = 181;
    std::vector<double> kernel;
    std::vector<float> rows;
    LongPulseRows()
    {
        timedomain::PulseSettings s;
        s.wavelengthUm = 0.65;
        s.durationFs = 1000;
        s.points = kPoints;
        const timedomain::Pulse p = timedomain::ComputePulse(s);
        kernel = timedomain::ConvolutionKernel(timedomain::PulseEnvelope::Gaussian, 1000, p.TimeStep);
        rows.resize(std::size_t(2) * kAngles * (kPoints + 1));
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = float(1 + std::sin(0.001 * double(i)));
    }
    float* row(int r) { return rows.data() + std::size_t(r) * (kPoints + 1); }
};

void BM_ConvolveRowDirect(benchmark::State& state)
{
    LongPulseRows m;
    for (auto _ : state) {
        timedomain::ConvolveRowDirect(m.row(0), m.kPoints, m.kernel);
        benchmark::DoNotOptimize(m.rows.data());
    }
    state.counters["kernel_samples"] = double(2 * m.kernel.size() - 1);
}

void BM_ConvolveRowsTransform(benchmark::State& state)
{
    LongPulseRows m;
    timedomain::RowConvolution conv(m.kPoints, m.kernel);
    for (auto _ : state) {
        conv.convolve(m.row(0), m.row(1));
        benchmark::DoNotOptimize(m.rows.data());
    }
}

void BM_ConvolveMaps(benchmark::State& state)
{
    LongPulseRows m;
    for (auto _ : state) {
        timedomain::RowConvolution conv(m.kPoints, m.kernel);
        for (int r = 0; r + 1 < 2 * m.kAngles; r += 2) conv.convolve(m.row(r), m.row(r + 1));
        benchmark::DoNotOptimize(m.rows.data());
    }
}

}  // namespace

BENCHMARK(BM_ConvolveRowDirect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvolveRowsTransform)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvolveMaps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImpulseColumnMie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImpulseTimePasses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpectrumMillion)->Unit(benchmark::kMillisecond);
