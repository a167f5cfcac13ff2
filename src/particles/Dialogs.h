// The dialogs this folder owns, with their controls as named members. Each dialog keeps
// its values for as long as the program runs; the behaviour lives in the owner's code.
#pragma once

#include <QDialog>

namespace platform {
class Canvas;
class CanvasWidget;
}  // namespace platform

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace particles {

class dlogBurgeroid : public QDialog {
    Q_OBJECT
public:
    explicit dlogBurgeroid(QWidget* parent = nullptr);
    QLabel* Label1 = nullptr;  // "Drop shape"
    QComboBox* cboShape = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

class dlogHeiligenschein : public QDialog {
    Q_OBJECT
public:
    explicit dlogHeiligenschein(QWidget* parent = nullptr);
    QLineEdit* txtDistance = nullptr;  // L, in sphere radii
    QLineEdit* txtSlope = nullptr;     // gamma, degrees
    QGroupBox* Frame3 = nullptr;       // "Type of reflection"
    QRadioButton* optSpecular = nullptr;
    QRadioButton* optIsotropic = nullptr;
    QLineEdit* txtN = nullptr;
    QRadioButton* optGaussian = nullptr;
    QLineEdit* txtBeamWidth = nullptr;
    QRadioButton* optBackscatter = nullptr;
    QCheckBox *chkZoneA = nullptr, *chkZoneB1 = nullptr, *chkZoneC1 = nullptr, *chkZoneC2 = nullptr,
              *chkZoneC3 = nullptr, *chkZoneB2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

// The settings of the inhomogeneous sphere: the profile, its coefficients, the layer count and
// the recursion version; the profile is drawn on the dialog's own surface.
class dlogInhomSphere : public QDialog {
    Q_OBJECT
public:
    // The window's width and its right column of parameter frames (twips), wide enough for
    // four boxes of index digits side by side.
    static constexpr double kWidth = 8200, kRight = 4500, kRightWidth = 3550;
    explicit dlogInhomSphere(QWidget* parent = nullptr);
    platform::Canvas& canvas();

    platform::CanvasWidget* surface = nullptr;  // the drawing under the controls

    QGroupBox* Frame1 = nullptr;  // "Refractive index equation"
    QRadioButton* optLinear = nullptr;
    QRadioButton* optCosine = nullptr;
    QRadioButton* opt3Layer = nullptr;
    QRadioButton* optLuneburg = nullptr;
    QRadioButton* OptModLuneburg = nullptr;
    QRadioButton* optPolynomial = nullptr;
    QRadioButton* optExponential = nullptr;
    QRadioButton* optSinusoidal = nullptr;
    QRadioButton* OptTanh = nullptr;  // never visible

    QGroupBox* Frame3 = nullptr;  // "No. of layers"
    QComboBox* cboLayers = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QCheckBox* chkGraphUpdate = nullptr;
    QCheckBox* chkSpecial = nullptr;
    QCheckBox* chkTimePlot = nullptr;

    QGroupBox* Frame2 = nullptr;  // both transition profiles
    QLineEdit *txtR1 = nullptr, *txtN1 = nullptr, *txtR2 = nullptr, *txtN2 = nullptr;
    QGroupBox* Frame9 = nullptr;  // 3-layer
    QLineEdit *txt3R1 = nullptr, *txt3R2 = nullptr, *txt3R3 = nullptr, *txt3R4 = nullptr;
    QLineEdit *txt3N1 = nullptr, *txt3N2 = nullptr, *txt3N3 = nullptr, *txt3N4 = nullptr;
    QGroupBox* Frame8 = nullptr;  // Luneburg
    QLabel* Label18 = nullptr;
    QLineEdit *txtLB = nullptr, *txtLC = nullptr;
    QGroupBox* Frame7 = nullptr;  // modified Luneburg
    QLabel* Label17 = nullptr;
    QLineEdit* txtF = nullptr;
    QGroupBox* Frame5 = nullptr;  // polynomial
    QLabel* Label10 = nullptr;    // the polynomial formula with its values
    QLineEdit *txtJ1 = nullptr, *txtK1 = nullptr, *txtL1 = nullptr, *txtM1 = nullptr;
    QGroupBox* Frame4 = nullptr;  // exponential
    QLabel* Label9 = nullptr;     // the exponential formula with its values
    QLineEdit *txtJ = nullptr, *txtK = nullptr, *txtL = nullptr, *txtnMax = nullptr;
    QGroupBox* Frame10 = nullptr;  // sinusoidal
    QLineEdit *txtJ2 = nullptr, *txtK2 = nullptr, *txtL2 = nullptr, *txtM2 = nullptr;

    QGroupBox* Frame6 = nullptr;  // "Version"
    QRadioButton* optOldCode = nullptr;
    QRadioButton* optNewCode = nullptr;
    QCheckBox* chkOverwrite = nullptr;
};

class dlogMultiple : public QDialog {
    Q_OBJECT
public:
    explicit dlogMultiple(QWidget* parent = nullptr);
    QLineEdit* txtNpart = nullptr;  // particles per cubic centimetre
    QComboBox* cboMultN = nullptr;  // the scattering order, editable
    QLineEdit* txtAngleMin = nullptr;
    QLineEdit* txtAngleMax = nullptr;
    QLineEdit* txtDmax = nullptr;
    QLineEdit* txtDstep = nullptr;
    QComboBox* cboType = nullptr;
    QPushButton* cmdCalc = nullptr;  // "OK"
    QPushButton* CancelButton = nullptr;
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
