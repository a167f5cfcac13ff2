// Axis numbers: tick steps, automatic y-axis limits and tick label texts, checked against the
// values a reader works out by hand from the step ladder and the rounding rules.
#include "graph_fixture.h"

#include <cmath>

namespace {

// Calls the axis functions with small tables of inputs and compares what they write into their
// output arguments. The step and label tests need only plain numbers, while the limit tests also
// set the scale buttons, the limit boxes and the plot state of a real graph window before each
// call. Outputs are preset to values the expected result cannot equal, so a call that leaves one
// alone is noticed.
struct StepCase {
    double x1, x2, step, range, interval;
};

TEST(GridxStep, StepLadderAndSpecialDecadeRule)
{
    // The label interval is three steps, except for the spans of exactly 10 and 20, which label
    // every five. Only the span counts, not its ends: 135 to 145 behaves like 0 to 10. A span of
    // 9.996 is reported as 10 but still labels every 3.
    const StepCase cases[] = {
        {0, 180, 20, 180, 60},
        {0, 20, 1, 20, 5},
        {0, 10, 1, 10, 5},
        {0, 25, 5, 25, 15},
        {0, 30, 5, 30, 15},
        {0, 6000, 500, 6000, 1500},
        {0, 50000, 5000, 50000, 15000},
        {0, 9.996, 1, 10, 3},
        {135, 145, 1, 10, 5},
        {0, 0.6, 0.05, 0.6, 0.15},
        {0, 0.61, 0.1, 0.61, 0.3},
        {0, 1.5e-7, 2e-8, 1.5e-7, 6e-8},
        {0, 1e-7, 1e-8, 1e-7, 3e-8},
    };
    for (const StepCase& k : cases) {
        double a = k.x1, b = k.x2, s = 0, r = 0, l = 0;
        graph::GridxStep(a, b, s, r, l);
        // The tolerance scales with the range, so the 1.5e-7 axis is checked as strictly as the
        // one of 50000.
        EXPECT_NEAR(s, k.step, 1e-12 * k.range) << k.x1 << ".." << k.x2;
        EXPECT_NEAR(r, k.range, 1e-12 * k.range) << k.x1 << ".." << k.x2;
        EXPECT_NEAR(l, k.interval, 1e-12 * k.range) << k.x1 << ".." << k.x2;
    }
}

TEST(GridxStep, EmptyRangeGivesNoStep)
{
    // The outputs start at 1, so the zeros expected below must come from the call.
    double a = 5, b = 5, s = 1, r = 1, l = 1;
    graph::GridxStep(a, b, s, r, l);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(l, 0);
}

TEST(TickLabelText, Forms)
{
    // Trailing zeros are dropped, so 150 with 4 stays "150". A positive 0.005 at 2 decimals
    // switches to exponent form, but -0.004 is rounded and keeps its sign as "-0".
    const struct {
        double v, d;
        const char* text;
    } cases[] = {
        {0.5, 2, "0.5"},   {2.346, 2, "2.35"},  {0, 2, "0"},       {0.005, 2, "5.00E-03"},
        {-1.5, 1, "-1.5"}, {-0.25, 2, "-0.25"}, {-0.004, 2, "-0"}, {150, 4, "150"},
    };
    for (const auto& k : cases) EXPECT_EQ(graph::TickLabelText(k.v, k.d).toStdString(), k.text) << k.v;
}

class YLimitsTest : public GraphWindowTest {};

TEST_F(YLimitsTest, LinearAutomaticTop)
{
    w->optLinear->setChecked(true);
    // The top lies strictly above the data, even when the maximum is already a round number: 0.5
    // gives 0.6, 2 gives 2.2 and 10 gives 11.
    const double cases[][2] = {{0.35, 0.4}, {0.12, 0.13}, {0.5, 0.6}, {0.7, 0.8}, {1, 1.1}, {2, 2.2},
                               {7.5, 8},    {8, 9},       {10, 11},   {15, 16},   {45, 50}, {123, 130}};
    for (const auto& k : cases) {
        double max = k[0], top = -1;
        graph::GridYmax(*w, max, top);
        EXPECT_NEAR(top, k[1], 1e-12) << "data maximum " << k[0];
    }
}

TEST_F(YLimitsTest, LogarithmicTopAndBottom)
{
    w->optLog->setChecked(true);
    // Tops are whole powers of ten. 150 goes up to 1000 and 100 stays, while 1 and 0.01 move up
    // one decade.
    const double tops[][2] = {{100, 100}, {150, 1000}, {1, 10}, {0.05, 0.1}, {0.01, 0.1}};
    for (const auto& k : tops) {
        double max = k[0], top = -1;
        graph::GridYmax(*w, max, top);
        EXPECT_NEAR(top / k[1], 1, 1e-12) << "data maximum " << k[0];
    }
    w->YDataMax = 1000;
    w->YAxisMax = 1000;
    // With both maxima at 1000, a data minimum of 0, which has no logarithm, gives 1e-7, ten
    // decades below the top.
    const double bottoms[][2] = {{0.01, 0.01}, {1e-5, 1e-5}, {100, 10}, {0, 1e-7}};
    for (const auto& k : bottoms) {
        double min = k[0], bottom = -1;
        graph::GridYmin(*w, min, bottom);
        EXPECT_NEAR(bottom / k[1], 1, 1e-12) << "data minimum " << k[0];
    }
}

TEST_F(YLimitsTest, TypedLimitsOverlayAndOverplot)
{
    w->optLinear->setChecked(true);
    w->cboYmax->setCurrentText("250");
    double max = 3, top = 0;
    graph::GridYmax(*w, max, top);
    EXPECT_EQ(top, 250);
    w->cboYmax->setCurrentText("Automatic");
    // A lower panel keeps the top; an overplot takes the previous limits.
    w->OverlayPass = 1;
    // 7 is a marker: the data maximum of 3 must not replace it during an overlay pass.
    top = 7;
    max = 3;
    graph::GridYmax(*w, max, top);
    EXPECT_EQ(top, 7);
    w->OverlayPass = 0;
    w->PlotType = run::PlotOver;
    w->PrevYAxisMax = 45;
    max = 1000;
    graph::GridYmax(*w, max, top);
    // The previous top of 45 is rounded up as if it were data, giving the same 50 as in the linear
    // table; the new maximum of 1000 has no say.
    EXPECT_EQ(top, 50);
    // Linear bottom: 0 for "Automatic", a typed number otherwise; PrevYAxisMin follows YAxisMin.
    w->PlotType = run::PlotNew;
    w->cboYmin->setCurrentText("Automatic");
    double min = 5;
    // The window's own YAxisMin is passed as the output, so the stored limit and its Prev copy can
    // be checked after one call.
    graph::GridYmin(*w, min, w->YAxisMin);
    EXPECT_EQ(w->YAxisMin, 0);
    EXPECT_EQ(w->PrevYAxisMin, 0);
    w->cboYmin->setCurrentText("0.5");
    graph::GridYmin(*w, min, w->YAxisMin);
    EXPECT_EQ(w->YAxisMin, 0.5);
}

}  // namespace
