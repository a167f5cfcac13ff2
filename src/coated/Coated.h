#pragma once
// Scattering by a sphere with one concentric coating: the core-shell series with its optional
// decomposition into ray paths (real indices) and the layered-sphere series for absorbing core or
// coating. Pure numerics: what the window supplies (stop request, yield, progress, per-order
// curves) comes through a SeriesContext.

#include <array>
#include <complex>
#include <functional>
#include <string>
#include <vector>

#include "numerics/ScatteringMethod.h"

namespace coated {

using cplx = std::complex<double>;

// One ray path by its counts and the factor its amplitudes take.
struct PathCode {
    double N = 0, A = 0, B = 0;
    double factor = 1;
};

// What a series needs of its caller, besides its arguments.
struct SeriesContext {
    std::function<bool()> stopRequested;            // asked once per order and per path
    std::function<void()> yield;                    // once per order
    std::function<void(int n, int last)> progress;  // once per order when set
    // Per-order curves at angle index recordIndex: |S1|^2, |S2|^2 and their mean after order n
    // (index n). Only that angle is filled then.
    bool recordOrders = false;
    int recordIndex = 1;
    std::array<std::vector<double>*, 3> curves{};
    // Called before each path of a range of ray paths is added, with its position k in the range
    // (the caller may show the path and let events through); a stop request asked after it ends
    // the range.
    std::function<void(std::size_t k, const PathCode& code)> onPath;
    // Every amplitude divided by this at the end (0: none); the efficiencies do not change.
    double divideBy = 0;
    // Out: true when the series ended on a stop request.
    bool stopped = false;
};

// The coefficients a_n, b_n of orders 1..N (index 0 unused).
struct Coefficients {
    std::vector<cplx> a, b;
    int N() const { return a.empty() ? 0 : int(a.size()) - 1; }
};

// Amplitudes at the angle indices v1..v2 of a grid of NANG points per 90 degrees (index 0 and
// indices outside the range stay 0; S1 and S2 are re-created with 2 NANG entries, and emptied
// for a grid beyond numerics::GridFits).
void SumAmplitudes(const Coefficients& c, int NANG, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2, int v1,
                   int v2, SeriesContext& ctx);

// Efficiencies of the series for the outer size parameter y: Qext and Qsca, Qback =
// |S1(180)|^2 / (pi y^2) and the asymmetry parameter (0 when nothing is scattered). All 0 for a
// y not finite or below numerics::kMieMinSize. `spread` is 2 / y^2 times the sum of (2n + 1)
// (|a_n| + |b_n|), each modulus taken as |Re| + |Im|: the size of the terms whose real parts make
// Qext, and so the scale of its rounding (a small sphere's Qext can lie far below it).
struct Efficiencies {
    double Qext = 0, Qsca = 0, Qback = 0, g = 0, spread = 0;
};
Efficiencies EfficienciesOf(const Coefficients& c, double y);

// ---- absorbing core or coating ------------------------------------------------------------

// Number of orders of the layered series: y + 4 y^0.3333 + 20 rounded half to even.
int CoatedOrders(double y);

// a_n, b_n of a coated sphere with core size x, outer size y and complex relative indices m1
// (core), m2 (coating), n = 1..N. Stable for absorbing layers: logarithmic derivatives by
// downward recurrence and the layer's ratio functions. x <= 0, and a core below 1e-12 y (whose
// effect lies below the rounding of a double), is a homogeneous sphere of m2. N above
// kCoatedMaxOrder gives no coefficients; an |m x| or y beyond it, or not finite, or x above y,
// zeros.
Coefficients LayeredCoefficients(double x, double y, cplx m1, cplx m2, int N);

struct BhcoatResult {
    Efficiencies eff;
    Coefficients coef;
    // Qsca above Qext or Qext negative, beyond the rounding of the sums; or a coefficient that
    // is not a finite number (the coefficients, amplitudes and efficiencies are then 0).
    bool impossible = false;
};

// The coated sphere for complex indices in the program's call form: amplitudes over v1..v2,
// the efficiencies and the coefficients.
BhcoatResult BHCOAT(double Xc, double Yc, cplx RFREL1, cplx RFREL2, int NANG, numerics::AmplitudeArray& S1,
                    numerics::AmplitudeArray& S2, int v1, int v2, SeriesContext& ctx);

// ---- real indices: the core-shell recursion and its ray paths ------------------------------

enum class PathKind { Full, Named, PQ, NAB };

struct CoatedSettings {
    int recursion = 1;  // 1 upwards, 2 downwards (the first-kind functions at the core boundary)
    PathKind kind = PathKind::Full;
    std::string name;           // PathKind::Named: one of the 18 path names
    double P = 0, Q = 0;        // PathKind::PQ
    std::vector<PathCode> nab;  // PathKind::NAB: one code, or the codes of a range (summed)
    bool extendSeries = false;  // CLng(1.2 NMax) orders (convergence graphs)
};

// Size parameters and the series length of one call.
struct CoatedSizes {
    double xCore = 0, xOuter = 0;
    int NMax = 0, NLast = 0;
};
CoatedSizes CoatedSizesOf(double CoreRadiusMed, double ShellThickMed, double lambda, bool extend);

// The recursion the "Automatic" choice takes: 2 (downwards) for a core small against the sphere.
int AutomaticRecursion(double rc, double rs, double mCore, double mShell);

// Interface coefficients of one order and polarisation (ray-path decomposition).
struct Interfaces {
    cplx outerExt, outerInt, outerTrans;  // reflection from outside, inside; transmission product
    cplx coreExt, coreInt, coreTrans;     // reflection off the core, inside it; transmission product
};

// A core below 1e-12 of the outer size parameter holds less than 1e-36 of the volume: what it
// changes in any coefficient lies far below the rounding of a double, and its functions (of order
// 1 / x) leave the double range for the smallest cores. Both series then compute the homogeneous
// sphere of the coating.
inline bool CoreMatters(double xCore, double xOuter) { return xCore > 0 && xCore >= 1e-12 * xOuter; }

// a_n, b_n (n = 1..NLast) of a non-absorbing coated sphere for the settings; fills `iface` with
// the interface coefficients of both polarisations per order when it is given. Sizes and indices
// that are not finite or not positive (xCore may be 0), an NLast outside 1 .. kCoatedMaxOrder or
// arguments m x beyond it give no coefficients (an empty result).
inline constexpr int kCoatedMaxOrder = 200000;

Coefficients CoreShellCoefficients(double xCore, double xOuter, double mCore, double mShell, int NLast, int recursion,
                                   const CoatedSettings& s, std::vector<std::array<Interfaces, 2>>* iface = nullptr,
                                   SeriesContext* ctx = nullptr);

// The term of one ray path (before halving) from the interface coefficients of one polarisation.
cplx PathTerm(const CoatedSettings& s, const PathCode& code, const Interfaces& f);
cplx NamedPathTerm(const std::string& name, const Interfaces& f, bool& known);
cplx PQTerm(double P, double Q, const Interfaces& f, bool& formed);

struct CoatedResult {
    Efficiencies eff;
    Coefficients coef;
    CoatedSizes sizes;
};

// The whole calculation: coefficients, amplitudes over v1..v2 and efficiencies.
CoatedResult CoatedSphereDebye(double CoreRadiusMed, double RelRefCore, double ShellThickMed, double RelRefShell,
                               double lambda, int NANG, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2,
                               int v1, int v2, const CoatedSettings& s, SeriesContext& ctx);

// ---- path codes and their degeneracy --------------------------------------------------------

// The 259 ray path codes of the list, "0-0-0" first.
std::vector<std::array<int, 3>> PathCodes();
// Whether (N, A, B) is a valid path (counts whole and >= 0; at least one core crossing, or every
// pass reflecting off the core).
bool ValidPath(int N, int A, int B);
// Number of geometrically distinct paths of a code, 1 when none is counted.
long long PathDegeneracy(int N, int A, int B);

}  // namespace coated
