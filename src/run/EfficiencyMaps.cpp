// The driver of the two-parameter maps: one scattering calculation per cell, column by column,
// the efficiencies (or cross-sections, or the intensity at one angle) kept per cell, and the
// finished map drawn by Replot.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <vector>

#include "app/App.h"
#include "app/CheckInputs.h"
#include "app/Inputs.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "coated/Dialogs.h"
#include "graph/Graph.h"
#include "maps/Maps.h"
#include "materials/RefRel.h"
#include "numerics/Constants.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "run/Internal.h"
#include "run/Methods.h"
#include "run/Run.h"
#include "run/StopPoll.h"
#include "selection/GraphFamily.h"
#include "selection/Selection.h"

namespace run {

namespace {

namespace mq = selection::mapQ;
namespace m2 = selection::mapTwo;

double roundEven(double v) { return std::nearbyint(v); }

// Which kind of value a cell of the map keeps.
enum class CellKind { Efficiency, CrossSection, Q1, FixedAngle };

CellKind cellKind(int g, int sub)
{
    if (g == selection::FamilyMapQVsIndexAndSize && sub == mq::Q1) return CellKind::Q1;
    if ((g == selection::FamilyMapQVsIndexAndSize && sub == mq::RI) ||
        (g == selection::FamilyMapTwoParameter && sub == m2::RealVsImag))
        return CellKind::FixedAngle;
    if (g == selection::FamilyMapTwoParameter && sub == m2::CRadiusWavelength) return CellKind::CrossSection;
    return CellKind::Efficiency;
}

bool byRadiusAndWavelength(int g, int sub)
{
    return g == selection::FamilyMapTwoParameter && (sub == m2::RadiusWavelength || sub == m2::CRadiusWavelength);
}

// One cell's two values and its Qabs, kept until the column is complete.
struct Cell {
    double perp = 0, par = 0;
};

void progress(app::MainWindow& w, int c)
{
    platform::Canvas& cv = w.canvas();
    w.ProgressPercent = w.NumColumns > 0 ? float(std::floor(100.0 * c / w.NumColumns)) : 0.f;
    if (w.ProgressDrawn + 1 < w.ProgressPercent) {
        cv.ForeColor = platform::RGB(0, 255, 192);
        if (w.txtProgress) w.txtProgress->setText(platform::Str(w.ProgressPercent).trimmed() + "% complete");
        cv.FilledBox(12000, 1900, 12000 + 30 * w.ProgressPercent, 2000);
        cv.ForeColor = platform::vbBlack;
        w.ProgressDrawn = w.ProgressPercent;
    }
}

void stepLine(app::MainWindow& w, int g, int c)
{
    platform::Canvas& cv = w.canvas();
    cv.FilledBox(9200, 2700, 13000, 3070, platform::ButtonFace());
    cv.ForeColor = platform::vbBlack;
    cv.CurrentX = 9200;
    cv.CurrentY = 2700;
    QString t = QStringLiteral("Step: ") + platform::Str(c) + QStringLiteral(" ");
    if (g == selection::FamilyMapQVsIndexAndSize)
        t += QStringLiteral("   Relative RI = ") + platform::Format(w.RelIndexReal, QStringLiteral("#,##0.####"));
    else t += QStringLiteral("   Imaginary RI = ") + platform::Format(w.RelIndexImag, QStringLiteral("#,##0.######"));
    cv.Print(t);
}

void efficiencyMap(app::MainWindow& w)
{
    const int g = w.GraphType, sub = w.GraphSubType;
    const int N = w.ColumnLast;
    const CellKind kind = cellKind(g, sub);
    const bool rw = byRadiusAndWavelength(g, sub);
    const double fMin = app::ValueOf(w.txtF9_min), fMax = app::ValueOf(w.txtF9_max);
    const double fixed = app::ValueOf(w.txtF9_fixed);

    w.PointsPer90 = 2;
    w.CalcFirst = w.CalcLast = 1;
    w.WaveNumberSq = 1;
    w.NumColumns = N;
    w.MapXMax = app::ValueOf(w.txtXmax);
    w.MapXMin = app::ValueOf(w.txtXmin);
    w.MapXStep = app::ValueOf(w.cboStep);
    const double q = std::pow(w.MapXMax / w.MapXMin, 1.0 / w.MapXStep);
    if (g == selection::FamilyMapTwoParameter) w.StepRatio = q;
    const int rowsTop = int(roundEven(w.MapXStep + 1));
    w.ColourSumPerp.redim(int(roundEven(w.NumColumns + 1)), rowsTop);
    w.ColourSumPar.redim(int(roundEven(w.NumColumns + 1)), rowsTop);
    if (g != selection::FamilyMapTwoParameter || sub == m2::RealVsImag) w.MapTickStep = q;
    Array_Size(w);
    w.MaxBoth = w.MaxPerp = w.MaxPar = w.MaxUnpol = 0;
    if (kind == CellKind::FixedAngle) {
        app::AngleDelta(w);
        w.CalcFirst = w.CalcLast = w.SelAngleFirst;
    }
    w.ProgressDrawn = 0;
    if (w.txtProgress) {
        w.txtProgress->setText(QStringLiteral("0% complete"));
        w.txtProgress->setVisible(true);
    }
    w.canvas().FilledBox(12000, 1900, 15000, 2000, platform::vbWhite);

    const int K = int(std::floor(w.MapXStep));
    std::vector<Cell> column(std::size_t(K) + 1);
    const double nMedium = app::ValueOf(w.txtRefractMedium);
    const bool xLog = app::IsChecked(w.optXLog);
    const int lastColumn = int(roundEven(w.NumColumns));

    for (w.ColumnLoop = 0; w.ColumnLoop <= lastColumn; ++w.ColumnLoop) {
        platform::DoEvents();
        // A stop keeps the columns already complete and never stores the one it interrupts.
        if (w.PlotType == PlotStop) break;
        const int c = w.ColumnLoop;
        progress(w, c);
        const double v = fMin + (fMax - fMin) * c / N;
        if (g == selection::FamilyMapQVsIndexAndSize || g == selection::FamilyMapQVsImagIndexAndSize) {
            w.SphereRIReal = g == selection::FamilyMapQVsIndexAndSize ? v : fixed;
            w.SphereRIImag = g == selection::FamilyMapQVsIndexAndSize ? fixed : v;
            w.MediumRI = nMedium;
            w.RelIndexReal = w.SphereRIReal / w.MediumRI;
            w.RelIndexImag = w.SphereRIImag / w.MediumRI;
        } else if (rw) {
            w.Wavelength = v / 1000;
        } else {
            w.SizeParam = fixed;
            w.MeanRadius = w.SizeParam * w.Wavelength / (2 * numerics::kPi * nMedium);
            w.SphereRIReal = v;
        }
        double maxBoth = 0;
        double maxPerp = w.MaxPerp, maxPar = w.MaxPar, maxUnpol = w.MaxUnpol;
        int peaks[6] = {w.QextPeakRow, w.QextPeakCol, w.QscaPeakRow, w.QscaPeakCol, w.QabsPeakRow, w.QabsPeakCol};
        int counter = -1;
        bool stopped = false;
        for (int k = 0; k <= K; ++k) {
            const double a = w.MapXMax / std::pow(q, k);
            if (kind == CellKind::FixedAngle && g == selection::FamilyMapQVsIndexAndSize) {
                ++counter;
                w.SizeParam = xLog ? w.MapXMin * std::pow(q, k) : w.MapXMin + (w.MapXMax - w.MapXMin) * k / w.MapXStep;
                w.MeanRadius = w.SizeParam * w.Wavelength / (2 * numerics::kPi * w.MediumRI);
            } else if (g == selection::FamilyMapQVsIndexAndSize || g == selection::FamilyMapQVsImagIndexAndSize) {
                w.SizeParam = a;
                w.MeanRadius = w.SizeParam * w.Wavelength / (2 * numerics::kPi * w.MediumRI);
            } else if (rw) {
                w.MeanRadius = a;
                w.RelIndexReal = materials::RefRel(w, w.Wavelength);
                w.RelIndexImag = w.RefRelImag;
                w.SizeParam = 2 * numerics::kPi * w.MeanRadius * w.MediumRI / w.Wavelength;
            } else {
                w.SphereRIImag = a;
                w.MediumRI = nMedium;
                w.RelIndexReal = w.SphereRIReal / w.MediumRI;
                w.RelIndexImag = w.SphereRIImag / w.MediumRI;
            }
            // The step line names the column only: the same text for every row is drawn once.
            if (k == 0 && (g == selection::FamilyMapQVsIndexAndSize || g == selection::FamilyMapQVsImagIndexAndSize))
                stepLine(w, g, c);
            if (kind != CellKind::FixedAngle) w.CalcFirst = w.CalcLast = 1;
            if (w.CalcType == MethodCoatedSphere && w.dlogCoatedSphere) {
                const auto* d = w.dlogCoatedSphere;
                w.ShellRadius = w.MeanRadius;
                const double core = app::ValueOf(d->txtCoreRadius), shell = app::ValueOf(d->txtShellRadius);
                if (app::IsChecked(d->optFixedShell)) w.CoreRadius = w.MeanRadius - (shell - core);
                else if (app::IsChecked(d->optFixedRatio)) w.CoreRadius = w.MeanRadius * core / shell;
                else if (app::IsChecked(d->optFixedCore)) w.CoreRadius = core;
            }
            CallMethod(w, w.S1Amp, w.S2Amp);
            // A column of many small cells yields between them as well.
            if (PollStop(w)) {
                stopped = true;
                break;
            }
            Cell& cell = column[std::size_t(k)];
            const double qext = w.QextResult, qsca = w.QscaResult;
            switch (kind) {
                case CellKind::Efficiency:
                case CellKind::CrossSection: {
                    double e = qext, s = qsca;
                    if (kind == CellKind::CrossSection) {
                        const double area = numerics::kPi * w.MeanRadius * w.MeanRadius * 1e-12;
                        e *= area;
                        s *= area;
                    }
                    cell = {e, s};
                    const double ab = e - s;
                    if (e > maxPerp) maxPerp = e, peaks[0] = k, peaks[1] = c;
                    if (s > maxPar) maxPar = s, peaks[2] = k, peaks[3] = c;
                    if (ab > maxUnpol) maxUnpol = ab, peaks[4] = k, peaks[5] = c;
                    break;
                }
                case CellKind::Q1:
                    cell = {qext / w.SizeParam, (1 - w.GResult) * qsca};
                    if (qsca > maxBoth) maxBoth = qsca;
                    break;
                case CellKind::FixedAngle: {
                    const std::size_t i = std::size_t(std::max(0, w.CalcFirst));
                    if (i >= w.S1Amp.size() || i >= w.S2Amp.size()) break;
                    const double ip = w.S1Amp[i][0] * w.S1Amp[i][0] + w.S1Amp[i][1] * w.S1Amp[i][1];
                    const double il = w.S2Amp[i][0] * w.S2Amp[i][0] + w.S2Amp[i][1] * w.S2Amp[i][1];
                    cell = {ip, il};
                    if (ip > maxBoth) maxBoth = ip;
                    if (il > maxBoth) maxBoth = il;
                    break;
                }
            }
        }
        if (stopped) break;
        // The column is complete: it becomes part of the map.
        for (int k = 0; k <= K; ++k) {
            const Cell& cell = column[std::size_t(k)];
            w.ColourSumPerp(1, k + 1) = cell.perp;
            w.ColourSumPar(1, k + 1) = cell.par;
            if (w.MapPerp.inside(k, c)) {
                w.MapPerp(k, c) = float(cell.perp);
                w.MapPar(k, c) = float(cell.par);
            }
        }
        w.MaxPerp = maxPerp;
        w.MaxPar = maxPar;
        w.MaxUnpol = maxUnpol;
        w.QextPeakRow = peaks[0], w.QextPeakCol = peaks[1], w.QscaPeakRow = peaks[2];
        w.QscaPeakCol = peaks[3], w.QabsPeakRow = peaks[4], w.QabsPeakCol = peaks[5];
        w.MaxBoth = maxBoth;
        w.MapMarkCount = counter;
        if (w.MaxBoth > w.f3maxmax) w.f3maxmax = w.MaxBoth;
        maps::DrawMapColumn(w, c);
    }
    if (w.txtProgress) w.txtProgress->setVisible(false);
    w.canvas().FilledBox(12000, 1900, 15000, 2000, w.canvas().BackColor);
    w.canvas().ForeColor = platform::vbBlack;
}

}  // namespace

bool MapRunRefused(app::MainWindow& w)
{
    const int g = w.GraphType, sub = w.GraphSubType;
    auto refuse = [&](QWidget* box, const QString& text) {
        if (box) app::SetBackColor(box, platform::RGB(255, 0, 0));
        platform::dialogs().MsgBox(text, platform::vbOKOnly, QStringLiteral("Error"));
        w.ErrorFlag = 1;
        return true;
    };
    const bool fixedShell =
        w.CalcType == MethodCoatedSphere && w.dlogCoatedSphere && app::IsChecked(w.dlogCoatedSphere->optFixedShell);
    auto coating = [&] {
        const auto* d = w.dlogCoatedSphere;
        return app::ValueOf(d->txtShellRadius) - app::ValueOf(d->txtCoreRadius);
    };
    // The Mobius Lee diagrams step their angle by the step box: no step, no columns.
    if (g == selection::FamilyLeeDiagram && (sub == selection::lee::MobiusAz || sub == selection::lee::MobiusH) &&
        !(app::ValueOf(w.txtRstep) > 0))
        return refuse(w.txtRstep, QStringLiteral("The step must be greater than zero"));
    // The angle maps over radius or diameter: the smallest sphere must keep a core.
    if (g == selection::FamilyMapAngleVsSize && fixedShell && sub != selection::mapSize::SizeParameter) {
        const double lo = std::min(app::ValueOf(w.txtF9_min), app::ValueOf(w.txtF9_max));
        const double radius = sub == selection::mapSize::Diameter ? lo / 2 : lo;
        if (radius - coating() <= 0)
            return refuse(w.txtF9_min, QStringLiteral("The core radius must be greater than zero"));
    }
    if (g < selection::FamilyMapQVsIndexAndSize || g > selection::FamilyMapTwoParameter) return false;
    switch (w.CalcType) {
        case MethodUnknown:
        case MethodAperture:
        case MethodVanDeHulst:
        case MethodBurgeroid:
        case MethodHeiligenschein:
        case MethodMultipleScattering:
            return refuse(w.cboType, methodName(w.CalcType) + QStringLiteral(" cannot calculate this map"));
        default: break;
    }
    if (app::ValueOf(w.txtXmin) <= 0)
        return refuse(w.txtXmin, QStringLiteral("The minimum value must be greater than zero"));
    if (fixedShell && byRadiusAndWavelength(g, sub)) {
        const double smallest = std::min(app::ValueOf(w.txtXmin), app::ValueOf(w.txtXmax));
        if (smallest - coating() <= 0)
            return refuse(w.txtXmin, QStringLiteral("The core radius must be greater than zero"));
    }
    return false;
}

void Overplot_Map(app::MainWindow& w)
{
    const int g = w.GraphType;
    w.ColumnLast = int(roundEven(app::ValueOf(w.txtF9_step)));
    w.MaxPerp = w.MaxPar = w.MaxUnpol = 0;
    double xMin = w.XMin, xMax = w.XMax;
    app::CheckInputs(w, xMin, xMax, w.YAxisMin, w.YAxisMax, w.ErrorFlag);
    if (w.ErrorFlag == 1) return;
    if (w.cboLee)
        w.cboLee->setCurrentText(g <= selection::FamilyImpulseResponse ? QStringLiteral("Normalised")
                                                                       : QStringLiteral("Absolute"));
    w.f3maxmax = w.f3maxmax3 = 0;
    if (g == selection::FamilyImpulseResponse) ImpulseMapRun(w);
    else if (g >= selection::FamilyMapQVsIndexAndSize && g <= selection::FamilyMapTwoParameter) efficiencyMap(w);
    else if (g >= selection::FamilyMapAngleVsIndex && g <= selection::FamilyMapAngleVsWavelength) AngleMapRun(w);

    platform::Canvas& cv = w.canvas();
    cv.ForeColor = platform::vbBlack;
    if (w.cboLee) {
        w.cboLee->setCurrentText(QStringLiteral("Absolute"));
        w.cboLee->setEnabled(false);
    }
    if (w.PlotType != PlotStop) {
        w.SetupState = app::GraphCurrent;
        graph::cmdReplot_Click(w);
    }
    PrintMapElapsed(w);
    if (w.Frame6 && w.Frame6->isHidden()) selection::cmdInfo_Click(w);
    w.SkipToCompletionAfterTime = false;
}

}  // namespace run
