// The captions a results file brings back, as a user sees them on the screen of the X server: a
// Lee diagram read in a fresh window shows its colour list under the caption its run left.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "ScreenSupport.h"
#include "app/App.h"
#include "app/MainWindow.h"
#include "platform/Dialogs.h"

namespace read_captions_screen {
namespace {

using screen_support::pause;
using screen_support::typeText;

// Runs and saves a Lee diagram in one window, then reads the file in a second window and compares
// the caption's text and pixels with the first's. The fixture holds what both windows need: the
// scripted dialogs that take the file name for saving and for reading, and the temporary folder
// the file lies in.
class ReadCaptionsScreen : public ::testing::Test {
protected:
    void TearDown() override { app::startupEnvironment() = {}; }
    // The caption and its list as the display server holds them.
    static QImage captionOnScreen(app::MainWindow& w)
    {
        // The grab copies what the server already holds, so pending painting gets its time first.
        pause(100);
        const QPixmap shot = w.screen()->grabWindow(w.winId());
        // The grab covers the whole window, so the label's corner is mapped into window
        // coordinates before cutting.
        const QRect area(w.Label18->mapTo(&w, QPoint(0, 0)), w.Label18->size());
        return shot.toImage().convertToFormat(QImage::Format_RGB32).copy(area);
    }
    platform::ScopedDialogs dialogs;
    QTemporaryDir files;
};

TEST_F(ReadCaptionsScreen, ALeeDiagramReadBackShowsTheCaptionOfItsColourScale)
{
    const QString file = files.filePath("lee.orv");
    // Declared outside the block, so the picture outlives the first window, which is destroyed
    // before the second opens.
    QImage shown;
    {
        auto w = screen_support::shownWindow();
        ASSERT_TRUE(w) << "the window did not come on the screen";
        const int i = w->cboGraph->findText("Lee diagram: radius");
        ASSERT_GE(i, 0);
        w->cboGraph->setCurrentIndex(i);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is sent by
        // hand.
        emit w->cboGraph->activated(i);
        pause(50);
        typeText(w->txtRadius, "10");
        typeText(w->txtRmax, "20");
        typeText(w->txtRstep, "2");
        typeText(w->cboWave->lineEdit(), "3");
        typeText(w->txtXmin, "130");
        typeText(w->txtXmax, "150");
        if (w->cboStep->isEditable()) typeText(w->cboStep->lineEdit(), "0.5");
        else w->cboStep->setCurrentIndex(w->cboStep->findText("0.5"));
        QTest::mouseClick(w->cmdNewPlot, Qt::LeftButton);
        ASSERT_EQ(w->SetupState, app::GraphCurrent);
        ASSERT_TRUE(w->Label18->isVisible());
        ASSERT_EQ(w->Label18->text(), "Colour scale");
        shown = captionOnScreen(*w);
        // Queued before the trigger, because the menu action runs to its end inside that call.
        dialogs->fileAnswers.push_back(file);
        w->mnuSave->trigger();
        ASSERT_TRUE(QFileInfo::exists(file))
            << (dialogs->lastMessage() ? dialogs->lastMessage()->prompt.toStdString() : std::string());
    }
    auto w = screen_support::shownWindow();
    ASSERT_TRUE(w) << "the window did not come on the screen";
    dialogs->fileAnswers.push_back(file);
    w->mnuRead->trigger();
    pause(50);
    ASSERT_TRUE(w->Label18->isVisible());
    EXPECT_EQ(w->Label18->text(), "Colour scale");
    // The text can be right while the painted label is stale, hence the pixel comparison as well.
    EXPECT_EQ(screen_support::differingPixels(captionOnScreen(*w), shown), 0)
        << "the caption on the screen differs from the saving window's";
}

}  // namespace
}  // namespace read_captions_screen
