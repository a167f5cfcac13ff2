/*
 * Transforms a complex sequence by reordering it by reversed bit index and then merging blocks of
 * 2, 4, up to N values in the output arrays. The size check comes first, because the bit count and
 * the reordering rely on a power of two. A single bin can also be summed directly, with the
 * forward sign and without that limit on the size.
 */
#include "numerics/Fft.h"

#include <cmath>

#include "numerics/Complex.h"

namespace numerics {

std::string FourierSizeMessage(std::int32_t numSamples)
{
    return "Error in procedure Fourier:\r\n NumSamples is " + std::to_string(numSamples) +
           ", which is not a positive integer power of two.";
}

bool IsPowerOfTwo(std::int32_t x)
{
    // Leaving here for small values also keeps x - 1 from overflowing at the lowest integer.
    // Below, 8 & 7 = 0 passes and 12 & 11 = 8 fails.
    if (x < 2) return false;
    return (x & (x - 1)) == 0;
}

std::uint8_t NumberOfBitsNeeded(std::int32_t PowerOfTwo)
{
    const std::uint32_t v = static_cast<std::uint32_t>(PowerOfTwo);
    for (int b = 0; b < 32; ++b)
        if (v & (1u << b)) return static_cast<std::uint8_t>(b);
    return 0;
}

std::int32_t ReverseBits(std::int32_t Index, std::uint8_t NumBits)
{
    // Index 3 with 3 bits (011) builds r as 1, 3, 6 (110).
    std::uint32_t idx = static_cast<std::uint32_t>(Index);
    std::uint32_t r = 0;
    for (int i = 0; i < NumBits; ++i) {
        r = (r << 1) | (idx & 1u);
        idx >>= 1;
    }
    return static_cast<std::int32_t>(r);
}

bool FourierTransform(std::int32_t NumSamples, const double* RealIn, const double* ImagIn, double* RealOut,
                      double* Imagout, bool InverseTransform, const FourierMessage& report)
{
    if (!IsPowerOfTwo(NumSamples)) {
        if (report) report(FourierSizeMessage(NumSamples), kFourierErrorTitle);
        return false;
    }
    const std::int32_t n = NumSamples;
    const std::uint8_t numBits = NumberOfBitsNeeded(n);
    // Reads and writes run in different orders, so shared arrays would lose values not yet read.
    // The reversal is a permutation, so each output index is filled once.
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t j = ReverseBits(i, numBits);
        RealOut[j] = RealIn[i];
        Imagout[j] = ImagIn[i];
    }
    const double angleNumerator = InverseTransform ? -kTwoPi : kTwoPi;
    std::int32_t blockEnd = 1;
    // 64 bits let blockSize step past n = 2^30 without overflow; blockEnd is half the block.
    for (std::int64_t blockSize = 2; blockSize <= n; blockSize <<= 1) {
        const double delta = angleNumerator / static_cast<double>(blockSize);
        const double s = std::sin(0.5 * delta);
        // Equals 1 - cos(delta), formed from the half angle to keep its digits when delta is
        // small.
        const double alpha = (s + s) * s;
        const double beta = std::sin(delta);
        for (std::int64_t i = 0; i < n; i += blockSize) {
            double wr = 1.0, wi = 0.0;
            for (std::int64_t j = i; j < i + blockEnd; ++j) {
                const std::int64_t k = j + blockEnd;
                const double tr = wr * RealOut[k] - wi * Imagout[k];
                const double ti = wi * RealOut[k] + wr * Imagout[k];
                RealOut[k] = RealOut[j] - tr;
                Imagout[k] = Imagout[j] - ti;
                RealOut[j] += tr;
                Imagout[j] += ti;
                // Turns w by delta; t is taken first because both parts need the old wr and wi.
                const double t = beta * wi + alpha * wr;
                wi = wi - (alpha * wi - beta * wr);
                wr = wr - t;
            }
        }
        blockEnd = static_cast<std::int32_t>(blockSize);
    }
    if (InverseTransform) {
        const double dn = n;
        for (std::int32_t i = 0; i < n; ++i) {
            RealOut[i] /= dn;
            Imagout[i] /= dn;
        }
    }
    return true;
}

double FrequencyOfIndex(std::int32_t NumberOfSamples, std::int32_t Index)
{
    if (Index >= NumberOfSamples) return 0.0;
    // With 8 samples index 4 gives 0.5 and index 5 gives -3/8.
    if (Index <= NumberOfSamples / 2) return static_cast<double>(Index) / NumberOfSamples;
    return -static_cast<double>(NumberOfSamples - Index) / NumberOfSamples;
}

void CalcFrequency(std::int32_t NumberOfSamples, std::int32_t FrequencyIndex, const double* RealIn,
                   const double* ImagIn, double& RealOut, double& Imagout)
{
    // The loop adds to what the outputs already hold, so they must start at 0 to give the bin
    // alone.
    const double a = kTwoPi * FrequencyIndex / NumberOfSamples;
    const double c2cos = 2.0 * std::cos(a);
    // Cosines and sines of a k from the three-term recurrence, started at -2a and -a.
    double c1 = std::cos(-2.0 * a), c0 = std::cos(-a);
    double s1 = std::sin(-2.0 * a), s0 = std::sin(-a);
    for (std::int32_t k = 0; k < NumberOfSamples; ++k) {
        // The first pass gives cos 0 = 1 and sin 0 = 0.
        const double c = c2cos * c0 - c1;
        const double s = c2cos * s0 - s1;
        c1 = c0;
        c0 = c;
        s1 = s0;
        s0 = s;
        // (re + i im)(c + i s)
        RealOut += RealIn[k] * c - ImagIn[k] * s;
        Imagout += RealIn[k] * s + ImagIn[k] * c;
    }
}

}  // namespace numerics
