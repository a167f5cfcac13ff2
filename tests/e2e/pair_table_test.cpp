// Every graph after every other: "run A; choose B; New plot" on the shown window, compared with a
// fresh window in which only B is chosen and given the same shown boxes. The second run is
// refused only where the fresh window refuses B too, and then with the same message; where both
// draw, with the same shown boxes and the same materials named, both compute with the same
// quantities. A refused run offers no "Simulation".
//
// The graphs A are the list's, the sweeps in their default logarithmic steps and in linear steps
// too. Between A and B the user may do one thing more on A's window, where it offers it: type a
// hostile value (negative, 0) into a box and press New plot, choose a material its wavelength
// refuses, choose Disperse, change the mark of "Logarithmic steps" or the size entry. B reads
// only what it shows and the sphere it computes. A part of the table that has every family as A and as B runs in every test run;
// `scripts/pair_table` runs the whole table (or a random part of it) through the case
// `PairTable.PairsFromTheEnvironment`.

#include "sequence_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/Widgets.h"
#include "materials/Internal.h"
#include "platform/Dialogs.h"
#include "selection/GraphFamily.h"
#include "simulation/Simulation.h"
#include "simulation/Window.h"

namespace e2e {
namespace {

// The graph run first: a graph of the list, a sweep in linear steps where its own are
// logarithmic.
struct First {
    std::string graph;
    bool linear = false;
};

std::string firstName(const First& a) { return a.graph + (a.linear ? " (linear steps)" : ""); }

// What the user does on A's window after its run, before choosing B.
enum class Between {
    Nothing,
    RadiusNegative,
    RadiusZero,
    WavelengthNegative,
    WavelengthZero,
    GoldInTheUltraviolet,
    Disperse,
    LogSteps,
    Diameter,
    SizeParameter
};
const std::vector<std::pair<Between, const char*>> kBetween = {
    {Between::Nothing, ""},
    {Between::RadiusNegative, "size -5, New plot"},
    {Between::RadiusZero, "size 0, New plot"},
    {Between::WavelengthNegative, "wavelength -0.5, New plot"},
    {Between::WavelengthZero, "wavelength 0, New plot"},
    {Between::GoldInTheUltraviolet, "Gold at 0.1 um, New plot"},
    {Between::Disperse, "Disperse"},
    {Between::LogSteps, "Logarithmic steps"},
    {Between::Diameter, "size entry Diameter"},
    {Between::SizeParameter, "size entry Size parameter x"},
};

std::string betweenName(Between b)
{
    for (const auto& [kind, name] : kBetween)
        if (kind == b) return name;
    return "";
}

struct Pair {
    First a;
    std::string b;
    Between between = Between::Nothing;
};

std::string pairName(const Pair& p)
{
    const std::string between = betweenName(p.between);
    return firstName(p.a) + (between.empty() ? "" : "; " + between) + " -> " + p.b;
}

// What the user sees and sets before "New plot": the text of every shown box and list (the index
// boxes only while their material is "Fixed": otherwise they show the material's index), and the
// mark of "Logarithmic steps" where the menu offers it, and the unit of the size box.
struct OnShow {
    std::map<std::string, std::string> boxes;
    std::string logSteps;  // "" when not offered
    std::string sizeUnit;  // the size box's unit item marked ("Radius", "Diameter", "Size parameter x")
    std::string disperse;  // "marked" or "unmarked" where "Disperse" is shown, else ""
    std::string sphere, medium;
    std::string sphereChoice;  // the sphere's material item the user chose (kept by a graph that made it "Fixed")
};

// The outcome of one "New plot".
struct PairRun {
    bool drawn = false;
    QString messages;
    Quantities before, after;
    bool simulationBefore = false;  // "Simulation" offered before "New plot"
    bool simulationOffered = false;
};

bool offersSimulation(const app::MainWindow& w) { return w.cmdSimulation->isVisible() && w.cmdSimulation->isEnabled(); }

class PairTable : public SequenceSession {
protected:
    OnShow shown() const
    {
        OnShow s;
        const bool sphereFixed = w->mnuRI_Fixed1->isChecked(), mediumFixed = w->mnuRI_Fixed2->isChecked();
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (c->window() != w.get() || c->objectName().isEmpty() || !c->isVisibleTo(w.get())) continue;
            if (c->geometry().isEmpty() || qobject_cast<QComboBox*>(c->parentWidget())) continue;
            const std::string name = c->objectName().toStdString();
            if ((name == "txtRefractReal" || name == "txtRefractImag") && !sphereFixed) continue;
            if (name == "txtRefractMedium" && !mediumFixed) continue;
            if (auto* box = qobject_cast<QLineEdit*>(c)) s.boxes[name] = box->text().toStdString();
            else if (auto* list = qobject_cast<QComboBox*>(c); list && name != "cboGraph")
                s.boxes[name] = list->currentText().toStdString();
        }
        if (w->mnuXStepLog->isVisible() && w->mnuXStepLog->isEnabled())
            s.logSteps = w->mnuXStepLog->isChecked() ? "marked" : "unmarked";
        if (w->txtRadius->isVisibleTo(w.get()))
            for (QAction* a : {w->mnuRadius, w->mnuDiameter, w->mnuRadiusX})
                if (a->isChecked()) s.sizeUnit = a->objectName().toStdString();
        if (w->optDisp->isVisibleTo(w.get())) s.disperse = w->optDisp->isChecked() ? "marked" : "unmarked";
        for (QAction* a : materials::sphereGroup(*w))
            if (a->isChecked()) s.sphereChoice = a->objectName().toStdString();
        if (w->SphereBeforeFixed.item) s.sphereChoice = w->SphereBeforeFixed.item->objectName().toStdString();
        s.sphere = w->lblSphere->isVisibleTo(w.get()) ? w->lblSphere->text().toStdString() : "";
        s.medium = w->lblRI_Medium->isVisibleTo(w.get()) ? w->lblRI_Medium->text().toStdString() : "";
        return s;
    }

