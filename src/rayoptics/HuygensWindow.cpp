// The wavefront method on the window's current point and its check before a run.
#include <QComboBox>
#include <QLineEdit>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "debye/Debye.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "rayoptics/Huygens.h"
#include "rayoptics/RayMethods.h"
#include "run/Codes.h"
#include "run/Run.h"
#include "run/StopPoll.h"

namespace rayoptics {

namespace {

// The ray count of the box txtAngle; false when it rounds below 1 or beyond the limit, or is no
// number.
bool rayCount(const app::MainWindow& w, int& n)
{
    int32_t v = 0;
    if (!platform::HoldsNumber(app::TextOf(w.txtAngle)) ||
        !platform::tryCLng(app::ValueOf(w.txtAngle), v, 1, kMaxHuygensRays))
        return false;
    n = v;
    return true;
}

// Flags the order typed in cboRays (a number within the table) as selected.
void flagTypedOrder(app::MainWindow& w)
{
    if (app::TextOf(w.cboRays) == QLatin1String("Multiple")) return;
    int32_t p = 0;
    if (!platform::tryCLng(platform::BoxValue(app::TextOf(w.cboRays)), p)) return;
    w.CurrentP = p;
    if (p >= 0 && std::size_t(p) < w.RaySelected.size()) w.RaySelected[std::size_t(p)] = 1;
}

}  // namespace

bool HuygensInputsValid(app::MainWindow& w)
{
    if (w.CalcType != run::MethodHuygens) return true;
    int n = 0;
    if (rayCount(w, n)) return true;
    app::SetBackColor(w.txtAngle, platform::vbRed);
    platform::dialogs().MsgBox(QStringLiteral("The number of rays must lie between 1 and %1").arg(kMaxHuygensRays),
                               platform::vbOKOnly, QStringLiteral("Input error"));
    w.ErrorFlag = 1;
    return false;
}

QString HuygensCaption(const std::vector<int>& orders, int rayCount)
{
    QString t = QStringLiteral("Ray tracing: Huygens (p =");
    int c = 0;
    for (const int p : orders) {
        ++c;
        t += platform::Str(p);
        t += c == rayCount ? QStringLiteral(") ") : QStringLiteral(", ");
    }
    return t;
}

void HuygensMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2)
{
    int n = 0;
    if (!rayCount(w, n)) {
        // Refused before the run; a count that no longer holds stops it.
        w.PlotType = run::PlotStop;
        return;
    }
    w.NumRays = n;
    w.NumSAngles = 2 * w.PointsPer90 - 1;
    w.ProgressDrawn = 0;
    w.ProgressDone = 0;
    w.ProgressTotal = double(w.XLast - w.XFirst + 1) * w.RayCount;
    run::Progress(w, w.ProgressDone, w.ProgressTotal, 0);
    flagTypedOrder(w);
    debye::RaysCheck(w);
    if (app::TextOf(w.cboRays) == QLatin1String("Multiple") && w.RayCount == 0) {
        platform::dialogs().MsgBox(QStringLiteral("No rays selected"), platform::vbOKOnly, QStringLiteral("Error"));
        w.PlotType = run::PlotStop;
        return;
    }
    flagTypedOrder(w);
    w.ProgressTotal = double(w.XLast - w.XFirst + 1) * w.RayCount;

    HuygensContext ctx;
    const int last = std::min<int>(50, int(w.RaySelected.size()) - 1);
    for (int p = 0; p <= last; ++p)
        if (w.RaySelected[std::size_t(p)] == 1) ctx.orders.push_back(p);
    QString caption = HuygensCaption(ctx.orders, int(w.RayCount));
    if (w.RITyped == 0) caption += QStringLiteral(" ") + w.Sphere + QStringLiteral(" in ") + w.Medium;
    w.setWindowTitle(caption);

    ctx.angleStep = w.AngleStep;
    ctx.angleLoop = &w.AngleLoop;
    ctx.orderLoop = &w.OrderLoop;
    ctx.yield = [] { platform::DoEvents(); };
    ctx.stopRequested = [&w] { return run::PollStop(w); };
    ctx.progress = [&w] {
        w.ProgressDone += 1;
        run::Progress(w, w.ProgressDone, w.ProgressTotal, 0);
    };
    Huygens(w.SizeParam, w.RelIndexReal, n, w.PointsPer90, S1, S2, w.CalcFirst, w.CalcLast, ctx);
    w.CurrentP = ctx.currentP;
    w.Theta = ctx.theta;
    w.RayData1 = ctx.rays.ampPerp;
    w.RayData2 = ctx.rays.phasePerp;
    w.WaveletAmpPar = ctx.rays.ampPar;
    w.WaveletPhasePar = ctx.rays.phasePar;
    w.RayExitX = ctx.rays.exitX;
    w.RayExitY = ctx.rays.exitY;
    w.WavefrontX = ctx.rays.frontX;
    w.WavefrontY = ctx.rays.frontY;
    w.RayDeviation = ctx.rays.deviation;
}

}  // namespace rayoptics
