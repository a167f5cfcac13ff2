// The main-window controls this folder owns; created hidden on the drawing surface
// (menu items unplaced) by createControls, then placed and shown by the owner's code.
#pragma once

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace run {

struct Controls {
    QComboBox* cboRIcore = nullptr;
    QComboBox* cboRImedium = nullptr;
    QComboBox* cboRIshell = nullptr;
    QCheckBox* chkShowAgain = nullptr;
    QCheckBox* chkTimeRef = nullptr;
    QCheckBox* chkVector = nullptr;
    QCheckBox* chkWavelength = nullptr;
    QCheckBox* chkWavelengthPlot = nullptr;
    QPushButton* cmdNewPlot = nullptr;
    QPushButton* cmdOverPlot = nullptr;
    QPushButton* cmdStop = nullptr;
    QAction* mnuBatchFile = nullptr;
    QAction* mnuConstantVolume = nullptr;
    QAction* mnuGODebye = nullptr;
    QAction* mnuHidden = nullptr;
    QAction* mnuIntPol = nullptr;
    QAction* mnuMieDebye = nullptr;
    QAction* mnuSpectrumFile = nullptr;
    QAction* mnuSpectrumFlat = nullptr;
    QRadioButton* optFixedCore = nullptr;
    QRadioButton* optFixedRatio = nullptr;
    QRadioButton* optFixedShell = nullptr;
    QRadioButton* optStheta = nullptr;
    QRadioButton* optT12 = nullptr;
    QRadioButton* optT21 = nullptr;
    QRadioButton* optTE = nullptr;
    QLineEdit* txtAngle1max = nullptr;
    QLineEdit* txtAngle1min = nullptr;
    QLineEdit* txtAngle2max = nullptr;
    QLineEdit* txtAngle2min = nullptr;
    QLineEdit* txtAzimuth = nullptr;
    QLineEdit* txtCoreRadius = nullptr;
    QLineEdit* txtF9_max = nullptr;
    QLineEdit* txtF9_min = nullptr;
    QLineEdit* txtF9_step = nullptr;
    QLineEdit* txtIncidentPD = nullptr;
    QLineEdit* txtProgress = nullptr;
    QLineEdit* txtRImax = nullptr;
    QLineEdit* txtRImin = nullptr;
    QLineEdit* txtRIstep = nullptr;
    QLineEdit* txtRmax = nullptr;
    QLineEdit* txtRmin = nullptr;
    QLineEdit* txtRstep = nullptr;
    QLineEdit* txtShellRadius = nullptr;
    QLineEdit* txtSunElevation = nullptr;
};

// Creates every control above as a hidden child of `parent` (actions: owned by it).
void createGeneratedControls(Controls& c, QWidget* parent);

}  // namespace run
