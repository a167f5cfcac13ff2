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
    QComboBox* cboN2 = nullptr;
    QComboBox* cboN3 = nullptr;
    QComboBox* cboPol = nullptr;
    QComboBox* cboR0 = nullptr;
    QComboBox* cboStep = nullptr;
    QComboBox* cboX0 = nullptr;
    QComboBox* cboY0 = nullptr;
    QComboBox* cboYmax = nullptr;
    QComboBox* cboYmin = nullptr;
    QCheckBox* chkColors = nullptr;
    QCheckBox* chkLabels = nullptr;
    QCheckBox* chkLog = nullptr;
    QCheckBox* chkRelativePhase = nullptr;
    QCheckBox* chkSquareSum = nullptr;
    QCheckBox* chkSum = nullptr;
    QPushButton* cmdColour = nullptr;
    QPushButton* cmdReplot = nullptr;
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
    QAction* mnuSizeSpecial_click = nullptr;
    QAction* mnuSizeVariable = nullptr;
    QAction* mnuSmall = nullptr;
    QAction* mnuSolid = nullptr;
    QAction* mnuVLarge = nullptr;
    QAction* mnuWhite = nullptr;
    QAction* mnuYellowLine = nullptr;
    QAction* mnuZoom = nullptr;
    QRadioButton* optIntensity = nullptr;
    QRadioButton* optLinear = nullptr;
    QRadioButton* optLog = nullptr;
    QRadioButton* optN = nullptr;
    QRadioButton* optStheta2 = nullptr;
    QRadioButton* optTM = nullptr;
    QRadioButton* optXLinear = nullptr;
    QRadioButton* optXLog = nullptr;
    QRadioButton* opt_xy = nullptr;
    QLineEdit* txtAverage = nullptr;
    QLineEdit* txtIndex = nullptr;
    QLineEdit* txtLabelN = nullptr;
    QLineEdit* txtXmax = nullptr;
    QLineEdit* txtXmin = nullptr;
};

// Creates every control above as a hidden child of `parent` (actions: owned by it).
void createGeneratedControls(Controls& c, QWidget* parent);

}  // namespace graph
