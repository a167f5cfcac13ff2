#include "run/ParallelMie.h"

#include <QAction>
#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/MainWindow.h"
#include "app/MieWindow.h"
#include "app/Widgets.h"
#include "run/Codes.h"
#include "run/Methods.h"
#include "run/Run.h"
#include "run/StopPoll.h"
#include "selection/GraphFamily.h"

namespace run {

int ThreadsFor(int points, double work)
{
    const int threads = numerics::WorkerThreads();
    if (threads <= 1 || points < 2 || !(work >= kParallelMinWork)) return 1;
    return std::min(threads, points);
}

double MieWork(double x, int angles)
{
    const double orders = x + 4 * std::cbrt(x) + 20;
    if (!std::isfinite(orders) || !(x >= 0)) return 0;
    return orders * std::max(angles, 1);
}

MieOnWorkers::MieOnWorkers(app::MainWindow& w)
{
    usable_ = w.CalcType == MethodMie && !app::IsChecked(w.mnuGaussian) && w.GraphType != selection::FamilyConvergence;
    if (!usable_) return;
    app::FillMieContext(w, base_);
    // Nothing of the window stays in the copy the workers take: its hooks are set per point.
    base_.GaussianBeam = false;
    base_.MIE_Gaussian = {};
    base_.stopRequested = {};
    base_.requestStop = {};
    base_.setCaption = {};
    base_.reportProgress = false;
    base_.Progress = {};
    prepareProgress_ = std::move(base_.prepareProgress);
    base_.prepareProgress = {};
    base_.extendSeries = base_.recordOrders = false;
    base_.Curve = {};
    base_.setXmaxText = {};
    base_.reportError = {};
    base_.coefficients = nullptr;
}

void MieOnWorkers::startOnWindow(app::MainWindow& w) const
{
    if (!base_.caption.empty()) w.setWindowTitle(QString::fromStdString(base_.caption));
    if (prepareProgress_) prepareProgress_();
}

bool MieOnWorkers::compute(double x, double m1, double m2, int NANG, int first, int last, MiePoint& out, PointLog& log,
                           const std::atomic<bool>& stop) const
{
    numerics::MieContext& ctx = out.ctx;
    ctx = base_;
    ctx.caption.clear();
    ctx.stopRequested = [&stop] { return stop.load(std::memory_order_relaxed); };
    ctx.requestStop = [&log] { log.stopAsked = true; };
    ctx.reportError = [&log](const std::string& text, const std::string& title) {
        log.messages.emplace_back(text, title);
    };
    ctx.coefficients = &out.coefficients;
    out.ran = false;
    if (!app::PrepareMieCall(ctx, x, m1, m2)) return false;
    out.ran = true;
    numerics::BHMIE(x, m1, m2, NANG, out.S1, out.S2, out.Qext, out.Qsca, out.Qback, out.G, first, last, ctx);
    // The hooks point into this call's frame and the log: none may outlive it.
    ctx.stopRequested = {};
    ctx.requestStop = {};
    ctx.reportError = {};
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
    const int window = 2 * std::max(threads, 1);
    std::vector<Slot> pointSlots(static_cast<std::size_t>(window));
    auto point = [&](int i, int slot, const std::atomic<bool>& stop) {
        Slot& s = pointSlots[std::size_t(slot)];
        s.log.clear();
        const MieSphere& p = spheres[std::size_t(i)];
        if (p.skip) return true;
        return mie.compute(p.x, p.m1, p.m2, NANG, first, last, s.point, s.log, stop);
    };
    auto consume = [&](int done) {
        for (; run.taken < done; ++run.taken) {
            Slot& s = pointSlots[std::size_t(run.taken % window)];
            if (take(run.taken, s.point, s.log)) return true;
        }
        return PollStop(w);
    };
    run.outcome = numerics::RunPoints(n, threads, window, point, consume);
    RaiseWorkerFailure(run.outcome);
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

void TakeMiePoint(app::MainWindow& w, MiePoint& p)
{
    w.S1Amp = std::move(p.S1);
    w.S2Amp = std::move(p.S2);
    w.QextResult = p.Qext;
    w.QscaResult = p.Qsca;
    w.QbackResult = p.Qback;
    w.GResult = p.G;
    std::swap(w.Mie.coefficients, p.coefficients);
    app::TakeMieResults(w, p.ctx);
}

void TakeRefusedMiePoint(app::MainWindow& w, MiePoint& p)
{
    if (!p.ran) return;
    w.S1Amp = std::move(p.S1);
    w.S2Amp = std::move(p.S2);
    // A series refused for its length stores no coefficients; any later refusal has.
    if (p.ctx.lastErrorText != numerics::kBhmieErrorText) std::swap(w.Mie.coefficients, p.coefficients);
    app::TakeMieResults(w, p.ctx);
}

void RaiseWorkerFailure(const numerics::ParallelOutcome& outcome)
{
    if (outcome.exception) std::rethrow_exception(outcome.exception);
}

}  // namespace run
