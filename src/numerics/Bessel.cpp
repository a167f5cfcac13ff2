/*
 * Evaluates ordinary, modified and spherical Bessel functions, mostly by running a recurrence
 * downward from an arbitrary seed and fixing the scale afterwards with a known sum. BesselJYn and
 * BesselI first ask RecurrenceStartMagnitude how far the orders are worth carrying, then
 * RecurrenceStartPrecision where to start; both solve envj by secant iteration. BesselJn picks its
 * own start order for small x and switches to an asymptotic expansion for large x. No state is
 * kept between calls.
 */
#include "numerics/Bessel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace numerics {

void BesselJn(double x, int kind, double& j0, double& j1, double& y0, double& y1)
{
    constexpr double eps = 1e-8;
    constexpr double t = 18.420680743952367;  // -ln eps
    constexpr double gammaE = 0.577215664901534;
    const double pi = 4.0 * std::atan(1.0);
    const bool ordinary = kind > 0;
    const double sigma = ordinary ? 1.0 : -1.0;
    if (x == 0.0) x = 1e-12;
    if (x > 0 && x < 1e-100) {
        // The leading terms of the series: the backward recurrence would overflow at 2 / x.
        const double logHalf = std::log(x / 2.0) + gammaE;
        j0 = 1.0;
        j1 = x / 2.0;
        y0 = ordinary ? (2.0 / pi) * logHalf : -logHalf;
        y1 = ordinary ? -2.0 / (pi * x) : 1.0 / x;
        return;
    }

    if (x < 0.6 * t) {
        const double L = 2.0 / x;
        const double EC = gammaE - std::log(2.0 / x);
        // The recurrence starts at order 2 n, which grows with x. For x = 1 and the ordinary
        // functions the sum is 3.65 + 0.5 + 1.23 = 5.37, so n = 5 and g runs 10, 8, 6, 4, 2.
        const int n =
            x > eps ? static_cast<int>(std::floor(std::cbrt(x * t * t / 7.0) + x * (sigma + 2.0) / 6.0 + t / 15.0)) : 1;
        double fe = eps, fo = 0.0, S = 0.0, A = 0.0, B = 0.0;
        // fe holds the even order g and fo the odd order above it. Each pass moves both down by
        // two, so S, A and B must read them before they change.
        for (int g = 2 * n; g > 1; g -= 2) {
            if (ordinary) {
                S += fe;
                A = fe / g - A;
                B = (g + 1) * fo / (static_cast<double>(g) * (g + 2)) - B;
                fo = L * g * fe - fo;
                fe = L * (g - 1) * fo - fe;
            } else {
                S += fe;
                A += fe / g;
                fo = fo + L * g * fe;
                fe = fe + L * (g - 1) * fo;
            }
        }
        if (ordinary) {
            // The scale follows from J_0 + 2 (J_2 + J_4 + ...) = 1; for the modified functions
            // below, the same sum of I_k equals cosh x.
            const double c = 1.0 / (fe + 2.0 * S);
            j0 = c * fe;
            j1 = c * fo;
            y0 = (2.0 / pi) * (EC * j0 + 4.0 * c * A);
            y1 = (2.0 / pi) * (EC * j1 + 4.0 * c * B - j0 / x - j1);
            return;
        }
        const double c = (std::exp(x) + std::exp(-x)) / 2.0 / (fe + 2.0 * S);
        j0 = c * fe;  // I0
        j1 = c * fo;  // I1
        double k0;
        // The series subtracts EC * I0, and I0 grows while K0 decays, so at larger x the digits
        // would cancel away; from 1.5 on the integral is used instead.
        if (x < 1.5) {
            k0 = 4.0 * c * A - EC * j0;
        } else {
            // Trapezoidal rule on K0(x) = integral_0^inf exp(-x cosh u) du.
            const double h = 9.0 / (x + t);
            const int q = static_cast<int>(std::floor(std::log(2.0 * t / x + 2.0) / h));
            const double eh = std::exp(-h);
            double up = -x / 2.0, down = -x / 2.0;
            double sum = std::exp(-x) / 2.0;
            for (int k = 1; k <= q; ++k) {
                up /= eh;
                down *= eh;
                sum += std::exp(up + down);
            }
            k0 = h * sum;
        }
        y0 = k0;
        y1 = (1.0 / x - k0 * j1) / j0;  // Wronskian I0 K1 + I1 K0 = 1/x
        return;
    }

    // Hankel's asymptotic expansion, twelve terms.
    const double w = 1.0 / (4.0 * x);
    const double a = std::sqrt(8.0 * w / pi);
    const int r = static_cast<int>(std::floor(0.12 * t));
    const int last = 8 * r + 6;
    double P[2], Q[2];
    for (int nu = 0; nu <= 1; ++nu) {
        const double mu = 4.0 * nu * nu - 1.0;
        double term = a, p = a, q = 0.0;
        // Six passes of two terms each. With sigma = 1 every pass flips the sign of what was
        // summed before: the leading term a flips six times and ends positive, the first term of q
        // flips five times and ends negative, which is why Q enters j0 below with a plus sign. The
        // number of passes must stay even.
        for (int f = 2; f <= last; f += 4) {
            term = term * (mu / f - f + 2) * w;
            q = term - sigma * q;
            term = term * (mu / (f + 2) - f) * w;
            p = term - sigma * p;
        }
        P[nu] = p;
        Q[nu] = q;
    }
    if (ordinary) {
        // Order 1 lags by a quarter turn, so its cosine is sin(chi) and its sine is -cos(chi); one
        // chi serves both orders.
        const double chi = x - pi / 4.0;
        const double c = std::cos(chi), s = std::sin(chi);
        j0 = P[0] * c + Q[0] * s;
        y0 = P[0] * s - Q[0] * c;
        j1 = P[1] * s - Q[1] * c;
        y1 = -P[1] * c - Q[1] * s;
    } else {
        const double E = std::exp(x) / 2.0;
        const double G = pi / (4.0 * E);
        j0 = (P[0] - Q[0]) * E;
        y0 = (P[0] + Q[0]) * G;
        j1 = (P[1] - Q[1]) * E;
        y1 = (P[1] + Q[1]) * G;
    }
}

