/*
 * Makes the hidden group box and the four menu actions, each owned by the parent widget and named
 * after its member.
 */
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
    // Without an explicit hide, Qt would show the box together with its parent.
    c.Frame1->hide();
    c.mnuDataVisible = new QAction(parent);
    c.mnuDataVisible->setObjectName("mnuDataVisible");
    c.mnuMieGConv = new QAction(parent);
    c.mnuMieGConv->setObjectName("mnuMieGConv");
    c.mnuMieGConv2 = new QAction(parent);
    c.mnuMieGConv2->setObjectName("mnuMieGConv2");
    c.mnuSpecial = new QAction(parent);
    c.mnuSpecial->setObjectName("mnuSpecial");
}

}  // namespace beam
