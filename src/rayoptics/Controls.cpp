/*
 * Creates three actions and a text box as children of the given parent, each named after the
 * member that holds it.
 */
#include "rayoptics/Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

namespace rayoptics {

void createGeneratedControls(Controls& c, QWidget* parent)
{
    c.mnuKhare = new QAction(parent);
    c.mnuKhare->setObjectName("mnuKhare");
    c.mnuLock = new QAction(parent);
    c.mnuLock->setObjectName("mnuLock");
    c.mnuNussenzveig = new QAction(parent);
    c.mnuNussenzveig->setObjectName("mnuNussenzveig");
    c.txtSWAmp = new QLineEdit(parent);
    c.txtSWAmp->setObjectName("txtSWAmp");
    // No layout places the box, so unhidden it would show with its parent.
    c.txtSWAmp->hide();
}

}  // namespace rayoptics
