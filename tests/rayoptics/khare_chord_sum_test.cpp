// Khare's chord sum against the Laguerre polynomials: sum_(q = 1..p) C(p - 1, q - 1) t^q / q!
// = (t / p) L_(p-1)^(1)(-t), the polynomial taken from its three-term recurrence.
#include <gtest/gtest.h>

#include <cmath>

#include "rayoptics/SurfaceWave.h"

namespace {

// L_n^(1)(x) by (k + 1) L_(k+1) = (2k + 2 - x) L_k - (k + 1) L_(k-1), in long double.
long double laguerre1(int n, long double x)
{
    long double prev = 1, cur = 2 - x;  // L_0, L_1
    if (n == 0) return prev;
    for (int k = 1; k < n; ++k) {
        const long double next = ((2 * k + 2 - x) * cur - (k + 1) * prev) / (k + 1);
        prev = cur;
        cur = next;
    }
    return cur;
}

}  // namespace

TEST(KhareChordSum, EqualsTheLaguerreForm)
{
    for (int p : {1, 2, 7, 50, 150, 170}) {
        const std::vector<double> w = rayoptics::KhareChordWeights(p);
        ASSERT_EQ(w.size(), std::size_t(p) + 1);
        for (double R : {0.01, 0.7, 2.5}) {
            for (double base : {2 / std::sqrt(1.333 * 1.333 - 1), 2 * 1.5 * 1.5 / std::sqrt(1.5 * 1.5 - 1)}) {
                const long double t = (long double)R * base;
                const double want = double(t / p * laguerre1(p - 1, -t));
                EXPECT_NEAR(rayoptics::KhareChordSum(w, R, base), want, 1e-13 * want)
                    << "p " << p << " R " << R << " base " << base;
            }
        }
    }
    // p = 1: the one chord, t itself.
    EXPECT_DOUBLE_EQ(rayoptics::KhareChordSum(rayoptics::KhareChordWeights(1), 0.5, 3), 1.5);
}
