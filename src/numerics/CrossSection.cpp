#include "numerics/CrossSection.h"

#include <algorithm>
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
    // The wave number needs a finite wavelength and medium index above 0.
    const bool wave =
        std::isfinite(in.Wavelength) && in.Wavelength > 0 && std::isfinite(in.MediumRI) && in.MediumRI > 0;
    if (!wave) return out;
    const AmplitudeArray& S1 = *in.S1Amp;
    const AmplitudeArray& S2 = *in.S2Amp;
    const int N = in.PointsPer90;
    double sum = 0.0;
    // Indices the arrays do not hold add nothing: the loops visit only those they hold, so that a
    // grid count beyond them costs nothing.
    const long long size = static_cast<long long>(std::min(S1.size(), S2.size()));
    // Forward half and 90 degrees.
    const long long forwardLast = std::min<long long>(N, size - 1);
    for (int j = 1; j <= forwardLast; ++j) sum += meanIntensity(S1, S2, j) * std::sin((j - 1) * in.AngleStep);
    // Backward half: index 2 N - j lies at 180 degrees minus theta_j, same sine.
    const long long backwardFirst = std::max<long long>(1, 2LL * N - size + 1);
    for (long long j = backwardFirst; j <= N - 1; ++j)
        sum += meanIntensity(S1, S2, int(2LL * N - j)) * std::sin(double(j - 1) * in.AngleStep);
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
    // A radius whose area is 0 or not a number has no efficiency.
    out.Efficiency = out.Area > 0 && std::isfinite(out.Area) ? out.C / out.Area : 0.0;
    return out;
}

}  // namespace numerics
