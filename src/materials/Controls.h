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
    QComboBox* cboMaterial = nullptr;
    QCheckBox* chkIgnore = nullptr;
    QCheckBox* chkRI_Complex = nullptr;
    QCheckBox* chkThinFilm = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdRestore = nullptr;
    QPushButton* cmdSave = nullptr;
    QLabel* lblCoreMaterial = nullptr;
    QLabel* lblMediumMaterial = nullptr;
    QLabel* lblRI_Medium = nullptr;
    QLabel* lblShellMaterial = nullptr;
    QLabel* lblSphere = nullptr;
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
    QLineEdit* txtAirPressure = nullptr;
    QLineEdit* txtAirTemp = nullptr;
    QLineEdit* txtB1 = nullptr;
    QLineEdit* txtB2 = nullptr;
    QLineEdit* txtB3 = nullptr;
    QLineEdit* txtC1 = nullptr;
    QLineEdit* txtC2 = nullptr;
    QLineEdit* txtC3 = nullptr;
    QLineEdit* txtDensity = nullptr;
    QLineEdit* txtLambdaMax = nullptr;
    QLineEdit* txtLambdaMin = nullptr;
    QLineEdit* txtMaterial1 = nullptr;
    QLineEdit* txtMaterial2 = nullptr;
    QLineEdit* txtRI_1_1 = nullptr;
    QLineEdit* txtRI_1_4 = nullptr;
    QLineEdit* txtRI_lambda1_1 = nullptr;
    QLineEdit* txtRI_lambda1_4 = nullptr;
    QLineEdit* txtRIcore = nullptr;
    QLineEdit* txtRIcoreImag = nullptr;
    QLineEdit* txtRImedium = nullptr;
    QLineEdit* txtRIshell = nullptr;
    QLineEdit* txtRIshellImag = nullptr;
    QLineEdit* txtRefractImag = nullptr;
    QLineEdit* txtRefractMedium = nullptr;
    QLineEdit* txtRefractReal = nullptr;
    QLineEdit* txtTemp = nullptr;
};

// Creates every control above as a hidden child of `parent` (actions: owned by it).
void createGeneratedControls(Controls& c, QWidget* parent);

}  // namespace materials
