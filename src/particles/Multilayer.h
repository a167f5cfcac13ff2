#pragma once
// Scattering by a radially inhomogeneous sphere: the sphere is cut into N = 2^L concentric shells
// of equal thickness, each homogeneous with the profile's index at its mid-radius, in a medium of
// index 1. The partial-wave coefficients come from one 2 x 2 transfer matrix per boundary and
// polarisation type, multiplied in pairs level by level; everything is held as logarithmic
// derivatives and ratios of Riccati-Bessel functions so that nothing overflows. Real indices only.
// No Qt here: the window's stop request, progress and event loop come in the context.

#include <functional>

#include "numerics/ScatteringMethod.h"

namespace particles {

struct MultilayerContext {
    // "Old code": the series has nE terms. Otherwise ("New code") it runs to the whole part of
    // the largest shell argument when that lies above nE.
    bool oldCode = false;
    // The angle step of the grid in radians; index j lies at (j - 1) AngleStep.
    double AngleStep = 0;
    // Asked once per order; true ends the call (the results are then incomplete).
    std::function<bool()> stopRequested;
    // Called at the start of every order with the order and the series length.
    std::function<void(int n, int NS)> progress;
};

struct MultilayerResult {
    double Qext = 0, Qsca = 0, Qback = 0, G = 0;
    double SizeParam = 0;  // 2 pi a / lambda, by which the efficiencies are normalised
    int NS = 0;            // series length
    int NumSAngles = 0;    // 2 NANG - 1
    bool stopped = false;
    bool tooLong = false;  // nothing computed: the series would exceed kMaxInhomSeries terms
};

// The longest series the transfer matrices are computed for.
inline constexpr int kMaxInhomSeries = 16383;

// True for a layer count the tree product takes: a power of two from 2 to 8192.
bool LayerCountValid(long n);

// The series length estimate nE and the series length NS of a sphere of outer size parameter x
// whose largest shell argument is zmax.
int SeriesEstimate(double x);
int SeriesLength(double x, double zmax, bool oldCode);

// The series length NS the call below would take for these arguments; 0 for arguments it
// refuses (layer count, a, lambda, a shell index), above kMaxInhomSeries for a sphere too large.
int InhomSeriesLength(double a20, int nLayers, double lambda, const std::function<double(double t1)>& indexAt,
                      bool oldCode);

// One sphere of radius a (micrometres) at wavelength lambda (micrometres, index-1 medium) with
// nLayers shells whose indices indexAt(t1) gives at the relative mid-radius t1 of each shell (in
// order from the centre). S1 and S2 are re-created for indices 0 .. 2 NANG - 1 and filled over
// nMin1 .. nMax1. Returns false (nothing computed) when nLayers is not a valid count, a or
// lambda is not positive, a shell index is not positive and finite, or the series is longer
// than kMaxInhomSeries (tooLong).
bool Inhomogeneous(double a20, int nLayers, double lambda, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2,
                   int NANG, int nMin1, int nMax1, const std::function<double(double t1)>& indexAt,
                   const MultilayerContext& ctx, MultilayerResult& out);

}  // namespace particles
