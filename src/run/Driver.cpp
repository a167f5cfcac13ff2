// The calculation driver of one run: the set-up every run goes through, the branch to the path
// of the graph family, and the completion and end steps every run ends with.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/Inputs.h"
#include "app/MainWindow.h"
#include "app/State.h"
#include "app/Widgets.h"
#include "graph/Graph.h"
#include "maps/Maps.h"
#include "materials/Materials.h"
#include "materials/RefRel.h"
#include "particles/Particles.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "run/Internal.h"
#include "run/Run.h"
#include "selection/GraphFamily.h"
#include "selection/Selection.h"
#include "sizes/Sizes.h"
#include "timedomain/TimeDomain.h"

namespace run {

void MethodCaption(app::MainWindow& w)
{
    const QString scene = w.Sphere + QStringLiteral(" in ") + w.Medium;
    if (w.CalcType == MethodMie) w.setWindowTitle(QStringLiteral("Mie scattering:  ") + scene);
    else if (w.CalcType == MethodRayleigh) w.setWindowTitle(QStringLiteral("Rayleigh scattering:  ") + scene);
    else if (w.CalcType == MethodDiffraction) w.setWindowTitle(QStringLiteral("Diffraction:  ") + scene);
}

namespace {

void makeDefault(QPushButton* b, bool on)
{
    if (!b) return;
    b->setDefault(on);
    b->setAutoDefault(on);
}

// The end steps: every early exit of the set-up comes here too. The Fourier spectrum is offered
// for curves and maps that were computed to the end; what a stop left half done (also curves
// overplotted on a finished graph) is not offered for it.
void endSteps(app::MainWindow& w)
{
    const int g = w.GraphType;
    if ((g == selection::FamilyAngle ||
         (g >= selection::FamilyMapAngleVsIndex && g <= selection::FamilyMapAngleVsWavelength)) &&
        w.mnuFFT) {
        const bool whole = w.PlotType != PlotStop;
        if (!whole) SetMarkOfRun(w, w.mnuFFT, false);
        w.mnuFFT->setEnabled(whole);
        w.mnuFFT->setVisible(whole);
    }
    if (w.CalcType == MethodCoatedSphere && w.ErrorFileWritten == 1)
        platform::dialogs().MsgBox("Details are given in the file " + w.ErrorFileName, platform::vbOKOnly,
                                   QStringLiteral("Unreliable results from BHCOAT"));
}

// A stopped angle graph shows nothing: its curves were never formed, and the amplitudes and
// efficiencies the series left are partial sums. What a file or report takes of them is what the
// window shows, none of them.
void clearStoppedAngles(app::MainWindow& w)
{
    for (auto* s : {&w.S1Amp, &w.S2Amp}) std::fill(s->begin(), s->end(), numerics::ComplexPair{0.0, 0.0});
    for (auto* c : {&w.Curve1, &w.Curve2, &w.Curve3, &w.Curve4, &w.Curve5, &w.Curve6})
        std::fill(c->begin(), c->end(), 0.0);
    w.QextResult = w.QscaResult = w.QbackResult = w.GResult = 0;
}

void completion(app::MainWindow& w)
{
    platform::Canvas& c = w.canvas();
    const int g = w.GraphType;
    if (g == selection::FamilyLeeDiagram) {
        if (w.optMono) w.optMono->setVisible(true);
        if (w.optDisp) w.optDisp->setVisible(true);
        app::placeGraphControls(w);
    }
    if (g < selection::FamilyImpulseResponse) {
        c.ForeColor = c.BackColor;
        c.FilledBox(0.92 * w.GraphWidth, w.GraphHeight + 600, w.GraphWidth + 500, w.GraphHeight + 750);
        c.CurrentX = 0.95 * w.GraphWidth;
        c.CurrentY = w.GraphHeight + 600;
        c.ForeColor = platform::vbRed;
        c.Print(platform::Format(ElapsedSeconds(w), QStringLiteral("#0.##")));
        c.ForeColor = platform::vbBlack;
    }
    completionAfterTime(w);
}

}  // namespace

double ElapsedSeconds(const app::MainWindow& w)
{
    double t = platform::MonotonicSeconds() - w.RunStartMonotonic;
    if (t < 0) t = 0;
    return t;
}

// Completion from step 3 on: a method failure and the Gaussian convergence maps enter here.
void completionAfterTime(app::MainWindow& w)
{
    platform::Canvas& c = w.canvas();
    const int g = w.GraphType;
    if (w.PlotType == PlotStop) {
        c.Cls();
        if (g == selection::FamilyAngle) clearStoppedAngles(w);
    }
    if (g == selection::FamilyWavelength && w.mnuIntPol) w.mnuIntPol->setVisible(true);
    if (g < selection::FamilyImpulseResponse && w.txtProgress) {
        w.txtProgress->setVisible(false);
        w.txtProgress->setText(QStringLiteral("0% complete"));
    }
    if (w.cmdStop) {
        w.cmdStop->setVisible(false);
        w.cmdStop->setEnabled(false);
        makeDefault(w.cmdStop, false);
    }
    if (app::IsShown(w.mnuHidden)) {
        PrintSpeedFigures(w);
        c.ForeColor = platform::vbBlack;
    }
    // The progress bar and the status lines are erased in the window's colour; the Debye
    // analysis draws on a white page of its own, where that colour would leave grey bands.
    const bool whitePage = g == selection::FamilyWavelength && w.GraphSubType == selection::wavelength::DebyeAnalysis;
    c.ForeColor = whitePage ? platform::vbWhite : platform::ButtonFace();
    if (g < selection::FamilyImpulseResponse) c.FilledBox(12000, 1900, 15000, 2000);
    if (g > selection::FamilyAngle) {
        // The status lines of the run go; the titles of the map panels, just above the panels,
        // stay.
        const double bottom = g >= selection::FamilyImpulseResponse ? std::min(3300.0, w.GraphTop - 420) : 3300;
        c.FilledBox(9200, 2900, 13000, std::min(3050.0, bottom));
        c.FilledBox(9200, 2900, 10500, bottom);
    }
    c.ForeColor = platform::vbBlack;
    if (w.cmdOverPlot) w.cmdOverPlot->setEnabled(false);
    makeDefault(w.cmdNewPlot, true);
    restoreBackgrounds(w);
    if (!app::IsChecked(w.mnuMieGConv) && !app::IsChecked(w.mnuMieGConv2)) graph::PolarLabel(w);
    app::SetBackColor(w.cboWave, platform::vbWhite);
    MethodCaption(w);
    graph::VisibleData(w);
    if (app::IsChecked(w.optDisp) && g != selection::FamilyLeeDiagram) sizes::DistDisplay(w);
    if (w.PlotType != PlotStop) {
        w.PlotType = PlotNew;
        w.RunCompleted = true;
        if (g == selection::FamilyAngle && w.GraphSubType == selection::angle::Cie) {
            w.SetupState = app::GraphCurrent;
            if (w.cmdReplot) w.cmdReplot->setEnabled(true);
            graph::cmdReplot_Click(w);
        }
    }
    if (app::IsChecked(w.mnuZoom)) {
        c.ForeColor = platform::vbBlack;
        c.CurrentX = 22000;
        c.CurrentY = 500;
        c.Print(QStringLiteral("x0 = ") + platform::Str(w.PolarCentreX));
        c.CurrentX = 22000;
        c.CurrentY = 750;
        c.Print(QStringLiteral("y0 = ") + platform::Str(w.PolarCentreY));
        c.CurrentX = 22000;
        c.CurrentY = 1000;
        c.Print(QStringLiteral("r0 = ") + platform::Str(w.PolarRadius));
    }
    endSteps(w);
}

void restoreBackgrounds(app::MainWindow& w)
{
    const long white = platform::vbWhite, face = platform::ButtonFace();
    for (QWidget* x : std::initializer_list<QWidget*>{w.cboYmax, w.cboYmin, w.cboStep, w.txtXmin, w.txtXmax,
                                                      w.txtRadius, w.txtRmax, w.txtRstep, w.txtLambda, w.txtRefractReal,
                                                      w.txtRefractImag, w.txtRefractMedium, w.cboPol})
        app::SetBackColor(x, white);
    for (QWidget* x : std::initializer_list<QWidget*>{w.optLog, w.optLinear, w.optMono, w.optDisp})
        app::SetBackColor(x, face);
}

void Overplot(app::MainWindow& w)
{
    platform::Canvas& c = w.canvas();
    const int g = w.GraphType;
    const int sub = w.GraphSubType;
    w.RunCompleted = false;

    if (w.ErrorFlag == 1) return endSteps(w);
    selection::DebyeLabel(w);
    if (app::IsShown(w.mnuHidden) && w.dlogPartial && app::IsChecked(w.dlogPartial->chkShowAgain) &&
        w.CalcType < MethodRayleigh) {
        w.dlogPartial->chkCancel->setChecked(false);
        platform::dialogs().ShowModal(w.dlogPartial);
        // "Cancel" skips the run the dialog was shown for, and only that one.
        if (app::IsChecked(w.dlogPartial->chkCancel)) {
            w.dlogPartial->chkCancel->setChecked(false);
            return endSteps(w);
        }
    }
    c.DrawMode = platform::vbCopyPen;
    w.RubberBandState = 0;
    w.DebyeTable = debye::DebyeTables{};
    w.ProgressDone = 0;
    if (app::IsChecked(w.mnuFFT)) timedomain::mnuFFT_Click(w);
    // An absorbing sphere's sweep draws its third series (PolPass 2); no other run inherits it.
    w.PolPass = 0;
    w.PrevGraphType = g;
    w.PrevGraphSubType = sub;
    w.CurveCount = 0;
    if (app::IsShown(w.mnuHidden) &&
        (w.CalcType == MethodDescartes || w.CalcType == MethodYoung || w.CalcType == MethodYoungMod ||
         w.CalcType == MethodYoungAiry) &&
        w.dlogGO)
        platform::dialogs().ShowModal(w.dlogGO);
    if (app::IsChecked(w.optDisp) &&
        !(g == selection::FamilyLeeDiagram && (sub == selection::lee::MobiusAz || sub == selection::lee::MobiusH)))
        c.FilledBox(w.DistPanelLeft - 500, 0, w.DistPanelLeft + w.DistPanelWidth + 400, 2700, platform::ButtonFace());
    if (w.LoadingFile == 1) {
        graph::HideReplot(w);
        return endSteps(w);
    }
    if (w.CalcType == MethodMultipleScattering) {
        // A cloud graph drawn to its end matches the inputs like any other run.
        if (particles::Multiple(w) && w.PlotType != PlotStop) w.RunCompleted = true;
        return endSteps(w);
    }

    // The range: an overplot keeps the axes of the graph on screen.
    if (w.OverplotFlag == 1 || w.PlotType == PlotOver) {
        w.PlotType = PlotOver;
        w.CalcXMin = app::ValueOf(w.txtXmin);
        w.CalcXMax = app::ValueOf(w.txtXmax);
    } else {
        w.XMin = app::ValueOf(w.txtXmin);
        w.XMax = app::ValueOf(w.txtXmax);
        w.CalcXMin = w.XMin;
        w.CalcXMax = w.XMax;
        w.XStep = app::ValueOf(w.cboStep);
        if (app::TextOf(w.cboYmin) != QLatin1String("Automatic")) w.YAxisMin = app::ValueOf(w.cboYmin);
        if (app::TextOf(w.cboYmax) != QLatin1String("Automatic")) w.YAxisMax = app::ValueOf(w.cboYmax);
    }
    // "Stop calculation" is there from the first visit of the event loop on: sizing the arrays of
    // a long sweep or a fine grid visits it already, and hears a Stop.
    if (w.cmdStop) {
        w.cmdStop->setVisible(true);
        w.cmdStop->setEnabled(true);
        makeDefault(w.cmdStop, true);
    }
    if (g < selection::FamilyImpulseResponse) {
        c.FilledBox(12000, 1900, 15000, 2000, platform::vbWhite);
        c.ForeColor = platform::vbBlack;
        w.ProgressDrawn = w.ProgressPercent = 0;
        Array_Size(w);
    }
    w.OuterIndex2 = 1;
    w.OuterSizeIndex = 1;
    w.YDataMin = w.PrevYAxisMin;
    w.YDataMax = w.PrevYAxisMax;
    if (w.PlotType == PlotNew) {
        w.CalcXMin = w.XMin;
        w.CalcXMax = w.XMax;
    }
    c.ForeColor = platform::vbBlack;
    if (w.Frame6 && w.Frame6->isVisible() && w.width() * platform::TwipsPerPixel <= 15825) selection::cmdInfo_Click(w);
    w.OrderLoop = 0;
    if (g < selection::FamilyImpulseResponse && w.txtProgress) {
        if (w.CalcType == MethodRayleigh || w.CalcType == MethodDiffraction) {
            w.txtProgress->setVisible(false);
        } else {
            w.txtProgress->setText(QStringLiteral("0% complete"));
            w.txtProgress->setVisible(true);
        }
    }
    for (QWidget* x : std::initializer_list<QWidget*>{w.txtLambda, w.txtRadius, w.txtRefractReal, w.txtRefractImag,
                                                      w.txtRefractMedium, w.cboStep})
        app::SetBackColor(x, platform::vbWhite);
    app::SetBackColor(w.optMono, platform::ButtonFace());
    app::SetBackColor(w.optDisp, platform::ButtonFace());

    const auto evaluateMaterials = [&w] {
        materials::RefRel(w, w.Wavelength);
        w.MediumRI = app::MediumIndexInBox(w);
        // No medium index yet: vacuum, before any size parameter is formed from it.
        if (w.MediumRI == 0) w.MediumRI = 1;
        w.RelIndexReal = app::SphereIndexRealInBox(w) / w.MediumRI;
        w.RelIndexImag = app::SphereIndexImagInBox(w) / w.MediumRI;
    };
    bool evaluated = false;
    if (!(g == selection::FamilyWavelength && sub == selection::wavelength::DebyeAnalysis)) {
        app::ReadWavelength(w);
        // A sweep over the wavelength hides the wavelength box: what a graph before left there
        // (a wavelength its material is refused at) is no wavelength of this run, which starts
        // at the first of its x axis (nm).
        const bool sweepsWavelength = g == selection::FamilyWavelength ||
                                      g == selection::FamilyEfficiencyVsWavelength ||
                                      selection::SweepAgainstWavelength(g, sub);
        if (sweepsWavelength && !app::ShownToUser(w.txtLambda) && app::ValueOf(w.txtXmin) > 0)
            w.Wavelength = app::ValueOf(w.txtXmin) / 1000;
        if (w.CalcType != MethodCoatedSphere && w.CalcType != MethodInhomogeneous) {
            evaluateMaterials();
            evaluated = true;
        }
    }
    if (w.MediumRI == 0) w.MediumRI = 1;
    // The coated sphere and the inhomogeneous sphere evaluate no medium here: the inhomogeneous
    // sphere is in vacuum, not in the medium an earlier run (a map over wavelengths) left.
    if (w.CalcType == MethodInhomogeneous) w.MediumRI = app::MediumIndexOfRun(w);
    if (g < selection::FamilyLeeDiagram) {
        const double radiusEvaluated = w.MeanRadius;
        w.MeanRadius = app::RadiusFromSizeBox(w, w.Wavelength, w.MediumRI);
        // A metal's size correction takes the radius of this run, not the one an earlier run
        // left: the metal again at the radius the size box gives (the other models take no
        // radius, and their messages are not shown twice).
        if (evaluated && materials::IndexTakesRadius(w) && w.MeanRadius != radiusEvaluated) {
            evaluateMaterials();
            w.MeanRadius = app::RadiusFromSizeBox(w, w.Wavelength, w.MediumRI);
        }
    }
    if (g < selection::FamilyImpulseResponse) {
        w.RunStartTime = platform::Timer();
        w.RunStartMonotonic = platform::MonotonicSeconds();
    }

    // The path of the graph family.
    if (g == selection::FamilyAngle && sub == selection::angle::Contour) {
        TwoAngleContour(w);
    } else if (g < selection::FamilyWavelength || g == selection::FamilyLeeDiagram ||
               (g >= selection::FamilyMapAngleVsIndex && g <= selection::FamilyMapAngleVsWavelength)) {
        AngleOneWavelength(w);
    } else if (g >= selection::FamilyWavelength && g <= selection::FamilyScatteredPower) {
        ParameterSweep(w);
    } else if (g == selection::FamilyImpulseResponse ||
               (g >= selection::FamilyMapQVsIndexAndSize && g <= selection::FamilyMapTwoParameter)) {
        Overplot_Map(w);
    } else if (g >= selection::FamilyVolPosition && g <= selection::FamilyVolRadius) {
        particles::Volume1(w);
        return endSteps(w);
    } else {
        ParameterSweep(w);
    }
    if (w.SkipToCompletionAfterTime) {
        w.SkipToCompletionAfterTime = false;
        return completionAfterTime(w);
    }
    completion(w);
}

// ---- paths of later graph families ----------------------------------------------------------

bool PathAvailable(const app::MainWindow& w)
{
    const int g = w.GraphType, sub = w.GraphSubType;
    if (g == selection::FamilyInternalField || g == selection::FamilyMapMobiusShift) return true;
    if (g == selection::FamilyAngle) return true;
    if (g >= selection::FamilyVolPosition && g <= selection::FamilyVolRadius) return true;
    if (g == selection::FamilyLeeDiagram) return true;
    if (g >= selection::FamilyMapAngleVsIndex && g <= selection::FamilyMapTwoParameter) return true;
    if (g == selection::FamilyImpulseResponse) return true;
    if (g < selection::FamilyWavelength || g > selection::FamilyScatteredPower) return false;
    // The coefficient graphs draw with routines not built yet.
    if (g == selection::FamilyConvergence && sub != selection::convergence::Series &&
        sub != selection::convergence::MieAnBn && sub != selection::convergence::DebyeR121)
        return false;
    return true;
}

}  // namespace run
