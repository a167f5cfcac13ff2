#include "beam/Factorials.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace beam {

namespace {
// Above this the products and sums take the closed form of the log-gamma function instead of a
// loop of n steps (no series of the beam comes near it).
constexpr int kLoopedOrders = 1000000;
}  // namespace

double Factorial(int n)
{
    if (n > 170) return HUGE_VAL;  // beyond the double range
    double f = 1;
    for (int k = n; k >= 1; --k) f *= k;
    return f;
}

void LogFactorial(int nt, double& x1t, std::int32_t& x2t)
{
    double sum = 0;
    if (nt > kLoopedOrders) sum = std::lgamma(double(nt) + 1);
    else
        for (int k = nt; k >= 1; --k) sum += std::log(double(k));
    // The whole part is held in 32 bits: beyond it the largest such integer.
    const double whole = std::min(std::floor(sum), double(INT32_MAX));
    x2t = std::int32_t(whole);
    x1t = sum - whole;
}

double Factorial2(int n)
{
    if (n > 300) return HUGE_VAL;  // beyond the double range
    double f = 1;
    for (int k = n; k >= 1; k -= 2) f *= k;
    return f;
}

void LogFactorial2(int nt, double& x1t)
{
    double sum = 0;
    if (nt > kLoopedOrders) {
        // n!! = 2^k k! for n = 2k, (2k)! / (2^k k!) for n = 2k - 1.
        const double k = std::ceil(nt / 2.0);
        sum = nt % 2 == 0 ? k * std::log(2.0) + std::lgamma(k + 1)
                          : std::lgamma(2 * k + 1) - k * std::log(2.0) - std::lgamma(k + 1);
    } else
        for (int k = nt; k >= 1; k -= 2) sum += std::log(double(k));
    x1t = sum;
}

}  // namespace beam
