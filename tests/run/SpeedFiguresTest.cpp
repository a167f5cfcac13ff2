// The hidden developer mode's speed figures name the vector unit the Mie angle sums ran on.
#include <QAction>
#include <QLineEdit>
#include <algorithm>
#include <vector>

#include "Fixture.h"
#include "numerics/MieAngleSums.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "run/Run.h"

namespace {

using runtest::WindowTest;

class SpeedFiguresTest : public WindowTest {
protected:
    void TearDown() override
    {
        numerics::UseMieAngleKernel(numerics::MieAngleKernel::Widest);
        WindowTest::TearDown();
    }
    // The blue pixels of the line below the two figures.
    std::vector<bool> unitLine()
    {
        std::vector<bool> ink;
        platform::Canvas& c = w().canvas();
        for (double y = w().GraphHeight + 800; y < w().GraphHeight + 1000; y += 15)
            for (double x = 0.995 * w().GraphWidth; x < 1.05 * w().GraphWidth; x += 15)
                ink.push_back(c.Point(x, y) == platform::vbBlue);
        return ink;
    }
};

TEST_F(SpeedFiguresTest, TheLineBelowTheEstimateNamesTheUnit)
{
    w().txtRadius->setText("5");
    w().SpeedCalibration = 0.08f;
    w().NumWavelengths = 1;
    w().mnuHidden->setVisible(true);

    ASSERT_TRUE(numerics::UseMieAngleKernel(numerics::MieAngleKernel::Sse2));
    run::Duration(w());
    const std::vector<bool> sse2 = unitLine();
    EXPECT_NE(std::count(sse2.begin(), sse2.end(), true), 0);

    // The next estimate clears the line before it prints the unit again.
    ASSERT_TRUE(numerics::UseMieAngleKernel(numerics::MieAngleKernel::Widest));
    run::Duration(w());
    const std::vector<bool> widest = unitLine();
    if (numerics::CurrentMieAngleKernel() == numerics::MieAngleKernel::Sse2) EXPECT_EQ(widest, sse2);
    else EXPECT_NE(widest, sse2);

    // Out of the hidden mode nothing is printed there.
    w().canvas().Cls();
    w().mnuHidden->setVisible(false);
    run::Duration(w());
    const std::vector<bool> none = unitLine();
    EXPECT_EQ(std::count(none.begin(), none.end(), true), 0);
}

}  // namespace
