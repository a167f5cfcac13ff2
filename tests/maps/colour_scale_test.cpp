// The false-colour scales against the colours their bands give at chosen points, the identities
// of the logarithmic scale's green-to-blue stretch, and the six-band scale of the Mobius map.
#include "maps_fixture.h"

namespace {

using platform::RGB;

class ColourScaleTest : public MapWindowTest {
protected:
    long colour(int mode, double value, bool linearInput = false)
    {
        w->ColourValue = value;
        maps::ColourScale(*w, mode, linearInput);
        return c().ForeColor;
    }
};

TEST_F(ColourScaleTest, ColoursAtTheBandPoints)
{
    const struct {
        int mode;
        double value;
        long rgb;
    } cases[] = {
        {maps::ScaleLinear, 0, RGB(0, 0, 0)},
        {maps::ScaleLinear, -3, RGB(0, 0, 0)},
        {maps::ScaleLinear, 0.5, RGB(0, 0, 255)},
        {maps::ScaleLinear, 1, RGB(0, 255, 255)},
        {maps::ScaleLinear, 2, RGB(255, 255, 0)},
        {maps::ScaleLinear, 3, RGB(255, 0, 0)},
        {maps::ScaleLinear, 4.5, RGB(255, 255, 255)},
        {maps::ScaleLogarithmic, 0.1, RGB(255, 255, 255)},
        {maps::ScaleLogarithmic, -0.2, RGB(255, 128, 128)},  // 127.5 rounds to the even 128
        {maps::ScaleLogarithmic, -0.4, RGB(255, 0, 0)},
        {maps::ScaleLogarithmic, -0.8, RGB(255, 255, 0)},
        {maps::ScaleLogarithmic, -1.2, RGB(0, 255, 0)},
        {maps::ScaleLogarithmic, -1.3, RGB(0, 255, 85)},
        {maps::ScaleLogarithmic, -1.4, RGB(0, 255, 255)},
        {maps::ScaleLogarithmic, -1.6, RGB(0, 0, 255)},
        {maps::ScaleLogarithmic, -2.0, RGB(255, 0, 255)},
        {maps::ScaleLogarithmic, -2.4, RGB(0, 0, 0)},
        {maps::ScaleLogarithmic, -9, RGB(0, 0, 0)},
        {maps::ScalePhase, 45, RGB(255, 128, 128)},
        {maps::ScalePhase, 90, RGB(255, 0, 0)},
        {maps::ScalePhase, 180, RGB(0, 255, 0)},
        {maps::ScalePhase, 270, RGB(0, 0, 255)},
        {maps::ScalePhase, 360, RGB(255, 255, 255)},
        {maps::ScalePhase, -10, RGB(255, 255, 255)},
    };
    for (const auto& k : cases) EXPECT_EQ(colour(k.mode, k.value), k.rgb) << "mode " << k.mode << " value " << k.value;

    // The components stay unrounded; only the drawing colour is rounded.
    colour(maps::ScaleLogarithmic, -0.2);
    EXPECT_DOUBLE_EQ(w->ColourGreen, 127.5);
}

TEST_F(ColourScaleTest, GreyBackgroundEndsTheLogarithmicScaleInLightGrey)
{
    w->mnuGrey->setChecked(true);
    EXPECT_EQ(colour(maps::ScaleLogarithmic, -2.4), RGB(245, 245, 245));
    EXPECT_EQ(colour(maps::ScaleLogarithmic, -5), RGB(245, 245, 245));
    EXPECT_EQ(colour(maps::ScaleLogarithmic, -2.0), RGB(255, 0, 255));
}

TEST_F(ColourScaleTest, TheLogarithmOfALinearValueIsTheCallersRequestNotTheMenus)
{
    // Asked for by the caller: 0.01 is two decades down, v = -5, magenta.
    EXPECT_EQ(colour(maps::ScaleLogarithmic, 0.01, true), RGB(255, 0, 255));
    EXPECT_DOUBLE_EQ(w->ColourValue, -2);
    // With "FFT" marked and "Linear" chosen, the ordinary callers keep their full scale.
    w->mnuFFT->setChecked(true);
    w->dlogFFT2->optLinear->setChecked(true);
    EXPECT_EQ(colour(maps::ScaleLogarithmic, -0.4), RGB(255, 0, 0));
    EXPECT_EQ(colour(maps::ScaleLogarithmic, -1.4), RGB(0, 255, 255));
}

TEST_F(ColourScaleTest, GreenToBlueKeepsTheLargerAt255AndTheRatioOfTheBlend)
{
    for (double value = -1.2; value >= -1.6; value -= 0.01) {
        colour(maps::ScaleLogarithmic, value);
        const double u = -3 - 2.5 * value;  // 0 at green, 1 at blue
        EXPECT_DOUBLE_EQ(std::max(w->ColourGreen, w->ColourBlue), 255) << value;
        EXPECT_NEAR(w->ColourBlue * (1 - u), w->ColourGreen * u, 1e-9) << value;
        EXPECT_EQ(w->ColourRed, 0) << value;
    }
}

TEST_F(ColourScaleTest, LogarithmicScaleHasNoJumpBetweenItsBands)
{
    // Over 0 .. -2.4 in steps of 0.0005 no component may change by more than a few units.
    double r0 = 255, g0 = 255, b0 = 255;
    for (int i = 0; i <= 4800; ++i) {
        colour(maps::ScaleLogarithmic, -0.0005 * i);
        const double jump =
            std::max({std::fabs(w->ColourRed - r0), std::fabs(w->ColourGreen - g0), std::fabs(w->ColourBlue - b0)});
        EXPECT_LT(jump, 3) << "at " << -0.0005 * i;
        r0 = w->ColourRed;
        g0 = w->ColourGreen;
        b0 = w->ColourBlue;
    }
}

TEST_F(ColourScaleTest, FftScaleFollowsTheDialog)
{
    auto* d = w->dlogFFT2;
    d->optBlack->setChecked(true);
    d->optLog->setChecked(true);
    EXPECT_EQ(colour(maps::ScaleFft, -1.4), RGB(128, 128, 128));
    EXPECT_EQ(colour(maps::ScaleFft, 0), RGB(0, 0, 0));
    EXPECT_EQ(colour(maps::ScaleFft, -5), RGB(255, 255, 255));
    EXPECT_DOUBLE_EQ(w->ColourValue, -2.8);
    d->optLinear->setChecked(true);
    EXPECT_EQ(colour(maps::ScaleFft, 0.25), RGB(191, 191, 191));  // 191.25
    EXPECT_EQ(colour(maps::ScaleFft, 2), RGB(0, 0, 0));

    d->optTrueColour->setChecked(true);
    w->LineRed = 200;
    w->LineGreen = 100;
    w->LineBlue = 0;
    EXPECT_EQ(colour(maps::ScaleFft, 0.5), RGB(100, 50, 0));
    d->optLog->setChecked(true);
    EXPECT_EQ(colour(maps::ScaleFft, 0), RGB(200, 100, 0));
    EXPECT_EQ(colour(maps::ScaleFft, -1.4), RGB(100, 50, 0));
    EXPECT_EQ(colour(maps::ScaleFft, -9), RGB(0, 0, 0));
}

TEST_F(ColourScaleTest, SixBandScaleOfTheMobiusMap)
{
    const struct {
        double t;
        long rgb;
    } cases[] = {
        {1, RGB(255, 255, 255)}, {0.5, RGB(128, 0, 128)}, {1.5, RGB(128, 0, 255)}, {2.5, RGB(0, 255, 0)},
        {3.5, RGB(128, 255, 0)}, {4.5, RGB(255, 128, 0)}, {6, RGB(255, 255, 255)}, {7, RGB(255, 255, 255)},
        {0, RGB(0, 0, 0)},       {-1, RGB(0, 0, 0)},
    };
    for (const auto& k : cases) {
        // Each cell starts from a red drawing colour: a cell at or below the minimum is black,
        // not the previous cell's colour.
        w->ColourRed = 255;
        w->ColourGreen = w->ColourBlue = 0;
        maps::ColourScale2(*w, k.t, 6, 0);
        EXPECT_EQ(c().ForeColor, k.rgb) << k.t;
    }
    // A picture of one value: black, without dividing.
    maps::ColourScale2(*w, 3, 3, 3);
    EXPECT_EQ(c().ForeColor, RGB(0, 0, 0));
    EXPECT_EQ(w->ColourRed, 0);
}

}  // namespace
