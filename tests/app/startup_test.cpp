// Start-up: lists, defaults, built-in tables, data files, display and number-format checks.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cmath>

#include "app/Widgets.h"
#include "fixture.h"

namespace {

// Runs the start-up code against a chosen display, decimal symbol and program folder, then
// compares the window's lists, defaults, tables and messages with literal values. Most tests call
// Form_Load, which does the whole start-up; the others call a single step, such as the display
// check or a file reader, to reach its edge cases. The environment is global and is read when a
// step runs, so a test changes it before the call, and the fixture resets it afterwards. Messages
// accumulate in the scripted dialogs, which is why expected counts grow within a test.
const QStringList kYLimits = {"Automatic", "1000000", "100000", "10000", "1000",   "100",     "10",
                              "1",         "0.1",     "0.01",   "0.001", "0.0001", "0.00001", "0.000001"};

}  // namespace

TEST_F(AppWindowTest, StartupLeavesIdleStateAndCodes)
{
    app::Form_Load(*w);
    EXPECT_FALSE(w->EndRequested);
    EXPECT_EQ(w->SetupState, 0);
    EXPECT_EQ(w->GraphType, 1);
    EXPECT_EQ(w->GraphSubType, 1);
    EXPECT_EQ(w->CalcType, 1);
    EXPECT_EQ(w->ExpertKeyProgress, 0);
    EXPECT_EQ(w->SpecialModeArmed, 0);
    EXPECT_EQ(w->ExpertModeState, 0);
    EXPECT_FALSE(w->mnuHidden->isVisible());
    EXPECT_FALSE(w->mnuSpecial->isEnabled());
    EXPECT_EQ(w->ScreenWidthPx, 1600);
    EXPECT_DOUBLE_EQ(w->XMax, 180);
    EXPECT_DOUBLE_EQ(w->GraphLeft, 1000);
    EXPECT_DOUBLE_EQ(w->GraphTop, 3400);
    EXPECT_EQ(w->PlotBackColour, 14745599);
    EXPECT_EQ(w->AxisColour, 0);
    EXPECT_EQ(w->StoreColours, 0);
    // The band limits are held in micrometres while the band caption gives nanometres: 0.38 and
    // 0.7 here must agree with the text 380 - 700 nm. Both are single precision, hence the float
    // comparison.
    EXPECT_FLOAT_EQ(w->BandMin, 0.38f);
    EXPECT_FLOAT_EQ(w->BandMax, 0.7f);
    EXPECT_EQ(w->mnuAverage->text(), "Average  5");
    EXPECT_EQ(w->lblDebyeRays->text(), "Mie (plane wave)");
    EXPECT_EQ(w->lblSphere->text(), "Sphere: Water (IAPWS 5C Complex)");
    EXPECT_EQ(w->lblRI_Medium->text(), "Medium: Vacuum");
    EXPECT_EQ(w->lblSpectrum->text(), "Sun (Lee)");
    EXPECT_EQ(w->lblSpectrumBand->text(), "380 - 700 nm band");
    EXPECT_EQ(w->mnuRI_IAPWS->text(), "IAPWS 5C Complex");
    // The escape is the micro sign U+00B5, not the Greek letter mu U+03BC, which looks the same
    // but would fail the comparison. fromUtf8 is needed because the literal holds the sign as two
    // bytes.
    EXPECT_EQ(w->Label6->text(), QString::fromUtf8("Wavelength (\u00B5m) in vacuo"));
    EXPECT_EQ(w->Label7->text(), QString::fromUtf8("Radius (\u00B5m)"));
    EXPECT_EQ(w->dlogGaussianBeam->Label4->text(), QString::fromUtf8("Tilt \u00D8\u00B0"));
    EXPECT_EQ(w->Frame2->toolTip(), QString::fromUtf8("Forward scattering = 0\u00B0, back-scattering = 180\u00B0"));
    EXPECT_EQ(w->txtLambda->text(), "0.65");
    EXPECT_EQ(w->txtRadius->text(), "10");
    EXPECT_EQ(w->txtProgress->text(), "0% complete");
    EXPECT_TRUE(w->mnuMajorGridX->isChecked());
    EXPECT_TRUE(w->mnuMajorGridY->isChecked());
    EXPECT_FALSE(w->mnuMinorGridX->isChecked());
    EXPECT_FALSE(w->mnuMinorGridX->isEnabled());
    EXPECT_TRUE(w->mnuDrawWidth1->isChecked());
    EXPECT_TRUE(w->optXLinear->isChecked());
    EXPECT_TRUE(w->optLog->isChecked());
    // isVisibleTo tells whether the box would appear if the window were shown. Plain isVisible is
    // false for any child of a window that is not on screen, so it would pass here whatever
    // start-up did.
    EXPECT_FALSE(w->txtRmax->isVisibleTo(w.get()));
    EXPECT_EQ(w->ExpertKeyTable[0] != 0, true);
    // No message at all on a 1600 x 1200 display with the data files in place.
    QString shown;
    // Titles and prompts are gathered first so that a failure prints which message appeared, not
    // just that the list was not empty.
    for (const auto& m : dialogs->messages()) shown += m.title + ": " + m.prompt + "\n";
    EXPECT_TRUE(dialogs->messages().empty()) << shown.toStdString();
}

