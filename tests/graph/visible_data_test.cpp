// The "Visible data" overlay: which lines it prints where, what it erases, and its menu item.
#include "graph_fixture.h"

#include "graph/VisibleData.h"

#include <algorithm>

namespace {

using graph::OverlayLine;
using graph::OverlayPlan;

class VisibleDataTest : public GraphWindowTest {
protected:
    void SetUp() override
    {
        GraphWindowTest::SetUp();
        w->CalcType = run::MethodMie;
        w->optMono->setChecked(true);
        w->mnuDataVisible->setChecked(true);
        w->mnuGaussian->setChecked(false);
        w->mnuWhite->setChecked(false);
        w->QextResult = 2.1;
        w->QscaResult = 2.0;
        w->QbackResult = 0.5;
        w->GResult = 0.8123456;
        w->SizeParam = 96.6643893;
        w->MeanRadius = 10;
        w->XMin = 0;
        w->XMax = 180;
        w->PointsPer90 = 91;
        w->S1Amp.assign(182, numerics::ComplexPair{0, 0});
        w->S1Amp[1] = {300, 400};  // |S1|^2 = 250000 at 0 degrees
        w->S1Amp[181] = {3, 4};    // 25 at 180 degrees
    }

    OverlayPlan plan() { return graph::VisibleDataPlan(*w); }
    static const OverlayLine* find(const OverlayPlan& p, const QString& start)
    {
        for (const OverlayLine& l : p.lines)
            if (l.text.startsWith(start)) return &l;
        return nullptr;
    }
    static QStringList texts(const OverlayPlan& p)
    {
        QStringList t;
        for (const OverlayLine& l : p.lines) t << l.text;
        return t;
    }
    // The efficiencies stand below the line under the graph, clear of the controls above the
    // graph (the Information frame took the room they had beside it).
    double effTop() const { return w->GraphBottom + 1000; }
    // A point of the efficiency area that no text of a Mie run reaches (the power column).
    double effSpareX() const { return w->GraphLeft + 10400; }
    double effSpareY() const { return effTop() + 550; }
    // Dark (text) pixels in the efficiency area, the timing column and the strip under the graph.
    int efficiencyInk() { return count(w->GraphLeft, effTop(), w->GraphLeft + 10500, effTop() + 590); }
    int underGraphInk() { return count(w->GraphLeft, w->GraphBottom + 600, 0.9 * w->GraphRight, w->GraphBottom + 990); }
    void paintAreas(long colour)
    {
        c().FilledBox(w->GraphLeft, effTop(), w->GraphLeft + 10500, effTop() + 600, colour);
        c().FilledBox(20000, 0, 24000, 2000, colour);
        c().FilledBox(w->GraphLeft, w->GraphBottom + 600, 0.9 * w->GraphRight, w->GraphBottom + 1000, colour);
    }
};

// The efficiencies of a Mie run, with Qradar = 4 pi Qback and g rounded to six decimals, in two
// columns of three lines below the line under the graph.
TEST_F(VisibleDataTest, EfficiencyColumn)
{
    const OverlayPlan p = plan();
    ASSERT_TRUE(p.draws);
    const QStringList expected = {"Qext = 2.1",  "Qsca = 2",          "Qabs = 0.1",
                                  "Qback = 0.5", "Qradar = 6.283185", "g =  .812346 "};
    ASSERT_GE(p.lines.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(p.lines[std::size_t(i)].text, expected[i]);
        EXPECT_EQ(p.lines[std::size_t(i)].x, w->GraphLeft + (i / 3) * 3000);
        EXPECT_EQ(p.lines[std::size_t(i)].y, effTop() + (i % 3) * 200);
    }
    // Rayleigh: no efficiencies, but the line under the graph.
    w->CalcType = run::MethodRayleigh;
    const OverlayPlan r = plan();
    EXPECT_EQ(find(r, "Qext"), nullptr);
    EXPECT_NE(find(r, "  0 deg: "), nullptr);
    EXPECT_NE(find(r, "  180 deg: "), nullptr);
    EXPECT_NE(find(r, "X = "), nullptr);
}

// Under the graph: the intensities at 0 and 180 degrees only when the range reaches them, and
// the size parameter always.
TEST_F(VisibleDataTest, LineUnderTheGraph)
{
    const double y = w->GraphBottom + 600;
    OverlayPlan p = plan();
    const OverlayLine* zero = find(p, "  0 deg: ");
    const OverlayLine* back = find(p, "  180 deg: ");
    const OverlayLine* x = find(p, "X = ");
    ASSERT_TRUE(zero && back && x);
    EXPECT_EQ(zero->text, "  0 deg: 2.50E+05");
    EXPECT_EQ(back->text, "  180 deg: 2.50E+01");
    EXPECT_EQ(x->text, "X = 96.664389");
    EXPECT_EQ(zero->x, 1000);
    EXPECT_DOUBLE_EQ(back->x, 0.4 * w->GraphRight);
    EXPECT_DOUBLE_EQ(x->x, 0.7 * w->GraphRight);
    EXPECT_EQ(zero->y, y);
    EXPECT_EQ(x->y, y);

    w->XMin = 0.5;
    w->XMax = 179.5;
    w->SizeParam = 1234.5;
    p = plan();
    EXPECT_EQ(find(p, "  0 deg: "), nullptr);
    EXPECT_EQ(find(p, "  180 deg: "), nullptr);
    ASSERT_NE(find(p, "X = "), nullptr);
    EXPECT_EQ(find(p, "X = ")->text, "X = 1,234.5");
}

// The watts graph: on a fine grid the summed powers agree with the efficiency and are shown;
// on a coarse grid the efficiency's power is shown with the red advice.
TEST_F(VisibleDataTest, WattsGraphPowers)
{
    w->GraphSubType = selection::angle::Watts;
    w->dlogIncident->txtIncidentPD->setText("1000");
    w->MeanRadius = 10000;  // 1 cm: P = 1000 W/m^2 x 2 x pi x 1e-4 m^2 = 0.6283185 W
    w->BackscatteredPowerSum = 0.25;

    w->ScatteredPowerSum = 0.62834;  // fine grid: agrees at three decimals
    OverlayPlan p = plan();
    QStringList t = texts(p);
    EXPECT_TRUE(t.contains("Scattered power = 0.62834 W")) << qPrintable(t.join('|'));
    ASSERT_NE(find(p, "Backscattered power = "), nullptr);
    EXPECT_EQ(find(p, "Backscattered power = ")->y, effTop() + 200);
    EXPECT_EQ(find(p, "Decrease"), nullptr);

    w->ScatteredPowerSum = 0.61;  // coarse grid
    p = plan();
    t = texts(p);
    EXPECT_TRUE(t.contains("Scattered power = 0.628319 W")) << qPrintable(t.join('|'));
    const OverlayLine* advice = find(p, "Decrease angular resolution");
    ASSERT_NE(advice, nullptr);
    EXPECT_EQ(advice->y, effTop() + 200);
    EXPECT_EQ(advice->colour, platform::RGB(255, 0, 0));
    ASSERT_NE(find(p, "Backscattered power = "), nullptr);
    EXPECT_EQ(find(p, "Backscattered power = ")->text, "Backscattered power = 0.25 W");
    EXPECT_EQ(find(p, "Backscattered power = ")->y, effTop() + 400);
    EXPECT_EQ(find(p, "Backscattered power = ")->colour, platform::vbBlack);

    // On the window: the red advice is drawn in red.
    graph::VisibleData(*w);
    EXPECT_GT(
        count(w->GraphLeft + 6000, effTop() + 200, w->GraphLeft + 10500, effTop() + 390, platform::RGB(255, 0, 0)), 0);
    EXPECT_EQ(c().ForeColor, platform::vbBlack);
}

// Gaussian beam: no efficiencies, nothing under the graph; the stage timings only in the hidden
// special mode, each a difference of two readings, missing or backward ones skipped without a gap.
TEST_F(VisibleDataTest, GaussianBeamTimings)
{
    w->mnuPlaneWave->setChecked(false);
    w->mnuGaussian->setChecked(true);
    w->TimeStageStart = 100;
    w->TimeBesselDone = 0;         // not timed
    w->TimeBeamShapeDone = 101.5;  // its predecessor is missing: no time
    w->TimeRiccatiDone = 102.25;
    w->TimeScatteringDone = 104.125;
    w->mnuSpecial->setVisible(false);
    OverlayPlan p = plan();
    EXPECT_TRUE(p.lines.empty()) << qPrintable(texts(p).join('|'));
    EXPECT_FALSE(p.timingColumn);

    w->mnuSpecial->setVisible(true);
    p = plan();
    EXPECT_TRUE(p.timingColumn);
    ASSERT_EQ(p.lines.size(), 2u) << qPrintable(texts(p).join('|'));
    EXPECT_EQ(p.lines[0].text, "Riccati-Bessel functions:  .75 ");
    EXPECT_EQ(p.lines[1].text, "Scattering calculations:  1.88 ");
    EXPECT_EQ(p.lines[0].x, 20000);
    EXPECT_EQ(p.lines[0].y, 0);
    EXPECT_GT(p.lines[1].y, 0);

    w->TimeBesselDone = 100.1234567;
    w->TimeScatteringDone = 102;  // reading before its predecessor's
    p = plan();
    ASSERT_EQ(p.lines.size(), 3u) << qPrintable(texts(p).join('|'));
    EXPECT_EQ(p.lines[0].text, "Modified Bessel functions:  .123457 ");
    EXPECT_EQ(p.lines[1].text, "Beam shape coefficients:  1.38 ");
    EXPECT_EQ(p.lines[2].text, "Riccati-Bessel functions:  .75 ");
}

// The screen-width limit: 800 pixels leaves the window untouched, 801 draws.
TEST_F(VisibleDataTest, ScreenWidthLimit)
{
    const long blue = platform::RGB(0, 0, 255);
    paintAreas(blue);
    w->ScreenWidthPx = 800;
    graph::VisibleData(*w);
    EXPECT_EQ(px(effSpareX(), effSpareY()), blue);
    EXPECT_EQ(px(23900, 1900), blue);
    EXPECT_EQ(px(w->GraphLeft + 50, w->GraphBottom + 650), blue);

    w->ScreenWidthPx = 801;
    graph::VisibleData(*w);
    EXPECT_EQ(px(effSpareX(), effSpareY()), platform::ButtonFace());
    EXPECT_EQ(px(23900, 1900), platform::ButtonFace());
    EXPECT_GT(efficiencyInk(), 50);
    EXPECT_GT(underGraphInk(), 50);
}

// A size distribution: the handler only reverses the mark, and the overlay never draws.
TEST_F(VisibleDataTest, DistributionLeavesWindowAlone)
{
    const long blue = platform::RGB(0, 0, 255);
    paintAreas(blue);
    w->optDisp->setChecked(true);
    graph::VisibleData(*w);
    EXPECT_EQ(px(effSpareX(), effSpareY()), blue);
    graph::mnuDataVisible_Click(*w);
    EXPECT_FALSE(w->mnuDataVisible->isChecked());
    EXPECT_EQ(px(effSpareX(), effSpareY()), blue);
}

// Unticking erases the overlay; ticking through the menu item draws it again (the item's own
// toggle is undone, so one click reverses the mark once). White background erases in white.
TEST_F(VisibleDataTest, MenuItemTicksAndErases)
{
    graph::VisibleData(*w);
    ASSERT_GT(efficiencyInk(), 50);
    w->mnuDataVisible->trigger();
    EXPECT_FALSE(w->mnuDataVisible->isChecked());
    EXPECT_EQ(efficiencyInk(), 0);
    EXPECT_EQ(underGraphInk(), 0);
    EXPECT_EQ(px(effSpareX(), effSpareY()), platform::ButtonFace());

    w->mnuWhite->setChecked(true);
    w->mnuDataVisible->trigger();
    EXPECT_TRUE(w->mnuDataVisible->isChecked());
    EXPECT_GT(efficiencyInk(), 50);
    EXPECT_EQ(px(effSpareX(), effSpareY()), platform::vbWhite);

    // "Polar plot": the strip under the graph is not erased, its texts still printed.
    w->mnuPolarPlot->setChecked(true);
    const OverlayPlan p = plan();
    EXPECT_FALSE(p.eraseUnderGraph);
    EXPECT_NE(find(p, "X = "), nullptr);
    w->mnuPolarPlot->setChecked(false);
}

}  // namespace
