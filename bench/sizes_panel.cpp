// The distribution panel as it is redrawn at every keystroke: sampling, range scans and drawing
// of every kind at N = 5000 ("Normal" and "Log-normal" at their largest N, 50), in the started
// window.
#include <benchmark/benchmark.h>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <memory>

#include "app/App.h"
#include "app/MainWindow.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "sizes/Sizes.h"
#include "support/Window.h"

namespace {

// Times sizes::DistDisplay on one started window that all the cases share. started() builds it on
// first use, before the timed loop, so start-up is not measured, and benchmark reruns reuse it.
// Each case puts its kind and count into the boxes, then redraws repeatedly.
struct Started {
    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
    Started()
    {
        bench::application();
        // Set before the window exists, so a modal dialog opened during start-up or by the click
        // below is hidden instead of waiting for a user.
        dialogs->onModal = [](QDialog* d) { d->hide(); };
        app::startupEnvironment().displaySize = QSize(1600, 1200);
        w = std::make_unique<app::MainWindow>();
        w->resize(1600, 1160);
        w->canvas().Resize(1600 * platform::TwipsPerPixel, 1141 * platform::TwipsPerPixel);
        app::Form_Load(*w);
        w->optDisp->click();
    }
};

Started& started()
{
    static Started s;
    return s;
}

void BM_DistDisplay(benchmark::State& s, const char* kind, const char* n)
{
    app::MainWindow& w = *started().w;
    {
        // With signals blocked, setting the boxes triggers no redraw of its own; the inner scope
        // lifts the block before timing starts.
        const QSignalBlocker a(w.cboDistrib), b(w.cboN), c(w.dlogMultiModal->cboN);
        w.cboDistrib->setCurrentIndex(w.cboDistrib->findText(kind));
        w.cboN->setEditText(n);
        w.dlogMultiModal->cboN->setEditText(n);
    }
    for (auto _ : s) sizes::DistDisplay(w);
    // Slot 0 is not counted, so 51 entries report 50. The cast comes before the subtraction, so an
    // empty list would give -1, not a wrapped unsigned value.
    s.counters["samples"] = double(w.SizeRadii.size()) - 1;
}

}  // namespace

BENCHMARK_CAPTURE(BM_DistDisplay, Normal, "Normal", "50")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DistDisplay, LogNormal, "Log-normal", "50")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DistDisplay, Multimodal, "Multimodal", "5000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DistDisplay, Gamma, "Gamma", "5000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DistDisplay, Weibull, "Weibull", "5000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DistDisplay, MarshallPalmer, "Marshall-Palmer", "5000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DistDisplay, PowerLaw, "Power law", "5000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DistDisplay, Cumulus, "Cumulus cloud", "5000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DistDisplay, Haze, "Haze", "5000")->Unit(benchmark::kMillisecond);
