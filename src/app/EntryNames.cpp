// The names the input messages give the number boxes of the main window and of the dialogs, so
// that a refusal says which box is at fault and what it takes.

#include <QComboBox>
#include <QLineEdit>

#include <utility>

#include "app/App.h"
#include "app/MainWindow.h"
#include "beam/Dialogs.h"
#include "coated/Dialogs.h"
#include "colour/Dialogs.h"
#include "graph/Dialogs.h"
#include "materials/Dialogs.h"
#include "sizes/Dialogs.h"
#include "timedomain/Dialogs.h"

namespace app {

// Stores a name on each box through NameEntry, as a property that EntryName reads back when an
// input is refused. It must run after the controls and dialogs exist: a box that is still null is
// skipped, and its messages then say "The red highlighted entry". Each name opens a sentence, as
// in "The wavelength" followed by " must be greater than 0", so it needs a capital and no full
// stop. txtRadius is not listed because getval picks its name from the checked size entry.
void NameEntries(MainWindow& w)
{
    // Pairs of QWidget pointers let line edits and combo boxes share one table. The pointers are
    // copied when the function runs, so a box replaced later would need naming again.
    const std::pair<QWidget*, const char*> main[] = {
        {w.txtLambda, "The wavelength"},
        {w.txtRefractReal, "The real part of the sphere's refractive index"},
        {w.txtRefractImag, "The imaginary part of the sphere's refractive index"},
        {w.txtRefractMedium, "The refractive index of the medium"},
        {w.txtXmin, "The minimum of the x axis"},
        {w.txtXmax, "The maximum of the x axis"},
        {w.cboStep, "The step of the x axis"},
        {w.cboYmax, "The maximum of the y axis"},
        {w.cboYmin, "The minimum of the y axis"},
        {w.txtAngle, "The scattering angle"},
        {w.txtF9_min, "The first value of the scan"},
        {w.txtF9_max, "The last value of the scan"},
        {w.txtF9_step, "The step of the scan"},
        {w.txtF9_fixed, "The fixed value of the scan"},
        {w.cboWave, "The number of wavelengths"},
        {w.cboSD, "The width of the size distribution"},
        {w.cboN, "The number of radii of the size distribution"},
    };
    for (const auto& [box, name] : main) NameEntry(box, QString::fromUtf8(name));

    // The dialog pointer is tested here because its members are read before NameEntry is called;
    // the null test inside NameEntry covers only the box itself.
    if (auto* b = w.dlogGaussianBeam) {
        NameEntry(b->txtBeamWo, "The half-width w0 of the beam");
        NameEntry(b->txtBeamXF, "The focus position x0 of the beam");
        NameEntry(b->txtBeamYF, "The focus position y0 of the beam");
        NameEntry(b->txtBeamZF, "The focus position z0 of the beam");
        NameEntry(b->txtPhi, "The polarisation angle of the beam");
    }
    // The shell radius is named as that of the overall particle, so that a message asks for the
    // outer radius and not for the thickness of the coating.
    if (auto* c = w.dlogCoatedSphere) {
        NameEntry(c->txtCoreRadius, "The radius of the core");
        NameEntry(c->txtShellRadius, "The radius of the overall particle");
        NameEntry(c->txtRIcore, "The real part of the core's refractive index");
        NameEntry(c->txtRIcoreImag, "The imaginary part of the core's refractive index");
        NameEntry(c->txtRIshell, "The real part of the coating's refractive index");
        NameEntry(c->txtRIshellImag, "The imaginary part of the coating's refractive index");
        NameEntry(c->txtRImedium, "The refractive index of the medium");
    }
    // A unit in the name appears in the middle of the message, for example "The lowest wavelength
    // of the band (nm) is empty: enter a number".
    if (auto* s = w.dlogSpectrumBand) {
        NameEntry(s->txtSpectrumMin, "The lowest wavelength of the band (nm)");
        NameEntry(s->txtSpectrumMax, "The highest wavelength of the band (nm)");
    }
    if (auto* b = w.dlogBlackBody) NameEntry(b->txtBlackBody, "The temperature of the black body (K)");
    if (auto* p = w.dlogPowerLaw) {
        NameEntry(p->cboRadiusMin, "The smallest radius of the distribution");
        NameEntry(p->cboRadiusMax, "The largest radius of the distribution");
        NameEntry(p->txtRainfallRate, "The rainfall rate");
    }
    if (auto* m = w.dlogMultiModal) {
        NameEntry(m->txtMinRadius, "The smallest radius of the distribution");
        NameEntry(m->txtMaxRadius, "The largest radius of the distribution");
        NameEntry(m->cboN, "The number of radii of the distribution");
        // The arrays count from 0 and the messages from 1: txtModeR[0] becomes "The radius of mode
        // 1" and txtModeN[2] "The number density of mode 3". The suffix starts with a blank
        // because it is joined directly to the quantity.
        for (int i = 0; i < 3; ++i) {
            const QString mode = QStringLiteral(" of mode %1").arg(i + 1);
            NameEntry(m->txtModeR[i], "The radius" + mode);
            NameEntry(m->txtModeSD[i], "The width" + mode);
            NameEntry(m->txtModeN[i], "The number density" + mode);
        }
    }
    if (auto* f = w.dlogRI_Formula) {
        // Only the coefficient's short label differs, so the table holds that alone and the loop
        // builds the rest, giving for instance "The Sellmeier coefficient B1".
        const std::pair<QLineEdit*, const char*> sellmeier[] = {{f->txtB1, "B1"}, {f->txtB2, "B2"}, {f->txtB3, "B3"},
                                                                {f->txtC1, "C1"}, {f->txtC2, "C2"}, {f->txtC3, "C3"}};
        for (const auto& [box, name] : sellmeier)
            NameEntry(box, QStringLiteral("The Sellmeier coefficient %1").arg(QLatin1String(name)));
        NameEntry(f->txtLambdaMin, "The lowest wavelength of the Sellmeier equation");
        NameEntry(f->txtLambdaMax, "The highest wavelength of the Sellmeier equation");
    }
    if (auto* a = w.dlogAir) {
        NameEntry(a->txtAirTemp, "The temperature of the air");
        NameEntry(a->txtAirPressure, "The pressure of the air");
    }
    if (auto* d = w.dlogDielectric) {
        NameEntry(d->txtDFreal, "The real part of the sphere's permittivity");
        NameEntry(d->txtDFimag, "The imaginary part of the sphere's permittivity");
    }
    if (auto* d = w.dlogDielectric2) NameEntry(d->txtDFreal2, "The permittivity of the medium");
    if (auto* t = w.dlogTemp) {
        NameEntry(t->txtTemp, "The temperature of the water");
        NameEntry(t->txtDensity, "The density of the water");
    }
    // Same wording as for dlogTemp; the two are told apart by the box that RefuseEntry colours
    // red.
    if (auto* t = w.dlogTemp2) {
        NameEntry(t->txtTemp, "The temperature of the water");
        NameEntry(t->txtDensity, "The density of the water");
    }
    // The auto parameter lets one body serve both user-table dialogs without a common base class;
    // each type needs only the eight members used below. The null test stands inside, so the calls
    // can pass the pointers untested.
    const auto userTable = [](auto* u) {
        if (!u) return;
        // Both arrays must keep the same row order, because one index names a wavelength and its
        // refractive index together: i = 0 gives number 1 to txtRI_lambda1_1 and txtRI_1_1.
        QLineEdit* lambdas[] = {u->txtRI_lambda1_1, u->txtRI_lambda1_2, u->txtRI_lambda1_3, u->txtRI_lambda1_4};
        QLineEdit* indices[] = {u->txtRI_1_1, u->txtRI_1_2, u->txtRI_1_3, u->txtRI_1_4};
        for (int i = 0; i < 4; ++i) {
            NameEntry(lambdas[i], QStringLiteral("The wavelength %1 of the index table").arg(i + 1));
            NameEntry(indices[i], QStringLiteral("The refractive index %1 of the index table").arg(i + 1));
        }
    };
    userTable(w.dlogRI_User1);
    userTable(w.dlogRI_User2);
    // The casts to the shared base give the braced list a single element type, which the loop
    // needs. A null pointer stays null through the cast and is skipped by the test.
    for (graph::IncidentDialog* d :
         {static_cast<graph::IncidentDialog*>(w.dlogIncident), static_cast<graph::IncidentDialog*>(w.dlogIntensity)}) {
        if (!d) continue;
        NameEntry(d->txtIncidentPD, "The incident intensity (Watts/sq m)");
        NameEntry(d->txtDistance, "The distance of measurement from the sphere (m)");
    }
    if (auto* a = w.dlogAverage) NameEntry(a->txtAverage, "The width of the running average");
    // The four combo boxes are named like the line edit, since NameEntry takes a QWidget and the
    // property can be set on either kind.
    if (auto* p = w.dlogImpulse) {
        NameEntry(p->txtWavelength, "The wavelength of the pulse");
        NameEntry(p->cboPulseDuration, "The duration of the pulse");
        NameEntry(p->cbodB, "The cut-off of the pulse (dB)");
        NameEntry(p->cboN, "The sampling factor of the pulse");
        NameEntry(p->cboFFT, "The number of points of the transform");
    }
}

}  // namespace app
