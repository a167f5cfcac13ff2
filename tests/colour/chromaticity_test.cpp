// Chromaticity of linear channel sums, the u'-v' coordinates and the gamut determinant against
// the published primaries and white point of ITU-R BT.709 (D65) and BT.2020.
#include <gtest/gtest.h>

#include "colour/Chromaticity.h"

namespace {

TEST(Chromaticity, ChannelSumsGiveThePrimariesTheWhitePointAndMixtures)
{
    struct {
        double r, g, b, x, y;
    } cases[] = {{1, 1, 1, 0.31273, 0.32902},  // D65
                 {7, 7, 7, 0.31273, 0.32902},  // only the ratios count
                 {1, 0, 0, 0.64, 0.33},          {0, 1, 0, 0.30, 0.60}, {0, 0, 1, 0.15, 0.06},
                 {1, 0.5, 0, 0.47665, 0.45972},  // linear sums: no sRGB decoding on the way
                 {0.2, 0.6, 1, 0.23326, 0.26566}};
    for (const auto& c : cases) {
        double x = 0, y = 0, z = 0;
        ASSERT_TRUE(colour::ChromaticityOfChannels(c.r, c.g, c.b, x, y, z));
        EXPECT_NEAR(x, c.x, 5e-6) << c.r << " " << c.g << " " << c.b;
        EXPECT_NEAR(y, c.y, 5e-6) << c.r << " " << c.g << " " << c.b;
        EXPECT_NEAR(x + y + z, 1, 1e-15);
    }
    // No light, no chromaticity (and no division by zero).
    double x = -1, y = -1, z = -1;
    EXPECT_FALSE(colour::ChromaticityOfChannels(0, 0, 0, x, y, z));
    EXPECT_EQ(x + y + z, 0);
}

TEST(Chromaticity, UVCoordinatesAndBack)
{
    double u = 0, v = 0;
    colour::XYToUV(0.31273, 0.32902, u, v);
    EXPECT_NEAR(u, 0.19784, 5e-6);
    EXPECT_NEAR(v, 0.46834, 5e-6);
    colour::XYToUV(0.7347, 0.2653, u, v);  // the red end of the spectral locus
    EXPECT_NEAR(u, 0.62339, 5e-6);
    EXPECT_NEAR(v, 0.50649, 5e-6);
    for (double x : {0.1, 0.3127, 0.5, 0.7347})
        for (double y : {0.05, 0.3290, 0.6}) {
            double back_x = 0, back_y = 0;
            colour::XYToUV(x, y, u, v);
            colour::UVToXY(u, v, back_x, back_y);
            EXPECT_NEAR(back_x, x, 1e-12);
            EXPECT_NEAR(back_y, y, 1e-12);
        }
}

TEST(Chromaticity, GamutDeterminantOfBothStandardsInBothDiagrams)
{
    struct {
        double p[6];
        double xy, uv;
    } standards[] = {{{0.64, 0.33, 0.30, 0.60, 0.15, 0.06}, 0.224100, 0.129784},
                     {{0.708, 0.292, 0.170, 0.797, 0.131, 0.046}, 0.423733, 0.223645}};
    for (const auto& s : standards) {
        const double* p = s.p;
        EXPECT_NEAR(colour::GamutDeterminant(p[0], p[1], p[2], p[3], p[4], p[5]), s.xy, 5e-7);
        double uv[6];
        for (int k = 0; k < 3; ++k) colour::XYToUV(p[2 * k], p[2 * k + 1], uv[2 * k], uv[2 * k + 1]);
        EXPECT_NEAR(colour::GamutDeterminant(uv[0], uv[1], uv[2], uv[3], uv[4], uv[5]), s.uv, 5e-7);
    }
}

}  // namespace
