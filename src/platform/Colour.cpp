/*
 * Packs red, green and blue into one long, rounded and clamped so that no component spills into
 * the next one's byte, and takes them apart again.
 */
#include "platform/Colour.h"

#include <cmath>

namespace platform {

namespace {
long component(double v)
{
    if (!(v > 0)) return 0;  // also catches NaN
    if (v >= 255) return 255;
    return static_cast<long>(std::nearbyint(v));  // default rounding mode: ties to even
}
}  // namespace

long RGB(double r, double g, double b) { return component(r) + 256 * component(g) + 65536 * component(b); }

int RedOf(long colour) { return static_cast<int>(colour & 0xFF); }
int GreenOf(long colour) { return static_cast<int>((colour >> 8) & 0xFF); }
int BlueOf(long colour) { return static_cast<int>((colour >> 16) & 0xFF); }

// The result is opaque and fromQColor reads no alpha, so transparency does not survive the trip.
QColor toQColor(long colour) { return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

long fromQColor(const QColor& c) { return c.red() + 256L * c.green() + 65536L * c.blue(); }

long ButtonFace() { return RGB(240, 240, 240); }

}  // namespace platform
