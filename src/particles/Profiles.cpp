/*
 * Evaluates a radial index profile at one relative radius, and separately chooses the limits and
 * step of a graph axis for index values. ProfileIndex picks a formula by kind and writes n only
 * when it returns true, so a caller must test the result. ProfileAxisFor takes extremes that were
 * already sampled: it sizes top and step from the maximum, then bottom from the minimum, and
 * replaces an unusable combination at the end. Neither keeps state between calls.
 */
#include "particles/Profiles.h"

#include <cmath>

#include "numerics/Constants.h"

namespace particles {

namespace {

using numerics::kPi;

// Half-cosine step from a (at t = lo) to b (at t = hi), zero slope at both ends.
double cosineStep(double a, double b, double t, double lo, double hi)
{
    // The cosine falls from 1 to -1, so a = 1.5 and b = 1.3 give 1.4 midway; hi must differ from
    // lo.
    return (a + b) / 2 + ((a - b) / 2) * std::cos(kPi * (t - lo) / (hi - lo));
}

}  // namespace

bool ProfileIndex(const ProfileParams& p, double t1, double& n)
{
    // Interval tests are strict: a point on a boundary belongs to the interval that begins there,
    // so the divisions by r2 - r1 and the like are only reached inside a non-empty interval.
    switch (p.kind) {
        case InhomProfile::Linear:
            if (t1 < p.r1) n = p.n1;
            else if (t1 < p.r2) n = p.n1 + (p.n2 - p.n1) * (t1 - p.r1) / (p.r2 - p.r1);
            else n = p.n2;
            return true;
        case InhomProfile::Cosine:
            if (t1 < p.r1) n = p.n1;
            else if (t1 < p.r2) n = cosineStep(p.n1, p.n2, t1, p.r1, p.r2);
            else n = p.n2;
            return true;
        case InhomProfile::Tanh:
            if (t1 < p.r1) {
                n = p.n1;
            } else if (t1 < p.r2) {
                // x runs from 2 at r1 to -2 at r2. As tanh(2) is about 0.964, n jumps by about 1.8
                // % of n1 - n2 at each end.
                const double x = 4 * ((p.r1 + p.r2) / 2 - t1) / (p.r2 - p.r1);
                n = (p.n1 + p.n2) / 2 + ((p.n1 - p.n2) / 2) * std::tanh(x);
            } else {
                n = p.n2;
            }
            return true;
        case InhomProfile::ThreeLayer:
            // Only n1 and n4 have flat stretches; n2 and n3 are reached just at r2 and r3. The
            // tests rely on ascending radii.
            if (t1 < p.r1) n = p.n1;
            else if (t1 < p.r2) n = cosineStep(p.n1, p.n2, t1, p.r1, p.r2);
            else if (t1 < p.r3) n = cosineStep(p.n2, p.n3, t1, p.r2, p.r3);
            else if (t1 < p.r4) n = cosineStep(p.n3, p.n4, t1, p.r3, p.r4);
            else n = p.n4;
            return true;
        case InhomProfile::ModLuneburg: {
            // Index 1 at the surface for every F: sqrt(1 + F^2 - t^2) / F.
            if (p.F == 0) return false;
            const double d = 1 + p.F * p.F - t1 * t1;
            if (!(d > 0)) return false;
            n = std::sqrt(d) / p.F;
            return true;
        }
        case InhomProfile::Luneburg: {
            const double d = 2 * p.B - p.C * t1 * t1;
            // A negative radicand still counts as a value here, with a tiny positive index in
            // place of NaN.
            n = d >= 0 ? std::sqrt(d) : 1e-6;
            return true;
        }
        case InhomProfile::Exponential:
            // The centre takes the cap directly, because a negative L would make the power
            // infinite there.
            if (t1 == 0) {
                n = p.nMax;
                return true;
            }
            // With K = 0 the formula's value is J.
            n = p.K != 0 ? p.J + p.K * std::pow(t1, p.L) : p.J;
            if (n > p.nMax) n = p.nMax;
            return true;
        case InhomProfile::Polynomial: n = p.J + p.K * t1 + p.L * t1 * t1 + p.M * t1 * t1 * t1; return true;
        case InhomProfile::Sinusoidal: n = p.J + p.K * std::sin(2 * kPi * p.L * t1 + p.M * kPi / 180); return true;
    }
    return false;
}

}  // namespace particles

