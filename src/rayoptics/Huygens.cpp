#include "rayoptics/Huygens.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "numerics/Constants.h"
#include "numerics/Trig.h"
#include "rayoptics/RayOptics.h"

namespace rayoptics {

namespace {

using numerics::kPi;
using cd = std::complex<double>;
using numerics::kTwoPi;

bool stopping(const HuygensContext& ctx) { return ctx.stopRequested && ctx.stopRequested(); }

// Sizes v to n elements (cleared) a slice at a time, the stop request asked between slices: a
// table of a hundred million rays takes seconds to clear. Memory held beyond what is needed is
// given back before the new table is taken, so the old and the new never add up. False when a
// stop came first.
template <class T>
bool sizeTable(std::vector<T>& v, std::size_t n, const HuygensContext& ctx)
{
    constexpr std::size_t kSlice = std::size_t(1) << 16;
    v.clear();
    if (v.capacity() < n || v.capacity() > 2 * n + kSlice) std::vector<T>().swap(v);
    v.reserve(n);
    while (v.size() < n) {
        if (stopping(ctx)) return false;
        v.resize(std::min(n, v.size() + kSlice));
    }
    return true;
}

// False when a stop ended the trace.
bool traceOrder(double x, double m, int N, int p, HuygensContext& ctx, int& counter)
{
    HuygensRays& t = ctx.rays;
    // The order as a double: 2 p and p - 1 leave the int range at its ends.
    const double P = p;
    double bR = 0;
    if (p >= 2 && m * m >= 1) bR = std::sin(numerics::ArcCos(std::sqrt((m * m - 1) / (P * P - 1))));
    ctx.rainbowSinI = bR;
    for (counter = 0; counter <= N; ++counter) {
        const int k = counter;
        if (stopping(ctx)) return false;
        const double b = double(k) / N;
        const double i = numerics::ArcSin(b), r = numerics::ArcSin(b / m);
        ctx.rayImpact = b;
        ctx.incidenceAngle = i;
        ctx.refractionAngle = r;
        const double D = 2 * i - 2 * P * r + (P - 1) * kPi;
        t.deviation[std::size_t(k)] = D;
        const double ci = std::cos(i), cr = std::cos(r);
        const double rPerp = (ci - m * cr) / (ci + m * cr), rPar = (m * ci - cr) / (m * ci + cr);
        const auto order = [p, P](double rr) { return p == 0 ? -rr : (1 - rr * rr) * std::pow(-rr, P - 1); };
        const double F = i == 0 ? 0 : (2 * P * std::tan(r) / std::tan(i) - 2) * 2 * std::sin(D);
        const double G = F == 0 ? 1e-6 : x * std::sqrt(std::fabs(std::sin(2 * i) / F));
        double aPerp = G * order(rPerp), aPar = G * order(rPar);
        if (D == 0) {
            if (p == 0) aPerp = aPar = x / 2;
            else if (p == 1) aPerp = aPar = 2 * x;
            else if (p == 3) aPerp = aPar = x / 128;
        }
        const double l = std::floor(D / kTwoPi);
        const double h = std::floor((D - 1e-9) / kPi);
        const double q = std::fmod(h, 2.0) == 0 ? -1 : 1;
        const double s = (b > bR || p < 2) ? 1 : -1;
        const double path = -x * ((1 - ci) + 2 * P * m * cr);
        const double phi = path + (kPi / 2) * ((P - 2 * l + s / 2) - q / 2);
        double phiPerp = phi, phiPar = phi;
        if (aPerp < 0) {
            phiPerp += kPi;
            aPerp = -aPerp;
        }
        if (aPar < 0) {
            phiPar += kPi;
            aPar = -aPar;
        }
        t.ampPerp[std::size_t(k)] = aPerp;
        t.phasePerp[std::size_t(k)] = phiPerp;
        t.ampPar[std::size_t(k)] = aPar;
        t.phasePar[std::size_t(k)] = phiPar;
        const double beta = i + P * (kPi - 2 * r);
        t.exitX[std::size_t(k)] = -std::cos(beta);
        t.exitY[std::size_t(k)] = std::sin(beta);
        if (k == 0) {
            t.frontX[0] = 1.5 * std::cos(D);
            t.frontY[0] = 0;
            t.phasePerp[0] -= x / 2;
            t.phasePar[0] -= x / 2;
        } else {
            // The advance along the ray that puts the point on the wavefront of row 0.
            const double ds = (t.phasePerp[std::size_t(k)] - t.phasePerp[0]) / x;
            t.frontX[std::size_t(k)] = t.exitX[std::size_t(k)] + ds * std::cos(D);
            t.frontY[std::size_t(k)] = t.exitY[std::size_t(k)] + ds * std::sin(D);
        }
    }
    return true;
}

}  // namespace

void Huygens(double x, double m, int N, int NANG, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2, int nMin1,
             int nMax1, HuygensContext& ctx)
{
    const auto positive = [](double v) { return std::isfinite(v) && v > 0; };
    ctx.refused = !positive(x) || !positive(m) || !(m * x <= kRayPhaseMaxMx) || N > kMaxHuygensRays;
    if (N < 1 || ctx.refused) return;
    HuygensRays& t = ctx.rays;
    const std::size_t rows = std::size_t(N) + 1;
    for (auto* v :
         {&t.ampPerp, &t.phasePerp, &t.ampPar, &t.phasePar, &t.exitX, &t.exitY, &t.frontX, &t.frontY, &t.deviation})
        if (!sizeTable(*v, rows, ctx)) return;
    int localAngle = 0, localOrder = 0;
    int& angleLoop = ctx.angleLoop ? *ctx.angleLoop : localAngle;
    int& orderLoop = ctx.orderLoop ? *ctx.orderLoop : localOrder;
    const int top = int(std::min(S1.size(), S2.size())) - 1;
    // The wavelet amplitudes with their phases, A e^(i phi), per ray.
    std::vector<cd> w1, w2;
    if (!sizeTable(w1, rows, ctx) || !sizeTable(w2, rows, ctx)) return;

    bool stopped = false;
    for (const int p : ctx.orders) {
        ctx.currentP = p;
        if (!traceOrder(x, m, N, p, ctx, angleLoop)) return;
        for (int k = 0; k <= N; ++k) {
            if (stopping(ctx)) return;
            w1[std::size_t(k)] = std::polar(t.ampPerp[std::size_t(k)], t.phasePerp[std::size_t(k)]);
            w2[std::size_t(k)] = std::polar(t.ampPar[std::size_t(k)], t.phasePar[std::size_t(k)]);
        }
        // One angle: the wavelets of every point at the distance from the reference line,
        // |2 + sign (X cos + Y sin)|, with the phase sign x; the mirror points when asked.
        const auto angle = [&](int j, double sign, bool backward) {
            const double theta = (j - 1) * ctx.angleStep;
            ctx.theta = theta;
            const double c = std::cos(theta), s = std::sin(theta);
            cd sum1 = 0, sum2 = 0;
            for (orderLoop = 0; orderLoop <= N; ++orderLoop) {
                const int k = orderLoop;
                if (stopping(ctx)) {
                    stopped = true;
                    return;
                }
                const double X = t.frontX[std::size_t(k)], Y = t.frontY[std::size_t(k)];
                const double d = std::fabs(2 + sign * (X * c + Y * s));
                cd e = std::polar(1.0, sign * x * d);
                if (k > 0 && (!backward || std::fabs(t.deviation[std::size_t(k)] - theta) < kPi / 6)) {
                    const double dm = std::fabs(2 + sign * (X * c - Y * s));
                    e += std::polar(1.0, sign * x * dm);
                }
                sum1 += w1[std::size_t(k)] * e;
                sum2 += w2[std::size_t(k)] * e;
            }
            if (j <= top) {
                S1[std::size_t(j)][0] += sum1.real();
                S1[std::size_t(j)][1] += sum1.imag();
                S2[std::size_t(j)][0] += sum2.real();
                S2[std::size_t(j)][1] += sum2.imag();
            }
            if (ctx.progress) ctx.progress();
        };
        for (angleLoop = 1; angleLoop <= NANG && !stopped; ++angleLoop) {
            if (stopping(ctx)) return;
            if (angleLoop >= nMin1 && angleLoop <= nMax1) angle(angleLoop, 1, false);
        }
        for (angleLoop = 1; angleLoop <= NANG - 1 && !stopped; ++angleLoop) {
            if (ctx.yield) ctx.yield();
            if (stopping(ctx)) return;
            const int j = 2 * NANG - angleLoop;
            if (j >= nMin1 && j <= nMax1) angle(j, -1, true);
        }
        if (stopped || stopping(ctx)) return;
    }
}

}  // namespace rayoptics
