#include "particles/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace particles {

dlogBurgeroid::dlogBurgeroid(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogBurgeroid");
    auto* form = new QFormLayout(this);
    cboShape = new QComboBox(this);
    cboShape->setObjectName("cboShape");
    form->addRow(cboShape);
}

dlogHeiligenschein::dlogHeiligenschein(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogHeiligenschein");
    auto* form = new QFormLayout(this);
    optSpecular = new QRadioButton(this);
    optSpecular->setObjectName("optSpecular");
    form->addRow(optSpecular);
    txtSlope = new QLineEdit(this);
    txtSlope->setObjectName("txtSlope");
    form->addRow(txtSlope);
}

dlogInhomSphere::dlogInhomSphere(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogInhomSphere");
    auto* form = new QFormLayout(this);
    cboLayers = new QComboBox(this);
    cboLayers->setObjectName("cboLayers");
    form->addRow(cboLayers);
    chkGraphUpdate = new QCheckBox(this);
    chkGraphUpdate->setObjectName("chkGraphUpdate");
    form->addRow(chkGraphUpdate);
    chkSpecial = new QCheckBox(this);
    chkSpecial->setObjectName("chkSpecial");
    form->addRow(chkSpecial);
    chkTimePlot = new QCheckBox(this);
    chkTimePlot->setObjectName("chkTimePlot");
    form->addRow(chkTimePlot);
    optLinear = new QRadioButton("Coated sphere (linear transition)", this);
    optLinear->setObjectName("optLinear");
    form->addRow(optLinear);
    optLinear->hide();
    OptModLuneburg = new QRadioButton("Mod. Luneburg: Sqrt [1 + F -  F r^2]", this);
    OptModLuneburg->setObjectName("OptModLuneburg");
    form->addRow(OptModLuneburg);
    OptModLuneburg->hide();
    Label9 = new QLabel(this);
    Label9->setObjectName("Label9");
    form->addRow(Label9);
    Label9->hide();
    Label10 = new QLabel(this);
    Label10->setObjectName("Label10");
    form->addRow(Label10);
    Label10->hide();
}

dlogMultiple::dlogMultiple(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogMultiple");
    auto* form = new QFormLayout(this);
    cboMultN = new QComboBox(this);
    cboMultN->setObjectName("cboMultN");
    form->addRow(cboMultN);
    cboType = new QComboBox(this);
    cboType->setObjectName("cboType");
    form->addRow(cboType);
    cmdCalc = new QPushButton(this);
    cmdCalc->setObjectName("cmdCalc");
    form->addRow(cmdCalc);
}

void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogBurgeroid = new particles::dlogBurgeroid(parent);
    s.dlogBurgeroid->hide();
    s.dlogHeiligenschein = new particles::dlogHeiligenschein(parent);
    s.dlogHeiligenschein->hide();
    s.dlogInhomSphere = new particles::dlogInhomSphere(parent);
    s.dlogInhomSphere->hide();
    s.dlogMultiple = new particles::dlogMultiple(parent);
    s.dlogMultiple->hide();
}

}  // namespace particles
