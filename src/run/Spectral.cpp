// Angle graphs over several wavelengths: each wavelength of the set computed in turn, its
// intensities weighted into the colour sums, then the coloured graph with its strips (or one
// column of a Lee diagram) drawn from those sums.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <vector>

#include "app/Inputs.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "colour/Cie.h"
#include "colour/Colour.h"
#include "colour/Render.h"
#include "graph/Graph.h"
#include "materials/Materials.h"
#include "materials/RefRel.h"
#include "numerics/Complex.h"
#include "numerics/Constants.h"
#include "numerics/Mie.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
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
#include "sizes/Sizes.h"

namespace run {

namespace {

using numerics::kTwoPi;

int angleIndexOf(double v)
{
    int32_t out = 0;
    platform::tryCLng(v, out, 0, kMaxAngleIndex);
    return out;
}

double modulusSq(const numerics::AmplitudeArray& S, int j)
{
    if (j < 0 || j >= int(S.size())) return 0;
    const auto& z = S[std::size_t(j)];
    return z[0] * z[0] + z[1] * z[1];
}

// The wavelength, index, size parameter and wave number of wavelength w.
void wavelengthPoint(app::MainWindow& w, int wl)
{
    const int g = w.GraphType;
    w.Wavelength = w.NumWavelengths == 1 ? app::ValueOf(w.txtLambda) : w.Wavelengths[std::size_t(wl)];
    if (w.CalcType == MethodCoatedSphere) return;
    if (g == selection::FamilyLeeDiagram && w.GraphSubType == 2 && w.NumWavelengths > 1) {
        w.RelIndexReal = w.SphereRIReal / w.MediumRI;
        w.RelIndexImag = w.RefRelImag / w.MediumRI;
    } else if (w.NumWavelengths > 1 || g == selection::FamilyAngle ||
               (g == selection::FamilyLeeDiagram && w.GraphSubType == 1)) {
        w.RelIndexReal = materials::RefRel(w, w.Wavelength);
        w.RelIndexImag = w.RefRelImag;
    }
    if (w.MediumRI == 0) w.MediumRI = 1;
    w.SizeParam = w.MeanRadius * kTwoPi / w.Wavelength * w.MediumRI;
    w.WaveNumber = w.MediumRI * kTwoPi / (w.Wavelength * 1e-6);
    w.WaveNumberSq = w.WaveNumber * w.WaveNumber;
}

// The coated sphere's radii at this size, from its dialog.
void coatedRadii(app::MainWindow& w)
{
    auto* d = w.dlogCoatedSphere;
    w.ShellRadius = w.MeanRadius;
    const double core = app::ValueOf(d->txtCoreRadius), shell = app::ValueOf(d->txtShellRadius);
    if (app::IsChecked(d->optFixedShell)) w.CoreRadius = w.MeanRadius - (shell - core);
    else if (app::IsChecked(d->optFixedRatio)) w.CoreRadius = shell != 0 ? core / shell * w.MeanRadius : 0;
    else if (app::IsChecked(d->optFixedCore)) w.CoreRadius = core;
}

void caption(app::MainWindow& w, int wl)
{
    const int N = w.NumWavelengths;
    if (N <= 1) return;
    platform::Canvas& c = w.canvas();
    const int g = w.GraphType;
    const double y = g == selection::FamilyAngle ? 950 : 2900;
    c.FilledBox(9200, y, 13000, y + 200, platform::ButtonFace());
    c.CurrentX = 9200;
    c.CurrentY = y;
    c.ForeColor = platform::vbBlack;
    if (g == selection::FamilyAngle) {
        if (w.CalcType == MethodMie || w.CalcType == MethodDebye || w.CalcType == MethodCoatedSphere)
            Progress(w, wl - 1, N, 1);
        c.Print(QStringLiteral("Wavelength #") + platform::Str(wl) + QStringLiteral("  = ") +
                platform::Str(numerics::RoundTo(w.Wavelength, 3)) + QStringLiteral(" "));
    } else if (g == selection::FamilyLeeDiagram && w.GraphSubType <= 2) {
        Progress(w, double(wl - 1) / N + w.ColumnLoop, w.NumColumns, 1);
    }
}

// Steps 9 to 16 of a spectral run: the unpolarised sums, the totals, the colour maxima, the y axis
// and the drawing, for sums laid out per wavelength or in three colour channels.
void renderSums(app::MainWindow& w, int N, bool perWavelength)
{
    const int g = w.GraphType;
    platform::Canvas& cv = w.canvas();
    // 9. Unpolarised sums (the renderer turns them into means).
    const int filled = perWavelength ? N : 3;
    for (int j = w.CalcFirst; j <= w.CalcLast; ++j)
        for (int c = 1; c <= filled; ++c) w.ColourSumUnpol(c, j) = w.ColourSumPar(c, j) + w.ColourSumPerp(c, j);
    QCoreApplication::processEvents();
    cv.FilledBox(9200, 2700, 13000, 3100, platform::ButtonFace());

    // 10. Stopped at the head of a pass: nothing is drawn.
    if (w.PlotType == PlotStop) {
        cv.Cls();
        w.SkipToCompletionAfterTime = true;
        return;
    }
    // 11-15. Totals, colour maxima and the y axis.
    double minPerp = 1e20, minPar = 1e20, maxPar = 0, maxRGB = 0;
    if (g < selection::FamilyImpulseResponse) {
        w.MaxBoth = w.MaxPerp = w.MaxPar = w.MaxUnpol = 0;
        w.f3maxmax = w.f3maxmax3 = 0;
    }
    const double step = app::ValueOf(w.cboStep);
    if (step > 0) {
        int32_t a = 0, b = 0;
        platform::tryCLng(app::ValueOf(w.txtXmin) / step + 1, a, -kMaxAngleIndex, kMaxAngleIndex);
        platform::tryCLng(app::ValueOf(w.txtXmax) / step + 1, b, -kMaxAngleIndex, kMaxAngleIndex);
        w.XFirst = a;
        w.XLast = b;
    }
    const bool autoMin = app::TextOf(w.cboYmin) == QLatin1String("Automatic");
    const bool autoMax = app::TextOf(w.cboYmax) == QLatin1String("Automatic");
    for (int j = w.CalcFirst; j <= w.CalcLast; ++j) {
        w.AngleLoop = j;
        if (perWavelength) {
            for (int k = 1; k <= N; ++k) {
                w.ColourSumPerp(0, j) += w.ColourSumPerp(k, j);
                w.ColourSumPar(0, j) += w.ColourSumPar(k, j);
                if (autoMin) {
                    minPerp = numerics::AMIN(minPerp, w.ColourSumPerp(k, j));
                    minPar = numerics::AMIN(minPar, w.ColourSumPar(k, j));
                }
            }
        } else {
            w.ColourSumPerp(0, j) = w.ColourSumPerp(2, j) + w.ColourSumPerp(1, j) + w.ColourSumPerp(3, j);
            w.ColourSumPar(0, j) = w.ColourSumPar(2, j) + w.ColourSumPar(1, j) + w.ColourSumPar(3, j);
            if (autoMin) {
                minPerp = numerics::AMIN(minPerp, w.ColourSumPerp(0, j));
                minPar = numerics::AMIN(minPar, w.ColourSumPar(0, j));
            }
        }
        if (j >= w.XFirst && j <= w.XLast) {
            colour::PlotN(w);
            if (autoMax) {
                maxRGB = numerics::AMAX(maxRGB, w.ColourSumPerp(0, j));
                maxPar = numerics::AMAX(maxPar, w.ColourSumPar(0, j));
            }
        }
    }
    if (autoMax) {
        w.PrevYAxisMax = w.YDataMax = numerics::AMAX(maxRGB, maxPar);
        graph::GridYmax(w, w.YDataMax, w.YAxisMax);
    } else if (w.OverplotFlag == 0) {
        w.YAxisMax = app::ValueOf(w.cboYmax);
    }
    if (autoMin) {
        w.YDataMin = w.PrevYAxisMin = numerics::AMIN(minPerp, minPar);
        graph::GridYmin(w, w.YDataMin, w.YAxisMin);
    } else if (w.OverplotFlag == 0) {
        w.YAxisMin = app::ValueOf(w.cboYmin);
    }

    // 16. Drawing.
    if (g == selection::FamilyLeeDiagram) {
        w.ColourMax = numerics::AMAX(w.MaxPerp, w.MaxPar);
        colour::PlotBow(w, w.ColourSumPerp, w.ColourSumPar, w.ColourMax);
        w.MaxPerp = w.MaxPar = w.MaxUnpol = 0;
        return;
    }
    if (g == selection::FamilyAngle && w.GraphSubType == selection::angle::Cie) {
        // The diagram reads the unpolarised colours as the mean, as the curves do.
        colour::UnpolarisedMeans(w);
        colour::CieRunPass(w);
        return;
    }
    if (w.PlotType != PlotOver) {
        cv.Cls();
        graph::DrawGraphFrame(w, w.GraphLeft, w.GraphWidth, w.GraphTop, w.GraphHeight, w.XMin, w.XMax, w.YAxisMin,
                              w.YAxisMax);
    }
    colour::PlotNColour(w);
}

// The intensities of wavelength wl, in the amplitudes, weighted into the colour sums.
void addWavelength(app::MainWindow& w, int wl, int N, bool perWavelength)
{
    const double K = w.WaveNumberSq != 0 ? w.WaveNumberSq : 1;
    if (perWavelength) {
        if (N == 1) w.SpectrumWeightD[1] = 1;
        const double W = w.SpectrumWeightD[std::size_t(wl)];
        for (int j = w.CalcFirst; j <= w.CalcLast; ++j) {
            w.AngleLoop = j;
            w.ColourSumPerp(wl, j) = W / K * modulusSq(w.S1Amp, j);
            w.ColourSumPar(wl, j) = W / K * modulusSq(w.S2Amp, j);
        }
    } else {
        const double W = w.SpectrumWeightD[std::size_t(wl)];
        const double F[3] = {w.WavelengthR[std::size_t(wl)], w.WavelengthG[std::size_t(wl)],
                             w.WavelengthB[std::size_t(wl)]};
        for (int j = w.CalcFirst; j <= w.CalcLast; ++j) {
            w.AngleLoop = j;
            const double a1 = modulusSq(w.S1Amp, j), a2 = modulusSq(w.S2Amp, j);
            w.Curve1[std::size_t(j)] = std::sqrt(a1);
            w.Curve2[std::size_t(j)] = std::sqrt(a2);
            for (int c = 0; c < 3; ++c) {
                w.ColourSumPerp(c + 1, j) += F[c] / K * W * a1 / N;
                w.ColourSumPar(c + 1, j) += F[c] / K * W * a2 / N;
            }
        }
    }
}

// The window's state that a wavelength's sphere sets, kept per wavelength so that the series can
// be computed ahead and added in order.
struct WavelengthState {
    double Wavelength, RelIndexReal, RelIndexImag, RefRelImag, MediumRI, SizeParam, WaveNumber, WaveNumberSq;
};

WavelengthState wavelengthState(const app::MainWindow& w)
{
    return {w.Wavelength, w.RelIndexReal, w.RelIndexImag, w.RefRelImag,
            w.MediumRI,   w.SizeParam,    w.WaveNumber,   w.WaveNumberSq};
}

void restoreWavelengthState(app::MainWindow& w, const WavelengthState& s)
{
    w.Wavelength = s.Wavelength, w.RelIndexReal = s.RelIndexReal, w.RelIndexImag = s.RelIndexImag;
    w.RefRelImag = s.RefRelImag, w.MediumRI = s.MediumRI, w.SizeParam = s.SizeParam;
    w.WaveNumber = s.WaveNumber, w.WaveNumberSq = s.WaveNumberSq;
}

enum class Spread { Serial, Done, Ended };

// The wavelengths on worker threads: the window sets every wavelength's sphere first (in the
// serial order, so an index message comes as it would), the workers run the series, and the
// window adds the wavelengths into the sums in order as they come. Serial when the run is too
// small to gain or its method must stay on the window's thread; Ended when the run ends without
// its sums (a series refused, an index that could not be had).
Spread parallelWavelengths(app::MainWindow& w, int N, bool perWavelength)
{
    const MieOnWorkers mie(w, true);
    if (!mie.usable() || numerics::WorkerThreads() <= 1 || N < 2) return Spread::Serial;
    const int angles = w.CalcLast - w.CalcFirst + 1;
    const double n = w.MediumRI == 0 ? 1 : w.MediumRI;
    double work = 0;
    for (int wl = 1; wl <= N && std::size_t(wl) < w.Wavelengths.size(); ++wl)
        work += mie.work(w.MeanRadius * kTwoPi / w.Wavelengths[std::size_t(wl)] * n, angles);
    const int threads = ThreadsFor(N, work);
    if (threads <= 1) return Spread::Serial;

    // Every wavelength's sphere, as the serial loop sets it.
    const int plotType = w.PlotType;
    std::vector<WavelengthState> in(1);
    int count = N;
    {
        // Nothing paints before the spheres are set: the index boxes take the last one's index.
        const materials::KeptIndexTexts keptIndex;
        for (int wl = 1; wl <= N; ++wl) {
            wavelengthPoint(w, wl);
            in.push_back(wavelengthState(w));
            // An index that could not be had ends the run before the wavelength that needs it.
            if (w.PlotType == PlotStop) {
                count = wl - 1;
                break;
            }
        }
    }
    w.PlotType = plotType;

    // Wavelength wl is sphere wl - 1.
    std::vector<MieSphere> spheres;
    for (std::size_t i = 1; i < in.size(); ++i)
        spheres.push_back({in[i].SizeParam, in[i].RelIndexReal, in[i].RelIndexImag});
    auto take = [&](int i, MiePoint& point, const PointLog& log) {
        const int wl = i + 1;
        w.WavelengthIndex = wl;
        if (PollStop(w)) return true;
        w.OuterIndex2 = wl;
        restoreWavelengthState(w, in[std::size_t(wl)]);
        caption(w, wl);
        ReplayPointLog(w, log);
        TakeMiePoint(w, point);
        addWavelength(w, wl, N, perWavelength);
        if (w.GraphType < selection::FamilyLeeDiagram) Progress(w, wl, N, 1);
        return false;
    };
    MieSpheresRun run = RunMieSpheres(w, mie, spheres, count, threads, w.CalcFirst, w.CalcLast, take);
    const int added = run.taken;
    bool ended = false;
    if (w.PlotType == PlotStop && added < count) return Spread::Done;
    if (run.outcome.failed && added == run.outcome.done) {
        // The wavelength whose series was refused: its messages, and the run ends there.
        const int wl = added + 1;
        w.WavelengthIndex = w.OuterIndex2 = wl;
        restoreWavelengthState(w, in[std::size_t(wl)]);
        caption(w, wl);
        ReplayPointLog(w, run.failedLog);
        TakeRefusedMiePoint(w, run.failedPoint);
        ended = true;
    } else if (count < N && added == count) {
        const int wl = count + 1;
        w.WavelengthIndex = w.OuterIndex2 = wl;
        restoreWavelengthState(w, in[std::size_t(wl)]);
        ended = true;
    }
    if (ended) {
        w.PlotType = PlotStop;
        w.SkipToCompletionAfterTime = true;
        return Spread::Ended;
    }
    return Spread::Done;
}

}  // namespace

bool SpectralRunRefused(app::MainWindow& w)
{
    const int g = w.GraphType;
    if (!(g < selection::FamilyImpulseResponse && g != selection::FamilyWavelength && w.NumWavelengths != 1) &&
        g != selection::FamilyLeeDiagram)
        return false;
    if (g != selection::FamilyAngle && g != selection::FamilyLeeDiagram) return false;
    // Two methods have no call over several wavelengths: refuse them rather than total zeros.
    if (w.CalcType == MethodAperture || w.CalcType == MethodVanDeHulst) {
        platform::dialogs().MsgBox(methodName(w.CalcType) + QStringLiteral(" is not available for several wavelengths"),
                                   platform::vbOKOnly, QStringLiteral("Error"));
        return true;
    }
    // The strips and curves place one point per step: a range narrower than one step has none.
    const double step = app::ValueOf(w.cboStep);
    if (g == selection::FamilyAngle && step > 0) {
        int32_t a = 0, b = 0;
        platform::tryCLng(app::ValueOf(w.txtXmin) / step + 1, a, -kMaxAngleIndex, kMaxAngleIndex);
        platform::tryCLng(app::ValueOf(w.txtXmax) / step + 1, b, -kMaxAngleIndex, kMaxAngleIndex);
        if (b <= a) {
            app::SetBackColor(w.txtXmax, platform::vbRed);
            w.ErrorFlag = 1;
            platform::dialogs().MsgBox(QStringLiteral("The angle range must be wider than one step"),
                                       platform::vbOKOnly, QStringLiteral("Error"));
            return true;
        }
    }
    return false;
}

void SeveralWavelengths(app::MainWindow& w)
{
    const int g = w.GraphType;
    // 1. A handful of wavelengths keep one slot each.
    if (app::TextOf(w.cboWave) == QLatin1String("RGB") || w.NumWavelengths <= 7)
        if (w.chkComponents) w.chkComponents->setChecked(true);
    // 2. Angle maps are computed column by column elsewhere.
    if (g == selection::FamilyImpulseResponse ||
        (g >= selection::FamilyMapAngleVsIndex && g <= selection::FamilyMapAngleVsWavelength)) {
        Overplot_Map(w);
        return;
    }
    // 3. Lee diagrams against radius or index are for one size.
    if (app::IsChecked(w.optDisp) && g == selection::FamilyLeeDiagram && w.GraphSubType <= 2) {
        platform::dialogs().MsgBox(QStringLiteral("Lee diagrams are calculated for monodisperse droplets\r"
                                                  "After this calculation, select \"Disperse\" and use the "
                                                  "\"Replot\" command"),
                                   platform::vbOKOnly, QStringLiteral("Disperse calculations"));
        // Chosen as the user would choose it: the distribution boxes and the panel go with it.
        if (w.optMono) {
            w.optMono->setChecked(true);
            sizes::optMono_Click(w);
        }
    }
    if (app::IsChecked(w.optDisp)) {
        Overplot2(w);
        // A stop or a refusal ends the run with the graph as it was.
        if (w.PlotType == PlotStop) {
            w.SkipToCompletionAfterTime = true;
            return;
        }
        renderSums(w, w.NumWavelengths, w.SumsPerWavelength);
        return;
    }

    // 5. The wavelength set.
    colour::NumberWavelengths(w);
    if (app::TextOf(w.cboWave) == QLatin1String("RGB")) w.NumWavelengths = 3;
    colour::lambdaN(w);
    const int N = w.NumWavelengths;
    const bool perWavelength = N <= 7;
    colour::StoreSumLayout(w, perWavelength, N);

    // 6. The arrays: every index up to CalcLast, whatever the step.
    const double P = w.XStep > 0 ? (w.XMax - w.XMin) / w.XStep : 0;
    const int top = std::max({18001, angleIndexOf(P + 100), w.CalcLast + 1});
    const int slotCount = perWavelength ? 7 : 3;
    for (DoubleGrid* sums : {&w.ColourSumPerp, &w.ColourSumPar, &w.ColourSumUnpol}) RedimGrid(w, *sums, slotCount, top);
    for (auto* c : {&w.Curve0, &w.Curve1, &w.Curve2, &w.Curve3, &w.Curve4, &w.Curve5, &w.Curve6})
        if (int(c->size()) <= top) ClearArray(w, *c, std::size_t(top) + 1);
    for (auto* s : {&w.S1Amp, &w.S2Amp})
        if (int(s->size()) <= top) ClearArray(w, *s, std::size_t(top) + 1);

    // 7. The sun's disc and the progress count.
    colour::SunCorrection(w);
    w.ProgressDone = 0;
    w.ProgressTotal = (w.XLast - w.XFirst) * N * std::max(1.0, w.NumColumns);

    const Spread spread = parallelWavelengths(w, N, perWavelength);
    if (spread == Spread::Ended) return;
    // The index boxes are written when the window gets to paint (ShowKept) or the loop ends.
    std::optional<materials::KeptIndexTexts> keptIndex;
    numerics::MieContext series;
    if (spread == Spread::Serial) {
        keptIndex.emplace();
        series = MakeMieContext(w);
    }
    for (int wl = 1; wl <= N && spread == Spread::Serial; ++wl) {
        w.WavelengthIndex = wl;
        if (PollStop(w)) break;
        w.OuterIndex2 = wl;
        wavelengthPoint(w, wl);
        caption(w, wl);
        if (w.CalcType == MethodCoatedSphere) coatedRadii(w);
        ShowKeptBeforeMethod(w, series);
        CallMethod(w, w.S1Amp, w.S2Amp);
        SubtractDebyeFromComparison(w, w.S1Amp, w.S2Amp);
        // A wavelength cut short by Stop adds nothing: the run ends with the graph as it was.
        if (w.PlotType == PlotStop) {
            w.SkipToCompletionAfterTime = true;
            return;
        }
        addWavelength(w, wl, N, perWavelength);
        if (g < selection::FamilyLeeDiagram) Progress(w, wl, N, 1);
    }
    keptIndex.reset();
    w.WavelengthIndex = N + 1;
    renderSums(w, N, perWavelength);
}

}  // namespace run
