// The coated sphere on the window: the method of code 13 (materials, the choice of series, the
// wave number), the two calculations in the window's call form with their captions, coefficients,
// convergence curves and error report.
#include "coated/Window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTextStream>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "coated/Coated.h"
#include "materials/Materials.h"
#include "numerics/Constants.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "run/Run.h"
#include "run/StopPoll.h"
#include "selection/GraphFamily.h"

namespace coated {

namespace {

using app::IsChecked;
using app::TextOf;
using app::ValueOf;

// List positions of the first and last path code of each N (0 to 12) in the path list.
constexpr int kFirstOfN[13] = {0, 2, 5, 9, 16, 25, 38, 54, 75, 100, 131, 167, 210};
// Each entry is one below the next N's first: N = 2 covers positions 5 to 8 and N = 3 starts at 9.
// Both tables must keep the order of PathCodes() and of the path list, since the same positions
// index both.
constexpr int kLastOfN[13] = {1, 4, 8, 15, 24, 37, 53, 74, 99, 130, 166, 209, 258};

// Only the exact texts "0" to "12" match. Any other text gives position 0, whichever table is
// passed.
int rangeIndex(const QString& text, const int (&table)[13])
{
    for (int n = 0; n <= 12; ++n)
        if (text == QString::number(n)) return table[n];
    return 0;
}

// Fifteen significant digits hide the binary rounding of a double, so 0.1 prints as 0.1 and a
// whole 3 as 3.
QString shortest(double v) { return QString::number(v, 'g', 15); }

// The callbacks hold a reference to the window, so the context must not outlive it.
SeriesContext windowContext(app::MainWindow& w, int v1, bool progress)
{
    SeriesContext ctx;
    ctx.stopRequested = [&w] { return run::PollStop(w); };
    ctx.yield = [] { platform::DoEvents(); };
    if (progress) ctx.progress = [&w](int n, int last) { run::Progress(w, n, last, 1); };
    if (w.GraphType == selection::FamilyConvergence) {
        ctx.recordOrders = true;
        ctx.recordIndex = v1;
        // The curves are borrowed, not copied: the series writes straight into the window's
        // arrays, by order, and does not resize them.
        ctx.curves = {&w.Curve1, &w.Curve2, &w.Curve3};
    }
    return ctx;
}

// Index k is the order n, so entry 0 is only a zero placeholder and the arrays are one longer than
// the number of orders.
void keepCoefficients(app::MainWindow& w, const Coefficients& c)
{
    const std::size_t n = c.a.size();
    w.Mie.coefficients.MieAn.assign(n, numerics::ComplexPair{0.0, 0.0});
    w.Mie.coefficients.MieBn.assign(n, numerics::ComplexPair{0.0, 0.0});
    for (std::size_t k = 1; k < n; ++k) {
        w.Mie.coefficients.MieAn[k] = {c.a[k].real(), c.a[k].imag()};
        w.Mie.coefficients.MieBn[k] = {c.b[k].real(), c.b[k].imag()};
    }
    w.NTerms = c.N();
}

// The dialog's path choice, read once for the whole call.
CoatedSettings readSettings(app::MainWindow& w, double mCore, double mShell)
{
    auto* d = w.dlogCoatedSphere;
    CoatedSettings s;
    // Either of the first two buttons forces its recursion. Otherwise the choice is made from the
    // radii typed in the dialog and the two relative indices.
    if (IsChecked(d->optCoatMie)) s.recursion = 1;
    else if (IsChecked(d->optCoatMie2)) s.recursion = 2;
    else s.recursion = AutomaticRecursion(ValueOf(d->txtCoreRadius), ValueOf(d->txtShellRadius), mCore, mShell);
    s.extendSeries = w.GraphType == selection::FamilyConvergence;
    // Without the Debye box the path fields keep their defaults, and the path controls are not
    // read.
    if (!IsChecked(d->chkDebye)) return s;
    const bool degen = IsChecked(d->chkDegeneracy);
    if (IsChecked(d->optPQR)) {
        s.kind = PathKind::Named;
        s.name = TextOf(d->cboRays).toStdString();
    } else if (IsChecked(d->optPQ)) {
        s.kind = PathKind::PQ;
        s.P = ValueOf(d->cboP);
        s.Q = ValueOf(d->cboQ);
    } else {
        s.kind = PathKind::NAB;
        if (IsChecked(d->chkMult)) {
            const int first = rangeIndex(TextOf(d->cboMin), kFirstOfN);
            // A reversed range shrinks to one path: a minimum of N = 3 gives first = 9, a maximum
            // of N = 1 gives 4, and last is raised to 9.
            const int last = std::max(first, rangeIndex(TextOf(d->cboMax), kLastOfN));
            const auto codes = PathCodes();
            for (int i = first; i <= last && i < int(codes.size()); ++i) {
                const auto& c = codes[std::size_t(i)];
                // The fourth value is the weight of the path: its degeneracy when that box is
                // ticked, otherwise 1.
                s.nab.push_back(
                    {double(c[0]), double(c[1]), double(c[2]), degen ? double(PathDegeneracy(c[0], c[1], c[2])) : 1.0});
            }
        } else {
            // A single path takes its degeneracy from the text box rather than from
            // PathDegeneracy, so a typed value counts.
            s.nab.push_back({ValueOf(d->cboR), ValueOf(d->cboA), ValueOf(d->cboB), degen ? ValueOf(d->txtDegen) : 1.0});
        }
    }
    return s;
}

QString pathText(double N, double A, double B)
{
    return "N = " + shortest(N) + ", A = " + shortest(A) + ", B = " + shortest(B);
}

QString captionOf(app::MainWindow& w, const CoatedSettings& s)
{
    const QString head = s.recursion == 2 ? "Coated sphere 2" : "Coated sphere 1";
    auto* d = w.dlogCoatedSphere;
    switch (s.kind) {
        case PathKind::Full: return head;
        case PathKind::Named: return head + ": Debye " + TextOf(d->cboRays);
        case PathKind::PQ: return head + ": Debye p = " + shortest(s.P) + " q = " + shortest(s.Q);
        case PathKind::NAB: {
            // back() needs a list that is not empty. For a range this is the last path, and
            // showPath replaces the caption as each path is reached.
            const PathCode& c = s.nab.back();
            return head + ": Debye " + pathText(c.N, c.A, c.B);
        }
    }
    return head;
}

// The time-delay plot follows the path in the dialog's N, A and B boxes.
void pathToTimePlot(app::MainWindow& w)
{
    auto* d = w.dlogCoatedSphere;
    auto* t = w.dlogTimePlot;
    // The dialog and each of its boxes may be absent, so each pointer is tested before use.
    if (!t) return;
    if (t->txtQ) t->txtQ->setVisible(true);
    if (t->txtB) t->txtB->setVisible(true);
    if (t->txtRaysGO) t->txtRaysGO->setText(TextOf(d->cboR));
    if (t->txtQ) t->txtQ->setText(TextOf(d->cboA));
    if (t->txtB) t->txtB->setText(TextOf(d->cboB));
}

// One path of a "Mult?" range as it is reached: its entry in the path list (whose handling fills
// the N, A, B and degeneracy boxes), the caption, the time-delay boxes, and its counts printed on
// the window over the previous path's.
void showPath(app::MainWindow& w, int listIndex, int recursion)
{
    auto* d = w.dlogCoatedSphere;
    // Qt sends no change signal when a combo box is set to the index it already has, so the
    // handler is then called directly. This must come before the text is built, which reads the
    // boxes that the handler fills.
    if (d->cboRAB->currentIndex() == listIndex) dlogCoatedSphere_cboRAB_Click(w);
    else d->cboRAB->setCurrentIndex(listIndex);
    const QString text = pathText(ValueOf(d->cboR), ValueOf(d->cboA), ValueOf(d->cboB));
    pathToTimePlot(w);
    if (w.lblDebyeRays)
        w.lblDebyeRays->setText((recursion == 2 ? "Coated sphere 2: Debye " : "Coated sphere 1: Debye ") + text);
    platform::DoEvents();
    platform::Canvas& c = w.canvas();
    // The previous path's text is covered with the background colour first; the new text then
    // starts at the same corner in black.
    c.ForeColor = platform::ButtonFace();
    c.FilledBox(16000, 3000, 18000, 3200);
    c.ForeColor = platform::vbBlack;
    c.CurrentX = 16000;
    c.CurrentY = 3000;
    c.Print(text);
}

// ErrorFileWritten steers the report: at 0 the file is truncated and gets its full heading, and
// later calls append a shorter block. It becomes 1 once the heading is due and 2 when the first
// opening fails.
void writeReport(app::MainWindow& w, double x, double y, cplx m1, cplx m2, double Qext, double Qsca)
{
    const QString path = ErrorReportPath();
    w.ErrorFileName = path;
    // QFile does not create missing folders, so the path is made before the file is opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    const bool first = w.ErrorFileWritten == 0;
    if (!f.open(first ? (QIODevice::WriteOnly | QIODevice::Truncate) : (QIODevice::WriteOnly | QIODevice::Append))) {
        if (first) {
            w.ErrorFileWritten = 2;  // told once; the run goes on
            platform::dialogs().MsgBox("The error report could not be written to " + path, platform::vbOKOnly,
                                       "Unreliable results from BHCOAT");
        }
        return;
    }
    QTextStream out(&f);
    auto num = [](double v) { return QString::number(v, 'g', 15); };
    const QString wl = "Wavelength = " + num(w.Wavelength) + " um";
    const QString rc = "Radius of core: " + num(w.CoreRadius), rs = "Radius of shell: " + num(w.ShellRadius);
    const QString ri = "RI of core: " + num(w.CoreRIReal) + " + i " + num(w.CoreRIImag) + "\n" +
                       "RI of shell: " + num(w.ShellRIReal) + " + i " + num(w.ShellRIImag) + "\n" +
                       "RI of medium: " + num(w.CoatMediumRI) + "\n" + "Relative m1 = " + num(m1.real()) + " + i " +
                       num(m1.imag()) + "\n" + "Relative m2 = " + num(m2.real()) + " + i " + num(m2.imag());
    if (first) {
        w.ErrorFileWritten = 1;
        out << "Orvalis v4.6.21\n\nDate & Time: " << QLocale().toString(QDateTime::currentDateTime()) << "\n\n"
            << "Unreliable results from BHCOAT\n"
            << "The BHCOAT subroutine for a coated sphere has produced spurious results\n\n"
            << TextOf(w.cboGraph) << "\n"
            << wl << "\n"
            << rc << "\n"
            << rs << "\n\n"
            << ri << "\n\n"
            << "X = " << num(x) << "\nY = " << num(y) << "\n\n"
            << "Qext = " << num(Qext) << "\nQsca = " << num(Qsca) << "\n\n";
    } else {
        // Later entries leave out the date and the graph's name, and a row of asterisks parts them
        // from the one before.
        out << QString(49, '*') << "\n\n"
            << wl << "\n"
            << rc << "\n"
            << rs << "\n\n"
            << "X = " << num(x) << "\nY = " << num(y) << "\n\n"
            << ri << "\n"
            << "Qext = " << num(Qext) << "\nQsca = " << num(Qsca) << "\n\n";
    }
}

}  // namespace

// Qt returns an empty string when it finds no such location, and the temporary folder then takes
// its place. The folder is not created here; writeReport does that.
QString ErrorReportPath()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return QDir(dir).filePath("Orvalis-Error.txt");
}

void CoatedMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2)
{
    auto* d = w.dlogCoatedSphere;
    double lambda = w.Wavelength, scratch = 0;
    int flag = 0;
    // The indices must be in place before anything below reads them, as they decide which series
    // runs. The second value for the medium goes to scratch, which is not read again.
    materials::RIcoat(w, 1, lambda, TextOf(d->cboRIcore), w.CoreRIReal, w.CoreRIImag, flag, w.CoatedMaterialCore);
    materials::RIcoat(w, 2, lambda, TextOf(d->cboRIshell), w.ShellRIReal, w.ShellRIImag, flag, w.CoatedMaterialShell);
    materials::RIcoat(w, 3, lambda, TextOf(d->cboRImedium), w.CoatMediumRI, scratch, flag, w.CoatedMaterialMedium);
    const double nm = w.CoatMediumRI;
    // The test is exact: any nonzero imaginary part in core or coating, however small, leads to
    // BHCOAT, as the other call takes real indices only.
    if (w.CoreRIImag == 0 && w.ShellRIImag == 0) {
        // The medium is folded into the lengths while the wavelength stays that of vacuum: radius
        // 1 with nm = 1.5 and wavelength 0.5 passes 1.5, and 1.5 / 0.5 equals 1 / (0.5 / 1.5). The
        // third argument is the coating's thickness, not the outer radius.
        CoatedSphereDebye(w, w.CoreRadius * nm, w.CoreRIReal / nm, (w.ShellRadius - w.CoreRadius) * nm,
                          w.ShellRIReal / nm, w.Wavelength, w.PointsPer90, S1, S2, w.QextResult, w.QscaResult,
                          w.QbackResult, w.GResult, w.CalcFirst, w.CalcLast);
    } else {
        w.CoatedRecursion = 3;
        w.RelRICore = {w.CoreRIReal / nm, w.CoreRIImag / nm};
        w.RelRIShell = {w.ShellRIReal / nm, w.ShellRIImag / nm};
        // For a core radius of 1, nm = 1.5 and a wavelength of 0.5 this is 2 pi * 3, about 18.85.
        // Radius and wavelength must share one unit.
        w.CoreSizeParam = w.CoreRadius * numerics::kTwoPi * nm / w.Wavelength;
        w.ShellSizeParam = nm * (w.ShellRadius * numerics::kTwoPi) / w.Wavelength;
        BHCOAT(w, w.CoreSizeParam, w.ShellSizeParam, w.RelRICore, w.RelRIShell, w.PointsPer90, S1, S2, w.QextResult,
               w.QscaResult, w.QbackResult, w.CalcFirst, w.CalcLast);
    }
    // The factor 1e-6 turns micrometres into metres, so the wave number is per metre: 0.5 um with
    // nm = 1 gives about 1.257e7.
    w.WaveNumber = numerics::kTwoPi * nm / (w.Wavelength * 1e-6);
    w.WaveNumberSq = w.WaveNumber * w.WaveNumber;
}