    static std::string differences(const OnShow& want, const OnShow& got)
    {
        std::string out;
        for (const auto& [name, text] : want.boxes) {
            const auto it = got.boxes.find(name);
            const std::string now = it == got.boxes.end() ? "(hidden)" : "\"" + it->second + "\"";
            if (now != "\"" + text + "\"") out += "\n    " + name + ": " + now + " (wanted \"" + text + "\")";
        }
        for (const auto& [name, text] : got.boxes)
            if (!want.boxes.count(name)) out += "\n    " + name + ": shown \"" + text + "\" (hidden after A)";
        if (want.sizeUnit != got.sizeUnit) out += "\n    size in: " + got.sizeUnit + " (" + want.sizeUnit + ")";
        if (want.disperse != got.disperse) out += "\n    Disperse: " + got.disperse + " (" + want.disperse + ")";
        // The mark counts where both menus offer it: the angle graphs step by their own step box.
        if (!want.logSteps.empty() && !got.logSteps.empty() && want.logSteps != got.logSteps)
            out += "\n    Logarithmic steps: " + got.logSteps + " (" + want.logSteps + ")";
        if (want.sphere != got.sphere) out += "\n    sphere: " + got.sphere + " (" + want.sphere + ")";
        if (want.medium != got.medium) out += "\n    medium: " + got.medium + " (" + want.medium + ")";
        return out;
    }

    void chooseGraph(const std::string& graph)
    {
        if (graph == "Impulse response") impulseGraph("256", "10");
        else choose(w->cboGraph, QString::fromStdString(graph));
    }

    // The graph chosen and cut to its smallest case, as a user types it.
    void select(const First& a)
    {
        chooseGraph(a.graph);
        if (a.linear && w->mnuXStepLog->isChecked()) w->mnuXStepLog->trigger();
        smallestCase();
    }

    PairRun newPlot()
    {
        PairRun r;
        r.before = quantitiesOf(*w);
        r.simulationBefore = offersSimulation(*w);
        press();
        r.drawn = w->SetupState == 0 && w->PlotType != 4;
        for (const auto& m : dialogs->messages()) r.messages += (r.messages.isEmpty() ? "" : " | ") + m.prompt;
        r.after = quantitiesOf(*w);
        r.simulationOffered = offersSimulation(*w);
        return r;
    }

    // A box typed and New plot pressed, where the window shows the box.
    void typeAndPress(QLineEdit* box, const char* text)
    {
        if (!box->isVisible() || !box->isEnabled()) return;
        type(box, text);
        press();
    }

    static void triggerOffered(QAction* a)
    {
        if (a->isVisible() && a->isEnabled()) a->trigger();
    }

    // What the user does on A's window before choosing B, where the window offers it.
    void doBetween(Between b)
    {
        switch (b) {
            case Between::Nothing: break;
            case Between::RadiusNegative: typeAndPress(w->txtRadius, "-5"); break;
            case Between::RadiusZero: typeAndPress(w->txtRadius, "0"); break;
            case Between::WavelengthNegative: typeAndPress(w->txtLambda, "-0.5"); break;
            case Between::WavelengthZero: typeAndPress(w->txtLambda, "0"); break;
            case Between::GoldInTheUltraviolet:
                if (!w->txtLambda->isVisible()) break;
                triggerOffered(w->mnuRI_Au);
                typeAndPress(w->txtLambda, "0.1");
                break;
            case Between::Disperse:
                if (w->optDisp->isVisible() && w->optDisp->isEnabled() && !w->optDisp->isChecked()) w->optDisp->click();
                break;
            case Between::LogSteps: triggerOffered(w->mnuXStepLog); break;
            case Between::Diameter:
                if (!w->mnuDiameter->isChecked()) triggerOffered(w->mnuDiameter);
                break;
            case Between::SizeParameter:
                if (!w->mnuRadiusX->isChecked()) triggerOffered(w->mnuRadiusX);
                break;
        }
    }

