#pragma once
// The window side of the plane-wave Mie series and of the single-order coefficients: what the
// series reads from the window (stop request, caption, the partial-wave dialog, the
// convergence graph, the hidden "Size" option, the speed figure) and what it writes back
// (caption, txtXmax, progress, coefficients, limits), and the messages it shows.

#include <QString>

#include <string>

#include "numerics/Complex.h"
#include "numerics/Mie.h"
#include "numerics/MieAnBn.h"
#include "numerics/ScatteringMethod.h"

namespace app {

class MainWindow;

// The caption a Mie series sets on the window: "Mie scattering:  " Sphere " in " Medium for the
// method "Mie" ("Mie scattering" alone for the graphs that scan the index, or when an index was
// typed), "Debye series (p = 0):  " Sphere " in " Medium for the Debye term p = 0, and empty
// (the caption stays) for every other method.
QString MieCaption(const MainWindow& w);

// Maps every field and hook of the series' context onto the window: PlotType's stop code as the
// stop request (and its setting after an error), run's Progress (for the angle graphs of one
// sphere), the caption of MieCaption, the angle grid, the size-distribution progress state, the
// options and boxes of dlogPartial, the convergence graph's series length and Curve1..Curve7
// and txtXmax, division by x (mnuSize), SpeedCalibration, the coefficient store w.Mie, and the
// error box "Reduce radius or increase wavelength" shown once through platform::dialogs().
void FillMieContext(MainWindow& w, numerics::MieContext& ctx);

// Readies ctx for one call of BHMIE on x, m: the "Partial" fractions are kept to order ranges a
// whole number can hold, and a series beyond BHMIE's limits is refused as BHMIE refuses it
// ("Reduce radius or increase wavelength", the stop request) but before BHMIE could meet a
// length beyond any integer. False when the call must not be made.
bool PrepareMieCall(numerics::MieContext& ctx, double x, double RefRel1, double RefRel2);

// After a call: NTerms, NMx, NumSAngles, OrderLoop, NStop, MaxOrder, the "Partial" range and a
// first speed figure go back into the window.
void TakeMieResults(MainWindow& w, const numerics::MieContext& ctx);

// BHMIE with the window's context, in the ScatteringMethod form.
void BHMIE(MainWindow& w, double x, double RefRel1, double RefRel2, int& NANG, numerics::AmplitudeArray& S1,
           numerics::AmplitudeArray& S2, double& Qext, double& Qsca, double& Qback, double& Gsca, int nMin1, int nMax1);

// The single-order coefficients for the window: a refusal shows "nt2 > NMX" (titled "Error in
// Mie_An_Bn sub-routine") and turns dlogMieAnBn.Text1 red; NMx is written back. True when AN
// and BN were written.
bool Mie_An_Bn(MainWindow& w, double x, double RefRel1, double RefRel2, double nt1, numerics::ComplexPair& AN,
               numerics::ComplexPair& BN);

// Shows a message of the numerical routines (text, title) as an OK box through
// platform::dialogs(); usable as the message callback of CubicInterpolate and FourierTransform.
void ShowNumericsMessage(const std::string& text, const std::string& title);

}  // namespace app
