// Gamma function and the inverse trigonometric helpers against exact values,
// identities and the standard library's independent implementation.
#include <gtest/gtest.h>

#include <cmath>

#include "numerics/Gamma.h"
#include "numerics/Trig.h"

using namespace numerics;

TEST(GammaFunction, PublishedValues)
{
    struct Case {
        double x, value;
    };
    const Case cases[] = {
        {0.5, 1.7724538509055160273},                                   // sqrt(pi)
        {2.5, 1.3293403881791355},                                      // 3 sqrt(pi) / 4
        {3.7, 4.1706517837966037},     {-0.5, -3.5449077018110320546},  // -2 sqrt(pi)
        {-1.5, 2.3632718012073547031},                                  // 4 sqrt(pi) / 3
        {0.1, 9.5135076986687318},     {10.5, 1133278.3889487856},
    };
    for (const auto& c : cases) EXPECT_NEAR(GammaFunction(c.x), c.value, 2e-14 * std::fabs(c.value)) << c.x;
}

TEST(GammaFunction, WholeNumbersAndPoles)
{
    EXPECT_EQ(GammaFunction(5), 24.0);
    EXPECT_EQ(GammaFunction(1), 1.0);
    EXPECT_EQ(GammaFunction(2), 1.0);
    EXPECT_EQ(GammaFunction(0), 1e100);
    EXPECT_EQ(GammaFunction(-3), 1e100);
    EXPECT_EQ(GammaFunction(1e300), HUGE_VAL);  // beyond the double range, at once
}

TEST(GammaFunction, AgreesWithLibraryOverARange)
{
    // Below -1 the reflection formula uses the program's 15-digit pi, whose error of 3e-15
    // grows near the poles as 1 / |sin(pi x)|.
    for (double x = -9.95; x < 30; x += 0.173) {
        if (x == std::floor(x)) continue;
        const double ref = std::tgamma(x);
        const double tol = x < -1 ? 1e-14 * (1 + std::fabs(x) / std::fabs(std::sin(M_PI * x))) : 1e-13;
        EXPECT_NEAR(GammaFunction(x), ref, tol * std::fabs(ref)) << x;
    }
}

TEST(ArcSinArcCos, ClampedInverses)
{
    EXPECT_EQ(ArcSin(1.0), 1.570796326794895);
    EXPECT_EQ(ArcSin(1.5), 1.570796326794895);
    EXPECT_EQ(ArcSin(-2.0), -1.570796326794895);
    EXPECT_EQ(ArcSin(0.0), 0.0);
    EXPECT_NEAR(ArcSin(0.5), 0.5235987755982989, 1e-15);
    EXPECT_EQ(ArcCos(0.0), 1.570796326794895);
    EXPECT_EQ(ArcCos(1.0), 0.0);
    EXPECT_EQ(ArcCos(-1.0), 3.14159265358979);
    EXPECT_NEAR(ArcCos(-0.5), 2.094395102393192, 1e-15);  // with the program's pi
    for (double x = -0.99; x < 1; x += 0.0731) {
        EXPECT_NEAR(ArcSin(x), std::asin(x), 1e-15) << x;
        EXPECT_NEAR(ArcCos(x), std::acos(x), 5e-15) << x;  // the program's pi is 3.2e-15 short
    }
}
