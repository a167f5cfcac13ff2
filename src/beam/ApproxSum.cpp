#include "beam/ApproxSum.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "numerics/Complex.h"
#include "numerics/Constants.h"

namespace beam {

namespace {

using numerics::kPi;
const Cplx I1(0, 1);

double poly(const double* c, int n, double t)
{
    double r = 0;
    for (int k = n - 1; k >= 0; --k) r = r * t + c[k];
    return r;
}

// Abramowitz and Stegun 9.8.1 to 9.8.4.
const double kI0Small[] = {1.0, 3.5156229, 3.0899424, 1.2067492, 0.2659732, 0.0360768, 0.0045813};
const double kI1Small[] = {0.5, 0.87890594, 0.51498869, 0.15084934, 0.02658733, 0.00301532, 0.00032411};
const double kI0Large[] = {0.39894228,  0.01328592, 0.00225319,  -0.00157565, 0.00916281,
                           -0.02057706, 0.02635537, -0.01647633, 0.00392377};
const double kI1Large[] = {0.39894228, -0.03988024, -0.00362018, 0.00163801, -0.01031555,
                           0.02282967, -0.02895312, 0.01787654,  -0.00420059};

// I0 + x I1 - 8 I2 below 3.75, unscaled.
double smallArgument(double x)
{
    if (x == 0) return 1;
    double I0, I1;
    if (x < 0.1) {
        const double x2 = x * x;
        I0 = 1 + x2 / 4 + x2 * x2 / 64 + x2 * x2 * x2 / 2304;
        I1 = x / 2 + x * x2 / 16 + x * x2 * x2 / 384;
        // I2 directly: I0 - 2 I1 / x loses every digit as x -> 0.
        const double I2 = x2 / 8 + x2 * x2 / 96 + x2 * x2 * x2 / 3072;
        return I0 + x * I1 - 8 * I2;
    }
    const double t2 = (x / 3.75) * (x / 3.75);
    I0 = poly(kI0Small, 7, t2);
    I1 = x * poly(kI1Small, 7, t2);
    return I0 + x * I1 - 8 * (I0 - (2 / x) * I1);
}

// Series of J_nu(z), nu = 0 or 2, for |z| up to about 2; the recurrence from far above beyond.
Cplx seriesJ(int nu, Cplx z)
{
    const Cplx w = -z * z / 4.0;
    Cplx term = nu == 0 ? Cplx(1, 0) : z * z / 8.0;
    Cplx sum = term;
    // 1 / (k (k + nu)) of the two orders, divided once.
    static const std::array<std::array<double, 60>, 2> kSteps = [] {
        std::array<std::array<double, 60>, 2> r{};
        for (int k = 1; k < 60; ++k) r[0][k] = 1.0 / (double(k) * k), r[1][k] = 1.0 / (double(k) * (k + 2));
        return r;
    }();
    const std::array<double, 60>& step = kSteps[nu == 0 ? 0 : 1];
    for (int k = 1; k < 60; ++k) {
        term *= w * step[std::size_t(k)];
        sum += term;
        // The larger parts stand for the moduli (within a factor sqrt 2): no square root a term.
        if (std::max(std::fabs(term.real()), std::fabs(term.imag())) <
            1e-17 * std::max(std::fabs(sum.real()), std::fabs(sum.imag())))
            break;
    }
    return sum;
}

// cosh t and sinh t times e^lnF, formed so that neither overflows on its own.
double coshTimes(double t, double lnF) { return 0.5 * (std::exp(lnF + t) + std::exp(lnF - t)); }
double sinhTimes(double t, double lnF) { return 0.5 * (std::exp(lnF + t) - std::exp(lnF - t)); }

}  // namespace

namespace {

// The zone data of one angle.
struct ZoneAngle {
    Cplx wr{0, 0}, C1{0, 0}, C2{0, 0};
    double wrAbs = 0;
    bool w2Zero = false;
};

// J0 and J2 times e^-|Im z| with az = |z| already known.
void besselJ02Scaled(Cplx z, double az, Cplx& J0, Cplx& J2)
{
    if (!std::isfinite(az)) {  // no series converges: the values are no number
        J0 = J2 = Cplx(std::numeric_limits<double>::quiet_NaN(), 0);
        return;
    }
    if (az <= 2) {
        const double s = std::exp(-std::fabs(z.imag()));
        J0 = seriesJ(0, z) * s;
        J2 = seriesJ(2, z) * s;
        return;
    }
    // Miller: J_(n-1) = (2n / z) J_n - J_(n+1) from far above, scaled by
    // e^(-i z) = J0 + 2 sum (-i)^n J_n (e^(i z) below the real axis), whose size matches J's;
    // e^(-|Im z|) is taken out of that exponential, which leaves its phase.
    // The steps multiply by 2 / z formed once; the size test takes the larger part, which no
    // complex modulus needs.
    const int M = int(az + 15 * std::cbrt(az) + 30);
    const Cplx unit = z.imag() >= 0 ? Cplx(0, -1) : Cplx(0, 1);
    const double turn = unit.imag();  // unit = turn i
    const Cplx twoOverZ = 2.0 / z;
    Cplx up(0, 0), cur(1e-250, 0), sum(0, 0), a0(0, 0), a2(0, 0);
    // unit^n is 1, unit, -1 or -unit as n mod 4 is 0, 1, 2, 3: the term f unit^n J_n is a
    // sign and a swap of f J_n, exact, with no product.
    for (int n = M; n >= 0; --n) {
        if (n == 2) a2 = cur;
        if (n == 0) a0 = cur;
        const double f = n == 0 ? 1.0 : 2.0;
        const double r = f * cur.real(), i = f * cur.imag();
        switch (n & 3) {
            case 0: sum += Cplx(r, i); break;
            case 1: sum += Cplx(-turn * i, turn * r); break;
            case 2: sum += Cplx(-r, -i); break;
            default: sum += Cplx(turn * i, -turn * r); break;
        }
        if (n == 0) break;
        const double gr = n * twoOverZ.real(), gi = n * twoOverZ.imag();
        const Cplx next(gr * cur.real() - gi * cur.imag() - up.real(), gr * cur.imag() + gi * cur.real() - up.imag());
        up = cur;
        cur = next;
        if (std::max(std::fabs(cur.real()), std::fabs(cur.imag())) > 1e200) {
            cur *= 1e-200, up *= 1e-200, sum *= 1e-200, a2 *= 1e-200;
        }
    }
    const Cplx phase = std::polar(1.0, (unit * z).imag());
    const Cplx scale = phase / sum;
    J0 = a0 * scale;
    J2 = a2 * scale;
}

// The Miller recurrence of besselJ02Scaled for up to W arguments at once, lane by lane with
// the same operations (so the same bits): each lane starts at its own order M from zero
// state, which the lanes still above their start carry unchanged. az > 2 for every lane.
template <int W>
struct ZoneLanes {
    typedef double type __attribute__((vector_size(8 * W)));
    typedef long long mask __attribute__((vector_size(8 * W)));
};

template <int W>
__attribute__((always_inline)) inline bool anyZoneLane(const typename ZoneLanes<W>::mask& m)
{
    long long r = m[0];
    if constexpr (W > 1) r |= m[1];
    if constexpr (W > 2) r |= m[2] | m[3];
    return r != 0;
}

template <int W>
__attribute__((always_inline)) inline void zoneMillerLanes(const Cplx* z, const double* az, int count, Cplx* J0,
                                                           Cplx* J2)
{
    static_assert(W == 2 || W == 4, "two or four lanes");
    typedef typename ZoneLanes<W>::type V;
    typedef typename ZoneLanes<W>::mask VI;
    int M[W];
    V turn{}, tr{}, ti{};
    VI Mv{};
    Cplx unitOf[W];
    for (int l = 0; l < W; ++l) {
        const int k = l < count ? l : 0;  // idle lanes repeat the first argument
        M[l] = int(az[k] + 15 * std::cbrt(az[k]) + 30);
        Mv[l] = M[l];
        unitOf[l] = z[k].imag() >= 0 ? Cplx(0, -1) : Cplx(0, 1);
        turn[l] = unitOf[l].imag();
        const Cplx twoOverZ = 2.0 / z[k];
        tr[l] = twoOverZ.real();
        ti[l] = twoOverZ.imag();
    }
    // The orders where lanes start, highest first.
    int starts[W];
    std::copy(M, M + W, starts);
    std::sort(starts, starts + W, [](int a, int b) { return a > b; });
    int nextStart = 0;
    const VI absMask = VI{} + 0x7fffffffffffffffLL;
    const V zero{}, tiny = V{} + 1e-250, down = V{} + 1e-200, one = V{} + 1.0;
    V upr{}, upi{}, cr{}, ci{}, sr{}, si{}, a0r{}, a0i{}, a2r{}, a2i{};
    for (int n = starts[0]; n >= 0; --n) {
        if (nextStart < W && n == starts[nextStart]) {
            // The lanes that start here: 1e-250 over zero, as a recurrence of its own starts.
            const VI now = Mv == (long long)n;
            cr = now ? tiny : cr, ci = now ? zero : ci;
            upr = now ? zero : upr, upi = now ? zero : upi;
            sr = now ? zero : sr, si = now ? zero : si;
            while (nextStart < W && starts[nextStart] == n) ++nextStart;
        }
        if (n == 2) a2r = cr, a2i = ci;
        if (n == 0) a0r = cr, a0i = ci;
        const double f = n == 0 ? 1.0 : 2.0;
        const V r = f * cr, i = f * ci;
        switch (n & 3) {
            case 0: sr += r, si += i; break;
            case 1: sr += -turn * i, si += turn * r; break;
            case 2: sr += -r, si += -i; break;
            default: sr += turn * i, si += -turn * r; break;
        }
        if (n == 0) break;
        const V gr = double(n) * tr, gi = double(n) * ti;
        const V nr = gr * cr - gi * ci - upr, ni = gr * ci + gi * cr - upi;
        upr = cr, upi = ci;
        cr = nr, ci = ni;
        const V acr = (V)((VI)cr & absMask), aci = (V)((VI)ci & absMask);
        const VI big = (acr < aci ? aci : acr) > 1e200;
        if (anyZoneLane<W>(big)) {
            const V scale = big ? down : one;  // exact in the lanes left as they are
            cr *= scale, ci *= scale, upr *= scale, upi *= scale;
            sr *= scale, si *= scale, a2r *= scale, a2i *= scale;
        }
    }
    for (int l = 0; l < count; ++l) {
        const Cplx phase = std::polar(1.0, (unitOf[l] * z[l]).imag());
        const Cplx scale = phase / Cplx(sr[l], si[l]);
        J0[l] = Cplx(a0r[l], a0i[l]) * scale;
        J2[l] = Cplx(a2r[l], a2i[l]) * scale;
    }
}

typedef void (*ZoneMillerFn)(const Cplx*, const double*, int, Cplx*, Cplx*);
void zoneMillerTwo(const Cplx* z, const double* az, int count, Cplx* J0, Cplx* J2)
{
    zoneMillerLanes<2>(z, az, count, J0, J2);
}
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) void zoneMillerFour(const Cplx* z, const double* az, int count, Cplx* J0, Cplx* J2)
{
    zoneMillerLanes<4>(z, az, count, J0, J2);
}
#endif

struct ZoneMiller {
    ZoneMillerFn fn;
    int lanes;
};

ZoneMiller zoneMillerKernel()
{
#if defined(__x86_64__) && defined(__GNUC__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return {zoneMillerFour, 4};
#endif
    return {zoneMillerTwo, 2};
}

// J0 and J2 (scaled as besselJ02Scaled gives them) of count arguments z with |z| = az; the
// recurrences of up to four arguments run side by side in the lanes of the vector unit.
void zoneBesselMany(const Cplx* z, const double* az, int count, Cplx* J0, Cplx* J2)
{
    static const ZoneMiller kernel = zoneMillerKernel();
    constexpr int kMaxLanes = 4;
    Cplx zs[kMaxLanes];
    double as[kMaxLanes];
    int at[kMaxLanes];
    int held = 0;
    auto flush = [&]() {
        Cplx j0[kMaxLanes], j2[kMaxLanes];
        kernel.fn(zs, as, held, j0, j2);
        for (int l = 0; l < held; ++l) J0[at[l]] = j0[l], J2[at[l]] = j2[l];
        held = 0;
    };
    for (int k = 0; k < count; ++k) {
        if (az[k] <= 2) {
            besselJ02Scaled(z[k], az[k], J0[k], J2[k]);
            continue;
        }
        zs[held] = z[k], as[held] = az[k], at[held] = k;
        if (++held == kernel.lanes) flush();
    }
    if (held > 0) flush();
}

}  // namespace

