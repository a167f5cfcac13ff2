// "Replot" of the map families hands the picture to the maps folder.
#include "app/MainWindow.h"
#include "graph/StandIns.h"
#include "maps/Maps.h"

namespace graph {

void PlotLee(app::MainWindow& w) { maps::PlotLee(w); }

void Map_Maxima(app::MainWindow& w) { maps::Map_Maxima(w); }

}  // namespace graph
