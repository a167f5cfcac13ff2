#include "maps/Dialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace maps {

dlogFFT2::dlogFFT2(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogFFT2");
    auto* form = new QFormLayout(this);
    cboBright = new QComboBox(this);
    cboBright->setObjectName("cboBright");
    form->addRow(cboBright);
    cboLee = new QComboBox(this);
    cboLee->setObjectName("cboLee");
    form->addRow(cboLee);
    cmdOverPlot = new QPushButton(this);
    cmdOverPlot->setObjectName("cmdOverPlot");
    form->addRow(cmdOverPlot);
    optBlack = new QRadioButton(this);
    optBlack->setObjectName("optBlack");
    form->addRow(optBlack);
    optFalseColour = new QRadioButton(this);
    optFalseColour->setObjectName("optFalseColour");
    form->addRow(optFalseColour);
    optLinear = new QRadioButton(this);
    optLinear->setObjectName("optLinear");
    form->addRow(optLinear);
    optLog = new QRadioButton(this);
    optLog->setObjectName("optLog");
    form->addRow(optLog);
    optRaisedCosine = new QRadioButton(this);
    optRaisedCosine->setObjectName("optRaisedCosine");
    form->addRow(optRaisedCosine);
    optRectangular = new QRadioButton(this);
    optRectangular->setObjectName("optRectangular");
    form->addRow(optRectangular);
    optTrueColour = new QRadioButton(this);
    optTrueColour->setObjectName("optTrueColour");
    form->addRow(optTrueColour);
    txtFmax = new QLineEdit(this);
    txtFmax->setObjectName("txtFmax");
    form->addRow(txtFmax);
}

dlogMobius::dlogMobius(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogMobius");
    auto* form = new QFormLayout(this);
    Frame9 = new QGroupBox(this);
    Frame9->setObjectName("Frame9");
    form->addRow(Frame9);
    Label1 = new QLabel("Elevatiion of sun (deg.)", this);
    Label1->setObjectName("Label1");
    form->addRow(Label1);
    Label1->hide();
    Label2 = new QLabel("Scattering azimuth (deg.)", this);
    Label2->setObjectName("Label2");
    form->addRow(Label2);
    Label2->hide();
    cmdSimulation = new QPushButton(this);
    cmdSimulation->setObjectName("cmdSimulation");
    form->addRow(cmdSimulation);
    txtAngle = new QLineEdit(this);
    txtAngle->setObjectName("txtAngle");
    form->addRow(txtAngle);
    txtAzimuth = new QLineEdit(this);
    txtAzimuth->setObjectName("txtAzimuth");
    form->addRow(txtAzimuth);
    txtProgress = new QLineEdit(this);
    txtProgress->setObjectName("txtProgress");
    form->addRow(txtProgress);
    txtRadius = new QLineEdit(this);
    txtRadius->setObjectName("txtRadius");
    form->addRow(txtRadius);
    txtRmax = new QLineEdit(this);
    txtRmax->setObjectName("txtRmax");
    form->addRow(txtRmax);
    txtRstep = new QLineEdit(this);
    txtRstep->setObjectName("txtRstep");
    form->addRow(txtRstep);
    txtSunElevation = new QLineEdit(this);
    txtSunElevation->setObjectName("txtSunElevation");
    form->addRow(txtSunElevation);
}

void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogFFT2 = new maps::dlogFFT2(parent);
    s.dlogFFT2->hide();
    s.dlogMobius = new maps::dlogMobius(parent);
    s.dlogMobius->hide();
}

}  // namespace maps
