// What a run leaves on the window of a small display (1280 x 800): no text printed over another
// (the caption block of the polar plot and its angle labels, the beam caption after Overplot,
// the angle labels of a chromaticity track, the logo of a Lee diagram), the chromaticity
// diagram's axis numbers standing, and the controls of the set-up whole and captioned: the steps
// box of a map, the radius label of a distribution run, the particle frame behind a dialog of the
// set-up and the sky window's menus.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTimer>

#include <functional>
#include <string>

#include "debye/Dialogs.h"
#include "fixture.h"
#include "simulation/Window.h"

namespace e2e {
namespace {

class SmallDisplay : public Session {
protected:
    void SetUp() override
    {
        Session::SetUp();
        app::startupEnvironment().displaySize = QSize(1280, 800);
        w->resize(1280, 760);
        w->canvas().Resize(1280 * platform::TwipsPerPixel, 741 * platform::TwipsPerPixel);
        start();
    }

    // "a" printed over "b" for every text overprinted since the log started, where `keep` holds
    // for both.
    std::string overprints(const std::function<bool(const QString&)>& keep = nullptr) const
    {
        const auto& log = w->canvas().textLog();
        std::string out;
        for (const auto& [k, under] : log.overprints) {
            const QString &a = log.printed[k].text, &b = log.printed[under].text;
            if (keep && (!keep(a) || !keep(b))) continue;
            out += "\"" + a.toStdString() + "\" over \"" + b.toStdString() + "\"; ";
        }
        return out;
    }
    void newPlot()
    {
        w->cmdNewPlot->click();
        ASSERT_EQ(w->SetupState, app::GraphCurrent)
            << (dialogs->lastMessage() ? dialogs->lastMessage()->prompt.toStdString() : "");
    }
};

TEST_F(SmallDisplay, PolarCaptionBlockLeavesTheAngleLabels)
{
    w->mnuPolarPlot->setChecked(true);
    w->canvas().LogTexts(true);
    newPlot();
    // The exponent of |S(0)|² stands on its line by design.
    EXPECT_EQ(overprints([](const QString& t) { return t != "2"; }), "");
}

TEST_F(SmallDisplay, BeamCaptionIsReplacedByOverplot)
{
    w->mnuGaussian->trigger();
    ASSERT_TRUE(w->mnuGaussian->isChecked());
    newPlot();
    w->canvas().LogTexts(true);
    type(w->txtRadius, "3");
    w->cmdOverPlot->click();
    EXPECT_EQ(overprints([](const QString& t) { return t.startsWith("x0 = "); }), "");
}

TEST_F(SmallDisplay, ChromaticityTrackKeepsItsAxisAndReadableLabels)
{
    choose(w->cboGraph, "CIE plot");
    setListText(w->cboWave, "10");
    type(w->txtXmin, "137");
    type(w->txtXmax, "145");
    setListText(w->cboStep, "0.01");
    w->canvas().LogTexts(true);
    newPlot();
    // The angle labels of the tracks (137 to 145 degrees) stand clear of each other.
    auto angleLabel = [](const QString& t) {
        bool number = false;
        const double v = t.trimmed().toDouble(&number);
        return number && v >= 137 && v <= 145;
    };
    EXPECT_EQ(overprints(angleLabel), "");
    // The x axis keeps its numbers under the diagram.
    const auto& log = w->canvas().textLog();
    int axisNumbers = 0;
    for (std::size_t k : log.standing) {
        const auto& t = log.printed[k];
        if (t.box.top() > 11000 && t.box.top() < 11300 && (t.text.trimmed() == ".4" || t.text.trimmed() == ".8"))
            ++axisNumbers;
    }
    EXPECT_EQ(axisNumbers, 2) << "the numbers of the x axis were erased";
    // The wavelengths of the locus stand inside the axes, out of the rows of the axis numbers.
    std::string outside;
    for (std::size_t k : log.standing) {
        const auto& t = log.printed[k];
        bool number = false;
        const int nm = t.text.trimmed().toInt(&number);
        if (!number || nm < 400 || nm > 660 || nm % 20 != 0) continue;
        if (t.box.center().x() < 1000 || t.box.center().y() > 11000) outside += t.text.trimmed().toStdString() + " ";
    }
    EXPECT_EQ(outside, "") << "locus labels in the rows of the axis numbers";
}

TEST_F(SmallDisplay, LeeDiagramCarriesOneLogoPerPanel)
{
    choose(w->cboGraph, "Lee diagram: radius");
    w->canvas().LogTexts(true);
    newPlot();
    const auto& log = w->canvas().textLog();
    int logos = 0;
    for (const auto& t : log.printed) logos += t.text == w->LogoText;
    EXPECT_EQ(logos, 3);
    EXPECT_EQ(overprints(), "");
}

TEST_F(SmallDisplay, MapStepsBoxHasItsCaption)
{
    for (const char* graph : {"Map: angle v. radius", "Map: angle v. RI of sphere", "Map: angle v. wavelength"}) {
        SCOPED_TRACE(graph);
        choose(w->cboGraph, graph);
        ASSERT_FALSE(w->txtF9_step->isHidden());
        EXPECT_FALSE(w->Label35->isHidden());
        EXPECT_EQ(w->Label35->text(), "No. of steps");
    }
}

TEST_F(SmallDisplay, RadiusOfADistributionRunLiesOnNoControl)
{
    w->optDisp->click();
    QRect seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!w->lblRadiusDisp->isHidden()) seen = w->lblRadiusDisp->geometry();
    });
    poll.start(0);
    newPlot();
    poll.stop();
    ASSERT_FALSE(seen.isEmpty()) << "the radius was not shown during the run";
    for (QWidget* c : w->canvasWidget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c == w->lblRadiusDisp || c->isHidden() || c->geometry().isEmpty()) continue;
        EXPECT_FALSE(c->geometry().intersects(seen)) << "the radius label lies on " << c->objectName().toStdString();
    }
}

