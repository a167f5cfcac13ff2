#pragma once
// The scattering methods, keyed by method code (CalcType). Each method's subsystem registers its
// routine with one line in run/MethodTable.cpp. A code with no routine is refused before the run.
//
// A routine reads the sphere of the current point from the window (SizeParam, MeanRadius,
// Wavelength, RelIndexReal, RelIndexImag, PointsPer90, CalcFirst, CalcLast, MediumRI ...),
// fills the amplitude arrays it is given over CalcFirst..CalcLast and writes the efficiencies
// it computes into QextResult, QscaResult, QbackResult, GResult. A routine that cannot run
// reports in its own words and requests a stop (PlotStop).

#include <QString>
#include <functional>
#include <memory>

#include "numerics/ScatteringMethod.h"

namespace app {
class MainWindow;
}

namespace run {

using MethodRoutine =
    std::function<void(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2)>;

// Registers (or replaces) the routine of a method code.
void registerMethod(int calcType, const MethodRoutine& routine);
// A method's own check of its inputs before a run: false refuses the run (the check has shown
// its message and marked its box).
using MethodCheck = std::function<bool(app::MainWindow& w)>;
void registerMethodCheck(int calcType, const MethodCheck& check);
// The check of CalcType's method; true when it has none.
bool MethodInputsValid(app::MainWindow& w);
// The routine of a code, or nullptr when none is registered.
const MethodRoutine* findMethod(int calcType);
bool methodAvailable(int calcType);
// The list text of a method code ("Mie", "Debye", ...); "" for an unknown code.
QString methodName(int calcType);

// Runs the method of CalcType with the given amplitude arrays (the dispatch); false when the
// code has no routine (nothing is computed then).
bool CallMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2);

// True when a Debye run shows a full solution less the Debye terms chosen (the hidden
// "Mie - Debye" and "GO-Debye" comparisons).
bool DebyeComparisonOn(const app::MainWindow& w);
// With the chosen Debye terms in S1, S2: runs the comparison method (Mie, or Young mod for the
// geometric comparison) into S1Aux, S2Aux and leaves comparison - Debye in S1, S2 over
// CalcFirst..CalcLast. Does nothing unless DebyeComparisonOn.
void SubtractDebyeFromComparison(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2);

// The plane-wave Mie series on the window's current point.
void MieMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2);

}  // namespace run

namespace numerics {
struct MieContext;
}

namespace run {

// The Mie series' link to the window (stop request, progress, caption, messages, options).
numerics::MieContext MakeMieContext(app::MainWindow& w);
// Runs the Mie series on the window's current point with that context and keeps its series
// limits (NTerms, NMx, NumSAngles) and the speed figure.
void RunMie(app::MainWindow& w, numerics::MieContext& ctx, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2);

// The method of a run that calls it many times on one window state (the samples of a size
// distribution, the wavelengths of a spectrum): the Mie series keeps one link to the window for
// the whole run, since building it afresh costs a good part of the series of a small drop.
// Every other method goes through CallMethod.
class RepeatedMethod {
public:
    explicit RepeatedMethod(app::MainWindow& w);
    ~RepeatedMethod();
    RepeatedMethod(const RepeatedMethod&) = delete;
    RepeatedMethod& operator=(const RepeatedMethod&) = delete;
    void operator()(numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2);

private:
    app::MainWindow& w_;
    std::unique_ptr<numerics::MieContext> mie_;
    double partialFrom_ = 0, partialTo_ = 0;
};

}  // namespace run
