// Clicks on the graph: the angle-graph and x-scan read-outs, their markers and erasing, the
// click dispatch (distribution panel, zoom hand-off, impulse-response pick) and the colour swatch.
#include "graph_fixture.h"

#include <QImage>

#include <cmath>

#include "graph/Mouse.h"
#include "platform/Canvas.h"
#include "platform/Convert.h"

namespace {

// Drives the graph window's mouse handlers with scripted clicks and checks what comes back: the
// read-out lines, the marker fields on the window, the canvas pixels and the dialogs recorded. A
// fixture fills the window with flat, made-up curves and replots once, so a test can then plant a
// few recognisable values and know which array element each text came from. Tests either call a
// read-out function directly, to inspect its lines, or go through the press handler, to see which
// reaction is chosen. Window state is shared and order matters: menus and axis options that shape
// the plot are set before the curves are built, and the setup state after the inputs are typed.
const QChar deg(0x00B0);

// Base for the click tests. It leaves the window in a state where a read-out is allowed, and it
// offers the inverse mappings from an angle to the canvas x that a test must click.
class MouseTest : public GraphWindowTest {
protected:
    void SetUp() override
    {
        GraphWindowTest::SetUp();
        // Black curves, so that red pixels belong to the read-out marker only.
        w->mnuTrueColour->setChecked(false);
        w->mnuBlackLine->setChecked(true);
        // Read-outs need measure mode. Tests that want a different reaction, or none, set it back
        // to 0 themselves.
        w->MeasureMode = 1;
        // A sphere that the input check of the replot accepts.
        w->CalcType = run::MethodMie;
        w->txtLambda->setText("0.65");
        w->txtRadius->setText("10");
        w->txtRefractReal->setText("1.333");
        w->txtRefractImag->setText("0");
        w->txtRefractMedium->setText("1");
        w->optMono->setChecked(true);
        w->dlogIncident->txtDistance->setText("1");
        w->dlogIncident->txtIncidentPD->setText("1");
        w->WaveNumberSq = 1;
        w->cboWave->clear();
        w->cboWave->addItems({"1", "RGB"});
        w->cboWave->setCurrentText("1");
    }

    // A computed plane-wave angle graph over 0..180 degrees with the given step.
    void angleGraph(double step, const char* xmin = "0", const char* xmax = "180")
    {
        // Fields and text boxes are both filled, with the same numbers, because the replot in
        // settle() checks the typed inputs while the read-out works from the fields.
        w->GraphType = selection::FamilyAngle;
        w->GraphSubType = selection::angle::Intensity;
        w->txtXmin->setText(xmin);
        w->txtXmax->setText(xmax);
        w->cboStep->setCurrentText(platform::Trimmed(step));
        w->XMin = platform::Val(xmin);
        w->XMax = platform::Val(xmax);
        w->XStep = step;
        w->CalcXMin = w->XMin;
        w->CalcXMax = w->XMax;
        // Points per quarter turn, both ends included: a step of 0.5 gives 90 / 0.5 + 1 = 181.
        // lround keeps a quotient such as 89.9999 from losing a point.
        w->PointsPer90 = int(std::lround(90 / step + 1));
        // The 90 degree point is shared by both halves, hence the minus one: 2 * 181 - 1 = 361
        // points for 0 to 180 degrees. The grid spans this range even when xmin and xmax show only
        // part of it.
        const int top = 2 * w->PointsPer90 - 1;
        w->CalcFirst = 1;
        w->CalcLast = top;
        // Indices start at 1 and element 0 is unused, so each array has one element more than
        // there are points. Point i lies at (i - 1) * step degrees.
        for (auto* v : {&w->Curve1, &w->Curve2, &w->Curve3, &w->Curve4, &w->Curve5, &w->Curve6})
            v->assign(std::size_t(top) + 1, 1.0);
        w->S1Amp.assign(std::size_t(top) + 1, numerics::ComplexPair{1.0, 0.0});
        w->S2Amp.assign(std::size_t(top) + 1, numerics::ComplexPair{1.0, 0.0});
        settle();
    }

    // Inputs match the results; draw the graph once as the run would have left it.
    void settle()
    {
        // Must come after the inputs are written, since changing them can mark the graph as out of
        // date.
        w->SetupState = app::GraphCurrent;
        w->PlotType = run::PlotNew;
        graph::cmdReplot_Click(*w);
        const auto msgs = dialogs->messages();
        // The streamed part is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(msgs.empty()) << msgs.front().prompt.toStdString();
    }

