// The generalised Mie series of a sphere in a focused, possibly off-axis Gaussian beam
// (localized approximation of the beam-shape coefficients). Pure numerics: every length in
// micrometres, angles in radians; what the series needs of the window comes in a hooks struct.
#pragma once

#include <complex>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "numerics/MieAnBn.h"
#include "numerics/ScatteringMethod.h"

namespace beam {

using Cplx = std::complex<double>;

// The beam as the series sees it.
struct BeamGeometry {
    double x0 = 0, y0 = 0, z0 = 0;  // focus position relative to the sphere's centre
    double w0 = 20;                 // half-width at the focus
    double phi = 0;                 // polarisation tilt
    double wavelength = 0.65;       // in vacuum
    double mediumIndex = 1;         // the beam travels in the medium: k = 2 pi n / lambda
};

// Memory of `bytes` held by `owners` (moved in) given back to the system: from a thread of its own
// when it is many megabytes, since unmapping a gigabyte takes a tenth of a second and more, which
// a run ending on Stop would otherwise spend before the window is free; here when it is less, or
// when no thread can be had.
inline constexpr std::size_t kGiveBackApartBytes = std::size_t(64) << 20;
template <class... Owner>
void GiveBackApart(std::size_t bytes, Owner... owners)
{
    if (bytes < kGiveBackApartBytes) return;
    try {
        std::thread([... held = std::move(owners)] {}).detach();
    } catch (...) {
        // No thread: given back as the owners go, here.
    }
}
template <class... T>
std::size_t BytesHeld(const std::vector<T>&... v)
{
    return (std::size_t(0) + ... + (v.capacity() * sizeof(T)));
}

// Azimuth of the focus, 0 <= phi0 < 2 pi; a focus on the axis gives 3 pi / 2.
double BeamAzimuthOf(double x0, double y0);

// Quantities derived from the beam and the size parameter.
struct BeamDerived {
    double k = 0;     // wave number in the medium
    double s = 0;     // confinement factor 1 / (k w0)
    double rho0 = 0;  // distance of the focus from the axis
    double azimuth = 0;
    Cplx Q{1, 0};  // 1 / (1 - 2 i s z0 / w0)
    int NStop = 0;
    int Lmax = 0;
    int Mmax = 7;
    std::vector<Cplx> BesselArg;  // a_l = (l + 1/2) (2 s rho0 / w0) Q, l = 0 .. Lmax (a_0 = 0)
    // The beam or x lay outside BeamSeriesDomain (with m = 1): the limits are 0 and a_0 alone is
    // held.
    bool refused = false;
};

// k, s, Q, the series length CLng(x + 4.05 x^(1/3) + 2) and the azimuthal limit; outside
// BeamSeriesDomain nothing but `refused`.
BeamDerived DeriveBeam(const BeamGeometry& b, double x);
// a_l for l = 1 .. Lmax with the factor g = 2 s rho0 / w0 of `d`.
void FillBesselArg(BeamDerived& d, const BeamGeometry& b, int Lmax);
// The azimuthal limit from the Bessel argument at the highest order.
int MmaxOf(Cplx aTop);

// The two validity warnings of a beam: too narrow a focus (s > 0.1) and a beam that spreads
// within the sphere of radius `radius`.
struct BeamWarnings {
    bool confinement = false;
    double recommendedLow = 0, recommendedHigh = 0;  // 5 and 7.5 lambda_medium / pi
    bool spreading = false;
    double minimumW0 = 0;  // sqrt(a lambda_medium / pi)
};
BeamWarnings CheckBeam(const BeamGeometry& b, double radius);

// The truncation of the series.
struct SeriesLimits {
    int NStop = 0;
    int Lmax = 0;
    int Mmax = 0;
    int Mmax1 = 70;    // scaled arithmetic from this azimuthal order on
    int Jmax1 = 1000;  // cap on the terms of each beam-shape series
    double cutoff = 1e-20;
    int Jmax = 0;  // out: index at which the last beam-shape series stopped (0: ran to Jmax1)
    bool scaled() const { return Mmax >= Mmax1; }
};

// The highest order of the beam series (that of the longest Mie series), and the most entries
// a table of beam-shape coefficients may hold (four such tables make 4 GB).
inline constexpr int kBeamMaxOrder = numerics::kMieMaxOrder;
inline constexpr std::size_t kBeamMaxShapeEntries = std::size_t(1) << 26;

// C_l = F exp(-Q ((l + 1/2) s)^2), F = Q exp(-Q rho0^2 / w0^2) exp(-i k z0), l = 0 .. Lmax. An
// Lmax above kBeamMaxOrder gives no factors (an empty table).
std::vector<Cplx> BeamOrderFactors(const BeamGeometry& b, const BeamDerived& d, int Lmax);

// Beam-shape coefficients, each indexed [l * (Mmax + 2) + m]; the Neg tables hold order -m
// at index m >= 1.
struct BeamShapeCoefficients {
    int Lmax = 0, Mmax = 0;
    // An Lmax above kBeamMaxOrder or beyond the factors C, or tables beyond
    // kBeamMaxShapeEntries: nothing is computed and the tables stay empty.
    bool refused = false;
    std::vector<Cplx> Sum, Diff, SumNeg, DiffNeg;
    std::size_t at(int l, int m) const { return std::size_t(l) * std::size_t(Mmax + 2) + std::size_t(m); }
};
// The tables given back (GiveBackApart), left empty.
void ReleaseTables(BeamShapeCoefficients& B);
// Gives a run's tables back however it ends.
template <class Tables>
struct ReleasedOnExit {
    Tables& tables;
    ~ReleasedOnExit() { ReleaseTables(tables); }
};
// What a caller sees of the beam-shape series while they run: after each order l of a pass
// (pass 0 takes m = 0 .. Mmax, pass 1 m = -1 .. -Mmax) and after each pass, with the Jmax of the
// last series summed.
struct BeamShapeProgress {
    std::function<void(int pass, int l, int Jmax)> orderDone;
    std::function<void(int pass, int Jmax)> passDone;
    // Asked after each m of an order, and after each kBeamShapeClearSlice entries of every table
    // cleared before the first (it may yield); true leaves the coefficients unfinished, the
    // tables whole, or, heard while they are cleared, empty: nothing more of them is cleared.
    std::function<bool()> stopRequested;
};
inline constexpr std::size_t kBeamShapeClearSlice = std::size_t(1) << 16;
BeamShapeCoefficients BeamShapeCoeff1(const BeamGeometry& b, const BeamDerived& d, const std::vector<Cplx>& C,
                                      SeriesLimits& L, const BeamShapeProgress* progress = nullptr);

// The angular functions of one angle: P_n, dP_n/dx (x = cos theta), and, without the
// Condon-Shortley sign, G = P_n^m / sin theta and I = dP_n^m / dtheta (column m = 0 of I is
// -sin theta P_n'). In the scaled form G and I are mantissas with exponents H, J of e.
struct AngularTables {
    int Lmax = 0, Mmax = 0;
    bool scaled = false;
    double SinTheta = 0, CosTheta = 1;
    std::vector<double> E, F;  // 0 .. Lmax + 1
    std::vector<double> G, I;  // [n * (Mmax + 2) + m], n = 0 .. Lmax + 1
    std::vector<std::int32_t> H, J;
    std::size_t at(int n, int m) const { return std::size_t(n) * std::size_t(Mmax + 2) + std::size_t(m); }
    double g(int n, int m) const { return scaled ? G[at(n, m)] * std::exp(double(H[at(n, m)])) : G[at(n, m)]; }
    double i(int n, int m) const { return scaled ? I[at(n, m)] * std::exp(double(J[at(n, m)])) : I[at(n, m)]; }
};
void ReleaseTables(AngularTables& t);
// `columnDone`, when given, hears after each azimuthal order m the functions computed since it last
// heard (the orders n of m, or those of m = 0 with the Legendre rows first); false from it leaves
// the tables unfinished, and AngularFunctions returns false at once.
bool AngularFunctions(double theta, int Lmax, int Mmax, int Mmax1, AngularTables& t,
                      const std::function<bool(std::int64_t)>& columnDone = {});

// Spherical Bessel functions j_n(x), y_n(x), n = 0 .. N: j from numerics::SphericalBesselJ, whose
// downward ratios need no start order (`startOrder` is kept for the callers that compute one),
// y upward.
void Besh(double x, int N, int startOrder, std::vector<double>& j, std::vector<double>& y);

// Mie coefficients a_n, b_n (n = 1 .. Lmax; index 0 stays 0) of a sphere of size parameter x
// and relative index m; zeros for an x or |m x| not finite, or |m x| or Lmax beyond the longest
// Mie series.
void ChenAnBn(double x, Cplx m, int NStop, int Lmax, std::vector<Cplx>& an, std::vector<Cplx>& bn);

// What the angle loop tells its caller and asks of it. One angle of a large sphere in a wide or
// off-axis beam takes Lmax Mmax terms, as long as many angles of a small one: the loop yields
// after each angle and, within an angle, after each kBeamTermsPerYield terms (a term: one (l, m)
// of a sum, of the angle-independent factors or of the angular functions), and asks for a stop
// after each yield.
struct SeriesHooks {
    std::function<void()> yield;                              // let the window breathe
    std::function<bool()> stopRequested;                      // asked per order of the factors and after each yield
    std::function<void(double done, double total)> progress;  // once per angle (may be empty)
};
inline constexpr std::int64_t kBeamTermsPerYield = std::int64_t(1) << 17;

// Options of the sum.
struct SeriesOptions {
    bool term1 = true, term2 = true, term3 = true;
    bool lock = false;  // the other polarisation convention
    bool skipS1 = false, skipS2 = false;
    double angleStep = 0;  // radians per angle index
    bool shifted = false;  // index 1 at -pi
    // Convergence recording: per (row, m) modulus of contributions (LvM: row = l, S1 or S2
    // contribution by `convPerp`), or per (angle row, m) ratio of the term's sum to the
    // amplitude (AngleVM). Null tables are not filled.
    enum class Convergence { Off, LvM, AngleVM } convergence = Convergence::Off;
    bool convPerp = true;
    bool convLvMRecords = true;  // LvM: false when the polarisation records nothing
    std::vector<std::vector<double>>* conv[3] = {nullptr, nullptr, nullptr};
};

// Adds the series into S1, S2 for the angle indices nMin .. nMax. True when it ran to the end,
// false when a stop was requested. Also false, adding nothing, when the arguments do not fit:
// an angle step whose grid leaves the double range, indices outside 0 .. kBeamMaxAngleIndex or beyond S1 and
// S2, or coefficients (an, bn, B) shorter than the limits L ask.
bool GaussianSeries(const BeamGeometry& b, const SeriesLimits& L, const BeamShapeCoefficients& B,
                    const std::vector<Cplx>& an, const std::vector<Cplx>& bn, const SeriesOptions& o, int nMin,
                    int nMax, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2, const SeriesHooks& hooks);

// The largest s = 1/(k w0) the beam series are summed for: from about 17 on the beam factors
// exp(-Q ((l + 1/2) s)^2) vanish below any double from the first order.
inline constexpr double kBeamMaxS = 10;
// The largest focus offset, half-width (micrometres) and tilt the series take.
inline constexpr double kBeamMaxLength = 1e12;
// The domain of the beam series: a finite geometry with w0 > 0 and s within kBeamMaxS, a positive
// wavelength and medium index, x finite and above 0, a finite m with |m x| within the longest
// Mie series.
bool BeamSeriesDomain(const BeamGeometry& b, double x, Cplx m);

// The highest angle index the beam sums fill (a grid of 0.00025 degrees).
inline constexpr int kBeamMaxAngleIndex = 720004;
// BeamSeriesDomain, a finite grid step and angle indices nMin .. nMax within 0 .. kBeamMaxAngleIndex.
bool BeamAmplitudesDomain(const BeamGeometry& b, double x, Cplx m, double angleStep, int nMin, int nMax);

// The whole calculation for a beam with computed limits (no dialogs, no warnings): the
// amplitudes at indices nMin .. nMax on a grid of `angleStep`. For tests and benchmarks. False,
// with S1 and S2 untouched, outside BeamAmplitudesDomain.
bool GaussianAmplitudes(const BeamGeometry& b, double x, Cplx m, double angleStep, bool shifted, int nMin, int nMax,
                        numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2, bool lock = false, int Mmax1 = 70);

}  // namespace beam
