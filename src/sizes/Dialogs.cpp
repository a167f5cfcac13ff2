#include "sizes/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>

namespace sizes {

dlogDistDisplay::dlogDistDisplay(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogDistDisplay");
    auto* form = new QFormLayout(this);
    optDisp = new QRadioButton(this);
    optDisp->setObjectName("optDisp");
    form->addRow(optDisp);
    optLinearX = new QRadioButton(this);
    optLinearX->setObjectName("optLinearX");
    form->addRow(optLinearX);
    optLogX = new QRadioButton(this);
    optLogX->setObjectName("optLogX");
    form->addRow(optLogX);
}

dlogDistFile::dlogDistFile(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogDistFile");
    new QFormLayout(this);  // its controls come with the dialog's own work
}

dlogDistOption::dlogDistOption(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogDistOption");
    auto* form = new QFormLayout(this);
    chkNormalise = new QCheckBox(this);
    chkNormalise->setObjectName("chkNormalise");
    form->addRow(chkNormalise);
    optActual = new QRadioButton(this);
    optActual->setObjectName("optActual");
    form->addRow(optActual);
    optNormalise = new QRadioButton(this);
    optNormalise->setObjectName("optNormalise");
    form->addRow(optNormalise);
}

dlogGammaDist::dlogGammaDist(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogGammaDist");
    auto* form = new QFormLayout(this);
    Label3 = new QLabel(this);
    Label3->setObjectName("Label3");
    form->addRow(Label3);
    optGamma1 = new QRadioButton(this);
    optGamma1->setObjectName("optGamma1");
    form->addRow(optGamma1);
    optGamma3 = new QRadioButton(this);
    optGamma3->setObjectName("optGamma3");
    form->addRow(optGamma3);
}

dlogMultiModal::dlogMultiModal(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogMultiModal");
    auto* form = new QFormLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    form->addRow(Label1);
    Label13 = new QLabel(this);
    Label13->setObjectName("Label13");
    form->addRow(Label13);
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    form->addRow(Label2);
    Label7 = new QLabel(this);
    Label7->setObjectName("Label7");
    form->addRow(Label7);
    cboDistrib = new QComboBox(this);
    cboDistrib->setObjectName("cboDistrib");
    form->addRow(cboDistrib);
    cboN = new QComboBox(this);
    cboN->setObjectName("cboN");
    form->addRow(cboN);
    cboN1 = new QComboBox(this);
    cboN1->setObjectName("cboN1");
    form->addRow(cboN1);
    cboSD = new QComboBox(this);
    cboSD->setObjectName("cboSD");
    form->addRow(cboSD);
    cboYmin = new QComboBox(this);
    cboYmin->setObjectName("cboYmin");
    form->addRow(cboYmin);
    chkDiscrete = new QCheckBox(this);
    chkDiscrete->setObjectName("chkDiscrete");
    form->addRow(chkDiscrete);
    optDistribGamma = new QRadioButton(this);
    optDistribGamma->setObjectName("optDistribGamma");
    form->addRow(optDistribGamma);
    optDistribLogNormal = new QRadioButton(this);
    optDistribLogNormal->setObjectName("optDistribLogNormal");
    form->addRow(optDistribLogNormal);
}

dlogPowerLaw::dlogPowerLaw(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogPowerLaw");
    auto* form = new QFormLayout(this);
    Label11 = new QLabel(this);
    Label11->setObjectName("Label11");
    form->addRow(Label11);
    Label19 = new QLabel(this);
    Label19->setObjectName("Label19");
    form->addRow(Label19);
    cboRadiusMax = new QComboBox(this);
    cboRadiusMax->setObjectName("cboRadiusMax");
    form->addRow(cboRadiusMax);
    cboRadiusMin = new QComboBox(this);
    cboRadiusMin->setObjectName("cboRadiusMin");
    form->addRow(cboRadiusMin);
}

void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogDistDisplay = new sizes::dlogDistDisplay(parent);
    s.dlogDistDisplay->hide();
    s.dlogDistFile = new sizes::dlogDistFile(parent);
    s.dlogDistFile->hide();
    s.dlogDistOption = new sizes::dlogDistOption(parent);
    s.dlogDistOption->hide();
    s.dlogGammaDist = new sizes::dlogGammaDist(parent);
    s.dlogGammaDist->hide();
    s.dlogMultiModal = new sizes::dlogMultiModal(parent);
    s.dlogMultiModal->hide();
    s.dlogPowerLaw = new sizes::dlogPowerLaw(parent);
    s.dlogPowerLaw->hide();
}

}  // namespace sizes
