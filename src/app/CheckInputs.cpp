// The input validation before every run: its frame, and the checks of the sphere, the method,
// the illumination, the scan boxes, the size distributions and the display options.
#include "app/CheckInputs.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/App.h"
#include "app/CheckInputsInternal.h"
#include "app/MainWindow.h"
#include "coated/Window.h"
#include "materials/Materials.h"
#include "numerics/MieAnBn.h"
#include "particles/Particles.h"
#include "selection/Ext.h"
#include "selection/Selection.h"
#include "sizes/Sizes.h"

namespace app {

namespace checks {

int raySelected(MainWindow& w, int p)
{
    return p >= 0 && std::size_t(p) < w.RaySelected.size() ? w.RaySelected[std::size_t(p)] : 0;
}

bool wavelengthGraph(const MainWindow& w)
{
    const int g = w.GraphType, s = w.GraphSubType;
    return g == selection::FamilyWavelength || g == selection::FamilyEfficiencyVsWavelength ||
           selection::SweepAgainstWavelength(g, s);
}

void currentBand(MainWindow& w, float& lo, float& hi)
{
    if (TextOf(w.cboWave) == QLatin1String("RGB")) {
        lo = 0.44f;
        hi = 0.65f;
        return;
    }
    lo = float(ValueOf(w.dlogSpectrumBand->txtSpectrumMin) / 1000);
    hi = float(ValueOf(w.dlogSpectrumBand->txtSpectrumMax) / 1000);
}

namespace {

QString regionMessage(const QString& caption, double lo, double hi)
{
    return "The values for refractive index of " + caption +
           " are valid only for the wavelength range: " + platform::Str(platform::RoundTo(lo, 4)) + " - " +
           platform::Str(platform::RoundTo(hi, 4)) + " " + Micro + "m";
}

bool isOneOf(int v, std::initializer_list<int> set)
{
    for (int x : set)
        if (v == x) return true;
    return false;
}

// The graphs whose values are efficiencies or cross-sections (sweeps and maps).
bool showsEfficiencies(int family, int sub)
{
    if (isOneOf(family, {selection::FamilyEfficiencyVsSize, selection::FamilyEfficiencyVsWavelength,
                         selection::FamilyAsymmetry, selection::FamilyAlbedo, selection::FamilyMapQVsImagIndexAndSize}))
        return true;
    if (family == selection::FamilyMapQVsIndexAndSize) return sub != selection::mapQ::RI;
    if (family == selection::FamilyMapTwoParameter) return sub != selection::mapTwo::RealVsImag;
    return false;
}

// The graphs whose points "Logarithmic steps" puts in geometric progression, the step box then
// holding their number: the sweeps (but the one over the index, which always counts linearly, and
// the single sum of the convergence graph) and the rows of the Lee diagrams over radius and index.
bool stepsLogarithmically(int family, int sub)
{
    if (family == selection::FamilyLeeDiagram)
        return sub == selection::lee::Radius || sub == selection::lee::RefractiveIndex;
    if (family == selection::FamilyConvergence) return sub != selection::convergence::Series;
    return family >= selection::FamilyWavelength && family <= selection::FamilyScatteredPower &&
           family != selection::FamilyRefractiveIndex;
}

// The methods that compute the extinction and scattering cross-sections of the sphere.
bool givesEfficiencies(int method)
{
    return isOneOf(method, {run::MethodMie, run::MethodDebye, run::MethodRayleigh, run::MethodCoatedSphere,
                            run::MethodInhomogeneous, run::MethodMultipleScattering});
}

// The coated sphere's own numbers: radii a series can hold, and indices every region's series
// can take (finite, the real part above 0, the imaginary part not negative).
bool coatedEntriesRefused(Run& r)
{
    MainWindow& w = r.w;
    auto* d = w.dlogCoatedSphere;
    const double core = ValueOf(d->txtCoreRadius), shell = ValueOf(d->txtShellRadius);
    if (!std::isfinite(core) || core < 0) {
        platform::dialogs().ShowModeless(d);
        return r.fail({d->txtCoreRadius}, "The radius of the core must not be negative", "Input error");
    }
    if (!std::isfinite(shell))
        return r.fail({d->txtShellRadius}, EntryName(d->txtShellRadius) + " is beyond the range of numbers",
                      "Input error");
    struct Region {
        double re, im;
        QWidget *reBox, *imBox;
    };
    const Region regions[] = {{w.CoreRIReal, w.CoreRIImag, d->txtRIcore, d->txtRIcoreImag},
                              {w.ShellRIReal, w.ShellRIImag, d->txtRIshell, d->txtRIshellImag},
                              {w.CoatMediumRI, 0.0, d->txtRImedium, d->txtRImedium}};
    // What is wrong with the box itself, else the rule its number breaks.
    const auto said = [](QWidget* box, const QString& rule) {
        const QString fault = NumberFault(box, EntryName(box));
        return fault.isEmpty() ? EntryName(box) + rule : fault;
    };
    for (const Region& g : regions) {
        if (!std::isfinite(g.re) || !(g.re >= std::numeric_limits<double>::min()))
            return r.fail({g.reBox}, said(g.reBox, " must be a number above 0"), "Input error");
        if (!std::isfinite(g.im) || g.im < 0)
            return r.fail({g.imBox}, said(g.imBox, " must be a number, 0 or above"), "Input error");
    }
    // The longest series is set by the outer sphere, or by a core of higher index.
    const double lambda = w.Wavelength, medium = w.CoatMediumRI;
    const double xShell = numerics::kTwoPi * shell * medium / lambda, xCore = numerics::kTwoPi * core * medium / lambda;
    const double mShell = std::hypot(w.ShellRIReal, w.ShellRIImag) / medium;
    const double mCore = std::hypot(w.CoreRIReal, w.CoreRIImag) / medium;
    const double longest = std::max({xShell, xShell * mShell, xCore * mCore});
    // A wavelength of 0 or below is refused with the other numeric entries.
    if (lambda > 0 && (!std::isfinite(longest) || longest > numerics::kMieMaxOrder))
        return r.fail({d->txtShellRadius}, "Reduce radius or increase wavelength", "Input error");
    return false;
}

// ---- group 3: coated sphere --------------------------------------------------------------
bool coatedSphere(Run& r)
{
    MainWindow& w = r.w;
    auto* d = w.dlogCoatedSphere;
    ReadWavelength(w);
    double discard = 0;
    int flag = 0;
    materials::RIcoat(w, 1, w.Wavelength, TextOf(d->cboRIcore), w.CoreRIReal, w.CoreRIImag, flag, w.CoatedMaterialCore);
    materials::RIcoat(w, 2, w.Wavelength, TextOf(d->cboRIshell), w.ShellRIReal, w.ShellRIImag, flag,
                      w.CoatedMaterialShell);
    materials::RIcoat(w, 3, w.Wavelength, TextOf(d->cboRImedium), w.CoatMediumRI, discard, flag,
                      w.CoatedMaterialMedium);
    const double coreMin = w.CoreLambdaMin, coreMax = w.CoreLambdaMax;
    const double shellMin = w.ShellLambdaMin, shellMax = w.ShellLambdaMax;
    const double mediumMin = w.CoatMediumLambdaMin, mediumMax = w.CoatMediumLambdaMax;

    const int g = w.GraphType, s = w.GraphSubType;
    if (isOneOf(g, {selection::FamilyRefractiveIndex, selection::FamilyMapAngleVsIndex,
                    selection::FamilyMapAngleVsImagIndex, selection::FamilyMapQVsIndexAndSize,
                    selection::FamilyMapQVsImagIndexAndSize}))
        return r.fail({},
                      "Coated sphere calculations are not available for graph type " + QString(CR) + TextOf(w.cboGraph),
                      "Error");
    QString fault;
    if (QWidget* box = coated::RadiusBoxFault(w, fault)) {
        platform::dialogs().ShowModeless(d);
        return r.fail({box}, fault, "Input error");
    }
    if (!(ValueOf(d->txtShellRadius) > ValueOf(d->txtCoreRadius))) {
        platform::dialogs().ShowModeless(d);
        return r.fail({d->txtCoreRadius}, "The radius of the core must be less than the radius of the overall particle",
                      "Input error");
    }
    if (coatedEntriesRefused(r)) return true;
    if (g == selection::FamilySize || g == selection::FamilyEfficiencyVsSize ||
        (g == selection::FamilyAsymmetry && s == selection::sweep::Radius)) {
        if (IsChecked(d->optFixedCore) && ValueOf(d->txtCoreRadius) >= ValueOf(w.txtXmin))
            return r.fail({w.txtXmin},
                          "The minimum radius must be greater than the core radius of " + TextOf(d->txtCoreRadius) +
                              " " + Micro + "m",
                          "Input error");
        if (IsChecked(d->optFixedShell) && ValueOf(d->txtShellRadius) - ValueOf(d->txtCoreRadius) >= ValueOf(w.txtXmin))
            return r.fail({w.txtXmin},
                          "The minimum radius must be greater than the shell radius of " + TextOf(d->txtShellRadius) +
                              " " + Micro + "m",
                          "Input error");
    }
    const QString coreTitle = "Refractive index of the core";
    const QString shellTitle = "Refractive index of the shell";
    const QString mediumTitle = "Refractive index of the medium";
    auto outside = [&](double lo, double hi) { return r.xMin / 1000 < lo || r.xMax / 1000 > hi; };
    if (g == selection::FamilyAngle) {
        if (w.Wavelength < coreMin || w.Wavelength > coreMax)
            return r.fail({}, regionMessage(w.CoatedMaterialCore, coreMin, coreMax), coreTitle);
        if (w.Wavelength < shellMin || w.Wavelength > shellMax)
            return r.fail({}, regionMessage(w.CoatedMaterialShell, shellMin, shellMax), shellTitle);
    }
    if (g == selection::FamilyEfficiencyVsWavelength || selection::SweepAgainstWavelength(g, s)) {
        if (outside(coreMin, coreMax))
            return r.fail({}, regionMessage(w.CoatedMaterialCore, coreMin, coreMax), coreTitle);
        if (outside(shellMin, shellMax))
            return r.fail({}, regionMessage(w.CoatedMaterialShell, shellMin, shellMax), shellTitle);
        if (outside(mediumMin, mediumMax))
            return r.fail({}, regionMessage(w.CoatedMaterialMedium, mediumMin, mediumMax), mediumTitle);
    }
    if ((g == selection::FamilyWavelength || g == selection::FamilyEfficiencyVsWavelength) &&
        (s == selection::wavelength::Intensity || s == selection::wavelength::Matrix)) {
        if (outside(coreMin, coreMax))
            return r.fail({}, regionMessage(w.CoatedMaterialCore, coreMin, coreMax), coreTitle);
        if (outside(shellMin, shellMax))
            return r.fail({}, regionMessage(w.CoatedMaterialShell, shellMin, shellMax), shellTitle);
    }
    return false;
}

}  // namespace

// ---- groups 1 to 10 ----------------------------------------------------------------------
bool sphereMethodIllumination(Run& r)
{
    MainWindow& w = r.w;
    const int g = w.GraphType;

    // 1. A size parameter is tied to one wavelength.
    if (r.count > 1 && IsChecked(w.mnuRadiusX))
        return r.fail({w.txtRadius},
                      "Size parameter x is not compatible with multiple wavelength calculations" + QString(CR) +
                          "  Please specify Radius or Diameter",
                      "Error");

    // 2. A logarithmic x axis needs a positive minimum.
    if (IsChecked(w.optXLog) && r.xMin == 0)
        return r.fail({w.txtXmin}, "Logarithmic plots cannot have zero as the minimum value ", "Input error");
    if (IsChecked(w.optXLog) && !(r.xMin > 0))
        return r.fail({w.txtXmin}, "The minimum of the x axis must be above 0 on a logarithmic plot", "Input error");

    // 3. Coated sphere.
    if (w.CalcType == run::MethodCoatedSphere && coatedSphere(r)) return true;

    // 4. Radially inhomogeneous sphere.
    if (w.CalcType == run::MethodInhomogeneous) {
        if (isOneOf(g, {selection::FamilyRefractiveIndex, selection::FamilyMapAngleVsIndex,
                        selection::FamilyMapAngleVsImagIndex, selection::FamilyMapQVsIndexAndSize,
                        selection::FamilyMapQVsImagIndexAndSize, selection::FamilyMapTwoParameter}))
            return r.fail({},
                          "Inhomogeneous sphere calculations are not available for graph type " + QString(CR) +
                              TextOf(w.cboGraph),
                          "Error");
        if (r.count > 1) {
            r.fail({}, "Inhomogeneous sphere calculations are limited to one wavelength", "Error");
            SetText(w.cboWave, "1");
            selection::cboGraph_Click(w);
            materials::txtLambda_change(w);
            return true;
        }
        QWidget* box = nullptr;
        QString message;
        if (particles::InhomSettingsRefused(w, box, message))
            return box ? r.fail({box}, message, "Input error") : r.fail({}, message, "Input error");
    }

    // 5. Efficiency graphs over a distribution.
    if (g == selection::FamilyEfficiencyVsSize && IsChecked(w.optDisp)) {
        const QString d = TextOf(w.cboDistrib);
        if (d != QLatin1String("Normal") && d != QLatin1String("Log-normal"))
            return r.fail({w.cboDistrib}, "Only Normal or Log-normal distributions are permissible for this graph type",
                          "Error");
    }

    // 6. Sellmeier material outside its validity range: a warning only.
    if (IsChecked(w.mnuRI_Formula)) {
        auto* f = w.dlogRI_Formula;
        const float lmin = float(ValueOf(f->txtLambdaMin));
        const float lmax = float(ValueOf(f->txtLambdaMax));
        float bandMin = 0, bandMax = 0;
        currentBand(w, bandMin, bandMax);
        if (lmin > 0 && lmax > 0 && r.count > 1 && !IsChecked(f->chkIgnore) && (lmin > bandMin || lmax < bandMax)) {
            r.message("Wavelength range is beyond the specified limits for the Sellmeier equation for " + w.Sphere +
                          QString(CR) + QString(CR) +
                          "Change the range of wavelengths or select \"Ignore warnings\" in next dialog box",
                      "Refractive index calculations");
            platform::dialogs().ShowModeless(f);
        }
    }

    // The internal field is formed for an incident plane wave only: a beam chosen in the window
    // would be named by the caption and the file but not be in the field.
    if (g == selection::FamilyInternalField && !IsChecked(w.mnuPlaneWave)) {
        const QString beamName =
            IsChecked(w.mnuTopHat) ? QStringLiteral("Top hat beam") : QStringLiteral("Gaussian beam");
        r.fail({}, beamName + " calculations are not available for graph type " + QString(CR) + TextOf(w.cboGraph),
               "Error: " + beamName);
        return true;
    }

    // 7. Beams other than the plane wave. A refusal leaves the beam chosen, as every refusal
    // leaves what the user chose: the next graph or method that takes the beam runs with it.
    if (IsChecked(w.mnuGaussian) && w.CalcType > run::MethodDebye && w.CalcType != run::MethodYoungMod) {
        r.fail({},
               "Gaussian beam calculations are available only for Mie, Debye, Descartes, Young and Young mod "
               "calculation methods",
               "Error: Gaussian beam");
        return true;
    }
    // 8. Graphs of efficiencies and cross-sections: the beam series and the ray, diffraction and
    // wave approximations give amplitudes only, so such a graph would be curves of zeros.
    if (showsEfficiencies(g, w.GraphSubType)) {
        if (IsChecked(w.mnuGaussian)) {
            r.fail({},
                   "Gaussian beam calculations are not available for graph type " + QString(CR) + TextOf(w.cboGraph),
                   "Error: Gaussian beam");
            return true;
        }
        if (!givesEfficiencies(w.CalcType))
            return r.fail({w.cboType},
                          "Efficiencies are not computed by " + TextOf(w.cboType) +
                              " calculations: they are not available for graph type " + QString(CR) +
                              TextOf(w.cboGraph),
                          "Error");
    }
    if (IsChecked(w.mnuTopHat) && w.CalcType != run::MethodYoungMod) {
        r.fail({},
               "Top hat beam calculations are available only for Descartes, Young and Young mod calculation methods",
               "Error: Top hat beam");
        return true;
    }

    // 8. An absorbing sphere has a positive imaginary index: a negative one is set to 0, and the
    // box stays red so that the change is seen.
    if (SphereIndexImagInBox(w) < 0) {
        r.fail({w.txtRefractImag}, "Imaginary value of RI must NOT be negative", "Input error");
        SetText(w.txtRefractImag, "0");
        r.mark(w.txtRefractImag);
        return true;
    }

    // 9.
    if (w.CalcType == run::MethodUnknown) return r.fail({w.cboType}, "Unknown calculation method", "Error");

    // 10. A scan in logarithmic steps takes a count of steps from the step box ("No. of steps"):
    // a fraction, 0 or -0 would draw no graph. The other graphs take the box as their own step
    // (the angular resolution of a map), whatever mark a sweep before them left on the menu.
    if (stepsLogarithmically(g, w.GraphSubType) && IsChecked(w.mnuXStepLog)) {
        const double steps = ValueOf(w.cboStep);
        if (!(steps >= 1) || steps != std::floor(steps))
            return r.fail({w.cboStep},
                          "The number of steps of the x axis (\"No. of steps\") must be a whole number, 1 or more",
                          "Input error");
    }
    return false;
}

// ---- groups 11 to 16 ---------------------------------------------------------------------
bool scansDistributionsDisplay(Run& r)
{
    MainWindow& w = r.w;
    const int g = w.GraphType, s = w.GraphSubType;
    const QString title = "Input error";

    // 11. The second scan variable of impulse responses and maps, and the x range.
    if (isOneOf(g, {selection::FamilyImpulseResponse, selection::FamilyMapQVsIndexAndSize,
                    selection::FamilyMapQVsImagIndexAndSize, selection::FamilyMapTwoParameter})) {
        const double fmin = ValueOf(w.txtF9_min), fmax = ValueOf(w.txtF9_max);
        if (!(fmax > fmin))
            return r.fail({w.txtF9_min, w.txtF9_max}, "Minimum value must be less than maximum value", title);
        if (fmin < 0 && g != selection::FamilyImpulseResponse)
            return r.fail({w.txtF9_min}, "Value must be positive or zero", title);
        if (!(fmax > 0)) return r.fail({w.txtF9_max}, "Value must be positive", title);
        if (ValueOf(w.txtF9_fixed) < 0) return r.fail({w.txtF9_fixed}, "Value must be positive or zero", title);
        const float factor = w.ImpulseFactor;
        if (factor > 0 && g == selection::FamilyImpulseResponse && w.SetupState == RecalcNeeded) {
            const double limit = platform::RoundTo(double(factor), 2);
            if (fmax > limit)
                return r.fail({w.txtF9_max}, "Value must not be greater than" + platform::Str(limit) + " fs", title);
        }
        // The impulse response takes its columns from the pulse's point count and hides the
        // step box: a check on that box could never be answered by the user.
        if (!(g == selection::FamilyMapQVsIndexAndSize && s == 3) && g != selection::FamilyImpulseResponse &&
            !(ValueOf(w.txtF9_step) > 1))
            return r.fail({w.txtF9_step}, "Number of steps must be greater than 1", title);
        const double lo = ValueOf(w.txtXmin), hi = ValueOf(w.txtXmax);
        if (!(hi > lo)) return r.fail({w.txtXmin, w.txtXmax}, "Minimum value must be less than maximum value", title);
        if (lo < 0 && IsChecked(w.mnuPlaneWave) && g != selection::FamilyImpulseResponse)
            return r.fail({w.txtXmin}, "Value must be positive or zero", title);
        if (!(hi > 0)) return r.fail({w.txtXmax}, "Value must be positive", title);
    }

    // 12. Normal and log-normal distributions take 5, 10, 20 or 50 samples and a positive
    // deviation.
    const QString distrib = TextOf(w.cboDistrib);
    if (distrib == QLatin1String("Normal") || distrib == QLatin1String("Log-normal")) {
        const double n = ValueOf(w.cboN);
        if (n != 5 && n != 10 && n != 20 && n != 50)
            return r.fail(
                {w.cboN},
                "For Normal and Log-normal distributions, the only permitted values of N are 5, 10, 20 and 50",
                "Error");
        r.clear(w.cboN);
        if (!(ValueOf(w.cboSD) > 0))
            return r.fail({w.cboSD}, "For Normal and Log-normal distributions, the Standard Deviation must be positive",
                          "Error");
        r.clear(w.cboSD);
        sizes::DistDisplay(w);
    }
    if (IsChecked(w.optDisp)) {
        if (!sizes::CheckDistribution(w)) {
            r.errorFlag = 1;
            return true;
        }
        sizes::cboN_Change(w);
    }

    // 13. The axis limits of the boxes, unless an overplot keeps the caller's.
    if (w.OverplotFlag == 0 && w.PlotType != run::PlotOver) {
        r.xMin = ValueOf(w.txtXmin);
        r.xMax = ValueOf(w.txtXmax);
        if (!automatic(w.cboYmin)) r.yMin = ValueOf(w.cboYmin);
        if (!automatic(w.cboYmax)) r.yMax = ValueOf(w.cboYmax);
    }

    // 14. Polar plots.
    if (IsChecked(w.mnuPolarPlot)) {
        const QString polarTitle = "Option not available";
        auto refuse = [&](const QString& m) {
            r.fail({}, m, polarTitle);
            w.mnuPolarPlot->setChecked(false);
            return true;
        };
        const bool ampPhase = IsChecked(w.mnuAmpPhase);
        const bool planeAngles = IsChecked(w.mnuPlaneWave) && g == selection::FamilyAngle;
        if (IsChecked(w.mnuIntPol))
            return refuse("Polar plots are not available for graphs of Intensity and Polarisation");
        if (!ampPhase && r.count > 1)
            return refuse("Polar plots are available only for" + QString(CR) + " single wavelength calculations");
        if (!ampPhase && planeAngles && (r.xMin != 0 || r.xMax != 180))
            return refuse("Polar plots are available only when scattering angles" + QString(CR) +
                          "cover entire range from 0 to 180 degrees");
        if (!ampPhase && !planeAngles && w.CalcType < run::MethodRayleigh && g == selection::FamilyAngle &&
            r.xMax - r.xMin != 360)
            return refuse("Polar plots for Gaussian beams are available" + QString(CR) +
                          "only when scattering angles cover entire" + QString(CR) + "range of 360 degrees");
    }

    // 15. Cubic interpolation of the spectrum.
    if (IsChecked(w.mnuInterpolate) && r.count > 1 && r.count <= 7) {
        r.fail({}, "Cubic interpolation is implemented only for 1 wavelength or for more than 7 wavelengths", "Error");
        w.mnuInterpolate->setChecked(false);
        return true;
    }

    // 16. Graph types tied to the Mie method, to one wavelength or to many.
    if (g == selection::FamilyAngle || g == selection::FamilyImpulseResponse) {
        w.NumWavelengths = r.count;
        const QString wave = TextOf(w.cboWave);
        const bool sized =
            wave == QLatin1String("Low") || wave == QLatin1String("Med.") || wave == QLatin1String("High");
        if (r.count == 1 || r.count > 7 || sized) {
            w.chkComponents->setChecked(false);
            w.chkComponents->hide();
        }
        bool failed = false;
        if (w.CalcType != run::MethodMie && s == 2)
            failed = r.fail({w.cboGraph}, "This graph type is available only for Mie calculations", "Error");
        else if (g == selection::FamilyAngle && s >= selection::angle::PhaseFunction && s <= selection::angle::Cpdf &&
                 w.NumWavelengths > 1)
            failed = r.fail({}, "This graph type is available only for single wavelength calculations", "Error");
        else if (g == selection::FamilyAngle && s == selection::angle::Cie && w.NumWavelengths < 10)
            failed = r.fail({w.cboWave}, "This graph type requires at least 10 wavelengths ", "Error");
        if (failed) {
            w.SetupState = RecalcNeeded;
            return true;
        }
    }
    return false;
}

}  // namespace checks

int WavelengthCount(MainWindow& w)
{
    const QString t = TextOf(w.cboWave);
    if (t == QLatin1String("RGB")) return 3;
    const bool high = t == QLatin1String("High"), med = t == QLatin1String("Med."), low = t == QLatin1String("Low");
    if (high || med || low) {
        // The sphere's radius in micrometres; a distribution read from a file has its own mean.
        double radius = SizeInBox(w);
        if (IsChecked(w.mnuDiameter)) radius /= 2;
        if (IsChecked(w.optDisp) && TextOf(w.cboDistrib) == QLatin1String("Data from file") && w.MeanRadius > 0)
            radius = w.MeanRadius;
        const double k = high ? 6000 : (med ? 3000 : 1000);
        const double lo = high ? 30 : (med ? 10 : 7);
        const double hi = high ? 1000 : (med ? 300 : 100);
        const double q = radius > 0 ? std::floor(k / radius) : hi;
        int32_t n = 0;
        if (platform::tryCLng(q, n, int32_t(lo), int32_t(hi))) return n;
        return int(q < lo ? lo : hi);
    }
    int16_t n = 0;
    if (!platform::tryCInt(platform::BoxValue(t), n)) return platform::BoxValue(t) > 0 ? 32767 : -32768;
    return n;
}

void CheckInputs(MainWindow& w, double& xMin, double& xMax, double& yMin, double& yMax, int& errorFlag)
{
    errorFlag = 0;
    checks::Run r{w, xMin, xMax, yMin, yMax, errorFlag};
    r.count = WavelengthCount(w);
    // The groups in their fixed order; the first failure ends the validation.
    const bool ended = checks::sphereMethodIllumination(r) || checks::scansDistributionsDisplay(r) ||
                       checks::wavelengthBands(r) || checks::materialEntries(r) || checks::numericEntries(r) ||
                       checks::dialogEntries(r) || checks::entryRanges(r) || checks::wavelengthAxis(r) ||
                       checks::methodLimits(r) || checks::scansAnglesScale(r);
    (void)ended;
    // A refused run keeps the user's inputs when the same graph is chosen again.
    if (errorFlag == 1) w.PrevGraphType = w.GraphType;
}

}  // namespace app