    double xOfAngle(double a) const
    {
        // Linear map from the shown range to twips. It reads the window's fields at each call, so
        // a test that changes GraphLeft or XMax afterwards gets positions on the new scale.
        return w->GraphLeft + (a - w->XMin) / (w->XMax - w->XMin) * (w->GraphRight - w->GraphLeft);
    }
    double midY() const { return (w->GraphTop + w->GraphBottom) / 2; }

    // Sends a press through the whole dispatch, unlike a direct call of AngleReadout or
    // ScanReadout. Positions are narrowed to float on the way.
    void click(double x, double y)
    {
        float fx = float(x), fy = float(y);
        graph::Form_MouseDown(*w, 1, 0, fx, fy);
    }

    // Samples one column every 15 twips, leaving out 15 twips at the top and bottom so that the
    // frame is not counted. This works as a marker detector only because the curves are black.
    int redInColumn(int x)
    {
        int n = 0;
        for (double y = w->GraphTop + 15; y < w->GraphBottom - 15; y += 15)
            if (px(x, y) == platform::vbRed) ++n;
        return n;
    }
    // Scale for the results of redInColumn. Because of the margins left out there, a solid line
    // gives rows() - 2 or rows() - 1 hits, never fewer.
    int rows() const { return int((w->GraphBottom - w->GraphTop) / 15); }
};

TEST_F(MouseTest, AngleReadoutPrintsLabelAngleAndMarker)
{
    angleGraph(0.5);
    // 137.5 / 0.5 = 275, plus one gives point 276.
    const int i = int(137.5 / 0.5) + 1;  // 0 degrees is point 1
    w->Curve1[std::size_t(i)] = 12345;
    w->Curve2[std::size_t(i)] = 0.00678;
    const QImage before = c().image().copy();
    // Baseline: without red in this column beforehand, the later count can come only from the
    // marker.
    ASSERT_EQ(redInColumn(int(std::lround(xOfAngle(137.5)))), 0);

    // The click is 4 twips off the point on purpose. The marker must land on the stored point, not
    // on the click.
    const auto lines = graph::AngleReadout(*w, float(xOfAngle(137.5) + 4), float(midY()));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(w->MarkerShown, 1);
    EXPECT_EQ(w->MarkerX, int(std::lround(xOfAngle(137.5))));
    EXPECT_EQ(w->MarkerY, int(std::lround(midY())));
    EXPECT_EQ(lines[0].text, QStringLiteral("Angle:  137.5") + deg);
    EXPECT_EQ(lines[1].text, QStringLiteral("Pol 1: 1.23E+04"));
    EXPECT_EQ(lines[2].text, QStringLiteral("Pol 2: 6.78E-03"));
    EXPECT_DOUBLE_EQ(lines[0].x, w->MarkerX + 100);
    EXPECT_DOUBLE_EQ(lines[0].y, w->MarkerY - 600);
    // Lines are 200 twips apart and start 600 above the marker, so the third is at -600 + 2 * 200
    // = -200.
    EXPECT_DOUBLE_EQ(lines[2].y, w->MarkerY - 200);

    // Text where the first line goes, and a dotted red line over the graph's height.
    const double tx = w->MarkerX + 100, ty = w->MarkerY - 600;
    EXPECT_GT(count(tx, ty, tx + 1500, ty + 180), 0);
    const int red = redInColumn(w->MarkerX);
    EXPECT_GT(red, rows() / 4);
    EXPECT_LT(red, rows() - 2);  // dotted, not solid
    EXPECT_NE(c().image(), before);
    c().SavePicture("/tmp/mouse/angle_readout.png");
}

TEST_F(MouseTest, ClickAboveOrBelowErasesSidesKeep)
{
    angleGraph(0.5);
    // Kept for an exact comparison: after erasing, the replot has to reproduce this picture pixel
    // for pixel.
    const QImage clean = c().image().copy();
    click(xOfAngle(90), midY());
    ASSERT_EQ(w->MarkerShown, 1);
    const QImage shown = c().image().copy();
    ASSERT_NE(shown, clean);

    // Left and right of the graph: the read-out stays.
    click(w->GraphLeft - 30, midY());
    click(w->GraphRight + 30, midY());
    EXPECT_EQ(w->MarkerShown, 1);
    EXPECT_EQ(c().image(), shown);

    // Above: a replot erases it.
    click(xOfAngle(90), w->GraphTop - 30);
    EXPECT_EQ(w->MarkerShown, 0);
    EXPECT_EQ(c().image(), clean);

    // Below, with nothing shown: no replot at all.
    c().FilledBox(100, 100, 200, 200, platform::vbRed);
    const QImage marked = c().image().copy();
    click(xOfAngle(90), w->GraphBottom + 30);
    EXPECT_EQ(w->MarkerShown, 0);
    EXPECT_EQ(c().image(), marked);
}

TEST_F(MouseTest, SecondClickReplacesTheFirstReadout)
{
    angleGraph(0.5);
    click(xOfAngle(40), midY());
    // Saved now because the second click overwrites MarkerX.
    const int first = w->MarkerX;
    click(xOfAngle(120), midY());
    EXPECT_EQ(redInColumn(first), 0);
    EXPECT_GT(redInColumn(w->MarkerX), rows() / 4);
}

TEST_F(MouseTest, AngleReadoutOnlyInMeasureModeOneWavelengthNoPendingChange)
{
    struct Case {
        const char* name;
        int measure;
        int setup;
        int wavelengths;
    };
    // Each case departs in one respect from the state that permits a read-out, so a failure names
    // the condition that was not honoured.
    for (const Case& k : {Case{"measure mode off", 0, 0, 1}, Case{"input change pending", 1, 1, 1},
                          Case{"several wavelengths", 1, 0, 3}}) {
        SCOPED_TRACE(k.name);
        angleGraph(0.5);
        click(xOfAngle(60), midY());  // a read-out on the screen
        const QImage shown = c().image().copy();
        w->MeasureMode = k.measure;
        w->SetupState = k.setup;
        w->NumWavelengths = k.wavelengths;
        // A click 40 degrees away from the existing marker, so that a wrongly accepted one would
        // visibly move it.
        click(xOfAngle(100), midY());
        EXPECT_EQ(w->MarkerShown, 1);
        EXPECT_EQ(c().image(), shown);
        // angleGraph() does not set these two, so they would leak into the next case. SetupState
        // needs no reset, as settle() writes it.
        w->MeasureMode = 1;
        w->NumWavelengths = 1;
    }
}

TEST_F(MouseTest, RectangularSnapCountsFromZeroDegrees)
{
    // The range starts at half a degree while the points lie on whole degrees. Counting from the
    // left edge would give 0.5, 1.5, 2.5 and so a wrong angle for the click at 2.3.
    angleGraph(1, "0.5", "10.5");
    w->Curve1[3] = 333;  // 2 degrees
    w->Curve1[4] = 444;  // 3 degrees
    // X = 2.3 shows 2 degrees and point 3.
    auto lines = graph::AngleReadout(*w, float(xOfAngle(2.3)), float(midY()));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, QStringLiteral("Angle:  2") + deg);
    EXPECT_EQ(lines[1].text, QStringLiteral("Pol 1: 3.33E+02"));
    // Exactly halfway between 2 and 3 degrees snaps up.
    w->GraphLeft = 1000;
    w->GraphRight = 11000;  // 1000 twips per degree
    // 0.5 + (3000 - 1000) / 1000 = 2.5 degrees, exactly, with no rounding error in the position.
    // Rounding half to even would give 2 here; the angle read-out has to give 3.
    lines = graph::AngleReadout(*w, 3000, float(midY()));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, QStringLiteral("Angle:  3") + deg);
    EXPECT_EQ(lines[1].text, QStringLiteral("Pol 1: 4.44E+02"));
}

