// Runs over a size distribution beside the bare Mie series of the same radii: DispCalc for the
// log-normal N = 50 (sd 10 %) at r0 = 10 and 100 um over 0..180 degrees at 0.1 degree, and
// Overplot2 for 30 wavelengths x the normal N = 5. Compare the time of each pair.
#include <benchmark/benchmark.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <cmath>
#include <memory>

#include "app/App.h"
#include "app/MainWindow.h"
#include "numerics/Constants.h"
#include "numerics/Mie.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "run/Run.h"
#include "sizes/Samples.h"
#include "sizes/Sizes.h"
#include "support/Window.h"

namespace {

// Times whole window runs beside direct numerics::BHMIE calls for the same radii, so the gap
// within a pair is what the run adds to the series. Both window benchmarks share one window, built
// at the first call of started() and kept until exit, so settings left by one reach the next. Each
// calls kind() once before its loop, then angleRun() in every pass to start from the same fields
// and zeroed arrays; that reset is part of the timed work.
struct Started {
    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
    Started()
    {
        bench::application();
        app::startupEnvironment().displaySize = QSize(1600, 1200);
        w = std::make_unique<app::MainWindow>();
        w->resize(1600, 1160);
        w->canvas().Resize(1600 * platform::TwipsPerPixel, 1141 * platform::TwipsPerPixel);
        app::Form_Load(*w);
        w->mnuRI_Fixed1->trigger();
        w->mnuRI_Fixed2->trigger();
        w->txtRefractReal->setText("1.33");
        w->txtRefractImag->setText("0");
        w->txtRefractMedium->setText("1");
        w->optDisp->click();
    }
};

Started& started()
{
    static Started s;
    return s;
}

// The blockers keep the three boxes' change handlers from running, so only the values change here.
// A kind missing from the list makes findText return -1, which clears the selection.
void kind(app::MainWindow& w, const char* k, const char* n)
{
    const QSignalBlocker a(w.cboDistrib), b(w.cboN), c(w.cboSD);
    w.cboDistrib->setCurrentIndex(w.cboDistrib->findText(k));
    w.cboN->setEditText(n);
    w.cboSD->setEditText("10");
}

// The window state of an angle run on the 0.1 degree grid.
void angleRun(app::MainWindow& w, double r0)
{
    w.GraphType = 1;
    w.GraphSubType = 1;
    w.CalcType = run::MethodMie;
    w.Wavelength = 0.65;
    w.MediumRI = 1;
    w.RelIndexReal = 1.33;
    w.RelIndexImag = 0;
    w.MeanRadius = r0;
    // 901 points at 0.1 degree make 900 steps, or 90 degrees. The two quadrants share the middle
    // point, so the last index is 2 x 901 - 1 = 1801, at 180 degrees.
    w.PointsPer90 = 901;
    w.CalcFirst = 1;
    w.CalcLast = 1801;
    w.XFirst = 1;
    w.XLast = 1801;
    w.AngleStep = 0.1 * numerics::kPi / 180;
    // One slot more than the last index, because the angles count from 1.
    for (auto* v : {&w.Curve1, &w.Curve2, &w.Curve3, &w.Curve4, &w.Curve5, &w.Curve6}) v->assign(1802, 0.0);
    w.S1Amp.assign(1802, {0.0, 0.0});
    w.S2Amp.assign(1802, {0.0, 0.0});
}

void BM_DispCalcLogNormal50(benchmark::State& s)
{
    app::MainWindow& w = *started().w;
    kind(w, "Log-normal", "50");
    for (auto _ : s) {
        angleRun(w, double(s.range(0)));
        w.PlotType = run::PlotNew;
        sizes::DispCalc(w);
    }
}

// The same 50 radii through the bare series.
void BM_MieLogNormal50(benchmark::State& s)
{
    std::vector<float> z(51);
    sizes::Disperse(50, z);
    numerics::MieContext ctx;
    numerics::AmplitudeArray S1, S2;
    double Qext = 0, Qsca = 0, Qback = 0, G = 0;
    int nang = 901;
    for (auto _ : s)
        for (int i = 1; i <= 50; ++i) {
            // Log-normal radii are geometric in z: with r0 = 10 um, z = 1 gives 11 um and z = -1
            // about 9.09 um. At z = 0 BHMIE gets a size of about 96.7.
            const double r = std::pow(1 + double(0.1f), double(z[std::size_t(i)])) * double(s.range(0));
            numerics::BHMIE(r * numerics::kTwoPi / 0.65, 1.33, 0, nang, S1, S2, Qext, Qsca, Qback, G, 1, 1801, ctx);
            benchmark::DoNotOptimize(S1.data());
        }
}

void BM_Overplot2Normal5x30(benchmark::State& s)
{
    app::MainWindow& w = *started().w;
    kind(w, "Normal", "5");
    {
        const QSignalBlocker b(w.cboWave);
        w.cboWave->setCurrentIndex(w.cboWave->findText("30"));
    }
    for (auto _ : s) {
        angleRun(w, 10);
        // angleRun() leaves the wavelength count alone, so it is set here to match the "30" chosen
        // in the box.
        w.NumWavelengths = 30;
        w.PlotType = run::PlotNew;
        run::Overplot2(w);
    }
}

// 30 wavelengths across the visible band, 5 radii each, through the bare series.
void BM_MieNormal5x30(benchmark::State& s)
{
    std::vector<float> z(51);
    sizes::Disperse(5, z);
    numerics::MieContext ctx;
    numerics::AmplitudeArray S1, S2;
    double Qext = 0, Qsca = 0, Qback = 0, G = 0;
    int nang = 901;
    for (auto _ : s)
        for (int l = 0; l < 30; ++l) {
            // Both ends are included, hence 29 and not 30: l = 0 gives 0.38 um, l = 29 gives 0.70
            // um.
            const double lambda = 0.38 + (0.70 - 0.38) * l / 29;
            for (int i = 1; i <= 5; ++i) {
                // Normal radii are linear in z: z = 1 gives 11 um and z = -1 gives 9 um.
                const double r = (1 + double(z[std::size_t(i)]) * double(0.1f)) * 10;
                numerics::BHMIE(r * numerics::kTwoPi / lambda, 1.33, 0, nang, S1, S2, Qext, Qsca, Qback, G, 1, 1801,
                                ctx);
                benchmark::DoNotOptimize(S1.data());
            }
        }
}

}  // namespace

BENCHMARK(BM_DispCalcLogNormal50)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MieLogNormal50)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Overplot2Normal5x30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MieNormal5x30)->Unit(benchmark::kMillisecond);
