// What a run must know to be possible before it touches anything: the angle grid its arrays are
// sized from, and the length of the Mie series, which needs the relative index and so can only be
// judged here and not among the input checks. Both are judged from the same boxes and by the
// same rules as the run itself, so a run that passes meets no count beyond its arrays and never
// clears the graph only to refuse.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/Inputs.h"
#include "app/MainWindow.h"
#include "app/MieWindow.h"
#include "app/Widgets.h"
#include "debye/DebyeSeries.h"
#include "graph/Dialogs.h"
#include "materials/RefRel.h"
#include "numerics/Constants.h"
#include "numerics/Mie.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "run/Internal.h"
#include "run/Methods.h"
#include "run/Run.h"
#include "run/Sweep.h"
#include "selection/GraphFamily.h"

namespace run {

namespace {

void refuseAtBox(app::MainWindow& w, QWidget* box, const QString& text, const QString& title)
{
    app::SetBackColor(box, platform::vbRed);
    platform::dialogs().MsgBox(text, platform::vbOKOnly, title);
    w.ErrorFlag = 1;
}

// The box a series beyond the limits is put down to: the medium's index when the same sphere in
// vacuum would fit, the sphere's index when a sphere of that size without index contrast would,
// and the size otherwise (as the message says).
QWidget* seriesCulprit(app::MainWindow& w, const numerics::MieContext& ctx, double lambda, double x)
{
    const double n = app::SphereIndexRealInBox(w), k = app::SphereIndexImagInBox(w);
    const double xVacuum = app::RadiusFromSizeBox(w, lambda, 1.0) * numerics::kTwoPi / lambda;
    if (numerics::MieSeriesFits(ctx, xVacuum, n, k)) return w.txtRefractMedium;
    if (numerics::MieSeriesFits(ctx, x, 1.0, 0.0))
        return std::fabs(k) > std::fabs(n) ? w.txtRefractImag : w.txtRefractReal;
    return w.txtRadius;
}

constexpr const char* kInputError = "Input error";

// The spheres a plane-wave Debye run meets: every wavelength of a spectrum and radius of a size
// distribution on an angle graph, both ends of a sweep over the index, every column of an angle
// map. The series holds |m| x and its order count up to a limit the run would otherwise meet at
// the first sphere beyond it, after computing those before (a map over the index, the shortest
// wavelength of a band). Each sphere names the box of its size and, where the graph sweeps the
// index, the box of the index.
struct DebyeSphere {
    double x = 0, mAbs = 0;
    QWidget *sizeBox = nullptr, *indexBox = nullptr;
};

std::vector<DebyeSphere> debyeSpheres(app::MainWindow& w)
{
    namespace sel = selection;
    const int g = w.GraphType, sub = w.GraphSubType;
    const double lambda = app::WavelengthInBox(w);
    double medium = app::MediumIndexInBox(w);
    if (!(medium > 0)) medium = 1;
    const double n = app::SphereIndexRealInBox(w), k = app::SphereIndexImagInBox(w);
    std::vector<DebyeSphere> out;
    // A sphere of radius r at each wavelength, its index as the run forms it there (the boxes'
    // where the run takes it from them).
    const auto atWavelengths = [&](double r, const std::vector<double>& lambdas, QWidget* sizeBox) {
        const std::vector<materials::IndexAtWavelength> m = materials::RelativeIndicesAt(w, lambdas);
        for (std::size_t i = 0; i < lambdas.size(); ++i) {
            const double med = m[i].formed && m[i].medium > 0 ? m[i].medium : medium;
            const double mAbs = m[i].formed ? std::hypot(m[i].re, m[i].im) : std::hypot(n, k) / medium;
            out.push_back({r * numerics::kTwoPi / lambdas[i] * med, mAbs, sizeBox, nullptr});
        }
    };
    const double r = app::RadiusFromSizeBox(w, lambda, medium), x = r * numerics::kTwoPi / lambda * medium;
    if (g == sel::FamilyAngle) {
        // The contour takes its spheres from its own dialog.
        if (sub == sel::angle::Contour) return out;
        double largest = r;
        if (app::IsChecked(w.optDisp))
            for (const double s : SampleRadii(w, r)) largest = std::max(largest, s);
        atWavelengths(largest, RunWavelengths(w), w.txtRadius);
        return out;
    }
    if (g == sel::FamilyRefractiveIndex) {
        for (QWidget* box : {w.txtXmin, w.txtXmax})
            out.push_back({x, std::hypot(app::ValueOf(box), k) / medium, w.txtRadius, box});
        return out;
    }
    if (g < sel::FamilyMapAngleVsIndex || g > sel::FamilyMapAngleVsWavelength) return out;
    // The columns of the map, as the run steps them.
    const double lo = app::ValueOf(w.txtF9_min), hi = app::ValueOf(w.txtF9_max);
    const int last = int(platform::RoundHalfEven(app::ValueOf(w.txtF9_step)));
    std::vector<double> columns;
    for (int c = 0; c <= std::max(last, 0); ++c) columns.push_back(last > 0 ? lo + (hi - lo) * c / last : lo);
    // The end of the range to reduce: the one of the larger magnitude.
    QWidget* const end = std::fabs(hi) >= std::fabs(lo) ? w.txtF9_max : w.txtF9_min;
    const double fixed = app::ValueOf(w.txtF9_fixed);
    // The maps over the index and the wavelength hold the sphere's radius in the angle box.
    const double ra = app::ValueOf(w.txtAngle), xa = ra * numerics::kTwoPi / lambda * medium;
    if (g == sel::FamilyMapAngleVsIndex && sub == sel::mapIndex::Medium) {
        // |m x| does not change with the medium, its x does.
        for (const double v : columns)
            if (v > 0) out.push_back({ra * numerics::kTwoPi / lambda * v, std::hypot(n, k) / v, w.txtAngle, nullptr});
    } else if (g == sel::FamilyMapAngleVsIndex || g == sel::FamilyMapAngleVsImagIndex) {
        const bool real = g == sel::FamilyMapAngleVsIndex;
        for (const double v : columns)
            out.push_back({xa, std::hypot(real ? v : fixed, real ? fixed : v) / medium, w.txtAngle, end});
    } else if (g == sel::FamilyMapAngleVsSize) {
        for (const double v : columns) {
            const double rv = sub == sel::mapSize::Radius     ? v
                              : sub == sel::mapSize::Diameter ? v / 2
                                                              : v * lambda / (numerics::kTwoPi * medium);
            atWavelengths(rv, {lambda}, end);
        }
    } else {
        std::vector<double> lambdas;
        for (const double v : columns) lambdas.push_back(v / 1000);
        atWavelengths(app::ValueOf(w.txtAngle), lambdas, w.txtAngle);
    }
    return out;
}

bool debyeSpheresFit(app::MainWindow& w)
{
    if (w.CalcType != MethodDebye || app::IsChecked(w.mnuGaussian)) return true;
    for (const DebyeSphere& s : debyeSpheres(w)) {
        if (!std::isfinite(s.x) || !std::isfinite(s.mAbs) || debye::DebyeSeriesFits(s.x, s.mAbs)) continue;
        // The index is named where the graph sweeps it and the sphere's size alone fits.
        const bool index = s.indexBox && debye::DebyeSeriesFits(s.x, 1.0);
        refuseAtBox(w, index ? s.indexBox : s.sizeBox,
                    QString::fromLatin1(index ? debye::kDebyeIndexSizeErrorText : debye::kDebyeSizeErrorText),
                    QString::fromLatin1(debye::kDebyeSizeErrorTitle));
        return false;
    }
    return true;
}

// A sweep needs a range and a step that make points, a selected angle on the grid of the angle
// box (or, for the scattered power, an angular band inside 0 to 180 degrees) and a method that
// computes a point.
bool sweepPossible(app::MainWindow& w)
{
    const int g = w.GraphType;
    const int ct = w.CalcType;
    if (ct == MethodUnknown || ct == MethodAperture || ct == MethodVanDeHulst || ct == MethodBurgeroid ||
        ct == MethodHeiligenschein) {
        refuseAtBox(w, w.cboType, methodName(ct) + QStringLiteral(" is not available for this graph"),
                    QStringLiteral("Error"));
        return false;
    }
    const bool logSteps = app::IsChecked(w.mnuXStepLog) && g != selection::FamilyRefractiveIndex;
    SweepRangeFault fault = SweepRangeFault::None;
    if (g != selection::FamilyConvergence &&
        !SweepPointsOf(logSteps, app::ValueOf(w.txtXmin), app::ValueOf(w.txtXmax), app::ValueOf(w.cboStep), &fault)) {
        switch (fault) {
            case SweepRangeFault::StepNotPositive:
                refuseAtBox(w, w.cboStep,
                            logSteps ? QStringLiteral("Number of steps must be greater than 0")
                                     : QStringLiteral("Step size must be greater than 0"),
                            kInputError);
                break;
            case SweepRangeFault::ReversedRange:
                refuseAtBox(w, w.txtXmax, QStringLiteral("Minimum value must be less than maximum value"), kInputError);
                break;
            case SweepRangeFault::LogMinimumNotPositive:
                refuseAtBox(w, w.txtXmin, QStringLiteral("Logarithmic steps need a minimum value greater than 0"),
                            kInputError);
                break;
            default:
                // With logarithmic steps the box holds the count itself, one less than the points:
                // fewer steps is the remedy.
                refuseAtBox(w, w.cboStep,
                            logSteps ? QStringLiteral("The number of steps of the x axis (\"No. of steps\") must be "
                                                      "at most %1")
                                           .arg(kMaxSweepPoints - 1)
                                     : QStringLiteral("Increase the step size or reduce the maximum/minimum range"),
                            kInputError);
                break;
        }
        return false;
    }
    if (g == selection::FamilyScatteredPower) {
        const double step = app::ValueOf(w.txtF9_step);
        if (!(step > 0) || !(90 / step <= kMaxAngleIndex / 2)) {
            refuseAtBox(w, w.txtF9_step, QStringLiteral("Angle step must be greater than 0"), kInputError);
            return false;
        }
        const double lo = app::ValueOf(w.txtF9_min), hi = app::ValueOf(w.txtF9_max);
        if (!(lo >= 0) || !(hi <= 180) || !(lo <= hi)) {
            refuseAtBox(w, lo <= hi ? (lo < 0 ? w.txtF9_min : w.txtF9_max) : w.txtF9_max,
                        QStringLiteral("Angles must run from 0 to 180 degrees, minimum first"), kInputError);
            return false;
        }
        return true;
    }
    // The angle of the box must lie on a grid within 0 to 180 degrees.
    const double theta = app::ValueOf(w.txtAngle);
    int n = 0, index = 0;
    if (!(theta >= 0 && theta <= 180) || !app::FindAngleGrid(theta, n, index)) {
        refuseAtBox(w, w.txtAngle, QStringLiteral("Scattering angle must be from 0 to 180 degrees"), kInputError);
        return false;
    }
    return true;
}

// The contour's ranges: positive steps, ranges in order, angle range 1 then range 2.
bool contourPossible(app::MainWindow& w)
{
    ContourFault fault = ContourFault::None;
    if (ContourGridOf(ContourInputOf(w), &fault)) return true;
    const auto* d = w.dlogTwoAngle;
    QWidget* box = nullptr;
    QString text;
    switch (fault) {
        case ContourFault::IndexStep:
            box = d ? d->txtRIstep : nullptr;
            text = QStringLiteral("Step size of refractive index must be greater than 0");
            break;
        case ContourFault::RadiusStep:
            box = d ? d->txtRstep : nullptr;
            text = QStringLiteral("Step size of radius must be greater than 0");
            break;
        case ContourFault::IndexRange:
            box = d ? d->txtRImax : nullptr;
            text = QStringLiteral("Minimum refractive index must be above 0 and not above the maximum");
            break;
        case ContourFault::RadiusRange:
            box = d ? d->txtRmax : nullptr;
            text = QStringLiteral("Minimum radius must not be above the maximum");
            break;
        case ContourFault::AngleRanges:
            box = d ? d->txtAngle2min : nullptr;
            text = QStringLiteral("Angle range 1 must come before angle range 2, within 0 to 180 degrees");
            break;
        default:
            box = d ? d->txtRIstep : nullptr;
            text = QStringLiteral("Increase the step sizes or reduce the ranges");
            break;
    }
    refuseAtBox(w, box, text, kInputError);
    return false;
}

}  // namespace

void RefuseAngleGrid(app::MainWindow& w)
{
    refuseAtBox(w, w.cboStep, QStringLiteral("Increase the step size or reduce the maximum/minimum range"),
                QStringLiteral("Input error"));
}

bool RunPossible(app::MainWindow& w)
{
    // The field picture and the Mobius map call no scattering method: only their own inputs count.
    if (w.GraphType == selection::FamilyInternalField || w.GraphType == selection::FamilyMapMobiusShift)
        return DirectRunPossible(w);
    if (!MethodInputsValid(w)) return false;
    if (!debyeSpheresFit(w)) return false;
    if (w.GraphType == selection::FamilyAngle && w.GraphSubType == selection::angle::Contour) return contourPossible(w);
    if (w.GraphType >= selection::FamilyWavelength && w.GraphType <= selection::FamilyScatteredPower)
        return sweepPossible(w);
    // The Lee diagrams over the index and the Mobius shift are of one sphere, whose radius is in
    // the angle box (a results file that names none leaves it empty).
    if (w.GraphType == selection::FamilyLeeDiagram && w.GraphSubType != selection::lee::Radius &&
        !w.txtAngle->isHidden()) {
        const double r = app::ValueOf(w.txtAngle);
        if (!(r > 0) || !std::isfinite(r)) {
            refuseAtBox(w, w.txtAngle, QStringLiteral("The radius of the sphere must be greater than 0"), kInputError);
            return false;
        }
    }
    if (w.GraphType != selection::FamilyAngle) return true;

    if (!AngleGridOf(app::IsChecked(w.mnuPlaneWave), w.CalcType, app::ValueOf(w.txtXmin), app::ValueOf(w.txtXmax),
                     app::ValueOf(w.cboStep))) {
        RefuseAngleGrid(w);
        return false;
    }

    // The plane-wave series of every sphere of the run, with the relative index the driver forms
    // from the boxes: each wavelength of a spectrum and each radius of a size distribution. The
    // largest sphere comes last in a run, so a run that cannot hold it would otherwise compute
    // all the others first, and then clear the graph and refuse.
    if (w.CalcType != MethodMie || app::IsChecked(w.mnuGaussian)) return true;
    double medium = app::MediumIndexInBox(w);
    if (medium == 0) medium = 1;
    const double m1 = app::SphereIndexRealInBox(w) / medium, m2 = app::SphereIndexImagInBox(w) / medium;
    const numerics::MieContext ctx = MakeMieContext(w);
    const bool disperse = app::IsChecked(w.optDisp);
    const double r = app::RadiusFromSizeBox(w, app::WavelengthInBox(w), medium);
    double largest = r;
    if (disperse)
        for (const double s : SampleRadii(w, r)) largest = std::max(largest, s);
    for (const double lambda : RunWavelengths(w)) {
        const double x = largest * numerics::kTwoPi / lambda * medium;
        if (numerics::MieSeriesFits(ctx, x, m1, m2)) continue;
        refuseAtBox(w, disperse ? w.txtRadius : seriesCulprit(w, ctx, lambda, x),
                    QString::fromLatin1(numerics::kBhmieErrorText), QString::fromLatin1(numerics::kBhmieErrorTitle));
        return false;
    }
    return true;
}

}  // namespace run
