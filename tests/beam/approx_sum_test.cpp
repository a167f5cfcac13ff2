// The special functions of the approximate beam sum against published values, and the sum
// itself in the limit of a wide beam on the axis, where 0 and 180 degrees are the plane wave's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <utility>

#include "beam/ApproxSum.h"
#include "numerics/Constants.h"

namespace {

using beam::Cplx;
using numerics::AmplitudeArray;
using numerics::kPi;

// A beam 1 um off the axis in x, at 0.65 um.
beam::BeamGeometry approxSumBeam(double y0, double w0, double phi)
{
    beam::BeamGeometry b;
    b.x0 = 1;
    b.y0 = y0;
    b.w0 = w0;
    b.phi = phi;
    b.wavelength = 0.65;
    return b;
}

void expectRel(Cplx got, Cplx want, double tol, const char* what)
{
    EXPECT_LT(std::abs(got - want), tol * std::abs(want)) << what << " got " << got << " want " << want;
}

TEST(ApproxSum, BesselJ0J2AgreesWithTablesAlsoFarFromTheOrigin)
{
    struct Case {
        Cplx z, J0, J2;
    };
    const Case cases[] = {
        {{1, 0}, {0.7651976865579666, 0}, {0.1149034849319005, 0}},
        {{20, 0}, {0.16702466434058325, 0}, {-0.16034135192299823, 0}},
        {{15, 2}, {-0.1024682774772103, -0.7375897696750036}, {0.19971314953843625, 0.7077928910632647}},
        {{30, -1}, {-0.13093490503892513, -0.1400335416651824}, {0, 0}},
    };
    for (const Case& c : cases) {
        Cplx J0, J2;
        beam::BesselJ02(c.z, J0, J2);
        expectRel(J0, c.J0, 1e-12, "J0");
        if (c.J2 != Cplx(0, 0)) expectRel(J2, c.J2, 1e-12, "J2");
    }
    Cplx J0, J2;
    beam::BesselJ02({0, 0}, J0, J2);
    EXPECT_EQ(J0, Cplx(1, 0));
    EXPECT_EQ(J2, Cplx(0, 0));
}

TEST(ApproxSum, BesselI0I1CombinationAgreesWithTables)
{
    struct Case {
        double x, v;
    };
    for (const Case c : {Case{1, 0.745243623608187}, Case{3.75, -1.4628322668195608}, Case{10, 11273.447923670763},
                         Case{90.1, 4.698795804151335e39}, Case{100, 9.949161618635277e43}}) {
        EXPECT_NEAR(beam::BesselI0I1(c.x), c.v, 2e-6 * std::fabs(c.v)) << c.x;
        EXPECT_NEAR(beam::BesselI0I1Scaled(c.x), c.v * std::exp(-c.x), 2e-6 * std::fabs(c.v) * std::exp(-c.x)) << c.x;
    }
    EXPECT_EQ(beam::BesselI0I1(0), 1.0);
    // Near the origin I2 is small beside I0: the combination is 1 - x^2/16 + ..., and its power
    // series, summed in exact rational arithmetic, gives 0.999374967454699039...: known to the last
    // bit, so every term of the short series counts.
    EXPECT_NEAR(beam::BesselI0I1(0.05), 0.99937496745469904, 1e-15);
    // Far beyond the range of e^x the scaled form stays finite and smooth.
    EXPECT_TRUE(std::isfinite(beam::BesselI0I1Scaled(5000)));
}

// On the axis with a very wide beam: S1(0) and S1(180) are the plane-wave values of BHMIE.
TEST(ApproxSum, WideBeamOnTheAxisGivesThePlaneWaveForwardAndBackward)
{
    struct Case {
        double x;
        Cplx fwd, back;
    };
    const Case cases[] = {
        {10, {55.163718, 23.041886}, {0.9600107, 3.6204786}},
        {100, {5252.7239, 127.09825}, {-56.095352, -49.553639}},
    };
    for (const auto type :
         {beam::ApproximationType::Eq29, beam::ApproximationType::Aug23, beam::ApproximationType::Nov7}) {
        for (const Case& c : cases) {
            beam::BeamGeometry b;
            b.w0 = 10000;
            b.phi = kPi / 2;
            b.wavelength = 0.65;
            beam::ApproxOptions o;
            o.type = type;
            o.angleStep = kPi / 180;
            AmplitudeArray S1(182, {0.0, 0.0}), S2 = S1;
            beam::Mie_Gaussian2(b, c.x, 1.33, o, 1, 181, S1, S2);
            expectRel({S1[1][0], S1[1][1]}, c.fwd, 1e-5, "forward");
            expectRel({S1[181][0], S1[181][1]}, c.back, 1e-5, "backward");
        }
    }
}

// All numbered boxes cleared: the middle zone adds nothing; the mask keeps orders 2 to 4 of
// x = 10 (0.2 and 0.4) and drops the others in every zone, so that the sums of three masks that
// share out the orders add up to the whole sum; suppression skips one amplitude.
TEST(ApproxSum, BoxesMaskAndSuppression)
{
    const beam::BeamGeometry b = approxSumBeam(-1, 5, kPi / 2);
    for (const auto type :
         {beam::ApproximationType::Eq29, beam::ApproximationType::Aug23, beam::ApproximationType::Nov7}) {
        beam::ApproxOptions o;
        o.type = type;
        o.angleStep = kPi / 180;
        o.term.fill(false);
        AmplitudeArray S1(182, {0.0, 0.0}), S2 = S1;
        beam::Mie_Gaussian2(b, 10, 1.33, o, 60, 120, S1, S2);
        for (int j = 60; j <= 120; ++j) EXPECT_EQ(S1[j][0], 0.0) << j;

        beam::ApproxOptions q;
        q.type = type;
        q.angleStep = kPi / 180;
        q.partial = true;
        const beam::ApproxResult r = beam::Mie_Gaussian2(b, 10, 1.33, q, 1, 181, S1, S2);
        EXPECT_EQ(r.PartialNMin, 2);
        EXPECT_EQ(r.PartialNMax, 4);
        // Orders 1, 2 to 4 and 5 onwards, each alone, against the whole sum.
        AmplitudeArray W1(182, {0.0, 0.0}), W2 = W1;
        beam::ApproxOptions whole = q;
        whole.partial = false;
        beam::Mie_Gaussian2(b, 10, 1.33, whole, 1, 181, W1, W2);
        AmplitudeArray part1[3], part2[3];
        const std::pair<double, double> masks[3] = {{0.1, 0.1}, {0.2, 0.4}, {0.5, 100.0}};
        for (int k = 0; k < 3; ++k) {
            beam::ApproxOptions one = q;
            one.partialMin = masks[k].first;
            one.partialMax = masks[k].second;
            part1[k] = part2[k] = AmplitudeArray(182, {0.0, 0.0});
            beam::Mie_Gaussian2(b, 10, 1.33, one, 1, 181, part1[k], part2[k]);
        }
        double largest = 0, othersDropped = 0;
        for (int j = 1; j <= 181; ++j) {
            largest = std::max(largest, std::hypot(W1[j][0], W1[j][1]));
            othersDropped = std::max(othersDropped, std::hypot(W1[j][0] - part1[1][j][0], W1[j][1] - part1[1][j][1]));
        }
        ASSERT_GT(othersDropped, 1e-3 * largest) << "orders 2 to 4 alone are the whole sum";
        for (int j = 1; j <= 181; j += 6)
            for (int c = 0; c < 2; ++c) {
                EXPECT_NEAR(part1[0][j][c] + part1[1][j][c] + part1[2][j][c], W1[j][c], 1e-12 * largest) << j;
                EXPECT_NEAR(part2[0][j][c] + part2[1][j][c] + part2[2][j][c], W2[j][c], 1e-12 * largest) << j;
            }

        beam::ApproxOptions s;
        s.type = type;
        s.angleStep = kPi / 180;
        s.lock = s.orthogonal = true;
        AmplitudeArray T1(182, {0.0, 0.0}), T2 = T1;
        beam::Mie_Gaussian2(b, 10, 1.33, s, 1, 181, T1, T2);
        if (type != beam::ApproximationType::Nov7)
            for (int j = 60; j <= 120; ++j) EXPECT_EQ(T2[j][0], 0.0) << j;
    }
}

// The Bessel functions of the zones near the axis are worked for several angles at once: an
// angle asked for alone gets the same bits as within the whole grid, where its neighbours
// share the vector unit with it (and start their recurrences at other orders).
TEST(ApproxSum, AnAngleAloneGetsTheBitsOfTheWholeGrid)
{
    const beam::BeamGeometry b = approxSumBeam(-3, 2, kPi / 3);
    beam::ApproxOptions o;
    o.angleStep = kPi / 360;
    AmplitudeArray W1(362, {0.0, 0.0}), W2 = W1;
    beam::Mie_Gaussian2(b, 60, 1.33, o, 1, 361, W1, W2);
    for (int j : {1, 2, 3, 4, 5, 6, 7, 9, 13, 180, 350, 355, 357, 358, 359, 360, 361}) {
        AmplitudeArray S1(362, {0.0, 0.0}), S2 = S1;
        beam::Mie_Gaussian2(b, 60, 1.33, o, j, j, S1, S2);
        EXPECT_EQ(S1[j], W1[j]) << j;
        EXPECT_EQ(S2[j], W2[j]) << j;
        EXPECT_TRUE(std::isfinite(W1[j][0]) && std::isfinite(W2[j][1])) << j;
    }
}

}  // namespace
