#include "numerics/MieAnBn.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "numerics/Mie.h"
#include "numerics/MieKernel.h"

namespace numerics {

int MieStartOrder(int nTerms, double mxAbs)
{
    // Above |m x| the downward recurrence converges only after a stretch of
    // the order of |m x|^(1/3) orders; a margin of 20 alone leaves D_n plainly
    // wrong for large, weakly absorbing spheres.
    // |m x| that is not a number or below 0 counts as 0, and one beyond the longest series as
    // that series: the order stays a 32-bit integer.
    mxAbs = mxAbs >= 0 ? std::min(mxAbs, double(kMieMaxOrder)) : 0.0;
    const double base = std::max<double>(std::max(nTerms, 0), std::floor(mxAbs));
    return static_cast<int>(std::min(base + CLng(15.0 * std::cbrt(mxAbs)) + 20, double(INT32_MAX)));
}

int MieNStop(double x)
{
    // A size that is not a number or below 0 counts as 0, one beyond the longest series as that
    // series: the order stays a 32-bit integer.
    x = x >= 0 ? std::min(x, double(kMieMaxOrder)) : 0.0;
    return CLng(x + 4.0 * std::pow(x, 0.3333) + 20.0);
}

namespace {
void refuse(MieAnBnContext* ctx, const char* text, const char* title, bool orderAtFault)
{
    if (!ctx) return;
    ctx->lastErrorText = text;
    ctx->lastErrorTitle = title;
    if (ctx->reportError) ctx->reportError(ctx->lastErrorText, ctx->lastErrorTitle);
    if (orderAtFault && ctx->markOrderInvalid) ctx->markOrderInvalid();
}
}  // namespace

bool Mie_An_Bn(double x, double RefRel1, double RefRel2, double nt1, ComplexPair& AN, ComplexPair& BN,
               MieAnBnContext* ctx)
{
    static constexpr const char* kTitle = "Error in Mie_An_Bn sub-routine";
    if (!std::isfinite(x) || !std::isfinite(RefRel1) || !std::isfinite(RefRel2) || std::isnan(nt1)) {
        refuse(ctx, "Reduce radius or increase wavelength", kTitle, false);
        return false;
    }
    double mxAbs = 0.0;
    ComplexAbs(x * RefRel1, x * RefRel2, mxAbs);
    const int nStop = MieNStop(x);
    // The highest order accepted: the start order the series used before its
    // depth was made to follow |m x|.
    const double limit = std::max<double>(nStop, std::floor(mxAbs)) + 20.0;
    if (mxAbs > kMieMaxOrder || limit > kMieMaxOrder) {
        refuse(ctx, "Reduce radius or increase wavelength", kTitle, false);
        return false;
    }
    const int NMx = MieStartOrder(nStop, mxAbs);
    if (ctx) ctx->NMx = NMx;
    if (nt1 > limit) {
        refuse(ctx, "nt2 > NMX", kTitle, true);
        return false;
    }
    if (!(nt1 > 0)) return false;  // also an order that is no number
    const int n = CLng(nt1);
    if (n <= 0) return false;

    // Only D_n of the order asked is needed: run the downward recurrence to it.
    // The ratios rho_k = psi_k / psi_(k-1) run alongside from the same start
    // as in the full series, so that psi_n comes out bit for bit the same;
    // those of the orders 1 .. n the upward pass needs are kept.
    const std::uint64_t errorsBefore = ComplexErrorCount();
    const bool real = (RefRel2 == 0.0);
    const int psiLast = mie_kernel::PsiUpwardLast(x);
    const mie_kernel::Reciprocals inv = mie_kernel::ReciprocalsOf(x, RefRel1, RefRel2);
    const bool ratios = n > psiLast;
    // Per-thread scratch: written and read below with no callback in between.
    thread_local std::vector<double> rhoKept;
    if (ratios) rhoKept.resize(static_cast<std::size_t>(n) + 1);
    double Dr = 0.0, Di = 0.0, rho = 0.0;
    if (inv.quotients) {
        // The steps of the full series, in its order; D is formed at order n only.
        mie_kernel::DownwardChains chains(inv);
        for (int v = NMx; v > n; --v) {
            if (real) chains.stepReal(v);
            else chains.stepComplex(v);
            if (ratios) chains.stepRatio(v);
        }
        if (real) Dr = chains.logDerivReal();
        else chains.logDerivComplex(Dr, Di);
        for (int v = n; v > psiLast; --v) rhoKept[v] = chains.stepRatio(v);
    } else {
        for (int v = NMx; v > n; --v) {
            if (real) Dr = mie_kernel::LogDerivStepReal(Dr, v, inv);
            else mie_kernel::LogDerivStepComplex(Dr, Di, v, inv);
            if (ratios) rho = mie_kernel::PsiRatioStep(rho, v, inv);
        }
        for (int v = n; v > psiLast; --v) {
            rho = mie_kernel::PsiRatioStep(rho, v, inv);
            rhoKept[v] = rho;
        }
    }

    // psi and chi upward to order n.
    mie_kernel::RiccatiUpward riccati(x);
    mie_kernel::Riccati r{};
    for (int k = 1; k <= n; ++k) r = riccati.next(k, k > psiLast ? rhoKept[k] : 0.0);
    ComplexPair a{AN}, b{BN};
    if (!std::isfinite(r.chi))
        a = b = ComplexPair{0.0, 0.0};  // chi_n overflowed: zero to double precision, as in the series
    else if (real) mie_kernel::CoefficientsReal(RefRel1, Dr, n, inv, r, a, b);
    else mie_kernel::CoefficientsComplex(RefRel1, RefRel2, Dr, Di, n, inv, r, a, b);
    if (ComplexErrorCount() != errorsBefore) return false;  // reported by the division itself
    AN = a;
    BN = b;
    return true;
}

}  // namespace numerics
