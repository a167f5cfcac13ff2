// The display options of the main window: which of the three effects each handler has (redraw
// at once, offer "Replot", require "New plot"), the refusals of the layout marks, and what the
// scale, step and range handlers write into the other controls.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <string>

#include "../e2e/fixture.h"
#include "graph/Dialogs.h"
#include "graph/Graph.h"
#include "graph_fixture.h"
#include "platform/Colour.h"

namespace {

// ---- the three rules, on the real program after its first plot -----------------------------

enum class Effect { ReplotNow, OfferReplot, RequireNewPlot, None };

const char* name(Effect e)
{
    switch (e) {
        case Effect::ReplotNow: return "replot now";
        case Effect::OfferReplot: return "offer Replot";
        case Effect::RequireNewPlot: return "require New plot";
        case Effect::None: return "nothing";
    }
    return "?";
}

// One row of the rule table. The handler text and setupState together become the test name, so
// each pair must be unique or googletest rejects the suite.
struct RuleCase {
    const char* handler;
    std::function<void(app::MainWindow&)> run;
    // The state set before the handler runs: 0 means the graph matches its inputs, 1
    // (RecalcNeeded) that a change is already waiting for a new plot.
    int setupState;
    Effect effect;
    int graphType = 0;  // 0: the graph of the first plot
};

// Googletest finds this operator by argument-dependent lookup and prints it in failure messages;
// without it the struct would appear as raw bytes. It must stay in the same namespace as RuleCase.
std::ostream& operator<<(std::ostream& os, const RuleCase& c)
{
    return os << c.handler << " with SetupState " << c.setupState;
}

class RuleTest : public e2e::Session, public ::testing::WithParamInterface<RuleCase> {};
// Separate from RuleTest because a fixture with WithParamInterface has a parameter to read only in
// TEST_P cases, while the tests below are plain TEST_F.
class OptionsSession : public e2e::Session {};

constexpr long kMarker = 0xFF00FF;  // magenta: no graph paints it

// Puts the window into a known state, runs one handler and then reads the effect from three
// things: a pixel on the graph, the two buttons and SetupState. The handler is never asked what it
// did.
TEST_P(RuleTest, HandlerHasItsEffect)
{
    const RuleCase& rc = GetParam();
    start();
    // The rows with state 0 make sense only if the first plot has finished and left curves that a
    // redraw can use, so the test stops here otherwise.
    ASSERT_EQ(w->SetupState, 0);
    ASSERT_FALSE(w->Curve1.empty());
    if (rc.graphType) w->GraphType = rc.graphType;
    w->SetupState = rc.setupState;
    // A known start: "Replot" hidden but enabled, no default button, a marker on the graph that
    // only a redraw removes.
    w->cmdReplot->setVisible(false);
    w->cmdReplot->setEnabled(true);
    w->cmdReplot->setDefault(false);
    w->cmdNewPlot->setDefault(false);
    auto& cv = w->canvas();
    // The middle of the graph rectangle is the probe point. The box reaches 300 units to each side
    // of it, so rounding to a pixel cannot move the probe off the marker.
    const double mx = (w->GraphLeft + w->GraphRight) / 2, my = (w->GraphTop + w->GraphBottom) / 2;
    cv.FilledBox(mx - 300, my - 300, mx + 300, my + 300, kMarker);
    // Proves that the marker can be read back. If it could not, every handler would seem to have
    // redrawn the graph.
    ASSERT_EQ(cv.Point(mx, my), kMarker);

    rc.run(*w);

    // Any other colour counts as a redraw, so the test does not depend on what the graph paints in
    // its middle.
    const bool redrawn = cv.Point(mx, my) != kMarker;
    // isVisibleTo asks whether the button would show if the main window did, so the answer holds
    // even when the window itself is not on screen.
    const bool offered = w->cmdReplot->isVisibleTo(w.get()) && w->cmdReplot->isEnabled() && w->cmdReplot->isDefault();
    // In the rows that start with state 1 the first condition already holds, so there the two
    // button conditions carry the test.
    const bool required =
        w->SetupState == app::RecalcNeeded && w->cmdNewPlot->isDefault() && !w->cmdReplot->isEnabled();
    switch (rc.effect) {
        case Effect::ReplotNow:
            EXPECT_TRUE(redrawn);
            // An immediate redraw has to leave the graph marked as current, not as waiting for a
            // new plot.
            EXPECT_EQ(w->SetupState, 0);
            break;
        case Effect::OfferReplot:
            EXPECT_FALSE(redrawn);
            EXPECT_TRUE(offered);
            EXPECT_FALSE(w->cmdNewPlot->isDefault());
            break;
        case Effect::RequireNewPlot:
            EXPECT_FALSE(redrawn);
            EXPECT_TRUE(required);
            break;
        case Effect::None:
            EXPECT_FALSE(redrawn);
            EXPECT_FALSE(w->cmdReplot->isVisibleTo(w.get()));
            // "Replot" was left hidden but enabled on purpose: a handler that requires a new plot
            // disables it, so this line tells "nothing" apart from that rule.
            EXPECT_TRUE(w->cmdReplot->isEnabled());
            EXPECT_FALSE(w->cmdNewPlot->isDefault());
            EXPECT_EQ(w->SetupState, rc.setupState);
            break;
    }
}

// Builds two rows for each handler, one for each SetupState. The expected effects often differ:
// with state 1 many handlers leave the drawing to the pending new plot.
std::vector<RuleCase> ruleCases()
{
    using E = Effect;
    // The handler toggles the mark, so setting it first makes the click switch the polar plot off.
    auto polarOff = [](app::MainWindow& m) {
        m.mnuPolarPlot->setChecked(true);
        graph::mnuPolarPlot_Click(m);
    };
    // Marked first so that the click switches averaging off; switching it on would open the modal
    // average dialog.
    auto averageOff = [](app::MainWindow& m) {
        m.mnuAverage->setChecked(true);
        graph::mnuAverage_Click(m);
    };
    // Always moves to a different entry, since selecting the current index again emits no change
    // signal and the handler would not run.
    auto pol = [](app::MainWindow& m) { m.cboPol->setCurrentIndex(m.cboPol->currentIndex() == 0 ? 1 : 0); };
    // Replaces the whole text through the control, so the handler runs from the box's own signal.
    // 170 lies inside the computed range of 0 to 180, which is why state 0 expects an offered
    // "Replot".
    auto typeXmax = [](app::MainWindow& m) {
        m.txtXmax->selectAll();
        m.txtXmax->insert("170");
    };
    auto typeYmax = [](app::MainWindow& m) { m.cboYmax->setCurrentText("1000"); };
    std::vector<RuleCase> v;
    // s0 is the effect expected from SetupState 0 and s1 the one from 1. Leaving out g keeps the
    // graph type of the first plot.
    auto both = [&v](const char* n, std::function<void(app::MainWindow&)> f, E s0, E s1, int g = 0) {
        v.push_back({n, f, 0, s0, g});
        v.push_back({n, f, 1, s1, g});
    };
    both("cboYmax typed", typeYmax, E::OfferReplot, E::None);
    both("cboYmin_Click", graph::cboYmin_Click, E::OfferReplot, E::None);
    // A changed step requires a new plot from either state, unlike the scale options below, which
    // still offer "Replot" from state 0.
    both("cboStep_Change", graph::cboStep_Change, E::RequireNewPlot, E::RequireNewPlot);
    both("cboPol picked", pol, E::ReplotNow, E::None);
    // The same choice as in the row above, but with graph type 22 it neither redraws nor touches
    // the buttons.
    both("cboPol picked on a map", pol, E::None, E::None, 22);
    both("optLog_Click", graph::optLog_Click, E::OfferReplot, E::RequireNewPlot);
    both("optLinear_Click", graph::optLinear_Click, E::OfferReplot, E::RequireNewPlot);
    both("optXLinear_Click", graph::optXLinear_Click, E::OfferReplot, E::RequireNewPlot);
    both("optXLog_Click", graph::optXLog_Click, E::OfferReplot, E::RequireNewPlot);
    both("txtXmax typed inside", typeXmax, E::OfferReplot, E::RequireNewPlot);
    // Switching the polar plot off differs from the other layout items: with a change pending it
    // still offers "Replot" instead of doing nothing.
    both("mnuPolarPlot_Click (off)", polarOff, E::ReplotNow, E::OfferReplot);
    both("mnuAmpPhase_Click", graph::mnuAmpPhase_Click, E::ReplotNow, E::None);
    both("mnuIntPol_Click", graph::mnuIntPol_Click, E::ReplotNow, E::None);
    both("mnuAverage_Click (off)", averageOff, E::ReplotNow, E::None);
    both("mnuInterpolate_Click", graph::mnuInterpolate_Click, E::ReplotNow, E::None);
    both("mnuNormalised_Click", graph::mnuNormalised_Click, E::ReplotNow, E::None);
    both("mnuS1S2_Click", graph::mnuS1S2_Click, E::None, E::None);
    both("mnuShowData_Click", graph::mnuShowData_Click, E::None, E::None);
    return v;
}

// The rows are built when the tests are registered, before any fixture has a window. That is why
// each row holds a function taking the window instead of a reference to one.
INSTANTIATE_TEST_SUITE_P(Options, RuleTest, ::testing::ValuesIn(ruleCases()),
                         [](const ::testing::TestParamInfo<RuleCase>& i) {
                             std::string s = std::string(i.param.handler) + "_S" + std::to_string(i.param.setupState);
                             // Googletest accepts only letters, digits and underscores in these
                             // names: "mnuPolarPlot_Click (off)" with state 1 becomes
                             // "mnuPolarPlot_Click__off__S1". The cast is needed because isalnum
                             // is undefined for negative char values.
                             for (char& ch : s)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return s;
                         });

// The "Replot" rule when the typed range leaves the computed one and comes back.
TEST_F(OptionsSession, MaximumAngleOutsideTheComputedRangeRequiresNewPlot)
{
    start();
    ASSERT_DOUBLE_EQ(w->CalcXMax, 180);
    w->CalcXMax = 170;  // as if the last run covered 0 to 170
    // 175 is below the 180 really computed but above the 170 just set, so the handler has to
    // compare with CalcXMax and not with a fixed limit.
    type(w->txtXmax, "175");
    EXPECT_FALSE(w->cmdReplot->isVisibleTo(w.get()));
    EXPECT_FALSE(w->cmdReplot->isEnabled());
    EXPECT_TRUE(w->cmdNewPlot->isDefault());
    EXPECT_EQ(w->SetupState, 0);  // the rule does not mark an input change
    // Back inside the range, the handler must undo all it did: show and enable "Replot" and make
    // it the default button again.
    type(w->txtXmax, "160");
    EXPECT_TRUE(w->cmdReplot->isVisibleTo(w.get()));
    EXPECT_TRUE(w->cmdReplot->isEnabled());
    EXPECT_TRUE(w->cmdReplot->isDefault());
    // The minimum box: below the computed minimum is outside too.
    w->CalcXMin = 10;
    type(w->txtXmin, "5");
    EXPECT_FALSE(w->cmdReplot->isEnabled());
    // Exactly the computed minimum counts as inside; only values below it need a new plot.
    type(w->txtXmin, "10");
    EXPECT_TRUE(w->cmdReplot->isEnabled());
}

// The layouts exclude each other and switch the "FFT" item; each change redraws at once.
TEST_F(OptionsSession, IntensityLayoutsExcludeEachOther)
{
    start();
    // The mark is set without running its handler, so the next click has another layout to clear.
    w->mnuPolarPlot->setChecked(true);
    graph::mnuIntPol_Click(*w);
    EXPECT_TRUE(w->mnuIntPol->isChecked());
    EXPECT_FALSE(w->mnuPolarPlot->isChecked());
    EXPECT_FALSE(w->mnuFFT->isVisible());
    EXPECT_FALSE(w->mnuFFT->isEnabled());
    graph::mnuAmpPhase_Click(*w);
    EXPECT_TRUE(w->mnuAmpPhase->isChecked());
    EXPECT_FALSE(w->mnuIntPol->isChecked());
    // "Intensity + Phase" and "Polar plot" may be combined; switching the first off clears both.
    w->XMin = 0;
    // A range that ends at 170 would normally refuse a polar plot on an angle graph. With
    // "Intensity + Phase" marked it is accepted, which the empty message list confirms.
    w->XMax = 170;
    graph::mnuPolarPlot_Click(*w);
    EXPECT_TRUE(w->mnuPolarPlot->isChecked());
    EXPECT_TRUE(dialogs->messages().empty());
    graph::mnuAmpPhase_Click(*w);
    EXPECT_FALSE(w->mnuAmpPhase->isChecked());
    EXPECT_FALSE(w->mnuPolarPlot->isChecked());
    EXPECT_TRUE(w->mnuFFT->isEnabled());
    EXPECT_EQ(w->SetupState, 0);
}

// ---- refusals and the controls the handlers write, on a prepared window ---------------------

class OptionsTest : public GraphWindowTest {
protected:
    void SetUp() override
    {
        GraphWindowTest::SetUp();
        w->SetupState = app::RecalcNeeded;  // no redraws: these tests look at marks, texts and messages
        w->XMin = 0;
        w->XMax = 180;
        // With the computed range set to 0 to 180, the tests decide by the typed text alone
        // whether a value lies inside it.
        w->CalcXMin = 0;
        w->CalcXMax = 180;
        // Drops the dialogs recorded so far, so that the tests can compare message counts with
        // exact numbers.
        dialogs->calls.clear();
    }
};

// One polar plot request: the state before the click and the message expected, if any.
struct PolarCase {
    const char* what;
    int graphType;
    double xMax;
    int wavelengths;
    bool ampPhase;
    bool intPol;
    const char* message;  // nullptr: accepted
};

TEST_F(OptionsTest, PolarPlotRefusals)
{
    // The message contains a carriage return, so it is built here; a row with "range" as its
    // message selects this text.
    const QString range = QStringLiteral("Polar plots are available only when scattering angles") + QChar(13) +
                          "cover entire range from 0 to 180 degrees";
    // The range and wavelength checks apply to the angle graph (type 1) but not to type 11, which
    // is accepted with 170 degrees and three wavelengths. "Intensity + Phase" lifts the range
    // check. "Intensity + Polarisation" is refused even with a full range and one wavelength.
    const PolarCase cases[] = {
        {"angle graph 0-170", 1, 170, 1, false, false, "range"},
        {"angle graph 0-170 with Intensity + Phase", 1, 170, 1, true, false, nullptr},
        {"angle graph, three wavelengths", 1, 180, 3, false, false,
         "Polar plots are available only for single wavelength calculations"},
        {"angle graph 0-180, one wavelength", 1, 180, 1, false, false, nullptr},
        {"graph against size, 0-170, three wavelengths", 11, 170, 3, false, false, nullptr},
        {"Intensity + Polarisation marked", 11, 180, 1, false, true,
         "Polar plots are not available for graphs of Intensity and Polarisation"},
    };
    for (const PolarCase& pc : cases) {
        SCOPED_TRACE(pc.what);
        dialogs->calls.clear();
        // A refusal leaves the flag at 1, so it is cleared for each row; otherwise an accepted row
        // after a refused one would fail.
        w->ErrorFlag = 0;
        w->GraphType = pc.graphType;
        w->XMax = pc.xMax;
        w->NumWavelengths = pc.wavelengths;
        w->mnuAmpPhase->setChecked(pc.ampPhase);
        w->mnuIntPol->setChecked(pc.intPol);
        w->mnuPolarPlot->setChecked(false);
        // Hidden before each click because an accepted polar plot offers "Replot" while a refused
        // one must leave the buttons alone.
        w->cmdReplot->setVisible(false);
        graph::mnuPolarPlot_Click(*w);
        if (!pc.message) {
            EXPECT_TRUE(w->mnuPolarPlot->isChecked());
            EXPECT_FALSE(w->mnuIntPol->isChecked());
            EXPECT_TRUE(dialogs->messages().empty());
            EXPECT_TRUE(w->cmdReplot->isVisibleTo(w.get()));
            EXPECT_EQ(w->ErrorFlag, 0);
        } else {
            EXPECT_FALSE(w->mnuPolarPlot->isChecked());
            // Stops the test when no message came, before lastMessage() is dereferenced below.
            ASSERT_EQ(dialogs->messages().size(), 1u);
            const QString expected = QString(pc.message) == "range" ? range : QString(pc.message);
            EXPECT_EQ(dialogs->lastMessage()->prompt, expected);
            EXPECT_EQ(dialogs->lastMessage()->title, "Option not available");
            EXPECT_EQ(w->ErrorFlag, 1);
            EXPECT_FALSE(w->cmdReplot->isVisibleTo(w.get()));  // no button change
        }
    }
}

TEST_F(OptionsTest, IntensityAndPhaseNeedsOneWavelengthAndAMatchingGraph)
{
    w->NumWavelengths = 3;
    w->SetupState = app::GraphCurrent;
    // Starts marked, so the test shows that the refusal also clears an existing mark.
    w->mnuAmpPhase->setChecked(true);
    graph::mnuAmpPhase_Click(*w);
    EXPECT_FALSE(w->mnuAmpPhase->isChecked());
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->lastMessage()->prompt,
              "Plots of Intensity & Phase are available only for single wavelength calculations");
    EXPECT_EQ(dialogs->lastMessage()->title, "Option not available");

