// Radix-2 fast Fourier transform of a complex sequence and its small helpers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace numerics {

// Called with the exact text and title of a refused transform.
using FourierMessage = std::function<void(const std::string& text, const std::string& title)>;

inline constexpr const char* kFourierErrorTitle = "Error!";
// "Error in procedure Fourier:" CR LF " NumSamples is N, which is not a positive integer power of two."
std::string FourierSizeMessage(std::int32_t numSamples);

// Out-of-place transform of RealIn + i ImagIn (NumSamples values each) into RealOut +
// i Imagout, which must not be the input arrays. Forward: X[m] = sum_n x[n] e^(+2 pi i nm/N);
// inverse: x[n] = (1/N) sum_m X[m] e^(-2 pi i nm/N). A size that is not a power of two
// (or below 2) is reported through `report` and leaves the outputs untouched; returns
// false then.
bool FourierTransform(std::int32_t NumSamples, const double* RealIn, const double* ImagIn, double* RealOut,
                      double* Imagout, bool InverseTransform, const FourierMessage& report = {});

// Position of the lowest set bit (log2 N for a power of two); 0 when none is set.
std::uint8_t NumberOfBitsNeeded(std::int32_t PowerOfTwo);
// x >= 2 with a single bit set.
bool IsPowerOfTwo(std::int32_t x);
// The low NumBits bits of Index in reverse order.
std::int32_t ReverseBits(std::int32_t Index, std::uint8_t NumBits);
// Frequency of a transform bin in cycles per sample (negative above N/2, 0 from N on).
double FrequencyOfIndex(std::int32_t NumberOfSamples, std::int32_t Index);
// Adds bin FrequencyIndex of the forward transform to RealOut and Imagout.
void CalcFrequency(std::int32_t NumberOfSamples, std::int32_t FrequencyIndex, const double* RealIn,
                   const double* ImagIn, double& RealOut, double& Imagout);

}  // namespace numerics
