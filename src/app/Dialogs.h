// Generated once by scripts/gen_controls.py, then kept by hand by this folder's owner.
// The dialogs this folder owns, with their controls as named members. Each dialog keeps
// its values for as long as the program runs; the behaviour lives in the owner's code.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace app {

class dlogCalibration : public QDialog {
    Q_OBJECT
public:
    explicit dlogCalibration(QWidget* parent = nullptr);
    QPushButton* cmdLater = nullptr;
    QPushButton* cmdNever = nullptr;
    QPushButton* cmdYes = nullptr;
    QLineEdit* txtFlag = nullptr;
};

class dlogMieAnBn : public QDialog {
    Q_OBJECT
public:
    explicit dlogMieAnBn(QWidget* parent = nullptr);
    QComboBox* cboYmax = nullptr;
    QCheckBox* chkVector = nullptr;
    QRadioButton* optAnBn = nullptr;
    QRadioButton* optR121 = nullptr;
    QRadioButton* optT12 = nullptr;
    QRadioButton* optT21 = nullptr;
    QRadioButton* optTE = nullptr;
    QRadioButton* optTM = nullptr;
};

class dlogResonance : public QDialog {
    Q_OBJECT
public:
    explicit dlogResonance(QWidget* parent = nullptr);
    QCheckBox* chkResonance = nullptr;
};

// One instance of each dialog for the whole run, created hidden with the main window.
struct DialogSet {
    app::dlogCalibration* dlogCalibration = nullptr;
    app::dlogMieAnBn* dlogMieAnBn = nullptr;
    app::dlogResonance* dlogResonance = nullptr;
};

void createDialogs(DialogSet& s, QWidget* parent);

}  // namespace app
