// The surface-wave method on the window's current point, its check before a run and the
// handlers of its menu.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "app/Inputs.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "debye/Debye.h"
#include "numerics/Constants.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "rayoptics/RayMethods.h"
#include "rayoptics/SurfaceWave.h"
#include "run/Codes.h"
#include "run/StopPoll.h"
#include "selection/Selection.h"

namespace rayoptics {

namespace {

const QString kSurfaceIndexRefused = QStringLiteral("Surface wave calculations need a refractive index above 1");
const QString kSurfaceOrderRefused = QStringLiteral("Surface wave calculations are valid only for p <= 170");

// A box's number rounded as the mode index is used; false when it is no 16-bit whole number.
bool modeIndex(const QComboBox* box, int& out)
{
    // On failure out is left alone, so the callers' starting value of 0 stands.
    int16_t v = 0;
    if (!platform::tryCInt(app::ValueOf(box), v)) return false;
    out = v;
    return true;
}

// The order p from the box, or 0 when its value does not convert to a 32-bit whole number. A 0
// passes the upper limit tested in SurfaceWaveInputsValid; SurfaceWaveMethod puts the order
// through SurfaceWaveValid as well.
int surfaceOrder(const app::MainWindow& w)
{
    int32_t v = 0;
    if (!platform::tryCLng(platform::BoxValue(app::TextOf(w.cboRays)), v)) return 0;
    return v;
}

// Returns false in every case, so that a check can report and leave in one return statement.
// ErrorFlag is set after the message box has closed.
bool refuse(app::MainWindow& w, std::initializer_list<QWidget*> boxes, const QString& text)
{
    for (QWidget* b : boxes) app::SetBackColor(b, platform::vbRed);
    platform::dialogs().MsgBox(text, platform::vbOKOnly, QStringLiteral("Input error"));
    w.ErrorFlag = 1;
    return false;
}

// Marks one item of a radio group and clears the others.
void markOnly(QAction* chosen, std::initializer_list<QAction*> group)
{
    // The chosen item is itself in the group, so it has to be checked after this loop; the other
    // order would clear it again.
    for (QAction* a : group) a->setChecked(false);
    chosen->setChecked(true);
}

// Choosing the path that is already checked returns before the ray check and the label update. A
// real change runs both, after the marks are set, so they see the new choice.
void choosePath(app::MainWindow& w, QAction* chosen)
{
    if (chosen->isChecked()) return;
    markOnly(chosen, {w.mnuSurfaceShort, w.mnuSurfaceLong, w.mnuSurfaceBoth});
    debye::RaysCheck(w);
    selection::DebyeLabel(w);
}

// Moves the mark only. The model is read from the menu when SurfaceWaveMethod runs.
void chooseModel(app::MainWindow& w, QAction* chosen)
{
    markOnly(chosen, {w.mnuKhare, w.mnuLock, w.mnuNussenzveig, w.mnuSW_Exp});
}

}  // namespace

// Stops at the first failure, so one message appears per attempt. Other calculation types pass
// untouched.
bool SurfaceWaveInputsValid(app::MainWindow& w)
{
    if (w.CalcType != run::MethodSurfaceWave) return true;
    // The modes index 25-entry tables as they are rounded: a typed 0.4 is mode 0.
    int jMin = 0, jMax = 0;
    // Text that is no whole number after rounding gets the same message as a number below 1, since
    // the failed conversion is tested first.
    if (!modeIndex(w.cboQmin, jMin) || jMin < 1) return refuse(w, {w.cboQmin}, QStringLiteral("Jmin must be >=1"));
    if (!modeIndex(w.cboQmax, jMax) || jMax < 1) return refuse(w, {w.cboQmax}, QStringLiteral("Jmax must be >=1"));
    if (jMin > 25) return refuse(w, {w.cboQmin}, QStringLiteral("Jmin must be <=25"));
    if (jMax > 25) return refuse(w, {w.cboQmax}, QStringLiteral("Jmax must be <=25"));
    // Both modes are within 1 .. 25 here, and either could be the wrong one: for 5 and 3 both
    // boxes turn red.
    if (jMin > jMax) return refuse(w, {w.cboQmin, w.cboQmax}, QStringLiteral("Jmin > Jmax"));
    // Written as a negated comparison so that an index that is not a number is refused too.
    if (!(RelativeIndexInBoxes(w) > 1)) return refuse(w, {w.txtRefractReal}, kSurfaceIndexRefused);
    if (surfaceOrder(w) > 170) return refuse(w, {w.cboRays}, kSurfaceOrderRefused);
    return true;
}

// Copies the window's boxes and menus into a context, runs SurfaceWave on the current point and
// copies the end state back. A refusal sets PlotType to PlotStop and leaves S1 and S2 as they
// were.
void SurfaceWaveMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2)
{
    SurfaceWaveContext ctx;
    int jMin = 0, jMax = 0;
    // If the first box fails, the second is not read and jMax stays 0; modesRead then refuses the
    // run below.
    const bool modesRead = modeIndex(w.cboQmin, jMin) && modeIndex(w.cboQmax, jMax);
    w.SurfaceJmin = jMin;
    w.SurfaceJmax = jMax;
    w.CurrentP = surfaceOrder(w);
    debye::RaysCheck(w);
    // The dialog pointer may be null, which counts as no diffraction. With diffraction checked,
    // "Multiple" without any ray gets past this test.
    const bool diffraction = w.dlogP && app::IsChecked(w.dlogP->chkDiffraction);
    if (app::TextOf(w.cboRays) == QLatin1String("Multiple") && w.RayCount == 0 && !diffraction) {
        platform::dialogs().MsgBox(QStringLiteral("No rays selected"), platform::vbOKOnly, QStringLiteral("Error"));
        w.PlotType = run::PlotStop;
        return;
    }
    // Refused before the run; an index that leaves the range during a sweep stops it.
    if (!modesRead || !SurfaceWaveValid(w.RelIndexReal, int(w.CurrentP), jMin, jMax)) {
        // The index decides the wording: 0.9 brings the index message, 1.33 the one about the
        // ranges of p and the modes.
        const QString text = w.RelIndexReal > 1 ? QStringLiteral(
                                                      "Surface wave calculations need 1 <= p <= 170 and "
                                                      "1 <= Jmin <= Jmax <= 25")
                                                : kSurfaceIndexRefused;
        platform::dialogs().MsgBox(text, platform::vbOKOnly, QStringLiteral("Input error"));
        w.PlotType = run::PlotStop;
        return;
    }
    ctx.p = int(w.CurrentP);
    ctx.jMin = jMin;
    ctx.jMax = jMax;
    // mnuKhare has no branch of its own: with none of these three checked, ctx.model keeps its
    // default. The paths below work alike for mnuSurfaceBoth.
    if (app::IsChecked(w.mnuLock)) ctx.model = SurfaceModel::Lock;
    else if (app::IsChecked(w.mnuNussenzveig)) ctx.model = SurfaceModel::Nussenzveig;
    else if (app::IsChecked(w.mnuSW_Exp)) ctx.model = SurfaceModel::Exponential;
    if (app::IsChecked(w.mnuSurfaceShort)) ctx.paths = SurfacePaths::Short;
    else if (app::IsChecked(w.mnuSurfaceLong)) ctx.paths = SurfacePaths::Long;
    ctx.phaseCorrection = app::IsChecked(w.mnuSWPhase);
    ctx.factor = app::ValueOf(w.txtSWAmp);
    ctx.angleStep = w.AngleStep;
    // The context points into the window and its callbacks hold the window by reference, so it
    // must not outlive w; as a local it ends with this call.
    ctx.angleLoop = &w.AngleLoop;
    ctx.stopRequested = [&w] { return run::PollStop(w); };
    // A medium index of 0 or less becomes 1, which also keeps the radius below from a division by
    // zero.
    ctx.mediumRI = w.MediumRI > 0 ? w.MediumRI : 1;
    if (app::IsChecked(w.mnuCentralBeam)) {
        // The rays of "Young mod" first; the surface waves add to them.
        ctx.centralBeam = [&w](numerics::AmplitudeArray& a1, numerics::AmplitudeArray& a2) {
            // CalcType is switched just for the GOMethod call and put back, so that code running
            // afterwards finds the surface-wave type again.
            const int code = w.CalcType;
            w.CalcType = run::MethodYoungMod;
            GOMethod(w, a1, a2);
            w.CalcType = code;
        };
    }
    const double lambda = w.Wavelength;
    // Inverts x = 2 pi a n / lambda, giving the radius in the unit of the wavelength: x = 100 at
    // 0.65 in a medium of index 1 gives about 10.35.
    const double a = w.SizeParam * lambda / (numerics::kTwoPi * ctx.mediumRI);
    SurfaceWave(w.SizeParam, a, lambda, w.RelIndexReal, w.PointsPer90, S1, S2, w.CalcFirst, w.CalcLast, ctx);
    w.NumSAngles = ctx.numSAngles;
    w.Theta = ctx.theta;
}

void mnuSurfaceShort_Click(app::MainWindow& w) { choosePath(w, w.mnuSurfaceShort); }
void mnuSurfaceLong_Click(app::MainWindow& w) { choosePath(w, w.mnuSurfaceLong); }
void mnuSurfaceBoth_Click(app::MainWindow& w) { choosePath(w, w.mnuSurfaceBoth); }
void mnuKhare_Click(app::MainWindow& w) { chooseModel(w, w.mnuKhare); }
void mnuLock_Click(app::MainWindow& w) { chooseModel(w, w.mnuLock); }
void mnuNussenzveig_Click(app::MainWindow& w) { chooseModel(w, w.mnuNussenzveig); }
void mnuSW_Exp_Click(app::MainWindow& w) { chooseModel(w, w.mnuSW_Exp); }
// Unlike the groups above, this item and the next are independent switches, each click reversing
// its own mark.
void mnuSWPhase_Click(app::MainWindow& w) { w.mnuSWPhase->setChecked(!w.mnuSWPhase->isChecked()); }
void mnuSWsub_Click(app::MainWindow& w) { w.mnuSWsub->setChecked(!w.mnuSWsub->isChecked()); }

}  // namespace rayoptics
