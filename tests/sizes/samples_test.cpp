// Sampled radii and weights of every distribution kind, checked against hand-worked values and
// against the moments of the continuous densities.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "sizes/Samples.h"

using namespace sizes;

namespace {

// Samples count from 1, so slot 0 is skipped; the vector must have at least that slot. The start
// value 0.0 keeps the sum in double.
double sum(const std::vector<double>& v) { return std::accumulate(v.begin() + 1, v.end(), 0.0); }
// The weights are used as they are, so this is the mean of r^k only when they add to 1.
double moment(const SampleSet& s, int k)
{
    double m = 0;
    for (size_t i = 1; i < s.radii.size(); ++i) m += s.weights[i] * std::pow(s.radii[i], k);
    return m;
}

}  // namespace

TEST(Deviates, SumZeroAndUnitMeanSquareForEveryTable)
{
    for (int n : {5, 10, 20, 50}) {
        // One slot more than the largest table, because the deviates are stored from index 1.
        std::vector<float> z(51, 0.0f);
        ASSERT_TRUE(Disperse(n, z));
        double s = 0, s2 = 0;
        for (int i = 1; i <= n; ++i) s += z[i], s2 += double(z[i]) * z[i];
        EXPECT_NEAR(s, 0, 1e-6) << n;
        // The table of 10 has a mean square of 0.999931, so it gets its own value and a tighter
        // tolerance.
        EXPECT_NEAR(s2 / n, n == 10 ? 0.999931 : 1.0, n == 10 ? 2e-6 : 1e-4) << n;
    }
    // There is no table for 30: the call must fail and leave the caller's values alone, which the
    // 7 shows.
    std::vector<float> z(51, 7.0f);
    EXPECT_FALSE(Disperse(30, z));
    EXPECT_EQ(z[1], 7.0f);
}

TEST(Normal, RadiiInDeviateOrderAndRefusalBeforeZero)
{
    const SampleSet s = NormalSamples(10, 0.1, 5, false);
    ASSERT_TRUE(s.ok);
    // Radii are r0(1 + sd z): the deviates 0, 0.598808 and 1.463362 come first, then the two
    // negative ones, so the radii are not in rising order.
    const double want[] = {10, 10.598808, 11.463362, 9.401192, 8.536638};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(s.radii[i + 1], want[i], 1e-5);
    EXPECT_NEAR(sum(s.weights), 1, 1e-12);
    // The smallest radius r0(1 + sd z_min) must stay positive: sd < 1/|z_min|.
    const struct {
        int n;
        double limitPercent;
    } limits[] = {{5, 68.34}, {10, 57.03}, {20, 49.43}, {50, 42.44}};
    // For 5 samples z_min is -1.463362 and 1/1.463362 = 68.34 %. Each limit is tried 0.01 % to
    // either side. The log-normal form raises 1 + sd to the power z, which stays positive, so it
    // accepts the wider spread too.
    for (auto c : limits) {
        EXPECT_TRUE(NormalSamples(1, (c.limitPercent - 0.01) / 100, c.n, false).ok) << c.n;
        EXPECT_FALSE(NormalSamples(1, (c.limitPercent + 0.01) / 100, c.n, false).ok) << c.n;
        EXPECT_TRUE(NormalSamples(1, (c.limitPercent + 0.01) / 100, c.n, true).ok) << c.n;
    }
    // Refused for a count without a table, then for a spread of zero.
    EXPECT_FALSE(NormalSamples(10, 0.1, 25, false).ok);
    EXPECT_FALSE(NormalSamples(10, 0, 5, false).ok);
}

TEST(LogNormal, LargestRadius)
{
    const SampleSet s = NormalSamples(1, 0.2, 10, true);
    ASSERT_TRUE(s.ok);
    // The largest of the ten deviates is 1.7535714 and sits in slot 5, so both checks expect
    // 1.2^1.7535714 = 1.3767.
    EXPECT_NEAR(*std::max_element(s.radii.begin(), s.radii.end()), std::pow(1.2, 1.7535714), 1e-6);
    EXPECT_NEAR(s.radii[5], 1.376734, 1e-6);
}

