// The points of a sweep, the solid angles of the scattered-power bands, the wavelengths and the
// reference of the efficiency impulse response, and the net of the contour graph.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numerics/Constants.h"
#include "run/Sweep.h"

namespace {

using run::SweepRangeFault;

TEST(SweepPoints, CountsRoundHalvesToEven)
{
    const struct {
        double lo, hi, step;
        int last;
    } table[] = {
        {400, 700, 10, 31},  // 400 ... 700
        {400, 700, 80, 5},   // 4.75 points: 400 ... 720
        {0, 1.5, 1, 2},      // 2.5 points
        {0, 2.5, 1, 4},      // 3.5 points
        {5, 5, 1, 1},        // one point
    };
    for (const auto& t : table) {
        const auto p = run::SweepPointsOf(false, t.lo, t.hi, t.step);
        ASSERT_TRUE(p) << t.lo << " " << t.hi << " " << t.step;
        EXPECT_EQ(p->XFirst, 1);
        EXPECT_EQ(p->XLast, t.last) << t.lo << " " << t.hi << " " << t.step;
    }
    // Point 5 lies four steps above the minimum, 400 + 4 * 80 = 720. Rounding the count up lets
    // the last point pass the maximum of 700.
    EXPECT_DOUBLE_EQ(run::SweepValue(false, 400, 80, 0, 5), 720);
}

// On a logarithmic sweep the step is the number of intervals, not a distance: 2 intervals give 3
// points, and the ratio between neighbours is (100 / 1)^(1/2) = 10.
TEST(SweepPoints, LogarithmicStepsRunFromTheMinimumToTheMaximumInEqualRatios)
{
    const auto p = run::SweepPointsOf(true, 1, 100, 2);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->XLast, 3);
    EXPECT_NEAR(p->StepRatio, 10, 1e-12);
    const double expected[] = {1, 10, 100};
    for (int k = 1; k <= 3; ++k) EXPECT_NEAR(run::SweepValue(true, 1, 2, p->StepRatio, k), expected[k - 1], 1e-12);
}

// Each refusal must return no points and also name its fault. A NaN maximum counts as a reversed
// range, and a step of 1e-12 over 0 to 1 would ask for about 1e12 points.
TEST(SweepPoints, RangesThatMakeNoSweepAreRefusedWithTheirFault)
{
    const struct {
        bool log;
        double lo, hi, step;
        SweepRangeFault fault;
    } table[] = {
        {false, 1, 20, 0, SweepRangeFault::StepNotPositive},
        {false, 1, 20, -1, SweepRangeFault::StepNotPositive},
        {true, 1, 20, 0, SweepRangeFault::StepNotPositive},
        {false, 20, 1, 1, SweepRangeFault::ReversedRange},
        {true, 0, 20, 2, SweepRangeFault::LogMinimumNotPositive},
        {true, -1, 20, 2, SweepRangeFault::LogMinimumNotPositive},
        {false, 0, 1, 1e-12, SweepRangeFault::TooManyPoints},
        {false, 0, NAN, 1, SweepRangeFault::ReversedRange},
    };
    for (const auto& t : table) {
        // Starts at None for each row, so a fault left by the row before cannot pass for this one.
        SweepRangeFault f = SweepRangeFault::None;
        EXPECT_FALSE(run::SweepPointsOf(t.log, t.lo, t.hi, t.step, &f)) << t.lo << " " << t.hi << " " << t.step;
        EXPECT_EQ(f, t.fault) << t.lo << " " << t.hi << " " << t.step;
    }
}

TEST(BandSolidAngle, BandsCoverTheWholeSphereIncludingTheirEnds)
{
    for (double deg : {0.1, 1.0, 5.0}) {
        // Grid points per 90 degrees, both ends included: 19 for 5 degrees. The whole half circle
        // then has 2 * 19 - 1 = 37 bands, since the point at 90 degrees is shared.
        const int perNinety = int(std::lround(90 / deg)) + 1;
        const double step = deg * numerics::kPi / 180;
        double sum = 0;
        for (int n = 1; n <= 2 * perNinety - 1; ++n) sum += run::BandSolidAngle(n, step);
        EXPECT_NEAR(sum, 4 * numerics::kPi, 1e-12) << deg;
        // The half-bands at 0 and 180 degrees carry solid angle: 2 pi (1 - cos(step / 2)).
        EXPECT_NEAR(run::BandSolidAngle(1, step), numerics::kTwoPi * (1 - std::cos(step / 2)), 1e-15);
        EXPECT_NEAR(run::BandSolidAngle(2 * perNinety - 1, step), numerics::kTwoPi * (1 - std::cos(step / 2)), 1e-14);
    }
}

