// What the screen tests share: waiting for the window system, the drawing area as the display
// server holds it, and the comparison of two grabs.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

#include "app/App.h"
#include "app/MainWindow.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"

namespace screen_support {

inline void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

inline bool onScreen(QWidget* window)
{
    for (int i = 0; i < 300; ++i) {
        if (window->windowHandle() && window->windowHandle()->isExposed()) return true;
        pause(10);
    }
    return false;
}

// The start-up environment of the screen tests (the data folder, a decimal point), with the
// pointer resting outside the window, and a main window as start-up leaves it, shown.
inline std::unique_ptr<app::MainWindow> shownWindow(int settleMs = 200)
{
    auto& env = app::startupEnvironment();
    env.decimalSymbol = QChar('.');
    env.programFolder = QString(ORVALIS_DATA);
    QCursor::setPos(QPoint(1599, 1199));
    auto w = std::make_unique<app::MainWindow>();
    w->show();
    app::Form_Load(*w);
    if (w->EndRequested || !onScreen(w.get())) return nullptr;
    pause(settleMs);
    return w;
}

// A test of the window as start-up leaves it, shown, made the active window by hand (there is no
// window manager, so that the boxes take the keyboard focus), its dialogs scripted.
class ShownWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = shownWindow();
        ASSERT_TRUE(w) << "the window did not come on the screen";
        QApplication::setActiveWindow(w.get());
        pause(50);
    }
    void TearDown() override
    {
        w.reset();
        app::startupEnvironment() = {};
    }

    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
};

// The drawing area of the main window as the display server holds it, after `settleMs` for the
// last paint to reach it.
inline QImage canvasOnScreen(app::MainWindow& w, int settleMs = 100)
{
    pause(settleMs);
    const QPixmap shot = w.screen()->grabWindow(w.winId());
    const QRect area(w.canvasWidget->mapTo(&w, QPoint(0, 0)), w.canvasWidget->size());
    return shot.toImage().convertToFormat(QImage::Format_RGB32).copy(area);
}

// The pixels in which two grabs differ from row `top` down (-1 for grabs of different sizes),
// and the box that holds them.
inline int differingPixels(const QImage& a, const QImage& b, int top = 0, QRect* where = nullptr)
{
    if (a.size() != b.size()) return -1;
    int n = 0;
    QRect box;
    for (int y = top; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFFu) != (b.pixel(x, y) & 0xFFFFFFu)) {
                ++n;
                box |= QRect(x, y, 1, 1);
            }
    if (where) *where = box;
    return n;
}

// Clicks into a box and types the text with keys, then leaves it with Tab.
inline void typeText(QLineEdit* box, const QString& text)
{
    ASSERT_TRUE(box->isVisible()) << box->objectName().toStdString();
    QTest::mouseClick(box, Qt::LeftButton);
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

// Shift held through S and P, typed on the window as a user types them: the special mode on or
// off.
inline void specialKeys(app::MainWindow& w)
{
    QWidget* f = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
    QTest::keyPress(f, Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyClick(f, Qt::Key_S, Qt::ShiftModifier);
    QTest::keyClick(f, Qt::Key_P, Qt::ShiftModifier);
    QTest::keyRelease(f, Qt::Key_Shift, Qt::NoModifier);
}

// A picture kept for looking at, in screen_output/ of the working folder.
inline void keepPicture(const QImage& img, const QString& name)
{
    const QString dir = QDir::currentPath() + "/screen_output";
    QDir().mkpath(dir);
    img.save(dir + "/" + name + ".png");
}

}  // namespace screen_support
