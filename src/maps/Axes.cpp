// The frame of a map panel: the light-yellow box, the vertical axis in one of its variants by
// graph family, the horizontal axis of the swept parameter with its minor ticks, and its title.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "graph/ImpulseAxis.h"
#include "maps/Maps.h"
#include "maps/Marks.h"
#include "maps/Steps.h"
#include "numerics/Complex.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "selection/GraphFamily.h"

namespace maps {

using app::IsChecked;
using app::ValueOf;
namespace sel = selection;

// Family 26 sub-type 3: the Gaussian-beam order map, orders 0..Lmax down the vertical axis.
constexpr int kOrderMapSubType = 3;

namespace {

using detail::forSteps;

// Comparisons of a range with a table's limits, forgiving the last bits of a difference.
bool atLeast(double r, double limit) { return r >= limit * (1 - 1e-9); }
// Strict counterpart of atLeast: a range of exactly 20, or one that differs from it by rounding
// noise, does not count as above 20.
bool above(double r, double limit) { return r > limit * (1 + 1e-9); }

// Distance between neighbouring ticks and between neighbouring labels, both in the units of the
// axis values.
struct Steps {
    double minor, label;
};

// The step table of the linear vertical axes; V5 compares strictly at 2, 5, 20, 50 and 100.
Steps verticalSteps(double r, bool strict)
{
    // The 10 row passes false, so a range of exactly 10 gets 0.5 and 2 in both forms. At exactly
    // 20 the forms part: 1 and 5 without strict, still 0.5 and 2 with it.
    auto ge = [&](double lim, bool strictRow) { return strictRow ? above(r, lim) : atLeast(r, lim); };
    Steps s{0.05, 0.5};
    // Each row that matches overwrites the one before, so the limits must stay in ascending order.
    // A range below 2 keeps the initial 0.05 and 0.5.
    if (ge(2, strict)) s = {0.1, 0.5};
    if (ge(5, strict)) s = {0.2, 1};
    if (ge(10, false)) s = {0.5, 2};
    if (ge(20, strict)) s = {1, 5};
    if (ge(50, strict)) s = {2, 10};
    if (ge(100, strict)) s = {5, 20};
    return s;
}

// Minor and label steps of the linear horizontal axes by the range rounded to three digits.
Steps horizontalSteps(double r)
{
    // Each row holds a limit, the minor step and the label step. The first match wins, so the
    // limits must stay in descending order.
    static const double rows[][3] = {
        {120000, 10000, 50000},
        {60000, 10000, 20000},
        {30000, 5000, 10000},
        {12000, 1000, 5000},
        {6000, 1000, 2000},
        {3000, 500, 1000},
        {1200, 100, 500},
        {600, 100, 200},
        {300, 50, 100},  // "300 or more"
        {120, 10, 50},
        {60, 10, 20},
        {20, 5, 10},
        {10, 1, 5},
        {6, 1, 2},
        {3, 0.5, 1},
        {1.2, 0.1, 0.5},
        {0.6, 0.1, 0.2},
        {0.3, 0.05, 0.1},
        {0.12, 0.01, 0.05},
        {0.06, 0.01, 0.02},
        {0.03, 0.005, 0.01},
        {0.012, 0.001, 0.005},
        {0.006, 0.001, 0.002},
        {0.003, 0.0005, 0.001},
        {0.0012, 0.0001, 0.0005},
        {0.0006, 0.0001, 0.0002},
        {0.0003, 0.00005, 0.0001},
        {0.00012, 0.00001, 0.00005},
    };
    for (const auto& row : rows) {
        // The limits are exclusive except at 300. A range of 300 gets 50 and 100, while a range of
        // 120 fails its own row and takes 10 and 20 from the 60 row.
        if (row[0] == 300 ? r >= 300 : r > row[0]) return {row[1], row[2]};
    }
    // Ranges of 0.00012 or less fall through the table and get ten minor steps and five label
    // steps.
    return {r / 10, r / 5};
}

// Draws one panel frame and is discarded. It keeps references to the window and its canvas, and
// copies of the family, sub-type and size setting, so that one drawing uses the same choices
// throughout. The vertical routines work leftward from L and the horizontal ones downward from C.
class Axes {
public:
    Axes(app::MainWindow& w, double xLeft, double xRight, double yTop, double yBottom, double xStart, double xEnd,
         double yStart, double yEnd)
        : w(w),
          c(w.canvas()),
          xLeft(xLeft),
          xRight(xRight),
          yTop(yTop),
          yBottom(yBottom),
          xStart(xStart),
          xEnd(xEnd),
          yStart(yStart),
          yEnd(yEnd),
          family(w.GraphType),
          sub(w.GraphSubType),
          special(IsChecked(w.mnuSizeSpecial))
    {
        // The frame stands 15 units above and below the data rectangle and 12 units to either
        // side. Most scales below run between these outer edges, not between the data edges.
        T = yTop - 15;
        B = yBottom + 15;
        L = xLeft - 12;
        R = xRight + 12;
    }

