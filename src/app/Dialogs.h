// The dialogs this folder owns, with their controls as named members. Each dialog keeps
// its values for as long as the program runs; the behaviour lives in the owner's code.
#pragma once

#include <QDialog>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace app {

class dlogCalibration : public QDialog {
    Q_OBJECT
public:
    explicit dlogCalibration(QWidget* parent = nullptr);
    QLabel* Label1 = nullptr;
    QPushButton* cmdLater = nullptr;
    QPushButton* cmdNever = nullptr;
    QPushButton* cmdYes = nullptr;
    QLineEdit* txtFlag = nullptr;
};

// "Mie (An and Bn)": the order and the coefficient and polarisation of the single-order graphs.
class dlogMieAnBn : public QDialog {
    Q_OBJECT
public:
    explicit dlogMieAnBn(QWidget* parent = nullptr);
    QComboBox* cboYmax = nullptr;
    QCheckBox* chkVector = nullptr;
    QGroupBox* Frame1 = nullptr;  // "Polarisation"
    QGroupBox* Frame2 = nullptr;  // "Value "
    QRadioButton* optAnBn = nullptr;
    QRadioButton* optR121 = nullptr;
    QRadioButton* optT12 = nullptr;
    QRadioButton* optT21 = nullptr;
    QRadioButton* optTE = nullptr;
    QRadioButton* optTM = nullptr;
    QLabel* Label1 = nullptr;    // "n"
    QLineEdit* Text1 = nullptr;  // the order n
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

    // OK accepts an order above 1 (box white, dialog hidden); otherwise the box turns red and
    // the dialog stays up for a correction.
    void OKButton_Click();
    void CancelButton_Click();
    void optTE_Click();
    void optTM_Click();
};

// "Mie resonances": the question before the resonances of a narrow size graph are marked, and
// the settings of the search (highest mode number, criterion). chkResonance keeps the answer.
class dlogResonance : public QDialog {
    Q_OBJECT
public:
    explicit dlogResonance(QWidget* parent = nullptr);
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtLmax = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optAnBn = nullptr;
    QRadioButton* optR11 = nullptr;
    QCheckBox* chkResonance = nullptr;

    void OKButton_Click();      // "Yes"
    void CancelButton_Click();  // "No"
    // Mirrors the mode limit into the partial-wave dialog's "Max L" box.
    void txtLmax_Change();

protected:
    // The close box and Escape count as "No"; the dialog is only hidden, so its settings stay.
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
};

// One instance of each dialog for the whole run, created hidden with the main window.
struct DialogSet {
    app::dlogCalibration* dlogCalibration = nullptr;
    app::dlogMieAnBn* dlogMieAnBn = nullptr;
    app::dlogResonance* dlogResonance = nullptr;
};

void createDialogs(DialogSet& s, QWidget* parent);

}  // namespace app
