// The colour track of a run on the chromaticity diagram, from hand-made colour sums: the
// colours and chromaticities kept per angle, nothing drawn while a new plot is in progress, and
// an angle without light skipped by the track.
#include <gtest/gtest.h>

#include <QImage>
#include <QRadioButton>

#include <memory>

#include "app/App.h"
#include "app/MainWindow.h"
#include "colour/Cie.h"
#include "colour/Render.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"

namespace {

class CieTrack : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& env = app::startupEnvironment();
        env.displaySize = QSize(1600, 1200);
        env.decimalSymbol = QChar('.');
        env.programFolder = QString(ORVALIS_DATA);
        w = std::make_unique<app::MainWindow>();
        app::Form_Load(*w);
        w->canvas().Resize(24000, 16000);
        w->optPoint->setChecked(true);
        // Angles 1..3: white light, no light, the red primary.
        w->NumWavelengths = 30;
        colour::StoreSumLayout(*w, false, 30);
        w->ColourSumPerp.redim(3, 10);
        const double sums[3][3] = {{1, 1, 1}, {0, 0, 0}, {1, 0, 0}};
        for (int j = 1; j <= 3; ++j)
            for (int c = 0; c < 3; ++c) w->ColourSumPerp(c + 1, j) = sums[j - 1][c];
        w->CalcFirst = 1;
        w->CalcLast = 3;
        w->XStep = 1;
        w->MaxPerp = 1;
        w->MaxPar = 0.5;
    }
    void TearDown() override
    {
        w.reset();
        app::startupEnvironment() = {};
    }
    QRgb pixel(double X, double Y) const
    {
        return w->canvas().image().pixel(platform::Canvas::toPixel(X), platform::Canvas::toPixel(Y)) | 0xFF000000u;
    }
    void track()
    {
        colour::DiagramFrame f;
        const colour::DiagramMapping m = colour::CieMainMapping(*w, f);
        colour::CIEplot(*w, w->ColourSumPerp, 1, m, f, platform::vbRed);
    }
    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
};

TEST_F(CieTrack, ColoursAreKeptPerAngleAndDrawnOnlyOutsideANewPlot)
{
    w->canvas().Cls();
    const QImage blank = w->canvas().image();
    w->PlotType = run::PlotNew;
    track();
    EXPECT_TRUE(w->canvas().image() == blank);
    const run::DoubleGrid& a = w->AngleColours[1];
    // Screen colours normalised by the larger maximum (1): white 255, red (255, 0, 0).
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(a(k, 1), 255);
    EXPECT_EQ(a(1, 3), 255);
    EXPECT_EQ(a(2, 3), 0);
    // Chromaticities of the D65 white and of the red primary (BT.709).
    EXPECT_NEAR(a(4, 1), 0.31273, 5e-6);
    EXPECT_NEAR(a(5, 1), 0.32902, 5e-6);
    EXPECT_NEAR(a(4, 3), 0.64, 5e-6);
    EXPECT_NEAR(a(5, 3), 0.33, 5e-6);
    EXPECT_EQ(w->ColourMax, 1);
    // The dark angle has no chromaticity.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(a(k, 2), 0) << k;
}

TEST_F(CieTrack, TheTrackSkipsAnAngleWithoutLight)
{
    w->canvas().Cls();
    w->PlotType = run::PlotReplot;
    track();
    const colour::DiagramMapping m;
    const double x1 = m.X(0.31273), y1 = m.Y(0.32902), x3 = m.X(0.64), y3 = m.Y(0.33);
    // The segment from the white point runs straight on to the red point ...
    EXPECT_EQ(pixel((x1 + x3) / 2, (y1 + y3) / 2), qRgb(255, 0, 0));
    // ... and nothing runs to the origin of the diagram, where (0, 0) would put the dark angle.
    const QRgb background = pixel(20000, 15000);
    EXPECT_EQ(pixel((x1 + m.X(0)) / 2, (y1 + m.Y(0)) / 2), background);
    EXPECT_EQ(pixel((x3 + m.X(0)) / 2, (y3 + m.Y(0)) / 2), background);
}

}  // namespace
