// The chromaticity diagram in the real window: a "CIE plot" run with its defaults, the colours
// it keeps per angle, the picture, the zoom by a dragged rectangle and the selections that are
// no zoom, the Q key, the options dialog and the enlarged-plot window.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <cstdio>

#include "app/App.h"
#include "app/Widgets.h"
#include "colour/Cie.h"
#include "fixture.h"
#include "graph/Graph.h"
#include "platform/Colour.h"
#include "stop_probe.h"

namespace e2e {
namespace {

class CiePlot : public Session {
protected:
    bool press()
    {
        dialogs->calls.clear();
        w->SetupState = 1;
        w->cmdNewPlot->click();
        return w->SetupState == 0 && w->PlotType != 4;
    }
    void startCie()
    {
        start();
        choose(w->cboGraph, "CIE plot");
    }
    std::string messages()
    {
        std::string s;
        for (const auto& m : dialogs->messages()) s += m.title.toStdString() + ": " + m.prompt.toStdString() + "\n";
        return s;
    }
    QRgb pixel(double X, double Y) const
    {
        return w->canvas().image().pixel(platform::Canvas::toPixel(X), platform::Canvas::toPixel(Y)) | 0xFF000000u;
    }
    // The rubber band as the user drags it: press, moves in small steps, release.
    void drag(int X1, int Y1, int X2, int Y2)
    {
        emit w->canvasWidget->mouseDown(1, 0, X1, Y1);
        for (int k = 1; k <= 10; ++k)
            emit w->canvasWidget->mouseMove(1, 0, X1 + (X2 - X1) * k / 10.0, Y1 + (Y2 - Y1) * k / 10.0);
        emit w->canvasWidget->mouseUp(1, 0, X2, Y2);
    }
    void key(int code)
    {
        int k = code, s = 0;
        app::Form_KeyDown(*w, k, s);
    }
    int angleIndex(double deg) const { return int(std::lround(deg / 0.01)) + 1; }
};

TEST_F(CiePlot, DefaultRunKeepsTheColourOfEachAngleAndDrawsTheDiagram)
{
    startCie();
    EXPECT_EQ(w->txtXmin->text(), "137");
    EXPECT_EQ(w->txtXmax->text(), "145");
    ASSERT_TRUE(press()) << messages();
    ASSERT_EQ(w->NumWavelengths, 30);
    // The perpendicular track and one parallel angle (sunlight after Lee on a 10 um water drop).
    struct {
        int pol;
        double deg, x, y;
    } rows[] = {{1, 137, 0.3506, 0.3708}, {1, 140, 0.3388, 0.3858}, {1, 145, 0.3364, 0.3557}, {2, 138, 0.3646, 0.3542}};
    for (const auto& r : rows) {
        const int j = angleIndex(r.deg);
        EXPECT_NEAR(w->AngleColours[r.pol](4, j), r.x, 2e-4) << r.deg;
        EXPECT_NEAR(w->AngleColours[r.pol](5, j), r.y, 2e-4) << r.deg;
        EXPECT_NEAR(w->AngleColours[r.pol](4, j) + w->AngleColours[r.pol](5, j) + w->AngleColours[r.pol](6, j), 1,
                    1e-12);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_GE(w->AngleColours[r.pol](k, j), 0);
            EXPECT_LE(w->AngleColours[r.pol](k, j), 255);
        }
    }
    EXPECT_EQ(w->CieMode, 1);
    // The white area (x 0.75, y 0.85 lies outside the locus), the gamut fill at the white point,
    // a coloured locus near 520 nm (green) and the grid.
    const colour::DiagramMapping m;
    EXPECT_EQ(pixel(m.X(0.75), m.Y(0.85)), 0xFFFFFFFFu);
    const QRgb white = pixel(m.X(0.3127), m.Y(0.3290));
    EXPECT_NEAR(qRed(white), 183, 2);
    EXPECT_NEAR(qGreen(white), 254, 2);
    EXPECT_NEAR(qBlue(white), 255, 2);
    const QRgb green = pixel(m.X(0.09394), m.Y(0.83244));  // 522.5 nm on the locus
    EXPECT_GT(qGreen(green), 150);
    EXPECT_LT(qRed(green), 100);
    savePicture("cie-plot.png");
}

TEST_F(CiePlot, DraggedRectangleDrawsTheInsetAndOtherReleasesChangeNothing)
{
    startCie();
    ASSERT_TRUE(press()) << messages();
    const QImage before = w->canvas().image();
    // A click, a 2-twip drag: no selection, the picture and the state stay.
    drag(3700, 5600, 3700, 5600);
    drag(3700, 5600, 3702, 5602);
    EXPECT_EQ(w->RubberBandState, 0);
    EXPECT_EQ(w->CieMode, 1);
    EXPECT_TRUE(w->canvas().image() == before);

    drag(3700, 5600, 6400, 8300);
    EXPECT_EQ(w->RubberBandState, 5);
    EXPECT_EQ(w->CieMode, 2);
    EXPECT_NEAR(w->CieZoomXMin, 0.30, 1e-12);
    EXPECT_NEAR(w->CieZoomC, 0.60, 1e-6);
    EXPECT_NEAR(w->CieZoomScale, 27000, 1e-2);
    EXPECT_EQ(w->CieLeft, 9000);
    EXPECT_EQ(w->CieTop, 2900);
    EXPECT_EQ(w->CieRight, 17100);
    EXPECT_EQ(w->CieBottom, 11000);
    EXPECT_EQ(pixel(17100, 6000), 0xFF000000u);  // the black frame of the inset
    // Inside the inset, the gamut fill at the white point (0.3127, 0.329).
    const double X = w->CieZoomX0 + w->CieZoomScale * 0.3127, Y = w->CieZoomY0 - w->CieZoomScale * 0.3290;
    EXPECT_NEAR(qRed(pixel(X, Y)), 183, 2);
    savePicture("cie-plot-zoom.png");

    // A click after the zoom keeps the inset: the next replot draws it again.
    const QImage zoomed = w->canvas().image();
    drag(5000, 5000, 5000, 5000);
    EXPECT_EQ(w->RubberBandState, 5);
    EXPECT_TRUE(w->canvas().image() == zoomed);
    w->cmdReplot->click();
    EXPECT_EQ(w->CieMode, 2);
    EXPECT_EQ(w->CieRight, 17100);

    // Another graph type forgets the diagram.
    choose(w->cboGraph, "Intensity v. scattering angle");
    EXPECT_EQ(w->RubberBandState, 0);
    EXPECT_EQ(w->CieMode, 0);
}

TEST_F(CiePlot, QRepeatsTheStoredSelectionAndAloneChangesNothing)
{
    startCie();
    ASSERT_TRUE(press()) << messages();
    // A selection left at state 3 before any zoom was accepted: Q has no limits and changes nothing.
    w->RubberBandState = 3;
    const QImage before = w->canvas().image();
    key(81);
    EXPECT_EQ(w->RubberBandState, 3);
    EXPECT_TRUE(w->canvas().image() == before);
    // After a zoom whose replot did not follow (state still 3), Q draws the inset from the
    // stored limits although the corners were cleared.
    drag(1900, 8300, 7300, 6500);
    ASSERT_EQ(w->CieMode, 2);
    EXPECT_EQ(w->RubberX1 + w->RubberY1 + w->RubberX2 + w->RubberY2, 0);
    w->canvas().Cls();
    w->RubberBandState = 3;
    key(81);
    EXPECT_EQ(w->RubberBandState, 5);
    EXPECT_NEAR(w->CieZoomA, 3, 1e-6);
    EXPECT_NEAR(w->CieZoomScale, 13000 / 0.6, 0.1);
    EXPECT_NEAR(w->CieTop, 11000 - 13000.0 / 3, 0.01);
}

TEST_F(CiePlot, UVDiagramZoomsAtItsOwnScale)
{
    startCie();
    w->dlogCIE->opt_uv->setChecked(true);
    w->dlogCIE->opt2020->setChecked(true);
    ASSERT_TRUE(press()) << messages();
    EXPECT_EQ(w->CieGridStep, 13500);
    EXPECT_EQ(w->CieRight, 9100);
    drag(3700, 5600, 6400, 8300);
    EXPECT_NEAR(w->CieZoomXMin, 0.20, 1e-12);
    EXPECT_NEAR(w->CieZoomC, 0.40, 1e-6);
    EXPECT_NEAR(w->CieZoomB, 0.20, 1e-6);
    EXPECT_NEAR(w->CieZoomD, 0.40, 1e-6);
    EXPECT_EQ(w->CieLeft, 9900);
    EXPECT_NEAR(w->CieZoomScale, 40500, 0.1);
    savePicture("cie-plot-uv.png");
}

TEST_F(CiePlot, OptionsDialogAndEnlargedPlotWindow)
{
    startCie();
    EXPECT_EQ(w->dlogCIE->windowTitle(), "Chromaticity");
    EXPECT_TRUE(w->dlogCIE->opt_xy->isChecked());
    EXPECT_TRUE(w->dlogCIE->opt709->isChecked());
    ASSERT_TRUE(press()) << messages();
    // "None": OK replots without the triangle and hides the dialog.
    const colour::DiagramMapping m;
    w->dlogCIE->optNone->setChecked(true);
    w->dlogCIE->show();
    w->dlogCIE->OKButton->click();
    EXPECT_FALSE(w->dlogCIE->isVisible());
    EXPECT_EQ(pixel(m.X(0.3127), m.Y(0.3290)), 0xFFFFFFFFu);
    // Cancel hides and keeps the choice as it is.
    w->dlogCIE->opt709->setChecked(true);
    w->dlogCIE->show();
    w->dlogCIE->CancelButton->click();
    EXPECT_FALSE(w->dlogCIE->isVisible());
    EXPECT_TRUE(w->dlogCIE->opt709->isChecked());

    // The enlarged-plot window exists hidden; Cancel clears its picture, OK leaves it.
    ASSERT_NE(w->Form3, nullptr);
    EXPECT_FALSE(w->Form3->isVisible());
    EXPECT_EQ(w->Form3->windowTitle(), "Enlarged CIE plot");
    platform::Canvas& c = w->Form3->picture();
    c.FilledBox(0, 0, 1500, 1500, platform::vbRed);
    w->Form3->OKButton->click();
    EXPECT_EQ(c.Point(750, 750), platform::vbRed);
    w->Form3->CancelButton->click();
    EXPECT_EQ(c.Point(750, 750), c.BackColor);
}

TEST_F(CiePlot, TooFewWavelengthsAreRefusedAndStopEndsTheRun)
{
    startCie();
    type(w->cboWave->lineEdit(), "7");
    w->SetupState = 1;
    dialogs->calls.clear();
    w->cmdNewPlot->click();
    ASSERT_FALSE(dialogs->messages().empty());
    EXPECT_EQ(dialogs->messages().front().prompt, "This graph type requires at least 10 wavelengths ");
    EXPECT_EQ(w->CieMode, 0);

    type(w->cboWave->lineEdit(), "1000");
    // Stopped at its third wavelength of a thousand: the next one at the most is begun.
    e2e::StopProbe probe(
        *w, [&] { return w->RunInProgress && w->WavelengthIndex >= 3; },
        // The share done by the run's own progress: the wavelength counter runs to its end at a stop.
        [&] { return w->ProgressPercent / 100.0; });
    probe.press = [&] { w->cmdStop->click(); };
    w->SetupState = 1;
    w->cmdNewPlot->click();
    probe.end();
    ASSERT_TRUE(probe.stopped);
    EXPECT_LE(probe.goneOn(), 2.0 / 1000);
    EXPECT_LE(probe.yieldsAfterStop, 3);
    EXPECT_FALSE(w->RunCompleted);
    EXPECT_NE(w->CieMode, 2);
}

}  // namespace
}  // namespace e2e
