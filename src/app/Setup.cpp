#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/Menus.h"
#include "platform/Canvas.h"

namespace app {

namespace {

// Key preview: the window's key handler sees every key pressed in the main window before the
// control that has the focus, and lets the key go on to that control. Enter that no control
// takes presses the window's default button.
class KeyPreview : public QObject {
public:
    explicit KeyPreview(MainWindow& w) : QObject(&w), w_(w) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (!widget || widget->window() != &w_) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // A key that the focused control ignores travels on to its parents, the same event
        // each time: it is handled where it arrives first. An event's address tells nothing,
        // as a new event may be made where the last one was; a parent of the control that
        // last saw it does.
        const bool travelling =
            event == last_ && lastReceiver_ && widget != lastReceiver_ && widget->isAncestorOf(lastReceiver_);
        last_ = event;
        lastReceiver_ = widget;
        // While a run goes on, keys change nothing of it: the window's key handler rests, and
        // the key of a menu item the lock holds is refused.
        if (RunOrRedrawGoing(w_)) return !travelling && KeyDuringRun(w_, *key);
        if (!travelling) {
            int code = platform::CanvasWidget::vbKeyCode(key->key());
            int shift = platform::CanvasWidget::vbShift(key->modifiers());
            Form_KeyDown(w_, code, shift);
        }
        return widget == &w_ && isEnter(*key) && PressDefaultButton(&w_);
    }

private:
    // Return, or the keypad's Enter, with no modifier but the keypad's.
    static bool isEnter(const QKeyEvent& k)
    {
        const Qt::KeyboardModifiers m = k.modifiers() & ~Qt::KeypadModifier;
        return (k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter) && m == Qt::NoModifier;
    }

    MainWindow& w_;
    const QEvent* last_ = nullptr;
    QPointer<QWidget> lastReceiver_;
};

void makeEditable(std::initializer_list<QComboBox*> lists)
{
    for (QComboBox* c : lists) {
        if (c && !c->isEditable()) {
            const QString text = c->currentText();
            c->setEditable(true);
            c->setInsertPolicy(QComboBox::NoInsert);
            c->setEditText(text);
        }
    }
}

}  // namespace

