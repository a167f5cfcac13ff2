// "Debye" under a Gaussian beam and the approximate beam sum of "Mie", after a real start-up:
// both draw, a half-width of 0 is refused before the run, and a long beam run stops promptly.
#include "fixture.h"
#include "stop_probe.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../support/FixedProbe.h"
#include "beam/Beam.h"
#include "beam/Dialogs.h"
#include "run/Codes.h"
#include "run/Run.h"

namespace e2e {
namespace {

class BeamDebyeSession : public Session {
protected:
    testsupport::FixedProbe machine;  // the estimate reads no machine's speed

    int longRunQuestions()
    {
        int n = 0;
        for (const auto& m : dialogs->messages()) n += m.title == "Long calculation !";
        return n;
    }
    void newPlot()
    {
        w->SetupState = 1;
        w->cmdNewPlot->click();
    }
    void gaussian()
    {
        beam::mnuGaussian_Click(*w);
        ASSERT_TRUE(w->mnuGaussian->isChecked());
    }
    void expectDrawn(const std::vector<double>& before)
    {
        ASSERT_EQ(w->SetupState, 0) << "the run did not complete";
        double largest = 0;
        for (int j = 1; j <= w->XLast; ++j) {
            ASSERT_TRUE(std::isfinite(w->Curve1[std::size_t(j)])) << j;
            largest = std::max(largest, w->Curve1[std::size_t(j)]);
        }
        EXPECT_GT(largest, 0);
        EXPECT_NE(w->Curve1, before);
        for (const auto& m : dialogs->messages())
            ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
    }
};

TEST_F(BeamDebyeSession, DebyeTermOfABeamDraws)
{
    start();
    type(w->txtRadius, "10");
    choose(w->cboType, "Debye");
    w->cboRays->setEditText("2");
    gaussian();
    const std::vector<double> before = w->Curve1;
    newPlot();
    expectDrawn(before);
    EXPECT_EQ(w->QextResult, 0.0);
    EXPECT_EQ(w->QbackResult, 0.0);
    savePicture("gaussian_beam_debye_p2.png");
}

TEST_F(BeamDebyeSession, ApproximateSumDrawsForEachType)
{
    start();
    type(w->txtRadius, "10");
    gaussian();
    auto* d = w->dlogGaussianBeam;
    d->chkTest->setChecked(true);
    beam::dlogGaussianBeam_chkTest_Click(*w);
    struct Type {
        QRadioButton* button;
        void (*click)(app::MainWindow&);
        const char* picture;
    };
    for (const Type t : {Type{d->opt_Eq29, beam::dlogGaussianBeam_opt_Eq29_Click, "gaussian_beam_approx_eq29.png"},
                         Type{d->opt_23Aug, beam::dlogGaussianBeam_opt_23Aug_Click, "gaussian_beam_approx_23aug.png"},
                         Type{d->opt_7Nov, beam::dlogGaussianBeam_opt_7Nov_Click, "gaussian_beam_approx_7nov.png"}}) {
        t.button->setChecked(true);
        t.click(*w);
        const std::vector<double> before(w->Curve1.size(), -1.0);
        newPlot();
        expectDrawn(before);
        savePicture(t.picture);
    }
}

TEST_F(BeamDebyeSession, ZeroHalfWidthIsRefusedAndTheGraphStays)
{
    start();
    type(w->txtRadius, "10");
    choose(w->cboType, "Debye");
    w->cboRays->setEditText("1");
    gaussian();
    newPlot();
    const std::vector<double> before = w->Curve1;
    dialogs->calls.clear();
    type(w->dlogGaussianBeam->txtBeamWo, "0");
    newPlot();
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(w->Curve1, before);
    EXPECT_NE(w->dlogGaussianBeam->txtBeamWo->palette().color(QPalette::Base), QColor(Qt::white));
}

// "Multiple beams" adds a second pass with the focus mirrored through the centre; afterwards the
// beam is the one set in the dialog again, so the caption and the next run see its position.
TEST_F(BeamDebyeSession, TwoBeamRunLeavesTheBeamAsSet)
{
    start();
    type(w->txtRadius, "10");
    choose(w->cboType, "Debye");
    w->cboRays->setEditText("2");
    gaussian();
    type(w->dlogGaussianBeam->txtBeamXF, "-3");
    type(w->dlogGaussianBeam->txtBeamYF, "-40");
    newPlot();
    ASSERT_EQ(w->SetupState, 0);
    const double azimuth = w->BeamAzimuth, rho = w->Rho0;
    beam::mnuMultBeams_Click(*w);
    ASSERT_TRUE(w->mnuMultBeams->isChecked());
    newPlot();
    ASSERT_EQ(w->SetupState, 0);
    EXPECT_EQ(w->x0, -3);
    EXPECT_EQ(w->y0, -40);
    EXPECT_EQ(w->BeamAzimuth, azimuth);
    EXPECT_EQ(w->Rho0, rho);
    EXPECT_DOUBLE_EQ(rho, std::sqrt(3.0 * 3 + 40 * 40));
    savePicture("gaussian_beam_two_beams.png");
}

TEST_F(BeamDebyeSession, LongDebyeBeamRunStopsAtItsFirstProgressStep)
{
    start();
    type(w->txtRadius, "300");
    choose(w->cboType, "Debye");
    w->cboRays->setEditText("1");
    gaussian();
    e2e::StopProbe probe(*w);
    newPlot();
    probe.end();
    probe.expectEndedAtOnce();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(w->RunCompleted);
    EXPECT_EQ(w->LockDepth, 0);
}

// The Debye term 1 of a beam on a 3 mm drop runs for hours: "Long calculation !" is asked once,
// before the run, and the beam's pass asks nothing more on its way to the series.
TEST_F(BeamDebyeSession, ALongDebyeBeamRunAsksOnce)
{
    startShown();
    type(w->txtRadius, "3000");
    choose(w->cboType, "Debye");
    w->cboRays->setEditText("1");
    gaussian();
    dialogs->calls.clear();
    w->NMx = -1;  // the pass writes its series length once past its set-up
    e2e::StopProbe probe(*w, [this] { return w->RunInProgress && w->NMx > 0; });
    newPlot();  // Yes to the question, the scripted answer
    probe.end();
    ASSERT_TRUE(probe.stopped) << "the pass never got to its series";
    EXPECT_EQ(longRunQuestions(), 1);
    EXPECT_FALSE(w->RunCompleted);
}

// Overplot asks before a long Debye beam run too, and a No leaves the graph on screen, its
// curves and what it says of them as they were.
TEST_F(BeamDebyeSession, ADeclinedDebyeBeamOverplotLeavesTheGraph)
{
    startShown();
    type(w->txtRadius, "10");
    choose(w->cboType, "Debye");
    w->cboRays->setEditText("1");
    gaussian();
    newPlot();
    ASSERT_EQ(w->SetupState, 0);
    const std::vector<double> curve1 = w->Curve1, curve3 = w->Curve3;
    const QImage picture = w->canvas().image().copy();
    type(w->txtRadius, "3000");
    dialogs->calls.clear();
    dialogs->msgBoxAnswers.push_back(platform::vbNo);
    ASSERT_TRUE(w->cmdOverPlot->isVisible() && w->cmdOverPlot->isEnabled());
    w->cmdOverPlot->click();
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(longRunQuestions(), 1);
    EXPECT_TRUE(w->LastRunRefused);
    EXPECT_FALSE(w->RunStopped);
    EXPECT_NE(w->PlotType, run::PlotStop);
    EXPECT_EQ(w->Curve1, curve1);
    EXPECT_EQ(w->Curve3, curve3);
    EXPECT_TRUE(w->canvas().image() == picture);
}

}  // namespace
}  // namespace e2e
