// Stand-ins for the Debye-series routines until that subsystem is built.
#include "debye/Debye.h"

#include <QComboBox>

#include "app/MainWindow.h"
#include "platform/Convert.h"

namespace debye {

// TODO(subsystem 7): the "Multiple" choice with the dialog dlogP; here the count of a single
// term or of all terms up to a negative order.
void RaysCheck(app::MainWindow& w)
{
    const QString t = w.cboRays ? w.cboRays->currentText() : QString();
    if (t == QLatin1String("Multiple")) return;
    const double v = platform::Val(t);
    w.RayCount = v < 0 ? int(platform::RoundHalfEven(1 - v)) : 1;
}

}  // namespace debye
