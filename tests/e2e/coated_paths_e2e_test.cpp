// A "Mult?" range of ray paths of the coated sphere on the window: every path of the range is
// selected in the path list in turn and named in the caption and the time-delay boxes, and a Stop
// during a long range ends the run promptly.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

#include "fixture.h"
#include "platform/Canvas.h"
#include "run/Run.h"

namespace e2e {
namespace {

class CoatedPaths : public Session {
protected:
    void range(const char* from, const char* to)
    {
        auto* d = w->dlogCoatedSphere;
        choose(w->cboType, "Coated sphere");
        d->chkDebye->setChecked(true);
        d->optRAB->setChecked(true);
        d->chkMult->setChecked(true);
        choose(d->cboMin, from);
        choose(d->cboMax, to);
        QObject::connect(d->cboRAB, &QComboBox::currentIndexChanged, w.get(), [this](int i) { shown.push_back(i); });
    }
    std::vector<int> shown;
};

TEST_F(CoatedPaths, EachPathOfTheRangeIsShownInTurn)
{
    start();
    range("0", "2");
    // When the second path is selected the first one's counts stand on the window.
    int ink = -1;
    QObject::connect(w->dlogCoatedSphere->cboRAB, &QComboBox::currentIndexChanged, w.get(), [&](int i) {
        if (i != 1) return;
        const QImage& img = w->canvas().image();
        using platform::Canvas;
        ink = 0;
        for (int y = Canvas::toPixel(3000); y < Canvas::toPixel(3200); ++y)
            for (int x = Canvas::toPixel(16000); x < Canvas::toPixel(18000); ++x)
                if (qGray(img.pixel(x, y)) < 128) ++ink;
    });
    w->SetupState = 1;
    w->cmdNewPlot->click();
    ASSERT_EQ(w->SetupState, 0) << "the run did not complete";
    // N 0 to 2 are the list entries 0 to 8, the last "2-6-3".
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_GT(ink, 0);
    auto* d = w->dlogCoatedSphere;
    EXPECT_EQ(d->cboRAB->currentText(), "2-6-3");
    EXPECT_EQ(d->cboR->currentText(), "2");
    EXPECT_EQ(d->cboA->currentText(), "6");
    EXPECT_EQ(d->cboB->currentText(), "3");
    EXPECT_EQ(w->dlogTimePlot->txtRaysGO->text(), "2");
    EXPECT_EQ(w->dlogTimePlot->txtQ->text(), "6");
    EXPECT_EQ(w->dlogTimePlot->txtB->text(), "3");
    EXPECT_FALSE(w->dlogTimePlot->txtQ->isHidden());
    const QString head = w->CoatedRecursion == 2 ? "Coated sphere 2" : "Coated sphere 1";
    EXPECT_EQ(w->lblDebyeRays->text(), head + ": Debye N = 2, A = 6, B = 3");
    savePicture("coated_path_range.png");
}

TEST_F(CoatedPaths, StopEndsALongRangeAtThePathItInterrupts)
{
    start();
    type(w->txtRadius, "100");
    range("0", "12");
    w->dlogCoatedSphere->txtCoreRadius->setText("75");
    w->dlogCoatedSphere->txtShellRadius->setText("100");
    bool stopped = false;
    QObject::connect(w->dlogCoatedSphere->cboRAB, &QComboBox::currentIndexChanged, w.get(), [&] {
        if (shown.size() == 3) {
            stopped = true;
            run::cmdStop_Click(*w);  // answered Yes by the script
        }
    });
    w->SetupState = 1;
    w->cmdNewPlot->click();
    ASSERT_TRUE(stopped) << "no path was shown";
    EXPECT_NE(w->SetupState, 0);
    EXPECT_FALSE(w->RunCompleted);
    // Of the 259 paths of the range, the three shown before the stop and at most the one it
    // interrupted.
    EXPECT_LE(shown.size(), 4u);
}

}  // namespace
}  // namespace e2e
