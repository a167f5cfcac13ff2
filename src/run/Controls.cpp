// Creates this folder's main-window controls, hidden, with their object names.
#include "run/Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace run {

// Fills the caller's struct with newly allocated Qt objects, all given the same parent, which
// deletes them; the struct's pointers own nothing and dangle once the parent is gone. Call it once
// per struct: a second call would overwrite the pointers and leave the first set alive under the
// parent with duplicate object names.
void createGeneratedControls(Controls& c, QWidget* parent)
{
    c.cmdNewPlot = new QPushButton(parent);
    c.cmdNewPlot->setObjectName("cmdNewPlot");
    // An explicit hide is needed because Qt shows a child widget along with its parent unless it
    // was hidden.
    c.cmdNewPlot->hide();
    c.cmdOverPlot = new QPushButton(parent);
    c.cmdOverPlot->setObjectName("cmdOverPlot");
    c.cmdOverPlot->hide();
    // Overplot shows and enables this button before Array_Size, so a stop is heard early;
    // completionAfterTime hides it again.
    c.cmdStop = new QPushButton(parent);
    c.cmdStop->setObjectName("cmdStop");
    c.cmdStop->hide();
    // An action is no widget and appears nowhere until added to a menu or widget, so it needs no
    // hide.
    c.mnuBatchFile = new QAction(parent);
    c.mnuBatchFile->setObjectName("mnuBatchFile");
    c.mnuConstantVolume = new QAction(parent);
    c.mnuConstantVolume->setObjectName("mnuConstantVolume");
    c.mnuGODebye = new QAction(parent);
    c.mnuGODebye->setObjectName("mnuGODebye");
    c.mnuHidden = new QAction(parent);
    c.mnuHidden->setObjectName("mnuHidden");
    c.mnuIntPol = new QAction(parent);
    c.mnuIntPol->setObjectName("mnuIntPol");
    c.mnuMieDebye = new QAction(parent);
    c.mnuMieDebye->setObjectName("mnuMieDebye");
    c.mnuSpectrumFile = new QAction(parent);
    c.mnuSpectrumFile->setObjectName("mnuSpectrumFile");
    c.mnuSpectrumFlat = new QAction(parent);
    c.mnuSpectrumFlat->setObjectName("mnuSpectrumFlat");
    c.txtF9_max = new QLineEdit(parent);
    c.txtF9_max->setObjectName("txtF9_max");
    c.txtF9_max->hide();
    c.txtF9_min = new QLineEdit(parent);
    c.txtF9_min->setObjectName("txtF9_min");
    c.txtF9_min->hide();
    c.txtF9_step = new QLineEdit(parent);
    c.txtF9_step->setObjectName("txtF9_step");
    c.txtF9_step->hide();
    // TwoAngleContour reads the box of this name on dlogIncident, not this one.
    c.txtIncidentPD = new QLineEdit(parent);
    c.txtIncidentPD->setObjectName("txtIncidentPD");
    c.txtIncidentPD->hide();
    c.txtProgress = new QLineEdit(parent);
    c.txtProgress->setObjectName("txtProgress");
    c.txtProgress->hide();
    c.txtRmax = new QLineEdit(parent);
    c.txtRmax->setObjectName("txtRmax");
    c.txtRmax->hide();
    c.txtRstep = new QLineEdit(parent);
    c.txtRstep->setObjectName("txtRstep");
    c.txtRstep->hide();
}

}  // namespace run
