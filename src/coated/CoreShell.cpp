// The coated sphere with real indices by its own core-shell recursion: spherical Bessel functions
// j and y at the four arguments of the sphere, carried order by order, and the coefficients a_n,
// b_n either whole or as the terms of the Debye ray paths. Every function value is held as a
// mantissa and a binary exponent, so that y_n of a small core (which grows past any double) and
// j_n (which shrinks below any) still give finite products and ratios.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "coated/Coated.h"
#include "numerics/Constants.h"

namespace coated {

namespace {

// v = m 2^e. The mantissa is brought back to 0.5 <= |m| < 1 only when it leaves
// 2^-256 <= |m| < 2^256 (m = 0 for zero), so that the product of two mantissas always lies
// within the range of a double; scaling by powers of two is exact, so the values are those of a
// mantissa kept normalised after every operation, for a fraction of the cost.
struct SV {
    double m = 0;
    int e = 0;
};

// frexp's exponent of a non-zero, normal x, read from its bits; 0 for infinity and NaN (which
// norm leaves unscaled).
inline int binaryExponent(double x)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const int field = int((bits >> 52) & 0x7ff);
    return field == 0x7ff ? 0 : field - 1022;
}

// x 2^k: by one multiplication where 2^k is a normal double, else by the library.
inline double scaled(double x, int k)
{
    if (k < -1022 || k > 1023) return std::ldexp(x, k);
    const std::uint64_t bits = std::uint64_t(k + 1023) << 52;
    double p = 0;
    std::memcpy(&p, &bits, sizeof p);
    return x * p;
}

inline SV norm(double m, int e)
{
    const double a = std::fabs(m);
    if (a >= 0x1p-256 && a < 0x1p256) return {m, e};
    if (m == 0 || !std::isfinite(m)) return {m == 0 ? 0.0 : m, 0};
    int k = 0;
    const double f = std::frexp(m, &k);
    return {f, e + k};
}
// The exponent of v with its mantissa normalised (0.5 <= |m| < 1).
inline int exponentOf(SV v) { return v.e + binaryExponent(v.m); }
SV sv(double v) { return norm(v, 0); }
SV operator*(SV a, SV b) { return norm(a.m * b.m, a.e + b.e); }
SV operator*(double c, SV a) { return norm(c * a.m, a.e); }
SV operator+(SV a, SV b)
{
    if (a.m == 0) return b;
    if (b.m == 0) return a;
    const int e = std::max(exponentOf(a), exponentOf(b));
    return norm(scaled(a.m, a.e - e) + scaled(b.m, b.e - e), e);
}
SV operator-(SV a) { return {-a.m, a.e}; }
SV operator-(SV a, SV b) { return a + (-b); }
SV operator/(SV a, SV b) { return b.m == 0 ? SV{} : norm(a.m / b.m, a.e - b.e); }
double at(SV a, int e) { return scaled(a.m, a.e - e); }  // a in units of 2^e

// Largest exponent of several values (the unit their quotients are formed in).
int top(std::initializer_list<SV> v)
{
    int e = INT32_MIN;
    for (const SV& s : v)
        if (s.m != 0) e = std::max(e, exponentOf(s));
    return e == INT32_MIN ? 0 : e;
}

// j_k(u), k = 0..last, by downward recurrence from well above max(last, u), normalised by
// sum (2k + 1) j_k^2 = 1.
std::vector<SV> jDownward(double u, int last)
{
    const int start = int(std::ceil(std::max(double(last), u) + 15 * std::cbrt(u) + 20));
    std::vector<SV> f(std::size_t(start) + 1);
    double hi = 0, lo = 1;  // f(k), f(k - 1) in units of 2^E
    int E = 0;
    f[std::size_t(start - 1)] = sv(1);
    for (int k = start; k >= 2; --k) {
        const double next = (2.0 * k - 1) / u * lo - hi;
        hi = lo;
        lo = next;
        if (std::abs(lo) > 0x1p500) {
            lo = std::ldexp(lo, -500);
            hi = std::ldexp(hi, -500);
            E += 500;
        }
        f[std::size_t(k - 2)] = norm(lo, E);
    }
    int eMax = INT32_MIN;
    for (const SV& v : f)
        if (v.m != 0) eMax = std::max(eMax, 2 * exponentOf(v));
    double S = 0;
    for (int k = 0; k <= start; ++k) {
        const SV& v = f[std::size_t(k)];
        if (v.m != 0) S += (2.0 * k + 1) * std::ldexp(v.m * v.m, 2 * v.e - eMax);
    }
    // 1 / sqrt(S 2^eMax), eMax even.
    const SV c = norm(1 / std::sqrt(S), -eMax / 2);
    std::vector<SV> out(std::size_t(last) + 1);
    for (int k = 0; k <= last; ++k) out[std::size_t(k)] = f[std::size_t(k)] * c;
    return out;
}

// Orders n - 1 and n of one function at one argument.
struct Window {
    double u = 0;
    SV w1, w2;
    std::vector<SV> table;  // downward j values, when the window reads them
    void advance(int n)     // to order n + 1
    {
        SV w3;
        if (!table.empty()) {
            w3 = std::size_t(n + 1) < table.size() ? table[std::size_t(n + 1)] : SV{};
        } else {
            const int e = w2.m != 0 ? exponentOf(w2) : w1.m != 0 ? exponentOf(w1) : w1.e;
            w3 = norm((2.0 * n + 1) / u * at(w2, e) - at(w1, e), e);
        }
        w1 = w2;
        w2 = w3;
    }
};

Window jWindow(double u) { return {u, sv(std::sin(u) / u), sv(std::sin(u) / (u * u) - std::cos(u) / u), {}}; }
Window yWindow(double u) { return {u, sv(-std::cos(u) / u), sv(-std::cos(u) / (u * u) - std::sin(u) / u), {}}; }
Window tableWindow(double u, int last)
{
    Window w{u, {}, {}, jDownward(u, last + 1)};
    w.w1 = w.table[0];
    w.w2 = w.table[1];
    return w;
}

// a-polarisation and b-polarisation cross products of a boundary: F at the inner argument (index
// i), G at the outer one, with the order term of the a polarisation.
struct Cross {
    SV JJ, YY, JY, YJ;
};
SV crossA(const Window& F, const Window& G, double mi, double mo, double term)
{
    return mi * (F.w2 * G.w1) - mo * (F.w1 * G.w2) + term * (F.w2 * G.w2);
}
SV crossB(const Window& F, const Window& G, double mi, double mo) { return mo * (F.w2 * G.w1) - mi * (F.w1 * G.w2); }

// Reflections and transmission product of a boundary from its four cross products; the scale
// of the products is taken out before the quotients and given back to the transmission product.
void interfaceOf(const Cross& c, double mi, double mo, double ui, double uo, cplx& ext, cplx& in, cplx& trans)
{
    const int e = top({c.JJ, c.YY, c.JY, c.YJ});
    const double JJ = at(c.JJ, e), YY = at(c.YY, e), JY = at(c.JY, e), YJ = at(c.YJ, e);
    const cplx D(YY + JJ, JY - YJ);
    if (D == cplx(0.0, 0.0)) {
        ext = in = trans = 0;
        return;
    }
    ext = cplx(YY - JJ, JY + YJ) / D;
    in = cplx(YY - JJ, -(JY + YJ)) / D;
    const cplx t = -4 * mi * mo / (D * D * ui * ui * uo * uo);
    trans = cplx(std::ldexp(t.real(), -2 * e), std::ldexp(t.imag(), -2 * e));
}

// (re + i im)^p by the polar form with the angle in [0, 2 pi); 1 for p = 0, 0 for a zero base.
cplx powc(cplx z, double p)
{
    if (p == 0) return 1.0;
    const double r = std::abs(z);
    if (r == 0) return 0.0;
    double ang = std::atan2(z.imag(), z.real());
    if (ang < 0) ang += 2 * numerics::kPi;
    return std::polar(std::pow(r, p), p * ang);
}

}  // namespace

