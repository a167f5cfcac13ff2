// Random sequences of what a user does on the shown window: choose a graph (and run it or not),
// press "New plot" (refused or not), type a wavelength or a radius, choose a material from the
// menu, Disperse or Monodisperse, a Gaussian beam on and off, the coated sphere left with OK or
// Escape, a sweep run in the other steps ("Logarithmic steps"), "Simulation" where offered,
// "Replot", the sample count or the beam's waist changed after a run, a y scale clicked, a
// normalised graph zoomed after its run, the sphere's index from a table file, a file read back
// into the window, and saves (one follows each of the last four, and a graph chosen without a
// run). After every step
// the boxes the window shows are compared with a fresh window given the same choices in the same
// order, and after every run the picture and the quantities the run computed with. After every
// save the file and the report are written or refused with a message that says why, both alike
// where the settings are what refused them, and a file written reads back in a fresh window to
// the graph and the report the saving window showed, whose "New plot" saves the same file again.
//
// The fresh window is given the steps that are the user's choices (the boxes typed, the materials,
// the size distribution, the beam, the method) and, of the graphs chosen, only the last choice of
// the graph on show: no other graph, and no run before the one compared.
//
// A few seeds run in every test run, each its own case; `scripts/random_sequences` runs any
// number of seeds through the case `RandomSequences.SeedsFromTheEnvironment`.

#include "sequence_fixture.h"

#include <QDialog>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>

#include "beam/Dialogs.h"
#include "coated/Dialogs.h"
#include "simulation/Window.h"

namespace e2e {
namespace {

// The graphs the sequences choose from: one of the angle graphs (inside the angle graphs a change
// of graph redraws the run on show, compared in the sequence table), the sweeps over size,
// wavelength and index, and the maps that vary an index or the size.
const std::vector<const char*> kRandomGraphs = {"Intensity v. scattering angle",
                                                "Intensity v. wavelength",
                                                "Intensity v. radius",
                                                "Intensity v. refractive index",
                                                "Qext/Qsca/Qabs v. radius",
                                                "Qback v. radius",
                                                "Albedo v. radius",
                                                "Asymmetry g v. radius",
                                                "Qext/Qsca/Qabs v. wavelength",
                                                "Map: angle v. radius",
                                                "Map: angle v. RI of sphere",
                                                "Map: angle v. RI of medium"};

// The sweeps a sequence runs with "Logarithmic steps" switched over from their own steps.
const std::vector<const char*> kLogStepSweeps = {"Qext/Qsca/Qabs v. radius", "Scattered power v. radius",
                                                 "Intensity v. radius", "Asymmetry g v. radius",
                                                 "Qext/Qsca/Qabs v. wavelength"};

enum class Kind {
    Select,        // a graph chosen, not run
    SelectRun,     // a graph chosen and run
    Run,           // "New plot" on the graph on show
    Wavelength,    // a wavelength typed into the shown box
    Radius,        // a radius typed into the shown box
    Sphere,        // a sphere material chosen from the menu
    Medium,        // a medium chosen from the menu
    Disperse,      // "Disperse"
    Mono,          // "Monodisperse"
    BeamOn,        // "Gaussian beam"
    BeamOff,       // "Plane wave"
    CoatedOk,      // "Coated sphere" chosen, its dialog left with OK
    CoatedEscape,  // "Coated sphere" chosen, its dialog left with Escape
    Mie,           // "Mie" chosen again
    Special,       // the two keys of the special mode (its graphs added to the list, or taken off)
    Colours,       // a count of wavelengths typed into the shown list
    LogSteps,      // a sweep chosen, "Logarithmic steps" marked or not (text "on", "off"), New plot
    Simulation,    // "Simulation" pressed where offered, the sky window closed again
    Replot,        // "Replot", where the window offers it
    Samples,       // the distribution's sample count typed into its list
    BeamWaist,     // the beam dialog's waist changed and left with OK
    Save,          // "Save results" and "Save text"; the file is read back after the sequence
    Scale,         // the y scale clicked ("Log" or "Linear")
    Zoom,          // the x axis's maximum typed inside the run's range, "Replot" where offered
    SphereFile,    // the sphere's index read from a table file (the file's path)
    Read,          // a results file saved before read into the window (its path)
    // Not a user's step: a graph's set-up wrote its default into a box (or chose one size), and
    // the value stays until the user or another set-up changes it. The fresh window is given it.
    SetUpWrote,
};

struct Step {
    Kind kind;
    std::string graph;  // Select, SelectRun
    QString text;       // the text typed, the item's object name, or the box of SetUpWrote
    QString box;        // SetUpWrote: the box's object name ("optMono" for one size)
    // Select, SelectRun: the list showed the graph already. Choosing the text the list shows
    // raises no set-up (graph list): the window stays as the graph's last set-up and run left it.
    bool shownAlready = false;
    // SetUpWrote: what a graph's set-up kept of the graph of its family before it, which the
    // fresh window, choosing that graph only, is given after its choice (no other).
    bool kept = false;
};

std::string describe(const Step& s)
{
    switch (s.kind) {
        case Kind::Select: return "choose \"" + s.graph + "\"";
        case Kind::SelectRun: return "choose \"" + s.graph + "\", New plot";
        case Kind::Run: return "New plot";
        case Kind::Wavelength: return "wavelength " + s.text.toStdString();
        case Kind::Radius: return "radius " + s.text.toStdString();
        case Kind::Sphere:
        case Kind::Medium: return "menu " + s.text.toStdString();
        case Kind::Disperse: return "Disperse";
        case Kind::Mono: return "Monodisperse";
        case Kind::BeamOn: return "Gaussian beam";
        case Kind::BeamOff: return "Plane wave";
        case Kind::CoatedOk: return "Coated sphere, OK";
        case Kind::CoatedEscape: return "Coated sphere, Escape";
        case Kind::Mie: return "Mie";
        case Kind::Special: return "special mode keys";
        case Kind::Colours: return s.text.toStdString() + " wavelengths";
        case Kind::LogSteps:
            return "choose \"" + s.graph + "\", Logarithmic steps " + s.text.toStdString() + ", New plot";
        case Kind::Simulation: return "Simulation";
        case Kind::Replot: return "Replot";
        case Kind::Samples: return "N " + s.text.toStdString();
        case Kind::BeamWaist: return "beam waist " + s.text.toStdString() + ", OK";
        case Kind::Save: return "Save results, Save text";
        case Kind::Scale: return "y scale " + s.text.toStdString();
        case Kind::Zoom: return "x max " + s.text.toStdString() + ", Replot";
        case Kind::SphereFile: return "sphere from file " + s.text.section('/', -1).toStdString();
        case Kind::Read: return "read " + s.text.section('/', -1).toStdString();
        case Kind::SetUpWrote:
            return "(the set-up wrote " + s.text.toStdString() + " into " + s.box.toStdString() + ")";
    }
    return "";
}

std::string describe(const std::vector<Step>& steps)
{
    std::string out;
    for (const Step& s : steps) out += (out.empty() ? "" : "; ") + describe(s);
    return out;
}

// The boxes the user reads and types: every shown box and list with its text, the marks of
// Monodisperse / Disperse, and the captions of the sphere, the medium and the illumination. A
// list a run offers (the brightness, the normalisation of a map) stays offered for the run on
// show until the next set-up: of the lists, only whether they are shown and their texts count.
// The captions of the sphere, the medium and the illumination are written by a run (a method or
// a beam chosen leaves them until the run): they are compared after runs that drew only. A
// refused run leaves those of the run on show, which the fresh window never ran.
WindowState shownBoxes(const WindowState& all, bool sphereFixed, bool mediumFixed, bool captions)
{
    WindowState s;
    for (const auto& [name, state] : all) {
        const bool list = name.rfind("cbo", 0) == 0;
        const bool caption = name == "lblSphere" || name == "lblRI_Medium" || name == "lblDebyeRays";
        if (!list && !caption && name.rfind("txt", 0) != 0 && name != "optMono" && name != "optDisp") continue;
        if (caption && !captions) continue;
        // The index boxes of a material chosen show its index at the wavelength last computed (a
        // run over several wavelengths leaves its last one there, relative refractive index); what
        // a run computed with is compared with its quantities.
        if ((name == "txtRefractReal" || name == "txtRefractImag") && !sphereFixed) continue;
        if (name == "txtRefractMedium" && !mediumFixed) continue;
        std::string v = state;
        if (list)
            for (const char* e : {" enabled", " disabled"})
                if (const auto at = v.find(e); at != std::string::npos) v.erase(at, std::string(e).size());
        s[name] = v;
    }
    return s;
}

// The quantities of a run: those of the sequence table, and the illumination.
Quantities runQuantities(const app::MainWindow& w)
{
    Quantities q = quantitiesOf(w);
    q["Gaussian beam"] = w.mnuGaussian->isChecked();
    return q;
}

struct RunResult {
    QImage picture;
    Quantities before, after;
    bool drawn = false;
    QString message;
};

class RandomSequences : public SequenceSession {
protected:
    // What a graph's set-up may write over the user's choice, kept until the user or another
    // set-up changes it: the wavelength and size boxes (graph set-up, the default-value rule),
    // the one-size mark and the distribution list (the sweeps and maps compute one size).
    static bool setUpMayWrite(const QString& box)
    {
        return box == "txtLambda" || box == "txtRadius" || box == "optMono" || box == "cboDistrib" || box == "cboWave";
    }

