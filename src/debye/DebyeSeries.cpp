#include "debye/DebyeSeries.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "numerics/Constants.h"

namespace debye {

namespace {

using numerics::AmplitudeArray;

ComplexPair product(const ComplexPair& a, const ComplexPair& b)
{
    return {a[0] * b[0] - a[1] * b[1], a[1] * b[0] + a[0] * b[1]};
}
double abs2(const ComplexPair& a) { return a[0] * a[0] + a[1] * a[1]; }
// Re(a conj b)
double reConj(const ComplexPair& a, const ComplexPair& b) { return a[0] * b[0] + a[1] * b[1]; }

// a^k for a whole k >= 0 by repeated squaring: a few products where a complex power would
// take a logarithm and an exponential.
ComplexPair power(ComplexPair a, int k)
{
    ComplexPair r{1.0, 0.0};
    for (; k > 0; k >>= 1) {
        if (k & 1) r = product(r, a);
        if (k > 1) a = product(a, a);
    }
    return r;
}

bool stopping(const DebyeContext& ctx) { return ctx.stopRequested && ctx.stopRequested(); }

bool resultsFinite(const AmplitudeArray& S1, const AmplitudeArray& S2, int first, int last,
                   std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v)) return false;
    for (int j = first; j <= last; ++j)
        for (const auto* S : {&S1, &S2})
            if (!std::isfinite((*S)[std::size_t(j)][0]) || !std::isfinite((*S)[std::size_t(j)][1])) return false;
    return true;
}

void sizeError(DebyeContext& ctx)
{
    if (ctx.reportError) ctx.reportError(kDebyeSizeErrorText, kDebyeSizeErrorTitle);
    if (ctx.requestStop) ctx.requestStop();
}

}  // namespace

bool DebyeSeriesFits(double x, double mAbs)
{
    const double mx = x * mAbs;
    return mx <= kDebyeMaxOrder && std::floor(std::max(double(DebyeNStop(x)), mx)) + 15 <= kDebyeMaxOrder;
}

int DebyeNStop(double x)
{
    if (!(x >= 0)) return 0;
    const double n = std::nearbyint(x + 4 * std::pow(x, 0.3333) + 20);
    return n < double(INT32_MAX) ? int(n) : INT32_MAX;
}