// Roughly -log10 |J_n(x)|, from (x/2)^n / n! with Stirling's formula. n must not be 0; a negative
// n, which a secant step can produce, still gives a finite value because Log10Safe stops at -300.
double envj(double n, double x) { return 0.5 * Log10Safe(6.28 * n) - n * Log10Safe(1.36 * x / n); }

namespace {

// Secant iteration on envj(s, x) = target from s0; at most 20 steps.
double SolveEnvj(double x, double target, double s0)
{
    double f0 = envj(s0, x) - target;
    double s1 = s0 + 5.0;
    double f1 = envj(s1, x) - target;
    double s = s1;
    for (int it = 0; it < 20; ++it) {
        s = s1 - (s1 - s0) / (1.0 - f0 / f1);
        const double f = envj(s, x) - target;
        // The callers want an order, so a step shorter than 1 is close enough.
        if (std::fabs(s - s1) < 1.0) break;
        s0 = std::nearbyint(s1);
        f0 = f1;
        s1 = s;
        f1 = f;
    }
    return s;
}

}  // namespace

double RecurrenceStartMagnitude(double x, double mp)
{
    const double a0 = std::fabs(x);
    // Starts above the argument, where J_n decays steadily; the + 1 keeps the first order at 1 or
    // more when x is near 0.
    return SolveEnvj(a0, mp, std::floor(1.1 * a0) + 1.0);
}

double RecurrenceStartPrecision(double x, double n, double mp)
{
    const double h = mp / 2.0;
    const double e = envj(n, x);
    double target, s0;
    // If order n has decayed by no more than mp / 2 digits, the order where J is about 10^-mp will
    // do. Otherwise the start lies mp / 2 digits beyond J_n itself: with mp = 15 and J_n near
    // 1e-20 the target is 27.5.
    if (e <= h) {
        target = mp;
        s0 = std::floor(1.1 * x);
        if (s0 == 0.0) s0 = 1.0;
    } else {
        target = h + e;
        s0 = n;
    }
    return SolveEnvj(x, target, s0) + 10.0;
}

