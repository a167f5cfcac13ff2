// "Stop calculation" in every kind of long run, on the real window: each row starts a run far
// too long to finish while the test lasts, presses Stop at its first progress step and answers
// Yes. The run must then end with only a small share of its work done (read from the run's own
// counters), the inputs free again, the graph marked as not matching the inputs, and nothing of
// the run shown as if it had finished.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "app/App.h"
#include "app/Widgets.h"
#include "beam/Beam.h"
#include "files/Files.h"
#include "fixture.h"
#include "run/Codes.h"
#include "run/Run.h"
#include "simulation/Simulation.h"
#include "simulation/Window.h"
#include "stop_probe.h"
#include "timedomain/Dialogs.h"

namespace e2e {
namespace {

class StopRuns;

struct StopRow {
    const char* name;
    void (*setUp)(StopRuns&);          // the inputs of a run long enough to be stopped
    bool (*partWay)(const StopRuns&);  // the run has come far enough to press Stop
    void (*go)(StopRuns&);             // starts the run; returns when it has ended
    void (*unfinished)(StopRuns&);     // what the run leaves is not shown as complete
    // The share of the run's work done so far, 0 to 1, from the run's own counters; null where
    // the run has none that a stop leaves as it was (the wavelength and Lee-diagram loops run
    // their counters to the end): there the yields after the stop tell the work done.
    double (*share)(const StopRuns&) = nullptr;
    int setupStateAfter = app::RecalcNeeded;
    // The sky window's drawing is not a calculation: the main window's Stop button is not shown
    // for it, so the button's handler is run directly.
    bool stopButtonShown = true;
};

class StopRuns : public Session, public ::testing::WithParamInterface<const StopRow*> {
public:
    using Session::choose;
    using Session::dialogs;
    using Session::type;
    using Session::w;

    QTemporaryDir dir;
    QString batchOut;
    bool drawn = true;  // what the sky drawing returned

