// Leaving a box with Tab, as a user moves through the window on the screen of the X server: a box
// left as it was changes nothing of what the last run offers; a changed one asks for a new run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "ScreenSupport.h"
#include "app/App.h"
#include "app/MainWindow.h"
#include "platform/Dialogs.h"

namespace focus_screen {
namespace {

using screen_support::pause;

class FocusScreen : public screen_support::ShownWindowTest {
protected:
    // Clicks into the box of the wavelength count and leaves it with Tab, having typed `text`.
    void visitWavelengthCount(const QString& text)
    {
        QLineEdit* box = w->cboWave->lineEdit();
        ASSERT_TRUE(box && box->isVisible());
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(w->cboWave->hasFocus() || box->hasFocus()) << "the box did not take the focus";
        if (!text.isEmpty()) {
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, text);
        }
        QTest::keyClick(box, Qt::Key_Tab);
        pause(50);
        ASSERT_FALSE(w->cboWave->hasFocus() || box->hasFocus()) << "Tab did not leave the box";
    }
};

TEST_F(FocusScreen, TabThroughTheWavelengthCountKeepsOverplot)
{
    QTest::mouseClick(w->cmdNewPlot, Qt::LeftButton);
    ASSERT_EQ(w->SetupState, app::GraphCurrent);
    ASSERT_TRUE(w->cmdOverPlot->isVisible());

    visitWavelengthCount(QString());
    EXPECT_TRUE(w->cmdOverPlot->isVisible()) << "leaving the unchanged box hid Overplot";
    EXPECT_EQ(w->SetupState, app::GraphCurrent) << "leaving the unchanged box asked for a new run";

    visitWavelengthCount(QString());
    EXPECT_TRUE(w->cmdOverPlot->isVisible()) << "a second visit hid Overplot";

    visitWavelengthCount("3");
    EXPECT_FALSE(w->cmdOverPlot->isVisible()) << "a new wavelength count kept Overplot";
    EXPECT_EQ(w->SetupState, app::RecalcNeeded);
}

}  // namespace
}  // namespace focus_screen
