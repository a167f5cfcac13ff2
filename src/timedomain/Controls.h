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

namespace timedomain {

struct Controls {
    QGroupBox* FrameBottom = nullptr;
    QGroupBox* FrameLeft = nullptr;
    QGroupBox* FrameRight = nullptr;
    QGroupBox* FrameTop = nullptr;
    QComboBox* cboFFT = nullptr;
    QComboBox* cboPulseDuration = nullptr;
    QComboBox* cboPulseShape = nullptr;
    QComboBox* cboTheta = nullptr;
    QCheckBox* chkSqrt = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdHide = nullptr;
    QLabel* lblSample = nullptr;
    QAction* mnuFile = nullptr;
    QRadioButton* optFFTcomplex = nullptr;
    QRadioButton* optFFTreal = nullptr;
    QLineEdit* txtFmin = nullptr;
    QLineEdit* txtThetaMax = nullptr;
    QLineEdit* txtThetaMin = nullptr;
    QLineEdit* txtWavelength = nullptr;
};

// Creates every control above as a hidden child of `parent` (actions: owned by it).
void createGeneratedControls(Controls& c, QWidget* parent);

}  // namespace timedomain
