// The Debye method as a user runs it: one term on the default drop, terms picked in "Multiple
// ray paths", a "Multiple" with nothing picked, and Stop in a long run.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "debye/Debye.h"
#include "fixture.h"
#include "run/Run.h"
#include "stop_probe.h"

namespace {

using e2e::Session;

class DebyeSession : public Session {
protected:
    void debye(const QString& term)
    {
        start();
        choose(w->cboType, "Debye");
        w->cboRays->setEditText(term);
    }
};

TEST_F(DebyeSession, OneTermDraws)
{
    debye("2");
    const std::vector<double> before = w->Curve1;
    w->cmdNewPlot->click();
    EXPECT_EQ(w->ErrorFlag, 0);
    EXPECT_EQ(w->RayCount, 1);
    EXPECT_NE(w->Curve1, before);
    EXPECT_GT(w->QscaResult, 0.0);
    savePicture("debye_p2.png");
}

TEST_F(DebyeSession, PickedTermsDrawAndNoneRefuses)
{
    dialogs->onModal = [this](QDialog* d) {
        if (d == w->dlogP) {
            w->dlogP->chkp[0]->setChecked(true);
            w->dlogP->chkp[2]->setChecked(true);
        }
        d->hide();
    };
    debye("Multiple");
    EXPECT_EQ(w->RayCount, 2);
    w->cmdNewPlot->click();
    EXPECT_EQ(w->ErrorFlag, 0);
    EXPECT_GT(w->QscaResult, 0.0);

    dialogs->onModal = [this](QDialog* d) {
        if (d == w->dlogP) w->dlogP->cmdSelectNone_Click();
        d->hide();
    };
    debye::cborays_Click(*w);
    dialogs->calls.clear();
    const double qsca = w->QscaResult;
    w->cmdNewPlot->click();
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->lastMessage()->prompt, "No rays selected");
    EXPECT_EQ(w->QscaResult, qsca);
}

// A hundred Debye terms of a 10 mm drop: stopped at the first progress step, the run's own
// count of terms and angles done shows it went no further.
TEST_F(DebyeSession, StopEndsALongRunAtItsFirstProgressStep)
{
    debye("-100");
    type(w->txtRadius, "10000");
    e2e::StopProbe probe(*w);
    probe.press = [&] { w->cmdStop->click(); };
    run::cmdNewPlot_Click(*w);
    probe.end();
    probe.expectEndedAtOnce();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(w->RunCompleted);
    EXPECT_TRUE(w->cmdNewPlot->isEnabled());
}

}  // namespace
