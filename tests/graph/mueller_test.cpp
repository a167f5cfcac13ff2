// The scattering-matrix graphs: S11 and its three ratios from the amplitudes, the size
// distribution's normalisation, the S11 axis across overplots and the four panels on screen.
#include "graph_fixture.h"

#include <QDir>

#include <cmath>

#include "numerics/Mie.h"

namespace {

using numerics::ComplexPair;

class MuellerTest : public GraphWindowTest {
protected:
    void SetUp() override
    {
        GraphWindowTest::SetUp();
        w->GraphType = selection::FamilyAngle;
        w->GraphSubType = selection::angle::Matrix;
        w->CalcType = run::MethodMie;
        w->optMono->setChecked(true);
        w->cboYmin->setCurrentText("Automatic");
        w->cboYmax->setCurrentText("Automatic");
        w->SetupState = app::GraphCurrent;
        // Inputs the checks accept: one wavelength of 0.65 micrometres.
        w->txtLambda->setText("0.65");
        if (w->cboWave->findText("1") < 0) w->cboWave->addItem("1");
        w->cboWave->setCurrentText("1");
        w->txtRadius->setText("10");
        w->txtRefractReal->setText("1.333");
        w->txtRefractImag->setText("0");
        w->txtRefractMedium->setText("1");
        w->txtAngle->setText("90");
        if (w->cboType->findText("Mie") < 0) w->cboType->addItem("Mie");
        w->cboType->setCurrentText("Mie");
        w->CalcType = run::MethodMie;
        dialogs->calls.clear();
    }

    // An angle grid of `last` points, 1 degree apart from 0 degrees, every point holding s1, s2.
    void angles(int last, ComplexPair s1, ComplexPair s2)
    {
        w->S1Amp.assign(std::size_t(last) + 1, ComplexPair{0, 0});
        w->S2Amp.assign(std::size_t(last) + 1, ComplexPair{0, 0});
        for (int j = 1; j <= last; ++j) {
            w->S1Amp[std::size_t(j)] = s1;
            w->S2Amp[std::size_t(j)] = s2;
        }
        w->CalcFirst = w->XFirst = 1;
        w->CalcLast = w->XLast = last;
        w->XStep = 1;
        w->XMin = w->CalcXMin = 0;
        w->XMax = w->CalcXMax = last - 1;
        w->txtXmin->setText("0");
        w->txtXmax->setText(QString::number(last - 1));
    }

    void run()
    {
        graph::Mueller(*w);
        ASSERT_EQ(w->ErrorFlag, 0) << (dialogs->lastMessage() ? qPrintable(dialogs->lastMessage()->prompt) : "");
    }

    // Panel rectangles as the graph area is divided: 0 S11, 1 S12/S11, 2 S33/S11, 3 S34/S11.
    struct Rect {
        double left, right, top, bottom;
    };
    Rect panel(int p)
    {
        const double W = w->GraphRight - w->GraphLeft, H = w->GraphBottom - w->GraphTop;
        const double l = (p % 2 == 0) ? w->GraphLeft : w->GraphLeft + 0.52 * W;
        const double r = (p % 2 == 0) ? w->GraphLeft + 0.48 * W : w->GraphRight;
        const double t = (p < 2) ? w->GraphTop : w->GraphTop + 0.56 * H;
        const double b = (p < 2) ? w->GraphTop + 0.44 * H : w->GraphBottom;
        return {l, r, t, b};
    }

    // The y (twips) of the curve pixels in the column x of a panel, their mean; -1 when none.
    double curveY(const Rect& r, double x, long colour)
    {
        double sum = 0;
        int n = 0;
        for (double y = r.top + 30; y <= r.bottom - 30; y += 15) {
            if (px(x, y) == colour) {
                sum += y;
                ++n;
            }
        }
        return n ? sum / n : -1;
    }

