// The coated sphere's efficiencies against 60-digit sums of the classical coefficients
// (scripts/coated_references.py, the same series length), where double forms lose their digits:
// a metal speck in a nearly matched shell, a shell of index 1e-4 at sizes of 1e4, a thin shell
// whose coating argument sits near a zero of psi_n, a shell of index below 1. The report of an
// unreliable result comes for none of them, and no result that is not a number is passed on.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "coated/Coated.h"
#include "numerics/Constants.h"
#include "numerics/Mie.h"

namespace {

struct Reference {
    const char* what;
    double x, y;
    coated::cplx m1, m2;
    double Qext, Qsca, Qback;
    double tolerance;  // relative, of Qext and Qsca; Qback 100 times it
};

const Reference kLayered[] = {
    // A shell of 0.0724155136 um of index 1.0001 around a core of 1e-6 of it of 10 + 10i, at 0.65 um.
    {"speck in a nearly matched shell",
     7.00000140097513e-07,
     0.700000140097513,
     {10, 10},
     {1.0001, 0},
     2.3487661661461661e-9,
     2.3487661661041565e-9,
     2.2685815252163263e-10,
     1e-11},
    {"shell 1e-4 at y 10000, f 0.999",
     9990,
     10000,
     {1.33, 0},
     {1e-4, 0},
     2.0039882212638338,
     2.0039882212638338,
     0.23613047449270659,
     1e-10},
    {"absorbing core, shell 1e-4 at y 10000",
     9990,
     10000,
     {1.5, 0.001},
     {1e-4, 0},
     2.0040889251374442,
     2.003629572881531,
     0.077702372933591739,
     1e-10},
    {"shell 1e-4 at y 10010",
     10000,
     10010,
     {1.33, 0},
     {1e-4, 0},
     2.0040380882980573,
     2.0040380882980573,
     0.134970842132927,
     1e-10},
    {"shell 1e-4 at y 20000",
     19980,
     20000,
     {1.33, 0},
     {1e-4, 0},
     2.002615877789295,
     2.002615877789295,
     0.047394178978572038,
     1e-10},
    {"sphere of index 1e-4 at y 10010",
     0,
     10010,
     {1, 0},
     {1e-4, 0},
     2.0040862671644326,
     2.0040862671644326,
     0.07858660617875835,
     1e-12},
    {"thin shell near a zero of psi_6",
     15.493178529944926,
     16.306296687230606,
     {1.4163329220057383, 0},
     {1.3543678559427861, 0},
     1.88618037328015,
     1.88618037328015,
     0.0004991169875154662,
     1e-12},
    {"shell of index below 1",
     1.2087902853142725,
     4.1949135564833915,
     {2.3428260668843075, 0},
     {0.13009230952136541, 0},
     2.0652692146689472,
     2.0652692146689472,
     0.040475687323798307,
     1e-12},
};

void expectNear(double value, double reference, double relative, const char* name)
{
    EXPECT_NEAR(value, reference, relative * std::fabs(reference)) << name;
}

}  // namespace

TEST(CoatedFlag, LayeredSeriesKeepsItsDigitsAndReportsNothing)
{
    for (const Reference& k : kLayered) {
        SCOPED_TRACE(k.what);
        numerics::AmplitudeArray S1, S2;
        coated::SeriesContext ctx;
        const coated::BhcoatResult r = coated::BHCOAT(k.x, k.y, k.m1, k.m2, 3, S1, S2, 1, 5, ctx);
        expectNear(r.eff.Qext, k.Qext, k.tolerance, "Qext");
        expectNear(r.eff.Qsca, k.Qsca, k.tolerance, "Qsca");
        expectNear(r.eff.Qback, k.Qback, 100 * k.tolerance, "Qback");
        EXPECT_FALSE(r.impossible) << "Qext " << r.eff.Qext << " Qsca " << r.eff.Qsca;
    }
}

// Neighbouring sizes of the speck: a 10 + 10i core in a shell of 1.0001 at 0.65 um (50 shell
// radii within 5 % of 0.0724155136 um), and a 0.2 + 3.4i core at outer sizes within 25 % of
// 0.001. Their Qext lies within the rounding of Qsca: none is reported.
TEST(CoatedFlag, NoSpeckOfANearlyMatchedShellIsReported)
{
    struct Speck {
        coated::cplx m1;
        double y0, step;
    };
    for (const Speck& s :
         {Speck{{10, 10}, numerics::kTwoPi * 0.0724155136 / 0.65, 0.002}, Speck{{0.2, 3.4}, 0.001, 0.01}})
        for (int k = -25; k < 25; ++k) {
            const double y = s.y0 * (1 + s.step * k);
            SCOPED_TRACE(testing::Message() << "core " << s.m1 << " y " << y);
            numerics::AmplitudeArray S1, S2;
            coated::SeriesContext ctx;
            const coated::BhcoatResult r = coated::BHCOAT(1e-6 * y, y, s.m1, {1.0001, 0}, 3, S1, S2, 1, 5, ctx);
            EXPECT_FALSE(r.impossible) << "Qext " << r.eff.Qext << " Qsca " << r.eff.Qsca;
        }
}

