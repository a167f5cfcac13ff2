#include <QComboBox>

#include "app/MainWindow.h"
#include "app/Menus.h"
#include "debye/Debye.h"

namespace debye {

// Places, fills and shows this folder's controls on the main window.
void setupControls(app::MainWindow& w) { (void)w; }

// Connects this folder's controls to their handlers: the two comparison items of the hidden
// menu, and every change of the term box's text, typed or chosen from its list, which rebuilds
// the selection.
void connectControls(app::MainWindow& w)
{
    app::onMenuItem(w, w.mnuMieDebye, &mnuMieDebye_Click);
    app::onMenuItem(w, w.mnuGODebye, &mnuGODebye_Click);
    if (!w.cboRays) return;
    QObject::connect(w.cboRays, &QComboBox::editTextChanged, &w, [&w] { cboRays_Change(w); });
}

}  // namespace debye
