// Chromaticity of linear channel sums, the u'-v' coordinates and the gamut determinant against
// the published primaries and white point of ITU-R BT.709 (D65) and BT.2020.
#include <gtest/gtest.h>

#include "colour/Chromaticity.h"

#include <cmath>
#include <set>
#include <utility>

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

// Grassmann's centre-of-gravity law: the chromaticity of two lights together is the mean of their
// chromaticities weighted by X + Y + Z, whatever their brightness. It holds for linear sums only:
// a gamma decoding of brightness-normalised channels would move the mixture off the chord.
TEST(Chromaticity, MixturesFollowTheCentreOfGravityLaw)
{
    const double a[3] = {0.9, 0.3, 0.05}, b[3] = {0.1, 0.4, 1.3};
    const auto weight = [](const double* c) {  // X + Y + Z of the sRGB primaries' columns
        return c[0] * (0.4124564 + 0.2126729 + 0.0193339) + c[1] * (0.3575761 + 0.7151522 + 0.119192) +
               c[2] * (0.1804375 + 0.072175 + 0.9503041);
    };
    double xa, ya, za, xb, yb, zb;
    ASSERT_TRUE(colour::ChromaticityOfChannels(a[0], a[1], a[2], xa, ya, za));
    ASSERT_TRUE(colour::ChromaticityOfChannels(b[0], b[1], b[2], xb, yb, zb));
    for (double k : {1e-6, 0.5, 1.0, 300.0}) {  // the second light k times as bright
        double x, y, z;
        ASSERT_TRUE(colour::ChromaticityOfChannels(a[0] + k * b[0], a[1] + k * b[1], a[2] + k * b[2], x, y, z));
        const double wa = weight(a), wb = k * weight(b);
        EXPECT_NEAR(x, (wa * xa + wb * xb) / (wa + wb), 1e-12) << k;
        EXPECT_NEAR(y, (wa * ya + wb * yb) / (wa + wb), 1e-12) << k;
    }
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

// The selection to inset geometry, worked by hand from the diagram mappings: x-y 9000 twips per
// unit, u'-v' 13500, origin (1000, 11000).
TEST(ChromaticityZoom, CornersGiveTheInsetOfTheSelection)
{
    struct {
        double X1, Y1, X2, Y2, scale, left;
        double xMin, xMax, yMin, yMax, aspect, w, h, right, top, zoomScale;
    } cases[] = {
        {3700, 5600, 6400, 8300, 9000, 9000, 0.30, 0.60, 0.30, 0.60, 1, 8100, 8100, 17100, 2900, 27000},
        {6400, 8300, 3700, 5600, 9000, 9000, 0.30, 0.60, 0.30, 0.60, 1, 8100, 8100, 17100, 2900, 27000},
        {1900, 8300, 7300, 6500, 9000, 9000, 0.10, 0.70, 0.30, 0.50, 3, 13000, 13000.0 / 3, 22000, 11000 - 13000.0 / 3,
         13000 / 0.6},
        {3700, 5600, 6400, 8300, 13500, 9900, 0.20, 0.40, 0.20, 0.40, 1, 8100, 8100, 18000, 2900, 40500},
        // Between 1 and 13000 / 8100 wide: the height is full, the width follows the aspect.
        {1000, 8300, 2350, 7400, 9000, 9000, 0.0, 0.15, 0.30, 0.40, 1.5, 12150, 8100, 21150, 2900, 81000},
    };
    for (const auto& c : cases) {
        colour::DiagramMapping m;
        m.scale = c.scale;
        colour::DiagramZoom z;
        ASSERT_TRUE(colour::ZoomOfCorners(c.X1, c.Y1, c.X2, c.Y2, m, c.left, z)) << c.X1 << " " << c.Y1;
        EXPECT_NEAR(z.xMin, c.xMin, 1e-12);
        EXPECT_NEAR(z.xMax, c.xMax, 1e-12);
        EXPECT_NEAR(z.yMin, c.yMin, 1e-12);
        EXPECT_NEAR(z.yMax, c.yMax, 1e-12);
        EXPECT_NEAR(z.aspect, c.aspect, 1e-9);
        EXPECT_NEAR(z.width, c.w, 1e-6);
        EXPECT_NEAR(z.height, c.h, 1e-6);
        EXPECT_EQ(z.frame.left, c.left);
        EXPECT_EQ(z.frame.bottom, 11000);
        EXPECT_NEAR(z.frame.right, c.right, 1e-6);
        EXPECT_NEAR(z.frame.top, c.top, 1e-6);
        EXPECT_NEAR(z.mapping.scale, c.zoomScale, 1e-6);
        // The selection's lower-left corner lands on the inset's, its upper-right on the other.
        EXPECT_NEAR(z.mapping.X(c.xMin), z.frame.left, 1e-6);
        EXPECT_NEAR(z.mapping.Y(c.yMin), z.frame.bottom, 1e-6);
        EXPECT_NEAR(z.mapping.X(c.xMax), z.frame.right, 1e-6);
        EXPECT_NEAR(z.mapping.Y(c.yMax), z.frame.top, 1e-6);
    }
}

TEST(ChromaticityZoom, SelectionsEmptyOnceRoundedChangeNothing)
{
    colour::DiagramMapping m;
    colour::DiagramZoom z;
    z.xMin = 0.3;
    // A click (both corners equal), a band 40 twips wide (0.0044 < 0.005), one flat in y only,
    // and a diagram without a scale (a u'-v' diagram never drawn).
    EXPECT_FALSE(colour::ZoomOfCorners(3700, 5600, 3700, 5600, m, 9000, z));
    EXPECT_FALSE(colour::ZoomOfCorners(3700, 5600, 3740, 8300, m, 9000, z));
    EXPECT_FALSE(colour::ZoomOfCorners(3700, 5600, 6400, 5602, m, 9000, z));
    colour::DiagramMapping none;
    none.scale = 0;
    EXPECT_FALSE(colour::ZoomOfCorners(3700, 5600, 6400, 8300, none, 9900, z));
    EXPECT_EQ(z.xMin, 0.3);  // untouched
    EXPECT_FALSE(colour::ZoomOfLimits(0.3, 0.3, 0.2, 0.4, 9000, z));
}

// The mixture of the BT.709 primaries at a chromaticity, with the display gamma of each channel,
// at full brightness: worked by Cramer's rule from the published primaries.
TEST(ChromaticityGamut, MixtureColoursInsideTheTriangle)
{
    const colour::Gamut bt709{{0.64, 0.30, 0.15}, {0.33, 0.60, 0.06}};
    struct {
        double a, b, R, G, B;
    } inside[] = {{0.3127, 0.3290, 183, 254, 255}, {0.5, 0.35, 255, 142, 111}, {0.64, 0.33, 255, 0, 0}};
    for (const auto& c : inside) {
        double R = -1, G = -1, B = -1;
        ASSERT_TRUE(colour::GamutColour(bt709, c.a, c.b, colour::GammaRule::Individual, R, G, B)) << c.a;
        EXPECT_NEAR(R, c.R, 1) << c.a;
        EXPECT_NEAR(G, c.G, 1) << c.a;
        EXPECT_NEAR(B, c.B, 1) << c.a;
    }
    double R, G, B;
    EXPECT_FALSE(colour::GamutColour(bt709, 0.25, 0.45, colour::GammaRule::Individual, R, G, B));
    EXPECT_FALSE(colour::GamutColour(bt709, 0.7, 0.3, colour::GammaRule::Individual, R, G, B));
}

// Visiting only the part of the raster inside the frame paints exactly the points the whole
// bounding box would paint, for the main diagram, an inset and a frame beside the triangle.
TEST(ChromaticityGamut, RasterInsideTheFramePaintsTheSamePoints)
{
    const colour::Gamut g{{0.64, 0.30, 0.15}, {0.33, 0.60, 0.06}};
    auto full = [&](const colour::DiagramMapping& m, const colour::DiagramFrame& f) {
        std::set<std::pair<double, double>> pts;
        double xs[3], ys[3];
        for (int k = 0; k < 3; ++k) {
            xs[k] = m.X(g.a[k]);
            ys[k] = m.Y(g.b[k]);
        }
        const double xlo = std::fmin(xs[0], std::fmin(xs[1], xs[2])), xhi = std::fmax(xs[0], std::fmax(xs[1], xs[2]));
        const double ylo = std::fmin(ys[0], std::fmin(ys[1], ys[2])), yhi = std::fmax(ys[0], std::fmax(ys[1], ys[2]));
        for (long i = 0; xlo + 12.0 * i <= xhi; ++i)
            for (long k = 0; ylo + 12.0 * k <= yhi; ++k) {
                const double X = xlo + 12.0 * i, Y = ylo + 12.0 * k;
                double R, G, B;
                if (float(X) > float(f.left) && float(X) < float(f.right) && float(Y) > float(f.top) &&
                    float(Y) < float(f.bottom) &&
                    colour::GamutColour(g, (X - m.x0) / m.scale, (m.y0 - Y) / m.scale, colour::GammaRule::Individual, R,
                                        G, B))
                    pts.insert({X, Y});
            }
        return pts;
    };
    colour::DiagramMapping main;
    colour::DiagramFrame mainFrame{1000, 2900, 8200, 11000};
    colour::DiagramZoom z;
    ASSERT_TRUE(colour::ZoomOfLimits(0.30, 0.60, 0.30, 0.60, 9000, z));
    colour::DiagramZoom beside;
    ASSERT_TRUE(colour::ZoomOfLimits(0.70, 0.80, 0.70, 0.80, 9000, beside));
    for (const auto& [m, f] :
         {std::pair{main, mainFrame}, std::pair{z.mapping, z.frame}, std::pair{beside.mapping, beside.frame}}) {
        std::set<std::pair<double, double>> got;
        colour::RasterGamut(g, m, f, colour::GammaRule::Individual, [&](double X, double Y, double, double, double) {
            got.insert({X, Y});
        });
        const auto want = full(m, f);
        EXPECT_EQ(got.size(), want.size());
        EXPECT_TRUE(got == want);
    }
}

// The line of purples cut at an inset's frame, whichever of its ends lies outside and where.
TEST(ChromaticityClip, SegmentsAreCutAtTheFrame)
{
    const colour::DiagramFrame f{9000, 2900, 17100, 11000};
    struct {
        double sx, sy, ex, ey;
        bool visible;
        double csx, csy, cex, cey;
    } cases[] = {
        {10000, 4000, 12000, 6000, true, 10000, 4000, 12000, 6000},      // inside
        {8000, 5000, 10000, 5000, true, 9000, 5000, 10000, 5000},        // start left of the frame, not below
        {10000, 12000, 10000, 10000, true, 10000, 11000, 10000, 10000},  // start below
        {10000, 5000, 18100, 6000, true, 10000, 5000, 17100, 5000 + 1000 * 7100.0 / 8100},  // end right
        {10000, 2000, 10000, 4000, true, 10000, 2900, 10000, 4000},                         // start above
        {8000, 2000, 8500, 12000, false, 0, 0, 0, 0},                                       // wholly left
        {8000, 12000, 18000, 12000, false, 0, 0, 0, 0},                                     // wholly below
    };
    for (const auto& c : cases) {
        double sx = c.sx, sy = c.sy, ex = c.ex, ey = c.ey;
        ASSERT_EQ(colour::ClipToFrame(sx, sy, ex, ey, f), c.visible) << c.sx << " " << c.sy;
        if (!c.visible) continue;
        EXPECT_NEAR(sx, c.csx, 1e-9);
        EXPECT_NEAR(sy, c.csy, 1e-9);
        EXPECT_NEAR(ex, c.cex, 1e-9);
        EXPECT_NEAR(ey, c.cey, 1e-9);
        EXPECT_TRUE(f.holds(sx, sy) && f.holds(ex, ey));
    }
}

}  // namespace
