// Spherical Bessel j_n(z) by continued fraction against closed forms, published values
// and the iteration counts of the method.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "numerics/ContinuedFraction.h"

using namespace numerics;

TEST(ComplexContinuedFraction, KnownValuesAndIterationCounts)
{
    ComplexPair r{};
    auto st = ComplexContinuedFraction(0, 2.5, 0.0, r);
    EXPECT_NEAR(r[0], 0.2393888576415826, 1e-16);  // sin 2.5 / 2.5
    EXPECT_EQ(st.iterations, 0);

    ComplexContinuedFraction(0, 0.0, 0.0, r);
    EXPECT_EQ(r[0], 1.0);
    EXPECT_EQ(r[1], 0.0);

    st = ComplexContinuedFraction(1, 2.5, 0.0, r);
    EXPECT_TRUE(st.converged);
    EXPECT_NEAR(r[0], std::sin(2.5) / 6.25 - std::cos(2.5) / 2.5, 1e-15);  // 0.4162129892754
    EXPECT_EQ(st.iterations, 13);

    st = ComplexContinuedFraction(5, 3.7, 0.2, r);
    EXPECT_TRUE(st.converged);
    EXPECT_NEAR(r[0], 0.0381278063839, 1e-13);
    EXPECT_NEAR(r[1], 0.0080680198652, 1e-13);

    st = ComplexContinuedFraction(20, 10.0, 0.0, r);
    EXPECT_NEAR(r[0], 2.3083719613e-6, 1e-15);
    EXPECT_NEAR(r[1], 0.0, 1e-20);
    EXPECT_EQ(st.iterations, 32);

    // Passes the rescaling of the running product.
    st = ComplexContinuedFraction(300, 50.0, 0.0, r);
    EXPECT_TRUE(st.converged);
    EXPECT_NEAR(r[0] / 5.026314533e-198, 1.0, 1e-9);
    EXPECT_EQ(st.iterations, 308);
}

TEST(ComplexContinuedFraction, AgreesWithTheLibraryAndTheClosedForm)
{
    for (int n : {1, 2, 7, 15, 40}) {
        for (double x : {0.5, 3.0, 12.0, 33.0}) {
            ComplexPair r{};
            ASSERT_TRUE(ComplexContinuedFraction(n, x, 0.0, r).converged);
            const double ref = std::sph_bessel(n, x);
            EXPECT_NEAR(r[0], ref, 1e-12 * std::fabs(ref) + 1e-300) << n << " " << x;
        }
    }
    // j_2(z) = (3/z^3 - 1/z) sin z - 3 cos z / z^2 for a complex z.
    const std::complex<double> z(4.0, 1.5);
    const std::complex<double> ref = (3.0 / (z * z * z) - 1.0 / z) * std::sin(z) - 3.0 * std::cos(z) / (z * z);
    ComplexPair r{};
    ComplexContinuedFraction(2, z.real(), z.imag(), r);
    EXPECT_NEAR(r[0], ref.real(), 1e-13);
    EXPECT_NEAR(r[1], ref.imag(), 1e-13);
}

TEST(ComplexContinuedFraction, ZeroArgumentOfHigherOrderGivesZero)
{
    ComplexPair r{9, 9};
    EXPECT_TRUE(ComplexContinuedFraction(3, 0.0, 0.0, r).converged);
    EXPECT_EQ(r[0], 0.0);
    EXPECT_EQ(r[1], 0.0);
}

TEST(ComplexContinuedFraction, IterationIsCappedAndReported)
{
    // A large argument with a tiny order makes the recurrence contract only beyond |z|:
    // it still converges within the cap, which grows with |z|.
    ComplexPair r{};
    auto st = ComplexContinuedFraction(1, 2000.0, 0.0, r);
    EXPECT_TRUE(st.converged);
    EXPECT_NEAR(r[0], std::sph_bessel(1, 2000.0), 1e-12);
    EXPECT_LE(st.iterations, 10000 + 4 * (1 + 2000));
    // A NaN argument could never satisfy the exact-equality test.
    st = ComplexContinuedFraction(3, std::nan(""), 0.0, r);
    EXPECT_FALSE(st.converged);
    EXPECT_TRUE(std::isnan(r[0]));
}
