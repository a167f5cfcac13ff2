// The Debye-analysis dot plot: the colour rules, the sector and band limits of the sector sums,
// the linear grid, the p axis, and the last term drawn, read back from the canvas.
#include <QCheckBox>
#include <QComboBox>

#include "debye/Dialogs.h"
#include "graph_fixture.h"

#include <cmath>

namespace {

using numerics::ComplexPair;

TEST(DebyeDotColour, ColourRules)
{
    using platform::RGB;
    struct Case {
        double nt;
        bool repeated, log;
        long colour;
    };
    const Case cases[] = {
        // "Log colours?" with an upper limit of 1000.
        {0, false, true, RGB(255, 0, 0)},
        {9, false, true, RGB(255, 0, 0)},
        {10, false, true, RGB(255, 255, 0)},
        {19, false, true, RGB(255, 255, 0)},
        {20, false, true, RGB(0, 255, 0)},
        {49, false, true, RGB(0, 255, 0)},
        {50, false, true, RGB(0, 255, 255)},
        {99, false, true, RGB(0, 255, 255)},
        {100, false, true, RGB(0, 0, 255)},
        {199, false, true, RGB(0, 0, 255)},
        {200, false, true, RGB(255, 0, 255)},
        {499, false, true, RGB(255, 0, 255)},
        {500, false, true, RGB(0, 0, 0)},
        {1001, false, true, RGB(0, 0, 0)},
        // "Repeated colours?": by thousands, wrapped above 10.
        {999, true, false, RGB(255, 0, 0)},
        {12345, true, false, RGB(255, 255, 0)},
        {20000, true, false, RGB(0, 0, 0)},
        {8500, true, false, RGB(128, 128, 128)},
        // Neither: tenths of the limit.
        {99, false, false, RGB(255, 0, 0)},
        {100, false, false, RGB(255, 128, 0)},
        {650, false, false, RGB(192, 0, 192)},
        {899, false, false, RGB(192, 192, 192)},
        {900, false, false, RGB(0, 0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(graph::DebyeDotColour(c.nt, 1000, c.repeated, c.log), c.colour) << c.nt << " " << c.repeated;
}

TEST(DebyeDotSums, SectorsAndBandsStayInsideTheTable)
{
    // A relative phase of 180 belongs to the last sector; no phase leaves 0 .. 11.
    EXPECT_EQ(graph::DebyeSector(180, true), 11);
    EXPECT_EQ(graph::DebyeSector(-179.9, true), 0);
    EXPECT_EQ(graph::DebyeSector(0, false), 0);
    EXPECT_EQ(graph::DebyeSector(359.99, false), 11);
    // A linear scale only fills bands 0 .. 5 (5 A / y2 for A up to y2), whatever its top.
    EXPECT_EQ(graph::DebyeBandCount(false, 0, 1e6), 5);
    EXPECT_EQ(graph::DebyeBandCount(false, 0, 3), 5);
    // A logarithmic scale: one band per decade.
    EXPECT_EQ(graph::DebyeBandCount(true, 0.01, 100), 4);
}

class DebyeDotsTest : public GraphWindowTest {
protected:
    void SetUp() override
    {
        GraphWindowTest::SetUp();
        w->GraphType = selection::FamilyWavelength;
        w->GraphSubType = selection::wavelength::DebyeAnalysis;
        w->cboPol->setCurrentText("Perpendicular");
        w->PlotType = run::PlotNew;
        w->SizeParam = 10;
    }
    // Entries 0 .. n2 + 1, every one of amplitude a at phase 0 except those set afterwards.
    void entries(int n2, ComplexPair each)
    {
        w->S1Aux.assign(std::size_t(n2) + 2, each);
        w->S2Aux.assign(std::size_t(n2) + 2, each);
        w->DebyeAnalysisN2 = n2;
    }
    long at(double x, double y) const { return w->canvas().Point(x, y); }
    int columnCount(double x, double y0, double y1, long colour) const
    {
        int n = 0;
        for (double y = y0; y <= y1; y += platform::TwipsPerPixel) n += at(x, y) == colour;
        return n;
    }
};

TEST_F(DebyeDotsTest, LinearScaleGridCirclesAndLines)
{
    w->optLinear->setChecked(true);
    entries(10, {0, 0});
    graph::PlotDots(*w, 10, w->S1Aux, w->S2Aux, 0, 5000);
    const long cyan = platform::RGB(0, 255, 255);
    // Circles of 1000 .. 4000 at 0.2 R .. 0.8 R about the centre (18000, 6840), R = 4000, seen
    // at 45 degrees, between two spokes.
    const double c45 = std::sqrt(0.5);
    // A thin circle crosses a diagonal between pixel centres: look one pixel around the point.
    auto near = [&](double x, double y) {
        bool hit = false;
        for (double dx = -15; dx <= 15; dx += 15)
            for (double dy = -15; dy <= 15; dy += 15) hit |= at(x + dx, y + dy) == cyan;
        return hit;
    };
    for (double f : {0.2, 0.4, 0.6, 0.8}) EXPECT_TRUE(near(18000 + 4000 * f * c45, 6840 - 4000 * f * c45)) << f;
    EXPECT_FALSE(near(18000 + 2000 * c45, 6840 - 2000 * c45));
    // Grid lines of the amplitude graph at the same four values: y = 10500 - 6500 v / 5000.
    for (double v : {1000.0, 2000.0, 3000.0, 4000.0}) {
        const double y = 10500 - 6500 * v / 5000;
        bool found = false;
        for (double dy = -15; dy <= 15; dy += 15) found |= at(7500, y + dy) == cyan;
        EXPECT_TRUE(found) << v;
    }
    // And none half-way between.
    EXPECT_NE(at(7500, 10500 - 6500 * 1500 / 5000), cyan);
}

TEST_F(DebyeDotsTest, AxisOfPHasLinesEveryThousandForTenThousandTerms)
{
    w->optLog->setChecked(true);
    w->dlogDebyeSeq->cboGraph->setCurrentText("Amp v p");
    entries(10000, {0, 0});
    graph::PlotDots(*w, 10000, w->S1Aux, w->S2Aux, 0.01, 100);
    const long cyan = platform::RGB(0, 255, 255), black = platform::RGB(0, 0, 0);
    // Term p at x = 1000 + 12000 (p + 1) / (nt2 + 1): lines every 1000 terms, ticks every 5000.
    int lines = 0;
    for (int p = 1000; p <= 9000; p += 1000) {
        const double x = 1000 + 12000.0 * (p + 1) / 10001;
        lines += columnCount(x, 5000, 9000, cyan) > 200;
    }
    EXPECT_EQ(lines, 9);
    EXPECT_LT(columnCount(1000 + 12000.0 * 500.5 / 10001, 5000, 9000, cyan), 20);
    for (int p : {5000, 10000}) {
        const double x = 1000 + 12000.0 * (p + 1) / 10001;
        EXPECT_GT(columnCount(x, 10515, 10590, black), 0) << p;
    }
}

TEST_F(DebyeDotsTest, LastTermIsDrawnAtTheRightEdge)
{
    w->optLog->setChecked(true);
    w->dlogDebyeSeq->cboGraph->setCurrentText("Amp v p");
    entries(100, {0, 0});
    w->S1Aux[101] = {1.0, 0.0};  // term p = 100 alone, amplitude 1 on a scale 0.01 .. 100
    graph::PlotDots(*w, 100, w->S1Aux, w->S2Aux, 0.01, 100);
    // Its polar dot: at radius R f(1) = 2000 right of the centre, in the colour of entry 101.
    EXPECT_EQ(at(18000 + 2000, 6840), graph::DebyeDotColour(101, 100, false, false));
}

}  // namespace
