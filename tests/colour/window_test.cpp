// The wavelength set, the spectrum menu and its dialogs, and the spectrum file in a started main
// window with scripted dialogs. Expected numbers are worked out by hand from the published
// tables (sunlight after Lee) and the formulas.
#include <gtest/gtest.h>

#include <QSignalBlocker>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "app/App.h"
#include "app/CheckInputs.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "colour/Colour.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "sizes/DistFile.h"

namespace {

// Gives each test a freshly loaded main window whose dialogs are answered by script. The tests set
// a control, call the menu or combo handler directly, and then read the window's fields, labels
// and recorded messages.
class ColourWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The startup environment is shared by the whole program, so it is filled in before the
        // window is built and put back to its defaults in TearDown; otherwise one test's settings
        // would reach the next.
        auto& env = app::startupEnvironment();
        env.displaySize = QSize(1600, 1200);
        env.decimalSymbol = QChar('.');
        env.programFolder = QString(ORVALIS_DATA);
        w = std::make_unique<app::MainWindow>();
        app::Form_Load(*w);
        // Drops whatever was recorded while the form loaded, so that messageCount starts from 0 in
        // the test body.
        dialogs->calls.clear();
    }
    void TearDown() override
    {
        // The window goes first, while the environment it was started with is still in place.
        w.reset();
        app::startupEnvironment() = {};
    }
    // The number of wavelengths chosen as a user chooses it.
    void wave(const char* text)
    {
        app::SetText(w->cboWave, text);
        colour::cboWave_Click(*w);
    }
    // The function runs while a modal dialog is open and has to press the button that ends it.
    void onModal(std::function<void(QDialog*)> f) { dialogs->onModal = std::move(f); }
    // Counts from the last clearing of the recorded calls, not from the last action. A test that
    // does not clear in between compares running totals.
    int messageCount() { return int(dialogs.get().messages().size()); }
    QString spectrumFile(const QByteArray& bytes)
    {
        // Every call overwrites the same file, so only the bytes written last can be read back.
        // The QFile closes when the function returns, which puts the bytes on disk before the
        // handler opens the path.
        const QString path = dir.path() + "/lamp.spe";
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        return path;
    }
    void expectSwatch(int r, int g, int b)
    {
        // The packed colours are compared as one number; on a failure the channels are printed
        // separately, because the packed number is hard to read.
        EXPECT_EQ(app::BackColorOf(w->Label4), platform::RGB(r, g, b))
            << platform::RedOf(app::BackColorOf(w->Label4)) << " " << platform::GreenOf(app::BackColorOf(w->Label4))
            << " " << platform::BlueOf(app::BackColorOf(w->Label4));
    }

    // Declared before the window, so it is also destroyed after it and the scripted dialogs
    // outlast the window.
    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
    QTemporaryDir dir;
};

TEST_F(ColourWindowTest, ThreeWavelengthsOnTheDefaultBand)
{
    // The default band of 380 to 700 nm is cut into three slices of 106.67 nm and each wavelength
    // is a slice's mid-point: 380 + 53.33 = 433.33, then 540 and 646.67. The arrays count from 1,
    // the expected values from 0.
    wave("3");
    ASSERT_EQ(w->NumWavelengths, 3);
    const double nm[] = {433.333333, 540, 646.666667}, lee[] = {0.753333, 0.916, 0.718333};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(w->Wavelengths[std::size_t(i)] * 1000, nm[i - 1], 1e-4) << i;
        EXPECT_NEAR(w->SpectrumWeight[std::size_t(i)], lee[i - 1], 1e-6) << i;
        // The double array has to hold the float weight widened, not a more precise result of its
        // own, so this comparison is exact.
        EXPECT_EQ(w->SpectrumWeightD[std::size_t(i)], double(w->SpectrumWeight[std::size_t(i)]));
    }
    // Black body 6000 K, normalised at 2898 / 6000 um.
    colour::mnuSpectrumBlackBody_Click(*w);
    // Rebuilds the weights for the source just chosen. No dialog script is set, so the temperature
    // stays at its 6000 K default.
    colour::lambdaN(*w);
    const double planck[] = {0.970506, 0.971916, 0.832070};
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(w->SpectrumWeight[std::size_t(i)], planck[i - 1], 1e-6) << i;
    // "Flat": every weight 1.
    colour::mnuSpectrumFlat_Click(*w);
    // No lambdaN call comes before this: choosing "Flat" has to rebuild the weights by itself.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(w->SpectrumWeight[std::size_t(i)], 1.0f);
}

