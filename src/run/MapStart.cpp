// "New plot" for the two-dimensional families: the cleared window, the range of the swept
// quantity, the three map panels with their axes and titles, then the run of the whole map, or
// of a Lee diagram column by column.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "app/Inputs.h"
#include "app/MainWindow.h"
#include "app/State.h"
#include "app/Widgets.h"
#include "maps/Dialogs.h"
#include "maps/Maps.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "run/Internal.h"
#include "run/Run.h"
#include "selection/GraphFamily.h"

namespace run {

namespace {

namespace lee = selection::lee;

// A zero lower end of a sweep: the smallest single-precision step above it, so that geometric
// steps and logarithmic axes never meet zero.
float lowerEnd(double v) { return v == 0 ? 1e-12f : float(v); }

}  // namespace

void PrintMapElapsed(app::MainWindow& w)
{
    platform::Canvas& cv = w.canvas();
    double t = platform::Timer() - w.RunStartTime;
    while (t < 0) t += 86400;
    cv.FilledBox(0.92 * w.GraphWidth, w.GraphHeight + 600, w.GraphWidth + 500, w.GraphHeight + 750, cv.BackColor);
    cv.CurrentX = 0.95 * w.GraphWidth;
    cv.CurrentY = w.GraphHeight + 600;
    cv.ForeColor = platform::vbRed;
    cv.Print(platform::Format(t, QStringLiteral("#0.##")));
}

namespace {

void leeSteps(app::MainWindow& w)
{
    platform::Canvas& cv = w.canvas();
    const int sub = w.GraphSubType;
    const bool mobius = sub == lee::MobiusAz || sub == lee::MobiusH;
    if (mobius) {
        if (w.txtRadius) w.txtRadius->setVisible(true);
        const bool mono = app::IsChecked(w.optMono);
        if (w.txtAngle) w.txtAngle->setVisible(mono);
        if (w.Label19) w.Label19->setVisible(mono);
    } else {
        w.StepRatio = LeeColumnRatio(w);
    }
    w.ProgressDrawn = w.ProgressPercent = 0;  // the grids are cleared with visits of the event loop
    Array_Size(w);
    // The rows the grid was sized for: a column under a beam computes its angles on past 180
    // degrees, which the diagram (its redraw and its file) does not hold.
    const int lastRow = w.CalcLast;
    cv.FilledBox(12000, 1900, 15000, 2000, platform::vbWhite);
    if (w.txtProgress) {
        w.txtProgress->setText(QStringLiteral("0% complete"));
        w.txtProgress->setVisible(true);
    }
    const int E = int(std::nearbyint(w.NumColumns));
    for (w.ColumnLoop = 0; w.ColumnLoop <= E; ++w.ColumnLoop) {
        // A stop keeps the columns completed before it.
        if (w.PlotType == PlotStop) break;
        const int c = w.ColumnLoop;
        QString line;
        if (sub == lee::Radius) {
            w.MeanRadius = std::pow(w.StepRatio, c) * w.ScanMin;
            line = QStringLiteral("   Radius = ") + platform::Format(w.MeanRadius, QStringLiteral("#,##0.####"));
        } else if (sub == lee::RefractiveIndex) {
            w.SphereRIReal = (double(w.ScanMax) - w.ScanMin) * c / w.NumColumns + w.ScanMin;
            if (w.txtRefractReal) w.txtRefractReal->setText(platform::Str(w.SphereRIReal).trimmed());
            w.RefRelImag = app::ValueOf(w.txtRefractImag);
            w.MediumRI = app::ValueOf(w.txtRefractMedium);
        } else if (sub == lee::MobiusAz) {
            w.MobiusAzimuth = w.SecondStepA * c + w.SecondMinA;
            if (w.dlogMobius) w.dlogMobius->txtAzimuth->setText(platform::Str(w.MobiusAzimuth).trimmed());
            line = QStringLiteral("   Azimuth = ") + platform::Format(w.MobiusAzimuth, QStringLiteral("#,##0.####"));
        } else if (sub == lee::MobiusH) {
            w.MobiusElevation = w.SecondStepB * c + w.SecondMinB;
            if (w.dlogMobius) w.dlogMobius->txtSunElevation->setText(platform::Str(w.MobiusElevation).trimmed());
            line =
                QStringLiteral("   Elevation = ") + platform::Format(w.MobiusElevation, QStringLiteral("#,##0.####"));
        }
        if (sub != lee::RefractiveIndex) {
            cv.FilledBox(9200, 2700, 13000, 3100, platform::ButtonFace());
            cv.ForeColor = platform::vbBlack;
            cv.CurrentX = 9200;
            cv.CurrentY = 2700;
            cv.Print(QStringLiteral("Step: ") + platform::Str(c) + QStringLiteral(" ") + line);
        }
        w.WavelengthIndex = 1;
        Overplot(w);
        platform::DoEvents();
    }
    w.CalcLast = std::min(w.CalcLast, lastRow);
    // The logo once on the finished (or stopped) diagram: each column's run ends like a whole
    // run, and a stamp per column would print the text over itself ever darker.
    maps::LogoLee(w);
    if (w.txtProgress) w.txtProgress->setVisible(false);
    cv.FilledBox(12000, 1900, 15000, 2000, cv.BackColor);
    PrintMapElapsed(w);
    if (w.cmdSimulation) {
        w.cmdSimulation->setVisible(true);
        w.cmdSimulation->setEnabled(true);
    }
    w.LoadingFile = 0;
}

}  // namespace

double LeeColumnRatio(const app::MainWindow& w)
{
    const float lo = lowerEnd(app::ValueOf(w.txtRadius)), hi = float(app::ValueOf(w.txtRmax));
    return std::pow(double(hi) / lo, 1.0 / app::ValueOf(w.txtRstep));
}

bool MapFamily(int g)
{
    return g >= selection::FamilyImpulseResponse && g <= selection::FamilyMapMobiusShift &&
           g != selection::FamilyInternalField && g != selection::FamilyMapMobiusShift;
}

QStringList MapRangeTexts(const app::MainWindow& w)
{
    QStringList texts;
    for (const QWidget* c : {static_cast<const QWidget*>(w.txtF9_min), static_cast<const QWidget*>(w.txtF9_max),
                             static_cast<const QWidget*>(w.txtF9_step), static_cast<const QWidget*>(w.txtXmin),
                             static_cast<const QWidget*>(w.txtXmax), static_cast<const QWidget*>(w.cboStep),
                             static_cast<const QWidget*>(w.txtRadius), static_cast<const QWidget*>(w.txtRmax),
                             static_cast<const QWidget*>(w.txtRstep)})
        texts.push_back(app::TextOf(c));
    return texts;
}

void NewPlotMaps(app::MainWindow& w)
{
    platform::Canvas& cv = w.canvas();
    const int g = w.GraphType, sub = w.GraphSubType;
    cv.Cls();
    w.SetupState = app::RecalcNeeded;
    w.RunStartTime = platform::Timer();
    if (g == selection::FamilyLeeDiagram) {
        // The radius Lee diagram sweeps the radius boxes, as its labels and axis say.
        w.ScanMin = lowerEnd(app::ValueOf(w.txtRadius));
        w.ScanMax = float(app::ValueOf(w.txtRmax));
        w.NumColumns = app::ValueOf(w.txtRstep);
        if (sub != lee::Radius) w.MeanRadius = app::ValueOf(w.txtAngle);
        if (sub == lee::MobiusAz) {
            w.SecondMinA = w.ScanMin == 1e-12f ? 0.f : w.ScanMin;
            w.SecondMaxA = w.ScanMax;
            w.SecondStepA = float(app::ValueOf(w.txtRstep));
            w.NumColumns = (double(w.SecondMaxA) - w.SecondMinA) / w.SecondStepA;
        } else if (sub == lee::MobiusH) {
            w.SecondMinB = w.ScanMin == 1e-12f ? 0.f : w.ScanMin;
            w.SecondMaxB = w.ScanMax;
            w.SecondStepB = float(app::ValueOf(w.txtRstep));
            w.NumColumns = (double(w.SecondMaxB) - w.SecondMinB) / w.SecondStepB;
        }
    } else if (g == selection::FamilyImpulseResponse) {
        w.ScanMin = float(w.ImpulseFirstIndex);
        w.ScanMax = float(w.ImpulseLastIndex);
    } else {
        w.ScanMin = lowerEnd(app::ValueOf(w.txtF9_min));
        w.ScanMax = float(app::ValueOf(w.txtF9_max));
        w.NumColumns = app::ValueOf(w.txtF9_step);
    }
    // Every map and Lee diagram, the Mobius ones included, has its angles in the angle boxes.
    w.MapAngleMin = app::ValueOf(w.txtXmin);
    w.MapAngleMax = app::ValueOf(w.txtXmax);
    maps::MapLayout(w);
    maps::MapFrames(w, w.ScanMin, w.ScanMax, w.MapAngleMin, w.MapAngleMax);
    if (g == selection::FamilyLeeDiagram) {
        leeSteps(w);
    } else {
        w.PlotType = PlotNew;
        Overplot(w);
    }
    // As the run leaves them: some maps step a size box through their columns.
    w.MapRunRanges = MapRangeTexts(w);
}

}  // namespace run
