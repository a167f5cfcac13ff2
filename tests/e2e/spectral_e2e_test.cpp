// Angle graphs over several wavelengths in the real window: the colour sums of three
// wavelengths against an independent Mie series, the colour strips of a rainbow, the refusals
// that keep the previous graph, and Stop in a long spectral run.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <cstdio>

#include "app/App.h"
#include "app/Widgets.h"
#include "fixture.h"
#include "platform/Colour.h"
#include "run/Run.h"
#include "stop_probe.h"

namespace e2e {
namespace {

class Spectral : public Session {
protected:
    bool press()
    {
        dialogs->calls.clear();
        w->SetupState = 1;
        w->cmdNewPlot->click();
        return w->SetupState == 0 && w->PlotType != 4;
    }
    void wavelengths(const char* n) { type(w->cboWave->lineEdit(), n); }
    // The pixel of colour strip `panel` (0 perpendicular, 1 parallel, 2 unpolarised) at an angle.
    QRgb stripAt(int panel, double angle) const
    {
        const double x = w->GraphLeft + (w->GraphWidth - w->GraphLeft) * (angle - w->XMin) / (w->XMax - w->XMin);
        return w->canvas().image().pixel(platform::Canvas::toPixel(x),
                                         platform::Canvas::toPixel(2800 + 180 * panel + 90));
    }
    std::string messages()
    {
        std::string s;
        for (const auto& m : dialogs->messages()) s += m.title.toStdString() + ": " + m.prompt.toStdString() + "\n";
        return s;
    }
};

// |S|^2 weighted by the sunlight of each wavelength and divided by k^2: figures of an independent
// Mie code for m = 1.333 in vacuum, r = 10 um, at 0.65, 0.51 and 0.44 um.
TEST_F(Spectral, ThreeWavelengthSumsMatchAnIndependentMieSeries)
{
    start();
    w->mnuRI_Fixed1->trigger();
    type(w->txtRefractReal, "1.333");
    type(w->txtRefractImag, "0");
    type(w->txtRadius, "10");
    wavelengths("RGB");
    w->optSun->click();
    ASSERT_TRUE(w->optSun->isChecked());
    ASSERT_TRUE(press()) << messages();
    ASSERT_EQ(w->NumWavelengths, 3);
    struct Row {
        double deg;
        double perp[3], par[3];
    } rows[] = {{90, {2.036372e-12, 2.177748e-12, 1.216604e-12}, {1.305452e-13, 1.156526e-13, 6.056905e-13}},
                {137.5, {6.822630e-12, 1.571821e-11, 7.623869e-12}, {0, 0, 0}}};
    for (const auto& r : rows) {
        const int j = int(std::lround(r.deg / 0.1)) + 1;
        for (int s = 1; s <= 3; ++s) {
            EXPECT_NEAR(w->ColourSumPerp(s, j) / r.perp[s - 1], 1, 1e-5) << r.deg << " slot " << s;
            if (r.par[s - 1] > 0) {
                EXPECT_NEAR(w->ColourSumPar(s, j) / r.par[s - 1], 1, 1e-5) << r.deg << " slot " << s;
            }
        }
        // The totals the graph shows are the sums over the slots.
        EXPECT_DOUBLE_EQ(w->ColourSumPerp(0, j),
                         w->ColourSumPerp(1, j) + w->ColourSumPerp(2, j) + w->ColourSumPerp(3, j));
    }
}

// The primary bow of 100 um drops lit by a point source with the Lee sunlight spectrum, on 30
// wavelengths: dark outside the bow, red at its outer edge, then yellow, near white and blue
// towards the inside; the parallel strip far darker. The pixels are those of an independent
// rendering, to 3 levels per channel.
TEST_F(Spectral, ColourStripsOfTheRainbow)
{
    start();
    type(w->txtRadius, "100");
    wavelengths("30");
    type(w->txtXmin, "130");
    type(w->txtXmax, "145");
    ASSERT_TRUE(press()) << messages();
    savePicture("spectral-strips.png");
    struct Pixel {
        int panel;
        double deg;
        int r, g, b;
    } pixels[] = {{0, 137.0, 57, 33, 9},     {0, 138.0, 153, 116, 35}, {0, 139.0, 237, 246, 145},
                  {0, 140.0, 124, 159, 207}, {1, 139.0, 48, 38, 20},   {2, 138.5, 216, 192, 100}};
    for (const auto& p : pixels) {
        const QRgb c = stripAt(p.panel, p.deg);
        EXPECT_NEAR(qRed(c), p.r, 3) << p.panel << " " << p.deg;
        EXPECT_NEAR(qGreen(c), p.g, 3) << p.panel << " " << p.deg;
        EXPECT_NEAR(qBlue(c), p.b, 3) << p.panel << " " << p.deg;
    }
    auto sum = [](QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); };
    const QRgb a137 = stripAt(0, 137), a138 = stripAt(0, 138), a139 = stripAt(0, 139), a140 = stripAt(0, 140);
    EXPECT_TRUE(qRed(a137) > qGreen(a137) && qGreen(a137) > qBlue(a137));  // red edge
    EXPECT_TRUE(qRed(a138) > qGreen(a138) && qGreen(a138) > qBlue(a138));
    EXPECT_GT(sum(a138), 2 * sum(a137));
    EXPECT_GT(qRed(a139), 200);  // near white, blue lowest
    EXPECT_GT(qGreen(a139), 200);
    EXPECT_LT(qBlue(a139), qRed(a139));
    EXPECT_TRUE(qBlue(a140) > qGreen(a140) && qGreen(a140) > qRed(a140));  // blue inside
    EXPECT_LT(3 * sum(stripAt(1, 139)), sum(a139));                        // the parallel strip is dark
    const QRgb u = stripAt(2, 138.5);
    EXPECT_TRUE(qRed(u) > qGreen(u) && qGreen(u) > qBlue(u));
    // Beyond the bow (Alexander's dark band) all strips stay dark.
    for (int panel = 0; panel < 3; ++panel) EXPECT_LT(sum(stripAt(panel, 131)), sum(a137)) << panel;
}

TEST_F(Spectral, NarrowRangeAndMethodsWithoutASpectralCallAreRefused)
{
    start();
    specialMode();
    wavelengths("3");
    ASSERT_TRUE(press()) << messages();
    const auto curve = w->Curve1;
    const QImage picture = w->canvas().image().copy();
    auto refusedOnce = [&](QWidget* red) {
        EXPECT_EQ(dialogs->messages().size(), 1u) << messages();
        if (red) {
            EXPECT_EQ(app::BackColorOf(red), platform::vbRed);
        }
        EXPECT_EQ(w->Curve1, curve);
        EXPECT_TRUE(w->canvas().image() == picture);
    };
    // 130 to 130.04 at step 0.1: one angle point, no range to draw.
    type(w->txtXmin, "130");
    type(w->txtXmax, "130.04");
    press();
    refusedOnce(w->txtXmax);
    type(w->txtXmin, "0");
    type(w->txtXmax, "180");
    for (const char* method : {"Aperture", "van de Hulst"}) {
        SCOPED_TRACE(method);
        choose(w->cboType, method);
        press();
        refusedOnce(nullptr);
        ASSERT_FALSE(dialogs->messages().empty());
        EXPECT_TRUE(dialogs->lastMessage()->prompt.contains(method));
    }
    choose(w->cboType, "Mie");
    EXPECT_TRUE(press()) << messages();
}

TEST_F(Spectral, StopEndsAThousandWavelengthRunAtItsThirdWavelength)
{
    start();
    type(w->txtRadius, "100");
    wavelengths("1000");
    e2e::StopProbe probe(
        *w, [&] { return w->RunInProgress && w->WavelengthIndex >= 3; },
        // The share done by the run's own progress: the wavelength counter runs to its end at a stop.
        [&] { return w->ProgressPercent / 100.0; });
    probe.press = [&] { w->cmdStop->click(); };  // answered Yes by the script
    w->SetupState = 1;
    w->cmdNewPlot->click();
    probe.end();
    ASSERT_TRUE(probe.stopped) << "the run let no events through";
    // At the most the wavelength the stop interrupted: 997 of the thousand are left undone.
    EXPECT_LE(probe.goneOn(), 2.0 / 1000);
    EXPECT_LE(probe.yieldsAfterStop, 3);
    EXPECT_FALSE(w->RunCompleted);
    EXPECT_TRUE(w->cmdStop->isHidden());
    EXPECT_TRUE(w->cmdNewPlot->isEnabled());
    // The next run works.
    wavelengths("3");
    EXPECT_TRUE(press()) << messages();
    EXPECT_GT(w->ColourSumPerp(0, 901), 0);
}

// The number of wavelengths set by code (start-up, the graph set-up) switches the layout as a
// user's change does, and the captions it shows have their places.
TEST_F(Spectral, CodeSettingTheWavelengthCountSwitchesTheLayout)
{
    start();
    const std::vector<QWidget*> captions = {w->Label8, w->Label9, w->Label10, w->Label14, w->Label27};
    for (QWidget* c : captions) {
        EXPECT_TRUE(c->isVisibleTo(w.get())) << c->objectName().toStdString();
        EXPECT_FALSE(c->x() == 0 && c->y() == 0) << c->objectName().toStdString();
    }
    EXPECT_EQ(w->Label9->text(), "Real");
    EXPECT_EQ(w->Label10->text(), "Imaginary");
    w->grab().save(outputDir() + "/startup-controls.png");
    w->cboWave->setCurrentText("30");
    EXPECT_EQ(w->NumWavelengths, 30);
    EXPECT_FALSE(w->txtLambda->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Label8->isVisibleTo(w.get()));  // the sphere is not of fixed index
    EXPECT_TRUE(w->lblSpectrum->isVisibleTo(w.get()));
    EXPECT_TRUE(w->cboBright->isVisibleTo(w.get()));
    w->cboWave->setCurrentText("1");
    EXPECT_EQ(w->NumWavelengths, 1);
    EXPECT_TRUE(w->txtLambda->isVisibleTo(w.get()));
    for (QWidget* c : captions) EXPECT_TRUE(c->isVisibleTo(w.get())) << c->objectName().toStdString();
    // The chromaticity graph puts "30" into the box as it sets itself up.
    const int cie = w->cboGraph->findText("CIE plot");
    if (cie >= 0) {
        w->cboGraph->setCurrentIndex(cie);
        EXPECT_EQ(w->cboWave->currentText(), "30");
        EXPECT_EQ(w->NumWavelengths, 30);
        EXPECT_FALSE(w->txtLambda->isVisibleTo(w.get()));
    }
}

// "Sun" on the angle graph at step 0.1: the drawn curve is the point-source curve smoothed over
// the disc, K(1) = sqrt(0.84), K(2) = 0.6. A large drop on a narrow range makes neighbouring
// points differ enough for the smoothing to move the curve by many pixels.
TEST_F(Spectral, SunSmoothsTheAngleGraph)
{
    start();
    type(w->txtRadius, "1000");
    type(w->txtXmin, "100");
    type(w->txtXmax, "101");
    w->optLinear->click();
    choose(w->cboPol, "Perpendicular");
    w->optSun->click();
    ASSERT_TRUE(w->optSun->isChecked());
    ASSERT_TRUE(press()) << messages();
    ASSERT_EQ(w->SunHalfWidth, 2);
    savePicture("sun-smoothed.png");
    const std::vector<double> v = w->Curve1;
    const double k1 = std::sqrt(0.84), k2 = 0.6, sum = 1 + 2 * (k1 + k2);
    const QImage& img = w->canvas().image();
    auto yOf = [&](double value) {
        return w->GraphBottom + (w->GraphTop - w->GraphBottom) * (value - w->YAxisMin) / (w->YAxisMax - w->YAxisMin);
    };
    int moved = 0;
    for (int j : {1003, 1006, 1009}) {
        SCOPED_TRACE(j);
        const double s = (v[j] + k1 * (v[j + 1] + v[j - 1]) + k2 * (v[j + 2] + v[j - 2])) / sum;
        const int x = platform::Canvas::toPixel(w->GraphLeft + (w->GraphRight - w->GraphLeft) * (j - w->XFirst) /
                                                                   double(w->XLast - w->XFirst));
        const int want = platform::Canvas::toPixel(yOf(s)), raw = platform::Canvas::toPixel(yOf(v[j]));
        if (std::abs(want - raw) > 6) ++moved;
        int best = 1 << 20, bestRaw = 1 << 20;
        for (int y = platform::Canvas::toPixel(w->GraphTop); y <= platform::Canvas::toPixel(w->GraphBottom); ++y) {
            const QRgb p = img.pixel(x, y);
            if (qRed(p) > 100 && qGreen(p) < 60 && qBlue(p) < 60) {
                best = std::min(best, std::abs(y - want));
                bestRaw = std::min(bestRaw, std::abs(y - raw));
            }
        }
        EXPECT_LE(best, 2) << "smoothed at pixel " << want << ", unsmoothed at " << raw;
        if (std::abs(want - raw) > 6) {
            EXPECT_GT(bestRaw, 3) << "the unsmoothed point is drawn";
        }
    }
    EXPECT_GE(moved, 1) << "the smoothing moved no point: the check would not see it";
}

}  // namespace
}  // namespace e2e
