// Wavefront ray tracing of one Debye order at a time: N + 1 rays across half the sphere's
// cross-section each carry the geometrical-optics amplitude and phase of the order, a point of
// the outgoing wavefront is placed on each, and every grid angle sums a Huygens wavelet from each
// point and from its mirror image across the axis. Lengths in units of the sphere radius, so the
// result depends on x and m alone. No Qt here.
#pragma once

#include <functional>
#include <vector>

#include "numerics/ScatteringMethod.h"

namespace rayoptics {

// The ray tables of one order, rows 0 .. N (b = k/N).
struct HuygensRays {
    std::vector<double> ampPerp, phasePerp, ampPar, phasePar;  // wavelet magnitudes and phases
    std::vector<double> exitX, exitY, frontX, frontY;          // exit and wavefront points
    std::vector<double> deviation;                             // total deviation, radians
};

struct HuygensContext {
    std::vector<int> orders;   // ascending
    double angleStep = 0;      // radians per grid index
    int* angleLoop = nullptr;  // the shared counters (a stop moves the angle counter to NANG)
    int* orderLoop = nullptr;
    std::function<void()> yield;  // once per backward angle
    // The stop request (it yields by time): asked at every angle and every ray of a trace or a
    // sum; true ends the run, the angles left undone as they were.
    std::function<bool()> stopRequested;
    std::function<void()> progress;  // after every computed angle
    // Out: the tables of the order traced last, and the last order, ray and angle.
    HuygensRays rays;
    int currentP = 0;
    double rayImpact = 0, incidenceAngle = 0, refractionAngle = 0, rainbowSinI = 0;
    double theta = 0;
    bool refused = false;  // x or m not a finite number above 0, m x above kRayPhaseMaxMx, or more
                           // rays than kMaxHuygensRays
};

// The most rays a trace takes.
inline constexpr int kMaxHuygensRays = 100000000;
// The memory a trace of N rays takes: its nine tables of N + 1 doubles and the two complex
// wavelet amplitudes of each ray (the tables handed in are reused when they are large enough).
inline constexpr double HuygensBytes(double N) { return (N + 1) * (9 * sizeof(double) + 2 * 2 * sizeof(double)); }

// Adds the wavelets of the orders into S1 and S2 (neither sized nor cleared here: the caller
// hands in arrays over 0 .. 2 NANG - 1) at nMin1 .. nMax1. N >= 1 rays; m the real index. The
// ray tables are sized a slice at a time with the stop request asked between slices, so a stop
// is heard before a large trace has taken its memory.
void Huygens(double x, double m, int N, int NANG, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2, int nMin1,
             int nMax1, HuygensContext& ctx);

}  // namespace rayoptics
