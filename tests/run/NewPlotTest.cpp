#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "Fixture.h"
#include "IndependentMie.h"
#include "colour/Dialogs.h"
#include "numerics/Constants.h"
#include "numerics/Mie.h"
#include "numerics/Parallel.h"
#include "platform/Canvas.h"
#include "platform/Convert.h"
#include "run/Methods.h"
#include "run/Run.h"

namespace {

using runtest::WindowTest;

class NewPlotTest : public WindowTest {
protected:
    void TearDown() override
    {
        run::registerMethod(run::MethodMie, &run::MieMethod);
        numerics::SetWorkerThreads(0);
    }
};

TEST_F(NewPlotTest, DefaultPlotHoldsTheMieIntensitiesOfTheWaterDrop)
{
    run::cmdNewPlot_Click(w());
    ASSERT_TRUE(dialogs->messages().empty()) << dialogs->lastMessage()->prompt.toStdString();
    EXPECT_EQ(w().PlotType, run::PlotNew);
    EXPECT_EQ(w().SetupState, app::GraphCurrent);
    EXPECT_EQ(w().ErrorFlag, 0);
    EXPECT_EQ(w().CalcType, run::MethodMie);
    EXPECT_EQ(w().PointsPer90, 901);
    EXPECT_EQ(w().CalcFirst, 1);
    EXPECT_EQ(w().CalcLast, 1801);  // 1803 cut to the grid

    // The relative index the run used is the one shown in the boxes (water at 0.65 um).
    const double m = platform::Val(w().txtRefractReal->text()) / platform::Val(w().txtRefractMedium->text());
    const double k = platform::Val(w().txtRefractImag->text()) / platform::Val(w().txtRefractMedium->text());
    EXPECT_GT(m, 1.328);
    EXPECT_LT(m, 1.335);
    const double x = 2 * numerics::kPi * 10 / 0.65;
    EXPECT_NEAR(w().SizeParam, x, 1e-9);

    for (double deg : {0.0, 37.5, 137.9, 180.0}) {
        const int j = int(std::lround(deg / 0.1)) + 1;
        const runtest::MieAmplitudes ref = runtest::IndependentMie(x, {m, k}, deg * numerics::kPi / 180);
        const double i1 = std::norm(ref.S1), i2 = std::norm(ref.S2);
        EXPECT_NEAR(w().Curve1[std::size_t(j)] / i1, 1.0, 1e-7) << deg;
        EXPECT_NEAR(w().Curve2[std::size_t(j)] / i2, 1.0, 1e-7) << deg;
        EXPECT_NEAR(w().Curve3[std::size_t(j)] / ((i1 + i2) / 2), 1.0, 1e-7) << deg;
        EXPECT_NEAR(w().S1Amp[std::size_t(j)][0], ref.S1.real(), 1e-7 * std::abs(ref.S1) + 1e-9) << deg;
        EXPECT_NEAR(w().S2Amp[std::size_t(j)][1], ref.S2.imag(), 1e-7 * std::abs(ref.S2) + 1e-9) << deg;
    }
    const runtest::MieAmplitudes fwd = runtest::IndependentMie(x, {m, k}, 0);
    EXPECT_NEAR(w().QscaResult, fwd.Qsca, 1e-9);
    EXPECT_NEAR(w().QextResult, fwd.Qext, 1e-9);

    // The run is over: no Stop button, no progress text, the speed has been measured.
    EXPECT_TRUE(w().cmdStop->isHidden());
    EXPECT_FALSE(w().cmdStop->isEnabled());
    EXPECT_TRUE(w().txtProgress->isHidden());
    EXPECT_FALSE(w().RunInProgress);
    EXPECT_GT(w().SpeedCalibration, 0);
}

TEST_F(NewPlotTest, RefusedInputLeavesThePreviousGraphAndResults)
{
    run::cmdNewPlot_Click(w());
    ASSERT_EQ(w().SetupState, app::GraphCurrent);
    const std::vector<double> curve1 = w().Curve1;
    const auto s1 = w().S1Amp;
    const QImage picture = w().canvas().image().copy();
    const double qsca = w().QscaResult;

    struct Refusal {
        const char* method;
        const char* message;
    };
    for (const Refusal r :
         {Refusal{"mie", "Unknown calculation method"}, Refusal{"Rayleigh", nullptr}, Refusal{"Airy", nullptr}}) {
        runtest::setCombo(w().cboType, r.method);
        run::TypeCalc(w());  // as the list's own handler does on a choice
        {
            // New inputs typed, but their change handlers are not under test here.
            const QSignalBlocker b1(w().txtXmin), b2(w().txtRadius);
            w().txtXmin->setText("10");
            w().txtRadius->setText("20");
        }
        dialogs->calls.clear();
        run::cmdNewPlot_Click(w());
        ASSERT_EQ(dialogs->messages().size(), 1u) << r.method;
        if (r.message) {  // otherwise the input checks refuse the method in their own words
            EXPECT_EQ(dialogs->lastMessage()->prompt, r.message);
            EXPECT_EQ(dialogs->lastMessage()->title, "Error");
        }
        EXPECT_EQ(w().SetupState, app::RecalcNeeded) << "the graph no longer matches the inputs";
        EXPECT_EQ(w().Curve1, curve1);
        EXPECT_EQ(w().S1Amp, s1);
        EXPECT_EQ(w().QscaResult, qsca);
        EXPECT_EQ(w().XMin, 0);
        EXPECT_EQ(w().CalcXMin, 0);
        EXPECT_TRUE(w().canvas().image() == picture);
        EXPECT_TRUE(w().cmdStop->isHidden());
        EXPECT_FALSE(w().RunInProgress);
    }
}

TEST_F(NewPlotTest, DeclinedLongRunComputesNothing)
{
    // Two thousand wavelengths of the Debye series on a 10 mm drop at every 0.01 degree, over 500
    // to 700 nm (below about 420 nm the drop passes the series' limit, and is refused before the
    // run), on two worker threads: beyond half an hour at the fastest and at the slowest the probe reads.
    numerics::SetWorkerThreads(2);
    w().txtRadius->setText("10000");
    w().dlogSpectrumBand->txtSpectrumMin->setText("500");
    runtest::setCombo(w().cboStep, "0.01");
    runtest::setCombo(w().cboType, "Debye");
    w().CalcType = run::MethodDebye;
    runtest::setCombo(w().cboWave, "2000");
    for (double slowdown : {0.5, 100.0}) {
        machine.set(slowdown);
        machine.calls = 0;
        dialogs->calls.clear();
        w().Curve1.assign(3, 7.0);
        dialogs->msgBoxAnswers.push_back(platform::vbNo);
        run::cmdNewPlot_Click(w());
        EXPECT_GT(machine.calls, 0) << "the estimate reads the probe given";
        ASSERT_EQ(dialogs->messages().size(), 1u) << slowdown;
        EXPECT_EQ(dialogs->lastMessage()->title, "Long calculation !");
        EXPECT_EQ(w().ErrorFlag, 1);
        EXPECT_EQ(w().SetupState, app::RecalcNeeded);
        EXPECT_EQ(w().Curve1, std::vector<double>(3, 7.0));
    }
}

TEST_F(NewPlotTest, StopDuringALongRunEndsItWithinOneOrder)
{
    w().txtRadius->setText("1000");  // about 9800 orders
    int stopSeen = 0;
    int ordersAtStop = -1;
    run::registerMethod(run::MethodMie,
                        [&](app::MainWindow& win, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2) {
                            numerics::MieContext ctx = run::MakeMieContext(win);
                            auto inner = ctx.stopRequested;
                            ctx.stopRequested = [&, inner] {
                                const bool stop = inner();
                                if (stop) ++stopSeen;
                                return stop;
                            };
                            run::RunMie(win, ctx, S1, S2);
                        });
    // Presses "Stop calculation" from the event loop once the series is under way.
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (!w().RunInProgress || w().OrderLoop == 0 || w().cmdStop->isHidden()) return;
        timer.stop();
        ordersAtStop = w().OrderLoop;
        w().cmdStop->click();  // the scripted dialogs answer the question with Yes
    });
    timer.start();
    run::cmdNewPlot_Click(w());
    timer.stop();

    ASSERT_GT(ordersAtStop, 0) << "the stop was never pressed during the series";
    EXPECT_LT(ordersAtStop, w().NTerms / 2);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->lastMessage()->prompt, "Do you want to stop the calculation?");
    EXPECT_EQ(dialogs->lastMessage()->title, "Calculation in progress!");
    EXPECT_EQ(stopSeen, 1) << "the series did more orders after the stop";
    EXPECT_EQ(w().PlotType, run::PlotNew);         // an angle graph is ready for the next command
    EXPECT_EQ(w().SetupState, app::RecalcNeeded);  // but the graph does not match the inputs
    EXPECT_TRUE(w().cmdStop->isHidden());
    EXPECT_TRUE(w().txtProgress->isHidden());
    EXPECT_TRUE(w().cmdNewPlot->isEnabled());
    EXPECT_FALSE(w().RunInProgress);
    // The window was cleared, so no curve of the interrupted run is on show.
    const platform::Canvas& c = w().canvas();
    EXPECT_EQ(c.Point(5000, 6000), c.BackColor);
}

