// The open lists of the window on the screen of the X server: every entry whole, however narrow
// the box the layout gives the list (the Debye term list is one of the narrowest).
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>

#include <memory>

#include "ScreenSupport.h"
#include "app/App.h"
#include "app/MainWindow.h"
#include "platform/Dialogs.h"

namespace lists_screen {
namespace {

using screen_support::pause;

TEST(ListsScreen, DebyeTermListShowsItsEntriesWhole)
{
    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w = screen_support::shownWindow();
    ASSERT_TRUE(w) << "the window did not come on the screen";
    const int debye = w->cboType->findText("Debye");
    ASSERT_GE(debye, 0);
    app::SelectIndex(w->cboType, debye);
    pause(50);
    ASSERT_TRUE(w->cboRays->isVisible());
    w->cboRays->showPopup();
    pause(100);
    QAbstractItemView* view = w->cboRays->view();
    ASSERT_TRUE(view->isVisible());
    // The width each entry asks of the list's painter (its text with the margins and marks of
    // an open list) is there.
    for (int i = 0; i < w->cboRays->count(); ++i) {
        const QModelIndex entry = view->model()->index(i, 0);
        EXPECT_LE(view->sizeHintForIndex(entry).width(), view->viewport()->width())
            << w->cboRays->itemText(i).toStdString() << " is cut short";
    }
    w->cboRays->hidePopup();
    w.reset();
    app::startupEnvironment() = {};
}

}  // namespace
}  // namespace lists_screen
