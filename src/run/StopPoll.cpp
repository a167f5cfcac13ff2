#include "run/StopPoll.h"

#include <QPointer>
#include <chrono>
#include <ctime>
#include <utility>

#include "app/MainWindow.h"
#include "maps/Maps.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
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

bool YieldDue()
{
    const double now = CoarseSeconds();
    // A clock that went back (or the first poll of the program) counts as due.
    return !(now - g_lastYield < kYieldSliceSeconds && now >= g_lastYield);
}

void YieldIfDue()
{
    if (YieldDue()) YieldNow();
}

namespace {

struct KeptDrawings {
    QPointer<app::MainWindow> window;
    std::function<void(app::MainWindow&)> draw[2];
};

KeptDrawings& keptDrawings()
{
    static KeptDrawings k;
    return k;
}

}  // namespace

void KeepDrawing(app::MainWindow& w, KeptSlot slot, std::function<void(app::MainWindow&)> draw)
{
    KeptDrawings& k = keptDrawings();
    if (k.window != &w) {
        ShowKept();
        k.window = &w;
    }
    k.draw[int(slot)] = std::move(draw);
}

void KeepStepLine(app::MainWindow& w, std::function<QString()> text)
{
    KeepDrawing(w, KeptSlot::StepLine, [text = std::move(text)](app::MainWindow& w) {
        platform::Canvas& cv = w.canvas();
        cv.FilledBox(9200, 2700, 13000, 3070, platform::ButtonFace());
        cv.ForeColor = platform::vbBlack;
        cv.CurrentX = 9200;
        cv.CurrentY = 2700;
        const QString t = text();
        if (!t.isEmpty()) cv.Print(t);
    });
}

void ShowKept(bool columns)
{
    if (columns) maps::DrawKeptColumns();
    KeptDrawings& k = keptDrawings();
    for (auto& d : k.draw) {
        auto f = std::move(d);
        d = nullptr;
        if (f && k.window) f(*k.window);
    }
}

void YieldNow()
{
    ShowKept();
    ShowPendingProgress();
    platform::DoEvents();
    g_lastYield = CoarseSeconds();
}

void YieldBeforeColumn(int done)
{
    if (done < kColumnsShownEach) YieldNow();
    else YieldIfDue();
}

void YieldSliceStarts() { g_lastYield = CoarseSeconds(); }

bool PollStop(const app::MainWindow& w)
{
    YieldIfDue();
    return StopRequested(w);
}

}  // namespace run
