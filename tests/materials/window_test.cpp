// The material menus, the index boxes and the wavelength box on a started main window.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <cmath>
#include <optional>
#include <vector>

#include "Fixture.h"
#include "materials/Dialogs.h"
#include "materials/RefRel.h"
#include "materials/Window.h"
#include "platform/Colour.h"
#include "window_fixture.h"

using materials::ui::ForeColorOf;

namespace {

using materials_tests::fixture;

void typeKey(QLineEdit* box, const QString& ch)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, ch);
    QCoreApplication::sendEvent(box, &press);
}

}  // namespace

// The models through the menus: the index box shows the independent reference value.
TEST_F(MaterialsWindowTest, MenusGiveTheModelsIndexAtTheWavelength)
{
    struct Case {
        void (*choose)(app::MainWindow&);
        const char* lambda;
        double n;
        double tol;
    };
    const Case cases[] = {
        {materials::mnuRI_IAPWS_Click, "0.589", 1.334271, 6e-7},    // IAPWS, 5 C
        {materials::mnuRI_KayeLaby_Click, "0.589", 1.33300, 6e-6},  // Kaye + Laby
        {materials::mnuRI_TiO2_Click, "0.5", 2.71135, 6e-6},
        {materials::mnuRI_Formula_Click, "0.5876", 1.51680, 6e-6},  // BK7 d line
    };
    for (const Case& c : cases) {
        w->txtLambda->setText(c.lambda);
        c.choose(*w);
        EXPECT_NEAR(w->RelIndexReal, c.n, c.tol) << c.lambda;
        EXPECT_NEAR(w->txtRefractReal->text().toDouble(), c.n, std::max(c.tol, 1e-6)) << c.lambda;
        EXPECT_EQ(checkedSphereItems(), 1);
    }
    EXPECT_EQ(w->lblSphere->text(), "Sphere: Schott BK7");
    // Air at 15 C, 101325 Pa and 0.633 um as the medium: n - 1 = 2.765e-4.
    w->txtLambda->setText("0.633");
    w->dlogAir->txtAirTemp->setText("15");
    materials::mnuRI_Air2_Click(*w);
    EXPECT_NEAR(w->MediumRI, 1.0002765, 6e-8);
    EXPECT_EQ(w->lblRI_Medium->text(), "Medium: Air (15C, 101325 Pa)");
    EXPECT_EQ(w->Medium, "air");
    EXPECT_EQ(checkedMediumItems(), 1);
}

TEST_F(MaterialsWindowTest, RadioGroupsKeepOneItemChecked)
{
    materials::mnuRI_TiO2_Click(*w);
    materials::mnuRI_Au_Click(*w);
    EXPECT_TRUE(w->mnuRI_Au->isChecked());
    EXPECT_EQ(checkedSphereItems(), 1);
    EXPECT_EQ(w->Sphere, "Gold");
    EXPECT_EQ(w->lblSphere->text(), "Sphere: Gold");
    // Through the menu action, as the user chooses it.
    w->mnuRI_Cu->trigger();
    EXPECT_TRUE(w->mnuRI_Cu->isChecked());
    EXPECT_EQ(checkedSphereItems(), 1);
    w->mnuRI_Segelstein2->trigger();
    w->mnuRI_Fixed2->trigger();
    EXPECT_EQ(checkedMediumItems(), 1);
    EXPECT_EQ(w->Medium, "medium of fixed RI");
}

