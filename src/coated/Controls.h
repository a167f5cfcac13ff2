// The main-window controls this folder owns; created hidden on the drawing surface
// (menu items unplaced) by createControls, then placed and shown by the owner's code.
#pragma once

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace coated {

struct Controls {
    QComboBox* cboA = nullptr;
    QComboBox* cboB = nullptr;
    QComboBox* cboMax = nullptr;
    QComboBox* cboMin = nullptr;
    QComboBox* cboP = nullptr;
    QComboBox* cboQ = nullptr;
    QComboBox* cboR = nullptr;
    QComboBox* cboRAB = nullptr;
    QCheckBox* chkDebye = nullptr;
    QCheckBox* chkDegeneracy = nullptr;
    QCheckBox* chkMult = nullptr;
    QRadioButton* optAuto = nullptr;
    QRadioButton* optCoatMie = nullptr;
    QRadioButton* optCoatMie2 = nullptr;
    QRadioButton* optPQ = nullptr;
    QRadioButton* optPQR = nullptr;
    QRadioButton* optRAB = nullptr;
    QLineEdit* txtB = nullptr;
    QLineEdit* txtDegen = nullptr;
    QLineEdit* txtQ = nullptr;
    QLineEdit* txtRaysGO = nullptr;
};

// Creates every control above as a hidden child of `parent` (actions: owned by it).
void createGeneratedControls(Controls& c, QWidget* parent);

}  // namespace coated
