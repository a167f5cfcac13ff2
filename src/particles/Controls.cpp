#include "particles/Controls.h"

#include <QComboBox>

namespace particles {

void createGeneratedControls(Controls& c, QWidget* parent)
{
    c.cboShape = new QComboBox(parent);
    c.cboShape->setObjectName("cboShape");
    c.cboShape->hide();
}

}  // namespace particles