TEST(PowerLaw, SinglePrecisionRatioAndNormalisedWeights)
{
    const SampleSet s = PowerLawSamples(5, 2500, 10, -3);
    ASSERT_TRUE(s.ok);
    const double q = s.radii[2] / s.radii[1];
    // Ten radii span nine equal ratios of 2500/5 = 500 in all. The ratio is rounded to float
    // before use, so the comparison is exact and would fail if it were kept in double.
    EXPECT_EQ(q, double(float(std::pow(500.0, 1.0 / 9))));
    EXPECT_NEAR(q, 1.994737, 1e-6);
    // Geometric weights q^(-3(i-1)) normalised.
    const double want[] = {0.8740, 0.1101, 0.01387, 0.001748};
    // Here q^-3 is 0.126, so the first weight is close to 1 - 0.126 = 0.874. The error is taken
    // relative to the weight because the last one, 0.874 / 500^3, would vanish under an absolute
    // tolerance.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(s.weights[i + 1] / want[i], 1, 5e-4) << i;
    EXPECT_NEAR(s.weights[10] / 6.99e-9, 1, 2e-3);
    EXPECT_NEAR(sum(s.weights), 1, 1e-12);
    // Rounding took the ratio slightly down, so nine steps end just short of the upper limit.
    EXPECT_LT(s.radii[10], 2500);
}

TEST(MarshallPalmer, StepAndWeights)
{
    const SampleSet s = MarshallPalmerSamples(5, 2500, 10, 25);
    ASSERT_TRUE(s.ok);
    // The steps are linear here: (2500 - 5) / 9.
    EXPECT_NEAR(s.radii[2] - s.radii[1], 277.2222, 1e-4);
    const double want[] = {0.6854, 0.2156, 0.06785, 0.02135};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(s.weights[i + 1] / want[i], 1, 5e-4) << i;
    EXPECT_NEAR(s.weights[10] / 2.072e-5, 1, 2e-3);
    // Lambda = 4.1 R^-0.21 per mm.
    EXPECT_NEAR(-std::log(MarshallPalmerDensity(500, 25) / 8000), 4.1 * std::pow(25, -0.21), 1e-12);
}

TEST(SampleRefusals, ImpossibleInputsGiveNoSamples)
{
    EXPECT_FALSE(PowerLawSamples(5, 2500, 1, -3).ok);
    EXPECT_FALSE(PowerLawSamples(0, 2500, 10, -3).ok);
    EXPECT_FALSE(PowerLawSamples(10, 10, 10, -3).ok);
    EXPECT_FALSE(MarshallPalmerSamples(5, 2500, 1, 25).ok);
    EXPECT_FALSE(MarshallPalmerSamples(5, 2500, 10, 0).ok);
    EXPECT_FALSE(MarshallPalmerSamples(100, 10, 10, 25).ok);
    // Linear steps may start at zero, whereas the constant ratio of the power law cannot, hence
    // its refusal above.
    EXPECT_TRUE(MarshallPalmerSamples(0, 10, 10, 25).ok);
    EXPECT_FALSE(GammaSamples(GammaForm::ShapeScale, 2, 10, 0).ok);
    EXPECT_FALSE(GammaSamples(GammaForm::ShapeScale, 2, 0, 5).ok);
    EXPECT_FALSE(WeibullSamples(0, 10, 5).ok);
    EXPECT_FALSE(HazeSamples(0).ok);
}

TEST(Gamma, ShapeScaleRangeRadiiAndWeights)
{
    const SampleSet s = GammaSamples(GammaForm::ShapeScale, 2, 10, 5);
    ASSERT_TRUE(s.ok);
    EXPECT_NEAR(s.radiusMin, 0, 1e-12);
    // The range ends where the density has dropped to about a thousandth of its peak. Five equal
    // bins of 102.4 / 5 = 20.48 then have their middles at 10.24, 30.72 and so on.
    EXPECT_NEAR(s.radiusMax, 102.4, 1e-9);
    const double r[] = {10.24, 30.72, 51.2, 71.68, 92.16};
    const double wt[] = {0.67218, 0.26012, 0.05592, 0.01010, 0.00167};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(s.radii[i + 1], r[i], 1e-9);
        EXPECT_NEAR(s.weights[i + 1], wt[i], 1e-5);
    }
}

