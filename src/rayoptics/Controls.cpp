#include "rayoptics/Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace rayoptics {

void createGeneratedControls(Controls& c, QWidget* parent)
{
    c.chkDiffraction = new QCheckBox(parent);
    c.chkDiffraction->setObjectName("chkDiffraction");
    c.chkDiffraction->hide();
    c.mnuKhare = new QAction(parent);
    c.mnuKhare->setObjectName("mnuKhare");
    c.mnuLock = new QAction(parent);
    c.mnuLock->setObjectName("mnuLock");
    c.mnuNussenzveig = new QAction(parent);
    c.mnuNussenzveig->setObjectName("mnuNussenzveig");
    c.optALL = new QRadioButton(parent);
    c.optALL->setObjectName("optALL");
    c.optALL->hide();
    c.optGouyBC = new QRadioButton(parent);
    c.optGouyBC->setObjectName("optGouyBC");
    c.optGouyBC->hide();
    c.optGouyC = new QRadioButton(parent);
    c.optGouyC->setObjectName("optGouyC");
    c.optGouyC->hide();
    c.optGouyNone = new QRadioButton(parent);
    c.optGouyNone->setObjectName("optGouyNone");
    c.optGouyNone->hide();
    c.optRayA = new QRadioButton(parent);
    c.optRayA->setObjectName("optRayA");
    c.optRayA->hide();
    c.optRayB = new QRadioButton(parent);
    c.optRayB->setObjectName("optRayB");
    c.optRayB->hide();
    c.optRayC = new QRadioButton(parent);
    c.optRayC->setObjectName("optRayC");
    c.optRayC->hide();
    c.optRayD = new QRadioButton(parent);
    c.optRayD->setObjectName("optRayD");
    c.optRayD->hide();
    c.optRaysAB = new QRadioButton(parent);
    c.optRaysAB->setObjectName("optRaysAB");
    c.optRaysAB->hide();
    c.txtSWAmp = new QLineEdit(parent);
    c.txtSWAmp->setObjectName("txtSWAmp");
    c.txtSWAmp->hide();
}

}  // namespace rayoptics
