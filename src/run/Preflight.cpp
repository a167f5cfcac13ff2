// What a run must know to be possible before it touches anything: the angle grid its arrays are
// sized from, and the length of the Mie series, which needs the relative index and so can only be
// judged here and not among the input checks. Both are judged from the same boxes and by the
// same rules as the run itself, so a run that passes meets no count beyond its arrays and never
// clears the graph only to refuse.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include <cmath>

#include "app/MainWindow.h"
#include "app/MieWindow.h"
#include "numerics/Mie.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "run/Internal.h"
#include "run/Methods.h"
#include "run/Run.h"
#include "run/Widgets.h"

namespace run {

namespace {

constexpr double kTwoPi = 6.28318530717958;

void refuse(app::MainWindow& w, QWidget* box, const QString& text, const QString& title)
{
    setBackColour(box, platform::vbRed);
    platform::dialogs().MsgBox(text, platform::vbOKOnly, title);
    w.ErrorFlag = 1;
}

// The box a series beyond the limits is put down to: the medium's index when the same sphere in
// vacuum would fit, the sphere's index when a sphere of that size without index contrast would,
// and the size otherwise (as the message says).
QWidget* seriesCulprit(app::MainWindow& w, const numerics::MieContext& ctx, double lambda, double x)
{
    const double n = valueOf(w.txtRefractReal), k = valueOf(w.txtRefractImag);
    const double xVacuum = RadiusOfBox(w, lambda, 1.0) * kTwoPi / lambda;
    if (numerics::MieSeriesFits(ctx, xVacuum, n, k)) return w.txtRefractMedium;
    if (numerics::MieSeriesFits(ctx, x, 1.0, 0.0)) return std::fabs(k) > std::fabs(n) ? w.txtRefractImag : w.txtRefractReal;
    return w.txtRadius;
}

}  // namespace

void RefuseAngleGrid(app::MainWindow& w)
{
    refuse(w, w.cboStep, QStringLiteral("Increase the step size or reduce the maximum/minimum range"),
           QStringLiteral("Input error"));
}

bool RunPossible(app::MainWindow& w)
{
    // The paths built so far: the angle graphs of one wavelength (PathAvailable).
    if (w.GraphType != 1 || w.GraphSubType == 5) return true;

    if (!AngleGridOf(checked(w.mnuPlaneWave), w.CalcType, valueOf(w.txtXmin), valueOf(w.txtXmax), valueOf(w.cboStep))) {
        RefuseAngleGrid(w);
        return false;
    }

    // The plane-wave series of one sphere, with the sphere and the relative index the driver
    // forms from the boxes (a size distribution's radii are judged by each call).
    if (w.CalcType != 1 || checked(w.mnuGaussian) || checked(w.optDisp)) return true;
    const double lambda = valueOf(w.txtLambda);
    double medium = valueOf(w.txtRefractMedium);
    if (medium == 0) medium = 1;
    const double m1 = valueOf(w.txtRefractReal) / medium, m2 = valueOf(w.txtRefractImag) / medium;
    const double x = RadiusOfBox(w, lambda, medium) * kTwoPi / lambda * medium;
    const numerics::MieContext ctx = MakeMieContext(w);
    if (numerics::MieSeriesFits(ctx, x, m1, m2)) return true;
    refuse(w, seriesCulprit(w, ctx, lambda, x), QString::fromLatin1(numerics::kBhmieErrorText),
           QString::fromLatin1(numerics::kBhmieErrorTitle));
    return false;
}

}  // namespace run
