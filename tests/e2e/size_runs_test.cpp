// Runs over a size distribution in the real window: "New plot" with "Disperse" computes every
// sample and draws the averaged curves; the references come from an independent Mie code
// (index 1.33 in vacuum, 0.65 um, the start-up step of 0.1 degrees).
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <set>

#include "../run/IndependentMie.h"
#include "app/Widgets.h"
#include "fixture.h"
#include "numerics/Constants.h"
#include "platform/Colour.h"
#include "run/Codes.h"
#include "run/Run.h"
#include "selection/GraphFamily.h"
#include "sizes/Samples.h"
#include "sizes/Sizes.h"
#include "stop_probe.h"

namespace e2e {
namespace {

// Computes real runs over a distribution of sizes and compares the averages with reference values
// or with cross-sections summed here. The set-up fixes one sphere, medium and wavelength; a test
// then picks the graph and the distribution and presses "New plot", which returns when the run has
// ended. Results are read from the window's curves and sums, which count from 1. Two tests skip
// the button and call the run's inner functions, so they first fill in by hand the window fields
// those functions read. The kind must be chosen before N and the deviation are typed.
class SizeRun : public Session {
protected:
    void SetUp() override
    {
        // The base set-up makes the window that start() then works on, so the order is fixed.
        Session::SetUp();
        start();
        // A fixed index of 1.33 in vacuum.
        w->mnuRI_Fixed1->trigger();
        w->mnuRI_Fixed2->trigger();
        type(w->txtRefractReal, "1.33");
        type(w->txtRefractImag, "0");
        type(w->txtRefractMedium, "1");
        type(w->txtLambda, "0.65");
        // In vacuum this sphere has the size parameter 2 pi * 10 / 0.65 = 96.7, the one the "one
        // size" references belong to.
        type(w->txtRadius, "10");
    }
    void kind(const QString& k)
    {
        const int i = w->cboDistrib->findText(k);
        ASSERT_GE(i, 0);
        w->cboDistrib->setCurrentIndex(i);
        emit w->cboDistrib->activated(i);
    }
    bool press()
    {
        w->cmdNewPlot->click();
        // A refused or stopped run gives false, so callers assert on the result and print the last
        // message as the reason.
        return w->SetupState == 0 && w->PlotType != run::PlotStop;
    }
    std::string lastMessage()
    {
        return dialogs->lastMessage() ? dialogs->lastMessage()->prompt.toStdString() : std::string();
    }
    // Angle index of a scattering angle on the 0.1 degree grid.
    static std::size_t at(double deg) { return std::size_t(std::lround(deg / 0.1)) + 1; }
    void expectAverages(const char* what, double s1at90, double s2at90, double s1at137, double s1at180)
    {
        SCOPED_TRACE(what);
        // The curve must reach 180 degrees: at(180) = 1800 + 1 = 1801, with element 0 unused. The
        // check guards the reads below, since a shorter curve would be read past its end.
        ASSERT_GT(w->Curve1.size(), at(180));
        // Ratios are compared, so one relative tolerance serves values from 25 to nearly 3000. The
        // references carry seven digits, which 2e-6 allows for.
        EXPECT_NEAR(w->Curve1[at(90)] / s1at90, 1, 2e-6);
        EXPECT_NEAR(w->Curve2[at(90)] / s2at90, 1, 2e-6);
        EXPECT_NEAR(w->Curve1[at(137.5)] / s1at137, 1, 2e-6);
        EXPECT_NEAR(w->Curve1[at(180)] / s1at180, 1, 2e-6);
    }
};

TEST_F(SizeRun, AveragedAngleGraphsAgreeWithAnIndependentCode)
{
    type(w->txtXmin, "0");
    type(w->txtXmax, "180");
    ASSERT_TRUE(press()) << lastMessage();
    expectAverages("one size", 238.3010, 25.10924, 1618.352, 1940.560);
    const auto oneSize = w->Curve1;

    w->optDisp->click();
    // Choosing a kind writes its own starting values into the boxes for N and the deviation, so
    // both are typed after it.
    kind("Log-normal");
    w->cboN->setEditText("50");
    w->cboSD->setEditText("10");
    ASSERT_TRUE(press()) << lastMessage();
    expectAverages("log-normal N 50", 176.5309, 88.14716, 1562.548, 2968.641);
    EXPECT_NE(w->Curve1, oneSize);
    EXPECT_GT(countColour(platform::vbBlack) + countColour(platform::vbRed) + countColour(platform::vbBlue), 100);
    savePicture("size_run_lognormal.png");

    kind("Normal");
    w->cboN->setEditText("5");
    w->cboSD->setEditText("10");
    ASSERT_TRUE(press()) << lastMessage();
    expectAverages("normal N 5", 173.8269, 72.95322, 1534.807, 1098.196);

    // Every sample is computed, the light ones included.
    kind("Cumulus cloud");
    w->cboN->setEditText("20");
    ASSERT_TRUE(press()) << lastMessage();
    expectAverages("cumulus N 20", 33.79424, 39.09476, 283.7835, 375.6500);
}

TEST_F(SizeRun, ScatteringMatrixOfTheIncoherentAverages)
{
    choose(w->cboGraph, "Scattering matrix");
    type(w->txtXmin, "0");
    type(w->txtXmax, "180");
    w->optDisp->click();
    kind("Log-normal");
    w->cboN->setEditText("50");
    w->cboSD->setEditText("10");
    ASSERT_TRUE(press()) << lastMessage();
    struct Row {
        double deg, r12, r33, r34;
    };
    // The elements are relative to S11. At 90 degrees the averaged intensities give (88.14716 -
    // 176.5309) / (88.14716 + 176.5309) = -0.33393, so averaging comes before dividing. Straight
    // ahead both amplitudes of a sphere are equal, which gives 0, 1 and 0.
    for (const Row& r :
         {Row{90, -0.333929, 0.062048, -0.161027}, Row{137.5, -0.648963, 0.258813, -0.611283}, Row{0, 0, 1, 0}}) {
        SCOPED_TRACE(r.deg);
        EXPECT_NEAR(w->MuellerS12[at(r.deg)], r.r12, 2e-6);
        EXPECT_NEAR(w->MuellerS33[at(r.deg)], r.r33, 2e-6);
        EXPECT_NEAR(w->MuellerS34[at(r.deg)], r.r34, 2e-6);
    }
    // S11 itself stays unscaled: it is half the sum of the two averaged intensities, here 132.339.
    EXPECT_NEAR((w->MuellerS11[at(90)]) / ((176.5309 + 88.14716) / 2), 1, 2e-6);
}

TEST_F(SizeRun, RunsThatHaveNoRuleForASampleAreRefusedBeforeTheFirst)
{
    choose(w->cboGraph, "Cradar v. radius");
    w->optDisp->click();
    kind("Log-normal");
    // Emptied after the distribution is chosen, so that the one message counted below comes from
    // the press and not from the controls.
    dialogs->calls.clear();
    press();
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(lastMessage(), "This graph cannot be drawn for a distribution of sizes");
}

// The power scattered into the whole sphere is the scattering cross-section, so over a
// distribution it is the weighted mean cross-section, and per unit volume the mean
// cross-section over the mean volume. Cross-sections from the textbook series.
TEST_F(SizeRun, ScatteredPowerOverADistributionIsItsMeanCrossSection)
{
    choose(w->cboGraph, "Scattered power v. radius");
    // The angle range must cover the whole sphere, or the power would be only a part of the
    // scattering cross-section.
    app::SetText(w->txtF9_min, "0");
    app::SetText(w->txtF9_max, "180");
    app::SetText(w->txtF9_step, "0.1");
    // From 9 to 10 in linear steps of 1 the graph has two points, so index 2 in the curves below
    // is the mean radius of 10.
    type(w->txtXmin, "9");
    type(w->txtXmax, "10");
    w->mnuXStepLog->setChecked(false);
    // setEditText does nothing on a list that cannot be edited, so there the step is added as an
    // item if it is missing and then selected.
    if (w->cboStep->isEditable()) {
        w->cboStep->setEditText("1");
    } else {
        if (w->cboStep->findText("1") < 0) w->cboStep->addItem("1");
        w->cboStep->setCurrentIndex(w->cboStep->findText("1"));
    }
    w->optDisp->click();
    kind("Normal");
    w->cboN->setEditText("5");
    w->cboSD->setEditText("10");

    // Room for the largest N of 50 plus the unused element 0; the five deviates are read from 1 to
    // 5.
    std::vector<float> z(51);
    ASSERT_TRUE(sizes::Disperse(5, z));
    double csca = 0, volume = 0, last = 0;
    for (int i = 1; i <= 5; ++i) {
        const double r = (1 + double(z[std::size_t(i)]) * double(0.1f)) * 10;
        const double qsca = runtest::IndependentMie(2 * numerics::kPi * r / 0.65, {1.33, 0}, 0).Qsca;
        // The radius is in micrometres, so 1e-12 turns its square into square metres. After the
        // loop this holds the fifth sample's cross-section alone, which the check below sets
        // against the mean.
        last = numerics::kPi * r * r * 1e-12 * qsca;
        csca += last / 5;
        // The five samples weigh the same, a fifth each, in the mean volume as in the mean
        // cross-section.
        volume += 4.0 / 3 * numerics::kPi * std::pow(r * 1e-6, 3) / 5;
    }
    ASSERT_GT(std::abs(last / csca - 1), 0.01);  // the last sample alone would fail the check

    for (bool perVolume : {false, true}) {
        SCOPED_TRACE(perVolume);
        w->mnuConstantVolume->setChecked(perVolume);
        dialogs->calls.clear();
        ASSERT_TRUE(press()) << lastMessage();
        ASSERT_EQ(w->XLast, 2);
        // Square metres over cubic metres gives the cross-section per cubic metre, and a cubic
        // centimetre is 1e-6 of that.
        const double expected = perVolume ? csca / volume * 1e-6 : csca;  // per cubic centimetre
        EXPECT_NEAR(w->Curve6[2] / expected, 1, 1e-3);
        // Curve6 is the mean of the other two curves, so twice its value must equal their sum.
        EXPECT_NEAR(w->Curve4[2] + w->Curve5[2], 2 * w->Curve6[2], 1e-12 * w->Curve6[2]);
    }
    w->mnuConstantVolume->setChecked(false);
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

TEST_F(SizeRun, SpectralSumsOverADistribution)
{
    w->optDisp->click();
    kind("Normal");
    w->cboN->setEditText("5");
    w->cboSD->setEditText("10");
    choose(w->cboWave, "RGB");
    // With no button press, the fields the run reads are set here. A step of 0.1 degrees gives 90
    // / 0.1 + 1 = 901 points to 90 degrees and 2 * 901 - 1 = 1801 to 180; the step itself is in
    // radians.
    w->NumWavelengths = 3;
    w->MeanRadius = 10;
    w->PointsPer90 = 901;
    w->CalcFirst = 1;
    w->CalcLast = 1801;
    w->AngleStep = 0.1 * 3.14159265358979 / 180;
    w->PlotType = run::PlotNew;
    w->chkComponents->setChecked(true);
    run::Overplot2(*w);
    ASSERT_NE(w->PlotType, run::PlotStop) << lastMessage();
    const double at90[] = {1.296632e-12, 1.612537e-12, 1.457446e-12};
    const double at137[] = {1.144863e-11, 1.793743e-11, 1.424385e-11};
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_NEAR(w->ColourSumPerp(slot, int(at(90))) / at90[slot - 1], 1, 2e-6) << slot;
        EXPECT_NEAR(w->ColourSumPerp(slot, int(at(137.5))) / at137[slot - 1], 1, 2e-6) << slot;
    }
}

// "New plot" of a spectral angle graph with "Disperse": the several-wavelength path hands the
// run to the distribution's loop and then draws its sums as for one size.
TEST_F(SizeRun, SpectralRunOverADistributionDrawsItsStrips)
{
    type(w->txtXmin, "0");
    type(w->txtXmax, "180");
    w->optDisp->click();
    kind("Normal");
    w->cboN->setEditText("5");
    w->cboSD->setEditText("10");
    type(w->cboWave->lineEdit(), "RGB");
    w->optSun->click();
    ASSERT_TRUE(press()) << lastMessage();
    ASSERT_EQ(w->NumWavelengths, 3);
    ASSERT_TRUE(w->SumsPerWavelength);
    // These are the same references as for the direct call above, so the way through the button
    // must end in the same sums.
    const double at90[] = {1.296632e-12, 1.612537e-12, 1.457446e-12};
    const double at137[] = {1.144863e-11, 1.793743e-11, 1.424385e-11};
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_NEAR(w->ColourSumPerp(slot, int(at(90))) / at90[slot - 1], 1, 2e-6) << slot;
        EXPECT_NEAR(w->ColourSumPerp(slot, int(at(137.5))) / at137[slot - 1], 1, 2e-6) << slot;
    }
    const int j = int(at(137.5));
    // Slot 0 holds the total over the wavelengths, and slots 1 to 3 the single ones.
    EXPECT_DOUBLE_EQ(w->ColourSumPerp(0, j), w->ColourSumPerp(1, j) + w->ColourSumPerp(2, j) + w->ColourSumPerp(3, j));
    // Over the bows the strips, scaled to the brightest angle shown, take many colours.
    type(w->txtXmin, "130");
    type(w->txtXmax, "150");
    ASSERT_TRUE(press()) << lastMessage();
    savePicture("size_run_spectral.png");
    const QImage& image = w->canvas().image();
    for (int panel = 0; panel < 3; ++panel) {
        std::set<QRgb> colours;
        // The 59 points leave out both edges of the graph. Each strip is 180 twips high and is
        // read along its middle, at 2890, 3070 and 3250, so at most 59 colours can be found.
        for (int k = 1; k < 60; ++k) {
            const double x = w->GraphLeft + (w->GraphWidth - w->GraphLeft) * k / 60.0;
            colours.insert(
                image.pixel(platform::Canvas::toPixel(x), platform::Canvas::toPixel(2800 + 180 * panel + 90)));
        }
        EXPECT_GT(colours.size(), 20u) << panel;
    }
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

TEST_F(SizeRun, StopEndsADistributionRunAtItsFirstStepAndTheNextRunWorks)
{
    // At 2000 um the size parameter is about 19 300, so each sample takes long enough for the stop
    // to fall inside the run.
    type(w->txtRadius, "2000");
    type(w->txtXmin, "0");
    type(w->txtXmax, "180");
    w->optDisp->click();
    kind("Log-normal");
    w->cboN->setEditText("50");
    w->cboSD->setEditText("10");
    // Stopped within its first sizes: of the fifty, at most the one interrupted follows.
    int sizeAtStop = 0, sizeSeen = 0;
    // The probe presses once the second sample is reached. The largest index seen is kept, so a
    // later reset of SizeIndex cannot hide samples computed after the stop.
    e2e::StopProbe probe(
        *w, [&] { return w->RunInProgress && w->SizeIndex >= 2; },
        [&] { return double(sizeSeen = std::max(sizeSeen, w->SizeIndex)); });
    probe.press = [&] {
        sizeAtStop = w->SizeIndex;
        run::cmdStop_Click(*w);
    };
    press();
    probe.end();
    ASSERT_TRUE(probe.stopped) << lastMessage();
    EXPECT_LE(sizeSeen, sizeAtStop + 1);
    // The bound above is relative to the moment of the stop; this one also shows that the stop
    // itself came early among the fifty.
    EXPECT_LT(sizeSeen, 10);
    EXPECT_NE(w->SetupState, 0);
    EXPECT_FALSE(w->RunCompleted);

    // The same window runs again with a small case, which a leftover stop request would end.
    type(w->txtRadius, "10");
    w->cboN->setEditText("5");
    ASSERT_TRUE(press()) << lastMessage();
    EXPECT_GT(w->Curve1[at(90)], 0);
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

QString writeFile(const QString& name, const QByteArray& text)
{
    // The file is closed when f goes out of scope on return, so its text is on disk before the
    // window opens it. A file of the same name is overwritten.
    const QString path = QDir::tempPath() + "/" + name;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(text);
    return path;
}

QByteArray disFile(const char* layout, const char* n, const char* rows)
{
    // The rows follow 17 header lines: the first line, twelve of free text, then quantity, unit,
    // layout and row count. The count is passed as text apart from the rows, so a test can make
    // the two disagree.
    QByteArray b = "Orvalis 301\r\n";
    for (int i = 0; i < 12; ++i) b += "free text\r\n";
    return b + "radius\r\num\r\n" + layout + "\r\n" + n + "\r\n" + rows;
}

TEST_F(SizeRun, FileTableOfOneRowGivesTheOneSizeCurvesAndABadFileChangesNothing)
{
    type(w->txtXmin, "0");
    type(w->txtXmax, "180");
    ASSERT_TRUE(press()) << lastMessage();
    const auto oneSize = w->Curve1;

    w->optDisp->click();
    kind("Log-normal");
    const auto logNormalRadii = w->SizeRadii;
    // The answer is queued before the kind is chosen, because that choice asks for the file. Its
    // one row puts the whole weight on a radius of 10, the size of the run above.
    dialogs->fileAnswers.push_back(writeFile("orvalis_one_row.dis", disFile("Discrete", "1", "10, 1\r\n")));
    kind("Data from file");
    ASSERT_EQ(w->cboDistrib->currentText(), "Data from file") << lastMessage();
    ASSERT_EQ(w->DistFileRows, 1);
    ASSERT_TRUE(press()) << lastMessage();
    // Both curves come from the same program, so the tolerance can be far tighter than against the
    // outside references.
    for (double deg : {0.0, 90.0, 137.5, 180.0}) EXPECT_NEAR(w->Curve1[at(deg)] / oneSize[at(deg)], 1, 1e-12) << deg;
    savePicture("size_panel_file.png");

    // A malformed file: one message, and the table, the kind and the panel stay.
    kind("Log-normal");
    // If a dialog opens, OK is pressed when it is dlogDistFile and it is then hidden, so the
    // choice goes on without a user.
    dialogs->onModal = [&](QDialog* d) {
        if (d == w->dlogDistFile) w->dlogDistFile->OKButton->click();
        d->hide();
    };
    // The header announces three rows and only one follows.
    dialogs->fileAnswers.push_back(writeFile("orvalis_bad.dis", disFile("Discrete", "3", "10, 1\r\n")));
    const std::size_t shown = dialogs->messages().size();
    kind("Data from file");
    ASSERT_EQ(dialogs->messages().size(), shown + 1);
    EXPECT_TRUE(dialogs->lastMessage()->prompt.startsWith("Error in radius distribution file: "));
    EXPECT_EQ(w->cboDistrib->currentText(), "Log-normal");
    // The good table of one row is still held, and the samples equal those of the first choice of
    // "Log-normal".
    EXPECT_EQ(w->DistFileRows, 1);
    EXPECT_EQ(w->SizeRadii, logNormalRadii);
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// One x-point of a sweep graph, as the sweep driver hands it over: the efficiencies averaged
// over the samples at index SweepLoop.
TEST_F(SizeRun, SweepPointHoldsTheAveragedEfficiency)
{
    struct Case {
        const char* kind;
        const char* n;
        double qext;
    };
    for (const Case& c :
         {Case{"Log-normal", "50", 2.096009}, Case{"Normal", "5", 2.120474}, Case{"Cumulus cloud", "20", 2.089699}}) {
        SCOPED_TRACE(c.kind);
        w->optDisp->click();
        kind(c.kind);
        w->cboN->setEditText(c.n);
        w->cboSD->setEditText("10");
        w->GraphType = selection::FamilyEfficiencyVsWavelength;
        w->GraphSubType = selection::efficiencyWavelength::Q;
        w->CalcType = run::MethodMie;
        w->Wavelength = 0.65;
        w->MediumRI = 1;
        w->RelIndexReal = 1.33;
        w->RelIndexImag = 0;
        w->MeanRadius = 10;
        w->PointsPer90 = 2;
        w->SelAngleFirst = w->SelAngleLast = 1;
        // The averages go to this index of the curves, and five elements leave room on both sides
        // of it.
        w->SweepLoop = 3;
        // Fresh zeros for every case keep the previous kind's averages out and let the
        // neighbouring point be checked for stray writes.
        for (auto* v : {&w->Curve1, &w->Curve2, &w->Curve3, &w->Curve4, &w->Curve5, &w->Curve6}) v->assign(5, 0.0);
        // Two points to 90 degrees make 2 * 2 - 1 = 3 angles up to 180, so four elements hold
        // indexes 1 to 3.
        w->S1Amp.assign(4, {0.0, 0.0});
        w->S2Amp.assign(4, {0.0, 0.0});
        w->PlotType = run::PlotNew;
        sizes::DispCalc(*w);
        ASSERT_NE(w->PlotType, run::PlotStop) << lastMessage();
        EXPECT_NEAR(w->Curve4[3] / c.qext, 1, 2e-6);
        EXPECT_DOUBLE_EQ(w->Curve1[3], w->Curve4[3]);
        EXPECT_DOUBLE_EQ(w->Curve6[3], w->Curve4[3] - w->Curve5[3]);  // the mean absorption
        // The point before stays zero: a call writes its own point of the sweep and leaves this
        // neighbour alone.
        EXPECT_EQ(w->Curve4[2], 0);
    }
}

}  // namespace
}  // namespace e2e
