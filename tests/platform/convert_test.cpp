/*
 * Runs tables of texts and numbers through the conversion functions and compares the results with
 * fixed expectations; the tests share no state and can run in any order. Text is read in two ways:
 * Val and ParseLeadingNumber accept only the point as decimal sign, while BoxValue and its
 * companions also accept a comma and judge whether the whole text is a number. BoxNumberText links
 * the two, since what it writes must read back through ParseLeadingNumber. The way halves round
 * differs by function, so the rounding tests are not interchangeable. The last tests cover number
 * formatting, print zones and packed colours.
 */
#include "platform/Convert.h"
#include "platform/Colour.h"
#include "qstring_print.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform;

// Val reads as far as the text still makes a number and ignores the rest; with no number at the
// start the result is 0.
TEST(Val, LeadingNumberRule)
{
    struct Case {
        const char* text;
        double value;
    };
    // Blanks are skipped even between digits, so " 1 2" is 12 and "1 e 2" is 100. D and E both
    // start an exponent, but one without digits is dropped: "2E-x" stays 2. A second sign ends the
    // reading before any digit, so "+-5" is 0.
    const Case cases[] = {
        {"12abc", 12},  {"", 0},     {" 1 2", 12},     {"1e3", 1000},         {"1D2", 100},
        {"-.5x", -0.5}, {"+-5", 0},  {"abc", 0},       {"  \t7.25 m", 7.25},  {"1.2.3", 1.2},
        {"1e", 1},      {"2E-x", 2}, {"3.5d-1", 0.35}, {"- 4", -4},           {"1 e 2", 100},
        {".", 0},       {"1,5", 1},  {"0.1", 0.1},     {"6.02E+23", 6.02e23},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.value) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(Val(std::string_view(c.text)), c.value) << '"' << c.text << '"';
    }
    // Too large a number becomes infinity and too small a one becomes 0; neither throws.
    EXPECT_TRUE(std::isinf(Val("1e999")));
    EXPECT_EQ(Val("1e-999"), 0.0);
}

// A decimal written out in full is the number it is, however many zeros it has; one beyond the
// range of doubles is told apart from 0.
TEST(Val, LongDecimalsKeepTheirDigits)
{
    const std::string zeros300(300, '0'), zeros331(331, '0');
    EXPECT_DOUBLE_EQ(Val("0." + zeros300 + "15"), 1.5e-301);
    EXPECT_DOUBLE_EQ(Val("1." + zeros331 + "1"), 1.0);
    EXPECT_DOUBLE_EQ(Val("15" + zeros300), 1.5e301);
    // The 9990 zeros and the exponent must be combined before the range is judged. Either one
    // alone lies far outside the range of doubles, yet together they give 10^9.
    EXPECT_DOUBLE_EQ(Val("0." + std::string(9990, '0') + "1e10000"), 1e9);  // 10^-9991 x 10^10000
    // The value is 10^-332, below the smallest double. Its 0 therefore comes with beyondRange set,
    // which a written zero such as "0.000" must not have. The length is 2 + 331 + 1 = 334
    // characters.
    const LeadingNumber tiny = ParseLeadingNumber("0." + zeros331 + "1");
    EXPECT_TRUE(tiny.found);
    EXPECT_TRUE(tiny.beyondRange);
    EXPECT_EQ(tiny.value, 0.0);
    EXPECT_EQ(tiny.length, 334);
    EXPECT_TRUE(std::isinf(Val("1" + std::string(400, '0'))));
    EXPECT_FALSE(ParseLeadingNumber(std::string_view("0.000")).beyondRange);
}

