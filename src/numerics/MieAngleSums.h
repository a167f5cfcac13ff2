// The amplitude sums S1, S2 of a series of Mie-type coefficients over an angle
// grid, order by order, on the widest vector unit the processor offers.
#pragma once

#include <cstddef>
#include <vector>

#include "numerics/Complex.h"
#include "numerics/ScatteringMethod.h"

namespace numerics {

// The vector units the angle sums can run on. The widest one the processor
// offers is chosen at start-up; every unit gives the same sums to the last bit.
enum class MieAngleKernel {
    Widest,  // the widest unit this processor has
    Sse2,    // two lanes, every x86-64
    Avx2,    // four lanes
    Avx512,  // eight lanes
};
// Makes the angle sums use kernel k from the next set-up on (for every
// thread); false, and nothing changes, when this processor lacks it.
bool UseMieAngleKernel(MieAngleKernel k);
MieAngleKernel CurrentMieAngleKernel();
// The kernel in use as the speed figures show it: "SSE2", "AVX2" or "AVX-512".
const char* MieAngleKernelName();

class MieAngleSums {
public:
    MieAngleSums() = default;
    MieAngleSums(const MieAngleSums&) = delete;
    MieAngleSums& operator=(const MieAngleSums&) = delete;

    // Sums for the grid indices lo..hi (none when lo > hi), index j at the
    // angle (j - 1) AngleStep. When AngleStep (NANG - 1) is 90 degrees the
    // grid is mirrored about 90 degrees: index j > NANG is then the mirror of
    // 2 NANG - j and both share the angular functions of one base. All sums
    // start at zero.
    void setUp(int lo, int hi, int NANG, double AngleStep);

    // Adds the terms of order n (1, 2, ... in turn) with fa = E a_n and
    // fb = E b_n, E = (2n + 1) / (n (n + 1)).
    void addOrder(int n, double far, double fai, double fbr, double fbi);

    // The same for the count orders n0, n0 + 1, ... in one pass, terms holding fa, fb of each
    // in turn (4 doubles an order); the sums come out bit for bit as from addOrder.
    static constexpr int kOrderRun = 64;  // even: every run after the first starts at an odd order
    void addOrders(int n0, int count, const double* terms);

    // Where the sums of grid index j are kept; -1 when j is not summed.
    int locate(int j) const;
    // The sums so far at a place from locate (>= 0).
    void sumsAt(int place, ComplexPair& s1, ComplexPair& s2) const;

    // S1[j], S2[j] for every index summed (the arrays reach hi).
    void scatter(AmplitudeArray& S1, AmplitudeArray& S2) const;

private:
    const void* kernel_ = nullptr;
    int lanes_ = 2;
    std::vector<double> pairStore_, singleStore_;
    double* pairs_ = nullptr;
    double* singles_ = nullptr;
    int pairBlocks_ = 0, singleBlocks_ = 0;
    std::vector<int> pairFront_, pairBack_;  // per paired base: grid index of each role (back 0: none)
    std::vector<int> singleIndex_;           // per single base: its grid index
    std::vector<double> pairMu_, singleMu_;  // cosines while the bases are collected
    std::vector<double> factors_;            // (2n + 1) / n, (n + 1) / n for n = 0, 1, ...
    void growFactors(std::size_t need);
};

}  // namespace numerics
