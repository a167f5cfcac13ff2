#include "rayoptics/Dialogs.h"

#include <QDialog>
#include <QFormLayout>
#include <QRadioButton>

namespace rayoptics {

dlogGO::dlogGO(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogGO");
    auto* form = new QFormLayout(this);
    optGouyBC = new QRadioButton(this);
    optGouyBC->setObjectName("optGouyBC");
    form->addRow(optGouyBC);
    optGouyC = new QRadioButton(this);
    optGouyC->setObjectName("optGouyC");
    form->addRow(optGouyC);
    optGouyNone = new QRadioButton(this);
    optGouyNone->setObjectName("optGouyNone");
    form->addRow(optGouyNone);
}

void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogGO = new rayoptics::dlogGO(parent);
    s.dlogGO->hide();
}

}  // namespace rayoptics
