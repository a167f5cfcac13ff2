#include "coated/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace coated {

dlogCoatedSphere::dlogCoatedSphere(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogCoatedSphere");
    auto* form = new QFormLayout(this);
    Frame1 = new QGroupBox("Recursion type", this);
    Frame1->setObjectName("Frame1");
    form->addRow(Frame1);
    Frame1->hide();
    Frame6 = new QGroupBox(this);
    Frame6->setObjectName("Frame6");
    form->addRow(Frame6);
    cboA = new QComboBox(this);
    cboA->setObjectName("cboA");
    form->addRow(cboA);
    cboB = new QComboBox(this);
    cboB->setObjectName("cboB");
    form->addRow(cboB);
    cboMax = new QComboBox(this);
    cboMax->setObjectName("cboMax");
    form->addRow(cboMax);
    cboMin = new QComboBox(this);
    cboMin->setObjectName("cboMin");
    form->addRow(cboMin);
    cboP = new QComboBox(this);
    cboP->setObjectName("cboP");
    form->addRow(cboP);
    cboQ = new QComboBox(this);
    cboQ->setObjectName("cboQ");
    form->addRow(cboQ);
    cboR = new QComboBox(this);
    cboR->setObjectName("cboR");
    form->addRow(cboR);
    cboRAB = new QComboBox(this);
    cboRAB->setObjectName("cboRAB");
    form->addRow(cboRAB);
    cboRIcore = new QComboBox(this);
    cboRIcore->setObjectName("cboRIcore");
    form->addRow(cboRIcore);
    cboRImedium = new QComboBox(this);
    cboRImedium->setObjectName("cboRImedium");
    form->addRow(cboRImedium);
    cboRIshell = new QComboBox(this);
    cboRIshell->setObjectName("cboRIshell");
    form->addRow(cboRIshell);
    chkDebye = new QCheckBox(this);
    chkDebye->setObjectName("chkDebye");
    form->addRow(chkDebye);
    lblCoreMaterial = new QLabel(this);
    lblCoreMaterial->setObjectName("lblCoreMaterial");
    form->addRow(lblCoreMaterial);
    lblMediumMaterial = new QLabel(this);
    lblMediumMaterial->setObjectName("lblMediumMaterial");
    form->addRow(lblMediumMaterial);
    lblShellMaterial = new QLabel(this);
    lblShellMaterial->setObjectName("lblShellMaterial");
    form->addRow(lblShellMaterial);
    optFixedCore = new QRadioButton(this);
    optFixedCore->setObjectName("optFixedCore");
    form->addRow(optFixedCore);
    optFixedRatio = new QRadioButton(this);
    optFixedRatio->setObjectName("optFixedRatio");
    form->addRow(optFixedRatio);
    optFixedShell = new QRadioButton(this);
    optFixedShell->setObjectName("optFixedShell");
    form->addRow(optFixedShell);
    optPQ = new QRadioButton(this);
    optPQ->setObjectName("optPQ");
    form->addRow(optPQ);
    optPQR = new QRadioButton(this);
    optPQR->setObjectName("optPQR");
    form->addRow(optPQR);
    optRAB = new QRadioButton(this);
    optRAB->setObjectName("optRAB");
    form->addRow(optRAB);
    txtCoreRadius = new QLineEdit(this);
    txtCoreRadius->setObjectName("txtCoreRadius");
    form->addRow(txtCoreRadius);
    txtDegen = new QLineEdit(this);
    txtDegen->setObjectName("txtDegen");
    form->addRow(txtDegen);
    txtF9_max = new QLineEdit(this);
    txtF9_max->setObjectName("txtF9_max");
    form->addRow(txtF9_max);
    txtF9_min = new QLineEdit(this);
    txtF9_min->setObjectName("txtF9_min");
    form->addRow(txtF9_min);
    txtF9_step = new QLineEdit(this);
    txtF9_step->setObjectName("txtF9_step");
    form->addRow(txtF9_step);
    txtLambda = new QLineEdit(this);
    txtLambda->setObjectName("txtLambda");
    form->addRow(txtLambda);
    txtRIcore = new QLineEdit(this);
    txtRIcore->setObjectName("txtRIcore");
    form->addRow(txtRIcore);
    txtRIcoreImag = new QLineEdit(this);
    txtRIcoreImag->setObjectName("txtRIcoreImag");
    form->addRow(txtRIcoreImag);
    txtRImedium = new QLineEdit(this);
    txtRImedium->setObjectName("txtRImedium");
    form->addRow(txtRImedium);
    txtRIshell = new QLineEdit(this);
    txtRIshell->setObjectName("txtRIshell");
    form->addRow(txtRIshell);
    txtRIshellImag = new QLineEdit(this);
    txtRIshellImag->setObjectName("txtRIshellImag");
    form->addRow(txtRIshellImag);
    txtRefractMedium = new QLineEdit(this);
    txtRefractMedium->setObjectName("txtRefractMedium");
    form->addRow(txtRefractMedium);
    txtShellRadius = new QLineEdit(this);
    txtShellRadius->setObjectName("txtShellRadius");
    form->addRow(txtShellRadius);
    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    form->addRow(OKButton);
    OKButton->hide();
}

void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogCoatedSphere = new coated::dlogCoatedSphere(parent);
    s.dlogCoatedSphere->hide();
}

}  // namespace coated
