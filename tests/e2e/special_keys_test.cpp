// The keys a user presses on the shown main window: the two hidden modes' key combinations, each
// press seen once wherever the focus is, and Enter (main or keypad) pressing the default button.
#include "fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <utility>

#include "materials/Dialogs.h"

namespace {

class WindowKeys : public e2e::Session {
protected:
    void SetUp() override
    {
        Session::SetUp();
        start();
        w->show();
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    // The key goes where a user's key goes: to the control that has the focus.
    static QWidget* focused()
    {
        QWidget* f = QApplication::focusWidget();
        return f ? f : QApplication::activeWindow();
    }
    bool specialOn() const { return w->mnuSpecial->isVisible() && w->mnuSpecial->isEnabled(); }
    QStringList specialItems() const
    {
        QStringList texts;
        if (QMenu* m = w->mnuSpecial->menu())
            for (QAction* a : m->actions())
                if (!a->isSeparator()) texts << a->text();
        return texts;
    }

public:
    // Shift held down through S and P, as one hand types the combination.
    void holdShiftTypeSP()
    {
        QTest::keyPress(focused(), Qt::Key_Shift, Qt::ShiftModifier);
        QTest::keyClick(focused(), Qt::Key_S, Qt::ShiftModifier);
        QTest::keyClick(focused(), Qt::Key_P, Qt::ShiftModifier);
        QTest::keyRelease(focused(), Qt::Key_Shift, Qt::NoModifier);
    }
    // Shift pressed and let go for each letter.
    void shiftEachLetter()
    {
        for (Qt::Key k : {Qt::Key_S, Qt::Key_P}) {
            QTest::keyPress(focused(), Qt::Key_Shift, Qt::ShiftModifier);
            QTest::keyClick(focused(), k, Qt::ShiftModifier);
            QTest::keyRelease(focused(), Qt::Key_Shift, Qt::NoModifier);
        }
    }
};

TEST_F(WindowKeys, ShiftSPSwitchesTheSpecialModeOnAndOffFromAnyFocus)
{
    struct Case {
        const char* name;
        QWidget* focus;
        void (WindowKeys::*keys)();
    } cases[] = {
        {"radius box, Shift held", w->txtRadius, &WindowKeys::holdShiftTypeSP},
        {"radius box, Shift per letter", w->txtRadius, &WindowKeys::shiftEachLetter},
        // A button ignores letters: the key travels on to its parents, and is still one press.
        {"New plot button, Shift held", w->cmdNewPlot, &WindowKeys::holdShiftTypeSP},
        {"graph list, Shift per letter", w->cboGraph, &WindowKeys::shiftEachLetter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.focus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), c.focus);
        ASSERT_FALSE(specialOn());
        (this->*c.keys)();
        EXPECT_TRUE(specialOn());
        (this->*c.keys)();
        EXPECT_FALSE(specialOn());
    }
}

TEST_F(WindowKeys, TheSpecialMenuOpensWithDebyeRecursion)
{
    w->cmdNewPlot->setFocus();
    holdShiftTypeSP();
    ASSERT_TRUE(specialOn());
    // Every item, in the menu's order.
    EXPECT_EQ(specialItems(), QStringList({"Debye recursion", "Size", "Gamma", "Set normalisation", "Hide logo",
                                           "Show data", "Surface wave subtraction"}));
}

// The expert sequence breaks on a key seen twice (the second sight is a mismatch): it completes
// only when each of the four presses is seen once, also when it travels from a button to the window.
TEST_F(WindowKeys, TheExpertSequenceCountsEachPressOnce)
{
    w->cmdDefault->setFocus();
    ASSERT_FALSE(w->mnuHidden->isVisible());
    for (Qt::Key k : {Qt::Key_F9, Qt::Key_F10, Qt::Key_F8, Qt::Key_F7}) QTest::keyClick(focused(), k);
    EXPECT_TRUE(w->mnuHidden->isVisible());
    EXPECT_TRUE(w->mnuHidden->isEnabled());
}

// Enter and the keypad's Enter press the default button: a typed radius is computed at once.
TEST_F(WindowKeys, EnterPressesNewPlotAfterATypedRadius)
{
    for (auto [key, mods] : {std::pair{Qt::Key_Return, Qt::KeyboardModifiers(Qt::NoModifier)},
                             std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "keypad Enter");
        const double before = w->MeanRadius;
        w->txtRadius->setFocus();
        w->txtRadius->selectAll();
        const QString r = before == 5 ? "6" : "5";
        QTest::keyClicks(w->txtRadius, r);
        ASSERT_EQ(w->txtRadius->text(), r);
        ASSERT_EQ(w->SetupState, 1) << "the typed radius asks for a new plot";
        ASSERT_TRUE(w->cmdNewPlot->isDefault());
        QTest::keyClick(w->txtRadius, key, mods);
        EXPECT_EQ(w->SetupState, 0) << "no run";
        EXPECT_DOUBLE_EQ(w->MeanRadius, r.toDouble());
    }
}

// Enter with the focus on another button presses that button, not the default one (as in a
// dialog): "Restore defaults" focused and Enter restores the radius instead of running.
TEST_F(WindowKeys, EnterOnAFocusedButtonPressesThatButton)
{
    w->txtRadius->setFocus();
    w->txtRadius->selectAll();
    QTest::keyClicks(w->txtRadius, "7");
    ASSERT_EQ(w->SetupState, 1);
    const QString startRadius = "10";
    w->cmdDefault->setFocus();
    QTest::keyClick(w->cmdDefault, Qt::Key_Return);
    EXPECT_EQ(w->txtRadius->text(), startRadius);
}

// Enter in a box of the dielectric-function dialogs presses OK: the material is chosen.
TEST_F(WindowKeys, EnterOnTheDielectricDialogsPressesOK)
{
    const std::pair<QAction*, QDialog*> items[] = {{w->mnuRI_Perm1, w->dlogDielectric},
                                                   {w->mnuRI_Perm2, w->dlogDielectric2}};
    for (auto [item, dialog] : items) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        bool closed = false;
        dialogs->onModal = [&](QDialog* d) {
            d->show();
            d->activateWindow();
            QApplication::processEvents();
            auto* box = d->findChild<QLineEdit*>();
            ASSERT_NE(box, nullptr);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
            closed = !d->isVisible();
            d->hide();
        };
        item->trigger();
        dialogs->onModal = nullptr;
        EXPECT_TRUE(closed) << "Enter left the dialog open";
        EXPECT_TRUE(item->isChecked());
    }
}

}  // namespace
