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

namespace particles {

class dlogBurgeroid : public QDialog {
    Q_OBJECT
public:
    explicit dlogBurgeroid(QWidget* parent = nullptr);
    QComboBox* cboShape = nullptr;
};

class dlogHeiligenschein : public QDialog {
    Q_OBJECT
public:
    explicit dlogHeiligenschein(QWidget* parent = nullptr);
    QRadioButton* optSpecular = nullptr;
    QLineEdit* txtSlope = nullptr;
};

class dlogInhomSphere : public QDialog {
    Q_OBJECT
public:
    explicit dlogInhomSphere(QWidget* parent = nullptr);
    QComboBox* cboLayers = nullptr;
    QCheckBox* chkGraphUpdate = nullptr;
    QCheckBox* chkSpecial = nullptr;
    QCheckBox* chkTimePlot = nullptr;
    QRadioButton* optLinear = nullptr;       // "Coated sphere (linear transition)"
    QRadioButton* OptModLuneburg = nullptr;  // "Mod. Luneburg: Sqrt [1 + F -  F r^2]"
    QLabel* Label9 = nullptr;                // the exponential formula with its values
    QLabel* Label10 = nullptr;               // the polynomial formula with its values
};

class dlogMultiple : public QDialog {
    Q_OBJECT
public:
    explicit dlogMultiple(QWidget* parent = nullptr);
    QComboBox* cboMultN = nullptr;
    QComboBox* cboType = nullptr;
    QPushButton* cmdCalc = nullptr;
};

// One instance of each dialog for the whole run, created hidden with the main window.
struct DialogSet {
    particles::dlogBurgeroid* dlogBurgeroid = nullptr;
    particles::dlogHeiligenschein* dlogHeiligenschein = nullptr;
    particles::dlogInhomSphere* dlogInhomSphere = nullptr;
    particles::dlogMultiple* dlogMultiple = nullptr;
};

void createDialogs(DialogSet& s, QWidget* parent);

}  // namespace particles
