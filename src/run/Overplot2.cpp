// An angle graph (or a Lee-diagram column) over several wavelengths and a distribution of sizes:
// the method once per wavelength and sample, the weighted intensities added into the colour sums
// that the spectral renderers draw.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "colour/Colour.h"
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
    const int L = 2 * w.PointsPer90 - 1;
    const bool components = app::IsChecked(w.chkComponents);
    for (auto* c : {&w.Curve1, &w.Curve2, &w.Curve3, &w.Curve4, &w.Curve5, &w.Curve6})
        c->assign(std::size_t(L) + 1, 0.0);
    for (auto* a : {&w.S1Amp, &w.S2Amp})
        if (a->size() < std::size_t(L) + 1) a->resize(std::size_t(L) + 1, numerics::ComplexPair{0.0, 0.0});
    w.ColourSumPerp.redim(components ? 7 : 3, L);
    w.ColourSumPar.redim(components ? 7 : 3, L);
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
            if (w.PlotType == PlotStop) break;
            Progress(w, double(s - 1) / ns + (wl - 1), nl, 1);
            if (w.PlotType == PlotStop) break;
            w.OuterSizeIndex = s;
            const sizes::RunSample& sample = samples[std::size_t(s - 1)];
            caption(w, wl, lambda, sample.r);
            w.MeanRadius = sample.r;
            w.WaveNumber = w.MediumRI * numerics::kTwoPi / (lambda * 1e-6);
            w.WaveNumberSq = w.WaveNumber * w.WaveNumber;
            w.SizeParam = sample.r * numerics::kTwoPi / lambda * w.MediumRI;
            if (w.CalcType == MethodCoatedSphere) sizes::SetCoatedRadii(w, sample.r);
            CallMethod(w, w.S1Amp, w.S2Amp);
            // A sample interrupted by Stop adds nothing.
            if (w.PlotType == PlotStop) break;
            const double K = w.WaveNumberSq;
            if (!(K > 0)) continue;
            for (int j = first; j <= last && std::size_t(j) < w.S1Amp.size(); ++j) {
                w.AngleLoop = j;
                double a1 = 0, a2 = 0;
                numerics::ComplexAbs(w.S1Amp[std::size_t(j)][0], w.S1Amp[std::size_t(j)][1], a1);
                numerics::ComplexAbs(w.S2Amp[std::size_t(j)][0], w.S2Amp[std::size_t(j)][1], a2);
                const double f = spectrum / K * sample.weight;
                if (components) {
                    w.ColourSumPerp(wl, j) += f * a1 * a1;
                    w.ColourSumPar(wl, j) += f * a2 * a2;
                } else {
                    w.Curve1[std::size_t(j)] = a1;
                    w.Curve2[std::size_t(j)] = a2;
                    for (int c = 1; c <= 3; ++c) {
                        w.ColourSumPerp(c, j) += fraction[c] * f * a1 * a1 / nl;
                        w.ColourSumPar(c, j) += fraction[c] * f * a2 * a2 / nl;
                    }
                }
            }
        }
    }
    w.MeanRadius = meanRadius;
}

}  // namespace run
