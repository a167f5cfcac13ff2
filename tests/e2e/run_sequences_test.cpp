// One run after another: a graph drawn after some other run must look as it does in a fresh window,
// and the window must offer the same controls for it. Each row of the table runs a predecessor
// (a map, a Lee diagram, a size distribution switched back to one size, a colour graph over
// several wavelengths, a Gaussian beam switched back to a plane wave, an impulse response) and
// then the graph of the row, each on its smallest case; the canvas and the controls of the window
// are compared with the same graph run in a fresh window.
//
// What a window is allowed to keep from one graph to the next is listed by name in `kKept`, with
// the reason: the values the user typed stay where a graph writes no default of its own.

#include "sequence_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/CheckInputs.h"
#include "app/Widgets.h"
#include "beam/Beam.h"
#include "materials/Materials.h"
#include "materials/RefRel.h"
#include "materials/text_rules.h"
#include "platform/Convert.h"
#include "run/Codes.h"
#include "selection/GraphFamily.h"

namespace e2e {
namespace {

// ---- what the window shows -----------------------------------------------------------------

// A predecessor, run before the graph of a row.
enum class Before {
    Map,
    Lee,
    Disperse,
    Colour,
    Gaussian,
    Impulse,
    IndexMap,
    QMap,         // "Map: Q v. RI & size x"
    QRadiusWave,  // "Map: Q v. radius & wavelength"
    // A coated sphere run, "Mie" chosen again, then "Coated sphere" chosen and its dialog left
    // with Escape.
    Coated,
    // The graphs of the special mode, each run with the mode on; the mode is then switched off.
    InternalField,
    MobiusMap,
    Contour,
    CrossSection,
    Convergence,
    QImpulse,
    CMap,
    Q1Map,
    // The methods the special mode adds, each run on the start-up graph; then "Mie" is chosen
    // again and the mode switched off.
    VanDeHulst,
    Aperture,
    Huygens,
    DiffractionNew,
    ResonantWaves,
    MultipleScattering,
};

const char* beforeName(Before b)
{
    switch (b) {
        case Before::Map: return "map";
        case Before::Lee: return "Lee diagram";
        case Before::Disperse: return "size distribution";
        case Before::Colour: return "CIE plot";
        case Before::Gaussian: return "Gaussian beam";
        case Before::Impulse: return "impulse response";
        case Before::IndexMap: return "map over two indices";
        case Before::QMap: return "map of Q over index and size";
        case Before::QRadiusWave: return "map of Q over radius and wavelength";
        case Before::Coated: return "coated sphere switched back";
        case Before::InternalField: return "internal field";
        case Before::MobiusMap: return "Mobius-shift map";
        case Before::Contour: return "two-angle contour";
        case Before::CrossSection: return "differential cross-section";
        case Before::Convergence: return "convergence graph";
        case Before::QImpulse: return "Q impulse response";
        case Before::CMap: return "C map over radius and wavelength";
        case Before::Q1Map: return "Q1 map";
        case Before::VanDeHulst: return "van de Hulst run";
        case Before::Aperture: return "aperture run";
        case Before::Huygens: return "Huygens run";
        case Before::DiffractionNew: return "new diffraction run";
        case Before::ResonantWaves: return "resonant-waves run";
        case Before::MultipleScattering: return "multiple-scattering run";
    }
    return "";
}

const std::vector<Before> kEveryBefore = {Before::Map,      Before::Lee,     Before::Disperse, Before::Colour,
                                          Before::Gaussian, Before::Impulse, Before::IndexMap};

const std::vector<Before> kEverySpecial = {
    Before::InternalField, Before::MobiusMap,         Before::Contour, Before::CrossSection,
    Before::Convergence,   Before::QImpulse,          Before::CMap,    Before::Q1Map,
    Before::VanDeHulst,    Before::Aperture,          Before::Huygens, Before::DiffractionNew,
    Before::ResonantWaves, Before::MultipleScattering};

struct SequenceRow {
    const char* graph;
    std::vector<Before> before;
};

// What a predecessor leaves on purpose: the controls (and "picture" for the canvas) that may
// differ from a fresh window after it, and why.
struct KeptState {
    const char* graph;
    Before before;
    std::set<std::string> names;
    const char* comment;
};

// The table: every graph family of the start-up list, with the entries the faults were seen on.
const std::vector<SequenceRow> kSequenceRows = {
    {"Intensity v. scattering angle", kEveryBefore},
    {"Phase function", {Before::Map, Before::Lee, Before::Colour}},
    {"Scattering matrix", {Before::Map, Before::Lee, Before::Impulse}},
    {"CPDF", {Before::Map, Before::Colour}},
    {"CIE plot", kEveryBefore},
    {"Scattering matrix: wavelength", kEveryBefore},
    {"Intensity v. wavelength", {Before::Map, Before::Lee, Before::Colour, Before::IndexMap}},
    {"Intensity v. radius", {Before::Map, Before::Lee, Before::Disperse}},
    {"Intensity v. refractive index", {Before::Map, Before::Lee, Before::Gaussian}},
    {"Lee diagram: radius", kEveryBefore},
    {"Lee diagram: refractive index", {Before::Map, Before::Colour}},
    {"Qext/Qsca/Qabs v. radius", {Before::Map, Before::Lee, Before::Impulse, Before::IndexMap}},
    {"Qext/Qsca/Qabs v. wavelength", {Before::Map, Before::Colour, Before::Gaussian}},
    {"Asymmetry g v. radius", {Before::Map, Before::Lee}},
    {"Albedo v. wavelength", {Before::Map, Before::Colour}},
    {"Scattered power v. radius", {Before::Map, Before::Lee}},
    {"Scattered power v. wavelength", {Before::Map, Before::Lee, Before::Colour, Before::IndexMap}},
    {"Impulse response", {Before::Map, Before::Lee, Before::Colour}},
    {"Map: angle v. RI of sphere", {Before::Map, Before::Lee, Before::Colour}},
    {"Map: angle v. imaginary RI", {Before::Map, Before::Lee}},
    {"Map: angle v. radius", {Before::Lee, Before::Colour, Before::Impulse, Before::IndexMap}},
    {"Map: angle v. wavelength", {Before::Map, Before::Lee}},
    {"Map: real RI v. imag RI", {Before::Map, Before::Lee, Before::Colour}},
    {"Map: RI v. size x", {Before::Map, Before::Lee}},
    {"Map: Q v. RI & size x", {Before::Map, Before::Lee, Before::Colour}},
    {"Map: Q v. Imag RI & size x", {Before::Map, Before::Lee}},
    {"Map: Q v. Real RI & Imag RI", {Before::Map, Before::Lee, Before::Colour}},
    {"Map: Q v. radius & wavelength", {Before::Map, Before::Lee, Before::Colour}},
};

// After a graph of the special mode, with the mode switched off again: one graph of each kind.
const std::vector<SequenceRow> kSpecialRows = {
    {"Intensity v. scattering angle", kEverySpecial}, {"Phase function", kEverySpecial},
    {"Qext/Qsca/Qabs v. radius", kEverySpecial},      {"Intensity v. wavelength", kEverySpecial},
    {"Lee diagram: radius", kEverySpecial},           {"Map: angle v. radius", kEverySpecial},
    {"Map: Q v. radius & wavelength", kEverySpecial},
};

// Inside the angle graphs a change of graph is a change of display: the window is left as the
// graph before left it (in a fresh window, as the start-up left it), and only a graph chosen from
// another family gets the angle graphs' entry set-up (captions, frames, a single wavelength).
const std::set<std::string> kAngleEntry = {"Label5",     "Frame4",  "Frame5",     "Frame8",
                                           "optXLinear", "optXLog", "cmdOverPlot"};
const char* const kAngleEntryWhy =
    "angle graphs: entry set-up only from another family (graph set-up, family-1 decision)";

std::set<std::string> with(std::set<std::string> a, const std::set<std::string>& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

// A CIE plot before: its wavelengths, range and sun stay for the angle graph chosen after it.
const std::set<std::string> kAfterColour =
    with(kAngleEntry, {"picture",     "Label10",        "Label18",        "Label4",      "Label6",
                       "Label8",      "Label9",         "cboBright",      "cboStep",     "cboWave",
                       "cmdOverPlot", "cmdReplot",      "cmdSimulation",  "lblSpectrum", "lblSpectrumBand",
                       "txtLambda",   "txtRefractImag", "txtRefractReal", "txtXmax",     "txtXmin"});
const char* const kAfterColourWhy =
    "a change inside the angle graphs redraws the stored run: the CIE plot's 10 wavelengths, range and sun stay "
    "(graph set-up, family-1 decision)";
const char* const kAfterColourRefusedWhy =
    "the CIE plot's 10 wavelengths stay, and the run is refused with the message that this graph takes one "
    "wavelength (graph set-up, family-1 decision; input checks)";
// A Lee diagram before: its minimum radius stays in the size box of the graphs that write none.
const std::set<std::string> kAfterLee = with(kAngleEntry, {"picture", "txtRadius"});
const char* const kAfterLeeWhy =
    "the size box keeps the Lee diagram's minimum radius (5): only \"Intensity v. scattering angle\" writes a "
    "radius of its own (graph set-up, family-1 steps and family 20)";

// A map over two indices makes the sphere and the medium "Fixed": the materials are the user's
// settings from then on, kept for every graph after it, with the index boxes, captions and title.
const std::set<std::string> kFixedMaterials = {"picture",        "(window title)", "lblSphere",        "lblRI_Medium",
                                               "txtRefractReal", "txtRefractImag", "txtRefractMedium", "Label8",
                                               "Label9",         "Label10",        "Label14",          "Frame4"};
const char* const kFixedMaterialsWhy =
    "the map over two indices chose \"Fixed\" for the sphere and the medium; the materials stay for the graphs "
    "after it (graph set-up, family 28: what the blocks write stays until the user or another set-up changes it)";

// Until the run the window's title names the run on show, the map's materials with it.
const std::set<std::string> kRunTitle = {"(window title)"};
const char* const kRunTitleWhy = "the title describes the picture on show until the run (description texts)";

const std::vector<KeptState> kKept = {
    {"Intensity v. scattering angle", Before::Map, kAngleEntry, kAngleEntryWhy},
    {"Intensity v. scattering angle", Before::Lee, kAngleEntry, kAngleEntryWhy},
    {"Intensity v. scattering angle", Before::Colour, kAfterColour, kAfterColourWhy},
    {"Intensity v. scattering angle", Before::Impulse, kAngleEntry, kAngleEntryWhy},
    {"Phase function", Before::Map, kAngleEntry, kAngleEntryWhy},
    {"Phase function", Before::Lee, kAfterLee, kAfterLeeWhy},
    {"Phase function", Before::Colour, with(kAfterColour, {"drawn"}), kAfterColourRefusedWhy},
    {"Scattering matrix", Before::Map, kAngleEntry, kAngleEntryWhy},
    {"Scattering matrix", Before::Lee, kAfterLee, kAfterLeeWhy},
    {"Scattering matrix", Before::Impulse, kAngleEntry, kAngleEntryWhy},
    {"CPDF", Before::Map, kAngleEntry, kAngleEntryWhy},
    {"CPDF", Before::Colour, with(kAfterColour, {"drawn"}), kAfterColourRefusedWhy},
    {"CIE plot", Before::Map, kAngleEntry, kAngleEntryWhy},
    {"CIE plot", Before::Lee, kAfterLee, kAfterLeeWhy},
    {"CIE plot", Before::Impulse, kAngleEntry, kAngleEntryWhy},
    {"Lee diagram: refractive index",
     Before::Colour,
     {"txtRefractImag"},
     "the sphere's index is fixed at what its boxes hold, and a run over several wavelengths leaves there the index "
     "of its last wavelength (graph set-up, family 20; relative refractive index)"},
    // Choosing the graph the list already shows raises no set-up: the window is as the run of
    // that graph left it.
    {"CIE plot",
     Before::Colour,
     {"Label14", "txtRefractMedium", "cboBright", "cmdReplot", "cmdSimulation"},
     "the graph on show chosen again runs no set-up: the window is as its run left it (graph list; the run "
     "shows the medium box, offers the brightness, Replot and the sky simulation)"},
    {"Lee diagram: radius",
     Before::Lee,
     {"Label14", "txtRefractMedium", "cboBright", "cboLee", "chkComponents", "cmdSimulation", "optDisp", "optMono"},
     "the graph on show chosen again runs no set-up: the window is as its run left it (graph list; the end of a "
     "Lee diagram's run offers Monodisperse/Disperse, the brightness and the normalisation)"},
    {"Impulse response",
     Before::Map,
     {"mnuTrueColour"},
     "the impulse response marks \"False colours\" and leaves the other line-colour marks as the map cleared them "
     "(graph set-up, family 19)"},
    // The map over two indices made the sphere and the medium "Fixed" for its own variation;
    // the next graph has the water in a vacuum back, as a fresh window.
    {"Intensity v. scattering angle", Before::IndexMap, with(kRunTitle, kAngleEntry), kRunTitleWhy},
    {"CIE plot", Before::IndexMap, with(kRunTitle, kAngleEntry), kRunTitleWhy},
    {"Scattering matrix: wavelength", Before::IndexMap, kRunTitle, kRunTitleWhy},
    {"Intensity v. wavelength", Before::IndexMap, kRunTitle, kRunTitleWhy},
    {"Lee diagram: radius", Before::IndexMap, kRunTitle, kRunTitleWhy},
    {"Qext/Qsca/Qabs v. radius", Before::IndexMap, kRunTitle, kRunTitleWhy},
    {"Scattered power v. wavelength", Before::IndexMap, kRunTitle, kRunTitleWhy},
    {"Map: angle v. radius", Before::IndexMap, kRunTitle, kRunTitleWhy},
};

// After the special mode's graphs: an angle graph chosen after a graph of another layout gets
// the angle graphs' entry set-up, and the maps that chose "Fixed" materials leave them chosen.
const char* const kSpecialAngleWhy =
    "angle graphs after another layout (the contour's is a map's): entry set-up, or inside family 1 the layout "
    "the graph before left (graph set-up, family-1 decision)";
const char* const kSpecialFixedWhy =
    "the Mobius-shift map, the contour and the maps over an index chose \"Fixed\" materials; they stay for the "
    "graphs after them (graph set-up: what the blocks write stays until the user or another set-up changes it)";
const char* const kSpecialBothWhy =
    "entry set-up of the angle graphs, and the \"Fixed\" materials the graph before chose (graph set-up)";
const char* const kSpecialMethodWhy =
    "the internal field chose the Debye series for itself; the set-up after it puts the user's method back, and a "
    "method chosen clears the caption until the run writes it (graph set-up; method list)";

const char* const kSpecialMethodRunWhy =
    "a method chosen clears the caption until the run writes it; the angle graphs' entry set-up where the graph is "
    "one (method list; graph set-up)";
const char* const kSpecialExampleWhy =
    "the Huygens and aperture methods wrote their worked example (radius 100, 120 to 150 degrees), kept by the angle "
    "graphs that write no radius or range of their own; a method chosen clears the caption until the run writes it "
    "(method list, worked example; graph set-up)";

std::vector<KeptState> specialKept()
{
    std::vector<KeptState> kept;
    for (const SequenceRow& row : kSpecialRows)
        for (Before b : row.before) {
            const std::string g = row.graph;
            const bool angle = g == "Intensity v. scattering angle" || g == "Phase function";
            const bool fixed =
                b == Before::MobiusMap || b == Before::Contour || b == Before::CMap || b == Before::Q1Map;
            const bool methodRun = b >= Before::VanDeHulst;
            const bool method = b == Before::InternalField || methodRun;
            // The Huygens and aperture methods write their worked example (radius, angle range);
            // a graph that writes neither keeps them.
            const bool example = (b == Before::Huygens || b == Before::Aperture) && angle;
            if (!angle && !fixed && !method) continue;
            std::set<std::string> names = angle ? kAngleEntry : std::set<std::string>{};
            if (fixed) names = with(names, kFixedMaterials);
            if (method) names.insert("(window title)");
            if (example) names = with(names, {"picture", "txtRadius", "txtXmin", "txtXmax"});
            const char* why = example          ? kSpecialExampleWhy
                              : methodRun      ? kSpecialMethodRunWhy
                              : method         ? kSpecialMethodWhy
                              : angle && fixed ? kSpecialBothWhy
                              : angle          ? kSpecialAngleWhy
                                               : kSpecialFixedWhy;
            kept.push_back({row.graph, b, names, why});
        }
    return kept;
}

const KeptState* keptAfter(const char* graph, Before b)
{
    static const std::vector<KeptState> special = specialKept();
    for (const auto* table : {&kKept, &special})
        for (const KeptState& k : *table)
            if (std::string(k.graph) == graph && k.before == b) return &k;
    return nullptr;
}

class RunSequences : public SequenceSession {
protected:
    void runRows(const std::vector<SequenceRow>& table);

    void runBefore(Before b)
    {
        switch (b) {
            case Before::Map: runGraph("Map: angle v. radius"); break;
            case Before::Lee: runGraph("Lee diagram: radius"); break;
            case Before::Colour: runGraph("CIE plot"); break;
            case Before::Impulse: runGraph("Impulse response"); break;
            case Before::IndexMap: runGraph("Map: real RI v. imag RI"); break;
            case Before::QMap: runGraph("Map: Q v. RI & size x"); break;
            case Before::QRadiusWave: runGraph("Map: Q v. radius & wavelength"); break;
            case Before::Coated:
                choose(w->cboType, "Coated sphere");
                runGraph("Intensity v. scattering angle");
                choose(w->cboType, "Mie");
                cancelCoatedDialog();
                break;
            case Before::Disperse:
                runGraph("Intensity v. scattering angle");
                w->optDisp->click();
                w->cboN->setEditText("5");
                press();
                w->optMono->click();
                break;
            case Before::InternalField: special("Internal field"); break;
            case Before::MobiusMap: special("Map: Mobius shift v. h & az"); break;
            case Before::Contour: special("Contour 2-angle"); break;
            case Before::CrossSection: special("Differential cross-section v. angle"); break;
            case Before::Convergence: special("Convergence"); break;
            case Before::QImpulse: special("Qext/Qsca/Qabs impulse response"); break;
            case Before::CMap: special("Map: C v. radius & wavelength"); break;
            case Before::Q1Map: special("Map: Q1 v. RI and size x"); break;
            case Before::VanDeHulst: specialMethod("van de Hulst"); break;
            case Before::Aperture: specialMethod("Aperture"); break;
            case Before::Huygens: specialMethod("Huygens"); break;
            case Before::DiffractionNew: specialMethod("Diffraction new"); break;
            case Before::ResonantWaves: specialMethod("Resonant waves"); break;
            case Before::MultipleScattering: specialMethod("Multiple scattering"); break;
            case Before::Gaussian:
                runGraph("Intensity v. scattering angle");
                beam::mnuGaussian_Click(*w);
                press();
                beam::mnuPlaneWave_Click(*w);
                break;
        }
    }

    // "Coated sphere" chosen from the method list, and its dialog left with Escape as a user
    // leaves it: the key goes to what has the focus in the shown, active dialog ("Cancel" and
    // the close box are left in the dialog tests).
    void cancelCoatedDialog()
    {
        dialogs->onModal = [](QDialog* d) {
            d->show();
            d->activateWindow();
            QApplication::processEvents();
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && focus->window() == d ? focus : d, Qt::Key_Escape);
            EXPECT_FALSE(d->isVisible()) << d->objectName().toStdString() << " left open by Escape";
        };
        choose(w->cboType, "Coated sphere");
        dialogs->onModal = nullptr;
    }

    // A graph of the special mode, run with the mode on, and the mode switched off after it.
    void special(const QString& graph)
    {
        specialMode();
        runGraph(graph);
        specialMode();
    }

    // A method of the special mode on the start-up graph, then "Mie" again and the mode off.
    void specialMethod(const QString& method)
    {
        specialMode();
        choose(w->cboType, method);
        runGraph("Intensity v. scattering angle");
        choose(w->cboType, "Mie");
        specialMode();
    }
};

TEST_F(RunSequences, EveryGraphAfterOtherRunsAsInAFreshWindow) { runRows(kSequenceRows); }

TEST_F(RunSequences, EveryKindOfGraphAfterTheSpecialModesGraphsAsInAFreshWindow) { runRows(kSpecialRows); }

void RunSequences::runRows(const std::vector<SequenceRow>& table)
{
    int rows = 0;
    for (const SequenceRow& row : table) {
        freshWindow();
        runGraph(row.graph);
        const SequenceRun fresh = record();
        {
            SCOPED_TRACE(row.graph);
            EXPECT_TRUE(fresh.drawn) << "in a fresh window: " << fresh.messages.join(" | ").toStdString();
        }
        for (Before b : row.before) {
            SCOPED_TRACE(std::string(row.graph) + " after a " + beforeName(b));
            ++rows;
            freshWindow();
            runBefore(b);
            runGraph(row.graph);
            const SequenceRun after = record();
            const KeptState* kept = keptAfter(row.graph, b);
            const auto isKept = [&](const std::string& name) { return kept && kept->names.count(name) > 0; };
            if (!isKept("drawn")) EXPECT_EQ(after.drawn, fresh.drawn) << after.messages.join(" | ").toStdString();
            QRect where;
            const int pixels = isKept("picture") ? 0 : differentPixels(after.picture, fresh.picture, &where);
            EXPECT_EQ(pixels, 0) << "the picture differs in (" << where.x() << ", " << where.y() << ") "
                                 << where.width() << " x " << where.height();
            if (pixels != 0) {
                // Both pictures, for looking at.
                const QString name = QString("%1 after a %2")
                                         .arg(row.graph, beforeName(b))
                                         .replace(QRegularExpression("[^A-Za-z0-9]+"), "-");
                after.picture.save(outputDir() + "/sequence-" + name + ".png");
                fresh.picture.save(outputDir() + "/sequence-" + name + "-fresh.png");
            }
            std::string controls;
            const auto compare = [&](const WindowState& had, const WindowState& got, const char* when) {
                for (const auto& [name, state] : had) {
                    if (isKept(name)) continue;
                    const auto it = got.find(name);
                    const std::string now = it == got.end() ? "(none)" : it->second;
                    if (now != state) controls += "\n    " + name + " " + when + ": " + now + " (fresh: " + state + ")";
                }
            };
            compare(fresh.offered, after.offered, "before the run");
            compare(fresh.controls, after.controls, "after the run");
            EXPECT_TRUE(controls.empty()) << "the controls differ:" << controls;
            if (kept) std::printf("[ kept    ] %s after a %s: %s\n", row.graph, beforeName(b), kept->comment);
        }
    }
    std::printf("[ sequences ] %d rows\n", rows);
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// The case as it was met: a Lee diagram after a map, at its own defaults, twice. Its panels are
// coloured, and the normalisation list takes the user's choice either way.
TEST_F(RunSequences, LeeDiagramAfterAMapIsColouredAndTakesItsNormalisation)
{
    start();
    runGraph("Map: angle v. radius");
    choose(w->cboGraph, "Lee diagram: radius");
    for (int press = 0; press < 2; ++press) {
        w->cmdNewPlot->click();
        ASSERT_EQ(w->SetupState, 0);
        int coloured = 0, all = 0;
        const QImage& img = w->canvas().image();
        for (int y = img.height() / 4; y < img.height() * 3 / 4; y += 4)
            for (int x = 0; x < img.width() / 2; x += 4, ++all)
                if (qGray(img.pixel(x, y)) > 40) ++coloured;
        EXPECT_GT(coloured, all / 2) << "the panels are dark";
    }
    EXPECT_EQ(w->cboLee->currentText(), QString("Normalised"));
    ASSERT_TRUE(w->cboLee->isEnabled());
    for (const char* choice : {"Absolute", "Normalised"}) {
        choose(w->cboLee, choice);
        EXPECT_EQ(w->cboLee->currentText(), QString(choice));
    }
}

}  // namespace
}  // namespace e2e
namespace e2e {
namespace {

// The case as it was met: the graphs of the list chosen one after another in one window, each
// at its defaults. The CIE plot after the impulse response kept the intensity graphs' single
// wavelength and was refused ("requires at least 10 wavelengths").
TEST_F(RunSequences, CiePlotAfterAnImpulseResponseAtItsDefaultsIsDrawn)
{
    start();
    for (const char* graph : {"Impulse response", "CIE plot"}) {
        SCOPED_TRACE(graph);
        choose(w->cboGraph, graph);
        dialogs->calls.clear();
        w->cmdNewPlot->click();
        const auto* m = dialogs->lastMessage();
        EXPECT_EQ(w->SetupState, 0) << (m ? m->prompt.toStdString() : std::string());
    }
    EXPECT_EQ(w->cboWave->currentText(), QString("30"));
    EXPECT_EQ(w->txtXmin->text(), QString("137"));
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// ---- every graph of the list after each kind of run, on a shown window -------------------------

// The graphs of the list as start-up fills it, one row each; the rows run side by side.
const std::vector<const char*>& everyListedGraph()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> v;
        for (const QString& t : selection::StandardGraphTexts()) v.push_back(t.toStdString());
        return v;
    }();
    static const std::vector<const char*> names = [] {
        std::vector<const char*> v;
        for (const std::string& t : texts) v.push_back(t.c_str());
        return v;
    }();
    return names;
}

const std::vector<Before> kWidenedBefore = {Before::Map,      Before::QMap,   Before::QRadiusWave,
                                            Before::Lee,      Before::Colour, Before::Disperse,
                                            Before::Gaussian, Before::Coated, Before::Impulse};

// The boxes and lists the user can see whose centre another control covers: "box under cover".
std::string coveredBoxes(app::MainWindow& w)
{
    std::string out;
    for (QWidget* c : w.findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(c) && !qobject_cast<QComboBox*>(c)) continue;
        if (qobject_cast<QComboBox*>(c->parentWidget())) continue;  // the edit line of a list
        if (c->window() != &w || !c->isVisible() || c->rect().isEmpty()) continue;
        QWidget* top = w.childAt(c->mapTo(&w, c->rect().center()));
        if (top == c || c->isAncestorOf(top)) continue;
        out += "\n    " + c->objectName().toStdString() + " under " +
               (top ? top->objectName().toStdString() + " (" + top->metaObject()->className() + ")" : "nothing");
    }
    return out;
}

// A graph over wavelength at its defaults steps the band the materials chosen share (at most
// 10 to 10000 nm).
std::string rangeAgainstBands(app::MainWindow& w, const std::string& graph)
{
    if (graph != "Asymmetry g v. wavelength" && graph != "Albedo v. wavelength") return "";
    double lo = 10, hi = 10000;
    app::NarrowToModelBands(w, lo, hi);
    if (platform::Val(platform::Trimmed(lo)) == w.XMin && platform::Val(platform::Trimmed(hi)) == w.XMax) return "";
    char line[160];
    std::snprintf(line, sizeof line, "%g to %g nm stepped, the materials share %g to %g nm", w.XMin, w.XMax, lo, hi);
    return line;
}

// What a graph run after another may keep on purpose: "picture" and the names of quantities.
struct WidenedKept {
    std::set<std::string> names;
    const char* why = nullptr;
};

WidenedKept widenedKept(const std::string& graph, Before b)
{
    static const std::set<std::string> angleGraphs = {"Intensity v. scattering angle",
                                                      "Watts/sq. m. v. scattering angle",
                                                      "Phase function",
                                                      "CPDF",
                                                      "Scattering matrix",
                                                      "CIE plot"};
    const std::set<std::string> indices = {"SphereRIReal", "SphereRIImag", "MediumRI",  "RelIndexReal",
                                           "RelIndexImag", "SizeParam",    "MeanRadius"};
    const bool angle = angleGraphs.count(graph) > 0;
    // The silver and the water are chosen materials, evaluated at each wavelength a run computes
    // (checked against the window for every row); the graphs over wavelength step the band the
    // two share as their defaults do in any window (checked below).
    const bool overWavelength = graph == "Asymmetry g v. wavelength" || graph == "Albedo v. wavelength";
    if (b == Before::QRadiusWave)
        return {with(indices, overWavelength ? std::set<std::string>{"picture", "CalcXMax", "CalcXMin", "StepRatio",
                                                                     "Wavelength", "XMax", "XMin", "XStep"}
                                             : std::set<std::string>{"picture"}),
                "the map of Q over radius and wavelength chose a silver sphere in water (graph set-up, family 28 "
                "defaults); the materials stay for the graphs after it, at the wavelength each computes"};
    if (graph == "Lee diagram: refractive index" && (b == Before::Lee || b == Before::Colour))
        return {{"SphereRIImag", "RelIndexImag"},
                "the sphere's index is fixed at what its boxes show, and a run over several wavelengths leaves there "
                "the index of its last wavelength (graph set-up, family 20; relative refractive index)"};
    if (angle && b == Before::Lee && graph != "CIE plot") return {{"picture", "MeanRadius", "SizeParam"}, kAfterLeeWhy};
    if (angle && b == Before::Lee) return {{"picture", "MeanRadius", "SizeParam"}, kAfterLeeWhy};
    if (angle && b == Before::Colour && graph != "CIE plot")
        return {with(indices, {"picture", "drawn", "NumWavelengths", "Wavelength"}), kAfterColourWhy};
    return {};
}

class WidenedSequences : public RunSequences, public ::testing::WithParamInterface<const char*> {
protected:
    struct Shown {
        QImage picture;
        Quantities before, quantities;
        std::string coveredOffered, coveredAfter, index, range;
        bool drawn = false;
        QStringList messages;
    };