CoatedSizes CoatedSizesOf(double CoreRadiusMed, double ShellThickMed, double lambda, bool extend)
{
    CoatedSizes s;
    s.xCore = std::max(0.0, numerics::kTwoPi * CoreRadiusMed / lambda);
    s.xOuter = s.xCore + numerics::kTwoPi * ShellThickMed / lambda;
    const double nmax = s.xOuter + 4.315 * std::pow(s.xOuter, 0.3333) + 1 + 0.5;
    s.NMax = std::isfinite(nmax) && nmax > 1 && nmax < 1e8 ? int(std::floor(nmax)) : 1;
    s.NLast = extend ? std::max(1, int(std::nearbyint(1.2 * s.NMax))) : s.NMax;
    return s;
}

int AutomaticRecursion(double rc, double rs, double mCore, double mShell)
{
    return rc < 0.6667 * rs / mShell || rc < 0.6667 * rs / mCore ? 2 : 1;
}

Coefficients CoreShellCoefficients(double xCore, double xOuter, double mCore, double mShell, int NLast, int recursion,
                                   const CoatedSettings& s, std::vector<std::array<Interfaces, 2>>* iface,
                                   SeriesContext* ctx)
{
    Coefficients c;
    // The downward tables start above max(NLast, m x): beyond the longest series they would
    // need more memory than any sphere's series, and "not a number" has no start at all.
    const double zMax = std::max({std::fabs(mCore * xCore), std::fabs(mShell * xOuter), xOuter});
    if (!(std::isfinite(xCore) && xCore >= 0 && std::isfinite(xOuter) && xOuter > 0 && std::isfinite(mCore) &&
          mCore > 0 && std::isfinite(mShell) && mShell > 0 && NLast >= 1 && NLast <= kCoatedMaxOrder &&
          zMax <= kCoatedMaxOrder))
        return c;
    c.a.assign(std::size_t(NLast) + 1, 0.0);
    c.b.assign(std::size_t(NLast) + 1, 0.0);
    if (iface) iface->assign(std::size_t(NLast) + 1, {});
    const double mc = mCore, ms = mShell;
    const bool core = CoreMatters(xCore, xOuter);
    const double zCore = mc * xCore, zShellIn = ms * xCore, zShellOut = ms * xOuter;

    // The first-kind windows: from the downward tables at the core boundary in the downward
    // mode; elsewhere upwards while the order stays below the argument, where the recurrence
    // keeps its digits, and from a table beyond it. Above the argument j_n falls and the upward
    // recurrence multiplies its rounding by the growth of y_n: an outer surface or a coating of
    // index below 1 (whose argument the series passes early) lost every digit of its last orders.
    auto jAt = [&](double u, bool downward) { return downward ? tableWindow(u, NLast) : jWindow(u); };
    Window JCore, YCore, JShellIn, YShellIn;
    if (core) {
        JCore = jAt(zCore, recursion == 2);
        JShellIn = jAt(zShellIn, recursion == 2);
        YCore = yWindow(zCore);
        YShellIn = yWindow(zShellIn);
    }
    Window JShellOut = jWindow(zShellOut), YShellOut = yWindow(zShellOut);
    Window JOuter = jWindow(xOuter), YOuter = yWindow(xOuter);
    auto guard = [&](Window& w, int n) {
        if (w.table.empty() && (double(n) > w.u || (w.w2.m != 0 && exponentOf(w.w2) > 1000))) {
            Window t = tableWindow(w.u, NLast);
            t.w1 = t.table[std::size_t(n - 1)];
            t.w2 = t.table[std::size_t(n)];
            w = t;
        }
    };
    const bool debye = s.kind != PathKind::Full;

    for (int n = 1; n <= NLast; ++n) {
        if (ctx && ctx->stopRequested && ctx->stopRequested()) {
            ctx->stopped = true;
            break;
        }
        if (ctx && ctx->progress) ctx->progress(n, NLast);
        for (Window* w : {&JCore, &JShellIn, &JShellOut, &JOuter})
            if (w->u > 0) guard(*w, n);
        const double DiffTermN = core ? n * (ms * ms - mc * mc) / (ms * zCore) : 0;
        cplx an, bn;
        if (!debye) {
            SV RA, RB;
            if (core) {
                const SV CA1 = crossA(JCore, JShellIn, mc, ms, DiffTermN);
                const SV CA2 = crossA(JCore, YShellIn, mc, ms, DiffTermN);
                const SV CB1 = crossB(JCore, JShellIn, mc, ms), CB2 = crossB(JCore, YShellIn, mc, ms);
                RA = -(CA1 / CA2);
                RB = -(CB1 / CB2);
            }
            const double T = n * (ms * ms - 1) / zShellOut;
            const Window &Jso = JShellOut, &Yso = YShellOut, &Jo = JOuter, &Yo = YOuter;
            const SV U1 = Jso.w1 * Jo.w2 - ms * (Jo.w1 * Jso.w2) + T * (Jo.w2 * Jso.w2);
            const SV U2 = Yso.w1 * Jo.w2 - ms * (Jo.w1 * Yso.w2) + T * (Jo.w2 * Yso.w2);
            const SV U3 = Jso.w1 * Yo.w2 - ms * (Yo.w1 * Jso.w2) + T * (Yo.w2 * Jso.w2);
            const SV U4 = Yso.w1 * Yo.w2 - ms * (Yo.w1 * Yso.w2) + T * (Yo.w2 * Yso.w2);
            const SV L = RA * U2 + U1, M = RA * U4 + U3;
            const SV V1 = ms * (Jo.w2 * Jso.w1) - Jso.w2 * Jo.w1, V2 = ms * (Jo.w2 * Yso.w1) - Yso.w2 * Jo.w1;
            const SV V3 = ms * (Yo.w2 * Jso.w1) - Jso.w2 * Yo.w1, V4 = ms * (Yo.w2 * Yso.w1) - Yso.w2 * Yo.w1;
            const SV O = RB * V2 + V1, P = RB * V4 + V3;
            const int ea = top({L, M}), eb = top({O, P});
            const cplx l = at(L, ea), o = at(O, eb);
            an = l / cplx(l.real(), at(M, ea));
            bn = o / cplx(o.real(), at(P, eb));
            if (!std::isfinite(an.real()) || !std::isfinite(an.imag())) an = 0;
            if (!std::isfinite(bn.real()) || !std::isfinite(bn.imag())) bn = 0;
        } else {
            std::array<Interfaces, 2> f{};
            // Outer surface: coating inside (m2), medium outside (1).
            const double tOut = n * (1 - ms * ms) / zShellOut;
            const Cross oa{crossA(JShellOut, JOuter, ms, 1, tOut), crossA(YShellOut, YOuter, ms, 1, tOut),
                           crossA(JShellOut, YOuter, ms, 1, tOut), crossA(YShellOut, JOuter, ms, 1, tOut)};
            const Cross ob{crossB(JShellOut, JOuter, ms, 1), crossB(YShellOut, YOuter, ms, 1),
                           crossB(JShellOut, YOuter, ms, 1), crossB(YShellOut, JOuter, ms, 1)};
            interfaceOf(oa, ms, 1, zShellOut, xOuter, f[0].outerExt, f[0].outerInt, f[0].outerTrans);
            interfaceOf(ob, ms, 1, zShellOut, xOuter, f[1].outerExt, f[1].outerInt, f[1].outerTrans);
            if (core) {
                const Cross ca{crossA(JCore, JShellIn, mc, ms, DiffTermN), crossA(YCore, YShellIn, mc, ms, DiffTermN),
                               crossA(JCore, YShellIn, mc, ms, DiffTermN), crossA(YCore, JShellIn, mc, ms, DiffTermN)};
                const Cross cb{crossB(JCore, JShellIn, mc, ms), crossB(YCore, YShellIn, mc, ms),
                               crossB(JCore, YShellIn, mc, ms), crossB(YCore, JShellIn, mc, ms)};
                interfaceOf(ca, mc, ms, zCore, zShellIn, f[0].coreExt, f[0].coreInt, f[0].coreTrans);
                interfaceOf(cb, mc, ms, zCore, zShellIn, f[1].coreExt, f[1].coreInt, f[1].coreTrans);
            } else {
                // No core: the wave in the coating turns at the centre as in a homogeneous sphere.
                for (auto& p : f) {
                    p.coreExt = 1;
                    p.coreInt = 0;
                    p.coreTrans = 0;
                }
            }
            cplx ta = 0, tb = 0;
            if (s.kind == PathKind::NAB) {
                for (const PathCode& code : s.nab) {
                    ta += code.factor * PathTerm(s, code, f[0]);
                    tb += code.factor * PathTerm(s, code, f[1]);
                }
            } else {
                const PathCode one{};
                ta = PathTerm(s, one, f[0]);
                tb = PathTerm(s, one, f[1]);
            }
            an = 0.5 * ta;
            bn = 0.5 * tb;
            if (iface) (*iface)[std::size_t(n)] = f;
        }
        c.a[std::size_t(n)] = an;
        c.b[std::size_t(n)] = bn;
        for (Window* w : {&JCore, &YCore, &JShellIn, &YShellIn, &JShellOut, &YShellOut, &JOuter, &YOuter})
            if (w->u > 0) w->advance(n);
        if (ctx && ctx->yield) ctx->yield();
    }
    return c;
}

