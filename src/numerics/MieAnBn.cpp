#include "numerics/MieAnBn.h"

#include <algorithm>
#include <cmath>

#include "numerics/Mie.h"
#include "numerics/MieKernel.h"

namespace numerics {

int MieStartOrder(int nTerms, double mxAbs) {
    // Above |m x| the downward recurrence converges only after a stretch of
    // the order of |m x|^(1/3) orders; a margin of 20 alone leaves D_n plainly
    // wrong for large, weakly absorbing spheres.
    const double base = std::max<double>(std::max(nTerms, 0), std::floor(mxAbs));
    return static_cast<int>(base) + CLng(15.0 * std::cbrt(mxAbs)) + 20;
}

int MieNStop(double x) { return CLng(x + 4.0 * std::pow(x, 0.3333) + 20.0); }

namespace {
void refuse(MieAnBnContext* ctx, const char* text, const char* title, bool orderAtFault) {
    if (!ctx) return;
    ctx->lastErrorText = text;
    ctx->lastErrorTitle = title;
    if (ctx->reportError) ctx->reportError(ctx->lastErrorText, ctx->lastErrorTitle);
    if (orderAtFault && ctx->markOrderInvalid) ctx->markOrderInvalid();
}
}  // namespace

bool Mie_An_Bn(double x, double RefRel1, double RefRel2, double nt1, ComplexPair& AN, ComplexPair& BN,
               MieAnBnContext* ctx) {
    static constexpr const char* kTitle = "Error in Mie_An_Bn sub-routine";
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
    const int n = CLng(nt1);
    if (n <= 0) return false;

    // Only D_n of the order asked is needed: run the downward recurrence to it.
    const std::uint64_t errorsBefore = ComplexErrorCount();
    const double mxr = x * RefRel1, mxi = x * RefRel2;
    const bool real = (RefRel2 == 0.0);
    double Dr = 0.0, Di = 0.0;
    for (int v = NMx; v > n; --v) {
        if (real)
            Dr = mie_kernel::LogDerivStepReal(Dr, v, mxr);
        else
            mie_kernel::LogDerivStepComplex(Dr, Di, v, mxr, mxi);
    }

    // Upward recurrences of psi and chi to order n.
    double psi0 = std::cos(x), psi1 = std::sin(x);
    double chi0 = -std::sin(x), chi1 = std::cos(x);
    double psi = psi1, chi = chi1;
    for (int k = 1; k <= n; ++k) {
        psi = (2.0 * k - 1.0) * psi1 / x - psi0;
        chi = (2.0 * k - 1.0) * chi1 / x - chi0;
        if (k < n) {
            psi0 = psi1;
            psi1 = psi;
            chi0 = chi1;
            chi1 = chi;
        }
    }
    const mie_kernel::Riccati r{psi, psi1, chi, chi1};
    ComplexPair a{AN}, b{BN};
    if (real)
        mie_kernel::CoefficientsReal(RefRel1, Dr, n, x, r, a, b);
    else
        mie_kernel::CoefficientsComplex(RefRel1, RefRel2, Dr, Di, n, x, r, a, b);
    if (ComplexErrorCount() != errorsBefore) return false;  // reported by the division itself
    AN = a;
    BN = b;
    return true;
}

}  // namespace numerics
