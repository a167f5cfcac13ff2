// The n axis of the profile graph and the outline of the non-spherical drop.
#include <gtest/gtest.h>

#include <cmath>

#include "numerics/Constants.h"
#include "particles/DropOutline.h"
#include "particles/Profiles.h"

namespace {

struct AxisCase {
    const char* name;
    double max, min;
    bool exponential;
    double nMax;
    double bottom, top, step;
    int N;
};

TEST(ProfileAxis, LimitsAndSteps)
{
    const AxisCase cases[] = {
        {"default linear", 1.5, 1.3333, false, 10, 1, 1.6, 0.1, 6},
        {"default exponential", 10, 1.3333, true, 10, 1, 10, 1, 9},
        {"default 3-layer", 1.8, 1.3, false, 10, 1, 2, 0.2, 5},
        {"default Luneburg", std::sqrt(2.0), std::sqrt(1.3), false, 10, 1, 1.5, 0.1, 5},
        {"default polynomial", 1.59375, 1.40625, false, 10, 1, 1.6, 0.2, 3},
        {"default sinusoidal", 1.6666, 1.0, false, 10, 1, 1.8, 0.2, 4},
        {"linear 0.8 to 0.5", 0.8, 0.5, false, 10, 0, 0.9, 0.1, 9},
        {"linear 10 to 1.2", 10, 1.2, false, 10, 1, 10.2, 0.2, 46},
        // Limits the rules cannot give fall back to a usable axis.
        {"no positive maximum", 0, -0.5, false, 10, 0, 1, 0.2, 5},
        {"exponential cap 0", 0, 0, true, 0, 0, 1, 0.2, 5},
        {"exponential capped at 1", 1, 1, true, 1, 1, 2, 0.2, 5},
        {"not a number", std::nan(""), std::nan(""), false, 10, 0, 1, 0.2, 5},
    };
    for (const AxisCase& c : cases) {
        const particles::ProfileAxis a = particles::ProfileAxisFor(c.max, c.min, c.exponential, c.nMax, false, 0);
        EXPECT_NEAR(a.bottom, c.bottom, 1e-12) << c.name;
        EXPECT_NEAR(a.top, c.top, 1e-12) << c.name;
        EXPECT_NEAR(a.step, c.step, 1e-12) << c.name;
        EXPECT_EQ(a.N, c.N) << c.name;
    }
}

TEST(ProfileAxis, PlainLuneburgPresentation)
{
    const particles::ProfileAxis withC = particles::ProfileAxisFor(std::sqrt(2.0), 1.1, false, 10, true, 0.7);
    EXPECT_EQ(withC.bottom, 0);
    EXPECT_EQ(withC.top, 2);
    EXPECT_EQ(withC.N, 10);
    const particles::ProfileAxis noC = particles::ProfileAxisFor(std::sqrt(2.0), 1.1, false, 10, true, 0);
    EXPECT_EQ(noC.top, 1);
    EXPECT_EQ(noC.N, 5);
}

// r(theta) from the published coefficient columns: a (1 + sum c_n cos(n theta)).
TEST(DropOutline, RadiiFromTheTable)
{
    struct Case {
        double a, r0, r90, r180, tol;
    };
    const Case cases[] = {
        {2000, 1586.4, 2164.8, 1784.0, 0.05},  // the 2000 um column
        {1000, 929.3, 1023.6, 969.5, 0.05},    // the 1000 um column, also from the first band
        {3000, 2046.3, -1, -1, 0.05},
    };
    for (const Case& c : cases) {
        const particles::DropOutline o = particles::MakeDropOutline(c.a);
        ASSERT_EQ(o.kind, particles::DropOutlineKind::Series) << c.a;
        EXPECT_NEAR(o.radius[0], c.r0, c.tol) << c.a;
        if (c.r90 > 0) EXPECT_NEAR(o.radius[90], c.r90, c.tol) << c.a;
        if (c.r180 > 0) EXPECT_NEAR(o.radius[180], c.r180, c.tol) << c.a;
        // Symmetric about the axis, X and Z the components of r.
        EXPECT_DOUBLE_EQ(o.radius[1], o.radius[359]);
        EXPECT_NEAR(std::hypot(o.x[37], o.z[37]), o.radius[37], 1e-9);
    }
    EXPECT_NEAR(particles::MakeDropOutline(700).radius[0], 675.255, 1e-3);  // half-way in the first band
}

TEST(DropOutline, CoefficientsAreContinuousAtTheBandEdges)
{
    for (double edge : {1000.0, 1500.0, 2000.0, 2500.0}) {
        const auto below = particles::DropCoefficients(edge), above = particles::DropCoefficients(edge + 1e-6);
        for (std::size_t n = 0; n < 8; ++n) EXPECT_NEAR(below[n], above[n], 1e-9) << edge << " c" << n;
    }
}

TEST(DropOutline, SphereAndTooLarge)
{
    const particles::DropOutline s = particles::MakeDropOutline(400);
    EXPECT_EQ(s.kind, particles::DropOutlineKind::Sphere);
    EXPECT_EQ(s.radius[123], 400);
    EXPECT_NEAR(s.angle[90], 90, 1e-12);
    EXPECT_NEAR(s.x[90], 400, 1e-9);
    const particles::DropOutline big = particles::MakeDropOutline(3000.001);
    EXPECT_EQ(big.kind, particles::DropOutlineKind::TooLarge);
    for (double r : big.radius) EXPECT_EQ(r, 0);
}

TEST(DropOutline, TangentDirectionOfTheSeriesOutline)
{
    // The direction of the outline from the derivative of r(theta) = a (1 + sum c_n cos(n theta)):
    // dX = r' sin + r cos, dZ = r' cos - r sin, r' = -a sum n c_n sin(n theta).
    const double a = 2000;
    const particles::DropOutline o = particles::MakeDropOutline(a);
    for (int th : {10, 45, 80, 100, 135, 170, 200, 300}) {
        const double t = th * numerics::kPi / 180;
        double r = 1, dr = 0;
        for (int n = 0; n < 8; ++n) {
            r += o.c[std::size_t(n)] * std::cos(n * t);
            dr -= n * o.c[std::size_t(n)] * std::sin(n * t);
        }
        r *= a, dr *= a;
        const double dx = dr * std::sin(t) + r * std::cos(t), dz = dr * std::cos(t) - r * std::sin(t);
        EXPECT_NEAR(o.angle[std::size_t(th)], std::atan(dz / dx), 2e-3) << th;
    }
}

}  // namespace
