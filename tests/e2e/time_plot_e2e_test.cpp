// The time-delay overlays in the real window: the impulse-response map replotted with "Time
// plot" ticked shows the dialog, whose two commands draw over all three panels and take their
// drawing away again when pressed a second time.
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include "app/App.h"
#include "fixture.h"
#include "graph/Graph.h"
#include "run/Codes.h"
#include "selection/GraphFamily.h"
#include "timedomain/Dialogs.h"

namespace e2e {
namespace {

class TimePlotSession : public Session {
protected:
    void SetUp() override
    {
        Session::SetUp();
        start();
        // The developer keys reveal (and tick) "Time plot" in the pulse dialog.
        for (int key : w->ExpertKeyTable) {
            int k = key, s = 0;
            app::Form_KeyDown(*w, k, s);
        }
        choose(w->cboGraph, "Impulse response");
        ASSERT_EQ(w->GraphType, selection::FamilyImpulseResponse);
        choose(w->dlogImpulse->cboFFT, "1024");
        type(w->dlogImpulse->txtWavelength, "0.65");
        ASSERT_GT(w->TimeStep, 0);
        type(w->txtF9_step, "100");
        // The map of a 10 um water-like drop over the rainbow angles, computed by New plot.
        type(w->txtRefractMedium, "1");
        type(w->txtRadius, "10");
        type(w->txtXmin, "120");
        type(w->txtXmax, "180");
        QComboBox* c = w->cboStep;
        if (c->isEditable()) c->setEditText("0.5");
        else {
            if (c->findText("0.5") < 0) c->addItem("0.5");
            c->setCurrentIndex(c->findText("0.5"));
        }
        w->SetupState = 1;
        w->cmdNewPlot->click();
        ASSERT_EQ(w->ImpulseReady, 1) << "the impulse-response run did not complete";
        ASSERT_TRUE(dialogs->messages().empty());
        ASSERT_EQ(w->CalcType, run::MethodMie);
    }
    int changedIn(const QImage& before, int panel)
    {
        const QImage& now = w->canvas().image();
        const int x0 = platform::Canvas::toPixel(panel * w->PanelWidth + w->GraphLeft);
        const int x1 = platform::Canvas::toPixel((panel + 1) * w->PanelWidth);
        const int y0 = platform::Canvas::toPixel(w->GraphTop), y1 = platform::Canvas::toPixel(w->GraphHeight);
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += now.pixel(x, y) != before.pixel(x, y);
        return n;
    }
};

TEST_F(TimePlotSession, ReplotShowsTheDialogAndItsOverlaysComeAndGo)
{
    ASSERT_TRUE(w->dlogImpulse->chkTimeDelay->isChecked());
    const int shown = dialogs->count(platform::ScriptedDialogs::Kind::Modeless);
    graph::cmdReplot_Click(*w);
    auto* d = w->dlogTimePlot;
    EXPECT_EQ(dialogs->count(platform::ScriptedDialogs::Kind::Modeless), shown + 1);
    EXPECT_EQ(dialogs->calls.back().dialog, d);
    const QImage map = w->canvas().image().copy();

    // The map's angles run from 120 to 180 degrees: the rainbow rays of p = 2 lie there.
    d->txtRaysGO->setText("2");
    d->cmdGO->click();
    savePicture("time_plot_rays.png");
    for (int panel = 0; panel < 3; ++panel) EXPECT_GT(changedIn(map, panel), 50) << panel;
    d->cmdGO->click();
    EXPECT_EQ(w->canvas().image(), map);

    d->cmdGO->click();
    const QImage rays = w->canvas().image().copy();
    d->cmdSW->click();
    savePicture("time_plot_surface_wave.png");
    for (int panel = 0; panel < 3; ++panel) EXPECT_GT(changedIn(rays, panel), 20) << panel;
    d->cmdSW->click();
    EXPECT_EQ(w->canvas().image(), rays);
    EXPECT_TRUE(dialogs->messages().empty());

    // A new replot draws the map without the overlay; a new gap then draws only the new curve.
    graph::cmdReplot_Click(*w);
    EXPECT_EQ(w->canvas().image(), map);
    d->txtGap->setText("300");
    emit d->txtGap->editingFinished();
    EXPECT_NE(w->canvas().image(), map);
    d->cmdGO->click();
    EXPECT_EQ(w->canvas().image(), map);
}

}  // namespace
}  // namespace e2e
