// The run over a size distribution at one wavelength: the chosen method once per sample, the
// weighted sums of the graph family, then the averaged curves (drawn here for the angle graphs,
// stored at the sweep's x-point for the sweep driver to draw).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <vector>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "graph/Derived.h"
#include "graph/Graph.h"
#include "numerics/Complex.h"
#include "numerics/Constants.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "run/Internal.h"
#include "run/Methods.h"
#include "run/ParallelMie.h"
#include "run/Run.h"
#include "run/StopPoll.h"
#include "selection/GraphFamily.h"
#include "sizes/Averages.h"
#include "sizes/Internal.h"
#include "sizes/Sizes.h"

namespace sizes {

using app::IsChecked;
using app::TextOf;
using app::ValueOf;

namespace {

namespace es = selection::efficiencySize;
namespace ew = selection::efficiencyWavelength;

bool equalWeightKind(const QString& k) { return k == QLatin1String("Normal") || k == QLatin1String("Log-normal"); }

bool refuse(app::MainWindow& w, const QString& text)
{
    platform::dialogs().MsgBox(text, platform::vbOKOnly, "Input error");
    w.PlotType = run::PlotStop;
    return false;
}

CoatRule coatRule(const app::MainWindow& w)
{
    const auto* d = w.dlogCoatedSphere;
    if (IsChecked(d->optFixedRatio)) return CoatRule::FixedRatio;
    if (IsChecked(d->optFixedCore)) return CoatRule::FixedCore;
    return CoatRule::FixedCoating;
}

CoatedRadii coatedRadii(const app::MainWindow& w, double r)
{
    const auto* d = w.dlogCoatedSphere;
    return CoatedSampleRadii(coatRule(w), ValueOf(d->txtCoreRadius), ValueOf(d->txtShellRadius), r);
}

// What a sweep graph adds per sample at its x-point: (value 1, value 2), or nothing when the
// graph has no rule per sample.
struct SweepValue {
    double v1 = 0, v2 = 0;
};
SweepValue sweepValue(const app::MainWindow& w, double r)
{
    const int g = w.GraphType, sub = w.GraphSubType;
    const double qext = w.QextResult, qsca = w.QscaResult, qback = w.QbackResult;
    const double area = numerics::kPi * r * r * 1e-12;
    const bool size = g == selection::FamilyEfficiencyVsSize;
    if (g == selection::FamilyEfficiencyVsSize || g == selection::FamilyEfficiencyVsWavelength) {
        if (size ? (sub == es::QRadius || sub == es::QSizeParameter || sub == es::QDiameter) : sub == ew::Q)
            return {qext, qsca};
        if (size ? (sub == es::CRadius || sub == es::CSizeParameter || sub == es::CDiameter) : sub == ew::C)
            return {area * qext, area * qsca};
        if (size ? (sub >= es::QbackRadius && sub <= es::QbackSizeParameter) : sub == ew::Qback) return {qback, 0};
        if (size ? (sub >= es::QradarRadius && sub <= es::QradarSizeParameter) : sub == ew::Qradar)
            return {4 * numerics::kPi * qback, 0};
        return {};
    }
    // The asymmetry graphs average g against every swept quantity, not only wavelength.
    if (g == selection::FamilyAsymmetry) return {w.GResult, 0};
    if (g == selection::FamilyAlbedo) return {qext != 0 ? qsca / qext : 0, 0};
    // The intensity at the selected angle in the unit of the intensity dialog.
    const std::size_t j = std::size_t(std::max(0, w.SelAngleFirst));
    double a = 0, b = 0;
    if (j < w.S1Amp.size()) numerics::ComplexAbs(w.S1Amp[j][0], w.S1Amp[j][1], a);
    if (j < w.S2Amp.size()) numerics::ComplexAbs(w.S2Amp[j][0], w.S2Amp[j][1], b);
    if (w.dlogIntensity && IsChecked(w.dlogIntensity->optWatts)) {
        a = w.WaveNumberSq != 0 ? a * a / w.WaveNumberSq : 0;
        b = w.WaveNumberSq != 0 ? b * b / w.WaveNumberSq : 0;
    } else if (!(w.dlogIntensity && IsChecked(w.dlogIntensity->optStheta))) {
        a *= a;
        b *= b;
    }
    return {a, b};
}

void put(std::vector<double>& v, std::size_t k, double x)
{
    if (k < v.size()) v[k] = x;
}

// The averaged angle curves and their drawing, as for one size.
void drawAngleAverages(app::MainWindow& w, const AngleSums& sums, int first, int last)
{
    const bool magnitude = w.dlogIntensity && IsChecked(w.dlogIntensity->optStheta);
    for (int j = first; j <= last; ++j) {
        const std::size_t k = std::size_t(j);
        double c1 = sums.i1[k], c2 = sums.i2[k];
        if (magnitude) {
            c1 = std::sqrt(c1);
            c2 = std::sqrt(c2);
        }
        w.Curve1[k] = c1;
        w.Curve2[k] = c2;
        w.Curve3[k] = (c1 + c2) / 2;
        w.Curve4[k] = w.Curve5[k] = w.Curve6[k] = 0;
    }
    if (w.GraphSubType == selection::angle::Matrix) {
        // The incoherent averages of the matrix elements, carried by amplitudes of the same ratios.
        w.MuellerS11.assign(w.S1Amp.size(), 0.0);
        for (int j = first; j <= last; ++j) {
            const std::size_t k = std::size_t(j);
            w.MuellerS11[k] = (sums.i1[k] + sums.i2[k]) / 2;
            EquivalentAmplitudes(sums.i1[k], sums.i2[k], sums.re21[k], sums.im21[k], w.S1Amp[k], w.S2Amp[k]);
        }
        graph::Mueller(w);
        return;
    }
    if (IsChecked(w.mnuIntPol)) graph::PolarisationCurve(w, first, last);
    w.AngleLoop = last + 1;
    w.VisibleSum1 = 0;
    w.VisibleSum2 = 0;
    // A distribution has no single phase: with "Intensity + Phase" alone only the intensities are drawn.
    if (w.GraphSubType == selection::angle::Intensity && IsChecked(w.mnuAmpPhase) && !IsChecked(w.mnuIntPol) &&
        !IsChecked(w.mnuPolarPlot)) {
        graph::Display(w, w.Curve1, w.Curve2, w.Curve3);
    } else {
        run::AngleDraw(w);
    }
    w.SetupState = app::GraphCurrent;
}

}  // namespace

// The samples of the run. Every sample with a positive weight is computed: skipping the light
// ones drops the large drops of broad distributions, which carry much of the forward light.
std::vector<RunSample> RunSamples(app::MainWindow& w)
{
    const QString kind = TextOf(w.cboDistrib);
    std::vector<RunSample> out;
    if (equalWeightKind(kind)) {
        w.RelativeSD = float(ValueOf(w.cboSD) / 100);
        const int n = BoxCount(w.cboN);
        if (!Disperse(n, w.NormalDeviates)) return out;
        w.NumSizes = n;
        const double r0 = w.MeanRadius, sd = w.RelativeSD;
        for (int i = 1; i <= n; ++i) {
            const double z = w.NormalDeviates[std::size_t(i)];
            const double r = kind == QLatin1String("Normal") ? (1 + z * sd) * r0 : std::pow(1 + sd, z) * r0;
            out.push_back({r, 1.0 / n});
        }
    } else if (kind == QLatin1String("Data from file")) {
        for (int i = 1; i <= w.DistFileRows; ++i) {
            const std::size_t k = std::size_t(i);
            const auto& radii = w.DistFileMode == 1 ? w.DistFileRMin : w.DistFileRMid;
            if (k < radii.size() && k < w.DistFileWeight.size()) out.push_back({radii[k], w.DistFileWeight[k]});
        }
    } else {
        for (std::size_t i = 1; i < w.SizeRadii.size() && i < w.SizeWeights.size(); ++i)
            out.push_back({w.SizeRadii[i], w.SizeWeights[i]});
    }
    std::erase_if(out, [](const RunSample& s) { return !(s.weight > 0); });
    // A sample without a size (the lower tail of a wide normal mode) has no scattering: the
    // samples left carry its weight, so that the averages stay averages of the distribution.
    double total = 0, kept = 0;
    for (const RunSample& s : out) {
        total += s.weight;
        if (s.r > 0) kept += s.weight;
    }
    std::erase_if(out, [](const RunSample& s) { return !(s.r > 0); });
    if (kept > 0 && kept < total && std::isfinite(total))
        for (RunSample& s : out) s.weight *= total / kept;
    return out;
}

void SetCoatedRadii(app::MainWindow& w, double r)
{
    const CoatedRadii c = coatedRadii(w, r);
    w.CoreRadius = c.core;
    w.ShellRadius = c.outer;
}

namespace {

// The samples' series on worker threads, handed back to the window in sample order: startSample
// and addSample do there what they do around each series of the serial run. False when the run
// is too small to gain or its method must stay on the window's thread.
template <class Start, class Add>
bool samplesOnWorkers(app::MainWindow& w, const std::vector<RunSample>& samples, int first, int last,
                      Start& startSample, Add& addSample)
{
    const run::MieOnWorkers mie(w);
    const int n = int(samples.size());
    if (!mie.usable() || numerics::WorkerThreads() <= 1 || n < 2) return false;
    std::vector<run::MieSphere> spheres;
    double work = 0;
    for (const RunSample& s : samples) {
        const double x = s.r * numerics::kTwoPi / w.Wavelength * w.MediumRI;
        spheres.push_back({x, w.RelIndexReal, w.RelIndexImag});
        work += run::MieWork(x, last - first + 1);
    }
    const int threads = run::ThreadsFor(n, work);
    if (threads <= 1) return false;
    auto take = [&](int i, run::MiePoint& point, const run::PointLog& log) {
        const RunSample& s = samples[std::size_t(i)];
        if (!startSample(i + 1, s)) return true;
        run::ReplayPointLog(w, log);
        run::TakeMiePoint(w, point);
        addSample(s);
        return false;
    };
    run::MieSpheresRun r = run::RunMieSpheres(w, mie, spheres, n, threads, first, last, take);
    if (r.outcome.failed && r.taken == r.outcome.done) {
        // The sample whose series was refused, as far as the serial run goes with it.
        startSample(r.taken + 1, samples[std::size_t(r.taken)]);
        run::ReplayPointLog(w, r.failedLog);
        run::TakeRefusedMiePoint(w, r.failedPoint);
    }
    return true;
}

}  // namespace

QString DisperseRunRefusal(app::MainWindow& w)
{
    const int m = w.CalcType, g = w.GraphType, sub = w.GraphSubType;
    if (m == run::MethodAperture || m == run::MethodVanDeHulst || m == run::MethodBurgeroid ||
        m == run::MethodMultipleScattering || !run::methodAvailable(m))
        return "This method cannot be used with a distribution of sizes";
    // The averaged scattering matrix is formed for the angle graph only: against wavelength the
    // run would leave its graph empty.
    const bool noRule =
        (g == selection::FamilyAngle && sub == selection::angle::Contour) ||
        (g == selection::FamilyWavelength && sub == selection::wavelength::Matrix) ||
        (g == selection::FamilyEfficiencyVsSize && sub >= es::CradarRadius) ||
        (g == selection::FamilyEfficiencyVsWavelength && (sub == ew::Cradar || sub == ew::ImpulseResponse));
    if (noRule) return "This graph cannot be drawn for a distribution of sizes";
    if (m == run::MethodCoatedSphere)
        for (const RunSample& s : RunSamples(w))
            if (!coatedRadii(w, s.r).ok)
                return "The core of a sample would be larger than the sample or negative: radius " +
                       platform::Str(numerics::RoundTo(s.r, 4)).trimmed() + " " + QChar(0xB5) + "m";
    return {};
}

void DispCalc(app::MainWindow& w)
{
    const int g = w.GraphType;
    const bool angle = g == selection::FamilyAngle;
    if (const QString why = DisperseRunRefusal(w); !why.isEmpty()) {
        refuse(w, why);
        return;
    }
    const double meanRadius = w.MeanRadius;
    const std::vector<RunSample> samples = RunSamples(w);
    if (samples.empty()) {
        refuse(w, "The size distribution has no samples");
        return;
    }
    const int n = int(samples.size());
    w.NumSizes = n;

    // The angles the method computes: the run's range, or the selected angle of a sweep.
    const int first = angle ? w.CalcFirst : w.SelAngleFirst;
    const int last = angle ? w.CalcLast : w.SelAngleLast;
    if (angle && w.CalcType == run::MethodMie && w.GraphSubType == selection::angle::PhaseFunction) {
        w.CalcFirst = 1;
        w.CalcLast = 2 * w.PointsPer90 - 1;
    }
    const int sumFirst = angle ? w.CalcFirst : first, sumLast = angle ? w.CalcLast : last;
    AngleSums sums;
    if (angle) sums.reset(w.S1Amp.size());
    const std::size_t k = std::size_t(std::max(0, int(std::lround(w.SweepLoop))));
    double sum1 = 0, sum2 = 0;

    w.WaveNumber = numerics::kTwoPi * w.MediumRI / (w.Wavelength * 1e-6);
    w.WaveNumberSq = w.WaveNumber * w.WaveNumber;
    w.RunStartTime = platform::Timer();
    // The label keeps the one place the window's layout gives it, clear of every frame.
    if (w.lblRadiusDisp)
        w.lblRadiusDisp->setVisible(g != selection::FamilyWavelength && g != selection::FamilyRefractiveIndex &&
                                    g != selection::FamilyEfficiencyVsWavelength);
    w.ProgressTotal = n;
    const int calcFirst = w.CalcFirst, calcLast = w.CalcLast;
    const bool power = g == selection::FamilyScatteredPower;
    PowerSums powerSums;
    if (power) powerSums.reset(w.S1Amp.size(), w.dlogIntensity && IsChecked(w.dlogIntensity->optStheta));
    // Sample i (from 1) on the window before its series; false when the run is to stop.
    auto startSample = [&](int i, const RunSample& s) {
        w.SizeIndex = w.OuterSizeIndex = i;
        w.ProgressDone = i;
        if (angle) run::Progress(w, i, n, 1);
        w.MeanRadius = s.r;
        w.SizeParam = s.r * numerics::kTwoPi / w.Wavelength * w.MediumRI;
        if (w.lblRadiusDisp) w.lblRadiusDisp->setText("Radius = " + platform::Str(numerics::RoundTo(s.r, 4)).trimmed());
        if (w.CalcType == run::MethodCoatedSphere) SetCoatedRadii(w, s.r);
        if (w.PlotType == run::PlotStop) return false;
        platform::DoEvents();
        return w.PlotType != run::PlotStop;
    };
    // The sample's series is in the window: its weighted values join the sums, in sample order.
    auto addSample = [&](const RunSample& s) {
        if (angle) {
            sums.add(w.S1Amp, w.S2Amp, sumFirst, sumLast, s.weight);
        } else if (power) {
            powerSums.add(w.S1Amp, w.S2Amp, sumFirst, sumLast, s.weight, s.r);
        } else {
            const SweepValue v = sweepValue(w, s.r);
            sum1 += s.weight * v.v1;
            sum2 += s.weight * v.v2;
        }
    };
    if (!samplesOnWorkers(w, samples, sumFirst, sumLast, startSample, addSample)) {
        run::RepeatedMethod method(w);
        for (int i = 1; i <= n; ++i) {
            const RunSample& s = samples[std::size_t(i - 1)];
            if (!startSample(i, s)) break;
            w.CalcFirst = sumFirst;
            w.CalcLast = sumLast;
            method(w.S1Amp, w.S2Amp);
            w.CalcFirst = angle ? sumFirst : calcFirst;
            w.CalcLast = angle ? sumLast : calcLast;
            // A sample interrupted by Stop adds nothing.
            if (w.PlotType == run::PlotStop) break;
            addSample(s);
        }
    }
    w.MeanRadius = meanRadius;
    if (w.lblRadiusDisp) w.lblRadiusDisp->hide();
    if (w.PlotType == run::PlotStop) return;

    if (angle) {
        drawAngleAverages(w, sums, std::max(sumFirst, 0), std::min<int>(sumLast, int(w.S1Amp.size()) - 1));
        return;
    }
    if (power) {
        // The driver integrates the intensities in the amplitude arrays over its angles: it is
        // handed amplitudes of the averaged intensities. Per unit volume it divides by the volume
        // of the mean radius, where the distribution's own mean volume belongs.
        const double scale = app::IsChecked(w.mnuConstantVolume) ? powerSums.volumeScale(meanRadius) : 1.0;
        powerSums.amplitudes(w.S1Amp, w.S2Amp, sumFirst, sumLast, scale);
        w.SetupState = app::GraphCurrent;
        return;
    }
    // Sweep graphs: the averaged values at the x-point, drawn by the sweep driver.
    const bool absorption = g == selection::FamilyEfficiencyVsSize || g == selection::FamilyEfficiencyVsWavelength;
    double c6 = absorption ? sum1 - sum2 : (sum1 + sum2) / 2;
    if (g == selection::FamilyAsymmetry) c6 = 0;
    for (auto [curve, v] : {std::pair{&w.Curve4, sum1},
                            {&w.Curve5, sum2},
                            {&w.Curve6, c6},
                            {&w.Curve1, sum1},
                            {&w.Curve2, sum2},
                            {&w.Curve3, c6}})
        put(*curve, k, v);
    w.SetupState = app::GraphCurrent;
}

}  // namespace sizes
