// Creates this folder's main-window controls, hidden, with their object names.
#include "run/Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace run {

void createGeneratedControls(Controls& c, QWidget* parent)
{
    c.cboRIcore = new QComboBox(parent);
    c.cboRIcore->setObjectName("cboRIcore");
    c.cboRIcore->hide();
    c.cboRImedium = new QComboBox(parent);
    c.cboRImedium->setObjectName("cboRImedium");
    c.cboRImedium->hide();
    c.cboRIshell = new QComboBox(parent);
    c.cboRIshell->setObjectName("cboRIshell");
    c.cboRIshell->hide();
    c.chkShowAgain = new QCheckBox(parent);
    c.chkShowAgain->setObjectName("chkShowAgain");
    c.chkShowAgain->hide();
    c.chkTimeRef = new QCheckBox(parent);
    c.chkTimeRef->setObjectName("chkTimeRef");
    c.chkTimeRef->hide();
    c.chkVector = new QCheckBox(parent);
    c.chkVector->setObjectName("chkVector");
    c.chkVector->hide();
    c.chkWavelength = new QCheckBox(parent);
    c.chkWavelength->setObjectName("chkWavelength");
    c.chkWavelength->hide();
    c.chkWavelengthPlot = new QCheckBox(parent);
    c.chkWavelengthPlot->setObjectName("chkWavelengthPlot");
    c.chkWavelengthPlot->hide();
    c.cmdNewPlot = new QPushButton(parent);
    c.cmdNewPlot->setObjectName("cmdNewPlot");
    c.cmdNewPlot->hide();
    c.cmdOverPlot = new QPushButton(parent);
    c.cmdOverPlot->setObjectName("cmdOverPlot");
    c.cmdOverPlot->hide();
    c.cmdStop = new QPushButton(parent);
    c.cmdStop->setObjectName("cmdStop");
    c.cmdStop->hide();
    c.mnuBatchFile = new QAction(parent);
    c.mnuBatchFile->setObjectName("mnuBatchFile");
    c.mnuConstantVolume = new QAction(parent);
    c.mnuConstantVolume->setObjectName("mnuConstantVolume");
    c.mnuGODebye = new QAction(parent);
    c.mnuGODebye->setObjectName("mnuGODebye");
    c.mnuHidden = new QAction(parent);
    c.mnuHidden->setObjectName("mnuHidden");
    c.mnuIntPol = new QAction(parent);
    c.mnuIntPol->setObjectName("mnuIntPol");
    c.mnuMieDebye = new QAction(parent);
    c.mnuMieDebye->setObjectName("mnuMieDebye");
    c.mnuSpectrumFile = new QAction(parent);
    c.mnuSpectrumFile->setObjectName("mnuSpectrumFile");
    c.mnuSpectrumFlat = new QAction(parent);
    c.mnuSpectrumFlat->setObjectName("mnuSpectrumFlat");
    c.optFixedCore = new QRadioButton(parent);
    c.optFixedCore->setObjectName("optFixedCore");
    c.optFixedCore->hide();
    c.optFixedRatio = new QRadioButton(parent);
    c.optFixedRatio->setObjectName("optFixedRatio");
    c.optFixedRatio->hide();
    c.optFixedShell = new QRadioButton(parent);
    c.optFixedShell->setObjectName("optFixedShell");
    c.optFixedShell->hide();
    c.optStheta = new QRadioButton(parent);
    c.optStheta->setObjectName("optStheta");
    c.optStheta->hide();
    c.optT12 = new QRadioButton(parent);
    c.optT12->setObjectName("optT12");
    c.optT12->hide();
    c.optT21 = new QRadioButton(parent);
    c.optT21->setObjectName("optT21");
    c.optT21->hide();
    c.optTE = new QRadioButton(parent);
    c.optTE->setObjectName("optTE");
    c.optTE->hide();
    c.txtAngle1max = new QLineEdit(parent);
    c.txtAngle1max->setObjectName("txtAngle1max");
    c.txtAngle1max->hide();
    c.txtAngle1min = new QLineEdit(parent);
    c.txtAngle1min->setObjectName("txtAngle1min");
    c.txtAngle1min->hide();
    c.txtAngle2max = new QLineEdit(parent);
    c.txtAngle2max->setObjectName("txtAngle2max");
    c.txtAngle2max->hide();
    c.txtAngle2min = new QLineEdit(parent);
    c.txtAngle2min->setObjectName("txtAngle2min");
    c.txtAngle2min->hide();
    c.txtAzimuth = new QLineEdit(parent);
    c.txtAzimuth->setObjectName("txtAzimuth");
    c.txtAzimuth->hide();
    c.txtCoreRadius = new QLineEdit(parent);
    c.txtCoreRadius->setObjectName("txtCoreRadius");
    c.txtCoreRadius->hide();
    c.txtF9_max = new QLineEdit(parent);
    c.txtF9_max->setObjectName("txtF9_max");
    c.txtF9_max->hide();
    c.txtF9_min = new QLineEdit(parent);
    c.txtF9_min->setObjectName("txtF9_min");
    c.txtF9_min->hide();
    c.txtF9_step = new QLineEdit(parent);
    c.txtF9_step->setObjectName("txtF9_step");
    c.txtF9_step->hide();
    c.txtIncidentPD = new QLineEdit(parent);
    c.txtIncidentPD->setObjectName("txtIncidentPD");
    c.txtIncidentPD->hide();
    c.txtProgress = new QLineEdit(parent);
    c.txtProgress->setObjectName("txtProgress");
    c.txtProgress->hide();
    c.txtRImax = new QLineEdit(parent);
    c.txtRImax->setObjectName("txtRImax");
    c.txtRImax->hide();
    c.txtRImin = new QLineEdit(parent);
    c.txtRImin->setObjectName("txtRImin");
    c.txtRImin->hide();
    c.txtRIstep = new QLineEdit(parent);
    c.txtRIstep->setObjectName("txtRIstep");
    c.txtRIstep->hide();
    c.txtRmax = new QLineEdit(parent);
    c.txtRmax->setObjectName("txtRmax");
    c.txtRmax->hide();
    c.txtRmin = new QLineEdit(parent);
    c.txtRmin->setObjectName("txtRmin");
    c.txtRmin->hide();
    c.txtRstep = new QLineEdit(parent);
    c.txtRstep->setObjectName("txtRstep");
    c.txtRstep->hide();
    c.txtShellRadius = new QLineEdit(parent);
    c.txtShellRadius->setObjectName("txtShellRadius");
    c.txtShellRadius->hide();
    c.txtSunElevation = new QLineEdit(parent);
    c.txtSunElevation->setObjectName("txtSunElevation");
    c.txtSunElevation->hide();
}

}  // namespace run
