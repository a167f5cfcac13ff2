// The Fourier spectrum of a line graph: the dialog "Fast Fourier Transform", its checks, the
// spectrum drawn in place of the graph, and the spectrum's table at the end of the text report.
#include "timedomain/FftDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <new>
#include <vector>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "export/Report.h"
#include "graph/Graph.h"
#include "numerics/Fft.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "selection/GraphFamily.h"
#include "timedomain/Spectrum.h"

namespace timedomain {

namespace {

using app::IsChecked;
using app::ValueOf;

// Read from the box at each call, so a step edited after the last run is the one that counts here.
double stepOf(app::MainWindow& w) { return ValueOf(w.cboStep); }

void colour(QWidget* box, bool valid) { app::SetBackColor(box, valid ? platform::vbWhite : platform::vbRed); }

// Every check of the dialog at once: each box shows whether its own value is usable, and
// "Display spectrum" is enabled only when all are, so a spectrum is never asked for with an N the
// transform refuses or a window or frequency range the graph cannot give.
bool runChecks(app::MainWindow& w)
{
    dlogFFT* d = w.dlogFFT;
    const double step = stepOf(w);
    const double N = ValueOf(d->cboFFT);
    // Tested as a double, before any conversion to int, so a fraction or a huge number is judged
    // as typed.
    const bool nOk = FftLengthAccepted(N);
    colour(d->cboFFT, nOk);

    // A box that holds no number (read as 0 or infinity) is refused like one out of range.
    const auto number = [](const QWidget* box) { return platform::HoldsNumber(app::TextOf(box)); };
    const double xMin = ValueOf(d->txtThetaMin);
    const bool minOk = number(d->txtThetaMin) && xMin >= ValueOf(w.txtXmin);
    colour(d->txtThetaMin, minOk);
    // Stays false when the minimum is refused; the maximum box then keeps its former text and
    // colour, and the button is disabled all the same.
    bool windowOk = false;
    if (minOk) {
        // N samples span N - 1 steps: from 0 with N = 1024 and a step of 0.1 the last one lies at
        // 102.3, which must not pass the graph's maximum.
        const double last = xMin + (N - 1) * step;
        windowOk = last <= ValueOf(w.txtXmax);
        colour(d->txtThetaMax, windowOk);
        app::SetText(d->txtThetaMax, QString::number(last, 'g', 15));
    }

    // The highest frequency that samples at this step can carry: 0.1 gives 5. A step of 0 gives a
    // limit of 0, which no positive maximum satisfies, so the dialog refuses it without dividing
    // by zero.
    const double limit = step != 0 ? 0.5 / std::abs(step) : 0;
    const double fMax = ValueOf(d->txtFmax), fMin = ValueOf(d->txtFmin);
    const bool maxOk = number(d->txtFmax) && fMax <= limit && fMax > 0;
    // Only complex inputs have a spectrum with distinct negative frequencies, so only they admit a
    // minimum below 0.
    const bool minFreqOk = number(d->txtFmin) && (IsChecked(d->optFFTcomplex) ? fMin >= -limit : fMin >= 0);
    colour(d->txtFmax, maxOk);
    colour(d->txtFmin, minFreqOk);

    const bool ok = nOk && minOk && windowOk && maxOk && minFreqOk;
    d->OKButton->setEnabled(ok);
    return ok;
}

// Gives OKButton the default role only after the checks pass; a failure leaves the default button
// as it was.
void checkAndDefault(app::MainWindow& w)
{
    if (runChecks(w)) app::SetDefaultButton(w.dlogFFT->OKButton);
}

// The sample of polarisation `parallel` at sample i: the amplitude (or its intensity) at angle
// index k for the angle graph, the curve element otherwise. Outside the computed data it is 0,
// so a window reaching past the last run reads nothing that does not exist.
struct Sample {
    // Stays 0 for every sample except an angle-graph amplitude taken as a complex input.
    double re = 0, im = 0;
};

Sample sampleAt(app::MainWindow& w, bool parallel, long long k, bool complexInputs, bool root)
{
    if (w.GraphType == selection::FamilyAngle) {
        const numerics::AmplitudeArray& S = parallel ? w.S2Amp : w.S1Amp;
        // The index is signed so that a window starting before the data can be recognised; the
        // test for a negative value must come before the cast to size_t.
        if (k < 0 || k >= (long long)S.size()) return {};
        const double a = S[std::size_t(k)][0], b = S[std::size_t(k)][1];
        if (complexInputs) return {a, b};
        // Real inputs use the intensity: an amplitude of 3 + 4i gives 25, or 5 with the square
        // root.
        const double i = a * a + b * b;
        return {root ? std::sqrt(i) : i, 0};
    }
    const std::vector<double>& c = parallel ? w.Curve2 : w.Curve1;
    if (k < 0 || k >= (long long)c.size()) return {};
    return {c[std::size_t(k)], 0};
}

}  // namespace

// Transforms both polarisations into local arrays first and replaces the stored spectra only when
// both are done, so a refused length or a failed allocation there leaves the earlier spectrum and
// the picture untouched. The drawing then uses the graph's own frame and plot routines.
void FFTcalc(app::MainWindow& w)
{
    dlogFFT* d = w.dlogFFT;
    if (!d) return;
    const double nValue = ValueOf(d->cboFFT);
    if (!FftLengthAccepted(nValue)) {
        platform::dialogs().MsgBox(
            QStringLiteral("The number of FFT points must be a power of two from 64 to 134217728"), platform::vbOKOnly,
            QStringLiteral("Fast Fourier Transform"));
        return;
    }
    // The accepted lengths end at 134217728, which fits an int.
    const int N = int(nValue);
    const double step = stepOf(w);
    const double thetaMin = ValueOf(d->txtThetaMin);
    // The option buttons may still say complex for a curve, which has no imaginary part, so the
    // graph type decides as well.
    const bool complexInputs = IsChecked(d->optFFTcomplex) && w.GraphType == selection::FamilyAngle;
    const bool root = IsChecked(d->chkSqrt) && d->chkSqrt->isEnabled();
    // Both graph types count samples from index 1. At a step of 0.5, an angle of 10 gives 10 / 0.5
    // + 1 = 21; a curve computed from 2 and read from 5 gives 6 here and 7 after the next line.
    const double s =
        step != 0 ? (w.GraphType == selection::FamilyAngle ? thetaMin / step + 1 : (thetaMin - w.CalcXMin) / step) : 0;
    // Rounded rather than truncated: 0.3 / 0.1 falls just below 3 in binary and would otherwise
    // pick the sample before.
    const long long offset = (long long)std::nearbyint(s) + (w.GraphType == selection::FamilyAngle ? 0 : 1);

    std::vector<double> P, Q;
    try {
        std::vector<double> re(std::size_t(N) + 1), im(std::size_t(N) + 1);
        // Pass 0 is perpendicular and fills P, pass 1 is parallel and fills Q. Each pass rewrites
        // elements 0 to N - 1 of the shared buffers.
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < N; ++i) {
                const Sample v = sampleAt(w, pass == 1, offset + i, complexInputs, root);
                re[std::size_t(i)] = v.re;
                im[std::size_t(i)] = v.im;
            }
            (pass == 0 ? P : Q) = FourierSpectrum(re, im, N, complexInputs);
        }
    } catch (const std::bad_alloc&) {
        platform::dialogs().MsgBox(QStringLiteral("Not enough memory for a transform of this length"),
                                   platform::vbOKOnly, QStringLiteral("Fast Fourier Transform"));
        return;
    }
    // FftPoints is shared with CCF, which compares it with the width of the impulse-response maps.
    w.FftPoints = N;
    w.FftPointsUsed = N;
    // One maximum over both spectra gives the curves a common scale; their mean cannot exceed it.
    w.MaxBoth = 0;
    for (const std::vector<double>* a : {&P, &Q})
        for (double v : *a) w.MaxBoth = std::max(w.MaxBoth, v);
    w.ImpulseArray5 = std::move(P);
    w.ImpulseArray6 = std::move(Q);
    w.ImpulseArray7.assign(std::size_t(N) + 1, 0.0);

    // The spectrum's y axis is always linear from 0; a logarithmic choice is given back after.
    platform::Canvas& c = w.canvas();
    c.Cls();
    const bool wasLog = IsChecked(w.optLog);
    // setChecked does not emit clicked, so the click handler is called directly, here and when the
    // logarithmic choice is restored.
    if (wasLog && w.optLinear) {
        graph::optLinear_Click(w);
        w.optLinear->setChecked(true);
    }
    const double fMax = ValueOf(d->txtFmax);
    // Complex inputs are drawn symmetrically about 0. The lower end comes from the maximum, not
    // from txtFmin.
    double x1 = complexInputs ? -fMax : 0, x2 = fMax;
    w.YAxisMin = 0;
    if (app::TextOf(w.cboYmax) != QLatin1String("Automatic")) {
        w.YAxisMax = ValueOf(w.cboYmax);
    } else {
        // GridYmax gets a copy, so MaxBoth keeps the true maximum.
        double top = w.MaxBoth;
        graph::GridYmax(w, top, w.YAxisMax);
    }
    graph::DrawGraphFrame(w, w.GraphLeft, w.GraphWidth, w.GraphTop, w.GraphHeight, x1, x2, w.YAxisMin, w.YAxisMax);

    const QString pol = app::TextOf(w.cboPol);
    const bool all3 = pol == QLatin1String("All 3"), both = pol == QLatin1String("Both");
    auto draw = [&](std::vector<double>& e) {
        int first = 0, last = N;
        graph::Plot(w, first, last, e, w.GraphLeft, w.GraphWidth, w.GraphTop, w.GraphHeight, x1, x2, w.YAxisMin,
                    w.YAxisMax);
    };
    // Parallel is drawn first and the black mean last, so the mean lies on top where curves cross.
    if (all3 || both || pol == QLatin1String("Parallel")) {
        graph::LineColour(w);
        if (all3 || both || w.PolPass == 2) c.ForeColor = w.CurveColour;
        draw(w.ImpulseArray6);
    }
    if (all3 || both || pol == QLatin1String("Perpendicular")) {
        graph::LineColour(w);
        draw(w.ImpulseArray5);
    }
    if (all3 || pol == QLatin1String("Unpolarised")) {
        c.ForeColor = platform::vbBlack;
        for (int m = 0; m < N; ++m)
            w.ImpulseArray7[std::size_t(m)] = (w.ImpulseArray6[std::size_t(m)] + w.ImpulseArray5[std::size_t(m)]) / 2;
        draw(w.ImpulseArray7);
    }
    // Restored only after the last curve, since the plots above need the linear axis.
    if (wasLog && w.optLog) {
        w.optLog->setChecked(true);
        graph::optLog_Click(w);
    }
}

