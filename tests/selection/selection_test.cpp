/*
 * Checks how choosing a graph, a method or a size entry changes the main window: codes, default
 * values, visible boxes, captions and the recalculation state. Tests build a SelectionWindow,
 * often overwrite the remembered previous pair or SetupState to stage a history, then fire a
 * handler and read the widgets back. SetupState 1 stands for a pending recalculation and 0 for
 * current results. Since many setters fire handlers themselves, state fields are written after the
 * widgets whose signals would change them.
 */
#include "fixture.h"

#include "platform/Convert.h"
#include "run/Codes.h"

#include <QPalette>

using selection::MatchGraphText;

// ---- text -> (family, sub-type) ---------------------------------------------------------------

TEST(GraphFamilies, EveryKnownTextGivesItsPair)
{
    // One list text with the family and sub-type that selecting it must leave in GraphType and
    // GraphSubType.
    struct Row {
        const char* text;
        int family;
        int sub;
    };
    // "Intensity v. refractive index" and the "Vol:" texts take sub-type 1 whatever came before.
    const Row rows[] = {
        {"Intensity v. scattering angle", 1, 1},
        {"Watts/sq. m. v. scattering angle", 1, 3},
        {"Phase function", 1, 2},
        {"CPDF", 1, 7},
        {"Scattering matrix", 1, 6},
        {"Scattering matrix: wavelength", 10, 2},
        {"Scattered power v. radius", 18, 1},
        {"Scattered power v. diameter", 18, 2},
        {"Scattered power v. wavelength", 18, 3},
        {"Intensity v. wavelength", 10, 1},
        {"Intensity v. radius", 11, 1},
        {"Intensity v. diameter", 11, 3},
        {"Intensity v. size parameter x", 11, 2},
        {"Intensity v. refractive index", 12, 1},
        {"Lee diagram: radius", 20, 1},
        {"Lee diagram: refractive index", 20, 2},
        {"Qext/Qsca/Qabs v. radius", 14, 1},
        {"Cext/Csca/Cabs v. radius", 14, 2},
        {"Qext/Qsca/Qabs v. diameter", 14, 5},
        {"Cext/Csca/Cabs v. diameter", 14, 6},
        {"Qext/Qsca/Qabs v. size x", 14, 3},
        {"Cext/Csca/Cabs v. size x", 14, 4},
        {"Qext/Qsca/Qabs v. wavelength", 15, 1},
        {"Cext/Csca/Cabs v. wavelength", 15, 2},
        {"Qback v. radius", 14, 7},
        {"Qback v. diameter", 14, 8},
        {"Qback v. size x", 14, 9},
        {"Qback v. wavelength", 15, 9},
        {"Qradar v. radius", 14, 10},
        {"Qradar v. diameter", 14, 11},
        {"Qradar v. size x", 14, 12},
        {"Qradar v. wavelength", 15, 12},
        {"Cradar v. radius", 14, 14},
        {"Cradar v. diameter", 14, 15},
        {"Cradar v. size x", 14, 16},
        {"Cradar v. wavelength", 15, 16},
        {"Asymmetry g v. radius", 16, 1},
        {"Asymmetry g v. size x", 16, 2},
        {"Asymmetry g v. wavelength", 16, 3},
        {"Albedo v. radius", 17, 1},
        {"Albedo v. size x", 17, 2},
        {"Albedo v. wavelength", 17, 3},
        {"Map: angle v. RI of sphere", 22, 1},
        {"Map: angle v. RI of medium", 22, 2},
        {"Map: angle v. imaginary RI", 23, 1},
        {"Map: angle v. radius", 24, 1},
        {"Map: angle v. diameter", 24, 2},
        {"Map: angle v. size x", 24, 3},
        {"Map: angle v. wavelength", 25, 1},
        {"Map: real RI v. imag RI", 28, 3},
        {"Map: RI v. size x", 26, 4},
        {"Map: Q v. RI & size x", 26, 1},
        {"Map: Q v. Imag RI & size x", 27, 1},
        {"Map: Q v. Real RI & Imag RI", 28, 1},
        {"Map: Q v. radius & wavelength", 28, 2},
        {"Impulse response", 19, 1},
        {"CIE plot", 1, 8},
        {"Debye analysis", 10, 10},
        {"Mie An Bn", 13, 2},
        {"Debye R121", 13, 3},
        {"Internal field", 21, 1},
        {"Lee diagram: Mobius az", 20, 3},
        {"Lee diagram: Mobius h", 20, 4},
        {"Map: Mobius shift v. h & az", 29, 1},
        {"Contour 2-angle", 1, 5},
        {"Differential cross-section v. angle", 1, 4},
        {"Map: Q1 v. RI and size x", 26, 2},
        {"Convergence", 13, 1},
        {"Qext/Qsca/Qabs impulse response", 15, 13},
        {"Map: C v. radius & wavelength", 28, 5},
    };
    // One window serves all the rows, so each selection also has to cope with what the graph
    // before it left behind.
    SelectionWindow sw;
    auto& w = sw.win();
    // Every item of the list is known, and the standard list holds exactly 57 texts.
    EXPECT_EQ(selection::StandardGraphTexts().size(), 57);
    // The 70 rows are the 57 standard texts plus 3 special and 10 expert ones. A text added to any
    // of the lists needs a row here and a new count.
    EXPECT_EQ(std::size(rows), std::size_t(57 + 3 + 10));
    for (const Row& r : rows) {
        // Here only the return value is checked; the pair itself is compared after the selection
        // through the window.
        int g = 0, s = 6;
        EXPECT_TRUE(MatchGraphText(r.text, g, s)) << r.text;
        // Through the window: start from a pair that differs, select the text.
        w.PrevGraphType = 0;
        w.GraphType = 14;
        w.GraphSubType = 6;
        sw.selectGraph(r.text);
        EXPECT_EQ(w.GraphType, r.family) << r.text;
        EXPECT_EQ(w.GraphSubType, r.sub) << r.text;
    }
    // These texts go to the matcher alone. The sub-type starts at 6, so a 1 afterwards must have
    // been written by the match, and the family may be any number from 30 up.
    for (const char* vol : {"Vol: Int v. xPart", "Vol: Int v. N", "Vol: Int v. time", "Vol: Int v. radius"}) {
        int g = 0, s = 6;
        EXPECT_TRUE(MatchGraphText(vol, g, s));
        EXPECT_GE(g, 30);
        EXPECT_EQ(s, 1);
    }
}

