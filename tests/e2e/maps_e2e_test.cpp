// Two-parameter maps run in the real window: the cells of an efficiency map against published
// Mie efficiencies, the order of the cells and their peaks, stop between columns, refusals
// before a run, and the picture drawn in all three panels.
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>

#include "app/Widgets.h"
#include "coated/Dialogs.h"
#include "fixture.h"
#include "graph/Mouse.h"
#include "maps/Dialogs.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "run/Codes.h"
#include "selection/GraphFamily.h"

namespace e2e {
namespace {

class Maps : public Session {
protected:
    void SetUp() override
    {
        Session::SetUp();
        start();
    }
    void chooseGraph(const QString& text)
    {
        const int i = w->cboGraph->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        w->cboGraph->setCurrentIndex(i);
    }
    // "Map: Q v. RI & size x" over n_r lo..hi in `cols` steps and x 1..100 in `rows` steps.
    void qMap(const QString& lo, const QString& hi, const QString& cols, const QString& rows)
    {
        chooseGraph(QStringLiteral("Map: Q v. RI & size x"));
        type(w->txtF9_min, lo);
        type(w->txtF9_max, hi);
        type(w->txtF9_step, cols);
        type(w->txtF9_fixed, "0");
        type(w->txtXmin, "1");
        type(w->txtXmax, "100");
        setStep(rows);
        type(w->txtRefractMedium, "1");
    }
    // Non-background pixels inside panel p.
    int litPixels(int p) const
    {
        const QImage& img = w->canvas().image();
        const int x0 = platform::Canvas::toPixel(p * w->PanelWidth + w->GraphLeft) + 2;
        const int x1 = platform::Canvas::toPixel((p + 1) * w->PanelWidth) - 2;
        const int y0 = platform::Canvas::toPixel(w->GraphTop) + 2, y1 = platform::Canvas::toPixel(w->GraphHeight) - 2;
        const QRgb bg = img.pixel(2, img.height() - 2);
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
            for (int x = std::max(0, x0); x < std::min(img.width(), x1); ++x)
                if (img.pixel(x, y) != bg && qGray(img.pixel(x, y)) < 250) ++n;
        return n;
    }
};

// Published Mie efficiencies (m real, n_m 1): x 100 with m 1.1, x 1 with m 1.5, and the largest
// Qext of the grid at x = 100 / 1.584893^7 with m 1.5.
TEST_F(Maps, EfficiencyMapCellsPeaksAndPicture)
{
    qMap("1.1", "1.5", "4", "10");
    w->cmdNewPlot->click();
    for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.prompt.toStdString();
    ASSERT_EQ(w->MapPerp.rows, 11);
    ASSERT_EQ(w->MapPerp.cols, 5);
    EXPECT_NEAR(w->MapTickStep, std::pow(100.0, 0.1), 1e-12);
    EXPECT_NEAR(w->MapPerp(0, 0), 1.876468, 2e-6);
    EXPECT_NEAR(w->MapPar(0, 0), 1.876468, 2e-6);  // no absorption: Qsca = Qext
    EXPECT_NEAR(w->MapPerp(10, 4), 0.2150976, 2e-7);
    EXPECT_NEAR(w->MaxPerp, 4.049863, 2e-6);
    EXPECT_EQ(w->QextPeakRow, 7);
    EXPECT_EQ(w->QextPeakCol, 4);
    // The last cell computed is x 1, m 1.5; the colour sums hold the last column.
    EXPECT_NEAR(w->SizeParam, 1.0, 1e-9);
    EXPECT_NEAR(w->ColourSumPerp(1, 11), 0.2150976, 2e-7);
    EXPECT_NEAR(w->ColourSumPerp(1, 1), w->MapPerp(0, 4), 1e-5);
    savePicture("map_q_ri_size.png");
    for (int p = 0; p < 2; ++p) EXPECT_GT(litPixels(p), 1000) << "panel " << p;
}

TEST_F(Maps, StepCountsRoundAndRowsAreNotRounded)
{
    qMap("1.1", "1.5", "10.5", "10.4");
    w->cmdNewPlot->click();
    EXPECT_EQ(w->MapPerp.cols, 11);  // 10.5 rounds to the even 10
    EXPECT_EQ(w->MapPerp.rows, 11);  // rows 0..10 of 10.4 steps
    EXPECT_NEAR(w->MapTickStep, std::pow(100.0, 1 / 10.4), 1e-12);
}

// "Stop calculation" answered Yes during column 10 keeps exactly the completed columns.
TEST_F(Maps, StopKeepsOnlyCompletedColumns)
{
    for (int angleMap = 0; angleMap < 2; ++angleMap) {
        SCOPED_TRACE(angleMap);
        if (angleMap) {
            chooseGraph(QStringLiteral("Map: angle v. radius"));
            type(w->txtF9_min, "10");
            type(w->txtF9_max, "50");
            type(w->txtF9_step, "40");
            type(w->txtXmin, "0");
            type(w->txtXmax, "180");
            setStep("0.5");
        } else {
            qMap("1.1", "1.5", "40", "10");
        }
        int stoppedIn = -1;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (w->ColumnLoop >= 10 && stoppedIn < 0 && !w->cmdStop->isHidden()) {
                stoppedIn = w->ColumnLoop;
                dialogs->msgBoxAnswers.push_back(platform::vbYes);
                w->cmdStop->click();
            }
        });
        poll.start(0);
        w->cmdNewPlot->click();
        poll.stop();
        ASSERT_GE(stoppedIn, 10);
        ASSERT_EQ(w->MapPerp.cols, 41);
        // The columns computed before the stop are kept; the one it came in is not stored.
        int filled = 0;
        while (filled < w->MapPerp.cols && w->MapPerp(0, filled) != 0) ++filled;
        EXPECT_EQ(filled, stoppedIn);
        for (int c = filled; c < w->MapPerp.cols; ++c)
            for (int r = 0; r < w->MapPerp.rows; ++r) ASSERT_EQ(w->MapPerp(r, c), 0.f) << r << "," << c;
    }
}

