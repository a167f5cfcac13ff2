// The plane-wave Mie series of a homogeneous sphere (BHMIE): amplitudes on an
// angle grid, efficiencies, asymmetry parameter and the Mie coefficients.
//
// The series itself is pure; what it reads from or tells its caller (stop
// request, progress, caption, partial waves, convergence recording, division
// by x, the speed figure, error messages, the Gaussian-beam hand-off) goes
// through a MieContext that the caller owns and passes in.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "numerics/Complex.h"
#include "numerics/MieAnBn.h"
#include "numerics/MieAngleSums.h"
#include "numerics/ScatteringMethod.h"

namespace numerics {

// The options of the "Full or partial waves" dialog.
enum class PartialWaveOption {
    Full,      // "Full": every order as computed
    Partial,   // "Partial": orders CInt(x partialFrom) .. CInt(x partialTo) only
    AnOnly,    // "An only": a_N alone
    BnOnly,    // "Bn only": b_N alone
    ExceptAn,  // "Except An": a_N removed
    ExceptBn,  // "Except Bn": b_N removed
};

// The Mie coefficients of the last plane-wave calculation, after the
// partial-wave masks. MieAn[n], MieBn[n] for orders n = 0 .. NTerms (order 0
// stays 0), each (real, imaginary).
struct MieCoefficients {
    std::vector<ComplexPair> MieAn;
    std::vector<ComplexPair> MieBn;
    ComplexPair RecAn{0.0, 0.0};  // last order summed
    ComplexPair RecBn{0.0, 0.0};
    ComplexPair RecAn1{0.0, 0.0};  // the order before it
    ComplexPair RecBn1{0.0, 0.0};
};

// The series limits, as they stand after a call.
struct MieSeriesLimits {
    int MaxOrder = kMieMaxOrder;  // largest allowed |m x| and start order
    int NStop = 0;                // CLng(x + 4 x^0.3333 + 20)
    int NMx = 0;                  // order at which the downward recurrence of D_n starts
    int NTerms = 0;               // last order summed
    int NumSAngles = 0;           // 2 NANG - 1
    int OrderLoop = 0;            // 0 after a complete call, NTerms after a stop
};

struct MieContext {
    // ---- Gaussian-beam hand-off: when GaussianBeam is set and the hook is
    // filled, the whole call goes to the hook with the same twelve arguments.
    bool GaussianBeam = false;  // "Gaussian beam" ticked
    ScatteringMethod MIE_Gaussian;

    // ---- run protocol: stopRequested is asked once per order; requestStop
    // is called after an error that must end the run.
    std::function<bool()> stopRequested;
    std::function<void()> requestStop;

    // ---- caption of the main window: setCaption receives `caption` once the
    // series starts; an empty caption leaves the window's caption alone.
    std::function<void(const std::string&)> setCaption;
    std::string caption;

    // ---- angle grid: AngleStep in radians (0: the grid of NANG points per 90
    // degrees); SelAngleFirst is the index the per-order curves follow.
    double AngleStep = 0.0;
    int SelAngleFirst = 1;

    // ---- progress: with reportProgress set, Progress(n10, n11, 1) is called
    // only when the whole percentage Int(100 n10 / n11) has changed since the
    // last call of this series. With several wavelengths the progress runs
    // over the wavelengths (WavelengthIndex of NumWavelengths).
    bool reportProgress = false;
    int NumWavelengths = 1;
    int WavelengthIndex = 1;
    std::function<void(double n10, double n11, int n12)> Progress;
    // Called once before the order loop: the driver restores its own
    // size-distribution progress state (SizeIndex, OuterLoopIndex, NumSizes).
    std::function<void()> prepareProgress;

    // ---- partial waves.
    PartialWaveOption partialOption = PartialWaveOption::Full;
    double partialFrom = 0.2;           // "Partial": orders from CInt(x partialFrom)
    double partialTo = 0.4;             // to CInt(x partialTo)
    double singleOrder = 110.0;         // the order N of "An only", "Bn only", "Except An", "Except Bn"
    bool overrideSeriesLength = false;  // with "An only" or "Bn only": the series runs to order N
    int PartialNMin = 0;                // out: the last "Partial" range
    int PartialNMax = 0;

