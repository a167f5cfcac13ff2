#include <QAction>
#include <QComboBox>
#include <QMenu>

#include "app/MainWindow.h"
#include "app/Menus.h"
#include "debye/Debye.h"

namespace debye {

// Places, fills and shows this folder's controls on the main window: "Debye recursion" heads
// the menu of the special mode, a mark that its click toggles.
void setupControls(app::MainWindow& w)
{
    QMenu* special = w.mnuSpecial->menu() ? w.mnuSpecial->menu() : app::bindSubmenu(w, "Special", w.mnuSpecial);
    QAction* item = w.mnuDebyeRecursion;
    item->setText(QStringLiteral("Debye recursion"));
    item->setCheckable(true);
    item->setChecked(false);
    special->insertAction(special->actions().value(0, nullptr), item);
}

// Connects this folder's controls to their handlers: the two comparison items of the hidden
// menu, and every change of the term box's text, typed or chosen from its list, which rebuilds
// the selection.
void connectControls(app::MainWindow& w)
{
    app::onMenuItem(w, w.mnuMieDebye, &mnuMieDebye_Click);
    app::onMenuItem(w, w.mnuGODebye, &mnuGODebye_Click);
    app::onMenuItem(w, w.mnuDebyeRecursion, &mnuDebyeRecursion_Click);
    if (!w.cboRays) return;
    QObject::connect(w.cboRays, &QComboBox::editTextChanged, &w, [&w] { cboRays_Change(w); });
}

}  // namespace debye
