// The window side of the Debye series: the term selection from the term box and the "Multiple
// ray paths" dialog, the checks of the selection before a run, and the Debye method and the
// single-order coefficients with the window's state.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/MieWindow.h"
#include "app/Widgets.h"
#include "beam/Beam.h"
#include "debye/Debye.h"
#include "debye/DebyeSeries.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "rayoptics/RayMethods.h"
#include "run/Codes.h"
#include "run/Run.h"
#include "run/StopPoll.h"
#include "selection/Ext.h"
#include "selection/GraphFamily.h"
#include "selection/Selection.h"

namespace debye {

namespace {

// Turns the term box's text, or the ticks and Step boxes of the ray-path dialog, into the window's
// list of selected Debye terms, and hands that list with the rest of the window's state to the
// Debye calculation. A change of the box runs cborays_Click, which rebuilds RayP, RaySelected and
// RayCount; TermsRefused checks the same inputs and reports the box at fault. DebyeMethod then
// fills a context that points into the window, runs the series and copies the results back.
// Numbers stay doubles until they pass the term limit, so no text can produce a bad index or table
// size.
const QString kMultiple = QStringLiteral("Multiple");

// False without the dialog, so a true result also tells the caller that w.dlogP may be
// dereferenced.
bool stepMode(const app::MainWindow& w) { return w.dlogP && app::IsChecked(w.dlogP->chkMultStep); }

// A whole term number of a box, or NaN when the text holds no finite number (letters, nothing,
// "NaN", "inf"), which the term checks refuse instead of taking it for term 0.
double roundedValue(const QString& text)
{
    if (!platform::HoldsNumber(text)) return std::numeric_limits<double>::quiet_NaN();
    return platform::RoundHalfEven(platform::BoxValue(text));
}

// The finiteness test comes first because roundedValue returns NaN for text without a number.
// Callers convert to int only after this has passed.
bool termInRange(double v) { return std::isfinite(v) && std::fabs(v) <= kMaxDebyeTerm; }

// The three numbers are kept as doubles so that NaN and huge values survive until valid() has
// judged them. Pmin above Pmax is still valid: 5 to 3 passes and simply selects no term.
struct StepRange {
    double pMin = 0, pStep = 0, pMax = 0;
    bool valid() const
    {
        // Every number within the term limit: each becomes a whole number and a count.
        return std::isfinite(pMin) && std::isfinite(pStep) && std::isfinite(pMax) && pMin >= 0 &&
               pMin <= kMaxDebyeTerm && pStep >= 1 && pStep <= kMaxDebyeTerm && pMax >= 0 && pMax <= kMaxDebyeTerm;
    }
};

// Needs w.dlogP; the callers establish that through stepMode first.
StepRange stepRange(const app::MainWindow& w)
{
    return {roundedValue(w.dlogP->txtPmin->text()), roundedValue(w.dlogP->txtPstep->text()),
            roundedValue(w.dlogP->txtPmax->text())};
}

// Besides showing the message, sets PlotType to the stop code that DebyeMethod also tests.
void noRays(app::MainWindow& w)
{
    platform::dialogs().MsgBox("No rays selected", platform::vbOKOnly, "Error");
    w.PlotType = run::PlotStop;
}

}  // namespace

// Half-way values round to the even neighbour, so "-0.5" becomes zero and means term 0 alone, not
// a range.
double TermBoxValue(const app::MainWindow& w) { return roundedValue(app::TextOf(w.cboRays)); }

// Recounts RayCount from the controls. For a typed term only the count changes, and cborays_Click
// sets RayP and RaySelected itself; for "Multiple" all three are set here.
void RaysCheck(app::MainWindow& w)
{
    const QString box = app::TextOf(w.cboRays);
    if (box != kMultiple) {
        // The box is rounded once, as the build rounds it: "-2.5" is the terms 0 to 2.
        // A term the input check refuses (no number, beyond the limit) counts none, as the
        // selection made from the box does.
        const double v = TermBoxValue(w);
        // The range test must precede the int conversions, which are undefined for NaN or huge
        // values. A negative term counts zero as well: -3 stands for 0, 1, 2, 3 and gives int(1 +
        // 3) = 4.
        w.RayCount = !termInRange(v) ? 0 : v < 0 ? int(1 - v) : 1;
        return;
    }
    if (!w.dlogP) return;
    if (stepMode(w)) {
        const StepRange s = stepRange(w);
        w.RayCount = 0;
        if (!s.valid()) {
            // A range the check refuses selects nothing (and sizes nothing from its numbers).
            w.RayP = 0;
            w.RaySelected.assign(51, 0);
            return;
        }
        w.RayPMin = int(s.pMin);
        w.RayPStep = int(s.pStep);
        w.RayPMax = int(s.pMax);
        w.RayP = w.RayPMax;
        // Sized to hold index RayPMax and never below the 51 entries that other code here fills
        // without checking.
        w.RaySelected.assign(std::size_t(std::max(50, w.RayPMax)) + 1, 0);
        // With Pmin 2, Step 3 and Pmax 10 this selects 2, 5 and 8, so RayCount is 3 while RayP
        // stays 10. A step of at least 1, ensured by valid(), is what makes the loop end.
        for (int p = w.RayPMin; p <= w.RayPMax; p += w.RayPStep) {
            w.RaySelected[std::size_t(p)] = 1;
            ++w.RayCount;
        }
        return;
    }
    w.RayP = 50;
    w.RayCount = 0;
    // Only grows the table: a longer one keeps its size, and the indexes 0 to 50 below are in
    // bounds either way.
    if (w.RaySelected.size() < 51) w.RaySelected.resize(51, 0);
    for (int p = 0; p <= 50; ++p) {
        if (!w.dlogP->chkp[std::size_t(p)]->isChecked()) continue;
        // Entries are only set here, not cleared, which is why cborays_Click zeroes the table
        // before it calls this.
        w.RaySelected[std::size_t(p)] = 1;
        ++w.RayCount;
    }
}

// Rebuilds the whole selection in order: clear the table, show or hide the controls, read the
// terms, then refresh the label and mark the results as needing recalculation.
void cborays_Click(app::MainWindow& w)
{
    w.RaySelected.assign(51, 0);
    auto* d = w.dlogP;
    if (w.CalcType == run::MethodMie) {
        w.cboRays->setVisible(false);
    } else {
        w.cboRays->setVisible(true);
        // The dialog opens only when no file is being loaded, so a loaded "Multiple" takes its
        // terms from the dialog's controls without asking the user.
        if (app::TextOf(w.cboRays) == kMultiple && w.LoadingFile == 0) {
            const bool diffraction = selection::ExpertMode(w) && w.CalcType == run::MethodYoungMod;
            d->chkDiffraction->setVisible(diffraction);
            if (!diffraction) d->chkDiffraction->setChecked(false);
            platform::dialogs().ShowModal(d);
        } else {
            d->hide();
        }
        // Clears again after the dialog step, so that RaysCheck marks the ticked boxes on an empty
        // table. Step mode needs no clearing because RaysCheck replaces the table there.
        if (!stepMode(w)) std::fill(w.RaySelected.begin(), w.RaySelected.begin() + 51, 0);
    }

    if (app::TextOf(w.cboRays) != kMultiple) {
        d->cmdSelectNone_Click();
        RaysCheck(w);
        const double v = TermBoxValue(w);
        if (!termInRange(v)) {
            // The input check refuses such a term; nothing is sized from it.
            w.RayP = 0;
            w.RayCount = 0;
        } else if (v < 0) {
            // For "-3", k is 3: entries 0 to 3 are set, RayP is 3 and RayCount is 4, the same
            // count RaysCheck gives.
            const int k = int(-v);
            w.RayP = k;
            w.RaySelected.assign(std::size_t(std::max(50, k)) + 1, 0);
            std::fill(w.RaySelected.begin(), w.RaySelected.begin() + k + 1, 1);
            w.RayCount = k + 1;
        } else {
            w.RayP = int(v);
            // Term 60 needs 61 entries, while term 4 keeps the usual 51.
            w.RaySelected.assign(std::size_t(std::max(50, w.RayP)) + 1, 0);
            w.RaySelected[std::size_t(w.RayP)] = 1;
            w.RayCount = 1;
        }
    } else {
        // The highest tick box; a Step range replaces it in RaysCheck with Pmax, or with 0 when
        // refused.
        w.RayP = 50;
        RaysCheck(w);
        // A Step range without a term says so too.
        if (w.RayCount == 0 && (!stepMode(w) || stepRange(w).valid())) noRays(w);
    }
    selection::DebyeLabel(w);
    w.SetupState = app::RecalcNeeded;
}

// Text set while LoadingFile is 1 does not rebuild the selection.
void cboRays_Change(app::MainWindow& w)
{
    if (w.LoadingFile == 1) return;
    cborays_Click(w);
}

// Returns true with the box, message and title to show, at the first fault found. On false, box
// and text are untouched, but title has been set and RaysCheck has refreshed the selection counts.
bool TermsRefused(app::MainWindow& w, QWidget*& box, QString& text, QString& title)
{
    title = QStringLiteral("Input error");
    const QString termText = app::TextOf(w.cboRays);
    if (termText != kMultiple) {
        if (!termInRange(TermBoxValue(w))) {
            box = w.cboRays;
            const QString range = QStringLiteral("must lie between -%1 and %1").arg(kMaxDebyeTerm);
            const QString fault = app::NumberFault(w.cboRays, QStringLiteral("The Debye term p"));
            text = fault.isEmpty() ? "The Debye term p " + range : fault + " (p " + range + ")";
            return true;
        }
    } else if (stepMode(w)) {
        const StepRange s = stepRange(w);
        const auto refuse = [&](QWidget* b, const QString& t) {
            box = b;
            text = t;
            return true;
        };
        // The tests are written as negated comparisons because any comparison with NaN is false:
        // an empty Step box fails "at least 1" and is refused here.
        if (!(s.pStep >= 1)) return refuse(w.dlogP->txtPstep, QStringLiteral("Step must be 1 or more"));
        if (!(s.pStep <= kMaxDebyeTerm))
            return refuse(w.dlogP->txtPstep, QStringLiteral("Step must not exceed %1").arg(kMaxDebyeTerm));
        if (!(s.pMin >= 0)) return refuse(w.dlogP->txtPmin, QStringLiteral("Pmin must be 0 or more"));
        if (!(s.pMin <= kMaxDebyeTerm))
            return refuse(w.dlogP->txtPmin, QStringLiteral("Pmin must lie between 0 and %1").arg(kMaxDebyeTerm));
        if (!(s.pMax >= 0 && s.pMax <= kMaxDebyeTerm))
            return refuse(w.dlogP->txtPmax, QStringLiteral("Pmax must lie between 0 and %1").arg(kMaxDebyeTerm));
    }
    RaysCheck(w);
    // Reached with valid numbers too, for example Pmin 5 and Pmax 3, or no box ticked. A typed
    // term that passed the range test counts at least 1.
    if (termText == kMultiple && w.RayCount == 0) {
        box = w.cboRays;
        text = QStringLiteral("No rays selected");
        title = QStringLiteral("Error");
        return true;
    }
    return false;
}

namespace {

// The two comparisons exclude each other: ticking one clears the other.
void tickComparison(app::MainWindow& w, QAction* item, QAction* other)
{
    // Ticking an item clears its partner first; unticking leaves the partner alone, so both may be
    // off.
    if (!item) return;
    if (!item->isChecked()) {
        if (other) other->setChecked(false);
        item->setChecked(true);
    } else {
        item->setChecked(false);
    }
    selection::DebyeLabel(w);
}

}  // namespace

void mnuMieDebye_Click(app::MainWindow& w) { tickComparison(w, w.mnuMieDebye, w.mnuGODebye); }

void mnuGODebye_Click(app::MainWindow& w) { tickComparison(w, w.mnuGODebye, w.mnuMieDebye); }

void mnuDebyeRecursion_Click(app::MainWindow& w) { w.mnuDebyeRecursion->setChecked(!w.mnuDebyeRecursion->isChecked()); }

// Copies the partial-wave choice, the term and the equation set out of the controls, so the
// coefficient routines need no window. A missing dialog leaves full waves or the Lock418 set.
void FillCoefficientContext(const app::MainWindow& w, CoefficientContext& ctx)
{
    using numerics::PartialWaveOption;
    const auto* p = w.dlogPartial;
    PartialWaveRule& r = ctx.partial;
    r.option = PartialWaveOption::Full;
    if (p) {
        if (app::IsChecked(p->optPartial)) r.option = PartialWaveOption::Partial;
        else if (app::IsChecked(p->optAnONLY)) r.option = PartialWaveOption::AnOnly;
        else if (app::IsChecked(p->optBnONLY)) r.option = PartialWaveOption::BnOnly;
        else if (app::IsChecked(p->optAnX)) r.option = PartialWaveOption::ExceptAn;
        else if (app::IsChecked(p->optBnX)) r.option = PartialWaveOption::ExceptBn;
        r.from = platform::BoxValue(p->txtMin->text());
        r.to = platform::BoxValue(p->txtMax->text());
        r.order = platform::BoxValue(p->txtN->text());
    }
    const double v = TermBoxValue(w);
    // The sign is kept, so "-3" passes on as -3. A refused term becomes 0 because NaN cannot be
    // converted to int.
    ctx.termP = termInRange(v) ? int(v) : 0;
    ctx.debyeMethod = w.CalcType == run::MethodDebye;
    const auto* e = w.dlogPartialInternal;
    ctx.equations = InternalEquations::Lock418;
    if (e) {
        // Lock418 has no row because it is already the default set above.
        const std::pair<QRadioButton*, InternalEquations> sets[] = {
            {e->optGrandy522, InternalEquations::Grandy522},   {e->optGrandy388, InternalEquations::Grandy388},
            {e->optGrandy3132, InternalEquations::Grandy3132}, {e->optBH, InternalEquations::BH456},
            {e->optLock215, InternalEquations::Lock215},       {e->optLockJOSAA, InternalEquations::LockJOSAA},
            {e->optArruda, InternalEquations::ArrudaJOSAA}};
        for (const auto& [button, set] : sets)
            if (app::IsChecked(button)) ctx.equations = set;
    }
}

// The callbacks capture the window by reference and the context holds pointers to its members, so
// the window must outlive the context. RayP and RaySelected are taken as they stand, so the
// selection has to be built beforehand.
void FillDebyeContext(app::MainWindow& w, DebyeContext& ctx)
{
    ctx.GaussianBeam = app::IsChecked(w.mnuGaussian);
    ctx.DebyeGaussian = [&w](double x, double m1, double m2, int& nang, numerics::AmplitudeArray& s1,
                             numerics::AmplitudeArray& s2, double& qe, double& qs, double& qb, double& g, int a,
                             int b) { beam::DebyeGaussian(w, x, m1, m2, nang, s1, s2, qe, qs, qb, g, a, b); };
    ctx.termBoxIsZero = app::TextOf(w.cboRays) == QLatin1String("0");
    ctx.Mie = [&w](double x, double m1, double m2, int& nang, numerics::AmplitudeArray& s1,
                   numerics::AmplitudeArray& s2, double& qe, double& qs, double& qb, double& g, int a, int b) {
        // The method code is switched only while BHMIE runs, then set to Debye outright and not to
        // whatever it was before.
        w.CalcType = run::MethodMie;
        app::BHMIE(w, x, m1, m2, nang, s1, s2, qe, qs, qb, g, a, b);
        w.CalcType = run::MethodDebye;
    };
    ctx.RayP = w.RayP;
    ctx.RaySelected = &w.RaySelected;
    ctx.AngleStep = w.AngleStep;

    // Progress: one step per computed angle and term, over the x points, sizes and wavelengths.
    int numSizes = 1;
    if (app::IsChecked(w.optDisp)) {
        if (app::TextOf(w.cboDistrib) == QLatin1String("Data from file")) {
            numSizes = w.DistFileRows;
        } else {
            int16_t n = 0;
            // A size count that does not convert to a 16-bit integer gives 0, which makes the
            // progress total 0 too.
            numSizes = platform::tryCInt(platform::BoxValue(app::TextOf(w.cboN)), n) ? n : 0;
        }
    }
    w.NumSizes = numSizes;
    // The first factor is a double, so the product cannot overflow an int. Points 0 to 180 with 3
    // terms and 1 size give 181 * 3 = 543 steps; 3 wavelengths on an angle graph make it 1629.
    double total = double(w.XLast - w.XFirst + 1) * w.RayCount * numSizes;
    if (w.GraphType == selection::FamilyAngle && w.NumWavelengths != 1) total *= w.NumWavelengths;
    w.ProgressTotal = total;
    ctx.ProgressTotal = total;
    ctx.ProgressDone = &w.ProgressDone;
    ctx.reportProgress = w.GraphType == selection::FamilyAngle;
    ctx.Progress = [&w](double done, double all, int mode) { run::Progress(w, done, all, mode); };
    ctx.stopRequested = [&w] { return run::PollStop(w); };
    ctx.requestStop = [&w] { w.PlotType = run::PlotStop; };
    if (app::IsChecked(w.mnuDataVisible)) {
        ctx.markTerm = [&w](int p) {
            platform::Canvas& c = w.canvas();
            // The filled box covers the previous term's number before the new one is printed in
            // the same place.
            c.FilledBox(4000, w.GraphHeight + 1200, 5000, w.GraphHeight + 1400, platform::vbRed);
            c.ForeColor = platform::vbBlack;
            c.CurrentX = 4000;
            c.CurrentY = w.GraphHeight + 1200;
            c.Print(QString::number(p));
        };
    }
    ctx.convergence = w.GraphType == selection::FamilyConvergence && w.GraphSubType == selection::convergence::Series;
    ctx.Curve = {&w.Curve1, &w.Curve2, &w.Curve3, &w.Curve4, &w.Curve5, &w.Curve6, &w.Curve7};
    ctx.setXmaxText = [&w](const std::string& t) { app::SetText(w.txtXmax, QString::fromStdString(t)); };
    ctx.singleOrderGraph =
        w.GraphType == selection::FamilyConvergence &&
        (w.GraphSubType == selection::convergence::MieAnBn || w.GraphSubType == selection::convergence::DebyeR121);
    if (w.dlogMieAnBn && w.dlogMieAnBn->Text1) ctx.singleOrderN = platform::BoxValue(w.dlogMieAnBn->Text1->text());
    FillCoefficientContext(w, ctx.coefficients);
    ctx.reportError = app::ShowNumericsMessage;
    // The tables belong to the window, not to this context, so they outlast one call and a later
    // one can reuse their coefficients.
    ctx.tables = &w.DebyeTable;
    ctx.reuseCoefficients = w.DebyeReuseCoefficients;
}

void DebyeMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2)
{
    DebyeContext ctx;
    FillDebyeContext(w, ctx);
    // Must be in place before the calculation starts; it lasts until the method returns.
    const numerics::ScopedComplexErrorSink sink(app::ShowNumericsMessage);
    DebyeComplex(w.SizeParam, w.RelIndexReal, w.RelIndexImag, w.PointsPer90, S1, S2, w.QextResult, w.QscaResult,
                 w.QbackResult, w.GResult, w.CalcFirst, w.CalcLast, ctx);
    w.CalcType = run::MethodDebye;
    // The developer comparison: what the rays of the same terms do not describe.
    if (app::IsChecked(w.mnuSWsub) && !ctx.GaussianBeam && ctx.NTerms > 0 && w.PlotType != run::PlotStop) {
        rayoptics::SurfaceWaveSubtraction(w, S1, S2);
        w.DebyeTable.source = {};  // it rewrites reflection tables of its own
    }
    TakeDebyeResults(w, ctx);
}