    // The fresh window given on its start-up graph what B then keeps of the user's earlier
    // choices: the material, Disperse and the size entry, which some graphs keep without
    // offering them.
    void giveChoices(const OnShow& want)
    {
        for (QAction* a : materials::sphereGroup(*w))
            if (a->objectName().toStdString() == want.sphereChoice && !a->isChecked()) triggerOffered(a);
        if (want.disperse == "marked" && !w->optDisp->isChecked()) w->optDisp->click();
        if (QAction* unit = w->findChild<QAction*>(QString::fromStdString(want.sizeUnit)); unit && !unit->isChecked())
            triggerOffered(unit);
    }

    // The fresh window given B and the boxes `want` shows: the count of wavelengths first (its
    // handler lays the light frame out), then the mark, then the other boxes.
    void giveShown(const OnShow& want)
    {
        const OnShow now = shown();
        if (!want.logSteps.empty() && !now.logSteps.empty() && want.logSteps != now.logSteps) w->mnuXStepLog->trigger();
        if (!want.disperse.empty() && !now.disperse.empty() && want.disperse != now.disperse)
            (want.disperse == "marked" ? w->optDisp : w->optMono)->click();
        if (!want.sizeUnit.empty() && want.sizeUnit != now.sizeUnit)
            if (QAction* unit = w->findChild<QAction*>(QString::fromStdString(want.sizeUnit));
                unit && unit->isEnabled())
                unit->trigger();
        std::vector<std::string> order;
        if (want.boxes.count("cboWave")) order.push_back("cboWave");
        for (const auto& [name, text] : want.boxes)
            if (name != "cboWave") order.push_back(name);
        for (const std::string& name : order) {
            const QString text = QString::fromStdString(want.boxes.at(name));
            QWidget* c = w->findChild<QWidget*>(QString::fromStdString(name));
            if (!c || !c->isVisibleTo(w.get())) continue;
            if (auto* box = qobject_cast<QLineEdit*>(c)) {
                if (box->text() != text && box->isEnabled()) type(box, text);
            } else if (auto* list = qobject_cast<QComboBox*>(c)) {
                if (list->currentText() != text && list->isEnabled()) setListText(list, text);
            }
        }
    }

    static std::string quantityDifferences(const PairRun& fresh, const PairRun& got)
    {
        std::string out;
        for (const auto& [name, value] : fresh.after) {
            const double v = got.after.at(name);
            if (v == value) continue;
            // The ranges where the run set them (a line graph leaves a map's as they were).
            if (!kAlwaysCompared.count(name) && fresh.before.at(name) == value && got.before.at(name) == v) continue;
            if (kIndexQuantities.count(name) && materials::IndexBoxText(v) == materials::IndexBoxText(value)) continue;
            char line[200];
            std::snprintf(line, sizeof line, "\n    %s: %.9g (fresh: %.9g)", name.c_str(), v, value);
            out += line;
        }
        return out;
    }

public:
    struct Result {
        bool compared = false;  // the fresh window could be given the same shown boxes
        std::string unlike;     // else what it shows otherwise
        std::string fault;      // empty: as in the fresh window
    };

    // One pair; the fresh window's runs are kept by graph and shown boxes, which many pairs share.
    Result pair(const Pair& p)
    {
        Result res;
        shownWindow();
        select(p.a);
        press();
        doBetween(p.between);
        chooseGraph(p.b);
        smallestCase();
        const OnShow after = shown();
        const PairRun got = newPlot();

        std::string key = p.b + "|" + after.logSteps + "|" + after.sizeUnit + "|" + after.disperse + "|" +
                          after.sphereChoice + "|" + after.sphere + "|" + after.medium;
        for (const auto& [name, text] : after.boxes) key += "|" + name + "=" + text;
        auto it = freshRuns.find(key);
        if (it == freshRuns.end()) {
            FreshRun f;
            shownWindow();
            giveChoices(after);
            chooseGraph(p.b);
            smallestCase();
            giveShown(after);
            f.unlike = differences(after, shown());
            f.run = newPlot();
            it = freshRuns.emplace(key, f).first;
        }
        const FreshRun& fresh = it->second;

        std::string fault;
        // A refused run leaves "Simulation" as the run on screen left it.
        if (!got.drawn && got.simulationOffered != got.simulationBefore)
            fault += got.simulationOffered ? "\n  the refused run offers \"Simulation\", not offered before it"
                                           : "\n  the refused run takes \"Simulation\" away";
        if (fresh.run.simulationOffered && !fresh.run.drawn)
            fault += "\n  in the fresh window the refused run offers \"Simulation\"";
        res.compared = fresh.unlike.empty();
        res.unlike = fresh.unlike;
        if (res.compared) {
            if (got.drawn != fresh.run.drawn)
                fault += std::string("\n  ") + (got.drawn ? "drawn" : "refused") + ": " + got.messages.toStdString() +
                         "\n  fresh: " + (fresh.run.drawn ? "drawn" : "refused") + ": " +
                         fresh.run.messages.toStdString();
            else if (!got.drawn && got.messages != fresh.run.messages)
                fault += "\n  refused with \"" + got.messages.toStdString() + "\"\n  fresh: \"" +
                         fresh.run.messages.toStdString() + "\"";
            else if (got.drawn) {
                const std::string q = quantityDifferences(fresh.run, got);
                if (!q.empty()) fault += "\n  computed with other quantities:" + q;
            }
        }
        res.fault = fault;
        return res;
    }

