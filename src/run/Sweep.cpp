// Graphs against wavelength, radius, diameter, size parameter or refractive index: the points of
// the sweep, the sphere and light of each point, one scattering calculation per point at the
// selected angle (or the short angle range of the scattered power), the value kept per point,
// and the graph drawn after the last point.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/Dialogs.h"
#include "app/Inputs.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "graph/Derived.h"
#include "graph/Graph.h"
#include "graph/ImpulseWindow.h"
#include "materials/RefRel.h"
#include "numerics/Complex.h"
#include "numerics/Constants.h"
#include "numerics/Fft.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "run/ImpulseRun.h"
#include "run/Internal.h"
#include "run/Methods.h"
#include "run/Run.h"
#include "run/StopPoll.h"
#include "run/Sweep.h"
#include "selection/GraphFamily.h"
#include "sizes/Sizes.h"
#include "timedomain/ImpulseDialog.h"

namespace run {

namespace {

namespace es = selection::efficiencySize;
namespace ew = selection::efficiencyWavelength;
using numerics::kHalfPi;
using numerics::kPi;
using numerics::kTwoPi;
// The head of every sweep point: the loop's own yield when one is due (besides the progress
// display's, which comes only every 2 % of the points), the stop check (which ends the loop) and
// the progress; false when the point is not to be computed.
bool pointBegins(app::MainWindow& w)
{
    // On a stop the counter jumps to XLast, so the increment of the calling loop takes it past its
    // last point and the loop ends after this pass.
    if (PollStop(w)) {
        w.SweepLoop = w.XLast;
        return false;
    }
    // The progress is points done out of the span: with XFirst 1 and XLast 51, point 26 reports 25
    // of 50. PlotType is tested after this call, so a stop recorded by then also keeps the point
    // from being computed.
    Progress(w, w.SweepLoop - w.XFirst, double(w.XLast) - w.XFirst, 1);
    return w.PlotType != PlotStop;
}

// Logarithmic steps need the menu mark, but a refractive index sweep is linear even with the mark
// set.
bool logStepsFor(const app::MainWindow& w)
{
    return app::IsChecked(w.mnuXStepLog) && w.GraphType != selection::FamilyRefractiveIndex;
}

// The three groups of the efficiency graphs against size.
enum class SizeGroup { Radius, SizeParameter, Diameter };
// Sub-types not named in the switch count as radius graphs, so a new size parameter or diameter
// graph has to be added here or its x value is taken as a radius.
SizeGroup sizeGroupOf(int sub)
{
    switch (sub) {
        case es::QSizeParameter:
        case es::CSizeParameter:
        case es::QbackSizeParameter:
        case es::QradarSizeParameter:
        case es::CradarSizeParameter: return SizeGroup::SizeParameter;
        case es::QDiameter:
        case es::CDiameter:
        case es::QbackDiameter:
        case es::QradarDiameter:
        case es::CradarDiameter: return SizeGroup::Diameter;
        default: return SizeGroup::Radius;
    }
}

// The efficiency sub-types that need only the forward, 90 degree and backward amplitudes.
bool twoPointGrid(int g, int sub)
{
    // The test compares positions: the backward and radar sub-types have to stay together between
    // QbackRadius and CradarSizeParameter. Against wavelength the members are listed one by one,
    // and ew::C is not among them, so that graph keeps the selected angle.
    if (g == selection::FamilyEfficiencyVsSize) return sub >= es::QbackRadius && sub <= es::CradarSizeParameter;
    if (g == selection::FamilyEfficiencyVsWavelength)
        return sub == ew::Q || sub == ew::Qback || sub == ew::Qradar || sub == ew::Cradar;
    return false;
}

// The swept value is clamped to the x maximum for these graphs.
bool clamped(const app::MainWindow& w)
{
    // Wavelength graphs use the swept value as it comes, and albedo against radius is limited just
    // with logarithmic steps. Point::set applies the limit before it converts the value.
    const int g = w.GraphType;
    if (g == selection::FamilyWavelength) return false;
    if (g == selection::FamilyAlbedo && w.GraphSubType == selection::sweep::Radius) return logStepsFor(w);
    return true;
}

// Holds a reference to the window and no state of its own, so one Point serves a whole loop. The
// helpers write the run fields of the window and read what earlier helpers left there: the
// wavelength and the medium index must be set before xOfR, rOfX and k, and the radius before xOfR
// and coat.
struct Point {
    app::MainWindow& w;

