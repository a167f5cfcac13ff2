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
    QGroupBox* Frame3 = nullptr;  // also on dlogCoatedSphere and 3 other dialogs, each its own
    QGroupBox* Frame4 = nullptr;  // also on dlogInhomSphere, each its own
    QGroupBox* Frame5 = nullptr;  // also on dlogInhomSphere and one other dialog, each its own
    QGroupBox* Frame6 = nullptr;  // also on dlogCoatedSphere and 2 other dialogs, each its own
    QGroupBox* Frame8 = nullptr;  // also on dlogInhomSphere, each its own
    QLabel* Label10 = nullptr;    // also on dlogDebyeSeq and one other dialog, each its own
    QLabel* Label12 = nullptr;
    QLabel* Label14 = nullptr;  // also on dlogDebyeSeq, each its own
    QLabel* Label18 = nullptr;  // also on dlogInhomSphere, each its own
    QLabel* Label19 = nullptr;  // also on dlogPowerLaw, each its own
    QLabel* Label2 = nullptr;   // also on IncidentDialog and 4 other dialogs, each its own
    QLabel* Label24 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Label3 = nullptr;  // also on dlogGammaDist and 2 other dialogs, each its own
    QLabel* Label30 = nullptr;
    QLabel* Label32 = nullptr;
    QLabel* Label35 = nullptr;
    QLabel* Label4 = nullptr;       // also on dlogGaussianBeam, each its own
    QLabel* Label5 = nullptr;       // also on dlogGaussianBeam, each its own
    QLabel* Label8 = nullptr;       // also on dlogDebyeSeq and one other dialog, each its own
    QLabel* Label9 = nullptr;       // also on dlogDebyeSeq and 2 other dialogs, each its own
    QComboBox* cboGraph = nullptr;  // also on dlogDebyeSeq and one other dialog, each its own
    QComboBox* cboType = nullptr;   // also on dlogMultiple, each its own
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
    QLineEdit* txtF9_fixed = nullptr;  // also on dlogPartialInternal, each its own
    QLineEdit* txtRadius = nullptr;
};

// Creates every control above as a hidden child of `parent` (actions: owned by it).
void createGeneratedControls(Controls& c, QWidget* parent);

}  // namespace selection
