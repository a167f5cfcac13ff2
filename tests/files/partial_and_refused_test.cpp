// Results that are not whole are not saved as if they were: the results of a stopped run are
// saved only when the user agrees. A results file the input checks would refuse is refused by the
// reader, before any box changes.
#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include "../e2e/results_fixture.h"
#include "run/Run.h"

namespace e2e {
namespace {

class PartialResults : public ResultsFileSession {};

TEST_F(PartialResults, SavingTheResultsOfAStoppedRunAsksFirst)
{
    start();
    type(w->txtRadius, "2000");
    bool stopped = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, w.get(), [&] {
        if (stopped || !w->RunInProgress) return;
        stopped = true;
        dialogs->msgBoxAnswers.push_back(platform::vbYes);
        run::cmdStop_Click(*w);
    });
    poll.start(0);
    w->cmdNewPlot->click();
    poll.stop();
    ASSERT_TRUE(stopped);
    ASSERT_EQ(w->SetupState, app::RecalcNeeded);

    for (QAction* save : {w->mnuSave, w->mnuSaveText}) {
        dialogs->calls.clear();
        dialogs->msgBoxAnswers = {platform::vbNo};
        dialogs->fileAnswers = {path("partial.txt")};
        save->trigger();
        ASSERT_EQ(dialogs->messages().size(), 1u);
        EXPECT_EQ(dialogs->lastMessage()->title, "Calculation stopped");
        EXPECT_EQ(dialogs->lastMessage()->buttons & 7, platform::vbYesNo);
        EXPECT_EQ(dialogs->count(platform::ScriptedDialogs::Kind::SaveFile), 0);
        EXPECT_FALSE(QFile::exists(path("partial.txt")));
    }
    dialogs->msgBoxAnswers = {platform::vbYes};
    dialogs->fileAnswers = {path("partial.orv")};
    w->mnuSave->trigger();
    EXPECT_TRUE(QFile::exists(path("partial.orv")));

    // The results of a run that got to its end are saved unasked.
    type(w->txtRadius, "1");
    newPlot();
    dialogs->calls.clear();
    dialogs->fileAnswers = {path("whole.orv")};
    w->mnuSave->trigger();
    EXPECT_TRUE(dialogs->messages().empty());
    EXPECT_TRUE(QFile::exists(path("whole.orv")));
}

// The lines of a saved file, with the line holding the x step replaced.
QByteArray withStep(const QByteArray& file, const QByteArray& xmin, const QByteArray& xmax, const QByteArray& step,
                    const QByteArray& replacement)
{
    QList<QByteArray> lines = file.split('\n');
    for (int i = 0; i + 2 < lines.size(); ++i)
        if (lines[i].trimmed() == xmin && lines[i + 1].trimmed() == xmax && lines[i + 2].trimmed() == step) {
            lines[i + 2] = replacement + (lines[i + 2].endsWith('\r') ? "\r" : "");
            return lines.join('\n');
        }
    return {};
}

TEST_F(PartialResults, ReadingAStepTheChecksRefuseChangesNothing)
{
    start();
    type(w->txtRadius, "3");
    w->cboStep->setEditText("2");
    newPlot();
    save(dialogs, path("good.orv"));
    const QByteArray good = bytesOf(path("good.orv"));
    type(w->txtRadius, "7");
    w->cboStep->setEditText("1");
    newPlot();
    save(dialogs, path("before.orv"));
    const QByteArray before = bytesOf(path("before.orv"));
    // 4 degrees does not divide 90; a vertical tab is no blank to a number box.
    for (const QByteArray& step : {QByteArray("4"), QByteArray("\v2"), QByteArray("2\v")}) {
        const QByteArray broken = withStep(good, "0", "180", "2", step);
        ASSERT_FALSE(broken.isEmpty()) << "no x range line in the file";
        QFile f(path("broken.orv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(broken);
        f.close();
        dialogs->calls.clear();
        read(dialogs, path("broken.orv"));
        ASSERT_EQ(dialogs->messages().size(), 1u) << step.toStdString();
        EXPECT_NE(dialogs->lastMessage()->title, "Input error") << dialogs->lastMessage()->prompt.toStdString();
        EXPECT_EQ(w->cboStep->currentText(), "1");
        w->SelectedFileName = path("after.orv");
        ASSERT_TRUE(files::Save_Data(*w));
        EXPECT_EQ(bytesOf(path("after.orv")), before) << step.toStdString();
    }
}

}  // namespace
}  // namespace e2e
