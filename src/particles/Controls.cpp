#include "particles/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace particles {

void createGeneratedControls(Controls& c, QWidget* parent)
{
    c.cboMultN = new QComboBox(parent);
    c.cboMultN->setObjectName("cboMultN");
    c.cboMultN->hide();
    c.cboShape = new QComboBox(parent);
    c.cboShape->setObjectName("cboShape");
    c.cboShape->hide();
    c.chkZoneA = new QCheckBox(parent);
    c.chkZoneA->setObjectName("chkZoneA");
    c.chkZoneA->hide();
    c.chkZoneB1 = new QCheckBox(parent);
    c.chkZoneB1->setObjectName("chkZoneB1");
    c.chkZoneB1->hide();
    c.chkZoneB2 = new QCheckBox(parent);
    c.chkZoneB2->setObjectName("chkZoneB2");
    c.chkZoneB2->hide();
    c.chkZoneC1 = new QCheckBox(parent);
    c.chkZoneC1->setObjectName("chkZoneC1");
    c.chkZoneC1->hide();
    c.chkZoneC2 = new QCheckBox(parent);
    c.chkZoneC2->setObjectName("chkZoneC2");
    c.chkZoneC2->hide();
    c.chkZoneC3 = new QCheckBox(parent);
    c.chkZoneC3->setObjectName("chkZoneC3");
    c.chkZoneC3->hide();
    c.optBackscatter = new QRadioButton(parent);
    c.optBackscatter->setObjectName("optBackscatter");
    c.optBackscatter->hide();
    c.optGaussian = new QRadioButton(parent);
    c.optGaussian->setObjectName("optGaussian");
    c.optGaussian->hide();
    c.optIsotropic = new QRadioButton(parent);
    c.optIsotropic->setObjectName("optIsotropic");
    c.optIsotropic->hide();
    c.optSpecular = new QRadioButton(parent);
    c.optSpecular->setObjectName("optSpecular");
    c.optSpecular->hide();
    c.txtAngleMax = new QLineEdit(parent);
    c.txtAngleMax->setObjectName("txtAngleMax");
    c.txtAngleMax->hide();
    c.txtAngleMin = new QLineEdit(parent);
    c.txtAngleMin->setObjectName("txtAngleMin");
    c.txtAngleMin->hide();
    c.txtBeamWidth = new QLineEdit(parent);
    c.txtBeamWidth->setObjectName("txtBeamWidth");
    c.txtBeamWidth->hide();
    c.txtDistance = new QLineEdit(parent);
    c.txtDistance->setObjectName("txtDistance");
    c.txtDistance->hide();
    c.txtDmax = new QLineEdit(parent);
    c.txtDmax->setObjectName("txtDmax");
    c.txtDmax->hide();
    c.txtDstep = new QLineEdit(parent);
    c.txtDstep->setObjectName("txtDstep");
    c.txtDstep->hide();
    c.txtNpart = new QLineEdit(parent);
    c.txtNpart->setObjectName("txtNpart");
    c.txtNpart->hide();
    c.txtSlope = new QLineEdit(parent);
    c.txtSlope->setObjectName("txtSlope");
    c.txtSlope->hide();
}

}  // namespace particles
