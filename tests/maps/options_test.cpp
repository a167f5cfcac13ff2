// The map options in the real window after start-up: the normalisation list under false colours,
// "False colours", the boxes of the map's second variable, "Map normalise", "Mobius shift" with
// its dialog, and the "FFT map" dialog with a bad maximum frequency.
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "app/App.h"
#include "app/Widgets.h"
#include "maps_fixture.h"

namespace {

// Runs the map options against a main window that has gone through its start-up load, built anew
// for each test. A test picks a graph, triggers a menu action or calls its handler, types into
// fields or clicks dialog buttons, then reads back the widgets. Modal dialogs and messages are
// recorded by the scripted dialogs, so they can be counted. The start-up environment is shared
// state outside the window: it is filled before the window is built and reset after the window is
// gone.
class MapOptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& env = app::startupEnvironment();
        env.displaySize = QSize(1600, 1200);
        env.decimalSymbol = QChar('.');
        env.programFolder = QString(ORVALIS_DATA);
        w = std::make_unique<app::MainWindow>();
        w->resize(1600, 1160);
        w->canvas().Resize(1600 * platform::TwipsPerPixel, 1141 * platform::TwipsPerPixel);
        app::Form_Load(*w);
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on a window
        // that asked to end; TearDown still runs.
        ASSERT_FALSE(w->EndRequested);
    }
    void TearDown() override
    {
        // The window goes first, while the environment it was started with is still in place.
        w.reset();
        app::startupEnvironment() = {};
    }
    void chooseGraph(const char* text)
    {
        // findText gives -1 for an unknown name. The assertions leave only this helper, so after a
        // failure the calling test still runs on.
        const int i = w->cboGraph->findText(text);
        ASSERT_GE(i, 0) << text;
        w->cboGraph->setCurrentIndex(i);
        ASSERT_EQ(w->cboGraph->currentText(), text);
    }
    static void type(QLineEdit* e, const QString& t)
    {
        e->setFocus();
        e->selectAll();
        // Inserting over the full selection replaces the old text, so an empty string clears the
        // field.
        e->insert(t);
    }
    int modals(QDialog* d)
    {
        int n = 0;
        // The comparison adds 0 or 1. The count covers all calls recorded since the list was last
        // cleared, so an unchanged count means that no further dialog was shown.
        for (const auto& call : dialogs->calls)
            n += call.kind == platform::ScriptedDialogs::Kind::Modal && call.dialog == d;
        return n;
    }

    // Declared before the window, so it is destroyed after it.
    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
};

TEST_F(MapOptionsTest, FalseColourMapsAreAbsolute)
{
    chooseGraph("Map: angle v. radius");
    w->mnuFalseColours->trigger();
    EXPECT_TRUE(w->mnuFalseColours->isChecked());
    EXPECT_EQ(w->cboLee->currentText(), "Absolute");
    EXPECT_FALSE(w->cboLee->isEnabled());

    // "Normalised" chosen with the picture current: turned back, nothing drawn.
    w->SetupState = app::GraphCurrent;
    // A deep copy, independent of any later drawing on the canvas.
    const QImage before = w->canvas().image().copy();
    // Zero serves as a marker: a replot puts the family number here, as the last check of this
    // test shows.
    w->PrevGraphType = 0;
    // The list is disabled at this point, but that blocks only the user; code can still change the
    // choice.
    w->cboLee->setCurrentText("Normalised");
    EXPECT_EQ(w->cboLee->currentText(), "Absolute");
    EXPECT_EQ(w->canvas().image(), before);
    EXPECT_EQ(w->PrevGraphType, 0) << "no replot";

    // With "FFT" marked the same choice stands and replots at once.
    w->mnuFFT->setChecked(true);
    w->cboLee->setCurrentText("Normalised");
    EXPECT_EQ(w->cboLee->currentText(), "Normalised");
    EXPECT_EQ(w->PrevGraphType, selection::FamilyMapAngleVsSize) << "replotted";
}