TEST_F(SmallDisplay, DialogOfTheSetUpShowsTheParticleFrameWhole)
{
    choose(w->cboGraph, "Lee diagram: radius");
    newPlot();
    bool shown = false;
    dialogs->onModal = [&](QDialog* d) {
        if (d != w->dlogIntensity) return d->hide();
        shown = true;
        for (QWidget* c : std::initializer_list<QWidget*>{w->txtRmax, w->txtRstep, w->Label24, w->Label25})
            EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString() << " of the Lee diagram behind the dialog";
        EXPECT_EQ(w->Label7->text(), QString("Radius (") + QChar(0xB5) + "m)");
        d->hide();
    };
    choose(w->cboGraph, "Intensity v. scattering angle");
    EXPECT_TRUE(shown) << "the intensity dialog was not shown";
}

// The unit dialog of the intensity graph chosen after a sweep: asked once, over the angle frame
// with its range, not over the sweep's radius frame.
TEST_F(SmallDisplay, UnitDialogAfterASweepComesOnceOverTheAngleFrame)
{
    choose(w->cboGraph, "Qext/Qsca/Qabs v. radius");
    setListText(w->cboStep, "6");
    newPlot();
    int shown = 0;
    dialogs->onModal = [&](QDialog* d) {
        if (d == w->dlogIntensity) {
            ++shown;
            EXPECT_EQ(w->Frame2->title(), "Angle scale");
            EXPECT_EQ(w->txtXmin->text(), "0");
            EXPECT_EQ(w->txtXmax->text(), "180");
            EXPECT_EQ(w->Label7->text(), QString("Radius (") + QChar(0xB5) + "m)");
        }
        d->hide();
    };
    choose(w->cboGraph, "Intensity v. scattering angle");
    dialogs->onModal = nullptr;
    EXPECT_EQ(shown, 1);
}

// The polar plot of the Debye analysis stands whole on the canvas.
TEST_F(SmallDisplay, DebyeAnalysisPolarPlotStandsWholeOnTheCanvas)
{
    expertMode();
    choose(w->cboGraph, "Debye analysis");
    w->dlogDebyeSeq->cboN2->setEditText("20");
    newPlot();
    // The angle labels stand a little outside the circle.
    EXPECT_LE(w->PolarCentreX + 1.1 * w->PolarRadius, w->canvas().Width());
}

TEST_F(SmallDisplay, SkyWindowShowsNoEmptyMenu)
{
    auto emptyShown = [&] {
        std::string out;
        for (QAction* a : w->Form2->menuBar()->actions()) {
            QMenu* m = a->menu();
            if (!m || !a->isVisible()) continue;
            bool any = false;
            for (QAction* item : m->actions()) any = any || item->isVisible();
            if (!any) out += m->title().toStdString() + " ";
        }
        return out;
    };
    EXPECT_EQ(emptyShown(), "");
    expertMode();
    ASSERT_TRUE(w->mnuVariableR->isVisible()) << "the expert mode did not show the options";
    EXPECT_EQ(emptyShown(), "");
    EXPECT_TRUE(w->Form2->mnuOptions->menuAction()->isVisible()) << "the developer options have no menu";
}

}  // namespace
}  // namespace e2e