    double lambdaBox() const { return app::WavelengthInBox(w); }
    void mBox()
    {
        // A medium index of 0 in the box counts as 1, which avoids a division by zero. A sphere of
        // 1.5 in a medium of 1.25 gives a relative index of 1.2. MediumRI itself is not changed
        // here.
        const double n = app::MediumIndexInBox(w) != 0 ? app::MediumIndexInBox(w) : 1;
        w.RelIndexReal = app::SphereIndexRealInBox(w) / n;
        w.RelIndexImag = app::SphereIndexImagInBox(w) / n;
    }
    void mediumBox() { w.MediumRI = app::MediumIndexOfRun(w); }
    void mRefRel()
    {
        // The real part is the return value and the imaginary part is picked up from RefRelImag
        // after the call, so these two lines keep their order. A MediumRI of 0 becomes 1, since k
        // and xOfR multiply by it.
        w.RelIndexReal = materials::RefRel(w, w.Wavelength);
        w.RelIndexImag = w.RefRelImag;
        if (w.MediumRI == 0) w.MediumRI = 1;
    }
    // Radius and wavelength are both in micrometres, so their units cancel: radius 0.5, wavelength
    // 0.62832 and index 1 give a size parameter of 5. rOfX is the exact inverse, for sweeps where
    // the size parameter is given and the radius follows.
    void xOfR(double n) { w.SizeParam = w.MeanRadius * kTwoPi / w.Wavelength * n; }
    void rOfX(double n) { w.MeanRadius = w.Wavelength * w.SizeParam / (n * kTwoPi); }
    void k(double n)
    {
        // The factor 1e-6 turns micrometres into metres, so the wave number is per metre. The
        // square is renewed with it; W may replace that square afterwards.
        w.WaveNumber = n * kTwoPi / (w.Wavelength * 1e-6);
        w.WaveNumberSq = w.WaveNumber * w.WaveNumber;
    }
    // The divisor of the "Watts/sq.m." unit: k^2 d^2 / P.
    bool watts() const { return w.dlogIntensity && app::IsChecked(w.dlogIntensity->optWatts); }
    void W()
    {
        // Writes k squared divided by P/d^2 into WaveNumberSq, or plain k squared for the other
        // units, so WaveNumber must be up to date first. With P = 2 and d = 0.5 the factor is 8. A
        // zero distance or zero power gives 0, which intensities turns into a zero result instead
        // of dividing.
        double f = 1;
        if (watts()) {
            const double P = app::ValueOf(w.dlogIntensity->txtIncidentPD);
            const double d = app::ValueOf(w.dlogIntensity->txtDistance);
            f = d != 0 ? P / (d * d) : 0;
        }
        w.WaveNumberSq = f != 0 ? w.WaveNumber * w.WaveNumber / f : 0;
    }
    void abs()
    {
        // A positive imaginary index means an absorbing sphere. PolPass is left as it was
        // otherwise, so a caller that needs a definite value sets it before this call.
        if (w.RelIndexImag > 0) w.PolPass = 2;
    }

    // The coated sphere: the radii as the dialog gives them.
    void boxRadii()
    {
        // This method, coat and coatMedium use the coated-sphere dialog without testing the
        // pointer; set calls them just when its coated flag has confirmed that the dialog exists.
        w.CoreRadius = app::ValueOf(w.dlogCoatedSphere->txtCoreRadius);
        w.ShellRadius = app::ValueOf(w.dlogCoatedSphere->txtShellRadius);
    }
    // The coated sphere follows a swept radius: the overall radius is the sphere's, and the core
    // keeps the coating's thickness, the core/coating ratio or its own radius as chosen.
    void coat()
    {
        // The dialog radii serve as the pattern and are not written back, so each point starts
        // from the same pair. With core 0.4 and shell 0.5 in the boxes and a swept radius of 1, a
        // fixed thickness gives a core of 0.9, a fixed ratio 0.8 and a fixed core 0.4.
        const auto* d = w.dlogCoatedSphere;
        const double core = app::ValueOf(d->txtCoreRadius), shell = app::ValueOf(d->txtShellRadius);
        w.ShellRadius = w.MeanRadius;
        if (app::IsChecked(d->optFixedShell)) w.CoreRadius = w.MeanRadius - (shell - core);
        if (app::IsChecked(d->optFixedRatio)) w.CoreRadius = shell != 0 ? w.MeanRadius * core / shell : 0;
        if (app::IsChecked(d->optFixedCore)) w.CoreRadius = core;
    }
    // The coated-sphere medium, from the dialog until the first call has evaluated it.
    double coatMedium()
    {
        // The tests are written as "not greater than 0" so that a NaN is replaced as well as zero
        // and negative values. The result is therefore positive, and can be used as a divisor in
        // rOfX.
        if (!(w.CoatMediumRI > 0)) w.CoatMediumRI = app::ValueOf(w.dlogCoatedSphere->txtRImedium);
        if (!(w.CoatMediumRI > 0)) w.CoatMediumRI = 1;
        return w.CoatMediumRI;
    }

