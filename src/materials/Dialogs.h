// The material dialogs, with their controls as named members. Each dialog keeps its values for
// as long as the program runs; the behaviour lives in the handlers (Materials.h).
#pragma once

#include <QDialog>

// Forward declarations are enough because the dialogs hold pointers only. Code that uses a control
// must include that control's Qt header itself.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace materials {

// Shared by the sphere and the medium: a temperature or pressure entered for one applies to the
// other as well.
class dlogAir : public QDialog {
    Q_OBJECT
public:
    explicit dlogAir(QWidget* parent = nullptr);
    QLineEdit* txtAirPressure = nullptr;
    QLineEdit* txtAirTemp = nullptr;
    QPushButton* OKButton = nullptr;
};

class dlogDielectric : public QDialog {
    Q_OBJECT
public:
    explicit dlogDielectric(QWidget* parent = nullptr);
    QLineEdit* txtDFimag = nullptr;
    QLineEdit* txtDFreal = nullptr;
    QPushButton* OKButton = nullptr;
};

// Its box has a name of its own, but OKButton is repeated from dialog to dialog, so object names
// are unique only within one dialog.
class dlogDielectric2 : public QDialog {
    Q_OBJECT
public:
    explicit dlogDielectric2(QWidget* parent = nullptr);
    QLineEdit* txtDFreal2 = nullptr;
    QPushButton* OKButton = nullptr;
};

// Label8, Label9, both range boxes and chkIgnore start disabled, as does cmdSave.
class dlogRI_Formula : public QDialog {
    Q_OBJECT
public:
    explicit dlogRI_Formula(QWidget* parent = nullptr);
    QComboBox* cboMaterial = nullptr;
    QLineEdit* txtB1 = nullptr;
    QLineEdit* txtB2 = nullptr;
    QLineEdit* txtB3 = nullptr;
    QLineEdit* txtC1 = nullptr;
    QLineEdit* txtC2 = nullptr;
    QLineEdit* txtC3 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* txtLambdaMax = nullptr;
    QLineEdit* txtLambdaMin = nullptr;
    QCheckBox* chkIgnore = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdRestore = nullptr;
    QPushButton* OKButton = nullptr;
};

// The templates in Internal.h and the reset and layout templates use these members by name, so a
// rename has to be made in both table dialogs together.
class dlogRI_User1 : public QDialog {
    Q_OBJECT
public:
    explicit dlogRI_User1(QWidget* parent = nullptr);
    // Gives the templates one spelling for the material box, whose member name differs between the
    // two table dialogs.
    QLineEdit* txtMaterial() const { return txtMaterial1; }
    QLineEdit* txtMaterial1 = nullptr;
    QLineEdit* txtRI_lambda1_1 = nullptr;
    QLineEdit* txtRI_lambda1_2 = nullptr;
    QLineEdit* txtRI_lambda1_3 = nullptr;
    QLineEdit* txtRI_lambda1_4 = nullptr;
    QLineEdit* txtRI_1_1 = nullptr;
    QLineEdit* txtRI_1_2 = nullptr;
    QLineEdit* txtRI_1_3 = nullptr;
    QLineEdit* txtRI_1_4 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

// Same table members as dlogRI_User1, but the values are independent of it.
class dlogRI_User2 : public QDialog {
    Q_OBJECT
public:
    explicit dlogRI_User2(QWidget* parent = nullptr);
    void Form_Load() {}
    QLineEdit* txtMaterial() const { return txtMaterial2; }
    QLineEdit* txtMaterial2 = nullptr;
    QLineEdit* txtRI_lambda1_1 = nullptr;
    QLineEdit* txtRI_lambda1_2 = nullptr;
    QLineEdit* txtRI_lambda1_3 = nullptr;
    QLineEdit* txtRI_lambda1_4 = nullptr;
    QLineEdit* txtRI_1_1 = nullptr;
    QLineEdit* txtRI_1_2 = nullptr;
    QLineEdit* txtRI_1_3 = nullptr;
    QLineEdit* txtRI_1_4 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* cmdCancel = nullptr;
};

class dlogRay : public QDialog {
    Q_OBJECT
public:
    explicit dlogRay(QWidget* parent = nullptr);
    QCheckBox* chkRI_Complex = nullptr;
    QPushButton* OKButton = nullptr;
};

// Its check box follows that of dlogTemp at each click there, and is copied back to it on OK.
class dlogSegelstein : public QDialog {
    Q_OBJECT
public:
    explicit dlogSegelstein(QWidget* parent = nullptr);
    QLabel* lblSphere = nullptr;
    QCheckBox* chkRI_Complex = nullptr;
    QPushButton* OKButton = nullptr;
};

// Its chkRI_Complex is more than a local choice: the Segelstein and Ray menu handlers take their
// captions from it after their own dialogs have closed.
class dlogTemp : public QDialog {
    Q_OBJECT
public:
    explicit dlogTemp(QWidget* parent = nullptr);
    QCheckBox* chkRI_Complex = nullptr;
    QLineEdit* txtDensity = nullptr;
    QLineEdit* txtRefractImag = nullptr;
    QLineEdit* txtTemp = nullptr;
    QPushButton* OKButton = nullptr;
};

// The medium's water dialog, without a choice of complex values.
class dlogTemp2 : public QDialog {
    Q_OBJECT
public:
    explicit dlogTemp2(QWidget* parent = nullptr);
    QLabel* lblRI_Medium = nullptr;
    QLineEdit* txtDensity = nullptr;
    QLineEdit* txtTemp = nullptr;
    QPushButton* OKButton = nullptr;
};

// One instance of each dialog for the whole run, created hidden with the main window.
struct DialogSet {
    // The types are written with materials:: because each member has the name of its class.
    // Unqualified, that name would change its meaning inside the struct, which C++ does not allow.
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

// Fills all ten pointers, and the dialogs belong to parent. The handlers use these pointers
// without a null check, so this has to run before any of them.
void createDialogs(DialogSet& s, QWidget* parent);

}  // namespace materials