// Refused before anything is computed: one message, the previous map kept.
TEST_F(Maps, RefusalsKeepThePreviousMap)
{
    qMap("1.1", "1.5", "4", "10");
    w->cmdNewPlot->click();
    const float before = w->MapPerp(0, 0);
    chooseGraph(QStringLiteral("Map: Q v. Real RI & Imag RI"));
    type(w->txtXmin, "0");
    type(w->txtXmax, "0.1");
    dialogs->calls.clear();
    w->cmdNewPlot->click();
    EXPECT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(w->MapPerp(0, 0), before);
}

// "Map: angle v. radius": a water-like sphere (1.33) in vacuum at 0.65 µm, 10 to 100 µm in 5
// steps, 60 to 70 degrees every 0.01 degree. Independent Mie values of |S1|^2 and |S2|^2 at 65
// degrees for r = 10 and 28 µm.
TEST_F(Maps, AngleMapColumnsAgainstMieValues)
{
    chooseGraph(QStringLiteral("Map: angle v. radius"));
    w->mnuRI_Fixed1->trigger();
    type(w->txtRefractReal, "1.33");
    type(w->txtRefractImag, "0");
    type(w->txtRefractMedium, "1");
    type(w->txtLambda, "0.65");
    type(w->txtF9_min, "10");
    type(w->txtF9_max, "100");
    type(w->txtF9_step, "5");
    type(w->txtXmin, "60");
    type(w->txtXmax, "70");
    setStep("0.01");
    w->optPoint->click();
    w->mnuRedLine->trigger();
    const int pulsePoints = w->FftPoints;
    w->cmdNewPlot->click();
    for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.prompt.toStdString();
    ASSERT_EQ(w->MapPerp.cols, 6);
    const int r = 6501 - w->CalcFirst;
    ASSERT_TRUE(w->MapPerp.inside(r, 1));
    struct Expect {
        int column;
        double perp, par;
    };
    for (const Expect& e : {Expect{0, 977.7938, 979.2786}, Expect{1, 2271.299, 5352.070}}) {
        SCOPED_TRACE(e.column);
        EXPECT_NEAR(w->MapPerp(r, e.column), e.perp, 2e-6 * e.perp);
        EXPECT_NEAR(w->MapPar(r, e.column), e.par, 2e-6 * e.par);
        EXPECT_EQ(w->MapPerpG(r, e.column), 0.f);  // a red line: no green or blue
    }
    // The last column computed is r = 100 µm; the map's Fourier window is its own.
    EXPECT_NEAR(w->MeanRadius, 100, 1e-9);
    EXPECT_EQ(w->FftPoints, pulsePoints);
    EXPECT_EQ(w->MapFftPoints, 1024);  // 1050 rows with the sun margin: 2^10
    EXPECT_EQ(w->FftMapA.rows, 1025);
    savePicture("map_angle_radius.png");
    for (int p = 0; p < 3; ++p) EXPECT_GT(litPixels(p), 1000) << "panel " << p;
}

