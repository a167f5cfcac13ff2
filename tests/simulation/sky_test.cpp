// The sky window on a started main window: the three lenses around the anti-solar point and the
// sun against a colour table whose channels are straight lines in the scattering angle (so the
// expected colour of a pixel is worked from the lens formula and the line, not from the table),
// the photograph underneath, the Lee-diagram sky by azimuth, the circles and the grid, the
// refusals, and the picture files.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "files/Files.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "selection/GraphFamily.h"
#include "simulation/Simulation.h"
#include "simulation/Window.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180;
constexpr int S = simulation::kSkyPictureSize;

// Channel k of the test table at the scattering angle t (degrees): straight lines within 0..255.
double line(int k, double t)
{
    switch (k) {
        case 0: return t;
        case 1: return 180 - t;
        case 2: return 50;
        case 3: return t / 2;
        case 4: return 100;
        case 5: return 180 - t;
        case 6: return 20 + t;
        case 7: return t / 3;
        default: return 200 - t;
    }
}

struct RGB {
    int r, g, b;
};

class Sky : public ::testing::Test {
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
    }
    void TearDown() override
    {
        w.reset();
        app::startupEnvironment() = {};
    }
    // The table at steps of 0.5 degree from 0 to 180 degrees, computed only from 10 to 170.
    void lineTable()
    {
        w->ColourTable.redim(8, 360);
        for (int r = 0; r <= 360; ++r)
            for (int k = 0; k < 9; ++k) w->ColourTable(k, r) = r >= 20 && r <= 340 ? float(line(k, 0.5 * r)) : 0.0f;
        w->SkyAngleStep = 0.5;
        w->SkyCalcFirst = 1;
        w->SkyFirstRow = 20;
        w->SkyLastRow = 340;
        w->SkyWavelengths = 30;
    }
    void view(const char* point, const char* lens, const char* scale, const char* pol)
    {
        app::SetText(w->cboPoint, point);
        app::SetText(w->cboView, lens);
        app::SetText(w->cboScale, scale);
        app::SetText(w->cboPolarisation, pol);
    }
    RGB at(int x, int y) const
    {
        const QRgb p = w->picSky->canvas().image().pixel(x, y);
        return {qRed(p), qGreen(p), qBlue(p)};
    }
    static void expectNear(const RGB& got, const double want[3], const char* what)
    {
        EXPECT_NEAR(got.r, want[0], 1) << what;
        EXPECT_NEAR(got.g, want[1], 1) << what;
        EXPECT_NEAR(got.b, want[2], 1) << what;
    }

    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
};

// The angle from the centre (degrees) of a radius in pixels, from the lens formulas with the
// picture's half width at half the field of view; negative beyond the lens.
double angleOf(const QString& lens, double fov, double rho)
{
    const double h = S / 2.0, a = fov / 2 * kDeg;
    if (lens == "Rectilinear") return std::atan(rho * std::tan(a) / h) / kDeg;
    if (lens == "Equidistant fisheye") return rho * a / h / kDeg;
    const double s = rho * std::sin(a / 2) / h;
    return s <= 1 ? 2 * std::asin(s) / kDeg : -1;
}

