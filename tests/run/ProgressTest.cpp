#include <QLineEdit>

#include "Fixture.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "run/Run.h"
#include "run/StopPoll.h"

namespace {

using runtest::WindowTest;

class ProgressTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        c().Resize(16000, 4000);
        c().Cls();
        w().ProgressDrawn = 0;
        w().ProgressPercent = 0;
        w().txtProgress->setText("");
    }
    platform::Canvas& c() { return w().canvas(); }
    bool barAt(double x) const { return win->canvas().Point(x, 1950) == platform::RGB(0, 255, 192); }
    // The box as the user sees it: at the next yield to the event loop.
    QString shown()
    {
        run::YieldNow();
        return w().txtProgress->text();
    }
};

TEST_F(ProgressTest, PlainFractionDrawsOnlyWhenTwoPercentMore)
{
    run::Progress(w(), 5, 8, 1);
    EXPECT_FLOAT_EQ(w().ProgressPercent, 62);
    EXPECT_EQ(shown(), "62% complete");

    w().ProgressDrawn = 0;
    w().ProgressPercent = 0;
    c().Cls();
    run::Progress(w(), 1, 2, 1);
    EXPECT_FLOAT_EQ(w().ProgressDrawn, 50);
    EXPECT_EQ(shown(), "50% complete");
    EXPECT_TRUE(barAt(13470));  // the bar reaches x 13500
    EXPECT_FALSE(barAt(13560));

    run::Progress(w(), 51, 100, 1);  // 51 < 50 + 2: nothing drawn
    EXPECT_FLOAT_EQ(w().ProgressPercent, 51);
    EXPECT_FLOAT_EQ(w().ProgressDrawn, 50);
    EXPECT_EQ(shown(), "50% complete");

    run::Progress(w(), 130, 100, 1);  // a counter pushed past its end is never drawn
    EXPECT_FLOAT_EQ(w().ProgressDrawn, 50);
    EXPECT_FALSE(barAt(14990));

    run::Progress(w(), 1, 0, 1);  // a total of 0 changes nothing and does not fail
    EXPECT_FLOAT_EQ(w().ProgressDrawn, 50);
}

// A figure reached just before the run ended is not shown over the reset the end of the run
// makes, nor at the start of the next run.
TEST_F(ProgressTest, FigureLeftBeforeTheEndOfARunIsNotShownLater)
{
    run::YieldNow();
    run::Progress(w(), 96, 100, 1);
    EXPECT_FLOAT_EQ(w().ProgressDrawn, 96);
    w().ProgressDrawn = w().ProgressPercent = 0;
    w().txtProgress->setText("0% complete");
    EXPECT_EQ(shown(), "0% complete");
    run::Progress(w(), 40, 100, 1);
    EXPECT_EQ(shown(), "40% complete");
}

TEST_F(ProgressTest, MieOrderCountersAndSweepFamilies)
{
    w().GraphType = selection::FamilyAngle;
    w().CalcType = run::MethodMie;
    w().NumWavelengths = 1;
    w().OrderLoop = 37;
    w().NTerms = 74;
    run::Progress(w(), 0, 0, 0);
    EXPECT_FLOAT_EQ(w().ProgressDrawn, 50);
    EXPECT_EQ(shown(), "50% complete");

    // Sweep families redraw past ProgressDrawn + 1 (30 after 28).
    w().GraphType = selection::FamilyWavelength;
    w().ProgressDrawn = 28;
    run::Progress(w(), 30, 100, 0);
    EXPECT_FLOAT_EQ(w().ProgressDrawn, 30);
    EXPECT_EQ(shown(), "30% complete");
    run::Progress(w(), 31, 100, 0);
    EXPECT_FLOAT_EQ(w().ProgressDrawn, 30);

    // Maps and impulse responses: only plain fractions count.
    w().GraphType = selection::FamilyMapAngleVsIndex;
    w().ProgressDrawn = 0;
    w().ProgressPercent = 7;
    run::Progress(w(), 90, 100, 0);
    EXPECT_FLOAT_EQ(w().ProgressPercent, 7);
    run::Progress(w(), 90, 100, 1);
    EXPECT_FLOAT_EQ(w().ProgressDrawn, 90);
}

}  // namespace
