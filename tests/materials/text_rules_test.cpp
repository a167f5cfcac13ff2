/*
 * Checks the conversions between text and numbers in both directions: a lenient reader that takes
 * the number a text begins with, a strict one that refuses leftovers, and the writers for index
 * boxes and shortest texts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "materials/text_rules.h"

using namespace materials;

TEST(TextRules, LeadingNumber)
{
    struct Case {
        const char* text;
        double value;
    };
    // Blanks are skipped even inside a number, a comma counts as the decimal point, and D works
    // like E: "15D-1" is 15 times 0.1. The last literal is split so that its zeros do not join the
    // hex escape.
    const Case cases[] = {{"1.5", 1.5},
                          {"  -2.5e3xyz", -2500},
                          {"Real", 0},
                          {"", 0},
                          {".5", 0.5},
                          {"-.25", -0.25},
                          {"+3", 3},
                          {"1e", 1},
                          {"1.2.3", 1.2},
                          {"4.6906E-08", 4.6906e-8},
                          {" 1.5301", 1.5301},
                          {"1e999", HUGE_VAL},
                          {"1e-999", 0},
                          {"- 1", -1},
                          {"12 34", 1234},
                          {"15D-1", 1.5},
                          {"1,5", 1.5},
                          {"1\xc2\xa0"
                           "000",
                           1000}};
    for (const Case& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
}

TEST(TextRules, WholeNumber)
{
    EXPECT_EQ(*WholeNumber(" 1.03961212E+00 "), 1.03961212);
    EXPECT_FALSE(WholeNumber("1.0x"));
    EXPECT_FALSE(WholeNumber(""));
    EXPECT_FALSE(WholeNumber("1,5"));
}

TEST(TextRules, IndexBoxAndShortestTexts)
{
    struct Case {
        double v;
        const char* text;
    };
    // From 0.0001 to 10000 inclusive the text has up to six decimals without trailing zeros; other
    // values, zero and negatives included, take the exponent form.
    const Case cases[] = {{12345.6, "1.23E+04"}, {1.33333333, "1.333333"}, {0.00005, "5.00E-05"}, {0.0001, "0.0001"},
                          {10000, "10000"},      {10000.5, "1.00E+04"},    {0, "0.00E+00"},       {-0.02, "-2.00E-02"},
                          {1.5, "1.5"},          {1.23456789, "1.234568"}, {1.0000004, "1"}};
    for (const Case& c : cases) EXPECT_EQ(IndexBoxText(c.v), c.text) << c.v;
    EXPECT_EQ(ShortestText(0.999963821249477), "0.999963821249477");
    EXPECT_EQ(ShortestText(0.00001), "1E-05");
    EXPECT_EQ(ShortestText(100), "100");
    EXPECT_EQ(ShortestTextSingle(20.0f), "20");
    // Widened to double, 0.1f would show digits such as 0.10000000149.
    EXPECT_EQ(ShortestTextSingle(0.1f), "0.1");
}
