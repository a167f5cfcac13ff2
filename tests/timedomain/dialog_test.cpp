// The pulse dialog as a live preview: its defaults, the recomputation at each change, the
// cut-off message, the refused settings and the main-window boxes it fills.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "../app/fixture.h"
#include "app/Widgets.h"
#include "platform/Colour.h"
#include "timedomain/Dialogs.h"
#include "timedomain/TimeDomain.h"

namespace {

// The tests drive the pulse dialog owned by the main window and read the outcome from that
// window's fields, since each accepted change there recomputes the pulse at once. Refusals are
// seen through the recorded messages, whose count runs on through a test, so each expected count
// includes the earlier ones.
class PulseDialogTest : public AppWindowTest {
protected:
    timedomain::dlogImpulse& d() { return *w->dlogImpulse; }
    int messageCount() { return static_cast<int>(dialogs->messages().size()); }
};

TEST_F(PulseDialogTest, DefaultsComputeThePublishedPulseAndFillTheTimeBoxes)
{
    EXPECT_EQ(d().windowTitle(), "Impulse response");
    EXPECT_EQ(d().cboPulseShape->currentText(), "Gaussian");
    EXPECT_EQ(d().cboPulseDuration->currentText(), "5");
    EXPECT_EQ(d().cboFFT->currentText(), "8192");
    EXPECT_EQ(d().cbodB->currentText(), "-60");
    EXPECT_EQ(d().cboN->currentText(), "1");
    EXPECT_TRUE(d().optLog->isChecked());
    EXPECT_EQ(d().Label1->text(), QString("Wavelength (") + QChar(0xB5) + "m)");

    d().txtWavelength->setText("0.65");
    EXPECT_EQ(w->ImpulseAxisMode, 1);
    // A quarter of the optical period, with light at 3e8 m/s: 0.65e-6 / 3e8 is 2.166667 fs, and a
    // quarter of it 0.5416667 fs.
    EXPECT_NEAR(w->TimeStep, 0.5416667, 1e-6);
    // The band lies evenly about bin 2048, a quarter of the 8192 points, where four samples a
    // period put the carrier: 2048 - 1236 = 812 and 2048 + 1236 = 3284.
    EXPECT_EQ(w->ImpulseFirstIndex, 812);
    EXPECT_EQ(w->ImpulseLastIndex, 3284);
    EXPECT_EQ(w->FftPoints, 8192);
    // The whole time window: 8192 steps of 0.5416667 fs make 4437.33 fs.
    EXPECT_EQ(w->txtF9_max->text(), "4437.33");
    EXPECT_EQ(w->txtF9_min->text(), "0");
    EXPECT_EQ(w->txtLambda->text(), "0.65");
    EXPECT_EQ(w->lblDistance->text(), "Number of samples:  8192  (1)");
    EXPECT_EQ(messageCount(), 0);
    // The preview drew the pulse in red somewhere on the panel.
    bool red = false;
    // Both loops stop at the first exact match; a blended shade of red does not count.
    for (int x = 100; x < 236 && !red; ++x)
        for (int y = 66; y < 266 && !red; ++y) red = d().canvas.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_TRUE(red);
}

TEST_F(PulseDialogTest, RectangleSelectsItsCutoffAndTooLowCutoffsSayWhy)
{
    d().txtWavelength->setText("0.65");
    d().cboPulseShape->setCurrentText("Rectangular");
    EXPECT_EQ(d().cbodB->currentText(), "-12");
    // Again centred on 2048, now 650 bins each way.
    EXPECT_EQ(w->ImpulseFirstIndex, 1398);
    EXPECT_EQ(w->ImpulseLastIndex, 2698);
    EXPECT_EQ(messageCount(), 0);

    d().cbodB->setCurrentIndex(d().cbodB->findText("-60"));
    // Must stop the test on failure, because the next lines dereference the last message.
    ASSERT_EQ(messageCount(), 1);
    EXPECT_EQ(dialogs->lastMessage()->prompt, "Cut-off of -60dB is too low for this pulse shape");
    EXPECT_EQ(dialogs->lastMessage()->title, "Pulse shape");
    EXPECT_EQ(w->ImpulseAxisMode, 0);
    // The band of the last usable pulse is kept.
    EXPECT_EQ(w->ImpulseFirstIndex, 1398);
}

TEST_F(PulseDialogTest, RefusedSettingsShowOneMessageAndKeepThePulse)
{
    d().txtWavelength->setText("0.65");
    // A copy, so the later comparisons are by value, against the samples held before any refusal.
    const auto before = w->ImpulsePulse.sampleRe;
    // A refused duration only turns its box red; the message waits for the OK button.
    d().cboPulseDuration->setEditText("2000");
    EXPECT_EQ(app::BackColorOf(d().cboPulseDuration), platform::vbRed);
    EXPECT_EQ(messageCount(), 0);
    d().OKButton->click();
    EXPECT_EQ(messageCount(), 1);
    EXPECT_EQ(w->ImpulsePulse.sampleRe, before);
    // A refused duration leaves the mode at 1, whereas a cut-off too low for the shape sets it to
    // 0.
    EXPECT_EQ(w->ImpulseAxisMode, 1);

    d().cboPulseDuration->setEditText("-5");
    // Changing another control reports the refused duration too, without the OK button.
    d().optLinear->setChecked(true);
    EXPECT_EQ(messageCount(), 2);
    EXPECT_EQ(w->ImpulsePulse.sampleRe, before);

    d().cboPulseDuration->setEditText("10");
    EXPECT_EQ(app::BackColorOf(d().cboPulseDuration), platform::vbWhite);
    d().txtWavelength->setText("0");
    d().OKButton->click();
    EXPECT_EQ(messageCount(), 3);
    EXPECT_EQ(app::BackColorOf(d().txtWavelength), platform::vbRed);
}

// Typing into the shown dialog: the texts on the way ("", "-", "12.") say nothing and the box is
// read when one leaves it; a text left refused ("-3x") is said once, naming the box.
TEST_F(PulseDialogTest, TypedBoxesAreCheckedWhenLeftNotAtEachKey)
{
    d().txtWavelength->setText("0.65");
    d().show();
    d().activateWindow();
    // Focus changes reach the boxes only in the active window, and leaving a box is what this test
    // is about.
    QApplication::setActiveWindow(&d());
    QLineEdit* cutoff = d().cbodB->lineEdit();
    QLineEdit* duration = d().cboPulseDuration->lineEdit();
    ASSERT_TRUE(cutoff && duration);
    // Taking the focus also leaves the other box; Backspace then empties this one, so its text
    // passes through "" and every partial entry.
    const auto typeKeys = [](QLineEdit* e, const QString& keys) {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, keys);
    };
    typeKeys(cutoff, "-30");
    typeKeys(duration, "12.5");
    EXPECT_EQ(messageCount(), 0) << dialogs->lastMessage()->prompt.toStdString();
    EXPECT_EQ(w->PulseCutoffDB, -30);
    // The duration box still has the focus: an acceptable text takes effect while typed, and only
    // the message for a refused one waits. Femtoseconds are stored as seconds.
    EXPECT_DOUBLE_EQ(w->PulseDuration, 12.5e-15);

