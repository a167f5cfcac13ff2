/*
 * The zoom routine only sets PlotType to the replot code; both routines leave the caller's
 * reference arguments unchanged.
 */
#include "app/StandIns.h"

#include "app/MainWindow.h"
#include "run/Codes.h"

namespace app {

void CIEgrid(MainWindow&, int&, double&, double&, double&, float&, float&, float&, float&) {}  // TODO(subsystem 8)

void CIEgrid_Zoom(MainWindow& w, int&, int&, int&, int&, double&, double&, double&, float&, float&, float&,
                  float&)  // TODO(subsystem 8)
{
    w.PlotType = run::PlotReplot;
}

}  // namespace app
