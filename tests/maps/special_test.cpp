// The three-panel maps of caller-filled arrays: cell layout with half cells at the edges, axis
// steps, the colour strip's scale by brightness, the scale-maximum texts, and the inputs that
// would divide by zero.
#include "maps_fixture.h"

#include "numerics/Complex.h"

namespace {

// Draws maps through PlotLeeSpecial and checks them by the marks recorded during the drawing, by
// pixels of the finished picture and by values left in the window. A test fills the three grids
// from one function of row and column, plots them, then picks out boxes, lines or texts by their
// position in twips. The window is shared by all these steps, so the brightness and the grids must
// be set before plot is called, and f3maxmax can carry over from one plot to the next within a
// test.
class SpecialMapTest : public MapWindowTest {
protected:
    // Both bounds are inclusive: fill(20, 7, f) writes 21 rows of 8 columns, since redim takes the
    // last index and not the count. The three grids get equal values, so one expectation serves
    // all panels.
    void fill(int rows, int cols, float (*f)(int, int))
    {
        for (run::FloatGrid* g : {&w->MapPerp, &w->MapPar, &w->MapConv}) {
            g->redim(rows, cols);
            for (int i = 0; i <= rows; ++i)
                for (int k = 0; k <= cols; ++k) (*g)(i, k) = f(i, k);
        }
    }
    std::vector<maps::Mark> plot(double xMax, double yMin, double yMax, double yStep, const QString& yLabel = "L")
    {
        // The recorder must be alive while the map is drawn; its marks are copied out before it
        // goes out of scope.
        maps::MarkRecorder rec;
        maps::PlotLeeSpecial(*w, 0, xMax, 1, yMin, yMax, yStep, 0, 0, "Term 1", "Term 2", "Term 3", "M", yLabel);
        return rec.marks;
    }
    // The cell boxes of panel p (the fixed cyan box left out).
    std::vector<maps::Mark> cells(const std::vector<maps::Mark>& marks, int p)
    {
        std::vector<maps::Mark> r;
        // Panel p begins at p * PW, with its axis GL further right. One twip of slack at either
        // side keeps edge cells from being lost to rounding.
        for (const auto& m : of(marks, maps::Mark::FilledBox))
            if (m.colour != platform::RGB(0, 255, 255) && m.x1 >= p * PW() + GL() - 1 && m.x2 <= (p + 1) * PW() + 1)
                r.push_back(m);
        return r;
    }
    // Labels right-aligned 200 twips left of panel p's axis.
    std::vector<QString> verticalLabels(const std::vector<maps::Mark>& marks, int p)
    {
        std::vector<QString> r;
        for (const auto& m : texts(marks))
            if (std::fabs(m.x2 - (p * PW() + GL() - 200)) < 1) r.push_back(m.text.trimmed());
        return r;
    }
};

TEST_F(SpecialMapTest, OrderMapCellsAndAxes)
{
    w->cboBright->setCurrentText("1");
    fill(20, 7, [](int i, int k) { return float(1 + i + 10 * k); });
    const auto marks = plot(7, 0, 20, 1);
    // The 8 columns span only 7 widths (6 whole cells and 2 halves), and the 21 rows span 20
    // heights (19 whole and 2 halves).
    const double cw = (PW() - GL()) / 7, rh = (GB() - GT()) / 20;
    for (int p = 0; p < 3; ++p) {
        const auto cs = cells(marks, p);
        ASSERT_EQ(cs.size(), 21u * 8u) << "panel " << p;
        double area = 0;
        for (const auto& m : cs) area += std::fabs((m.x2 - m.x1) * (m.y2 - m.y1));
        // Half cells at the edges: the cells tile the panel exactly.
        EXPECT_NEAR(area, (PW() - GL()) * (GB() - GT()), 1e-3 * area);
        EXPECT_NEAR(cs.front().x2 - cs.front().x1, cw / 2, 1e-3);
        EXPECT_NEAR(cs.front().y1 - cs.front().y2, rh / 2, 1e-9);
        // The second cell already has full width, so the drawing goes on to the next column before
        // the next row.
        EXPECT_NEAR(cs[1].x2 - cs[1].x1, cw, 1e-3);
        EXPECT_EQ(verticalLabels(marks, p), labels({"0", "5", "10", "15", "20"}));
    }
    // An axis from 0 to 7 is labelled at 0 and 5 only, once for each of the three panels.
    EXPECT_EQ(textsAt(marks, GB() + 200), labels({"0", "0", "0", "5", "5", "5"}));
    // The peak is in the last row and last column, so a loop that stopped one short would find a
    // smaller maximum.
    EXPECT_DOUBLE_EQ(w->f3maxmax, 1 + 20 + 70);
    EXPECT_TRUE(hasText(marks, "Term 3"));
    EXPECT_EQ(w->SetupState, app::GraphCurrent);
}

TEST_F(SpecialMapTest, AngleMapRowsAndAllZeroGrey)
{
    // With a maximum of zero there is no ratio to take a logarithm of; the cells are then plain
    // grey.
    fill(360, 7, [](int, int) { return 0.0f; });
    const auto marks = plot(7, 0, 180, 0.5, QString());
    // From 0 to 180 in steps of 0.5 there are 360 intervals, hence 361 rows.
    EXPECT_EQ(cells(marks, 0).size(), 361u * 8u);
    EXPECT_EQ(verticalLabels(marks, 1), labels({"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "110",
                                                "120", "130", "140", "150", "160", "170", "180"}));
    // Small ticks every 2 degrees.
    EXPECT_EQ(horizontalLines(marks, GL(), 80).size(), 91u);
    for (int p = 0; p < 3; ++p)
        for (double f : {0.1, 0.5, 0.9})
            EXPECT_EQ(c().Point(p * PW() + GL() + f * (PW() - GL()), GT() + f * (GB() - GT())),
                      platform::RGB(192, 192, 192));
}

TEST_F(SpecialMapTest, StripScaleByBrightness)
{
    fill(20, 7, [](int i, int) { return float(i + 1); });
    const double base = GT() - 400;
    // The strip covers four decades times the brightness, whose sign is dropped: -100 counts as
    // 100 and runs from -400 to 0. At brightness 1 the nine half ticks stand at -4, -3.5 and so on
    // up to 0.
    const struct {
        const char* brightness;
        double used;
        std::size_t halfTicks;
        std::vector<QString> labels;
    } cases[] = {
        {"1", 1, 9, labels({"-4", "-3", "-2", "-1", "0"})},
        {"10", 10, 0, labels({"-40", "-36", "-32", "-28", "-24", "-20", "-16", "-12", "-8", "-4", "0"})},
        {"-100", 100, 0, labels({"-400", "-350", "-300", "-250", "-200", "-150", "-100", "-50", "0"})},
        {"0", 1, 9, labels({"-4", "-3", "-2", "-1", "0"})},  // no division by zero: counts as 1
    };
    for (const auto& k : cases) {
        w->cboBright->setCurrentText(k.brightness);
        const auto marks = plot(7, 0, 20, 1);
        // Brightness is taken from the combo box during the plot, so it can only be checked
        // afterwards.
        EXPECT_FLOAT_EQ(w->Brightness, float(k.used)) << k.brightness;
        EXPECT_EQ(verticalLines(marks, base - 50, 50).size(), k.halfTicks) << k.brightness;
        EXPECT_EQ(textsAt(marks, GT() - 650), k.labels) << k.brightness;
    }
    // Brightness 10: whole-decade ticks from -40 to 0.
    w->cboBright->setCurrentText("10");
    const auto marks = plot(7, 0, 20, 1);
    // From -40 to 0 there are 41 whole decades; the test asks for at least that many, as other
    // lines may match the same position and length.
    EXPECT_GE(verticalLines(marks, base - 80, 80).size(), 41u);
}

TEST_F(SpecialMapTest, ScaleMaximumTexts)
{
    w->cboBright->setCurrentText("1");
    // A single cell holds the peak, so the text shows that the maximum is searched over the whole
    // grid.
    fill(20, 7, [](int i, int k) { return i == 3 && k == 2 ? 0.0045f : 0.001f; });
    auto marks = plot(7, 0, 20, 1);
    EXPECT_EQ(textsAt(marks, GT() - 950), labels({"Scale maximum = 4.50E-03"}));

    // "Map normalise" keeps the earlier scale of 5 while this map peaks at 8.
    w->mnuMapNormalise->setChecked(true);
    // Set after the first plot, because plotting writes f3maxmax itself.
    w->f3maxmax = 5;
    fill(20, 7, [](int i, int k) { return i == 10 && k == 3 ? 8.0f : 1.0f; });
    marks = plot(7, 0, 20, 1);
    EXPECT_EQ(textsAt(marks, GT() - 950), labels({"WARNING: Current maximum = 8", "Scale maximum = 5"}));
    for (const auto& m : texts(marks))
        if (m.text.startsWith("WARNING")) EXPECT_EQ(m.colour, platform::RGB(255, 0, 0));
    // The cell above the kept scale is white; a cell at 1 is lg(1/5) = -0.7 down the scale.
    const double cw = (PW() - GL()) / 7, rh = (GB() - GT()) / 20;
    // Cells are centred on their grid indices, so row 10, column 3 is found 3 widths right of the
    // axis and 10 heights above the bottom. Its ratio 8/5 = 1.6 lies above the top of the scale.
    EXPECT_EQ(c().Point(GL() + 3 * cw, GB() - 10 * rh), platform::vbWhite);
    // The expected colour comes from the program's own scale function, which leaves it in
    // ForeColor; row 5, column 5 is one of the cells holding 1.
    w->ColourValue = std::log10(1.0 / 5);
    maps::ColourScale(*w, maps::ScaleLogarithmic);
    EXPECT_EQ(c().Point(GL() + 5 * cw, GB() - 5 * rh), c().ForeColor);

    // With no kept scale yet the map's own maximum serves.
    w->f3maxmax = 0;
    marks = plot(7, 0, 20, 1);
    EXPECT_DOUBLE_EQ(w->f3maxmax, 8);
    // The peak is now exactly the scale maximum, 8/8 = 1, and is still white.
    EXPECT_EQ(c().Point(GL() + 3 * cw, GB() - 10 * rh), platform::vbWhite);
}

TEST_F(SpecialMapTest, DegenerateAxesDrawTheFramesOnly)
{
    fill(20, 7, [](int, int) { return 1.0f; });
    // In turn: no height between yMin and yMax, a row step of zero, and no width because the x
    // axis starts at 0 and ends there.
    const struct {
        double xMax, yMin, yMax, yStep;
    } cases[] = {{7, 5, 5, 1}, {7, 0, 20, 0}, {0, 0, 20, 1}};
    for (const auto& k : cases) {
        const auto marks = plot(k.xMax, k.yMin, k.yMax, k.yStep);
        // Not even the fixed cyan box is drawn, but the graph still counts as current.
        EXPECT_TRUE(of(marks, maps::Mark::FilledBox).empty());
        EXPECT_EQ(of(marks, maps::Mark::Box).size(), 3u);
        EXPECT_EQ(w->SetupState, app::GraphCurrent);
    }
}

}  // namespace
