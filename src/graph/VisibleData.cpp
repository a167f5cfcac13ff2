// The "Visible data" overlay: the numbers behind an angle graph printed on the window.
#include "graph/Graph.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/MainWindow.h"
#include "graph/Internal.h"

namespace graph {

using namespace detail;

// TODO(subsystem 4): the visible-data overlay.
void VisibleData(app::MainWindow&) {}

void connectOverlays(app::MainWindow&) {}

}  // namespace graph
