// A run computes with what was set when it started. Whatever the user does on the shown window
// at the run's half-way point (a material or the light chosen from the menus, a dialog's entry and
// OK, a map's range box typed, the size mode or the steps, a file read or saved, a batch run, the
// window closed), the finished run's results and the file saved right after it are those of the
// same run in a fresh window with the settings before the action; a save during the run is
// refused with a message and writes nothing. Each action is done as a user does it: a menu item
// only when its menus open and offer it, else by its key where it has one; a box typed only when
// it takes typing; a button pressed only when it can be.

#include "fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include "app/Widgets.h"
#include "beam/Dialogs.h"
#include "coated/Dialogs.h"
#include "files/Files.h"
#include "graph/Graph.h"
#include "graph/ImpulseWindow.h"
#include "stop_probe.h"

namespace e2e {
namespace {

enum class Kind { Sweep, Map, Lee, Spectral, Disperse, Beam, Coated };

enum class Act {
    Gold,       // Advanced > Refractive index > Sphere > Gold
    MediumAir,  // ... > Surrounding medium > Air
    Gaussian,   // Advanced > Illumination > Gaussian beam
    PlaneWave,  // ... > Plane wave
    CoatedOk,   // the coated-sphere dialog, open since before the run: core radius typed, OK
    BeamWaist,  // Gaussian beam chosen again, its waist typed in the dialog
    MapBox,     // the map's range maximum typed
    Diameter,   // Advanced > Radius or diameter > Diameter
    SizeX,      // ... > Size parameter x
    LogSteps,   // Advanced > Logarithmic steps
    Read,       // File > Read previous results (Ctrl+O)
    Save,       // File > Save results (Ctrl+S)
    SaveText,   // File > Save numerical results as text file (Ctrl+T)
    Batch,      // File > Batch file
    CloseBox,   // the window's close box, "No" to stopping the run
    CloseKey,   // Ctrl+X, "No" to stopping the run
};

struct LockRow {
    const char* name;
    Kind kind;
    Act act;
};

// The run's results as the window holds them: every curve and grid a run of these kinds fills.
struct Results {
    std::vector<double> values;
    bool operator==(const Results&) const = default;
};

// The shown window, the run's settings and the actions a user takes on it while a run goes.
class LockSession : public Session {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

    // A fresh window as a user gets it, shown.
    void freshWindow()
    {
        w.reset();
        dialogs->calls.clear();
        dialogs->msgBoxAnswers.clear();
        dialogs->fileAnswers.clear();
        dialogs->onModal = nullptr;
        Session::SetUp();
        startShown();
    }

    void settings(Kind k)
    {
        switch (k) {
            case Kind::Sweep:
                choose(w->cboGraph, "Qext/Qsca/Qabs v. radius");
                type(w->txtRadius, "1");
                type(w->txtRmax, "40");
                type(w->txtRstep, "600");
                break;
            case Kind::Map:
                choose(w->cboGraph, "Map: Q v. radius & wavelength");
                type(w->txtRadius, "1");
                type(w->txtRmax, "20");
                type(w->txtRstep, "40");
                break;
            case Kind::Lee:
                choose(w->cboGraph, "Lee diagram: radius");
                type(w->txtRadius, "10");
                type(w->txtRmax, "30");
                type(w->txtRstep, "20");
                break;
            case Kind::Spectral: setListText(w->cboWave, "60"); break;
            case Kind::Disperse:
                w->optDisp->click();
                setListText(w->cboN, "50");
                break;
            case Kind::Beam:
                type(w->txtRadius, "20");
                pick(w->mnuGaussian);
                break;
            case Kind::Coated:
                choose(w->cboType, "Coated sphere");
                choose(w->cboGraph, "Qext/Qsca/Qabs v. radius");
                type(w->txtRadius, "1");
                type(w->txtRmax, "20");
                type(w->txtRstep, "300");
                // Disperse and back: the dialog is shown beside the window, and stays open.
                w->optDisp->click();
                w->optMono->click();
                break;
        }
    }

