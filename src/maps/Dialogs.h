// The dialogs this folder owns, with their controls as named members. Each dialog keeps
// its values for as long as the program runs; the behaviour lives in the owner's code.
#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace maps {

class dlogFFT2 : public QDialog {
    Q_OBJECT
public:
    explicit dlogFFT2(QWidget* parent = nullptr);
    QComboBox* cboBright = nullptr;
    QComboBox* cboLee = nullptr;
    QPushButton* cmdOverPlot = nullptr;
    QRadioButton* optBlack = nullptr;
    QRadioButton* optFalseColour = nullptr;
    QRadioButton* optLinear = nullptr;
    QRadioButton* optLog = nullptr;
    QRadioButton* optRaisedCosine = nullptr;
    QRadioButton* optRectangular = nullptr;
    QRadioButton* optTrueColour = nullptr;
    QLineEdit* txtFmax = nullptr;
};

class dlogMobius : public QDialog {
    Q_OBJECT
public:
    explicit dlogMobius(QWidget* parent = nullptr);
    QGroupBox* Frame9 = nullptr;
    QLabel* Label1 = nullptr;  // caption of txtSunElevation
    QLabel* Label2 = nullptr;  // caption of txtAzimuth
    QPushButton* cmdSimulation = nullptr;
    QLineEdit* txtAngle = nullptr;
    QLineEdit* txtAzimuth = nullptr;
    QLineEdit* txtProgress = nullptr;
    QLineEdit* txtRadius = nullptr;
    QLineEdit* txtRmax = nullptr;
    QLineEdit* txtRstep = nullptr;
    QLineEdit* txtSunElevation = nullptr;
};

// One instance of each dialog for the whole run, created hidden with the main window.
struct DialogSet {
    maps::dlogFFT2* dlogFFT2 = nullptr;
    maps::dlogMobius* dlogMobius = nullptr;
};

void createDialogs(DialogSet& s, QWidget* parent);

}  // namespace maps
