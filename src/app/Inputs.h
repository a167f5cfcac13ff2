#pragma once
// A run's inputs as the boxes of the main window hold them: one routine per quantity, each
// reading its box by the box number rules (platform::Val: the leading number of the text, 0
// when there is none). Every place that takes one of these quantities from its box calls these.

namespace app {

// The size parameters a run can take. Beyond some 1e15 the phases x (cos i - p m cos r) of the
// ray methods hold no digit, and an infinite x gives every method "not a number"; below 1e-50
// the efficiencies (of order x^4, the squared coefficients of order x^6) leave the range of
// doubles and their quotients give "not a number".
inline constexpr double kLargestSizeParameter = 1e15;
inline constexpr double kSmallestSizeParameter = 1e-50;

class MainWindow;

// The wavelength in vacuo, micrometres (txtLambda).
double WavelengthInBox(const MainWindow& w);
// Wavelength := the wavelength in the box.
void ReadWavelength(MainWindow& w);

// The size box as typed (txtRadius): a radius or a diameter in micrometres, or a size
// parameter, by the size entry chosen (mnuRadius, mnuDiameter, mnuRadiusX).
double SizeInBox(const MainWindow& w);
// The sphere's radius in micrometres from the size box: a diameter is halved and a size
// parameter x becomes x lambda / (2 pi n medium), with the wavelength and medium index given.
double RadiusFromSizeBox(const MainWindow& w, double wavelength, double mediumIndex);

// The sphere's refractive index, real and imaginary part (txtRefractReal, txtRefractImag), and
// the medium's (txtRefractMedium), as the boxes show them.
double SphereIndexRealInBox(const MainWindow& w);
double SphereIndexImagInBox(const MainWindow& w);
double MediumIndexInBox(const MainWindow& w);

// The index of the medium a run computes in: the medium box (1 when it holds no number), and 1
// for the inhomogeneous sphere, whose layers are computed in vacuum whatever the box it hides
// was left holding.
double MediumIndexOfRun(const MainWindow& w);

}  // namespace app
