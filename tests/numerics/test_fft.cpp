// Fast Fourier transform: known spectra with the positive forward exponent, round trip,
// refused sizes and the bit helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "numerics/Fft.h"

using namespace numerics;

namespace {
constexpr double kTau = 6.283185307179586;
}

TEST(FourierTransform, TwoPoints)
{
    const double re[2] = {1, 2}, im[2] = {0, 0};
    double ro[2], io[2];
    // The forward transform is an unscaled sum: 1 + 2 = 3 in bin 0 and 1 - 2 = -1 in bin 1.
    ASSERT_TRUE(FourierTransform(2, re, im, ro, io, false));
    EXPECT_DOUBLE_EQ(ro[0], 3);
    EXPECT_DOUBLE_EQ(ro[1], -1);
    EXPECT_EQ(io[0], 0);
    EXPECT_EQ(io[1], 0);
}

TEST(FourierTransform, DeltaAndCosineSpectra)
{
    const int n = 64;
    std::vector<double> re(n, 0), im(n, 0), ro(n), io(n);
    // A unit impulse at 1: X[m] = e^(+2 pi i m / N).
    re[1] = 1;
    ASSERT_TRUE(FourierTransform(n, re.data(), im.data(), ro.data(), io.data(), false));
    for (int m = 0; m < n; ++m) {
        EXPECT_NEAR(ro[m], std::cos(kTau * m / n), 1e-12) << m;
        EXPECT_NEAR(io[m], std::sin(kTau * m / n), 1e-12) << m;
    }
    // cos(2 pi 5 k / N): N/2 in bins 5 and N - 5, nothing elsewhere.
    for (int k = 0; k < n; ++k) re[k] = std::cos(kTau * 5 * k / n);
    ASSERT_TRUE(FourierTransform(n, re.data(), im.data(), ro.data(), io.data(), false));
    for (int m = 0; m < n; ++m) {
        const double expect = (m == 5 || m == n - 5) ? n / 2.0 : 0.0;
        EXPECT_NEAR(ro[m], expect, 1e-11) << m;
        EXPECT_NEAR(io[m], 0.0, 1e-11) << m;
    }
    // A complex exponential e^(-2 pi i 3 k / N) lands in bin 3 only with this sign convention.
    for (int k = 0; k < n; ++k) {
        // The forward factor e^(+2 pi i m k / N) cancels this input at m = 3, so all 64 terms add
        // up there. With the opposite sign the peak would appear in bin 61.
        re[k] = std::cos(kTau * 3 * k / n);
        im[k] = -std::sin(kTau * 3 * k / n);
    }
    ASSERT_TRUE(FourierTransform(n, re.data(), im.data(), ro.data(), io.data(), false));
    for (int m = 0; m < n; ++m) EXPECT_NEAR(std::hypot(ro[m], io[m]), m == 3 ? n : 0.0, 1e-10) << m;
}

TEST(FourierTransform, ForwardThenInverseReturnsTheInput)
{
    const int n = 1024;
    std::vector<double> re(n), im(n), fr(n), fi(n), br(n), bi(n);
    for (int k = 0; k < n; ++k) {
        re[k] = std::sin(0.37 * k) + 0.01 * k;
        im[k] = std::cos(1.3 * k * k);
    }
    ASSERT_TRUE(FourierTransform(n, re.data(), im.data(), fr.data(), fi.data(), false));
    // Agrees with the direct sum at a few bins.
    for (int m : {0, 1, 17, 511, 1023}) {
        double sr = 0, si = 0;
        // CalcFrequency sums a single bin directly with the same sign and scale as the transform,
        // which makes it a reference for the fast algorithm.
        CalcFrequency(n, m, re.data(), im.data(), sr, si);
        EXPECT_NEAR(fr[m], sr, 1e-8) << m;
        EXPECT_NEAR(fi[m], si, 1e-8) << m;
    }
    // The forward pass does not scale, so the inverse has to divide by N; otherwise the output
    // would be 1024 times the input.
    ASSERT_TRUE(FourierTransform(n, fr.data(), fi.data(), br.data(), bi.data(), true));
    for (int k = 0; k < n; ++k) {
        EXPECT_NEAR(br[k], re[k], 1e-12) << k;
        EXPECT_NEAR(bi[k], im[k], 1e-12) << k;
    }
}

TEST(FourierTransform, InvalidSizeGivesTheMessageAndChangesNothing)
{
    std::vector<std::string> texts, titles;
    auto sink = [&](const std::string& t, const std::string& ti) {
        texts.push_back(t);
        titles.push_back(ti);
    };
    const double re[6] = {1, 2, 3, 4, 5, 6}, im[6] = {};
    // Each of the four sizes must be refused, including 1, although it is 2 to the power 0.
    for (int n : {1, 0, -4, 6}) {
        // The outputs are refilled with 7 and 8 for every size, so a write by any one refused call
        // shows up.
        double ro[6] = {7, 7, 7, 7, 7, 7}, io[6] = {8, 8, 8, 8, 8, 8};
        EXPECT_FALSE(FourierTransform(n, re, im, ro, io, false, sink));
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(ro[k], 7);
            EXPECT_EQ(io[k], 8);
        }
    }
    // There must be one message per refused size, in loop order, so texts[2] belongs to -4 and
    // texts[3] to 6. The assertion also protects the indexing below.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[3],
              "Error in procedure Fourier:\r\n NumSamples is 6, which is not a positive integer power of two.");
    EXPECT_EQ(texts[2],
              "Error in procedure Fourier:\r\n NumSamples is -4, which is not a positive integer power of two.");
    EXPECT_EQ(titles[0], "Error!");
}

TEST(FourierHelpers, BitsAndFrequencies)
{
    // Only the lowest three bits are mirrored: 001 becomes 100, which is 4, and 110 becomes 011,
    // which is 3.
    EXPECT_EQ(ReverseBits(1, 3), 4);
    EXPECT_EQ(ReverseBits(6, 3), 3);
    EXPECT_FALSE(IsPowerOfTwo(0));
    EXPECT_FALSE(IsPowerOfTwo(1));
    EXPECT_FALSE(IsPowerOfTwo(-4));
    EXPECT_FALSE(IsPowerOfTwo(12));
    EXPECT_TRUE(IsPowerOfTwo(2));
    EXPECT_TRUE(IsPowerOfTwo(1024));
    EXPECT_EQ(NumberOfBitsNeeded(1024), 10);
    // 2^30 is the largest power of two that fits a 32-bit int.
    EXPECT_EQ(NumberOfBitsNeeded(1 << 30), 30);
    // Indices up to N/2 map to i / N and those above it to (i - N) / N: 4 of 8 gives 0.5, 5 gives
    // -3/8 = -0.375, and 8 itself wraps to 0.
    EXPECT_EQ(FrequencyOfIndex(8, 4), 0.5);
    EXPECT_EQ(FrequencyOfIndex(8, 5), -0.375);
    EXPECT_EQ(FrequencyOfIndex(8, 8), 0.0);
}
