#pragma once
// Stop proven by the work a run leaves undone: the probe polls at every yield of a run, presses
// "Stop calculation" at the first progress step (the user's Yes is the scripted default), then
// counts the yields the run still makes and the largest share of its work that it reports.
// No clock: whatever the speed of the machine, a run that hears Stop does next to nothing after
// it, and a run far too long to finish while a test lasts shows a small share done.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "app/State.h"
#include "run/Run.h"

namespace e2e {

class StopProbe {
public:
    // `partWay`: the run has made its first progress step; `share`: the share of its work done,
    // 0 to 1, from the run's own counters (by default its progress percentage).
    explicit StopProbe(app::MainWindow& w, std::function<bool()> partWay = {}, std::function<double()> share = {})
        : w_(w), partWay_(std::move(partWay)), share_(std::move(share))
    {
        if (!partWay_) partWay_ = [this] { return w_.RunInProgress && w_.ProgressDrawn >= 1; };
        if (!share_) {
            share_ = [this] { return w_.ProgressPercent / 100.0; };
            giveUpShare = 0.1;
        }
        QObject::connect(&poll_, &QTimer::timeout, &w_, [this] { tick(); });
        poll_.start(0);
    }
    ~StopProbe() { poll_.stop(); }
    StopProbe(const StopProbe&) = delete;
    StopProbe& operator=(const StopProbe&) = delete;

    // How the stop is pressed: the window's button (the default) or its handler directly.
    std::function<void()> press = [this] { run::cmdStop_Click(w_); };

    bool stopped = false;
    double shareAtStop = -1;  // the share done when Stop was pressed
    double shareSeen = 0;     // the largest share reported from then on while the run went on
    int yieldsAfterStop = 0;
    // A run that ignores Stop is built never to finish while the test lasts; after this many
    // yields past the stop, or this much more of its share done (by default a tenth of the
    // progress bar), the test is abandoned as failed instead of waiting on it for ever.
    int giveUpAfter = 1000;
    double giveUpShare = 1e300;

    // The share of work done after the stop, beyond what was done at it.
    double goneOn() const { return shareSeen - shareAtStop; }
    // The run was stopped at its start, and did next to nothing after the stop.
    void expectEndedAtOnce() const
    {
        ASSERT_TRUE(stopped) << "the run let no events through";
        EXPECT_LT(shareAtStop, 0.1) << "the run is too short to show a stop";
        EXPECT_LT(goneOn(), 0.05) << "the run went on after the stop";
        EXPECT_LE(yieldsAfterStop, 3) << "the run went on after the stop";
    }
    void end() { poll_.stop(); }

private:
    void tick()
    {
        if (stopped) {
            ++yieldsAfterStop;
            if (w_.RunInProgress) shareSeen = std::max(shareSeen, share_());
            if ((yieldsAfterStop >= giveUpAfter || goneOn() > giveUpShare) && w_.RunInProgress) {
                ADD_FAILURE() << "the run went on after the stop: " << yieldsAfterStop << " yields and its share from "
                              << shareAtStop << " to " << shareSeen << "; abandoning the test";
                std::fflush(stdout);
                std::_Exit(1);
            }
            return;
        }
        if (!partWay_()) return;
        stopped = true;
        shareAtStop = shareSeen = share_();
        press();
    }

    app::MainWindow& w_;
    std::function<bool()> partWay_;
    std::function<double()> share_;
    QTimer poll_;
};

// After a stopped run: the inputs are free again and the Stop button gone; a run stopped before
// its end (`recalcNeeded`) offers nothing of its partial results for more, neither a sky from
// half the colour sums nor a Fourier spectrum of a curve or map cut short.
inline void expectFreeAfterStop(const app::MainWindow& w, bool recalcNeeded = true)
{
    EXPECT_FALSE(w.RunInProgress);
    EXPECT_EQ(w.LockDepth, 0);
    for (QWidget* c :
         std::initializer_list<QWidget*>{w.cmdNewPlot, w.cboGraph, w.cboType, w.txtRadius, w.txtLambda, w.txtXmin,
                                         w.txtXmax, w.cboStep, w.txtRefractReal, w.cmdDefault, w.cmdExit})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_TRUE(w.cmdStop->isHidden());
    if (!recalcNeeded) return;
    EXPECT_EQ(w.SetupState, app::RecalcNeeded);
    EXPECT_TRUE(w.cmdSimulation->isHidden());
    EXPECT_FALSE(w.mnuFFT->isVisible() && w.mnuFFT->isEnabled());
}

// The rows of a table test as its parameters, each test named after its row.
template <class Row, std::size_t N>
std::vector<const Row*> RowsOf(const Row (&rows)[N])
{
    std::vector<const Row*> v;
    for (const Row& r : rows) v.push_back(&r);
    return v;
}
template <class Row>
std::string RowName(const ::testing::TestParamInfo<const Row*>& i)
{
    return std::string(i.param->name);
}

}  // namespace e2e