    // One wavelength but an input changed since the last plot: nothing at all.
    dialogs->calls.clear();
    w->NumWavelengths = 1;
    w->SetupState = app::RecalcNeeded;
    graph::mnuAmpPhase_Click(*w);
    EXPECT_FALSE(w->mnuAmpPhase->isChecked());
    EXPECT_TRUE(dialogs->calls.empty());
    // "Intensity + Polarisation" likewise only acts on a graph that matches its inputs.
    graph::mnuIntPol_Click(*w);
    EXPECT_FALSE(w->mnuIntPol->isChecked());
}

TEST_F(OptionsTest, XRangeOnGraphTypes26To29NeverOffersReplot)
{
    for (int g : {26, 27, 28, 29}) {
        SCOPED_TRACE(g);
        w->GraphType = g;
        w->SetupState = app::GraphCurrent;
        // "Replot" starts out visible and enabled, so the handler has to withdraw it actively for
        // the expectations to hold.
        w->cmdReplot->setVisible(true);
        w->cmdReplot->setEnabled(true);
        // The text alternates between passes (100, 90, 100, 90) because QLineEdit emits no change
        // signal when the same text is set again, and the handler would not run.
        w->txtXmax->setText(g % 2 ? "90" : "100");  // inside the computed range
        EXPECT_FALSE(w->cmdReplot->isVisibleTo(w.get()));
        EXPECT_FALSE(w->cmdReplot->isEnabled());
        EXPECT_TRUE(w->cmdNewPlot->isDefault());
        w->txtXmin->setText(g % 2 ? "1" : "2");
        EXPECT_FALSE(w->cmdReplot->isEnabled());
    }
    // While a results file sets the boxes nothing reacts.
    w->GraphType = selection::FamilyAngle;
    w->LoadingFile = 1;
    w->cmdReplot->setEnabled(true);
    // 500 is far outside the computed range and would normally disable "Replot". That it stays
    // enabled shows that the handler does nothing while LoadingFile is set.
    w->txtXmax->setText("500");
    EXPECT_TRUE(w->cmdReplot->isEnabled());
    w->LoadingFile = 0;
}