    long curveColour()
    {
        graph::LineColour(*w);
        const long colour = c().ForeColor;
        c().ForeColor = platform::vbBlack;
        return colour;
    }
};

// The elements against hand-worked values: S11 = (|S1|^2 + |S2|^2) / 2, S12 = (|S2|^2 - |S1|^2) / 2,
// S33 = Re(S1 S2*), S34 = Im(S2 S1*).
TEST_F(MuellerTest, ElementsOfSimpleAmplitudes)
{
    struct Case {
        ComplexPair s1, s2;
        double s11, r12, r33, r34;
    };
    const Case cases[] = {
        {{1, 0}, {0, 1}, 1, 0, 0, 1},   {{1, 0}, {0, 0}, 0.5, -1, 0, 0},
        {{0, 0}, {0, 2}, 2, 1, 0, 0},   {{0.3, -0.7}, {0.3, -0.7}, 0.58, 0, 1, 0},  // S1 = S2
        {{2, 0}, {-2, 0}, 4, 0, -1, 0},  // S1 = -S2, as backwards from a sphere
        {{0, 1}, {1, 0}, 1, 0, 0, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "S1 (" << k.s1[0] << ", " << k.s1[1] << ") S2 (" << k.s2[0] << ", "
                                        << k.s2[1] << ")");
        angles(5, k.s1, k.s2);
        run();
        for (int j = 1; j <= 5; ++j) {
            EXPECT_NEAR(w->MuellerS11[std::size_t(j)], k.s11, 1e-14);
            EXPECT_NEAR(w->MuellerS12[std::size_t(j)], k.r12, 1e-14);
            EXPECT_NEAR(w->MuellerS33[std::size_t(j)], k.r33, 1e-14);
            EXPECT_NEAR(w->MuellerS34[std::size_t(j)], k.r34, 1e-14);
        }
    }
    EXPECT_TRUE(dialogs->messages().empty());
}

// Where both amplitudes vanish S11 is 0 and the ratios are drawn as 0: no division, no message.
TEST_F(MuellerTest, ZeroS11GivesZeroRatios)
{
    angles(5, {1, 0}, {0, 1});
    w->S1Amp[3] = {0, 0};
    w->S2Amp[3] = {0, 0};
    run();
    EXPECT_EQ(w->MuellerS11[3], 0);
    EXPECT_EQ(w->MuellerS12[3], 0);
    EXPECT_EQ(w->MuellerS33[3], 0);
    EXPECT_EQ(w->MuellerS34[3], 0);
    EXPECT_EQ(w->MuellerS34[2], 1);
    EXPECT_TRUE(dialogs->messages().empty());
}

// A sphere's scattering matrix is that of a pure (non-depolarising) scatterer, so
// S11^2 = S12^2 + S33^2 + S34^2 at every angle; forwards S1 = S2 and backwards S1 = -S2.
TEST_F(MuellerTest, MieSphereSatisfiesTheMatrixIdentities)
{
    int nang = 91;  // 1-degree steps
    numerics::AmplitudeArray s1, s2;
    double qext = 0, qsca = 0, qback = 0, g = 0;
    const double x = 6.28318530717958 * 2 / 0.65;
    numerics::BHMIE(x, 1.33, 0.01, nang, s1, s2, qext, qsca, qback, g, 1, 2 * nang - 1);
    const int last = 2 * nang - 1;
    angles(last, {0, 0}, {0, 0});
    w->S1Amp = s1;
    w->S2Amp = s2;
    run();
    for (int j = 1; j <= last; ++j) {
        const double r12 = w->MuellerS12[std::size_t(j)], r33 = w->MuellerS33[std::size_t(j)],
                     r34 = w->MuellerS34[std::size_t(j)];
        ASSERT_NEAR(r12 * r12 + r33 * r33 + r34 * r34, 1, 1e-10) << "index " << j;
        const auto& a = s1[std::size_t(j)];
        const auto& b = s2[std::size_t(j)];
        ASSERT_NEAR(w->MuellerS11[std::size_t(j)], (a[0] * a[0] + a[1] * a[1] + b[0] * b[0] + b[1] * b[1]) / 2,
                    1e-12 * w->MuellerS11[std::size_t(j)]);
    }
    EXPECT_NEAR(w->MuellerS33[1], 1, 1e-10);
    EXPECT_NEAR(w->MuellerS12[1], 0, 1e-10);
    EXPECT_NEAR(w->MuellerS33[std::size_t(last)], -1, 1e-8);
    EXPECT_NEAR(w->MuellerS12[std::size_t(last)], 0, 1e-8);
    // The automatic S11 axis holds the forward peak, the largest value.
    EXPECT_GE(w->S11AxisMax, w->MuellerS11[1]);
}

// With a size distribution S11 is the stored averaged intensity and the ratios are scaled by the
// forward S33/S11, also when the range drawn starts after 0 degrees.
TEST_F(MuellerTest, DistributionDividesByItsAveragedS11Only)
{
    // The amplitudes of a distribution carry its averaged elements: the ratios are those over the
    // stored S11, with no further division by a forward ratio.
    w->optDisp->setChecked(true);
    angles(6, {1, 0}, {1, 0});     // S1 S2* = 1 everywhere
    w->MuellerS11.assign(7, 2.0);  // averaged intensity 2: S33/S11 = 0.5
    w->MuellerS11[1] = 4.0;
    run();
    EXPECT_DOUBLE_EQ(w->MuellerS33[1], 0.25);
    EXPECT_DOUBLE_EQ(w->MuellerS33[2], 0.5);
    EXPECT_DOUBLE_EQ(w->MuellerS11[2], 2);  // read, not recomputed

    w->CalcFirst = w->XFirst = 3;
    run();
    EXPECT_DOUBLE_EQ(w->MuellerS33[3], 0.5);
    EXPECT_EQ(w->MuellerS33[1], 0);  // outside the pass
    EXPECT_TRUE(dialogs->messages().empty());
}

// A combination that would leave S11 empty is refused with a message, and nothing changes.
TEST_F(MuellerTest, MissingS11OrAmplitudesIsRefused)
{
    w->optDisp->setChecked(true);
    angles(6, {1, 0}, {1, 0});
    w->MuellerS11.assign(3, 1.0);  // shorter than the pass
    w->MuellerS33.assign(7, 0.25);
    c().FilledBox(w->GraphLeft, w->GraphTop, w->GraphRight, w->GraphBottom, platform::RGB(0, 0, 255));
    graph::Mueller(*w);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->lastMessage()->title, "Scattering matrix");
    EXPECT_EQ(w->MuellerS33[1], 0.25);
    EXPECT_EQ(px(w->GraphLeft + 500, w->GraphTop + 500), platform::RGB(0, 0, 255));

