// Hostile entries typed into the real window: every box of the main window and of the dialogs
// that feed a run takes "not a number", infinities, the largest and a below-normal double, 0, -1,
// huge counts, nothing and letters. Each entry ends in one message with the inputs free and the
// graph on screen as it was, or in a finished graph whose curves are all finite numbers.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <functional>
#include <vector>

#include "app/App.h"
#include "app/Dialogs.h"
#include "app/Widgets.h"
#include "beam/Beam.h"
#include "beam/Dialogs.h"
#include "coated/Dialogs.h"
#include "coated/Window.h"
#include "debye/Dialogs.h"
#include "fixture.h"
#include "platform/Colour.h"
#include "run/Run.h"
#include "timedomain/Dialogs.h"

namespace e2e {
namespace {

// table() tries each of these ten texts in each box it is given, so one text added here lengthens
// every test below. The main window test alone makes 12 boxes x 10 texts x 2 commands = 240 rows.
const char* const kHostile[] = {"NaN", "inf", "1e308", "1e-320", "0", "-1", "1e10", "1e12", "", "abc"};

// A test sets up a small good run, then hands boxes to table(), which calls row() once per text. A
// Box is a function that finds the widget in the window at the moment of use, so the lists of
// boxes hold no widget pointers.
class HostileEntries : public Session {
protected:
    using Box = std::function<QWidget*(app::MainWindow&)>;