    // The table's pairs, each reported on a line of its own when it differs; the counts at the end.
    void runPairs(const std::vector<Pair>& pairs, bool expectEach)
    {
        int differ = 0, notCompared = 0, ran = 0;
        for (const Pair& p : pairs) {
            const std::string name = pairName(p);
            SCOPED_TRACE(name);
            const Result r = pair(p);
            if (!r.compared) {
                ++notCompared;
                if (!expectEach) std::printf("[ unlike  ] %s:%s\n", name.c_str(), r.unlike.c_str());
            }
            if (!r.fault.empty()) {
                ++differ;
                std::printf("[ differs ] %s:%s\n", name.c_str(), r.fault.c_str());
            }
            if (++ran % 100 == 0) std::printf("[ so far  ] %d pairs, %d differ\n", ran, differ);
            std::fflush(stdout);
            // A pair whose fresh window shows other boxes or materials (a map that chose its own
            // materials, kept for the graphs after it) is checked for its refusals' Simulation only.
            if (expectEach) EXPECT_EQ(r.fault, "");
        }
        std::printf("[ pairs   ] %d pairs, %d differ, %d not comparable (other shown boxes or materials)\n",
                    int(pairs.size()), differ, notCompared);
    }

private:
    struct FreshRun {
        std::string unlike;  // what the fresh window could not be given
        PairRun run;
    };
    std::map<std::string, FreshRun> freshRuns;
};

// The graphs of the list as the start-up fills it.
std::vector<std::string> listedGraphs()
{
    std::vector<std::string> v;
    for (const QString& t : selection::StandardGraphTexts()) v.push_back(t.toStdString());
    return v;
}

// One graph of each family of the list; the sweeps among them step logarithmically by default
// where marked.
const std::vector<std::string> kOneOfEachFamily = {"Intensity v. scattering angle", "Intensity v. wavelength",
                                                   "Intensity v. radius",           "Intensity v. refractive index",
                                                   "Qext/Qsca/Qabs v. radius",      "Qext/Qsca/Qabs v. wavelength",
                                                   "Asymmetry g v. radius",         "Albedo v. radius",
                                                   "Scattered power v. radius",     "Impulse response",
                                                   "Lee diagram: radius",           "Map: angle v. RI of sphere",
                                                   "Map: angle v. imaginary RI",    "Map: angle v. radius",
                                                   "Map: angle v. wavelength",      "Map: Q v. RI & size x",
                                                   "Map: Q v. Imag RI & size x",    "Map: Q v. radius & wavelength"};

// The part of the table every test run takes: each family once as A and once as B (each graph
// followed by the next of the list above), each of the seven angle maps after a sweep in
// logarithmic steps, sweeps in linear steps before a map and a sweep, and the graphs that make
// the sphere "Fixed" after the map that chose silver in water as its own example.
std::vector<Pair> everyFamilyPairs()
{
    std::vector<Pair> v;
    const std::size_t n = kOneOfEachFamily.size();
    for (std::size_t i = 0; i < n; ++i) v.push_back({{kOneOfEachFamily[i]}, kOneOfEachFamily[(i + 1) % n]});
    const std::vector<std::pair<const char*, const char*>> afterLog = {
        {"Qext/Qsca/Qabs v. radius", "Map: angle v. RI of sphere"},
        {"Scattered power v. radius", "Map: angle v. RI of medium"},
        {"Qback v. radius", "Map: angle v. imaginary RI"},
        {"Cext/Csca/Cabs v. diameter", "Map: angle v. radius"},
        {"Qext/Qsca/Qabs v. size x", "Map: angle v. diameter"},
        {"Qradar v. radius", "Map: angle v. size x"},
        {"Scattered power v. diameter", "Map: angle v. wavelength"},
    };
    for (const auto& [a, b] : afterLog) v.push_back({{a}, b});
    v.push_back({{"Qext/Qsca/Qabs v. radius", true}, "Map: angle v. radius"});
    v.push_back({{"Scattered power v. radius", true}, "Qext/Qsca/Qabs v. wavelength"});
    for (const char* b : {"Map: angle v. RI of medium", "Map: angle v. imaginary RI", "Lee diagram: refractive index"})
        v.push_back({{"Map: Q v. radius & wavelength"}, b});
    return v;
}

TEST_F(PairTable, EveryFamilyAfterEveryFamilyAsInAFreshWindow) { runPairs(everyFamilyPairs(), true); }

// A value or a setting left on A's window that B hides or keeps: a size or a wavelength of 0 or
// below, a material refused at the wavelength typed, Disperse after a logarithmic sweep, the
// size entries. Each row as in a fresh window given B's shown boxes.
TEST_F(PairTable, WhatTheFirstGraphLeftInABoxTheSecondHidesIsNotRead)
{
    const std::string angle = "Intensity v. scattering angle";
    const std::vector<Pair> rows = {
        {{"Qext/Qsca/Qabs v. radius"}, "Lee diagram: radius", Between::Disperse},
        {{"Scattered power v. diameter"}, "Lee diagram: radius", Between::Disperse},
        {{angle}, "Qext/Qsca/Qabs v. radius", Between::RadiusNegative},
        {{angle}, "Intensity v. size parameter x", Between::RadiusNegative},
        {{angle}, "Qext/Qsca/Qabs v. wavelength", Between::WavelengthNegative},
        {{angle}, "Lee diagram: radius", Between::WavelengthNegative},
        {{angle}, "Intensity v. wavelength", Between::GoldInTheUltraviolet},
        {{angle}, "Qext/Qsca/Qabs v. wavelength", Between::GoldInTheUltraviolet},
        {{angle}, "Map: angle v. radius", Between::RadiusZero},
        {{angle}, "Map: angle v. wavelength", Between::WavelengthZero},
        {{"Qext/Qsca/Qabs v. radius"}, "Intensity v. scattering angle", Between::LogSteps},
        {{angle}, "Asymmetry g v. radius", Between::SizeParameter},
        {{angle}, "Qext/Qsca/Qabs v. wavelength", Between::Diameter},
        {{angle}, "Map: Q v. RI & size x", Between::WavelengthNegative},
        {{angle}, "Map: RI v. size x", Between::WavelengthZero},
        {{angle}, "Map: Q v. Imag RI & size x", Between::GoldInTheUltraviolet},
        {{angle}, "Lee diagram: refractive index", Between::GoldInTheUltraviolet},
        {{angle}, "Scattering matrix", Between::Diameter},
        {{angle}, "Map: angle v. imaginary RI", Between::WavelengthZero},
        {{"Qback v. size x"}, "Scattering matrix", Between::Diameter},
        {{"CIE plot"}, "Scattering matrix", Between::Disperse},
        {{"Scattering matrix"}, "Map: angle v. RI of medium", Between::GoldInTheUltraviolet},
    };
    for (const Pair& p : rows) {
        SCOPED_TRACE(pairName(p));
        const Result r = pair(p);
        EXPECT_TRUE(r.compared) << r.unlike;
        EXPECT_EQ(r.fault, "");
    }
}

// The whole table: PAIR_TABLE="all", or "N seed" for N pairs drawn at random from it.
TEST_F(PairTable, PairsFromTheEnvironment)
{
    const char* asked = std::getenv("PAIR_TABLE");
    if (!asked) GTEST_SKIP() << "PAIR_TABLE not set";
    const std::vector<std::string> graphs = listedGraphs();
    // The graphs A: those whose own steps are logarithmic once more in linear steps.
    std::vector<First> firsts;
    for (const std::string& g : graphs) {
        firsts.push_back({g});
        shownWindow();
        chooseGraph(g);
        if (w->mnuXStepLog->isChecked() && w->GraphType != selection::FamilyAngle) firsts.push_back({g, true});
    }
    // Each pair with one of the things done between, in turn: every one meets every graph B, and
    // about every graph A, as many times as the table has graphs A over their count.
    std::vector<Pair> pairs;
    for (const First& a : firsts)
        for (const std::string& b : graphs)
            pairs.push_back({a, b, kBetween[(pairs.size() + pairs.size() / graphs.size()) % kBetween.size()].first});
    std::printf("[ table   ] %d graphs A, %d graphs B, %d things done between, %d pairs\n", int(firsts.size()),
                int(graphs.size()), int(kBetween.size()), int(pairs.size()));
    unsigned count = 0, seed = 0;
    if (std::string(asked) != "all" && std::sscanf(asked, "%u %u", &count, &seed) >= 1 && count < pairs.size()) {
        std::mt19937 rng(seed);
        std::shuffle(pairs.begin(), pairs.end(), rng);
        pairs.resize(count);
    }
    runPairs(pairs, false);
}

// ---- the cases as they were met ----------------------------------------------------------------

// A run refused before it started computed no colours: it offers no sky, also where the checks
// had counted its wavelengths.
TEST_F(PairTable, ARefusedRunOverSeveralWavelengthsOffersNoSimulation)
{
    shownWindow();
    setListText(w->cboWave, "100");
    type(w->txtRadius, "30000");
    // The question whether to start a long run answered No, if it is asked.
    for (int i = 0; i < 4; ++i) dialogs->msgBoxAnswers.push_back(platform::vbNo);
    const PairRun r = newPlot();
    dialogs->msgBoxAnswers.clear();
    ASSERT_FALSE(r.drawn);
    EXPECT_FALSE(r.messages.isEmpty());
    EXPECT_FALSE(w->cmdSimulation->isVisible());
    // A run over several wavelengths that got to its end offers it.
    type(w->txtRadius, "500");
    type(w->txtXmin, "137");
    type(w->txtXmax, "142");
    setListText(w->cboStep, "0.5");
    setListText(w->cboWave, "10");
    ASSERT_TRUE(newPlot().drawn);
    EXPECT_TRUE(w->cmdSimulation->isVisible() && w->cmdSimulation->isEnabled());
}

// The sky is made from the colours of the run on show: with the range or the step typed since,
// it shows that run's colours or says to press "New plot"; it never draws a black sky unsaid.
TEST_F(PairTable, TheSkyAfterBoxesTypedSinceTheRunShowsItsRunOrSaysNewPlot)
{
    // The box retyped, its text, and whether that is the value the run computed with: the same
    // number typed another way is the run's, and its sky is shown.
    struct Row {
        bool step;  // else x min
        const char* text;
        bool sameValue;
    };
    const Row rows[] = {{true, "0.1", false},   {false, "120", false}, {true, "0.050", true},
                        {true, " 0.05 ", true}, {true, "5e-2", true},  {false, "130.0", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.step ? "the step" : "x min") + " set to \"" + row.text + "\"");
        shownWindow();
        type(w->txtRadius, "500");
        setListText(w->cboWave, "30");
        type(w->txtXmin, "130");
        type(w->txtXmax, "145");
        setListText(w->cboStep, "0.05");
        ASSERT_TRUE(newPlot().drawn);
        ASSERT_TRUE(w->cmdSimulation->isVisible());
        if (row.step) setListText(w->cboStep, row.text);
        else type(w->txtXmin, row.text);
        dialogs->calls.clear();
        w->cmdSimulation->click();
        if (row.sameValue)
            EXPECT_TRUE(w->Form2->isVisible())
                << (dialogs->messages().empty() ? "" : dialogs->messages()[0].prompt.toStdString());
        if (!w->Form2->isVisible()) {
            ASSERT_EQ(dialogs->messages().size(), 1u);
            EXPECT_TRUE(dialogs->messages()[0].prompt.contains("New plot"))
                << dialogs->messages()[0].prompt.toStdString();
            EXPECT_TRUE(w->cmdSimulation->isEnabled());
            continue;
        }
        // The rows of the table the run computed: every one lit, as the rainbow's angles are.
        int lit = 0, rows = 0;
        for (int r = std::max(w->SkyFirstRow, 0); r <= w->SkyLastRow; ++r, ++rows)
            if (w->ColourTable(6, r) + w->ColourTable(7, r) + w->ColourTable(8, r) > 0) ++lit;
        EXPECT_EQ(lit, rows);
        EXPECT_EQ(rows, 301);
        w->Form2->close();
    }
}

