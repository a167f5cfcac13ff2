// A number typed into a box is read once, the same way by the check and by the run: every box of
// the window and of the dialogs a run reads, given texts that a second reader would take another
// way (a D exponent, a blank or a no-break space inside the number, a decimal comma, a decimal
// written out with hundreds of zeros, nothing, letters, "nan", "-0"). Each is either computed
// with the number it is, or refused with one message that names the box, with the box red and
// the run not taken.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "app/Widgets.h"
#include "beam/Beam.h"
#include "beam/Dialogs.h"
#include "coated/Dialogs.h"
#include "coated/Window.h"
#include "colour/Colour.h"
#include "colour/Dialogs.h"
#include "fixture.h"
#include "graph/Dialogs.h"
#include "materials/Materials.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "sizes/Dialogs.h"
#include "timedomain/Dialogs.h"

namespace e2e {
namespace {

struct Typed {
    const char* label;
    QString text;
    std::optional<double> value;  // the number the text is; none when it is no number a run can take
};

std::vector<Typed> typedTexts()
{
    return {
        {"plain", "1.5", 1.5},
        {"D exponent", "15D-1", 1.5},
        {"blank inside", "1 .5", 1.5},
        {"decimal comma", "1,5", 1.5},
        {"comma after 0", "0,65", 0.65},  // its leading number, 0, is no number most boxes take
        {"no-break space", "1" + QString(QChar(0xA0)) + "000", 1000},
        {"331 zeros", "0." + QString(331, QLatin1Char('0')) + "1", std::nullopt},
        {"long decimal", "1.5" + QString(331, QLatin1Char('0')), 1.5},
        {"10000 digits", "0." + QString(9997, QLatin1Char('0')) + "1", std::nullopt},
        {"empty", "", std::nullopt},
        {"letters", "abc", std::nullopt},
        {"nan", "nan", std::nullopt},
        {"minus zero", "-0", 0},
    };
}

using M = app::MainWindow;

struct Box {
    const char* what;
    std::function<QWidget*(M&)> box;
    std::function<double(M&)> used;  // the value the last run computed with
    QString name;                    // what a refusal must call the box
    // Turns the text into the value the run uses (a count rounded to a whole number).
    std::function<double(double)> taken = [](double v) { return v; };
    // Another phrase a refusal may say instead of the name (the band of a material's model).
    QString orSays = {};
};

class OneReading : public Session {
protected:
    static void enter(QWidget* box, const QString& t)
    {
        if (auto* e = qobject_cast<QLineEdit*>(box)) type(e, t);
        else app::SetText(box, t);
    }
    // A small Mie run: a 1 um sphere of index 1.5 in vacuum, every 10 degrees.
    void smallRun()
    {
        materials::mnuRI_Fixed1_Click(*w);
        materials::mnuRI_Fixed2_Click(*w);
        type(w->txtRefractReal, "1.5");
        type(w->txtRefractImag, "0");
        type(w->txtRefractMedium, "1");
        type(w->txtRadius, "1");
        type(w->txtLambda, "0.65");
        type(w->txtXmin, "0");
        type(w->txtXmax, "180");
        setStep("10");
    }
    void goodRun(const std::function<void()>& command)
    {
        dialogs->calls.clear();
        command();
        for (const auto& m : dialogs->messages()) std::printf("[ first run ] %s\n", qPrintable(m.prompt));
        ASSERT_TRUE(dialogs->messages().empty());
        ASSERT_EQ(w->SetupState, app::GraphCurrent) << "the first run did not finish";
    }
    struct Outcome {
        bool refused = false;
        double used = 0;
    };
    // Types `text`, gives the command, and checks that it either ran with the number the text is
    // or was refused with one message naming the box, the box red and the run not taken.
    Outcome attempt(const Box& row, QWidget* box, const Typed& t, const std::function<void()>& command)
    {
        enter(box, t.text);
        w->SetupState = app::RecalcNeeded;
        dialogs->calls.clear();
        dialogs->msgBoxAnswers.assign(8, platform::vbNo);
        command();
        const auto messages = dialogs->messages();
        dialogs->msgBoxAnswers.clear();
        Outcome out{!messages.empty(), 0};
        if (messages.empty()) {
            EXPECT_TRUE(t.value.has_value()) << "run without a number";
            EXPECT_EQ(w->SetupState, app::GraphCurrent) << "no message, but no run either";
            out.used = row.used(*w);
            // A row whose value has no independent figure (NaN) is only compared with the plain text.
            if (t.value && !std::isnan(row.taken(*t.value))) {
                const double want = row.taken(*t.value);
                EXPECT_NEAR(out.used, want, 1e-12 * std::max(1.0, std::fabs(want))) << "the run used another number";
            }
        } else {
            for (const auto& m : messages) std::printf("[ refused ] %s: %s\n", row.what, qPrintable(m.prompt));
            EXPECT_EQ(messages.size(), 1u);
            const QString& said = messages.front().prompt;
            EXPECT_TRUE(said.contains(row.name, Qt::CaseInsensitive) ||
                        (!row.orSays.isEmpty() && said.contains(row.orSays)))
                << "the message does not name " << row.name.toStdString();
            EXPECT_EQ(app::BackColorOf(box), platform::vbRed) << "the box at fault is not marked";
            EXPECT_NE(w->SetupState, app::GraphCurrent) << "the run was taken";
        }
        return out;
    }
    // Every typed text in turn; a text that is a number is taken, or refused, as that number
    // written plainly is.
    void everyText(const Box& row, const std::function<void()>& command)
    {
        QWidget* box = row.box(*w);
        ASSERT_TRUE(box);
        ASSERT_TRUE(app::ShownToUser(box)) << row.what << " is not shown";
        const QString good = app::TextOf(box);
        const auto restore = [&] {
            enter(box, good);
            app::SetBackColor(box, platform::vbWhite);
        };
        std::map<double, Outcome> plainly;
        for (const Typed& t : typedTexts()) {
            SCOPED_TRACE(std::string(row.what) + " = " + t.label);
            const Outcome got = attempt(row, box, t, command);
            restore();
            if (!t.value) continue;
            const Typed plain{"plainly written", QString::number(*t.value, 'g', 15), t.value};
            if (t.text == plain.text) plainly[*t.value] = got;
            if (!plainly.count(*t.value)) {
                plainly[*t.value] = attempt(row, box, plain, command);
                restore();
            }
            const Outcome& want = plainly[*t.value];
            EXPECT_EQ(got.refused, want.refused) << "taken otherwise than " << plain.text.toStdString();
            if (!got.refused && !want.refused) {
                EXPECT_EQ(got.used, want.used);
            }
        }
    }
    void newPlot() { w->cmdNewPlot->click(); }
    // Opens a dialog as its menu or list does, shown, so its boxes are typed into as a user would.
    static void shown(QDialog* d)
    {
        d->show();
        d->raise();
    }
    // OK on a dialog, then New plot unless the dialog refused; the dialog is shown again for the
    // next text, as a user opens it again.
    template <class Dialog>
    std::function<void()> okAndRunOf(Dialog* d)
    {
        return [this, d] {
            d->OKButton->click();
            if (dialogs->messages().empty()) newPlot();
            shown(d);
        };
    }
};

TEST_F(OneReading, MainWindowSphereAndLight)
{
    startShown();
    smallRun();
    goodRun([this] { newPlot(); });
    const std::vector<Box> rows = {
        {"radius", [](M& m) { return m.txtRadius; }, [](M& m) { return m.MeanRadius; }, "radius"},
        {"wavelength", [](M& m) { return m.txtLambda; }, [](M& m) { return m.Wavelength; }, "wavelength"},
        {"real index", [](M& m) { return m.txtRefractReal; }, [](M& m) { return m.SphereRIReal; },
         "real part of the sphere's refractive index"},
        {"imaginary index", [](M& m) { return m.txtRefractImag; }, [](M& m) { return m.SphereRIImag; },
         "imaginary part of the sphere's refractive index"},
        {"medium index", [](M& m) { return m.txtRefractMedium; }, [](M& m) { return m.MediumRI; },
         "refractive index of the medium"},
    };
    for (const Box& row : rows) everyText(row, [this] { newPlot(); });
}

// A water sphere: the wavelength is the argument of the water model as well.
TEST_F(OneReading, WavelengthOfAWaterSphere)
{
    startShown();
    smallRun();
    dialogs->onModal = [](QDialog* dlg) {
        if (auto* ok = dlg->findChild<QPushButton*>("OKButton")) ok->click();
        else dlg->accept();
    };
    materials::mnuRI_IAPWS_Click(*w);
    dialogs->onModal = {};
    type(w->txtLambda, "0.5");
    goodRun([this] { newPlot(); });
    // A wavelength outside the model's band is refused with the band the model takes.
    everyText({"wavelength", [](M& m) { return m.txtLambda; }, [](M& m) { return m.Wavelength; }, "wavelength",
               [](double v) { return v; }, QString::fromUtf8("valid only for the 0.2 - 2 µm band")},
              [this] { newPlot(); });
    // The water model takes the wavelength the run computes with: the index is that of the
    // number typed, as for the number written plainly.
    everyText(
        {"wavelength of the water model", [](M& m) { return m.txtLambda; }, [](M& m) { return m.SphereRIReal; },
         "wavelength", [](double) { return std::nan(""); }, QString::fromUtf8("valid only for the 0.2 - 2 µm band")},
        [this] { newPlot(); });
}

// A beam centred on the sphere (the default centre, 40 um aside, leaves a narrow beam no light on
// it), its tilt left at 90 degrees.
TEST_F(OneReading, GaussianBeamHalfWidth)
{
    startShown();
    smallRun();
    beam::mnuGaussian_Click(*w);
    ASSERT_TRUE(w->mnuGaussian->isChecked());
    auto* d = w->dlogGaussianBeam;
    shown(d);
    type(d->txtBeamYF, "0");
    type(d->txtBeamWo, "2");
    goodRun([this] { newPlot(); });
    ASSERT_GT(*std::max_element(w->Curve1.begin(), w->Curve1.end()), 0) << "the beam's curve is zero";
    everyText(
        {"half-width", [](M& m) { return m.dlogGaussianBeam->txtBeamWo; }, [](M& m) { return m.w0; }, "half-width w0"},
        [this] { newPlot(); });
}

TEST_F(OneReading, CoatedSphereCore)
{
    startShown();
    smallRun();
    choose(w->cboType, "Coated sphere");
    auto* d = w->dlogCoatedSphere;
    shown(d);
    type(d->txtCoreRadius, "0.5");
    type(d->txtShellRadius, "2000");
    const auto okAndRun = [this, d] {
        coated::dlogCoatedSphere_OKButton_Click(*w);
        if (dialogs->messages().empty()) newPlot();
        shown(d);
    };
    goodRun(okAndRun);
    everyText({"core radius", [](M& m) { return m.dlogCoatedSphere->txtCoreRadius; }, [](M& m) { return m.CoreRadius; },
               "radius of the core"},
              okAndRun);
}

TEST_F(OneReading, MultimodalModeRadius)
{
    startShown();
    smallRun();
    w->optDisp->click();
    auto* d = w->dlogMultiModal;
    dialogs->onModal = [](QDialog* dlg) {
        if (auto* ok = dlg->findChild<QPushButton*>("OKButton")) ok->click();
        else dlg->accept();
    };
    d->optDistribNormal->click();
    d->txtMinRadius->setText("0.5");
    d->txtMaxRadius->setText("2000");
    d->txtModeR[0]->setText("1");
    d->txtModeSD[0]->setText("10");
    d->txtModeN[0]->setText("1");
    choose(w->cboDistrib, "Multimodal");
    emit w->cboDistrib->activated(w->cboDistrib->currentIndex());
    dialogs->onModal = {};
    shown(d);
    const auto okAndRun = okAndRunOf(d);
    goodRun(okAndRun);
    everyText({"mode radius", [](M& m) { return m.dlogMultiModal->txtModeR[0]; }, [](M& m) { return m.MultiModeR1; },
               "radius of mode 1"},
              okAndRun);
}

TEST_F(OneReading, ColourCount)
{
    startShown();
    smallRun();
    goodRun([this] { newPlot(); });
    // The count of wavelengths is a whole number: 1.5 is taken as 2, halves to even.
    everyText({"wavelength count", [](M& m) { return m.cboWave; }, [](M& m) { return double(m.NumWavelengths); },
               "number of wavelengths", [](double v) { return platform::RoundHalfEven(v); }},
              [this] { newPlot(); });
}

// The pulse dialog refuses its OK for a box that is not one number, as the run would refuse it.
TEST_F(OneReading, PulseCutoffAndSamplingFactor)
{
    startShown();
    impulseGraph("1024", "1");
    auto* d = w->dlogImpulse;
    shown(d);
    const auto okAndRun = okAndRunOf(d);
    goodRun(okAndRun);
    everyText({"cut-off", [](M& m) { return m.dlogImpulse->cbodB; }, [](M& m) { return double(m.PulseCutoffDB); },
               "cut-off of the pulse", [](double v) { return platform::RoundHalfEven(v); }},
              okAndRun);
    everyText({"sampling factor", [](M& m) { return m.dlogImpulse->cboN; },
               [](M& m) { return m.ImpulsePulse.settings.samplingFactor; }, "sampling factor of the pulse"},
              okAndRun);
}

// The incident intensity of the Watts/sq m unit: the caption shows the number the run scales by.
TEST_F(OneReading, IncidentIntensity)
{
    startShown();
    smallRun();
    auto* d = w->dlogIntensity;
    d->optWatts->click();
    shown(d);
    const auto okAndRun = okAndRunOf(d);
    goodRun(okAndRun);
    const auto caption = [](M& m) {
        const QString t = m.lblWatts->text();
        return platform::BoxValue(t.section(" = ", 1).section(" Watts", 0, 0));
    };
    everyText(
        {"incident intensity", [](M& m) { return m.dlogIntensity->txtIncidentPD; }, caption, "incident intensity"},
        okAndRun);
}

// A refused Debye term leaves the captions of the graph on screen; a term that runs is shown.
TEST_F(OneReading, RefusedDebyeTermKeepsTheCaptionOfTheGraph)
{
    startShown();
    smallRun();
    choose(w->cboType, "Debye");
    app::SetText(w->cboRays, "2");
    goodRun([this] { newPlot(); });
    const QString caption = w->lblDebyeRays->text(), title = w->windowTitle();
    ASSERT_TRUE(caption.contains("(p = 2)")) << caption.toStdString();
    for (const QString& t : {QStringLiteral("abc"), QString(), QStringLiteral("nan"), QStringLiteral("1e400"),
                             QStringLiteral("100001"), QStringLiteral("15D-1")}) {
        SCOPED_TRACE(t.toStdString());
        app::SetText(w->cboRays, t);
        dialogs->calls.clear();
        newPlot();
        const auto messages = dialogs->messages();
        if (t == "15D-1") {
            // 1.5, halves to even: the term 2 of the graph on screen.
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(w->SetupState, app::GraphCurrent);
            EXPECT_EQ(w->RayP, 2);
        } else {
            ASSERT_EQ(messages.size(), 1u);
            const QString said = messages.front().prompt;
            EXPECT_TRUE(said.contains(t.isEmpty() ? "Specify a value for p" : "Debye term p")) << said.toStdString();
            EXPECT_EQ(app::BackColorOf(w->cboRays), platform::vbRed);
        }
        EXPECT_EQ(w->lblDebyeRays->text(), caption);
        EXPECT_EQ(w->windowTitle(), title);
        app::SetBackColor(w->cboRays, platform::vbWhite);
    }
    app::SetText(w->cboRays, "3");
    goodRun([this] { newPlot(); });
    EXPECT_TRUE(w->lblDebyeRays->text().contains("(p = 3)")) << w->lblDebyeRays->text().toStdString();
}

// Escape puts back the good text a dialog had when it was opened, and its colour with it.
TEST_F(OneReading, EscapeAfterARefusalLeavesNoBoxRed)
{
    startShown();
    smallRun();
    struct Case {
        const char* what;
        QLineEdit* box;
        QDialog* dialog;
        QPushButton* ok;
        std::function<void()> open;
    };
    auto* pulse = w->dlogImpulse;
    auto* body = w->dlogBlackBody;
    const Case cases[] = {
        {"pulse wavelength", pulse->txtWavelength, pulse, pulse->OKButton,
         [this] { choose(w->cboGraph, "Impulse response"); }},
        {"black-body temperature", body->txtBlackBody, body, body->OKButton,
         [this] { colour::mnuSpectrumBlackBody_Click(*w); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool opened = false;
        QString before;
        dialogs->onModal = [&](QDialog* d) {
            if (d != c.dialog) return;
            opened = true;
            d->show();
            before = c.box->text();
            type(c.box, "abc");
            c.ok->click();
            EXPECT_EQ(app::BackColorOf(c.box), platform::vbRed) << "the refused box is not marked";
            QTest::keyClick(c.box, Qt::Key_Escape);
        };
        c.open();
        dialogs->onModal = {};
        ASSERT_TRUE(opened);
        EXPECT_FALSE(c.dialog->isVisible());
        EXPECT_EQ(c.box->text(), before);
        EXPECT_EQ(app::BackColorOf(c.box), platform::vbWhite) << "a good text is left red";
    }
}

}  // namespace
}  // namespace e2e
