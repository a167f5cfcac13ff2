// Stand-ins for the other particle models until that subsystem is built.
#include "particles/Particles.h"

#include "app/MainWindow.h"

namespace particles {

// TODO(subsystem 18): the line-of-scatterers graphs.
void Volume1(app::MainWindow& w) { (void)w; }

}  // namespace particles
