/*
 * Fills the main window's menus and wires the File menu's items to their handlers. An action that
 * already sits in a menu is left as it is, so the set-up must run after the code that places its
 * own items; the rest are appended in call order, which becomes their order on screen. The
 * window's actions are the shared state: set-up gives them captions, marks, visibility and
 * shortcuts, and the connecting step then attaches handlers to the same objects.
 */
#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/Menus.h"
#include "files/Files.h"
#include "run/Run.h"

namespace files {

namespace {

// An action counts as placed once at least one menu holds it.
bool placed(QAction* a)
{
    // An action can also be attached to other widgets, such as a toolbar or the window itself; the
    // cast lets only menus count.
    for (QObject* o : a->associatedObjects())
        if (qobject_cast<QMenu*>(o)) return true;
    return false;
}

// Appends an item that no folder has placed yet (subsystems not built yet get their menus
// complete this way), with its caption, check mark and visibility.
void orphan(QMenu* menu, QAction* a, const QString& caption, bool checkable = false, bool checked = false,
            bool visible = true)
{
    // Returning here leaves a placed item's caption, mark and visibility untouched, so the
    // arguments are defaults for unplaced items only. A null menu or action is skipped as well.
    if (!menu || !a || placed(a)) return;
    // A text set earlier wins over the caption given here.
    if (a->text().isEmpty()) a->setText(caption);
    if (checkable) {
        // The action is made checkable first, as a mark shows only on a checkable action.
        a->setCheckable(true);
        a->setChecked(checked);
    }
    // This only hides: with visible true, an action hidden earlier stays hidden. A hidden item is
    // still added below, so it keeps its place and setVisible(true) is enough to show it later.
    if (!visible) a->setVisible(false);
    menu->addAction(a);
}

}  // namespace

// Places the File menu, and every remaining item of the main window's menus that no folder
// has placed (this folder sets up after the folders that place their own items).
void setupControls(app::MainWindow& w)
{
    QMenu* file = app::menu(w, "&File");
    orphan(file, w.mnuRead, "Read previous results");
    // The shortcuts are set outside orphan, so they also reach an item placed elsewhere. The
    // action itself must exist by now.
    w.mnuRead->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    orphan(file, w.mnuSave, "Save results as ...");
    w.mnuSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    orphan(file, w.mnuSaveText, "Save numerical results as text file");
    w.mnuSaveText->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    orphan(file, w.mnuOverplot, "Overplot from file ...");
    orphan(file, w.mnuBatchFile, "Batch file .....");
    orphan(file, w.mnuExit, "Exit");
    w.mnuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    QMenu* view = app::menu(w, "&View");
    // The two flags are checkable and the starting mark: here the major grid starts marked and the
    // minor one unmarked.
    orphan(view, w.mnuMajorGridX, "Major grid lines X-axis", true, true);
    orphan(view, w.mnuMinorGridX, "Minor grid lines X-axis", true, false);
    orphan(view, w.mnuMajorGridY, "Major grid lines Y-axis", true, true);
    orphan(view, w.mnuMinorGridY, "Minor grid lines Y-axis", true, false);
    orphan(app::menu(w, "&View/Plot line width "), w.mnuDrawWidth1, "1", true, true);
    orphan(view, w.mnuDataVisible, "Visible data", true, false);
    QMenu* saturation = app::menu(w, "&View/Saturation");
    orphan(saturation, w.mnuPhoto, "Photo", true, true);
    orphan(saturation, w.mnuFreeze, "Freeze", true, false);
    orphan(saturation, w.mnuPeakWhite, "Peak White", true, false);

    QMenu* advanced = app::menu(w, "&Advanced");
    QMenu* illumination = app::bindSubmenu(w, "&Advanced/Illumination", w.mnuIllumination);
    orphan(illumination, w.mnuPlaneWave, "Plane wave", true, true);
    orphan(illumination, w.mnuGaussian, "Gaussian beam", true, false);
    orphan(illumination, w.mnuTopHat, "Top hat beam", true, false);
    orphan(illumination, w.mnuCentralBeam, "Central beam", true, false, false);
    orphan(illumination, w.mnuMultBeams, "Multiple beams", true, false, false);
    QMenu* spectrum = app::bindSubmenu(w, "&Advanced/Spectrum", w.mnuSpectrum);
    orphan(spectrum, w.mnuSpectrumLee, "Sun (Lee)", true, true);
    orphan(spectrum, w.mnuSpectrumWernand2, "Sun (elevation)", true, false, false);
    orphan(spectrum, w.mnuSpectrumWernand, "Sun (Wernand)", true, false);
    orphan(spectrum, w.mnuSpectrumFlat, "Flat", true, false);
    orphan(spectrum, w.mnuSpectrumBlackBody, "Black body 6000 K", true, false);
    orphan(spectrum, w.mnuSpectrumFile, "Spectrum from file", true, false);
    // Starts marked together with "Sun (Lee)" above, so this submenu can begin with two marks.
    orphan(spectrum, w.mnuSpectrumBand, "380 - 700 nm band", true, true);
    orphan(spectrum, w.mnuEyeSensitivity, "Eye sensitivity", true, false, false);
    QMenu* surface = app::bindSubmenu(w, "&Advanced/Surface wave", w.mnuSurfaceWave);
    orphan(surface, w.mnuKhare, "Khare", true, true);
    orphan(surface, w.mnuNussenzveig, "Nussenzveig", true, false);
    orphan(surface, w.mnuSWPhase, "Phase correction", true, false, false);
    orphan(surface, w.mnuSW_Exp, "Exponential", true, false, false);
    orphan(advanced, w.mnuAverage, "Average  5", true, false);
    orphan(advanced, w.mnuNormalised, "Normalise unpolarised", true, false);
    orphan(advanced, w.mnuInterpolate, "Cubic interpolation", true, false);
    orphan(advanced, w.mnuMapNormalise, "Map normalise", true, false);
    orphan(advanced, w.mnuFFT, "FFT", true, false, false);

    // A submenu already attached to the action is reused, so that its items and the ones added
    // here end up in the same menu.
    QMenu* hidden = w.mnuHidden->menu() ? w.mnuHidden->menu() : app::bindSubmenu(w, "Hidden", w.mnuHidden);
    orphan(hidden, w.mnuMieDebye, "Mie - Debye", true, false);
    orphan(hidden, w.mnuGODebye, "GO-Debye", true, false);
    orphan(hidden, w.mnuS1S2, "S1 + S2", true, false);
    orphan(hidden, w.mnuMieGConv, "Convergence (Gaussian) L v M", true, false);
    orphan(hidden, w.mnuMieGConv2, "Convergence (Gaussian) Angle v M", true, false);
    orphan(hidden, w.mnuConstantVolume, "Constant volume", true, false);
    orphan(hidden, w.mnuSaturated, "Saturated colours", true, false);

    QMenu* special = w.mnuSpecial->menu() ? w.mnuSpecial->menu() : app::bindSubmenu(w, "Special", w.mnuSpecial);
    orphan(special, w.mnuSize, "Size", true, false);
    QMenu* gamma = app::bindSubmenu(w, "Special/Gamma", w.mnuGamma);
    orphan(gamma, w.mnuGammaNone, "None", true, false);
    orphan(gamma, w.mnuGammaA, "Individual RGB", true, true);
    orphan(gamma, w.mnuGammaB, "Group RGB", true, false);
    orphan(special, w.mnuSetNormal, "Set normalisation", true, false);
    orphan(special, w.mnuShowData, "Show data", true, false);
    orphan(special, w.mnuSWsub, "Surface wave subtraction", true, false);
    // "Hide logo", placed by the graph's own set-up, stands between the normalisation and the
    // data items.
    if (w.mnuHideLogo && special->actions().contains(w.mnuHideLogo)) {
        // Taking the action out does not delete it. The "Show data" item must already be in the
        // menu, since insertAction puts the item before it and would otherwise append it at the
        // end. An item that stood first thus moves to just after "Set normalisation".
        special->removeAction(w.mnuHideLogo);
        special->insertAction(w.mnuShowData, w.mnuHideLogo);
    }
}

// Connects this folder's controls to their handlers.
void connectControls(app::MainWindow& w)
{
    // The window is the context object, so the connection ends with it and the captured reference
    // is not used afterwards. Connecting twice would run each handler twice per click.
    QObject::connect(w.mnuRead, &QAction::triggered, &w, [&w] { run::Guarded(w, [&w] { mnuRead_Click(w); }); });
    QObject::connect(w.mnuSave, &QAction::triggered, &w, [&w] { mnuSave_Click(w); });
    QObject::connect(w.mnuSaveText, &QAction::triggered, &w, [&w] { mnuSaveText_Click(w); });
    QObject::connect(w.mnuOverplot, &QAction::triggered, &w, [&w] { mnuOverplot_Click(w); });
    // The handler sets the mark itself: the one Qt toggled is undone first.
    QObject::connect(w.mnuBatchFile, &QAction::triggered, &w, [&w] {
        // For a checkable item, a click on an unmarked entry arrives here marked; flipping it back
        // lets the handler see the state before the click. setChecked emits toggled, not
        // triggered, so this does not call the handler again.
        if (w.mnuBatchFile->isCheckable()) w.mnuBatchFile->setChecked(!w.mnuBatchFile->isChecked());
        run::Guarded(w, [&w] { mnuBatchFile_Click(w); });
    });
    QObject::connect(w.mnuExit, &QAction::triggered, &w, [&w] { app::mnuExit_Click(w); });
}

}  // namespace files