    // Half the run's work done, by the run's own counters.
    bool halfWay(Kind k) const
    {
        switch (k) {
            case Kind::Sweep:
            case Kind::Coated:
            case Kind::Map:
            case Kind::Lee: return w->ColumnLoop >= (w->ColumnFirst + w->ColumnLast) / 2.0;
            case Kind::Spectral: return 2 * w->WavelengthIndex > w->NumWavelengths;
            case Kind::Disperse: return 2 * w->SizeIndex > w->NumSizes;
            case Kind::Beam: return w->ProgressPercent >= 50;
        }
        return false;
    }

    // Whether a user can reach a menu item: it is offered, and every menu on the way to it opens.
    static bool menuOpens(const QMenu* m)
    {
        if (!m->isEnabled()) return false;
        const QAction* a = m->menuAction();
        if (!a->isVisible() || !a->isEnabled()) return false;
        for (QObject* o : a->associatedObjects()) {
            if (qobject_cast<QMenuBar*>(o)) return true;
            if (auto* up = qobject_cast<QMenu*>(o); up && menuOpens(up)) return true;
        }
        return false;
    }
    static bool reachable(const QAction* a)
    {
        if (!a->isVisible() || !a->isEnabled()) return false;
        for (QObject* o : a->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o); m && menuOpens(m)) return true;
        return false;
    }
    // A menu item chosen from its menu, or by its key when the menu does not offer it.
    void pick(QAction* a)
    {
        if (reachable(a)) {
            a->trigger();
        } else if (!a->shortcut().isEmpty()) {
            pressKeys(a->shortcut());
        }
    }
    void pressKeys(const QKeySequence& keys)
    {
        QApplication::setActiveWindow(w.get());
        QTest::keySequence(w.get(), keys);
    }
    // A box typed into only when it takes typing; a button pressed only when it can be.
    static void typeIfOpen(QLineEdit* e, const QString& t)
    {
        if (e->isVisible() && e->isEnabled()) type(e, t);
    }

    Results results() const
    {
        Results r;
        auto add = [&r](const auto& v) { r.values.insert(r.values.end(), v.begin(), v.end()); };
        for (const auto* c :
             {&w->Curve0, &w->Curve1, &w->Curve2, &w->Curve3, &w->Curve4, &w->Curve5, &w->Curve6, &w->Curve7})
            add(*c);
        for (const auto* g : {&w->MapPerp, &w->MapPar, &w->MapPerpG, &w->MapParG, &w->MapPerpB, &w->MapParB})
            add(g->data);
        for (const auto* g : {&w->ColourSumPerp, &w->ColourSumPar}) add(g->data);
        r.values.push_back(w->QscaResult);
        return r;
    }

    // A report without its date line, which differs from save to save.
    static QByteArray undated(const QString& file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QList<QByteArray> lines = f.readAll().split('\n');
        lines.removeIf([](const QByteArray& l) { return l.startsWith("Date & Time: "); });
        return lines.join('\n');
    }

    // The results file and the text report of the window's run, as a user saves them.
    struct Saved {
        QByteArray file, report;
        int refusals = 0;
    };
    Saved saveBoth(const QString& stem)
    {
        Saved s;
        const std::size_t before = dialogs->messages().size();
        dialogs->fileAnswers.push_back(path(stem + ".mie"));
        pick(w->mnuSave);
        dialogs->fileAnswers.push_back(path(stem + ".txt"));
        pick(w->mnuSaveText);
        dialogs->fileAnswers.clear();
        s.file = undated(path(stem + ".mie"));
        s.report = undated(path(stem + ".txt"));
        s.refusals = int(dialogs->messages().size() - before);
        return s;
    }

