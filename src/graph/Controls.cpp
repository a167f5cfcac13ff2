// The main-window controls of the line graphs, created hidden (see Controls.h).
#include "graph/Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Canvas.h"

#include <type_traits>

namespace graph {

namespace {

// A control named `name`, child of `parent`; widgets start hidden.
template <class T>
void create(T*& control, QWidget* parent, const char* name)
{
    // The parent owns the new object and deletes it with itself; the pointer in Controls is just a
    // reference to it. T follows from the type of the field passed in.
    control = new T(parent);
    // The object name lets other code find the control through Qt's findChild.
    control->setObjectName(QString::fromLatin1(name));
    // QAction is not a widget and has no hide(), so the call must drop out at compile time for
    // actions.
    if constexpr (std::is_base_of_v<QWidget, T>) control->hide();
}

}  // namespace

// Meant to run once for a Controls object: a second call would overwrite the pointers while the
// first set lived on under the parent.
void createGeneratedControls(Controls& c, QWidget* parent)
{
    // One pixel per point of the field grid, at its place on the window; a smaller drawing area
    // shows the whole picture scaled down (graph::PlaceFieldPicture).
    create(c.Picture4, parent, "Picture4");
    c.Picture4->setPictureScaledToFit(true);
    // Placement takes twips, so the 601 pixels are multiplied by the twips in one pixel.
    platform::placeTwips(c.Picture4, 5000, 4000, 601.0 * platform::TwipsPerPixel, 601.0 * platform::TwipsPerPixel);
    // The canvas is sized apart from the widget, so the picture keeps its 601 by 601 points when
    // the widget is made smaller.
    c.Picture4->canvas().Resize(601.0 * platform::TwipsPerPixel, 601.0 * platform::TwipsPerPixel);
    c.Picture4->canvas().BackColor = 0;
    // Clears after the size and the black background are set, so that the whole new area takes
    // that colour.
    c.Picture4->canvas().Cls();
    // The controls from here on get a name and a parent but no text, entries or place, so they are
    // not usable until those are supplied.
    create(c.cboPol, parent, "cboPol");
    create(c.cboStep, parent, "cboStep");
    create(c.cboYmax, parent, "cboYmax");
    create(c.cboYmin, parent, "cboYmin");
    create(c.cmdReplot, parent, "cmdReplot");
    create(c.lblAverage, parent, "lblAverage");
    create(c.lblCubic, parent, "lblCubic");
    create(c.mnuBackground, parent, "mnuBackground");
    create(c.mnuBlack, parent, "mnuBlack");
    create(c.mnuBlackLine, parent, "mnuBlackLine");
    create(c.mnuBlueLine, parent, "mnuBlueLine");
    create(c.mnuCyanLine, parent, "mnuCyanLine");
    create(c.mnuDash, parent, "mnuDash");
    create(c.mnuDefault, parent, "mnuDefault");
    create(c.mnuDot, parent, "mnuDot");
    create(c.mnuDrawWidth0, parent, "mnuDrawWidth0");
    create(c.mnuDrawWidth2, parent, "mnuDrawWidth2");
    create(c.mnudrawwidth, parent, "mnudrawwidth");
    create(c.mnuGraph, parent, "mnuGraph");
    create(c.mnuGreenLine, parent, "mnuGreenLine");
    create(c.mnuGrey, parent, "mnuGrey");
    create(c.mnuGreyLine, parent, "mnuGreyLine");
    create(c.mnuHideLogo, parent, "mnuHideLogo");
    create(c.mnuLarge, parent, "mnuLarge");
    create(c.mnuLogoPositionBL, parent, "mnuLogoPositionBL");
    create(c.mnuLogoPositionBR, parent, "mnuLogoPositionBR");
    create(c.mnuLogoPositionTL, parent, "mnuLogoPositionTL");
    create(c.mnuLogoPositionTR, parent, "mnuLogoPositionTR");
    create(c.mnuMagentaLine, parent, "mnuMagentaLine");
    create(c.mnuMedium, parent, "mnuMedium");
    create(c.mnuMinorGridY, parent, "mnuMinorGridY");
    create(c.mnuMoreColours, parent, "mnuMoreColours");
    create(c.mnuPlotLine, parent, "mnuPlotLine");
    create(c.mnuPlotLineStyle, parent, "mnuPlotLineStyle");
    create(c.mnuPolarPlot, parent, "mnuPolarPlot");
    create(c.mnuRedLine, parent, "mnuRedLine");
    create(c.mnuSizeSpecial, parent, "mnuSizeSpecial");
    create(c.mnuSizeVariable, parent, "mnuSizeVariable");
    create(c.mnuSmall, parent, "mnuSmall");
    create(c.mnuSolid, parent, "mnuSolid");
    create(c.mnuVLarge, parent, "mnuVLarge");
    create(c.mnuWhite, parent, "mnuWhite");
    create(c.mnuYellowLine, parent, "mnuYellowLine");
    create(c.mnuZoom, parent, "mnuZoom");
    create(c.optLinear, parent, "optLinear");
    create(c.optLog, parent, "optLog");
    create(c.optXLinear, parent, "optXLinear");
    create(c.optXLog, parent, "optXLog");
    create(c.txtAverage, parent, "txtAverage");
    create(c.txtXmax, parent, "txtXmax");
    create(c.txtXmin, parent, "txtXmin");
}

}  // namespace graph
