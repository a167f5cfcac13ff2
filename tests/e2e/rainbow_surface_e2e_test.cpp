// "Young mod", "Young + Airy", "Surface wave" and "Huygens" in the real window: each draws the
// p = 2 angle graph; the surface-wave menu keeps its radio groups; the refusals of what the
// surface waves and the wavefront method cannot take leave the last graph alone; a long wavefront
// run ends soon after a scripted Stop; the Debye series with the surface-wave subtraction runs.
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cmath>

#include "app/Widgets.h"
#include "fixture.h"
#include "platform/Colour.h"
#include "run/Run.h"
#include "stop_probe.h"

namespace e2e {
namespace {

class RainbowMethods : public Session {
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
    void expectDrawn(const QString& picture)
    {
        for (const auto& m : dialogs->messages())
            ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
        EXPECT_GT(sumS1(), 0);
        EXPECT_TRUE(std::isfinite(sumS1()));
        EXPECT_GT(countColour(platform::vbBlack) + countColour(platform::vbRed) + countColour(platform::vbBlue), 0);
        savePicture(picture);
    }
    // Refuses with one message and a red box; the last graph and results stay.
    void expectRefused(QWidget* box, const QString& text)
    {
        const auto curve = w->Curve1;
        const auto s1 = w->S1Amp;
        const QImage picture = w->canvas().image().copy();
        press();
        ASSERT_EQ(dialogs->messages().size(), 1u);
        EXPECT_EQ(dialogs->lastMessage()->prompt, text);
        EXPECT_EQ(app::BackColorOf(box), platform::vbRed);
        EXPECT_EQ(w->Curve1, curve);
        EXPECT_EQ(w->S1Amp, s1);
        EXPECT_TRUE(w->canvas().image() == picture);
    }
};

TEST_F(RainbowMethods, EachMethodDrawsThePrimaryBow)
{
    start();
    specialMode();
    type(w->txtRefractImag, "0");
    for (const char* method : {"Young mod", "Young + Airy", "Surface wave", "Huygens"}) {
        SCOPED_TRACE(method);
        choose(w->cboType, method);
        choose(w->cboRays, "2");
        type(w->txtRadius, "100");
        if (QString(method) == "Huygens") type(w->txtAngle, "500");
        ASSERT_TRUE(press()) << (dialogs->lastMessage() ? dialogs->lastMessage()->prompt.toStdString() : "");
        expectDrawn(QString("rainbow_%1.png").arg(QString(method).replace(' ', '_').replace('+', 'p')));
    }
}

TEST_F(RainbowMethods, SurfaceWaveMenuAndRefusals)
{
    start();
    choose(w->cboType, "Surface wave");
    choose(w->cboRays, "2");
    type(w->txtRefractImag, "0");
    EXPECT_TRUE(w->mnuSurfaceWave->isVisible());
    EXPECT_TRUE(w->mnuSurfaceBoth->isChecked());
    // The path items are a radio group; a click on the marked one keeps it marked.
    w->mnuSurfaceShort->trigger();
    EXPECT_TRUE(w->mnuSurfaceShort->isChecked());
    EXPECT_FALSE(w->mnuSurfaceBoth->isChecked());
    w->mnuSurfaceShort->trigger();
    EXPECT_TRUE(w->mnuSurfaceShort->isChecked());
    w->mnuLock->trigger();
    EXPECT_TRUE(w->mnuLock->isChecked());
    EXPECT_FALSE(w->mnuKhare->isChecked());
    w->mnuNussenzveig->trigger();
    EXPECT_TRUE(w->mnuNussenzveig->isChecked());
    EXPECT_FALSE(w->mnuLock->isChecked());
    w->mnuKhare->trigger();
    EXPECT_TRUE(w->mnuKhare->isChecked());
    ASSERT_TRUE(press());
    expectDrawn("rainbow_Surface_wave_short.png");
    // Only the angles beyond the emergence of the last chord (165.6 degrees) are lit.
    for (int j = w->CalcFirst + 1; j < w->CalcLast && (j - 1) * w->AngleStep * 180 / 3.14159265358979 < 165; ++j)
        ASSERT_EQ(std::hypot(w->S1Amp[j][0], w->S1Amp[j][1]), 0) << j;

    w->cboQmin->setEditText("0.4");
    expectRefused(w->cboQmin, "Jmin must be >=1");
    w->cboQmin->setEditText("1");
    app::SetBackColor(w->cboQmin, platform::vbWhite);
    type(w->txtRefractReal, "1");
    expectRefused(w->txtRefractReal, "Surface wave calculations need a refractive index above 1");
    type(w->txtRefractReal, "1.333");
    w->cboRays->setCurrentText("171");
    expectRefused(w->cboRays, "Surface wave calculations are valid only for p <= 170");
}

TEST_F(RainbowMethods, HuygensRefusesNoRaysAndStopsSoonAfterTheScriptedStop)
{
    start();
    specialMode();
    choose(w->cboType, "Huygens");
    choose(w->cboRays, "2");
    type(w->txtRefractImag, "0");
    type(w->txtRadius, "100");
    type(w->txtAngle, "50");
    ASSERT_TRUE(press());
    type(w->txtAngle, "0.4");
    expectRefused(w->txtAngle, "The number of rays must lie between 1 and 100000000");

    type(w->txtAngle, "5000");
    // Stopped at its first rays: the run's own count of rays done shows it went no further.
    e2e::StopProbe probe(*w, [&] { return w->RunInProgress && !w->cmdStop->isHidden() && w->ProgressDone >= 5; });
    probe.press = [&] { w->cmdStop->click(); };  // the scripted dialogs answer Yes
    w->cmdNewPlot->click();
    probe.end();
    probe.expectEndedAtOnce();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(w->RunCompleted);
    EXPECT_FALSE(w->RunInProgress);
}

TEST_F(RainbowMethods, DebyeSeriesWithTheSurfaceWaveSubtraction)
{
    start();
    specialMode();
    choose(w->cboType, "Debye");
    choose(w->cboRays, "2");
    type(w->txtRefractImag, "0");
    type(w->txtRadius, "20");
    ASSERT_TRUE(press());
    const auto whole = w->S1Amp;
    w->mnuSWsub->trigger();
    ASSERT_TRUE(w->mnuSWsub->isChecked());
    ASSERT_TRUE(press()) << (dialogs->lastMessage() ? dialogs->lastMessage()->prompt.toStdString() : "");
    expectDrawn("rainbow_Debye_minus_rays.png");
    // Between the bow and the grazing ray (150 degrees) the rays describe the term: little is left.
    const int j = int(std::lround(150 / (w->AngleStep * 180 / 3.14159265358979))) + 1;
    ASSERT_LT(j, int(whole.size()));
    EXPECT_LT(std::hypot(w->S1Amp[j][0], w->S1Amp[j][1]), 0.2 * std::hypot(whole[j][0], whole[j][1]));
}

}  // namespace
}  // namespace e2e
