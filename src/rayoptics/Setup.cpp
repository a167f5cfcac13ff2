#include <QAction>

#include "app/MainWindow.h"
#include "app/Menus.h"
#include "rayoptics/RayMethods.h"

namespace rayoptics {

namespace {

// Menu items whose handler sets the check mark itself: the mark Qt toggled is undone first.
void onItem(app::MainWindow& w, QAction* a, void (*handler)(app::MainWindow&))
{
    QObject::connect(a, &QAction::triggered, &w, [&w, a, handler] {
        a->setChecked(!a->isChecked());
        handler(w);
    });
}

}  // namespace

// Places, fills and shows this folder's controls on the main window.
void setupControls(app::MainWindow& w)
{
    const QString menu = QStringLiteral("&Advanced/Surface wave");
    app::addToMenu(w, menu, w.mnuKhare, QStringLiteral("Khare"));
    app::addToMenu(w, menu, w.mnuLock, QStringLiteral("Lock"));
    app::addToMenu(w, menu, w.mnuNussenzveig, QStringLiteral("Nussenzveig"));
    for (QAction* a : {w.mnuKhare, w.mnuLock, w.mnuNussenzveig}) a->setCheckable(true);
    w.mnuKhare->setChecked(true);
}

// Connects this folder's controls to their handlers.
void connectControls(app::MainWindow& w)
{
    onItem(w, w.mnuSurfaceShort, &mnuSurfaceShort_Click);
    onItem(w, w.mnuSurfaceLong, &mnuSurfaceLong_Click);
    onItem(w, w.mnuSurfaceBoth, &mnuSurfaceBoth_Click);
    onItem(w, w.mnuKhare, &mnuKhare_Click);
    onItem(w, w.mnuLock, &mnuLock_Click);
    onItem(w, w.mnuNussenzveig, &mnuNussenzveig_Click);
    onItem(w, w.mnuSW_Exp, &mnuSW_Exp_Click);
    onItem(w, w.mnuSWPhase, &mnuSWPhase_Click);
    onItem(w, w.mnuSWsub, &mnuSWsub_Click);
}

}  // namespace rayoptics
