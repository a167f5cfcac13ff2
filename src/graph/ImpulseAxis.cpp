#include "graph/ImpulseAxis.h"

#include <algorithm>
#include <cmath>

#include "numerics/Complex.h"

namespace graph {

namespace {

constexpr double kLn10 = 2.302585093;

// 10^R <= v < 10^(R+1) for v > 0.
int decade(double v)
{
    int r = static_cast<int>(std::floor(std::log10(v)));
    if (std::pow(10.0, r) > v) --r;
    if (std::pow(10.0, r + 1) <= v) ++r;
    return r;
}

// The largest R <= 0 with Int(v / 10^R) > 0, for 0 < v <= 1.
int smallDecade(double v)
{
    int r = 0;
    while (r > -400 && std::floor(v / std::pow(10.0, r)) <= 0) --r;
    return r;
}

}  // namespace

double ImpulseLg(double x) { return std::log(x) / kLn10; }

double ImpulseAutoMax(double dataMax, bool logarithmic)
{
    // Nothing above zero to scale to: a unit axis, never the logarithm of zero.
    if (!(dataMax > 0)) return 1;
    if (logarithmic) return std::pow(10.0, std::floor(ImpulseLg(dataMax)) + 1);
    if (dataMax > 1) {
        const int r = decade(dataMax);
        const double p = std::pow(10.0, r), m = dataMax / p;
        const double q = m > 7 ? p : m > 3.5 ? 0.5 * p : m > 1.5 ? 0.2 * p : 0.1 * p;
        return (std::floor(dataMax / q) + 1) * q;
    }
    const int r = smallDecade(dataMax);
    double top = (std::floor(dataMax / std::pow(10.0, r)) + 1) * std::pow(10.0, r);
    if (top > 1.2 * dataMax) top = (std::floor(dataMax / std::pow(10.0, r - 1)) + 1) * std::pow(10.0, r - 1);
    return top;
}

double ImpulseAutoMin(double dataMinPositive, bool logarithmic)
{
    if (!logarithmic) return 0;
    if (!(dataMinPositive > 0) || !std::isfinite(dataMinPositive)) return 1e-30;
    return std::pow(10.0, std::floor(ImpulseLg(dataMinPositive)) - 1);
}

double ImpulseLinearStep(double intensityMin, double intensityMax)
{
    if (intensityMax > 1) {
        const int r = decade(intensityMax);
        const double p = std::pow(10.0, r), m = intensityMax / p;
        return m > 5 ? p : m > 2 ? 0.5 * p : 0.2 * p;
    }
    if (!(intensityMax > 0)) return intensityMax - intensityMin;
    const int r = smallDecade(intensityMax);
    double j = 0.5 * std::pow(10.0, r);
    const double span = intensityMax - intensityMin;
    if (j > span) {
        j = std::pow(10.0, std::floor(numerics::Log10Safe(span) - 0.1));
    }
    return j;
}

double AxisEndValue(double value, double labelStep)
{
    int decimals = 4;
    if (labelStep > 0 && std::isfinite(labelStep)) {
        // The fewest decimals that show the step itself (0.5: 1, 0.05: 2, 1000: 0).
        decimals = 0;
        while (decimals < 10) {
            const double scaled = labelStep * std::pow(10.0, decimals);
            if (std::fabs(scaled - std::round(scaled)) <= 1e-9 * scaled) break;
            ++decimals;
        }
        // An end is the run's own value: the label step's decimals alone would print an end of
        // 0.5 beside the labels 10, 20, ... as "1". Four significant digits show it, up to the
        // four decimals of the other labels (4437.3301 still reads 4437).
        if (value != 0 && std::isfinite(value)) {
            const int significant = 3 - int(std::floor(std::log10(std::fabs(value))));
            decimals = std::max(decimals, std::min(significant, 4));
        }
    }
    return numerics::RoundTo(value, decimals);
}

std::int32_t ImpulseWrap(std::int64_t i, std::int32_t N)
{
    if (N <= 0) return 0;
    std::int64_t j = i % N;
    if (j < 0) j += N;
    return static_cast<std::int32_t>(j);
}

}  // namespace graph
