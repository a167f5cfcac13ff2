#include "numerics/CrossSection.h"

#include <cmath>

namespace numerics {

namespace {
double meanIntensity(const AmplitudeArray& S1, const AmplitudeArray& S2, int j)
{
    if (j < 0 || static_cast<std::size_t>(j) >= S1.size() || static_cast<std::size_t>(j) >= S2.size()) return 0.0;
    const ComplexPair& a = S1[j];
    const ComplexPair& b = S2[j];
    return (a[0] * a[0] + a[1] * a[1] + b[0] * b[0] + b[1] * b[1]) / 2;
}
}  // namespace

CrossSectionResult CrossSection(const CrossSectionInputs& in)
{
    CrossSectionResult out;
    if (!in.S1Amp || !in.S2Amp) return out;
    const AmplitudeArray& S1 = *in.S1Amp;
    const AmplitudeArray& S2 = *in.S2Amp;
    const int N = in.PointsPer90;
    double sum = 0.0;
    // Forward half and 90 degrees.
    for (int j = 1; j <= N; ++j) sum += meanIntensity(S1, S2, j) * std::sin((j - 1) * in.AngleStep);
    // Backward half: index 2 N - j lies at 180 degrees minus theta_j, same sine.
    for (int j = 1; j <= N - 1; ++j) sum += meanIntensity(S1, S2, 2 * N - j) * std::sin((j - 1) * in.AngleStep);
    out.Sum = sum;

    // The amplitudes belong to the wave in the medium.
    out.k = kTwoPi * in.MediumRI / in.Wavelength;
    out.k2 = out.k * out.k;
    out.C = sum * kTwoPi * in.AngleStep / out.k2;

    switch (in.sizeMode) {
        case SizeEntryMode::Radius: out.r = in.sizeValue; break;
        case SizeEntryMode::Diameter: out.r = in.sizeValue / 2; break;
        case SizeEntryMode::SizeParameter: out.r = in.sizeValue * in.sizeWavelength / (in.MediumRI * kTwoPi); break;
    }
    out.Area = out.r * (out.r * kPi);
    out.Efficiency = out.C / out.Area;
    return out;
}

}  // namespace numerics