TEST_F(OptionsTest, OverplotFollowsPolarPlotOnGraphsAgainstSize)
{
    w->cmdOverPlot->setVisible(true);
    w->GraphType = selection::FamilySize;
    w->mnuPolarPlot->setChecked(true);
    w->txtXmax->setText("120");
    EXPECT_TRUE(w->cmdOverPlot->isVisibleTo(w.get()));
    w->GraphType = selection::FamilyAngle;
    // Another value than before, so that the change signal fires again. Only the graph type
    // differs otherwise, and it decides whether "Overplot" stays beside a marked polar plot.
    w->txtXmax->setText("121");
    EXPECT_FALSE(w->cmdOverPlot->isVisibleTo(w.get()));
}

TEST_F(OptionsTest, LogarithmicStepsWriteTheStepBox)
{
    w->SetupState = app::GraphCurrent;
    // With logarithmic steps the step box holds a number of steps instead of a width, so both its
    // value and its label change.
    graph::mnuXStepLog_Click(*w);
    EXPECT_TRUE(w->mnuXStepLog->isChecked());
    EXPECT_EQ(w->cboStep->currentText(), "100");
    EXPECT_EQ(w->Label5->text(), "No. of steps");
    EXPECT_FALSE(w->mnuAverage->isVisible());
    EXPECT_FALSE(w->mnuAverage->isEnabled());
    // The step box's own rule ran: the next change needs a new plot.
    EXPECT_EQ(w->SetupState, 1);
    EXPECT_TRUE(w->cmdNewPlot->isDefault());

    // Switching off turns the box back into a step width of one thousandth of the range: (180 - 0)
    // / 1000 = 0.18.
    graph::mnuXStepLog_Click(*w);
    EXPECT_FALSE(w->mnuXStepLog->isChecked());
    EXPECT_EQ(w->cboStep->currentText(), "0.18");
    EXPECT_EQ(w->Label5->text(), QStringLiteral("Step (") + QChar(0xB5) + "m)");
    EXPECT_TRUE(w->mnuAverage->isVisible());
    EXPECT_TRUE(w->mnuAverage->isEnabled());

    // The step label by graph type when switching off, and the Lee diagram when switching on.
    struct {
        // A null label expects the default with the micro sign, and "kept" expects the handler to
        // leave the label alone. The subtype matters too: type 16 gives nanometres with subtype 3
        // but micrometres with subtype 1.
        int type, sub;
        const char* label;
    } offCases[] = {{10, 1, "Step (nm)"}, {15, 1, "Step (nm)"}, {16, 3, "Step (nm)"}, {18, 3, "Step (nm)"},
                    {25, 1, "kept"},      {16, 1, nullptr},     {14, 3, nullptr}};
    for (const auto& oc : offCases) {
        SCOPED_TRACE(oc.type);
        w->GraphType = oc.type;
        w->GraphSubType = oc.sub;
        w->mnuXStepLog->setChecked(true);
        // A text the handler never writes, so an untouched label can be told from a rewritten one.
        w->Label5->setText("kept");
        w->txtXmin->setText("400");
        w->txtXmax->setText("700");
        graph::mnuXStepLog_Click(*w);
        // The range comes from the boxes set just above: (700 - 400) / 1000 = 0.3, whatever the
        // graph type.
        EXPECT_EQ(w->cboStep->currentText(), "0.3");
        const QString expected = oc.label ? QString(oc.label) : QStringLiteral("Step (") + QChar(0xB5) + "m)";
        EXPECT_EQ(w->Label5->text(), expected);
    }
    // The last pass of the loop left the mark off, so this click switches logarithmic steps on.
    // For the Lee diagram that changes the label but keeps the step of 0.5.
    w->GraphType = selection::FamilyLeeDiagram;
    w->cboStep->setCurrentText("0.5");
    graph::mnuXStepLog_Click(*w);
    EXPECT_EQ(w->Label5->text(), "Angular resolution");
    EXPECT_EQ(w->cboStep->currentText(), "0.5");
}