TEST_F(ColourWindowTest, NamedCounts)
{
    // "RGB" is not a division of the band but three fixed wavelengths, in the order red, green,
    // blue and so from long to short.
    wave("RGB");
    colour::lambdaN(*w);
    const double lambda[] = {0.65, 0.51, 0.44}, lee[] = {0.697, 0.943, 0.84};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(w->Wavelengths[std::size_t(i)], lambda[i - 1]);
        EXPECT_NEAR(w->SpectrumWeight[std::size_t(i)], lee[i - 1], 1e-6);
    }
    // "High" asks for 6000 / radius and "Low" for 1000 / radius, each held within limits. A radius
    // of 0.1 would give 60000 and is cut to 1000; a radius of 200 would give 5 and is raised to 7;
    // "Low" at 1 is cut from 1000 to 100. A radius of 0 must still give a usable count.
    struct Case {
        const char* text;
        double radius;
        int n;
    } cases[] = {{"High", 10, 600}, {"High", 0.1, 1000}, {"Low", 200, 7}, {"Med.", 0, 300}, {"Low", 1, 100}};
    for (const auto& c : cases) {
        app::SetText(w->cboWave, c.text);
        w->MeanRadius = c.radius;
        colour::NumberWavelengths(*w);
        EXPECT_EQ(w->NumWavelengths, c.n) << c.text << " " << c.radius;
    }
    // With a size-distribution file the count follows the file's radii, not the size box: rows
    // from 5 to 15 um give a mean of 10 um and "High" 6000 / 10 = 600; a non-uniform table
    // counts its bin centres, 2 and 4 um, so "Low" gives 1000 / 3, clamped to 100.
    const QSignalBlocker quietDisp(w->optDisp), quietKind(w->cboDistrib);
    w->optDisp->setChecked(true);
    app::SetText(w->cboDistrib, "Data from file");
    // Index 0 is a filler, since rows count from 1. The two columns have different means, 10 and
    // 3, so the result shows which one was used.
    w->DistFileRows = 3;
    w->DistFileMode = sizes::LayoutUniform;
    w->DistFileRMin = {0, 5, 10, 15};
    w->DistFileRMid = {0, 2, 3, 4};
    // With this radius "High" would give 6000 / 100 = 60, so a count of 600 can only come from the
    // file's rows. The mean is also written back to MeanRadius.
    w->MeanRadius = 100;
    app::SetText(w->cboWave, "High");
    colour::NumberWavelengths(*w);
    EXPECT_DOUBLE_EQ(w->MeanRadius, 10);
    EXPECT_EQ(w->NumWavelengths, 600);
    w->DistFileMode = sizes::LayoutNonUniform;
    app::SetText(w->cboWave, "Low");
    colour::NumberWavelengths(*w);
    EXPECT_DOUBLE_EQ(w->MeanRadius, 3);
    EXPECT_EQ(w->NumWavelengths, 100);
}

TEST_F(ColourWindowTest, WhitePointOfThirtyWavelengths)
{
    // In each expected swatch the largest channel is 255, so the balance of the channels is tested
    // and not the amount of light. Even a flat spectrum is not white here, because the hue model
    // does not give the three channels equal sums over the band.
    colour::mnuSpectrumFlat_Click(*w);
    wave("30");
    expectSwatch(255, 209, 221);
    colour::mnuSpectrumLee_Click(*w);
    expectSwatch(252, 255, 244);
    colour::mnuSpectrumBlackBody_Click(*w);
    colour::lambdaN(*w);
    expectSwatch(255, 230, 243);
}

