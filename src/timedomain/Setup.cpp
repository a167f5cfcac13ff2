#include <QAction>

#include "app/MainWindow.h"
#include "timedomain/FftDialog.h"
#include "timedomain/ImpulseDialog.h"
#include "timedomain/TimeDomain.h"

namespace timedomain {

// Places, fills and shows this folder's controls on the main window.
void setupControls(app::MainWindow& w) { (void)w; }

// Connects this folder's controls to their handlers.
void connectControls(app::MainWindow& w)
{
    timedomain::connectImpulseDialog(w);
    timedomain::connectFftDialog(w);
    // The handler sets the item's mark itself, so the click's own toggle is undone first.
    if (QAction* a = w.mnuFFT) {
        a->setCheckable(true);
        QObject::connect(a, &QAction::triggered, &w, [&w, a] {
            a->setChecked(!a->isChecked());
            timedomain::mnuFFT_Click(w);
        });
    }
    timedomain::connectTimePlot(w);
}

}  // namespace timedomain