cplx NamedPathTerm(const std::string& name, const Interfaces& f, bool& known)
{
    const cplx To = f.outerTrans, Ri = f.outerInt, Rce = f.coreExt, Rci = f.coreInt, Tc = f.coreTrans;
    known = true;
    cplx p;
    if (name == "p1") p = To * Rce;
    else if (name == "q1") p = To * Rci * Tc;
    else if (name == "r1") p = To * Ri * Tc * Tc;
    else if (name == "p1r1") p = To * Rce * Ri * Tc;
    else if (name == "q1r1") p = To * Rci * Ri * Tc * Tc;
    else if (name == "q2") p = To * Rci * Rci * Tc;
    else if (name == "r2") p = To * Ri * Ri * Tc * Tc * Tc;
    else if (name == "p1r1p1") p = To * Rce * Rce * Ri;
    else if (name == "p1r1q1") p = To * Rce * Rci * Tc * Ri;
    else if (name == "q1r1q1" || name == "r1q2") p = To * Rci * Rci * Tc * Tc * Ri;
    else if (name == "r1p1r1" || name == "r2p1") p = To * Tc * Tc * Ri * Ri * Rce;
    else if (name == "r1q1r1" || name == "r2q1") p = To * Tc * Tc * Tc * Ri * Ri * Rci;
    else if (name == "q3") p = To * Tc * Rci * Rci * Rci;
    else if (name == "r3") p = To * Tc * Tc * Tc * Tc * Ri * Ri * Ri;
    else if (name == "p0r0") p = To;
    else known = false;
    return known ? -p : cplx(0.0, 0.0);
}