// A coating of index 1e-300 takes 1 / m beyond the range of numbers: the coefficients are not
// numbers, which is reported, and what is returned is finite.
TEST(CoatedFlag, NoResultThatIsNotANumberIsPassedOn)
{
    numerics::AmplitudeArray S1, S2;
    coated::SeriesContext ctx;
    const coated::BhcoatResult r = coated::BHCOAT(0.5, 1, {1.5, 0.1}, {1e-300, 0}, 3, S1, S2, 1, 5, ctx);
    EXPECT_TRUE(r.impossible);
    for (double v : {r.eff.Qext, r.eff.Qsca, r.eff.Qback, r.eff.g}) EXPECT_TRUE(std::isfinite(v)) << v;
    for (const auto* S : {&S1, &S2})
        for (const auto& a : *S) EXPECT_TRUE(std::isfinite(a[0]) && std::isfinite(a[1]));
}

// The core-shell series of real indices, at its own series length: a coating of index below 1
// (whose argument the orders pass early) against the 60-digit sums of the same orders.
TEST(CoatedFlag, CoreShellSeriesOfACoatingBelowOneKeepsItsDigits)
{
    const struct {
        double x, y, m1, m2;
        int recursion;
        int N;  // the series length the sums took
        double Qext, Qback;
    } cases[] = {
        {2.1759633306283832, 148.59382934421967, 1.4114675022567089, 0.17581514601409337, 2, 172, 2.0569282612451934,
         0.01355381227321826},
        {1.2087902853142725, 4.1949135564833915, 2.3428260668843075, 0.13009230952136541, 2, 12, 2.0652692146689472,
         0.040475687313232133},
        {566.3838993528932, 776.65453030963693, 2.3791053967557088, 1.132681729280399, 1, 817, 2.0555637040181263,
         2.8358749609285727},
    };
    const double lambda = 0.65;
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "x " << k.x << " y " << k.y << " m " << k.m1 << " / " << k.m2);
        coated::CoatedSettings s;
        s.recursion = k.recursion;
        numerics::AmplitudeArray S1, S2;
        coated::SeriesContext ctx;
        const coated::CoatedResult r =
            coated::CoatedSphereDebye(k.x * lambda / numerics::kTwoPi, k.m1, (k.y - k.x) * lambda / numerics::kTwoPi,
                                      k.m2, lambda, 3, S1, S2, 1, 5, s, ctx);
        ASSERT_EQ(r.sizes.NLast, k.N);
        expectNear(r.eff.Qext, k.Qext, 1e-12, "Qext");
        expectNear(r.eff.Qsca, k.Qext, 1e-12, "Qsca");
        expectNear(r.eff.Qback, k.Qback, 1e-10, "Qback");
    }
}

// A coating of the medium's own index leaves the bare core: the coated sphere's cross sections
// (Q y^2) are the homogeneous sphere's of the core (Q x^2), from the Mie series.
TEST(CoatedFlag, CoatingOfTheMediumsIndexLeavesTheBareCore)
{
    const struct {
        double x, y;
        coated::cplx m1;
    } cases[] = {{5, 10, {1.5, 0.01}}, {0.1, 1, {0.2, 3.4}}, {100, 200, {1.33, 1e-4}}, {300, 301, {1.5, 0.5}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "x " << k.x << " y " << k.y << " core " << k.m1);
        numerics::AmplitudeArray S1, S2;
        coated::SeriesContext ctx;
        const coated::BhcoatResult r = coated::BHCOAT(k.x, k.y, k.m1, {1, 0}, 3, S1, S2, 1, 5, ctx);
        int nang = 3;
        double Qext = 0, Qsca = 0, Qback = 0, g = 0;
        numerics::AmplitudeArray T1, T2;
        numerics::BHMIE(k.x, k.m1.real(), k.m1.imag(), nang, T1, T2, Qext, Qsca, Qback, g, 1, 5);
        const double area = (k.x * k.x) / (k.y * k.y);
        expectNear(r.eff.Qext, Qext * area, 1e-11, "Qext");
        expectNear(r.eff.Qsca, Qsca * area, 1e-11, "Qsca");
        expectNear(r.eff.Qback, Qback * area, 1e-9, "Qback");
        EXPECT_FALSE(r.impossible);
    }
}
