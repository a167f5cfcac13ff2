// The window-free arithmetic of the angle maps: the Fourier window of the rows, the spectral
// weights of a wavelength column and the sun-disc smoothing at the ends of the computed rows.
#include <gtest/gtest.h>

#include <vector>

#include "run/AngleMapMath.h"

namespace {

TEST(AngleMapMath, FourierWindowIsTheLargestPowerOfTwoCentred)
{
    struct Case {
        int first, last, points;
        double from, to;
    };
    for (const Case& c : {Case{1, 1001, 512, 245, 757}, Case{1, 1025, 1024, 1, 1025}, Case{10, 11, 1, 10, 11}}) {
        const run::MapFftWindow win = run::MapFftWindowOf(c.first, c.last);
        EXPECT_EQ(win.points, c.points) << c.last - c.first;
        EXPECT_DOUBLE_EQ(win.first, c.from);
        EXPECT_DOUBLE_EQ(win.last, c.to);
    }
    EXPECT_EQ(run::MapFftWindowOf(5, 5).points, 0);  // one row has no spectrum
}

TEST(AngleMapMath, SpectralWeightsAtTheEndsOfTheirTables)
{
    std::vector<float> lee(65), wernand(131);
    for (int i = 0; i < 65; ++i) lee[std::size_t(i)] = float(1 + i);
    for (int i = 0; i < 131; ++i) wernand[std::size_t(i)] = float(2 + i);
    EXPECT_DOUBLE_EQ(run::SunLeeWeight(lee, 0.38), 1);
    EXPECT_NEAR(run::SunLeeWeight(lee, 0.3825), 1.5, 1e-9);  // half-way to 385 nm
    EXPECT_EQ(run::SunLeeWeight(lee, 0.70), 0);              // the table's end weighs nothing
    EXPECT_EQ(run::SunLeeWeight(lee, 0.75), 0);
    EXPECT_EQ(run::SunLeeWeight(lee, 0.37), 0);
    EXPECT_DOUBLE_EQ(run::SunWernandWeight(wernand, 0.30), 2);
    EXPECT_DOUBLE_EQ(run::SunWernandWeight(wernand, 1.2), 132);
    // A file of rows 1..3 at 400, 500, 600 nm.
    const std::vector<double> F{0, 400, 500, 600}, V{0, 1, 3, 5};
    EXPECT_DOUBLE_EQ(run::SpectrumFileWeight(F, V, 3, 0.45), 2);
    EXPECT_DOUBLE_EQ(run::SpectrumFileWeight(F, V, 3, 0.60), 5);
    EXPECT_EQ(run::SpectrumFileWeight(F, V, 3, 0.65), 0);
    // The black body is 1 at its peak (Wien's law) and below it elsewhere.
    EXPECT_NEAR(run::BlackBodyWeight(2898.0 / 6000, 6000), 1, 1e-12);
    EXPECT_LT(run::BlackBodyWeight(0.7, 6000), 1);
}

// The smoothing of the amplitude moduli uses mirrored rows at both ends of the computed rows:
// a constant stays constant everywhere, and a symmetric bump stays symmetric near an end.
TEST(AngleMapMath, SunSmoothingMirrorsAtTheComputedEnds)
{
    const std::vector<double> kernel{0, 0.8, 0.5};
    const double sum = 1 + 2 * (0.8 + 0.5);
    std::vector<double> flat(12, 3.0);
    const auto f = run::SmoothComputedRows(flat, 2, 9, kernel, 2, sum);
    for (int j = 2; j <= 9; ++j) EXPECT_NEAR(f[std::size_t(j)], 3, 1e-12) << j;
    std::vector<double> a(12, 0.0);
    a[2] = 1;  // the first computed row
    const auto s = run::SmoothComputedRows(a, 2, 9, kernel, 2, sum);
    EXPECT_NEAR(s[2], 1 / sum, 1e-12);
    EXPECT_NEAR(s[3], 0.8 / sum, 1e-12);
    EXPECT_NEAR(s[4], 0.5 / sum, 1e-12);
    EXPECT_EQ(s[1], 0);  // rows outside the computed ones are left alone
}

}  // namespace
