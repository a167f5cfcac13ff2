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

#include <functional>
#include <tuple>

#include "app/Widgets.h"
#include "beam/Beam.h"
#include "beam/Dialogs.h"
#include "coated/Dialogs.h"
#include "coated/Window.h"
#include "debye/Dialogs.h"
#include "fixture.h"
#include "platform/Colour.h"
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
        if (!messages.empty() && !says.isEmpty()) EXPECT_TRUE(messages.back().prompt.contains(says));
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
};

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

}  // namespace
}  // namespace e2e
