// Runs that once ended the program, wrote outside their arrays, froze the window or drew "not a
// number", replayed through the real window, and the numerical routines they reached called with
// arguments outside their domain: each gives one message or a correct graph, and each routine a
// defined refusal.
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <limits>
#include <new>
#include <stdexcept>
#include <vector>

#include "app/App.h"
#include "app/Dialogs.h"
#include "app/Widgets.h"
#include "beam/Beam.h"
#include "beam/Dialogs.h"
#include "beam/GaussianCore.h"
#include "coated/Coated.h"
#include "coated/Dialogs.h"
#include "coated/Window.h"
#include "debye/Coefficients.h"
#include "fixture.h"
#include "graph/Graph.h"
#include "numerics/Constants.h"
#include "particles/Heiligenschein.h"
#include "particles/Particles.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "rayoptics/RayOptics.h"
#include "rayoptics/RayPaths.h"
#include "run/Run.h"
#include "selection/GraphFamily.h"
#include "stop_probe.h"
#include "timedomain/TimeDelay.h"

namespace e2e {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class HostileItems : public Session {
protected:
    void angles(const QString& lo, const QString& hi, const QString& step)
    {
        type(w->txtXmin, lo);
        type(w->txtXmax, hi);
        setStep(step);
    }
    void newPlot()
    {
        dialogs->calls.clear();
        w->SetupState = app::RecalcNeeded;
        w->cmdNewPlot->click();
    }
    static bool finite(const std::vector<double>& v)
    {
        for (double x : v)
            if (!std::isfinite(x)) return false;
        return true;
    }
    // The run finished without a word and drew numbers.
    void expectGraph()
    {
        for (const auto& m : dialogs->messages())
            ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
        EXPECT_EQ(w->SetupState, app::GraphCurrent);
        EXPECT_TRUE(finite(w->Curve1) && finite(w->Curve2) && finite(w->Curve3));
        EXPECT_FALSE(app::Locked(*w));
    }
    // Refused with this one message, the box red, the inputs free and the graph kept.
    void expectRefused(const QString& text, QWidget* box, const QImage& picture)
    {
        const auto m = dialogs->messages();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].prompt, text);
        if (box) EXPECT_EQ(app::BackColorOf(box), platform::vbRed);
        EXPECT_NE(w->SetupState, app::GraphCurrent);
        EXPECT_FALSE(app::Locked(*w));
        EXPECT_TRUE(w->cmdStop->isHidden());
        EXPECT_TRUE(w->canvas().image() == picture) << "the graph on screen changed";
    }
    QImage firstGraph()
    {
        newPlot();
        EXPECT_EQ(w->SetupState, app::GraphCurrent);
        return w->canvas().image().copy();
    }
    // Presses Stop (answering Yes) once `partWay` holds during the run started by `go`.
    template <class PartWay>
    // Presses Stop (answered Yes) once the run is part way; a run that goes on for a thousand
    // yields after it fails the test there and then.
    bool stopPartWay(PartWay partWay, const std::function<void()>& go)
    {
        e2e::StopProbe probe(
            *w, [&] { return w->RunInProgress && partWay(); }, [] { return 0.0; });
        probe.press = [&] {
            dialogs->msgBoxAnswers.push_back(platform::vbYes);
            w->cmdStop->click();
        };
        go();
        probe.end();
        return probe.stopped;
    }
};

// ---- the beam's angular tables ----------------------------------------------------------

