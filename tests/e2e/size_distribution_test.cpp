// The "Particle size" controls in the real window: every kind draws the panel, "Monodisperse"
// erases it, the checks refuse with one message and keep the previous samples.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/Widgets.h"
#include "fixture.h"
#include "platform/Colour.h"
#include "sizes/Sizes.h"

namespace {

// Drives the particle size controls as a user would and judges the outcome from the window's
// samples, its recorded messages and the pixels of its canvas. A test starts the window, clicks
// "Disperse", picks a kind and types into the editable lists. Their handlers recompute the samples
// and redraw the panel at once, so no run is started here. Refusals are checked by the message
// text, by samples that equal a copy taken before, and for some by the run check called directly.
// Positions on the canvas are in twips and become pixels before an image is read.
class SizeDistribution : public e2e::Session {
protected:
    // Pixels inside the panel box that are neither its light-yellow background nor button face.
    int panelInk() const
    {
        // The box is inset by one pixel on the left and right, so that its own border does not
        // count as ink.
        const QImage& img = w->canvas().image();
        const int x0 = platform::Canvas::toPixel(w->DistPanelLeft) + 1;
        const int x1 = platform::Canvas::toPixel(w->DistPanelLeft + w->DistPanelWidth) - 1;
        const int y0 = platform::Canvas::toPixel(150), y1 = platform::Canvas::toPixel(2050);
        const unsigned yellow = 0xFFFFFFE0u, face = platform::toQColor(platform::ButtonFace()).rgb();
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // The alpha byte is forced to FF, so that only the colour decides whether a pixel
                // equals one of the two backgrounds.
                const unsigned p = img.pixel(x, y) | 0xFF000000u;
                if (p != yellow && p != face) ++n;
            }
        return n;
    }
    unsigned panelCorner() const
    {
        // This point lies 50 twips from the top, above the area panelInk counts: it is yellow
        // while the panel stands and button face once it is erased.
        return w->canvas().image().pixel(platform::Canvas::toPixel(w->DistPanelLeft + 1000),
                                         platform::Canvas::toPixel(50)) |
               0xFF000000u;
    }
    void disperse()
    {
        w->optDisp->click();
        ASSERT_TRUE(w->optDisp->isChecked());
    }
    void kind(const QString& k)
    {
        // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the
        // signal is emitted by hand. A kind missing from the list gives -1 and ends only this
        // helper, not the test that called it.
        const int i = w->cboDistrib->findText(k);
        ASSERT_GE(i, 0);
        w->cboDistrib->setCurrentIndex(i);
        emit w->cboDistrib->activated(i);
    }
};

TEST_F(SizeDistribution, EveryKindDrawsThePanelAndMonodisperseErasesIt)
{
    start();
    disperse();
    // The panel lies in the band between the graph frame and the angle scale, clear of both.
    const auto* graphFrame = w->canvasWidget->findChild<QWidget*>("fraLayoutGraph");
    ASSERT_NE(graphFrame, nullptr);
    // Widget geometry is in pixels and the panel in twips, hence the factor. QRect::right() is the
    // last pixel inside, so the frame ends one further on.
    EXPECT_GE(w->DistPanelLeft - 500, (graphFrame->geometry().right() + 1) * platform::TwipsPerPixel);
    EXPECT_LE(w->DistPanelLeft + w->DistPanelWidth + 400, w->Frame2->x() * platform::TwipsPerPixel);
    EXPECT_GE(w->DistPanelWidth, 2400);
    EXPECT_EQ(panelCorner(), 0xFFFFFFE0u);
    for (const char* k : {"Normal", "Log-normal", "Multimodal", "Gamma", "Weibull", "Marshall-Palmer", "Power law",
                          "Cumulus cloud", "Haze"}) {
        kind(k);
        EXPECT_TRUE(w->SamplesValid) << k;
        EXPECT_GT(panelInk(), 200) << k;
        savePicture(QString("size_panel_%1.png").arg(QString(k).replace(' ', '_')));
    }
    w->optMono->click();
    EXPECT_EQ(panelCorner(), platform::toQColor(platform::ButtonFace()).rgb() | 0xFF000000u);
}

TEST_F(SizeDistribution, NormalPanelRangeAndSamples)
{
    start();
    type(w->txtRadius, "10");
    disperse();
    w->cboN->setEditText("5");
    w->cboSD->setEditText("10");
    // Five samples take six elements because they are counted from 1. By r0 (1 + sd z), sample 2
    // has z = 0.5988: 10 (1 + 0.1 * 0.5988) = 10.5988. The radii are not in rising order.
    ASSERT_EQ(w->SizeRadii.size(), 6u);
    EXPECT_NEAR(w->SizeRadii[2], 10.598808, 1e-5);
    EXPECT_NEAR(w->SizeRadii[5], 8.536638, 1e-5);
    EXPECT_DOUBLE_EQ(w->MeanRadius, 10);
}

