#include "simulation/Sky.h"

#include <algorithm>
#include <cmath>

#include "numerics/Constants.h"

namespace simulation {

namespace {
constexpr double kOneDegree = numerics::kPi / 180;
}

SkyLens LensFor(Lens lens, double fovDeg, int size)
{
    SkyLens l;
    l.lens = lens;
    const double half = 0.5 * size, a = 0.5 * fovDeg * kOneDegree;
    if (!(a > 0) || size <= 0) return l;
    switch (lens) {
        case Lens::Rectilinear: l.f = a < 0.5 * numerics::kPi ? half / std::tan(a) : 0; break;
        case Lens::Equidistant: l.f = half / a; break;
        case Lens::Equisolid: l.f = a <= numerics::kPi ? half / (2 * std::sin(0.5 * a)) : 0; break;
    }
    return l;
}

double LensRadius(const SkyLens& l, double a)
{
    if (!(l.f > 0) || a < 0) return -1;
    switch (l.lens) {
        case Lens::Rectilinear: return a < 0.5 * numerics::kPi ? l.f * std::tan(a) : -1;
        case Lens::Equidistant: return l.f * a;
        case Lens::Equisolid: return a <= numerics::kPi ? 2 * l.f * std::sin(0.5 * a) : -1;
    }
    return -1;
}

double LensAngle(const SkyLens& l, double rho)
{
    if (!(l.f > 0) || rho < 0) return -1;
    switch (l.lens) {
        case Lens::Rectilinear: return std::atan(rho / l.f);
        case Lens::Equidistant: return rho / l.f;
        case Lens::Equisolid: {
            const double s = rho / (2 * l.f);
            return s <= 1 ? 2 * std::asin(s) : -1;
        }
    }
    return -1;
}

bool SkyColour(const SkyTable& t, double thetaDeg, double rgb[3])
{
    if (!t.data || !(t.step > 0)) return false;
    const int first = std::max(t.first, 0), last = std::min(t.last, t.rows - 1);
    if (last < first) return false;
    const double q = (thetaDeg - t.angle0) / t.step;
    // A hair of rounding at the end rows still belongs to them.
    constexpr double eps = 1e-9;
    if (!(q >= first - eps) || !(q <= last + eps)) return false;
    int n3 = int(std::floor(q));
    double f = q - n3;
    if (n3 < first) n3 = first, f = 0;
    if (n3 >= last) n3 = last, f = 0;
    const int n4 = f > 0 ? n3 + 1 : n3;
    for (int c = 0; c < 3; ++c) {
        const float* ch = t.data + std::size_t(t.channel + c) * std::size_t(t.rows);
        rgb[c] = t.gain * ((1 - f) * ch[n3] + f * ch[n4]);
    }
    return true;
}

std::uint32_t AddColour(std::uint32_t background, const double rgb[3])
{
    std::uint32_t out = 0xFF000000u;
    for (int c = 0; c < 3; ++c) {
        const int shift = 16 - 8 * c;
        const double v = double((background >> shift) & 0xFFu) + rgb[c];
        // Rounded half away from zero as lround does, without its call (three a pixel) and
        // without a branch on the fraction, which goes either way from pixel to pixel. From 0.5
        // to 255, v + 0.5 is exact or rounds without reaching the next whole number; below 0.5
        // it can round up to 1 (0.49999999999999994), and the result there is 0.
        const double clamped = v > 255 ? 255.0 : v > 0 ? v : 0.0;  // NaN: 0
        const int b = int(clamped + 0.5) & -int(clamped >= 0.5);
        out |= std::uint32_t(b) << shift;
    }
    return out;
}

double PixelScatteringAngle(const SkyView& v, int x, int y)
{
    const double c = 0.5 * v.size;
    const double a = LensAngle(v.lens, std::hypot(x + 0.5 - c, y + 0.5 - c));
    if (a < 0) return -1;
    const double deg = a / kOneDegree;
    return v.aroundSun ? deg : 180 - deg;
}

double PixelAzimuth(const SkyView& v, int x, int y)
{
    const double c = 0.5 * v.size;
    double az = std::atan2(x + 0.5 - c, c - (y + 0.5)) / kOneDegree;
    if (az < 0) az += 360;
    return az;
}

bool SkyPixelColour(const SkyView& v, const SkyTable& t, int x, int y, double rgb[3])
{
    const double theta = PixelScatteringAngle(v, x, y);
    return theta >= 0 && SkyColour(t, theta, rgb);
}

namespace {

std::uint32_t opaque(const std::uint32_t* background, int x)
{
    return background ? background[x] | 0xFF000000u : 0xFF000000u;
}

// A row whose pixel size - 1 - x takes the colour of pixel x (colourOf(x), null for none): that
// pixel lies as far from the centre as pixel x, to the bit, since x + 0.5 - size / 2 is exact
// and so is its negation.
template <class ColourOf>
void mirroredRow(int size, const std::uint32_t* background, std::uint32_t* out, ColourOf&& colourOf)
{
    for (int x = 0, m = size - 1; x <= m; ++x, --m) {
        const double* rgb = colourOf(x);
        out[x] = rgb ? AddColour(opaque(background, x), rgb) : opaque(background, x);
        out[m] = rgb ? AddColour(opaque(background, m), rgb) : opaque(background, m);
    }
}

}  // namespace

void RenderSkyRow(const SkyView& v, const SkyTable& t, int y, const std::uint32_t* background, std::uint32_t* out)
{
    double rgb[3];
    mirroredRow(v.size, background, out,
                [&](int x) -> const double* { return SkyPixelColour(v, t, x, y, rgb) ? rgb : nullptr; });
}

SkyRows::SkyRows(const SkyView& v, const SkyTable& t) : v_(v), t_(t)
{
    const int size = std::max(v.size, 0);
    half_ = (size + 1) / 2;
    const std::size_t pixels = std::size_t(half_) * std::size_t(half_);
    colours_.reset(new double[3 * pixels]);
    shown_.resize(pixels);
    rowKnown_.assign(std::size_t(half_), 0);
}

void SkyRows::render(int y, const std::uint32_t* background, std::uint32_t* out)
{
    const int size = v_.size;
    if (y < 0 || y >= size) {
        RenderSkyRow(v_, t_, y, background, out);
        return;
    }
    // Row size - 1 - y mirrors row y as the columns do.
    const int upper = y < half_ ? y : size - 1 - y;
    double* rgb = colours_.get() + 3 * std::size_t(upper) * std::size_t(half_);
    char* shown = shown_.data() + std::size_t(upper) * std::size_t(half_);
    if (!rowKnown_[std::size_t(upper)]) {
        for (int x = 0; x < half_; ++x) {
            // Pixel (x, upper) lies as far from the centre as pixel (upper, x) of row x: the
            // distance is the same function of the two offsets either way round.
            if (x < upper && rowKnown_[std::size_t(x)]) {
                const std::size_t at = std::size_t(x) * std::size_t(half_) + std::size_t(upper);
                shown[x] = shown_[at];
                std::copy_n(colours_.get() + 3 * at, 3, rgb + 3 * x);
            } else {
                shown[x] = SkyPixelColour(v_, t_, x, upper, rgb + 3 * x);
            }
        }
        rowKnown_[std::size_t(upper)] = 1;
    }
    mirroredRow(size, background, out, [&](int x) -> const double* { return shown[x] ? rgb + 3 * x : nullptr; });
}

}  // namespace simulation