void FFT_text(app::MainWindow& w, exporter::ReportText& r)
{
    const bool complexInputs = w.dlogFFT && IsChecked(w.dlogFFT->optFFTcomplex);
    r.line();
    r.line();
    r.line(complexInputs ? "Fast Fourier Transform based on complex inputs"
                         : "Fast Fourier Transform based on real inputs");
    std::vector<exporter::Column> cols = {
        {"Frequency", {}}, {"Perpendicular", {}}, {"Parallel", {}}, {"Unpolarised", {}}};
    // Only the bins the spectra hold are written: after the dialog closes they may hold none.
    const std::size_t held = std::min(w.ImpulseArray5.size(), w.ImpulseArray6.size());
    for (const SpectrumRow& row : SpectrumReportRows(w.FftPointsUsed, stepOf(w), complexInputs)) {
        // If the spectra are shorter than FftPointsUsed, the loop ends at its first row and the
        // table keeps only its headings.
        if (row.bin < 0 || std::size_t(row.bin) >= held || held < std::size_t(w.FftPointsUsed)) break;
        const double p = w.ImpulseArray5[std::size_t(row.bin)], q = w.ImpulseArray6[std::size_t(row.bin)];
        cols[0].values.push_back(row.frequency);
        cols[1].values.push_back(p);
        cols[2].values.push_back(q);
        // Worked out again here because ImpulseArray7 is filled only when the unpolarised curve
        // was drawn.
        cols[3].values.push_back((q + p) / 2);
    }
    r.table(cols);
}

