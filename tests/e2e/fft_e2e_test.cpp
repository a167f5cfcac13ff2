// The Fourier view of a line graph after a real start-up and run: the dialog's set-up and checks,
// the spectrum of a known pattern, the report table and the way back to the graph.

#include "fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <functional>
#include <numbers>

#include "app/Widgets.h"
#include "export/Report.h"
#include "graph/Graph.h"
#include "numerics/Complex.h"
#include "platform/Colour.h"
#include "selection/GraphFamily.h"
#include "timedomain/Dialogs.h"
#include "timedomain/FftDialog.h"
#include "timedomain/TimeDomain.h"

namespace e2e {
namespace {

class FftSession : public Session {
protected:
    timedomain::dlogFFT& d() { return *w->dlogFFT; }
    void newPlot()
    {
        w->SetupState = 1;
        w->cmdNewPlot->click();
        ASSERT_EQ(w->SetupState, 0) << "the run did not complete";
    }
    // Angle graph 0 .. 180 in steps of 1, with the perpendicular intensity replaced by
    // 1 + cos(2 pi 5 theta / 128) and the parallel one by a constant.
    void cosinePattern()
    {
        start();
        type(w->txtXmin, "0");
        type(w->txtXmax, "180");
        w->cboStep->setCurrentText("1");
        newPlot();
        ASSERT_EQ(w->GraphType, selection::FamilyAngle);
        ASSERT_GE(w->S1Amp.size(), 130u);
        for (std::size_t k = 1; k < w->S1Amp.size(); ++k) {
            const double theta = double(k - 1);
            w->S1Amp[k] = numerics::ComplexPair{std::sqrt(1 + std::cos(2 * std::numbers::pi * 5 * theta / 128)), 0};
            w->S2Amp[k] = numerics::ComplexPair{0, 2};
        }
    }
    // Opens the view through the menu; `inside` runs while the dialog is shown.
    void openFft(const std::function<void()>& inside)
    {
        dialogs->onModal = [&](QDialog* dlg) {
            if (dlg == w->dlogFFT) inside();
            if (dlg->isVisible()) dlg->hide();
        };
        w->mnuFFT->setVisible(true);
        w->mnuFFT->setEnabled(true);
        w->mnuFFT->trigger();
    }
};

TEST_F(FftSession, CosinePeaksAtItsBinAndReturnToGraphRedrawsTheGraph)
{
    cosinePattern();
    graph::cmdReplot_Click(*w);
    const QImage graph = w->canvas().image().copy();

    QImage spectrum;
    openFft([&] {
        // 181 samples hold 128 at most; the window and the frequency limit follow from the step.
        EXPECT_EQ(d().cboFFT->currentText(), "128");
        EXPECT_EQ(d().txtThetaMax->text(), "127");
        EXPECT_EQ(d().txtFmax->text(), "0.5");
        EXPECT_TRUE(d().OKButton->isEnabled());
        EXPECT_TRUE(d().optFFTcomplex->isVisibleTo(&d()));
        d().OKButton->click();
        spectrum = w->canvas().image().copy();
        savePicture("fft_spectrum.png");
        // Real inputs: |j| |F(j)| / N. A cosine of 5 cycles over N samples has |F(5)| = N/2, so
        // bins 5 and N - 5 hold 5 / 2 and every other bin (the constant included) nothing.
        ASSERT_EQ(w->FftPointsUsed, 128);
        ASSERT_GE(w->ImpulseArray5.size(), 129u);
        for (int m = 0; m <= 128; ++m) {
            const double want = (m == 5 || m == 123) ? 2.5 : 0.0;
            EXPECT_NEAR(w->ImpulseArray5[std::size_t(m)], want, 1e-9) << m;
            EXPECT_NEAR(w->ImpulseArray6[std::size_t(m)], 0.0, 1e-9) << m;
        }
        EXPECT_DOUBLE_EQ(w->MaxBoth, w->ImpulseArray5[5]);
        d().CancelButton->click();
    });
    EXPECT_FALSE(w->mnuFFT->isChecked());
    EXPECT_FALSE(d().isVisible());
    EXPECT_TRUE(dialogs->messages().empty());
    EXPECT_NE(spectrum, graph);
    EXPECT_EQ(w->canvas().image(), graph);
}

// Escape on the dialog is its close button: back to the graph, as "Return to graph".
TEST_F(FftSession, EscapeAfterASpectrumRedrawsTheGraph)
{
    cosinePattern();
    graph::cmdReplot_Click(*w);
    const QImage graph = w->canvas().image().copy();
    openFft([&] {
        d().show();
        d().OKButton->click();
        QTest::keyClick(&d(), Qt::Key_Escape);
        EXPECT_FALSE(d().isVisible());
    });
    EXPECT_FALSE(w->mnuFFT->isChecked());
    EXPECT_EQ(w->canvas().image(), graph) << "the spectrum stayed drawn";
}

TEST_F(FftSession, HiddenDialogKeepsTheViewAndTheReportListsTheSpectrum)
{
    cosinePattern();
    openFft([&] {
        d().optFFTcomplex->click();
        EXPECT_EQ(d().txtFmin->text(), "-0.5");
        d().OKButton->click();
        d().cmdHide->click();
    });
    // After "x" the view stays on, and the replot that follows draws the spectrum again, so the
    // report has its rows although the dialog released them.
    ASSERT_TRUE(w->mnuFFT->isChecked());
    EXPECT_EQ(w->FftPointsUsed, 128);
    exporter::ReportText r;
    timedomain::FFT_text(*w, r);
    const auto& lines = r.lines();
    ASSERT_EQ(lines.size(), 3u + 1u + 129u);
    EXPECT_EQ(lines[2], "Fast Fourier Transform based on complex inputs");
    EXPECT_EQ(lines[3], "Frequency\tPerpendicular\tParallel\tUnpolarised");
    EXPECT_EQ(lines[4].substr(0, 4), "-0.5");
    EXPECT_EQ(lines.back().substr(0, 3), "0.5");

    // With the spectra released (the dialog closed and no replot yet) nothing is read past them.
    w->ImpulseArray5.resize(1);
    w->ImpulseArray6.resize(1);
    exporter::ReportText empty;
    timedomain::FFT_text(*w, empty);
    EXPECT_EQ(empty.lines().size(), 4u);
}

// A graph in logarithmic steps (the default of "Qext/Qsca/Qabs v. wavelength") or of fewer than 64 points has no
// Fourier spectrum: the menu says why and opens no dialog that could never be confirmed.
TEST_F(FftSession, GraphWithoutASpectrumSaysWhyInsteadOfAnEmptyDialog)
{
    start();
    choose(w->cboGraph, "Qext/Qsca/Qabs v. wavelength");
    ASSERT_TRUE(w->mnuXStepLog->isChecked());
    setListText(w->cboStep, "100");
    newPlot();
    bool shown = false;
    dialogs->calls.clear();
    openFft([&] { shown = true; });
    EXPECT_FALSE(shown);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_TRUE(dialogs->lastMessage()->prompt.contains("logarithmic steps"))
        << dialogs->lastMessage()->prompt.toStdString();
    EXPECT_FALSE(w->mnuFFT->isChecked());

    // An angle graph of 36 points.
    choose(w->cboGraph, "Intensity v. scattering angle");
    type(w->txtXmin, "0");
    type(w->txtXmax, "180");
    setListText(w->cboStep, "5");
    newPlot();
    dialogs->calls.clear();
    openFft([&] { shown = true; });
    EXPECT_FALSE(shown);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_TRUE(dialogs->lastMessage()->prompt.contains("at least 64 points"))
        << dialogs->lastMessage()->prompt.toStdString();
}

TEST_F(FftSession, ChecksColourTheirBoxesAndGateTheSpectrum)
{
    cosinePattern();
    struct Case {
        const char* what;
        std::function<void(timedomain::dlogFFT&)> change;
        std::function<QWidget*(timedomain::dlogFFT&)> red;
    };
    const Case cases[] = {
        {"N not a power of two", [](timedomain::dlogFFT& f) { app::SetText(f.cboFFT, "100"); },
         [](timedomain::dlogFFT& f) -> QWidget* { return f.cboFFT; }},
        {"window past x max", [](timedomain::dlogFFT& f) { app::SetText(f.txtThetaMin, "60"); },
         [](timedomain::dlogFFT& f) -> QWidget* { return f.txtThetaMax; }},
        {"window before x min", [](timedomain::dlogFFT& f) { app::SetText(f.txtThetaMin, "-1"); },
         [](timedomain::dlogFFT& f) -> QWidget* { return f.txtThetaMin; }},
        {"frequency 0", [](timedomain::dlogFFT& f) { app::SetText(f.txtFmax, "0"); },
         [](timedomain::dlogFFT& f) -> QWidget* { return f.txtFmax; }},
        {"frequency above 0.5 / step", [](timedomain::dlogFFT& f) { app::SetText(f.txtFmax, "0.6"); },
         [](timedomain::dlogFFT& f) -> QWidget* { return f.txtFmax; }},
    };
    for (const Case& c : cases) {
        openFft([&] {
            ASSERT_TRUE(d().OKButton->isEnabled()) << c.what;
            c.change(d());
            EXPECT_FALSE(d().OKButton->isEnabled()) << c.what;
            EXPECT_EQ(app::BackColorOf(c.red(d())), platform::vbRed) << c.what;
            d().CancelButton->click();
        });
        EXPECT_FALSE(w->mnuFFT->isChecked()) << c.what;
    }
    EXPECT_TRUE(dialogs->messages().empty());
    // The transform itself refuses a length it cannot take, once, and keeps what it had.
    app::SetText(d().cboFFT, "100");
    w->FftPointsUsed = 0;
    timedomain::FFTcalc(*w);
    EXPECT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(w->FftPointsUsed, 0);
}

}  // namespace
}  // namespace e2e
