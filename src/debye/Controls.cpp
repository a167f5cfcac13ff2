#include "debye/Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace debye {

void createGeneratedControls(Controls& c, QWidget* parent)
{
    c.chkCancel = new QCheckBox(parent);
    c.chkCancel->setObjectName("chkCancel");
    c.chkCancel->hide();
    c.cmdSelectAll = new QPushButton(parent);
    c.cmdSelectAll->setObjectName("cmdSelectAll");
    c.cmdSelectAll->hide();
    c.cmdSelectNone = new QPushButton(parent);
    c.cmdSelectNone->setObjectName("cmdSelectNone");
    c.cmdSelectNone->hide();
    c.lblMin = new QLabel(parent);
    c.lblMin->setObjectName("lblMin");
    c.lblMin->hide();
    c.lblPmax = new QLabel(parent);
    c.lblPmax->setObjectName("lblPmax");
    c.lblPmax->hide();
    c.lblPmin = new QLabel(parent);
    c.lblPmin->setObjectName("lblPmin");
    c.lblPmin->hide();
    c.lblPstep = new QLabel(parent);
    c.lblPstep->setObjectName("lblPstep");
    c.lblPstep->hide();
    c.mnuSWsub = new QAction(parent);
    c.mnuSWsub->setObjectName("mnuSWsub");
    c.optArruda = new QRadioButton(parent);
    c.optArruda->setObjectName("optArruda");
    c.optArruda->hide();
    c.optArrudaField = new QRadioButton(parent);
    c.optArrudaField->setObjectName("optArrudaField");
    c.optArrudaField->hide();
    c.optBH = new QRadioButton(parent);
    c.optBH->setObjectName("optBH");
    c.optBH->hide();
    c.optFull = new QRadioButton(parent);
    c.optFull->setObjectName("optFull");
    c.optFull->hide();
    c.optGrandy3132 = new QRadioButton(parent);
    c.optGrandy3132->setObjectName("optGrandy3132");
    c.optGrandy3132->hide();
    c.optGrandy388 = new QRadioButton(parent);
    c.optGrandy388->setObjectName("optGrandy388");
    c.optGrandy388->hide();
    c.optGrandy522 = new QRadioButton(parent);
    c.optGrandy522->setObjectName("optGrandy522");
    c.optGrandy522->hide();
    c.optLock215 = new QRadioButton(parent);
    c.optLock215->setObjectName("optLock215");
    c.optLock215->hide();
    c.optLock418 = new QRadioButton(parent);
    c.optLock418->setObjectName("optLock418");
    c.optLock418->hide();
    c.optLockField = new QRadioButton(parent);
    c.optLockField->setObjectName("optLockField");
    c.optLockField->hide();
    c.optLockJOSAA = new QRadioButton(parent);
    c.optLockJOSAA->setObjectName("optLockJOSAA");
    c.optLockJOSAA->hide();
    c.optTerm1 = new QRadioButton(parent);
    c.optTerm1->setObjectName("optTerm1");
    c.optTerm1->hide();
    c.optTerm1_2 = new QRadioButton(parent);
    c.optTerm1_2->setObjectName("optTerm1_2");
    c.optTerm1_2->hide();
    c.optTerm2 = new QRadioButton(parent);
    c.optTerm2->setObjectName("optTerm2");
    c.optTerm2->hide();
    c.txtMax = new QLineEdit(parent);
    c.txtMax->setObjectName("txtMax");
    c.txtMax->hide();
    c.txtMin = new QLineEdit(parent);
    c.txtMin->setObjectName("txtMin");
    c.txtMin->hide();
    c.txtPmax = new QLineEdit(parent);
    c.txtPmax->setObjectName("txtPmax");
    c.txtPmax->hide();
    c.txtPmin = new QLineEdit(parent);
    c.txtPmin->setObjectName("txtPmin");
    c.txtPmin->hide();
    c.txtPstep = new QLineEdit(parent);
    c.txtPstep->setObjectName("txtPstep");
    c.txtPstep->hide();
    c.txtSizeX = new QLineEdit(parent);
    c.txtSizeX->setObjectName("txtSizeX");
    c.txtSizeX->hide();
}

}  // namespace debye
