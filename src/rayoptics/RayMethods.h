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
// Airy theory of the rainbows of the selected orders p >= 2.
void AiryMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2);
// Airy theory's check before a run: every selected order needs 1 < m < p; otherwise the index
// box turns red, one message is shown and false is returned.
bool AiryInputsValid(app::MainWindow& w);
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
// The two lines that handler prints.
QStringList BesselTable(double x);

}  // namespace rayoptics
