#include "run/StopPoll.h"

#include <chrono>
#include <ctime>

#include "platform/System.h"
#include "run/Run.h"

namespace run {

// A poll may come once per order of a small series, so the clock read between yields must cost
// next to nothing: the coarse clock (a few milliseconds of resolution, far finer than the slice)
// where the system has one.
double CoarseSeconds()
{
#ifdef CLOCK_MONOTONIC_COARSE
    timespec ts{};
    if (clock_gettime(CLOCK_MONOTONIC_COARSE, &ts) == 0) return double(ts.tv_sec) + ts.tv_nsec * 1e-9;
#endif
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

namespace {

double g_lastYield = 0;

}  // namespace

void YieldIfDue()
{
    const double now = CoarseSeconds();
    // A clock that went back (or the first poll of the program) counts as due.
    if (now - g_lastYield < kYieldSliceSeconds && now >= g_lastYield) return;
    YieldNow();
}

void YieldNow()
{
    ShowPendingProgress();
    platform::DoEvents();
    g_lastYield = CoarseSeconds();
}

void YieldSliceStarts() { g_lastYield = CoarseSeconds(); }

bool PollStop(const app::MainWindow& w)
{
    YieldIfDue();
    return StopRequested(w);
}

}  // namespace run