    void act(Act a)
    {
        switch (a) {
            case Act::Gold: pick(w->mnuRI_Au); break;
            case Act::MediumAir: pick(w->mnuRI_Air2); break;
            case Act::Gaussian: pick(w->mnuGaussian); break;
            case Act::PlaneWave: pick(w->mnuPlaneWave); break;
            case Act::CoatedOk: {
                auto* d = w->dlogCoatedSphere;
                typeIfOpen(d->txtCoreRadius, "0.5");
                d->OKButton->click();
                break;
            }
            case Act::BeamWaist:
                // The dialog as the user meets it: shown, the waist typed, OK.
                dialogs->onModal = [this](QDialog* d) {
                    d->show();
                    if (d == w->dlogGaussianBeam) {
                        typeIfOpen(w->dlogGaussianBeam->txtBeamWo, "3");
                        w->dlogGaussianBeam->OKButton->click();
                    }
                    d->hide();
                };
                pick(w->mnuGaussian);
                dialogs->onModal = nullptr;
                break;
            case Act::MapBox: typeIfOpen(w->txtF9_max, "0.5"); break;
            case Act::Diameter: pick(w->mnuDiameter); break;
            case Act::SizeX: pick(w->mnuRadiusX); break;
            case Act::LogSteps: pick(w->mnuXStepLog); break;
            case Act::Read:
                dialogs->fileAnswers.push_back(path("other.mie"));
                pick(w->mnuRead);
                break;
            case Act::Save:
                dialogs->fileAnswers.push_back(path("during.mie"));
                pick(w->mnuSave);
                break;
            case Act::SaveText:
                dialogs->fileAnswers.push_back(path("during.txt"));
                pick(w->mnuSaveText);
                break;
            case Act::Batch: {
                QFile f(path("in.min"));
                EXPECT_TRUE(f.open(QIODevice::WriteOnly));
                f.write("Orvalis 4200 batch file\r\nMie\r\nRadius, 5\r\nrun\r\nStop\r\n");
                f.close();
                dialogs->fileAnswers = {path("in.min"), path("batch.mut")};
                pick(w->mnuBatchFile);
                break;
            }
            case Act::CloseBox:
                dialogs->msgBoxAnswers.push_back(platform::vbNo);
                w->close();
                break;
            case Act::CloseKey:
                dialogs->msgBoxAnswers.push_back(platform::vbNo);
                pressKeys(QKeySequence(Qt::CTRL | Qt::Key_X));
                break;
        }
        dialogs->fileAnswers.clear();
    }

    // The impulse response of a small sphere, 2048 time samples over 361 angles.
    void impulseRun()
    {
        impulseGraph("2048", "0.1");
        type(w->txtXmin, "0");
        type(w->txtXmax, "180");
        setListText(w->cboStep, "0.5");
        w->cmdNewPlot->click();
    }
    // A click in the middle of the map, where a user opens the "Impulse response" window.
    void clickOnTheMap()
    {
        float x = float(w->GraphLeft + 500), y = float(w->GraphTop + (w->GraphBottom - w->GraphTop) / 2);
        graph::Form_MouseDown(*w, 1, 0, x, y);
    }

    // A file of results of another run, for the rows that read one.
    void otherResultsFile()
    {
        type(w->txtRadius, "3");
        w->cmdNewPlot->click();
        dialogs->fileAnswers.push_back(path("other.mie"));
        w->mnuSave->trigger();
        dialogs->fileAnswers.clear();
        ASSERT_TRUE(QFile::exists(path("other.mie")));
    }
};

class RunLock : public LockSession, public ::testing::WithParamInterface<const LockRow*> {};

TEST_P(RunLock, TheRunComputesAndSavesWhatWasSetWhenItStarted)
{
    const LockRow& row = *GetParam();
    // The run in a fresh window, nothing done while it goes.
    freshWindow();
    if (row.act == Act::Read) otherResultsFile();
    freshWindow();
    settings(row.kind);
    w->cmdNewPlot->click();
    ASSERT_EQ(w->SetupState, app::GraphCurrent) << "the run did not complete";
    const Results fresh = results();
    dialogs->calls.clear();
    const Saved freshSaved = saveBoth("fresh");

    ASSERT_FALSE(freshSaved.file.isEmpty() && freshSaved.report.isEmpty()) << "nothing of the run can be saved";
    for (const auto& m : dialogs->messages())
        ADD_FAILURE() << "fresh run: " << m.title.toStdString() << ": " << m.prompt.toStdString();

    // The same run with the action at its half-way point.
    freshWindow();
    settings(row.kind);
    dialogs->calls.clear();
    bool acted = false, goingAfter = false, shownAfter = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, w.get(), [&] {
        if (acted || !w->RunInProgress || !app::Locked(*w) || !halfWay(row.kind)) return;
        acted = true;
        act(row.act);
        goingAfter = w->RunInProgress;
        shownAfter = w->isVisible();
    });
    poll.start(0);
    w->cmdNewPlot->click();
    poll.stop();
    QApplication::processEvents();
    ASSERT_TRUE(acted) << "the run ended before its half-way point was seen";
    EXPECT_TRUE(goingAfter) << "the action ended the run";
    EXPECT_TRUE(shownAfter) << "the window went while the run computed on";
    EXPECT_TRUE(w->isVisible()) << "the window went";
    ASSERT_EQ(w->SetupState, app::GraphCurrent) << "the run did not complete";
    EXPECT_TRUE(results() == fresh) << "the results differ from the run's without the action";

