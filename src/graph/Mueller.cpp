// The scattering-matrix graphs: S11 and the ratios S12/S11, S33/S11, S34/S11 in four panels.
#include "graph/Graph.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/MainWindow.h"
#include "graph/Internal.h"

namespace graph {

using namespace detail;

// TODO(subsystem 4): the scattering-matrix graphs.
void Mueller(app::MainWindow&) {}

}  // namespace graph