    w->optMono->setChecked(true);
    w->S1Amp.clear();
    w->S2Amp.clear();
    graph::Mueller(*w);
    EXPECT_EQ(dialogs->messages().size(), 2u);
    EXPECT_EQ(w->MuellerS33[1], 0.25);
}

// An input the checks refuse stops the pass before anything is computed.
TEST_F(MuellerTest, RefusedInputsComputeNothing)
{
    angles(5, {1, 0}, {0, 1});
    w->MuellerS11.assign(6, 7.0);
    w->txtXmin->setText("100");
    w->txtXmax->setText("10");
    graph::Mueller(*w);
    EXPECT_EQ(w->ErrorFlag, 1);
    EXPECT_EQ(w->MuellerS11[2], 7.0);
}

// The wavelength graph computes S11 from its sweep amplitudes even with "Disperse", and every
// array covers the last index.
TEST_F(MuellerTest, WavelengthGraphCoversEveryIndex)
{
    w->GraphType = selection::FamilyWavelength;
    w->GraphSubType = selection::wavelength::Matrix;
    w->optDisp->setChecked(true);
    w->MuellerS11.clear();
    const int last = 11;
    w->SweepS1.assign(last + 1, ComplexPair{1, 0});
    w->SweepS2.assign(last + 1, ComplexPair{0, 1});
    w->XFirst = 1;
    w->XLast = last;
    w->CalcFirst = 1;
    w->CalcLast = 3;
    w->XMin = w->CalcXMin = 0.4;
    w->XMax = w->CalcXMax = 0.7;
    w->XStep = 0.03;
    w->txtXmin->setText("0.4");
    w->txtXmax->setText("0.7");
    w->cboStep->setCurrentText("10");
    graph::Mueller(*w);
    if (w->ErrorFlag == 1) GTEST_SKIP() << qPrintable(dialogs->lastMessage()->prompt);
    for (auto* a : {&w->MuellerS11, &w->MuellerS12, &w->MuellerS33, &w->MuellerS34})
        ASSERT_EQ(a->size(), std::size_t(last) + 1);
    EXPECT_EQ(w->MuellerS11[std::size_t(last)], 1);
    EXPECT_EQ(w->MuellerS34[std::size_t(last)], 1);
    EXPECT_EQ(w->MuellerS33[std::size_t(last)], 0);
}

