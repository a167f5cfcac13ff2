// The Gaussian-beam Mie calculation as the window runs it: the beam and the series limits read
// from their dialogs, the validity warnings, the convergence displays and the read-outs, around
// the pure series of GaussianCore.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <chrono>
#include <cmath>
#include <memory>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "beam/ApproxSum.h"
#include "beam/Beam.h"
#include "beam/GaussianCore.h"
#include "beam/WindowParts.h"
#include "debye/Dialogs.h"
#include "maps/Maps.h"
#include "numerics/Complex.h"
#include "numerics/Constants.h"
#include "numerics/MieAnBn.h"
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

namespace detail {

const QString CR = QString(QChar(13));
// The micro sign, built from its code point so that it does not depend on the encoding of the
// source.
const QString kMicro = QString(QChar(0xB5));

void setHeightTwips(QWidget* d, double twips) { d->resize(d->width(), int(twips / platform::TwipsPerPixel + 0.5)); }

// Undoes the layout of warn() and the red marks. settleBeam calls it on each round before marking
// boxes again, and MIE_Gaussian calls it on every way out.
void normalLayout(app::MainWindow& w)
{
    auto* d = w.dlogGaussianBeam;
    setHeightTwips(d, 4260);
    d->Frame1->setVisible(false);
    app::SetBackColor(d->txtBeamWo, platform::vbWhite);
    app::SetBackColor(d->txtBeamZF, platform::vbWhite);
    d->OKButton->setVisible(true);
    d->cmdCancel->setVisible(false);
    d->lblWarning->setText(QString());
    d->lblWarning->setVisible(false);
}

// Shows the warning layout with `text` and waits; false when the user chose Cancel.
bool warn(app::MainWindow& w, const QString& text)
{
    auto* d = w.dlogGaussianBeam;
    setHeightTwips(d, 6000);
    d->cmdCancel->setVisible(true);
    d->lblWarning->setText(text);
    d->Label5->setText("Click on OK to use values shown above" + CR + "Click on Cancel to stop calculation");
    d->lblWarning->setVisible(true);
    d->Frame1->setVisible(true);
    d->Label5->setVisible(true);
    platform::dialogs().ShowModal(d);
    // The dialog hands back no answer of its own here: its Cancel handler sets PlotStop, while OK
    // leaves PlotType alone.
    return w.PlotType != run::PlotStop;
}

// Turns the dialog into the units of the series: the tilt goes from degrees to radians (90 gives
// pi / 2) and lengths stay in micrometres. A medium index of 0 or below counts as 1, so k cannot
// become zero or negative through it.
BeamGeometry readBeam(app::MainWindow& w)
{
    auto* d = w.dlogGaussianBeam;
    BeamGeometry b;
    b.x0 = app::ValueOf(d->txtBeamXF);
    b.y0 = app::ValueOf(d->txtBeamYF);
    b.z0 = app::ValueOf(d->txtBeamZF);
    b.w0 = app::ValueOf(d->txtBeamWo);
    b.phi = app::ValueOf(d->txtPhi) * numerics::kPi / 180;
    b.wavelength = w.Wavelength;
    b.mediumIndex = w.MediumRI > 0 ? w.MediumRI : 1;
    return b;
}

// Compares the five values the beam dialog can change; wavelength and medium come from the window
// and are left out. Exact equality is enough, since an unchanged box gives the same double each
// time it is read.
bool sameBeam(const BeamGeometry& a, const BeamGeometry& b)
{
    return a.x0 == b.x0 && a.y0 == b.y0 && a.z0 == b.z0 && a.w0 == b.w0 && a.phi == b.phi;
}

// The beam read and checked; after OK in a warning the values shown are read again and checked
// again, so that a value corrected in the dialog is the one used. False after Cancel.
bool settleBeam(app::MainWindow& w, BeamGeometry& b)
{
    auto* d = w.dlogGaussianBeam;
    // An accepted warning holds only for the beam it was shown for. conf and spread remember that
    // beam, so OK on unchanged values does not ask again, while an edited value that still fails
    // does.
    bool confAccepted = false, spreadAccepted = false;
    BeamGeometry conf, spread;
    for (;;) {
        b = readBeam(w);
        const BeamWarnings r = CheckBeam(b, w.MeanRadius);
        normalLayout(w);
        // The lower recommended value is the limit s = 0.1 solved for w0: s = lambda / (2 pi w0),
        // with lambda in the medium, gives w0 = 5 lambda / pi. For lambda = 0.65 the text names
        // 1.03 and 1.55.
        if (r.confinement && !(confAccepted && sameBeam(b, conf))) {
            app::SetBackColor(d->txtBeamWo, platform::vbRed);
            if (!warn(w, "Recommended values of beam" + CR + "half-width w0 >" +
                             platform::Str(numerics::RoundTo(r.recommendedLow, 2)) + " -" +
                             platform::Str(numerics::RoundTo(r.recommendedHigh, 2)) + " " + kMicro + "m"))
                return false;
            conf = b;
            confAccepted = true;
            // OK with edited boxes starts a new round, so the new beam is checked from the
            // beginning. With nothing edited, the same b goes on to the spreading check.
            if (!sameBeam(readBeam(w), b)) continue;
        }
        if (r.spreading && !(spreadAccepted && sameBeam(b, spread))) {
            // z0 is marked, and the advice to set it to 0 given, only when it is not 0 already.
            if (b.z0 != 0) app::SetBackColor(d->txtBeamZF, platform::vbRed);
            app::SetBackColor(d->txtBeamWo, platform::vbRed);
            const QString tail = b.z0 == 0 ? " to increase the spreading length of the Gaussian beam"
                                           : " and/or set z0 = 0 to increase the spreading length of the Gaussian beam";
            // The minimum comes from a = pi w0^2 / lambda, which is w0 / (2 s): a sphere of radius
            // 10 at lambda = 0.65 needs w0 above sqrt(10 * 0.65 / pi) = 1.44.
            if (!warn(w, "Set w0 >" + platform::Str(numerics::RoundTo(r.minimumW0, 2)) + " " + kMicro + "m" + tail))
                return false;
            spread = b;
            spreadAccepted = true;
            if (!sameBeam(readBeam(w), b)) continue;
        }
        return true;
    }
}

QString integerText(long v) { return QString::number(v); }

// The limits typed in dlogMmax replace the computed ones only when they can be used.
void takeEditedLimits(app::MainWindow& w, SeriesLimits& L)
{
    auto* m = w.dlogMmax;
    const double M = app::ValueOf(m->txtMmax), Lm = app::ValueOf(m->txtLmax), M1 = app::ValueOf(m->txtMmax1),
                 J1 = app::ValueOf(m->txtJmax1);
    // The boxes were filled from L just before, so equality means that nothing was edited, or that
    // the dialog was not shown at all. MmaxEdited then stays 0.
    if (M == L.Mmax && Lm == L.Lmax && M1 == L.Mmax1 && J1 == L.Jmax1) return;
    // The checks run on doubles, before any conversion to an integer, so a huge or non-finite
    // entry cannot reach CLng or CInt. A NaN in J1 fails its comparisons without a test of its
    // own. Mmax may not pass Lmax, and Lmax may not pass the longest Mie series.
    const bool usable = std::isfinite(Lm) && Lm >= 1 && Lm <= numerics::kMieMaxOrder && std::isfinite(M) && M >= 0 &&
                        M <= Lm && std::isfinite(M1) && M1 >= 0 && M1 <= 2147483647.0 && J1 >= 1 && J1 <= 32767;
    if (!usable) {
        platform::dialogs().MsgBox(
            "Lmax must be at least 1, Mmax from 0 to Lmax, Mmax1 at least 0 and Jmax1 from 1 to "
            "32767: the computed values are used",
            platform::vbOKOnly, "Input error");
        // Puts the computed limits back into the boxes, so that the dialog shows what the run
        // uses.
        m->txtMmax->setText(integerText(L.Mmax));
        m->txtLmax->setText(integerText(L.Lmax));
        m->txtMmax1->setText(integerText(L.Mmax1));
        m->txtJmax1->setText(integerText(L.Jmax1));
        return;
    }
    // From here on the limits in L may differ from those in BeamDerived: the caller has to refill
    // the Bessel arguments when Lmax has changed.
    w.MmaxEdited = 1;
    L.Mmax = numerics::CLng(M);
    L.Lmax = numerics::CLng(Lm);
    L.Mmax1 = numerics::CLng(M1);
    L.Jmax1 = numerics::CInt(J1);
}

void readOut(app::MainWindow& w, double s, double w0, Cplx a)
{
    platform::Canvas& c = w.canvas();
    const double W = w.GraphWidth, H = w.GraphHeight;
    // The box is blanked first because the canvas keeps earlier text; its height of 600 holds the
    // three lines, each 200 below the last.
    c.FilledBox(0.66 * W, H + 400, 0.66 * W + 3000, H + 1000, platform::ButtonFace());
    c.ForeColor = platform::vbBlack;
    auto line = [&](double y, const QString& t) {
        c.CurrentX = 0.66 * W + 100;
        c.CurrentY = H + y;
        c.Print(t);
    };
    line(400, "s = " + platform::PrintForm(numerics::RoundTo(s, 4)));
    // w0 / s equals k w0^2, the length over which the beam spreads.
    line(600, "Length = " + platform::PrintForm(numerics::RoundTo(w0 / s, 4)));
    line(800, "Q = " + platform::PrintForm(numerics::RoundTo(a.real(), 4)) + " + i" +
                  platform::PrintForm(numerics::RoundTo(a.imag(), 4)));
}

BeamShapeProgress beamShapeReadOuts(app::MainWindow& w, const SeriesLimits& L)
{
    BeamShapeProgress p;
    // Set before the early return below, so that Stop is heard during the beam-shape series even
    // when no read-out is on.
    p.stopRequested = [&w] { return run::PollStop(w); };
    // One line per pass under the graph, each printed over the one before.
    auto line = [&w](int pass, const QString& text) {
        platform::Canvas& c = w.canvas();
        const double X = w.GraphLeft + 2000, Y = w.GraphHeight + (pass == 0 ? 1000 : 1200);
        c.FilledBox(X, Y, X + 6000, Y + 200, platform::ButtonFace());
        c.ForeColor = platform::vbBlack;
        c.CurrentX = X;
        c.CurrentY = Y;
        c.Print(text);
    };
    using platform::PrintForm;
    // Copies, because the callbacks outlive this function's reference to L and the series writes
    // into L while they are in use.
    const int Mmax = L.Mmax, Jmax1 = L.Jmax1;
    const double eps = L.cutoff;
    const bool special = selection::SpecialMode(w), dataVisible = app::IsChecked(w.mnuDataVisible);
    // With neither read-out on, orderDone and passDone stay empty.
    if (!special && !dataVisible) return p;
    // The line is printed once, when the pass ends: printing it after every order cost more
    // than the series. The special mode's order is the one of the last order's m loop.
    auto lastOrder = std::make_shared<int>(-1);  // -1: no order of this pass yet
    if (special) p.orderDone = [lastOrder](int, int l, int) { *lastOrder = l; };
    p.passDone = [line, Mmax, Jmax1, eps, dataVisible, lastOrder](int pass, int Jmax) {
        // When both read-outs are on, this one wins and the special line is not printed.
        if (dataVisible) {
            line(pass,
                 "Jmax = " + PrintForm(Jmax) + "  Jmax1 = " + PrintForm(Jmax1) + "  Min Value = " + PrintForm(eps));
            return;
        }
        const int l = *lastOrder;
        // No order was finished in this pass, so there is nothing to print. The reset to -1 that
        // follows keeps pass 1 from showing the last order of pass 0.
        if (l < 0) return;
        *lastOrder = -1;
        // Prints the loop counters as they stand beside each pass rather than the last term
        // summed. With a last order of 50 and Mmax = 7, pass 0 shows L = 50, M = 8 and pass 1
        // shows L = 49, M = -7.
        line(pass, "L = " + PrintForm(pass == 0 ? l : l - 1) + "  M = " + PrintForm(pass == 0 ? Mmax + 1 : -Mmax) +
                       "  Jmax = " + PrintForm(Jmax));
    };
    return p;
}

// `clear` is given with the first stage only: it wipes the whole column from 0 to 2000, including
// the jMax line at 1400, and a later stage clearing it would erase the times already printed.
void stageLine(app::MainWindow& w, double y, const QString& label, double secondsTaken, bool clear)
{
    platform::Canvas& c = w.canvas();
    if (clear) c.FilledBox(20000, 0, 24000, 2000, platform::ButtonFace());
    c.ForeColor = platform::vbBlack;
    c.CurrentX = 20000;
    c.CurrentY = y;
    c.Print(label + platform::PrintForm(numerics::RoundTo(secondsTaken, 2)));
}

// Read from a steady clock, so only differences between two calls mean anything, and a change of
// the system time does not disturb them.
double seconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::vector<numerics::ComplexPair> pairs(const std::vector<Cplx>& v)
{
    std::vector<numerics::ComplexPair> p(v.size());
    for (std::size_t k = 0; k < v.size(); ++k) p[k] = {v[k].real(), v[k].imag()};
    return p;
}

// The column count comes from the first row, so the rows must be equally long, as
// prepareConvergenceTables makes them. redim takes the highest index: 51 rows give redim(50, ...).
void copyMap(const std::vector<std::vector<double>>& from, run::FloatGrid& to)
{
    const int rows = int(from.size()), cols = rows ? int(from[0].size()) : 0;
    to.redim(rows - 1, cols - 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) to(r, c) = float(from[std::size_t(r)][std::size_t(c)]);
}

// Copies the beam and what follows from it into the window's fields. For a beam outside the domain
// of the series, DeriveBeam gives k and s as 0, and those are published.
BeamDerived publishBeam(app::MainWindow& w, const BeamGeometry& b, double x)
{
    w.x0 = b.x0;
    w.y0 = b.y0;
    w.z0 = b.z0;
    w.w0 = b.w0;
    w.BeamPhi = b.phi;
    const BeamDerived d = DeriveBeam(b, x);
    w.Rho0 = d.rho0;
    w.BeamAzimuth = d.azimuth;
    w.BeamAzimuthDeg = d.azimuth * 180 / numerics::kPi;
    w.BeamK = d.k;
    w.BeamS = d.s;
    return d;
}

// Gathers the options of the sum. nMin and nMax go in as the range asked for and are narrowed to
// one index for the L v M display, so the caller must size its tables after this call. SinPhiZero
// and CosPhiZero must be set before it.
SeriesOptions seriesOptionsOf(app::MainWindow& w, bool lock, int NANG, std::size_t tableSize, int& nMin, int& nMax)
{
    using Conv = SeriesOptions::Convergence;
    auto* bd = w.dlogGaussianBeam;
    SeriesOptions o;
    o.term1 = app::IsChecked(bd->chkTerm1);
    o.term2 = app::IsChecked(bd->chkTerm2);
    o.term3 = app::IsChecked(bd->chkTerm3);
    o.lock = lock;
    o.skipS1 = w.SinPhiZero == 1;
    o.skipS2 = w.CosPhiZero == 1;
    // A step set in the window goes first; otherwise the step follows from the number of angles
    // NANG.
    o.angleStep = w.AngleStep > 0 ? w.AngleStep : numerics::GridAngleStep(NANG);
    o.shifted = w.XMin < 0;
    const QString pol = app::TextOf(w.cboPol);
    o.convPerp = pol == QLatin1String("Perpendicular") || pol == QLatin1String("Both");
    if (app::IsChecked(w.mnuMieGConv)) {
        const double step = app::ValueOf(w.cboStep);
        // Index 1 is the first angle, hence the + 1: 90 degrees at a step of 10 gives index 10. A
        // step of 0, a value that is not finite or an index outside the amplitude table falls back
        // to 1, before CLng converts it.
        double first = step != 0 ? app::ValueOf(w.txtAngle) / step + 1 : 1;
        if (!std::isfinite(first) || first < 1 || first >= double(tableSize)) first = 1;
        nMin = nMax = numerics::CLng(first);
        o.convergence = Conv::LvM;
        // For a polarisation other than Perpendicular, Both or Parallel, the flag is false and the
        // tables stay at zero.
        o.convLvMRecords = o.convPerp || pol == QLatin1String("Parallel");
    } else if (app::IsChecked(w.mnuMieGConv2)) {
        o.convergence = Conv::AngleVM;
    }
    return o;
}

// Sizes the tables for rows 0 .. rows and orders 0 .. Mmax, hence the + 1 in both directions, and
// clears them. `o` keeps pointers to the window's own vectors, so it may be used only while w
// lives.
void prepareConvergenceTables(app::MainWindow& w, SeriesOptions& o, int rows, int Mmax)
{
    for (auto* t : {&w.MieGConv1, &w.MieGConv2, &w.MieGConv3})
        t->assign(std::size_t(rows) + 1, std::vector<double>(std::size_t(Mmax) + 1, 0.0));
    o.conv[0] = &w.MieGConv1;
    o.conv[1] = &w.MieGConv2;
    o.conv[2] = &w.MieGConv3;
}

// The approximate sum with the dialog's type, terms and parts and the partial-wave mask.
void approximateSum(app::MainWindow& w, double x, double m, int nMin, int nMax, numerics::AmplitudeArray& S1,
                    numerics::AmplitudeArray& S2)
{
    // The beam is read without settleBeam, so the validity warnings are not shown for the
    // approximate sum.
    auto* d = w.dlogGaussianBeam;
    const BeamGeometry b = readBeam(w);
    w.x0 = b.x0;
    w.y0 = b.y0;
    w.z0 = b.z0;
    w.w0 = b.w0;
    w.BeamPhi = b.phi;
    ApproxOptions o;
    // With neither of the first two buttons on, the type is Nov7; the third button itself is not
    // read.
    o.type = app::IsChecked(d->opt_Eq29)    ? ApproximationType::Eq29
             : app::IsChecked(d->opt_23Aug) ? ApproximationType::Aug23
                                            : ApproximationType::Nov7;
    // The position in these two arrays is the index into o.term and o.part, so their order must
    // not change.
    QCheckBox* terms[] = {d->chkTerm1, d->chkTerm2, d->chkTerm3, d->chkTerm4, d->chkTerm5,
                          d->chkTerm6, d->chkTerm7, d->chkTerm8, d->chkTerm9};
    QCheckBox* parts[] = {d->chkTermA, d->chkTermB, d->chkTermC, d->chkTermD, d->chkTermE, d->chkTermF};
    for (int k = 0; k < 9; ++k) o.term[std::size_t(k)] = app::IsChecked(terms[k]);
    for (int k = 0; k < 6; ++k) o.part[std::size_t(k)] = app::IsChecked(parts[k]);
    o.lock = app::IsChecked(d->chkLock);
    o.orthogonal = app::IsChecked(d->chkOrthogonal);
    // The dialog pointer may be null; the sum then runs without the partial-wave mask.
    if (const auto* p = w.dlogPartial; p && app::IsChecked(p->optPartial)) {
        o.partial = true;
        o.partialMin = platform::BoxValue(p->txtMin->text());
        o.partialMax = platform::BoxValue(p->txtMax->text());
    }
    // NANG is not passed to this function, so half the length of S1 takes its place when the
    // window sets no step.
    o.angleStep = w.AngleStep > 0 ? w.AngleStep : numerics::GridAngleStep(int(S1.size() / 2));
    o.shifted = w.XMin < 0;
    ApproxHooks hooks;
    hooks.yield = [] { platform::DoEvents(); };
    hooks.stopRequested = [&w] { return run::PollStop(w); };
    if (w.GraphType == selection::FamilyAngle)
        hooks.progress = [&w](int n, int last) { run::Progress(w, n, last > 0 ? last : 1, 0); };
    const BeamDerived bd = DeriveBeam(b, x);
    w.Rho0 = bd.rho0;
    w.BeamAzimuth = bd.azimuth;
    w.BeamAzimuthDeg = bd.azimuth * 180 / numerics::kPi;
    w.BeamK = bd.k;
    w.BeamS = bd.s;
    const ApproxResult r = Mie_Gaussian2(b, x, m, o, nMin, nMax, S1, S2, hooks);
    w.NStop = r.NStop;
    w.NMx = r.NStop;
    // Writes back the range of partial waves that the sum reports, which need not be the numbers
    // typed.
    if (o.partial) {
        w.Mie.PartialNMin = r.PartialNMin;
        w.Mie.PartialNMax = r.PartialNMax;
    }
}

}  // namespace detail

