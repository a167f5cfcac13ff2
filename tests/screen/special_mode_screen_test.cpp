// The special mode as a user works it, seen on the screen of the X server: its keys switch it on,
// one of its graphs is drawn, the keys switch it off, and the start-up graph drawn next shows on
// the screen what a fresh window shows for it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

#include "ScreenSupport.h"
#include "app/App.h"
#include "app/MainWindow.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"

namespace special_screen {
namespace {

using screen_support::differingPixels;
using screen_support::keepPicture;
using screen_support::onScreen;
using screen_support::pause;
using screen_support::specialKeys;

// The drawing area as the display server holds it, without the seconds the run took.
QImage drawnOnScreen(app::MainWindow& w)
{
    QImage img = screen_support::canvasOnScreen(w, 150);
    const int left = platform::Canvas::toPixel(0.9 * w.GraphWidth),
              top = platform::Canvas::toPixel(w.GraphHeight + 550);
    for (int y = std::max(0, top); y < std::min(img.height(), top + 30); ++y)
        for (int x = left; x < img.width(); ++x) img.setPixel(x, y, 0);
    return img;
}

// The same below the control band, whose captions the angle graphs' entry set-up writes its own
// way.
QImage graphOnScreen(app::MainWindow& w)
{
    const QImage img = drawnOnScreen(w);
    const int top = platform::Canvas::toPixel(2900);
    return img.copy(0, top, img.width(), img.height() - top);
}

void chooseGraph(app::MainWindow& w, const QString& text)
{
    const int i = w.cboGraph->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    w.cboGraph->setCurrentIndex(i);
}

class SpecialModeScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& env = app::startupEnvironment();
        env.decimalSymbol = QChar('.');
        env.programFolder = QString(ORVALIS_DATA);
        QCursor::setPos(QPoint(1599, 1199));
    }
    void TearDown() override { app::startupEnvironment() = {}; }

    std::unique_ptr<app::MainWindow> freshWindow()
    {
        auto w = std::make_unique<app::MainWindow>();
        w->show();
        app::Form_Load(*w);
        EXPECT_FALSE(w->EndRequested);
        EXPECT_TRUE(onScreen(w.get()));
        w->activateWindow();
        // On a button, which takes no letters: the keys go on to the focused control, and a box
        // would take them as text.
        w->cmdNewPlot->setFocus(Qt::TabFocusReason);
        pause(1700);  // a window just shown paints its picture on every tick for a moment
        return w;
    }
    void newPlot(app::MainWindow& w)
    {
        ASSERT_TRUE(w.cmdNewPlot->isVisible() && w.cmdNewPlot->isEnabled());
        QTest::mouseClick(w.cmdNewPlot, Qt::LeftButton);
        const auto* m = dialogs->lastMessage();
        ASSERT_EQ(w.SetupState, app::GraphCurrent) << (m ? m->prompt.toStdString() : std::string());
    }

    platform::ScopedDialogs dialogs;
};

// Each graph of the special mode that lays the window out its own way, then the start-up graph:
// its picture on the screen is the fresh window's.
TEST_F(SpecialModeScreen, StartUpGraphAfterTheModesGraphsShowsAsInAFreshWindow)
{
    QImage wanted;
    {
        auto w = freshWindow();
        if (HasFatalFailure()) return;
        newPlot(*w);
        if (HasFatalFailure()) return;
        wanted = graphOnScreen(*w);
    }
    for (const char* special :
         {"Contour 2-angle", "Internal field", "Qext/Qsca/Qabs impulse response", "Convergence"}) {
        SCOPED_TRACE(special);
        auto w = freshWindow();
        if (HasFatalFailure()) return;
        specialKeys(*w);
        ASSERT_TRUE(w->mnuSpecial->isVisible());
        chooseGraph(*w, special);
        if (HasFatalFailure()) return;
        newPlot(*w);
        if (HasFatalFailure()) return;
        specialKeys(*w);
        ASSERT_FALSE(w->mnuSpecial->isVisible());
        chooseGraph(*w, "Intensity v. scattering angle");
        if (HasFatalFailure()) return;
        newPlot(*w);
        if (HasFatalFailure()) return;
        const QImage shown = graphOnScreen(*w);
        ASSERT_EQ(shown.size(), wanted.size());
        const int differing = differingPixels(shown, wanted);
        EXPECT_EQ(differing, 0) << "the graph differs from a fresh window's in " << differing << " pixels";
        if (differing != 0) {
            keepPicture(shown, "after-" + QString(special).replace(QRegularExpression("[^A-Za-z0-9]+"), "-"));
            keepPicture(wanted, "fresh-start-up-graph");
        }
    }
}

// A Gaussian beam run while the mode is on prints the times of its stages; with the mode off
// and the plane wave back, the screen shows nothing of them: the whole drawing area, control
// band included, is a fresh window's.
TEST_F(SpecialModeScreen, NoStageTimesStayAfterTheModeIsOff)
{
    QImage wanted;
    {
        auto w = freshWindow();
        if (HasFatalFailure()) return;
        newPlot(*w);
        if (HasFatalFailure()) return;
        wanted = drawnOnScreen(*w);
    }
    auto w = freshWindow();
    if (HasFatalFailure()) return;
    specialKeys(*w);
    ASSERT_TRUE(w->mnuSpecial->isVisible());
    w->mnuGaussian->trigger();
    ASSERT_TRUE(w->mnuGaussian->isChecked());
    newPlot(*w);
    if (HasFatalFailure()) return;
    specialKeys(*w);
    ASSERT_FALSE(w->mnuSpecial->isVisible());
    w->mnuPlaneWave->trigger();
    ASSERT_TRUE(w->mnuPlaneWave->isChecked());
    newPlot(*w);
    if (HasFatalFailure()) return;
    const QImage shown = drawnOnScreen(*w);
    ASSERT_EQ(shown.size(), wanted.size());
    QRect where;
    const int differing = differingPixels(shown, wanted, 0, &where);
    EXPECT_EQ(differing, 0) << "the window differs from a fresh one's in " << differing << " pixels, in (" << where.x()
                            << ", " << where.y() << ") " << where.width() << " x " << where.height();
    if (differing != 0) {
        keepPicture(shown, "after-gaussian-beam-special");
        keepPicture(wanted, "fresh-start-up-window");
    }
}

}  // namespace
}  // namespace special_screen
