// The run-time estimate of a Mie or Debye run: an empirical model of the work scaled by the
// speed measured on the first Mie run; a run of more than 1800 seconds is put to the user.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>
#include <cstdint>

#include "app/MainWindow.h"
#include "debye/Debye.h"
#include "numerics/Complex.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "run/Run.h"
#include "run/Widgets.h"

namespace run {

namespace {

constexpr double kTwoPi = 6.28318530717958;
constexpr double kPi = 3.14159265358979;

double planeWave(app::MainWindow& w, double r)
{
    const double N = w.NumWavelengths;
    double T = r * 0.006754 * N;
    if (r >= 10) T = N * (0.28 / r) + T;
    T = (valueOf(w.txtXmax) - valueOf(w.txtXmin)) * T / 180;
    T = T * 0.1 / valueOf(w.cboStep);
    if (w.NumWavelengths == 1) T = T * 0.65 / valueOf(w.txtLambda);
    else T = T * 0.515 / std::sqrt(double(w.BandMax) * double(w.BandMin));
    return T;
}

double distributionRadius(app::MainWindow& w, double r)
{
    const QString d = textOf(w.cboDistrib);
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
    w.x0 = valueOf(dlg ? dlg->txtBeamXF : nullptr);
    w.y0 = valueOf(dlg ? dlg->txtBeamYF : nullptr);
    w.z0 = valueOf(dlg ? dlg->txtBeamZF : nullptr);
    w.w0 = valueOf(dlg ? dlg->txtBeamWo : nullptr);
    w.BeamPhi = valueOf(dlg ? dlg->txtPhi : nullptr) * kPi / 180;
    w.BeamK = kTwoPi / w.Wavelength;
    w.BeamS = 1 / (w.BeamK * w.w0);
    const double x = r * kTwoPi / w.Wavelength;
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
    w.XMin = valueOf(w.txtXmin);
    w.XMax = valueOf(w.txtXmax);
    w.XStep = valueOf(w.cboStep);
    int32_t last = 0;
    if (!platform::tryCLng((w.XMax - w.XMin) / w.XStep + 1, last)) return 0;  // no angle grid to estimate
    w.XFirst = w.CalcFirst = 1;
    w.XLast = w.CalcLast = last;
    w.NumSAngles = w.XLast - w.XFirst + 2;
    const double M = double(w.Mmax) * w.Lmax;
    const double A = w.NumSAngles;
    double T = A * M * 9.3e-6 + M * 0.00206117;
    if (checked(w.optDisp)) T = w.DistFileRows * T;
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

void Duration(app::MainWindow& w)
{
    if (checked(w.mnuBatchFile)) return;
    double T = 0;
    const bool mieOrDebye = w.CalcType == 1 || w.CalcType == 2;
    if (w.GraphType == 1) {
        double r = valueOf(w.txtRadius);
        if (checked(w.mnuRadius)) r = valueOf(w.txtRadius);
        else if (checked(w.mnuDiameter)) r = valueOf(w.txtRadius) / 2;
        else if (checked(w.mnuRadiusX)) r = valueOf(w.txtLambda) * valueOf(w.txtRadius) / (w.MediumRI * kTwoPi);
        if (checked(w.optDisp)) r = distributionRadius(w, r);
        if (mieOrDebye && checked(w.mnuPlaneWave)) T = planeWave(w, r);
        if (mieOrDebye && checked(w.mnuGaussian)) T = gaussianBeam(w, r);
        if (checked(w.optDisp)) T = valueOf(w.cboN) * T;
    } else if (w.GraphType == 20) {
        w.ScanMin = float(valueOf(w.txtRadius));
        w.ScanMax = float(valueOf(w.txtRmax));
        w.NumColumns = valueOf(w.txtRstep);
        if (checked(w.optXLog)) w.StepRatio = std::pow(double(w.ScanMax) / w.ScanMin, 1 / w.NumColumns);
        T = 0;
        if (mieOrDebye) {
            const double r = std::sqrt(double(w.ScanMin) * w.ScanMax) * 2.2;
            T = planeWave(w, r);
            T = w.NumColumns * T;
            if (w.CalcType == 2) {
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
        c.FilledBox(0.99 * w.GraphWidth, w.GraphHeight + 400, 1.05 * w.GraphWidth, w.GraphHeight + 800);
        c.ForeColor = platform::vbBlue;
        c.CurrentX = 0.995 * w.GraphWidth;
        c.CurrentY = w.GraphHeight + 400;
        c.Print(platform::Format(w.SpeedCalibration, QStringLiteral("#0.####")));
        c.CurrentX = 0.995 * w.GraphWidth;
        c.CurrentY = w.GraphHeight + 600;
        c.Print(platform::Format(w.EstimatedDuration, QStringLiteral("#0.##")));
    }

    // TODO(subsystem 14): no question either while the batch results are saved (SaveMode 3).
    if (T > 1800) {
        w.DurationMessage = hoursAndMinutes(T) + QString(3, QChar(13)) + QStringLiteral("Do you want to continue ?");
        const int reply = platform::dialogs().MsgBox(w.DurationMessage, platform::vbYesNo, QStringLiteral("Long calculation !"));
        w.DurationReply = QString::number(reply);
        if (reply == platform::vbNo) w.ErrorFlag = 1;
    }
}

}  // namespace run