// Matching is exact: a different capital or a trailing space makes a text unknown. The matcher
// then returns false and leaves both output arguments as they were, and the window relies on this
// to keep its last valid pair.
TEST(GraphFamilies, UnknownTextKeepsThePreviousPair)
{
    int g = 15, s = 9;
    EXPECT_FALSE(MatchGraphText("phase function", g, s));
    EXPECT_FALSE(MatchGraphText("Phase function ", g, s));
    EXPECT_EQ(g, 15);
    EXPECT_EQ(s, 9);
    SelectionWindow sw;
    auto& w = sw.win();
    sw.selectGraph("Qback v. wavelength");
    // The entry has to be in the list, or selectGraph() would fail before the handler ran. The
    // list search is case-sensitive, so it finds this entry and not "Phase function", and the pair
    // 15/9 from the graph before must survive.
    w.cboGraph->addItem("phase function");
    sw.selectGraph("phase function");
    EXPECT_EQ(w.GraphType, 15);
    EXPECT_EQ(w.GraphSubType, 9);
}

// Two states stop a selection from writing the pair: SetupState 999 and a set OverplotFlag. Both
// are tried on one window, one after the other.
TEST(GraphSetup, StartUpStateAndOverplotBypassLeaveThePair)
{
    SelectionWindow sw;
    auto& w = sw.win();
    w.SetupState = 999;
    sw.selectGraph("Impulse response");
    EXPECT_EQ(w.GraphType, 1);
    w.SetupState = 1;
    w.OverplotFlag = 1;
    w.GraphType = 22;
    w.GraphSubType = 2;
    // A marker text: finding it cleared shows that the handler did run in the overplot case,
    // though it left the pair 22/2 alone.
    w.lblWatts->setText("x");
    sw.selectGraph("Qback v. radius");
    EXPECT_EQ(w.GraphType, 22);
    EXPECT_EQ(w.GraphSubType, 2);
    EXPECT_TRUE(w.lblWatts->text().isEmpty());
}

// ---- family blocks ------------------------------------------------------------------------------

namespace {

// What one graph must leave on a fresh window. The size box is txtRadius, the angle box txtAngle
// and the method list cboType.
struct BlockCase {
    const char* graph;
    const char* xmin;        // nullptr: not checked
    const char* frameTitle;  // range frame caption, nullptr: not checked
    bool sizeBoxShown;
    bool angleBoxShown;
    bool methodListEnabled;
};

}  // namespace