int BesselJYn(int N, double x, std::vector<double>& J, std::vector<double>& Jp, std::vector<double>& Y,
              std::vector<double>& Yp)
{
    constexpr double r2p = 0.63661977236758;  // 2 / pi
    constexpr double euler = 0.5772156649015329;
    const double pi = 3.141592653589793;
    if (N < 0) N = 0;
    if (N > kMaxBesselOrder || !std::isfinite(x) || x < 0) {
        J.clear();
        Jp.clear();
        Y.clear();
        Yp.clear();
        return -1;
    }
    // At least two entries, because the order 0 derivatives are -J_1 and -Y_1.
    const std::size_t size = static_cast<std::size_t>(std::max(N, 1)) + 1;
    J.assign(size, 0.0);
    Jp.assign(size, 0.0);
    Y.assign(size, 0.0);
    Yp.assign(size, 0.0);
    int nm = N;
    if (x < 1e-100) {
        std::fill(Y.begin(), Y.end(), -1e300);
        std::fill(Yp.begin(), Yp.end(), 1e300);
        J[0] = 1.0;
        Jp[1] = 0.5;
        return nm;
    }
    double by0, by1;
    if (x < 300.0 || N > static_cast<int>(0.9 * x)) {
        if (N == 0) nm = 1;
        int m = static_cast<int>(std::nearbyint(RecurrenceStartMagnitude(x, 200)));
        // Orders beyond m are below about 1e-200: nm shrinks to m and they stay 0 in the tables.
        if (m < nm) nm = m;
        else m = static_cast<int>(std::nearbyint(RecurrenceStartPrecision(x, nm, 15)));
        double bs = 0.0, su = 0.0, sv = 0.0, f2 = 0.0, f1 = 1e-100, f = 0.0;
        for (int k = m; k >= 0; --k) {
            f = 2.0 * (k + 1.0) / x * f1 - f2;
            if (k <= nm) J[k] = f;
            if (k % 2 == 0 && k != 0) {
                bs += 2.0 * f;
                // su and sv gather the alternating sums over even and odd orders that give Y_0 and
                // Y_1 below, so one downward pass serves both functions.
                su += ((k / 2) % 2 == 0 ? 1.0 : -1.0) * f / k;
            } else if (k > 1) {
                sv += ((k / 2) % 2 == 0 ? 1.0 : -1.0) * k / (k * static_cast<double>(k) - 1.0) * f;
            }
            f2 = f1;
            f1 = f;
        }
        // f is now the unscaled J_0, and J_0 + 2 (J_2 + J_4 + ...) must be 1; dividing by s0
        // removes the arbitrary 1e-100 seed.
        const double s0 = bs + f;
        for (int k = 0; k <= nm; ++k) J[k] /= s0;
        const double ec = std::log(x / 2.0) + euler;
        by0 = r2p * (ec * J[0] - 4.0 * su / s0);
        by1 = r2p * ((ec - 1.0) * J[1] - J[0] / x - 4.0 * sv / s0);
    } else {
        static constexpr double a[4] = {-0.7031250000000000e-01, 0.1121520996093750e+00, -0.5725014209747314e+00,
                                        0.6074042001273483e+01};
        static constexpr double b[4] = {0.7324218750000000e-01, -0.2271080017089844e+00, 0.1727727502584457e+01,
                                        -0.2438052969955606e+02};
        static constexpr double a1[4] = {0.1171875000000000e+00, -0.1441955566406250e+00, 0.6765925884246826e+00,
                                         -0.6883914268109947e+01};
        static constexpr double b1[4] = {-0.1025390625000000e+00, 0.2775764465332031e+00, -0.1993531733751297e+01,
                                         0.2724882731126854e+02};
        const double cu = std::sqrt(r2p / x);
        const double t1 = x - 0.25 * pi;
        double p0 = 1.0, q0 = -0.125 / x;
        for (int k = 1; k <= 4; ++k) {
            p0 += a[k - 1] * std::pow(x, -2.0 * k);
            q0 += b[k - 1] * std::pow(x, -2.0 * k - 1.0);
        }
        double bj0 = cu * (p0 * std::cos(t1) - q0 * std::sin(t1));
        by0 = cu * (p0 * std::sin(t1) + q0 * std::cos(t1));
        const double t2 = x - 0.75 * pi;
        double p1 = 1.0, q1 = 0.375 / x;
        for (int k = 1; k <= 4; ++k) {
            p1 += a1[k - 1] * std::pow(x, -2.0 * k);
            q1 += b1[k - 1] * std::pow(x, -2.0 * k - 1.0);
        }
        double bj1 = cu * (p1 * std::cos(t2) - q1 * std::sin(t2));
        by1 = cu * (p1 * std::sin(t2) + q1 * std::cos(t2));
        J[0] = bj0;
        J[1] = bj1;
        // Upward recurrence is stable for J here because this branch only takes orders up to 0.9
        // x.
        for (int k = 2; k <= nm; ++k) {
            const double bjk = 2.0 * (k - 1.0) / x * bj1 - bj0;
            J[k] = bjk;
            bj0 = bj1;
            bj1 = bjk;
        }
    }
    Y[0] = by0;
    Y[1] = by1;
    // Y grows with the order once k passes x, so upward is its stable direction, where J would
    // need the downward pass.
    for (int k = 2; k <= nm; ++k) {
        const double byk = 2.0 * (k - 1.0) * by1 / x - by0;
        Y[k] = byk;
        by0 = by1;
        by1 = byk;
    }
    Jp[0] = -J[1];
    Yp[0] = -Y[1];
    for (int k = 1; k <= nm; ++k) {
        Jp[k] = J[k - 1] - k / x * J[k];
        Yp[k] = Y[k - 1] - k * Y[k] / x;
    }
    return nm;
}

