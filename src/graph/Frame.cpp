// The graph frame: erasing, plot-area colour, logo, and the rectangular frame (axes, ticks,
// labels, grid lines, outline, titles) or the polar frame (circles, diameters, angle labels and
// the parameter block).
#include "graph/Graph.h"

#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>

#include "app/MainWindow.h"
#include "graph/Internal.h"
#include "numerics/Complex.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "run/Codes.h"
#include "selection/GraphFamily.h"

#include <algorithm>
#include <cmath>

namespace graph {

using namespace detail;

namespace {

// The logo's face and colour, each set only where it differs: setting either anew, even to what
// it was, makes the label parse its style and lay its text out again at every graph.
void styleLogo(QLabel* logo, const QFont& font, const QString& sheet)
{
    if (logo->font() != font) logo->setFont(font);
    if (logo->styleSheet() != sheet) logo->setStyleSheet(sheet);
}

// The sign is built from its code point, so it does not depend on the encoding this source is
// compiled with.
const QString kMicro = QString(QChar(0xB5));
using numerics::kPi;
constexpr int kMaxTicks = 100000;  // a bound on every tick walk

// Everything the drawing steps share, so that each takes one argument. Canvas y grows downwards:
// yMin is the top edge of the plot area and yMax the bottom one, and so the y axes map larger
// values to smaller positions. The four edges and the grid colour are copies, so they must be
// final before the context is built.
struct FrameCtx {
    app::MainWindow& w;
    platform::Canvas& c;
    double xMin, xMax, yMin, yMax;
    long grid;
};

bool largeish(app::MainWindow& w) { return IsChecked(w.mnuLarge) || IsChecked(w.mnuVLarge); }

// Compares through round12, so a tick reached by repeated addition still counts as equal to the
// axis end it was meant to hit.
bool same(double a, double b) { return round12(a) == round12(b); }

// Takes the floor and not the integer part, so negative logarithms also give a fraction from 0 up
// to 1. For 0.5 the logarithm is about -0.301 and the fraction 0.699, the same as for 5 or 50,
// which lets one test find a digit in every decade.
double fracPart(double v) { return v - std::floor(v); }

// Per-character offset of x-axis labels: end labels of a log axis (40) or linear-axis labels (50).
double xLabelOffset(app::MainWindow& w, double largeValue)
{
    // The result is multiplied by the label length and taken off the tick position, so a longer
    // label starts further left and stays roughly centred. The special size takes precedence over
    // large and very large.
    if (sizeSpecialMarked(w)) return 100;
    if (largeish(w)) return largeValue;
    return 30;
}

using platform::printAt;

// ---------------------------------------------------------------- x axes

void logXAxis(FrameCtx& f, double& x1, double& x2)
{
    // The limits come from the text boxes and overwrite x1 and x2, which are references, so the
    // caller goes on with these values even when the range turns out not to be drawable.
    app::MainWindow& w = f.w;
    platform::Canvas& c = f.c;
    x1 = ValueOf(w.txtXmin);
    x2 = ValueOf(w.txtXmax);
    // The logarithms below need a positive start and a non-zero span. The test is negated so that
    // a NaN limit also ends here.
    if (!(x1 > 0 && x2 > x1)) return;
    // Maps x1 to xMin and x2 to xMax with equal lengths per decade. From 1 to 100, the value 10
    // gives log 10 / log 100 = 0.5, the middle of the axis.
    auto X = [&](double v) { return f.xMin + (f.xMax - f.xMin) * std::log(v / x1) / std::log(x2 / x1); };
    const double off = xLabelOffset(w, 40);
    for (double v : {x1, x2}) {
        // Value and position go through the window's TickValueX and TickPosX because GridXLabel
        // receives nothing but the window. Both must be set before each call to it.
        w.TickValueX = v;
        w.TickPosX = X(v);
        c.Line(w.TickPosX, f.yMax, w.TickPosX, f.yMax + 100, f.grid);
        const QString label = v >= 100000 ? platform::Scientific(v) : platform::PlainNumber(v);
        c.ForeColor = platform::vbBlack;
        printAt(c, w.TickPosX - off * label.size(), f.yMax + 150, label);
    }
    // The step is the power of ten at or below x1, and t climbs to its first multiple not below
    // x1. For x1 = 30 the step is 10 and t goes 10, 20, 30.
    double s = std::pow(10.0, std::floor(numerics::Log10Safe(x1)));
    double t = s;
    for (int i = 0; t < x1 && i < kMaxTicks; ++i) t += s;
    const bool major = IsChecked(w.mnuMajorGridX), minor = IsChecked(w.mnuMinorGridX);
    const bool white = IsChecked(w.mnuWhite);
    // The small relative slack keeps the tick at x2 when repeated addition has carried t a little
    // past it.
    for (int i = 0; t <= x2 * (1 + 1e-12) && i < kMaxTicks; ++i) {
        // Moves on to the next decade's step once t has reached ten steps. At t = 9, s = 1 the
        // quotient is 9.99 and the step stays; at t = 10 it is 10.99 and the step becomes 10, so
        // 20 follows. The 0.99 allows for a t that rounding has left just under 10.
        if ((t + 0.99 * s) / s > 10) s *= 10;
        w.TickValueX = t;
        w.TickPosX = X(t);
        const double fr = fracPart(numerics::Log10Safe(t));
        // Both sides are tested because the logarithm of an exact power of ten may come out just
        // below the whole number, with a fraction near 1.
        const bool decade = fr < 0.001 || fr > 0.999;
        const bool atEnd = same(t, x1) || same(t, x2);
        if (!major && !minor) {
            if (decade) GridXLabel(w);
        } else if (minor) {
            const long col = (atEnd || white) ? platform::vbBlack : f.grid;
            c.Line(w.TickPosX, f.yMin, w.TickPosX, f.yMax, col);
            // Besides the decades, the 2s and 5s get labels: log 2 is 0.30103 and log 5 is
            // 0.69897, and each window encloses just its own digit among 1 to 9.
            if (decade || (fr > 0.698 && fr < 0.7) || (fr > 0.3 && fr < 0.302)) GridXLabel(w);
        } else if (decade) {
            c.Line(w.TickPosX, f.yMin, w.TickPosX, f.yMax, atEnd ? platform::vbBlack : f.grid);
            GridXLabel(w);
        }
        t += s;
    }
}

void linearXAxis(FrameCtx& f, double& x1, double& x2)
{
    app::MainWindow& w = f.w;
    platform::Canvas& c = f.c;
    // A Fourier plot keeps its start value and leaves AxesMode as it was. Otherwise AxesMode
    // records whether the start was moved to zero: 0.1 to 10 has the quotient 0.01 and is moved,
    // 0.1 to 2 has 0.05 and is not. The new x1 also reaches the caller.
    if (!IsChecked(w.mnuFFT)) {
        // Only a small positive start is moved to zero: a negative start (a beam graph over
        // -180 to 180 degrees) keeps its negative half.
        if (x1 > 0 && x1 <= 0.1 && w.GraphType != selection::FamilyAsymmetry && x1 / x2 < 0.03) {
            x1 = 0;
            w.AxesMode = 1;
        } else {
            w.AxesMode = 0;
        }
    }
    c.ForeColor = platform::vbBlack;
    // The two end ticks need no scale, so they are drawn before the range is checked and appear
    // even on an empty axis.
    c.Line(f.xMin, f.yMax, f.xMin, f.yMax + 100);
    c.Line(f.xMax, f.yMax, f.xMax, f.yMax + 100);
    if (!(x2 > x1)) return;
    double s = 0, r = 0, l = 0;
    GridxStep(x1, x2, s, r, l);
    if (!(s > 0)) return;
    // From here s is the tick spacing and l the label spacing; the l that GridxStep filled in is
    // replaced. With r = 20 and s = 1 there would be more than ten labels, so only every second
    // tick gets one.
    l = (r / s > 10) ? 2 * s : s;
    if (IsChecked(w.mnuSmall)) {
        // Angle axes get steps that divide a circle evenly. A small graph from 0 to 180 has ticks
        // every 30 and labels at 60 and 120, besides the ends. This branch looks at the upper
        // limit x2, while the larger sizes look at r.
        if (x2 == 180 || x2 == 360) {
            s = 30;
            l = 60;
        } else if (r / l > 6) {
            l = 2 * l;
        }
    } else if (r == 180 || r == 360) {
        s = 10;
        l = 30;
    }
    // An axis with r = 10 and an odd start would put its labels on awkward numbers in steps of
    // two. For x1 = 5 the half is 2.5, its fraction exceeds 0.1, and the label between the ends
    // falls on 10. An even start such as 4 keeps the steps found above.
    if (r == 10 && fracPart(x1 / 2) > 0.1) {
        s = 1;
        l = 5;
    }
    int decimals;
    // Decimals kept in the inner labels, enough to tell neighbouring steps apart while dropping
    // binary noise. For x2 = 180 and s = 10 the logarithm of 18 is 1.26, giving 1 + 2 = 3
    // decimals.
    if (r >= 0.5) decimals = int(std::floor(numerics::Log10Safe(std::fabs(x2 / s)))) + 2;
    else if (r >= 0.01) decimals = 3;
    else if (r >= 0.00001) decimals = 6;
    else decimals = 12;
    auto X = [&](double v) { return f.xMin + (f.xMax - f.xMin) * (v - x1) / (x2 - x1); };
    const bool major = IsChecked(w.mnuMajorGridX);
    const bool sp = sizeSpecialMarked(w);
    for (int k = 0; k < kMaxTicks; ++k) {
        // Each tick is computed from its index and not by adding to the last one, so rounding
        // errors do not build up along the axis.
        const double t = x1 + k * s;
        if (round12(t) > round12(x2)) break;
        w.TickValueX = t;
        const double p = X(t);
        if (!(p >= f.xMin - 1e-6 && p <= f.xMax + 1e-6)) continue;
        long col = f.grid;
        // A tick that falls on an axis end gets a black line over the full height even with the
        // major grid off; with it on, the same black is used again so that the grid colour does
        // not cover it.
        if (same(t, x1) || same(t, x2)) {
            col = platform::vbBlack;
            c.Line(p, f.yMin, p, f.yMax, col);
        }
        if (major) c.Line(p, f.yMin, p, f.yMax, col);
        c.ForeColor = platform::vbBlack;
        if (sp) c.DrawWidth = 2;
        c.Line(p, f.yMax, p, f.yMax + 100);
        if (sp) c.DrawWidth = 1;
    }
    const double off = xLabelOffset(w, 50);
    const double span = x2 - x1;
    c.ForeColor = platform::vbBlack;
    for (int k = 1; k < kMaxTicks; ++k) {
        const double t = x1 + k * l;
        if (round12(t) > round12(x2)) break;
        // Labels within 2 % of either end are left out, because the loop over the ends below
        // prints those values itself and the texts would overlap. On 0 to 180 the margin is 3.6,
        // so a label at 180 is skipped here.
        if (t < x1 + 0.02 * span || t > x1 + 0.98 * span) continue;
        w.TickValueX = t;
        const double p = X(t);
        w.TickPosX = p;
        const QString label = platform::PlainNumber(numerics::RoundTo(t, decimals));
        printAt(c, p - off * label.size(), f.yMax + 150, label);
    }
    const double ends[2][2] = {{x1, f.xMin}, {x2, f.xMax}};
    for (const auto& e : ends) {
        const double v = e[0], p = e[1];
        w.TickValueX = v;
        w.TickPosX = p;
        QString label;
        // Limits above 10 and zero are printed as they stand. The others, negative ones included,
        // go through a format with a fixed number of decimals, after rounding when they exceed
        // 0.05. Very narrow ranges skip the rounding and get nine decimals instead of seven, so
        // that the two ends stay distinct.
        if (v > 10 || v == 0) {
            label = platform::PlainNumber(v);
        } else {
            double u = v;
            if (v > 0.05 && r >= 0.001) u = numerics::RoundTo(v, 5);
            else if (v > 0.05 && r >= 0.00001) u = numerics::RoundTo(v, 6);
            label = platform::Format(
                u, r < 0.00001 ? QStringLiteral("###,##0.#########") : QStringLiteral("###,##0.#######"));
        }
        c.ForeColor = platform::vbBlack;
        printAt(c, p - off * label.size(), f.yMax + 150, label);
        c.Line(p, f.yMax, p, f.yMax + 100, platform::vbBlack);
    }
}

// ---------------------------------------------------------------- y axes

void logYAxis(FrameCtx& f, double& y1, double& y2)
{
    app::MainWindow& w = f.w;
    platform::Canvas& c = f.c;
    // A logarithmic axis cannot start at zero, so both the stored data minimum and the axis
    // minimum get a small positive floor. y1 is a reference, so the caller's limit changes too.
    if (w.YDataMin == 0) w.YDataMin = 0.0001;
    if (y1 == 0) y1 = 0.0001;
    if (!(y1 > 0 && y2 > y1)) return;
    // The second factor is negative, since yMin lies above yMax: y1 lands on the bottom edge and
    // y2 on the top edge.
    auto Y = [&](double v) { return f.yMax + (f.yMin - f.yMax) * std::log(v / y1) / std::log(y2 / y1); };
    // lo is the exponent of the first decade at or above y1, and hi is one less than that of the
    // last decade at or below y2, so the loops below run to hi + 1. For 20 to 2000, lo =
    // floor(1.301 + 0.99999) = 2 and hi = floor(3.301 - 0.999) = 2, so the decades are 100 and
    // 1000.
    const int lo = int(std::floor(std::log(y1) / kLn10Wide + 0.99999));
    const int hi = int(std::floor(std::log(y2) / kLn10Wide - 0.999));
    const double ratio = y2 / y1;
    // Whether the 2s and 5s get labels beside the minor grid. The smaller the graph, the narrower
    // the permitted ratio: below 20 for small, below 200 for medium and up to three decades
    // otherwise. If several size items are checked, the larger one decides.
    bool inWindow;
    if (IsChecked(w.mnuSmall) && !largeish(w) && !IsChecked(w.mnuMedium)) inWindow = ratio > 5 && ratio < 20;
    else if (IsChecked(w.mnuMedium) && !largeish(w)) inWindow = ratio > 8 && ratio < 200;
    else inWindow = ratio > 1 && ratio < 1001;
    // Thins the decade labels on tall ranges. With hi - lo = 10, a small or medium graph labels
    // every second decade while a large one still labels them all.
    int kStep = 1;
    if (IsChecked(w.mnuMedium) || IsChecked(w.mnuSmall)) {
        if (hi - lo > 8) kStep = 2;
        if (hi - lo > 15) kStep = 3;
    } else {
        if (hi - lo >= 12) kStep = 2;
        if (hi - lo >= 20) kStep = 3;
    }
    const bool minor = IsChecked(w.mnuMinorGridY), major = IsChecked(w.mnuMajorGridY);
    // Minor lines are drawn only where every decade is shown. The walk from y1 to y2 is the one
    // used for the logarithmic x axis, with the same change of step at each power of ten.
    if (minor && kStep == 1) {
        double s = std::pow(10.0, std::floor(numerics::Log10Safe(y1)));
        double t = s;
        for (int i = 0; t < y1 && i < kMaxTicks; ++i) t += s;
        for (int i = 0; t <= y2 * (1 + 1e-12) && i < kMaxTicks; ++i) {
            if ((t + 0.99 * s) / s > 10) s *= 10;
            const double q = Y(t);
            w.TickPosY = q;
            const long col = (same(t, y1) || same(t, y2)) ? platform::vbBlack : f.grid;
            c.Line(f.xMin, q, f.xMax, q, col);
            const double fr = fracPart(numerics::Log10Safe(t));
            const bool labelled =
                inWindow && (fr < 0.0001 || fr > 0.9999 || (fr > 0.69 && fr < 0.71) || (fr > 0.3 && fr < 0.31));
            if (labelled) {
                c.Line(f.xMin, q, f.xMax, q, col);
                c.Line(f.xMin - 100, q, f.xMin, q, platform::vbRed);
                w.TickValueY = t;
                GridYLabel(w);
            }
            t += s;
        }
    }
    c.Line(f.xMin - 100, f.yMax, f.xMin, f.yMax, platform::vbMagenta);
    c.Line(f.xMin - 100, f.yMin, f.xMin, f.yMin, platform::vbMagenta);
    // The flag does not change inside the loop, so the break means that the whole loop is skipped
    // unless the minor grid is on. The major loop below works the same way but advances by kStep.
    for (int k = lo; k <= hi + 1; ++k) {
        if (!minor) break;
        const double q = Y(std::pow(10.0, k));
        c.Line(f.xMin, q, f.xMax, q, f.grid);
        c.Line(f.xMin - 70, q, f.xMin, q, platform::vbBlack);
    }
    for (int k = lo; k <= hi + 1; k += kStep) {
        if (!major) break;
        const double q = Y(std::pow(10.0, k));
        c.Line(f.xMin, q, f.xMax, q, f.grid);
        c.Line(f.xMin - 100, q, f.xMin, q, platform::vbBlack);
    }
    // Starts at a multiple of kStep, so the labelled exponents are multiples of it wherever the
    // axis begins: with kStep = 3 they are -3, 0, 3 and so on. The limits lo and hi + 1 are
    // excluded here because the last loop labels them.
    for (int k = -50 * kStep; k <= 50 * kStep + 1; k += kStep) {
        if (!(lo < k && k < hi + 1)) continue;
        w.TickPosY = Y(std::pow(10.0, k));
        if (kStep == 1 && minor) c.Line(f.xMin, w.TickPosY, f.xMax, w.TickPosY, f.grid);
        w.TickValueY = std::pow(10.0, k);
        GridYLabel(w);
    }
    // The outermost decades get labels whatever kStep is, so that the extent of the axis can be
    // read even when the labels between them are thinned.
    for (int k : {lo, hi + 1}) {
        w.TickPosY = Y(std::pow(10.0, k));
        w.TickValueY = std::pow(10.0, k);
        GridYLabel(w);
    }
}

// The label of one end of a linear y axis.
void yEndLabel(FrameCtx& f, double v, double q)
{
    app::MainWindow& w = f.w;
    platform::Canvas& c = f.c;
    QString label = platform::Trimmed(v);
    if (v > 0 && v < 1) label = QStringLiteral("0") + label;
    // The length is taken after the leading zero has been added, since it decides how far left of
    // the axis the text must start.
    const double n = label.size();
    double x, top = q - 100;
    if (sizeSpecialMarked(w)) {
        x = f.xMin - 350 - 100 * n;
        top = q - 180;
    } else if (largeish(w)) {
        x = f.xMin - 150 - 100 * n;
    } else {
        x = f.xMin - 30 * n;
    }
    // A text of six or more characters would not fit beside the axis, so it switches to scientific
    // form at a fixed left margin. 99999 is still printed in full, 123456 is not. The height
    // chosen for the size is kept.
    if (label.size() >= 6) {
        label = platform::Scientific(v);
        x = 50;
    }
    printAt(c, x, top, label);
}

void linearYAxis(FrameCtx& f, double& y1, double& y2)
{
    app::MainWindow& w = f.w;
    platform::Canvas& c = f.c;
    const bool sp = sizeSpecialMarked(w);
    const double range = y2 - y1;
    // An empty or reversed range gets no inner ticks, which also keeps Y below from dividing by
    // zero. The two end ticks and their labels are still drawn.
    const bool usable = y2 > y1;
    double s = 1;
    if (y2 > 1) {
        // Finds the power of ten at or below y2 and picks a step from the leading figure. For y2 =
        // 250, k ends at 2, p is 100 and r is 2.5, so the step is half of p, 50. A figure above 5
        // gives p itself, and one up to 2 gives a fifth of p.
        int k = 1;
        while (floorDec(y2 / std::pow(10.0, k)) > 0 && k < 400) ++k;
        k -= 1;
        const double p = std::pow(10.0, k);
        const double r = round12(y2 / p);
        s = r > 5 ? p : (r > 2 ? 0.5 * p : 0.2 * p);
    } else if (y2 > 0) {
        // The same search downwards for limits up to 1. For y2 = 0.03 the quotient first reaches a
        // whole unit at k = -2, and the step is 0.005. The bound of 400 ends either search if the
        // quotient never behaves.
        int k = 0;
        while (!(floorDec(y2 / std::pow(10.0, k)) > 0) && k > -400) --k;
        s = 0.5 * std::pow(10.0, k);
    }
    // The step so far depends on y2 alone and can exceed a narrow range far from zero. From 240 to
    // 250 it would be 50; here floor(1 - 0.1) = 0 makes it 1. The 0.1 takes a range that is an
    // exact power of ten down one decade, so that it has ten steps instead of one.
    if (usable && s > range) s = std::pow(10.0, std::floor(numerics::Log10Safe(range) - 0.1));
    if (y1 == 0 && y2 == 360) s = 90;
    if (y1 == 0 && y2 == 1) s = 0.1;
    s = round12(s);
    // The first multiple of the step strictly above y1: for y1 = 12 and s = 5 it is 15, and for y1
    // = 10 also 15. The special size counts from y1 itself, and the tick loop then drops the one
    // at y1.
    double first = sp ? y1 : round12((std::floor(round12(y1 / s)) + 1) * s);
    c.FontSize = sp ? 14 : 8;
    c.FontBold = true;
    auto Y = [&](double v) { return f.yMax - (f.yMax - f.yMin) * (v - y1) / (y2 - y1); };
    // A later pass has its own y scale with a fixed interval: 90 for the phase angle, or 0.2 for
    // the scattering matrix and the polarisation, which wins if both apply. When neither applies
    // the interval stays 0 and no inner ticks are drawn.
    if (usable && w.OverlayPass != 0) {
        double interval = 0;
        if (IsChecked(w.mnuAmpPhase)) interval = 90;
        if (scatteringMatrix(w.GraphType, w.GraphSubType) || IsChecked(w.mnuIntPol)) interval = 0.2;
        for (int k = 1; interval > 0 && k < kMaxTicks; ++k) {
            double t = round12(y1 + k * interval);
            // Stops before the upper end, which gets its label separately. On -180 to 180 with
            // interval 90 the bound is 90.9, so 90 is kept and 180 is not; the hundredth of an
            // interval absorbs rounding.
            if (t > y2 - interval + interval / 100) break;
            const double q = Y(t);
            c.Line(f.xMin + 20, q, f.xMax, q, f.grid);
            c.ForeColor = platform::vbBlack;
            if (sp) c.DrawWidth = 2;
            c.Line(f.xMin - 100, q, f.xMin, q);
            if (sp) c.DrawWidth = 1;
            // Keeps a remainder from rounding from being printed as a tiny number where the axis
            // crosses zero.
            if (std::fabs(t) < 0.001) t = 0;
            const QString label = platform::PlainNumber(t);
            if (label.size() < 5) printAt(c, f.xMin - 200 - 80.0 * label.size(), q - 100, label);
            else printAt(c, 50, q - 100, platform::Scientific(t));
        }
        c.FontBold = false;
    } else if (usable) {
        // The special size gets twice as many ticks. Labels use twice the halved step, so they
        // come at the original spacing there, and at every second step in the other sizes.
        if (sp) s = s / 2;
        const bool major = IsChecked(w.mnuMajorGridY);
        for (int k = 0; k < kMaxTicks; ++k) {
            const double t = round12(first + k * s);
            // A tick closer than a tenth of a step to the top is dropped, so that it does not run
            // into the end tick at y2.
            if (t > y2 - 0.1 * s) break;
            if (!(y1 < t && t < y2)) continue;
            const double q = Y(t);
            if (major) c.Line(f.xMin + 20, q, f.xMax, q, f.grid);
            c.ForeColor = platform::vbBlack;
            if (sp) c.DrawWidth = 2;
            c.Line(f.xMin - 80, q, f.xMin, q);
            if (sp) c.DrawWidth = 1;
        }
        // Labels stand at the even multiples of the step (never below zero); the walk starts
        // at the first of them above the axis minimum, however far from zero that lies.
        const double s2 = 2 * s;
        double start = 0;
        // With y1 = 12 and s2 = 10 the start is (1 + 1) * 10 = 20. For y1 = 0 it is s2, since zero
        // is then the axis end and labelled there. A negative y1 starts at 0, so zero itself gets
        // a label.
        if (y1 >= 0) start = (std::floor(round12(y1 / s2)) + 1) * s2;
        for (int k = 0; k < kMaxTicks; ++k) {
            const double t = round12(start + k * s2);
            if (t > y2 - 0.1 * s) break;
            if (!(y1 < t && t < y2)) continue;
            const double q = Y(t);
            c.ForeColor = platform::vbBlack;
            c.Line(f.xMin - 100, q, f.xMin, q);
            QString label = platform::Trimmed(t);
            // Small scales need more places to tell steps apart. Both tests hold when y2 is at
            // most 1, and the second then replaces the first result, so their order matters.
            if (y2 < 5 && first > -1) label = TickLabelText(t, 4);
            if (y2 <= 1 && first > -1) label = TickLabelText(t, 6);
            const double n = label.size();
            double x, top = q - 100;
            if (sp) {
                x = f.xMin - 350 - 100 * n;
                top = q - 180;
            } else if (largeish(w)) {
                x = f.xMin - 150 - 100 * n;
            } else {
                x = f.xMin - 150 - 30 * n;
            }
            if (label.size() > 5) {
                label = platform::Scientific(t);
                x = 50;
            }
            printAt(c, x, top, label);
        }
    }
    c.ForeColor = platform::vbBlack;
    c.FontBold = true;
    if (sp) c.DrawWidth = 2;
    c.Line(f.xMin - 100, f.yMin, f.xMin, f.yMin);
    c.Line(f.xMin - 100, f.yMax, f.xMin, f.yMax);
    c.DrawWidth = 1;
    // The larger value belongs to the top edge, hence y2 with yMin and y1 with yMax.
    yEndLabel(f, y2, f.yMin);
    yEndLabel(f, y1, f.yMax);
    c.FontBold = false;
}

// ---------------------------------------------------------------- titles

QString xTitle(app::MainWindow& w)
{
    namespace sel = selection;
    namespace es = selection::efficiencySize;
    const int g = w.GraphType, s = w.GraphSubType;
    const bool fft = IsChecked(w.mnuFFT);
    const QString radius = QStringLiteral("Radius (") + kMicro + QStringLiteral("m)");
    const QString size = QStringLiteral("Size parameter x");
    const QString diameter = QStringLiteral("Diameter (") + kMicro + QStringLiteral("m)");
    const QString wavelength = QStringLiteral("Wavelength (nm)");
    // Stays empty for a family or sub-type that no test below matches, and titles then draws no x
    // title.
    QString t;
    if (g == sel::FamilyAngle)
        t = fft ? QStringLiteral("Frequency (1/deg.)") : QStringLiteral("Scattering angle (deg.)");
    if (g == sel::FamilyWavelength || g == sel::FamilyEfficiencyVsWavelength)
        t = fft ? QStringLiteral("Frequency (1/nm)") : wavelength;
    if (g == sel::FamilySize) {
        if (s == sel::sizeScan::Radius) t = radius;
        if (s == sel::sizeScan::SizeParameter) t = size;
        if (s == sel::sizeScan::Diameter) t = diameter;
        // Must follow the three assignments above, because it replaces the length title in a
        // Fourier plot. The size parameter keeps its title there.
        if ((s == sel::sizeScan::Radius || s == sel::sizeScan::Diameter) && fft)
            t = QStringLiteral("Frequency (1/") + kMicro + QStringLiteral("m)");
    }
    if (g == sel::FamilyRefractiveIndex) t = QStringLiteral("Refractive index");
    if (g == sel::FamilyConvergence && s == sel::convergence::Series) t = QStringLiteral("Convergence");
    if (g == sel::FamilyConvergence && (s == sel::convergence::MieAnBn || s == sel::convergence::DebyeR121)) t = size;
    if (g == sel::FamilyEfficiencyVsSize) {
        if (s == es::QRadius || s == es::CRadius || s == es::QbackRadius || s == es::QradarRadius ||
            s == es::CradarRadius)
            t = radius;
        if (s == es::QSizeParameter || s == es::CSizeParameter || s == es::QbackSizeParameter ||
            s == es::QradarSizeParameter || s == es::CradarSizeParameter)
            t = size;
        if (s == es::QDiameter || s == es::CDiameter || s == es::QbackDiameter || s == es::QradarDiameter ||
            s == es::CradarDiameter)
            t = diameter;
    }
    if (g == sel::FamilyAsymmetry || g == sel::FamilyAlbedo) {
        if (s == sel::sweep::Radius) t = radius;
        if (s == sel::sweep::SizeParameter) t = size;
        if (s == sel::sweep::Wavelength) t = wavelength;
    }
    if (g == sel::FamilyScatteredPower) {
        if (s == sel::power::Radius) t = radius;
        if (s == sel::power::Diameter) t = diameter;
        if (s == sel::power::Wavelength) t = wavelength;
    }
    if (g == sel::FamilyMapMobiusShift && s == 1) t = QStringLiteral("Azimuth (degrees)");
    return t;
}

// Draws the raised 2 of a square as a separate small text. The font is saved and restored around
// it, so the caller's bold title font is still in force for the text that follows.
void smallTwo(platform::Canvas& c, double x, double y)
{
    c.PushFont();
    c.FontName = QStringLiteral("Small Fonts");
    c.FontSize = 7;
    c.FontBold = false;
    printAt(c, x, y, QStringLiteral("2"));
    c.PopFont();
}

bool watts(app::MainWindow& w) { return w.dlogIntensity && IsChecked(w.dlogIntensity->optWatts); }
// True when the dialog exists and neither of its other two choices is checked. Without a dialog
// both this and watts are false, so the titles show the plain amplitude with no exponent.
bool squared(app::MainWindow& w)
{
    return w.dlogIntensity && !IsChecked(w.dlogIntensity->optStheta) && !IsChecked(w.dlogIntensity->optWatts);
}

void titles(FrameCtx& f)
{
    app::MainWindow& w = f.w;
    platform::Canvas& c = f.c;
    const QString t = xTitle(w);
    if (!t.isEmpty()) {
        const double width = c.TextWidth(t);
        c.CurrentY = f.yMax + (sizeSpecialMarked(w) ? 500 : 350);
        c.CurrentX = (f.xMin + f.xMax) / 2 - width / 2;
        c.FontBold = true;
        c.Print(t);
        c.FontBold = false;
    }
    // With several wavelengths only the x title is drawn. The caller sets the font again
    // afterwards, so leaving here does no harm to later drawing.
    if (w.NumWavelengths > 1) return;
    c.FontName = QStringLiteral("MS Sans Serif");
    c.FontSize = 8;
    c.FontBold = true;
    c.ForeColor = platform::vbBlack;
    namespace sel = selection;
    namespace es = selection::efficiencySize;
    const int g = w.GraphType, s = w.GraphSubType;
    const double top = f.yMin;
    if (g == sel::FamilyEfficiencyVsSize || g == sel::FamilyEfficiencyVsWavelength) {
        // The wavelength family's sub-types share the codes of the size family's: C 2, Qback 9,
        // Qradar 12, Cradar 16.
        if (s == es::CRadius || s == es::CSizeParameter) printAt(c, 100, top - 400, QStringLiteral("Area (sq m)"));
        // These range tests rely on the codes of one group being consecutive, with the radius code
        // lowest and the size parameter code highest.
        if (s >= es::QbackRadius && s <= es::QbackSizeParameter) printAt(c, 50, top - 400, QStringLiteral("Qback"));
        if (s >= es::QradarRadius && s <= es::QradarSizeParameter) printAt(c, 50, top - 400, QStringLiteral("Qradar"));
        if (s >= es::CradarRadius && s <= es::CradarSizeParameter) {
            printAt(c, 50, top - 600, QStringLiteral("Cradar"));
            printAt(c, 50, top - 400, QStringLiteral("Area (sq m)"));
        }
    }
    if (g == sel::FamilyAsymmetry) {
        printAt(c, 50, top - 600, QStringLiteral("Asymmetry"));
        printAt(c, 50, top - 400, QStringLiteral("Parameter"));
    }
    if (g == sel::FamilyAlbedo) printAt(c, 50, top - 400, QStringLiteral("Albedo"));
    if (g == sel::FamilyScatteredPower) printAt(c, 50, top - 400, QStringLiteral("Power (W)"));
    if (g == sel::FamilyAngle && s == sel::angle::Watts) {
        printAt(c, 50, top - 480, QStringLiteral("Watts/m"));
        smallTwo(c, 770, top - 530);
    }
    if (g == sel::FamilyAngle && (s == sel::angle::Intensity || s == 9)) {
        c.CurrentY = top - 600;
        // The first pass is titled with the intensity in the chosen unit. A later pass draws over
        // it with its own scale, so it names the phase angle or the polarisation instead.
        if (w.OverlayPass == 0) {
            c.FontBold = true;
            c.CurrentX = 0;
            c.Print(QString());
            if (watts(w)) {
                c.Print(QStringLiteral(" Watts/sq.m."));
            } else {
                c.Print(QStringLiteral(" |S(0)|"));
                c.Line(300, 3085, 340, 3085);
                if (squared(w)) smallTwo(c, 500, top - 500);
            }
        } else {
            c.CurrentX = 0;
            c.CurrentY = top - 300;
            if (IsChecked(w.mnuAmpPhase)) c.Print(QStringLiteral("Phase angle (deg.)"));
            if (IsChecked(w.mnuIntPol)) c.Print(QStringLiteral("Degree of linear polarisation"));
        }
    }
    if ((g == sel::FamilyWavelength && s == sel::wavelength::Intensity) || g == sel::FamilySize ||
        g == sel::FamilyRefractiveIndex) {
        if (w.OverlayPass != 0) {
            if (IsChecked(w.mnuAmpPhase)) printAt(c, 100, top - 300, QStringLiteral("Phase angle (deg.)"));
            if (IsChecked(w.mnuIntPol)) printAt(c, 100, top - 300, QStringLiteral("Degree of linear polarisation"));
        } else if (watts(w)) {
            printAt(c, 50, top - 480, QStringLiteral("Watts/m"));
            smallTwo(c, 730, top - 530);
        } else {
            c.CurrentX = 0;
            c.CurrentY = top - 600;
            c.Print(QString());
            c.Print(QStringLiteral(" |S(0)|"));
            if (squared(w)) smallTwo(c, 500, top - 500);
            c.Line(300, 3085, 340, 3085);
        }
    }
}

// ---------------------------------------------------------------- polar frame

void polarFrame(FrameCtx& f, double& y1, double& y2)
{
    app::MainWindow& w = f.w;
    platform::Canvas& c = f.c;
    // The caller settles centre and radius before this call: it recomputes them for the very large
    // size and otherwise leaves the stored ones.
    const double cx = w.PolarCentreX, cy = w.PolarCentreY, R = w.PolarRadius;
    c.FillColor = w.PlotBackColour;
    c.FillStyle = platform::vbFSSolid;
    if (IsChecked(w.optLinear)) {
        c.ForeColor = f.grid;
        c.FillColor = platform::vbWhite;
        c.FillStyle = platform::vbFSSolid;
        // The order matters: the filled disc first, then the circles without fill so that they do
        // not cover each other, then the black rim over the outermost of them.
        c.Circle(cx, cy, R);
        c.ForeColor = platform::vbCyan;
        c.FillStyle = platform::vbFSTransparent;
        if (y2 > 0) {
            // Circles stand at multiples of the power of ten at or below y2. For y2 = 250 they are
            // at 100 and 200, with radii 0.4 R and 0.8 R. The radius is proportional to the value
            // itself, not to its distance from y1.
            const double u = std::pow(10.0, std::floor(numerics::Log10Safe(y2)));
            for (int k = 1; k < kMaxTicks && round12(k * u) <= round12(y2); ++k) c.Circle(cx, cy, R * k * u / y2);
        }
        c.ForeColor = platform::vbBlack;
        c.Circle(cx, cy, R);
    } else {
        c.Circle(cx, cy, R, f.grid);
        if (y1 > 0 && y2 > y1) {
            for (int i = 1; i <= 20; ++i) {
                // Circle i stands for the value y2 / 10^i, with y1 at the centre and y2 at the
                // rim. From 1 to 1000 the fractions are 2/3, 1/3 and 0, and the last is dropped
                // because it would be a point.
                const double fr = std::log(y2 / (y1 * std::pow(10.0, i))) / std::log(y2 / y1);
                if (fr > 0 && fr <= 1) c.Circle(cx, cy, R * fr, f.grid);
            }
        }
    }
    c.FillStyle = platform::vbFSTransparent;
    // Each line is a full diameter, so half a turn covers all directions; 180 repeats the line at
    // 0.
    for (int a = 0; a <= 180; a += 30) {
        const double r = a * kPi / 180;
        c.Line(cx + R * std::cos(r), cy + R * std::sin(r), cx - R * std::cos(r), cy - R * std::sin(r), f.grid);
    }
    struct Lab {
        const char* t;
        double x, y;
    };
    c.ForeColor = platform::vbBlack;
    // The label positions are laid out for a radius of 3000 and scaled by k. The terms without k
    // allow for the size of the text, which does not change with the disc.
    const double k = R / 3000;
    // The two tables turn in opposite directions. For the angle family 30 lies below the
    // horizontal and angles run clockwise; for the size and convergence families 30 lies above it
    // and they run anticlockwise. Other families get no angle labels.
    if (w.GraphType == selection::FamilyAngle) {
        const Lab labs[] = {
            {"0", cx + 3080 * k, cy - 80},
            {"180", cx - 3000 * k - 320, cy - 80},
            {"330", cx + 2650 * k, cy - 1570 * k - 80},
            {"210", cx - 2600 * k - 300, cy - 1570 * k - 80},
            {"300", cx + 1500 * k, cy - 2720 * k - 80},
            {"240", cx - 1450 * k - 300, cy - 2720 * k - 80},
            {"270", cx - 50 * k - 100, cy - 3050 * k - 150},
            {"30", cx + 2650 * k, cy - 400 + 1900 * k},
            {"150", cx - 2600 * k - 300, cy + 1500 * k},
            {"60", cx + 1500 * k, cy + 2600 * k},
            {"120", cx - 1450 * k - 300, cy + 2600 * k},
            {"90", cx - 100, cy + 3000 * k},
        };
        for (const Lab& l : labs) printAt(c, l.x, l.y, QString::fromLatin1(l.t));
    } else if (w.GraphType == selection::FamilySize || w.GraphType == selection::FamilyConvergence) {
        const Lab labs[] = {
            {"0", cx + 3080 * k, cy - 120},
            {"180", cx - 3250 * k, cy - 120},
            {"30", cx + 2650 * k, cy - 1570 * k - 80},
            {"150", cx - 2600 * k - 300, cy - 1570 * k - 80},
            {"60", cx + 1500 * k, cy - 2720 * k - 80},
            {"120", cx - 1450 * k - 300, cy - 2720 * k - 80},
            {"90", cx - 100, cy - 3050 * k - 150},
            {"330", cx + 2650 * k, cy + 1500 * k},
            {"210", cx - 2600 * k - 300, cy + 1500 * k},
            {"300", cx + 1500 * k, cy + 2650 * k},
            {"240", cx - 1450 * k - 300, cy + 2650 * k},
            {"270", cx - 150, cy + 3050 * k},
        };
        for (const Lab& l : labs) printAt(c, l.x, l.y, QString::fromLatin1(l.t));
    }
    // Parameter block below-left of the disc.
    const double x0 = cx - R - 250;
    c.FontBold = true;
    c.CurrentX = x0;
    c.CurrentY = cy + R - 300;
    // Below the angle label at the lower left of the disc ("120"), which a smaller disc brings
    // down onto the block's first lines.
    if (w.GraphType == selection::FamilyAngle)
        c.CurrentY = std::max(c.CurrentY, cy + 2600 * k + c.TextHeight(QStringLiteral("120")) + 30);
    if (w.GraphType == selection::FamilyAngle) {
        const QString r = TextOf(w.txtRadius);
        if (IsChecked(w.mnuDiameter))
            c.Print(QStringLiteral("Diameter d = ") + r + QStringLiteral(" ") + kMicro + QStringLiteral("m"));
        else if (IsChecked(w.mnuRadiusX)) c.Print(QStringLiteral("Size parameter x = ") + r);
        else c.Print(QStringLiteral("Radius r = ") + r + QStringLiteral(" ") + kMicro + QStringLiteral("m"));
    }
    c.CurrentX = x0;
    const QString im = TextOf(w.txtRefractImag);
    // Compares the text and not the number, so only an entry of exactly 0 hides the imaginary
    // part; 0.0 would be printed.
    if (im == QLatin1String("0")) c.Print(QStringLiteral("n = ") + TextOf(w.txtRefractReal));
    else c.Print(QStringLiteral("n = ") + TextOf(w.txtRefractReal) + QStringLiteral(" + i ") + im);
    // Remembers the height of the unit line, because the raised 2 is placed there only after the
    // remaining lines have moved the cursor on.
    const double yn = c.CurrentY;
    c.CurrentX = x0;
    c.Print(watts(w) ? QStringLiteral("Watts/sq. m.") : QStringLiteral("|S(0)|"));
    const bool logScale = IsChecked(w.optLog);
    auto number = [logScale](double v) { return logScale ? platform::Scientific(v) : platform::PrintForm(v); };
    for (const QString& line :
         {logScale ? QStringLiteral("Logarithmic scale") : QStringLiteral("Linear scale"),
          QStringLiteral("Value at outer circle = ") + number(y2), QStringLiteral("Value at centre = ") + number(y1)}) {
        c.CurrentX = x0;
        c.Print(line);
    }
    c.CurrentX = x0 + 450;
    c.CurrentY = yn - 50;
    if (squared(w)) {
        c.FontName = QStringLiteral("Small Fonts");
        c.FontSize = 7;
        c.FontBold = false;
        c.Print(QStringLiteral("2"));
        c.FontName = QStringLiteral("MS Sans Serif");
        c.FontSize = 8;
        c.Line(x0 + 260, 10794, x0 + 290, 10794);
    }
    c.FontBold = false;
    c.FillStyle = platform::vbFSTransparent;
    if (sizeSpecialMarked(w)) c.FontSize = 16;
    if (QLabel* logo = w.lblLogo) {
        QFont font = logo->font();
        if (IsChecked(w.mnuVLarge)) font.setPointSizeF(16);
        else if (IsChecked(w.mnuLarge)) font.setPointSizeF(12);
        else if (IsChecked(w.mnuMedium)) font.setPointSizeF(10);
        else if (IsChecked(w.mnuSmall)) font.setPointSizeF(8);
        styleLogo(logo, font, QStringLiteral("color: rgb(100,100,100); background: transparent;"));
        logo->adjustSize();
        // Keeps the horizontal position that PlaceLogo gave the label and replaces only the
        // height, so PlaceLogo must have run before.
        logo->move(logo->x(), 3500 / platform::TwipsPerPixel);
    }
}

}  // namespace

// Converts twips to whole pixels, rounding to the nearest. The text is set only when it differs,
// which spares the label a new layout, and the size is adjusted each time because the font may
// have changed since. The last two arguments have no effect.
void PlaceLogo(app::MainWindow& w, double x, double y, double, double)
{
    QLabel* logo = w.lblLogo;
    if (!logo) return;
    if (logo->text() != w.LogoText) logo->setText(w.LogoText);
    logo->adjustSize();
    logo->move(int(std::lround(x / platform::TwipsPerPixel)), int(std::lround(y / platform::TwipsPerPixel)));
}

// Draws everything except the curves, and has to run before them because it may erase the picture.
// The order is colours, geometry, logo position, plot area, axes, outline, titles. The axis limits
// x1 to y2 may come back changed, so curves must be scaled with the returned values; the plot
// edges are only read.
void DrawGraphFrame(app::MainWindow& w, double& xMin, double& xMax, double& yMin, double& yMax, double& x1, double& x2,
                    double& y1, double& y2)
{
    platform::Canvas& c = w.canvas();
    const bool white = IsChecked(w.mnuWhite);
    const bool ampPhase = IsChecked(w.mnuAmpPhase), intPol = IsChecked(w.mnuIntPol), polar = IsChecked(w.mnuPolarPlot);
    const bool sp = sizeSpecialMarked(w);
    // 1-3: bold, back colour, erasing.
    c.FontBold = true;
    c.BackColor = white ? platform::vbWhite : platform::ButtonFace();
    if (sp) {
        c.FontSize = 14;
        c.FontBold = true;
    }
    // The clearing waits for the plot area below, so that both are one pass over the picture.
    bool clear = (ampPhase || intPol) && polar;
    if (scatteringMatrix(w.GraphType, w.GraphSubType)) {
        if (w.PlotType != run::PlotOver && w.OverlayPass == 0) clear = true;
    } else if (!ampPhase && !intPol) {
        clear = true;
    }
    // 4-5: plot-area and grid colours.
    long area, grid;
    if (w.NumWavelengths == 1) {
        area = w.PlotBackColour;
        grid = platform::RGB(128, 255, 255);
    } else {
        // Can still turn clearing on after the tests above, whatever they decided, unless the
        // polarisation is shown.
        if (!intPol) clear = true;
        area = w.SpectrumBackColour;
        grid = platform::RGB(64, 64, 64);
        w.LogoColour = platform::RGB(100, 100, 100);
    }
    c.ForeColor = area;
    // 6: logo insets by size (the last checked one wins).
    double ri = 3000, ai = 80, bi = 450;
    struct Inset {
        const QAction* item;
        double ri, ai, bi;
    };
    // Distances of the logo from the right (ri), from the left and top (ai) and from the bottom
    // (bi). Right and bottom are larger because they must also hold the label's own width and
    // height.
    for (const Inset& inset :
         {Inset{w.mnuVLarge, 3500, 80, 450}, Inset{w.mnuLarge, 3000, 80, 450}, Inset{w.mnuMedium, 1850, 80, 300},
          Inset{w.mnuSmall, 1650, 80, 300}, Inset{w.mnuSizeVariable, 3500, 80, 450}}) {
        if (IsChecked(inset.item)) {
            ri = inset.ri;
            ai = inset.ai;
            bi = inset.bi;
        }
    }
    // 7: polar geometry under "Very large".
    if (IsChecked(w.mnuVLarge)) {
        const bool zoomed =
            debyeAnalysis(w.GraphType, w.GraphSubType) || (w.GraphType == selection::FamilySize && polar);
        if (zoomed && w.dlogZoom) {
            w.PolarCentreX = ValueOf(w.dlogZoom->cboX0);
            w.PolarCentreY = ValueOf(w.dlogZoom->cboY0);
            w.PolarRadius = 4000 * ValueOf(w.dlogZoom->cboR0);
        } else {
            const double h = w.height() * double(platform::TwipsPerPixel);
            w.PolarCentreX = 0.3 * h + 1000;
            w.PolarCentreY = 0.3 * h + yMin;
            w.PolarRadius = 0.25 * h;
        }
    }
    // 8: logo corner.
    double lx = xMin + ai, ly = yMin + ai;
    if (IsChecked(w.mnuLogoPositionTR)) {
        lx = xMax - ri;
        ly = yMin + ai;
    }
    if (IsChecked(w.mnuLogoPositionTL)) {
        lx = xMin + ai;
        ly = yMin + ai;
    }
    if (IsChecked(w.mnuLogoPositionBR)) {
        lx = xMax - ri;
        ly = yMax - bi;
    }
    if (IsChecked(w.mnuLogoPositionBL)) {
        lx = xMin + ai;
        ly = yMax - bi;
    }
    PlaceLogo(w, lx, ly, xMax, yMax);
    // 9: grid colour by scheme.
    if (white) grid = platform::RGB(192, 192, 192);
    if (IsChecked(w.mnuBlack)) grid = platform::RGB(64, 128, 128);
    if (IsChecked(w.mnuGrey)) grid = platform::RGB(64, 64, 64);

    FrameCtx f{w, c, xMin, xMax, yMin, yMax, grid};
    // The polar path ends here: no plot-area box, axes, outline or titles, and the font is left as
    // polarFrame set it.
    if (polar) {
        if (clear) c.Cls();
        polarFrame(f, y1, y2);
        return;
    }
    // 10: the plot area.
    if (clear) c.ClsWithBox(xMin, yMin, xMax, yMax, area);
    else c.FilledBox(xMin, yMin, xMax, yMax, area);
    // 11: the logo label.
    if (QLabel* logo = w.lblLogo) {
        // The first test depends on the numeric order of the family codes: the impulse response
        // and every family numbered above it show no logo.
        const bool hidden = w.GraphType >= selection::FamilyImpulseResponse ||
                            debyeAnalysis(w.GraphType, w.GraphSubType) ||
                            (w.GraphType == selection::FamilyAngle && w.GraphSubType == selection::angle::Matrix);
        if (hidden) {
            logo->hide();
        } else {
            QFont font = platform::mapFont(QStringLiteral("Arial"), 13.8, false);
            if (IsChecked(w.mnuVLarge)) font.setPointSizeF(16.2);
            else if (IsChecked(w.mnuLarge)) font.setPointSizeF(16);
            else if (IsChecked(w.mnuMedium)) font.setPointSizeF(10);
            else if (IsChecked(w.mnuSmall)) font.setPointSizeF(8);
            if (logo->font() != font) logo->setFont(font);
            if (IsChecked(w.mnuHideLogo)) {
                // isHidden tells whether the label itself was hidden, whereas isVisible would also
                // be false while its window is not yet shown. Testing it avoids needless hide and
                // show calls.
                if (!logo->isHidden()) logo->hide();
            } else {
                long col = platform::RGB(100, 100, 100);
                if (w.NumWavelengths == 1 && (IsChecked(w.mnuDefault) || white)) col = platform::RGB(200, 200, 200);
                w.LogoColour = col;
                styleLogo(logo, font,
                          QStringLiteral("color: rgb(%1,%2,%3); background: transparent;")
                              .arg(platform::RedOf(col))
                              .arg(platform::GreenOf(col))
                              .arg(platform::BlueOf(col)));
                logo->adjustSize();
                if (logo->isHidden()) logo->show();
            }
        }
    }
    // 12-14: the axes.
    if (w.Frame8 && w.Frame8->isHidden() && w.optXLinear) w.optXLinear->setChecked(true);
    if (IsChecked(w.optXLog)) logXAxis(f, x1, x2);
    else linearXAxis(f, x1, x2);
    // A later pass holds phase or polarisation values, which can be zero or negative, so it takes
    // a linear y axis even when the first pass was logarithmic.
    if (w.OverlayPass == 0 && !IsChecked(w.optLinear)) logYAxis(f, y1, y2);
    else linearYAxis(f, y1, y2);
    // 15-16: outline.
    c.ForeColor = platform::vbBlack;
    // Drawn after the axes so that the black edge covers grid lines ending on it. The special size
    // gets only the left and bottom edges, each extended 150 past the corner, instead of a closed
    // box.
    if (sp) {
        c.DrawWidth = 2;
        c.Line(xMin - 150, yMax, xMax, yMax);
        c.Line(xMin, yMin, xMin, yMax + 150);
        c.FontSize = 14;
        c.FontBold = true;
    } else {
        c.DrawWidth = 1;
        c.Box(xMin, yMin, xMax, yMax);
    }
    // 17-18: titles and the font left behind.
    titles(f);
    // Leaves a known font and colour for whatever is drawn next, since the axes and titles change
    // them several times.
    c.FontName = QStringLiteral("MS Sans Serif");
    c.FontSize = 8;
    c.FontBold = false;
    c.ForeColor = platform::vbBlack;
}

}  // namespace graph