TEST(GraphSetup, FamilyBlocksShowHideAndPreset)
{
    const BlockCase cases[] = {
        {"Intensity v. wavelength", "490", "Wavelength scale", true, true, true},
        {"Intensity v. radius", "8.8", "Radius of sphere", false, true, true},
        {"Intensity v. diameter", "17.6", "Diameter of sphere", false, true, true},
        {"Intensity v. size parameter x", "98.1", "Size parameter x", false, true, true},
        {"Intensity v. refractive index", "1.33", "Refractive index scale", true, true, true},
        {"Convergence", "1", "Iterations", true, true, true},
        {"Mie An Bn", "98.192", "Size parameter x", true, false, true},
        {"Qext/Qsca/Qabs v. radius", "0.01", "Radius", false, false, true},
        {"Cext/Csca/Cabs v. diameter", "0.02", "Diameter", false, false, true},
        {"Qback v. size x", "0.1", "Size parameter x", false, false, true},
        {"Qext/Qsca/Qabs v. wavelength", "200", "Wavelength scale", true, false, true},
        {"Asymmetry g v. radius", "0.01", "Radius", true, false, true},
        {"Albedo v. wavelength", "200", "Wavelength scale", true, false, true},
        {"Scattered power v. radius", "0.01", "Radius", true, false, true},
        {"Scattered power v. wavelength", "400", "Wavelength", true, true, true},
        {"Impulse response", "120", "Angle scale", true, false, true},
        {"Lee diagram: radius", "178", "Angle scale", true, false, true},
        {"Map: angle v. RI of sphere", "170", "Angle scale", true, true, true},
        {"Map: angle v. imaginary RI", "137", "Angle scale", true, true, true},
        {"Map: angle v. radius", "60", "Angle scale", true, false, true},
        {"Map: angle v. wavelength", "137", "Angle scale", true, true, true},
        {"Map: Q v. RI & size x", "1", "Size parameter x", true, false, false},
        {"Map: RI v. size x", "1", "Size parameter x", true, true, false},
        {"Map: Q v. Real RI & Imag RI", "0.0001", "Refractive index (imag)", true, false, false},
        {"Map: Q v. radius & wavelength", "0.001", nullptr, true, false, true},
        {"Map: real RI v. imag RI", "0.0001", nullptr, true, true, true},
    };
    for (const BlockCase& c : cases) {
        SelectionWindow sw;
        auto& w = sw.win();
        sw.selectGraph(c.graph);
        const std::string t = c.graph;
        if (c.xmin) EXPECT_EQ(w.txtXmin->text().toStdString(), c.xmin) << t;
        if (c.frameTitle) EXPECT_EQ(w.Frame2->title().toStdString(), c.frameTitle) << t;
        // isHidden() reports a child widget's own hidden state even while its window is not on
        // screen, where isVisible() would be false for every child.
        EXPECT_EQ(!w.txtRadius->isHidden(), c.sizeBoxShown) << t;
        EXPECT_EQ(!w.txtAngle->isHidden(), c.angleBoxShown) << t;
        EXPECT_EQ(w.cboType->isEnabled(), c.methodListEnabled) << t;
        // End state of every selection.
        EXPECT_TRUE(w.cmdNewPlot->isDefault()) << t;
        EXPECT_TRUE(w.cmdReplot->isHidden()) << t;
        // Among these cases overplotting is offered for families 13 and 14 only. "Qback v. size x"
        // is 14/9 and has the button, while "Qext/Qsca/Qabs v. wavelength" is 15/1 and has it
        // hidden and disabled.
        const bool over = w.GraphType == 13 || w.GraphType == 14;
        EXPECT_EQ(w.cmdOverPlot->isEnabled(), over) << t;
        EXPECT_EQ(!w.cmdOverPlot->isHidden(), over) << t;
    }
}

TEST(GraphSetup, RefractiveIndexGraphMarksTheSphereVariableUntilTheNextSelection)
{
    SelectionWindow sw;
    auto& w = sw.win();
    // Read before the selection, because the graph replaces this caption and the test needs the
    // old text to see it restored.
    const QString material = w.lblSphere->text();
    sw.selectGraph("Intensity v. refractive index");
    EXPECT_EQ(w.lblSphere->text(), "Sphere: Variable refractive index");
    EXPECT_TRUE(w.txtRefractReal->isHidden());
    // The next graph has the material chosen before back.
    sw.selectGraph("Phase function");
    EXPECT_EQ(w.lblSphere->text(), material);
    EXPECT_FALSE(w.mnuRI_Fixed1->isChecked());
}

// Radius and diameter graphs share family 11 and differ only in sub-type, 1 against 3. Defaults
// that looked at the family alone would leave a radius range under a diameter caption.
TEST(GraphSetup, DiameterDefaultsFollowTheSubTypeNotOnlyTheFamily)
{
    SelectionWindow sw;
    auto& w = sw.win();
    sw.selectGraph("Intensity v. radius");
    // The previous pair is written by hand to stage a change from 11/1 to 11/3. The typed 5 must
    // then give way to the diameter default of 17.6.
    w.PrevGraphType = 11;
    w.PrevGraphSubType = 1;
    w.txtXmin->setText("5");
    sw.selectGraph("Intensity v. diameter");
    EXPECT_EQ(w.txtXmin->text(), "17.6");
    EXPECT_EQ(w.Label7->text(), QString("Diameter (") + QChar(0xB5) + "m)");
    // The same pair again writes nothing.
    w.PrevGraphType = 11;
    // Now the previous pair equals the chosen one, 11/3, so the typed 5 has to stay. The handler
    // is called directly because the list index does not change.
    w.PrevGraphSubType = 3;
    w.txtXmin->setText("5");
    selection::cboGraph_Click(w);
    EXPECT_EQ(w.txtXmin->text(), "5");
}