void DebyeComplex(double x, double RefRel1, double RefRel2, int& NANG, AmplitudeArray& S1, AmplitudeArray& S2,
                  double& Qext, double& Qsca, double& Qback, double& Gsca, int nMin1, int nMax1, DebyeContext& ctx)
{
    ctx.returnedEarly = false;
    ctx.diverges = false;
    ctx.largestR11 = 0;
    ctx.largestR11Order = 0;
    // A grid step whose angles leave the double range has no angles.
    const bool stepHeld = !(ctx.AngleStep > 0) || std::isfinite(ctx.AngleStep * 2.0 * std::max(NANG, 1));
    // The external reflection alone (p = 0) never crosses the sphere: a gain medium's growth
    // inside does not reach it.
    const bool reflectionOnly = ctx.RaySelected && ctx.RayP == 0;
    ctx.coefficients.reflectionOnly = reflectionOnly;
    ctx.refused = !DebyeSeriesDomain(x, RefRel1, RefRel2, reflectionOnly) || !numerics::GridFits(NANG) || !stepHeld;
    if (ctx.refused) {
        if (numerics::GridFits(NANG)) ctx.NumSAngles = numerics::PrepareAmplitudeArrays(NANG, S1, S2);
        if (ctx.reportError) {
            if (!DebyeIndexDomain(x, RefRel1, RefRel2, reflectionOnly))
                ctx.reportError(kDebyeIndexErrorText, kDebyeSizeErrorTitle);
            // A sphere whose m x is beyond the recurrences is too large for the series.
            else if (!(std::hypot(x * RefRel1, x * RefRel2) <= kMaxDebyeOrder) || !(x <= kMaxDebyeOrder))
                ctx.reportError(kDebyeSizeErrorText, kDebyeSizeErrorTitle);
        }
        if (ctx.requestStop) ctx.requestStop();
        return;
    }
    if (ctx.GaussianBeam && ctx.DebyeGaussian) {
        ctx.DebyeGaussian(x, RefRel1, RefRel2, NANG, S1, S2, Qext, Qsca, Qback, Gsca, nMin1, nMax1);
        return;
    }
    if (ctx.termBoxIsZero && x * RefRel2 > 700 && ctx.Mie) {
        ctx.Mie(x, RefRel1, RefRel2, NANG, S1, S2, Qext, Qsca, Qback, Gsca, nMin1, nMax1);
        return;
    }

    const int numSAngles = numerics::PrepareAmplitudeArrays(NANG, S1, S2);
    ctx.NumSAngles = numSAngles;
    Gsca = 0.0;
    Qsca = 0.0;

    const double mxAbs = std::hypot(x * RefRel1, x * RefRel2);
    if (!DebyeSeriesFits(x, std::hypot(RefRel1, RefRel2))) return sizeError(ctx);
    const int nStop = DebyeNStop(x);
    ctx.NStop = nStop;
    ctx.NMx = int(std::floor(std::max(double(nStop), mxAbs)) + 15);

    int nTerms = nStop;
    if (ctx.convergence) {
        nTerms = int(std::nearbyint(1.2 * nStop));
        if (ctx.setXmaxText) ctx.setXmaxText(std::to_string(nTerms));
        ctx.NMx = nTerms;
        // Room for the orders of the curves and for every angle index of the grid.
        const std::size_t size = std::size_t(std::max(nTerms, numSAngles)) + 1;
        S1.assign(size, ComplexPair{0.0, 0.0});
        S2.assign(size, ComplexPair{0.0, 0.0});
        for (int i = 0; i < 3; ++i)
            if (ctx.Curve[std::size_t(i)]) ctx.Curve[std::size_t(i)]->assign(std::size_t(nTerms) + 1, 0.0);
        for (int i = 3; i < 7; ++i)
            if (ctx.Curve[std::size_t(i)]) ctx.Curve[std::size_t(i)]->assign(std::size_t(nTerms) + 1, 0.0);
    }
    ctx.NTerms = nTerms;

    DebyeTables& t = *ctx.tables;
    ctx.coefficients.debyeMethod = true;
    const DebyeTables::Source source{x, RefRel1, RefRel2, nTerms};
    if (!ctx.reuseCoefficients || !(t.source == source)) {
        if (UsesRealRoutine(RefRel1, RefRel2))
            Debye_Coefficients_Real(x, RefRel1, RefRel2, nTerms, t, ctx.coefficients);
        else Debye_Coefficients_Complex(x, RefRel1, RefRel2, nTerms, t, ctx.coefficients);
    }

    // The amplitudes are linear in the coefficients: the masked coefficients of all selected
    // terms are summed per order, and the angle sums run once over the sum. Qsca and Gsca are
    // sums over the terms' own coefficients, without interference between terms.
    std::vector<ComplexPair> sumA(std::size_t(nTerms) + 1, ComplexPair{0.0, 0.0});
    std::vector<ComplexPair> sumB(std::size_t(nTerms) + 1, ComplexPair{0.0, 0.0});
    const std::vector<int>* flags = ctx.RaySelected;
    const int rayP = ctx.RayP;
    const int singleN =
        ctx.singleOrderGraph && ctx.singleOrderN == std::floor(ctx.singleOrderN) ? int(ctx.singleOrderN) : -1;
    int termsDone = 0, lastDone = 0;
    double qsca = 0.0, gsca = 0.0;
    // R11^(p - 1) per order, carried from one selected term to the next: consecutive terms cost
    // one product per order instead of a complex power.
    std::vector<ComplexPair> powE(std::size_t(nTerms) + 1, ComplexPair{1.0, 0.0});
    std::vector<ComplexPair> powM(std::size_t(nTerms) + 1, ComplexPair{1.0, 0.0});
    int powExponent = 0;
    // Only the terms the flags hold can be selected.
    const int lastTerm =
        flags ? int(std::min<std::size_t>(std::size_t(std::max(rayP, -1)) + 1, flags->size())) - 1 : -1;
    for (int p = 0; p <= lastTerm; ++p) {
        if ((*flags)[std::size_t(p)] != 1) continue;
        if (stopping(ctx)) return;
        if (ctx.markTerm) ctx.markTerm(p);
        if (p >= 2 && p - 1 > powExponent) {
            const int step = p - 1 - powExponent;
            for (int n = 1; n <= nTerms; ++n) {
                powE[n] = product(powE[n], step == 1 ? t.R11e[n] : power(t.R11e[n], step));
                powM[n] = product(powM[n], step == 1 ? t.R11m[n] : power(t.R11m[n], step));
            }
            powExponent = p - 1;
        }
        ComplexPair prevA{0.0, 0.0}, prevB{0.0, 0.0};
        for (int n = 1; n <= nTerms; ++n) {
            ComplexPair A, B;
            if (p == 0) {
                A = t.Term0e[n];
                B = t.Term0m[n];
            } else {
                A = product(t.T21e[n], t.T12e[n]);
                if (p >= 2) A = product(A, powE[n]);
                A = {A[0] / 2, A[1] / 2};
                B = product(t.T21m[n], t.T12m[n]);
                if (p >= 2) B = product(B, powM[n]);
                B = {B[0] / 2, B[1] / 2};
            }
            t.MieAn[n] = A;
            t.MieBn[n] = B;
            if (p >= 1 && n == singleN) {
                ctx.OrderLoop = n;
                ctx.returnedEarly = true;
                return;
            }
            const double dn = double(n);
            qsca += (2 * dn + 1) * (abs2(A) + abs2(B));
            gsca += (2 * dn + 1) / (dn * (dn + 1)) * reConj(A, B);
            if (n >= 2) gsca += (dn - 1) * (dn + 1) / dn * (reConj(prevA, A) + reConj(prevB, B));
            prevA = A;
            prevB = B;
            if (ctx.convergence) {
                const double c1 = abs2(A), c2 = abs2(B);
                if (ctx.Curve[0]) (*ctx.Curve[0])[std::size_t(n)] = c1;
                if (ctx.Curve[1]) (*ctx.Curve[1])[std::size_t(n)] = c2;
                if (ctx.Curve[2]) (*ctx.Curve[2])[std::size_t(n)] = (c1 + c2) / 2;
            }
        }
        for (int n = 1; n <= nTerms; ++n) {
            ApplyPartialWaveRule(ctx.coefficients.partial, x, n, t.MieAn[n], t.MieBn[n]);
            sumA[n][0] += t.MieAn[n][0];
            sumA[n][1] += t.MieAn[n][1];
            sumB[n][0] += t.MieBn[n][0];
            sumB[n][1] += t.MieBn[n][1];
        }
        ++termsDone;
        lastDone = p;
    }
    ctx.OrderLoop = nTerms;
    // A sum of terms up to p grows as |R11|^(p - 1) at an order whose internal reflection passes 1
    // in magnitude (an index below 1 with absorption, or a gain medium): the series diverges there
    // and the sum approaches no solution.
    if (termsDone >= 2 && lastDone >= 3) {
        for (int n = 1; n <= nTerms; ++n) {
            const bool te = abs2(product(t.T21e[n], t.T12e[n])) > 0, tm = abs2(product(t.T21m[n], t.T12m[n])) > 0;
            const double r = std::max(te ? std::sqrt(abs2(t.R11e[n])) : 0.0, tm ? std::sqrt(abs2(t.R11m[n])) : 0.0);
            if (r > ctx.largestR11) {
                ctx.largestR11 = r;
                ctx.largestR11Order = n;
            }
        }
        ctx.diverges = ctx.largestR11 > 1 + 1e-9;
    }

    // Angle sums over the summed coefficients, with w_n = -(2n + 1)/(n (n + 1)) folded in.
    std::vector<ComplexPair> wA(std::size_t(nTerms) + 1), wB(std::size_t(nTerms) + 1);
    for (int n = 1; n <= nTerms; ++n) {
        const double dn = double(n);
        const double w = -(2 * dn + 1) / (dn * (dn + 1));
        wA[n] = {w * sumA[n][0], w * sumA[n][1]};
        wB[n] = {w * sumB[n][0], w * sumB[n][1]};
    }
    const double angleStep = ctx.AngleStep > 0 ? ctx.AngleStep : numerics::GridAngleStep(NANG);
    const int first = std::max(1, nMin1);
    const int last = std::min({nMax1, numSAngles, int(S1.size()) - 1});
    // On the symmetric grid index 2 NANG - j lies at 180 degrees - theta_j, where
    // pi_n(-mu) = (-1)^(n-1) pi_n(mu) and tau_n(-mu) = (-1)^n tau_n(mu): one pass over the orders
    // gives both angles.
    const bool symmetric = std::fabs(angleStep - numerics::GridAngleStep(NANG)) <= 1e-15 * angleStep;
    std::vector<double> c1(std::size_t(nTerms) + 1, 0.0), c2(std::size_t(nTerms) + 1, 0.0);
    for (int n = 2; n <= nTerms; ++n) {
        c1[n] = (2.0 * n - 1) / (n - 1);
        c2[n] = double(n) / (n - 1);
    }
    auto inRange = [&](int j) { return j >= first && j <= last; };
    auto count = [&] {
        if (ctx.ProgressDone) *ctx.ProgressDone += termsDone;
        if (ctx.reportProgress && ctx.Progress && ctx.ProgressDone)
            ctx.Progress(*ctx.ProgressDone, ctx.ProgressTotal, 1);
    };
    if (termsDone > 0) {
        for (int j = first; j <= last; ++j) {
            const int mirror = 2 * NANG - j;
            const bool fold = symmetric && mirror != j && inRange(mirror);
            if (fold && mirror < j) continue;  // done with its partner
            if (stopping(ctx)) return;
            const double mu = std::cos((j - 1) * angleStep);
            // Sums over even (e) and odd (o) orders, so that the mirror angle follows by signs.
            double ae1r = 0, ae1i = 0, ao1r = 0, ao1i = 0, be1r = 0, be1i = 0, bo1r = 0, bo1i = 0;
            double ae2r = 0, ae2i = 0, ao2r = 0, ao2i = 0, be2r = 0, be2i = 0, bo2r = 0, bo2i = 0;
            double pim1 = 0.0, pin = 1.0;  // pi_0, pi_1
            for (int n = 1; n <= nTerms; ++n) {
                if (n >= 2) {
                    const double pnew = c1[n] * mu * pin - c2[n] * pim1;
                    pim1 = pin;
                    pin = pnew;
                }
                const double tau = n * mu * pin - (n + 1) * pim1;
                const ComplexPair& a = wA[n];
                const ComplexPair& b = wB[n];
                if (n & 1) {  // pi even in the fold, tau odd
                    ao1r += a[0] * pin, ao1i += a[1] * pin, bo1r += b[0] * tau, bo1i += b[1] * tau;
                    ao2r += a[0] * tau, ao2i += a[1] * tau, bo2r += b[0] * pin, bo2i += b[1] * pin;
                } else {
                    ae1r += a[0] * pin, ae1i += a[1] * pin, be1r += b[0] * tau, be1i += b[1] * tau;
                    ae2r += a[0] * tau, ae2i += a[1] * tau, be2r += b[0] * pin, be2i += b[1] * pin;
                }
            }
            S1[std::size_t(j)] = {ao1r + ae1r + bo1r + be1r, ao1i + ae1i + bo1i + be1i};
            S2[std::size_t(j)] = {ao2r + ae2r + bo2r + be2r, ao2i + ae2i + bo2i + be2i};
            count();
            if (fold) {
                // Mirror: pi_n gets (-1)^(n-1) (odd n: +), tau_n gets (-1)^n (odd n: -).
                S1[std::size_t(mirror)] = {ao1r - ae1r - bo1r + be1r, ao1i - ae1i - bo1i + be1i};
                S2[std::size_t(mirror)] = {-ao2r + ae2r + bo2r - be2r, -ao2i + ae2i + bo2i - be2i};
                count();
            }
        }
    }

    if (qsca > 0) gsca = 2 * gsca / qsca;
    Gsca = gsca;
    Qsca = qsca * 2 / (x * x);
    Qext = S1.size() > 1 ? 4 / (x * x) * S1[1][0] : 0.0;
    Qback = std::size_t(numSAngles) < S1.size() ? abs2(S1[std::size_t(numSAngles)]) / (numerics::kPi * x * x) : 0.0;
    if (!symmetric) {
        // The last index of a grid of another step is not the backward direction: S1(180) from
        // pi_n(-1) = (-1)^(n-1) n (n + 1) / 2 and tau_n(-1) = -pi_n(-1).
        double br = 0, bi = 0;
        for (int n = 1; n <= nTerms; ++n) {
            const double f = (n & 1 ? 0.5 : -0.5) * double(n) * (n + 1);
            br += f * (wA[n][0] - wB[n][0]);
            bi += f * (wA[n][1] - wB[n][1]);
        }
        Qback = termsDone > 0 ? (br * br + bi * bi) / (numerics::kPi * x * x) : 0.0;
    }
    // A gain medium's terms grow as e^(2 x |Im m|) for every crossing of the sphere: beyond the
    // range of numbers they leave infinities or NaN, which are refused rather than returned.
    if (RefRel2 < 0 && !resultsFinite(S1, S2, first, last, {Qext, Qsca, Qback, Gsca})) {
        for (auto* S : {&S1, &S2}) std::fill(S->begin(), S->end(), ComplexPair{0.0, 0.0});
        Qext = Qsca = Qback = Gsca = 0.0;
        ctx.refused = true;
        if (ctx.reportError) ctx.reportError(kDebyeGainErrorText, kDebyeSizeErrorTitle);
        if (ctx.requestStop) ctx.requestStop();
    }
}

}  // namespace debye
