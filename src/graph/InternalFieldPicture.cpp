// The field inside the sphere as a false-colour picture: the magnitude on the grid of the last
// field run, one pixel per grid point in Picture4's picture (shown scaled down where the window
// has no room for it whole), mirrored about the centre line, on a logarithmic scale whose span
// the brightness list sets; the colour bar, its decade labels and the scale maximum stand above
// the box.
#include "graph/Internal.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QRect>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "maps/Maps.h"
#include "numerics/Complex.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "run/Codes.h"
#include "selection/Selection.h"

namespace graph {

namespace {

constexpr int kAcross = 601;  // grid points across the picture
constexpr int kHalf = 301;    // rows from the centre line outwards (k = 0 on it)

// The picture's top left corner on the window (twips); the colour bar and its labels stand in
// the 1130 twips above it, below the input frames.
constexpr double kLeft = 5000, kTop = 4000;
// The room the picture leaves free below it and to its right, inside the drawing area (pixels).
constexpr int kMargin = 8;

// Prints `text` with its left end at x.
using platform::printAt;

QString maximumText(double v) { return v > 1 ? platform::Str(numerics::RoundTo(v, 4)) : platform::Scientific(v); }

// The part of the window's drawing area that the display shows, in the area's own pixels: the
// drawing's picture, and of a shown window only what lies on its screen.
QRect visibleDrawingArea(app::MainWindow& w)
{
    QWidget* surface = w.canvasWidget;
    if (!surface) return {};
    const platform::Canvas& drawing = w.canvas();
    QRect area(0, 0, platform::Canvas::toPixel(drawing.Width()), platform::Canvas::toPixel(drawing.Height()));
    if (surface->isVisible()) {
        area &= surface->rect();
        if (const QScreen* screen = surface->screen())
            area &= QRect(surface->mapFromGlobal(screen->geometry().topLeft()), screen->geometry().size());
    }
    return area;
}

}  // namespace

platform::CanvasWidget* PlaceFieldPicture(app::MainWindow& w)
{
    platform::CanvasWidget* box = w.Picture4;
    if (!box) return nullptr;
    // The picture keeps one pixel per grid point; where the drawing area has no room for all of
    // it below the colour bar, the box is made smaller and shows the whole picture scaled down
    // by one factor, never cut.
    const QRect area = visibleDrawingArea(w);
    const int left = platform::Canvas::toPixel(kLeft), top = platform::Canvas::toPixel(kTop);
    int side = kAcross;
    if (!area.isEmpty()) side = std::min({side, area.bottom() + 1 - kMargin - top, area.right() + 1 - kMargin - left});
    side = std::max(side, 1);
    box->setPictureScaledToFit(true);
    box->setGeometry(left, top, side, side);
    platform::Canvas& pc = box->canvas();
    const double size = double(kAcross) * platform::TwipsPerPixel;
    if (pc.Width() != size || pc.Height() != size) pc.Resize(size, size);
    box->show();
    return box;
}

platform::CanvasWidget* ClearFieldPicture(app::MainWindow& w)
{
    platform::CanvasWidget* box = PlaceFieldPicture(w);
    if (!box) return nullptr;
    platform::Canvas& pc = box->canvas();
    pc.BackColor = platform::vbBlack;
    pc.Cls();
    return box;
}

void InternalFieldPicture(app::MainWindow& w)
{
    platform::Canvas& c = w.canvas();
    c.Cls();
    platform::CanvasWidget* box = ClearFieldPicture(w);
    if (!box) return;
    platform::Canvas& pc = box->canvas();

    // "Map normalise" keeps the scale of an earlier picture, so that fields can be compared.
    if (w.f3maxmax == 0 || !app::IsChecked(w.mnuMapNormalise)) w.f3maxmax = w.MaxBoth;
    w.Brightness = float(app::ValueOf(w.cboBright));
    // A brightness of 0 or below would divide by zero; it acts as one decade per unit.
    const double bright = w.Brightness > 0 ? double(w.Brightness) : 1.0;

    // The field: a maximum of 0 (nothing computed) leaves the picture black.
    const bool complete = w.InternalField.size() == std::size_t(kAcross) * kHalf;
    if (complete && w.f3maxmax > 0) {
        QImage& img = pc.image();
        for (int i = 0; i < kAcross; ++i)
            for (int k = 0; k < kHalf; ++k) {
                const double v = w.InternalField[std::size_t(i) * kHalf + std::size_t(k)][2];
                if (!(v > 0)) continue;
                const double r = v / w.f3maxmax;
                w.ColourValue = numerics::Log10Safe(r) / bright;
                maps::ColourScale(w, maps::ScaleLogarithmic);
                const QRgb rgb = qRgb(std::clamp(int(std::lround(w.ColourRed)), 0, 255),
                                      std::clamp(int(std::lround(w.ColourGreen)), 0, 255),
                                      std::clamp(int(std::lround(w.ColourBlue)), 0, 255));
                img.setPixel(i, kHalf - 1 - k, rgb);
                img.setPixel(i, kHalf - 1 + k, rgb);
            }
    }

    // The captions inside the box, in white on its black ground.
    pc.ForeColor = platform::vbWhite;
    pc.FontBold = true;
    const double left = 10.0 * platform::TwipsPerPixel;
    pc.CurrentY = 540.0 * platform::TwipsPerPixel;
    auto caption = [&](const QString& t) {
        pc.CurrentX = left;
        pc.Print(t);
    };
    if (w.CalcType == run::MethodMie) caption(QStringLiteral("Mie"));
    else if (w.CalcType == run::MethodDebye) caption(QStringLiteral("Debye p = ") + app::TextOf(w.cboRays));
    caption(QStringLiteral("x = ") + platform::Str(numerics::RoundTo(w.SizeParam, 4)));
    caption(QStringLiteral("m = ") + platform::Str(numerics::RoundTo(w.RelIndexReal, 6)));
    pc.FontBold = false;
    box->update();

    // The colour bar above the box, on the window.
    const double L = box->x() * double(platform::TwipsPerPixel);
    const double T = box->y() * double(platform::TwipsPerPixel);
    const double W = box->width() * double(platform::TwipsPerPixel);
    const double E = -2.8 * bright;
    c.ForeColor = platform::vbBlack;
    c.Line(L, T - 700, L, T - 800);
    for (double v = 0; v >= E; v -= 1) {
        const double X = W * v / E + L;
        c.Line(X, T - 700, X, T - 800);
    }
    const double S = E > -9 ? 1 : E > -18 ? 3 : 6;
    auto label = [&](double x, double y, const QString& t) { printAt(c, x, y, t); };
    label(L - c.TextWidth(QStringLiteral("1")) / 2, T - 1000, QStringLiteral("1"));
    for (double v = -S; v >= E; v -= S) {
        const double X = W * v / E + L;
        label(X - c.TextWidth(QStringLiteral("10")) / 2, T - 1000, QStringLiteral("10"));
        c.PushFont();
        c.FontName = QStringLiteral("Small Fonts");
        c.FontSize = 7.8;
        c.FontBold = false;
        label(X + 50, T - 1130, platform::Str(v));
        c.PopFont();
    }
    for (double v = 0; v >= E; v -= 0.001) {
        w.ColourValue = v / bright;
        maps::ColourScale(w, maps::ScaleLogarithmic);
        const double X = W * v / E + L;
        c.Line(X, T - 700, X, T - 400);
    }
    c.ForeColor = platform::vbBlack;
    printAt(c, L, T - 300, QStringLiteral("Scale maximum = ") + maximumText(w.f3maxmax));
    // No outline box where the map panels frame their progress bar: the picture has no such bar,
    // and the box would stand empty beside the colour bar.
    if (w.MaxBoth != w.f3maxmax) {
        const QString t = QStringLiteral("Current maximum = ") + maximumText(w.MaxBoth);
        printAt(c, L + W - 80 * t.size(), T - 300, t);
    }
    if (w.Frame6 && w.Frame6->isHidden()) selection::cmdInfo_Click(w);
    if (w.mnuMapNormalise) w.mnuMapNormalise->setVisible(true);
}

}  // namespace graph
