// The angle sums and efficiencies shared by both coated-sphere series.
#include <cmath>

#include "coated/Coated.h"

#include "numerics/Constants.h"
#include "numerics/Mie.h"
#include "numerics/MieAngleSums.h"

namespace coated {

// Fills S1 and S2 by index from 1, entry 0 staying unused. With NANG = 91 the step is 1 degree and
// the last index 181.
void SumAmplitudes(const Coefficients& c, int NANG, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2, int v1,
                   int v2, SeriesContext& ctx)
{
    if (NANG < 2) NANG = 2;
    // A grid that does not fit leaves both arrays empty, so a caller must check their size before
    // indexing.
    if (!numerics::GridFits(NANG)) {
        S1.clear();
        S2.clear();
        return;
    }
    const int last = 2 * NANG - 1;
    S1.assign(std::size_t(last) + 1, numerics::ComplexPair{0.0, 0.0});
    S2.assign(std::size_t(last) + 1, numerics::ComplexPair{0.0, 0.0});
    // The convergence record follows one angle, so the range shrinks to v1 before the limits are
    // applied.
    if (ctx.recordOrders) v2 = v1;
    v1 = std::max(v1, 1);
    v2 = std::min(v2, last);

    // The mirrored grid: an index and its mirror share one base of the vector kernel.
    numerics::MieAngleSums sums;
    sums.setUp(v1, v2, NANG, numerics::kHalfPi / (NANG - 1));
    const int place = ctx.recordOrders ? sums.locate(v1) : -1;

    const int N = c.N();
    for (int n = 1; n <= N; ++n) {
        // The poll comes before an order is added, so a stopped run still scatters a sum of whole
        // orders.
        if (ctx.stopRequested && ctx.stopRequested()) {
            ctx.stopped = true;
            break;
        }
        // n = 1 gives 3/2 and n = 2 gives 5/6. The product is formed in double because n * (n + 1)
        // would overflow an int for large n.
        const double E = (2.0 * n + 1) / (double(n) * (n + 1));
        const cplx a = E * c.a[std::size_t(n)], b = E * c.b[std::size_t(n)];
        sums.addOrder(n, a.real(), a.imag(), b.real(), b.imag());
        if (ctx.recordOrders) {
            numerics::ComplexPair u{0.0, 0.0}, v{0.0, 0.0};
            if (place >= 0) sums.sumsAt(place, u, v);
            const double i1 = u[0] * u[0] + u[1] * u[1], i2 = v[0] * v[0] + v[1] * v[1];
            // Entry n of a curve is the intensity with the series cut after order n, before any
            // division by divideBy. Orders past a curve's end are dropped.
            const double vals[3] = {i1, i2, (i1 + i2) / 2};
            for (int k = 0; k < 3; ++k) {
                auto* curve = ctx.curves[std::size_t(k)];
                if (curve && std::size_t(n) < curve->size()) (*curve)[std::size_t(n)] = vals[k];
            }
        }
        if (ctx.yield) ctx.yield();
    }
    sums.scatter(S1, S2);
    // A divisor of 0 means no scaling.
    const double div = ctx.divideBy != 0 ? ctx.divideBy : 1.0;
    if (div != 1.0) {
        for (int j = 1; j <= last; ++j) {
            S1[std::size_t(j)] = {S1[std::size_t(j)][0] / div, S1[std::size_t(j)][1] / div};
            S2[std::size_t(j)] = {S2[std::size_t(j)][0] / div, S2[std::size_t(j)][1] / div};
        }
    }
}

Efficiencies EfficienciesOf(const Coefficients& c, double y)
{
    Efficiencies e;
    // The efficiencies are divided by y^2: it must be a finite normal double.
    if (!std::isfinite(y) || !(y >= numerics::kMieMinSize)) return e;
    const int N = c.N();
    double sca = 0, ext = 0, g = 0, spread = 0;
    cplx back = 0;
    for (int n = 1; n <= N; ++n) {
        const cplx a = c.a[std::size_t(n)], b = c.b[std::size_t(n)];
        sca += (2.0 * n + 1) * (std::norm(a) + std::norm(b));
        ext += (2.0 * n + 1) * (a.real() + b.real());
        // Same weights as ext but with moduli, so nothing cancels: BHCOAT scales its rounding
        // allowance by this sum.
        spread +=
            (2.0 * n + 1) * (std::fabs(a.real()) + std::fabs(a.imag()) + std::fabs(b.real()) + std::fabs(b.imag()));
        back += (2.0 * n + 1) * (n % 2 ? -1.0 : 1.0) * (a - b);
        g += (2.0 * n + 1) / (double(n) * (n + 1)) * (a * std::conj(b)).real();
        if (n > 1) {
            const cplx a1 = c.a[std::size_t(n - 1)], b1 = c.b[std::size_t(n - 1)];
            // The product of neighbouring orders is added when the higher one is reached, hence n
            // > 1; for n = 2 the weight is 3/2.
            g += (double(n - 1) * (n + 1) / n) * (a * std::conj(a1) + b * std::conj(b1)).real();
        }
    }
    if (!(y > 0)) return e;
    // The factor 2 / y^2 of both sums cancels here, and a sphere that scatters nothing gets 0
    // instead of 0 / 0.
    e.g = sca > 0 ? 2 * g / sca : 0;
    e.Qsca = 2 * sca / (y * y);
    e.Qext = 2 * ext / (y * y);
    e.spread = 2 * spread / (y * y);
    e.Qback = std::norm(back) / (4 * numerics::kPi * y * y);
    return e;
}

}  // namespace coated
