// The main-window controls this folder owns; created hidden on the drawing surface
// (menu items unplaced) by createControls, then placed and shown by the owner's code.
#pragma once

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace materials {

struct Controls {
    QLabel* lblRI_Medium = nullptr;  // also on dlogTemp2, each its own
    QLabel* lblSphere = nullptr;     // also on dlogSegelstein, each its own
    QAction* mnuInterpolate = nullptr;
    QAction* mnuRI_Ag = nullptr;
    QAction* mnuRI_Air1 = nullptr;
    QAction* mnuRI_Air2 = nullptr;
    QAction* mnuRI_Au = nullptr;
    QAction* mnuRI_Cu = nullptr;
    QAction* mnuRI_File1 = nullptr;
    QAction* mnuRI_File2 = nullptr;
    QAction* mnuRI_Fixed2 = nullptr;
    QAction* mnuRI_Formula = nullptr;
    QAction* mnuRI_IAPWS = nullptr;
    QAction* mnuRI_IAPWS2 = nullptr;
    QAction* mnuRI_KayeLaby = nullptr;
    QAction* mnuRI_Perm1 = nullptr;
    QAction* mnuRI_Perm2 = nullptr;
    QAction* mnuRI_Ray = nullptr;
    QAction* mnuRI_Segelstein = nullptr;
    QAction* mnuRI_Segelstein2 = nullptr;
    QAction* mnuRI_TiO2 = nullptr;
    QAction* mnuRI_User2 = nullptr;
    QAction* mnuRI_Vacuum1 = nullptr;
    QAction* mnuRI_Vacuum2 = nullptr;
    QLineEdit* txtRefractImag = nullptr;    // also on dlogTemp, each its own
    QLineEdit* txtRefractMedium = nullptr;  // also on dlogCoatedSphere, each its own
    QLineEdit* txtRefractReal = nullptr;    // also on dlogDebyeSeq, each its own
};

// Creates every control above as a hidden child of `parent` (actions: owned by it).
void createGeneratedControls(Controls& c, QWidget* parent);

}  // namespace materials
