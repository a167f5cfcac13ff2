#include "timedomain/Pulse.h"

#include <algorithm>
#include <cmath>

#include "numerics/Complex.h"
#include "numerics/Constants.h"
#include "numerics/Fft.h"
#include "timedomain/Spectrum.h"

namespace timedomain {

namespace {
constexpr double kSpeedOfLight = 3e8;  // m/s, as the time axis of every pulse uses
}

const char* PulseEnvelopeName(PulseEnvelope e)
{
    switch (e) {
        case PulseEnvelope::RaisedCosine: return "Raised cosine";
        case PulseEnvelope::Hamming: return "Hamming";
        case PulseEnvelope::Gaussian: return "Gaussian";
        case PulseEnvelope::Rectangular: return "Rectangular";
    }
    return "Gaussian";
}

std::optional<PulseEnvelope> PulseEnvelopeFromName(const std::string& name)
{
    for (PulseEnvelope e :
         {PulseEnvelope::RaisedCosine, PulseEnvelope::Hamming, PulseEnvelope::Gaussian, PulseEnvelope::Rectangular})
        if (name == PulseEnvelopeName(e)) return e;
    return std::nullopt;
}

double PulseEnvelopeUncut(PulseEnvelope e, double t, double tau)
{
    t = std::fabs(t);
    switch (e) {
        // The centre belongs to every pulse of some length, also where tau / 2 underflows to 0.
        case PulseEnvelope::Rectangular: return tau / 2 > t || (t == 0 && tau > 0) ? 1.0 : 0.0;
        // t / tau first: below 1 here, where pi t may already lie beyond the range of a double.
        case PulseEnvelope::RaisedCosine: return t < tau ? (1 + std::cos(numerics::kPi * (t / tau))) / 2 : 0.0;
        case PulseEnvelope::Hamming: return t < tau ? 0.54 + 0.46 * std::cos(numerics::kPi * (t / tau)) : 0.0;
        case PulseEnvelope::Gaussian: return std::exp(4 * std::log(0.5) * (t / tau) * (t / tau));
    }
    return 0.0;
}

double PulseEnvelopeValue(PulseEnvelope e, double t, double tau)
{
    if (e == PulseEnvelope::Gaussian && !(2 * tau > std::fabs(t))) return 0.0;
    return PulseEnvelopeUncut(e, t, tau);
}

PulseRefusal CheckPulseSettings(const PulseSettings& p)
{
    if (!(p.wavelengthUm > 0) || !std::isfinite(p.wavelengthUm)) return PulseRefusal::Wavelength;
    if (!(p.durationFs > 0) || p.durationFs > 1000) return PulseRefusal::Duration;
    // Four samples at least, so that the band search (to N/4) and the centre N/2 exist.
    if (p.points < 4 || p.points > kMaxFftPoints || !numerics::IsPowerOfTwo(p.points)) return PulseRefusal::Points;
    if (!(p.samplingFactor > 0) || !std::isfinite(p.samplingFactor)) return PulseRefusal::SamplingFactor;
    // The band edge lies below the spectrum's peak: a cut-off at or above it bounds no band.
    if (!(p.cutoffDB < 0) || !std::isfinite(p.cutoffDB)) return PulseRefusal::Cutoff;
    // The samples across the pulse and the carrier's frequency index are counted in whole
    // numbers: a tiny wavelength or an extreme sampling factor would put them beyond any count.
    const double dt = p.wavelengthUm * 1e-6 / kSpeedOfLight / 4 / p.samplingFactor;
    const double samples = p.durationFs * 1e-15 / dt, carrier = p.points / (4 * p.samplingFactor);
    constexpr double kMaxCount = 1 << 30;
    if (!(samples < kMaxCount) || !(carrier < kMaxCount)) return PulseRefusal::Samples;
    // The carrier must lie at bin 1 or above for a band around it to exist.
    if (!(carrier >= 1)) return PulseRefusal::SamplingFactor;
    return PulseRefusal::None;
}

std::string PulseRefusalMessage(PulseRefusal r)
{
    switch (r) {
        case PulseRefusal::None: return {};
        case PulseRefusal::Wavelength: return "The wavelength of the pulse must be a number above 0";
        case PulseRefusal::Duration: return "The pulse duration must be above 0 and at most 1000 fs";
        case PulseRefusal::Points: return "The number of FFT points must be a power of two from 4 to 134217728";
        case PulseRefusal::SamplingFactor:
            return "The sampling factor of the pulse must be a number above 0 and at most a quarter of the FFT points";
        case PulseRefusal::Cutoff: return "The cut-off of the pulse must be a number of dB below 0";
        case PulseRefusal::Samples: return "The pulse needs more samples than can be counted at this wavelength";
    }
    return {};
}

std::string CutoffTooLowMessage(const std::string& cutoffText)
{
    return "Cut-off of " + cutoffText + "dB is too low for this pulse shape";
}

double Pulse::magnitude(std::int32_t k) const
{
    return std::sqrt(spectrumRe[k] * spectrumRe[k] + spectrumIm[k] * spectrumIm[k]);
}

double Pulse::binWavelengthUm(std::int32_t k) const { return settings.wavelengthUm * carrierBin / k; }

Pulse ComputePulse(const PulseSettings& p)
{
    Pulse out;
    out.settings = p;
    const std::int32_t N = p.points;
    const double lambdaM = p.wavelengthUm * 1e-6;
    const double T = lambdaM / kSpeedOfLight;    // s
    const double dt = T / 4 / p.samplingFactor;  // s
    const double tau = p.durationFs * 1e-15;
    out.periodFs = T * 1e15;
    out.timeStepFs = dt * 1e15;
    out.TimeStep = static_cast<float>(dt * 1e15);
    out.ImpulseFactor = out.TimeStep * static_cast<float>(N);
    out.carrierBin = N / (4 * p.samplingFactor);
    out.ns = static_cast<int>(numerics::RoundTo(tau / dt + 1, 0));

    out.sampleRe.assign(N + 1, 0.0);
    out.sampleIm.assign(N + 1, 0.0);
    out.spectrumRe.assign(N + 1, 0.0);
    out.spectrumIm.assign(N + 1, 0.0);
    const std::int32_t c = N / 2;
    for (std::int32_t k = 0; k <= c; ++k) {
        const double t = k * dt;
        const double e = PulseEnvelopeValue(p.shape, t, tau);
        if (e == 0.0) continue;
        const double v = e * std::cos(numerics::kTwoPi * t / T);
        out.sampleRe[c + k] = v;
        out.sampleRe[c - k] = v;
    }
    numerics::FourierTransform(N, out.sampleRe.data(), out.sampleIm.data(), out.spectrumRe.data(),
                               out.spectrumIm.data(), false);

    for (std::int32_t k = 0; k <= c; ++k) {
        const double m = out.magnitude(k);
        if (m > out.peak) out.peak = m;
    }
    // An all-zero spectrum has no band: the strict comparison below then never holds.
    const double r = std::pow(10.0, p.cutoffDB / 20);
    const std::int32_t last = numerics::CLng(N / 4.0);
    std::int32_t k1 = -1;
    for (std::int32_t k = 0; k <= last; ++k) {
        if (out.magnitude(k) > r * out.peak) {
            k1 = k;
            break;
        }
    }
    if (k1 > 0) {
        const std::int32_t k2 = numerics::CLng(2 * out.carrierBin - k1);
        if (k2 < N) {
            out.bandFound = true;
            out.ImpulseFirstIndex = k1;
            out.ImpulseLastIndex = k2;
            out.BandMax = static_cast<float>(out.carrierBin / k1 * p.wavelengthUm);
            out.BandMin = static_cast<float>(out.carrierBin / k2 * p.wavelengthUm);
        }
    }
    return out;
}

namespace {
std::int32_t Wrap(std::int64_t i, std::int32_t N)
{
    std::int64_t r = i % N;
    if (r < 0) r += N;
    return static_cast<std::int32_t>(r);
}
}  // namespace

std::optional<PulseWidthResult> Pulsewidth(const float* row, std::int32_t N, double timeStepFs, double fmax,
                                           std::int32_t n1e, int dB, double tPeakFs)
{
    if (N < 2 || row == nullptr) return std::nullopt;
    const double level = fmax * std::pow(10.0, dB / 20.0);
    double L = 0, R = 0;
    for (std::int64_t j = n1e; j >= 0; --j) {
        const double ya = row[Wrap(j, N)], yb = row[Wrap(j + 1, N)];
        if (ya < level && level < yb) {
            L = (j + (level - ya) / (yb - ya)) * timeStepFs;
            break;
        }
    }
    for (std::int64_t j = n1e; j <= N - 1; ++j) {
        const double ya = row[Wrap(j, N)], yb = row[Wrap(j + 1, N)];
        if (ya > level && level > yb) {
            R = (j + (ya - level) / (ya - yb)) * timeStepFs;
            break;
        }
    }
    if (!(L > 0 && R > 0)) return std::nullopt;
    PulseWidthResult w;
    w.width = numerics::RoundTo(R - L, 2);
    w.leading = -numerics::RoundTo(tPeakFs - L, 2);
    w.trailing = numerics::RoundTo(R - tPeakFs, 2);
    return w;
}

std::vector<double> ConvolutionKernel(PulseEnvelope e, double durationFs, double timeStepFs)
{
    if (std::isnan(durationFs) || !std::isfinite(timeStepFs)) return {};
    std::int32_t A = 0;
    if (timeStepFs > 0 && durationFs > 0) A = numerics::CLng(durationFs / timeStepFs);
    if (A < 0) A = 0;
    if (A > kMaxKernelHalfWidth) return {};
    std::vector<double> K(static_cast<std::size_t>(A) + 1, 0.0);
    double sum = 0;
    for (std::int32_t b = 0; b <= A; ++b) {
        K[b] = durationFs > 0 ? PulseEnvelopeUncut(e, b * timeStepFs, durationFs) : (b == 0 ? 1.0 : 0.0);
        sum += b == 0 ? K[b] : 2 * K[b];
    }
    // The centre sample is 1 for every envelope, so the sum is never zero.
    for (double& k : K) k /= sum;
    return K;
}

void ConvolveRowDirect(float* row, std::int32_t N, const std::vector<double>& kernel)
{
    if (N < 1 || kernel.empty() || row == nullptr) return;
    const std::int64_t A = static_cast<std::int64_t>(kernel.size()) - 1;
    std::vector<double> out(N, 0.0);
    for (std::int32_t j = 0; j < N; ++j) {
        double s = 0;
        for (std::int64_t m = -A; m <= A; ++m) s += row[Wrap(j + m, N)] * kernel[m < 0 ? -m : m];
        out[j] = s;
    }
    for (std::int32_t j = 0; j < N; ++j) row[j] = static_cast<float>(out[j]);
}

RowConvolution::RowConvolution(std::int32_t N, const std::vector<double>& kernel)
{
    if (N < 1 || N > kMaxFftPoints || kernel.empty()) return;
    for (double k : kernel)
        if (!std::isfinite(k)) return;
    // A power of two is transformed as it is; any other length is padded to a power of two of
    // at least 2N - 1, where the linear sum is folded once onto the N samples.
    std::int32_t L = 2;
    if (numerics::IsPowerOfTwo(N)) L = N;
    else
        while (L < 2 * static_cast<std::int64_t>(N) - 1) L *= 2;
    // The kernel laid round the circle of N samples, the offsets that wrap added up.
    std::vector<double> h(static_cast<std::size_t>(L), 0.0), zero(static_cast<std::size_t>(L), 0.0);
    const std::int64_t A = static_cast<std::int64_t>(kernel.size()) - 1;
    for (std::int64_t m = -A; m <= A; ++m) h[Wrap(m, N)] += kernel[m < 0 ? -m : m];
    hRe_.assign(h.size(), 0.0);
    hIm_.assign(h.size(), 0.0);
    numerics::FourierTransform(L, h.data(), zero.data(), hRe_.data(), hIm_.data(), false);
    for (auto* v : {&inRe_, &inIm_, &outRe_, &outIm_}) v->assign(h.size(), 0.0);
    kernel_ = kernel;
    n_ = N;
    size_ = L;
}

namespace {
bool RowFinite(const float* row, std::int32_t N)
{
    for (std::int32_t j = 0; j < N; ++j)
        if (!std::isfinite(row[j])) return false;
    return true;
}
// The power of two that brings the largest |value| of a finite row near 1 (1 for no row or a
// row of zeros). A float row's range lies far inside a double's, so the factor and its inverse
// are exact.
double rowScale(const float* row, std::int32_t N)
{
    float top = 0;
    for (std::int32_t j = 0; row != nullptr && j < N; ++j) top = std::max(top, std::fabs(row[j]));
    return top > 0 ? std::ldexp(1.0, -std::ilogb(top)) : 1.0;
}
bool RowOfZeros(const float* row, std::int32_t N)
{
    for (std::int32_t j = 0; j < N; ++j)
        if (row[j] != 0) return false;
    return true;
}
}  // namespace

void RowConvolution::convolve(float* row, float* second)
{
    if (!usable()) return;
    // Rows that hold a value that is not finite are summed term by term; the others go
    // through the transform, two at once where both do.
    float* re = row != nullptr && RowFinite(row, n_) ? row : nullptr;
    float* im = second != nullptr && RowFinite(second, n_) ? second : nullptr;
    for (float* r : {row, second})
        if (r != nullptr && r != re && r != im) ConvolveRowDirect(r, n_, kernel_);
    // A row of zeros convolves to zeros: through the transform it would take the rounding of
    // its partner, at the partner's scale and not its own.
    if (re != nullptr && RowOfZeros(re, n_)) re = nullptr;
    if (im != nullptr && RowOfZeros(im, n_)) im = nullptr;
    if (re == nullptr && im == nullptr) return;
    // Each row is brought to a largest value near 1 by a power of two (exact both ways), so
    // that the transform's rounding, which the two rows share, is relative to each row's own
    // size: a row far weaker than its partner would otherwise carry the partner's error.
    const double upRe = rowScale(re, n_), upIm = rowScale(im, n_);
    std::fill(inRe_.begin(), inRe_.end(), 0.0);
    std::fill(inIm_.begin(), inIm_.end(), 0.0);
    for (std::int32_t j = 0; j < n_; ++j) {
        if (re) inRe_[j] = re[j] * upRe;
        if (im) inIm_[j] = im[j] * upIm;
    }
    numerics::FourierTransform(size_, inRe_.data(), inIm_.data(), outRe_.data(), outIm_.data(), false);
    for (std::int32_t k = 0; k < size_; ++k) {
        const double a = outRe_[k], b = outIm_[k];
        inRe_[k] = a * hRe_[k] - b * hIm_[k];
        inIm_[k] = a * hIm_[k] + b * hRe_[k];
    }
    numerics::FourierTransform(size_, inRe_.data(), inIm_.data(), outRe_.data(), outIm_.data(), true);
    const bool folded = size_ > n_;
    const double downRe = 1 / upRe, downIm = 1 / upIm;
    for (std::int32_t j = 0; j < n_; ++j) {
        if (re) re[j] = static_cast<float>((folded ? outRe_[j] + outRe_[j + n_] : outRe_[j]) * downRe);
        if (im) im[j] = static_cast<float>((folded ? outIm_[j] + outIm_[j + n_] : outIm_[j]) * downIm);
    }
}

void ConvolveRow(float* row, std::int32_t N, const std::vector<double>& kernel)
{
    RowConvolution(N, kernel).convolve(row);
}

}  // namespace timedomain