// A sweep over the radius or the wavelength is checked at the radii or the wavelengths it steps,
// not at what an earlier graph left in the hidden box of that quantity: Debye's term 0 over
// 10-12 um with 16000 um left in the radius box, and over 500-1000 nm at 9000 um with 0.3 um left
// in the wavelength box, draw as in a fresh window.
TEST_F(PairTable, ASweepIsCheckedAtWhatItStepsNotAtTheHiddenBox)
{
    struct Row {
        const char* graph;
        QLineEdit* app::MainWindow::*box;
        const char* left;
        const char *lo, *hi, *step;
        const char* radius;  // the shown radius box of a sweep over wavelength
    };
    const Row rows[] = {
        {"Qext/Qsca/Qabs v. radius", &app::MainWindow::txtRadius, "16000", "10", "12", "2", nullptr},
        {"Qext/Qsca/Qabs v. wavelength", &app::MainWindow::txtLambda, "0.3", "500", "1000", "250", "9000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.graph);
        PairRun runs[2];
        for (int fresh = 0; fresh < 2; ++fresh) {
            shownWindow();
            if (!fresh) type((*w).*row.box, row.left);
            choose(w->cboType, "Debye");
            setListText(w->cboRays, "0");
            choose(w->cboGraph, row.graph);
            if (w->mnuXStepLog->isChecked()) w->mnuXStepLog->trigger();
            type(w->txtXmin, row.lo);
            type(w->txtXmax, row.hi);
            setStep(row.step);
            if (row.radius) type(w->txtRadius, row.radius);
            ASSERT_FALSE(((*w).*row.box)->isVisible()) << "the box is hidden";
            runs[fresh] = newPlot();
        }
        EXPECT_TRUE(runs[1].drawn) << "fresh: " << runs[1].messages.toStdString();
        EXPECT_TRUE(runs[0].drawn) << runs[0].messages.toStdString();
        EXPECT_EQ(quantityDifferences(runs[1], runs[0]), "");
    }
}

// A radius or a wavelength of 0 typed on the start-up graph is refused there and stays in its
// box; a graph that hides the box takes its size or its wavelength from elsewhere (its range, the
// angle box, its columns) and draws as in a fresh window.
TEST_F(PairTable, ABoxLeftAtZeroIsNotCheckedByAGraphThatHidesIt)
{
    struct Row {
        const char* graph;
        bool wavelength;  // else the size box
    };
    const Row rows[] = {{"Qext/Qsca/Qabs v. radius", false},     {"Intensity v. wavelength", true},
                        {"Map: angle v. RI of sphere", false},   {"Lee diagram: radius", true},
                        {"Map: Q v. radius & wavelength", true}, {"Map: Q v. radius & wavelength", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.graph) + (row.wavelength ? ", wavelength 0" : ", radius 0"));
        PairRun runs[2];
        for (int fresh = 0; fresh < 2; ++fresh) {
            shownWindow();
            QLineEdit* box = row.wavelength ? w->txtLambda : w->txtRadius;
            if (!fresh) {
                type(box, "0");
                ASSERT_FALSE(newPlot().drawn);
            }
            chooseGraph(row.graph);
            smallestCase();
            ASSERT_FALSE(box->isVisible()) << "the box is hidden";
            runs[fresh] = newPlot();
        }
        EXPECT_TRUE(runs[1].drawn) << "fresh: " << runs[1].messages.toStdString();
        EXPECT_TRUE(runs[0].drawn) << runs[0].messages.toStdString();
        EXPECT_EQ(quantityDifferences(runs[1], runs[0]), "");
    }
}

