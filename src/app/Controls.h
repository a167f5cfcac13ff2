// The main-window controls this folder owns; created hidden on the drawing surface
// (menu items unplaced) by createControls, then placed and shown by the owner's code.
#pragma once

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace app {

struct Controls {
    QGroupBox* Frame2 = nullptr;  // also on dlogCoatedSphere and 5 other dialogs, each its own
    QLabel* Label6 = nullptr;     // also on dlogGaussianBeam, each its own
    QLabel* Label7 = nullptr;
    QComboBox* cboQmax = nullptr;
    QComboBox* cboQmin = nullptr;
    QComboBox* cboRays = nullptr;  // also on dlogCoatedSphere and one other dialog, each its own
    QPushButton* cmdAnalyse = nullptr;
    QPushButton* cmdDefault = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdSimLee = nullptr;
    QPushButton* cmdSimulation = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuAutoBright = nullptr;
    QAction* mnuAverage = nullptr;
    QAction* mnuDrawWidth1 = nullptr;
    QAction* mnuEyeSensitivity = nullptr;
    QAction* mnuHelp1 = nullptr;
    QAction* mnuMajorGridX = nullptr;
    QAction* mnuMajorGridY = nullptr;
    QAction* mnuNormalised = nullptr;
    QAction* mnuPlaneWave = nullptr;
    QAction* mnuSWPhase = nullptr;
    QAction* mnuSW_Exp = nullptr;
    QAction* mnuSatCol = nullptr;
    QAction* mnuShowData = nullptr;
    QAction* mnuSize = nullptr;
    QAction* mnuSpectrumLee = nullptr;
    QAction* mnuSpectrumWernand = nullptr;
    QAction* mnuSpectrumWernand2 = nullptr;
    QAction* mnuVariableR = nullptr;
    QAction* mnuWindowSimulation = nullptr;
    QRadioButton* optPoint = nullptr;
    QLineEdit* txtAngle = nullptr;
    QLineEdit* txtLambda = nullptr;  // also on dlogCoatedSphere, each its own
    QLineEdit* txtX1 = nullptr;
};

// Creates every control above as a hidden child of `parent` (actions: owned by it).
void createGeneratedControls(Controls& c, QWidget* parent);

}  // namespace app
