/*
 * Fills the complex amplitude arrays of a sphere, indexed by grid angle, with small closed-form
 * models and with two ray traces, GO and GO2. The ray traces take one order p at a time:
 * BuildBranchTable prepares the geometry in ctx.g, a search finds the rays leaving at a grid
 * angle, and every ray found is turned into Fresnel factors times divergence times absorption.
 * With phases on, addRay adds the result to the array; without them GO adds squares. Diffraction
 * re-creates the arrays it is given, so the traces call it before they add a ray. The context
 * structs carry options in and results out, while the two budget structs count work, serve the
 * yield callback and remember a stop.
 */
#include "rayoptics/RayOptics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "numerics/Bessel.h"
#include "numerics/Complex.h"
#include "numerics/Constants.h"
#include "numerics/Mie.h"
#include "numerics/Trig.h"
#include "rayoptics/RainbowAiry.h"

namespace rayoptics {

using numerics::AmplitudeArray;
using numerics::ComplexPair;
using numerics::kPi;
using numerics::kTwoPi;

namespace {

// Both ends belong to the range, and lo > hi gives an empty one. The callers use it to leave grid
// indices outside the requested window at their cleared value.
bool inRange(int j, int lo, int hi) { return j >= lo && j <= hi; }

// Index 0 exists even for a negative upper. Grid angles start at index 1, so NANG = 91 gives upper
// = 181 and 182 entries.
void clearTo(AmplitudeArray& S, int upper) { S.assign(std::size_t(std::max(upper, 0)) + 1, ComplexPair{0.0, 0.0}); }

// Makes S hold indices 0 .. upper, keeping what it holds.
void reach(AmplitudeArray& S, int upper)
{
    // The sign is tested before the cast: a negative upper such as -2 would turn into a huge
    // unsigned length.
    if (upper >= 0 && S.size() < std::size_t(upper) + 1) S.resize(std::size_t(upper) + 1, ComplexPair{0.0, 0.0});
}

// The shared counters are optional, so a null pointer is accepted and ignored.
void setCounter(int* counter, int v)
{
    if (counter) *counter = v;
}

// A value type around the out-parameter routines of numerics, so that the Fresnel formulas below
// can be written as expressions.
struct Cx {
    double re = 0, im = 0;
};

Cx mul(Cx a, Cx b)
{
    Cx c;
    numerics::ComplexMul(a.re, a.im, b.re, b.im, c.re, c.im);
    return c;
}

Cx div(Cx a, Cx b)
{
    Cx c;
    numerics::ComplexDiv(a.re, a.im, b.re, b.im, c.re, c.im);
    return c;
}

Cx scale(Cx a, double f) { return {a.re * f, a.im * f}; }

// (1 - r^2) (-r)^(p - 1), the power in polar form.
Cx transmitted(Cx r, int p)
{
    // Needs p >= 1. For p = 1 the power is 1 even when r = 0, and the result is 1 - r^2. For r =
    // 0.2 and p = 3 the modulus is 0.2^2 = 0.04 and the angle 2 pi, which gives 0.96 * 0.04 =
    // 0.0384.
    double rho = 0, beta = 0, pr = 0, pi = 0;
    numerics::RectangularPolar(-r.re, -r.im, rho, beta);
    numerics::PolarRectangular(std::pow(rho, p - 1), (p - 1) * beta, pr, pi);
    const Cx r2 = mul(r, r);
    return mul({1 - r2.re, -r2.im}, {pr, pi});
}

// S += -i (u + iv) e^(-i phi), or with the central beam S += i (u + iv) e^(i phi).
void addRay(ComplexPair& S, Cx a, double phi, bool central)
{
    // For a real amplitude the two branches are complex conjugates: a = 1 at phi = 0 adds -i in
    // the first and +i in the second. A complex coefficient is not itself conjugated, only the
    // wave factor around it.
    const double c = std::cos(phi), s = std::sin(phi);
    if (!central) {
        S[0] += a.im * c - a.re * s;
        S[1] -= a.re * c + a.im * s;
    } else {
        S[0] -= a.re * s + a.im * c;
        S[1] += a.re * c - a.im * s;
    }
}

// The Moebius shift of the rainbow of order p for an oblate drop.
double mobiusShiftOf(GOContext& ctx, int p)
{
    // Reads the rainbow values held in ctx.g, so GO calls this after the branch table of the same
    // order p has been built. The result is an angle in radians that GO subtracts from theta.
    const double m = ctx.m;
    const double rm = numerics::ArcSin(ctx.g.RainbowSinI / m);
    const double e = ctx.sunElevationDeg * kPi / 180, alpha = ctx.azimuthDeg * kPi / 180;
    // The radius is in micrometres and is turned into millimetres here: a radius of 1000 gives
    // 0.05, one of 500 gives 0.0125.
    ctx.dropDistortion = float(0.05 * (ctx.meanRadius / 1000) * (ctx.meanRadius / 1000));
    // The distortion as seen along the line of sight. At azimuth 0 it is the full value; at
    // azimuth 90 degrees and elevation 30 degrees the factor is 1 - 0.75 = 0.25.
    ctx.apparentDistortion =
        float((1 - std::sin(alpha) * std::sin(alpha) * std::cos(e) * std::cos(e)) * ctx.dropDistortion);
    const double d = ctx.apparentDistortion;
    const double psi = std::atan(std::tan(e) / std::cos(alpha));
    const double s = std::sin(rm), c = std::cos(rm), C = std::cos(2 * rm);
    const double K = std::cos(2 * psi + ctx.g.RainbowDeviation);
    const double sc3 = s * c * c * c;
    // The shift is 0 here and for orders outside 2 to 6, but both distortion fields have been
    // written by this point.
    if (m <= 1) return 0;
    switch (p) {
        case 2: return -16 * d * sc3 * K;
        case 3: return 64 * d * sc3 * C * K;
        case 4: return -32 * d * sc3 * (6 * C * C - 1) * K;
        case 5: return 64 * d * sc3 * C * (8 * C * C - 3) * K;
        case 6: return -48 * d * sc3 * ((80.0 / 3) * C * C * C * C - 16 * C * C + 1) * K;
        default: return 0;
    }
}

// The first correction in 1/x of the reflected wave, S (1 + iE/(2x)), applied only while it is
// a correction: near the Brewster direction E2 grows without bound and the factor is left out.
void reflectedWaveFactor(ComplexPair& s1, ComplexPair& s2, double theta, double m, double x)
{
    double E1 = 0, E2 = 0;
    ReflectedWaveCoefficients(theta, m, E1, E2);
    const auto apply = [x](ComplexPair& s, double E) {
        const double e = E / (2 * x);
        // Written as a negated comparison so that a coefficient that is not a number is left out
        // as well. With E = 10 and x = 100, e is 0.05 and the factor is applied.
        if (!(std::fabs(e) <= 0.1)) return;
        // Both parts are copied first, because the new imaginary part needs the old real part.
        const double u = s[0], v = s[1];
        s = {u - v * e, v + u * e};
    };
    apply(s1, E1);
    apply(s2, E2);
}

void familyRange(Families f, int count, int& first, int& last)
{
    // Both ends are inclusive. The named choices do not look at count: a family without a ray at
    // some angle is skipped later, when LocateRay returns false.
    switch (f) {
        case Families::All: first = 0, last = count; return;
        case Families::A: first = last = 0; return;
        case Families::B: first = last = 1; return;
        case Families::C: first = last = 2; return;
        case Families::D: first = last = 3; return;
        case Families::AB: first = 0, last = 1; return;
    }
}

}  // namespace

void Rayleigh(double x, double RefRel1, double RefRel2, int NANG, AmplitudeArray& S1, AmplitudeArray& S2, double& Qext,
              double& Qsca, double& Qback, double& Gsca, int nMin1, int nMax1, std::vector<double>& angleMu,
              ApproxContext& ctx)
{
    // The negated test on |m| also refuses a modulus that is not a number. A size of exactly 0
    // passes and gives amplitudes of 0.
    ctx.refused = !std::isfinite(x) || x < 0 || !std::isfinite(RefRel1) || !std::isfinite(RefRel2) ||
                  !numerics::GridFits(NANG) || !(std::hypot(RefRel1, RefRel2) <= kRayleighMaxIndex);
    if (ctx.refused) return;
    ctx.numSAngles = 2 * NANG - 1;
    angleMu.assign(std::size_t(std::max(NANG, 0)) + 1, 0.0);
    clearTo(S1, ctx.numSAngles);
    clearTo(S2, ctx.numSAngles);

    // K = (m^2 - 1)/(m^2 + 2) of the complex index.
    Cx m2 = mul({RefRel1, RefRel2}, {RefRel1, RefRel2});
    // For m = 1.333, m^2 is 1.776889 and K is 0.776889 / 3.776889, about 0.2057.
    const Cx K = div({m2.re - 1, m2.im}, {m2.re + 2, m2.im});
    const double x3 = x * x * x;
    const Cx A{x3 * K.im, -x3 * K.re};  // -i x^3 K

    // The cosines are filled for the whole forward half, whatever the window, because the backward
    // loop reads them too and the caller receives them.
    for (int j = 1; j <= NANG; ++j) {
        ctx.theta = (j - 1) * ctx.angleStep;
        angleMu[std::size_t(j)] = std::cos(ctx.theta);
    }
    for (int j = 1; j <= NANG; ++j) {
        if (!inRange(j, nMin1, nMax1)) continue;
        const double mu = angleMu[std::size_t(j)];
        S1[std::size_t(j)] = {A.re, A.im};
        S2[std::size_t(j)] = {mu * A.re, mu * A.im};
    }
    // Mirrors the forward half: index 2 NANG - j lies at pi - theta, where the cosine only changes
    // sign. This relies on index NANG being at 90 degrees. With 1 degree steps and NANG = 91, j =
    // 31 (30 degrees) serves index 151 (150 degrees). NANG itself is left to the loop above.
    for (int j = 1; j <= NANG - 1; ++j) {
        const int jj = 2 * NANG - j;
        if (!inRange(jj, nMin1, nMax1)) continue;
        const double mu = angleMu[std::size_t(j)];
        S1[std::size_t(jj)] = {A.re, A.im};
        S2[std::size_t(jj)] = {-mu * A.re, -mu * A.im};
    }
    // The loops ran on a local index, so the shared counter is set to its end value here.
    setCounter(ctx.angleLoop, NANG + 1);

    const double K2 = K.re * K.re + K.im * K.im;
    const double x4 = x3 * x;
    // For x = 0.1 and K = 0.2057 this is 8/3 * 1e-4 * 0.0423, about 1.13e-5. A real index has Im K
    // = 0, so extinction then equals scattering.
    Qsca = 8.0 / 3.0 * x4 * K2;
    Qext = Qsca + 4 * x * K.im;
    Qback = x4 * K2 / kPi;
    Gsca = 0;
}

namespace {

// Used by Diffraction as well as by Aperture, since both count their work through TermBudget.
constexpr long kApertureTermsPerYield = 200000;

// The long sums of the small methods (the aperture's sources, the partial waves of asymptotic
// diffraction) take some milliseconds per few hundred thousand terms: after so many the window
// is served and a stop ends the sum.
struct TermBudget {
    ApproxContext& ctx;
    long work = 0;
    // Stays set once a stop was seen, so an inner sum and the angle loop around it both end on the
    // same request.
    bool stopped = false;
    // False means the caller must leave its loop. The yield comes before the stop question, so a
    // request that arrives during the yield is seen at once.
    bool served()
    {
        if (stopped) return false;
        if (++work < kApertureTermsPerYield) return true;
        work = 0;
        if (ctx.yield) ctx.yield();
        if (ctx.stopRequested && ctx.stopRequested()) stopped = true;
        return !stopped;
    }
};

}  // namespace

void Diffraction(double x, int NANG, AmplitudeArray& S1, AmplitudeArray& S2, double& Qext, double& Qsca, double& Qback,
                 double& Gsca, int nMin1, int nMax1, ApproxContext& ctx)
{
    // The efficiencies are divided by x^2: it must be a normal double.
    ctx.refused = !std::isfinite(x) || !(x >= numerics::kMieMinSize) || !numerics::GridFits(NANG);
    if (ctx.refused) return;
    ctx.numSAngles = 2 * NANG - 1;
    clearTo(S1, ctx.numSAngles);
    clearTo(S2, ctx.numSAngles);
    const int last = ctx.numSAngles;
    const int mode = ctx.diffractionMode;
    // The forward amplitude of a disc. Put into 4/x^2 times S1 it gives an extinction efficiency
    // of 2.
    const double peak = x * x / 2;
    TermBudget budget{ctx};
    // Each angle counts as a term of the budget (a Bessel function costs about as much as a
    // partial wave), so that the finest grids hear Stop as well.
    for (int j = 1; j <= last && budget.served(); ++j) {
        if (!inRange(j, nMin1, nMax1)) continue;
        const double theta = (j - 1) * ctx.angleStep;
        ctx.theta = theta;
        const double s = std::sin(theta), c = std::cos(theta), u = x * s;
        ComplexPair& a1 = S1[std::size_t(j)];
        ComplexPair& a2 = S2[std::size_t(j)];
        // On the axis the formulas are 0/0: the forward peak, and a backward one 100 times weaker.
        if (mode < 2 && (j == 1 || j == last || s == 0)) {
            // The sine is 0 or close to it at both ends, so theta itself tells them apart: 3
            // radians is about 172 degrees.
            a1 = {theta > 3 ? 0.01 * peak : peak, 0.0};
            a2 = a1;
            continue;
        }
        if (mode == 0) {
            double J0 = 0, J1 = 0, Y0 = 0, Y1 = 0;
            numerics::BesselJn(u, 1, J0, J1, Y0, Y1);
            // Near the axis J1(u) is about x s / 2, so A tends to x^2/4 and (1 + c) A to x^2/2.
            // The curve therefore joins the peak set at theta = 0 without a step.
            const double A = (2 * J1 / s) * (x / 4);
            a1 = {(1 + c) * A, 0.0};
            a2 = {(c * c + c) * A, 0.0};
        } else if (mode == 1) {
            // The series length is an int: a larger sphere takes the longest series it holds.
            const double terms = x + 4 * std::pow(x, 0.3333) + 2;
            ctx.nTerms = terms < double(INT32_MAX) ? numerics::CLng(terms) : INT32_MAX;
            double re = 0, im = 0;
            // The absolute value keeps the square root below real where the sine is negative.
            const double sa = std::fabs(s);
            for (int n = 1; n <= ctx.nTerms && budget.served(); ++n) {
                const double an = 0.5 * std::sqrt((n + 0.5) / (sa * kTwoPi));
                const double psi = kPi / 4 - (n + 0.5) * theta;
                re += an * std::cos(psi);
                im += an * std::sin(psi);
            }
            // A sum cut short by a stop is no amplitude.
            if (budget.stopped) break;
            setCounter(ctx.orderLoop, ctx.nTerms + 1);
            a1 = {re, im};
            a2 = a1;
        } else {
            // This variant has no 0/0 on the axis, so the axial angles are computed here too: at
            // theta = 0 the amplitude is 2.
            a1 = {2 * std::cos(theta * 110 * x / 98.19319), 0.0};
            a2 = {0.0, 0.0};
        }
    }
    setCounter(ctx.angleLoop, last + 1);
    Qback = 0;
    Gsca = 0;
    if (ctx.indexComplex) {
        Qext = Qsca = 0;
        return;
    }
    // Index 1 is the forward direction, so the window has to include it. In the first two variants
    // S1[1] is x^2/2 and the result is 2.
    Qext = 4 / (x * x) * S1[1][0];
    Qsca = Qext;
}

namespace {

constexpr long kRaysPerYield = 20000;

// The window is served after each order and every few tens of thousands of rays, and the stop
// request (which yields by time) is asked at every ray: a high order has as many ray families as
// its order, at every angle, and one angle of it can take a tenth of a second.
// The ray tables need a finite size and a finite index above 0: a bracket of "not a number"
// never closes.
bool goDomain(double x, const GOContext& c, bool phased)
{
    // Comparisons with a value that is not a number are false, so such input is refused. The limit
    // on m x matters only to sums that form a phase. Wavelength and medium index must be positive
    // because the sphere radius is computed by dividing by them.
    return std::isfinite(x) && x >= numerics::kMieMinSize && x <= kGOMaxSize && std::isfinite(c.m) && c.m > 0 &&
           (!phased || c.m * x <= kRayPhaseMaxMx) && std::isfinite(c.kappa) && std::isfinite(c.wavelength) &&
           c.wavelength > 0 && std::isfinite(c.mediumRI) && c.mediumRI > 0;
}

struct RayBudget {
    GOContext& ctx;
    long work = 0;
    // Clears a stop left from an earlier run, so one context can serve several traces.
    explicit RayBudget(GOContext& c) : ctx(c) { ctx.stopped = false; }
    // Unlike TermBudget, this asks for a stop on every call and only the yield waits for enough
    // work. The answer is kept in ctx.stopped, where the traces and their caller can read it.
    bool served(long rays)
    {
        if (ctx.stopped) return false;
        work += rays;
        if (work >= kRaysPerYield) {
            work = 0;
            if (ctx.yield) ctx.yield();
        }
        if (ctx.stopRequested && ctx.stopRequested()) ctx.stopped = true;
        return !ctx.stopped;
    }
};

}  // namespace

void Aperture(double x, int N, int NANG, AmplitudeArray& S1, AmplitudeArray& S2, double& Qext, double& Qsca,
              double& Qback, double& Gsca, int first, int last, ApproxContext& ctx)
{
    // Done before the early return, so the efficiencies are 0 even for input that adds nothing to
    // the arrays.
    Qext = Qsca = Qback = Gsca = 0;
    ctx.numSAngles = 2 * NANG - 1;
    if (N < 1 || !std::isfinite(x)) return;
    // Source k sits at (k + 1/2)/N of the diameter; phases are measured from the source CLng(N/2).
    const auto position = [N](int k) { return k * (1.0 / N) + 1.0 / (2.0 * N); };
    // With N = 4 the sources sit at 0.125, 0.375, 0.625 and 0.875, and the reference is number 2,
    // at 0.625.
    const double u0 = position(numerics::CLng(N / 2.0));
    // The arrays are not resized here, so the loops stop at the highest index both hold. Empty
    // arrays give -1 and no pass at all.
    const int top = int(std::min(S1.size(), S2.size())) - 1;
    const double peak = x * x / 2;
    TermBudget budget{ctx};
    for (int j = 1; j <= std::min(NANG, top); ++j) {
        if (!inRange(j, first, last)) continue;
        ctx.theta = (j - 1) * ctx.angleStep;
        const double s = std::sin(ctx.theta);
        double re = 0, im = 0;
        // A stop ends the sum; the angles left undone stay 0.
        for (int k = 0; k < N && budget.served(); ++k) {
            // Positions are fractions of the diameter, and the diameter times the wavenumber is
            // 2x. At theta = 0 all phases are 0 and re becomes N.
            const double psi = s * (position(k) - u0) * 2 * x;
            re += std::cos(psi);
            im += std::sin(psi);
        }
        // The partial sum of the interrupted angle is dropped, but the division by N below still
        // runs over the angles already added.
        if (budget.stopped) break;
        S1[std::size_t(j)][0] += peak * re;
        S1[std::size_t(j)][1] += peak * im;
        S2[std::size_t(j)] = S1[std::size_t(j)];
        setCounter(ctx.orderLoop, N + 1);
    }
    setCounter(ctx.angleLoop, NANG + 1);
    // Starts at index 0 rather than first, so whatever the arrays held before the call is divided
    // by N too.
    for (int j = 0; j <= std::min(last, top); ++j)
        for (int k = 0; k < 2; ++k) {
            S1[std::size_t(j)][std::size_t(k)] /= N;
            S2[std::size_t(j)][std::size_t(k)] /= N;
        }
}

void vdh(AmplitudeArray& S1, AmplitudeArray& S2, double& Qext, double& Qsca, double& Qback, double& Gsca, int first,
         int last, double xStepDeg, ApproxContext& ctx)
{
    Qext = Qsca = Qback = Gsca = 0;
    const int top = int(std::min(S1.size(), S2.size())) - 1;
    // Clipped to what both arrays hold. Entries outside the window keep their old values.
    for (int j = std::max(first, 0); j <= std::min(last, top); ++j) {
        const double deg = (j - 1) * xStepDeg;
        // Two turns per degree for the first wave, three in the opposite sense for the second, so
        // they come back in step every 0.2 degrees. |S1| swings between 1.8, its value at 60
        // degrees, and 0.2.
        const double phi1 = float(kPi * ((deg - 60) * 360 * 2) / 180);
        const double phi2 = float(kPi * ((deg - 60) * 360 * (-3)) / 180);
        S1[std::size_t(j)] = {std::cos(phi1) + 0.8 * std::cos(phi2), std::sin(phi1) + 0.8 * std::sin(phi2)};
        S2[std::size_t(j)] = {0.0, 0.0};
    }
    setCounter(ctx.angleLoop, last + 1);
}

bool GO(double x, int NANG, AmplitudeArray& S1, AmplitudeArray& S2, double& Qext, double& Qsca, double& Qback,
        double& Gsca, int nMin1, int nMax1, GOContext& ctx)
{
    const double m = ctx.m, kappa = ctx.kappa;
    ctx.refused = !goDomain(x, ctx, ctx.phased);
    if (ctx.refused) return false;
    // The sphere radius in the unit of the wavelength, from x = 2 pi a n / lambda. For x = 100, a
    // wavelength of 0.65 and a medium index of 1 it is about 10.35.
    const double a = x / ((kTwoPi / ctx.wavelength) * ctx.mediumRI);
    double b0 = 0;
    if (ctx.gaussian || ctx.topHat) {
        ctx.x0 = ctx.beamX0;
        ctx.y0 = -ctx.beamY0;
        ctx.z0 = ctx.beamZ0;
        ctx.w0 = ctx.beamW0;
        ctx.beamPhi = ctx.beamTiltDeg * kPi / 180;
        // Offset and half-width are expressed in sphere radii, because they are compared with
        // RayImpact, which is 1 at the sphere's edge.
        b0 = ctx.y0 / a;
        ctx.beamHalfWidthRel = ctx.w0 / a;
    }
    // Comes after the single-beam block so that it overrides the values set there.
    if (ctx.multipleBeams) {
        ctx.x0 = ctx.y0 = 0;
        ctx.w0 = 2;
        b0 = 0;
        ctx.beamHalfWidthRel = 2 / a;
    }
    const int upper = std::max(nMax1, 2 * NANG - 1);
    if (!ctx.centralBeam) {
        clearTo(S1, upper);
        clearTo(S2, upper);
    } else {
        reach(S1, upper);
        reach(S2, upper);
    }
    Qext = Qsca = Qback = Gsca = 0;
    if (ctx.yield) ctx.yield();
    // One unit of progress is one angle of one order: two orders over 181 angles make 362.
    const double total = double(ctx.orders.size()) * (nMax1 - nMin1 + 1);
    double done = 0;
    if (ctx.multipleWithNone && !ctx.diffraction) return false;

    if (ctx.diffraction) {
        // A context of its own, without yield or stop callbacks, so the diffraction pattern is
        // computed in one go before the rays.
        ApproxContext d;
        d.angleStep = ctx.angleStep;
        d.diffractionMode = 0;
        d.indexComplex = ctx.indexComplex;
        d.angleLoop = ctx.angleLoop;
        d.orderLoop = ctx.orderLoop;
        Diffraction(x, NANG, S1, S2, Qext, Qsca, Qback, Gsca, nMin1, nMax1, d);
        // Diffraction leaves the arrays with 2 NANG entries, which may be fewer than nMax1 needs.
        reach(S1, upper);
        reach(S2, upper);
    }
    RayGeometry& g = ctx.g;
    g.BeamRayMode = ctx.planeWave ? 0 : 1;
    const bool beam = g.BeamRayMode == 1;
    const bool central = ctx.centralBeam;
    int localAngle = 0, localOrder = 0;
    // The loops below run directly on the shared counters, so code outside can end them by moving
    // a counter. Without a shared counter a local one takes its place.
    int& angleLoop = ctx.angleLoop ? *ctx.angleLoop : localAngle;
    int& orderLoop = ctx.orderLoop ? *ctx.orderLoop : localOrder;

    RayBudget budget(ctx);
    for (const int p : ctx.orders) {
        // Passing the full quota forces a yield at the start of the order.
        if (!budget.served(kRaysPerYield)) break;
        ctx.currentP = p;
        if (!BuildBranchTable(g, p, m, [&budget] { return !budget.served(1); })) break;
        ctx.numSAngles = NANG;
        ctx.mobiusShift = ctx.mobius ? mobiusShiftOf(ctx, p) : 0;
        for (angleLoop = nMin1; angleLoop <= nMax1; ++angleLoop) {
            // A copy, because a callback may move the shared counter while this angle is still
            // being written.
            const int j = angleLoop;
            double theta = (j - 1) * ctx.angleStep;
            // With a beam and a negative first angle the grid is shifted by pi: at 1 degree steps,
            // index 151 becomes -30 degrees. The arc cosine then folds it to 30, so thetaDeg stays
            // within 0 to 180 while theta keeps its sign.
            if (!beam) ctx.thetaDeg = float(theta * 180 / kPi);
            else if (ctx.xMin < 0) theta -= kPi;
            if (beam) ctx.thetaDeg = float(numerics::ArcCos(std::cos(theta)) * 180 / kPi);
            theta -= ctx.mobiusShift;
            // Moves the angle off the axis, at 0 as well as at 180 degrees, because sin(theta)
            // divides the divergence below.
            if (std::fabs(std::sin(theta)) < 0.0001) theta += 0.0001;
            // On success both amplitudes of this angle are settled for the order and no ray is
            // traced. Otherwise the rays below are used.
            if (ctx.youngAiry && p >= 2 &&
                AiryZoneAmplitude(x, m, p, theta, ctx.meanRadius, ctx.wavelength, S1[std::size_t(j)],
                                  S2[std::size_t(j)])) {
                ctx.theta = theta;
                done += 1;
                if (ctx.progress) ctx.progress(done, total);
                continue;
            }
            int first = 0, last = 0;
            familyRange(ctx.families, g.RayFamilyCount, first, last);
            for (orderLoop = first; orderLoop <= last && budget.served(1); ++orderLoop) {
                if (!LocateRay(g, orderLoop, p, m, theta)) continue;
                const double i = g.IncidenceAngle, r = g.RefractionAngle;
                const double ci = std::cos(i), cr = std::cos(r);
                const Cx mt{m, kappa};
                // The absorption enters the Fresnel factors through the complex index, while the
                // angles stay real. At normal incidence with m = 1.333 the two factors are about
                // -0.143 and +0.143.
                const Cx mcr = scale(mt, cr), mci = scale(mt, ci);
                const Cx rPerp = div({ci - mcr.re, -mcr.im}, {ci + mcr.re, mcr.im});
                const Cx rPar = div({mci.re - cr, mci.im}, {mci.re + cr, mci.im});
                Cx perp, par;
                if (p == 0) {
                    perp = {-rPerp.re, -rPerp.im};
                    par = rPar;
                } else {
                    perp = transmitted(rPerp, p);
                    par = transmitted(rPar, p);
                }
                // The last bracket is minus the slope of the deflection over incidence, so F is x
                // sqrt(sin i cos i / (sin theta |dD/di|)). For p = 0 this is x/2 at any angle. A
                // central ray, or an exact zero of G, takes a tiny factor in place of a division
                // by zero.
                const double G = i != 0 ? (2 * p * std::tan(r) / std::tan(i) - 2) * 2 * std::sin(theta) : 0;
                const double F = G != 0 ? x * std::sqrt(std::fabs(std::sin(2 * i) / G)) : 1e-6;
                perp = scale(perp, F);
                par = scale(par, F);
                if (kappa > 0) {
                    // The ray crosses p chords of length 2 cos r in sphere radii. For x = 1000, p
                    // = 1, kappa = 1e-4 and cos r = 1 the amplitude falls to exp(-0.2), about
                    // 0.82.
                    const double att = std::exp(-2 * x * p * kappa * cr);
                    perp = scale(perp, att);
                    par = scale(par, att);
                }
                ComplexPair& s1 = S1[std::size_t(j)];
                ComplexPair& s2 = S2[std::size_t(j)];
                if (!ctx.phased) {
                    // The real part holds a magnitude and the imaginary part is 0, so rays of 3
                    // and 4 combine to 5. No phase is needed and the rest of the loop is skipped.
                    s1 = {std::sqrt(s1[0] * s1[0] + perp.re * perp.re + perp.im * perp.im), 0.0};
                    s2 = {std::sqrt(s2[0] * s2[0] + par.re * par.re + par.im * par.im), 0.0};
                    continue;
                }
                // The optical path against a ray through the centre of the sphere with no
                // refraction. For p = 1, x = 100 and m = 1.333 the central ray gets -66.6 radians.
                double phi = 2 * x * (ci - p * m * cr);
                if (ctx.youngMod) {
                    const double D = p == 0 ? 2 * i - kPi : 2 * i - 2 * p * r + (p - 1) * kPi;
                    const int lastEntry = beam && p >= 1 ? 2 * g.NumRays : g.NumRays;
                    const double gouy = GouyCorrectionDeg(ctx.gouy, ctx.thetaDeg, x, g.RayImpact, g, lastEntry);
                    // Both terms are counted in quarter periods before the factor pi/2: two
                    // quarters and a Gouy value of 45 degrees leave 1.5.
                    phi += (QuarterPeriods(p, D, g.RayImpact, g.RainbowSinI, m) - gouy / 90) * kPi / 2;
                }
                // The reflected parallel factor was stored without the minus sign given to the
                // perpendicular one. Half a period of phase supplies it.
                const double phiPar = p == 0 ? phi + kPi : phi;
                const double b = g.RayImpact;
                if (ctx.gaussian && !central) {
                    const double q = (b - b0) / ctx.beamHalfWidthRel;
                    // One half-width away from the beam axis the amplitude is down to 1/e, about
                    // 0.37.
                    const double f = std::exp(-q * q);
                    perp = scale(perp, f);
                    par = scale(par, f);
                }
                if (ctx.topHat && std::fabs(b - b0) > ctx.beamHalfWidthRel) perp = par = Cx{};
                addRay(s1, perp, phi, central);
                addRay(s2, par, phiPar, central);
                if (ctx.youngMod && p == 0 && m > 1 && ctx.thetaDeg > 60) reflectedWaveFactor(s1, s2, theta, m, x);
            }
            if (ctx.stopped) break;
            ctx.theta = theta;
            done += 1;
            if (ctx.progress) ctx.progress(done, total);
        }
        if (ctx.stopped) break;
        if (ctx.firstAngleZero) {
            S1[0] = S1[1];
            S2[0] = S2[1];
        }
        // The last grid point takes the value of its neighbour. This is repeated after every
        // order, so whatever the next order adds there is replaced again.
        if (ctx.lastAngle180 && nMax1 >= 1 && std::size_t(nMax1) < S1.size()) {
            S1[std::size_t(nMax1)] = S1[std::size_t(nMax1) - 1];
            S2[std::size_t(nMax1)] = S2[std::size_t(nMax1) - 1];
        }
    }
    // Drops the figures Diffraction returned. Extinction is taken afresh from index 1, which by
    // now may hold rays as well.
    Qext = Qsca = Qback = Gsca = 0;
    if (ctx.indexComplex) return true;
    Qext = 4 / (x * x) * S1[1][0];
    Qsca = Qext;
    return true;
}

bool GO2(double x, int NANG, AmplitudeArray& S3, AmplitudeArray& S4, double& Qext, double& Qsca, double& Qback,
         double& Gsca, int nMin1, int nMax1, GOContext& ctx)
{
    const double m = ctx.m, kappa = ctx.kappa;
    ctx.refused = !goDomain(x, ctx, true);
    if (ctx.refused) return false;
    const double a = x / ((kTwoPi / ctx.wavelength) * ctx.mediumRI);
    if (ctx.topHat || ctx.gaussian) {
        ctx.x0 = ctx.beamX0;
        ctx.y0 = ctx.beamY0;
        ctx.z0 = ctx.beamZ0;
        ctx.w0 = ctx.beamW0;
        ctx.beamPhi = ctx.beamTiltDeg * kPi / 180;
        ctx.beamHalfWidthRel = ctx.w0 / a;
    }
    if (ctx.multipleBeams) {
        ctx.x0 = ctx.y0 = 0;
        ctx.w0 = 2;
        ctx.beamHalfWidthRel = 2 / a;
    }
    const int last = 2 * NANG - 1;
    ctx.numSAngles = last;
    if (ctx.yield) ctx.yield();
    const double total = double(ctx.orders.size()) * (nMax1 - nMin1 + 1);
    double done = 0;
    if (ctx.progress) ctx.progress(done, total);
    if (ctx.multipleWithNone && !ctx.diffraction) return false;
    if (ctx.diffraction) {
        ApproxContext d;
        d.angleStep = ctx.angleStep;
        d.indexComplex = ctx.indexComplex;
        d.angleLoop = ctx.angleLoop;
        d.orderLoop = ctx.orderLoop;
        Diffraction(x, NANG, S3, S4, Qext, Qsca, Qback, Gsca, nMin1, nMax1, d);
    }
    reach(S3, std::max(nMax1, 0));
    reach(S4, std::max(nMax1, 0));
    RayGeometry& g = ctx.g;
    // The tables are built for a plane wave whatever the context says about illumination.
    g.BeamRayMode = 0;
    int localAngle = 0, localOrder = 0;
    int& angleLoop = ctx.angleLoop ? *ctx.angleLoop : localAngle;
    int& orderLoop = ctx.orderLoop ? *ctx.orderLoop : localOrder;
    const Cx mt{m, kappa};

    RayBudget budget(ctx);
    for (const int p : ctx.orders) {
        if (!budget.served(kRaysPerYield)) break;
        ctx.currentP = p;
        if (!BuildBranchTable(g, p, m, [&budget] { return !budget.served(1); })) break;
        // The slope of the deflection at the axis, for the ray limit of the axial rays.
        const double slopeAtAxis = p == 0 ? 2 : std::fabs(2 - 2.0 * p / m);
        // One angle: every piece that holds a ray there adds it; strictLower leaves out a ray at
        // a piece's lower end (the backward half), axis says which axial value the angle takes.
        const auto angle = [&](int j, bool strictLower, int axis) {
            // After a stop the loops below still run to their end, but their calls return here
            // without work.
            if (ctx.stopped) return;
            const double theta = (j - 1) * ctx.angleStep;
            ctx.theta = theta;
            for (orderLoop = 0; orderLoop < g.NumRays; ++orderLoop) {
                const int k = orderLoop;
                // Piece k spans table entries k and k + 1. The deflection may rise or fall along
                // it, hence the sorted pair used for the test.
                const double D0 = g.BranchDeflection[std::size_t(k)], D1 = g.BranchDeflection[std::size_t(k) + 1];
                const double lo = std::min(D0, D1), hi = std::max(D0, D1);
                if (theta > hi || theta < lo || (strictLower && theta == lo)) continue;
                if (!budget.served(1)) return;
                // A is the impact parameter at the end with the larger deflection, B at the end
                // with the smaller. With deflections 0.2 and 0.5, A comes from entry k + 1.
                double A = D0 < D1 ? g.BranchImpact[std::size_t(k) + 1] : g.BranchImpact[std::size_t(k)];
                double B = D0 < D1 ? g.BranchImpact[std::size_t(k)] : g.BranchImpact[std::size_t(k) + 1];
                int flag = 0;
                GOAngleCalc(1, p, m, theta, A, B, g.RayImpact, g.IncidenceAngle, g.RefractionAngle, flag,
                            g.DeviationAngle);
                const double i = g.IncidenceAngle, r = g.RefractionAngle, b = g.RayImpact;
                const double ci = std::cos(i), cr = std::cos(r);
                const double G = 2 * std::sin(theta) * (2 * p * std::tan(r) / std::tan(i) - 2);
                double A0 = G != 0 ? x * std::sqrt(std::fabs(std::sin(2 * i) / G)) : 1e-6;
                const Cx mcr = scale(mt, cr), mci = scale(mt, ci);
                const Cx rPerp = div({ci - mcr.re, -mcr.im}, {ci + mcr.re, mcr.im});
                const Cx rPar = div({mci.re - cr, mci.im}, {mci.re + cr, mci.im});
                Cx cPerp = p == 0 ? Cx{-rPerp.re, -rPerp.im} : transmitted(rPerp, p);
                // For p = 0 both factors carry the minus sign here, so a single phase serves both
                // polarisations.
                Cx cPar = p == 0 ? Cx{-rPar.re, -rPar.im} : transmitted(rPar, p);
                const bool grazingForward = axis == 1 && p == 0 && b > 1 - 1e-6;
                // The central ray is turned by (p - 1) pi, so odd orders leave it at 0 and even
                // orders at 180 degrees. Other rays that reach the axis keep the general
                // divergence.
                const bool axialRay = ((axis == 1 && p % 2 == 1) || (axis == 2 && p % 2 == 0)) && std::fabs(b) < 1e-6;
                // Here the general divergence breaks down, since sin(theta) and tan(i) can both
                // vanish. For p = 2 and m = 1.333 the slope is |2 - 3.0008|, so A0 is about x /
                // 1.0008.
                if (grazingForward || axialRay) {
                    // The ray limit on the axis, the same for both polarisations: S4 = S3 forward,
                    // S4 = -S3 backward, as the partial-wave terms have it.
                    A0 = grazingForward ? x / 2 : x / slopeAtAxis;
                    cPar = axis == 1 ? cPerp : Cx{-cPerp.re, -cPerp.im};
                }
                Cx aPerp = scale(cPerp, A0), aPar = scale(cPar, A0);
                if (kappa != 0) {
                    const double att = std::exp(-2 * x * p * kappa * cr);
                    aPerp = scale(aPerp, att);
                    aPar = scale(aPar, att);
                }
                const double D = 2 * i - 2 * p * r + (p - 1) * kPi;
                const double phi = 2 * x * (ci - p * m * cr) + QuarterPeriods(p, D, b, g.RainbowSinI, m) * kPi / 2;
                // The window is centred on the sphere: beam offsets play no part in this test.
                if (ctx.topHat && b > ctx.beamHalfWidthRel) aPerp = aPar = Cx{};
                addRay(S3[std::size_t(j)], aPerp, phi, ctx.centralBeam);
                addRay(S4[std::size_t(j)], aPar, phi, ctx.centralBeam);
            }
            done += 1;
            if (ctx.progress) ctx.progress(done, total);
        };
        for (angleLoop = 1; angleLoop <= NANG; ++angleLoop)
            if (angleLoop >= nMin1 && angleLoop <= nMax1) angle(angleLoop, false, angleLoop == 1 ? 1 : 0);
        // Counts down from 180 degrees. With NANG = 91, counter 1 is index 181 and counter 90 is
        // index 92, so index 91 is not added twice.
        for (angleLoop = 1; angleLoop <= NANG - 1; ++angleLoop) {
            const int j = 2 * NANG - angleLoop;
            if (j >= nMin1 && j <= nMax1) angle(j, true, angleLoop == 1 ? 2 : 0);
        }
        if (ctx.firstAngleZero && S3.size() > 1) {
            S3[0] = S3[1];
            S4[0] = S4[1];
        }
        if (ctx.lastAngle180 && std::size_t(last) < S3.size() && std::size_t(last) < S4.size()) {
            S3[std::size_t(last)] = S3[std::size_t(last) - 1];
            S4[std::size_t(last)] = S4[std::size_t(last) - 1];
        }
    }
    return true;
}

}  // namespace rayoptics