    void drawAll()
    {
        // The font must be set before anything is drawn, because labels and titles are centred and
        // right-aligned by their measured width.
        if (special) c.FontSize = 19;
        c.BackColor = IsChecked(w.mnuWhite) ? platform::vbWhite : platform::ButtonFace();
        c.FontBold = true;

        // The fill goes first so that the outline and the ticks, both black, lie on top of it.
        c.ForeColor = platform::RGB(255, 255, 224);
        draw::filledBox(c, L, T, R, B);
        c.ForeColor = platform::vbBlack;
        draw::box(c, L, T, R, B);
        // The bottom edge of the frame is also left in the window, for use outside this class.
        w.ColourBarY = B;
        // C is the line from which the horizontal ticks, labels and title are measured, so it must
        // be set before horizontalAxis runs.
        C = B;

        verticalAxis();
        horizontalAxis();
        horizontalTitle();

        c.FontBold = false;
        // The size goes back to a fixed 8.25, not to whatever was set before the call.
        if (special) c.FontSize = 8.25;
    }

private:
    app::MainWindow& w;
    platform::Canvas& c;
    // The first four are canvas positions of the data rectangle, the last four the parameter
    // values at its edges. horizontalAxis replaces xStart and xEnd for the Lee diagram by radius.
    double xLeft, xRight, yTop, yBottom, xStart, xEnd, yStart, yEnd;
    int family, sub;
    bool special;
    // Top, bottom, left and right of the frame, then the baseline of the horizontal axis. The
    // constructor sets the first four, drawAll the last.
    double T = 0, B = 0, L = 0, R = 0, C = 0;

    // ---- vertical axis --------------------------------------------------------------------

    void vTick(double y, double length, double from) { draw::line(c, from, y, from - length, y); }
    // A vertical-axis label with its right end at `rightEnd`.
    void vLabel(double v, double rightEnd, double top)
    {
        const QString t = platform::Str(v);
        draw::text(c, rightEnd - c.TextWidth(t), top, t);
    }
    // Uses the measured text height, so the label stays centred on its tick at either font size.
    // vLabel instead takes the top edge from its caller.
    void vLabelCentred(double v, double y, double rightEnd)
    {
        const QString t = platform::Str(v);
        draw::text(c, rightEnd - c.TextWidth(t), y - c.TextHeight(t) / 2, t);
    }

    // The test covers a run of consecutive family numbers, so it depends on their order in the
    // enumeration.
    bool fftAxis() const
    {
        return family >= sel::FamilyMapAngleVsIndex && family <= sel::FamilyMapAngleVsWavelength && IsChecked(w.mnuFFT);
    }

