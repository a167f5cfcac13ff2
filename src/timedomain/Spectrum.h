// The Fourier spectrum of a sampled line graph: magnitudes per bin and the frequencies of the
// report rows. No Qt.
#pragma once

#include <cstdint>
#include <vector>

namespace timedomain {

// Signed bin number: m up to N/2, m - N above.
std::int32_t SignedBin(std::int32_t N, std::int32_t m);

// Magnitudes of the forward transform of re + i im (N samples, a power of two), N + 1 values
// with element N zero. Complex inputs: |F(m)| / N. Real inputs: |j(m)| |F(m)| / N, so the zero
// frequency is always 0 and the two halves mirror each other. Empty when N is refused (not a
// power of two, above kMaxFftPoints or beyond the samples).
std::vector<double> FourierSpectrum(const std::vector<double>& re, const std::vector<double>& im, std::int32_t N,
                                    bool complexInputs);

// Report rows of a spectrum: (frequency, bin) in the order they are written. Complex inputs
// run from -0.5/step to +0.5/step (N + 1 rows, bin N/2 at both ends); real inputs from 0 in
// N rows.
struct SpectrumRow {
    double frequency;
    std::int32_t bin;
};
std::vector<SpectrumRow> SpectrumReportRows(std::int32_t N, double step, bool complexInputs);

// The longest transform of the time domain (its tables beyond would outgrow any memory).
inline constexpr std::int32_t kMaxFftPoints = 134217728;
// The transform lengths the Fourier dialog accepts: powers of two from 64 (its list's first
// entry) to kMaxFftPoints.
bool FftLengthAccepted(double N);
// The list entry the Fourier dialog starts with for a graph of `steps` steps: the largest list
// length 64 * 2^k (k = 0 .. 14) that fits in the steps + 1 computed samples, or -1 when none does
// (fewer than 64 samples, or no usable step count).
int FftSetupIndex(double steps);

// The window of the map transform at sample i of N: the raised cosine (1 - cos(2 pi i / N)) / 2,
// 0 at both ends, or the rectangle 1.
double MapFftWeight(std::int32_t i, std::int32_t N, bool raisedCosine);

// The spectrum of one map column along the angle: the N + 1 samples weighted by the window go
// through the forward transform (samples 0 .. N - 1), and bin m holds m |F(m)| for m = 0 .. N
// (bin N is 0). Empty when N is refused (not a power of two or above kMaxFftPoints).
std::vector<float> MapColumnSpectrum(const std::vector<double>& samples, std::int32_t N, bool raisedCosine);

}  // namespace timedomain