// "Map: Q v. radius & wavelength" and its cross-section twin over the same cells: the wavelength
// of each column, C = pi r^2 Q, the labels and the click read-out leaving the map's counts alone.
TEST_F(Maps, RadiusWavelengthMapsAndReadOut)
{
    // The cross-section map is an entry of the developer's list.
    if (w->cboGraph->findText(QStringLiteral("Map: C v. radius & wavelength")) < 0)
        w->cboGraph->addItem(QStringLiteral("Map: C v. radius & wavelength"));
    auto radiusMap = [&](const QString& graph) {
        chooseGraph(graph);
        type(w->txtF9_min, "350");
        type(w->txtF9_max, "450");
        type(w->txtF9_step, "4");
        type(w->txtXmin, "0.1");
        type(w->txtXmax, "1");
        setStep("5");
        w->cmdNewPlot->click();
        for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.prompt.toStdString();
        dialogs->calls.clear();
    };
    radiusMap(QStringLiteral("Map: Q v. radius & wavelength"));
    ASSERT_EQ(w->MapPerp.cols, 5);
    ASSERT_EQ(w->MapPerp.rows, 6);
    EXPECT_NEAR(w->Wavelength, 0.45, 1e-12);
    const run::FloatGrid q = w->MapPerp;
    const double numColumns = w->NumColumns, xStep = w->XStep, ratio = w->StepRatio;
    w->cmdReplot->click();  // the labels of the maxima are drawn again
    EXPECT_EQ(w->NumColumns, numColumns);
    EXPECT_EQ(w->StepRatio, ratio);

    // A click in the second panel reads the same cell as in the first, and leaves the counts.
    const double PW = w->PanelWidth, GL = w->GraphLeft;
    float x = float(GL + 0.5 * (PW - GL)), y = float((w->GraphTop + w->GraphHeight) / 2);
    graph::MapReadout(*w, 1, x, y);
    const int mx = w->MarkerX, my = w->MarkerY;
    EXPECT_EQ(w->MarkerShown, 1);
    EXPECT_NEAR(mx, GL + 0.5 * (PW - GL), 1);  // column 2 of 0..4 is mid-panel
    x = float(GL + 0.5 * (PW - GL) + PW);
    graph::MapReadout(*w, 1, x, y);
    EXPECT_EQ(w->MarkerX, mx);
    EXPECT_EQ(w->MarkerY, my);
    EXPECT_NEAR(x, GL + 0.5 * (PW - GL), 1);
    EXPECT_EQ(w->NumColumns, numColumns);
    EXPECT_EQ(w->XStep, xStep);
    EXPECT_EQ(w->StepRatio, ratio);
    const QImage marked = w->canvas().image().copy();
    // Between the panels a click only erases the read-out.
    x = float(PW + GL / 2);
    graph::MapReadout(*w, 1, x, y);
    EXPECT_FALSE(w->canvas().image() == marked);
    savePicture("map_q_radius_wavelength.png");

    radiusMap(QStringLiteral("Map: C v. radius & wavelength"));
    const double k = std::pow(0.1, 1.0 / 5);
    for (int r = 0; r <= 5; ++r)
        for (int c = 0; c <= 4; ++c) {
            const double rho = std::pow(k, r);
            EXPECT_NEAR(w->MapPerp(r, c), 3.14159265358979 * rho * rho * 1e-12 * q(r, c), 1e-5 * w->MapPerp(r, c))
                << r << "," << c;
        }
}

