// Texts that hold no number, typed into the boxes of the real window and its dialogs: "NaN",
// infinities, letters, nothing and a number beyond the range of doubles. A box read by its
// leading number would take them for 0 (or infinity) while the caption echoes the text; each is
// refused instead, with one message and the box red, and the refusal leaves every box, list and
// the picture on the canvas as they were. The ranges of the angle maps and the ray count of the
// wavefront method are checked before the run and their messages say what is allowed.
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <tuple>
#include <vector>

#include "app/Widgets.h"
#include "beam/Beam.h"
#include "beam/Dialogs.h"
#include "coated/Dialogs.h"
#include "coated/Window.h"
#include "colour/Dialogs.h"
#include "debye/Dialogs.h"
#include "fixture.h"
#include "materials/Dialogs.h"
#include "materials/Materials.h"
#include "platform/Colour.h"
#include "sizes/Dialogs.h"
#include "timedomain/Dialogs.h"
#include "window_state.h"

namespace e2e {
namespace {

const char* const kNoNumberTexts[] = {"NaN", "inf", "-Infinity", "abc", "", "1e400"};

using BoxOf = std::function<QWidget*(app::MainWindow&)>;

class HostileTexts : public Session {
protected:
    static void enter(QWidget* box, const QString& t)
    {
        if (auto* e = qobject_cast<QLineEdit*>(box)) type(e, t);
        else app::SetText(box, t);
    }
    void newPlot() { w->cmdNewPlot->click(); }
    // A distribution picked from its list as the user picks it, which opens its dialog.
    static void pickDistribution(app::MainWindow& m, const QString& kind)
    {
        choose(m.cboDistrib, kind);
        emit m.cboDistrib->activated(m.cboDistrib->currentIndex());
    }
    // A small Mie run: a 1 um sphere every 2 degrees.
    void smallRun()
    {
        type(w->txtRadius, "1");
        type(w->txtLambda, "0.65");
        type(w->txtXmin, "0");
        type(w->txtXmax, "180");
        setStep("2");
    }
    void goodRun()
    {
        dialogs->calls.clear();
        newPlot();
        for (const auto& m : dialogs->messages()) std::printf("[ first run ] %s\n", qPrintable(m.prompt));
        ASSERT_EQ(w->SetupState, app::GraphCurrent) << "the first run did not finish";
    }
    // The text in the box, then the command: refused with one message (containing `says` when
    // given), the box red, and nothing else of the window changed. The box gets its text back.
    void refused(const char* what, QWidget* box, const QString& text, const std::function<void()>& command,
                 const QString& says = {})
    {
        SCOPED_TRACE(std::string(what) + " = \"" + text.toStdString() + "\"");
        const QString good = app::TextOf(box);
        enter(box, text);
        // A box of a dialog changes nothing in the window until its OK or a run takes it.
        w->SetupState = app::RecalcNeeded;
        const QStringList before = WindowState(*w);
        const QImage picture = w->canvas().image().copy();
        dialogs->calls.clear();
        dialogs->msgBoxAnswers.assign(8, platform::vbNo);
        command();
        const auto messages = dialogs->messages();
        for (const auto& m : messages) std::printf("[ message ] %s: %s\n", what, qPrintable(m.prompt));
        EXPECT_EQ(messages.size(), 1u);
        if (!messages.empty() && !says.isEmpty()) {
            EXPECT_TRUE(messages.back().prompt.contains(says));
        }
        EXPECT_EQ(app::BackColorOf(box), platform::vbRed) << "the box at fault is not marked";
        EXPECT_NE(w->SetupState, app::GraphCurrent) << "the run was taken";
        const QStringList changed = ChangedLines(before, WindowState(*w));
        EXPECT_TRUE(changed.isEmpty()) << changed.join('\n').toStdString();
        EXPECT_TRUE(w->canvas().image() == picture) << "the graph on screen changed";
        dialogs->msgBoxAnswers.clear();
        enter(box, good);
        app::SetBackColor(box, platform::vbWhite);
    }
    void everyText(const char* what, const BoxOf& box, const std::function<void()>& command)
    {
        for (const char* t : kNoNumberTexts) refused(what, box(*w), QString::fromLatin1(t), command);
    }
    void everyText(const char* what, const BoxOf& box)
    {
        everyText(what, box, [this] { newPlot(); });
    }
    // A set-up, a run that succeeds, then every text in each of the boxes.
    struct Dialog {
        const char* name;
        std::function<void(app::MainWindow&)> choose;
        std::vector<std::pair<const char*, BoxOf>> boxes;
    };
    void everyDialog(const std::vector<Dialog>& table)
    {
        for (const Dialog& d : table) {
            SCOPED_TRACE(d.name);
            start();
            smallRun();
            // The dialogs a choice opens are closed by their OK.
            dialogs->onModal = [](QDialog* dlg) {
                if (auto* ok = dlg->findChild<QPushButton*>("OKButton")) ok->click();
                else dlg->accept();
            };
            d.choose(*w);
            dialogs->onModal = {};
            goodRun();
            for (const auto& [what, box] : d.boxes) everyText(what, box);
        }
    }
};

// Each box of the dialog of a material or of a size distribution: "NaN" as the air's pressure or
// "abc" as a mode's radius would be computed as 0 while the caption and the report echo it.
TEST_F(HostileTexts, MaterialAndDistributionDialogBoxes)
{
    using M = app::MainWindow;
    const auto userTable = [](auto* u) {
        const char* l[] = {"0.4", "0.5", "0.6", "0.7"};
        const char* n[] = {"1.34", "1.337", "1.334", "1.331"};
        QLineEdit* lb[] = {u->txtRI_lambda1_1, u->txtRI_lambda1_2, u->txtRI_lambda1_3, u->txtRI_lambda1_4};
        QLineEdit* nb[] = {u->txtRI_1_1, u->txtRI_1_2, u->txtRI_1_3, u->txtRI_1_4};
        for (int i = 0; i < 4; ++i) lb[i]->setText(l[i]), nb[i]->setText(n[i]);
    };
    everyDialog({
        {"Sellmeier",
         [](M& m) {
             auto* f = m.dlogRI_Formula;
             // A crown glass, with the band its coefficients hold for.
             f->txtB1->setText("1.03961212");
             f->txtB2->setText("0.231792344");
             f->txtB3->setText("1.01046945");
             f->txtC1->setText("0.00600069867");
             f->txtC2->setText("0.0200179144");
             f->txtC3->setText("103.560653");
             f->txtLambdaMin->setText("0.3");
             f->txtLambdaMax->setText("2.5");
             f->txtLambdaMin->setEnabled(true);
             f->txtLambdaMax->setEnabled(true);
             materials::mnuRI_Formula_Click(m);
         },
         {{"B1", [](M& m) { return m.dlogRI_Formula->txtB1; }},
          {"C3", [](M& m) { return m.dlogRI_Formula->txtC3; }},
          {"lowest wavelength", [](M& m) { return m.dlogRI_Formula->txtLambdaMin; }}}},
        {"air sphere",
         [](M& m) { materials::mnuRI_Air1_Click(m); },
         {{"air temperature", [](M& m) { return m.dlogAir->txtAirTemp; }},
          {"air pressure", [](M& m) { return m.dlogAir->txtAirPressure; }}}},
        {"air medium",
         [](M& m) { materials::mnuRI_Air2_Click(m); },
         {{"air pressure", [](M& m) { return m.dlogAir->txtAirPressure; }}}},
        {"dielectric sphere",
         [](M& m) {
             m.dlogDielectric->txtDFreal->setText("2.25");
             m.dlogDielectric->txtDFimag->setText("0.1");
             materials::mnuRI_Perm1_Click(m);
         },
         {{"real permittivity", [](M& m) { return m.dlogDielectric->txtDFreal; }},
          {"imaginary permittivity", [](M& m) { return m.dlogDielectric->txtDFimag; }}}},
        {"dielectric medium",
         [](M& m) {
             m.dlogDielectric2->txtDFreal2->setText("1.77");
             materials::mnuRI_Perm2_Click(m);
         },
         {{"medium permittivity", [](M& m) { return m.dlogDielectric2->txtDFreal2; }}}},
        {"water sphere",
         [](M& m) { materials::mnuRI_IAPWS_Click(m); },
         {{"water temperature", [](M& m) { return m.dlogTemp->txtTemp; }},
          {"water density", [](M& m) { return m.dlogTemp->txtDensity; }}}},
        {"water medium",
         [](M& m) { materials::mnuRI_IAPWS2_Click(m); },
         {{"medium temperature", [](M& m) { return m.dlogTemp2->txtTemp; }}}},
        {"user sphere",
         [userTable](M& m) {
             userTable(m.dlogRI_User1);
             materials::mnuRI_User1_Click(m);
         },
         {{"first wavelength", [](M& m) { return m.dlogRI_User1->txtRI_lambda1_1; }},
          {"last index", [](M& m) { return m.dlogRI_User1->txtRI_1_4; }}}},
        {"power law",
         [](M& m) {
             m.optDisp->click();
             m.dlogPowerLaw->cboRadiusMin->setEditText("0.5");
             m.dlogPowerLaw->cboRadiusMax->setEditText("1");
             pickDistribution(m, "Power law");
         },
         {{"smallest radius", [](M& m) { return m.dlogPowerLaw->cboRadiusMin; }},
          {"largest radius", [](M& m) { return m.dlogPowerLaw->cboRadiusMax; }}}},
        {"Marshall-Palmer",
         [](M& m) {
             m.optDisp->click();
             m.dlogPowerLaw->cboRadiusMin->setEditText("0.5");
             m.dlogPowerLaw->cboRadiusMax->setEditText("1");
             pickDistribution(m, "Marshall-Palmer");
         },
         {{"rainfall", [](M& m) { return m.dlogPowerLaw->txtRainfallRate; }},
          {"largest radius", [](M& m) { return m.dlogPowerLaw->cboRadiusMax; }}}},
        {"multimodal",
         [](M& m) {
             m.optDisp->click();
             auto* d = m.dlogMultiModal;
             d->optDistribNormal->click();
             d->txtMinRadius->setText("0.5");
             d->txtMaxRadius->setText("1.5");
             d->txtModeR[0]->setText("1");
             d->txtModeSD[0]->setText("10");
             d->txtModeN[0]->setText("1");
             if (!d->chkMode2->isChecked()) d->chkMode2->click();
             d->txtModeR[1]->setText("1.2");
             d->txtModeSD[1]->setText("10");
             d->txtModeN[1]->setText("0.5");
             pickDistribution(m, "Multimodal");
         },
         {{"first mode radius", [](M& m) { return m.dlogMultiModal->txtModeR[0]; }},
          {"second mode width", [](M& m) { return m.dlogMultiModal->txtModeSD[1]; }},
          {"second mode number", [](M& m) { return m.dlogMultiModal->txtModeN[1]; }},
          {"largest radius", [](M& m) { return m.dlogMultiModal->txtMaxRadius; }}}},
    });
}

// The band of a run over many wavelengths comes from the band dialog's limits.
TEST_F(HostileTexts, SpectrumBandLimits)
{
    start();
    smallRun();
    w->dlogSpectrumBand->txtSpectrumMin->setText("400");
    w->dlogSpectrumBand->txtSpectrumMax->setText("700");
    setListText(w->cboWave, "3");
    goodRun();
    everyText("lowest wavelength", [](app::MainWindow& m) { return m.dlogSpectrumBand->txtSpectrumMin; });
    everyText("highest wavelength", [](app::MainWindow& m) { return m.dlogSpectrumBand->txtSpectrumMax; });
}

// What the checks leave alone: a box the graph does not show (the rainfall of a plain power law).
// A text that starts with a number but holds more is refused where it is shown: the run would take
// its leading number and ignore the rest.
TEST_F(HostileTexts, HiddenBoxesStillRunAndMoreThanANumberIsRefused)
{
    start();
    smallRun();
    w->optDisp->click();
    w->dlogPowerLaw->cboRadiusMin->setEditText("0.5");
    w->dlogPowerLaw->cboRadiusMax->setEditText("1");
    pickDistribution(*w, "Power law");
    ASSERT_FALSE(w->dlogPowerLaw->txtRainfallRate->isVisibleTo(w->dlogPowerLaw));
    w->dlogPowerLaw->txtRainfallRate->setText("abc");
    goodRun();
    EXPECT_TRUE(dialogs->messages().empty());
    EXPECT_EQ(w->RadiusMax, 1);
    refused(
        "largest radius", w->dlogPowerLaw->cboRadiusMax, "1abc", [this] { newPlot(); },
        "The largest radius of the distribution must be one number, not \"1abc\"");
}

// The pulse dialog refuses its OK with one message and the box red; a pulse of no duration was
// refused without a word.
TEST_F(HostileTexts, PulseDialogBoxes)
{
    start();
    impulseGraph("1024", "1");
    auto* d = w->dlogImpulse;
    const auto ok = [d] { d->OKButton->click(); };
    for (const char* t : kNoNumberTexts) {
        refused("pulse wavelength", d->txtWavelength, QString::fromLatin1(t), ok);
        refused("pulse duration", d->cboPulseDuration, QString::fromLatin1(t), ok);
    }
}

TEST_F(HostileTexts, MainWindowBoxes)
{
    start();
    smallRun();
    goodRun();
    for (const auto& [what, box] : std::initializer_list<std::pair<const char*, BoxOf>>{
             {"radius", [](app::MainWindow& m) { return m.txtRadius; }},
             {"wavelength", [](app::MainWindow& m) { return m.txtLambda; }},
             {"real index", [](app::MainWindow& m) { return m.txtRefractReal; }},
             {"imaginary index", [](app::MainWindow& m) { return m.txtRefractImag; }},
             {"medium index", [](app::MainWindow& m) { return m.txtRefractMedium; }},
             {"first angle", [](app::MainWindow& m) { return m.txtXmin; }},
             {"last angle", [](app::MainWindow& m) { return m.txtXmax; }},
             {"angle step", [](app::MainWindow& m) { return m.cboStep; }},
             {"highest intensity", [](app::MainWindow& m) { return m.cboYmax; }}})
        everyText(what, box);
}

TEST_F(HostileTexts, GaussianBeamBoxesAndTheFirstAngle)
{
    start();
    smallRun();
    beam::mnuGaussian_Click(*w);
    ASSERT_TRUE(w->mnuGaussian->isChecked());
    w->dlogGaussianBeam->txtBeamWo->setText("2");
    goodRun();
    for (const auto& [what, box] : std::initializer_list<std::pair<const char*, BoxOf>>{
             {"half-width", [](app::MainWindow& m) { return m.dlogGaussianBeam->txtBeamWo; }},
             {"focus x0", [](app::MainWindow& m) { return m.dlogGaussianBeam->txtBeamXF; }},
             {"focus y0", [](app::MainWindow& m) { return m.dlogGaussianBeam->txtBeamYF; }},
             {"focus z0", [](app::MainWindow& m) { return m.dlogGaussianBeam->txtBeamZF; }},
             {"polarisation", [](app::MainWindow& m) { return m.dlogGaussianBeam->txtPhi; }},
             // Not the plane wave: a negative first angle is allowed, but it must be a number.
             {"first angle", [](app::MainWindow& m) { return m.txtXmin; }}})
        everyText(what, box);
}

TEST_F(HostileTexts, CoatedSphereBoxesSayWhatIsWrong)
{
    start();
    smallRun();
    choose(w->cboType, "Coated sphere");
    auto* d = w->dlogCoatedSphere;
    d->txtCoreRadius->setText("0.5");
    d->txtShellRadius->setText("1");
    coated::dlogCoatedSphere_OKButton_Click(*w);
    goodRun();
    // Through the dialog's OK and through New plot alike.
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"OK", [this] { coated::dlogCoatedSphere_OKButton_Click(*w); }}, {"New plot", [this] { newPlot(); }}};
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        for (const auto& [what, box, words] :
             {std::tuple<const char*, QWidget*, QString>{"core radius", d->txtCoreRadius, "The radius of the core"},
              {"overall radius", d->txtShellRadius, "The radius of the overall particle"}}) {
            refused(what, box, "", command, words + " is empty");
            refused(what, box, "abc", command, words + " must be a number");
            refused(what, box, "NaN", command, words + " must be a number");
            refused(what, box, "1e400", command, words + " is beyond the range of numbers");
        }
    }
    // The indices of a region of the "Fixed" material are typed, and read, like the main boxes.
    ASSERT_EQ(app::TextOf(d->cboRIcore), "Fixed");
    everyText("core imaginary index", [](app::MainWindow& m) { return m.dlogCoatedSphere->txtRIcoreImag; });
}