    // Picks the axis by family and sub-type. The tests are independent ifs, not a chain, so a new
    // family that meets two of them would get two axes drawn over each other.
    void verticalAxis()
    {
        // The frequency axis replaces the family's own axis, hence the early return.
        if (fftAxis()) {
            frequencyAxis();
            return;
        }
        if ((family >= sel::FamilyImpulseResponse && family <= sel::FamilyMapAngleVsWavelength) ||
            family == sel::FamilyMapMobiusShift)
            linearVertical();
        // Named so that the calls to decades read as a direction: fromBottom puts yStart at the
        // bottom, !fromBottom puts it at the top.
        const bool fromBottom = true;
        if ((family == sel::FamilyMapQVsIndexAndSize || family == sel::FamilyMapQVsImagIndexAndSize) &&
            (sub == sel::mapQ::Q || sub == sel::mapQ::Q1))
            decades(fromBottom, false);
        if (family == sel::FamilyMapQVsIndexAndSize && sub == kOrderMapSubType) orderAxis();
        if (family == sel::FamilyMapQVsIndexAndSize && sub == sel::mapQ::RI) {
            // Minor ticks get numbers only on a short range: 1 to 10 has a ratio of 10 and is
            // labelled at the multiples too, 0.1 to 10 has a ratio of 100 and is labelled at the
            // decades.
            if (IsChecked(w.optXLog)) decades(!fromBottom, yEnd / yStart < 20);
            else linearV5();
        }
        if (family == sel::FamilyMapTwoParameter) {
            decades(fromBottom, false);
            mapRangeCopy();
        }
        if (family == sel::FamilyLeeDiagram && IsChecked(w.mnuXStepLog)) {
            // With yStart at the top, yEnd lies on B, so the end tick and label go there. They are
            // skipped when decades refuses the range. If yEnd is itself a decade, the label
            // repeats the one already at that spot.
            if (decades(!fromBottom, false)) {
                vTick(B, 120, L);
                vLabel(yEnd, L - 200, B - 100);
            }
            mapRangeCopy();
        }
    }

    // V1: the Fourier-map frequency axis, 0 at the panel's bottom edge to Fmax at its top.
    void frequencyAxis()
    {
        // A missing dialog or a field that does not give a positive number leaves the panel
        // without a frequency axis.
        const double fmax = w.dlogFFT2 ? ValueOf(w.dlogFFT2->txtFmax) : 0;
        if (!(fmax > 0)) return;
        const Steps s = verticalSteps(fmax, false);
        // Scaled between the data edges, not the frame edges. The minor ticks start at xLeft, 12
        // units inside the frame, so 68 of their 80 units show outside it.
        auto Y = [&](double v) { return yBottom - v * (yBottom - yTop) / fmax; };
        forSteps(0, fmax, s.minor, [&](double v) { vTick(Y(v), 80, xLeft); });
        forSteps(0, fmax, s.label, [&](double v) {
            vTick(Y(v), 120, L);
            vLabelCentred(v, Y(v), L - 200);
        });
    }

    // V2: linear, yStart at the top of the box, yEnd at its bottom.
    void linearVertical()
    {
        // The negated test also rejects a reversed range and NaN, and keeps r from being a zero
        // divisor in Y.
        const double r = yEnd - yStart;
        if (!(r > 0)) return;
        // A range of 0 to 180 passes the 100 row and gets a tick every 5 and a label every 20.
        const Steps s = verticalSteps(r, false);
        auto Y = [&](double v) { return T + (v - yStart) * (B - T) / r; };
        forSteps(yStart, yEnd, s.minor, [&](double v) { vTick(Y(v), special ? 100 : 80, L); });
        forSteps(yStart, yEnd, s.label, [&](double v) {
            vTick(Y(v), special ? 150 : 120, L);
            vLabelCentred(v, Y(v), special ? L - 250 : L - 200);
        });
    }

    // V5 linear form.
    void linearV5()
    {
        const double r = yEnd - yStart;
        if (!(r > 0)) return;
        // The strict table matters at its limits: a range of exactly 5 keeps steps of 0.1 and 0.5
        // here, where linearVertical would take 0.2 and 1.
        const Steps s = verticalSteps(r, true);
        auto Y = [&](double v) { return T + (v - yStart) * (B - T) / r; };
        forSteps(yStart, yEnd, s.minor, [&](double v) { vTick(Y(v), 80, L); });
        forSteps(yStart, yEnd, s.label, [&](double v) {
            vTick(Y(v), 120, L);
            vLabel(v, L - 200, Y(v) - 100);
        });
    }

