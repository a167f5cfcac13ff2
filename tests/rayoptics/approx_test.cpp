// Rayleigh scattering, diffraction and the two test models against closed forms and against
// values of an independent Mie code.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <ostream>

#include "numerics/Constants.h"
#include "numerics/ScatteringMethod.h"
#include "rayoptics/RayOptics.h"

namespace {

using numerics::AmplitudeArray;
using numerics::kPi;

// NANG points span 0 to 90 degrees inclusive, so there are NANG - 1 steps: 91 points give 1
// degree. Amplitudes are indexed from 1, with the angle (j - 1) * angleStep, and 0 to 180 degrees
// ends at 2 * NANG - 1.
rayoptics::ApproxContext grid(int NANG)
{
    rayoptics::ApproxContext c;
    c.angleStep = (kPi / 2) / (NANG - 1);
    return c;
}

// The -1 is a value none of the tests expect, so an output that a routine leaves unset makes the
// check fail.
struct Efficiencies {
    double ext = -1, sca = -1, back = -1, g = -1;  // stale values of an earlier call
};

struct RayleighCase {
    double n, k;
    double Qext, Qsca, Qback;  // the dipole limit
    double mieExt, mieSca;     // an independent Mie code, x = 0.1
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RayleighCase.
void PrintTo(const RayleighCase& c, std::ostream* os) { *os << "m " << c.n << " + " << c.k << "i"; }

class RayleighLimit : public ::testing::TestWithParam<RayleighCase> {};

TEST_P(RayleighLimit, EfficienciesAndAmplitudes)
{
    const RayleighCase& c = GetParam();
    const double x = 0.1;
    const int NANG = 91;
    AmplitudeArray S1, S2;
    std::vector<double> mu;
    Efficiencies q;
    auto ctx = grid(NANG);
    rayoptics::Rayleigh(x, c.n, c.k, NANG, S1, S2, q.ext, q.sca, q.back, q.g, 1, 2 * NANG - 1, mu, ctx);
    EXPECT_NEAR(q.ext, c.Qext, 1e-6 * c.Qext);
    EXPECT_NEAR(q.sca, c.Qsca, 1e-6 * c.Qsca);
    EXPECT_NEAR(q.back, c.Qback, 1e-6 * c.Qback);
    EXPECT_EQ(q.g, 0);
    // The dipole limit is within 1 % of the exact series at x = 0.1.
    EXPECT_NEAR(q.ext, c.mieExt, 0.01 * c.mieExt);
    EXPECT_NEAR(q.sca, c.mieSca, 0.01 * c.mieSca);

    const std::complex<double> m(c.n, c.k), K = (m * m - 1.0) / (m * m + 2.0);
    // In the dipole limit S1 is the same at every angle and S2 is S1 times the cosine, so S2
    // vanishes at 90 degrees.
    const std::complex<double> s1 = -std::complex<double>(0, 1) * std::pow(x, 3) * K;
    for (int j = 1; j <= 2 * NANG - 1; ++j) {
        const double cosT = std::cos((j - 1) * ctx.angleStep);
        // Element 0 of an amplitude is the real part, element 1 the imaginary part.
        EXPECT_NEAR(S1[j][0], s1.real(), 1e-15);
        EXPECT_NEAR(S1[j][1], s1.imag(), 1e-15);
        EXPECT_NEAR(S2[j][0], cosT * s1.real(), 1e-15);
        EXPECT_NEAR(S2[j][1], cosT * s1.imag(), 1e-15);
    }
    // Forward amplitude and the optical theorem agree.
    EXPECT_NEAR(4 / (x * x) * S1[1][0] + q.sca, q.ext, 1e-12);
}

// The first sphere does not absorb, so its extinction equals its scattering; the second absorbs,
// and its extinction is about 830 times its scattering.
INSTANTIATE_TEST_SUITE_P(
    Spheres, RayleighLimit,
    ::testing::Values(RayleighCase{1.33, 0, 1.109888e-05, 1.109888e-05, 1.324831e-06, 1.109063e-05, 1.109063e-05},
                      RayleighCase{1.5, 0.1, 1.994919e-02, 2.402238e-05, 2.867460e-06, 2.006001e-02, 2.403819e-05}));

TEST(Rayleigh, NoContrastScattersNothingAndABubbleIsPositive)
{
    AmplitudeArray S1, S2;
    std::vector<double> mu;
    Efficiencies q;
    auto ctx = grid(10);
    // An index of exactly 1 makes m * m - 1 zero, and with it every amplitude and efficiency.
    rayoptics::Rayleigh(0.1, 1, 0, 10, S1, S2, q.ext, q.sca, q.back, q.g, 1, 19, mu, ctx);
    EXPECT_EQ(q.ext, 0);
    EXPECT_EQ(q.sca, 0);
    EXPECT_EQ(q.back, 0);
    for (int j = 1; j <= 19; ++j) EXPECT_EQ(std::hypot(S1[j][0], S1[j][1]), 0);
    // Below 1 the contrast factor is negative, (0.5625 - 1) / 2.5625 = -0.1707, but it enters
    // squared: 8/3 * 0.1^4 * 0.1707^2 gives 7.77e-6.
    rayoptics::Rayleigh(0.1, 0.75, 0, 10, S1, S2, q.ext, q.sca, q.back, q.g, 1, 19, mu, ctx);
    EXPECT_NEAR(q.sca, 7.773151e-06, 1e-12);
    EXPECT_NEAR(q.ext, 7.773151e-06, 1e-12);
}

TEST(Diffraction, ForwardPeakEfficiencyAndPolarisation)
{
    const double x = 50;
    const int NANG = 91;
    AmplitudeArray S1, S2;
    Efficiencies q;
    auto ctx = grid(NANG);
    rayoptics::Diffraction(x, NANG, S1, S2, q.ext, q.sca, q.back, q.g, 1, 2 * NANG - 1, ctx);
    // On the axis the formula used further down is 0/0; its limit is x^2/2, here 1250.
    EXPECT_EQ(S1[1][0], x * x / 2);
    EXPECT_EQ(S2[1][0], x * x / 2);
    EXPECT_EQ(q.ext, 2);
    EXPECT_EQ(q.sca, 2);
    EXPECT_EQ(q.back, 0);  // no value of an earlier call survives
    EXPECT_EQ(q.g, 0);
    // At 180 degrees the expected value is one hundredth of the forward one, here 12.5.
    EXPECT_EQ(S1[2 * NANG - 1][0], 0.01 * x * x / 2);
    // Both end points are left out: they have fixed values, checked above, and the sine in the
    // divisor is zero or nearly so there.
    for (int j = 2; j < 2 * NANG - 1; ++j) {
        const double t = (j - 1) * ctx.angleStep, s = std::sin(t);
        const double fraunhofer = (1 + std::cos(t)) * x * std::cyl_bessel_j(1.0, x * s) / (2 * s);
        EXPECT_NEAR(S1[j][0], fraunhofer, 1e-7 * x * x) << j;
        EXPECT_NEAR(S2[j][0], std::cos(t) * S1[j][0], 1e-9 * x * x) << j;
        EXPECT_EQ(S1[j][1], 0);
    }
}

TEST(Diffraction, TheForwardLobeOfALargeSphereFollowsTheFormulaOffAxis)
{
    // x = 1000 at 0.05 degrees lies inside the forward lobe but off the axis.
    const double x = 1000;
    const int NANG = 1801;  // 0.05 degree steps
    AmplitudeArray S1, S2;
    Efficiencies q;
    auto ctx = grid(NANG);
    rayoptics::Diffraction(x, NANG, S1, S2, q.ext, q.sca, q.back, q.g, 1, 3, ctx);
    // Index 2 is 0.05 degrees, where x sin(t) is about 0.873: the amplitude has dropped from
    // 500000 on the axis to 453890. Returning the axis value for small angles would fail here.
    EXPECT_NEAR(S1[2][0], 453890.0, 1.0);
    EXPECT_EQ(S1[1][0], x * x / 2);
    EXPECT_EQ(S1[4][0], 0);  // outside the range asked for
}

TEST(Diffraction, VariantsAndAComplexIndex)
{
    const double x = 98.19319;
    AmplitudeArray S1, S2;
    Efficiencies q;
    auto ctx = grid(91);
    ctx.diffractionMode = 2;
    rayoptics::Diffraction(x, 91, S1, S2, q.ext, q.sca, q.back, q.g, 1, 181, ctx);
    EXPECT_DOUBLE_EQ(S1[1][0], 2);
    EXPECT_EQ(S2[1][0], 0);
    // This is 4/x^2 times the forward amplitude of 2, the same relation that gives 2 for a forward
    // amplitude of x^2/2.
    EXPECT_DOUBLE_EQ(q.ext, 8 / (x * x));
    // Index 11 is 10 degrees, so the argument is 1100 degrees, the same as 20: about 1.879.
    EXPECT_NEAR(S1[11][0], 2 * std::cos(110 * 10 * kPi / 180), 1e-9);

    ctx.diffractionMode = 1;
    // Back to -1, so that results of the previous variant cannot satisfy the checks of the next.
    q = {};
    rayoptics::Diffraction(x, 91, S1, S2, q.ext, q.sca, q.back, q.g, 1, 181, ctx);
    EXPECT_EQ(S1[1][0], x * x / 2);
    EXPECT_EQ(q.ext, 2);
    EXPECT_EQ(S1[181][0], 0.01 * x * x / 2);

    ctx.diffractionMode = 0;
    ctx.indexComplex = true;
    q = {};
    rayoptics::Diffraction(x, 91, S1, S2, q.ext, q.sca, q.back, q.g, 1, 181, ctx);
    // A complex index sets the efficiencies to zero but leaves the amplitudes as they were for a
    // real one.
    EXPECT_EQ(q.ext, 0);
    EXPECT_EQ(q.sca, 0);
    EXPECT_EQ(S1[1][0], x * x / 2);
}

TEST(Aperture, TwoSourcesAndOne)
{
    const int NANG = 91;  // 1 degree steps
    // Sized 2 * NANG because indices run from 1 to 2 * NANG - 1 and slot 0 goes unused.
    AmplitudeArray S1(2 * NANG), S2(2 * NANG);
    Efficiencies q;
    auto ctx = grid(NANG);
    rayoptics::Aperture(10, 2, NANG, S1, S2, q.ext, q.sca, q.back, q.g, 1, 2 * NANG - 1, ctx);
    // Index 31 is 30 degrees. The pair fits two waves of 25 about 1.283 rad apart: 25 (1 + cos
    // 1.283) = 32.09 and 25 sin 1.283 = 23.97.
    EXPECT_NEAR(S1[31][0], 32.0916, 5e-4);
    EXPECT_NEAR(S1[31][1], 23.9731, 5e-4);
    EXPECT_EQ(S2[31], S1[31]);
    EXPECT_NEAR(S1[1][0], 50, 1e-12);  // forward: x^2/2 for any N
    EXPECT_EQ(q.ext, 0);
    EXPECT_EQ(q.back, 0);
    // The backward half keeps what the caller gave, divided by N.
    AmplitudeArray B1(2 * NANG, {4.0, 2.0}), B2(2 * NANG);
    rayoptics::Aperture(10, 2, NANG, B1, B2, q.ext, q.sca, q.back, q.g, 1, 2 * NANG - 1, ctx);
    // Index 150 lies at 149 degrees, in the backward half: the given (4, 2) divided by N = 2 is
    // (2, 1).
    EXPECT_EQ(B1[150][0], 2.0);
    EXPECT_EQ(B1[150][1], 1.0);

    AmplitudeArray One1(2 * NANG), One2(2 * NANG);
    rayoptics::Aperture(10, 1, NANG, One1, One2, q.ext, q.sca, q.back, q.g, 1, 2 * NANG - 1, ctx);
    // A single source has nothing to interfere with, so the forward half, up to index NANG at 90
    // degrees, stays at x^2/2 = 50.
    for (int j = 1; j <= NANG; ++j) {
        EXPECT_NEAR(One1[j][0], 50, 1e-12);
        EXPECT_NEAR(One1[j][1], 0, 1e-12);
    }
}

TEST(VanDeHulst, TheTwoWavesAddAt60AndOpposeHalfADegreeOn)
{
    // S2 starts at 7 so that the zero expected below shows it was cleared by the call.
    AmplitudeArray S1(362), S2(362, {7.0, 7.0});
    Efficiencies q;
    auto ctx = grid(181);
    rayoptics::vdh(S1, S2, q.ext, q.sca, q.back, q.g, 1, 361, 0.5, ctx);
    // The sums fit two waves of amplitude 1 and 0.8: in step they give 1.8, opposed 0.2. With 0.5
    // degree steps, 60 degrees is index 121.
    EXPECT_NEAR(S1[121][0], 1.8, 1e-6);  // 60 degrees
    EXPECT_NEAR(S1[121][1], 0, 1e-6);
    EXPECT_NEAR(S1[122][0], 0.2, 1e-5);  // 60.5 degrees
    EXPECT_NEAR(S1[122][1], 0, 1e-5);
    EXPECT_EQ(S2[121][0], 0);
    EXPECT_EQ(q.ext, 0);
}

}  // namespace
