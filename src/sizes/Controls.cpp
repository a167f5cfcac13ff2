#include "sizes/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace sizes {

void createGeneratedControls(Controls& c, QWidget* parent)
{
    c.Label11 = new QLabel(parent);
    c.Label11->setObjectName("Label11");
    c.Label11->hide();
    c.Label13 = new QLabel(parent);
    c.Label13->setObjectName("Label13");
    c.Label13->hide();
    c.cboDistrib = new QComboBox(parent);
    c.cboDistrib->setObjectName("cboDistrib");
    c.cboDistrib->hide();
    c.cboN = new QComboBox(parent);
    c.cboN->setObjectName("cboN");
    c.cboN->hide();
    c.cboN1 = new QComboBox(parent);
    c.cboN1->setObjectName("cboN1");
    c.cboN1->hide();
    c.cboRadiusMax = new QComboBox(parent);
    c.cboRadiusMax->setObjectName("cboRadiusMax");
    c.cboRadiusMax->hide();
    c.cboRadiusMin = new QComboBox(parent);
    c.cboRadiusMin->setObjectName("cboRadiusMin");
    c.cboRadiusMin->hide();
    c.cboSD = new QComboBox(parent);
    c.cboSD->setObjectName("cboSD");
    c.cboSD->hide();
    c.chkDiscrete = new QCheckBox(parent);
    c.chkDiscrete->setObjectName("chkDiscrete");
    c.chkDiscrete->hide();
    c.chkMode1 = new QCheckBox(parent);
    c.chkMode1->setObjectName("chkMode1");
    c.chkMode1->hide();
    c.chkMode2 = new QCheckBox(parent);
    c.chkMode2->setObjectName("chkMode2");
    c.chkMode2->hide();
    c.chkMode3 = new QCheckBox(parent);
    c.chkMode3->setObjectName("chkMode3");
    c.chkMode3->hide();
    c.chkNormalise = new QCheckBox(parent);
    c.chkNormalise->setObjectName("chkNormalise");
    c.chkNormalise->hide();
    c.lblDistance = new QLabel(parent);
    c.lblDistance->setObjectName("lblDistance");
    c.lblDistance->hide();
    c.lblRadiusDisp = new QLabel(parent);
    c.lblRadiusDisp->setObjectName("lblRadiusDisp");
    c.lblRadiusDisp->hide();
    c.optMono = new QRadioButton(parent);
    c.optMono->setObjectName("optMono");
    c.optMono->hide();
    c.optActual = new QRadioButton(parent);
    c.optActual->setObjectName("optActual");
    c.optActual->hide();
    c.optDisp = new QRadioButton(parent);
    c.optDisp->setObjectName("optDisp");
    c.optDisp->hide();
    c.optDistribNormal = new QRadioButton(parent);
    c.optDistribNormal->setObjectName("optDistribNormal");
    c.optDistribNormal->hide();
    c.optGamma1 = new QRadioButton(parent);
    c.optGamma1->setObjectName("optGamma1");
    c.optGamma1->hide();
    c.optGamma3 = new QRadioButton(parent);
    c.optGamma3->setObjectName("optGamma3");
    c.optGamma3->hide();
    c.optLinearX = new QRadioButton(parent);
    c.optLinearX->setObjectName("optLinearX");
    c.optLinearX->hide();
    c.optLogX = new QRadioButton(parent);
    c.optLogX->setObjectName("optLogX");
    c.optLogX->hide();
    c.optNormalise = new QRadioButton(parent);
    c.optNormalise->setObjectName("optNormalise");
    c.optNormalise->hide();
    c.txtMaxRadius = new QLineEdit(parent);
    c.txtMaxRadius->setObjectName("txtMaxRadius");
    c.txtMaxRadius->hide();
    c.txtMinRadius = new QLineEdit(parent);
    c.txtMinRadius->setObjectName("txtMinRadius");
    c.txtMinRadius->hide();
    c.txtRainfallRate = new QLineEdit(parent);
    c.txtRainfallRate->setObjectName("txtRainfallRate");
    c.txtRainfallRate->hide();
}

}  // namespace sizes
