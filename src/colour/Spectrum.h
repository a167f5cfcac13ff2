#pragma once
// The light source in numbers: the colour of a wavelength, the weight a spectrum gives it, the
// white point of a set of wavelengths and the kernel of the sun's disc. Wavelengths are in
// micrometres; colours on the 0..255 scale, neither rounded nor limited. No window state here.

#include <vector>

namespace colour {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// The piecewise-linear hue model of the program's colours of light, times the eye's luminous
// efficiency when `eye` is given (the 390..830 nm table in 5 nm steps).
Rgb WavelengthColour(double lambda, const std::vector<float>* eye = nullptr);
// The eye's luminous efficiency at `lambda`, linear in the table; 0 outside 390..830 nm.
double EyeFactor(double lambda, const std::vector<float>& table);
// The colours of the spectral locus: black outside 380..700 nm.
Rgb LocusColour(double lambda);

// Linear interpolation in a table of entries 0..last on an even grid from `first` um to
// `first` + `span` um; the end entries hold beyond the ends.
double EvenTableWeight(double lambda, const std::vector<float>& table, double first, double span);
// Sunlight measured by Lee (380..700 nm) and by Wernand (350..1000 nm).
double LeeWeight(double lambda, const std::vector<float>& table);
double WernandWeight(double lambda, const std::vector<float>& table);
// Relative air mass of the sun at elevation `degrees` above the horizon.
double AirMass(double degrees);
// Sunlight below the atmosphere for the sun at `degrees`: E0 * T^m on the 350..1000 nm grid,
// 0 outside it.
double ElevationWeight(double lambda, double degrees, const std::vector<float>& extraterrestrial,
                       const std::vector<float>& transmission);
// Black-body radiation at `kelvin`, relative to its value at 2898/T um (exactly 1 there); 0
// where the exponential overflows or for a temperature or wavelength not above 0.
double BlackBodyWeight(double lambda, double kelvin);

// The weight of `lambda` (um) in a spectrum read from a file, rows 1..n (element 0 unused) of
// wavelength `L` (nm) and value `V`, interpolated linearly on the row wavelengths whatever the
// file's spacing keyword says; the end values hold beyond the ends.
double FileWeight(double lambda, const std::vector<double>& L, const std::vector<double>& V);

// Sums of the colours weighted by the spectrum, scaled so that the largest is 255; black when
// all are 0. Green and blue are raised by 255/238 and 255/183.8 first.
Rgb WhitePoint(const std::vector<Rgb>& fractions, const std::vector<double>& weights);

// The kernel of the sun's disc (0.5 degrees across) for an angle step in degrees.
struct SunDisc {
    int halfWidth = 0;      // Int(0.25 / step)
    std::vector<double> K;  // 0..halfWidth + 1; K(0) and K(halfWidth + 1) are 0
    double sum = 1;         // 1 + 2 sum K(i)
};
SunDisc SunDiscKernel(double step, bool rectangular);
// The disc-smoothed value at angle index j of v (index 1 at 0 degrees, `last` at 180 degrees),
// mirrored at 0 degrees and, when `mirrorAt180`, at 180 degrees.
double SunSmooth(const std::vector<double>& v, int j, int last, const SunDisc& disc, bool mirrorAt180 = true);

}  // namespace colour
