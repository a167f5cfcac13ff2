// The dialogs this folder owns, with their controls as named members. Each dialog keeps
// its values for as long as the program runs; the behaviour lives in the owner's code.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace maps {

// "FFT map": the maximum frequency, window function, display scale and colours of Fourier maps.
class dlogFFT2 : public QDialog {
    Q_OBJECT
public:
    explicit dlogFFT2(QWidget* parent = nullptr);
    QLabel* lblFmax = nullptr;
    QLineEdit* txtFmax = nullptr;  // cycles per degree
    QGroupBox* fraWindow = nullptr;
    QRadioButton* optRectangular = nullptr;
    QRadioButton* optRaisedCosine = nullptr;
    QGroupBox* fraDisplay = nullptr;
    QRadioButton* optLinear = nullptr;
    QRadioButton* optLog = nullptr;
    QGroupBox* fraColour = nullptr;
    QRadioButton* optBlack = nullptr;
    QRadioButton* optTrueColour = nullptr;
    QRadioButton* optFalseColour = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

// "Mobius shift": the sun elevation and the scattering azimuth, in degrees.
class dlogMobius : public QDialog {
    Q_OBJECT
public:
    explicit dlogMobius(QWidget* parent = nullptr);
    QLabel* Label1 = nullptr;  // caption of txtSunElevation
    QLineEdit* txtSunElevation = nullptr;
    QLabel* Label2 = nullptr;  // caption of txtAzimuth
    QLineEdit* txtAzimuth = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

// One instance of each dialog for the whole run, created hidden with the main window.
struct DialogSet {
    maps::dlogFFT2* dlogFFT2 = nullptr;
    maps::dlogMobius* dlogMobius = nullptr;
};

void createDialogs(DialogSet& s, QWidget* parent);

}  // namespace maps