// The carrier index is 256 / (4 s), so 64 for s = 1 and 32 for s = 2. The wavelength is 0.5 times
// carrier over index: index 32 with s = 1 gives 0.5 * 64 / 32 = 1.0.
TEST(ImpulseResponse, WavelengthsFollowTheCarrierIndexOfTheSamplingFactor)
{
    EXPECT_DOUBLE_EQ(run::ImpulseWavelength(256, 1, 0.5, 64), 0.5);
    EXPECT_DOUBLE_EQ(run::ImpulseWavelength(256, 1, 0.5, 32), 1.0);
    EXPECT_DOUBLE_EQ(run::ImpulseWavelength(256, 2, 0.5, 32), 0.5);
    EXPECT_EQ(run::ImpulseWavelength(256, 1, 0.5, 0), 0);  // no wavelength at frequency 0
}

TEST(ImpulseResponse, ReferenceIsTheModulusAtTheCarrierAndWeightsEveryCurve)
{
    std::vector<double> re(257, 0), im(257, 0);
    re[32] = 3;
    im[32] = -4;  // carrier of s = 2: a spectrum that is not real there
    re[64] = 1;
    // The modulus of 3 - 4i is 5. Taking the real part alone would give 3.
    EXPECT_DOUBLE_EQ(run::ImpulseReference(re, im, 256, 2), 5);
    EXPECT_DOUBLE_EQ(run::ImpulseReference(re, im, 256, 1), 1);
    // The weight is the modulus of the spectrum over the reference, here 5 / 5 = 1, so the
    // efficiencies come out unchanged. The complex extinction keeps the phase of the spectrum: 12
    // and -16 are four times 3 and -4.
    const auto s = run::ImpulseSampleOf(3, -4, 2, 2.0, 1.5, 5);
    EXPECT_DOUBLE_EQ(s.ext, 2.0);
    EXPECT_DOUBLE_EQ(s.sca, 1.5);
    EXPECT_DOUBLE_EQ(s.abs, 0.5);  // g (Qext - Qsca) / R like the other two
    EXPECT_FLOAT_EQ(s.extRe, 12);
    EXPECT_FLOAT_EQ(s.extIm, -16);
    // A reference of 0 must give zeros, not the infinities or NaN of a division by it.
    const auto zero = run::ImpulseSampleOf(3, -4, 2, 2.0, 1.5, 0);
    EXPECT_EQ(zero.ext, 0);
    EXPECT_EQ(zero.abs, 0);
}

TEST(ContourGrid, DefaultNetAndAStepThatOvershootsTheRadiusRange)
{
    const auto g = run::ContourGridOf(run::ContourInput{});
    ASSERT_TRUE(g);
    EXPECT_EQ(g->i1, 31);
    EXPECT_EQ(g->i2, 56);
    EXPECT_EQ(g->i3, 56);
    EXPECT_EQ(g->i4, 106);
    EXPECT_EQ(g->indexSteps, 4);
    EXPECT_EQ(g->radiusSteps, 2);
    // Points on the lines of the net, with ten subdivisions per step: 5 lines of 21 points along
    // the radius and 3 lines of 41 along the index, 105 + 123 = 228.
    EXPECT_EQ((g->indexSteps + 1) * (10 * g->radiusSteps + 1) + (10 * g->indexSteps + 1) * (g->radiusSteps + 1), 228);
    run::ContourInput in;
    in.radiusStep = 0.4;
    const auto h = run::ContourGridOf(in);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->radiusSteps, 3);  // 2, 2.4, 2.8 and 3.2 um
}

// Each row spoils one field of an otherwise default input, so the fault reported can come only
// from that change. The three angle rows share one fault.
TEST(ContourGrid, RangesThatMakeNoNetAreRefused)
{
    using F = run::ContourFault;
    const struct {
        const char* what;
        void (*set)(run::ContourInput&);
        F fault;
    } table[] = {
        {"index step 0", [](run::ContourInput& i) { i.indexStep = 0; }, F::IndexStep},
        {"negative radius step", [](run::ContourInput& i) { i.radiusStep = -0.5; }, F::RadiusStep},
        {"reversed index range", [](run::ContourInput& i) { i.indexMax = 1.2; }, F::IndexRange},
        {"reversed radius range", [](run::ContourInput& i) { i.radiusMax = 1; }, F::RadiusRange},
        {"range 2 starts before range 1", [](run::ContourInput& i) { i.angle2Min = 2; }, F::AngleRanges},
        {"range 1 ends after range 2", [](run::ContourInput& i) { i.angle1Max = 11; }, F::AngleRanges},
        {"range 2 beyond 180 degrees", [](run::ContourInput& i) { i.angle2Max = 181; }, F::AngleRanges},
        {"a net too fine to compute", [](run::ContourInput& i) { i.radiusStep = 1e-9; }, F::TooManyCells},
    };
    for (const auto& t : table) {
        // A fresh input per row keeps one row's change from reaching the next.
        run::ContourInput in;
        t.set(in);
        F f = F::None;
        EXPECT_FALSE(run::ContourGridOf(in, &f)) << t.what;
        EXPECT_EQ(f, t.fault) << t.what;
    }
}

}  // namespace