TEST_F(NewPlotTest, NewPlotIsNotReenteredWhileARunIsGoing)
{
    w().RunInProgress = true;
    w().SetupState = 5;
    run::cmdNewPlot_Click(w());
    run::cmdOverPlot_Click(w());
    EXPECT_EQ(w().SetupState, 5);
    EXPECT_TRUE(dialogs->calls.empty());
    w().RunInProgress = false;
}

TEST_F(NewPlotTest, ImpulseResponseWithoutAPulseAxisIsRefusedByBothCommands)
{
    using Command = void (*)(app::MainWindow&);
    for (Command command : {Command(&run::cmdNewPlot_Click), Command(&run::cmdOverPlot_Click)}) {
        dialogs->calls.clear();
        w().GraphType = selection::FamilyImpulseResponse;
        w().GraphSubType = selection::SingleGraph;
        w().ImpulseAxisMode = 0;
        w().RunCompleted = false;
        command(w());
        ASSERT_EQ(dialogs->messages().size(), 1u);
        EXPECT_EQ(dialogs->lastMessage()->prompt, "Select another pulse shape or higher cut-off");
        EXPECT_EQ(dialogs->lastMessage()->title, "Pulse shape problem");
        EXPECT_EQ(w().ImpulseAxisMode, 0);
        EXPECT_FALSE(w().RunCompleted);
        EXPECT_EQ(w().SetupState, app::RecalcNeeded);
        EXPECT_FALSE(w().RunInProgress);
    }
}

TEST_F(NewPlotTest, OverplotAddsToTheGraphAndEndsWithPlotType1)
{
    run::cmdNewPlot_Click(w());
    const double xmin = w().XMin;
    w().txtRadius->setText("5");
    w().txtXmin->setText("20");
    const std::vector<double> firstCurve = w().Curve1;
    run::cmdOverPlot_Click(w());
    EXPECT_TRUE(dialogs->messages().empty());
    EXPECT_EQ(w().PlotType, run::PlotNew);
    EXPECT_EQ(w().SetupState, app::GraphCurrent);
    EXPECT_EQ(w().CalcXMin, 20);
    EXPECT_NE(w().Curve1, firstCurve);
    (void)xmin;
    const double x = 2 * numerics::kPi * 5 / 0.65;
    EXPECT_NEAR(w().SizeParam, x, 1e-9);
}

}  // namespace
