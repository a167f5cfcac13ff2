// Spectra of sampled graphs against their closed forms, and the frequencies of the report rows.
#include <gtest/gtest.h>

#include <cmath>

#include "numerics/Constants.h"
#include "timedomain/Spectrum.h"

using namespace timedomain;

TEST(Spectrum, RealCosineAndConstant)
{
    const int N = 64;
    std::vector<double> cosine(N + 1, 0.0), flat(N + 1, 3.0), zero(N + 1, 0.0);
    for (int i = 0; i < N; ++i) cosine[i] = std::cos(numerics::kTwoPi * 5 * i / N);
    const auto p = FourierSpectrum(cosine, zero, N, false);
    const auto q = FourierSpectrum(flat, zero, N, false);
    ASSERT_EQ(p.size(), size_t(N + 1));
    for (int m = 0; m <= N; ++m) {
        // A cosine puts N/2 into bins 5 and N - 5, weighted by their distance 5 from zero.
        EXPECT_NEAR(p[m], (m == 5 || m == N - 5) ? 2.5 : 0.0, 1e-9) << m;
        EXPECT_NEAR(q[m], 0.0, 1e-9) << m;
    }
    // Complex inputs: e^(+2 pi i 3 n / N) lands in bin 3 at modulus 1.
    std::vector<double> re(N + 1), im(N + 1);
    for (int i = 0; i < N; ++i) {
        re[i] = std::cos(numerics::kTwoPi * 3 * i / N);
        im[i] = -std::sin(numerics::kTwoPi * 3 * i / N);
    }
    const auto c = FourierSpectrum(re, im, N, true);
    double total = 0;
    for (double v : c) total += v;
    EXPECT_NEAR(total, 1.0, 1e-9);
    EXPECT_TRUE(FourierSpectrum(re, im, 48, true).empty());
}

TEST(Spectrum, ReportRowsRunOverTheBins)
{
    const auto complexRows = SpectrumReportRows(4, 1, true);
    ASSERT_EQ(complexRows.size(), 5u);
    const double want[] = {-0.5, -0.25, 0, 0.25, 0.5};
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(complexRows[i].frequency, want[i]);
    EXPECT_EQ(complexRows.front().bin, 2);
    EXPECT_EQ(complexRows.back().bin, 2);
    const auto realRows = SpectrumReportRows(4, 1, false);
    ASSERT_EQ(realRows.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(realRows[i].frequency, 0.25 * i);
    EXPECT_EQ(SignedBin(8, 4), 4);
    EXPECT_EQ(SignedBin(8, 5), -3);
}

// The map transform of one column: a cosine of 8 cycles over 64 rows has |F(8)| = 32, which the
// bin weighting makes 8 x 32; the raised cosine is 0 at the ends and 1 in the middle.
TEST(MapSpectrum, BinWeightedMagnitudesAndWindow)
{
    const int N = 64;
    EXPECT_EQ(timedomain::MapFftWeight(0, N, true), 0);
    EXPECT_DOUBLE_EQ(timedomain::MapFftWeight(N / 2, N, true), 1);
    EXPECT_EQ(timedomain::MapFftWeight(5, N, false), 1);
    std::vector<double> s(N + 1);
    for (int k = 0; k <= N; ++k) s[k] = std::cos(2 * 3.14159265358979 * 8 * k / N);
    const auto f = timedomain::MapColumnSpectrum(s, N, false);
    ASSERT_EQ(f.size(), std::size_t(N + 1));
    EXPECT_NEAR(f[8], 256, 1e-3);
    EXPECT_NEAR(f[56], 56 * 32, 1e-2);
    EXPECT_NEAR(f[7], 0, 1e-3);
    EXPECT_EQ(f[0], 0);
    EXPECT_EQ(f[N], 0);
    const auto g = timedomain::MapColumnSpectrum(std::vector<double>(N + 1, 1.0), N, true);
    EXPECT_EQ(g[0], 0);
    EXPECT_EQ(g[N], 0);
    EXPECT_TRUE(timedomain::MapColumnSpectrum(s, 48, false).empty());
}

// The starting length is the largest list entry the computed samples (steps + 1) can fill, and
// every list entry is a length the dialog takes.
TEST(FftDialogLengths, SetUpPicksTheLargestEntryTheSamplesHold)
{
    const struct {
        double steps;
        int index;
    } cases[] = {{180, 1}, {128, 1}, {127, 1}, {126, 0}, {63, 0}, {62, -1}, {0, -1}, {-5, -1}, {5e6, 14}};
    for (const auto& c : cases) EXPECT_EQ(timedomain::FftSetupIndex(c.steps), c.index) << c.steps;
    for (int k = 0; k <= 14; ++k) EXPECT_TRUE(timedomain::FftLengthAccepted(64 << k)) << k;
    for (double n : {0.0, -128.0, 100.0, 32.0, 268435456.0, 128.5}) EXPECT_FALSE(timedomain::FftLengthAccepted(n)) << n;
}