TEST_F(MouseTest, AngleValuesFollowSubTypeAndUnit)
{
    angleGraph(0.5);
    const std::size_t i = 2 * 30 + 1;  // 30 degrees
    struct Case {
        int sub;
        QRadioButton* unit;
        const char* pol1;
        const char* pol2;
    };
    // Every source holds different numbers, so the text tells where it was read: 2 and 3 are
    // Curve1 and Curve2, 5 and 10 the moduli of the amplitudes, 7 and 8 Curve4 and Curve5.
    // Sub-types 2 and 4 follow the chosen unit; 1 and 3 are each tried with one unit.
    const Case cases[] = {
        {1, w->dlogIntensity->optStheta, "Pol 1: 2.00E+00", "Pol 2: 3.00E+00"},
        {2, w->dlogIntensity->optStheta, "Pol 1: 5.00E+00", "Pol 2: 1.00E+01"},
        {2, w->dlogIntensity->optStheta2, "Pol 1: 2.00E+00", "Pol 2: 3.00E+00"},  // the unit wins
        {3, w->dlogIntensity->optStheta2, "Pol 1: 7.00E+00", "Pol 2: 8.00E+00"},
        {4, w->dlogIntensity->optStheta, "Pol 1: 5.00E+00", "Pol 2: 1.00E+01"},
        {4, w->dlogIntensity->optWatts, "Pol 1: 7.00E+00", "Pol 2: 8.00E+00"},
        {2, w->dlogIntensity->optWatts, "Pol 1: 7.00E+00", "Pol 2: 8.00E+00"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.sub);
        // The stored values (a replot may derive some of them again).
        w->Curve1[i] = 2;
        w->Curve2[i] = 3;
        w->Curve4[i] = 7;
        w->Curve5[i] = 8;
        w->S1Amp[i] = {3, 4};   // |S1| = 5
        w->S2Amp[i] = {-6, 8};  // |S2| = 10
        w->GraphSubType = k.sub;
        k.unit->setChecked(true);
        const auto lines = graph::AngleReadout(*w, float(xOfAngle(30)), float(midY()));
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1].text, k.pol1);
        EXPECT_EQ(lines[2].text, k.pol2);
    }
}

