// Generated once by scripts/gen_controls.py, then kept by hand by this folder's owner.
#include "graph/Dialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFormLayout>

namespace graph {

dlogAverage::dlogAverage(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogAverage");
    auto* form = new QFormLayout(this);
    cboStep = new QComboBox(this); cboStep->setObjectName("cboStep"); form->addRow(cboStep);
    lblAverage = new QLabel(this); lblAverage->setObjectName("lblAverage"); form->addRow(lblAverage);
    lblDebyeRays = new QLabel(this); lblDebyeRays->setObjectName("lblDebyeRays"); form->addRow(lblDebyeRays);
    txtAverage = new QLineEdit(this); txtAverage->setObjectName("txtAverage"); form->addRow(txtAverage);
}

dlogIntensity::dlogIntensity(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogIntensity");
    auto* form = new QFormLayout(this);
    Frame4 = new QGroupBox(this); Frame4->setObjectName("Frame4"); form->addRow(Frame4);
    Frame5 = new QGroupBox(this); Frame5->setObjectName("Frame5"); form->addRow(Frame5);
    optMono = new QRadioButton(this); optMono->setObjectName("optMono"); form->addRow(optMono);
    optStheta = new QRadioButton(this); optStheta->setObjectName("optStheta"); form->addRow(optStheta);
    optStheta2 = new QRadioButton(this); optStheta2->setObjectName("optStheta2"); form->addRow(optStheta2);
    optWatts = new QRadioButton(this); optWatts->setObjectName("optWatts"); form->addRow(optWatts);
    txtXmax = new QLineEdit(this); txtXmax->setObjectName("txtXmax"); form->addRow(txtXmax);
    txtXmin = new QLineEdit(this); txtXmin->setObjectName("txtXmin"); form->addRow(txtXmin);
}

dlogPlotColour::dlogPlotColour(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogPlotColour");
    auto* form = new QFormLayout(this);
    cmdColour = new QPushButton(this); cmdColour->setObjectName("cmdColour"); form->addRow(cmdColour);
    txtIndex = new QLineEdit(this); txtIndex->setObjectName("txtIndex"); form->addRow(txtIndex);
}

dlogTwoAngle::dlogTwoAngle(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogTwoAngle");
    auto* form = new QFormLayout(this);
}

dlogZoom::dlogZoom(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogZoom");
    auto* form = new QFormLayout(this);
    Frame8 = new QGroupBox(this); Frame8->setObjectName("Frame8"); form->addRow(Frame8);
    cboR0 = new QComboBox(this); cboR0->setObjectName("cboR0"); form->addRow(cboR0);
    cboX0 = new QComboBox(this); cboX0->setObjectName("cboX0"); form->addRow(cboX0);
    cboY0 = new QComboBox(this); cboY0->setObjectName("cboY0"); form->addRow(cboY0);
    optXLinear = new QRadioButton(this); optXLinear->setObjectName("optXLinear"); form->addRow(optXLinear);
}

void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogAverage = new graph::dlogAverage(parent); s.dlogAverage->hide();
    s.dlogIntensity = new graph::dlogIntensity(parent); s.dlogIntensity->hide();
    s.dlogPlotColour = new graph::dlogPlotColour(parent); s.dlogPlotColour->hide();
    s.dlogTwoAngle = new graph::dlogTwoAngle(parent); s.dlogTwoAngle->hide();
    s.dlogZoom = new graph::dlogZoom(parent); s.dlogZoom->hide();
}

}  // namespace graph
