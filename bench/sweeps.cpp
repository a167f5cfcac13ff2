// The parameter sweeps and the two-angle contour graph through the driver, each beside the bare
// Mie series it is made of: "Qext/Qsca/Qabs v. size x" for x = 1 .. 1000 (m = 1.33) against one
// series per point on the two-point grid, "Intensity v. wavelength" at 90 degrees, 400 .. 700 nm,
// r = 100 um, against one series per wavelength at that angle, and the default contour against
// its 228 series. Compare the time per item of each pair.
#include <benchmark/benchmark.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>
#include <utility>
#include <vector>

#include "app/MainWindow.h"
#include "numerics/Constants.h"
#include "numerics/Mie.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "run/Run.h"
#include "selection/GraphFamily.h"
#include "support/Window.h"

namespace {

using bench::application;
using bench::setCombo;

// Each pair sets a driver benchmark, which replays a whole run in a window prepared by sweepWindow
// and started by runDriver, against a loop of direct BHMIE calls. Windows and refractive indices
// are prepared before the timed loop, so only the run or the series is measured. Both sides of a
// pair must cover the same points and report the same item count, or their times per item no
// longer compare.
std::unique_ptr<app::MainWindow> sweepWindow(int family, int sub, const char* lo, const char* hi, const char* step)
{
    // Qt needs a QApplication before the first widget is constructed, so this call has to come
    // before the window.
    application();
    auto w = std::make_unique<app::MainWindow>();
    w->GraphType = family;
    w->GraphSubType = sub;
    w->CalcType = run::MethodMie;
    w->txtXmin->setText(lo);
    w->txtXmax->setText(hi);
    setCombo(w->cboStep, step);
    // The bare series repeat these inputs by hand: radius 100 and angle 90 in
    // BM_MieIntensityWavelength, wavelength 0.65 in BM_MieContourCells. A change here has to be
    // made there too.
    w->txtRadius->setText("100");
    w->txtLambda->setText("0.65");
    w->txtAngle->setText("90");
    w->txtRefractReal->setText("1.33");
    w->txtRefractImag->setText("0");
    w->txtRefractMedium->setText("1");
    setCombo(w->cboType, "Mie");
    setCombo(w->cboWave, "1");
    setCombo(w->cboYmin, "Automatic");
    setCombo(w->cboYmax, "Automatic");
    if (w->mnuRadius) {
        w->mnuRadius->setCheckable(true);
        w->mnuRadius->setChecked(true);
    }
    if (w->optMono) w->optMono->setChecked(true);
    return w;
}

// The window is reused from one iteration to the next, so the plot type and error flag are set
// again before each run and nothing left in them by the previous one carries over.
void runDriver(app::MainWindow& w)
{
    w.PlotType = run::PlotNew;
    w.ErrorFlag = 0;
    run::Overplot(w);
}

void BM_SweepQextSizeX(benchmark::State& state)
{
    auto w =
        sweepWindow(selection::FamilyEfficiencyVsSize, selection::efficiencySize::QSizeParameter, "1", "1000", "1");
    platform::ScopedDialogs dialogs;
    for (auto _ : state) {
        runDriver(*w);
        benchmark::DoNotOptimize(w->Curve1.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

// The index the sweep used: the material model of the window at its wavelength.
std::pair<double, double> indexOfSweep(int family, int sub, const char* lo, const char* hi, const char* step)
{
    // A complete run on a throwaway window, because the indices are read from it afterwards; they
    // are returned by value and outlive it. This is costly, so callers keep it outside their timed
    // loops.
    auto w = sweepWindow(family, sub, lo, hi, step);
    platform::ScopedDialogs dialogs;
    runDriver(*w);
    return {w->RelIndexReal, w->RelIndexImag};
}

void BM_MieQextSizeX(benchmark::State& state)
{
    // With nang = 2 the grid has 2 * 2 - 1 = 3 angles (0, 90 and 180 degrees), numbered from 1,
    // hence 4 elements.
    numerics::AmplitudeArray s1(4), s2(4);
    // Two sizes are enough here: the wavelength is fixed, and only the index is wanted.
    const auto m =
        indexOfSweep(selection::FamilyEfficiencyVsSize, selection::efficiencySize::QSizeParameter, "1", "2", "1");
    for (auto _ : state) {
        for (int x = 1; x <= 1000; ++x) {
            int nang = 2;
            double qext = 0, qsca = 0, qback = 0, g = 0;
            numerics::BHMIE(x, m.first, m.second, nang, s1, s2, qext, qsca, qback, g, 1, 3);
            benchmark::DoNotOptimize(qext);
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_SweepIntensityWavelength(benchmark::State& state)
{
    auto w = sweepWindow(selection::FamilyWavelength, selection::wavelength::Intensity, "400", "700", "10");
    platform::ScopedDialogs dialogs;
    for (auto _ : state) {
        runDriver(*w);
        benchmark::DoNotOptimize(w->Curve1.data());
    }
    // (700 - 400) / 10 + 1 = 31 wavelengths.
    state.SetItemsProcessed(state.iterations() * 31);
}

void BM_MieIntensityWavelength(benchmark::State& state)
{
    numerics::AmplitudeArray s1(4), s2(4);
    // The indices of the material model at each wavelength of the sweep.
    std::vector<std::pair<double, double>> m;
    for (int k = 0; k <= 30; ++k) {
        const QByteArray nm = QByteArray::number(400 + 10 * k);
        // Equal limits reduce the sweep to one wavelength, so the index read back belongs to it.
        // nm must stay alive during the call, which receives a pointer to its bytes.
        m.push_back(indexOfSweep(selection::FamilyWavelength, selection::wavelength::Intensity, nm.constData(),
                                 nm.constData(), "10"));
    }
    for (auto _ : state) {
        for (int k = 0; k <= 30; ++k) {
            const double lambda = (400 + 10 * k) / 1000.0;
            int nang = 2;
            double qext = 0, qsca = 0, qback = 0, g = 0;
            // Size parameter 2 pi r / lambda with both lengths in micrometres: about 1571 at 400
            // nm and 898 at 700 nm. Only grid point 2, 90 degrees, is computed.
            numerics::BHMIE(100 * numerics::kTwoPi / lambda, m[std::size_t(k)].first, m[std::size_t(k)].second, nang,
                            s1, s2, qext, qsca, qback, g, 2, 2);
            benchmark::DoNotOptimize(s1.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * 31);
}

void BM_ContourDefault(benchmark::State& state)
{
    auto w = sweepWindow(selection::FamilyAngle, selection::angle::Contour, "0", "180", "0.1");
    platform::ScopedDialogs dialogs;
    for (auto _ : state) {
        runDriver(*w);
        benchmark::DoNotOptimize(w->ColourSumPerp.data.data());
    }
    state.SetItemsProcessed(state.iterations() * 228);
}

void BM_MieContourCells(benchmark::State& state)
{
    numerics::AmplitudeArray s1(1802), s2(1802);
    const double lambda = 0.65;
    auto one = [&](double n, double r) {
        int nang = 901;
        double qext = 0, qsca = 0, qback = 0, g = 0;
        // nang = 901 spaces the angles 0.1 degree apart, so points 31 to 106 are 3.0 to 10.5
        // degrees.
        numerics::BHMIE(r * numerics::kTwoPi / lambda, n, 0, nang, s1, s2, qext, qsca, qback, g, 31, 106);
        benchmark::DoNotOptimize(s1.data());
    };
    for (auto _ : state) {
        for (int i = 0; i <= 4; ++i)
            for (int m = 0; m <= 20; ++m) one(1.3 + 0.025 * i, 2 + 0.05 * m);
        // The first grid has 5 indices by 21 radii, this one 41 by 3: 105 + 123 = 228 series. The
        // 15 crossings of the two grids are computed twice, and count twice.
        for (int m = 0; m <= 2; ++m)
            for (int i = 0; i <= 40; ++i) one(1.3 + 0.0025 * i, 2 + 0.5 * m);
    }
    state.SetItemsProcessed(state.iterations() * 228);
}

}  // namespace

// Benchmarks run in the order of registration, which keeps each driver case next to its bare
// series in the report.
BENCHMARK(BM_SweepQextSizeX)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MieQextSizeX)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SweepIntensityWavelength)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MieIntensityWavelength)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContourDefault)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MieContourCells)->Unit(benchmark::kMillisecond);
