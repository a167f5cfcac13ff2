// The pictures of a run over several wavelengths: the colour maxima scan, the coloured curves,
// the colour strips (box per angle or cubic), the Lee-diagram and map columns, the sky-colour
// table, and the finishing of every screen colour.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <cmath>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "colour/ColourMath.h"
#include "colour/Render.h"
#include "graph/Graph.h"
#include "numerics/Complex.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "run/Codes.h"
#include "selection/GraphFamily.h"

namespace colour {

namespace {

using Channels = std::array<double, 3>;

// Index conversions go through here: at a step of 0.5 degrees, 45 degrees gives 45 / 0.5 + 1 =
// index 91. `out` starts at 0, the result when the conversion stores nothing.
int roundEven(double v)
{
    int32_t out = 0;
    platform::tryCLng(v, out, -100000000, 100000000);
    return out;
}

// The last angle index of the grid, 180 degrees.
int lastAngleIndex(const app::MainWindow& w) { return 2 * w.PointsPer90 - 1; }

// Cells outside the grid read as 0, so a neighbour beyond the stored angles adds nothing instead
// of reading foreign memory.
double slotAt(const run::DoubleGrid& f, int slot, int j) { return f.inside(slot, j) ? f(slot, j) : 0.0; }

// The red, green and blue of one polarisation at angle index j, by the layout the run stored.
Channels rawChannels(const app::MainWindow& w, const run::DoubleGrid& f, int j)
{
    Channels c{0, 0, 0};
    // With sums per wavelength, slot k holds the intensity of wavelength k and the colour is
    // formed here: intensities 2 and 1 with red weights 10 and 30 give red 50. Otherwise slots 1
    // to 3 already hold red, green and blue. Slot 0 is left out in both layouts; PlotNColour takes
    // its intensity curves from it.
    if (w.SumsPerWavelength) {
        for (int k = 1; k <= w.SumsWavelengths; ++k) {
            const double v = slotAt(f, k, j);
            c[0] += v * w.WavelengthR[std::size_t(k)];
            c[1] += v * w.WavelengthG[std::size_t(k)];
            c[2] += v * w.WavelengthB[std::size_t(k)];
        }
    } else {
        for (int k = 0; k < 3; ++k) c[std::size_t(k)] = slotAt(f, k + 1, j);
    }
    return c;
}

// The neighbour indices of the sun's disc, mirrored about 0 and (except for the heiligenschein
// method) about 180 degrees.
int forward(const app::MainWindow& w, int j)
{
    // With PointsPer90 = 91 the last index is 181. Index 183 would be 182 degrees and becomes 179,
    // which is 178 degrees.
    const int L = lastAngleIndex(w);
    if (j > L && w.CalcType != run::MethodHeiligenschein) j = 2 * L - j;
    return j;
}
// Index 1 is 0 degrees, so index 0 (one step below) becomes 2 and index -1 becomes 3.
int backward(int j) { return j < 1 ? 2 - j : j; }

// Weighted mean over the sun's disc: the centre counts 1, both neighbours at distance k count
// SunKernel[k], and the total is divided by SunKernelSum. With kernel[1] = 0.5 and sum 2, the
// values 4, 6, 4 give (6 + 0.5 * 8) / 2 = 5. A flat curve keeps its level only if the sum equals 1
// plus twice the weights used. `valueAt` may return a number or a set of channels.
template <class F>
auto sunSmoothed(const app::MainWindow& w, int j, F valueAt)
{
    auto v = valueAt(j);
    for (int k = 1; k <= w.SunHalfWidth && k < int(w.SunKernel.size()); ++k) {
        const double K = w.SunKernel[std::size_t(k)];
        auto a = valueAt(forward(w, j + k));
        auto b = valueAt(backward(j - k));
        if constexpr (std::is_same_v<decltype(v), double>) {
            v += K * (a + b);
        } else {
            for (std::size_t c = 0; c < v.size(); ++c) v[c] += K * (a[c] + b[c]);
        }
    }
    // A sum of 0 means no kernel has been set up; dividing by 1 then leaves the values finite.
    const double s = w.SunKernelSum != 0 ? w.SunKernelSum : 1;
    if constexpr (std::is_same_v<decltype(v), double>) {
        v /= s;
    } else {
        for (auto& x : v) x /= s;
    }
    return v;
}

bool sunOn(const app::MainWindow& w) { return app::IsChecked(w.optSun); }

// The colour the strips, curves and maxima work with: smoothed over the disc when the sun is
// chosen, otherwise the plain value. PlotN finds its maxima through this same function, so they
// belong to the values that are drawn.
Channels channels(const app::MainWindow& w, const run::DoubleGrid& f, int j)
{
    if (!sunOn(w)) return rawChannels(w, f, j);
    return sunSmoothed(w, j, [&](int i) { return rawChannels(w, f, i); });
}

// Photo is the fallback, so a rule exists even when none of the three menu items is marked.
SaturationRule saturationRule(const app::MainWindow& w)
{
    if (app::IsChecked(w.mnuPeakWhite)) return SaturationRule::PeakWhite;
    if (app::IsChecked(w.mnuFreeze)) return SaturationRule::Freeze;
    return SaturationRule::Photo;
}

// Saturation when a channel exceeds 255, gamma unless "None", negatives to 0.
void finish(app::MainWindow& w, double& r, double& g, double& b)
{
    // The test must stand here because the peak-white rule whitens any colour passed to it.
    // Saturation comes before gamma: a channel limited to 255 is mapped to 255 again by the gamma
    // curve, while a larger one would leave the range.
    if (r > 255 || g > 255 || b > 255) Saturation(w, r, g, b);
    if (!app::IsChecked(w.mnuGammaNone)) GammaCorrect(w, r, g, b);
    r = std::max(r, 0.0);
    g = std::max(g, 0.0);
    b = std::max(b, 0.0);
}

// Brings a raw colour to the screen scale: with brightness 2 and maximum 100, a value of 50
// becomes 255. A maximum of 0 or less gives black. The cast rounds to single precision.
void scale(double brightness, double max, Channels& c)
{
    for (auto& v : c) v = max > 0 ? float(brightness * 255 * v / max) : 0.0;
}

void stripLabels(app::MainWindow& w, long colour, const char* third)
{
    platform::Canvas& cv = w.canvas();
    cv.PushFont();
    cv.FontName = QStringLiteral("Small Fonts");
    cv.FontSize = 7;
    cv.FontBold = false;
    cv.ForeColor = colour;
    const char* texts[3] = {"Perpendicular", "Parallel", third};
    // The labels stand 175 twips apart, and the top label of the intensity axis begins 100 twips
    // below the last one, its exponent 275 twips left of the graph: where the screen's font is
    // larger than that, a smaller size keeps them apart.
    const double room = w.GraphLeft - 275 - 30;
    // Both limits must hold: a height of 150 leaves 25 twips of the 175 between labels, and the
    // widest text has to end left of the axis numbers. The loop below shrinks the font in quarter
    // points and gives up at size 5 even if the texts still do not fit.
    auto fits = [&] {
        if (cv.TextHeight(QStringLiteral("Xg")) > 150) return false;
        for (const char* t : texts)
            if (cv.TextWidth(QString::fromLatin1(t)) > room) return false;
        return true;
    };
    while (cv.FontSize > 5 && !fits()) cv.FontSize -= 0.25;
    for (int k = 0; k < 3; ++k) {
        cv.CurrentX = 0;
        cv.CurrentY = 2800 + 175 * k;
        cv.Print(QString::fromLatin1(texts[k]));
    }
    cv.PopFont();
}

bool mapFamily(int g) { return g >= selection::FamilyImpulseResponse; }

// Where this holds, PlotBow fills the third panel with the difference of the two polarisations
// instead of their mean, and uses the column's own maximum for "Absolute" scaling.
bool efficiencyMap(const app::MainWindow& w)
{
    const int g = w.GraphType, s = w.GraphSubType;
    return (g == selection::FamilyMapQVsIndexAndSize && s <= 2) || g == selection::FamilyMapQVsImagIndexAndSize ||
           (g == selection::FamilyMapTwoParameter && s <= 2);
}

}  // namespace

// The sign of the entry is dropped, so a negative factor cannot produce negative colours.
double BrightnessOf(const app::MainWindow& w) { return std::fabs(app::ValueOf(w.cboBright)); }

void Saturation(app::MainWindow& w, double& c1, double& c2, double& c3) { Saturate(saturationRule(w), c1, c2, c3); }

// Looks at mnuGammaA alone and falls back to the group rule. "None" is not recognised here, so
// callers test mnuGammaNone before calling.
void GammaCorrect(app::MainWindow& w, double& r, double& g, double& b)
{
    Gamma(app::IsChecked(w.mnuGammaA) ? GammaRule::Individual : GammaRule::Group, r, g, b);
}

void ColourSet(app::MainWindow& w, double& r, double& g, double& b)
{
    r = std::max(r, 0.0);
    g = std::max(g, 0.0);
    b = std::max(b, 0.0);
    w.canvas().ForeColor = PackRGB(r, g, b);
}

void SmoothedChannels(const app::MainWindow& w, const run::DoubleGrid& f, int j, double rgb[3])
{
    const Channels c = channels(w, f, j);
    for (std::size_t k = 0; k < 3; ++k) rgb[k] = c[k];
}

// Must describe how the sum grids were really filled: rawChannels, UnpolarisedMeans and
// PlotNColour choose their slots by these two values, and a wrong flag would read wavelength
// intensities as red, green and blue.
void StoreSumLayout(app::MainWindow& w, bool perWavelength, int wavelengths)
{
    w.SumsPerWavelength = perWavelength;
    w.SumsWavelengths = wavelengths;
}

// Raises the running colour maxima with the angle in AngleLoop. The maxima only grow here, so a
// new scan has to start from reset values, and each angle must pass through before the strips that
// divide by them are drawn.
void PlotN(app::MainWindow& w)
{
    const int j = w.AngleLoop;
    const Channels p = channels(w, w.ColourSumPerp, j);
    const Channels q = channels(w, w.ColourSumPar, j);
    for (double v : p)
        if (v > w.MaxPerp) w.MaxPerp = v;
    for (double v : q)
        if (v > w.MaxPar) w.MaxPar = v;
    if (w.MaxPerp > w.MaxBoth) w.MaxBoth = w.MaxPerp;
    if (w.MaxPar > w.MaxBoth) w.MaxBoth = w.MaxPar;
    // The unpolarised maximum comes from the means at one angle and channel, not from the two
    // maxima: 10 and 4 give 7. Peaks at different angles therefore do not add up.
    for (std::size_t c = 0; c < 3; ++c) {
        const double u = (p[c] + q[c]) / 2;
        if (u > w.MaxUnpol) w.MaxUnpol = u;
    }
}

// Draws one intensity curve `e0` over x1..x2 and y1..y2, coloured angle by angle from the sums
// `f0`. With mnuInterpolate marked, a cubic through four neighbouring points replaces the straight
// segments. Pen style and width are taken from the menus and reset at the end. GraphWidth and
// GraphHeight serve as the right and bottom edges, not as sizes.
void PlotColour(app::MainWindow& w, run::DoubleGrid& f0, std::vector<double>& e0, double x1, double x2, double y1,
                double y2)
{
    platform::Canvas& cv = w.canvas();
    if (app::IsChecked(w.mnuSolid)) cv.DrawStyle = platform::vbSolid;
    else if (app::IsChecked(w.mnuDash)) cv.DrawStyle = platform::vbDash;
    else if (app::IsChecked(w.mnuDot)) cv.DrawStyle = platform::vbDot;
    if (app::IsChecked(w.mnuDrawWidth1)) cv.DrawWidth = 1;
    else if (app::IsChecked(w.mnuDrawWidth2)) cv.DrawWidth = 2;

    const double step = app::ValueOf(w.cboStep);
    // Without a positive step the former index range stays in force, which avoids a division by
    // zero.
    if (step > 0) {
        w.XFirst = roundEven(x1 / step + 1);
        w.XLast = roundEven(x2 / step + 1);
    }
    const bool cubic = app::IsChecked(w.mnuInterpolate);
    const bool logY = app::IsChecked(w.optLog);
    const double span = w.XLast - w.XFirst;
    bool havePrev = false;
    double xp = 0, yp = 0;
    std::array<double, 4> PX{}, PY{};
    bool haveSub = false;
    double sx = 0, sy = 0;
    const double top = w.GraphTop, bottom = w.GraphHeight;

    // Draws a short segment only when both its ends lie inside the frame, so the cubic curve stops
    // at the last fine point before the edge. The point is remembered even when nothing is drawn,
    // which lets the curve resume when it comes back.
    auto subPoint = [&](double x, double y) {
        if (haveSub && sy >= top && sy <= bottom && y >= top && y <= bottom) cv.Line(sx, sy, x, y);
        sx = x;
        sy = y;
        haveSub = true;
    };
    // Lagrange cubic through the four buffered points, which stand at u = -1, 0, 1 and 2, drawn in
    // tenths. At u = 0 the other three terms vanish and y is PY[1]. The formula for x is linear
    // because the angles are evenly spaced.
    auto piece = [&](double u0, double u1) {
        for (int n = 0; n <= int(std::lround((u1 - u0) * 10)); ++n) {
            const double u = u0 + 0.1 * n;
            const double x = PX[1] + u * (PX[2] - PX[1]);
            const double y = -PY[0] * u * (u - 1) * (u - 2) / 6 + PY[1] * (u + 1) * (u - 1) * (u - 2) / 2 -
                             PY[2] * (u + 1) * u * (u - 2) / 2 + PY[3] * (u + 1) * u * (u - 1) / 6;
            subPoint(x, y);
        }
    };

    for (int k = w.CalcFirst; k <= w.CalcLast; ++k) {
        Channels s = channels(w, f0, k);
        // The colour of the curve shows hue, not intensity: the largest channel is stretched to
        // 255, so (2, 1, 0) becomes (255, 127.5, 0). A maximum of 0 is replaced by 1, which gives
        // black without a division by zero.
        double M = std::max({0.0, s[0], s[1], s[2]});
        if (M == 0) M = 1;
        const double R = 255 * s[0] / M, G = 255 * s[1] / M, B = 255 * s[2] / M;
        if (app::IsChecked(w.mnuTrueColour)) {
            cv.ForeColor = PackRGB(R, G, B);
        } else {
            graph::LineColour(w);
            if (app::IsChecked(w.mnuSizeSpecial) && w.PolPass == 0) cv.ForeColor = w.CurveColour;
        }
        // The calculated range may reach beyond the plotted one to feed the sun's disc; those
        // extra angles are not drawn. The span test also protects the division for x.
        if (k < w.XFirst || k > w.XLast || span <= 0) continue;
        const double e = k < int(e0.size()) ? e0[std::size_t(k)] : 0.0;
        const double x = w.GraphLeft + (w.GraphWidth - w.GraphLeft) * (k - w.XFirst) / span;
        double y;
        if (logY) {
            // Values that have no logarithm are put on the bottom edge. With y1 = 1 and y2 = 100,
            // a value of 10 lands halfway up.
            y = (e == 0 || !(y1 > 0) || !(y2 > 0) || !(e > 0))
                    ? bottom
                    : bottom + (top - bottom) * std::log(e / y1) / std::log(y2 / y1);
        } else {
            y = y2 != y1 ? bottom + (top - bottom) * (e - y1) / (y2 - y1) : bottom;
        }
        if (!cubic) {
            if (havePrev) {
                double ax = xp, ay = yp, bx = x, by = y;
                // Cuts the segment at the frame. The slope is dx/dy, hence the test against a
                // nearly level segment. With top = 100, a segment from (100, 50) to (200, 150) has
                // slope 1 and starts at (150, 100) instead. If both ends lie beyond the same edge,
                // both move to the same point.
                if (std::fabs(y - yp) > 0.01) {
                    const double slope = (x - xp) / (y - yp);
                    if (yp < top) ax = xp + (top - yp) * slope, ay = top;
                    if (y < top) bx = xp + (top - yp) * slope, by = top;
                    if (yp > bottom) ax = xp + (bottom - yp) * slope, ay = bottom;
                    if (y > bottom) bx = xp + (bottom - yp) * slope, by = bottom;
                }
                cv.Line(ax, ay, bx, by);
            }
            xp = x;
            yp = y;
            havePrev = true;
            continue;
        }
        // The cubic needs four points, so the first three are just collected, and a range with
        // fewer draws no curve.
        const int n = k - w.XFirst;
        if (n < 3) {
            PX[std::size_t(n)] = x;
            PY[std::size_t(n)] = y;
            continue;
        }
        PX[3] = x;
        PY[3] = y;
        // Each piece normally covers the middle interval of the four points. The first piece also
        // covers the interval before it and the last angle the one after it, because no further
        // points exist there.
        if (n == 3) piece(-1, 1);
        else piece(0, 1);
        if (k == w.XLast) piece(1, 2);
        // Slides the window on by one point, leaving slot 3 free for the next angle.
        for (int i = 0; i < 3; ++i)
            PX[std::size_t(i)] = PX[std::size_t(i) + 1], PY[std::size_t(i)] = PY[std::size_t(i) + 1];
    }
    cv.DrawStyle = platform::vbSolid;
    cv.DrawWidth = 1;
}

// Fills the unpolarised grid with the mean of the two polarisations in whichever layout the sums
// have. Slot 0 is not written; its mean is formed in PlotNColour as Curve3.
void UnpolarisedMeans(app::MainWindow& w)
{
    const int slotCount = w.SumsPerWavelength ? w.SumsWavelengths : 3;
    auto& U = w.ColourSumUnpol;
    for (int k = 1; k <= slotCount; ++k)
        for (int j = w.CalcFirst; j <= w.CalcLast; ++j)
            if (U.inside(k, j)) U(k, j) = (slotAt(w.ColourSumPerp, k, j) + slotAt(w.ColourSumPar, k, j)) / 2;
}

// Draws a finished run over several wavelengths. It prepares the unpolarised sums and the
// intensity curves, then shows either the split intensity and polarisation picture, or the
// coloured curves chosen in cboPol followed by the strips.
void PlotNColour(app::MainWindow& w)
{
    const int N = w.NumWavelengths;
    auto ensure = [&](std::vector<double>& c) {
        // Curves are indexed by angle up to CalcLast, so the size must be one more. They are
        // enlarged but not shrunk.
        if (int(c.size()) <= w.CalcLast) c.resize(std::size_t(std::max(w.CalcLast, 0)) + 1, 0.0);
    };
    for (auto* c : {&w.Curve1, &w.Curve2, &w.Curve3, &w.Curve4, &w.Curve5, &w.Curve6}) ensure(*c);
    const int slotCount = w.SumsPerWavelength ? w.SumsWavelengths : 3;
    auto& U = w.ColourSumUnpol;
    // With components wanted, each wavelength is displayed as a curve set of its own, and the
    // unpolarised means are stored in the same pass. WavelengthIndex must be set before Display is
    // called. Curves 1 to 3 are only borrowed here and are refilled with the totals below.
    if (w.SumsPerWavelength && app::IsChecked(w.chkComponents)) {
        for (int k = 1; k <= slotCount; ++k) {
            w.WavelengthIndex = k;
            for (int j = w.CalcFirst; j <= w.CalcLast; ++j) {
                const double a = slotAt(w.ColourSumPerp, k, j), b = slotAt(w.ColourSumPar, k, j);
                if (U.inside(k, j)) U(k, j) = (a + b) / 2;
                w.Curve1[std::size_t(j)] = a;
                w.Curve2[std::size_t(j)] = b;
                w.Curve3[std::size_t(j)] = (a + b) / 2;
            }
            graph::Display(w, w.Curve1, w.Curve2, w.Curve3);
        }
    } else {
        UnpolarisedMeans(w);
    }
    (void)N;
    const bool smooth = w.GraphType < 10 && sunOn(w);
    for (int j = w.CalcFirst; j <= w.CalcLast; ++j) {
        double a = slotAt(w.ColourSumPerp, 0, j), b = slotAt(w.ColourSumPar, 0, j);
        if (smooth) {
            a = sunSmoothed(w, j, [&](int i) { return slotAt(w.ColourSumPerp, 0, i); });
            b = sunSmoothed(w, j, [&](int i) { return slotAt(w.ColourSumPar, 0, i); });
        }
        w.Curve1[std::size_t(j)] = a;
        w.Curve2[std::size_t(j)] = b;
        w.Curve3[std::size_t(j)] = (a + b) / 2;
    }
    if (app::IsChecked(w.mnuIntPol)) {
        if (w.PlotType != run::PlotOver) w.canvas().Cls();
        const double t = w.GraphTop, b = w.GraphHeight;
        w.OverlayPass = 0;
        // Splits the frame in two by moving its edges: from 1000 to 5000, the intensity gets 1000
        // to 2800 and the polarisation 3200 to 5000. Both edges must be restored before returning,
        // since other drawing code reads the same fields.
        w.GraphHeight = t + 0.45 * (b - t);
        graph::Display(w, w.Curve1, w.Curve2, w.Curve3);
        w.GraphHeight = b;
        w.GraphTop = t + 0.55 * (b - t);
        w.OverlayPass = 1;
        for (int j = w.CalcFirst; j <= w.CalcLast; ++j) {
            const double p = w.Curve1[std::size_t(j)], q = w.Curve2[std::size_t(j)];
            // Degree of polarisation: 3 and 1 give 0.5. The sum is tested first, so an angle
            // without light gives 0 instead of a division by zero.
            w.Curve4[std::size_t(j)] = (p == 0 && q == 0) || p + q == 0 ? 0 : (p - q) / (p + q);
            w.Curve5[std::size_t(j)] = w.Curve6[std::size_t(j)] = 0;
        }
        graph::Display(w, w.Curve4, w.Curve5, w.Curve6);
        w.OverlayPass = 0;
        w.GraphTop = t;
        w.GraphHeight = b;
        return;
    }
    const QString pol = app::TextOf(w.cboPol);
    const bool all = pol == QLatin1String("All 3"), both = pol == QLatin1String("Both");
    if (all || both || pol == QLatin1String("Perpendicular")) {
        // PolPass must be set before each call: PlotColour looks at it when it chooses the curve's
        // colour.
        w.PolPass = 1;
        PlotColour(w, w.ColourSumPerp, w.Curve1, w.XMin, w.XMax, w.YAxisMin, w.YAxisMax);
    }
    if (all || both || pol == QLatin1String("Parallel")) {
        w.PolPass = 0;
        PlotColour(w, w.ColourSumPar, w.Curve2, w.XMin, w.XMax, w.YAxisMin, w.YAxisMax);
    }
    if (all || pol == QLatin1String("Unpolarised"))
        PlotColour(w, w.ColourSumUnpol, w.Curve3, w.XMin, w.XMax, w.YAxisMin, w.YAxisMax);
    // The strips follow the same choice as the curves: cubic interpolation between angles, or one
    // box per angle.
    if (app::IsChecked(w.mnuInterpolate)) PlotBow2(w, w.ColourSumPerp, w.ColourSumPar, w.MaxBoth);
    else PlotBow(w, w.ColourSumPerp, w.ColourSumPar, w.MaxBoth);
}

// Paints the colours of one result in three parts: perpendicular, parallel and unpolarised. For
// ordinary graphs these are three strips under each other. For map families one call paints a
// single column, number ColumnLoop, in each of three panels, and keeps its raw values in the map
// grids. With StoreColours at 1 the finished colours go to ColourTable and no boxes are painted.
// The fourth argument has no influence.
void PlotBow(app::MainWindow& w, run::DoubleGrid& f1, run::DoubleGrid& f2, double& yMax1)
{
    (void)yMax1;
    platform::Canvas& cv = w.canvas();
    const int g = w.GraphType;
    const bool columns = mapFamily(g);
    const bool storing = w.StoreColours == 1;
    const int N = w.NumWavelengths;
    // 1. Column bounds.
    double x1 = 0, x2 = 0, y1 = 2800, y2 = 0;
    if (columns) {
        double cw = 0;
        const double col = w.ColumnLoop;
        double first = 0, last = w.NumColumns;
        if (g == selection::FamilyLeeDiagram) {
            cw = w.NumColumns > 0 ? (w.PanelWidth - w.GraphLeft) / w.NumColumns : 0;
        } else if (g == selection::FamilyImpulseResponse) {
            first = w.ImpulseFirstIndex;
            last = w.ImpulseLastIndex;
            cw = last > first ? (w.PanelWidth - w.GraphLeft) / (last - first) : 0;
        } else if (g >= selection::FamilyMapAngleVsIndex && g <= selection::FamilyMapTwoParameter) {
            const double steps = app::ValueOf(w.txtF9_step);
            cw = steps > 0 ? (w.PanelWidth - w.GraphLeft) / steps : 0;
        }
        w.MapColumnWidth = float(cw);
        // A column is centred on its value, and the outer two are cut to half width to stay inside
        // the panel. With GraphLeft = 1000, first = 0 and a width of 200, column 3 runs from 1500
        // to 1700 and column 0 from 1000 to 1100.
        if (cw > 0) {
            x1 = (col - first - 0.5) * cw + w.GraphLeft;
            x2 = x1 + cw;
            if (col == first) x1 = w.GraphLeft, x2 = x1 + cw / 2;
            if (col == last) x1 = w.PanelWidth - cw / 2, x2 = w.PanelWidth;
        }
    }
    // 2. Angle range.
    if (g >= selection::FamilyMapQVsIndexAndSize && g <= selection::FamilyMapTwoParameter) {
        w.XMin = w.MapXMin;
        w.XMax = w.MapXMax;
        w.XFirst = w.CalcFirst = 1;
        w.XLast = w.CalcLast = roundEven(1 + w.MapXStep);
    } else if (w.CalcType != run::MethodHeiligenschein) {
        w.XMin = app::ValueOf(w.txtXmin);
        w.XMax = app::ValueOf(w.txtXmax);
        const double step = app::ValueOf(w.cboStep);
        if (step > 0) {
            w.XFirst = roundEven(w.XMin / step + 1);
            w.XLast = roundEven(w.XMax / step + 1);
        }
        if (g == selection::FamilyImpulseResponse) {
            w.CalcFirst = w.XFirst;
            w.CalcLast = w.XLast;
        } else {
            // The sun's disc needs neighbours on both sides, so the range is widened by its half
            // width and then held within 1 and 180 degrees: XFirst = 5 with half width 10 starts
            // at 1.
            w.CalcFirst = std::max(1, w.XFirst - w.SunHalfWidth);
            w.CalcLast = std::min(w.XLast + w.SunHalfWidth, lastAngleIndex(w));
        }
    }
    // 3. The sky-colour table, sized afresh.
    if (storing) {
        const double step = app::ValueOf(w.cboStep);
        const int rows = step > 0 ? roundEven((w.XMax - w.XMin + 0.5) / step + 1) : 0;
        // The first index is 3 * panel + channel, 0 to 8; the second is the angle row. Resizing at
        // each storing call keeps rows of an earlier range out.
        w.ColourTable.redim(8, std::max(rows, 0));
    }
    if (columns && g == selection::FamilyLeeDiagram) {
        // A running maximum over the columns, restarted at column 0. ColourInterpolate divides by
        // it, so its value is complete only after the last column.
        if (w.ColumnLoop == 0) w.LeeMaxUnpol = 0;
        w.LeeMaxUnpol = std::max(w.LeeMaxUnpol, w.MaxUnpol);
    }
    if (!columns) stripLabels(w, platform::vbBlack, "Unpolarized");
    w.Brightness = float(BrightnessOf(w));
    const double bright = w.Brightness;
    const bool fixed = app::IsChecked(w.mnuSetNormal);
    const bool saturated = app::IsChecked(w.mnuSaturated);
    const bool normalised = app::TextOf(w.cboLee) != QLatin1String("Absolute");
    const double span = w.XLast - w.XFirst;
    const bool sun = sunOn(w);
    const int col = w.ColumnLoop;
    // Writes outside the grid are dropped, so a column or row that does not fit cannot spoil
    // memory.
    auto gridSet = [&](run::FloatGrid& G, int r, float v) {
        if (G.inside(r, col)) G(r, col) = v;
    };
    auto gridGet = [&](run::FloatGrid& G, int r) { return G.inside(r, col) ? double(G(r, col)) : 0.0; };

    // The raw colour of one polarisation at angle i; writes the map grids for the columns.
    auto raw = [&](run::DoubleGrid& f, std::vector<double>& curve, bool perp, int i) {
        const int r = i - w.CalcFirst;
        Channels c{0, 0, 0};
        // With one wavelength the hue is fixed: the line colour is scaled by the intensity, which
        // comes from the curve for strips and from slot 1 of the sums for maps. Line colour (255,
        // 0, 0) and intensity 3 give (3, 0, 0).
        if (N == 1) {
            auto at = [&](int j) {
                if (!columns) return j < int(curve.size()) ? curve[std::size_t(j)] : 0.0;
                return slotAt(f, 1, j);
            };
            double I = at(i);
            if (columns) {
                // The map grids receive the values before smoothing, so the sun must be applied
                // after this block. The weights are stored beside them and are emptied again for
                // runs over several wavelengths.
                w.MapLineWeights = {w.LineRed / 255, w.LineGreen / 255, w.LineBlue / 255};
                gridSet(perp ? w.MapPerp : w.MapPar, r, float(w.LineRed / 255 * I));
                gridSet(perp ? w.MapPerpG : w.MapParG, r, float(w.LineGreen / 255 * I));
                gridSet(perp ? w.MapPerpB : w.MapParB, r, float(w.LineBlue / 255 * I));
            }
            if (sun) I = sunSmoothed(w, i, at);
            c = {w.LineRed / 255 * I, w.LineGreen / 255 * I, w.LineBlue / 255 * I};
            return c;
        }
        c = rawChannels(w, f, i);
        if (columns) {
            w.MapLineWeights = {};
            gridSet(perp ? w.MapPerp : w.MapPar, r, float(c[0]));
            gridSet(perp ? w.MapPerpG : w.MapParG, r, float(c[1]));
            gridSet(perp ? w.MapPerpB : w.MapParB, r, float(c[2]));
        }
        if (sun) {
            c = sunSmoothed(w, i, [&](int j) { return rawChannels(w, f, j); });
            // The sun grids are kept for every number of wavelengths, so the sky window never
            // reads a stale picture.
            if (columns) {
                gridSet(perp ? w.SunMapPerpR : w.SunMapParR, r, float(c[0]));
                gridSet(perp ? w.SunMapPerpG : w.SunMapParG, r, float(c[1]));
                gridSet(perp ? w.SunMapPerpB : w.SunMapParB, r, float(c[2]));
            }
        }
        return c;
    };
    // Chooses what counts as full brightness for a panel. Strips use the frozen maxima, the axis
    // data maximum for a single wavelength, or the run's own maxima; the unpolarised strip checks
    // the single wavelength before the frozen value. Normalised map columns use their own maximum,
    // so each column reaches full brightness, while "Absolute" keeps one scale for the whole map
    // except for efficiency maps.
    auto normaliser = [&](int panel) {
        const double both = numerics::AMAX(w.MaxPerp, w.MaxPar);
        if (!columns) {
            if (panel < 2) {
                if (fixed) return numerics::AMAX(w.FixedMaxPerp, w.FixedMaxPar);
                if (N == 1) return w.YDataMax;
                return panel == 0 ? both : w.MaxBoth;
            }
            if (N == 1) return w.YDataMax;
            if (fixed) return w.FixedMaxUnpol;
            if (app::IsChecked(w.mnuNormalised)) return w.MaxBoth;
            return w.MaxUnpol;
        }
        if (normalised) {
            // A side effect that is easy to miss: asking for a panel's divisor also records that
            // panel's column maximum.
            if (w.MapColumnInfo.inside(col, 3)) {
                if (panel == 0) w.MapColumnInfo(col, 1) = float(w.MaxPerp);
                if (panel == 1) w.MapColumnInfo(col, 2) = float(w.MaxPar);
                if (panel == 2) w.MapColumnInfo(col, 3) = float(w.MaxUnpol);
            }
            return panel == 2 ? w.MaxUnpol : both;
        }
        return efficiencyMap(w) ? both : w.f3maxmax;
    };
    // Finishes the colour before it is stored or painted, so the table holds the same channels the
    // screen would show. Panels of a map lie side by side, PanelWidth apart; strips are 180 high
    // and begin at 2800, 2980 and 3160.
    auto draw = [&](int panel, Channels v, int r) {
        finish(w, v[0], v[1], v[2]);
        if (storing) {
            for (int k = 0; k < 3; ++k)
                if (w.ColourTable.inside(3 * panel + k, r)) w.ColourTable(3 * panel + k, r) = float(v[std::size_t(k)]);
            return;
        }
        cv.ForeColor = PackRGB(v[0], v[1], v[2]);
        if (columns) {
            const double o = panel * double(w.PanelWidth);
            cv.FilledBox(x1 + o, y1, x2 + o, y2);
        } else {
            const double d = 180.0 * panel;
            cv.FilledBox(x1, y1 + d, x2, y1 + d + 180);
        }
    };
    auto scaled = [&](Channels c, double max) {
        scale(bright, max, c);
        w.ColourMax = max;
        return c;
    };
    // Rows follow a logarithmic scale if the option belonging to this kind of map asks for it; the
    // position code below still falls back to linear rows when a limit is not positive.
    const bool logRows = columns && ((g == selection::FamilyLeeDiagram && app::IsChecked(w.mnuXStepLog)) ||
                                     (app::IsChecked(w.optXLog) && w.Frame6 && w.Frame6->isVisible()));
    if (!columns) x1 = w.GraphLeft;
    // A range of a single angle has no width to divide by, so nothing is drawn for it.
    for (int i = w.XFirst; i <= w.XLast && span > 0; ++i) {
        w.OrderLoop = i;
        const int r = i - w.CalcFirst;
        Channels p = raw(f1, w.Curve1, true, i);
        double m0 = normaliser(0);
        // Position.
        if (!columns) {
            // Each box reaches halfway to the next angle. With a span of 10 over 1000 twips, the
            // first box covers 0 to 50 and the second 50 to 150; the last one ends exactly on the
            // right edge.
            if (i == w.XFirst) x1 = w.GraphLeft, x2 = w.GraphLeft + 0.5 * (w.GraphWidth - w.GraphLeft) / span;
            else if (i == w.XLast) x2 = w.GraphWidth;
            else x2 = w.GraphLeft + (i + 0.5 - w.XFirst) * (w.GraphWidth - w.GraphLeft) / span;
        } else if (logRows && w.XMin > 0 && w.XMax > 0 && w.XMax != w.XMin) {
            // The boundary lies half a step further in the exponent, halfway between two rows on
            // the logarithmic scale. The first and last rows are fixed to the frame's edges.
            w.TickValueY = w.XMin * std::pow(w.MapTickStep, i + 0.5 - w.XFirst);
            y2 =
                w.GraphTop + (w.GraphHeight - w.GraphTop) * std::log(w.TickValueY / w.XMin) / std::log(w.XMax / w.XMin);
            if (i - w.XFirst < 1) y1 = w.GraphTop;
            if (i >= w.XLast) y2 = w.GraphHeight;
        } else {
            w.ColourValue = w.XMin + (i + 0.5 - w.XFirst) / span * (w.XMax - w.XMin);
            y2 = w.XMax != w.XMin
                     ? w.GraphTop + (w.ColourValue - w.XMin) * (w.GraphHeight - w.GraphTop) / (w.XMax - w.XMin)
                     : w.GraphHeight;
            if (i == w.XFirst) y1 = w.GraphTop;
            if (i == w.XLast) y2 = w.GraphHeight;
        }
        // Columns draw both polarised panels from the same (smoothed) values; "Saturated
        // colours" scales each cell to its own largest channel.
        Channels q = raw(f2, w.Curve2, false, i);
        Channels u;
        const bool diff = columns && efficiencyMap(w);
        for (std::size_t c = 0; c < 3; ++c) u[c] = diff ? p[c] - q[c] : (p[c] + q[c]) / 2;
        // Each cell is scaled to its own largest channel, so the maxima of the run play no part
        // and dark angles show their hue as strongly as bright ones.
        if (saturated) {
            const double M = std::max({p[0], p[1], p[2]});
            Channels ps = p;
            for (auto& v : ps) v = M > 0 ? float(255 * v / M) : 0.0;
            draw(0, ps, r);
            draw(1, scaled(q, std::max({q[0], q[1], q[2]})), r);
            draw(2, scaled(u, std::max({u[0], u[1], u[2]})), r);
        } else {
            draw(0, scaled(p, m0), r);
            draw(1, scaled(q, normaliser(1)), r);
            draw(2, scaled(u, normaliser(2)), r);
        }
        // The next box starts where this one ended, so rounding cannot open gaps between them. The
        // bounds are therefore carried from pass to pass, and the angles must be visited in order.
        if (columns) y1 = y2;
        else x1 = x2;
    }
    cv.FontSize = 8;
    cv.ForeColor = platform::vbBlack;
    if (app::IsChecked(w.mnuSizeSpecial)) cv.FontSize = 16;
    if (w.cmdSimulation) {
        const bool show = (g == selection::FamilyAngle && N > 1) ||
                          (g == selection::FamilyLeeDiagram && w.mnuHidden && w.mnuHidden->isVisible()) ||
                          (w.ExpertModeState == 2 && g == selection::FamilyAngle);
        if (show) {
            w.cmdSimulation->setVisible(true);
            w.cmdSimulation->setEnabled(true);
        }
    }
}

// The three strips with colours interpolated between the angles. The scaled colours are first
// tabulated at the angle points; a cubic then gives about ten boxes per step, and saturation and
// gamma are applied to each box afterwards. Interpolating finished colours instead would bend the
// curve at clipped channels. XFirst, XLast and CalcFirst must already be set.
void PlotBow2(app::MainWindow& w, run::DoubleGrid& f1, run::DoubleGrid& f2, double& yMax1)
{
    (void)yMax1;
    // Pending window events run before anything is read, so the limits and the step below are the
    // current ones.
    QCoreApplication::processEvents();
    platform::Canvas& cv = w.canvas();
    const double step = app::ValueOf(w.cboStep);
    w.XMin = app::ValueOf(w.txtXmin);
    w.XMax = app::ValueOf(w.txtXmax);
    stripLabels(w, platform::vbBlue, "Unpolarised");
    w.Brightness = float(BrightnessOf(w));
    const double bright = w.Brightness;
    const double span = w.XLast - w.XFirst;
    if (!(step > 0) || span <= 0) return;
    const bool fixed = app::IsChecked(w.mnuSetNormal);
    const double nPol = fixed ? numerics::AMAX(w.FixedMaxPerp, w.FixedMaxPar) : w.MaxBoth;
    const double nUn = fixed ? w.FixedMaxUnpol : app::IsChecked(w.mnuNormalised) ? w.MaxBoth : w.MaxUnpol;
    // The colours at the angle points, scaled but not yet finished.
    const int first = roundEven(w.XMin / step + 1), last = roundEven(w.XMax / step + 1);
    const int cols = std::max(0, last - w.CalcFirst) + 1;
    // One row per angle with nine values: red, green and blue of the perpendicular, the parallel
    // and the unpolarised strip.
    std::vector<std::array<float, 9>> table(std::size_t(cols), std::array<float, 9>{});
    int lo = cols, hi = -1;
    for (int n = 0;; ++n) {
        const double a = w.XMin + n * step;
        // The tolerance keeps the last angle in when n * step ends a rounding error above XMax.
        if (a > w.XMax + step * 1e-9) break;
        const int k = roundEven(a / step + 1), c = k - w.CalcFirst;
        if (c < 0 || c >= cols) continue;
        const Channels p = channels(w, f1, k), q = channels(w, f2, k);
        w.ColourMax = nPol;
        auto& row = table[std::size_t(c)];
        for (int ch = 0; ch < 3; ++ch) {
            row[std::size_t(ch)] = nPol > 0 ? float(bright * 255 * p[std::size_t(ch)] / nPol) : 0.0f;
            row[std::size_t(ch) + 3] = nPol > 0 ? float(bright * 255 * q[std::size_t(ch)] / nPol) : 0.0f;
            // 127.5 is half of 255 and turns the sum of the two polarisations into their mean.
            row[std::size_t(ch) + 6] =
                nUn > 0 ? float((p[std::size_t(ch)] + q[std::size_t(ch)]) * (bright * 127.5) / nUn) : 0.0f;
        }
        w.ColourMax = nUn;
        // lo and hi bound the rows that were really filled; the interpolation is clamped to them,
        // so the zeros of untouched rows cannot darken the ends.
        lo = std::min(lo, c);
        hi = std::max(hi, c);
    }
    (void)first;
    if (hi < lo) return;
    // A tenth of the angle step, but not below 0.01 degrees: a step of 0.05 would give 0.005 and
    // uses 0.01, which limits the number of boxes.
    float s = float(step / 10);
    if (s < 0.01f) s = 0.01f;
    double prev = w.GraphLeft;
    for (int n = 0;; ++n) {
        const double i = w.XMin + n * double(s);
        if (i > w.XMax + double(s) / 2) break;
        const double q = i / step;
        const int k = int(std::floor(q)) + 1;
        int c = k - w.CalcFirst;
        double d = q - std::floor(q);
        double x = w.GraphLeft + (w.GraphWidth - w.GraphLeft) * (k + d + double(s) / 2 - w.XFirst) / span;
        x = std::min(x, w.GraphWidth);
        // At the two ends the four nodes are moved inward by one and d is shifted to match, so the
        // cubic still uses real points. In the first interval, d = 0.3 from the first angle
        // becomes -0.7 from the second, the same place on the strip.
        if (i < w.XMin + step) c += 1, d -= 1;
        if (i > w.XMax - step) c -= 1, d += 1;
        auto node = [&](int m) { return table[std::size_t(std::clamp(m, lo, hi))]; };
        const auto y0 = node(c - 1), y1 = node(c), y2 = node(c + 1), y3 = node(c + 2);
        for (int p = 0; p < 3; ++p) {
            double v[3];
            for (int ch = 0; ch < 3; ++ch) {
                const std::size_t t = std::size_t(3 * p + ch);
                // The cubic through nodes at -1, 0, 1 and 2. It can swing slightly below 0 or
                // above the nodes, which is why the range is checked again after it.
                v[ch] = float(-y0[t] * d * (d - 1) * (d - 2) / 6 + y1[t] * (d + 1) * (d - 1) * (d - 2) / 2 -
                              y2[t] * (d + 1) * d * (d - 2) / 2 + y3[t] * (d + 1) * d * (d - 1) / 6);
            }
            if (v[0] > 255 || v[1] > 255 || v[2] > 255) Saturation(w, v[0], v[1], v[2]);
            if (!app::IsChecked(w.mnuGammaNone)) GammaCorrect(w, v[0], v[1], v[2]);
            ColourSet(w, v[0], v[1], v[2]);
            cv.FilledBox(prev, 2800 + 180 * p, x, 2980 + 180 * p);
        }
        prev = x;
    }
    if (w.cboBright) w.cboBright->setVisible(true);
    if (w.GraphType == selection::FamilyAngle && w.ExpertModeState == 2 && w.cmdSimulation)
        w.cmdSimulation->setVisible(true);
}

// The colour at a point between stored map cells, for the polarisation chosen in cboPolarisation.
// t3 is the fraction from row n3 to n4 and t4 the fraction from column k2 to k3: 0.25 and 0.5 give
// the weights 0.375, 0.125, 0.375 and 0.125. Cells outside the grids count as 0. With any other
// text in the box, the three outputs keep the caller's values until the gamma step.
void ColourInterpolate(app::MainWindow& w, double t3, double n3, double n4, double n5, double t4, double k2, double k3,
                       double rStep, double& Red1, double& Green1, double& Blue1)
{
    (void)n5;
    (void)rStep;
    const int r3 = roundEven(n3), r4 = roundEven(n4), c2 = roundEven(k2), c3 = roundEven(k3);
    const bool sun = sunOn(w);
    auto at = [](const run::FloatGrid& G, int r, int c) { return G.inside(r, c) ? double(G(r, c)) : 0.0; };
    auto bilinear = [&](const run::FloatGrid& G) {
        return (1 - t3) * (1 - t4) * at(G, r3, c2) + t3 * (1 - t4) * at(G, r4, c2) + (1 - t3) * t4 * at(G, r3, c3) +
               t3 * t4 * at(G, r4, c3);
    };
    // With the sun chosen the grids smoothed by PlotBow are read, so no smoothing is done here;
    // the map must have been drawn with the same setting.
    const run::FloatGrid* perp[3] = {sun ? &w.SunMapPerpR : &w.MapPerp, sun ? &w.SunMapPerpG : &w.MapPerpG,
                                     sun ? &w.SunMapPerpB : &w.MapPerpB};
    const run::FloatGrid* par[3] = {sun ? &w.SunMapParR : &w.MapPar, sun ? &w.SunMapParG : &w.MapParG,
                                    sun ? &w.SunMapParB : &w.MapParB};
    const QString pol = app::TextOf(w.cboPolarisation);
    double* out[3] = {&Red1, &Green1, &Blue1};
    // No light in the whole diagram gives black rather than a division by zero.
    auto norm = [](double v, double max) { return max > 0 ? v * 255 / max : 0.0; };
    for (int c = 0; c < 3; ++c) {
        // The polarised colours share one divisor, which keeps their brightness comparable; the
        // unpolarised mean has its own, gathered over the Lee diagram's columns.
        if (pol == QLatin1String("Perpendicular")) *out[c] = norm(bilinear(*perp[c]), w.MaxBoth);
        else if (pol == QLatin1String("Parallel")) *out[c] = norm(bilinear(*par[c]), w.MaxBoth);
        else if (pol == QLatin1String("Unpolarised"))
            *out[c] = norm((bilinear(*perp[c]) + bilinear(*par[c])) / 2, w.LeeMaxUnpol);
    }
    if (!app::IsChecked(w.mnuGammaNone)) GammaCorrect(w, Red1, Green1, Blue1);
}

}  // namespace colour
