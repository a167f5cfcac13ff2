#include "rayoptics/RainbowAiry.h"

#include <algorithm>
#include <cmath>

#include "numerics/Airy.h"
#include "numerics/Constants.h"
#include "numerics/Trig.h"

namespace rayoptics {

namespace {

using numerics::kPi;
using numerics::kTwoPi;

// Perpendicular and parallel external reflection amplitudes at the impact parameter b.
void reflection(double m, double b, double& rPerp, double& rPar)
{
    const double i = std::asin(b), r = std::asin(b / m);
    rPerp = -std::sin(i - r) / std::sin(i + r);
    rPar = std::tan(i - r) / std::tan(i + r);
}

// The Fresnel product (1 - r^2)(-r)^(p - 1): in, p - 1 internal reflections, out.
double fresnelProduct(double r, int p) { return (1 - r * r) * std::pow(-r, p - 1); }

// The parallel Fresnel product of the rainbow ray and its slope in the impact parameter, each
// over the perpendicular product: the parallel amplitude of the bow is built from them (the
// Brewster angle lies near the rainbow ray, so the slope matters).
void parallelRatios(double m, int p, double sinI, double& ratio, double& slope)
{
    double rPerp = 0, rPar = 0;
    reflection(m, sinI, rPerp, rPar);
    const double fPerp = fresnelProduct(rPerp, p), fPar = fresnelProduct(rPar, p);
    const double db = 1e-6 * std::min(sinI, 1 - sinI);
    double rPlus = 0, rMinus = 0, dummy = 0;
    reflection(m, sinI + db, dummy, rPlus);
    reflection(m, sinI - db, dummy, rMinus);
    ratio = fPar / fPerp;
    slope = (fresnelProduct(rPlus, p) - fresnelProduct(rMinus, p)) / (2 * db) / fPerp;
}

// The Moebius shift of the rainbow of order p for an oblate drop of radius a (micrometres);
// orders above 6 have no shift.
double mobiusShift(AiryContext& ctx, double m, int p, double sinI, double thetaR, double a)
{
    const double r = numerics::ArcSin(sinI / m);
    const double e = ctx.sunElevationDeg * kPi / 180, az = ctx.azimuthDeg * kPi / 180;
    ctx.dropDistortion = float(0.05 * (a / 1000) * (a / 1000));
    ctx.apparentDistortion = float((1 - std::sin(az) * std::sin(az) * std::cos(e) * std::cos(e)) * ctx.dropDistortion);
    const double D = ctx.apparentDistortion;
    const double A = std::atan(std::tan(e) / std::cos(az));
    const double C = std::cos(2 * A + thetaR);
    const double s = std::sin(r), k = std::cos(r), k2 = std::cos(2 * r), k3 = k * k * k;
    switch (p) {
        case 2: return k3 * (-16 * D * s) * C;
        case 3: return k3 * (64 * D * s) * k2 * C;
        case 4: return k3 * (-32 * D * s) * (6 * k2 * k2 - 1) * C;
        case 5: return k3 * (64 * D * s) * k2 * (8 * k2 * k2 - 3) * C;
        case 6: return k3 * (-48 * D * s) * ((80.0 / 3) * k2 * k2 * k2 * k2 - 16 * k2 * k2 + 1) * C;
        default: return 0;
    }
}

bool stopping(const AiryContext& ctx) { return ctx.stopRequested && ctx.stopRequested(); }

// Runs body(j) over the grid indices nMin1 .. nMax1: the forward half upwards, then the
// backward half from 180 degrees down. The shared counter runs over the visiting order, so a
// stop that moves it to its end value ends the loop; the stop request is asked every thousand
// angles. False when the loop was stopped.
template <class F>
bool forEachAngle(int NANG, int nMin1, int nMax1, const AiryContext& ctx, F body)
{
    int local = 0;
    int& k = ctx.angleLoop ? *ctx.angleLoop : local;
    const int n = 2 * NANG - 1;
    for (k = 1; k <= n; ++k) {
        if ((k & 1023) == 0 && stopping(ctx)) return false;
        const int j = k <= NANG ? k : 3 * NANG - k;
        if (j < nMin1 || j > nMax1) continue;
        body(j);
    }
    return true;
}

// Sizes and a wavelength that are not finite numbers above 0, orders without a rainbow, or a grid
// of no points or too fine: nothing is computed.
bool airyRefused(double x, double a, double lambda, double m, int NANG, AiryContext& ctx)
{
    const auto positive = [](double v) { return std::isfinite(v) && v > 0; };
    ctx.refused = !positive(x) || !positive(a) || !positive(lambda) || !AiryOrdersValid(m, ctx.orders) || NANG < 1 ||
                  !numerics::GridFits(NANG);
    return ctx.refused;
}

void prepare(int NANG, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2, AiryContext& ctx)
{
    ctx.numSAngles = 2 * NANG - 1;
    S1.assign(std::size_t(ctx.numSAngles) + 1, numerics::ComplexPair{0, 0});
    S2.assign(std::size_t(ctx.numSAngles) + 1, numerics::ComplexPair{0, 0});
}

}  // namespace

RainbowRay RainbowRayOf(double m, int p)
{
    RainbowRay g;
    const double m2 = m * m, p2 = double(p) * p;
    g.tau = std::atan(std::sqrt((m2 - 1) / (p2 - m2)));
    g.tauPrime = std::atan(std::sqrt(p2 * (m2 - 1) / (p2 - m2)));
    g.deviation = float(2 * (g.tau - p * g.tauPrime));
    g.angle = float(numerics::ArcCos(std::cos(double(g.deviation))));
    const double n = std::floor(double(g.deviation) / (-kPi));
    g.side = (n - 2 * std::floor(n / 2) == 0) ? -1 : 1;
    g.h = (p2 - 1) * (p2 - 1) / (p2 * (m2 - 1)) * std::sqrt((p2 - m2) / (m2 - 1));
    g.sinI = std::sqrt((p2 - m2) / (p2 - 1));
    return g;
}

bool AiryOrdersValid(double m, const std::vector<int>& orders)
{
    if (!(m > 1)) return false;
    for (int p : orders)
        if (!(m < p)) return false;
    return true;
}

void Airy(double x, double a, double lambda, double RefRel1, int NANG, numerics::AmplitudeArray& S1,
          numerics::AmplitudeArray& S2, int nMin1, int nMax1, AiryContext& ctx)
{
    if (airyRefused(x, a, lambda, RefRel1, NANG, ctx)) return;
    prepare(NANG, S1, S2, ctx);
    const double m = RefRel1;
    const double perOrder = std::max(0, std::min(nMax1, 2 * NANG - 1) - std::max(nMin1, 1) + 1);
    double done = 0;
    for (int p : ctx.orders) {
        ctx.currentP = p;
        const RainbowRay g = RainbowRayOf(m, p);
        float thetaR = g.angle;
        if (ctx.mobius) {
            ctx.mobiusShift = mobiusShift(ctx, m, p, g.sinI, thetaR, a);
            thetaR = float(thetaR + ctx.mobiusShift);
        }
        const double rp = std::sin(g.tau - g.tauPrime) / std::sin(g.tau + g.tauPrime);
        const double ePerp = (1 - rp * rp) * std::pow(rp, p - 1);
        // rho / lambda, with a / lambda formed first: a product with a alone can leave the double
        // range where the quotient does not.
        const double rhoPerLambda = std::pow(x, 1.0 / 6) * (a / lambda) *
                                    std::sqrt(kTwoPi * g.sinI / std::sin(double(thetaR))) / std::cbrt(g.h);
        const double A = kTwoPi * ePerp * rhoPerLambda;
        double ratio = 0, slope = 0;
        parallelRatios(m, p, g.sinI, ratio, slope);
        const double beta = 1 / std::cbrt(x * g.h);
        const double real2 = A * ratio, imag2 = A * beta * slope;
        // A sphere so large against the wavelength that its amplitudes leave the double range.
        const double orders = double(ctx.orders.size());
        if (!std::isfinite(A * orders) || !std::isfinite(real2 * orders) || !std::isfinite(imag2 * orders)) {
            ctx.refused = true;
            prepare(NANG, S1, S2, ctx);
            return;
        }
        const double zScale = g.side * std::pow(x, 2.0 / 3) / std::cbrt(g.h);
        if (!forEachAngle(NANG, nMin1, nMax1, ctx, [&](int j) {
                const double theta = (j - 1) * ctx.angleStep;
                ctx.theta = theta;
                ctx.thetaDeg = float(theta * 180 / kPi);
                double ai = 0, aip = 0;
                numerics::AiryAi((theta - double(thetaR)) * zScale, ai, aip);
                S1[std::size_t(j)][0] += A * ai;
                S1[std::size_t(j)][1] = 0;
                S2[std::size_t(j)][0] += real2 * ai;
                S2[std::size_t(j)][1] += imag2 * aip;
            }))
            return;
        done += perOrder;
        if (ctx.progress) ctx.progress(done, ctx.progressTotal);
        if (stopping(ctx)) return;
    }
}

void AiryMod(double x, double a, double lambda, double RefRel1, int NANG, numerics::AmplitudeArray& S1,
             numerics::AmplitudeArray& S2, int nMin1, int nMax1, AiryContext& ctx)
{
    if (airyRefused(x, a, lambda, RefRel1, NANG, ctx)) return;
    prepare(NANG, S1, S2, ctx);
    const double m = RefRel1;
    double done = 0;
    if (ctx.progress) ctx.progress(done, ctx.progressTotal);
    const double thetaB = std::atan(m);
    const double rB = numerics::ArcSin(std::sin(thetaB) / m);
    const double cosBr = std::cos(thetaB - rB);
    const double fBack = (1 + 1 / (m * m)) / (cosBr * cosBr * cosBr);
    for (int p : ctx.orders) {
        ctx.currentP = p;
        const RainbowRay g = RainbowRayOf(m, p);
        const float thetaR = g.angle;
        const double rp = std::sin(g.tau - g.tauPrime) / std::sin(g.tau + g.tauPrime);
        const double ePerp = (1 - rp * rp) * std::pow(rp, p - 1);
        const double h = g.h;
        // The amplitudes depend on a / lambda alone: c = lambda cr and Q7 = q / lambda, so that
        // neither a^2 nor lambda^1.5 is formed, which leave the double range at its edges.
        const double ra = a / lambda;
        const double cr = std::cbrt(ra) * std::cbrt(ra) / std::cbrt(kTwoPi * h);
        const double q =
            std::sqrt(ra) * std::sqrt(kTwoPi) * std::cbrt(h) *
            std::sqrt(std::fabs(7 * ePerp * ePerp * std::cos(g.tau) *
                                std::pow(157.91367041742942 * h * h * h * h / 81, 1.0 / 6) / std::sin(double(thetaR))));
        const double B7 = kTwoPi * cr * q;
        // c^2 Q7 / a
        const double slopeScale = cr * (cr / ra) * q * (-kTwoPi) / std::cos(g.tauPrime);
        // A sphere so large against the wavelength that its amplitudes leave the double range.
        const double orders = double(ctx.orders.size());
        if (!std::isfinite(B7 * fBack * orders) || !std::isfinite(slopeScale * fBack * orders)) {
            ctx.refused = true;
            prepare(NANG, S1, S2, ctx);
            return;
        }
        const double zScale = g.side * std::pow(x, 2.0 / 3) / std::cbrt(h);
        if (!forEachAngle(NANG, nMin1, nMax1, ctx, [&](int j) {
                const double theta = (j - 1) * ctx.angleStep;
                ctx.theta = theta;
                ctx.thetaDeg = float(theta * 180 / kPi);
                const double z = (theta - double(thetaR)) * zScale;
                double ai = 0, aip = 0, up = 0, down = 0;
                numerics::AiryAi(z, ai, aip);
                numerics::AiryAi(z + 0.01, up, aip);
                numerics::AiryAi(z - 0.01, down, aip);
                aip = (up - down) / 0.02;
                const double f = j <= NANG ? 1.77 : fBack;
                S1[std::size_t(j)][0] += ai * B7;
                S1[std::size_t(j)][1] = 0;
                S2[std::size_t(j)][0] += ai * B7 * (g.tauPrime - thetaB) * f;
                S2[std::size_t(j)][1] += aip * slopeScale * f;
                done += 1;
                if (ctx.progress) ctx.progress(done, ctx.progressTotal);
            }))
            return;
        if (stopping(ctx)) return;
    }
}

bool AiryZoneAmplitude(double x, double m, int p, double theta, double a, double lambda, numerics::ComplexPair& s1,
                       numerics::ComplexPair& s2)
{
    if (!(m > 1 && m < p) || !std::isfinite(theta) || !std::isfinite(x)) return false;
    const RainbowRay g = RainbowRayOf(m, p);
    const double h = g.h;
    const double z = (theta - double(g.angle)) * g.side * std::pow(x, 2.0 / 3) / std::cbrt(h);
    const double zt = p <= 3 ? -1.5 : (p == 4 ? -0.9 : -0.7);
    if (!(z > zt)) return false;
    const double rp = std::sin(g.tau - g.tauPrime) / std::sin(g.tau + g.tauPrime);
    const double ePerp = (1 - rp * rp) * std::pow(rp, p - 1);
    const double q = std::cbrt(a * a * lambda / (kTwoPi * h));
    const double F = 7 * ePerp * ePerp * std::cos(g.tau) *
                     std::pow(81 / (157.91367041742942 * h * h * h * h), 1.0 / 6) / std::sin(double(g.angle));
    const double A1 = std::sqrt(kTwoPi) * std::sqrt(std::fabs(F)) * std::cbrt(h) * std::sqrt(a) / std::pow(lambda, 1.5);
    const double K1 = A1 * kTwoPi * q;
    double ai = 0, aip = 0;
    numerics::AiryAi(z, ai, aip);
    double ratio = 0, slope = 0;
    parallelRatios(m, p, g.sinI, ratio, slope);
    const double beta = 1 / std::cbrt(x * h);
    // The zone carries the rainbow ray's own phase, -i e^(-i phi), so that it interferes with
    // the other orders as their rays do.
    const double iR = numerics::ArcSin(g.sinI), rR = numerics::ArcSin(g.sinI / m);
    const double phi = 2 * x * (std::cos(iR) - p * m * std::cos(rR));
    const double fr = -std::sin(phi), fi = -std::cos(phi);  // -i e^(-i phi)
    const double u1 = K1 * ai;
    const double u2 = K1 * ratio * ai, v2 = K1 * beta * slope * aip;
    // An order so high that its rainbow ray is lost to rounding (the Fresnel product and the
    // curvature leave the double range) has no zone: its rays are traced.
    if (!std::isfinite(u1 * fr) || !std::isfinite(u1 * fi) || !std::isfinite(u2) || !std::isfinite(v2)) return false;
    s1[0] += u1 * fr;
    s1[1] += u1 * fi;
    s2[0] += u2 * fr - v2 * fi;
    s2[1] += u2 * fi + v2 * fr;
    return true;
}

}  // namespace rayoptics
