// The layout on the screen of a real X server of the size the test program was started with
// (SCREEN_SIZE): the window as start-up makes it on that display, every graph's set-up with and
// without a distribution, every dialog and window shown where the program puts it. Each must fit
// the display, with no control on another and every caption whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <memory>

#include "../support/layout_check.h"
#include "app/App.h"
#include "app/MainWindow.h"
#include "platform/Dialogs.h"
#include "timedomain/Dialogs.h"

namespace screen {
namespace {

void waitFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class ScreenLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Run for the display sizes it is meant for (the test list starts it with SCREEN_SIZE
        // set), not on the screens of the other tests.
        if (qEnvironmentVariableIsEmpty("SCREEN_SIZE")) GTEST_SKIP() << "SCREEN_SIZE is not set";
        auto& env = app::startupEnvironment();
        env.decimalSymbol = QChar('.');
        env.programFolder = QString(ORVALIS_DATA);
        display = QGuiApplication::primaryScreen()->geometry().size();
        QCursor::setPos(QPoint(display.width() - 1, display.height() - 1));
        w = std::make_unique<app::MainWindow>();
        w->show();
        app::Form_Load(*w);
        ASSERT_FALSE(w->EndRequested);
        for (int i = 0; i < 300 && !(w->windowHandle() && w->windowHandle()->isExposed()); ++i) waitFor(10);
        waitFor(200);
    }
    void TearDown() override
    {
        if (!w) return;
        w.reset();
        app::startupEnvironment() = {};
    }
    std::string size() const { return std::to_string(display.width()) + "x" + std::to_string(display.height()); }

    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
    QSize display;
};

TEST_F(ScreenLayout, EveryGraphAndEveryDialogFitsTheDisplay)
{
    layoutcheck::Report r;
    layoutcheck::checkMainWindow(*w, display, true, size(), r);
    layoutcheck::checkMethods(*w, display, true, size(), r);
    layoutcheck::checkDialogs(*w, display, true, size(), r);
    EXPECT_TRUE(r.faults.empty()) << r.text();

    // SCREEN_PICTURES=1 keeps what the screen shows of the start-up graph with a distribution and
    // of the two time-domain windows, for looking at.
    if (!qEnvironmentVariableIsSet("SCREEN_PICTURES")) return;
    const QString dir = QDir::currentPath() + "/screen_output";
    QDir().mkpath(dir);
    auto keep = [&](QWidget* window, const QString& name) {
        window->show();
        window->raise();
        waitFor(300);
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/layout-" + QString::fromStdString(size()) + "-" +
                                                             name + ".png");
        if (window != w.get()) window->hide();
    };
    app::SelectIndex(w->cboGraph, 0);
    w->optDisp->click();
    keep(w.get(), "disperse");
    w->optMono->click();
    keep(w.get(), "disperse-off");
    keep(graph::ImpulsePlot(*w), "impulse-window");
    keep(w->dlogImpulse, "pulse-dialog");
}

}  // namespace
}  // namespace screen
