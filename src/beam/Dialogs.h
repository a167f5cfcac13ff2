// The dialogs this folder owns, with their controls as named members. Each dialog keeps
// its values for as long as the program runs; the behaviour lives in the owner's code.
#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace beam {

class dlogGaussianBeam : public QDialog {
    Q_OBJECT
public:
    explicit dlogGaussianBeam(QWidget* parent = nullptr);
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QCheckBox* chkLock = nullptr;
    QCheckBox* chkOrthogonal = nullptr;
    QCheckBox* chkTerm1 = nullptr;
    QCheckBox* chkTerm2 = nullptr;
    QCheckBox* chkTerm3 = nullptr;
    QCheckBox* chkTerm4 = nullptr;
    QCheckBox* chkTerm5 = nullptr;
    QCheckBox* chkTerm6 = nullptr;
    QCheckBox* chkTerm7 = nullptr;
    QCheckBox* chkTerm8 = nullptr;
    QCheckBox* chkTerm9 = nullptr;
    QCheckBox* chkTermA = nullptr;
    QCheckBox* chkTermB = nullptr;
    QCheckBox* chkTermC = nullptr;
    QCheckBox* chkTermD = nullptr;
    QCheckBox* chkTermE = nullptr;
    QCheckBox* chkTermF = nullptr;
    QCheckBox* chkTest = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* OKButton = nullptr;
    QLabel* lblWarning = nullptr;
    QRadioButton* optXLog = nullptr;
    QRadioButton* opt_23Aug = nullptr;
    QRadioButton* opt_7Nov = nullptr;
    QRadioButton* opt_Eq29 = nullptr;
    QLineEdit* txtBeamWo = nullptr;
    QLineEdit* txtBeamXF = nullptr;
    QLineEdit* txtBeamYF = nullptr;
    QLineEdit* txtBeamZF = nullptr;
    QLineEdit* txtPhi = nullptr;
};

class dlogMmax : public QDialog {
    Q_OBJECT
public:
    explicit dlogMmax(QWidget* parent = nullptr);
    QLabel* Label1 = nullptr;  // heading
    QPushButton* OKButton = nullptr;
    QLineEdit* txtError = nullptr;
    QLineEdit* txtJmax1 = nullptr;
    QLineEdit* txtLmax = nullptr;
    QLineEdit* txtMmax = nullptr;
    QLineEdit* txtMmax1 = nullptr;
};

// One instance of each dialog for the whole run, created hidden with the main window.
struct DialogSet {
    beam::dlogGaussianBeam* dlogGaussianBeam = nullptr;
    beam::dlogMmax* dlogMmax = nullptr;
};

void createDialogs(DialogSet& s, QWidget* parent);

}  // namespace beam
