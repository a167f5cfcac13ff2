// The distribution panel: computes the samples of the chosen kind from the window's boxes and
// draws them beside the graph.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "graph/Graph.h"
#include "maps/Maps.h"
#include "numerics/Complex.h"
#include "numerics/Constants.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "selection/GraphFamily.h"
#include "selection/Selection.h"
#include "sizes/Internal.h"
#include "sizes/Sizes.h"

namespace sizes {

using app::IsChecked;
using app::TextOf;
using app::ValueOf;

namespace {

using app::kMicro;
// The lowest byte is red and the highest blue, so 0xE0 is the blue part.
constexpr long kLightYellow = 0xE0FFFF;  // RGB(255, 255, 224)

// Lee diagrams of sub-types other than 3 and 4. For these the panel leaves out the sample marks
// and hides the N box.
bool leeRadiusOrIndex(const app::MainWindow& w)
{
    return w.GraphType == selection::FamilyLeeDiagram && w.GraphSubType != 3 && w.GraphSubType != 4;
}

using platform::printAt;

// Bars over the plot area: edges by `xOf`, tops at `yOf`; narrow bars outlined as one step curve.
// Bars narrower than a pixel share their pixel column: only the highest of them shows, so each
// column is painted once (thousands of samples stay cheap at every keystroke).
template <class XOf, class YOf>
void drawBars(platform::Canvas& c, double L, double W, const std::vector<double>& lo, const std::vector<double>& hi,
              XOf xOf, YOf yOf, int n)
{
    // The arrays count from 1, with element 0 unused. Positions are in twips, L is added only on
    // drawing, and 2100 is the base line with smaller y being higher.
    const double pixel = platform::TwipsPerPixel;
    // The top of the bar before, needed for the vertical step that joins two neighbouring bars.
    double prev = 0;
    bool open = false;
    int column = 0;
    double colA = 0, colB = 0, colTop = 2100, colPrev = 0;
    // Paints the column collected so far and closes it; with none open it does nothing, so it can
    // be called freely.
    auto flush = [&] {
        if (!open) return;
        c.FilledBox(L + colB, colTop, L + colA, 2100, platform::ButtonFace());
        c.Line(L + colB, colTop, L + colA, colTop, platform::vbBlack);
        c.Line(L + colA, colTop, L + colA, colPrev, platform::vbBlack);
        open = false;
    };
    for (int i = 1; i <= n; ++i) {
        // A bar reaching past the axis is cut at its edge. With an axis from 2 to 4 and W = 2000,
        // a bar from 1 to 3 covers 0 to 1000.
        const double xa = std::clamp(xOf(lo[i]), 0.0, W), xb = std::clamp(xOf(hi[i]), 0.0, W);
        const double y = std::clamp(yOf(i), 100.0, 2100.0);
        // The first bar has no neighbour, so its step gets zero height.
        if (i == 1) prev = y;
        if (std::abs(xb - xa) < pixel) {
            // The left edge decides the column: with a pixel of 15 twips, a bar from 31 to 38
            // belongs to column 2.
            const int col = int(std::floor(std::min(xa, xb) / pixel));
            if (!open || col != column) {
                flush();
                open = true;
                column = col;
                colA = xa;
                colB = xb;
                colTop = y;
                colPrev = prev;
            } else {
                // Joins the bar to the open column: the extent grows, and the smaller y wins
                // because it is the higher top. colPrev keeps the height from before the column.
                colA = std::min(colA, xa);
                colB = std::max(colB, xb);
                colTop = std::min(colTop, y);
            }
            prev = y;
            continue;
        }
        // The pending column lies before this wide bar and has to be painted first, or its step
        // would be drawn over the bar.
        flush();
        c.FilledBox(L + xb, y, L + xa, 2100, platform::ButtonFace());
        // Above 100 twips a bar gets a full outline. Narrower ones get only top and step, since
        // their side lines would merge into a black area.
        if (xb - xa > 100) {
            c.Box(L + xb, y, L + xa, 2100, platform::vbBlack);
        } else {
            c.Line(L + xb, y, L + xa, y, platform::vbBlack);
            c.Line(L + xa, y, L + xa, prev, platform::vbBlack);
        }
        prev = y;
    }
    // The last column has no successor to trigger its painting.
    flush();
}

// Decade ticks and labels, and the minor ticks of each decade, along a logarithmic radius axis.
void logAxis(app::MainWindow& w, double L, double rMin, double rMax)
{
    const double W = w.DistPanelWidth;
    platform::Canvas& c = w.canvas();
    // Requires 0 < rMin < rMax; equal bounds would make the span 0 and the division below
    // meaningless.
    const double span = std::log(rMax / rMin);
    for (int k = -12; k <= 12; ++k) {
        const double t = std::pow(10.0, k);
        // With rMin = 0.1, rMax = 10 and W = 2000, the tick for 1 lies at ln 10 / ln 100 * 2000 =
        // 1000, the middle.
        const double x = std::log(t / rMin) / span * W;
        if (x < 0 || x > W) continue;
        c.Line(L + x, 2100, L + x, 2170, platform::vbBlack);
        const QString label = platform::Str(numerics::RoundTo(t, 4)).trimmed();
        // The label moves left by 50 twips per character, which roughly centres it under its tick.
        printAt(c, L + x + 15 - 50 * label.size(), 2170, label);
        maps::GridLeeTicks(w, maps::AxisScale::Logarithmic, t, 10 * t, t, rMin, rMax, L, L + W, 2100, 50);
    }
}

// Linear radius axis with the labelled ticks of the grid ladder.
void linearAxis(platform::Canvas& c, double L, double W, double lo, double hi, int digits)
{
    // Copies are handed to GridxStep, so the ticks below still run from the unchanged lo and hi.
    double a = lo, b = hi, g = 0, range = 0, s = 0;
    graph::GridxStep(a, b, g, range, s);
    // Without a positive step or range there are no ticks, and the divisions below are avoided.
    if (!(s > 0) || !(hi > lo)) return;
    // The small addend offsets rounding: 0.3 / 0.1 comes out just below 3 and would lose its last
    // tick. Clamping before the conversion keeps a huge quotient from overflowing the int and
    // limits the ticks to 201.
    const int count = int(std::clamp(std::floor((hi - lo) / s + 1e-9), -1.0, 200.0));
    for (int j = 0; j <= count; ++j) {
        const double t = lo + j * s;
        const double x = (t - lo) / (hi - lo) * W;
        c.Line(L + x, 2100, L + x, 2170, platform::vbBlack);
        const QString label = platform::Str(numerics::RoundTo(t, digits)).trimmed();
        printAt(c, L + x + 30 - 50 * label.size(), 2170, label);
    }
}

// Horizontal grid at every tenth of the plot height.
void tenthsGrid(platform::Canvas& c, double L, double W, double top)
{
    // Eleven lines, both edges included; with top = 100 they are 200 twips apart.
    for (int j = 0; j <= 10; ++j) {
        const double y = 2100 - j * (2100 - top) / 10;
        c.Line(L, y, L + W, y, platform::vbCyan);
    }
}

void radiusTitle(platform::Canvas& c, double x, double y) { printAt(c, x, y, "Radius (" + kMicro + "m)"); }

void drawNormal(app::MainWindow& w, const SampleSet& s, bool logNormal, double r0, double sd)
{
    platform::Canvas& c = w.canvas();
    const double L = w.DistPanelLeft, W = w.DistPanelWidth;
    // The half-width shown is 3 deviations up to 30 % and 4 above. For r0 = 1 and sd = 0.2 it is
    // 0.6, which gives d = 2 and an axis from 0.4 to 1.6.
    const double h = (sd <= double(0.3f) ? 3 : 4) * sd * r0;
    const int d = 1 - int(std::floor(numerics::Log10Safe(h)));
    const double xmax = numerics::RoundTo(r0 + h, d);
    // Radii below 0 do not exist, so a wide distribution starts at 0 and its peak moves left of
    // the middle.
    const double xmin = numerics::RoundTo(std::max(0.0, r0 - h), d);
    // Rounding can make the two ends equal; X would then divide by 0.
    if (!(xmax > xmin)) return;
    auto X = [&](double x) { return (x - xmin) / (xmax - xmin) * W; };
    // The grid lines use the spacing g and the labelled ticks in linearAxis the step, two separate
    // results of the same call.
    double a = xmin, b = xmax, g = 0, range = 0, step = 0;
    graph::GridxStep(a, b, g, range, step);
    if (g > 0)
        for (int j = 0; j <= int(std::clamp(std::floor((xmax - xmin) / g + 1e-9), -1.0, 200.0)); ++j)
            c.Line(L + X(xmin + j * g), 100, L + X(xmin + j * g), 2100, platform::vbCyan);
    tenthsGrid(c, L, W, 100);
    linearAxis(c, L, W, xmin, xmax, d);
    if (w.GraphType == selection::FamilyLeeDiagram) {
        if (w.GraphSubType == 1) printAt(c, 13400, 2320, "Radius (" + kMicro + "m)");
        if (w.GraphSubType == 2) printAt(c, 13400, 2320, "Refractive index");
    }
    // The density's shape, its peak at the top of the plot area.
    bool first = true;
    double px = 0, py = 0;
    for (int j = 0; j <= 100; ++j) {
        const double x = xmin + j * (xmax - xmin) / 100;
        // The logarithm below needs a positive radius; the curve starts at the first point that
        // has one.
        if (x <= 0) continue;
        // The distance from r0 in deviations. In the log-normal case one deviation is a factor of
        // 1 + sd, matching the r0 (1 + sd)^z of the samples.
        const double z = logNormal ? std::log(x / r0) / std::log(1 + sd) : (x - r0) / sd / r0;
        // The Gaussian is turned upside down because y grows downwards: z = 0 gives 100, the top,
        // and z = 1 gives about 887.
        const double y = (1 - std::exp(-z * z / 2)) * 2000 + 100;
        const double xx = X(x) + L;
        // The first point only sets the start; otherwise a line would run in from (0, 0).
        if (first) px = xx, py = y, first = false;
        if (xx < L + W) c.Line(px, py, xx, y, platform::vbBlue);
        px = xx, py = y;
    }
    // One red mark for each sample radius, counted from 1. A Lee diagram that sweeps the radius or
    // index has none.
    if (!leeRadiusOrIndex(w))
        for (size_t i = 1; i < s.radii.size(); ++i) {
            const double x = X(s.radii[i]);
            if (x > 0) c.Line(L + x, 2050, L + x, 1900, platform::vbRed);
        }
}

// Histogram of weighted samples: geometric bins for the log-spaced kinds, equal bins otherwise.
void drawHistogram(app::MainWindow& w, const QString& kind, const SampleSet& s, const std::vector<double>& centres,
                   const std::vector<double>& values, bool logAxisX, bool logSteps)
{
    platform::Canvas& c = w.canvas();
    const double L = w.DistPanelLeft, W = w.DistPanelWidth;
    // Element 0 is unused here as well, so the vectors hold one more element than there are bars.
    const int n = int(centres.size()) - 1;
    const double rMin = s.radiusMin, rMax = s.radiusMax;
    std::vector<double> lo(n + 1), hi(n + 1);
    double top = 0;
    for (int i = 1; i <= n; ++i) top = std::max(top, values[i]);
    if (kind == QLatin1String("Power law") || kind == QLatin1String("Marshall-Palmer")) {
        // The ratio of the first two centres stands for all of them. For centres 1, 2, 4 it is 2,
        // so the middle bar runs from 1.41 to 2.83 and the outer bars end at 1 and 4.
        const double q = n > 1 ? centres[2] / centres[1] : 1;
        const double delta = n > 1 ? centres[2] - centres[1] : 0;
        for (int i = 1; i <= n; ++i) {
            if (kind == QLatin1String("Power law")) {
                lo[i] = i == 1 ? centres[1] : centres[i] / std::sqrt(q);
                hi[i] = i == n ? centres[n] : centres[i] * std::sqrt(q);
            } else {
                // Marshall-Palmer bins are equally wide, half a spacing on each side; the parts
                // beyond the axis are cut in drawBars.
                lo[i] = centres[i] - delta / 2;
                hi[i] = centres[i] + delta / 2;
            }
        }
    } else if (logSteps) {
        // The bin ratio follows from the range: 1 to 16 in 4 bins gives 2, and each edge lies a
        // factor of sqrt(2) from its centre.
        const double q = std::pow(rMax / rMin, 1.0 / n);
        for (int i = 1; i <= n; ++i) lo[i] = centres[i] / std::sqrt(q), hi[i] = centres[i] * std::sqrt(q);
    } else {
        const double d = (rMax - rMin) / n;
        for (int i = 1; i <= n; ++i) lo[i] = centres[i] - d / 2, hi[i] = centres[i] + d / 2;
    }
    double axisMin = rMin;
    // A wide linear range is shown from 0: for 1 to 10 the axis starts at 0, while 3 to 10 keeps
    // its 3.
    if (!logAxisX && axisMin > 0 && rMax / axisMin > 5 && axisMin < 5) axisMin = 0;
    if (kind == QLatin1String("Marshall-Palmer")) axisMin = 0;
    auto X = [&](double r) {
        // A radius of 0 or below has no logarithm and goes to the left edge.
        if (logAxisX) return r > 0 ? std::log(r / rMin) / std::log(rMax / rMin) * W : 0.0;
        return (r - axisMin) / (rMax - axisMin) * W;
    };
    const bool mp = kind == QLatin1String("Marshall-Palmer");
    double eTop = 0, eBottom = 0;
    if (mp) {
        // Whole decades around the weights: with a first weight of 3000 and a last of 0.02 the
        // axis runs from 4 down to -2.
        eTop = std::floor(numerics::Log10Safe(values[1])) + 1;
        eBottom = std::floor(numerics::Log10Safe(values[n]));
        // Keeps at least one decade; with equal exponents the scale below would divide by log 1 =
        // 0.
        if (eBottom >= eTop) eBottom = eTop - 1;
    }
    auto Y = [&](int i) {
        if (mp) {
            // Gives 0 at the top decade and 1 at the bottom one, which the next line maps to 200
            // and 2100.
            const double y = std::log(values[i] / std::pow(10.0, eTop)) / std::log(std::pow(10.0, eBottom - eTop));
            return y * 1900 + 200;
        }
        if (kind == QLatin1String("Power law")) {
            const double first = values[1], last = values[n];
            // No logarithmic scale exists for weights of 0 or for equal ends, so each bar then
            // takes the full height.
            if (!(first > 0) || !(last > 0) || first == last) return 100.0;
            return std::log(values[i] / first) / std::log(last / first) * 2000 + 100;
        }
        // The highest bar fills the plot; when no weight is positive, the bars lie flat on the
        // base line.
        return top > 0 ? (1 - values[i] / top) * 2000 + 100 : 2100.0;
    };
    // The grid is drawn before the bars, which then cover it.
    if (!mp && kind != QLatin1String("Power law") && kind != QLatin1String("Haze") &&
        kind != QLatin1String("Cumulus cloud"))
        tenthsGrid(c, L, W, 100);
    drawBars(c, L, W, lo, hi, X, Y, n);
    if (logAxisX) {
        logAxis(w, L, rMin, rMax);
    } else if (mp) {
        // The tick counts are bounded before they become whole numbers: a file's radius may be huge.
        const int major = int(std::clamp(std::floor(rMax / 500), -1.0, 200.0));
        for (int j = 0; j <= major; ++j) c.Line(L + X(500.0 * j), 2100, L + X(500.0 * j), 2200);
        const int minor = int(std::clamp(std::floor(rMax / 100), -1.0, 1000.0));
        for (int j = 0; j <= minor; ++j) c.Line(L + X(100.0 * j), 2100, L + X(100.0 * j), 2150);
        printAt(c, L - 30, 2200, "0");
        const QString label = platform::Str(rMax).trimmed();
        printAt(c, L + W - 40 * label.size(), 2200, label);
        // Decade labels of the weight axis.
        const int span = int(eTop - eBottom);
        // Thins the labels on a tall axis: 4 down to -2 is a span of 6 and labels each decade,
        // while a span of 8 labels every third.
        const int stepE = span > 12 ? 6 : span > 6 ? 3 : 1;
        for (int k = int(eBottom); k <= int(eTop); k += stepE) {
            // Must use the same mapping as Y, or the labels would not match the bar tops.
            const double y = double(k - eTop) / double(eBottom - eTop) * 1900 + 200;
            c.Line(L - 75, y, L, y, platform::vbBlack);
            printAt(c, L - 350, y - 90, "10");
            // The exponent is set small and raised beside the "10"; the saved font is restored
            // before the next label.
            c.PushFont();
            c.FontName = "Small Fonts";
            c.FontSize = 6;
            printAt(c, L - 200, y - 150, QString::number(k));
            c.PopFont();
        }
    } else {
        linearAxis(c, L, W, axisMin, rMax, 3);
    }
    radiusTitle(c, L, mp || kind == QLatin1String("Power law") ? 2320 : 2400);
    c.Line(L, 2100, L, 2190, platform::vbBlack);
    c.Line(L + W, 2100, L + W, 2190, platform::vbBlack);
}

}  // namespace

int BoxCount(const QWidget* box)
{
    int16_t n = 0;
    // The -1 lies below each lower limit the callers test, so text that is no count fails there
    // without a separate check.
    return platform::tryCInt(ValueOf(box), n) ? n : -1;
}

double SampleRadiusMean(app::MainWindow& w)
{
    const double v = ValueOf(w.txtRadius);
    // In these two sub-types the mean comes from the angle box and is taken as typed, so this test
    // precedes the diameter and size-parameter conversions.
    if (w.GraphType == selection::FamilyLeeDiagram && (w.GraphSubType == 3 || w.GraphSubType == 4))
        return ValueOf(w.txtAngle);
    if (IsChecked(w.mnuDiameter)) return v / 2;
    // Solves x = 2 pi r m / lambda for r: with x = 10, lambda = 0.6283 and m = 1 the radius is
    // about 1.
    if (IsChecked(w.mnuRadiusX)) return v * ValueOf(w.txtLambda) / (w.MediumRI * numerics::kTwoPi);
    return v;
}

// Reads the boxes and returns a new set without changing the stored samples, so the input check
// and the panel can both call it.
SampleSet CurrentSamples(app::MainWindow& w)
{
    const QString kind = TextOf(w.cboDistrib);
    const int n = BoxCount(w.cboN);
    // The same box means something different for each kind: a percentage for the normal kinds,
    // hence the division by 100, and a shape or power value elsewhere.
    const double p = ValueOf(w.cboSD);
    if (kind == QLatin1String("Normal") || kind == QLatin1String("Log-normal"))
        return NormalSamples(SampleRadiusMean(w), p / 100, n, kind == QLatin1String("Log-normal"));
    if (kind == QLatin1String("Power law"))
        return PowerLawSamples(ValueOf(w.dlogPowerLaw->cboRadiusMin), ValueOf(w.dlogPowerLaw->cboRadiusMax), n, p);
    if (kind == QLatin1String("Marshall-Palmer"))
        return MarshallPalmerSamples(ValueOf(w.dlogPowerLaw->cboRadiusMin), ValueOf(w.dlogPowerLaw->cboRadiusMax), n,
                                     ValueOf(w.dlogPowerLaw->txtRainfallRate));
    // Any option other than optGamma3 counts as shape and scale, also when none is checked.
    if (kind == QLatin1String("Gamma"))
        return GammaSamples(
            IsChecked(w.dlogGammaDist->optGamma3) ? GammaForm::EffectiveVariance : GammaForm::ShapeScale, p,
            ValueOf(w.txtRadius), n);
    if (kind == QLatin1String("Weibull")) return WeibullSamples(p, ValueOf(w.txtRadius), n);
    if (kind == QLatin1String("Haze")) return HazeSamples(n);
    if (kind == QLatin1String("Cumulus cloud")) return CumulusSamples(n);
    if (kind == QLatin1String("Multimodal")) {
        const auto* d = w.dlogMultiModal;
        MultimodalInput in;
        // All three modes are copied, and `active` tells how many of them count.
        for (int m = 0; m < 3; ++m)
            in.modes[m] = {ValueOf(d->txtModeR[m]), ValueOf(d->txtModeSD[m]), ValueOf(d->txtModeN[m])};
        in.active = IsChecked(d->chkMode2) ? (IsChecked(d->chkMode3) ? 3 : 2) : 1;
        in.type = IsChecked(d->optDistribNormal)  ? ModeType::Normal
                  : IsChecked(d->optDistribGamma) ? ModeType::Gamma
                                                  : ModeType::LogNormal;
        // A ticked box selects continuous sampling here, whatever its name suggests; DistDisplay
        // reads it the same way.
        in.continuous = IsChecked(d->chkDiscrete);
        in.rMin = ValueOf(d->txtMinRadius);
        in.rMax = ValueOf(d->txtMaxRadius);
        in.n = BoxCount(d->cboN);
        in.logSteps = IsChecked(d->optBinLog);
        in.n1 = BoxCount(d->cboN1);
        return MultimodalSamples(in);
    }
    SampleSet none;
    none.note = "No samples for this kind";
    return none;
}

void printFitted(platform::Canvas& c, double x, double y, const QString& text, double room)
{
    // The font is saved first because the loop changes it. It shrinks by half points and stops at
    // 5.5 or just below, so a very long text can still exceed the room.
    c.PushFont();
    while (c.TextWidth(text) > room && c.FontSize > 5.5) c.FontSize -= 0.5;
    printAt(c, x, y, text);
    c.PopFont();
}

// The panel's text and ticks are drawn in black on its light yellow, whatever colour the graph
// drawn before left the surface's pen in; the pen is given back as it was.
struct PanelInk {
    explicit PanelInk(platform::Canvas& c) : canvas(c), previous(c.ForeColor) { c.ForeColor = platform::vbBlack; }
    // Runs on each way out of DistDisplay, including the early return of the file branch.
    ~PanelInk() { canvas.ForeColor = previous; }
    // A copy would set the colour back a second time when it ended, so copying is ruled out.
    PanelInk(const PanelInk&) = delete;
    PanelInk& operator=(const PanelInk&) = delete;
    platform::Canvas& canvas;
    long previous;
};

// Besides drawing, this stores the samples, their count and their range in the window for the
// runs. Handlers therefore call it after each accepted change, not only for the picture.
void DistDisplay(app::MainWindow& w)
{
    // This holds for each kind, as the kind has not been read yet; without a positive size entry
    // neither the panel nor the stored samples change.
    if (!(ValueOf(w.txtRadius) > 0)) return;
    if (!IsChecked(w.optDisp)) return;
    const double windowWidth = w.width() * platform::TwipsPerPixel;
    // cmdInfo_Click switches the frame over, so its visibility is tested first. This precedes the
    // placing because the free room depends on it.
    if (w.Frame6 && w.Frame6->isVisible() && windowWidth <= 15825) selection::cmdInfo_Click(w);
    // The panel goes where the band of controls leaves room for it, as wide as that room allows.
    const app::PanelPlace place = app::distributionPanelPlace(w);
    if (place.hidesInformation && w.Frame6 && w.Frame6->isVisible()) {
        selection::cmdInfo_Click(w);
        // Remembers that the panel closed the frame, so that optMono_Click can bring it back.
        w.DistPanelHidInformation = true;
    }
    w.DistPanelLeft = place.left + kPanelMarginLeft;
    // For a place from 10000 to 14000 the plot starts at 10500 and would be 3120 wide, which is
    // limited to 2800. The lower limit of 1000 keeps the divisions by the width usable.
    w.DistPanelWidth = std::clamp(place.right - kPanelMarginRight - w.DistPanelLeft, 1000.0, 2800.0);
    const double L = w.DistPanelLeft, W = w.DistPanelWidth;
    const QString kind = TextOf(w.cboDistrib);
    platform::Canvas& c = w.canvas();
    const PanelInk ink(c);
    // Clears 20 twips more than the yellow box below covers, so the right border of an earlier
    // drawing does not remain.
    c.FilledBox(L - kPanelMarginLeft, 0, L + W + kPanelMarginRight + 20, 2700, platform::ButtonFace());
    c.FilledBox(L - kPanelMarginLeft, 0, L + W + kPanelMarginRight, 2700, kLightYellow);
    const bool normalKind = kind == QLatin1String("Normal") || kind == QLatin1String("Log-normal");
    if (normalKind) {
        w.RelativeSD = ValueOf(w.cboSD) / 100;
        w.NumSizes = BoxCount(w.cboN);
        const QString title = w.GraphType != selection::FamilyLeeDiagram || !leeRadiusOrIndex(w)
                                  ? TextOf(w.cboN) + "-point approximation of " + kind + " distribution"
                                  : kind + " distribution";
        printFitted(c, L - 400, 2480, title, W + kPanelMarginRight + 300);
        w.cboN->setVisible(!leeRadiusOrIndex(w));
        w.cboSD->show();
        w.Label11->show();
        w.Label13->setVisible(w.GraphType != selection::FamilyLeeDiagram);
    }
    // The two kinds left out write their own text further down.
    if (kind != QLatin1String("Power law") && kind != QLatin1String("Marshall-Palmer")) w.lblDistance->setText("");
    if (kind == QLatin1String("Data from file")) {
        // The table has a drawing routine of its own, and CurrentSamples does not know this kind,
        // so the branch ends here with the two frames.
        DrawFileTable(w);
        c.Box(L - kPanelMarginLeft, 0, L + W + kPanelMarginRight, 2700, platform::vbBlack);
        c.Box(L, 100, L + W, 2100, platform::vbBlack);
        return;
    }

    SampleSet s = CurrentSamples(w);
    // The Marshall-Palmer scale puts its top decade at 200, so the plot frame starts there too.
    const double top = kind == QLatin1String("Marshall-Palmer") ? 200 : 100;
    if (!s.ok) {
        // Nothing to sample: the previous samples stay for the runs, which the input check refuses.
        w.SamplesValid = false;
        printAt(c, L + 100, 1000, QString::fromStdString(s.note));
    } else {
        w.SamplesValid = true;
        // Radii and weights are replaced together, because a run pairs them by index.
        w.SizeRadii = s.radii;
        w.SizeWeights = s.weights;
        if (normalKind) {
            w.MeanRadius = SampleRadiusMean(w);
            // Fills the deviates for the new count, so they agree with NumSizes and the stored
            // radii.
            Disperse(w.NumSizes, w.NormalDeviates);
            drawNormal(w, s, kind == QLatin1String("Log-normal"), w.MeanRadius, w.RelativeSD);
        } else {
            // The range comes back from the samples and replaces what the dialog handler stored.
            w.RadiusMin = s.radiusMin;
            w.RadiusMax = s.radiusMax;
            // One less than the length, since element 0 is unused.
            w.NumSizes = int(s.radii.size()) - 1;
            const bool multi = kind == QLatin1String("Multimodal");
            const bool logX = kind == QLatin1String("Power law") || kind == QLatin1String("Haze") ||
                              kind == QLatin1String("Cumulus cloud") ||
                              (multi && IsChecked(w.dlogMultiModal->optBinLog));
            if (multi) {
                const auto* d = w.dlogMultiModal;
                // Pairs each mode with its three window fields so that one loop can fill all nine;
                // inactive modes are stored as well.
                double* vars[3][3] = {{&w.MultiModeR1, &w.MultiModeSD1, &w.MultiModeN1},
                                      {&w.MultiModeR2, &w.MultiModeSD2, &w.MultiModeN2},
                                      {&w.MultiModeR3, &w.MultiModeSD3, &w.MultiModeN3}};
                for (int m = 0; m < 3; ++m) {
                    *vars[m][0] = ValueOf(d->txtModeR[m]);
                    *vars[m][1] = ValueOf(d->txtModeSD[m]);
                    *vars[m][2] = ValueOf(d->txtModeN[m]);
                }
                if (!IsChecked(d->chkDiscrete)) w.NumSizesTotal = w.NumSizes;
                // The bars show the bins, which are separate from the sample radii of this kind,
                // and optBinLog sets how their edges are spaced.
                drawHistogram(w, kind, s, s.binRadii, s.raw, logX, IsChecked(d->optBinLog));
                if (!IsChecked(d->chkDiscrete))
                    for (size_t i = 1; i < s.radii.size(); ++i) {
                        // A radius of 0 or below would have no logarithm on a logarithmic axis.
                        if (!(s.radii[i] > 0)) continue;
                        const double x =
                            logX ? std::log(s.radii[i] / s.radiusMin) / std::log(s.radiusMax / s.radiusMin) * W
                                 : (s.radii[i] - s.radiusMin) / (s.radiusMax - s.radiusMin) * W;
                        if (x > 0) c.Line(L + x, 2050, L + x, 1900, platform::vbRed);
                    }
            } else {
                // Here each bar stands for one sample, so the radii are the centres, and a
                // logarithmic axis goes with geometric bins.
                drawHistogram(w, kind, s, s.radii, s.raw, logX, logX);
            }
            if (kind == QLatin1String("Power law")) {
                w.dlogDistDisplay->optLogX->setChecked(true);
                w.lblDistance->setText("Power law: Rmin = " + platform::Str(s.radiusMin).trimmed() + " " + kMicro +
                                       "m, Rmax = " + platform::Str(s.radiusMax).trimmed() + " " + kMicro + "m");
            }
            if (kind == QLatin1String("Marshall-Palmer"))
                w.lblDistance->setText("Marshall-Palmer: Rainfall rate = " + TextOf(w.dlogPowerLaw->txtRainfallRate) +
                                       " mm/hour");
        }
    }
    // The frames come last, so that neither the bars nor the grid cover them.
    c.Box(L - kPanelMarginLeft, 0, L + W + kPanelMarginRight, 2700, platform::vbBlack);
    c.Box(L, top, L + W, 2100, platform::vbBlack);
}

}  // namespace sizes
