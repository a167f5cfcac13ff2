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
    QLabel* Label11 = nullptr;  // also on dlogPowerLaw, each its own
    QLabel* Label13 = nullptr;  // also on dlogMultiModal, each its own
    QComboBox* cboDistrib = nullptr;
    QComboBox* cboN = nullptr;  // also on dlogImpulse and one other dialog, each its own
    QComboBox* cboSD = nullptr;
    QLabel* lblDistance = nullptr;
    QLabel* lblRadiusDisp = nullptr;
    QRadioButton* optDisp = nullptr;  // also on dlogDistDisplay, each its own
    QRadioButton* optMono = nullptr;  // also on dlogIntensity, each its own
};

// Creates every control above as a hidden child of `parent` (actions: owned by it).
void createGeneratedControls(Controls& c, QWidget* parent);

}  // namespace sizes
