// Generated once by scripts/gen_controls.py, then kept by hand by this folder's owner.
#include "app/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFormLayout>

namespace app {

dlogCalibration::dlogCalibration(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogCalibration");
    auto* form = new QFormLayout(this);
    cmdLater = new QPushButton(this); cmdLater->setObjectName("cmdLater"); form->addRow(cmdLater);
    cmdNever = new QPushButton(this); cmdNever->setObjectName("cmdNever"); form->addRow(cmdNever);
    cmdYes = new QPushButton(this); cmdYes->setObjectName("cmdYes"); form->addRow(cmdYes);
    txtFlag = new QLineEdit(this); txtFlag->setObjectName("txtFlag"); form->addRow(txtFlag);
}

dlogMieAnBn::dlogMieAnBn(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogMieAnBn");
    auto* form = new QFormLayout(this);
    cboYmax = new QComboBox(this); cboYmax->setObjectName("cboYmax"); form->addRow(cboYmax);
    chkVector = new QCheckBox(this); chkVector->setObjectName("chkVector"); form->addRow(chkVector);
    optAnBn = new QRadioButton(this); optAnBn->setObjectName("optAnBn"); form->addRow(optAnBn);
    optR121 = new QRadioButton(this); optR121->setObjectName("optR121"); form->addRow(optR121);
    optT12 = new QRadioButton(this); optT12->setObjectName("optT12"); form->addRow(optT12);
    optT21 = new QRadioButton(this); optT21->setObjectName("optT21"); form->addRow(optT21);
    optTE = new QRadioButton(this); optTE->setObjectName("optTE"); form->addRow(optTE);
    optTM = new QRadioButton(this); optTM->setObjectName("optTM"); form->addRow(optTM);
}

dlogResonance::dlogResonance(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogResonance");
    auto* form = new QFormLayout(this);
    chkResonance = new QCheckBox(this); chkResonance->setObjectName("chkResonance"); form->addRow(chkResonance);
}

void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogCalibration = new app::dlogCalibration(parent); s.dlogCalibration->hide();
    s.dlogMieAnBn = new app::dlogMieAnBn(parent); s.dlogMieAnBn->hide();
    s.dlogResonance = new app::dlogResonance(parent); s.dlogResonance->hide();
}

}  // namespace app