    Shown runShown(const char* graph)
    {
        Shown r;
        choose(w->cboGraph, graph);
        // The set-up raised by the choice, and what it offers before the run.
        if (std::string(graph) == "Impulse response") impulseGraph("256", "10");
        smallestCase();
        r.coveredOffered = coveredBoxes(*w);
        const QString sphereCaption = w->lblSphere->text(), mediumCaption = w->lblRI_Medium->text();
        r.before = quantitiesOf(*w);
        press();
        const SequenceRun run = record();
        r.picture = run.picture;
        r.drawn = run.drawn;
        r.messages = run.messages;
        r.quantities = quantitiesOf(*w);
        r.coveredAfter = coveredBoxes(*w);
        r.range = rangeAgainstBands(*w, graph);
        // A run refused computed nothing.
        if (r.drawn) r.index = indexAgainstWindow(*w, sphereCaption, mediumCaption);
        return r;
    }
};

TEST_P(WidenedSequences, AfterEachKindOfRunAsInAFreshShownWindow)
{
    const char* graph = GetParam();
    shownWindow();
    ASSERT_TRUE(w->isVisible());
    const Shown fresh = runShown(graph);
    EXPECT_TRUE(fresh.drawn) << "in a fresh window: " << fresh.messages.join(" | ").toStdString();
    EXPECT_EQ(fresh.coveredOffered, "") << "in a fresh window, before the run";
    EXPECT_EQ(fresh.coveredAfter, "") << "in a fresh window, after the run";
    EXPECT_EQ(fresh.index, "") << "in a fresh window, the index computed with";
    EXPECT_EQ(fresh.range, "") << "in a fresh window";
    for (Before b : kWidenedBefore) {
        SCOPED_TRACE(std::string(graph) + " after a " + beforeName(b));
        shownWindow();
        runBefore(b);
        const Shown after = runShown(graph);
        const WidenedKept kept = widenedKept(graph, b);
        const auto isKept = [&](const std::string& name) { return kept.names.count(name) > 0; };
        if (!isKept("drawn")) EXPECT_EQ(after.drawn, fresh.drawn) << after.messages.join(" | ").toStdString();
        QRect where;
        const int pixels = isKept("picture") ? 0 : differentPixels(after.picture, fresh.picture, &where);
        EXPECT_EQ(pixels, 0) << "the picture differs in (" << where.x() << ", " << where.y() << ") " << where.width()
                             << " x " << where.height();
        std::string quantities;
        for (const auto& [name, value] : fresh.quantities) {
            const double got = after.quantities.at(name);
            if (got == value || isKept(name)) continue;
            if (!kAlwaysCompared.count(name) && fresh.before.at(name) == value) continue;
            if (kIndexQuantities.count(name) && materials::IndexBoxText(got) == materials::IndexBoxText(value))
                continue;
            char line[160];
            std::snprintf(line, sizeof line, "\n    %s: %.9g (fresh: %.9g)", name.c_str(), got, value);
            quantities += line;
        }
        EXPECT_EQ(quantities, "") << "the run computed with other quantities";
        EXPECT_EQ(after.coveredOffered, "") << "before the run";
        EXPECT_EQ(after.coveredAfter, "") << "after the run";
        EXPECT_EQ(after.index, "") << "the index computed with";
        EXPECT_EQ(after.range, "");
        if (kept.why) std::printf("[ kept    ] %s after a %s: %s\n", graph, beforeName(b), kept.why);
    }
}

std::string widenedRowName(const ::testing::TestParamInfo<const char*>& i)
{
    QString n = QString(i.param).replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
    return QString("%1_%2").arg(i.index, 2, 10, QChar('0')).arg(n).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryGraph, WidenedSequences, ::testing::ValuesIn(everyListedGraph()), widenedRowName);

// The table holds every graph the list offers at start-up, in its order.
TEST_F(RunSequences, TheWidenedTableHoldsEveryGraphOfTheStartUpList)
{
    start();
    QStringList listed, table;
    for (int i = 0; i < w->cboGraph->count(); ++i) listed << w->cboGraph->itemText(i);
    for (const char* g : everyListedGraph()) table << g;
    EXPECT_EQ(table, listed);
}

}  // namespace
}  // namespace e2e