TEST_F(AppWindowTest, StartupFillsTheMainWindowListsInOrder)
{
    app::Form_Load(*w);
    EXPECT_EQ(entries(w->cboYmax), kYLimits);
    EXPECT_EQ(entries(w->cboYmin), kYLimits);
    EXPECT_EQ(w->cboYmax->currentText(), "Automatic");
    EXPECT_EQ(w->cboYmin->currentText(), "Automatic");
    EXPECT_EQ(entries(w->cboWave), QStringList({"1", "3", "7", "10", "15", "30", "60", "100", "200", "300", "500",
                                                "1000", "2000", "RGB", "High", "Med.", "Low"}));
    EXPECT_EQ(w->cboWave->currentText(), "1");

    const QStringList graphs = entries(w->cboGraph);
    // The assertion ends the test on a wrong size, before the fixed indexes below could reach past
    // the end of the list. The 57 entries are also the base for the counts in the key tests, where
    // the modes append more.
    ASSERT_EQ(graphs.size(), 57);
    EXPECT_EQ(graphs[0], "Intensity v. scattering angle");
    EXPECT_EQ(graphs[12], "Intensity v. size parameter x");
    EXPECT_EQ(graphs[28], "Qradar v. radius");
    EXPECT_EQ(graphs[29], "Qradar v. diameter");
    EXPECT_EQ(graphs[54], "Map: Q v. radius & wavelength");
    EXPECT_EQ(graphs[55], "Impulse response");
    EXPECT_EQ(graphs[56], "CIE plot");
    EXPECT_EQ(w->cboGraph->currentText(), "Intensity v. scattering angle");

    EXPECT_EQ(entries(w->cboStep), QStringList({"10", "5", "2", "1", "0.5", "0.2", "0.1", "0.05", "0.02", "0.01"}));
    EXPECT_EQ(w->cboStep->currentText(), "0.1");
    EXPECT_EQ(entries(w->cboPol), QStringList({"Perpendicular", "Parallel", "Both", "Unpolarised", "All 3"}));
    EXPECT_EQ(w->cboPol->currentText(), "Both");
    EXPECT_EQ(entries(w->cboSD), QStringList({"20", "10", "5", "2", "1", "0.5", "0.2", "0.1", "0.05", "0.02", "0.01"}));
    EXPECT_EQ(w->cboSD->currentText(), "1");
    EXPECT_EQ(entries(w->cboN), QStringList({"5", "10", "20", "50"}));
    EXPECT_EQ(w->cboN->currentText(), "50");
    EXPECT_EQ(w->dlogMultiModal->cboN->currentText(), "50");
    EXPECT_EQ(w->dlogMultiModal->cboN1->count(), 4);
    EXPECT_EQ(w->dlogMultiModal->cboN1->currentText(), "50");
    EXPECT_TRUE(w->dlogMultiModal->chkDiscrete->isChecked());
    EXPECT_EQ(entries(w->cboDistrib),
              QStringList({"Normal", "Log-normal", "Multimodal", "Gamma", "Weibull", "Marshall-Palmer", "Power law",
                           "Cumulus cloud", "Haze", "Data from file"}));
    EXPECT_EQ(w->cboDistrib->currentText(), "Normal");
    EXPECT_EQ(w->cboBright->count(), 22);
    EXPECT_EQ(w->cboBright->itemText(12), "2.5");
    EXPECT_EQ(w->cboBright->currentText(), "1");
    EXPECT_EQ(entries(w->cboLee), QStringList({"Normalised", "Absolute"}));
    EXPECT_EQ(w->cboLee->currentText(), "Normalised");
    EXPECT_EQ(entries(w->cboType),
              QStringList({"Mie", "Debye", "Rayleigh", "Airy", "Diffraction", "Descartes", "Young", "Young mod",
                           "Young + Airy", "Surface wave", "Coated sphere", "Inhomogeneous sphere"}));
    EXPECT_EQ(w->cboType->currentText(), "Mie");
    EXPECT_EQ(entries(w->dlogMultiple->cboMultN),
              QStringList({"Single scattering", "Double scattering", "Triple scattering"}));
    EXPECT_EQ(w->dlogMultiple->cboMultN->currentIndex(), 0);

    const QStringList rays = entries(w->cboRays);
    // The numbers 0 to 30 make 31 entries, and "Multiple" stands both before and after them,
    // giving 33. A number therefore sits one place after its own value: 30 is at index 31. A
    // search by text for "Multiple" finds the first of the two.
    ASSERT_EQ(rays.size(), 33);
    EXPECT_EQ(rays.first(), "Multiple");
    EXPECT_EQ(rays.last(), "Multiple");
    EXPECT_EQ(rays[1], "0");
    EXPECT_EQ(rays[31], "30");
    EXPECT_EQ(w->cboRays->currentText(), "0");

    const QStringList orders = {"1", "2", "3", "4", "5", "10", "15", "20", "25"};
    EXPECT_EQ(entries(w->cboQmin), orders);
    EXPECT_EQ(entries(w->cboQmax), orders);
    EXPECT_EQ(w->cboQmin->currentText(), "1");
    EXPECT_EQ(w->cboQmax->currentText(), "10");
}