TEST_F(MouseTest, ClickBeyondStoredPointsShowsTheNearestStoredPoint)
{
    angleGraph(0.5);
    // Only points 1..200 (0 to 99.5 degrees) are stored, the graph shows 0..180.
    for (auto* v : {&w->Curve1, &w->Curve2}) v->resize(201);
    w->CalcLast = 200;
    // Last stored point: (200 - 1) * 0.5 = 99.5 degrees. The click at 150 degrees would ask for
    // point 301, past the end of the shortened arrays.
    w->Curve1[200] = 42;
    const auto lines = graph::AngleReadout(*w, float(xOfAngle(150)), float(midY()));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, QStringLiteral("Angle:  99.5") + deg);
    EXPECT_EQ(lines[1].text, QStringLiteral("Pol 1: 4.20E+01"));
    EXPECT_EQ(w->MarkerX, int(std::lround(xOfAngle(99.5))));
    // Nothing stored at all: the click is ignored.
    w->Curve1.clear();
    w->Curve2.clear();
    // The read-out above left this at 1. Clearing it lets the last check show that the ignored
    // click does not set it.
    w->MarkerShown = 0;
    EXPECT_TRUE(graph::AngleReadout(*w, float(xOfAngle(50)), float(midY())).empty());
    EXPECT_EQ(w->MarkerShown, 0);
}

TEST_F(MouseTest, PolarClickAboveCentreFoldsTo90AndShows270)
{
    // Has to precede angleGraph(), whose replot draws the circle and sets the centre and radius
    // used below.
    w->mnuPolarPlot->setChecked(true);
    angleGraph(0.5);
    ASSERT_GT(w->PolarRadius, 0);
    w->Curve1[181] = 9;  // 90 degrees
    // Canvas y grows downwards, so subtracting half the radius puts the click straight above the
    // centre.
    const double x = w->PolarCentreX, y = w->PolarCentreY - w->PolarRadius / 2;
    const auto lines = graph::AngleReadout(*w, float(x), float(y));
    ASSERT_EQ(lines.size(), 3u);
    // The label keeps the full-circle angle, while the value comes from the mirrored point: 360 -
    // 270 = 90 degrees, which is point 181.
    EXPECT_EQ(lines[0].text, QStringLiteral("Angle:  270") + deg);
    EXPECT_EQ(lines[1].text, QStringLiteral("Pol 1: 9.00E+00"));
    EXPECT_DOUBLE_EQ(lines[0].x, x + 100);  // next to the click itself
    EXPECT_DOUBLE_EQ(lines[0].y, y - 600);
    EXPECT_EQ(w->MarkerShown, 1);
    // The red marker runs from the rim straight above down to the centre.
    int red = 0;
    for (double yy = w->PolarCentreY - w->PolarRadius + 30; yy < w->PolarCentreY - 30; yy += 15)
        if (px(x, yy) == platform::vbRed) ++red;
    EXPECT_GT(red, 0);
    // Below the centre the same distance reads 90 degrees; outside the circle erases.
    EXPECT_EQ(graph::AngleReadout(*w, float(x), float(w->PolarCentreY + w->PolarRadius / 2))[0].text,
              QStringLiteral("Angle:  90") + deg);
    click(x, w->PolarCentreY - w->PolarRadius - 30);
    EXPECT_EQ(w->MarkerShown, 0);
}

