/*
 * Creates the label, menu action and text box objects of the material part of the main window and
 * stores their pointers in a Controls struct. Each object gets an object name equal to its member
 * name, so that Qt's name lookup and the struct agree. Labels and text boxes are hidden at once,
 * while actions stay out of sight until they are added to a menu. Captions, positions and signal
 * connections are not set here.
 */
#include "materials/Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace materials {

// Ownership goes to parent through Qt's object tree, and c holds plain pointers that dangle once
// parent is destroyed. A second call on the same struct would overwrite the pointers while the
// first set lives on under parent.
void createGeneratedControls(Controls& c, QWidget* parent)
{
    // Qt shows a child together with its parent unless the child was hidden explicitly, hence the
    // hide() on each widget.
    c.lblRI_Medium = new QLabel(parent);
    c.lblRI_Medium->setObjectName("lblRI_Medium");
    c.lblRI_Medium->hide();
    c.lblSphere = new QLabel(parent);
    c.lblSphere->setObjectName("lblSphere");
    c.lblSphere->hide();
    // A QAction is not a widget and has nothing to hide.
    c.mnuInterpolate = new QAction(parent);
    c.mnuInterpolate->setObjectName("mnuInterpolate");
    c.mnuRI_Ag = new QAction(parent);
    c.mnuRI_Ag->setObjectName("mnuRI_Ag");
    c.mnuRI_Air1 = new QAction(parent);
    c.mnuRI_Air1->setObjectName("mnuRI_Air1");
    c.mnuRI_Air2 = new QAction(parent);
    c.mnuRI_Air2->setObjectName("mnuRI_Air2");
    c.mnuRI_Au = new QAction(parent);
    c.mnuRI_Au->setObjectName("mnuRI_Au");
    c.mnuRI_Cu = new QAction(parent);
    c.mnuRI_Cu->setObjectName("mnuRI_Cu");
    c.mnuRI_File1 = new QAction(parent);
    c.mnuRI_File1->setObjectName("mnuRI_File1");
    c.mnuRI_File2 = new QAction(parent);
    c.mnuRI_File2->setObjectName("mnuRI_File2");
    c.mnuRI_Fixed2 = new QAction(parent);
    c.mnuRI_Fixed2->setObjectName("mnuRI_Fixed2");
    c.mnuRI_Formula = new QAction(parent);
    c.mnuRI_Formula->setObjectName("mnuRI_Formula");
    c.mnuRI_IAPWS = new QAction(parent);
    c.mnuRI_IAPWS->setObjectName("mnuRI_IAPWS");
    c.mnuRI_IAPWS2 = new QAction(parent);
    c.mnuRI_IAPWS2->setObjectName("mnuRI_IAPWS2");
    c.mnuRI_KayeLaby = new QAction(parent);
    c.mnuRI_KayeLaby->setObjectName("mnuRI_KayeLaby");
    c.mnuRI_Perm1 = new QAction(parent);
    c.mnuRI_Perm1->setObjectName("mnuRI_Perm1");
    c.mnuRI_Perm2 = new QAction(parent);
    c.mnuRI_Perm2->setObjectName("mnuRI_Perm2");
    c.mnuRI_Ray = new QAction(parent);
    c.mnuRI_Ray->setObjectName("mnuRI_Ray");
    c.mnuRI_Segelstein = new QAction(parent);
    c.mnuRI_Segelstein->setObjectName("mnuRI_Segelstein");
    c.mnuRI_Segelstein2 = new QAction(parent);
    c.mnuRI_Segelstein2->setObjectName("mnuRI_Segelstein2");
    c.mnuRI_TiO2 = new QAction(parent);
    c.mnuRI_TiO2->setObjectName("mnuRI_TiO2");
    c.mnuRI_User2 = new QAction(parent);
    c.mnuRI_User2->setObjectName("mnuRI_User2");
    c.mnuRI_Vacuum1 = new QAction(parent);
    c.mnuRI_Vacuum1->setObjectName("mnuRI_Vacuum1");
    c.mnuRI_Vacuum2 = new QAction(parent);
    c.mnuRI_Vacuum2->setObjectName("mnuRI_Vacuum2");
    c.txtRefractImag = new QLineEdit(parent);
    c.txtRefractImag->setObjectName("txtRefractImag");
    c.txtRefractImag->hide();
    c.txtRefractMedium = new QLineEdit(parent);
    c.txtRefractMedium->setObjectName("txtRefractMedium");
    c.txtRefractMedium->hide();
    c.txtRefractReal = new QLineEdit(parent);
    c.txtRefractReal->setObjectName("txtRefractReal");
    c.txtRefractReal->hide();
}

}  // namespace materials
