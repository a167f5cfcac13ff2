/*
 * Fills a Controls struct with new widgets and actions, each named after its field so that Qt can
 * find it by object name, and hides the widgets until other code shows them. Qt's parent owns
 * them, so the struct's pointers are valid only while the parent lives.
 */
#include "maps/Controls.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace maps {

void createGeneratedControls(Controls& c, QWidget* parent)
{
    c.Frame9 = new QGroupBox(parent);
    c.Frame9->setObjectName("Frame9");
    c.Frame9->hide();
    c.cboLee = new QComboBox(parent);
    c.cboLee->setObjectName("cboLee");
    c.cboLee->hide();
    c.mnuFFT = new QAction(parent);
    c.mnuFFT->setObjectName("mnuFFT");
    c.mnuMapNormalise = new QAction(parent);
    c.mnuMapNormalise->setObjectName("mnuMapNormalise");
    c.Picture1 = new QLabel(parent);
    c.Picture1->setObjectName("Picture1");
    c.Picture1->hide();
    c.Picture2 = new QLabel(parent);
    c.Picture2->setObjectName("Picture2");
    c.Picture2->hide();
    c.Picture3 = new QLabel(parent);
    c.Picture3->setObjectName("Picture3");
    c.Picture3->hide();
}

}  // namespace maps
