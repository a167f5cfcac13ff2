// The sky window in the real program: started hidden, filled by "Simulation" after a spectral
// run of the primary rainbow, drawn through a fisheye around the anti-solar point, and stopped
// by closing it or by the main window's Stop in the middle of a drawing.
#include <QAction>
#include <QImage>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <set>

#include "app/Widgets.h"
#include "fixture.h"
#include "run/Run.h"
#include "simulation/Simulation.h"
#include "simulation/Window.h"
#include "stop_probe.h"

namespace e2e {
namespace {

constexpr double kDeg = 3.14159265358979323846 / 180;

class SkyE2E : public Session {
protected:
    // 500 um drops on 30 wavelengths of the Lee sunlight, 130 to 145 degrees in steps of 0.05.
    void rainbowRun()
    {
        start();
        ASSERT_TRUE(w->Form2 != nullptr);
        EXPECT_EQ(w->Form2Loaded, 1);
        EXPECT_FALSE(w->Form2->isVisible());
        type(w->txtRadius, "500");
        type(w->cboWave->lineEdit(), "30");
        type(w->txtXmin, "130");
        type(w->txtXmax, "145");
        w->cboStep->setCurrentText("0.05");
        dialogs->calls.clear();
        w->SetupState = 1;
        w->cmdNewPlot->click();
        ASSERT_EQ(w->SetupState, 0);
        ASSERT_EQ(w->NumWavelengths, 30);
        ASSERT_TRUE(w->cmdSimulation->isEnabled());
        w->cmdSimulation->click();
        ASSERT_TRUE(w->Form2->isVisible());
        EXPECT_EQ(w->StoreColours, 1);
        EXPECT_FALSE(w->cmdSimulation->isEnabled());
        EXPECT_FALSE(w->mnuWindowSimulation->isEnabled());
        app::SetText(w->cboPoint, "Anti-solar point");
        app::SetText(w->cboView, "Equidistant fisheye");
        app::SetText(w->cboScale, "90");
    }
    QRgb at(int x, int y) const { return w->picSky->canvas().image().pixel(x, y); }
    // The unpolarised colour of the table at the scattering angle t, linear between its rows.
    double table(int channel, double t) const
    {
        const double q = t / 0.05 + 1 - w->SkyCalcFirst;
        const int n = int(std::floor(q));
        const double f = q - n;
        return (1 - f) * w->ColourTable(6 + channel, n) + f * w->ColourTable(6 + channel, n + 1);
    }
};

TEST_F(SkyE2E, TheRainbowSeenThroughAFisheye)
{
    rainbowRun();
    ASSERT_TRUE(simulation::SimPlot2(*w));
    w->picSky->canvas().SavePicture(outputDir() + "/sky-rainbow.png");
    EXPECT_EQ(w->LockDepth, 0);
    EXPECT_TRUE(dialogs->messages().empty());

    // f = 300 px over 45 degrees; the pixel right of the centre about 42 degrees out.
    const double f = 300 / (45 * kDeg);
    const int x42 = 300 + int(std::lround(42 * kDeg * f - 0.5));
    const double a = std::hypot(x42 + 0.5 - 300, 0.5) / f / kDeg;
    ASSERT_NEAR(a, 42, 0.1);
    const QRgb p = at(x42, 299);
    EXPECT_NEAR(qRed(p), table(0, 180 - a), 1);
    EXPECT_NEAR(qGreen(p), table(1, 180 - a), 1);
    EXPECT_NEAR(qBlue(p), table(2, 180 - a), 1);
    EXPECT_GT(qRed(p) + qGreen(p) + qBlue(p), 30);
    // The same distance in the other directions gives the same colour.
    EXPECT_EQ(at(299 - (x42 - 300), 300), p);
    EXPECT_EQ(at(300, x42), at(299, 299 - (x42 - 300)));
    // 60 degrees out (120 degrees, not computed) is black.
    const int d60 = int(std::lround(60 * kDeg * f / std::sqrt(2.0) - 0.5));
    EXPECT_EQ(at(300 + d60, 300 + d60) & 0xFFFFFFu, 0u);

    // Across the primary bow the red channel peaks farther out than the blue one.
    auto peak = [&](int shift) {
        int best = -1;
        double sum = 0, n = 0;
        for (int x = 300; x < 600; ++x) best = std::max(best, int((at(x, 299) >> shift) & 0xFF));
        for (int x = 300; x < 600; ++x)
            if (int((at(x, 299) >> shift) & 0xFF) == best) sum += x, ++n;
        return sum / n;
    };
    EXPECT_GT(peak(16), peak(0));

    // The ring holds many colours.
    std::set<unsigned> colours;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 600; ++x)
            if ((at(x, y) & 0xFFFFFFu) != 0) colours.insert(at(x, y) & 0xFFFFFFu);
    EXPECT_GT(colours.size(), 50u);

    // Closing the window gives the main window its "Simulation" back.
    w->Form2->close();
    EXPECT_TRUE(w->cmdSimulation->isEnabled());
}

TEST_F(SkyE2E, ClosingTheWindowOrStopEndsADrawingAtOnce)
{
    rainbowRun();
    const int plotType = w->PlotType;
    for (int stop = 0; stop < 2; ++stop) {
        w->Form2->show();
        // At the first row drawn; no row is drawn after it.
        e2e::StopProbe probe(*w, [&] { return w->SkyDrawing; });
        probe.press = [&] {
            if (stop == 0) w->Form2->close();
            else run::cmdStop_Click(*w);
        };
        EXPECT_FALSE(simulation::SimPlot2(*w)) << stop;
        probe.end();
        EXPECT_TRUE(probe.stopped) << stop;
        EXPECT_LE(probe.yieldsAfterStop, 1) << stop;
        EXPECT_EQ(w->LockDepth, 0);
        EXPECT_FALSE(w->SkyDrawing);
        w->PlotType = plotType;
    }
}

}  // namespace
}  // namespace e2e