// A refusal computes nothing: the rainbow and its colours stay on screen, and so does its
// "Simulation" button. The sky then shows that run, or says to press New plot where a box it is
// made from (here the count of wavelengths) has changed since.
TEST_F(PairTable, ARefusalLeavesTheSimulationOfTheRunOnScreen)
{
    for (const bool otherCount : {false, true}) {
        SCOPED_TRACE(otherCount ? "radius 30000 and 100 wavelengths" : "radius 30000");
        shownWindow();
        type(w->txtRadius, "500");
        setListText(w->cboWave, "30");
        type(w->txtXmin, "130");
        type(w->txtXmax, "145");
        setListText(w->cboStep, "0.05");
        ASSERT_TRUE(newPlot().drawn);
        ASSERT_TRUE(offersSimulation(*w));
        type(w->txtRadius, "30000");
        if (otherCount) setListText(w->cboWave, "100");
        for (int i = 0; i < 4; ++i) dialogs->msgBoxAnswers.push_back(platform::vbNo);
        const PairRun r = newPlot();
        dialogs->msgBoxAnswers.clear();
        ASSERT_FALSE(r.drawn);
        EXPECT_TRUE(r.messages.contains("Reduce radius or increase wavelength")) << r.messages.toStdString();
        EXPECT_TRUE(offersSimulation(*w));
        dialogs->calls.clear();
        w->cmdSimulation->click();
        if (otherCount) {
            EXPECT_FALSE(w->Form2->isVisible());
            ASSERT_EQ(dialogs->messages().size(), 1u);
            EXPECT_TRUE(dialogs->messages()[0].prompt.contains("New plot"));
            continue;
        }
        ASSERT_TRUE(w->Form2->isVisible());
        int lit = 0, rows = 0;
        for (int row = std::max(w->SkyFirstRow, 0); row <= w->SkyLastRow; ++row, ++rows)
            if (w->ColourTable(6, row) + w->ColourTable(7, row) + w->ColourTable(8, row) > 0) ++lit;
        EXPECT_EQ(rows, 301);
        EXPECT_EQ(lit, rows);
        w->Form2->close();
    }
}

