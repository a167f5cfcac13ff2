// Mouse clicks on the graph: read-outs, the zoom hand-off and the impulse-response pick.
#include "graph/Graph.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/MainWindow.h"
#include "graph/Internal.h"

namespace graph {

using namespace detail;

void connectMouse(app::MainWindow&) {}

}  // namespace graph
