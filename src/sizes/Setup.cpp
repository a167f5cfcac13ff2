#include "app/MainWindow.h"

namespace sizes {

// Places, fills and shows this folder's controls on the main window.
void setupControls(app::MainWindow& w) { (void)w; }

// Connects this folder's controls to their handlers.
void connectControls(app::MainWindow& w) { (void)w; }

}  // namespace sizes