// The Debye series is refused for p > 0 when the sphere absorbs what would pass through it:
// judged by the sphere the run computes. One sphere typed as a radius, a diameter or a size
// parameter (x = 200 at 0.65 um in vacuum, k x = 60) runs alike; a larger one (k x = 174) is
// refused alike; a radius left in the box a sweep over the radius or a map hides is not judged.
TEST_F(PairTable, TheDebyeAbsorptionCheckJudgesTheSphereTheRunComputes)
{
    struct Row {
        const char* name;
        QAction* app::MainWindow::*entry;
        const char* size;
        bool drawn;
    };
    const Row rows[] = {{"radius 20.69", &app::MainWindow::mnuRadius, "20.69", true},
                        {"diameter 41.38", &app::MainWindow::mnuDiameter, "41.38", true},
                        {"size parameter 200", &app::MainWindow::mnuRadiusX, "200", true},
                        {"radius 60", &app::MainWindow::mnuRadius, "60", false},
                        {"size parameter 580", &app::MainWindow::mnuRadiusX, "580", false}};
    const auto debye = [this] {
        choose(w->cboType, "Debye");
        setListText(w->cboRays, "2");
        // The index typed as a "Fixed" sphere's, which the graphs after keep.
        if (!w->mnuRI_Fixed1->isChecked()) w->mnuRI_Fixed1->trigger();
        ASSERT_TRUE(w->txtRefractImag->isVisible() && w->txtRefractImag->isEnabled());
        type(w->txtRefractReal, "1.33");
        type(w->txtRefractImag, "0.3");
        type(w->txtXmin, "170");
        type(w->txtXmax, "180");
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        shownWindow();
        debye();
        if (!((*w).*row.entry)->isChecked()) ((*w).*row.entry)->trigger();
        type(w->txtRadius, row.size);
        const PairRun r = newPlot();
        EXPECT_EQ(r.drawn, row.drawn) << r.messages.toStdString();
        if (!row.drawn) EXPECT_TRUE(r.messages.contains("suppressed by high absorption")) << r.messages.toStdString();
        if (row.drawn) EXPECT_NEAR(w->SizeParam, 200, 0.05);
    }
    // The map over the radius judged by its columns: up to 12 um it runs, up to 60 um not.
    for (const char* top : {"12", "60"}) {
        SCOPED_TRACE(std::string("Map: angle v. radius from 10 to ") + top + " um");
        shownWindow();
        debye();
        chooseGraph("Map: angle v. radius");
        smallestCase();
        type(w->txtF9_min, "10");
        type(w->txtF9_max, top);
        const PairRun r = newPlot();
        EXPECT_EQ(r.drawn, top == std::string("12")) << r.messages.toStdString();
        if (!r.drawn) EXPECT_TRUE(r.messages.contains("suppressed by high absorption")) << r.messages.toStdString();
    }
    for (const char* graph : {"Qext/Qsca/Qabs v. radius", "Map: angle v. RI of sphere", "Map: angle v. radius"}) {
        SCOPED_TRACE(std::string(graph) + " after a radius of 2000");
        PairRun runs[2];
        for (int fresh = 0; fresh < 2; ++fresh) {
            shownWindow();
            debye();
            if (!fresh) {
                type(w->txtRadius, "2000");
                ASSERT_FALSE(newPlot().drawn);
            }
            chooseGraph(graph);
            smallestCase();
            if (w->GraphType == selection::FamilyEfficiencyVsSize) {
                if (w->mnuXStepLog->isChecked()) w->mnuXStepLog->trigger();
                type(w->txtXmin, "10");
                type(w->txtXmax, "12");
                setStep("1");
            }
            if (w->GraphType == selection::FamilyMapAngleVsSize) {
                type(w->txtF9_min, "10");
                type(w->txtF9_max, "12");
            }
            ASSERT_FALSE(w->txtRadius->isVisible()) << "the box is hidden";
            runs[fresh] = newPlot();
        }
        EXPECT_TRUE(runs[1].drawn) << "fresh: " << runs[1].messages.toStdString();
        EXPECT_TRUE(runs[0].drawn) << runs[0].messages.toStdString();
        EXPECT_EQ(quantityDifferences(runs[1], runs[0]), "");
    }
}

