// The graph frame, the axes, the series plotter and the legend, checked by reading pixels of the
// canvas at the positions where ticks, labels, circles and curves must (or must not) be.
#include "graph_fixture.h"

#include <QDir>
#include <QLabel>

#include <cmath>

#include "selection/GraphFamily.h"

namespace {

using platform::RGB;

class FrameTest : public GraphWindowTest {
protected:
    double X(double v, double x1, double x2)
    {
        return w->GraphLeft + (w->GraphRight - w->GraphLeft) * (v - x1) / (x2 - x1);
    }
    double Ylog(double v, double y1, double y2)
    {
        return w->GraphBottom + (w->GraphTop - w->GraphBottom) * std::log(v / y1) / std::log(y2 / y1);
    }
};

TEST_F(FrameTest, GraphSizesFromTheScreen)
{
    // The fixture's screen: 1920 x 1080 pixels = 28800 x 16200 twips.
    const double fh = w->height() * 15.0, fw = w->width() * 15.0;
    struct Size {
        const char* name;
        void (*click)(app::MainWindow&);
        QAction* item;
        double left, top, right, bottom;  // twips
        double offset, radius;            // polar centre offset and radius, fractions of the form height
        float panel;                      // map panel spacing
    };
    const Size sizes[] = {
        {"very large", graph::mnuVLarge_Click, w->mnuVLarge, 1000, 3400, 27936, 13608, 0.3, 0.25,
         float(std::floor(fw / 3.1))},
        {"large", graph::mnuLarge_Click, w->mnuLarge, 1000, 3400, 18720, 12150, 0.25, 0.2, 5000},
        {"medium", graph::mnuMedium_Click, w->mnuMedium, 1005, 3400, 15000, 9790, 0.2, 0.15, 5000},
        {"small", graph::mnuSmall_Click, w->mnuSmall, 1000, 4000, 11520, 10692, 0.15, 0.1, 3000},
    };
    for (const Size& s : sizes) {
        w->mnuSizeSpecial->setChecked(true);
        w->GraphType = selection::FamilyLeeDiagram;
        w->PanelWidth = 1;
        s.click(*w);
        EXPECT_NEAR(w->GraphLeft, s.left, 1e-6) << s.name;
        EXPECT_NEAR(w->GraphTop, s.top, 1e-6) << s.name;
        EXPECT_NEAR(w->GraphRight, s.right, 1e-6) << s.name;
        EXPECT_NEAR(w->GraphBottom, s.bottom, 1e-6) << s.name;
        EXPECT_NEAR(w->PolarCentreX, s.offset * fh + 1000, 1e-6) << s.name;
        EXPECT_NEAR(w->PolarCentreY, s.offset * fh + s.top, 1e-6) << s.name;
        EXPECT_NEAR(w->PolarRadius, s.radius * fh, 1e-6) << s.name;
        EXPECT_EQ(w->PanelWidth, s.panel) << s.name;
        for (const Size& other : sizes) EXPECT_EQ(other.item->isChecked(), &other == &s) << s.name << " " << other.name;
        // Only "Very large" offers "Variable"; the others clear "Special" and "Variable".
        const bool veryLarge = s.item == w->mnuVLarge;
        EXPECT_EQ(w->mnuSizeVariable->isVisible(), veryLarge) << s.name;
        EXPECT_EQ(w->mnuSizeSpecial->isChecked(), veryLarge) << s.name;
    }

    // The panel spacing belongs to the maps and Lee diagrams; "Very large" sets it for the
    // impulse response too.
    w->GraphType = selection::FamilyImpulseResponse;
    w->PanelWidth = 1;
    graph::mnuLarge_Click(*w);
    EXPECT_EQ(w->PanelWidth, 1);
    graph::mnuVLarge_Click(*w);
    EXPECT_EQ(w->PanelWidth, float(std::floor(fw / 3.1)));
    w->GraphType = selection::FamilyVolPosition;
    w->PanelWidth = 1;
    graph::mnuVLarge_Click(*w);
    graph::mnuSmall_Click(*w);
    EXPECT_EQ(w->PanelWidth, 1);
}

TEST_F(FrameTest, LinearAngleAxisTicksEveryTenLabelsEveryThirty)
{
    frame(0, 180, 0, 1);
    const double below = w->GraphBottom + 60;
    for (int t = 0; t <= 180; t += 10) EXPECT_EQ(px(X(t, 0, 180), below), platform::vbBlack) << "tick at " << t;
    EXPECT_NE(px(X(15, 0, 180), below), platform::vbBlack);
    // Labels stand left of their tick, from GraphBottom + 150, 50 twips per character.
    const double top = w->GraphBottom + 150, bottom = w->GraphBottom + 330;
    for (int t : {30, 60, 90, 120, 150}) {
        const double p = X(t, 0, 180);
        const double n = QString::number(t).size();
        EXPECT_GT(count(p - 50 * n, top, p + 300, bottom), 5) << "label " << t;
    }
    for (int t : {10, 20, 40, 50, 70, 80}) {
        const double p = X(t, 0, 180);
        EXPECT_EQ(count(p - 60, top, p + 60, bottom), 0) << "no label at " << t;
    }
    // End labels "0" and "180".
    EXPECT_GT(count(w->GraphLeft - 50, top, w->GraphLeft + 120, bottom), 3);
    EXPECT_GT(count(w->GraphRight - 150, top, w->GraphRight + 120, bottom), 5);
    EXPECT_EQ(w->AxesMode, 0);
}

TEST_F(FrameTest, SnapToZeroOnlyForSmallPositiveStarts)
{
    frame(0.05, 180, 0, 1);
    EXPECT_EQ(w->XMin, 0);
    EXPECT_EQ(w->AxesMode, 1);
    frame(-180, 180, 0, 1);
    EXPECT_EQ(w->XMin, -180);
    EXPECT_EQ(w->AxesMode, 0);
    frame(5, 180, 0, 1);
    EXPECT_EQ(w->XMin, 5);
}

TEST_F(FrameTest, LogYAxisWithMinorGridHasRedTicksAtTwoAndFive)
{
    w->optLinear->setChecked(false);
    w->optLog->setChecked(true);
    w->mnuMinorGridY->setChecked(true);
    frame(0, 180, 1, 100);
    const double x = w->GraphLeft - 80;
    for (double v : {2.0, 5.0, 20.0, 50.0}) EXPECT_EQ(px(x, Ylog(v, 1, 100)), platform::vbRed) << v;
    for (double v : {3.0, 4.0, 30.0, 70.0}) EXPECT_NE(px(x, Ylog(v, 1, 100)), platform::vbRed) << v;
    // The decades keep the black major tick over the red one.
    EXPECT_EQ(px(x, Ylog(10, 1, 100)), platform::vbBlack);
    // The "10" of the decade labels sits left of the axis at the decade's height.
    EXPECT_GT(count(w->GraphLeft - 600, Ylog(10, 1, 100) - 100, w->GraphLeft - 200, Ylog(10, 1, 100) + 60), 5);
}

TEST_F(FrameTest, NarrowTypedLinearRangeFarFromZero)
{
    frame(0, 180, 1000000, 1000001);  // the label walk starts near the minimum, not at zero
    EXPECT_EQ(px(w->GraphLeft - 50, w->GraphTop), platform::vbBlack);
    EXPECT_EQ(px(w->GraphLeft - 50, w->GraphBottom), platform::vbBlack);
}

TEST_F(FrameTest, PolarFrameCircles)
{
    w->mnuPolarPlot->setChecked(true);
    w->optLinear->setChecked(false);
    w->optLog->setChecked(true);
    w->PolarCentreX = 8000;
    w->PolarCentreY = 8000;
    w->PolarRadius = 3000;
    frame(0, 180, 0.001, 10);
    const long grid = RGB(128, 255, 255);
    const double a = 15 * 3.14159265358979 / 180;
    auto near = [&](double f, long colour) {
        const double x = 8000 + 3000 * f * std::cos(a), y = 8000 + 3000 * f * std::sin(a);
        return count(x - 15, y - 15, x + 15, y + 15, colour);
    };
    for (double f : {0.25, 0.5, 0.75}) EXPECT_GT(near(f, grid), 0) << "circle at " << f;
    EXPECT_GT(near(1.0, grid), 0);
    for (double f : {0.375, 0.625, 0.875}) EXPECT_EQ(near(f, grid), 0) << "no circle at " << f;
    for (double f : {0.375, 0.625, 0.875}) EXPECT_EQ(near(f, w->PlotBackColour), 9) << "disc at " << f;
    // The angle label "90" below the disc, "0" at its right.
    EXPECT_GT(count(8000 - 100, 8000 + 3000, 8000 + 150, 8000 + 3200), 3);
    EXPECT_GT(count(8000 + 3080, 8000 - 80, 8000 + 3250, 8000 + 100), 3);
}

TEST_F(FrameTest, SeriesIsClippedAtTheTopEdge)
{
    frame(0, 180, 0, 1);
    // 0 .. 2 across the graph: the second half lies above the axis top and is cut at the edge.
    std::vector<double> e(1802);
    for (int i = 1; i <= 1801; ++i) e[std::size_t(i)] = 2.0 * (i - 1) / 1800.0;
    w->XStep = 0.1;
    w->mnuRedLine->setChecked(true);
    w->mnuTrueColour->setChecked(false);
    graph::LineColour(*w);
    w->PlotCurve = 1;
    int n1 = 1, n2 = 1801;
    graph::Plot(*w, n1, n2, e, w->GraphLeft, w->GraphRight, w->GraphTop, w->GraphBottom, w->XMin, w->XMax, w->YAxisMin,
                w->YAxisMax);
    const double mid = X(45, 0, 180);
    EXPECT_GT(count(mid - 60, w->GraphTop, mid + 60, w->GraphBottom, platform::vbRed), 0);
    EXPECT_EQ(count(w->GraphLeft, w->GraphTop - 600, w->GraphRight, w->GraphTop - 15, platform::vbRed), 0);
    EXPECT_EQ(count(X(100, 0, 180), w->GraphTop + 30, w->GraphRight - 30, w->GraphBottom - 30, platform::vbRed), 0);
    // The crossing of the top edge: near x = 90 degrees.
    EXPECT_GT(count(X(88, 0, 180), w->GraphTop + 15, X(92, 0, 180), w->GraphTop + 200, platform::vbRed), 0);
    // The edges are redrawn over the curve.
    EXPECT_EQ(px(X(95, 0, 180), w->GraphTop), platform::vbBlack);
}

TEST_F(FrameTest, SeriesShorterThanTheIndexRange)
{
    frame(0, 180, 0, 1);
    std::vector<double> e(50, 0.5);
    w->XStep = 0.1;
    graph::LineColour(*w);
    int n1 = 1, n2 = 1801;  // far beyond the series: drawing stops at its end
    graph::Plot(*w, n1, n2, e, w->GraphLeft, w->GraphRight, w->GraphTop, w->GraphBottom, w->XMin, w->XMax, w->YAxisMin,
                w->YAxisMax);
    SUCCEED();
}

TEST_F(FrameTest, MarkersCircleFirstSeriesCrossSecond)
{
    frame(0, 180, 0, 1);
    w->mnuDrawWidth1->setChecked(false);
    w->mnuDrawWidth0->setChecked(true);
    w->mnuBlueLine->setChecked(true);
    w->mnuTrueColour->setChecked(false);
    w->cboStep->setCurrentText("10");
    w->XStep = 10;
    std::vector<double> e(20, 0.5);
    graph::LineColour(*w);
    w->PlotCurve = 1;
    int n1 = 1, n2 = 19;
    graph::Plot(*w, n1, n2, e, w->GraphLeft, w->GraphRight, w->GraphTop, w->GraphBottom, w->XMin, w->XMax, w->YAxisMin,
                w->YAxisMax);
    const double y = (w->GraphTop + w->GraphBottom) / 2;
    const double x = X(90, 0, 180);
    // A circle of radius 70 around the point, hollow in the middle; no line between markers.
    EXPECT_GT(count(x - 90, y - 90, x + 90, y + 90, platform::vbBlue), 10);
    EXPECT_NE(px(x, y), platform::vbBlue);
    EXPECT_EQ(count(x + 150, y - 15, X(100, 0, 180) - 150, y + 15, platform::vbBlue), 0);
    // The last point carries no marker.
    EXPECT_EQ(count(w->GraphRight - 90, y - 90, w->GraphRight - 1, y + 90, platform::vbBlue), 0);
}

TEST_F(FrameTest, LegendTextsByPolarisation)
{
    graph::PolarLabel(*w);                         // "Both" at "Large": samples at 1400 and 6500, texts 100 beyond them
    EXPECT_GT(count(2200, 3000, 4200, 3200), 20);  // "Perpendicular polarisation"
    EXPECT_GT(count(7300, 3000, 8800, 3200), 20);  // "Parallel polarisation"
    EXPECT_EQ(count(12800, 2900, 14000, 3250), 0);
    w->cboPol->setCurrentText("Perpendicular");
    graph::PolarLabel(*w);
    EXPECT_EQ(count(1200, 2800, 15000, 3300), 0);  // the strip is erased and left empty
}

TEST_F(FrameTest, LineColoursAndCompanions)
{
    w->mnuTrueColour->setChecked(false);
    w->mnuRedLine->setChecked(true);
    w->cboPol->setCurrentText("Both");
    graph::LineColour(*w);
    EXPECT_EQ(c().ForeColor, RGB(255, 0, 0));
    EXPECT_EQ(w->CurveColour, RGB(168, 0, 0));
    w->cboPol->setCurrentText("All 3");
    graph::LineColour(*w);
    EXPECT_EQ(w->CurveColour, RGB(192, 0, 0));
    w->cboPol->setCurrentText("Perpendicular");
    graph::mnuGreenLine_Click(*w);
    graph::LineColour(*w);
    EXPECT_EQ(c().ForeColor, RGB(0, 255, 0));
    EXPECT_EQ(w->CurveColour, RGB(192, 0, 0));  // kept
    w->cboPol->setCurrentText("Both");
    graph::mnuGreyLine_Click(*w);
    graph::LineColour(*w);
    EXPECT_EQ(c().ForeColor, RGB(128, 128, 128));
    EXPECT_EQ(w->CurveColour, RGB(40, 40, 40));
    // The palette starts at button 17.
    graph::mnuMoreColours_Click(*w);
    graph::LineColour(*w);
    EXPECT_EQ(c().ForeColor, RGB(64, 0, 255));
    EXPECT_TRUE(w->mnuMoreColours->isChecked());
    EXPECT_FALSE(w->mnuGreyLine->isChecked());
}

TEST_F(FrameTest, DefaultButtonRuleIncludingBlue)
{
    w->SetupState = app::RecalcNeeded;
    w->cmdReplot->setDefault(false);
    graph::mnuBlueLine_Click(*w);
    EXPECT_TRUE(w->cmdNewPlot->isDefault());
    EXPECT_FALSE(w->cmdReplot->isDefault());
    w->SetupState = app::GraphCurrent;
    graph::mnuBlueLine_Click(*w);
    EXPECT_TRUE(w->cmdReplot->isDefault());
    EXPECT_FALSE(w->cmdReplot->isHidden());
    // Markers and widths form one group; pen styles are apart.
    graph::mnuDrawWidth0_Click(*w);
    graph::mnuDash_Click(*w);
    EXPECT_TRUE(w->mnuDrawWidth0->isChecked());
    graph::mnuDrawwidth2_Click(*w);
    EXPECT_FALSE(w->mnuDrawWidth0->isChecked());
    EXPECT_TRUE(w->mnuDash->isChecked());
}

TEST_F(FrameTest, GridItemsKeepMinorWithMajor)
{
    w->mnuMajorGridY->setChecked(false);
    w->mnuMinorGridY->setChecked(false);
    graph::mnuMinorGridY_Click(*w);
    EXPECT_TRUE(w->mnuMinorGridY->isChecked());
    EXPECT_TRUE(w->mnuMajorGridY->isChecked());
    graph::mnuMajorGridY_Click(*w);
    EXPECT_FALSE(w->mnuMinorGridY->isChecked());
    EXPECT_FALSE(w->mnuMajorGridY->isChecked());
}

TEST_F(FrameTest, LogoCornerUnderMedium)
{
    graph::mnuMedium_Click(*w);
    graph::mnuLogoPositionBL_Click(*w);
    frame(0, 180, 0, 1);
    ASSERT_NE(w->lblLogo, nullptr);
    EXPECT_EQ(w->lblLogo->text(), QStringLiteral("Orvalis"));
    EXPECT_EQ(w->lblLogo->x(), qRound((w->GraphLeft + 80) / 15.0));
    EXPECT_EQ(w->lblLogo->y(), qRound((w->GraphBottom - 300) / 15.0));
    EXPECT_FALSE(w->lblLogo->isHidden());
}

}  // namespace