TEST_F(MapOptionsTest, FalseColoursLeaveTheLeeDiagramListAlone)
{
    chooseGraph("Lee diagram: radius");
    w->cboLee->setEnabled(true);
    w->cboLee->setCurrentText("Normalised");
    // The handler flips the menu mark itself, so calling it directly is enough to switch the
    // option on.
    maps::mnuFalseColours_Click(*w);
    EXPECT_TRUE(w->mnuFalseColours->isChecked());
    EXPECT_EQ(w->cboLee->currentText(), "Normalised");
    EXPECT_TRUE(w->cboLee->isEnabled());
}

TEST_F(MapOptionsTest, SecondVariableRangeBoxes)
{
    const struct {
        const char* graph;
        int setupState;
        bool offered;
    } cases[] = {
        {"Map: angle v. radius", app::GraphCurrent, false},
        {"Map: angle v. wavelength", app::GraphCurrent, true},
        {"Map: angle v. wavelength", app::RecalcNeeded, false},
    };
    for (const auto& k : cases) {
        chooseGraph(k.graph);
        // Hidden before typing, so a visible button afterwards comes from the edit and not from
        // choosing the graph.
        graph::HideReplot(*w);
        app::SetBackColor(w->txtF9_min, platform::vbRed);
        app::SetBackColor(w->txtF9_max, platform::vbRed);
        // Set last, so that neither the graph choice nor the hiding can alter the state the edit
        // meets.
        w->SetupState = k.setupState;
        type(w->txtF9_max, "650");
        EXPECT_EQ(app::BackColorOf(w->txtF9_min), platform::vbWhite) << k.graph;
        EXPECT_EQ(app::BackColorOf(w->txtF9_max), platform::vbWhite) << k.graph;
        // isHidden reports the button's own flag, which holds even if the main window is not on
        // screen.
        EXPECT_EQ(!w->cmdReplot->isHidden(), k.offered) << k.graph << " " << k.setupState;
        if (k.offered) {
            EXPECT_TRUE(w->cmdReplot->isEnabled());
            EXPECT_TRUE(w->cmdReplot->isDefault());
        }
    }
    app::SetBackColor(w->txtF9_step, platform::vbRed);
    type(w->txtF9_step, "50");
    EXPECT_EQ(app::BackColorOf(w->txtF9_step), platform::vbWhite);
}

TEST_F(MapOptionsTest, MapNormaliseOffersReplotOnlyWhenSwitchedOff)
{
    w->mnuMapNormalise->setChecked(false);
    graph::HideReplot(*w);
    // Cleared first, so the final check shows that this offer leaves the button non-default,
    // unlike the one made by the range boxes.
    w->cmdReplot->setDefault(false);
    w->mnuMapNormalise->trigger();
    EXPECT_TRUE(w->mnuMapNormalise->isChecked());
    EXPECT_TRUE(w->cmdReplot->isHidden());
    w->mnuMapNormalise->trigger();
    EXPECT_FALSE(w->mnuMapNormalise->isChecked());
    EXPECT_FALSE(w->cmdReplot->isHidden());
    EXPECT_TRUE(w->cmdReplot->isEnabled());
    EXPECT_FALSE(w->cmdReplot->isDefault());
}

TEST_F(MapOptionsTest, MobiusShiftTakesTheRadiusAndShowsItsDialog)
{
    auto* d = w->dlogMobius;
    w->mnuMobius->setChecked(false);
    w->txtRadius->setText("12.5");
    maps::mnuMobius_Click(*w);
    EXPECT_TRUE(w->mnuMobius->isChecked());
    EXPECT_DOUBLE_EQ(w->MeanRadius, 12.5);
    EXPECT_EQ(modals(d), 1);
    EXPECT_FALSE(d->txtAzimuth->isHidden());
    EXPECT_FALSE(d->txtSunElevation->isHidden());

    maps::mnuMobius_Click(*w);
    EXPECT_FALSE(w->mnuMobius->isChecked());
    // Still 1: switching the option off shows no dialog.
    EXPECT_EQ(modals(d), 1);

    // While a file sets the controls no dialog is shown.
    w->LoadingFile = 1;
    maps::mnuMobius_Click(*w);
    EXPECT_TRUE(w->mnuMobius->isChecked());
    EXPECT_EQ(modals(d), 1);
    w->LoadingFile = 0;
}

