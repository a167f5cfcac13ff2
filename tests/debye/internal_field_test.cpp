// The field inside a sphere: the small-sphere limit (the uniform field 3 / (m^2 + 2) of
// electrostatics), published values for x = 5, the identity sum (2n + 1) j_n^2 = 1 for the
// radial functions, and the same field whichever equation set filled the coefficients and
// whichever form sums them.
#include <gtest/gtest.h>

#include <cmath>

#include "debye/InternalField.h"
#include "numerics/Bessel.h"
#include "numerics/Constants.h"

namespace {

using debye::FieldForm;
using debye::FieldTerms;
using debye::InternalEquations;

// These tests build the coefficients of a non-absorbing sphere and sum them into the field at a
// point inside it, then compare that field with limits, published numbers or the same field
// reached another way. The helper sphere() fills the tables and returns the coefficients, and
// field() sums them for one radius, angle, form and choice of radial or polar part. The same x has
// to go to both helpers, because the coefficients hold for that size only. The last test leaves
// the sphere aside and checks the spherical Bessel functions on their own.
constexpr double kM = 1.3333;
// At 30 degrees the sine is 0.5 and the cosine 0.866, so the radial and polar parts differ and an
// exchange of the two would show.
const double kTheta = numerics::kPi / 6;

// With debyeTerm false the equation set gives the whole field and p has no part in the choice;
// with it true the coefficients are those of the single term p. A positive lowOrdersUpTo keeps
// only the orders from 1 up to that number.
debye::SphereFieldCoefficients sphere(double x, InternalEquations set = InternalEquations::Grandy388,
                                      bool debyeTerm = false, int p = 0, int lowOrdersUpTo = 0)
{
    debye::DebyeTables t;
    debye::CoefficientContext ctx;
    if (lowOrdersUpTo > 0) {
        ctx.partial.option = numerics::PartialWaveOption::Partial;
        ctx.partial.from = 0;
        // The rule takes its bounds as fractions of x, so the order is divided by x here: 3 orders
        // at x = 3 give to = 1.
        ctx.partial.to = lowOrdersUpTo / x;
    }
    ctx.debyeMethod = debyeTerm;
    ctx.termP = p;
    ctx.equations = set;
    debye::SphereFieldCoefficients c;
    // The number of orders grows with x and has a floor of about 20 for tiny spheres: x = 5 gives
    // 11.97 + 5 + 20, rounded to 37.
    const int nStop = int(std::lround(7 * std::cbrt(x) + x + 20));
    // An ASSERT cannot be used in a function that returns a value, so a refusal is recorded as a
    // failure and the function still returns c.
    EXPECT_TRUE(debye::SphereCoefficients(x, kM, 0, nStop, t, ctx, c));
    return c;
}

numerics::ComplexPair field(const debye::SphereFieldCoefficients& c, double x, double rho, double theta, FieldForm form,
                            FieldTerms terms)
{
    // A new work object for each call keeps one evaluation from depending on the point or form of
    // the one before.
    debye::FieldWork work;
    return debye::FieldAt(c, x, rho, theta, form, terms, work);
}

TEST(InternalField, SmallSphereTendsToTheUniformFieldInEitherForm)
{
    const FieldTerms radial{true, false}, polar{false, true};
    for (FieldForm form : {FieldForm::Lock, FieldForm::Arruda}) {
        const auto c = sphere(0.001);
        const auto e1 = field(c, 0.001, 0.5, kTheta, form, radial);
        const auto e2 = field(c, 0.001, 0.5, kTheta, form, polar);
        EXPECT_NEAR(e1[0], 0.397068, 1e-6);
        EXPECT_NEAR(std::fabs(e1[1]), 0.000165, 1e-6);
        EXPECT_NEAR(e2[0], 0.687742, 1e-6);
        EXPECT_NEAR(std::fabs(e2[1]), 0.000345, 1e-6);
        // x -> 0: the field of a dielectric sphere in a uniform field, radial and polar parts.
        const auto t = sphere(1e-5);
        // For kM = 1.3333 this is 3 / 3.77769 = 0.79414. Times sin 30 and cos 30 degrees it gives
        // 0.39707 and 0.68774, the real parts expected above at x = 0.001.
        const double uniform = 3 / (kM * kM + 2);
        EXPECT_NEAR(field(t, 1e-5, 0.5, kTheta, form, radial)[0], uniform * std::sin(kTheta), 1e-8);
        EXPECT_NEAR(field(t, 1e-5, 0.5, kTheta, form, polar)[0], uniform * std::cos(kTheta), 1e-8);
    }
}

TEST(InternalField, SphereOfSizeFiveMatchesPublishedValues)
{
    struct Case {
        double rho;
        double t1[2], t2[2];
    };
    // The imaginary parts carry the sign of the series convention; their moduli are compared.
    const Case cases[] = {{0.25, {-0.62898, -0.08633}, {-1.08498, -0.02350}},
                          {0.5, {-0.25785, -1.13427}, {-0.60711, -0.81076}},
                          {1.0, {1.13753, -0.14635}, {0.66731, 0.98809}}};
    const double x = 5;
    const auto c = sphere(x);
    const auto first = field(c, x, 0.5, kTheta, FieldForm::Lock, {true, false});
    // The published imaginary part at this point is -1.13427, so a negative computed value means
    // the conventions agree. The one sign then serves all radii, both parts and both forms, so an
    // imaginary part that flipped on its own would still fail.
    const double sign = first[1] < 0 ? 1 : -1;  // the convention, fixed by one value
    for (FieldForm form : {FieldForm::Lock, FieldForm::Arruda})
        for (const Case& k : cases) {
            const auto e1 = field(c, x, k.rho, kTheta, form, {true, false});
            const auto e2 = field(c, x, k.rho, kTheta, form, {false, true});
            EXPECT_NEAR(e1[0], k.t1[0], 2e-5) << k.rho;
            EXPECT_NEAR(sign * e1[1], k.t1[1], 2e-5) << k.rho;
            EXPECT_NEAR(e2[0], k.t2[0], 2e-5) << k.rho;
            EXPECT_NEAR(sign * e2[1], k.t2[1], 2e-5) << k.rho;
            // Both terms together: their sum (|E| = 2.1287 at half the radius).
            const auto both = field(c, x, k.rho, kTheta, form, {true, true});
            EXPECT_NEAR(both[0], e1[0] + e2[0], 1e-12);
            EXPECT_NEAR(both[1], e1[1] + e2[1], 1e-12);
            // The parts add as complex numbers: -0.25785 - 0.60711 = -0.86496 and -1.13427 -
            // 0.81076 = -1.94503, of modulus 2.1287.
            if (k.rho == 0.5) EXPECT_NEAR(std::hypot(both[0], both[1]), 2.1287, 1e-4);
        }
}

// BH456 and ArrudaJOSAA fill MieCn and MieDn the other way round from the other sets, so equal
// fields also require that the sum pairs each coefficient with the right functions.
TEST(InternalField, EveryEquationSetGivesTheSameField)
{
    const double x = 12.3;
    const auto reference = field(sphere(x), x, 0.7, 1.1, FieldForm::Lock, {true, true});
    for (InternalEquations set :
         {InternalEquations::BH456, InternalEquations::Grandy522, InternalEquations::Grandy3132,
          InternalEquations::Lock215, InternalEquations::LockJOSAA, InternalEquations::ArrudaJOSAA})
        for (FieldForm form : {FieldForm::Lock, FieldForm::Arruda}) {
            const auto e = field(sphere(x, set), x, 0.7, 1.1, form, {true, true});
            // The tolerance scales with the modulus of the whole field, so a component that
            // happens to be small is not held to its own size.
            EXPECT_NEAR(e[0], reference[0], 1e-9 * std::hypot(reference[0], reference[1])) << int(set);
            EXPECT_NEAR(e[1], reference[1], 1e-9 * std::hypot(reference[0], reference[1])) << int(set);
        }
}

TEST(InternalField, DebyeTermsAddUpToTheWholeField)
{
    // The internal field is the sum of the terms p >= 1 (the wave inside after p - 1 internal
    // reflections). Orders below m x reflect only partly inside, so their series converges fast.
    const double x = 3;
    // Here m x is 3.9999, so orders 1 to 3 all lie below it.
    const int orders = 3;
    const auto whole =
        field(sphere(x, InternalEquations::Grandy388, false, 0, orders), x, 0.6, 0.8, FieldForm::Lock, {true, true});
    double re = 0, im = 0;
    // The sum starts at 1 because the term p = 0 is reflected outside and has no internal
    // coefficients. Each further term brings another factor R11, so the remainder shrinks like its
    // 200th power: even 0.9 would leave 7e-10.
    for (int p = 1; p <= 200; ++p) {
        const auto e =
            field(sphere(x, InternalEquations::Grandy388, true, p, orders), x, 0.6, 0.8, FieldForm::Lock, {true, true});
        re += e[0];
        im += e[1];
    }
    // Without this check, two fields that were both zero would pass the comparison.
    EXPECT_GT(std::hypot(whole[0], whole[1]), 0.1);
    EXPECT_NEAR(re, whole[0], 1e-9);
    EXPECT_NEAR(im, whole[1], 1e-9);
}

TEST(InternalField, NoRadialFieldAlongTheAxis)
{
    const auto c = sphere(5);
    for (FieldForm form : {FieldForm::Lock, FieldForm::Arruda}) {
        const auto e = field(c, 5, 0.4, 0, form, {true, false});
        // The comparison is exact: on the axis the sine is 0, and the radial part must vanish with
        // it, not merely be small.
        EXPECT_EQ(e[0], 0);
        EXPECT_EQ(e[1], 0);
    }
}

TEST(InternalField, AbsorbingOrLowerIndexSphereIsRefused)
{
    debye::DebyeTables t;
    debye::CoefficientContext ctx;
    // The whole field is asked for, so both refusals come from the index: the first sphere
    // absorbs, the second has an index below 1.
    ctx.debyeMethod = false;
    debye::SphereFieldCoefficients c;
    EXPECT_FALSE(debye::SphereCoefficients(5, 1.33, 0.01, 30, t, ctx, c));
    EXPECT_FALSE(debye::SphereCoefficients(5, 0.9, 0, 30, t, ctx, c));
}

TEST(SphericalBessel, ClosedFormsAndTheSumOfSquares)
{
    for (double z : {1e-4, 0.3, 1.0, 7.5, 42.0, 133.0}) {
        std::vector<double> j;
        const int nStop = int(z) + 60;
        numerics::SphericalBesselJ(z, nStop, j);
        // This must stop the test on failure, since the lines below index j up to nStop.
        ASSERT_EQ(j.size(), std::size_t(nStop) + 1);
        const double s = std::sin(z), c = std::cos(z);
        EXPECT_NEAR(j[0], s / z, 1e-14);
        if (z > 0.1) {
            EXPECT_NEAR(j[1], s / (z * z) - c / z, 1e-13);
            EXPECT_NEAR(j[2], (3 / (z * z) - 1) * s / z - 3 * c / (z * z), 1e-13);
        } else {
            // At z = 1e-4 the closed form of j_1 subtracts two numbers near 1e4 to leave 3.3e-5,
            // which loses most of the digits. The first two terms of the power series avoid that.
            EXPECT_NEAR(j[1], z / 3 - z * z * z / 30, 1e-18);
            EXPECT_NEAR(j[2], z * z / 15 - z * z * z * z / 210, 1e-18);
        }
        double sum = 0;
        // The closed forms reach only orders 0 to 2, while this sum involves every order computed.
        // At z = 0.3 the first three terms are 0.97036 + 0.02946 + 0.00018, already 1.0000.
        for (int n = 0; n <= nStop; ++n) sum += (2.0 * n + 1) * j[std::size_t(n)] * j[std::size_t(n)];
        EXPECT_NEAR(sum, 1.0, 1e-12) << z;
    }
}

}  // namespace
