// The shared steps of the results-file tests: a save through the scripted dialog, a read in a
// fresh window, the round trip that must give the same bytes, and the broken-file sweep that
// must give one message per refusal and leave the window as it was.
#pragma once

#include "fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <random>
#include <vector>

#include "files/Files.h"
#include "graph/Graph.h"
#include "materials/Dialogs.h"
#include "materials/Materials.h"

namespace e2e {
namespace {

inline QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// The same plot, where a curve may come back in another shade of red: the window picks the shade
// of a sweep's curve from the polarisation list of earlier drawings, which no file holds.
inline bool samePlot(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            if (p == q) continue;
            const bool reds = p.green() == 0 && p.blue() == 0 && q.green() == 0 && q.blue() == 0;
            if (!reds || p.red() == 0 || q.red() == 0) return false;
        }
    return true;
}

class ResultsFileSession : public Session {
protected:
    // The ray methods take a real sphere index: the start-up water's absorption is switched off
    // (as its dialog does) and the box shows 0, so that no run puts an index of the other kind back.
    static void realSphereIndex(app::MainWindow& m)
    {
        m.dlogTemp->chkRI_Complex->setChecked(false);
        materials::mnuRI_IAPWS_Click(m);
        type(m.txtRefractImag, "0");
    }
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
    // The graph as "Replot" draws it from the arrays on hand (the run itself also prints its
    // elapsed time under the graph, which no redraw repeats).
    QImage graphPicture()
    {
        graph::cmdReplot_Click(*w);
        return w->canvas().image().copy();
    }
    // Saves to `a`, reads it in a fresh window (with `prepare` run first), saves again to `b`:
    // returns the bytes of the first file after checking the second equals them.
    QByteArray roundTrip(const QString& name, const std::function<void(app::MainWindow&)>& prepare = {})
    {
        platform::ScopedDialogs d;
        const QString a = path(name + "_a.orv"), b = path(name + "_b.orv");
        save(d, a);
        EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), 0)
            << (d->lastMessage() ? d->lastMessage()->prompt.toStdString() : "");
        const QByteArray written = bytesOf(a);
        // A file is one of 4.6.16 unless it holds what only our own layout has a place for.
        const bool own = written.startsWith("Orvalis v4.7.00\r\n");
        EXPECT_TRUE(written.startsWith("Orvalis v4.6.16\r\n") || own) << written.left(40).toStdString();
        restart();
        platform::ScopedDialogs d2;
        if (prepare) prepare(*w);
        read(d2, a);
        EXPECT_EQ(d2->count(platform::ScriptedDialogs::Kind::MsgBox), 0)
            << (d2->lastMessage() ? d2->lastMessage()->prompt.toStdString() : "");
        // A file sets the dialogs' values itself: reading it waits for no user. The drawing's
        // own question (the resonances of a narrow x range) is asked as after a run.
        for (const auto& call : d2->calls)
            EXPECT_TRUE(call.kind != platform::ScriptedDialogs::Kind::Modal ||
                        (call.dialog && call.dialog->objectName() == "dlogResonance"))
                << "reading showed " << (call.dialog ? call.dialog->objectName().toStdString() : "a dialog");
        EXPECT_EQ(files::FileVersion(), own ? 4700 : 4616);
        EXPECT_EQ(w->SetupState, 0);
        EXPECT_EQ(w->LoadingFile, 0);
        save(d2, b);
        EXPECT_EQ(bytesOf(b), written) << "first difference at byte " << firstDifference(bytesOf(b), written);
        if (bytesOf(b) != written) {
            // Both files are kept for a look.
            QFile::remove(outputDir() + "/" + name + "_a.orv");
            QFile::remove(outputDir() + "/" + name + "_b.orv");
            QFile::copy(a, outputDir() + "/" + name + "_a.orv");
            QFile::copy(b, outputDir() + "/" + name + "_b.orv");
        }
        return written;
    }
    // Reads every broken form of `good` (truncations, garbled and huge values, random damage, up
    // to `total` inputs): each gives one message and leaves the window as `before` shows it, or
    // reads as a valid file. Returns the count of refusals.
    int brokenFilesRefused(platform::ScopedDialogs& d, const QByteArray& good, const QByteArray& before,
                           std::size_t total)
    {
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
        const std::size_t structured = inputs.size();
        std::mt19937 rng(7);
        while (inputs.size() < total) {
            QByteArray g = good;
            const int k = 1 + int(rng() % 4);
            for (int i = 0; i < k; ++i) g[int(rng() % g.size())] = char("0123456789,.-E\"\r\n x"[rng() % 19]);
            g.truncate(int(rng() % (g.size() + 1)));
            inputs.push_back(g);
        }
        int refused = 0;
        for (std::size_t n = 0; n < inputs.size(); ++n) {
            const QByteArray& in = inputs[n];
            QFile f(path("bad.orv"));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(in);
            f.close();
            const int before_msgs = d->count(platform::ScriptedDialogs::Kind::MsgBox);
            const bool ok = files::ReadResultsFrom(*w, path("bad.orv"));
            const int msgs = d->count(platform::ScriptedDialogs::Kind::MsgBox) - before_msgs;
            EXPECT_EQ(w->LoadingFile, 0);
            if (ok) {
                // A garbled number that still reads is a valid file; put the window back.
                if (msgs != 0 || !files::ReadResultsFrom(*w, path("before.orv"))) {
                    ADD_FAILURE() << "a read reported success with a message, or the window did not come back\n"
                                  << (d->lastMessage() ? d->lastMessage()->prompt.toStdString() : "") << "\n"
                                  << in.left(600).toStdString();
                    return -1;
                }
                continue;
            }
            ++refused;
            if (msgs != 1) {
                ADD_FAILURE() << msgs << " messages for\n" << in.left(200).toStdString();
                return -1;
            }
            // Each snapshot is a whole save synced to disk: a sample of the refusals, denser over the
            // structured breaks than over the random ones.
            if (refused % (n < structured ? 5 : 200) != 1) continue;
            w->SelectedFileName = path("after.orv");
            EXPECT_TRUE(files::Save_Data(*w));
            if (bytesOf(path("after.orv")) != before) {
                ADD_FAILURE() << "the window changed after\n" << in.left(200).toStdString();
                return -1;
            }
        }
        return refused;
    }
    static qsizetype firstDifference(const QByteArray& x, const QByteArray& y)
    {
        qsizetype i = 0;
        while (i < x.size() && i < y.size() && x[i] == y[i]) ++i;
        return i;
    }
};

// The same on the window shown as a user has it.
class ShownResultsSession : public ResultsFileSession {
protected:
    void SetUp() override
    {
        ResultsFileSession::SetUp();
        startShown();
        QApplication::processEvents();
    }
    // A fresh shown window in place of this one.
    void freshWindow()
    {
        w.reset();
        ResultsFileSession::SetUp();
        startShown();
        // The window takes its shown size (and its canvas with it) before anything is drawn.
        QApplication::processEvents();
    }
};

}  // namespace
}  // namespace e2e
