// The impulse response in the real window: a run over the pulse's band, the time maps it leaves
// (checked against the geometrical delay of the external reflection), the stop that keeps
// nothing half-done, and the click that opens the response at one angle.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cmath>

#include "fixture.h"
#include "graph/Graph.h"
#include "graph/Mouse.h"
#include "numerics/Constants.h"
#include "platform/Colour.h"
#include "timedomain/Dialogs.h"

namespace e2e {
namespace {

class Impulse : public Session {
protected:
    void SetUp() override
    {
        Session::SetUp();
        start();
        impulseGraph("1024", "10");
        type(w->txtXmin, "85");
        type(w->txtXmax, "95");
        type(w->txtF9_step, "100");
        QComboBox* c = w->cboStep;
        if (c->isEditable()) c->setEditText("0.5");
        else {
            if (c->findText("0.5") < 0) c->addItem("0.5");
            c->setCurrentIndex(c->findText("0.5"));
        }
    }
};

// The external reflection is the first light to leave a sphere at 90 degrees: relative to the
// light through the centre it is early by 2 a cos i (i = 45 degrees), and the map's time origin
// is the light crossing the diameter, 2 a / c, earlier still. So its peak sits at
// (2 a / c)(1 - cos 45) = 19.53 fs, 36 samples of 0.5417 fs.
TEST_F(Impulse, RunLeavesTimeMapsWithTheReflectionAtItsGeometricalDelay)
{
    w->cmdNewPlot->click();
    for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
    ASSERT_EQ(w->ImpulseReady, 1);
    EXPECT_EQ(w->ImpulseAxisMode, 2);
    ASSERT_EQ(w->MapPerp.cols, 1025);
    ASSERT_GE(w->MapPerp.rows, 21);  // 85 to 95 degrees in 0.5
    const int row = 10;              // 90 degrees
    int peak = 0;
    for (int t = 1; t < 120; ++t)
        if (w->MapPerp(row, t) > w->MapPerp(row, peak)) peak = t;
    const double delay = 2 * 10 / 0.3 * (1 - std::cos(numerics::kPi / 4));
    EXPECT_NEAR(peak * w->TimeStep, delay, 1.1);
    // Nothing arrives before the reflection: the samples ahead of the pulse are dark.
    EXPECT_LT(w->MapPerp(row, peak - 20), 1e-3 * w->MapPerp(row, peak));
    // Column N repeats column 0 of the circular time axis.
    EXPECT_EQ(w->MapPerp(row, 0), w->MapPerp(row, 1024));
    savePicture("impulse_map.png");

    // A click on the map at 90 degrees opens the response there, drawn at once.
    float x = float(w->GraphLeft + 500), y = float(w->GraphTop + (w->GraphBottom - w->GraphTop) / 2);
    graph::Form_MouseDown(*w, 1, 0, x, y);
    graph::ImpulsePlotWindow* ip = graph::ImpulsePlot(*w);
    EXPECT_EQ(ip->cboTheta->currentText(), "90");
    EXPECT_EQ(w->ColumnLoop, row);
    EXPECT_EQ(ip->state.ReadoutReady, 1);
    EXPECT_EQ(w->Curve1[std::size_t(peak)], w->MapPerp(row, peak));
    ip->canvas().SavePicture(outputDir() + "/impulse_window.png");
}

TEST_F(Impulse, StopEndsTheRunAtItsNextColumnAndKeepsNoHalfMap)
{
    bool asked = false;
    int columnAtStop = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!asked && w->ColumnLoop > w->ImpulseFirstIndex + 5 && !w->cmdStop->isHidden()) {
            asked = true;
            columnAtStop = w->ColumnLoop;
            dialogs->msgBoxAnswers.push_back(platform::vbYes);
            w->cmdStop->click();
        }
    });
    poll.start(0);
    w->cmdNewPlot->click();
    poll.stop();
    ASSERT_TRUE(asked);
    EXPECT_LT(columnAtStop, w->ImpulseLastIndex);
    EXPECT_EQ(w->ImpulseReady, 0);
    for (float v : w->MapPerp.data) ASSERT_EQ(v, 0.f);
    for (float v : w->MapParG.data) ASSERT_EQ(v, 0.f);
}

}  // namespace
}  // namespace e2e