TEST_F(Sky, EachLensAndCentreShowsTheTableColourOfItsScatteringAngle)
{
    lineTable();
    struct Case {
        const char *point, *lens, *scale, *pol;
        int channel;
    } cases[] = {
        {"Anti-solar point", "Equidistant fisheye", "90", "Unpolarised", 6},
        {"Anti-solar point", "Equisolid fisheye", "180", "Perpendicular", 0},
        {"Anti-solar point", "Rectilinear", "120", "Parallel", 3},
        {"Sun", "Rectilinear", "90", "Perpendicular", 0},
        {"Sun", "Equidistant fisheye", "180", "Parallel", 3},
        {"Sun", "Equisolid fisheye", "60", "Unpolarised", 6},
    };
    for (const Case& c : cases) {
        view(c.point, c.lens, c.scale, c.pol);
        ASSERT_TRUE(simulation::SimPlot2(*w)) << c.lens;
        EXPECT_EQ(w->LockDepth, 0);
        int lit = 0;
        // Pixels along the axes, a diagonal and an odd direction, out to the corner.
        for (int i = 0; i < 300; i += 7) {
            for (const auto& [x, y] : {std::pair{300 + i, 300}, std::pair{299, 299 - i}, std::pair{300 + i, 300 + i},
                                       std::pair{299 - i, 300 + i / 3}}) {
                const double rho = std::hypot(x + 0.5 - 300, y + 0.5 - 300);
                const double a = angleOf(c.lens, std::atof(c.scale), rho);
                const double theta = std::string(c.point) == "Sun" ? a : 180 - a;
                const RGB got = at(x, y);
                if (a < 0 || theta < 10 || theta > 170) {
                    EXPECT_EQ(got.r + got.g + got.b, 0) << c.lens << " " << x << "," << y;
                    continue;
                }
                double want[3];
                for (int k = 0; k < 3; ++k) want[k] = line(c.channel + k, theta);
                expectNear(got, want, c.lens);
                ++lit;
            }
        }
        EXPECT_GT(lit, 20) << c.lens << " " << c.point;
        // Pixels at equal distance from the centre have one colour.
        const RGB p = at(380, 250), q = at(S - 1 - 380, 250), r = at(250, 380), s = at(S - 1 - 250, S - 1 - 380);
        for (const RGB& o : {q, r, s}) EXPECT_TRUE(o.r == p.r && o.g == p.g && o.b == p.b) << c.lens;
    }
}

TEST_F(Sky, TheSkyIsAddedToThePhotographAndClampedAt255)
{
    lineTable();
    w->SkyPhoto = QImage(S, S, QImage::Format_RGB32);
    w->SkyPhoto.fill(qRgb(200, 200, 200));
    view("Sun", "Equidistant fisheye", "180", "Perpendicular");
    ASSERT_TRUE(simulation::SimPlot2(*w));
    // About 80 degrees from the sun: 200 + 80 and 200 + 100 clamp, 200 + 50.
    const RGB got = at(566, 299);
    const double want[3] = {255, 255, 250};
    expectNear(got, want, "with photograph");
    // Near the sun (below 10 degrees) only the photograph shows.
    const RGB centre = at(300, 300);
    EXPECT_TRUE(centre.r == 200 && centre.g == 200 && centre.b == 200);
}

TEST_F(Sky, RefusalsDrawNothing)
{
    // No spectral run stored: one message, the picture stays black.
    simulation::SimPlot2(*w);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].prompt, "No colours to show: calculate over several wavelengths first");
    EXPECT_EQ(at(450, 300).r + at(450, 300).g, 0);
    // A table of one wavelength is no spectrum either.
    lineTable();
    w->SkyWavelengths = 1;
    dialogs->calls.clear();
    EXPECT_FALSE(simulation::SimPlot2(*w));
    EXPECT_EQ(dialogs->messages().size(), 1u);
    // A rectilinear lens cannot take in 180 degrees.
    w->SkyWavelengths = 30;
    view("Sun", "Rectilinear", "180", "Perpendicular");
    dialogs->calls.clear();
    EXPECT_FALSE(simulation::SimPlot2(*w));
    EXPECT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(at(450, 300).r + at(450, 300).g, 0);
    EXPECT_EQ(w->LockDepth, 0);
}