TEST_F(ColourWindowTest, OneWavelengthChangesOnlyElementOne)
{
    wave("30");
    // Copies, not references: the handlers below write into the same arrays.
    const auto rgb = w->WavelengthRGB;
    const auto red = w->WavelengthR;
    const auto lambda = w->Wavelengths;
    wave("1");
    // A single wavelength is taken from this field, not from the Wavelengths array, which has to
    // stay as the 30-colour run left it, element 1 included.
    w->Wavelength = 0.5;
    colour::lambdaN(*w);
    // 500 nm is green with half blue, (0, 255, 127.5). A packed colour is below 2^24, so a float
    // holds it exactly and equality can be asked for.
    EXPECT_EQ(w->WavelengthRGB[1], float(platform::RGB(0, 255, 127.5)));
    EXPECT_EQ(w->WavelengthR[1], 0);
    for (std::size_t i = 2; i < rgb.size(); ++i) {
        ASSERT_EQ(w->WavelengthRGB[i], rgb[i]) << i;
        ASSERT_EQ(w->WavelengthR[i], red[i]) << i;
    }
    EXPECT_EQ(w->Wavelengths, lambda);
}

TEST_F(ColourWindowTest, EyeSensitivityWeightsTheColours)
{
    w->mnuEyeSensitivity->setEnabled(true);
    // The handler toggles the mark: this call switches the weighting on, the one near the end
    // switches it off again.
    colour::mnuEyeSensitivity_Click(*w);
    ASSERT_TRUE(w->mnuEyeSensitivity->isChecked());
    double r, g, b;
    // CIE 2008 luminous efficiency: 0.692 at 600 nm, 0.999 at 555 nm, 0.0042 at 700 nm.
    colour::colRGB2(*w, 0.6, r, g, b);
    // All channels get the same factor, so the hue stays: red 255 * 0.692 = 176.46 and green
    // 176.53 * 0.692 = 122.16.
    EXPECT_NEAR(r, 176.46, 0.005);
    EXPECT_NEAR(g, 122.16, 0.005);
    EXPECT_EQ(b, 0);
    colour::colRGB2(*w, 0.555, r, g, b);
    EXPECT_NEAR(g, 0.999 * 255, 1e-4);
    colour::colRGB2(*w, 0.7, r, g, b);
    EXPECT_NEAR(r, 0.0042 * 255, 1e-5);
    // 390 nm is the first entry of the sensitivity table. Just below it, at 380 nm, the weight is
    // 0 and the violet that the hue model gives there becomes black.
    colour::colRGB2(*w, 0.39, r, g, b);
    EXPECT_NEAR(b, 0.000415 * 255, 1e-7);
    colour::colRGB2(*w, 0.38, r, g, b);
    EXPECT_EQ(r + g + b, 0);
    colour::mnuEyeSensitivity_Click(*w);
    colour::colRGB2(*w, 0.6, r, g, b);
    EXPECT_NEAR(g, 176.53, 0.005);
}

