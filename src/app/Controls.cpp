/*
 * Creates a fixed set of widgets and menu actions and stores a pointer to each in the Controls
 * structure it is given. Each object gets its member name as its Qt object name, so it can also be
 * found by name from the parent. The widgets start hidden, while the actions are left in their
 * default state. Texts, list entries, positions and signal connections are not set here.
 */
#include "app/Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace app {

// The parent owns what is created and deletes it with itself; the pointers in the structure must
// not be used after that. Call this once for each structure: a second call would overwrite the
// pointers and leave the first set alive under the parent, with duplicate object names.
void createGeneratedControls(Controls& c, QWidget* parent)
{
    c.Frame2 = new QGroupBox(parent);
    c.Frame2->setObjectName("Frame2");
    // An explicit hide is needed because Qt shows a parent's children along with it unless they
    // were hidden themselves. Each widget here therefore stays out of sight until code shows it.
    c.Frame2->hide();
    c.Label6 = new QLabel(parent);
    c.Label6->setObjectName("Label6");
    c.Label6->hide();
    c.Label7 = new QLabel(parent);
    c.Label7->setObjectName("Label7");
    c.Label7->hide();
    c.cboQmax = new QComboBox(parent);
    c.cboQmax->setObjectName("cboQmax");
    c.cboQmax->hide();
    c.cboQmin = new QComboBox(parent);
    c.cboQmin->setObjectName("cboQmin");
    c.cboQmin->hide();
    c.cboRays = new QComboBox(parent);
    c.cboRays->setObjectName("cboRays");
    c.cboRays->hide();
    c.cmdAnalyse = new QPushButton(parent);
    c.cmdAnalyse->setObjectName("cmdAnalyse");
    c.cmdAnalyse->hide();
    c.cmdDefault = new QPushButton(parent);
    c.cmdDefault->setObjectName("cmdDefault");
    c.cmdDefault->hide();
    c.cmdExit = new QPushButton(parent);
    c.cmdExit->setObjectName("cmdExit");
    c.cmdExit->hide();
    c.cmdSimLee = new QPushButton(parent);
    c.cmdSimLee->setObjectName("cmdSimLee");
    c.cmdSimLee->hide();
    c.cmdSimulation = new QPushButton(parent);
    c.cmdSimulation->setObjectName("cmdSimulation");
    c.cmdSimulation->hide();
    // Having a parent settles only who deletes an action; it appears in a menu only once it is
    // added there. A new action is also not checkable, so one used as a tick option needs
    // setCheckable before its checked state can change.
    c.mnuAbout = new QAction(parent);
    c.mnuAbout->setObjectName("mnuAbout");
    c.mnuAutoBright = new QAction(parent);
    c.mnuAutoBright->setObjectName("mnuAutoBright");
    c.mnuAverage = new QAction(parent);
    c.mnuAverage->setObjectName("mnuAverage");
    c.mnuDrawWidth1 = new QAction(parent);
    c.mnuDrawWidth1->setObjectName("mnuDrawWidth1");
    c.mnuEyeSensitivity = new QAction(parent);
    c.mnuEyeSensitivity->setObjectName("mnuEyeSensitivity");
    c.mnuHelp1 = new QAction(parent);
    c.mnuHelp1->setObjectName("mnuHelp1");
    c.mnuMajorGridX = new QAction(parent);
    c.mnuMajorGridX->setObjectName("mnuMajorGridX");
    c.mnuMajorGridY = new QAction(parent);
    c.mnuMajorGridY->setObjectName("mnuMajorGridY");
    c.mnuNormalised = new QAction(parent);
    c.mnuNormalised->setObjectName("mnuNormalised");
    c.mnuPlaneWave = new QAction(parent);
    c.mnuPlaneWave->setObjectName("mnuPlaneWave");
    c.mnuSWPhase = new QAction(parent);
    c.mnuSWPhase->setObjectName("mnuSWPhase");
    c.mnuSW_Exp = new QAction(parent);
    c.mnuSW_Exp->setObjectName("mnuSW_Exp");
    c.mnuSatCol = new QAction(parent);
    c.mnuSatCol->setObjectName("mnuSatCol");
    c.mnuShowData = new QAction(parent);
    c.mnuShowData->setObjectName("mnuShowData");
    c.mnuSize = new QAction(parent);
    c.mnuSize->setObjectName("mnuSize");
    c.mnuSpectrumLee = new QAction(parent);
    c.mnuSpectrumLee->setObjectName("mnuSpectrumLee");
    c.mnuSpectrumWernand = new QAction(parent);
    c.mnuSpectrumWernand->setObjectName("mnuSpectrumWernand");
    c.mnuSpectrumWernand2 = new QAction(parent);
    c.mnuSpectrumWernand2->setObjectName("mnuSpectrumWernand2");
    c.mnuVariableR = new QAction(parent);
    c.mnuVariableR->setObjectName("mnuVariableR");
    c.mnuWindowSimulation = new QAction(parent);
    c.mnuWindowSimulation->setObjectName("mnuWindowSimulation");
    // Radio buttons with the same parent exclude each other by default, so the choice of parent
    // also decides which buttons this one switches off.
    c.optPoint = new QRadioButton(parent);
    c.optPoint->setObjectName("optPoint");
    c.optPoint->hide();
    c.txtAngle = new QLineEdit(parent);
    c.txtAngle->setObjectName("txtAngle");
    c.txtAngle->hide();
    c.txtLambda = new QLineEdit(parent);
    c.txtLambda->setObjectName("txtLambda");
    c.txtLambda->hide();
    c.txtX1 = new QLineEdit(parent);
    c.txtX1->setObjectName("txtX1");
    c.txtX1->hide();
}

}  // namespace app