// "Phase function" is 1/2 and "Mie An Bn" is 13/2, so the sub-types agree and only the families
// differ. A comparison of sub-types alone would take this for the same graph and skip the
// defaults.
TEST(GraphSetup, CoefficientGraphDefaultsCompareTheWholePair)
{
    SelectionWindow sw;
    auto& w = sw.win();
    // Coming from "Phase function" (1/2) the coefficient graph gets its defaults.
    w.PrevGraphType = 1;
    w.PrevGraphSubType = 2;
    sw.selectGraph("Mie An Bn");
    EXPECT_EQ(w.txtXmin->text(), "98.192");
    EXPECT_TRUE(w.mnuRI_Fixed1->isChecked());
    EXPECT_TRUE(w.mnuRadiusX->isChecked());
}

// Values read from a file must not be replaced by a graph's presets. The boxes are filled once and
// the window is shared, so 7 and 3 have to survive all five selections, and the dialog count at
// the end covers the five together.
TEST(GraphSetup, WhileAFileLoadsNoDefaultsAndNoModalDialog)
{
    SelectionWindow sw;
    auto& w = sw.win();
    w.LoadingFile = 1;
    w.txtXmin->setText("7");
    w.txtRadius->setText("3");
    for (const char* g : {"Intensity v. scattering angle", "Intensity v. wavelength", "Scattered power v. radius",
                          "Map: Q v. RI & size x", "Convergence"}) {
        sw.selectGraph(g);
        EXPECT_EQ(w.txtXmin->text(), "7") << g;
        EXPECT_EQ(w.txtRadius->text(), "3") << g;
    }
    EXPECT_EQ(sw.dialogs->count(platform::ScriptedDialogs::Kind::Modal), 0);
}

// Graphs of family 1 can be redrawn from the results already held, so going from 1/1 to 1/2 keeps
// SetupState at 0. The move to 10/1 needs new results and sets it to 1.
TEST(GraphSetup, InsideFamilyOneWithCurrentResultsRedrawsAndStaysCurrent)
{
    SelectionWindow sw;
    auto& w = sw.win();
    sw.selectGraph("Intensity v. scattering angle");
    // Set after the first selection, since choosing a graph can itself change the state; from here
    // the results count as current.
    w.SetupState = 0;
    w.PrevGraphType = 1;
    w.PrevGraphSubType = 1;
    w.cboWave->setCurrentText("1");
    sw.selectGraph("Phase function");
    EXPECT_EQ(w.SetupState, 0);
    // The chosen sub-type has become the remembered one, so the next selection is compared with
    // 1/2.
    EXPECT_EQ(w.PrevGraphSubType, 2);
    // Another family marks a recalculation.
    sw.selectGraph("Intensity v. wavelength");
    EXPECT_EQ(w.SetupState, 1);
}

// ---- method selection ---------------------------------------------------------------------------

TEST(MethodSelection, CodesFromTheListText)
{
    SelectionWindow sw;
    auto& w = sw.win();
    w.cboType->setCurrentText("Diffraction new");
    EXPECT_EQ(w.CalcType, 4);
    EXPECT_EQ(w.DiffractionMode, 1);
    EXPECT_TRUE(w.cboRays->isHidden());
    EXPECT_TRUE(w.mnuPlaneWave->isChecked());
    EXPECT_FALSE(w.mnuIllumination->isVisible());
    // "Aperture" comes straight after a method that hid the order list, so the list has to be
    // shown again and not merely left alone.
    w.cboType->setCurrentText("Aperture");
    EXPECT_EQ(w.CalcType, 10);
    EXPECT_FALSE(w.cboRays->isHidden());  // the per-order rule wins over the first one
    // The entry is added so that a text without a method code can be selected. It must give code 0
    // and an error message instead of keeping code 10 from "Aperture".
    w.cboType->addItem("Bogus");
    // Cleared so that the last message can only come from the selection that follows.
    sw.dialogs->calls.clear();
    w.cboType->setCurrentText("Bogus");
    EXPECT_EQ(w.CalcType, 0);
    const auto* msg = sw.dialogs->lastMessage();
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->prompt, "Unknown calculation method");
    EXPECT_EQ(msg->title, "Error");
    EXPECT_TRUE(w.cmdReplot->isHidden());
    EXPECT_FALSE(w.mnuMobius->isVisible());
}

