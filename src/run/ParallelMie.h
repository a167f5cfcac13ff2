#pragma once
// The plane-wave Mie series (or the Debye series) of a run's independent points on worker
// threads. The workers see none of the window: each point gets a copy of the window's series
// options with hooks that only record (its messages, its stop request) and poll the run's shared
// stop flag; the window side shows what was recorded, point by point in order, as the finished
// prefix grows.
#include <atomic>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "debye/DebyeSeries.h"
#include "numerics/Mie.h"
#include "numerics/Parallel.h"

namespace app {
class MainWindow;
}

namespace run {

// The least work (series orders times angles, summed over the points) worth threads: below it
// starting and joining the workers costs more than the points gain.
inline constexpr double kParallelMinWork = 2e5;

// The threads a run of `points` independent points of `work` in all uses: 1 (the serial path)
// for a small run, a single point or one thread set.
int ThreadsFor(int points, double work);
// The work of one series at size parameter x over `angles` angle indices, as kParallelMinWork
// counts it (0 for an x no series can have).
double MieWork(double x, int angles);
// The work of one Debye series of `terms` terms at x over `angles` angle indices, in the units
// of MieWork: per order its tables of Riccati-Bessel and Hankel functions cost about as much as
// 5000 orders and angles of the Mie sums, and each term's sums over an angle about 8.
double DebyeWork(double x, int angles, int terms);
// The run's series go to the worker threads: the plane-wave Mie series, or with `debye` the Debye
// series, with nothing that must reach the window from inside them (no beam hand-off, no
// convergence recording, no comparison series after them, no term drawn as it is summed).
bool SeriesOnWorkers(const app::MainWindow& w, bool debye);

// The messages of one point and whether it asked for the run to stop, in the order they came.
struct PointLog {
    std::vector<std::pair<std::string, std::string>> messages;  // text, title
    bool stopAsked = false;
    void clear()
    {
        messages.clear();
        stopAsked = false;
    }
};

// One point's series: its amplitudes, efficiencies and the context after the call (limits,
// the "Partial" range, the speed figure).
struct MiePoint {
    numerics::AmplitudeArray S1, S2;
    double Qext = 0, Qsca = 0, Qback = 0, G = 0;
    numerics::MieContext ctx;
    numerics::MieCoefficients coefficients;  // as the series stores them for the window
    bool ran = false;                        // the series was called (it was not refused before it started)
    // A Debye point: its context and tables after the call, the progress steps it counted, and
    // whether the call went to the Mie series in its place (ctx and coefficients then hold that).
    bool debye = false;
    bool viaMie = false;
    debye::DebyeContext debyeCtx;
    debye::DebyeTables tables;
    double progressDone = 0;
};

class MieOnWorkers {
public:
    // Reads the series' options from the window (on the window's thread). With `debye` a run of
    // the Debye method goes to the workers too (see SeriesOnWorkers).
    explicit MieOnWorkers(app::MainWindow& w, bool debye = false);
    // The run's series may go to the workers (SeriesOnWorkers).
    bool usable() const { return usable_; }
    // The work of the run's series at x over `angles` angle indices (MieWork or DebyeWork).
    double work(double x, int angles) const;
    // On the window's thread before the points: what every call of the series sets on the
    // window alike (its caption, the size-distribution progress state) is set once.
    void startOnWindow(app::MainWindow& w) const;
    // The series at x, m = m1 + i m2 over angle indices first..last of NANG per 90 degrees, on any
    // thread. False when the stop flag cut it short or the series refused the point (log).
    bool compute(double x, double m1, double m2, int NANG, int first, int last, MiePoint& out, PointLog& log,
                 const std::atomic<bool>& stop) const;

private:
    bool mieSeries(double x, double m1, double m2, int& NANG, int first, int last, MiePoint& out, PointLog& log,
                   const std::atomic<bool>& stop) const;
    bool debyeSeries(double x, double m1, double m2, int NANG, int first, int last, MiePoint& out, PointLog& log,
                     const std::atomic<bool>& stop) const;
    numerics::MieContext base_;
    std::function<void()> prepareProgress_;
    bool usable_ = false;
    bool debye_ = false;
    debye::DebyeContext debyeBase_;
    std::vector<int> raySelected_;
    int terms_ = 1;
};

// A run of one series per point (the columns of an angle map, the wavelengths of a spectrum),
// every point over the same angles.
struct MieSphere {
    double x = 0, m1 = 0, m2 = 0;
    bool skip = false;  // a point the run leaves out: no series, handed over as it is
};
struct MieSpheresRun {
    numerics::ParallelOutcome outcome;
    int taken = 0;         // points handed to `take`, in order
    PointLog failedLog;    // the messages of the point that failed, when the run ended there
    MiePoint failedPoint;  // and what its series left
};
// The series of spheres[0 .. n - 1] on `threads` workers, the window's PointsPer90 angles per 90
// degrees over the indices first..last. The window is started for the series first
// (MieOnWorkers::startOnWindow); on its thread `take(i, point, log)` receives each point in order
// (true stops the run) and Stop is polled between them. A point that failed by an exception fails
// the command afterwards (RaiseWorkerFailure).
MieSpheresRun RunMieSpheres(app::MainWindow& w, const MieOnWorkers& mie, const std::vector<MieSphere>& spheres, int n,
                            int threads, int first, int last,
                            const std::function<bool(int i, MiePoint& point, const PointLog& log)>& take);

// On the window's thread: a point's messages shown in order and its stop request made.
void ReplayPointLog(app::MainWindow& w, const PointLog& log);
// On the window's thread: each point of a complete run leaves the window as a serial run's call
// does (amplitudes, efficiencies, series limits; a Debye point also its tables, its progress
// steps and its largest |R11|).
void TakeMiePoint(app::MainWindow& w, MiePoint& p);
// On the window's thread: the point where the series was refused leaves the window as the
// refused call of a serial run does (what the series wrote before it refused, and its limits).
void TakeRefusedMiePoint(app::MainWindow& w, MiePoint& p);
// A point that failed by an exception (memory, above all) fails the command on the window's
// thread as it would have on one thread: the exception is raised again there, for the command's
// guard to turn into its message.
void RaiseWorkerFailure(const numerics::ParallelOutcome& outcome);

}  // namespace run
