#pragma once
// Values and routines of subsystems not built yet that the line graphs read, reached through
// these functions until their owners publish them (each body is marked with its owner).

#include <QString>

#include <vector>

#include "numerics/ScatteringMethod.h"

namespace app {
class MainWindow;
}

namespace graph {

// The order n typed in the coefficient-plot dialog's box Text1, as typed (Mie core).
QString MieAnBnOrderText(app::MainWindow& w);

}  // namespace graph