// Returns an empty string when the dialog may open. The logarithmic test skips the angle graph.
QString FftRefusal(const app::MainWindow& w)
{
    if (w.GraphType != selection::FamilyAngle && IsChecked(w.mnuXStepLog))
        return QStringLiteral(
            "The Fourier spectrum needs a graph in even steps, and this one has logarithmic steps: "
            "untick \"Logarithmic steps\" and run the graph again");
    const double step = ValueOf(w.cboStep);
    const double n = step != 0 ? (ValueOf(w.txtXmax) - ValueOf(w.txtXmin)) / step : 0;
    if (FftSetupIndex(n) < 0)
        return QStringLiteral(
            "The Fourier spectrum needs at least 64 points of the graph: reduce the step or widen "
            "the range of the x axis and run the graph again");
    return {};
}

// Fills the dialog from the current graph, checks it and shows it last, so it opens with its boxes
// already coloured.
void FftDialogSetup(app::MainWindow& w)
{
    dlogFFT* d = w.dlogFFT;
    const double step = stepOf(w);
    const double xMin = ValueOf(w.txtXmin), xMax = ValueOf(w.txtXmax);
    const double n = step != 0 ? (xMax - xMin) / step : 0;
    const int k = FftSetupIndex(n);
    // An index outside the list clears the choice and the text, so no length from an earlier graph
    // remains.
    if (k >= 0 && k < d->cboFFT->count()) {
        app::SelectIndex(d->cboFFT, k);
    } else {
        d->cboFFT->setCurrentIndex(-1);
        d->cboFFT->setEditText(QString());
    }
    const bool angle = w.GraphType == selection::FamilyAngle;
    d->optFFTcomplex->setVisible(angle);
    d->optFFTcomplex->setEnabled(angle);
    d->optFFTreal->setChecked(true);
    if (!angle) d->chkSqrt->setChecked(false);
    d->chkSqrt->setEnabled(angle);
    {
        // Blocked so that the handlers do not check a half-filled dialog; the blockers end with
        // this scope, and one runChecks then judges all boxes together.
        const QSignalBlocker b1(d->txtFmax), b2(d->txtFmin), b3(d->txtThetaMin);
        d->txtFmax->setText(step != 0 ? QString::number(0.5 / step, 'g', 15) : QStringLiteral("0"));
        d->txtFmin->setText(QStringLiteral("0"));
        d->txtThetaMin->setText(app::TextOf(w.txtXmin));
    }
    runChecks(w);
    // Places the dialog 33 pixels in from the main window's width: 1000 - 440 - 33 = 527. The
    // lower bound of 0 serves a narrow main window.
    if (w.width() > 0) d->move(std::max(0, w.width() - d->width() - 500 / 15), 500 / 15);
    app::SetDefaultButton(d->OKButton);
    platform::dialogs().ShowModal(d);
}

