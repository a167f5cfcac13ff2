#pragma once
// Maps and Lee diagrams: the services the calculation drivers call.
namespace app {
class MainWindow;
}

namespace maps {

// The logo text on a Lee diagram or map.
void LogoLee(app::MainWindow& w);

}  // namespace maps
