// The Debye analysis: every term's amplitude at one angle as a dot on a polar plot (modulus and
// phase), beside it a rectangular graph of amplitude or phase, with the optional vector chain of
// running sums and the sums per phase sector and amplitude band.
#include "graph/Graph.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>

#include "app/MainWindow.h"
#include "debye/Dialogs.h"
#include "graph/Internal.h"
#include "numerics/Complex.h"
#include "numerics/Constants.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/System.h"

#include <algorithm>
#include <cmath>

namespace graph {

using namespace detail;

namespace {

// Draws the amplitude of each series entry on a polar plot and, unless zoomed, on a rectangular
// graph beside it. PlotDots reads the dialog through settingsOf, lays out both plots, draws the
// frame when the plot is new, and then walks the entries, placing dots and adding up sums in one
// pass. The printed sums therefore need that pass to be finished, while the vector chain makes its
// own. Entry 0 is marked "Mie" and is the reference for relative phases; entry k from 1 up is term
// p = k - 1. The polar geometry and the sector sums stay in the window after the call.
constexpr double kRectLeft = 1000, kRectRight = 13000, kRectTop = 4000, kRectBottom = 10500;
// The read-out of the polar plot's geometry and the mark behind it, at the right of the band
// above the plots.
constexpr double kReadoutX = 18000, kReadoutWidth = 2000, kReadoutBottom = 1250;

// The lowest bottom edge (twips) of the shown controls of the drawing that lie on an area given
// in twips; 0 when none does.
double controlsBottom(app::MainWindow& w, double left, double top, double width, double height)
{
    double bottom = 0;
    if (!w.canvasWidget) return bottom;
    // Widget geometry is in pixels, so the twips area is converted before the comparison.
    const QRect area(platform::Canvas::toPixel(left), platform::Canvas::toPixel(top), platform::Canvas::toPixel(width),
                     platform::Canvas::toPixel(height));
    for (QObject* o : w.canvasWidget->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        // isHidden is used so that controls count even before the window is on the screen.
        // QRect::bottom() is the last row inside, hence the added 1.
        if (c && !c->isHidden() && c->geometry().intersects(area))
            bottom = std::max(bottom, double(c->geometry().bottom() + 1) * platform::TwipsPerPixel);
    }
    return bottom;
}

// Where the read-out stands: at its own place when no control of the band lies there, else
// where the hidden "Information" frame leaves room, so that no box stands on its lines.
double readoutLeft(app::MainWindow& w, double canvasRight)
{
    // A place is free when the read-out fits on the canvas in its full width and no shown control
    // touches the strip from the top down to kReadoutBottom.
    auto free = [&](double x) {
        return x + kReadoutWidth <= canvasRight && controlsBottom(w, x, 0, kReadoutWidth, kReadoutBottom) == 0;
    };
    if (free(kReadoutX)) return kReadoutX;
    if (w.Frame6 && w.Frame6->isHidden()) {
        const double x = w.Frame6->x() * double(platform::TwipsPerPixel) + 100;
        if (free(x)) return x;
    }
    // With no free place the read-out keeps its usual one, moved left if the canvas is too narrow,
    // and may then share the space with controls.
    return std::min(kReadoutX, canvasRight - kReadoutWidth);
}

// Phase in degrees, 0 <= phase < 360.
double phaseOf(double re, double im)
{
    double p;
    if (re != 0) {
        // The arctangent covers just -90 to 90 degrees, so a negative real part needs half a turn
        // more: re = -1, im = 1 gives -45 + 180 = 135.
        p = std::atan(im / re);
        if (re < 0) p += numerics::kPi;
    } else {
        // Without a real part the sign of im decides between 90 and 270 degrees. A zero amplitude
        // counts as 90.
        p = im >= 0 ? numerics::kPi / 2 : -numerics::kPi / 2;
    }
    if (p < 0) p += 2 * numerics::kPi;
    return p * 180 / numerics::kPi;
}

// The initial values apply as a whole when there is no dialog to read.
struct Settings {
    QString graph = QStringLiteral("Amp v Phase");
    bool vector = false, relative = false, labels = true, byN = true, squareSum = false, sum = false;
    // Has two meanings: with byN the highest entry number to label, otherwise the number of
    // decades below y2 down to which entries are labelled.
    double labelN = 50;
    int chainStep = 1;
};

Settings settingsOf(app::MainWindow& w)
{
    Settings s;
    const auto* d = w.dlogDebyeSeq;
    if (!d) return s;
    if (d->cboGraph) s.graph = d->cboGraph->currentText();
    // A missing check box reads as false, so with a dialog present even labels loses its default
    // of true. A missing combo or text box keeps the default.
    s.vector = d->chkVector && d->chkVector->isChecked();
    s.relative = d->chkRelativePhase && d->chkRelativePhase->isChecked();
    s.labels = d->chkLabels && d->chkLabels->isChecked();
    s.byN = !(d->optIntensity && d->optIntensity->isChecked());
    s.squareSum = d->chkSquareSum && d->chkSquareSum->isChecked();
    s.sum = d->chkSum && d->chkSum->isChecked();
    if (d->txtLabelN) s.labelN = ValueOf(d->txtLabelN);
    // The lower limit of 1 matters because the vector chain uses this value as a divisor in a
    // remainder.
    if (d->cboN3) s.chainStep = int(std::max(1.0, platform::RoundHalfEven(ValueOf(d->cboN3))));
    return s;
}

}  // namespace

long DebyeDotColour(double nt, double n2, bool repeated, bool logColours)
{
    using platform::RGB;
    if (repeated) {
        // In this mode the colour changes every thousand entries: 2500 gives c = 2, yellow. Since
        // 10 is not reduced, both 9 and 10 end up black, and 11 starts again at the second colour.
        double c = std::floor(nt / 1000);
        while (c > 10) c -= 10;
        static const long table[] = {RGB(255, 0, 0),   RGB(255, 128, 0), RGB(255, 255, 0),
                                     RGB(0, 255, 0),   RGB(0, 255, 255), RGB(0, 0, 255),
                                     RGB(255, 0, 255), RGB(255, 0, 255), RGB(128, 128, 128)};
        return c >= 0 && c <= 8 ? table[int(c)] : RGB(0, 0, 0);
    }
    // Linear bands are tenths of n2: entry 250 of 1000 lies below 0.3 * n2 and gets the third
    // colour. The last tenth is black.
    if (!logColours) {
        static const long table[] = {RGB(255, 0, 0),   RGB(255, 128, 0), RGB(255, 255, 0),
                                     RGB(0, 255, 0),   RGB(0, 255, 255), RGB(0, 0, 255),
                                     RGB(192, 0, 192), RGB(255, 0, 255), RGB(192, 192, 192)};
        for (int i = 0; i < 9; ++i)
            if (nt < 0.1 * (i + 1) * n2) return table[i];
        return RGB(0, 0, 0);
    }
    // These limits are shares of n2 in steps of 1, 2 and 5, which spreads the colours over the low
    // entries; from half of n2 upwards the dots are black.
    static const double bounds[] = {0.01, 0.02, 0.05, 0.1, 0.2, 0.5};
    static const long table[] = {RGB(255, 0, 0),   RGB(255, 255, 0), RGB(0, 255, 0),
                                 RGB(0, 255, 255), RGB(0, 0, 255),   RGB(255, 0, 255)};
    for (int i = 0; i < 6; ++i)
        if (nt < bounds[i] * n2) return table[i];
    return RGB(0, 0, 0);
}

// Changes the canvas pen, so callers must set their own colour again before they draw text or
// lines.
void PlotDotColours(app::MainWindow& w, double nt)
{
    const auto* d = w.dlogDebyeSeq;
    const bool repeated = d && d->chkColors && d->chkColors->isChecked();
    const bool logColours = d && d->chkLog && d->chkLog->isChecked();
    w.canvas().ForeColor = DebyeDotColour(nt, w.DebyeAnalysisN2, repeated, logColours);
}

int DebyeSector(double phase, bool relative)
{
    // A relative phase lies in -180 < phase <= 180; exactly 180 belongs to the last sector.
    int s = int(std::floor(phase / 30)) + (relative ? 6 : 0);
    // Sectors are 30 degrees wide: an absolute phase of 95 falls in sector 3, a relative one of
    // -170 in sector -6 + 6 = 0. The clamp also guards the array index built from the result.
    return std::clamp(s, 0, 11);
}

int DebyeBandCount(bool logScale, double y1, double y2)
{
    // Only bands 0 .. 5 receive terms on a linear scale.
    if (!logScale) return 5;
    // One band for each decade: y2 / y1 = 1e6 gives 6. The result is the highest band index, so
    // storage needs one more.
    const double b = platform::RoundHalfEven(numerics::Log10Safe(y2 / y1));
    // The upper limit bounds the size of the array that PlotDots allocates from this count.
    return int(std::clamp(b, 0.0, 1000.0));
}

// With PlotType 1 the canvas is cleared and a frame drawn; otherwise the entries are added to the
// picture already there. S3 and S4 are read by entry number, and the shorter one limits how many
// are used.
void PlotDots(app::MainWindow& w, double nt2, numerics::AmplitudeArray& S3, numerics::AmplitudeArray& S4, double y1,
              double y2)
{
    platform::Canvas& c = w.canvas();
    const Settings st = settingsOf(w);
    const bool logScale = !IsChecked(w.optLinear);
    const bool zoom = IsChecked(w.mnuZoom);
    const bool newPlot = w.PlotType == 1;
    const QString pol = TextOf(w.cboPol);
    // Entry k is term p = k - 1, so the last term, p = nt2, is entry nt2 + 1.
    const int last = int(std::min<double>(nt2 + 1, double(std::min(S3.size(), S4.size())) - 1));
    // Entry k stands at k / span of the width, which puts the last term on the right edge.
    const double span = nt2 + 1;
    // A scale the callers should not pass draws the frame and no entry.
    const bool scaleOk = y2 > y1 && (!logScale || y1 > 0);
    // Maps y1 to 0 and y2 to 1 for both plots. On a logarithmic scale from 0.001 to 10, the value
    // 0.1 gives 0.5. It divides by the scale width, so it may be called only where scaleOk holds.
    auto f = [&](double v) { return logScale ? std::log(v / y1) / std::log(y2 / y1) : (v - y1) / (y2 - y1); };

    // 1. Polar geometry.
    double cx = 18000, cy = 6840, R = 4000;
    // On a narrow window the plot moves left, so that it and its angle labels (a tenth of the
    // radius outside the circle) stand whole on the canvas; the rectangular graph then ends left
    // of the polar plot's labels, its scales drawn across its narrower width.
    const double canvasRight = c.Width() - 200;
    // For canvasRight = 15000 the centre moves from 18000 to 10600, and the rectangle then ends at
    // 10600 - 4400 - 400 = 5800. The outer limits keep the circle on the canvas and the rectangle
    // at least 4000 twips wide.
    if (cx + 1.1 * R > canvasRight) cx = std::max(1.1 * R, canvasRight - 1.1 * R);
    const double rectRight = std::clamp(cx - 1.1 * R - 400, kRectLeft + 4000, kRectRight);
    const double rectWidth = rectRight - kRectLeft;
    // A place on the full-width graph (1000 to 13000 twips) at the same part of this one.
    auto along = [&](double x) { return kRectLeft + (x - kRectLeft) * rectWidth / (kRectRight - kRectLeft); };
    const double readoutX = readoutLeft(w, canvasRight);
    auto zoomReadout = [&] {
        c.ForeColor = platform::RGB(0, 0, 0);
        c.CurrentX = readoutX;
        c.CurrentY = 500;
        c.Print(QStringLiteral("x0 = ") + platform::Str(cx));
        c.CurrentX = readoutX;
        c.CurrentY = 750;
        c.Print(QStringLiteral("y0 = ") + platform::Str(cy));
        c.CurrentX = readoutX;
        c.CurrentY = 1000;
        c.Print(QStringLiteral("r0 = ") + platform::Str(R));
    };
    if (zoom && w.dlogZoom) {
        // The zoom dialog replaces the whole geometry worked out above; the radius is given there
        // as a multiple of 4000.
        cx = ValueOf(w.dlogZoom->cboX0);
        cy = ValueOf(w.dlogZoom->cboY0);
        R = 4000 * ValueOf(w.dlogZoom->cboR0);
        zoomReadout();
    } else {
        c.ForeColor = platform::RGB(255, 0, 0);
        // Paints the red mark now; the figures are printed over it by the call at the end.
        c.FilledBox(readoutX, 0, readoutX + kReadoutWidth, kReadoutBottom);
    }
    // Stored after the zoom choice so that the fields match what is drawn.
    w.PolarCentreX = cx;
    w.PolarCentreY = cy;
    w.PolarRadius = R;

    // 2. Bands and the sector sums.
    const double B =
        logScale ? (scaleOk ? numerics::Log10Safe(y2 / y1) : 0) : std::pow(10.0, std::floor(numerics::Log10Safe(y2)));
    const int bands = scaleOk ? DebyeBandCount(logScale, y1, y2) : 0;
    // Twelve sectors for each band, with band bands included: 6 bands need 84 cells, and sector 3
    // of band 2 is cell 27. The sums start from zero on each call, also when plotting over.
    w.SweepS1.assign(std::size_t(12 * (bands + 1)), numerics::ComplexPair{0.0, 0.0});
    auto cell = [&](int s, int b) -> numerics::ComplexPair& { return w.SweepS1[std::size_t(b * 12 + s)]; };
    w.SweepS2.clear();

    const bool ampAxis = st.graph == QLatin1String("Amp v p") || st.graph == QLatin1String("Amp v Phase");
    const bool pAxis = st.graph == QLatin1String("Amp v p") || st.graph == QLatin1String("Phase v p");

    // 3. The frame of a new plot.
    if (newPlot) {
        c.BackColor = platform::RGB(255, 255, 255);
        c.Cls();
        if (w.lblLogo) w.lblLogo->hide();
        c.FillColor = platform::RGB(255, 255, 255);
        c.FillStyle = platform::vbFSSolid;
        c.Circle(cx, cy, R, platform::RGB(0, 0, 0));
        // The label offsets are written for a radius of 3000, and U scales them to the current
        // one.
        const double U = R / 3000;
        struct Label {
            const char* t;
            double x, y;
        };
        const Label labels[] = {{"0", cx + 3080 * U, cy - 120},
                                {"30", cx + 2650 * U, cy - 1570 * U - 80},
                                {"60", cx + 1500 * U, cy - 2720 * U - 80},
                                {"90", cx - 100, cy - 3050 * U - 150},
                                {"120", cx - 1450 * U - 300, cy - 2720 * U - 80},
                                {"150", cx - 2600 * U - 300, cy - 1570 * U - 80},
                                {"180", cx - 3250 * U, cy - 120},
                                {"210", cx - 2600 * U - 300, cy + 1500 * U},
                                {"240", cx - 1450 * U - 300, cy + 2650 * U},
                                {"270", cx - 150, cy + 3050 * U},
                                {"300", cx + 1500 * U, cy + 2650 * U},
                                {"330", cx + 2650 * U, cy + 1500 * U}};
        c.FontBold = true;
        c.ForeColor = platform::RGB(0, 0, 0);
        for (const auto& l : labels) {
            c.CurrentX = l.x;
            c.CurrentY = l.y;
            c.Print(QString::fromLatin1(l.t));
        }
        c.FontBold = false;
        // The disc needed a solid fill; the rings must be transparent, or a larger one would cover
        // what lies inside it.
        c.FillStyle = platform::vbFSTransparent;
        const long cyan = platform::RGB(0, 255, 255);
        if (scaleOk) {
            if (logScale) {
                for (int G = 0; G <= 20; ++G) {
                    const double v = y2 * std::pow(10.0, -G);
                    // Rings stand at whole decades below y2, the outer circle itself being left
                    // out. The 0.99 lets a decade that equals y1 pass despite rounding, and the
                    // maximum keeps its radius from turning negative.
                    if (v < 0.5 * y2 && v > 0.99 * y1) c.Circle(cx, cy, std::max(0.0, R * f(v)), cyan);
                }
            } else {
                for (int G = 10; G >= 1; --G) {
                    // On a linear scale B is the power of ten at or below y2: for y2 = 35 the
                    // rings stand at 10, 20 and 30.
                    const double v = B * G;
                    const double r = R * f(v);
                    if (v < y2 && r > 0) c.Circle(cx, cy, r, cyan);
                }
            }
        }
        for (int G = 0; G <= 11; ++G) {
            const double a = 30.0 * G * numerics::kPi / 180;
            // The sine is subtracted because canvas y grows downwards; phases thus run
            // anticlockwise.
            c.Line(cx, cy, cx + R * std::cos(a), cy - R * std::sin(a), cyan);
        }
        if (!zoom) {
            const long black = platform::RGB(0, 0, 0);
            c.Box(kRectLeft, kRectTop, rectRight, kRectBottom, black);
            if (ampAxis && scaleOk) {
                if (logScale) {
                    for (int G = 0; G <= 20; ++G) {
                        const double v = y2 * std::pow(10.0, -G);
                        // The margin of 0.1 percent lets both ends of the scale get a label
                        // although the powers are not exact.
                        if (!(0.999 * y1 < v && v < 1.001 * y2)) continue;
                        // 6500 is the height of the rectangle, kRectBottom - kRectTop; the two
                        // must be changed together.
                        const double y = kRectBottom - 6500 * f(v);
                        const QString t = platform::Str(v);
                        c.FontBold = true;
                        c.ForeColor = black;
                        c.CurrentX = 850 - 90 * t.size();
                        c.CurrentY = y - 100;
                        c.Print(t);
                        c.Line(900, y, 1000, y, black);
                        if (y > kRectTop && y < kRectBottom) c.Line(kRectLeft, y, rectRight, y, cyan);
                    }
                    c.FontBold = false;
                } else {
                    for (int G = 10; G >= 1; --G) {
                        const double v = B * G;
                        if (!(v < y2)) continue;
                        const double y = kRectBottom - 6500 * f(v);
                        c.Line(kRectLeft, y, rectRight, y, cyan);
                        c.Line(900, y, 1000, y, black);
                        const QString t = platform::Str(v);
                        c.ForeColor = black;
                        c.CurrentX = 850 - 90 * t.size();
                        c.CurrentY = y - 100;
                        c.Print(t);
                    }
                }
                // The cyan grid lines may have run over the frame, so its edges are drawn again.
                c.Line(kRectLeft, kRectTop, rectRight, kRectTop, black);
                c.Line(kRectLeft, kRectBottom, rectRight, kRectBottom, black);
                if (st.graph == QLatin1String("Amp v Phase")) {
                    for (int G = 1; G <= 11; ++G) {
                        const double x = kRectLeft + rectWidth * 30 * G / 360;
                        c.Line(x, kRectTop, x, kRectBottom, cyan);
                    }
                    for (int G = 0; G <= 12; G += 3) {
                        const double x = kRectLeft + rectWidth * 30 * G / 360;
                        c.Line(x, kRectBottom, x, kRectBottom + 100, black);
                        const QString t = platform::Str(st.relative ? 30.0 * G - 180 : 30.0 * G);
                        c.ForeColor = black;
                        c.CurrentX = x - 45 * t.size();
                        c.CurrentY = 10650;
                        c.Print(t);
                    }
                    c.CurrentY = 10900;
                    c.CurrentX = along(st.relative ? 6200 : 6500);
                    c.Print(st.relative ? QStringLiteral("Relative phase (degrees)")
                                        : QStringLiteral("Phase (degrees)"));
                }
                c.CurrentX = 100;
                c.CurrentY = 6850;
                c.Print(QStringLiteral("Amplitude"));
            }
            // The logarithm needs a positive nt2, and a zero P would keep the loops below from
            // ending.
            if (pAxis && nt2 >= 1) {
                // For nt2 = 500 this gives P = 10: a grid line every 10 terms and a number every
                // 50.
                const double P = std::pow(10.0, std::floor(numerics::Log10Safe(nt2) - 1));
                for (double G = 0; G <= nt2; G += P) {
                    // The added 1 is the shift between term p and entry p + 1, so the lines meet
                    // the dots.
                    const double x = kRectLeft + rectWidth * (G + 1) / span;
                    c.Line(x, kRectTop, x, kRectBottom, cyan);
                }
                c.FontBold = true;
                for (double G = 0; G <= nt2; G += 5 * P) {
                    const double x = kRectLeft + rectWidth * (G + 1) / span;
                    c.Line(x, kRectBottom, x, kRectBottom + 100, black);
                    const QString t = platform::Str(G);
                    c.ForeColor = black;
                    c.CurrentX = x - 45 * t.size();
                    c.CurrentY = 10650;
                    c.Print(t);
                }
                c.FontBold = false;
                c.CurrentX = along(6500);
                c.CurrentY = 10900;
                c.Print(QStringLiteral("p"));
            }
            if (st.graph == QLatin1String("Phase v p")) {
                c.FontBold = true;
                for (int G = 0; G <= 360; G += 60) {
                    // The phase scale runs from 0 at the top edge to 360 at the bottom, as do the
                    // dots of this graph.
                    const double y = kRectTop + 6500.0 * G / 360;
                    c.Line(kRectLeft, y, rectRight, y, cyan);
                    c.Line(900, y, 1000, y, black);
                    const QString t = platform::Str(G);
                    c.ForeColor = black;
                    c.CurrentX = 800 - 70 * t.size();
                    c.CurrentY = y - 100;
                    c.Print(t);
                }
                c.FontBold = false;
            }
        }
    }

    // 4. The rectangle's edges on every call.
    const long black = platform::RGB(0, 0, 0);
    // An overplot skips the frame section, and earlier dots may lie on the edges, so they are
    // drawn on each call.
    if (!zoom) {
        c.Line(kRectLeft, kRectTop, rectRight, kRectTop, black);
        c.Line(kRectLeft, kRectBottom, rectRight, kRectBottom, black);
        c.Line(kRectLeft, kRectTop, kRectLeft, kRectBottom, black);
        c.Line(rectRight, kRectTop, rectRight, kRectBottom, black);
    }

    // 5. The size parameter, above the polar plot; where the band's controls reach down to its
    // line (a narrow window), just below them.
    const double sizeTop = std::max(2200.0, controlsBottom(w, cx - 1000, 2150, 5000, 350) + 60);
    c.ForeColor = platform::RGB(255, 255, 255);
    // The white boxes erase the text of an earlier call, which would otherwise show through the
    // new number.
    c.FilledBox(cx - 1000, sizeTop - 50, cx + 4000, sizeTop + 300);
    if (!zoom) c.FilledBox(along(7000) - 500, 3450, along(7000) + 3500, 3800);
    c.ForeColor = black;
    c.FontBold = true;
    c.FontSize = 12;
    const QString T = QStringLiteral("x = ") + platform::Str(w.SizeParam);
    c.CurrentX = cx - 70 * T.size();
    c.CurrentY = sizeTop;
    c.Print(T);
    if (!zoom) {
        c.CurrentX = along(7000) - 70 * T.size();
        c.CurrentY = 3500;
        c.Print(T);
    }
    c.FontBold = false;
    c.FontSize = 8.25;

    // 6, 7. The entries.
    LineColour(w);
    // LineColour has just set the pen; its colour is kept because labels and dots change the pen
    // for every entry.
    const long lineColour = c.ForeColor;
    double miePhase = 0;
    auto entry = [&](int k, double& A, double& re, double& im) {
        const auto& s1 = S3[std::size_t(k)];
        const auto& s2 = S4[std::size_t(k)];
        const double a1 = std::hypot(s1[0], s1[1]), a2 = std::hypot(s2[0], s2[1]);
        if (pol == QLatin1String("Parallel")) {
            A = a2;
            re = s2[0];
            im = s2[1];
        } else if (pol == QLatin1String("Unpolarised")) {
            // The mean of the two moduli is not the modulus of the mean: (1, 0) and (-1, 0) give A
            // = 1 while re and im are 0. Band and height follow A, the phase follows re and im.
            A = (a1 + a2) / 2;
            re = (s1[0] + s2[0]) / 2;
            im = (s1[1] + s2[1]) / 2;
        } else {
            A = a1;
            re = s1[0];
            im = s1[1];
        }
    };
    for (int k = 0; scaleOk && k <= last; ++k) {
        double A, re, im;
        entry(k, A, re, im);
        const double phase = phaseOf(re, im);
        double ph = phase;
        if (st.relative) {
            if (k == 0) {
                // Entry 0 must come first, since later entries are measured against its phase.
                miePhase = phase;
                ph = 0;
            } else {
                // Brings the difference into -180 < ph <= 180. Phase 10 against 350 gives -340,
                // then 20; phase 200 against 10 gives 190, then -170.
                ph = phase - miePhase;
                if (ph < 180) ph += 360;
                if (ph > 180) ph -= 360;
            }
        }
        // Entry 0 is no term and must stay out of the sums, as do amplitudes outside the scale.
        if (k >= 1 && A >= y1 && A <= y2) {
            const int s = DebyeSector(ph, st.relative);
            // Logarithmic bands count decades above y1, linear ones fifths of y2; A = y2 on a
            // linear scale gives band 5.
            const int b = logScale ? int(std::floor(numerics::Log10Safe(A / y1))) : int(std::floor(5 * A / y2));
            auto& sum = cell(s, std::clamp(b, 0, bands));
            sum[0] += re;
            sum[1] += im;
        }
        // Placed after the summing, so the sector sums are complete even when the chain replaces
        // the dots. Amplitudes at or below y1 have no place on the scale.
        if (st.vector || !(A > y1)) continue;
        double x, y;
        if (logScale) {
            const double a = phase * numerics::kPi / 180;
            x = cx + R * f(A) * std::cos(a);
            y = cy - R * f(A) * std::sin(a);
        } else {
            x = cx + R * re / y2;
            y = cy - R * im / y2;
        }
        // By amplitude, a labelN of 2 labels entries of at least one hundredth of y2. The number
        // printed is the term p, which is k - 1.
        const bool labelled = st.labels && k >= 1 && (st.byN ? k <= st.labelN : A / y2 >= std::pow(10.0, -st.labelN));
        if (labelled && logScale) {
            c.ForeColor = black;
            c.CurrentX = x;
            c.CurrentY = y;
            c.Print(platform::PlainNumber(k - 1));
        }
        double X = 0, Y = 0;
        if (!zoom) {
            if (st.graph == QLatin1String("Amp v Phase"))
                X = kRectLeft + rectWidth * (st.relative ? ph + 180 : ph) / 360;
            else X = kRectLeft + rectWidth * k / span;
            Y = st.graph == QLatin1String("Phase v p") ? kRectTop + 6500 * ph / 360 : kRectBottom - 6500 * f(A);
            if (st.graph == QLatin1String("Amp v Phase")) {
                if (labelled) {
                    c.ForeColor = black;
                    c.CurrentX = X + 30;
                    c.CurrentY = Y - 80;
                    c.Print(platform::PlainNumber(k - 1));
                } else if (k == 0 && newPlot) {
                    c.ForeColor = black;
                    c.FontBold = true;
                    c.CurrentX = X + 30;
                    c.CurrentY = Y - 80;
                    c.Print(QStringLiteral(" Mie"));
                    c.FontBold = false;
                }
            }
        }
        // Set again just before the square, because a label may have left the pen black.
        PlotDotColours(w, k);
        c.FilledBox(x - 10, y - 10, x + 10, y + 10);
        if (k == 0) {
            c.ForeColor = black;
            if (newPlot) {
                c.FontBold = true;
                c.CurrentX = x;
                c.CurrentY = y;
                c.Print(QStringLiteral(" Mie"));
                c.FontBold = false;
            }
        }
        if (!zoom) {
            // Graphs against p show the colour of the series; "Amp v Phase" keeps the dot colour,
            // which is black by now for entry 0.
            if (pAxis) c.ForeColor = lineColour;
            c.FilledBox(X - 10, Y - 10, X + 10, Y + 10);
        }
    }

    // 8.
    platform::DoEvents();

    // 9. The sums per sector and band.
    if (st.squareSum && bands > 0) {
        // Logarithmic bands use the unrounded number of decades, so the figures line up with the
        // scale even when y2 / y1 is no power of ten.
        const double Bd = logScale ? B : 5;
        for (int s = 0; s <= 11; ++s)
            for (int b = 0; b <= bands; ++b) {
                double r, th;
                numerics::RectangularPolar(cell(s, b)[0], cell(s, b)[1], r, th);
                // Each figure starts at the upper edge of its band. The topmost band therefore
                // prints above the frame.
                const double x = along(1000 + 1000 * s), y = kRectBottom - 6500 * (b + 1) / Bd;
                // Small sums get more decimals so that they do not print as 0: 12.34 shows one
                // decimal, 0.034 four.
                const int d = r >= 10 ? 1 : r > 1 ? 2 : r > 0.1 ? 3 : r > 0.01 ? 4 : 5;
                c.ForeColor = w.PlotBackColour;
                // Clears the place first, so that a later call replaces the figure instead of
                // printing over it.
                c.FilledBox(x + 30, y + 30, x + 450, y + 230);
                c.ForeColor = platform::RGB(0, 0, 255);
                c.CurrentX = x + 30;
                c.CurrentY = y + 30;
                c.Print(platform::Str(platform::RoundTo(r, d)));
            }
    }
    // 10. The sums per band.
    if (st.sum && bands > 0) {
        const double Bd = logScale ? B : 5;
        double tre = 0, tim = 0;
        c.ForeColor = platform::RGB(255, 0, 0);
        // Prints modulus and phase in degrees to the right of the rectangle, such as 1.25/45.
        auto show = [&](double re, double im, double y, bool endLine) {
            double r, th;
            numerics::RectangularPolar(re, im, r, th);
            c.CurrentX = rectRight + 30;
            c.CurrentY = y;
            const QString t = platform::Str(platform::RoundTo(r, 2)) + QStringLiteral("/") +
                              platform::Str(platform::RoundTo(th * 180 / numerics::kPi, 1));
            if (endLine) c.Print(t);
            else c.PrintNoNewline(t);
        };
        for (int b = 0; b <= bands; ++b) {
            double re = 0, im = 0;
            for (int s = 0; s <= 11; ++s) {
                re += cell(s, b)[0];
                im += cell(s, b)[1];
            }
            // The parts of a band are added as complex numbers over its twelve sectors, so
            // opposite phases cancel; the sum of all bands follows at the foot.
            show(re, im, 10530 - 6500 * (b + 1) / Bd, false);
            tre += re;
            tim += im;
        }
        show(tre, tim, 10530, true);
    }

    // 11. The vector chain.
    c.DrawWidth = 2;
    double lx = cx, ly = cy, sre = 0, sim = 0;
    // Starts at 1 because entry 0 is not part of the running sum.
    for (int k = 1; scaleOk && k <= last; ++k) {
        double A, re, im;
        entry(k, A, re, im);
        sre += re;
        sim += im;
        // Skips the drawing but not the adding: with a step of 10 and 25 entries, points appear at
        // 10 and 20, and each holds the full sum so far.
        if (k % st.chainStep != 0) continue;
        PlotDotColours(w, k);
        const double r = std::hypot(sre, sim);
        // A zero sum has no logarithm and no direction, so the chain waits for the next point.
        if (r == 0) continue;
        const double th = phaseOf(sre, sim) * numerics::kPi / 180;
        double px, py;
        if (logScale) {
            const double K = R * std::log(r / y1) / std::log(y2 / y1);
            px = cx + K * std::cos(th);
            py = cy - K * std::sin(th);
        } else {
            px = cx + R * sre / y2;
            py = cy - R * sim / y2;
        }
        // A linear scale draws the chain in any case, a logarithmic one just when it was asked
        // for.
        if (!logScale || st.vector) {
            c.Line(lx, ly, px, py);
            if (logScale && st.labelN >= k) {
                c.CurrentX = px + 50;
                c.CurrentY = py;
                c.Print(platform::PlainNumber(k - 1));
            }
            lx = px;
            ly = py;
        }
    }

    // 12. Closing labels.
    c.FontBold = true;
    c.ForeColor = black;
    c.CurrentX = cx - 4200;
    // The height is set once and each Print moves down a line; the lambda sets just the left edge
    // anew.
    c.CurrentY = cy + R - 300;
    auto line = [&](const QString& t) {
        c.CurrentX = cx - 4200;
        c.Print(t);
    };
    if (pol == QLatin1String("Perpendicular")) line(QStringLiteral("TE polarisation"));
    else if (pol == QLatin1String("Parallel")) line(QStringLiteral("TM polarisation"));
    line(logScale ? QStringLiteral("Logarithmic scale") : QStringLiteral("Linear scale"));
    line(QStringLiteral("Max value = ") + platform::PlainNumber(y2));
    line(QStringLiteral("Min value = ") + platform::PlainNumber(y1));
    c.FontBold = false;
    zoomReadout();
    // Undoes the width set for the chain, so that the next drawing starts with thin lines.
    c.DrawWidth = 1;
    if (w.cmdOverPlot) {
        w.cmdOverPlot->setVisible(true);
        w.cmdOverPlot->setEnabled(true);
    }
}

}  // namespace graph
