// The ranges a run's numbers must keep so that every method can hold them: the size parameter
// of the sphere, and the order of the Debye coefficient graph.
#include <QLineEdit>

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/CheckInputsInternal.h"
#include "app/Dialogs.h"
#include "debye/Coefficients.h"
#include "debye/DebyeSeries.h"
#include "numerics/MieAnBn.h"
#include "rayoptics/RayOptics.h"

namespace app::checks {

namespace {

constexpr int kMaxMapColumns = 10000;

bool lee(const MainWindow& w) { return w.GraphType == selection::FamilyLeeDiagram; }

// A limit as the messages give it: "1.03E+14" for a large one, "0.5" for others.
QString numberText(double v) { return v >= 1e6 ? platform::Scientific(v) : platform::Trimmed(platform::RoundTo(v, 4)); }

// The second variable of an angle map (one column per value from txtF9_min to txtF9_max): both
// ends within what the column's sphere can take, checked before the run so that no column meets
// a division by zero or a series of no size. The message names the allowed range.
bool angleMapRange(Run& r)
{
    MainWindow& w = r.w;
    const int g = w.GraphType, sub = w.GraphSubType;
    if (g < selection::FamilyMapAngleVsIndex || g > selection::FamilyMapAngleVsWavelength) return false;
    // A map read from a file is drawn from its stored columns, whose ranges the reader checks.
    if (w.LoadingFile == 1) return false;
    for (QWidget* box : {w.txtF9_min, w.txtF9_max, w.txtF9_step})
        if (RefusedAsNoNumber(box)) return r.errorFlag = 1, true;
    const double lo = ValueOf(w.txtF9_min), hi = ValueOf(w.txtF9_max);
    // The box outside the range: the first end that is.
    const auto refuse = [&](bool loInside, const QString& text) {
        return r.fail({loInside ? w.txtF9_max : w.txtF9_min}, text, InputError);
    };
    const double lambda = WavelengthInBox(w), medium = MediumIndexInBox(w);
    if (g == selection::FamilyMapAngleVsSize) {
        // The largest size the methods take, in the unit of the map's axis.
        const double xTop = kLargestSizeParameter;
        const double top = sub == selection::mapSize::SizeParameter ? xTop
                           : sub == selection::mapSize::Diameter    ? 2 * xTop * lambda / (numerics::kTwoPi * medium)
                                                                    : xTop * lambda / (numerics::kTwoPi * medium);
        const QString what = sub == selection::mapSize::SizeParameter ? "The size parameter x"
                             : sub == selection::mapSize::Diameter    ? "The diameter"
                                                                      : "The radius";
        const QString unit = sub == selection::mapSize::SizeParameter ? QString() : " " + Micro + "m";
        const auto inside = [&](double v) { return v > 0 && v <= top; };
        if (!inside(lo) || !inside(hi))
            return refuse(inside(lo), what + " of the map must lie above 0 and up to " + numberText(top) + unit);
    } else if (g == selection::FamilyMapAngleVsWavelength) {
        const auto inside = [](double v) { return v > 0; };
        if (!inside(lo) || !inside(hi)) return refuse(inside(lo), "The wavelength of the map must lie above 0 nm");
        // The sphere's radius stands in the angle box on this map.
        if (RefusedAsNoNumber(w.txtAngle)) return r.errorFlag = 1, true;
        if (!(ValueOf(w.txtAngle) > 0))
            return r.fail({w.txtAngle}, "The radius must lie above 0 " + Micro + "m", InputError);
    } else if (g == selection::FamilyMapAngleVsIndex) {
        // The map over the sphere's index takes its imaginary part from the fixed box.
        if (sub == selection::mapIndex::Sphere && RefusedAsNoNumber(w.txtF9_fixed)) return r.errorFlag = 1, true;
        const auto inside = [](double v) { return v > 0; };
        if (!inside(lo) || !inside(hi)) return refuse(inside(lo), "The refractive index of the map must lie above 0");
    } else {
        // The map over the imaginary index takes its real part from the fixed box.
        if (RefusedAsNoNumber(w.txtF9_fixed)) return r.errorFlag = 1, true;
        const auto inside = [](double v) { return v >= 0; };
        if (!inside(lo) || !inside(hi))
            return refuse(inside(lo), "The imaginary refractive index of the map must be 0 or more");
    }
    return false;
}

// What a sweep steps on its x axis, when it is the size or the wavelength of the sphere.
enum class SweptQuantity { None, Radius, Diameter, SizeParameter, Wavelength };

SweptQuantity sweptQuantity(int g, int sub)
{
    namespace sel = selection;
    switch (g) {
        case sel::FamilyWavelength:
            return sub == sel::wavelength::Intensity || sub == sel::wavelength::Matrix ? SweptQuantity::Wavelength
                                                                                       : SweptQuantity::None;
        case sel::FamilySize:
            return sub == sel::sizeScan::SizeParameter ? SweptQuantity::SizeParameter
                   : sub == sel::sizeScan::Diameter    ? SweptQuantity::Diameter
                                                       : SweptQuantity::Radius;
        case sel::FamilyEfficiencyVsSize:
            switch (sub) {
                case sel::efficiencySize::QSizeParameter:
                case sel::efficiencySize::CSizeParameter:
                case sel::efficiencySize::QbackSizeParameter:
                case sel::efficiencySize::QradarSizeParameter:
                case sel::efficiencySize::CradarSizeParameter: return SweptQuantity::SizeParameter;
                case sel::efficiencySize::QDiameter:
                case sel::efficiencySize::CDiameter:
                case sel::efficiencySize::QbackDiameter:
                case sel::efficiencySize::QradarDiameter:
                case sel::efficiencySize::CradarDiameter: return SweptQuantity::Diameter;
                default: return SweptQuantity::Radius;
            }
        case sel::FamilyEfficiencyVsWavelength:
            return sub == sel::efficiencyWavelength::ImpulseResponse ? SweptQuantity::None : SweptQuantity::Wavelength;
        case sel::FamilyAsymmetry:
        case sel::FamilyAlbedo:
            return sub == sel::sweep::Radius          ? SweptQuantity::Radius
                   : sub == sel::sweep::SizeParameter ? SweptQuantity::SizeParameter
                                                      : SweptQuantity::Wavelength;
        case sel::FamilyScatteredPower:
            return sub == sel::power::Radius     ? SweptQuantity::Radius
                   : sub == sel::power::Diameter ? SweptQuantity::Diameter
                                                 : SweptQuantity::Wavelength;
        default: return SweptQuantity::None;
    }
}

}  // namespace

// The smallest and the largest size parameter the graph computes with. A sweep over the size or
// the wavelength takes them from the ends of its x range and the box it does not sweep: the box
// of the swept quantity is hidden and holds what an earlier graph left there. False when the
// ends of the range are not both above 0 (the sweep's own range checks refuse those), and when
// the graph hides a box the size parameter would be read from.
bool SizeParameterRange(const MainWindow& w, double& smallest, double& largest)
{
    const double lambda = WavelengthInBox(w), medium = MediumIndexInBox(w);
    const double k = numerics::kTwoPi * medium;
    const double lo = ValueOf(w.txtXmin), hi = ValueOf(w.txtXmax);
    const SweptQuantity q = sweptQuantity(w.GraphType, w.GraphSubType);
    // A box the graph hides takes no part in its run (a map takes its size from its range or the
    // angle box, its wavelengths from its columns): no size parameter is judged from it.
    const bool sizeFromBox = q == SweptQuantity::None || q == SweptQuantity::Wavelength;
    const bool lambdaFromBox = q != SweptQuantity::Wavelength && q != SweptQuantity::SizeParameter;
    if ((sizeFromBox && !ShownToUser(w.txtRadius)) || (lambdaFromBox && !ShownToUser(w.txtLambda))) return false;
    if (q == SweptQuantity::None) {
        smallest = largest = RadiusFromSizeBox(w, lambda, medium) * k / lambda;
        return true;
    }
    if (!(lo > 0) || !(hi > 0)) return false;
    const double a = std::min(lo, hi), b = std::max(lo, hi);
    switch (q) {
        case SweptQuantity::Radius: smallest = a * k / lambda, largest = b * k / lambda; break;
        case SweptQuantity::Diameter: smallest = a / 2 * k / lambda, largest = b / 2 * k / lambda; break;
        case SweptQuantity::SizeParameter: smallest = a, largest = b; break;
        default: {
            // The x axis in nm: the largest size parameter at the shortest wavelength.
            const double shortest = a / 1000, longest = b / 1000;
            smallest = RadiusFromSizeBox(w, longest, medium) * k / longest;
            largest = RadiusFromSizeBox(w, shortest, medium) * k / shortest;
        }
    }
    return true;
}

bool entryRanges(Run& r)
{
    MainWindow& w = r.w;
    const int g = w.GraphType;
    // The Mobius-shift diagrams hold an azimuth or a sun elevation in the size box; the field
    // picture and the Mobius map have their own sizes.
    const bool sizeBoxIsSize =
        !(lee(w) && (w.GraphSubType == selection::lee::MobiusAz || w.GraphSubType == selection::lee::MobiusH)) &&
        g != selection::FamilyInternalField && g != selection::FamilyMapMobiusShift;
    double smallest = 0, x = 0;
    if (sizeBoxIsSize && w.CalcType != run::MethodCoatedSphere && SizeParameterRange(w, smallest, x)) {
        const double medium = MediumIndexInBox(w);
        // The box the graph takes its size from, or the end of the range that is too large.
        const SweptQuantity q = sweptQuantity(g, w.GraphSubType);
        QWidget* sizeBox = q == SweptQuantity::None || q == SweptQuantity::Wavelength ? w.txtRadius : w.txtXmax;
        if (!std::isfinite(x) || x > kLargestSizeParameter)
            return r.fail({sizeBox}, "Reduce radius or increase wavelength", InputError);
        if (smallest < kSmallestSizeParameter)
            return r.fail({q == SweptQuantity::None || q == SweptQuantity::Wavelength ? w.txtRadius : w.txtXmin},
                          "Increase radius or reduce wavelength", InputError);
        // The ray tracer's tables hold sizes up to its own limit: beyond it the run would clear
        // the graph and stop at its first sphere.
        const int t = w.CalcType;
        const bool traced =
            t == run::MethodDescartes || t == run::MethodYoung || t == run::MethodYoungMod || t == run::MethodYoungAiry;
        if (traced && x > rayoptics::kGOMaxSize)
            return r.fail({sizeBox}, "Reduce radius or increase wavelength", InputError);
        // The phased ray sums form optical paths of about 2 p m x: beyond kRayPhaseMaxMx they and
        // every amplitude leave the range of numbers.
        const bool phased =
            t == run::MethodYoung || t == run::MethodYoungMod || t == run::MethodYoungAiry || t == run::MethodHuygens;
        if (phased &&
            !(x * std::hypot(SphereIndexRealInBox(w), SphereIndexImagInBox(w)) / medium <= rayoptics::kRayPhaseMaxMx))
            return r.fail({w.txtRefractReal},
                          "The refractive index of the sphere is too large for " + TextOf(w.cboType) +
                              " calculations of this sphere: its magnitude times the size parameter must be at most " +
                              platform::PlainNumber(rayoptics::kRayPhaseMaxMx),
                          InputError);
        // The Debye series runs its recurrences from max(nStop, |m x|) + 15 orders: a sphere beyond
        // them would stop at its first point.
        if (t == run::MethodDebye) {
            const double mAbs = std::hypot(SphereIndexRealInBox(w), SphereIndexImagInBox(w)) / medium;
            if (!debye::DebyeSeriesFits(x, mAbs))
                return r.fail({sizeBox}, "Reduce radius or increase wavelength", InputError);
        }
    }
    // Rayleigh scattering forms m^2, which leaves the range of numbers above kRayleighMaxIndex.
    if (w.CalcType == run::MethodRayleigh &&
        !(std::hypot(SphereIndexRealInBox(w), SphereIndexImagInBox(w)) / MediumIndexInBox(w) <=
          rayoptics::kRayleighMaxIndex))
        return r.fail({w.txtRefractReal},
                      "The refractive index of the sphere is too large for Rayleigh calculations: its magnitude "
                      "relative to the medium must be at most " +
                          platform::PlainNumber(rayoptics::kRayleighMaxIndex),
                      InputError);
    if (angleMapRange(r)) return true;
    // The columns of a map: every column holds a row of every grid, and the panels are some
    // hundreds of pixels wide, so more columns than this cost memory and time and show nothing.
    if ((g == selection::FamilyMapQVsIndexAndSize || g == selection::FamilyMapQVsImagIndexAndSize ||
         g == selection::FamilyMapTwoParameter ||
         (g >= selection::FamilyMapAngleVsIndex && g <= selection::FamilyMapAngleVsWavelength)) &&
        !(ValueOf(w.txtF9_step) <= kMaxMapColumns))
        return r.fail({w.txtF9_step}, "Maximum number of steps = " + QString::number(kMaxMapColumns), InputError);
    // The rows of the efficiency maps are the size steps, each a series at every column: as many
    // as the columns at most (and a count the row arrays can be sized by).
    if ((g == selection::FamilyMapQVsIndexAndSize || g == selection::FamilyMapQVsImagIndexAndSize ||
         g == selection::FamilyMapTwoParameter) &&
        !(ValueOf(w.cboStep) <= kMaxMapColumns))
        return r.fail({w.cboStep}, "Maximum number of steps = " + QString::number(kMaxMapColumns), InputError);
    // The map over index and size parameter: its last column's series, m x, must fit the Mie
    // series, or the run would clear the graph and stop at that column.
    if (g == selection::FamilyMapQVsIndexAndSize) {
        const double mx = std::hypot(ValueOf(w.txtF9_max), ValueOf(w.txtF9_fixed)) * std::fabs(ValueOf(w.txtXmax));
        if (!(mx <= numerics::kMieMaxOrder))
            return r.fail({w.txtF9_max, w.txtXmax}, "Reduce radius or increase wavelength", InputError);
    }
    // The impulse response sums the series over the pulse's band, whose shortest wavelengths
    // reach about half the carrier's: twice the carrier's m x must fit the Mie series, or the
    // run would clear the graph and stop at its first frequency.
    if (g == selection::FamilyImpulseResponse && sizeBoxIsSize &&
        (w.CalcType == run::MethodMie || w.CalcType == run::MethodDebye)) {
        const double lambda = WavelengthInBox(w), medium = MediumIndexInBox(w);
        const double mx = 2 * RadiusFromSizeBox(w, lambda, medium) * numerics::kTwoPi / lambda *
                          std::hypot(ValueOf(w.txtRefractReal), ValueOf(w.txtRefractImag));
        if (!(mx <= numerics::kMieMaxOrder))
            return r.fail({w.txtRadius}, "Reduce radius or increase wavelength", InputError);
    }
    // The Debye coefficients of one order: the tables run 10 orders beyond it.
    if (g == selection::FamilyConvergence && w.GraphSubType == selection::convergence::DebyeR121 && w.dlogMieAnBn &&
        w.dlogMieAnBn->Text1) {
        const double n = platform::RoundHalfEven(ValueOf(w.dlogMieAnBn->Text1));
        if (!(n >= 1 && n <= debye::kMaxR11Order))
            return r.fail({w.dlogMieAnBn->Text1},
                          "The order n must be from 1 to " + QString::number(debye::kMaxR11Order), InputError);
    }
    return false;
}

}  // namespace app::checks
