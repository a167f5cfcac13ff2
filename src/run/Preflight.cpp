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

#include "app/Inputs.h"
#include "app/MainWindow.h"
#include "app/MieWindow.h"
#include "app/Widgets.h"
#include "numerics/Constants.h"
#include "numerics/Mie.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "run/Internal.h"
#include "run/Methods.h"
#include "run/Run.h"
#include "selection/GraphFamily.h"

namespace run {

namespace {

void refuseAtBox(app::MainWindow& w, QWidget* box, const QString& text, const QString& title)
{
    app::SetBackColor(box, platform::vbRed);
    platform::dialogs().MsgBox(text, platform::vbOKOnly, title);
    w.ErrorFlag = 1;
}

// The box a series beyond the limits is put down to: the medium's index when the same sphere in
// vacuum would fit, the sphere's index when a sphere of that size without index contrast would,
// and the size otherwise (as the message says).
QWidget* seriesCulprit(app::MainWindow& w, const numerics::MieContext& ctx, double lambda, double x)
{
    const double n = app::SphereIndexRealInBox(w), k = app::SphereIndexImagInBox(w);
    const double xVacuum = app::RadiusFromSizeBox(w, lambda, 1.0) * numerics::kTwoPi / lambda;
    if (numerics::MieSeriesFits(ctx, xVacuum, n, k)) return w.txtRefractMedium;
    if (numerics::MieSeriesFits(ctx, x, 1.0, 0.0))
        return std::fabs(k) > std::fabs(n) ? w.txtRefractImag : w.txtRefractReal;
    return w.txtRadius;
}

}  // namespace

void RefuseAngleGrid(app::MainWindow& w)
{
    refuseAtBox(w, w.cboStep, QStringLiteral("Increase the step size or reduce the maximum/minimum range"),
                QStringLiteral("Input error"));
}

bool RunPossible(app::MainWindow& w)
{
    if (!MethodInputsValid(w)) return false;
    // The paths built so far: the angle graphs of one wavelength (PathAvailable).
    if (w.GraphType != selection::FamilyAngle || w.GraphSubType == selection::angle::Contour) return true;

    if (!AngleGridOf(app::IsChecked(w.mnuPlaneWave), w.CalcType, app::ValueOf(w.txtXmin), app::ValueOf(w.txtXmax),
                     app::ValueOf(w.cboStep))) {
        RefuseAngleGrid(w);
        return false;
    }

    // The plane-wave series of one sphere, with the sphere and the relative index the driver
    // forms from the boxes (a size distribution's radii are judged by each call).
    if (w.CalcType != MethodMie || app::IsChecked(w.mnuGaussian) || app::IsChecked(w.optDisp)) return true;
    const double lambda = app::WavelengthInBox(w);
    double medium = app::MediumIndexInBox(w);
    if (medium == 0) medium = 1;
    const double m1 = app::SphereIndexRealInBox(w) / medium, m2 = app::SphereIndexImagInBox(w) / medium;
    const double x = app::RadiusFromSizeBox(w, lambda, medium) * numerics::kTwoPi / lambda * medium;
    const numerics::MieContext ctx = MakeMieContext(w);
    if (numerics::MieSeriesFits(ctx, x, m1, m2)) return true;
    refuseAtBox(w, seriesCulprit(w, ctx, lambda, x), QString::fromLatin1(numerics::kBhmieErrorText),
                QString::fromLatin1(numerics::kBhmieErrorTitle));
    return false;
}

}  // namespace run
