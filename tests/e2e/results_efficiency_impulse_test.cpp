// The impulse response of the efficiencies in a results file: the run over the pulse's band is
// saved, read in a fresh window and saved again to the same bytes; the pulse's dialog, the time
// grid, the spectra and the three responses come back, and the impulse window shows the same
// picture. (Its damaged files are among those of results_own_layout_test.cpp.)

#include "results_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

#include "app/Widgets.h"
#include "graph/ImpulseWindow.h"
#include "materials/Materials.h"
#include "timedomain/Dialogs.h"

namespace e2e {
namespace {

class EfficiencyImpulseFile : public ResultsFileSession {
protected:
    // The special mode's graph with a pulse of `points` samples at `lambda`, a small absorbing
    // sphere in vacuum, and its run.
    void run(const char* points, const char* lambda)
    {
        choose(w->cboGraph, QStringLiteral("Qext/Qsca/Qabs impulse response"));
        timedomain::dlogImpulse* d = w->dlogImpulse;
        d->txtWavelength->setText(lambda);
        choose(d->cboFFT, points);
        d->OKButton->click();
        materials::mnuRI_Fixed1_Click(*w);
        materials::mnuRI_Vacuum2_Click(*w);
        type(w->txtRefractMedium, "1");
        type(w->txtRadius, "0.2");
        type(w->txtRefractReal, "1.5");
        type(w->txtRefractImag, "0.01");
        newPlot();
    }
    QImage impulseWindow() { return graph::ImpulsePlot(*w)->canvas().image().copy(); }
    // The same drawing, where the coloured curves may come back in another shade: the run picks
    // the shade from the colour state its points left, which no file holds.
    static bool sameCurves(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size()) return false;
        auto curve = [](const QColor& c) { return c.green() == 0 && c.red() + c.blue() > 0; };
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
                if (p != q && !(curve(p) && curve(q))) return false;
            }
        return true;
    }
};

TEST_F(EfficiencyImpulseFile, RoundTripRestoresThePulseTheSpectraAndTheResponses)
{
    start();
    specialMode();
    {
        platform::ScopedDialogs d;
        run("1024", "0.65");
        if (d->lastMessage()) ADD_FAILURE() << "the run said " << d->lastMessage()->prompt.toStdString();
    }
    const int N = w->FftPoints, first = w->XFirst, last = w->XLast;
    ASSERT_EQ(N, 1024);
    ASSERT_GE(first, 1);
    ASSERT_LT(last, N);
    const double timeStep = w->TimeStep;
    const std::vector<double> spectra[3] = {w->QImpulseCurve1, w->QImpulseCurve2, w->QImpulseCurve3};
    const std::vector<double> responses[3] = {w->Curve1, w->Curve2, w->Curve3};
    const QImage window = impulseWindow(), graph = w->canvas().image().copy();
    // The window holds a drawing, not an empty picture.
    ASSERT_FALSE(window.isNull());
    EXPECT_NE(window.pixel(0, 0), window.pixel(window.width() / 2, window.height() / 2)) << "nothing drawn";

    const QByteArray bytes = roundTrip("efficiency_impulse", [this](app::MainWindow&) { specialMode(); });
    EXPECT_TRUE(bytes.startsWith("Orvalis v4.7.00\r\n"));
    EXPECT_EQ(w->cboGraph->currentText(), QString("Qext/Qsca/Qabs impulse response"));
    EXPECT_EQ(app::TextOf(w->dlogImpulse->cboFFT), QString("1024"));
    EXPECT_EQ(app::TextOf(w->dlogImpulse->txtWavelength), QString("0.65"));
    EXPECT_EQ(w->FftPoints, N);
    EXPECT_NEAR(w->TimeStep, timeStep, 1e-13 * timeStep);
    ASSERT_EQ(w->XFirst, first);
    ASSERT_EQ(w->XLast, last);
    // The spectra over the band, with absorption (Qext = Qsca + Qabs at every bin), and the
    // responses at every sample.
    const std::vector<double>* read[3] = {&w->QImpulseCurve1, &w->QImpulseCurve2, &w->QImpulseCurve3};
    for (int k = first; k <= last; ++k) {
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR((*read[c])[k], spectra[c][k], 1e-13 * std::abs(spectra[c][k])) << "bin " << k;
        EXPECT_NEAR((*read[0])[k], (*read[1])[k] + (*read[2])[k], 1e-12 * (*read[0])[k]) << "bin " << k;
    }
    const std::vector<double>* again[3] = {&w->Curve1, &w->Curve2, &w->Curve3};
    for (int s = 0; s < N; ++s)
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR((*again[c])[s], responses[c][s], 1e-13 * std::abs(responses[c][s])) << "sample " << s;
    EXPECT_TRUE(samePlot(impulseWindow(), window)) << "the impulse window differs from the run's";
    // The run also prints its elapsed time under the graph, which no redraw repeats.
    const QRect plot(0, 0, graph.width(), graph.height() * 9 / 10);
    const QImage redrawn = w->canvas().image().copy(plot);
    EXPECT_TRUE(sameCurves(redrawn, graph.copy(plot))) << "the spectra's graph differs from the run's";
    if (!sameCurves(redrawn, graph.copy(plot))) {
        graph.save(outputDir() + "/efficiency_impulse_graph_run.png");
        w->canvas().image().save(outputDir() + "/efficiency_impulse_graph_read.png");
    }
    if (!samePlot(impulseWindow(), window)) {
        window.save(outputDir() + "/efficiency_impulse_run.png");
        impulseWindow().save(outputDir() + "/efficiency_impulse_read.png");
    }
    // An overplot from such a file would lay times over wavelengths: it is refused.
    platform::ScopedDialogs d;
    w->OverplotFlag = 1;
    EXPECT_FALSE(files::ReadResultsFrom(*w, path("efficiency_impulse_a.orv")));
    EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), 1);
    w->OverplotFlag = 0;
}

}  // namespace
}  // namespace e2e