// Every map and Lee-diagram entry either draws its three panels or refuses with one message.
TEST_F(Maps, EveryMapEntryDrawsOrRefusesOnce)
{
    const char* entries[] = {"Lee diagram: radius",         "Lee diagram: refractive index",
                             "Map: angle v. RI of sphere",  "Map: angle v. RI of medium",
                             "Map: angle v. imaginary RI",  "Map: angle v. radius",
                             "Map: angle v. diameter",      "Map: angle v. size x",
                             "Map: angle v. wavelength",    "Map: Q v. RI & size x",
                             "Map: RI v. size x",           "Map: Q v. Imag RI & size x",
                             "Map: Q v. Real RI & Imag RI", "Map: Q v. radius & wavelength",
                             "Map: real RI v. imag RI"};
    for (const char* e : entries) {
        SCOPED_TRACE(e);
        const QString text = QString::fromUtf8(e);
        if (w->cboGraph->findText(text) < 0) continue;
        chooseGraph(text);
        const bool angle = text.startsWith("Map: angle") || text.startsWith("Lee");
        const bool wavelength = text.contains("wavelength");
        type(w->txtF9_min, wavelength ? "400" : (text.contains("imag") ? "0.001" : "1.2"));
        type(w->txtF9_max, wavelength ? "700" : (text.contains("imag") ? "0.01" : "1.5"));
        if (text.contains("radius") || text.contains("diameter") || text.contains("size x")) {
            type(w->txtF9_min, angle ? "5" : w->txtF9_min->text());
            type(w->txtF9_max, angle ? "10" : w->txtF9_max->text());
        }
        type(w->txtF9_step, "3");
        type(w->txtF9_fixed, text.contains("Real RI") || text.contains("real RI") ? "10" : "0");
        type(w->txtAngle, angle ? "5" : "30");
        // The rows are the imaginary index on the maps against real and imaginary index.
        const bool imagRows = text.endsWith("Imag RI") || text.endsWith("imag RI");
        type(w->txtXmin, angle ? "0" : (imagRows ? "0.001" : "1"));
        type(w->txtXmax, angle ? "180" : (imagRows ? "0.1" : "10"));
        setStep(angle ? "1" : "4");
        dialogs->calls.clear();
        w->cmdNewPlot->click();
        const auto messages = dialogs->messages();
        if (!messages.empty()) {
            EXPECT_EQ(messages.size(), 1u) << messages.front().prompt.toStdString();
            continue;
        }
        for (int p = 0; p < 3; ++p) EXPECT_GT(litPixels(p), 100) << "panel " << p;
    }
}

// A coated sphere whose core would vanish, and a method that has no map routine, are refused
// before anything is computed, with one message each; the map drawn before stays.
TEST_F(Maps, CoatedCoreAndMethodRefusals)
{
    chooseGraph(QStringLiteral("Map: Q v. radius & wavelength"));
    type(w->txtF9_min, "400");
    type(w->txtF9_max, "700");
    type(w->txtF9_step, "3");
    type(w->txtXmin, "0.1");
    type(w->txtXmax, "1");
    setStep("4");
    w->cmdNewPlot->click();
    ASSERT_TRUE(dialogs->messages().empty());
    const run::FloatGrid before = w->MapPerp;
    struct Case {
        const char* method;
        bool coatedThin;
    };
    for (const Case& c : {Case{"Van de Hulst", false}, Case{"Coated sphere", true}}) {
        SCOPED_TRACE(c.method);
        const int i = w->cboType->findText(QString::fromUtf8(c.method));
        if (i < 0) continue;
        w->cboType->setCurrentIndex(i);
        if (c.coatedThin) {
            w->dlogCoatedSphere->optFixedShell->setChecked(true);
            type(w->dlogCoatedSphere->txtCoreRadius, "0.5");
            type(w->dlogCoatedSphere->txtShellRadius, "1");  // a coating of 0.5 µm: the 0.1 µm rows have no core
        }
        dialogs->calls.clear();
        w->cmdNewPlot->click();
        EXPECT_EQ(dialogs->messages().size(), 1u);
        EXPECT_EQ(w->MapPerp.data, before.data);
    }
}

