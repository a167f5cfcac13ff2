// Runs whose points are independent (the columns of a map, the wavelengths of a spectrum) spread
// their points over worker threads while the calling thread stays free for the window: it is
// told, in order, each time the prefix of finished points grows, and it decides when to stop.
//
// Each point is computed by the same code as on one thread, into a slot of its own, so the
// numbers do not depend on the number of threads; whatever is summed over points is summed by
// the caller afterwards, in the order of the points.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <string>

namespace numerics {

// No more worker threads than this, however many cores the machine reports.
inline constexpr int kMaxWorkerThreads = 16;

// The cores this process may run on now: those of its affinity mask where the system keeps one,
// else the machine's count (at least 1).
int UsableCores();
// The threads a run of independent points uses: n (1 = the serial path of old), or 0 for one per
// core the process may use (UsableCores), capped at kMaxWorkerThreads. A value outside
// 0..kMaxWorkerThreads is refused (false) and the setting stays as it was.
bool SetWorkerThreads(int n);
// The number of threads a run uses now (at least 1).
int WorkerThreads();

// One point: computes point i into slot `slot` (0 .. window - 1) and returns true when the point
// is complete. `stop` is raised when the run is being stopped; a point may poll it and end early,
// returning false (it is then discarded). A false return without a stop ends the run at that
// point (its slot keeps whatever message it left); so does an exception, whose text becomes the
// run's error.
using PointRoutine = std::function<bool(int i, int slot, const std::atomic<bool>& stop)>;
// Called on the calling thread with the number of points finished in order (the prefix
// 0 .. done - 1, every slot of which may now be read: slot i % window holds point i until the
// next call). It is called at least every few milliseconds while the run goes, with a done that
// never falls, and a last time once every point has ended. Returning true asks the run to stop:
// no point starts any more, the running ones are told through `stop`, and no later call comes.
using PrefixRoutine = std::function<bool(int done)>;

struct ParallelOutcome {
    int done = 0;                  // points finished in order (what the caller may keep)
    bool stopped = false;          // the caller asked for the stop before every point was done
    bool failed = false;           // point `done` returned false or threw without a stop
    std::string error;             // the text of that point's exception (empty for a false return)
    std::exception_ptr exception;  // that exception itself, for the caller to raise where it can
};

// Runs points 0 .. n - 1 on `threads` worker threads, never more than `window` points ahead of
// the prefix the caller last saw, so slots can be reused. With threads 1 the points run on the
// calling thread, one after another, the prefix routine being called before each. n <= 0 runs
// nothing and calls nothing; threads and window below 1 count as 1. No exception leaves this routine: a thread
// that cannot be started leaves its points to the others (or to the calling thread).
ParallelOutcome RunPoints(int n, int threads, int window, const PointRoutine& point, const PrefixRoutine& prefix);

}  // namespace numerics
