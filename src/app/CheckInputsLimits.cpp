// The numeric entries, the limits of the calculation methods, the scanned ranges and steps, the
// light source, the scattering angles and the intensity scale.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/CheckInputsInternal.h"
#include "debye/Debye.h"
#include "materials/Materials.h"
#include "run/Run.h"

namespace app::checks {

namespace {

// getval with its range mode; true when the entry was refused (with one message, the box red).
// A text that holds no number ("abc", "NaN", "inf", nothing) is refused there too.
bool refused(Run& r, QWidget* box, double value, int mode = 0)
{
    int nError = mode;
    getval(r.w, box, value, nError);
    return nError == 1;
}
const QString StepNotPositive = "Step size must be greater than zero";

// Groups 27 and 28: a scan against size or wavelength.
bool scanRange(Run& r, const QString& orderText, const QString& positiveText)
{
    MainWindow& w = r.w;
    const double lo = ValueOf(w.txtXmin), hi = ValueOf(w.txtXmax), step = ValueOf(w.cboStep);
    if (lo >= hi) return r.failNamed({w.txtXmin, w.txtXmax}, orderText, InputError);
    if (lo <= 0) return r.failNamed(w.txtXmin, positiveText, InputError);
    if (IsChecked(w.mnuXStepLog)) {
        if (step < 1) return r.fail({w.cboStep}, "Number of steps must be >=1", InputError);
    } else {
        if (step > 0.45 * (hi - lo)) return r.failNamed(w.cboStep, "Select a smaller step size", InputError);
        // A scan that never advances would not end.
        if (!(step > 0)) return r.failNamed(w.cboStep, StepNotPositive, InputError);
    }
    return false;
}

void selectPoint(MainWindow& w) { setChecked(w.optPoint, true); }

// The largest size parameter (in the medium) of the columns of an angle map over the size or the
// wavelength; false for other graphs and for a range not above 0 (the map's own checks refuse it).
bool angleMapLargestSize(const MainWindow& w, double& largest)
{
    const int g = w.GraphType, sub = w.GraphSubType;
    const double lo = ValueOf(w.txtF9_min), hi = ValueOf(w.txtF9_max), medium = MediumIndexInBox(w);
    if (!(lo > 0) || !(hi > 0)) return false;
    if (g == selection::FamilyMapAngleVsSize) {
        const double k = numerics::kTwoPi * medium / WavelengthInBox(w), top = std::max(lo, hi);
        largest = sub == selection::mapSize::SizeParameter ? top
                  : sub == selection::mapSize::Diameter    ? top / 2 * k
                                                           : top * k;
        return true;
    }
    // The sphere's radius stands in the angle box on the map over the wavelength (nm).
    if (g != selection::FamilyMapAngleVsWavelength) return false;
    largest = ValueOf(w.txtAngle) * numerics::kTwoPi * medium / (std::min(lo, hi) / 1000);
    return true;
}

}  // namespace

// ---- group 18 ------------------------------------------------------------------------------
bool numericEntries(Run& r)
{
    MainWindow& w = r.w;
    const int g = w.GraphType;
    if (!automatic(w.cboYmax) && refused(r, w.cboYmax, 1)) return r.errorFlag = 1, true;
    if (!automatic(w.cboYmin) && g != selection::FamilyConvergence && g != selection::FamilyEfficiencyVsSize &&
        g != selection::FamilyEfficiencyVsWavelength && refused(r, w.cboYmin, 1))
        return r.errorFlag = 1, true;
    // Under other illuminations a negative first value is allowed, but it must be a number.
    if (IsChecked(w.mnuPlaneWave) ? refused(r, w.txtXmin, 1) : RefusedAsNoNumber(w.txtXmin))
        return r.errorFlag = 1, true;
    if (refused(r, w.txtXmax, 1) || refused(r, w.cboStep, 1)) return r.errorFlag = 1, true;
    // No scattering method can take a size, a wavelength or a real index of 0 or below. The
    // Mobius-shift diagrams hold the first azimuth or sun elevation in the size box, where 0 is
    // their own start value.
    const bool mobiusLee = g == selection::FamilyLeeDiagram &&
                           (w.GraphSubType == selection::lee::MobiusAz || w.GraphSubType == selection::lee::MobiusH);
    // A graph that takes the size or the wavelength from its range hides that box: what an
    // earlier graph or entry left there takes no part in its run.
    const auto positive = [](const QWidget* box) { return ShownToUser(box) ? 100 : 1; };
    // So do the index boxes a graph hides: the sphere's while its material is not "Fixed" on a
    // sweep over the wavelength, which evaluates the material at every wavelength it steps.
    if (refused(r, w.txtRadius, 1, mobiusLee ? 1 : positive(w.txtRadius)) ||
        refused(r, w.txtLambda, 1, positive(w.txtLambda)) ||
        refused(r, w.txtRefractReal, 1, positive(w.txtRefractReal)) ||
        refused(r, w.txtRefractMedium, 1, positive(w.txtRefractMedium)))
        return r.errorFlag = 1, true;
    if (refused(r, w.txtRefractImag, 0)) return r.errorFlag = 1, true;
    // The relative index is the sphere's index over the medium's: a medium index so small that
    // the quotient is beyond the range of numbers (1e-320) gives no index a method can take.
    if (w.CalcType != run::MethodCoatedSphere && w.CalcType != run::MethodInhomogeneous) {
        const double medium = MediumIndexInBox(w);
        if (!std::isfinite(SphereIndexRealInBox(w) / medium) || !std::isfinite(SphereIndexImagInBox(w) / medium))
            return r.fail({w.txtRefractMedium},
                          EntryName(w.txtRefractMedium) +
                              " is too small: the sphere's index over it is beyond the range of numbers",
                          InputError);
    }
    if (g >= selection::FamilyWavelength && g <= selection::FamilyScatteredPower &&
        !(g == selection::FamilyScatteredPower && w.GraphSubType == selection::power::Wavelength)) {
        if (refused(r, w.txtAngle, 1)) return r.errorFlag = 1, true;
        const double a = ValueOf(w.txtAngle);
        if (a < 0) return r.fail({w.txtAngle}, "Scattering angle < 0", InputError);
        if (a > 180) return r.fail({w.txtAngle}, "Scattering angle > 180 degrees", InputError);
    }
    return false;
}

// ---- groups 20 to 26 -----------------------------------------------------------------------
bool methodLimits(Run& r)
{
    MainWindow& w = r.w;
    const int g = w.GraphType, s = w.GraphSubType, m = w.CalcType;

    // 20. Number of colours.
    const QString wave = TextOf(w.cboWave);
    if (wave != QLatin1String("RGB") && wave != QLatin1String("Med.") && wave != QLatin1String("Low") &&
        wave != QLatin1String("High")) {
        if (ValueOf(w.cboWave) > 2000) return r.failNamed(w.cboWave, "Maximum number of colors = 2000", InputError);
        // The band is cut into that many slices.
        if (const QString fault = NumberFault(w.cboWave, EntryName(w.cboWave)); !fault.isEmpty())
            return r.fail({w.cboWave}, fault, InputError);
        if (r.count < 1)
            return r.fail({w.cboWave}, EntryName(w.cboWave) + " (of colours) must be 1 or more", InputError);
    }

    // 21. Lee diagrams over a distribution.
    if (IsChecked(w.optDisp) && g == selection::FamilyLeeDiagram &&
        (s == selection::lee::Radius || s == selection::lee::RefractiveIndex) &&
        TextOf(w.cboDistrib) != QLatin1String("Log-normal"))
        return r.fail({w.cboDistrib}, "Log-normal distribution must be used for Lee diagrams", InputError);

    // The impulse response is that of one sphere: a size distribution would be named in its
    // report and file without entering its map. It is refused as the graphs that have no sum over
    // the sizes are.
    if (IsChecked(w.optDisp) && g == selection::FamilyImpulseResponse)
        return r.fail({w.optDisp}, "This graph cannot be drawn for a distribution of sizes", InputError);

    // 22. Methods that take a real index only.
    if ((m == run::MethodRayleigh || m == run::MethodAiry) && SphereIndexImagInBox(w) != 0) {
        r.fail({w.txtRefractImag}, "Complex values of refractive index are not valid for this calculation method",
               InputError);
        SetText(w.txtRefractImag, "0");
        if (IsChecked(w.mnuRI_IAPWS)) {
            setChecked(w.dlogTemp->chkRI_Complex, false);
            materials::mnuRI_IAPWS_Click(w);
        }
        if (IsChecked(w.mnuRI_Segelstein)) setChecked(w.dlogSegelstein->chkRI_Complex, false);
        r.mark(w.txtRefractImag);  // the repaired box stays red so that the change is seen
        return true;
    }

    // 23. Debye series.
    if (m == run::MethodDebye) {
        if (TextOf(w.cboRays).isEmpty()) return r.fail({w.cboRays}, "Specify a value for p", InputError);
        // The absorption along a path through the largest sphere the graph computes: the size
        // entry chosen (a size parameter or a diameter is no radius), the range of a sweep over
        // the size or the wavelength, the columns of an angle map over them; a graph that takes
        // its sizes from elsewhere is not judged by what a box it hides holds. The size
        // parameter is kept as the sphere's circumference over the vacuum wavelength.
        double smallest = 0, largest = 0;
        const bool sized = SizeParameterRange(w, smallest, largest) || angleMapLargestSize(w, largest);
        if (sized) w.SizeParam = largest / MediumIndexInBox(w);
        if (sized && SphereIndexImagInBox(w) * w.SizeParam > 100 && TextOf(w.cboRays) != QLatin1String("0"))
            return r.fail({w.txtRefractImag},
                          "Debye rays for p > 0 are suppressed by high absorption in the sphere due to the large "
                          "imaginary value of the refractive index",
                          "Debye series");
        QWidget* box = nullptr;
        QString text, title;
        if (debye::TermsRefused(w, box, text, title)) return r.fail({box}, text, title);
    }

    // 24. Airy theory.
    if (m == run::MethodAiry) {
        const QString airy = "Airy theory is valid only for p > 1";
        if (TextOf(w.cboRays) != QLatin1String("Multiple")) {
            if (ValueOf(w.cboRays) < 2) return r.fail({w.cboRays}, airy, InputError);
        } else {
            debye::RaysCheck(w);
            if (raySelected(w, 1) == 1 || raySelected(w, 0) == 1) return r.fail({w.cboRays}, airy, InputError);
        }
    }

    // 25. Diffraction variants.
    if (m == run::MethodDiffraction && !(SphereIndexRealInBox(w) > 1))
        return r.fail({w.txtRefractReal}, "Refractive index must be greater than 1 for this calculation method",
                      InputError);

    // 26. Surface waves.
    if (m == run::MethodSurfaceWave) {
        const double jmin = ValueOf(w.cboQmin), jmax = ValueOf(w.cboQmax);
        if (jmin == 0) return r.fail({w.cboQmin}, "Jmin must be >=1", InputError);
        if (jmax == 0) return r.fail({w.cboQmax}, "Jmax must be >=1", InputError);
        if (jmin > jmax) return r.fail({w.cboQmin, w.cboQmax}, "Jmin > Jmax", InputError);
        if (jmin > 25) return r.fail({w.cboQmin}, "Jmin must be <=25", InputError);
        if (jmax > 25) return r.fail({w.cboQmax}, "Jmax must be <=25", InputError);
        if (ValueOf(w.cboRays) <= 0)
            return r.fail({w.cboRays}, "Surface wave calculations are valid only for p > 0", InputError);
    }
    return false;
}

// ---- groups 27 to 35 -----------------------------------------------------------------------
bool scansAnglesScale(Run& r)
{
    MainWindow& w = r.w;
    const int g = w.GraphType, s = w.GraphSubType;
    const double step = ValueOf(w.cboStep);

    // 27. Scans against radius, size parameter or diameter.
    if (g == selection::FamilySize) {
        const QString order = s == selection::sizeScan::Radius
                                  ? "Minimum value of radius must be less than maximum value"
                                  : "Minimum value must be less than maximum value";
        const QString positive = s == selection::sizeScan::Radius          ? "Radius must be > 0"
                                 : s == selection::sizeScan::SizeParameter ? "Size parameter x must be > 0"
                                 : s == selection::sizeScan::Diameter      ? "Diameter must be > 0"
                                                                           : "Value must be > 0";
        if (scanRange(r, order, positive)) return true;
    }

    // 28. Scans against wavelength.
    if (g == selection::FamilyWavelength && s == selection::wavelength::Intensity &&
        scanRange(r, "Minimum value of wavelength must be less than maximum value", "Wavelength must be > 0"))
        return true;

    // 29. Scans take the point source; the run goes on with it.
    if (IsChecked(w.optSun) && g >= selection::FamilyWavelength && g <= selection::FamilyImpulseResponse) {
        r.message("Point source only for these calculations", "Input parameters");
        selectPoint(w);
    }

    // 30. Lee diagrams.
    if (g == selection::FamilyLeeDiagram) {
        if (s == selection::lee::MobiusAz || s == selection::lee::MobiusH) {
            if (w.CalcType < run::MethodAiry || w.CalcType > run::MethodYoungMod)
                return r.fail({w.cboType}, "Mobius shifts are not valid for " + TextOf(w.cboType) + " calculations",
                              InputError);
        } else {
            const double rsteps = ValueOf(w.txtRstep);
            if (rsteps > 400) return r.fail({w.txtRstep}, "Maximum number of steps = 400", InputError);
            if (rsteps < 1) return r.fail({w.txtRstep}, "Number of steps must be 1 or more", InputError);
            // A step that a column count is derived from.
            if (IsChecked(w.mnuXStepLog) && step < 1)
                return r.fail({w.cboStep}, "Number of steps must be >=1", InputError);
            if (!IsChecked(w.mnuXStepLog) && !(step > 0)) return r.failNamed(w.cboStep, StepNotPositive, InputError);
            const double n = IsChecked(w.mnuXStepLog) ? step : (r.xMax - r.xMin) / step;
            // With logarithmic steps the box holds the count itself: fewer steps is the remedy.
            if (n > 2000 && IsChecked(w.mnuXStepLog))
                return r.failNamed(w.cboStep, "The number of steps must be at most 2000", InputError);
            if (n > 2000)
                return r.fail({w.cboStep}, "Increase the step size or reduce the maximum/minimum range", InputError);
            if (r.xMin >= r.xMax) return r.fail({w.txtXmin, w.txtXmax}, "Minimum value >= Maximum value", InputError);
        }
        if ((s == selection::lee::Radius || s == selection::lee::RefractiveIndex) && IsChecked(w.optDisp)) {
            if (TextOf(w.cboDistrib) == QLatin1String("Data from file")) {
                r.fail({w.cboDistrib}, "Special distributions are not available for Lee diagrams", InputError);
                r.clear(w.cboSD);
                return true;
            }
            w.RelativeSD = float(ValueOf(w.cboSD) / 100);
            // "New plot" over several wavelengths computes the diagram for one size (the run
            // chooses "Monodisperse" and says so), and the distribution smooths it on screen at
            // "Replot"; over one wavelength the run keeps "Disperse" and smooths its own columns
            // (as a file read of it does). The width in columns is counted from that diagram's
            // own range and steps, not from a ratio and a column count a sweep or a map before it
            // left. An empty range (ratio 1 or below) gives no width; the range checks judge it.
            const double ratio = run::LeeColumnRatio(w), columns = ValueOf(w.txtRstep);
            if ((!run::RunGoing(w) || r.count == 1) && ratio > 1 && std::isfinite(ratio)) {
                const double width = 3 * w.RelativeSD / (ratio - 1);
                if (width > columns / 3) {
                    r.fail({w.cboSD}, "Reduce the Standard Deviation", InputError);
                    return true;
                }
                if (width < 3) {
                    r.fail({w.cboSD},
                           "Increase the Standard Deviation to at least" +
                               platform::Str(platform::RoundTo((ratio - 1 + 0.001) * 100, 1)) + "%",
                           InputError);
                    return true;
                }
            }
        }
    }

    // 31. Scans need positive limits in increasing order.
    if (g >= selection::FamilyWavelength && g <= selection::FamilyScatteredPower &&
        !(g == selection::FamilyWavelength && s == selection::wavelength::DebyeAnalysis)) {
        if (r.xMin <= 0 || r.xMax <= 0)
            return r.failNamed(r.xMin <= 0 ? w.txtXmin : w.txtXmax, "Value must be > 0", InputError);
        if (r.xMin >= r.xMax) return r.fail({w.txtXmin, w.txtXmax}, "Minimum value >= Maximum value", InputError);
    }

    // 32. The sun's disc needs a fine angle grid.
    if (IsChecked(w.optSun) && !(ValueOf(w.cboStep) < 0.25)) {
        r.fail({w.cboStep}, "Sun requires angular resolution < 0.25 degrees", InputError);
        selectPoint(w);
        r.mark(w.cboStep);
        return true;
    }

    // 33. Rayleigh scattering: a warning only.
    if (w.CalcType == run::MethodRayleigh) {
        const double lambda = WavelengthInBox(w);
        // A size parameter in a medium of no index gives no radius.
        const bool noRadius = !IsChecked(w.mnuDiameter) && IsChecked(w.mnuRadiusX) && !(w.MediumRI > 0);
        const double radius = noRadius ? 0 : RadiusFromSizeBox(w, lambda, w.MediumRI);
        if (radius > 0 && lambda / radius < 13)
            r.message("Rayleigh approximation is valid only when r << wavelength", "Warning . . .");
    }

    if (g != selection::FamilyAngle) return false;

    // 34. Angle step and angle limits.
    const bool plane = IsChecked(w.mnuPlaneWave);
    const bool allLimits = w.CalcType != run::MethodHeiligenschein;
    if (step <= 0) return r.failNamed(w.cboStep, StepNotPositive, InputError);
    // A finer step would size arrays beyond the finest grid (and a small enough one would make
    // the count of points infinite).
    if (step < run::kFinestAngleStep)
        return r.fail({w.cboStep},
                      "Step size must be at least " + platform::PlainNumber(run::kFinestAngleStep) + " degrees",
                      InputError);
    const double q = 90 / step;
    // A step above 90 degrees divides no quarter (1e308 would pass the fraction test).
    if (q < 0.999 || std::fabs(q - std::floor(q)) > 0.001)
        return r.failNamed(w.cboStep, "Must be a sub-multiple of 90 degrees", InputError);
    if (plane && r.xMin < 0) return r.fail({w.txtXmin}, "Minimum angle < 0 degrees", InputError);
    if (allLimits) {
        if (plane && r.xMin > 180) return r.fail({w.txtXmin}, "Minimum angle > 180 degrees", InputError);
        if (!plane && r.xMin > 360) return r.fail({w.txtXmin}, "Minimum angle > 360 degrees", InputError);
        if (!plane && r.xMin < -180) return r.fail({w.txtXmin}, "Minimum angle < -180 degrees", InputError);
    }
    if (plane && r.xMax < 0) return r.fail({w.txtXmax}, "Maximum angle < 0 degrees", InputError);
    if (allLimits) {
        if (plane && r.xMax > 180) return r.fail({w.txtXmax}, "Maximum angle > 180 degrees", InputError);
        if (!plane && r.xMax > 360) return r.fail({w.txtXmax}, "Maximum angle > 360 degrees", InputError);
    }
    if (r.xMin > r.xMax) return r.fail({w.txtXmin, w.txtXmax}, "Minimum angle > Maximum angle", InputError);
    if (r.xMin == r.xMax) return r.fail({w.txtXmin, w.txtXmax}, "Minimum angle = Maximum angle", InputError);

    // 35. Intensity scale.
    if (automatic(w.cboYmin) && automatic(w.cboYmax)) return false;
    if (!automatic(w.cboYmin) && IsChecked(w.optLog) && r.yMin <= 0) {
        r.mark(w.cboYmin);
        if (w.LoadingFile == 0) r.message("Minimum amplitude <= 0 not valid for logarithmic scale", InputError);
        w.optLinear->setEnabled(true);
        w.optLinear->setChecked(true);
        r.errorFlag = 1;
        return true;
    }
    if (automatic(w.cboYmax)) return false;
    if (IsChecked(w.optLog) && r.yMax <= 0)
        return r.fail({w.cboYmax}, "Maximum amplitude <= 0 not valid for logarithmic scale", InputError);
    if (r.yMin == r.yMax) return r.fail({w.cboYmax, w.cboYmin}, "Minimum amplitude = Maximum amplitude", InputError);
    if (r.yMin > r.yMax) return r.fail({w.cboYmax, w.cboYmin}, "Minimum amplitude > Maximum amplitude", InputError);
    if (IsChecked(w.mnuXStepLog) && ValueOf(w.cboStep) < 1)
        return r.fail({w.cboStep}, "Number of steps must be >=1", InputError);
    return false;
}

}  // namespace app::checks
