// The colour pictures of a run over several wavelengths, drawn in a started main window from
// colour sums set by hand: the fore colour, a coloured-curve point, the strips under
// brightness, saturation, normalisation and cubic interpolation, the sky-colour table and the
// colour of a sky pixel. Expected colours are worked from the finishing formulas (BT.709
// transfer: g(127.5) = 179.906, g(63.75) = 124.93, g(31.875) = 84.69).
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <memory>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "colour/Render.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "selection/GraphFamily.h"

namespace {

struct RGB {
    int r, g, b;
    bool operator==(const RGB&) const = default;
};
std::ostream& operator<<(std::ostream& os, const RGB& c) { return os << c.r << "," << c.g << "," << c.b; }

RGB unpack(long c) { return {platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c)}; }

class ColourRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& env = app::startupEnvironment();
        env.displaySize = QSize(1600, 1200);
        env.decimalSymbol = QChar('.');
        env.programFolder = QString(ORVALIS_DATA);
        w = std::make_unique<app::MainWindow>();
        w->canvas().Resize(1600 * platform::TwipsPerPixel, 1141 * platform::TwipsPerPixel);
        app::Form_Load(*w);
        dialogs->calls.clear();
        w->SetupState = 1;  // texts set below start nothing
        w->GraphType = selection::FamilyAngle;
        w->CalcType = run::MethodMie;
        app::SetText(w->cboStep, "1");
        app::SetText(w->txtXmin, "0");
        app::SetText(w->txtXmax, "180");
        w->optPoint->setChecked(true);
        w->PointsPer90 = 91;  // index 181 is 180 degrees
        w->SunHalfWidth = 0;
        w->CalcFirst = w->XFirst = 1;
        w->CalcLast = w->XLast = 181;
        w->XMin = 0;
        w->XMax = 180;
        w->GraphLeft = 1500;
        w->GraphWidth = 21000;
        w->GraphTop = 500;
        w->GraphHeight = 2500;
        w->NumWavelengths = 30;
        colour::StoreSumLayout(*w, false, 30);
        for (auto* g : {&w->ColourSumPerp, &w->ColourSumPar, &w->ColourSumUnpol}) g->redim(3, 200);
        w->SetupState = 0;
    }
    void TearDown() override
    {
        w.reset();
        app::startupEnvironment() = {};
    }
    // The same red, green and blue sums at every angle for both polarisations.
    void constantSums(double r, double g, double b)
    {
        for (int j = 0; j < 200; ++j)
            for (auto* f : {&w->ColourSumPerp, &w->ColourSumPar}) {
                (*f)(1, j) = r;
                (*f)(2, j) = g;
                (*f)(3, j) = b;
            }
    }
    // The colour maxima as the drivers scan them.
    void scan()
    {
        w->MaxPerp = w->MaxPar = w->MaxBoth = w->MaxUnpol = 0;
        for (int j = w->XFirst; j <= w->XLast; ++j) {
            w->AngleLoop = j;
            colour::PlotN(*w);
        }
    }
    void strips() { colour::PlotBow(*w, w->ColourSumPerp, w->ColourSumPar, w->MaxBoth); }
    // The pixel of strip `panel` (0 perpendicular, 1 parallel, 2 unpolarised) at an angle.
    RGB stripAt(int panel, double angle) const
    {
        const double x = w->GraphLeft + (w->GraphWidth - w->GraphLeft) * (angle - w->XMin) / (w->XMax - w->XMin);
        const QRgb p =
            w->canvas().image().pixel(platform::Canvas::toPixel(x), platform::Canvas::toPixel(2800 + 180 * panel + 90));
        return {qRed(p), qGreen(p), qBlue(p)};
    }

    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
};

TEST_F(ColourRender, ColourSetClearsNegativesAndRoundsHalfToEven)
{
    double r = -3, g = 12.5, b = 200;
    colour::ColourSet(*w, r, g, b);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g, 12.5);
    EXPECT_EQ(unpack(w->canvas().ForeColor), (RGB{0, 12, 200}));
}

TEST_F(ColourRender, ColouredCurvePointTakesTheHueAtFullBrightness)
{
    w->mnuTrueColour->setCheckable(true);
    w->mnuTrueColour->setChecked(true);
    constantSums(2, 1, 0);
    w->optLinear->setChecked(true);
    w->YAxisMin = 0;
    w->YAxisMax = 10;
    std::vector<double> e0(200, 3.0);
    colour::PlotColour(*w, w->ColourSumPerp, e0, 0, 180, 0, 10);
    // 255 / 2 = 127.5 rounds to the even 128.
    EXPECT_EQ(unpack(w->canvas().ForeColor), (RGB{255, 128, 0}));
    EXPECT_EQ(w->canvas().DrawStyle, platform::vbSolid);
    EXPECT_EQ(w->canvas().DrawWidth, 1);
    // The curve is drawn at y = 3 on a 0..10 axis in that colour.
    const int y = platform::Canvas::toPixel(2500 + (500.0 - 2500) * 0.3);
    int hits = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        const QRgb p = w->canvas().image().pixel(platform::Canvas::toPixel(10000), y + dy);
        if ((RGB{qRed(p), qGreen(p), qBlue(p)}) == (RGB{255, 128, 0})) ++hits;
    }
    EXPECT_GE(hits, 1);
}