TEST_F(HostileItems, NarrowBeamsOnSmallSpheresDrawWithTheAzimuthalOrdersTheSeriesHolds)
{
    start();
    angles("0", "180", "1");
    struct Case {
        const char* method;
        const char* radius;
        const char* w0;
        const char* x0;
    };
    // Lmax 20 with Mmax 77; a very narrow focus at x = 50; a focus far beside a small sphere.
    for (const Case& c :
         {Case{"Mie", "1", "1.1", "0"}, Case{"Mie", "5.17", "0.2", "0"}, Case{"Debye", "1.0345", "3", "500"}}) {
        SCOPED_TRACE(std::string(c.method) + " r=" + c.radius + " w0=" + c.w0 + " x0=" + c.x0);
        choose(w->cboType, c.method);
        if (std::string(c.method) == "Debye") app::SetText(w->cboRays, "1");
        type(w->txtRadius, c.radius);
        if (!w->mnuGaussian->isChecked()) beam::mnuGaussian_Click(*w);
        w->dlogGaussianBeam->txtBeamWo->setText(c.w0);
        w->dlogGaussianBeam->txtBeamXF->setText(c.x0);
        newPlot();
        // A beam warning may be shown and accepted; the run goes to its end.
        EXPECT_LE(dialogs->messages().size(), 1u);
        EXPECT_EQ(w->SetupState, app::GraphCurrent);
        EXPECT_TRUE(finite(w->Curve1) && finite(w->Curve2));
        EXPECT_LE(w->Mmax, w->Lmax);
    }
}

// P_l^m vanishes for m > l: asking the tables for more azimuthal orders than Lmax changes
// nothing, and writes nothing beyond them.
TEST_F(HostileItems, AngularTablesTakeNoOrderBeyondLmax)
{
    beam::AngularTables a, b;
    beam::AngularFunctions(1.0, 20, 20, 1000, a);
    beam::AngularFunctions(1.0, 20, 77, 1000, b);
    EXPECT_EQ(b.Mmax, 20);
    ASSERT_EQ(a.G.size(), b.G.size());
    for (int n = 1; n <= 20; ++n)
        for (int m = 1; m <= n; ++m) EXPECT_EQ(a.g(n, m), b.g(n, m));
    // P_2^1(cos t) = -3 cos t sin t up to the sign convention: pi_2^1 = P_2^1 / sin t = 3 cos t.
    EXPECT_NEAR(std::fabs(a.g(2, 1)), 3 * std::cos(1.0), 1e-12);
}

TEST_F(HostileItems, BeamAmplitudesRefuseArgumentsOutsideTheirDomain)
{
    beam::BeamGeometry b;
    b.w0 = 5;
    numerics::AmplitudeArray S1(10, numerics::ComplexPair{7.0, 7.0}), S2 = S1;
    for (double x : {kNaN, kInf, 1e300, -1.0, 0.0}) {
        SCOPED_TRACE(x);
        EXPECT_FALSE(beam::GaussianAmplitudes(b, x, beam::Cplx(1.33, 0), 0.01, false, 1, 9, S1, S2));
    }
    beam::BeamGeometry narrow = b;
    narrow.w0 = 1e-300;
    EXPECT_FALSE(beam::GaussianAmplitudes(narrow, 5, beam::Cplx(1.33, 0), 0.01, false, 1, 9, S1, S2));
    EXPECT_FALSE(beam::GaussianAmplitudes(b, 5, beam::Cplx(kNaN, 0), 0.01, false, 1, 9, S1, S2));
    EXPECT_FALSE(beam::GaussianAmplitudes(b, 5, beam::Cplx(1.33, 0), 0.01, false, 1, -1, S1, S2));
    // Untouched by every refusal.
    for (const auto& s : S1) EXPECT_EQ(s[0], 7.0);
}