TEST(Gamma, RangesForEveryShapeAndScale)
{
    const struct {
        GammaForm form;
        double p, r0, lo, hi, tol;
    } cases[] = {
        {GammaForm::ShapeScale, 22, 10, 82.2, 429.2, 0.05},  // far from the origin: both bounds found
        {GammaForm::ShapeScale, 1, 10, 0, 69.2, 0.05},       // largest at the origin: e^-6.91 = 1e-3
        {GammaForm::ShapeScale, 2, 0.05, 0, 0.512, 1e-6},
        {GammaForm::EffectiveVariance, 0.03, 10, 4.2, 16.7, 0.05},
    };
    // The third case is the range of the previous test scaled down: 102.4 * 0.05 / 10 = 0.512. A
    // small r0 must not upset the search for the bounds.
    for (auto c : cases) {
        const SampleSet s = GammaSamples(c.form, c.p, c.r0, 5);
        ASSERT_TRUE(s.ok) << c.p;
        EXPECT_NEAR(s.radiusMin, c.lo, c.tol) << c.p;
        EXPECT_NEAR(s.radiusMax, c.hi, c.tol) << c.p;
    }
}

TEST(Weibull, RangesAndEndBinWeight)
{
    const struct {
        double k, r0, lo, hi, tol;
    } cases[] = {{5, 10, 1.3, 15.8, 0.05}, {2, 10, 0, 29.8, 0.05}, {5, 0.005, 0.00065, 0.0079, 0.00003}};
    // The third case is the first one divided by 2000, bounds included, so the range must follow
    // r0 down to very small radii.
    for (auto c : cases) {
        const SampleSet s = WeibullSamples(c.k, c.r0, 5);
        ASSERT_TRUE(s.ok) << c.k << " " << c.r0;
        EXPECT_NEAR(s.radiusMin, c.lo, c.tol) << c.k << " " << c.r0;
        EXPECT_NEAR(s.radiusMax, c.hi, c.tol) << c.k << " " << c.r0;
    }
    // k = 1 is the exponential: equal bins give geometric weights, the first 0.7502.
    EXPECT_NEAR(WeibullSamples(1, 10, 5).weights[1], 0.7502, 1e-4);
}

TEST(HazeAndCumulus, WeightsAreDensityTimesBinWidth)
{
    const SampleSet c = CumulusSamples(5);
    const double wc[] = {0.000615, 0.0330, 0.485, 0.479, 0.00167};
    const SampleSet h = HazeSamples(5);
    const double wh[] = {6.81e-5, 0.00279, 0.0751, 0.652, 0.270};
    ASSERT_TRUE(c.ok && h.ok);
    // Relative errors again, since the weights span several powers of ten.
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(c.weights[i + 1] / wc[i], 1, 5e-3) << i;
        EXPECT_NEAR(h.weights[i + 1] / wh[i], 1, 5e-3) << i;
    }
    // The bins are equal in the logarithm and widen with the radius, which is why density alone
    // would give wrong weights. The first middle lies half a bin, a tenth of the logarithmic
    // range, above 0.5.
    EXPECT_NEAR(c.radii[1], 0.5 * std::pow(40, 0.1), 1e-12);
}

