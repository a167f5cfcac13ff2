/*
 * Turns typed text into numbers and numbers back into text. LeadingNumber and BoxNumber leave the
 * reading to the platform's box rules, while WholeNumber parses strictly: it trims blanks,
 * measures the number with NumberLength and converts it only if that length covers the whole text.
 * The text functions format through Printf after handling the special values themselves.
 */
#include "materials/text_rules.h"

#include "platform/Convert.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace materials {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the decimal number at the start of s (no blanks, optional sign), 0 if none.
size_t NumberLength(std::string_view s)
{
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) return 0;
    // An exponent counts only when a digit follows it: "1e+" has length 1, so WholeNumber sees
    // leftover characters and rejects it.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) ++j;
            i = j;
        }
    }
    return i;
}

double Convert(std::string_view num)
{
    bool negative = false;
    // std::from_chars takes no leading '+', so the sign is stripped here and put back at the end.
    if (!num.empty() && (num[0] == '+' || num[0] == '-')) {
        negative = num[0] == '-';
        num.remove_prefix(1);
    }
    double v = 0.0;
    auto [ptr, ec] = std::from_chars(num.data(), num.data() + num.size(), v);
    // Out of range, from_chars leaves v untouched: 1e-400 becomes 0, while 1e400 becomes HUGE_VAL,
    // which WholeNumber then rejects as not finite.
    if (ec == std::errc::result_out_of_range) {
        // Decide between overflow and underflow from the exponent's sign.
        size_t e = num.find_first_of("eE");
        bool tiny = e != std::string_view::npos && e + 1 < num.size() && num[e + 1] == '-';
        v = tiny ? 0.0 : HUGE_VAL;
    } else if (ec != std::errc()) {
        v = 0.0;
    }
    (void)ptr;
    return negative ? -v : v;
}

std::string Printf(const char* fmt, double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

}  // namespace

double LeadingNumber(std::string_view text) { return platform::BoxValue(text); }

std::optional<double> BoxNumber(std::string_view text)
{
    if (!platform::HoldsNumber(text)) return std::nullopt;
    return platform::BoxValue(text);
}

std::optional<double> WholeNumber(std::string_view text)
{
    size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    std::string_view s = text.substr(b, e - b);
    size_t len = NumberLength(s);
    if (len == 0 || len != s.size()) return std::nullopt;
    double v = Convert(s);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::string ShortestText(double v)
{
    if (std::isnan(v)) return "NaN";
    // Also catches -0.0, which %G would print as "-0".
    if (v == 0.0) return "0";
    return Printf("%.15G", v);
}

std::string ShortestTextSingle(float v)
{
    if (std::isnan(v)) return "NaN";
    if (v == 0.0f) return "0";
    return Printf("%.7G", static_cast<double>(v));
}

std::string IndexBoxText(double v)
{
    if (std::isnan(v)) return "NaN";
    if (v > 10000.0 || v < 0.0001) return Printf("%.2E", v);
    // 0.00012345 scales to 123.45, floors to 123 after adding 0.5 and prints as 0.000123.
    return ShortestText(std::floor(1e6 * v + 0.5) / 1e6);
}

}  // namespace materials
