/*
 * Fills a Controls struct with new menu actions and one text box, each named after its field so
 * that Qt can find it by that name.
 */
#include "files/Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace files {

// A second call on the same struct would overwrite the pointers, while the first set lives on
// until the parent is deleted.
void createGeneratedControls(Controls& c, QWidget* parent)
{
    c.mnuCentralBeam = new QAction(parent);
    c.mnuCentralBeam->setObjectName("mnuCentralBeam");
    c.mnuExit = new QAction(parent);
    c.mnuExit->setObjectName("mnuExit");
    c.mnuGaussian = new QAction(parent);
    c.mnuGaussian->setObjectName("mnuGaussian");
    c.mnuMultBeams = new QAction(parent);
    c.mnuMultBeams->setObjectName("mnuMultBeams");
    c.mnuOverplot = new QAction(parent);
    c.mnuOverplot->setObjectName("mnuOverplot");
    c.mnuRI_User1 = new QAction(parent);
    c.mnuRI_User1->setObjectName("mnuRI_User1");
    c.mnuRead = new QAction(parent);
    c.mnuRead->setObjectName("mnuRead");
    c.mnuS1S2 = new QAction(parent);
    c.mnuS1S2->setObjectName("mnuS1S2");
    c.mnuSave = new QAction(parent);
    c.mnuSave->setObjectName("mnuSave");
    c.mnuSaveText = new QAction(parent);
    c.mnuSaveText->setObjectName("mnuSaveText");
    c.txtN1 = new QLineEdit(parent);
    c.txtN1->setObjectName("txtN1");
    // Without an explicit hide, showing the parent would show this box too.
    c.txtN1->hide();
}

}  // namespace files
