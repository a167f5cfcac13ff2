#include "beam/Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace beam {

void createGeneratedControls(Controls& c, QWidget* parent)
{
    c.Frame1 = new QGroupBox(parent);
    c.Frame1->setObjectName("Frame1");
    c.Frame1->hide();
    c.chkLock = new QCheckBox(parent);
    c.chkLock->setObjectName("chkLock");
    c.chkLock->hide();
    c.chkOrthogonal = new QCheckBox(parent);
    c.chkOrthogonal->setObjectName("chkOrthogonal");
    c.chkOrthogonal->hide();
    c.chkTerm1 = new QCheckBox(parent);
    c.chkTerm1->setObjectName("chkTerm1");
    c.chkTerm1->hide();
    c.chkTerm2 = new QCheckBox(parent);
    c.chkTerm2->setObjectName("chkTerm2");
    c.chkTerm2->hide();
    c.chkTerm3 = new QCheckBox(parent);
    c.chkTerm3->setObjectName("chkTerm3");
    c.chkTerm3->hide();
    c.chkTerm4 = new QCheckBox(parent);
    c.chkTerm4->setObjectName("chkTerm4");
    c.chkTerm4->hide();
    c.chkTerm5 = new QCheckBox(parent);
    c.chkTerm5->setObjectName("chkTerm5");
    c.chkTerm5->hide();
    c.chkTerm9 = new QCheckBox(parent);
    c.chkTerm9->setObjectName("chkTerm9");
    c.chkTerm9->hide();
    c.chkTermA = new QCheckBox(parent);
    c.chkTermA->setObjectName("chkTermA");
    c.chkTermA->hide();
    c.chkTermB = new QCheckBox(parent);
    c.chkTermB->setObjectName("chkTermB");
    c.chkTermB->hide();
    c.chkTermC = new QCheckBox(parent);
    c.chkTermC->setObjectName("chkTermC");
    c.chkTermC->hide();
    c.chkTermD = new QCheckBox(parent);
    c.chkTermD->setObjectName("chkTermD");
    c.chkTermD->hide();
    c.chkTermE = new QCheckBox(parent);
    c.chkTermE->setObjectName("chkTermE");
    c.chkTermE->hide();
    c.chkTermF = new QCheckBox(parent);
    c.chkTermF->setObjectName("chkTermF");
    c.chkTermF->hide();
    c.chkTest = new QCheckBox(parent);
    c.chkTest->setObjectName("chkTest");
    c.chkTest->hide();
    c.cmdCancel = new QPushButton(parent);
    c.cmdCancel->setObjectName("cmdCancel");
    c.cmdCancel->hide();
    c.lblWarning = new QLabel(parent);
    c.lblWarning->setObjectName("lblWarning");
    c.lblWarning->hide();
    c.mnuDataVisible = new QAction(parent);
    c.mnuDataVisible->setObjectName("mnuDataVisible");
    c.mnuMieGConv = new QAction(parent);
    c.mnuMieGConv->setObjectName("mnuMieGConv");
    c.mnuMieGConv2 = new QAction(parent);
    c.mnuMieGConv2->setObjectName("mnuMieGConv2");
    c.mnuSpecial = new QAction(parent);
    c.mnuSpecial->setObjectName("mnuSpecial");
    c.optPartial = new QRadioButton(parent);
    c.optPartial->setObjectName("optPartial");
    c.optPartial->hide();
    c.opt_23Aug = new QRadioButton(parent);
    c.opt_23Aug->setObjectName("opt_23Aug");
    c.opt_23Aug->hide();
    c.opt_7Nov = new QRadioButton(parent);
    c.opt_7Nov->setObjectName("opt_7Nov");
    c.opt_7Nov->hide();
    c.opt_Eq29 = new QRadioButton(parent);
    c.opt_Eq29->setObjectName("opt_Eq29");
    c.opt_Eq29->hide();
    c.txtBeamWo = new QLineEdit(parent);
    c.txtBeamWo->setObjectName("txtBeamWo");
    c.txtBeamWo->hide();
    c.txtBeamXF = new QLineEdit(parent);
    c.txtBeamXF->setObjectName("txtBeamXF");
    c.txtBeamXF->hide();
    c.txtBeamZF = new QLineEdit(parent);
    c.txtBeamZF->setObjectName("txtBeamZF");
    c.txtBeamZF->hide();
    c.txtError = new QLineEdit(parent);
    c.txtError->setObjectName("txtError");
    c.txtError->hide();
    c.txtJmax1 = new QLineEdit(parent);
    c.txtJmax1->setObjectName("txtJmax1");
    c.txtJmax1->hide();
    c.txtLmax = new QLineEdit(parent);
    c.txtLmax->setObjectName("txtLmax");
    c.txtLmax->hide();
    c.txtMmax = new QLineEdit(parent);
    c.txtMmax->setObjectName("txtMmax");
    c.txtMmax->hide();
    c.txtMmax1 = new QLineEdit(parent);
    c.txtMmax1->setObjectName("txtMmax1");
    c.txtMmax1->hide();
    c.txtPhi = new QLineEdit(parent);
    c.txtPhi->setObjectName("txtPhi");
    c.txtPhi->hide();
}

}  // namespace beam
