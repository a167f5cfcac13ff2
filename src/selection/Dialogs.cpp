// Generated once by scripts/gen_controls.py, then kept by hand by this folder's owner.
#include "selection/Dialogs.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QFormLayout>

namespace selection {

dlogIncident::dlogIncident(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogIncident");
    auto* form = new QFormLayout(this);
    lblDistance = new QLabel(this); lblDistance->setObjectName("lblDistance"); form->addRow(lblDistance);
    lblWatts = new QLabel(this); lblWatts->setObjectName("lblWatts"); form->addRow(lblWatts);
    txtDistance = new QLineEdit(this); txtDistance->setObjectName("txtDistance"); form->addRow(txtDistance);
    Label1 = new QLabel(this); Label1->setObjectName("Label1"); form->addRow(Label1);
    txtIncidentPD = new QLineEdit(this); txtIncidentPD->setObjectName("txtIncidentPD"); form->addRow(txtIncidentPD);
}

void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogIncident = new selection::dlogIncident(parent); s.dlogIncident->hide();
}

}  // namespace selection