    void coatedSphere(bool ok)
    {
        dialogs->onModal = [this, ok](QDialog* d) {
            if (ok && d == w->dlogCoatedSphere) {
                w->dlogCoatedSphere->OKButton->click();
                return;
            }
            d->show();
            d->activateWindow();
            QApplication::processEvents();
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && focus->window() == d ? focus : d, Qt::Key_Escape);
            d->hide();
        };
        choose(w->cboType, "Coated sphere");
        dialogs->onModal = nullptr;
    }

    QAction* item(const QString& name) const { return w->findChild<QAction*>(name); }

    // A sweep chosen (none: the graph on show), and its steps made logarithmic or linear.
    void logSteps(const std::string& graph, bool on)
    {
        if (!graph.empty()) choose(w->cboGraph, QString::fromStdString(graph));
        if (w->mnuXStepLog->isVisible() && w->mnuXStepLog->isEnabled() && w->mnuXStepLog->isChecked() != on)
            w->mnuXStepLog->trigger();
        smallestCase();
    }

    // "Simulation": the sky window is filled from the run on show, whose colours light the rows
    // of its table, or the button says why it shows none. Empty when so.
    std::string pressSimulation()
    {
        if (!w->cmdSimulation->isVisible() || !w->cmdSimulation->isEnabled()) return "";
        dialogs->calls.clear();
        w->cmdSimulation->click();
        if (!w->Form2->isVisible())
            return dialogs->messages().empty() ? "the sky window stays shut without a word" : "";
        int lit = 0;
        for (int r = std::max(w->SkyFirstRow, 0); r <= w->SkyLastRow && r < w->ColourTable.cols; ++r)
            if (w->ColourTable(6, r) + w->ColourTable(7, r) + w->ColourTable(8, r) > 0) ++lit;
        w->Form2->close();
        return lit > 0 ? "" : "the sky's colour table is black";
    }
    std::string skyFault;

    RunResult run()
    {
        RunResult r;
        r.before = runQuantities(*w);
        press();
        const SequenceRun rec = record();
        r.picture = rec.picture;
        r.drawn = rec.drawn;
        r.message = rec.messages.join(" | ");
        r.after = runQuantities(*w);
        return r;
    }

    // The captions of the sphere, the medium and the method, as shown.
    std::string runCaptions() const
    {
        std::string out;
        for (QLabel* l : {w->lblSphere, w->lblRI_Medium, w->lblDebyeRays})
            out += " " + l->objectName().toStdString() +
                   (l->isVisibleTo(w.get()) ? " \"" + l->text().toStdString() + "\"" : " hidden");
        return out;
    }

    void select(const std::string& graph)
    {
        choose(w->cboGraph, QString::fromStdString(graph));
        smallestCase();
    }

