// The main-window controls this folder owns; created hidden on the drawing surface
// (menu items unplaced) by createGeneratedControls, then placed and shown by the owner's code.
#pragma once

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
namespace platform {
class CanvasWidget;
}

namespace graph {

struct Controls {
    // The internal-field picture box: 601 x 601 pixels, one pixel per field point.
    platform::CanvasWidget* Picture4 = nullptr;
    QComboBox* cboPol = nullptr;       // also on ImpulsePlotWindow and one other dialog, each its own
    QComboBox* cboStep = nullptr;      // also on dlogTimePlot, each its own
    QComboBox* cboYmax = nullptr;      // also on ImpulsePlotWindow and one other dialog, each its own
    QComboBox* cboYmin = nullptr;      // also on ImpulsePlotWindow, each its own
    QPushButton* cmdReplot = nullptr;  // also on ImpulsePlotWindow, each its own
    QLabel* lblAverage = nullptr;
    QLabel* lblCubic = nullptr;
    QAction* mnuBackground = nullptr;
    QAction* mnuBlack = nullptr;
    QAction* mnuBlackLine = nullptr;
    QAction* mnuBlueLine = nullptr;
    QAction* mnuCyanLine = nullptr;
    QAction* mnuDash = nullptr;
    QAction* mnuDefault = nullptr;
    QAction* mnuDot = nullptr;
    QAction* mnuDrawWidth0 = nullptr;
    QAction* mnuDrawWidth2 = nullptr;
    QAction* mnudrawwidth = nullptr;  // the submenu "Plot line width "
    QAction* mnuGraph = nullptr;
    QAction* mnuGreenLine = nullptr;
    QAction* mnuGrey = nullptr;
    QAction* mnuGreyLine = nullptr;
    QAction* mnuHideLogo = nullptr;
    QAction* mnuLarge = nullptr;
    QAction* mnuLogoPositionBL = nullptr;
    QAction* mnuLogoPositionBR = nullptr;
    QAction* mnuLogoPositionTL = nullptr;
    QAction* mnuLogoPositionTR = nullptr;
    QAction* mnuMagentaLine = nullptr;
    QAction* mnuMedium = nullptr;
    QAction* mnuMinorGridY = nullptr;
    QAction* mnuMoreColours = nullptr;
    QAction* mnuPlotLine = nullptr;
    QAction* mnuPlotLineStyle = nullptr;
    QAction* mnuPolarPlot = nullptr;
    QAction* mnuRedLine = nullptr;
    QAction* mnuSizeSpecial = nullptr;
    QAction* mnuSizeVariable = nullptr;
    QAction* mnuSmall = nullptr;
    QAction* mnuSolid = nullptr;
    QAction* mnuVLarge = nullptr;
    QAction* mnuWhite = nullptr;
    QAction* mnuYellowLine = nullptr;
    QAction* mnuZoom = nullptr;
    QRadioButton* optLinear = nullptr;  // also on dlogFFT2 and 2 other dialogs, each its own
    QRadioButton* optLog = nullptr;     // also on dlogFFT2 and one other dialog, each its own
    QRadioButton* optXLinear = nullptr;
    QRadioButton* optXLog = nullptr;  // also on dlogGaussianBeam, each its own
    QLineEdit* txtAverage = nullptr;  // also on dlogAverage, each its own
    QLineEdit* txtXmax = nullptr;     // also on ImpulsePlotWindow, each its own
    QLineEdit* txtXmin = nullptr;     // also on ImpulsePlotWindow, each its own
};

// Creates every control above as a hidden child of `parent` (actions: owned by it).
void createGeneratedControls(Controls& c, QWidget* parent);

}  // namespace graph