// "Lee diagram: radius" at one wavelength, in red light from a point: each column holds
// |S|^2 / k^2 of its radius, here against the independent Mie values at 65 degrees for 10 and
// 28 µm (m 1.33, 0.65 µm); the radius sweeps the radius boxes geometrically.
TEST_F(Maps, LeeRadiusColumnsAgainstMieValues)
{
    chooseGraph(QStringLiteral("Lee diagram: radius"));
    w->mnuRI_Fixed1->trigger();
    type(w->txtRefractReal, "1.33");
    type(w->txtRefractImag, "0");
    type(w->txtRefractMedium, "1");
    type(w->txtLambda, "0.65");
    type(w->txtRadius, "10");
    type(w->txtRmax, "28");
    type(w->txtRstep, "1");
    type(w->txtXmin, "60");
    type(w->txtXmax, "70");
    setStep("0.01");
    w->optPoint->click();
    w->mnuRedLine->trigger();
    w->cboWave->setCurrentText(QStringLiteral("1"));
    dialogs->calls.clear();
    w->cmdNewPlot->click();
    for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.prompt.toStdString();
    EXPECT_NEAR(w->StepRatio, 2.8, 1e-6);
    EXPECT_NEAR(w->MeanRadius, 28, 1e-4);
    const int r = 6501 - w->CalcFirst;
    ASSERT_TRUE(w->MapPerp.inside(r, 1));
    const double k = 2 * 3.14159265358979 / 0.65e-6;
    struct Expect {
        int column;
        double perp, par;
    };
    for (const Expect& e : {Expect{0, 977.7938, 979.2786}, Expect{1, 2271.299, 5352.070}}) {
        SCOPED_TRACE(e.column);
        EXPECT_NEAR(w->MapPerp(r, e.column) * k * k, e.perp, 2e-5 * e.perp);
        EXPECT_NEAR(w->MapPar(r, e.column) * k * k, e.par, 2e-5 * e.par);
        EXPECT_EQ(w->MapPerpG(r, e.column), 0.f);
    }
    savePicture("lee_radius.png");
    for (int p = 0; p < 3; ++p) EXPECT_GT(litPixels(p), 1000) << "panel " << p;

    // The redraw paints the stored columns again, the same picture twice.
    w->cmdReplot->click();
    const QImage once = w->canvas().image().copy();
    w->cmdReplot->click();
    EXPECT_TRUE(w->canvas().image() == once);
    for (int p = 0; p < 3; ++p) EXPECT_GT(litPixels(p), 1000) << "panel " << p;
}

// A Lee column over several wavelengths is the colour strip of an angle graph at that radius.
TEST_F(Maps, LeeColumnIsTheSpectralStripOfItsRadius)
{
    auto common = [&] {
        w->mnuRI_Fixed1->trigger();
        type(w->txtRefractReal, "1.33");
        type(w->txtRefractImag, "0");
        type(w->txtRefractMedium, "1");
        type(w->txtXmin, "130");
        type(w->txtXmax, "150");
        setStep("0.5");
        w->optPoint->click();
        w->cboWave->setCurrentText(QStringLiteral("10"));
    };
    chooseGraph(QStringLiteral("Intensity v. scattering angle"));
    common();
    type(w->txtRadius, "50");
    dialogs->calls.clear();
    w->cmdNewPlot->click();
    for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.prompt.toStdString();
    const run::DoubleGrid strip = w->ColourSumPerp;
    const int first = w->CalcFirst;
    ASSERT_GT(strip.rows, 3);

    chooseGraph(QStringLiteral("Lee diagram: radius"));
    common();
    type(w->txtRadius, "50");
    type(w->txtRmax, "100");
    type(w->txtRstep, "2");
    dialogs->calls.clear();
    w->cmdNewPlot->click();
    for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.prompt.toStdString();
    ASSERT_EQ(w->CalcFirst, first);
    ASSERT_EQ(w->MapPerp.cols, 3);
    int compared = 0;
    for (int j = w->XFirst; j <= w->XLast; ++j) {
        const double red = strip(1, j);
        EXPECT_NEAR(w->MapPerp(j - first, 0), red, 1e-5 * std::fabs(red) + 1e-30) << j;
        ++compared;
    }
    EXPECT_EQ(compared, 41);
    for (int p = 0; p < 3; ++p) EXPECT_GT(litPixels(p), 100) << "panel " << p;
}

