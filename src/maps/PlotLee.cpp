// The stored map drawn anew: the three panels with their frames, axes and titles, one filled box
// per cell in true colour or on a false-colour scale, the legend and the logo; and the column a
// running map has just completed.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/State.h"
#include "app/Widgets.h"
#include "colour/Colour.h"
#include "colour/Render.h"
#include "maps/Dialogs.h"
#include "maps/Maps.h"
#include "maps/Marks.h"
#include "numerics/Complex.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "run/MobiusPicture.h"
#include "run/StopPoll.h"
#include "selection/Ext.h"
#include "selection/GraphFamily.h"
#include "selection/Selection.h"

namespace maps {

using app::IsChecked;

namespace {

namespace mq = selection::mapQ;
namespace m2 = selection::mapTwo;

double valueOf(QLineEdit* e) { return app::ValueOf(e); }
double valueOf(QComboBox* e) { return app::ValueOf(e); }

}  // namespace

bool QMapLayout(const app::MainWindow& w)
{
    const int g = w.GraphType, sub = w.GraphSubType;
    if (g == selection::FamilyMapQVsIndexAndSize) return sub == mq::Q || sub == mq::Q1 || sub == 3;
    if (g == selection::FamilyMapQVsImagIndexAndSize) return true;
    if (g == selection::FamilyMapTwoParameter) return sub == m2::RealImag || sub == m2::RadiusWavelength;
    return false;
}

bool QMapScale(const app::MainWindow& w)
{
    const int g = w.GraphType, sub = w.GraphSubType;
    if (g == selection::FamilyMapQVsIndexAndSize) return sub == mq::Q || sub == mq::Q1;
    return QMapLayout(w);
}

void MapLayout(app::MainWindow& w)
{
    w.GraphLeft = 1000;
    if (IsChecked(w.mnuSizeSpecial)) return;
    if (IsChecked(w.mnuVLarge)) {
        w.PanelWidth = float(std::floor(w.width() * double(platform::TwipsPerPixel) / 3.1));
        w.GraphTop = 3400;
    } else if (IsChecked(w.mnuLarge)) {
        w.PanelWidth = 5000, w.GraphTop = 4200;
    } else if (IsChecked(w.mnuMedium)) {
        w.PanelWidth = 4000, w.GraphTop = 4200;
    } else if (IsChecked(w.mnuSmall)) {
        w.PanelWidth = 3000, w.GraphTop = 4200;
    }
}

void MapFrames(app::MainWindow& w, double xStart, double xEnd, double yStart, double yEnd)
{
    platform::Canvas& cv = w.canvas();
    const double PW = w.PanelWidth, GL = w.GraphLeft;
    for (int p = 0; p < 3; ++p)
        DrawMapAxes(w, p * PW + GL, (p + 1) * PW, w.GraphTop, w.GraphHeight, xStart, xEnd, yStart, yEnd);

    // The vertical titles left of the panels.
    const int g = w.GraphType, sub = w.GraphSubType;
    QString title = QStringLiteral("Scattering angle (°)");
    if (g == selection::FamilyMapQVsIndexAndSize || g == selection::FamilyMapQVsImagIndexAndSize)
        title = QStringLiteral("Size parameter x");
    else if (g == selection::FamilyMapTwoParameter && (sub == m2::RealImag || sub == m2::RealVsImag))
        title = QStringLiteral("Imaginary part of refractive index");
    else if (g == selection::FamilyMapTwoParameter && (sub == m2::RadiusWavelength || sub == m2::CRadiusWavelength))
        title = QStringLiteral("Radius (µm)");
    // Each stands above its panel's scale, left of the panel title, where it runs into no panel.
    QLabel* pics[3] = {w.Picture1, w.Picture2, w.Picture3};
    for (int p = 0; p < 3; ++p) {
        if (!pics[p]) continue;
        pics[p]->setText(title);
        pics[p]->adjustSize();
        pics[p]->move(int((p * PW + GL - 800) / platform::TwipsPerPixel),
                      int((w.GraphTop - 200) / platform::TwipsPerPixel) - pics[p]->height() / 2);
        pics[p]->setVisible(true);
    }

    // The panel titles.
    const bool q = QMapLayout(w);
    const bool special = IsChecked(w.mnuSizeSpecial);
    const QString titles[3] = {
        q ? QStringLiteral("Qext")
          : (special ? QStringLiteral("Perpendicular polarization") : QStringLiteral("Perpendicular polarisation")),
        q ? QStringLiteral("Qsca")
          : (special ? QStringLiteral("Parallel polarization") : QStringLiteral("Parallel polarisation")),
        q ? QStringLiteral("Qabs") : (special ? QStringLiteral("Unpolarized") : QStringLiteral("Unpolarised"))};
    cv.FontBold = true;
    cv.ForeColor = platform::vbBlack;
    for (int p = 0; p < 3; ++p) {
        if (p == 2 && selection::SpecialMode(w)) break;
        // Centred over the panel, or right of a long axis title beside it.
        const double afterAxisTitle =
            pics[p] && pics[p]->isVisible() ? (pics[p]->x() + pics[p]->width()) * platform::TwipsPerPixel + 150 : 0;
        cv.CurrentX = std::max(p * PW + (PW + GL) / 2 - cv.TextWidth(titles[p]) / 2, afterAxisTitle);
        cv.CurrentY = w.GraphTop - 200 - cv.TextHeight(titles[p]) / 2;
        cv.Print(titles[p]);
    }
    cv.FontBold = false;
}

namespace {

// What the false colour of a cell takes from the window besides its values, read once for a
// column of cells: the scale (Q, phase or logarithmic), "Grey" and the brightness.
struct CellScale {
    bool qScale, phase, grey;
    double brightness, divisor;

