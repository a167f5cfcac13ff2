#pragma once
// The sky seen through a camera lens: where an angle from the picture's centre falls on the
// picture for each lens projection, and the colour of a scattering angle from a colour table
// sampled at equal angle steps. No window state: the caller says what it needs.
#include <cstdint>
#include <memory>
#include <vector>

namespace simulation {

enum class Lens { Rectilinear, Equidistant, Equisolid };

// A lens and its scale: radius on the picture = f * tan(a), f * a or 2 f * sin(a / 2), in
// pixels, for the angle a (radians) from the centre.
struct SkyLens {
    Lens lens = Lens::Equidistant;
    double f = 0;  // pixels per radian
};

// The lens that shows the field of view fovDeg (degrees) across a picture of `size` pixels;
// f = 0 when that lens cannot show it (a rectilinear lens reaches 180 degrees only at infinity).
SkyLens LensFor(Lens lens, double fovDeg, int size);
// Radius in pixels of the angle a (radians); negative when the lens cannot show it.
double LensRadius(const SkyLens& l, double a);
// The angle (radians) of the radius rho (pixels); negative when rho lies beyond the lens.
double LensAngle(const SkyLens& l, double rho);

// One polarisation of a colour table: channel ch (0 red, 1 green, 2 blue) of table row n is
// data[(channel + ch) * rows + n]; row n is the scattering angle angle0 + n * step (degrees).
// Only rows first to last hold computed angles.
struct SkyTable {
    const float* data = nullptr;
    int rows = 0;
    int channel = 0;  // 0, 3 or 6
    double step = 0;
    double angle0 = 0;
    int first = 0, last = -1;
    double gain = 1;  // brightness factor on every channel
};

// The colour (0..255 scale, before clamping) of the scattering angle theta (degrees), linear
// between the two rows around it; false when theta lies outside the computed rows.
bool SkyColour(const SkyTable& t, double thetaDeg, double rgb[3]);

// Adds the colour to a packed 0xAARRGGBB background and clamps each channel to 0..255.
std::uint32_t AddColour(std::uint32_t background, const double rgb[3]);

// The geometry of a square picture of `size` pixels centred on the anti-solar point
// (scattering angle 180 - a at the angle a from the centre) or on the sun (angle a).
struct SkyView {
    SkyLens lens;
    int size = 0;
    bool aroundSun = false;
};

// Scattering angle (degrees) of the pixel (x, y), pixel centres at +0.5; negative when the
// pixel lies beyond the lens.
double PixelScatteringAngle(const SkyView& v, int x, int y);
// The angle (degrees) of the pixel's direction around the centre: 0 straight up, clockwise.
double PixelAzimuth(const SkyView& v, int x, int y);

// The colour the sky adds at the pixel (x, y); false when the pixel lies beyond the lens or its
// angle outside the table's rows.
bool SkyPixelColour(const SkyView& v, const SkyTable& t, int x, int y, double rgb[3]);

// One row y of the sky: out[x] is background[x] (black when background is null) with the sky's
// colour added, or the background alone outside the table's rows. Allocates nothing.
void RenderSkyRow(const SkyView& v, const SkyTable& t, int y, const std::uint32_t* background, std::uint32_t* out);

// The rows of one drawing of the sky, as RenderSkyRow draws them, each pixel's colour found
// once for the eight pixels that mirror it about the picture's centre lines and diagonals (they
// lie at one angle from the centre): a row of the lower half reuses the colours of its mirror
// row above, and a row above takes its columns left of the diagonal from the rows before it.
class SkyRows {
public:
    SkyRows(const SkyView& v, const SkyTable& t);
    void render(int y, const std::uint32_t* background, std::uint32_t* out);

private:
    SkyView v_;
    SkyTable t_;
    int half_ = 0;                       // pixels of a row up to and including its middle
    std::unique_ptr<double[]> colours_;  // three per pixel of the left half of each upper row, as found
    std::vector<char> shown_;            // per pixel of the left half of each upper row
    std::vector<char> rowKnown_;         // per upper row: its colours were found
};

}  // namespace simulation