    // The sphere and light of point value v, family by family.
    void set(double v)
    {
        // Turns one x value into the run fields that the calculation reads. Each case first fixes
        // the wavelength, then the indices, then whichever of radius and size parameter follows
        // from the other; the coating and the angle selection come last because they build on
        // these.
        const int g = w.GraphType, sub = w.GraphSubType;
        const int ct = w.CalcType;
        const bool coated = ct == MethodCoatedSphere && w.dlogCoatedSphere;
        if (clamped(w) && v > w.XMax) v = w.XMax;
        switch (g) {
            case selection::FamilyWavelength:
                // The axis is in nanometres and the run works in micrometres: 550 becomes 0.55.
                w.Wavelength = v / 1000;
                SetMarkOfRun(w, w.mnuIntPol, false);
                if (coated) {
                    boxRadii();
                } else {
                    mRefRel();
                    xOfR(w.MediumRI);
                }
                w.WaveNumber = w.MediumRI * kTwoPi / (w.Wavelength * 1e-6);
                // The square of the wave number matters to intensities just in the watts unit,
                // where it must carry the distance and the incident power, so it is renewed for
                // that unit alone.
                if (watts()) W();
                break;
            case selection::FamilySize:
                w.Wavelength = lambdaBox();
                if (sub == selection::sizeScan::SizeParameter) {
                    w.SizeParam = v;
                    rOfX(w.MediumRI);
                } else {
                    // A diameter axis is halved here, so from this line on the run knows radii
                    // alone.
                    w.MeanRadius = sub == selection::sizeScan::Diameter ? v / 2 : v;
                    if (!coated) xOfR(w.MediumRI);
                }
                if (coated) {
                    coat();
                    // The coated sphere takes the wave number from its own medium index. Its
                    // square is not set in this branch; the call of W after it does that for both
                    // branches.
                    w.WaveNumber = coatMedium() * kTwoPi / (w.Wavelength * 1e-6);
                } else {
                    k(w.MediumRI);
                }
                W();
                break;
            case selection::FamilyRefractiveIndex:
                w.Wavelength = lambdaBox();
                // The swept value is the absolute real index of the sphere, while the imaginary
                // part stays at the box value. Both are divided by the medium index, so mediumBox
                // has to come before the two divisions.
                w.SphereRIReal = v;
                w.SphereRIImag = app::SphereIndexImagInBox(w);
                mediumBox();
                w.RelIndexReal = w.SphereRIReal / w.MediumRI;
                w.RelIndexImag = w.SphereRIImag / w.MediumRI;
                xOfR(w.MediumRI);
                k(w.MediumRI);
                W();
                break;
            case selection::FamilyConvergence:
                // PolPass goes back to 1 before abs, which raises it to 2 for an absorbing sphere;
                // a value left by an earlier run has no influence.
                w.PolPass = 1;
                w.Wavelength = lambdaBox();
                mBox();
                abs();
                xOfR(w.MediumRI);
                w.WaveNumberSq = 1;
                break;
            case selection::FamilyEfficiencyVsSize: {
                w.Wavelength = lambdaBox();
                mediumBox();
                if (ct == MethodMie || ct == MethodDebye) {
                    mBox();
                    abs();
                }
                if (ct == MethodInhomogeneous) w.PolPass = 0;
                const SizeGroup group = sizeGroupOf(sub);
                // The box is read again at each point, so a medium index left from an earlier
                // calculation does not win over the dialog. If the box holds nothing positive,
                // coatMedium on the next line falls back to 1.
                if (coated) w.CoatMediumRI = app::ValueOf(w.dlogCoatedSphere->txtRImedium);
                const double n = coated ? coatMedium() : w.MediumRI;
                if (group == SizeGroup::SizeParameter) {
                    w.SizeParam = v;
                    rOfX(n);
                } else {
                    w.MeanRadius = group == SizeGroup::Diameter ? v / 2 : v;
                    if (!coated) xOfR(n);
                }
                if (coated) coat();
                // Cleared before the calculation, so the extinction of the previous point cannot
                // pass for the result of this one.
                w.QextResult = 0;
                k(w.MediumRI);
                break;
            }
            case selection::FamilyEfficiencyVsWavelength:
                w.Wavelength = v / 1000;
                // The coated sphere takes its radii and medium from the dialog and leaves the case
                // early, without a relative index or a size parameter.
                if (coated) {
                    boxRadii();
                    k(coatMedium());
                    break;
                }
                mRefRel();
                abs();
                k(w.MediumRI);
                xOfR(w.MediumRI);
                break;
            case selection::FamilyAsymmetry:
                if (sub == selection::sweep::Radius) {
                    w.MeanRadius = v;
                    w.Wavelength = lambdaBox();
                    mBox();
                    abs();
                    w.WaveNumberSq = w.WaveNumber * w.WaveNumber;
                    xOfR(w.MediumRI);
                } else if (sub == selection::sweep::SizeParameter) {
                    w.Wavelength = lambdaBox();
                    mediumBox();
                    mBox();
                    abs();
                    k(w.MediumRI);
                    w.SizeParam = v;
                    rOfX(w.MediumRI);
                } else {
                    w.Wavelength = v / 1000;
                    mRefRel();
                    k(w.MediumRI);
                    xOfR(w.MediumRI);
                }
                break;
            case selection::FamilyAlbedo:
                if (sub == selection::sweep::Radius) {
                    w.MeanRadius = v;
                    w.Wavelength = lambdaBox();
                    mBox();
                    abs();
                    xOfR(w.MediumRI);
                    w.WaveNumberSq = 1;
                } else if (sub == selection::sweep::SizeParameter) {
                    w.SizeParam = v;
                    w.Wavelength = lambdaBox();
                    mBox();
                    abs();
                    rOfX(w.MediumRI);
                    k(w.MediumRI);
                } else {
                    w.Wavelength = v / 1000;
                    mRefRel();
                    xOfR(w.MediumRI);
                    k(w.MediumRI);
                }
                break;
            case selection::FamilyScatteredPower: {
                w.PolPass = 0;
                w.XStep = app::ValueOf(w.txtF9_step);
                // Angle indices count from 1 at 0 degrees: with a step of 0.5, a range of 10 to 20
                // degrees becomes the indices 21 to 41. Rounding absorbs the small error of the
                // division.
                w.SelAngleFirst = int(platform::RoundHalfEven(app::ValueOf(w.txtF9_min) / w.XStep + 1));
                w.SelAngleLast = int(platform::RoundHalfEven(app::ValueOf(w.txtF9_max) / w.XStep + 1));
                // For the coated and the inhomogeneous sphere no relative index is set in this
                // case.
                const bool ownIndex = ct != MethodCoatedSphere && ct != MethodInhomogeneous;
                if (sub == selection::power::Wavelength) {
                    w.Wavelength = v / 1000;
                    if (ownIndex) mRefRel();
                    // With the wavelength on the axis, the radius of the sphere is read from the
                    // txtAngle box.
                    w.MeanRadius = app::ValueOf(w.txtAngle);
                } else {
                    w.MeanRadius = sub == selection::power::Diameter ? v / 2 : v;
                    w.Wavelength = lambdaBox();
                    if (ownIndex) {
                        mediumBox();
                        mBox();
                    }
                }
                xOfR(w.MediumRI);
                break;
            }
            default: break;
        }
        // The coated sphere in the families that sweep g, the albedo and the scattered power.
        if (coated && g == selection::FamilyAsymmetry) {
            // A wavelength sweep keeps the radii of the dialog. With radius or size parameter
            // swept, the coating follows the new radius, and the wave number set in the switch is
            // replaced by one in the coated sphere's medium.
            if (sub == selection::sweep::Wavelength) {
                boxRadii();
            } else {
                coat();
                k(coatMedium());
            }
        } else if (coated && (g == selection::FamilyAlbedo || g == selection::FamilyScatteredPower)) {
            coat();
        }
        // The angle selection: one angle, or the three angles of the back-scattering graphs.
        if (g != selection::FamilyScatteredPower) {
            // The scattered power is left out because it set its own index range above and
            // ParameterSweep set its angle step.
            w.SelAngleLast = w.SelAngleFirst;
            if (twoPointGrid(g, sub)) {
                // Two points per 90 degrees make the step below exactly 90 degrees, so the indices
                // 1, 2 and 3 are 0, 90 and 180 degrees. With 91 points per 90 degrees the step
                // would be 1 degree.
                w.PointsPer90 = 2;
                w.SelAngleFirst = 1;
                w.SelAngleLast = 3;
            }
            w.AngleStep = kHalfPi / (w.PointsPer90 - 1);
        }
    }
};

// 1 / V for a sphere of radius r micrometres, per cubic centimetre; 0 for no volume.
double perVolume(double r)
{
    // The radius is converted to metres, and the final 1e-6 turns "per cubic metre" into "per
    // cubic centimetre". A radius of 1 gives a volume of about 4.19e-18 and a result of about
    // 2.39e11.
    const double V = 4.0 / 3.0 * kPi * std::pow(1e-6 * r, 3);
    return V > 0 && std::isfinite(V) ? 1e-6 / V : 0;
}

// Reading outside the array gives 0, and put drops a write outside it, so the result functions can
// use a point index without checking the array sizes themselves.
double at(const std::vector<double>& v, int i) { return i >= 0 && std::size_t(i) < v.size() ? v[std::size_t(i)] : 0; }
void put(std::vector<double>& v, int i, double x)
{
    if (i >= 0 && std::size_t(i) < v.size()) v[std::size_t(i)] = x;
}
// An angle index outside the array counts as a zero amplitude.
numerics::ComplexPair amp(const numerics::AmplitudeArray& a, int j)
{
    return j >= 0 && std::size_t(j) < a.size() ? a[std::size_t(j)] : numerics::ComplexPair{0.0, 0.0};
}

// The method of the point over the selected angles; CalcFirst and CalcLast name the computed
// points of the sweep again afterwards.
void callMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2)
{
    // The method takes its angle range from CalcFirst and CalcLast, the same fields that name the
    // sweep points elsewhere. They are lent for the call and put back, so the redraw does not
    // mistake an angle range for the range of points.
    const int first = w.CalcFirst, last = w.CalcLast;
    w.CalcFirst = w.SelAngleFirst;
    w.CalcLast = w.SelAngleLast;
    CallMethod(w, S1, S2);
    w.CalcFirst = first;
    w.CalcLast = last;
}

// Runs one sphere, or the whole size distribution, for the point that Point has prepared. The
// results stay in the window: the amplitudes in S1Amp and S2Amp, the efficiencies in QextResult,
// QscaResult and QbackResult, from where results picks them up.
void calculate(app::MainWindow& w, int i)
{
    const int g = w.GraphType;
    const bool disperse = app::IsChecked(w.optDisp);
    const bool storesIndex = g == selection::FamilyEfficiencyVsWavelength && w.CalcType < MethodCoatedSphere;
    if (!disperse) callMethod(w, w.S1Amp, w.S2Amp);
    if (storesIndex && std::size_t(i) < w.SweepSphereRI.size()) {
        // The relative index is multiplied back by the medium index so that the absolute index of
        // the sphere is stored: 1.2 in a medium of 1.25 is kept as 1.5.
        w.SweepSphereRI[std::size_t(i)] = {w.RelIndexReal * w.MediumRI, w.RelIndexImag * w.MediumRI};
        put(w.SweepMediumRI, i, w.MediumRI);
    }
    if (disperse) sizes::DispCalc(w);

    // The hidden differences of the Debye series from a reference method over the selected angles.
    if (DebyeComparisonOn(w)) {
        // The comparison works on angles too, so the range is exchanged and restored in the same
        // way as in callMethod.
        const int first = w.CalcFirst, last = w.CalcLast;
        w.CalcFirst = w.SelAngleFirst;
        w.CalcLast = w.SelAngleLast;
        SubtractDebyeFromComparison(w, w.S1Amp, w.S2Amp);
        w.CalcFirst = first;
        w.CalcLast = last;
    }
}

// Sums the power over the selected angle bands, each band adding P0/k^2 times its solid angle
// times the intensity. The first three curves are indexed by angle and hold the pattern of the
// latest point; the next three are indexed by point and hold the powers.
void scatteredPower(app::MainWindow& w, int i)
{
    double P1 = 0, P2 = 0, P3 = 0;
    // Point::set leaves the wave number of an uncoated or coated sphere unset for this family, so
    // it is worked out here from the medium index and wavelength.
    w.WaveNumber = kTwoPi * w.MediumRI / (w.Wavelength * 1e-6);
    w.WaveNumberSq = w.WaveNumber * w.WaveNumber;
    // Without the incident light dialog the incident power density is 1.
    const double P0 = w.dlogIncident ? app::ValueOf(w.dlogIncident->txtIncidentPD) : 1.0;
    const double F = w.WaveNumberSq != 0 ? P0 / w.WaveNumberSq : 0;
    const bool magnitude = w.dlogIntensity && app::IsChecked(w.dlogIntensity->optStheta);
    for (int n = w.SelAngleFirst; n <= w.SelAngleLast; ++n) {
        const auto s1 = amp(w.S1Amp, n), s2 = amp(w.S2Amp, n);
        double a = 0, b = 0;
        numerics::ComplexAbs(s1[0], s1[1], a);
        numerics::ComplexAbs(s2[0], s2[1], b);
        // The amplitudes are squared to intensities unless the magnitude unit is chosen; in that
        // case the sums below are formed from the magnitudes.
        if (!magnitude) {
            a *= a;
            b *= b;
        }
        put(w.Curve1, n, a);
        put(w.Curve2, n, b);
        put(w.Curve3, n, (a + b) / 2);
        const double omega = BandSolidAngle(n, w.AngleStep);
        P1 += F * omega * a;
        P2 += F * omega * b;
        P3 += F * omega * (a + b) / 2;
    }
    w.AngleLoop = w.SelAngleLast + 1;
    double X = 1;
    // With constant volume, the powers of one sphere are multiplied by the number of such spheres
    // that fill a cubic centimetre.
    if (app::IsChecked(w.mnuConstantVolume)) X = perVolume(w.MeanRadius);
    put(w.Curve4, i, P1 * X);
    put(w.Curve5, i, P2 * X);
    put(w.Curve6, i, P3 * X);
}

void intensities(app::MainWindow& w, int i)
{
    const int j = w.SelAngleFirst;
    const auto s1 = amp(w.S1Amp, j), s2 = amp(w.S2Amp, j);
    double c1 = 0, c2 = 0;
    numerics::ComplexAbs(s1[0], s1[1], c1);
    numerics::ComplexAbs(s2[0], s2[1], c2);
    // The complex amplitudes are kept before any unit is applied, so they do not depend on the
    // unit chosen for the curves.
    if (std::size_t(i) < w.SweepS1.size()) w.SweepS1[std::size_t(i)] = s1;
    if (std::size_t(i) < w.SweepS2.size()) w.SweepS2[std::size_t(i)] = s2;
    const bool watts = w.dlogIntensity && app::IsChecked(w.dlogIntensity->optWatts);
    const bool magnitude = w.dlogIntensity && app::IsChecked(w.dlogIntensity->optStheta);
    // Watts takes precedence over the magnitude unit. WaveNumberSq already contains d^2/P here, so
    // one division gives the scaled intensity. Without either option an amplitude of magnitude 3
    // is stored as 9, and with the magnitude unit as 3.
    if (watts) {
        c1 = w.WaveNumberSq != 0 ? c1 * c1 / w.WaveNumberSq : 0;
        c2 = w.WaveNumberSq != 0 ? c2 * c2 / w.WaveNumberSq : 0;
    } else if (!magnitude) {
        c1 *= c1;
        c2 *= c2;
    }
    double c3 = (c1 + c2) / 2;
    if (app::IsChecked(w.mnuAmpPhase)) {
        double p1 = 0, p2 = 0, p3 = 0;
        numerics::PolarAngleDeg(s1[0], s1[1], p1);
        numerics::PolarAngleDeg(s2[0], s2[1], p2);
        // The third phase belongs to the mean of the two complex amplitudes, not to the mean of
        // the two angles. For equal magnitudes at 170 and -170 degrees the angles would average to
        // 0, while the mean amplitude points to 180.
        numerics::PolarAngleDeg((s1[0] + s2[0]) / 2, (s1[1] + s2[1]) / 2, p3);
        put(w.Curve4, i, p1);
        put(w.Curve5, i, p2);
        put(w.Curve6, i, p3);
    }
    if (app::IsChecked(w.mnuIntPol)) {
        const double sum = c1 + c2;
        // The degree of polarization: intensities 3 and 1 give 0.5, and a dark point gives 0
        // instead of a division by zero. It is written after the phases and replaces them if both
        // marks are set.
        put(w.Curve4, i, (c1 != 0 || c2 != 0) && sum != 0 ? (c1 - c2) / sum : 0);
        put(w.Curve5, i, 0);
        put(w.Curve6, i, 0);
    }
    // The volume factor comes after the polarization, whose ratio would not change with a common
    // factor.
    if (w.GraphType == selection::FamilySize && app::IsChecked(w.mnuConstantVolume)) {
        const double X = perVolume(w.MeanRadius);
        c1 *= X;
        c2 *= X;
        c3 *= X;
    }
    put(w.Curve1, i, c1);
    put(w.Curve2, i, c2);
    put(w.Curve3, i, c3);
}

void efficiencies(app::MainWindow& w, int i)
{
    const int g = w.GraphType, sub = w.GraphSubType;
    const double r = w.MeanRadius;
    // The geometric cross-section in square metres, the radius being in micrometres: a radius of 1
    // gives about 3.14e-12.
    const double area = kPi * r * r * 1e-12;
    const double qext = w.QextResult, qsca = w.QscaResult, qback = w.QbackResult;
    double c1 = 0, c2 = 0, c3 = 0;
    bool written = true;
    const bool size = g == selection::FamilyEfficiencyVsSize;
    // Each condition chooses its test by family: against size a quantity has three sub-types, one
    // for each axis, and against wavelength just one. The range tests further down depend on the
    // order of the size sub-types.
    if (size ? (sub == es::QRadius || sub == es::QSizeParameter || sub == es::QDiameter) : sub == ew::Q) {
        c1 = qext;
        c2 = qsca;
        // Absorption is extinction less scattering; the cross-sections below follow the same rule.
        c3 = qext - qsca;
    } else if (size ? (sub == es::CRadius || sub == es::CSizeParameter || sub == es::CDiameter) : sub == ew::C) {
        c1 = area * qext;
        c2 = area * qsca;
        c3 = c1 - c2;
    } else if (size ? (sub >= es::QbackRadius && sub <= es::QbackSizeParameter) : sub == ew::Qback) {
        c1 = qback;
    } else if (size ? (sub >= es::QradarRadius && sub <= es::QradarSizeParameter) : sub == ew::Qradar) {
        c1 = 4 * kPi * qback;
    } else if (size ? (sub >= es::CradarRadius && sub <= es::CradarSizeParameter) : sub == ew::Cradar) {
        c1 = 4 * kPi * qback * area;
    } else {
        written = false;
    }
    // A sub-type outside these groups leaves the curves of the point untouched.
    if (!written) return;
    if (app::IsChecked(w.mnuConstantVolume)) {
        // Per unit volume of sphere material; a sphere with no size or no extinction adds nothing.
        const double f = qext != 0 && r != 0 ? (1 - w.GResult) * (qsca / qext) * (0.75 / r) : 0;
        c1 *= f;
        c2 *= f;
        c3 *= f;
    }
    put(w.Curve1, i, c1);
    put(w.Curve2, i, c2);
    put(w.Curve3, i, c3);
}

void results(app::MainWindow& w, int i)
{
    const int g = w.GraphType;
    const bool disperse = app::IsChecked(w.optDisp);
    if (g == selection::FamilyAsymmetry) {
        // With a size distribution the value of the point is read from Curve4; a single sphere
        // gives it through GResult.
        put(w.Curve1, i, disperse ? at(w.Curve4, i) : w.GResult);
        put(w.Curve2, i, 0);
        put(w.Curve3, i, 0);
    } else if (g == selection::FamilyAlbedo) {
        // The ratio of scattering to extinction, with 0 for a sphere that has no extinction.
        put(w.Curve1, i, disperse ? at(w.Curve4, i) : w.QextResult != 0 ? w.QscaResult / w.QextResult : 0);
        put(w.Curve2, i, 0);
        put(w.Curve3, i, 0);
    } else if (g == selection::FamilyScatteredPower) {
        scatteredPower(w, i);
    } else if (disperse || g == selection::FamilyConvergence) {
        // The distribution run or the series itself has stored the point.
    } else if (g <= selection::FamilyRefractiveIndex) {
        intensities(w, i);
    } else if (g == selection::FamilyEfficiencyVsSize || g == selection::FamilyEfficiencyVsWavelength) {
        efficiencies(w, i);
    }
}

void sizeArrays(app::MainWindow& w)
{
    const int g = w.GraphType;
    // Points count from 1, so the arrays need one element more than the last index; element 0
    // belongs to no point. At least one point is provided for even if XLast is smaller.
    const std::size_t n = std::size_t(std::max(w.XLast, 1)) + 1;
    // Cleared in slices with visits of the event loop: ten million points are over a gigabyte.
    for (auto* c : {&w.Curve1, &w.Curve2, &w.Curve3, &w.Curve4, &w.Curve5, &w.Curve6}) ClearArray(w, *c, n);
    ClearArray(w, w.Curve7, n + 1);
    const bool indices = g == selection::FamilyWavelength || g == selection::FamilySize ||
                         g == selection::FamilyEfficiencyVsSize || g == selection::FamilyEfficiencyVsWavelength;
    if (indices && w.CalcType <= MethodCoatedSphere) {
        ClearArray(w, w.SweepSphereRI, n);
        ClearArray(w, w.SweepMediumRI, n);
    }
    // The amplitude arrays hold every angle index the points compute: the selected angle of the
    // grid of the angle box, or the three of the back-scattering graphs.
    const std::size_t angles = std::size_t(std::max({w.XLast, 2 * w.PointsPer90 - 1, 3, w.SelAngleLast})) + 1;
    for (auto* a : {&w.S1Amp, &w.S2Amp}) ClearArray(w, *a, angles);
    for (auto* a : {&w.SweepS1, &w.SweepS2}) ClearArray(w, *a, n);
}

void drawSweep(app::MainWindow& w)
{
    const int g = w.GraphType, sub = w.GraphSubType;
    // A stopped sweep draws nothing.
    if (w.PlotType == PlotStop) return;
    const bool disperse = app::IsChecked(w.optDisp);
    const bool twoPanels = app::IsChecked(w.mnuAmpPhase) || app::IsChecked(w.mnuIntPol);
    auto split = [&w] {
        graph::SplitLayout layout;
        layout.keepAxisTop = true;
        graph::SplitPanels(w, layout);
    };
    // Coefficient sweeps have curves of their own, as real and imaginary part, and pass an empty
    // third curve. The options are tested separately, so more than one graph can be drawn in turn.
    if (CoefficientSweep(w)) {
        std::vector<double> none;
        const auto* d = w.dlogMieAnBn;
        if (!d) return;
        if (app::IsChecked(d->optAnBn) || app::IsChecked(d->optR121))
            graph::Display(w, w.CoefCurveRe, w.CoefCurveIm, none);
        if (app::IsChecked(d->optT21)) graph::Display(w, w.T21CurveRe, w.T21CurveIm, none);
        if (app::IsChecked(d->optT12)) graph::Display(w, w.T12CurveRe, w.T12CurveIm, none);
        return;
    }
    if (g == selection::FamilyWavelength) {
        if (sub == selection::wavelength::Intensity) {
            // For the wavelength intensities the split panels come before the distribution curves;
            // in the other families, below, the distribution is tested first.
            if (twoPanels) split();
            else if (disperse) graph::Display(w, w.Curve4, w.Curve5, w.Curve6);
            else graph::Display(w, w.Curve1, w.Curve2, w.Curve3);
        } else if (sub == selection::wavelength::Matrix) {
            graph::Mueller(w);
        }
        return;
    }
    if (disperse || g == selection::FamilyScatteredPower) graph::Display(w, w.Curve4, w.Curve5, w.Curve6);
    else if (!twoPanels) graph::Display(w, w.Curve1, w.Curve2, w.Curve3);
    else split();
}

// The efficiency impulse response: one point per frequency bin of the pulse's band, at the bin's
// wavelength; the spectrum times Qext and times Qsca goes back to time after the loop. A stop
// ends the loop but the responses are still formed from the bins computed so far, the others
// contributing nothing.
void efficiencyImpulse(app::MainWindow& w)
{
    // A pulse is needed before its band can be swept; the dialog's settings make it when no run
    // has kept one (and say why when they cannot).
    if (!w.ImpulsePulse.bandFound && w.dlogImpulse) timedomain::ImpulseCalc(w, true);
    const timedomain::Pulse& pulse = w.ImpulsePulse;
    const int N = pulse.settings.points;
    const int first = pulse.ImpulseFirstIndex, last = pulse.ImpulseLastIndex;
    // These conditions protect the later indexing and the transform: the length must be a power of
    // two, and the band must lie inside the spectrum arrays. Bin 0 is excluded because a frequency
    // of zero has no finite wavelength.
    if (!pulse.bandFound || !numerics::IsPowerOfTwo(N) || first < 1 || last < first || last >= N ||
        pulse.spectrumRe.size() < std::size_t(N) || pulse.spectrumIm.size() < std::size_t(N)) {
        w.PlotType = PlotStop;
        return;
    }
    // A sampling factor that is not positive counts as 1.
    const double s = pulse.settings.samplingFactor > 0 ? pulse.settings.samplingFactor : 1;
    w.FftPoints = N;
    w.TimeStep = pulse.TimeStep;
    w.ImpulseFactor = pulse.ImpulseFactor;
    Array_Size(w);
    w.XFirst = first;
    w.XLast = last;
    if (!app::AngleDelta(w)) return;
    w.CalcFirst = w.XFirst;
    w.CalcLast = w.XLast;
    // The amplitudes are indexed by angle alone, so their size does not depend on the number of
    // frequency bins.
    const std::size_t angles = std::size_t(std::max({2 * w.PointsPer90 - 1, 3, w.SelAngleLast})) + 1;
    for (auto* a : {&w.S1Amp, &w.S2Amp}) a->assign(angles, numerics::ComplexPair{0.0, 0.0});
    if (w.CalcType <= MethodCoatedSphere) {
        w.SweepSphereRI.assign(std::size_t(N) + 1, numerics::ComplexPair{0.0, 0.0});
        w.SweepMediumRI.assign(std::size_t(N) + 1, 0.0);
    }
    const double lambda0 = app::ValueOf(w.txtLambda);
    // One reference value is formed from the whole pulse spectrum before the loop, so every bin is
    // scaled alike.
    const double R = ImpulseReference(pulse.spectrumRe, pulse.spectrumIm, N, int(std::lround(s)));
    Point point{w};
    for (w.SweepLoop = w.XFirst; w.SweepLoop <= last; w.SweepLoop += 1) {
        if (!pointBegins(w)) continue;
        const int i = int(w.SweepLoop);
        w.Wavelength = ImpulseColumnWavelength(N, i, s, lambda0);
        // The index comes first because it also settles the medium index that k and xOfR use.
        point.mRefRel();
        point.abs();
        point.k(w.MediumRI);
        point.xOfR(w.MediumRI);
        // This loop does not go through Point::set, so the single angle and its step are chosen
        // here.
        w.SelAngleLast = w.SelAngleFirst;
        w.AngleStep = kHalfPi / (w.PointsPer90 - 1);
        calculate(w, i);
        // A point the stop cut short is not a result.
        if (w.PlotType == PlotStop) continue;
        const ImpulseSample q = ImpulseSampleOf(pulse.spectrumRe[std::size_t(i)], pulse.spectrumIm[std::size_t(i)],
                                                w.WaveNumber, w.QextResult, w.QscaResult, R);
        if (w.MapPerp.inside(i, 0)) {
            // Column 0 of the grids serves as storage for the spectra: MapPerp and MapPerpG take
            // the real and imaginary part of the extinction, MapPar and MapParG those of the
            // scattering. They are read back below for the transform.
            w.MapPerp(i, 0) = q.extRe;
            w.MapPerpG(i, 0) = q.extIm;
            w.MapPar(i, 0) = q.scaRe;
            w.MapParG(i, 0) = q.scaIm;
        }
        put(w.QImpulseCurve1, i, q.ext);
        put(w.QImpulseCurve2, i, q.sca);
        put(w.QImpulseCurve3, i, q.abs);
    }

    graph::Display(w, w.QImpulseCurve1, w.QImpulseCurve2, w.QImpulseCurve3);
    // Each response back to time, sample N/2 of the output being time 0 of the transform. The
    // absorption is the transform of the difference of the two spectra.
    std::vector<double> re(std::size_t(N), 0.0), im(std::size_t(N), 0.0), outRe(std::size_t(N), 0.0),
        outIm(std::size_t(N), 0.0);
    auto column = [&](const FloatGrid& g, std::vector<double>& v) {
        for (int t = 0; t < N; ++t) v[std::size_t(t)] = g.inside(t, 0) ? double(g(t, 0)) : 0.0;
    };
    // Transforms whatever re and im hold at the time of the call, so each caller fills them first.
    // If the transform fails, the curve keeps its earlier content.
    auto toTime = [&](std::vector<double>& curve) {
        if (!numerics::FourierTransform(N, re.data(), im.data(), outRe.data(), outIm.data(), true)) return;
        if (curve.size() < std::size_t(N)) curve.resize(std::size_t(N), 0.0);
        for (int t = 0; t < N; ++t) {
            // Swaps the two halves of the output so that time 0 lies in the middle: with N = 8,
            // position 4 takes sample 0 and position 0 takes sample 4.
            const std::size_t m = std::size_t((t + N / 2) % N);
            curve[std::size_t(t)] = std::sqrt(outIm[m] * outIm[m] + outRe[m] * outRe[m]);
        }
    };
    column(w.MapPerp, re);
    column(w.MapPerpG, im);
    toTime(w.Curve1);
    // The extinction spectrum is copied before re and im are filled with the scattering, because
    // the absorption needs both.
    std::vector<double> extRe = re, extIm = im;
    column(w.MapPar, re);
    column(w.MapParG, im);
    toTime(w.Curve2);
    for (std::size_t t = 0; t < std::size_t(N); ++t) {
        // The difference is taken on the complex spectra, before the magnitude is formed;
        // subtracting the two finished magnitude curves would lose their phases and give another
        // result.
        re[t] = extRe[t] - re[t];
        im[t] = extIm[t] - im[t];
    }
    toTime(w.Curve3);

    graph::ImpulsePlotWindow* ip = graph::ImpulsePlot(w);
    if (!ip) return;
    ip->txtXmin->setText(app::TextOf(w.txtF9_min));
    ip->txtXmax->setText(app::TextOf(w.txtF9_max));
    platform::dialogs().ShowModal(ip);
    graph::IPgraph(w);
}

}  // namespace

