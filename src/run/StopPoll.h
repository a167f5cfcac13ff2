#pragma once
// How a long loop keeps the window alive: it yields to the event loop once a slice of work has
// passed since its last yield, so that "Stop calculation" (and every repaint) can run, and then
// reads the stop request. Between yields a poll costs a countdown and now and then a read of the
// steady clock, so a loop may poll once per order, angle, ray or point however small that step is.

namespace app {
class MainWindow;
}

namespace run {

// The longest stretch of work between two yields of a polling loop, in seconds.
inline constexpr double kYieldSliceSeconds = 0.02;

namespace detail {
// Polls left before the clock is read again, and the read (which may yield).
extern int pollsLeft;
void readClockAndYieldIfDue();
}  // namespace detail

// Yields when the last yield of a polling loop (or the start of the run) lies kYieldSliceSeconds
// or more behind, the progress figure of the run shown first.
inline void YieldIfDue()
{
    if (--detail::pollsLeft <= 0) detail::readClockAndYieldIfDue();
}
// Yields now, the progress figure shown first, and starts a new slice.
void YieldNow();
// The coarse clock the yields are timed on, in seconds.
double CoarseSeconds();
// Puts the figure the progress display has reached (run::Progress) in its box, if it is not
// there yet. Every yield of a polling loop does this before painting.
void ShowPendingProgress();
// A run starts its first slice of work.
void YieldSliceStarts();

bool StopRequested(const app::MainWindow& w);

// YieldIfDue(), then true when the running calculation has been asked to stop (PlotStop).
inline bool PollStop(const app::MainWindow& w)
{
    YieldIfDue();
    return StopRequested(w);
}

}  // namespace run
