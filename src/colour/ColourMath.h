#pragma once
// Finishing a screen colour: the saturation rule for channels above 255 and the display gamma,
// on the 0..255 scale. Plain numbers only.

namespace colour {

enum class SaturationRule { Photo, Freeze, PeakWhite };
enum class GammaRule { None, Individual, Group };

// The display transfer of one channel value (0..255 scale, not clamped).
double GammaValue(double v);
// Brings a colour with a channel above 255 back into range by the rule.
void Saturate(SaturationRule rule, double& r, double& g, double& b);
// Gamma-encodes a colour: each channel by itself, or all by the factor of the largest.
void Gamma(GammaRule rule, double& r, double& g, double& b);
// A channel rounded half to even and held in 0..255 for a packed colour.
int ChannelByte(double v);
// red + 256 green + 65536 blue of three channels.
long PackRGB(double r, double g, double b);

}  // namespace colour
