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

// A bare carriage return, code 13, separates the lines of the multi-line method text. Code that
// splits that text must look for this character and not for a line feed.
const QString CR = QString(QChar(13));
// Built from the character code, so the degree sign does not depend on the encoding of the source.
const QString kDegree = QString(QChar(0xB0));
using app::kMicro;
const QString kTilt = QString(QChar(0xD8));

QString plain(double v) { return platform::PlainNumber(v); }
QString signedForm(double v) { return platform::Str(v); }

// The five values come from the Gaussian beam dialog even when the top hat beam is the one ticked,
// because methodCaptions uses this line for both beams.
QString beamLine(app::MainWindow& w)
{
    auto* b = w.dlogGaussianBeam;
    const auto read = [](const QLineEdit* e) { return platform::BoxValueText(app::TextOf(e)); };
    return "x0 = " + read(b->txtBeamXF) + "   y0 = " + read(b->txtBeamYF) + "   z0 = " + read(b->txtBeamZF) +
           "   w0 = " + read(b->txtBeamWo) + "  " + kTilt + " = " + read(b->txtPhi) + kDegree;
}

// One note survives, with the later tests replacing the earlier: Lock's definition first, then the
// multiple and central beams, then the limits Lmax, Mmax and Mmax1. `mieTerms` is true only for
// the call from mieLine, so the Debye and Young texts never list T1 to T3.
QString beamNote(app::MainWindow& w, bool mieTerms)
{
    auto* b = w.dlogGaussianBeam;
    QString note;
    if (app::IsChecked(b->chkLock)) {
        note = "Lock's definition of polarisation";
        // The terms are listed only when at least one is switched off. With T1 and T3 ticked the
        // note ends in " T1 T3"; with all three ticked nothing is added.
        if (mieTerms && ExpertMode(w) &&
            (!app::IsChecked(b->chkTerm1) || !app::IsChecked(b->chkTerm2) || !app::IsChecked(b->chkTerm3))) {
            if (app::IsChecked(b->chkTerm1)) note += " T1";
            if (app::IsChecked(b->chkTerm2)) note += " T2";
            if (app::IsChecked(b->chkTerm3)) note += " T3";
        }
    }
    // The case of both beams has to come first, since the two single tests below would leave just
    // "Central beam".
    if (app::IsChecked(w.mnuMultBeams) && app::IsChecked(w.mnuCentralBeam)) {
        note = "Multiple beams and Central beam";
    } else {
        if (app::IsChecked(w.mnuMultBeams)) note = "Multiple beams";
        if (app::IsChecked(w.mnuCentralBeam)) note = "Central beam";
    }
    // Replaces whatever note was built above, including the one on Lock's definition.
    if (w.MmaxEdited == 1 || app::IsChecked(w.mnuDataVisible))
        note = "Lmax = " + signedForm(w.Lmax) + "  Mmax = " + signedForm(w.Mmax) + "  Mmax1 = " + signedForm(w.Mmax1);
    return note;
}

// The Mie method writes the method line only; its calculation writes the caption.
void mieLine(app::MainWindow& w)
{
    // Starts from the text on screen, so the label keeps its content when no case below applies.
    QString line = w.lblDebyeRays->text();
    if (app::IsChecked(w.mnuPlaneWave)) line = "Mie (plane wave)";
    auto* p = w.dlogPartial;
    const QString n = app::TextOf(p->txtN);
    const bool marked = app::IsChecked(p->chkExtend);
    // These tests are not exclusive: each that holds overwrites the line, so a choice of An or Bn
    // replaces the plane wave text. The "**" shows that chkExtend is ticked; the two "except"
    // forms do not carry it.
    if (app::IsChecked(p->optAnONLY)) line = "Mie: An = " + n + (marked ? " only **" : " only");
    if (app::IsChecked(p->optBnONLY)) line = "Mie: Bn = " + n + (marked ? " only **" : " only");
    if (app::IsChecked(p->optAnX)) line = "Mie: all values of An, except n = " + n;
    if (app::IsChecked(p->optBnX)) line = "Mie: all values of Bn, except n = " + n;
    // Tested last, so a Gaussian beam replaces the plane wave and single-term texts. The result
    // has three lines, and the third is empty when there is no note.
    if (app::IsChecked(w.mnuGaussian)) {
        line = app::IsChecked(w.dlogGaussianBeam->chkTest) ? "Mie (Gaussian beam) Approx." : "Mie (Gaussian beam) ";
        line += CR + beamLine(w) + CR + beamNote(w, true);
    }
    w.lblDebyeRays->setText(line);
}

