// The chromaticity diagram: locus, line of purples, wavelength ticks and gamut fill; the colour
// track of a run across it; the zoom to a dragged selection; the options dialog.
#include "colour/Cie.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "colour/Colour.h"
#include "colour/ColourMath.h"
#include "colour/Render.h"
#include "graph/Graph.h"
#include "numerics/Complex.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "run/Codes.h"

namespace colour {

namespace {

constexpr double kMainLeft = 1000, kMainTop = 2900, kMainBottom = 11000;
constexpr double kScaleXY = 9000, kScaleUV = 9000.0 * 9 / 6;
constexpr long kGrey = 0xC0C0C0;

// The primaries (x, y) of the two television standards: red, green, blue.
constexpr double kBT709[6] = {0.64, 0.33, 0.30, 0.60, 0.15, 0.06};
constexpr double kBT2020[6] = {0.708, 0.292, 0.170, 0.797, 0.131, 0.046};

bool mainDiagram(const DiagramFrame& f) { return f.left == kMainLeft; }

using platform::printAt;

using PlacedText = DiagramText;

// The part of a line of figures printed from (x, y) that the figures cover: the line's height
// less the space above the figures and the descent below them, some 15 % of it each.
PlacedText placed(const platform::Canvas& c, double x, double y, const QString& t)
{
    const double h = c.TextHeight(t);
    return {t, QPointF(x, y), QRectF(x, y + 0.15 * h, c.TextWidth(t), 0.7 * h)};
}

bool clashes(const QRectF& box, const std::vector<PlacedText>& taken)
{
    return std::any_of(taken.begin(), taken.end(), [&](const PlacedText& p) { return p.box.intersects(box); });
}

// The numbers every 0.2 along both axes of the main diagram, in their 8-point font.
std::vector<PlacedText> axisNumbers(platform::Canvas& c, const DiagramMapping& m, bool uv)
{
    const double right = uv ? 0.6 : 0.8;
    c.FontSize = 8;
    c.FontBold = false;
    std::vector<PlacedText> out;
    for (int k = 0; 0.2 * k <= right + 1e-9; ++k) {
        const double v = 0.2 * k;
        const QString t = platform::Str(numerics::RoundTo(v, 1));
        out.push_back(placed(c, m.X(v) - 45 * t.size(), m.y0 + 100, t));
        out.push_back(placed(c, m.x0 - 100 - 90 * t.size(), m.Y(v) - 100, t));
    }
    return out;
}

// Frame, grid, ticks, axis names and numbers of the main diagram.
void gridOf(app::MainWindow& w, const DiagramMapping& m, const DiagramFrame& f, bool uv)
{
    platform::Canvas& c = w.canvas();
    const double top = uv ? 0.6 : 0.9, right = uv ? 0.6 : 0.8;
    if (uv) {
        w.CieGridStep = float(m.scale);
        c.FilledBox(m.X(0), m.Y(0), m.X(0.6), m.Y(0.6), platform::vbWhite);
    } else {
        c.FilledBox(f.left, f.top, f.right, f.bottom, platform::vbWhite);
    }
    const int rows = int(std::lround(top * 10)), columns = int(std::lround(right * 10));
    for (int k = 0; k <= rows; ++k) {
        const double Y = m.Y(0.1 * k);
        c.Line(m.X(0), Y, m.X(right), Y, kGrey);
        c.Line(m.X(0), Y, m.X(0) - 100, Y, platform::vbBlack);
    }
    for (int k = 0; k <= columns; ++k) {
        const double X = m.X(0.1 * k);
        c.Line(X, m.Y(0), X, m.Y(top), kGrey);
        c.Line(X, m.Y(0), X, m.Y(0) + 100, platform::vbBlack);
    }
    if (uv) c.Box(m.X(0), m.Y(0), m.X(0.6), m.Y(0.6), platform::vbBlack);
    else c.Box(f.left, f.top, f.right, f.bottom, platform::vbBlack);
    c.ForeColor = platform::vbBlack;
    c.FontSize = 12;
    c.FontBold = true;
    if (uv) {
        printAt(c, m.x0 + 0.3 * m.scale - 50, m.y0 + 200, QStringLiteral("u'"));
        printAt(c, m.x0 - 500, m.y0 - 0.3 * m.scale - 100, QStringLiteral("v'"));
    } else {
        printAt(c, m.x0 + 0.4 * m.scale - 50, m.y0 + 250, QStringLiteral("x"));
        printAt(c, m.x0 - 500, m.y0 - 0.45 * m.scale - 100, QStringLiteral("y"));
    }
    for (const PlacedText& p : axisNumbers(c, m, uv)) printAt(c, p.at.x(), p.at.y(), p.text);
    c.DrawWidth = 1;
    c.ForeColor = platform::vbBlack;
}

// Wavelength ticks and labels of the locus, rows 0, 10, ... up to N - 100. Near the blue end the
// locus turns sharply and its labels crowd together and onto the axis numbers: a label that would
// overlap one already printed, or an axis number, is left out; in an inset a label must lie wholly
// inside its frame and the ticks are cut at the frame.
bool ticksOf(app::MainWindow& w, int N, const std::vector<double>& PX, const std::vector<double>& PY,
             const DiagramMapping& m, const DiagramFrame& f, bool uv, std::vector<DiagramText>* texts)
{
    platform::Canvas& c = w.canvas();
    const bool inset = !mainDiagram(f);
    std::vector<PlacedText> taken;
    if (!inset) taken = axisNumbers(c, m, uv);
    const QRectF frameBox(QPointF(f.left, f.top), QPointF(f.right, f.bottom));
    bool drawn = false;
    for (int i = 0; i <= N - 100; i += 10) {
        const double lambda = w.CieLocusLambda[std::size_t(i)];
        const double X = PX[std::size_t(i)], Y = PY[std::size_t(i)];
        const double X10 = PX[std::size_t(i + 10)], Y10 = PY[std::size_t(i + 10)];
        const double dX = X10 - X, dY = Y10 - Y;
        const double a = dX == 0 ? 3.14159265358979 / 2 : std::atan(dY / dX);
        if (lambda < 400 || lambda > 660) continue;
        const long nm = std::lround(lambda);
        const bool whole = double(nm) == lambda;
        const double L = whole && nm % 10 == 0 ? 150 : (whole && nm % 5 == 0 ? 75 : 0);
        double Tx, Ty, lx, ly;
        if (X10 > X) {
            Tx = X + L * std::sin(a);
            Ty = Y - L * std::cos(a);
            lx = Tx - 30;
            ly = Ty - 180;
        } else {
            Tx = X - L * std::sin(a);
            Ty = Y + L * std::cos(a);
            lx = Tx - 450;
            ly = Ty - 100;
        }
        if (whole) {
            if (nm == 500 || nm == 510) lx = Tx - 450, ly = Ty - 120;
            else if (nm == 660) lx = Tx, ly = Ty - 80;
            else if (nm == 420) lx = Tx - 350, ly = Ty;
            else if (nm == 400) lx = Tx - 50, ly = Ty - 150;
        }
        c.ForeColor = platform::vbBlack;
        if (whole && nm % 20 == 0 && (!inset || f.holds(Tx, Ty))) {
            c.FontSize = 10;
            c.FontBold = true;
            const QString t = platform::Str(double(nm));
            if (!inset) {
                // Inside the axes: below the x axis and left of the y axis stand the rows of the
                // axis numbers (the labels of the blue end, 420 and 500, would fall in them).
                constexpr double kClear = 30;
                const QRectF box = placed(c, lx, ly, t).box;
                if (box.left() < m.x0 + kClear) lx += m.x0 + kClear - box.left();
                if (box.bottom() > m.y0 - kClear) ly -= box.bottom() - (m.y0 - kClear);
            }
            const PlacedText p = placed(c, lx, ly, t);
            if (!clashes(p.box, taken) && (!inset || frameBox.contains(p.box))) {
                printAt(c, lx, ly, t);
                taken.push_back(p);
            }
        }
        c.DrawWidth = 1;
        drawn = true;
        double Sx = X, Sy = Y, Ex = Tx, Ey = Ty;
        if (inset) {
            if (ClipToFrame(Sx, Sy, Ex, Ey, f)) c.Line(Sx, Sy, Ex, Ey, platform::vbBlack);
        } else if (Tx >= f.left - 100 && Tx <= f.right && Ty >= f.top && Ty <= f.bottom) {
            c.Line(X, Y, Tx, Ty, platform::vbBlack);
        }
    }
    if (texts) texts->insert(texts->end(), taken.begin(), taken.end());
    return drawn;
}

// One angle's screen colour (0..255, rounded) and chromaticity from its channel sums.
struct AngleColour {
    double rgb[3];
    double x, y, z;
    bool lit;
};

AngleColour colourOf(app::MainWindow& w, const run::DoubleGrid& f4, int j, double M)
{
    AngleColour out{};
    double ch[3];
    SmoothedChannels(w, f4, j, ch);
    // The chromaticity of the program's colour model of the light (the hue model of each wavelength,
    // summed): the linear sums, before any scaling.
    out.lit = ChromaticityOfChannels(ch[0], ch[1], ch[2], out.x, out.y, out.z);
    for (double& v : ch) v = M > 0 ? v * 255 / M : 0;
    if (ch[0] > 255 || ch[1] > 255 || ch[2] > 255) Saturation(w, ch[0], ch[1], ch[2]);
    for (int k = 0; k < 3; ++k) out.rgb[k] = std::floor(ch[k] + 0.5);
    return out;
}

// The normaliser of the colours, the rule of the perpendicular colour strip.
double normaliser(const app::MainWindow& w)
{
    if (app::IsChecked(w.mnuSetNormal)) return std::max(w.FixedMaxPerp, w.FixedMaxPar);
    if (w.NumWavelengths == 1) return w.YDataMax;
    return std::max(w.MaxPerp, w.MaxPar);
}

// A segment of the track, cut at the diagram's frame.
void clippedLine(platform::Canvas& c, double Sx, double Sy, double Ex, double Ey, long colour, const DiagramFrame& f)
{
    if (ClipToFrame(Sx, Sy, Ex, Ey, f)) c.Line(Sx, Sy, Ex, Ey, colour);
}

// The mark across the track at P, perpendicular to Q-P, and the angle label every 100 steps;
// in an inset the marks are cut at its frame and a label is printed only when it fits inside.
// A label that would print over one already printed on the diagram's tracks is left out: where
// a track turns back on itself, or two tracks meet, the angles would be unreadable.
void markAndLabel(app::MainWindow& w, double Qx, double Qy, double Px, double Py, int j, long colour,
                  const DiagramFrame& f)
{
    platform::Canvas& c = w.canvas();
    const bool hundred = (j - 1) % 100 == 0;
    auto label = [&] {
        const QString t = platform::Str(numerics::RoundTo((j - 1) * w.XStep, 6));
        c.ForeColor = platform::vbBlack;
        const PlacedText p = placed(c, Px - 50 * t.size(), Py + 100, t);
        if (!mainDiagram(f) && !QRectF(QPointF(f.left, f.top), QPointF(f.right, f.bottom)).contains(p.box)) return;
        // Clear of the earlier labels by whole lines of type, not only by their figures.
        const QRectF line(p.at, QSizeF(c.TextWidth(t), c.TextHeight(t)));
        std::vector<QRectF>& labelled = w.CieTrackLabels;
        if (std::any_of(labelled.begin(), labelled.end(), [&](const QRectF& r) { return r.intersects(line); })) return;
        printAt(c, p.at.x(), p.at.y(), t);
        labelled.push_back(line);
    };
    if (Qy != Py) {
        if (hundred) label();
        const double h = hundred ? 90 : 50;
        const double mSlope = (Px - Qx) / (Qy - Py);
        const double d = h / std::sqrt(1 + mSlope * mSlope);
        const double E1x = Px + d, E1y = Py + mSlope * d;
        clippedLine(c, E1x, E1y, 2 * Px - E1x, 2 * Py - E1y, colour, f);
    } else {
        clippedLine(c, Px, Py - 50, Px, Py + 50, colour, f);
        if (hundred) {
            clippedLine(c, Px, Py - 100, Px, Py + 100, colour, f);
            label();
        }
    }
}

void storeZoom(app::MainWindow& w, const DiagramZoom& z)
{
    w.CieZoomXMin = z.xMin;
    w.CieZoomC = float(z.xMax);
    w.CieZoomB = float(z.yMin);
    w.CieZoomD = float(z.yMax);
    w.CieZoomA = float(z.aspect);
    w.CiePlotWidth = float(z.width);
    w.CiePlotHeight = float(z.height);
    w.CieZoomScale = float(z.mapping.scale);
    w.CieZoomX0 = float(z.mapping.x0);
    w.CieZoomY0 = float(z.mapping.y0);
    w.CieLeft = float(z.frame.left);
    w.CieTop = float(z.frame.top);
    w.CieRight = float(z.frame.right);
    w.CieBottom = float(z.frame.bottom);
    w.RubberBandState = 3;
    w.PlotType = run::PlotReplot;
}

}  // namespace

bool CieUsesUV(const app::MainWindow& w) { return w.dlogCIE && !app::IsChecked(w.dlogCIE->opt_xy); }

double CieInsetLeft(const app::MainWindow& w) { return CieUsesUV(w) ? kInsetLeftUV : kInsetLeftXY; }

DiagramMapping CieMainMapping(const app::MainWindow& w, DiagramFrame& frame)
{
    DiagramMapping m;
    m.x0 = kMainLeft;
    m.y0 = kMainBottom;
    m.scale = CieUsesUV(w) ? kScaleUV : kScaleXY;
    frame.left = kMainLeft;
    frame.top = kMainTop;
    frame.right = CieUsesUV(w) ? m.X(0.6) : m.X(0.8);
    frame.bottom = kMainBottom;
    return m;
}

void CIEgrid(app::MainWindow& w, int CIEnMax, const DiagramMapping& m, const DiagramFrame& f,
             std::vector<DiagramText>* texts)
{
    platform::Canvas& c = w.canvas();
    const bool uv = CieUsesUV(w);
    const bool inset = !mainDiagram(f);
    if (w.lblLogo) w.lblLogo->setVisible(false);
    // A diagram drawn anew carries no track label yet.
    w.CieTrackLabels.clear();
    if (w.CieMode == 0) gridOf(w, m, f, uv);

    // The locus: one segment per row up to 700 nm, each in the colour of its wavelength.
    const int N =
        std::min({CIEnMax, int(w.CieLocusLambda.size()) - 1, int(w.CieLocusX.size()) - 1, int(w.CieLocusY.size()) - 1});
    // Screen points of the rows, in the diagram's own coordinates.
    std::vector<double> PX(std::size_t(std::max(N + 1, 0))), PY(PX.size());
    for (int i = 0; i <= N; ++i) {
        double a = w.CieLocusX[std::size_t(i)], b = w.CieLocusY[std::size_t(i)];
        if (uv) XYToUV(w.CieLocusX[std::size_t(i)], w.CieLocusY[std::size_t(i)], a, b);
        PX[std::size_t(i)] = m.X(a);
        PY[std::size_t(i)] = m.Y(b);
    }
    c.DrawWidth = 3;
    for (int i = 0; i < N; ++i) {
        const double lambda = w.CieLocusLambda[std::size_t(i)];
        if (lambda > 700) continue;
        const std::size_t k = std::size_t(i);
        double r, g, b;
        colrgb3(lambda / 1000, r, g, b);
        double Sx = PX[k], Sy = PY[k], Ex = PX[k + 1], Ey = PY[k + 1];
        if (!inset || ClipToFrame(Sx, Sy, Ex, Ey, f)) c.Line(Sx, Sy, Ex, Ey, PackRGB(r, g, b));
        if (lambda == 700) {
            // The line of purples, from the first row to the row after 700 nm, cut at an inset's frame.
            double Sx = PX[0], Sy = PY[0], Ex = PX[k + 1], Ey = PY[k + 1];
            if (!inset || ClipToFrame(Sx, Sy, Ex, Ey, f)) c.Line(Sx, Sy, Ex, Ey, platform::vbBlack);
        }
    }
    const bool ticks = N >= 100 && ticksOf(w, N, PX, PY, m, f, uv, texts);
    if (!ticks) c.DrawWidth = 3;
    if (w.lblLogo) w.lblLogo->setVisible(false);
    c.FontBold = false;
    c.FontSize = 8;

    if (w.dlogCIE && !app::IsChecked(w.dlogCIE->optNone)) {
        const double* p = app::IsChecked(w.dlogCIE->opt2020) ? kBT2020 : kBT709;
        Gamut g{};
        for (int k = 0; k < 3; ++k) {
            g.a[k] = p[2 * k];
            g.b[k] = p[2 * k + 1];
            if (uv) XYToUV(p[2 * k], p[2 * k + 1], g.a[k], g.b[k]);
        }
        ColorGamut(w, m, g);
    }
    c.ForeColor = platform::vbBlack;
}

void ColorGamut(app::MainWindow& w, const DiagramMapping& m, const Gamut& g)
{
    platform::Canvas& c = w.canvas();
    DiagramFrame f;
    f.left = w.CieLeft;
    f.top = w.CieTop;
    f.right = w.CieRight;
    f.bottom = w.CieBottom;
    const GammaRule rule = app::IsChecked(w.mnuGammaA) ? GammaRule::Individual : GammaRule::Group;
    RasterGamut(g, m, f, rule,
                [&](double X, double Y, double R, double G, double B) { c.PSet(X, Y, PackRGB(R, G, B)); });
    QCoreApplication::processEvents();
    if (w.CieLeft == float(kMainLeft)) {
        for (int k = 0; k < 3; ++k) {
            const int n = (k + 1) % 3;
            c.Line(m.X(g.a[k]), m.Y(g.b[k]), m.X(g.a[n]), m.Y(g.b[n]), platform::vbBlack);
        }
    }
}

void CIEplot(app::MainWindow& w, const run::DoubleGrid& f4, int PolFlag, const DiagramMapping& m,
             const DiagramFrame& frame, long Colour0)
{
    platform::Canvas& c = w.canvas();
    const bool uv = CieUsesUV(w);
    const bool draw = w.PlotType != run::PlotNew;
    run::DoubleGrid& store = w.AngleColours[std::size_t(std::clamp(PolFlag, 0, 2))];
    if (!store.inside(6, std::max(w.CalcLast, 0))) store.redim(6, std::max(18001, w.CalcLast));
    const double M = normaliser(w);
    w.ColourMax = M;
    bool previous = false;  // a lit angle before this one: the track continues from it
    double Qx = 0, Qy = 0;
    for (int j = std::max(w.CalcFirst, 0); j <= w.CalcLast; ++j) {
        const AngleColour a = colourOf(w, f4, j, M);
        for (int k = 0; k < 3; ++k) store(k + 1, j) = a.rgb[k];
        store(4, j) = a.x;
        store(5, j) = a.y;
        store(6, j) = a.z;
        // An angle without light has no chromaticity: the track skips it.
        if (!a.lit || !draw) continue;
        double pa = a.x, pb = a.y;
        if (uv) XYToUV(a.x, a.y, pa, pb);
        const double Px = m.X(pa), Py = m.Y(pb);
        if (!previous) {
            Qx = Px;
            Qy = Py;
        }
        if (frame.holdsStrictly(Px, Py)) {
            clippedLine(c, Qx, Qy, Px, Py, Colour0, frame);
            if ((j - 1) % 10 == 0) markAndLabel(w, Qx, Qy, Px, Py, j, Colour0, frame);
        }
        Qx = Px;
        Qy = Py;
        previous = true;
    }
    c.ForeColor = Colour0;
}

void CieTracks(app::MainWindow& w, const DiagramMapping& m, const DiagramFrame& frame)
{
    const QString pol = w.cboPol ? w.cboPol->currentText() : QString();
    const long red = platform::RGB(255, 0, 0), darkRed = platform::RGB(128, 0, 0), grey = platform::RGB(128, 128, 128);
    if (pol == QLatin1String("Parallel")) {
        CIEplot(w, w.ColourSumPar, 2, m, frame, red);
    } else if (pol == QLatin1String("Perpendicular")) {
        CIEplot(w, w.ColourSumPerp, 1, m, frame, red);
    } else if (pol == QLatin1String("Unpolarised")) {
        CIEplot(w, w.ColourSumUnpol, 0, m, frame, red);
    } else if (pol == QLatin1String("Both") || pol == QLatin1String("All 3")) {
        CIEplot(w, w.ColourSumPerp, 1, m, frame, red);
        CIEplot(w, w.ColourSumPar, 2, m, frame, darkRed);
        if (pol == QLatin1String("All 3")) CIEplot(w, w.ColourSumUnpol, 0, m, frame, grey);
    }
}

bool CIEgrid_Zoom(app::MainWindow& w, int xx1, int yy1, int xx3, int yy3, const DiagramMapping& m)
{
    DiagramZoom z;
    if (!ZoomOfCorners(xx1, yy1, xx3, yy3, m, CieInsetLeft(w), z)) return false;
    storeZoom(w, z);
    return true;
}

bool CieStoredZoom(const app::MainWindow& w, DiagramZoom& z)
{
    return ZoomOfLimits(w.CieZoomXMin, w.CieZoomC, w.CieZoomB, w.CieZoomD, CieInsetLeft(w), z);
}

bool CieZoomAgain(app::MainWindow& w)
{
    DiagramZoom z;
    if (!CieStoredZoom(w, z)) return false;
    storeZoom(w, z);
    return true;
}

void CieRunPass(app::MainWindow& w)
{
    DiagramFrame f;
    const DiagramMapping m = CieMainMapping(w, f);
    w.CieLeft = float(f.left);
    w.CieTop = float(f.top);
    w.CieRight = float(f.right);
    w.CieBottom = float(f.bottom);
    w.CieZoomX0 = w.CieZoomY0 = w.CieZoomScale = 0;
    for (auto& g : w.AngleColours) g.redim(6, std::max(18001, w.CalcLast));
    if (w.PlotType != run::PlotOver) {
        w.canvas().Cls();
        CIEgrid(w, w.CieLocusCount, m, f);
    }
    // The colours only: the closing replot draws the tracks.
    const int mode = w.PlotType;
    w.PlotType = run::PlotNew;
    CieTracks(w, m, f);
    w.PlotType = mode;
}

void dlogCIE_OKButton_Click(app::MainWindow& w)
{
    graph::cmdReplot_Click(w);
    w.dlogCIE->hide();
}

void dlogCIE_CancelButton_Click(app::MainWindow& w) { w.dlogCIE->hide(); }

}  // namespace colour
