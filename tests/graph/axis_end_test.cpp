// The ends of the linear time and map axes are printed to the precision of their labels, and
// never to fewer than four significant digits.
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
        {4437.3301, 500, 4437},
        {1234.5, 1000, 1235},  // halves go up
        {-500.2, 100, -500.2},
        {180, 20, 180},
        {0, 1000, 0},
        {0.1234567, 0.00002, 0.12346},  // the label step's decimals beyond four
        // Never fewer than four significant digits: the run's own ends, not the nearest label.
        {0.5, 10, 0.5},
        {0.2, 10, 0.2},
        {12.5, 5, 12.5},
        {1.2344, 0.5, 1.234},
        {0.137, 0.05, 0.137},
        {0.000123456, 1, 0.0001},  // at most four decimals, as every label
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