    void setStep(const QString& step) { setListText(w->cboStep, step); }
    void range(const QString& lo, const QString& hi, const QString& step)
    {
        type(w->txtXmin, lo);
        type(w->txtXmax, hi);
        setStep(step);
    }
    void newPlot()
    {
        w->SetupState = app::RecalcNeeded;
        w->cmdNewPlot->click();
    }
    // The progress bar has grown: the run is under way whatever the speed of the machine.
    bool progressed(float percent) const { return w->RunInProgress && w->ProgressDrawn >= percent; }
    bool columnsPast(int column) const { return w->ColumnLoop >= column && !w->cmdStop->isHidden(); }
    double percentDone() const { return w->ProgressPercent / 100.0; }
    double columnsDone() const { return w->NumColumns > 0 ? w->ColumnLoop / w->NumColumns : 1; }
    void impulseRun(const QString& from, const QString& to, const QString& step)
    {
        impulseGraph("1024", "10");
        type(w->txtF9_step, "100");
        range(from, to, step);
    }
    void expectNoImpulseMaps()
    {
        EXPECT_EQ(w->ImpulseReady, 0);
        for (const run::FloatGrid* g : {&w->MapPerp, &w->MapPar, &w->MapPerpG, &w->MapParG})
            for (float v : g->data) ASSERT_EQ(v, 0.f);
    }
    // A very large water drop over every angle: some 135000 terms for each of 18001 angles.
    void largeDrop()
    {
        type(w->txtRadius, "14000");
        range("0", "180", "0.01");
    }
};

// A run of the angle graph, a sweep, a distribution or the colour work: its progress in percent.
double percent(const StopRuns& t) { return t.percentDone(); }
double columns(const StopRuns& t) { return t.columnsDone(); }

const StopRow kStopRows[] = {
    {"AngleGraph", [](StopRuns& t) { t.largeDrop(); }, [](const StopRuns& t) { return t.progressed(2); },
     [](StopRuns& t) { t.newPlot(); }, [](StopRuns& t) { EXPECT_FALSE(t.w->RunCompleted); }, percent},
    // Curves added to a finished graph: the run stopped is the added one.
    {"Overplot",
     [](StopRuns& t) {
         t.newPlot();
         ASSERT_EQ(t.w->SetupState, app::GraphCurrent);
         ASSERT_TRUE(t.w->cmdOverPlot->isEnabled());
         t.largeDrop();
     },
     [](const StopRuns& t) { return t.progressed(2); }, [](StopRuns& t) { t.w->cmdOverPlot->click(); },
     [](StopRuns& t) { EXPECT_FALSE(t.w->RunCompleted); }, percent},
    {"SizeSweep",
     [](StopRuns& t) {
         t.choose(t.w->cboGraph, QStringLiteral("Qext/Qsca/Qabs v. size x"));
         t.w->mnuXStepLog->setChecked(false);
         t.range("1", "100000", "1");
     },
     [](const StopRuns& t) { return t.w->RunInProgress && t.w->ProgressPercent >= 1; },
     [](StopRuns& t) { t.newPlot(); },
     [](StopRuns& t) {
         EXPECT_FALSE(t.w->RunCompleted);
         // The last point of the sweep was never reached.
         EXPECT_EQ(t.w->Curve1[std::size_t(t.w->XLast)], 0);
     },
     percent},
    {"SeveralWavelengths",
     [](StopRuns& t) {
         t.type(t.w->txtRadius, "1000");
         t.type(t.w->cboWave->lineEdit(), "1000");
     },
     [](const StopRuns& t) { return t.w->RunInProgress && t.w->WavelengthIndex >= 2; },
     [](StopRuns& t) { t.newPlot(); }, [](StopRuns& t) { EXPECT_FALSE(t.w->RunCompleted); }},
    // The chromaticity track is drawn by the completion of a finished run only.
    {"CiePlot",
     [](StopRuns& t) {
         t.choose(t.w->cboGraph, QStringLiteral("CIE plot"));
         t.type(t.w->txtRadius, "1000");
         t.type(t.w->cboWave->lineEdit(), "1000");
     },
     [](const StopRuns& t) { return t.w->RunInProgress && t.w->WavelengthIndex >= 2; },
     [](StopRuns& t) { t.newPlot(); },
     [](StopRuns& t) {
         EXPECT_FALSE(t.w->RunCompleted);
         EXPECT_NE(t.w->CieMode, 2);
     }},
    {"SizeDistribution",
     [](StopRuns& t) {
         t.type(t.w->txtRadius, "2000");
         t.range("0", "180", "0.1");
         t.w->optDisp->click();
         const int i = t.w->cboDistrib->findText("Log-normal");
         ASSERT_GE(i, 0);
         t.w->cboDistrib->setCurrentIndex(i);
         emit t.w->cboDistrib->activated(i);
         t.w->cboN->setEditText("50");
         t.w->cboSD->setEditText("10");
     },
     [](const StopRuns& t) { return t.w->RunInProgress && t.w->SizeIndex >= 2; }, [](StopRuns& t) { t.newPlot(); },
     [](StopRuns& t) { EXPECT_FALSE(t.w->RunCompleted); },
     [](const StopRuns& t) { return t.w->NumSizes > 0 ? double(t.w->SizeIndex) / t.w->NumSizes : 1.0; }},
    {"LeeDiagram",
     [](StopRuns& t) {
         t.choose(t.w->cboGraph, QStringLiteral("Lee diagram: radius"));
         t.type(t.w->txtRadius, "100");
         t.type(t.w->txtRmax, "2000");
         t.type(t.w->txtRstep, "400");
         t.range("0", "180", "0.5");
     },
     [](const StopRuns& t) { return t.columnsPast(2); }, [](StopRuns& t) { t.newPlot(); },
     [](StopRuns& t) { EXPECT_FALSE(t.w->RunCompleted); }},
    {"AngleMap",
     [](StopRuns& t) {
         t.choose(t.w->cboGraph, QStringLiteral("Map: angle v. radius"));
         t.type(t.w->txtF9_min, "100");
         t.type(t.w->txtF9_max, "2000");
         t.type(t.w->txtF9_step, "500");
         t.range("0", "180", "0.5");
     },
     [](const StopRuns& t) { return t.columnsPast(2); }, [](StopRuns& t) { t.newPlot(); },
     [](StopRuns& t) { EXPECT_FALSE(t.w->RunCompleted); }, columns},
    {"EfficiencyMap",
     [](StopRuns& t) {
         t.choose(t.w->cboGraph, QStringLiteral("Map: Q v. RI & size x"));
         t.type(t.w->txtF9_min, "1.1");
         t.type(t.w->txtF9_max, "1.5");
         t.type(t.w->txtF9_step, "500");
         t.type(t.w->txtF9_fixed, "0");
         t.type(t.w->txtRefractMedium, "1");
         t.range("1", "10000", "10");
     },
     [](const StopRuns& t) { return t.columnsPast(2); }, [](StopRuns& t) { t.newPlot(); },
     [](StopRuns& t) { EXPECT_FALSE(t.w->RunCompleted); }, columns},
    {"GaussianBeam",
     [](StopRuns& t) {
         t.type(t.w->txtRadius, "300");
         beam::mnuGaussian_Click(*t.w);
         ASSERT_TRUE(t.w->mnuGaussian->isChecked());
     },
     [](const StopRuns& t) { return t.progressed(2); }, [](StopRuns& t) { t.newPlot(); },
     [](StopRuns& t) { EXPECT_FALSE(t.w->RunCompleted); }, percent},
    {"ImpulseResponse", [](StopRuns& t) { t.impulseRun("0", "180", "0.1"); },
     [](const StopRuns& t) { return t.columnsPast(t.w->ImpulseFirstIndex + 2); }, [](StopRuns& t) { t.newPlot(); },
     [](StopRuns& t) {
         EXPECT_FALSE(t.w->RunCompleted);
         t.expectNoImpulseMaps();
     },
     [](const StopRuns& t) {
         const double span = t.w->ImpulseLastIndex - t.w->ImpulseFirstIndex;
         return span > 0 ? (t.w->ColumnLoop - t.w->ImpulseFirstIndex) / span : 1.0;
     }},
    // The time passes come after the last frequency column; with "Time plot" ticked a finished
    // run offers the time-delay overlays, which a stopped one must not.
    {"TimePlot",
     [](StopRuns& t) {
         for (int key : t.w->ExpertKeyTable) {
             int k = key, s = 0;
             app::Form_KeyDown(*t.w, k, s);
         }
         t.impulseRun("0", "180", "0.1");
         ASSERT_TRUE(t.w->dlogImpulse->chkTimeDelay->isChecked());
     },
     [](const StopRuns& t) { return t.w->RunInProgress && t.w->ColumnLoop > t.w->ImpulseLastIndex; },
     [](StopRuns& t) { t.newPlot(); },
     [](StopRuns& t) {
         EXPECT_FALSE(t.w->RunCompleted);
         t.expectNoImpulseMaps();
         EXPECT_FALSE(t.w->dlogTimePlot->isVisible());
         for (const auto& c : t.dialogs->calls) EXPECT_NE(c.dialog, t.w->dlogTimePlot);
     }},
    {"BatchRun",
     [](StopRuns& t) {
         QFile f(t.dir.filePath("long.min"));
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("Orvalis 4200 batch file\r\nRadius, 14000\r\nrun\r\nStop\r\n");
         f.close();
         t.range("0", "180", "0.01");
         t.batchOut = t.dir.filePath("long.mut");
         t.dialogs->fileAnswers = {f.fileName(), t.batchOut};
     },
     [](const StopRuns& t) { return t.progressed(2); }, [](StopRuns& t) { files::mnuBatchFile_Click(*t.w); },
     [](StopRuns& t) {
         EXPECT_FALSE(t.w->RunCompleted);
         EXPECT_FALSE(t.w->BatchRunning);
         EXPECT_FALSE(t.w->mnuBatchFile->isChecked());
         QFile f(t.batchOut);
         ASSERT_TRUE(f.open(QIODevice::ReadOnly));
         EXPECT_TRUE(f.readAll().contains("\r\nCalculation stopped\r\n"));
     },
     percent},
    // The graph in the main window is untouched by the drawing and stays current.
    {"SkyDrawing",
     [](StopRuns& t) {
         t.type(t.w->txtRadius, "500");
         t.type(t.w->cboWave->lineEdit(), "30");
         t.range("130", "145", "0.05");
         t.newPlot();
         ASSERT_EQ(t.w->SetupState, app::GraphCurrent);
         t.w->cmdSimulation->click();
         ASSERT_TRUE(t.w->Form2->isVisible());
         app::SetText(t.w->cboPoint, "Anti-solar point");
         app::SetText(t.w->cboView, "Equidistant fisheye");
         app::SetText(t.w->cboScale, "90");
     },
     [](const StopRuns& t) { return t.w->SkyDrawing; }, [](StopRuns& t) { t.drawn = simulation::SimPlot2(*t.w); },
     [](StopRuns& t) {
         EXPECT_FALSE(t.drawn);
         EXPECT_FALSE(t.w->SkyDrawing);
         EXPECT_TRUE(t.w->cmdSimPlot->isEnabled());
         // A stop belongs to the drawing it ended: the next drawing can be stopped as well, at
         // its first row, and it draws no row after that.
         e2e::StopProbe again(*t.w, [&] { return t.w->SkyDrawing; });
         EXPECT_FALSE(simulation::SimPlot2(*t.w));
         again.end();
         EXPECT_TRUE(again.stopped);
         EXPECT_LE(again.yieldsAfterStop, 1);
     },
     nullptr, app::GraphCurrent, false},
};

TEST_P(StopRuns, EndsAtOnceWithTheWorkUndoneUnlockedAndUnfinished)
{
    const StopRow& r = *GetParam();
    start();
    r.setUp(*this);
    if (HasFatalFailure()) return;
    dialogs->calls.clear();

    bool buttonShown = false;
    e2e::StopProbe probe(
        *w, [&] { return r.partWay(*this); }, [&] { return r.share ? r.share(*this) : 0.0; });
    // Every row allows three yields after the stop and a twentieth of its work: a run far
    // beyond either has ignored the stop.
    probe.giveUpAfter = 50;
    if (r.share) probe.giveUpShare = 0.1;
    probe.press = [&] {
        buttonShown = w->cmdStop->isVisibleTo(w.get()) && w->cmdStop->isEnabled();
        dialogs->msgBoxAnswers.push_back(platform::vbYes);
        if (r.stopButtonShown) w->cmdStop->click();
        else run::cmdStop_Click(*w);
    };
    r.go(*this);
    probe.end();

    if (!probe.stopped)
        for (const auto& m : dialogs->messages())
            ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
    ASSERT_TRUE(probe.stopped) << "the run ended without letting Stop in";
    EXPECT_EQ(buttonShown, r.stopButtonShown);
    // The run was stopped at its start, and it did next to nothing after the stop.
    if (r.share) {
        EXPECT_LT(probe.shareAtStop, 0.1) << "the run is too short to show a stop";
        EXPECT_LT(probe.goneOn(), 0.05) << "the run went on after the stop";
    }
    EXPECT_LE(probe.yieldsAfterStop, 3) << "the run went on after the stop";
    std::printf("[ figure ] %s: %.4f of the work done at the stop, %.4f at the end, %d yields after it\n", r.name,
                probe.shareAtStop, probe.shareSeen, probe.yieldsAfterStop);
    int asked = 0;
    for (const auto& m : dialogs->messages()) {
        if (m.prompt == "Do you want to stop the calculation?") ++asked;
        // A run this long is announced; the default answer goes on with it.
        else if (m.title == "Long calculation !") continue;
        else ADD_FAILURE() << "unexpected message " << m.title.toStdString() << ": " << m.prompt.toStdString();
    }
    EXPECT_EQ(asked, 1);

    EXPECT_EQ(w->SetupState, r.setupStateAfter);
    e2e::expectFreeAfterStop(*w, r.setupStateAfter == app::RecalcNeeded);
    r.unfinished(*this);
}

INSTANTIATE_TEST_SUITE_P(Families, StopRuns, ::testing::ValuesIn(RowsOf(kStopRows)), RowName<StopRow>);

}  // namespace
}  // namespace e2e