void TakeDebyeResults(app::MainWindow& w, const DebyeContext& ctx)
{
    // Keeps the largest value over a run of several calls: 12, 40, 7 leaves 40 with its order. An
    // equal later value does not replace the earlier one.
    if (ctx.diverges && ctx.largestR11 > w.DebyeDivergentR11) {
        w.DebyeDivergentR11 = ctx.largestR11;
        w.DebyeDivergentOrder = ctx.largestR11Order;
    }
    // With no terms computed, the window keeps the values of the previous calculation.
    if (ctx.NTerms > 0) {
        w.NTerms = ctx.NTerms;
        w.NMx = ctx.NMx;
        w.NumSAngles = ctx.NumSAngles;
        w.OrderLoop = ctx.OrderLoop;
        w.Mie.NStop = ctx.NStop;
        w.Mie.MaxOrder = kDebyeMaxOrder;
        w.Mie.PartialNMin = ctx.coefficients.partial.PartialNMin;
        w.Mie.PartialNMax = ctx.coefficients.partial.PartialNMax;
        w.Mie.coefficients.MieAn = w.DebyeTable.MieAn;
        w.Mie.coefficients.MieBn = w.DebyeTable.MieBn;
    }
}

// Evaluates the coefficients of a single order with the window's current settings. The results go
// into the reference arguments, and the window's shared tables are passed along as working
// storage.
void Debye_R11(app::MainWindow& w, double x, double RefRel1, double RefRel2, int nt1, double& t21, double& t22,
               double& t23, double& t24, double& t25, double& t26, int t30)
{
    CoefficientContext ctx;
    FillCoefficientContext(w, ctx);
    const numerics::ScopedComplexErrorSink sink(app::ShowNumericsMessage);
    debye::Debye_R11(x, RefRel1, RefRel2, nt1, t21, t22, t23, t24, t25, t26, t30, w.DebyeTable, ctx);
    w.OrderLoop = nt1;
}

}  // namespace debye
