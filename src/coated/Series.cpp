// The angle sums and efficiencies shared by both coated-sphere series.
#include <cmath>

#include "coated/Coated.h"
#include "numerics/Constants.h"

namespace coated {

void SumAmplitudes(const Coefficients& c, int NANG, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2, int v1,
                   int v2, SeriesContext& ctx)
{
    if (NANG < 2) NANG = 2;
    const int last = 2 * NANG - 1;
    S1.assign(std::size_t(last) + 1, numerics::ComplexPair{0.0, 0.0});
    S2.assign(std::size_t(last) + 1, numerics::ComplexPair{0.0, 0.0});
    if (ctx.recordOrders) v2 = v1;
    v1 = std::max(v1, 1);
    v2 = std::min(v2, last);

    // Grid points of the forward half whose own index or mirror index lies in the range.
    struct Point {
        double mu;
        int fwd, bwd;  // indices to fill, 0 for none
    };
    std::vector<Point> pts;
    const double step = numerics::kHalfPi / (NANG - 1);
    for (int k = 1; k <= NANG; ++k) {
        const int J = 2 * NANG - k;
        const bool f = k >= v1 && k <= v2;
        const bool b = k < NANG && J >= v1 && J <= v2;
        if (f || b) pts.push_back({std::cos((k - 1) * step), f ? k : 0, b ? J : 0});
    }
    const std::size_t np = pts.size();
    std::vector<double> pi0(np, 0.0), pi1(np, 1.0);
    std::vector<cplx> s1(std::size_t(last) + 1), s2(std::size_t(last) + 1);

    const int N = c.N();
    double sign = 1;  // (-1)^(n-1)
    for (int n = 1; n <= N; ++n) {
        if (ctx.stopRequested && ctx.stopRequested()) {
            ctx.stopped = true;
            break;
        }
        const double E = (2.0 * n + 1) / (double(n) * (n + 1));
        const cplx a = E * c.a[std::size_t(n)], b = E * c.b[std::size_t(n)];
        for (std::size_t i = 0; i < np; ++i) {
            const double mu = pts[i].mu;
            const double p = pi1[i];
            const double t = n * mu * p - (n + 1) * pi0[i];
            if (pts[i].fwd) {
                s1[std::size_t(pts[i].fwd)] += a * p + b * t;
                s2[std::size_t(pts[i].fwd)] += a * t + b * p;
            }
            if (pts[i].bwd) {
                s1[std::size_t(pts[i].bwd)] += sign * (a * p - b * t);
                s2[std::size_t(pts[i].bwd)] += sign * (b * p - a * t);
            }
            pi1[i] = ((2.0 * n + 1) * mu * p - (n + 1) * pi0[i]) / n;
            pi0[i] = p;
        }
        sign = -sign;
        if (ctx.recordOrders) {
            const cplx u = s1[std::size_t(v1)], v = s2[std::size_t(v1)];
            const double i1 = std::norm(u), i2 = std::norm(v);
            const double vals[3] = {i1, i2, (i1 + i2) / 2};
            for (int k = 0; k < 3; ++k) {
                auto* curve = ctx.curves[std::size_t(k)];
                if (curve && std::size_t(n) < curve->size()) (*curve)[std::size_t(n)] = vals[k];
            }
        }
        if (ctx.yield) ctx.yield();
    }
    const double div = ctx.divideBy != 0 ? ctx.divideBy : 1.0;
    for (int j = 1; j <= last; ++j) {
        S1[std::size_t(j)] = {s1[std::size_t(j)].real() / div, s1[std::size_t(j)].imag() / div};
        S2[std::size_t(j)] = {s2[std::size_t(j)].real() / div, s2[std::size_t(j)].imag() / div};
    }
}

Efficiencies EfficienciesOf(const Coefficients& c, double y)
{
    Efficiencies e;
    const int N = c.N();
    double sca = 0, ext = 0, g = 0;
    cplx back = 0;
    for (int n = 1; n <= N; ++n) {
        const cplx a = c.a[std::size_t(n)], b = c.b[std::size_t(n)];
        sca += (2.0 * n + 1) * (std::norm(a) + std::norm(b));
        ext += (2.0 * n + 1) * (a.real() + b.real());
        back += (2.0 * n + 1) * (n % 2 ? -1.0 : 1.0) * (a - b);
        g += (2.0 * n + 1) / (double(n) * (n + 1)) * (a * std::conj(b)).real();
        if (n > 1) {
            const cplx a1 = c.a[std::size_t(n - 1)], b1 = c.b[std::size_t(n - 1)];
            g += (double(n - 1) * (n + 1) / n) * (a * std::conj(a1) + b * std::conj(b1)).real();
        }
    }
    if (!(y > 0)) return e;
    e.g = sca > 0 ? 2 * g / sca : 0;
    e.Qsca = 2 * sca / (y * y);
    e.Qext = 2 * ext / (y * y);
    e.Qback = std::norm(back) / (4 * numerics::kPi * y * y);
    return e;
}

}  // namespace coated