TEST_F(MouseTest, CanvasPressReachesTheHandler)
{
    angleGraph(0.5);
    // Emits the widget's own signal instead of calling the handler, so this fails if the
    // connection between canvas and handler is lost.
    emit w->canvasWidget->mouseDown(1, 0, xOfAngle(45), midY());
    EXPECT_EQ(w->MarkerShown, 1);
    EXPECT_EQ(w->MarkerX, int(std::lround(xOfAngle(45))));
}

// ---- efficiency and x-scan graphs -------------------------------------------------------------

class ScanTest : public MouseTest {
protected:
    // Qext, Qsca, Qabs against radius, computed from `calcMin` in steps of `step`.
    void scan(int family, int sub, double calcMin, double calcMax, double step, const char* xmin, const char* xmax)
    {
        w->GraphType = family;
        w->GraphSubType = sub;
        w->CalcType = run::MethodMie;
        w->txtXmin->setText(xmin);
        w->txtXmax->setText(xmax);
        w->cboStep->setCurrentText(platform::Trimmed(step));
        w->XMin = platform::Val(xmin);
        w->XMax = platform::Val(xmax);
        w->XStep = step;
        w->CalcXMin = calcMin;
        w->CalcXMax = calcMax;
        // With logarithmic steps `step` is the number of intervals, so 2 means three points;
        // otherwise it is the spacing, and 1.05 to 2.05 by 0.1 gives 11. The step menu must
        // therefore be set before scan() is called.
        const int points =
            w->mnuXStepLog->isChecked() ? int(step) + 1 : int(std::lround((calcMax - calcMin) / step)) + 1;
        w->CalcFirst = 1;
        w->CalcLast = points;
        for (auto* v : {&w->Curve1, &w->Curve2, &w->Curve3, &w->Curve4, &w->Curve5, &w->Curve6})
            v->assign(std::size_t(points) + 1, 1.0);
        settle();
    }
    // Position of a value on the x axis as it is currently set. On a logarithmic axis from 1 to
    // 100 the value 10 falls in the middle.
    double xOfValue(double v) const
    {
        const double f = w->optXLinear->isChecked() ? (v - w->XMin) / (w->XMax - w->XMin)
                                                    : std::log(v / w->XMin) / std::log(w->XMax / w->XMin);
        return w->GraphLeft + f * (w->GraphRight - w->GraphLeft);
    }
};

TEST_F(ScanTest, PointIndexCountsFromTheFirstComputedPoint)
{
    // Computed at 1.05, 1.15, ..., 2.05; shown from 1.2.
    scan(14, 1, 1.05, 2.05, 0.1, "1.2", "1.9");
    // Point 4 is 1.05 + 3 * 0.1 = 1.35, the nearest to the click at 1.32. Counting from the shown
    // edge 1.2 would give 1.3 instead.
    w->Curve1[4] = 2.123456;  // 1.35
    w->Curve2[4] = 1.5;
    w->Curve3[4] = 0.62346;
    const auto lines = graph::ScanReadout(*w, float(xOfValue(1.32)), float(midY()));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, QStringLiteral("Radius =  1.35 um"));
    EXPECT_EQ(lines[1].text, QStringLiteral("Qext:   2.1235"));
    EXPECT_EQ(lines[2].text, QStringLiteral("Qsca:   1.5"));
    // Efficiencies are rounded to four decimals, and a value below one has no leading zero:
    // 0.62346 becomes .6235.
    EXPECT_EQ(lines[3].text, QStringLiteral("Qabs:   .6235"));
    EXPECT_EQ(w->MarkerX, int(std::lround(xOfValue(1.35))));
    EXPECT_DOUBLE_EQ(lines[3].y, w->MarkerY);
    EXPECT_EQ(w->MarkerShown, 1);
    EXPECT_GT(redInColumn(w->MarkerX), rows() / 4);
}

TEST_F(ScanTest, ClickOutsideTheComputedPointsIsClamped)
{
    scan(14, 1, 1, 2, 0.1, "1", "2");
    w->Curve1[11] = 5;  // 2.0, the last point
    for (auto* v : {&w->Curve1, &w->Curve2, &w->Curve3}) v->resize(12);
    // Changed without a replot, so the axis reaches past the data. The click at 2.8 would be point
    // 19, but the arrays end at point 11.
    w->XMax = 3;  // range widened after the run
    const auto lines = graph::ScanReadout(*w, float(xOfValue(2.8)), float(midY()));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, QStringLiteral("Radius =  2 um"));
    EXPECT_EQ(lines[1].text, QStringLiteral("Qext:   5"));
}