using namespace detail;

// Runs one Gaussian-beam calculation from the dialogs to the amplitudes. The order matters: the
// beam is settled first, the limits follow from it, and the edited limits then size the factors C,
// the beam-shape tables and a_l, b_l that GaussianSeries sums. The amplitudes come back in S1 and
// S2, while the four efficiencies are returned as 0. A refusal or Cancel shows as PlotStop in
// w.PlotType; the function itself returns nothing.
void MIE_Gaussian(app::MainWindow& w, double x, double RefRel1, double RefRel2, int& NANG, numerics::AmplitudeArray& S1,
                  numerics::AmplitudeArray& S2, double& Qext, double& Qsca, double& Qback, double& Gsca, int nMin,
                  int nMax)
{
    // Every way out passes here: the dialog's normal layout and no efficiencies.
    struct End {
        app::MainWindow& w;
        double& Qext;
        double& Qsca;
        double& Qback;
        double& Gsca;
        numerics::AmplitudeArray& S1;
        numerics::AmplitudeArray& S2;
        ~End()
        {
            normalLayout(w);
            Qext = 0;
            Qsca = 0;
            Qback = 0;
            Gsca = 0;
            // The convergence graph gets one point per run: |S1|^2, |S2|^2 and their mean at the
            // first selected angle. Early returns pass here too, perhaps with small arrays or an
            // old OrderLoop, so both indices are checked against each array. After a run that
            // reached the series, n is Lmax + 1.
            if (w.GraphType == selection::FamilyConvergence) {
                const int J = w.SelAngleFirst, n = w.OrderLoop;
                if (J >= 0 && std::size_t(J) < S1.size() && n >= 0 && std::size_t(n) < w.Curve1.size() &&
                    std::size_t(n) < w.Curve2.size() && std::size_t(n) < w.Curve3.size()) {
                    const double a = std::hypot(S1[std::size_t(J)][0], S1[std::size_t(J)][1]);
                    const double b = std::hypot(S2[std::size_t(J)][0], S2[std::size_t(J)][1]);
                    w.Curve1[std::size_t(n)] = a * a;
                    w.Curve2[std::size_t(n)] = b * b;
                    w.Curve3[std::size_t(n)] = (a * a + b * b) / 2;
                }
            }
        }
    } end{w, Qext, Qsca, Qback, Gsca, S1, S2};

    numerics::PrepareAmplitudeArrays(NANG, S1, S2);
    if (w.PlotType == run::PlotStop) return;
    w.TimeStageStart = w.TimeBesselDone = w.TimeBeamShapeDone = w.TimeRiccatiDone = w.TimeScatteringDone = 0;
    if (app::TextOf(w.cboType) == QLatin1String("Mie"))
        w.setWindowTitle(w.RITyped != 0 ? QStringLiteral("Mie scattering (Gaussian beam)")
                                        : "Mie scattering (Gaussian beam):  " + w.Sphere + " in " + w.Medium);
    const Cplx m(RefRel1, RefRel2);
    // The size test alone would let a NaN through, since comparisons with NaN are false; isfinite
    // catches it before x sets the length of the series.
    if (std::abs(m * x) > numerics::kMieMaxOrder || !std::isfinite(x)) {
        platform::dialogs().MsgBox("Reduce radius or increase wavelength", platform::vbOKOnly,
                                   "Error in MIE_Gaussian sub-routine");
        w.PlotType = run::PlotStop;
        return;
    }
    // Test mode replaces the exact series altogether. It passes only the real part of the
    // refractive index.
    if (app::IsChecked(w.dlogGaussianBeam->chkTest)) {
        approximateSum(w, x, RefRel1, nMin, nMax, S1, S2);
        return;
    }

    BeamGeometry b;
    // Only Cancel in a warning leads here, and its handler has already set PlotStop.
    if (!settleBeam(w, b)) return;
    BeamDerived d = publishBeam(w, b, x);
    w.SinPhiZero = w.CosPhiZero = 0;
    auto* bd = w.dlogGaussianBeam;
    const bool lock = app::IsChecked(bd->chkLock);
    if (lock && app::IsChecked(bd->chkOrthogonal)) {
        // With the orthogonal option, an amplitude whose factor sin(phi) or cos(phi) is
        // practically 0 is skipped. At 90 degrees cos(phi) comes out near 6e-17 rather than 0,
        // hence the tolerance; CosPhiZero then makes the sum skip S2.
        if (std::fabs(std::sin(b.phi)) < 0.0001) w.SinPhiZero = 1;
        if (std::fabs(std::cos(b.phi)) < 0.0001) w.CosPhiZero = 1;
    }

    SeriesLimits L;
    L.NStop = d.NStop;
    L.Lmax = d.Lmax;
    L.Mmax = d.Mmax;
    w.MmaxEdited = 0;
    auto* dm = w.dlogMmax;
    // The boxes are filled on every run, even when the dialog stays closed, so that
    // takeEditedLimits does not take limits left over from an earlier beam for an edit.
    dm->txtMmax->setText(integerText(L.Mmax));
    dm->txtLmax->setText(integerText(L.Lmax));
    dm->txtMmax1->setText(integerText(L.Mmax1));
    dm->txtJmax1->setText(integerText(L.Jmax1));
    // The user is asked when many azimuthal orders would make the run long, or when an angle graph
    // is drawn in special mode.
    if (L.Mmax > 99 || (w.GraphType == selection::FamilyAngle && selection::SpecialMode(w)))
        platform::dialogs().ShowModal(dm);
    takeEditedLimits(w, L);
    // The arguments were made for the computed Lmax; after an edit to a higher one, the index on
    // the next line would run past their end. A refused beam has Lmax = 0 and holds a_0, so the
    // index is valid there as well.
    if (L.Lmax != d.Lmax) FillBesselArg(d, b, L.Lmax);
    const Cplx aTop = d.BesselArg[std::size_t(L.Lmax)];
    if (app::IsChecked(w.mnuDataVisible)) readOut(w, d.s, b.w0, aTop);

    // The convergence displays: L v M at the one angle of the angle box, or Angle v M.
    SeriesOptions o = seriesOptionsOf(w, lock, NANG, S1.size(), nMin, nMax);
    const bool lvm = o.convergence == SeriesOptions::Convergence::LvM;
    const bool avm = o.convergence == SeriesOptions::Convergence::AngleVM;
    // Counted after seriesOptionsOf, which may have narrowed the range: indices 1 .. 181 give 182,
    // a single angle gives 2. The Angle v M tables take their row count from it.
    w.NumSAngles = nMax - nMin + 2;
    if (lvm || avm) prepareConvergenceTables(w, o, lvm ? L.Lmax : w.NumSAngles, L.Mmax);

    // Stage 1: the per-order beam factors; stage 2: the beam-shape coefficients; stage 3: a_l, b_l.
    // While the "Special" menu is on, each stage's time is printed as it ends.
    const bool special = selection::SpecialMode(w);
    w.TimeStageStart = seconds();
    const std::vector<Cplx> C = BeamOrderFactors(b, d, L.Lmax);
    platform::DoEvents();
    w.TimeBesselDone = seconds();
    if (special) stageLine(w, 200, "Modified Bessel functions: ", w.TimeBesselDone - w.TimeStageStart, true);
    // The cutoff is read after the dialog has closed, since its box is there too, and before
    // beamShapeReadOuts copies it for the printed line.
    L.cutoff = app::ValueOf(dm->txtError);
    const BeamShapeProgress shapeReadOuts = beamShapeReadOuts(w, L);
    BeamShapeCoefficients B = BeamShapeCoeff1(b, d, C, L, &shapeReadOuts);
    // Declared after B and so destroyed before it: from here on each return gives the large tables
    // back while B still exists.
    const ReleasedOnExit<BeamShapeCoefficients> released{B};
    // After a stop the coefficients may be unfinished or empty, so they must not go on to the
    // series.
    if (run::StopRequested(w)) return;
    w.TimeBeamShapeDone = seconds();
    if (special) stageLine(w, 400, "Beam shape coefficients: ", w.TimeBeamShapeDone - w.TimeBesselDone, false);
    platform::DoEvents();
    std::vector<Cplx> an, bn;
    ChenAnBn(x, m, L.NStop, L.Lmax, an, bn);
    w.TimeRiccatiDone = seconds();
    if (special) stageLine(w, 600, "Riccati-Bessel functions: ", w.TimeRiccatiDone - w.TimeBeamShapeDone, false);

    // Published only now because L.Jmax is an output of the beam-shape series, and the other
    // limits may have been edited.
    w.NStop = L.NStop;
    w.Lmax = L.Lmax;
    w.Mmax = L.Mmax;
    w.Mmax1 = L.Mmax1;
    w.Jmax1 = L.Jmax1;
    w.Jmax = L.Jmax;
    w.BeamArrayA = {d.Q.real(), d.Q.imag()};
    w.BeamArrayB = pairs(d.BesselArg);
    w.BeamArrayC = pairs(C);
    w.NTerms = L.Lmax;
    // One past the highest order, the value a finished loop counter would hold. The End guard uses
    // it as the index of the convergence point.
    w.OrderLoop = L.Lmax + 1;

    SeriesHooks hooks;
    hooks.yield = [] { platform::DoEvents(); };
    hooks.stopRequested = [&w] { return run::PollStop(w); };
    // Progress is reported for angle graphs only; for other graphs the hook stays empty, which
    // SeriesHooks allows.
    if (w.GraphType == selection::FamilyAngle)
        hooks.progress = [&w](double done, double total) {
            // One angle alone is the whole run.
            if (total > 0) run::Progress(w, done, total, 1);
            else run::Progress(w, 1, 1, 1);
        };
    // GaussianSeries refuses indices beyond S1 and S2, so the arrays are grown to hold nMax.
    // Amplitudes already there are kept and the new ones start at 0.
    if (std::size_t(nMax) >= S1.size() || nMin < 0) {
        S1.resize(std::size_t(std::max(nMax, 0)) + 1, numerics::ComplexPair{0.0, 0.0});
        S2.resize(S1.size(), numerics::ComplexPair{0.0, 0.0});
    }
    // Index 0 is not summed: the angles start at index 1.
    const bool complete = GaussianSeries(b, L, B, an, bn, o, std::max(nMin, 1), nMax, S1, S2, hooks);
    w.AngleLoop = nMax;
    // The angle of the last index, in radians: index 1 is 0, or -pi on a shifted grid. With a step
    // of 1 degree, index 181 is 180 degrees.
    w.Theta = (nMax - 1) * o.angleStep - (o.shifted ? numerics::kPi : 0);
    // A stopped or refused sum leaves here, before the maps are drawn from tables that are only
    // partly filled.
    if (!complete) {
        w.AngleLoop = 2 * NANG - 1;
        return;
    }
    // In these tables the row is the order l and the column is m, so the map runs over 0 .. Mmax
    // and 0 .. Lmax.
    if (lvm) {
        copyMap(w.MieGConv1, w.MapPerp);
        copyMap(w.MieGConv2, w.MapPar);
        copyMap(w.MieGConv3, w.MapConv);
        maps::PlotLeeSpecial(w, 0, L.Mmax, 1, 0, L.Lmax, 1, 0, 0, "Term 1", "Term 2", "Term 3", "M", "L");
    } else if (avm) {
        // The same three tables, but with a row per angle, so the second axis takes the window's
        // angle range and step.
        copyMap(w.MieGConv1, w.MapPerp);
        copyMap(w.MieGConv2, w.MapPar);
        copyMap(w.MieGConv3, w.MapConv);
        maps::PlotLeeSpecial(w, 0, L.Mmax, 1, w.XMin, w.XMax, w.XStep, 0, 0, "Term 1", "Term 2", "Term 3", "M", "");
    }
    w.TimeScatteringDone = seconds();
    if (special) {
        stageLine(w, 800, "Scattering calculations: ", w.TimeScatteringDone - w.TimeRiccatiDone, false);
        platform::Canvas& c = w.canvas();
        c.CurrentX = 20000;
        c.CurrentY = 1400;
        c.Print("jMax = " + platform::PrintForm(w.Jmax));
    }
    platform::DoEvents();
}