TEST_F(OptionsTest, YScaleOptionsSetTheLimitBoxesAndTheMinorGrid)
{
    // Both limits start with typed values, so the resets by the scale handlers can be seen.
    w->cboYmax->setCurrentText("1000");
    w->cboYmin->setCurrentText("5");
    w->mnuMinorGridY->setChecked(true);
    w->optLog->setChecked(true);  // selecting from code runs the handler
    EXPECT_EQ(w->cboYmax->currentText(), "Automatic");
    EXPECT_EQ(w->cboYmin->currentText(), "Automatic");
    EXPECT_TRUE(w->mnuMinorGridY->isEnabled());

    w->YAxisMin = 10;
    w->optLinear->setChecked(true);
    EXPECT_EQ(w->cboYmax->currentText(), "Automatic");
    EXPECT_EQ(w->cboYmin->currentText(), "0");
    EXPECT_FALSE(w->mnuMinorGridY->isEnabled());
    EXPECT_FALSE(w->mnuMinorGridY->isChecked());
    EXPECT_DOUBLE_EQ(w->YAxisMin, 10);  // the option was selected: the limit stays

    // The results-file reader calls the handler with "Logarithmic" still selected.
    w->optLog->setChecked(true);
    w->cboYmax->setCurrentText("100");
    graph::optLinear_Click(*w);
    // The handler looks at which option is selected when it runs. Here "Logarithmic" still is, so
    // it writes a small positive limit, whereas the selection above left the limit at 10.
    EXPECT_DOUBLE_EQ(w->YAxisMin, 0.0001);
    EXPECT_EQ(w->cboYmax->currentText(), "Automatic");
    EXPECT_EQ(w->cboYmin->currentText(), "0");
    EXPECT_FALSE(w->cmdReplot->isVisibleTo(w.get()));  // SetupState 1: Replot hidden
}

