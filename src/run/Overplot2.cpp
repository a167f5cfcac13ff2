// An angle graph (or a Lee-diagram column) over several wavelengths and a distribution of sizes:
// the method once per wavelength and sample, the weighted intensities added into the colour sums
// that the spectral renderers draw.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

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

}  // namespace

void Overplot2(app::MainWindow& w)
{
    // The arrays reach every computed index: the sun's margin may take CalcLast past 180 degrees.
    const int L = std::max(2 * w.PointsPer90 - 1, w.CalcLast);
    // One slot per wavelength holds at most seven wavelengths.
    const bool components = app::IsChecked(w.chkComponents) && w.NumWavelengths <= 7;
    for (auto* c : {&w.Curve1, &w.Curve2, &w.Curve3, &w.Curve4, &w.Curve5, &w.Curve6})
        c->assign(std::size_t(L) + 1, 0.0);
    for (auto* a : {&w.S1Amp, &w.S2Amp})
        if (a->size() < std::size_t(L) + 1) a->resize(std::size_t(L) + 1, numerics::ComplexPair{0.0, 0.0});
    for (auto* sums : {&w.ColourSumPerp, &w.ColourSumPar, &w.ColourSumUnpol}) sums->redim(components ? 7 : 3, L);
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
    RepeatedMethod method(w);
    double captionTime = -1e9;
    for (int wl = 1; wl <= nl; ++wl) {
        w.WavelengthIndex = wl;
        if (w.PlotType == PlotStop) break;
        w.OuterIndex2 = wl;
        const double lambda = w.Wavelengths[std::size_t(wl)];
        w.Wavelength = lambda;
        // The index depends on the wavelength only: once per wavelength.
        if (w.CalcType != MethodCoatedSphere) {
            w.RelIndexReal = materials::RefRel(w, lambda);
            w.RelIndexImag = w.RefRelImag;
            if (w.PlotType == PlotStop) break;
        }
        const double spectrum = w.SpectrumWeightD[std::size_t(wl)];
        const double fraction[4] = {0, w.WavelengthR[std::size_t(wl)], w.WavelengthG[std::size_t(wl)],
                                    w.WavelengthB[std::size_t(wl)]};
        for (int s = 1; s <= ns; ++s) {
            w.SizeIndex = s;
            // The methods that do not poll of their own (the small ones, many samples of them).
            if (PollStop(w)) break;
            Progress(w, double(s - 1) / ns + (wl - 1), nl, 1);
            if (w.PlotType == PlotStop) break;
            w.OuterSizeIndex = s;
            const sizes::RunSample& sample = samples[std::size_t(s - 1)];
            // The caption is for the eye: redrawn at most ten times a second, as drawing text
            // for every sample costs a good part of a small drop's series.
            const double now = platform::MonotonicSeconds();
            if (now - captionTime >= 0.1) {
                caption(w, wl, lambda, sample.r);
                captionTime = now;
            }
            w.MeanRadius = sample.r;
            w.WaveNumber = w.MediumRI * numerics::kTwoPi / (lambda * 1e-6);
            w.WaveNumberSq = w.WaveNumber * w.WaveNumber;
            w.SizeParam = sample.r * numerics::kTwoPi / lambda * w.MediumRI;
            if (w.CalcType == MethodCoatedSphere) sizes::SetCoatedRadii(w, sample.r);
            method(w.S1Amp, w.S2Amp);
            // A sample interrupted by Stop adds nothing.
            if (w.PlotType == PlotStop) break;
            const double K = w.WaveNumberSq;
            if (!(K > 0)) continue;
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
        }
    }
    w.MeanRadius = meanRadius;
}

}  // namespace run
