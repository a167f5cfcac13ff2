#pragma once
// The approximate methods on the window's current point, in the form the method registry calls:
// each reads the sphere, the grid and its options from the window, runs its core and writes the
// results back (QextResult .. GResult, NumSAngles, Theta ...).
#include <QStringList>
#include <vector>

#include "numerics/ScatteringMethod.h"

namespace app {
class MainWindow;
}

namespace rayoptics {

void RayleighMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2);
// Diffraction by the sphere's cross-section in the variant of DiffractionMode.
void DiffractionMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2);
// Geometrical optics: intensities ("Descartes") or phased amplitudes ("Young") by CalcType.
void GOMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2);
// The ray amplitudes of the selected Debye terms into S3, S4 (added to what they hold).
void GO2Method(app::MainWindow& w, numerics::AmplitudeArray& S3, numerics::AmplitudeArray& S4);
// Subtracts from the Debye-series amplitudes S1, S2 of the run the ray amplitudes of the same
// terms, leaving the part that rays do not describe (the surface waves).
void SurfaceWaveSubtraction(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2);
// Airy theory of the rainbows of the selected orders p >= 2.
void AiryMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2);
// The ray methods' check before a run: a typed order (not "Multiple") must round to within the
// Debye term limit; otherwise the box turns red, one message is shown and false is returned.
bool RayOrdersInputsValid(app::MainWindow& w);
// The relative index the boxes give (a blank medium counts as 1), before any run has read them.
double RelativeIndexInBoxes(const app::MainWindow& w);
// Airy theory's check before a run: every selected order needs 1 < m < p; otherwise the index
// box turns red, one message is shown and false is returned.
bool AiryInputsValid(app::MainWindow& w);
// Surface waves of the order in cboRays, with the model, paths and options of its menu.
void SurfaceWaveMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2);
// The surface waves' check before a run: the modes as rounded lie in 1 .. 25 with Jmin <= Jmax,
// the index is above 1 and p at most 170; otherwise the box turns red, one message is shown and
// false is returned.
bool SurfaceWaveInputsValid(app::MainWindow& w);
// The "Surface wave" menu: the path and model items are two radio groups (a click on the marked
// path changes nothing); "Phase correction" and "Surface wave subtraction" are switches. None
// marks a recalculation.
void mnuSurfaceShort_Click(app::MainWindow& w);
void mnuSurfaceLong_Click(app::MainWindow& w);
void mnuSurfaceBoth_Click(app::MainWindow& w);
void mnuKhare_Click(app::MainWindow& w);
void mnuLock_Click(app::MainWindow& w);
void mnuNussenzveig_Click(app::MainWindow& w);
void mnuSW_Exp_Click(app::MainWindow& w);
void mnuSWPhase_Click(app::MainWindow& w);
void mnuSWsub_Click(app::MainWindow& w);
// Wavefront ray tracing of the selected orders (0 .. 50) with the ray count of txtAngle; the ray
// tables of the last order stay in the window.
void HuygensMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2);
// The wavefront method's check before a run: the ray count in txtAngle must round to at least
// 1; otherwise the box turns red, one message is shown and false is returned.
bool HuygensInputsValid(app::MainWindow& w);
// The caption of a wavefront run: "Ray tracing: Huygens (p =" and each order as Str writes it,
// separated by ", " and closed by ") " at the count-th order.
QString HuygensCaption(const std::vector<int>& orders, int rayCount);
void ApertureMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2);
void VanDeHulstMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2);

// The aperture model's check before a run: the source count in txtAngle must round to at least
// 1; otherwise the box turns red, one message is shown and false is returned.
bool ApertureInputsValid(app::MainWindow& w);

// The Debye orders a ray run traces, ascending, from cboRays: one order p, all orders 0 .. k
// for -k, or the ticked orders of "Multiple" (RaySelected up to RayP).
std::vector<int> SelectedOrders(const app::MainWindow& w);

// Prints, from (0, 3000) twips, the Bessel functions of orders 0 and 1 of x = Val(txtRadius):
// x with J0, J1, Y0, Y1, then x with I0, I1, K0, K1. Leaves the window's variables alone.
void cmdBessel_Click(app::MainWindow& w);
// Evaluates AiryAi at x = -10, -9, ..., 10 and discards the values: an exercise of the routine
// that nothing in the window calls. Leaves the window alone.
void cmdAiry_Click(app::MainWindow& w);
// The grid of that exercise with the evaluation given (a floating-point loop, 21 values).
void AiryExerciseGrid(void (*evaluate)(double, double&, double&));
// The two lines that handler prints.
QStringList BesselTable(double x);

}  // namespace rayoptics
