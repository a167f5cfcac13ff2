// Derived curves of angle and sweep graphs and the two-panel layouts (see Derived.h).
#include "graph/Derived.h"

#include <QAction>

#include <algorithm>
#include <cmath>

#include "app/MainWindow.h"
#include "graph/Graph.h"
#include "graph/Internal.h"
#include "numerics/Complex.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "run/Codes.h"

namespace graph {

using namespace detail;

namespace {

using numerics::kTwoPi;
constexpr double kHalfPi = 1.570796326794895;

// The last index that every given series holds.
int commonLast(std::initializer_list<const std::vector<double>*> series)
{
    // SIZE_MAX marks that no series was looked at. The result of -1 for an empty list or an empty
    // series makes the callers' loops, which start at 0 or 1, run no pass at all.
    std::size_t n = SIZE_MAX;
    for (const auto* s : series) n = std::min(n, s->size());
    return n == 0 || n == SIZE_MAX ? -1 : int(n - 1);
}

int derivedLast(const app::MainWindow& w, int last)
{
    // Curve4..Curve6 count here too, since the routines write them by index and never resize them:
    // they must have their size before the call, or the range shrinks to fit them.
    return std::min(last, commonLast({&w.Curve1, &w.Curve2, &w.Curve3, &w.Curve4, &w.Curve5, &w.Curve6}));
}

// 1 / v, or 0 when v is 0 or not a number (no light on the grid: the curve stays at 0).
double inverseOrZero(double v) { return v != 0 && std::isfinite(v) ? 1 / v : 0; }

}  // namespace

// With PointsPer90 = 91 and steps of 1 degree, j = 1 is 0 degrees, j = 91 is 90 and the result,
// 181, is 180.
int AngleGridLast(const app::MainWindow& w) { return std::max(0, derivedLast(w, 2 * w.PointsPer90 - 1)); }

bool NormalisedOverAllAngles(const app::MainWindow& w)
{
    return w.GraphType == selection::FamilyAngle &&
           (w.GraphSubType == selection::angle::PhaseFunction || w.GraphSubType == selection::angle::Cpdf);
}

void IntensitiesFromAmplitudes(app::MainWindow& w, int last)
{
    // The sizes become int before 1 is taken off, so an empty amplitude array gives -1 instead of
    // wrapping to a huge unsigned number.
    last = std::min({derivedLast(w, last), int(w.S1Amp.size()) - 1, int(w.S2Amp.size()) - 1});
    for (int j = 1; j <= last; ++j) {
        const auto& s1 = w.S1Amp[std::size_t(j)];
        const auto& s2 = w.S2Amp[std::size_t(j)];
        double a1 = 0, a2 = 0;
        numerics::ComplexAbs(s1[0], s1[1], a1);
        numerics::ComplexAbs(s2[0], s2[1], a2);
        w.Curve1[std::size_t(j)] = a1 * a1;
        w.Curve2[std::size_t(j)] = a2 * a2;
        w.Curve3[std::size_t(j)] = (a1 * a1 + a2 * a2) * 0.5;
    }
}

// Scales and sums in one pass. Because the rings use the Curve6 value just written, both sums
// already contain `factor`, and both are set to 0 when no point is in range.
void PowerCurves(app::MainWindow& w, double factor, int last)
{
    last = derivedLast(w, last);
    const double step = w.AngleStep;
    // The point at 180 degrees lies at the centre of its ring, which then has no width.
    const int lastRing = 2 * w.PointsPer90 - 2;
    double total = 0, backward = 0;
    for (int j = 1; j <= last; ++j) {
        const std::size_t i = std::size_t(j);
        w.Curve4[i] = w.Curve1[i] * factor;
        w.Curve5[i] = w.Curve2[i] * factor;
        w.Curve6[i] = w.Curve3[i] * factor;
        if (j > 1 && j <= lastRing) {
            // Point j lies at (j - 1) * step, so its ring runs from (j - 1.5) to (j - 0.5) steps.
            // The cosine falls towards 180 degrees, hence the fabs.
            const double dP = kTwoPi * std::fabs(std::cos((j - 0.5) * step) - std::cos((j - 1.5) * step)) * w.Curve6[i];
            total += dP;
            // The ring centred on 90 degrees counts whole as backward: with 1 degree steps and
            // PointsPer90 = 91, j = 91 covers 89.5 to 90.5.
            if (j >= w.PointsPer90) backward += dP;
        }
    }
    w.ScatteredPowerSum = total;
    w.BackscatteredPowerSum = backward;
}

void PhaseFunctionCurves(app::MainWindow& w, int last)
{
    last = derivedLast(w, last);
    double sum = 0;
    for (int j = 1; j <= last; ++j) sum += std::sin((j - 1) * w.AngleStep) * w.Curve3[std::size_t(j)];
    // The points of 0 to 180 degrees: a beam's grid, of the whole circle, counts its points per
    // 180 degrees where a plane wave's counts them per 90.
    const int points = IsChecked(w.mnuPlaneWave) ? 2 * w.PointsPer90 - 1 : w.PointsPer90;
    // The norm is about half the integral of sin * Curve3, so a constant Curve3 over the whole
    // grid comes out near 1. With 181 points of value 1 the sum is about 114.59, the norm 0.994
    // and Curve6 about 1.006. All three curves share this factor, which keeps their ratios.
    const double inv = points > 0 ? inverseOrZero(sum * kHalfPi / points) : 0;
    for (int j = 1; j <= last; ++j) {
        const std::size_t i = std::size_t(j);
        w.Curve4[i] = w.Curve1[i] * inv;
        w.Curve5[i] = w.Curve2[i] * inv;
        w.Curve6[i] = w.Curve3[i] * inv;
    }
    if (last >= 1) w.Theta = (last - 1) * w.AngleStep;
}

void CrossSectionCurves(app::MainWindow& w, double factor, int last)
{
    last = derivedLast(w, last);
    for (int j = 1; j <= last; ++j) {
        const std::size_t i = std::size_t(j);
        const double s = std::sin((j - 1) * w.AngleStep) * factor;
        w.Curve4[i] = w.Curve1[i] * s;
        w.Curve5[i] = w.Curve2[i] * s;
        w.Curve6[i] = w.Curve3[i] * s;
    }
    if (last >= 1) w.Theta = (last - 1) * w.AngleStep;
}

// Takes two passes, as the totals are known only after the first. The angle step is left out of
// the sums because it would cancel in the division. Five equal intensities 45 degrees apart give
// sums 0, 0.707, 1.707, 2.414, 2.414 and so 0, 0.293, 0.707, 1, 1.
void CumulativeCurves(app::MainWindow& w, int last)
{
    last = derivedLast(w, last);
    double a = 0, b = 0, c = 0;
    for (int j = 1; j <= last; ++j) {
        const std::size_t i = std::size_t(j);
        const double s = std::sin((j - 1) * w.AngleStep);
        a += w.Curve1[i] * s;
        b += w.Curve2[i] * s;
        c += w.Curve3[i] * s;
        w.Curve4[i] = a;
        w.Curve5[i] = b;
        w.Curve6[i] = c;
    }
    // Each curve has its own total, so the relative size of Curve1 and Curve2 is lost here.
    const double ia = inverseOrZero(a), ib = inverseOrZero(b), ic = inverseOrZero(c);
    for (int j = 1; j <= last; ++j) {
        const std::size_t i = std::size_t(j);
        w.Curve4[i] *= ia;
        w.Curve5[i] *= ib;
        w.Curve6[i] *= ic;
    }
    if (last >= 1) w.Theta = (last - 1) * w.AngleStep;
}

void PhaseCurves(app::MainWindow& w, const numerics::AmplitudeArray& s1, const numerics::AmplitudeArray& s2, int first,
                 int last)
{
    last = std::min({derivedLast(w, last), int(s1.size()) - 1, int(s2.size()) - 1});
    // Index 0 is allowed here, unlike in the routines that sum over angles from 1.
    for (int j = std::max(first, 0); j <= last; ++j) {
        const auto& a = s1[std::size_t(j)];
        const auto& b = s2[std::size_t(j)];
        numerics::PolarAngleDeg(a[0], a[1], w.Curve4[std::size_t(j)]);
        numerics::PolarAngleDeg(b[0], b[1], w.Curve5[std::size_t(j)]);
        // The phase of the mean amplitude, not the mean of the two phases: equal moduli at 350 and
        // 10 degrees point along 0, where averaging the degrees would give 180.
        numerics::PolarAngleDeg((a[0] + b[0]) * 0.5, (a[1] + b[1]) * 0.5, w.Curve6[std::size_t(j)]);
    }
}

void PolarisationCurve(app::MainWindow& w, int first, int last)
{
    last = derivedLast(w, last);
    for (int j = std::max(first, 0); j <= last; ++j) {
        const std::size_t i = std::size_t(j);
        const double i1 = w.Curve1[i], i2 = w.Curve2[i];
        const double sum = i1 + i2;
        // Intensities 3 and 1 give 0.5. The test of the sum also covers values that cancel, such
        // as 1 and -1.
        w.Curve4[i] = (i1 != 0 || i2 != 0) && sum != 0 ? (i1 - i2) / sum : 0;
        w.Curve5[i] = 0;
        w.Curve6[i] = 0;
    }
}

void SplitPanels(app::MainWindow& w, const SplitLayout& layout, const std::function<void()>& beforeLower)
{
    platform::Canvas& c = w.canvas();
    // PlotOver keeps what is already on the canvas, so the new curves are drawn on top.
    if (w.PlotType != run::PlotOver) c.Cls();
    if (layout.controlBand) {
        c.FilledBox(0, 0, 15750, 2800, platform::ButtonFace());
        c.ForeColor = platform::vbBlack;
    }
    const double top = w.GraphTop, bottom = w.GraphBottom, h = bottom - top;
    // Display takes its rectangle from the window, so the fields are changed for each panel. For
    // top 1000 and bottom 11000 the upper panel is 1000 to 5500 and the lower 6500 to 11000.
    w.GraphBottom = top + 0.45 * h;
    w.OverlayPass = 0;
    Display(w, w.Curve1, w.Curve2, w.Curve3);
    // Saved before the second Display call, which may set both fields for the lower panel.
    const double axisTop = w.YAxisMax, dataTop = w.YDataMax;

    w.GraphBottom = bottom;
    w.GraphTop = top + 0.55 * h;
    // Both edges move by the same amount, so the panel keeps its height of 0.45 h; in the example
    // above Medium gives 7000 to 11500 and Small 7500 to 12000.
    if (layout.sizeOffsets && IsChecked(w.mnuMedium)) {
        w.GraphBottom = bottom + 0.05 * h;
        w.GraphTop = top + 0.6 * h;
    } else if (layout.sizeOffsets && IsChecked(w.mnuSmall)) {
        w.GraphBottom = bottom + 0.1 * h;
        w.GraphTop = top + 0.65 * h;
    }
    // Set before the callback, which therefore already sees the lower rectangle and pass 1. It may
    // overwrite Curve4..Curve6, as the upper panel does not use them.
    w.OverlayPass = 1;
    if (beforeLower) beforeLower();
    Display(w, w.Curve4, w.Curve5, w.Curve6);
    w.OverlayPass = 0;
    w.GraphTop = top;
    w.GraphBottom = bottom;
    if (layout.keepAxisTop) {
        w.PlotMaxCopy = dataTop;
        w.YAxisMax = axisTop;
        w.YDataMax = dataTop;
    }
}

}  // namespace graph