// Starts with the Gaussian beam marked, which "Rayleigh" must replace by the plane wave, clearing
// one mark as it sets the other. The top-hat entry is then offered for "Young mod" and withdrawn
// again for "Young + Airy".
TEST(MethodSelection, BeamMarksStayExclusiveAndTopHatOnlyWhereAccepted)
{
    SelectionWindow sw;
    auto& w = sw.win();
    w.mnuGaussian->setChecked(true);
    w.mnuPlaneWave->setChecked(false);
    w.cboType->setCurrentText("Rayleigh");
    EXPECT_TRUE(w.mnuPlaneWave->isChecked());
    EXPECT_FALSE(w.mnuGaussian->isChecked());
    w.cboType->setCurrentText("Young mod");
    EXPECT_TRUE(w.mnuTopHat->isVisible());
    EXPECT_TRUE(w.mnuMobius->isVisible());
    w.cboType->setCurrentText("Young + Airy");
    EXPECT_FALSE(w.mnuTopHat->isVisible());
}

TEST(MethodSelection, AiryRaisesLowOrdersAndSurfaceWaveShowsItsControls)
{
    SelectionWindow sw;
    auto& w = sw.win();
    // Set while the method is still Mie, so it is the change to "Airy" that has to raise order 1
    // to 2.
    w.cboRays->setCurrentText("1");
    w.cboType->setCurrentText("Airy");
    EXPECT_EQ(w.cboRays->currentText(), "2");
    w.cboType->setCurrentText("Surface wave");
    EXPECT_FALSE(w.cboQmin->isHidden());
    EXPECT_TRUE(w.mnuSurfaceBoth->isChecked());
    EXPECT_FALSE(w.txtSWAmp->isHidden());
    // A value other than 1 is needed to see that leaving the surface wave method resets the
    // amplitude as well as hiding its box.
    w.txtSWAmp->setText("3");
    w.cboType->setCurrentText("Mie");
    EXPECT_EQ(w.txtSWAmp->text(), "1");
    EXPECT_TRUE(w.txtSWAmp->isHidden());
}

// ---- description texts --------------------------------------------------------------------------

TEST(DebyeLabel, AllOrdersUpToK)
{
    SelectionWindow sw;
    auto& w = sw.win();
    w.cboType->setCurrentText("Debye");
    w.dlogP->chkMultStep->setChecked(false);
    w.mnuPlaneWave->setChecked(true);
    w.mnuGaussian->setChecked(false);
    w.mnuTopHat->setChecked(false);
    w.Sphere = "Water";
    w.Medium = "a vacuum";
    // With 0 the title carries the sphere and medium names; with 1, further down, the same orders
    // give a title without them.
    w.RITyped = 0;
    // A negative entry selects all orders from 0 up to its absolute value: -3 gives p = 0, 1, 2
    // and 3, hence a RayCount of 4 and a highest order RayP of 3.
    w.cboRays->setCurrentText("-3");
    selection::DebyeLabel(w);
    EXPECT_TRUE(w.lblDebyeRays->text().startsWith("Debye series (p = 0 to 3)")) << w.lblDebyeRays->text().toStdString();
    EXPECT_EQ(w.windowTitle(), "Debye series (p = 0 to 3) Water in a vacuum");
    EXPECT_EQ(w.RayCount, 4);
    EXPECT_EQ(w.RayP, 3);
    w.RITyped = 1;
    selection::DebyeLabel(w);
    EXPECT_EQ(w.windowTitle(), "Debye series (p = 0 to 3)");
}

// "Rayleigh" gives the bare method name in both the label and the title. The second half returns
// to "Debye", where the entry "Multiple" together with the step mark takes its orders from the
// three range boxes.
TEST(DebyeLabel, RayleighWithPlaneWaveAndStepRange)
{
    SelectionWindow sw;
    auto& w = sw.win();
    w.cboType->setCurrentText("Rayleigh");
    w.RITyped = 1;
    selection::DebyeLabel(w);
    EXPECT_EQ(w.lblDebyeRays->text(), "Rayleigh");
    EXPECT_EQ(w.windowTitle(), "Rayleigh");
    w.cboType->setCurrentText("Debye");
    w.cboRays->setCurrentText("Multiple");
    w.dlogP->chkMultStep->setChecked(true);
    w.dlogP->txtPmin->setText("2");
    w.dlogP->txtPmax->setText("1000");
    w.dlogP->txtPstep->setText("4");
    selection::DebyeLabel(w);
    EXPECT_TRUE(w.windowTitle().startsWith("Debye series: Pmin = 2, Pmax = 1000, Step = 4"))
        << w.windowTitle().toStdString();
}

// ---- size entry and rules -----------------------------------------------------------------------

