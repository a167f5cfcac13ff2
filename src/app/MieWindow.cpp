/*
 * Connects the window to the Mie series in numerics. A call through BHMIE fills a context with the
 * window's settings and hooks, checks that the series fits, runs it and copies the counters back
 * to the window. The hooks hold a reference to the window and some fields point into it, so a
 * context must not outlive the window. Mie_An_Bn uses a smaller context of its own and skips the
 * fit check.
 */
#include "app/MieWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "beam/Beam.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "run/Run.h"
#include "run/StopPoll.h"
#include "selection/GraphFamily.h"

namespace app {

namespace {

// The fallback is for a missing box only; whatever text an existing box holds goes through
// ValueOf.
double valueOr(const QLineEdit* e, double fallback) { return e ? ValueOf(e) : fallback; }

void showError(const std::string& text, const std::string& title) { ShowNumericsMessage(text, title); }

}  // namespace

void ShowNumericsMessage(const std::string& text, const std::string& title)
{
    platform::dialogs().MsgBox(QString::fromStdString(text), platform::vbOKOnly, QString::fromStdString(title));
}

// Gives a null string, which becomes an empty caption in the context, for every method but "Mie"
// and "Debye" with "0" chosen in cboRays.
QString MieCaption(const MainWindow& w)
{
    const QString method = TextOf(w.cboType);
    if (method == QLatin1String("Debye") && TextOf(w.cboRays) == QLatin1String("0"))
        return "Debye series (p = 0):  " + w.Sphere + " in " + w.Medium;
    if (method != QLatin1String("Mie")) return QString();
    const int g = w.GraphType;
    // Graphs that scan the index name no single material.
    if (g == selection::FamilyRefractiveIndex || g == selection::FamilyMapAngleVsIndex ||
        g == selection::FamilyMapAngleVsImagIndex || g == selection::FamilyMapQVsIndexAndSize ||
        g == selection::FamilyMapQVsImagIndexAndSize || g == selection::FamilyMapTwoParameter || w.RITyped == 1)
        return QStringLiteral("Mie scattering");
    return "Mie scattering:  " + w.Sphere + " in " + w.Medium;
}

// Plain fields are a snapshot taken now, while the hooks read the window each time the series
// calls them. A change of NumWavelengths during the series therefore reaches the Progress hook but
// not ctx.NumWavelengths.
void FillMieContext(MainWindow& w, numerics::MieContext& ctx)
{
    ctx.GaussianBeam = IsChecked(w.mnuGaussian);
    ctx.MIE_Gaussian = [&w](double x, double RefRel1, double RefRel2, int& NANG, numerics::AmplitudeArray& S1,
                            numerics::AmplitudeArray& S2, double& Qext, double& Qsca, double& Qback, double& Gsca,
                            int nMin1, int nMax1) {
        beam::MIE_Gaussian(w, x, RefRel1, RefRel2, NANG, S1, S2, Qext, Qsca, Qback, Gsca, nMin1, nMax1);
    };

    ctx.stopRequested = [&w] { return run::PollStop(w); };
    // The stop is stored in PlotType itself and replaces the value that was there.
    ctx.requestStop = [&w] { w.PlotType = run::PlotStop; };

    ctx.setCaption = [&w](const std::string& caption) { w.setWindowTitle(QString::fromStdString(caption)); };
    ctx.caption = MieCaption(w).toStdString();

    ctx.AngleStep = w.AngleStep;
    ctx.SelAngleFirst = w.SelAngleFirst;

    // Without optMono, anything but a checked optDisp counts as mono.
    const bool mono = w.optMono ? w.optMono->isChecked() : !IsChecked(w.optDisp);
    ctx.reportProgress = w.GraphType == selection::FamilyAngle && mono;
    ctx.NumWavelengths = w.NumWavelengths;
    ctx.WavelengthIndex = w.WavelengthIndex;
    ctx.Progress = [&w](double n10, double n11, int n12) {
        // Keep the shared order counters current for the stop command.
        if (w.NumWavelengths == 1) {
            // Both counts arrive as doubles and lose any fraction here. With more than one
            // wavelength the window's counters are left alone, though the progress call below
            // still goes out.
            w.OrderLoop = int(n10);
            w.NTerms = int(n11);
        }
        run::Progress(w, n10, n11, n12);
    };
    ctx.prepareProgress = [&w] {
        w.SizeIndex = w.OuterSizeIndex;
        w.OuterLoopIndex = w.OuterIndex2;
        if (w.cboDistrib && w.cboDistrib->currentText() == QLatin1String("Data from file")) {
            w.NumSizes = w.DistFileRows;
        } else {
            int16_t n = 0;
            // Text that tryCInt cannot turn into a 16-bit number counts as 0 sizes, as does a
            // missing cboN.
            w.NumSizes = platform::tryCInt(platform::BoxValue(w.cboN ? w.cboN->currentText() : QString()), n) ? n : 0;
        }
    };

    const auto* p = w.dlogPartial;
    using numerics::PartialWaveOption;
    // Stays in force when the dialog is missing or none of its five options is checked.
    ctx.partialOption = PartialWaveOption::Full;
    if (p) {
        if (IsChecked(p->optPartial)) ctx.partialOption = PartialWaveOption::Partial;
        else if (IsChecked(p->optAnONLY)) ctx.partialOption = PartialWaveOption::AnOnly;
        else if (IsChecked(p->optBnONLY)) ctx.partialOption = PartialWaveOption::BnOnly;
        else if (IsChecked(p->optAnX)) ctx.partialOption = PartialWaveOption::ExceptAn;
        else if (IsChecked(p->optBnX)) ctx.partialOption = PartialWaveOption::ExceptBn;
        // These defaults serve a dialog whose box is missing; without the dialog, the context
        // keeps its own initial values.
        ctx.partialFrom = valueOr(p->txtMin, 0.2);
        ctx.partialTo = valueOr(p->txtMax, 0.4);
        ctx.singleOrder = valueOr(p->txtN, 110.0);
        ctx.overrideSeriesLength = IsChecked(p->chkExtend);
    }

    ctx.recordOrders = w.GraphType == selection::FamilyConvergence;
    // The subtype counts only together with its family, so an equal subtype number under another
    // family does not extend the series.
    ctx.extendSeries = ctx.recordOrders && w.GraphSubType == selection::convergence::Series;

    // Pointers to the window's own curves, not copies: what is written through them needs no step
    // in TakeMieResults.
    ctx.Curve = {&w.Curve1, &w.Curve2, &w.Curve3, &w.Curve4, &w.Curve5, &w.Curve6, &w.Curve7};
    ctx.setXmaxText = [&w](const std::string& text) {
        if (w.txtXmax) SetText(w.txtXmax, QString::fromStdString(text));
    };

    ctx.divideByX = IsChecked(w.mnuSize);
    ctx.SpeedCalibration = w.SpeedCalibration;
    // The series reports an error through this hook only: the box is shown here and nowhere else.
    ctx.reportError = showError;
    ctx.coefficients = &w.Mie.coefficients;
}

// Call after FillMieContext, whose fields and hooks it reads, and before the series, because it
// also narrows the partial range in ctx. False means the series must not be run: the error has
// been reported and a stop requested.
bool PrepareMieCall(numerics::MieContext& ctx, double x, double RefRel1, double RefRel2)
{
    // The orders x partialFrom .. x partialTo of "Partial" become whole numbers inside the series:
    // a fraction beyond every order of the longest series selects the same orders as any larger one.
    auto keep = [x](double t) {
        // Catches a zero, negative or NaN x before the divisions below, and a NaN t, which
        // std::clamp would pass through.
        if (!(x > 0) || std::isnan(t)) return 0.0;
        // The limits are divided by x so that the product with x stays between -1 and kMieMaxOrder
        // + 100. With x = 10, a t of -5 becomes -0.1, giving order -1, while 0.2 is unchanged and
        // gives 2.
        return std::clamp(t, -1.0 / x, (numerics::kMieMaxOrder + 100.0) / x);
    };
    ctx.partialFrom = keep(ctx.partialFrom);
    ctx.partialTo = keep(ctx.partialTo);
    // BHMIE hands a beam on, and does nothing once a stop is requested.
    if (ctx.GaussianBeam && ctx.MIE_Gaussian) return true;
    // Asked before the fit check, so a run already being stopped shows no error box.
    if (ctx.stopRequested && ctx.stopRequested()) return true;
    if (numerics::MieSeriesFits(ctx, x, RefRel1, RefRel2)) return true;
    if (ctx.reportError) ctx.reportError(numerics::kBhmieErrorText, numerics::kBhmieErrorTitle);
    if (ctx.requestStop) ctx.requestStop();
    return false;
}

void TakeMieResults(MainWindow& w, const numerics::MieContext& ctx)
{
    MieState& m = w.Mie;
    const numerics::MieSeriesLimits& L = ctx.limits;
    w.NTerms = L.NTerms;
    w.NMx = L.NMx;
    w.NumSAngles = L.NumSAngles;
    w.OrderLoop = L.OrderLoop;
    m.NStop = L.NStop;
    m.MaxOrder = L.MaxOrder;
    m.PartialNMin = ctx.PartialNMin;
    m.PartialNMax = ctx.PartialNMax;
    // The first positive calibration is kept: with 0 in the window a result of 1.5 is stored, and
    // a later 2.0 is then ignored. FillMieContext hands the stored value to each later series.
    if (w.SpeedCalibration == 0 && ctx.SpeedCalibration > 0) w.SpeedCalibration = float(ctx.SpeedCalibration);
}

void BHMIE(MainWindow& w, double x, double RefRel1, double RefRel2, int& NANG, numerics::AmplitudeArray& S1,
           numerics::AmplitudeArray& S2, double& Qext, double& Qsca, double& Qback, double& Gsca, int nMin1, int nMax1)
{
    numerics::MieContext ctx;
    FillMieContext(w, ctx);
    // On refusal the amplitudes, efficiencies and window counters remain as the caller left them.
    if (!PrepareMieCall(ctx, x, RefRel1, RefRel2)) return;
    numerics::BHMIE(x, RefRel1, RefRel2, NANG, S1, S2, Qext, Qsca, Qback, Gsca, nMin1, nMax1, ctx);
    TakeMieResults(w, ctx);
}

bool Mie_An_Bn(MainWindow& w, double x, double RefRel1, double RefRel2, double nt1, numerics::ComplexPair& AN,
               numerics::ComplexPair& BN)
{
    numerics::MieAnBnContext ctx;
    ctx.reportError = showError;
    // Lets the series mark the order box of the dialog red; with the dialog or its box missing,
    // nothing is marked.
    ctx.markOrderInvalid = [&w] {
        if (w.dlogMieAnBn && w.dlogMieAnBn->Text1) SetBackColor(w.dlogMieAnBn->Text1, platform::RGB(255, 0, 0));
    };
    const bool written = numerics::Mie_An_Bn(x, RefRel1, RefRel2, nt1, AN, BN, &ctx);
    // Copied whether or not the coefficients were written, so callers must go by the returned flag
    // and not by NMx.
    w.NMx = ctx.NMx;
    return written;
}

}  // namespace app