// Every box is read one way: Val's rule with any space a blank and a comma the decimal point;
// a box holds a number only when its whole text is one number a calculation can take.
TEST(BoxValue, OneReadingOfEveryBox)
{
    // The no-break space and the narrow no-break space, both used to group thousands.
    const QString nbsp(QChar(0xA0)), thin(QChar(0x202F));
    // The value is what the leading part reads as, even when a fault is reported. "1,000.5" gives
    // 1 because the comma is taken as the decimal point and the later point ends the number.
    // 1e-320 keeps its value but still counts as beyond the range, as it is too small for a double
    // of full precision.
    const struct {
        QString text;
        double value;
        BoxFault fault;
    } cases[] = {
        {"15D-1", 1.5, BoxFault::None},
        {"1 .5", 1.5, BoxFault::None},
        {"1,5", 1.5, BoxFault::None},
        {",5", 0.5, BoxFault::None},
        {"1" + nbsp + "000", 1000, BoxFault::None},
        {"2" + thin + "500" + nbsp, 2500, BoxFault::None},
        {"-0", 0, BoxFault::None},
        {"  7.25 ", 7.25, BoxFault::None},
        {"", 0, BoxFault::Empty},
        {"   ", 0, BoxFault::Empty},
        {"abc", 0, BoxFault::NotANumber},
        {"nan", 0, BoxFault::NotANumber},
        {"1e400", std::numeric_limits<double>::infinity(), BoxFault::BeyondRange},
        {"1e-320", 1e-320, BoxFault::BeyondRange},
        {"0." + QString(331, '0') + "1", 0, BoxFault::BeyondRange},
        {"1abc", 1, BoxFault::MoreThanANumber},
        {"1.5.2", 1.5, BoxFault::MoreThanANumber},
        {"1,000.5", 1, BoxFault::MoreThanANumber},
        {"1e", 1, BoxFault::MoreThanANumber},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_DOUBLE_EQ(BoxValue(c.text), c.value);
        // In UTF-8 the special spaces take two and three bytes, so the std::string overload has to
        // recognise whole sequences to agree with the QString one.
        EXPECT_DOUBLE_EQ(BoxValue(c.text.toStdString()), c.value);
        EXPECT_EQ(BoxNumberFault(c.text), c.fault);
        EXPECT_EQ(HoldsNumber(c.text), c.fault == BoxFault::None);
        EXPECT_EQ(HoldsNumber(c.text.toStdString()), c.fault == BoxFault::None);
    }
    // A file's fields keep the point as their only decimal sign.
    EXPECT_EQ(Val("1,5"), 1.0);
}

// What a file records of a box: the number the box reads as, in a text that the plain reader of a
// file's numbers takes whole and back to the same value; a text already in that form as typed.
TEST(BoxValue, NumberTextReadsBackAsTheBoxReadsIt)
{
    const QString nbsp(QChar(0xA0));
    // A text is rewritten only if it holds a number that the file reader would not take whole. "1
    // .5" and "15D-1" stay as typed because that reader accepts them, and "1e400" stays because it
    // is no usable number. The rewritten text comes from the value, not from swapping signs: "3,0"
    // becomes "3".
    const struct {
        QString text, written;
    } cases[] = {
        {"0,5", "0.5"},
        {"0" + nbsp + ".5", "0.5"},
        {"2" + nbsp + "0", "20"},
        {"3,0", "3"},
        {"-1,25", "-1.25"},
        {"0,30000000000000004", "0.30000000000000004"},  // beyond 15 digits, every digit kept
        {"10.0", "10.0"},
        {"1 .5", "1 .5"},
        {"15D-1", "15D-1"},
        {" 7.25", " 7.25"},
        {"", ""},
        {"abc", "abc"},
        {"1abc", "1abc"},
        {"1e400", "1e400"},
        {"Automatic", "Automatic"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString w = BoxNumberText(c.text);
        EXPECT_EQ(w, c.written);
        if (!HoldsNumber(c.text)) continue;
        // The blanks at the ends are removed first, because the length reported by the parser
        // stops at the end of the number and could not match a text with trailing blanks.
        const QString t = w.trimmed();
        const LeadingNumber n = ParseLeadingNumber(t);
        EXPECT_TRUE(n.found && n.length == t.size()) << "not one number to a file's reader";
        // Compared exactly, not within a few units in the last place: a box value must survive
        // being written and read without losing a bit.
        EXPECT_EQ(n.value, BoxValue(c.text));
    }
}

// Val gives 0 both for "0" and for a text without a number; found is what tells them apart.
TEST(Val, MalformedFieldIsToldFromZero)
{
    EXPECT_FALSE(ParseLeadingNumber(QStringLiteral("x1")).found);
    const LeadingNumber n = ParseLeadingNumber(QStringLiteral(" 2.5e3 rest"));
    EXPECT_TRUE(n.found);
    EXPECT_DOUBLE_EQ(n.value, 2500);
    // The leading blank counts: one blank and the five characters of "2.5e3". A caller can thus
    // use the length as an offset into the original text.
    EXPECT_EQ(n.length, 6);
}

// CLng and CInt round a half to the even neighbour, and the range is checked on the rounded
// result: 32767.4 fits a CInt, while 32767.5 rounds to 32768 and throws.
TEST(WholeNumbers, HalvesToEvenAndOverflowReported)
{
    EXPECT_EQ(CLng(2.5), 2);
    EXPECT_EQ(CLng(3.5), 4);
    EXPECT_EQ(CLng(-2.5), -2);
    EXPECT_EQ(CLng(-3.5), -4);
    EXPECT_EQ(CLng(2.4999), 2);
    EXPECT_EQ(CInt(0.5), 0);
    EXPECT_EQ(CInt(1.5), 2);
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_THROW(CLng(1e12), std::overflow_error);
    EXPECT_THROW(CLng(2147483647.5), std::overflow_error);  // rounds to 2^31
    EXPECT_EQ(CLng(-2147483648.0), INT32_MIN);
    EXPECT_THROW(CInt(32767.5), std::overflow_error);
    EXPECT_THROW(CLng(std::nan("")), std::overflow_error);
    int32_t out = 7;
    EXPECT_FALSE(tryCLng(1e12, out));
    // A refused conversion leaves the output as it was, so a caller may preset a default.
    EXPECT_EQ(out, 7);
    // Int goes down to the next lower whole number, Fix cuts towards zero; they differ only for
    // negative fractions.
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(-2.5), -2);
}