TEST_F(OptionsTest, HorizontalScaleSetsTheStepWhileANewPlotIsPending)
{
    // A range of 50 gives a linear step of 50 / 1000 = 0.05, the value expected in the step box
    // below.
    w->XMin = 0.5;
    w->XMax = 50.5;
    w->mnuXStepLog->setChecked(false);
    w->optXLog->setChecked(true);
    EXPECT_EQ(w->Label5->text(), "Step");
    EXPECT_EQ(w->cboStep->currentText(), "0.05");
    EXPECT_TRUE(w->cmdOverPlot->isVisibleTo(w.get()));
    EXPECT_TRUE(w->mnuMinorGridX->isEnabled());
    EXPECT_TRUE(w->mnuMinorGridX->isChecked());

    w->mnuXStepLog->setChecked(true);
    // With logarithmic steps marked the box is read as a count. 0.1 is less than one step, so the
    // handler replaces it with 1000, while the 250 set further down is kept.
    w->cboStep->setCurrentText("0.1");
    w->optXLinear->setChecked(true);
    EXPECT_EQ(w->Label5->text(), "No. of steps");
    EXPECT_EQ(w->cboStep->currentText(), "1000");
    EXPECT_FALSE(w->cmdOverPlot->isVisibleTo(w.get()));
    EXPECT_FALSE(w->mnuMinorGridX->isEnabled());
    EXPECT_FALSE(w->mnuMinorGridX->isChecked());
    // A step count of at least 1 is kept.
    w->cboStep->setCurrentText("250");
    graph::optXLog_Click(*w);
    EXPECT_EQ(w->cboStep->currentText(), "250");
}

