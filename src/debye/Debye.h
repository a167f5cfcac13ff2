#pragma once
// Debye series: the window side of the term selection, of the Debye method and of the
// single-order coefficients.
#include "numerics/ScatteringMethod.h"

#include <QString>

class QWidget;

namespace app {
class MainWindow;
}

namespace debye {

struct CoefficientContext;
struct DebyeContext;

// Refreshes RayCount and, for "Multiple", RayP, the flags and the Step values from the term box
// and the "Multiple ray paths" dialog. Shows nothing; a Step range outside 0 .. kMaxDebyeTerm
// or a step below 1 selects nothing.
void RaysCheck(app::MainWindow& w);

// The term box's handler: rebuilds the selection, showing "Multiple ray paths" for "Multiple".
void cborays_Click(app::MainWindow& w);
// The term box's Change: nothing while a file sets the controls.
void cboRays_Change(app::MainWindow& w);

// The hidden comparisons of the Debye method, "Mie - Debye" and "GO-Debye": a click ticks the
// item and clears the other, or clears a ticked item; the description follows.
void mnuMieDebye_Click(app::MainWindow& w);
void mnuGODebye_Click(app::MainWindow& w);
// "Debye recursion" of the special mode's menu: a click toggles its mark.
void mnuDebyeRecursion_Click(app::MainWindow& w);

// The term of the term box as a whole number (halves to even; 0 when there is no number).
double TermBoxValue(const app::MainWindow& w);

// The checks of the term selection before a Debye run. On a refusal: the box to mark, the
// message and its title, and true.
bool TermsRefused(app::MainWindow& w, QWidget*& box, QString& text, QString& title);

// The options of "Full or partial waves" and "Partial - Internal fields" for the coefficient
// routines.
void FillCoefficientContext(const app::MainWindow& w, CoefficientContext& ctx);

// The Debye method's context for the window's term selection, grid, options and tables, with
// hooks into the window (progress, stop, messages, the beam hand-off, the Mie shortcut); sets the
// window's progress total for the run as every call does.
void FillDebyeContext(app::MainWindow& w, DebyeContext& ctx);
// What a call of the Debye series leaves in the window after it: the largest |R11| of a diverging
// sum, the series limits and the coefficients of its tables (w.DebyeTable).
void TakeDebyeResults(app::MainWindow& w, const DebyeContext& ctx);
// The Debye method (method code 2) for the window's sphere, grid and results.
void DebyeMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2);

// R11, T21, T12 of one order for the window (its tables are rebuilt).
void Debye_R11(app::MainWindow& w, double x, double RefRel1, double RefRel2, int nt1, double& t21, double& t22,
               double& t23, double& t24, double& t25, double& t26, int t30);

}  // namespace debye
