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
    if (N <= 0) return 0;
    double shift = N / 2.0;
    // A travel time that is no number moves nothing: the pulse's centre stays at column 0.
    if (!timeReferenceZero && timeStepFs > 0 && std::isfinite(travelTimeFs / timeStepFs))
        shift -= travelTimeFs / timeStepFs;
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
    twiddleRe.assign(std::size_t(std::max(points - 1, 0)), 0.0);
    twiddleIm.assign(twiddleRe.size(), 0.0);
    if (points == 0) return;
    const std::uint8_t bits = numerics::NumberOfBitsNeeded(points);
    for (std::int32_t i = 0; i < points; ++i) reversed[i] = numerics::ReverseBits(i, bits);
    for (std::int32_t h = 1; h < points; h <<= 1)
        for (std::int32_t j = 0; j < h; ++j) {
            // The angle from the whole circle's table, so every stage has the same exact values.
            const double angle = numerics::kTwoPi * (double(j) * (points / (2 * h))) / points;
            twiddleRe[std::size_t(h - 1 + j)] = std::cos(angle);
            twiddleIm[std::size_t(h - 1 + j)] = -std::sin(angle);
        }
}

float PhaseDegrees(float x, float y)
{
    const float ax = std::fabs(x), ay = std::fabs(y);
    if (ax == 0 && ay == 0) return 90.f;
    // atan on [0, 1], then on [0, tan(pi / 8)] by atan(a) = pi / 4 + atan((a - 1) / (a + 1)),
    // where its series to the 13th power is exact to single precision.
    const bool swap = ay > ax;
    float a = swap ? ax / ay : ay / ax;
    const bool shifted = a > 0.41421356f;
    if (shifted) a = (a - 1) / (a + 1);
    const float s = a * a;
    float r =
        a * (1 + s * (-1.f / 3 + s * (1.f / 5 + s * (-1.f / 7 + s * (1.f / 9 + s * (-1.f / 11 + s * (1.f / 13)))))));
    constexpr float kQuarter = 0.785398163f, kHalf = 1.570796327f, kPi = 3.141592654f, kTwo = 6.283185307f;
    if (shifted) r += kQuarter;
    if (swap) r = kHalf - r;
    if (x < 0) r = kPi - r;
    if (y < 0) r = kTwo - r;
    float deg = r * (180.f / kPi);
    if (deg >= 360.f) deg -= 360.f;
    return deg;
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
    // Inverse transform, x(n) = sum X(m) e^(-2 pi i n m / N); its 1/N goes into the scale. The
    // first stage multiplies by 1 only.
    for (std::int32_t a = 0; a < N; a += 2) {
        const double tr = xr[a + 1], ti = xi[a + 1];
        xr[a + 1] = xr[a] - tr;
        xi[a + 1] = xi[a] - ti;
        xr[a] += tr;
        xi[a] += ti;
    }
    for (std::int32_t half = 2; half < N; half <<= 1) {
        const double* wr = work.twiddleRe.data() + (half - 1);
        const double* wi = work.twiddleIm.data() + (half - 1);
        for (std::int32_t i = 0; i < N; i += 2 * half) {
            double* ar = xr + i;
            double* ai = xi + i;
            double* br = ar + half;
            double* bi = ai + half;
            for (std::int32_t j = 0; j < half; ++j) {
                const double tr = wr[j] * br[j] - wi[j] * bi[j];
                const double ti = wi[j] * br[j] + wr[j] * bi[j];
                br[j] = ar[j] - tr;
                bi[j] = ai[j] - ti;
                ar[j] += tr;
                ai[j] += ti;
            }
        }
    }
    const double s = scale / (double(N) * N);
    for (std::int32_t t = 0; t <= N; ++t) {
        std::int32_t i = t + shift;
        while (i >= N) i -= N;
        const double a = xr[i], b = xi[i];
        intensity[t] = static_cast<float>(s * (a * a + b * b));
        if (phase) phase[t] = PhaseDegrees(float(a), float(b));
    }
}

}  // namespace run
