/*
 * Couples the approximate scattering methods to the main window: values are read from its fields
 * and widgets, packed into a context struct and handed to a numerical core. Amplitudes travel
 * through the arrays the caller passes in, efficiencies are written into the window by reference,
 * and scalars left in the context are copied back afterwards. The contexts hold pointers and
 * callbacks into the window, so it must outlive the core call. Input checks return false and set
 * ErrorFlag, while a run that cannot go on sets PlotType to PlotStop. RaysCheck runs before the
 * orders of a ray or Airy run are collected.
 */
#include "rayoptics/RayMethods.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/Inputs.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "debye/Debye.h"
#include "debye/DebyeSeries.h"
#include "numerics/Airy.h"
#include "numerics/Bessel.h"
#include "numerics/Complex.h"
#include "numerics/Constants.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "rayoptics/RainbowAiry.h"
#include "rayoptics/RayOptics.h"
#include "run/Codes.h"
#include "run/Run.h"
#include "run/StopPoll.h"

namespace rayoptics {

namespace {

// With RITyped nonzero the caption is the method alone; otherwise the names in Sphere and Medium
// follow it.
void writeCaption(app::MainWindow& w, const QString& method)
{
    if (w.RITyped != 0) w.setWindowTitle(method);
    else w.setWindowTitle(method + QStringLiteral(":  ") + w.Sphere + QStringLiteral(" in ") + w.Medium);
}

ApproxContext approxContext(app::MainWindow& w)
{
    // The pointers and lambdas below refer to w, not to this local struct, so returning it by
    // value is harmless as long as w stays alive.
    ApproxContext ctx;
    ctx.angleStep = w.AngleStep;
    ctx.diffractionMode = w.DiffractionMode;
    // The flag comes from the text box, while the cores are given RelIndexImag as the number; the
    // two are separate sources.
    ctx.indexComplex = app::ValueOf(w.txtRefractImag) != 0;
    ctx.angleLoop = &w.AngleLoop;
    ctx.orderLoop = &w.OrderLoop;
    ctx.yield = [] { platform::DoEvents(); };
    ctx.stopRequested = [&w] { return run::PollStop(w); };
    return ctx;
}

// The progress of the methods that count their steps per selected order and angle: ProgressDone
// of ProgressTotal, which start at 0 and at the orders times the angles of the run.
std::function<void(double, double)> orderProgress(app::MainWindow& w, std::size_t orders)
{
    w.ProgressDone = 0;
    // The product is formed in double, so many orders on a fine grid cannot overflow int. With 3
    // orders and angles 0 to 180 the total is 3 * 181 = 543.
    w.ProgressTotal = double(orders) * (w.CalcLast - w.CalcFirst + 1);
    // The callback stores the total the core reports, so a core that counts differently replaces
    // the estimate made above.
    return [&w](double done, double total) {
        w.ProgressDone = done;
        w.ProgressTotal = total;
        run::Progress(w, done, total, 0);
    };
}

Families familiesChosen(const app::MainWindow& w)
{
    const dlogGO* d = w.dlogGO;
    // The dialog may not exist yet; then, as when none of the tested buttons is checked, all
    // families are taken. The first checked button in this order decides.
    if (!d) return Families::All;
    if (app::IsChecked(d->optRayA)) return Families::A;
    if (app::IsChecked(d->optRayB)) return Families::B;
    if (app::IsChecked(d->optRayC)) return Families::C;
    if (app::IsChecked(d->optRayD)) return Families::D;
    if (app::IsChecked(d->optRaysAB)) return Families::AB;
    return Families::All;
}

GouyTable gouyChosen(const app::MainWindow& w)
{
    const dlogGO* d = w.dlogGO;
    // No dialog and no checked button both mean that no Gouy table is applied.
    if (!d) return GouyTable::None;
    if (app::IsChecked(d->optGouyC)) return GouyTable::C;
    if (app::IsChecked(d->optGouyBC)) return GouyTable::BC;
    return GouyTable::None;
}

// A million sources lie far closer than any wavelength across the diameters a run can take, and
// cost a million terms at each angle.
constexpr int32_t kMaxSources = 1000000;

// The source count of the aperture model as its box gives it; false when it is no count.
bool sourceCount(const app::MainWindow& w, int& n)
{
    int32_t v = 0;
    // The range 1 .. kMaxSources is enforced by the conversion itself. On failure n keeps the
    // caller's value, so callers must test the result before using it.
    if (!platform::tryCLng(app::ValueOf(w.txtAngle), v, 1, kMaxSources)) return false;
    n = v;
    return true;
}

}  // namespace

std::vector<int> SelectedOrders(const app::MainWindow& w)
{
    std::vector<int> orders;
    const QString text = app::TextOf(w.cboRays);
    if (text == QLatin1String("Multiple")) {
        // RayP may reach past the flags that exist, so the smaller bound wins. An empty
        // RaySelected gives -1 and the loop does not run.
        const int top = std::min<int>(w.RayP, int(w.RaySelected.size()) - 1);
        for (int p = 0; p <= top; ++p)
            if (w.RaySelected[std::size_t(p)] == 1) orders.push_back(p);
        return orders;
    }
    // The box is read as the Debye series reads it; an order beyond its limit traces nothing (the
    // input check refuses it before a run).
    const double rounded = debye::TermBoxValue(w);
    // The comparison is negated so that a NaN is turned away as well; converting a NaN or a huge
    // value to int would be undefined.
    if (!(std::fabs(rounded) <= debye::kMaxDebyeTerm)) return orders;
    const int v = int(rounded);
    // A value of 3 gives the single order 3, while -3 gives 0, 1, 2, 3. Zero takes the first
    // branch and gives order 0 alone.
    if (v >= 0) {
        orders.push_back(v);
    } else {
        for (int p = 0; p <= -v; ++p) orders.push_back(p);
    }
    return orders;
}

void RayleighMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2)
{
    ApproxContext ctx = approxContext(w);
    writeCaption(w, QStringLiteral("Rayleigh scattering"));
    // The four efficiency results land directly in the window; the angle scalars come back through
    // ctx and need the copies below.
    Rayleigh(w.SizeParam, w.RelIndexReal, w.RelIndexImag, w.PointsPer90, S1, S2, w.QextResult, w.QscaResult,
             w.QbackResult, w.GResult, w.CalcFirst, w.CalcLast, w.AngleMu, ctx);
    w.NumSAngles = ctx.numSAngles;
    w.Theta = ctx.theta;
}

void DiffractionMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2)
{
    ApproxContext ctx = approxContext(w);
    writeCaption(w, QStringLiteral("Diffraction"));
    Diffraction(w.SizeParam, w.PointsPer90, S1, S2, w.QextResult, w.QscaResult, w.QbackResult, w.GResult, w.CalcFirst,
                w.CalcLast, ctx);
    w.NumSAngles = ctx.numSAngles;
    w.Theta = ctx.theta;
    // Outside mode 1 the window's NTerms keeps its earlier value.
    if (w.DiffractionMode == 1) w.NTerms = ctx.nTerms;
}

namespace {

// The geometrical-optics context of the window's current point (RaysCheck has run).
GOContext goContextOf(app::MainWindow& w)
{
    GOContext ctx;
    // Everything but Descartes is phased. The choice rests on CalcType at the moment of the call,
    // which SurfaceWaveSubtraction relies on when it switches the code for a while.
    ctx.phased = w.CalcType != run::MethodDescartes;
    ctx.youngMod = w.CalcType == run::MethodYoungMod;
    ctx.youngAiry = w.CalcType == run::MethodYoungAiry;
    ctx.gouy = gouyChosen(w);
    ctx.m = w.RelIndexReal;
    ctx.kappa = w.RelIndexImag;
    ctx.meanRadius = w.MeanRadius;
    ctx.wavelength = w.Wavelength;
    ctx.mediumRI = w.MediumRI;
    ctx.indexComplex = app::ValueOf(w.txtRefractImag) != 0;
    ctx.angleStep = w.AngleStep;
    ctx.xMin = w.XMin;
    // The end flags test the typed limits, not grid values, so rounding in the angle steps cannot
    // hide an exact 0 or 180.
    ctx.firstAngleZero = app::ValueOf(w.txtXmin) == 0;
    ctx.lastAngle180 = app::ValueOf(w.txtXmax) == 180;
    ctx.orders = SelectedOrders(w);
    const bool multiple = app::TextOf(w.cboRays) == QLatin1String("Multiple");
    // An empty list also arises from a typed order beyond the limit; this flag marks the case of
    // "Multiple" with nothing ticked.
    ctx.multipleWithNone = multiple && ctx.orders.empty();
    ctx.diffraction = w.dlogP && app::IsChecked(w.dlogP->chkDiffraction);
    ctx.families = familiesChosen(w);
    ctx.planeWave = app::IsChecked(w.mnuPlaneWave);
    ctx.gaussian = app::IsChecked(w.mnuGaussian);
    ctx.topHat = app::IsChecked(w.mnuTopHat);
    ctx.multipleBeams = app::IsChecked(w.mnuMultBeams);
    ctx.centralBeam = app::IsChecked(w.mnuCentralBeam);
    // Without the dialog the beam fields keep the defaults of GOContext.
    if (const auto* b = w.dlogGaussianBeam) {
        ctx.beamX0 = app::ValueOf(b->txtBeamXF);
        ctx.beamY0 = app::ValueOf(b->txtBeamYF);
        ctx.beamZ0 = app::ValueOf(b->txtBeamZF);
        ctx.beamW0 = app::ValueOf(b->txtBeamWo);
        ctx.beamTiltDeg = app::ValueOf(b->txtPhi);
    }
    ctx.mobius = app::IsChecked(w.mnuMobius);
    if (const auto* d = w.dlogMobius) {
        ctx.sunElevationDeg = app::ValueOf(d->txtSunElevation);
        ctx.azimuthDeg = app::ValueOf(d->txtAzimuth);
    }
    ctx.angleLoop = &w.AngleLoop;
    ctx.orderLoop = &w.OrderLoop;
    ctx.yield = [] { platform::DoEvents(); };
    ctx.stopRequested = [&w] { return run::PollStop(w); };
    // This must follow the filling of ctx.orders, whose size sets the progress total. It also
    // resets the window's progress to 0.
    ctx.progress = orderProgress(w, ctx.orders.size());
    return ctx;
}

// The beam values a ray run leaves in the window.
void keepBeamValues(app::MainWindow& w, const GOContext& ctx)
{
    // For a plain plane wave nothing is written, so the window keeps the values of an earlier beam
    // run. With several beams the tilt is left out, though the position and waist are still
    // stored.
    if (ctx.gaussian || ctx.topHat || ctx.multipleBeams) {
        w.x0 = ctx.x0;
        w.y0 = ctx.y0;
        w.z0 = ctx.z0;
        w.w0 = ctx.w0;
        if (!ctx.multipleBeams) w.BeamPhi = ctx.beamPhi;
    }
}

}  // namespace

void GOMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2)
{
    // The selection has to be brought up to date before goContextOf turns it into a list of
    // orders.
    debye::RaysCheck(w);
    GOContext ctx = goContextOf(w);
    platform::Canvas& c = w.canvas();
    c.ForeColor = platform::vbBlack;
    c.CurrentY = 6000;

    const bool traced = GO(w.SizeParam, w.PointsPer90, S1, S2, w.QextResult, w.QscaResult, w.QbackResult, w.GResult,
                           w.CalcFirst, w.CalcLast, ctx);
    keepBeamValues(w, ctx);
    // GO returns false both for a refused size and for an empty selection; ctx.refused tells them
    // apart for the message. The early return keeps the window's angle and order scalars from the
    // previous run.
    if (!traced) {
        platform::dialogs().MsgBox(
            ctx.refused ? QStringLiteral("Reduce radius or increase wavelength") : QStringLiteral("No rays selected"),
            platform::vbOKOnly, QStringLiteral("Error"));
        w.PlotType = run::PlotStop;
        return;
    }
    w.CurrentP = ctx.currentP;
    w.Theta = ctx.theta;
    w.ThetaDeg = ctx.thetaDeg;
    w.NumSAngles = ctx.numSAngles;
}

void GO2Method(app::MainWindow& w, numerics::AmplitudeArray& S3, numerics::AmplitudeArray& S4)
{
    debye::RaysCheck(w);
    GOContext ctx = goContextOf(w);
    // The ray amplitudes are computed for a plane wave whatever the beam menu says, so these two
    // settings override what goContextOf read.
    ctx.planeWave = true;
    ctx.gaussian = false;
    w.canvas().ForeColor = platform::vbBlack;
    // GO2 gets copies of the efficiencies, which are then dropped. The window's own values, such
    // as those of a Debye run being corrected, therefore survive the call.
    double qe = w.QextResult, qs = w.QscaResult, qb = w.QbackResult, g = w.GResult;
    const bool traced = GO2(w.SizeParam, w.PointsPer90, S3, S4, qe, qs, qb, g, w.CalcFirst, w.CalcLast, ctx);
    keepBeamValues(w, ctx);
    if (!traced) {
        platform::dialogs().MsgBox(
            ctx.refused ? QStringLiteral("Reduce radius or increase wavelength") : QStringLiteral("No rays selected"),
            platform::vbOKOnly, QStringLiteral("Error"));
        w.PlotType = run::PlotStop;
        return;
    }
    w.CurrentP = ctx.currentP;
    w.Theta = ctx.theta;
    w.NumSAngles = ctx.numSAngles;
}

