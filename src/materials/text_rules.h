#pragma once
// Number/text conventions of the material boxes, kept free of Qt so the index models
// can be tested on their own.

#include <optional>
#include <string>
#include <string_view>

namespace materials {

// The number a box's text holds, read as every box of the program is read (platform::BoxValue:
// the leading number, blanks skipped, E or D exponent, a decimal comma taken as the point; 0 when
// the text begins with no number; a number too large for a double reads as +-infinity, one too
// small as 0). The text is UTF-8.
double LeadingNumber(std::string_view text);
// The same reading, empty when the text holds no number a calculation can take (platform::
// HoldsNumber: empty, letters, "NaN", beyond the range of doubles).
std::optional<double> BoxNumber(std::string_view text);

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
