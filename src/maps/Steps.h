#pragma once
// Stepping along an axis for the map routines.
#include <cmath>

namespace maps::detail {

// Tick runs longer than this are not drawn: such a range cannot be read as an axis anyway.
inline constexpr double kMaxSteps = 100000;

// Calls f(v) for v = start, start + step, ... while v <= end. The values are formed as
// start + i * step, and the end is reached within a millionth of a step (sums of steps such as
// 0.1 or 0.02 fall a hair beyond it). Runs nothing for an empty or reversed range, a step that
// is not positive, a range that is not finite, or more than kMaxSteps values.
template <class F>
void forSteps(double start, double end, double step, F&& f)
{
    if (!(step > 0) || !(end >= start) || !std::isfinite(start) || !std::isfinite(end)) return;
    const double n = std::floor((end - start) / step + 1e-6);
    if (!(n <= kMaxSteps)) return;
    for (int i = 0; i <= int(n); ++i) f(start + i * step);
}

}  // namespace maps::detail
