#pragma once
// The arithmetic of the angle maps that needs no window: the Fourier window of a map's angle
// rows, the spectral weight of a wavelength column and the sun-disc smoothing of amplitude
// moduli over the computed rows.
#include <cmath>
#include <vector>

namespace run {

// The Fourier window of the rows first..last: the largest power of two not above last - first,
// centred on the rows' middle. Fewer than two rows make no window (points 0).
struct MapFftWindow {
    int points = 0;
    double first = 0, last = 0;
};
inline MapFftWindow MapFftWindowOf(int first, int last)
{
    MapFftWindow win;
    const int span = last - first;
    if (span < 1) return win;
    int p = 1;
    while (p <= span / 2) p *= 2;
    win.points = p;
    const double c = (first + last) / 2.0;
    win.first = c - p / 2.0;
    win.last = c + p / 2.0;
    return win;
}

// The weight of a wavelength (µm) in the sun spectrum tabulated every 5 nm from 380 to 700 nm
// (65 values): none outside the table, and none at its last entry.
inline double SunLeeWeight(const std::vector<float>& L, double lambdaUm)
{
    const double x = (lambdaUm - 0.38) * 64 / (0.70 - 0.38);
    if (!std::isfinite(x) || L.size() < 65) return 0;
    const double i = std::floor(x);
    if (i + 1 > 64 || i < 0) return 0;
    const std::size_t k = std::size_t(i);
    return L[k] + (L[k + 1] - L[k]) * (x - i);
}

// The weight in the spectrum tabulated every 5 nm from 350 to 1000 nm (131 values), the end
// values beyond the table.
inline double SunWernandWeight(const std::vector<float>& W, double lambdaUm)
{
    const double x = (lambdaUm - 0.35) * 130 / 0.65;
    if (!std::isfinite(x) || W.size() < 131) return 0;
    if (x < 0) return W[0];
    if (x >= 130) return W[130];
    const double i = std::floor(x);
    const std::size_t k = std::size_t(i);
    return W[k] + (W[k + 1] - W[k]) * (x - i);
}

// The weight in a spectrum read from a file, rows 1..R (element 0 unused) taken as equally
// spaced from F(1) to F(R) nm; none outside that band.
inline double SpectrumFileWeight(const std::vector<double>& F, const std::vector<double>& V, int R, double lambdaUm)
{
    if (R < 2 || int(F.size()) <= R || int(V.size()) <= R || F[std::size_t(R)] == F[1]) return 0;
    const double x = (1000 * lambdaUm - F[1]) * (R - 1) / (F[std::size_t(R)] - F[1]);
    if (!(x >= 0) || x > R - 1) return 0;
    if (x == R - 1) return V[std::size_t(R)];
    const double i = std::floor(x);
    const std::size_t k = std::size_t(i);
    return V[k + 1] + (V[k + 2] - V[k + 1]) * (x - i);
}

// The black-body spectrum at lambda (µm) for temperature T (K), 1 at its peak.
inline double BlackBodyWeight(double lambdaUm, double T)
{
    auto B = [T](double l) { return 1 / ((std::exp(14398.261 / (T * l)) - 1) * std::pow(l, 5)); };
    if (!(T > 0) || !(lambdaUm > 0)) return 0;
    return B(lambdaUm) / B(2898 / T);
}

// Sun-disc smoothing of the moduli a[first..last] (other entries unused): each value becomes
// (a_j + sum_k kernel_k (a_{j+k} + a_{j-k})) / kernelSum, a neighbour beyond the computed rows
// mirrored back into them, so the ends are smoothed with values that exist.
inline std::vector<double> SmoothComputedRows(const std::vector<double>& a, int first, int last,
                                              const std::vector<double>& kernel, int half, double kernelSum)
{
    std::vector<double> out(a);
    if (last < first || half <= 0 || !(kernelSum > 0)) return out;
    auto at = [&](int j) {
        const int span = last - first;
        if (span == 0) return a[std::size_t(first)];
        // Reflect about the end rows until inside.
        while (j < first || j > last) {
            if (j < first) j = 2 * first - j;
            if (j > last) j = 2 * last - j;
        }
        return a[std::size_t(j)];
    };
    for (int j = first; j <= last; ++j) {
        double s = a[std::size_t(j)];
        for (int k = 1; k <= half && k < int(kernel.size()); ++k) s += kernel[std::size_t(k)] * (at(j + k) + at(j - k));
        out[std::size_t(j)] = s / kernelSum;
    }
    return out;
}

}  // namespace run
