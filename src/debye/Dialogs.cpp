#include "debye/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace debye {

dlogDebyeSeq::dlogDebyeSeq(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogDebyeSeq");
    auto* form = new QFormLayout(this);
    Label10 = new QLabel(this);
    Label10->setObjectName("Label10");
    form->addRow(Label10);
    Label14 = new QLabel(this);
    Label14->setObjectName("Label14");
    form->addRow(Label14);
    Label8 = new QLabel(this);
    Label8->setObjectName("Label8");
    form->addRow(Label8);
    Label9 = new QLabel(this);
    Label9->setObjectName("Label9");
    form->addRow(Label9);
    cboN2 = new QComboBox(this);
    cboN2->setObjectName("cboN2");
    form->addRow(cboN2);
    txtRefractReal = new QLineEdit(this);
    txtRefractReal->setObjectName("txtRefractReal");
    form->addRow(txtRefractReal);
    txtSizeX = new QLineEdit(this);
    txtSizeX->setObjectName("txtSizeX");
    form->addRow(txtSizeX);
}

dlogP::dlogP(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogP");
    auto* form = new QFormLayout(this);
    cboRays = new QComboBox(this);
    cboRays->setObjectName("cboRays");
    form->addRow(cboRays);
    chkDiffraction = new QCheckBox(this);
    chkDiffraction->setObjectName("chkDiffraction");
    form->addRow(chkDiffraction);
    chkMultStep = new QCheckBox(this);
    chkMultStep->setObjectName("chkMultStep");
    form->addRow(chkMultStep);
    lblPmax = new QLabel(this);
    lblPmax->setObjectName("lblPmax");
    form->addRow(lblPmax);
    lblPmin = new QLabel(this);
    lblPmin->setObjectName("lblPmin");
    form->addRow(lblPmin);
    lblPstep = new QLabel(this);
    lblPstep->setObjectName("lblPstep");
    form->addRow(lblPstep);
    txtPmax = new QLineEdit(this);
    txtPmax->setObjectName("txtPmax");
    form->addRow(txtPmax);
    txtPmin = new QLineEdit(this);
    txtPmin->setObjectName("txtPmin");
    form->addRow(txtPmin);
    txtPstep = new QLineEdit(this);
    txtPstep->setObjectName("txtPstep");
    form->addRow(txtPstep);
}

dlogPartial::dlogPartial(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogPartial");
    auto* form = new QFormLayout(this);
    cboGraph = new QComboBox(this);
    cboGraph->setObjectName("cboGraph");
    form->addRow(cboGraph);
    cboPol = new QComboBox(this);
    cboPol->setObjectName("cboPol");
    form->addRow(cboPol);
    chkCancel = new QCheckBox(this);
    chkCancel->setObjectName("chkCancel");
    form->addRow(chkCancel);
    chkExtend = new QCheckBox(this);
    chkExtend->setObjectName("chkExtend");
    form->addRow(chkExtend);
    chkShowAgain = new QCheckBox(this);
    chkShowAgain->setObjectName("chkShowAgain");
    form->addRow(chkShowAgain);
    optAnONLY = new QRadioButton(this);
    optAnONLY->setObjectName("optAnONLY");
    form->addRow(optAnONLY);
    optAnX = new QRadioButton(this);
    optAnX->setObjectName("optAnX");
    form->addRow(optAnX);
    optBnONLY = new QRadioButton(this);
    optBnONLY->setObjectName("optBnONLY");
    form->addRow(optBnONLY);
    optBnX = new QRadioButton(this);
    optBnX->setObjectName("optBnX");
    form->addRow(optBnX);
    optPartial = new QRadioButton(this);
    optPartial->setObjectName("optPartial");
    form->addRow(optPartial);
    txtMax = new QLineEdit(this);
    txtMax->setObjectName("txtMax");
    form->addRow(txtMax);
    txtMin = new QLineEdit(this);
    txtMin->setObjectName("txtMin");
    form->addRow(txtMin);
    txtN = new QLineEdit(this);
    txtN->setObjectName("txtN");
    form->addRow(txtN);
}

dlogPartialInternal::dlogPartialInternal(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogPartialInternal");
    auto* form = new QFormLayout(this);
    txtF9_fixed = new QLineEdit(this);
    txtF9_fixed->setObjectName("txtF9_fixed");
    form->addRow(txtF9_fixed);
}

void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogDebyeSeq = new debye::dlogDebyeSeq(parent);
    s.dlogDebyeSeq->hide();
    s.dlogP = new debye::dlogP(parent);
    s.dlogP->hide();
    s.dlogPartial = new debye::dlogPartial(parent);
    s.dlogPartial->hide();
    s.dlogPartialInternal = new debye::dlogPartialInternal(parent);
    s.dlogPartialInternal->hide();
}

}  // namespace debye
