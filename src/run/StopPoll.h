#pragma once
// How a long loop keeps the window alive: it yields to the event loop once a slice of work has
// passed since its last yield, so that "Stop calculation" (and every repaint) can run, and then
// reads the stop request. Between yields a poll costs a countdown and now and then a read of the
// steady clock, so a loop may poll once per order, angle, ray or point however small that step is.

#include <QString>
#include <functional>

namespace app {
class MainWindow;
}
namespace numerics {
struct MieContext;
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
// True when the last yield (or the start of the run) lies a slice of work or more behind.
bool YieldDue();
// Yields now, the progress figure shown first, and starts a new slice.
void YieldNow();
// A coarse clock (a few milliseconds of resolution), in seconds: cheap enough to read at every
// step, for throttles that need no finer.
double CoarseSeconds();
// Puts the figure the progress display has reached (run::Progress) in its box, if it is not
// there yet. Every yield of a polling loop does this before painting.
void ShowPendingProgress();
// A run starts its first slice of work.
void YieldSliceStarts();

bool StopRequested(const app::MainWindow& w);

// A column run draws its status line and its progress bar often, and the window shows them only
// when it paints: a run keeps the latest drawing of each (`slot`) here instead, and the kept
// drawings, with the map columns kept (maps::KeepMapColumn), are made by ShowKept: at every
// YieldNow, and wherever else the run lets the window paint or ends.
enum class KeptSlot { StepLine, ProgressBar };
void KeepDrawing(app::MainWindow& w, KeptSlot slot, std::function<void(app::MainWindow&)> draw);
// With `columns` false the map columns stay kept (a redraw of the whole map is to follow).
void ShowKept(bool columns = true);
// The status line of a column run kept: its place cleared, then `text()` printed there unless
// it is empty. The text is made only when the line is drawn.
void KeepStepLine(app::MainWindow& w, std::function<QString()> text);

// The yield of a loop before its step `done` (0 for the first): the first `shownEach` steps of a
// run are shown one by one, so that the run is seen to start and a Stop pressed at once ends it
// at its next step; after them the window paints once a slice of work has passed.
void YieldBeforeStep(int done, int shownEach);
// The same for the columns of a map run.
inline constexpr int kColumnsShownEach = 8;
inline void YieldBeforeColumn(int done) { YieldBeforeStep(done, kColumnsShownEach); }
// Before a column's method runs: a method other than the plain series may let the window paint
// without going through YieldNow, and the plain series shows a message (which paints) for a
// sphere whose series it cannot sum, so what is kept is drawn first then. `series` is the
// context the run's plain series is called with.
void ShowKeptBeforeMethod(const app::MainWindow& w, const numerics::MieContext& series);

// YieldIfDue(), then true when the running calculation has been asked to stop (PlotStop).
inline bool PollStop(const app::MainWindow& w)
{
    YieldIfDue();
    return StopRequested(w);
}

}  // namespace run
