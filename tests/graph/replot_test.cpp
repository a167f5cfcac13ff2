// "Replot": which paths draw, the point-index ranges of the typed x range, the hand-over to
// New plot, the curves derived from the stored results and the two-panel layouts.
#include "graph_fixture.h"
#include "numerics/Constants.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QSignalBlocker>

#include <cmath>
#include <functional>

#include "app/App.h"
#include "graph/Derived.h"

namespace {

using numerics::kPi;

class ReplotTest : public GraphWindowTest {
protected:
    void SetUp() override
    {
        GraphWindowTest::SetUp();
        w->CalcType = run::MethodMie;
        // The inputs of a sphere that the input check accepts.
        w->txtLambda->setText("0.65");
        w->txtRadius->setText("10");
        w->txtRefractReal->setText("1.333");
        w->txtRefractImag->setText("0");
        w->txtRefractMedium->setText("1");
        w->cboWave->clear();
        w->cboWave->addItems({"1", "RGB"});
        w->cboWave->setCurrentText("1");
        w->optMono->setChecked(true);
        w->dlogIncident->txtDistance->setText("1");
        w->dlogIncident->txtIncidentPD->setText("1");
        w->WaveNumberSq = 1;
        storedRun([](double) { return 1.0; }, [](double) { return 1.0; });
    }

    // The results of a plane-wave run over lo..hi degrees with step 0.1: perpendicular and
    // parallel intensities perp(theta), par(theta) (theta in radians) and amplitudes whose
    // squared moduli are those intensities; the whole 0..180 grid is held, zero outside lo..hi.
    void storedRun(const std::function<double(double)>& perp, const std::function<double(double)>& par, double lo = 0,
                   double hi = 180)
    {
        const double step = 0.1;
        w->XStep = step;
        w->CalcXMin = lo;
        w->CalcXMax = hi;
        w->PointsPer90 = 901;
        w->AngleStep = step * kPi / 180;
        const std::size_t n = 1802;
        for (auto* c : {&w->Curve1, &w->Curve2, &w->Curve3, &w->Curve4, &w->Curve5, &w->Curve6}) c->assign(n, 0.0);
        w->S1Amp.assign(n, {0.0, 0.0});
        w->S2Amp.assign(n, {0.0, 0.0});
        const int first = int(std::lround(lo / step)) + 1, last = int(std::lround(hi / step)) + 1;
        for (int j = first; j <= last; ++j) {
            const double t = (j - 1) * w->AngleStep;
            const double a = perp(t), b = par(t);
            w->Curve1[j] = a;
            w->Curve2[j] = b;
            w->Curve3[j] = (a + b) / 2;
            w->S1Amp[j] = {std::sqrt(a), 0.0};
            w->S2Amp[j] = {0.0, std::sqrt(b)};
        }
        w->txtXmin->setText(QString::number(lo));
        w->txtXmax->setText(QString::number(hi));
        w->SetupState = app::GraphCurrent;
        w->PlotType = run::PlotNew;
        w->CalcType = run::MethodMie;  // a refused New plot may have left the code of an empty method list
        w->cmdReplot->setEnabled(true);
        w->cmdReplot->setVisible(true);
    }

    // Replot after the x range boxes were set (without their own change handlers, which would
    // decide between replot and New plot themselves).
    void replot(double lo, double hi)
    {
        {
            const QSignalBlocker a(w->txtXmin), b(w->txtXmax);
            w->txtXmin->setText(QString::number(lo));
            w->txtXmax->setText(QString::number(hi));
        }
        graph::cmdReplot_Click(*w);
    }

