// The window, every graph's set-up and every dialog laid out on the displays a user has: each
// window fits the display, no control lies on another and every caption fits its control.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>

#include <memory>

#include "../support/layout_check.h"
#include "app/App.h"
#include "app/MainWindow.h"
#include "platform/Dialogs.h"

namespace e2e {
namespace {

class LayoutFit : public ::testing::TestWithParam<QSize> {
protected:
    void SetUp() override
    {
        auto& env = app::startupEnvironment();
        env.displaySize = GetParam();
        env.decimalSymbol = QChar('.');
        env.programFolder = QString(ORVALIS_DATA);
        w = std::make_unique<app::MainWindow>();
        w->show();
        app::Form_Load(*w);
        ASSERT_FALSE(w->EndRequested);
        // Maximised on that display (there is no window manager to do it).
        w->resize(GetParam());
        layoutcheck::settle();
    }
    void TearDown() override
    {
        w.reset();
        app::startupEnvironment() = {};
    }
    std::string size() const { return std::to_string(GetParam().width()) + "x" + std::to_string(GetParam().height()); }

    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
};

TEST_P(LayoutFit, EveryGraphSetUpAndMethodFitsWithAndWithoutADistribution)
{
    layoutcheck::Report r;
    layoutcheck::checkMainWindow(*w, GetParam(), false, size(), r);
    layoutcheck::checkMethods(*w, GetParam(), false, size(), r);
    EXPECT_TRUE(r.faults.empty()) << r.text();
}

TEST_P(LayoutFit, EveryDialogAndWindowFits)
{
    layoutcheck::Report r;
    layoutcheck::checkDialogs(*w, GetParam(), false, size(), r);
    EXPECT_TRUE(r.faults.empty()) << r.text();
}

// The time axis of the impulse response shows the whole of the times a run writes there (4437.33
// femtoseconds for the default drop), each box clear of its caption.
TEST_P(LayoutFit, ImpulseTimeBoxesShowTheirWholeNumbers)
{
    w->cboGraph->setCurrentText("Impulse response");
    layoutcheck::settle();
    for (auto [e, name] : {std::pair{w->txtF9_min, "lblLayoutF9min"}, std::pair{w->txtF9_max, "lblLayoutF9max"}}) {
        e->setText("4437.33");
        ASSERT_TRUE(e->isVisible());
        EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()) + 8, e->width()) << size();
        const auto* caption = w->canvasWidget->findChild<QLabel*>(name);
        ASSERT_TRUE(caption);
        const QRect b = e->geometry(), c = caption->geometry();
        EXPECT_TRUE(c.bottom() < b.top() || c.right() < b.left() - 1) << size() << ": a caption touches its box";
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, LayoutFit, ::testing::Values(QSize(1280, 800), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& i) {
                             return std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });

}  // namespace
}  // namespace e2e
