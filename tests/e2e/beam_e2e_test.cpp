// "Mie" under a Gaussian beam after a real start-up: the run draws and differs from the plane
// wave, Cancel in a beam warning ends the run with nothing drawn, and a large sphere stops
// promptly after "Stop calculation".
#include "fixture.h"
#include "stop_probe.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

#include "beam/Beam.h"
#include "run/Codes.h"
#include "run/Run.h"

namespace e2e {
namespace {

class BeamSession : public Session {
protected:
    void newPlot()
    {
        w->SetupState = 1;
        w->cmdNewPlot->click();
    }
    void gaussian()
    {
        beam::mnuGaussian_Click(*w);
        ASSERT_TRUE(w->mnuGaussian->isChecked());
        ASSERT_FALSE(w->mnuPlaneWave->isChecked());
    }
};

TEST_F(BeamSession, DefaultBeamDrawsAndDiffersFromThePlaneWave)
{
    start();
    type(w->txtRadius, "10");
    newPlot();
    ASSERT_EQ(w->SetupState, 0);
    const std::vector<double> plane = w->Curve1;
    gaussian();
    newPlot();
    ASSERT_EQ(w->SetupState, 0) << "the beam run did not complete";
    savePicture("gaussian_beam_default.png");
    EXPECT_EQ(w->Mmax, 7);
    int differing = 0;
    double largest = 0;
    for (int j = 1; j <= w->XLast; ++j) {
        ASSERT_TRUE(std::isfinite(w->Curve1[std::size_t(j)])) << j;
        largest = std::max(largest, w->Curve1[std::size_t(j)]);
        if (std::fabs(w->Curve1[std::size_t(j)] - plane[std::size_t(j)]) > 1e-3 * plane[std::size_t(j)]) ++differing;
    }
    EXPECT_GT(largest, 0);
    EXPECT_GT(differing, w->XLast / 2);
    for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
}

TEST_F(BeamSession, CancelInAWarningEndsTheRunWithNothingComputed)
{
    start();
    type(w->txtRadius, "10");
    gaussian();
    w->dlogGaussianBeam->txtBeamWo->setText("1");  // s > 0.1: the confinement warning
    int warnings = 0;
    dialogs->onModal = [&](QDialog* d) {
        if (d == w->dlogGaussianBeam && !w->dlogGaussianBeam->cmdCancel->isHidden()) {
            ++warnings;
            w->dlogGaussianBeam->cmdCancel->click();
        } else {
            d->hide();
        }
    };
    newPlot();
    EXPECT_EQ(warnings, 1);
    EXPECT_NE(w->SetupState, 0);
    EXPECT_TRUE(std::all_of(w->Curve1.begin(), w->Curve1.end(), [](double v) { return v == 0; }));
    EXPECT_TRUE(w->dlogGaussianBeam->cmdCancel->isHidden()) << "the dialog is back in its normal layout";
}

TEST_F(BeamSession, OkInAWarningTakesTheCorrectedBeam)
{
    start();
    type(w->txtRadius, "10");
    gaussian();
    w->dlogGaussianBeam->txtBeamWo->setText("1");
    int warnings = 0;
    dialogs->onModal = [&](QDialog* d) {
        if (d == w->dlogGaussianBeam && !w->dlogGaussianBeam->cmdCancel->isHidden()) {
            ++warnings;
            w->dlogGaussianBeam->txtBeamWo->setText("20");  // corrected in the dialog, then OK
        }
        d->hide();
    };
    newPlot();
    EXPECT_EQ(w->SetupState, 0);
    EXPECT_EQ(warnings, 1);
    EXPECT_DOUBLE_EQ(w->w0, 20);
}

// A drop far too large for the beam series to finish while the test lasts: Stop at the first
// progress step ends it with its orders left undone.
TEST_F(BeamSession, LargeSphereStopsAtItsFirstProgressStep)
{
    start();
    type(w->txtRadius, "300");
    gaussian();
    e2e::StopProbe probe(*w);
    newPlot();
    probe.end();
    probe.expectEndedAtOnce();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(w->RunCompleted);
    EXPECT_NE(w->SetupState, 0);
    EXPECT_EQ(w->LockDepth, 0);
    EXPECT_TRUE(w->cmdNewPlot->isEnabled());
}

}  // namespace
}  // namespace e2e
