// The time side of an impulse-response run: the wavelength of each frequency column, the
// weighting of a column's amplitudes by the pulse spectrum, and the transform of one angle
// row back to time. No Qt: the map driver feeds these from its column loop.
#pragma once

#include <cstdint>
#include <vector>

namespace run {

// Wavelength (micrometres) of frequency column c > 0: N / (4 c s) times the carrier.
double ImpulseColumnWavelength(std::int32_t N, std::int32_t column, double samplingFactor, double carrierUm);

// Intensity of the time maps per squared amplitude, (carrier / 0.65)^2 * 4.065828e-14.
double ImpulseIntensityScale(double carrierUm);

// Whole-sample shift of the time axis: N/2 puts the incident pulse's centre at column 0;
// otherwise the sphere's travel time moves the response later. Always within 0 .. N-1.
std::int32_t ImpulseTimeShift(std::int32_t N, bool timeReferenceZero, double travelTimeFs, double timeStepFs);

// Working arrays of the time passes and the tables of their inverse transform (bit-reversed
// order and twiddle factors), made once per run and reused for every row.
struct ImpulseWork {
    std::int32_t points = 0;
    std::vector<double> outRe, outIm;
    std::vector<std::int32_t> reversed;
    // The twiddle factors of every stage one after the other: the stage of half-length h holds
    // e^(-i pi j / h), j < h, from index h - 1, so each stage reads them in order.
    std::vector<double> twiddleRe, twiddleIm;
    void resize(std::int32_t N);
};

// One angle row: band bins first .. last of the weighted spectrum (re, im per bin, other
// bins zero) go back to time by the inverse transform; time column t (0 .. N) receives
// sample (t + shift) mod N as scale * |x|^2 and its phase in degrees. `spectrumRe/Im` hold
// the band from index `first`; `intensity` and `phase` hold N + 1 values.
// The phase of x + i y in degrees, 0 to 360, to single precision (the maps keep floats).
float PhaseDegrees(float x, float y);

void ImpulseTimeRow(std::int32_t N, std::int32_t first, std::int32_t last, const float* spectrumRe,
                    const float* spectrumIm, std::int32_t shift, double scale, ImpulseWork& work, float* intensity,
                    float* phase);

}  // namespace run

namespace app {
class MainWindow;
}

namespace run {

// Column `column` of the maps receives the pulse-weighted amplitudes of the angles CalcFirst ..
// CalcLast: MapPerp + i MapPerpG = P k S1 and MapPar + i MapParG = P k S2, P the kept pulse
// spectrum at that bin and k the column's wavenumber (1/m).
void ImpulseWeightColumn(app::MainWindow& w, std::int32_t column, double waveNumber);

// After the column loop: every angle row of both maps goes back to time (intensity in
// MapPerp/MapPar, phase in degrees in MapPerpG/MapParG), shifted by `shift` samples. Yields
// after each row; a Stop leaves all four maps as they were and returns false.
bool ImpulseTimePasses(app::MainWindow& w, std::int32_t shift);

}  // namespace run