    // V4: the order axis 0..Lmax.
    void orderAxis()
    {
        // The scale comes from the window's Lmax; yStart and yEnd play no part. Order 0 lies at
        // the top, with a tick for each order and a label for each tenth.
        const double lmax = w.Lmax;
        if (!(lmax > 0)) return;
        auto Y = [&](double v) { return T + v * (B - T) / lmax; };
        forSteps(0, lmax, 1, [&](double v) { vTick(Y(v), 80, L); });
        forSteps(0, lmax, 10, [&](double v) {
            vTick(Y(v), 120, L);
            vLabel(v, L - 200, Y(v) - 100);
        });
    }

    // The logarithmic variants: decades 1e-12 .. 1e12 within the range, with minor ticks at
    // their multiples. Returns false (nothing drawn) for a range a logarithm cannot span.
    bool decades(bool fromBottom, bool labelMinor)
    {
        // Rejects zero, negative, NaN, reversed and infinite ranges, so the logarithm below is
        // defined and span is a positive divisor.
        if (!(yStart > 0) || !(yEnd > yStart) || !std::isfinite(yEnd)) return false;
        const double span = std::log(yEnd / yStart);
        auto Y = [&](double v) {
            // q runs from 0 at yStart to 1 at yEnd. On a range of 1 to 100, the value 10 gives
            // 0.5, the middle of the frame.
            const double q = std::log(v / yStart) / span;
            return fromBottom ? B - (B - T) * q : T + (B - T) * q;
        };
        for (int n = -12; n <= 12; ++n) {
            const double v = std::pow(10.0, n);
            // The 0.1 percent margin keeps a decade that coincides with an end of the range, even
            // if pow or the entered limit is off in the last digits.
            if (!(0.999 * yStart < v && v < 1.001 * yEnd)) continue;
            vTick(Y(v), 120, L);
            vLabel(v, L - 200, Y(v) - 100);
            // For m = 1 and m = 10 the value is a decade, so the shorter tick falls on the long
            // one. The strict test below leaves out the ends themselves.
            for (int m = 1; m <= 10; ++m) {
                const double u = m * v;
                if (!(u > yStart && u < yEnd)) continue;
                vTick(Y(u), 80, L);
                if (labelMinor) vLabel(u, L - 200, Y(u) - 100);
            }
        }
        // True means that the range was accepted, not that a tick was drawn: 2 to 5 contains no
        // decade and still returns true.
        return true;
    }

    // Copies the range and step from the input fields into the window's map settings, with a tick
    // step of one fifth of the range: 0 to 10 gives 2. The fields are read afresh; the xStart and
    // xEnd of this drawing are not used.
    void mapRangeCopy()
    {
        w.MapXMax = ValueOf(w.txtXmax);
        w.MapXMin = ValueOf(w.txtXmin);
        w.MapXStep = ValueOf(w.cboStep);
        w.MapTickStep = (w.MapXMax - w.MapXMin) / 5;
    }

    // ---- horizontal axis ------------------------------------------------------------------

    bool convergence() const { return IsChecked(w.mnuMieGConv) || IsChecked(w.mnuMieGConv2); }
    bool leeRadius() const { return family == sel::FamilyLeeDiagram && sub == sel::lee::Radius; }

    // Divides by the width of the range, so callers check linearRange first.
    double Xlin(double v) const { return L + (v - xStart) * (R - L) / (xEnd - xStart); }
    // Needs a positive xStart and a larger xEnd; callers check logRange first.
    double Xlog(double v) const { return L + std::log(v / xStart) * (R - L) / std::log(xEnd / xStart); }
    void hTick(double x, double length) { draw::line(c, x, C, x, C + length); }
    // Centres the text on x, then moves it left by shift; offset is the distance of its top below
    // the frame.
    void hLabel(double x, const QString& t, double shift, double offset)
    {
        draw::text(c, x - shift - c.TextWidth(t) / 2, C + offset, t);
    }
    void hLabel(double x, double v, double shift, double offset)
    {
        // Rounding to four decimals hides the noise of repeated steps and of limits kept as float,
        // such as 0.1 stored as 0.1000000015.
        hLabel(x, platform::Str(numerics::RoundTo(v, 4)), shift, offset);
    }

