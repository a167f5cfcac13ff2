// The coated sphere with absorbing core or coating. The coefficients come from logarithmic
// derivatives D1 = psi'/psi (downward recurrence, stable at every complex argument), D3 = xi'/xi
// (from the product psi xi, upward) and the ratio psi(z1) xi(z2) / (xi(z1) psi(z2)) of the
// coating, so that no function is formed that could leave the range of a double: a strongly
// absorbing coating is where the classical upward form fails.
#include <cmath>

#include "coated/Coated.h"

#include "numerics/Constants.h"
#include "numerics/Mie.h"

namespace coated {

namespace {

const cplx I(0.0, 1.0);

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

// (1 - e^(2iz)) / 2 = psi_0 xi_0, and (1 - e^(-2iz)) / 2 = psi_0 / xi_0, without overflow for
// Im z >= 0 (passive media); the other half plane takes the mirrored form.
cplx psiXi0(cplx z) { return (1.0 - std::exp(2.0 * I * z)) / 2.0; }

// D3_n(z) for n = 0..N from D1: psi_n xi_n by its recurrence, D3 = D1 + i / (psi xi).
void D3Up(cplx z, const std::vector<cplx>& d1, std::vector<cplx>& d3)
{
    const int N = int(d1.size()) - 1;
    d3.resize(d1.size());
    cplx px = psiXi0(z);
    d3[0] = I;
    const cplx iz = recip(z);
    for (int n = 1; n <= N; ++n) {
        const cplx nz = double(n) * iz;
        px *= (nz - d1[std::size_t(n - 1)]) * (nz - d3[std::size_t(n - 1)]);
        d3[std::size_t(n)] = d1[std::size_t(n)] + quot(I, guarded(px));
    }
}

// psi_0(z1) xi_0(z2) / (xi_0(z1) psi_0(z2)).
cplx ratio0(cplx z1, cplx z2)
{
    if (z1.imag() >= 0 && z2.imag() >= 0)
        return std::exp(2.0 * I * (z2 - z1)) * (std::exp(2.0 * I * z1) - 1.0) / guarded(std::exp(2.0 * I * z2) - 1.0);
    return (1.0 - std::exp(-2.0 * I * z1)) / guarded(1.0 - std::exp(-2.0 * I * z2));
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
    const bool core = x > 0;
    const cplx z11 = m1 * x, z21 = m2 * x, z22 = m2 * y, zy(y, 0.0);

    // Per-thread tables: nothing runs between their filling and their last reading.
    thread_local std::vector<cplx> d22, d3_22, dy, d3y, d11, d21, d3_21;
    D1Down(z22, N, d22);
    D3Up(z22, d22, d3_22);
    D1Down(zy, N, dy);
    D3Up(zy, dy, d3y);
    cplx Q = 0;
    if (core) {
        D1Down(z11, N, d11);
        D1Down(z21, N, d21);
        D3Up(z21, d21, d3_21);
        Q = ratio0(z21, z22);
    }
    cplx R = (1.0 - std::exp(-2.0 * I * zy)) / 2.0;  // psi_0(y) / xi_0(y)
    const cplx i21 = core ? recip(z21) : cplx(0.0), i22 = recip(z22), im2 = recip(m2);
    const double iy = 1.0 / y;

    for (int n = 1; n <= N; ++n) {
        const std::size_t k = std::size_t(n);
        const double dn = n;
        cplx Ha = d22[k], Hb = d22[k];
        if (core) {
            const cplx n21 = dn * i21, n22 = dn * i22;
            Q *= quot((d3_21[k] + n21) * (d22[k] + n22), guarded((d21[k] + n21) * (d3_22[k] + n22)));
            const cplx G1a = m2 * d11[k] - m1 * d21[k], G2a = m2 * d11[k] - m1 * d3_21[k];
            const cplx G1b = m1 * d11[k] - m2 * d21[k], G2b = m1 * d11[k] - m2 * d3_21[k];
            Ha = quot(G2a * d22[k] - Q * G1a * d3_22[k], guarded(G2a - Q * G1a));
            Hb = quot(G2b * d22[k] - Q * G1b * d3_22[k], guarded(G2b - Q * G1b));
        }
        const double ny = dn * iy;
        R *= quot(d3y[k] + ny, guarded(dy[k] + ny));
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
    SumAmplitudes(r.coef, NANG, S1, S2, v1, v2, ctx);
    r.eff = EfficienciesOf(r.coef, Yc);
    r.impossible = r.eff.Qext < 0 || r.eff.Qsca > r.eff.Qext * (1 + 1e-9);
    return r;
}

}  // namespace coated