TEST_F(ScanTest, LogarithmicStepsSnapHalfEvenInTheLogarithm)
{
    w->mnuXStepLog->setChecked(true);
    w->optXLog->setChecked(true);
    scan(11, 1, 1, 100, 2, "1", "100");  // points 1, 10, 100
    w->Curve1[1] = 1;
    w->Curve1[2] = 10;
    w->Curve1[3] = 100;
    w->GraphLeft = 1000;
    // 8000 twips cover two decades, so the points lie at 1000, 5000 and 9000. A click at 3000 is
    // 0.5 steps along and goes to the even 0, one at 7000 is 1.5 steps and goes to 2, and one at
    // 3500 is 0.625 steps and goes to 1.
    w->GraphRight = 9000;  // quarters land on whole twips
    struct Case {
        double x;
        const char* radius;
        const char* pol1;
    };
    for (const Case& k : {Case{3000, "Radius =  1 um", "Pol. 1:  1.00E+00"},    // ln between 1 and 10
                          Case{7000, "Radius =  100 um", "Pol. 1:  1.00E+02"},  // between 10 and 100
                          Case{3500, "Radius =  10 um", "Pol. 1:  1.00E+01"}}) {
        SCOPED_TRACE(k.x);
        const auto lines = graph::ScanReadout(*w, float(k.x), float(midY()));
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].text, k.radius);
        EXPECT_EQ(lines[1].text, k.pol1);
        // Two intervals from 1 to 100 give a factor of 10 between neighbouring points.
        EXPECT_DOUBLE_EQ(w->StepRatio, 10);
    }
}

TEST_F(ScanTest, LogAxisWithEqualStepsPlacesTheMarkerOnTheLogScale)
{
    w->optXLog->setChecked(true);
    scan(11, 1, 1, 10, 1, "1", "10");
    graph::ScanReadout(*w, float(xOfValue(4.2)), float(midY()));
    // The point is chosen on the equal-step grid, where 4.2 goes to 4, but drawn on the log axis:
    // about 0.60 of the width, against 0.33 on a linear one.
    EXPECT_EQ(w->MarkerX, int(std::lround(xOfValue(4))));
}

TEST_F(ScanTest, ClickAboveErasesSideKeeps)
{
    scan(14, 1, 1, 2, 0.1, "1", "2");
    const QImage clean = c().image().copy();
    click(xOfValue(1.5), midY());
    ASSERT_EQ(w->MarkerShown, 1);
    const QImage shown = c().image().copy();
    click(w->GraphRight + 40, midY());
    EXPECT_EQ(c().image(), shown);
    EXPECT_EQ(w->MarkerShown, 1);
    // This click lands 40 twips below the graph and must restore the clean picture.
    click(xOfValue(1.5), w->GraphBottom + 40);
    EXPECT_EQ(w->MarkerShown, 0);
    EXPECT_EQ(c().image(), clean);
}

