/*
 * Prepares the selection controls of the main window and ties their signals to the handlers
 * declared in Selection.h. setupControls makes the mark items checkable, sets captions and tips,
 * and files the items in the menus; connectControls then routes list, text, button and menu
 * signals to the handlers. The state lives in the MainWindow that is passed in, and nothing is
 * kept here. Menu marks take a detour through connectMark, because the handlers decide the marks
 * themselves and need to see them as they were before the click.
 */
#include "app/MainWindow.h"
#include "app/Menus.h"
#include "selection/Selection.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace selection {

namespace {

// A user's click toggles a checkable action before `triggered`; the handlers set the marks
// themselves, so the click's own toggle is undone first.
void connectMark(app::MainWindow& w, QAction* a, void (*handler)(app::MainWindow&))
{
    // setChecked does not emit `triggered`, so neither the undo nor the marks set by the handler
    // can start this lambda again. With the window as context object, the connection ends when the
    // window is destroyed.
    QObject::connect(a, &QAction::triggered, &w, [&w, a, handler] {
        // With "Radius" marked, a click on "Diameter" checks it, this line unchecks it, and the
        // handler then sees a real change. Without this line chooseSizeEntry would find "Diameter"
        // already checked and report no change, so no recalculation would be marked.
        a->setChecked(!a->isChecked());
        handler(w);
    });
}

}  // namespace

// Places, fills and shows this folder's controls on the main window.
void setupControls(app::MainWindow& w)
{
    // Check-mark items of this folder, and those of folders whose handlers are not built yet.
    for (QAction* a : {w.mnuRadius,     w.mnuDiameter,       w.mnuRadiusX,     w.mnuKeepParameters, w.mnuXStepLog,
                       w.mnuMinorGridX, w.mnuMobius,         w.mnuTopHat,      w.mnuFalseColours,   w.mnuTrueColour,
                       w.mnuAmpPhase,   w.mnuSurfaceBoth,    w.mnuSurfaceLong, w.mnuSurfaceShort,   w.mnuRI_Fixed1,
                       w.mnuGaussian,   w.mnuCentralBeam,    w.mnuMultBeams,   w.mnuMapNormalise,   w.mnuDataVisible,
                       w.mnuMieGConv,   w.mnuConstantVolume, w.mnuSize,        w.mnuSpectrumFlat})
        a->setCheckable(true);
    // Comes after the loop because only a checkable action can carry a mark. It gives the size
    // entry its one starting mark without running mnuRadius_Click, so no input change is recorded.
    w.mnuRadius->setChecked(true);

    w.mnuRadiusDiameter->setText("Radius or diameter");
    w.mnuRadius->setText("Radius");
    w.mnuDiameter->setText("Diameter");
    w.mnuRadiusX->setText("Size parameter x");
    w.mnuKeepParameters->setText("Keep parameters");
    w.mnuConstantVolume->setText("Constant volume");
    w.mnuSize->setText("Size");
    w.mnuXStepLog->setText("Logarithmic steps");
    w.mnuTopHat->setText("Top hat beam");
    w.mnuIllumination->setText("Illumination");
    w.mnuMobius->setText("Mobius shift");
    // Hidden until cboType_Click shows it for method codes from MethodAiry to MethodYoungMod.
    w.mnuMobius->setVisible(false);
    w.mnuSurfaceWave->setText("Surface wave");
    w.mnuSurfaceShort->setText("Short path only");
    w.mnuSurfaceLong->setText("Long path only");
    w.mnuSurfaceBoth->setText("Short + long paths");
    // Hides the whole submenu; cboType_Click shows it for MethodSurfaceWave and then marks
    // mnuSurfaceBoth.
    w.mnuSurfaceWave->setVisible(false);
    w.mnuFalseColours->setText("False colours");
    w.mnuFalseColours->setVisible(false);
    w.mnuTrueColour->setText("True colour");

    app::bindSubmenu(w, "&Advanced/Radius or diameter", w.mnuRadiusDiameter);
    app::addToMenu(w, "&Advanced/Radius or diameter", w.mnuRadius);
    app::addToMenu(w, "&Advanced/Radius or diameter", w.mnuDiameter);
    app::addToMenu(w, "&Advanced/Radius or diameter", w.mnuRadiusX);
    app::addToMenu(w, "&Advanced", w.mnuKeepParameters);
    app::addToMenu(w, "Hidden", w.mnuConstantVolume);
    app::addToMenu(w, "Special", w.mnuSize);
    app::bindSubmenu(w, "&Advanced/Illumination", w.mnuIllumination);
    app::addToMenu(w, "&Advanced/Illumination", w.mnuTopHat);
    app::addToMenu(w, "&Advanced", w.mnuMobius);
    app::bindSubmenu(w, "&Advanced/Surface wave", w.mnuSurfaceWave);
    app::addToMenu(w, "&Advanced/Surface wave", w.mnuSurfaceShort);
    app::addToMenu(w, "&Advanced/Surface wave", w.mnuSurfaceLong);
    app::addToMenu(w, "&Advanced/Surface wave", w.mnuSurfaceBoth);

    // This caption belongs to a hidden Frame6, the same pairing that cmdInfo_Click keeps.
    w.cmdInfo->setText("Information ON");
    w.cmdInfo->setToolTip("Displays the selected parameters");
    w.Frame6->setTitle("Information");
    w.lblQminQmax->setText("Jmin     Jmax");
    // The method list and the two series limits have no caption of their own.
    w.cboType->setToolTip("Method of calculation");
    w.cboQmin->setToolTip("Jmin: the first term of the surface-wave series");
    w.cboQmax->setToolTip("Jmax: the last term of the surface-wave series");
    w.lblSWFactor->setText("Factor");
    w.Label24->setText("Maximum radius");
    w.Label25->setText("No. of steps");
}

