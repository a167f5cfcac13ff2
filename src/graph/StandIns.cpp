// Stand-ins: routines of this folder that later work builds in full (the Debye-term plots) and
// values of other subsystems not built yet. Each body is the least that keeps the line graphs
// working.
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

// TODO(subsystem 17): FftPointsUsed of the Fourier tools.
int FftPointsUsedOf(app::MainWindow&) { return 0; }

// The coefficient dialog's order box.
QString MieAnBnOrderText(app::MainWindow& w) { return w.dlogMieAnBn->Text1->text(); }

// ---- routines of other subsystems that "Replot" hands over to ----------------------------

// TODO(subsystem 17): the Fourier spectrum.
void FFTcalc(app::MainWindow&) {}

}  // namespace graph
