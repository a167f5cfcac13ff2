// The size-distribution boxes as a user meets them on the screen of the X server: "Disperse"
// chosen before a Lee diagram, the diagram's run, "Disperse" and "Monodisperse" after it. At every
// step what lies at the centre of each size option and each distribution box shown is that
// control, and the distribution panel's captions are printed in black on its light yellow.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <memory>
#include <string>

#include "ScreenSupport.h"
#include "app/App.h"
#include "app/MainWindow.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"

namespace distribution_screen {
namespace {

using screen_support::pause;

void press(QWidget* target)
{
    ASSERT_TRUE(target->isVisible()) << target->objectName().toStdString() << " is not on the screen";
    const QPoint c = target->rect().center();
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(c), QPointF(target->mapToGlobal(c)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(c), QPointF(target->mapToGlobal(c)), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &up);
    pause(50);
}

void chooseGraph(app::MainWindow& w, const QString& text)
{
    ASSERT_TRUE(w.cboGraph->isVisible());
    const int i = w.cboGraph->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    w.cboGraph->setCurrentIndex(i);
    emit w.cboGraph->activated(i);
    pause(50);
}

class DistributionScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = screen_support::shownWindow();
        ASSERT_TRUE(w) << "the window did not come on the screen";
    }
    void TearDown() override
    {
        w.reset();
        app::startupEnvironment() = {};
    }

    // Each size option and each distribution box shown is what the window has at its centre.
    void expectNothingOnTheSizeControls(const std::string& when)
    {
        pause(50);
        ASSERT_TRUE(w->optMono->isVisible()) << when;
        ASSERT_TRUE(w->optDisp->isVisible()) << when;
        for (QWidget* c : std::initializer_list<QWidget*>{w->optMono, w->optDisp, w->cboDistrib, w->Label11, w->cboSD,
                                                          w->Label13, w->cboN}) {
            if (!c->isVisible()) continue;
            QWidget* at = w->childAt(c->mapTo(w.get(), c->rect().center()));
            EXPECT_TRUE(at == c || (at && c->isAncestorOf(at)))
                << when << ": " << (at ? at->objectName().toStdString() : "nothing") << " lies on "
                << c->objectName().toStdString();
        }
    }

    // Dark pixels on the screen in the panel's caption band (below its plot area).
    int darkPixelsUnderThePanel()
    {
        const QImage shot = screen_support::canvasOnScreen(*w);
        const int left = platform::Canvas::toPixel(w->DistPanelLeft - 400);
        const int right = platform::Canvas::toPixel(w->DistPanelLeft + w->DistPanelWidth);
        int n = 0;
        for (int y = platform::Canvas::toPixel(2180); y < platform::Canvas::toPixel(2680); ++y)
            for (int x = left; x < right; ++x)
                if (qGray(shot.pixel(x, y)) < 80) ++n;
        return n;
    }

    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
};

TEST_F(DistributionScreen, LeeDiagramKeepsTheSizeOptionsClear)
{
    press(w->optDisp);
    chooseGraph(*w, "Lee diagram: radius");
    ASSERT_TRUE(w->optDisp->isChecked());
    expectNothingOnTheSizeControls("Disperse, then the Lee diagram");
    EXPECT_TRUE(w->cboDistrib->isVisible());
    EXPECT_GT(darkPixelsUnderThePanel(), 40) << "the panel's captions are not dark on its light yellow";

    // The run is for one size: its message is answered and "Monodisperse" is chosen with all it
    // hides.
    press(w->cmdNewPlot);
    ASSERT_EQ(w->SetupState, app::GraphCurrent);
    ASSERT_NE(dialogs->lastMessage(), nullptr);
    EXPECT_EQ(dialogs->lastMessage()->title, "Disperse calculations");
    EXPECT_TRUE(w->optMono->isChecked());
    for (QWidget* c : std::initializer_list<QWidget*>{w->cboDistrib, w->Label11, w->cboSD})
        EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString() << " stayed after Monodisperse";
    expectNothingOnTheSizeControls("after the run");

    press(w->optDisp);
    expectNothingOnTheSizeControls("Disperse after the run");
    press(w->cmdReplot);
    expectNothingOnTheSizeControls("Replot with the distribution");
    press(w->optMono);
    for (QWidget* c : std::initializer_list<QWidget*>{w->cboDistrib, w->Label11, w->cboSD})
        EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString() << " stayed after Monodisperse";
    expectNothingOnTheSizeControls("Monodisperse");

    // The diagram over the index has one row more in its frame: the sphere's imaginary index.
    chooseGraph(*w, "Lee diagram: refractive index");
    press(w->cmdNewPlot);
    ASSERT_EQ(w->SetupState, app::GraphCurrent);
    press(w->optDisp);
    expectNothingOnTheSizeControls("Disperse after the diagram over the index");
    for (QWidget* c : std::initializer_list<QWidget*>{w->cboBright, w->cboLee}) {
        QWidget* at = w->childAt(c->mapTo(w.get(), c->rect().center()));
        EXPECT_TRUE(at == c || (at && c->isAncestorOf(at))) << c->objectName().toStdString() << " is covered";
    }
    EXPECT_EQ(w->Label7->text(), "Minimum RI");
}

}  // namespace
}  // namespace distribution_screen
