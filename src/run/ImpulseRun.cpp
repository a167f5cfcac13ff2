#include "run/ImpulseRun.h"

#include <algorithm>
#include <cmath>

#include "numerics/Complex.h"
#include "numerics/Fft.h"

namespace run {

double ImpulseColumnWavelength(std::int32_t N, std::int32_t column, double samplingFactor, double carrierUm)
{
    return static_cast<double>(N) / 4 / column / samplingFactor * carrierUm;
}

double ImpulseIntensityScale(double carrierUm) { return (carrierUm / 0.65) * (carrierUm / 0.65) * 4.065828e-14; }

std::int32_t ImpulseTimeShift(std::int32_t N, bool timeReferenceZero, double travelTimeFs, double timeStepFs)
{
    double shift = N / 2.0;
    if (!timeReferenceZero && timeStepFs > 0) shift -= travelTimeFs / timeStepFs;
    // A travel time beyond half the window wraps round the circular time axis.
    const double wrapped = std::fmod(std::nearbyint(shift), static_cast<double>(N));
    std::int32_t s = static_cast<std::int32_t>(wrapped);
    if (s < 0) s += N;
    return s;
}

void ImpulseWork::resize(std::int32_t N)
{
    re.assign(N + 1, 0.0);
    im.assign(N + 1, 0.0);
    outRe.assign(N + 1, 0.0);
    outIm.assign(N + 1, 0.0);
}

void ImpulseTimeRow(std::int32_t N, std::int32_t first, std::int32_t last, const float* spectrumRe,
                    const float* spectrumIm, std::int32_t shift, double scale, ImpulseWork& work, float* intensity,
                    float* phase)
{
    std::fill(work.re.begin(), work.re.end(), 0.0);
    std::fill(work.im.begin(), work.im.end(), 0.0);
    // Bin 0 stands for an infinite wavelength and is never part of a band.
    for (std::int32_t c = std::max<std::int32_t>(first, 1); c <= last && c < N; ++c) {
        work.re[c] = spectrumRe[c - first];
        work.im[c] = spectrumIm[c - first];
    }
    numerics::FourierTransform(N, work.re.data(), work.im.data(), work.outRe.data(), work.outIm.data(), true);
    for (std::int32_t t = 0; t <= N; ++t) {
        const std::int32_t i = static_cast<std::int32_t>((static_cast<std::int64_t>(t) + shift) % N);
        const double a = work.outRe[i], b = work.outIm[i];
        intensity[t] = static_cast<float>(scale * (a * a + b * b));
        if (phase) {
            double angle = 0;
            numerics::PolarAngleDeg(a, b, angle);
            phase[t] = static_cast<float>(angle);
        }
    }
}

}  // namespace run
