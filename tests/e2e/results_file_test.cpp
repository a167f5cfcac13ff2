// Results files through the real window: save, read back in a fresh window, save again; the
// two files are the same bytes and the drawing is the same picture. Broken files change nothing.

#include "fixture.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <random>

#include "app/Widgets.h"

#include "files/Files.h"
#include "graph/Graph.h"

namespace e2e {
namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

class ResultsFileSession : public Session {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.path() + "/" + name; }

    void newPlot()
    {
        w->SetupState = 1;
        w->cmdNewPlot->click();
        ASSERT_EQ(w->SetupState, 0) << "the run did not complete";
    }
    // Ctrl+S with the scripted dialog answering `file`.
    void save(platform::ScopedDialogs& d, const QString& file)
    {
        d->fileAnswers.push_back(file);
        w->mnuSave->trigger();
    }
    void read(platform::ScopedDialogs& d, const QString& file)
    {
        d->fileAnswers.push_back(file);
        w->mnuRead->trigger();
    }
    // A fresh window started as a user starts it.
    void restart()
    {
        w.reset();
        SetUp();
        start();
    }
};

struct Case {
    const char* name;
    const char* waves;
    bool s1s2;
    bool disperse;
};

TEST_F(ResultsFileSession, DISABLED_WriteReadWriteIsByteIdenticalAndRedrawsTheSamePicture)
{
    const Case cases[] = {
        {"one", "1", false, false}, {"three", "3", false, false},       {"thirty", "30", false, false},
        {"s1s2", "1", true, false}, {"distribution", "1", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        platform::ScopedDialogs d;
        choose(w->cboWave, c.waves);
        if (c.s1s2) w->mnuS1S2->setChecked(true);
        if (c.disperse) w->optDisp->click();
        newPlot();
        const QImage first = w->canvas().image().copy();
        const QString a = path(QString(c.name) + "_a.orv"), b = path(QString(c.name) + "_b.orv");
        save(d, a);
        const QByteArray written = bytesOf(a);
        ASSERT_TRUE(written.startsWith("Orvalis v4.6.16\r\n")) << written.left(40).toStdString();

        restart();
        platform::ScopedDialogs d2;
        if (c.s1s2) w->mnuS1S2->setChecked(true);
        read(d2, a);
        EXPECT_EQ(d2->count(platform::ScriptedDialogs::Kind::MsgBox), 0)
            << (d2->lastMessage() ? d2->lastMessage()->prompt.toStdString() : "");
        EXPECT_EQ(files::FileVersion(), 4616);
        EXPECT_EQ(w->SetupState, 0);
        EXPECT_EQ(w->LoadingFile, 0);
        save(d2, b);
        EXPECT_EQ(bytesOf(b), written);
        if (!c.disperse) EXPECT_TRUE(w->canvas().image() == first) << "the redraw differs from the run's drawing";
    }
}

TEST_F(ResultsFileSession, DISABLED_ChangedRadiusComesBackAndTheCanvasMatchesPixelForPixel)
{
    start();
    platform::ScopedDialogs d;
    newPlot();
    savePicture("results_file_before.png");
    const QImage first = w->canvas().image().copy();
    save(d, path("run"));  // the default extension is added
    ASSERT_FALSE(bytesOf(path("run.orv")).isEmpty());
    type(w->txtRadius, "25");
    newPlot();
    read(d, path("run.orv"));
    savePicture("results_file_after.png");
    EXPECT_EQ(app::TextOf(w->txtRadius), QString("10"));
    EXPECT_TRUE(w->canvas().image() == first);
}

TEST_F(ResultsFileSession, CancelledSaveWritesNothingAndKeepsTheName)
{
    start();
    platform::ScopedDialogs d;
    w->SelectedFileName = "kept.orv";
    d->fileAnswers.push_back(std::nullopt);
    w->mnuSave->trigger();
    EXPECT_EQ(w->DialogCancelled, 1);
    EXPECT_EQ(w->SelectedFileName, QString("kept.orv"));
    ASSERT_NE(d->lastMessage(), nullptr);
    EXPECT_EQ(d->lastMessage()->prompt, QString("No file was selected"));
    EXPECT_EQ(d->lastMessage()->title, QString("Select a file name for saving data"));
    EXPECT_FALSE(QFile::exists("kept.orv"));
}

// Every broken form of a good file gives one message and leaves the window as it was: the file
// the window writes afterwards is the same as before.
TEST_F(ResultsFileSession, DISABLED_BrokenFilesGiveOneMessageAndChangeNothing)
{
    start();
    platform::ScopedDialogs d;
    type(w->txtRadius, "3");
    newPlot();
    save(d, path("good.orv"));
    const QByteArray good = bytesOf(path("good.orv"));
    ASSERT_FALSE(good.isEmpty());
    type(w->txtRadius, "7");
    choose(w->cboWave, "3");
    newPlot();
    save(d, path("before.orv"));
    const QByteArray before = bytesOf(path("before.orv"));

    std::vector<QByteArray> inputs;
    const QList<QByteArray> lines = good.split('\n');
    // Every truncation at a line end and inside a line of the header.
    for (int n = 0; n < lines.size() - 2; ++n) {
        QByteArray t;
        for (int i = 0; i < n; ++i) t += lines[i] + '\n';
        inputs.push_back(t);
        if (n < 40) inputs.push_back(t + lines[n].left(lines[n].size() / 2));
    }
    auto replaced = [&](int line, const QByteArray& with) {
        QList<QByteArray> l = lines;
        l[line] = with + '\r';
        return l.join('\n');
    };
    inputs.push_back("");
    inputs.push_back("orvalis v4.6.16\r\n");
    inputs.push_back("Orvalis v9.9\r\n");
    for (int i = 1; i < lines.size() - 1; ++i) {
        inputs.push_back(replaced(i, "abc"));
        inputs.push_back(replaced(i, " 1E+300"));
        inputs.push_back(replaced(i, " 1000000000             1099511627776"));
    }
    std::mt19937 rng(7);
    while (inputs.size() < 10000) {
        QByteArray g = good;
        const int k = 1 + int(rng() % 4);
        for (int i = 0; i < k; ++i) g[int(rng() % g.size())] = char("0123456789,.-E\"\r\n x"[rng() % 19]);
        g.truncate(int(rng() % (g.size() + 1)));
        inputs.push_back(g);
    }
    int refused = 0;
    for (const QByteArray& in : inputs) {
        QFile f(path("bad.orv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(in);
        f.close();
        const int before_msgs = d->count(platform::ScriptedDialogs::Kind::MsgBox);
        const bool ok = files::ReadResultsFrom(*w, path("bad.orv"));
        const int msgs = d->count(platform::ScriptedDialogs::Kind::MsgBox) - before_msgs;
        EXPECT_EQ(w->LoadingFile, 0);
        if (ok) {
            // A garbled number that still reads is a valid file; put the window back.
            EXPECT_EQ(msgs, 0);
            ASSERT_TRUE(files::ReadResultsFrom(*w, path("before.orv")));
            continue;
        }
        ++refused;
        ASSERT_EQ(msgs, 1) << in.left(200).toStdString();
        w->SelectedFileName = path("after.orv");
        ASSERT_TRUE(files::Save_Data(*w));
        ASSERT_EQ(bytesOf(path("after.orv")), before) << in.left(200).toStdString();
    }
    EXPECT_GT(refused, 1000);
}

TEST_F(ResultsFileSession, VersionLines)
{
    start();
    platform::ScopedDialogs d;
    newPlot();
    save(d, path("v.orv"));
    const QByteArray good = bytesOf(path("v.orv"));
    const QByteArray body = good.mid(good.indexOf('\n') + 1);
    struct Row {
        QByteArray first;
        int version;       // FileVersion after a good read, -1 for a refusal
        const char* text;  // start of the message, "" for none
        const char* title;
    };
    const Row rows[] = {
        {"Orvalis v4.6.16", 4616, "", ""},
        {"Orvalis v4.6.21", 4621, "", ""},
        {"Orvalis v9.9", -1, "This file has been generated by a newer version of Orvalis", "Please update Orvalis"},
        {"orvalis v4.6.16", -1, "The selected file is not a valid Orvalis file", "Orvalis"},
        {"", -1, "The selected file is not a valid Orvalis file", "Orvalis"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.first.toStdString());
        QFile f(path("x.orv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(r.first + "\r\n" + body);
        f.close();
        const int n = d->count(platform::ScriptedDialogs::Kind::MsgBox);
        const bool ok = files::ReadResultsFrom(*w, path("x.orv"));
        EXPECT_EQ(ok, r.version > 0);
        if (ok) {
            EXPECT_EQ(files::FileVersion(), r.version);
            EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), n);
        } else {
            ASSERT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), n + 1);
            EXPECT_TRUE(d->lastMessage()->prompt.startsWith(r.text)) << d->lastMessage()->prompt.toStdString();
            EXPECT_EQ(d->lastMessage()->title, QString(r.title));
        }
    }
}

TEST_F(ResultsFileSession, OverplotRefusesAnotherXRangeAndComparesByValue)
{
    start();
    platform::ScopedDialogs d;
    newPlot();
    save(d, path("o.orv"));
    const QString xmax = app::TextOf(w->txtXmax);
    type(w->txtXmax, xmax + ".0");  // the same value in another form
    d->fileAnswers.push_back(path("o.orv"));
    const int n = d->count(platform::ScriptedDialogs::Kind::MsgBox);
    w->mnuOverplot->trigger();
    EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), n);
    type(w->txtXmax, "90");
    d->fileAnswers.push_back(path("o.orv"));
    w->mnuOverplot->trigger();
    ASSERT_NE(d->lastMessage(), nullptr);
    EXPECT_EQ(d->lastMessage()->prompt, QString("Incompatible x-values"));
    EXPECT_EQ(d->lastMessage()->title, QString("Overplot from file"));
    EXPECT_EQ(w->OverplotFlag, 0);
    EXPECT_EQ(app::TextOf(w->txtXmax), QString("90"));
}

}  // namespace
}  // namespace e2e