// Checks the entries of a Gaussian run and returns true when it must not start. Other beams and
// calculation methods pass unchecked. The first entry that fails is marked red and named in a
// message, and the later ones are not looked at.
bool RefuseBeamRun(app::MainWindow& w)
{
    if (!app::IsChecked(w.mnuGaussian)) return false;
    if (w.CalcType != run::MethodMie && w.CalcType != run::MethodDebye) return false;
    auto* d = w.dlogGaussianBeam;
    // Returns true on every path, so that a check can report and refuse in one return statement.
    auto refuse = [](QWidget* box, const QString& text, const QString& title) {
        if (box) app::SetBackColor(box, platform::vbRed);
        platform::dialogs().MsgBox(text, platform::vbOKOnly, title);
        return true;
    };
    const double w0 = app::ValueOf(d->txtBeamWo);
    // Written as a negation so that a NaN is refused too; the length check below does the same.
    if (!(w0 > 0)) return refuse(d->txtBeamWo, "The beam half-width w0 must be greater than 0", "Input error");
    // The series square these lengths and take phases of them and of the tilt: beyond
    // kBeamMaxLength those phases keep no digit, and squares of 1e308 are infinite.
    for (QLineEdit* box : {d->txtBeamWo, d->txtBeamXF, d->txtBeamYF, d->txtBeamZF, d->txtPhi})
        if (!(std::fabs(app::ValueOf(box)) <= kBeamMaxLength))
            return refuse(box,
                          app::EntryName(box) +
                              QStringLiteral(" must lie between -%1 and %1").arg(platform::Trimmed(kBeamMaxLength)),
                          "Input error");
    // A focus so narrow that s = 1/(k w0) passes kBeamMaxS leaves no beam factor to sum.
    const double lambda = app::ValueOf(w.txtLambda), medium = app::ValueOf(w.txtRefractMedium);
    // A wavelength of 0 makes k infinite, and the tests on lambda and k then skip the width check.
    // For lambda = 0.65 in a medium of index 1, k is 9.67 and the smallest half-width 1 / (10 k) =
    // 0.0103.
    const double k = numerics::kTwoPi * (medium > 0 ? medium : 1) / lambda;
    const double smallest = 1 / (kBeamMaxS * k);
    if (lambda > 0 && std::isfinite(k) && w0 < smallest)
        return refuse(d->txtBeamWo,
                      "The beam half-width w0 must be at least " + platform::Trimmed(numerics::RoundTo(smallest, 4)) +
                          " " + kMicro + "m",
                      "Input error");
    // seriesOptionsOf divides the typed angle by this step to find the index of the L v M display.
    if (app::IsChecked(w.mnuMieGConv) && !(app::ValueOf(w.cboStep) > 0))
        return refuse(w.cboStep, "The angle step must be greater than 0", "Input error");
    // Takes away the red that an earlier refusal may have left on the half-width box.
    app::SetBackColor(d->txtBeamWo, platform::vbWhite);
    return false;
}

}  // namespace beam