// The checked conversion every count goes through: limits included, judged after rounding, and
// nothing beyond them (NaN, infinities, 1e308) converted at all.
TEST(WholeNumbers, CheckedConversionWithinLimits)
{
    struct Case {
        double v;
        int32_t lo, hi;
        bool ok;
        int32_t value;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // With limits 0 to 10, 10.5 passes because it rounds to the even 10, while 11.5 becomes 12 and
    // fails. Likewise -0.5 becomes 0 and passes, but -0.6 becomes -1. The value column is not used
    // where ok is false.
    const Case cases[] = {
        {10, 0, 10, true, 10},
        {10.5, 0, 10, true, 10},
        {11.5, 0, 10, false, 0},
        {-0.5, 0, 10, true, 0},
        {-0.6, 0, 10, false, 0},
        {1, 1, 32767, true, 1},
        {32767.4, 1, 32767, true, 32767},
        {1e308, 1, 32767, false, 0},
        {-1e308, INT32_MIN, INT32_MAX, false, 0},
        {inf, 0, INT32_MAX, false, 0},
        {-inf, INT32_MIN, 0, false, 0},
        {std::nan(""), INT32_MIN, INT32_MAX, false, 0},
        {2147483647.4, 0, INT32_MAX, true, INT32_MAX},
        {1e10, 0, INT32_MAX, false, 0},
    };
    for (const Case& c : cases) {
        // -7 is no expected result in the table, so finding it afterwards shows that a refused
        // conversion wrote nothing.
        int32_t out = -7;
        EXPECT_EQ(tryCLng(c.v, out, c.lo, c.hi), c.ok) << c.v << " in " << c.lo << ".." << c.hi;
        EXPECT_EQ(out, c.ok ? c.value : -7) << c.v;
    }
    int16_t small = 3;
    EXPECT_FALSE(tryCInt(1e308, small));
    EXPECT_FALSE(tryCInt(-32768.6, small));
    EXPECT_TRUE(tryCInt(-32768.4, small));
    EXPECT_EQ(small, -32768);
}

// A half goes towards positive infinity here, so -2.5 gives -2. Format instead rounds halves away
// from zero and turns -2.5 into "-3". Negative places round left of the point: 123.4 with -1 gives
// 120.
TEST(RoundTo, HalvesUpwardsForBothSigns)
{
    EXPECT_EQ(RoundTo(2.5, 0), 3);
    EXPECT_EQ(RoundTo(-2.5, 0), -2);
    EXPECT_EQ(RoundTo(123.4, -1), 120);
    EXPECT_DOUBLE_EQ(RoundTo(12.345, 2), 12.35);
    EXPECT_DOUBLE_EQ(RoundTo(1.005, 2), 1);  // 100.49999... in binary
}

TEST(NumberTexts, Forms)
{
    struct Case {
        double v;
        const char* str;
        const char* plain;
    };
    // Str keeps a leading place for the sign, blank unless negative, and leaves out the zero
    // before the point; PlainNumber does the opposite on both counts. Both stop at 15 significant
    // digits, which is why 0.1 + 0.2 shows as .3.
    const Case cases[] = {
        {5, " 5", "5"},
        {-5, "-5", "-5"},
        {0.5, " .5", "0.5"},
        {-0.25, "-.25", "-0.25"},
        {0, " 0", "0"},
        {0.38, " .38", "0.38"},
        {1.0 / 3.0, " .333333333333333", "0.333333333333333"},
        {2.0 / 3.0, " .666666666666667", "0.666666666666667"},
        {123456.789, " 123456.789", "123456.789"},
        {1e15 - 1, " 999999999999999", "999999999999999"},
        {1e16, " 1E+16", "1E+16"},
        {1.5e-7, " 1.5E-07", "1.5E-07"},
        {0.00001, " 1E-05", "1E-05"},
        {0.0001, " .0001", "0.0001"},
        {-1.25e20, "-1.25E+20", "-1.25E+20"},
        {0.1 + 0.2, " .3", "0.3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Str(c.v), QString::fromLatin1(c.str)) << c.v;
        EXPECT_EQ(PlainNumber(c.v), QString::fromLatin1(c.plain)) << c.v;
        EXPECT_EQ(Trimmed(c.v), Str(c.v).trimmed()) << c.v;
    }
    EXPECT_EQ(PrintForm(3), QStringLiteral(" 3 "));
    EXPECT_EQ(PrintForm(-3), QStringLiteral("-3 "));
    // Singles are cut to 7 significant digits, so the eight digits of 12345678 no longer fit and
    // the exponent form is used.
    EXPECT_EQ(StrSingle(1.0f / 3.0f), QStringLiteral(" .3333333"));
    EXPECT_EQ(StrSingle(0.1f), QStringLiteral(" .1"));
    EXPECT_EQ(StrSingle(12345678.0f), QStringLiteral(" 1.234568E+07"));
    EXPECT_EQ(PlainNumberSingle(0.65f), QStringLiteral("0.65"));
}

TEST(NumberTexts, Scientific)
{
    // The mantissa has two decimals and the exponent at least two digits, growing to three for
    // 1e-100.
    EXPECT_EQ(Scientific(123000), QStringLiteral("1.23E+05"));
    EXPECT_EQ(Scientific(12345.6), QStringLiteral("1.23E+04"));
    EXPECT_EQ(Scientific(0.00005), QStringLiteral("5.00E-05"));
    EXPECT_EQ(Scientific(0.005), QStringLiteral("5.00E-03"));
    EXPECT_EQ(Scientific(0), QStringLiteral("0.00E+00"));
    EXPECT_EQ(Scientific(-0.02), QStringLiteral("-2.00E-02"));
    EXPECT_EQ(Scientific(9.999), QStringLiteral("1.00E+01"));  // rounding carries into the exponent
    EXPECT_EQ(Scientific(1e-100), QStringLiteral("1.00E-100"));
    EXPECT_EQ(Format(10000.5, QStringLiteral("Scientific")), QStringLiteral("1.00E+04"));
}

TEST(Format, PatternsOfTheProgram)
{
    struct Case {
        double v;
        const char* pattern;
        const char* text;
    };
    // A 0 forces a digit and a # shows one only if needed, dropping the point when no decimals
    // follow. 2.675 gives 2.68 although its binary value lies just below the half, so rounding
    // works on the decimal digits. Grouping follows rounding: 999.9999999 becomes "1,000". A
    // second section after the semicolon formats negatives and replaces the minus sign.
    const Case cases[] = {
        {1234.56789, "#,##0.####", "1,234.5679"},
        {0.5, "#,##0.####", "0.5"},
        {5, "#,##0.####", "5"},
        {1234567.1, "###,##0.#######", "1,234,567.1"},
        {0.00012345678, "###,##0.#########", "0.000123457"},
        {0.65, "#,##0.######", "0.65"},
        {999.9999999, "#,##0.######", "1,000"},
        {12.345, "#0.##", "12.35"},
        {2.675, "0.00", "2.68"},
        {0.125, "#0.##", "0.13"},
        {0, "#0.##", "0"},
        {3.14159, "0.000", "3.142"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {-0.004, "0.00", "-0.00"},
        {12345, "0.0E+00", "1.2E+04"},
        {0.000123, "0.00E+00", "1.23E-04"},
        {47.25, "##0.0", "47.3"},
        {0.5, "Fixed", "0.50"},
        {1234.5, "Standard", "1,234.50"},
        {0.25, "Percent", "25.00%"},
        {0.25, "General Number", "0.25"},
        {-7.5, "0.0;(0.0)", "(7.5)"},
        {1.5, "0.0 \"s\"", "1.5 s"},
        {-1234.5, "#,##0.####", "-1,234.5"},
        {1e-10, "#,##0.######", "0"},
        {0.5, "#.##", ".5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.v, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.text))
            << c.v << " with " << c.pattern;
}

TEST(PrintZones, FourteenColumns)
{
    EXPECT_EQ(PrintZones({"a", "b"}), QStringLiteral("a             b"));
    // Each item is 3 characters wide, so 11 blanks bring the next one to a multiple of 14.
    const QString gap(11, ' ');
    EXPECT_EQ(PrintZones({" 1 ", " 2 ", " 3 "}), " 1 " + gap + " 2 " + gap + " 3 ");
    // An item that ends on a zone boundary is followed by one empty zone.
    EXPECT_EQ(PrintZones({QString(14, 'x'), "y"}), QString(14, 'x') + QString(14, ' ') + "y");
    // 15 characters run into the second zone, and 13 blanks fill it up to column 28.
    EXPECT_EQ(PrintZones({QString(15, 'x'), "y"}), QString(15, 'x') + QString(13, ' ') + "y");
    EXPECT_EQ(PaddingToNextZone(0), 14);
}

// Red is in the lowest byte, green is multiplied by 256 and blue by 65536. Parts outside 0 to 255
// are clamped, so they cannot spill into a neighbouring byte.
TEST(Colour, ClampingAndRounding)
{
    EXPECT_EQ(RGB(255, 0, 0), 255);
    EXPECT_EQ(RGB(0, 0, 255), 16711680);
    EXPECT_EQ(RGB(300, -5, 0), 255);
    EXPECT_EQ(RGB(255.5, 0, 0), 255);
    // Halves go to the even neighbour, as in CLng: 0.5 gives 0, while 1.5 and 2.5 both give 2.
    EXPECT_EQ(RGB(0.5, 1.5, 2.5), 0 + 256 * 2 + 65536 * 2);
    EXPECT_EQ(RGB(254.5, 0, 0), 254);
    EXPECT_EQ(RGB(100.6, 0, 0), 101);
    EXPECT_EQ(RGB(192, 192, 192), 0xC0C0C0);
    const long c = RGB(10, 20, 30);
    EXPECT_EQ(RedOf(c), 10);
    EXPECT_EQ(GreenOf(c), 20);
    EXPECT_EQ(BlueOf(c), 30);
    // QColor names its parts separately, so the round trip catches red and blue being swapped in
    // only one direction.
    EXPECT_EQ(fromQColor(toQColor(c)), c);
    EXPECT_EQ(vbRed, RGB(255, 0, 0));
    EXPECT_EQ(vbCyan, RGB(0, 255, 255));
}
