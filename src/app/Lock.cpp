// The input lock around every long operation: while a run or a long redraw goes on, nothing the
// user can reach changes what it computes, what it stores or what a file will say it computed.
// The run's own inputs and command buttons (the table of LockON) come back by the rules of the
// graph shown; every other input of the window, every menu but Help and every dialog open when
// the lock starts are held (disabled) and come back as they were. The commands that keys still
// reach ask first (KeyDuringRun), and closing the window stops the run before the window goes.
// "Stop calculation", "Information ON", Help and looking at the window stay available.

#include "app/App.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "files/Files.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "run/Run.h"
#include "selection/GraphFamily.h"

namespace app {

namespace {

// The inputs and command buttons of a run, which LockOFF gives back by the rules of the graph
// shown ("Simulation", hidden instead, is not among them).
std::array<QWidget*, 32> runControls(MainWindow& w)
{
    return {w.cmdNewPlot,     w.cmdReplot,      w.cmdOverPlot,      w.cboYmin,  w.cboYmax,   w.optXLog,
            w.optXLinear,     w.cboStep,        w.txtXmin,          w.txtXmax,  w.txtRadius, w.txtLambda,
            w.optMono,        w.optDisp,        w.cboDistrib,       w.cboSD,    w.cboN,      w.cboWave,
            w.txtRefractReal, w.txtRefractImag, w.txtRefractMedium, w.txtRmax,  w.txtRstep,  w.cboPol,
            w.cboBright,      w.cboLee,         w.cboGraph,         w.txtAngle, w.cboType,   w.cboRays,
            w.cmdDefault,     w.cmdExit};
}

// What stays usable while the window is locked: stopping the run, the frame that shows what is
// set and the progress figure; and "Simulation", which LockON hides and its callers show.
bool staysUsable(const MainWindow& w, const QWidget* c)
{
    return c == w.cmdStop || c == w.cmdInfo || c == w.txtProgress || c == w.cmdSimulation;
}

bool isInput(const QWidget* c)
{
    return qobject_cast<const QLineEdit*>(c) || qobject_cast<const QComboBox*>(c) ||
           qobject_cast<const QAbstractButton*>(c) || qobject_cast<const QAbstractSpinBox*>(c) ||
           qobject_cast<const QAbstractSlider*>(c);
}

// The menu of the menu bar that stays open during a run: Help.
bool staysOpen(MainWindow& w, const QMenu* m) { return m->actions().contains(w.mnuHelp1); }

// A control disabled by the lock that was not disabled before, to be given back as it was.
void hold(MainWindow& w, QWidget* c)
{
    if (!c || c->testAttribute(Qt::WA_ForceDisabled)) return;
    c->setEnabled(false);
    w.LockHeld.emplace_back(c);
}

// Every input of the window that is not a run control (the map's range boxes, the series limits,
// the light's options ...), every menu of the menu bar but Help, and every dialog open now: a
// dialog shown later is one the run itself asks through.
void holdTheRest(MainWindow& w)
{
    const auto table = runControls(w);
    for (QWidget* c : w.canvasWidget->findChildren<QWidget*>()) {
        // A list's own edit box and the like are parts of a control, not controls.
        if (c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_")) || !isInput(c)) continue;
        if (staysUsable(w, c) || std::find(table.begin(), table.end(), c) != table.end()) continue;
        hold(w, c);
    }
    for (QAction* a : w.menuBar()->actions())
        if (QMenu* m = a->menu(); m && !staysOpen(w, m)) hold(w, m);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(top); d && d->isVisible()) hold(w, d);
}

void giveBack(MainWindow& w)
{
    for (const QPointer<QObject>& o : w.LockHeld)
        if (auto* c = qobject_cast<QWidget*>(o.data())) c->setEnabled(true);
    w.LockHeld.clear();
}

// The item of a menu, or of its submenus, that `keys` choose.
QAction* itemOfKeys(const QMenu* m, const QKeySequence& keys)
{
    for (QAction* a : m->actions()) {
        if (a->menu()) {
            if (QAction* found = itemOfKeys(a->menu(), keys)) return found;
        } else if (!a->shortcut().isEmpty() && a->shortcut() == keys) {
            return a;
        }
    }
    return nullptr;
}

void closeOnceFree(MainWindow& w);

// Said inside the run's visit of the event loop: the run goes on while the message is shown.
void sayRunGoing()
{
    platform::dialogs().MsgBoxNoWait(RunGoingMessage(), platform::vbOKOnly, QStringLiteral("Calculation in progress!"));
}

}  // namespace

void CloseOnceRunEnded(MainWindow& w)
{
    // The window goes once the command that ran the run has returned.
    if (w.CloseAfterRun)
        QMetaObject::invokeMethod(
            &w, [&w] { closeOnceFree(w); }, Qt::QueuedConnection);
}

void LockON(MainWindow& w)
{
    ++w.LockDepth;
    platform::SetHourglass(true);
    for (QWidget* c : runControls(w)) c->setEnabled(false);
    w.cmdSimulation->hide();
    if (w.LockDepth == 1) holdTheRest(w);
}

bool RunOrRedrawGoing(const MainWindow& w) { return w.LockDepth > 0 || run::RunGoing(w); }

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
    giveBack(w);
    CloseOnceRunEnded(w);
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

std::vector<RunControlMark> RunControlMarks(MainWindow& w)
{
    std::vector<RunControlMark> marks;
    for (QWidget* c : runControls(w))
        if (c) marks.push_back({c, !c->testAttribute(Qt::WA_ForceDisabled), !c->isHidden()});
    if (w.cmdSimulation)
        marks.push_back(
            {w.cmdSimulation, !w.cmdSimulation->testAttribute(Qt::WA_ForceDisabled), !w.cmdSimulation->isHidden()});
    return marks;
}

void RestoreRunControls(const std::vector<RunControlMark>& marks)
{
    for (const RunControlMark& m : marks) {
        m.control->setEnabled(m.enabled);
        m.control->setHidden(!m.shown);
    }
}

void ReleaseAllLocks(MainWindow& w)
{
    w.LockDepth = 0;
    release(w);
}

bool KeyDuringRun(MainWindow& w, const QKeyEvent& key)
{
    // A held menu's items hear no keys of their own: the key arrives as a plain key press.
    const QKeySequence keys(key.keyCombination());
    QAction* item = nullptr;
    for (QAction* a : w.menuBar()->actions())
        if (QMenu* m = a->menu(); m && !m->isEnabled() && !item) item = itemOfKeys(m, keys);
    if (!item) return false;
    if (item == w.mnuExit) {
        w.close();
        return true;
    }
    sayRunGoing();
    return true;
}

bool RefusedDuringRun(MainWindow& w)
{
    if (!RunOrRedrawGoing(w)) return false;
    sayRunGoing();
    return true;
}

QString RunGoingMessage() { return QStringLiteral("A calculation is running: press \"Stop calculation\" first"); }

bool ReadyToClose(MainWindow& w)
{
    if (!RunOrRedrawGoing(w)) return true;
    // Asked once; a second close of the same run only repeats the stop.
    if (!w.CloseAfterRun && !run::AskToStop(w)) return false;
    w.CloseAfterRun = true;
    run::RequestStop(w);
    // The stop is for the whole batch: the window goes when it has ended, not at its next point.
    files::StopBatchAfterCalculation(w);
    return false;
}

namespace {

void closeOnceFree(MainWindow& w)
{
    if (!w.CloseAfterRun) return;
    // A run started meanwhile is stopped too; its end tries again. A batch between two of its
    // calculations (a message after the stopped one) tries again at its own end.
    if (RunOrRedrawGoing(w)) {
        run::RequestStop(w);
        return;
    }
    if (w.BatchRunning) return;
    w.close();
}

}  // namespace

}  // namespace app