TEST_F(HostileItems, ABeamWaistBelowTheSeriesIsRefusedBeforeTheRun)
{
    start();
    type(w->txtRadius, "1");
    angles("0", "180", "2");
    beam::mnuGaussian_Click(*w);
    w->dlogGaussianBeam->txtBeamWo->setText("2");
    const QImage picture = firstGraph();
    // 1/(10 k) at 0.65 µm in vacuum.
    const double smallest = 0.65 / (2 * numerics::kPi * 10);
    const QString prefix = "The beam half-width w0 must be at least ";
    for (const char* w0 : {"1e-300", "0.001"}) {
        SCOPED_TRACE(w0);
        w->dlogGaussianBeam->txtBeamWo->setText(w0);
        newPlot();
        ASSERT_EQ(dialogs->messages().size(), 1u);
        const QString said = dialogs->messages()[0].prompt;
        ASSERT_TRUE(said.startsWith(prefix)) << said.toStdString();
        EXPECT_NEAR(platform::Val(said.mid(prefix.size())), smallest, 1e-4);
        expectRefused(said, w->dlogGaussianBeam->txtBeamWo, picture);
        app::SetBackColor(w->dlogGaussianBeam->txtBeamWo, platform::vbWhite);
    }
    // Beyond the range of doubles, either way: no digit of the number is left to compute with.
    for (const char* w0 : {"1e400", "1e-320"}) {
        SCOPED_TRACE(w0);
        w->dlogGaussianBeam->txtBeamWo->setText(w0);
        newPlot();
        expectRefused("The half-width w0 of the beam is beyond the range of numbers (1E-308 to 1E+308 in size, or 0)",
                      w->dlogGaussianBeam->txtBeamWo, picture);
        app::SetBackColor(w->dlogGaussianBeam->txtBeamWo, platform::vbWhite);
    }
}

// ---- the coated sphere ------------------------------------------------------------------