// Places, fills and shows this folder's controls on the main window, and builds the menu bar's
// top-level menus (every folder then places its own items).
void setupControls(app::MainWindow& w)
{
    // Menu bar, in order.
    menu(w, "&File");
    menu(w, "&View");
    menu(w, "&Advanced");
    menu(w, "&Window");
    bindSubmenu(w, "Hidden", w.mnuHidden);
    bindSubmenu(w, "Special", w.mnuSpecial);
    menu(w, "&Help");
    w.mnuHidden->setVisible(false);
    w.mnuHidden->setEnabled(false);
    w.mnuSpecial->setVisible(false);
    w.mnuSpecial->setEnabled(false);
    addToMenu(w, "&Help", w.mnuHelp1, "Introduction")->setShortcut(QKeySequence(Qt::Key_F1));
    w.mnuHelp1->setShortcutContext(Qt::ApplicationShortcut);
    addToMenu(w, "&Help", w.mnuAbout, "About");
    addToMenu(w, "&Window", w.mnuWindowSimulation, "Simulation")->setEnabled(false);

    // The lists that accept typed text as well as their entries.
    makeEditable(
        {w.cboYmax, w.cboYmin, w.cboWave, w.cboStep, w.cboSD, w.cboN, w.cboBright, w.cboRays, w.cboQmin, w.cboQmax});
    makeEditable({w.dlogMultiModal->cboN,
                  w.dlogMultiModal->cboN1,
                  w.dlogFFT->cboFFT,
                  w.dlogCoatedSphere->cboP,
                  w.dlogCoatedSphere->cboQ,
                  w.dlogCoatedSphere->cboR,
                  w.dlogCoatedSphere->cboA,
                  w.dlogCoatedSphere->cboB,
                  w.dlogCoatedSphere->cboRAB,
                  w.dlogCoatedSphere->cboMin,
                  w.dlogCoatedSphere->cboMax,
                  w.dlogCoatedSphere->cboRIcore,
                  w.dlogCoatedSphere->cboRIshell,
                  w.dlogCoatedSphere->cboRImedium,
                  w.dlogPowerLaw->cboRadiusMin,
                  w.dlogPowerLaw->cboRadiusMax,
                  w.dlogDebyeSeq->cboN2,
                  w.dlogZoom->cboX0,
                  w.dlogZoom->cboY0,
                  w.dlogZoom->cboR0});
    // Design texts that start-up relies on (their owners may set them again later).
    auto preset = [](QLineEdit* e, const char* text) {
        if (e && e->text().isEmpty()) e->setText(text);
    };
    preset(w.txtXmin, "0");
    preset(w.txtXmax, "180");
    preset(w.txtRefractMedium, "1");
    preset(w.dlogAverage->txtAverage, "5");
    preset(w.dlogTemp->txtTemp, "5");
    preset(w.dlogSpectrumBand->txtSpectrumMin, "380");
    preset(w.dlogSpectrumBand->txtSpectrumMax, "700");
    if (w.cboSD->currentText().isEmpty()) w.cboSD->setEditText("1");
    if (w.cboBright->currentText().isEmpty()) w.cboBright->setEditText("1");
    // Design texts of lists whose entries start-up fills.
    w.cboRays->setEditText("0");
    w.cboQmin->setEditText("1");
    w.cboQmax->setEditText("10");
    w.dlogCoatedSphere->cboP->setEditText("1");
    w.dlogCoatedSphere->cboQ->setEditText("1");
    w.dlogCoatedSphere->cboRAB->setEditText("2-4-3");
    w.dlogCoatedSphere->cboMax->setEditText("10");
    w.dlogPowerLaw->cboRadiusMin->setEditText("5");
    w.dlogPowerLaw->cboRadiusMax->setEditText("2500");

    // This folder's controls of the main window (app::layoutMainWindow places them).
    w.Frame2->setTitle("Angle scale");
    w.Frame2->show();
    w.Label6->show();
    w.txtLambda->show();
    w.Label7->show();
    w.cboRays->setToolTip("Debye term p");
    w.cboRays->show();
    w.txtAngle->setToolTip("Scattering angle");
    w.cmdDefault->setText("Restore defaults");
    w.cmdDefault->setToolTip("Reset parameters to start-up condition");
    w.cmdDefault->show();
    w.cmdExit->setText("Exit");
    w.cmdExit->setToolTip("Close the program");
    w.cmdExit->show();
    w.cmdSimulation->setText("Simulation");
    w.cmdSimulation->hide();
    w.mnuPlaneWave->setCheckable(true);
    w.mnuPlaneWave->setChecked(true);

    // Developer items that stay hidden until their mode is switched on.
    for (QAction* a : {w.mnuSWPhase, w.mnuSW_Exp, w.mnuEyeSensitivity, w.mnuSpectrumWernand2, w.mnuVariableR,
                       w.mnuAutoBright, w.mnuSatCol})
        a->setVisible(false);
    w.cmdSimLee->hide();
    w.cmdAnalyse->hide();

    // Room for the "Very large" graph of a 1600 x 1200 display.
    w.resize(1600, 1160);
    NameEntries(w);
}

// Connects this folder's controls to their handlers.
void connectControls(app::MainWindow& w)
{
    qApp->installEventFilter(new KeyPreview(w));
    QObject::connect(w.cmdDefault, &QPushButton::clicked, &w, [&w] { cmdDefault_Click(w); });
    QObject::connect(w.cmdExit, &QPushButton::clicked, &w, [&w] { cmdExit_Click(w); });
    QObject::connect(w.mnuAbout, &QAction::triggered, &w, [&w] { mnuAbout_Click(w); });
    QObject::connect(w.mnuHelp1, &QAction::triggered, &w, [&w] { mnuHelp1_Click(w); });
    QObject::connect(w.dlogCalibration->cmdYes, &QPushButton::clicked, &w, [&w] { dlogCalibration_cmdYes_Click(w); });
    QObject::connect(w.dlogCalibration->cmdLater, &QPushButton::clicked, &w,
                     [&w] { dlogCalibration_cmdLater_Click(w); });
    QObject::connect(w.dlogCalibration->cmdNever, &QPushButton::clicked, &w,
                     [&w] { dlogCalibration_cmdNever_Click(w); });
}

}  // namespace app
