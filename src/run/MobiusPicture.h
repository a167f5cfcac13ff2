// The picture of the stored Mobius-shift map, drawn by "New plot" and again by every redraw.
#pragma once

namespace app {
class MainWindow;
}

namespace run {

// Draws `MobiusMap` on the cleared window: each cell on the map's own colour scale, the
// extremes, the whole-degree crossings and the scale bar. The extent is read from the boxes.
void DrawMobiusMap(app::MainWindow& w);

}  // namespace run