// `upper` is the highest index to be used, hence the size of one more. The list only grows:
// existing flags keep their values and new ones start at 0.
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
    const bool step = app::IsChecked(dp->chkMultStep);
    // The stepped form continues with a colon further down and needs no opening bracket here.
    if (!step) T += " (p = ";
    // These texts assign to T instead of adding to it, so they drop the method name gathered so
    // far and bring their own opening bracket.
    if (code == run::MethodSurfaceWave) {
        if (app::IsChecked(w.mnuSurfaceBoth)) T = "Surface wave: short + long paths (p = ";
        else if (app::IsChecked(w.mnuSurfaceShort)) T = "Surface wave: short path (p = ";
        else if (app::IsChecked(w.mnuSurfaceLong)) T = "Surface wave: long path (p = ";
    }
    // References into the window: what is written through them is the ray selection itself, not a
    // copy made for the text.
    auto& RayP = w.RayP;
    auto& RaySelected = w.RaySelected;
    auto& RayCount = w.RayCount;
    const QString box = app::TextOf(w.cboRays);
    if (box != "Multiple") {
        double v = platform::RoundHalfEven(platform::BoxValue(box));
        // All of this must be settled before the cast to int below. The finite test is needed on
        // its own, since NaN would pass the comparison with the largest term.
        const bool refused = !platform::HoldsNumber(box) || !std::isfinite(v) || std::fabs(v) > debye::kMaxDebyeTerm;
        if (refused) {
            // A refused box leaves term 0 behind, while RaySelected and RayCount keep their
            // earlier contents.
            RayP = 0;
            return false;
        }
        RayP = int(v);
        // A negative entry stands for all terms from 0 to its magnitude: -3 gives "0 to 3)", sets
        // flags 0, 1, 2 and 3, and makes RayCount 4. RayP itself becomes 3.
        if (RayP < 0) {
            const int k = -RayP;
            RayP = k;
            T += "0 to " + plain(k) + ")";
            if (k > 50) RaySelected.assign(std::size_t(k) + 1, 0);
            // Flag k must exist before the loop writes it; the loop includes both 0 and k.
            ensureFlags(RaySelected, k);
            for (int p = 0; p <= k; ++p) RaySelected[std::size_t(p)] = 1;
            RayCount = k + 1;
        } else if (w.GraphType == FamilyWavelength && w.GraphSubType == wavelength::DebyeAnalysis) {
            T += plain(RayP) + " of" + signedForm(w.ProfileN2) + ")";
            // The whole list is cleared, so the chosen term is the only one set. It has at least
            // 51 entries: term 3 gives 51 and term 80 gives 81.
            RaySelected.assign(std::size_t(std::max(50, RayP)) + 1, 0);
            RaySelected[std::size_t(RayP)] = 1;
        } else {
            // A single term changes only RayP and the text here; the flags and the count stay as
            // they were.
            T += plain(RayP) + ")";
        }
    } else if (step) {
        // The three limits are shown as typed, and neither RayP nor the flags are touched.
        T += ": Pmin = " + app::TextOf(dp->txtPmin) + ", Pmax = " + app::TextOf(dp->txtPmax) +
             ", Step = " + app::TextOf(dp->txtPstep);
    } else {
        int k = 0;
        // Lists terms 0 to 50 at most, and stops earlier when the list is shorter.
        for (int p = 0; p <= 50 && p < int(RaySelected.size()); ++p) {
            if (RaySelected[std::size_t(p)] != 1) continue;
            ++k;
            // RayCount decides which term closes the bracket, so it has to equal the number of
            // flags set. With terms 1 and 3 selected and a count of 2, term 1 is followed by a
            // comma and term 3 by the bracket.
            T += signedForm(p) + (k == RayCount ? ") " : ", ");
        }
    }
    return true;
}

