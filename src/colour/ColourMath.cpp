/*
 * Turns a scaled colour on the 0..255 scale into a packed screen colour: Saturate limits it, Gamma
 * encodes it and PackRGB rounds it, with no state kept between calls.
 */
#include "colour/ColourMath.h"

#include <cmath>

namespace colour {

double GammaValue(double v)
{
    // 4.59 is 0.018 of 255; both branches give about 20.7 there, and negative values take the
    // straight line, never pow.
    if (v > 4.59) return 255 * (1.099 * std::pow(v / 255, 0.45) - 0.099);
    return 4.5 * v;
}

void Saturate(SaturationRule rule, double& r, double& g, double& b)
{
    switch (rule) {
        case SaturationRule::Photo:
            if (r > 255) r = 255;
            if (g > 255) g = 255;
            if (b > 255) b = 255;
            break;
        // Whitens whatever it is given, so callers test for a channel above 255 first.
        case SaturationRule::PeakWhite: r = g = b = 255; break;
        // Keeps the hue: (510, 255, 0) becomes (255, 127.5, 0).
        case SaturationRule::Freeze: {
            double m = r;
            if (g > m) m = g;
            if (b > m) m = b;
            if (m > 0) {
                r = r * 255 / m;
                g = g * 255 / m;
                b = b * 255 / m;
            }
            break;
        }
    }
}

void Gamma(GammaRule rule, double& r, double& g, double& b)
{
    if (rule == GammaRule::None) return;
    if (rule == GammaRule::Individual) {
        r = GammaValue(r);
        g = GammaValue(g);
        b = GammaValue(b);
        return;
    }
    double m = r;
    if (g > m) m = g;
    if (b > m) m = b;
    if (m == 0) return;
    const double f = GammaValue(m) / m;
    r *= f;
    g *= f;
    b *= f;
}

int ChannelByte(double v)
{
    // Written this way round so that NaN also gives 0.
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    return int(std::nearbyint(v));
}

long PackRGB(double r, double g, double b)
{
    return long(ChannelByte(r)) + 256L * ChannelByte(g) + 65536L * ChannelByte(b);
}

}  // namespace colour
