#include "timedomain/TimeDelay.h"

#include <cmath>

#include "numerics/Constants.h"
#include "numerics/Trig.h"

namespace timedomain {

namespace {

using numerics::ArcCos;
using numerics::ArcSin;
using numerics::kPi;
using numerics::kTwoPi;

constexpr double kDeg = 180 / kPi;

// The scattering angle of a total deviation D: folded into 0..180 degrees.
double folded(double D) { return ArcCos(std::cos(D)) * kDeg; }

class Fan {
public:
    Fan(RayDelayTable& t, int last) : t_(t)
    {
        t_.DelayLastIndex = last;
        t_.DelayAngle.assign(std::size_t(last) + 1, 0.0);
        t_.DelayTime.assign(std::size_t(last) + 1, 0.0);
    }
    void missing(int k) { set(k, kNoRay, kNoRay); }
    // A ray whose formulas met a singular point (or a root of a negative number) is missing too.
    void set(int k, double theta, double time)
    {
        if (!std::isfinite(theta) || !std::isfinite(time)) theta = time = kNoRay;
        t_.DelayAngle[std::size_t(k)] = theta;
        t_.DelayTime[std::size_t(k)] = time;
    }

private:
    RayDelayTable& t_;
};

void homogeneous(const TimeDelayContext& c, RayDelayTable& t)
{
    const double n = c.sphereIndex, nm = c.mediumIndex, a = c.radius;
    const int p = c.p;
    Fan fan(t, c.gaussian ? 2000 : 1000);
    for (int k = 0; k <= t.DelayLastIndex; ++k) {
        const double s = c.gaussian ? k / 1000.0 - 1 : k / 1000.0;
        const double i = ArcSin(s);
        // Snell's law with the relative index: the ray refracts by n / nm.
        if (p > 0 && (n <= 0 || std::abs(s * nm) > n)) {
            fan.missing(k);
            continue;
        }
        double D = 2 * i - kPi, chord = 0;
        if (p >= 1) {
            const double r = ArcSin(s * nm / n);
            D = 2 * (i - r) + (p - 1) * (kPi - 2 * r);
            chord = 2.0 * p * n * std::cos(r);
        }
        double theta;
        if (c.gaussian) {
            theta = D * kDeg;
            if (theta < c.xMin) theta += 360;
            if (theta > c.xMax) theta -= 360;
        } else {
            theta = folded(D);
        }
        fan.set(k, theta, (2 * (1 - std::cos(i)) * nm + chord) * a / kLightSpeed);
    }
}

void coated(const TimeDelayContext& c, RayDelayTable& t)
{
    const double nc = c.coreIndex, ns = c.shellIndex, ac = c.coreRadius, a = c.radius, nm = c.mediumIndex;
    const int N = c.p, A = c.A, B = c.B;
    const bool reflection = N == 0 && A == 0 && B == 0;
    t.DelaySineLimit = (ns / nm) * (ac / a);
    Fan fan(t, 1000);
    for (int k = 0; k <= 1000; ++k) {
        const double s = k / 1000.0;
        const double i = ArcSin(s);
        const double to = nm * a * (1 - std::cos(i)) / kLightSpeed;
        if (reflection) {
            fan.set(k, folded(2 * i - kPi), 2 * to);
            continue;
        }
        // A coating of lower index than the medium turns the steeper rays back at the surface.
        if (nm * s > ns) {
            fan.missing(k);
            continue;
        }
        const double r = ArcSin(nm * s / ns);
        const double i2 = ArcSin(std::sin(r) * a / ac);
        const double r2 = ArcSin(std::sin(i2) * ns / nc);
        const double ts =
            i2 != 0 ? a * ns * std::sin(i2 - r) / std::sin(i2) / kLightSpeed : (a - ac) * ns / kLightSpeed;
        const double tc = 2 * ac * nc * std::cos(r2) / kLightSpeed;
        const double tw = 2 * a * ns * std::cos(r) / kLightSpeed;
        double D, time;
        if (s > t.DelaySineLimit) {
            if (t.CoreMissIndex == 0) t.CoreMissIndex = k;
            D = 2 * (i - r) + N * (kPi - 2 * r);
            time = 2 * to + (N + 1) * tw;
        } else {
            // Refractions at the core, reflections at the outer surface from inside, reflections
            // inside the core, and reflections off the outside of the core (turning the other way).
            D = 2 * (i - r) + (A + B - N - 1) * (i2 - r2) + (A - 2) * (kPi - 2 * r) / 2 +
                (N + 1 - A + B) * (kPi - 2 * r2) / 2 - (N + 1 - B) * (kPi - 2 * i2) / 2;
            time = 2 * to + A * ts + B * tc;
        }
        fan.set(k, folded(D), time);
    }
}

// The sine of incidence of ray k in the two lens profiles (the axis ray is moved off the axis,
// where the closed formulas divide by zero).
double lensSine(int k) { return k == 0 ? 1e-7 : k / 1000.0; }

void modLuneburg(const TimeDelayContext& c, RayDelayTable& t)
{
    const double F = c.F, a = c.radius;
    const int p = c.p;
    t.DelaySineLimit = 1;
    Fan fan(t, 1000);
    for (int k = 0; k <= 1000; ++k) {
        const double s = lensSine(k), i = ArcSin(s);
        if (s >= 1 && p > 0) {
            fan.missing(k);
            continue;
        }
        const double outside = 2 * (1 - std::cos(i));
        if (p < 1) {
            fan.set(k, folded(2 * i - kPi), outside * a / kLightSpeed);
            continue;
        }
        const double Q = std::sqrt(2 * F * std::cos(2 * i) + 1 + F * F);
        // beta = arccos((F cos 2i + 1) / Q), from its sine F sin 2i / Q, exact near the axis.
        const double beta = Q == 0 ? kPi / 2 : std::atan2(std::abs(F * std::sin(2 * i)), F * std::cos(2 * i) + 1);
        const double D = (kPi - 2 * i) * (p - 1) + p * beta;
        const double u = (F + 1) / (2 * F), v = Q / (2 * F);
        // u - v = (F + 1 - Q) / 2F with (F + 1)^2 - Q^2 = 4F sin^2 i: no cancellation near the axis.
        const double uv = 2 * s * s / (F + 1 + Q);
        if (uv == 0) {
            fan.missing(k);
            continue;
        }
        const double T = std::sqrt((u + v) / uv) * std::tan(i - beta / 2);
        const double L = 2 * u * std::sqrt(F) * (kPi / 2 - std::atan(T)) + std::cos(i);
        fan.set(k, folded(D), (p * L + outside) * a / kLightSpeed);
    }
}

void luneburg(const TimeDelayContext& c, RayDelayTable& t)
{
    const double B = c.lunB, C = c.lunC, a = c.radius, aC = std::abs(C);
    const int p = c.p;
    t.DelaySineLimit = 1;
    enum { Positive, Shallow, Deep, None } kase = None;
    if (C > 0) kase = Positive;
    else if (C > -1 && B < (1 - aC) / 2) kase = Shallow;
    else if (C <= -1 && C / 2 <= B && B <= (1 + C) / 2) kase = Deep;
    Fan fan(t, 1000);
    if (kase == None) return;
    const double nu = p < 1 ? 1 : (2 * B - C > 1e-6 ? std::sqrt(2 * B - C) : 1e-12);
    for (int k = 0; k <= 1000; ++k) {
        const double s = lensSine(k), s2 = s * s, i = ArcSin(s);
        if (s / nu >= 1 && p > 0) {
            fan.missing(k);
            continue;
        }
        const double outside = 2 * (1 - std::cos(i));
        if (p < 1 || (C <= 0 && std::sqrt(2 * B - C) <= s)) {
            fan.set(k, folded(2 * i - kPi), outside * nu * a / kLightSpeed);
            continue;
        }
        const double q = 2 * B - C - s2;  // n^2 - sin^2 i at the surface
        if (kase == Positive) {
            const double g = B - s2, rad = B * B - C * s2;
            const double h = rad > 0 ? std::sqrt(rad) : 1e-12;
            // delta = pi/2 - arcsin(g / h); h^2 - g^2 = sin^2 i (2B - C - sin^2 i) keeps it exact.
            const double delta = rad > 0 && q >= 0 ? std::atan2(s * std::sqrt(q), g) : kPi / 2 - ArcSin(g / h);
            const double gamma = kPi / 2 - delta;
            const double D = p * gamma + (p - 2) * kPi / 2 + 2 * i;
            // i - psi / 2 with psi = gamma + 2i - pi/2 is delta / 2; B - h = C sin^2 i / (B + h).
            const double bh = rad > 0 ? C * s2 / (B + h) : B - h;
            if (bh == 0) {
                fan.missing(k);
                continue;
            }
            const double T = std::sqrt((B + h) / bh) * std::tan(delta / 2);
            const double Phi = kPi / 2 - std::atan(T);
            fan.set(k, folded(D), (outside + p * (2 * (B / C) * std::sqrt(C) * Phi + std::sqrt(q))) * a / kLightSpeed);
            continue;
        }
        const double g = kase == Shallow ? B - s2 : s2 - B;
        const double rad = kase == Shallow ? B * B + aC * s2 : B * B - C * s2;
        const double h = rad > 0 ? std::sqrt(rad) : 1e-12;
        const double gamma = ArcSin(g / h);
        const double D = kase == Shallow ? 2 * i + p * gamma - kPi / 2 : (p - 2) * kPi / 2 + 2 * i - p * gamma;
        const double G = B / (kase == Shallow ? aC : C), H = h / (kase == Shallow ? aC : C);
        const double W = (H + G) / (H - G);
        if (H == G || !(W > 0)) {
            fan.missing(k);
            continue;
        }
        const double I = std::sqrt(W) * std::tan(i - D / 2);
        const double J = (I + 1) / (I - 1);
        if (I == 1 || (kase == Shallow && !(J > 0))) {
            fan.missing(k);
            continue;
        }
        const double Lambda = 0.5 * std::log(std::abs(J));
        const double chord = kase == Shallow ? 2 * G * std::sqrt(aC) * Lambda + std::sqrt(aC + 2 * B - s2)
                                             : std::sqrt(aC + 2 * B - s2) - 2 * G * std::sqrt(aC) * Lambda;
        fan.set(k, folded(D), (outside + p * chord) * a / kLightSpeed);
    }
}

// One ray of order p >= 1 traced through the profile in steps of h radii, entering with sine s.
// Returns false when it is caught inside (no exit within a path of 4 radii per chord).
bool traceRay(const TimeDelayContext& c, double s, double n1, double& theta, double& time)
{
    const double h = c.step, a = c.radius, nm = c.mediumIndex;
    const double i = ArcSin(s), r = ArcSin(s * nm / n1);
    double phi = i - r;  // the direction, measured below the incident direction +x
    double cphi = std::cos(phi), sphi = std::sin(phi);
    double x = -std::cos(i) + h * cphi, y = s - h * sphi;
    double path = 2 * a * nm * (1 - std::cos(i));
    double nIn = n1, nCur = n1;
    int m = c.p;
    const long long maxSteps = (long long)((double(c.p) + 1) * 4.0 / h);
    for (long long step = 0; step < maxSteps; ++step) {
        const double rho = std::sqrt(x * x + y * y);
        if (rho >= 1) {
            const double alpha = std::atan2(y, x);
            if (--m == 0) {
                // The sine of beta = phi + alpha, the angle of incidence on the surface from inside.
                const double beta = phi + alpha;
                const double out = ArcSin(std::sin(beta) * nCur / nm);
                theta = folded(phi + out - beta);
                time = path / kLightSpeed;
                return true;
            }
            // Mirror the direction in the tangent plane at the point of contact.
            phi = kPi - phi - 2 * alpha;
            cphi = std::cos(phi), sphi = std::sin(phi);
        } else {
            nIn = nCur;
            nCur = c.profile(rho);
            if (nCur != nIn) {
                // theta1: the angle between the direction and the inward radius; the ray moves
                // outward when its direction has a positive part along the position.
                const double sn = (y * cphi + x * sphi) / rho, cs = -(x * cphi - y * sphi) / rho;
                double th1 = std::atan2(sn, cs);
                double th2 = ArcSin(sn * nIn / nCur);
                if (cs < 0) {
                    th2 = kPi - th2;
                    if (th1 < 0) th1 += kTwoPi;
                }
                phi += th1 - th2;
                cphi = std::cos(phi), sphi = std::sin(phi);
            }
            path += a * h * nCur;
        }
        x += h * cphi;
        y -= h * sphi;
    }
    return false;
}

void traced(const TimeDelayContext& c, RayDelayTable& t)
{
    const double h = c.step, a = c.radius, nm = c.mediumIndex;
    const int p = c.p;
    Fan fan(t, 1000);
    const double n1 = c.profile(1);
    // The axis ray crosses the diameter: twice the radial optical thickness per chord.
    double S = 0;
    for (long j = 0; j * h <= 1 + 1e-9; ++j) S += c.profile(j * h) * h * a;
    fan.set(0, p % 2 == 1 ? 0 : 180, 2.0 * p * S / kLightSpeed);
    for (int k = 1; k <= 1000; ++k) {
        if (c.yield) c.yield();
        const double s = k / 1000.0, i = ArcSin(s);
        if (p > 0 && (n1 <= 0 || s * nm >= n1)) {
            fan.missing(k);
            continue;
        }
        if (p == 0) {
            fan.set(k, folded(2 * i - kPi), 2 * (1 - std::cos(i)) * nm * a / kLightSpeed);
            continue;
        }
        double theta = 0, time = 0;
        if (traceRay(c, s, n1, theta, time)) fan.set(k, theta, time);
        else fan.missing(k);
    }
}

}  // namespace

DelayRefusal RefuseDelayInputs(const TimeDelayContext& c)
{
    auto refuse = [](DelayInput in, const char* text) { return DelayRefusal{in, text}; };
    if (c.kind == DelaySphere::Other) return {};
    // Every delay is a path length over the speed of light: a sphere without a size has none.
    if (!(c.radius > 0) || !std::isfinite(c.radius))
        return c.kind == DelaySphere::Coated
                   ? refuse(DelayInput::ShellRadius, "The outer radius of the sphere must be greater than 0")
                   : refuse(DelayInput::Radius, "The radius of the sphere must be greater than 0");
    if (c.kind == DelaySphere::Coated) {
        if (c.p < 0) return refuse(DelayInput::Order, "The number of reflections N must not be negative");
        if (c.A < 0) return refuse(DelayInput::CoatA, "The number of chords A in the coating must not be negative");
        if (c.B < 0) return refuse(DelayInput::CoatB, "The number of chords B in the core must not be negative");
        if (!(c.coreRadius > 0)) return refuse(DelayInput::CoreRadius, "The radius of the core must be greater than 0");
        if (!(c.coreIndex > 0))
            return refuse(DelayInput::CoreIndex, "The refractive index of the core must be greater than 0");
        return {};
    }
    if (c.p < 0) return refuse(DelayInput::Order, "The ray order must not be negative");
    if (c.kind == DelaySphere::ModLuneburg && !(c.F > 0)) return refuse(DelayInput::F, "F must be greater than 0");
    if (c.kind == DelaySphere::Luneburg && c.lunC == 0 && c.lunB < 0.5)
        return refuse(DelayInput::LuneburgC, "C must not be 0 when B is less than 0.5");
    if (c.kind == DelaySphere::Traced && !c.profile)
        return refuse(DelayInput::Profile, "There is no refractive-index profile to trace the rays through");
    // The trace advances by step (a fraction of the radius) until the ray leaves the sphere.
    if (c.kind == DelaySphere::Traced && !(c.step > 0 && c.step <= 1))
        return refuse(DelayInput::Profile, "The step of the ray trace must be greater than 0 and at most 1");
    return {};
}

RayDelayTable RayDelays(const TimeDelayContext& c)
{
    RayDelayTable t;
    t.radius = c.radius;
    t.DelaySineLimit = c.mediumIndex != 0 ? c.sphereIndex / c.mediumIndex : 1;
    if (RefuseDelayInputs(c)) {
        t.DelayLastIndex = -1;
        return t;
    }
    switch (c.kind) {
        case DelaySphere::Homogeneous:
            t.gaussian = c.gaussian;
            homogeneous(c, t);
            break;
        case DelaySphere::Coated: coated(c, t); break;
        case DelaySphere::ModLuneburg: modLuneburg(c, t); break;
        case DelaySphere::Luneburg: luneburg(c, t); break;
        case DelaySphere::Traced: traced(c, t); break;
        case DelaySphere::Other: Fan(t, 1000); break;
    }
    return t;
}

double CreepTimePerDegree(double radius, double ns) { return (kTwoPi / 360) * radius / (ns * kLightSpeed); }

std::vector<DelayLeg> SurfaceWaveLegs(const RayDelayTable& t, double ns, double tMin, double tMax, double xMin,
                                      double xMax)
{
    std::vector<DelayLeg> legs;
    if (t.gaussian || t.DelayLastIndex < 1000 || t.DelayTime.size() <= 1000 || !(ns > 0)) return legs;
    const double thG = t.DelayAngle[1000], tG = t.DelayTime[1000];
    if (tG == kNoRay) return legs;
    const double kappa = CreepTimePerDegree(t.radius, ns);
    auto inWindow = [&](double time) { return float(time) >= float(tMin) && float(time) <= float(tMax); };
    // The point of a leg at the window's right edge, interpolated along the leg.
    auto cut = [&](DelayLeg l) {
        l.theta1 = l.theta0 + (tMax - l.t0) / (l.t1 - l.t0) * (l.theta1 - l.theta0);
        l.t1 = tMax;
        return l;
    };
    DelayLeg first{tG, thG, 0, 0}, second;
    bool fold;
    if (thG > t.DelayAngle[999]) {
        // The wave creeps towards larger angles, folds at xMax and runs back to xMin.
        first.theta1 = xMax;
        first.t1 = tG + kappa * (xMax - thG);
        second = {first.t1, xMax, first.t1 + kappa * (xMax - xMin), xMin};
        fold = true;
    } else {
        // Towards smaller angles; it folds back only at the forward direction.
        first.theta1 = xMin;
        first.t1 = tG + kappa * (thG - xMin);
        second = {first.t1, xMin, first.t1 + kappa * (xMax - xMin), xMax};
        fold = xMin == 0;
    }
    if (float(first.t1) < float(tMin)) return legs;
    if (!inWindow(first.t1)) {
        legs.push_back(cut(first));
        return legs;  // the second leg starts beyond the window
    }
    legs.push_back(first);
    if (!fold) return legs;
    if (inWindow(second.t1)) legs.push_back(second);
    else if (float(second.t1) > float(tMax)) legs.push_back(cut(second));
    return legs;
}

DelayLeg CriticalSurfaceWave(double radius, double n1, double ns)
{
    const double ic = ArcSin(n1);
    const double thetaC = 180 - 2 * ic * kDeg;
    const double t0 = 2 * (1 - std::cos(ic)) * radius / kLightSpeed;
    const float t1 = float(t0 + (thetaC / 360) * kTwoPi * radius * (n1 / ns) / kLightSpeed);
    return {t0, thetaC, double(t1), 0};
}

}  // namespace timedomain
