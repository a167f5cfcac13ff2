// The window-free arithmetic of the sweeps and of the contour graph (see Sweep.h).
#include <cmath>

#include "numerics/Constants.h"
#include "platform/Convert.h"
#include "run/Sweep.h"

namespace run {

namespace {

// Stores the reason only when the caller gave a place for it, so a null `out`, the default in
// Sweep.h, just drops the reason.
template <typename Fault>
void report(Fault* out, Fault f)
{
    if (out) *out = f;
}

// v rounded half to even, when it is a count of at most `limit`.
bool count(double v, int& out, int limit)
{
    // NaN and infinity are turned away before the rounding, since converting either of them to int
    // is undefined.
    if (!std::isfinite(v)) return false;
    const double r = platform::RoundHalfEven(v);
    // The range is tested on the double, before the cast: a value such as 1e12 is refused here
    // instead of overflowing int. On failure `out` keeps its old value.
    if (r < 0 || r > limit) return false;
    out = int(r);
    return true;
}

}  // namespace

// The checks run in a fixed order and the first that fails names the fault. XFirst stays 1, so
// XLast is also the number of points. A range that is no whole number of steps is rounded: 0 to 11
// in steps of 4 gives 3.75, so 4 points, and the last value is 12, past xMax.
std::optional<SweepPoints> SweepPointsOf(bool logSteps, double xMin, double xMax, double step, SweepRangeFault* fault)
{
    report(fault, SweepRangeFault::None);
    SweepPoints p;
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    if (!(step > 0) || !std::isfinite(step)) {
        report(fault, SweepRangeFault::StepNotPositive);
        return std::nullopt;
    }
    if (!std::isfinite(xMin) || !std::isfinite(xMax) || xMax < xMin) {
        report(fault, SweepRangeFault::ReversedRange);
        return std::nullopt;
    }
    if (logSteps) {
        if (!(xMin > 0)) {
            report(fault, SweepRangeFault::LogMinimumNotPositive);
            return std::nullopt;
        }
        if (!count(step + 1, p.XLast, kMaxSweepPoints)) {
            report(fault, SweepRangeFault::TooManyPoints);
            return std::nullopt;
        }
        // The ratio that reaches xMax after `step` multiplications: 1 to 100 in 2 steps gives 10,
        // and the points 1, 10, 100. xMin above 0 was checked before, so the quotient is defined.
        p.StepRatio = std::pow(xMax / xMin, 1 / step);
    } else if (!count((xMax - xMin) / step + 1, p.XLast, kMaxSweepPoints)) {
        report(fault, SweepRangeFault::TooManyPoints);
        return std::nullopt;
    }
    return p;
}

// k counts from 1, so point 1 is xMin itself in both modes.
double SweepValue(bool logSteps, double xMin, double step, double stepRatio, int k)
{
    return logSteps ? xMin * std::pow(stepRatio, k - 1) : xMin + (k - 1) * step;
}

double BandSolidAngle(int n, double step)
{
    const double t1 = std::max(0.0, (n - 1.5) * step);
    const double t2 = std::min(numerics::kPi, (n - 0.5) * step);
    // Index 0 gives an upper edge below 0, and an index far past 180 degrees a lower edge beyond
    // it; both bands are empty.
    if (t2 <= t1) return 0;
    return numerics::kTwoPi * std::fabs(std::cos(t1) - std::cos(t2));
}

double ImpulseWavelength(int N, int s, double lambda0, int k)
{
    if (k <= 0 || s <= 0 || N <= 0) return 0;
    // Taken in floating point, so the carrier index is not rounded here: N = 1000 and s = 16 give
    // 15.625, while ImpulseReference looks up index 16.
    return (double(N) / (4.0 * s)) / k * lambda0;
}

double ImpulseReference(const std::vector<double>& re, const std::vector<double>& im, int N, int s)
{
    if (s <= 0 || N <= 0) return 0;
    const long carrier = std::lround(double(N) / (4.0 * s));
    if (carrier < 0 || std::size_t(carrier) >= re.size() || std::size_t(carrier) >= im.size()) return 0;
    return std::hypot(re[std::size_t(carrier)], im[std::size_t(carrier)]);
}

ImpulseSample ImpulseSampleOf(double re, double im, double waveNumber, double qext, double qsca, double R)
{
    ImpulseSample s;
    // Only the four float products carry the wave number; the three responses below use the bare
    // modulus.
    const double a = re * waveNumber, b = im * waveNumber;
    s.extRe = float(a * qext);
    s.extIm = float(b * qext);
    s.scaRe = float(a * qsca);
    s.scaIm = float(b * qsca);
    if (R == 0 || !std::isfinite(R)) return s;
    const double g = std::sqrt(im * im + re * re);
    s.ext = g * qext / R;
    s.sca = g * qsca / R;
    s.abs = g * (qext - qsca) / R;
    return s;
}

std::optional<ContourGrid> ContourGridOf(const ContourInput& in, ContourFault* fault)
{
    report(fault, ContourFault::None);
    auto fail = [fault](ContourFault f) {
        report(fault, f);
        return std::optional<ContourGrid>();
    };
    if (!(in.indexStep > 0) || !std::isfinite(in.indexStep)) return fail(ContourFault::IndexStep);
    if (!(in.radiusStep > 0) || !std::isfinite(in.radiusStep)) return fail(ContourFault::RadiusStep);
    if (!std::isfinite(in.indexMin) || !std::isfinite(in.indexMax) || in.indexMax < in.indexMin || !(in.indexMin > 0))
        return fail(ContourFault::IndexRange);
    if (!std::isfinite(in.radiusMin) || !std::isfinite(in.radiusMax) || in.radiusMax < in.radiusMin || in.radiusMin < 0)
        return fail(ContourFault::RadiusRange);
    // Range 1 then range 2, inside 0 .. 180 degrees: the series is asked for the angles from
    // the start of range 1 to the end of range 2 only.
    const bool ordered = in.angle1Min >= 0 && in.angle1Min <= in.angle1Max && in.angle2Min <= in.angle2Max &&
                         in.angle2Max <= 180 && in.angle2Min >= in.angle1Min && in.angle1Max <= in.angle2Max;
    if (!ordered) return fail(ContourFault::AngleRanges);
    ContourGrid g;
    // floor(v + 0.5), the radius difference taken in single precision.
    const double nSteps = std::floor((in.indexMax - in.indexMin) / in.indexStep + 0.5);
    // The default ranges give 4 index steps and 2 radius steps, which make 5 * 21 + 41 * 3 = 228
    // cells in the test below.
    const double rSteps = std::floor(double(float(in.radiusMax) - float(in.radiusMin)) / in.radiusStep + 0.5);
    constexpr double kMaxCells = 1000000;
    if (!(nSteps <= kMaxCells) || !(rSteps <= kMaxCells) ||
        (nSteps + 1) * (10 * rSteps + 1) + (10 * nSteps + 1) * (rSteps + 1) > kMaxCells)
        return fail(ContourFault::TooManyCells);
    g.indexSteps = int(nSteps);
    g.radiusSteps = int(rSteps);
    // Rounded because 0.1 has no exact binary form and a plain cast could lose one index. Index 1
    // is 0 degrees, so 3 degrees is index 31 and 5.5 degrees index 56.
    g.i1 = int(platform::RoundHalfEven(in.angle1Min / 0.1 + 1));
    g.i2 = int(platform::RoundHalfEven(in.angle1Max / 0.1 + 1));
    g.i3 = int(platform::RoundHalfEven(in.angle2Min / 0.1 + 1));
    g.i4 = int(platform::RoundHalfEven(in.angle2Max / 0.1 + 1));
    return g;
}

}  // namespace run
