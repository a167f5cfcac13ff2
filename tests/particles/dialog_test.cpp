// The inhomogeneous-sphere dialog: its load, equation labels, box rules and the profile graph.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/Widgets.h"
#include "particles/Particles.h"
#include "platform/Colour.h"
#include "window_fixture.h"

namespace {

using Inhom = ParticlesWindow;

TEST_F(Inhom, LoadFillsTheLayerListAndShowsTheTransitionFrame)
{
    auto* d = w->dlogInhomSphere;
    // Thirteen entries from 2 to 8192 fit the powers 2^1 to 2^13. The multilayer tests show
    // Inhomogeneous refusing counts such as 3, 100 and 16384, so an entry added here must be one
    // it accepts.
    ASSERT_EQ(d->cboLayers->count(), 13);
    EXPECT_EQ(d->cboLayers->itemText(0), "2");
    EXPECT_EQ(d->cboLayers->itemText(12), "8192");
    EXPECT_EQ(d->cboLayers->currentText(), "128");
    EXPECT_TRUE(d->optLinear->isChecked());
    EXPECT_TRUE(d->optNewCode->isChecked());
    EXPECT_FALSE(d->Frame2->isHidden());
    for (QGroupBox* f : {d->Frame4, d->Frame5, d->Frame7, d->Frame8, d->Frame9}) EXPECT_TRUE(f->isHidden());
}

TEST_F(Inhom, EquationLabelsFollowTheirBoxes)
{
    auto* d = w->dlogInhomSphere;
    d->optPolynomial->setChecked(true);
    EXPECT_EQ(d->Label10->text(), "n(r) = 1.5 -1 r + 3 r^2  - 2 r^3");
    EXPECT_FALSE(d->Frame5->isHidden());
    d->optExponential->setChecked(true);
    EXPECT_EQ(d->Label9->text(), "n(r) = 0.3333 + 1 r^-0.2");
    EXPECT_TRUE(d->Frame5->isHidden());
    d->optLuneburg->setChecked(true);
    EXPECT_FALSE(d->chkGraphUpdate->isHidden());
    EXPECT_EQ(d->Label18->text(), "n(r) = Sqrt [ 2 - 0.7 r^2]");

    // The modified Luneburg label shows the profile computed, index 1 at the surface.
    d->OptModLuneburg->setChecked(true);
    EXPECT_TRUE(d->chkGraphUpdate->isHidden());
    EXPECT_EQ(d->Label17->text(), "n(r) = Sqrt [1 + 1^2 - r^2] / 1");
    // Typing into the box is enough to rewrite the label. With F = 2 the formula still gives 1 at
    // the surface: Sqrt[1 + 4 - 1] / 2 = 1.
    d->txtF->setText("2");
    EXPECT_EQ(d->Label17->text(), "n(r) = Sqrt [1 + 2^2 - r^2] / 2");
    EXPECT_EQ(app::BackColorOf(d->txtF), platform::vbWhite);
    // F is the divisor, so 0 has no profile: the box turns red and the label keeps the last valid
    // formula.
    d->txtF->setText("0");
    EXPECT_EQ(app::BackColorOf(d->txtF), platform::vbRed);
    EXPECT_EQ(d->Label17->text(), "n(r) = Sqrt [1 + 2^2 - r^2] / 2");  // nothing redrawn
    EXPECT_TRUE(d->OptModLuneburg->text().contains("F^2 - r^2] / F"));
}

TEST_F(Inhom, GraphUpdateOffLeavesTheLuneburgLabel)
{
    auto* d = w->dlogInhomSphere;
    // The box has to be cleared before the option is chosen, because choosing it with the box
    // ticked already writes the formula. The text "Label18" then shows that neither the choice nor
    // the edit touched the label.
    d->chkGraphUpdate->setChecked(false);
    d->optLuneburg->setChecked(true);
    d->txtLB->setText("2");
    EXPECT_EQ(d->Label18->text(), "Label18");
}

TEST_F(Inhom, SinusoidalFrameMovesIntoPlace)
{
    auto* d = w->dlogInhomSphere;
    d->optSinusoidal->setChecked(true);
    EXPECT_FALSE(d->Frame10->isHidden());
    EXPECT_EQ(d->Frame10->y(), 1680 / platform::TwipsPerPixel);
    EXPECT_TRUE(d->Frame2->isHidden());
}

TEST_F(Inhom, ProfileCurveLiesWhereTheAxisPutsIt)
{
    // Default profile, axis 1 to 1.6: n = 1.5 up to r/a = 0.4 and 1.3333 from 0.7 on.
    const QImage& img = w->dlogInhomSphere->canvas().image();
    const unsigned white = 0xFFFFFFFFu, cyan = 0xFF00FFFFu, black = 0xFF000000u;
    // Scans one pixel column downwards between the axis limits and returns the first row that is
    // not background, cyan or black. Forcing the alpha bits on lets the comparison ignore the
    // image's alpha.
    auto curveRow = [&](double t1) {
        const int x = platform::Canvas::toPixel(500 + 5700 * t1);
        for (int y = platform::Canvas::toPixel(3300) + 1; y < platform::Canvas::toPixel(5300); ++y) {
            const unsigned p = img.pixel(x, y) | 0xFF000000u;
            if (p != white && p != cyan && p != black) return y;
        }
        // No curve found: -1 lies far from the expected rows, so the comparison fails.
        return -1;
    };
    // The axis runs upwards, n = 1 at 5300 and n = 1.6 at 3300; n = 1.5 falls at 5300 - 2000 * 0.5
    // / 0.6 = 3633.3 before conversion to pixels.
    auto expectedRow = [](double n) { return platform::Canvas::toPixel(5300 - 2000 * (n - 1) / 0.6); };
    EXPECT_NEAR(curveRow(0.2), expectedRow(1.5), 2);
    EXPECT_NEAR(curveRow(0.9), expectedRow(1.3333), 2);
    // Halfway through the transition from 0.4 to 0.7, the linear profile gives the mean (1.5 +
    // 1.3333) / 2 = 1.41665.
    EXPECT_NEAR(curveRow(0.55), expectedRow(1.41665), 2);
}

TEST_F(Inhom, CancelKeepsTheEdits)
{
    auto* d = w->dlogInhomSphere;
    d->txtN1->setText("1.6");
    particles::dlogInhomSphere_CancelButton_Click(*w);
    EXPECT_EQ(d->txtN1->text(), "1.6");
    double n = 0;
    // 0.1 lies inside the inner region, so the result is the edited index itself and can be
    // compared exactly.
    particles::RefractiveIndex(*w, 0.1, n, 0.5);
    EXPECT_EQ(n, 1.6);
    EXPECT_EQ(w->ProfileN1, 1.6);
}

TEST_F(Inhom, ThreeLayerProfileKeepsItsFirstTransition)
{
    auto* d = w->dlogInhomSphere;
    d->opt3Layer->setChecked(true);
    double n = 0;
    // 0.45 lies beyond ProfileR2 = 0.3, so the lookup goes past the first transition, whose radii
    // and indices must still be intact afterwards.
    particles::RefractiveIndex(*w, 0.45, n, 0.65);
    EXPECT_NEAR(n, 1.45, 1e-12);
    EXPECT_EQ(w->ProfileR1, 0.1);
    EXPECT_EQ(w->ProfileR2, 0.3);
    EXPECT_EQ(w->ProfileN1, 1.8);
    EXPECT_EQ(w->ProfileN2, 1.6);
}

}  // namespace
