#include "Fixture.h"
#include "run/Run.h"

namespace {

using runtest::WindowTest;

class ArraySizeTest : public WindowTest {
protected:
    void range(const char* xmin, const char* xmax, const char* step)
    {
        w().txtXmin->setText(xmin);
        w().txtXmax->setText(xmax);
        runtest::setCombo(w().cboStep, step);
    }
};

TEST_F(ArraySizeTest, AngleMapIndexRangeWithTheSunMargin)
{
    struct Case {
        const char *xmin, *xmax, *step;
        int xFirst, xLast, half, calcFirst, calcLast;
    };
    const Case cases[] = {
        {"130", "160", "0.1", 1301, 1601, 2, 1299, 1603},  // the margin widens both ends
        {"130", "160", "0.5", 261, 321, 0, 261, 321},      // 0.25 / 0.5 rounds down to no margin
        {"0", "180", "0.1", 1, 1801, 2, 1, 1801},          // both ends cut to the grid
        {"0.15", "10", "0.1", 2, 101, 2, 1, 103},          // 2.5 rounds to the even 2
        {"0.25", "10", "0.1", 4, 101, 2, 2, 103},          // 3.5 rounds to the even 4
    };
    w().GraphType = selection::FamilyMapAngleVsSize;
    w().txtF9_step->setText("20");
    for (const Case& c : cases) {
        range(c.xmin, c.xmax, c.step);
        run::Array_Size(w());
        EXPECT_EQ(w().XFirst, c.xFirst) << c.xmin << " " << c.step;
        EXPECT_EQ(w().XLast, c.xLast) << c.xmin << " " << c.step;
        EXPECT_EQ(w().SunHalfWidth, c.half) << c.xmin << " " << c.step;
        EXPECT_EQ(w().CalcFirst, c.calcFirst) << c.xmin << " " << c.step;
        EXPECT_EQ(w().CalcLast, c.calcLast) << c.xmin << " " << c.step;
        EXPECT_EQ(w().MapPerp.rows, c.calcLast - c.calcFirst + 2);  // rows 0 .. Rows
        EXPECT_EQ(w().MapPar.cols, 21);                             // columns 0 .. 20
        EXPECT_EQ(w().MapColumnInfo.rows, 21);
    }
}

TEST_F(ArraySizeTest, ImpulseResponseHasNoMarginAndOneColumnPerSample)
{
    w().GraphType = selection::FamilyImpulseResponse;
    w().FftPoints = 256;
    range("130", "160", "0.1");
    run::Array_Size(w());
    EXPECT_EQ(w().CalcFirst, 1301);
    EXPECT_EQ(w().CalcLast, 1601);
    EXPECT_EQ(w().NumColumns, 256);
    EXPECT_EQ(w().MapPerp.cols, 257);
    EXPECT_EQ(w().MapPerp.rows, 302);
}

TEST_F(ArraySizeTest, CurvesOfAngleGraphsSweepsAndLeeDiagrams)
{
    range("0", "180", "0.1");
    w().GraphType = selection::FamilyAngle;
    w().CalcLast = 1801;
    run::Array_Size(w());
    EXPECT_EQ(w().Curve7.size(), 1803u);  // 0 .. CalcLast + 1
    EXPECT_EQ(w().S2Aux.size(), 1803u);

    // A sweep of 100 linear points: curves of the fixed length, amplitudes of the points.
    w().GraphType = selection::FamilyWavelength;
    range("400", "700", "3");
    run::Array_Size(w());
    EXPECT_EQ(w().Curve1.size(), 18002u);
    EXPECT_EQ(w().S1Amp.size(), 102u);
    EXPECT_EQ(w().SweepS2.size(), 102u);

    // A Lee diagram with a small computed range keeps the fixed sizes.
    w().GraphType = selection::FamilyLeeDiagram;
    w().GraphSubType = selection::lee::Radius;
    w().txtRstep->setText("50");
    range("130", "160", "0.1");
    run::Array_Size(w());
    EXPECT_EQ(w().Curve3.size(), 18002u);
    EXPECT_EQ(w().ColourSumPerp.rows, 8);
    EXPECT_EQ(w().ColourSumPerp.cols, 18002);
    EXPECT_EQ(w().MapPerp.cols, 51);
}

TEST_F(ArraySizeTest, AStepThatMakesNoGridAllocatesNothingHuge)
{
    w().GraphType = selection::FamilyMapAngleVsSize;
    w().txtF9_step->setText("20");
    for (const char* step : {"0", "1e-310", "1e-300"}) {
        range("10", "180", step);
        run::Array_Size(w());              // must neither crash nor try to allocate an unbounded grid
        EXPECT_EQ(w().XFirst, 0) << step;  // no index range
        EXPECT_EQ(w().XLast, 0) << step;
        EXPECT_EQ(w().SunHalfWidth, 0) << step;
        EXPECT_LE(w().MapPerp.data.size(), 100u) << step;
    }
}

}  // namespace
