#include "numerics/Mie.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <type_traits>

#include "numerics/MieAngleSums.h"
#include "numerics/MieKernel.h"

namespace numerics {

namespace {

// Scratch kept between calls so that repeated calls do not allocate.
struct MieWorkspace {
    std::vector<double> Dr, Di;       // D_n for n = 0 .. NTerms
    std::vector<double> rho;          // psi_n / psi_(n-1) for n above PsiUpwardLast(x)
    std::vector<double> qr, qi;       // the denominators of D_n while the chains run
    std::vector<double> invN;         // 1 / n for n = 1 .. the longest series so far (invN[0] unused)
    std::vector<ComplexPair> an, bn;  // a_n, b_n after the masks
    std::vector<double> qsca, gsca;   // the efficiency sums as they stand after order n
    MieAngleSums sums;
};

// The per-thread workspace, lent to one series at a time. A series started
// from inside another one's callbacks (progress yields to the event loop)
// gets a workspace of its own instead of overwriting the outer one's.
class WorkspaceLease {
public:
    WorkspaceLease() : nested_(depth() > 0) { ++depth(); }
    ~WorkspaceLease() { --depth(); }
    WorkspaceLease(const WorkspaceLease&) = delete;
    WorkspaceLease& operator=(const WorkspaceLease&) = delete;
    MieWorkspace& get()
    {
        thread_local MieWorkspace shared;
        return nested_ ? own_ : shared;
    }

private:
    static int& depth()
    {
        thread_local int d = 0;
        return d;
    }
    bool nested_;
    MieWorkspace own_;
};

void reportMessage(MieContext& ctx, const std::string& text, const std::string& title)
{
    ctx.lastErrorText = text;
    ctx.lastErrorTitle = title;
    if (ctx.reportError) ctx.reportError(ctx.lastErrorText, ctx.lastErrorTitle);
}

void failRange(MieContext& ctx)
{
    reportMessage(ctx, kBhmieErrorText, kBhmieErrorTitle);
    if (ctx.requestStop) ctx.requestStop();
}

}  // namespace

MieSeriesLength MieSeriesLengthOf(const MieContext& ctx, double x, double RefRel1, double RefRel2)
{
    MieSeriesLength len;
    // A size so small that x^2 leaves the double range has no efficiencies.
    const bool sized = x == 0 || x >= kMieMinSize;
    if (!std::isfinite(x) || !(x >= 0) || !sized || !std::isfinite(RefRel1) || !std::isfinite(RefRel2)) return len;
    const double maxOrder = kMieMaxOrder;
    ComplexAbs(x * RefRel1, x * RefRel2, len.mxAbs);
    if (!(len.mxAbs <= maxOrder)) return len;
    // NStop is formed from x as a 32-bit integer before any option shortens it.
    constexpr double kIntLimit = 2147483647.0;
    if (!(x + 4.0 * std::pow(x, 0.3333) + 20.0 < kIntLimit)) return len;
    len.NStop = MieNStop(x);
    len.NTerms = len.NStop;
    if (ctx.extendSeries) {
        if (!(1.2 * len.NStop < kIntLimit)) return len;
        len.NTerms = CLng(1.2 * len.NStop);
    }
    const bool onlyOne =
        ctx.partialOption == PartialWaveOption::AnOnly || ctx.partialOption == PartialWaveOption::BnOnly;
    if (onlyOne && ctx.overrideSeriesLength) {
        // The override is kept within the orders the arrays may hold.
        const double N = std::isnan(ctx.singleOrder) ? 0.0 : std::clamp(ctx.singleOrder, -1.0, maxOrder);
        len.NTerms = std::max(CLng(N), 0);
    }
    len.lengthFits = true;
    // The limit applies to the start order of the shallow rule; the deeper
    // start of the recurrence is allowed to go beyond it.
    len.shallowStart = std::max<double>(len.NTerms, std::floor(len.mxAbs)) + 20.0;
    len.fits = len.shallowStart <= maxOrder;
    return len;
}

void BHMIE(double x, double RefRel1, double RefRel2, int& NANG, AmplitudeArray& S1, AmplitudeArray& S2, double& Qext,
           double& Qsca, double& Qback, double& Gsca, int nMin1, int nMax1)
{
    MieContext ctx;
    BHMIE(x, RefRel1, RefRel2, NANG, S1, S2, Qext, Qsca, Qback, Gsca, nMin1, nMax1, ctx);
}

void BHMIE(double x, double RefRel1, double RefRel2, int& NANG, AmplitudeArray& S1, AmplitudeArray& S2, double& Qext,
           double& Qsca, double& Qback, double& Gsca, int nMin1, int nMax1, MieContext& ctx)
{
    if (ctx.GaussianBeam && ctx.MIE_Gaussian) {
        ctx.MIE_Gaussian(x, RefRel1, RefRel2, NANG, S1, S2, Qext, Qsca, Qback, Gsca, nMin1, nMax1);
        return;
    }
    if (ctx.stopRequested && ctx.stopRequested()) return;
    if (!ctx.caption.empty() && ctx.setCaption) ctx.setCaption(ctx.caption);

    MieSeriesLimits& L = ctx.limits;
    L.MaxOrder = kMieMaxOrder;
    if (!GridFits(NANG)) {
        failRange(ctx);
        return;
    }
    const int numSAngles = PrepareAmplitudeArrays(NANG, S1, S2);
    const double AngleStep = ctx.AngleStep > 0.0 ? ctx.AngleStep : GridAngleStep(NANG);

    const MieSeriesLength len = MieSeriesLengthOf(ctx, x, RefRel1, RefRel2);
    const double mxAbs = len.mxAbs;
    if (!len.lengthFits) {
        failRange(ctx);
        return;
    }
    L.NStop = len.NStop;
    L.NTerms = len.NTerms;
    const bool convergence = ctx.extendSeries;
    if (convergence && ctx.setXmaxText) ctx.setXmaxText(std::to_string(L.NTerms));
    if (!len.fits) {
        L.NMx = static_cast<int>(len.shallowStart);
        failRange(ctx);
        return;
    }
    if (convergence) {
        // Sized for every order summed and every angle index of the grid.
        const std::size_t size = static_cast<std::size_t>(std::max(L.NTerms, numSAngles)) + 1;
        S1.assign(size, ComplexPair{0.0, 0.0});
        S2.assign(size, ComplexPair{0.0, 0.0});
        for (std::vector<double>* c : ctx.Curve)
            if (c) c->assign(static_cast<std::size_t>(L.NTerms) + 1, 0.0);
    }
    L.NMx = MieStartOrder(L.NTerms, mxAbs);
    const int NTerms = L.NTerms;

    WorkspaceLease lease;
    MieWorkspace& ws = lease.get();
    if (ctx.coefficients) {
        ctx.coefficients->MieAn.assign(static_cast<std::size_t>(NTerms) + 1, ComplexPair{0.0, 0.0});
        ctx.coefficients->MieBn.assign(static_cast<std::size_t>(NTerms) + 1, ComplexPair{0.0, 0.0});
    }

    // Angle set-up: cosines once per call, mirrored half shared on a symmetric grid.
    const int lastIndex = static_cast<int>(S1.size()) - 1;
    ws.sums.setUp(std::max(nMin1, 1), std::min(nMax1, lastIndex), NANG, AngleStep);
    L.NumSAngles = numSAngles;
    // Where the convergence curves read their amplitude.
    const int convPlace = ctx.recordOrders ? ws.sums.locate(ctx.SelAngleFirst) : -1;

    // Downward recurrences of D_n(m x) and, above the orders where the upward
    // recurrence of psi_n(x) is stable, of rho_n = psi_n / psi_(n-1); only the
    // orders summed are kept. The two chains are independent and share one
    // loop so that their divisions overlap.
    const std::uint64_t errorsBefore = ComplexErrorCount();
    std::string firstDivError;
    ScopedComplexErrorSink quiet([&](const std::string& text, const std::string&) {
        if (firstDivError.empty()) firstDivError = text;
    });
    auto divisionFailed = [&]() {
        if (ComplexErrorCount() == errorsBefore) return false;
        reportMessage(ctx, firstDivError, kComplexDivTitle);
        if (ctx.requestStop) ctx.requestStop();
        return true;
    };
    const bool real = (RefRel2 == 0.0);
    const int psiLast = mie_kernel::PsiUpwardLast(x);
    const mie_kernel::Reciprocals inv = mie_kernel::ReciprocalsOf(x, RefRel1, RefRel2);
    ws.Dr.assign(static_cast<std::size_t>(NTerms) + 1, 0.0);
    if (!real) ws.Di.assign(static_cast<std::size_t>(NTerms) + 1, 0.0);
    // Every order above psiLast up to NTerms is written below before it is read.
    ws.rho.resize(static_cast<std::size_t>(NTerms) + 1);
    if (inv.quotients) {
        // The chains' p and q of the orders kept first, divided in a pass of their own: the
        // steps then hold their state in registers, with no call in the loop.
        ws.qr.resize(static_cast<std::size_t>(NTerms) + 1);
        if (!real) ws.qi.resize(static_cast<std::size_t>(NTerms) + 1);
        double* const pr = ws.Dr.data();
        double* const pi = real ? nullptr : ws.Di.data();
        double* const qr = ws.qr.data();
        double* const qi = real ? nullptr : ws.qi.data();
        double* const rhoKept = ws.rho.data();
        auto run = [&](auto complexChain) {
            mie_kernel::DownwardChains chains(inv);
            // The complex chain checks the range of p and q every other step.
            for (int v = L.NMx; v >= 1; --v) {
                if constexpr (complexChain) chains.stepComplex(v, v & 1);
                else chains.stepReal(v);
                if (v - 1 <= NTerms) {
                    double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
                    chains.parts(a, b, c, d);
                    pr[v - 1] = a, qr[v - 1] = c;
                    if constexpr (complexChain) pi[v - 1] = b, qi[v - 1] = d;
                }
                if (v > psiLast) {
                    const double rho = chains.stepRatio(v);
                    if (v <= NTerms) rhoKept[v] = rho;
                }
            }
        };
        const int kept = std::min(NTerms, L.NMx - 1);
        if (real) {
            run(std::false_type{});
            // Four quotients a step: each lane is the same correctly rounded division.
            typedef double V4 __attribute__((vector_size(32)));
            int n = 0;
            for (; n + 3 <= kept; n += 4) {
                V4 p, q;
                __builtin_memcpy(&p, pr + n, sizeof p), __builtin_memcpy(&q, qr + n, sizeof q);
                p = p / q;
                __builtin_memcpy(pr + n, &p, sizeof p);
            }
            for (; n <= kept; ++n) pr[n] = pr[n] / qr[n];
        } else {
            run(std::true_type{});
            int n = 0;
            for (; n + 1 <= kept; n += 2) mie_kernel::DownwardChains::LogDerivTwo(pr + n, pi + n, qr + n, qi + n);
            for (; n <= kept; ++n) mie_kernel::DownwardChains::LogDerivOf(pr[n], pi[n], qr[n], qi[n], pr[n], pi[n]);
        }
    } else {
        double Dr = 0.0, Di = 0.0, rho = 0.0;
        for (int v = L.NMx; v >= 1; --v) {
            if (real) Dr = mie_kernel::LogDerivStepReal(Dr, v, inv);
            else mie_kernel::LogDerivStepComplex(Dr, Di, v, inv);
            if (v - 1 <= NTerms) {
                ws.Dr[v - 1] = Dr;
                if (!real) ws.Di[v - 1] = Di;
            }
            if (v > psiLast) {
                rho = mie_kernel::PsiRatioStep(rho, v, inv);
                if (v <= NTerms) ws.rho[v] = rho;
            }
        }
    }
    if (divisionFailed()) return;

    mie_kernel::RiccatiUpward riccati(x);

    Qsca = 0.0;
    Gsca = 0.0;
    if (ctx.prepareProgress) ctx.prepareProgress();
    const bool progress = ctx.Progress && ctx.reportProgress;
    int lastPercent = -1;

    // Masks of the partial-wave dialog.
    const PartialWaveOption opt = ctx.partialOption;
    const double N = ctx.singleOrder;
    if (opt == PartialWaveOption::Partial) {
        ctx.PartialNMin = CInt(x * ctx.partialFrom);
        ctx.PartialNMax = CInt(x * ctx.partialTo);
    }

    // The reciprocals of the orders are divided once per workspace, not once per series.
    if (ws.invN.size() < static_cast<std::size_t>(NTerms) + 2) {
        const std::size_t from = std::max<std::size_t>(ws.invN.size(), 1);
        ws.invN.resize(std::max<std::size_t>(static_cast<std::size_t>(NTerms) + 2, 2 * ws.invN.size()));
        ws.invN[0] = 0.0;
        for (std::size_t k = from; k < ws.invN.size(); ++k) ws.invN[k] = 1.0 / static_cast<double>(k);
    }
    const double* invOrder = ws.invN.data();

    constexpr int kRun = MieAngleSums::kOrderRun;
    double runTerms[4 * kRun];
    int runFirst = 1;  // the first order not yet in the angle sums
    auto flushRun = [&](int last) {
        ws.sums.addOrders(runFirst, last - runFirst + 1, runTerms);
        runFirst = last + 1;
    };

    // A run of orders is worked ahead of the per-order protocol (progress, curves, Stop) in a
    // loop of its own, where no order waits on the one before but for psi_n, chi_n and the
    // sums: a_n and b_n after the masks, the efficiency sums as they stand after each order
    // (read back on Stop) and the angle-sum terms.
    const std::size_t size = static_cast<std::size_t>(NTerms) + 1;
    ws.an.resize(size);
    ws.bn.resize(size);
    ws.qsca.resize(size);
    ws.gsca.resize(size);
    ComplexPair* const outA = ctx.coefficients ? ctx.coefficients->MieAn.data() : nullptr;
    ComplexPair* const outB = ctx.coefficients ? ctx.coefficients->MieBn.data() : nullptr;
    const int partialMin = ctx.PartialNMin, partialMax = ctx.PartialNMax;
    bool vanished = false;
    double qsca = 0.0, gsca = 0.0;
    ComplexPair lastA{0.0, 0.0}, lastB{0.0, 0.0};
    // Orders from .. to - 1 (at most a run) in three short loops, so that the processor works
    // on several orders at once: psi_n and chi_n, the coefficients, the sums. Returns the first
    // order whose own division needs checking, or 0 (the check covers the run's later ones too).
    auto runOrders = [&, an = ws.an.data(), bn = ws.bn.data(), qs = ws.qsca.data(), gs = ws.gsca.data(),
                      Dr = ws.Dr.data(), Di = ws.Di.data(), rho = ws.rho.data()](int from, int to) {
        mie_kernel::Riccati rr[kRun];
        // Far above x chi_n overflows (psi_n has underflowed long before);
        // the coefficients are then zero to double precision.
        int live;  // the orders from here on have vanished
        {
            mie_kernel::RiccatiUpward up = riccati;
            for (int n = from; n < to; ++n) rr[n - from] = up.next(n, rho[n]);
            riccati = up;
            live = from;
            if (!vanished)
                while (live < to && std::isfinite(rr[live - from].chi)) ++live;
            vanished = live < to;
        }
        int check = 0;
        if (real) {
            int n = from;
            for (; n + 1 < live; n += 2)
                if (!mie_kernel::CoefficientsRealTwo(RefRel1, Dr + n, n, inv, rr + (n - from), an + n, bn + n))
                    for (int k = n; k < n + 2; ++k)
                        mie_kernel::CoefficientsReal(RefRel1, Dr[k], k, inv, rr[k - from], an[k], bn[k]);
            for (; n < live; ++n) mie_kernel::CoefficientsReal(RefRel1, Dr[n], n, inv, rr[n - from], an[n], bn[n]);
        } else {
            int n = from;
            for (; n + 1 < live; n += 2)
                if (!mie_kernel::CoefficientsComplexTwo(RefRel1, RefRel2, Dr + n, Di + n, n, inv, rr + (n - from),
                                                        an + n, bn + n))
                    for (int k = n; k < n + 2; ++k)
                        if (mie_kernel::CoefficientsComplex(RefRel1, RefRel2, Dr[k], Di[k], k, inv, rr[k - from], an[k],
                                                            bn[k]) &&
                            !check)
                            check = k;
            for (; n < live; ++n)
                if (mie_kernel::CoefficientsComplex(RefRel1, RefRel2, Dr[n], Di[n], n, inv, rr[n - from], an[n],
                                                    bn[n]) &&
                    !check)
                    check = n;
        }
        for (int n = live; n < to; ++n) an[n] = bn[n] = ComplexPair{0.0, 0.0};
        double qs1 = qsca, gs1 = gsca;
        ComplexPair a1 = lastA, b1 = lastB;
        const int base = runFirst;
        for (int n = from; n < to && opt != PartialWaveOption::Full; ++n) {
            ComplexPair& a = an[n];
            ComplexPair& b = bn[n];
            const double en = n;
            switch (opt) {
                case PartialWaveOption::Full: break;
                case PartialWaveOption::Partial:
                    if (n < partialMin || n > partialMax) a = b = ComplexPair{0.0, 0.0};
                    break;
                case PartialWaveOption::AnOnly:
                    if (en != N) a = ComplexPair{0.0, 0.0};
                    b = ComplexPair{0.0, 0.0};
                    break;
                case PartialWaveOption::BnOnly:
                    a = ComplexPair{0.0, 0.0};
                    if (en != N) b = ComplexPair{0.0, 0.0};
                    break;
                case PartialWaveOption::ExceptAn:
                    if (en == N) a = ComplexPair{0.0, 0.0};
                    break;
                case PartialWaveOption::ExceptBn:
                    if (en == N) b = ComplexPair{0.0, 0.0};
                    break;
            }
        }
        for (int n = from; n < to; ++n) {
            const ComplexPair a = an[n], b = bn[n];
            const double en = n;
            if (outA) {
                outA[n] = a;
                outB[n] = b;
            }
            const double invN = invOrder[n], invNext = invOrder[n + 1];
            const double fn = (2.0 * en + 1.0) * invN * invNext;
            qs1 += (2.0 * en + 1.0) * (a[0] * a[0] + a[1] * a[1] + b[0] * b[0] + b[1] * b[1]);
            gs1 += fn * (a[0] * b[0] + a[1] * b[1]);
            if (n > 1)
                gs1 += ((en - 1.0) * (en + 1.0) * invN) * (a1[0] * a[0] + a1[1] * a[1] + b1[0] * b[0] + b1[1] * b[1]);
            qs[n] = qs1;
            gs[n] = gs1;
            a1 = a;
            b1 = b;
            double* term = runTerms + 4 * (n - base);
            term[0] = fn * a[0], term[1] = fn * a[1], term[2] = fn * b[0], term[3] = fn * b[1];
        }
        qsca = qs1, gsca = gs1;
        lastA = a1, lastB = b1;
        return check;
    };
    // The convergence curves read the angle sums after every order.
    const int runLength = ctx.recordOrders ? 1 : kRun;
    int workedTo = 0, checkAt = 0;  // the last order worked; the order whose division is to be checked

    const auto t0 = std::chrono::steady_clock::now();
    L.OrderLoop = 0;
    auto coefficientsAt = [&](int n, ComplexPair& a, ComplexPair& b) {
        a = n >= 1 ? ws.an[n] : ComplexPair{0.0, 0.0};
        b = n >= 1 ? ws.bn[n] : ComplexPair{0.0, 0.0};
    };
    for (int n = 1; n <= NTerms; ++n) {
        L.OrderLoop = n;
        if (progress) {
            const double n10 = ctx.NumWavelengths == 1 ? double(n) : double(n) / NTerms + ctx.WavelengthIndex - 1;
            const double n11 = ctx.NumWavelengths == 1 ? double(NTerms) : double(ctx.NumWavelengths);
            const int percent = static_cast<int>(std::floor(n10 * 100.0 / n11));
            if (percent != lastPercent) {
                lastPercent = percent;
                ctx.Progress(n10, n11, 1);
            }
        }
        if (n > workedTo) {
            const int to = std::min(runFirst + runLength, NTerms + 1);
            checkAt = runOrders(n, to);
            workedTo = to - 1;
        }
        if (n == checkAt && divisionFailed()) {
            Qsca = n > 1 ? ws.qsca[n - 1] : 0.0;  // the sums of the orders before it
            Gsca = n > 1 ? ws.gsca[n - 1] : 0.0;
            return;
        }
        if (n == runFirst + runLength - 1) flushRun(n);

        if (ctx.recordOrders) {
            double c1 = 0.0, c2 = 0.0;
            if (convPlace >= 0) {
                ComplexPair s1, s2;
                ws.sums.sumsAt(convPlace, s1, s2);
                c1 = s1[0] * s1[0] + s1[1] * s1[1];
                c2 = s2[0] * s2[0] + s2[1] * s2[1];
            }
            const ComplexPair& a = ws.an[n];
            const ComplexPair& b = ws.bn[n];
            const double values[7] = {c1, c2, (c1 + c2) / 2, a[0], a[1], b[0], b[1]};
            for (int c = 0; c < 7; ++c) {
                std::vector<double>* curve = ctx.Curve[c];
                if (curve && static_cast<std::size_t>(n) < curve->size()) (*curve)[n] = values[c];
            }
        }

        if (ctx.stopRequested && ctx.stopRequested()) {
            // Partial, unnormalised sums are left as they stand after order n; what the run
            // worked beyond it is undone.
            L.OrderLoop = NTerms;
            Qsca = ws.qsca[n];
            Gsca = ws.gsca[n];
            if (outA)
                for (int k = n + 1; k <= workedTo; ++k) outA[k] = outB[k] = ComplexPair{0.0, 0.0};
            if (ctx.coefficients) {
                coefficientsAt(n, ctx.coefficients->RecAn, ctx.coefficients->RecBn);
                coefficientsAt(n - 1, ctx.coefficients->RecAn1, ctx.coefficients->RecBn1);
            }
            if (n >= runFirst) flushRun(n);
            ws.sums.scatter(S1, S2);
            return;
        }
    }
    if (runFirst <= NTerms) flushRun(NTerms);
    Qsca = NTerms >= 1 ? ws.qsca[NTerms] : 0.0;
    Gsca = NTerms >= 1 ? ws.gsca[NTerms] : 0.0;
    const auto t1 = std::chrono::steady_clock::now();
    if (ctx.SpeedCalibration == 0.0) {
        const double seconds = std::chrono::duration<double>(t1 - t0).count();
        if (seconds > 0.0) ctx.SpeedCalibration = seconds;
    }
    L.OrderLoop = 0;
    if (ctx.coefficients) {
        coefficientsAt(NTerms, ctx.coefficients->RecAn, ctx.coefficients->RecBn);
        coefficientsAt(NTerms - 1, ctx.coefficients->RecAn1, ctx.coefficients->RecBn1);
    }
    ws.sums.scatter(S1, S2);

    if (Qsca > 0.0) Gsca = 2.0 * Gsca / Qsca;
    Qsca = Qsca * (2.0 / (x * x));
    const int back = 2 * NANG - 1;
    Qext = (4.0 / (x * x)) * S1[1][0];
    Qback = (S1[back][0] * S1[back][0] + S1[back][1] * S1[back][1]) / (x * (x * kPi));
    if (ctx.divideByX) {
        for (int j = 1; j <= numSAngles; ++j) {
            S1[j][0] /= x;
            S1[j][1] /= x;
            S2[j][0] /= x;
            S2[j][1] /= x;
        }
    }
}

}  // namespace numerics
