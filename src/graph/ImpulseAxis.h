// The intensity axis of the impulse-response graph: the automatic limits and the linear grid
// step. No Qt: the window's drawing reads these.
#pragma once

#include <cstdint>

namespace graph {

// lg x as the graph takes it, ln x / 2.302585093: an exact power of ten comes out just below its
// exponent.
double ImpulseLg(double x);

// The automatic top of the axis from the largest plotted value. With no positive value the axis
// is 1E-30 to 1 in the logarithmic scale and 0 to 1 in the linear one.
double ImpulseAutoMax(double dataMax, bool logarithmic);
// The automatic bottom from the smallest positive plotted value (0 when there is none).
double ImpulseAutoMin(double dataMinPositive, bool logarithmic);

// The step of the linear grid for the limits of the axis (min < max).
double ImpulseLinearStep(double intensityMin, double intensityMax);

// The end of a linear axis as its label shows it: rounded to the decimals of the label step, as
// the labels between the ends are, so that an end such as 4437.3301 reads 4437 beside the
// labels 1000, 2000, ... and does not run into the next panel; but never to fewer than four
// significant digits (at most four decimals), so that an end of 0.5 beside the labels 10, 20,
// ... reads 0.5, not 1. A step that is not positive or not finite leaves the value to four
// decimals.
double AxisEndValue(double value, double labelStep);

// The sample of the circular time axis that index i stands for, 0 .. N-1, for any i.
std::int32_t ImpulseWrap(std::int64_t i, std::int32_t N);

}  // namespace graph
