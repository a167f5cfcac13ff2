// Values of other folders' dialogs that the line graphs read.
#include "graph/StandIns.h"
#include "graph/Graph.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/MainWindow.h"
#include "graph/Internal.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "selection/Selection.h"

#include <algorithm>
#include <cmath>

namespace graph {

using namespace detail;

// ---- values of other subsystems ----------------------------------------------------------

// The coefficient dialog's order box.
QString MieAnBnOrderText(app::MainWindow& w) { return w.dlogMieAnBn->Text1->text(); }

}  // namespace graph
