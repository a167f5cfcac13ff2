#include "beam/Dialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace beam {

dlogGaussianBeam::dlogGaussianBeam(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogGaussianBeam");
    auto* form = new QFormLayout(this);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    form->addRow(Frame1);
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName("Frame2");
    form->addRow(Frame2);
    Label4 = new QLabel(this);
    Label4->setObjectName("Label4");
    form->addRow(Label4);
    Label5 = new QLabel(this);
    Label5->setObjectName("Label5");
    form->addRow(Label5);
    Label6 = new QLabel(this);
    Label6->setObjectName("Label6");
    form->addRow(Label6);
    chkLock = new QCheckBox(this);
    chkLock->setObjectName("chkLock");
    form->addRow(chkLock);
    chkOrthogonal = new QCheckBox(this);
    chkOrthogonal->setObjectName("chkOrthogonal");
    form->addRow(chkOrthogonal);
    chkTerm1 = new QCheckBox(this);
    chkTerm1->setObjectName("chkTerm1");
    form->addRow(chkTerm1);
    chkTerm2 = new QCheckBox(this);
    chkTerm2->setObjectName("chkTerm2");
    form->addRow(chkTerm2);
    chkTerm3 = new QCheckBox(this);
    chkTerm3->setObjectName("chkTerm3");
    form->addRow(chkTerm3);
    chkTerm9 = new QCheckBox(this);
    chkTerm9->setObjectName("chkTerm9");
    form->addRow(chkTerm9);
    chkTermA = new QCheckBox(this);
    chkTermA->setObjectName("chkTermA");
    form->addRow(chkTermA);
    chkTermD = new QCheckBox(this);
    chkTermD->setObjectName("chkTermD");
    form->addRow(chkTermD);
    chkTermF = new QCheckBox(this);
    chkTermF->setObjectName("chkTermF");
    form->addRow(chkTermF);
    chkTest = new QCheckBox(this);
    chkTest->setObjectName("chkTest");
    form->addRow(chkTest);
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName("cmdCancel");
    form->addRow(cmdCancel);
    lblWarning = new QLabel(this);
    lblWarning->setObjectName("lblWarning");
    form->addRow(lblWarning);
    optXLog = new QRadioButton(this);
    optXLog->setObjectName("optXLog");
    form->addRow(optXLog);
    opt_23Aug = new QRadioButton(this);
    opt_23Aug->setObjectName("opt_23Aug");
    form->addRow(opt_23Aug);
    opt_7Nov = new QRadioButton(this);
    opt_7Nov->setObjectName("opt_7Nov");
    form->addRow(opt_7Nov);
    opt_Eq29 = new QRadioButton(this);
    opt_Eq29->setObjectName("opt_Eq29");
    form->addRow(opt_Eq29);
    txtBeamWo = new QLineEdit(this);
    txtBeamWo->setObjectName("txtBeamWo");
    form->addRow(txtBeamWo);
    txtBeamXF = new QLineEdit(this);
    txtBeamXF->setObjectName("txtBeamXF");
    form->addRow(txtBeamXF);
    txtBeamYF = new QLineEdit(this);
    txtBeamYF->setObjectName("txtBeamYF");
    form->addRow(txtBeamYF);
    txtBeamZF = new QLineEdit(this);
    txtBeamZF->setObjectName("txtBeamZF");
    form->addRow(txtBeamZF);
    txtPhi = new QLineEdit(this);
    txtPhi->setObjectName("txtPhi");
    form->addRow(txtPhi);
}

dlogMmax::dlogMmax(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogMmax");
    auto* form = new QFormLayout(this);
    txtError = new QLineEdit(this);
    txtError->setObjectName("txtError");
    form->addRow(txtError);
    txtJmax1 = new QLineEdit(this);
    txtJmax1->setObjectName("txtJmax1");
    form->addRow(txtJmax1);
    txtLmax = new QLineEdit(this);
    txtLmax->setObjectName("txtLmax");
    form->addRow(txtLmax);
    txtMmax = new QLineEdit(this);
    txtMmax->setObjectName("txtMmax");
    form->addRow(txtMmax);
    txtMmax1 = new QLineEdit(this);
    txtMmax1->setObjectName("txtMmax1");
    form->addRow(txtMmax1);
}

void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogGaussianBeam = new beam::dlogGaussianBeam(parent);
    s.dlogGaussianBeam->hide();
    s.dlogMmax = new beam::dlogMmax(parent);
    s.dlogMmax->hide();
}

}  // namespace beam
