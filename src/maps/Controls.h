// The main-window controls this folder owns; created hidden on the drawing surface
// (menu items unplaced) by createControls, then placed and shown by the owner's code.
#pragma once

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace maps {

struct Controls {
    QGroupBox* Frame9 = nullptr;  // also on dlogInhomSphere, each its own
    QComboBox* cboLee = nullptr;
    QAction* mnuFFT = nullptr;
    QAction* mnuMapNormalise = nullptr;
    // The vertical axis-title pictures of the three map panels.
    QLabel* Picture1 = nullptr;
    QLabel* Picture2 = nullptr;
    QLabel* Picture3 = nullptr;
};

// Creates every control above as a hidden child of `parent` (actions: owned by it).
void createGeneratedControls(Controls& c, QWidget* parent);

}  // namespace maps
