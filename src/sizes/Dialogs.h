// The dialogs this folder owns, with their controls as named members. Each dialog keeps
// its values for as long as the program runs; the behaviour lives in the owner's code.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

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
};

class dlogMultiModal : public QDialog {
    Q_OBJECT
public:
    explicit dlogMultiModal(QWidget* parent = nullptr);
    QLabel* Label1 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label7 = nullptr;
    QComboBox* cboDistrib = nullptr;
    QComboBox* cboN = nullptr;
    QComboBox* cboN1 = nullptr;
    QComboBox* cboSD = nullptr;
    QComboBox* cboYmin = nullptr;
    QCheckBox* chkDiscrete = nullptr;
    QRadioButton* optDistribGamma = nullptr;
    QRadioButton* optDistribLogNormal = nullptr;
};

class dlogPowerLaw : public QDialog {
    Q_OBJECT
public:
    explicit dlogPowerLaw(QWidget* parent = nullptr);
    QLabel* Label11 = nullptr;
    QLabel* Label19 = nullptr;
    QComboBox* cboRadiusMax = nullptr;
    QComboBox* cboRadiusMin = nullptr;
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