// Each bad entry: the box red while the dialog is open, exactly one message, nothing changed.
TEST_F(ColourWindowTest, DialogsRefuseBadEntries)
{
    struct Case {
        const char* name;
        std::function<void(const char*)> open;
        std::function<QLineEdit*()> box;
        const char* text;
    };
    auto* wernand = w->dlogWernand;
    auto* band = w->dlogSpectrumBand;
    auto* black = w->dlogBlackBody;
    // Prepares the next dialog: type the text, press OK, note the colour, then cancel. The colour
    // is read before Cancel, while the refused entry is still showing. The pointers are captured
    // by value because the script runs after this lambda has returned; wasRed is a reference, so
    // the caller's variable has to live until the handler is done. A null cancel leaves that step
    // out.
    auto typeAndPress = [&](QLineEdit* e, const char* t, QPushButton* ok, QPushButton* cancel, bool& wasRed) {
        onModal([=, &wasRed](QDialog*) {
            e->setText(t);
            ok->click();
            wasRed = app::BackColorOf(e) == platform::vbRed;
            if (cancel) cancel->click();
        });
    };
    // One value below and one above the range of a sun elevation. Cancelling has to bring back the
    // old text, 30.
    for (const char* h : {"-1", "95"}) {
        dialogs->calls.clear();
        bool red = false;
        typeAndPress(wernand->txtElevation, h, wernand->OKButton, wernand->CancelButton, red);
        colour::mnuSpectrumWernand2_Click(*w);
        EXPECT_TRUE(red) << h;
        EXPECT_EQ(messageCount(), 1) << h;
        EXPECT_EQ(wernand->txtElevation->text(), "30") << h;
    }
    for (const char* t : {"0", "abc"}) {
        dialogs->calls.clear();
        bool red = false;
        typeAndPress(black->txtBlackBody, t, black->OKButton, nullptr, red);
        colour::mnuSpectrumBlackBody_Click(*w);
        EXPECT_TRUE(red) << t;
        EXPECT_EQ(messageCount(), 1) << t;
        // The caption still shows the old temperature, so the refused entry was not taken.
        EXPECT_EQ(w->mnuSpectrumBlackBody->text(), "Black body 6000 K") << t;
    }
    // The first pair has its limits the wrong way round, the second starts at 0 nm. Either box may
    // be the red one.
    for (auto [lo, hi] : {std::pair{"700", "380"}, std::pair{"0", "700"}}) {
        dialogs->calls.clear();
        // lo and hi are copied by name because a lambda could not capture structured bindings
        // directly before C++20.
        onModal([&, lo = lo, hi = hi](QDialog*) {
            band->txtSpectrumMin->setText(lo);
            band->txtSpectrumMax->setText(hi);
            band->OKButton->click();
            EXPECT_TRUE(app::BackColorOf(band->txtSpectrumMin) == platform::vbRed ||
                        app::BackColorOf(band->txtSpectrumMax) == platform::vbRed);
            band->CancelButton->click();
        });
        colour::mnuSpectrumBand_Click(*w);
        EXPECT_EQ(messageCount(), 1) << lo;
        // After Cancel both boxes and the label on the main window have to show the band from
        // before, not the typed one.
        EXPECT_EQ(band->txtSpectrumMin->text(), "380");
        EXPECT_EQ(band->txtSpectrumMax->text(), "700");
        EXPECT_EQ(w->lblSpectrumBand->text(), "380 - 700 nm band");
    }
    // A good band and a good temperature are taken.
    onModal([&](QDialog*) {
        // Only the minimum is typed; the maximum of 700 is still there because the refused entries
        // were undone.
        band->txtSpectrumMin->setText("400");
        band->OKButton->click();
    });
    colour::mnuSpectrumBand_Click(*w);
    EXPECT_EQ(w->lblSpectrumBand->text(), "400 - 700 nm band");
    onModal([&](QDialog*) {
        black->txtBlackBody->setText("5800");
        black->OKButton->click();
    });
    colour::mnuSpectrumBlackBody_Click(*w);
    EXPECT_EQ(w->mnuSpectrumBlackBody->text(), "Black body 5800K");
}

TEST_F(ColourWindowTest, ElevationBelowTenIsAdviceOnly)
{
    // No Cancel is pressed here: OK alone has to accept 5 and end the dialog, although the box is
    // marked yellow.
    onModal([&](QDialog*) {
        w->dlogWernand->txtElevation->setText("5");
        w->dlogWernand->OKButton->click();
    });
    colour::mnuSpectrumWernand2_Click(*w);
    EXPECT_EQ(app::BackColorOf(w->dlogWernand->txtElevation), platform::vbYellow);
    EXPECT_EQ(messageCount(), 0);
    // The degree sign is given by its code, so the comparison does not depend on the encoding of
    // the source file.
    EXPECT_EQ(w->lblSpectrum->text(), QString("Sun elevation = 5") + QChar(0x00B0));
    EXPECT_TRUE(w->mnuSpectrumWernand2->isChecked());
}

TEST_F(ColourWindowTest, TooManyWavelengthsTurnTheBoxRedAndBuildNothing)
{
    wave("30");
    const auto lambda = w->Wavelengths;
    // 5000 is over the limit of 2000. The click only marks the box and keeps the old wavelengths;
    // the message comes later, when CheckInputs looks at all the inputs before a run.
    wave("5000");
    EXPECT_EQ(app::BackColorOf(w->cboWave), platform::vbRed);
    EXPECT_EQ(w->Wavelengths, lambda);
    EXPECT_EQ(messageCount(), 0);
    double x0 = 0, x1 = 180;
    app::CheckInputs(*w, x0, x1, w->YAxisMin, w->YAxisMax, w->ErrorFlag);
    ASSERT_EQ(messageCount(), 1);
    EXPECT_EQ(dialogs->lastMessage()->prompt, "Maximum number of colors = 2000 (the number of wavelengths)");
    // A count far beyond the limit has to be turned down in the same way, before any array is
    // built for it.
    wave("1000000");
    EXPECT_EQ(w->Wavelengths, lambda);
}