    explicit CellScale(const app::MainWindow& w)
        : qScale(QMapScale(w)),
          phase(IsChecked(w.mnuAmpPhase)),
          grey(IsChecked(w.mnuGrey)),
          brightness(w.Brightness),
          divisor(w.Brightness == 0 ? 1.0 : double(w.Brightness))
    {}

    // The colour of the cell; the value and the components of the scale are left in the window
    // as ColourScale leaves them.
    long colour(app::MainWindow& w, double red, double green, double blue, double normaliser) const
    {
        const double v = std::max({red, green, blue});
        // Without a scale maximum, or with nothing to show, the cell is black.
        if (!(normaliser > 0) || !std::isfinite(v)) return platform::vbBlack;
        int mode = ScaleLogarithmic;
        if (qScale) {
            if (normaliser > 100) {
                if (v <= 0) return platform::vbBlack;
                w.ColourValue = numerics::Log10Safe(v / normaliser) / divisor;
            } else {
                w.ColourValue = std::max(0.0, v / normaliser) * 4 / divisor;
                mode = ScaleLinear;
            }
        } else if (phase) {
            w.ColourValue = v;
            mode = ScalePhase;
        } else {
            if (v <= 0) return platform::vbBlack;
            const double f = v / normaliser;
            w.ColourValue = brightness > 0 ? numerics::Log10Safe(f) / divisor : f;
        }
        const ScaleRgb c = ClampedRgb(ScaleComponents(mode, w.ColourValue, grey));
        w.ColourRed = c.r;
        w.ColourGreen = c.g;
        w.ColourBlue = c.b;
        return platform::RGB(c.r, c.g, c.b);
    }
};

}  // namespace

void CellColour(app::MainWindow& w, double red, double green, double blue, double normaliser)
{
    w.canvas().ForeColor = CellScale(w).colour(w, red, green, blue, normaliser);
}

namespace {

// The true colour of a cell: each channel scaled to 255 * brightness at the normaliser in single
// precision, brought into range by the saturation rule when one exceeds 255, then the display
// gamma unless "None" is chosen.
long trueColour(app::MainWindow& w, double r, double g, double b, double normaliser)
{
    if (!(normaliser > 0)) return platform::vbBlack;
    const double k = double(w.Brightness) * 255 / normaliser;
    double c[3] = {float(r * k), float(g * k), float(b * k)};
    for (double& x : c) x = std::isfinite(x) ? std::max(x, 0.0) : 0.0;
    if (c[0] > 255 || c[1] > 255 || c[2] > 255) colour::Saturation(w, c[0], c[1], c[2]);
    if (!IsChecked(w.mnuGammaNone)) colour::GammaCorrect(w, c[0], c[1], c[2]);
    for (double& x : c) x = std::clamp(std::isfinite(x) ? x : 0.0, 0.0, 255.0);
    return platform::RGB(int(std::nearbyint(c[0])), int(std::nearbyint(c[1])), int(std::nearbyint(c[2])));
}

bool effFamily(int g)
{
    return g == selection::FamilyMapQVsIndexAndSize || g == selection::FamilyMapQVsImagIndexAndSize ||
           g == selection::FamilyMapTwoParameter;
}

// The rows and columns a redraw walks: absolute rows j = xFirst..xLast (grid row j - calcFirst)
// and column numbers k = c0..cLast (grid column gridColumn(k)).
struct Range {
    int xFirst = 0, xLast = -1, calcFirst = 0;
    int c0 = 0, cLast = -1;
    int wrap = 0;  // the circular time axis of the impulse response (0: none)
    int gridColumn(int k) const
    {
        if (wrap <= 0) return k;
        const int m = k % wrap;
        return m < 0 ? m + wrap : m;
    }
};

int clng(double v)
{
    if (!std::isfinite(v)) return 0;
    return int(std::nearbyint(std::clamp(v, -2e9, 2e9)));
}

// The row range the stored grids were computed over, as the run left it.
Range rangeOf(const app::MainWindow& w)
{
    Range rg;
    const int g = w.GraphType;
    if (effFamily(g)) {
        rg.xFirst = rg.calcFirst = 1;
        rg.xLast = clng(1 + w.MapXStep);
    } else {
        rg.xFirst = w.XFirst;
        rg.xLast = w.XLast;
        rg.calcFirst = w.CalcFirst;
    }
    rg.c0 = 0;
    rg.cLast = clng(w.NumColumns);
    return rg;
}

// The x span of column k within the first panel: columns centred on their positions, the two
// end columns half wide; a single column fills the panel.
void columnSpan(const app::MainWindow& w, const Range& rg, int k, double& x1, double& x2)
{
    const double GL = w.GraphLeft, PW = w.PanelWidth;
    const int n = rg.cLast - rg.c0;
    if (n <= 0) {
        x1 = GL, x2 = PW;
        return;
    }
    const double cw = (PW - GL) / n;
    x1 = (k - rg.c0 - 0.5) * cw + GL;
    x2 = x1 + cw;
    if (k == rg.c0) x1 = GL, x2 = GL + cw / 2;
    if (k == rg.cLast) x1 = PW - cw / 2, x2 = PW;
}

// The bottom edge of absolute row j.
double rowBottom(const app::MainWindow& w, const Range& rg, int j)
{
    const double GT = w.GraphTop, GB = w.GraphHeight;
    if (j >= rg.xLast) return GB;
    if (w.GraphType == selection::FamilyLeeDiagram && (IsChecked(w.mnuXStepLog) || IsChecked(w.optXLog)) &&
        w.XMin > 0 && w.XMax > w.XMin) {
        const double v = (j - rg.xFirst) * w.XStep + w.XMin;
        if (v > 0) return GT + (GB - GT) * std::log(v / w.XMin) / std::log(w.XMax / w.XMin);
    }
    const double n = rg.xLast - rg.xFirst;
    return n > 0 ? GT + (j + 0.5 - rg.xFirst) * (GB - GT) / n : GB;
}

const run::FloatGrid* rawGrid(const app::MainWindow& w, int i)
{
    const run::FloatGrid* g[6] = {&w.MapPerp, &w.MapPerpG, &w.MapPerpB, &w.MapPar, &w.MapParG, &w.MapParB};
    return g[i];
}
run::FloatGrid* sunGrid(app::MainWindow& w, int i)
{
    run::FloatGrid* g[6] = {&w.SunMapPerpR, &w.SunMapPerpG, &w.SunMapPerpB,
                            &w.SunMapParR,  &w.SunMapParG,  &w.SunMapParB};
    return g[i];
}

// The six display values of a cell and its three panels (red, green, blue each).
void panelValues(const app::MainWindow& w, bool qLayout, int r, int c, double v[3][3])
{
    const run::FloatGrid* d[6] = {&w.SunMapPerpR, &w.SunMapPerpG, &w.SunMapPerpB,
                                  &w.SunMapParR,  &w.SunMapParG,  &w.SunMapParB};
    for (int k = 0; k < 3; ++k) {
        v[0][k] = d[k]->valueOr0(r, c);
        v[1][k] = d[3 + k]->valueOr0(r, c);
        v[2][k] = qLayout ? v[0][k] - v[1][k] : (v[0][k] + v[1][k]) * 0.5;
    }
}

// The display copies from the stored grids, smoothed over the sun's disc when "Sun" is chosen:
// neighbours beyond 0 or 180 degrees are mirrored back (index below 1 -> 2 - index, above the
// 180-degree index m -> 2m - index) and held inside the computed rows.
void sunSmoothing(app::MainWindow& w, const Range& rg)
{
    const bool sun = IsChecked(w.optSun);
    const bool impulse = w.GraphType == selection::FamilyImpulseResponse;
    const int rows = w.MapPerp.rows;
    const int m = 2 * w.PointsPer90 - 1;
    auto gridRow = [&](int J) {
        if (J < 1) J = 2 - J;
        if (m > 1 && J > m) J = 2 * m - J;
        return std::clamp(J - rg.calcFirst, 0, std::max(0, rows - 1));
    };
    for (int k = rg.c0; k <= rg.cLast; ++k) {
        // A map of a thousand columns takes a tenth of a second here: the window paints between.
        run::YieldIfDue();
        const int c = rg.gridColumn(k);
        for (int j = rg.xFirst; j <= rg.xLast; ++j) {
            const int r = j - rg.calcFirst;
            if (!w.MapPerp.inside(r, c)) continue;
            double sum[6];
            for (int i = 0; i < 6; ++i) sum[i] = rawGrid(w, i)->valueOr0(r, c);
            if (sun && !effFamily(w.GraphType)) {
                double ks = 1;
                for (int i = 1; i <= w.SunHalfWidth && i < int(w.SunKernel.size()); ++i) {
                    const double kw = w.SunKernel[std::size_t(i)];
                    const int u = gridRow(j + i), l = gridRow(j - i);
                    ks += 2 * kw;
                    for (int q = 0; q < 6; ++q)
                        sum[q] += kw * (rawGrid(w, q)->valueOr0(u, c) + rawGrid(w, q)->valueOr0(l, c));
                }
                for (double& x : sum) x /= ks;
                w.SunKernelSum = ks;
            }
            if (impulse) sum[1] = sum[4] = 0;
            for (int i = 0; i < 6; ++i) {
                if (impulse && (i == 1 || i == 4)) continue;
                run::FloatGrid& d = *sunGrid(w, i);
                if (d.inside(r, c)) d(r, c) = float(sum[i]);
            }
        }
    }
    platform::DoEvents();
}

// The Gaussian weights of neighbouring columns for a size distribution; the number of weights
// used, or -1 when the columns make no distribution (equal radii, no spread).
int sizeWeights(app::MainWindow& w)
{
    w.RelativeSD = float(app::ValueOf(w.cboSD) / 100);
    const double s = w.RelativeSD;
    if (!(w.StepRatio > 1) || !(s > 0) || !(w.NumColumns > 0)) return -1;
    double n = 3 * s / (w.StepRatio - 1);
    platform::Canvas& cv = w.canvas();
    cv.Line(1000, 3100, 1000 + 4000 * n / w.NumColumns, 3100);
    cv.Line(1000, 3000, 1000 + 4000 * n / (3 * w.NumColumns), 3000);
    n = std::min(n, 100.0);
    const int K = clng(n);
    for (int i = 0; i <= K; ++i)
        w.LeeSizeWeights[std::size_t(i)] = float(std::exp(-std::pow(std::pow(w.StepRatio, i) - 1, 2) / (2 * s * s)) /
                                                 (s * std::sqrt(6.28318530717958)));
    return K;
}

// Each display column becomes the weighted mean of its neighbours, those that exist only. The
// weights act on the unsmoothed columns, so the smoothing is the same from either side.
void sizeSmoothing(app::MainWindow& w, const Range& rg, int K)
{
    for (int i = 0; i < 6; ++i) {
        run::FloatGrid& d = *sunGrid(w, i);
        const run::FloatGrid copy = d;
        for (int k = rg.c0; k <= rg.cLast; ++k) {
            run::YieldIfDue();
            const int c = rg.gridColumn(k);
            for (int j = rg.xFirst; j <= rg.xLast; ++j) {
                const int r = j - rg.calcFirst;
                if (!d.inside(r, c)) continue;
                const double w0 = w.LeeSizeWeights[0];
                double v = w0 * copy(r, c), S = w0;
                for (int q = 1; q <= K; ++q) {
                    const double wq = w.LeeSizeWeights[std::size_t(q)];
                    if (c - q >= 0 && copy.inside(r, c - q)) v += wq * copy(r, c - q), S += wq;
                    if (c + q <= clng(w.NumColumns) && copy.inside(r, c + q)) v += wq * copy(r, c + q), S += wq;
                }
                if (S > 0) d(r, c) = float(v / S);
            }
        }
        platform::DoEvents();
    }
}

struct Maxima {
    double perp = 0, par = 0;  // the map's own overall maxima of the two polarisation panels
};

// Column and overall maxima of the display copies, then "Map normalise".
Maxima mapMaxima(app::MainWindow& w, const Range& rg, bool qLayout)
{
    Maxima mx;
    w.f3maxmax3 = 0;
    if (w.MapColumnInfo.rows < rg.cLast + 1 || w.MapColumnInfo.cols < 4)
        w.MapColumnInfo.redim(std::max(rg.cLast, w.MapColumnInfo.rows - 1), 3);
    for (int k = rg.c0; k <= rg.cLast; ++k) {
        run::YieldIfDue();
        const int c = rg.gridColumn(k);
        w.MaxPerp = w.MaxPar = w.MaxUnpol = 0;
        for (int j = rg.xFirst; j <= rg.xLast; ++j) {
            double v[3][3];
            panelValues(w, qLayout, j - rg.calcFirst, c, v);
            for (int q = 0; q < 3; ++q) {
                if (v[0][q] > w.MaxPerp) w.MaxPerp = v[0][q];
                if (v[1][q] > w.MaxPar) w.MaxPar = v[1][q];
                if (v[2][q] > w.MaxUnpol) w.MaxUnpol = v[2][q];
            }
        }
        if (w.MapColumnInfo.inside(c, 3)) {
            w.MapColumnInfo(c, 1) = float(w.MaxPerp);
            w.MapColumnInfo(c, 2) = float(w.MaxPar);
            w.MapColumnInfo(c, 3) = float(w.MaxUnpol);
        }
        if (w.MaxPerp > mx.perp) mx.perp = w.MaxPerp;
        if (w.MaxPar > mx.par) mx.par = w.MaxPar;
        if (w.MaxUnpol > w.f3maxmax3) w.f3maxmax3 = w.MaxUnpol;
    }
    w.f3maxmax = std::max(mx.perp, mx.par);
    platform::DoEvents();

    platform::Canvas& cv = w.canvas();
    if (IsChecked(w.mnuMapNormalise)) {
        cv.ForeColor = platform::vbBlack;
        if (IsChecked(w.mnuDataVisible)) {
            cv.CurrentX = 2000;
            cv.CurrentY = w.GraphHeight + 800;
            cv.Print(QStringLiteral("f3maxmax = ") + platform::Str(w.f3maxmax) + QStringLiteral("   f3maxmaxOLD = ") +
                     platform::Str(w.f3maxmaxOLD));
            cv.CurrentX = 2000;
            cv.CurrentY = w.GraphHeight + 1000;
            cv.Print(QStringLiteral("f3maxmax3 = ") + platform::Str(w.f3maxmax3) +
                     QStringLiteral("   f3maxmax3OLD = ") + platform::Str(w.f3maxmax3OLD));
        }
        w.CurrentMapMax = w.f3maxmax;
        w.f3maxmax = w.f3maxmaxOLD;
        w.f3maxmax3 = w.f3maxmax3OLD;
    } else {
        w.f3maxmaxOLD = w.f3maxmax;
        w.f3maxmax3OLD = w.f3maxmax3;
    }
    return mx;
}

// The right edge (twips) of column k's box in the panel at `offset` when the column drawn next,
// starting at nextX1, paints over its right part anyway: the box then ends on the last pixel
// column that stays the column's own. False when no pixel of the box stays its own.
bool clippedRight(double x1, double x2, double nextX1, double offset, double& right)
{
    right = x2 + offset;
    if (!std::isfinite(nextX1)) return true;
    const int own = platform::Canvas::toPixel(x1 + offset), end = platform::Canvas::toPixel(x2 + offset);
    const int last = std::min(end, platform::Canvas::toPixel(nextX1 + offset) - 1);
    if (last < own) return false;
    if (last < end) right = platform::Canvas::toTwips(last);
    return true;
}

// The cells of one panel of a column, top to bottom: a cell of the colour of the one above it
// extends that one's box, and the box is drawn once a cell of another colour (or the end of the
// column) comes. Adjacent cells share their boundary pixel line, which the lower cell paints
// over, so one box over cells of one colour paints what the cells paint one by one. Boxes that
// could not be joined so (a coordinate that is not finite, a cell upside down, a pen other than
// the copy pen, a recorder listing every cell) are drawn cell by cell.
class PanelCells {
public:
    PanelCells(platform::Canvas& cv, double left, double right, bool join)
        : cv_(cv), left_(left), right_(right), join_(join)
    {}
    void add(long colour, double y1, double y2)
    {
        // The cell starts where the box ends, or on its last pixel line (the rows between lay on
        // that line).
        if (open_ && colour == colour_ && y2 >= y1 &&
            (y1 == y2_ || (y1 > y2_ && platform::Canvas::toPixel(y1) == platform::Canvas::toPixel(y2_)))) {
            y2_ = y2;
            return;
        }
        flush();
        colour_ = colour, y1_ = y1, y2_ = y2;
        open_ = true;
        if (!join_ || !std::isfinite(y1) || !std::isfinite(y2) || !(y2 >= y1)) flush();
    }
    void flush()
    {
        if (!open_) return;
        open_ = false;
        cv_.ForeColor = colour_;
        draw::filledBox(cv_, left_, y1_, right_, y2_);
    }

private:
    platform::Canvas& cv_;
    double left_, right_;
    bool join_;
    bool open_ = false;
    long colour_ = 0;
    double y1_ = 0, y2_ = 0;
};

// Draws column k of the three panels from the display copies, on the normalisers given.
// False when a stop request ended it (a column kept from before the stop is drawn whole).
// With a finite `nextX1` the column drawn next (from nextX1, over the same rows) follows before
// the window can paint: only the pixels it does not paint over are drawn.
bool drawColumn(app::MainWindow& w, const Range& rg, int k, double norm12, double norm3, bool falseColour,
                bool stoppable = true, double nextX1 = std::nan(""))
{
    platform::Canvas& cv = w.canvas();
    const bool qLayout = QMapLayout(w);
    const bool saturated = IsChecked(w.mnuSaturated);
    const CellScale scale(w);
    const int c = rg.gridColumn(k);
    double x1, x2;
    columnSpan(w, rg, k, x1, x2);
    double right[3];
    bool drawn[3];
    for (int p = 0; p < 3; ++p) drawn[p] = clippedRight(x1, x2, nextX1, p * w.PanelWidth, right[p]);
    const bool join = cv.DrawMode == platform::vbCopyPen && !draw::Recording();
    const double PW = w.PanelWidth;
    PanelCells panels[3] = {{cv, x1, right[0], join}, {cv, x1 + PW, right[1], join}, {cv, x1 + 2 * PW, right[2], join}};
    long last = cv.ForeColor;
    // The boxes of the cells drawn so far, panel by panel; the colour of the last cell stays
    // the drawing colour, as when each cell is drawn at once.
    auto flush = [&] {
        for (PanelCells& p : panels) p.flush();
        cv.ForeColor = last;
    };
    double y1 = w.GraphTop;
    for (int j = rg.xFirst; j <= rg.xLast; ++j) {
        if (stoppable && w.PlotType == run::PlotStop) {
            flush();
            return false;
        }
        const double y2 = rowBottom(w, rg, j);
        // A row no taller than one pixel line shares it with the next row, which paints over it:
        // only the last row on each pixel line is drawn, the picture is the same.
        if (j < rg.xLast && std::isfinite(y1) && std::isfinite(y2) &&
            platform::Canvas::toPixel(y1) == platform::Canvas::toPixel(y2) && std::isfinite(rowBottom(w, rg, j + 1))) {
            y1 = y2;
            continue;
        }
        double v[3][3];
        panelValues(w, qLayout, j - rg.calcFirst, c, v);
        for (int p = 0; p < 3; ++p) {
            double n = p == 2 ? norm3 : norm12;
            if (saturated) n = std::max({v[p][0], v[p][1], v[p][2]});
            last = falseColour ? scale.colour(w, v[p][0], v[p][1], v[p][2], saturated ? n : w.f3maxmax)
                               : trueColour(w, v[p][0], v[p][1], v[p][2], n);
            if (drawn[p]) panels[p].add(last, y1, y2);
        }
        y1 = y2;
    }
    flush();
    return true;
}

// A completed column of a running map whose cells are not drawn yet: where it lies and the
// scale it is drawn on, as they stood when it was completed.
struct KeptColumn {
    Range rg;
    int c = 0;
    double norm12 = 0, norm3 = 0;
    float brightness = 1;
    bool falseColour = false;
};

struct KeptColumns {
    QPointer<app::MainWindow> window;
    std::vector<KeptColumn> columns;
    double secondsEach = 0;  // what one kept column took to draw the last time they were drawn
};

KeptColumns& kept()
{
    static KeptColumns k;
    return k;
}

// The column completed last, taken from the grids into the display copies, and its scale.
KeptColumn takeColumn(app::MainWindow& w, int c)
{
    // A running map: the column as computed, on the maxima reached so far.
    const Range rg = rangeOf(w);
    for (int i = 0; i < 6; ++i) {
        const run::FloatGrid& s = *rawGrid(w, i);
        run::FloatGrid& d = *sunGrid(w, i);
        for (int j = rg.xFirst; j <= rg.xLast; ++j) {
            const int r = j - rg.calcFirst;
            if (s.inside(r, c) && d.inside(r, c)) d(r, c) = s(r, c);
        }
    }
    const bool q = QMapScale(w) || QMapLayout(w);
    const double norm = q ? std::max(w.MaxPerp, w.MaxPar) : w.f3maxmax;
    w.Brightness = float(std::fabs(valueOf(w.cboBright)));
    if (w.Brightness == 0) w.Brightness = 1;
    return {rg, c, norm, q ? std::max(w.MaxUnpol, norm) : norm, w.Brightness, IsChecked(w.mnuFalseColours) || q};
}

void drawKept(app::MainWindow& w, const KeptColumn& col, bool stoppable)
{
    const double saved = w.f3maxmax;
    w.f3maxmax = col.norm12;
    w.Brightness = col.brightness;
    drawColumn(w, col.rg, col.c, col.norm12, col.norm3, col.falseColour, stoppable);
    w.f3maxmax = saved;
}

}  // namespace

void KeepMapColumn(app::MainWindow& w, int c)
{
    KeptColumns& k = kept();
    if (k.window != &w) {
        DrawKeptColumns();
        k.window = &w;
    }
    k.columns.push_back(takeColumn(w, c));
}

// The kept columns were complete before anything could stop the run: each is drawn whole.
void DrawKeptColumns()
{
    KeptColumns& k = kept();
    app::MainWindow* w = k.window.data();
    if (!w) k.columns.clear();
    if (k.columns.empty()) return;
    const std::vector<KeptColumn> columns = std::move(k.columns);
    k.columns.clear();
    const double start = platform::MonotonicSeconds();
    for (const KeptColumn& col : columns) drawKept(*w, col, false);
    k.secondsEach = (platform::MonotonicSeconds() - start) / double(columns.size());
}

double KeptColumnsSeconds()
{
    const KeptColumns& k = kept();
    return k.secondsEach * double(k.columns.size());
}

void DropKeptColumns() { kept().columns.clear(); }

void DrawMapColumn(app::MainWindow& w, int c) { drawKept(w, takeColumn(w, c), true); }

void PlotLee(app::MainWindow& w)
{
    app::LockON(w);
    platform::Canvas& cv = w.canvas();
    // The columns a run kept for drawing go with the rest of the picture: every one is drawn anew.
    DropKeptColumns();
    cv.Cls();
    cv.FontBold = false;
    w.f3maxmax = 0;
    const int g = w.GraphType, sub = w.GraphSubType;
    // The Mobius-shift map keeps its own grid and scale: it is drawn as "New plot" drew it.
    if (g == selection::FamilyMapMobiusShift) {
        run::DrawMobiusMap(w);
        w.LoadingFile = 0;
        w.SetupState = app::GraphCurrent;
        app::LockOFF(w);
        return;
    }
    if (g != selection::FamilyLeeDiagram) {
        w.ScanMin = float(valueOf(w.txtF9_min));
        w.ScanMax = float(valueOf(w.txtF9_max));
        // The grids hold the columns the run computed: a count typed since then can draw no more
        // (a larger one would size the column tables for nothing and paint empty columns).
        const double typed = valueOf(w.txtF9_step);
        const double held = std::max(0, w.MapPerp.cols - 1);
        if (std::isfinite(typed) && typed >= 1 && typed <= held) w.NumColumns = typed;
        else if (!(w.NumColumns >= 0 && w.NumColumns <= held)) w.NumColumns = held;
    }
    const float keptMin = float(w.CalcXMin);
    MapLayout(w);
    MapFrames(w, w.ScanMin, w.ScanMax, valueOf(w.txtXmin), valueOf(w.txtXmax));
    const bool angleRows = !effFamily(g);
    const bool fft =
        g >= selection::FamilyMapAngleVsIndex && g <= selection::FamilyMapAngleVsWavelength && IsChecked(w.mnuFFT);
    if (angleRows && valueOf(w.cboStep) > 0) {
        w.PointsPer90 = clng(90 / valueOf(w.cboStep) + 1);
        colour::SunCorrection(w);
    }
    int K = -1;
    if (IsChecked(w.optDisp)) K = sizeWeights(w);

    if (fft) {
        FFT_Map(w);
    } else {
        // The row range.
        if (angleRows) {
            w.XMin = valueOf(w.txtXmin);
            w.XMax = valueOf(w.txtXmax);
            w.XStep = valueOf(w.cboStep);
            if (w.XStep > 0) {
                w.XFirst = clng(w.XMin / w.XStep + 1);
                w.XLast = clng(w.XMax / w.XStep + 1);
                const int from = float(w.XMin) > keptMin ? clng(keptMin / w.XStep + 1) : w.XFirst;
                if (g == selection::FamilyImpulseResponse) {
                    w.CalcFirst = from;
                    w.CalcLast = w.XLast;
                } else {
                    w.CalcFirst = std::max(1, from - w.SunHalfWidth);
                    w.CalcLast = std::min(w.XLast + w.SunHalfWidth, 2 * w.PointsPer90 - 1);
                }
            }
        } else {
            w.MapXStep = valueOf(w.cboStep);
        }
        platform::DoEvents();
        Range rg = rangeOf(w);
        if (g == selection::FamilyImpulseResponse && w.TimeStep > 0) {
            w.Wavelength = valueOf(w.txtLambda);
            rg.c0 = int(std::floor(valueOf(w.txtF9_min) / w.TimeStep));
            w.NumColumns = std::floor(valueOf(w.txtF9_max) / w.TimeStep);
            rg.cLast = clng(w.NumColumns);
            rg.wrap = std::max(1, w.MapPerp.cols);
            // One turn of the circular time axis at most.
            if (rg.cLast - rg.c0 >= rg.wrap) rg.cLast = rg.c0 + rg.wrap - 1;
        }
        if (w.CalcFirst < 0) w.CalcFirst = 0;

        const bool qLayout = QMapLayout(w);
        sunSmoothing(w, rg);
        if (K >= 0) sizeSmoothing(w, rg, K);
        const Maxima own = mapMaxima(w, rg, qLayout);
        w.Brightness = float(std::fabs(valueOf(w.cboBright)));
        if (w.Brightness == 0) w.Brightness = 1;  // a brightness of 0 would blank every scale
        const bool falseColour = IsChecked(w.mnuFalseColours);
        const bool normalised = w.cboLee && w.cboLee->currentText() == QLatin1String("Normalised");
        for (int k = rg.c0; k <= rg.cLast; ++k) {
            const int c = rg.gridColumn(k);
            double n3 = w.f3maxmax3;
            if (normalised && w.MapColumnInfo.inside(c, 3)) {
                w.MaxPerp = w.MapColumnInfo(c, 1);
                w.MaxPar = w.MapColumnInfo(c, 2);
                w.MaxUnpol = w.MapColumnInfo(c, 3);
                w.ColourMax = std::max(w.MaxPerp, w.MaxPar);
                n3 = w.MaxUnpol;
            } else {
                w.ColourMax = std::max(own.perp, own.par);
            }
            // The window paints after the last column, and after any other once a slice of work
            // has passed; a column the next one follows before that leaves it what it paints over.
            const bool paint = k == rg.cLast || run::YieldDue();
            double nextX1 = std::nan("");
            if (!paint && cv.DrawMode == platform::vbCopyPen && !draw::Recording()) {
                double nextX2 = 0;
                columnSpan(w, rg, k + 1, nextX1, nextX2);
            }
            if (!drawColumn(w, rg, k, w.ColourMax, n3, falseColour, true, nextX1)) break;
            if (paint) {
                platform::DoEvents();
                run::YieldSliceStarts();
            }
        }
    }
    cv.ForeColor = platform::vbBlack;
    MapLegend(w);
    LogoLee(w);
    for (QWidget* x : std::initializer_list<QWidget*>{w.optMono, w.optDisp, w.cboBright})
        if (x) x->setVisible(true);
    app::placeGraphControls(w);
    if (w.mnuMapNormalise) w.mnuMapNormalise->setVisible(true);
    if (w.cboBright) w.cboBright->setEnabled(!(fft && w.dlogFFT2 && IsChecked(w.dlogFFT2->optLinear)));
    w.LoadingFile = 0;
    w.SetupState = app::GraphCurrent;
    app::LockOFF(w);
    if (g == selection::FamilyLeeDiagram && (sub == selection::lee::MobiusAz || sub == selection::lee::MobiusH) &&
        w.cmdSimulation) {
        w.cmdSimulation->setEnabled(true);
        w.cmdSimulation->setVisible(true);
    }
}

}  // namespace maps
