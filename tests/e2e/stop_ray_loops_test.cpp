// "Stop calculation" in the ray methods' own long loops: the geometrical-optics loop over the
// orders of many rays and the aperture model's loop over its sources. Each run is far too long
// to finish while the test lasts; Stop at its first yield must end it with next to nothing done
// after the stop, the inputs free again and nothing offered as finished.
#include "fixture.h"
#include "stop_probe.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "run/Codes.h"
#include "run/Run.h"

namespace e2e {
namespace {

class RayLoopStop : public Session {
protected:
    void everyAngle()
    {
        type(w->txtXmin, "0");
        type(w->txtXmax, "180");
        setListText(w->cboStep, "0.1");
    }
    // Stops the run at its first yield and checks what it left.
    void expectStoppedAtOnce()
    {
        e2e::StopProbe probe(*w, [&] { return w->RunInProgress && !w->cmdStop->isHidden(); });
        probe.press = [&] { w->cmdStop->click(); };  // answered Yes by the script
        w->SetupState = app::RecalcNeeded;
        w->cmdNewPlot->click();
        probe.end();
        for (const auto& m : dialogs->messages())
            if (m.prompt != "Do you want to stop the calculation?" && m.title != "Long calculation !")
                ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
        probe.expectEndedAtOnce();
        if (::testing::Test::HasFatalFailure()) return;
        EXPECT_FALSE(w->RunCompleted);
        EXPECT_FALSE(w->RunInProgress);
        EXPECT_EQ(w->LockDepth, 0);
        EXPECT_TRUE(w->cmdStop->isHidden());
        EXPECT_TRUE(w->cmdNewPlot->isEnabled());
        EXPECT_EQ(w->SetupState, app::RecalcNeeded);
    }
};

// Fifty orders of a 1 mm drop over 1801 angles.
TEST_F(RayLoopStop, GeometricalOpticsOrderLoop)
{
    start();
    choose(w->cboType, "Descartes");
    w->cboRays->setCurrentText("-50");
    type(w->txtRadius, "1000");
    everyAngle();
    expectStoppedAtOnce();
}

// A hundred thousand sources on the aperture over 1801 angles.
TEST_F(RayLoopStop, ApertureSourceLoop)
{
    start();
    specialMode();
    choose(w->cboType, "Aperture");
    type(w->txtAngle, "100000");
    type(w->txtRadius, "1000");
    everyAngle();
    expectStoppedAtOnce();
}

}  // namespace
}  // namespace e2e