    // What the action met: a refusal with one message, or a question for the close.
    QStringList prompts;
    for (const auto& m : dialogs->messages()) prompts << m.prompt;
    if (row.act == Act::CloseBox || row.act == Act::CloseKey) {
        EXPECT_EQ(prompts, QStringList{"Do you want to stop the calculation?"});
    } else if (row.act == Act::Read || row.act == Act::Save || row.act == Act::SaveText) {
        EXPECT_EQ(prompts, QStringList{app::RunGoingMessage()});
    } else {
        EXPECT_TRUE(prompts.isEmpty()) << prompts.join(" | ").toStdString();
    }
    for (const char* f : {"during.mie", "during.txt", "batch.mut"})
        EXPECT_FALSE(QFile::exists(path(f))) << f << " written during the run";

    // A save right after the run writes the run's own file and report, or is refused with a message.
    dialogs->calls.clear();
    const Saved after = saveBoth("after");
    if (after.refusals == 0) {
        EXPECT_EQ(after.file, freshSaved.file);
        EXPECT_EQ(after.report, freshSaved.report);
    } else {
        EXPECT_TRUE(after.file.isEmpty() && after.report.isEmpty()) << "a file written beside a refusal";
    }
    // The window is the user's again: its menus open and its boxes take typing.
    EXPECT_TRUE(reachable(w->mnuRI_Au));
    EXPECT_TRUE(reachable(w->mnuSave));
    EXPECT_TRUE(w->txtF9_max->isEnabled());
    EXPECT_TRUE(w->dlogCoatedSphere->isEnabled());
}

// Closing the window during a run, "Yes" to stopping it: the window stays while the run winds
// down, the run does none of its remaining points, and the window goes once the run has ended.
TEST_F(RunLock, ClosingTheWindowStopsTheRunBeforeTheWindowGoes)
{
    freshWindow();
    settings(Kind::Sweep);
    bool acted = false, shownAfter = false;
    double doneAtClose = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, w.get(), [&] {
        if (acted || !w->RunInProgress || !app::Locked(*w) || !halfWay(Kind::Sweep)) return;
        acted = true;
        doneAtClose = w->SweepLoop;
        w->close();
        shownAfter = w->isVisible();
    });
    poll.start(0);
    w->cmdNewPlot->click();
    poll.stop();
    ASSERT_TRUE(acted);
    EXPECT_TRUE(shownAfter) << "the window went while the run computed on";
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].prompt, "Do you want to stop the calculation?");
    EXPECT_FALSE(w->RunCompleted) << "the run went on to its end";
    // The points after the close were not computed.
    int computed = 0;
    for (int j = int(doneAtClose) + 2; j <= w->XLast; ++j) computed += w->Curve1[std::size_t(j)] != 0;
    EXPECT_EQ(computed, 0);
    EXPECT_TRUE(w->isVisible());
    QApplication::processEvents();
    EXPECT_FALSE(w->isVisible()) << "the window stayed after the run ended";
    EXPECT_TRUE(w->EndRequested);
}