TEST_F(AppWindowTest, StartupFillsTheDialogLists)
{
    app::Form_Load(*w);
    QComboBox* fft = w->dlogFFT->cboFFT;
    ASSERT_EQ(fft->count(), 15);
    // The sizes double from 64: k = 5 gives 2048, the default, and k = 14 gives 1048576. Comparing
    // as numbers leaves the spelling of the text open.
    for (int k = 0; k < 15; ++k) EXPECT_EQ(fft->itemText(k).toLongLong(), 64LL << k);
    EXPECT_EQ(fft->currentText(), "2048");

    // This list is fetched from its dialog by name, and it is a different list from the main
    // window's cboStep, with two entries instead of ten.
    QComboBox* timeStep = app::dialogList(w->dlogTimePlot, "cboStep");
    EXPECT_EQ(entries(timeStep), QStringList({"0.1", "0.01"}));
    EXPECT_EQ(timeStep->currentText(), "0.1");

    auto* c = w->dlogCoatedSphere;
    const QStringList rab = entries(c->cboRAB);
    // One leading "0-0-0" plus the entries counted per N below: 1 + 3 + 4 + 7 + 9 + 13 + 16 + 21 +
    // 25 + 31 + 36 + 43 + 49 = 258, so 259 in all and 258 as the last index.
    ASSERT_EQ(rab.size(), 259);
    EXPECT_EQ(rab[0], "0-0-0");
    EXPECT_EQ(rab[1], "0-2-1");
    EXPECT_EQ(rab[3], "1-2-2");
    EXPECT_EQ(rab[258], "12-26-13");
    // "7-8-2" must come directly after "7-8-0", with no "7-8-1" between them. The check also fails
    // when both are absent, since indexOf then returns -1 and the two sides become 0 and -1.
    EXPECT_EQ(rab.indexOf("7-8-0") + 1, rab.indexOf("7-8-2"));
    // Entries per N: 1, 3, 4, 7, 9, 13, 16, 21, 25, 31, 36, 43, 49.
    const int perN[] = {1, 3, 4, 7, 9, 13, 16, 21, 25, 31, 36, 43, 49};
    for (int n = 0; n <= 12; ++n) {
        int count = 0;
        // The first field of the text is N, and a match adds 1. mid(1) leaves out the leading
        // "0-0-0", which would otherwise raise the count for N = 0 from 1 to 2.
        for (const QString& e : rab.mid(1)) count += e.section('-', 0, 0).toInt() == n;
        EXPECT_EQ(count, perN[n]) << "N = " << n;
    }
    // After the leading entry the middle field is nonzero throughout, so "0-0-0" is the one entry
    // with a zero there.
    for (const QString& e : rab.mid(1)) EXPECT_NE(e.section('-', 1, 1), "0") << e.toStdString();
    EXPECT_EQ(c->cboRAB->currentText(), "1-2-2");
    EXPECT_EQ(c->cboR->currentText(), "1");
    EXPECT_EQ(c->cboA->currentText(), "2");
    EXPECT_EQ(c->cboB->currentText(), "2");
    EXPECT_EQ(c->cboP->currentText(), "1");
    EXPECT_EQ(c->cboQ->currentText(), "1");
    EXPECT_EQ(c->cboP->count(), 7);
    EXPECT_EQ(c->cboR->count(), 9);
    EXPECT_EQ(app::dialogList(c, "cboRays")->count(), 18);
    EXPECT_EQ(app::dialogList(c, "cboRays")->currentText(), "p1r1");
    EXPECT_EQ(c->cboMin->currentText(), "0");
    EXPECT_EQ(c->cboMax->currentText(), "7");
    EXPECT_EQ(c->cboMax->count(), 13);
    EXPECT_EQ(c->cboRIcore->currentText(), "Fixed");
    EXPECT_EQ(c->cboRIshell->currentText(), "Fixed");
    EXPECT_EQ(c->cboRIcore->count(), 10);
    EXPECT_EQ(entries(c->cboRImedium), QStringList({"Fixed", "Glass", "Water", "Vacuum", "Data from file ..."}));
    EXPECT_EQ(c->cboRImedium->currentText(), "Vacuum");

    EXPECT_EQ(w->dlogPowerLaw->cboRadiusMin->currentText(), "0.001");
    EXPECT_EQ(w->dlogPowerLaw->cboRadiusMax->currentText(), "100");
    EXPECT_EQ(app::dialogList(w->dlogDebyeSeq, "cboN1")->count(), 22);
    EXPECT_EQ(app::dialogList(w->dlogDebyeSeq, "cboN1")->currentText(), "0");
    EXPECT_EQ(w->dlogDebyeSeq->cboN2->count(), 21);
    EXPECT_EQ(w->dlogDebyeSeq->cboN2->currentText(), "10000");
    EXPECT_EQ(app::dialogList(w->dlogDebyeSeq, "cboN3")->currentText(), "1");
    EXPECT_EQ(app::dialogList(w->dlogDebyeSeq, "cboGraph")->currentText(), "Amp v Phase");
    EXPECT_EQ(w->dlogZoom->cboX0->currentText(), "18000");
    EXPECT_EQ(w->dlogZoom->cboY0->currentText(), "6840");
    EXPECT_EQ(w->dlogZoom->cboR0->currentText(), "1");
    // The three rows of this dialog have labels named with a suffix 0 to 2, so they are looked up
    // by a name built in the loop.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(app::dialogLabel(w->dlogMultiModal, QString("Label1_%1").arg(i))->text(),
                  QString::fromUtf8("Radius (\u00B5m)"));
        EXPECT_EQ(app::dialogLabel(w->dlogMultiModal, QString("Label2_%1").arg(i))->text(), "Standard deviation (%)");
    }
}