void BesselMiller(int N, double x, double (&J)[5])
{
    if (!(x > 0.0) || N <= 0 || N > kMaxBesselOrder) return;
    if (!std::isfinite(x)) {
        for (double& v : J) v = 0.0;  // the limit of every order
        return;
    }
    if (x < 2.0 * N * 1e-150) {
        // So small that one step of the recurrence would overflow: the leading terms
        // (x/2)^k / k!, of which J_0 = 1 is exact to the last bit.
        double term = 1.0;
        for (int k = 0; k < 5; ++k) {
            J[k] = k < N ? term : 0.0;
            term *= x / 2.0 / (k + 1);
        }
        return;
    }
    // J is a sliding window: after step n, J[0] holds order n - 1 and J[4] order n + 3. The seed
    // is 1 at order N and 0 above it.
    J[0] = 1.0;
    J[1] = 0.0;
    double s = 0.0;
    for (int n = N; n >= 1; --n) {
        J[4] = J[3];
        J[3] = J[2];
        J[2] = J[1];
        J[1] = J[0];
        J[0] = (2.0 * n / x) * J[1] - J[2];
        if (n == 1) break;
        // With n odd, J[0] now holds an even order of 2 or more, which counts twice in the
        // normalising sum; order 0 is added once after the loop.
        if (n % 2 == 1 && n >= 3) s += 2.0 * J[0];
        // The test for small x above keeps 2 n / x at or below 1e150, so a step from 1e140 reaches
        // at most about 1e290.
        if (std::fabs(J[0]) > 1e140) {
            // The scale is arbitrary (the sum normalises it): keep it within the double range.
            for (double& v : J) v *= 1e-140;
            s *= 1e-140;
        }
    }
    s += J[0];
    for (double& v : J) v /= s;
}