TEST_F(MaterialsWindowTest, TypingAnIndexChecksFixedUntilTheNextEvaluation)
{
    w->txtLambda->setText("0.5");
    materials::mnuRI_Au_Click(*w);
    typeKey(w->txtRefractImag, "5");
    EXPECT_TRUE(w->mnuRI_Fixed1->isChecked());
    EXPECT_EQ(checkedSphereItems(), 1);
    EXPECT_EQ(w->Sphere, "Sphere of fixed RI");
    EXPECT_EQ(w->lblSphere->text(), "Sphere: Refractive index set by user");
    EXPECT_EQ(ForeColorOf(w->lblSphere), platform::vbRed);
    EXPECT_EQ(w->RITyped, 1);
    EXPECT_EQ(w->SetupState, 1);

    typeKey(w->txtRefractMedium, "1");
    EXPECT_TRUE(w->mnuRI_Fixed2->isChecked());
    EXPECT_EQ(w->Medium, "medium of fixed RI");
    EXPECT_EQ(ForeColorOf(w->lblRI_Medium), platform::vbRed);

    w->txtRefractReal->setText("1.5");
    w->txtRefractImag->setText("0");
    w->txtRefractMedium->setText("1");
    materials::txtLambda_change(*w);
    EXPECT_EQ(ForeColorOf(w->lblSphere), platform::vbBlack);
    EXPECT_EQ(ForeColorOf(w->lblRI_Medium), platform::vbBlack);
    EXPECT_EQ(w->RITyped, 0);
    EXPECT_DOUBLE_EQ(w->RelIndexReal, 1.5);
}

// A column run keeps the index texts until the window paints: each evaluation then reads the
// texts the one before made (a typed index the boxes round differs from its rounding), and the
// change rule of a box acts at the evaluation, so that the run's own state set after it stays.
// The evaluations, the window's state after each, and the boxes once written are those of the
// same evaluations writing the boxes each time.
TEST_F(MaterialsWindowTest, KeptIndexTextsEndAsTheTextsWrittenEachTime)
{
    struct After {
        double m, sphere, medium, qsca;
        int state;
        bool operator==(const After&) const = default;
    };
    struct Evaluated {
        std::vector<After> after;
        QStringList boxes, boxesWhileKept;
        double qscaAfterWrite = 0;
    };
    auto evaluate = [](app::MainWindow& win, bool keep) {
        Evaluated e;
        auto boxes = [&win] {
            return QStringList{win.txtRefractReal->text(), win.txtRefractImag->text(), win.txtRefractMedium->text()};
        };
        auto step = [&](double lambda) {
            // The run's state after the previous column.
            win.QscaResult = 7;
            win.SetupState = app::GraphCurrent;
            const double m = materials::RefRel(win, lambda);
            e.after.push_back({m, win.SphereRIReal, win.MediumRI, win.QscaResult, win.SetupState});
        };
        win.txtLambda->setText("0.5");
        materials::mnuRI_Fixed1_Click(win);
        materials::mnuRI_Vacuum2_Click(win);
        win.txtRefractReal->setText("12345.6");
        win.txtRefractImag->setText("0.00005");
        {
            std::optional<materials::KeptIndexTexts> kept;
            if (keep) kept.emplace();
            for (double lambda : {0.5, 0.5}) step(lambda);
            materials::mnuRI_Formula_Click(win);
            materials::mnuRI_IAPWS2_Click(win);
            for (double lambda : {0.4, 0.45, 0.45, 0.7}) step(lambda);
            // Kept, the evaluations write no box.
            e.boxesWhileKept = boxes();
            for (double lambda : {0.5, 0.6, 0.65}) step(lambda);
            if (keep) EXPECT_EQ(boxes(), e.boxesWhileKept);
            win.QscaResult = 7;
        }
        e.qscaAfterWrite = win.QscaResult;
        e.boxes = boxes();
        return e;
    };
    const Evaluated written = evaluate(*w, false);
    auto other = std::make_unique<app::MainWindow>();
    app::Form_Load(*other);
    const Evaluated kept = evaluate(*other, true);
    ASSERT_EQ(kept.after.size(), written.after.size());
    for (std::size_t i = 0; i < kept.after.size(); ++i) EXPECT_TRUE(kept.after[i] == written.after[i]) << i;
    EXPECT_EQ(kept.after[0].state, app::RecalcNeeded);
    EXPECT_NE(kept.after[0].m, kept.after[1].m);  // 12345.6, then the box's 1.23E+04
    EXPECT_EQ(kept.boxes, written.boxes);
    EXPECT_EQ(kept.qscaAfterWrite, 7);
    EXPECT_TRUE(messages().isEmpty()) << messages().join("\n").toStdString();
}