void SurfaceWaveSubtraction(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2)
{
    // The scratch arrays must hold the full grid 0 .. 2 * PointsPer90 - 1 and also reach CalcLast.
    // With PointsPer90 = 91 and CalcLast = 200, top is max(200, 181) = 200, giving 201 entries.
    const int top = std::max(w.CalcLast, 2 * w.PointsPer90 - 1);
    // They must start at zero because GO2 adds to what its arrays hold; anything left in them
    // would be subtracted from the result.
    numerics::AmplitudeArray S1Aux(std::size_t(std::max(top, 0)) + 1, numerics::ComplexPair{0, 0});
    numerics::AmplitudeArray S2Aux = S1Aux;
    const int code = w.CalcType;
    // goContextOf reads CalcType, so the code is switched to get phased rays in the modified Young
    // form, then put back for the rest of the run.
    w.CalcType = run::MethodYoungMod;
    GO2Method(w, S1Aux, S2Aux);
    w.CalcType = code;
    // The last index is held to the shortest array, so an empty S1 or S2 gives -1 and nothing is
    // changed.
    const int last = std::min({w.CalcLast, int(S1.size()) - 1, int(S2.size()) - 1, int(S1Aux.size()) - 1});
    for (int j = std::max(w.CalcFirst, 0); j <= last; ++j)
        for (int k = 0; k < 2; ++k) {
            // Both components of the pair are subtracted, since the difference is between complex
            // amplitudes and not intensities.
            S1[std::size_t(j)][std::size_t(k)] -= S1Aux[std::size_t(j)][std::size_t(k)];
            S2[std::size_t(j)][std::size_t(k)] -= S2Aux[std::size_t(j)][std::size_t(k)];
        }
}

namespace {

const QString kAiryRefused =
    QStringLiteral("Airy theory needs a refractive index above 1 and below p for every selected p");

}  // namespace

double RelativeIndexInBoxes(const app::MainWindow& w)
{
    const double medium = app::MediumIndexInBox(w);
    // The fallback to 1 avoids a division by zero. A sphere of 1.5 in a medium of 1.2 gives 1.25.
    return app::SphereIndexRealInBox(w) / (medium > 0 ? medium : 1);
}

