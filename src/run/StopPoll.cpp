#include "run/StopPoll.h"

#include <QPointer>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "maps/Maps.h"
#include "materials/RefRel.h"
#include "numerics/Mie.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "run/Run.h"

namespace run {

namespace {

double readClock()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// The coarse clock where the system has one, else the steady clock.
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

// A clock that went back (or the first poll of the program) counts as due. The map columns kept
// for the yield's drawing count as work already done.
bool dueAt(double now)
{
    return !(now + maps::KeptColumnsSeconds() - g_lastYield < kYieldSliceSeconds && now >= g_lastYield);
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
    if (dueAt(now)) YieldNow();
}

bool YieldDue() { return dueAt(readClock()); }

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
    materials::WriteKeptIndexTexts();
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
    startSlice();
}

void YieldBeforeStep(int done, int shownEach)
{
    if (done < shownEach) YieldNow();
    else YieldIfDue();
}

void ShowKeptBeforeMethod(const app::MainWindow& w, const numerics::MieContext& series)
{
    if (w.CalcType != MethodMie || app::IsChecked(w.mnuGaussian) ||
        !numerics::MieSeriesFits(series, w.SizeParam, w.RelIndexReal, w.RelIndexImag))
        ShowKept();
}

void YieldSliceStarts() { startSlice(); }

}  // namespace run