TEST(SizeEntry, OneMarkAndChangingItMarksARecalculation)
{
    SelectionWindow sw;
    auto& w = sw.win();
    selection::mnuRadius_Click(w);
    // Writing the box marks a recalculation itself, so SetupState is cleared only afterwards; the
    // 1 found below then comes from the menu entry.
    w.txtRadius->setText("10");
    w.SetupState = 0;
    selection::mnuDiameter_Click(w);
    EXPECT_TRUE(w.mnuDiameter->isChecked());
    EXPECT_FALSE(w.mnuRadius->isChecked());
    EXPECT_FALSE(w.mnuRadiusX->isChecked());
    // The number is kept and not converted: 10 entered as a radius now reads as a diameter of 10,
    // a sphere half as large. That is why the results no longer fit.
    EXPECT_EQ(w.txtRadius->text(), "10");
    EXPECT_EQ(w.SetupState, 1);
    EXPECT_TRUE(w.cmdNewPlot->isDefault());
    // Choosing the entry already chosen changes nothing.
    w.SetupState = 0;
    // Choosing the marked entry again leaves the meaning of the number unchanged, so current
    // results must stay current.
    selection::mnuDiameter_Click(w);
    EXPECT_EQ(w.SetupState, 0);
    selection::mnuRadiusX_Click(w);
    EXPECT_EQ(w.Label7->text(), "Size parameter x");
}

// The handler is called directly, with no change of text, once in each state. A pending
// recalculation must stay pending with the replot button hidden; with current results a replot is
// enough, so the button appears and becomes the default.
TEST(SizeEntry, FixedAngleKeepsAPendingRecalculation)
{
    SelectionWindow sw;
    auto& w = sw.win();
    w.mnuMieGConv->setChecked(true);
    w.SetupState = 1;
    selection::txtAngle_Change(w);
    EXPECT_EQ(w.SetupState, 1);
    EXPECT_TRUE(w.cmdReplot->isHidden());
    w.SetupState = 0;
    selection::txtAngle_Change(w);
    EXPECT_EQ(w.SetupState, 0);
    EXPECT_FALSE(w.cmdReplot->isHidden());
    EXPECT_TRUE(w.cmdReplot->isDefault());
}

TEST(SizeEntry, InformationButtonToggles)
{
    SelectionWindow sw;
    auto& w = sw.win();
    // The starting state is read and not assumed, so the test holds whether the frame begins shown
    // or hidden. Two clicks have to bring it back.
    const bool before = w.Frame6->isHidden();
    const QString caption = w.cmdInfo->text();
    selection::cmdInfo_Click(w);
    EXPECT_NE(w.Frame6->isHidden(), before);
    // The caption names what the next click will do: "Information ON" while the frame is hidden.
    EXPECT_EQ(w.cmdInfo->text(), w.Frame6->isHidden() ? "Information ON" : "Information OFF");
    selection::cmdInfo_Click(w);
    EXPECT_EQ(w.Frame6->isHidden(), before);
    EXPECT_EQ(w.cmdInfo->text(), w.Frame6->isHidden() ? "Information ON" : "Information OFF");
    (void)caption;
}

// The two kinds of input treat the replot button differently. A new size hides it and also clears
// the stored QscaResult, while a new Lee range leaves it in view but disabled. Both mark a
// recalculation.
TEST(InputRules, RadiusBoxAndLeeRangeBoxes)
{
    SelectionWindow sw;
    auto& w = sw.win();
    w.SetupState = 0;
    w.QscaResult = 2;
    w.LoadingFile = 1;  // the size box has no loading guard
    w.txtRadius->setText("12");
    EXPECT_EQ(w.SetupState, 1);
    EXPECT_EQ(w.QscaResult, 0);
    EXPECT_TRUE(w.cmdReplot->isHidden());
    w.LoadingFile = 0;
    // Shown and enabled first, because the size change above hid the button; the disabled state
    // below can then only come from the range handler.
    w.cmdReplot->setVisible(true);
    w.cmdReplot->setEnabled(true);
    w.SetupState = 0;
    selection::txtRmax_Change(w);
    EXPECT_EQ(w.SetupState, 1);
    EXPECT_FALSE(w.cmdReplot->isHidden());
    EXPECT_FALSE(w.cmdReplot->isEnabled());
}