// The Mobius-azimuth Lee diagram: columns by azimuth in steps of txtRstep, the last column
// alone out to the next step, nothing beyond it, and black when the diagram has no light.
TEST_F(Sky, LeeDiagramSkyFollowsTheAzimuthColumns)
{
    lineTable();
    w->GraphType = selection::FamilyLeeDiagram;
    w->GraphSubType = selection::lee::MobiusAz;
    w->optSun->setChecked(false);
    w->optPoint->setChecked(true);
    w->mnuGammaNone->setCheckable(true);
    w->mnuGammaNone->setChecked(true);
    w->NumColumns = 4;
    app::SetText(w->txtRstep, "30");
    for (run::FloatGrid* g : {&w->MapPerp, &w->MapPerpG, &w->MapPerpB, &w->MapPar, &w->MapParG, &w->MapParB})
        g->redim(360, 4);
    for (int r = 0; r <= 360; ++r)
        for (int k = 0; k <= 4; ++k) w->MapPerp(r, k) = float(10 * (k + 1));
    w->MaxBoth = 255;
    view("Sun", "Equidistant fisheye", "180", "Perpendicular");
    ASSERT_TRUE(simulation::SimPlot2(*w));
    // Up and to the right at 45 degrees of azimuth: half way between columns 1 and 2.
    EXPECT_NEAR(at(300 + 100, 299 - 100).r, 25, 1);
    // Azimuth 135 (down right): the last column, 50.
    EXPECT_NEAR(at(300 + 100, 300 + 100).r, 50, 1);
    // Azimuth 225 (down left): beyond the last column, background.
    EXPECT_EQ(at(299 - 100, 300 + 100).r, 0);
    w->MaxBoth = 0;
    ASSERT_TRUE(simulation::SimPlot2(*w));
    EXPECT_EQ(at(300 + 100, 299 - 100).r, 0);
}

// The sky of each Lee column in turn: the display grids normalised by MaxBoth, so the last
// column drawn (red 300 of 300) is full red; without light in the diagram the sky is black.
TEST_F(Sky, LeeColumnsAreShownOneAfterAnother)
{
    w->GraphType = selection::FamilyLeeDiagram;
    w->GraphSubType = selection::lee::Radius;
    w->mnuGammaNone->setCheckable(true);
    w->mnuGammaNone->setChecked(true);
    w->NumColumns = 2;
    app::SetText(w->cboStep, "0.5");
    w->CalcFirst = 1;
    w->XFirst = 21;  // 10 degrees
    w->XLast = 341;  // 170 degrees
    for (run::FloatGrid* g :
         {&w->SunMapPerpR, &w->SunMapPerpG, &w->SunMapPerpB, &w->SunMapParR, &w->SunMapParG, &w->SunMapParB})
        g->redim(360, 2);
    for (int r = 0; r <= 360; ++r)
        for (int k = 0; k <= 2; ++k) w->SunMapPerpR(r, k) = float(100 * (k + 1));
    w->MaxBoth = 300;
    view("Sun", "Equidistant fisheye", "180", "Perpendicular");
    w->cmdSimLee->click();
    EXPECT_EQ(w->LockDepth, 0);
    EXPECT_NEAR(w->ColourTable(0, 100), 255, 0.5);
    EXPECT_EQ(w->ColourTable(0, 5), 0);  // 2.5 degrees: not computed
    const RGB lit = at(400, 300);
    EXPECT_TRUE(lit.r == 255 && lit.g == 0 && lit.b == 0) << lit.r << "," << lit.g << "," << lit.b;
    EXPECT_EQ(at(300, 300).r, 0);  // the sun itself lies below 10 degrees
    w->MaxBoth = 0;
    w->cmdSimLee->click();
    EXPECT_EQ(at(400, 300).r, 0);
}

