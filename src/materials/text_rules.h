#pragma once
// Number/text conventions of the material boxes, kept free of Qt so the index models
// can be tested on their own.

#include <optional>
#include <string>
#include <string_view>

namespace materials {

// Value of the longest leading decimal number of a box's text: blanks before it skipped,
// optional sign, digits with a point as decimal separator, optional exponent; 0 when the
// text begins with no number. Never fails (a number too large for a double reads as
// +-infinity, one too small as 0).
double LeadingNumber(std::string_view text);

// The whole text (blanks around it allowed) as one number with a point as decimal
// separator; empty when the text is not exactly one number.
std::optional<double> WholeNumber(std::string_view text);

// Shortest decimal text: 15 significant digits for doubles, 7 for single precision,
// trailing zeros dropped, exponent form such as 1E-05 for very large or small values.
std::string ShortestText(double v);
std::string ShortestTextSingle(float v);

// Text of a value in the main window's index boxes: "Scientific" (1.23E+04) above 10000
// or below 0.0001 (so also 0, negatives and NaN), otherwise rounded to 6 decimals
// (halves up) and written in its shortest decimal text.
std::string IndexBoxText(double v);

}  // namespace materials
