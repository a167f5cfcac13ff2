// The window side of the heiligenschein model: the dialog's settings, the checks before a run
// and the method's own call form.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "particles/Heiligenschein.h"
#include "particles/Particles.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "run/StopPoll.h"

namespace particles {

namespace {

// The checked button is looked for in a fixed order, and Isotropic is the fallback, so the result
// is defined even when none of the three tested buttons is checked.
HeiligenscheinSurface surfaceOf(const dlogHeiligenschein* d)
{
    if (app::IsChecked(d->optSpecular)) return HeiligenscheinSurface::Specular;
    if (app::IsChecked(d->optGaussian)) return HeiligenscheinSurface::Gaussian;
    if (app::IsChecked(d->optBackscatter)) return HeiligenscheinSurface::Backscatter;
    return HeiligenscheinSurface::Isotropic;
}

// Returns false in all cases, so a check can return this call directly as its own verdict after
// marking the box and setting ErrorFlag.
bool refuseEntry(app::MainWindow& w, QWidget* box, const QString& text)
{
    app::SetBackColor(box, platform::vbRed);
    platform::dialogs().MsgBox(text, platform::vbOKOnly, QStringLiteral("Input error"));
    w.ErrorFlag = 1;
    return false;
}

}  // namespace

// Stops at the first bad entry, so the user gets one message per attempt. A run of another method
// passes at once, whatever this dialog holds.
bool HeiligenscheinInputsValid(app::MainWindow& w)
{
    if (w.CalcType != run::MethodHeiligenschein) return true;
    auto* d = w.dlogHeiligenschein;
    if (app::ValueOf(d->txtDistance) < 0)
        return refuseEntry(w, d->txtDistance, QStringLiteral("The distance L must not be negative"));
    // Written as a negated comparison so that a NaN is refused too; a plain test for <= 0 would
    // let it through.
    if (!(app::ValueOf(d->txtSlope) > 0))
        return refuseEntry(w, d->txtSlope, QStringLiteral("The slope gamma must be greater than 0"));
    if (!(app::ValueOf(w.cboStep) > 0))
        return refuseEntry(w, w.cboStep, QStringLiteral("The angle step must be greater than 0"));
    const HeiligenscheinSurface s = surfaceOf(d);
    // N counts the ray intervals of a diffuse surface, so a bad N does not block a specular run.
    if (s != HeiligenscheinSurface::Specular && !(app::ValueOf(d->txtN) >= 4))
        return refuseEntry(w, d->txtN, QStringLiteral("The number of rays N must be at least 4"));
    // The width shapes just the Gaussian and backscatter lobes, so it is not checked for the other
    // two surfaces.
    if ((s == HeiligenscheinSurface::Gaussian || s == HeiligenscheinSurface::Backscatter) &&
        !(app::ValueOf(d->txtBeamWidth) > 0))
        return refuseEntry(w, d->txtBeamWidth, QStringLiteral("The beam width must be greater than 0"));
    return true;
}

void Heiligenschein(app::MainWindow& w, double x, double lambda, double RefRel1, numerics::AmplitudeArray& S1,
                    numerics::AmplitudeArray& S2, int nMin1, int nMax1)
{
    (void)lambda;
    w.setWindowTitle(QStringLiteral("Heiligenschein"));
    w.CurrentP = 1;
    auto* d = w.dlogHeiligenschein;
    HeiligenscheinContext c;
    c.L = app::ValueOf(d->txtDistance);
    c.gammaDeg = app::ValueOf(d->txtSlope);
    c.step = app::ValueOf(w.cboStep);
    c.surface = surfaceOf(d);
    // The order must follow HeiligenscheinZone, where B2 comes last, after the C zones: z indexes
    // both this array and c.zones.
    QCheckBox* const boxes[ZoneCount] = {d->chkZoneA,  d->chkZoneB1, d->chkZoneC1,
                                         d->chkZoneC2, d->chkZoneC3, d->chkZoneB2};
    for (int z = 0; z < ZoneCount; ++z) c.zones[z] = app::IsChecked(boxes[z]);
    // The conversion drops the fraction, so 4.9 becomes 4, which still meets the minimum tested
    // below.
    c.N = int(app::ValueOf(d->txtN));
    c.width = app::ValueOf(d->txtBeamWidth);
    c.xMin = w.XMin;
    c.xFirst = w.XFirst;
    // Settings that the checks before the run refuse cannot reach the model.
    if (c.L < 0 || !(c.gammaDeg > 0) || !(c.step > 0) || (c.surface != HeiligenscheinSurface::Specular && c.N < 4) ||
        (c.surface != HeiligenscheinSurface::Specular && c.surface != HeiligenscheinSurface::Isotropic &&
         !(c.width > 0))) {
        w.PlotType = run::PlotStop;
        return;
    }
    c.stopRequested = [&w] { return run::PollStop(w); };
    c.yield = [] { platform::DoEvents(); };
    particles::Heiligenschein(x, RefRel1, c, S1, S2, nMin1, nMax1);
    // Copied whatever the call returned, so after a stop the window holds the last angle worked
    // on.
    w.Theta = c.theta;
}

void HeiligenscheinMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2)
{
    Heiligenschein(w, w.SizeParam, w.Wavelength, w.RelIndexReal, S1, S2, w.CalcFirst, w.CalcLast);
}

}  // namespace particles
