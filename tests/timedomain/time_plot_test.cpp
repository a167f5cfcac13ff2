// The dialog "Time plot" and its overlays on a map whose picture and panel geometry the test
// sets up itself: exclusive-or drawing that a second pass removes, the ticks of the step, the
// gap, the refused settings and the surface-wave legs.
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

#include "../app/fixture.h"
#include "app/App.h"
#include "app/Widgets.h"
#include "coated/Dialogs.h"
#include "particles/Dialogs.h"
#include "particles/Particles.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "run/Codes.h"
#include "timedomain/Dialogs.h"
#include "timedomain/TimeDomain.h"

namespace {

class TimePlotTest : public AppWindowTest {
protected:
    void SetUp() override
    {
        AppWindowTest::SetUp();
        app::Form_Load(*w);
        d = w->dlogTimePlot;
        // Three panels of 400 x 300 pixels over a patterned map, times 0..300 fs, angles 0..180.
        w->canvas().Resize(16000, 9000);
        w->GraphLeft = 1000;
        w->PanelWidth = 5000;
        w->GraphTop = 1500;
        w->GraphHeight = 6000;
        w->XMin = 0;
        w->XMax = 180;
        w->txtF9_min->setText("0");
        w->txtF9_max->setText("300");
        auto& c = w->canvas();
        c.DrawMode = platform::vbCopyPen;
        for (int panel = 0; panel < 3; ++panel)
            for (int band = 0; band < 10; ++band)
                c.FilledBox(1000 + panel * 5000 + band * 400, 1500, 1400 + panel * 5000 + band * 400, 6000,
                            platform::RGB(20 * band, 255 - 20 * band, 60 * panel));
        w->CalcType = run::MethodMie;
        w->MeanRadius = 10;
        w->SphereRIReal = 1.333;
        w->MediumRI = 1;
        map = c.image().copy();
    }
    const QImage& picture() { return w->canvas().image(); }
    // Pixels that differ from the map inside panel p.
    int changed(int panel)
    {
        int n = 0;
        for (int y = 100; y < 400; ++y)
            for (int x = 66 + panel * 333; x < 333 + panel * 333; ++x) n += picture().pixel(x, y) != map.pixel(x, y);
        return n;
    }
    // Whether a pixel within `reach` pixels of the point differs from the map.
    bool changedAt(double xTwips, double yTwips, int reach = 2)
    {
        const int x0 = platform::Canvas::toPixel(xTwips), y0 = platform::Canvas::toPixel(yTwips);
        for (int y = y0 - reach; y <= y0 + reach; ++y)
            for (int x = x0 - reach; x <= x0 + reach; ++x)
                if (picture().pixel(x, y) != map.pixel(x, y)) return true;
        return false;
    }
    int messages() { return int(dialogs->messages().size()); }
    // A straight slanted table: ray j at 0.3 j fs and 0.18 j degrees.
    void slantedTable()
    {
        timedomain::RayDelayTable t;
        t.DelayAngle.resize(1001);
        t.DelayTime.resize(1001);
        for (int j = 0; j <= 1000; ++j) t.DelayTime[j] = 0.3 * j, t.DelayAngle[j] = 0.18 * j;
        t.radius = 10;
        w->DelayTable = t;
    }
    static double xOf(double t) { return 1000 + t / 300 * 4000; }
    static double yOf(double theta) { return 1500 + theta / 180 * 4500; }

