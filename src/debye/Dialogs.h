// The dialogs this folder owns, with their controls as named members. Each dialog keeps
// its values for as long as the program runs; the behaviour lives in the owner's code.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace debye {

class dlogDebyeSeq : public QDialog {
    Q_OBJECT
public:
    explicit dlogDebyeSeq(QWidget* parent = nullptr);
    QLabel* Label10 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QComboBox* cboN2 = nullptr;
    QLineEdit* txtRefractReal = nullptr;
    QLineEdit* txtSizeX = nullptr;
};

class dlogP : public QDialog {
    Q_OBJECT
public:
    explicit dlogP(QWidget* parent = nullptr);
    QComboBox* cboRays = nullptr;
    QCheckBox* chkDiffraction = nullptr;
    QCheckBox* chkMultStep = nullptr;
    QLabel* lblPmax = nullptr;
    QLabel* lblPmin = nullptr;
    QLabel* lblPstep = nullptr;
    QLineEdit* txtPmax = nullptr;
    QLineEdit* txtPmin = nullptr;
    QLineEdit* txtPstep = nullptr;
};

class dlogPartial : public QDialog {
    Q_OBJECT
public:
    explicit dlogPartial(QWidget* parent = nullptr);
    QComboBox* cboGraph = nullptr;
    QComboBox* cboPol = nullptr;
    QCheckBox* chkCancel = nullptr;
    QCheckBox* chkExtend = nullptr;
    QCheckBox* chkShowAgain = nullptr;
    QRadioButton* optAnONLY = nullptr;
    QRadioButton* optAnX = nullptr;
    QRadioButton* optBnONLY = nullptr;
    QRadioButton* optBnX = nullptr;
    QRadioButton* optPartial = nullptr;
    QLineEdit* txtMax = nullptr;
    QLineEdit* txtMin = nullptr;
    QLineEdit* txtN = nullptr;
};

class dlogPartialInternal : public QDialog {
    Q_OBJECT
public:
    explicit dlogPartialInternal(QWidget* parent = nullptr);
    QLineEdit* txtF9_fixed = nullptr;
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
