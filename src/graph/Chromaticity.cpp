// "Replot" of the chromaticity diagram with the enlarged view of a selected region, and the
// rubber-band selection that asks for that view.
#include <QAction>
#include <QRadioButton>

#include <cmath>
#include <cstdlib>

#include "app/MainWindow.h"
#include "colour/Cie.h"
#include "graph/Graph.h"
#include "graph/Internal.h"
#include "graph/Mouse.h"
#include "numerics/Complex.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"

namespace graph {

namespace {

// Redraws the chromaticity diagram, adds an enlarged inset of a chosen region, and handles the
// mouse band that chooses it. Press, move and release pass control through w.RubberBandState: 1
// after a press, 2 while a band is being dragged, 5 once the inset is drawn. The band is drawn in
// exclusive-or mode, so drawing the same box again removes it, and LastBandBox keeps the box for
// that purpose. An accepted release calls cmdReplot_Click, and ReplotChromaticity draws the inset
// from state 3 upwards when a stored zoom is found.
constexpr long kSilver = 0xC0C0C0;
// The rubber band appears, and follows the pointer, in steps of more than this many twips.
constexpr int kBandStep = 50;

// The limits of 100 million either way keep the difference of two results within int, which the
// step tests of the band rely on.
int roundTwips(float v)
{
    int32_t out = 0;
    platform::tryCLng(double(v), out, -100000000, 100000000);
    return out;
}

// The window holds one frame at a time, so after a replot with an inset these fields describe the
// inset and not the main diagram.
void setFrame(app::MainWindow& w, const colour::DiagramFrame& f)
{
    w.CieLeft = float(f.left);
    w.CieTop = float(f.top);
    w.CieRight = float(f.right);
    w.CieBottom = float(f.bottom);
}

// White area, outline, grid lines at multiples of 0.1 strictly inside the selection, their
// numbers and the axis letters of the enlarged view.
void insetFrame(app::MainWindow& w, const colour::DiagramZoom& z, bool uv)
{
    platform::Canvas& c = w.canvas();
    const colour::DiagramFrame& f = z.frame;
    c.FilledBox(f.left, f.top, f.right, f.bottom, platform::vbWhite);
    c.Box(f.left, f.top, f.right, f.bottom, platform::vbBlack);
    c.FontSize = 8;
    c.FontBold = false;
    c.ForeColor = platform::vbBlack;
    for (int k = 0; k <= 9; ++k) {
        const double v = 0.1 * k;
        // Rounding removes binary noise before the text is made: 0.1 * 3 is slightly above 0.3 and
        // would print a long tail.
        const QString t = platform::Str(numerics::RoundTo(v, 1));
        // The upper limit is compared in single precision, so a line that equals xMax as a float
        // is left out. A selection from 0.2 to 0.5 gets lines at 0.3 and 0.4.
        if (float(v) < float(z.xMax) && v > z.xMin + 1e-9) {
            const double X = (v - z.xMin) / (z.xMax - z.xMin) * (f.right - f.left) + f.left;
            c.Line(X, f.top, X, f.bottom, kSilver);
            c.Line(X, f.bottom + 100, X, f.bottom, platform::vbBlack);
            c.CurrentX = X - 45 * t.size();
            c.CurrentY = f.bottom + 100;
            c.Print(t);
        }
        if (v > z.yMin + 1e-9 && v < z.yMax - 1e-9) {
            // Canvas y grows downwards, so the share of the height is taken off the bottom edge.
            const double Y = f.bottom - (v - z.yMin) / (z.yMax - z.yMin) * (f.bottom - f.top);
            c.Line(f.left, Y, f.right, Y, kSilver);
            c.Line(f.left, Y, f.left - 100, Y, platform::vbBlack);
            c.CurrentX = f.left - 300 - 45 * t.size();
            c.CurrentY = Y - 100;
            c.Print(t);
        }
    }
    c.FontSize = 12;
    c.FontBold = true;
    c.CurrentX = (f.right + f.left) / 2;
    c.CurrentY = f.bottom + 230;
    c.Print(uv ? QStringLiteral("u'") : QStringLiteral("x"));
    c.CurrentX = f.left - 500;
    c.CurrentY = (f.bottom + f.top) / 2;
    c.Print(uv ? QStringLiteral("v'") : QStringLiteral("y"));
    c.FontSize = 8;
    c.FontBold = false;
}

// Passes no colour, so callers must set ForeColor and DrawMode first.
void bandOutline(app::MainWindow& w, int x1, int y1, int x2, int y2) { w.canvas().Box(x1, y1, x2, y2); }

}  // namespace

void ReplotChromaticity(app::MainWindow& w)
{
    platform::Canvas& c = w.canvas();
    const bool uv = colour::CieUsesUV(w);
    w.CieMode = 0;
    colour::DiagramFrame main;
    const colour::DiagramMapping m = colour::CieMainMapping(w, main);
    setFrame(w, main);
    // An overplot keeps the picture and its grid and adds just the tracks.
    if (w.PlotType != run::PlotOver) {
        c.Cls();
        colour::CIEgrid(w, w.CieLocusCount, m, main);
    }
    colour::CieTracks(w, m, main);
    w.CieMode = 1;

    colour::DiagramZoom z;
    // The inset comes after the main diagram because it is painted over it, starting with a white
    // box.
    if (w.RubberBandState >= 3 && colour::CieStoredZoom(w, z)) {
        setFrame(w, z.frame);
        w.CieZoomScale = float(z.mapping.scale);
        w.CieZoomX0 = float(z.mapping.x0);
        w.CieZoomY0 = float(z.mapping.y0);
        insetFrame(w, z, uv);
        colour::CIEgrid(w, w.CieLocusCount, z.mapping, z.frame);
        colour::CieTracks(w, z.mapping, z.frame);
        w.RubberBandState = 5;
        w.CieMode = 2;
    }
    if (w.dlogCIE) {
        w.dlogCIE->hide();
        if (w.mnuHidden && w.mnuHidden->isVisible()) platform::dialogs().ShowModal(w.dlogCIE);
    }
}

void CieSelectionPress(app::MainWindow& w, int, float x, float y)
{
    platform::Canvas& c = w.canvas();
    if (w.RubberBandState == 3) {
        // Exclusive-or drawing of the last band removes it.
        c.ForeColor = platform::vbGreen;
        c.DrawMode = platform::vbXorPen;
        bandOutline(w, w.LastBandBox[0], w.LastBandBox[1], w.LastBandBox[2], w.LastBandBox[3]);
        c.DrawMode = platform::vbCopyPen;
    }
    // Must be saved before the state becomes 1; the release goes back to it when no selection was
    // made.
    w.RubberStateBeforePress = w.RubberBandState;
    w.RubberX1 = roundTwips(x);
    w.RubberY1 = roundTwips(y);
    c.ForeColor = platform::vbGreen;
    c.DrawMode = platform::vbCopyPen;
    w.RubberBandState = 1;
}

void CieSelectionMove(app::MainWindow& w, int button, float x, float y)
{
    platform::Canvas& c = w.canvas();
    c.DrawMode = platform::vbXorPen;
    c.ForeColor = platform::vbGreen;
    if (button == 1 && w.RubberBandState == 1) {
        w.BandCornerX = roundTwips(x);
        w.BandCornerY = roundTwips(y);
        // A shift of more than 50 twips along either axis starts the band, so a click with a
        // slightly unsteady hand stays in state 1.
        if (std::abs(w.BandCornerY - w.RubberY1) > kBandStep || std::abs(w.BandCornerX - w.RubberX1) > kBandStep) {
            bandOutline(w, w.RubberX1, w.RubberY1, w.BandCornerX, w.BandCornerY);
            w.LastBandBox[0] = w.RubberX1;
            w.LastBandBox[1] = w.RubberY1;
            w.LastBandBox[2] = w.BandCornerX;
            w.LastBandBox[3] = w.BandCornerY;
            w.RubberX2 = w.BandCornerX;
            w.RubberY2 = w.BandCornerY;
            // The next block runs in this same call, but the pointer still equals the band corner,
            // so nothing is drawn twice.
            w.RubberBandState = 2;
        }
    }
    if (button == 1 && w.RubberBandState == 2) {
        // The end corner follows the pointer even when the band does not, so the released
        // selection may differ from the visible band by up to 50 twips along each axis.
        w.RubberX2 = roundTwips(x);
        w.RubberY2 = roundTwips(y);
        if (std::abs(w.RubberX2 - w.BandCornerX) > kBandStep || std::abs(w.RubberY2 - w.BandCornerY) > kBandStep) {
            // The first outline cancels the old band and the second draws the new one; both need
            // the exclusive-or mode set above.
            bandOutline(w, w.RubberX1, w.RubberY1, w.BandCornerX, w.BandCornerY);
            bandOutline(w, w.RubberX1, w.RubberY1, w.RubberX2, w.RubberY2);
            w.BandCornerX = w.RubberX2;
            w.BandCornerY = w.RubberY2;
            w.LastBandBox[0] = w.RubberX1;
            w.LastBandBox[1] = w.RubberY1;
            w.LastBandBox[2] = w.RubberX2;
            w.LastBandBox[3] = w.RubberY2;
        }
    }
    // Restored on each call, also without a button pressed, since later drawing would otherwise be
    // combined with the picture.
    c.DrawMode = platform::vbCopyPen;
}

void CieSelectionRelease(app::MainWindow& w, int, float, float)
{
    platform::Canvas& c = w.canvas();
    // Only a dragged band whose limits differ in x and in y once rounded is a selection; any
    // other release leaves the picture and an inset already drawn as they were.
    colour::DiagramFrame main;
    colour::DiagramMapping m = colour::CieMainMapping(w, main);
    // For u'v' axes the scale comes from CieGridStep, and it must be in place before the mapping
    // goes to CIEgrid_Zoom.
    if (colour::CieUsesUV(w)) m.scale = w.CieGridStep;
    const bool dragged = w.RubberBandState == 2;
    if (!dragged || !colour::CIEgrid_Zoom(w, w.RubberX1, w.RubberY1, w.RubberX2, w.RubberY2, m)) {
        // The press took a band of state 3 off the screen: the selection stays, as drawn.
        w.RubberBandState = w.RubberStateBeforePress == 3 ? 5 : w.RubberStateBeforePress;
        w.RubberX1 = w.RubberY1 = w.RubberX2 = w.RubberY2 = 0;
        c.DrawMode = platform::vbCopyPen;
        return;
    }
    cmdReplot_Click(w);
    // Uses the frame fields as the replot left them, so it must follow that call.
    if (w.CieLeft > 1000) c.Box(w.CieLeft, w.CieTop, w.CieRight, w.CieBottom, platform::vbBlack);
    w.RubberX1 = w.RubberY1 = w.RubberX2 = w.RubberY2 = 0;
    c.DrawMode = platform::vbCopyPen;
}

}  // namespace graph
