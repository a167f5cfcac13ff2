// A box the user opens while a run goes on, on the screen of the X server: the refusal of Ctrl+S
// comes up over the window, and the run's progress figure goes on changing while it is there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

#include "ScreenSupport.h"
#include "app/App.h"
#include "app/MainWindow.h"
#include "beam/Beam.h"
#include "platform/Dialogs.h"

namespace run_box_screen {
namespace {

QMessageBox* boxOnScreen()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(top);
            b && b->isVisible() && b->windowHandle() && b->windowHandle()->isExposed())
            return b;
    return nullptr;
}

class BoxesScreen : public screen_support::ShownWindowTest {
protected:
    void TearDown() override
    {
        platform::setDialogs(&dialogs.get());
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(top)) delete b;
        ShownWindowTest::TearDown();
    }
};

TEST_F(BoxesScreen, TheRunGoesOnUnderTheRefusalOfASave)
{
    // A Gaussian beam over a fine angle grid: the run visits the event loop after every angle.
    beam::mnuGaussian_Click(*w);
    ASSERT_TRUE(w->mnuGaussian->isChecked());
    for (const auto& [box, text] : {std::pair{w->txtRadius, "20"}, std::pair{w->txtXmin, "0"},
                                    std::pair{w->txtXmax, "180"}, std::pair{w->cboStep->lineEdit(), "0.05"}})
        screen_support::typeText(box, QString::fromLatin1(text));
    platform::setDialogs(nullptr);
    bool asked = false, closed = false;
    int percentAtOpen = -1, percentAtClose = -1, visitsWhileShown = 0;
    QString shownAtOpen, shownAtClose;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, w.get(), [&] {
        if (!w->RunInProgress || closed) return;
        if (!asked) {
            if (w->ProgressPercent < 25) return;
            asked = true;
            QTimer::singleShot(0, w.get(), [&] { QTest::keySequence(w.get(), QKeySequence(Qt::CTRL | Qt::Key_S)); });
            return;
        }
        QMessageBox* b = boxOnScreen();
        if (!b) return;
        if (percentAtOpen < 0) {
            percentAtOpen = int(w->ProgressPercent);
            shownAtOpen = w->txtProgress->text();
        }
        // Closed once a tenth more of the run is done, or after many visits without.
        if (++visitsWhileShown < 2000 && w->ProgressPercent < percentAtOpen + 10) return;
        percentAtClose = int(w->ProgressPercent);
        shownAtClose = w->txtProgress->text();
        closed = true;
        QTest::mouseClick(b->button(QMessageBox::Ok), Qt::LeftButton);
    });
    poll.start(0);
    QTest::mouseClick(w->cmdNewPlot, Qt::LeftButton);
    poll.stop();
    platform::setDialogs(&dialogs.get());
    ASSERT_TRUE(asked) << "the run ended before a quarter of it was seen";
    ASSERT_GE(percentAtOpen, 0) << "no box came on the screen during the run";
    ASSERT_TRUE(closed) << "the box was still open when the run ended";
    EXPECT_GE(percentAtClose, percentAtOpen + 10) << "the run stood still under the box";
    EXPECT_NE(shownAtClose.toStdString(), shownAtOpen.toStdString())
        << "the progress figure on the screen stood still under the box";
    EXPECT_EQ(w->SetupState, app::GraphCurrent) << "the run did not complete";
    EXPECT_EQ(boxOnScreen(), nullptr);
}

}  // namespace
}  // namespace run_box_screen
