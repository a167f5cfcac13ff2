// A number typed into a box is read once, the same way by the check and by the run: every box of
// the window and of the dialogs a run reads, given texts that a second reader would take another
// way (a D exponent, a blank or a no-break space inside the number, a decimal comma, a decimal
// written out with hundreds of zeros, nothing, letters, "nan", "-0"). Each is either computed
// with the number it is, or refused with one message that names the box, with the box red and
// the run not taken.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "app/Widgets.h"
#include "coated/Dialogs.h"
#include "coated/Window.h"
#include "fixture.h"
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
        {"no-break space", "1" + QString(QChar(0xA0)) + "000", 1000},
        {"331 zeros", "0." + QString(331, QLatin1Char('0')) + "1", std::nullopt},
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
    void everyText(const Box& row, const std::function<void()>& command)
    {
        QWidget* box = row.box(*w);
        ASSERT_TRUE(box);
        ASSERT_TRUE(app::ShownToUser(box)) << row.what << " is not shown";
        const QString good = app::TextOf(box);
        for (const Typed& t : typedTexts()) {
            SCOPED_TRACE(std::string(row.what) + " = " + t.label);
            enter(box, t.text);
            w->SetupState = app::RecalcNeeded;
            dialogs->calls.clear();
            dialogs->msgBoxAnswers.assign(8, platform::vbNo);
            command();
            const auto messages = dialogs->messages();
            dialogs->msgBoxAnswers.clear();
            if (messages.empty()) {
                EXPECT_TRUE(t.value.has_value()) << "run without a number";
                EXPECT_EQ(w->SetupState, app::GraphCurrent) << "no message, but no run either";
                if (t.value) {
                    const double want = row.taken(*t.value), got = row.used(*w);
                    EXPECT_NEAR(got, want, 1e-12 * std::max(1.0, std::fabs(want))) << "the run used another number";
                }
            } else {
                for (const auto& m : messages) std::printf("[ refused ] %s: %s\n", row.what, qPrintable(m.prompt));
                EXPECT_EQ(messages.size(), 1u);
                EXPECT_TRUE(messages.front().prompt.contains(row.name, Qt::CaseInsensitive))
                    << "the message does not name " << row.name.toStdString();
                EXPECT_EQ(app::BackColorOf(box), platform::vbRed) << "the box at fault is not marked";
                EXPECT_NE(w->SetupState, app::GraphCurrent) << "the run was taken";
            }
            enter(box, good);
            app::SetBackColor(box, platform::vbWhite);
        }
    }
    void newPlot() { w->cmdNewPlot->click(); }
    // Opens a dialog as its menu or list does, shown, so its boxes are typed into as a user would.
    static void shown(QDialog* d)
    {
        d->show();
        d->raise();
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
    const auto okAndRun = [this, d] {
        d->OKButton->click();
        if (dialogs->messages().empty()) newPlot();
        shown(d);
    };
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
    const auto okAndRun = [this, d] {
        d->OKButton->click();
        if (dialogs->messages().empty()) newPlot();
        shown(d);
    };
    goodRun(okAndRun);
    everyText({"cut-off", [](M& m) { return m.dlogImpulse->cbodB; }, [](M& m) { return double(m.PulseCutoffDB); },
               "cut-off of the pulse", [](double v) { return platform::RoundHalfEven(v); }},
              okAndRun);
    everyText({"sampling factor", [](M& m) { return m.dlogImpulse->cboN; },
               [](M& m) { return m.ImpulsePulse.settings.samplingFactor; }, "sampling factor of the pulse"},
              okAndRun);
}

}  // namespace
}  // namespace e2e
