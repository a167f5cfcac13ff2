// Stand-ins for the map routines until that subsystem is built.
#include "maps/Maps.h"

#include "app/MainWindow.h"

namespace maps {

// TODO(subsystem 13): the logo of Lee diagrams.
void LogoLee(app::MainWindow& w) { (void)w; }

}  // namespace maps
