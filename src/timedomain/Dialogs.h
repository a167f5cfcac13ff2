// The dialogs this folder owns, with their controls as named members. Each dialog keeps
// its values for as long as the program runs; the behaviour lives in the owner's code.
#pragma once

#include <QDialog>

#include <QImage>
#include <QPixmap>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace timedomain {

class dlogFFT : public QDialog {
    Q_OBJECT
public:
    explicit dlogFFT(QWidget* parent = nullptr);
    QComboBox* cboFFT = nullptr;
    QLineEdit* txtThetaMin = nullptr;
    QLineEdit* txtThetaMax = nullptr;
    QLineEdit* txtFmin = nullptr;
    QLabel* lblFmin = nullptr;
    QLineEdit* txtFmax = nullptr;
    QRadioButton* optFFTreal = nullptr;
    QRadioButton* optFFTcomplex = nullptr;
    QCheckBox* chkSqrt = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* cmdHide = nullptr;
    // The window's close button: the owner's handler, which hides rather than discards, so the
    // list and the values stay for the next opening.
    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* e) override;
};

class dlogImpulse : public QDialog {
    Q_OBJECT
public:
    explicit dlogImpulse(QWidget* parent = nullptr);
    QCheckBox* chkSave = nullptr;
    QCheckBox* chkTimeDelay = nullptr;
    QCheckBox* chkTimeRef = nullptr;
    QCheckBox* chkWavelength = nullptr;
    QCheckBox* chkWavelengthPlot = nullptr;
    QLineEdit* txtWavelength = nullptr;
    QComboBox* cboPulseDuration = nullptr;
    QComboBox* cboPulseShape = nullptr;
    QComboBox* cboFFT = nullptr;
    QComboBox* cbodB = nullptr;
    QComboBox* cboN = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblSample = nullptr;
    QRadioButton* optLog = nullptr;
    QRadioButton* optLinear = nullptr;
    QPushButton* OKButton = nullptr;
    // The persistent drawing of pulse and spectrum, in twips / 15 pixels.
    QLabel* picture = nullptr;
    QImage canvas;
    int ImpulseDialogLoaded = 0;  // 0 while the lists are filled, so that filling computes nothing
};

class dlogTimePlot : public QDialog {
    Q_OBJECT
public:
    explicit dlogTimePlot(QWidget* parent = nullptr);
    QLineEdit* txtRaysGO = nullptr;  // ray order p; the coated sphere's reflection count N
    QLineEdit* txtQ = nullptr;       // coated sphere: chords in the coating
    QLineEdit* txtB = nullptr;       // coated sphere: chords in the core
    QCheckBox* chkNS = nullptr;      // also join the rays past the limiting sine
    QComboBox* cboStep = nullptr;    // tick spacing in impact parameter
    QLineEdit* txtGap = nullptr;     // longest segment drawn, twips
    QCheckBox* chkValues = nullptr;  // print the impact parameters at the ticks
    QLineEdit* txtRI_Surface = nullptr;
    QPushButton* cmdGO = nullptr;
    QPushButton* cmdSW = nullptr;
    QPushButton* CancelButton = nullptr;
};

// One instance of each dialog for the whole run, created hidden with the main window.
struct DialogSet {
    timedomain::dlogFFT* dlogFFT = nullptr;
    timedomain::dlogImpulse* dlogImpulse = nullptr;
    timedomain::dlogTimePlot* dlogTimePlot = nullptr;
};

void createDialogs(DialogSet& s, QWidget* parent);

}  // namespace timedomain
