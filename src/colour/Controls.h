// The main-window controls this folder owns; created hidden on the drawing surface
// (menu items unplaced) by createControls, then placed and shown by the owner's code.
#pragma once

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace colour {

struct Controls {
    QComboBox* cboBright = nullptr;
    QComboBox* cboPolarisation = nullptr;
    QComboBox* cboWave = nullptr;
    QLabel* lblSpectrum = nullptr;
    QLabel* lblSpectrumBand = nullptr;
    QAction* mnuFreeze = nullptr;
    QAction* mnuGamma = nullptr;
    QAction* mnuGammaA = nullptr;
    QAction* mnuGammaB = nullptr;
    QAction* mnuGammaNone = nullptr;
    QAction* mnuPeakWhite = nullptr;
    QAction* mnuPhoto = nullptr;
    QAction* mnuSaturated = nullptr;
    QAction* mnuSetNormal = nullptr;
    QAction* mnuSpectrumBand = nullptr;
    QAction* mnuSpectrumBlackBody = nullptr;
    QAction* mnuSun = nullptr;
    QRadioButton* optSun = nullptr;
};

// Creates every control above as a hidden child of `parent` (actions: owned by it).
void createGeneratedControls(Controls& c, QWidget* parent);

}  // namespace colour