TEST_F(HostileTexts, RayOrderAndDebyeTerm)
{
    start();
    smallRun();
    for (const char* method : {"Debye", "Young mod"}) {
        SCOPED_TRACE(method);
        choose(w->cboType, method);
        app::SetText(w->cboRays, "2");
        goodRun();
        // An empty term box under the Debye series has a message of its own.
        for (const char* t : {"NaN", "inf", "abc", "1e400"})
            refused(
                "order p", w->cboRays, t, [this] { newPlot(); }, "must lie between");
    }
}

TEST_F(HostileTexts, AngleMapRangesAreCheckedBeforeTheRun)
{
    start();
    choose(w->cboGraph, QStringLiteral("Map: angle v. radius"));
    type(w->txtF9_min, "10");
    type(w->txtF9_max, "12");
    type(w->txtF9_step, "2");
    type(w->txtXmin, "60");
    type(w->txtXmax, "62");
    setStep("1");
    goodRun();
    const auto run = [this] { newPlot(); };
    for (const char* t : {"0", "-5"}) {
        refused("first radius", w->txtF9_min, t, run, "above 0");
        refused("last radius", w->txtF9_max, t, run, "above 0");
    }
    everyText("first radius", [](app::MainWindow& m) { return m.txtF9_min; });
    everyText("columns", [](app::MainWindow& m) { return m.txtF9_step; });

    choose(w->cboGraph, QStringLiteral("Map: angle v. wavelength"));
    type(w->txtF9_min, "400");
    type(w->txtF9_max, "410");
    type(w->txtF9_step, "2");
    type(w->txtXmin, "137");
    type(w->txtXmax, "139");
    setStep("1");
    goodRun();
    // A wavelength range of 0 to 0: the first box is the one at fault.
    type(w->txtF9_max, "0");
    refused("first wavelength", w->txtF9_min, "0", run, "above 0 nm");
    type(w->txtF9_max, "410");
    everyText("radius", [](app::MainWindow& m) { return m.txtAngle; });
}