TEST_F(ColourRender, BrightnessSaturationAndGammaOfTheStrips)
{
    constantSums(1, 0.5, 0.25);
    scan();
    ASSERT_DOUBLE_EQ(w->MaxBoth, 1);
    struct Case {
        const char* bright;
        RGB perp;
    } cases[] = {
        {"1", {255, 180, 125}},   // g(255), g(127.5), g(63.75)
        {"-2", {255, 255, 180}},  // as "2": (510, 255, 127.5), Photo caps red, then gamma
        {"2", {255, 255, 180}},   //
        {"abc", {0, 0, 0}},       // not a number: brightness 0
        {"0.5", {180, 125, 85}},  // g(127.5), g(63.75), g(31.875)
    };
    for (const auto& c : cases) {
        w->SetupState = 1;  // set the text without the combo's own redraw
        app::SetText(w->cboBright, c.bright);
        w->SetupState = 0;
        strips();
        EXPECT_EQ(stripAt(0, 90), c.perp) << c.bright;
        EXPECT_EQ(stripAt(1, 90), c.perp) << c.bright;
    }
    // "Freeze" keeps the hue of (510, 255, 127.5); "Peak White" shows white; gamma "None" shows
    // the linear values.
    app::SetText(w->cboBright, "2");
    w->mnuFreeze->trigger();
    strips();
    EXPECT_EQ(stripAt(0, 90), (RGB{255, 180, 125}));
    w->mnuPeakWhite->trigger();
    strips();
    EXPECT_EQ(stripAt(0, 90), (RGB{255, 255, 255}));
    w->mnuPhoto->trigger();
    w->mnuGammaNone->trigger();
    app::SetText(w->cboBright, "1");
    strips();
    EXPECT_EQ(stripAt(0, 90), (RGB{255, 128, 64}));
}

TEST_F(ColourRender, BrightnessRedrawsAtOnceExceptForANegativeNumber)
{
    constantSums(1, 0.5, 0.25);
    scan();
    w->mnuGammaNone->trigger();
    strips();
    ASSERT_EQ(stripAt(2, 90), (RGB{255, 128, 64}));
    w->cboBright->setEditText("0.5");
    EXPECT_EQ(stripAt(2, 90), (RGB{128, 64, 32}));
    w->cboBright->setEditText("-1");
    EXPECT_EQ(stripAt(2, 90), (RGB{128, 64, 32}));
    strips();  // a later redraw uses 1
    EXPECT_EQ(stripAt(2, 90), (RGB{255, 128, 64}));
}

TEST_F(ColourRender, SetNormalisationKeepsTheBrightnessOfLaterRuns)
{
    w->mnuGammaNone->trigger();
    constantSums(0.5, 0.25, 0.125);
    scan();
    w->mnuSetNormal->trigger();
    ASSERT_TRUE(w->mnuSetNormal->isChecked());
    constantSums(1, 0.5, 0.25);  // a brighter run
    scan();
    strips();
    EXPECT_EQ(stripAt(0, 45), (RGB{255, 255, 128}));  // (510, 255, 127.5) by the frozen 0.5
    w->mnuSetNormal->trigger();
    EXPECT_FALSE(w->mnuSetNormal->isChecked());
    strips();
    EXPECT_EQ(stripAt(0, 45), (RGB{255, 128, 64}));
}

TEST_F(ColourRender, CubicStripsKeepAConstantColourAndDarkSumsStayBlack)
{
    w->mnuGammaNone->trigger();
    constantSums(0.8, 0.4, 0.2);
    scan();
    strips();
    const RGB box = stripAt(0, 90);
    ASSERT_EQ(box, (RGB{255, 128, 64}));
    w->canvas().Cls();
    colour::PlotBow2(*w, w->ColourSumPerp, w->ColourSumPar, w->MaxBoth);
    for (double a = 0.5; a < 180; a += 7.3) {
        EXPECT_EQ(stripAt(0, a), box) << a;
        EXPECT_EQ(stripAt(2, a), box) << a;
    }
    constantSums(0, 0, 0);
    scan();
    for (bool cubic : {false, true}) {
        w->canvas().Cls();
        if (cubic) colour::PlotBow2(*w, w->ColourSumPerp, w->ColourSumPar, w->MaxBoth);
        else strips();
        for (int panel = 0; panel < 3; ++panel) EXPECT_EQ(stripAt(panel, 100), (RGB{0, 0, 0})) << cubic << panel;
    }
}