// Each block uses a fresh window, as these graphs switch methods, marks and frames that would
// otherwise carry over into the next check.
TEST(GraphSetup, SpecialAndExpertGraphs)
{
    {
        SelectionWindow sw;
        auto& w = sw.win();
        sw.selectGraph("Internal field");
        EXPECT_EQ(w.cboType->currentText(), "Debye");
        EXPECT_EQ(w.cboRays->currentText(), "2");
        EXPECT_EQ(w.txtRefractReal->text(), "1.3333");
        EXPECT_TRUE(w.Frame2->isHidden());
        EXPECT_TRUE(w.mnuRadiusX->isVisible());
    }
    {
        SelectionWindow sw;
        auto& w = sw.win();
        sw.selectGraph("Map: Mobius shift v. h & az");
        EXPECT_EQ(w.cboType->currentText(), "Airy");
        EXPECT_EQ(w.Frame9->title(), "Sun elevation");
        EXPECT_EQ(w.txtF9_fixed->text(), "500");
        EXPECT_EQ(w.txtF9_max->text(), "40");
    }
    {
        SelectionWindow sw;
        auto& w = sw.win();
        sw.selectGraph("Lee diagram: Mobius az");
        EXPECT_TRUE(w.mnuMobius->isChecked());
        EXPECT_EQ(w.txtXmin->text(), "137");
        EXPECT_EQ(w.Frame3->title(), "Azimuth");
        // The azimuth has its own range frame on this graph, and the dialog's single azimuth box
        // is hidden.
        EXPECT_TRUE(w.dlogMobius->txtAzimuth->isHidden());
        EXPECT_EQ(sw.dialogs->count(platform::ScriptedDialogs::Kind::Modeless), 1);
        EXPECT_TRUE(w.chkComponents->isHidden());
        EXPECT_FALSE(w.mnuBatchFile->isVisible());
    }
    {
        SelectionWindow sw;
        auto& w = sw.win();
        sw.selectGraph("Qext/Qsca/Qabs impulse response");
        EXPECT_EQ(w.GraphSubType, 13);
        EXPECT_EQ(w.Frame9->title(), "Time axis");
        EXPECT_FALSE(w.Frame9->isHidden());
        EXPECT_TRUE(w.Frame2->isHidden());
        EXPECT_EQ(w.txtRadius->text(), "10");
        // The dialog's wavelength is compared with the main window's box and not with a fixed
        // number, since the two have to agree.
        EXPECT_EQ(w.dlogImpulse->txtWavelength->text(), w.txtLambda->text());
        EXPECT_FALSE(w.mnuXStepLog->isChecked());
    }
    {
        SelectionWindow sw;
        auto& w = sw.win();
        sw.selectGraph("Debye analysis");
        // The fixture starts with 1, so this graph has to clear the state itself, unlike a change
        // to an ordinary graph of another family.
        EXPECT_EQ(w.SetupState, 0);
        EXPECT_TRUE(w.Frame2->isHidden());
        EXPECT_TRUE(w.Frame6->isHidden());
        EXPECT_TRUE(w.mnuRadiusX->isChecked());
        EXPECT_EQ(w.cboPol->currentText(), "Perpendicular");
    }
}

TEST(GraphSetup, CiePlotFromAnotherFamilyWithPendingRecalculation)
{
    SelectionWindow sw;
    auto& w = sw.win();
    sw.selectGraph("Intensity v. wavelength");
    // Both fields are written by hand so that the plot is entered from family 10 with a
    // recalculation pending, whatever the selection before left in them.
    w.PrevGraphType = 10;
    w.SetupState = 1;
    sw.selectGraph("CIE plot");
    EXPECT_EQ(w.GraphType, 1);
    EXPECT_EQ(w.GraphSubType, 8);
    // The entry set-up of the angle graphs keeps the CIE plot's own range and wavelengths: one
    // wavelength over 0 to 180 degrees is what its input checks refuse.
    EXPECT_EQ(w.txtXmin->text(), "137");
    EXPECT_EQ(w.txtXmax->text(), "145");
    EXPECT_EQ(w.cboWave->currentText(), "30");
    EXPECT_TRUE(w.lblLogo->isHidden());
}

TEST(DebyeLabel, SelectedOrdersAndCoatedSphereCaption)
{
    SelectionWindow sw;
    auto& w = sw.win();
    w.cboType->setCurrentText("Debye");
    w.cboRays->setCurrentText("Multiple");
    w.dlogP->chkMultStep->setChecked(false);
    w.mnuGaussian->setChecked(false);
    w.mnuTopHat->setChecked(false);
    // The index is the order, so 51 flags cover p = 0 to 50. Marking 0, 2 and 5 must list just
    // those three in the title, and RayCount is set to the same number of marks.
    w.RaySelected.assign(51, 0);
    w.RaySelected[0] = w.RaySelected[2] = w.RaySelected[5] = 1;
    w.RayCount = 3;
    w.RITyped = 1;
    selection::DebyeLabel(w);
    EXPECT_EQ(w.windowTitle(), "Debye series (p =  0,  2,  5) ");

    // Coated sphere on an angle graph with one wavelength.
    auto* c = w.dlogCoatedSphere;
    // setCurrentText() on a list that is not editable selects existing entries only, so a missing
    // "Fixed" has to be added first.
    if (c->cboRIcore->findText("Fixed") < 0) c->cboRIcore->addItem("Fixed");
    c->cboRIcore->setCurrentText("Fixed");
    c->txtCoreRadius->setText("7.5");
    c->txtRIcore->setText("1.5");
    c->txtRIcoreImag->setText("0");
    w.cboWave->setCurrentText("1");
    w.GraphType = 1;
    // The code is written directly and not chosen in the method list, so no method handler runs
    // and the captions come from DebyeLabel() alone.
    w.CalcType = 13;
    selection::DebyeLabel(w);
    EXPECT_EQ(w.lblSphere->text(), QString("Core: Fixed, r1 = 7.5 ") + QChar(0xB5) + "m, m1 = 1.5");
    EXPECT_EQ(w.windowTitle(), "Coated sphere");
}