TEST_F(AppWindowTest, StartupReadsTheProgramFolderDataFiles)
{
    app::Form_Load(*w);
    EXPECT_EQ(entries(w->dlogRI_Formula->cboMaterial), QStringList({"Schott BK7"}));
    // The shipped locus: 360 to 830 nm at 1 nm.
    ASSERT_EQ(w->CieLocusCount, 470);
    // The count is the index of the last point, not the number of points: 360 to 830 nm in steps
    // of 1 nm gives 830 - 360 = 470 and 471 stored values. Loops over the locus therefore run up
    // to and including the count.
    ASSERT_EQ(w->CieLocusLambda.size(), 471u);
    EXPECT_DOUBLE_EQ(w->CieLocusLambda[0], 360);
    EXPECT_DOUBLE_EQ(w->CieLocusLambda[470], 830);
    // The locus at 830 nm, and x + y <= 1 everywhere.
    EXPECT_NEAR(w->CieLocusX[470], 0.73469, 1e-12);
    EXPECT_NEAR(w->CieLocusY[470], 0.26531, 1e-12);
    // The last point adds up to exactly 1 on paper, 0.73469 + 0.26531, and binary rounding may
    // push such a sum slightly above it. The small allowance keeps that from counting as a
    // failure.
    for (int i = 0; i <= 470; ++i) EXPECT_LE(w->CieLocusX[i] + w->CieLocusY[i], 1.0 + 1e-9);
}