TEST_F(SizeDistribution, HandlersKeepTenNEntriesAndRefuseWithOneMessage)
{
    start();
    disperse();
    // Going to another kind and back would show entries piling up if a list were filled again
    // without being emptied.
    kind("Weibull");
    kind("Normal");
    kind("Weibull");
    EXPECT_EQ(w->cboN->count(), 10);
    EXPECT_EQ(w->dlogMultiModal->cboN->count(), 10);
    EXPECT_EQ(w->cboSD->currentText(), "5");

    kind("Normal");
    EXPECT_EQ(w->cboN->currentText(), "50");
    EXPECT_EQ(w->cboSD->currentText(), "1");
    // Messages accumulate over the test, so the count before the entry is kept to show that
    // exactly one is added.
    const auto before = w->SizeRadii;
    const size_t shown = dialogs->messages().size();
    w->cboN->setEditText("25");
    ASSERT_EQ(dialogs->messages().size(), shown + 1);
    EXPECT_EQ(dialogs->lastMessage()->prompt,
              "For Normal and Log-normal distributions, the only permitted values of N are 5, 10, 20 and 50");
    EXPECT_EQ(app::BackColorOf(w->cboN), platform::vbRed);
    EXPECT_EQ(w->SizeRadii, before);

    // A normal radius r0 (1 + sd z) must stay positive: 50 % with N = 50 is refused at the box
    // and again by the run check.
    w->cboN->setEditText("50");
    // The limit of 42.44 % puts the lowest z near -1 / 0.4244 = -2.356; at 50 % that sample would
    // have the factor 1 - 1.178, a negative radius.
    w->cboSD->setEditText("50");
    EXPECT_EQ(dialogs->lastMessage()->prompt,
              "For a Normal distribution with N = 50, the Standard Deviation must be less than 42.44 %");
    EXPECT_EQ(w->SizeRadii, before);
    EXPECT_FALSE(sizes::CheckDistribution(*w));

    kind("Gamma");
    // The 2 makes the following 50 a change of text whatever the kind left in the box; an
    // unchanged text would not reach the handler.
    w->cboSD->setEditText("2");
    w->cboSD->setEditText("50");
    EXPECT_EQ(dialogs->lastMessage()->prompt, "Gamma must be < 50");
    EXPECT_FALSE(sizes::CheckDistribution(*w));
    w->cboSD->setEditText("49");
    EXPECT_TRUE(sizes::CheckDistribution(*w));
}

TEST_F(SizeDistribution, DataFromFileOnALeeDiagramIsRefused)
{
    start();
    choose(w->cboGraph, "Lee diagram: radius");
    disperse();
    w->ErrorFlag = 0;
    kind("Data from file");
    EXPECT_EQ(dialogs->lastMessage()->prompt, "Special distributions are not available for Lee diagrams");
    EXPECT_EQ(w->ErrorFlag, 1);
    // The refusal comes before the user is asked for a file.
    EXPECT_EQ(dialogs->count(platform::ScriptedDialogs::Kind::OpenFile), 0);
}

TEST_F(SizeDistribution, PowerLawDialogRefusesBadRangesAndCancelRestores)
{
    start();
    disperse();
    auto* d = w->dlogPowerLaw;
    // Choosing the kind opens the dialog modally, so the user's part must be in place beforehand.
    // Any other dialog is just hidden, or the test would wait for it.
    dialogs->onModal = [&](QDialog* dlg) {
        if (dlg != d) return dlg->hide();
        d->cboRadiusMin->setEditText("10");
        d->cboRadiusMax->setEditText("10");
        d->OKButton->click();
        EXPECT_TRUE(dlg->isVisible() || dialogs->lastMessage());
        EXPECT_EQ(dialogs->lastMessage()->prompt, "Minimum value must be less than maximum value");
        d->cboRadiusMin->setEditText("0");
        d->cboRadiusMax->setEditText("2500");
        d->OKButton->click();
        EXPECT_EQ(dialogs->lastMessage()->prompt, "The minimum radius must be positive");
        d->CancelButton->click();
    };
    kind("Power law");
    // Cancel drops the refused 0 and 2500 and brings back the limits from before the dialog.
    EXPECT_EQ(d->cboRadiusMin->currentText(), "0.001");
    EXPECT_EQ(d->cboRadiusMax->currentText(), "100");
    EXPECT_TRUE(w->SamplesValid);
    EXPECT_EQ(w->lblDistance->text(),
              "Power law: Rmin = .001 " + QString(QChar(0xB5)) + "m, Rmax = 100 " + QString(QChar(0xB5)) + "m");
}

TEST_F(SizeDistribution, TypingRedrawsAtEveryKeystroke)
{
    start();
    disperse();
    kind("Gamma");
    // Half-typed and senseless texts each reach the handler. Only the last ones, 3 and 3, decide
    // the state checked below: three samples, in elements 1 to 3.
    for (const char* t : {"", "1", "1.", "1.5", "0", "-", "1e3", "abc", "3"}) w->cboN->setEditText(t);
    for (const char* t : {"", "2", "2.", "0", "49.9", "3"}) w->cboSD->setEditText(t);
    EXPECT_TRUE(w->SamplesValid);
    EXPECT_EQ(w->SizeRadii.size(), 4u);
    EXPECT_GT(panelInk(), 100);
}

}  // namespace
