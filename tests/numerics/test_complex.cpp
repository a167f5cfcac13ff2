// Complex arithmetic and scalar helpers, checked against hand values and
// against std::complex as an independent reference.
#include <gtest/gtest.h>

#include <complex>
#include <string>
#include <vector>

#include "numerics/Complex.h"

using namespace numerics;

TEST(ComplexDiv, ScaledRuleCases)
{
    struct Case {
        double ar, ai, br, bi, cr, ci;
    };
    // The first row by hand: (1 + 2i)(3 - 4i) / 25 = (11 + 2i) / 25 = 0.44 + 0.08i. In the 1e200
    // row the textbook denominator br^2 + bi^2 would overflow to infinity.
    const std::vector<Case> cases = {
        {1, 2, 3, 4, 0.44, 0.08},               // |bi| > |br|, r <> 0
        {1, 0, 0, 2, 0, -0.5},                  // |bi| > |br|, r = 0
        {5, -3, 2, 0, 2.5, -1.5},               // |bi| <= |br|, r = 0
        {1, 1, 1e200, 1e-200, 1e-200, 1e-200},  // ratio underflows, result stays finite
        {-7, 2, -0.5, 3, 1.027027027027027, 2.1621621621621623},
    };
    for (const Case& c : cases) {
        double cr = 99, ci = 99;
        ComplexDiv(c.ar, c.ai, c.br, c.bi, cr, ci);
        EXPECT_NEAR(cr, c.cr, 1e-15 * std::max(1.0, std::fabs(c.cr)) + 1e-215) << c.ar << "," << c.ai;
        EXPECT_NEAR(ci, c.ci, 1e-15 * std::max(1.0, std::fabs(c.ci)) + 1e-215) << c.ar << "," << c.ai;
        // An output may be the same variable as an input.
        double ar = c.ar, ai = c.ai;
        // The results must equal those of the call with separate outputs bit for bit, so
        // ComplexDiv may not write cr while it still needs ar.
        ComplexDiv(ar, ai, c.br, c.bi, ar, ai);
        EXPECT_EQ(ar, cr);
        EXPECT_EQ(ai, ci);
    }
}

TEST(ComplexDiv, ZeroDivisorReportsOnceAndLeavesOutputs)
{
    std::vector<std::string> texts, titles;
    // The sink stays installed until the end of the test and collects each report, so the size
    // check below proves that one division reports exactly once.
    ScopedComplexErrorSink sink([&](const std::string& text, const std::string& title) {
        texts.push_back(text);
        titles.push_back(title);
    });
    // The error counter may already hold reports from earlier code, so the test checks its
    // increase and not its value.
    const auto before = ComplexErrorCount();
    double cr = 7, ci = 8;
    ComplexDiv(1.5, -2, 0, 0, cr, ci);
    EXPECT_EQ(cr, 7);
    EXPECT_EQ(ci, 8);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "Numerator = 1.5 & i -2\rDenominator = 0 + i 0");
    EXPECT_EQ(titles[0], "Error in complex division");
    EXPECT_EQ(ComplexErrorCount(), before + 1);
    EXPECT_EQ(LastComplexErrorText(), texts[0]);
}

TEST(ComplexDiv, MessageNumbersUseGeneralForm)
{
    // These cases fix the number format used in the division message: at most 15 significant
    // digits, a capital E with a signed exponent, and no sign on negative zero.
    EXPECT_EQ(GeneralNumberText(1e-20), "1E-20");
    EXPECT_EQ(GeneralNumberText(2.5e20), "2.5E+20");
    EXPECT_EQ(GeneralNumberText(-0.0), "0");
    EXPECT_EQ(GeneralNumberText(0.44), "0.44");
    EXPECT_EQ(GeneralNumberText(123456789012345.0), "123456789012345");
    EXPECT_EQ(GeneralNumberText(1.0 / 3.0), "0.333333333333333");
}

