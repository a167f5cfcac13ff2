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

#include <utility>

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

// The ray tables the window holds, handed to the next trace to be reused.
double heldTableBytes(const app::MainWindow& w)
{
    double bytes = 0;
    for (const auto* v : {&w.RayData1, &w.RayData2, &w.WaveletAmpPar, &w.WaveletPhasePar, &w.RayExitX, &w.RayExitY,
                          &w.WavefrontX, &w.WavefrontY, &w.RayDeviation})
        bytes += double(v->capacity()) * sizeof(double);
    return bytes;
}

QString gigabytes(double bytes) { return QString::number(bytes / 1e9, 'f', 1); }

}  // namespace

bool HuygensInputsValid(app::MainWindow& w)
{
    if (w.CalcType != run::MethodHuygens) return true;
    int n = 0;
    QString text;
    if (!rayCount(w, n)) {
        text = QStringLiteral("The number of rays must lie between 1 and %1").arg(kMaxHuygensRays);
    } else {
        // The tables of every ray are held at once: a count the memory cannot hold is refused
        // now, before the run clears the graph and the system starts to swap.
        const double need = HuygensBytes(n), free = platform::AvailableMemoryBytes() + heldTableBytes(w);
        if (need <= 0.9 * free) return true;
        text = run::MemoryMessage() + QStringLiteral(": %1 rays need %2 GB, %3 GB are free. Reduce the number of rays")
                                          .arg(n)
                                          .arg(gigabytes(need), gigabytes(free));
    }
    app::SetBackColor(w.txtAngle, platform::vbRed);
    platform::dialogs().MsgBox(text, platform::vbOKOnly, QStringLiteral("Input error"));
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
    // The window's tables go to the trace and come back from it: their memory is reused, and
    // never held twice.
    ctx.rays.ampPerp = std::move(w.RayData1);
    ctx.rays.phasePerp = std::move(w.RayData2);
    ctx.rays.ampPar = std::move(w.WaveletAmpPar);
    ctx.rays.phasePar = std::move(w.WaveletPhasePar);
    ctx.rays.exitX = std::move(w.RayExitX);
    ctx.rays.exitY = std::move(w.RayExitY);
    ctx.rays.frontX = std::move(w.WavefrontX);
    ctx.rays.frontY = std::move(w.WavefrontY);
    ctx.rays.deviation = std::move(w.RayDeviation);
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
    w.RayData1 = std::move(ctx.rays.ampPerp);
    w.RayData2 = std::move(ctx.rays.phasePerp);
    w.WaveletAmpPar = std::move(ctx.rays.ampPar);
    w.WaveletPhasePar = std::move(ctx.rays.phasePar);
    w.RayExitX = std::move(ctx.rays.exitX);
    w.RayExitY = std::move(ctx.rays.exitY);
    w.WavefrontX = std::move(ctx.rays.frontX);
    w.WavefrontY = std::move(ctx.rays.frontY);
    w.RayDeviation = std::move(ctx.rays.deviation);
}

}  // namespace rayoptics
