// The dialogs this folder owns, with their controls as named members. Each dialog keeps
// its values for as long as the program runs; the behaviour lives in the owner's code.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace coated {

// "Coated sphere": radii, materials and indices of core, coating and medium, how the radii follow
// a varying size, the recursion and the ray-path decomposition.
class dlogCoatedSphere : public QDialog {
    Q_OBJECT
public:
    explicit dlogCoatedSphere(QWidget* parent = nullptr);
    QGroupBox* Frame1 = nullptr;  // "Recursion type", offered in the expert mode
    QGroupBox* Frame2 = nullptr;  // "Ray paths", shown while "Debye?" is ticked
    QGroupBox* Frame3 = nullptr;  // "Variation of radius"
    QGroupBox* Frame6 = nullptr;
    QComboBox* cboA = nullptr;
    QComboBox* cboB = nullptr;
    QComboBox* cboMax = nullptr;
    QComboBox* cboMin = nullptr;
    QComboBox* cboP = nullptr;
    QComboBox* cboQ = nullptr;
    QComboBox* cboR = nullptr;
    QComboBox* cboRAB = nullptr;
    QComboBox* cboRays = nullptr;
    QComboBox* cboRIcore = nullptr;
    QComboBox* cboRImedium = nullptr;
    QComboBox* cboRIshell = nullptr;
    QCheckBox* chkDebye = nullptr;
    QCheckBox* chkDegeneracy = nullptr;
    QCheckBox* chkMult = nullptr;
    QCheckBox* chkThinFilm = nullptr;
    QLabel* lblCoreMaterial = nullptr;
    QLabel* lblMediumMaterial = nullptr;
    QLabel* lblShellMaterial = nullptr;
    QRadioButton* optAuto = nullptr;
    QRadioButton* optCoatMie = nullptr;
    QRadioButton* optCoatMie2 = nullptr;
    QRadioButton* optFixedCore = nullptr;
    QRadioButton* optFixedRatio = nullptr;
    QRadioButton* optFixedShell = nullptr;
    QRadioButton* optPQ = nullptr;
    QRadioButton* optPQR = nullptr;
    QRadioButton* optRAB = nullptr;
    QLineEdit* txtCoreRadius = nullptr;
    QLineEdit* txtDegen = nullptr;
    QLineEdit* txtF9_max = nullptr;
    QLineEdit* txtF9_min = nullptr;
    QLineEdit* txtF9_step = nullptr;
    QLineEdit* txtLambda = nullptr;
    QLineEdit* txtRIcore = nullptr;
    QLineEdit* txtRIcoreImag = nullptr;
    QLineEdit* txtRImedium = nullptr;
    QLineEdit* txtRIshell = nullptr;
    QLineEdit* txtRIshellImag = nullptr;
    QLineEdit* txtRefractMedium = nullptr;
    QLineEdit* txtShellRadius = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

// One instance of each dialog for the whole run, created hidden with the main window.
struct DialogSet {
    coated::dlogCoatedSphere* dlogCoatedSphere = nullptr;
};

void createDialogs(DialogSet& s, QWidget* parent);

}  // namespace coated