// Call once, after createDialogs: each further call would connect every handler again. The
// connections end with the dialog, but the handlers hold a reference to w, which must outlive it.
void connectFftDialog(app::MainWindow& w)
{
    dlogFFT* d = w.dlogFFT;
    if (!d || !d->OKButton) return;
    app::SetDefaultButton(d->OKButton);
    // Typing only runs the checks; choosing from the list also makes OKButton the default.
    QObject::connect(d->cboFFT, &QComboBox::editTextChanged, d, [&w] { runChecks(w); });
    QObject::connect(d->cboFFT, &QComboBox::currentIndexChanged, d, [&w] { checkAndDefault(w); });
    QObject::connect(d->txtThetaMin, &QLineEdit::textChanged, d, [&w] { checkAndDefault(w); });
    QObject::connect(d->txtFmin, &QLineEdit::textChanged, d, [&w] { checkAndDefault(w); });
    QObject::connect(d->txtFmax, &QLineEdit::textChanged, d, [&w, d] {
        const double f = ValueOf(d->txtFmax);
        if (IsChecked(d->optFFTcomplex) && f > 0) {
            // The minimum mirrors the maximum, 5 giving -5. Its signal is blocked because the
            // check follows below anyway.
            const QSignalBlocker b(d->txtFmin);
            d->txtFmin->setText(QString::number(-f, 'g', 15));
        }
        checkAndDefault(w);
    });
    // clicked comes only from the user, so the setChecked in FftDialogSetup does not run this;
    // that function writes the 0 itself.
    QObject::connect(d->optFFTreal, &QRadioButton::clicked, d, [&w, d] {
        const QSignalBlocker b(d->txtFmin);
        d->txtFmin->setText(QStringLiteral("0"));
        checkAndDefault(w);
    });
    QObject::connect(d->optFFTcomplex, &QRadioButton::clicked, d, [&w, d] {
        const QSignalBlocker b(d->txtFmin);
        d->txtFmin->setText(QString::number(-ValueOf(d->txtFmax), 'g', 15));
        checkAndDefault(w);
    });
    QObject::connect(d->OKButton, &QPushButton::clicked, d, [&w, d] {
        // A press while a check fails (Enter on a disabled default) computes nothing.
        if (!runChecks(w)) return;
        FFTcalc(w);
        d->cmdHide->setVisible(true);
    });
    // Shared by CancelButton and the window's close button, so both untick the menu item.
    auto returnToGraph = [&w, d] {
        d->hide();
        if (w.mnuFFT) w.mnuFFT->setChecked(false);
        app::SetDefaultButton(d->OKButton);
    };
    QObject::connect(d->CancelButton, &QPushButton::clicked, d, returnToGraph);
    d->onClose = returnToGraph;
    // Unlike returnToGraph, this leaves the menu item ticked while the spectrum stays on screen.
    QObject::connect(d->cmdHide, &QPushButton::clicked, d, [d] {
        app::SetDefaultButton(d->OKButton);
        d->cmdHide->setVisible(false);
        d->hide();
    });
}

}  // namespace timedomain