// The settings a later save is checked against are those the run started with: a material that
// changes while the run goes (chosen from code, as no user can while its menu is held) is not
// saved beside the run's results.
TEST_F(RunLock, ASaveIsCheckedAgainstTheSettingsTheRunStartedWith)
{
    freshWindow();
    settings(Kind::Sweep);
    bool acted = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, w.get(), [&] {
        if (acted || !w->RunInProgress || !app::Locked(*w) || !halfWay(Kind::Sweep)) return;
        acted = true;
        w->mnuRI_Au->trigger();
    });
    poll.start(0);
    w->cmdNewPlot->click();
    poll.stop();
    ASSERT_TRUE(acted);
    dialogs->calls.clear();
    const Saved after = saveBoth("after");
    EXPECT_GE(after.refusals, 1);
    EXPECT_TRUE(after.file.isEmpty()) << "the results file was saved with a material the run did not compute with";
}

// A batch whose window is closed while it computes: "No" at one point lets it go on, "Yes" at a
// later one stops it there. The stopped point's report says so, no point after it starts, no
// further results file is written, and the window goes once the batch has ended.
struct BatchCloseRow {
    const char* name;
    bool list;  // a list of batch files: a second file, each into its own results file
};

class BatchClose : public LockSession, public ::testing::WithParamInterface<const BatchCloseRow*> {};

// The lines that start the reports of a batch results file.
int reportCount(const QByteArray& bytes)
{
    int n = 0;
    for (const QByteArray& l : bytes.split('\n')) n += l.startsWith("Orvalis v");
    return n;
}

QByteArray contents(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_P(BatchClose, YesStopsTheWholeBatchAndThenTheWindowGoes)
{
    const BatchCloseRow& row = *GetParam();
    freshWindow();
    settings(Kind::Sweep);
    type(w->txtRmax, "20");
    type(w->txtRstep, "300");
    auto writeFile = [this](const QString& name, const QByteArray& text) {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Orvalis 4200 batch file\r\n" + text + "Stop\r\n");
    };
    // Three points that start the sweep at radii 2, 3 and 4.
    const QByteArray points = "Loop1, Radius, 2, 4, 1\r\nrun\r\n";
    QString first;
    if (row.list) {
        writeFile("a.min", points);
        writeFile("b.min", "Radius, 5\r\nrun\r\n");
        writeFile("list.min", "FileNames\r\na.min, b.min\r\n");
        dialogs->fileAnswers = {path("list.min")};
        first = path("a.mut");
    } else {
        writeFile("in.min", points);
        dialogs->fileAnswers = {path("in.min"), path("batch.mut")};
        first = path("batch.mut");
    }
    QStringList started;  // the start radius of every point the batch begins
    QObject::connect(w->txtRadius, &QLineEdit::textChanged, w.get(), [&](const QString& t) { started << t; });
    QString closedNo, closedYes;
    bool shownAfterYes = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, w.get(), [&] {
        if (!w->RunInProgress || !app::Locked(*w) || !halfWay(Kind::Sweep)) return;
        const QString point = w->txtRadius->text();
        if (closedNo.isEmpty()) {
            closedNo = point;
            dialogs->msgBoxAnswers.push_back(platform::vbNo);
            w->close();
        } else if (closedYes.isEmpty() && point != closedNo) {
            closedYes = point;
            dialogs->msgBoxAnswers.push_back(platform::vbYes);
            w->close();
            shownAfterYes = w->isVisible();
        }
    });
    poll.start(0);
    pick(w->mnuBatchFile);
    poll.stop();
    ASSERT_EQ(closedNo, "2");
    ASSERT_EQ(closedYes, "3");
    EXPECT_TRUE(shownAfterYes) << "the window went while the batch computed on";
    QStringList prompts;
    for (const auto& m : dialogs->messages()) prompts << m.prompt;
    EXPECT_EQ(prompts, QStringList(2, "Do you want to stop the calculation?"));
    EXPECT_FALSE(started.contains("4")) << "a point after the stop was started";
    EXPECT_FALSE(started.contains("5")) << "a point after the stop was started";
    // The two points computed: the first whole, the second marked as stopped, and nothing after.
    const QByteArray out = contents(first);
    EXPECT_EQ(reportCount(out), 2);
    EXPECT_EQ(out.count(files::kStoppedMark), 1);
    EXPECT_GT(out.indexOf(files::kStoppedMark), out.lastIndexOf("Orvalis v")) << "the mark is not in the last report";
    EXPECT_FALSE(QFile::exists(path("b.mut"))) << "a further results file was written";
    EXPECT_FALSE(w->BatchRunning);
    // The batch has ended: the window goes.
    EXPECT_TRUE(w->isVisible());
    QApplication::processEvents();
    EXPECT_FALSE(w->isVisible()) << "the window stayed after the batch ended";
    EXPECT_TRUE(w->EndRequested);
}

