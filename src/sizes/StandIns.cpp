// Stand-ins for the size-distribution routines until that subsystem is built.
#include "sizes/Sizes.h"

#include "app/MainWindow.h"

namespace sizes {

// TODO(subsystem 9): the size-averaged run; nothing is computed until it is built.
void DispCalc(app::MainWindow& w) { (void)w; }

}  // namespace sizes