cplx PQTerm(double P, double Q, const Interfaces& f, bool& formed)
{
    formed = true;
    if (P == 0) return 1.0 - f.outerExt;
    if (Q == 0) return -f.outerTrans * powc(f.coreExt, P) * powc(f.outerInt, P - 1);
    if (Q == 1) return -f.outerTrans * powc(f.coreTrans, P) * powc(f.outerInt, P - 1);
    formed = false;
    return 0.0;
}

cplx PathTerm(const CoatedSettings& s, const PathCode& code, const Interfaces& f)
{
    bool ok = false;
    switch (s.kind) {
        case PathKind::Named: return NamedPathTerm(s.name, f, ok);
        case PathKind::PQ: return PQTerm(s.P, s.Q, f, ok);
        case PathKind::NAB: {
            const double N = code.N, A = code.A, B = code.B;
            if (N == 0 && A == 0 && B == 0) return 1.0 - f.outerExt;
            const double t = (A + B - N - 1) / 2, r = (A - 2) / 2, sc = (N + 1 - A + B) / 2, q = (N + 1 - B) / 2;
            return -f.outerTrans * powc(f.coreTrans, t) * powc(f.outerInt, r) * powc(f.coreInt, sc) *
                   powc(f.coreExt, q);
        }
        case PathKind::Full: break;
    }
    return 0.0;
}

