/*
 * Builds the widgets and menu actions of a Controls struct and stores each pointer in its field. A
 * widget goes through three steps: it is constructed under the given parent, named after its field
 * and hidden. An action goes through the first two only. The struct holds plain pointers and
 * deletes nothing, because Qt's parent owns the objects. The fields are therefore valid only after
 * the function has run and while the parent lives.
 */
#include "selection/Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace selection {

// Call it once per struct: a second call would overwrite the pointers with new objects, while the
// first set stayed alive as children of the parent. The parent must not be null, or the widgets
// would become separate top-level windows that nothing deletes.
void createGeneratedControls(Controls& c, QWidget* parent)
{
    c.Frame3 = new QGroupBox(parent);
    c.Frame3->setObjectName("Frame3");
    // The explicit hide matters: a child created before its parent is first shown would otherwise
    // appear together with it. After this call it stays hidden until it is shown itself.
    c.Frame3->hide();
    c.Frame4 = new QGroupBox(parent);
    c.Frame4->setObjectName("Frame4");
    c.Frame4->hide();
    c.Frame5 = new QGroupBox(parent);
    c.Frame5->setObjectName("Frame5");
    c.Frame5->hide();
    c.Frame6 = new QGroupBox(parent);
    c.Frame6->setObjectName("Frame6");
    c.Frame6->hide();
    c.Frame8 = new QGroupBox(parent);
    c.Frame8->setObjectName("Frame8");
    c.Frame8->hide();
    c.Label10 = new QLabel(parent);
    // The object name is what findChild and style sheets match. Some of these names are also used
    // on dialogs, so a search by name from a common ancestor can meet more than one object.
    c.Label10->setObjectName("Label10");
    c.Label10->hide();
    c.Label12 = new QLabel(parent);
    c.Label12->setObjectName("Label12");
    c.Label12->hide();
    c.Label14 = new QLabel(parent);
    c.Label14->setObjectName("Label14");
    c.Label14->hide();
    c.Label18 = new QLabel(parent);
    c.Label18->setObjectName("Label18");
    c.Label18->hide();
    c.Label19 = new QLabel(parent);
    c.Label19->setObjectName("Label19");
    c.Label19->hide();
    c.Label2 = new QLabel(parent);
    c.Label2->setObjectName("Label2");
    c.Label2->hide();
    c.Label24 = new QLabel(parent);
    c.Label24->setObjectName("Label24");
    c.Label24->hide();
    c.Label25 = new QLabel(parent);
    c.Label25->setObjectName("Label25");
    c.Label25->hide();
    c.Label26 = new QLabel(parent);
    c.Label26->setObjectName("Label26");
    c.Label26->hide();
    c.Label27 = new QLabel(parent);
    c.Label27->setObjectName("Label27");
    c.Label27->hide();
    c.Label3 = new QLabel(parent);
    c.Label3->setObjectName("Label3");
    c.Label3->hide();
    c.Label30 = new QLabel(parent);
    c.Label30->setObjectName("Label30");
    c.Label30->hide();
    c.Label32 = new QLabel(parent);
    c.Label32->setObjectName("Label32");
    c.Label32->hide();
    c.Label35 = new QLabel(parent);
    c.Label35->setObjectName("Label35");
    c.Label35->hide();
    c.Label4 = new QLabel(parent);
    c.Label4->setObjectName("Label4");
    c.Label4->hide();
    c.Label5 = new QLabel(parent);
    c.Label5->setObjectName("Label5");
    c.Label5->hide();
    c.Label8 = new QLabel(parent);
    c.Label8->setObjectName("Label8");
    c.Label8->hide();
    c.Label9 = new QLabel(parent);
    c.Label9->setObjectName("Label9");
    c.Label9->hide();
    // A combo box starts without entries, so its current text is empty and its index is -1. Adding
    // the first entry moves the index to 0 and emits the change signal, which matters to a slot
    // connected before the box is filled.
    c.cboGraph = new QComboBox(parent);
    c.cboGraph->setObjectName("cboGraph");
    c.cboGraph->hide();
    c.cboType = new QComboBox(parent);
    c.cboType->setObjectName("cboType");
    c.cboType->hide();
    c.chkComponents = new QCheckBox(parent);
    c.chkComponents->setObjectName("chkComponents");
    c.chkComponents->hide();
    // The button has no receiver for its clicked signal yet; pressing it does nothing until one is
    // connected.
    c.cmdInfo = new QPushButton(parent);
    c.cmdInfo->setObjectName("cmdInfo");
    c.cmdInfo->hide();
    c.lblDebyeRays = new QLabel(parent);
    c.lblDebyeRays->setObjectName("lblDebyeRays");
    c.lblDebyeRays->hide();
    c.lblLogo = new QLabel(parent);
    c.lblLogo->setObjectName("lblLogo");
    c.lblLogo->hide();
    c.lblQminQmax = new QLabel(parent);
    c.lblQminQmax->setObjectName("lblQminQmax");
    c.lblQminQmax->hide();
    c.lblSWFactor = new QLabel(parent);
    c.lblSWFactor->setObjectName("lblSWFactor");
    c.lblSWFactor->hide();
    c.lblWatts = new QLabel(parent);
    c.lblWatts->setObjectName("lblWatts");
    c.lblWatts->hide();
    // The parent gives these actions an owner but no place: an action appears in a menu only after
    // it is added to one. A new action is not checkable, so isChecked() stays false until
    // setCheckable(true) is called and the action is checked.
    c.mnuAmpPhase = new QAction(parent);
    c.mnuAmpPhase->setObjectName("mnuAmpPhase");
    c.mnuDiameter = new QAction(parent);
    c.mnuDiameter->setObjectName("mnuDiameter");
    c.mnuFalseColours = new QAction(parent);
    c.mnuFalseColours->setObjectName("mnuFalseColours");
    c.mnuIllumination = new QAction(parent);
    c.mnuIllumination->setObjectName("mnuIllumination");
    c.mnuKeepParameters = new QAction(parent);
    c.mnuKeepParameters->setObjectName("mnuKeepParameters");
    c.mnuMinorGridX = new QAction(parent);
    c.mnuMinorGridX->setObjectName("mnuMinorGridX");
    c.mnuMobius = new QAction(parent);
    c.mnuMobius->setObjectName("mnuMobius");
    c.mnuRI = new QAction(parent);
    c.mnuRI->setObjectName("mnuRI");
    c.mnuRI_Fixed1 = new QAction(parent);
    c.mnuRI_Fixed1->setObjectName("mnuRI_Fixed1");
    c.mnuRadius = new QAction(parent);
    c.mnuRadius->setObjectName("mnuRadius");
    c.mnuRadiusDiameter = new QAction(parent);
    c.mnuRadiusDiameter->setObjectName("mnuRadiusDiameter");
    c.mnuRadiusX = new QAction(parent);
    c.mnuRadiusX->setObjectName("mnuRadiusX");
    c.mnuSpectrum = new QAction(parent);
    c.mnuSpectrum->setObjectName("mnuSpectrum");
    c.mnuSurfaceBoth = new QAction(parent);
    c.mnuSurfaceBoth->setObjectName("mnuSurfaceBoth");
    c.mnuSurfaceLong = new QAction(parent);
    c.mnuSurfaceLong->setObjectName("mnuSurfaceLong");
    c.mnuSurfaceShort = new QAction(parent);
    c.mnuSurfaceShort->setObjectName("mnuSurfaceShort");
    c.mnuSurfaceWave = new QAction(parent);
    c.mnuSurfaceWave->setObjectName("mnuSurfaceWave");
    c.mnuTopHat = new QAction(parent);
    c.mnuTopHat->setObjectName("mnuTopHat");
    c.mnuTrueColour = new QAction(parent);
    c.mnuTrueColour->setObjectName("mnuTrueColour");
    c.mnuXStepLog = new QAction(parent);
    c.mnuXStepLog->setObjectName("mnuXStepLog");
    // Line edits start empty, so code that reads a number from them needs their text set first.
    c.txtF9_fixed = new QLineEdit(parent);
    c.txtF9_fixed->setObjectName("txtF9_fixed");
    c.txtF9_fixed->hide();
    c.txtRadius = new QLineEdit(parent);
    c.txtRadius->setObjectName("txtRadius");
    c.txtRadius->hide();
}

}  // namespace selection
