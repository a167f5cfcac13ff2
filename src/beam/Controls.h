// The main-window controls this folder owns; created hidden on the drawing surface
// (menu items unplaced) by createControls, then placed and shown by the owner's code.
#pragma once

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace beam {

struct Controls {
    QGroupBox* Frame1 = nullptr;
    QCheckBox* chkLock = nullptr;
    QCheckBox* chkOrthogonal = nullptr;
    QCheckBox* chkTerm1 = nullptr;
    QCheckBox* chkTerm2 = nullptr;
    QCheckBox* chkTerm3 = nullptr;
    QCheckBox* chkTerm4 = nullptr;
    QCheckBox* chkTerm5 = nullptr;
    QCheckBox* chkTerm9 = nullptr;
    QCheckBox* chkTermA = nullptr;
    QCheckBox* chkTermB = nullptr;
    QCheckBox* chkTermC = nullptr;
    QCheckBox* chkTermD = nullptr;
    QCheckBox* chkTermE = nullptr;
    QCheckBox* chkTermF = nullptr;
    QCheckBox* chkTest = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* lblWarning = nullptr;
    QAction* mnuDataVisible = nullptr;
    QAction* mnuMieGConv = nullptr;
    QAction* mnuMieGConv2 = nullptr;
    QAction* mnuSpecial = nullptr;
    QRadioButton* optPartial = nullptr;
    QRadioButton* opt_23Aug = nullptr;
    QRadioButton* opt_7Nov = nullptr;
    QRadioButton* opt_Eq29 = nullptr;
    QLineEdit* txtBeamWo = nullptr;
    QLineEdit* txtBeamXF = nullptr;
    QLineEdit* txtBeamZF = nullptr;
    QLineEdit* txtError = nullptr;
    QLineEdit* txtJmax1 = nullptr;
    QLineEdit* txtLmax = nullptr;
    QLineEdit* txtMmax = nullptr;
    QLineEdit* txtMmax1 = nullptr;
    QLineEdit* txtPhi = nullptr;
};

// Creates every control above as a hidden child of `parent` (actions: owned by it).
void createGeneratedControls(Controls& c, QWidget* parent);

}  // namespace beam
