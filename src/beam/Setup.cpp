/*
 * Makes the seven beam menu entries checkable and routes menu, check box, radio and push button
 * events to plain functions taking the main window. Both functions dereference widgets held by
 * that window, so its menu items and dialogs must exist first. Call connectControls once per
 * window, because a repeat would run the button handlers twice per click.
 */
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/MainWindow.h"
#include "app/Menus.h"
#include "beam/Beam.h"

namespace beam {

namespace {

// The lambda drops the signal's checked argument. With w as context object, Qt cuts the connection
// when w is destroyed, so the captured reference cannot dangle.
template <class Button, class Signal>
void onButton(app::MainWindow& w, Button* b, Signal signal, void (*handler)(app::MainWindow&))
{
    QObject::connect(b, signal, &w, [&w, handler] { handler(w); });
}

}  // namespace

// Places, fills and shows this folder's controls on the main window.
void setupControls(app::MainWindow& w)
{
    for (QAction* a :
         {w.mnuPlaneWave, w.mnuGaussian, w.mnuTopHat, w.mnuMultBeams, w.mnuCentralBeam, w.mnuMieGConv, w.mnuMieGConv2})
        a->setCheckable(true);
}

// Connects this folder's controls to their handlers.
void connectControls(app::MainWindow& w)
{
    app::onMenuItem(w, w.mnuPlaneWave, mnuPlaneWave_Click);
    app::onMenuItem(w, w.mnuGaussian, mnuGaussian_Click);
    app::onMenuItem(w, w.mnuTopHat, mnuTopHat_Click);
    app::onMenuItem(w, w.mnuMultBeams, mnuMultBeams_Click);
    app::onMenuItem(w, w.mnuCentralBeam, mnuCentralBeam_Click);
    app::onMenuItem(w, w.mnuMieGConv, mnuMieGConv_Click);
    app::onMenuItem(w, w.mnuMieGConv2, mnuMieGConv2_Click);
    auto* d = w.dlogGaussianBeam;
    // Unlike toggled, clicked stays silent on setChecked(), so setting these boxes from code runs
    // no handler.
    onButton(w, d->chkLock, &QCheckBox::clicked, dlogGaussianBeam_chkLock_Click);
    onButton(w, d->chkTest, &QCheckBox::clicked, dlogGaussianBeam_chkTest_Click);
    onButton(w, d->opt_23Aug, &QRadioButton::clicked, dlogGaussianBeam_opt_23Aug_Click);
    onButton(w, d->opt_7Nov, &QRadioButton::clicked, dlogGaussianBeam_opt_7Nov_Click);
    onButton(w, d->opt_Eq29, &QRadioButton::clicked, dlogGaussianBeam_opt_Eq29_Click);
    onButton(w, d->OKButton, &QPushButton::clicked, dlogGaussianBeam_OKButton_Click);
    onButton(w, d->cmdCancel, &QPushButton::clicked, dlogGaussianBeam_cmdCancel_Click);
    onButton(w, w.dlogMmax->OKButton, &QPushButton::clicked, dlogMmax_OKButton_Click);
}

}  // namespace beam
