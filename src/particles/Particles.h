#pragma once
// Other particle and scene models: the services the calculation drivers call.
#include <QString>
#include <functional>
#include <vector>

#include "numerics/ScatteringMethod.h"
#include "particles/Profiles.h"

class QWidget;

namespace app {
class MainWindow;
}

namespace particles {

// Method 18: the single or double scattering of a cloud of the particles of the previous angle
// run, drawn over the dialog's angles. Refuses (one message) settings it cannot take; true
// when the cloud's curves were drawn.
bool Multiple(app::MainWindow& w);

// The cloud's curves from three intensity curves on a grid of sourceStep degrees (element i at
// (i - 1) sourceStep): element j of the results at angleMin + (j - 1) step, j = 1 .. M. The
// extinction coefficient is N 1e6 Qext pi r^2 per metre (N per cm3, r in micrometres). The
// caller makes sure every index read lies in the curves. False when stopped.
struct CloudInput {
    const std::vector<double>*C1 = nullptr, *C2 = nullptr, *C3 = nullptr;
    double sourceStep = 1, angleMin = 150, angleMax = 180, step = 1;
    double N = 50, Qext = 2, radius = 10, wavelength = 0.65;
    bool dbl = false;
    std::function<bool()> stopRequested;
    std::function<void()> yield;
};
struct CloudOutput {
    int M = 0;
    std::vector<double> R1, R2, R3;
    bool refused = false;  // the input lies outside the domain below: nothing was computed
};
// The cloud's curves over angleMin .. angleMax by `step` (at most kMaxCloudAngles angles) from the
// curves C1..C3 of an angle run of grid step sourceStep. Refuses (out.refused, false) a step or a
// source step that is not a positive number, a range that is not finite, a count N or an
// efficiency, radius or wavelength that is not positive, and missing curves; false after a stop.
inline constexpr int kMaxCloudAngles = 1000000;
bool CloudCurves(const CloudInput& in, CloudOutput& out);
// The "Vol:" graphs of a line of scatterers (families 30 to 33).
void Volume1(app::MainWindow& w);

// ---- the heiligenschein model -------------------------------------------------------------
// The method's own call form: the sphere of size parameter x and index RefRel1 before the
// surface of the dialog, over the angle indices nMin1 .. nMax1 (lambda is not used).
void Heiligenschein(app::MainWindow& w, double x, double lambda, double RefRel1, numerics::AmplitudeArray& S1,
                    numerics::AmplitudeArray& S2, int nMin1, int nMax1);
// The registered routine of method 16: the window's size, wavelength, index and range.
void HeiligenscheinMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2);
// Refuses, with its box red and one message, a negative L, a slope not above 0, a step not
// above 0, fewer than 4 rays or a lobe width not above 0. True when the run may go on.
bool HeiligenscheinInputsValid(app::MainWindow& w);

// ---- the inhomogeneous sphere -------------------------------------------------------------
// The selected profile and the numbers of its boxes in the dialog, read now.
ProfileParams ReadProfile(app::MainWindow& w);
// The index at relative radius t1 for the dialog's profile (lambda is not read). Where the
// profile has no value n keeps what it held. The transition and 3-layer profiles copy their r1,
// r2, n1, n2 into ProfileR1, ProfileR2, ProfileN1, ProfileN2.
void RefractiveIndex(app::MainWindow& w, double t1, double& n, double lambda);
// The settings a run cannot take: F not above 0 for the modified Luneburg profile, a layer count
// that is not a power of two from 2 to 8192, a shell index that is not positive. Gives the box
// to mark (or nullptr) and the message; false when the settings are usable, and then InhomLayers
// takes the dialog's count.
bool InhomSettingsRefused(app::MainWindow& w, QWidget*& box, QString& message);
// The inhomogeneous sphere's check before a run: an angle graph of a sphere whose series would
// exceed its limit is refused with the size box red and one message. True when the run may go on.
bool InhomInputsValid(app::MainWindow& w);
// The method's own call form: the sphere of radius a20 with nLayers shells at wavelength lambda,
// over the angle indices nMin1 .. nMax1 of a grid of NANG points per 90 degrees; the efficiencies
// go into QextResult, QscaResult, QbackResult, GResult, normalised by a20.
void Inhomogeneous(app::MainWindow& w, double a20, int nLayers, double lambda, numerics::AmplitudeArray& S1,
                   numerics::AmplitudeArray& S2, int NANG, int nMin1, int nMax1);
// The registered routine of method 17: the window's sphere, layer count, wavelength and grid.
void InhomogeneousMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2);

// The dialog's procedures and handlers.
void dlogInhomSphere_Form_Load(app::MainWindow& w);
void dlogInhomSphere_OKButton_Click(app::MainWindow& w);
void dlogInhomSphere_CancelButton_Click(app::MainWindow& w);
void GraphPlot(app::MainWindow& w);
void Equation1(app::MainWindow& w);
void Equation2(app::MainWindow& w);
void Equation3(app::MainWindow& w);
void Equation4(app::MainWindow& w);

// ---- the non-spherical drop -----------------------------------------------------------------
// The outline of the drop of radius txtRadius for the shape of dlogBurgeroid.
void NonSpherical(app::MainWindow& w);
void dlogBurgeroid_OKButton_Click(app::MainWindow& w);

}  // namespace particles
