// Finishing of screen colours: the display gamma (values from the BT.709 transfer formula
// worked by hand), the three saturation rules, and packing with rounding half to even.
#include <gtest/gtest.h>

#include "colour/ColourMath.h"

namespace {

TEST(ColourFinish, GammaOfSingleValues)
{
    // 4.59 is 0.018 of full scale, where the formula changes branch. The linear branch must still
    // apply there, 4.5 * 4.59 = 20.655; the power branch would give about 20.72, outside the
    // tolerance.
    struct {
        double v, g;
    } cases[] = {{127.5, 179.9063}, {100, 158.6605}, {4.59, 20.655}, {255, 255}, {0, 0}};
    for (const auto& c : cases) EXPECT_NEAR(colour::GammaValue(c.v), c.g, 5e-4) << c.v;
}

TEST(ColourFinish, GroupGammaKeepsTheHueAndLeavesBlack)
{
    // The largest channel sets one factor, 158.6605 / 100, and green follows it: 50 * 1.5866 =
    // 79.33.
    double r = 100, g = 50, b = 0;
    colour::Gamma(colour::GammaRule::Group, r, g, b);
    EXPECT_NEAR(r, 158.6605, 5e-4);
    EXPECT_NEAR(g, 79.3303, 5e-4);
    EXPECT_EQ(b, 0);
    // Black has no such factor (0 / 0), and a NaN would fail the comparison.
    double k1 = 0, k2 = 0, k3 = 0;
    colour::Gamma(colour::GammaRule::Group, k1, k2, k3);
    EXPECT_EQ(k1 + k2 + k3, 0);
}

TEST(ColourFinish, SaturationRules)
{
    // Photo cuts each channel at 255, Freeze scales all three by 255 / 300 = 0.85, PeakWhite turns
    // the whole colour white.
    struct {
        colour::SaturationRule rule;
        double r, g, b;
    } cases[] = {{colour::SaturationRule::Photo, 255, 100, 50},
                 {colour::SaturationRule::Freeze, 255, 85, 42.5},
                 {colour::SaturationRule::PeakWhite, 255, 255, 255}};
    for (const auto& c : cases) {
        double r = 300, g = 100, b = 50;
        colour::Saturate(c.rule, r, g, b);
        EXPECT_DOUBLE_EQ(r, c.r);
        EXPECT_DOUBLE_EQ(g, c.g);
        EXPECT_DOUBLE_EQ(b, c.b);
    }
}

TEST(ColourFinish, PackingRoundsHalfToEvenAndClampsNegatives)
{
    EXPECT_EQ(colour::PackRGB(-3, 12.5, 200), 0 + 256 * 12 + 65536 * 200);
    EXPECT_EQ(colour::PackRGB(255, 127.5, 0), 255 + 256 * 128);
}

}  // namespace
