/*
 * Works out where colours lie on a chromaticity diagram and how part of that diagram is shown.
 * Channel light becomes x, y, z through a matrix, and x, y converts to u', v' and back. A dragged
 * selection goes from ZoomOfCorners to ZoomOfLimits, which builds the inset's frame and mapping.
 * For the gamut fill, InverseOf turns the primaries into a matrix that Mix applies at each point,
 * while RasterSteps limits which points are visited. Nothing is kept between calls.
 */
#include "colour/Chromaticity.h"

#include <algorithm>
#include <cmath>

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
    // Negated so that a NaN sum is refused along with zero and negative ones.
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
    // For x = 0.3127, y = 0.3290, d is 6.3226, giving u' = 0.1978 and v' = 0.4683.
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
    // The result equals twice the signed area of the triangle: zero when the primaries lie on a
    // line, and of opposite sign when two of them are swapped.
    const double cR = 1 - aR - bR, cG = 1 - aG - bG, cB = 1 - aB - bB;
    return aR * (bG * cB - bB * cG) - aG * (bR * cB - bB * cR) + aB * (bR * cG - bG * cR);
}

namespace {

// floor(100 v + 0.5) / 100: halves upwards, also for negative values.
double round2(double v) { return std::floor(100 * v + 0.5) / 100; }

}  // namespace

bool ZoomOfLimits(double xMin, double xMax, double yMin, double yMax, double insetLeft, DiagramZoom& z)
{
    if (!(xMax > xMin) || !(yMax > yMin)) return false;
    DiagramZoom n;
    n.xMin = xMin;
    n.xMax = xMax;
    n.yMin = yMin;
    n.yMax = yMax;
    n.aspect = (xMax - xMin) / (yMax - yMin);
    // Aspect 2 gives 13000 by 6500 and stays; aspect 1.2 would be 10833 high, so the next test
    // refits it to 9720 by 8100.
    if (n.aspect > 1) {
        n.width = kInsetMaxWidth;
        n.height = kInsetMaxWidth / n.aspect;
    }
    if (n.aspect <= 1 || n.height > kInsetMaxHeight) {
        n.height = kInsetMaxHeight;
        n.width = kInsetMaxHeight * n.aspect;
    }
    DiagramFrame& f = n.frame;
    f.left = insetLeft;
    f.bottom = kInsetBottom;
    if (n.aspect > 1) {
        f.right = f.left + n.width;
        f.top = f.bottom - (f.right - f.left) / n.aspect;
    } else {
        f.top = f.bottom - n.height;
        f.right = f.left + n.aspect * (f.bottom - f.top);
    }
    // One scale serves both directions because the frame has the region's aspect; xMin then falls
    // on the left edge and yMin on the bottom.
    n.mapping.scale = (f.right - f.left) / (xMax - xMin);
    n.mapping.x0 = f.left - n.mapping.scale * xMin;
    n.mapping.y0 = f.bottom + n.mapping.scale * yMin;
    z = n;
    return true;
}

bool ZoomOfCorners(double X1, double Y1, double X2, double Y2, const DiagramMapping& m, double insetLeft,
                   DiagramZoom& z)
{
    if (!(m.scale > 0)) return false;
    // Rounding can make two close corners equal, which ZoomOfLimits then refuses. Screen Y grows
    // downwards, so the larger Y yields yMin.
    const double xMin = round2((std::fmin(X1, X2) - m.x0) / m.scale);
    const double xMax = round2((std::fmax(X1, X2) - m.x0) / m.scale);
    const double yMin = round2((m.y0 - std::fmax(Y1, Y2)) / m.scale);
    const double yMax = round2((m.y0 - std::fmin(Y1, Y2)) / m.scale);
    return ZoomOfLimits(xMin, xMax, yMin, yMax, insetLeft, z);
}

bool ClipToFrame(double& sx, double& sy, double& ex, double& ey, const DiagramFrame& f)
{
    // Liang-Barsky: the part t0..t1 of S + t (E - S) inside every edge.
    const double dx = ex - sx, dy = ey - sy;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {sx - f.left, f.right - sx, sy - f.top, f.bottom - sy};
    for (int k = 0; k < 4; ++k) {
        // The segment runs parallel to this edge, so there is no crossing to divide for; lying
        // exactly on the edge counts as inside.
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        // A negative p enters across the edge and raises t0, a positive one leaves and lowers t1.
        // From x = -5 to 15 in a frame 0..10, t runs from 0.25 to 0.75.
        if (p[k] < 0) {
            if (t > t1) return false;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
    }
    // The start is copied because sx and sy are overwritten before the end is computed from them.
    const double x0 = sx, y0 = sy;
    sx = x0 + t0 * dx;
    sy = y0 + t0 * dy;
    ex = x0 + t1 * dx;
    ey = y0 + t1 * dy;
    return true;
}

bool GamutColour(const Gamut& g, double a, double b, GammaRule rule, double& R, double& G, double& B)
{
    double ch[3];
    if (!detail::Mix(detail::InverseOf(g), a, b, rule, ch)) return false;
    R = ch[0];
    G = ch[1];
    B = ch[2];
    return true;
}

namespace detail {

void RasterSteps(double lo, double hi, double a, double b, long& first, long& last)
{
    constexpr double kPitch = 12;
    first = 0;
    last = -1;
    if (!(hi >= lo)) return;
    // With lo = 0, hi = 100, a = 24, b = 60, n is 8 and the search narrows 1..6 to 3..4, since 24
    // and 60 lie on the edges.
    const long n = long(std::floor((hi - lo) / kPitch));
    // The first step strictly beyond a and the last strictly before b, checked as the point
    // test compares them (single precision), a step either side of the estimate.
    long k0 = std::max(0L, long(std::floor((a - lo) / kPitch)) - 1);
    long k1 = std::min(n, long(std::ceil((b - lo) / kPitch)) + 1);
    auto inside = [&](long k) {
        const float v = float(lo + kPitch * double(k));
        return v > float(a) && v < float(b);
    };
    while (k0 <= k1 && !inside(k0)) ++k0;
    while (k1 >= k0 && !inside(k1)) --k1;
    // When no step is inside, last ends below first, which callers read as empty.
    first = k0;
    last = k1;
}

GamutInverse InverseOf(const Gamut& g)
{
    // M has the columns (a, b, 1 - a - b) of the primaries; row r of M^-1 is D_r / D by (a, b, c).
    double M[3][3];
    for (int k = 0; k < 3; ++k) {
        M[0][k] = g.a[k];
        M[1][k] = g.b[k];
        M[2][k] = 1 - g.a[k] - g.b[k];
    }
    const double D = GamutDeterminant(g.a[0], g.b[0], g.a[1], g.b[1], g.a[2], g.b[2]);
    GamutInverse inv{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Cofactor of M[c][r] (the adjugate is the transposed cofactor matrix).
            const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            // The cyclic indices already carry the cofactor's sign, so no alternating factor is
            // needed.
            inv.row[r][c] = (M[r1][c1] * M[r2][c2] - M[r1][c2] * M[r2][c1]) / D;
        }
    return inv;
}

}  // namespace detail

}  // namespace colour
