// The main-window controls this folder owns; created hidden on the drawing surface
// (menu items unplaced) by createControls, then placed and shown by the owner's code.
#pragma once

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace debye {

struct Controls {
    QCheckBox* chkCancel = nullptr;
    QPushButton* cmdSelectAll = nullptr;
    QPushButton* cmdSelectNone = nullptr;
    QLabel* lblMin = nullptr;
    QLabel* lblPmax = nullptr;
    QLabel* lblPmin = nullptr;
    QLabel* lblPstep = nullptr;
    QAction* mnuSWsub = nullptr;
    QRadioButton* optArruda = nullptr;
    QRadioButton* optArrudaField = nullptr;
    QRadioButton* optBH = nullptr;
    QRadioButton* optFull = nullptr;
    QRadioButton* optGrandy3132 = nullptr;
    QRadioButton* optGrandy388 = nullptr;
    QRadioButton* optGrandy522 = nullptr;
    QRadioButton* optLock215 = nullptr;
    QRadioButton* optLock418 = nullptr;
    QRadioButton* optLockField = nullptr;
    QRadioButton* optLockJOSAA = nullptr;
    QRadioButton* optTerm1 = nullptr;
    QRadioButton* optTerm1_2 = nullptr;
    QRadioButton* optTerm2 = nullptr;
    QLineEdit* txtMax = nullptr;
    QLineEdit* txtMin = nullptr;
    QLineEdit* txtPmax = nullptr;
    QLineEdit* txtPmin = nullptr;
    QLineEdit* txtPstep = nullptr;
    QLineEdit* txtSizeX = nullptr;
};

// Creates every control above as a hidden child of `parent` (actions: owned by it).
void createGeneratedControls(Controls& c, QWidget* parent);

}  // namespace debye