// "New plot" computes a radius Lee diagram for one size; the distribution smooths the diagram on
// screen at "Replot", where three standard deviations must span from 3 columns to a third of the
// columns. 5 to 20 um in 40 steps: neighbouring radii 4^(1/40) = 1.0353 apart, so 1 % spans 0.85
// columns (at least 3.6 % is asked for), 30 % spans 25.5 of the 13.3 allowed, 10 % spans 8.5.
TEST_F(PairTable, TheLeeDiagramsDistributionIsJudgedAtReplotByItsOwnColumns)
{
    const struct {
        const char* sd;
        const char* message;  // "" when the Replot takes it
    } rows[] = {
        {"1", "Increase the Standard Deviation to at least 3.6%"}, {"30", "Reduce the Standard Deviation"}, {"10", ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("SD ") + row.sd + " %");
        shownWindow();
        // A logarithmic sweep before leaves a ratio of its own.
        chooseGraph("Qext/Qsca/Qabs v. radius");
        smallestCase();
        press();
        chooseGraph("Lee diagram: radius");
        type(w->txtRadius, "5");
        type(w->txtRmax, "20");
        type(w->txtRstep, "40");
        w->optDisp->click();
        setListText(w->cboSD, row.sd);
        const PairRun r = newPlot();
        ASSERT_TRUE(r.drawn) << r.messages.toStdString();
        ASSERT_TRUE(w->optMono->isChecked()) << "computed for one size";
        w->optDisp->click();
        setListText(w->cboSD, row.sd);
        dialogs->calls.clear();
        ASSERT_TRUE(w->cmdReplot->isVisible() && w->cmdReplot->isEnabled());
        w->cmdReplot->click();
        QString messages;
        for (const auto& m : dialogs->messages()) messages += m.prompt + " | ";
        if (*row.message) EXPECT_TRUE(messages.contains(row.message)) << messages.toStdString();
        else EXPECT_FALSE(messages.contains("Standard Deviation")) << messages.toStdString();
    }
}

}  // namespace
}  // namespace e2e
