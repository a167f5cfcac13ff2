// The inhomogeneous sphere on the window side: the profile read from its dialog, the dialog's
// handlers and profile graph, the checks before a run and the method's link to the window.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <functional>

#include "app/Inputs.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "graph/Graph.h"
#include "numerics/Constants.h"
#include "particles/Multilayer.h"
#include "particles/Particles.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "run/Run.h"
#include "run/StopPoll.h"
#include "selection/GraphFamily.h"
#include "selection/Selection.h"
#include "timedomain/TimeDomain.h"

namespace particles {

namespace {

using app::IsChecked;
using app::ValueOf;

// The shell index at relative radius t1 for the profile p (which must outlive the result).
std::function<double(double)> indexOfProfile(const ProfileParams& p)
{
    return [&p](double t1) {
        double n = 0;
        ProfileIndex(p, t1, n);
        return n;
    };
}

QString tooLargeText()
{
    return QStringLiteral("The sphere is too large for this method: its series would need more than %1 terms")
        .arg(kMaxInhomSeries);
}

dlogInhomSphere* dialog(app::MainWindow& w) { return w.dlogInhomSphere; }

// For a kind that StoresTransition rejects, the window keeps the values of the last profile that
// had a transition.
void storeTransition(app::MainWindow& w, const ProfileParams& p)
{
    if (!StoresTransition(p.kind)) return;
    w.ProfileN1 = p.n1;
    w.ProfileN2 = p.n2;
    w.ProfileR1 = p.r1;
    w.ProfileR2 = p.r2;
}

}  // namespace

// The checked button decides which boxes are read. Fields that belong to other profiles keep the
// defaults of ProfileParams, and so does the whole result when no button is checked.
ProfileParams ReadProfile(app::MainWindow& w)
{
    auto* d = dialog(w);
    ProfileParams p;
    // Boxes and fields are paired by position, so the order of the arguments at each call is what
    // ties a box to its field.
    auto four = [](QLineEdit* a, QLineEdit* b, QLineEdit* c, QLineEdit* e, double& A, double& B, double& C, double& E) {
        A = ValueOf(a), B = ValueOf(b), C = ValueOf(c), E = ValueOf(e);
    };
    if (IsChecked(d->optLinear) || IsChecked(d->optCosine) || IsChecked(d->OptTanh)) {
        // These three kinds share the same eight arguments below and differ in kind alone.
        p.kind = IsChecked(d->optLinear)   ? InhomProfile::Linear
                 : IsChecked(d->optCosine) ? InhomProfile::Cosine
                                           : InhomProfile::Tanh;
        four(d->txtN1, d->txtN2, d->txtR1, d->txtR2, p.n1, p.n2, p.r1, p.r2);
    } else if (IsChecked(d->opt3Layer)) {
        p.kind = InhomProfile::ThreeLayer;
        four(d->txt3N1, d->txt3N2, d->txt3N3, d->txt3N4, p.n1, p.n2, p.n3, p.n4);
        four(d->txt3R1, d->txt3R2, d->txt3R3, d->txt3R4, p.r1, p.r2, p.r3, p.r4);
    } else if (IsChecked(d->OptModLuneburg)) {
        p.kind = InhomProfile::ModLuneburg;
        p.F = ValueOf(d->txtF);
    } else if (IsChecked(d->optLuneburg)) {
        p.kind = InhomProfile::Luneburg;
        p.B = ValueOf(d->txtLB);
        p.C = ValueOf(d->txtLC);
    } else if (IsChecked(d->optExponential)) {
        p.kind = InhomProfile::Exponential;
        p.J = ValueOf(d->txtJ), p.K = ValueOf(d->txtK), p.L = ValueOf(d->txtL), p.nMax = ValueOf(d->txtnMax);
    } else if (IsChecked(d->optPolynomial)) {
        p.kind = InhomProfile::Polynomial;
        four(d->txtJ1, d->txtK1, d->txtL1, d->txtM1, p.J, p.K, p.L, p.M);
    } else if (IsChecked(d->optSinusoidal)) {
        p.kind = InhomProfile::Sinusoidal;
        four(d->txtJ2, d->txtK2, d->txtL2, d->txtM2, p.J, p.K, p.L, p.M);
    }
    return p;
}

// Reads the dialog again on each call and refreshes the stored transition values, so a caller sees
// the boxes as they are now. The run itself reads the profile once and goes to ProfileIndex
// directly.
void RefractiveIndex(app::MainWindow& w, double t1, double& n, double lambda)
{
    (void)lambda;  // no profile depends on the wavelength
    const ProfileParams p = ReadProfile(w);
    storeTransition(w, p);
    ProfileIndex(p, t1, n);
}

// ---- the dialog ---------------------------------------------------------------------------

void dlogInhomSphere_Form_Load(app::MainWindow& w)
{
    auto* d = dialog(w);
    // The height is given in twips and converted to pixels, while the width stays as it is.
    d->resize(d->width(), 6500 / platform::TwipsPerPixel);
    // These five frames are stacked on the same rectangle, so no more than one of them may be
    // visible at a time; the loop further down sees to that.
    for (QGroupBox* f : {d->Frame2, d->Frame4, d->Frame5, d->Frame7, d->Frame8})
        platform::placeTwips(f, d->kRight, 1680, d->kRightWidth, 1335);
    platform::placeTwips(d->Frame9, d->kRight, 960, d->kRightWidth, 2055);
    platform::placeTwips(d->Frame6, 1680, 6500, 4575, 495);
    // Stays null when none of the buttons tested here is checked, and the visibility loop then
    // hides all six frames.
    QGroupBox* shown = nullptr;
    if (IsChecked(d->optLinear) || IsChecked(d->optCosine)) shown = d->Frame2;
    else if (IsChecked(d->optPolynomial)) shown = d->Frame5;
    else if (IsChecked(d->optExponential)) shown = d->Frame4;
    else if (IsChecked(d->optLuneburg)) shown = d->Frame8;
    else if (IsChecked(d->OptModLuneburg)) shown = d->Frame7;
    else if (IsChecked(d->opt3Layer)) shown = d->Frame9;
    for (QGroupBox* f : {d->Frame2, d->Frame4, d->Frame5, d->Frame7, d->Frame8, d->Frame9}) f->setVisible(f == shown);
    d->cboLayers->clear();
    // Entry k holds 2^(k+1), from 2 at index 0 to 8192 at index 12, so index 6 is 2^7 = 128.
    // InhomSettingsRefused accepts the same range.
    for (int n = 2; n <= 8192; n *= 2) d->cboLayers->addItem(QString::number(n));
    d->cboLayers->setCurrentIndex(6);  // "128"
    GraphPlot(w);
}

void dlogInhomSphere_OKButton_Click(app::MainWindow& w)
{
    auto* d = dialog(w);
    (void)d->cboLayers->currentText();
    // The dialog is closed before the label is refreshed and before a time plot starts, so the
    // plot does not run with the dialog still open.
    d->done(QDialog::Accepted);
    selection::DebyeLabel(w);
    if (IsChecked(d->chkTimePlot)) timedomain::TimePlot(w);
}

void dlogInhomSphere_CancelButton_Click(app::MainWindow& w) { dialog(w)->done(QDialog::Rejected); }

void Equation1(app::MainWindow& w)
{
    auto* d = dialog(w);
    d->Label9->setText("n(r) = " + d->txtJ->text() + " + " + d->txtK->text() + " r^" + d->txtL->text());
    GraphPlot(w);
}

void Equation2(app::MainWindow& w)
{
    // J = 0 leaves jPart empty, so the formula starts with the linear term. The signs are worked
    // out from the numbers, while non-negative terms show the text as typed.
    auto* d = dialog(w);
    const double J = ValueOf(d->txtJ1), K = ValueOf(d->txtK1), L = ValueOf(d->txtL1), M = ValueOf(d->txtM1);
    QString jPart;
    if (J > 0) jPart = d->txtJ1->text();
    else if (J < 0) jPart = "-" + platform::Trimmed(-J);
    QString kPart = K >= 0 ? " + " + d->txtK1->text() : "-" + platform::Trimmed(-K);
    // With no constant term in front, the text of K is taken as typed, including a minus sign,
    // which also drops the leading plus.
    if (jPart.isEmpty()) kPart = d->txtK1->text();
    // Moves the sign into the operator: -0.3 gives a minus followed by the magnitude 0.3, instead
    // of a plus followed by a negative number.
    auto signedPart = [](double v, QLineEdit* box) {
        return v >= 0 ? " + " + box->text() : " - " + platform::Trimmed(-v);
    };
    d->Label10->setText("n(r) = " + jPart + " " + kPart + " r" + signedPart(L, d->txtL1) + " r^2 " +
                        signedPart(M, d->txtM1) + " r^3");
    GraphPlot(w);
}

void Equation3(app::MainWindow& w)
{
    // The formula the profile computes, with the F typed: index 1 at the surface for every F.
    auto* d = dialog(w);
    const QString F = d->txtF->text();
    d->Label17->setText("n(r) = Sqrt [1 + " + F + "^2 - r^2] / " + F);
    GraphPlot(w);
}

void Equation4(app::MainWindow& w)
{
    auto* d = dialog(w);
    // The box holds B but the formula shows 2B: with B = 1 and C = 1 the label reads as the root
    // of 2 - r^2, which falls from about 1.414 at the centre to 1 at the surface.
    d->Label18->setText("n(r) = Sqrt [" + platform::Str(2 * ValueOf(d->txtLB)) + " - " + d->txtLC->text() + " r^2]");
    GraphPlot(w);
}

void GraphPlot(app::MainWindow& w)
{
    auto* d = dialog(w);
    platform::Canvas& c = d->canvas();
    // The plot box in canvas units. The vertical coordinate grows downward, so Y0 is the top edge
    // and Y1 the bottom edge where the n axis starts.
    constexpr double X0 = 500, X1 = 6200, Y0 = 3300, Y1 = 5300;
    const bool special = IsChecked(d->chkSpecial);

    // 1.-3. Background and plot box.
    if (IsChecked(d->chkOverwrite)) c.Cls();
    // The special look clears to white whether or not overwriting is checked, and the grid lines
    // and axis title are left out further down.
    if (special) {
        c.BackColor = platform::vbWhite;
        c.Cls();
    } else {
        c.BackColor = platform::ButtonFace();
    }
    c.DrawWidth = 1;
    c.FilledBox(X0, Y0, X1, Y1, platform::vbWhite);
    c.Box(X0, Y0, X1, Y1, platform::vbBlack);

    // 4.-5. Vertical grid, ticks and labels of r/a.
    const long cyan = platform::RGB(0, 255, 255);
    if (!special)
        for (int i = 1; i <= 9; ++i) c.Line(X0 + i * (X1 - X0) / 10, Y0, X0 + i * (X1 - X0) / 10, Y1, cyan);
    c.ForeColor = platform::vbBlack;
    for (int i = 0; i <= 10; i += 2) {
        // The box is 5700 wide, so i = 4 gives x = 500 + 4 * 570 = 2780, labelled 0.4.
        const double x = X0 + i * (X1 - X0) / 10;
        c.Line(x, Y1, x, Y1 + 100, platform::vbBlack);
        const QString t = platform::Str(i / 10.0);
        // Shifts the label left by 50 units per character, which roughly centres it under its
        // tick.
        c.CurrentX = x - 50 * t.size();
        c.CurrentY = Y1 + 100;
        c.Print(t);
    }

    // 6.-10. The range of the profile and the n axis.
    const double lambda = ValueOf(w.txtLambda);
    // The starting values are reversed so that the first ordinary index replaces both. A NaN
    // sample changes neither, because std::max and std::min return their first argument when the
    // comparison is false.
    double n = 0, max = 0, min = 100;
    for (int i = 0; i <= 200; ++i) {
        RefractiveIndex(w, i / 200.0, n, lambda);
        max = std::max(max, n);
        min = std::min(min, n);
    }
    const ProfileAxis axis = ProfileAxisFor(max, min, IsChecked(d->optExponential), ValueOf(d->txtnMax),
                                            special && IsChecked(d->optLuneburg), ValueOf(d->txtLC));
    if (special && IsChecked(d->optLuneburg) && ValueOf(d->txtLC) > 0)
        c.Line(X0, (Y0 + Y1) / 2, X1, (Y0 + Y1) / 2, platform::vbBlack);
    const int N = axis.N;
    const double bottom = axis.bottom, top = axis.top;

    // 11.-13. Horizontal grid, ticks and labels of n, and the axis title.
    if (!special)
        for (int i = 1; i <= N - 1; ++i) c.Line(X0, Y1 - i * (Y1 - Y0) / N, X1, Y1 - i * (Y1 - Y0) / N, cyan);
    // N intervals need N + 1 ticks. With N = 4, bottom = 1 and top = 2, i = 1 gives y = 5300 - 500
    // = 4800 and the label 1.25.
    for (int i = 0; i <= N; ++i) {
        const double y = Y1 - i * (Y1 - Y0) / N;
        c.Line(X0 - 80, y, X0, y, platform::vbBlack);
        c.CurrentX = X0 - 450;
        c.CurrentY = y - 100;
        c.Print(platform::Str(platform::RoundTo(bottom + i * (top - bottom) / N, 2)));
    }
    if (!special) {
        c.FontBold = true;
        c.CurrentX = (X0 + X1) / 2 - 600;
        c.CurrentY = Y1 + 300;
        c.Print("Relative radius (r/a)");
        c.FontBold = false;
    }

    // 14.-16. The curve in the main window's colour for the next curve, segments inside the box.
    platform::Canvas& main = w.canvas();
    // LineColour is called just to learn the colour of the next curve. It works on the main
    // window, so the pen colour and CurveColour are saved first and put back afterwards; otherwise
    // drawing this preview could change the colour of the next real curve.
    const long mainFore = main.ForeColor;
    const long curveColour = w.CurveColour;
    graph::LineColour(w);
    c.ForeColor = main.ForeColor;
    main.ForeColor = mainFore;
    w.CurveColour = curveColour;
    c.DrawWidth = 2;
    double px = 0, py = 0;
    n = 0;
    for (int i = 0; i <= 200; ++i) {
        const double t1 = i / 200.0;
        RefractiveIndex(w, t1, n, lambda);
        const double x = X0 + (X1 - X0) * t1;
        // Maps bottom to Y1 and top to Y0, the same scale as the ticks: with bottom = 1 and top =
        // 2, n = 1.25 lands at y = 4800. The axis must have top different from bottom.
        const double y = Y1 + (Y0 - Y1) * (n - bottom) / (top - bottom);
        if (i == 0) px = x, py = y;
        if (y >= Y0 && y <= Y1 && py >= Y0 && py <= Y1) {
            c.Line(px, py, x, y);
            px = x, py = y;
        }
    }
    c.DrawWidth = 1;
    c.ForeColor = platform::vbBlack;
    d->surface->update();
}

// ---- the run ------------------------------------------------------------------------------

bool InhomSettingsRefused(app::MainWindow& w, QWidget*& box, QString& message)
{
    auto* d = dialog(w);
    // Stays null when the profile itself is refused, since no single box is to blame then; the
    // caller must expect a refusal without a box.
    box = nullptr;
    if (IsChecked(d->OptModLuneburg) && !(ValueOf(d->txtF) > 0)) {
        box = d->txtF;
        message = "F must be greater than 0";
        return true;
    }
    const double count = platform::BoxValue(d->cboLayers->currentText());
    // The order of the tests matters: range and wholeness are settled first, so the conversion to
    // long is exact by the time LayerCountValid sees the value. A NaN fails the first comparison
    // and is refused.
    if (!(count >= 2 && count <= 8192 && count == std::floor(count) && LayerCountValid(long(count)))) {
        box = d->cboLayers;
        message = "The number of layers must be a power of 2 from 2 to 8192";
        return true;
    }
    // Each shell takes the profile at its mid-radius; a shell without a positive index has no
    // wave number.
    const ProfileParams p = ReadProfile(w);
    const int N = int(count);
    for (int i = 1; i <= N; ++i) {
        double n = 0;
        // With N = 4 the samples lie at 0.125, 0.375, 0.625 and 0.875. The centre and the surface
        // are not sampled, so a profile that fails just at those two points is accepted.
        ProfileIndex(p, (i - 0.5) / N, n);
        if (!(n > 0) || !std::isfinite(n)) {
            message = "The refractive index must be greater than 0 throughout the sphere";
            return true;
        }
    }
    // Stored once all checks have passed, so a refusal leaves the previous count in place.
    // InhomInputsValid and InhomogeneousMethod both read it from here.
    w.InhomLayers = N;
    return false;
}

// Uses w.InhomLayers, so InhomSettingsRefused must have accepted the current settings first;
// otherwise the series length is judged for an older layer count.
bool InhomInputsValid(app::MainWindow& w)
{
    // An angle graph is of the sphere in the boxes: one too large for the series is refused before
    // the run (the sweeps meet the same limit at the point that reaches it). A replot computes
    // nothing and is not refused.
    if (w.CalcType != run::MethodInhomogeneous || w.GraphType != selection::FamilyAngle) return true;
    auto* d = dialog(w);
    const double lambda = app::WavelengthInBox(w);
    const double a = app::RadiusFromSizeBox(w, lambda, app::MediumIndexInBox(w));
    const ProfileParams p = ReadProfile(w);
    // A length equal to the limit is still accepted. The old-code option is passed along because
    // the length is worked out for the code that will run.
    if (InhomSeriesLength(a, w.InhomLayers, lambda, indexOfProfile(p), IsChecked(d->optOldCode)) <= kMaxInhomSeries)
        return true;
    app::SetBackColor(w.txtRadius, platform::vbRed);
    platform::dialogs().MsgBox(tooLargeText(), platform::vbOKOnly, QStringLiteral("Input error"));
    w.ErrorFlag = 1;
    return false;
}

void Inhomogeneous(app::MainWindow& w, double a20, int nLayers, double lambda, numerics::AmplitudeArray& S1,
                   numerics::AmplitudeArray& S2, int NANG, int nMin1, int nMax1)
{
    auto* d = dialog(w);
    selection::DebyeLabel(w);
    const ProfileParams p = ReadProfile(w);
    // Needed here because the run takes its indices through indexOfProfile, which does not store
    // the transition as RefractiveIndex does.
    storeTransition(w, p);
    MultilayerContext ctx;
    ctx.oldCode = IsChecked(d->optOldCode);
    ctx.AngleStep = w.AngleStep;
    ctx.stopRequested = [&w] { return run::PollStop(w); };
    // Events are handled for all graph types, so the window can respond during a long series; the
    // bar and its counters are updated for an angle graph alone, where the series is the whole
    // job.
    ctx.progress = [&w](int n, int NS) {
        if (w.GraphType == selection::FamilyAngle) {
            // The bar shows the share of the series done.
            w.OrderLoop = n;
            w.NMx = NS;
            run::Progress(w, n, NS, 0);
        }
        platform::DoEvents();
    };
    MultilayerResult r;
    // Holds a reference to the local p, so it must not be kept beyond this function.
    const auto indexAt = indexOfProfile(p);
    const bool ran = particles::Inhomogeneous(a20, nLayers, lambda, S1, S2, NANG, nMin1, nMax1, indexAt, ctx, r);
    w.NumSAngles = r.NumSAngles;
    // Index 1 is angle 0, so the last index is nMax1 - 1 steps away: nMax1 = 181 gives 180 steps.
    w.Theta = (nMax1 - 1) * w.AngleStep;
    // There are three outcomes: a finished run publishes its results, a stopped run leaves the
    // earlier ones in the window, and a run that could not be computed sets PlotStop.
    if (ran && !r.stopped) {
        w.QextResult = r.Qext;
        w.QscaResult = r.Qsca;
        w.QbackResult = r.Qback;
        w.GResult = r.G;
        w.SizeParam = r.SizeParam;
    } else if (!ran) {
        // The checks before the run keep this from happening except for a sweep that reaches a
        // sphere too large; a call that cannot be computed ends the run rather than showing zeros.
        if (r.tooLong) platform::dialogs().MsgBox(tooLargeText(), platform::vbOKOnly, QStringLiteral("Input error"));
        w.PlotType = run::PlotStop;
    }
    w.dlogTimePlot->txtQ->setVisible(false);
    w.dlogTimePlot->txtB->setVisible(false);
}

// The layer count comes from the last accepted settings, not from the combo box, so a change made
// there takes effect once InhomSettingsRefused has passed it.
void InhomogeneousMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2)
{
    Inhomogeneous(w, w.MeanRadius, w.InhomLayers, w.Wavelength, S1, S2, w.PointsPer90, w.CalcFirst, w.CalcLast);
}

}  // namespace particles