bool RayOrdersInputsValid(app::MainWindow& w)
{
    const int m = w.CalcType;
    // Methods that do not take their orders from this box pass at once, whatever it contains.
    if (m != run::MethodAiry && m != run::MethodDescartes && m != run::MethodYoung && m != run::MethodYoungMod &&
        m != run::MethodYoungAiry)
        return true;
    // "Multiple" is not a number, so it has to be accepted before the box is read as one.
    if (app::TextOf(w.cboRays) == QLatin1String("Multiple")) return true;
    // A NaN fails this comparison and so falls through to the error message.
    if (std::fabs(debye::TermBoxValue(w)) <= debye::kMaxDebyeTerm) return true;
    app::SetBackColor(w.cboRays, platform::vbRed);
    const QString range = QStringLiteral("must lie between -%1 and %1").arg(debye::kMaxDebyeTerm);
    // NumberFault returns an empty text when the entry is a proper number; then the range alone is
    // reported, otherwise its text comes first with the range in brackets.
    const QString fault = app::NumberFault(w.cboRays, QStringLiteral("The ray order p"));
    platform::dialogs().MsgBox(fault.isEmpty() ? "The ray order p " + range : fault + " (p " + range + ")",
                               platform::vbOKOnly, QStringLiteral("Input error"));
    w.ErrorFlag = 1;
    return false;
}

bool AiryInputsValid(app::MainWindow& w)
{
    if (w.CalcType != run::MethodAiry) return true;
    // The range comes first, because SelectedOrders returns an empty list for an order beyond the
    // limit and the rainbow test below would have no order to judge.
    if (!RayOrdersInputsValid(w)) return false;
    debye::RaysCheck(w);
    // The index is taken from the boxes since the run has not yet set RelIndexReal. At m = 1.33
    // order 2 passes (1 < 1.33 < 2) and order 1 fails; at m = 2.1 order 2 fails and order 3
    // passes.
    if (AiryOrdersValid(RelativeIndexInBoxes(w), SelectedOrders(w))) return true;
    app::SetBackColor(w.txtRefractReal, platform::vbRed);
    platform::dialogs().MsgBox(kAiryRefused, platform::vbOKOnly, QStringLiteral("Input error"));
    w.ErrorFlag = 1;
    return false;
}

void AiryMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2)
{
    platform::Canvas& c = w.canvas();
    c.ForeColor = platform::vbBlack;
    debye::RaysCheck(w);
    AiryContext ctx;
    ctx.orders = SelectedOrders(w);
    // RayCount is consulted after RaysCheck. This case needs its own exit, because an empty order
    // list would give the sum nothing to add.
    if (app::TextOf(w.cboRays) == QLatin1String("Multiple") && w.RayCount == 0) {
        platform::dialogs().MsgBox(QStringLiteral("No rays selected"), platform::vbOKOnly, QStringLiteral("Error"));
        w.PlotType = run::PlotStop;
        return;
    }
    // An index that has left the range during a sweep (a dispersive material) ends the run.
    if (!AiryOrdersValid(w.RelIndexReal, ctx.orders)) {
        platform::dialogs().MsgBox(kAiryRefused, platform::vbOKOnly, QStringLiteral("Input error"));
        w.PlotType = run::PlotStop;
        return;
    }
    ctx.angleStep = w.AngleStep;
    ctx.angleLoop = &w.AngleLoop;
    ctx.stopRequested = [&w] { return run::PollStop(w); };
    ctx.progress = orderProgress(w, ctx.orders.size());
    // orderProgress has just set ProgressTotal; copying it before that call would hand the core
    // the total of an earlier run.
    ctx.progressTotal = w.ProgressTotal;
    ctx.mobius = app::IsChecked(w.mnuMobius);
    if (const auto* d = w.dlogMobius) {
        ctx.sunElevationDeg = app::ValueOf(d->txtSunElevation);
        ctx.azimuthDeg = app::ValueOf(d->txtAzimuth);
    }
    // Lengths in the medium, so that the amplitudes depend on x alone.
    const double n = w.MediumRI > 0 ? w.MediumRI : 1;
    // The wavelength shrinks by the medium's index, for instance 0.65 / 1.3 = 0.5.
    const double lambda = w.Wavelength / n;
    // Inverts x = 2 pi a / lambda, so radius and size parameter agree exactly with the wavelength
    // used. For x = 1000 and lambda = 0.5 the radius is about 79.6.
    const double a = w.SizeParam * lambda / numerics::kTwoPi;
    Airy(w.SizeParam, a, lambda, w.RelIndexReal, w.PointsPer90, S1, S2, w.CalcFirst, w.CalcLast, ctx);
    w.NumSAngles = ctx.numSAngles;
    w.CurrentP = ctx.currentP;
    w.Theta = ctx.theta;
    w.ThetaDeg = ctx.thetaDeg;
}

