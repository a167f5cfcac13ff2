/*
 * Turns sampled curves into magnitude spectra and supplies the bin frequencies, transform lengths
 * and window weights that go with them. Both spectrum routines check N before allocating, then run
 * one forward transform on local buffers. They scale differently: line graphs divide by N, map
 * columns do not. No state is kept between calls.
 */
#include "timedomain/Spectrum.h"

#include <cmath>

#include "numerics/Complex.h"
#include "numerics/Constants.h"
#include "numerics/Fft.h"

namespace timedomain {

std::int32_t SignedBin(std::int32_t N, std::int32_t m) { return m <= N / 2 ? m : m - N; }

std::vector<double> FourierSpectrum(const std::vector<double>& re, const std::vector<double>& im, std::int32_t N,
                                    bool complexInputs)
{
    if (!numerics::IsPowerOfTwo(N) || N > kMaxFftPoints || static_cast<std::int64_t>(re.size()) < N ||
        static_cast<std::int64_t>(im.size()) < N)
        return {};
    std::vector<double> outRe(N + 1, 0.0), outIm(N + 1, 0.0), p(N + 1, 0.0);
    numerics::FourierTransform(N, re.data(), im.data(), outRe.data(), outIm.data(), false);
    for (std::int32_t m = 0; m < N; ++m) {
        const double f = std::sqrt(outRe[m] * outRe[m] + outIm[m] * outIm[m]) / N;
        // The signed bin makes mirrored bins weigh the same: with N = 8, bin 6 counts as -2 and
        // gets weight 2, like bin 2.
        p[m] = complexInputs ? f : std::abs(SignedBin(N, m)) * f;
    }
    return p;
}

std::vector<SpectrumRow> SpectrumReportRows(std::int32_t N, double step, bool complexInputs)
{
    std::vector<SpectrumRow> rows;
    if (N < 2 || N > kMaxFftPoints || !(step > 0)) return rows;
    const double span = N * step;
    if (complexInputs) {
        const std::int32_t h = N / 2;
        // The upper half comes first so frequencies ascend: N = 4 and step 0.5 give bins 2, 3, 0,
        // 1, 2 at -1, -0.5, 0, 0.5, 1.
        for (std::int32_t m = h; m < N; ++m) rows.push_back({(m - N) / span, m});
        for (std::int32_t m = 0; m <= h; ++m) rows.push_back({m / span, m});
    } else {
        for (std::int32_t m = 0; m < N; ++m) rows.push_back({m / span, m});
    }
    return rows;
}

bool FftLengthAccepted(double N)
{
    for (double p = 64; p <= kMaxFftPoints; p *= 2)
        if (N == p) return true;
    return false;
}

int FftSetupIndex(double steps)
{
    // The negated comparison also turns away NaN; 63 steps are 64 samples, the shortest length.
    // For 1000 steps the loop stops at k = 3, as 512 fits in 1001 samples and 1024 does not.
    if (!(steps >= 63) || !std::isfinite(steps)) return -1;
    int k = 0;
    while (k < 14 && 64.0 * std::pow(2.0, k + 1) <= steps + 1) ++k;
    return k;
}

double MapFftWeight(std::int32_t i, std::int32_t N, bool raisedCosine)
{
    if (!raisedCosine || N <= 0) return 1;
    return (1 - std::cos(numerics::kTwoPi * i / N)) * 0.5;
}

std::vector<float> MapColumnSpectrum(const std::vector<double>& samples, std::int32_t N, bool raisedCosine)
{
    if (!numerics::IsPowerOfTwo(N) || N > kMaxFftPoints) return {};
    std::vector<double> re(std::size_t(N) + 1, 0.0), im(std::size_t(N) + 1, 0.0), outRe(re.size(), 0.0),
        outIm(re.size(), 0.0);
    // A column shorter than N + 1 keeps zeros in its tail.
    for (std::int32_t k = 0; k <= N && std::size_t(k) < samples.size(); ++k)
        re[std::size_t(k)] = samples[std::size_t(k)] * MapFftWeight(k, N, raisedCosine);
    numerics::FourierTransform(N, re.data(), im.data(), outRe.data(), outIm.data(), false);
    std::vector<float> out(std::size_t(N) + 1, 0.f);
    for (std::int32_t m = 0; m < N; ++m) {
        double r = 0;
        // The weight is the plain m, not the signed bin, so the upper half does not mirror the
        // lower.
        numerics::ComplexAbs(m * outRe[std::size_t(m)], m * outIm[std::size_t(m)], r);
        out[std::size_t(m)] = float(r);
    }
    return out;
}

}  // namespace timedomain
