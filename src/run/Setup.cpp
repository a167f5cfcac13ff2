#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include "app/MainWindow.h"
#include "run/Run.h"

namespace run {

// Sets the texts, tool tips and visibility of this folder's controls (the window's layout places
// them).
void setupControls(app::MainWindow& w)
{
    if (w.cmdNewPlot) {
        w.cmdNewPlot->setText(QStringLiteral("New plot"));
        w.cmdNewPlot->setVisible(true);
        w.cmdNewPlot->setDefault(true);
    }
    if (w.cmdOverPlot) {
        w.cmdOverPlot->setText(QStringLiteral("Overplot"));
        w.cmdOverPlot->setVisible(true);
    }
    if (w.cmdStop) {
        w.cmdStop->setText(QStringLiteral("Stop calculation"));
        w.cmdStop->setToolTip(QStringLiteral("Stop the current calculation"));
        w.cmdStop->setVisible(false);
        w.cmdStop->setEnabled(false);
    }
    if (w.txtProgress) {
        w.txtProgress->setReadOnly(true);
        w.txtProgress->setText(QStringLiteral("0% complete"));
        w.txtProgress->setVisible(false);
    }
}

// Connects this folder's controls to their handlers.
void connectControls(app::MainWindow& w)
{
    app::MainWindow* win = &w;
    if (w.cmdNewPlot) QObject::connect(w.cmdNewPlot, &QPushButton::clicked, win, [win] { cmdNewPlot_Click(*win); });
    if (w.cmdOverPlot) QObject::connect(w.cmdOverPlot, &QPushButton::clicked, win, [win] { cmdOverPlot_Click(*win); });
    if (w.cmdStop) QObject::connect(w.cmdStop, &QPushButton::clicked, win, [win] { cmdStop_Click(*win); });
    // "Stop calculation" is the window's cancel button: Esc presses it while it can be pressed.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), win);
    esc->setContext(Qt::WindowShortcut);
    QObject::connect(esc, &QShortcut::activated, win, [win] {
        if (win->cmdStop && win->cmdStop->isVisible() && win->cmdStop->isEnabled()) win->cmdStop->click();
    });
}

}  // namespace run