TEST_F(MaterialsWindowTest, IndexBoxFormats)
{
    materials::mnuRI_Fixed1_Click(*w);
    materials::mnuRI_Vacuum2_Click(*w);
    w->txtLambda->setText("0.5");
    struct Case {
        const char* real;
        const char* imag;
        const char* shownReal;
        const char* shownImag;
    };
    const Case cases[] = {{"12345.6", "0", "1.23E+04", "0"},
                          {"1.33333333", "0.00005", "1.333333", "5.00E-05"},
                          {"10000", "0.0001", "10000", "0.0001"}};
    for (const Case& c : cases) {
        w->txtRefractReal->setText(c.real);
        w->txtRefractImag->setText(c.imag);
        materials::txtLambda_change(*w);
        EXPECT_EQ(w->txtRefractReal->text(), c.shownReal);
        EXPECT_EQ(w->txtRefractImag->text(), c.shownImag);
    }
    // A gain medium is reported and kept.
    w->txtRefractReal->setText("1.5");
    w->txtRefractImag->setText("-0.01");
    materials::txtLambda_change(*w);
    EXPECT_TRUE(messages().contains("Imaginary part of refractive index must not be negative"));
    EXPECT_DOUBLE_EQ(w->RelIndexImag, -0.01);
    EXPECT_EQ(w->txtRefractImag->text(), "-1.00E-02");
}

TEST_F(MaterialsWindowTest, NoIndexStopsARunWithItsMessage)
{
    w->txtLambda->setText("0.5");
    materials::mnuRI_Ray_Click(*w);
    const int plot = w->PlotType;
    w->txtLambda->setText("0.1");  // below the Ray table
    EXPECT_EQ(messages().back(), "Help! RI of sphere undefined");
    EXPECT_EQ(w->RelIndexReal, 0.0);
    EXPECT_EQ(w->PlotType, plot);  // no run: nothing to stop

    w->RunInProgress = true;
    EXPECT_EQ(materials::RefRel(*w, 0.1), 0.0);
    EXPECT_EQ(w->PlotType, 4);
    w->RunInProgress = false;

    // A medium model that finds no value says so instead of keeping the earlier MediumRI.
    w->PlotType = plot;
    materials::mnuRI_IAPWS_Click(*w);
    w->txtLambda->setText("0.5");
    w->dlogDielectric2->txtDFreal2->setText("-1");
    onModal([this](QDialog*) { w->dlogDielectric2->OKButton->click(); });
    materials::mnuRI_Perm2_Click(*w);
    EXPECT_EQ(messages().back(), "Help! RI of medium undefined");
    EXPECT_EQ(w->Medium, "medium of fixed dielectric function");
    EXPECT_EQ(w->lblRI_Medium->text(), "Medium: Fixed dielectric function");
}

