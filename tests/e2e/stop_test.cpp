// "Stop calculation" in every kind of long run, on the real window: each row starts a run that
// would take seconds, presses Stop part-way and answers Yes, and then the run must be over within
// a second, the inputs free again, the graph marked as not matching the inputs, and nothing of
// the run shown as if it had finished.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include "app/App.h"
#include "app/Widgets.h"
#include "beam/Beam.h"
#include "files/Files.h"
#include "fixture.h"
#include "run/Codes.h"
#include "run/Run.h"
#include "simulation/Simulation.h"
#include "simulation/Window.h"
#include "timedomain/Dialogs.h"

namespace e2e {
namespace {

class StopRuns;

struct Row {
    const char* name;
    void (*setUp)(StopRuns&);          // the inputs of a run long enough to be stopped
    bool (*partWay)(const StopRuns&);  // the run has come far enough to press Stop
    void (*go)(StopRuns&);             // starts the run; returns when it has ended
    void (*unfinished)(StopRuns&);     // what the run leaves is not shown as complete
    int setupStateAfter = app::RecalcNeeded;
    // The sky window's drawing is not a calculation: the main window's Stop button is not shown
    // for it, so the button's handler is run directly.
    bool stopButtonShown = true;
};

class StopRuns : public Session, public ::testing::WithParamInterface<const Row*> {
public:
    using Session::choose;
    using Session::dialogs;
    using Session::type;
    using Session::w;

    QElapsedTimer sinceStart;
    QTemporaryDir dir;
    QString batchOut;
    bool drawn = true;  // what the sky drawing returned

