// Four-point interpolation: exactness on cubics, node values, coincident abscissae, and
// the peak of the cubic through four samples.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numerics/Interp.h"

using namespace numerics;

TEST(CubicInterpolate, ReproducesACubicInsideAndOutsideTheNodes)
{
    auto p = [](double x) { return 2 * x * x * x - 3 * x * x + 0.5 * x - 7; };
    const double xs[4] = {0.3, 1.1, 2.0, 3.7};
    for (double x : {-1.0, 0.3, 0.9, 1.5, 3.7, 5.0}) {
        double y = 0;
        ASSERT_TRUE(CubicInterpolate(xs[0], p(xs[0]), xs[1], p(xs[1]), xs[2], p(xs[2]), xs[3], p(xs[3]), x, y));
        EXPECT_NEAR(y, p(x), 1e-11) << x;
    }
    // At a node the node's own value comes back exactly.
    double y = 0;
    CubicInterpolate(0.1, 1.234567, 0.7, -3.3, 1.9, 8.125, 2.2, 0.01, 1.9, y);
    EXPECT_EQ(y, 8.125);
}

TEST(CubicInterpolate, EqualAbscissaeReportAndKeepTheOutput)
{
    std::vector<std::string> texts, titles;
    auto sink = [&](const std::string& t, const std::string& ti) {
        texts.push_back(t);
        titles.push_back(ti);
    };
    // Every pair of the four abscissae is tested.
    const double base[4] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) {
            double xs[4] = {base[0], base[1], base[2], base[3]};
            xs[j] = xs[i];
            double y = 42.0;
            EXPECT_FALSE(CubicInterpolate(xs[0], 1, xs[1], 2, xs[2], 3, xs[3], 4, 2.5, y, sink));
            EXPECT_EQ(y, 42.0);
        }
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0], "All x values must be different");
    EXPECT_EQ(titles[0], "Error in input data");
}

TEST(CubicPeakInterpolate, Cases)
{
    struct Case {
        double y[4], t, peak, tol;
    };
    const Case cases[] = {
        {{0, 1, 1, 0}, 0.5, 1.125, 1e-15},  // A = 0 branch
        {{0, 2, 3, 1}, 0.94338, 3.00469, 1e-5},
        {{3, 1, 2, 5}, 0, 0, 0},  // a valley
        {{1, 1, 1, 1}, 0, 0, 0},
        {{1, 2, 3, 4}, 0, 0, 0},
        {{1, 0, 0, 1}, 0.5, -0.125, 1e-15},  // A = 0 branch does not test for a minimum
    };
    for (const auto& c : cases) {
        double t = -9, peak = -9;
        CubicPeakInterpolate(c.y[0], c.y[1], c.y[2], c.y[3], t, peak);
        EXPECT_NEAR(t, c.t, c.tol) << c.y[0] << c.y[1] << c.y[2] << c.y[3];
        EXPECT_NEAR(peak, c.peak, c.tol) << c.y[0] << c.y[1] << c.y[2] << c.y[3];
    }
    // The maximum of a known cubic: p(t) = -(t - 0.8)^2 (t + 3) + 5 has p'(0.8) = 0.
    auto p = [](double t) { return -(t - 0.8) * (t - 0.8) * (t + 3) + 5; };
    double t, peak;
    CubicPeakInterpolate(p(-1), p(0), p(1), p(2), t, peak);
    EXPECT_NEAR(t, 0.8, 1e-12);
    EXPECT_NEAR(peak, 5.0, 1e-12);
}
