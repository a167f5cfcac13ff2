// The line-graph display: index ranges, automatic limits and the resonance question.
#include "graph_fixture.h"

#include <QCheckBox>

namespace {

class DisplayTest : public GraphWindowTest {
protected:
    void sizeGraph(int points)
    {
        w->GraphType = selection::FamilySize;
        w->GraphSubType = selection::sizeScan::SizeParameter;
        w->CalcType = run::MethodMie;
        w->txtXmin->setText("10");
        w->txtXmax->setText("12");
        w->cboStep->setCurrentText("0.01");
        w->CalcXMin = 10;
        w->CalcXMax = 12;
        w->CalcFirst = 1;
        w->CalcLast = points;
        for (auto* v : {&w->Curve1, &w->Curve2, &w->Curve3}) v->assign(std::size_t(points) + 1, 2.0);
    }
    int questions() { return dialogs->count(platform::ScriptedDialogs::Kind::Modal); }
};

TEST_F(DisplayTest, PlaneWaveAngleGraphCoversTheWholeGrid)
{
    w->PointsPer90 = 901;
    w->CalcFirst = 1;
    w->CalcLast = 1801;
    for (auto* v : {&w->Curve1, &w->Curve2, &w->Curve3}) v->assign(1802, 1.0);
    w->Curve1[900] = 37;  // the automatic top comes from the data maximum
    graph::Display(*w, w->Curve1, w->Curve2, w->Curve3);
    EXPECT_EQ(w->XFirst, 1);
    EXPECT_EQ(w->XLast, 1801);
    EXPECT_DOUBLE_EQ(w->YDataMax, 37);
    EXPECT_DOUBLE_EQ(w->YAxisMax, 40);
    EXPECT_DOUBLE_EQ(w->YAxisMin, 0);
    EXPECT_EQ(w->PointsPer90, 901);
}

TEST_F(DisplayTest, OverplotKeepsTheAxes)
{
    w->PointsPer90 = 901;
    w->CalcFirst = 1;
    w->CalcLast = 1801;
    for (auto* v : {&w->Curve1, &w->Curve2, &w->Curve3}) v->assign(1802, 500.0);
    w->PlotType = run::PlotOver;
    w->YAxisMax = 40;
    w->YDataMax = 37;
    graph::Display(*w, w->Curve1, w->Curve2, w->Curve3);
    EXPECT_DOUBLE_EQ(w->YAxisMax, 40);
    // The data limits are those of the curves added: a file of them records their own.
    EXPECT_DOUBLE_EQ(w->YDataMax, 500);
    EXPECT_DOUBLE_EQ(w->YDataMin, 500);
    // Curves laid over from a file leave the window's own limits.
    w->YDataMax = 37;
    w->OverplotFlag = 1;
    graph::Display(*w, w->Curve1, w->Curve2, w->Curve3);
    EXPECT_DOUBLE_EQ(w->YAxisMax, 40);
    EXPECT_DOUBLE_EQ(w->YDataMax, 37);
}

TEST_F(DisplayTest, ResonanceQuestionOncePerNewPlot)
{
    sizeGraph(201);
    w->dlogResonance->chkResonance->setChecked(true);  // "Yes"
    w->ResonanceAnswer = 0;                            // the run starts
    graph::Display(*w, w->Curve1, w->Curve2, w->Curve3);
    w->OverlayPass = 1;  // a second panel of the same run
    graph::Display(*w, w->Curve1, w->Curve2, w->Curve3);
    w->OverlayPass = 0;
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(w->ResonanceAnswer, 1);
    // A replot asks again after "Yes".
    w->PlotType = run::PlotReplot;
    graph::Display(*w, w->Curve1, w->Curve2, w->Curve3);
    EXPECT_EQ(questions(), 2);
    // "No" is remembered: no more questions until the run or graph clears it.
    w->dlogResonance->chkResonance->setChecked(false);
    graph::Display(*w, w->Curve1, w->Curve2, w->Curve3);
    EXPECT_EQ(w->ResonanceAnswer, 2);
    graph::Display(*w, w->Curve1, w->Curve2, w->Curve3);
    EXPECT_EQ(questions(), 3);
    // A range wider than 2 asks nothing.
    w->ResonanceAnswer = 0;
    w->txtXmax->setText("12.01");
    graph::Display(*w, w->Curve1, w->Curve2, w->Curve3);
    EXPECT_EQ(questions(), 3);
}

TEST_F(DisplayTest, MultipleScatteringDrawsItsLastPoint)
{
    w->CalcType = run::MethodMultipleScattering;
    w->MultipleAngleStep = 0.1f;  // the cloud's own angle grid, whatever the main window's step
    w->CalcFirst = 1;
    w->CalcLast = 301;
    for (auto* v : {&w->Curve1, &w->Curve2, &w->Curve3}) v->assign(302, 1.0);
    graph::Display(*w, w->Curve1, w->Curve2, w->Curve3);
    EXPECT_DOUBLE_EQ(w->XMin, 150);
    EXPECT_DOUBLE_EQ(w->XMax, 180);
    EXPECT_EQ(w->XFirst, 1);
    EXPECT_EQ(w->XLast, 301);  // 150, 150.1, ..., 180
}

}  // namespace
