#pragma once
// What "Replot" of a map does before it draws: a run that ends in a replot need not draw the
// columns it kept when the replot clears the picture and draws every one of them at once.

namespace app {
class MainWindow;
}

namespace graph {

// True when cmdReplot_Click, called now, goes straight to the redraw of the whole map (no
// message, no other drawing and no yield to the event loop before it clears the picture).
bool ReplotDrawsMapAnew(const app::MainWindow& w);

}  // namespace graph