TEST_F(MaterialsWindowTest, WaterDialogChecksTheTemperature)
{
    auto* d = w->dlogTemp;
    // The density in the seven digits the model takes (single precision): Kell's 999.8395,
    // 999.9638 and 958.3637 kg/m3.
    d->txtTemp->setText("0");
    EXPECT_EQ(d->txtDensity->text(), "0.9998395");
    d->txtTemp->setText("5");
    EXPECT_EQ(d->txtDensity->text(), "0.9999638");
    d->txtTemp->setText("100");
    EXPECT_EQ(d->txtDensity->text(), "0.9583637");
    d->txtTemp->setText("-0.1");
    EXPECT_EQ(messages().back(), "Minimum temperature = 0");
    EXPECT_EQ(d->txtDensity->text(), "0.9583637");
    d->txtTemp->setText("100.5");
    EXPECT_EQ(messages().back(), "Maximum temperature = 100");
    d->setResult(QDialog::Rejected);
    d->OKButton->click();
    EXPECT_EQ(d->result(), QDialog::Rejected);  // refused: the dialog stays open

    d->txtTemp->setText("20");
    d->chkRI_Complex->setChecked(false);
    EXPECT_FALSE(w->dlogSegelstein->chkRI_Complex->isChecked());
    w->txtLambda->setText("0.589");
    onModal([d](QDialog*) { d->OKButton->click(); });
    materials::mnuRI_IAPWS_Click(*w);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(w->lblSphere->text(), "Sphere: Water (IAPWS 20C Real)");
    EXPECT_EQ(w->mnuRI_IAPWS->text(), "IAPWS 20C");
    EXPECT_EQ(w->txtRefractImag->text(), "0");
    EXPECT_FLOAT_EQ(w->Temperature, 20.0f);
}

TEST_F(MaterialsWindowTest, CancelledChoicesRestoreTheEarlierMaterial)
{
    w->txtLambda->setText("0.5");
    materials::mnuRI_Au_Click(*w);
    const QString caption = w->lblSphere->text();
    const QString real = w->txtRefractReal->text();
    auto* u = w->dlogRI_User1;
    u->txtMaterial1->setText("Crown");
    onModal([u](QDialog*) { u->CancelButton->click(); });
    materials::mnuRI_User1_Click(*w);
    EXPECT_TRUE(w->mnuRI_Au->isChecked());
    EXPECT_EQ(checkedSphereItems(), 1);
    EXPECT_EQ(w->lblSphere->text(), caption);
    EXPECT_EQ(w->Sphere, "Gold");
    EXPECT_EQ(u->txtMaterial1->text(), "Crown");  // the earlier table is kept
    EXPECT_EQ(w->txtRefractReal->text(), real);

    // A dialog closed without OK counts as cancelled too.
    onModal([](QDialog* d) { d->reject(); });
    materials::mnuRI_Perm1_Click(*w);
    EXPECT_TRUE(w->mnuRI_Au->isChecked());
    EXPECT_EQ(w->Sphere, "Gold");

    onModal([u](QDialog*) { u->OKButton->click(); });
    materials::mnuRI_User1_Click(*w);
    EXPECT_TRUE(w->mnuRI_User1->isChecked());
    EXPECT_EQ(w->Sphere, "Crown");
    EXPECT_EQ(w->lblSphere->text(), "Sphere: Crown");

    // The dielectric function names its sphere.
    onModal([this](QDialog*) { w->dlogDielectric->OKButton->click(); });
    materials::mnuRI_Perm1_Click(*w);
    EXPECT_EQ(w->Sphere, "Sphere of fixed dielectric function");
    EXPECT_EQ(w->lblSphere->text(), "Sphere: Fixed dielectric function");
    EXPECT_NEAR(w->SphereRIReal, std::sqrt(1.775744), 1e-12);
}