    // One step on the window `w`.
    void apply(const Step& s)
    {
        switch (s.kind) {
            case Kind::Select:
            case Kind::SelectRun: select(s.graph); break;
            case Kind::Run: break;
            case Kind::Wavelength: type(w->txtLambda, s.text); break;
            case Kind::Radius: type(w->txtRadius, s.text); break;
            case Kind::Sphere:
            case Kind::Medium: item(s.text)->trigger(); break;
            case Kind::Disperse: w->optDisp->click(); break;
            case Kind::Mono: w->optMono->click(); break;
            case Kind::BeamOn:
                // The beam dialog left with OK, its values as it offers them.
                dialogs->onModal = [this](QDialog* d) {
                    if (d == w->dlogGaussianBeam) w->dlogGaussianBeam->OKButton->click();
                    d->hide();
                };
                w->mnuGaussian->trigger();
                dialogs->onModal = nullptr;
                break;
            case Kind::BeamOff: w->mnuPlaneWave->trigger(); break;
            case Kind::CoatedOk: coatedSphere(true); break;
            case Kind::CoatedEscape: coatedSphere(false); break;
            case Kind::Mie: choose(w->cboType, "Mie"); break;
            case Kind::Special: specialMode(); break;
            case Kind::Colours: setListText(w->cboWave, s.text); break;
            case Kind::LogSteps: logSteps(s.graph, s.text == "on"); break;
            case Kind::Simulation: skyFault = pressSimulation(); break;
            case Kind::Replot: w->cmdReplot->click(); break;
            case Kind::Samples: setListText(w->cboN, s.text); break;
            case Kind::BeamWaist:
                w->dlogGaussianBeam->txtBeamWo->setText(s.text);
                w->dlogGaussianBeam->OKButton->click();
                break;
            case Kind::Save: break;
            case Kind::Scale: (s.text == "Log" ? w->optLog : w->optLinear)->click(); break;
            case Kind::Zoom:
                type(w->txtXmax, s.text);
                if (!w->cmdReplot->isHidden() && w->cmdReplot->isEnabled()) w->cmdReplot->click();
                break;
            case Kind::SphereFile:
                dialogs->fileAnswers.push_back(s.text);
                w->mnuRI_File1->trigger();
                dialogs->fileAnswers.clear();
                break;
            case Kind::Read:
                // A name without a folder is that of a step's file of this sequence ("step1").
                read(s.text.contains('/') ? s.text : saves.path() + "/" + s.text + ".orv");
                break;
            case Kind::SetUpWrote:
                if (s.box == "optMono") w->optMono->click();
                else if (s.box == "scale") (s.text == "Log" ? w->optLog : w->optLinear)->click();
                else if (s.box.startsWith("cbo")) setListText(w->findChild<QComboBox*>(s.box), s.text);
                else type(w->findChild<QLineEdit*>(s.box), s.text);
                break;
        }
    }

    // What the fresh window is given of the steps so far: the choices, and the last choice of
    // the graph on show.
    static std::vector<Step> choicesOf(const std::vector<Step>& steps)
    {
        int lastGraph = -1;
        for (int i = 0; i < int(steps.size()); ++i)
            if ((steps[i].kind == Kind::Select || steps[i].kind == Kind::SelectRun ||
                 steps[i].kind == Kind::LogSteps) &&
                !steps[i].shownAlready)
                lastGraph = i;
        std::vector<Step> out;
        for (int i = 0; i < int(steps.size()); ++i) {
            const Step& s = steps[i];
            if (s.kind == Kind::Run || s.kind == Kind::Simulation || s.kind == Kind::Replot || s.kind == Kind::Save)
                continue;
            if (s.kind == Kind::LogSteps) {
                // The steps are a choice of their own: on the graph on show, without its set-up.
                if (i == lastGraph) out.push_back(s);
                else if (s.shownAlready && i > lastGraph) out.push_back({Kind::LogSteps, {}, s.text, {}});
                continue;
            }
            if (s.kind == Kind::Select || s.kind == Kind::SelectRun) {
                if (i == lastGraph) out.push_back({Kind::Select, s.graph, {}, {}});
                continue;
            }
            if (s.kind == Kind::SetUpWrote && s.kept && i < lastGraph) continue;
            out.push_back(s);
        }
        return out;
    }

    // The steps given to a fresh, shown window.
    void replay(const std::vector<Step>& steps)
    {
        shownWindow();
        for (const Step& s : steps) apply(s);
    }

    // The y scale and its limits as a set-up writes them (the scale first: its click writes the
    // limits).
    // The x range as the window shows it, typed after the graph's choice.
    std::vector<Step> xRangeSteps() const
    {
        return {{Kind::SetUpWrote, {}, w->txtXmin->text(), "txtXmin"},
                {Kind::SetUpWrote, {}, w->txtXmax->text(), "txtXmax"},
                {Kind::SetUpWrote, {}, w->cboStep->currentText(), "cboStep"}};
    }

    std::vector<Step> yAxisSteps() const
    {
        return {{Kind::SetUpWrote, {}, w->optLog->isChecked() ? "Log" : "Linear", "scale"},
                {Kind::SetUpWrote, {}, w->cboYmin->currentText(), "cboYmin"},
                {Kind::SetUpWrote, {}, w->cboYmax->currentText(), "cboYmax"}};
    }

