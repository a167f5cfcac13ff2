/*
 * Decides whether a run's Mie or Debye series are worth computing on worker threads, computes them
 * there and carries the results back to the window. MieOnWorkers reads the window's options once;
 * compute copies them into a point's own context, so concurrent calls share just read-only options
 * and the stop flag. RunMieSpheres joins both sides: workers fill a ring of slots while the
 * window's thread consumes them in order. Its callback can then use ReplayPointLog, TakeMiePoint
 * or TakeRefusedMiePoint, which write to the window and belong on its thread.
 */
#include "run/ParallelMie.h"

#include <QAction>
#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/MainWindow.h"
#include "app/MieWindow.h"
#include "app/Widgets.h"
#include "debye/Debye.h"
#include "run/Codes.h"
#include "run/Methods.h"
#include "run/Run.h"
#include "run/StopPoll.h"
#include "selection/GraphFamily.h"

namespace run {

int ThreadsFor(int points, double work)
{
    const int threads = numerics::WorkerThreads();
    // The negated comparison also sends a NaN work to the serial path.
    if (threads <= 1 || points < 2 || !(work >= kParallelMinWork)) return 1;
    return std::min(threads, points);
}

double MieWork(double x, int angles)
{
    // At x = 1000 this gives 1000 + 40 + 20 = 1060 orders; over 181 angles the work is 191860,
    // just under kParallelMinWork, so two such points are needed to pass it.
    const double orders = x + 4 * std::cbrt(x) + 20;
    if (!std::isfinite(orders) || !(x >= 0)) return 0;
    return orders * std::max(angles, 1);
}

double DebyeWork(double x, int angles, int terms)
{
    const double orders = x + 4 * std::cbrt(x) + 20;
    if (!std::isfinite(orders) || !(x >= 0)) return 0;
    // The factor 8.0 makes the whole product a double, so many terms times many angles cannot
    // overflow an int. One term at one angle still costs 5008 per order.
    return orders * (5000 + 8.0 * std::max(terms, 1) * std::max(angles, 1));
}

bool SeriesOnWorkers(const app::MainWindow& w, bool debye)
{
    if (app::IsChecked(w.mnuGaussian) || w.GraphType == selection::FamilyConvergence) return false;
    if (w.CalcType == MethodMie) return true;
    return debye && w.CalcType == MethodDebye && !DebyeComparisonOn(w) && !app::IsChecked(w.mnuSWsub) &&
           !app::IsChecked(w.mnuDataVisible);
}

MieOnWorkers::MieOnWorkers(app::MainWindow& w, bool debye)
{
    usable_ = SeriesOnWorkers(w, debye);
    // An unusable run keeps default contexts, so callers must ask usable() before compute.
    if (!usable_) return;
    debye_ = w.CalcType == MethodDebye;
    // The Debye series hands a strongly absorbing sphere's p = 0 to the Mie series: its options too.
    app::FillMieContext(w, base_);
    // Nothing of the window stays in the copy the workers take: its hooks are set per point.
    base_.GaussianBeam = false;
    base_.MIE_Gaussian = {};
    base_.stopRequested = {};
    base_.requestStop = {};
    base_.setCaption = {};
    base_.reportProgress = false;
    base_.Progress = {};
    // Kept aside for startOnWindow to call on the window's thread. A moved-from std::function has
    // an unspecified state, so the assignment below makes sure it is empty.
    prepareProgress_ = std::move(base_.prepareProgress);
    base_.prepareProgress = {};
    base_.extendSeries = base_.recordOrders = false;
    base_.Curve = {};
    base_.setXmaxText = {};
    base_.reportError = {};
    base_.coefficients = nullptr;
    if (!debye_) return;
    debye::FillDebyeContext(w, debyeBase_);
    // A copy owned by this object: every Debye call points at it, so the object must outlive the
    // workers.
    raySelected_ = w.RaySelected;
    terms_ = std::max(int(w.RayCount), 1);
    debye::DebyeContext& d = debyeBase_;
    d.GaussianBeam = false;
    d.DebyeGaussian = {};
    d.Mie = {};
    d.RaySelected = nullptr;
    d.reportProgress = false;
    d.ProgressDone = nullptr;
    d.Progress = {};
    d.stopRequested = {};
    d.requestStop = {};
    d.markTerm = {};
    d.Curve = {};
    d.setXmaxText = {};
    d.reportError = {};
    d.tables = nullptr;
    d.reuseCoefficients = false;
}

double MieOnWorkers::work(double x, int angles) const
{
    return debye_ ? DebyeWork(x, angles, terms_) : MieWork(x, angles);
}

void MieOnWorkers::startOnWindow(app::MainWindow& w) const
{
    // The Debye series names its run in the window's caption at the end of the run.
    if (!debye_ && !base_.caption.empty()) w.setWindowTitle(QString::fromStdString(base_.caption));
    // A Debye run needs this just when the term box is zero, the case in which debyeSeries
    // installs its Mie hook.
    if (prepareProgress_ && (!debye_ || debyeBase_.termBoxIsZero)) prepareProgress_();
}

// Concurrent calls each need their own out and log. The log is not cleared here, and a stopAsked
// left from an earlier point would turn the result false.
bool MieOnWorkers::compute(double x, double m1, double m2, int NANG, int first, int last, MiePoint& out, PointLog& log,
                           const std::atomic<bool>& stop) const
{
    out.debye = debye_;
    if (debye_) return debyeSeries(x, m1, m2, NANG, first, last, out, log, stop);
    return mieSeries(x, m1, m2, NANG, first, last, out, log, stop);
}

bool MieOnWorkers::mieSeries(double x, double m1, double m2, int& NANG, int first, int last, MiePoint& out,
                             PointLog& log, const std::atomic<bool>& stop) const
{
    numerics::MieContext& ctx = out.ctx;
    // Slots are reused, so the whole context is overwritten to drop what the previous point left
    // in it.
    ctx = base_;
    ctx.caption.clear();
    ctx.stopRequested = [&stop] { return stop.load(std::memory_order_relaxed); };
    ctx.requestStop = [&log] { log.stopAsked = true; };
    ctx.reportError = [&log](const std::string& text, const std::string& title) {
        log.messages.emplace_back(text, title);
    };
    ctx.coefficients = &out.coefficients;
    out.ran = false;
    // When this refuses, ran stays false and out may still hold an earlier point's amplitudes;
    // TakeRefusedMiePoint tests ran for that reason.
    if (!app::PrepareMieCall(ctx, x, m1, m2)) return false;
    out.ran = true;
    numerics::BHMIE(x, m1, m2, NANG, out.S1, out.S2, out.Qext, out.Qsca, out.Qback, out.G, first, last, ctx);
    // The hooks point into this call's frame and the log: none may outlive it.
    ctx.stopRequested = {};
    ctx.requestStop = {};
    ctx.reportError = {};
    // A stop raised elsewhere makes the result false even if this series ran to its end.
    return !log.stopAsked && !stop.load();
}

bool MieOnWorkers::debyeSeries(double x, double m1, double m2, int NANG, int first, int last, MiePoint& out,
                               PointLog& log, const std::atomic<bool>& stop) const
{
    out.viaMie = false;
    // Provisional: if the Mie hook is called, mieSeries sets ran again by its own outcome.
    out.ran = true;
    out.progressDone = 0;
    debye::DebyeContext& ctx = out.debyeCtx;
    ctx = debyeBase_;
    ctx.RaySelected = &raySelected_;
    ctx.tables = &out.tables;
    ctx.ProgressDone = &out.progressDone;
    ctx.stopRequested = [&stop] { return stop.load(std::memory_order_relaxed); };
    ctx.requestStop = [&log] { log.stopAsked = true; };
    ctx.reportError = [&log](const std::string& text, const std::string& title) {
        log.messages.emplace_back(text, title);
    };
    if (ctx.termBoxIsZero)
        ctx.Mie = [&](double mx, double r1, double r2, int& nang, numerics::AmplitudeArray&, numerics::AmplitudeArray&,
                      double&, double&, double&, double&, int a, int b) {
            // The amplitudes and efficiencies handed over are the point's own.
            out.viaMie = true;
            mieSeries(mx, r1, r2, nang, a, b, out, log, stop);
        };
    {
        // A division by zero in the series is one of the point's messages, in its place among them.
        const numerics::ScopedComplexErrorSink sink(ctx.reportError);
        debye::DebyeComplex(x, m1, m2, NANG, out.S1, out.S2, out.Qext, out.Qsca, out.Qback, out.G, first, last, ctx);
    }
    ctx.stopRequested = {};
    ctx.requestStop = {};
    ctx.reportError = {};
    ctx.Mie = {};
    // These pointers lead into this object and into out itself. RunMieSpheres may move a point out
    // of its slot, and a pointer kept here would still refer to the old slot.
    ctx.RaySelected = nullptr;
    ctx.tables = nullptr;
    ctx.ProgressDone = nullptr;
    return !log.stopAsked && !stop.load();
}

MieSpheresRun RunMieSpheres(app::MainWindow& w, const MieOnWorkers& mie, const std::vector<MieSphere>& spheres, int n,
                            int threads, int first, int last,
                            const std::function<bool(int i, MiePoint& point, const PointLog& log)>& take)
{
    mie.startOnWindow(w);
    const int NANG = w.PointsPer90;
    struct Slot {
        MiePoint point;
        PointLog log;
    };
    MieSpheresRun run;
    n = std::clamp(n, 0, int(spheres.size()));
    // consume looks for point i in slot i % window, so RunPoints must hand out slots the same way.
    // With 4 threads there are 8 slots, and point 11 reuses slot 3.
    const int window = 2 * std::max(threads, 1);
    std::vector<Slot> pointSlots(static_cast<std::size_t>(window));
    auto point = [&](int i, int slot, const std::atomic<bool>& stop) {
        Slot& s = pointSlots[std::size_t(slot)];
        s.log.clear();
        const MieSphere& p = spheres[std::size_t(i)];
        // The slot's point keeps whatever was there before, so take must not read results for a
        // skipped sphere; its log is already empty.
        if (p.skip) return true;
        return mie.compute(p.x, p.m1, p.m2, NANG, first, last, s.point, s.log, stop);
    };
    auto consume = [&](int done) {
        for (; run.taken < done; ++run.taken) {
            Slot& s = pointSlots[std::size_t(run.taken % window)];
            // Returning here skips the increment: if take stops the run at point 2, taken stays 2.
            if (take(run.taken, s.point, s.log)) return true;
        }
        return PollStop(w);
    };
    run.outcome = numerics::RunPoints(n, threads, window, point, consume);
    RaiseWorkerFailure(run.outcome);
    // Only when every point before the failure was consumed does taken index the failed one. If
    // take stopped earlier, that slot belongs to another point.
    if (run.outcome.failed && run.taken == run.outcome.done) {
        Slot& s = pointSlots[std::size_t(run.taken % window)];
        run.failedLog = s.log;
        run.failedPoint = std::move(s.point);
    }
    return run;
}

void ReplayPointLog(app::MainWindow& w, const PointLog& log)
{
    for (const auto& m : log.messages) app::ShowNumericsMessage(m.first, m.second);
    if (log.stopAsked) w.PlotType = PlotStop;
}

namespace {

// What the window keeps of a Debye call besides its amplitudes, as DebyeMethod leaves it.
void takeDebyeCall(app::MainWindow& w, MiePoint& p)
{
    w.ProgressDone += p.progressDone;
    // The tables were formed anew by every call that got to its series.
    if (p.debyeCtx.NTerms > 0) std::swap(w.DebyeTable, p.tables);
    // Callers run this after app::TakeMieResults, so this value replaces any that call wrote.
    w.CalcType = MethodDebye;
    debye::TakeDebyeResults(w, p.debyeCtx);
}

}  // namespace

void TakeMiePoint(app::MainWindow& w, MiePoint& p)
{
    // The moves and swaps empty p or leave it with the window's old data, so a point can be taken
    // only once.
    w.S1Amp = std::move(p.S1);
    w.S2Amp = std::move(p.S2);
    w.QextResult = p.Qext;
    w.QscaResult = p.Qsca;
    w.QbackResult = p.Qback;
    w.GResult = p.G;
    // Otherwise ctx and coefficients were not filled by this Debye call and may be stale.
    if (!p.debye || p.viaMie) {
        std::swap(w.Mie.coefficients, p.coefficients);
        app::TakeMieResults(w, p.ctx);
    }
    if (p.debye) takeDebyeCall(w, p);
}

void TakeRefusedMiePoint(app::MainWindow& w, MiePoint& p)
{
    if (p.debye && !p.viaMie) {
        w.S1Amp = std::move(p.S1);
        w.S2Amp = std::move(p.S2);
        // A sphere inside the domain whose series is too long has its sums cleared first.
        if (!p.debyeCtx.refused) {
            // Qext and Qback are not copied, so the window keeps its earlier values.
            w.QscaResult = p.Qsca;
            w.GResult = p.G;
        }
        takeDebyeCall(w, p);
        return;
    }
    if (p.ran) {
        w.S1Amp = std::move(p.S1);
        w.S2Amp = std::move(p.S2);
        // A series refused for its length stores no coefficients; any later refusal has.
        if (p.ctx.lastErrorText != numerics::kBhmieErrorText) std::swap(w.Mie.coefficients, p.coefficients);
        app::TakeMieResults(w, p.ctx);
    }
    if (p.debye) takeDebyeCall(w, p);
}

void RaiseWorkerFailure(const numerics::ParallelOutcome& outcome)
{
    // std::rethrow_exception requires a non-null pointer, hence the test; without an exception the
    // call does nothing.
    if (outcome.exception) std::rethrow_exception(outcome.exception);
}

}  // namespace run
