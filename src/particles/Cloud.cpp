// Single and double scattering by a cloud of the particles of the previous angle run.
#include <QComboBox>
#include <QLineEdit>
#include <cmath>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "graph/Graph.h"
#include "numerics/Constants.h"
#include "numerics/Trig.h"
#include "particles/Particles.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "run/StopPoll.h"
#include "selection/GraphFamily.h"

namespace particles {

namespace {

using numerics::kPi;

// The constant false lets a caller report, mark the faulty box red and leave in one return
// statement; a null box skips the colouring.
bool refuse(app::MainWindow& w, QWidget* box, const QString& text)
{
    if (box) app::SetBackColor(box, platform::vbRed);
    platform::dialogs().MsgBox(text, platform::vbOKOnly, QStringLiteral("Input error"));
    return false;
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4. Values
// that are not finite or not below 2e9 in size give -1, which keeps the conversion to int in
// range.
int roundEven(double v) { return std::isfinite(v) && std::fabs(v) < 2e9 ? int(std::nearbyint(v)) : -1; }

}  // namespace

// Returns false in two cases that out.refused tells apart: true for unusable input, false for a
// stop, which leaves the curves filled up to the angle reached.
bool CloudCurves(const CloudInput& in, CloudOutput& out)
{
    const double s = in.step, sp = in.sourceStep;
    out = CloudOutput{};
    // Both ends count, so 150 to 180 degrees at a step of 0.5 gives 61 angles.
    const double count = (in.angleMax - in.angleMin) / s + 1;
    // The conditions are stated positively and negated as a whole, so a NaN, which fails every
    // comparison, is refused too.
    if (!(std::isfinite(s) && s > 0 && std::isfinite(sp) && sp > 0 && std::isfinite(count) && count >= 1 &&
          count <= kMaxCloudAngles && in.N > 0 && std::isfinite(in.N) && in.Qext > 0 && in.radius > 0 &&
          in.wavelength > 0 && in.C1 && in.C2 && in.C3)) {
        out.refused = true;
        return false;
    }
    const int M = roundEven(count);
    out.M = M;
    // One element more than M, because results start at index 1; index 0 stays 0.
    for (auto* r : {&out.R1, &out.R2, &out.R3}) r->assign(std::size_t(std::max(M, 0)) + 1, 0.0);
    // Extinction per metre: N per cubic centimetre becomes per cubic metre, and the radius goes
    // from micrometres to metres. N = 50, Qext = 2 and radius 10 give about 0.0314.
    const double beta = in.N * 1e6 * in.Qext * kPi * (in.radius * 1e-6) * (in.radius * 1e-6);
    const double k = 2 * kPi / (in.wavelength * 1e-6);
    const double K1 = k * k * 1e4, K2 = k * k * K1;
    // beta is proportional to N, so N cancels in this ratio.
    const double NB = in.N / beta;
    const std::vector<double>* C[3] = {in.C1, in.C2, in.C3};
    std::vector<double>* R[3] = {&out.R1, &out.R2, &out.R3};
    const double dA = kPi / 180;
    // An angle beyond the source curves contributes nothing.
    auto value = [&](int c, std::size_t i) { return i < C[c]->size() ? (*C[c])[i] : 0.0; };
    for (int j = 1; j <= M; ++j) {
        if (in.stopRequested && in.stopRequested()) return false;
        const double theta = in.angleMin + (j - 1) * s;
        if (!in.dbl) {
            // Source curves hold 0 degrees at index 1: theta = 150 with a source step of 0.5 reads
            // index 301. The nearest point is taken, without interpolation.
            const std::size_t i = std::size_t(roundEven(theta / sp + 1));
            for (int c = 0; c < 3; ++c) (*R[c])[std::size_t(j)] = value(c, i) / K1 * NB;
            continue;
        }
        const double tr = theta * kPi / 180;
        // The direction of exit, a vector in the y-z plane at theta from the z axis. Its length of
        // 1e4 is divided out again through wl.
        const double wy = -1e4 * std::sin(tr), wz = 1e4 * std::cos(tr), wl = std::sqrt(wy * wy + wz * wz);
        double sum[3] = {0, 0, 0};
        // Sums over the direction between the two scatterings, in cells of 1 by 1 degree taken at
        // their midpoints: 180 x 360 = 64800 terms for one output angle.
        for (int a = 0; a < 180; ++a) {
            const double A = a + 0.5, ar = A * kPi / 180;
            const std::size_t i1 = std::size_t(roundEven(A / sp + 1));
            // Solid angle of one cell; the sine shrinks the cells towards the poles.
            const double weight = std::sin(ar) * dA * dA;
            for (int b = 0; b < 360; ++b) {
                const double br = (b + 0.5) * kPi / 180;
                const double ux = std::sin(ar) * std::cos(br), uy = std::sin(ar) * std::sin(br), uz = std::cos(ar);
                const double ul = std::sqrt(ux * ux + uy * uy + uz * uz);
                // wy and wz suffice because the exit direction has no x component. The quotient is
                // the cosine of the second scattering angle; rounding may carry it just past 1,
                // which ArcCos clamps.
                const double cosPsi = (uy * wy + uz * wz) / (ul * wl);
                const double psi = numerics::ArcCos(cosPsi) * 180 / kPi;
                const std::size_t i2 = std::size_t(roundEven(psi / sp + 1));
                for (int c = 0; c < 3; ++c) sum[c] += value(c, i2) * value(c, i1) * weight;
            }
        }
        // NB enters twice, once for each scattering.
        for (int c = 0; c < 3; ++c) (*R[c])[std::size_t(j)] = NB * (sum[c] / K2 * NB);
        if (in.yield) in.yield();
    }
    return true;
}

// Reads the dialog, checks it against the curves on the window, computes, and stores and shows the
// result. The window's cloud fields change only after the calculation has run to its end, so a
// refusal or stop leaves the former ones in place.
bool Multiple(app::MainWindow& w)
{
    auto* d = w.dlogMultiple;
    const double angleMin = app::ValueOf(d->txtAngleMin), angleMax = app::ValueOf(d->txtAngleMax);
    const float step = float(app::ValueOf(w.cboStep));
    const double N = float(app::ValueOf(d->txtNpart));
    const QString order = d->cboMultN->currentText();
    const bool single = order == QLatin1String("Single scattering");
    const bool dbl = order == QLatin1String("Double scattering");
    if (!single && !dbl) {
        platform::dialogs().MsgBox(order + QStringLiteral(" is not available"), platform::vbOKOnly,
                                   QStringLiteral("Multiple scattering"));
        return false;
    }
    // The negated comparisons also refuse NaN.
    if (!(N > 0)) return refuse(w, d->txtNpart, QStringLiteral("The number of particles must be greater than 0"));
    if (!(step > 0)) return refuse(w, w.cboStep, QStringLiteral("The angle step must be greater than 0"));
    if (!(angleMax >= angleMin) || angleMin < 0 || angleMax > 180)
        return refuse(w, d->txtAngleMin,
                      QStringLiteral("The angles must lie from 0 to 180 degrees, the minimum first"));

    // The grid of the curves: the previous angle run's, or the one a cloud graph was made from
    // when that graph is the one on the window.
    int first = w.XFirst, last = w.XLast;
    double sp = w.AngleStep * 180 / numerics::kPi;
    const bool again = w.CloudDrawnLast >= 0 && w.XFirst == 1 && w.XLast == w.CloudDrawnLast &&
                       w.XMin == w.CloudDrawnMin && w.XMax == w.CloudDrawnMax;
    // After a cloud graph the window's X range describes that graph, not the source curves.
    // Matching limits therefore bring back the remembered source grid, so a second cloud run can
    // start from the same curves.
    if (again) {
        first = w.CloudSourceFirst;
        last = w.CloudSourceLast;
        sp = w.CloudSourceStep;
    }
    const std::size_t size = std::min({w.Curve1.size(), w.Curve2.size(), w.Curve3.size()});
    // Tests that both ends, rounded to grid indices, lie in the calculated part of the curves.
    // With sp = 0.5, 150 to 180 degrees needs indices 301 to 361. The rounding matches that of
    // CloudCurves.
    auto covers = [&](double lo, double hi) {
        if (!(sp > 0)) return false;
        const double iLo = std::nearbyint(lo / sp + 1), iHi = std::nearbyint(hi / sp + 1);
        return iLo >= std::max(first, 1) && iHi <= last && iHi < double(size);
    };
    const bool angleRun = w.GraphType == selection::FamilyAngle && last >= first;
    // Double scattering needs the whole 0 to 180 degrees whatever range is displayed, since both
    // of its scattering angles run over it.
    if (!angleRun || !(single ? covers(angleMin, angleMax) : covers(0, 180)))
        return refuse(w, nullptr,
                      single ? QStringLiteral("Run an angle graph over the angles of the cloud graph first")
                             : QStringLiteral("Run an angle graph over 0 to 180 degrees first"));

    CloudInput in;
    in.C1 = &w.Curve1;
    in.C2 = &w.Curve2;
    in.C3 = &w.Curve3;
    in.sourceStep = sp;
    in.angleMin = angleMin;
    in.angleMax = angleMax;
    in.step = step;
    in.N = N;
    in.Qext = w.QextResult;
    in.radius = w.MeanRadius;
    in.wavelength = w.Wavelength;
    in.dbl = dbl;
    if (!(in.Qext > 0) || !(in.radius > 0) || !(in.wavelength > 0))
        return refuse(w, nullptr, QStringLiteral("Run an angle graph over the angles of the cloud graph first"));
    in.stopRequested = [&w] { return run::PollStop(w); };
    in.yield = [] { platform::DoEvents(); };
    CloudOutput out;
    if (!CloudCurves(in, out)) return false;

    w.ModelAngleMin = angleMin;
    w.ModelAngleMax = angleMax;
    w.MultipleAngleStep = step;
    w.MultipleCurve1 = std::move(out.R1);
    w.MultipleCurve2 = std::move(out.R2);
    w.MultipleCurve3 = std::move(out.R3);
    w.CloudSourceFirst = first;
    w.CloudSourceLast = last;
    w.CloudSourceStep = sp;
    graph::Display(w, w.MultipleCurve1, w.MultipleCurve2, w.MultipleCurve3);
    // Taken after Display, so that the next call can compare the window's limits with those of
    // this graph.
    w.CloudDrawnMin = w.XMin;
    w.CloudDrawnMax = w.XMax;
    w.CloudDrawnLast = w.XLast;
    return true;
}

}  // namespace particles