namespace {

// The coefficients of a range of "N, A, B" paths taken one path after the other: the interface
// coefficients of every order once, then each path's terms added with its factor. The sum per
// order is the one the order loop forms, path by path in the same order.
Coefficients PathRangeCoefficients(const CoatedSizes& z, double mCore, double mShell, const CoatedSettings& s,
                                   SeriesContext& ctx)
{
    CoatedSettings none = s;
    none.nab.clear();
    std::vector<std::array<Interfaces, 2>> f;
    Coefficients c = CoreShellCoefficients(z.xCore, z.xOuter, mCore, mShell, z.NLast, s.recursion, none, &f, &ctx);
    if (ctx.stopped) return c;
    const std::size_t last = std::min(c.a.size(), f.size());
    std::vector<cplx> ta(last, 0.0), tb(last, 0.0);
    for (std::size_t k = 0; k < s.nab.size(); ++k) {
        const PathCode& code = s.nab[k];
        ctx.onPath(k, code);
        if (ctx.stopRequested && ctx.stopRequested()) {
            ctx.stopped = true;
            return c;
        }
        for (std::size_t n = 1; n < last; ++n) {
            ta[n] += code.factor * PathTerm(s, code, f[n][0]);
            tb[n] += code.factor * PathTerm(s, code, f[n][1]);
        }
    }
    for (std::size_t n = 1; n < last; ++n) {
        c.a[n] = 0.5 * ta[n];
        c.b[n] = 0.5 * tb[n];
    }
    return c;
}

}  // namespace