void BesselJ02Scaled(Cplx z, Cplx& J0, Cplx& J2) { besselJ02Scaled(z, std::abs(z), J0, J2); }

void BesselJ02(Cplx z, Cplx& J0, Cplx& J2)
{
    BesselJ02Scaled(z, J0, J2);
    const double s = std::exp(std::fabs(z.imag()));
    J0 *= s;
    J2 *= s;
}

double BesselI0I1(double x)
{
    if (x < 3.75) return smallArgument(x);
    return BesselI0I1Scaled(x) * std::exp(x);
}

double BesselI0I1Scaled(double x)
{
    if (x < 3.75) return smallArgument(x) * std::exp(-x);
    const double u = 3.75 / x;
    const double P0 = poly(kI0Large, 9, u), P1 = poly(kI1Large, 9, u);
    return (P0 + x * P1 - 8 * (P0 - (2 / x) * P1)) / std::sqrt(x);
}

ApproxResult Mie_Gaussian2(const BeamGeometry& b, double x, double m, const ApproxOptions& o, int nMin, int nMax,
                           numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2, const ApproxHooks& hooks)
{
    ApproxResult r;
    if (!BeamSeriesDomain(b, x, Cplx{m, 0}) || !(m >= kApproxMinIndex) || !std::isfinite(o.angleStep)) {
        r.refused = true;
        r.complete = false;
        return r;
    }
    const double kappa = kBeamTermCoefficient;
    const BeamDerived d = DeriveBeam(b, x);
    const double s = d.s, rho0 = d.rho0, alpha = d.azimuth;
    const double G = 2 * s * rho0 / b.w0, Z = 2 * G;
    const double sphi = std::sin(b.phi), cphi = std::cos(b.phi);
    const double sa = std::sin(alpha), ca = std::cos(alpha), s2a = std::sin(2 * alpha), c2a = std::cos(2 * alpha);
    const double psi = b.phi - alpha;
    const double sp = std::sin(psi), cp = std::cos(psi), s2p = std::sin(2 * psi), c2p = std::cos(2 * psi);
    const bool both = o.lock && o.orthogonal;
    const bool skip1 = both && std::fabs(sphi) < 0.0001, skip2 = both && std::fabs(cphi) < 0.0001;
    const int NStop = numerics::CLng(x + 4.05 * std::pow(x, 1.0 / 3) + 2);
    r.NStop = NStop;
    if (o.partial) {
        r.PartialNMin = numerics::CLng(x * o.partialMin);
        r.PartialNMax = numerics::CLng(x * o.partialMax);
    }
    nMax = std::min(nMax, int(S1.size()) - 1);
    nMin = std::max(nMin, 1);
    const int nang = std::max(nMax + 1, 1);
    std::vector<double> th(std::size_t(nang), 0), st(th.size(), 0), ct(th.size(), 0);
    std::vector<double> invSin(th.size(), 0), ampAngle(th.size(), 0);
    for (int j = nMin; j <= nMax; ++j) {
        double t = (j - 1) * o.angleStep - (o.shifted ? kPi : 0);
        if (t == 0) t = 1.7453292519943276e-14;
        th[std::size_t(j)] = t;
        st[std::size_t(j)] = std::sin(t);
        ct[std::size_t(j)] = std::cos(t);
        const double sn = st[std::size_t(j)];
        invSin[std::size_t(j)] = 1 / sn;
        ampAngle[std::size_t(j)] = (sn > 0 ? 1 : sn < 0 ? -1 : 0) * std::sqrt(2 / (kPi * std::fabs(sn)));
    }
    // What the zones near the axis take of an angle alone: the root of w^2 and the factors
    // of J2, seen from the forward and from the backward direction.
    std::vector<ZoneAngle> forwardZone(th.size()), backwardZone(th.size());
    for (int j = nMin; j <= nMax; ++j) {
        const double t = th[std::size_t(j)];
        for (int side = 0; side < 2; ++side) {
            const double g = side == 0 ? (t > 2 * kPi - Z ? t - 2 * kPi : t) : (t >= 0 ? kPi - t : -kPi - t);
            ZoneAngle& za = (side == 0 ? forwardZone : backwardZone)[std::size_t(j)];
            const Cplx w2(g * g - G * G, 2 * g * G * cp);
            za.wr = std::sqrt(w2);
            if (za.wr.imag() < 0) za.wr = -za.wr;
            za.wrAbs = std::abs(za.wr);
            za.w2Zero = w2 == Cplx(0, 0);
            if (!za.w2Zero) {
                const Cplx RC = Cplx(g * g * c2p - G * G, 2 * g * G * cp) / w2;
                const Cplx RS = Cplx(-g * g * s2p, -2 * g * G * sp) / w2;
                za.C1 = RC * c2a + RS * s2a;
                za.C2 = RS * c2a - RC * s2a;
            }
        }
    }
    // The phase nu t - pi / 4 of every angle, turned by t from order to order and formed
    // afresh every kPhaseFresh orders, so that the rotations add no more than a few roundings.
    constexpr int kPhaseFresh = 32;
    std::vector<double> phaseSin(th.size(), 0), phaseCos(th.size(), 0);
    auto advancePhases = [&](int n) {
        const double nu = n + 0.5;
        for (int j = nMin; j <= nMax; ++j) {
            const std::size_t k = std::size_t(j);
            if ((n - 1) % kPhaseFresh == 0) {
                phaseSin[k] = std::sin(nu * th[k] - kPi / 4);
                phaseCos[k] = std::cos(nu * th[k] - kPi / 4);
            } else {
                const double s0 = phaseSin[k], c0 = phaseCos[k];
                phaseSin[k] = s0 * ct[k] + c0 * st[k];
                phaseCos[k] = c0 * ct[k] - s0 * st[k];
            }
        }
    };

    // D_n(m x) from well above both the series length and m x.
    const double mr = x * m;
    const int start = int(std::max(double(NStop), std::fabs(mr)) + 15 * std::cbrt(std::fabs(mr)) + 20);
    std::vector<double> D(std::size_t(NStop) + 1, 0.0);
    double Dn = 0;
    for (int k = start; k >= 1; --k) {
        Dn = k / mr - 1 / (Dn + k / mr);
        if (k - 1 <= NStop) D[std::size_t(k - 1)] = Dn;
    }
    double psi0 = std::cos(x), psi1 = std::sin(x), chi0 = -std::sin(x), chi1 = std::cos(x);
    Cplx xi1(psi1, -chi1);
    const double lnRho = -(rho0 / b.w0) * (rho0 / b.w0);
    const double cosBack = std::cos(kPi - Z);  // the backward zone lies beyond it

    auto add = [](numerics::AmplitudeArray& S, int j, Cplx v) {
        S[std::size_t(j)][0] += v.real();
        S[std::size_t(j)][1] += v.imag();
    };
    const bool* T = o.term.data();
    const bool* P = o.part.data();

    // The angles of an order that lie in the zones near the axis, with their arguments.
    std::vector<int> zoneJ(th.size());
    std::vector<char> zoneForward(th.size());
    std::vector<Cplx> zoneZ(th.size()), zoneJ0(th.size()), zoneJ2(th.size());
    std::vector<double> zoneAbs(th.size());
    int zoneCount = 0;

    for (int n = 1; n <= NStop; ++n) {
        const double weight = double(2 * n + 1) / (double(n) * (n + 1));
        const double psin = (2.0 * n - 1) * psi1 / x - psi0, chin = (2.0 * n - 1) * chi1 / x - chi0;
        const Cplx xin(psin, -chin);
        const double Dv = D[std::size_t(n)];
        const double fa = Dv / m + n / x, fb = m * Dv + n / x;
        Cplx a = (fa * psin - psi1) / (fa * xin - xi1);
        Cplx bb = (fb * psin - psi1) / (fb * xin - xi1);
        const bool masked = o.partial && (n < r.PartialNMin || n > r.PartialNMax);
        const double nu = n + 0.5;
        const double invNu = 1 / nu, inv8Nu = 1 / (8 * nu), sqrtNu = std::sqrt(nu);
        advancePhases(n);
        const double lnF = -s * s * nu * nu + lnRho;
        const double barg = nu * G, targ = barg * cp;
        const double ChF = coshTimes(targ, lnF), ShF = sinhTimes(targ, lnF);
        const double IF = std::exp(lnF + barg) * BesselI0I1Scaled(barg);
        const double sigma = (n % 2 == 0) ? 1.0 : -1.0;

        zoneCount = 0;
        for (int j = nMin; j <= nMax && !masked; ++j) {
            const double t = th[std::size_t(j)], sn = st[std::size_t(j)], c = ct[std::size_t(j)];
            const double Y = nu * sn;
            const bool nearAxis = std::fabs(Y) < 1;
            const bool forward = std::fabs(t) < Z || t > 2 * kPi - Z || (nearAxis && c > 0);
            const bool backward = !forward && (c < cosBack || (nearAxis && c <= 0));
            if (forward || backward) {
                // The zones near the axis are summed below, once their Bessel functions of
                // this order are known.
                const ZoneAngle& za = (forward ? forwardZone : backwardZone)[std::size_t(j)];
                Cplx z = nu * za.wr;
                if (backward) z = std::conj(z);
                const std::size_t k = std::size_t(zoneCount++);
                zoneJ[k] = j, zoneForward[k] = forward, zoneZ[k] = z, zoneAbs[k] = nu * za.wrAbs;
                continue;
            }
            // Middle zone: the large-order angular functions.
            // sign(v0) sqrt |v0| with v0 = 2 nu / (pi sin t), its angle part formed once.
            const double is = invSin[std::size_t(j)];
            const double amp = sqrtNu * ampAngle[std::size_t(j)];
            const double pt = amp * phaseSin[std::size_t(j)] * is;
            const double tt = nu * amp * phaseCos[std::size_t(j)];
            if (o.type == ApproximationType::Eq29) {
                const double u = -pt * Y - 0.375 * c * tt / Y - 0.125 * sn * pt;
                const double v = tt - 0.375 * c * pt + 0.125 * sn * tt / Y;
                const double p = -0.5 * c * tt / Y, q = -0.5 * c * pt;
                const double kk = 1 - kappa * kappa * sp * sp;
                const double g1 = v + q * kk, h1 = kappa * p * cp, g2 = u + p * kk, h2 = -kappa * q * cp;
                const double k1 = 2 * kappa * p * sp, k2 = 2 * kappa * q * sp;
                const double k3 = kappa * (tt / Y) * sp, k4 = kappa * pt * sp;
                auto term1 = [&](double f, double g) {  // f multiplies A, B; g = the sign of C, D
                    Cplx sum(0, 0);
                    if (P[0]) sum += f * ChF * Cplx(g1, h1);
                    if (P[1]) sum += I1 * (f * ShF) * Cplx(g2, h2);
                    if (P[2]) sum += g * I1 * ChF * k1;
                    if (P[3]) sum += g * ShF * k2;
                    return sum;
                };
                auto term2 = [&](double f, double g) {
                    Cplx sum(0, 0);
                    if (P[0]) sum += f * ChF * pt;
                    if (P[1]) sum += I1 * (f * ShF) * (tt / Y);
                    if (P[2]) sum += g * I1 * ChF * k3;
                    if (P[3]) sum += g * ShF * k4;
                    return sum;
                };
                if (!skip1) {
                    if (T[0]) add(S1, j, weight * (bb * term1(sphi, cphi)));
                    if (T[1]) add(S1, j, weight * (a * term2(sphi, cphi)));
                }
                if (!skip2) {
                    if (T[0]) add(S2, j, weight * (a * term1(cphi, -sphi)));
                    if (T[1]) add(S2, j, weight * (bb * term2(cphi, -sphi)));
                }
            } else if (o.type == ApproximationType::Aug23) {
                const double kk = 1 - kappa * kappa * sp * sp;
                const double rY = invNu * is;  // 1 / Y
                // Each term is w1 A + w2 B with A complex and B real: the parts add to A and B
                // before the complex products.
                auto linear = [](Cplx w1, Cplx w2, double Ar, double Ai, double B) {
                    return Cplx(w1.real() * Ar - w1.imag() * Ai + w2.real() * B,
                                w1.real() * Ai + w1.imag() * Ar + w2.imag() * B);
                };
                // The real factors of each term, the same for both halves.
                double Ar0 = 0, Ai0 = 0, B0 = 0, Ar1 = 0, Ai1 = 0, B1 = 0, A2 = 0, B2 = 0, A3 = 0, B3 = 0;
                if (T[0]) {
                    if (P[1]) Ar0 -= pt * c * 0.5;
                    if (P[0]) Ar0 += tt, B0 += pt;
                    if (P[2]) Ar0 += pt * c * 0.125;
                    if (P[3]) Ar0 -= pt * c * kk * 0.5;
                    if (P[4]) Ar0 += tt * inv8Nu;
                    if (P[5] && kappa != 0) Ai0 -= tt * c * kappa * cp * rY * 0.5;
                }
                if (T[1]) {
                    if (P[1]) Ar1 -= tt * c * rY * 0.5;
                    if (P[0]) B1 += tt * rY, Ar1 -= pt * Y;
                    if (P[2]) Ar1 += tt * c * rY * 0.125;
                    if (P[3]) Ar1 -= tt * c * kk * rY * 0.5;
                    if (P[4]) Ar1 -= pt * sn * 0.125;
                    if (P[5] && kappa != 0) Ai1 += pt * c * kappa * cp * 0.5;
                }
                if (kappa != 0) {  // terms 3 and 4 carry kappa as a factor
                    if (P[0]) B2 += tt * rY, B3 += pt;
                    if (P[1]) A2 -= tt * c * rY, A3 -= pt * c;
                }
                // One half: w1 plays b and w2 plays a in the perpendicular half.
                auto half = [&](Cplx w1, Cplx w2, double f12, double f34, double sign, numerics::AmplitudeArray& S)
                    __attribute__((always_inline))
                {
                    Cplx acc(0, 0);  // the terms of this angle, added to S at once
                    if (T[0]) acc += (weight * ChF * f12) * linear(w1, w2, Ar0, Ai0, B0);
                    if (T[1]) {
                        const Cplx v = (weight * ShF * f12) * linear(w1, w2, Ar1, Ai1, B1);
                        acc += Cplx(-v.imag(), v.real());  // times i
                    }
                    if (kappa != 0) {
                        if (T[2]) acc += sign * I1 * (weight * kappa * ChF * sp * f34) * linear(w1, w2, A2, 0, B2);
                        if (T[3]) acc += sign * (weight * kappa * ShF * sp * f34) * linear(w1, w2, A3, 0, B3);
                    }
                    add(S, j, acc);
                };
                if (!skip1) half(bb, a, sphi, cphi, 1, S1);
                if (!skip2) half(a, bb, cphi, sphi, -1, S2);
            } else {
                const double cy = c / Y, cn = c / nu;
                const double piA = (-pt * Y - 0.375 * c * tt / Y) - 0.125 * pt * Y / nu;
                const double piB = cy * cy * 0.4375 * tt * Y + ((-0.5) * c * tt / Y - cn * 0.0625 * tt / Y) +
                                   0.25 * pt * Y / (nu * nu);
                const double tauA = (tt - 0.375 * c * pt) + 0.125 * tt / nu;
                const double tauB =
                    (((-0.5) * c * pt - cn * 0.0625 * pt) - cn * cn * 0.4375 * tt) - 0.25 * tt / (nu * nu);
                const double tps = tt / Y;
                const double kk = 1 - (kappa * sp) * (kappa * sp);
                // block: w (terms 1-5) and v (terms 6-9); sgn: the S2 sign of terms 4, 5, 8, 9;
                // fp, fq: the polarisation factors of terms 1-3, 6, 7 and of 4, 5, 8, 9; fa: term 1.
                auto block = [&](Cplx w, Cplx v, double sgn, double fp, double fq, double fa,
                                 numerics::AmplitudeArray& S) {
                    const double ks = kappa * sp;
                    if (T[0]) {
                        Cplx sum(0, 0);
                        if (P[0]) sum += I1 * w * (-0.125 * c * tt / Y);
                        if (P[1]) sum += I1 * w * (0.125 * sn * pt);
                        add(S, j, weight * IF * fa * sum);
                    }
                    if (T[1]) {
                        Cplx sum(0, 0);
                        if (P[0]) sum += w * tauA;
                        if (P[1]) sum += w * (tauB * kk);
                        if (P[2]) sum += I1 * w * piB * kappa * cp;
                        add(S, j, weight * ChF * fp * sum);
                    }
                    if (T[2]) {
                        Cplx sum(0, 0);
                        if (P[0]) sum += I1 * w * piA;
                        if (P[1]) sum += I1 * w * (piB * kk);
                        if (P[2]) sum += w * tauB * kappa * cp;
                        add(S, j, weight * ShF * fp * sum);
                    }
                    if (!P[0]) return;
                    if (T[3]) add(S, j, weight * ChF * fq * ks * (sgn * I1 * w * (piB + piB)));
                    if (T[4]) add(S, j, weight * ShF * fq * ks * (sgn * w * (tauB + tauB)));
                    if (T[5]) add(S, j, weight * ChF * fp * (v * pt));
                    if (T[6]) add(S, j, weight * ShF * fp * (I1 * v * tps));
                    if (T[7]) add(S, j, weight * ChF * fq * ks * (sgn * I1 * v * tps));
                    if (T[8]) add(S, j, weight * ShF * fq * ks * (sgn * v * pt));
                };
                block(bb, a, 1, sphi, cphi, sa, S1);
                block(a, bb, -1, cphi, sphi, ca, S2);
            }
        }
        zoneBesselMany(zoneZ.data(), zoneAbs.data(), zoneCount, zoneJ0.data(), zoneJ2.data());
        for (int k = 0; k < zoneCount; ++k) {
            const int j = zoneJ[std::size_t(k)];
            const bool forward = zoneForward[std::size_t(k)];
            const ZoneAngle& za = (forward ? forwardZone : backwardZone)[std::size_t(j)];
            const Cplx C1 = za.C1, C2 = za.C2;
            // F J0 and F J2 with F = e^lnF: for a large offset F underflows while J0 and
            // J2 of the complex argument overflow, so they meet in the exponent.
            const Cplx J0 = zoneJ0[std::size_t(k)];
            Cplx J2 = zoneJ2[std::size_t(k)];
            const double F = std::exp(lnF + std::fabs(zoneZ[std::size_t(k)].imag()));
            if (za.w2Zero) J2 = 0;
            if (forward) {
                add(S1, j, nu * F * ((a + bb) * J0 - (a - bb) * J2 * C1));
                add(S2, j, nu * F * ((a - bb) * J2 * C2));
            } else {
                add(S1, j, nu * sigma * F * ((a + bb) * J2 * std::conj(C1) - (a - bb) * J0));
                add(S2, j, nu * sigma * F * ((a + bb) * J2 * std::conj(C2)));
            }
        }
        psi0 = psi1;
        psi1 = psin;
        chi0 = chi1;
        chi1 = chin;
        xi1 = Cplx(psi1, -chi1);
        if (hooks.progress) hooks.progress(n, NStop);
        if (hooks.yield) hooks.yield();
        if (hooks.stopRequested && hooks.stopRequested()) {
            r.complete = false;
            break;
        }
    }
    return r;
}

}  // namespace beam
