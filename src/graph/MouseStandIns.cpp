// Stand-ins for the routines the mouse handlers hand clicks to that are not built yet: each body
// is the least that keeps the mouse handlers working.
#include "graph/Mouse.h"

namespace graph {

// TODO(subsystem 4): the chromaticity-diagram selection (press, rubber band, release and zoom).
void CieSelectionPress(app::MainWindow&, int, float, float) {}
void CieSelectionMove(app::MainWindow&, int, float, float) {}
void CieSelectionRelease(app::MainWindow&, int, float, float) {}

}  // namespace graph