// Needs no window: the lines are built from the arguments alone. The family and sub-type choose
// the name and unit of x and which of the three values appear, and some pairs give the x line only
// or nothing at all.
TEST(ScanReadoutLines, TextsByFamilyAndSubType)
{
    struct Case {
        int g, sub;
        std::vector<const char*> texts;
    };
    const Case cases[] = {
        {10, 1, {"Wavelength =  2.5 nm", "Pol. 1:  1.00E+00", "Pol. 2:  2.00E+00"}},
        {11, 2, {"x =  2.5", "Pol. 1:  1.00E+00", "Pol. 2:  2.00E+00"}},
        {11, 3, {"Diameter =  2.5 um", "Pol. 1:  1.00E+00", "Pol. 2:  2.00E+00"}},
        {12, 4, {"Refractive index =  2.5", "Pol. 1:  1.00E+00", "Pol. 2:  2.00E+00"}},
        {14, 4, {"x =  2.5", "Cext:  1.00E+00 sq. m.", "Csca:  2.00E+00 sq. m.", "Cabs:  3.00E+00 sq. m."}},
        {14, 8, {"Diameter =  2.5 um", "Qback:  1.00E+00"}},
        {14, 12, {"x =  2.5", "Qradar:  1.00E+00"}},
        {14, 14, {"Radius =  2.5 um", "Cradar:  1.00E+00 sq. m."}},
        {14, 13, {}},
        {15, 1, {"Wavelength =  2.5 nm", "Qext:   1", "Qsca:   2", "Qabs:   3"}},
        {15, 2, {"Wavelength =  2.5 nm", "Cext:  1.00E+00 sq. m.", "Csca:  2.00E+00 sq. m.", "Cabs:  3.00E+00 sq. m."}},
        {15, 3, {}},
        {16, 3, {"Wavelength =  2.5 nm"}},
        {17, 2, {"x =  2.5"}},
        {18, 2, {"Diameter =  2.5 um", "Pol 1: 1.00E+00W", "Pol 2: 2.00E+00W"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.g << "/" << k.sub);
        const auto lines = graph::ScanReadoutLines(k.g, k.sub, 5000, 6000, 2.5, 1, 2, 3);
        // Stops here on a mismatch, because the loop below indexes the expected texts by the
        // actual line count.
        ASSERT_EQ(lines.size(), k.texts.size());
        for (std::size_t n = 0; n < lines.size(); ++n) {
            EXPECT_EQ(lines[n].text, QString::fromLatin1(k.texts[n]));
            EXPECT_DOUBLE_EQ(lines[n].x, 5100);
            EXPECT_DOUBLE_EQ(lines[n].y, 6000 - 600 + 200 * double(n));
        }
    }
}

// ---- the other reactions of a press -------------------------------------------------------------

TEST_F(MouseTest, DistributionPanelOpensOnlyInsideForDataFromFile)
{
    w->optDisp->setChecked(true);
    // A combo box that is not editable selects only entries it already holds, so the entry is
    // added first.
    w->cboDistrib->addItem("Data from file");
    w->cboDistrib->setCurrentText("Data from file");
    w->DistPanelLeft = 1000;
    w->GraphType = 2;  // no other reaction
    struct Case {
        double x, y;
        int modal;
    };
    // The cases probe the borders. With the panel's left at 1000, x must lie strictly between 1000
    // and 4600 and y must be above 0; 2699 is still inside.
    for (const Case& k :
         {Case{1000, 100, 0}, Case{1001, 0, 0}, Case{4600, 100, 0}, Case{1001, 2699, 1}, Case{4599, 1, 1}}) {
        dialogs->calls.clear();
        click(k.x, k.y);
        EXPECT_EQ(dialogs->count(platform::ScriptedDialogs::Kind::Modal), k.modal) << k.x << "," << k.y;
    }
    w->optMono->setChecked(true);  // one size, not a distribution
    dialogs->calls.clear();
    click(2000, 100);
    EXPECT_EQ(dialogs->count(platform::ScriptedDialogs::Kind::Modal), 0);
}

TEST_F(MouseTest, ZoomHandOffWritesTheClickAndShowsTheDialog)
{
    w->GraphType = selection::FamilyWavelength;
    w->GraphSubType = selection::wavelength::DebyeAnalysis;
    w->SetupState = app::GraphCurrent;
    w->MeasureMode = 0;
    w->mnuZoom->setChecked(false);
    w->dlogZoom->cboR0->setCurrentText("1");
    // Both coordinates are exact as float, so the texts can be compared literally. The leading
    // blank in them stands in the place of a sign.
    click(19000.5, 6840);
    EXPECT_TRUE(w->mnuZoom->isChecked());
    EXPECT_EQ(w->dlogZoom->cboX0->currentText(), " 19000.5");
    EXPECT_EQ(w->dlogZoom->cboY0->currentText(), " 6840");
    EXPECT_EQ(w->dlogZoom->cboR0->currentText(), "1");
    ASSERT_EQ(dialogs->count(platform::ScriptedDialogs::Kind::Modeless), 1);
    EXPECT_EQ(dialogs->calls.back().dialog, w->dlogZoom);
}

TEST_F(MouseTest, PendingChangeOnSizeParameterGraphEndsTheHandler)
{
    w->GraphType = selection::FamilySize;
    w->GraphSubType = selection::sizeScan::SizeParameter;
    // Measure mode is on, so the pending change is what has to keep the read-out from appearing.
    w->MeasureMode = 1;
    w->SetupState = app::RecalcNeeded;
    w->mnuZoom->setChecked(false);
    w->MarkerShown = 0;
    click((w->GraphLeft + w->GraphRight) / 2, midY());
    EXPECT_FALSE(w->mnuZoom->isChecked());
    EXPECT_EQ(w->MarkerShown, 0);  // the read-out of the later test did not run
    EXPECT_TRUE(dialogs->calls.empty());
}

TEST_F(MouseTest, ImpulsePickFillsTheAngleListAndSelectsTheRow)
{
    w->GraphType = selection::FamilyImpulseResponse;
    w->txtXmin->setText("0");
    w->txtXmax->setText("180");
    w->cboStep->setCurrentText("10");
    w->txtF9_min->setText("-50");
    w->txtF9_max->setText("250");
    w->SetupState = app::GraphCurrent;  // typing the step asked for a new plot
    struct Case {
        double y;
        int row;
    };
    const double h = w->GraphBottom - w->GraphTop;
    // The height of the click picks the row: the top gives 0 and the bottom 18, for 0 to 180
    // degrees by 10. The two clicks near the middle fall in the same row, 9.
    for (const Case& k : {Case{w->GraphTop + 1, 0}, Case{w->GraphTop + h / 2, 9}, Case{w->GraphTop + h * 0.48, 9},
                          Case{w->GraphBottom - 1, 18}}) {
        dialogs->calls.clear();
        click(100, k.y);  // x is not tested
        graph::ImpulsePlotWindow* ip = graph::ImpulsePlot(*w);
        // Still 19 after each of the four clicks, so the list is rebuilt for every pick and not
        // added to.
        ASSERT_EQ(ip->cboTheta->count(), 19);
        EXPECT_EQ(ip->cboTheta->itemText(0), "0");
        EXPECT_EQ(ip->cboTheta->itemText(18), "180");
        EXPECT_EQ(ip->cboTheta->currentIndex(), k.row) << k.y;
        EXPECT_EQ(w->ColumnLoop, k.row);
        EXPECT_EQ(ip->txtXmin->text(), "-50");
        EXPECT_EQ(ip->txtXmax->text(), "250");
        ASSERT_EQ(dialogs->count(platform::ScriptedDialogs::Kind::Modal), 1);
        EXPECT_EQ(dialogs->calls.back().dialog, ip);
    }
    // On the edges of the graph nothing happens.
    dialogs->calls.clear();
    // The top edge itself does not count as inside, whereas one twip further down opened the
    // window above.
    click(100, w->GraphTop);
    EXPECT_TRUE(dialogs->calls.empty());
}

TEST_F(MouseTest, ImpulsePickListsRoundedAnglesAndSurvivesAZeroStep)
{
    w->GraphType = selection::FamilyImpulseResponse;
    w->txtXmin->setText("170");
    w->txtXmax->setText("170.3");
    w->cboStep->setCurrentText("0.1");
    w->SetupState = app::GraphCurrent;
    click(100, w->GraphTop + 1);
    graph::ImpulsePlotWindow* ip = graph::ImpulsePlot(*w);
    // 0.1 has no exact binary form, so summed steps can miss 170.3 slightly. The end angle must
    // still be listed, and the texts must show no rounding tail.
    ASSERT_EQ(ip->cboTheta->count(), 4);
    EXPECT_EQ(ip->cboTheta->itemText(1), "170.1");
    EXPECT_EQ(ip->cboTheta->itemText(3), "170.3");
    // A step of zero would list angles without end: the pick does nothing.
    w->cboStep->setCurrentText("0");
    w->SetupState = app::GraphCurrent;
    dialogs->calls.clear();
    click(100, w->GraphTop + 1);
    // The list is emptied even though no window opens, so the earlier four angles do not remain.
    EXPECT_EQ(ip->cboTheta->count(), 0);
    EXPECT_TRUE(dialogs->calls.empty());
}

TEST_F(MouseTest, MoveShowsTheColourSwatchInZoomMode)
{
    w->GraphType = selection::FamilyWavelength;
    w->GraphSubType = selection::wavelength::DebyeAnalysis;
    c().FilledBox(3000, 3000, 3300, 3300, platform::RGB(10, 200, 30));
    w->mnuZoom->setChecked(false);
    // Control run: with zoom mode off the same move must leave the swatch area alone.
    graph::Form_MouseMove(*w, 0, 0, 3150, 3150);
    EXPECT_NE(px(18100, 200), platform::RGB(10, 200, 30));
    w->mnuZoom->setChecked(true);
    // The pointer is in the middle of the painted box, so its colour is the one to be picked up.
    // Two separate pixels of the swatch are then checked, and the canvas keeps that colour as its
    // ForeColor.
    graph::Form_MouseMove(*w, 0, 0, 3150, 3150);
    EXPECT_EQ(px(18100, 200), platform::RGB(10, 200, 30));
    EXPECT_EQ(px(18000, 100), platform::RGB(10, 200, 30));
    EXPECT_EQ(c().ForeColor, platform::RGB(10, 200, 30));
}

}  // namespace
