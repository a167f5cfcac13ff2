#pragma once
// Debye series: the services the calculation drivers and the run-time estimate call.
namespace app {
class MainWindow;
}

namespace debye {

// Fills the selection of Debye terms from cboRays (RayCount is what the estimate reads).
void RaysCheck(app::MainWindow& w);

}  // namespace debye