    // The steps the user can take on the window as it is: boxes are typed only when shown.
    Step next(std::mt19937& rng)
    {
        const auto pick = [&rng](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
        const bool coated = w->CalcType == run::MethodCoatedSphere;
        for (;;) {
            switch (pick(16)) {
                case 0:
                case 1: return {Kind::Select, kRandomGraphs[pick(int(kRandomGraphs.size()))], {}, {}};
                case 2:
                case 3: return {Kind::SelectRun, kRandomGraphs[pick(int(kRandomGraphs.size()))], {}, {}};
                case 4: return {Kind::Run, {}, {}, {}};
                case 5:
                    if (!w->txtLambda->isVisible() || !w->txtLambda->isEnabled()) break;
                    return {Kind::Wavelength, {}, QStringList{"0.5", "0.45", "0.7", "0.6"}[pick(4)], {}};
                case 6:
                    if (!w->txtRadius->isVisible() || !w->txtRadius->isEnabled()) break;
                    return {Kind::Radius, {}, QStringList{"2", "5", "0.8"}[pick(3)], {}};
                case 7: {
                    if (coated) break;
                    const int m = pick(4);
                    if (m == 3) return {Kind::SphereFile, {}, indexTable(), {}};
                    return {Kind::Sphere, {}, QStringList{"mnuRI_IAPWS", "mnuRI_Ag", "mnuRI_TiO2"}[m], {}};
                }
                case 8:
                    if (coated) break;
                    return {Kind::Medium, {}, QStringList{"mnuRI_Vacuum2", "mnuRI_IAPWS2"}[pick(2)], {}};
                case 9:
                    if (w->optDisp->isVisible() && w->optDisp->isEnabled() && !w->optDisp->isChecked())
                        return {Kind::Disperse, {}, {}, {}};
                    if (w->optMono->isVisible() && w->optMono->isEnabled() && !w->optMono->isChecked())
                        return {Kind::Mono, {}, {}, {}};
                    break;
                case 10:
                    // The beam's items are reached through the Illumination menu only.
                    if (!w->mnuIllumination->isVisible()) break;
                    if (w->mnuGaussian->isChecked()) return {Kind::BeamOff, {}, {}, {}};
                    if (!w->mnuGaussian->isVisible() || !w->mnuGaussian->isEnabled()) break;
                    return {Kind::BeamOn, {}, {}, {}};
                case 11:
                    if (coated) return {Kind::Mie, {}, {}, {}};
                    return {pick(2) ? Kind::CoatedOk : Kind::CoatedEscape, {}, {}, {}};
                case 12:
                    if (coated) return {Kind::Mie, {}, {}, {}};
                    break;
                case 13:
                    return {
                        Kind::LogSteps, kLogStepSweeps[pick(int(kLogStepSweeps.size()))], pick(2) ? "on" : "off", {}};
                case 15:
                    if (!w->cboWave->isVisible() || !w->cboWave->isEnabled()) break;
                    return {Kind::Colours, {}, QStringList{"10", "1"}[pick(2)], {}};
                case 14:
                    if (w->cmdSimulation->isVisible() && w->cmdSimulation->isEnabled())
                        return {Kind::Simulation, {}, {}, {}};
                    break;
            }
        }
    }

    // "Replot", a list or dialog changed after a run, and a save: drawn from a stream of their own,
    // so that the other steps keep the order a seed draws them in. None where the window offers
    // the step drawn no place (a box not shown), or where the other steps have their turn.
    std::optional<Step> nextAfterRun(std::mt19937& rng)
    {
        switch (std::uniform_int_distribution<int>(0, 11)(rng)) {
            case 0:
                if (w->cmdReplot->isHidden() || !w->cmdReplot->isEnabled()) break;
                return Step{Kind::Replot, {}, {}, {}};
            case 1:
                if (!w->cboN->isVisible() || !w->cboN->isEnabled()) break;
                return Step{Kind::Samples, {}, QStringList{"5", "10", "20"}[int(rng() % 3)], {}};
            case 2:
                if (!w->mnuGaussian->isChecked()) break;
                return Step{Kind::BeamWaist, {}, QStringList{"3", "15"}[int(rng() % 2)], {}};
            case 3:
            case 4: return Step{Kind::Save, {}, {}, {}};
            case 5:
                if (!w->optLog->isVisible() || !w->optLog->isEnabled() || !w->optLinear->isEnabled()) break;
                return Step{Kind::Scale, {}, w->optLog->isChecked() ? "Linear" : "Log", {}};
            case 6:
                // A normalised graph run and zoomed: the steps that follow are queued by the caller.
                return Step{Kind::Zoom, rng() % 2 ? "CPDF" : "Phase function", "144", {}};
            case 7:
                if (lastSaved.isEmpty()) break;
                return Step{Kind::Read, {}, lastSaved, {}};
        }
        return std::nullopt;
    }

    // The steps whose effect on a save the sequences look at: a save follows each.
    static bool savedAfter(Kind k)
    {
        return k == Kind::Select || k == Kind::Scale || k == Kind::Zoom || k == Kind::SphereFile || k == Kind::Read;
    }

    // The glass of the sphere's table file (index 1.5 from 100 nm to 5 um), written once.
    QString indexTable()
    {
        const QString f = saves.path() + "/matA.rix";
        if (!QFile::exists(f)) {
            QByteArray t = "Orvalis 300\r\n";
            for (int i = 2; i <= 12; ++i) t += "comment\r\n";
            t += "matA\r\nnm\r\nComplex\r\n3\r\n100, 1.5, 0\r\n500, 1.5, 0.001\r\n5000, 1.5, 0\r\n";
            QFile out(f);
            if (out.open(QIODevice::WriteOnly)) out.write(t);
        }
        return f;
    }
    QString lastSaved;  // the results file the sequence saved last, "" before any

    static std::string differences(const WindowState& fresh, const WindowState& got)
    {
        std::string out;
        for (const auto& [name, state] : fresh) {
            const auto it = got.find(name);
            const std::string now = it == got.end() ? "(none)" : it->second;
            if (now != state) out += "\n    " + name + ": " + now + " (fresh: " + state + ")";
        }
        return out;
    }

    static std::string quantityDifferences(const RunResult& fresh, const RunResult& got)
    {
        std::string out;
        // A coated or inhomogeneous sphere computes with its own regions: the one sphere's index
        // and size parameter are what an earlier run left, in either window.
        const auto layered = [](const RunResult& r) {
            const double m = r.after.at("CalcType");
            return m == run::MethodCoatedSphere || m == run::MethodInhomogeneous;
        };
        const bool regions = layered(fresh) && layered(got);
        for (const auto& [name, value] : fresh.after) {
            const double v = got.after.at(name);
            if (v == value) continue;
            if (regions && (kIndexQuantities.count(name) || name == "SizeParam")) continue;
            // The ranges where the run set them (a line graph leaves a map's as they were).
            if (!kAlwaysCompared.count(name) && name != "Gaussian beam" && fresh.before.at(name) == value &&
                got.before.at(name) == v)
                continue;
            if (kIndexQuantities.count(name) && materials::IndexBoxText(v) == materials::IndexBoxText(value)) continue;
            char line[200];
            std::snprintf(line, sizeof line, "\n    %s: %.9g (fresh: %.9g)", name.c_str(), v, value);
            out += line;
        }
        return out;
    }

    // The distribution's list and boxes beside "Monodisperse": none is shown.
    std::string distributionBesideOneSize() const
    {
        if (!w->optMono->isVisible() || !w->optMono->isChecked()) return "";
        std::string out;
        for (QWidget* c : std::initializer_list<QWidget*>{w->cboDistrib, w->Label11, w->cboSD, w->Label13, w->cboN})
            if (c->isVisible()) out += " " + c->objectName().toStdString();
        return out;
    }

    // A results file a save step wrote, and the graph on show when it was saved.
    struct SavedFile {
        QString path;
        bool stopped = false;  // the file holds a stopped run, which a new run does not repeat
        QString report;        // the report saved with it, "" when none was
    };
    QTemporaryDir saves;

    // "Save results" then "Save text": each is written, or refused with a message that says why
    // (the settings changed, a kind of results no file holds, a refused or failed run), or asks
    // about a stopped run. The results file is kept for the read-back. What went wrong, "" if nothing.
    std::string saveStep(int n, std::optional<SavedFile>& saved)
    {
        const QString orv = saves.path() + QString("/step%1.orv").arg(n);
        const QString txt = saves.path() + QString("/step%1.txt").arg(n);
        // A seed after another one in the same run meets the other's files of the same names.
        for (const QString& f : {orv, txt, orv + ".again.orv"}) QFile::remove(f);
        const std::size_t before = dialogs->messages().size();
        dialogs->fileAnswers.push_back(orv);
        w->mnuSave->trigger();
        const std::size_t afterSave = dialogs->messages().size();
        dialogs->fileAnswers.clear();
        dialogs->fileAnswers.push_back(txt);
        w->mnuSaveText->trigger();
        dialogs->fileAnswers.clear();
        std::string fault;
        const QStringList titles = {"Settings changed", "Save results", "Calculation refused", "Calculation stopped"};
        const auto said = dialogs->messages();  // a copy: each call makes a new list
        bool fileRefusedBySettings = false, reportRefusedBySettings = false;
        for (std::size_t i = before; i < said.size(); ++i) {
            const auto& m = said[i];
            if (!titles.contains(m.title)) fault += "\n    a save said \"" + m.prompt.toStdString() + "\"";
            if (m.title == "Settings changed" || m.title == "Calculation refused")
                (i < afterSave ? fileRefusedBySettings : reportRefusedBySettings) = true;
        }
        // The settings that refuse one refuse the other: both are of the graph on screen. (A kind of
        // results no file holds refuses the file alone.)
        const bool file = QFile::exists(orv), report = QFile::exists(txt);
        if (fileRefusedBySettings && report) fault += "\n    the file was refused and the report written";
        if (reportRefusedBySettings && file) fault += "\n    the report was refused and the file written";
        if (file) {
            QFile f(orv);
            const bool opened = f.open(QIODevice::ReadOnly);
            saved = SavedFile{orv, opened && f.readAll().contains("Calculation stopped"), report ? txt : QString()};
        } else if (afterSave == before) {
            fault += "\n    no file was written and no message said why";
        }
        return fault;
    }

    // A saved file read in a fresh shown window: it reads without a word, and "New plot" there on
    // the file's own settings saves the same bytes (the saving window's values were of its
    // settings, at the x the file gives them). What differs, "" if none.
    std::string readBack(const SavedFile& saved)
    {
        shownWindow();
        read(saved.path);
        std::string out;
        for (const auto& m : dialogs->messages()) out += "\n    reading said \"" + m.prompt.toStdString() + "\"";
        if (!out.empty()) return out;
        if (!saved.report.isEmpty()) out += sameReport(saved.report, saved.path + ".again.txt");
        if (saved.stopped) return out;
        press();
        const QString again = saved.path + ".again.orv";
        dialogs->fileAnswers.push_back(again);
        w->mnuSave->trigger();
        dialogs->fileAnswers.clear();
        QFile a(saved.path), b(again);
        if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly)) return out + "\n    New plot saved nothing";
        const QList<QByteArray> was = a.readAll().split('\n'), now = b.readAll().split('\n');
        for (int i = 0; i < int(std::max(was.size(), now.size())); ++i) {
            const QByteArray x = i < was.size() ? was[i] : "(none)", y = i < now.size() ? now[i] : "(none)";
            if (x == y || logAxisMinimum(was, now, i)) continue;
            out += "\n    New plot on the file's settings saves another file: line " + std::to_string(i + 1) + " \"" +
                   x.trimmed().toStdString() + "\" is now \"" + y.trimmed().toStdString() + "\"";
            break;
        }
        return out;
    }

