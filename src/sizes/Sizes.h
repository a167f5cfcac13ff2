#pragma once
// Size distributions: the services the calculation drivers call.
namespace app {
class MainWindow;
}

namespace sizes {

// The complete single-wavelength run over the current size distribution.
void DispCalc(app::MainWindow& w);
// Recomputes the size samples and redraws the distribution panel.
void DistDisplay(app::MainWindow& w);

}  // namespace sizes