TEST_F(HostileItems, CoatedIndicesAndRadiiNoSeriesCanTakeAreRefused)
{
    start();
    type(w->txtRadius, "1");
    angles("0", "180", "2");
    choose(w->cboType, "Coated sphere");
    auto* d = w->dlogCoatedSphere;
    d->txtCoreRadius->setText("0.5");
    d->txtShellRadius->setText("1");
    coated::dlogCoatedSphere_OKButton_Click(*w);
    const QImage picture = firstGraph();
    const QString beyond = " is beyond the range of numbers (1E-308 to 1E+308 in size, or 0)";
    struct Case {
        QLineEdit* box;
        const char* text;
        QString message;
    };
    const Case cases[] = {
        {d->txtRIcore, "1e10", "Reduce radius or increase wavelength"},
        {d->txtRIshell, "1e7", "Reduce radius or increase wavelength"},
        {d->txtRIcore, "1e400", "The real part of the core's refractive index" + beyond},
        {d->txtRIcoreImag, "1e400", "The imaginary part of the core's refractive index" + beyond},
        {d->txtRIcore, "0", "The real part of the core's refractive index must be a number above 0"},
        {d->txtRIshell, "0", "The real part of the coating's refractive index must be a number above 0"},
        {d->txtCoreRadius, "-1", "The radius of the core must not be negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box->objectName().toStdString()) + " = " + c.text);
        const QString good = c.box->text();
        c.box->setText(c.text);
        newPlot();
        expectRefused(c.message, c.message.startsWith("Reduce") ? d->txtShellRadius : c.box, picture);
        c.box->setText(good);
        app::SetBackColor(c.box, platform::vbWhite);
    }
    // A medium of index 0 through its own list entry.
    choose(d->cboRImedium, "Fixed");
    d->txtRImedium->setText("0");
    newPlot();
    expectRefused("The refractive index of the medium must be a number above 0", d->txtRImedium, picture);
}

TEST_F(HostileItems, CoreShellCoefficientsRefuseArgumentsBeyondTheirTables)
{
    coated::CoatedSettings s;
    for (double m : {1e10, kNaN, kInf, 0.0}) {
        SCOPED_TRACE(m);
        EXPECT_EQ(coated::CoreShellCoefficients(5, 10, m, 1.33, 20, 2, s, nullptr, nullptr).N(), 0);
    }
    EXPECT_EQ(coated::CoreShellCoefficients(-1, 10, 1.5, 1.33, 20, 2, s, nullptr, nullptr).N(), 0);
    EXPECT_EQ(coated::CoreShellCoefficients(5, 10, 1.5, 1.33, 0, 2, s, nullptr, nullptr).N(), 0);
    // A core of the coating's own index is a homogeneous sphere: the series still runs.
    EXPECT_EQ(coated::CoreShellCoefficients(5, 10, 1.33, 1.33, 20, 2, s, nullptr, nullptr).N(), 20);
}

// ---- the Debye coefficient routines ------------------------------------------------------

TEST_F(HostileItems, DebyeOrderOfTheCoefficientGraphHasALimit)
{
    start();
    for (int code : w->ExpertKeyTable) {
        int k = code, sh = 0;
        app::Form_KeyDown(*w, k, sh);
    }
    choose(w->cboGraph, QStringLiteral("Debye R121"));
    ASSERT_EQ(w->GraphSubType, selection::convergence::DebyeR121);
    type(w->txtXmin, "1");
    type(w->txtXmax, "10");
    setStep("1");
    w->dlogMieAnBn->Text1->setText("5");
    const QImage picture = firstGraph();
    const QString limit = "The order n must be from 1 to " + QString::number(debye::kMaxR11Order);
    for (const char* n : {"1e9", "3e6", "0", "1e400"}) {
        SCOPED_TRACE(n);
        w->dlogMieAnBn->Text1->setText(n);
        newPlot();
        expectRefused(limit, w->dlogMieAnBn->Text1, picture);
        app::SetBackColor(w->dlogMieAnBn->Text1, platform::vbWhite);
    }
}

TEST_F(HostileItems, DebyeCoefficientRoutinesRefuseOutsideTheirDomain)
{
    debye::DebyeTables t;
    debye::CoefficientContext ctx;
    // Fewer than 2 orders are formed as 2: the tables hold the orders any caller reads.
    for (int nStop : {0, 1}) {
        debye::Debye_Coefficients_Real(10, 1.33, 0, nStop, t, ctx);
        EXPECT_FALSE(ctx.refused);
        EXPECT_GE(t.MieAn.size(), 3u);
        debye::Debye_Coefficients_Complex(10, 1.33, 0.1, nStop, t, ctx);
        EXPECT_FALSE(ctx.refused);
        EXPECT_GE(t.MieAn.size(), 3u);
    }
    for (double x : {-1.0, 0.0, kNaN, kInf}) {
        SCOPED_TRACE(x);
        debye::Debye_Coefficients_Complex(x, 1.33, 0.1, 20, t, ctx);
        EXPECT_TRUE(ctx.refused);
        debye::Debye_Coefficients_Real(x, 1.33, 0, 20, t, ctx);
        EXPECT_TRUE(ctx.refused);
        for (const auto& a : t.MieAn) EXPECT_EQ(a[0], 0.0);
    }
    double v[6] = {9, 9, 9, 9, 9, 9};
    for (int nt1 : {-11, -10, -9, 0, debye::kMaxR11Order + 1}) {
        SCOPED_TRACE(nt1);
        debye::Debye_R11(10, 1.33, 0, nt1, v[0], v[1], v[2], v[3], v[4], v[5], 1, t, ctx);
        EXPECT_TRUE(ctx.refused);
        for (double e : v) EXPECT_EQ(e, 0.0);
    }
    // Order 1 at x = 10: |R11| of a lossless interface is at most 1 and T21 T12 = 1 - R11 R22 holds
    // in magnitude bounds; the call is accepted.
    debye::Debye_R11(10, 1.33, 0, 1, v[0], v[1], v[2], v[3], v[4], v[5], 1, t, ctx);
    EXPECT_FALSE(ctx.refused);
    EXPECT_LE(std::hypot(v[0], v[1]), 1 + 1e-12);
}

// ---- the column count of a map redrawn ---------------------------------------------------

TEST_F(HostileItems, AMapRedrawnTakesNoMoreColumnsThanItsGridsHold)
{
    start();
    choose(w->cboGraph, QStringLiteral("Map: Q v. RI & size x"));
    type(w->txtF9_min, "1.1");
    type(w->txtF9_max, "1.3");
    type(w->txtF9_step, "4");
    type(w->txtF9_fixed, "0");
    type(w->txtRefractMedium, "1");
    type(w->txtXmin, "1");
    type(w->txtXmax, "10");
    setStep("3");
    newPlot();
    ASSERT_EQ(w->SetupState, app::GraphCurrent);
    const int cols = w->MapPerp.cols;
    const QImage drawn = w->canvas().image().copy();
    for (const char* n : {"1e12", "1e6", "NaN", "-1"}) {
        SCOPED_TRACE(n);
        type(w->txtF9_step, n);
        dialogs->calls.clear();
        w->cmdReplot->click();
        // Redrawn as computed, or the count refused with one message.
        EXPECT_LE(dialogs->messages().size(), 1u);
        EXPECT_LE(w->NumColumns, cols - 1);
        EXPECT_EQ(w->MapPerp.cols, cols);
        EXPECT_FALSE(app::Locked(*w));
        // The map drawn again is the map computed.
        EXPECT_TRUE(w->canvas().image() == drawn);
    }
}

// ---- geometrical optics and the aperture: Stop is heard at high orders ----------------------

TEST_F(HostileItems, StopEndsARayRunOfManyOrdersWithOrdersLeftUntraced)
{
    start();
    choose(w->cboType, "Young");
    type(w->txtRadius, "10");
    angles("0", "180", "0.5");
    app::SetText(w->cboRays, "-3000");
    const bool pressed =
        stopPartWay([this] { return w->ProgressDone >= 2 * (w->CalcLast - w->CalcFirst + 1); }, [this] { newPlot(); });
    ASSERT_TRUE(pressed);
    EXPECT_FALSE(w->RunInProgress);
    EXPECT_FALSE(app::Locked(*w));
    EXPECT_NE(w->SetupState, app::GraphCurrent);
    // The trace ended far below order 3000.
    EXPECT_LT(w->CurrentP, 3000);
    EXPECT_LT(w->ProgressDone, w->ProgressTotal / 2);
}

TEST_F(HostileItems, StopEndsOneHighOrderPartWayThroughItsAngles)
{
    start();
    choose(w->cboType, "Young");
    type(w->txtRadius, "10");
    angles("0", "180", "0.5");
    app::SetText(w->cboRays, "20000");
    const bool pressed = stopPartWay([this] { return w->ProgressDone >= 3; }, [this] { newPlot(); });
    ASSERT_TRUE(pressed);
    EXPECT_FALSE(app::Locked(*w));
    EXPECT_LT(w->ProgressDone, w->ProgressTotal);
}

TEST_F(HostileItems, ApertureSourcesHaveALimitAndTheirSumHearsStop)
{
    start();
    specialMode();
    choose(w->cboType, "Aperture");
    type(w->txtRadius, "1");
    angles("0", "180", "1");
    type(w->txtAngle, "10");
    const QImage picture = firstGraph();
    type(w->txtAngle, "1e12");
    newPlot();
    expectRefused("The number of sources must not exceed 1000000", w->txtAngle, picture);
    app::SetBackColor(w->txtAngle, platform::vbWhite);

    type(w->txtAngle, "1000000");
    const bool pressed = stopPartWay([this] { return w->AngleLoop >= 0 && w->S1Amp.size() > 3 && w->S1Amp[3][0] != 0; },
                                     [this] { newPlot(); });
    // The stop came while the first angles were summed: the last angle was never reached.
    if (pressed) {
        EXPECT_FALSE(app::Locked(*w));
        EXPECT_NE(w->SetupState, app::GraphCurrent);
    }
    ASSERT_GT(w->S1Amp.size(), 181u);
    EXPECT_EQ(w->S1Amp[181][0], 0.0);
}

// ---- loops that would never end on a bad argument --------------------------------------------

TEST_F(HostileItems, RoutinesWithASetStepRefuseAStepOfZero)
{
    timedomain::TimeDelayContext c;
    c.kind = timedomain::DelaySphere::Traced;
    c.profile = [](double) { return 1.5; };
    c.step = 0;
    EXPECT_EQ(timedomain::RefuseDelayInputs(c).input, timedomain::DelayInput::Profile);
    EXPECT_EQ(timedomain::RayDelays(c).DelayLastIndex, -1);
    c.step = kNaN;
    EXPECT_EQ(timedomain::RayDelays(c).DelayLastIndex, -1);

    particles::HeiligenscheinContext h;
    h.surface = particles::HeiligenscheinSurface::Isotropic;
    h.step = 0;
    numerics::AmplitudeArray S1, S2;
    EXPECT_FALSE(particles::Heiligenschein(100, 1.33, h, S1, S2, 1, 181));
    EXPECT_TRUE(h.refused);

    std::vector<double> curve(182, 1.0);
    particles::CloudInput in;
    in.C1 = in.C2 = in.C3 = &curve;
    particles::CloudOutput out;
    in.step = 0;
    EXPECT_FALSE(particles::CloudCurves(in, out));
    EXPECT_TRUE(out.refused);
    in.step = 1;
    in.N = 0;
    EXPECT_FALSE(particles::CloudCurves(in, out));
    EXPECT_TRUE(out.refused);
    in.N = 50;
    in.sourceStep = 0;
    EXPECT_FALSE(particles::CloudCurves(in, out));
    EXPECT_TRUE(out.refused);
    // A good cloud: every angle of 150 .. 180 is computed.
    in.sourceStep = 1;
    EXPECT_TRUE(particles::CloudCurves(in, out));
    EXPECT_EQ(out.M, 31);
}

TEST_F(HostileItems, RayTablesOfAnIndexThatIsNotANumberEnd)
{
    double a = 0, b = 1, impact = 0, i1 = 0, r1 = 0, dev = 0;
    int flag = 0;
    rayoptics::GOAngleCalc(1, 2, kNaN, 2.4, a, b, impact, i1, r1, flag, dev);
    a = kNaN;
    rayoptics::GOAngleCalc(1, 2, 1.33, 2.4, a, b, impact, i1, r1, flag, dev);

    rayoptics::GOContext ctx;
    ctx.m = kNaN;
    ctx.orders = {0, 1, 2};
    ctx.angleStep = numerics::kPi / 180;
    numerics::AmplitudeArray S1(400, numerics::ComplexPair{0, 0}), S2 = S1;
    double qe = 0, qs = 0, qb = 0, g = 0;
    EXPECT_FALSE(rayoptics::GO(100, 91, S1, S2, qe, qs, qb, g, 1, 181, ctx));
    EXPECT_TRUE(ctx.refused);
    EXPECT_FALSE(rayoptics::GO2(100, 91, S1, S2, qe, qs, qb, g, 1, 181, ctx));
    EXPECT_TRUE(ctx.refused);
    ctx.m = 1.33;
    EXPECT_FALSE(rayoptics::GO(kInf, 91, S1, S2, qe, qs, qb, g, 1, 181, ctx));
    EXPECT_TRUE(ctx.refused);
}

// ---- the convergence map of a beam -----------------------------------------------------------

TEST_F(HostileItems, AConvergenceMapOverAFarLongerRangeThanItsGridDrawsTheGridOnce)
{
    start();
    const int rows = 10, Mmax = 7;
    w->Mmax = Mmax;
    w->NumSAngles = rows;
    for (auto* a : {&w->MieGConv1, &w->MieGConv2, &w->MieGConv3})
        a->assign(rows + 1, std::vector<double>(Mmax + 1, 1.0));
    w->XMin = 0;
    w->XMax = 1e6;
    w->XStep = 1;
    w->cboBright->setCurrentText("1");
    w->mnuMieGConv2->setChecked(true);
    graph::OfferReplot(*w);
    dialogs->calls.clear();
    w->cmdReplot->click();
    EXPECT_TRUE(dialogs->messages().empty());
    EXPECT_FALSE(app::Locked(*w));
    // The scale is the largest value the grids hold (every cell 1), and above the ten rows the
    // grid holds (far below a pixel in a range of a million) the panels are grey.
    EXPECT_EQ(w->f3maxmax, 1.0);
    const QImage& img = w->canvas().image();
    const int x = platform::Canvas::toPixel(w->GraphLeft + (w->PanelWidth - w->GraphLeft) / 2);
    const int y = platform::Canvas::toPixel((w->GraphTop + w->GraphHeight) / 2);
    EXPECT_EQ(img.pixel(x, y) & 0xFFFFFF, 0xC0C0C0u);
}

// ---- numbers beyond what the methods can hold, typed in the main window -------------------------

TEST_F(HostileItems, SizesIndicesAndAnglesBeyondTheMethodsAreRefused)
{
    start();
    type(w->txtRadius, "1");
    angles("0", "180", "2");
    const QImage picture = firstGraph();
    struct Case {
        const char* method;
        QLineEdit* box;
        const char* text;
        QString message;
    };
    const QString beyond = " is beyond the range of numbers (1E-308 to 1E+308 in size, or 0)";
    const Case cases[] = {
        {"Descartes", w->txtRadius, "1e308", "Reduce radius or increase wavelength"},
        {"Young", w->txtRadius, "1e308", "Reduce radius or increase wavelength"},
        {"Mie", w->txtRadius, "1e-320", "The radius" + beyond},
        {"Mie", w->txtRadius, "1e-300", "Increase radius or reduce wavelength"},
        {"Mie", w->txtRefractReal, "1e-320", "The real part of the sphere's refractive index" + beyond},
        {"Mie", w->txtXmin, "1e-320", "The minimum of the x axis" + beyond},
        {"Mie", w->txtXmax, "1e-320", "The maximum of the x axis" + beyond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.box->objectName().toStdString() + " = " + c.text);
        choose(w->cboType, c.method);
        if (std::string(c.method) != "Mie") app::SetText(w->cboRays, "2");
        const QString good = c.box->text();
        type(c.box, c.text);
        newPlot();
        expectRefused(c.message, c.box, picture);
        type(c.box, good);
        app::SetBackColor(c.box, platform::vbWhite);
    }
    choose(w->cboType, "Mie");
    setStep("1e308");
    newPlot();
    expectRefused("Must be a sub-multiple of 90 degrees (the step of the x axis)", w->cboStep, picture);
}

// ---- the last guard of the commands -----------------------------------------------------------

TEST_F(HostileItems, AnExceptionEscapingACommandEndsItWithOneMessageAndTheGraphKept)
{
    start();
    type(w->txtRadius, "1");
    angles("0", "180", "2");
    const QImage picture = firstGraph();
    dialogs->calls.clear();
    run::Guarded(*w, [this] {
        app::LockON(*w);
        w->RunInProgress = true;
        w->canvas().Cls();
        throw std::bad_alloc();
    });
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].prompt, "Not enough memory for this calculation");
    EXPECT_FALSE(app::Locked(*w));
    EXPECT_FALSE(w->RunInProgress);
    EXPECT_TRUE(w->cmdNewPlot->isEnabled());
    EXPECT_TRUE(w->canvas().image() == picture);
    dialogs->calls.clear();
    run::Guarded(*w, [] { throw std::runtime_error("The table is too large"); });
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].prompt, "The table is too large");
    // The next run goes as usual.
    newPlot();
    expectGraph();
}

}  // namespace
}  // namespace e2e