TEST_F(MapOptionsTest, MobiusLeeDiagramsHideOnlyTheSweptField)
{
    auto* d = w->dlogMobius;
    // The azimuth diagram chosen before hid the azimuth; now the sun elevation is swept.
    d->Label2->setVisible(false);
    d->txtAzimuth->setVisible(false);
    w->GraphType = selection::FamilyLeeDiagram;
    w->GraphSubType = selection::lee::MobiusH;
    w->mnuMobius->setChecked(false);
    maps::mnuMobius_Click(*w);
    EXPECT_TRUE(d->txtSunElevation->isHidden());
    EXPECT_TRUE(d->Label1->isHidden());
    EXPECT_FALSE(d->txtAzimuth->isHidden());
    EXPECT_FALSE(d->Label2->isHidden());

    w->GraphSubType = selection::lee::MobiusAz;
    // The first call left the mark set. Without this reset the handler would switch the option
    // off, and no dialog would be prepared for the azimuth diagram.
    w->mnuMobius->setChecked(false);
    maps::mnuMobius_Click(*w);
    EXPECT_FALSE(d->txtSunElevation->isHidden());
    EXPECT_TRUE(d->txtAzimuth->isHidden());
}

TEST_F(MapOptionsTest, MobiusCancelRestoresWhatTheDialogShowed)
{
    auto* d = w->dlogMobius;
    d->txtSunElevation->setText("30");
    d->txtAzimuth->setText("0");
    // Cancel returns to the texts present at this moment, 30 and 0, so they are set before showing
    // and edited after it.
    d->show();
    type(d->txtSunElevation, "45");
    type(d->txtAzimuth, "180");
    d->CancelButton->click();
    EXPECT_EQ(d->txtSunElevation->text(), "30");
    EXPECT_EQ(d->txtAzimuth->text(), "0");
    EXPECT_TRUE(d->isHidden());

    d->show();
    type(d->txtSunElevation, "45");
    d->OKButton->click();
    EXPECT_EQ(d->txtSunElevation->text(), "45");
    EXPECT_TRUE(d->isHidden());
}

TEST_F(MapOptionsTest, FftDialogRefusesABadMaximumFrequencyAndCancelRestores)
{
    auto* d = w->dlogFFT2;
    EXPECT_EQ(d->windowTitle(), "FFT map");
    EXPECT_EQ(d->txtFmax->text(), "10");
    EXPECT_TRUE(d->optRaisedCosine->isChecked());
    EXPECT_TRUE(d->optLog->isChecked());
    EXPECT_TRUE(d->optFalseColour->isChecked());

    d->show();
    EXPECT_TRUE(d->OKButton->isDefault());
    d->optLinear->setChecked(true);
    for (const char* bad : {"abc", "0", "-2", ""}) {
        // Emptied for each value, so exactly one message must come from this click. A refused OK
        // leaves the dialog open, which is why it is shown only once before the loop.
        dialogs->calls.clear();
        type(d->txtFmax, bad);
        d->OKButton->click();
        EXPECT_EQ(app::BackColorOf(d->txtFmax), platform::vbRed) << bad;
        EXPECT_EQ(dialogs->messages().size(), 1u) << bad;
        EXPECT_FALSE(d->isHidden()) << bad;
        EXPECT_TRUE(d->optLinear->isChecked());
        EXPECT_TRUE(d->optFalseColour->isChecked());
    }
    type(d->txtFmax, "2.5");
    d->OKButton->click();
    EXPECT_TRUE(d->isHidden());
    EXPECT_EQ(app::BackColorOf(d->txtFmax), platform::vbWhite);

    // Cancel closes the dialog with the settings it opened with.
    d->show();
    type(d->txtFmax, "7");
    d->optRectangular->setChecked(true);
    d->optLog->setChecked(true);
    d->optBlack->setChecked(true);
    d->CancelButton->click();
    EXPECT_TRUE(d->isHidden());
    // The restored value is the 2.5 accepted by the last OK, not the 10 from start-up; likewise
    // "Linear" stays, although "Log" was the initial choice.
    EXPECT_EQ(d->txtFmax->text(), "2.5");
    EXPECT_TRUE(d->optRaisedCosine->isChecked());
    EXPECT_TRUE(d->optLinear->isChecked());
    EXPECT_TRUE(d->optFalseColour->isChecked());
}

}  // namespace
