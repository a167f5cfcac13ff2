#include "numerics/Airy.h"

#include <cmath>
#include <limits>

#include "numerics/AiryTables.h"
#include "numerics/Complex.h"

// The Chebyshev tables in AiryTables.h were derived by scripts/gen_airy.py: the Airy
// functions are evaluated there to about 80 digits (Maclaurin series with guard digits,
// and the asymptotic expansions for zeta >= 25), each function below is expanded on its
// range at 80 Chebyshev-Gauss nodes, and the first coefficient of every table is checked
// against its published value. The scheme (ranges, constants, which function each table
// expands) is the classical piecewise one for real arguments:
//   0 <= x <= 1.2            Ai = S(AK1), Ai' = -S(DAK1)
//   x > 1.2, zeta <= 5       Ai = e^-zeta S(AK2) / x^(1/4), Ai' = -e^-zeta S(DAK2) x^(1/4)
//   x >= 0, zeta > 5         the same with AK3, DAK3, t = 10/zeta - 1
//   x < 0, zeta <= 5         Ai = S(AJN) - x S(AJP), Ai' = x^2 S(DAJP) + S(DAJN)
//   x < 0, zeta > 5          amplitude/phase form with A, B (Ai) and DA, DB (Ai')
// with zeta = (2/3)|x|^(3/2).

