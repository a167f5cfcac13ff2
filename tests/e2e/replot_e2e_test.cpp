// "Replot" after a real start-up and a real Mie run: the derived curves a zoomed replot draws
// are those the run computed for the whole grid, and a range beyond the computed one becomes
// a New plot.

#include "fixture.h"

#include <QPushButton>

#include <vector>

#include "graph/Graph.h"
#include "platform/Colour.h"

namespace e2e {
namespace {

class ReplotSession : public Session {
protected:
    void newPlot()
    {
        w->SetupState = 1;
        w->cmdNewPlot->click();
        ASSERT_EQ(w->SetupState, 0) << "the run did not complete";
    }
    void chooseGraph(const QString& part)
    {
        for (int i = 0; i < w->cboGraph->count(); ++i)
            if (w->cboGraph->itemText(i).contains(part)) {
                w->cboGraph->setCurrentIndex(i);
                return;
            }
        FAIL() << part.toStdString();
    }
};

TEST_F(ReplotSession, ZoomedReplotKeepsTheCumulativeDistributionOfTheRun)
{
    start();
    chooseGraph("CPDF");
    newPlot();
    const int last = 2 * w->PointsPer90 - 1;
    ASSERT_GT(last, 100);
    const std::vector<double> run = w->Curve6;
    EXPECT_DOUBLE_EQ(run[std::size_t(last)], 1.0);

    type(w->txtXmin, "20");
    type(w->txtXmax, "40");
    graph::cmdReplot_Click(*w);
    EXPECT_EQ(w->SetupState, 0);
    EXPECT_FALSE(app::Locked(*w));
    EXPECT_TRUE(w->cmdReplot->isHidden());
    for (int j = 1; j <= last; ++j) ASSERT_NEAR(w->Curve6[std::size_t(j)], run[std::size_t(j)], 1e-12) << j;
    EXPECT_GT(countColour(platform::vbRed) + countColour(platform::vbBlack), 0);
}

TEST_F(ReplotSession, RangeBeyondTheRunBecomesANewPlot)
{
    start();
    type(w->txtXmin, "0");
    type(w->txtXmax, "90");
    newPlot();
    ASSERT_DOUBLE_EQ(w->CalcXMax, 90);

    type(w->txtXmax, "60");  // inside: a replot, nothing computed
    graph::cmdReplot_Click(*w);
    EXPECT_DOUBLE_EQ(w->CalcXMax, 90);
    EXPECT_EQ(w->XLast, 601);

    type(w->txtXmax, "90.1");           // one step beyond the run
    ASSERT_DOUBLE_EQ(w->CalcXMax, 90);  // typing alone computes nothing
    w->SetupState = 0;                  // as if only display settings had changed
    graph::cmdReplot_Click(*w);
    EXPECT_DOUBLE_EQ(w->CalcXMax, 90.1);
    EXPECT_EQ(w->SetupState, 0);
    EXPECT_FALSE(app::Locked(*w));
}

}  // namespace
}  // namespace e2e
