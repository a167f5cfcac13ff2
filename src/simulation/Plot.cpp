// The sky picture: the pixel loop of "Plot", the circles and the grid, and the sky of each
// column of a Lee diagram.
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "colour/Render.h"
#include "numerics/Constants.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "run/StopPoll.h"
#include "selection/GraphFamily.h"
#include "simulation/Simulation.h"
#include "simulation/Window.h"

namespace simulation {

namespace {

constexpr double kDeg = numerics::kPi / 180;

const QString kTitle = QStringLiteral("Simulation");

Lens lensOf(const QString& view)
{
    if (view == QLatin1String("Rectilinear")) return Lens::Rectilinear;
    if (view == QLatin1String("Equisolid fisheye")) return Lens::Equisolid;
    return Lens::Equidistant;
}

// First channel of the chosen polarisation in the colour table.
int channelOf(const QString& pol)
{
    if (pol == QLatin1String("Parallel")) return 3;
    if (pol == QLatin1String("Unpolarised")) return 6;
    return 0;
}

QImage& picture(app::MainWindow& w)
{
    platform::Canvas& cv = w.picSky->canvas();
    if (cv.image().width() != kSkyPictureSize || cv.image().height() != kSkyPictureSize)
        cv.Resize(platform::Canvas::toTwips(kSkyPictureSize), platform::Canvas::toTwips(kSkyPictureSize));
    QImage& img = cv.image();
    if (img.format() != QImage::Format_RGB32) img = img.convertToFormat(QImage::Format_RGB32);
    return img;
}

// The photograph's row under the sky, or null (black).
const std::uint32_t* photoRow(const app::MainWindow& w, int y)
{
    const QImage& p = w.SkyPhoto;
    if (p.isNull() || p.width() != kSkyPictureSize || y >= p.height()) return nullptr;
    return reinterpret_cast<const std::uint32_t*>(p.constScanLine(y));
}

bool refuseWithoutLens(const SkyView& v)
{
    if (v.lens.f > 0) return false;
    platform::dialogs().MsgBox(QStringLiteral("This lens cannot show that field of view: choose a smaller one"),
                               platform::vbOKOnly, kTitle);
    return true;
}

void noColours()
{
    platform::dialogs().MsgBox(QStringLiteral("No colours to show: calculate over several wavelengths first"),
                               platform::vbOKOnly, kTitle);
}

// The colour table of the chosen polarisation, brightened by the developer factor (txtN1) or,
// with "Auto-brightness", so that its brightest channel reaches 255; with "Saturated colours"
// a colour beyond 255 keeps its hue by the saturation rule instead of being clipped per channel.
// Rows outside the computed ones stay 0 and are never read.
std::vector<float> preparedTable(app::MainWindow& w, int channel)
{
    const run::FloatGrid& T = w.ColourTable;
    std::vector<float> out(std::size_t(9) * std::size_t(T.cols), 0.0f);
    const int first = std::max(w.SkyFirstRow, 0), last = std::min(w.SkyLastRow, T.cols - 1);
    double gain = app::ValueOf(w.txtN1);
    if (!(gain > 0)) gain = 1;
    if (app::IsChecked(w.mnuAutoBright)) {
        double top = 0;
        for (int r = first; r <= last; ++r)
            for (int c = 0; c < 3; ++c) top = std::max(top, double(T(channel + c, r)));
        gain = top > 0 ? 255 / top : 1;
    }
    const bool saturate = app::IsChecked(w.mnuSatCol);
    for (int r = first; r <= last; ++r) {
        double v[3];
        for (int c = 0; c < 3; ++c) v[c] = std::max(0.0, gain * T(channel + c, r));
        if (saturate && std::max({v[0], v[1], v[2]}) > 255) colour::Saturation(w, v[0], v[1], v[2]);
        for (int c = 0; c < 3; ++c) out[std::size_t(channel + c) * std::size_t(T.cols) + std::size_t(r)] = float(v[c]);
    }
    return out;
}

SkyTable tableOf(const app::MainWindow& w, const std::vector<float>& data, int channel)
{
    SkyTable t;
    t.data = data.data();
    t.rows = w.ColourTable.cols;
    t.channel = channel;
    t.step = w.SkyAngleStep;
    t.angle0 = (w.SkyCalcFirst - 1) * w.SkyAngleStep;
    t.first = w.SkyFirstRow;
    t.last = w.SkyLastRow;
    return t;
}

// One row of the Mobius-azimuth Lee diagram's sky: rows by the scattering angle, columns by the
// pixel's azimuth in steps of txtRstep, between the four grid cells around the pixel.
void leeRow(app::MainWindow& w, const SkyView& v, int y, const std::uint32_t* back, std::uint32_t* out)
{
    const double rStep = app::ValueOf(w.txtRstep);
    const double step = w.SkyAngleStep, angle0 = (w.SkyCalcFirst - 1) * w.SkyAngleStep;
    const int gridRows = w.MapPerp.rows, gridCols = w.MapPerp.cols;
    const int first = std::max(w.SkyFirstRow, 0), last = std::min(w.SkyLastRow, gridRows - 1);
    const int lastCol = std::min(int(w.NumColumns), gridCols - 1);
    double gain = app::ValueOf(w.txtN1);
    if (!(gain > 0)) gain = 1;
    for (int x = 0; x < v.size; ++x) {
        const std::uint32_t b = back ? back[x] | 0xFF000000u : 0xFF000000u;
        out[x] = b;
        const double theta = PixelScatteringAngle(v, x, y);
        if (theta < 0 || !(step > 0) || !(rStep > 0) || last < first) continue;
        const double q = (theta - angle0) / step;
        if (!(q >= first) || !(q <= last)) continue;
        const double p = PixelAzimuth(v, x, y) / rStep;
        const int k2 = int(std::floor(p));
        if (k2 < 0 || k2 > lastCol) continue;
        const int k3 = k2 + 1 > lastCol ? k2 : k2 + 1;
        const int n3 = std::min(int(std::floor(q)), last);
        const int n4 = n3 + 1 > last ? n3 : n3 + 1;
        double rgb[3] = {0, 0, 0};
        colour::ColourInterpolate(w, q - n3, n3, n4, 0, p - k2, k2, k3, rStep, rgb[0], rgb[1], rgb[2]);
        for (double& c : rgb) c = std::max(0.0, c) * gain;
        out[x] = AddColour(b, rgb);
    }
}

// Draws the picture row by row with `row`, yielding after the first row, after the last and
// whenever a slice of work has passed since the last yield (a row takes a few microseconds, and
// each yield paints what the rows since the last one changed); stops when the window is closed
// or the main window's Stop is pressed, keeping the rows drawn. True when every row was drawn.
// The plot mode is the main window's: a stop left in it by a stopped run does not end the
// drawing, and the stop that ends the drawing is not left behind to stop the next one.
template <class Row>
bool drawRows(app::MainWindow& w, Row&& row)
{
    QImage& img = picture(w);
    const int rows = std::min(img.height(), kSkyPictureSize);
    const int startType = w.PlotType;
    if (startType == run::PlotStop) w.PlotType = run::PlotNew;
    w.SkyStopRequested = false;
    w.SkyDrawing = true;
    bool complete = true;
    for (int y = 0; y < rows; ++y) {
        row(y, reinterpret_cast<std::uint32_t*>(img.scanLine(y)));
        // After the first, a row changes only its own line of the window: showing the whole
        // picture again for every row cost more than drawing it.
        if (y == 0) w.picSky->update();
        else w.picSky->update(0, y, img.width(), 1);
        if (y == 0 || y == rows - 1 || run::YieldDue()) {
            platform::DoEvents();
            run::YieldSliceStarts();
        }
        if (w.SkyStopRequested || w.PlotType == run::PlotStop) {
            complete = false;
            break;
        }
    }
    w.PlotType = startType;
    w.SkyDrawing = false;
    return complete;
}

bool tableDrawing(app::MainWindow& w, const SkyView& v)
{
    const int channel = channelOf(app::TextOf(w.cboPolarisation));
    const std::vector<float> data = preparedTable(w, channel);
    const SkyTable t = tableOf(w, data, channel);
    Form2_LockON(w);
    SkyRows sky(v, t);
    const bool done = drawRows(w, [&](int y, std::uint32_t* out) { sky.render(y, photoRow(w, y), out); });
    Form2_LockOFF(w);
    return done;
}

bool hasTable(const app::MainWindow& w)
{
    return w.ColourTable.cols > 0 && w.ColourTable.rows == 9 && w.SkyLastRow >= w.SkyFirstRow && w.SkyAngleStep > 0;
}

// Pixels per degree along the axes, for the circles and the grid: the radii of every `step`
// degrees out to the picture's corner.
template <class Each>
void eachRadius(const SkyView& v, double step, Each&& each)
{
    if (!(step > 0) || !(v.lens.f > 0)) return;
    const double corner = 0.5 * v.size * std::sqrt(2.0);
    for (int k = 1; k * step <= 360; ++k) {
        const double rho = LensRadius(v.lens, k * step * kDeg);
        if (rho < 0 || rho > corner) break;
        each(rho);
    }
}

void drawOverlay(app::MainWindow& w, bool circles)
{
    Form2_Load(w);
    const SkyView v = CurrentView(w);
    if (refuseWithoutLens(v)) return;
    Form2_LockON(w);
    QImage& img = picture(w);
    {
        QPainter p(&img);
        p.setPen(QPen(Qt::white, 1));
        const double c = 0.5 * v.size;
        const double step = app::ValueOf(w.cboRStep);
        if (circles) {
            eachRadius(v, step, [&](double rho) { p.drawEllipse(QPointF(c, c), rho, rho); });
        } else {
            p.drawLine(QPointF(c, 0), QPointF(c, v.size));
            p.drawLine(QPointF(0, c), QPointF(v.size, c));
            eachRadius(v, step, [&](double rho) {
                for (const double s : {-rho, rho}) {
                    p.drawLine(QPointF(c + s, 0), QPointF(c + s, v.size));
                    p.drawLine(QPointF(0, c + s), QPointF(v.size, c + s));
                }
            });
        }
    }
    w.picSky->update();
    Form2_LockOFF(w);
}

}  // namespace

SkyView CurrentView(const app::MainWindow& w)
{
    SkyView v;
    v.size = kSkyPictureSize;
    v.aroundSun = app::TextOf(w.cboPoint) == QLatin1String("Sun");
    v.lens = LensFor(lensOf(app::TextOf(w.cboView)), app::ValueOf(w.cboScale), v.size);
    return v;
}

bool SimPlot2(app::MainWindow& w)
{
    Form2_Load(w);
    if (w.SkyDrawing || app::Locked(w)) return false;
    const bool mobius = w.GraphType == selection::FamilyLeeDiagram && w.GraphSubType == selection::lee::MobiusAz;
    if (mobius ? w.MapPerp.rows == 0 || w.SkyLastRow < w.SkyFirstRow : !hasTable(w) || w.SkyWavelengths < 2) {
        noColours();
        return false;
    }
    const SkyView v = CurrentView(w);
    if (refuseWithoutLens(v)) return false;
    if (!mobius) return tableDrawing(w, v);
    Form2_LockON(w);
    const bool done = drawRows(w, [&](int y, std::uint32_t* out) { leeRow(w, v, y, photoRow(w, y), out); });
    Form2_LockOFF(w);
    return done;
}

void cmdSimPlot_Click(app::MainWindow& w) { SimPlot2(w); }

void cmdCircle_Click(app::MainWindow& w) { drawOverlay(w, true); }

void cmdGrid_Click(app::MainWindow& w) { drawOverlay(w, false); }

void SimLee(app::MainWindow& w)
{
    Form2_Load(w);
    if (w.SkyDrawing || app::Locked(w)) return;
    const run::FloatGrid* perp[3] = {&w.SunMapPerpR, &w.SunMapPerpG, &w.SunMapPerpB};
    const run::FloatGrid* par[3] = {&w.SunMapParR, &w.SunMapParG, &w.SunMapParB};
    const int rows = w.SunMapPerpR.rows, cols = w.SunMapPerpR.cols;
    for (int i = 0; i < 3; ++i)
        if (perp[i]->rows != rows || par[i]->rows != rows || perp[i]->cols != cols || par[i]->cols != cols) {
            noColours();
            return;
        }
    if (w.GraphType != selection::FamilyLeeDiagram || rows == 0 || cols == 0) {
        noColours();
        return;
    }
    const SkyView v = CurrentView(w);
    if (refuseWithoutLens(v)) return;
    w.SkyAngleStep = app::ValueOf(w.cboStep);
    w.SkyCalcFirst = w.CalcFirst;
    w.SkyFirstRow = std::max(0, w.XFirst - w.CalcFirst);
    w.SkyLastRow = std::min(w.XLast - w.CalcFirst, rows - 1);
    w.SkyWavelengths = w.NumWavelengths;
    const bool gamma = !app::IsChecked(w.mnuGammaNone);
    // A diagram without light is black rather than a division by zero.
    auto scaled = [](double v, double max) { return max > 0 ? v * 255 / max : 0.0; };
    const int lastCol = std::min(int(w.NumColumns), cols - 1);
    for (int k = 0; k <= lastCol; ++k) {
        w.ColourTable.redim(8, rows - 1);
        for (int r = std::max(w.SkyFirstRow, 0); r <= w.SkyLastRow; ++r) {
            double c[3][3];
            for (int i = 0; i < 3; ++i) {
                const double a = (*perp[i])(r, k), b = (*par[i])(r, k);
                c[0][i] = scaled(a, w.MaxBoth);
                c[1][i] = scaled(b, w.MaxBoth);
                c[2][i] = scaled((a + b) / 2, w.LeeMaxUnpol);
            }
            for (int panel = 0; panel < 3; ++panel) {
                colour::Saturation(w, c[panel][0], c[panel][1], c[panel][2]);
                if (gamma) colour::GammaCorrect(w, c[panel][0], c[panel][1], c[panel][2]);
                for (int i = 0; i < 3; ++i) w.ColourTable(3 * panel + i, r) = float(std::max(0.0, c[panel][i]));
            }
        }
        if (!tableDrawing(w, v)) return;
    }
}

void cmdSimLee_Click(app::MainWindow& w) { SimLee(w); }

}  // namespace simulation
