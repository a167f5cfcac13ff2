// An angle graph (or a Lee-diagram column) over several wavelengths and a distribution of sizes:
// the method once per wavelength and sample, the weighted intensities added into the colour sums
// that the spectral renderers draw.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "colour/Colour.h"
#include "colour/Render.h"
#include "materials/RefRel.h"
#include "numerics/Complex.h"
#include "numerics/Constants.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "run/Methods.h"
#include "run/ParallelMie.h"
#include "run/Run.h"
#include "run/StopPoll.h"
#include "selection/GraphFamily.h"
#include "sizes/Sizes.h"

namespace run {

namespace {

void caption(app::MainWindow& w, int wl, double lambda, double r)
{
    platform::Canvas& c = w.canvas();
    const QString line1 = "Wavelength #" + platform::Str(wl) + " = " + platform::Str(numerics::RoundTo(lambda, 3));
    const QString line2 = "Radius = " + platform::Str(numerics::RoundTo(r, 3));
    const bool angle = w.GraphType == selection::FamilyAngle;
    const double y = angle ? 950 : 2900;
    if (angle) {
        c.FilledBox(9200, 950, 13000, 1300, platform::ButtonFace());
    } else {
        c.FilledBox(9200, 2900, 13000, 3050, platform::ButtonFace());
        c.FilledBox(9200, 2900, 11000, 3300, platform::ButtonFace());
    }
    c.ForeColor = platform::vbBlack;
    c.CurrentX = 9200;
    c.CurrentY = y;
    c.Print(line1);
    c.CurrentX = 9200;
    c.CurrentY = y + 200;
    c.Print(line2);
}

// Every (wavelength, sample) pair's series on worker threads, handed back to the window in the
// serial order: each wavelength's index is looked up on the window first, in order, and the
// routines do there what they do around each series of the serial run. False when the run is
// too small to gain or its method must stay on the window's thread.
template <class StartWavelength, class SetWavelength, class StartSample, class AddSample>
bool pairsOnWorkers(app::MainWindow& w, const std::vector<sizes::RunSample>& samples, int nl, int first, int last,
                    StartWavelength& startWavelength, SetWavelength& setWavelength, StartSample& startSample,
                    AddSample& addSample)
{
    const MieOnWorkers mie(w);
    const int ns = int(samples.size());
    // The pairs are counted in an int.
    if (!mie.usable() || numerics::WorkerThreads() <= 1 || nl < 1 || ns < 1 || double(nl) * ns > 1e8) return false;
    if (int(w.Wavelengths.size()) <= nl) return false;
    double work = 0;
    for (int wl = 1; wl <= nl; ++wl)
        for (const sizes::RunSample& s : samples)
            work += MieWork(s.r * numerics::kTwoPi / w.Wavelengths[std::size_t(wl)] * w.MediumRI, last - first + 1);
    const int threads = ThreadsFor(nl * ns, work);
    if (threads <= 1) return false;

    // The index of every wavelength, as the serial loop looks it up.
    const int plotType = w.PlotType;
    std::vector<double> m1(std::size_t(nl) + 1), m2(std::size_t(nl) + 1);
    int wavelengths = nl;
    for (int wl = 1; wl <= nl; ++wl) {
        if (!startWavelength(wl)) {
            // An index that could not be had ends the run before the wavelength that needs it.
            wavelengths = wl - 1;
            break;
        }
        m1[std::size_t(wl)] = w.RelIndexReal;
        m2[std::size_t(wl)] = w.RelIndexImag;
    }
    w.PlotType = plotType;
    std::vector<MieSphere> spheres;
    for (int wl = 1; wl <= wavelengths; ++wl)
        for (const sizes::RunSample& s : samples)
            spheres.push_back({s.r * numerics::kTwoPi / w.Wavelengths[std::size_t(wl)] * w.MediumRI,
                               m1[std::size_t(wl)], m2[std::size_t(wl)]});

    int current = 0;
    // The pair's wavelength on the window as the serial run has it there.
    auto toWavelength = [&](int wl) {
        if (wl == current) return;
        current = wl;
        w.WavelengthIndex = wl;
        setWavelength(wl);
        w.RelIndexReal = m1[std::size_t(wl)];
        w.RelIndexImag = m2[std::size_t(wl)];
    };
    auto take = [&](int i, MiePoint& point, const PointLog& log) {
        const int wl = i / ns + 1, s = i % ns + 1;
        toWavelength(wl);
        if (!startSample(wl, s)) return true;
        ReplayPointLog(w, log);
        TakeMiePoint(w, point);
        addSample(wl, s);
        return false;
    };
    MieSpheresRun run = RunMieSpheres(w, mie, spheres, int(spheres.size()), threads, first, last, take);
    if (run.outcome.failed && run.taken == run.outcome.done) {
        // The pair whose series was refused, as far as the serial run goes with it.
        const int wl = run.taken / ns + 1, s = run.taken % ns + 1;
        toWavelength(wl);
        startSample(wl, s);
        ReplayPointLog(w, run.failedLog);
        TakeRefusedMiePoint(w, run.failedPoint);
    } else if (w.PlotType != PlotStop && wavelengths < nl && run.taken == int(spheres.size())) {
        // The index that failed stops the run where the serial run stops.
        w.WavelengthIndex = wavelengths + 1;
        w.PlotType = PlotStop;
    }
    return true;
}

}  // namespace

void Overplot2(app::MainWindow& w)
{
    // The arrays reach every computed index: the sun's margin may take CalcLast past 180 degrees.
    const int L = std::max(2 * w.PointsPer90 - 1, w.CalcLast);
    // One slot per wavelength holds at most seven wavelengths.
    const bool components = app::IsChecked(w.chkComponents) && w.NumWavelengths <= 7;
    for (auto* c : {&w.Curve1, &w.Curve2, &w.Curve3, &w.Curve4, &w.Curve5, &w.Curve6})
        ClearArray(w, *c, std::size_t(L) + 1);
    for (auto* a : {&w.S1Amp, &w.S2Amp})
        if (a->size() < std::size_t(L) + 1) a->resize(std::size_t(L) + 1, numerics::ComplexPair{0.0, 0.0});
    for (DoubleGrid* sums : {&w.ColourSumPerp, &w.ColourSumPar, &w.ColourSumUnpol})
        RedimGrid(w, *sums, components ? 7 : 3, L);
    colour::StoreSumLayout(w, components, w.NumWavelengths);
    if (const QString why = sizes::DisperseRunRefusal(w); !why.isEmpty()) {
        platform::dialogs().MsgBox(why, platform::vbOKOnly, "Input error");
        w.PlotType = PlotStop;
        return;
    }
    const std::vector<sizes::RunSample> samples = sizes::RunSamples(w);
    if (samples.empty()) {
        platform::dialogs().MsgBox("The size distribution has no samples", platform::vbOKOnly, "Input error");
        w.PlotType = PlotStop;
        return;
    }
    colour::lambdaN(w);
    w.RunStartTime = platform::Timer();
    const int ns = int(samples.size()), nl = w.NumWavelengths;
    w.NumSizes = ns;
    const double meanRadius = w.MeanRadius;
    const int first = std::max(w.CalcFirst, 1), last = std::min(w.CalcLast, L);
    double captionTime = -1e9;
    double spectrum = 0;
    double fraction[4] = {};
    // Wavelength wl on the window: its weights.
    auto setWavelength = [&](int wl) {
        w.OuterIndex2 = wl;
        w.Wavelength = w.Wavelengths[std::size_t(wl)];
        spectrum = w.SpectrumWeightD[std::size_t(wl)];
        fraction[1] = w.WavelengthR[std::size_t(wl)];
        fraction[2] = w.WavelengthG[std::size_t(wl)];
        fraction[3] = w.WavelengthB[std::size_t(wl)];
    };
    // Wavelength wl on the window, its index looked up (false when the run is to stop).
    auto startWavelength = [&](int wl) {
        w.WavelengthIndex = wl;
        if (w.PlotType == PlotStop) return false;
        setWavelength(wl);
        // The index depends on the wavelength only: once per wavelength.
        if (w.CalcType != MethodCoatedSphere) {
            w.RelIndexReal = materials::RefRel(w, w.Wavelength);
            w.RelIndexImag = w.RefRelImag;
            if (w.PlotType == PlotStop) return false;
        }
        return true;
    };
    // Sample s of wavelength wl on the window before its series (false when the run is to stop).
    auto startSample = [&](int wl, int s) {
        w.SizeIndex = s;
        // The methods that do not poll of their own (the small ones, many samples of them).
        if (PollStop(w)) return false;
        Progress(w, double(s - 1) / ns + (wl - 1), nl, 1);
        if (w.PlotType == PlotStop) return false;
        w.OuterSizeIndex = s;
        const sizes::RunSample& sample = samples[std::size_t(s - 1)];
        // The caption is for the eye: redrawn at most ten times a second, as drawing text
        // for every sample costs a good part of a small drop's series.
        const double now = platform::MonotonicSeconds();
        if (now - captionTime >= 0.1) {
            caption(w, wl, w.Wavelength, sample.r);
            captionTime = now;
        }
        w.MeanRadius = sample.r;
        w.WaveNumber = w.MediumRI * numerics::kTwoPi / (w.Wavelength * 1e-6);
        w.WaveNumberSq = w.WaveNumber * w.WaveNumber;
        w.SizeParam = sample.r * numerics::kTwoPi / w.Wavelength * w.MediumRI;
        if (w.CalcType == MethodCoatedSphere) sizes::SetCoatedRadii(w, sample.r);
        return true;
    };
    // The sample's series is in the window: its weighted intensities join the sums, in order.
    auto addSample = [&](int wl, int s) {
        const sizes::RunSample& sample = samples[std::size_t(s - 1)];
        const double K = w.WaveNumberSq;
        if (!(K > 0)) return;
        // |S|^2 / k^2 times the spectrum and the sample's weight; in channel mode also the
        // colour fraction over the number of wavelengths.
        const double f = spectrum / K * sample.weight;
        const double fc[4] = {0, fraction[1] * f / nl, fraction[2] * f / nl, fraction[3] * f / nl};
        const int top = std::min(last, int(std::min(w.S1Amp.size(), w.S2Amp.size())) - 1);
        for (int j = first; j <= top; ++j) {
            const auto& s1 = w.S1Amp[std::size_t(j)];
            const auto& s2 = w.S2Amp[std::size_t(j)];
            const double i1 = s1[0] * s1[0] + s1[1] * s1[1], i2 = s2[0] * s2[0] + s2[1] * s2[1];
            if (components) {
                w.ColourSumPerp(wl, j) += f * i1;
                w.ColourSumPar(wl, j) += f * i2;
            } else {
                w.Curve1[std::size_t(j)] = std::sqrt(i1);
                w.Curve2[std::size_t(j)] = std::sqrt(i2);
                for (int c = 1; c <= 3; ++c) {
                    w.ColourSumPerp(c, j) += fc[c] * i1;
                    w.ColourSumPar(c, j) += fc[c] * i2;
                }
            }
        }
        w.AngleLoop = top + 1;
    };
    if (!pairsOnWorkers(w, samples, nl, first, last, startWavelength, setWavelength, startSample, addSample)) {
        RepeatedMethod method(w);
        for (int wl = 1; wl <= nl; ++wl) {
            if (!startWavelength(wl)) break;
            for (int s = 1; s <= ns; ++s) {
                if (!startSample(wl, s)) break;
                method(w.S1Amp, w.S2Amp);
                // A sample interrupted by Stop adds nothing.
                if (w.PlotType == PlotStop) break;
                addSample(wl, s);
            }
        }
    }
    w.MeanRadius = meanRadius;
}

}  // namespace run
