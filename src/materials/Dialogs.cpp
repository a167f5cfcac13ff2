// Generated once by scripts/gen_controls.py, then kept by hand by this folder's owner.
#include "materials/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QFormLayout>

namespace materials {

dlogAir::dlogAir(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogAir");
    auto* form = new QFormLayout(this);
    txtAirPressure = new QLineEdit(this); txtAirPressure->setObjectName("txtAirPressure"); form->addRow(txtAirPressure);
    txtAirTemp = new QLineEdit(this); txtAirTemp->setObjectName("txtAirTemp"); form->addRow(txtAirTemp);
}

dlogDielectric::dlogDielectric(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogDielectric");
    auto* form = new QFormLayout(this);
    txtDFimag = new QLineEdit(this); txtDFimag->setObjectName("txtDFimag"); form->addRow(txtDFimag);
    txtDFreal = new QLineEdit(this); txtDFreal->setObjectName("txtDFreal"); form->addRow(txtDFreal);
}

dlogDielectric2::dlogDielectric2(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogDielectric2");
    auto* form = new QFormLayout(this);
    txtDFreal2 = new QLineEdit(this); txtDFreal2->setObjectName("txtDFreal2"); form->addRow(txtDFreal2);
}

dlogRI_Formula::dlogRI_Formula(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogRI_Formula");
    auto* form = new QFormLayout(this);
    cboMaterial = new QComboBox(this); cboMaterial->setObjectName("cboMaterial"); form->addRow(cboMaterial);
    chkIgnore = new QCheckBox(this); chkIgnore->setObjectName("chkIgnore"); form->addRow(chkIgnore);
    txtB2 = new QLineEdit(this); txtB2->setObjectName("txtB2"); form->addRow(txtB2);
    txtB3 = new QLineEdit(this); txtB3->setObjectName("txtB3"); form->addRow(txtB3);
    txtC2 = new QLineEdit(this); txtC2->setObjectName("txtC2"); form->addRow(txtC2);
    txtC3 = new QLineEdit(this); txtC3->setObjectName("txtC3"); form->addRow(txtC3);
    txtLambdaMax = new QLineEdit(this); txtLambdaMax->setObjectName("txtLambdaMax"); form->addRow(txtLambdaMax);
    txtLambdaMin = new QLineEdit(this); txtLambdaMin->setObjectName("txtLambdaMin"); form->addRow(txtLambdaMin);
}

dlogRI_User1::dlogRI_User1(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogRI_User1");
    auto* form = new QFormLayout(this);
    txtMaterial1 = new QLineEdit(this); txtMaterial1->setObjectName("txtMaterial1"); form->addRow(txtMaterial1);
    txtRI_1_1 = new QLineEdit(this); txtRI_1_1->setObjectName("txtRI_1_1"); form->addRow(txtRI_1_1);
    txtRI_1_4 = new QLineEdit(this); txtRI_1_4->setObjectName("txtRI_1_4"); form->addRow(txtRI_1_4);
    txtRI_lambda1_1 = new QLineEdit(this); txtRI_lambda1_1->setObjectName("txtRI_lambda1_1"); form->addRow(txtRI_lambda1_1);
    txtRI_lambda1_4 = new QLineEdit(this); txtRI_lambda1_4->setObjectName("txtRI_lambda1_4"); form->addRow(txtRI_lambda1_4);
}

dlogRI_User2::dlogRI_User2(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogRI_User2");
    auto* form = new QFormLayout(this);
    txtMaterial2 = new QLineEdit(this); txtMaterial2->setObjectName("txtMaterial2"); form->addRow(txtMaterial2);
}

dlogRay::dlogRay(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogRay");
    auto* form = new QFormLayout(this);
}

dlogSegelstein::dlogSegelstein(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogSegelstein");
    auto* form = new QFormLayout(this);
    lblSphere = new QLabel(this); lblSphere->setObjectName("lblSphere"); form->addRow(lblSphere);
}

dlogTemp::dlogTemp(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogTemp");
    auto* form = new QFormLayout(this);
    chkRI_Complex = new QCheckBox(this); chkRI_Complex->setObjectName("chkRI_Complex"); form->addRow(chkRI_Complex);
    txtDensity = new QLineEdit(this); txtDensity->setObjectName("txtDensity"); form->addRow(txtDensity);
    txtRefractImag = new QLineEdit(this); txtRefractImag->setObjectName("txtRefractImag"); form->addRow(txtRefractImag);
    txtTemp = new QLineEdit(this); txtTemp->setObjectName("txtTemp"); form->addRow(txtTemp);
}

dlogTemp2::dlogTemp2(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogTemp2");
    auto* form = new QFormLayout(this);
    lblRI_Medium = new QLabel(this); lblRI_Medium->setObjectName("lblRI_Medium"); form->addRow(lblRI_Medium);
}

void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogAir = new materials::dlogAir(parent); s.dlogAir->hide();
    s.dlogDielectric = new materials::dlogDielectric(parent); s.dlogDielectric->hide();
    s.dlogDielectric2 = new materials::dlogDielectric2(parent); s.dlogDielectric2->hide();
    s.dlogRI_Formula = new materials::dlogRI_Formula(parent); s.dlogRI_Formula->hide();
    s.dlogRI_User1 = new materials::dlogRI_User1(parent); s.dlogRI_User1->hide();
    s.dlogRI_User2 = new materials::dlogRI_User2(parent); s.dlogRI_User2->hide();
    s.dlogRay = new materials::dlogRay(parent); s.dlogRay->hide();
    s.dlogSegelstein = new materials::dlogSegelstein(parent); s.dlogSegelstein->hide();
    s.dlogTemp = new materials::dlogTemp(parent); s.dlogTemp->hide();
    s.dlogTemp2 = new materials::dlogTemp2(parent); s.dlogTemp2->hide();
}

}  // namespace materials
