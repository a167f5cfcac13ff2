/*
 * Builds this folder's labels, combo boxes and radio buttons under one parent and stores their
 * pointers in the caller's struct.
 */
#include "sizes/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace sizes {

// The parent deletes the widgets, so the pointers must not outlive it; a second call would
// overwrite them while the first widgets live on.
void createGeneratedControls(Controls& c, QWidget* parent)
{
    c.Label11 = new QLabel(parent);
    c.Label11->setObjectName("Label11");
    // Without an explicit hide, a child made before its parent is shown would appear together with
    // it.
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
    c.cboSD = new QComboBox(parent);
    c.cboSD->setObjectName("cboSD");
    c.cboSD->hide();
    c.lblDistance = new QLabel(parent);
    c.lblDistance->setObjectName("lblDistance");
    c.lblDistance->hide();
    c.lblRadiusDisp = new QLabel(parent);
    c.lblRadiusDisp->setObjectName("lblRadiusDisp");
    c.lblRadiusDisp->hide();
    // Radio buttons under one parent are auto-exclusive in Qt, so checking optMono unchecks
    // optDisp and the reverse.
    c.optMono = new QRadioButton(parent);
    c.optMono->setObjectName("optMono");
    c.optMono->hide();
    c.optDisp = new QRadioButton(parent);
    c.optDisp->setObjectName("optDisp");
    c.optDisp->hide();
}

}  // namespace sizes