// Stop during the fourth column of a Lee diagram keeps columns 0 to 2 and nothing of the fourth.
TEST_F(Maps, LeeStopKeepsTheCompletedColumns)
{
    chooseGraph(QStringLiteral("Lee diagram: radius"));
    type(w->txtRadius, "10");
    type(w->txtRmax, "50");
    type(w->txtRstep, "50");
    type(w->txtXmin, "0");
    type(w->txtXmax, "180");
    setStep("0.5");
    int stoppedIn = -1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (w->ColumnLoop >= 3 && stoppedIn < 0 && !w->cmdStop->isHidden()) {
            stoppedIn = w->ColumnLoop;
            dialogs->msgBoxAnswers.push_back(platform::vbYes);
            w->cmdStop->click();
        }
    });
    poll.start(0);
    w->cmdNewPlot->click();
    poll.stop();
    ASSERT_GE(stoppedIn, 3);
    ASSERT_EQ(w->MapPerp.cols, 51);
    int filled = 0;
    while (filled < w->MapPerp.cols && w->MapPerp(w->XLast - w->CalcFirst, filled) != 0) ++filled;
    EXPECT_EQ(filled, stoppedIn);
    for (int c = filled; c < w->MapPerp.cols; ++c)
        for (int r = 0; r < w->MapPerp.rows; ++r) ASSERT_EQ(w->MapPerp(r, c), 0.f) << r << "," << c;
}

// "Lee diagram: Mobius az" 10 to 190 every 10 degrees: 19 columns, each azimuth in the dialog.
TEST_F(Maps, MobiusLeeColumnsFollowTheAzimuth)
{
    // The Mobius Lee diagrams are entries of the developer's list.
    if (w->cboGraph->findText(QStringLiteral("Lee diagram: Mobius az")) < 0)
        w->cboGraph->addItem(QStringLiteral("Lee diagram: Mobius az"));
    chooseGraph(QStringLiteral("Lee diagram: Mobius az"));
    w->mnuSmall->trigger();
    type(w->txtRadius, "10");
    type(w->txtRmax, "190");
    type(w->txtRstep, "10");
    type(w->txtAngle, "20");
    w->mnuRI_Fixed1->trigger();
    type(w->txtRefractReal, "1.33");
    type(w->txtRefractImag, "0");
    w->cboType->setCurrentIndex(w->cboType->findText(QStringLiteral("Airy")));
    type(w->txtXmin, "130");
    type(w->txtXmax, "150");
    setStep("0.5");
    QStringList seen;
    QObject::connect(w->dlogMobius->txtAzimuth, &QLineEdit::textChanged, [&](const QString& t) { seen << t; });
    dialogs->calls.clear();
    w->cmdNewPlot->click();
    for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.prompt.toStdString();
    EXPECT_EQ(w->NumColumns, 18);
    EXPECT_EQ(w->MapPerp.cols, 19);
    EXPECT_EQ(w->PanelWidth, 3000);
    EXPECT_EQ(w->GraphTop, 4200);
    ASSERT_GE(seen.size(), 19);
    EXPECT_EQ(seen.front(), "10");
    EXPECT_EQ(seen.back(), "190");
    savePicture("lee_mobius_az.png");
    for (int p = 0; p < 3; ++p) EXPECT_GT(litPixels(p), 100) << "panel " << p;
}

// The Mobius-shift map is redrawn from its stored grid, the picture "New plot" drew.
TEST_F(Maps, MobiusShiftMapRedrawsFromItsGrid)
{
    specialMode();
    chooseGraph(QStringLiteral("Map: Mobius shift v. h & az"));
    choose(w->cboType, "Airy");
    w->cboRays->setCurrentText("2");
    type(w->txtRefractReal, "1.333");
    type(w->txtF9_fixed, "1000");
    type(w->txtF9_min, "0");
    type(w->txtF9_max, "40");
    type(w->txtF9_step, "10");
    type(w->txtXmin, "0");
    type(w->txtXmax, "180");
    setStep("0.2");  // the sun's disc asks for a fine step
    w->cmdNewPlot->click();
    for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.prompt.toStdString();
    ASSERT_EQ(w->MobiusMap.rows, 5);
    const QImage drawn = w->canvas().image().copy();
    const double top = w->f3maxmax;
    w->canvas().Cls();
    w->cmdReplot->click();
    EXPECT_TRUE(w->canvas().image() == drawn);
    EXPECT_EQ(w->f3maxmax, top);
    for (QRadioButton* source : {w->optSun, w->optPoint}) {
        w->canvas().Cls();
        source->click();
        EXPECT_TRUE(w->canvas().image() == drawn);
    }
    for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.prompt.toStdString();
    EXPECT_EQ(w->MobiusMap.rows, 5);
    EXPECT_EQ(w->MobiusMap.cols, 901);
}

}  // namespace
}  // namespace e2e
