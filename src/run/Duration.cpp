// The run-time estimate of a Mie or Debye run: an empirical model of the work scaled by the
// speed measured on the first Mie run; a run of more than 1800 seconds is put to the user.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>
#include <cstdint>

#include "app/Inputs.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "debye/Debye.h"
#include "numerics/Complex.h"
#include "numerics/Constants.h"
#include "numerics/MieAngleSums.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "run/Internal.h"
#include "run/Run.h"
#include "selection/GraphFamily.h"

namespace run {

namespace {

double planeWave(app::MainWindow& w, double r)
{
    const double N = w.NumWavelengths;
    double T = r * 0.006754 * N;
    if (r >= 10) T = N * (0.28 / r) + T;
    T = (app::ValueOf(w.txtXmax) - app::ValueOf(w.txtXmin)) * T / 180;
    T = T * 0.1 / app::ValueOf(w.cboStep);
    if (w.NumWavelengths == 1) T = T * 0.65 / app::WavelengthInBox(w);
    else T = T * 0.515 / std::sqrt(double(w.BandMax) * double(w.BandMin));
    return T;
}

double distributionRadius(app::MainWindow& w, double r)
{
    const QString d = app::TextOf(w.cboDistrib);
    auto at = [](const auto& v, int i) -> double {
        return i >= 0 && std::size_t(i) < v.size() ? double(v[std::size_t(i)]) : 0.0;
    };
    if (d == QLatin1String("Normal")) {
        const int half = int(platform::RoundHalfEven(w.NumSizes / 2.0));
        const double ra = (at(w.NormalDeviates, half) * w.RelativeSD + 1) * w.MeanRadius;
        const double rb = (at(w.NormalDeviates, w.NumSizes) * w.RelativeSD + 1) * w.MeanRadius;
        return std::sqrt(rb * ra);
    }
    if (d == QLatin1String("Log-normal")) return w.MeanRadius;
    if (d == QLatin1String("Gamma")) return std::sqrt(at(w.SizeRadii, w.NumSizes) * at(w.SizeRadii, 1));
    if (d == QLatin1String("Data from file")) {
        const auto& A = w.DistFileMode == 0 ? w.DistFileRMid : w.DistFileRMin;
        return (at(A, w.DistFileRows) + at(A, 1)) / 2;
    }
    if (d == QLatin1String("Marshall-Palmer") || d == QLatin1String("Power law"))
        return std::sqrt(w.RadiusMax * w.RadiusMin);
    return r;
}

double gaussianBeam(app::MainWindow& w, double r)
{
    auto* dlg = w.dlogGaussianBeam;
    w.x0 = app::ValueOf(dlg ? dlg->txtBeamXF : nullptr);
    w.y0 = app::ValueOf(dlg ? dlg->txtBeamYF : nullptr);
    w.z0 = app::ValueOf(dlg ? dlg->txtBeamZF : nullptr);
    w.w0 = app::ValueOf(dlg ? dlg->txtBeamWo : nullptr);
    w.BeamPhi = app::ValueOf(dlg ? dlg->txtPhi : nullptr) * numerics::kPi / 180;
    w.BeamK = numerics::kTwoPi / w.Wavelength;
    w.BeamS = 1 / (w.BeamK * w.w0);
    const double x = r * numerics::kTwoPi / w.Wavelength;
    int32_t lmax = 0;
    // Nothing sensible to estimate beyond ten million orders.
    if (!platform::tryCLng(std::pow(x, 1.0 / 3) * 4.05 + x + 2, lmax, 0, 10000000)) return 0;
    w.Lmax = w.NStop = lmax;
    w.BeamArrayB.assign(std::size_t(w.Lmax) + 1, numerics::ComplexPair{0.0, 0.0});
    w.BeamArrayC.assign(std::size_t(w.Lmax) + 1, numerics::ComplexPair{0.0, 0.0});
    const double rho = 2 * w.BeamS * std::sqrt((w.x0 * w.x0 + w.y0 * w.y0) / (w.w0 * w.w0));
    numerics::ComplexDiv(1, 0, 1, -2 * w.BeamS * w.z0 / w.w0, w.BeamArrayA[0], w.BeamArrayA[1]);
    for (int n = 1; n <= w.Lmax; ++n)
        numerics::ComplexMul((n + 0.5) * rho, 0, w.BeamArrayA[0], w.BeamArrayA[1], w.BeamArrayB[std::size_t(n)][0],
                             w.BeamArrayB[std::size_t(n)][1]);
    if (w.MmaxEdited == 0) {
        const auto& B = w.BeamArrayB[std::size_t(w.Lmax)];
        double m = 7;
        if (B[0] >= 6.5) m = platform::RoundHalfEven((6.5 + 2 * std::fabs(B[1]) / B[0]) * std::sqrt(B[0]));
        int32_t half = 0;
        if (!platform::tryCLng(m / 2, half, 0, INT32_MAX)) return 0;  // no beam series to estimate
        w.Mmax = half;
    }
    w.XMin = app::ValueOf(w.txtXmin);
    w.XMax = app::ValueOf(w.txtXmax);
    w.XStep = app::ValueOf(w.cboStep);
    int32_t last = 0;
    if (!platform::tryCLng((w.XMax - w.XMin) / w.XStep + 1, last)) return 0;  // no angle grid to estimate
    w.XFirst = w.CalcFirst = 1;
    w.XLast = w.CalcLast = last;
    w.NumSAngles = w.XLast - w.XFirst + 2;
    const double M = double(w.Mmax) * w.Lmax;
    const double A = w.NumSAngles;
    double T = A * M * 9.3e-6 + M * 0.00206117;
    if (app::IsChecked(w.optDisp)) T = w.DistFileRows * T;
    return T;
}

QString hoursAndMinutes(double T)
{
    const double h = std::floor(T / 3600);
    const double m = platform::RoundHalfEven((T - h * 3600) / 60);
    const QString mins = platform::Trimmed(m);
    if (h < 1) return QStringLiteral("Expected duration is ") + mins + QStringLiteral(" minutes");
    if (h == 1) return QStringLiteral("Expected duration is 1 hour ") + mins + QStringLiteral(" minutes");
    return QStringLiteral("Expected duration is ") + platform::Trimmed(h) + QStringLiteral(" hours ") + mins +
           QStringLiteral(" minutes");
}

}  // namespace

void PrintSpeedFigures(app::MainWindow& w)
{
    platform::Canvas& c = w.canvas();
    c.ForeColor = platform::vbBlue;
    c.CurrentX = 0.995 * w.GraphWidth;
    c.CurrentY = w.GraphHeight + 400;
    c.Print(platform::Format(w.SpeedCalibration, QStringLiteral("#0.####")));
    c.CurrentX = 0.995 * w.GraphWidth;
    c.CurrentY = w.GraphHeight + 600;
    c.Print(platform::Format(w.EstimatedDuration, QStringLiteral("#0.##")));
    // The vector unit the Mie angle sums ran on, which the speed figure depends on.
    c.CurrentX = 0.995 * w.GraphWidth;
    c.CurrentY = w.GraphHeight + 800;
    c.Print(QString::fromLatin1(numerics::MieAngleKernelName()));
}

void Duration(app::MainWindow& w)
{
    if (app::IsChecked(w.mnuBatchFile)) return;
    double T = 0;
    const bool mieOrDebye = w.CalcType == MethodMie || w.CalcType == MethodDebye;
    if (w.GraphType == selection::FamilyAngle) {
        double r = app::RadiusFromSizeBox(w, app::WavelengthInBox(w), w.MediumRI);
        if (app::IsChecked(w.optDisp)) r = distributionRadius(w, r);
        if (mieOrDebye && app::IsChecked(w.mnuPlaneWave)) T = planeWave(w, r);
        if (mieOrDebye && app::IsChecked(w.mnuGaussian)) T = gaussianBeam(w, r);
        if (app::IsChecked(w.optDisp)) T = app::ValueOf(w.cboN) * T;
    } else if (w.GraphType == selection::FamilyLeeDiagram) {
        w.ScanMin = float(app::ValueOf(w.txtRadius));
        w.ScanMax = float(app::ValueOf(w.txtRmax));
        w.NumColumns = app::ValueOf(w.txtRstep);
        if (app::IsChecked(w.optXLog)) w.StepRatio = std::pow(double(w.ScanMax) / w.ScanMin, 1 / w.NumColumns);
        T = 0;
        if (mieOrDebye) {
            // Only the radius diagram sweeps the radius; the others sweep an index or an angle
            // for the sphere in the radius box of their own.
            const double r = w.GraphSubType == selection::lee::Radius ? std::sqrt(double(w.ScanMin) * w.ScanMax) * 2.2
                                                                      : app::ValueOf(w.txtAngle);
            T = planeWave(w, r);
            T = w.NumColumns * T;
            if (w.CalcType == MethodDebye) {
                T = 2.5 * T;
                debye::RaysCheck(w);
                T = w.RayCount * T;
            }
        }
    }
    T = w.SpeedCalibration * T / 0.08;
    if (!std::isfinite(T)) T = 0;
    w.EstimatedDuration = float(T);

    if (w.mnuHidden && w.mnuHidden->isVisible()) {
        platform::Canvas& c = w.canvas();
        c.ForeColor = c.BackColor;
        c.FilledBox(0.99 * w.GraphWidth, w.GraphHeight + 400, 1.05 * w.GraphWidth, w.GraphHeight + 1000);
        PrintSpeedFigures(w);
    }

    // A batch run has returned above: the question is for the user's own runs only, whatever
    // was saved last.
    if (T > 1800) {
        w.DurationMessage = hoursAndMinutes(T) + QString(3, QChar(13)) + QStringLiteral("Do you want to continue ?");
        const int reply =
            platform::dialogs().MsgBox(w.DurationMessage, platform::vbYesNo, QStringLiteral("Long calculation !"));
        w.DurationReply = QString::number(reply);
        if (reply == platform::vbNo) w.ErrorFlag = 1;
    }
}

}  // namespace run
