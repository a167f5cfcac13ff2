// A long run declined before it starts, by No to "Long calculation !" or by "Stop calculation"
// while its estimate probes the machine, leaves the window as it was over the graph on screen:
// its curves and picture, what it says of the results on hand, and which of the run's controls
// are enabled and shown.

#include "fixture.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>

#include <vector>

#include "../support/FixedProbe.h"
#include "app/MainWindow.h"
#include "numerics/Parallel.h"
#include "run/Codes.h"
#include "run/Run.h"

namespace e2e {
namespace {

class DeclinedRun : public Session {
protected:
    testsupport::FixedProbe machine;  // the estimate reads no machine's speed
    void SetUp() override
    {
        Session::SetUp();
        numerics::SetWorkerThreads(2);  // the run's share of cores fixed too
    }
    void TearDown() override
    {
        numerics::SetWorkerThreads(0);
        Session::TearDown();
    }

    // Two thousand wavelengths of the Debye series on an 8 mm drop at every 0.01 degree (a drop
    // whose series at 380 nm stays within its limit, so that the run is not refused before it asks).
    void longRun()
    {
        type(w->txtRadius, "8000");
        setStep("0.01");
        choose(w->cboType, "Debye");
        w->cboRays->setEditText("0");
        setListText(w->cboWave, "2000");
    }
    struct Shown {
        bool enabled, visible;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> controls() const
    {
        std::vector<Shown> s;
        for (QWidget* c : {static_cast<QWidget*>(w->cboBright), static_cast<QWidget*>(w->cboLee),
                           static_cast<QWidget*>(w->cmdOverPlot), static_cast<QWidget*>(w->cmdNewPlot),
                           static_cast<QWidget*>(w->cboWave), static_cast<QWidget*>(w->cmdReplot)})
            s.push_back({c->isEnabled(), c->isVisible()});
        return s;
    }
    int messagesTitled(const QString& title)
    {
        int n = 0;
        for (const auto& m : dialogs->messages()) n += m.title == title;
        return n;
    }

    void declined(bool byStop)
    {
        startShown();
        ASSERT_EQ(w->SetupState, app::GraphCurrent);
        longRun();
        QCoreApplication::processEvents();  // the shown window laid out, as the user sees it
        const std::vector<double> curve1 = w->Curve1;
        const QImage picture = w->canvas().image().copy();
        const std::vector<Shown> before = controls();
        const bool stopped = w->RunStopped;
        const int angleLoop = w->AngleLoop, orderLoop = w->OrderLoop;
        dialogs->calls.clear();
        // "Stop calculation" is shown, and pressed, at the estimate's first visit of the event loop.
        QTimer press;
        int pressed = 0;
        QObject::connect(&press, &QTimer::timeout, [&] {
            if (!byStop || pressed || !w->RunInProgress || !w->cmdStop->isVisible()) return;
            ++pressed;
            w->cmdStop->click();  // Yes to stopping, the scripted answer
        });
        press.start(0);
        if (!byStop) dialogs->msgBoxAnswers.push_back(platform::vbNo);
        w->cmdNewPlot->click();
        press.stop();

        EXPECT_EQ(pressed, byStop ? 1 : 0);
        EXPECT_EQ(messagesTitled("Long calculation !"), byStop ? 0 : 1);
        EXPECT_EQ(dialogs->messages().size(), 1u);
        EXPECT_TRUE(w->LastRunRefused);
        EXPECT_NE(w->PlotType, run::PlotStop) << "no run is left stopping";
        EXPECT_EQ(w->RunStopped, stopped) << "the results on hand are not of a stopped run";
        EXPECT_EQ(w->AngleLoop, angleLoop);
        EXPECT_EQ(w->OrderLoop, orderLoop);
        EXPECT_EQ(w->Curve1, curve1);
        EXPECT_TRUE(w->canvas().image() == picture);
        EXPECT_TRUE(controls() == before) << "the run's controls over the graph on screen";
        EXPECT_TRUE(w->cmdStop->isHidden());
        EXPECT_FALSE(w->RunInProgress);
    }
};

TEST_F(DeclinedRun, NoToTheQuestionLeavesTheWindowAsItWas) { declined(false); }

TEST_F(DeclinedRun, StopDuringTheEstimateLeavesTheWindowAsItWas) { declined(true); }

}  // namespace
}  // namespace e2e
