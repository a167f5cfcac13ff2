// The dialogs this folder owns, with their controls as named members. Each dialog keeps
// its values for as long as the program runs; the behaviour lives in the owner's code.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace sizes {

class dlogDistDisplay : public QDialog {
    Q_OBJECT
public:
    explicit dlogDistDisplay(QWidget* parent = nullptr);
    QRadioButton* optDisp = nullptr;
    QRadioButton* optLinearX = nullptr;
    QRadioButton* optLogX = nullptr;
};

class dlogDistFile : public QDialog {
    Q_OBJECT
public:
    explicit dlogDistFile(QWidget* parent = nullptr);
    QLabel* Label1 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

class dlogDistOption : public QDialog {
    Q_OBJECT
public:
    explicit dlogDistOption(QWidget* parent = nullptr);
    QCheckBox* chkNormalise = nullptr;
    QRadioButton* optActual = nullptr;
    QRadioButton* optNormalise = nullptr;
};

class dlogGammaDist : public QDialog {
    Q_OBJECT
public:
    explicit dlogGammaDist(QWidget* parent = nullptr);
    QLabel* Label3 = nullptr;
    QRadioButton* optGamma1 = nullptr;
    QRadioButton* optGamma3 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

class dlogMultiModal : public QDialog {
    Q_OBJECT
public:
    explicit dlogMultiModal(QWidget* parent = nullptr);
    QLabel* Label1 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cboN = nullptr;
    QComboBox* cboN1 = nullptr;
    QCheckBox* chkDiscrete = nullptr;
    QCheckBox* chkMode1 = nullptr;
    QCheckBox* chkMode2 = nullptr;
    QCheckBox* chkMode3 = nullptr;
    QGroupBox* fraMode[3] = {nullptr, nullptr, nullptr};
    QLineEdit* txtModeR[3] = {nullptr, nullptr, nullptr};   // txtMode1R .. txtMode3R
    QLineEdit* txtModeSD[3] = {nullptr, nullptr, nullptr};  // txtMode1SD .. txtMode3SD
    QLineEdit* txtModeN[3] = {nullptr, nullptr, nullptr};   // txtMode1N .. txtMode3N
    QRadioButton* optDistribNormal = nullptr;
    QRadioButton* optDistribLogNormal = nullptr;
    QRadioButton* optDistribGamma = nullptr;
    QGroupBox* Frame5 = nullptr;  // "Calculations"
    QGroupBox* Frame6 = nullptr;  // "Discrete"
    QLineEdit* txtMinRadius = nullptr;
    QLineEdit* txtMaxRadius = nullptr;
    QRadioButton* optBinLinear = nullptr;
    QRadioButton* optBinLog = nullptr;
    QPushButton* OKButton = nullptr;
};

class dlogPowerLaw : public QDialog {
    Q_OBJECT
public:
    explicit dlogPowerLaw(QWidget* parent = nullptr);
    QLabel* Label11 = nullptr;
    QLabel* Label19 = nullptr;
    QComboBox* cboRadiusMax = nullptr;
    QComboBox* cboRadiusMin = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtRainfallRate = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    // The values the dialog opened with; Cancel puts them back.
    QString openedMin, openedMax, openedRain;
};

// One instance of each dialog for the whole run, created hidden with the main window.
struct DialogSet {
    sizes::dlogDistDisplay* dlogDistDisplay = nullptr;
    sizes::dlogDistFile* dlogDistFile = nullptr;
    sizes::dlogDistOption* dlogDistOption = nullptr;
    sizes::dlogGammaDist* dlogGammaDist = nullptr;
    sizes::dlogMultiModal* dlogMultiModal = nullptr;
    sizes::dlogPowerLaw* dlogPowerLaw = nullptr;
};

void createDialogs(DialogSet& s, QWidget* parent);

}  // namespace sizes
