// The dialogs this folder owns, with their controls as named members. Each dialog keeps
// its values for as long as the program runs.
#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace debye {

// "Debye analysis": the size parameter that its OK puts into the main window's size box.
class dlogDebyeSeq : public QDialog {
    Q_OBJECT
public:
    explicit dlogDebyeSeq(QWidget* parent = nullptr);
    QLabel* Label10 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label8 = nullptr;  // "Size parameter x"
    QLabel* Label9 = nullptr;
    QComboBox* cboN1 = nullptr;  // the lowest term of the analysis
    QComboBox* cboN2 = nullptr;  // the highest term
    QLineEdit* txtRefractReal = nullptr;
    // The plot: the rectangular graph, the dots, their labels and colours, the sums.
    QComboBox* cboGraph = nullptr;  // "Amp v Phase", "Amp v p", "Phase v p"
    QCheckBox* chkVector = nullptr;
    QCheckBox* chkRelativePhase = nullptr;
    QCheckBox* chkLabels = nullptr;
    QRadioButton* optN = nullptr;
    QRadioButton* optIntensity = nullptr;
    QLineEdit* txtLabelN = nullptr;
    QCheckBox* chkSquareSum = nullptr;
    QCheckBox* chkSum = nullptr;
    QComboBox* cboN3 = nullptr;      // step of the vector chain
    QCheckBox* chkColors = nullptr;  // "Repeated colours?"
    QCheckBox* chkLog = nullptr;     // "Log colours?"
    QLineEdit* txtSizeX = nullptr;
    QPushButton* OKButton = nullptr;

    // Shows the main window's "Overplot" button, copies the size parameter into its size box and
    // closes.
    void OKButton_Click();
};

// "Multiple ray paths": one box per Debye term 0 .. 50 and a stepped range.
class dlogP : public QDialog {
    Q_OBJECT
public:
    explicit dlogP(QWidget* parent = nullptr);
    QComboBox* cboRays = nullptr;
    std::array<QCheckBox*, 51> chkp{};  // "p = 0" .. "p = 50"
    QCheckBox* chkDiffraction = nullptr;
    QCheckBox* chkMultStep = nullptr;
    QLabel* lblPmax = nullptr;
    QLabel* lblPmin = nullptr;
    QLabel* lblPstep = nullptr;
    QLineEdit* txtPmax = nullptr;
    QLineEdit* txtPmin = nullptr;
    QLineEdit* txtPstep = nullptr;
    QPushButton* cmdSelectAll = nullptr;
    QPushButton* cmdSelectNone = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

    void OKButton_Click();      // closes, then refreshes the selection
    void CancelButton_Click();  // closes; the boxes keep what was changed
    void chkMultStep_Click();   // the Step boxes are shown while "Step" is checked
    void cmdSelectAll_Click();
    void cmdSelectNone_Click();
};

// "Full or partial waves".
class dlogPartial : public QDialog {
    Q_OBJECT
public:
    explicit dlogPartial(QWidget* parent = nullptr);
    QComboBox* cboGraph = nullptr;
    QComboBox* cboPol = nullptr;
    QRadioButton* optFull = nullptr;
    QRadioButton* optPartial = nullptr;
    QLabel* lblMin0 = nullptr;  // "Minimum"
    QLabel* lblMin1 = nullptr;  // "Maximum"
    QLineEdit* txtMin = nullptr;
    QLineEdit* txtMax = nullptr;
    QRadioButton* optAnONLY = nullptr;
    QRadioButton* optBnONLY = nullptr;
    QRadioButton* optAnX = nullptr;
    QRadioButton* optBnX = nullptr;
    QLabel* lblN = nullptr;
    QLineEdit* txtN = nullptr;
    QCheckBox* chkExtend = nullptr;
    QLabel* lblLmax = nullptr;
    QLineEdit* txtLmax = nullptr;  // "Max L": highest mode number of the resonance search
    QGroupBox* fraWavelength = nullptr;
    QCheckBox* chkWavelength = nullptr;
    QLabel* lblLambda = nullptr;
    QLineEdit* txtLambdaMin = nullptr;
    QLineEdit* txtLambdaMax = nullptr;
    QCheckBox* chkCancel = nullptr;
    QCheckBox* chkShowAgain = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

    void optPartial_Click();
    void txtN_change();
    void OKButton_Click();
    void CancelButton_Click();  // marks the run it was shown for as cancelled
};

// "Partial - Internal fields": the equation set of the internal-field coefficients.
class dlogPartialInternal : public QDialog {
    Q_OBJECT
public:
    explicit dlogPartialInternal(QWidget* parent = nullptr);
    QLineEdit* txtF9_fixed = nullptr;
    QGroupBox* Frame1 = nullptr;  // "Equations"
    QRadioButton* optBH = nullptr;
    QRadioButton* optGrandy522 = nullptr;
    QRadioButton* optGrandy388 = nullptr;
    QRadioButton* optGrandy3132 = nullptr;
    QRadioButton* optLock215 = nullptr;
    QRadioButton* optLock418 = nullptr;
    QRadioButton* optLockJOSAA = nullptr;
    QRadioButton* optArruda = nullptr;
    QGroupBox* Frame2 = nullptr;  // "Field equations"
    QRadioButton* optArrudaField = nullptr;
    QRadioButton* optLockField = nullptr;
    QGroupBox* Frame3 = nullptr;  // the terms summed
    QRadioButton* optTerm1 = nullptr;
    QRadioButton* optTerm2 = nullptr;
    QRadioButton* optTerm1_2 = nullptr;
    QCheckBox* chkTest = nullptr;  // "Test": the coefficients only, nothing drawn
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

// One instance of each dialog for the whole run, created hidden with the main window.
struct DialogSet {
    debye::dlogDebyeSeq* dlogDebyeSeq = nullptr;
    debye::dlogP* dlogP = nullptr;
    debye::dlogPartial* dlogPartial = nullptr;
    debye::dlogPartialInternal* dlogPartialInternal = nullptr;
};

void createDialogs(DialogSet& s, QWidget* parent);

}  // namespace debye