    timedomain::dlogTimePlot* d = nullptr;
    QImage map;
};

TEST_F(TimePlotTest, DialogHoldsItsControlsWithTheirDefaults)
{
    EXPECT_EQ(d->windowTitle(), "Time plot");
    EXPECT_EQ(d->txtRaysGO->text(), "1");
    EXPECT_EQ(d->txtQ->text(), "0");
    EXPECT_EQ(d->txtB->text(), "2");
    EXPECT_FALSE(d->txtQ->isVisibleTo(d));
    EXPECT_FALSE(d->chkNS->isChecked());
    EXPECT_EQ(entries(d->cboStep), QStringList({"0.1", "0.01"}));
    EXPECT_EQ(d->cboStep->currentText(), "0.1");
    EXPECT_EQ(d->txtGap->text(), "100");
    EXPECT_EQ(d->chkValues->text(), "Values");
    EXPECT_TRUE(d->chkValues->isChecked());
    EXPECT_EQ(d->txtRI_Surface->text(), "1");
    EXPECT_EQ(d->cmdGO->text(), "Geometrical optics");
    EXPECT_EQ(d->cmdSW->text(), "Surface wave");
    EXPECT_EQ(d->CancelButton->text(), "Cancel");
    d->show();
    d->CancelButton->click();
    EXPECT_FALSE(d->isVisible());
}

TEST_F(TimePlotTest, GeometricalOpticsDrawsOnEveryPanelAndASecondRunRemovesIt)
{
    d->txtRaysGO->setText("2");
    const int shown = dialogs->count(platform::ScriptedDialogs::Kind::Modeless);
    d->cmdGO->click();
    EXPECT_EQ(w->DelayTable.DelayLastIndex, 1000);
    EXPECT_EQ(w->CurrentP, 2);
    for (int panel = 0; panel < 3; ++panel) EXPECT_GT(changed(panel), 50) << panel;
    // The axis ray of p = 2 arrives at 180 degrees after 4an / c.
    EXPECT_TRUE(changedAt(xOf(177.7333), yOf(180) - 30));
    EXPECT_EQ(w->canvas().DrawMode, platform::vbCopyPen);
    EXPECT_EQ(w->canvas().ForeColor, platform::vbBlack);
    // The dialog was hidden for the run and shown again beside the window.
    EXPECT_EQ(dialogs->count(platform::ScriptedDialogs::Kind::Modeless), shown + 1);
    d->cmdGO->click();
    EXPECT_EQ(picture(), map);
    EXPECT_EQ(messages(), 0);
}

TEST_F(TimePlotTest, GapDecidesWhichRaysAreJoined)
{
    // Five rays close together and no tick among them: only segments can show.
    timedomain::RayDelayTable t;
    t.DelayAngle.assign(1001, timedomain::kNoRay);
    t.DelayTime.assign(1001, timedomain::kNoRay);
    for (int j = 1; j <= 5; ++j) t.DelayTime[j] = 100 + 2 * j, t.DelayAngle[j] = 90 + j;
    w->DelayTable = t;
    d->txtGap->setText("0");
    timedomain::TimePlotDisplay(*w);
    EXPECT_EQ(picture(), map);
    d->txtGap->setText("1000");
    timedomain::TimePlotDisplay(*w);
    EXPECT_GT(changed(0), 5);
    EXPECT_GT(changed(2), 5);
}

TEST_F(TimePlotTest, NewGapReplacesTheOverlayWholly)
{
    d->txtRaysGO->setText("1");
    d->cmdGO->click();
    const QImage withOld = picture().copy();
    d->txtGap->setText("20");
    emit d->txtGap->editingFinished();
    EXPECT_NE(picture(), withOld);
    // What remains is the overlay of the new gap alone: drawing it once more restores the map.
    timedomain::TimePlotDisplay(*w);
    EXPECT_EQ(picture(), map);
}

TEST_F(TimePlotTest, TicksFollowTheStep)
{
    slantedTable();
    d->txtGap->setText("0");
    d->chkValues->setChecked(false);
    timedomain::TimePlotDisplay(*w);
    // "0.1": a tick every 100 rays, none between.
    EXPECT_TRUE(changedAt(xOf(30), yOf(18)));
    EXPECT_FALSE(changedAt(xOf(15), yOf(9), 3));
    timedomain::TimePlotDisplay(*w);
    ASSERT_EQ(picture(), map);
    d->cboStep->setCurrentText("0.01");
    timedomain::TimePlotDisplay(*w);
    EXPECT_TRUE(changedAt(xOf(15), yOf(9)));
    EXPECT_TRUE(changedAt(xOf(3), yOf(1.8)));
    // The first ticks of the fan stand across the curve as well (the chord to ray 30).
    timedomain::TimePlotDisplay(*w);
    ASSERT_EQ(picture(), map);
    d->chkValues->setChecked(true);
    d->cboStep->setCurrentText("0.1");
    timedomain::TimePlotDisplay(*w);
    // The label of b = 0.2 stands left of ray 200.
    bool label = false;
    for (double dx = 300; dx < 600 && !label; dx += 15)
        for (double dy = -100; dy < 100 && !label; dy += 15) label = changedAt(xOf(60) - dx, yOf(36) + dy);
    EXPECT_TRUE(label);
}

TEST_F(TimePlotTest, TableOutsideTheWindowDrawsNothingAndRestoresThePen)
{
    w->txtF9_min->setText("1000");
    w->txtF9_max->setText("2000");
    auto& c = w->canvas();
    c.DrawMode = platform::vbXorPen;
    c.DrawStyle = platform::vbDash;
    c.ForeColor = platform::vbRed;
    d->cmdGO->click();
    EXPECT_EQ(picture(), map);
    EXPECT_EQ(c.DrawMode, platform::vbCopyPen);
    EXPECT_EQ(c.DrawStyle, platform::vbSolid);
    EXPECT_EQ(c.ForeColor, platform::vbBlack);
}

TEST_F(TimePlotTest, RefusedSettingsTurnTheirBoxRedWithOneMessageAndDrawNothing)
{
    auto* coat = w->dlogCoatedSphere;
    const struct {
        int method;
        QLineEdit* box;
        const char* text;
        QWidget* red;
        bool surfaceWave;
    } cases[] = {
        {run::MethodMie, d->txtRaysGO, "-1", d->txtRaysGO, false},
        {run::MethodCoatedSphere, d->txtQ, "-2", d->txtQ, false},
        {run::MethodCoatedSphere, coat->txtCoreRadius, "0", coat->txtCoreRadius, false},
        {run::MethodCoatedSphere, coat->txtRIcore, "0", coat->txtRIcore, false},
        {run::MethodMie, d->txtRI_Surface, "0", d->txtRI_Surface, true},
    };
    for (const auto& x : cases) {
        w->CalcType = x.method;
        const QString before = x.box->text();
        x.box->setText(x.text);
        const int n = messages();
        (x.surfaceWave ? d->cmdSW : d->cmdGO)->click();
        EXPECT_EQ(messages(), n + 1) << x.text;
        EXPECT_EQ(app::BackColorOf(x.red), platform::vbRed) << x.text;
        EXPECT_EQ(picture(), map) << x.text;
        x.box->setText(before);
    }
    // A tick step other than the two offered.
    w->CalcType = run::MethodMie;
    d->cboStep->setCurrentText("0.5");
    const int n = messages();
    d->cmdGO->click();
    EXPECT_EQ(messages(), n + 1);
    EXPECT_EQ(app::BackColorOf(d->cboStep), platform::vbRed);
    EXPECT_EQ(picture(), map);
}

TEST_F(TimePlotTest, LuneburgOfTheInhomogeneousDialog)
{
    auto* inhom = w->dlogInhomSphere;
    w->CalcType = run::MethodInhomogeneous;
    inhom->optLuneburg->setChecked(true);
    inhom->txtLB->setText("0.3");
    inhom->txtLC->setText("0");
    // C = 0 with B below 1/2 has no closed formula: refused, its box red.
    d->cmdGO->click();
    EXPECT_EQ(messages(), 1);
    EXPECT_EQ(app::BackColorOf(inhom->txtLC), platform::vbRed);
    // Its surface index sqrt(0.6) is below 1: the wave starts from the critical reflection.
    d->cmdSW->click();
    EXPECT_EQ(messages(), 1);
    EXPECT_GT(changed(1), 20);
    EXPECT_TRUE(changedAt(xOf(42.18), yOf(39.23), 4));  // the middle of the leg
    d->cmdSW->click();
    EXPECT_EQ(picture(), map);

    // The dialog's OK with "Time plot?" ticked runs the ray delays of its profile.
    inhom->txtLB->setText("1");
    inhom->txtLC->setText("1");
    inhom->chkTimePlot->setChecked(true);
    particles::dlogInhomSphere_OKButton_Click(*w);
    ASSERT_EQ(w->DelayTable.DelayLastIndex, 1000);
    EXPECT_NEAR(w->DelayTable.DelayTime[0], 85.6932, 1e-4);
    EXPECT_GT(changed(0), 100);
}

TEST_F(TimePlotTest, SurfaceWaveNeedsAPlaneWaveTable)
{
    d->cmdSW->click();
    ASSERT_EQ(messages(), 1);
    EXPECT_EQ(picture(), map);
    w->mnuGaussian->setChecked(true);
    d->cmdGO->click();
    const QImage curve = picture().copy();
    d->cmdSW->click();
    EXPECT_EQ(messages(), 2);
    EXPECT_EQ(picture(), curve);
    w->mnuGaussian->setChecked(false);
    d->txtRaysGO->setText("0");
    d->cmdGO->click();
    const QImage reflection = picture().copy();
    d->cmdSW->click();
    EXPECT_NE(picture(), reflection);
    // The leg from the forward direction at 66.67 fs, back up towards 180 degrees.
    EXPECT_TRUE(changedAt(xOf(66.6667 + 0.5818 * 90), yOf(90), 4));
    d->cmdSW->click();
    EXPECT_EQ(picture(), reflection);
    EXPECT_EQ(messages(), 2);
}

}  // namespace
