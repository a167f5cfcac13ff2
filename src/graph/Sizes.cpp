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

#include <cmath>

namespace graph {

using namespace detail;
using platform::RGB;

namespace {

constexpr double TX = platform::TwipsPerPixel;
constexpr double TY = platform::TwipsPerPixel;

double screenWidthTwips(app::MainWindow& w) { return w.ScreenWidthPx * TX; }
double screenHeightTwips(app::MainWindow& w) { return w.ScreenHeightPx * TY; }
double formWidth(app::MainWindow& w) { return w.width() * TX; }
double formHeight(app::MainWindow& w) { return w.height() * TY; }

void afterSize(app::MainWindow& w)
{
    if (w.SetupState == 1)
        RequireNewPlot(w);
    else
        cmdReplot_Click(w);
}

void placeInformationFrame(app::MainWindow& w)
{
    app::placeInformationFrame(w, w.ScreenWidthPx < 1920 ? 11760 : 15200);
}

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

void setScheme(app::MainWindow& w, QAction* item, long spectrum, long plot, long logo)
{
    BackgroundColour(w);
    w.SpectrumBackColour = spectrum;
    w.PlotBackColour = plot;
    w.LogoColour = logo;
    check(item, true);
}

}  // namespace

void mnuVLarge_Click(app::MainWindow& w)
{
    w.GraphLeft = 1000;
    w.GraphRight = 0.97 * w.ScreenWidthPx * TX;
    w.GraphTop = 3400;
    w.GraphBottom = 0.84 * w.ScreenHeightPx * TY;
    const double fh = formHeight(w);
    w.PolarCentreX = 0.3 * fh + 1000;
    w.PolarCentreY = 0.3 * fh + w.GraphTop;
    w.PolarRadius = 0.25 * fh;
    if (w.GraphType >= 19 && w.GraphType <= 29) w.PanelWidth = float(std::floor(formWidth(w) / 3.1));
    placeInformationFrame(w);
    sizeMarks(w, w.mnuVLarge);
    afterSize(w);
}

void mnuLarge_Click(app::MainWindow& w)
{
    w.GraphLeft = 1000;
    w.GraphRight = 0.65 * screenWidthTwips(w);
    w.GraphTop = 3400;
    w.GraphBottom = 0.75 * screenHeightTwips(w);
    const double fh = formHeight(w);
    w.PolarCentreX = 0.25 * fh + 1000;
    w.PolarCentreY = 0.25 * fh + w.GraphTop;
    w.PolarRadius = 0.2 * fh;
    if (w.GraphType >= 20 && w.GraphType <= 29) w.PanelWidth = 5000;
    sizeMarks(w, w.mnuLarge);
    afterSize(w);
}

void mnuMedium_Click(app::MainWindow& w)
{
    w.GraphLeft = 67 * TX;
    w.GraphRight = 1000 * TX;
    w.GraphTop = 3400;
    w.GraphBottom = w.GraphTop + 426 * TY;
    const double fh = formHeight(w);
    w.PolarCentreX = 0.2 * fh + 1000;
    w.PolarCentreY = 0.2 * fh + w.GraphTop;
    w.PolarRadius = 0.15 * fh;
    if (w.GraphType >= 20 && w.GraphType <= 29) w.PanelWidth = 5000;
    sizeMarks(w, w.mnuMedium);
    afterSize(w);
}

void mnuSmall_Click(app::MainWindow& w)
{
    w.GraphLeft = 1000;
    w.GraphRight = 0.4 * screenWidthTwips(w);
    w.GraphTop = 4000;
    w.GraphBottom = 0.66 * screenHeightTwips(w);
    const double fh = formHeight(w);
    w.PolarCentreX = 0.15 * fh + 1000;
    w.PolarCentreY = 0.15 * fh + w.GraphTop;
    w.PolarRadius = 0.1 * fh;
    if (w.GraphType >= 20 && w.GraphType <= 29) w.PanelWidth = 3000;
    sizeMarks(w, w.mnuSmall);
    afterSize(w);
}

void mnuSizeVariable_Click(app::MainWindow& w)
{
    if (!on(w.mnuSizeVariable)) {
        check(w.mnuSizeVariable, true);
        mnuVLarge_Click(w);
    } else {
        check(w.mnuSizeVariable, false);
        if (w.ScreenWidthPx > 1024)
            mnuVLarge_Click(w);
        else
            mnuLarge_Click(w);
    }
}

void mnuSizeSpecial_click(app::MainWindow& w)
{
    check(w.mnuHideLogo, true);
    check(w.mnuSizeSpecial, !on(w.mnuSizeSpecial));
    if (on(w.mnuPolarPlot))
        mnuDefault_Click(w);
    else
        mnuWhite_Click(w);
    if (w.SetupState == 1)
        RequireNewPlot(w);
    else
        OfferReplot(w);
}

void Form_Resize(app::MainWindow& w)
{
    if (!on(w.mnuSizeVariable) || w.SetupState != 0) return;
    if (on(w.mnuVLarge)) placeInformationFrame(w);
    const double fw = formWidth(w), fh = formHeight(w);
    if (on(w.mnuSizeSpecial)) {
        w.GraphRight = 0.95 * fw;
        w.GraphBottom = 0.86 * fh;
    } else {
        w.GraphRight = fw - 500;
        w.GraphBottom = fh - 1700;
    }
    cmdReplot_Click(w);
}

void BackgroundColour(app::MainWindow& w)
{
    OfferReplot(w);
    for (QAction* a : {w.mnuWhite, w.mnuGrey, w.mnuBlack, w.mnuDefault}) check(a, false);
}

void mnuDefault_Click(app::MainWindow& w)
{
    setScheme(w, w.mnuDefault, platform::vbBlack, RGB(255, 255, 224), RGB(200, 200, 200));
    w.AxisColour = 0;
    cmdReplot_Click(w);
}

void mnuWhite_Click(app::MainWindow& w)
{
    setScheme(w, w.mnuWhite, platform::vbWhite, platform::vbWhite, RGB(200, 200, 200));
    platform::Canvas& c = w.canvas();
    c.BackColor = platform::vbWhite;
    c.FilledBox(0, 0, 15750, 2800, platform::ButtonFace());
    c.ForeColor = platform::vbBlack;
    cmdReplot_Click(w);
}

void mnuGrey_Click(app::MainWindow& w)
{
    setScheme(w, w.mnuGrey, RGB(128, 128, 128), RGB(128, 128, 128), RGB(100, 100, 100));
    cmdReplot_Click(w);
}

void mnuBlack_Click(app::MainWindow& w)
{
    setScheme(w, w.mnuBlack, platform::vbBlack, platform::vbBlack, RGB(100, 100, 100));
    cmdReplot_Click(w);
}

namespace {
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

void mnuHideLogo_Click(app::MainWindow& w) { check(w.mnuHideLogo, !on(w.mnuHideLogo)); }

void mnuMajorGridX_Click(app::MainWindow& w)
{
    if (on(w.mnuMajorGridX)) {
        check(w.mnuMajorGridX, false);
        check(w.mnuMinorGridX, false);
    } else {
        check(w.mnuMajorGridX, true);
    }
    cmdReplot_Click(w);
}

void mnuMinorGridX_Click(app::MainWindow& w)
{
    if (on(w.mnuMinorGridX)) {
        check(w.mnuMinorGridX, false);
    } else {
        check(w.mnuMinorGridX, true);
        check(w.mnuMajorGridX, true);
    }
    cmdReplot_Click(w);
}

void mnuMajorGridY_Click(app::MainWindow& w)
{
    if (on(w.mnuMajorGridY)) {
        check(w.mnuMajorGridY, false);
        check(w.mnuMinorGridY, false);
    } else {
        check(w.mnuMajorGridY, true);
    }
    cmdReplot_Click(w);
}

void mnuMinorGridY_Click(app::MainWindow& w)
{
    if (on(w.mnuMinorGridY)) {
        check(w.mnuMinorGridY, false);
    } else {
        check(w.mnuMinorGridY, true);
        check(w.mnuMajorGridY, true);
    }
    cmdReplot_Click(w);
}

}  // namespace graph
