// Stand-ins for the Fourier routines until that subsystem is built.
#include "timedomain/TimeDomain.h"

#include <QAction>

#include "app/MainWindow.h"

namespace timedomain {

// TODO(subsystem 17): the Fourier display and its arrays; here only the check mark goes.
void mnuFFT_Click(app::MainWindow& w)
{
    if (w.mnuFFT && w.mnuFFT->isChecked()) w.mnuFFT->setChecked(false);
}

}  // namespace timedomain
