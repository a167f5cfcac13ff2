// The Debye-series form of the Gaussian-beam calculation as the window runs it: the beam and
// its limits from the dialogs, one or two beam passes ("Multiple beams" mirrors the focus
// through the sphere's centre), and for every selected term p its coefficients, its angle sums
// and, in the hidden convergence displays, its maps.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "beam/Beam.h"
#include "beam/DebyeBeam.h"
#include "beam/GaussianCore.h"
#include "beam/WindowParts.h"
#include "debye/Debye.h"
#include "maps/Maps.h"
#include "numerics/Complex.h"
#include "numerics/Constants.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "run/Run.h"
#include "run/StopPoll.h"
#include "selection/Ext.h"
#include "selection/GraphFamily.h"

namespace beam {

using namespace detail;

namespace {

// Largest |m x| and series length of the Debye form.
constexpr int kDebyeBeamMaxOrder = 200000;

// Converts to the real and imaginary pairs in which the window keeps its Debye tables.
debye::ComplexTable table(const std::vector<Cplx>& v)
{
    debye::ComplexTable t(v.size());
    for (std::size_t k = 0; k < v.size(); ++k) t[k] = {v[k].real(), v[k].imag()};
    return t;
}

// A t3 of 0 means that the run ended before the first angle sum; the last two spans then print as
// 0 instead of a difference against an unset time.
void timingLines(app::MainWindow& w, double t0, double t3, double t4)
{
    platform::Canvas& c = w.canvas();
    c.FilledBox(20000, 0, 24000, 2000, platform::ButtonFace());
    c.ForeColor = platform::vbBlack;
    auto line = [&](double y, const QString& t) {
        c.CurrentX = 20000;
        c.CurrentY = y;
        c.Print(t);
    };
    auto num = [](double v) { return platform::PrintForm(numerics::RoundTo(v, 2)); };
    line(200, "Beam shape coefficients: " + num(w.TimeBeamShapeDone - t0));
    line(400, "Modified Bessel functions: " + num(w.TimeRiccatiDone - w.TimeBeamShapeDone));
    line(600, "Riccati-Bessel functions: " + num(t3 > 0 ? t3 - w.TimeRiccatiDone : 0));
    line(800, "Scattering calculations: " + num(t3 > 0 ? t4 - t3 : 0));
    line(1000, "jMax = " + QString::number(w.Jmax));
}

}  // namespace

// Each beam pass settles its limits, forms the beam shape coefficients and the Debye tables, then
// adds the selected terms into S1 and S2 in ascending p. The early returns after the setup rely on
// the destructors of two local guards to restore the window and the published beam, so new exits
// need no clean-up of their own.
void DebyeGaussian(app::MainWindow& w, double x, double RefRel1, double RefRel2, int& NANG,
                   numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2, double& Qext, double& Qsca,
                   double& Qback, double& Gsca, int nMin1, int nMax1)
{
    const Cplx m(RefRel1, RefRel2);
    // Nothing as strong as a black sphere's reflection: the whole beam series.
    if (app::TextOf(w.cboRays) == QLatin1String("0") && x * RefRel2 > 700) {
        // Over one sphere radius the field inside falls by e^-(x RefRel2), here less than e^-700
        // or about 1e-304. The method code is switched for this one call and put back after it.
        w.CalcType = run::MethodMie;
        MIE_Gaussian(w, x, RefRel1, RefRel2, NANG, S1, S2, Qext, Qsca, Qback, Gsca, nMin1, nMax1);
        w.CalcType = run::MethodDebye;
        // This path returns before the End guard exists, so it clears the efficiencies itself.
        Qext = Qsca = Qback = Gsca = 0;
        return;
    }
    // Declared ahead of End, which holds a reference and so sees the last time stored here.
    double t3 = 0;
    const double t0 = seconds();
    // Its destructor runs on every return from here on: layout restored, efficiencies zeroed and,
    // in special mode, the timings drawn.
    struct End {
        app::MainWindow& w;
        double t0;
        double& t3;
        double *Qext, *Qsca, *Qback, *Gsca;
        ~End()
        {
            normalLayout(w);
            *Qext = *Qsca = *Qback = *Gsca = 0;
            if (selection::SpecialMode(w)) timingLines(w, t0, t3, seconds());
        }
    } end{w, t0, t3, &Qext, &Qsca, &Qback, &Gsca};
    w.TimeBesselDone = t0;
    numerics::PrepareAmplitudeArrays(NANG, S1, S2);

    BeamGeometry first;
    if (!settleBeam(w, first)) return;
    auto* bd = w.dlogGaussianBeam;
    const bool lock = app::IsChecked(bd->chkLock);
    // The tolerance is needed because the cosine of a rounded pi/2 is about 6e-17, not 0. That
    // tilt sets CosPhiZero to 1 and leaves SinPhiZero at 0. Without both check boxes the two flags
    // stay 0.
    w.SinPhiZero = w.CosPhiZero = 0;
    if (lock && app::IsChecked(bd->chkOrthogonal)) {
        if (std::fabs(std::sin(first.phi)) < 0.0001) w.SinPhiZero = 1;
        if (std::fabs(std::cos(first.phi)) < 0.0001) w.CosPhiZero = 1;
    }
    const bool twoBeams = app::IsChecked(w.mnuMultBeams);
    // The second pass publishes the mirrored focus; the caption, the results file and the next
    // run read the beam as it was set, so it is published again however the run ends.
    struct FirstBeam {
        app::MainWindow& w;
        const BeamGeometry& b;
        double x;
        bool mirrored;
        ~FirstBeam()
        {
            // A single beam never publishes another focus, so there is nothing to put back. This
            // guard runs before End, being declared after it.
            if (mirrored) publishBeam(w, b, x);
        }
    } keepFirst{w, first, x, twoBeams};

    // The amplitude arrays are prepared once, before this loop, so both beams add into the same S1
    // and S2.
    for (int pass = 0; pass < (twoBeams ? 2 : 1); ++pass) {
        BeamGeometry b = first;
        // z0 keeps its sign: a focus at (0, -40, 5) goes to (0, 40, 5).
        if (pass == 1) b.x0 = -b.x0, b.y0 = -b.y0;
        BeamDerived d = publishBeam(w, b, x);
        SeriesLimits L;
        L.Lmax = DebyeBeamLmax(x);
        FillBesselArg(d, b, L.Lmax);
        // No azimuthal order m exceeds the degree l, so Mmax is held to Lmax.
        L.Mmax = std::min(MmaxOf(d.BesselArg[std::size_t(L.Lmax)]), L.Lmax);
        // Cleared before the dialog can open, so that a mark from an earlier pass or run does not
        // count for this one.
        w.MmaxEdited = 0;
        auto* dm = w.dlogMmax;
        dm->txtMmax->setText(integerText(L.Mmax));
        dm->txtLmax->setText(integerText(L.Lmax));
        // Mmax1 and Jmax1 still have the defaults of a new SeriesLimits, so each pass writes those
        // over earlier entries.
        dm->txtMmax1->setText(integerText(L.Mmax1));
        dm->txtJmax1->setText(integerText(L.Jmax1));
        // An Mmax of 99 runs on without asking and 100 opens the dialog, except for the
        // impulse-response family, which is never interrupted here.
        if ((L.Mmax > 99 || selection::SpecialMode(w)) && w.GraphType != selection::FamilyImpulseResponse)
            platform::dialogs().ShowModal(dm);
        const int computedLmax = L.Lmax;
        takeEditedLimits(w, L);
        // The arguments were filled up to the computed Lmax, and the entry at the new Lmax is read
        // below.
        if (L.Lmax != computedLmax) FillBesselArg(d, b, L.Lmax);
        if (app::IsChecked(w.mnuDataVisible)) readOut(w, d.s, b.w0, d.BesselArg[std::size_t(L.Lmax)]);

        // The angles of this pass: the caller's range, or the one angle of the L v M display.
        int nMin = nMin1, nMax = nMax1;
        SeriesOptions o = seriesOptionsOf(w, lock, NANG, S1.size(), nMin, nMax);
        const bool lvm = o.convergence == SeriesOptions::Convergence::LvM;
        const bool avm = o.convergence == SeriesOptions::Convergence::AngleVM;
        if (lvm) w.XFirst = w.XLast = nMin;
        // Keeps the indices at 1 or more and inside S1. A range that ends up empty gives
        // NumSAngles = 0, and the angle sums are skipped further down.
        nMin = std::max(nMin, 1);
        nMax = std::min(nMax, int(S1.size()) - 1);
        w.NumSAngles = std::max(nMax - nMin + 1, 0);
        // Sized by the final limits and the clamped angle range, so it has to follow both. The
        // rows are L for the L v M display and angles for the other.
        if (lvm || avm) prepareConvergenceTables(w, o, lvm ? L.Lmax : w.NumSAngles, L.Mmax);

        const std::vector<Cplx> C = BeamOrderFactors(b, d, L.Lmax);
        const double mx = std::abs(m * x);
        const int NStop = DebyeBeamNStop(x);
        // For x = 1000 and m = 1.33, |m x| = 1330 exceeds NStop = 1042, so nmx is 1345. It stays a
        // double until the check below, which keeps the conversion to int in range.
        const double nmx = std::floor(std::max(double(NStop), mx)) + 15;
        // Written as negated comparisons so that a NaN is refused as well.
        if (!(mx <= kDebyeBeamMaxOrder) || !(nmx <= kDebyeBeamMaxOrder)) {
            platform::dialogs().MsgBox("Reduce radius or increase wavelength", platform::vbOKOnly, "Error");
            w.PlotType = run::PlotStop;
            return;
        }
        w.NStop = L.NStop = NStop;
        w.NMx = int(nmx);
        int NTerms = NStop;
        if (w.GraphType == selection::FamilyConvergence) {
            // The convergence curves run 20 percent past NStop, to 1250 for NStop = 1042. L.NStop,
            // which goes to the angle sums, is not raised.
            NTerms = numerics::CLng(1.2 * NStop);
            app::SetText(w.txtXmax, QString::number(NTerms));
        }
        w.NTerms = NTerms;

        debye::RaysCheck(w);
        if (app::TextOf(w.cboRays) == QLatin1String("Multiple") && w.RayCount == 0) {
            platform::dialogs().MsgBox("No rays selected", platform::vbOKOnly, "Error");
            w.PlotType = run::PlotStop;
            return;
        }
        // Read after the dialog has closed, so a value typed there applies to this pass.
        L.cutoff = app::ValueOf(dm->txtError);
        const BeamShapeProgress shapeReadOuts = beamShapeReadOuts(w, L);
        BeamShapeCoefficients B = BeamShapeCoeff1(b, d, C, L, &shapeReadOuts);
        const ReleasedOnExit<BeamShapeCoefficients> released{B};
        // A stop during the beam shape coefficients ends the run before the tables are formed.
        if (run::StopRequested(w)) return;
        w.TimeBeamShapeDone = seconds();
        platform::DoEvents();
        DebyeBeamTables t;
        DebyeBeamCoefficients(x, m, NTerms, std::max(NTerms, L.Lmax) + 1, t);
        w.CurrentP = -1;
        w.TimeRiccatiDone = seconds();

        w.Lmax = L.Lmax;
        w.Mmax = L.Mmax;
        w.Mmax1 = L.Mmax1;
        w.Jmax1 = L.Jmax1;
        w.Jmax = L.Jmax;
        w.BeamArrayA = {d.Q.real(), d.Q.imag()};
        w.BeamArrayB = pairs(d.BesselArg);
        w.BeamArrayC = pairs(C);
        auto& T = w.DebyeTable;
        // NTerms, not NStop, because the tables are filled that far and the convergence family
        // makes the two differ.
        T.nStop = NTerms;
        T.R11m = table(t.R11m), T.R11e = table(t.R11e), T.R22m = table(t.R22m), T.R22e = table(t.R22e);
        T.T21m = table(t.T21m), T.T21e = table(t.T21e), T.T12m = table(t.T12m), T.T12e = table(t.T12e);

        // 181 angles and 3 selected rays give a total of 543. The count starts again with each
        // pass, and the hook below ignores its arguments and counts calls.
        w.ProgressTotal = double(w.NumSAngles) * w.RayCount;
        w.ProgressDone = 0;
        SeriesHooks hooks;
        hooks.yield = [] { platform::DoEvents(); };
        hooks.stopRequested = [&w] { return run::PollStop(w); };
        hooks.progress = [&w](double, double) {
            w.ProgressDone += 1;
            run::Progress(w, w.ProgressDone, w.ProgressTotal > 0 ? w.ProgressTotal : 1, 1);
        };

        // A new sequence for each pass, because p starts again from 0 and the kept power cannot go
        // back.
        DebyeTermSequence seq(t);
        std::vector<Cplx> A, Bn;
        // Holds p inside RaySelected; an empty list gives -1 and the loop does not run.
        const int top = std::min<int>(w.RayP, int(w.RaySelected.size()) - 1);
        for (int p = 0; p <= top; ++p) {
            if (w.RaySelected[std::size_t(p)] != 1) continue;
            // DoEvents at the end of the previous term may have let the user stop the run, so the
            // code is looked at before a new term starts.
            if (w.PlotType == run::PlotStop) return;
            seq.Term(p, A, Bn);
            // Overwritten by every term, so the window is left with the coefficients of the last
            // one computed.
            T.MieAn = table(A);
            T.MieBn = table(Bn);
            if (w.GraphType == selection::FamilyConvergence) {
                for (int n = 0; n <= NTerms; ++n) {
                    const std::size_t k = std::size_t(n);
                    // A and Bn are -2 times the terms of a_n and b_n, so the curves hold four
                    // times their squared magnitudes: an A of 0.5 stands for -0.25 and plots as
                    // 0.25. Curve3 is the mean of the two. Orders beyond the length of a curve are
                    // dropped.
                    if (k < w.Curve1.size()) w.Curve1[k] = std::norm(A[k]);
                    if (k < w.Curve2.size()) w.Curve2[k] = std::norm(Bn[k]);
                    if (k < w.Curve3.size()) w.Curve3[k] = (std::norm(A[k]) + std::norm(Bn[k])) / 2;
                }
            }
            // Also tells End that the angle sums were reached.
            t3 = seconds();
            // An empty angle range counts as done. A false from the series ends the whole run, a
            // second beam included.
            if (nMin <= nMax && !GaussianSeries(b, L, B, TermOfMie(A), TermOfMie(Bn), o, nMin, nMax, S1, S2, hooks)) {
                w.AngleLoop = 2 * NANG - 1;
                return;
            }
            w.AngleLoop = nMax;
            // The maps are copied and redrawn after each selected term, so the display follows the
            // sum as it proceeds.
            if (lvm || avm) {
                copyMap(w.MieGConv1, w.MapPerp);
                copyMap(w.MieGConv2, w.MapPar);
                copyMap(w.MieGConv3, w.MapConv);
                if (lvm)
                    maps::PlotLeeSpecial(w, 0, L.Mmax, 1, 0, L.Lmax, 1, 0, 0, "Term 1", "Term 2", "Term 3", "M", "L");
                else
                    maps::PlotLeeSpecial(w, 0, L.Mmax, 1, w.XMin, w.XMax, w.XStep, 0, 0, "Term 1", "Term 2", "Term 3",
                                         "M", "");
            }
            platform::DoEvents();
        }
    }
}

}  // namespace beam
