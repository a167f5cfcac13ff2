// The light pulse of the impulse response: its samples, its spectrum and the band of
// frequency bins the scattering is computed for; also the pulse widths of a time response
// and the convolution of a time response with the pulse envelope. No Qt here: the pulse
// dialog and the run read and draw what these routines return.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace timedomain {

// The four envelopes, by the names the pulse dialog lists.
enum class PulseEnvelope { RaisedCosine, Hamming, Gaussian, Rectangular };

const char* PulseEnvelopeName(PulseEnvelope e);
std::optional<PulseEnvelope> PulseEnvelopeFromName(const std::string& name);

// Envelope value at |t| for duration tau (same unit): tau is the full width at half
// amplitude of the raised cosine and the Gaussian, the whole width of the rectangle.
// Zero outside the envelope's support (the Gaussian is kept out to 2 tau).
double PulseEnvelopeValue(PulseEnvelope e, double t, double tau);
// The same without the Gaussian's 2 tau cut (for the convolution kernel).
double PulseEnvelopeUncut(PulseEnvelope e, double t, double tau);

struct PulseSettings {
    double wavelengthUm = 0;  // carrier wavelength in vacuum
    double durationFs = 0;    // tau
    PulseEnvelope shape = PulseEnvelope::Gaussian;
    std::int32_t points = 0;    // N, a power of two
    double samplingFactor = 1;  // s: 4 s samples per carrier period
    double cutoffDB = -60;      // band edge below the spectrum's peak
};

// Why settings cannot make a pulse; None when they can.
enum class PulseRefusal { None, Wavelength, Duration, Points, SamplingFactor, Cutoff, Samples };
PulseRefusal CheckPulseSettings(const PulseSettings& p);
// The message shown for a refusal (empty for None).
std::string PulseRefusalMessage(PulseRefusal r);

struct Pulse {
    PulseSettings settings;
    double periodFs = 0;      // T
    double timeStepFs = 0;    // dt = T / (4 s)
    float TimeStep = 0;       // dt as the run and the reports keep it
    float ImpulseFactor = 0;  // TimeStep * N: length of the time window
    double carrierBin = 0;    // k0 = N / (4 s)
    int ns = 0;               // samples per duration, RoundTo(tau / dt + 1, 0)
    // Indices 0 .. N; sample j is the time (j - N/2) dt; bin k the frequency k / (N dt).
    std::vector<double> sampleRe, sampleIm, spectrumRe, spectrumIm;
    double peak = 0;         // largest |X_k| for k = 0 .. N/2
    bool bandFound = false;  // false: the cut-off is too low for this pulse shape
    std::int32_t ImpulseFirstIndex = 0, ImpulseLastIndex = 0;
    float BandMin = 0, BandMax = 0;  // band wavelengths in micrometres

    double magnitude(std::int32_t k) const;
    // Wavelength (micrometres) of bin k; k must be > 0.
    double binWavelengthUm(std::int32_t k) const;
};

// Samples, transforms and finds the band. The settings must pass CheckPulseSettings.
Pulse ComputePulse(const PulseSettings& p);

// "Cut-off of " + cut-off text + "dB is too low for this pulse shape".
std::string CutoffTooLowMessage(const std::string& cutoffText);

// Width of a time response at `dB` below `fmax`: the rising crossing is searched from the
// pair (peak - 0 .. ) downwards, the falling one from the pair (peak, peak + 1) upwards,
// each by linear interpolation between the samples that bracket the level strictly.
// Sample indices wrap modulo N (row holds at least N values). Times in fs.
struct PulseWidthResult {
    double width = 0;     // RoundTo(R - L, 2)
    double leading = 0;   // -RoundTo(tPeak - L, 2)
    double trailing = 0;  // RoundTo(R - tPeak, 2)
};
std::optional<PulseWidthResult> Pulsewidth(const float* row, std::int32_t N, double timeStepFs, double fmax,
                                           std::int32_t n1e, int dB, double tPeakFs);

// The longest half-width A of a convolution kernel: a pulse of more samples than this is beyond
// any time response (and the kernel beyond memory).
inline constexpr std::int32_t kMaxKernelHalfWidth = 1 << 20;
// The convolution kernel K(0 .. A): the envelope at b * timeStep for b = 0 .. A, A =
// CLng(tau / timeStep) (at least 0), scaled so that K(0) + 2 (K(1) + .. + K(A)) = 1. An A above
// kMaxKernelHalfWidth, a time step that is not finite or a duration that is not a number gives no
// kernel (an empty one).
std::vector<double> ConvolutionKernel(PulseEnvelope e, double durationFs, double timeStepFs);
// The circular convolution of rows of N samples with one even kernel K(0 .. A):
// S(j) = sum over m = -A .. A of row[(j + m) mod N] K(|m|), every wrap included (a kernel wider
// than the row wraps round it more than once). The kernel is laid round the N samples and
// transformed once; each call then convolves a row, or two rows at once as the real and
// imaginary parts of one transform, in place (row[N] untouched), in two transforms of N points
// (2N or more where N is not a power of two). The sums equal the term-by-term ones to rounding,
// relative to the row's largest value. A row holding a value that is not finite, which a
// transform would spread over the whole row, is summed term by term.
// N runs from 1 to kMaxFftPoints; outside, or with an empty kernel, nothing is convolved.
class RowConvolution {
public:
    RowConvolution(std::int32_t N, const std::vector<double>& kernel);
    bool usable() const { return size_ > 0; }
    std::int32_t points() const { return n_; }
    void convolve(float* row, float* second = nullptr);

private:
    std::int32_t n_ = 0, size_ = 0;
    std::vector<double> kernel_, hRe_, hIm_, inRe_, inIm_, outRe_, outIm_;
};
// One row convolved so (row[N] untouched).
void ConvolveRow(float* row, std::int32_t N, const std::vector<double>& kernel);
// The same convolution summed term by term: N (2A + 1) products.
void ConvolveRowDirect(float* row, std::int32_t N, const std::vector<double>& kernel);

}  // namespace timedomain
