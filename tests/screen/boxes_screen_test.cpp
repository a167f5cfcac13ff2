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

namespace boxes_screen {
namespace {

using screen_support::pause;

QMessageBox* boxOnScreen()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(top);
            b && b->isVisible() && b->windowHandle() && b->windowHandle()->isExposed())
            return b;
    return nullptr;
}

class BoxesScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = screen_support::shownWindow();
        ASSERT_TRUE(w) << "the window did not come on the screen";
        QApplication::setActiveWindow(w.get());
        pause(50);
    }
    void TearDown() override
    {
        platform::setDialogs(&dialogs.get());
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(top)) delete b;
        w.reset();
        app::startupEnvironment() = {};
    }
    static void type(QLineEdit* e, const QString& t)
    {
        e->setFocus();
        e->selectAll();
        e->insert(t);
    }

    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
};

TEST_F(BoxesScreen, TheRunGoesOnUnderTheRefusalOfASave)
{
    // A Gaussian beam over a fine angle grid: the run visits the event loop after every angle.
    beam::mnuGaussian_Click(*w);
    ASSERT_TRUE(w->mnuGaussian->isChecked());
    type(w->txtRadius, "20");
    type(w->txtXmin, "0");
    type(w->txtXmax, "180");
    w->cboStep->setEditText("0.05");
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
    EXPECT_NE(shownAtClose, shownAtOpen) << "the progress figure on the screen stood still under the box";
    EXPECT_EQ(w->SetupState, app::GraphCurrent) << "the run did not complete";
    EXPECT_EQ(boxOnScreen(), nullptr);
}

}  // namespace
}  // namespace boxes_screen