TEST_F(HostileTexts, WavefrontRayCountSaysItsRange)
{
    start();
    specialMode();
    choose(w->cboType, "Huygens");
    choose(w->cboRays, "2");
    type(w->txtRefractImag, "0");
    type(w->txtRadius, "100");
    type(w->txtAngle, "50");
    goodRun();
    for (const char* t : {"1e9", "0", "abc"})
        refused(
            "rays", w->txtAngle, t, [this] { newPlot(); }, "between 1 and 100000000");
}

// The transform's dialog keeps its OK switched off while a box fails its check, with the box red
// and no message: a box that holds no number fails it as one out of range does.
TEST_F(HostileTexts, FftBoxesMustHoldNumbers)
{
    start();
    smallRun();
    goodRun();
    auto* d = w->dlogFFT;
    for (const auto& [what, box] : std::initializer_list<std::pair<const char*, QLineEdit*>>{
             {"first angle", d->txtThetaMin}, {"lowest frequency", d->txtFmin}, {"highest frequency", d->txtFmax}})
        for (const char* t : kNoNumberTexts) {
            SCOPED_TRACE(std::string(what) + " = \"" + t + "\"");
            dialogs->onModal = [&](QDialog* dlg) {
                if (dlg == d) {
                    EXPECT_TRUE(d->OKButton->isEnabled()) << "the dialog opens with a box at fault";
                    type(box, QString::fromLatin1(t));
                    EXPECT_FALSE(d->OKButton->isEnabled());
                    EXPECT_EQ(app::BackColorOf(box), platform::vbRed);
                    d->OKButton->click();
                    d->CancelButton->click();
                }
                if (dlg->isVisible()) dlg->hide();
            };
            w->FftPointsUsed = 0;
            w->mnuFFT->setVisible(true);
            w->mnuFFT->setEnabled(true);
            w->mnuFFT->trigger();
            EXPECT_EQ(w->FftPointsUsed, 0) << "a spectrum was computed";
        }
    EXPECT_TRUE(dialogs->messages().empty());
}

}  // namespace
}  // namespace e2e
