// The main-window controls this folder owns; created hidden on the drawing surface
// (menu items unplaced) by createControls, then placed and shown by the owner's code.
#pragma once

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace sizes {

struct Controls {
    QLabel* Label11 = nullptr;
    QLabel* Label13 = nullptr;
    QComboBox* cboDistrib = nullptr;
    QComboBox* cboN = nullptr;
    QComboBox* cboN1 = nullptr;
    QComboBox* cboRadiusMax = nullptr;
    QComboBox* cboRadiusMin = nullptr;
    QComboBox* cboSD = nullptr;
    QCheckBox* chkDiscrete = nullptr;
    QCheckBox* chkMode1 = nullptr;
    QCheckBox* chkMode2 = nullptr;
    QCheckBox* chkMode3 = nullptr;
    QCheckBox* chkNormalise = nullptr;
    QLabel* lblDistance = nullptr;
    QLabel* lblRadiusDisp = nullptr;
    QRadioButton* optActual = nullptr;
    QRadioButton* optDisp = nullptr;
    QRadioButton* optMono = nullptr;
    QRadioButton* optDistribNormal = nullptr;
    QRadioButton* optGamma1 = nullptr;
    QRadioButton* optGamma3 = nullptr;
    QRadioButton* optLinearX = nullptr;
    QRadioButton* optLogX = nullptr;
    QRadioButton* optNormalise = nullptr;
    QLineEdit* txtMaxRadius = nullptr;
    QLineEdit* txtMinRadius = nullptr;
    QLineEdit* txtRainfallRate = nullptr;
};

// Creates every control above as a hidden child of `parent` (actions: owned by it).
void createGeneratedControls(Controls& c, QWidget* parent);

}  // namespace sizes
