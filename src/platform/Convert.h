#pragma once
// Number <-> text conversions with the semantics the whole program relies on.
//
// Val: the longest leading number of a text counts (blanks and tabs skipped, also inside it; an
//   optional sign, digits with at most one '.', an optional exponent with E or D in either case and
//   an optional sign); the rest is ignored; no number gives 0. The point is the decimal separator
//   whatever the locale.
// CInt / CLng: round to nearest, halves to even; out of range throws std::overflow_error.
// tryCLng with limits: the one checked conversion of a number to a whole number; every count or
//   index taken from a box, a file or a value computed from them goes through it (or through CInt,
//   CLng, tryCInt, tryCLng, which are it with the limits of their types).
// Number texts:
//   Str        leading-blank form: " 5", "-5", " .5", "-.25", up to 15 significant digits,
//              exponent form " 1E+16", " 1.5E-07" for very large / small magnitudes
//   StrSingle  the same with 7 significant digits (single-precision values)
//   Trimmed    Str without its leading blank: "5", ".5", "-.25"
//   PrintForm  Str followed by one blank, as a number is printed directly: " 5 "
//   PlainNumber  no leading blank, a zero before the point: "0.5", "-0.25", "1E-05"
//   Scientific mantissa with two decimals, E, sign, at least two exponent digits: "1.23E+05"
//   Format     the format patterns, see Format below

#include <QString>
#include <QStringList>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

double Val(std::string_view text);
double Val(const QString& text);
inline double Val(const char* text) { return Val(std::string_view(text ? text : "")); }

// The one reading of a number typed into a box of the window or of a dialog, used alike by the
// input checks, the runs, the captions and whatever stores the value: Val's rule, with every kind
// of space (the no-break space of a thousands sign among them) taken as a blank and the first
// comma as the decimal point. The std::string_view forms take UTF-8 text.
double BoxValue(const QString& text);
double BoxValue(std::string_view utf8);
// The number a box holds as BoxValue reads it, written plainly for a caption ("0 .5" and "0,5"
// give "0.5", "-0" gives "0"): what the run takes, not the keys typed.
QString BoxValueText(const QString& text);
// Whether the box's text is one number a calculation can take, read as BoxValue reads it; the
// faults of one that is not: nothing but blanks, no leading number (letters, "NaN", "inf"), which
// BoxValue reads as 0; a number beyond the range of doubles (above about 1E+308, or not 0 but
// below 1E-308), which it reads as an infinity, as 0 or with its digits lost; characters after
// the number ("1abc", "1.5.2"), which it ignores.
enum class BoxFault { None, Empty, NotANumber, BeyondRange, MoreThanANumber };
BoxFault BoxNumberFault(const QString& text);
bool HoldsNumber(std::string_view utf8);
bool HoldsNumber(const QString& text);
// The number a box's text reads as (BoxValue), in a form that every reader of numbers takes
// back to the same value (the point the decimal separator, blanks and tabs the only spaces):
// the text itself where it already is one ("10.0" stays as typed), else the number read
// ("0,5", or "0 .5" with a no-break space, give "0.5"). A text that is not one number to
// BoxValue (see BoxNumberFault) is left as it is.
QString BoxNumberText(const QString& text);

int16_t CInt(double v);                // throws std::overflow_error
int32_t CLng(double v);                // throws std::overflow_error
bool tryCInt(double v, int16_t& out);  // false when out of range (or NaN)
bool tryCLng(double v, int32_t& out);
// The whole number nearest to v (halves to even) when it lies within lo .. hi (both included);
// false, with `out` untouched, for anything else, NaN and the infinities among them.
bool tryCLng(double v, int32_t& out, int32_t lo, int32_t hi);
double Int(double v);  // floor
double Fix(double v);  // truncation toward zero
// Round half to even to a whole number, as a double (no range limit).
double RoundHalfEven(double v);

// Rounds to `decimals` decimals, halves away from zero (done on the 15-digit decimal text of the
// value, so 2.675 gives 2.68 and 1.005 gives 1.01 as written).
double RoundTo(double v, int decimals);

QString Str(double v);
QString StrSingle(float v);
QString Trimmed(double v);
QString TrimmedSingle(float v);
QString PrintForm(double v);
QString PlainNumber(double v);
QString PlainNumberSingle(float v);
QString Scientific(double v);

// Format patterns:
//   named: "General Number" (plain number text), "Scientific", "Fixed" ("0.00"), "Standard"
//          ("#,##0.00"), "Percent" ("0.00%")
//   digit patterns: '0' a digit that is always shown, '#' a digit shown when significant,
//          ',' in the integer part groups thousands, '.' the decimal point, "E+00" / "E-00" /
//          "e+00" an exponent (E+ always shows the sign, E- only a minus), '%' multiplies by 100;
//          other characters are copied; a second section after ';' is used for negative values.
//   Rounding is half away from zero on the decimal digits. A value that rounds to zero keeps its
//   minus sign ("-0"), as the classic formatter does.
QString Format(double v, const QString& pattern);

// The 14-column print zones of "Print #n, a, b, c": after every item but the last the column moves
// to the start of the next zone, the next multiple of 14 strictly beyond the current column (so an
// item of exactly 14 characters is followed by an empty zone). `startColumn` is the column at
// which the first item begins (0 at the start of a line).
constexpr int PrintZoneWidth = 14;
QString PrintZones(const QStringList& items, int startColumn = 0);
// Blanks that bring `column` to the start of the next print zone.
int PaddingToNextZone(int column);

// The longest leading number of the text: its value and the count of characters it used
// (0 when the text does not start with a number). Used by readers that must tell a malformed
// field from a zero.
struct LeadingNumber {
    double value = 0;
    int length = 0;  // characters consumed, leading blanks included
    bool found = false;
    // Not 0, but beyond the normal range of doubles: read as an infinity, as 0 or as a number
    // whose digits are lost.
    bool beyondRange = false;
};
LeadingNumber ParseLeadingNumber(std::string_view text);
LeadingNumber ParseLeadingNumber(const QString& text);
// The leading number of a box's text by the rules of BoxValue.
LeadingNumber ReadBox(const QString& text);
LeadingNumber ReadBox(std::string_view utf8);

}  // namespace platform
