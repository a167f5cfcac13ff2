// The stored map drawn anew: the three panels with their frames, axes and titles, one filled box
// per cell in true colour or on a false-colour scale, the legend and the logo; and the column a
// running map has just completed.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/State.h"
#include "app/Widgets.h"
#include "maps/Maps.h"
#include "maps/Marks.h"
#include "numerics/Complex.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "selection/GraphFamily.h"
#include "selection/Selection.h"

namespace maps {

using app::IsChecked;

namespace {

namespace mq = selection::mapQ;
namespace m2 = selection::mapTwo;

double valueOf(QLineEdit* e) { return app::ValueOf(e); }
double valueOf(QComboBox* e) { return app::ValueOf(e); }

float cell(const run::FloatGrid& g, int r, int c) { return g.inside(r, c) ? g(r, c) : 0.0f; }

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
    for (int p = 0; p < 3; ++p) DrawMapAxes(w, p * PW + GL, (p + 1) * PW, w.GraphTop, w.GraphHeight, xStart, xEnd, yStart, yEnd);

    // The vertical titles left of the panels.
    const int g = w.GraphType, sub = w.GraphSubType;
    QString title = QStringLiteral("Scattering angle (°)");
    if (g == selection::FamilyMapQVsIndexAndSize || g == selection::FamilyMapQVsImagIndexAndSize)
        title = QStringLiteral("Size parameter x");
    else if (g == selection::FamilyMapTwoParameter && (sub == m2::RealImag || sub == m2::RealVsImag))
        title = QStringLiteral("Imaginary part of refractive index");
    else if (g == selection::FamilyMapTwoParameter && (sub == m2::RadiusWavelength || sub == m2::CRadiusWavelength))
        title = QStringLiteral("Radius (µm)");
    QLabel* pics[3] = {w.Picture1, w.Picture2, w.Picture3};
    for (int p = 0; p < 3; ++p) {
        if (!pics[p]) continue;
        pics[p]->setText(title);
        pics[p]->move(int((p * PW + GL - 800) / platform::TwipsPerPixel),
                      int(((w.GraphHeight + w.GraphTop) / 2 - 1000) / platform::TwipsPerPixel));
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
        if (p == 2 && w.mnuSpecial && w.mnuSpecial->isVisible()) break;
        cv.CurrentX = p * PW + (PW + GL) / 2 - cv.TextWidth(titles[p]) / 2;
        cv.CurrentY = w.GraphTop - 200 - cv.TextHeight(titles[p]) / 2;
        cv.Print(titles[p]);
    }
    cv.FontBold = false;
}

void CellColour(app::MainWindow& w, double red, double green, double blue, double normaliser)
{
    platform::Canvas& cv = w.canvas();
    const double v = std::max({red, green, blue});
    const double b = w.Brightness == 0 ? 1.0 : double(w.Brightness);
    // Without a scale maximum, or with nothing to show, the cell is black.
    if (!(normaliser > 0) || !std::isfinite(v)) {
        cv.ForeColor = platform::vbBlack;
        return;
    }
    if (QMapScale(w)) {
        if (normaliser > 100) {
            if (v <= 0) {
                cv.ForeColor = platform::vbBlack;
                return;
            }
            w.ColourValue = numerics::Log10Safe(v / normaliser) / b;
            ColourScale(w, ScaleLogarithmic);
        } else {
            w.ColourValue = std::max(0.0, v / normaliser) * 4 / b;
            ColourScale(w, ScaleLinear);
        }
        return;
    }
    if (IsChecked(w.mnuAmpPhase)) {
        w.ColourValue = v;
        ColourScale(w, ScalePhase);
        return;
    }
    if (v <= 0) {
        cv.ForeColor = platform::vbBlack;
        return;
    }
    const double f = v / normaliser;
    w.ColourValue = w.Brightness > 0 ? numerics::Log10Safe(f) / b : f;
    ColourScale(w, ScaleLogarithmic);
}

namespace {

// The true colour of a cell: each channel scaled to 255 at the normaliser; a channel above 255
// scales the three down together, keeping the hue.
long trueColour(const app::MainWindow& w, double r, double g, double b, double normaliser)
{
    if (!(normaliser > 0)) return platform::vbBlack;
    const double k = std::max(1.0f, w.Brightness) * 255 / normaliser;
    double c[3] = {std::max(0.0, r * k), std::max(0.0, g * k), std::max(0.0, b * k)};
    const double top = std::max({c[0], c[1], c[2]});
    if (top > 255)
        for (double& x : c) x *= 255 / top;
    return platform::RGB(int(std::nearbyint(c[0])), int(std::nearbyint(c[1])), int(std::nearbyint(c[2])));
}

struct Geometry {
    int rows = 0;       // grid rows drawn: 0 .. rows - 1
    int firstCol = 0;   // first column number
    int lastCol = 0;    // last column number
    bool logRows = false;
};

Geometry geometryOf(const app::MainWindow& w)
{
    Geometry gm;
    gm.rows = w.MapPerp.rows;
    gm.lastCol = std::max(0, w.MapPerp.cols - 1);
    const int g = w.GraphType;
    gm.logRows = (g == selection::FamilyMapQVsIndexAndSize || g == selection::FamilyMapQVsImagIndexAndSize ||
                  g == selection::FamilyMapTwoParameter) &&
                 !(g == selection::FamilyMapQVsIndexAndSize && w.GraphSubType == mq::RI && !IsChecked(w.optXLog));
    return gm;
}

// The x span of column c of n + 1 columns within the first panel: columns centred on their
// positions, the two end columns half wide, one column filling the panel.
void columnSpan(const app::MainWindow& w, int c, int n, double& x1, double& x2)
{
    const double GL = w.GraphLeft, PW = w.PanelWidth;
    if (n <= 0) {
        x1 = GL, x2 = PW;
        return;
    }
    const double cw = (PW - GL) / n;
    x1 = GL + (c - 0.5) * cw;
    x2 = x1 + cw;
    if (c == 0) x1 = GL, x2 = GL + cw / 2;
    if (c == n) x1 = PW - cw / 2, x2 = PW;
}

// The bottom edge of grid row r of `rows`.
double rowBottom(const app::MainWindow& w, const Geometry& gm, int r)
{
    const double GT = w.GraphTop, GB = w.GraphHeight;
    if (r >= gm.rows - 1) return GB;
    if (gm.logRows && w.MapXStep > 0) {
        // Rows run from the largest value down, at the ratio q between neighbours.
        const double t = (r + 0.5) / w.MapXStep;
        return GT + (GB - GT) * t;
    }
    const double n = std::max(1, gm.rows - 1);
    return GT + (r + 0.5) * (GB - GT) / n;
}

// Draws one column of the three panels from the grids, on the normalisers given.
void drawColumn(app::MainWindow& w, const Geometry& gm, int c, double norm12, double norm3, bool falseColour)
{
    platform::Canvas& cv = w.canvas();
    const bool qLayout = QMapLayout(w);
    double x1, x2;
    columnSpan(w, c - gm.firstCol, gm.lastCol - gm.firstCol, x1, x2);
    double y1 = w.GraphTop;
    for (int r = 0; r < gm.rows; ++r) {
        if (w.PlotType == run::PlotStop) return;
        const double y2 = rowBottom(w, gm, r);
        const double perp = cell(w.MapPerp, r, c), par = cell(w.MapPar, r, c);
        const double perpG = cell(w.MapPerpG, r, c), parG = cell(w.MapParG, r, c);
        const double perpB = cell(w.MapPerpB, r, c), parB = cell(w.MapParB, r, c);
        const bool mono = qLayout || w.GraphType != selection::FamilyLeeDiagram;
        double v[3][3] = {{perp, mono ? 0 : perpG, mono ? 0 : perpB},
                          {par, mono ? 0 : parG, mono ? 0 : parB},
                          {0, 0, 0}};
        for (int k = 0; k < 3; ++k) v[2][k] = qLayout ? v[0][k] - v[1][k] : (v[0][k] + v[1][k]) * 0.5;
        for (int p = 0; p < 3; ++p) {
            const double n = p == 2 ? norm3 : norm12;
            if (falseColour) CellColour(w, v[p][0], v[p][1], v[p][2], n);
            else cv.ForeColor = trueColour(w, v[p][0], v[p][1], v[p][2], n);
            cv.FilledBox(x1 + p * w.PanelWidth, y1, x2 + p * w.PanelWidth, y2);
        }
        y1 = y2;
    }
}

}  // namespace

void DrawMapColumn(app::MainWindow& w, int c)
{
    const Geometry gm = geometryOf(w);
    const bool q = QMapLayout(w);
    double norm = std::max(w.MaxPerp, w.MaxPar);
    if (!q) norm = w.f3maxmax;
    const double norm3 = q ? norm : norm;
    drawColumn(w, gm, c, norm, norm3, true);
}

void PlotLee(app::MainWindow& w)
{
    app::LockON(w);
    platform::Canvas& cv = w.canvas();
    cv.Cls();
    cv.FontBold = false;
    const int g = w.GraphType;
    if (g != selection::FamilyImpulseResponse && g != selection::FamilyLeeDiagram) {
        w.ScanMin = float(valueOf(w.txtF9_min));
        w.ScanMax = float(valueOf(w.txtF9_max));
        w.NumColumns = valueOf(w.txtF9_step);
    }
    MapLayout(w);
    MapFrames(w, w.ScanMin, w.ScanMax, valueOf(w.txtXmin), valueOf(w.txtXmax));

    const Geometry gm = geometryOf(w);
    const bool qLayout = QMapLayout(w);
    // The display copies and the maxima: both polarisation panels set the scale, the third
    // panel its own.
    double aPerp = 0, aPar = 0, a3 = 0;
    if (w.MapColumnInfo.rows < gm.lastCol + 1) w.MapColumnInfo.redim(gm.lastCol, 3);
    for (int c = gm.firstCol; c <= gm.lastCol; ++c) {
        double mPerp = 0, mPar = 0, m3 = 0;
        for (int r = 0; r < gm.rows; ++r) {
            const double vals[3][3] = {
                {cell(w.MapPerp, r, c), cell(w.MapPerpG, r, c), cell(w.MapPerpB, r, c)},
                {cell(w.MapPar, r, c), cell(w.MapParG, r, c), cell(w.MapParB, r, c)},
                {0, 0, 0}};
            for (int k = 0; k < 3; ++k) {
                mPerp = std::max(mPerp, vals[0][k]);
                mPar = std::max(mPar, vals[1][k]);
                m3 = std::max(m3, qLayout ? vals[0][k] - vals[1][k] : (vals[0][k] + vals[1][k]) * 0.5);
            }
        }
        w.MapColumnInfo(c, 1) = float(mPerp);
        w.MapColumnInfo(c, 2) = float(mPar);
        w.MapColumnInfo(c, 3) = float(m3);
        aPerp = std::max(aPerp, mPerp);
        aPar = std::max(aPar, mPar);
        a3 = std::max(a3, m3);
    }
    w.f3maxmax = std::max(aPerp, aPar);
    w.f3maxmax3 = a3;
    const double b = valueOf(w.cboBright);
    w.Brightness = float(std::fabs(b));
    const bool falseColour = IsChecked(w.mnuFalseColours);
    const bool normalised = w.cboLee && w.cboLee->currentText() == QLatin1String("Normalised");
    for (int c = gm.firstCol; c <= gm.lastCol; ++c) {
        if (w.PlotType == run::PlotStop) break;
        double n12 = w.f3maxmax, n3 = qLayout ? w.f3maxmax : w.f3maxmax3;
        if (normalised) {
            n12 = std::max(w.MapColumnInfo(c, 1), w.MapColumnInfo(c, 2));
            n3 = qLayout ? n12 : w.MapColumnInfo(c, 3);
        }
        drawColumn(w, gm, c, n12, n3, falseColour);
        platform::DoEvents();
    }
    cv.ForeColor = platform::vbBlack;
    MapLegend(w);
    LogoLee(w);
    if (w.cboBright) {
        w.cboBright->setVisible(true);
        w.cboBright->setEnabled(true);
    }
    w.LoadingFile = 0;
    w.SetupState = app::GraphCurrent;
    app::LockOFF(w);
}

}  // namespace maps
