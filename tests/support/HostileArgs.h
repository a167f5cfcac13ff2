#pragma once
// The hostile arguments every public numerical routine is called with, and the check that it
// answers them: no exception leaves it, and what it returns is its refusal or finite values.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <complex>
#include <cstdio>
#include <exception>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "numerics/Complex.h"

namespace hostile {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

// Values of a real argument: not numbers, infinities, zero, negative, the smallest and a huge one.
inline const std::vector<double> kValues{kNaN, kInf, -kInf, 0.0, -5.0, 1e-300, 1e-100, 1e9};
// The edges of the double range: a subnormal value and the largest double.
inline const std::vector<double> kEdgeValues{1e-310, 1.7e308};
// Counts: negative, zero, and beyond any memory.
inline const std::vector<int> kCounts{-1, 0, 1 << 30, INT_MAX};

// The last index of a grid of nang angles per 90 degrees, 2 nang - 1, kept within an int for
// the largest counts of the table.
inline int LastGridIndex(int nang) { return nang > INT_MAX / 2 ? INT_MAX : 2 * nang - 1; }

inline bool Finite(double v) { return std::isfinite(v); }
inline bool Finite(const numerics::ComplexPair& c) { return std::isfinite(c[0]) && std::isfinite(c[1]); }
inline bool Finite(const std::complex<double>& c) { return std::isfinite(c.real()) && std::isfinite(c.imag()); }
template <class V>
bool AllFinite(const V& v)
{
    for (const auto& e : v)
        if (!Finite(e)) return false;
    return true;
}

// One routine called with one hostile value: true when it refused or gave finite values.
struct Row {
    const char* name;
    std::function<bool(double)> call;
};
struct CountRow {
    const char* name;
    std::function<bool(int)> call;
};

inline std::string Text(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

// Runs every row with every value; a row that throws or gives a value that is neither its
// refusal nor finite fails with its name and the value.
template <class R, class V>
void Expect(const std::vector<R>& rows, const std::vector<V>& values)
{
    for (const R& r : rows)
        for (const V v : values) {
            bool ok = false;
            std::string thrown;
            try {
                ok = r.call(v);
            } catch (const std::exception& e) {
                thrown = e.what();
            } catch (...) {
                thrown = "an exception";
            }
            if (!thrown.empty()) ADD_FAILURE() << r.name << " at " << Text(double(v)) << " threw " << thrown;
            else EXPECT_TRUE(ok) << r.name << " at " << Text(double(v)) << ": neither a refusal nor finite values";
        }
}

}  // namespace hostile
