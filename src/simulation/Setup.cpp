/*
 * Fits the sky window out and wires it up. setupControls moves controls created elsewhere on to
 * the window's panel and fills its options menu; connectControls then ties buttons, menu items and
 * the window's close callback to their handlers, each of which gets the main window. Both need the
 * window and all these controls to exist already.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

#include "app/MainWindow.h"
#include "simulation/Simulation.h"
#include "simulation/Window.h"

namespace simulation {

namespace {

// Changing the parent hides a widget, so its own hidden flag is read first and put back after.
// isVisible() would not do: it is also false when merely the parent window is hidden.
void place(QWidget* c, QWidget* panel, int y, int height)
{
    const bool hidden = c->isHidden();
    c->setParent(panel);
    c->setGeometry(kSkyColumn, y, 190, height);
    c->setVisible(!hidden);
}

}  // namespace

// The polarisation list and the developer controls are declared by the folders that read them;
// they live on the sky window.
void setupControls(app::MainWindow& w)
{
    QWidget* p = w.Form2->panel;
    place(w.cboPolarisation, p, 166, 24);
    // Shown whatever state place() carried over.
    w.cboPolarisation->show();
    w.cmdSimLee->setText(QStringLiteral("Simulation from Lee diagram"));
    w.cmdAnalyse->setText(QStringLiteral("Analyse"));
    place(w.cmdSimLee, p, 380, 28);
    place(w.cmdAnalyse, p, 414, 28);
    place(w.txtN1, p, 448, 24);
    w.txtN1->setToolTip(QStringLiteral("Brightness factor of the sky"));
    w.mnuVariableR->setText(QStringLiteral("Variable r"));
    w.mnuAutoBright->setText(QStringLiteral("Auto-brightness"));
    w.mnuSatCol->setText(QStringLiteral("Saturated colours"));
    for (QAction* a : {w.mnuVariableR, w.mnuAutoBright, w.mnuSatCol}) {
        a->setCheckable(true);
        w.Form2->mnuOptions->addAction(a);
    }
    // Its items are developer items: the menu is on the bar only while one of them is shown.
    QMenu* options = w.Form2->mnuOptions;
    auto showOptions = [options] {
        const QList<QAction*> items = options->actions();
        options->menuAction()->setVisible(
            std::any_of(items.begin(), items.end(), [](const QAction* a) { return a->isVisible(); }));
    };
    // The signal reports changes only, hence the direct call afterwards to set the starting state.
    for (QAction* a : options->actions()) QObject::connect(a, &QAction::visibleChanged, options, showOptions);
    showOptions();
    // Nothing to restore until loadPicture has read a photograph, which enables it.
    w.mnuRestorePicture->setEnabled(false);
}

// Call once: a second call would connect every lambda again, and one click would run its handler
// twice. With the main window as context, the connections end with it, so the captured reference
// does not outlive it.
void connectControls(app::MainWindow& w)
{
    QObject::connect(w.cmdSimulation, &QPushButton::clicked, &w, [&w] { cmdSimulation_Click(w); });
    QObject::connect(w.mnuWindowSimulation, &QAction::triggered, &w, [&w] { mnuWindowSimulation_Click(w); });
    QObject::connect(w.cmdSimPlot, &QPushButton::clicked, &w, [&w] { cmdSimPlot_Click(w); });
    QObject::connect(w.cmdCircle, &QPushButton::clicked, &w, [&w] { cmdCircle_Click(w); });
    QObject::connect(w.cmdGrid, &QPushButton::clicked, &w, [&w] { cmdGrid_Click(w); });
    QObject::connect(w.cmdSimLee, &QPushButton::clicked, &w, [&w] { cmdSimLee_Click(w); });
    QObject::connect(w.mnuOpenPicture, &QAction::triggered, &w, [&w] { mnuOpenPicture_Click(w); });
    QObject::connect(w.mnuRestorePicture, &QAction::triggered, &w, [&w] { mnuRestorePicture_Click(w); });
    QObject::connect(w.mnuSavePicture, &QAction::triggered, &w, [&w] { mnuSavePicture_Click(w); });
    QObject::connect(w.mnuSimIntroduction, &QAction::triggered, &w, [&w] { mnuSimIntroduction_Click(w); });
    w.Form2->onClose = [&w] { Form2_Closed(w); };
}

}  // namespace simulation