TEST_F(AppWindowTest, BuiltInTablesHoldTheirReferenceValues)
{
    app::FillSpectralTables(*w);
    app::FillMaterialTables(*w);
    // Indexes 33 and 88 are 555 and 830 nm, so the spacing is (830 - 555) / 55 = 5 nm and the 89
    // entries start at 390 nm.
    ASSERT_EQ(w->EyeSensitivityTable.size(), 89u);
    EXPECT_FLOAT_EQ(w->EyeSensitivityTable[33], 0.999f);        // 555 nm
    EXPECT_FLOAT_EQ(w->EyeSensitivityTable[88], 0.000000705f);  // 830 nm
    // This table also has a 5 nm spacing but starts at 380 nm: index 17 is 380 + 85 = 465 nm and
    // index 64 is 700 nm. An index cannot be carried over from the eye sensitivity table, which
    // starts 10 nm higher.
    ASSERT_EQ(w->SunSpectrumLee.size(), 65u);
    EXPECT_FLOAT_EQ(w->SunSpectrumLee[17], 1.0f);    // 465 nm
    EXPECT_FLOAT_EQ(w->SunSpectrumLee[20], 1.0f);    // 480 nm
    EXPECT_FLOAT_EQ(w->SunSpectrumLee[64], 0.617f);  // 700 nm
    ASSERT_EQ(w->SunSpectrumWernand.size(), 131u);
    EXPECT_FLOAT_EQ(w->SunSpectrumWernand[26], 1.0f);  // 480 nm
    ASSERT_EQ(w->SunExtraterrestrial.size(), 131u);
    ASSERT_EQ(w->SunTransmittance.size(), 131u);
    // The extremes are compared instead of chosen entries, so a mistyped value that sticks out of
    // the range is caught wherever it stands. The size assertions above come first because
    // max_element on an empty table returns the end iterator, which must not be dereferenced.
    EXPECT_FLOAT_EQ(*std::max_element(w->SunExtraterrestrial.begin(), w->SunExtraterrestrial.end()), 1814.4341f);
    EXPECT_FLOAT_EQ(*std::min_element(w->SunTransmittance.begin(), w->SunTransmittance.end()), 0.8286041f);
    EXPECT_FLOAT_EQ(*std::max_element(w->SunTransmittance.begin(), w->SunTransmittance.end()), 0.97239727f);

    ASSERT_EQ(w->MetalLambda.size(), 50u);
    // Entry 0 is a zero placeholder and the wavelengths begin at index 1, so the 50 elements hold
    // 49 wavelengths.
    EXPECT_EQ(w->MetalLambda[0], 0.0f);
    EXPECT_FLOAT_EQ(w->MetalLambda[1], 0.187878f);
    EXPECT_FLOAT_EQ(w->MetalLambda[49], 1.93749f);
    // The wavelengths follow the photon energies: lambda = 1.23984 / E, 6.60 eV and 0.64 eV.
    EXPECT_NEAR(w->MetalLambda[1], 1.23984 / 6.60, 2e-4);
    // 1.23984 / 0.64 is 1.93725, and the table holds 1.93749, a difference of 0.00024. The
    // tolerance is wider than at the short end, where 1.23984 / 6.60 gives 0.18785 against
    // 0.187878.
    EXPECT_NEAR(w->MetalLambda[49], 1.23984 / 0.64, 2e-3);
    EXPECT_FLOAT_EQ(w->CopperIndex[1][0], 0.94f);
    EXPECT_FLOAT_EQ(w->SilverIndex[49][1], 14.08f);
    EXPECT_FLOAT_EQ(w->GoldIndex[39][0], 0.14f);
    EXPECT_FLOAT_EQ(w->GoldIndex[39][1], 3.697f);

    ASSERT_EQ(w->SilicaLambda.size(), 101u);
    EXPECT_FLOAT_EQ(w->SilicaLambda[0], 0.198f);
    EXPECT_FLOAT_EQ(w->SilicaLambda[1], 0.2166f);
    EXPECT_FLOAT_EQ(w->SilicaLambda[59], 1.293f);
    EXPECT_FLOAT_EQ(w->SilicaLambda[79], 1.664f);
    EXPECT_FLOAT_EQ(w->SilicaLambda[99], 2.035f);
    EXPECT_FLOAT_EQ(w->SilicaLambda[100], 2.053f);
    EXPECT_FLOAT_EQ(w->SilicaIndex[0], 1.6509023f);
    EXPECT_FLOAT_EQ(w->SilicaIndex[21], 1.5442747f);
    EXPECT_FLOAT_EQ(w->SilicaIndex[100], 1.5200497f);
    // Ordinary ray of crystalline quartz at the sodium D line: 1.5443 (published).
    EXPECT_NEAR(w->SilicaIndex[21], 1.5443, 1e-4);
}