    // The finiteness tests matter because an infinite end would still pass the comparison.
    bool linearRange() const { return xEnd > xStart && std::isfinite(xStart) && std::isfinite(xEnd); }
    bool logRange() const { return xStart > 0 && linearRange(); }

    // Offers GridLeeTicks one row per decade from 0.01 to 1000. On the logarithmic scale each row
    // covers its own decade and the last adds the single tick at 1000. On the linear scale each
    // row is a pitch for the whole range, and pitches too fine to see are dropped there.
    void decadeSet(AxisScale scale)
    {
        static const double rows[][3] = {{0.01, 0.1, 0.01}, {0.1, 1, 0.1},    {1, 10, 1},
                                         {10, 100, 10},     {100, 1000, 100}, {1000, 1000, 1000}};
        for (const auto& r : rows) GridLeeTicks(w, scale, r[0], r[1], r[2], xStart, xEnd, L, R, C, 80);
    }

    void horizontalAxis()
    {
        // The Lee diagram by radius takes its range from the input fields, not from the caller.
        // This must precede all ticks and labels, since Xlog and decadeSet read xStart and xEnd.
        if (leeRadius()) {
            w.ScanMin = float(ValueOf(w.txtRadius));
            w.ScanMax = float(ValueOf(w.txtRmax));
            xStart = w.ScanMin;
            xEnd = w.ScanMax;
        }
        if (convergence()) convergenceAxis();
        else minorDecades();

        if (leeRadius()) leeRadiusLabels();
        if (family == sel::FamilyLeeDiagram && sub == sel::lee::RefractiveIndex) leeIndexLabels();
        if (family == sel::FamilyLeeDiagram && (sub == sel::lee::MobiusAz || sub == sel::lee::MobiusH)) mobiusLabels();
        if (family == sel::FamilyImpulseResponse ||
            (family >= sel::FamilyMapAngleVsIndex && family <= sel::FamilyMapTwoParameter))
            linearLabels();
        // H7: the end ticks, on a range that can carry an axis.
        if (!convergence() && !(leeRadius() ? logRange() : linearRange())) return;
        // The convergence axis gets its end ticks whatever xStart and xEnd are, because its scale
        // runs from 0 to Mmax.
        hTick(L, special ? 150 : 100);
        hTick(R, special ? 150 : 100);
    }

    // H1: the azimuthal order 0..Mmax of the convergence maps.
    void convergenceAxis()
    {
        // Replaces the swept range by the orders 0 to Mmax; without a positive Mmax there are no
        // order marks.
        const double mmax = w.Mmax;
        if (!(mmax > 0)) return;
        auto X = [&](double v) { return L + v * (R - L) / mmax; };
        forSteps(0, mmax, 1, [&](double v) { hTick(X(v), 100); });
        forSteps(0, mmax, 10, [&](double v) {
            hTick(X(v), 100);
            hLabel(X(v), v, 45, 100);
        });
    }

