// The colour-scale legend: decade ticks and exponent labels of the logarithmic scale by
// brightness, the eleven ticks of the linear scale, and the strip's colours at its ends.
#include "maps_fixture.h"

namespace {

class LegendTest : public MapWindowTest {
protected:
    std::vector<maps::Mark> legend(const char* colour, const char* scale, double brightness)
    {
        w->Brightness = float(brightness);
        maps::MarkRecorder rec;
        maps::ColourScaleBox(*w, colour, scale);
        return rec.marks;
    }
    std::vector<QString> exponents(const std::vector<maps::Mark>& marks)
    {
        std::vector<QString> r;
        for (const auto& m : texts(marks))
            if (m.font == QLatin1String("Small Fonts")) r.push_back(m.text.trimmed());
        return r;
    }
    int count(const std::vector<maps::Mark>& marks, const QString& t)
    {
        int n = 0;
        for (const auto& m : texts(marks)) n += m.text.trimmed() == t;
        return n;
    }
    // The short ticks of the standard graph sizes.
    std::vector<double> shortTicks(const std::vector<maps::Mark>& marks)
    {
        std::vector<double> r;
        for (const auto& m : of(marks, maps::Mark::Line))
            if (m.x1 == m.x2 && m.y1 == GT() - 600 && m.y2 == GT() - 650) r.push_back(m.x1);
        return r;
    }
};

TEST_F(LegendTest, LogarithmicLabelsFollowTheBrightness)
{
    const struct {
        double brightness;
        int ticks;
        std::vector<QString> exponents;
    } cases[] = {
        {1, 2, labels({"-1", "-2"})},
        {5, 14, labels({"-3", "-6", "-9", "-12"})},
        {10, 28, labels({"-6", "-12", "-18", "-24"})},
        {0.1, 0, {}},
    };
    for (const auto& k : cases) {
        const auto marks = legend("False", "Log", k.brightness);
        const auto ticks = shortTicks(marks);
        ASSERT_EQ(int(ticks.size()), k.ticks) << "brightness " << k.brightness;
        // Decade j stands j / (2.8 B) of the strip's width left of its right end.
        for (int j = 1; j <= k.ticks; ++j)
            EXPECT_NEAR(ticks[j - 1], 3 * PW() - (PW() - GL()) * j / (2.8 * k.brightness), 1e-6);
        EXPECT_EQ(exponents(marks), k.exponents) << "brightness " << k.brightness;
        EXPECT_EQ(count(marks, "10"), int(k.exponents.size()));
        EXPECT_EQ(count(marks, "1"), 1) << "the end label";
    }
}

TEST_F(LegendTest, LinearScaleTicksAndLabels)
{
    const auto marks = legend("False", "Linear", 1);
    const auto ticks = shortTicks(marks);
    ASSERT_EQ(ticks.size(), 11u);
    for (int i = 0; i <= 10; ++i) EXPECT_NEAR(ticks[i], 2 * PW() + GL() + (PW() - GL()) * i / 10, 1e-6);
    EXPECT_EQ(textsAt(marks, GT() - 850), labels({"0", "1", ".2", ".4", ".6", ".8", "1"}));
}

TEST_F(LegendTest, AnotherScaleTextDrawsStripAndFrameOnly)
{
    const auto marks = legend("False", "Other", 1);
    EXPECT_TRUE(texts(marks).empty());
    EXPECT_EQ(of(marks, maps::Mark::Box).size(), 1u);
    EXPECT_EQ(of(marks, maps::Mark::Line).size(), 1000u);  // the strip, one line per 0.001
}

TEST_F(LegendTest, StripEndsShowTheTopAndBottomOfTheScale)
{
    // One pixel inside the frame at each end (the ends hold 0.4 % of the scale).
    const double y = GT() - 550, left = 2 * PW() + GL() + 15, right = 3 * PW() - 15;
    auto near = [&](double x, long rgb) {
        const long p = c().Point(x, y);
        return std::abs(platform::RedOf(p) - platform::RedOf(rgb)) <= 10 &&
               std::abs(platform::GreenOf(p) - platform::GreenOf(rgb)) <= 10 &&
               std::abs(platform::BlueOf(p) - platform::BlueOf(rgb)) <= 10;
    };
    legend("False", "Log", 1);
    EXPECT_TRUE(near(right, platform::vbWhite));
    EXPECT_TRUE(near(left, platform::vbBlack));
    EXPECT_EQ(c().ForeColor, platform::vbBlack);

    // "Black" on the logarithmic FFT scale: dark at the top.
    w->dlogFFT2->optBlack->setChecked(true);
    w->dlogFFT2->optLog->setChecked(true);
    legend("Black", "Log", 1);
    EXPECT_TRUE(near(right, platform::vbBlack));
    EXPECT_TRUE(near(left, platform::vbWhite));

    // "False" with "Linear" (the Fourier map's linear legend) takes the logarithm of its values:
    // white at 1, black below 0.004; the menu plays no part.
    legend("False", "Linear", 1);
    EXPECT_TRUE(near(right, platform::vbWhite));
    EXPECT_TRUE(near(left, platform::vbBlack));
    EXPECT_FALSE(near((left + right) / 2, platform::vbWhite));
}

}  // namespace
