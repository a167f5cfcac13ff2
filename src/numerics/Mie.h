// The plane-wave Mie series of a homogeneous sphere (BHMIE): amplitudes on an
// angle grid, efficiencies, asymmetry parameter and the Mie coefficients.
//
// The series itself is pure; what it reads from or tells the window (stop
// request, progress, caption, partial-wave dialog, convergence graph, the
// hidden "Size" option, the speed figure, error messages, the Gaussian-beam
// hand-off) goes through a MieContext that the caller owns and passes in.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "numerics/Complex.h"
#include "numerics/MieAnBn.h"
#include "numerics/ScatteringMethod.h"

namespace numerics {

// The options of the "Full or partial waves" dialog.
enum class PartialWaveOption {
    Full,      // "Full": every order as computed
    Partial,   // "Partial": orders CInt(x txtMin) .. CInt(x txtMax) only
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
    ComplexPair RecAn{0.0, 0.0};   // last order summed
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

    // ---- run protocol (PlotType 4): asked once per order; requestStop is
    // called after an error that must end the run.
    std::function<bool()> stopRequested;
    std::function<void()> requestStop;

    // ---- caption of the main window; left alone when the hook is empty.
    std::function<void(const std::string&)> setCaption;
    std::string cboType;  // method text ("Mie", "Debye", ...)
    std::string cboRays;  // Debye order text ("0", ...)
    std::string Sphere;
    std::string Medium;
    int GraphType = 0;
    int GraphSubType = 0;
    int RITyped = 0;

    // ---- angle grid: AngleStep in radians (0: the grid of NANG points per 90
    // degrees); SelAngleFirst is the index the convergence curves follow.
    double AngleStep = 0.0;
    int SelAngleFirst = 1;

    // ---- progress: reported only for GraphType 1 with "Monodisperse".
    // Progress(n10, n11, 1) is called only when the whole percentage
    // Int(100 n10 / n11) has changed since the last call of this series.
    bool optMono = true;
    int NumWavelengths = 1;
    int WavelengthIndex = 1;
    std::function<void(double n10, double n11, int n12)> Progress;
    // Called once before the order loop: the driver restores its own
    // size-distribution progress state (SizeIndex, OuterLoopIndex, NumSizes).
    std::function<void()> prepareProgress;

    // ---- "Full or partial waves" dialog (numbers already read from the boxes).
    PartialWaveOption partialOption = PartialWaveOption::Full;
    double txtMin = 0.2;
    double txtMax = 0.4;
    double txtN = 110.0;
    bool chkExtend = false;  // "Modify?": the order N becomes the series length
    int PartialNMin = 0;     // out: the last "Partial" range
    int PartialNMax = 0;

    // ---- convergence graph (GraphType 13, sub-type 1 "Convergence"): the
    // series runs to CLng(1.2 NStop) orders, the curves Curve1..Curve7 are
    // re-sized to the orders and filled per order at SelAngleFirst, and
    // setXmaxText receives the number of orders for txtXmax. Null curves are
    // skipped; with GraphType 13 and another sub-type the curves are filled
    // only as far as they reach.
    std::array<std::vector<double>*, 7> Curve{};
    std::function<void(const std::string&)> setXmaxText;

    // ---- hidden "Size" option: amplitudes divided by x at the end (the
    // efficiencies are taken before the division and do not change).
    bool mnuSize = false;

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

// The plane-wave Mie series in the 12-parameter ScatteringMethod form.
void BHMIE(double x, double RefRel1, double RefRel2, int& NANG, AmplitudeArray& S1, AmplitudeArray& S2,
           double& Qext, double& Qsca, double& Qback, double& Gsca, int nMin1, int nMax1, MieContext& ctx);

// The same with a context of defaults (full series, no window).
void BHMIE(double x, double RefRel1, double RefRel2, int& NANG, AmplitudeArray& S1, AmplitudeArray& S2,
           double& Qext, double& Qsca, double& Qback, double& Gsca, int nMin1, int nMax1);

// NStop = CLng(x + 4 x^0.3333 + 20), the usual series length.
int MieNStop(double x);

}  // namespace numerics