TEST_F(ColourWindowTest, SpectrumFileCommitsOnlyAValidFile)
{
    const QByteArray good =
        "Orvalis\r\nHalogen lamp\r\nNon-uniform\r\nnm and W\r\n380, 700, 4\r\nx\r\nx\r\n"
        "380, 1\r\n400, 2\r\n500, 4\r\n700, 0.5\r\n";
    // A refused first choice: one message, the mark back on "Sun (Lee)", nothing else changed.
    dialogs->fileAnswers.push_back(spectrumFile(QByteArray(good).replace("400, 2", "400, x")));
    colour::mnuSpectrumFile_Click(*w);
    EXPECT_EQ(messageCount(), 1);
    EXPECT_EQ(dialogs->lastMessage()->prompt, "Error in spectrum data file");
    EXPECT_TRUE(w->mnuSpectrumLee->isChecked());
    EXPECT_FALSE(w->mnuSpectrumFile->isChecked());
    EXPECT_EQ(w->SpectrumFileLoaded, 0);
    EXPECT_EQ(w->lblSpectrum->text(), "Sun (Lee)");
    // A cancelled choice: no message, the mark back.
    colour::mnuSpectrumFile_Click(*w);
    EXPECT_EQ(messageCount(), 1);
    EXPECT_TRUE(w->mnuSpectrumLee->isChecked());

    dialogs->fileAnswers.push_back(spectrumFile(good));
    colour::mnuSpectrumFile_Click(*w);
    ASSERT_EQ(w->SpectrumFileLoaded, 1);
    EXPECT_TRUE(w->mnuSpectrumFile->isChecked());
    EXPECT_EQ(w->lblSpectrum->text(), "Halogen lamp");
    // The band follows the file's first and last wavelength, in the band dialog as well as in the
    // menu and the label.
    EXPECT_EQ(w->dlogSpectrumBand->txtSpectrumMin->text(), "380");
    EXPECT_EQ(w->dlogSpectrumBand->txtSpectrumMax->text(), "700");
    EXPECT_EQ(w->mnuSpectrumBand->text(), " 380 -  700nm band");
    EXPECT_EQ(w->lblSpectrumBand->text(), " 380 -  700 nm band");
    // Uneven rows are interpolated on their own wavelengths: 16 slices of 380..700 nm have their
    // mid-points at 390, 410, ..., 590, 610 nm.
    wave("16");
    EXPECT_NEAR(w->SpectrumWeight[1], 1.5, 1e-5);                  // 390 nm
    EXPECT_NEAR(w->SpectrumWeight[4], 3.0, 1e-5);                  // 450 nm
    EXPECT_NEAR(w->SpectrumWeight[11], 4 - 3.5 * 90 / 200, 1e-5);  // 590 nm
    // A second choice answered "New file" with a bad file keeps the table and the choice.
    colour::mnuSpectrumLee_Click(*w);
    // Now that a table is loaded, the handler first asks whether to read a new file or keep the
    // data. OK goes on to the file dialog, Cancel keeps the table.
    onModal([&](QDialog*) { w->dlogSpectrumFile->OKButton->click(); });
    dialogs->fileAnswers.push_back(spectrumFile("Orvalis\r\n"));
    colour::mnuSpectrumFile_Click(*w);
    EXPECT_TRUE(w->mnuSpectrumLee->isChecked());
    // The title and rows of the earlier file must survive, since a refused file may not replace
    // any part of the table.
    EXPECT_EQ(w->SpecFileTitle, "Halogen lamp");
    EXPECT_EQ(w->SpecFileRows, 4);
    // "Existing data" uses the table read before.
    onModal([&](QDialog*) { w->dlogSpectrumFile->CancelButton->click(); });
    colour::mnuSpectrumFile_Click(*w);
    EXPECT_TRUE(w->mnuSpectrumFile->isChecked());
    EXPECT_EQ(w->lblSpectrum->text(), "Halogen lamp");
}

}  // namespace
