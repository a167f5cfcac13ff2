/*
 * Builds the surface-wave submenu of the main window and ties its menu items to their click
 * handlers. setupControls adds the three model items and sets their first check state, while
 * connectControls only attaches handlers and changes no state.
 */
#include <QAction>

#include "app/MainWindow.h"
#include "app/Menus.h"
#include "rayoptics/RayMethods.h"

namespace rayoptics {

// Places, fills and shows this folder's controls on the main window.
void setupControls(app::MainWindow& w)
{
    const QString menu = QStringLiteral("&Advanced/Surface wave");
    app::addToMenu(w, menu, w.mnuKhare, QStringLiteral("Khare"));
    app::addToMenu(w, menu, w.mnuLock, QStringLiteral("Lock"));
    app::addToMenu(w, menu, w.mnuNussenzveig, QStringLiteral("Nussenzveig"));
    for (QAction* a : {w.mnuKhare, w.mnuLock, w.mnuNussenzveig}) a->setCheckable(true);
    // The check mark needs a checkable action, hence the loop before it. Khare matches the default
    // model of SurfaceWaveContext.
    w.mnuKhare->setChecked(true);
}

// Connects this folder's controls to their handlers.
void connectControls(app::MainWindow& w)
{
    app::onMenuItem(w, w.mnuSurfaceShort, &mnuSurfaceShort_Click);
    app::onMenuItem(w, w.mnuSurfaceLong, &mnuSurfaceLong_Click);
    app::onMenuItem(w, w.mnuSurfaceBoth, &mnuSurfaceBoth_Click);
    app::onMenuItem(w, w.mnuKhare, &mnuKhare_Click);
    app::onMenuItem(w, w.mnuLock, &mnuLock_Click);
    app::onMenuItem(w, w.mnuNussenzveig, &mnuNussenzveig_Click);
    app::onMenuItem(w, w.mnuSW_Exp, &mnuSW_Exp_Click);
    app::onMenuItem(w, w.mnuSWPhase, &mnuSWPhase_Click);
    app::onMenuItem(w, w.mnuSWsub, &mnuSWsub_Click);
}

}  // namespace rayoptics
