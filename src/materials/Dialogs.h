// Generated once by scripts/gen_controls.py, then kept by hand by this folder's owner.
// The dialogs this folder owns, with their controls as named members. Each dialog keeps
// its values for as long as the program runs; the behaviour lives in the owner's code.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace materials {

class dlogAir : public QDialog {
    Q_OBJECT
public:
    explicit dlogAir(QWidget* parent = nullptr);
    QLineEdit* txtAirPressure = nullptr;
    QLineEdit* txtAirTemp = nullptr;
};

class dlogDielectric : public QDialog {
    Q_OBJECT
public:
    explicit dlogDielectric(QWidget* parent = nullptr);
    QLineEdit* txtDFimag = nullptr;
    QLineEdit* txtDFreal = nullptr;
};

class dlogDielectric2 : public QDialog {
    Q_OBJECT
public:
    explicit dlogDielectric2(QWidget* parent = nullptr);
    QLineEdit* txtDFreal2 = nullptr;
};

class dlogRI_Formula : public QDialog {
    Q_OBJECT
public:
    explicit dlogRI_Formula(QWidget* parent = nullptr);
    QComboBox* cboMaterial = nullptr;
    QCheckBox* chkIgnore = nullptr;
    QLineEdit* txtB2 = nullptr;
    QLineEdit* txtB3 = nullptr;
    QLineEdit* txtC2 = nullptr;
    QLineEdit* txtC3 = nullptr;
    QLineEdit* txtLambdaMax = nullptr;
    QLineEdit* txtLambdaMin = nullptr;
};

class dlogRI_User1 : public QDialog {
    Q_OBJECT
public:
    explicit dlogRI_User1(QWidget* parent = nullptr);
    QLineEdit* txtMaterial1 = nullptr;
    QLineEdit* txtRI_1_1 = nullptr;
    QLineEdit* txtRI_1_4 = nullptr;
    QLineEdit* txtRI_lambda1_1 = nullptr;
    QLineEdit* txtRI_lambda1_4 = nullptr;
};

class dlogRI_User2 : public QDialog {
    Q_OBJECT
public:
    explicit dlogRI_User2(QWidget* parent = nullptr);
    QLineEdit* txtMaterial2 = nullptr;
};

class dlogRay : public QDialog {
    Q_OBJECT
public:
    explicit dlogRay(QWidget* parent = nullptr);
};

class dlogSegelstein : public QDialog {
    Q_OBJECT
public:
    explicit dlogSegelstein(QWidget* parent = nullptr);
    QLabel* lblSphere = nullptr;
};

class dlogTemp : public QDialog {
    Q_OBJECT
public:
    explicit dlogTemp(QWidget* parent = nullptr);
    QCheckBox* chkRI_Complex = nullptr;
    QLineEdit* txtDensity = nullptr;
    QLineEdit* txtRefractImag = nullptr;
    QLineEdit* txtTemp = nullptr;
};

class dlogTemp2 : public QDialog {
    Q_OBJECT
public:
    explicit dlogTemp2(QWidget* parent = nullptr);
    QLabel* lblRI_Medium = nullptr;
};

// One instance of each dialog for the whole run, created hidden with the main window.
struct DialogSet {
    materials::dlogAir* dlogAir = nullptr;
    materials::dlogDielectric* dlogDielectric = nullptr;
    materials::dlogDielectric2* dlogDielectric2 = nullptr;
    materials::dlogRI_Formula* dlogRI_Formula = nullptr;
    materials::dlogRI_User1* dlogRI_User1 = nullptr;
    materials::dlogRI_User2* dlogRI_User2 = nullptr;
    materials::dlogRay* dlogRay = nullptr;
    materials::dlogSegelstein* dlogSegelstein = nullptr;
    materials::dlogTemp* dlogTemp = nullptr;
    materials::dlogTemp2* dlogTemp2 = nullptr;
};

void createDialogs(DialogSet& s, QWidget* parent);

}  // namespace materials
