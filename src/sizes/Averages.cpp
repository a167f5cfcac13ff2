/*
 * Sets the core and outer radius of each sample's coated sphere, folds the samples' complex
 * amplitudes into weighted running sums, and turns such sums back into amplitudes. Sums need a
 * reset to their size before samples are added, because adding clips the angle range to that size.
 * Phase survives only in the S2 S1* sums; the power sums drop it and give back real amplitudes.
 */
#include "sizes/Averages.h"

#include <algorithm>
#include <cmath>

namespace sizes {

// A zero s gives core -1, which the final test rejects. With FixedCoating, c = 3 and s = 5 mean a
// coating of 2: r = 4 gives core 2, while r = 1 gives -1 and ok stays false.
CoatedRadii CoatedSampleRadii(CoatRule rule, double c, double s, double r)
{
    CoatedRadii out;
    out.outer = r;
    switch (rule) {
        case CoatRule::FixedRatio: out.core = s != 0 ? c / s * r : -1; break;
        case CoatRule::FixedCore: out.core = c; break;
        case CoatRule::FixedCoating: out.core = r - (s - c); break;
    }
    out.ok = std::isfinite(out.core) && out.core >= 0 && out.core <= out.outer && r > 0;
    return out;
}

void AngleSums::reset(std::size_t size)
{
    for (auto* v : {&i1, &i2, &re21, &im21}) v->assign(size, 0.0);
}

void AngleSums::add(const numerics::AmplitudeArray& S1, const numerics::AmplitudeArray& S2, int first, int last,
                    double weight)
{
    // An empty array makes top -1, so the loop does not run.
    const int top = int(std::min({S1.size(), S2.size(), i1.size()})) - 1;
    for (int j = std::max(first, 0); j <= std::min(last, top); ++j) {
        const std::size_t k = std::size_t(j);
        const double ar = S1[k][0], ai = S1[k][1], br = S2[k][0], bi = S2[k][1];
        i1[k] += weight * (ar * ar + ai * ai);
        i2[k] += weight * (br * br + bi * bi);
        // S2 S1* = (br + i bi)(ar - i ai)
        re21[k] += weight * (br * ar + bi * ai);
        im21[k] += weight * (bi * ar - br * ai);
    }
}

void PowerSums::reset(std::size_t size, bool inMagnitude)
{
    p1.assign(size, 0.0);
    p2.assign(size, 0.0);
    r3 = 0;
    magnitude = inMagnitude;
}

void PowerSums::add(const numerics::AmplitudeArray& S1, const numerics::AmplitudeArray& S2, int first, int last,
                    double weight, double r)
{
    const int top = int(std::min({S1.size(), S2.size(), p1.size()})) - 1;
    for (int j = std::max(first, 0); j <= std::min(last, top); ++j) {
        const std::size_t k = std::size_t(j);
        const double a = S1[k][0] * S1[k][0] + S1[k][1] * S1[k][1];
        const double b = S2[k][0] * S2[k][0] + S2[k][1] * S2[k][1];
        // Magnitude mode averages |S| itself: values 1 and 3 at weight 0.5 give 2, not the root of
        // their mean square 5.
        p1[k] += weight * (magnitude ? std::sqrt(a) : a);
        p2[k] += weight * (magnitude ? std::sqrt(b) : b);
    }
    r3 += weight * r * r * r;
}

double PowerSums::volumeScale(double r0) const
{
    // A zero r3 divides to infinity or NaN, which the next line turns into 0.
    const double s = r0 * r0 * r0 / r3;
    return r3 > 0 && std::isfinite(s) ? s : 0.0;
}

void PowerSums::amplitudes(numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2, int first, int last,
                           double scale) const
{
    const int top = int(std::min({S1.size(), S2.size(), p1.size()})) - 1;
    for (int j = std::max(first, 0); j <= std::min(last, top); ++j) {
        const std::size_t k = std::size_t(j);
        const double a = scale * p1[k], b = scale * p2[k];
        // The scale acts before the root, so in intensity mode a sum of 16 at scale 0.25 gives
        // amplitude 2.
        S1[k] = {magnitude ? a : std::sqrt(std::max(a, 0.0)), 0.0};
        S2[k] = {magnitude ? b : std::sqrt(std::max(b, 0.0)), 0.0};
    }
}

void EquivalentAmplitudes(double i1, double i2, double re21, double im21, numerics::ComplexPair& a1,
                          numerics::ComplexPair& a2)
{
    // With a1 = sqrt(u) real and a2 = c / sqrt(u), c = re21 + i im21: |a2|^2 - |a1|^2 = D needs
    // u^2 + D u - |c|^2 = 0, whose root u >= 0 always exists.
    const double D = i2 - i1, c2 = re21 * re21 + im21 * im21;
    const double root = std::sqrt(D * D + 4 * c2);
    // For i1 = 5, i2 = 2, c = 2: D = -3, root = 5, u = 4, so a1 = 2 and a2 = 1. The difference 3
    // and the product 2 are kept, not i1 and i2 themselves.
    const double u = D > 0 ? 2 * c2 / (D + root) : (root - D) / 2;  // no cancellation either way
    if (u > 0 && std::isfinite(u)) {
        const double a = std::sqrt(u);
        a1 = {a, 0.0};
        a2 = {re21 / a, im21 / a};
    } else {
        // Reached with finite sums only when c = 0 and D >= 0; a2 then carries the whole
        // difference.
        a1 = {0.0, 0.0};
        a2 = {std::sqrt(std::max(D, 0.0)), 0.0};
    }
}

}  // namespace sizes