namespace particles {

namespace {

// k with 1 <= max / 10^k < 10 for max >= 1 (0 for max below 1), and r = max / 10^k.
void decade(double max, int& k, double& r)
{
    k = 0;
    // Counts one past the wanted exponent, then steps back: 250 stops at k = 3, giving k = 2 and r
    // = 2.5.
    do {
        ++k;
    } while (std::floor(max / std::pow(10.0, k)) != 0 && k < 400);
    --k;
    r = max / std::pow(10.0, k);
}

}  // namespace

ProfileAxis ProfileAxisFor(double max, double min, bool exponential, double nMax, bool specialLuneburg, double C)
{
    ProfileAxis a;
    bool general = true;
    double top = 0, step = 0.1;
    if (exponential) max = nMax;
    const bool usable = std::isfinite(max) && max > 0;
    if (usable && exponential) {
        int k = 0;
        double r = 0;
        decade(max, k, r);
        const double p = std::pow(10.0, k);
        // A cap below 1 has r < 1 and falls through to the general rules, with max already
        // replaced by the cap.
        if (r >= 1) {
            general = false;
            top = max;
            step = r > 7 ? 2 * p : r > 2 ? 0.5 * p : r > 1.6 ? 0.2 * p : 0.1 * p;
        }
    }
    if (usable && general) {
        if (max >= 1) {
            int k = 0;
            double r = 0;
            decade(max, k, r);
            const double p = std::pow(10.0, k);
            step = r > 7 ? p : r > 3.5 ? 0.5 * p : r > 1.5 ? 0.2 * p : r > 1 ? 0.1 * p : 0.2;
            // The first multiple of step above max: 1.52 takes step 0.2 and top 1.6.
            top = step * (1 + std::floor(max / step));
        } else {
            int k = 0;
            double d = std::floor(max);
            while (d <= 0 && k > -400) {
                --k;
                d = std::floor(max / std::pow(10.0, k));
            }
            const double candidate = (d + 1) * std::pow(10.0, k);
            // Rounding up the leading digit may leave too much empty space, so a finer decade is
            // used: 0.34 keeps 0.4, but 0.115 gets 0.12 instead of 0.2.
            if (candidate / max > 1.2) {
                const double p = std::pow(10.0, k - 1);
                top = p * (1 + std::floor(max / p));
            } else {
                top = candidate;
            }
            step = 0.1;
        }
    }
    double bottom = 1;
    // The negated tests also send a NaN minimum to bottom 0. A minimum of 0.87 gives 0.7.
    if (!(min > 0.99999)) {
        bottom = (std::floor(10 * min) - 1) / 10;
        if (!(bottom >= 0.5)) bottom = 0;
    }
    if (specialLuneburg) {
        bottom = 0;
        top = C > 0 ? 2 : 1;
        step = 0.2;
    }
    const double steps = (top - bottom) / step;
    // The range test comes before the conversion, since casting NaN or a huge double to int is
    // undefined.
    int N = std::isfinite(steps) && std::fabs(steps) < 1e6 ? int(std::nearbyint(steps)) : 0;
    if (!usable && !specialLuneburg) N = 0;
    if (!(top > bottom) || N < 1) {
        top = bottom + 1;
        step = 0.2;
        N = 5;
    }
    a.bottom = bottom;
    a.top = top;
    a.step = step;
    a.N = N;
    return a;
}

}  // namespace particles
