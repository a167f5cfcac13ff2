// The input lock around every long operation: while a run or a long redraw goes on, the inputs
// and command buttons of the main window are disabled, so that a click between two yields to
// the event loop can neither start a second run nor change an input of the running one.
// Menus, dialogs and "Stop calculation" are not locked.

#include "app/App.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "platform/Colour.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "selection/GraphFamily.h"

namespace app {

void LockON(MainWindow& w)
{
    ++w.LockDepth;
    platform::SetHourglass(true);
    QWidget* const disabled[] = {
        w.cmdNewPlot, w.cmdReplot, w.cmdOverPlot, w.cboYmin,   w.cboYmax,        w.optXLog,        w.optXLinear,
        w.cboStep,    w.txtXmin,   w.txtXmax,     w.txtRadius, w.txtLambda,      w.optMono,        w.optDisp,
        w.cboDistrib, w.cboSD,     w.cboN,        w.cboWave,   w.txtRefractReal, w.txtRefractImag, w.txtRefractMedium,
        w.txtRmax,    w.txtRstep,  w.cboPol,      w.cboBright, w.cboLee,         w.cboGraph,       w.txtAngle};
    for (QWidget* c : disabled) c->setEnabled(false);
    w.cmdSimulation->hide();
    w.cboType->setEnabled(false);
    w.cboRays->setEnabled(false);
    w.cmdDefault->setEnabled(false);
    w.cmdExit->setEnabled(false);
}

bool Locked(const MainWindow& w) { return w.LockDepth > 0; }

namespace {

void release(MainWindow& w)
{
    const long white = platform::vbWhite;
    platform::SetHourglass(false);
    w.cmdNewPlot->setEnabled(true);
    w.cmdDefault->setDefault(false);
    for (QWidget* c : {static_cast<QWidget*>(w.cmdReplot), static_cast<QWidget*>(w.cmdOverPlot),
                       static_cast<QWidget*>(w.cboYmin), static_cast<QWidget*>(w.cboYmax)})
        c->setEnabled(true);
    w.optXLog->setEnabled(true);
    // Maps over refractive index and size keep a fixed horizontal scale.
    if (w.GraphType != selection::FamilyMapQVsIndexAndSize) w.optXLinear->setEnabled(true);
    w.cboStep->setEnabled(true);
    w.txtXmin->setEnabled(true);
    w.txtXmax->setEnabled(true);
    SetBackColor(w.txtXmin, white);
    SetBackColor(w.txtXmax, white);
    for (QWidget* c :
         {static_cast<QWidget*>(w.txtRadius), static_cast<QWidget*>(w.txtLambda), static_cast<QWidget*>(w.optMono),
          static_cast<QWidget*>(w.optDisp), static_cast<QWidget*>(w.cboDistrib), static_cast<QWidget*>(w.cboSD),
          static_cast<QWidget*>(w.cboN)})
        c->setEnabled(true);
    w.cboWave->setEnabled(w.GraphType == selection::FamilyAngle || w.GraphType == selection::FamilyLeeDiagram);
    for (QWidget* c :
         {static_cast<QWidget*>(w.txtRefractReal), static_cast<QWidget*>(w.txtRefractImag),
          static_cast<QWidget*>(w.txtRefractMedium), static_cast<QWidget*>(w.cboPol), static_cast<QWidget*>(w.cboLee)})
        c->setEnabled(true);
    if (w.NumWavelengths == 1 && w.GraphType < selection::FamilyImpulseResponse) {
        w.cmdOverPlot->setVisible(true);
    } else {
        w.cmdOverPlot->setVisible(false);
        w.cboBright->setEnabled(true);
        if (w.mnuFFT->isChecked() && w.dlogFFT2->optLinear->isChecked()) w.cboBright->setEnabled(false);
    }
    w.txtRmax->setEnabled(true);
    w.txtRstep->setEnabled(true);
    w.cboGraph->setEnabled(true);
    w.txtAngle->setEnabled(true);
    for (QWidget* c :
         {static_cast<QWidget*>(w.txtAngle), static_cast<QWidget*>(w.txtRadius), static_cast<QWidget*>(w.txtRmax),
          static_cast<QWidget*>(w.txtRstep), static_cast<QWidget*>(w.cboGraph), static_cast<QWidget*>(w.cboWave),
          static_cast<QWidget*>(w.cboStep), static_cast<QWidget*>(w.cboYmin), static_cast<QWidget*>(w.cboDistrib),
          static_cast<QWidget*>(w.cboN), static_cast<QWidget*>(w.cboSD)})
        SetBackColor(c, white);
    SetBackColor(w.optDisp, platform::ButtonFace());
    SetBackColor(w.optMono, platform::ButtonFace());
    w.cboType->setEnabled(true);
    w.cboRays->setEnabled(true);
    SetBackColor(w.cboRays, white);
    w.cmdDefault->setEnabled(true);
    SetBackColor(w.cboQmin, white);
    SetBackColor(w.cboQmax, white);
    SetBackColor(w.txtF9_min, white);
    SetBackColor(w.txtF9_max, white);
    // The "Simulation" button's place; whether it is shown again is its callers' decision.
    w.cmdSimulation->move(w.cmdSimulation->x(), (w.CalcType == run::MethodSurfaceWave ? 970 : 1350) / 15);
    w.cmdExit->setEnabled(true);
    w.cmdNewPlot->setEnabled(true);
    SetDefaultButton(w.cmdNewPlot);
}

}  // namespace

void LockOFF(MainWindow& w)
{
    if (w.LockDepth > 1) {
        // An inner pair: the outer run still holds the inputs.
        --w.LockDepth;
        return;
    }
    w.LockDepth = 0;
    release(w);
}

void ReleaseAllLocks(MainWindow& w)
{
    w.LockDepth = 0;
    release(w);
}

}  // namespace app
