#pragma once
// Chromaticity of linear red, green and blue light (the display primaries with the D65 white),
// the CIE 1976 u'-v' coordinates, and the determinant of a gamut's primaries. Plain numbers only.

namespace colour {

// x, y, z of the linear channel values through the sRGB-to-XYZ matrix. The values must be
// linear light (the colour sums are), not gamma-encoded screen values. A colour with no light
// (X + Y + Z = 0) has no chromaticity: false, and x = y = z = 0.
bool ChromaticityOfChannels(double r, double g, double b, double& x, double& y, double& z);
// CIE 1976 UCS coordinates of a chromaticity, and back.
void XYToUV(double x, double y, double& u, double& v);
void UVToXY(double u, double v, double& x, double& y);
// det of the matrix whose columns are (a, b, 1 - a - b) of the red, green and blue primaries.
double GamutDeterminant(double aR, double bR, double aG, double bG, double aB, double bB);

}  // namespace colour
