#include "materials/Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace materials {

void createGeneratedControls(Controls& c, QWidget* parent)
{
    c.cboMaterial = new QComboBox(parent); c.cboMaterial->setObjectName("cboMaterial"); c.cboMaterial->hide();
    c.chkIgnore = new QCheckBox(parent); c.chkIgnore->setObjectName("chkIgnore"); c.chkIgnore->hide();
    c.chkRI_Complex = new QCheckBox(parent); c.chkRI_Complex->setObjectName("chkRI_Complex"); c.chkRI_Complex->hide();
    c.chkThinFilm = new QCheckBox(parent); c.chkThinFilm->setObjectName("chkThinFilm"); c.chkThinFilm->hide();
    c.cmdRemove = new QPushButton(parent); c.cmdRemove->setObjectName("cmdRemove"); c.cmdRemove->hide();
    c.cmdRestore = new QPushButton(parent); c.cmdRestore->setObjectName("cmdRestore"); c.cmdRestore->hide();
    c.cmdSave = new QPushButton(parent); c.cmdSave->setObjectName("cmdSave"); c.cmdSave->hide();
    c.lblCoreMaterial = new QLabel(parent); c.lblCoreMaterial->setObjectName("lblCoreMaterial"); c.lblCoreMaterial->hide();
    c.lblMediumMaterial = new QLabel(parent); c.lblMediumMaterial->setObjectName("lblMediumMaterial"); c.lblMediumMaterial->hide();
    c.lblRI_Medium = new QLabel(parent); c.lblRI_Medium->setObjectName("lblRI_Medium"); c.lblRI_Medium->hide();
    c.lblShellMaterial = new QLabel(parent); c.lblShellMaterial->setObjectName("lblShellMaterial"); c.lblShellMaterial->hide();
    c.lblSphere = new QLabel(parent); c.lblSphere->setObjectName("lblSphere"); c.lblSphere->hide();
    c.mnuInterpolate = new QAction(parent); c.mnuInterpolate->setObjectName("mnuInterpolate");
    c.mnuRI_Ag = new QAction(parent); c.mnuRI_Ag->setObjectName("mnuRI_Ag");
    c.mnuRI_Air1 = new QAction(parent); c.mnuRI_Air1->setObjectName("mnuRI_Air1");
    c.mnuRI_Air2 = new QAction(parent); c.mnuRI_Air2->setObjectName("mnuRI_Air2");
    c.mnuRI_Au = new QAction(parent); c.mnuRI_Au->setObjectName("mnuRI_Au");
    c.mnuRI_Cu = new QAction(parent); c.mnuRI_Cu->setObjectName("mnuRI_Cu");
    c.mnuRI_File1 = new QAction(parent); c.mnuRI_File1->setObjectName("mnuRI_File1");
    c.mnuRI_File2 = new QAction(parent); c.mnuRI_File2->setObjectName("mnuRI_File2");
    c.mnuRI_Fixed2 = new QAction(parent); c.mnuRI_Fixed2->setObjectName("mnuRI_Fixed2");
    c.mnuRI_Formula = new QAction(parent); c.mnuRI_Formula->setObjectName("mnuRI_Formula");
    c.mnuRI_IAPWS = new QAction(parent); c.mnuRI_IAPWS->setObjectName("mnuRI_IAPWS");
    c.mnuRI_IAPWS2 = new QAction(parent); c.mnuRI_IAPWS2->setObjectName("mnuRI_IAPWS2");
    c.mnuRI_KayeLaby = new QAction(parent); c.mnuRI_KayeLaby->setObjectName("mnuRI_KayeLaby");
    c.mnuRI_Perm1 = new QAction(parent); c.mnuRI_Perm1->setObjectName("mnuRI_Perm1");
    c.mnuRI_Perm2 = new QAction(parent); c.mnuRI_Perm2->setObjectName("mnuRI_Perm2");
    c.mnuRI_Ray = new QAction(parent); c.mnuRI_Ray->setObjectName("mnuRI_Ray");
    c.mnuRI_Segelstein = new QAction(parent); c.mnuRI_Segelstein->setObjectName("mnuRI_Segelstein");
    c.mnuRI_Segelstein2 = new QAction(parent); c.mnuRI_Segelstein2->setObjectName("mnuRI_Segelstein2");
    c.mnuRI_TiO2 = new QAction(parent); c.mnuRI_TiO2->setObjectName("mnuRI_TiO2");
    c.mnuRI_User2 = new QAction(parent); c.mnuRI_User2->setObjectName("mnuRI_User2");
    c.mnuRI_Vacuum1 = new QAction(parent); c.mnuRI_Vacuum1->setObjectName("mnuRI_Vacuum1");
    c.mnuRI_Vacuum2 = new QAction(parent); c.mnuRI_Vacuum2->setObjectName("mnuRI_Vacuum2");
    c.txtAirPressure = new QLineEdit(parent); c.txtAirPressure->setObjectName("txtAirPressure"); c.txtAirPressure->hide();
    c.txtAirTemp = new QLineEdit(parent); c.txtAirTemp->setObjectName("txtAirTemp"); c.txtAirTemp->hide();
    c.txtB1 = new QLineEdit(parent); c.txtB1->setObjectName("txtB1"); c.txtB1->hide();
    c.txtB2 = new QLineEdit(parent); c.txtB2->setObjectName("txtB2"); c.txtB2->hide();
    c.txtB3 = new QLineEdit(parent); c.txtB3->setObjectName("txtB3"); c.txtB3->hide();
    c.txtC1 = new QLineEdit(parent); c.txtC1->setObjectName("txtC1"); c.txtC1->hide();
    c.txtC2 = new QLineEdit(parent); c.txtC2->setObjectName("txtC2"); c.txtC2->hide();
    c.txtC3 = new QLineEdit(parent); c.txtC3->setObjectName("txtC3"); c.txtC3->hide();
    c.txtDensity = new QLineEdit(parent); c.txtDensity->setObjectName("txtDensity"); c.txtDensity->hide();
    c.txtLambdaMax = new QLineEdit(parent); c.txtLambdaMax->setObjectName("txtLambdaMax"); c.txtLambdaMax->hide();
    c.txtLambdaMin = new QLineEdit(parent); c.txtLambdaMin->setObjectName("txtLambdaMin"); c.txtLambdaMin->hide();
    c.txtMaterial1 = new QLineEdit(parent); c.txtMaterial1->setObjectName("txtMaterial1"); c.txtMaterial1->hide();
    c.txtMaterial2 = new QLineEdit(parent); c.txtMaterial2->setObjectName("txtMaterial2"); c.txtMaterial2->hide();
    c.txtRI_1_1 = new QLineEdit(parent); c.txtRI_1_1->setObjectName("txtRI_1_1"); c.txtRI_1_1->hide();
    c.txtRI_1_4 = new QLineEdit(parent); c.txtRI_1_4->setObjectName("txtRI_1_4"); c.txtRI_1_4->hide();
    c.txtRI_lambda1_1 = new QLineEdit(parent); c.txtRI_lambda1_1->setObjectName("txtRI_lambda1_1"); c.txtRI_lambda1_1->hide();
    c.txtRI_lambda1_4 = new QLineEdit(parent); c.txtRI_lambda1_4->setObjectName("txtRI_lambda1_4"); c.txtRI_lambda1_4->hide();
    c.txtRIcore = new QLineEdit(parent); c.txtRIcore->setObjectName("txtRIcore"); c.txtRIcore->hide();
    c.txtRIcoreImag = new QLineEdit(parent); c.txtRIcoreImag->setObjectName("txtRIcoreImag"); c.txtRIcoreImag->hide();
    c.txtRImedium = new QLineEdit(parent); c.txtRImedium->setObjectName("txtRImedium"); c.txtRImedium->hide();
    c.txtRIshell = new QLineEdit(parent); c.txtRIshell->setObjectName("txtRIshell"); c.txtRIshell->hide();
    c.txtRIshellImag = new QLineEdit(parent); c.txtRIshellImag->setObjectName("txtRIshellImag"); c.txtRIshellImag->hide();
    c.txtRefractImag = new QLineEdit(parent); c.txtRefractImag->setObjectName("txtRefractImag"); c.txtRefractImag->hide();
    c.txtRefractMedium = new QLineEdit(parent); c.txtRefractMedium->setObjectName("txtRefractMedium"); c.txtRefractMedium->hide();
    c.txtRefractReal = new QLineEdit(parent); c.txtRefractReal->setObjectName("txtRefractReal"); c.txtRefractReal->hide();
    c.txtTemp = new QLineEdit(parent); c.txtTemp->setObjectName("txtTemp"); c.txtTemp->hide();
}

}  // namespace materials
