#include "run/ImpulseRun.h"

#include <algorithm>
#include <cmath>

#include "numerics/Constants.h"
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
    points = numerics::IsPowerOfTwo(N) ? N : 0;
    outRe.assign(std::size_t(std::max(N, 0)) + 1, 0.0);
    outIm.assign(std::size_t(std::max(N, 0)) + 1, 0.0);
    reversed.assign(std::size_t(std::max(points, 0)), 0);
    cosine.assign(std::size_t(points / 2), 0.0);
    sine.assign(std::size_t(points / 2), 0.0);
    if (points == 0) return;
    const std::uint8_t bits = numerics::NumberOfBitsNeeded(points);
    for (std::int32_t i = 0; i < points; ++i) reversed[i] = numerics::ReverseBits(i, bits);
    for (std::int32_t k = 0; k < points / 2; ++k) {
        cosine[k] = std::cos(numerics::kTwoPi * k / points);
        sine[k] = std::sin(numerics::kTwoPi * k / points);
    }
}

void ImpulseTimeRow(std::int32_t N, std::int32_t first, std::int32_t last, const float* spectrumRe,
                    const float* spectrumIm, std::int32_t shift, double scale, ImpulseWork& work, float* intensity,
                    float* phase)
{
    if (work.points != N) work.resize(N);
    if (work.points == 0) return;
    shift %= N;
    if (shift < 0) shift += N;
    double* xr = work.outRe.data();
    double* xi = work.outIm.data();
    std::fill(xr, xr + N, 0.0);
    std::fill(xi, xi + N, 0.0);
    // The band goes straight to its bit-reversed place; bin 0 stands for an infinite wavelength
    // and is never part of it.
    for (std::int32_t c = std::max<std::int32_t>(first, 1); c <= last && c < N; ++c) {
        const std::int32_t j = work.reversed[c];
        xr[j] = spectrumRe[c - first];
        xi[j] = spectrumIm[c - first];
    }
    // Inverse transform, x(n) = sum X(m) e^(-2 pi i n m / N); its 1/N goes into the scale.
    const double* cs = work.cosine.data();
    const double* sn = work.sine.data();
    for (std::int32_t size = 2; size <= N; size <<= 1) {
        const std::int32_t half = size / 2, step = N / size;
        for (std::int32_t i = 0; i < N; i += size) {
            for (std::int32_t j = 0; j < half; ++j) {
                const double wr = cs[j * step], wi = -sn[j * step];
                const std::int32_t a = i + j, b = a + half;
                const double tr = wr * xr[b] - wi * xi[b];
                const double ti = wi * xr[b] + wr * xi[b];
                xr[b] = xr[a] - tr;
                xi[b] = xi[a] - ti;
                xr[a] += tr;
                xi[a] += ti;
            }
        }
    }
    const double s = scale / (double(N) * N);
    constexpr float kDeg = float(180.0 / 3.14159265358979);
    for (std::int32_t t = 0; t <= N; ++t) {
        std::int32_t i = t + shift;
        while (i >= N) i -= N;
        const double a = xr[i], b = xi[i];
        intensity[t] = static_cast<float>(s * (a * a + b * b));
        if (!phase) continue;
        // The phase in degrees, 0 to 360; single precision is all the map keeps.
        float angle;
        if (a == 0) angle = b >= 0 ? 90.f : 270.f;
        else {
            angle = std::atan2(float(b), float(a)) * kDeg;
            if (angle < 0) angle += 360.f;
        }
        phase[t] = angle;
    }
}

}  // namespace run
