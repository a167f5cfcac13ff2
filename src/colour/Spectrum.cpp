/*
 * Turns a wavelength into an RGB colour and a relative weight of light, and combines many of both
 * into a white point. The weight functions interpolate linearly in tables or file rows, or
 * evaluate a formula. Outside their range some give 0 and others hold the end value, so they are
 * not interchangeable. SunDiscKernel builds the weights that SunSmooth then applies around an
 * angle. The functions share no state: results depend on the arguments alone.
 */
#include "colour/Spectrum.h"

#include <algorithm>
#include <cmath>

#include "numerics/Constants.h"

namespace colour {

namespace {

// Entry k of `t` and its successor, interpolated at k + f; the last entry has no successor.
double between(const std::vector<float>& t, int k, double f)
{
    // The table must not be empty and k must be at least 0; callers check both, and only the upper
    // end is guarded here.
    const int last = int(t.size()) - 1;
    if (k >= last) return t[std::size_t(last)];
    return t[std::size_t(k)] + (double(t[std::size_t(k + 1)]) - t[std::size_t(k)]) * f;
}

}  // namespace

Rgb WavelengthColour(double lambda, const std::vector<float>* eye)
{
    const double nm = 1000 * lambda;
    // At 475 nm the second branch gives green 35 * 0.02 = 0.7, so without the eye factor the
    // result is {0, 178.5, 255}.
    Rgb c;
    // The slopes are the program's own rounded constants.
    if (nm <= 440) c = {1.25 * (440 - nm) * 0.016666, 0, 1};
    else if (nm <= 490) c = {0, (nm - 440) * 0.02, 1};
    else if (nm < 510) c = {0, 1, (510 - nm) * 0.05};
    else if (nm < 580) c = {(nm - 510) * 0.0142857, 1, 0};
    else if (nm < 645) c = {1, (645 - nm) * 0.015384, 0};
    else c = {1, 0, 0};
    if (eye) {
        const double e = EyeFactor(lambda, *eye);
        c.r *= e;
        c.g *= e;
        c.b *= e;
    }
    return {c.r * 255, c.g * 255, c.b * 255};
}

double EyeFactor(double lambda, const std::vector<float>& table)
{
    // The table runs from 390 nm in steps of 5 nm.
    const double x = (1000 * lambda - 390) / 5;
    const int last = int(table.size()) - 1;
    // Written as !(x >= 0) so that NaN gives 0 too. 830 nm is x = 88, so the table needs 89
    // entries to reach it.
    if (!(x >= 0) || x > last || last < 0) return 0;
    const int k = int(std::floor(x));
    return between(table, k, x - k);
}

Rgb LocusColour(double lambda)
{
    const double nm = 1000 * lambda;
    Rgb c;
    // The tests run from long to short wavelengths, and each branch relies on those above having
    // failed. At 460 nm red is 1 - 80 / 90 = 0.11 and green is 0.2.
    if (nm > 700) c = {0, 0, 0};
    else if (nm > 650) c = {1, 0, 0};
    else if (nm > 580) c = {1, 1 - (nm - 580) / 70, 0};
    else if (nm > 550) c = {(nm - 550) / 30, 1, 0};
    else if (nm > 500) c = {0, 1, 1 - (nm - 500) / 50};
    else if (nm > 470) c = {0, (nm - 450) / 50, 1};
    else if (nm > 450) c = {1 - (nm - 380) / 90, (nm - 450) / 50, 1};
    else if (nm >= 380) c = {1 - (nm - 380) / 90, 0, 1};
    else c = {0, 0, 0};
    return {c.r * 255, c.g * 255, c.b * 255};
}

double EvenTableWeight(double lambda, const std::vector<float>& table, double first, double span)
{
    if (table.empty()) return 0;
    const int last = int(table.size()) - 1;
    const double x = (lambda - first) * last / span;
    // NaN takes this exit as well, so the cast to int below gets a number inside the table.
    if (!(x >= 0)) return table.front();
    if (x >= last) return table.back();
    const int k = int(std::floor(x));
    return between(table, k, x - k);
}

// The band of Lee's table is 0.7 - 0.38 um as computed in double precision.
double LeeWeight(double lambda, const std::vector<float>& table)
{
    return EvenTableWeight(lambda, table, 0.38, 0.7 - 0.38);
}

double WernandWeight(double lambda, const std::vector<float>& table)
{
    return EvenTableWeight(lambda, table, 0.35, 0.65);
}

double AirMass(double degrees)
{
    // At 90 degrees the result is practically 1; at 0 degrees s is 0 and it is 1 / 0.025 = 40,
    // where a plain 1 / s would divide by zero.
    const double s = std::sin(degrees * numerics::kPi / 180);
    return 1 / (s + 0.025 * std::exp(-11 * s));
}

double ElevationWeight(double lambda, double degrees, const std::vector<float>& extraterrestrial,
                       const std::vector<float>& transmission)
{
    const int last = int(std::min(extraterrestrial.size(), transmission.size())) - 1;
    if (last < 0) return 0;
    const double x = (lambda - 0.35) * last / 0.65;
    if (!(x >= 0) || x > last) return 0;
    const double m = AirMass(degrees);
    // The power is taken at the grid points and the products are interpolated, which differs from
    // interpolating each table first.
    auto v = [&](int k) {
        return double(extraterrestrial[std::size_t(k)]) * std::pow(double(transmission[std::size_t(k)]), m);
    };
    const int k = int(std::floor(x));
    // x can equal last exactly, and v(k + 1) would then read past the shorter table.
    if (k >= last) return v(last);
    return v(k) + (v(k + 1) - v(k)) * (x - k);
}

double BlackBodyWeight(double lambda, double kelvin)
{
    // 14398.261 um K is the program's constant (not the second radiation constant).
    constexpr double c2 = 14398.261;
    if (!(kelvin > 0) || !(lambda > 0) || !std::isfinite(kelvin)) return 0;
    const double peak = 2898 / kelvin;
    const double x = c2 / (kelvin * lambda);
    // The temperature cancels: this is 14398.261 / 2898, about 4.968, for any kelvin.
    const double xPeak = c2 / (kelvin * peak);
    const double e = std::exp(x) - 1;
    // A large x overflows to infinity; an x too small to move exp(x) off 1 gives e = 0, a zero
    // divisor.
    if (!std::isfinite(e) || e <= 0) return 0;
    // Planck's law divided by its value at the peak, as one ratio so that nothing overflows.
    const double w = (std::exp(xPeak) - 1) / e * std::pow(peak / lambda, 5);
    return std::isfinite(w) ? w : 0;
}

double FileWeight(double lambda, const std::vector<double>& L, const std::vector<double>& V)
{
    const int n = int(std::min(L.size(), V.size())) - 1;
    if (n < 1) return 0;
    if (n == 1) return V[1];
    // The spacing keyword of the file is informative: the rows' own wavelengths place the values,
    // which on an even grid is the same as spacing them evenly.
    const double nm = 1000 * lambda;
    if (!(nm > L[1])) return V[1];
    if (nm >= L[std::size_t(n)]) return V[std::size_t(n)];
    // Stops at n - 1 so that i + 1 is still a row. With rows at 400, 500 and 600 nm, 550 gives i =
    // 2 and f = 0.5.
    int i = 1;
    while (i < n - 1 && nm >= L[std::size_t(i + 1)]) ++i;
    const double d = L[std::size_t(i + 1)] - L[std::size_t(i)];
    if (!(d > 0)) return V[std::size_t(i + 1)];
    const double f = (nm - L[std::size_t(i)]) / d;
    return V[std::size_t(i)] + (V[std::size_t(i + 1)] - V[std::size_t(i)]) * f;
}

Rgb WhitePoint(const std::vector<Rgb>& fractions, const std::vector<double>& weights)
{
    Rgb s;
    const std::size_t n = std::min(fractions.size(), weights.size());
    for (std::size_t i = 0; i < n; ++i) {
        s.r += fractions[i].r * weights[i];
        s.g += fractions[i].g * weights[i] * 255 / 238;
        s.b += fractions[i].b * weights[i] * 255 / 183.8;
    }
    double m = s.r > s.g ? s.r : s.g;
    if (s.b > m) m = s.b;
    // An infinite sum also gives black, as dividing by it would produce NaN.
    if (!(m > 0) || !std::isfinite(m)) return {};
    return {s.r * 255 / m, s.g * 255 / m, s.b * 255 / m};
}

SunDisc SunDiscKernel(double step, bool rectangular)
{
    SunDisc d;
    // A step of 0.1 gives floor(2.5) = 2 and circular weights 0.917 and 0.6, so sum becomes 1 + 2
    // * 1.517 = 4.03. The 1 is the centre's own weight, which K[0] does not hold.
    const double q = step > 0 ? std::floor(0.25 / step) : 0;
    // The result arrays hold at most 18001 angles; a step finer than that has no use.
    d.halfWidth = q > 18000 ? 18000 : int(q);
    d.K.assign(std::size_t(d.halfWidth) + 2, 0.0);
    for (int i = 1; i <= d.halfWidth; ++i) {
        const double r = i * step / 0.25;
        const double k = rectangular ? 1.0 : std::sqrt(std::max(0.0, 1 - r * r));
        d.K[std::size_t(i)] = k;
        d.sum += 2 * k;
    }
    return d;
}

double SunSmooth(const std::vector<double>& v, int j, int last, const SunDisc& disc, bool mirrorAt180)
{
    const int size = int(v.size());
    auto at = [&](int k) { return k >= 0 && k < size ? v[std::size_t(k)] : 0.0; };
    double s = at(j);
    for (int i = 1; i <= disc.halfWidth; ++i) {
        int forward = j + i;
        if (forward > last && mirrorAt180) forward = 2 * last - forward;
        int backward = j - i;
        // Index 1 is 0 degrees, so index 0 folds to 2 and -1 to 3.
        if (backward < 1) backward = 2 - backward;
        s += disc.K[std::size_t(i)] * at(forward) + disc.K[std::size_t(i)] * at(backward);
    }
    // The divisor is the full sum even where `at` supplied 0 for an index outside v.
    return s / disc.sum;
}

}  // namespace colour
