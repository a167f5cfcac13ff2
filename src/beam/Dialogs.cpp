/*
 * Builds the beam dialog and the series-limits dialog: their controls, start values and first
 * visibility. No signals are connected here; other code reaches the controls through the public
 * members, and each object name repeats its member's name. Both dialogs are made once and hidden
 * rather than destroyed, which is how entries last from one run to the next.
 */
#include "beam/Dialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace beam {

namespace {

// The text is set just for classes that have setText. QGroupBox has none, so its title is set
// separately after the call.
template <class T>
T* named(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* c = new T(parent);
    c->setObjectName(name);
    if constexpr (requires { c->setText(text); }) c->setText(text);
    return c;
}

}  // namespace

// Rows appear in the order of the addRow calls. A control hidden here stays hidden when the dialog
// opens, until code shows it explicitly.
dlogGaussianBeam::dlogGaussianBeam(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogGaussianBeam");
    setWindowTitle("Gaussian beam");
    auto* form = new QFormLayout(this);
    txtBeamXF = named<QLineEdit>(this, "txtBeamXF", "0");
    form->addRow("Beam centre x0 (um)", txtBeamXF);
    txtBeamYF = named<QLineEdit>(this, "txtBeamYF", "-40");
    form->addRow("Beam centre y0 (um)", txtBeamYF);
    txtBeamZF = named<QLineEdit>(this, "txtBeamZF", "0");
    form->addRow("Beam centre z0 (um)", txtBeamZF);
    txtBeamWo = named<QLineEdit>(this, "txtBeamWo", "20");
    form->addRow("Beam half-width w0 (um)", txtBeamWo);
    // Made by hand, unlike the captions of the rows above, so that a member can reach it.
    Label4 = named<QLabel>(this, "Label4", "Tilt (degrees)");
    txtPhi = named<QLineEdit>(this, "txtPhi", "90");
    // Blocks typing only; setText from code still works.
    txtPhi->setReadOnly(true);
    form->addRow(Label4, txtPhi);
    chkLock = named<QCheckBox>(this, "chkLock", "Use Lock's definition of polarisation?");
    form->addRow(chkLock);
    chkOrthogonal = named<QCheckBox>(this, "chkOrthogonal", "Suppress cross-polarisation?");
    chkOrthogonal->hide();
    form->addRow(chkOrthogonal);
    chkTest = named<QCheckBox>(this, "chkTest", "Approximation");
    chkTest->hide();
    form->addRow(chkTest);
    // Addresses of the members, so the loop can store each box as it makes it. The order matters:
    // k = 6 fills chkTerm7 and names it "chkTerm7".
    QCheckBox** terms[] = {&chkTerm1, &chkTerm2, &chkTerm3, &chkTerm4, &chkTerm5,
                           &chkTerm6, &chkTerm7, &chkTerm8, &chkTerm9};
    for (int k = 0; k < 9; ++k) {
        const QString n = QString::number(k + 1);
        auto* c = new QCheckBox("Show term " + n + "?", this);
        c->setObjectName("chkTerm" + n);
        c->setChecked(true);
        if (k != 0 && k != 1 && k != 6) c->hide();  // terms 1, 2 and 7 shown at first
        *terms[k] = c;
        form->addRow(c);
    }
    QCheckBox** letters[] = {&chkTermA, &chkTermB, &chkTermC, &chkTermD, &chkTermE, &chkTermF};
    for (int k = 0; k < 6; ++k) {
        // k = 2 gives "C", hence the caption "C" and the name "chkTermC".
        const QString n = QString(QChar('A' + k));
        auto* c = new QCheckBox(n, this);
        c->setObjectName("chkTerm" + n);
        c->setChecked(true);
        *letters[k] = c;
        form->addRow(c);
    }
    Frame2 = named<QGroupBox>(this, "Frame2");
    Frame2->setTitle("Approximation type");
    auto* types = new QVBoxLayout(Frame2);
    // The three buttons share Frame2 as parent, which is what makes Qt treat them as one exclusive
    // group.
    opt_23Aug = named<QRadioButton>(Frame2, "opt_23Aug", "23 Aug 2017");
    opt_23Aug->setChecked(true);
    opt_7Nov = named<QRadioButton>(Frame2, "opt_7Nov", "7 Nov 2017");
    opt_Eq29 = named<QRadioButton>(Frame2, "opt_Eq29", "Eq. 29");
    types->addWidget(opt_23Aug);
    types->addWidget(opt_7Nov);
    types->addWidget(opt_Eq29);
    form->addRow(Frame2);
    // Its parent is the dialog, so it stands outside that group and cannot clear the chosen type.
    optXLog = named<QRadioButton>(this, "optXLog");
    optXLog->hide();
    form->addRow(optXLog);
    OKButton = named<QPushButton>(this, "OKButton", "OK");
    form->addRow(OKButton);
    cmdCancel = named<QPushButton>(this, "cmdCancel", "Cancel");
    cmdCancel->hide();
    form->addRow(cmdCancel);
    Frame1 = named<QGroupBox>(this, "Frame1");
    Frame1->setTitle("Warning: Results may be inaccurate");
    Frame1->hide();
    auto* warning = new QVBoxLayout(Frame1);
    lblWarning = named<QLabel>(Frame1, "lblWarning");
    lblWarning->setStyleSheet("color: red");
    // The label is hidden on its own as well as through Frame1, so a warning appears once both
    // have been shown.
    lblWarning->hide();
    Label5 = named<QLabel>(Frame1, "Label5");
    Label5->hide();
    warning->addWidget(lblWarning);
    warning->addWidget(Label5);
    form->addRow(Frame1);
    Label6 = named<QLabel>(this, "Label6");
    form->addRow(Label6);
}

// The boxes for Lmax, Mmax and Mmax1 start empty because a run writes its computed limits there.
dlogMmax::dlogMmax(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogMmax");
    setWindowTitle("Maxium value of m");
    auto* form = new QFormLayout(this);
    Label1 = named<QLabel>(this, "Label1", "Set values of Lmax and Mmax");
    form->addRow(Label1);
    txtLmax = named<QLineEdit>(this, "txtLmax");
    form->addRow("Lmax", txtLmax);
    txtMmax = named<QLineEdit>(this, "txtMmax");
    form->addRow("Mmax", txtMmax);
    txtMmax1 = named<QLineEdit>(this, "txtMmax1");
    form->addRow("Mmax1", txtMmax1);
    txtJmax1 = named<QLineEdit>(this, "txtJmax1", "1000");
    form->addRow("Jmax1", txtJmax1);
    // The Debye run reads this box as its cutoff and does not write it, so an entry lasts until
    // the user changes it.
    txtError = named<QLineEdit>(this, "txtError", "1E-20");
    form->addRow("Error", txtError);
    OKButton = named<QPushButton>(this, "OKButton", "OK");
    form->addRow(OKButton);
}

// Meant to be called once: a second call would replace the pointers while the first dialogs live
// on under their parent.
void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogGaussianBeam = new beam::dlogGaussianBeam(parent);
    s.dlogGaussianBeam->hide();
    s.dlogMmax = new beam::dlogMmax(parent);
    s.dlogMmax->hide();
}

}  // namespace beam
