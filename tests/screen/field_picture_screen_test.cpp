// The internal-field picture on the screen of a real X server of the size the test program was
// started with (SCREEN_SIZE; 1600 x 1200 without it): after New plot the whole picture, square,
// lies in the part of the drawing area the display shows, the display shows it as the box paints
// it, the captions of its header stand on that part too, clear of the controls, the scale maximum
// is given once, nothing else stands beside its colour bar, and "Information" names the index
// the picture was computed with.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

#include "ScreenSupport.h"
#include "app/MainWindow.h"
#include "app/State.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"

namespace field_screen {
namespace {

using screen_support::pause;

// The part of the main window's drawing area the display shows, in the area's pixels.
QRect shownDrawingArea(app::MainWindow& w)
{
    QWidget* surface = w.canvasWidget;
    const QRect screen = w.screen()->geometry();
    return surface->rect() & QRect(surface->mapFromGlobal(screen.topLeft()), screen.size());
}

QRect inPixels(const QRectF& twips)
{
    return QRectF(twips.topLeft() / platform::TwipsPerPixel, twips.size() / platform::TwipsPerPixel).toAlignedRect();
}

TEST(FieldPictureScreen, WholePictureAndOneScaleMaximumOnTheDisplay)
{
    platform::ScopedDialogs dialogs;
    auto w = screen_support::shownWindow(1500);
    ASSERT_TRUE(w);
    const std::string size =
        std::to_string(w->screen()->geometry().width()) + "x" + std::to_string(w->screen()->geometry().height());
    SCOPED_TRACE(size);
    // On a button, which takes no letters, the special mode's keys reach the window.
    w->cmdNewPlot->setFocus(Qt::TabFocusReason);
    screen_support::specialKeys(*w);
    ASSERT_TRUE(w->mnuSpecial->isVisible());
    const int entry = w->cboGraph->findText("Internal field");
    ASSERT_GE(entry, 0);
    w->cboGraph->setCurrentIndex(entry);
    screen_support::typeText(w->txtRadius, "0.5");  // a small drop: few orders per point
    if (HasFatalFailure()) return;
    platform::Canvas& c = w->canvas();
    c.LogTexts(true);
    QTest::mouseClick(w->cmdNewPlot, Qt::LeftButton);
    for (const auto& m : dialogs.get().messages())
        ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
    ASSERT_EQ(w->SetupState, app::GraphCurrent);
    pause(300);

    const QRect area = shownDrawingArea(*w);
    const QRect picture = w->Picture4->geometry();
    ASSERT_TRUE(w->Picture4->isVisible());
    EXPECT_TRUE(area.contains(picture)) << "the picture (" << picture.x() << ", " << picture.y() << ") "
                                        << picture.width() << " x " << picture.height()
                                        << " runs out of the drawing area shown, " << area.width() << " x "
                                        << area.height();
    // Square, and never enlarged past one pixel per grid point.
    EXPECT_EQ(picture.width(), picture.height());
    EXPECT_LE(picture.width(), 601);

    // What the display shows of the box is what the box paints: the whole picture.
    const QImage painted = w->Picture4->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = screen_support::canvasOnScreen(*w).copy(picture);
    const int differing = screen_support::differingPixels(shown, painted);
    EXPECT_EQ(differing, 0) << "the screen shows " << differing << " pixels of the picture otherwise";
    if (differing != 0) {
        screen_support::keepPicture(shown, QString::fromStdString("field-picture-shown-" + size));
        screen_support::keepPicture(painted, QString::fromStdString("field-picture-painted-" + size));
    }

    // The texts standing on the window: each on the part shown, none under a control, and the
    // scale maximum among them once.
    const platform::Canvas::TextLog& log = c.textLog();
    int scaleMaximum = 0;
    for (std::size_t k : log.standing) {
        const auto& t = log.printed[k];
        const QRect box = inPixels(t.box);
        if (t.text.startsWith(QStringLiteral("Scale maximum"))) ++scaleMaximum;
        EXPECT_TRUE(area.contains(box)) << '"' << t.text.toStdString() << "\" is cut";
        for (QWidget* control : w->canvasWidget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control->isVisible() && control->geometry().intersects(box))
                ADD_FAILURE() << '"' << t.text.toStdString() << "\" lies under " << control->objectName().toStdString();
    }
    EXPECT_EQ(scaleMaximum, 1);

    // "Information" names the sphere the picture is of: the fixed index it was computed with,
    // not the water the window had before.
    ASSERT_TRUE(w->lblSphere->isVisible());
    EXPECT_EQ(w->lblSphere->text().toStdString(), "Sphere: Fixed refractive index");

    // Right of the colour bar, in the rows of the bar and its labels, the display shows the
    // window's ground only: no empty frame where the maps put their progress bar.
    const QImage onScreen = screen_support::canvasOnScreen(*w);
    const int right = std::min(area.right(), onScreen.width() - 1);
    const int top = std::max(picture.top() - inPixels(QRectF(0, 0, 0, 1300)).height(), platform::Canvas::toPixel(2800));
    const QRgb ground = onScreen.pixel(picture.left() - 20, picture.top() - 20) & 0xFFFFFFu;
    int drawn = 0;
    for (int y = top; y < picture.top() - 2; ++y)
        for (int x = picture.right() + 4; x <= right; ++x) drawn += (onScreen.pixel(x, y) & 0xFFFFFFu) != ground;
    EXPECT_EQ(drawn, 0) << "something is drawn right of the colour bar";
    if (drawn != 0) screen_support::keepPicture(onScreen, QString::fromStdString("field-beside-colour-bar-" + size));
}

}  // namespace
}  // namespace field_screen