TEST(ComplexElementary, AgreeWithStdComplex)
{
    const std::vector<std::complex<double>> zs = {{0.3, -1.2}, {-2.5, 0.7}, {1.0, 0.0}, {0.0, 3.0}, {4.0, -20.0}};
    for (auto z : zs) {
        double re, im;
        ComplexExp(z.real(), z.imag(), re, im);
        // The error is measured against the modulus of the result, since one part can vanish:
        // sin(3i) = i sinh 3 has a zero real part, which allows no relative test.
        EXPECT_NEAR(re, std::exp(z).real(), 1e-12 * std::abs(std::exp(z)));
        EXPECT_NEAR(im, std::exp(z).imag(), 1e-12 * std::abs(std::exp(z)));
        ComplexSin(z.real(), z.imag(), re, im);
        EXPECT_NEAR(re, std::sin(z).real(), 1e-12 * std::abs(std::sin(z)) + 1e-15);
        EXPECT_NEAR(im, std::sin(z).imag(), 1e-12 * std::abs(std::sin(z)) + 1e-15);
        ComplexCos(z.real(), z.imag(), re, im);
        EXPECT_NEAR(re, std::cos(z).real(), 1e-12 * std::abs(std::cos(z)) + 1e-15);
        EXPECT_NEAR(im, std::cos(z).imag(), 1e-12 * std::abs(std::cos(z)) + 1e-15);
        double r;
        ComplexAbs(z.real(), z.imag(), r);
        EXPECT_DOUBLE_EQ(r, std::abs(z));
        double mr, mi;
        ComplexMul(z.real(), z.imag(), 2.0, -3.0, mr, mi);
        EXPECT_DOUBLE_EQ(mr, (z * std::complex<double>(2, -3)).real());
        EXPECT_DOUBLE_EQ(mi, (z * std::complex<double>(2, -3)).imag());
    }
}

TEST(ComplexPow, BranchAndRescaledPath)
{
    double re, im;
    const double two = 2, zero = 0;
    ComplexPow(two, zero, 2, re, im);
    EXPECT_EQ(re, 4);
    EXPECT_EQ(im, 0);
    EXPECT_EQ(two, 2);  // inputs untouched
    // The squares of these parts, 1e-400, underflow to zero, so a modulus taken directly from
    // their sum would lose the number.
    ComplexPow(1e-200, 1e-200, 1, re, im);
    EXPECT_NEAR(re, 1e-200, 1e-213);
    EXPECT_NEAR(im, 1e-200, 1e-213);
    ComplexPow(-1, 0, 0.5, re, im);  // angle pi: the root is +i
    EXPECT_NEAR(re, 0, 1e-14);
    EXPECT_NEAR(im, 1, 1e-14);
    // Angles run from 0 to 2 pi, so this root is the negative of std::sqrt's principal one, which
    // would use -pi / 2 and give 0.707 - 0.707i.
    ComplexPow(0, -1, 0.5, re, im);  // angle 3 pi / 2: the root lies at 3 pi / 4
    EXPECT_NEAR(re, -std::sqrt(0.5), 1e-14);
    EXPECT_NEAR(im, std::sqrt(0.5), 1e-14);
    ComplexPow(1.3, -0.4, 3, re, im);
    // For a whole exponent the choice of branch drops out, as 3 times 2 pi is a full number of
    // turns, so std::pow is a valid reference here.
    const auto want = std::pow(std::complex<double>(1.3, -0.4), 3);
    EXPECT_NEAR(re, want.real(), 1e-13);
    EXPECT_NEAR(im, want.imag(), 1e-13);
}

TEST(ComplexPowScaled, MantissaAndExponent)
{
    double re, im, k;
    ComplexPowScaled(10, 0, 3, re, im, k);
    // The power is returned as mantissa times e^k with k the whole part of its logarithm: 3 ln 10
    // = 6.908 gives k = 6 and a mantissa of e^0.908 = 2.479.
    EXPECT_EQ(k, 6);
    EXPECT_NEAR(re, std::exp(3 * std::log(10.0) - 6), 1e-13);
    EXPECT_NEAR(im, 0, 1e-15);
    // 10^500 without forming it: mantissa times e^k.
    ComplexPowScaled(0, 10, 500, re, im, k);
    // The comparison is made on logarithms because 500 ln 10 = 1151.29 lies far beyond the 709.78
    // at which e^x overflows a double.
    EXPECT_NEAR(std::log(std::hypot(re, im)) + k, 500 * std::log(10.0), 1e-9);
    EXPECT_GE(std::hypot(re, im), 1.0);
    EXPECT_LT(std::hypot(re, im), std::exp(1.0));
}