    // Line i of two files is the y data minimum, two lines before the y scale, and holds the
    // same minimum as one or the other scale keeps it. A logarithmic axis cannot show a minimum
    // of 0 or below and replaces it by a tiny fraction of its top (GridYmin): a run drawn on one
    // scale and saved after a click on the other, without a redraw, holds the minimum of the scale
    // it was drawn on, which reads back to the same axis as the other's.
    static bool logAxisMinimum(const QList<QByteArray>& a, const QList<QByteArray>& b, int i)
    {
        if (i + 2 >= a.size() || i + 2 >= b.size() || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) return false;
        const QByteArray scale = a[i + 2].trimmed();
        if (scale != "Log" && scale != "Linear") return false;
        bool okA = false, okB = false, okTop = false;
        const double u = a[i].trimmed().toDouble(&okA), v = b[i].trimmed().toDouble(&okB);
        const double top = a[i + 1].trimmed().toDouble(&okTop);
        if (!okA || !okB || !okTop) return false;
        const double replaced = u <= 0 ? v : v <= 0 ? u : -1;
        return replaced > 0 && replaced <= 1e-8 * std::max(std::fabs(top), 1.0);
    }

    // The report the read window writes against the one the saving window wrote with the file.
    std::string sameReport(const QString& was, const QString& again)
    {
        QFile::remove(again);
        dialogs->fileAnswers.push_back(again);
        w->mnuSaveText->trigger();
        dialogs->fileAnswers.clear();
        QFile a(was), b(again);
        if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
            return "\n    the file read gives no report: " +
                   (dialogs->lastMessage() ? dialogs->lastMessage()->prompt.toStdString() : std::string());
        const QList<QByteArray> x = a.readAll().split('\n'), y = b.readAll().split('\n');
        // A number read from the file's 15 digits may print again one unit off in the last.
        const auto sameLine = [](const QByteArray& l, const QByteArray& m) {
            if (l == m || (l.startsWith("Date & Time:") && m.startsWith("Date & Time:"))) return true;
            const QList<QByteArray> p = l.simplified().split(' '), q = m.simplified().split(' ');
            if (p.size() != q.size()) return false;
            for (int k = 0; k < p.size(); ++k) {
                bool okP = false, okQ = false;
                const double u = p[k].toDouble(&okP), v = q[k].toDouble(&okQ);
                if (p[k] != q[k] && !(okP && okQ && std::fabs(u - v) <= 1e-13 * std::max(std::fabs(u), std::fabs(v))))
                    return false;
            }
            return true;
        };
        for (int i = 0; i < int(std::max(x.size(), y.size())); ++i) {
            const QByteArray l = i < x.size() ? x[i].trimmed() : "(none)", m = i < y.size() ? y[i].trimmed() : "(none)";
            if (!sameLine(l, m))
                return "\n    the file read reports otherwise: line " + std::to_string(i + 1) + " \"" +
                       l.toStdString() + "\" is now \"" + m.toStdString() + "\"";
        }
        return "";
    }