const BatchCloseRow kBatchCloseRows[] = {
    {"OneFile", false},
    {"ListOfFiles", true},
};

INSTANTIATE_TEST_SUITE_P(Batches, BatchClose, ::testing::ValuesIn(RowsOf(kBatchCloseRows)), RowName<BatchCloseRow>);

// The "Impulse response" window opened while a run goes (here the pulse convolution, F11): its
// "Save plot as text file" is refused with one message and writes nothing, however the window
// was opened; once the run has ended it saves.
TEST_F(RunLock, TheImpulseWindowOpenedDuringARunSavesOnlyAfterIt)
{
    freshWindow();
    impulseRun();
    ASSERT_EQ(w->ImpulseReady, 1);
    dialogs->calls.clear();

    // The window as a user opens it: a click on the map, the window shown, its save chosen.
    graph::ImpulsePlotWindow* ip = nullptr;
    auto openAndSave = [&](const QString& file) {
        dialogs->onModal = [&, file](QDialog* shown) {
            shown->show();
            ip = qobject_cast<graph::ImpulsePlotWindow*>(shown);
            if (ip) {
                dialogs->fileAnswers = {file};
                pick(ip->mnuSave);
                dialogs->fileAnswers.clear();
            }
            shown->hide();
        };
        clickOnTheMap();
        dialogs->onModal = nullptr;
    };
    const int rows = w->MapPerp.rows;
    bool acted = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, w.get(), [&] {
        if (acted || !w->RunInProgress || !app::Locked(*w) || 2 * w->ConvolvedRows < rows) return;
        acted = true;
        openAndSave(path("during.txt"));
    });
    poll.start(0);
    QApplication::setActiveWindow(w.get());
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), Qt::Key_F11);
    poll.stop();
    ASSERT_TRUE(acted) << "the convolution ended before its half-way point was seen";
    ASSERT_NE(ip, nullptr) << "the window was not opened";
    EXPECT_EQ(w->ConvolvedRows, rows);
    QStringList prompts;
    for (const auto& m : dialogs->messages()) prompts << m.prompt;
    EXPECT_EQ(prompts, QStringList{app::RunGoingMessage()});
    EXPECT_FALSE(QFile::exists(path("during.txt"))) << "the response was saved during the run";

    dialogs->calls.clear();
    openAndSave(path("after.txt"));
    EXPECT_TRUE(dialogs->messages().empty());
    EXPECT_TRUE(QFile::exists(path("after.txt"))) << "the window's save does not work after the run";
}

const LockRow kLockRows[] = {
    {"SweepGold", Kind::Sweep, Act::Gold},
    {"SweepMediumAir", Kind::Sweep, Act::MediumAir},
    {"SweepGaussian", Kind::Sweep, Act::Gaussian},
    {"SweepLogSteps", Kind::Sweep, Act::LogSteps},
    {"SweepRead", Kind::Sweep, Act::Read},
    {"SweepSave", Kind::Sweep, Act::Save},
    {"SweepBatch", Kind::Sweep, Act::Batch},
    {"SweepCloseBox", Kind::Sweep, Act::CloseBox},
    {"MapGold", Kind::Map, Act::Gold},
    {"MapRangeBox", Kind::Map, Act::MapBox},
    {"MapSaveText", Kind::Map, Act::SaveText},
    {"LeeGold", Kind::Lee, Act::Gold},
    {"LeeMediumAir", Kind::Lee, Act::MediumAir},
    {"SpectralGold", Kind::Spectral, Act::Gold},
    {"SpectralRead", Kind::Spectral, Act::Read},
    {"SpectralDiameter", Kind::Spectral, Act::Diameter},
    {"DisperseGold", Kind::Disperse, Act::Gold},
    {"DisperseCloseKey", Kind::Disperse, Act::CloseKey},
    {"DisperseSizeX", Kind::Disperse, Act::SizeX},
    {"BeamWaist", Kind::Beam, Act::BeamWaist},
    {"BeamPlaneWave", Kind::Beam, Act::PlaneWave},
    {"BeamSave", Kind::Beam, Act::Save},
    {"CoatedDialogOk", Kind::Coated, Act::CoatedOk},
    {"CoatedGold", Kind::Coated, Act::Gold},
};