void ParameterSweep(app::MainWindow& w)
{
    const int g = w.GraphType, sub = w.GraphSubType;
    // These two graphs have run functions of their own and use none of the set-up below.
    if (g == selection::FamilyWavelength && sub == selection::wavelength::DebyeAnalysis) return DebyeAnalysis(w);
    if (g == selection::FamilyEfficiencyVsWavelength && sub == ew::ImpulseResponse) return efficiencyImpulse(w);
    const bool logSteps = logStepsFor(w);
    const double xMin = app::ValueOf(w.txtXmin), xMax = app::ValueOf(w.txtXmax);

    // Set-up. The run was refused before it started when the range makes no sweep.
    const std::optional<SweepPoints> points = SweepPointsOf(logSteps, xMin, xMax, app::ValueOf(w.cboStep));
    if (!points) {
        w.PlotType = PlotStop;
        return;
    }
    w.XFirst = 1;
    w.XLast = points->XLast;
    // Linear steps leave the ratio of an earlier logarithmic sweep in place.
    w.StepRatio = logSteps ? points->StepRatio : w.StepRatio;
    w.CalcXMin = w.XMin;
    w.CalcXMax = w.XMax;
    const bool coefficients = CoefficientSweep(w);
    // Convergence is one calculation at one point, whose partial sums form the curve, unless
    // coefficients are swept.
    if (g == selection::FamilyConvergence && !coefficients) w.XLast = 1;
    // With the axis starting at 0, point 1 would be a sphere of no size, so the sweep starts at
    // point 2.
    if (g == selection::FamilyEfficiencyVsSize && w.XMin == 0) w.XFirst = 2;
    if (!app::AngleDelta(w)) return;
    w.CalcFirst = w.XFirst;
    w.CalcLast = w.XLast;
    if (g == selection::FamilyScatteredPower) {
        w.XStep = app::ValueOf(w.txtF9_step);
        // A step of 0.5 degrees gives 181 points per 90 degrees. The grid and the last angle index
        // must be known before sizeArrays, which sizes the amplitude arrays from them.
        w.PointsPer90 = int(platform::RoundHalfEven(90 / w.XStep + 1));
        w.AngleStep = w.XStep * kPi / 180;
        w.SelAngleLast = int(platform::RoundHalfEven(app::ValueOf(w.txtF9_max) / w.XStep + 1));
    }
    sizeArrays(w);
    if (coefficients) SizeCoefficientCurves(w, std::size_t(std::max(w.XLast, 1)) + 1);
    bool orderRefused = false;
    if (g == selection::FamilyScatteredPower) {
        // The first three curves hold the angular pattern in this family, so they may need more
        // room than the sweep points gave them: 362 elements for a step of 0.5 degrees. They are
        // just enlarged, not shortened.
        const std::size_t t = std::size_t(2 * w.PointsPer90 - 1) + 1;
        for (auto* c : {&w.Curve1, &w.Curve2, &w.Curve3})
            if (c->size() < t) c->resize(t, 0.0);
    }
    Point point{w};
    const int last = w.XLast;
    // The step the points were counted with, read once: every point lies on the same grid.
    const double step = app::ValueOf(w.cboStep);
    for (w.SweepLoop = w.XFirst; w.SweepLoop <= last; w.SweepLoop += 1) {
        if (!pointBegins(w)) continue;
        const int i = int(w.SweepLoop);
        const double v = SweepValue(logSteps, w.XMin, step, w.StepRatio, i);
        // The coefficient graphs need no scattering calculation, so the point is finished here.
        if (coefficients) {
            CoefficientPoint(w, i, v, orderRefused);
            continue;
        }
        // The three calls pass the point on through the window: set prepares sphere and light,
        // calculate leaves amplitudes and efficiencies, and results turns them into curve values.
        // They cannot change places.
        point.set(v);
        calculate(w, i);
        // A point the stop cut short is not a result.
        if (w.PlotType == PlotStop) continue;
        results(w, i);
    }
    (void)sub;
    // The series has recorded its partial sums at every order it summed (their count is in the
    // x-maximum box): the y range and every redraw take all of them, not the single point.
    if (g == selection::FamilyConvergence && !coefficients && w.PlotType != PlotStop) {
        const double orders = app::ValueOf(w.txtXmax);
        const int stored = int(w.Curve3.size()) - 1;
        // The orders are limited to what the curve can hold: with 101 elements, 60 in the box
        // gives 60 and 250 gives 100.
        if (orders >= 1 && stored >= 1) w.CalcLast = int(std::min(double(stored), std::floor(orders)));
    }
    drawSweep(w);
}

}  // namespace run