    void setStep(const QString& step)
    {
        QComboBox* c = w->cboStep;
        if (c->isEditable()) {
            c->setEditText(step);
        } else {
            if (c->findText(step) < 0) c->addItem(step);
            c->setCurrentIndex(c->findText(step));
        }
    }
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
    void impulseRun(const QString& from, const QString& to, const QString& step)
    {
        choose(w->cboGraph, QStringLiteral("Impulse response"));
        timedomain::dlogImpulse* d = w->dlogImpulse;
        d->txtWavelength->setText("0.65");
        choose(d->cboFFT, "1024");
        d->OKButton->click();
        type(w->txtRefractMedium, "1");
        type(w->txtRadius, "10");
        type(w->txtF9_step, "100");
        range(from, to, step);
    }
    void expectNoImpulseMaps()
    {
        EXPECT_EQ(w->ImpulseReady, 0);
        for (const run::FloatGrid* g : {&w->MapPerp, &w->MapPar, &w->MapPerpG, &w->MapParG})
            for (float v : g->data) ASSERT_EQ(v, 0.f);
    }
    // A large water drop over every angle: a hundred thousand terms for 18001 angles.
    void largeDrop()
    {
        type(w->txtRadius, "10000");
        range("0", "180", "0.01");
    }
};

const Row kRows[] = {
    {"AngleGraph", [](StopRuns& t) { t.largeDrop(); }, [](const StopRuns& t) { return t.progressed(4); },
     [](StopRuns& t) { t.newPlot(); }, [](StopRuns& t) { EXPECT_FALSE(t.w->RunCompleted); }},
    // Curves added to a finished graph: the run stopped is the added one.
    {"Overplot",
     [](StopRuns& t) {
         t.newPlot();
         ASSERT_EQ(t.w->SetupState, app::GraphCurrent);
         ASSERT_TRUE(t.w->cmdOverPlot->isEnabled());
         t.largeDrop();
     },
     [](const StopRuns& t) { return t.progressed(4); }, [](StopRuns& t) { t.w->cmdOverPlot->click(); },
     [](StopRuns& t) { EXPECT_FALSE(t.w->RunCompleted); }},
    {"SizeSweep",
     [](StopRuns& t) {
         t.choose(t.w->cboGraph, QStringLiteral("Qext/Qsca/Qabs v. size x"));
         t.w->mnuXStepLog->setChecked(false);
         t.range("1", "10000", "1");
     },
     [](const StopRuns& t) { return t.w->RunInProgress && t.w->SweepLoop >= 50; }, [](StopRuns& t) { t.newPlot(); },
     [](StopRuns& t) {
         EXPECT_FALSE(t.w->RunCompleted);
         // The last point of the sweep was never reached.
         EXPECT_EQ(t.w->Curve1[std::size_t(t.w->XLast)], 0);
     }},
    {"SeveralWavelengths",
     [](StopRuns& t) {
         t.type(t.w->txtRadius, "100");
         t.type(t.w->cboWave->lineEdit(), "1000");
     },
     [](const StopRuns& t) { return t.w->RunInProgress && t.w->WavelengthIndex >= 3; },
     [](StopRuns& t) { t.newPlot(); }, [](StopRuns& t) { EXPECT_FALSE(t.w->RunCompleted); }},
    // The chromaticity track is drawn by the completion of a finished run only.
    {"CiePlot",
     [](StopRuns& t) {
         t.choose(t.w->cboGraph, QStringLiteral("CIE plot"));
         t.type(t.w->cboWave->lineEdit(), "1000");
     },
     [](const StopRuns& t) { return t.w->RunInProgress && t.w->WavelengthIndex >= 3; },
     [](StopRuns& t) { t.newPlot(); },
     [](StopRuns& t) {
         EXPECT_FALSE(t.w->RunCompleted);
         EXPECT_NE(t.w->CieMode, 2);
     }},
    {"SizeDistribution",
     [](StopRuns& t) {
         t.type(t.w->txtRadius, "200");
         t.range("0", "180", "0.1");
         t.w->optDisp->click();
         const int i = t.w->cboDistrib->findText("Log-normal");
         ASSERT_GE(i, 0);
         t.w->cboDistrib->setCurrentIndex(i);
         emit t.w->cboDistrib->activated(i);
         t.w->cboN->setEditText("50");
         t.w->cboSD->setEditText("10");
     },
     [](const StopRuns& t) { return t.w->RunInProgress && t.w->SizeIndex >= 3; }, [](StopRuns& t) { t.newPlot(); },
     [](StopRuns& t) { EXPECT_FALSE(t.w->RunCompleted); }},
    {"LeeDiagram",
     [](StopRuns& t) {
         t.choose(t.w->cboGraph, QStringLiteral("Lee diagram: radius"));
         t.type(t.w->txtRadius, "10");
         t.type(t.w->txtRmax, "50");
         t.type(t.w->txtRstep, "50");
         t.range("0", "180", "0.5");
     },
     [](const StopRuns& t) { return t.columnsPast(3); }, [](StopRuns& t) { t.newPlot(); },
     [](StopRuns& t) { EXPECT_FALSE(t.w->RunCompleted); }},
    {"AngleMap",
     [](StopRuns& t) {
         t.choose(t.w->cboGraph, QStringLiteral("Map: angle v. radius"));
         t.type(t.w->txtF9_min, "10");
         t.type(t.w->txtF9_max, "50");
         t.type(t.w->txtF9_step, "40");
         t.range("0", "180", "0.5");
     },
     [](const StopRuns& t) { return t.columnsPast(10); }, [](StopRuns& t) { t.newPlot(); },
     [](StopRuns& t) { EXPECT_FALSE(t.w->RunCompleted); }},
    {"EfficiencyMap",
     [](StopRuns& t) {
         t.choose(t.w->cboGraph, QStringLiteral("Map: Q v. RI & size x"));
         t.type(t.w->txtF9_min, "1.1");
         t.type(t.w->txtF9_max, "1.5");
         t.type(t.w->txtF9_step, "40");
         t.type(t.w->txtF9_fixed, "0");
         t.type(t.w->txtRefractMedium, "1");
         t.range("1", "100", "10");
     },
     [](const StopRuns& t) { return t.columnsPast(10); }, [](StopRuns& t) { t.newPlot(); },
     [](StopRuns& t) { EXPECT_FALSE(t.w->RunCompleted); }},
    {"GaussianBeam",
     [](StopRuns& t) {
         t.type(t.w->txtRadius, "200");
         beam::mnuGaussian_Click(*t.w);
         ASSERT_TRUE(t.w->mnuGaussian->isChecked());
     },
     [](const StopRuns& t) { return t.progressed(4); }, [](StopRuns& t) { t.newPlot(); },
     [](StopRuns& t) { EXPECT_FALSE(t.w->RunCompleted); }},
    {"ImpulseResponse", [](StopRuns& t) { t.impulseRun("85", "95", "0.5"); },
     [](const StopRuns& t) { return t.columnsPast(t.w->ImpulseFirstIndex + 5); }, [](StopRuns& t) { t.newPlot(); },
     [](StopRuns& t) {
         EXPECT_FALSE(t.w->RunCompleted);
         t.expectNoImpulseMaps();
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
         f.write("Orvalis 4200 batch file\r\nRadius, 10000\r\nrun\r\nStop\r\n");
         f.close();
         t.range("0", "180", "0.01");
         t.batchOut = t.dir.filePath("long.mut");
         t.dialogs->fileAnswers = {f.fileName(), t.batchOut};
     },
     [](const StopRuns& t) { return t.progressed(4); }, [](StopRuns& t) { files::mnuBatchFile_Click(*t.w); },
     [](StopRuns& t) {
         EXPECT_FALSE(t.w->RunCompleted);
         EXPECT_FALSE(t.w->BatchRunning);
         EXPECT_FALSE(t.w->mnuBatchFile->isChecked());
         QFile f(t.batchOut);
         ASSERT_TRUE(f.open(QIODevice::ReadOnly));
         EXPECT_TRUE(f.readAll().contains("\r\nCalculation stopped\r\n"));
     }},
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
         // A stop belongs to the drawing it ended: the next drawing can be stopped as well.
         // The stop is pressed once the rows are being drawn, however quickly they come.
         QElapsedTimer again;
         QTimer poll;
         poll.setInterval(1);
         QObject::connect(&poll, &QTimer::timeout, t.w.get(), [&] {
             if (!t.w->SkyDrawing || again.isValid()) return;
             again.start();
             run::cmdStop_Click(*t.w);
         });
         poll.start();
         EXPECT_FALSE(simulation::SimPlot2(*t.w));
         ASSERT_TRUE(again.isValid());
         EXPECT_LT(again.elapsed(), 1000);
     },
     app::GraphCurrent, false},
};

