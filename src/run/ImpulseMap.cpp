// The impulse-response map: one column per frequency bin of the pulse's band, each an angle
// calculation at the bin's wavelength weighted by the pulse spectrum; after the loop every angle
// row goes back to time. A stop keeps nothing: a map half in frequency and half in time, or a
// spectrum with missing bins, would be drawn as a response that never happened.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "app/Inputs.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "coated/Dialogs.h"
#include "debye/Dialogs.h"
#include "graph/Graph.h"
#include "graph/Mouse.h"
#include "maps/Maps.h"
#include "materials/Materials.h"
#include "materials/RefRel.h"
#include "numerics/Constants.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "run/ImpulseRun.h"
#include "run/Internal.h"
#include "run/Methods.h"
#include "run/Run.h"
#include "selection/Selection.h"
#include "timedomain/Dialogs.h"

namespace run {

namespace {

using app::IsChecked;

// The wavelengths "Limit wavelengths?" keeps; every column is computed when it is unticked.
bool outsideLimit(const app::MainWindow& w)
{
    const auto* d = w.dlogPartial;
    if (!d || !IsChecked(d->chkWavelength)) return false;
    return app::ValueOf(d->txtLambdaMin) / 1000 > w.Wavelength || app::ValueOf(d->txtLambdaMax) / 1000 < w.Wavelength;
}

void stepLine(app::MainWindow& w)
{
    platform::Canvas& cv = w.canvas();
    cv.Print(QStringLiteral("Step: ") + platform::Str(w.ColumnLoop) + QStringLiteral(" ") +
             QStringLiteral("   Wavelength = ") + platform::Format(w.Wavelength, QStringLiteral("#,##0.######")) +
             QStringLiteral(" ") + QString(QChar(0xB5)) + QStringLiteral("m"));
}

void clearMaps(app::MainWindow& w)
{
    for (FloatGrid* f : {&w.MapPerp, &w.MapPerpG, &w.MapPerpB, &w.MapPar, &w.MapParG, &w.MapParB})
        std::fill(f->data.begin(), f->data.end(), 0.f);
}

// The light's travel time (fs) across the sphere's diameter at 0.3 micrometres per fs.
double travelTimeFs(const app::MainWindow& w)
{
    if (w.CalcType == MethodCoatedSphere) return 2 * w.ShellRadius / 0.3;
    return 2 * w.MeanRadius / 0.3 * w.MediumRI;
}

}  // namespace

void ImpulseMapRun(app::MainWindow& w)
{
    platform::Canvas& cv = w.canvas();
    const timedomain::Pulse& pulse = w.ImpulsePulse;
    w.ImpulseReady = 0;

    // The angle grid: the rows are the angles shown, with no margin for the sun's disc.
    if (!MapAngleGrid(w)) return;
    w.CalcFirst = w.XFirst;
    w.CalcLast = w.XLast;
    w.ColumnFirst = pulse.ImpulseFirstIndex;
    w.ColumnLast = pulse.ImpulseLastIndex;
    // The run's grid is the kept pulse's, whatever a Fourier view did to the shared count since.
    w.FftPoints = pulse.settings.points;
    w.TimeStep = pulse.TimeStep;

    Array_Size(w);
    const int N = pulse.settings.points;
    if (N < 2 || w.MapPerp.cols != N + 1 || w.ColumnFirst < 1) return;

    const std::size_t size = std::size_t(std::max(w.CalcLast, 0)) + 1;
    w.ColourSumPerp.redim(1, w.CalcLast + 1);
    w.ColourSumPar.redim(1, w.CalcLast + 1);
    graph::LineColour(w);
    double lr = w.LineRed / 255, lg = w.LineGreen / 255, lb = w.LineBlue / 255;
    if (IsChecked(w.mnuBlackLine) || IsChecked(w.mnuGreyLine) || (lr <= 0 && lg <= 0 && lb <= 0)) lr = lg = lb = 1;
    cv.ForeColor = platform::vbBlack;

    w.ProgressDrawn = 0;
    if (w.txtProgress) {
        w.txtProgress->setText(QStringLiteral("0% complete"));
        w.txtProgress->setVisible(true);
    }
    cv.FilledBox(12000, 1900, 15000, 2000, platform::vbWhite);

    const auto* dlg = w.dlogImpulse;
    bool stopped = false;
    const int last = w.ColumnLast;
    for (w.ColumnLoop = w.ColumnFirst; w.ColumnLoop <= last; ++w.ColumnLoop) {
        MapColumnProgress(w);
        platform::DoEvents();
        if (w.PlotType == PlotStop) {
            stopped = true;
            break;
        }
        const int c = w.ColumnLoop;
        const double s = dlg ? app::ValueOf(dlg->cboN) : pulse.settings.samplingFactor;
        w.Wavelength = ImpulseColumnWavelength(N, c, s > 0 ? s : 1, app::ValueOf(w.txtLambda));
        if (w.CalcType < MethodCoatedSphere) {
            w.RelIndexReal = materials::RefRel(w, w.Wavelength);
            w.RelIndexImag = w.RefRelImag;
        }
        w.SizeParam = w.MeanRadius * numerics::kTwoPi / w.Wavelength * w.MediumRI;
        w.WaveNumber = w.MediumRI * numerics::kTwoPi / (w.Wavelength * 1e-6);
        w.WaveNumberSq = w.WaveNumber * w.WaveNumber;
        w.S1Amp.assign(size, numerics::ComplexPair{0.0, 0.0});
        w.S2Amp.assign(size, numerics::ComplexPair{0.0, 0.0});
        w.MaxBoth = w.MaxPerp = w.MaxPar = w.MaxUnpol = 0;
        cv.FilledBox(9200, 2700, 13000, 3070, platform::ButtonFace());
        cv.ForeColor = platform::vbBlack;
        cv.CurrentX = 9200;
        cv.CurrentY = 2700;
        if (outsideLimit(w)) continue;
        stepLine(w);
        if (ComputesMapColumn(w.CalcType)) {
            MapCoatedRadii(w);
            CallMethod(w, w.S1Amp, w.S2Amp);
            if (w.PlotType == PlotStop) {
                stopped = true;
                break;
            }
        }

        // The column as an angle map first, so that the run shows its progress in colour.
        const int top = std::min<int>(w.CalcLast, int(w.S1Amp.size()) - 1);
        for (int j = w.CalcFirst; j <= top; ++j) {
            const auto& s1 = w.S1Amp[std::size_t(j)];
            const auto& s2 = w.S2Amp[std::size_t(j)];
            const double a = s1[0] * s1[0] + s1[1] * s1[1], b = s2[0] * s2[0] + s2[1] * s2[1];
            w.ColourSumPerp(1, j) = a;
            w.ColourSumPar(1, j) = b;
            w.MaxPerp = std::max(w.MaxPerp, a);
            w.MaxPar = std::max(w.MaxPar, b);
            w.MaxUnpol = std::max(w.MaxUnpol, (a + b) / 2);
            w.MaxBoth = std::max({w.MaxBoth, a, b});
            const int r = j - w.CalcFirst;
            if (!w.MapPerp.inside(r, c)) continue;
            w.MapPerp(r, c) = float(a * lr);
            w.MapPerpG(r, c) = float(a * lg);
            w.MapPerpB(r, c) = float(a * lb);
            w.MapPar(r, c) = float(b * lr);
            w.MapParG(r, c) = float(b * lg);
            w.MapParB(r, c) = float(b * lb);
        }
        w.f3maxmax = std::max(w.MaxBoth, w.f3maxmax);
        maps::DrawMapColumn(w, c);
        ImpulseWeightColumn(w, c, w.WaveNumber);
    }

    if (w.txtProgress) w.txtProgress->setVisible(false);
    cv.FilledBox(12000, 1900, 15000, 2000, cv.BackColor);
    cv.ForeColor = platform::vbBlack;

    if (!stopped) {
        const bool zeroRef = dlg && IsChecked(dlg->chkTimeRef);
        const std::int32_t shift = ImpulseTimeShift(N, zeroRef, travelTimeFs(w), w.TimeStep);
        w.ColumnFirst = shift;
        stopped = !ImpulseTimePasses(w, shift);
    }
    if (stopped) {
        clearMaps(w);
        w.PlotType = PlotStop;
    } else {
        w.ImpulseAxisMode = 2;
        w.ImpulseReady = 1;
    }
    materials::txtLambda_change(w);
}

}  // namespace run