    bool replotOffered() const { return !w->cmdReplot->isHidden() && w->cmdReplot->isEnabled(); }
    int dark(double x1, double y1, double x2, double y2) { return count(x1, y1, x2, y2); }
    // The last y of the unbroken dark run down the column at x from y.
    double darkColumnEnd(double x, double y)
    {
        auto isDark = [this](double px_, double py) {
            const long p = px(px_, py);
            return p >= 0 && platform::RedOf(p) + platform::GreenOf(p) + platform::BlueOf(p) < 300;
        };
        while (isDark(x, y + 15)) y += 15;
        return y;
    }
    // Longest run of dark pixels along the row at y between x1 and x2.
    int darkRun(double y, double x1, double x2)
    {
        int best = 0, run = 0;
        for (double x = x1; x <= x2; x += 15) {
            const long p = px(x, y);
            const bool d = p >= 0 && platform::RedOf(p) + platform::GreenOf(p) + platform::BlueOf(p) < 300;
            run = d ? run + 1 : 0;
            best = std::max(best, run);
        }
        return best;
    }
    void save(const QString& name)
    {
        QDir().mkpath("/tmp/replot");
        c().SavePicture("/tmp/replot/" + name);
    }
};

TEST_F(ReplotTest, PendingInputChangeDrawsNothingAndHidesReplot)
{
    w->SetupState = app::RecalcNeeded;
    c().Cls();
    const QImage before = c().image().copy();
    graph::cmdReplot_Click(*w);
    EXPECT_TRUE(c().image() == before);
    EXPECT_FALSE(replotOffered());
    EXPECT_EQ(w->SetupState, 1);
    EXPECT_EQ(w->PlotType, 1);
    EXPECT_FALSE(app::Locked(*w));
}

TEST_F(ReplotTest, ReplotDrawsTheStoredCurvesAndEndsTidy)
{
    c().Cls();
    replot(0, 180);
    EXPECT_GT(dark(w->GraphLeft, w->GraphTop, w->GraphRight, w->GraphBottom), 1000);
    EXPECT_FALSE(replotOffered());
    EXPECT_EQ(w->PlotType, 1);
    EXPECT_EQ(w->SetupState, 0);
    EXPECT_EQ(w->ErrorFlag, 0);
    EXPECT_FALSE(app::Locked(*w));
    for (auto& m : dialogs->messages()) ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
}

TEST_F(ReplotTest, PointRangeOfTheTypedAngles)
{
    struct Case {
        double lo, hi;
        int first, last, calcFirst, calcLast;
    };
    const Case cases[] = {
        {10, 20, 101, 201, 99, 203},
        {0, 180, 1, 1801, 1, 1801},  // both ends clamped to the grid
        {0.1, 179.9, 2, 1800, 1, 1801},
    };
    for (const Case& k : cases) {
        replot(k.lo, k.hi);
        EXPECT_EQ(w->PointsPer90, 901);
        EXPECT_EQ(w->SunHalfWidth, 2);
        EXPECT_EQ(w->XFirst, k.first) << k.lo;
        EXPECT_EQ(w->XLast, k.last) << k.hi;
        EXPECT_EQ(w->CalcFirst, k.calcFirst) << k.lo;
        EXPECT_EQ(w->CalcLast, k.calcLast) << k.hi;
        // The computed range is never changed by a replot.
        EXPECT_DOUBLE_EQ(w->CalcXMin, 0);
        EXPECT_DOUBLE_EQ(w->CalcXMax, 180);
    }
}

TEST_F(ReplotTest, BeamGridKeepsTheLastComputedPoint)
{
    // A beam run over 0..180 with step 1: the point of 180 degrees has index 181.
    w->mnuPlaneWave->setChecked(false);
    w->cboStep->setCurrentText("1");
    w->XStep = 1;
    w->AngleStep = kPi / 180;
    w->PointsPer90 = 181;
    for (auto* v : {&w->Curve1, &w->Curve2, &w->Curve3, &w->Curve4, &w->Curve5, &w->Curve6}) v->assign(363, 1.0);
    w->S1Amp.assign(363, {1.0, 0.0});
    w->S2Amp.assign(363, {1.0, 0.0});
    w->SetupState = app::GraphCurrent;  // the illumination and step handlers asked for a New plot
    replot(0, 180);
    EXPECT_EQ(w->XLast, 181);
    EXPECT_EQ(w->CalcLast, 181);
    EXPECT_FALSE(app::Locked(*w));
}

TEST_F(ReplotTest, TypedRangeBeyondTheComputedOneRunsNewPlot)
{
    storedRun([](double) { return 1.0; }, [](double) { return 1.0; }, 0, 90);
    const QString untouched = "kept";  // New plot names its error file first thing; a replot never does
    w->ErrorFileName = untouched;
    replot(0, 90);  // equal to the computed range: a replot
    EXPECT_EQ(w->ErrorFileName, untouched);
    EXPECT_EQ(w->SetupState, 0);

    replot(0, 90.1);  // one step beyond
    EXPECT_EQ(w->ErrorFileName, "Orvalis-Error.txt");
    EXPECT_FALSE(app::Locked(*w));

    storedRun([](double) { return 1.0; }, [](double) { return 1.0; }, 10, 90);
    w->ErrorFileName = untouched;
    replot(9.9, 90);  // below the computed minimum
    EXPECT_EQ(w->ErrorFileName, "Orvalis-Error.txt");
    EXPECT_FALSE(app::Locked(*w));
}

TEST_F(ReplotTest, FailedInputCheckDrawsNothing)
{
    for (int loading : {0, 1}) {
        storedRun([](double) { return 1.0; }, [](double) { return 1.0; });
        w->LoadingFile = loading;
        c().Cls();
        w->txtXmin->setText("20");
        w->txtXmax->setText("10");
        graph::cmdReplot_Click(*w);
        EXPECT_EQ(dark(w->GraphLeft, w->GraphTop, w->GraphRight, w->GraphBottom), 0) << loading;
        EXPECT_GE(dialogs->messages().size(), 1u);
        EXPECT_FALSE(replotOffered());
        EXPECT_FALSE(app::Locked(*w));
        // While a file is read the flag stays up for the reader; otherwise it is cleared.
        EXPECT_EQ(w->ErrorFlag, loading);
    }
    w->LoadingFile = 0;
}

// Derived curves against values worked out by hand: the phase function is normalised so that
// its mean over all directions is 1, the cumulative distribution of an isotropic scatterer is
// (1 - cos theta) / 2, and the power of a constant intensity is 4 pi (2 pi backward).
TEST_F(ReplotTest, PhaseFunctionOfIsotropicAndRayleighScatterers)
{
    w->GraphSubType = selection::angle::PhaseFunction;
    replot(0, 180);
    for (int j : {1, 451, 901, 1801}) EXPECT_NEAR(w->Curve6[j], 1.0, 1e-3) << j;

    // Unpolarised Rayleigh scattering 1 + cos^2: mean over the sphere 4/3.
    storedRun([](double) { return 2.0; }, [](double t) { return 2 * std::cos(t) * std::cos(t); });
    replot(0, 180);
    EXPECT_NEAR(w->Curve6[1], 1.5, 2e-3);
    EXPECT_NEAR(w->Curve6[901], 0.75, 2e-3);
    // A zoomed replot keeps the normalisation of the whole grid.
    replot(10, 20);
    const double t = 15 * kPi / 180;
    EXPECT_NEAR(w->Curve6[151], 0.75 * (1 + std::cos(t) * std::cos(t)), 2e-3);
}

TEST_F(ReplotTest, CumulativeDistributionReachesOne)
{
    w->GraphSubType = selection::angle::Cpdf;
    replot(0, 180);
    EXPECT_DOUBLE_EQ(w->Curve4[1801], 1.0);
    EXPECT_DOUBLE_EQ(w->Curve6[1801], 1.0);
    EXPECT_NEAR(w->Curve6[901], 0.5, 1e-3);
    const double t = 60 * kPi / 180;
    EXPECT_NEAR(w->Curve6[601], (1 - std::cos(t)) / 2, 1e-3);
    for (int j = 2; j <= 1801; ++j) ASSERT_GE(w->Curve6[j], w->Curve6[j - 1]) << j;
    // Zooming does not change the distribution.
    replot(50, 70);
    EXPECT_NEAR(w->Curve6[601], (1 - std::cos(t)) / 2, 1e-3);
}

TEST_F(ReplotTest, NoLightGivesZeroCurvesNotDivisions)
{
    storedRun([](double) { return 0.0; }, [](double) { return 0.0; });
    for (int sub : {2, 7}) {
        w->GraphSubType = sub;
        replot(0, 180);
        for (int j : {1, 900, 1801}) {
            EXPECT_EQ(w->Curve4[j], 0.0) << sub;
            EXPECT_EQ(w->Curve6[j], 0.0) << sub;
        }
    }
    EXPECT_FALSE(app::Locked(*w));
}

TEST_F(ReplotTest, ScatteredPowerOfAConstantIntensity)
{
    w->GraphSubType = selection::angle::Watts;
    w->dlogIncident->txtIncidentPD->setText("2");
    w->dlogIncident->txtDistance->setText("2");  // factor P / R^2 / k^2 = 0.5
    replot(0, 180);
    EXPECT_NEAR(w->Curve6[500], 0.5, 1e-12);
    EXPECT_NEAR(w->ScatteredPowerSum, 4 * kPi * 0.5, 1e-4);
    // The backward part starts with the ring around 90 degrees, half a step (0.05 degrees) early.
    EXPECT_NEAR(w->BackscatteredPowerSum, 2 * kPi * 0.5 * (1 + std::sin(0.05 * kPi / 180)), 1e-4);
    replot(30, 40);  // the sums cover the whole grid whatever is displayed
    EXPECT_NEAR(w->ScatteredPowerSum, 4 * kPi * 0.5, 1e-4);

    // "Watts/sq.m." on the intensity graph uses the same factor on the stored intensities.
    w->GraphSubType = selection::angle::Intensity;
    w->dlogIntensity->optWatts->setChecked(true);
    replot(0, 180);
    EXPECT_NEAR(w->Curve4[700], 0.5, 1e-12);
    EXPECT_NEAR(w->ScatteredPowerSum, 4 * kPi * 0.5, 1e-4);
}

TEST_F(ReplotTest, PolarisationLowerPanel)
{
    // Perpendicular 1, parallel cos^2: polarisation sin^2 / (1 + cos^2); both 0 at the end.
    storedRun([](double t) { return t < 3.1 ? 1.0 : 0.0; },
              [](double t) { return t < 3.1 ? std::cos(t) * std::cos(t) : 0.0; });
    w->mnuIntPol->setChecked(true);
    w->mnuAmpPhase->setChecked(true);  // with both, the polarisation is shown
    replot(0, 180);
    EXPECT_NEAR(w->Curve4[901], 1.0, 1e-12);
    EXPECT_NEAR(w->Curve4[601], 0.75 / 1.25, 1e-9);
    EXPECT_EQ(w->Curve4[1801], 0.0);
    EXPECT_EQ(w->Curve5[601], 0.0);
    EXPECT_EQ(w->Curve6[601], 0.0);
    EXPECT_EQ(w->OverlayPass, 0);
}

TEST_F(ReplotTest, PhaseLowerPanel)
{
    w->mnuAmpPhase->setChecked(true);
    replot(0, 180);
    // S1 = 1 (phase 0), S2 = i (90 degrees), their mean (1 + i) / 2 at 45 degrees.
    EXPECT_NEAR(w->Curve4[300], 0.0, 1e-9);
    EXPECT_NEAR(w->Curve5[300], 90.0, 1e-9);
    EXPECT_NEAR(w->Curve6[300], 45.0, 1e-9);
}

TEST_F(ReplotTest, SplitPanelsByGraphSize)
{
    w->mnuIntPol->setChecked(true);
    struct Case {
        void (*size)(app::MainWindow&);
        double lowerTop, lowerBottomShift;
        const char* name;
    };
    const Case cases[] = {
        {graph::mnuLarge_Click, 0.55, 0.0, "large"},
        {graph::mnuMedium_Click, 0.6, 0.05, "medium"},
        {graph::mnuSmall_Click, 0.65, 0.1, "small"},
    };
    for (const Case& k : cases) {
        w->SetupState = app::RecalcNeeded;  // the size handler only marks its item
        k.size(*w);
        w->SetupState = app::GraphCurrent;
        const double top = w->GraphTop, bottom = w->GraphBottom, h = bottom - top;
        const double left = w->GraphLeft, right = w->GraphRight;
        c().Cls();
        replot(0, 180);
        save(QString("split_%1.png").arg(k.name));
        const int width = int((right - left) / 15) - 10;
        // The upper panel's bottom edge and the lower panel's top and bottom edges.
        EXPECT_GE(darkRun(top + 0.45 * h, left, right), width) << k.name;
        EXPECT_GE(darkRun(top + k.lowerTop * h, left, right), width) << k.name;
        // The lower panel's left axis runs down to its bottom edge.
        // The lower panel's left axis runs down to its bottom edge, or to the band 600 twips
        // under the graph rectangle that the "Visible data" overlay clears.
        const double lowerBottom = bottom + k.lowerBottomShift * h;
        const double end = darkColumnEnd(left, top + k.lowerTop * h + 30);
        EXPECT_GE(end, std::min(lowerBottom, bottom + 600 - 15) - 20) << k.name;
        EXPECT_LE(end, lowerBottom + 120) << k.name;  // the last tick below it
        if (k.lowerBottomShift > 0) EXPECT_GT(end, bottom + 0.04 * h) << k.name;
        // Nothing framed in the gap between the panels.
        EXPECT_LT(darkRun(top + 0.5 * h, left + 200, right - 200), width / 2) << k.name;
        EXPECT_DOUBLE_EQ(w->GraphTop, top);
        EXPECT_DOUBLE_EQ(w->GraphBottom, bottom);
        EXPECT_EQ(w->OverlayPass, 0);
    }
}

TEST_F(ReplotTest, SweepSplitPanelsStayInsideTheRectangle)
{
    w->GraphType = selection::FamilySize;
    w->GraphSubType = selection::sizeScan::Radius;
    w->mnuPlaneWave->setChecked(true);
    w->cboStep->setCurrentText("0.1");
    w->CalcXMin = 1;
    w->CalcXMax = 10;
    w->CalcFirst = 1;
    w->CalcLast = 91;
    for (auto* v : {&w->Curve1, &w->Curve2, &w->Curve3, &w->Curve4, &w->Curve5, &w->Curve6}) v->assign(92, 1.0);
    w->SweepS1.assign(92, {1.0, 0.0});
    w->SweepS2.assign(92, {0.0, 1.0});
    for (int j = 1; j <= 91; ++j) w->Curve2[j] = 0.5;
    w->mnuIntPol->setChecked(true);
    graph::mnuSmall_Click(*w);
    w->SetupState = app::GraphCurrent;
    const double top = w->GraphTop, bottom = w->GraphBottom, h = bottom - top;
    c().Cls();
    replot(1, 10);
    save("split_sweep.png");
    EXPECT_EQ(w->XFirst, 1);
    EXPECT_EQ(w->XLast, 91);
    EXPECT_NEAR(w->Curve4[50], 0.5 / 1.5, 1e-12);
    const int width = int((w->GraphRight - w->GraphLeft) / 15) - 10;
    EXPECT_GE(darkRun(top + 0.55 * h, w->GraphLeft, w->GraphRight), width);
    EXPECT_GE(darkRun(bottom, w->GraphLeft, w->GraphRight), width);
    const double end = darkColumnEnd(w->GraphLeft, top + 0.55 * h + 30);
    EXPECT_GE(end, bottom - 20);
    EXPECT_LE(end, bottom + 120);
}

TEST_F(ReplotTest, ZoomPrintsThePolarCentreOnEveryPath)
{
    w->mnuZoom->setChecked(true);
    w->PolarCentreX = 5000;
    w->PolarCentreY = 9000;
    w->PolarRadius = 3000;
    const double x1 = 22000, y1 = 450, x2 = 26000, y2 = 1300;
    // A normal replot, a replot refused by a pending change and a hand-over to New plot.
    for (int path = 0; path < 3; ++path) {
        storedRun([](double) { return 1.0; }, [](double) { return 1.0; }, 0, 90);
        c().Cls();
        if (path == 1) w->SetupState = app::RecalcNeeded;
        replot(0, path == 2 ? 120 : 90);
        EXPECT_GT(dark(x1, y1, x2, y2), 20) << path;
        // Three lines, one below the other.
        EXPECT_GT(dark(x1, 500, x2, 700), 5) << path;
        EXPECT_GT(dark(x1, 750, x2, 950), 5) << path;
        EXPECT_GT(dark(x1, 1000, x2, 1200), 5) << path;
        EXPECT_FALSE(app::Locked(*w));
    }
    w->mnuZoom->setChecked(false);
    storedRun([](double) { return 1.0; }, [](double) { return 1.0; });
    c().Cls();
    replot(0, 180);
    EXPECT_EQ(dark(x1, y1, x2, y2), 0);
}

TEST_F(ReplotTest, MapsRedrawWhateverIsPendingAndKeepThePendingState)
{
    w->GraphType = selection::FamilyLeeDiagram;
    w->GraphSubType = selection::lee::Radius;
    w->CalcType = run::MethodMie;
    w->SetupState = app::RecalcNeeded;
    graph::cmdReplot_Click(*w);
    EXPECT_EQ(w->SetupState, 1);  // the pending change still asks for a New plot
    EXPECT_EQ(w->PlotType, 1);
    EXPECT_FALSE(replotOffered());
    EXPECT_FALSE(app::Locked(*w));
}

TEST_F(ReplotTest, EarlyExitsReleaseTheLock)
{
    w->GraphType = selection::FamilyImpulseResponse;
    w->ImpulseAxisMode = 0;
    w->PlotType = run::PlotNew;
    graph::cmdReplot_Click(*w);
    ASSERT_NE(dialogs->lastMessage(), nullptr);
    EXPECT_EQ(dialogs->lastMessage()->prompt, "Select another pulse shape or higher cut-off");
    EXPECT_EQ(dialogs->lastMessage()->title, "Pulse shape problem");
    EXPECT_FALSE(app::Locked(*w));

    w->GraphType = selection::FamilyInternalField;
    w->Frame6->hide();
    graph::cmdReplot_Click(*w);
    EXPECT_FALSE(w->Frame6->isHidden());  // the information frame is shown with the picture
    EXPECT_FALSE(app::Locked(*w));
}

TEST_F(ReplotTest, CoefficientGraphDrawsWithAnEmptyThirdSeries)
{
    w->GraphType = selection::FamilyConvergence;
    w->GraphSubType = selection::convergence::MieAnBn;
    w->cboPol->setCurrentText("All 3");
    w->dlogMieAnBn->optT21->setChecked(true);
    w->CalcXMin = 1;
    w->CalcXMax = 50;
    w->cboStep->setCurrentText("1");
    w->txtXmin->setText("1");
    w->txtXmax->setText("50");
    w->CalcFirst = 1;
    w->CalcLast = 50;
    w->T21CurveRe.assign(51, 0.5);
    w->T21CurveIm.assign(51, -0.5);
    w->cboYmin->setCurrentText("-1");
    w->cboYmax->setCurrentText("1");
    c().Cls();
    graph::cmdReplot_Click(*w);
    EXPECT_GT(dark(w->GraphLeft, w->GraphTop, w->GraphRight, w->GraphBottom), 500);
    EXPECT_FALSE(app::Locked(*w));
}

TEST_F(ReplotTest, ThreeWavelengthsEndWithTheTotalsInTheCurves)
{
    w->cboWave->setCurrentText("RGB");
    w->NumWavelengths = 3;
    w->SetupState = 0;  // as the run that left the sums below ended
    w->ColourSumPerp.redim(7, 1801);
    w->ColourSumPar.redim(7, 1801);
    for (int j = 1; j <= 1801; ++j)
        for (int s = 1; s <= 3; ++s) {
            w->ColourSumPerp(s, j) = s;
            w->ColourSumPar(s, j) = 10 * s;
        }
    replot(0, 180);
    // The curves hold the totals over the three wavelengths and their mean.
    EXPECT_DOUBLE_EQ(w->Curve1[400], 6);
    EXPECT_DOUBLE_EQ(w->Curve2[400], 60);
    EXPECT_DOUBLE_EQ(w->Curve3[400], 33);
    EXPECT_DOUBLE_EQ(w->ColourSumPerp(0, 400), 6);
    EXPECT_DOUBLE_EQ(w->ColourSumPar(0, 400), 60);
    EXPECT_DOUBLE_EQ(w->YDataMin, 1);   // from the single wavelengths
    EXPECT_DOUBLE_EQ(w->YDataMax, 60);  // from the running totals
    EXPECT_FALSE(app::Locked(*w));
}

}  // namespace
