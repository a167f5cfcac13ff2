/*
 * MarkResonances reads the window's settings into a search, hands it to numerics::MieResonance
 * with callbacks, and copies the result into the window's resonance list. Marks are drawn by the
 * onFound callback while the search is still going, so drawing works from the reported entry and
 * never from the list. The list is empty during that time and is filled in one pass afterwards.
 * The settings are taken once, before the search, so that the search and the marks use the same
 * size range.
 */
#include "app/Resonances.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "debye/Debye.h"
#include "debye/DebyeSeries.h"
#include "numerics/Complex.h"
#include "numerics/Resonance.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/System.h"

namespace app {

namespace {

// The list lives in a hidden child object of the window, so it goes with the window.
struct ResonanceListHolder : QObject {
    ResonanceList list;
};

// A control that does not exist counts as not checked.
bool checked(const QRadioButton* b) { return b && b->isChecked(); }
bool checked(const QAction* a) { return a && a->isChecked(); }

QString polText(MainWindow& w) { return w.cboPol ? w.cboPol->currentText() : QString(); }

void clearList(ResonanceList& r, std::size_t entries)
{
    // The extra element is the unused entry 0: 150 entries give 151 elements, and 0 entries give
    // 101.
    const std::size_t n = std::max<std::size_t>(kResonanceListSize, entries) + 1;
    r.ResonanceX.assign(n, 0.0);
    r.ResonanceOrder.assign(n, 0.0);
    r.ResonanceMode.assign(n, 0.0);
    r.ResonanceR121.assign(n, 0.0);
    r.ResonanceKind.assign(n, 0);
    r.count = 0;
}

// The blue bar across the polar amplitude curve at the sweep point after x.
void PolarMarker(MainWindow& w, double x, double x1)
{
    platform::Canvas& c = w.canvas();
    // Each way out passes through here, so the pen is black again even when no bar is drawn.
    auto done = [&c] { c.ForeColor = platform::vbBlack; };
    if (!(w.XStep > 0)) return done();
    // With x1 = 10, XStep = 0.5 and x = 11.2, the quotient 2.4 is cut to 2 and kk is 3. The bar
    // then uses samples 3 and 4, so both must lie inside the shorter of the two arrays; the
    // negated test also refuses a kk that is not a number.
    const double kk = platform::Int((x - x1) / w.XStep) + 1;
    if (!(kk >= 0) || kk + 1 >= double(std::min(w.SweepS1.size(), w.SweepS2.size()))) return done();
    const auto k = std::size_t(kk);
    double X[2], Y[2];
    for (int i = 0; i < 2; ++i) {
        const auto& p1 = w.SweepS1[k + std::size_t(i)];
        const auto& p2 = w.SweepS2[k + std::size_t(i)];
        double u, v;
        // Curve 1 is followed on S1 and curve 2 on S2; other values use the mean of the two.
        if (w.PlotCurve == 1) u = p1[0], v = p1[1];
        else if (w.PlotCurve == 2) u = p2[0], v = p2[1];
        else u = (p1[0] + p2[0]) / 2, v = (p1[1] + p2[1]) / 2;
        const double R = w.PolarRadius;
        if (checked(w.optLog)) {
            // A logarithmic axis places only positive parts.
            if (!(u > 0 && v > 0 && w.YAxisMin > 0 && w.YAxisMax > w.YAxisMin)) return done();
            const double span = std::log(w.YAxisMax / w.YAxisMin);
            X[i] = w.PolarCentreX + R * std::log(u / w.YAxisMin) / span;
            Y[i] = w.PolarCentreY - R * std::log(v / w.YAxisMin) / span;
        } else {
            if (w.YAxisMax == 0) return done();
            X[i] = w.PolarCentreX + R * u / w.YAxisMax;
            Y[i] = w.PolarCentreY - R * v / w.YAxisMax;
        }
    }
    if (Y[0] != Y[1]) {
        // The direction (1, s) is perpendicular to the chord between the two samples, and h makes
        // each half of the bar 90 canvas units long. A vertical chord gives s = 0 and h = 90, a
        // level bar; s = 1 gives h of about 63.6. A level chord would divide by zero, so it gets
        // no bar.
        const double s = (X[1] - X[0]) / (Y[0] - Y[1]);
        const double h = std::sqrt(8100.0 / (s * s + 1.0));
        c.Line(X[1] + h, Y[1] + s * h, X[1] - h, Y[1] - s * h, platform::RGB(0, 0, 255));
    }
    done();
}

using platform::printAt;

// Draws the mark of one resonance; true when the labelled size-axis mark was drawn.
bool DrawResonance(MainWindow& w, const numerics::ResonanceEntry& e, double r121, double x1, double x2, int decimals)
{
    platform::Canvas& c = w.canvas();
    const bool te = e.kind == numerics::kResonanceTE;
    int16_t r = 0, g = 0, b = 0;
    platform::tryCInt(w.LineRed, r);
    platform::tryCInt(w.LineGreen, g);
    platform::tryCInt(w.LineBlue, b);
    c.ForeColor = te ? platform::RGB(r, g, b) : w.CurveColour;
    // This comes before the test of cboPol, so the bar is drawn whichever polarisation is
    // selected.
    if (te && checked(w.mnuPolarPlot)) {
        PolarMarker(w, e.x, x1);
        return false;
    }
    const QString pol = polText(w);
    const bool drawn = pol == QLatin1String("All 3") || pol == QLatin1String("Both") ||
                       pol == QLatin1String(te ? "Perpendicular" : "Parallel");
    if (!drawn) return false;
    double X;
    // Both scales need x2 to differ from x1, and the logarithmic one needs positive sizes. For x1
    // = 1, x2 = 100 and x = 10 the logarithmic mark stands halfway across, the linear one at 1/11.
    if (checked(w.optXLog)) X = w.GraphLeft + (w.GraphRight - w.GraphLeft) * std::log(e.x / x1) / std::log(x2 / x1);
    else X = w.GraphLeft + (e.x - x1) * (w.GraphRight - w.GraphLeft) / (x2 - x1);
    c.Line(X, w.GraphTop, X, w.GraphTop + 1000);
    const bool hidden = w.mnuHidden && w.mnuHidden->isVisible();
    const double lx = X + 50;
    printAt(c, lx, w.GraphTop + 50, te ? QStringLiteral("TE") : QStringLiteral("TM"));
    printAt(c, lx, w.GraphTop + 250,
            QStringLiteral("x = ") + platform::Str(hidden ? e.x : numerics::RoundTo(e.x, double(decimals))));
    printAt(c, lx, w.GraphTop + 450, QStringLiteral("n = ") + platform::Str(double(e.n)));
    printAt(c, lx, w.GraphTop + 650, QStringLiteral("l = ") + platform::Str(double(e.l)));
    if (hidden)
        printAt(c, lx, w.GraphTop + 850, QStringLiteral("R12l = ") + platform::Str(numerics::RoundTo(r121, 8.0)));
    return true;
}

}  // namespace

// Looks the holder up by name among the window's direct children and creates it on the first call.
// The reference stays good as long as the window lives, but the next search replaces the contents.
ResonanceList& Resonances(MainWindow& w)
{
    static const char* const name = "ResonanceList";
    for (QObject* o : w.children()) {
        if (o->objectName() == QLatin1String(name))
            if (auto* h = dynamic_cast<ResonanceListHolder*>(o)) return h->list;
    }
    auto* h = new ResonanceListHolder;
    h->setObjectName(name);
    h->setParent(&w);
    clearList(h->list, 0);
    return h->list;
}

QLineEdit* PartialLmaxBox(MainWindow& w) { return w.dlogPartial ? w.dlogPartial->txtLmax : nullptr; }

numerics::ResonanceSearch ResonanceSettings(MainWindow& w)
{
    numerics::ResonanceSearch s;
    s.refRel1 = w.RelIndexReal;
    s.refRel2 = w.RelIndexImag;
    s.x1 = w.XMin;
    s.x2 = w.XMax;
    s.nStop = w.NTerms;
    const dlogResonance* d = w.dlogResonance;
    s.lMax = 4;
    const QString typed = d && d->txtLmax ? d->txtLmax->text() : QStringLiteral("4");
    // A limit of 4 keeps the default and leaves the partial-wave box as it is. Another value is
    // written to that box and read back from it, so the text the box ends up with decides.
    if (platform::BoxValue(typed) != 4) {
        QLineEdit* box = PartialLmaxBox(w);
        if (box) SetText(box, typed);
        int16_t l = 0;
        // A limit beyond the 16-bit range searches nothing rather than ending the program.
        s.lMax = platform::tryCInt(platform::BoxValue(box ? box->text() : typed), l) ? l : 0;
    }
    s.criterion =
        d && checked(d->optAnBn) ? numerics::ResonanceCriterion::Coefficients : numerics::ResonanceCriterion::R11;
    const QString pol = polText(w);
    const auto* p = w.dlogPartial;
    const bool anOnly = p && checked(p->optAnONLY);
    const bool bnOnly = p && checked(p->optBnONLY);
    // The two sources of exclusion add up: "Parallel" together with optBnONLY switches off both
    // polarisations, and nothing is searched.
    s.searchTE = !(pol == QLatin1String("Parallel") || anOnly);
    s.searchTM = !(pol == QLatin1String("Perpendicular") || bnOnly);
    s.teSingleOrder = bnOnly;
    s.tmSingleOrder = anOnly;
    s.singleOrder = p && p->txtN ? platform::BoxValue(p->txtN->text()) : 0.0;
    return s;
}

void MarkResonances(MainWindow& w)
{
    const numerics::ResonanceSearch s = ResonanceSettings(w);
    const int decimals = numerics::ResonanceLabelDecimals(s.x1, s.x2);
    numerics::ResonanceContext ctx;
    ctx.debyeR11 = [&w](double x, double m1, double m2, std::int64_t n, int pol, double& re, double& im) {
        // The range test comes before the narrowing to int, so a large 64-bit order cannot wrap
        // into a valid one.
        if (n < 1 || n > debye::kDebyeMaxOrder) return false;
        double t23 = 0, t24 = 0, t25 = 0, t26 = 0;
        debye::Debye_R11(w, x, m1, m2, int(n), re, im, t23, t24, t25, t26, pol);
        return std::isfinite(re) && std::isfinite(im);
    };
    // The lambdas hold references to s and w, so ctx must not outlive this call.
    ctx.onFound = [&w, &s, decimals](const numerics::ResonanceEntry& e, std::size_t, double r121) {
        return DrawResonance(w, e, r121, s.x1, s.x2, decimals);
    };
    // The input lock keeps the queued events of a yield from starting a redraw or a run
    // while the search is going.
    ctx.yield = [] { platform::DoEvents(); };
    // The search runs to its end once started: no stop request is watched.
    ResonanceList& list = Resonances(w);
    // Code that runs during a yield finds count 0 here, not the results of the previous search.
    clearList(list, 0);
    LockON(w);
    const numerics::ResonanceResult result = numerics::MieResonance(s, ctx);
    LockOFF(w);
    // Sized again for the actual number of entries, so the loop below, which starts at 1, stays in
    // range beyond 100 resonances.
    clearList(list, result.entries.size());
    std::size_t i = 1;
    for (const auto& e : result.entries) {
        list.ResonanceX[i] = e.x;
        list.ResonanceOrder[i] = double(e.n);
        list.ResonanceMode[i] = double(e.l);
        list.ResonanceR121[i] = e.r121;
        list.ResonanceKind[i] = e.kind;
        ++i;
    }
    // As entry 0 is unused, count is also the index of the last filled entry.
    list.count = int(result.entries.size());
}

}  // namespace app