TEST_F(Sky, CirclesAndGridFallAtTheirAnglesAndUnlock)
{
    view("Anti-solar point", "Equidistant fisheye", "90", "Unpolarised");
    app::SetText(w->cboRStep, "5");
    w->cmdCircle->click();
    EXPECT_EQ(w->LockDepth, 0);
    EXPECT_TRUE(w->cmdSimPlot->isEnabled());
    // Along the row below the centre every white pixel is within a pixel of a 5-degree ring, and
    // every ring inside the picture shows.
    const double f = 300 / (45 * kDeg);
    int rings = 0;
    for (int k = 1; k * 5 * kDeg * f < 299; ++k) {
        const int x = 300 + int(std::lround(k * 5 * kDeg * f));
        bool found = false;
        for (int d = -1; d <= 1; ++d) found = found || at(x + d, 300).r == 255;
        EXPECT_TRUE(found) << k * 5 << " degrees";
        ++rings;
    }
    EXPECT_EQ(rings, 8);
    for (int x = 301; x < S; ++x) {
        if (at(x, 300).r != 255) continue;
        const double deg = (x - 300) / f / kDeg;
        EXPECT_NEAR(deg, 5 * std::round(deg / 5), 1.5 / f / kDeg) << x;
    }
    // The grid: the vertical line of 10 degrees right of the centre runs the picture's height.
    w->picSky->canvas().Cls();
    w->cmdGrid->click();
    EXPECT_EQ(w->LockDepth, 0);
    const int x10 = 300 + int(std::lround(10 * kDeg * f));
    int white = 0;
    for (int y = 0; y < S; y += 10) {
        bool found = false;
        for (int d = -1; d <= 1; ++d) found = found || at(x10 + d, y).r == 255;
        white += found;
    }
    EXPECT_EQ(white, S / 10);
}

TEST_F(Sky, PicturesOpenRestoreAndSave)
{
    QTemporaryDir dir;
    const QString jpeg = dir.filePath("sky.jpg");
    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(qRgb(40, 90, 160));
    ASSERT_TRUE(photo.save(jpeg, "JPEG"));
    EXPECT_FALSE(w->mnuRestorePicture->isEnabled());

    dialogs->fileAnswers.push_back(jpeg);
    w->mnuOpenPicture->trigger();
    EXPECT_TRUE(dialogs->messages().empty());
    EXPECT_TRUE(w->mnuRestorePicture->isEnabled());
    const RGB shown = at(300, 300);
    EXPECT_NEAR(shown.r, 40, 3);
    EXPECT_NEAR(shown.b, 160, 3);

    // A results file chosen since does not become the picture.
    dialogs->fileAnswers.push_back(dir.filePath("run.orv"));
    files::OpenResultsFile(*w);
    ASSERT_TRUE(w->SelectedFileName.endsWith("run.orv"));
    w->picSky->canvas().Cls();
    dialogs->calls.clear();
    w->mnuRestorePicture->trigger();
    EXPECT_TRUE(dialogs->messages().empty());
    EXPECT_NEAR(at(300, 300).b, 160, 3);

    // A cancelled dialog, a corrupt JPEG and a PNG under a JPEG name leave the picture shown.
    QFile bad(dir.filePath("bad.jpg"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("\xFF\xD8\xFF\xE0 this is no picture");
    bad.close();
    const QString png = dir.filePath("png.jpg");
    ASSERT_TRUE(photo.save(png, "PNG"));
    struct Bad {
        std::optional<QString> answer;
        size_t messages;
    } cases[] = {{std::nullopt, 1}, {bad.fileName(), 1}, {png, 1}, {dir.filePath("missing.jpg"), 1}};
    for (const Bad& c : cases) {
        dialogs->calls.clear();
        dialogs->fileAnswers.push_back(c.answer);
        w->mnuOpenPicture->trigger();
        EXPECT_EQ(dialogs->messages().size(), c.messages) << (c.answer ? c.answer->toStdString() : "cancelled");
        EXPECT_EQ(w->SkyPictureFile, jpeg);
        EXPECT_NEAR(at(300, 300).b, 160, 3);
    }

    const QString bmp = dir.filePath("frame.bmp");
    dialogs->fileAnswers.push_back(bmp);
    dialogs->calls.clear();
    w->mnuSavePicture->trigger();
    EXPECT_TRUE(dialogs->messages().empty());
    QImage back(bmp);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(S, S));
    const QImage& shownNow = w->picSky->canvas().image();
    int differ = 0;
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) differ += (back.pixel(x, y) & 0xFFFFFFu) != (shownNow.pixel(x, y) & 0xFFFFFFu);
    EXPECT_EQ(differ, 0);
}

}  // namespace