TEST(PolarForms, AngleConventions)
{
    struct Case {
        double x, y, rt, angle, degrees;
    };
    const double a1 = std::atan(1.0);
    // Both functions measure from the positive x axis through a full turn, but they differ at the
    // origin: RectangularPolar gives 3 pi / 2 and PolarAngleDeg gives 90 degrees.
    const std::vector<Case> cases = {
        {1, 1, std::sqrt(2.0), a1, a1 / kDegree},
        {-1, 0, 1, kPi, 180},
        {1, -1, std::sqrt(2.0), kTwoPi - a1, 360 - a1 / kDegree},
        {0, 0, 0, kTwoPi - kPi / 2, 90},
        {0, -1, 1, kTwoPi - kPi / 2, 270},
        {-1, -1, std::sqrt(2.0), a1 + kPi, a1 / kDegree + 180},
    };
    for (const Case& c : cases) {
        double rt, angle, deg;
        RectangularPolar(c.x, c.y, rt, angle);
        EXPECT_DOUBLE_EQ(rt, c.rt) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(angle, c.angle) << c.x << "," << c.y;
        PolarAngleDeg(c.x, c.y, deg);
        EXPECT_DOUBLE_EQ(deg, c.degrees) << c.x << "," << c.y;
        EXPECT_GE(angle, 0);
        EXPECT_LT(angle, kTwoPi);
    }
    double deg;
    PolarAngleDeg(1, 1, deg);
    EXPECT_GT(deg, 45.0);  // the degree factor comes from the 15-digit pi
    double x, y;
    PolarRectangular(2, kPi / 2, x, y);
    EXPECT_NEAR(x, 0, 1e-14);
    EXPECT_DOUBLE_EQ(y, 2);
}

TEST(ScalarHelpers, RoundingLogAndChoice)
{
    // RoundTo sends halves upward, so 2.5 becomes 3 and -2.5 becomes -2, unlike CLng below. A
    // negative digit count rounds left of the point: 123.4 at -1 becomes 120.
    EXPECT_EQ(RoundTo(2.5, 0), 3);
    EXPECT_EQ(RoundTo(-2.5, 0), -2);
    EXPECT_EQ(RoundTo(123.4, -1), 120);
    EXPECT_EQ(RoundTo(1.005, 2), 1);  // 100.4999... in doubles
    EXPECT_DOUBLE_EQ(RoundTo(3.14159, 2), 3.14);

    EXPECT_DOUBLE_EQ(Log10Safe(100), 2);
    EXPECT_EQ(Log10Safe(1), 0);
    // Zero, negative and very small arguments all give the floor of -300, so 1e-301 yields -300
    // and not -301.
    EXPECT_EQ(Log10Safe(0), -300);
    EXPECT_EQ(Log10Safe(-5), -300);
    EXPECT_EQ(Log10Safe(1e-301), -300);
    EXPECT_DOUBLE_EQ(Log10Safe(0.01), -2);

    // With mixed types the result must keep the wider one: returned as a long, 5.5 would become 5.
    EXPECT_EQ(AMAX(5L, 5.5), 5.5);
    EXPECT_EQ(AMAX(3, 3), 3);
    EXPECT_EQ(AMIN(2.0, -1), -1);

    // Halves to even.
    EXPECT_EQ(CLng(2.5), 2);
    EXPECT_EQ(CLng(3.5), 4);
    EXPECT_EQ(CLng(-2.5), -2);
    EXPECT_EQ(CLng(38.617), 39);
}
