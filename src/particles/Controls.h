// The main-window controls this folder owns; created hidden on the drawing surface
// (menu items unplaced) by createControls, then placed and shown by the owner's code.
#pragma once

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace particles {

struct Controls {
    QComboBox* cboMultN = nullptr;
    QComboBox* cboShape = nullptr;
    QCheckBox* chkZoneA = nullptr;
    QCheckBox* chkZoneB1 = nullptr;
    QCheckBox* chkZoneB2 = nullptr;
    QCheckBox* chkZoneC1 = nullptr;
    QCheckBox* chkZoneC2 = nullptr;
    QCheckBox* chkZoneC3 = nullptr;
    QRadioButton* optBackscatter = nullptr;
    QRadioButton* optGaussian = nullptr;
    QRadioButton* optIsotropic = nullptr;
    QRadioButton* optSpecular = nullptr;
    QLineEdit* txtAngleMax = nullptr;
    QLineEdit* txtAngleMin = nullptr;
    QLineEdit* txtBeamWidth = nullptr;
    QLineEdit* txtDistance = nullptr;
    QLineEdit* txtDmax = nullptr;
    QLineEdit* txtDstep = nullptr;
    QLineEdit* txtNpart = nullptr;
    QLineEdit* txtSlope = nullptr;
};

// Creates every control above as a hidden child of `parent` (actions: owned by it).
void createGeneratedControls(Controls& c, QWidget* parent);

}  // namespace particles