    // H2: the minor ticks of the swept parameter.
    void minorDecades()
    {
        const bool twoParameter =
            family == sel::FamilyMapTwoParameter && (sub == sel::mapTwo::RealImag || sub == sel::mapTwo::RealVsImag);
        if (family == sel::FamilyMapAngleVsIndex || family == sel::FamilyMapAngleVsImagIndex ||
            family == sel::FamilyMapQVsIndexAndSize || family == sel::FamilyMapQVsImagIndexAndSize || twoParameter)
            decadeSet(AxisScale::Linear);
        if (leeRadius()) decadeSet(AxisScale::Logarithmic);
        if ((family == sel::FamilyMapAngleVsSize && sub == sel::mapSize::Radius) ||
            family == sel::FamilyMapAngleVsWavelength) {
            if (!logRange()) return;
            // Above a ratio of 20 the decade pitches are offered; below it one step fitted to xEnd
            // is enough.
            if (xEnd / xStart > 20) {
                decadeSet(AxisScale::Linear);
            } else {
                // Starts one decade below that of xEnd and widens fivefold if more than ten steps
                // would fit. For 400 to 700 the step is 10, thirty steps fit, so it becomes 50.
                // For 5 to 10 it stays at 1.
                double step = std::pow(10.0, platform::Int(numerics::Log10Safe(xEnd) - 1));
                if ((xEnd - xStart) / step > 10) step *= 5;
                // Passing the step as both first and third value makes their quotient 1, so
                // GridLeeTicks uses the step unchanged.
                GridLeeTicks(w, AxisScale::Linear, step, xEnd, step, xStart, xEnd, L, R, C, 80);
            }
        }
    }

    // H3: decade, integer and end labels of the Lee diagram by radius.
    void leeRadiusLabels()
    {
        if (!logRange()) return;
        const double sh = special ? 70 : 40, off = special ? 100 : 140;
        // Exponent of the first decade at or above xStart; adding slightly less than 1 keeps an
        // exact power from moving up. The loop runs to e2 + 1, the last decade within xEnd. For
        // 0.5 to 50, e1 and e2 are both 0, and the labels are 1 and 10.
        const int e1 = int(platform::Int(std::log(xStart) / 2.302585093 + 0.99999));
        const int e2 = int(platform::Int(std::log(xEnd) / 2.302585093 - 0.999));
        for (int n = e1; n <= e2 + 1; ++n) {
            const double v = std::pow(10.0, n);
            hTick(Xlog(v), 100);
            hLabel(Xlog(v), platform::Str(v), 40, 140);
        }
        // Steps of 1 are labelled only within a single decade, 1 to 10; on a wider logarithmic
        // range they would crowd together.
        if (xStart >= 1 && xEnd <= 10) {
            forSteps(xStart, xEnd, 1, [&](double v) {
                hTick(Xlog(v), 100);
                hLabel(Xlog(v), v, sh, off);
            });
        }
        hTick(L, 100);
        hLabel(L, xStart, sh, off);
        hTick(R, 100);
        hLabel(R, xEnd, sh, off);
    }

    // H4: the Lee diagram by refractive index.
    void leeIndexLabels()
    {
        if (!linearRange()) return;
        const double width = xEnd - xStart;
        // Below a width of 0.1 labels go every 0.01: twice the tick step, as in the other rows.
        Steps s{0.005, 0.01};
        // The chain runs from wide to narrow. For 1.3 to 1.5 the subtraction gives slightly less
        // than 0.2; the tolerance in atLeast still selects 0.02 and 0.05.
        if (atLeast(width, 0.9)) s = {0.1, 0.2};
        else if (atLeast(width, 0.5)) s = {0.05, 0.1};
        else if (atLeast(width, 0.2)) s = {0.02, 0.05};
        else if (atLeast(width, 0.1)) s = {0.01, 0.02};
        forSteps(xStart, xEnd, s.minor, [&](double v) { hTick(Xlin(v), 100); });
        forSteps(xStart, xEnd, s.label, [&](double v) {
            hTick(Xlin(v), 100);
            hLabel(Xlin(v), v, 50, 100);
        });
    }

    // H5: the Mobius Lee diagrams (azimuth or sun elevation in degrees).
    void mobiusLabels()
    {
        if (!linearRange()) return;
        forSteps(xStart, xEnd, 10, [&](double v) { hTick(Xlin(v), 100); });
        // Azimuth is labelled every 30 degrees, sun elevation at each 10-degree tick.
        forSteps(xStart, xEnd, sub == sel::lee::MobiusAz ? 30 : 10, [&](double v) {
            hTick(Xlin(v), 100);
            hLabel(Xlin(v), platform::Str(numerics::RoundTo(v, 0)), 50, 100);
        });
    }