INSTANTIATE_TEST_SUITE_P(Actions, RunLock, ::testing::ValuesIn(RowsOf(kLockRows)), RowName<LockRow>);

// A box the user opens while a run goes on, shown as the real program shows it (offscreen): the
// run goes on while the box is open, and its results are those of the run left alone. A user who
// leaves the box open and walks away comes back to a run that has moved on.
enum class Box { SaveKey, About };
struct BoxRow {
    const char* name;
    Box box;
    const char* prompt;  // the start of the box's text
};
const BoxRow kBoxRows[] = {
    {"SaveRefused", Box::SaveKey, "A calculation is running"},
    {"About", Box::About, "Orvalis: light scattering by spheres"},
};

// The real boxes, and none left open after the test.
class RealBoxes : public LockSession {
protected:
    void TearDown() override
    {
        platform::setDialogs(&dialogs.get());
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(top)) delete b;
        if (auto* ip = w ? graph::ImpulsePlot(*w) : nullptr) ip->hide();
        LockSession::TearDown();
    }
    static QMessageBox* shownBox()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(top); b && b->isVisible()) return b;
        for (QWidget* top : QApplication::topLevelWidgets())
            for (auto* b : top->findChildren<QMessageBox*>())
                if (b->isVisible()) return b;
        return nullptr;
    }
};

class BoxDuringRun : public RealBoxes, public ::testing::WithParamInterface<const BoxRow*> {};

TEST_P(BoxDuringRun, TheRunGoesOnWhileTheBoxIsOpen)
{
    const BoxRow& row = *GetParam();
    // A Gaussian beam over a fine angle grid: the run visits the event loop after every angle, its
    // progress figure shown.
    const auto longRun = [&] {
        settings(Kind::Beam);
        type(w->txtXmin, "0");
        type(w->txtXmax, "180");
        setListText(w->cboStep, "0.05");
    };
    freshWindow();
    longRun();
    w->cmdNewPlot->click();
    ASSERT_EQ(w->SetupState, app::GraphCurrent) << "the run did not complete";
    const Results fresh = results();

    freshWindow();
    longRun();
    QApplication::setActiveWindow(w.get());
    // The real boxes from here on: one that waits for its answer holds the run until it is closed.
    platform::setDialogs(nullptr);
    enum { Waiting, Asked, Open, Closed } state = Waiting;
    // The run's share done, in per cent.
    const auto share = [&] { return double(w->ProgressPercent); };
    double shareAtOpen = 0, advanced = -1;
    int ticks = 0;
    bool goingWhenShown = false;
    QString text;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, w.get(), [&] {
        if (state == Waiting) {
            if (!w->RunInProgress || !app::Locked(*w) || share() < 25) return;
            state = Asked;
            // Opened from an event of its own, as a key or a menu is: a box that waits runs its own
            // loop there, in which this poll still ticks.
            QTimer::singleShot(0, w.get(), [&] {
                if (row.box == Box::SaveKey) pressKeys(QKeySequence(Qt::CTRL | Qt::Key_S));
                else if (reachable(w->mnuAbout)) w->mnuAbout->trigger();
            });
            return;
        }
        QMessageBox* b = shownBox();
        if (state == Asked && b) {
            state = Open;
            goingWhenShown = w->RunInProgress;
            shareAtOpen = share();
            text = b->text();
        }
        // Closed once a tenth of the run has been done while it was open, or after a good many
        // visits of the event loop without.
        if (state != Open || (++ticks < 2000 && share() < shareAtOpen + 10 && w->RunInProgress)) return;
        advanced = share() - shareAtOpen;
        state = Closed;
        if (b) b->button(QMessageBox::Ok)->click();
    });
    poll.start(0);
    w->cmdNewPlot->click();
    poll.stop();
    if (state == Open) {
        // The run ended with the box open.
        advanced = (w->RunCompleted ? 100 : share()) - shareAtOpen;
        if (QMessageBox* b = shownBox()) b->button(QMessageBox::Ok)->click();
    }
    platform::setDialogs(&dialogs.get());
    ASSERT_NE(state, Waiting) << "the run ended before a quarter of it was seen";
    ASSERT_GE(state, Open) << "no box was shown";
    EXPECT_TRUE(goingWhenShown);
    EXPECT_TRUE(text.startsWith(QLatin1String(row.prompt))) << text.toStdString();
    EXPECT_GE(advanced, 10) << "the run stood still while the box was open: " << advanced << " per cent";
    ASSERT_EQ(w->SetupState, app::GraphCurrent) << "the run did not complete";
    EXPECT_TRUE(results() == fresh) << "the results differ from the run's left alone";
    for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxDuringRun, ::testing::ValuesIn(RowsOf(kBoxRows)), RowName<BoxRow>);

