// The description texts of the current calculation: the window caption and the lines of the
// "Information" frame, with the short material names Sphere and Medium.
#include "selection/Selection.h"

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "debye/DebyeSeries.h"
#include "platform/Convert.h"
#include "run/Codes.h"
#include "selection/Ext.h"
#include "selection/GraphFamily.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <vector>

namespace selection {

namespace {

const QString CR = QString(QChar(13));
const QString kDegree = QString(QChar(0xB0));
using app::kMicro;
const QString kTilt = QString(QChar(0xD8));

QString plain(double v) { return platform::PlainNumber(v); }
QString signedForm(double v) { return platform::Str(v); }

QString beamLine(app::MainWindow& w)
{
    auto* b = w.dlogGaussianBeam;
    const auto read = [](const QLineEdit* e) { return platform::BoxValueText(e->text()); };
    return "x0 = " + read(b->txtBeamXF) + "   y0 = " + read(b->txtBeamYF) + "   z0 = " + read(b->txtBeamZF) +
           "   w0 = " + read(b->txtBeamWo) + "  " + kTilt + " = " + read(b->txtPhi) + kDegree;
}

QString beamNote(app::MainWindow& w, bool mieTerms)
{
    auto* b = w.dlogGaussianBeam;
    QString note;
    if (b->chkLock->isChecked()) {
        note = "Lock's definition of polarisation";
        if (mieTerms && ExpertMode(w) &&
            (!b->chkTerm1->isChecked() || !b->chkTerm2->isChecked() || !b->chkTerm3->isChecked())) {
            if (b->chkTerm1->isChecked()) note += " T1";
            if (b->chkTerm2->isChecked()) note += " T2";
            if (b->chkTerm3->isChecked()) note += " T3";
        }
    }
    if (w.mnuMultBeams->isChecked() && w.mnuCentralBeam->isChecked()) {
        note = "Multiple beams and Central beam";
    } else {
        if (w.mnuMultBeams->isChecked()) note = "Multiple beams";
        if (w.mnuCentralBeam->isChecked()) note = "Central beam";
    }
    if (w.MmaxEdited == 1 || w.mnuDataVisible->isChecked())
        note = "Lmax = " + signedForm(w.Lmax) + "  Mmax = " + signedForm(w.Mmax) + "  Mmax1 = " + signedForm(w.Mmax1);
    return note;
}

// The Mie method writes the method line only; its calculation writes the caption.
void mieLine(app::MainWindow& w)
{
    QString line = w.lblDebyeRays->text();
    if (w.mnuPlaneWave->isChecked()) line = "Mie (plane wave)";
    auto* p = w.dlogPartial;
    const QString n = p->txtN->text();
    const bool marked = p->chkExtend->isChecked();
    if (p->optAnONLY->isChecked()) line = "Mie: An = " + n + (marked ? " only **" : " only");
    if (p->optBnONLY->isChecked()) line = "Mie: Bn = " + n + (marked ? " only **" : " only");
    if (p->optAnX->isChecked()) line = "Mie: all values of An, except n = " + n;
    if (p->optBnX->isChecked()) line = "Mie: all values of Bn, except n = " + n;
    if (w.mnuGaussian->isChecked()) {
        line = w.dlogGaussianBeam->chkTest->isChecked() ? "Mie (Gaussian beam) Approx." : "Mie (Gaussian beam) ";
        line += CR + beamLine(w) + CR + beamNote(w, true);
    }
    w.lblDebyeRays->setText(line);
}

void ensureFlags(std::vector<int>& flags, int upper)
{
    if (int(flags.size()) < upper + 1) flags.resize(std::size_t(upper) + 1, 0);
}

// Order part of the method text; also rebuilds the ray selection from the order box. The term
// is written as the run reads it. False when the box holds no term a run can take (the run is
// refused), and the text is then not to be shown.
bool orderPart(app::MainWindow& w, int code, QString& T)
{
    auto* dp = w.dlogP;
    const bool step = dp->chkMultStep->isChecked();
    if (!step) T += " (p = ";
    if (code == run::MethodSurfaceWave) {
        if (w.mnuSurfaceBoth->isChecked()) T = "Surface wave: short + long paths (p = ";
        else if (w.mnuSurfaceShort->isChecked()) T = "Surface wave: short path (p = ";
        else if (w.mnuSurfaceLong->isChecked()) T = "Surface wave: long path (p = ";
    }
    auto& RayP = w.RayP;
    auto& RaySelected = w.RaySelected;
    auto& RayCount = w.RayCount;
    const QString box = w.cboRays->currentText();
    if (box != "Multiple") {
        double v = platform::RoundHalfEven(platform::BoxValue(box));
        const bool refused = !platform::HoldsNumber(box) || !std::isfinite(v) || std::fabs(v) > debye::kMaxDebyeTerm;
        if (refused) {
            RayP = 0;
            return false;
        }
        RayP = int(v);
        if (RayP < 0) {
            const int k = -RayP;
            RayP = k;
            T += "0 to " + plain(k) + ")";
            if (k > 50) RaySelected.assign(std::size_t(k) + 1, 0);
            ensureFlags(RaySelected, k);
            for (int p = 0; p <= k; ++p) RaySelected[std::size_t(p)] = 1;
            RayCount = k + 1;
        } else if (w.GraphType == FamilyWavelength && w.GraphSubType == wavelength::DebyeAnalysis) {
            T += plain(RayP) + " of" + signedForm(w.ProfileN2) + ")";
            RaySelected.assign(std::size_t(std::max(50, RayP)) + 1, 0);
            RaySelected[std::size_t(RayP)] = 1;
        } else {
            T += plain(RayP) + ")";
        }
    } else if (step) {
        T += ": Pmin = " + dp->txtPmin->text() + ", Pmax = " + dp->txtPmax->text() + ", Step = " + dp->txtPstep->text();
    } else {
        int k = 0;
        for (int p = 0; p <= 50 && p < int(RaySelected.size()); ++p) {
            if (RaySelected[std::size_t(p)] != 1) continue;
            ++k;
            T += signedForm(p) + (k == RayCount ? ") " : ", ");
        }
    }
    return true;
}

void mobiusPart(app::MainWindow& w, int code, QString& T)
{
    if (code < run::MethodAiry || code > run::MethodYoungMod || !w.mnuMobius->isChecked()) return;
    const QString h = w.dlogMobius->txtSunElevation->text();
    const QString az = w.dlogMobius->txtAzimuth->text();
    if (w.GraphType == FamilyLeeDiagram) {
        if (w.GraphSubType == lee::MobiusAz) T += "  Mobius (h = " + h + ")";
        // The diagram over the sun's elevation sweeps h itself: only the azimuth is fixed.
        if (w.GraphSubType == lee::MobiusH) T += "  Mobius (az = " + az + ")";
        return;
    }
    T += "  Mobius (h = " + h + ", az = " + az + ")";
}

void coatedTexts(app::MainWindow& w)
{
    auto* c = w.dlogCoatedSphere;
    const int rec = w.CoatedRecursion;
    if (c->chkDebye->isChecked()) {
        const QString tail = " = " + plain(platform::BoxValue(c->cboR->currentText())) +
                             ", A = " + plain(platform::BoxValue(c->cboA->currentText())) +
                             ", B = " + plain(platform::BoxValue(c->cboB->currentText()));
        if (rec == 1) w.lblDebyeRays->setText("Coated sphere 1: Debye N" + tail);
        if (rec == 2) w.lblDebyeRays->setText("Coated sphere 2: Debye N" + tail);
    } else if (ExpertMode(w)) {
        if (rec == 1) w.lblDebyeRays->setText("Coated sphere 1");
        if (rec == 2) w.lblDebyeRays->setText("Coated sphere 2");
        if (rec == 3) w.lblDebyeRays->setText("Coated sphere (BHCOAT)");
    } else {
        w.lblDebyeRays->setText("Coated sphere");
    }
    const QString core = c->cboRIcore->currentText(), coat = c->cboRIshell->currentText(),
                  medium = c->cboRImedium->currentText();
    // The numbers as read, not the keys typed ("0,5" and "-0" show as 0.5 and 0).
    const auto read = [](const QLineEdit* e) { return platform::BoxValueText(e->text()); };
    const QString r1 = read(c->txtCoreRadius), r2 = read(c->txtShellRadius);
    const QString n1 = read(c->txtRIcore), k1 = read(c->txtRIcoreImag);
    const QString n2 = read(c->txtRIshell), k2 = read(c->txtRIshellImag);
    const QString n3 = read(c->txtRImedium);
    const bool k1nz = platform::BoxValue(k1) != 0, k2nz = platform::BoxValue(k2) != 0;
    const QString um = " " + kMicro + "m";
    if (core == "Fixed") {
        QString t = "Core: Fixed,  r1 = " + r1 + um + ", n1 = " + n1;
        if (w.CoreRIImag != 0) t += "+ i" + k1;
        w.lblSphere->setText(t);
    }
    if (coat == "Fixed") {
        QString t = "Coating: Fixed, r2 = " + r2 + um + ", n2 = " + n2;
        if (w.ShellRIImag != 0) t += " + i " + k2;
        w.lblRI_Medium->setText(t);
    }
    const int g = w.GraphType, s = w.GraphSubType;
    const QString q = signedForm(platform::RoundTo(100.0 * platform::BoxValue(r1) / platform::BoxValue(r2), 2));
    const QString t = plain(platform::BoxValue(r2) - platform::BoxValue(r1));
    const QString ik1 = k1nz ? "+ i" + k1 : QString(), ik2 = k2nz ? "+ i" + k2 : QString();
    if (g == FamilyEfficiencyVsSize && (s == efficiencySize::QRadius || s == efficiencySize::CRadius)) {
        if (c->optFixedCore->isChecked()) {
            w.lblSphere->setText("Core: " + core + ", r1 = " + r1 + um + ", n1 = " + n1 + ik1);
            w.lblRI_Medium->setText("Coating: " + coat + ", Variable r2, n2 = " + n2 + ik2);
        } else if (c->optFixedRatio->isChecked()) {
            w.lblSphere->setText("Core: " + core + ", r1 = " + q + "% of r2, n1 = " + n1 + ik1);
            w.lblRI_Medium->setText(k2nz ? "Coating: " + coat + ", Variable r2, n2 = " + n2 + ik2
                                         : "Coating: Variable r2, n2 = " + n2);
        } else if (c->optFixedShell->isChecked()) {
            w.lblSphere->setText("Core: Variable r1, n1 = " + n1 + ik1);
            w.lblRI_Medium->setText("Coating: Fixed r2 = " + t + um + ", n2 = " + n2 + ik2);
        }
        w.lblWatts->setText("Medium: " + medium + ", n3 = " + n3);
    }
    if ((g == FamilyLeeDiagram && s == lee::Radius) ||
        (g == FamilyMapTwoParameter && (s == mapTwo::RadiusWavelength || s == mapTwo::CRadiusWavelength))) {
        if (c->optFixedCore->isChecked()) {
            w.lblSphere->setText("Core: " + core + ", r1 = " + r1 + um);
            w.lblRI_Medium->setText("Coating: " + coat + ", variable r2");
        } else if (c->optFixedRatio->isChecked()) {
            w.lblSphere->setText("Core: " + core + ", r1 =" + q + "% of r2");
            w.lblRI_Medium->setText("Coating: " + coat + ", variable r2");
        } else if (c->optFixedShell->isChecked()) {
            w.lblSphere->setText("Core: " + core + ", variable r1");
            w.lblRI_Medium->setText("Coating: " + coat + ", fixed coating = " + t + um);
        }
        w.lblWatts->setText("Medium: " + medium);
    }
    if (g == FamilyAngle || g == FamilyWavelength || g == FamilyEfficiencyVsWavelength ||
        (g == FamilyLeeDiagram && s == lee::Radius)) {
        if (platform::BoxValue(w.cboWave->currentText()) <= 1 && (g == FamilyAngle || g == FamilyLeeDiagram)) {
            w.lblSphere->setText("Core: " + core + ", r1 = " + r1 + um + ", m1 = " + n1 +
                                 (k1nz ? " + i " + k1 : QString()));
            w.lblRI_Medium->setText("Coating: " + coat + ", r2 = " + r2 + um + ", m2 = " + n2 +
                                    (k2nz ? " + i " + k2 : QString()));
            w.lblWatts->setText("Medium: " + medium + ", m3 = " + n3);
        } else {
            w.lblSphere->setText("Core: " + core + ", r1 = " + r1 + um);
            w.lblRI_Medium->setText("Coating: " + coat + ", r2 = " + r2 + um);
            w.lblWatts->setText("Medium: " + medium);
        }
    }
    w.setWindowTitle("Coated sphere");
}

void inhomogeneousTexts(app::MainWindow& w)
{
    auto* d = w.dlogInhomSphere;
    const double a = w.MeanRadius;
    const QString um = " " + kMicro + "m";
    const bool linear = d->optLinear->isChecked();
    if (linear || d->optCosine->isChecked()) {
        w.setWindowTitle(linear ? "Coated sphere: linear transition" : "Coated sphere: sinusoidal transition");
        const double r1 = w.ProfileR1, r2 = w.ProfileR2;
        w.lblSphere->setText("n1 = " + plain(w.ProfileN1) +
                             " from r = 0 to r = " + plain(platform::RoundTo(r1 * a, 3)) + um);
        w.lblRI_Medium->setText("n2 = " + plain(w.ProfileN2) + " from r = " + plain(platform::RoundTo(r2 * a, 3)) + um +
                                " to r = " + plain(platform::RoundTo(a, 3)) + um);
    } else {
        w.lblRI_Medium->setText(QString());
        if (d->optExponential->isChecked()) {
            w.setWindowTitle("Inhomogeneous sphere: exponential");
            w.lblSphere->setText(d->Label9->text());
        } else if (d->optPolynomial->isChecked()) {
            w.setWindowTitle("Inhomogeneous sphere: polynomial");
            w.lblSphere->setText(d->Label10->text());
        } else if (d->opt3Layer->isChecked()) {
            w.setWindowTitle("3-layer sphere: sinusoidal transitions");
            w.lblSphere->setText(QString());
        } else if (d->optLuneburg->isChecked()) {
            w.setWindowTitle("Luneburg sphere");
            w.lblSphere->setText("Luneburg sphere: B = " + d->txtLB->text() + ", C = " + d->txtLC->text());
        } else if (d->OptModLuneburg->isChecked()) {
            w.setWindowTitle("Modified Luneburg sphere");
            w.lblSphere->setText("Modified Luneburg sphere: F = " + d->txtF->text());
        } else if (d->optSinusoidal->isChecked()) {
            w.setWindowTitle("Inhomogeneous sphere: sinusoidal");
            w.lblSphere->setText("J = " + d->txtJ2->text() + ", K = " + d->txtK2->text() + ", L = " + d->txtL2->text() +
                                 ", M = " + d->txtM2->text());
        }
    }
    w.lblDebyeRays->setText("Inhomogeneous (" + d->cboLayers->currentText() + " layers)");
    for (QLabel* l : {w.lblSphere, w.lblRI_Medium}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
    }
}

void materialTexts(app::MainWindow& w)
{
    auto& Sphere = w.Sphere;
    auto& Medium = w.Medium;
    const QString air = w.dlogAir->txtAirTemp->text() + "C, " + w.dlogAir->txtAirPressure->text() + " Pa)";
    const bool complex = w.dlogTemp->chkRI_Complex->isChecked();
    const int g = w.GraphType, s = w.GraphSubType;
    if (w.mnuRI_Ag->isChecked()) w.lblSphere->setText("Sphere: Silver");
    if (w.mnuRI_Air1->isChecked()) w.lblSphere->setText("Sphere: Air (" + air);
    if (w.mnuRI_Air2->isChecked()) w.lblRI_Medium->setText("Medium: Air (" + air);
    if (w.mnuRI_Au->isChecked()) w.lblSphere->setText("Sphere: Gold");
    if (w.mnuRI_Cu->isChecked()) w.lblSphere->setText("Sphere: Copper");
    if (w.mnuRI_File1->isChecked()) w.lblSphere->setText("Sphere: " + Sphere);
    if (w.mnuRI_File2->isChecked()) w.lblRI_Medium->setText("Medium: " + Medium);
    if (w.mnuRI_Fixed1->isChecked()) {
        const bool variable = g == FamilyRefractiveIndex || (g == FamilyLeeDiagram && s == lee::RefractiveIndex) ||
                              (g == FamilyMapAngleVsIndex && s == mapIndex::Sphere) ||
                              (g >= FamilyMapQVsIndexAndSize && g <= FamilyMapTwoParameter);
        w.lblSphere->setText(variable ? "Sphere: Variable refractive index" : "Sphere: Fixed refractive index");
        Sphere = variable ? "Sphere of variable RI" : "Sphere of fixed RI";
    }
    if (w.mnuRI_Fixed2->isChecked()) {
        const bool variable = VariesMedium(g, s);
        w.lblRI_Medium->setText(variable ? "Medium: Variable refractive index" : "Medium: Fixed refractive index");
        Medium = variable ? "medium of variable RI" : "medium of fixed RI";
    }
    if (w.mnuRI_Formula->isChecked()) {
        Sphere = w.dlogRI_Formula->cboMaterial->currentText();
        w.lblSphere->setText("Sphere: " + Sphere);
    }
    if (w.mnuRI_IAPWS->isChecked()) {
        w.lblSphere->setText("Sphere: Water (IAPWS " + w.dlogTemp->txtTemp->text() +
                             (complex ? "C Complex)" : "C Real)"));
        Sphere = "Water";
    }
    if (w.mnuRI_IAPWS2->isChecked()) {
        w.lblRI_Medium->setText("Medium: Water (IAPWS " + w.dlogTemp2->txtTemp->text() + "C)");
        Medium = "water";
    }
    if (w.mnuRI_KayeLaby->isChecked()) {
        w.lblSphere->setText("Sphere: Water (Kaye + Laby)");
        Sphere = "Water";
    }
    if (w.mnuRI_Ray->isChecked()) {
        w.lblSphere->setText(complex ? "Sphere: Water (Ray Complex)" : "Sphere: Water (Ray)");
        w.mnuRI_Ray->setText(complex ? "Ray (Complex)" : "Ray");
        Sphere = "Water";
    }
    if (w.mnuRI_Segelstein->isChecked()) {
        w.lblSphere->setText(complex ? "Sphere: Water (Segelstein Complex)" : "Sphere: Water (Segelstein)");
        w.mnuRI_Segelstein->setText(complex ? "Segelstein (Complex)" : "Segelstein");
        Sphere = "Water";
    }
    if (w.mnuRI_Segelstein2->isChecked()) {
        w.lblRI_Medium->setText("Medium: Water (Segelstein)");
        Medium = "Water";
    }
    if (w.mnuRI_TiO2->isChecked()) {
        Sphere = "TiO2";
        w.lblSphere->setText("Sphere: " + Sphere);
    }
    if (w.mnuRI_User1->isChecked()) {
        Sphere = w.dlogRI_User1->txtMaterial1->text();
        w.lblSphere->setText("Sphere: " + Sphere);
    }
    if (w.mnuRI_User2->isChecked()) {
        Medium = w.dlogRI_User2->txtMaterial2->text();
        w.lblRI_Medium->setText("Medium: " + Medium);
    }
    if (w.mnuRI_Vacuum1->isChecked()) {
        Sphere = "Vacuum";
        w.lblSphere->setText("Sphere: " + Sphere);
    }
    if (w.mnuRI_Vacuum2->isChecked()) {
        w.lblRI_Medium->setText("Medium: Vacuum");
        Medium = "a vacuum";
    }
}

}  // namespace

void DebyeLabel(app::MainWindow& w)
{
    const int code = w.CalcType;
    if (code == run::MethodMie) {
        mieLine(w);
        materialTexts(w);
        return;
    }

    QString T;
    if (code == run::MethodDebye) {
        T = "Debye series";
        if (w.mnuGODebye->isChecked()) T = "Debye series - GO";
        if (w.mnuMieDebye->isChecked()) T = "Mie - Debye series";
        auto* p = w.dlogPartial;
        const QString n = p->txtN->text();
        const bool marked = p->chkExtend->isChecked();
        if (p->optPartial->isChecked()) T = "Debye series: " + p->txtMin->text() + "x - " + p->txtMax->text() + "x";
        if (p->optAnONLY->isChecked()) T = "Debye series: An = " + n + (marked ? " only ** " : " only");
        if (p->optBnONLY->isChecked()) T = "Debye series: Bn = " + n + (marked ? " only ** " : " only");
        if (p->optAnX->isChecked()) T = "Debye series: all values of An, except n = " + n;
        if (p->optBnX->isChecked()) T = "Debye series: all values of Bn, except n = " + n;
    }
    const bool direct = code == run::MethodRayleigh || code == run::MethodDiffraction || code == run::MethodHuygens;
    if (code == run::MethodRayleigh) T = "Rayleigh";
    if (code == run::MethodDiffraction) T = "Diffraction";
    if (code == run::MethodHuygens) T = "Huygens";
    if (code == run::MethodAiry) T = "Airy theory";
    if (code == run::MethodDescartes) T = "Descartes";
    if (code == run::MethodYoung) T = "Young";
    if (code == run::MethodYoungMod) T = "Young mod.";
    if (code == run::MethodYoungAiry) T = "Young + Airy";

    QString line, note;
    const bool beam = w.mnuGaussian->isChecked() || w.mnuTopHat->isChecked();
    if (!direct) {
        if (code == run::MethodDebye || code == run::MethodYoungMod) {
            note = beamNote(w, false);
            if (beam) line = beamLine(w);
            if (w.mnuGaussian->isChecked()) T += " (Gaussian beam)";
            if (w.mnuTopHat->isChecked()) T += " (Top hat)";
        }
        if (ExpertMode(w) && code >= run::MethodDescartes && code <= run::MethodYoungMod) {
            if (w.dlogGO->optALL->isChecked()) T += " (All rays)";
            if (w.dlogGO->optRayA->isChecked()) T += " (Type A)";
            if (w.dlogGO->optRayB->isChecked()) T += " (Type B)";
            if (w.dlogGO->optRayC->isChecked()) T += " (Type C)";
            if (w.dlogGO->optRayD->isChecked()) T += " (Type D)";
            if (w.dlogGO->optRaysAB->isChecked()) T += " (Type A + B)";
        }
        // A term no run can take leaves the captions of the graph on screen: the run is refused.
        if (!orderPart(w, code, T)) {
            if (code < run::MethodCoatedSphere) materialTexts(w);
            return;
        }
        mobiusPart(w, code, T);
        if (w.dlogP->chkDiffraction->isChecked()) T += "+ Diffraction";
    }
    // Window caption (before this call's material texts).
    if (w.RITyped != 0) w.setWindowTitle(T);
    else w.setWindowTitle(T + " " + w.Sphere + " in " + w.Medium);

    if (code == run::MethodCoatedSphere) {
        coatedTexts(w);
        return;
    }
    if (code == run::MethodInhomogeneous) {
        inhomogeneousTexts(w);
        return;
    }
    if (code == run::MethodHeiligenschein)
        T = "Heiligenschein (L = " + w.dlogHeiligenschein->txtDistance->text() +
            ", gamma = " + w.dlogHeiligenschein->txtSlope->text() + kDegree + QChar(41);
    if (beam) T = T + CR + line + CR + note;
    w.lblDebyeRays->setText(T);
    if (code >= run::MethodCoatedSphere) return;
    materialTexts(w);
}

}  // namespace selection
