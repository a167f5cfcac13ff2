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

namespace selection {

struct Controls {
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QGroupBox* Frame8 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label30 = nullptr;
    QLabel* Label32 = nullptr;
    QLabel* Label35 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QComboBox* cboGraph = nullptr;
    QComboBox* cboLayers = nullptr;
    QComboBox* cboType = nullptr;
    QCheckBox* chkComponents = nullptr;
    QPushButton* cmdInfo = nullptr;
    QLabel* lblDebyeRays = nullptr;
    QLabel* lblLogo = nullptr;
    QLabel* lblQminQmax = nullptr;
    QLabel* lblSWFactor = nullptr;
    QLabel* lblWatts = nullptr;
    QAction* mnuAmpPhase = nullptr;
    QAction* mnuDiameter = nullptr;
    QAction* mnuFalseColours = nullptr;
    QAction* mnuIllumination = nullptr;
    QAction* mnuKeepParameters = nullptr;
    QAction* mnuMinorGridX = nullptr;
    QAction* mnuMobius = nullptr;
    QAction* mnuRI = nullptr;
    QAction* mnuRI_Fixed1 = nullptr;
    QAction* mnuRadius = nullptr;
    QAction* mnuRadiusDiameter = nullptr;
    QAction* mnuRadiusX = nullptr;
    QAction* mnuSpectrum = nullptr;
    QAction* mnuSurfaceBoth = nullptr;
    QAction* mnuSurfaceLong = nullptr;
    QAction* mnuSurfaceShort = nullptr;
    QAction* mnuSurfaceWave = nullptr;
    QAction* mnuTopHat = nullptr;
    QAction* mnuTrueColour = nullptr;
    QAction* mnuXStepLog = nullptr;
    QRadioButton* opt709 = nullptr;
    QRadioButton* optWatts = nullptr;
    QLineEdit* txtF9_fixed = nullptr;
    QLineEdit* txtRadius = nullptr;
};

// Creates every control above as a hidden child of `parent` (actions: owned by it).
void createGeneratedControls(Controls& c, QWidget* parent);

}  // namespace selection
