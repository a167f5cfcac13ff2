// Graphs against wavelength, size and refractive index, and the two-angle contour graph, run in
// the real window: values against an independent Mie series and published efficiencies, the
// scattered-power identity, stop, refusals of bad ranges, and every sweep entry of the list.
#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <complex>
#include <functional>

#include "../run/IndependentMie.h"
#include "app/Widgets.h"
#include "fixture.h"
#include "graph/Dialogs.h"
#include "numerics/Constants.h"
#include "numerics/Mie.h"
#include "platform/Colour.h"
#include "run/Codes.h"
#include "run/Internal.h"
#include "run/Run.h"
#include "selection/GraphFamily.h"
#include "stop_probe.h"

namespace e2e {
namespace {

using numerics::kPi;

class Sweeps : public Session {
protected:
    void chooseGraph(const QString& text)
    {
        const int i = w->cboGraph->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        w->cboGraph->setCurrentIndex(i);
    }
    void range(const QString& lo, const QString& hi, const QString& step)
    {
        type(w->txtXmin, lo);
        type(w->txtXmax, hi);
        w->mnuXStepLog->setChecked(false);
        setStep(step);
    }
    // Types an index as a user does: the key press makes it a fixed, typed index.
    static void typeIndex(QLineEdit* e, const QString& t)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
        QCoreApplication::sendEvent(e, &press);
        type(e, t);
    }
    void sphere(const QString& re, const QString& im)
    {
        typeIndex(w->txtRefractReal, re);
        typeIndex(w->txtRefractImag, im);
        typeIndex(w->txtRefractMedium, "1");
    }
    // A New plot that must complete without a message.
    void newPlot()
    {
        dialogs->calls.clear();
        w->SetupState = 1;
        w->cmdNewPlot->click();
        for (const auto& m : dialogs->messages())
            std::printf("[ message ] %s | %s\n", qPrintable(m.title), qPrintable(m.prompt));
        ASSERT_EQ(w->SetupState, 0) << "the run did not complete";
    }
    // The size parameter of point k of a sweep over x from `x0` in steps of `dx`.
    static double xOf(int k, double x0, double dx) { return x0 + (k - 1) * dx; }
};

// Published efficiencies of a water-like sphere, m = 1.33, in vacuum.
TEST_F(Sweeps, EfficienciesAgainstSizeParameterMatchPublishedValues)
{
    start();
    chooseGraph("Qext/Qsca/Qabs v. size x");
    sphere("1.33", "0");
    range("1", "50", "1");
    newPlot();
    EXPECT_EQ(w->XFirst, 1);
    EXPECT_EQ(w->CalcLast, 50);
    const struct {
        int x;
        double qext;
    } table[] = {{1, 0.09392400}, {5, 3.591033}, {10, 2.206549}, {20, 2.140107}, {50, 1.979886}};
    for (const auto& t : table) {
        SCOPED_TRACE(t.x);
        EXPECT_NEAR(w->Curve1[std::size_t(t.x)], t.qext, 2e-6 * t.qext + 1e-7);
        // Qabs of a sphere that does not absorb.
        EXPECT_NEAR(w->Curve3[std::size_t(t.x)], 0, 1e-9);
    }
    savePicture("sweep_qext_x.png");
    EXPECT_GT(countColour(platform::vbRed) + countColour(platform::vbBlack) + countColour(platform::vbBlue), 0);
}

TEST_F(Sweeps, BackRadarAsymmetryAndAlbedoAtSizeTen)
{
    start();
    const struct {
        const char* graph;
        double value;
    } table[] = {
        {"Qback v. size x", 0.04465724}, {"Qradar v. size x", 0.5611794}, {"Asymmetry g v. size x", 0.7124593}};
    for (const auto& t : table) {
        SCOPED_TRACE(t.graph);
        chooseGraph(t.graph);
        sphere("1.33", "0");
        range("9", "11", "1");
        newPlot();
        EXPECT_NEAR(w->SizeParam, 11, 1e-9);
        EXPECT_NEAR(w->Curve1[2], t.value, 2e-6 * t.value);
    }
    // The back-scattering graphs compute the three angles of a two-point grid.
    chooseGraph("Qback v. size x");
    range("9", "11", "1");
    newPlot();
    EXPECT_EQ(w->PointsPer90, 2);
    EXPECT_EQ(w->SelAngleFirst, 1);
    EXPECT_EQ(w->SelAngleLast, 3);

    chooseGraph("Albedo v. size x");
    sphere("1.33", "0.01");
    range("9", "11", "1");
    newPlot();
    EXPECT_NEAR(w->Curve1[2], 0.8323306, 2e-6);
}

TEST_F(Sweeps, IntensityAgainstSizeParameterAtNinetyDegrees)
{
    start();
    chooseGraph("Intensity v. size parameter x");
    sphere("1.33", "0");
    type(w->txtAngle, "90");
    range("9", "11", "0.5");
    newPlot();
    ASSERT_EQ(w->XLast, 5);
    EXPECT_NEAR(w->Curve1[3], 2.442286, 2e-6 * 2.442286);
    EXPECT_NEAR(w->Curve2[3], 14.32228, 2e-6 * 14.32228);
    EXPECT_NEAR(w->Curve3[3], (w->Curve1[3] + w->Curve2[3]) / 2, 1e-12);
    // Each point against the textbook series at that size parameter.
    for (int k = 1; k <= 5; ++k) {
        const auto ref = runtest::IndependentMie(xOf(k, 9, 0.5), {1.33, 0}, kPi / 2);
        EXPECT_NEAR(w->Curve1[std::size_t(k)] / std::norm(ref.S1), 1, 1e-7) << k;
        EXPECT_NEAR(w->Curve2[std::size_t(k)] / std::norm(ref.S2), 1, 1e-7) << k;
    }
}

TEST_F(Sweeps, EveryPointOfASizeSweepIsTheMieSeriesAtThatSize)
{
    start();
    chooseGraph("Qext/Qsca/Qabs v. size x");
    sphere("1.33", "0");
    range("0.05", "50", "0.05");
    newPlot();
    ASSERT_EQ(w->XLast, 1000);
    for (int k = 1; k <= 1000; k += 37) {
        const double x = xOf(k, 0.05, 0.05);
        int nang = 2;
        numerics::AmplitudeArray s1(4), s2(4);
        double qext = 0, qsca = 0, qback = 0, g = 0;
        numerics::BHMIE(x, 1.33, 0, nang, s1, s2, qext, qsca, qback, g, 1, 3);
        EXPECT_NEAR(w->Curve1[std::size_t(k)], qext, 1e-10 * qext + 1e-14) << k;
        EXPECT_NEAR(w->Curve2[std::size_t(k)], qsca, 1e-10 * qsca + 1e-14) << k;
    }
    savePicture("sweep_qext_x_fine.png");
}

TEST_F(Sweeps, ScatteredPowerOfTheWholeSphereIsItsScatteringCrossSection)
{
    start();
    chooseGraph("Scattered power v. radius");
    sphere("1.33", "0");
    type(w->txtLambda, "0.65");
    app::SetText(w->txtF9_min, "0");
    app::SetText(w->txtF9_max, "180");
    app::SetText(w->txtF9_step, "0.1");
    range("9", "10", "1");
    newPlot();
    ASSERT_EQ(w->XLast, 2);
    EXPECT_EQ(w->PointsPer90, 901);
    EXPECT_EQ(w->SelAngleFirst, 1);
    EXPECT_EQ(w->SelAngleLast, 1801);
    const double x = 2 * kPi * 10 / 0.65;
    int nang = 2;
    numerics::AmplitudeArray s1(4), s2(4);
    double qext = 0, qsca = 0, qback = 0, g = 0;
    numerics::BHMIE(x, 1.33, 0, nang, s1, s2, qext, qsca, qback, g, 1, 3);
    const double Csca = kPi * 1e-10 * qsca;
    EXPECT_NEAR(Csca, 6.3376e-10, 0.0001e-10);
    EXPECT_NEAR(w->Curve6[2] / Csca, 1, 1e-3);
}

TEST_F(Sweeps, WattsUnitDividesByTheIncidentIntensityOverTheDistanceSquared)
{
    start();
    chooseGraph("Intensity v. wavelength");
    w->dlogIntensity->optWatts->setChecked(true);
    w->dlogIntensity->txtIncidentPD->setText("1");
    w->dlogIntensity->txtDistance->setText("2");
    range("400", "700", "10");
    newPlot();
    EXPECT_EQ(w->XLast, 31);
    EXPECT_NEAR(w->Wavelength, 0.7, 1e-12);
    EXPECT_NEAR(w->WaveNumberSq / (w->WaveNumber * w->WaveNumber), 4, 1e-12);
}

TEST_F(Sweeps, PhasesAndPolarisationGraphsKeepTheUpperPanelScale)
{
    start();
    chooseGraph("Intensity v. radius");
    w->mnuAmpPhase->setChecked(true);
    range("5", "10", "0.5");
    newPlot();
    for (int k = 1; k <= w->XLast; ++k) {
        ASSERT_GE(w->Curve4[std::size_t(k)], 0);
        ASSERT_LT(w->Curve4[std::size_t(k)], 360);
    }
    // The maxima are those of the intensities, not of the phases.
    double top = 0;
    for (int k = 1; k <= w->XLast; ++k) top = std::max({top, w->Curve1[std::size_t(k)], w->Curve2[std::size_t(k)]});
    EXPECT_DOUBLE_EQ(w->YDataMax, top);
    EXPECT_GE(w->YAxisMax, top);
    savePicture("sweep_phase.png");
}

TEST_F(Sweeps, StopDuringALongSweepEndsAtItsNextPointWithNoGraph)
{
    start();
    chooseGraph("Qext/Qsca/Qabs v. size x");
    range("1", "100000", "1");
    // A hundred thousand points up to x = 100000: stopped at its first per cent, the points
    // computed (the nonzero Qext values) are about a thousand and no more follow the stop.
    auto pointsDone = [&] {
        int n = 0;
        for (int i = w->XFirst; i <= w->XLast && std::size_t(i) < w->Curve1.size(); ++i)
            n += w->Curve1[std::size_t(i)] != 0;
        return n;
    };
    int pointsAtStop = -1;
    e2e::StopProbe probe(*w, [&] { return w->RunInProgress && w->ProgressPercent >= 1; });
    probe.press = [&] {
        pointsAtStop = pointsDone();
        w->cmdStop->click();  // answered Yes by the script
    };
    w->SetupState = 1;
    run::cmdNewPlot_Click(*w);
    probe.end();
    ASSERT_TRUE(probe.stopped) << "the sweep let no events through";
    EXPECT_GE(pointsAtStop, 900);
    EXPECT_EQ(pointsDone(), pointsAtStop) << "a point was stored after the stop";
    EXPECT_LT(probe.goneOn(), 0.01);
    EXPECT_EQ(w->SetupState, 1);
    EXPECT_FALSE(w->RunCompleted);
    // Nothing was stored at the end of the arrays for the point the stop cut short.
    EXPECT_EQ(w->Curve1[std::size_t(w->XLast)], 0);
    EXPECT_EQ(countColour(platform::vbRed), 0);
    EXPECT_TRUE(w->cmdStop->isHidden());
    EXPECT_FALSE(app::Locked(*w));
}

TEST_F(Sweeps, BadRangesAreRefusedWithOneMessageAndTheGraphKept)
{
    start();
    chooseGraph("Qext/Qsca/Qabs v. size x");
    range("1", "20", "1");
    newPlot();
    struct Case {
        const char* what;
        std::function<void()> set;
        std::function<QWidget*()> box;
    };
    const Case cases[] = {
        {"step 0", [&] { range("1", "20", "0"); }, [&] { return static_cast<QWidget*>(w->cboStep); }},
        {"maximum below the minimum", [&] { range("20", "1", "1"); },
         [&] { return static_cast<QWidget*>(w->txtXmax); }},
        {"negative step", [&] { range("1", "20", "-1"); }, [&] { return static_cast<QWidget*>(w->cboStep); }},
        {"logarithmic steps, no steps",
         [&] {
             range("1", "20", "0");
             w->mnuXStepLog->setChecked(true);
         },
         [&] { return static_cast<QWidget*>(w->cboStep); }},
        {"a method that computes no point",
         [&] {
             range("1", "20", "1");
             w->cboType->setCurrentIndex(w->cboType->findText("Aperture"));
         },
         [&] { return static_cast<QWidget*>(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        const std::vector<double> curve1 = w->Curve1;
        const QImage picture = w->canvas().image().copy();
        dialogs->calls.clear();
        w->cmdNewPlot->click();
        for (const auto& m : dialogs->messages())
            std::printf("[ message ] %s: %s | %s\n", c.what, qPrintable(m.title), qPrintable(m.prompt));
        EXPECT_EQ(dialogs->messages().size(), 1u);
        if (c.box()) EXPECT_EQ(app::BackColorOf(c.box()), platform::vbRed);
        EXPECT_EQ(w->Curve1, curve1);
        EXPECT_TRUE(w->canvas().image() == picture);
        EXPECT_FALSE(app::Locked(*w));
    }
}

TEST_F(Sweeps, EverySweepEntryDrawsOrRefusesWithOneMessage)
{
    start();
    int drawn = 0;
    for (int i = 0; i < w->cboGraph->count(); ++i) {
        int g = 0, s = 0;
        if (!selection::MatchGraphText(w->cboGraph->itemText(i), g, s)) continue;
        if (g < selection::FamilyWavelength || g > selection::FamilyScatteredPower) continue;
        SCOPED_TRACE(w->cboGraph->itemText(i).toStdString());
        w->cboGraph->setCurrentIndex(i);
        dialogs->calls.clear();
        w->SetupState = 1;
        w->cmdNewPlot->click();
        const bool completed = w->SetupState == 0;
        EXPECT_TRUE(completed || dialogs->messages().size() == 1u);
        if (completed) ++drawn;
        else if (!dialogs->messages().empty())
            std::printf("[ refused ] %s: %s\n", qPrintable(w->cboGraph->itemText(i)),
                        qPrintable(dialogs->messages()[0].prompt));
    }
    EXPECT_GT(drawn, 20);
}

// The contour graph with its dialogs' defaults: 5 red and 3 blue curves from 228 Mie series.
TEST_F(Sweeps, ContourDrawsTheDefaultNet)
{
    start();
    w->GraphType = selection::FamilyAngle;
    w->GraphSubType = selection::angle::Contour;
    w->PlotType = run::PlotNew;
    w->dlogIntensity->optWatts->setChecked(true);
    w->dlogIncident->txtDistance->setText("7");  // a distance does not change a power
    run::Overplot(*w);
    EXPECT_EQ(w->CalcFirst, 31);
    EXPECT_EQ(w->CalcLast, 106);
    EXPECT_EQ(w->MapPowerPerp.rows, 41);
    EXPECT_EQ(w->MapPowerPerp.cols, 3);
    savePicture("contour.png");
    EXPECT_GT(countColour(platform::vbRed), 0);
    EXPECT_GT(countColour(platform::vbBlue), 0);
    // The last cell (n 1.4, r 3 um) against the textbook series summed over range 1.
    const double lambda = w->Wavelength, k = 2 * kPi / (lambda * 1e-6), x = 2 * kPi * 3 / lambda;
    double p = 0;
    for (int j = 31; j <= 56; ++j) {
        const double th = (j - 1) * (kPi / 2 / 900);
        p += std::norm(runtest::IndependentMie(x, {1.4, 0}, th).S1) * std::sin(th) * (kPi / 2 / 900);
    }
    EXPECT_NEAR(w->ColourSumPerp(40, 2) / (p * kPi / (k * k)), 1, 1e-6);
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// The driver run straight from the boxes (past the input checks, which want a positive x
// minimum), to look at the points a sweep computes.
class SweepPoints : public Sweeps {
protected:
    void drive()
    {
        w->PlotType = run::PlotNew;
        w->ErrorFlag = 0;
        run::Overplot(*w);
    }
};

TEST_F(SweepPoints, FirstAndLastPointsOfEachKindOfSweep)
{
    start();
    // From x 0 the zero size is not computed.
    chooseGraph("Qext/Qsca/Qabs v. size x");
    range("0", "10", "1");
    drive();
    EXPECT_EQ(w->CalcFirst, 2);
    EXPECT_EQ(w->Curve1[1], 0);
    EXPECT_GT(w->Curve1[2], 0);

    // A diameter sweep ends at half its last diameter.
    chooseGraph("Qext/Qsca/Qabs v. diameter");
    range("10", "20", "5");
    drive();
    EXPECT_EQ(w->XLast, 3);
    EXPECT_DOUBLE_EQ(w->MeanRadius, 10);

    // 400 to 700 nm in steps of 80: the efficiencies clamp the fifth point to 700 nm, the
    // intensity computes it at 720 nm.
    chooseGraph("Qext/Qsca/Qabs v. wavelength");
    range("400", "700", "80");
    drive();
    EXPECT_EQ(w->XLast, 5);
    EXPECT_NEAR(w->Wavelength, 0.7, 1e-12);
    chooseGraph("Intensity v. wavelength");
    range("400", "700", "80");
    drive();
    EXPECT_EQ(w->XLast, 5);
    EXPECT_NEAR(w->Wavelength, 0.72, 1e-12);

    // Logarithmic steps: radius 1 to 100 in 2 steps.
    chooseGraph("Intensity v. radius");
    range("1", "100", "2");
    w->mnuXStepLog->setChecked(true);
    drive();
    EXPECT_EQ(w->XLast, 3);
    EXPECT_NEAR(w->StepRatio, 10, 1e-12);
    EXPECT_NEAR(w->MeanRadius, 100, 1e-9);
    w->mnuXStepLog->setChecked(false);

    // The scattered power at 1 degree steps from 0 to 180 degrees.
    chooseGraph("Scattered power v. radius");
    app::SetText(w->txtF9_min, "0");
    app::SetText(w->txtF9_max, "180");
    app::SetText(w->txtF9_step, "1");
    range("5", "10", "5");
    drive();
    EXPECT_EQ(w->PointsPer90, 91);
    EXPECT_EQ(w->SelAngleFirst, 1);
    EXPECT_EQ(w->SelAngleLast, 181);
    EXPECT_GE(w->S1Amp.size(), 182u);

    // "Convergence" is one point.
    w->GraphType = selection::FamilyConvergence;  // an entry of the expert mode
    w->GraphSubType = selection::convergence::Series;
    drive();
    EXPECT_EQ(w->SweepLoop, 2);  // the loop ran for point 1 alone
}

TEST_F(SweepPoints, ConstantVolumeOfAnEmptySphereAndPolarisationOfNoLightStoreZero)
{
    start();
    chooseGraph("Qext/Qsca/Qabs v. radius");
    w->mnuConstantVolume->setCheckable(true);
    w->mnuConstantVolume->setChecked(true);
    range("0", "2", "1");
    drive();
    for (int k = 1; k <= w->XLast; ++k) ASSERT_TRUE(std::isfinite(w->Curve1[std::size_t(k)])) << k;
    w->mnuConstantVolume->setChecked(false);
    // Intensity + Polarisation of a sphere of radius 0: no light, degree 0.
    chooseGraph("Intensity v. radius");
    w->mnuIntPol->setCheckable(true);
    w->mnuIntPol->setChecked(true);
    range("0", "1", "1");
    drive();
    EXPECT_EQ(w->Curve1[1], 0);
    EXPECT_EQ(w->Curve4[1], 0);
}

class ContourRuns : public Sweeps {
protected:
    void contour(run::PlotMode mode)
    {
        w->GraphType = selection::FamilyAngle;
        w->GraphSubType = selection::angle::Contour;
        w->PlotType = mode;
        w->ErrorFlag = 0;
        run::Overplot(*w);
    }
};

TEST_F(ContourRuns, AnOverplotDrawsIntoTheSameFrameAndScale)
{
    start();
    contour(run::PlotNew);
    const double scale = w->YAxisMax;
    const int blue = countColour(platform::vbBlue);
    w->dlogTwoAngle->txtRstep->setText("0.4");  // blue curves at 2, 2.4, 2.8 and 3.2 um
    contour(run::PlotOver);
    EXPECT_EQ(w->YAxisMax, scale);
    EXPECT_EQ(w->MapPowerPerp.cols, 4);
    EXPECT_NEAR(w->MeanRadius, 3.2, 1e-6);
    EXPECT_GT(countColour(platform::vbBlue), blue);
    savePicture("contour_overplot.png");
}

TEST_F(ContourRuns, StopEndsTheNetAtItsNextCell)
{
    start();
    w->dlogTwoAngle->txtRstep->setText("0.01");  // 10 000 cells and more
    w->SetupState = 1;
    w->GraphType = selection::FamilyAngle;
    w->GraphSubType = selection::angle::Contour;
    // The cells computed are those with a power; Stop at the first leaves the others undone.
    auto cellsDone = [&] {
        return double(
            std::count_if(w->ColourSumPerp.data.begin(), w->ColourSumPerp.data.end(), [](double v) { return v != 0; }));
    };
    e2e::StopProbe probe(
        *w, [&] { return cellsDone() >= 1; }, cellsDone);
    probe.press = [&] { w->cmdStop->click(); };
    w->PlotType = run::PlotNew;
    w->cmdStop->setVisible(true);
    w->cmdStop->setEnabled(true);
    run::Overplot(*w);
    probe.end();
    ASSERT_TRUE(probe.stopped);
    EXPECT_GT(w->ColourSumPerp.data.size(), 5000u);
    EXPECT_LE(probe.goneOn(), 2);
    EXPECT_LE(probe.yieldsAfterStop, 3);
    EXPECT_FALSE(w->RunCompleted);
}

TEST_F(ContourRuns, BadRangesAreRefusedWithOneMessage)
{
    start();
    // Offered only in the special mode: the refusal is judged by the run's own check.
    w->GraphType = selection::FamilyAngle;
    w->GraphSubType = selection::angle::Contour;
    const struct {
        const char* what;
        QLineEdit* graph::dlogTwoAngle::*box;
        const char* text;
    } table[] = {
        {"index step 0", &graph::dlogTwoAngle::txtRIstep, "0"},
        {"radius step negative", &graph::dlogTwoAngle::txtRstep, "-1"},
        {"range 2 before range 1", &graph::dlogTwoAngle::txtAngle2min, "1"},
    };
    for (const auto& t : table) {
        SCOPED_TRACE(t.what);
        QLineEdit* box = w->dlogTwoAngle->*t.box;
        const QString keep = box->text();
        box->setText(t.text);
        dialogs->calls.clear();
        w->ErrorFlag = 0;
        EXPECT_FALSE(run::RunPossible(*w));
        EXPECT_EQ(dialogs->messages().size(), 1u);
        EXPECT_EQ(w->ErrorFlag, 1);
        EXPECT_EQ(app::BackColorOf(box), platform::vbRed);
        box->setText(keep);
    }
}

}  // namespace
}  // namespace e2e