    void read(const QString& file)
    {
        dialogs->calls.clear();
        dialogs->fileAnswers.push_back(file);
        w->mnuRead->trigger();
        dialogs->fileAnswers.clear();
    }

    // What the window showed after one step of the sequence.
    struct Seen {
        std::vector<Step> steps;  // the steps up to this one, with what the set-ups wrote
        WindowState shown;
        std::string beside;
        bool runs = false;
        RunResult run;
        std::string sky;           // what was wrong with the sky of a Simulation step
        std::string captionsKept;  // how a refused run changed the captions, "" when it did not
        std::string saveFault;
        std::optional<SavedFile> saved;
    };

    // The steps `nextStep` gives, on one window, then each compared with a fresh window given the
    // choices up to it (one window at a time: the program has one main window), up to the first
    // that differs. True when none differs.
    bool walk(const std::string& name, int count, const std::function<Step()>& nextStep)
    {
        std::vector<Step> steps;
        std::vector<Seen> seen;
        shownWindow();
        for (int n = 0; n < count; ++n) {
            Step s = nextStep();
            s.shownAlready = w->cboGraph->currentText() == QString::fromStdString(s.graph);
            steps.push_back(s);
            const WindowState before = windowState();
            const QString distribution = w->cboDistrib->currentText(), colours = w->cboWave->currentText();
            const std::vector<Step> yBefore = yAxisSteps();
            skyFault.clear();
            const int familyBefore = w->GraphType;
            const std::vector<Step> xBefore = xRangeSteps();
            apply(s);
            // A graph's set-up writes its y scale over one the user clicked: the fresh window,
            // which does not choose that graph, is given what it wrote.
            const bool graphChosen = s.kind == Kind::Select || s.kind == Kind::SelectRun || s.kind == Kind::LogSteps;
            const bool clicked =
                std::any_of(steps.begin(), steps.end(), [](const Step& t) { return t.kind == Kind::Scale; });
            std::vector<Step> yWritten;
            if (graphChosen && clicked) {
                const std::vector<Step> yAfter = yAxisSteps();
                for (std::size_t k = 0; k < yAfter.size(); ++k)
                    if (yAfter[k].text != yBefore[k].text) yWritten = yAfter;
            }
            // A graph chosen after one of its family keeps the x range and the y axis that one
            // showed (its set-up writes its own only from another family): the fresh window is
            // given them after its choice.
            std::vector<Step> keptOfFamily;
            if (graphChosen && !s.shownAlready && w->GraphType == familyBefore) {
                const std::vector<Step> yAfter = yAxisSteps(), xAfter = xRangeSteps();
                bool yKept = false;
                for (std::size_t k = 0; k < yAfter.size(); ++k) yKept = yKept || yAfter[k].text == yBefore[k].text;
                if (yKept) keptOfFamily = yAfter;
                for (std::size_t k = 0; k < xAfter.size(); ++k)
                    if (xAfter[k].text == xBefore[k].text) keptOfFamily.push_back(xAfter[k]);
                for (Step& k : keptOfFamily) k.kept = true;
            }
            Seen now;
            now.sky = skyFault;
            now.runs = s.kind == Kind::Run || s.kind == Kind::SelectRun || s.kind == Kind::LogSteps;
            if (now.runs) {
                const std::string captionsBefore = runCaptions();
                now.run = run();
                // A refused run leaves the run on show, and the captions that describe it: the
                // fresh window, which runs nothing before the run compared, shows its own.
                if (!now.run.drawn && runCaptions() != captionsBefore)
                    now.captionsKept = "\n    was:" + captionsBefore + "\n    now:" + runCaptions();
            }
            if (s.kind == Kind::Save) now.saveFault = saveStep(n, now.saved);
            if (now.saved) lastSaved = now.saved->path;
            // What the set-up of a graph wrote over a choice the user made stays: the fresh window
            // is given it as the user would type it.
            if (s.kind == Kind::Select || s.kind == Kind::SelectRun || s.kind == Kind::LogSteps) {
                const WindowState after = windowState();
                // A graph's set-up writes its x range over a zoom typed on the graph before: the
                // fresh window, which runs neither that graph nor its zoom, is given what it wrote.
                const bool zoomed =
                    std::any_of(steps.begin(), steps.end(), [](const Step& t) { return t.kind == Kind::Zoom; });
                for (const QString box : {"txtLambda", "txtRadius", "txtXmax"}) {
                    const std::string b = box.toStdString();
                    if (box == "txtXmax" ? !zoomed : !setUpMayWrite(box)) continue;
                    if (before.at(b) == after.at(b)) continue;
                    if (after.at(b).rfind("shown", 0) != 0) continue;
                    steps.push_back({Kind::SetUpWrote, {}, w->findChild<QLineEdit*>(box)->text(), box});
                }
                if (before.at("optDisp").find(" marked") != std::string::npos && w->optMono->isChecked())
                    steps.push_back({Kind::SetUpWrote, {}, "Monodisperse", "optMono"});
                // The sweeps choose one size and put the distribution list back to "Log-normal".
                if (w->cboDistrib->currentText() != distribution)
                    steps.push_back({Kind::SetUpWrote, {}, w->cboDistrib->currentText(), "cboDistrib"});
                // The graphs of one wavelength put the count back to 1.
                if (w->cboWave->currentText() != colours)
                    steps.push_back({Kind::SetUpWrote, {}, w->cboWave->currentText(), "cboWave"});
                steps.insert(steps.end(), yWritten.begin(), yWritten.end());
                steps.insert(steps.end(), keptOfFamily.begin(), keptOfFamily.end());
            }
            now.shown = shownBoxes(windowState(), w->mnuRI_Fixed1->isChecked(), w->mnuRI_Fixed2->isChecked(),
                                   now.runs && now.run.drawn);
            now.beside = distributionBesideOneSize();
            now.steps = steps;
            seen.push_back(std::move(now));
        }
        for (const Seen& got : seen) {
            SCOPED_TRACE(name + ": " + describe(got.steps));
            // The same choices in a fresh window.
            replay(choicesOf(got.steps));
            RunResult fresh;
            std::string freshIndex;
            const QString sphereCaption = w->lblSphere->text(), mediumCaption = w->lblRI_Medium->text();
            if (got.runs) fresh = run();
            const WindowState freshShown = shownBoxes(windowState(), w->mnuRI_Fixed1->isChecked(),
                                                      w->mnuRI_Fixed2->isChecked(), got.runs && got.run.drawn);
            // The window is the fresh window's last use: the check puts the materials back.
            if (got.runs && fresh.drawn) freshIndex = indexAgainstWindow(*w, sphereCaption, mediumCaption);

            const std::string boxes = differences(freshShown, got.shown);
            EXPECT_EQ(boxes, "") << "the boxes differ from a fresh window's";
            EXPECT_EQ(got.beside, "") << "shown beside \"Monodisperse\"";
            EXPECT_EQ(freshIndex, "") << "the index the fresh window computed with";
            EXPECT_EQ(got.sky, "");
            EXPECT_EQ(got.captionsKept, "") << "a refused run changed the captions of the run on show";
            bool same = boxes.empty() && got.beside.empty() && freshIndex.empty() && got.sky.empty() &&
                        got.captionsKept.empty();
            if (got.runs) {
                EXPECT_EQ(got.run.drawn, fresh.drawn)
                    << "here: " << got.run.message.toStdString() << "\n  fresh: " << fresh.message.toStdString();
                QRect where;
                // A refused run draws nothing: the canvas keeps whatever was on show before.
                const bool bothDrew = got.run.drawn && fresh.drawn;
                const int pixels = bothDrew ? differentPixels(got.run.picture, fresh.picture, &where) : 0;
                EXPECT_EQ(pixels, 0) << "the picture differs in (" << where.x() << ", " << where.y() << ") "
                                     << where.width() << " x " << where.height();
                const std::string quantities = got.run.drawn && fresh.drawn ? quantityDifferences(fresh, got.run) : "";
                EXPECT_EQ(quantities, "") << "the run computed with other quantities";
                same = same && got.run.drawn == fresh.drawn && pixels == 0 && quantities.empty();
            }
            EXPECT_EQ(got.saveFault, "") << "the save";
            const std::string readFault = got.saved ? readBack(*got.saved) : "";
            EXPECT_EQ(readFault, "") << "the file read back";
            same = same && got.saveFault.empty() && readFault.empty();
            if (!same) return false;
        }
        return true;
    }

