// Bessel functions against published table values and the standard library's independent
// implementation, across the region boundaries of BesselJn.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numerics/Bessel.h"

using namespace numerics;

namespace {

// f follows the order of BesselJn's four outputs, so each check can pair v[i] with f[i]. A
// reordered row would still compile but compare the wrong functions.
struct Row {
    double x, f[4];
};

// Abramowitz & Stegun tables 9.1, 9.8 (J0, J1, Y0, Y1 / I0, I1, K0, K1).
const Row kOrdinary[] = {
    {1.0, {0.7651976865579666, 0.4400505857449335, 0.08825696421567696, -0.7812128213002887}},
    {20.0, {0.1670246643405831, 0.06683312417584993, 0.06264059680939, -0.1655116143625}},
};
const Row kModified[] = {
    {1.0, {1.266065877752008, 0.5651591039924851, 0.4210244382407083, 0.6019072301972346}},
    {20.0, {4.355828255955353e7, 4.245497338512777e7, 5.741237815336524e-10, 5.883057969557038e-10}},
};

}  // namespace

TEST(BesselJn, PublishedValuesAtOneAndTwenty)
{
    for (const auto& r : kOrdinary) {
        double v[4];
        BesselJn(r.x, 1, v[0], v[1], v[2], v[3]);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(v[i], r.f[i], 1e-10) << r.x << " #" << i;
    }
    for (const auto& r : kModified) {
        double v[4];
        // A second argument of -1 selects the modified functions I0, I1, K0 and K1; 1 selects J0,
        // J1, Y0 and Y1.
        BesselJn(r.x, -1, v[0], v[1], v[2], v[3]);
        // The check is on the ratio because the values at 20 run from 4e7 down to 6e-10. An
        // absolute 1e-10 would let K0(20) = 5.74e-10 be wrong by about 17 percent.
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(v[i] / r.f[i], 1.0, 1e-10) << r.x << " #" << i;
    }
}

TEST(BesselJn, ZeroArgumentIsEvaluatedNearZero)
{
    double j0, j1, y0, y1;
    // The expected numbers are those of x = 1e-12, which stands in for zero so that Y and K stay
    // finite: J1 = x / 2 = 5e-13, Y1 = -2 / (pi x) = -6.366e11, and below K1 = 1 / x = 1e12.
    BesselJn(0.0, 1, j0, j1, y0, y1);
    EXPECT_NEAR(j0, 1.0, 1e-15);
    EXPECT_NEAR(j1, 5e-13, 1e-20);
    EXPECT_NEAR(y0, -17.66425867, 1e-7);
    EXPECT_NEAR(y1 / -6.366197724e11, 1.0, 1e-9);
    BesselJn(0.0, -1, j0, j1, y0, y1);
    EXPECT_NEAR(j0, 1.0, 1e-15);
    EXPECT_NEAR(j1, 5e-13, 1e-20);
    EXPECT_NEAR(y0, 27.74695263, 1e-7);
    EXPECT_NEAR(y1 / 1e12, 1.0, 1e-9);
    // The smallest arguments run a single recurrence pass and stay right.
    BesselJn(1e-8, 1, j0, j1, y0, y1);
    EXPECT_NEAR(j1, 5e-9, 1e-16);
    EXPECT_NEAR(y0, std::cyl_neumann(0.0, 1e-8), 1e-8);
}

TEST(BesselJn, AgreesToOneInAHundredMillionAcrossItsRegions)
{
    // Dense around the region bound 0.6 t = 11.0524 and the K0 switch at 1.5, sparse elsewhere.
    std::vector<double> xs = {0.01,  0.1,        0.5,        1.49,  1.499999, 1.5, 1.51, 3,  7.3, 11.0,
                              11.05, 11.0524084, 11.0524085, 11.06, 11.1,     15,  30,   75, 200};
    for (double x = 0.05; x < 40; x += 0.2371) xs.push_back(x);
    for (double x : xs) {
        double j0, j1, y0, y1;
        BesselJn(x, 1, j0, j1, y0, y1);
        EXPECT_NEAR(j0, std::cyl_bessel_j(0.0, x), 1e-8) << x;
        EXPECT_NEAR(j1, std::cyl_bessel_j(1.0, x), 1e-8) << x;
        EXPECT_NEAR(y0, std::cyl_neumann(0.0, x), 1e-8) << x;
        // Y1 behaves like -2 / (pi x) near zero, about -64 at x = 0.01, so the tolerance grows
        // with its size once that passes 1.
        EXPECT_NEAR(y1, std::cyl_neumann(1.0, x), 1e-8 * std::max(1.0, std::fabs(y1))) << x;
        if (x > 300) continue;
        BesselJn(x, -1, j0, j1, y0, y1);
        EXPECT_NEAR(j0 / std::cyl_bessel_i(0.0, x), 1.0, 1e-8) << x;
        EXPECT_NEAR(j1 / std::cyl_bessel_i(1.0, x), 1.0, 1e-8) << x;
        EXPECT_NEAR(y0 / std::cyl_bessel_k(0.0, x), 1.0, 1e-8) << x;
        EXPECT_NEAR(y1 / std::cyl_bessel_k(1.0, x), 1.0, 1e-8) << x;
    }
}

