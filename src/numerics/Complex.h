// Complex arithmetic on pairs of doubles, and the small scalar helpers the
// numerical code shares. Complex values are passed as two separate parts
// (real, imaginary); results come back through trailing output arguments.
// Inputs are taken by value, so an output may always be the same variable as
// an input.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "numerics/Constants.h"

namespace numerics {

// A complex value kept as an array: index 0 real part, index 1 imaginary part.
using ComplexPair = std::array<double, 2>;

// Conversion of a double to a 32-bit whole number: nearest, halves to even. A value beyond the
// range gives the nearest end of it and one that is no number gives 0, so that the conversion
// of a hostile value is never undefined.
inline std::int32_t CLng(double v)
{
    if (!(v > -2147483648.5)) return std::isnan(v) ? 0 : INT32_MIN;
    if (!(v < 2147483647.5)) return INT32_MAX;
    return static_cast<std::int32_t>(std::nearbyint(v));
}
// The same for a 16-bit result (callers keep the 16-bit range).
inline std::int32_t CInt(double v) { return CLng(v); }
// Largest whole number not above v.
inline double Int(double v) { return std::floor(v); }

// ---- error reporting of the complex routines ----------------------------
// The numerics never show a message box. A division by 0 + 0i is reported to
// the sink installed for the current thread (the window installs one that
// shows the box); without a sink the message is only recorded. Every report
// also increments a per-thread counter, so a long calculation can notice a
// failure cheaply and stop instead of carrying on with stale values.
using ComplexErrorSink = std::function<void(const std::string& text, const std::string& title)>;

// Installs `sink` for this thread and returns the previous one.
ComplexErrorSink SetComplexErrorSink(ComplexErrorSink sink);
// Number of division-by-zero reports on this thread since it started.
std::uint64_t ComplexErrorCount();
// Text and title of the last report on this thread (empty before the first).
const std::string& LastComplexErrorText();
const std::string& LastComplexErrorTitle();

// Installs a sink for the lifetime of the object and restores the previous one.
class ScopedComplexErrorSink {
public:
    explicit ScopedComplexErrorSink(ComplexErrorSink sink) : previous_(SetComplexErrorSink(std::move(sink))) {}
    ~ScopedComplexErrorSink() { SetComplexErrorSink(std::move(previous_)); }
    ScopedComplexErrorSink(const ScopedComplexErrorSink&) = delete;
    ScopedComplexErrorSink& operator=(const ScopedComplexErrorSink&) = delete;

private:
    ComplexErrorSink previous_;
};

// The message of a division by zero, exactly as it is shown:
// "Numerator = ar & i ai" CR "Denominator = br + i bi".
std::string ComplexDivMessage(double ar, double ai, double br, double bi);
inline constexpr const char* kComplexDivTitle = "Error in complex division";
// Formats a double as the general text form of messages (up to 15
// significant digits, exponent form such as 1E-20, no leading blank).
std::string GeneralNumberText(double v);

namespace detail {
void ReportComplexDivByZero(double ar, double ai, double br, double bi);
}

// ---- complex routines ----------------------------------------------------
inline void ComplexAdd(double ar, double ai, double br, double bi, double& cr, double& ci)
{
    cr = ar + br;
    ci = ai + bi;
}

inline void ComplexSub(double ar, double ai, double br, double bi, double& cr, double& ci)
{
    cr = ar - br;
    ci = ai - bi;
}

inline void ComplexMul(double ar, double ai, double br, double bi, double& cr, double& ci)
{
    const double r = ar * br - ai * bi;
    const double i = ai * br + ar * bi;
    cr = r;
    ci = i;
}

// a / b by Smith's scaled rule, with a guard for an underflowed ratio.
// b = 0 + 0i is reported (see above) and leaves cr, ci untouched.
inline void ComplexDiv(double ar, double ai, double br, double bi, double& cr, double& ci)
{
    if (br == 0.0 && bi == 0.0) {
        detail::ReportComplexDivByZero(ar, ai, br, bi);
        return;
    }
    double r_out, i_out;
    if (std::fabs(bi) <= std::fabs(br)) {
        const double r = bi / br;
        const double d = 1.0 / (br + r * bi);
        if (r != 0.0) {
            r_out = d * (ar + r * ai);
            i_out = d * (ai - r * ar);
        } else {
            r_out = d * (ar + (ai / br) * bi);
            i_out = d * (ai - (ar / br) * bi);
        }
    } else {
        const double r = br / bi;
        const double d = 1.0 / (r * br + bi);
        if (r != 0.0) {
            r_out = d * (r * ar + ai);
            i_out = d * (r * ai - ar);
        } else {
            r_out = d * ((ar / bi) * br + ai);
            i_out = d * ((ai / bi) * br - ar);
        }
    }
    cr = r_out;
    ci = i_out;
}

// a / b as a conj(b) / |b|^2 with one division, where |b|^2 lies well inside
// the range of a double; elsewhere (and for a result that would overflow) by
// ComplexDiv, which also reports b = 0 + 0i. The two agree to rounding.
inline void ComplexDivQuick(double ar, double ai, double br, double bi, double& cr, double& ci)
{
    const double s = br * br + bi * bi;
    if (s >= 0x1p-600 && s <= 0x1p600) {
        const double d = 1.0 / s;
        const double r = (ar * br + ai * bi) * d, i = (ai * br - ar * bi) * d;
        if (std::isfinite(r) && std::isfinite(i)) {
            cr = r;
            ci = i;
            return;
        }
    }
    ComplexDiv(ar, ai, br, bi, cr, ci);
}

// Modulus computed directly, without scaling.
inline void ComplexAbs(double re, double im, double& r) { r = std::sqrt(re * re + im * im); }

// e^(a + i b).
inline void ComplexExp(double a, double b, double& re, double& im)
{
    const double e = std::exp(a);
    re = e * std::cos(b);
    im = e * std::sin(b);
}

// sin(a + i b).
inline void ComplexSin(double a, double b, double& re, double& im)
{
    const double ep = std::exp(b), em = std::exp(-b);
    re = std::sin(a) * (ep + em) / 2;
    im = std::cos(a) * (ep - em) / 2;
}

// cos(a + i b).
inline void ComplexCos(double a, double b, double& re, double& im)
{
    const double ep = std::exp(b), em = std::exp(-b);
    re = std::cos(a) * (ep + em) / 2;
    im = -std::sin(a) * (ep - em) / 2;
}

// (re + i im)^n for a real exponent n, through the polar form with the angle
// in [0, 2 pi) (which fixes the branch of non-integer powers).
void ComplexPow(double re, double im, double n, double& outRe, double& outIm);

// (re + i im)^n = (outRe + i outIm) exp(k), k a whole number held as a double,
// so that moduli such as 10^500 never form. A zero input gives (0, 0), k = 0.
void ComplexPowScaled(double re, double im, double n, double& outRe, double& outIm, double& k);

// ---- polar and scalar helpers -------------------------------------------
// Modulus rt and angle AngleT in radians, 0 <= AngleT < 2 pi.
void RectangularPolar(double x1t, double y1t, double& rt, double& AngleT);
void PolarRectangular(double r, double angle, double& x, double& y);
// Angle of the point (x, y) in degrees, 0 <= angle < 360; (0, 0) gives 90.
void PolarAngleDeg(double x, double y, double& angle);

// The larger / smaller of two values: the first if strictly greater / less,
// otherwise the second.
template <class A, class B>
constexpr std::common_type_t<A, B> AMAX(A a, B b)
{
    if (a > b) return a;
    return b;
}
template <class A, class B>
constexpr std::common_type_t<A, B> AMIN(A a, B b)
{
    if (a < b) return a;
    return b;
}

// Int(10^n x + 0.5) / 10^n: halves go up for both signs; n may be negative.
double RoundTo(double x, double n);
// Base-10 logarithm that never fails: 0 for 1, -300 for x < 1e-300, 0 or negative x.
double Log10Safe(double x);

}  // namespace numerics
