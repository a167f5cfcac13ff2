// "Replot": redraws the stored results of the last run with the current display settings,
// without calculating anything again. It picks the drawing routines from the graph type, the
// number of wavelengths and the display menus, recomputes the point-index range of line graphs
// from the typed x range, and hands over to "New plot" when that range leaves the computed one.
#include "graph/Graph.h"
#include "graph/ReplotMaps.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/CheckInputs.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "colour/Colour.h"
#include "colour/Render.h"
#include "debye/Debye.h"
#include "files/Files.h"
#include "graph/Derived.h"
#include "graph/Internal.h"
#include "maps/Maps.h"
#include "numerics/Complex.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "run/Run.h"
#include "selection/GraphFamily.h"
#include "sizes/Sizes.h"
#include "timedomain/FftDialog.h"

namespace graph {

using namespace detail;

namespace {

// How the body of the replot ended: through the normal end (legend, overlay, tidying), or
// straight to the common exit.
enum class Ending { End, Exit };

// Holds the input lock for the replot and releases it exactly once, on every path.
class ReplotLock {
public:
    explicit ReplotLock(app::MainWindow& w) : w_(w) { app::LockON(w_); }
    ~ReplotLock() { release(); }
    ReplotLock(const ReplotLock&) = delete;
    ReplotLock& operator=(const ReplotLock&) = delete;
    void release()
    {
        if (held_) {
            held_ = false;
            app::LockOFF(w_);
        }
    }

private:
    app::MainWindow& w_;
    bool held_ = true;
};

// A point index from a typed value: nearest whole number, halves to even, the quotient taken
// as the decimal number it stands for.
int pointIndex(double v) { return roundIndex(round12(v)); }

bool convergenceMap(const app::MainWindow& w) { return IsChecked(w.mnuMieGConv) || IsChecked(w.mnuMieGConv2); }

double elem(const std::vector<std::vector<double>>& a, int i, int j)
{
    if (i < 0 || j < 0 || std::size_t(i) >= a.size() || std::size_t(j) >= a[std::size_t(i)].size()) return 0;
    return a[std::size_t(i)][std::size_t(j)];
}

// The convergence data of a beam run into the three map grids, rows 0..rows, columns 0..Mmax.
// Before such a run the arrays are empty and the maps show zeros.
void copyConvergence(app::MainWindow& w, int rows)
{
    run::FloatGrid& conv = w.MapConv;
    const int cols = std::max(0, w.Mmax);
    rows = std::max(0, rows);
    w.MapPerp.redim(rows, cols);
    w.MapPar.redim(rows, cols);
    conv.redim(rows, cols);
    for (int l = 0; l <= rows; ++l) {
        for (int m = 0; m <= cols; ++m) {
            w.MapPerp(l, m) = float(elem(w.MieGConv1, l, m));
            w.MapPar(l, m) = float(elem(w.MieGConv2, l, m));
            conv(l, m) = float(elem(w.MieGConv3, l, m));
        }
    }
}

void coefficientGraphs(app::MainWindow& w)
{
    std::vector<double> none;  // the third series of these graphs holds nothing
    const auto* d = w.dlogMieAnBn;
    if (!d) return;
    if (IsChecked(d->optAnBn)) Display(w, w.CoefCurveRe, w.CoefCurveIm, none);
    if (IsChecked(d->optR121)) Display(w, w.CoefCurveRe, w.CoefCurveIm, none);
    if (IsChecked(d->optT21)) Display(w, w.T21CurveRe, w.T21CurveIm, none);
    if (IsChecked(d->optT12)) Display(w, w.T12CurveRe, w.T12CurveIm, none);
}

void lookAtMaps(app::MainWindow& w)
{
    maps::PlotLee(w);
    w.DelayOverlayShown = false;  // the map drawn anew holds no delay overlay
    if (w.GraphType != selection::FamilyImpulseResponse || !w.dlogImpulse || !w.dlogImpulse->chkTimeDelay ||
        !w.dlogImpulse->chkTimeDelay->isChecked() || !w.dlogTimePlot)
        return;
    if (w.CalcType == run::MethodCoatedSphere && w.dlogTimePlot->txtQ) w.dlogTimePlot->txtQ->setVisible(true);
    if (w.CalcType == run::MethodDebye && w.dlogTimePlot->txtRaysGO)
        w.dlogTimePlot->txtRaysGO->setText(TextOf(w.cboRays));
    platform::dialogs().ShowModeless(w.dlogTimePlot);
}

void frame(app::MainWindow& w)
{
    DrawGraphFrame(w, w.GraphLeft, w.GraphRight, w.GraphTop, w.GraphBottom, w.XMin, w.XMax, w.YAxisMin, w.YAxisMax);
}

// The graph rectangle splits into two panels: the angle graphs also repaint the control band and
// move the lower panel with the graph size.
void angleSplitPanels(app::MainWindow& w)
{
    SplitLayout layout;
    layout.controlBand = true;
    layout.sizeOffsets = true;
    SplitPanels(w, layout, [&w] {
        if (IsChecked(w.mnuAmpPhase)) PhaseCurves(w, w.S1Amp, w.S2Amp, w.CalcFirst, w.CalcLast);
        if (IsChecked(w.mnuIntPol)) PolarisationCurve(w, w.CalcFirst, w.CalcLast);
    });
}

// Angle graphs at one wavelength.
void angleGraph(app::MainWindow& w)
{
    const int sub = w.GraphSubType;
    const int grid = AngleGridLast(w);
    const bool watts = w.dlogIntensity && IsChecked(w.dlogIntensity->optWatts);
    switch (sub) {
        case selection::angle::Intensity:
            if (watts) {
                PowerCurves(w, IncidentFactor(w, 1), grid);
                Display(w, w.Curve4, w.Curve5, w.Curve6);
            } else if (IsChecked(w.mnuPolarPlot) || (!IsChecked(w.mnuAmpPhase) && !IsChecked(w.mnuIntPol))) {
                Display(w, w.Curve1, w.Curve2, w.Curve3);
            } else {
                angleSplitPanels(w);
            }
            break;
        case selection::angle::PhaseFunction:
            PhaseFunctionCurves(w, grid);
            Display(w, w.Curve4, w.Curve5, w.Curve6);
            break;
        case selection::angle::Watts:
            // With a size distribution the curves hold the averaged intensities already.
            if (IsChecked(w.optMono)) IntensitiesFromAmplitudes(w, grid);
            PowerCurves(w, IncidentFactor(w, 1), grid);
            Display(w, w.Curve4, w.Curve5, w.Curve6);
            break;
        case selection::angle::CrossSection:
            w.WaveNumber = numerics::kTwoPi * w.MediumRI / (w.Wavelength * 1e-6);
            w.WaveNumberSq = w.WaveNumber * w.WaveNumber;
            CrossSectionCurves(w, IncidentFactor(w, numerics::kPi), grid);
            Display(w, w.Curve4, w.Curve5, w.Curve6);
            break;
        case selection::angle::Matrix: Mueller(w); break;
        case selection::angle::Cpdf:
            CumulativeCurves(w, grid);
            Display(w, w.Curve4, w.Curve5, w.Curve6);
            break;
        default: break;  // the two-angle contour and the chromaticity diagram need other data
    }
}

// Sweep, convergence, efficiency, asymmetry, albedo and power graphs.
void sweepGraph(app::MainWindow& w)
{
    const int g = w.GraphType;
    const bool ampPhase = IsChecked(w.mnuAmpPhase), intPol = IsChecked(w.mnuIntPol);
    if (g >= selection::FamilyWavelength && g <= selection::FamilyRefractiveIndex) {
        if (ampPhase) PhaseCurves(w, w.SweepS1, w.SweepS2, w.CalcFirst, w.CalcLast);
        if (intPol) PolarisationCurve(w, w.CalcFirst, w.CalcLast);
    }
    if (!ampPhase && !intPol) {
        const auto c = SweepCurves(w, g, !IsChecked(w.optMono));
        Display(w, *c[0], *c[1], *c[2]);
        return;
    }
    SplitPanels(w, SplitLayout{});
}

void oneWavelength(app::MainWindow& w, bool straightToDrawing)
{
    if (!straightToDrawing) {
        if (isAutomatic(w.cboYmin)) GridYmin(w, w.YDataMin, w.YAxisMin);
        if (isAutomatic(w.cboYmax)) GridYmax(w, w.YDataMax, w.YAxisMax);
        if (w.OverplotFlag == 0 && IsChecked(w.optDisp)) {
            w.canvas().Cls();
            frame(w);
        }
    }
    const int g = w.GraphType;
    // While the Fourier view is on, the line graph is shown as its spectrum.
    const bool line =
        g == selection::FamilyAngle || (g >= selection::FamilyWavelength && g <= selection::FamilyScatteredPower);
    if (line && IsChecked(w.mnuFFT)) timedomain::FFTcalc(w);
    else if (g == selection::FamilyAngle) angleGraph(w);
    else if (g >= selection::FamilyWavelength && g <= selection::FamilyScatteredPower) sweepGraph(w);
    else if (g >= selection::FamilyVolPosition && g <= selection::FamilyVolRadius && IsChecked(w.mnuFFT))
        timedomain::FFTcalc(w);
}

// A run over several wavelengths: per-wavelength curves, colour totals in slot 0 and data
// limits rebuilt from the colour sums, then the coloured graph or the chromaticity diagram.
void severalWavelengths(app::MainWindow& w)
{
    if (TextOf(w.cboWave) == QLatin1String("RGB")) w.NumWavelengths = 3;
    if (w.cmdOverPlot) w.cmdOverPlot->setVisible(false);
    double max1 = 0, max2 = 0, min1 = 1e30, min2 = 1e31;
    w.MaxBoth = w.MaxPerp = w.MaxPar = w.MaxUnpol = 0;
    w.f3maxmax = w.f3maxmax3 = 0;

    auto& perp = w.ColourSumPerp;
    auto& par = w.ColourSumPar;
    const int first = std::max(w.CalcFirst, 0);
    const int last = std::min({w.CalcLast, perp.cols - 1, par.cols - 1});
    const int curveLast = int(std::min({w.Curve1.size(), w.Curve2.size(), w.Curve3.size()})) - 1;
    for (int j = first; j <= last; ++j) {
        if (perp.inside(0, j)) perp(0, j) = 0;
        if (par.inside(0, j)) par(0, j) = 0;
    }
    const double step = ValueOf(w.cboStep);
    if (step != 0) {
        w.XFirst = pointIndex(ValueOf(w.txtXmin) / step + 1);
        w.XLast = pointIndex(ValueOf(w.txtXmax) / step + 1);
    }
    const int n = w.NumWavelengths;
    for (int j = first; j <= last; ++j) {
        const std::size_t i = std::size_t(j);
        const bool curve = j <= curveLast;
        if (n >= 2 && n <= 7) {
            for (int s = 1; s <= n && perp.inside(s, j) && par.inside(s, j); ++s) {
                const double a = perp(s, j), b = par(s, j);
                if (curve) {
                    w.Curve1[i] = a;
                    w.Curve2[i] = b;
                    w.Curve3[i] = (a + b) * 0.5;
                }
                perp(0, j) += a;
                par(0, j) += b;
                min1 = numerics::AMIN(min1, a);
                min2 = numerics::AMIN(min2, b);
                max1 = numerics::AMAX(max1, perp(0, j));
                max2 = numerics::AMAX(max2, par(0, j));
            }
        } else if (perp.inside(3, j) && par.inside(3, j)) {
            perp(0, j) = perp(1, j) + perp(2, j) + perp(3, j);
            par(0, j) = par(1, j) + par(2, j) + par(3, j);
            if (curve) {
                w.Curve1[i] = perp(0, j);
                w.Curve2[i] = par(0, j);
            }
            min1 = numerics::AMIN(min1, perp(0, j));
            min2 = numerics::AMIN(min2, par(0, j));
            max1 = numerics::AMAX(max1, perp(0, j));
            max2 = numerics::AMAX(max2, par(0, j));
        }
        if (j >= w.XFirst && j <= w.XLast) {
            w.AngleLoop = j;
            colour::PlotN(w);
        }
    }
    w.YDataMin = std::min(min1, min2);
    w.YDataMax = numerics::AMAX(max1, max2);
    if (w.OverplotFlag == 0 && w.RubberBandState < 3) {
        GridYmax(w, w.YDataMax, w.YAxisMax);
        GridYmin(w, w.YDataMin, w.YAxisMin);
        w.canvas().Cls();
        frame(w);
    }
    if (w.GraphType == selection::FamilyAngle && w.GraphSubType == selection::angle::Cie) {
        ReplotChromaticity(w);
        return;
    }
    if (w.PlotType != run::PlotOver) {
        w.canvas().Cls();
        frame(w);
    }
    colour::PlotNColour(w);
}

// The point-index range of the typed x range (the computed range is never changed here).
void pointRange(app::MainWindow& w, int lastAngleIndex)
{
    const int calcFirst = w.CalcFirst, calcLast = w.CalcLast;
    const int g = w.GraphType;
    const double step = ValueOf(w.cboStep);
    if (g < selection::FamilyWavelength) {
        if (IsChecked(w.mnuPlaneWave)) {
            if (step > 0) {
                w.XFirst = pointIndex(w.XMin / step + 1);
                w.XLast = pointIndex(w.XMax / step + 1);
            }
        } else if (w.XStep > 0) {
            w.XFirst = pointIndex((w.XMin - w.CalcXMin) / w.XStep + 1);
            w.XLast = pointIndex((w.XMax - w.CalcXMin) / w.XStep + 1);
        }
        // The graphs normalised over every angle keep the whole grid their run computed.
        const bool whole = NormalisedOverAllAngles(w);
        w.CalcFirst = std::max(1, w.XFirst - w.SunHalfWidth);
        if (whole) w.CalcFirst = std::min(w.CalcFirst, std::max(1, calcFirst));
        w.CalcLast = std::min(std::max(w.XLast + w.SunHalfWidth, whole ? calcLast : 0), lastAngleIndex);
        return;
    }
    if (g == selection::FamilyEfficiencyVsWavelength &&
        w.GraphSubType == selection::efficiencyWavelength::ImpulseResponse) {
        w.XMin = ValueOf(w.txtF9_min);
        w.XMax = ValueOf(w.txtF9_max);
        if (w.TimeStep != 0) {
            w.XFirst = pointIndex(w.XMin / w.TimeStep);
            w.XLast = pointIndex(w.XMax / w.TimeStep);
        }
    } else if (IsChecked(w.mnuXStepLog)) {
        const double span = w.CalcXMin > 0 ? numerics::Log10Safe(w.CalcXMax / w.CalcXMin) : 0;
        if (span != 0 && std::isfinite(span)) {
            w.XFirst = pointIndex(step * numerics::Log10Safe(w.XMin / w.CalcXMin) / span + 1);
            w.XLast = pointIndex(step * numerics::Log10Safe(w.XMax / w.CalcXMin) / span + 1);
        }
    } else if (step != 0) {
        w.XFirst = pointIndex((w.XMin - w.CalcXMin) / step + 1);
        w.XLast = pointIndex((w.XMax - w.CalcXMin) / step + 1);
    }
}

// The last valid angle index of an angle graph. With a beam the grid ends at the point of
// CalcXMax, whose index is (CalcXMax - CalcXMin) / XStep + 1; never beyond the stored curves.
int lastAngleIndex(app::MainWindow& w)
{
    const int stored = int(std::min({w.Curve1.size(), w.Curve2.size(), w.Curve3.size()})) - 1;
    if (IsChecked(w.mnuPlaneWave)) {
        const double step = ValueOf(w.cboStep);
        if (step > 0) w.PointsPer90 = pointIndex(90 / step + 1);
        return std::max(1, std::min(2 * w.PointsPer90 - 1, stored));
    }
    int last = stored;
    if (w.XStep > 0) last = std::min(last, pointIndex((w.CalcXMax - w.CalcXMin) / w.XStep + 1));
    return std::max(1, last);
}

// The line graphs: the families before the impulse response and after the maps.
Ending lineGraph(app::MainWindow& w, ReplotLock& lock)
{
    const int g = w.GraphType;
    if (w.SetupState == app::RecalcNeeded) {
        // The inputs no longer match the stored results: only "New plot" can draw.
        lock.release();
        HideReplot(w);
        return Ending::Exit;
    }
    int last = 0;
    if (g < selection::FamilyWavelength) {
        last = lastAngleIndex(w);
        colour::SunCorrection(w);
    }

    const bool straightToDrawing = w.LoadingFile == 1 && w.OverplotFlag == 1;
    // A file read draws its graph anew, as a Replot does: what the last run left (a colour
    // graph's wavelength count among it) must not make it draw over the old axes.
    w.PlotType = straightToDrawing ? run::PlotOver : run::PlotReplot;

    if (!straightToDrawing) {
        for (QWidget* c :
             {static_cast<QWidget*>(w.txtXmin), static_cast<QWidget*>(w.txtXmax), static_cast<QWidget*>(w.cboYmax),
              static_cast<QWidget*>(w.cboYmin), static_cast<QWidget*>(w.cboPol)})
            if (c) app::SetBackColor(c, platform::vbWhite);
        if (w.cmdOverPlot) w.cmdOverPlot->setEnabled(true);

        w.XMin = ValueOf(w.txtXmin);
        w.XMax = ValueOf(w.txtXmax);
        if (!isAutomatic(w.cboYmin)) w.YAxisMin = ValueOf(w.cboYmin);
        if (!isAutomatic(w.cboYmax)) w.YAxisMax = ValueOf(w.cboYmax);

        app::CheckInputs(w, w.XMin, w.XMax, w.YAxisMin, w.YAxisMax, w.ErrorFlag);
        if (w.ErrorFlag == 1) {
            // A refused input draws nothing; the flag stays up only while a file is being read.
            if (w.LoadingFile == 0) w.ErrorFlag = 0;
            return Ending::End;
        }
        if (g == selection::FamilyWavelength && w.GraphSubType == selection::wavelength::Matrix) {
            Mueller(w);
            return Ending::End;
        }
        if (g == selection::FamilyEfficiencyVsWavelength &&
            w.GraphSubType == selection::efficiencyWavelength::ImpulseResponse) {
            // The spectra over the pulse's band, as the run drew them: the range boxes hold the
            // times of the responses, which are no range of the band to compute again.
            Display(w, w.QImpulseCurve1, w.QImpulseCurve2, w.QImpulseCurve3);
            return Ending::End;
        }
        pointRange(w, last);
        if (!(w.XMin >= w.CalcXMin) || w.XMax > w.CalcXMax) {
            lock.release();
            run::cmdNewPlot_Click(w);
            return Ending::Exit;
        }
    }

    if (w.NumWavelengths != 1) severalWavelengths(w);
    else oneWavelength(w, straightToDrawing);
    return Ending::End;
}

Ending replotBody(app::MainWindow& w, ReplotLock& lock)
{
    const int g = w.GraphType, sub = w.GraphSubType;

    // The "Variable" graph size follows a window narrower than the screen.
    if (IsChecked(w.mnuSizeVariable)) {
        const double windowWidth = w.width() * platform::TwipsPerPixel;
        if (float(0.9 * w.ScreenWidthPx * platform::TwipsPerPixel) > windowWidth) w.GraphRight = windowWidth - 500;
    }
    w.StoreColours = 0;
    w.PrevGraphType = g;
    w.PrevGraphSubType = sub;

    if (g == selection::FamilyImpulseResponse && w.ImpulseAxisMode == 0) {
        platform::dialogs().MsgBox(QStringLiteral("Select another pulse shape or higher cut-off"), platform::vbOKOnly,
                                   QStringLiteral("Pulse shape problem"));
        lock.release();
        return Ending::Exit;
    }
    if (g == selection::FamilyInternalField) {
        InternalFieldPicture(w);
        lock.release();
        return Ending::Exit;
    }
    if (IsChecked(w.mnuMieGConv)) {
        copyConvergence(w, w.Lmax);
        maps::PlotLeeSpecial(w, 0, w.Mmax, 1, 0, w.Lmax, 1, 0, 0, QStringLiteral("Term 1"), QStringLiteral("Term 2"),
                             QStringLiteral("Term 3"), QStringLiteral("M"), QStringLiteral("L"));
        return Ending::End;
    }
    if (IsChecked(w.mnuMieGConv2)) {
        copyConvergence(w, w.NumSAngles);
        maps::PlotLeeSpecial(w, 0, w.Mmax, 1, w.XMin, w.XMax, w.XStep, 0, 0, QStringLiteral("Term 1"),
                             QStringLiteral("Term 2"), QStringLiteral("Term 3"), QStringLiteral("M"), QString());
        return Ending::End;
    }
    if (g == selection::FamilyConvergence &&
        (sub == selection::convergence::MieAnBn || sub == selection::convergence::DebyeR121)) {
        coefficientGraphs(w);
        return Ending::End;
    }

    if (w.OverplotFlag == 1 && w.LoadingFile == 0) files::mnuOverplot_Click(w);
    if (IsChecked(w.optDisp)) sizes::DistDisplay(w);
    if (w.CalcType == run::MethodDebye || w.CalcType >= run::MethodAiry) debye::RaysCheck(w);
    if (g >= selection::FamilyImpulseResponse) {
        app::CheckInputs(w, w.XMin, w.XMax, w.YAxisMin, w.YAxisMax, w.ErrorFlag);
        if (w.ErrorFlag == 1) {
            w.ErrorFlag = 0;
            return Ending::End;
        }
    }

    if (debyeAnalysis(g, sub)) {
        GridYmax(w, w.YDataMax, w.YAxisMax);
        GridYmin(w, w.YDataMin, w.YAxisMin);
        PlotDots(w, w.DebyeAnalysisN2, w.S1Aux, w.S2Aux, w.YAxisMin, w.YAxisMax);
        return Ending::End;
    }
    if (g < selection::FamilyImpulseResponse || g > selection::FamilyMapMobiusShift) return lineGraph(w, lock);
    lookAtMaps(w);
    return Ending::End;
}

// The normal end: legend, overlay, the button and the state as after any drawing.
void normalEnd(app::MainWindow& w, ReplotLock& lock)
{
    const int g = w.GraphType, sub = w.GraphSubType;
    lock.release();
    if (g == selection::FamilyMapTwoParameter &&
        (sub == selection::mapTwo::RadiusWavelength || sub == selection::mapTwo::CRadiusWavelength))
        maps::Map_Maxima(w);
    // The convergence maps carry their panel titles where the polarisation label would go.
    if (!debyeAnalysis(g, sub) && !convergenceMap(w)) {
        PolarLabel(w);
        VisibleData(w);
    }
    // The distribution panel is redrawn as if an input were pending; afterwards the state is
    // what it was, so that a change made before the replot still asks for a New plot.
    const int kept = w.SetupState;
    w.SetupState = app::RecalcNeeded;
    HideReplot(w);
    w.PlotType = run::PlotNew;
    if (IsChecked(w.optDisp)) sizes::DistDisplay(w);
    w.SetupState = kept;

    if (w.cboLee) w.cboLee->setEnabled(true);
    for (QWidget* c : {static_cast<QWidget*>(w.cboGraph), static_cast<QWidget*>(w.txtRefractReal),
                       static_cast<QWidget*>(w.txtRefractImag), static_cast<QWidget*>(w.txtRefractMedium)})
        if (c) app::SetBackColor(c, platform::vbWhite);

    if (w.cmdSimulation) {
        if (g == selection::FamilyLeeDiagram && (sub == selection::lee::MobiusAz || sub == selection::lee::MobiusH)) {
            w.cmdSimulation->setEnabled(true);
            w.cmdSimulation->setVisible(true);
        } else if (g == selection::FamilyAngle &&
                   ((w.mnuHidden && w.mnuHidden->isVisible()) || w.NumWavelengths >= 2)) {
            w.cmdSimulation->setVisible(true);
            w.cmdSimulation->setEnabled(true);
        }
    }
}

// Every path ends here: with the hidden "Zoom" on, the polar centre and radius are printed.
void commonExit(app::MainWindow& w)
{
    if (!IsChecked(w.mnuZoom)) return;
    platform::Canvas& c = w.canvas();
    c.ForeColor = platform::vbBlack;
    const struct {
        double y;
        const char* label;
        double value;
    } lines[] = {{500, "x0 = ", w.PolarCentreX}, {750, "y0 = ", w.PolarCentreY}, {1000, "r0 = ", w.PolarRadius}};
    for (const auto& l : lines) {
        c.CurrentX = 22000;
        c.CurrentY = l.y;
        c.Print(QString::fromLatin1(l.label) + platform::PrintForm(l.value));
    }
}

}  // namespace

bool ReplotDrawsMapAnew(const app::MainWindow& w)
{
    // The branches of replotBody before lookAtMaps, each of which shows or draws something else
    // first (or no map at all).
    const int g = w.GraphType;
    if (g < selection::FamilyImpulseResponse || g > selection::FamilyMapMobiusShift ||
        g == selection::FamilyInternalField)
        return false;
    if (g == selection::FamilyImpulseResponse && w.ImpulseAxisMode == 0) return false;
    if (convergenceMap(w) || (w.OverplotFlag == 1 && w.LoadingFile == 0) || IsChecked(w.optDisp)) return false;
    return w.CalcType != run::MethodDebye && w.CalcType < run::MethodAiry;
}

std::array<std::vector<double>*, 3> SweepCurves(app::MainWindow& w, int family, bool disperse)
{
    if (disperse || family == selection::FamilyScatteredPower) return {&w.Curve4, &w.Curve5, &w.Curve6};
    return {&w.Curve1, &w.Curve2, &w.Curve3};
}

double IncidentFactor(app::MainWindow& w, double scale)
{
    const double R = w.dlogIncident ? ValueOf(w.dlogIncident->txtDistance) : 1.0;
    const double P = w.dlogIncident ? ValueOf(w.dlogIncident->txtIncidentPD) : 1.0;
    const double f = R != 0 && w.WaveNumberSq != 0 ? P / (R * R) * scale / w.WaveNumberSq : 0;
    return std::isfinite(f) ? f : 0;
}

bool AngleGraphDrawsDerived(const app::MainWindow& w)
{
    namespace angle = selection::angle;
    if (w.GraphType != selection::FamilyAngle || w.NumWavelengths != 1) return false;
    switch (w.GraphSubType) {
        case angle::Intensity: return w.dlogIntensity && IsChecked(w.dlogIntensity->optWatts);
        case angle::PhaseFunction:
        case angle::Watts:
        case angle::CrossSection:
        case angle::Cpdf: return true;
        default: return false;
    }
}

bool DrawnInTwoPanels(const app::MainWindow& w)
{
    if (!IsChecked(w.mnuAmpPhase) && !IsChecked(w.mnuIntPol)) return false;
    const int g = w.GraphType;
    if (g == selection::FamilyAngle)
        return w.GraphSubType == selection::angle::Intensity && w.NumWavelengths == 1 && !IsChecked(w.mnuPolarPlot) &&
               !(w.dlogIntensity && IsChecked(w.dlogIntensity->optWatts));
    return (g == selection::FamilyWavelength && w.GraphSubType == selection::wavelength::Intensity) ||
           g == selection::FamilySize || g == selection::FamilyRefractiveIndex;
}

std::array<std::vector<double>*, 3> ShownCurves(app::MainWindow& w)
{
    // The upper of two panels shows the intensities; the second set holds the lower one's.
    if (DrawnInTwoPanels(w)) return {&w.Curve1, &w.Curve2, &w.Curve3};
    if (w.GraphType < selection::FamilyWavelength) {
        if (AngleGraphDrawsDerived(w)) return {&w.Curve4, &w.Curve5, &w.Curve6};
        return {&w.Curve1, &w.Curve2, &w.Curve3};
    }
    return SweepCurves(w, w.GraphType, IsChecked(w.optDisp));
}

void cmdReplot_Click(app::MainWindow& w)
{
    {
        ReplotLock lock(w);
        if (replotBody(w, lock) == Ending::End) normalEnd(w, lock);
    }
    commonExit(w);
    // A redraw of results that match the inputs shows them with the display settings it drew
    // with; what only a run computes with, and a redraw after an input changed, leave the run's
    // settings standing.
    if (w.SetupState == app::GraphCurrent && w.LoadingFile == 0 && !w.RunInProgress) run::KeepRedrawSettings(w);
}

namespace {
// The "Replot" button pressed.
void replotPressed(app::MainWindow& w)
{
    // An input changed and put back leaves results that are the graph's again: they are redrawn
    // as current, with the Qsca of their run (the change cleared it).
    if (files::InputsAsRun(w)) {
        w.SetupState = app::GraphCurrent;
        w.QscaResult = w.RunQsca;
    }
    cmdReplot_Click(w);
}
}  // namespace

void connectReplot(app::MainWindow& w)
{
    if (w.cmdReplot)
        QObject::connect(w.cmdReplot, &QPushButton::clicked, &w, [&w] { run::Guarded(w, [&w] { replotPressed(w); }); });
}

}  // namespace graph
