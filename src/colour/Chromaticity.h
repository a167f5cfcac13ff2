#pragma once
// Chromaticity of linear red, green and blue light (the display primaries with the D65 white),
// the CIE 1976 u'-v' coordinates, the determinant of a gamut's primaries, and the geometry of
// the chromaticity diagram: its mapping to the screen, the zoomed inset, clipping to a frame and
// the colours of the gamut fill. Plain numbers only.

#include "colour/ColourMath.h"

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

// A diagram on the screen: chromaticity (a, b) lies at X = x0 + scale a, Y = y0 - scale b
// (twips, y growing downwards).
struct DiagramMapping {
    double x0 = 1000, y0 = 11000, scale = 9000;
    double X(double a) const { return x0 + scale * a; }
    double Y(double b) const { return y0 - scale * b; }
};
// A frame in twips: left, top, right, bottom (top < bottom).
struct DiagramFrame {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool holds(double X, double Y) const { return X >= left && X <= right && Y >= top && Y <= bottom; }
    bool holdsStrictly(double X, double Y) const { return X > left && X < right && Y > top && Y < bottom; }
};

// The enlarged view of a selected region: the limits (rounded to 0.01), the aspect, the inset's
// largest width and height, its frame and its mapping.
struct DiagramZoom {
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    double aspect = 0, width = 0, height = 0;
    DiagramFrame frame;
    DiagramMapping mapping;
};
// The inset's left edge beside each main diagram; its bottom edge and largest size.
constexpr double kInsetLeftXY = 9000, kInsetLeftUV = 9900, kInsetBottom = 11000;
constexpr double kInsetMaxWidth = 13000, kInsetMaxHeight = 8100;
// The region between two corners (twips, any order) of a diagram of mapping `m`, rounded to
// 0.01. False, and `z` unchanged, when the rounded limits are equal in x or in y.
bool ZoomOfCorners(double X1, double Y1, double X2, double Y2, const DiagramMapping& m, double insetLeft,
                   DiagramZoom& z);
// The inset of a region already rounded. False, `z` unchanged, for an empty region.
bool ZoomOfLimits(double xMin, double xMax, double yMin, double yMax, double insetLeft, DiagramZoom& z);

// Cuts the segment S-E to the frame (edges included). False when no part of it lies inside.
bool ClipToFrame(double& sx, double& sy, double& ex, double& ey, const DiagramFrame& f);

// The fill of a gamut triangle: primaries (a, b) in diagram coordinates, red, green, blue.
struct Gamut {
    double a[3], b[3];
};
// The full-brightness colour of the mixture of the primaries at (a, b), display gamma by the rule,
// on the 0..255 scale. False when (a, b) lies outside the triangle (a channel below 0).
bool GamutColour(const Gamut& g, double a, double b, GammaRule rule, double& R, double& G, double& B);
// Calls dot(X, Y, R, G, B) for every raster point (12-twip pitch from the corner box's low
// corner) strictly inside `frame` and inside the triangle; only the part of the box inside the
// frame is visited.
template <class Dot>
void RasterGamut(const Gamut& g, const DiagramMapping& m, const DiagramFrame& frame, GammaRule rule, Dot&& dot);

namespace detail {
// The raster range of one direction: the first and last steps k of lo + 12 k (k from 0 while
// lo + 12 k <= hi) that lie strictly between the frame edges a and b (compared in single precision).
void RasterSteps(double lo, double hi, double a, double b, long& first, long& last);
struct GamutInverse {
    double row[3][3];
};
GamutInverse InverseOf(const Gamut& g);
// The mixture at (a, b) by Cramer's rule (the rows of M^-1), gamma, then full brightness.
inline bool Mix(const GamutInverse& inv, double a, double b, GammaRule rule, double ch[3])
{
    const double c = 1 - a - b;
    for (int r = 0; r < 3; ++r) {
        ch[r] = 255 * (inv.row[r][0] * a + inv.row[r][1] * b + inv.row[r][2] * c);
        if (!(ch[r] >= 0)) return false;
    }
    Gamma(rule, ch[0], ch[1], ch[2]);
    double top = ch[0] > ch[1] ? ch[0] : ch[1];
    top = ch[2] > top ? ch[2] : top;
    if (!(top > 0)) return false;
    for (int r = 0; r < 3; ++r) ch[r] = ch[r] * 255 / top;
    return true;
}
}  // namespace detail

template <class Dot>
void RasterGamut(const Gamut& g, const DiagramMapping& m, const DiagramFrame& frame, GammaRule rule, Dot&& dot)
{
    constexpr double kPitch = 12;
    double Xs[3], Ys[3];
    for (int k = 0; k < 3; ++k) {
        Xs[k] = m.X(g.a[k]);
        Ys[k] = m.Y(g.b[k]);
    }
    double xlo = Xs[0], xhi = Xs[0], ylo = Ys[0], yhi = Ys[0];
    for (int k = 1; k < 3; ++k) {
        xlo = Xs[k] < xlo ? Xs[k] : xlo;
        xhi = Xs[k] > xhi ? Xs[k] : xhi;
        ylo = Ys[k] < ylo ? Ys[k] : ylo;
        yhi = Ys[k] > yhi ? Ys[k] : yhi;
    }
    long i0 = 0, i1 = -1, k0 = 0, k1 = -1;
    detail::RasterSteps(xlo, xhi, frame.left, frame.right, i0, i1);
    detail::RasterSteps(ylo, yhi, frame.top, frame.bottom, k0, k1);
    if (i1 < i0 || k1 < k0) return;
    const detail::GamutInverse inv = detail::InverseOf(g);
    for (long i = i0; i <= i1; ++i) {
        const double X = xlo + kPitch * double(i);
        const double a = (X - m.x0) / m.scale;
        for (long k = k0; k <= k1; ++k) {
            const double Y = ylo + kPitch * double(k);
            double ch[3];
            if (detail::Mix(inv, a, (m.y0 - Y) / m.scale, rule, ch)) dot(X, Y, ch[0], ch[1], ch[2]);
        }
    }
}

}  // namespace colour