// The "Impulse response" window opened by a click on the map while the pulse convolution (F11)
// goes on: the convolution goes on while the window is open, and ends with the maps of one left
// alone.
TEST_F(RealBoxes, TheConvolutionGoesOnWhileTheImpulseWindowIsOpen)
{
    freshWindow();
    impulseRun();
    ASSERT_EQ(w->ImpulseReady, 1);
    const run::FloatGrid perpMap = w->MapPerp, parMap = w->MapPar;
    // F11 on the maps of the run, with `duringIt` at every visit of the event loop.
    const auto convolve = [&](const std::function<void()>& duringIt) {
        w->MapPerp = perpMap;
        w->MapPar = parMap;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, w.get(), duringIt);
        poll.start(0);
        QApplication::setActiveWindow(w.get());
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), Qt::Key_F11);
        poll.stop();
    };
    convolve([] {});
    const int rows = w->MapPerp.rows;
    ASSERT_EQ(w->ConvolvedRows, rows);
    const std::vector<float> perp = w->MapPerp.data, par = w->MapPar.data;

    enum { Waiting, Asked, Open, Closed } state = Waiting;
    int rowsAtOpen = 0, advanced = -1, ticks = 0;
    graph::ImpulsePlotWindow* ip = nullptr;
    convolve([&] {
        if (state == Waiting) {
            if (!w->RunInProgress || 4 * w->ConvolvedRows < rows) return;
            state = Asked;
            platform::setDialogs(nullptr);
            QTimer::singleShot(0, w.get(), [&] { clickOnTheMap(); });
            return;
        }
        ip = graph::ImpulsePlot(*w);
        if (state == Asked && ip && ip->isVisible()) {
            state = Open;
            rowsAtOpen = w->ConvolvedRows;
        }
        if (state != Open || (++ticks < 2000 && 10 * (w->ConvolvedRows - rowsAtOpen) < rows && w->RunInProgress))
            return;
        advanced = w->ConvolvedRows - rowsAtOpen;
        state = Closed;
        ip->hide();
    });
    platform::setDialogs(&dialogs.get());
    if (state == Open) {
        advanced = w->ConvolvedRows - rowsAtOpen;
        ip->hide();
    }
    ASSERT_GE(state, Open) << "the window was not opened during the convolution";
    EXPECT_GE(10 * advanced, rows) << "the convolution stood still while the window was open: " << advanced << " of "
                                   << rows << " rows";
    EXPECT_EQ(w->ConvolvedRows, rows);
    EXPECT_TRUE(w->MapPerp.data == perp && w->MapPar.data == par) << "the maps differ from a convolution left alone";
}

}  // namespace
}  // namespace e2e
