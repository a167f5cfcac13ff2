// Integration of the scattered intensity over 0 .. 180 degrees into a
// scattering cross-section and efficiency.
#pragma once

#include "numerics/ScatteringMethod.h"

namespace numerics {

// What the size value gives.
enum class SizeEntryMode { Radius, Diameter, SizeParameter };

// What the integration needs: the amplitudes on their grid and the sphere's size.
struct CrossSectionInputs {
    const AmplitudeArray* S1Amp = nullptr;
    const AmplitudeArray* S2Amp = nullptr;
    int PointsPer90 = 0;          // N: grid points per 90 degrees, both ends included
    double AngleStep = 0.0;       // grid step in radians
    double Wavelength = 0.0;      // vacuum wavelength, micrometres
    double MediumRI = 1.0;        // refractive index of the medium
    double sizeValue = 0.0;       // radius or diameter (micrometres) or size parameter, by sizeMode
    double sizeWavelength = 0.0;  // the wavelength a size parameter refers to, micrometres
    SizeEntryMode sizeMode = SizeEntryMode::Radius;
};

struct CrossSectionResult {
    double Sum = 0.0;  // sum over the grid of the mean intensity times sin theta
    double k = 0.0;    // wave number in the medium, 1/micrometre
    double k2 = 0.0;
    double C = 0.0;           // scattering cross-section, square micrometres
    double r = 0.0;           // radius, micrometres
    double Area = 0.0;        // pi r^2
    double Efficiency = 0.0;  // C / (pi r^2)
};

// Sums (|S1|^2 + |S2|^2) / 2 sin theta over the grid (90 degrees counted
// once) and scales by 2 pi times the step in radians over k^2. A radius whose area is 0, or
// overflows, gives an efficiency of 0; a wavelength or medium index that is not a finite number
// above 0 gives a result of zeros.
CrossSectionResult CrossSection(const CrossSectionInputs& in);

}  // namespace numerics
