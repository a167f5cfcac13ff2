#include "coated/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace coated {

void createGeneratedControls(Controls& c, QWidget* parent)
{
    c.cboA = new QComboBox(parent);
    c.cboA->setObjectName("cboA");
    c.cboA->hide();
    c.cboB = new QComboBox(parent);
    c.cboB->setObjectName("cboB");
    c.cboB->hide();
    c.cboMax = new QComboBox(parent);
    c.cboMax->setObjectName("cboMax");
    c.cboMax->hide();
    c.cboMin = new QComboBox(parent);
    c.cboMin->setObjectName("cboMin");
    c.cboMin->hide();
    c.cboP = new QComboBox(parent);
    c.cboP->setObjectName("cboP");
    c.cboP->hide();
    c.cboQ = new QComboBox(parent);
    c.cboQ->setObjectName("cboQ");
    c.cboQ->hide();
    c.cboR = new QComboBox(parent);
    c.cboR->setObjectName("cboR");
    c.cboR->hide();
    c.cboRAB = new QComboBox(parent);
    c.cboRAB->setObjectName("cboRAB");
    c.cboRAB->hide();
    c.chkDebye = new QCheckBox(parent);
    c.chkDebye->setObjectName("chkDebye");
    c.chkDebye->hide();
    c.chkDegeneracy = new QCheckBox(parent);
    c.chkDegeneracy->setObjectName("chkDegeneracy");
    c.chkDegeneracy->hide();
    c.chkMult = new QCheckBox(parent);
    c.chkMult->setObjectName("chkMult");
    c.chkMult->hide();
    c.optAuto = new QRadioButton(parent);
    c.optAuto->setObjectName("optAuto");
    c.optAuto->hide();
    c.optCoatMie = new QRadioButton(parent);
    c.optCoatMie->setObjectName("optCoatMie");
    c.optCoatMie->hide();
    c.optCoatMie2 = new QRadioButton(parent);
    c.optCoatMie2->setObjectName("optCoatMie2");
    c.optCoatMie2->hide();
    c.optPQ = new QRadioButton(parent);
    c.optPQ->setObjectName("optPQ");
    c.optPQ->hide();
    c.optPQR = new QRadioButton(parent);
    c.optPQR->setObjectName("optPQR");
    c.optPQR->hide();
    c.optRAB = new QRadioButton(parent);
    c.optRAB->setObjectName("optRAB");
    c.optRAB->hide();
    c.txtB = new QLineEdit(parent);
    c.txtB->setObjectName("txtB");
    c.txtB->hide();
    c.txtDegen = new QLineEdit(parent);
    c.txtDegen->setObjectName("txtDegen");
    c.txtDegen->hide();
    c.txtQ = new QLineEdit(parent);
    c.txtQ->setObjectName("txtQ");
    c.txtQ->hide();
    c.txtRaysGO = new QLineEdit(parent);
    c.txtRaysGO->setObjectName("txtRaysGO");
    c.txtRaysGO->hide();
}

}  // namespace coated
