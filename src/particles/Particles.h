#pragma once
// Other particle and scene models: the services the calculation drivers call.
namespace app {
class MainWindow;
}

namespace particles {

// Method 18: rescales and draws the curves of the previous run (multiple scattering by a cloud).
void Multiple(app::MainWindow& w);
// The "Vol:" graphs of a line of scatterers (families 30 to 33).
void Volume1(app::MainWindow& w);

}  // namespace particles
