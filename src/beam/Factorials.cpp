#include "beam/Factorials.h"

#include <cmath>

namespace beam {

double Factorial(int n)
{
    double f = 1;
    for (int k = n; k >= 1; --k) f *= k;
    return f;
}

void LogFactorial(int nt, double& x1t, std::int32_t& x2t)
{
    double sum = 0;
    for (int k = nt; k >= 1; --k) sum += std::log(double(k));
    const double whole = std::floor(sum);
    x2t = std::int32_t(whole);
    x1t = sum - whole;
}

double Factorial2(int n)
{
    double f = 1;
    for (int k = n; k >= 1; k -= 2) f *= k;
    return f;
}

void LogFactorial2(int nt, double& x1t)
{
    double sum = 0;
    for (int k = nt; k >= 1; k -= 2) sum += std::log(double(k));
    x1t = sum;
}

}  // namespace beam
