#include "colour/Chromaticity.h"

namespace colour {

namespace {

// sRGB (D65) primaries to CIE XYZ; rows X, Y, Z, columns red, green, blue.
constexpr double kToXYZ[3][3] = {
    {0.4124564, 0.3575761, 0.1804375}, {0.2126729, 0.7151522, 0.072175}, {0.0193339, 0.119192, 0.9503041}};

}  // namespace

bool ChromaticityOfChannels(double r, double g, double b, double& x, double& y, double& z)
{
    double XYZ[3];
    for (int i = 0; i < 3; ++i) XYZ[i] = kToXYZ[i][0] * r + kToXYZ[i][1] * g + kToXYZ[i][2] * b;
    const double S = XYZ[0] + XYZ[1] + XYZ[2];
    if (!(S > 0)) {
        x = y = z = 0;
        return false;
    }
    x = XYZ[0] / S;
    y = XYZ[1] / S;
    z = XYZ[2] / S;
    return true;
}

void XYToUV(double x, double y, double& u, double& v)
{
    const double d = -2 * x + 12 * y + 3;
    u = 4 * x / d;
    v = 9 * y / d;
}

void UVToXY(double u, double v, double& x, double& y)
{
    const double d = 6 * u - 16 * v + 12;
    x = 9 * u / d;
    y = 4 * v / d;
}

double GamutDeterminant(double aR, double bR, double aG, double bG, double aB, double bB)
{
    const double cR = 1 - aR - bR, cG = 1 - aG - bG, cB = 1 - aB - bB;
    return aR * (bG * cB - bB * cG) - aG * (bR * cB - bB * cR) + aB * (bR * cG - bG * cR);
}

}  // namespace colour