void mobiusPart(app::MainWindow& w, int code, QString& T)
{
    // Relies on the numeric order of the method codes: each code from MethodAiry to MethodYoungMod
    // counts, so renumbering them changes which methods get this text.
    if (code < run::MethodAiry || code > run::MethodYoungMod || !app::IsChecked(w.mnuMobius)) return;
    const QString h = app::TextOf(w.dlogMobius->txtSunElevation);
    const QString az = app::TextOf(w.dlogMobius->txtAzimuth);
    if (w.GraphType == FamilyLeeDiagram) {
        if (w.GraphSubType == lee::MobiusAz) T += "  Mobius (h = " + h + ")";
        // The diagram over the sun's elevation sweeps h itself: only the azimuth is fixed.
        if (w.GraphSubType == lee::MobiusH) T += "  Mobius (az = " + az + ")";
        // Leaves before the general form below; Lee diagrams of other subtypes get no Mobius text.
        return;
    }
    T += "  Mobius (h = " + h + ", az = " + az + ")";
}

// Writes the labels in stages, from the "Fixed" material texts to those of the graph families. The
// stages are not exclusive, so when several apply the last one to write a label wins and their
// order matters.
void coatedTexts(app::MainWindow& w)
{
    auto* c = w.dlogCoatedSphere;
    const int rec = w.CoatedRecursion;
    if (app::IsChecked(c->chkDebye)) {
        // The tail starts with the equals sign because it follows the "N" at the end of both texts
        // below.
        const QString tail = " = " + plain(platform::BoxValue(app::TextOf(c->cboR))) +
                             ", A = " + plain(platform::BoxValue(app::TextOf(c->cboA))) +
                             ", B = " + plain(platform::BoxValue(app::TextOf(c->cboB)));
        // Any other recursion value leaves the method label unchanged in this branch.
        if (rec == 1) w.lblDebyeRays->setText("Coated sphere 1: Debye N" + tail);
        if (rec == 2) w.lblDebyeRays->setText("Coated sphere 2: Debye N" + tail);
    } else if (ExpertMode(w)) {
        if (rec == 1) w.lblDebyeRays->setText("Coated sphere 1");
        if (rec == 2) w.lblDebyeRays->setText("Coated sphere 2");
        if (rec == 3) w.lblDebyeRays->setText("Coated sphere (BHCOAT)");
    } else {
        w.lblDebyeRays->setText("Coated sphere");
    }
    const QString core = app::TextOf(c->cboRIcore), coat = app::TextOf(c->cboRIshell),
                  medium = app::TextOf(c->cboRImedium);
    // The numbers as read, not the keys typed ("0,5" and "-0" show as 0.5 and 0).
    const auto read = [](const QLineEdit* e) { return platform::BoxValueText(app::TextOf(e)); };
    const QString r1 = read(c->txtCoreRadius), r2 = read(c->txtShellRadius);
    const QString n1 = read(c->txtRIcore), k1 = read(c->txtRIcoreImag);
    const QString n2 = read(c->txtRIshell), k2 = read(c->txtRIshellImag);
    const QString n3 = read(c->txtRImedium);
    // An imaginary part is shown only when its box reads as nonzero, so a real index appears
    // without an "i" term.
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
    // The core radius as a percentage of the outer radius, to two decimals: r1 = 4 and r2 = 5 give
    // 80.
    const QString q = signedForm(platform::RoundTo(100.0 * platform::BoxValue(r1) / platform::BoxValue(r2), 2));
    // The thickness of the coating, r2 - r1: the same radii give 1. It is what stays constant when
    // the fixed shell option is chosen.
    const QString t = plain(platform::BoxValue(r2) - platform::BoxValue(r1));
    // Empty for a real index, so the texts below can append them without a test.
    const QString ik1 = k1nz ? "+ i" + k1 : QString(), ik2 = k2nz ? "+ i" + k2 : QString();
    if (g == FamilyEfficiencyVsSize && (s == efficiencySize::QRadius || s == efficiencySize::CRadius)) {
        // The option names what is held while the size varies: the core radius (r2 varies), the
        // ratio (r1 follows r2 as a percentage) or the coating thickness (r1 varies).
        if (app::IsChecked(c->optFixedCore)) {
            w.lblSphere->setText("Core: " + core + ", r1 = " + r1 + um + ", n1 = " + n1 + ik1);
            w.lblRI_Medium->setText("Coating: " + coat + ", Variable r2, n2 = " + n2 + ik2);
        } else if (app::IsChecked(c->optFixedRatio)) {
            w.lblSphere->setText("Core: " + core + ", r1 = " + q + "% of r2, n1 = " + n1 + ik1);
            w.lblRI_Medium->setText(k2nz ? "Coating: " + coat + ", Variable r2, n2 = " + n2 + ik2
                                         : "Coating: Variable r2, n2 = " + n2);
        } else if (app::IsChecked(c->optFixedShell)) {
            w.lblSphere->setText("Core: Variable r1, n1 = " + n1 + ik1);
            w.lblRI_Medium->setText("Coating: Fixed r2 = " + t + um + ", n2 = " + n2 + ik2);
        }
        w.lblWatts->setText("Medium: " + medium + ", n3 = " + n3);
    }
    if ((g == FamilyLeeDiagram && s == lee::Radius) ||
        (g == FamilyMapTwoParameter && (s == mapTwo::RadiusWavelength || s == mapTwo::CRadiusWavelength))) {
        // The same three options as above, but these texts give radii and materials without the
        // refractive indices.
        if (app::IsChecked(c->optFixedCore)) {
            w.lblSphere->setText("Core: " + core + ", r1 = " + r1 + um);
            w.lblRI_Medium->setText("Coating: " + coat + ", variable r2");
        } else if (app::IsChecked(c->optFixedRatio)) {
            w.lblSphere->setText("Core: " + core + ", r1 =" + q + "% of r2");
            w.lblRI_Medium->setText("Coating: " + coat + ", variable r2");
        } else if (app::IsChecked(c->optFixedShell)) {
            w.lblSphere->setText("Core: " + core + ", variable r1");
            w.lblRI_Medium->setText("Coating: " + coat + ", fixed coating = " + t + um);
        }
        w.lblWatts->setText("Medium: " + medium);
    }
    if (g == FamilyAngle || g == FamilyWavelength || g == FamilyEfficiencyVsWavelength ||
        (g == FamilyLeeDiagram && s == lee::Radius)) {
        // The indices m1, m2 and m3 appear only for the angle and Lee diagram families with a
        // cboWave value of 1 or less; otherwise the labels show the materials and radii alone.
        if (platform::BoxValue(app::TextOf(w.cboWave)) <= 1 && (g == FamilyAngle || g == FamilyLeeDiagram)) {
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
    // Replaces the caption that methodCaptions set just before the call.
    w.setWindowTitle("Coated sphere");
}

void inhomogeneousTexts(app::MainWindow& w)
{
    auto* d = w.dlogInhomSphere;
    const double a = w.MeanRadius;
    const QString um = " " + kMicro + "m";
    const bool linear = app::IsChecked(d->optLinear);
    if (linear || app::IsChecked(d->optCosine)) {
        w.setWindowTitle(linear ? "Coated sphere: linear transition" : "Coated sphere: sinusoidal transition");
        // The profile radii are fractions of the mean radius. With a mean radius of 10 and
        // fractions 0.8 and 0.9, n1 runs from 0 to 8 and n2 from 9 to 10; the gap from 8 to 9 is
        // the transition.
        const double r1 = w.ProfileR1, r2 = w.ProfileR2;
        w.lblSphere->setText("n1 = " + plain(w.ProfileN1) +
                             " from r = 0 to r = " + plain(platform::RoundTo(r1 * a, 3)) + um);
        w.lblRI_Medium->setText("n2 = " + plain(w.ProfileN2) + " from r = " + plain(platform::RoundTo(r2 * a, 3)) + um +
                                " to r = " + plain(platform::RoundTo(a, 3)) + um);
    } else {
        // Only the two transition profiles above use this label; clearing it keeps an earlier
        // medium text from staying beside the other profiles.
        w.lblRI_Medium->setText(QString());
        if (app::IsChecked(d->optExponential)) {
            w.setWindowTitle("Inhomogeneous sphere: exponential");
            // Copied from the dialog's own Label9, not the main window's label of that name, so
            // the dialog's text must be current. The polynomial case depends on the dialog's
            // Label10 in the same way.
            w.lblSphere->setText(d->Label9->text());
        } else if (app::IsChecked(d->optPolynomial)) {
            w.setWindowTitle("Inhomogeneous sphere: polynomial");
            w.lblSphere->setText(d->Label10->text());
        } else if (app::IsChecked(d->opt3Layer)) {
            w.setWindowTitle("3-layer sphere: sinusoidal transitions");
            w.lblSphere->setText(QString());
        } else if (app::IsChecked(d->optLuneburg)) {
            w.setWindowTitle("Luneburg sphere");
            w.lblSphere->setText("Luneburg sphere: B = " + app::TextOf(d->txtLB) + ", C = " + app::TextOf(d->txtLC));
        } else if (app::IsChecked(d->OptModLuneburg)) {
            w.setWindowTitle("Modified Luneburg sphere");
            w.lblSphere->setText("Modified Luneburg sphere: F = " + app::TextOf(d->txtF));
        } else if (app::IsChecked(d->optSinusoidal)) {
            w.setWindowTitle("Inhomogeneous sphere: sinusoidal");
            w.lblSphere->setText("J = " + app::TextOf(d->txtJ2) + ", K = " + app::TextOf(d->txtK2) +
                                 ", L = " + app::TextOf(d->txtL2) + ", M = " + app::TextOf(d->txtM2));
        }
    }
    w.lblDebyeRays->setText("Inhomogeneous (" + app::TextOf(d->cboLayers) + " layers)");
    // Both labels return to black text whatever colour they had. The palette is copied, changed
    // and set again because palette() gives read-only access.
    for (QLabel* l : {w.lblSphere, w.lblRI_Medium}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
    }
}

// Each ticked menu item writes its own text, and the tests are independent: if two items for the
// sphere were ticked, the later one would win. Besides the labels, many cases set w.Sphere or
// w.Medium, the short names that methodCaptions puts in the window caption.
void materialTexts(app::MainWindow& w)
{
    auto& Sphere = w.Sphere;
    auto& Medium = w.Medium;
    // Holds the closing bracket but not the opening one, which the two air texts supply.
    const QString air = app::TextOf(w.dlogAir->txtAirTemp) + "C, " + app::TextOf(w.dlogAir->txtAirPressure) + " Pa)";
    const bool complex = app::IsChecked(w.dlogTemp->chkRI_Complex);
    const int g = w.GraphType, s = w.GraphSubType;
    if (app::IsChecked(w.mnuRI_Ag)) w.lblSphere->setText("Sphere: Silver");
    if (app::IsChecked(w.mnuRI_Air1)) w.lblSphere->setText("Sphere: Air (" + air);
    if (app::IsChecked(w.mnuRI_Air2)) w.lblRI_Medium->setText("Medium: Air (" + air);
    if (app::IsChecked(w.mnuRI_Au)) w.lblSphere->setText("Sphere: Gold");
    if (app::IsChecked(w.mnuRI_Cu)) w.lblSphere->setText("Sphere: Copper");
    // The two file cases read the short name instead of setting it, so it must already be in
    // place.
    if (app::IsChecked(w.mnuRI_File1)) w.lblSphere->setText("Sphere: " + Sphere);
    if (app::IsChecked(w.mnuRI_File2)) w.lblRI_Medium->setText("Medium: " + Medium);
    if (app::IsChecked(w.mnuRI_Fixed1)) {
        // The graph type and subtype decide the wording: a graph that varies the sphere's index
        // says so instead of calling it fixed.
        const bool variable = VariesSphere(g, s);
        w.lblSphere->setText(variable ? "Sphere: Variable refractive index" : "Sphere: Fixed refractive index");
        Sphere = variable ? "Sphere of variable RI" : "Sphere of fixed RI";
    }
    if (app::IsChecked(w.mnuRI_Fixed2)) {
        const bool variable = VariesMedium(g, s);
        w.lblRI_Medium->setText(variable ? "Medium: Variable refractive index" : "Medium: Fixed refractive index");
        Medium = variable ? "medium of variable RI" : "medium of fixed RI";
    }
    if (app::IsChecked(w.mnuRI_Formula)) {
        // Set before the label, which is built from the new name.
        Sphere = app::TextOf(w.dlogRI_Formula->cboMaterial);
        w.lblSphere->setText("Sphere: " + Sphere);
    }
    if (app::IsChecked(w.mnuRI_IAPWS)) {
        w.lblSphere->setText("Sphere: Water (IAPWS " + app::TextOf(w.dlogTemp->txtTemp) +
                             (complex ? "C Complex)" : "C Real)"));
        Sphere = "Water";
    }
    if (app::IsChecked(w.mnuRI_IAPWS2)) {
        w.lblRI_Medium->setText("Medium: Water (IAPWS " + app::TextOf(w.dlogTemp2->txtTemp) + "C)");
        Medium = "water";
    }
    if (app::IsChecked(w.mnuRI_KayeLaby)) {
        w.lblSphere->setText("Sphere: Water (Kaye + Laby)");
        Sphere = "Water";
    }
    if (app::IsChecked(w.mnuRI_Ray)) {
        w.lblSphere->setText(complex ? "Sphere: Water (Ray Complex)" : "Sphere: Water (Ray)");
        // The menu entry is renamed along with the label, but only while it is ticked; the
        // Segelstein entry below works the same way.
        w.mnuRI_Ray->setText(complex ? "Ray (Complex)" : "Ray");
        Sphere = "Water";
    }
    if (app::IsChecked(w.mnuRI_Segelstein)) {
        w.lblSphere->setText(complex ? "Sphere: Water (Segelstein Complex)" : "Sphere: Water (Segelstein)");
        w.mnuRI_Segelstein->setText(complex ? "Segelstein (Complex)" : "Segelstein");
        Sphere = "Water";
    }
    if (app::IsChecked(w.mnuRI_Segelstein2)) {
        w.lblRI_Medium->setText("Medium: Water (Segelstein)");
        Medium = "Water";
    }
    if (app::IsChecked(w.mnuRI_TiO2)) {
        Sphere = "TiO2";
        w.lblSphere->setText("Sphere: " + Sphere);
    }
    if (app::IsChecked(w.mnuRI_User1)) {
        Sphere = app::TextOf(w.dlogRI_User1->txtMaterial1);
        w.lblSphere->setText("Sphere: " + Sphere);
    }
    if (app::IsChecked(w.mnuRI_User2)) {
        Medium = app::TextOf(w.dlogRI_User2->txtMaterial2);
        w.lblRI_Medium->setText("Medium: " + Medium);
    }
    if (app::IsChecked(w.mnuRI_Vacuum1)) {
        Sphere = "Vacuum";
        w.lblSphere->setText("Sphere: " + Sphere);
    }
    if (app::IsChecked(w.mnuRI_Vacuum2)) {
        w.lblRI_Medium->setText("Medium: Vacuum");
        Medium = "a vacuum";
    }
}

// The method and material captions from the controls and the run's state.
void methodCaptions(app::MainWindow& w)
{
    const int code = w.CalcType;
    if (code == run::MethodMie) {
        mieLine(w);
        materialTexts(w);
        return;
    }

    QString T;
    // Later tests override earlier ones: a partial range or a single An or Bn replaces the GO and
    // Mie - Debye names.
    if (code == run::MethodDebye) {
        T = "Debye series";
        if (app::IsChecked(w.mnuGODebye)) T = "Debye series - GO";
        if (app::IsChecked(w.mnuMieDebye)) T = "Mie - Debye series";
        auto* p = w.dlogPartial;
        const QString n = app::TextOf(p->txtN);
        const bool marked = app::IsChecked(p->chkExtend);
        if (app::IsChecked(p->optPartial))
            T = "Debye series: " + app::TextOf(p->txtMin) + "x - " + app::TextOf(p->txtMax) + "x";
        if (app::IsChecked(p->optAnONLY)) T = "Debye series: An = " + n + (marked ? " only ** " : " only");
        if (app::IsChecked(p->optBnONLY)) T = "Debye series: Bn = " + n + (marked ? " only ** " : " only");
        if (app::IsChecked(p->optAnX)) T = "Debye series: all values of An, except n = " + n;
        if (app::IsChecked(p->optBnX)) T = "Debye series: all values of Bn, except n = " + n;
    }
    // These three methods skip the block below, so they take no ray order, no Mobius text and no
    // diffraction suffix, and the order box cannot stop their captions.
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
    const bool beam = app::IsChecked(w.mnuGaussian) || app::IsChecked(w.mnuTopHat);
    if (!direct) {
        if (code == run::MethodDebye || code == run::MethodYoungMod) {
            note = beamNote(w, false);
            if (beam) line = beamLine(w);
            if (app::IsChecked(w.mnuGaussian)) T += " (Gaussian beam)";
            if (app::IsChecked(w.mnuTopHat)) T += " (Top hat)";
        }
        // Depends on the method codes from MethodDescartes to MethodYoungMod being consecutive in
        // meaning as well as in number.
        if (ExpertMode(w) && code >= run::MethodDescartes && code <= run::MethodYoungMod) {
            if (app::IsChecked(w.dlogGO->optALL)) T += " (All rays)";
            if (app::IsChecked(w.dlogGO->optRayA)) T += " (Type A)";
            if (app::IsChecked(w.dlogGO->optRayB)) T += " (Type B)";
            if (app::IsChecked(w.dlogGO->optRayC)) T += " (Type C)";
            if (app::IsChecked(w.dlogGO->optRayD)) T += " (Type D)";
            if (app::IsChecked(w.dlogGO->optRaysAB)) T += " (Type A + B)";
        }
        // A term no run can take leaves the captions of the graph on screen: the run is refused.
        if (!orderPart(w, code, T)) {
            // The material labels are still refreshed, except for codes from MethodCoatedSphere
            // upwards, which do not use the ordinary material texts. The method label and the
            // window caption keep their old text.
            if (code < run::MethodCoatedSphere) materialTexts(w);
            return;
        }
        // Added after orderPart, because its surface wave case replaces T and would lose anything
        // appended earlier.
        mobiusPart(w, code, T);
        if (app::IsChecked(w.dlogP->chkDiffraction)) T += "+ Diffraction";
    }
    // Window caption (before this call's material texts).
    if (w.RITyped != 0) w.setWindowTitle(T);
    else w.setWindowTitle(T + " " + w.Sphere + " in " + w.Medium);

    // The coated and inhomogeneous cases write the method label themselves, so they return before
    // T would replace it.
    if (code == run::MethodCoatedSphere) {
        coatedTexts(w);
        return;
    }
    if (code == run::MethodInhomogeneous) {
        inhomogeneousTexts(w);
        return;
    }
    if (code == run::MethodHeiligenschein)
        T = "Heiligenschein (L = " + app::TextOf(w.dlogHeiligenschein->txtDistance) +
            ", gamma = " + app::TextOf(w.dlogHeiligenschein->txtSlope) + kDegree + QChar(41);
    // Three lines in a fixed order: method, beam values, note.
    if (beam) T = T + CR + line + CR + note;
    w.lblDebyeRays->setText(T);
    // From this code upwards the sphere and medium labels are not rewritten with the ordinary
    // material texts.
    if (code >= run::MethodCoatedSphere) return;
    materialTexts(w);
}

}  // namespace

// The entry point for the captions: it rebuilds them and then replaces, rather than extends, the
// list of controls they were read from.
void DebyeLabel(app::MainWindow& w)
{
    // The controls the captions are made from are kept: a report that names the method or the
    // materials from the captions is checked against the run's settings of those controls.
    std::vector<const QObject*> sources;
    {
        // Must exist before methodCaptions runs, so that the reads made there are collected. The
        // inner block ends its life once the list has been copied out, and this also holds when
        // methodCaptions returns early.
        const app::ControlReads reads;
        methodCaptions(w);
        sources = reads.controls();
    }
    w.CaptionSources = std::move(sources);
}

}  // namespace selection