    bool sequence(unsigned seed, int count)
    {
        std::mt19937 rng(seed), afterRun(seed + 85);
        std::vector<Step> queued;
        lastSaved.clear();
        return walk("seed " + std::to_string(seed), count, [&] {
            if (!queued.empty()) {
                const Step s = queued.front();
                queued.erase(queued.begin());
                return s;
            }
            Step s;
            if (const auto a = nextAfterRun(afterRun)) s = *a;
            else s = next(rng);
            if (s.kind == Kind::Zoom) {
                // The graph run first; the zoom is typed after its run.
                queued.push_back({Kind::Zoom, {}, s.text, {}});
                s = {Kind::SelectRun, s.graph, {}, {}};
            }
            if (savedAfter(s.kind) || (!queued.empty() && queued.back().kind == Kind::Zoom))
                queued.push_back({Kind::Save, {}, {}, {}});
            return s;
        });
    }

    bool given(const std::string& name, const std::vector<Step>& steps)
    {
        std::size_t i = 0;
        return walk(name, int(steps.size()), [&] { return steps[i++]; });
    }
};

class RandomSeeds : public RandomSequences, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomSeeds, EveryStepAsInAFreshWindow) { sequence(GetParam(), 10); }

INSTANTIATE_TEST_SUITE_P(FixedSeeds, RandomSeeds, ::testing::Values(1u, 2u, 3u, 4u, 10u),
                         [](const ::testing::TestParamInfo<unsigned>& i) { return "Seed" + std::to_string(i.param); });

// Any number of seeds: SEQUENCE_SEEDS="first count" (e.g. "100 50"), SEQUENCE_STEPS the steps of
// each (12 unless given).
TEST_F(RandomSequences, SeedsFromTheEnvironment)
{
    const char* seeds = std::getenv("SEQUENCE_SEEDS");
    if (!seeds) GTEST_SKIP() << "SEQUENCE_SEEDS not set";
    unsigned first = 0, count = 0;
    if (std::sscanf(seeds, "%u %u", &first, &count) < 1) FAIL() << "SEQUENCE_SEEDS: " << seeds;
    if (count == 0) count = 1;
    const char* stepsText = std::getenv("SEQUENCE_STEPS");
    const int steps = stepsText ? std::atoi(stepsText) : 12;
    for (unsigned seed = first; seed < first + count; ++seed)
        std::printf("[ seed    ] %u %s\n", seed, sequence(seed, steps) ? "as in a fresh window" : "differs");
}

// The faults these sequences were met with, each as it was met.
Step pick(const char* graph) { return {Kind::Select, graph, {}, {}}; }
Step runOf(const char* graph) { return {Kind::SelectRun, graph, {}, {}}; }
Step newPlot() { return {Kind::Run, {}, {}, {}}; }
Step menu(Kind k, const char* item) { return {k, {}, item, {}}; }