namespace numerics {

namespace {

using namespace airy_tables;

constexpr double FPI12 = 1.30899693899575;  // 5 pi / 12
constexpr double CON2 = 5.03154716196777;   // 1.2 + 7.5^(2/3)
constexpr double CON3 = 0.380004589867293;  // 1 / (7.5^(2/3) - 1.2)
constexpr double CON4 = 0.833333333333333;  // 1 / 1.2
constexpr double CON5 = 0.866025403784439;  // sqrt(3) / 2

// Clenshaw sum of the Chebyshev series sum_k T[k] T_k(t), first coefficient taken whole.
template <int N>
inline double Cheb(const double (&T)[N], double t)
{
    const double tt = t + t;
    double f1 = T[N - 1], f2 = 0.0;
    for (int j = N - 2; j >= 1; --j) {
        const double s = f1;
        f1 = tt * f1 - f2 + T[j];
        f2 = s;
    }
    return t * f1 - f2 + T[0];
}

}  // namespace

void AiryAi(double x, double& ai, double& aiPrime)
{
    const double ax = std::fabs(x);
    const double r = std::sqrt(ax);
    const double c = 2.0 * std::pow(ax, 1.5) / 3.0;
    if (x < 0.0) {
        if (c > 5.0) {
            const double t = 10.0 / c - 1.0;
            const double p = Cheb(A, t), q = Cheb(B, t);
            const double rho = std::sqrt(r);
            const double theta = c - FPI12;
            const double ct = std::cos(theta), st = std::sin(theta);
            ai = (p * ct - q * st) / rho;
            const double dp = Cheb(DA, t), dq = Cheb(DB, t);
            const double e1 = ct * CON5 + 0.5 * st;
            const double e2 = st * CON5 - 0.5 * ct;
            aiPrime = (dp * e1 - dq * e2) * rho;
        } else {
            const double t = 0.4 * c - 1.0;
            ai = Cheb(AJN, t) - x * Cheb(AJP, t);
            aiPrime = x * x * Cheb(DAJP, t) + Cheb(DAJN, t);
        }
        return;
    }
    if (c > 5.0) {
        const double t = 10.0 / c - 1.0;
        const double rho = std::sqrt(r);
        const double ec = std::exp(-c);
        ai = ec * Cheb(AK3, t) / rho;
        aiPrime = -rho * ec * Cheb(DAK3, t);
    } else if (x > 1.2) {
        const double t = (x + x - CON2) * CON3;
        const double rho = std::sqrt(r);
        const double ec = std::exp(-c);
        ai = ec * Cheb(AK2, t) / rho;
        aiPrime = -ec * Cheb(DAK2, t) * rho;
    } else {
        const double t = (x + x - 1.2) * CON4;
        ai = Cheb(AK1, t);
        aiPrime = -Cheb(DAK1, t);
    }
}

namespace {

// Ai(-x) and Bi(-x) for x >= kAiryOscillatoryFrom by their asymptotic expansions in 1 / zeta,
// zeta = 2/3 x^(3/2): pi^(-1/2) x^(-1/4) [sin(zeta + pi/4) P -+ cos(zeta + pi/4) Q] with
// P = sum (-1)^k c_2k zeta^-2k, Q = sum (-1)^k c_(2k+1) zeta^-(2k+1), and
// c_k = c_(k-1) (6k - 5)(6k - 3)(6k - 1) / (216 k (2k - 1)). The sums run while their terms fall.
void airyOscillatory(double x, double& ai, double& bi)
{
    const double zeta = 2.0 / 3.0 * x * std::sqrt(x);
    double P = 1, Q = 0, c = 1, w = 1, last = 1;
    for (int k = 1; k < 60; ++k) {
        c *= (6.0 * k - 5) * (6.0 * k - 3) * (6.0 * k - 1) / (216.0 * k * (2.0 * k - 1));
        w /= zeta;
        const double term = c * w;
        if (!(term < last) || term < 1e-17) break;
        last = term;
        const double sign = (k / 2) % 2 == 0 ? 1.0 : -1.0;  // (-1)^floor(k/2)
        if (k & 1) Q += sign * term;
        else P += sign * term;
    }
    const double a = 1 / (std::sqrt(kPi) * std::sqrt(std::sqrt(x)));
    const double s = std::sin(zeta + kPi / 4), co = std::cos(zeta + kPi / 4);
    ai = a * (s * P - co * Q);
    bi = a * (co * P + s * Q);
}

}  // namespace

void AiryAiBi(double z, double& ai, double& bi)
{
    constexpr double c1 = 0.355028053887817;  // Ai(0)
    constexpr double c2 = 0.258819403792807;  // -Ai'(0)
    const double sqrt3 = std::sqrt(3.0);
    if (!(std::fabs(z) <= kAiryMaclaurinLimit)) {
        // The terms leave the double range near |z| = 104: the series has no value there.
        ai = bi = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    if (z <= -kAiryOscillatoryFrom) {
        airyOscillatory(-z, ai, bi);
        return;
    }
    const double z3 = z * z * z;
    double f = 1.0, g = z, ft = 1.0, gt = z;
    for (int k = 1; k <= 1000; ++k) {
        const double k3 = 3.0 * k;
        ft = ft * (z3 / ((k3 - 1.0) * k3));
        f = ft + f;
        gt = gt * (z3 / ((k3 + 1.0) * k3));
        g = gt + g;
        const double prevAi = ai, prevBi = bi;
        ai = f * c1 - c2 * g;
        bi = (f * c1 + c2 * g) * sqrt3;
        if (std::fabs(ai - prevAi) < 1e-20 && std::fabs(bi - prevBi) < 1e-20) break;
    }
    // Above zero the series' Ai is the difference of two growing sums.
    if (z > 0) {
        double aiPrime = 0;
        AiryAi(z, ai, aiPrime);
    }
}

double AiryZero(int s)
{
    if (s < 1) return 0.0;
    if (s <= 150) return AiryZeroTable[s];
    // a_s = -T(3 pi (4s - 1) / 8), T(t) ~ t^(2/3) (1 + 5/48 t^-2 - 5/36 t^-4 + ...),
    // then Newton's method on Ai, whose derivative is far from 0 at a zero.
    const double t = 3.0 * kPi * (4.0 * s - 1.0) / 8.0;
    const double t2 = 1.0 / (t * t);
    double x = -std::pow(t, 2.0 / 3.0) *
               (1.0 + t2 * (5.0 / 48.0 + t2 * (-5.0 / 36.0 + t2 * (77125.0 / 82944.0 - t2 * 108056875.0 / 6967296.0))));
    for (int i = 0; i < 4; ++i) {
        double ai, aip;
        AiryAi(x, ai, aip);
        if (aip == 0.0) break;
        const double dx = ai / aip;
        x -= dx;
        if (std::fabs(dx) < 1e-15 * std::fabs(x)) break;
    }
    return x;
}

}  // namespace numerics
