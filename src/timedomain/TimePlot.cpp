// The dialog "Time plot" on the window side: the ray fan of the current method read from the
// window and its dialogs, and the delay curve and surface-wave legs drawn over the three panels
// of the impulse-response map in exclusive-or yellow, so that drawing the same again removes it.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "particles/Particles.h"
#include "particles/Profiles.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "timedomain/TimeDelay.h"
#include "timedomain/TimeDomain.h"

namespace timedomain {

namespace {

using app::IsChecked;
using app::ValueOf;

// Turns the dialog's settings into a ray fan and paints it on the three map panels. A run reads
// the window into a TimeDelayContext, has it checked, computes the table and stores it in the
// window's DelayTable, from which the curve, its ticks and the surface-wave legs are drawn. Since
// the overlay is exclusive-or, DelayOverlayShown and DelayOverlayGap record what is on the canvas,
// and erasing means drawing the same segments once more. The surface wave needs a plane-wave table
// from an earlier run, except where the surface index of an inhomogeneous sphere is below 1.
void refuse(QWidget* box, const QString& message)
{
    if (box) app::SetBackColor(box, platform::vbRed);
    platform::dialogs().MsgBox(message, platform::vbOKOnly, "Input error");
}

// The tick spacing of the dialog's step: 100 rays for "0.1", 10 for "0.01"; any other text is
// refused (its box red, one message) and false returned.
bool readTickInterval(app::MainWindow& w)
{
    QComboBox* step = w.dlogTimePlot->cboStep;
    const QString text = app::TextOf(step);
    if (text == "0.1" || text == "0.01") {
        // The interval divides ray numbers in drawDelays: sin i grows by 0.001 per ray, so a step
        // of 0.1 is 100 rays.
        w.DelayTickInterval = text == "0.1" ? 100 : 10;
        app::SetBackColor(step, platform::vbWhite);
        return true;
    }
    refuse(step, "The tick step must be 0.1 or 0.01");
    return false;
}

// Rounds down, not towards zero: 2.7 gives 2, but -0.5 gives -1, so a small negative entry does
// not turn into 0.
int wholeNumber(QWidget* box) { return int(std::floor(ValueOf(box))); }

particles::ProfileParams profileOf(app::MainWindow& w) { return particles::ReadProfile(w); }

// The index of the dialog's profile at relative radius r; where the profile has no value the
// last value found stands.
std::function<double(double)> profileFunction(const particles::ProfileParams& p)
{
    // The profile is captured by value because the function outlives the caller's argument. The
    // closure is mutable to keep the last index between calls, starting from 1, so the result can
    // depend on the order in which radii are asked for.
    return [p, last = 1.0](double r) mutable {
        particles::ProfileIndex(p, r, last);
        return last;
    };
}

// Collects the inputs of the current method. It is not a pure read: the coated-sphere indices and
// radii and the wavelength are also written back to the window's own fields.
TimeDelayContext readContext(app::MainWindow& w)
{
    auto* d = w.dlogTimePlot;
    TimeDelayContext c;
    c.p = wholeNumber(d->txtRaysGO);
    // Holds for all kinds but the coated sphere, whose branch replaces it with the shell radius.
    c.radius = w.MeanRadius;
    c.sphereIndex = w.SphereRIReal;
    c.mediumIndex = w.MediumRI;
    // The test relies on the numeric order of the method codes: any code up to MethodYoungMod is
    // treated as a homogeneous sphere.
    if (w.CalcType <= run::MethodYoungMod) {
        c.kind = DelaySphere::Homogeneous;
        c.gaussian = IsChecked(w.mnuGaussian);
        c.xMin = w.XMin;
        c.xMax = w.XMax;
    } else if (w.CalcType == run::MethodCoatedSphere) {
        auto* cs = w.dlogCoatedSphere;
        c.kind = DelaySphere::Coated;
        c.A = wholeNumber(d->txtQ);
        c.B = wholeNumber(d->txtB);
        w.CoreRIReal = c.coreIndex = ValueOf(cs->txtRIcore);
        w.ShellRIReal = c.shellIndex = ValueOf(cs->txtRIshell);
        w.CoreRadius = c.coreRadius = ValueOf(cs->txtCoreRadius);
        w.ShellRadius = c.radius = ValueOf(cs->txtShellRadius);
    } else if (w.CalcType == run::MethodInhomogeneous) {
        w.Wavelength = ValueOf(w.txtLambda);
        const particles::ProfileParams p = profileOf(w);
        if (p.kind == particles::InhomProfile::ModLuneburg) {
            c.kind = DelaySphere::ModLuneburg;
            c.F = p.F;
        } else if (p.kind == particles::InhomProfile::Luneburg) {
            c.kind = DelaySphere::Luneburg;
            c.lunB = p.B;
            c.lunC = p.C;
        } else {
            c.kind = DelaySphere::Traced;
            c.profile = profileFunction(p);
            // Tracing is slow enough to need the event loop, so window events can arrive in the
            // middle of RayDelays. TimePlotRunning keeps a second run from starting then.
            c.yield = [] { platform::DoEvents(); };
        }
    } else {
        c.kind = DelaySphere::Other;
    }
    return c;
}

// Finds the box to colour for a refused quantity. A profile has no single box, so it yields null,
// which refuse accepts by showing the message alone.
QWidget* boxOf(app::MainWindow& w, DelayInput in)
{
    switch (in) {
        case DelayInput::Order: return w.dlogTimePlot->txtRaysGO;
        case DelayInput::CoatA: return w.dlogTimePlot->txtQ;
        case DelayInput::CoatB: return w.dlogTimePlot->txtB;
        case DelayInput::CoreRadius: return w.dlogCoatedSphere->txtCoreRadius;
        case DelayInput::Radius: return w.txtRadius;
        case DelayInput::ShellRadius: return w.dlogCoatedSphere->txtShellRadius;
        case DelayInput::CoreIndex: return w.dlogCoatedSphere->txtRIcore;
        case DelayInput::F: return w.dlogInhomSphere->txtF;
        case DelayInput::LuneburgC: return w.dlogInhomSphere->txtLC;
        case DelayInput::Profile:
        case DelayInput::None: break;
    }
    return nullptr;
}

// Placement on the first panel: time from left to right, angle from XMin at the top to XMax at
// the bottom; the other two panels lie PanelWidth and 2 PanelWidth further right.
struct MapPlace {
    // The fields right and bottom are canvas coordinates, not sizes. With left 100, right 1100 and
    // a window of 0 to 200 fs, a time of 50 fs lands at 100 + 0.25 * 1000 = 350.
    double left, right, top, bottom, tMin, tMax, aMin, aMax;
    double x(double t) const { return left + (t - tMin) / (tMax - tMin) * (right - left); }
    double y(double theta) const { return top + (theta - aMin) / (aMax - aMin) * (bottom - top); }
};

// Also refreshes ScanMin and ScanMax from the time boxes, so call it before reading either of
// them, as drawDelays and TimePlotSW do.
MapPlace placeOf(app::MainWindow& w)
{
    w.ScanMin = float(ValueOf(w.txtF9_min));
    w.ScanMax = float(ValueOf(w.txtF9_max));
    return {w.GraphLeft, w.PanelWidth, w.GraphTop, w.GraphHeight, w.ScanMin, w.ScanMax, w.XMin, w.XMax};
}

void startOverlay(platform::Canvas& c, int style)
{
    c.ForeColor = platform::vbYellow;
    c.DrawMode = platform::vbXorPen;
    c.DrawStyle = style;
}

// Puts the canvas back to fixed drawing settings, not to those found by startOverlay. Without it,
// later drawing would go on in exclusive-or mode.
void endOverlay(platform::Canvas& c)
{
    c.DrawMode = platform::vbCopyPen;
    c.DrawStyle = platform::vbSolid;
    c.ForeColor = platform::vbBlack;
    c.FontSize = 8.25;
}

void line3(app::MainWindow& w, double x1, double y1, double x2, double y2)
{
    platform::Canvas& c = w.canvas();
    for (int panel = 0; panel < 3; ++panel) c.Line(x1 + panel * w.PanelWidth, y1, x2 + panel * w.PanelWidth, y2);
}

void print3(app::MainWindow& w, double x, double y, const QString& text)
{
    platform::Canvas& c = w.canvas();
    for (int panel = 0; panel < 3; ++panel) {
        c.CurrentX = x + panel * w.PanelWidth;
        c.CurrentY = y;
        c.Print(text);
    }
}

// The delay curve of the table with segments shorter than `gap` twips, its ticks and labels.
void drawDelays(app::MainWindow& w, double gap)
{
    const RayDelayTable& T = w.DelayTable;
    auto* d = w.dlogTimePlot;
    platform::Canvas& c = w.canvas();
    startOverlay(c, platform::vbSolid);
    const MapPlace m = placeOf(w);
    const int cmi = T.CoreMissIndex;
    const bool joinAll = IsChecked(d->chkNS), values = IsChecked(d->chkValues);
    auto inAngles = [&](double theta) { return theta >= w.XMin && theta <= w.XMax; };
    double xp = 0, yp = 0, xr = 0, yr = 0;
    bool drawn = false;
    for (int j = 0; j <= T.DelayLastIndex && j < int(T.DelayTime.size()); ++j) {
        // The first ray that misses the core is treated as absent, which makes the break between
        // the two parts of a coated sphere's curve.
        const double t = (j == cmi && cmi > 0) ? kNoRay : T.DelayTime[std::size_t(j)];
        const double theta = T.DelayAngle[std::size_t(j)];
        // The window limits were rounded to float, so the time is rounded too. A ray at exactly
        // 0.1 would otherwise fall below a limit of 0.1, which as a float is about 0.1000000015.
        if (t == kNoRay || float(t) < w.ScanMin || float(t) > w.ScanMax || !inAngles(theta)) continue;
        const double x = m.x(t), y = m.y(theta);
        double xc = x, yc = y;
        if (j != cmi && drawn) {
            double x1 = xp, y1 = yp, x2 = x, y2 = y;
            // No line joins the rays that meet the core to those that miss it.
            if (cmi > 0 && j == cmi + 1) x2 = xp, y2 = yp;
            // The tick below is anchored at this end point, taken before the clipping moves it.
            xc = x2, yc = y2;
            // A horizontal segment has no crossing with the top or bottom edge, and the formula
            // would divide by zero.
            if (y1 != y2) {
                const double ax = x1, ay = y1, bx = x2, by = y2;
                // Uses copies of the end points, so moving one end does not bend the line used for
                // the other. From (100, 50) to (200, 150), the crossing with Y = 100 is at 100 +
                // 100 * 50 / 100 = 150.
                auto crossing = [&](double Y) { return ax + (bx - ax) * (Y - ay) / (by - ay); };
                if (y1 < m.top) x1 = crossing(m.top), y1 = m.top;
                if (y2 < m.top) x2 = crossing(m.top), y2 = m.top;
                if (y1 > m.bottom) x1 = crossing(m.bottom), y1 = m.bottom;
                if (y2 > m.bottom) x2 = crossing(m.bottom), y2 = m.bottom;
            }
            // Skipped rays leave the previous point where it was, so a segment may span a hole in
            // the fan. The gap limit leaves such jumps open. Rays beyond DelaySineLimit are joined
            // only when chkNS is checked.
            if ((j / 1000.0 <= T.DelaySineLimit || joinAll) && std::hypot(x2 - x1, y2 - y1) < gap)
                line3(w, x1, y1, x2, y2);
        }
        if (j == 0 && values) print3(w, x - 250, y - 100, T.gaussian ? "1" : "0");
        // The interval must not be zero here; both callers of drawDelays run readTickInterval
        // first.
        if (j % w.DelayTickInterval == 0) {
            // The tick stands across the chord to the ray 30 places back (forward for the first
            // rays, which have none behind them).
            const int ref = j >= 30 ? j - 30 : j + 30;
            if (ref <= T.DelayLastIndex && inAngles(T.DelayAngle[std::size_t(ref)]))
                xr = m.x(T.DelayTime[std::size_t(ref)]), yr = m.y(T.DelayAngle[std::size_t(ref)]);
            // A tick across a horizontal chord would be vertical and have no finite slope, so
            // neither tick nor label is drawn.
            if (yr != yc) {
                // s is the slope of the normal to the chord and cc its intercept. With xc - xr =
                // 30 and yr - yc = 40, s is 0.75.
                const double s = (xc - xr) / (yr - yc), cc = yc - s * xc;
                // Half the tick is 90 long on every hundredth ray and 50 on the others. For s =
                // 0.75 on ray 100, dx = sqrt(8100 / 1.5625) = 72, the rise is 54, and the
                // half-length is again 90.
                const double dx = std::sqrt((j % 100 != 0 ? 2500.0 : 8100.0) / (s * s + 1));
                line3(w, xc + dx, s * (xc + dx) + cc, xc - dx, s * (xc - dx) + cc);
                if (j % 200 == 0 && values) {
                    // For the Gaussian fan the label runs down from the first ray: ray 200 reads
                    // 0.8, ray 1000 on the axis 0 and ray 1200 -0.2.
                    const QString b = platform::Str(T.gaussian ? 1 - j / 1000.0 : j / 1000.0);
                    if (j == 1000) print3(w, xc + 100, yc - 150, b);
                    else print3(w, xc - 250 - 50 * b.size(), yc - 100, b);
                }
            }
        }
        xp = x, yp = y;
        drawn = true;
    }
    endOverlay(c);
}

// A default table already claims a last index of 1000, so it is the empty vector that tells that
// no fan has been stored.
bool hasTable(const app::MainWindow& w) { return w.DelayTable.DelayLastIndex >= 0 && !w.DelayTable.DelayTime.empty(); }

void drawLeg(app::MainWindow& w, const MapPlace& m, const DelayLeg& l)
{
    line3(w, m.x(l.t0), m.y(l.theta0), m.x(l.t1), m.y(l.theta1));
}

// Runs one of the dialog's commands with the dialog out of the way.
template <class F>
void whileHidden(app::MainWindow& w, F&& f)
{
    w.dlogTimePlot->hide();
    f();
    platform::dialogs().ShowModeless(w.dlogTimePlot);
}

// Redraws a visible overlay with a new gap, or draws the stored table if none is shown. An entry
// that is not positive is ignored without a message.
void gapCommitted(app::MainWindow& w)
{
    const double gap = ValueOf(w.dlogTimePlot->txtGap);
    if (!(gap > 0) || !hasTable(w)) return;
    if (w.DelayOverlayShown && gap == w.DelayOverlayGap) return;
    if (!readTickInterval(w)) return;
    // Erasing needs the old gap, since it decides which segments were drawn; the new one would
    // leave some behind and add others.
    if (w.DelayOverlayShown) drawDelays(w, w.DelayOverlayGap);
    drawDelays(w, gap);
    w.DelayOverlayShown = true;
    w.DelayOverlayGap = gap;
}

}  // namespace

// Leaves DelayOverlayShown alone, because only the caller knows whether this drawing added the
// overlay or removed it.
void TimePlotDisplay(app::MainWindow& w)
{
    if (!hasTable(w) || !readTickInterval(w)) return;
    const double gap = ValueOf(w.dlogTimePlot->txtGap);
    drawDelays(w, gap);
    w.DelayOverlayGap = gap;
}

void TimePlot(app::MainWindow& w)
{
    // Guards against re-entry through the events handled while a profile is traced.
    if (w.TimePlotRunning) return;
    if (!readTickInterval(w)) return;
    const TimeDelayContext c = readContext(w);
    w.CurrentP = c.p;
    if (const DelayRefusal r = RefuseDelayInputs(c)) {
        refuse(boxOf(w, r.input), QString::fromStdString(r.message));
        return;
    }
    for (DelayInput in : {DelayInput::Order, DelayInput::CoatA, DelayInput::CoatB})
        app::SetBackColor(boxOf(w, in), platform::vbWhite);
    w.TimePlotRunning = true;
    // Kept in a local until the fan is complete, so events handled meanwhile still find the
    // previous table in the window.
    RayDelayTable table = RayDelays(c);
    w.TimePlotRunning = false;
    // The same table drawn again over its own overlay takes it away.
    const bool same =
        w.DelayOverlayShown && table == w.DelayTable && ValueOf(w.dlogTimePlot->txtGap) == w.DelayOverlayGap;
    // The comparison above must come before this move, which overwrites the old table and empties
    // the new one.
    w.DelayTable = std::move(table);
    TimePlotDisplay(w);
    // Three identical runs show, remove and show the overlay again, because a removed overlay no
    // longer counts as the same.
    w.DelayOverlayShown = !same;
}

void TimePlotSW(app::MainWindow& w)
{
    auto* d = w.dlogTimePlot;
    const double ns = ValueOf(d->txtRI_Surface);
    // Written as a negated comparison so that a NaN is refused as well.
    if (!(ns > 0)) {
        refuse(d->txtRI_Surface, "The surface-wave index must be greater than 0");
        return;
    }
    app::SetBackColor(d->txtRI_Surface, platform::vbWhite);
    const MapPlace m = placeOf(w);
    platform::Canvas& c = w.canvas();
    if (w.CalcType == run::MethodInhomogeneous) {
        w.Wavelength = ValueOf(w.txtLambda);
        // Relative radius 1 is the surface. An index below 1 there gives a critical angle, and the
        // wave then needs no stored table.
        const double n1 = profileFunction(profileOf(w))(1);
        if (n1 < 1) {
            startOverlay(c, platform::vbDash);
            drawLeg(w, m, CriticalSurfaceWave(w.MeanRadius, n1, ns));
            endOverlay(c);
            return;
        }
    }
    const RayDelayTable& T = w.DelayTable;
    // Comes before the reads of entry 1000 below, which would otherwise run past the end of a
    // short or empty table.
    if (!hasTable(w) || T.DelayLastIndex < 1000) {
        platform::dialogs().MsgBox("Run \"Geometrical optics\" first: the surface wave starts from its grazing ray",
                                   platform::vbOKOnly, "Surface wave");
        return;
    }
    // In a Gaussian fan entry 1000 is the ray on the axis, with sin i = 0.
    if (T.gaussian) {
        platform::dialogs().MsgBox("A Gaussian beam has no grazing ray for the surface wave to start from",
                                   platform::vbOKOnly, "Surface wave");
        return;
    }
    if (T.DelayTime[1000] == kNoRay) {
        platform::dialogs().MsgBox("The grazing ray of this ray order does not leave the sphere", platform::vbOKOnly,
                                   "Surface wave");
        return;
    }
    startOverlay(c, platform::vbDash);
    for (const DelayLeg& l : SurfaceWaveLegs(T, ns, w.ScanMin, w.ScanMax, w.XMin, w.XMax)) drawLeg(w, m, l);
    endOverlay(c);
}

// Call once per dialog, since a second call would connect each handler twice. The handlers hold
// the window by reference, so it must outlive the dialog.
void connectTimePlot(app::MainWindow& w)
{
    auto* d = w.dlogTimePlot;
    QObject::connect(d->cmdGO, &QPushButton::clicked, d, [&w] { whileHidden(w, [&w] { TimePlot(w); }); });
    QObject::connect(d->cmdSW, &QPushButton::clicked, d, [&w] { whileHidden(w, [&w] { TimePlotSW(w); }); });
    QObject::connect(d->CancelButton, &QPushButton::clicked, d, [d] { d->hide(); });
    QObject::connect(d->txtGap, &QLineEdit::editingFinished, d, [&w] { gapCommitted(w); });
}

}  // namespace timedomain
