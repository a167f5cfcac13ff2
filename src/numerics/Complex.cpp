/*
 * Provides complex powers, polar conversions and rounding helpers, plus a record of complex
 * divisions by zero. ReportComplexDivByZero counts a report, stores its message and title and then
 * calls the sink set with SetComplexErrorSink; all of these live in one thread-local state. The
 * powers convert to polar form, multiply the angle by the exponent and convert back.
 */
#include "numerics/Complex.h"

#include <cstdio>

namespace numerics {

namespace {
struct ComplexErrorState {
    ComplexErrorSink sink;
    std::uint64_t count = 0;
    std::string text;
    std::string title;
};

ComplexErrorState& errorState()
{
    // Each thread builds its own state on first use, so a sink set on one thread hears nothing
    // from another.
    thread_local ComplexErrorState state;
    return state;
}
}  // namespace

ComplexErrorSink SetComplexErrorSink(ComplexErrorSink sink)
{
    ComplexErrorSink previous = std::move(errorState().sink);
    errorState().sink = std::move(sink);
    return previous;
}

std::uint64_t ComplexErrorCount() { return errorState().count; }
// The reference points into the calling thread's state; the next report on that thread overwrites
// the text.
const std::string& LastComplexErrorText() { return errorState().text; }
const std::string& LastComplexErrorTitle() { return errorState().title; }

std::string GeneralNumberText(double v)
{
    if (v == 0.0) return "0";
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15G", v);
    return buf;
}

std::string ComplexDivMessage(double ar, double ai, double br, double bi)
{
    std::string s = "Numerator = ";
    s += GeneralNumberText(ar);
    s += " & i ";
    s += GeneralNumberText(ai);
    s += '\r';
    s += "Denominator = ";
    s += GeneralNumberText(br);
    s += " + i ";
    s += GeneralNumberText(bi);
    return s;
}

namespace detail {
void ReportComplexDivByZero(double ar, double ai, double br, double bi)
{
    ComplexErrorState& st = errorState();
    ++st.count;
    st.text = ComplexDivMessage(ar, ai, br, bi);
    st.title = kComplexDivTitle;
    // Called last so that the sink already finds the new count and texts.
    if (st.sink) st.sink(st.text, st.title);
}
}  // namespace detail

void RectangularPolar(double x1t, double y1t, double& rt, double& AngleT)
{
    const double r = std::sqrt(y1t * y1t + x1t * x1t);
    double angle;
    if (x1t != 0.0) {
        // atan covers only the right half plane: (-1, -1) gives pi/4, and adding pi makes 5 pi/4.
        // The origin ends at 3 pi/2 with r = 0.
        angle = std::atan(y1t / x1t);
        if (x1t < 0.0) angle += kPi;
    } else {
        angle = (y1t > 0.0) ? kPi / 2 : -kPi / 2;
    }
    if (angle < 0.0) angle += kTwoPi;
    rt = r;
    AngleT = angle;
}

void PolarRectangular(double r, double angle, double& x, double& y)
{
    const double cx = r * std::cos(angle);
    const double cy = r * std::sin(angle);
    x = cx;
    y = cy;
}

void PolarAngleDeg(double x, double y, double& angle)
{
    double a;
    if (x != 0.0) {
        a = std::atan(y / x) / kDegree;
    } else {
        a = (y >= 0.0) ? 90.0 : -90.0;
    }
    if (x < 0.0) a += 180.0;
    if (a < 0.0) a += 360.0;
    angle = a;
}

void ComplexPow(double re, double im, double n, double& outRe, double& outIm)
{
    double r, angle;
    if (std::fabs(re) < 1e-100 || std::fabs(im) < 1e-100) {
        // Scaled copies keep the squares of tiny components from underflowing.
        double rs;
        RectangularPolar(1e100 * re, 1e100 * im, rs, angle);
        r = rs / 1e100;
    } else {
        RectangularPolar(re, im, r, angle);
    }
    // The angle lies between 0 and 2 pi, which selects the branch for fractional n: the square
    // root of -i comes out as -0.707 + 0.707i.
    PolarRectangular(std::pow(r, n), n * angle, outRe, outIm);
}

void ComplexPowScaled(double re, double im, double n, double& outRe, double& outIm, double& k)
{
    double r, angle;
    RectangularPolar(re, im, r, angle);
    if (r == 0.0) {
        outRe = 0.0;
        outIm = 0.0;
        k = 0.0;
        return;
    }
    // The result is (outRe + i outIm) e^k with a modulus from 1 up to e. For r = 10 and n = 400, t
    // = 921.03, so k = 921 and the modulus is about 1.035, where 10^400 itself would overflow.
    const double t = n * std::log(r);
    const double kk = std::floor(t);
    double cr, ci;
    PolarRectangular(std::exp(t - kk), n * angle, cr, ci);
    k = kk;
    outRe = cr;
    outIm = ci;
}

double RoundTo(double x, double n)
{
    const double p = std::pow(10.0, n);
    // Halves go up, also below zero: with n = 0, 2.5 gives 3 and -2.5 gives -2.
    return std::floor(p * x + 0.5) / p;
}

double Log10Safe(double x)
{
    if (x > 1.0) return std::log(x) / std::log(10.0);
    if (x == 1.0) return 0.0;
    if (x < 1e-300) return -300.0;  // also 0 and every negative value
    return -(std::log(1.0 / x) / std::log(10.0));
}

}  // namespace numerics