TEST(BesselJYn, TablesOfOrdersBelowAndAboveTheAsymptoticSwitch)
{
    std::vector<double> J, Jp, Y, Yp;
    for (double x : {0.7, 5.0, 42.0, 350.0}) {
        const int N = 30;
        const int nm = BesselJYn(N, x, J, Jp, Y, Yp);
        ASSERT_GE(nm, 1);
        // The return value nm is the highest order to read, and it may be below N. The assertion
        // above guarantees at least orders 0 and 1.
        for (int k = 0; k <= nm; ++k) {
            const double j = std::cyl_bessel_j(k, x);
            const double y = std::cyl_neumann(k, x);
            EXPECT_NEAR(J[k], j, 1e-12 + 1e-10 * std::fabs(j)) << x << " k " << k;
            // Y grows steeply with the order at small x (Y_30(0.7) is about -1.3e44), hence a
            // ratio here, while J shrinks towards zero and gets an absolute floor of 1e-12.
            EXPECT_NEAR(Y[k] / y, 1.0, 1e-9) << x << " k " << k;
            // The reference derivative is J_k' = J_(k-1) - (k / x) J_k. Order 0 needs its own
            // form, J_0' = -J_1, because the library function takes no order -1.
            const double jp = k == 0 ? -std::cyl_bessel_j(1, x) : std::cyl_bessel_j(k - 1, x) - k / x * j;
            EXPECT_NEAR(Jp[k], jp, 1e-12 + 1e-9 * std::fabs(jp)) << x << " k " << k;
        }
    }
}

TEST(BesselJYn, TinyArgument)
{
    std::vector<double> J, Jp, Y, Yp;
    BesselJYn(3, 1e-101, J, Jp, Y, Yp);
    EXPECT_EQ(J[0], 1.0);
    EXPECT_EQ(Jp[1], 0.5);
    for (int k = 0; k <= 3; ++k) {
        if (k) {
            EXPECT_EQ(J[k], 0.0);
        }
        if (k != 1) {
            EXPECT_EQ(Jp[k], 0.0);
        }
        EXPECT_EQ(Y[k], -1e300);
        EXPECT_EQ(Yp[k], 1e300);
    }
    // N = 0 still computes order 1.
    EXPECT_EQ(BesselJYn(0, 2.0, J, Jp, Y, Yp), 1);
    EXPECT_NEAR(J[1], std::cyl_bessel_j(1, 2.0), 1e-14);
}

TEST(BesselMiller, FirstFiveOrders)
{
    double J[5] = {};
    BesselMiller(40, 3.3, J);
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(J[k], std::cyl_bessel_j(k, 3.3), 1e-14) << k;
    // K starts with distinct nonzero values so that any write shows. A first argument of 0 and an
    // argument x of 0 must both return without touching the array.
    double K[5] = {1, 2, 3, 4, 5};
    BesselMiller(0, 3.3, K);
    BesselMiller(10, 0.0, K);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(K[k], k + 1.0);
}

TEST(BesselI, ComplexArgument)
{
    std::vector<ComplexPair> I;
    // Real argument against the library; negative real part through I_k(-z) = (-1)^k I_k(z).
    int nm = BesselI(6, 2.5, 0.0, I);
    ASSERT_EQ(nm, 6);
    for (int k = 0; k <= 6; ++k) EXPECT_NEAR(I[k][0] / std::cyl_bessel_i(k, 2.5), 1.0, 1e-13) << k;
    BesselI(6, -2.5, 0.0, I);
    for (int k = 0; k <= 6; ++k) EXPECT_NEAR(I[k][0] / (std::cyl_bessel_i(k, 2.5) * (k % 2 ? -1 : 1)), 1.0, 1e-13) << k;
    // I_0(i y) = J_0(y), I_1(i y) = i J_1(y).
    BesselI(3, 0.0, 4.0, I);
    EXPECT_NEAR(I[0][0], std::cyl_bessel_j(0, 4.0), 1e-13);
    EXPECT_NEAR(I[0][1], 0.0, 1e-13);
    EXPECT_NEAR(I[1][0], 0.0, 1e-13);
    EXPECT_NEAR(I[1][1], std::cyl_bessel_j(1, 4.0), 1e-13);
    // |z| below 1e-100.
    BesselI(4, 0.0, 0.0, I);
    // The vector has to hold N + 1 entries, here orders 0 to 4, whatever size the earlier calls
    // left it. At z = 0 only I_0 is nonzero.
    ASSERT_EQ(I.size(), 5u);
    EXPECT_EQ(I[0][0], 1.0);
    EXPECT_EQ(I[3][0], 0.0);
}

TEST(BesselStartOrders, ReachTheAskedMagnitudeAndPrecision)
{
    // envj(N, x) approximates -log10 |J_N(x)|: at the magnitude start order J is about 1e-200.
    for (double x : {1.0, 10.0, 100.0}) {
        const double m = RecurrenceStartMagnitude(x, 200);
        // The tolerance is in decimal exponents: J at the start order may lie between about
        // 1e-201.5 and 1e-198.5.
        EXPECT_NEAR(envj(m, x), 200, 1.5) << x;
        const double mp = RecurrenceStartPrecision(x, 5, 15);
        // A downward recurrence only fills orders below its start, so the start must lie above the
        // order 5 passed in.
        EXPECT_GT(mp, 5) << x;
    }
    // This pins the formula 0.5 log10(6.28 n) - n log10(1.36 x / n). For n = 10 and x = 1 it gives
    // 0.899 + 8.665 = 9.564, close to the true 9.58 for J_10(1) = 2.63e-10.
    EXPECT_NEAR(envj(10, 1.0), 0.5 * std::log10(62.8) - 10 * std::log10(0.136), 1e-12);
}
