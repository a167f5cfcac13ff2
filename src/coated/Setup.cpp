#include "app/MainWindow.h"

namespace coated {

void connectDialog(app::MainWindow& w);

// Places, fills and shows this folder's controls on the main window.
void setupControls(app::MainWindow& w) { (void)w; }

// Connects this folder's controls to their handlers.
void connectControls(app::MainWindow& w) { connectDialog(w); }

}  // namespace coated