struct GivenRow {
    const char* name;
    std::vector<Step> steps;
};

const std::vector<GivenRow> kGivenRows = {
    // A graph only chosen has set up the boxes for itself: the graph chosen after it writes its
    // own defaults, as after a graph run.
    {"SweepAfterAGraphOnlyChosen",
     {runOf("Qext/Qsca/Qabs v. radius"), pick("Intensity v. scattering angle"), runOf("Qback v. radius")}},
    {"AngleGraphAfterAGraphOnlyChosen",
     {runOf("Intensity v. scattering angle"), pick("Intensity v. wavelength"), runOf("Intensity v. scattering angle")}},
    {"AngleGraphAfterAMapOnlyChosen",
     {runOf("Intensity v. scattering angle"), pick("Map: angle v. radius"), runOf("Intensity v. scattering angle")}},
    // A refused run takes nothing the user chose: the beam stays for the next graph.
    {"BeamAfterARefusedRun",
     {{Kind::BeamOn, {}, {}, {}}, runOf("Albedo v. radius"), runOf("Intensity v. scattering angle")}},
    // After a sweep "Monodisperse" is marked (the sweeps compute one size), and nothing of the
    // distribution is shown beside it.
    {"OneSizeAfterASweep", {{Kind::Disperse, {}, {}, {}}, pick("Qext/Qsca/Qabs v. radius")}},
    {"OneSizeAfterAMap", {{Kind::Disperse, {}, {}, {}}, pick("Map: angle v. radius")}},
    // A map that fixes the sphere's material evaluates it at the wavelength typed after it, and
    // calls the medium it varies "Variable".
    {"MapOverTheMediumAtANewWavelength",
     {runOf("Map: angle v. RI of medium"), {Kind::Wavelength, {}, "0.5", {}}, newPlot()}},
    // The graphs that fix the sphere give the material chosen back to the next graph.
    {"SweepAfterTheIndexGraph",
     {menu(Kind::Medium, "mnuRI_IAPWS2"), runOf("Intensity v. refractive index"), runOf("Qext/Qsca/Qabs v. radius")}},
    // The graph over the sphere's index steps its real part also with a material chosen on it.
    {"WaterChosenOnTheIndexGraph", {pick("Intensity v. refractive index"), menu(Kind::Sphere, "mnuRI_IAPWS"), newPlot()}},
    {"WavelengthGraphAfterTheMobiusMap",
     {{Kind::Special, {}, {}, {}},
      runOf("Map: Mobius shift v. h & az"),
      {Kind::Special, {}, {}, {}},
      runOf("Intensity v. wavelength")}},
    // A sweep in logarithmic steps leaves its mark: the angle map after it takes its step box as its
    // angular resolution.
    {"AngleMapAfterALogarithmicSweep",
     {{Kind::LogSteps, "Intensity v. radius", "on", {}}, runOf("Map: angle v. RI of sphere")}},
    // A refused run over many wavelengths offers no sky.
    {"NoSkyAfterARefusedRun",
     {{Kind::Colours, {}, "100", {}}, {Kind::Radius, {}, "30000", {}}, newPlot(), {Kind::Simulation, {}, {}, {}}}},
    // A graph whose axis top is fixed records its own data's greatest value, not the one the
    // graph before it left: New plot on the file's settings gives the same file.
    {"AxisTopFixedAfterASweep",
     {runOf("Qext/Qsca/Qabs v. wavelength"), runOf("Asymmetry g v. radius"), {Kind::Save, {}, {}, {}}}},
    // A map has no y data limits of its own: its file carries none of the graph before it.
    // The scattered power's band of angles is not in its file: the reading window's set-up writes it.
    {"ScatteredPowerReadBack", {runOf("Scattered power v. radius"), {Kind::Save, {}, {}, {}}}},
    {"MapAfterASweep",
     {runOf("Qext/Qsca/Qabs v. wavelength"), runOf("Map: angle v. radius"), {Kind::Save, {}, {}, {}}}},
    // A file read takes none of the lists and units the graph before it made its own: the
    // efficiency graphs' polarisation, the watts of an intensity sweep.
    {"AngleFileReadAfterAnEfficiencyGraph",
     {runOf("Intensity v. scattering angle"),
      {Kind::Save, {}, {}, {}},
      pick("Qback v. radius"),
      {Kind::Read, {}, "step1", {}},
      {Kind::Save, {}, {}, {}}}},
    // A beam's grid is the whole circle: the zoomed graphs normalised over 0 to 180 degrees keep
    // that half, and divide by its points, in the saving window, the reading one and a new run.
    {"ZoomedPhaseFunctionOfABeam",
     {{Kind::BeamOn, {}, {}, {}}, runOf("Phase function"), {Kind::Zoom, {}, "144", {}}, {Kind::Save, {}, {}, {}}}},
    {"ZoomedCpdfOfABeam",
     {{Kind::BeamOn, {}, {}, {}}, runOf("CPDF"), {Kind::Zoom, {}, "144", {}}, {Kind::Save, {}, {}, {}}}},
    // The maps of one sphere over its index take its radius from the angle box: their report
    // names that size, not the hidden size box's typed before.
    {"IndexMapReportAfterARadiusTyped",
     {{Kind::Radius, {}, "0.8", {}}, runOf("Map: angle v. RI of sphere"), {Kind::Save, {}, {}, {}}}},
    {"AngleFileReadAfterAWattsSweep",
     {runOf("Intensity v. scattering angle"),
      {Kind::Save, {}, {}, {}},
      runOf("Intensity v. radius"),
      {Kind::Read, {}, "step1", {}},
      {Kind::Save, {}, {}, {}}}},
};

class GivenSequences : public RandomSequences, public ::testing::WithParamInterface<GivenRow> {};

TEST_P(GivenSequences, EveryStepAsInAFreshWindow) { given(GetParam().name, GetParam().steps); }

INSTANTIATE_TEST_SUITE_P(AsMet, GivenSequences, ::testing::ValuesIn(kGivenRows),
                         [](const ::testing::TestParamInfo<GivenRow>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace e2e