    // H6: the linear axis of the impulse response and the maps.
    void linearLabels()
    {
        if (!linearRange()) return;
        const double d = xEnd - xStart;
        // Rounding to three significant digits removes subtraction noise before the table's strict
        // comparisons. 1.6 - 1.3 comes out just above 0.3 and would take the 0.3 row; rounded, it
        // gets 0.01 and 0.05 from the 0.12 row.
        const double r = numerics::RoundTo(d, 2 - platform::Int(numerics::Log10Safe(d)));
        if (!(r > 0)) return;
        const Steps s = horizontalSteps(r);
        // Starts at the label multiple at or below xStart, so marks fall on round values: with
        // xStart 130 and a label step of 50 the count starts at 100 and the first mark inside is
        // 150.
        const double s0 = s.label * platform::Int(xStart / s.label);
        const double e0 = s.label * platform::Int(xEnd / s.label) + 1;
        // Strict at both ends, because the ends get their own labels below and their ticks from
        // horizontalAxis.
        auto inside = [&](double v) { return v > xStart && v < xEnd; };
        // The ends are printed to the precision of the labels; a round value too close to one of
        // them keeps its tick and gives up its label.
        const double first = graph::AxisEndValue(xStart, s.label), last = graph::AxisEndValue(xEnd, s.label);
        // Must round as hLabel does, or the measured width would belong to a different text from
        // the printed one.
        auto text = [](double v) { return platform::Str(numerics::RoundTo(v, 4)); };
        auto halfWidth = [&](double v) { return c.TextWidth(text(v)) / 2; };
        // Demands 60 units between a label and either end label. With half widths of 150, a label
        // must be centred more than 360 units from L. The leftward shift of 40 is the same for all
        // three and cancels out.
        auto clearOfEnds = [&](double v) {
            const double x = Xlin(v), gap = 60;
            return x - halfWidth(v) > L + halfWidth(first) + gap && x + halfWidth(v) < R - halfWidth(last) - gap;
        };
        forSteps(s0, e0, s.label, [&](double v) {
            if (!inside(v)) return;
            hTick(Xlin(v), special ? 150 : 120);
            if (clearOfEnds(v)) hLabel(Xlin(v), v, 40, 140);
        });
        hLabel(L, first, 40, 140);
        hLabel(R, last, 40, 140);
        forSteps(s0, e0, s.minor, [&](double v) {
            if (inside(v)) hTick(Xlin(v), special ? 100 : 75);
        });
    }

    // ---- the title of the horizontal axis -------------------------------------------------

    void title(const QString& t, double offset) { draw::text(c, (L + R) / 2 - c.TextWidth(t) / 2, C + offset, t); }

