// The coated-sphere rule of a sample and the incoherent sums of an angle run.
#include <gtest/gtest.h>

#include <cmath>

#include "sizes/Averages.h"

using namespace sizes;

TEST(CoatedSample, OneRuleForEveryOption)
{
    struct Case {
        CoatRule rule;
        double r;
        bool ok;
        double core;
    };
    // Core 7.5 and outer radius 10 in the dialog.
    for (const Case& c : {Case{CoatRule::FixedRatio, 4, true, 3}, Case{CoatRule::FixedCore, 4, false, 7.5},
                          Case{CoatRule::FixedCoating, 4, true, 1.5}, Case{CoatRule::FixedCore, 8, true, 7.5},
                          Case{CoatRule::FixedCoating, 2, false, -0.5}, Case{CoatRule::FixedRatio, 12, true, 9}}) {
        const CoatedRadii got = CoatedSampleRadii(c.rule, 7.5, 10, c.r);
        EXPECT_EQ(got.ok, c.ok) << int(c.rule) << " r " << c.r;
        EXPECT_DOUBLE_EQ(got.core, c.core);
        EXPECT_DOUBLE_EQ(got.outer, c.r);
    }
}

TEST(AngleSums, WeightedIncoherentSumsAndTheirEquivalentAmplitudes)
{
    // Two samples at one angle: |S1|^2 = 4 and 6 with equal weights 1/2 average to 5.
    numerics::AmplitudeArray a1 = {{0, 0}, {2, 0}}, a2 = {{0, 0}, {0, 1}};
    numerics::AmplitudeArray b1 = {{0, 0}, {0, std::sqrt(6.0)}}, b2 = {{0, 0}, {3, 0}};
    AngleSums s;
    s.reset(2);
    s.add(a1, a2, 1, 1, 0.5);
    s.add(b1, b2, 1, 5, 0.5);  // the range is clamped to the arrays
    EXPECT_DOUBLE_EQ(s.i1[1], 5);
    EXPECT_DOUBLE_EQ(s.i2[1], 5);
    // S2 S1*: i 2 / 2 from the first, 3 (-i sqrt 6) / 2 from the second.
    EXPECT_DOUBLE_EQ(s.re21[1], 0);
    EXPECT_NEAR(s.im21[1], 1 - 1.5 * std::sqrt(6.0), 1e-12);
    EXPECT_EQ(s.i1[0], 0);

    // Amplitudes standing for sums: the same |a2|^2 - |a1|^2 and a2 a1*, for a spread of cases
    // (no correlation, one polarisation only, a large difference with a small product).
    struct Sums {
        double i1, i2, re, im;
    };
    for (const Sums& c : {Sums{5, 5, 0, 1 - 1.5 * std::sqrt(6.0)}, Sums{4, 9, 0, 0}, Sums{9, 4, 0, 0}, Sums{0, 3, 0, 0},
                          Sums{1e6, 1, 1e-3, -2e-3}, Sums{2, 2, 2, 0}}) {
        numerics::ComplexPair p{}, q{};
        EquivalentAmplitudes(c.i1, c.i2, c.re, c.im, p, q);
        const double d = (q[0] * q[0] + q[1] * q[1]) - (p[0] * p[0] + p[1] * p[1]);
        EXPECT_NEAR(d, c.i2 - c.i1, 1e-9 * (1 + std::abs(c.i2 - c.i1)));
        EXPECT_NEAR(q[0] * p[0] + q[1] * p[1], c.re, 1e-12 * (1 + std::abs(c.i1)));
        EXPECT_NEAR(q[1] * p[0] - q[0] * p[1], c.im, 1e-12 * (1 + std::abs(c.i1)));
    }
}

// Two samples of weight 1/2 with |S1| = 2 and 3 (|S2| = 1 and 0), radii 1 and 2 um.
TEST(PowerSums, AmplitudesCarryTheWeightedIntensitiesInTheGraphsUnit)
{
    numerics::AmplitudeArray a1 = {{0.0, 0.0}, {0.0, 2.0}}, b1 = {{0.0, 0.0}, {1.0, 0.0}};
    numerics::AmplitudeArray a2 = {{0.0, 0.0}, {3.0, 0.0}}, b2 = {{0.0, 0.0}, {0.0, 0.0}};
    struct Case {
        bool magnitude;
        double s1, s2;  // the equivalent amplitudes' moduli
    };
    for (const Case& c : {Case{false, std::sqrt(6.5), std::sqrt(0.5)}, Case{true, 2.5, 0.5}}) {
        SCOPED_TRACE(c.magnitude);
        PowerSums p;
        p.reset(2, c.magnitude);
        p.add(a1, b1, 1, 1, 0.5, 1);
        p.add(a2, b2, 1, 1, 0.5, 2);
        // The mean volume is that of r^3 = 4.5: per volume of r0 = 1 the scale is 1/4.5.
        EXPECT_DOUBLE_EQ(p.volumeScale(1), 1 / 4.5);
        numerics::AmplitudeArray S1(2, {7.0, 7.0}), S2(2, {7.0, 7.0});
        p.amplitudes(S1, S2, 1, 1, 1);
        EXPECT_DOUBLE_EQ(std::hypot(S1[1][0], S1[1][1]), c.s1);
        EXPECT_DOUBLE_EQ(std::hypot(S2[1][0], S2[1][1]), c.s2);
        EXPECT_EQ(S1[0][0], 7.0);  // outside the range nothing is written
        p.amplitudes(S1, S2, 1, 1, 4);
        EXPECT_DOUBLE_EQ(std::hypot(S1[1][0], S1[1][1]), c.magnitude ? 4 * c.s1 : 2 * c.s1);
    }
    PowerSums none;
    none.reset(2, false);
    EXPECT_EQ(none.volumeScale(1), 0);  // no sample, no volume
}