    typeKeys(cutoff, "-3x");
    EXPECT_EQ(messageCount(), 0);
    EXPECT_EQ(app::BackColorOf(d().cbodB), platform::vbRed);
    duration->setFocus();  // leaving the box
    ASSERT_EQ(messageCount(), 1);
    EXPECT_TRUE(dialogs->lastMessage()->prompt.contains(app::EntryName(d().cbodB)))
        << dialogs->lastMessage()->prompt.toStdString();
    d().hide();
}

TEST_F(PulseDialogTest, LongPulseInShortTransformDrawsWithoutReadingPastTheSamples)
{
    d().txtWavelength->setText("0.65");
    d().cboFFT->setCurrentText("128");
    d().cboPulseDuration->setEditText("20");
    // At 0.5416667 fs a step, 128 samples span only 69.3 fs for a 20 fs pulse. Both counts show
    // that the short transform was taken up.
    EXPECT_EQ(w->ImpulsePulse.settings.points, 128);
    EXPECT_EQ(w->FftPoints, 128);
}

}  // namespace

namespace {

TEST_F(PulseDialogTest, ConvolutionNeedsTimeMapsAndKeepsEachRowsTotal)
{
    d().txtWavelength->setText("0.65");
    // The bounds are inclusive: rows 0 to 1 and columns 0 to 64.
    w->MapPerp.redim(1, 64);
    w->MapPar.redim(1, 64);
    w->MapPerp(0, 5) = 4.0f;
    timedomain::CCF(*w);  // the maps do not hold a time response yet
    ASSERT_EQ(messageCount(), 1);
    EXPECT_EQ(w->MapPerp(0, 5), 4.0f);

    // Mode 2 marks the maps as time responses, which lets the convolution run; the preview had
    // left it at 1.
    w->ImpulseAxisMode = 2;
    w->FftPoints = 64;
    w->MapPerp(1, 0) = 1.0f;
    // Column 64 lies past the 64 points, so it must neither add to the row's total nor change.
    w->MapPerp(1, 64) = 9.0f;
    timedomain::CCF(*w);
    double row0 = 0, row1 = 0;
    for (int j = 0; j < 64; ++j) {
        row0 += w->MapPerp(0, j);
        row1 += w->MapPerp(1, j);
        // Allows for rounding just below zero.
        EXPECT_GE(w->MapPerp(1, j), -1e-6f);
        EXPECT_EQ(w->MapPar(0, j), 0.0f);
    }
    EXPECT_NEAR(row0, 4.0, 1e-5);
    EXPECT_NEAR(row1, 1.0, 1e-5);
    // Nine samples each side at the default step (beyond them rounding alone); the spike at 0
    // wraps to the window's end.
    EXPECT_GT(w->MapPerp(1, 63), 0.0f);
    // The spike at 0 reaches back to 0 - 9 + 64 = 55. Nine steps are 4.875 fs, within the 5 fs
    // duration; ten are 5.417 fs, beyond it, so column 54 stays at zero.
    EXPECT_GT(w->MapPerp(1, 55), 0.0f);
    EXPECT_NEAR(w->MapPerp(1, 54), 0.0f, 1e-6);
    EXPECT_EQ(w->MapPerp(1, 64), 9.0f);
    // Both tails of the spike at 5 match, the left one wrapped: columns 14 and 60.
    EXPECT_NEAR(w->MapPerp(0, 5 + 9), w->MapPerp(0, 5 - 9 + 64), 1e-6);
}

}  // namespace
