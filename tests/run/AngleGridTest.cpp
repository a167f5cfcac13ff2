// The angle grid of the angle graphs: points per 90 degrees, the index range of the graph and the
// last index of the arrays, and no grid where the step and the range would make counts beyond
// the arrays.
#include <gtest/gtest.h>

#include <limits>

#include "run/Internal.h"

namespace {

TEST(AngleGraphGrid, CountsOfTheGridAndNoneBeyondTheArrays)
{
    struct Case {
        const char* what;
        bool plane;
        int calcType;
        double xMin, xMax, step;
        bool grid;
        int points, first, last, top;
        double calcXMin;
    };
    const Case cases[] = {
        // 0 to 180 degrees in steps of 0.1: 901 points per 90 degrees, indices 1 .. 1801.
        {"plane wave", true, 1, 0, 180, 0.1, true, 901, 1, 1801, 1801, 0},
        {"plane wave, part of the range", true, 1, 30, 60, 0.5, true, 181, 61, 121, 361, 0},
        {"finest step", true, 1, 0, 180, 0.0005, true, 180001, 1, 360001, 360001, 0},
        // A beam's grid spans the circle: 181 points per 180 degrees, from -180 degrees on.
        {"beam from -180", false, 1, -180, 180, 1, true, 181, 1, 361, 362, -180},
        {"beam from 0", false, 1, 0, 360, 1, true, 181, 1, 361, 362, 0},
        // The heiligenschein arrays reach 100 points past the graph, and never stop short of 180 degrees.
        {"heiligenschein up to 180 degrees", true, 16, 0, 10, 1, true, 91, 1, 11, 181, 0},
        {"heiligenschein margin", true, 16, 0, 170, 1, true, 91, 1, 171, 271, 0},
        {"zero step", true, 1, 0, 180, 0, false, 0, 0, 0, 0, 0},
        {"negative step", true, 1, 0, 180, -0.1, false, 0, 0, 0, 0, 0},
        {"step with an infinite count", true, 1, 0, 180, 1e-310, false, 0, 0, 0, 0, 0},
        {"step beyond any integer count", true, 1, 0, 180, 1e-300, false, 0, 0, 0, 0, 0},
        {"step beyond the arrays", false, 1, 0, 360, 0.0001, false, 0, 0, 0, 0, 0},
        {"heiligenschein beyond the arrays", true, 16, 0, 1e9, 1, false, 0, 0, 0, 0, 0},
        {"infinite range", true, 1, 0, std::numeric_limits<double>::infinity(), 1, false, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto g = run::AngleGridOf(c.plane, c.calcType, c.xMin, c.xMax, c.step);
        ASSERT_EQ(g.has_value(), c.grid) << c.what;
        if (!g) continue;
        EXPECT_EQ(g->PointsPer90, c.points) << c.what;
        EXPECT_EQ(g->XFirst, c.first) << c.what;
        EXPECT_EQ(g->XLast, c.last) << c.what;
        EXPECT_EQ(g->top, c.top) << c.what;
        EXPECT_EQ(g->CalcXMin, c.calcXMin) << c.what;
        EXPECT_LE(g->top, run::kMaxAngleIndex) << c.what;
    }
}

}  // namespace
