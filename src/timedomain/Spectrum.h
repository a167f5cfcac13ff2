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
// frequency is always 0 and the two halves mirror each other. Empty when N is refused.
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

}  // namespace timedomain