// The same kind of move within family 1 as the redraw test, but with an input changed since the
// last run. Old results must not be passed off as current, so SetupState stays 1 and the replot
// button stays hidden.
TEST(GraphSetup, APendingRecalculationIsNotClearedByAnAngleGraph)
{
    SelectionWindow sw;
    auto& w = sw.win();
    sw.selectGraph("Phase function");
    w.PrevGraphType = 1;
    w.PrevGraphSubType = 2;
    // Written before SetupState, because the size box has a handler that changes the state too.
    w.txtRadius->setText("10");
    w.SetupState = 1;  // an input changed after the last run
    sw.selectGraph("Intensity v. scattering angle");
    EXPECT_EQ(w.SetupState, 1);
    EXPECT_TRUE(w.cmdReplot->isHidden());
    // The boxes are set up for the graph chosen, run or not.
    EXPECT_EQ(w.PrevGraphSubType, selection::angle::Intensity);
}

// The texts read values and dialog controls their owners hold: the coated sphere's absorbing core
// index and the inhomogeneous sphere's profile and formula captions.
TEST(DebyeLabel, CoatedCoreIndexAndInhomogeneousProfiles)
{
    SelectionWindow sw;
    auto& w = sw.win();
    const QString um = QString(" ") + QChar(0xB5) + "m";
    auto* c = w.dlogCoatedSphere;
    if (c->cboRIcore->findText("Fixed") < 0) c->cboRIcore->addItem("Fixed");
    c->cboRIcore->setCurrentText("Fixed");
    c->txtCoreRadius->setText("7.5");
    c->txtRIcore->setText("1.5");
    c->txtRIcoreImag->setText("0.01");
    w.GraphType = selection::FamilySize;
    w.GraphSubType = selection::sizeScan::Radius;
    w.CalcType = run::MethodCoatedSphere;
    // The dialog box already holds 0.01, yet the caption shows no imaginary part while this field
    // is 0. The text follows the stored index and not the box, and gains "+ i0.01" only once the
    // field is set.
    w.CoreRIImag = 0;
    selection::DebyeLabel(w);
    EXPECT_EQ(w.lblSphere->text(), "Core: Fixed,  r1 = 7.5" + um + ", n1 = 1.5");
    w.CoreRIImag = 0.01;  // the index the last calculation took for the core
    selection::DebyeLabel(w);
    EXPECT_EQ(w.lblSphere->text(), "Core: Fixed,  r1 = 7.5" + um + ", n1 = 1.5+ i0.01");

    auto* d = w.dlogInhomSphere;
    w.CalcType = run::MethodInhomogeneous;
    w.MeanRadius = 10;
    // For this profile the sphere caption is copied from the dialog's Label9 and the medium
    // caption is emptied.
    d->optExponential->setChecked(true);
    d->Label9->setText("n = 1.2 + 0.3 r^2");
    selection::DebyeLabel(w);
    EXPECT_EQ(w.windowTitle(), "Inhomogeneous sphere: exponential");
    EXPECT_EQ(w.lblSphere->text(), "n = 1.2 + 0.3 r^2");
    EXPECT_EQ(w.lblRI_Medium->text(), "");

    // The transition profiles come first; the profile's evaluation keeps their values.
    d->txtN2->setText("1.33");
    // A fraction of the sphere's radius: 0.6 times the MeanRadius of 10 puts the start of the
    // outer region at r = 6, and the region ends at the full radius of 10.
    d->txtR2->setText("0.6");
    d->optLinear->setChecked(true);
    selection::DebyeLabel(w);
    EXPECT_EQ(w.windowTitle(), "Coated sphere: linear transition");
    EXPECT_EQ(w.lblSphere->text(), "n1 = 1.5 from r = 0 to r = 4" + um);
    EXPECT_EQ(w.lblRI_Medium->text(), "n2 = 1.33 from r = 6" + um + " to r = 10" + um);
}
