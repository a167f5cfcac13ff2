// Graph size, background scheme, logo corner and grid-line handlers of the View menu, and the
// window-resize rule of the "Variable" size.
#include "graph/Graph.h"

#include <QGroupBox>
#include <QPushButton>

#include "app/App.h"
#include "app/MainWindow.h"
#include "graph/Internal.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "selection/GraphFamily.h"

#include <cmath>

namespace graph {

using namespace detail;

namespace {

// Screen and window sizes come in pixels, while the graph geometry is kept in twips. These factors
// convert between them, with the same value for both directions.
constexpr double TX = platform::TwipsPerPixel;
constexpr double TY = platform::TwipsPerPixel;

double screenWidthTwips(app::MainWindow& w) { return w.ScreenWidthPx * TX; }
double screenHeightTwips(app::MainWindow& w) { return w.ScreenHeightPx * TY; }
double formWidth(app::MainWindow& w) { return w.width() * TX; }
double formHeight(app::MainWindow& w) { return w.height() * TY; }

// Last step of a size change. When the state says a recalculation is needed, a new plot is called
// for; otherwise the present graph is redrawn in its new rectangle.
void afterSize(app::MainWindow& w)
{
    if (w.SetupState == app::RecalcNeeded) RequireNewPlot(w);
    else cmdReplot_Click(w);
}

// The "Information" frame stands further right on a screen of 1920 pixels or more.
void placeInformationFrameByScreenWidth(app::MainWindow& w)
{
    // The limit itself counts as wide: 1919 pixels give 11760, 1920 give 15200.
    app::placeInformationFrame(w, w.ScreenWidthPx < 1920 ? 11760 : 15200);
}

// Leaves the mark on the chosen size alone. Very large keeps the Special and Variable marks as
// they are, and mnuSizeVariable_Click relies on that: it sets the Variable mark first and then
// applies Very large. The other sizes clear both marks and hide Variable.
void sizeMarks(app::MainWindow& w, QAction* chosen)
{
    for (QAction* a : {w.mnuVLarge, w.mnuLarge, w.mnuMedium, w.mnuSmall}) check(a, a == chosen);
    if (chosen != w.mnuVLarge) {
        check(w.mnuSizeSpecial, false);
        check(w.mnuSizeVariable, false);
        if (w.mnuSizeVariable) w.mnuSizeVariable->setVisible(false);
    } else if (w.mnuSizeVariable) {
        w.mnuSizeVariable->setVisible(true);
    }
}

// The numbers of one graph size (twips unless a fraction). The right edge is rightOfScreen x the
// screen width + rightTwips, the bottom edge bottomOfScreen x the screen height + bottomTwips; the
// polar centre lies polarOffset x the form height right of 1000 and below the top, the polar
// radius is polarRadius x the form height. Maps and Lee diagrams from family firstPanelFamily to
// the last map family get the panel spacing panelWidth (0: the form width / 3.1, whole twips).
struct GraphSize {
    // A pointer to a member, not to an action, so the tables below can be constants that exist
    // before any window; applySize resolves it with w.*s.item.
    QAction* Controls::*item;
    double left, top;
    double rightOfScreen, rightTwips;
    double bottomOfScreen, bottomTwips;
    double polarOffset, polarRadius;
    int firstPanelFamily;
    float panelWidth;
    bool placesInformationFrame;
};

// The panel width of 0 asks applySize to derive the spacing from the form width. This size also
// starts its panel range at another family than the three below.
constexpr GraphSize kVeryLarge{
    &Controls::mnuVLarge, 1000, 3400, 0.97, 0, 0.84, 0, 0.3, 0.25, selection::FamilyImpulseResponse, 0, true};
constexpr GraphSize kLarge{&Controls::mnuLarge,         1000, 3400, 0.65, 0, 0.75, 0, 0.25, 0.2,
                           selection::FamilyLeeDiagram, 5000, false};
// The one size independent of the screen: the fractions are 0, so the edges lie at 67 and 1000
// pixels across, and the bottom is 426 pixels below the top.
constexpr GraphSize kMedium{&Controls::mnuMedium,        67 * TX, 3400, 0, 1000 * TX, 0, 3400 + 426 * TY, 0.2, 0.15,
                            selection::FamilyLeeDiagram, 5000,    false};
constexpr GraphSize kSmall{&Controls::mnuSmall,         1000, 4000, 0.4, 0, 0.66, 0, 0.15, 0.1,
                           selection::FamilyLeeDiagram, 3000, false};

// Turns a table row into the state the drawing code reads. For Large on a screen of 15360 by 11520
// twips the right edge is 0.65 x 15360 = 9984 and the bottom 0.75 x 11520 = 8640, the start values
// in StateValues.
void applySize(app::MainWindow& w, const GraphSize& s)
{
    w.GraphLeft = s.left;
    w.GraphRight = s.rightOfScreen * screenWidthTwips(w) + s.rightTwips;
    w.GraphTop = s.top;
    w.GraphBottom = s.bottomOfScreen * screenHeightTwips(w) + s.bottomTwips;
    // The polar frame scales with the window height, whereas the edges above scale with the
    // screen. PolarCentreY adds GraphTop, so the top must be set first.
    const double fh = formHeight(w);
    w.PolarCentreX = s.polarOffset * fh + 1000;
    w.PolarCentreY = s.polarOffset * fh + w.GraphTop;
    w.PolarRadius = s.polarRadius * fh;
    // Outside this range of graph types PanelWidth keeps its old value. A derived width is cut to
    // whole twips: a form 16000 wide gives 16000 / 3.1 = 5161.
    if (w.GraphType >= s.firstPanelFamily && w.GraphType <= selection::FamilyMapMobiusShift)
        w.PanelWidth = s.panelWidth != 0 ? s.panelWidth : float(std::floor(formWidth(w) / 3.1));
    if (s.placesInformationFrame) placeInformationFrameByScreenWidth(w);
    sizeMarks(w, w.*s.item);
    // Runs last, so that a redraw started here finds the new geometry and marks.
    afterSize(w);
}

// BackgroundColour clears all four scheme marks, so the chosen item is checked after it. The
// colours are only stored here; each caller follows with cmdReplot_Click to draw with them.
void setScheme(app::MainWindow& w, QAction* item, long spectrum, long plot, long logo)
{
    BackgroundColour(w);
    w.SpectrumBackColour = spectrum;
    w.PlotBackColour = plot;
    w.LogoColour = logo;
    check(item, true);
}

}  // namespace

void mnuVLarge_Click(app::MainWindow& w) { applySize(w, kVeryLarge); }
void mnuLarge_Click(app::MainWindow& w) { applySize(w, kLarge); }
void mnuMedium_Click(app::MainWindow& w) { applySize(w, kMedium); }
void mnuSmall_Click(app::MainWindow& w) { applySize(w, kSmall); }

void mnuSizeVariable_Click(app::MainWindow& w)
{
    if (!IsChecked(w.mnuSizeVariable)) {
        check(w.mnuSizeVariable, true);
        mnuVLarge_Click(w);
    } else {
        // Switching Variable off falls back to a fixed size: Very large above 1024 pixels of
        // screen width, Large at 1024 or less. Large also hides the Variable item through
        // sizeMarks.
        check(w.mnuSizeVariable, false);
        if (w.ScreenWidthPx > 1024) mnuVLarge_Click(w);
        else mnuLarge_Click(w);
    }
}

void mnuSizeSpecial_click(app::MainWindow& w)
{
    // Hide logo is set on every click, including the one that switches Special off. The scheme
    // changes too: Default for a polar plot, White for the rest.
    check(w.mnuHideLogo, true);
    check(w.mnuSizeSpecial, !IsChecked(w.mnuSizeSpecial));
    if (IsChecked(w.mnuPolarPlot)) mnuDefault_Click(w);
    else mnuWhite_Click(w);
    if (w.SetupState == app::RecalcNeeded) RequireNewPlot(w);
    else OfferReplot(w);
}

void Form_Resize(app::MainWindow& w)
{
    // Other sizes keep their rectangle when the window changes, and without a current graph there
    // is nothing to redraw.
    if (!IsChecked(w.mnuSizeVariable) || w.SetupState != app::GraphCurrent) return;
    if (IsChecked(w.mnuVLarge)) placeInformationFrameByScreenWidth(w);
    const double fw = formWidth(w), fh = formHeight(w);
    // Special keeps proportional margins, the plain variable size fixed ones. For a form of 15000
    // by 10000 twips the right and bottom edges are 14250 and 8600 with Special, 14500 and 8300
    // without. Left, top and the polar frame stay as applySize left them.
    if (IsChecked(w.mnuSizeSpecial)) {
        w.GraphRight = 0.95 * fw;
        w.GraphBottom = 0.86 * fh;
    } else {
        w.GraphRight = fw - 500;
        w.GraphBottom = fh - 1700;
    }
    cmdReplot_Click(w);
}

// Leaves no scheme checked, so the caller has to check one afterwards, as setScheme does.
void BackgroundColour(app::MainWindow& w)
{
    OfferReplot(w);
    for (QAction* a : {w.mnuWhite, w.mnuGrey, w.mnuBlack, w.mnuDefault}) check(a, false);
}

void mnuDefault_Click(app::MainWindow& w)
{
    setScheme(w, w.mnuDefault, platform::vbBlack, platform::RGB(255, 255, 224), platform::RGB(200, 200, 200));
    w.AxisColour = 0;
    cmdReplot_Click(w);
}

void mnuWhite_Click(app::MainWindow& w)
{
    setScheme(w, w.mnuWhite, platform::vbWhite, platform::vbWhite, platform::RGB(200, 200, 200));
    platform::Canvas& c = w.canvas();
    c.BackColor = platform::vbWhite;
    // The strip across the top gets the button-face colour. Its height of 2800 ends above the
    // smallest GraphTop in the size tables, 3400, so it stays clear of the graph.
    c.FilledBox(0, 0, 15750, 2800, platform::ButtonFace());
    c.ForeColor = platform::vbBlack;
    cmdReplot_Click(w);
}

void mnuGrey_Click(app::MainWindow& w)
{
    setScheme(w, w.mnuGrey, platform::RGB(128, 128, 128), platform::RGB(128, 128, 128), platform::RGB(100, 100, 100));
    cmdReplot_Click(w);
}

void mnuBlack_Click(app::MainWindow& w)
{
    setScheme(w, w.mnuBlack, platform::vbBlack, platform::vbBlack, platform::RGB(100, 100, 100));
    cmdReplot_Click(w);
}

namespace {
// Moves the mark to one corner without redrawing; the Replot button is shown instead, so the user
// decides when to draw again.
void logoCorner(app::MainWindow& w, QAction* chosen)
{
    for (QAction* a : {w.mnuLogoPositionTL, w.mnuLogoPositionTR, w.mnuLogoPositionBL, w.mnuLogoPositionBR})
        check(a, a == chosen);
    if (w.cmdReplot) w.cmdReplot->setVisible(true);
}
}  // namespace

void mnuLogoPositionTL_Click(app::MainWindow& w) { logoCorner(w, w.mnuLogoPositionTL); }
void mnuLogoPositionTR_Click(app::MainWindow& w) { logoCorner(w, w.mnuLogoPositionTR); }
void mnuLogoPositionBL_Click(app::MainWindow& w) { logoCorner(w, w.mnuLogoPositionBL); }
void mnuLogoPositionBR_Click(app::MainWindow& w) { logoCorner(w, w.mnuLogoPositionBR); }

// Flips the mark and nothing else; no replot is started.
void mnuHideLogo_Click(app::MainWindow& w) { check(w.mnuHideLogo, !IsChecked(w.mnuHideLogo)); }

namespace {
// A major grid switched off takes its minor grid with it; a minor grid switched on brings its
// major grid.
void majorGrid(app::MainWindow& w, QAction* major, QAction* minor)
{
    // Together with minorGrid this keeps the rule that a checked minor grid has its major grid
    // checked too. Switching the major grid back on does not restore the minor one.
    if (IsChecked(major)) {
        check(major, false);
        check(minor, false);
    } else {
        check(major, true);
    }
    cmdReplot_Click(w);
}

void minorGrid(app::MainWindow& w, QAction* minor, QAction* major)
{
    if (IsChecked(minor)) {
        check(minor, false);
    } else {
        check(minor, true);
        check(major, true);
    }
    cmdReplot_Click(w);
}
}  // namespace

void mnuMajorGridX_Click(app::MainWindow& w) { majorGrid(w, w.mnuMajorGridX, w.mnuMinorGridX); }
// minorGrid takes the minor item first, the reverse of majorGrid. Both are plain QAction pointers,
// so the compiler would not notice a swap.
void mnuMinorGridX_Click(app::MainWindow& w) { minorGrid(w, w.mnuMinorGridX, w.mnuMajorGridX); }
void mnuMajorGridY_Click(app::MainWindow& w) { majorGrid(w, w.mnuMajorGridY, w.mnuMinorGridY); }
void mnuMinorGridY_Click(app::MainWindow& w) { minorGrid(w, w.mnuMinorGridY, w.mnuMajorGridY); }

}  // namespace graph
