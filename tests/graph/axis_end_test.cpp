// The ends of the linear time and map axes are printed to the precision of their labels.
#include <gtest/gtest.h>

#include <limits>

#include "graph/ImpulseAxis.h"

namespace {

TEST(AxisEndValue, RoundsToTheDecimalsOfTheLabelStep)
{
    struct Row {
        double value, step, shown;
    };
    const Row rows[] = {
        {4437.3301, 1000, 4437},  // the impulse map's end beside 1000, 2000, 3000
        {4437.3301, 500, 4437},  {1.2345, 0.5, 1.2}, {0.137, 0.05, 0.14},
        {0.1234, 0.002, 0.123},  {12.5, 5, 13},  // halves go up
        {-500.25, 100, -500},    {180, 20, 180},     {0, 1000, 0},
    };
    for (const Row& r : rows)
        EXPECT_DOUBLE_EQ(graph::AxisEndValue(r.value, r.step), r.shown) << r.value << " " << r.step;
}

TEST(AxisEndValue, AStepThatIsNoStepKeepsFourDecimals)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    for (double step : {0.0, -1.0, nan, inf}) EXPECT_DOUBLE_EQ(graph::AxisEndValue(4437.33012, step), 4437.3301);
}

}  // namespace