TEST_F(MaterialsWindowTest, DataFilesForSphereAndMedium)
{
    w->txtLambda->setText("0.55");
    dialogs->fileAnswers.push_back(fixture("water_nm_real.rix"));
    materials::mnuRI_File1_Click(*w);
    EXPECT_TRUE(w->mnuRI_File1->isChecked());
    EXPECT_EQ(w->Sphere, "Water (test)");
    EXPECT_EQ(w->lblSphere->text(), "Sphere: Water (test)");
    EXPECT_EQ(w->FileRows, 3);
    EXPECT_FLOAT_EQ(w->FileLambdaMin, 0.4f);
    EXPECT_FLOAT_EQ(w->FileLambdaMax, 0.7f);
    EXPECT_NEAR(w->SphereRIReal, 1.333, 1e-7);  // wavelength taken in single precision
    EXPECT_EQ(w->FilePath, fixture("water_nm_real.rix"));

    // A refused file: its message, and the earlier name, caption and rows stay in use.
    dialogs->fileAnswers.push_back(fixture("bad_unit.rix"));
    materials::mnuRI_File1_Click(*w);
    EXPECT_TRUE(messages().back().endsWith("Line 14 must specify the units of wavelength (m or mm or um or nm)"));
    EXPECT_EQ(w->DataFilePath, fixture("bad_unit.rix"));
    EXPECT_TRUE(w->mnuRI_File1->isChecked());
    EXPECT_EQ(w->lblSphere->text(), "Sphere: Water (test)");
    EXPECT_EQ(w->FileRows, 3);
    EXPECT_EQ(w->FilePath, fixture("water_nm_real.rix"));

    // A cancelled choice puts the earlier model back.
    materials::mnuRI_Au_Click(*w);
    materials::mnuRI_File1_Click(*w);  // no answer queued: cancelled
    EXPECT_EQ(messages().back(), "No file was selected");
    EXPECT_TRUE(w->mnuRI_Au->isChecked());
    EXPECT_EQ(w->lblSphere->text(), "Sphere: Gold");

    // The medium reader's short message; the sphere's data are untouched.
    dialogs->fileAnswers.push_back(fixture("bad_first_line.rix"));
    materials::mnuRI_File2_Click(*w);
    EXPECT_EQ(messages().back(), "Error in refractive index data file: " + fixture("bad_first_line.rix"));
    EXPECT_TRUE(w->mnuRI_Vacuum2->isChecked());
    dialogs->fileAnswers.push_back(fixture("complex_m.rix"));
    materials::mnuRI_File2_Click(*w);
    EXPECT_EQ(w->Medium, "Gold film");
    EXPECT_EQ(w->File2Rows, 2);
    EXPECT_EQ(w->FileRows, 3);
    EXPECT_NEAR(w->MediumRI, 1.333, 1e-7);
}

// The index follows every change of the texts it is made from, between two evaluations at one
// wavelength: the Sellmeier constants of the dialog, then the main window's typed indices. The
// expected values are the model's limits: no oscillator gives n = 1, fixed indices give their
// quotient.
TEST_F(MaterialsWindowTest, EachEvaluationReadsTheTextsAsTheyAreNow)
{
    w->txtLambda->setText("0.5876");
    materials::mnuRI_Formula_Click(*w);
    EXPECT_NEAR(materials::RefRel(*w, 0.5876), 1.51680, 6e-6);  // BK7 d line
    onModal([](QDialog* d) {
        auto* f = static_cast<materials::dlogRI_Formula*>(d);
        for (QLineEdit* b : {f->txtB1, f->txtB2, f->txtB3}) b->setText("0");
        f->OKButton->click();
    });
    materials::mnuRI_Formula_Click(*w);
    EXPECT_DOUBLE_EQ(materials::RefRel(*w, 0.5876), 1.0);

    materials::mnuRI_Fixed1_Click(*w);
    materials::mnuRI_Fixed2_Click(*w);
    struct Case {
        const char *real, *medium;
        double m;
    };
    const Case cases[] = {{"1.5", "1", 1.5}, {"1.7", "1", 1.7}, {"1.7", "1.25", 1.36}, {"1.5", "1.25", 1.2}};
    for (const Case& c : cases) {
        for (auto [box, text] : {std::pair{w->txtRefractReal, c.real}, std::pair{w->txtRefractMedium, c.medium}}) {
            box->selectAll();
            typeKey(box, text);
        }
        EXPECT_DOUBLE_EQ(materials::RefRel(*w, 0.5876), c.m) << c.real << " / " << c.medium;
    }
    EXPECT_TRUE(messages().isEmpty()) << messages().join("\n").toStdString();
}
