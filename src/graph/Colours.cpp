// Line colours, pen styles and widths: the three menu groups, their reset routines, the palette
// dialog, and LineColour, which turns the colour choice into the colours of the next series.
#include "graph/Graph.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/Inputs.h"
#include "app/MainWindow.h"
#include "colour/Colour.h"
#include "graph/Internal.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "selection/GraphFamily.h"

#include <cmath>

namespace graph {

using namespace detail;

// Keeps the menu choices for line colour, style and width, and turns the colour choice into pen
// colours. A click on an item first runs the reset routine of its group, which unticks the group
// and picks the default button, and then ticks the item. Nothing is drawn at that moment:
// LineColour reads the ticks later and sets ForeColor and the three line components, and for some
// choices CurveColour. PaletteColour supplies the colour for the index typed in the palette
// dialog.
long PaletteColour(int index)
{
    static const int rgb[49][3] = {
        {255, 0, 0},   {255, 64, 0},  {255, 128, 0}, {255, 192, 0}, {255, 255, 0}, {192, 255, 0}, {128, 255, 0},
        {64, 255, 0},  {0, 255, 0},   {0, 255, 64},  {0, 255, 128}, {0, 255, 192}, {0, 255, 255}, {0, 192, 255},
        {0, 128, 255}, {0, 64, 255},  {0, 0, 255},   {64, 0, 255},  {128, 0, 255}, {192, 0, 255}, {255, 0, 255},
        {255, 0, 192}, {255, 0, 128}, {255, 0, 64},  {192, 0, 0},   {192, 64, 0},  {192, 128, 0}, {192, 192, 0},
        {128, 192, 0}, {0, 96, 0},    {64, 192, 0},  {0, 192, 0},   {192, 0, 192}, {128, 0, 0},   {0, 0, 192},
        {96, 0, 0},    {0, 128, 0},   {0, 128, 128}, {128, 0, 128}, {0, 0, 128},   {128, 0, 192}, {64, 0, 192},
        {0, 64, 192},  {128, 128, 0}, {0, 0, 96},    {0, 192, 64},  {0, 128, 192}, {0, 192, 192}, {0, 192, 128},
    };
    // An index outside the 49 entries gives black, so a stray number in the dialog cannot read
    // past the table.
    if (index < 0 || index > 48) return 0;
    return platform::RGB(rgb[index][0], rgb[index][1], rgb[index][2]);
}

namespace {

QAction* colourItem(app::MainWindow& w, int i)
{
    QAction* items[] = {w.mnuTrueColour,  w.mnuBlackLine,   w.mnuGreyLine,    w.mnuRedLine,
                        w.mnuGreenLine,   w.mnuBlueLine,    w.mnuYellowLine,  w.mnuCyanLine,
                        w.mnuMagentaLine, w.mnuMoreColours, w.mnuFalseColours};
    // There is no range check: i must be 0 to 10. A new item needs a place in this array and a
    // higher loop bound in PlotLineColour.
    return items[i];
}

void pick(app::MainWindow& w, QAction* item)
{
    // The reset has to come first, because it would also clear the tick set below.
    PlotLineColour(w);
    check(item, true);
}

}  // namespace

// Besides showing the button, this makes it the default, so the Enter key in a dialog window
// triggers it.
void OfferReplot(app::MainWindow& w)
{
    if (!w.cmdReplot) return;
    w.cmdReplot->setEnabled(true);
    w.cmdReplot->setVisible(true);
    w.cmdReplot->setDefault(true);
}

void HideReplot(app::MainWindow& w)
{
    if (!w.cmdReplot) return;
    w.cmdReplot->setEnabled(false);
    w.cmdReplot->setVisible(false);
}

void RequireNewPlot(app::MainWindow& w)
{
    if (w.cmdNewPlot) w.cmdNewPlot->setDefault(true);
}

namespace {
// The default-button rule of the three reset routines.
void defaultButtonRule(app::MainWindow& w)
{
    // While a recalculation is due, the new-plot button becomes the default and Replot is left as
    // it is; in other states Replot is offered.
    if (w.SetupState == app::RecalcNeeded) RequireNewPlot(w);
    else OfferReplot(w);
}
}  // namespace

void PlotLineColour(app::MainWindow& w)
{
    for (int i = 0; i < 11; ++i) check(colourItem(w, i), false);
    defaultButtonRule(w);
    // Relies on the numeric order of the graph families: those numbered after FamilyLeeDiagram get
    // the box enabled.
    if (w.GraphType > selection::FamilyLeeDiagram && w.cboLee) w.cboLee->setEnabled(true);
}

void PlotLineStyle(app::MainWindow& w)
{
    check(w.mnuSolid, false);
    check(w.mnuDot, false);
    check(w.mnuDash, false);
    defaultButtonRule(w);
}

void PlotDrawWidth(app::MainWindow& w)
{
    check(w.mnuDrawWidth0, false);
    check(w.mnuDrawWidth1, false);
    check(w.mnuDrawWidth2, false);
    defaultButtonRule(w);
}

void mnuTrueColour_Click(app::MainWindow& w) { pick(w, w.mnuTrueColour); }
void mnuBlackLine_Click(app::MainWindow& w) { pick(w, w.mnuBlackLine); }
void mnuGreyLine_Click(app::MainWindow& w) { pick(w, w.mnuGreyLine); }
void mnuRedLine_Click(app::MainWindow& w) { pick(w, w.mnuRedLine); }
void mnuGreenLine_Click(app::MainWindow& w) { pick(w, w.mnuGreenLine); }
void mnuYellowLine_Click(app::MainWindow& w) { pick(w, w.mnuYellowLine); }
void mnuCyanLine_Click(app::MainWindow& w) { pick(w, w.mnuCyanLine); }
void mnuMagentaLine_Click(app::MainWindow& w) { pick(w, w.mnuMagentaLine); }
void mnuBlueLine_Click(app::MainWindow& w) { pick(w, w.mnuBlueLine); }

void mnuMoreColours_Click(app::MainWindow& w)
{
    // The tick is set before the dialog opens and nothing takes it back afterwards, so the item
    // stays chosen however the dialog is closed.
    pick(w, w.mnuMoreColours);
    if (!w.dlogPlotColour) return;
    // Form_Load runs here only while the dialog is not marked as loaded, so reopening does not
    // repeat it.
    if (!w.dlogPlotColour->loaded) w.dlogPlotColour->Form_Load();
    platform::dialogs().ShowModal(w.dlogPlotColour);
}

void mnuSolid_Click(app::MainWindow& w)
{
    // Clears all three styles first, so that one tick is left in the group; the width handlers
    // work the same way.
    PlotLineStyle(w);
    check(w.mnuSolid, true);
}
void mnuDot_Click(app::MainWindow& w)
{
    PlotLineStyle(w);
    check(w.mnuDot, true);
}
void mnuDash_Click(app::MainWindow& w)
{
    PlotLineStyle(w);
    check(w.mnuDash, true);
}
void mnuDrawWidth0_Click(app::MainWindow& w)
{
    PlotDrawWidth(w);
    check(w.mnuDrawWidth0, true);
}
void mnuDrawwidth1_Click(app::MainWindow& w)
{
    PlotDrawWidth(w);
    check(w.mnuDrawWidth1, true);
}
void mnuDrawwidth2_Click(app::MainWindow& w)
{
    PlotDrawWidth(w);
    check(w.mnuDrawWidth2, true);
}

// The steps run in rising priority, each one overwriting what an earlier one set. Where no step
// matches, the line components keep their values from the previous call.
void LineColour(app::MainWindow& w)
{
    platform::Canvas& c = w.canvas();
    if (IsChecked(w.mnuTrueColour)) {
        // A graph over wavelength has no one wavelength of its own: its curves take the colour of
        // the wavelength box where the graph shows it, else of the start-up wavelength (0.65 um),
        // never of a box the user cannot see nor of whichever point of the scan was computed
        // last; so the graph looks the same after its run, in a fresh window and when read back.
        const int g = w.GraphType, sub = w.GraphSubType;
        const bool overWavelength = g == selection::FamilyWavelength || g == selection::FamilyEfficiencyVsWavelength ||
                                    selection::SweepAgainstWavelength(g, sub);
        constexpr double kStartUpWavelength = 0.65;
        // isHidden tests the box's own flag; isVisible would also be false while the window is not
        // yet on the screen, and would then give the start-up wavelength by mistake.
        const double lambda = !overWavelength            ? w.Wavelength
                              : !w.txtLambda->isHidden() ? app::WavelengthInBox(w)
                                                         : kStartUpWavelength;
        colour::colRGB2(w, lambda, w.LineRed, w.LineGreen, w.LineBlue);
    }
    struct Fixed {
        QAction* item;
        double r, g, b;
    };
    const Fixed fixed[] = {{w.mnuRedLine, 255, 0, 0},       {w.mnuGreenLine, 0, 255, 0},
                           {w.mnuBlueLine, 0, 0, 255},      {w.mnuCyanLine, 0, 255, 255},
                           {w.mnuMagentaLine, 255, 0, 255}, {w.mnuYellowLine, 255, 255, 0}};
    for (const Fixed& f : fixed) {
        if (IsChecked(f.item)) {
            w.LineRed = f.r;
            w.LineGreen = f.g;
            w.LineBlue = f.b;
            break;
        }
    }
    if (IsChecked(w.mnuMoreColours) && w.dlogPlotColour) {
        const int index = roundIndex(ValueOf(w.dlogPlotColour->txtIndex));
        const long col = PaletteColour(index);
        c.ForeColor = col;
        // Undoes the packing red + 256 * green + 65536 * blue. For 255, 128, 0 the value is 33023,
        // which gives blue 0, green 128 and red 255.
        const long blue = col / 65536;
        const long green = (col - 65536 * blue) / 256;
        const long red = col - 256 * green - 65536 * blue;
        w.LineRed = double(red);
        w.LineGreen = double(green);
        w.LineBlue = double(blue);
    }
    // Sets the pen from the components whichever step filled them, so all of those steps must come
    // before it.
    c.ForeColor = platform::RGB(w.LineRed, w.LineGreen, w.LineBlue);
    // CurveColour gets a darker shade of the line colour for these two choices: a component of 255
    // becomes about 168 for "Both". For other texts it keeps its earlier value unless black or
    // grey is ticked.
    const QString pol = TextOf(w.cboPol);
    if (pol == QLatin1String("Both"))
        w.CurveColour = platform::RGB(0.66 * w.LineRed, 0.66 * w.LineGreen, 0.66 * w.LineBlue);
    if (pol == QLatin1String("All 3"))
        w.CurveColour = platform::RGB(0.753 * w.LineRed, 0.753 * w.LineGreen, 0.753 * w.LineBlue);
    // Comes after the general colour because it must override it. It changes just the pen and
    // CurveColour; LineRed, LineGreen and LineBlue keep what they held.
    if (IsChecked(w.mnuBlackLine)) {
        c.ForeColor = platform::vbBlack;
        w.CurveColour = platform::RGB(192, 192, 192);
    }
    if (IsChecked(w.mnuGreyLine)) {
        c.ForeColor = platform::RGB(128, 128, 128);
        // The companion of a grey line is darker than the line, whereas that of a black line is
        // lighter, so the pair stays distinguishable.
        w.CurveColour = platform::RGB(40, 40, 40);
    }
}

}  // namespace graph
