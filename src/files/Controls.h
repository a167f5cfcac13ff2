// The main-window controls this folder owns; created hidden on the drawing surface
// (menu items unplaced) by createControls, then placed and shown by the owner's code.
#pragma once

class QAction;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace files {

struct Controls {
    QCheckBox* chkMultStep = nullptr;
    QAction* mnuCentralBeam = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuGaussian = nullptr;
    QAction* mnuMultBeams = nullptr;
    QAction* mnuOverplot = nullptr;
    QAction* mnuRI_User1 = nullptr;
    QAction* mnuRead = nullptr;
    QAction* mnuS1S2 = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuSaveText = nullptr;
    QAction* mnuSphere = nullptr;
    QAction* mnuSurround = nullptr;
    QRadioButton* optBinLinear = nullptr;
    QRadioButton* optBinLog = nullptr;
    QRadioButton* optDistribGamma = nullptr;
    QRadioButton* optDistribLogNormal = nullptr;
    QLineEdit* txt3N1 = nullptr;
    QLineEdit* txt3N2 = nullptr;
    QLineEdit* txt3N3 = nullptr;
    QLineEdit* txt3N4 = nullptr;
    QLineEdit* txt3R1 = nullptr;
    QLineEdit* txt3R2 = nullptr;
    QLineEdit* txt3R3 = nullptr;
    QLineEdit* txt3R4 = nullptr;
    QLineEdit* txtBeamYF = nullptr;
    QLineEdit* txtJ = nullptr;
    QLineEdit* txtJ1 = nullptr;
    QLineEdit* txtK = nullptr;
    QLineEdit* txtK1 = nullptr;
    QLineEdit* txtL = nullptr;
    QLineEdit* txtL1 = nullptr;
    QLineEdit* txtM1 = nullptr;
    QLineEdit* txtMode1N = nullptr;
    QLineEdit* txtMode1R = nullptr;
    QLineEdit* txtMode1SD = nullptr;
    QLineEdit* txtMode2N = nullptr;
    QLineEdit* txtMode2R = nullptr;
    QLineEdit* txtMode2SD = nullptr;
    QLineEdit* txtMode3N = nullptr;
    QLineEdit* txtMode3R = nullptr;
    QLineEdit* txtMode3SD = nullptr;
    QLineEdit* txtN1 = nullptr;
    QLineEdit* txtN2 = nullptr;
    QLineEdit* txtR1 = nullptr;
    QLineEdit* txtR2 = nullptr;
};

// Creates every control above as a hidden child of `parent` (actions: owned by it).
void createGeneratedControls(Controls& c, QWidget* parent);

}  // namespace files
