/*
 * Adds the light shed by surface waves to the amplitudes S1 and S2, angle by angle. SurfaceWave
 * clears the arrays, lets the context's central beam fill them, then runs either a loop over paths
 * and modes or, for the Exponential model, a separate closed-form loop. The mode constants come
 * from one table built on first use, which the two public Airy accessors also read. The context
 * carries the inputs, the outcome flags and the angle counter, so one context must not serve two
 * calls at once.
 */
#include "rayoptics/SurfaceWave.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <vector>

#include "beam/Factorials.h"
#include "numerics/Airy.h"
#include "numerics/Complex.h"
#include "numerics/Constants.h"
#include "numerics/Trig.h"

namespace rayoptics {

namespace {

using numerics::kPi;
using cd = std::complex<double>;
using numerics::kTwoPi;

// Both arrays are indexed by the mode number itself, so entry 0 stays zero and unused. The zeros
// of Ai are negative and are stored as magnitudes: the first, about -2.338, becomes 2.338, with
// Ai' about 0.701.
struct ModeTables {
    std::array<double, 26> zero{}, deriv{};
    ModeTables()
    {
        for (int k = 1; k <= 25; ++k) {
            zero[std::size_t(k)] = -numerics::AiryZero(k);
            double ai = 0, aip = 0;
            numerics::AiryAi(numerics::AiryZero(k), ai, aip);
            deriv[std::size_t(k)] = aip;
        }
    }
};

const ModeTables& modes()
{
    // A function-local static is built once, on the first call, even when several threads arrive
    // together.
    static const ModeTables t;
    return t;
}

cd expOf(double re, double im)
{
    double a = 0, b = 0;
    numerics::ComplexExp(re, im, a, b);
    return {a, b};
}

// The mode sum of the Lock and Nussenzveig models: sum of e^((-sqrt(3)/2 + i/2) |a_k| u) / Ai'(a_k)^2.
cd modeSum(const SurfaceWaveContext& ctx, double u)
{
    const ModeTables& t = modes();
    cd s = 0;
    for (int k = ctx.jMin; k <= ctx.jMax; ++k) {
        const double ak = t.zero[std::size_t(k)], d = t.deriv[std::size_t(k)];
        // Higher modes fade faster with u. At u = 1 mode 1 has modulus e^(-0.866 * 2.338) /
        // 0.701^2, about 0.27, while at u = 0 nothing is damped and each mode gives 1 / d^2.
        s += expOf(-std::sqrt(3.0) / 2 * ak * u, ak / 2 * u) / (d * d);
    }
    return s;
}

}  // namespace

double SurfaceAiryZero(int k) { return k >= 1 && k <= 25 ? modes().zero[std::size_t(k)] : std::nan(""); }
double SurfaceAiryDerivAtZero(int k) { return k >= 1 && k <= 25 ? modes().deriv[std::size_t(k)] : std::nan(""); }

double SurfaceEmergenceAngle(double m, int p)
{
    const double thetaC = numerics::ArcSin(1 / m);
    double t = p * (kPi - 2 * thetaC);
    // For m = 1.5 the critical angle is 41.8 degrees, so each chord turns the ray by 96.4; p = 4
    // gives 385.5, which is reduced to 25.5.
    if (t > kTwoPi) t -= kTwoPi * std::floor(t / kTwoPi);
    return t;
}

std::vector<double> KhareChordWeights(int p)
{
    // Beyond 170 chords p! leaves the double range: no weights.
    if (p > 170) return {};
    std::vector<double> w(std::size_t(std::max(p, 0)) + 1, 0.0);
    // For p = 3 the weights are 1, 1 and 1/6. A p of zero or less skips the loop and leaves a
    // single zero.
    for (int q = 1; q <= p; ++q)
        w[std::size_t(q)] =
            beam::Factorial(p - 1) / (beam::Factorial(p - q) * beam::Factorial(q - 1)) / beam::Factorial(q);
    return w;
}

double KhareChordSum(const std::vector<double>& weights, double R, double base)
{
    // Rq and bq are running powers, which avoids a pow call per chord. Empty weights give 0.
    double s = 0, Rq = 1, bq = 1;
    for (std::size_t q = 1; q < weights.size(); ++q) {
        Rq *= R;
        bq *= base;
        s += weights[q] * Rq * bq;
    }
    return s;
}

bool SurfaceWaveValid(double m, int p, int jMin, int jMax)
{
    // A NaN index fails m > 1. The mode limits also keep every lookup in the mode table within its
    // 26 entries.
    return m > 1 && p >= 1 && p <= 170 && jMin >= 1 && jMin <= jMax && jMax <= 25;
}

void SurfaceWave(double x, double a, double lambda, double m, int NANG, numerics::AmplitudeArray& S1,
                 numerics::AmplitudeArray& S2, int nMin1, int nMax1, SurfaceWaveContext& ctx)
{
    const auto positive = [](double v) { return std::isfinite(v) && v > 0; };
    ctx.refused = !positive(x) || !positive(a) || !positive(lambda) || !std::isfinite(m) || !numerics::GridFits(NANG);
    ctx.stopped = false;
    // Refusal comes before the arrays are resized. A finite m of 1 or less is not refused: it
    // returns further down with cleared arrays.
    if (ctx.refused) return;
    ctx.numSAngles = 2 * NANG - 1;
    S1.assign(std::size_t(ctx.numSAngles) + 1, numerics::ComplexPair{0, 0});
    S2.assign(std::size_t(ctx.numSAngles) + 1, numerics::ComplexPair{0, 0});
    const int p = ctx.p;
    if (!SurfaceWaveValid(m, p, ctx.jMin, ctx.jMax)) return;
    if (ctx.centralBeam) {
        ctx.centralBeam(S1, S2);
        // The callback may have resized the arrays; the loops below index up to numSAngles, so a
        // shorter array is extended with zeros.
        if (S1.size() < std::size_t(ctx.numSAngles) + 1) S1.resize(std::size_t(ctx.numSAngles) + 1, {0, 0});
        if (S2.size() < std::size_t(ctx.numSAngles) + 1) S2.resize(std::size_t(ctx.numSAngles) + 1, {0, 0});
    }
    const ModeTables& t = modes();
    int localAngle = 0;
    // A reference, so that a stop request can move the caller's counter while the loop runs.
    int& j = ctx.angleLoop ? *ctx.angleLoop : localAngle;
    const auto stopping = [&ctx] {
        if (ctx.stopRequested && ctx.stopRequested()) ctx.stopped = true;
        return ctx.stopped;
    };
    if (stopping()) return;
    // This equals a when x is 2 pi a mediumRI / lambda.
    const double aPrime = x * lambda / (kTwoPi * ctx.mediumRI);
    const double k0 = kTwoPi / lambda;
    const double thetaP = SurfaceEmergenceAngle(m, p);
    // mu and eps are reciprocal, so the Lock and Nussenzveig branches pass the same argument to
    // modeSum, apart from rounding.
    const double mu = std::cbrt(x / 2), eps = std::cbrt(2 / x);
    const double root = std::sqrt(m * m - 1);
    const int sFirst = ctx.paths == SurfacePaths::Long ? 2 : 1;
    const int sLast = ctx.paths == SurfacePaths::Short ? 1 : 2;
    const int first = std::max(nMin1, 1), last = std::min(nMax1, ctx.numSAngles);

    // Khare's chord sums need the binomial weights of the p chords.
    const double fixedPhase = double(float(float(2 * x) + float(4 * kPi * p * aPrime * root / lambda))) + kPi / 12;
    const std::vector<double> chordWeight = KhareChordWeights(p);
    const auto chordSum = [&chordWeight](double R, double base) { return KhareChordSum(chordWeight, R, base); };

    for (j = first; j <= last && ctx.model != SurfaceModel::Exponential; ++j) {
        if (stopping()) return;
        const double theta = (j - 1) * ctx.angleStep;
        cd sum1 = 0, sum2 = 0;
        double M1[3] = {0, 0, 0}, M2[3] = {0, 0, 0}, chi[3] = {0, 0, 0};
        for (int s = sFirst; s <= sLast; ++s) {
            if (s == 1 && theta < thetaP) continue;
            const double tp = s == 1 ? theta : kTwoPi - theta;
            ctx.theta = tp;
            const double R = tp - thetaP;
            // The long path can also fall short of the emergence angle: with thetaP at 250 degrees
            // it contributes nothing for theta above 110.
            if (R < 0) continue;
            const double sinT = std::fabs(std::sin(tp));
            if (ctx.model == SurfaceModel::Khare) {
                // Each path needs its own modulus here, so the sums restart; otherwise both paths
                // add up coherently in them.
                if (ctx.phaseCorrection) sum1 = sum2 = 0;
                const double Lperp = chordSum(R, 2 / root), Lpar = chordSum(R, 2 * m * m / root);
                for (int k = ctx.jMin; k <= ctx.jMax; ++k) {
                    const double ak = t.zero[std::size_t(k)], d = t.deriv[std::size_t(k)];
                    const double T =
                        std::pow(2 / x, 1.0 / 6) * ctx.factor * x / (std::sqrt(sinT) * 2 * std::sqrt(kPi) * d * d);
                    const double beta = k0 + mu * ak / (2 * a);
                    const double phiR = R * aPrime * beta;
                    const double gamma = mu * std::sqrt(3.0) * ak / (2 * a);
                    const double Dperp = R * aPrime * (gamma - root / aPrime);
                    const double Dpar = R * aPrime * (gamma - m * m * root / aPrime);
                    const double phiPerp = phiR + fixedPhase;
                    const double phiPar = tp > kPi ? phiPerp - kPi / 2 : phiPerp;
                    sum1 -= Lperp * T * expOf(-Dperp, phiPerp);
                    sum2 -= Lpar * T * expOf(-Dpar, phiPar);
                }
                if (ctx.phaseCorrection) {
                    M1[s] = std::abs(sum1);
                    M2[s] = std::abs(sum2);
                    // The fitted phase replaces that of the sum and grows by 95 degrees for each
                    // degree of path angle.
                    chi[s] = 171.7444388 - (180 - tp * 180 / kPi) * 95 * kPi / 180;
                }
            } else if (ctx.model == SurfaceModel::Lock) {
                // The extra unit makes the long path lag by a further quarter turn.
                const int P = s == 1 ? p : p + 1;
                const double psi = -kPi * P / 2 - kPi;
                const double A = std::pow(2.0, 1.0 / 6) * std::pow(x, 5.0 / 6) / std::sqrt(kPi * (m * m - 1) * sinT);
                const double phi = 2 * p * x * root + x * R + kPi / 12 + psi;
                const cd term = A * expOf(0, phi) * R * modeSum(ctx, mu * R);
                sum1 += term;
                sum2 += m * m * term;
            } else {
                const double A = 2 * x * std::sqrt(std::fabs(eps / (kTwoPi * std::sin(tp))));
                const double phi = x * R - 15.70796326794895 / 12;
                const cd term = A * expOf(0, phi) * R * modeSum(ctx, R / eps);
                sum1 += term;
                sum2 += m * m * term;
            }
        }
        numerics::ComplexPair& s1 = S1[std::size_t(j)];
        numerics::ComplexPair& s2 = S2[std::size_t(j)];
        if (ctx.phaseCorrection && ctx.model == SurfaceModel::Khare) {
            // A path that was skipped still has modulus 0 and adds nothing.
            for (int s = 2; s >= 1; --s) {
                s1[0] += M1[s] * std::cos(chi[s]);
                s1[1] += M1[s] * std::sin(chi[s]);
                s2[0] += M2[s] * std::cos(chi[s]);
                s2[1] += M2[s] * std::sin(chi[s]);
            }
        } else {
            s1[0] += sum1.real();
            s1[1] += sum1.imag();
            s2[0] += sum2.real();
            s2[1] += sum2.imag();
        }
    }

    if (ctx.model == SurfaceModel::Exponential) {
        for (j = first; j <= last; ++j) {
            if (stopping()) return;
            const double theta = (j - 1) * ctx.angleStep, psi = kPi - theta;
            const double sinT = std::fabs(std::sin(theta));
            // Other orders have no fitted amplitude, and a zero sine would divide by zero; such
            // angles keep the central beam's values.
            if (sinT == 0 || (p != 1 && p != 2)) continue;
            const double G = 0.00022 * x * (p == 2 ? 250 : 0.4) / std::sqrt(sinT);
            // d belongs to the short path and u to the long one, both relative to the backward
            // direction, where they equal 1. With x = 100 and psi = 0.1 they are 1.65 and 0.61.
            double d = std::exp(0.05 * x * psi), u = std::exp(-0.05 * x * psi);
            const double o = 2 * kPi / 3 - x * psi / 1.03, tt = 2 * kPi / 3 + x * psi / 1.03;
            if (ctx.paths == SurfacePaths::Short) u = 0;
            if (ctx.paths == SurfacePaths::Long) d = 0;
            const double h = 5 * kPi / 6;
            S2[std::size_t(j)][0] += G * (d * std::cos(o) + u * std::cos(tt));
            S2[std::size_t(j)][1] += G * (d * std::sin(o) + u * std::sin(tt));
            // S1 has a quarter of the S2 amplitude, its two paths shifted by h in opposite senses.
            S1[std::size_t(j)][0] += 0.25 * G * (d * std::cos(h + o) + u * std::cos(tt - h));
            S1[std::size_t(j)][1] += 0.25 * G * (d * std::sin(h + o) + u * std::sin(tt - h));
        }
    }
    // The axis has sin = 0 in the amplitudes: the first and last angles take their neighbours.
    if (nMin1 == 1 && ctx.numSAngles >= 2) {
        // The copy replaces the whole value, central beam included. A stop returns earlier and so
        // skips it.
        S1[1] = S1[2];
        S2[1] = S2[2];
    }
    if (nMax1 == ctx.numSAngles && nMax1 >= 2) {
        S1[std::size_t(nMax1)] = S1[std::size_t(nMax1) - 1];
        S2[std::size_t(nMax1)] = S2[std::size_t(nMax1) - 1];
    }
}

}  // namespace rayoptics