    // The impulse response prints its own title and leaves t empty, so the final test does not
    // print a second one. Families that set no text get no title.
    void horizontalTitle()
    {
        if (family == sel::FamilyImpulseResponse)
            title(w.ImpulseAxisMode == 2 ? QStringLiteral("Time (fs)") : QStringLiteral("Wavelength number"),
                  special ? 400 : 300);
        // The micro sign is built from its code, so it does not depend on the encoding of the
        // source. The string also closes the bracket opened by "Radius (" and "Diameter (".
        const QString micro = QString(QChar(0xB5)) + QStringLiteral("m)");
        QString t;
        const bool f20 = family == sel::FamilyLeeDiagram;
        if ((f20 && sub == sel::lee::Radius) || (family == sel::FamilyMapAngleVsSize && sub == sel::mapSize::Radius))
            t = QStringLiteral("Radius (") + micro;
        if (f20 && sub == sel::lee::RefractiveIndex) t = QStringLiteral("Refractive index");
        if ((f20 && sub == sel::lee::MobiusAz) || (family == sel::FamilyMapMobiusShift && sub == sel::SingleGraph))
            t = QStringLiteral("Azimuth (degrees)");
        if (f20 && sub == sel::lee::MobiusH) t = QStringLiteral("Sun elevation (degrees)");
        if (family == sel::FamilyMapAngleVsIndex && sub == sel::mapIndex::Sphere)
            t = QStringLiteral("Refractive index of sphere");
        if (family == sel::FamilyMapAngleVsIndex && sub == sel::mapIndex::Medium)
            t = QStringLiteral("Refractive index of medium");
        if (family == sel::FamilyMapAngleVsImagIndex || family == sel::FamilyMapQVsImagIndexAndSize)
            t = QStringLiteral("Imaginary refractive index");
        if (family == sel::FamilyMapAngleVsWavelength ||
            (family == sel::FamilyMapTwoParameter &&
             (sub == sel::mapTwo::RadiusWavelength || sub == sel::mapTwo::CRadiusWavelength)))
            t = QStringLiteral("Wavelength (nm)");
        if (family == sel::FamilyMapAngleVsSize && sub == sel::mapSize::Diameter)
            t = QStringLiteral("Diameter (") + micro;
        if (family == sel::FamilyMapAngleVsSize && sub == sel::mapSize::SizeParameter)
            t = QStringLiteral("Size parameter x");
        if (!t.isEmpty()) title(t, 400);
    }
};

}  // namespace

// The first four numbers are canvas positions, the last four the parameter values at those edges.
// Besides drawing, the call writes ColourBarY and, for some families, the scan range or map
// settings of the window. The canvas keeps the new BackColor and a black ForeColor.
void DrawMapAxes(app::MainWindow& w, double xLeft, double xRight, double yTop, double yBottom, double xStart,
                 double xEnd, double yStart, double yEnd)
{
    Axes(w, xLeft, xRight, yTop, yBottom, xStart, xEnd, yStart, yEnd).drawAll();
}

// Draws ticks from yMax1 down by yDiff2, mapping values x21 to x22 onto positions xmin1 to xmax1.
// The logarithmic scale walks from t1 to t2 in steps of t3; the linear one ignores t2 and uses t1
// and t3 only to find its pitch.
void GridLeeTicks(app::MainWindow& w, AxisScale scale, double t1, double t2, double t3, double x21, double x22,
                  double xmin1, double xmax1, double yMax1, double yDiff2)
{
    platform::Canvas& c = w.canvas();
    // An empty, reversed or non-finite range draws nothing, which also protects the divisions by
    // its width and by its logarithm.
    if (!(x22 > x21) || !std::isfinite(x21) || !std::isfinite(x22)) return;
    auto tick = [&](double x) { draw::line(c, x, yMax1, x, yMax1 + yDiff2); };
    if (scale == AxisScale::Linear) {
        if (!(t3 != 0)) return;
        const double q = t1 / t3;
        // A whole quotient keeps t1 as the step: 10 and 10 give 10. Otherwise the step is the
        // integer part of the quotient: 5 and 2 give 2.
        const double step = q == std::floor(q) ? t1 : platform::Int(q);
        const double perUnit = (xmax1 - xmin1) / (x22 - x21);
        // Drops ticks closer than 15 units. For 1 to 100 across 9900 units, one unit of value is
        // 100 wide: steps of 0.01 and 0.1 are refused, a step of 1 is drawn.
        if (!(step > 0) || !(step * std::fabs(perUnit) >= 15)) return;
        forSteps(x21, x22, step, [&](double v) { tick(xmin1 + (v - x21) * perUnit); });
        return;
    }
    if (!(x21 > 0)) return;
    const double span = std::log(x22 / x21);
    const double tol = 1e-9;
    forSteps(t1, t2, t3, [&](double v) {
        // Ticks outside the range are skipped, with a tiny margin so that rounding in the steps
        // does not lose one on an end. For 2 to 50, the row 1 to 10 contributes from 2 upward and
        // the row 10 to 100 up to 50.
        if (v >= x21 * (1 - tol) && v <= x22 * (1 + tol)) tick(xmin1 + std::log(v / x21) * (xmax1 - xmin1) / span);
    });
}

}  // namespace maps
