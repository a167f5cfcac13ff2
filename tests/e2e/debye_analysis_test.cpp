// The Debye analysis as a user runs it: the term amplitudes at one angle against published
// values of the Debye series for a water drop, the last term drawn, and Stop.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cmath>

#include "debye/Dialogs.h"
#include "fixture.h"
#include "run/Run.h"
#include "stop_probe.h"

namespace {

using e2e::Session;

class DebyeAnalysisSession : public Session {
protected:
    void analysis(const QString& x, const QString& angle, const QString& n2)
    {
        start();
        // The analysis is listed in the expert mode.
        for (int code : w->ExpertKeyTable) {
            int k = code, shift = 0;
            app::Form_KeyDown(*w, k, shift);
        }
        choose(w->cboGraph, "Debye analysis");
        type(w->dlogDebyeSeq->txtSizeX, x);
        w->dlogDebyeSeq->OKButton_Click();
        type(w->txtAngle, angle);
        w->dlogDebyeSeq->cboN1->setEditText("0");
        w->dlogDebyeSeq->cboN2->setEditText(n2);
    }
    double s1(int entry) const { return std::hypot(w->S1Aux[std::size_t(entry)][0], w->S1Aux[std::size_t(entry)][1]); }
};

TEST_F(DebyeAnalysisSession, TermAmplitudesOfAWaterDropAtBackscatter)
{
    analysis("98.1932", "180", "1000");
    // The bar moves every 20 terms of the thousand: 0, 2, 4 ... 100 percent, in that order.
    std::vector<double> progressAt;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, w.get(), [&] {
        if (w->RunInProgress && (progressAt.empty() || progressAt.back() != w->ProgressPercent))
            progressAt.push_back(w->ProgressPercent);
    });
    poll.start(0);
    w->cmdNewPlot->click();
    poll.stop();
    std::vector<double> steps;
    for (int k = 0; k <= 50; ++k) steps.push_back(2.0 * k);
    EXPECT_EQ(progressAt, steps);
    ASSERT_EQ(w->S1Aux.size(), 1002u);
    EXPECT_NEAR(s1(0), 90.22299, 1e-4);
    const double terms[][2] = {{0, 7.0133144}, {1, 0.088763344}, {2, 41.487019}, {3, 0.028440424}, {1000, 0.1132811}};
    for (const auto& t : terms) EXPECT_NEAR(s1(int(t[0]) + 1), t[1], 1e-5 * std::max(1.0, t[1])) << "p = " << t[0];
    // The last term counts in the automatic scale: the lower limit lies at or below it.
    EXPECT_LE(w->YAxisMin, 0.1132811);
    EXPECT_EQ(w->SetupState, 0);
    savePicture("debye_analysis.png");
}

// A hundred thousand terms, one yield each: Stop at the first leaves all but the one it
// interrupts undone.
TEST_F(DebyeAnalysisSession, StopEndsTheTermLoopAtItsNextTerm)
{
    analysis("98.1932", "180", "100000");
    e2e::StopProbe probe(*w, [&] { return w->RunInProgress; });
    probe.press = [&] { w->cmdStop->click(); };
    run::cmdNewPlot_Click(*w);
    probe.end();
    ASSERT_TRUE(probe.stopped);
    EXPECT_LE(probe.yieldsAfterStop, 2);
    int kept = 0;
    for (std::size_t j = 0; j < w->S1Aux.size(); ++j) kept += s1(int(j)) != 0;
    EXPECT_LE(kept, 3) << "terms kept after the stop";
    // A stopped analysis is not a finished graph.
    EXPECT_EQ(w->SetupState, 1);
    EXPECT_TRUE(w->cmdNewPlot->isEnabled());
}

}  // namespace
