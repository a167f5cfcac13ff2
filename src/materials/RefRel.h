#pragma once
// The relative refractive index of sphere and medium at a vacuum wavelength, read from the
// material menus of the main window.
namespace app {
class MainWindow;
}

namespace materials {

// Computes the sphere and medium indices at lambda (micrometres), keeps them in SphereRIReal,
// SphereRIImag and MediumRI, writes them into txtRefractReal, txtRefractImag and
// txtRefractMedium (six decimals), leaves Im m in RefRelImag and returns Re m.
double RefRel(app::MainWindow& w, double lambda);

}  // namespace materials
