// The coated sphere with absorbing core or coating. The coefficients come from logarithmic
// derivatives D1 = psi'/psi (downward recurrence, stable at every complex argument), D3 = xi'/xi
// (from the product psi xi, upward) and the ratio psi(z1) xi(z2) / (xi(z1) psi(z2)) of the
// coating, so that no function is formed that could leave the range of a double: a strongly
// absorbing coating is where the classical upward form fails.
#include <algorithm>
#include <cmath>
#include <limits>

#include "coated/Coated.h"

#include "numerics/Constants.h"
#include "numerics/Mie.h"

namespace coated {

namespace {

const cplx I(0.0, 1.0);
// The rounding of a coefficient that the efficiency check allows, in units of its modulus per
// order of the series.
constexpr double kRoundingUnits = 4;

cplx guarded(cplx z) { return z == cplx(0.0, 0.0) ? cplx(1e-16, 0.0) : z; }

// a / b with one real division where |a| and |b| lie well inside the range of a double (the
// library's general division costs several times as much, and these quotients sit on the
// recurrences' critical path); elsewhere, and for NaN, by the library.
inline cplx quot(const cplx& a, const cplx& b)
{
    const double ar = a.real(), ai = a.imag(), br = b.real(), bi = b.imag();
    const double s = br * br + bi * bi, am = std::fabs(ar) + std::fabs(ai);
    if (s >= 0x1p-600 && s <= 0x1p600 && am <= 0x1p400) {
        const double d = 1.0 / s;
        return cplx((ar * br + ai * bi) * d, (ai * br - ar * bi) * d);
    }
    return a / b;
}
inline cplx recip(const cplx& b) { return quot(1.0, b); }

// D1_n(z) for n = 0..N into d, by downward recurrence from well above max(N, |z|). The
// tables are reused from call to call (their capacity stays), so that a series allocates
// nothing once the first one of its size has run.
void D1Down(cplx z, int N, std::vector<cplx>& d)
{
    const double az = std::abs(z);
    const int start = int(std::ceil(std::max(double(N), az) + 15 * std::cbrt(az) + 20));
    d.assign(std::size_t(std::max(start, N)) + 1, cplx(0.0, 0.0));
    cplx cur(0.0, 0.0);
    const cplx iz = recip(z);
    for (int n = start; n >= 1; --n) {
        const cplx nz = double(n) * iz;
        cur = nz - recip(guarded(cur + nz));
        if (n - 1 <= N) d[std::size_t(n - 1)] = cur;
    }
    d.resize(std::size_t(N) + 1);
}

// e^w - 1 without the cancellation of e^w against 1 for a small |w|.
cplx expm1c(cplx w)
{
    const double a = w.real(), b = w.imag(), h = std::sin(0.5 * b);
    return {std::expm1(a) * std::cos(b) - 2.0 * h * h, std::exp(a) * std::sin(b)};
}

// (1 - e^(2iz)) / 2 = psi_0 xi_0 without overflow for Im z >= 0 (passive media).
cplx psiXi0(cplx z) { return -0.5 * expm1c(2.0 * I * z); }

// D3_n(z) for n = 0..N from D1: psi_n xi_n by its recurrence, D3 = D1 + i / (psi xi); with
// them the ratios P = D1 + n/z and X = D3 + n/z (n >= 1), in the same pass.
void D3Up(cplx z, const std::vector<cplx>& d1, std::vector<cplx>& d3, std::vector<cplx>& P, std::vector<cplx>& X)
{
    const int N = int(d1.size()) - 1;
    d3.resize(d1.size());
    cplx px = psiXi0(z);
    d3[0] = I;
    const cplx iz = recip(z);
    for (int n = 1; n <= N; ++n) {
        const cplx nz = double(n) * iz;
        // psi_n / psi_(n-1) = n/z - D1_(n-1) = 1 / P_n and xi_(n-1) / xi_n = X_n = D3_n + n/z =
        // 1 / (n/z - D3_(n-1)). Each ratio is taken from the form whose value is the larger:
        // the other forms the small value as the difference of two values near n/z, and would
        // lose its digits at every order (above |z|, where psi_n falls and xi_n grows, a
        // coating of index 1e-4 at a size of 1e4 lost all of them; near a zero of psi_n at a
        // real argument the other way round).
        const cplx down = nz - d1[std::size_t(n - 1)], p = d1[std::size_t(n)] + nz;
        const cplx up = nz - d3[std::size_t(n - 1)];
        const bool falls = std::norm(down) >= std::norm(p);
        P[std::size_t(n)] = falls ? recip(guarded(down)) : p;
        px *= falls ? down * up : quot(up, guarded(p));
        // D3 = D1 + i / (psi xi) cancels near a zero of psi_n (a real argument), where both
        // terms are large: there D3 comes from its upward recurrence 1 / (n/z - D3_(n-1)) - n/z,
        // which such an argument keeps stable.
        const cplx d3n = d1[std::size_t(n)] + quot(I, guarded(px));
        d3[std::size_t(n)] = std::norm(d1[std::size_t(n)]) > 64 * std::norm(d3n) ? recip(guarded(up)) - nz : d3n;
        const cplx x = d3[std::size_t(n)] + nz;
        X[std::size_t(n)] = std::norm(x) >= std::norm(up) ? x : recip(guarded(up));
    }
}

// The functions of one argument z that the series reads, orders 0..N: the logarithmic
// derivatives D1 = psi'/psi and D3 = xi'/xi, and the ratios P = psi_(n-1)/psi_n = D1 + n/z and
// X = xi_(n-1)/xi_n = D3 + n/z. For |z| below 1 every order lies above |z|: P comes from its
// own downward recurrence and X from the upward one of xi, which is dominant there. Forming them
// from the D instead would take the small ratio as the difference of two values near n/z, which
// cancels to nothing once |z|^2 falls below the rounding of n^2 (a core of 1e-8 of the
// wavelength).
struct ArgFunctions {
    std::vector<cplx> d1, d3, P, X;
    void fill(cplx z, int N)
    {
        P.resize(std::size_t(N) + 1);
        X.resize(std::size_t(N) + 1);
        if (std::abs(z) >= 1.0) {
            D1Down(z, N, d1);
            D3Up(z, d1, d3, P, X);
            return;
        }
        const cplx iz = recip(z);
        d1.resize(std::size_t(N) + 1);
        d3.resize(std::size_t(N) + 1);
        const int top = N + 20;  // |z| < 1: psi_n/psi_(n-1) ~ z/(2n+1) settles within a few orders
        cplx inv(0.0, 0.0);      // psi_(n+1)/psi_n, 0 far above
        for (int n = top; n >= 1; --n) {
            const cplx p = double(2 * n + 1) * iz - inv;
            if (n <= N) P[std::size_t(n)] = p;
            inv = recip(p);
        }
        X[0] = I;  // xi_(-1)/xi_0 = e^(iz) / (-i e^(iz))
        d1[0] = recip(std::tan(z));
        d3[0] = I;
        for (int n = 1; n <= N; ++n) {
            const cplx nz = double(n) * iz;
            X[std::size_t(n)] = recip(double(2 * n - 1) * iz - X[std::size_t(n - 1)]);
            d1[std::size_t(n)] = P[std::size_t(n)] - nz;
            d3[std::size_t(n)] = X[std::size_t(n)] - nz;
        }
    }
    // D1 alone, where no other function of z is read (the core's own argument). From |z| = 1
    // on the downward recurrence gives it directly; below, it comes from the ratio P as in fill.
    void fillD1(cplx z, int N)
    {
        if (std::abs(z) >= 1.0) return D1Down(z, N, d1);
        fill(z, N);
    }
};

// psi_0(z1) xi_0(z2) / (xi_0(z1) psi_0(z2)).
cplx ratio0(cplx z1, cplx z2)
{
    if (z1.imag() >= 0 && z2.imag() >= 0)
        return std::exp(2.0 * I * (z2 - z1)) * expm1c(2.0 * I * z1) / guarded(expm1c(2.0 * I * z2));
    return expm1c(-2.0 * I * z1) / guarded(expm1c(-2.0 * I * z2));
}

// The pair (a, b) times one power of 2 that brings the larger near 1 (exact, so that a quotient
// of combinations of the two is unchanged), where they lie far from it: the core terms grow as
// 1 / x for a small core, and their products with the functions of the coating would leave the
// double range.
// The scaling itself is rare and kept out of line, so that the test stays in the series' loop.
[[gnu::noinline]] void scaleDown(cplx& a, cplx& b, double s)
{
    const int e = std::ilogb(s);
    a = {std::ldexp(a.real(), -e), std::ldexp(a.imag(), -e)};
    b = {std::ldexp(b.real(), -e), std::ldexp(b.imag(), -e)};
}
inline void balance(cplx& a, cplx& b)
{
    const double s = std::max(std::fabs(a.real()) + std::fabs(a.imag()), std::fabs(b.real()) + std::fabs(b.imag()));
    if (s > 0x1p200 && std::isfinite(s)) scaleDown(a, b, s);
}

}  // namespace

int CoatedOrders(double y)
{
    const double v = y + 4 * std::pow(y, 0.3333) + 20;
    return std::isfinite(v) && v < 1e8 ? int(std::nearbyint(v)) : 0;  // halves to even
}

Coefficients LayeredCoefficients(double x, double y, cplx m1, cplx m2, int N)
{
    Coefficients c;
    if (N > kCoatedMaxOrder) return c;  // beyond the longest series: no coefficients
    c.a.assign(std::size_t(N) + 1, 0.0);
    c.b.assign(std::size_t(N) + 1, 0.0);
    if (N < 1 || !(y > 0)) return c;
    // The downward recurrences start above |m x|: arguments beyond the longest series, or not
    // finite, have no coefficients (they stay 0).
    const auto held = [](cplx z) { return std::isfinite(std::abs(z)) && std::abs(z) <= kCoatedMaxOrder; };
    if (!held(m1 * x) || !held(m2 * x) || !held(m2 * y) || !(y <= kCoatedMaxOrder) || y < numerics::kMieMinSize)
        return c;
    if (x > y) return c;  // a core larger than the particle: no sphere, no coefficients
    const bool core = CoreMatters(x, y);
    const cplx z11 = m1 * x, z21 = m2 * x, z22 = m2 * y, zy(y, 0.0);

    // Per-thread tables: nothing runs between their filling and their last reading.
    thread_local ArgFunctions f22, fy, f11, f21;
    f22.fill(z22, N);
    fy.fill(zy, N);
    cplx Q = 0;
    if (core) {
        f11.fillD1(z11, N);
        f21.fill(z21, N);
        Q = ratio0(z21, z22);
    }
    const std::vector<cplx>&d22 = f22.d1, &d3_22 = f22.d3, &dy = fy.d1, &d3y = fy.d3;
    cplx R = psiXi0(-zy);  // psi_0(y) / xi_0(y) = (1 - e^(-2iy)) / 2
    const cplx im2 = recip(m2);

    for (int n = 1; n <= N; ++n) {
        const std::size_t k = std::size_t(n);
        cplx Ha = d22[k], Hb = d22[k];
        if (core) [[likely]] {  // else GCC takes it for cold and calls the library for every complex product
            const cplx d11 = f11.d1[k], d21 = f21.d1[k], d3_21 = f21.d3[k];
            Q *= quot(f21.X[k] * f22.P[k], guarded(f21.P[k] * f22.X[k]));
            cplx G1a = m2 * d11 - m1 * d21, G2a = m2 * d11 - m1 * d3_21;
            cplx G1b = m1 * d11 - m2 * d21, G2b = m1 * d11 - m2 * d3_21;
            balance(G1a, G2a);
            balance(G1b, G2b);
            // (G2 D1 - Q G1 D3) / (G2 - Q G1), written as D1 plus the core's part, so that a
            // small core's part is not lost in the rounding of D1 (in a coating that does not
            // absorb, that rounding would be a false absorption).
            const cplx Ta = Q * G1a, Tb = Q * G1b, gap = d22[k] - d3_22[k];
            Ha = d22[k] + quot(Ta * gap, guarded(G2a - Ta));
            Hb = d22[k] + quot(Tb * gap, guarded(G2b - Tb));
        }
        R *= quot(fy.X[k], guarded(fy.P[k]));
        const cplx ha = Ha * im2, hb = m2 * Hb;
        c.a[k] = R * quot(ha - dy[k], guarded(ha - d3y[k]));
        c.b[k] = R * quot(hb - dy[k], guarded(hb - d3y[k]));
    }
    return c;
}

BhcoatResult BHCOAT(double Xc, double Yc, cplx RFREL1, cplx RFREL2, int NANG, numerics::AmplitudeArray& S1,
                    numerics::AmplitudeArray& S2, int v1, int v2, SeriesContext& ctx)
{
    BhcoatResult r;
    const int N = CoatedOrders(Yc);
    r.coef = LayeredCoefficients(Xc, Yc, RFREL1, RFREL2, N);
    // A coefficient that is not a finite number would pass into every amplitude and efficiency,
    // and through both comparisons below: such a result is unreliable, and none is returned.
    const auto finite = [](const cplx& z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); };
    for (std::size_t k = 1; k < r.coef.a.size(); ++k)
        if (!finite(r.coef.a[k]) || !finite(r.coef.b[k])) {
            std::fill(r.coef.a.begin(), r.coef.a.end(), cplx(0.0, 0.0));
            std::fill(r.coef.b.begin(), r.coef.b.end(), cplx(0.0, 0.0));
            r.impossible = true;
            break;
        }
    SumAmplitudes(r.coef, NANG, S1, S2, v1, v2, ctx);
    r.eff = EfficienciesOf(r.coef, Yc);
    if (r.impossible) return r;
    // Qabs = Qext - Qsca cannot be negative. Each a_n, b_n carries a rounding of some units of
    // its modulus (more for more orders: it comes out of recurrences over them), which Qext's
    // sum of real parts keeps while Qsca's sum of squares makes it second order: a small or
    // nearly index-matched sphere absorbing next to nothing has a Qext within that rounding of
    // Qsca, on either side. Only a difference beyond it is impossible.
    const double rounding = kRoundingUnits * std::max(N, 1) * std::numeric_limits<double>::epsilon() * r.eff.spread;
    r.impossible = (r.eff.Qext < 0 || r.eff.Qsca > r.eff.Qext * (1 + 1e-9)) && r.eff.Qsca - r.eff.Qext > rounding;
    return r;
}

}  // namespace coated
