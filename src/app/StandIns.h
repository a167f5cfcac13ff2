#pragma once
// Routines of subsystems not built yet that start-up and the key handler call, with the
// smallest bodies that do what these callers rely on.

namespace app {

class MainWindow;

// Chromaticity diagram (subsystem 8): redraw and zoom to a rubber-band selection.
void CIEgrid(MainWindow& w, int& CIEnMax, double& x0, double& y0, double& rt1, float& xMin2, float& yMin2, float& xMax2,
             float& yMax2);
void CIEgrid_Zoom(MainWindow& w, int& xx1, int& yy1, int& xx3, int& yy3, double& x0, double& y0, double& rt0,
                  float& xMin2, float& yMin2, float& xMax2, float& yMax2);

}  // namespace app