    // The entry goes in by the kind of widget. The order of the casts matters: a combo box that is
    // not editable fails the second condition and falls through to the last branch.
    static void enter(QWidget* box, const QString& t)
    {
        if (auto* e = qobject_cast<QLineEdit*>(box)) {
            type(e, t);
        } else if (auto* c = qobject_cast<QComboBox*>(box); c && c->isEditable()) {
            // An editable combo box takes a text that is not among its items, which is what most
            // of the entries are.
            c->setEditText(t);
        } else {
            app::SetText(box, t);
        }
    }
    // Infinities fail as well as NaN. An empty curve passes, so a method that leaves one of the
    // curves unfilled is not reported.
    static bool finite(const std::vector<double>& v)
    {
        for (double x : v)
            if (!std::isfinite(x)) return false;
        return true;
    }
    // A small Mie run at one wavelength: a 1 µm sphere every 2 degrees.
    void smallRun()
    {
        // 0 to 180 in steps of 2 is 91 angles, and 2 pi x 1 / 0.65 gives a size parameter of about
        // 9.7 in a medium of index 1. The run is repeated for many rows, so it has to stay this
        // cheap.
        type(w->txtRadius, "1");
        type(w->txtLambda, "0.65");
        type(w->txtXmin, "0");
        type(w->txtXmax, "180");
        setStep("2");
    }
    // Presses the command (by default New plot) once with the entry in the box, and checks the
    // outcome; the box gets its good text back afterwards.
    void row(const char* what, QWidget* box, const QString& text, const std::function<void()>& command)
    {
        SCOPED_TRACE(std::string(what) + " = \"" + text.toStdString() + "\"");
        // Text and picture are both taken before the entry goes in. The picture is taken anew in
        // each row: when one entry produces a finished graph, that graph is the one the next row
        // expects to be kept.
        const QString good = app::TextOf(box);
        const QImage picture = w->canvas().image().copy();
        enter(box, text);
        // The message counts below, and the commands that test for an empty list after OK, must
        // see this row's messages only.
        dialogs->calls.clear();
        // Every question is answered No: a long run is not started.
        dialogs->msgBoxAnswers.assign(16, platform::vbNo);
        // The row before may have left GraphCurrent behind. With the state reset, finding
        // GraphCurrent after the command means that this command finished a graph.
        w->SetupState = app::RecalcNeeded;
        command();
        const auto messages = dialogs->messages();
        // The limit holds for a finished graph too: it may come with one message, but not with
        // two.
        EXPECT_LE(messages.size(), 1u);
        for (const auto& m : messages)
            std::printf("[ message ] %s = \"%s\": %s | %s\n", what, qPrintable(text), qPrintable(m.title),
                        qPrintable(m.prompt));
        // Whichever way the command ended, the window must be idle again: no lock held, no run
        // flagged, Stop hidden and New plot ready. An early return that skipped the unlocking
        // would show here.
        EXPECT_FALSE(app::Locked(*w));
        EXPECT_FALSE(w->RunInProgress);
        EXPECT_TRUE(w->cmdStop->isHidden());
        EXPECT_TRUE(w->cmdNewPlot->isEnabled());
        if (w->SetupState == app::GraphCurrent) {
            // A finished graph: its curves are numbers.
            EXPECT_TRUE(finite(w->Curve1) && finite(w->Curve2) && finite(w->Curve3)) << "a curve holds NaN or inf";
            EXPECT_TRUE(std::isfinite(w->QscaResult) && std::isfinite(w->QextResult));
        } else {
            // Refused or not finished: one message said why, and the graph stayed.
            EXPECT_EQ(messages.size(), 1u) << "no graph and no message";
            // The images are compared by content, so a command that clears or partly redraws the
            // canvas before it refuses fails here.
            if (keepsPicture) EXPECT_TRUE(w->canvas().image() == picture) << "the graph on screen changed";
        }
        // Answers the command did not use are dropped, or a later question would be answered No by
        // them.
        dialogs->msgBoxAnswers.clear();
        // Only the widget gets its good text back. Where a dialog's OK takes the values over, the
        // test has to press OK again before it goes on to another box.
        enter(box, good);
        app::SetBackColor(box, platform::vbWhite);
    }
    void table(const char* what, const Box& box, const std::function<void()>& command)
    {
        for (const char* t : kHostile) row(what, box(*w), QString::fromLatin1(t), command);
    }
    void table(const char* what, const Box& box)
    {
        // click() does nothing on a disabled button, so a New plot left disabled would give
        // neither graph nor message and fail the row.
        table(what, box, [this] { w->cmdNewPlot->click(); });
    }
    // The size distribution is drawn by its check before the run, so a refusal after that check
    // shows the distribution.
    bool keepsPicture = true;
    // A first good run, so that a graph is on the screen to be kept.
    void goodRun()
    {
        dialogs->calls.clear();
        w->cmdNewPlot->click();
        for (const auto& m : dialogs->messages()) std::printf("[ first run ] %s\n", qPrintable(m.prompt));
        ASSERT_EQ(w->SetupState, app::GraphCurrent) << "the first run did not finish";
    }
};

// Each row spoils one box and restores it, so a refusal can be put down to that box alone.
TEST_F(HostileEntries, MainWindowBoxesOfAnAngleGraph)
{
    start();
    smallRun();
    goodRun();
    const std::pair<const char*, Box> boxes[] = {
        {"radius", [](app::MainWindow& m) { return m.txtRadius; }},
        {"wavelength", [](app::MainWindow& m) { return m.txtLambda; }},
        {"real index", [](app::MainWindow& m) { return m.txtRefractReal; }},
        {"imaginary index", [](app::MainWindow& m) { return m.txtRefractImag; }},
        {"medium index", [](app::MainWindow& m) { return m.txtRefractMedium; }},
        {"first angle", [](app::MainWindow& m) { return m.txtXmin; }},
        {"last angle", [](app::MainWindow& m) { return m.txtXmax; }},
        {"angle step", [](app::MainWindow& m) { return m.cboStep; }},
        {"lowest intensity", [](app::MainWindow& m) { return m.cboYmin; }},
        {"highest intensity", [](app::MainWindow& m) { return m.cboYmax; }},
        {"wavelengths", [](app::MainWindow& m) { return m.cboWave; }},
        {"brightness", [](app::MainWindow& m) { return m.cboBright; }},
    };
    for (const auto& [what, box] : boxes) table(what, box);
    // The same entries through Overplot.
    for (const auto& [what, box] : boxes) table(what, box, [this] { run::cmdOverPlot_Click(*w); });
}

TEST_F(HostileEntries, ScatteringAngleOfASizeSweep)
{
    start();
    // The graph is chosen before the range is typed, because its set-up writes defaults of its own
    // into the boxes.
    choose(w->cboGraph, QStringLiteral("Qext/Qsca/Qabs v. size x"));
    // With logarithmic steps off, 1 to 20 in steps of 1 is twenty sizes.
    w->mnuXStepLog->setChecked(false);
    type(w->txtXmin, "1");
    type(w->txtXmax, "20");
    setStep("1");
    goodRun();
    // The list type is spelled out because lambdas of different types give the compiler nothing to
    // deduce; each one is converted to a Box.
    for (const auto& [what, box] : std::initializer_list<std::pair<const char*, Box>>{
             {"angle", [](app::MainWindow& m) { return m.txtAngle; }},
             {"first size", [](app::MainWindow& m) { return m.txtXmin; }},
             {"last size", [](app::MainWindow& m) { return m.txtXmax; }},
             {"size step", [](app::MainWindow& m) { return m.cboStep; }}})
        table(what, box);
}

TEST_F(HostileEntries, CoatedSphereDialog)
{
    start();
    smallRun();
    choose(w->cboType, "Coated sphere");
    auto* d = w->dlogCoatedSphere;
    d->txtCoreRadius->setText("0.5");
    d->txtShellRadius->setText("1");
    coated::dlogCoatedSphere_OKButton_Click(*w);
    goodRun();
    // The dialog's OK, and New plot when OK let the entry through.
    const auto okThenRun = [this] {
        // When OK has already refused the entry, New plot is not pressed; a second refusal of the
        // same entry would break the limit of one message.
        coated::dlogCoatedSphere_OKButton_Click(*w);
        if (dialogs->messages().empty()) w->cmdNewPlot->click();
    };
    for (const auto& [what, box] : std::initializer_list<std::pair<const char*, Box>>{
             {"core radius", [](app::MainWindow& m) { return m.dlogCoatedSphere->txtCoreRadius; }},
             {"overall radius", [](app::MainWindow& m) { return m.dlogCoatedSphere->txtShellRadius; }},
             {"core index", [](app::MainWindow& m) { return m.dlogCoatedSphere->txtRIcore; }},
             {"core imaginary index", [](app::MainWindow& m) { return m.dlogCoatedSphere->txtRIcoreImag; }},
             {"coating index", [](app::MainWindow& m) { return m.dlogCoatedSphere->txtRIshell; }},
             {"coating imaginary index", [](app::MainWindow& m) { return m.dlogCoatedSphere->txtRIshellImag; }},
             {"medium index", [](app::MainWindow& m) { return m.dlogCoatedSphere->txtRImedium; }}}) {
        table(what, box, okThenRun);
        // The last row left the good text in the box but not yet accepted. OK takes it over, so
        // the next box is tried with good values elsewhere.
        coated::dlogCoatedSphere_OKButton_Click(*w);
    }
}

TEST_F(HostileEntries, GaussianBeamDialog)
{
    start();
    smallRun();
    beam::mnuGaussian_Click(*w);
    // Without this check a beam left switched off would let the rows below run without testing it.
    ASSERT_TRUE(w->mnuGaussian->isChecked());
    w->dlogGaussianBeam->txtBeamWo->setText("2");
    goodRun();
    // These rows press New plot alone, with no OK of the beam dialog in between.
    for (const auto& [what, box] : std::initializer_list<std::pair<const char*, Box>>{
             {"half-width", [](app::MainWindow& m) { return m.dlogGaussianBeam->txtBeamWo; }},
             {"focus x", [](app::MainWindow& m) { return m.dlogGaussianBeam->txtBeamXF; }},
             {"focus y", [](app::MainWindow& m) { return m.dlogGaussianBeam->txtBeamYF; }},
             {"focus z", [](app::MainWindow& m) { return m.dlogGaussianBeam->txtBeamZF; }},
             {"polarisation", [](app::MainWindow& m) { return m.dlogGaussianBeam->txtPhi; }}})
        table(what, box);
}

TEST_F(HostileEntries, DebyeTerms)
{
    start();
    smallRun();
    choose(w->cboType, "Debye");
    app::SetText(w->cboRays, "1");
    goodRun();
    table("term p", [](app::MainWindow& m) { return m.cboRays; });
    // The stepped terms of the "Multiple" dialog.
    app::SetText(w->cboRays, "Multiple");
    // The terms are now 0, 1 and 2. No good run follows the switch, so the first row compares with
    // whatever graph the rows for the single term left on the screen.
    w->dlogP->chkMultStep->setChecked(true);
    w->dlogP->txtPmin->setText("0");
    w->dlogP->txtPmax->setText("2");
    w->dlogP->txtPstep->setText("1");
    for (const auto& [what, box] : std::initializer_list<std::pair<const char*, Box>>{
             {"first term", [](app::MainWindow& m) { return m.dlogP->txtPmin; }},
             {"last term", [](app::MainWindow& m) { return m.dlogP->txtPmax; }},
             {"term step", [](app::MainWindow& m) { return m.dlogP->txtPstep; }}})
        table(what, box);
}

TEST_F(HostileEntries, RayOrdersOfTheRayMethods)
{
    start();
    smallRun();
    for (const char* method : {"Descartes", "Young"}) {
        SCOPED_TRACE(method);
        choose(w->cboType, method);
        app::SetText(w->cboRays, "2");
        // A good run for each method puts that method's own graph on the screen before its rows
        // begin.
        goodRun();
        table("ray order", [](app::MainWindow& m) { return m.cboRays; });
        table("radius", [](app::MainWindow& m) { return m.txtRadius; });
    }
}

TEST_F(HostileEntries, ApertureSources)
{
    start();
    specialMode();
    smallRun();
    choose(w->cboType, "Aperture");
    type(w->txtAngle, "10");
    goodRun();
    // In this method the angle box holds the number of sources. Their limit is 1000000, so 1e10
    // and 1e12 are entries to be refused, not long sums to be started.
    table("sources", [](app::MainWindow& m) { return m.txtAngle; });
}

TEST_F(HostileEntries, MapSteps)
{
    start();
    choose(w->cboGraph, QStringLiteral("Map: Q v. RI & size x"));
    type(w->txtF9_min, "1.1");
    type(w->txtF9_max, "1.3");
    // For a map this box is the number of columns, not an increment. With sizes 1, 3 and 5 the
    // grid stays tiny.
    type(w->txtF9_step, "2");
    type(w->txtF9_fixed, "0");
    type(w->txtRefractMedium, "1");
    type(w->txtXmin, "1");
    type(w->txtXmax, "5");
    setStep("2");
    goodRun();
    for (const auto& [what, box] : std::initializer_list<std::pair<const char*, Box>>{
             {"first index", [](app::MainWindow& m) { return m.txtF9_min; }},
             {"last index", [](app::MainWindow& m) { return m.txtF9_max; }},
             {"columns", [](app::MainWindow& m) { return m.txtF9_step; }},
             {"imaginary index", [](app::MainWindow& m) { return m.txtF9_fixed; }},
             {"first size", [](app::MainWindow& m) { return m.txtXmin; }},
             {"last size", [](app::MainWindow& m) { return m.txtXmax; }},
             {"size step", [](app::MainWindow& m) { return m.cboStep; }}})
        table(what, box);
}

TEST_F(HostileEntries, PulseOfTheImpulseResponse)
{
    start();
    impulseGraph("256", "1");
    type(w->txtXmin, "80");
    type(w->txtXmax, "90");
    type(w->txtF9_step, "100");
    // Three angles, 80, 85 and 90, keep each row short.
    setStep("5");
    goodRun();
    // The pulse's boxes are taken by the dialog's OK, then the run.
    const auto okThenRun = [this] {
        w->dlogImpulse->OKButton->click();
        if (dialogs->messages().empty()) w->cmdNewPlot->click();
    };
    for (const auto& [what, box] : std::initializer_list<std::pair<const char*, Box>>{
             {"pulse wavelength", [](app::MainWindow& m) { return m.dlogImpulse->txtWavelength; }},
             {"pulse duration", [](app::MainWindow& m) { return m.dlogImpulse->cboPulseDuration; }},
             {"cut-off", [](app::MainWindow& m) { return m.dlogImpulse->cbodB; }}}) {
        table(what, box, okThenRun);
        // The good pulse settings are taken over again, both for the next pulse box and for the
        // rows below, which do not press OK.
        w->dlogImpulse->OKButton->click();
    }
    // The two boxes that held the index range of the map hold the time range here.
    for (const auto& [what, box] : std::initializer_list<std::pair<const char*, Box>>{
             {"first time", [](app::MainWindow& m) { return m.txtF9_min; }},
             {"last time", [](app::MainWindow& m) { return m.txtF9_max; }},
             {"radius", [](app::MainWindow& m) { return m.txtRadius; }}})
        table(what, box);
}

TEST_F(HostileEntries, SizeDistribution)
{
    start();
    smallRun();
    w->optDisp->click();
    ASSERT_TRUE(w->optDisp->isChecked());
    const int i = w->cboDistrib->findText("Log-normal");
    ASSERT_GE(i, 0);
    w->cboDistrib->setCurrentIndex(i);
    // Setting the index from code does not emit activated, which Qt keeps for a choice by the
    // user, so the signal is sent by hand.
    emit w->cboDistrib->activated(i);
    w->cboN->setEditText("5");
    w->cboSD->setEditText("10");
    goodRun();
    // Only the comparison of pictures is dropped; a refusal must still show exactly one message
    // and leave the inputs free. The flag needs no reset, as each test gets a new fixture object.
    keepsPicture = false;
    for (const auto& [what, box] : std::initializer_list<std::pair<const char*, Box>>{
             {"samples", [](app::MainWindow& m) { return m.cboN; }},
             {"deviation", [](app::MainWindow& m) { return m.cboSD; }},
             {"mean radius", [](app::MainWindow& m) { return m.txtRadius; }}})
        table(what, box);
}

}  // namespace
}  // namespace e2e