// Reads the dialog into settings, runs the overload that takes no window, and copies its results
// back to the window and the reference arguments.
void CoatedSphereDebye(app::MainWindow& w, double CoreRadiusMed, double RelRefCore, double ShellThickMed,
                       double RelRefShell, double lambda, int NANG, numerics::AmplitudeArray& S1,
                       numerics::AmplitudeArray& S2, double& Qext, double& Qsca, double& Qback, double& Gsca, int nMin1,
                       int nMax1)
{
    auto* d = w.dlogCoatedSphere;
    const CoatedSettings s = readSettings(w, RelRefCore, RelRefShell);
    w.CoatedRecursion = s.recursion;
    if (w.lblDebyeRays) w.lblDebyeRays->setText(captionOf(w, s));
    const bool range = s.kind == PathKind::NAB && IsChecked(d->chkMult);
    // A single path sets the time-delay boxes once here; in a range showPath does it for each
    // path.
    if (s.kind == PathKind::NAB && !range) pathToTimePlot(w);
    SeriesContext ctx = windowContext(w, nMin1, w.GraphType == selection::FamilyAngle && w.NumWavelengths == 1);
    if (range) {
        // k counts from the start of the chosen range, so adding first gives the list position:
        // from N = 2, first is 5 and k = 3 means entry 8. It must be found as in readSettings.
        // Both locals are captured by value because they end with this block, before the series
        // calls onPath.
        const int first = rangeIndex(TextOf(d->cboMin), kFirstOfN), recursion = s.recursion;
        ctx.onPath = [&w, first, recursion](std::size_t k, const PathCode&) { showPath(w, first + int(k), recursion); };
    }
    const CoatedResult r = coated::CoatedSphereDebye(CoreRadiusMed, RelRefCore, ShellThickMed, RelRefShell, lambda,
                                                     NANG, S1, S2, nMin1, nMax1, s, ctx);
    // An extended series may end at another order than the user's entry, so the box is set to the
    // last order of the result.
    if (s.extendSeries && w.txtXmax) app::SetText(w.txtXmax, QString::number(r.sizes.NLast));
    keepCoefficients(w, r.coef);
    Qext = r.eff.Qext;
    Qsca = r.eff.Qsca;
    Qback = r.eff.Qback;
    Gsca = r.eff.g;
}

