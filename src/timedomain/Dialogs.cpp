#include "timedomain/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>

namespace timedomain {

dlogFFT::dlogFFT(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogFFT");
    auto* form = new QFormLayout(this);
    cboFFT = new QComboBox(this);
    cboFFT->setObjectName("cboFFT");
    form->addRow(cboFFT);
    chkSqrt = new QCheckBox(this);
    chkSqrt->setObjectName("chkSqrt");
    form->addRow(chkSqrt);
    txtFmin = new QLineEdit(this);
    txtFmin->setObjectName("txtFmin");
    form->addRow(txtFmin);
}

dlogImpulse::dlogImpulse(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogImpulse");
    auto* form = new QFormLayout(this);
    chkSave = new QCheckBox(this);
    chkSave->setObjectName("chkSave");
    form->addRow(chkSave);
    chkTimeDelay = new QCheckBox(this);
    chkTimeDelay->setObjectName("chkTimeDelay");
    form->addRow(chkTimeDelay);
    chkTimeRef = new QCheckBox(this);
    chkTimeRef->setObjectName("chkTimeRef");
    form->addRow(chkTimeRef);
    chkWavelength = new QCheckBox(this);
    chkWavelength->setObjectName("chkWavelength");
    form->addRow(chkWavelength);
    chkWavelengthPlot = new QCheckBox(this);
    chkWavelengthPlot->setObjectName("chkWavelengthPlot");
    form->addRow(chkWavelengthPlot);
    txtWavelength = new QLineEdit(this);
    txtWavelength->setObjectName("txtWavelength");
    form->addRow(txtWavelength);
}

dlogTimePlot::dlogTimePlot(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogTimePlot");
    auto* form = new QFormLayout(this);
    txtB = new QLineEdit(this);
    txtB->setObjectName("txtB");
    form->addRow(txtB);
    txtQ = new QLineEdit(this);
    txtQ->setObjectName("txtQ");
    form->addRow(txtQ);
    txtRI_Surface = new QLineEdit(this);
    txtRI_Surface->setObjectName("txtRI_Surface");
    form->addRow(txtRI_Surface);
    txtRaysGO = new QLineEdit(this);
    txtRaysGO->setObjectName("txtRaysGO");
    form->addRow(txtRaysGO);
}

void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogFFT = new timedomain::dlogFFT(parent);
    s.dlogFFT->hide();
    s.dlogImpulse = new timedomain::dlogImpulse(parent);
    s.dlogImpulse->hide();
    s.dlogTimePlot = new timedomain::dlogTimePlot(parent);
    s.dlogTimePlot->hide();
}

}  // namespace timedomain