// Connects this folder's controls to their handlers.
void connectControls(app::MainWindow& w)
{
    QObject::connect(w.cboGraph, &QComboBox::currentIndexChanged, &w, [&w] { cboGraph_Click(w); });
    // currentIndexChanged also fires when code changes the selection. SetMethodText, called after
    // a cancelled coated-sphere dialog, can therefore enter cboType_Click a second time while the
    // first call is still running.
    QObject::connect(w.cboType, &QComboBox::currentIndexChanged, &w, [&w] { cboType_Click(w); });
    // textChanged fires for setText as well as for typing, provided the text differs. When
    // cboType_Click writes its example values into txtRadius and txtAngle, their change handlers
    // run too.
    QObject::connect(w.txtRadius, &QLineEdit::textChanged, &w, [&w] { txtRadius_Change(w); });
    QObject::connect(w.txtRmax, &QLineEdit::textChanged, &w, [&w] { txtRmax_Change(w); });
    QObject::connect(w.txtRstep, &QLineEdit::textChanged, &w, [&w] { txtRstep_Change(w); });
    QObject::connect(w.txtAngle, &QLineEdit::textChanged, &w, [&w] { txtAngle_Change(w); });
    QObject::connect(w.cmdInfo, &QPushButton::clicked, &w, [&w] { cmdInfo_Click(w); });
    connectMark(w, w.mnuRadius, mnuRadius_Click);
    connectMark(w, w.mnuDiameter, mnuDiameter_Click);
    connectMark(w, w.mnuRadiusX, mnuRadiusX_Click);
    // For this item and the two below, the undone click and the handler's own toggle add up to one
    // change: off, on by Qt, off again, then on by the handler.
    connectMark(w, w.mnuKeepParameters, mnuKeepParameters_Click);
    connectMark(w, w.mnuConstantVolume, mnuConstantVolume_Click);
    connectMark(w, w.mnuSize, mnuSize_Click);
}

}  // namespace selection
