/*
 * Turns the bytes of a size-distribution file into a table of radii in micrometres and weights in
 * single precision. One pass over the reader takes the heading items in their fixed order, then
 * the rows; a second pass over the stored weights scales them and finds the largest, and the
 * radius range comes last. A failed check leaves at once through refused(), so a half-filled table
 * is never handed back. The caller tests ok before it uses the rest.
 */
#include "sizes/DistFile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/TextFile.h"

namespace sizes {

namespace {

// The limit is checked before the four columns are allocated, so a wild count in the file cannot
// claim memory.
constexpr int kMaxRows = 100000;

// The table is held in single precision: a value must keep its sign and stay finite there.
bool fitsSingle(double v) { return std::fabs(v) <= std::numeric_limits<float>::max() && (v == 0 || float(v) != 0.0f); }

// Builds a new table instead of marking the one in progress: ok stays false, rows stays 0, and
// just the reason is filled in.
DistFileTable refused(const QString& reason)
{
    DistFileTable t;
    t.reason = reason;
    return t;
}

}  // namespace

DistFileTable ParseSizeDist(const QByteArray& bytes, const DistFileOptions& options)
{
    platform::TextReader in;
    in.openBytes(bytes);
    const std::optional<QString> version = in.ReadItem();
    if (!version || (*version != QLatin1String("Orvalis 301") && *version != QLatin1String("Orvalis 300")))
        return refused("the first line is not \"Orvalis 300\" or \"Orvalis 301\"");
    // The version and these twelve skipped items make thirteen, so the size word of a 301 file is
    // item 14, as its message says. A 300 file has no such word and its sizes are read as radii.
    for (int i = 0; i < 12; ++i)
        if (!in.ReadItem()) return refused("the file ends in its description lines");
    bool diameters = false;
    if (*version == QLatin1String("Orvalis 301")) {
        const std::optional<QString> size = in.ReadItem();
        if (size == QLatin1String("diameter")) diameters = true;
        else if (size != QLatin1String("radius")) return refused("Specify radius or diameter in line 14");
    }
    // An item missing at the end of the file equals none of the names, so it ends in the refusal
    // too.
    const std::optional<QString> unit = in.ReadItem();
    double f = 0;
    if (unit == QLatin1String("m")) f = 1e6;
    else if (unit == QLatin1String("mm")) f = 1e3;
    else if (unit == QLatin1String("um")) f = 1;
    else if (unit == QLatin1String("nm")) f = 1e-3;
    else return refused("the unit must be m, mm, um or nm");
    const std::optional<QString> layout = in.ReadItem();
    DistFileTable t;
    if (layout == QLatin1String("Uniform")) t.mode = LayoutUniform;
    else if (layout == QLatin1String("Non uniform")) t.mode = LayoutNonUniform;
    else if (layout == QLatin1String("Discrete")) t.mode = LayoutDiscrete;
    else return refused("the layout must be Uniform, Non uniform or Discrete");
    const std::optional<double> count = in.ReadNumber();
    // Uniform needs two rows because its step is the distance between the first two radii. The
    // negated range test also turns away NaN, and it comes before the conversion to int.
    const int least = t.mode == LayoutUniform ? 2 : 1;
    if (!count || !(*count >= least && *count <= kMaxRows) || *count != std::floor(*count))
        return refused(QString("the number of rows must be a whole number from %1 to %2").arg(least).arg(kMaxRows));
    const int n = int(*count);
    t.rows = n;
    // Columns that a layout does not fill stay 0: rMax and rMid for Uniform, rMax for Discrete.
    for (auto* v : {&t.rMin, &t.rMax, &t.rMid, &t.weight}) v->assign(std::size_t(n) + 1, 0.0f);
    // Halving here makes the rest of the code work in radii: a diameter of 500 in nm has scale
    // 0.0005 and becomes 0.25.
    const double scale = diameters ? f / 2 : f;
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        const std::size_t k = std::size_t(i);
        const int columns = t.mode == LayoutNonUniform ? 3 : 2;
        double v[3] = {0, 0, 0};
        for (int c = 0; c < columns; ++c) {
            const std::optional<double> x = in.ReadNumber();
            // An empty field would read as 0: a row cut short is missing its value.
            if (!x || !std::isfinite(*x) || in.lastNumberEmpty())
                return refused(QString("row %1 is missing or not a number").arg(i));
            v[c] = *x;
        }
        double w = v[columns - 1];
        if (!(w >= 0)) return refused(QString("the weight of row %1 is negative").arg(i));
        const QString tooFar = QString("a value of row %1 is too large or too small to be used").arg(i);
        if (t.mode == LayoutNonUniform) {
            const double r1 = v[0] * scale, r2 = v[1] * scale;
            if (!(r1 >= 0) || !(r2 > r1)) return refused(QString("the bin of row %1 has no positive width").arg(i));
            // Edges that differ in double can round to one float, which would store a bin without
            // width.
            if (!fitsSingle(r1) || !fitsSingle(r2) || !(float(r2) > float(r1))) return refused(tooFar);
            t.rMin[k] = float(r1);
            t.rMax[k] = float(r2);
            t.rMid[k] = float((r1 + r2) * 0.5);
            // The width is in micrometres of radius: a weight of 6 on the bin 1 to 3 becomes 3. A
            // narrow bin can enlarge the weight greatly, so the range check on w has to follow.
            if (options.binWidths) w /= r2 - r1;
        } else {
            const double r = v[0] * scale;
            if (!(r > 0)) return refused(QString("the radius of row %1 is not positive").arg(i));
            if (!fitsSingle(r)) return refused(tooFar);
            t.rMin[k] = float(r);
            // A discrete row is its own sample: the runs and the panel read its radius.
            if (t.mode == LayoutDiscrete) t.rMid[k] = t.rMin[k];
        }
        if (!fitsSingle(w)) return refused(tooFar);
        t.weight[k] = float(w);
        // Adds the rounded value, so the sum is that of the weights as stored.
        sum += float(w);
    }
    if (!fitsSingle(sum)) return refused("the weights add up to more than can be used");
    t.weightSum = float(sum);
    if (options.normalised && !(t.weightSum > 0)) return refused("the weights add up to 0");
    for (int i = 1; i <= n; ++i) {
        const std::size_t k = std::size_t(i);
        // weightSum keeps the total from before scaling, while weightMax is taken after it:
        // weights 2 and 6 become 0.25 and 0.75, with sum 8 and maximum 0.75.
        if (options.normalised) t.weight[k] = t.weight[k] / t.weightSum;
        t.weightMax = std::max(t.weightMax, t.weight[k]);
    }
    if (!(t.weightMax > 0)) return refused("no weight is positive");
    if (t.mode == LayoutUniform) {
        const double r1 = t.rMin[1], d = double(t.rMin[2]) - r1;
        if (!(d > 0)) return refused("the radii must increase");
        // A smaller first radius would put the lower edge of its bin below 0. Radii 1, 2, 3 give
        // the range 0.5 to 3.5.
        if (r1 < d / 2) return refused("the first radius is less than half the step");
        t.radiusMin = r1 - d / 2;
        // With radii 0.5 and 1.5 the edge falls on 0; it moves to 0.25 so that the range starts
        // above 0.
        if (t.radiusMin == 0) t.radiusMin = r1 / 2;
        t.radiusMax = double(t.rMin[std::size_t(n)]) + d / 2;
    } else if (t.mode == LayoutNonUniform) {
        t.radiusMin = t.rMin[1];
        t.radiusMax = t.rMax[std::size_t(n)];
    } else {
        // Discrete rows may come in any order. The search starts at index 1, since the unused 0 in
        // front would win as the minimum.
        const auto [lo, hi] = std::minmax_element(t.rMin.begin() + 1, t.rMin.end());
        t.radiusMin = *lo;
        t.radiusMax = *hi;
    }
    // Discrete is exempt because a single radius is a valid table with equal bounds.
    if (!(t.radiusMax > t.radiusMin) && t.mode != LayoutDiscrete) return refused("the radius range is empty");
    t.ok = true;
    return t;
}

}  // namespace sizes