bool ApertureInputsValid(app::MainWindow& w)
{
    if (w.CalcType != run::MethodAperture) return true;
    int n = 0;
    if (sourceCount(w, n)) return true;
    app::SetBackColor(w.txtAngle, platform::vbRed);
    // Decides the wording only, as the count is already refused here. An entry of 0.4 gets the "at
    // least 1" message, and 2000000 the upper limit.
    const bool many = app::ValueOf(w.txtAngle) > kMaxSources;
    platform::dialogs().MsgBox(
        many ? QStringLiteral("The number of sources must not exceed ") + QString::number(kMaxSources)
             : QStringLiteral("The number of sources must be at least 1"),
        platform::vbOKOnly, QStringLiteral("Input error"));
    w.ErrorFlag = 1;
    return false;
}

void ApertureMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2)
{
    int n = 0;
    // The box is read again at each call, so an entry altered since the check cannot reach
    // Aperture out of range.
    if (!sourceCount(w, n)) {
        // Refused before the run; a count that no longer holds stops it.
        w.PlotType = run::PlotStop;
        return;
    }
    ApproxContext ctx = approxContext(w);
    Aperture(w.SizeParam, n, w.PointsPer90, S1, S2, w.QextResult, w.QscaResult, w.QbackResult, w.GResult, w.CalcFirst,
             w.CalcLast, ctx);
    w.NumSAngles = ctx.numSAngles;
    w.Theta = ctx.theta;
}

void VanDeHulstMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2)
{
    ApproxContext ctx = approxContext(w);
    // vdh takes XStep in place of a size parameter and a grid size. Its results return through the
    // references, and NumSAngles and Theta are left as they were.
    vdh(S1, S2, w.QextResult, w.QscaResult, w.QbackResult, w.GResult, w.CalcFirst, w.CalcLast, w.XStep, ctx);
}

void AiryExerciseGrid(void (*evaluate)(double, double&, double&))
{
    // Whole numbers of this size are exact in double, so the loop ends on x = 10 itself. A step
    // such as 0.1 would accumulate rounding and could miss the end point.
    for (double x = -10; x <= 10; x += 1) {
        double ai = 0, aip = 0;
        evaluate(x, ai, aip);
    }
}

void cmdAiry_Click(app::MainWindow& w)
{
    (void)w;
    AiryExerciseGrid(&numerics::AiryAi);
}

QStringList BesselTable(double x)
{
    double J0 = 0, J1 = 0, Y0 = 0, Y1 = 0, I0 = 0, I1 = 0, K0 = 0, K1 = 0;
    numerics::BesselJn(x, 1, J0, J1, Y0, Y1);
    numerics::BesselJn(x, -1, I0, I1, K0, K1);
    const auto line = [x](double a, double b, double c, double d) {
        return platform::PrintZones({platform::PrintForm(x), platform::PrintForm(a), platform::PrintForm(b),
                                     platform::PrintForm(c), platform::PrintForm(d)});
    };
    return {line(J0, J1, Y0, Y1), line(I0, I1, K0, K1)};
}

void cmdBessel_Click(app::MainWindow& w)
{
    platform::Canvas& c = w.canvas();
    // The round trip of (1, angle) through rectangular coordinates, every 10 degrees.
    for (int deg = 0; deg <= 360; deg += 10) {
        double px = 0, py = 0, r = 0, back = 0;
        numerics::PolarRectangular(1, deg * numerics::kPi / 180, px, py);
        numerics::RectangularPolar(px, py, r, back);
        c.Print(platform::PrintZones({platform::PrintForm(deg), platform::PrintForm(back * 180 / numerics::kPi)}));
    }
    // Clearing comes before the position is set and the table printed, so the two Bessel lines
    // remain while the angle lines above are wiped.
    c.Cls();
    const double x = app::ValueOf(w.txtRadius);
    c.CurrentX = 0;
    c.CurrentY = 3000;
    for (const QString& l : BesselTable(x)) c.Print(l);
}

}  // namespace rayoptics
