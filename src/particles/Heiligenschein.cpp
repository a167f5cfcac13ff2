// The heiligenschein model: the scene, the single-ray tracer, the critical ray and the two
// reflection models (specular zones and the diffuse surfaces).
#include "particles/Heiligenschein.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "numerics/Constants.h"
#include "numerics/Interp.h"
#include "numerics/Trig.h"

namespace particles {

namespace {

using numerics::kPi;
constexpr double kDeg = 180 / kPi;
// A bisection halves its bracket at most this often: the bracket is then at the resolution of a
// double, so further steps cannot bring the test nearer.
constexpr int kMaxHalvings = 64;
// Marks a value that was not obtained: a sample without a hit point, or a direction that misses
// the sphere. It is compared with ==, so it must be stored unchanged.
constexpr double kMiss = 999;

// Deviation in radians of a ray refracted on entry and on exit. It is odd in b: for m = 1.33 it
// runs from about -82.5 degrees at b = -1 to 82.5 at b = 1.
double deviation(double b, double m) { return 2 * (numerics::ArcSin(b) - numerics::ArcSin(b / m)); }

// The reflected ray from (xH, yH) with deviation devRad: its discriminant with the unit circle
// and, when it meets it, the re-entry point.
double lineCircle(double xH, double yH, double devRad, double& xP, double& yP)
{
    // A positive deviation turns the ray downward, so it is the line y = -t x - u; putting that
    // into x^2 + y^2 = 1 gives the quadratic. For devRad = 0 and yH = 0.5, disc is 3 and the point
    // is (-0.866, 0.5).
    const double t = std::tan(devRad);
    const double u = -yH - xH * t;
    const double A = t * t + 1, B = 2 * u * t, C = u * u - 1;
    const double disc = B * B - 4 * A * C;
    // A grazing ray, disc = 0, counts as a miss. xP and yP then keep the caller's values, so disc
    // must be tested before they are used.
    if (disc > 0) {
        xP = -(B + std::sqrt(disc)) / (2 * A);
        yP = -t * xP - u;
    }
    return disc;
}

double reduce360(double a)
{
    while (a > 360) a -= 360;
    while (a < 0) a += 360;
    return a;
}

// Angle of incidence (degrees) at the re-entry point P of a ray of deviation devDeg.
double reentryIncidence(double devDeg, double xP, double yP)
{
    const double dev = reduce360(devDeg);
    // alpha lies in 90 .. 270, so dev - alpha lies in -270 .. 270 and one fold by 180 is enough.
    // For dev = 0 and the point (-0.866, 0.5), alpha is 210 and -210 folds to -30.
    const double alpha = reduce360(std::atan(-yP / xP) * kDeg + 180);
    double i2 = dev - alpha;
    if (i2 > 90) i2 -= 180;
    if (i2 < -90) i2 += 180;
    return i2;
}

// Intersects the ray leaving the sphere at (xE, yE) with the surface, a line through (x0, y0) of
// slope sL. With test set, a ray whose slope is not below sL is refused and xH and yH stay
// untouched; past that test the divisor is positive.
bool hitPoint(const HeiligenscheinScene& s, double i, double r, double D, bool test, double& xH, double& yH)
{
    const double xE = std::cos(2 * r - i), yE = std::sin(2 * r - i);
    const double sL = std::tan(-s.beta), sR = std::tan(-D);
    if (test && !(sL > sR)) return false;
    xH = ((yE - s.y0) + sL * s.x0 - sR * xE) / (sL - sR);
    yH = s.y0 + (xH - s.x0) * sL;
    return true;
}

// Mirrors the deviation D at the surface and reduces it to one turn, in radians. With beta = -50
// degrees and D = 20, the -120 becomes 600 and then 240.
double reflectedDeviation(const HeiligenscheinScene& s, double D)
{
    double d = (2 * s.beta - D) * kDeg;
    if (d < 0) d += 720;
    d -= 360 * std::trunc(d / 360);
    return d / kDeg;
}

// An unset callback counts as no request to stop.
bool stopped(const HeiligenscheinContext& c) { return c.stopRequested && c.stopRequested(); }

}  // namespace

// Changes the caller's variable as well as returning it. Both 0 and 360 are left as they are.
double WrapAngle360(double& angle)
{
    while (angle < 0) angle += 360;
    while (angle > 360) angle -= 360;
    return angle;
}

HeiligenscheinScene MakeHeiligenscheinScene(double L, double gammaDeg, double m)
{
    HeiligenscheinScene s;
    s.L = L;
    s.gammaDeg = gammaDeg;
    s.gammaRad = gammaDeg * kPi / 180;
    // beta is the deviation at which a ray runs parallel to the surface: gamma = 40 gives -50
    // degrees.
    s.beta = gammaDeg > 0 ? -(90 - gammaDeg) * kPi / 180 : (gammaDeg + 90) * kPi / 180;
    s.edge = gammaDeg > 0 ? -1 : 1;
    s.x0 = L + 1;
    s.y0 = 0;
    s.m = m;
    return s;
}

HeiligenscheinRay HeiligenscheinRayGeometry(const HeiligenscheinScene& s, double b)
{
    HeiligenscheinRay ray;
    ray.i = numerics::ArcSin(b);
    ray.r = numerics::ArcSin(b / s.m);
    ray.D = 2 * ray.i - 2 * ray.r;
    // A ray that does not travel toward the surface has no hit point of its own.
    if (!hitPoint(s, ray.i, ray.r, ray.D, true, ray.xH, ray.yH)) return ray;
    ray.hit = true;
    const double Dp = reflectedDeviation(s, ray.D);
    ray.reflected = Dp * kDeg;
    double xP = 0, yP = 0;
    ray.disc = lineCircle(ray.xH, ray.yH, Dp, xP, yP);
    if (ray.disc > 0) {
        const double i2 = reentryIncidence(Dp * kDeg, xP, yP);
        ray.i2 = i2 / kDeg;
        ray.r2 = numerics::ArcSin(std::sin(ray.i2) / s.m);
        ray.dev = (Dp + 2 * ray.i2 - 2 * ray.r2) * kDeg;
    }
    return ray;
}

// Skips the test for travel toward the surface, so that the bisection in specular gets a value for
// each b it tries.
double ReflectedDisc(const HeiligenscheinScene& s, double b)
{
    const double i = numerics::ArcSin(b), r = numerics::ArcSin(b / s.m), D = 2 * i - 2 * r;
    double xH = 0, yH = 0, xP = 0, yP = 0;
    hitPoint(s, i, r, D, false, xH, yH);
    return lineCircle(xH, yH, reflectedDeviation(s, D), xP, yP);
}

// Finds the b whose deviation equals beta. If beta lies outside the deviations of the half
// searched, the edge is returned: for m = 1.33, gamma = 5 needs -85 degrees, beyond the -82.5 at b
// = -1.
double CriticalRay(const HeiligenscheinScene& s)
{
    const double m = s.m, beta = s.beta;
    double lo = 0, hi = 0;
    if (s.gammaDeg > 0) {
        const double d1 = deviation(-1, m), d0 = deviation(0, m);
        if (!(d0 > d1 && beta > d1 && beta < d0)) return s.edge;
        lo = -1;
        hi = 0;
    } else {
        const double d1 = deviation(1, m), d0 = deviation(0, m);
        if (!(d1 > d0 && d1 > beta && beta > d0)) return s.edge;
        lo = 0;
        hi = 1;
    }
    double mid = (lo + hi) / 2;
    for (int n = 0; n < kMaxHalvings; ++n) {
        mid = (lo + hi) / 2;
        const double d = deviation(mid, m);
        if (std::abs(d - beta) < 1e-6) break;
        // The deviation rises with b on both brackets.
        if (d > beta) hi = mid;
        else lo = mid;
    }
    return mid;
}

namespace {

// Total deviation in degrees, not wrapped: straight through the sphere (A), reflected without
// re-entering (B1, B2), or traced through the sphere a second time (the C zones). The B form
// equals 2 beta - D up to a whole turn.
double zoneAngle(const HeiligenscheinScene& s, int zone, double b)
{
    switch (zone) {
        case ZoneA: return deviation(b, s.m) * kDeg;
        case ZoneB1:
        case ZoneB2: return 180 + 2 * s.gammaDeg - deviation(b, s.m) * kDeg;
        default: return HeiligenscheinRayGeometry(s, b).dev;
    }
}

}  // namespace

// Adds one zone's share at theta to s1 and s2. Bisection finds the ray that leaves at theta, which
// is then weighted by the slope of the angle function and by its Fresnel transmission. The angle
// must be monotonic between bStart and bEnd, with fStart and fEnd its values there. The
// comparisons are strict, so theta on a limit adds nothing.
void SpecularZoneAdd(const HeiligenscheinScene& s, int zone, double bStart, double bEnd, double fStart, double fEnd,
                     double theta, double step, double x, double& s1, double& s2)
{
    const double m = s.m;
    const bool rising = fEnd > fStart;
    if (rising ? !(fStart < theta && theta < fEnd) : !(fEnd < theta && theta < fStart)) return;
    double mid = (bStart + bEnd) / 2;
    for (int n = 0; n < kMaxHalvings; ++n) {
        mid = (bStart + bEnd) / 2;
        double g = zoneAngle(s, zone, mid);
        // The limits of zone A arrive wrapped, so its angle must be wrapped too: -70 degrees is
        // compared as 290.
        if (rising) WrapAngle360(g);
        if (std::abs(g - theta) < step / 100) break;
        // Keeps the half that contains theta in either direction. Falling from 200 to 100 with
        // theta = 150 and g = 170, both sides are false, so bStart moves to mid.
        if (rising == (theta >= g)) bStart = mid;
        else bEnd = mid;
    }
    double i = numerics::ArcSin(mid), r = numerics::ArcSin(mid / m);

    const bool cZone = zone == ZoneC1 || zone == ZoneC2 || zone == ZoneC3;
    const double eps = zone == ZoneB1 && rising ? 1e-7 : 1e-5;
    double Fm = 0, Fp = 0, deriv = 0;
    if (cZone) {
        // The slope of the traced angle is a central difference over the angle of incidence; dev
        // is in degrees, hence the conversion.
        Fm = HeiligenscheinRayGeometry(s, std::sin(i - eps)).dev;
        Fp = HeiligenscheinRayGeometry(s, std::sin(i + eps)).dev;
        deriv = (Fp - Fm) * (kPi / 180) / (2 * eps);
        // The rest of the step goes on with the angles of the second ray.
        const double b2 = std::sin(i + eps);
        i = numerics::ArcSin(b2);
        r = numerics::ArcSin(b2 / m);
    } else {
        auto F = [&](double ip) { return kPi + 2 * s.gammaRad - 2 * (ip - numerics::ArcSin(std::sin(ip) / m)); };
        Fm = F(i - eps);
        Fp = F(i + eps);
        deriv = (Fp - Fm) / (2 * eps);
    }
    // The lower ray has no usable angle, so a huge slope shrinks the amplitude to below 1e-6 x.
    if (Fm == kMiss) deriv = 1e12;
    const double Fd = deriv == 0 ? 1e6 : std::abs(deriv);

    // Kept for the ray through the centre, where tan(i) = 0 would be a divisor in zone B1.
    double a = 1e-6;
    if (i != 0) {
        // From sin i = m sin r follows dr/di = tan r / tan i, so the last factor is the exact
        // slope of F.
        if (zone == ZoneB1)
            a = x * std::sqrt(std::abs(std::sin(2 * i) / (2 * std::sin(Fm) * (2 * std::tan(r) / std::tan(i) - 2))));
        else if (cZone) a = x * std::sqrt(std::abs(std::sin(2 * i) / (2 * Fd)));
        else a = x * std::sqrt(std::abs(std::sin(2 * i) / (2 * std::sin(Fm) * Fd)));
    }
    const double ci = std::cos(i), cr = std::cos(r);
    // Reflection amplitudes of the two polarisations; 1 - r^2 is what passes entry and exit
    // together. At normal incidence with m = 1.33 their size is 0.142, which leaves 0.98.
    const double rp = (ci - m * cr) / (ci + m * cr), rl = (m * ci - cr) / (m * ci + cr);
    s1 += (1 - rp * rp) * a;
    s2 += (1 - rl * rl) * a;
}

namespace {

// Samples the tracer over b to find where the path changes character: the critical ray, the
// grazing rays and the extrema of the deviation. These become the zone limits, and each graph
// angle then sums the enabled zones. After a stop request the remaining angles stay zero.
bool specular(double x, const HeiligenscheinScene& sIn, HeiligenscheinContext& c, numerics::AmplitudeArray& S1,
              numerics::AmplitudeArray& S2, int nMin1, int nMax1)
{
    HeiligenscheinScene s = sIn;
    double bStar = CriticalRay(s);
    const bool up = s.gammaDeg > 0;

    // Samples of the tracer over the impact parameter.
    double bs[102] = {}, disc[102] = {}, dev[102] = {};
    for (int k = -50; k <= 50; ++k) {
        double b = k / 50.0;
        // Samples beyond the critical ray are moved just inside it. bs stores the moved value
        // because tangent uses it as a bracket.
        if (up && b < bStar) b = bStar + 0.001;
        if (!up && b > bStar) b = bStar - 0.001;
        const HeiligenscheinRay ray = HeiligenscheinRayGeometry(s, b);
        bs[k + 51] = b;
        disc[k + 51] = ray.disc;
        dev[k + 51] = ray.dev;
    }
    // Returns b at the first peak or dip, or 0 if there is none. Sample q has b = (q - 1) / 50 -
    // 1, so q = 71 with p = 0.5 gives 0.41.
    auto extremum = [&](int last, bool maximum) {
        for (int q = 1; q <= last; ++q) {
            if (dev[q - 1] == kMiss || dev[q] == kMiss || dev[q + 1] == kMiss || dev[q + 2] == kMiss) continue;
            const bool found = maximum ? dev[q + 1] > dev[q] && dev[q + 1] > dev[q + 2]
                                       : dev[q + 1] < dev[q] && dev[q + 1] < dev[q + 2];
            if (found) {
                double p = 0, v = 0;
                numerics::CubicPeakInterpolate(dev[q - 1], dev[q], dev[q + 1], dev[q + 2], p, v);
                return ((q - 1) + p) / 50 - 1;
            }
        }
        return 0.0;
    };
    const double bMax = extremum(98, true);
    const double bMin = extremum(99, false);
    int s1i = 0, s2i = 0;
    for (int q = 0; q <= 100; ++q) {
        // Sign changes of disc bracket the grazing rays; the last change of each kind wins, and 0
        // means none was found.
        if (disc[q] < 0 && disc[q + 1] > 0) s1i = q;
        if (disc[q] > 0 && disc[q + 1] < 0) s2i = q;
    }
    auto tangent = [&](int q, bool rising) {
        double lo = bs[q], hi = bs[q + 1], mid = (lo + hi) / 2;
        for (int n = 0; n < kMaxHalvings; ++n) {
            mid = (lo + hi) / 2;
            const double d = ReflectedDisc(s, mid);
            if (std::abs(d) <= 1e-6) break;
            if ((d < 0) == rising) lo = mid;
            else hi = mid;
        }
        return mid;
    };
    const double bT1 = s1i > 0 ? tangent(s1i, true) : 0;
    double bT2 = s2i > 0 ? tangent(s2i, false) : 0;

    const double be = s.edge;
    auto fA = [&](double b) {
        double v = zoneAngle(s, ZoneA, b);
        return WrapAngle360(v);
    };
    auto fB = [&](double b) { return zoneAngle(s, ZoneB1, b); };
    auto fC = [&](double b) { return zoneAngle(s, ZoneC1, b); };
    const double aStart = fA(be), aEnd = fA(bStar);
    // aEnd is taken before this nudge, at the critical ray itself, while zone B1 starts just past
    // it.
    bStar += 1e-5;
    const double b1Start = fB(bStar), b1End = fB(bT1);
    const double c1Start = fC(bT1 + 1e-4), cMax = fC(bMax), cMin = fC(bMin);
    bT2 -= 0.001;
    const double c3End = fC(bT2), b2Start = fB(bT2), b2End = fB(1);

    struct Zone {
        double bs, be, fs, fe;
    };
    // Rows are picked by the zone number that also selects the formula, so their order must follow
    // the zone constants. The re-entering range is cut at bMax and bMin because the bisection
    // needs a monotonic angle in each piece.
    const Zone zones[ZoneCount] = {{be, bStar, aStart, aEnd},         {bStar, bT1, b1Start, b1End},
                                   {bT1 + 1e-9, bMax, c1Start, cMax}, {bMax, bMin, cMax, cMin},
                                   {bMin, bT2, cMin, c3End},          {bT2, 1, b2Start, b2End}};
    for (int j = nMin1; j <= nMax1; ++j) {
        if (stopped(c)) return false;
        const double theta = HeiligenscheinAngle(c, j);
        c.theta = theta;
        double a1 = 0, a2 = 0;
        for (int z = 0; z < ZoneCount; ++z)
            if (c.zones[z])
                SpecularZoneAdd(s, z, zones[z].bs, zones[z].be, zones[z].fs, zones[z].fe, theta, c.step, x, a1, a2);
        S1[std::size_t(j)][0] = a1;
        S2[std::size_t(j)][0] = a2;
    }
    return true;
}

// Treats each hit point as a source scattering toward the sphere, refracts the directions that
// re-enter and adds their weight per outgoing angle into S1; S2 and the size x play no part. A
// stop request leaves the sums of the hit points done so far.
bool diffuse(const HeiligenscheinScene& s, HeiligenscheinContext& c, numerics::AmplitudeArray& S1, int nMin1, int nMax1)
{
    const int N = c.N;
    const double bStar = CriticalRay(s);
    std::vector<double> X(std::size_t(N) + 1, kMiss), Y(std::size_t(N) + 1, kMiss);
    for (int k = 0; k <= N; ++k) {
        const double b = double(2 * k - N) / N;
        if (!(b > bStar)) continue;
        const HeiligenscheinRay ray = HeiligenscheinRayGeometry(s, b);
        if (!ray.hit) continue;
        X[std::size_t(k)] = ray.xH;
        Y[std::size_t(k)] = ray.yH;
    }
    std::vector<double> E(362, 0.0);
    for (int k = 1; k <= N - 2; ++k) {
        if (stopped(c)) return false;
        if (c.yield) c.yield();
        const std::size_t K = std::size_t(k);
        if (X[K - 1] == kMiss || X[K] == kMiss || X[K + 1] == kMiss || X[K + 2] == kMiss) continue;
        // Four-point estimate of how far the hit point moves per sample: for X = 0, 1, 2, 3 the
        // bracket is 1. Widely spaced points weigh less.
        const double W = 1 / std::abs((-X[K - 1] / 3 - X[K] / 2 + X[K + 1] - X[K + 2] / 6) * double(N) * N);
        const double phiC = std::atan(-Y[K] / X[K]) * kDeg;
        const double rho = std::sqrt(X[K] * X[K] + Y[K] * Y[K]);
        const double delta = numerics::ArcSin(1 / rho) * kDeg;
        // The sphere fills delta to either side of its centre. From (2, 0), delta is 30 and the
        // limits are 150 and -150, which wraps to 210.
        double phiLo = phiC + 180 - delta, phiHi = phiC - 180 + delta;
        WrapAngle360(phiLo);
        WrapAngle360(phiHi);

        const double b = double(2 * k - N) / N;
        const double Dk = deviation(b, s.m) * kDeg;
        double centre = 0;
        if (c.surface == HeiligenscheinSurface::Gaussian) centre = 180 + 2 * s.gammaDeg - Dk;
        if (c.surface == HeiligenscheinSurface::Backscatter) centre = Dk;
        WrapAngle360(centre);

        // Zero marks a direction that was not traced and makes the loop below skip it, so nothing
        // may remain from the previous hit point.
        std::fill(E.begin(), E.end(), 0.0);
        for (int phi = int(std::floor(phiLo + 1)); phi <= int(std::floor(phiHi)); ++phi) {
            if (phi < 0 || phi > 360) continue;
            double xP = 0, yP = 0;
            const double disc = lineCircle(X[K], Y[K], phi / kDeg, xP, yP);
            if (disc > 0) {
                const double i2 = reentryIncidence(phi, xP, yP) / kDeg;
                const double r2 = numerics::ArcSin(std::sin(i2) / s.m);
                E[std::size_t(phi)] = phi + (2 * i2 - 2 * r2) * kDeg;
            } else {
                E[std::size_t(phi)] = kMiss;
            }
        }
        const double w = c.width;
        // For each bracket of outgoing angles only the graph angles inside it are visited; the
        // sums for one angle still run over the brackets in increasing order.
        for (int phi = 1; phi <= 178; ++phi) {
            const double e0 = E[std::size_t(phi)], e1 = E[std::size_t(phi) + 1];
            if (e0 == 0 || e1 == 0 || e0 == e1) continue;
            const double lo = std::min(e0, e1), hi = std::max(e0, e1);
            const double first = std::floor((lo - c.xMin) / c.step) + c.xFirst - 1;
            const double last = std::ceil((hi - c.xMin) / c.step) + c.xFirst + 1;
            // Clamped while still double, because converting an out-of-range double to int is
            // undefined.
            const int jFrom = int(std::max<double>(nMin1, first)), jTo = int(std::min<double>(nMax1, last));
            for (int j = jFrom; j <= jTo; ++j) {
                const double theta = HeiligenscheinAngle(c, j);
                // Half-open at e1, so an angle on the border of two brackets running the same way
                // is counted once.
                if (!((e0 <= theta && theta < e1) || (e0 >= theta && theta > e1))) continue;
                const double t = (theta - e0) / (e1 - e0);
                // Derivative at t of the cubic through four neighbouring outgoing angles. At t = 0
                // the weights are -1/3, -1/2, 1 and -1/6, as in W.
                const double Ed = -(3 * t * t - 6 * t + 2) / 6 * E[std::size_t(phi) - 1] +
                                  (3 * t * t - 4 * t - 1) / 2 * e0 - (3 * t * t - 2 * t - 2) / 2 * e1 +
                                  (3 * t * t - 1) / 6 * E[std::size_t(phi) + 2];
                const double v = W / std::abs(Ed);
                double f = 1;
                if (c.surface == HeiligenscheinSurface::Gaussian) {
                    // The shorter way round the circle: 350 against 20 gives 330, then 30. With w
                    // = 10, an offset of 10 degrees leaves a factor of 0.37.
                    double d = std::abs(centre - e0);
                    if (d > 180) d = 360 - d;
                    f = std::exp(-d / w);
                } else if (c.surface == HeiligenscheinSurface::Backscatter) {
                    double d = std::abs(centre - e0);
                    WrapAngle360(d);
                    // Brightest where the outgoing angle is opposite to the incoming direction, d
                    // = 180.
                    f = std::exp(-std::abs(180 - d) / w);
                }
                c.theta = theta;
                S1[std::size_t(j)][0] += v * f;
            }
        }
    }
    return true;
}

}  // namespace

// An empty range succeeds at once and leaves c.refused as it was. Otherwise false means either
// refused input or a stop request, and c.refused tells which.
bool Heiligenschein(double x, double m, HeiligenscheinContext& c, numerics::AmplitudeArray& S1,
                    numerics::AmplitudeArray& S2, int nMin1, int nMax1)
{
    if (nMax1 < nMin1) return true;
    c.refused = !(std::isfinite(c.step) && c.step > 0 && std::isfinite(c.width) && c.width > 0 && std::isfinite(x) &&
                  std::isfinite(m) && m > 0 && std::isfinite(c.xMin) && c.N >= 4);
    if (c.refused) return false;
    // The arrays only grow, and elements outside the requested range keep their values.
    const std::size_t need = std::size_t(std::max(nMax1, 0)) + 1;
    for (auto* a : {&S1, &S2})
        if (a->size() < need) a->resize(need, numerics::ComplexPair{0.0, 0.0});
    // Every run starts from zero: the diffuse surface adds into these.
    for (int j = std::max(nMin1, 0); j <= nMax1; ++j) {
        S1[std::size_t(j)] = {0.0, 0.0};
        S2[std::size_t(j)] = {0.0, 0.0};
    }
    const HeiligenscheinScene s = MakeHeiligenscheinScene(c.L, c.gammaDeg, m);
    if (c.surface == HeiligenscheinSurface::Specular) return specular(x, s, c, S1, S2, std::max(nMin1, 0), nMax1);
    return diffuse(s, c, S1, std::max(nMin1, 0), nMax1);
}

}  // namespace particles
