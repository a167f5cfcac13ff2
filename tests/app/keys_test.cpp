// The hidden developer modes and the keyboard commands, driven by key events.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

#include "fixture.h"
#include "platform/Canvas.h"

namespace {

// Checks two key-driven modes and the Q command by sending synthetic key events to the canvas
// widget and then reading the window's state. A stroke is a press followed by a release, delivered
// through sendEvent, which returns after the handlers have run, so expectations can follow at
// once. The expert sequence is replayed from the window's own key table instead of a copy kept
// here. Progress through a sequence lives in the window between strokes, so the order of the calls
// within a test matters.
void press(app::MainWindow& w, int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent down(QEvent::KeyPress, qtKey, mods);
    QCoreApplication::sendEvent(w.canvasWidget, &down);
    QKeyEvent up(QEvent::KeyRelease, qtKey, mods);
    QCoreApplication::sendEvent(w.canvasWidget, &up);
}

// Codes 112 to 123 are the function keys, which Qt numbers elsewhere: 116 becomes Key_F1 + 4, that
// is F5. Letters and digits have the same value in both schemes, 65 being A.
int qtKeyOf(int vbCode)
{
    if (vbCode >= 112 && vbCode <= 123) return Qt::Key_F1 + (vbCode - 112);
    return vbCode;  // letters and digits
}

void typeExpertSequence(app::MainWindow& w)
{
    for (int code : w.ExpertKeyTable) press(w, qtKeyOf(code));
}

}  // namespace

class KeysTest : public AppWindowTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first because it creates the window that Form_Load fills.
        // The modes append to those filled lists, so the counts below include the start-up
        // entries.
        AppWindowTest::SetUp();
        app::Form_Load(*w);
    }
};

TEST_F(KeysTest, ExpertSequenceSwitchesTheModeOnAndAddsItsGraphsOnce)
{
    typeExpertSequence(*w);
    EXPECT_EQ(w->ExpertModeState, 2);
    EXPECT_EQ(w->ExpertKeyProgress, 0);
    EXPECT_TRUE(w->mnuHidden->isVisible());
    EXPECT_TRUE(w->mnuHidden->isEnabled());
    EXPECT_TRUE(w->mnuSWPhase->isVisible());
    EXPECT_TRUE(w->mnuCentralBeam->isVisible());
    EXPECT_TRUE(w->mnuEyeSensitivity->isVisible());
    EXPECT_TRUE(w->mnuWindowSimulation->isEnabled());
    EXPECT_FALSE(w->cmdSimulation->isHidden());  // graph type 1
    EXPECT_FALSE(w->dlogMultiModal->chkDiscrete->isHidden());
    // Start-up leaves 57 graphs, so the mode adds three, at indexes 57 to 59. Typing the sequence
    // again must leave 60, not 63.
    ASSERT_EQ(w->cboGraph->count(), 60);
    EXPECT_EQ(w->cboGraph->itemText(57), "Debye analysis");
    EXPECT_EQ(w->cboGraph->itemText(59), "Debye R121");
    typeExpertSequence(*w);
    EXPECT_EQ(w->cboGraph->count(), 60);
}

TEST_F(KeysTest, AWrongKeyEndsTheSequenceAndIsNotAFirstKey)
{
    press(*w, qtKeyOf(w->ExpertKeyTable[0]));
    press(*w, qtKeyOf(w->ExpertKeyTable[1]));
    press(*w, qtKeyOf(w->ExpertKeyTable[2]));
    EXPECT_EQ(w->ExpertKeyProgress, 3);
    press(*w, Qt::Key_A);
    EXPECT_EQ(w->ExpertKeyProgress, 0);
    EXPECT_EQ(w->ExpertModeState, 0);
    EXPECT_FALSE(w->mnuHidden->isVisible());
    // The first key right after a mismatch starts the sequence afresh only when typed again.
    press(*w, qtKeyOf(w->ExpertKeyTable[0]));
    EXPECT_EQ(w->ExpertKeyProgress, 1);
}

TEST_F(KeysTest, SecondModeTogglesOnTheArmedShiftCombination)
{
    // The second step alone does nothing.
    press(*w, Qt::Key_P, Qt::ShiftModifier);
    EXPECT_FALSE(w->mnuSpecial->isEnabled());
    // Armed, other keys in between, then the second step: on.
    press(*w, Qt::Key_S, Qt::ShiftModifier);
    EXPECT_EQ(w->SpecialModeArmed, 1);
    press(*w, Qt::Key_A);
    press(*w, Qt::Key_7);
    press(*w, Qt::Key_P, Qt::ShiftModifier);
    EXPECT_EQ(w->SpecialModeArmed, 0);
    EXPECT_TRUE(w->mnuSpecial->isEnabled());
    EXPECT_TRUE(w->mnuSpecial->isVisible());
    EXPECT_TRUE(w->mnuShowData->isChecked());
    EXPECT_TRUE(w->mnuFFT->isVisible());
    ASSERT_EQ(w->cboType->count(), 18);
    EXPECT_EQ(w->cboType->itemText(17), "Multiple scattering");
    ASSERT_EQ(w->cboGraph->count(), 67);
    EXPECT_EQ(w->cboGraph->itemText(66), "Map: C v. radius & wavelength");
    // With Ctrl held as well the second step does not count.
    press(*w, Qt::Key_S, Qt::ShiftModifier);
    press(*w, Qt::Key_P, Qt::ShiftModifier | Qt::ControlModifier);
    // The refused Ctrl combination leaves the first step armed: the next plain Shift+P switches
    // the mode off without another Shift+S.
    EXPECT_TRUE(w->mnuSpecial->isEnabled());
    // Off: only the menu and its mark change.
    press(*w, Qt::Key_P, Qt::ShiftModifier);
    EXPECT_FALSE(w->mnuSpecial->isEnabled());
    EXPECT_FALSE(w->mnuSpecial->isVisible());
    EXPECT_FALSE(w->mnuShowData->isChecked());
    EXPECT_EQ(w->cboType->count(), 18);
    // On again: nothing added twice.
    press(*w, Qt::Key_S, Qt::ShiftModifier);
    press(*w, Qt::Key_P, Qt::ShiftModifier);
    EXPECT_TRUE(w->mnuSpecial->isEnabled());
    EXPECT_EQ(w->cboType->count(), 18);
    EXPECT_EQ(w->cboGraph->count(), 67);
}

// RubberX1 starts at 5 so that a reset to 0 shows: state 1 must keep the 5, state 3 must clear it.
TEST_F(KeysTest, QWithoutAFinishedSelectionLeavesTheCornersAlone)
{
    w->RubberBandState = 1;
    w->RubberX1 = 5;
    press(*w, Qt::Key_Q);
    EXPECT_EQ(w->RubberX1, 5);
    w->RubberBandState = 3;
    press(*w, Qt::Key_Q);
    EXPECT_EQ(w->RubberX1, 0);
}
