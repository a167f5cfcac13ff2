// The Debye-series scattering method of a homogeneous sphere in a plane wave: the amplitudes
// and efficiencies of the selected Debye terms p (0 external reflection, 1 direct transmission,
// p >= 2 transmission after p - 1 internal reflections), in the form of the Mie method.
//
// Pure mathematics: the window state it reads and what it reports go through a DebyeContext.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "debye/Coefficients.h"
#include "numerics/ScatteringMethod.h"

namespace debye {

// Highest Debye term the selection accepts.
inline constexpr int kMaxDebyeTerm = 100000;
// Largest |m x| and series length of the Debye method.
inline constexpr int kDebyeMaxOrder = 200000;
inline constexpr const char* kDebyeSizeErrorText = "Reduce radius or increase wavelength";
// The refusal, before a run, of a sphere whose size alone the series holds but not the index the
// graph sweeps to.
inline constexpr const char* kDebyeIndexSizeErrorText =
    "Reduce the refractive index: the Debye series holds the magnitude of the relative index times the size "
    "parameter up to 200000";
// Whether the series holds a sphere of size parameter x and relative index of magnitude mAbs:
// |m x| and the start of its recurrences, max(NStop, |m x|) + 15, within kDebyeMaxOrder.
bool DebyeSeriesFits(double x, double mAbs);
inline constexpr const char* kDebyeSizeErrorTitle = "Error";
// The refusal of an index outside debye::DebyeIndexDomain.
inline constexpr const char* kDebyeIndexErrorText =
    "The Debye series cannot be computed for this refractive index: its magnitude must be at least "
    "1e-100 and, for a gain medium, size parameter times |imaginary part| at most 350";

// The refusal of a gain medium (Im m < 0) whose selected terms grow beyond the range of numbers.
inline constexpr const char* kDebyeGainErrorText =
    "The Debye terms of this gain medium grow beyond the range of numbers: select fewer terms or a smaller "
    "sphere or gain";

struct DebyeContext {
    // ---- Gaussian-beam hand-off: with GaussianBeam set the whole call goes to the hook.
    bool GaussianBeam = false;
    numerics::ScatteringMethod DebyeGaussian;

    // ---- Mie shortcut: the term box reads exactly "0" (p = 0 alone); for x Im m above 700 the
    // full Mie series (which the p = 0 term equals there) is returned instead.
    bool termBoxIsZero = false;
    numerics::ScatteringMethod Mie;

    // ---- term selection: flags by p (1 = selected), visited for p = 0 .. RayP.
    int RayP = 0;
    const std::vector<int>* RaySelected = nullptr;

    // ---- angle grid step in radians (0: the grid of NANG points per 90 degrees).
    double AngleStep = 0.0;

    // ---- progress: ProgressDone grows by one per computed angle and term; Progress is called
    // with (ProgressDone, ProgressTotal, 1) when reportProgress is set (the angle graphs).
    bool reportProgress = false;
    double ProgressTotal = 1.0;
    double* ProgressDone = nullptr;
    std::function<void(double done, double total, int mode)> Progress;
    // Asked once per term, order block and angle: true ends the call (the run is stopping).
    std::function<bool()> stopRequested;
    std::function<void()> requestStop;

    // ---- drawing of the term being summed ("Visible data").
    std::function<void(int p)> markTerm;

    // ---- the "Convergence" graph: the series runs to round(1.2 NStop) orders, the amplitudes
    // are sized 0 .. max(NTerms, 2 NANG - 1), the curves receive |A_n|^2, |B_n|^2 and their mean
    // of the last term, setXmaxText the number of orders.
    bool convergence = false;
    std::array<std::vector<double>*, 7> Curve{};
    std::function<void(const std::string&)> setXmaxText;

    // ---- single-order graphs: for p >= 1 the call ends at order singleOrderN with the term's
    // coefficients of that order in MieAn, MieBn.
    bool singleOrderGraph = false;
    double singleOrderN = 110.0;

    // ---- the tables already hold the coefficients of this sphere and series length from the
    // previous call (a run over terms at one size): they are formed again only if their
    // source differs.
    bool reuseCoefficients = false;

    // ---- partial waves on the term coefficients; the coefficient routines' context.
    CoefficientContext coefficients;

    // ---- messages (text, title).
    std::function<void(const std::string&, const std::string&)> reportError;

    // ---- tables and results besides the ScatteringMethod arguments.
    DebyeTables* tables = nullptr;  // required
    int NStop = 0;
    int NMx = 0;
    int NTerms = 0;
    int NumSAngles = 0;
    int OrderLoop = 0;
    bool returnedEarly = false;  // single-order exit taken
    bool refused = false;        // the last call lay outside DebyeSeriesDomain
    // A sum of two terms or more, up to a p >= 3, at a sphere with |R11| above 1 at some order
    // that transmits: the terms grow as |R11|^(p - 1) and the series diverges. (A sum to p = 2
    // holds R11 once, in a single term: no series grows in it.) The largest |R11| and its order.
    bool diverges = false;
    double largestR11 = 0;
    int largestR11Order = 0;
};

// NStop = round(x + 4 x^0.3333 + 20), halves to even; 0 for an x below 0 or not a number, and
// at most the largest 32-bit integer.
int DebyeNStop(double x);

// The smallest size parameter the series takes: the functions of x in its tables are lost to
// underflow below about 1e-55, where every term would come out 0 instead of its small-sphere
// limit.
inline constexpr double kDebyeMinSize = 1e-40;
// The domain of the Debye method: the domain of the coefficient routines with x from
// kDebyeMinSize on. A call outside it, or with a grid beyond numerics::GridFits or an AngleStep
// whose angles leave the double range, computes
// nothing: it sets `refused`, reports an index outside debye::DebyeIndexDomain with
// kDebyeIndexErrorText and a size or m x beyond the recurrences with kDebyeSizeErrorText, and
// asks the run to stop. A gain medium whose terms' efficiencies or amplitudes come out beyond the
// range of numbers is refused likewise after the sums, with kDebyeGainErrorText, its results 0.
inline bool DebyeSeriesDomain(double x, double RefRel1, double RefRel2, bool reflectionOnly = false)
{
    return DebyeCoefficientsDomain(x, RefRel1, RefRel2, 0, reflectionOnly) && x >= kDebyeMinSize;
}

void DebyeComplex(double x, double RefRel1, double RefRel2, int& NANG, numerics::AmplitudeArray& S1,
                  numerics::AmplitudeArray& S2, double& Qext, double& Qsca, double& Qback, double& Gsca, int nMin1,
                  int nMax1, DebyeContext& ctx);

}  // namespace debye