TEST_F(AppWindowTest, DisplayCheckByWidthAndHeight)
{
    struct Case {
        int width, height;
        const char* title;  // nullptr: no message
        bool visibleDataShown;
    };
    // Width decides first: from 1024 pixels up there is no message, even at a height of 500. Below
    // that, a width under 800 or a height under 600 is a problem, and anything else gets the
    // warning. The rows 799 x 600, 800 x 599 and 800 x 600 sit on either side of both limits. The
    // warning is also the one outcome that hides the visible-data menu item.
    const Case cases[] = {
        {1023, 768, "Screen resolution warning", false},
        {799, 600, "Screen resolution problem", true},
        {800, 599, "Screen resolution problem", true},
        {799, 1200, "Screen resolution problem", true},
        {1000, 599, "Screen resolution problem", true},
        {800, 600, "Screen resolution warning", false},
        {1024, 500, nullptr, true},
        {1920, 1080, nullptr, true},
    };
    for (const Case& c : cases) {
        // A new window for each row keeps the menu item hidden by one case from affecting the
        // next. The display size is set after the window exists, which shows that the check reads
        // it when called.
        app::MainWindow window;
        platform::ScopedDialogs scripted;
        app::startupEnvironment().displaySize = QSize(c.width, c.height);
        app::DisplayCheck(window);
        EXPECT_EQ(window.ScreenWidthPx, c.width);
        EXPECT_EQ(window.ScreenHeightPx, c.height);
        const auto messages = scripted->messages();
        if (c.title) {
            ASSERT_EQ(messages.size(), 1u) << c.width << " x " << c.height;
            EXPECT_EQ(messages[0].title, c.title);
        } else {
            EXPECT_TRUE(messages.empty()) << c.width << " x " << c.height;
        }
        EXPECT_EQ(window.mnuDataVisible->isVisible(), c.visibleDataShown) << c.width << " x " << c.height;
    }
    // The exact texts.
    app::MainWindow window;
    platform::ScopedDialogs scripted;
    // The expected texts break their lines with a bare carriage return, character 13. A line feed
    // in its place would fail the exact comparison.
    const QChar CR(13);
    app::startupEnvironment().displaySize = QSize(799, 600);
    app::DisplayCheck(window);
    EXPECT_EQ(scripted->messages().at(0).prompt,
              QString("Orvalis has been designed for displays with 1024 x 768 pixels (or higher resolution).") + CR +
                  CR + "Your 799 x 600 display is not usable.  Sorry!" + CR + CR +
                  "The basic features of Orvalis will work on 800 x 600 displays, but much better results will be "
                  "achieved with 1024 x 768 displays.");
    app::startupEnvironment().displaySize = QSize(1023, 768);
    // The second check uses the same window and the same script, so its message is at index 1,
    // after the one from the 799 x 600 check.
    app::DisplayCheck(window);
    EXPECT_EQ(scripted->messages().at(1).prompt,
              QString("Orvalis has been designed for displays with 1024 x 768 pixels (or higher resolution).") + CR +
                  CR +
                  "The basic features of Orvalis will work on your 1023 x 768 display, but much better "
                  "results will be achieved with 1024 x 768 displays.");
}