void BHCOAT(app::MainWindow& w, double Xc, double Yc, const std::array<double, 2>& RFREL1,
            const std::array<double, 2>& RFREL2, int NANG, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2,
            double& Qext, double& Qsca, double& Qback, int v1, int v2)
{
    SeriesContext ctx = windowContext(w, v1, false);
    // The divisor acts on the amplitudes only; the efficiencies come from the undivided
    // coefficients.
    if (w.mnuSize && w.mnuSize->isChecked() && w.SizeParam != 0) ctx.divideBy = w.SizeParam;
    const cplx m1(RFREL1[0], RFREL1[1]), m2(RFREL2[0], RFREL2[1]);
    const BhcoatResult r = coated::BHCOAT(Xc, Yc, m1, m2, NANG, S1, S2, v1, v2, ctx);
    keepCoefficients(w, r.coef);
    Qext = r.eff.Qext;
    Qsca = r.eff.Qsca;
    Qback = r.eff.Qback;
    // This form has no argument for g, unlike CoatedSphereDebye, so it is stored on the window
    // directly.
    w.GResult = r.eff.g;
    // ctx went in by reference, so a stop during the angle sums shows here and suppresses the
    // report. After a coefficient that is not finite, all of them were zeroed, and the report then
    // shows Qext and Qsca as 0.
    if (r.impossible && !ctx.stopped) writeReport(w, Xc, Yc, m1, m2, Qext, Qsca);
}

}  // namespace coated
