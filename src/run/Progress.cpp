// The progress display: a percentage followed by "% complete" and a bar above the graph. It is
// also where a running calculation yields to the event loop, so that "Stop calculation" can run.
#include <QAction>
#include <QLineEdit>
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

}  // namespace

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
            if (w.txtProgress)
                w.txtProgress->setText(platform::TrimmedSingle(w.ProgressPercent) + QStringLiteral("% complete"));
            drawBar(w, w.ProgressPercent);
            w.canvas().ForeColor = platform::vbBlack;
            w.ProgressDrawn = w.ProgressPercent;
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
    platform::DoEvents();
    drawBar(w, w.ProgressPercent);
    if (w.txtProgress)
        w.txtProgress->setText(platform::Trimmed(std::floor(double(w.ProgressPercent) + 0.5)) +
                               QStringLiteral("% complete"));
    w.canvas().ForeColor = platform::vbBlack;
    w.ProgressDrawn = w.ProgressPercent;
}

}  // namespace run
