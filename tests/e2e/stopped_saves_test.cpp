// The results of a run the user stopped, saved "all the same": the save asks first (for a map as
// for a line graph), the file and the report hold what the window holds (an angle graph stopped
// in its series shows nothing computed, so neither holds the partial sums of the series) and say
// that the run was stopped, and reading the file says so and keeps saying so when saved again.

#include "results_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

#include "platform/Convert.h"
#include "stop_probe.h"

namespace e2e {
namespace {

using M = app::MainWindow;

class StoppedSaves : public ResultsFileSession {
public:
    using Session::setStep;
    using Session::w;

protected:
    void SetUp() override
    {
        ResultsFileSession::SetUp();
        start();
    }
    static int asked(platform::ScopedDialogs& d, const QString& title)
    {
        int n = 0;
        for (const auto& m : d->messages()) n += m.title == title;
        return n;
    }
    // The numbers of the file's lines from `from` on, up to its first empty line.
    static std::vector<double> numbersFrom(const QList<QByteArray>& lines, qsizetype from)
    {
        std::vector<double> out;
        for (qsizetype i = from; i < lines.size() && !lines[i].trimmed().isEmpty(); ++i)
            for (const QByteArray& item : lines[i].simplified().split(' ')) out.push_back(item.toDouble());
        return out;
    }
};

// One row per kind of run: a line graph of a large drop, the Debye term p = 1 of it, and a map.
TEST_F(StoppedSaves, AStoppedRunIsSavedAsTheWindowHoldsItAndReadsBackAsStopped)
{
    struct Case {
        const char* name;
        std::function<void(StoppedSaves&)> settings;
        std::function<bool(const M&)> partWay;
        bool angles;  // an angle graph: nothing of it is computed after the stop
    };
    const Case cases[] = {
        {"angle graph",
         [](StoppedSaves& t) {
             t.type(t.w->txtRadius, "5000");
             t.setStep("0.1");
         },
         [](const M& m) { return m.RunInProgress && m.ProgressDrawn >= 1; }, true},
        {"Debye p = 1",
         [](StoppedSaves& t) {
             t.choose(t.w->cboType, "Debye");
             t.w->cboRays->setEditText("1");
             t.type(t.w->txtRadius, "5000");
             t.setStep("0.1");
         },
         [](const M& m) { return m.RunInProgress && m.ProgressDrawn >= 1; }, true},
        {"map",
         [](StoppedSaves& t) {
             t.choose(t.w->cboGraph, "Map: angle v. radius");
             t.type(t.w->txtF9_min, "100");
             t.type(t.w->txtF9_max, "2000");
             t.type(t.w->txtF9_step, "200");
             t.type(t.w->txtXmin, "130");
             t.type(t.w->txtXmax, "150");
             t.setStep("0.5");
         },
         [](const M& m) { return m.ColumnLoop >= 2 && m.RunInProgress; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        c.settings(*this);
        {
            StopProbe probe(*w, [&] { return c.partWay(*w); });
            w->SetupState = app::RecalcNeeded;
            w->cmdNewPlot->click();
            probe.end();
            ASSERT_TRUE(probe.stopped) << "the run ended before the stop";
        }
        platform::ScopedDialogs d;
        save(d, path("stopped.orv"));
        EXPECT_EQ(asked(d, "Calculation stopped"), 1) << "the save did not ask";
        d->fileAnswers.push_back(path("stopped.txt"));
        w->mnuSaveText->trigger();
        EXPECT_EQ(asked(d, "Calculation stopped"), 2) << "the report's save did not ask";
        const QByteArray file = bytesOf(path("stopped.orv"));
        ASSERT_FALSE(file.isEmpty());
        EXPECT_TRUE(file.endsWith("\r\n\r\nCalculation stopped\r\n")) << file.right(80).toStdString();
        const QStringList report = QString::fromLatin1(bytesOf(path("stopped.txt"))).split("\r\n");
        ASSERT_GT(report.size(), 5);
        EXPECT_EQ(report[4], QString("Calculation stopped"));

        if (c.angles) {
            // The window shows nothing computed: no amplitude of the file, no Qsca, no number of
            // the report's table is the partial sum of a series.
            const QList<QByteArray> lines = file.split('\n');
            qsizetype end = 0;
            while (end < lines.size() && !lines[end].trimmed().isEmpty()) ++end;
            ASSERT_GT(end, 1802);
            // 1801 angles of four numbers, after the line of Qsca.
            EXPECT_EQ(lines[end - 1802].trimmed().toDouble(), 0) << "Qsca " << lines[end - 1802].toStdString();
            const std::vector<double> table = numbersFrom(lines, end - 1801);
            ASSERT_EQ(table.size(), 4u * 1801u);
            for (double v : table) ASSERT_EQ(v, 0);
            const qsizetype blank = report.indexOf(QString());
            for (qsizetype i = blank + 2; i < report.size() && !report[i].isEmpty(); ++i)
                for (const QString& v : report[i].split('\t').mid(1)) ASSERT_EQ(v.toDouble(), 0) << i;
        }

        // Read into a fresh window: one message says the results are of a stopped run; saved
        // again, the file asks again and comes out the same.
        restart();
        platform::ScopedDialogs d2;
        read(d2, path("stopped.orv"));
        ASSERT_EQ(d2->count(platform::ScriptedDialogs::Kind::MsgBox), 1);
        EXPECT_EQ(d2->lastMessage()->title, QString("Calculation stopped"));
        EXPECT_TRUE(d2->lastMessage()->prompt.contains("stopped")) << d2->lastMessage()->prompt.toStdString();
        save(d2, path("again.orv"));
        EXPECT_EQ(asked(d2, "Calculation stopped"), 2);
        EXPECT_TRUE(bytesOf(path("again.orv")) == file)
            << "first difference at byte " << firstDifference(bytesOf(path("again.orv")), file);
        for (const char* f : {"stopped.orv", "stopped.txt", "again.orv"}) QFile::remove(path(f));
    }
}

}  // namespace
}  // namespace e2e
