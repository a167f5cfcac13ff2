#include "run/StopPoll.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/System.h"
#include "run/Run.h"

namespace run {

namespace {

double readClock()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// A poll may come once per order of a small series, so the clock read between yields must cost
// next to nothing: the coarse clock (a few milliseconds of resolution, far finer than the slice)
// where the system has one.
double CoarseSeconds()
{
#ifdef CLOCK_MONOTONIC_COARSE
    timespec ts{};
    if (clock_gettime(CLOCK_MONOTONIC_COARSE, &ts) == 0) return double(ts.tv_sec) + ts.tv_nsec * 1e-9;
#endif
    return readClock();
}

namespace {

double g_lastYield = 0;

// A loop may poll once per order of a series, a few tens of nanoseconds of work, where even a
// read of the coarse clock would add a fifth. So the clock is read only every `g_stride` polls:
// the stride doubles while the polls between two reads take under a quarter of a millisecond and
// halves once they take over one, so that a yield comes at most about a millisecond late however
// long a loop's steps are.
constexpr int kMaxStride = 64;
constexpr double kQuickReads = 0.25e-3, kSlowReads = 1e-3;
int g_stride = 1;
double g_lastRead = 0;

void startSlice()
{
    g_lastYield = g_lastRead = readClock();
    g_stride = detail::pollsLeft = 1;
}

}  // namespace

int detail::pollsLeft = 1;

void detail::readClockAndYieldIfDue()
{
    const double now = readClock(), sinceRead = now - g_lastRead;
    g_lastRead = now;
    if (sinceRead < kQuickReads) g_stride = std::min(2 * g_stride, kMaxStride);
    else if (sinceRead > kSlowReads) g_stride = std::max(g_stride / 2, 1);
    detail::pollsLeft = g_stride;
    // A clock that went back (or the first poll of the program) counts as due.
    if (now - g_lastYield < kYieldSliceSeconds && now >= g_lastYield) return;
    YieldNow();
}

void YieldNow()
{
    ShowPendingProgress();
    platform::DoEvents();
    startSlice();
}

void YieldSliceStarts() { startSlice(); }

}  // namespace run