TEST_F(AppWindowTest, CommaLocaleEndsStartupBeforeAnyList)
{
    app::startupEnvironment().decimalSymbol = QChar(',');
    app::Form_Load(*w);
    EXPECT_TRUE(w->EndRequested);
    const auto* last = dialogs->lastMessage();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->title, "Microsoft Windows: problem with International Settings");
    EXPECT_TRUE(
        last->prompt.startsWith("Orvalis assumes that numbers will be entered in the form \"1.25\", not \"1,25\""));
    EXPECT_TRUE(last->prompt.contains("and and then"));
    EXPECT_TRUE(last->prompt.endsWith("\"Decimal symbol\"\""));
    // The step box already shows its default, written with the comma, while the lists below are
    // still empty. This marks how far start-up gets before it asks to end.
    EXPECT_EQ(w->cboStep->currentText(), "0,1");
    EXPECT_EQ(w->cboYmax->count(), 0);
    EXPECT_EQ(w->cboGraph->count(), 0);
    EXPECT_EQ(w->cboType->count(), 0);
    EXPECT_EQ(w->dlogRI_Formula->cboMaterial->count(), 0);
    EXPECT_EQ(w->CieLocusCount, 0);
    EXPECT_EQ(w->dlogFFT->cboFFT->count(), 0);
    EXPECT_EQ(w->PlotType, 0);  // nothing was calculated
}

TEST_F(AppWindowTest, StartupOnNarrowDisplayUsesTheLargeSize)
{
    app::startupEnvironment().displaySize = QSize(1024, 768);
    app::Form_Load(*w);
    // A width of 1024 draws no message from the display check, yet it still selects the large
    // size.
    EXPECT_TRUE(w->mnuLarge->isChecked());
    EXPECT_EQ(w->SetupState, 0);
}

// ---- data files of the program folder

TEST_F(DataFileTest, SellmeierListNamesAndItsRefusals)
{
    const QByteArray head = "Orvalis: Coefficients for Sellmeier equation\r\n**** comment\r\n";
    // A material is a blank line, its name and eight numbers, one to a line. The header before it
    // holds the identifier, a comment line, the format number and the number of materials.
    const QByteArray record = "\r\nGlass A\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n 6 \r\n 0 \r\n 0 \r\n";
    const QByteArray record2 = "\r\nGlass B\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n 6 \r\n 0 \r\n 0 \r\n";

    // Format 4000 with two materials: both names in file order, no message.
    app::ReadSellmeierNames(*w, write("ok.rxi", head + "4000\r\n 2 \r\n" + record + record2));
    EXPECT_EQ(entries(w->dlogRI_Formula->cboMaterial), QStringList({"Glass A", "Glass B"}));
    EXPECT_TRUE(dialogs->messages().empty());
    // The reader's names would otherwise stay in the list, and the count of 0 expected from the
    // next file could not be told from leftovers.
    w->dlogRI_Formula->cboMaterial->clear();

    // No materials: nothing added, no message.
    app::ReadSellmeierNames(*w, write("none.rxi", head + "4000\r\n 0 \r\n"));
    EXPECT_EQ(w->dlogRI_Formula->cboMaterial->count(), 0);
    EXPECT_TRUE(dialogs->messages().empty());

    // Format 3999 and a wrong identifier: the message with the path.
    const QString old = write("old.rxi", head + "3999\r\n 1 \r\n" + record);
    app::ReadSellmeierNames(*w, old);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].prompt, "Error in data file: " + old);
    // The identifier differs from the valid one in letter case alone, and the format and count are
    // acceptable, so the refusal can come from nothing but a case-sensitive comparison.
    const QString wrong = write("wrong.rxi", "orvalis: coefficients for sellmeier equation\r\nx\r\n4000\r\n 0 \r\n");
    app::ReadSellmeierNames(*w, wrong);
    EXPECT_EQ(dialogs->messages().at(1).prompt, "Error in data file: " + wrong);
    EXPECT_EQ(w->dlogRI_Formula->cboMaterial->count(), 0);

    // A file that announces two materials and holds one, and a missing file: a message, no names,
    // and start-up goes on.
    app::ReadSellmeierNames(*w, write("short.rxi", head + "4000\r\n 2 \r\n" + record));
    EXPECT_EQ(dialogs->messages().size(), 3u);
    app::ReadSellmeierNames(*w, dir.filePath("missing.rxi"));
    EXPECT_EQ(dialogs->messages().size(), 4u);
    EXPECT_TRUE(dialogs->messages().at(3).prompt.contains("missing.rxi"));
    // Glass A in the short file was complete, yet it is not listed either: a file that fails
    // partway contributes no names at all, so the list does not end up half filled.
    EXPECT_EQ(w->dlogRI_Formula->cboMaterial->count(), 0);
}

