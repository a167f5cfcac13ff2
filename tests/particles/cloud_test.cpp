// The cloud's single and double scattering from constant curves, where the sums have closed
// forms: the directions' solid angles add up to the midpoint sum of 4 pi.
#include <gtest/gtest.h>

#include <cmath>

#include "numerics/Constants.h"
#include "particles/Particles.h"

namespace {

using numerics::kPi;

particles::CloudOutput cloud(double N, bool dbl, double step, const std::vector<double>& C)
{
    particles::CloudInput in;
    in.C1 = in.C2 = in.C3 = &C;
    in.sourceStep = 1;
    in.step = step;
    in.N = N;
    in.Qext = 2.1;
    in.radius = 5;
    in.wavelength = 0.5;
    in.dbl = dbl;
    particles::CloudOutput out;
    EXPECT_TRUE(particles::CloudCurves(in, out));
    return out;
}

TEST(Cloud, ConstantCurvesGiveTheClosedForms)
{
    const double C = 3.0;
    const std::vector<double> curve(183, C);
    const double beta = 50 * 1e6 * 2.1 * kPi * std::pow(5e-6, 2);
    const double k = 2 * kPi / 0.5e-6, K1 = k * k * 1e4, K2 = k * k * K1;
    const auto single = cloud(50, false, 1, curve), dbl = cloud(50, true, 1, curve);
    ASSERT_EQ(single.M, 31);
    for (int j = 1; j <= 31; ++j) {
        EXPECT_NEAR(single.R1[std::size_t(j)] / (C * 50 / (beta * K1)), 1, 1e-12) << j;
        EXPECT_NEAR(dbl.R3[std::size_t(j)] / (12.56653 * C * C * std::pow(50 / beta, 2) / K2), 1, 1e-6) << j;
    }
    // The count cancels against the extinction.
    const auto single500 = cloud(500, false, 1, curve), dbl500 = cloud(500, true, 1, curve);
    for (int j = 1; j <= 31; ++j) {
        EXPECT_NEAR(single500.R2[std::size_t(j)] / single.R2[std::size_t(j)], 1, 1e-12);
        EXPECT_NEAR(dbl500.R2[std::size_t(j)] / dbl.R2[std::size_t(j)], 1, 1e-12);
    }
}

TEST(Cloud, EveryAngleOfTheRangeIsComputedTheLastOneIncluded)
{
    std::vector<double> curve(183);
    for (std::size_t i = 0; i < curve.size(); ++i) curve[i] = double(i);
    const auto out = cloud(50, false, 0.1, curve);
    ASSERT_EQ(out.M, 301);
    EXPECT_GT(out.R1[301], 0);
    // 180 degrees is index 181 of a 1-degree grid.
    EXPECT_NEAR(out.R1[301] / out.R1[1], 181.0 / 151.0, 1e-12);
}

}  // namespace
