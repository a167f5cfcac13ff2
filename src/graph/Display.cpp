// The line-graph display: index range of the typed x range, y limits, the frame of the graph or
// of the lower panel, the series the polarisation list asks for, and the Mie-resonance question.
#include "graph/Graph.h"

#include "app/Resonances.h"

#include <QCheckBox>
#include <QMenu>

#include "app/MainWindow.h"
#include "colour/Colour.h"
#include "graph/Internal.h"
#include "numerics/Complex.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "selection/GraphFamily.h"

#include <cmath>

namespace graph {

using namespace detail;

namespace {

double elem(const std::vector<double>& v, int i)
{
    return (i >= 0 && std::size_t(i) < v.size()) ? v[std::size_t(i)] : 0.0;
}

// The least and largest values of the first two series over the computed points (only the
// first for the graphs of one curve); `any` is false when no point was computed.
struct DataLimits {
    double min = 0, max = 0;
    bool any = false;
};

DataLimits dataLimits(const app::MainWindow& w, const std::vector<double>& e41, const std::vector<double>& e42)
{
    const int g = w.GraphType, sub = w.GraphSubType;
    double max1 = 0, max2 = 0, min1 = 1e30, min2 = 1e31;
    for (int i = w.CalcFirst; i <= w.CalcLast; ++i) {
        if (i < 0) continue;
        if (std::size_t(i) >= e41.size() && std::size_t(i) >= e42.size()) break;
        max1 = numerics::AMAX(elem(e41, i), max1);
        max2 = numerics::AMAX(elem(e42, i), max2);
        // The data's least value is the run's own also under a fixed axis minimum: a file
        // records it, and it must not be what the graph drawn before this one left.
        min1 = numerics::AMIN(elem(e41, i), min1);
        min2 = numerics::AMIN(elem(e42, i), min2);
    }
    namespace es = selection::efficiencySize;
    namespace ew = selection::efficiencyWavelength;
    const bool firstOnly =
        g == selection::FamilyAlbedo ||
        (g == selection::FamilyEfficiencyVsSize && sub >= es::QbackRadius && sub <= es::QbackSizeParameter) ||
        (g == selection::FamilyEfficiencyVsWavelength && (sub == ew::Qback || sub == ew::Qradar));
    if (firstOnly) {
        max2 = max1;
        min2 = min1;
    }
    return {numerics::AMIN(min1, min2), numerics::AMAX(max1, max2), min1 < 1e30};
}

// The lower panel of a two-panel layout: the same rectangle and x range with its own y range.
void lowerPanelFrame(app::MainWindow& w, long midColour)
{
    double l = w.GraphLeft, r = w.GraphRight, t = w.GraphTop, b = w.GraphBottom;
    double x1 = w.XMin, x2 = w.XMax;
    const double keepMin = w.YAxisMin, keepMax = w.YAxisMax;
    if (IsChecked(w.mnuAmpPhase)) {
        double y1 = 0, y2 = 360;
        DrawGraphFrame(w, l, r, t, b, x1, x2, y1, y2);
    } else if (IsChecked(w.mnuIntPol)) {
        double y1 = -1, y2 = 1;
        DrawGraphFrame(w, l, r, t, b, x1, x2, y1, y2);
        w.canvas().Line(w.GraphLeft, (w.GraphTop + w.GraphBottom) / 2, w.GraphRight, (w.GraphTop + w.GraphBottom) / 2,
                        midColour);
    }
    w.XMin = x1;
    w.YAxisMin = keepMin;
    w.YAxisMax = keepMax;
}

void mainFrame(app::MainWindow& w)
{
    DrawGraphFrame(w, w.GraphLeft, w.GraphRight, w.GraphTop, w.GraphBottom, w.XMin, w.XMax, w.YAxisMin, w.YAxisMax);
}

void plotMain(app::MainWindow& w, std::vector<double>& e)
{
    Plot(w, w.XFirst, w.XLast, e, w.GraphLeft, w.GraphRight, w.GraphTop, w.GraphBottom, w.XMin, w.XMax, w.YAxisMin,
         w.YAxisMax);
}

void plotLower(app::MainWindow& w, std::vector<double>& e, double y1, double y2)
{
    double a = y1, b = y2;
    Plot(w, w.XFirst, w.XLast, e, w.GraphLeft, w.GraphRight, w.GraphTop, w.GraphBottom, w.XMin, w.XMax, a, b);
}

}  // namespace

void Display(app::MainWindow& w, std::vector<double>& e41, std::vector<double>& e42, std::vector<double>& e43)
{
    platform::Canvas& c = w.canvas();
    const int g = w.GraphType, sub = w.GraphSubType;
    const bool logSteps = IsChecked(w.mnuXStepLog);
    const bool polar = IsChecked(w.mnuPolarPlot);
    const bool ampPhase = IsChecked(w.mnuAmpPhase), intPol = IsChecked(w.mnuIntPol);
    const QString pol = TextOf(w.cboPol);

    // 1: the x range and the index range.
    if (w.CalcType == run::MethodMultipleScattering) {
        w.XMin = w.ModelAngleMin;
        w.XMax = w.ModelAngleMax;
        w.XStep = w.MultipleAngleStep;
        w.XFirst = 1;
        // The last point of the range is drawn: the count of steps plus the first point.
        if (logSteps) w.XLast = roundIndex(ValueOf(w.cboStep));
        else w.XLast = w.XStep != 0 ? roundIndex((w.XMax - w.XMin) / w.XStep) + 1 : 1;
    } else {
        // An overplot draws on the axes already on the window: a range typed since then must
        // not stretch the new curve over the old axes.
        const bool onOldAxes = (w.PlotType == run::PlotOver || w.OverplotFlag == 1) && w.XMax > w.XMin;
        if (!onOldAxes) {
            w.XMin = ValueOf(w.txtXmin);
            w.XMax = ValueOf(w.txtXmax);
        }
        w.XStep = ValueOf(w.cboStep);
        if (g == selection::FamilyConvergence && sub >= selection::convergence::Series &&
            sub <= selection::convergence::DebyeR121)
            w.PolPass = 1;
        if (g == selection::FamilyEfficiencyVsWavelength && sub == selection::efficiencyWavelength::ImpulseResponse) {
            w.XMin = std::floor(1000.0 * w.BandMin / 100) * 100;
            w.XMax = (std::floor(1000.0 * w.BandMax / 100) + 1) * 100;
            if (w.optLinear) w.optLinear->setChecked(true);
            if (w.optXLog) w.optXLog->setChecked(true);
        } else if (g < selection::FamilyWavelength && IsChecked(w.mnuPlaneWave)) {
            w.XFirst = roundIndex(w.XMin * (2 * w.PointsPer90 - 2) / 180 + 1);
            w.XLast = roundIndex((2 * w.PointsPer90 - 2) * w.XMax / 180 + 1);
        } else if (g < selection::FamilyWavelength) {
            if (w.XStep != 0) {
                if (w.CalcXMin >= 0) {
                    w.XFirst = roundIndex(w.XMin / w.XStep + 1);
                    w.XLast = roundIndex(w.XMax / w.XStep + 1);
                } else {
                    w.XFirst = roundIndex((w.XMin + 180) / w.XStep + 1);
                    w.XLast = roundIndex((w.XMax + 180) / w.XStep + 1);
                }
            }
        } else if (logSteps) {
            const double span = numerics::Log10Safe(w.CalcXMax / w.CalcXMin);
            if (w.CalcXMin > 0 && span != 0) {
                w.XFirst = roundIndex(w.XStep * numerics::Log10Safe(w.XMin / w.CalcXMin) / span + 1);
                w.XLast = roundIndex(w.XStep * numerics::Log10Safe(w.XMax / w.CalcXMin) / span + 1);
            }
        } else if (w.XStep != 0) {
            w.XFirst = roundIndex((w.XMin - w.CalcXMin) / w.XStep + 1);
            w.XLast = roundIndex((w.XMax - w.CalcXMin) / w.XStep + 1);
        }
    }

    // 2-3: the y limits and the frame (an overplot keeps the axes already drawn).
    if (w.PlotType == run::PlotOver && w.OverplotFlag == 0 && w.OverlayPass == 0 && w.NumWavelengths == 1 &&
        w.LoadingFile == 0) {
        // The curves of the Overplot button go on the axes on screen, but the data limits are
        // those of their own run: a results file of it records them as a new plot of it would.
        const DataLimits d = dataLimits(w, e41, e42);
        if (isAutomatic(w.cboYmax) || d.any) w.YDataMax = d.max;
        if (d.any) w.YDataMin = d.min;
    }
    if (!(w.PlotType == run::PlotOver || w.OverplotFlag == 1)) {
        if (w.OverlayPass == 0 && w.PlotType == run::PlotNothing) {
            w.YAxisMin = isAutomatic(w.cboYmin) ? w.YDataMin : ValueOf(w.cboYmin);
            w.YAxisMax = isAutomatic(w.cboYmax) ? w.YDataMax : ValueOf(w.cboYmax);
        } else {
            bool drawFrame = true;
            if (w.NumWavelengths == 1 || intPol) {
                if (!isAutomatic(w.cboYmin)) w.YAxisMin = ValueOf(w.cboYmin);
                if (!isAutomatic(w.cboYmax)) w.YAxisMax = ValueOf(w.cboYmax);
                if (w.LoadingFile == 1) {
                    GridYmax(w, w.YDataMax, w.YAxisMax);
                    GridYmin(w, w.YDataMin, w.YAxisMin);
                } else {
                    const bool autoMax = isAutomatic(w.cboYmax), autoMin = isAutomatic(w.cboYmin);
                    const DataLimits d = dataLimits(w, e41, e42);
                    if (autoMax && w.NumWavelengths == 1 && w.OverlayPass == 0) {
                        w.YDataMax = d.max;
                        GridYmax(w, w.YDataMax, w.YAxisMax);
                        w.PlotMaxCopy = w.YDataMax;
                        w.PrevYAxisMax = w.YDataMax;
                    } else if (w.NumWavelengths == 1 && w.OverlayPass == 0 && d.any) {
                        // Under a fixed axis top the data's greatest value is still the run's
                        // own: a file records it, and the graph drawn before must not leave its.
                        w.YDataMax = d.max;
                    }
                    if (autoMin) {
                        w.YDataMin = d.min;
                        GridYmin(w, w.YDataMin, w.YAxisMin);
                    } else if (w.OverlayPass == 0 && d.any) {
                        w.YDataMin = d.min;
                    }
                }
            } else if (w.WavelengthIndex > 1) {
                drawFrame = false;
                w.YAxisMin = w.PrevYAxisMin;
            }
            if (drawFrame) {
                if (w.PlotType == run::PlotNew) {
                    if (w.WavelengthIndex <= 1 && w.OverlayPass == 0) mainFrame(w);
                    if (w.OverlayPass == 1 && !polar && w.WavelengthIndex <= 1) lowerPanelFrame(w, platform::vbBlack);
                } else if (w.PlotType == run::PlotReplot || w.LoadingFile == 1) {
                    if (w.AxesMode == 1) w.XMin = 0;
                    if (w.OverlayPass == 0) mainFrame(w);
                    else if (!polar) lowerPanelFrame(w, platform::RGB(128, 128, 128));
                }
            }
        }
    }

    // 4: the series.
    const bool single = w.NumWavelengths == 1 || intPol;
    auto ownColour = [&]() {
        const int i = w.WavelengthIndex;
        c.ForeColor = i >= 0 && i < int(w.WavelengthRGB.size()) ? long(w.WavelengthRGB[std::size_t(i)]) : 0;
    };
    const bool firstOnlySeries =
        (w.RelIndexImag == 0 && (g == selection::FamilyEfficiencyVsSize ||
                                 g == selection::FamilyEfficiencyVsWavelength || g == selection::FamilyAsymmetry)) ||
        g == selection::FamilyAlbedo;
    const bool lower = w.OverlayPass == 1 && !polar;
    // Series `curve` in the colour already set: `e` in the graph, or in the lower panel its phase
    // (with "Intensity + Phase") or, where `polarisation` holds, the degree of polarisation.
    auto drawSeries = [&](int curve, std::vector<double>& e, std::vector<double>& phase, bool polarisation) {
        w.PlotCurve = curve;
        if (w.OverlayPass == 0) plotMain(w, e);
        else if (lower) {
            if (ampPhase) plotLower(w, phase, 0, 360);
            else if (intPol && polarisation) plotLower(w, w.Curve4, -1, 1);
        }
    };
    const bool both = pol == QLatin1String("Both"), all3 = pol == QLatin1String("All 3");
    if (!firstOnlySeries) {
        if (w.AxesMode == 1) w.XMin = 0;
        const bool parallel = pol == QLatin1String("Parallel");
        if (parallel || both || all3 || w.PolPass == 2) {
            if (single) {
                LineColour(w);
                if (both || all3 || w.PolPass == 2) c.ForeColor = w.CurveColour;
            } else {
                ownColour();
            }
            drawSeries(2, e42, w.Curve5, parallel);
        }
        const bool unpolarised = pol == QLatin1String("Unpolarised");
        if (unpolarised || all3 || w.PolPass == 2) {
            if (single) {
                if (all3 || w.PolPass == 2) c.ForeColor = platform::vbBlack;
                else LineColour(w);
            } else {
                ownColour();
            }
            drawSeries(3, e43, w.Curve6, unpolarised);
        }
    }
    if (pol == QLatin1String("Perpendicular") || both || all3) {
        if (single) LineColour(w);
        else ownColour();
        drawSeries(1, e41, w.Curve4, true);
    }

    // 5: the Mie resonances of narrow size-parameter graphs.
    namespace es = selection::efficiencySize;
    const bool resonanceGraph =
        (w.CalcType == run::MethodMie || w.CalcType == run::MethodDebye) &&
        ((g == selection::FamilySize && sub == selection::sizeScan::SizeParameter) ||
         (g == selection::FamilyEfficiencyVsSize && (sub == es::QSizeParameter || sub == es::CSizeParameter ||
                                                     sub == es::QbackSizeParameter || sub == es::QradarSizeParameter)));
    if (resonanceGraph && w.XMax - w.XMin <= 2) {
        const bool hiddenMenu = w.mnuHidden && w.mnuHidden->isVisible();
        // Within one calculation run (new plot or overplot) the question is asked once; the
        // answer then holds for every panel and wavelength the run draws.
        const bool inRun = w.PlotType == run::PlotNew || w.PlotType == run::PlotOver;
        bool ask;
        if (inRun) ask = w.ResonanceAnswer == 0;
        else ask = w.ResonanceAnswer < 2 || hiddenMenu;
        if (ask && w.dlogResonance) platform::dialogs().ShowModal(w.dlogResonance);
        if (ask || w.ResonanceAnswer != 0) {
            const bool yes =
                ask ? (w.dlogResonance && w.dlogResonance->chkResonance && w.dlogResonance->chkResonance->isChecked())
                    : w.ResonanceAnswer == 1;
            if (!yes) {
                w.ResonanceAnswer = 2;
            } else {
                w.ResonanceAnswer = 1;
                if (w.OverlayPass == 0) app::MarkResonances(w);
            }
        }
    }
}

}  // namespace graph