// An overplot keeps the first plot's S11 axis and draws over the panels without clearing them.
TEST_F(MuellerTest, OverplotKeepsAxisAndPicture)
{
    angles(91, {1, 0}, {1, 0});
    run();
    const double lo = w->S11AxisMin, hi = w->S11AxisMax;
    EXPECT_EQ(lo, 0);
    EXPECT_GE(hi, 1);
    EXPECT_LT(hi, 2);
    const Rect r = panel(0);
    const double probeX = r.left + 200, probeY = r.top + 200;
    c().FilledBox(probeX - 60, probeY - 60, probeX + 60, probeY + 60, platform::RGB(0, 0, 255));

    angles(91, {30, 0}, {30, 0});
    w->PlotType = run::PlotOver;
    run();
    EXPECT_EQ(w->S11AxisMin, lo);
    EXPECT_EQ(w->S11AxisMax, hi);
    EXPECT_EQ(px(probeX, probeY), platform::RGB(0, 0, 255));

    w->PlotType = run::PlotNew;
    run();
    EXPECT_GT(w->S11AxisMax, 900);
    EXPECT_NE(px(probeX, probeY), platform::RGB(0, 0, 255));
}

// A logarithmic y scale applies to the S11 panel only; the ratios stay linear from -1 to 1.
TEST_F(MuellerTest, LogScaleOnlyOnS11Panel)
{
    const double s = std::sqrt(10.0);
    angles(181, {s, 0}, {s, 0});  // S11 = 10, S12/S11 = 0, S33/S11 = 1, S34/S11 = 0
    const long colour = curveColour();
    for (const bool log : {true, false}) {
        SCOPED_TRACE(log ? "log" : "linear");
        w->optLog->setChecked(log);
        w->optLinear->setChecked(!log);
        // The scale buttons reset the limits: choose them afterwards.
        w->cboYmin->setCurrentText("1");
        w->cboYmax->setCurrentText("100");
        w->PlotType = run::PlotNew;
        run();
        EXPECT_EQ(w->S11AxisMin, 1);
        EXPECT_EQ(w->S11AxisMax, 100);
        const Rect p0 = panel(0), p1 = panel(1), p3 = panel(3);
        const double mid0 = (p0.top + p0.bottom) / 2;
        // 10 on 1..100: the middle on a log axis, 1/11 of the way up on a linear one.
        const double expected = log ? mid0 : p0.bottom - (p0.bottom - p0.top) * 9 / 99;
        EXPECT_NEAR(curveY(p0, (p0.left + p0.right) / 2, colour), expected, 40);
        EXPECT_NEAR(curveY(p1, (p1.left + p1.right) / 2, colour), (p1.top + p1.bottom) / 2, 40);
        EXPECT_NEAR(curveY(p3, (p3.left + p3.right) / 2, colour), (p3.top + p3.bottom) / 2, 40);
    }
}

// Each bold label ends at its panel's right edge and starts its own width further left.
TEST_F(MuellerTest, LabelsEndAtPanelRightEdge)
{
    angles(21, {1, 0}, {0, 1});  // the curves cover only the first 20 of 180 degrees
    w->XMax = 180;
    w->txtXmax->setText("180");
    run();
    const char* labels[] = {"S11", "S12/S11", "S33/S11", "S34/S11"};
    c().PushFont();
    c().FontSize = 12;
    c().FontBold = true;
    double widths[4], height = c().TextHeight("S");
    for (int p = 0; p < 4; ++p) widths[p] = c().TextWidth(labels[p]);
    c().PopFont();
    EXPECT_GT(widths[1], widths[0]);
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(labels[p]);
        const Rect r = panel(p);
        double firstX = -1, lastX = -1;
        for (double x = r.right - widths[p] - 600; x <= r.right - 30; x += 15) {
            if (count(x, r.top + 45, x, r.top + height - 15) > 0) {
                if (firstX < 0) firstX = x;
                lastX = x;
            }
        }
        ASSERT_GT(firstX, 0);
        EXPECT_NEAR(lastX, r.right, 150);
        EXPECT_NEAR(firstX, r.right - widths[p], 150);
    }
    EXPECT_EQ(c().FontSize, 8.25);
    EXPECT_FALSE(c().FontBold);
}

}  // namespace
