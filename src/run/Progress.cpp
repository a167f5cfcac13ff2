// The progress display: a percentage followed by "% complete" and a bar above the graph. It is
// also where a running calculation yields to the event loop, so that "Stop calculation" can run.
//
// The text is seen only when the event loop paints; laying it out anew at every step of a short
// run would cost more than the series. So a step records the figure, and it is put in the box
// once a slice of work (run::kYieldSliceSeconds) has passed since the box last got one, and at
// every yield of a polling loop (run::YieldIfDue).
#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <cmath>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "run/Run.h"
#include "run/StopPoll.h"
#include "selection/GraphFamily.h"

namespace run {

namespace {

constexpr double kBarLeft = 12000, kBarTop = 1900, kBarBottom = 2000, kTwipsPerPercent = 30;

void drawBar(app::MainWindow& w, double percent)
{
    platform::Canvas& c = w.canvas();
    c.ForeColor = platform::RGB(0, 255, 192);
    c.FilledBox(kBarLeft, kBarTop, kBarLeft + kTwipsPerPercent * percent, kBarBottom);
}

// A total of 0 (a sweep of one point) gives no percentage rather than a division by zero.
bool fraction(double done, double total, double& percent)
{
    if (total == 0 || !std::isfinite(done) || !std::isfinite(total)) return false;
    percent = done * 100 / total;
    return std::isfinite(percent);
}

// The window whose progress box waits for its figure, the figure, and how it is written: sweeps
// over wavelength and beyond show the single-precision figure, the others the rounded one. A
// figure the window no longer holds in ProgressDrawn (the run ended, a new one reset it, another
// progress display took the box over) is never shown.
QPointer<app::MainWindow> g_pendingWindow;
float g_pendingFigure = 0;
bool g_pendingSingle = false;

void showLater(app::MainWindow& w, bool single)
{
    g_pendingWindow = &w;
    g_pendingFigure = w.ProgressDrawn;
    g_pendingSingle = single;
}

// The run's first figures let the window paint each, whether a slice has passed or not.
constexpr int kFiguresShownEach = 2;
int g_figuresDrawn = 0;  // of the run, before the one being drawn

// When the box last got its figure, on the coarse clock of the yields.
double g_shownAt = -1;

// The figure in the box now, unless it was put there less than a slice of work ago: a figure
// a few milliseconds old cannot be told from the current one, and laying the text out costs
// more than a step of a small series.
void showIfDue()
{
    const double now = CoarseSeconds();
    if (now - g_shownAt < kYieldSliceSeconds && now >= g_shownAt) return;
    ShowPendingProgress();
}

}  // namespace

void ShowPendingProgress()
{
    app::MainWindow* w = g_pendingWindow.data();
    if (!w) return;
    g_pendingWindow = nullptr;
    g_shownAt = CoarseSeconds();
    if (!w->txtProgress || w->ProgressDrawn != g_pendingFigure) return;
    const double p = g_pendingFigure;
    const QString text =
        (g_pendingSingle ? platform::TrimmedSingle(float(p)) : platform::Trimmed(std::floor(p + 0.5))) +
        QStringLiteral("% complete");
    if (w->txtProgress->text() != text) w->txtProgress->setText(text);
}

void Progress(app::MainWindow& w, double n10, double n11, int n12)
{
    double p = w.ProgressPercent;
    if (n12 == 1) {
        double f = 0;
        if (!fraction(n10, n11, f)) return;
        p = std::floor(f);
    } else {
        if (w.GraphType >= selection::FamilyImpulseResponse) return;
        if (w.GraphType >= selection::FamilyWavelength) {
            double f = 0;
            if (!fraction(n10, n11, f)) return;
            w.ProgressPercent = float(std::floor(f));
            if (w.ProgressDrawn + 1 >= w.ProgressPercent) return;
            drawBar(w, w.ProgressPercent);
            w.canvas().ForeColor = platform::vbBlack;
            w.ProgressDrawn = w.ProgressPercent;
            showLater(w, true);
            showIfDue();
            return;
        }
        const double N = w.NumWavelengths;
        const double WI = w.WavelengthIndex;
        if (app::IsChecked(w.optDisp)) {
            const double S = w.NumSizes;
            if (S * N == 0) return;
            if (w.CalcType == MethodMie && w.NTerms != 0)
                w.ProgressPercent = float(
                    std::floor((double(w.OrderLoop) / w.NTerms + S * (WI - 1) + w.SizeIndex - 1) * 100 / (S * N)));
            else if (w.CalcType != MethodMie)
                w.ProgressPercent = float(std::floor((S * (WI - 1) + w.SizeIndex) / (S * N) * 100));
            return;
        }
        const int ct = w.CalcType;
        const bool byDone = ct == MethodDebye || (ct >= MethodAiry && ct <= MethodHuygens) || ct == MethodSurfaceWave ||
                            ct == MethodYoungAiry;
        if (byDone) {
            if (w.ProgressTotal == 0 || N == 0) return;
            p = N == 1 ? 100 * w.ProgressDone / w.ProgressTotal : (w.ProgressDone / w.ProgressTotal + WI - 1) * 100 / N;
        } else if (ct == MethodMie && app::IsChecked(w.mnuGaussian)) {
            if (w.NMx == 0 || N == 0) return;
            p = N == 1 ? double(w.OrderLoop) * 100 / w.NMx : ((w.OrderLoop - 1.0) / w.NMx + WI - 1) * 100 / N;
        } else if (ct == MethodMie) {
            if (w.NTerms == 0 || N == 0) return;
            p = N == 1 ? 100.0 * w.OrderLoop / w.NTerms : (double(w.OrderLoop) / (w.NTerms * N) + (WI - 1) / N) * 100;
        } else if (ct == MethodCoatedSphere || ct == MethodInhomogeneous) {
            if (w.NMx == 0) return;
            p = double(w.OrderLoop) * 100 / w.NMx;
        }
    }
    w.ProgressPercent = float(p);

    // Redraw only when the percentage has grown by 2 or more, and never past 100.
    if (w.ProgressPercent < w.ProgressDrawn + 2 || w.ProgressPercent > 100) return;
    showIfDue();
    // The window paints and hears Stop at each of the run's first figures, so that the run is
    // seen to start and a Stop pressed at once ends it there, and then once a slice of work has
    // passed, as in every polling loop: a series of a few hundred orders reaches a new figure
    // every few microseconds, far more often than a pass of the event loop is worth.
    if (w.ProgressDrawn == 0) g_figuresDrawn = 0;
    YieldBeforeStep(g_figuresDrawn++, kFiguresShownEach);
    drawBar(w, w.ProgressPercent);
    w.canvas().ForeColor = platform::vbBlack;
    w.ProgressDrawn = w.ProgressPercent;
    showLater(w, false);
}

}  // namespace run