int BesselI(int n, double za, double zb, std::vector<ComplexPair>& I)
{
    if (n < 0) n = 0;
    double a0;
    ComplexAbs(za, zb, a0);
    if (!std::isfinite(a0) || a0 > kMaxBesselOrder || n > kMaxBesselOrder) {
        I.clear();
        return -1;
    }
    if (a0 < 1e-100) {
        I.assign(static_cast<std::size_t>(n) + 1, ComplexPair{0.0, 0.0});
        I[0] = {1.0, 0.0};
        return n;
    }
    // I_k(-z) = (-1)^k I_k(z): working in the right half plane keeps the normalising sum from
    // cancelling, and the odd orders are negated at the end.
    const bool negative = za < 0.0;
    const double z1r = negative ? -za : za, z1i = negative ? -zb : zb;
    int nm = n == 0 ? 1 : n;
    int m = static_cast<int>(std::nearbyint(RecurrenceStartMagnitude(a0, 200)));
    if (m < nm) nm = m;
    else m = static_cast<int>(std::nearbyint(RecurrenceStartPrecision(a0, nm, 15)));
    I.assign(static_cast<std::size_t>(nm) + 1, ComplexPair{0.0, 0.0});
    double f0r = 0.0, f0i = 0.0, f1r = 1e-100, f1i = 0.0, fr = 0.0, fi = 0.0, sr = 0.0, si = 0.0;
    for (int k = m; k >= 0; --k) {
        double qr = 0, qi = 0;
        ComplexDiv(f1r, f1i, z1r, z1i, qr, qi);
        fr = 2.0 * (k + 1) * qr + f0r;
        fi = 2.0 * (k + 1) * qi + f0i;
        if (k <= nm) I[k] = {fr, fi};
        sr += 2.0 * fr;
        si += 2.0 * fi;
        f0r = f1r;
        f0i = f1i;
        f1r = fr;
        f1i = fi;
    }
    double er = 0, ei = 0, cr = 0, ci = 0;
    ComplexExp(z1r, z1i, er, ei);
    // e^z = I_0 + 2 (I_1 + I_2 + ...). The loop counted order 0 twice, so one copy is taken off.
    ComplexDiv(er, ei, sr - fr, si - fi, cr, ci);
    for (int k = 0; k <= nm; ++k) {
        double vr = 0, vi = 0;
        ComplexMul(cr, ci, I[k][0], I[k][1], vr, vi);
        if (negative && (k % 2 == 1)) {
            vr = -vr;
            vi = -vi;
        }
        I[k] = {vr, vi};
    }
    return nm;
}

void SphericalBesselJ(double z, int nStop, std::vector<double>& jn)
{
    if (nStop > kMaxBesselOrder) {
        jn.clear();
        return;
    }
    jn.assign(std::size_t(std::max(nStop, 1)) + 1, 0.0);
    // Tested first because a NaN would also fail z > 0 and come out as 1, 0, 0, ...
    if (std::isnan(z)) {
        jn.assign(jn.size(), z);
        return;
    }
    if (std::isinf(z) && z > 0) return;  // every order tends to 0
    if (!(z > 0)) {
        jn[0] = 1;
        return;
    }
    const double tiny = std::numeric_limits<double>::min();
    jn[0] = std::sin(z) / z;
    // Upward recurrence is stable while n stays below z; above it the ratios j_n / j_(n-1) from
    // a downward continued fraction are, and they never divide by a zero of j_(n-1).
    int n0 = 0;
    if (z >= 1) {
        jn[1] = (jn[0] - std::cos(z)) / z;
        // n0 is the last order filled upward: z = 10.5 with nStop = 100 gives 10, and the ratios
        // take over at 11.
        n0 = z < nStop ? int(z) : nStop;
        for (int n = 1; n < n0; ++n)
            jn[std::size_t(n + 1)] = (2.0 * n + 1) / z * jn[std::size_t(n)] - jn[std::size_t(n - 1)];
        n0 = std::max(n0, 1);
    }
    if (n0 >= nStop) return;
    // The ratio above start is taken as 0; the extra orders (26 for nStop = 100) let that error
    // fade before the first ratio is kept.
    const int start = nStop + 16 + int(std::sqrt(double(nStop)));
    double r = 0;
    std::vector<double>& ratio = jn;  // filled from the top down, then turned into values
    for (int n = start; n > n0; --n) {
        r = z / (2.0 * n + 1 - z * r);
        if (n <= nStop) ratio[std::size_t(n)] = r;
    }
    // Must run upward: jn[n - 1] is already a value while jn[n] still holds a ratio.
    for (int n = n0 + 1; n <= nStop; ++n) {
        const double v = jn[std::size_t(n - 1)] * ratio[std::size_t(n)];
        // Above z the higher orders are smaller still, and the rest of jn holds ratios, so it is
        // all zeroed before returning.
        if (std::fabs(v) < tiny) {
            std::fill(jn.begin() + n, jn.end(), 0.0);
            return;
        }
        jn[std::size_t(n)] = v;
    }
}

}  // namespace numerics
