#pragma once
// Wiring of the display-option dialogs (averaging width, incident intensity, intensity unit,
// two-angle ranges) to their handlers.

namespace app {
class MainWindow;
}

namespace graph {
void connectDisplayDialogs(app::MainWindow& w);
}  // namespace graph
