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
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "run/Run.h"

namespace app {

namespace {

struct MieStateHolder : QObject {
    MieState state;
};

bool checked(const QAbstractButton* b) { return b && b->isChecked(); }
bool checked(const QAction* a) { return a && a->isChecked(); }
std::string textOf(const QComboBox* c) { return c ? c->currentText().toStdString() : std::string(); }
double valOf(const QLineEdit* e, double fallback) { return e ? platform::Val(e->text()) : fallback; }

void showError(const std::string& text, const std::string& title) { ShowNumericsMessage(text, title); }

}  // namespace

void ShowNumericsMessage(const std::string& text, const std::string& title)
{
    platform::dialogs().MsgBox(QString::fromStdString(text), platform::vbOKOnly, QString::fromStdString(title));
}

MieState& MieWindowState(MainWindow& w)
{
    static const char* const name = "MieState";
    for (QObject* o : w.children()) {
        if (o->objectName() == QLatin1String(name))
            if (auto* h = dynamic_cast<MieStateHolder*>(o)) return h->state;
    }
    auto* h = new MieStateHolder;
    h->setObjectName(name);
    h->setParent(&w);
    return h->state;
}

void FillMieContext(MainWindow& w, numerics::MieContext& ctx)
{
    ctx.GaussianBeam = checked(w.mnuGaussian);
    // TODO(subsystem 11): ctx.MIE_Gaussian hands the call to the Gaussian-beam method once it
    // exists; until then the run refuses a beam before it starts.

    ctx.stopRequested = [&w] { return w.PlotType == 4; };
    ctx.requestStop = [&w] { w.PlotType = 4; };

    ctx.setCaption = [&w](const std::string& caption) { w.setWindowTitle(QString::fromStdString(caption)); };
    ctx.cboType = textOf(w.cboType);
    ctx.cboRays = textOf(w.cboRays);
    ctx.Sphere = w.Sphere.toStdString();
    ctx.Medium = w.Medium.toStdString();
    ctx.GraphType = w.GraphType;
    ctx.GraphSubType = w.GraphSubType;
    ctx.RITyped = w.RITyped;

    ctx.AngleStep = w.AngleStep;
    ctx.SelAngleFirst = w.SelAngleFirst;

    ctx.optMono = w.optMono ? w.optMono->isChecked() : !checked(w.optDisp);
    ctx.NumWavelengths = w.NumWavelengths;
    ctx.WavelengthIndex = w.WavelengthIndex;
    ctx.Progress = [&w](double n10, double n11, int n12) {
        // Keep the shared order counters current for the stop command.
        if (w.NumWavelengths == 1) {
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
            w.NumSizes = platform::tryCInt(platform::Val(w.cboN ? w.cboN->currentText() : QString()), n) ? n : 0;
        }
    };

    const auto* p = w.dlogPartial;
    using numerics::PartialWaveOption;
    ctx.partialOption = PartialWaveOption::Full;
    if (p) {
        if (checked(p->optPartial)) ctx.partialOption = PartialWaveOption::Partial;
        else if (checked(p->optAnONLY)) ctx.partialOption = PartialWaveOption::AnOnly;
        else if (checked(p->optBnONLY)) ctx.partialOption = PartialWaveOption::BnOnly;
        else if (checked(p->optAnX)) ctx.partialOption = PartialWaveOption::ExceptAn;
        else if (checked(p->optBnX)) ctx.partialOption = PartialWaveOption::ExceptBn;
        ctx.txtMin = valOf(p->txtMin, 0.2);
        ctx.txtMax = valOf(p->txtMax, 0.4);
        ctx.txtN = valOf(p->txtN, 110.0);
        ctx.chkExtend = checked(p->chkExtend);
    }

    ctx.Curve = {&w.Curve1, &w.Curve2, &w.Curve3, &w.Curve4, &w.Curve5, &w.Curve6, &w.Curve7};
    ctx.setXmaxText = [&w](const std::string& text) {
        if (w.txtXmax) SetText(w.txtXmax, QString::fromStdString(text));
    };

    ctx.mnuSize = checked(w.mnuSize);
    ctx.SpeedCalibration = w.SpeedCalibration;
    // The series reports an error through this hook only: the box is shown here and nowhere else.
    ctx.reportError = showError;
    ctx.coefficients = &MieWindowState(w).coefficients;
}

bool MieSeriesFits(const numerics::MieContext& ctx, double x, double RefRel1, double RefRel2)
{
    if (!std::isfinite(x) || !(x >= 0) || !std::isfinite(RefRel1) || !std::isfinite(RefRel2)) return false;
    const double maxOrder = numerics::kMieMaxOrder;
    double mxAbs = 0;
    numerics::ComplexAbs(x * RefRel1, x * RefRel2, mxAbs);
    if (!(mxAbs <= maxOrder)) return false;
    // The series length NStop is formed from x as a 32-bit integer before any option shortens it.
    constexpr double kIntLimit = 2147483647.0;
    if (!(x + 4.0 * std::pow(x, 0.3333) + 20.0 < kIntLimit)) return false;
    double nTerms = numerics::MieNStop(x);
    if (ctx.GraphType == 13 && ctx.GraphSubType == 1) {
        if (!(1.2 * nTerms < kIntLimit)) return false;
        nTerms = numerics::CLng(1.2 * nTerms);
    }
    using numerics::PartialWaveOption;
    const bool onlyOne =
        ctx.partialOption == PartialWaveOption::AnOnly || ctx.partialOption == PartialWaveOption::BnOnly;
    if (onlyOne && ctx.chkExtend) {
        const double n = std::isnan(ctx.txtN) ? 0.0 : std::clamp(ctx.txtN, -1.0, maxOrder);
        nTerms = std::max(numerics::CLng(n), 0);
    }
    return std::max(nTerms, std::floor(mxAbs)) + 20.0 <= maxOrder;
}

bool PrepareMieCall(numerics::MieContext& ctx, double x, double RefRel1, double RefRel2)
{
    // The orders x txtMin .. x txtMax of "Partial" become whole numbers inside the series: a
    // fraction beyond every order of the longest series selects the same orders as any larger one.
    auto keep = [x](double t) {
        if (!(x > 0) || std::isnan(t)) return 0.0;
        return std::clamp(t, -1.0 / x, (numerics::kMieMaxOrder + 100.0) / x);
    };
    ctx.txtMin = keep(ctx.txtMin);
    ctx.txtMax = keep(ctx.txtMax);
    // BHMIE hands a beam on, and does nothing once a stop is requested.
    if (ctx.GaussianBeam && ctx.MIE_Gaussian) return true;
    if (ctx.stopRequested && ctx.stopRequested()) return true;
    if (MieSeriesFits(ctx, x, RefRel1, RefRel2)) return true;
    if (ctx.reportError) ctx.reportError(numerics::kBhmieErrorText, numerics::kBhmieErrorTitle);
    if (ctx.requestStop) ctx.requestStop();
    return false;
}

void TakeMieResults(MainWindow& w, const numerics::MieContext& ctx)
{
    MieState& m = MieWindowState(w);
    const numerics::MieSeriesLimits& L = ctx.limits;
    w.NTerms = L.NTerms;
    w.NMx = L.NMx;
    w.NumSAngles = L.NumSAngles;
    w.OrderLoop = L.OrderLoop;
    m.NStop = L.NStop;
    m.MaxOrder = L.MaxOrder;
    m.PartialNMin = ctx.PartialNMin;
    m.PartialNMax = ctx.PartialNMax;
    if (w.SpeedCalibration == 0 && ctx.SpeedCalibration > 0) w.SpeedCalibration = float(ctx.SpeedCalibration);
}

void BHMIE(MainWindow& w, double x, double RefRel1, double RefRel2, int& NANG, numerics::AmplitudeArray& S1,
           numerics::AmplitudeArray& S2, double& Qext, double& Qsca, double& Qback, double& Gsca, int nMin1,
           int nMax1)
{
    numerics::MieContext ctx;
    FillMieContext(w, ctx);
    if (!PrepareMieCall(ctx, x, RefRel1, RefRel2)) return;
    numerics::BHMIE(x, RefRel1, RefRel2, NANG, S1, S2, Qext, Qsca, Qback, Gsca, nMin1, nMax1, ctx);
    TakeMieResults(w, ctx);
}

bool Mie_An_Bn(MainWindow& w, double x, double RefRel1, double RefRel2, double nt1, numerics::ComplexPair& AN,
               numerics::ComplexPair& BN)
{
    numerics::MieAnBnContext ctx;
    ctx.reportError = showError;
    ctx.markOrderInvalid = [&w] {
        if (w.dlogMieAnBn && w.dlogMieAnBn->Text1) SetBackColor(w.dlogMieAnBn->Text1, platform::RGB(255, 0, 0));
    };
    const bool written = numerics::Mie_An_Bn(x, RefRel1, RefRel2, nt1, AN, BN, &ctx);
    w.NMx = ctx.NMx;
    return written;
}

}  // namespace app
