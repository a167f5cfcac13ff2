// The run-time estimate of a Mie or Debye run: the run's series counted order by order and angle
// by angle at the measured speed of this program's series, with what the window does beside
// them; a run of more than 1800 seconds is put to the user.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "app/App.h"
#include "app/Inputs.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "debye/Debye.h"
#include "numerics/Complex.h"
#include "numerics/Constants.h"
#include "numerics/Mie.h"
#include "numerics/MieAngleSums.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "run/Internal.h"
#include "run/ParallelMie.h"
#include "run/Run.h"
#include "run/StopPoll.h"
#include "selection/GraphFamily.h"
#include "sizes/Averages.h"
#include "sizes/Sizes.h"

namespace run {

namespace {

using numerics::kTwoPi;

// How fast this program's series run on one thread, as the benchmarks of the series measure
// them (bench/mie, bench/estimate): the plane-wave Mie series costs per order its coefficients
// and per order and angle index its angle sums; the Debye series costs per order its tables of
// Riccati-Bessel and Hankel functions and per order, term and angle its sums.
constexpr double kMieOrderSeconds = 24e-9;
constexpr double kMieOrderAngleSeconds = 0.21e-9;
constexpr double kDebyeOrderSeconds = 1.0e-6;
constexpr double kDebyeTermAngleSeconds = 1.6e-9;
// What the window does per cell of a map or a Lee diagram it stores and colours (per column,
// angle and wavelength), on its own thread beside the series; a Lee diagram also draws and
// shows each column as it is done.
constexpr double kMapCellSeconds = 1.3e-6;
constexpr double kLeeCellSeconds = 0.1e-6;
constexpr double kLeeColumnSeconds = 1.5e-3;
// The Gaussian-beam series per beam order (Mmax Lmax, as the run sums them), per angle and
// alone; from the azimuthal order Mmax1 on the angular functions are formed in scaled
// arithmetic (a logarithm and an exponential per function and per term), a hundred times
// slower per order and angle.
constexpr double kBeamOrderAngleSeconds = 3.4e-9;
constexpr double kBeamScaledOrderAngleSeconds = 0.5e-6;
constexpr double kBeamOrderSeconds = 1.7e-6;
// The probes of the machine's speed (MeasuredSlowdown) take this many times what the constants
// above give for them (a probe times itself alone, the constants count a run's series among its
// other work): the vector probe, a plane-wave series of x = 1000 over 1801 angles, and the scalar
// probe, the same series over the three angles of an efficiency graph (its coefficients).
constexpr double kVectorSlowdownReference = 1.5;
constexpr double kScalarSlowdownReference = 1.5;
// A run spread over n worker threads gains about n^(1/2) on idle cores (2.8 for 8 threads: the
// window's own thread stores and draws what they compute); cores that other work keeps busy
// show in the slowdown of the threads' probe, not here.
double speedUp(int threads) { return std::sqrt(double(std::max(threads, 1))); }

// The angle indices of the run's range and step.
double angleCount(app::MainWindow& w)
{
    const double n = std::floor((app::ValueOf(w.txtXmax) - app::ValueOf(w.txtXmin)) / app::ValueOf(w.cboStep) + 0.5);
    return std::max(n, 0.0) + 1;
}

// The run's series, summed on one thread, and the threads the run spreads them over.
struct SeriesWork {
    EstimatedCost cost;  // on one thread
    double units = 0;    // orders times angles, as the thread choice counts them
    int points = 0;      // series that may run side by side
    void add(double x, double angles, bool debye, int terms)
    {
        if (!(x > 0) || !std::isfinite(x)) return;
        ++points;
        const int a = int(std::min(angles, 1e9));
        units += debye ? DebyeWork(x, a, terms) : MieWork(x, a);
        if (debye) {
            const double orders = x + 4 * std::cbrt(x) + 20;
            cost.scalar += orders * (kDebyeOrderSeconds + terms * angles * kDebyeTermAngleSeconds);
        } else {
            const double orders = x + 4.05 * std::cbrt(x) + 2;
            cost.scalar += orders * kMieOrderSeconds;
            cost.vector += orders * kMieOrderAngleSeconds * angles;
        }
    }
    // `parallel`: the run gives its series to the worker threads (SeriesOnWorkers), all of them
    // at once, or `groups` after another (the columns of a Lee diagram, each spread on its own).
    EstimatedCost wallCost(bool parallel, int groups = 1) const
    {
        groups = std::max(groups, 1);
        const int threads = parallel ? ThreadsFor(points / groups, units / groups) : 1;
        if (threads <= 1) return cost;
        EstimatedCost spread;
        spread.spreadVector = cost.vector;
        spread.spreadScalar = cost.scalar;
        spread.threads = threads;
        return spread;
    }
};

int termCount(app::MainWindow& w)
{
    debye::RaysCheck(w);
    return std::max(int(w.RayCount), 1);
}

double gaussianBeam(app::MainWindow& w, double r)

{
    auto* dlg = w.dlogGaussianBeam;
    w.x0 = app::ValueOf(dlg ? dlg->txtBeamXF : nullptr);
    w.y0 = app::ValueOf(dlg ? dlg->txtBeamYF : nullptr);
    w.z0 = app::ValueOf(dlg ? dlg->txtBeamZF : nullptr);
    w.w0 = app::ValueOf(dlg ? dlg->txtBeamWo : nullptr);
    w.BeamPhi = app::ValueOf(dlg ? dlg->txtPhi : nullptr) * numerics::kPi / 180;
    w.BeamK = numerics::kTwoPi / w.Wavelength;
    w.BeamS = 1 / (w.BeamK * w.w0);
    const double x = r * numerics::kTwoPi / w.Wavelength;
    int32_t lmax = 0;
    // Nothing sensible to estimate beyond ten million orders.
    if (!platform::tryCLng(std::pow(x, 1.0 / 3) * 4.05 + x + 2, lmax, 0, 10000000)) return 0;
    w.Lmax = w.NStop = lmax;
    w.BeamArrayB.assign(std::size_t(w.Lmax) + 1, numerics::ComplexPair{0.0, 0.0});
    w.BeamArrayC.assign(std::size_t(w.Lmax) + 1, numerics::ComplexPair{0.0, 0.0});
    const double rho = 2 * w.BeamS * std::sqrt((w.x0 * w.x0 + w.y0 * w.y0) / (w.w0 * w.w0));
    numerics::ComplexDiv(1, 0, 1, -2 * w.BeamS * w.z0 / w.w0, w.BeamArrayA[0], w.BeamArrayA[1]);
    for (int n = 1; n <= w.Lmax; ++n)
        numerics::ComplexMul((n + 0.5) * rho, 0, w.BeamArrayA[0], w.BeamArrayA[1], w.BeamArrayB[std::size_t(n)][0],
                             w.BeamArrayB[std::size_t(n)][1]);
    // The azimuthal orders the run sums: those set by hand, or the run's own rule (of which the
    // estimate keeps half in Mmax).
    double runMmax = w.Mmax;
    if (w.MmaxEdited == 0) {
        const auto& B = w.BeamArrayB[std::size_t(w.Lmax)];
        double m = 7;
        if (B[0] >= 6.5) m = platform::RoundHalfEven((6.5 + 2 * std::fabs(B[1]) / B[0]) * std::sqrt(B[0]));
        int32_t half = 0;
        if (!platform::tryCLng(m / 2, half, 0, INT32_MAX)) return 0;  // no beam series to estimate
        w.Mmax = half;
        runMmax = std::min(m, double(w.Lmax));
    }
    w.XMin = app::ValueOf(w.txtXmin);
    w.XMax = app::ValueOf(w.txtXmax);
    w.XStep = app::ValueOf(w.cboStep);
    int32_t last = 0;
    if (!platform::tryCLng((w.XMax - w.XMin) / w.XStep + 1, last)) return 0;  // no angle grid to estimate
    w.XFirst = w.CalcFirst = 1;
    w.XLast = w.CalcLast = last;
    w.NumSAngles = w.XLast - w.XFirst + 2;
    const double M = runMmax * w.Lmax;
    const double A = w.NumSAngles;
    const bool scaled = runMmax >= w.Mmax1;
    return M * (A * (scaled ? kBeamScaledOrderAngleSeconds : kBeamOrderAngleSeconds) + kBeamOrderSeconds);
}

// The probe's sphere: large enough that its series is the run's kind of work.
constexpr double kProbeSize = 1000;
// The probe times its series over several windows back to back and reads the whole time over
// every call: what the scheduler gives other work on the same core (slices of a few milliseconds)
// falls inside the probe's span as it falls inside the run's, so a busier machine never reads
// faster. A window is what the calling thread computes between two visits of the event loop.
constexpr int kProbeWindows = 8;
constexpr double kProbeWindowSeconds = 0.005;

std::atomic<double> g_probeWork{0};

// The time per call over the probe's windows on this thread (over those done when `abandon` is
// raised, or `between`, called before each window, returns true; it then raises `abandon`); 0 when
// no window was timed. The calling thread's work is `counted` in g_probeWork.
double probeWindows(int nang, const std::function<bool()>& between, std::atomic<bool>& abandon, bool counted)
{
    constexpr double x = kProbeSize;
    numerics::AmplitudeArray S1, S2;
    double qext = 0, qsca = 0, qback = 0, g = 0;
    const int angles = 2 * nang - 1;
    const double work = counted ? MieWork(x, angles) : 0;
    numerics::BHMIE(x, 1.33, 0, nang, S1, S2, qext, qsca, qback, g, 1, angles);  // sized and warmed
    g_probeWork.fetch_add(work, std::memory_order_relaxed);
    double calls = 0, seconds = 0;
    for (int k = 0; k < kProbeWindows; ++k) {
        if (between && between()) abandon.store(true);
        if (abandon.load()) break;
        const double start = platform::MonotonicSeconds();
        double now = start;
        for (int inWindow = 0; inWindow < 2 || now - start < kProbeWindowSeconds; ++inWindow) {
            numerics::BHMIE(x, 1.33, 0, nang, S1, S2, qext, qsca, qback, g, 1, angles);
            g_probeWork.fetch_add(work, std::memory_order_relaxed);
            calls += 1;
            now = platform::MonotonicSeconds();
        }
        seconds += now - start;
    }
    return calls > 0 ? seconds / calls : 0;
}

// The probe the window's runs use in place of the machine's, when one is given.
struct InjectedProbe {
    SlowdownProbe slowdown;
    std::function<double()> loadPerCore;
};
InjectedProbe& injectedProbe()
{
    static InjectedProbe p;
    return p;
}

}  // namespace

double ProbeWorkDone() { return g_probeWork.load(); }

double MeasuredSlowdown(EstimatedWork kind, int threads, const std::function<bool()>& between)
{
    // The vector probe sums over the 0.1 degree grid, where the angle sums take nearly all the
    // time; the scalar one over the three angles of an efficiency graph, where the coefficients do.
    const bool vector = kind == EstimatedWork::VectorSums;
    constexpr double x = kProbeSize;
    const int nang = vector ? 901 : 2;
    const int angles = 2 * nang - 1;
    const double modelled = (x + 4.05 * std::cbrt(x) + 2) * (kMieOrderSeconds + kMieOrderAngleSeconds * angles);
    const double reference = vector ? kVectorSlowdownReference : kScalarSlowdownReference;
    threads = std::clamp(threads, 1, 256);
    std::vector<double> each(static_cast<std::size_t>(threads), 0.0);
    std::atomic<bool> abandon{false};
    std::atomic<int> running{0};
    std::vector<std::thread> pool;
    try {
        for (int t = 1; t < threads; ++t) {
            running.fetch_add(1);
            try {
                pool.emplace_back([&each, &abandon, &running, t, nang] {
                    try {
                        each[std::size_t(t)] = probeWindows(nang, {}, abandon, false);
                    } catch (...) {
                        // No memory for this thread's series: it counts no calls.
                    }
                    running.fetch_sub(1);
                });
            } catch (...) {
                running.fetch_sub(1);
                throw;
            }
        }
    } catch (...) {
        // Fewer threads than asked: the probe times those it has.
    }
    try {
        each[0] = probeWindows(nang, between, abandon, true);
    } catch (...) {
        each[0] = 0;
    }
    // The calling thread waits for the others as it probed, visiting the event loop meanwhile.
    while (running.load() > 0) {
        if (between && between()) abandon.store(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (std::thread& t : pool) t.join();
    if (abandon.load()) return 1;
    // The threads side by side: the mean of their readings.
    double sum = 0;
    int read = 0;
    for (double c : each)
        if (c > 0 && std::isfinite(c)) sum += c, ++read;
    const double perCall = read > 0 ? sum / read : 0;
    if (!(perCall > 0) || !std::isfinite(perCall)) return 1;
    return std::clamp(perCall / (reference * modelled), 0.5, 100.0);
}

void UseSlowdownProbe(SlowdownProbe slowdown, std::function<double()> loadPerCore)
{
    injectedProbe() = {std::move(slowdown), std::move(loadPerCore)};
}

double ScaledEstimate(const EstimatedCost& cost, const SlowdownProbe& slowdown,
                      const std::function<double()>& loadPerCore)
{
    // The constants hold for an unloaded machine of the speed they were measured on: a run of a fifth
    // of a second or more has each part scaled by how fast this one runs that kind of work now, on as
    // many threads as the run puts it on (probes of some 40 ms each, the event loop visited between
    // their windows). A shorter one is not worth the probes: once more tasks wait to run than there
    // are cores, each gets its share of one, so the load per core stands for the slowdown instead.
    const double gain = speedUp(cost.threads);
    const double T = cost.vector + cost.scalar + (cost.spreadVector + cost.spreadScalar) / gain;
    if (!std::isfinite(T) || !(T > 0)) return 0;
    if (T < 0.2) return T * std::max(1.0, loadPerCore ? loadPerCore() : platform::LoadPerCore());
    // Each probe is run once, however many parts it scales: alone and on the run's threads, of
    // each kind.
    const int n = std::max(cost.threads, 1);
    double probed[2][2] = {{0, 0}, {0, 0}};
    const auto probe = [&](EstimatedWork kind, bool onThreads) {
        const bool many = onThreads && n > 1;
        double& s = probed[kind == EstimatedWork::VectorSums][many];
        if (s == 0) s = slowdown(kind, many ? n : 1);
        return s;
    };
    // Beside worker threads the window's own thread shares the run's cores with them while they
    // compute, which in a run of overlapping parts is about half of its own time: its parts take
    // the mean (geometric) of the probe alone and of the probe on as many threads.
    const bool spread = n > 1 && (cost.spreadVector > 0 || cost.spreadScalar > 0);
    const auto own = [&](double seconds, EstimatedWork kind) {
        if (!(seconds > 0)) return 0.0;
        return seconds * (spread ? std::sqrt(probe(kind, false) * probe(kind, true)) : probe(kind, false));
    };
    const auto onThreads = [&](double seconds, EstimatedWork kind) {
        return seconds > 0 ? seconds * probe(kind, true) : 0.0;
    };
    return own(cost.vector, EstimatedWork::VectorSums) + own(cost.scalar, EstimatedWork::Scalar) +
           (onThreads(cost.spreadVector, EstimatedWork::VectorSums) +
            onThreads(cost.spreadScalar, EstimatedWork::Scalar)) /
               gain;
}

std::vector<double> RunWavelengths(const app::MainWindow& w)
{
    const int n = w.NumWavelengths;
    if (n <= 1) return {app::WavelengthInBox(w)};
    if (app::TextOf(w.cboWave) == QLatin1String("RGB")) return {0.65, 0.51, 0.44};
    // The band of the spectrum dialog in nanometres, as the run reads it.
    const auto* d = w.dlogSpectrumBand;
    const double lo = d ? float(app::ValueOf(d->txtSpectrumMin) / 1000) : double(w.BandMin);
    const double hi = d ? float(app::ValueOf(d->txtSpectrumMax) / 1000) : double(w.BandMax);
    const double delta = (hi - lo) / n;
    std::vector<double> l;
    for (int i = 1; i <= n; ++i) l.push_back(lo + (i - 0.5) * delta);
    return l;
}

std::vector<double> SampleRadii(app::MainWindow& w, double r)
{
    // The run takes the size box's radius as the distribution's mean.
    w.MeanRadius = r;
    std::vector<double> radii;
    for (const sizes::RunSample& s : sizes::RunSamples(w)) radii.push_back(s.r);
    return radii;
}

QString ExpectedDurationText(double T)
{
    const double h = std::floor(T / 3600);
    const double m = platform::RoundHalfEven((T - h * 3600) / 60);
    const QString mins = platform::Trimmed(m);
    if (h < 1) return QStringLiteral("Expected duration is ") + mins + QStringLiteral(" minutes");
    if (h == 1) return QStringLiteral("Expected duration is 1 hour ") + mins + QStringLiteral(" minutes");
    return QStringLiteral("Expected duration is ") + platform::Trimmed(h) + QStringLiteral(" hours ") + mins +
           QStringLiteral(" minutes");
}

void PrintSpeedFigures(app::MainWindow& w)
{
    platform::Canvas& c = w.canvas();
    c.ForeColor = platform::vbBlue;
    c.CurrentX = 0.995 * w.GraphWidth;
    c.CurrentY = w.GraphHeight + 400;
    c.Print(platform::Format(w.SpeedCalibration, QStringLiteral("#0.####")));
    c.CurrentX = 0.995 * w.GraphWidth;
    c.CurrentY = w.GraphHeight + 600;
    c.Print(platform::Format(w.EstimatedDuration, QStringLiteral("#0.##")));
    // The vector unit the Mie angle sums ran on, which the speed figure depends on.
    c.CurrentX = 0.995 * w.GraphWidth;
    c.CurrentY = w.GraphHeight + 800;
    c.Print(QString::fromLatin1(numerics::MieAngleKernelName()));
}

namespace {

// While the probes run the window visits the event loop between their windows: its inputs are
// locked and "Stop calculation" is shown for that time, as in a run, and a Stop ends the probes.
class ProbeVisits {
public:
    explicit ProbeVisits(app::MainWindow& w) : w_(w) {}
    ~ProbeVisits()
    {
        if (!locked_) return;
        if (w_.cmdStop) {
            w_.cmdStop->setEnabled(stopEnabled_);
            w_.cmdStop->setVisible(stopShown_);
        }
        app::LockOFF(w_);
        // Nothing has run yet: the graph on screen keeps the controls it had (a run that goes on
        // sets its own when it ends).
        if (!inLockedRun_) app::RestoreRunControls(marks_);
    }
    ProbeVisits(const ProbeVisits&) = delete;
    ProbeVisits& operator=(const ProbeVisits&) = delete;
    // Between two windows: true when the run is to stop.
    bool visit()
    {
        if (!locked_) {
            locked_ = true;
            // Before a run nothing of it is done yet; inside one its progress stays.
            inLockedRun_ = app::Locked(w_);
            if (!inLockedRun_) {
                w_.ProgressDrawn = w_.ProgressPercent = 0;
                marks_ = app::RunControlMarks(w_);
            }
            app::LockON(w_);
            if (w_.cmdStop) {
                stopShown_ = w_.cmdStop->isVisible();
                stopEnabled_ = w_.cmdStop->isEnabled();
                w_.cmdStop->setVisible(true);
                w_.cmdStop->setEnabled(true);
            }
        }
        YieldNow();
        return StopRequested(w_);
    }

private:
    app::MainWindow& w_;
    bool locked_ = false, stopShown_ = false, stopEnabled_ = false, inLockedRun_ = false;
    std::vector<app::RunControlMark> marks_;
};

}  // namespace

void Duration(app::MainWindow& w)
{
    ProbeVisits visits(w);
    const std::function<bool()> between = [&visits] { return visits.visit(); };
    const InjectedProbe& injected = injectedProbe();
    Duration(
        w,
        [&](EstimatedWork kind, int threads) {
            // A Stop during one probe leaves the others unrun.
            if (StopRequested(w)) return 1.0;
            if (!injected.slowdown) return MeasuredSlowdown(kind, threads, between);
            // A given probe takes the window's visit of the event loop as the machine's does.
            return visits.visit() ? 1.0 : injected.slowdown(kind, threads);
        },
        injected.loadPerCore);
}

void Duration(app::MainWindow& w, const SlowdownProbe& slowdown, const std::function<double()>& loadPerCore)
{
    if (app::IsChecked(w.mnuBatchFile)) return;
    const bool stoppedBefore = StopRequested(w);
    // What a Stop writes for the run it ends: a Stop during the probes declines a run that never
    // started, and the window goes on saying what it said of the results on hand.
    const int plotType = w.PlotType, angleLoop = w.AngleLoop, orderLoop = w.OrderLoop, columnLoop = w.ColumnLoop;
    const double sweepLoop = w.SweepLoop;
    const bool runStopped = w.RunStopped;
    EstimatedCost cost;
    const bool debye = w.CalcType == MethodDebye;
    const bool mieOrDebye = w.CalcType == MethodMie || debye;
    const int g = w.GraphType;
    const double medium = app::MediumIndexInBox(w) == 0 ? 1 : app::MediumIndexInBox(w);
    if (g == selection::FamilyAngle && mieOrDebye) {
        const double r = app::RadiusFromSizeBox(w, app::WavelengthInBox(w), w.MediumRI);
        const bool disperse = app::IsChecked(w.optDisp);
        const std::vector<double> radii = disperse ? SampleRadii(w, r) : std::vector<double>{r};
        if (app::IsChecked(w.mnuGaussian)) {
            cost.scalar = gaussianBeam(w, r) * double(radii.size());
        } else {
            const double angles = angleCount(w);
            const int terms = debye ? termCount(w) : 0;
            SeriesWork s;
            for (double lambda : RunWavelengths(w))
                for (double radius : radii) s.add(radius * kTwoPi * medium / lambda, angles, debye, terms);
            // The samples of a distribution go to the workers for the Mie series only.
            cost = s.wallCost(SeriesOnWorkers(w, !disperse));
        }
    } else if (g == selection::FamilyLeeDiagram) {
        w.ScanMin = float(app::ValueOf(w.txtRadius));
        w.ScanMax = float(app::ValueOf(w.txtRmax));
        w.NumColumns = app::ValueOf(w.txtRstep);
        // The radius diagram steps its radii geometrically, whatever the axis shows.
        const bool logSteps = w.GraphSubType == selection::lee::Radius || app::IsChecked(w.optXLog);
        if (logSteps) w.StepRatio = std::pow(double(w.ScanMax) / w.ScanMin, 1 / w.NumColumns);
        if (mieOrDebye && w.NumColumns >= 0 && w.NumColumns <= 1e6) {
            const double angles = angleCount(w);
            const int terms = debye ? termCount(w) : 0;
            const std::vector<double> lambdas = RunWavelengths(w);
            const int columns = int(w.NumColumns) + 1;
            SeriesWork s;
            for (int c = 0; c < columns; ++c) {
                // Only the radius diagram sweeps the radius; the others sweep an index or an
                // angle for the sphere in the radius box of their own.
                double r = app::ValueOf(w.txtAngle);
                if (w.GraphSubType == selection::lee::Radius) {
                    const double f = w.NumColumns > 0 ? c / w.NumColumns : 0;
                    r = logSteps ? w.ScanMin * std::pow(double(w.ScanMax) / w.ScanMin, f)
                                 : w.ScanMin + (double(w.ScanMax) - w.ScanMin) * f;
                }
                for (double lambda : lambdas) s.add(r * kTwoPi * medium / lambda, angles, debye, terms);
            }
            // Each column's wavelengths go to the workers together, one column after another.
            cost = s.wallCost(SeriesOnWorkers(w, true), columns);
            cost.scalar += columns * (kLeeColumnSeconds + kLeeCellSeconds * angles * double(lambdas.size()));
        }
    } else if (g >= selection::FamilyMapAngleVsIndex && g <= selection::FamilyMapAngleVsWavelength && mieOrDebye) {
        // The angle maps: one series per column over the angle range.
        const double steps = app::ValueOf(w.txtF9_step);
        if (steps >= 0 && steps <= 1e6) {
            const int columns = int(steps) + 1;
            const double fMin = app::ValueOf(w.txtF9_min), fMax = app::ValueOf(w.txtF9_max);
            const double angles = angleCount(w);
            const int terms = debye ? termCount(w) : 0;
            const double lambda0 = app::WavelengthInBox(w), r0 = app::ValueOf(w.txtAngle);
            SeriesWork s;
            for (int c = 0; c < columns; ++c) {
                const double v = columns > 1 ? fMin + (fMax - fMin) * c / (columns - 1) : fMin;
                double x = r0 * kTwoPi * medium / lambda0;
                if (g == selection::FamilyMapAngleVsSize) {
                    if (w.GraphSubType == selection::mapSize::Radius) x = v * kTwoPi * medium / lambda0;
                    else if (w.GraphSubType == selection::mapSize::Diameter) x = v / 2 * kTwoPi * medium / lambda0;
                    else x = v;
                } else if (g == selection::FamilyMapAngleVsWavelength) {
                    x = r0 * kTwoPi * medium / (v / 1000);
                }
                s.add(x, angles, debye, terms);
            }
            cost = s.wallCost(SeriesOnWorkers(w, true));
            cost.scalar += kMapCellSeconds * columns * angles;
        }
    }
    const double T = ScaledEstimate(cost, slowdown, loadPerCore);
    w.EstimatedDuration = float(T);
    // "Stop calculation" pressed while the probes ran declines the run, as a No to the question
    // does: nothing of it has been computed, and the graph on screen stays.
    if (!stoppedBefore && StopRequested(w)) {
        w.PlotType = plotType;
        w.AngleLoop = angleLoop;
        w.OrderLoop = orderLoop;
        w.ColumnLoop = columnLoop;
        w.SweepLoop = sweepLoop;
        w.RunStopped = runStopped;
        w.ErrorFlag = 1;
        return;
    }

    if (w.mnuHidden && w.mnuHidden->isVisible()) {
        platform::Canvas& c = w.canvas();
        c.ForeColor = c.BackColor;
        c.FilledBox(0.99 * w.GraphWidth, w.GraphHeight + 400, 1.05 * w.GraphWidth, w.GraphHeight + 1000);
        PrintSpeedFigures(w);
    }

    // A batch run has returned above: the question is for the user's own runs only, whatever
    // was saved last.
    if (T > 1800) {
        w.DurationMessage =
            ExpectedDurationText(T) + QString(3, QChar(13)) + QStringLiteral("Do you want to continue ?");
        const int reply =
            platform::dialogs().MsgBox(w.DurationMessage, platform::vbYesNo, QStringLiteral("Long calculation !"));
        w.DurationReply = QString::number(reply);
        if (reply == platform::vbNo) w.ErrorFlag = 1;
    }
}

}  // namespace run