    // ---- convergence recording. extendSeries: the series runs to
    // CLng(1.2 NStop) orders, the amplitude arrays and the curves are sized for
    // them, and setXmaxText receives the number of orders. recordOrders: the
    // curves Curve[0..6] receive, per order n at angle index SelAngleFirst,
    // |S1|^2, |S2|^2, their mean, Re a_n, Im a_n, Re b_n, Im b_n, as far as
    // each curve reaches. Null curves are skipped.
    bool extendSeries = false;
    bool recordOrders = false;
    std::array<std::vector<double>*, 7> Curve{};
    std::function<void(const std::string&)> setXmaxText;

    // ---- amplitudes divided by x at the end (the efficiencies are taken
    // before the division and do not change).
    bool divideByX = false;

    // ---- speed figure: seconds of the order loop of the first complete call
    // while it is 0 (monotonic clock; a value <= 0 is never stored).
    double SpeedCalibration = 0.0;

    // ---- messages the window shows (text, title). The last one is kept.
    std::function<void(const std::string& text, const std::string& title)> reportError;
    std::string lastErrorText;
    std::string lastErrorTitle;

    // ---- results besides the ScatteringMethod arguments.
    MieSeriesLimits limits;
    MieCoefficients* coefficients = nullptr;  // MieAn/MieBn are stored when set
};

inline constexpr const char* kBhmieErrorText = "Reduce radius or increase wavelength";
inline constexpr const char* kBhmieErrorTitle = "Error in BHMIE sub-routine";

// The plane-wave Mie series in the 12-parameter ScatteringMethod form. A sphere outside
// MieSeriesLengthOf's limits, or a grid beyond GridFits, is refused with kBhmieErrorText.
void BHMIE(double x, double RefRel1, double RefRel2, int& NANG, AmplitudeArray& S1, AmplitudeArray& S2, double& Qext,
           double& Qsca, double& Qback, double& Gsca, int nMin1, int nMax1, MieContext& ctx);

// The same with a context of defaults (full series, no window).
void BHMIE(double x, double RefRel1, double RefRel2, int& NANG, AmplitudeArray& S1, AmplitudeArray& S2, double& Qext,
           double& Qsca, double& Qback, double& Gsca, int nMin1, int nMax1);

// NStop = CLng(x + 4 x^0.3333 + 20), the usual series length.
int MieNStop(double x);

// The length of the series BHMIE sums for x and m = RefRel1 + i RefRel2 with
// the options of ctx, and whether BHMIE's limits hold for it.
// The smallest size parameter above 0 the series takes: below it x^2, by which the efficiencies
// are divided, is no longer a normal double.
inline constexpr double kMieMinSize = 1e-150;

struct MieSeriesLength {
    // x finite and 0 or from kMieMinSize on, m finite, |m x| within kMieMaxOrder and the series
    // length within a 32-bit integer; NStop and NTerms are set only then.
    bool lengthFits = false;
    // lengthFits, and the start order max(NTerms, Int |m x|) + 20 within
    // kMieMaxOrder: the series can be summed.
    bool fits = false;
    double mxAbs = 0.0;  // |m x|
    int NStop = 0;
    int NTerms = 0;             // orders summed
    double shallowStart = 0.0;  // max(NTerms, Int |m x|) + 20
};
MieSeriesLength MieSeriesLengthOf(const MieContext& ctx, double x, double RefRel1, double RefRel2);

// Whether BHMIE can sum the series of x, m with the options of ctx.
inline bool MieSeriesFits(const MieContext& ctx, double x, double RefRel1, double RefRel2)
{
    return MieSeriesLengthOf(ctx, x, RefRel1, RefRel2).fits;
}

}  // namespace numerics