TEST_P(StopRuns, EndsWithinASecondUnlockedAndUnfinished)
{
    const Row& r = *GetParam();
    start();
    r.setUp(*this);
    if (HasFatalFailure()) return;
    dialogs->calls.clear();

    qint64 stoppedAt = -1;
    bool buttonShown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, w.get(), [&] {
        if (stoppedAt >= 0 || !r.partWay(*this)) return;
        buttonShown = w->cmdStop->isVisibleTo(w.get()) && w->cmdStop->isEnabled();
        stoppedAt = sinceStart.elapsed();
        dialogs->msgBoxAnswers.push_back(platform::vbYes);
        if (r.stopButtonShown) w->cmdStop->click();
        else run::cmdStop_Click(*w);
    });
    poll.start(0);
    sinceStart.start();
    r.go(*this);
    const qint64 endedAt = sinceStart.elapsed();
    poll.stop();

    if (stoppedAt < 0)
        for (const auto& m : dialogs->messages())
            ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
    ASSERT_GE(stoppedAt, 0) << "the run ended after " << endedAt << " ms without letting Stop in";
    EXPECT_EQ(buttonShown, r.stopButtonShown);
    EXPECT_LT(endedAt - stoppedAt, 1000);
    std::printf("[ figure ] %s: stopped at %lld ms, ended %lld ms later\n", r.name, (long long)stoppedAt,
                (long long)(endedAt - stoppedAt));
    int asked = 0;
    for (const auto& m : dialogs->messages()) {
        if (m.prompt == "Do you want to stop the calculation?") ++asked;
        else ADD_FAILURE() << "unexpected message " << m.title.toStdString() << ": " << m.prompt.toStdString();
    }
    EXPECT_EQ(asked, 1);

    EXPECT_FALSE(w->RunInProgress);
    EXPECT_EQ(w->LockDepth, 0);
    for (QWidget* c :
         std::initializer_list<QWidget*>{w->cmdNewPlot, w->cboGraph, w->cboType, w->txtRadius, w->txtLambda, w->txtXmin,
                                         w->txtXmax, w->cboStep, w->txtRefractReal, w->cmdDefault, w->cmdExit})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_TRUE(w->cmdStop->isHidden());
    EXPECT_EQ(w->SetupState, r.setupStateAfter);
    if (r.setupStateAfter == app::RecalcNeeded) {
        // Nothing offers the partial results for more: no sky from half the colour sums, no
        // Fourier spectrum of a curve or map cut short.
        EXPECT_TRUE(w->cmdSimulation->isHidden());
        EXPECT_FALSE(w->mnuFFT->isVisible() && w->mnuFFT->isEnabled());
    }
    r.unfinished(*this);
}

INSTANTIATE_TEST_SUITE_P(Families, StopRuns, ::testing::ValuesIn([] {
                             std::vector<const Row*> rows;
                             for (const Row& r : kRows) rows.push_back(&r);
                             return rows;
                         }()),
                         [](const ::testing::TestParamInfo<const Row*>& i) { return std::string(i.param->name); });

}  // namespace
}  // namespace e2e