TEST_F(DataFileTest, LocusCountRoundsHalfToEvenAndRefusalsKeepTheState)
{
    // Builds a locus file whose announced count and real number of points can be set apart. A
    // valid file needs one point more than the count, since the count is the last index;
    // wavelengths run 400, 401 and so on.
    auto locus = [](const char* count, int points) {
        QByteArray b = QByteArray("CIE_Wavelength,") + count + "\r\n";
        for (int i = 0; i < points; ++i) b += QByteArray::number(400 + i) + ",0.3,0.3,0.4\r\n";
        return b;
    };
    app::ReadCieLocus(*w, write("one.txt", locus("0", 1)));
    EXPECT_EQ(w->CieLocusCount, 0);
    ASSERT_EQ(w->CieLocusLambda.size(), 1u);
    EXPECT_DOUBLE_EQ(w->CieLocusLambda[0], 400);

    app::ReadCieLocus(*w, write("a.txt", locus("470.5", 471)));
    EXPECT_EQ(w->CieLocusCount, 470);
    app::ReadCieLocus(*w, write("b.txt", locus("471.5", 473)));
    // 470.5 goes down to 470 and 471.5 goes up to 472, each to the even neighbour. Both cases are
    // needed: rounding half up would give 471 for the first, and rounding half down would give 471
    // for the second. The last wavelength is then 400 + 472 = 872.
    EXPECT_EQ(w->CieLocusCount, 472);
    EXPECT_DOUBLE_EQ(w->CieLocusLambda[472], 872);
    EXPECT_TRUE(dialogs->messages().empty());

    // A wrong identifier (letter case): the CIE message; SetupState and LoadingFile untouched.
    w->SetupState = 1;
    // Both state values are set to 1 beforehand so that a reader which reset them to 0 on refusal
    // would be noticed.
    w->LoadingFile = 1;
    app::ReadCieLocus(*w, write("case.txt", "cie_wavelength,0\r\n400,0.3,0.3,0.4\r\n"));
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].prompt, "The selected file is not a valid CIE data file");
    EXPECT_EQ(dialogs->messages()[0].title, "CIE");
    EXPECT_EQ(w->SetupState, 1);
    EXPECT_EQ(w->LoadingFile, 1);
    EXPECT_EQ(w->CieLocusCount, 472);  // the earlier locus stays

    // A short file: a message and the locus left as it was.
    app::ReadCieLocus(*w, write("short.txt", locus("5", 3)));
    // A count of 5 calls for six points and the file has three. The earlier locus must survive, so
    // a reader may not overwrite the stored arrays until the whole file has been read.
    EXPECT_EQ(dialogs->messages().size(), 2u);
    EXPECT_EQ(w->CieLocusCount, 472);
}

TEST_F(DataFileTest, MissingDataFilesLetStartupGoOn)
{
    app::startupEnvironment().programFolder = dir.path();
    app::Form_Load(*w);
    EXPECT_EQ(w->SetupState, 0);
    EXPECT_EQ(w->dlogRI_Formula->cboMaterial->count(), 0);
    EXPECT_EQ(w->CieLocusCount, 0);
    // One message for the materials file and one for the locus file. Neither ends start-up: the
    // type list and the FFT sizes are still filled to their usual 12 and 15 entries.
    EXPECT_EQ(dialogs->messages().size(), 2u);
    EXPECT_EQ(w->cboType->count(), 12);
    EXPECT_EQ(w->dlogFFT->cboFFT->count(), 15);
}
