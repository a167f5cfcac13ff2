// The approximate methods in the real window: each draws the default angle graph, a long ray
// run ends soon after a scripted Stop, and bad entries are refused before anything is computed.
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>

#include "app/Widgets.h"
#include "debye/Dialogs.h"
#include "fixture.h"
#include "platform/Colour.h"
#include "rayoptics/Dialogs.h"
#include "run/Run.h"
#include "selection/Selection.h"
#include "stop_probe.h"

namespace e2e {
namespace {

class RayMethods : public Session {
protected:
    bool press()
    {
        dialogs->calls.clear();
        w->cmdNewPlot->click();
        return w->SetupState == 0 && w->PlotType != 4;
    }
    double sumS1() const
    {
        double s = 0;
        for (int j = w->CalcFirst; j <= w->CalcLast && j < int(w->S1Amp.size()); ++j)
            s += std::hypot(w->S1Amp[j][0], w->S1Amp[j][1]);
        return s;
    }
};

TEST_F(RayMethods, EachMethodDrawsTheDefaultAngleGraph)
{
    start();
    specialMode();
    type(w->txtRefractImag, "0");  // the small-sphere limit takes a real index here
    for (const char* method : {"Rayleigh", "Diffraction", "Descartes", "Young", "Diffraction new", "Resonant waves",
                               "Aperture", "van de Hulst"}) {
        SCOPED_TRACE(method);
        choose(w->cboType, method);
        type(w->txtRadius, QString(method) == "Rayleigh" ? "0.01" : "10");
        if (QString(method) == "Descartes" || QString(method) == "Young") choose(w->cboRays, "2");
        // The aperture model fills the forward half only; its worked example looks backwards.
        if (QString(method) == "Aperture") type(w->txtXmin, "0"), type(w->txtXmax, "180");
        ASSERT_TRUE(press()) << (dialogs->lastMessage() ? dialogs->lastMessage()->prompt.toStdString() : "");
        for (const auto& m : dialogs->messages())
            ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
        EXPECT_GT(sumS1(), 0);
        EXPECT_GT(countColour(platform::vbBlack) + countColour(platform::vbRed) + countColour(platform::vbBlue), 0);
        savePicture(QString("ray_methods_%1.png").arg(QString(method).replace(' ', '_')));
    }
}

TEST_F(RayMethods, YoungStopsAtItsFirstRays)
{
    start();
    choose(w->cboType, "Young");
    w->cboRays->setCurrentText("-10");
    type(w->txtRadius, "1000");
    // Stopped at its first rays: the run's own count of rays done shows it went no further.
    e2e::StopProbe probe(*w, [&] { return w->RunInProgress && !w->cmdStop->isHidden() && w->ProgressDone >= 5; });
    probe.press = [&] { w->cmdStop->click(); };  // the scripted dialogs answer Yes
    w->cmdNewPlot->click();
    probe.end();
    probe.expectEndedAtOnce();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(w->RunCompleted);
    EXPECT_FALSE(w->RunInProgress);
    EXPECT_EQ(w->SetupState, app::RecalcNeeded);
    EXPECT_TRUE(w->cmdStop->isHidden());
}

TEST_F(RayMethods, ApertureWithoutASourceIsRefusedBeforeTheRun)
{
    start();
    specialMode();
    choose(w->cboType, "Aperture");
    ASSERT_TRUE(press());
    const auto curve = w->Curve1;
    const auto s1 = w->S1Amp;
    const QImage picture = w->canvas().image().copy();
    for (const char* bad : {"0", "0.4", "-3", "abc"}) {
        SCOPED_TRACE(bad);
        type(w->txtAngle, bad);
        press();
        ASSERT_EQ(dialogs->messages().size(), 1u);
        EXPECT_EQ(dialogs->lastMessage()->prompt, "The number of sources must be at least 1");
        EXPECT_EQ(app::BackColorOf(w->txtAngle), platform::vbRed);
        EXPECT_EQ(w->Curve1, curve);
        EXPECT_EQ(w->S1Amp, s1);
        EXPECT_TRUE(w->canvas().image() == picture);
    }
    type(w->txtAngle, "2");
    EXPECT_TRUE(press());
}

TEST_F(RayMethods, MultipleWithNothingTickedSaysSoOnceAndStops)
{
    start();
    choose(w->cboType, "Young");
    {
        const QSignalBlocker block(w->cboRays);
        w->cboRays->setCurrentText("Multiple");
    }
    std::fill(w->RaySelected.begin(), w->RaySelected.end(), 0);
    w->RayCount = 0;
    w->dlogP->chkDiffraction->setChecked(false);
    EXPECT_FALSE(press());
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->lastMessage()->prompt, "No rays selected");
    EXPECT_EQ(dialogs->lastMessage()->title, "Error");
    EXPECT_EQ(w->SetupState, app::RecalcNeeded);
    // Ticked orders are traced.
    w->RaySelected[2] = 1;
    w->RayP = 50;
    EXPECT_TRUE(press());
    EXPECT_GT(sumS1(), 0);
}

TEST_F(RayMethods, TheGeometricalOpticsDialogChoosesTheFamilies)
{
    start();
    expertMode();
    choose(w->cboType, "Young");
    choose(w->cboRays, "2");
    // The dialog comes before the run; choose the type B rays (the outer branch only).
    dialogs->onModal = [this](QDialog* d) {
        if (d == w->dlogGO) w->dlogGO->optRayB->setChecked(true);
        d->hide();
    };
    EXPECT_TRUE(press());
    EXPECT_EQ(dialogs->count(platform::ScriptedDialogs::Kind::Modal), 1);
    // The description of the calculation names the choice.
    selection::DebyeLabel(*w);
    EXPECT_TRUE(w->windowTitle().contains("(Type B)")) << w->windowTitle().toStdString();
    // The outer branch of p = 2 runs from the rainbow ray (137.9 degrees) to the grazing ray
    // (165.6 degrees) and no further.
    const int at150 = int(std::lround(150 / 0.1)) + 1, at170 = int(std::lround(170 / 0.1)) + 1;
    EXPECT_NE(w->S1Amp[at150][0], 0);
    EXPECT_EQ(w->S1Amp[at170][0], 0);
    EXPECT_EQ(w->S1Amp[at170][1], 0);
}

}  // namespace
}  // namespace e2e
