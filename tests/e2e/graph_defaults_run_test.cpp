// Every graph of the start-up list, chosen in a fresh window and run with the defaults its
// set-up wrote: the run's own checks accept them. A long run is stopped as soon as it has made
// its first progress step (the checks are behind it by then), so the table stays cheap; only
// the messages shown before the run got going count as refusals.

#include "fixture.h"

#include <QAction>
#include <QTimer>

#include <cstdint>
#include <string>
#include <vector>

#include "app/State.h"
#include "app/Widgets.h"
#include "run/Run.h"

namespace e2e {
namespace {

class GraphDefaults : public Session {
protected:
    // A fresh window as a user gets it.
    void freshWindow()
    {
        TearDown();
        SetUp();
        start();
    }
    // New plot; the messages shown before the run made its first progress step (or all of them
    // when the run ended without one).
    std::vector<platform::ScriptedDialogs::Call> refusalsOfNewPlot()
    {
        dialogs->calls.clear();
        size_t beforeStart = SIZE_MAX;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, w.get(), [&] {
            if (beforeStart != SIZE_MAX || !w->RunInProgress || w->ProgressDrawn < 1) return;
            beforeStart = dialogs->messages().size();
            run::cmdStop_Click(*w);
        });
        poll.start(0);
        w->cmdNewPlot->click();
        poll.stop();
        std::vector<platform::ScriptedDialogs::Call> m = dialogs->messages();
        if (beforeStart < m.size()) m.resize(beforeStart);
        return m;
    }
};

TEST_F(GraphDefaults, EveryGraphOfTheStartUpListRunsWithItsDefaults)
{
    start();
    const int n = w->cboGraph->count();
    ASSERT_GE(n, 57);
    for (int i = 0; i < n; ++i) {
        freshWindow();
        const QString graph = w->cboGraph->itemText(i);
        SCOPED_TRACE(graph.toStdString());
        w->cboGraph->setCurrentIndex(i);
        // Whatever the set-up itself asked (a dialog it shows) is not the run's refusal.
        dialogs->calls.clear();
        for (const auto& c : refusalsOfNewPlot())
            ADD_FAILURE() << "refused: \"" << c.prompt.toStdString() << "\" (" << c.title.toStdString() << ")";
    }
}

// The same for the graphs the special mode adds, each chosen in a fresh window with the mode on.
TEST_F(GraphDefaults, EveryGraphOfTheSpecialModeRunsWithItsDefaults)
{
    start();
    specialMode();
    const int first = w->cboGraph->findText("Internal field"), n = w->cboGraph->count();
    ASSERT_GE(first, 0);
    for (int i = first; i < n; ++i) {
        freshWindow();
        specialMode();
        const QString graph = w->cboGraph->itemText(i);
        SCOPED_TRACE(graph.toStdString());
        w->cboGraph->setCurrentIndex(i);
        dialogs->calls.clear();
        // The Lee diagrams over the Mobius shifts take the ray method (and with Airy theory the
        // real index) the user chooses; with the start-up method the check asks for one.
        const bool mobiusLee = graph.startsWith("Lee diagram: Mobius");
        const auto refusals = refusalsOfNewPlot();
        if (mobiusLee) {
            ASSERT_EQ(refusals.size(), 1u);
            EXPECT_EQ(refusals[0].prompt, QString("Mobius shifts are not valid for Mie calculations"));
            continue;
        }
        for (const auto& c : refusals)
            ADD_FAILURE() << "refused: \"" << c.prompt.toStdString() << "\" (" << c.title.toStdString() << ")";
    }
}

// The graphs against wavelength of the asymmetry and the albedo span 10 - 10000 nm where the
// material allows it, else the widest range inside the band of the model in use.
TEST_F(GraphDefaults, WavelengthRangeOfAsymmetryAndAlbedoLiesInTheMaterialsBand)
{
    struct Case {
        const char* model;  // the menu item chosen before the graph ("" the start-up water)
        double lo, hi;
    };
    const Case cases[] = {{"", 200, 2000}, {"Segelstein", 10, 10000}, {"Au", 188, 1937.49}};
    for (const char* graph : {"Asymmetry g v. wavelength", "Albedo v. wavelength"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(graph) + " " + c.model);
            freshWindow();
            if (std::string(c.model) == "Segelstein") w->mnuRI_Segelstein->trigger();
            if (std::string(c.model) == "Au") w->mnuRI_Au->trigger();
            choose(w->cboGraph, graph);
            EXPECT_DOUBLE_EQ(app::ValueOf(w->txtXmin), c.lo);
            EXPECT_DOUBLE_EQ(app::ValueOf(w->txtXmax), c.hi);
            EXPECT_TRUE(refusalsOfNewPlot().empty());
        }
    }
}

}  // namespace
}  // namespace e2e
