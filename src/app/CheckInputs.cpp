// Stand-in for the input validation until it is built: the y-axis limits are taken as the
// callers rely on, and every input is accepted.
#include "app/CheckInputs.h"

#include <QComboBox>

#include "app/MainWindow.h"
#include "platform/Convert.h"

namespace app {

// TODO(subsystem 2): the checks of all inputs in their fixed order.
void CheckInputs(MainWindow& w, double xMin, double xMax, double& yMin, double& yMax, int& errorFlag)
{
    (void)xMin;
    (void)xMax;
    errorFlag = 0;
    if (w.OverplotFlag == 1 || w.PlotType == 2) return;
    if (w.cboYmin && w.cboYmin->currentText() != QLatin1String("Automatic"))
        yMin = platform::Val(w.cboYmin->currentText());
    if (w.cboYmax && w.cboYmax->currentText() != QLatin1String("Automatic"))
        yMax = platform::Val(w.cboYmax->currentText());
}

}  // namespace app