CoatedResult CoatedSphereDebye(double CoreRadiusMed, double RelRefCore, double ShellThickMed, double RelRefShell,
                               double lambda, int NANG, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2,
                               int v1, int v2, const CoatedSettings& s, SeriesContext& ctx)
{
    CoatedResult r;
    r.sizes = CoatedSizesOf(CoreRadiusMed, ShellThickMed, lambda, s.extendSeries);
    if (s.kind == PathKind::NAB && ctx.onPath) {
        r.coef = PathRangeCoefficients(r.sizes, RelRefCore, RelRefShell, s, ctx);
    } else {
        r.coef = CoreShellCoefficients(r.sizes.xCore, r.sizes.xOuter, RelRefCore, RelRefShell, r.sizes.NLast,
                                       s.recursion, s, nullptr, &ctx);
    }
    if (ctx.stopped) {
        S1.assign(std::size_t(2 * std::max(NANG, 2)), numerics::ComplexPair{0.0, 0.0});
        S2 = S1;
        return r;
    }
    SeriesContext sums = ctx;
    sums.progress = nullptr;
    SumAmplitudes(r.coef, NANG, S1, S2, v1, v2, sums);
    ctx.stopped = sums.stopped;
    r.eff = EfficienciesOf(r.coef, r.sizes.xOuter);
    return r;
}

// ---- path codes ---------------------------------------------------------------------------

bool ValidPath(int N, int A, int B)
{
    // In 64 bits: N + 1 of the largest count must not overflow.
    const long long n = N, a = A, b = B;
    const long long t2 = a + b - n - 1, s2 = n + 1 + b - a, q2 = n + 1 - b;
    if (A < 2 || t2 < 0 || s2 < 0 || q2 < 0 || t2 % 2 || s2 % 2 || q2 % 2 || A % 2) return false;
    const long long t = t2 / 2, sc = s2 / 2;
    return t >= 1 || (t == 0 && sc == 0);
}

std::vector<std::array<int, 3>> PathCodes()
{
    std::vector<std::array<int, 3>> list{{0, 0, 0}};
    for (int n = 0; n <= 12; ++n)
        for (int a = 2; a <= 2 * n + 2; a += 2) {
            if (n % 2 == 1 && a == n + 1) list.push_back({n, a, 0});
            for (int b = std::abs(a - (n + 2)) + 1; b <= n + 1; b += 2) list.push_back({n, a, b});
        }
    return list;
}

long long PathDegeneracy(int N, int A, int B)
{
    if (!ValidPath(N, A, B)) return 1;
    const int P = A / 2, t = (A + B - N - 1) / 2, sc = (N + 1 + B - A) / 2;
    if (t < 1) return 1;
    auto C = [](long long n, long long k) {
        if (k < 0 || k > n) return 0LL;
        long long r = 1;
        for (long long i = 1; i <= k; ++i) r = r * (n - k + i) / i;
        return r;
    };
    return C(P, t) * C(sc + t - 1, t - 1);
}

}  // namespace coated
