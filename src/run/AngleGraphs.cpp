// Intensity against scattering angle for one sphere at one wavelength: the angle grid with the
// sun margin, the method call, the intensities (or polarisation and phases) and the drawing of
// the chosen sub-type.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "app/Inputs.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "colour/Colour.h"
#include "graph/Derived.h"
#include "graph/Graph.h"
#include "numerics/Complex.h"
#include "numerics/Constants.h"
#include "platform/Canvas.h"
#include "platform/Convert.h"
#include "run/Codes.h"
#include "run/Internal.h"
#include "run/Methods.h"
#include "run/Run.h"
#include "selection/GraphFamily.h"
#include "sizes/Sizes.h"

namespace run {

namespace {

// Indices of the grid within this, whatever the range: far beyond any array the grid sizes.
constexpr int32_t kMaxIndex = 20000000;

// v rounded half to even, when it is an index of a grid at all.
bool gridIndex(double v, int& out) { return platform::tryCLng(v, out, -kMaxIndex, kMaxIndex); }

}  // namespace

std::optional<AngleGrid> AngleGridOf(bool planeWave, int calcType, double xMin, double xMax, double step)
{
    if (!(step > 0) || !std::isfinite(xMin) || !std::isfinite(xMax)) return std::nullopt;
    AngleGrid g;
    double upperIndex = 0;
    bool ok = true;
    if (planeWave) {
        ok = gridIndex(90 / step + 1, g.PointsPer90) && gridIndex(xMin / step + 1, g.XFirst) &&
             gridIndex(xMax / step + 1, g.XLast);
        // The heiligenschein model writes 100 points past the graph, and the 180-degree index is
        // read after every run, so its arrays reach whichever lies further.
        upperIndex = 2.0 * g.PointsPer90 - 1;
        if (calcType == MethodHeiligenschein) upperIndex = std::max(upperIndex, g.XLast + 100.0);
    } else {
        const double shift = xMin < 0 ? 180 : 0;
        g.CalcXMin = xMin < 0 ? -180 : 0;
        ok = gridIndex(180 / step + 1, g.PointsPer90) && gridIndex((xMin + shift) / step + 1, g.XFirst) &&
             gridIndex((xMax + shift) / step + 1, g.XLast);
        upperIndex = 360 / step + 2;
    }
    if (!ok || !platform::tryCLng(upperIndex, g.top, 1, kMaxAngleIndex)) return std::nullopt;
    return g;
}

void AngleOneWavelength(app::MainWindow& w)
{
    if (AngleCompute(w)) AngleDraw(w);
}

bool AngleCompute(app::MainWindow& w)
{
    const int g = w.GraphType;

    // 1. Size parameter.
    if (g == selection::FamilyMapAngleVsIndex || g == selection::FamilyMapAngleVsImagIndex ||
        g == selection::FamilyMapAngleVsWavelength)
        w.MeanRadius = app::ValueOf(w.txtAngle);
    w.SizeParam = w.MeanRadius * numerics::kTwoPi / w.Wavelength * w.MediumRI;

    // 2. Range.
    w.XMin = app::ValueOf(w.txtXmin);
    w.XMax = app::ValueOf(w.txtXmax);
    w.XStep = app::ValueOf(w.cboStep);
    w.CalcXMin = w.XMin;
    w.CalcXMax = w.XMax;
    w.NumSAngles = w.XLast - w.XFirst + 2;

    // 3./4. The angle grid; the run was refused before it started when the step and the range
    // make none, so this only keeps a grid beyond the arrays from being formed.
    const std::optional<AngleGrid> grid =
        AngleGridOf(app::IsChecked(w.mnuPlaneWave), w.CalcType, w.XMin, w.XMax, w.XStep);
    if (!grid) {
        RefuseAngleGrid(w);
        w.PlotType = PlotStop;
        return false;
    }
    w.AngleStep = w.XStep * numerics::kPi / 180;
    w.PointsPer90 = grid->PointsPer90;
    w.XFirst = grid->XFirst;
    w.XLast = grid->XLast;
    if (!app::IsChecked(w.mnuPlaneWave)) w.CalcXMin = grid->CalcXMin;
    const int top = grid->top;

    // 5. Arrays, cleared.
    ClearArray(w, w.S1Amp, std::size_t(top) + 1);
    ClearArray(w, w.S2Amp, std::size_t(top) + 1);
    for (auto* c : {&w.Curve0, &w.Curve1, &w.Curve2, &w.Curve3, &w.Curve4, &w.Curve5, &w.Curve6, &w.Curve7})
        ClearArray(w, *c, std::size_t(top) + 1);
    ClearArray(w, w.AngleMu, std::size_t(w.PointsPer90) + 1);

    // 6. The sun margin: 0.25 degrees in steps of the grid (none beyond the arrays).
    int32_t half = 0;
    platform::tryCLng(0.25 / w.XStep, half, 0, top);
    w.SunHalfWidth = half;
    w.CalcFirst = std::max(1, w.XFirst - w.SunHalfWidth);
    w.CalcLast = std::min(w.XLast + w.SunHalfWidth, top);
    if (graph::NormalisedOverAllAngles(w)) {
        if (app::IsChecked(w.mnuPlaneWave)) {
            w.CalcFirst = 1;
            w.CalcLast = std::min(2 * w.PointsPer90 - 1, top);
        } else {
            // A beam's grid runs over the whole circle, from 0 or from -180 degrees: the curves
            // are summed over 0 to 180 degrees of it at least, whatever part of it is shown. The
            // sun's margin past either end is light of the other half, taken only where the range
            // shown reaches past it.
            const bool fromMinus180 = w.CalcXMin < 0;
            const int zero = fromMinus180 ? w.PointsPer90 : 1;
            const int backward = fromMinus180 ? 2 * w.PointsPer90 - 1 : w.PointsPer90;
            if (w.XFirst >= zero) w.CalcFirst = zero;
            if (w.XLast <= backward) w.CalcLast = std::min(backward, top);
        }
    }
    colour::SunCorrection(w);

    // 7. The coated sphere: its radii from the coated-sphere dialog; the method takes the materials.
    if (w.CalcType == MethodCoatedSphere) {
        app::ReadWavelength(w);
        w.MediumRI = app::ValueOf(w.txtRefractMedium);
        w.CoreRadius = app::ValueOf(w.dlogCoatedSphere->txtCoreRadius);
        w.ShellRadius = app::ValueOf(w.dlogCoatedSphere->txtShellRadius);
        w.WaveNumberSq = 1;
    }

    // 8. A size distribution at one wavelength. The angle maps are run by the map driver for
    // the sphere in the boxes, as they are over several wavelengths.
    const bool angleMap = g >= selection::FamilyMapAngleVsIndex && g <= selection::FamilyMapAngleVsWavelength;
    // A Lee diagram computes its columns for one size and its distribution smooths them on screen
    // at "Replot": it goes to its driver below, at one wavelength as at several.
    const bool columnRun = g >= selection::FamilyLeeDiagram && g <= selection::FamilyMapMobiusShift;
    if (w.NumWavelengths == 1 && app::IsChecked(w.optDisp) && !angleMap && !columnRun) {
        if (g < selection::FamilyLeeDiagram) sizes::DispCalc(w);
        graph::VisibleData(w);
        return false;
    }

    // 9. Several wavelengths, Lee diagrams and angle maps.
    if (g >= selection::FamilyLeeDiagram && g <= selection::FamilyMapMobiusShift) {
        if (w.cboLee) w.cboLee->setCurrentText(QStringLiteral("Normalised"));
        // The angle maps run their columns in the map driver, whatever the wavelength count.
        if (angleMap) Overplot_Map(w);
        else SeveralWavelengths(w);
        return false;
    }
    if (w.NumWavelengths != 1) {
        SeveralWavelengths(w);
        return false;
    }

    // 10. Wave number and the method.
    w.WaveNumber = numerics::kTwoPi * w.MediumRI / (w.Wavelength * 1e-6);
    w.WaveNumberSq = w.WaveNumber * w.WaveNumber;
    CallMethod(w, w.S1Amp, w.S2Amp);
    if (app::IsChecked(w.mnuMieGConv) || app::IsChecked(w.mnuMieGConv2) || w.PlotType == PlotStop) {
        w.SkipToCompletionAfterTime = true;
        return false;
    }
    if (DebyeComparisonOn(w)) {
        SubtractDebyeFromComparison(w, w.S1Amp, w.S2Amp);
        if (w.PlotType == PlotStop) {
            w.SkipToCompletionAfterTime = true;
            return false;
        }
    }

    // 11. Intensities, then the phases or the degree of polarisation the display menus ask for.
    const bool magnitude = w.dlogIntensity && app::IsChecked(w.dlogIntensity->optStheta);
    const int lastComputed = std::min<int>(w.CalcLast, int(w.S1Amp.size()) - 1);
    for (int j = w.CalcFirst; j <= lastComputed; ++j) {
        const auto& s1 = w.S1Amp[std::size_t(j)];
        const auto& s2 = w.S2Amp[std::size_t(j)];
        double i1 = 0, i2 = 0;
        numerics::ComplexAbs(s1[0], s1[1], i1);
        numerics::ComplexAbs(s2[0], s2[1], i2);
        if (!magnitude) {
            i1 *= i1;
            i2 *= i2;
        }
        w.Curve1[std::size_t(j)] = i1;
        w.Curve2[std::size_t(j)] = i2;
        w.Curve3[std::size_t(j)] = (i1 + i2) / 2;
    }
    if (app::IsChecked(w.mnuAmpPhase)) graph::PhaseCurves(w, w.S1Amp, w.S2Amp, w.CalcFirst, lastComputed);
    if (app::IsChecked(w.mnuIntPol)) graph::PolarisationCurve(w, w.CalcFirst, lastComputed);
    w.AngleLoop = lastComputed + 1;
    w.VisibleSum1 = 0;
    w.VisibleSum2 = 0;
    return true;
}

// Drawing by sub-type; the derived curves run over the whole grid of 0 to 180 degrees.
void AngleDraw(app::MainWindow& w)
{
    const int g = w.GraphType;
    const int sub = w.GraphSubType;
    const int grid = graph::AngleGridLast(w);
    if (g != selection::FamilyAngle) {
        graph::Display(w, w.Curve1, w.Curve2, w.Curve3);
        return;
    }
    if (sub == selection::angle::Intensity && w.dlogIntensity && app::IsChecked(w.dlogIntensity->optWatts)) {
        // Under a "Watts/sq.m." axis the intensities go in watts, as a redraw shows them.
        graph::PowerCurves(w, graph::IncidentFactor(w, 1), grid);
        graph::Display(w, w.Curve4, w.Curve5, w.Curve6);
    } else if (sub == selection::angle::Intensity) {
        if ((!app::IsChecked(w.mnuIntPol) && !app::IsChecked(w.mnuAmpPhase)) || app::IsChecked(w.mnuPolarPlot)) {
            graph::Display(w, w.Curve1, w.Curve2, w.Curve3);
        } else {
            graph::SplitLayout layout;
            layout.keepAxisTop = true;
            graph::SplitPanels(w, layout);
        }
    }
    if (sub == selection::angle::Watts) {
        // The irradiance at the distance of the incident-light dialog, as a redraw shows it.
        graph::PowerCurves(w, graph::IncidentFactor(w, 1), grid);
        graph::Display(w, w.Curve4, w.Curve5, w.Curve6);
    }
    if (sub == selection::angle::PhaseFunction) {
        graph::PhaseFunctionCurves(w, grid);
        graph::Display(w, w.Curve4, w.Curve5, w.Curve6);
    }
    if (sub == selection::angle::CrossSection) {
        const double R = w.dlogIncident ? app::ValueOf(w.dlogIncident->txtDistance) : 1.0;
        const double I0 = w.dlogIncident ? app::ValueOf(w.dlogIncident->txtIncidentPD) : 1.0;
        w.WaveNumber = numerics::kTwoPi * w.MediumRI / (w.Wavelength * 1e-6);
        w.WaveNumberSq = w.WaveNumber * w.WaveNumber;
        double factor = R == 0 || w.WaveNumberSq == 0 ? 0 : I0 / (R * R) * numerics::kPi / w.WaveNumberSq;
        if (!std::isfinite(factor)) factor = 0;
        graph::CrossSectionCurves(w, factor, grid);
        graph::Display(w, w.Curve4, w.Curve5, w.Curve6);
    }
    if (sub == selection::angle::Matrix) graph::Mueller(w);
    if (sub == selection::angle::Cpdf) {
        graph::CumulativeCurves(w, grid);
        graph::Display(w, w.Curve4, w.Curve5, w.Curve6);
    }
}

}  // namespace run