TEST_F(OptionsTest, AverageAndCubicInterpolationShowTheirState)
{
    w->Frame6->setVisible(false);
    graph::mnuAverage_Click(*w);
    EXPECT_TRUE(w->mnuAverage->isChecked());
    // Switching averaging on opens exactly one modal dialog. The assertion also ensures that the
    // call list is not empty before back() is used.
    ASSERT_EQ(dialogs->count(platform::ScriptedDialogs::Kind::Modal), 1);
    EXPECT_EQ(dialogs->calls.back().dialog, w->dlogAverage);
    EXPECT_TRUE(w->Frame6->isVisibleTo(w.get()));
    graph::mnuAverage_Click(*w);
    EXPECT_FALSE(w->mnuAverage->isChecked());
    EXPECT_EQ(w->lblAverage->text(), "Average OFF");
    EXPECT_EQ(w->lblAverage->palette().color(QPalette::WindowText), QColor(0, 0, 0));

    // Hidden again, so that the frame can only reappear through the interpolation handler.
    w->Frame6->setVisible(false);
    graph::mnuInterpolate_Click(*w);
    EXPECT_TRUE(w->mnuInterpolate->isChecked());
    EXPECT_EQ(w->lblCubic->text(), "Cubic interpolation ON");
    EXPECT_TRUE(w->Frame6->isVisibleTo(w.get()));
    EXPECT_EQ(w->cmdInfo->text(), "Information OFF");
    graph::mnuInterpolate_Click(*w);
    EXPECT_EQ(w->lblCubic->text(), "Cubic interpolation OFF");
    EXPECT_TRUE(w->Frame6->isVisibleTo(w.get()));  // switching off leaves the frame
}

// The menu items keep their own marks: a click toggles once.
TEST_F(OptionsTest, MenuClickTogglesTheMarkOnce)
{
    for (QAction* a : {w->mnuS1S2, w->mnuShowData, w->mnuNormalised}) {
        SCOPED_TRACE(a->objectName().toStdString());
        a->setChecked(false);
        // trigger() takes the full path of a menu click, in which Qt itself flips a checkable
        // item. If the handler flipped the mark as well, the two changes would cancel out and the
        // next expectation would fail.
        a->trigger();
        EXPECT_TRUE(a->isChecked());
        a->trigger();
        EXPECT_FALSE(a->isChecked());
    }
}

}  // namespace