TEST_F(ColourRender, StoringModeFillsTheSkyTableAndDrawsOnlyTheLabels)
{
    constantSums(1, 0.5, 0.25);
    scan();
    w->canvas().Cls();
    const QImage blank = w->canvas().image().copy();
    w->StoreColours = 1;
    strips();
    ASSERT_EQ(w->ColourTable.rows, 9);
    ASSERT_EQ(w->ColourTable.cols, 183);  // rows 0..182
    for (int r = 0; r <= 180; ++r) {
        EXPECT_FLOAT_EQ(w->ColourTable(0, r), 255) << r;
        EXPECT_NEAR(w->ColourTable(4, r), 179.906, 1e-3) << r;  // parallel green
        EXPECT_NEAR(w->ColourTable(8, r), 124.935, 1e-3) << r;  // unpolarised blue
    }
    for (int r = 181; r <= 182; ++r) EXPECT_EQ(w->ColourTable(0, r), 0) << r;
    // Only the three captions left of the plot were drawn.
    const QImage& now = w->canvas().image();
    for (int y = 0; y < now.height(); ++y)
        for (int x = platform::Canvas::toPixel(w->GraphLeft); x < now.width(); ++x)
            if (now.pixel(x, y) != blank.pixel(x, y)) FAIL() << x << "," << y;
    bool captions = false;
    for (int y = 0; y < now.height() && !captions; ++y)
        for (int x = 0; x < platform::Canvas::toPixel(w->GraphLeft); ++x)
            if (now.pixel(x, y) != blank.pixel(x, y)) captions = true;
    EXPECT_TRUE(captions);
}

TEST_F(ColourRender, SkyPixelBetweenTwoRowsAndTwoColumns)
{
    w->cboPolarisation->addItems({"Perpendicular", "Parallel", "Unpolarised"});
    for (auto* g : {&w->MapPerp, &w->MapPerpG, &w->MapPerpB, &w->MapPar, &w->MapParG, &w->MapParB, &w->SunMapPerpR,
                    &w->SunMapPerpG, &w->SunMapPerpB, &w->SunMapParR, &w->SunMapParG, &w->SunMapParB})
        g->redim(10, 5);
    w->MaxBoth = 4;
    w->MapPerp(3, 2) = 4;  // the red cell at full level
    w->MapPerp(4, 2) = 2;
    w->MapPerpG(3, 2) = 1;
    w->MapPerp(3, 3) = 0;  // a neighbouring column the last column never reaches
    w->mnuGammaNone->trigger();
    auto at = [&](const char* pol, double t3, double t4, double k3) {
        app::SetText(w->cboPolarisation, pol);
        double r = -1, g = -1, b = -1;
        colour::ColourInterpolate(*w, t3, 3, 4, 0, t4, 2, k3, 1, r, g, b);
        return std::array<double, 3>{r, g, b};
    };
    auto c = at("Perpendicular", 0, 0, 3);
    EXPECT_DOUBLE_EQ(c[0], 255);
    EXPECT_DOUBLE_EQ(c[1], 63.75);
    EXPECT_DOUBLE_EQ(c[2], 0);
    EXPECT_DOUBLE_EQ(at("Perpendicular", 0.5, 0, 3)[0], 255 * 3.0 / 4);
    EXPECT_DOUBLE_EQ(at("Perpendicular", 0, 0.5, 3)[0], 127.5);
    // The last column: k3 = k2, so t4 does not matter.
    for (double t4 : {0.0, 0.3, 1.0}) EXPECT_DOUBLE_EQ(at("Perpendicular", 0.25, t4, 2)[0], 255 * 3.5 / 4) << t4;
    // Unpolarised: the mean of both, by the largest unpolarised maximum of the diagram; no
    // light in it at all gives black.
    w->MapPar(3, 2) = 4;
    w->LeeMaxUnpol = 8;
    EXPECT_DOUBLE_EQ(at("Unpolarised", 0, 0, 3)[0], 127.5);
    w->LeeMaxUnpol = 0;
    EXPECT_EQ(at("Unpolarised", 0, 0, 3), (std::array<double, 3>{0, 0, 0}));
    // With "Sun" the sun grids are read; gamma applies when not "None".
    app::SetText(w->cboStep, "0.1");  // the sun's disc needs a fine grid
    w->optSun->setChecked(true);
    ASSERT_TRUE(w->optSun->isChecked());
    w->SunMapPerpR(3, 2) = 2;
    w->mnuGammaA->trigger();
    EXPECT_NEAR(at("Perpendicular", 0, 0, 3)[0], 179.906, 1e-3);
}

}  // namespace
