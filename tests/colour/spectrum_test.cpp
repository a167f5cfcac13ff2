// The light source in numbers: colours of wavelengths, spectrum weights, the white point and the
// sun's disc, against values worked out by hand from the formulas and against identities.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "colour/Spectrum.h"

namespace {

using colour::Rgb;

struct ColourCase {
    double nm;
    Rgb want;
};

TEST(WavelengthColour, PiecewiseHueModel)
{
    const ColourCase cases[] = {
        {300, {743.72, 0, 255}}, {380, {318.74, 0, 255}}, {392, {254.99, 0, 255}}, {440, {0, 0, 255}},
        {490, {0, 255, 255}},    {500, {0, 255, 127.5}},  {510, {0, 255, 0}},      {580, {255, 254.99, 0}},
        {600, {255, 176.53, 0}}, {645, {255, 0, 0}},      {900, {255, 0, 0}},
    };
    for (const auto& c : cases) {
        const Rgb got = colour::WavelengthColour(c.nm / 1000);
        EXPECT_NEAR(got.r, c.want.r, 0.006) << c.nm;
        EXPECT_NEAR(got.g, c.want.g, 0.006) << c.nm;
        EXPECT_NEAR(got.b, c.want.b, 0.006) << c.nm;
    }
}

TEST(WavelengthColour, LocusModelIsBlackOutsideTheVisibleBand)
{
    const ColourCase cases[] = {
        {379.9, {0, 0, 0}},   {380, {255, 0, 255}}, {500, {0, 255, 255}}, {550, {0, 255, 0}},
        {580, {255, 255, 0}}, {650, {255, 0, 0}},   {700.1, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const Rgb got = colour::LocusColour(c.nm / 1000);
        EXPECT_NEAR(got.r, c.want.r, 1e-9) << c.nm;
        EXPECT_NEAR(got.g, c.want.g, 1e-9) << c.nm;
        EXPECT_NEAR(got.b, c.want.b, 1e-9) << c.nm;
    }
}

TEST(EyeFactor, InterpolatesOnTheFiveNanometreGridFrom390)
{
    // A table whose entry k is k + 1 shows the index rule; 0 outside 390..830 nm.
    std::vector<float> t(89);
    for (int k = 0; k < 89; ++k) t[std::size_t(k)] = float(k + 1);
    EXPECT_DOUBLE_EQ(colour::EyeFactor(0.390, t), 1);
    EXPECT_NEAR(colour::EyeFactor(0.5525, t), 33.5, 1e-9);
    EXPECT_NEAR(colour::EyeFactor(0.830, t), 89, 1e-9);
    EXPECT_EQ(colour::EyeFactor(0.380, t), 0);
    EXPECT_EQ(colour::EyeFactor(0.8301, t), 0);
}

TEST(SpectrumWeights, BlackBodyPeakIsExactlyOneAndOverflowGivesZero)
{
    for (double T : {3000.0, 5800.0, 6000.0, 10000.0}) EXPECT_EQ(colour::BlackBodyWeight(2898 / T, T), 1) << T;
    // Planck's law at 6000 K, relative to 0.483 um, worked out by hand.
    EXPECT_NEAR(colour::BlackBodyWeight(0.4333333, 6000), 0.970506, 2e-6);
    // The exponential overflows far in the ultraviolet: the weight is 0, not NaN.
    EXPECT_EQ(colour::BlackBodyWeight(1e-4, 300), 0);
    for (double T : {0.0, -5.0, std::nan("")}) EXPECT_EQ(colour::BlackBodyWeight(0.5, T), 0);
}

TEST(SpectrumWeights, AirMassLimits)
{
    EXPECT_NEAR(colour::AirMass(30), 1.999591, 1e-6);
    EXPECT_NEAR(colour::AirMass(90), 1.000000, 1e-6);
    EXPECT_NEAR(colour::AirMass(0), 40, 1e-12);
}

TEST(SpectrumWeights, ElevationIsIrradianceTimesTransmissionToTheAirMass)
{
    const std::vector<float> e0(131, 1000.0f), t(131, 0.5f);
    // At 90 degrees the air mass is ~1, at 30 degrees ~2.
    EXPECT_NEAR(colour::ElevationWeight(0.5, 90, e0, t), 500, 1e-3);
    EXPECT_NEAR(colour::ElevationWeight(0.5, 30, e0, t), 1000 * std::pow(0.5, colour::AirMass(30)), 1e-9);
    EXPECT_EQ(colour::ElevationWeight(0.34, 30, e0, t), 0);
    EXPECT_EQ(colour::ElevationWeight(1.01, 30, e0, t), 0);
}

TEST(SpectrumWeights, FileTableIsInterpolatedOnItsRowWavelengths)
{
    // Rows (380, 1), (400, 2), (500, 4), (700, 0.5), uneven whatever the file's keyword says.
    const std::vector<double> L{0, 380, 400, 500, 700}, V{0, 1, 2, 4, 0.5};
    struct Case {
        double nm, weight;
    } cases[] = {{390, 1.5}, {450, 3.0}, {600, 2.25}, {300, 1}, {800, 0.5}};
    for (const auto& c : cases) EXPECT_NEAR(colour::FileWeight(c.nm / 1000, L, V), c.weight, 1e-12) << c.nm;
    // An even grid: 400, 450, 500 with 1, 3, 2.
    EXPECT_NEAR(colour::FileWeight(0.425, {0, 400, 450, 500}, {0, 1, 3, 2}), 2, 1e-12);
    EXPECT_NEAR(colour::FileWeight(0.490, {0, 400, 450, 500}, {0, 1, 3, 2}), 2.2, 1e-12);
    EXPECT_EQ(colour::FileWeight(0.5, {}, {}), 0);
}

TEST(WhitePoint, AllZeroSumsGiveBlack)
{
    const Rgb s = colour::WhitePoint({{1, 0, 0}, {0, 1, 0}}, {0, 0});
    EXPECT_EQ(s.r, 0);
    EXPECT_EQ(s.g, 0);
    EXPECT_EQ(s.b, 0);
}

TEST(SunDisc, KernelSums)
{
    struct Case {
        double step;
        bool rectangular;
        int h;
        double sum;
    } cases[] = {{0.1, false, 2, 4.033030}, {0.05, false, 5, 7.592622}, {0.02, false, 12, 19.683402},
                 {0.1, true, 2, 5},         {0.25, false, 1, 1},        {1, false, 0, 1}};
    for (const auto& c : cases) {
        const colour::SunDisc d = colour::SunDiscKernel(c.step, c.rectangular);
        EXPECT_EQ(d.halfWidth, c.h) << c.step;
        EXPECT_NEAR(d.sum, c.sum, 1e-6) << c.step;
        EXPECT_EQ(d.K.front(), 0);
        EXPECT_EQ(d.K.back(), 0);
    }
    // The disc edge at 5 steps of 0.05 degrees has no weight.
    EXPECT_NEAR(colour::SunDiscKernel(0.05, false).K[5], 0, 1e-12);
}

TEST(SunDisc, SmoothingMirrorsAtBothEnds)
{
    // v(j) = j on the 0.1-degree grid: indices 1 (0 degrees) to 1801 (180 degrees).
    const int last = 1801;
    std::vector<double> v(last + 1);
    for (int j = 0; j <= last; ++j) v[std::size_t(j)] = j;
    const colour::SunDisc d = colour::SunDiscKernel(0.1, false);
    EXPECT_NEAR(colour::SunSmooth(v, 1, last, d), 2.049591, 1e-6);
    EXPECT_NEAR(colour::SunSmooth(v, 100, last, d), 100, 1e-9);
    EXPECT_NEAR(colour::SunSmooth(v, 1801, last, d), 1799.950409, 1e-6);
    // A constant stays constant everywhere.
    const std::vector<double> flat(last + 1, 3.0);
    for (int j : {1, 2, 900, 1800, 1801}) EXPECT_NEAR(colour::SunSmooth(flat, j, last, d), 3, 1e-12) << j;
}

}  // namespace