// With many samples the weighted moments approach those of the continuous densities.
TEST(Moments, ManySamplesApproachTheDensity)
{
    const int n = 5000;
    // The mean of a gamma density is shape times scale, 20 * 1.
    EXPECT_NEAR(moment(GammaSamples(GammaForm::ShapeScale, 20, 1, n), 1), 20, 0.05);
    EXPECT_NEAR(moment(WeibullSamples(5, 10, n), 1), 10 * std::tgamma(1 + 1.0 / 5), 1e-3);
    EXPECT_NEAR(moment(CumulusSamples(n), 1), 7.0 / 1.5, 1e-3);  // gamma of shape 7, rate 1.5
    EXPECT_NEAR(moment(HazeSamples(n), 1), 0.2470, 1e-3);
    // Second gamma form: effective radius r0 and effective variance b.
    const SampleSet g = GammaSamples(GammaForm::EffectiveVariance, 0.03, 10, n);
    // The effective radius is the mean weighted by r^2; the effective variance below is the spread
    // about it with the same weighting, divided by its square.
    const double reff = moment(g, 3) / moment(g, 2);
    double veff = 0;
    for (int i = 1; i <= n; ++i) veff += g.weights[i] * g.radii[i] * g.radii[i] * std::pow(g.radii[i] - reff, 2);
    veff /= moment(g, 2) * reff * reff;
    EXPECT_NEAR(reff, 10, 0.01);
    EXPECT_NEAR(veff, 0.03, 0.001);
}

TEST(Multimodal, ModeSharesAreConcentrationsInBothSamplings)
{
    // One input is altered step by step and each block keeps the settings left by those before it,
    // so moving a block changes its result.
    MultimodalInput in;
    in.modes[0] = {0.1, 100, 1};
    in.modes[1] = {0.7, 60, 0.5};
    in.active = 2;
    const SampleSet c = MultimodalSamples(in);
    ASSERT_TRUE(c.ok);
    // The concentrations 1 and 0.5 add to 1.5, which gives shares of 2/3 and 1/3.
    EXPECT_NEAR(c.modeShare[0], 2.0 / 3, 2e-4);
    EXPECT_NEAR(c.modeShare[1], 1.0 / 3, 2e-4);
    EXPECT_NEAR(c.radii[1], 0.01 * std::pow(1000, 0.01), 1e-12);
    EXPECT_NEAR(sum(c.weights), 1, 1e-12);

    // The wide range takes in the tails of both modes, so that the continuous shares can be
    // compared with the discrete ones, which no range cuts.
    in.rMin = 1e-4, in.rMax = 1000, in.n = 5000;
    const SampleSet wide = MultimodalSamples(in);
    in.continuous = false, in.n1 = 5;
    const SampleSet d = MultimodalSamples(in);
    ASSERT_TRUE(d.ok);
    // Two modes of five samples plus the unused slot 0; the first mode fills slots 1 to 5 and the
    // second 6 to 10.
    ASSERT_EQ(d.radii.size(), 11u);
    for (int m = 0; m < 2; ++m) EXPECT_NEAR(wide.modeShare[m], d.modeShare[m], 1e-3);
    // Samples within a mode share its part equally: 1 / 7.5 in the first mode and 0.5 / 7.5 in the
    // second.
    EXPECT_NEAR(d.weights[1], 1.0 / (5 * 1.5), 1e-12);
    EXPECT_NEAR(d.weights[6], 0.5 / (5 * 1.5), 1e-12);
    EXPECT_NEAR(d.radii[6], 0.7, 1e-12);  // the first deviate of N = 5 is the median

    // A normal mode is a number density: its share stays C_m/ΣC whatever its width.
    in.continuous = true, in.type = ModeType::Normal;
    in.modes[0] = {2, 10, 1}, in.modes[1] = {5, 30, 3};
    // A range starting at 0 has no logarithm, so the steps must be linear.
    in.logSteps = false, in.rMin = 0, in.rMax = 20, in.n = 5000;
    const SampleSet nm = MultimodalSamples(in);
    // One part in 1 + 3, although the second mode is wider.
    EXPECT_NEAR(nm.modeShare[0], 0.25, 1e-3);

    // A mode of zero concentration is accepted and adds nothing, but a zero radius in a mode
    // refuses the whole set.
    in.modes[1].c = 0;
    EXPECT_NEAR(MultimodalSamples(in).modeShare[1], 0, 1e-15);
    in.modes[0].r = 0;
    EXPECT_FALSE(MultimodalSamples(in).ok);
}
