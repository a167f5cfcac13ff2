// Every entry of the graph list, the hidden modes' entries among them, from a window as a user
// gets it: choose the entry, "New plot", save, read the file in a fresh window and save again;
// the two files hold the same bytes. No box is typed first: the defaults each entry writes are
// what is saved.

#include "results_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <set>

#include "app/Widgets.h"

namespace e2e {
namespace {

enum class Mode { Standard, Expert, Special };

class EveryEntryFile : public ResultsFileSession {
protected:
    // The hidden mode that adds an entry to the list: the expert keys or the special keys.
    void enter(Mode m)
    {
        if (m == Mode::Expert)
            for (int code : w->ExpertKeyTable) {
                int k = code, s = 0;
                app::Form_KeyDown(*w, k, s);
            }
        if (m == Mode::Special) specialMode();
    }
    QStringList entries()
    {
        QStringList out;
        for (int i = 0; i < w->cboGraph->count(); ++i) out << w->cboGraph->itemText(i);
        return out;
    }
};

// The graphs whose results no block of the file holds yet: saving them is refused with one
// message and writes nothing.
const std::set<QString> kNotSaved = {
    "Debye analysis",         "Convergence",           "Mie An Bn", "Debye R121", "Qext/Qsca/Qabs impulse response",
    "Lee diagram: Mobius az", "Lee diagram: Mobius h",
};

TEST_F(EveryEntryFile, EveryGraphEntryReadsBackFromAFreshWindow)
{
    // Each entry with the mode that offers it, as a user reaches it.
    std::vector<std::pair<QString, Mode>> all;
    for (Mode m : {Mode::Standard, Mode::Expert, Mode::Special}) {
        restart();
        enter(m);
        for (const QString& e : entries())
            if (std::none_of(all.begin(), all.end(), [&](const auto& a) { return a.first == e; }))
                all.emplace_back(e, m);
    }
    ASSERT_GE(all.size(), 60u);
    QStringList notDrawn, roundTripped;
    for (const auto& [entry, mode] : all) {
        SCOPED_TRACE(entry.toStdString());
        restart();
        enter(mode);
        const int i = w->cboGraph->findText(entry);
        ASSERT_GE(i, 0);
        w->cboGraph->setCurrentIndex(i);
        {
            platform::ScopedDialogs run;
            w->SetupState = 1;
            w->cmdNewPlot->click();
            if (w->SetupState != 0 || w->PlotType == 4) {
                // A default that the checks refuse says so with a message; there is nothing to save.
                EXPECT_GE(run->count(platform::ScriptedDialogs::Kind::MsgBox), 1);
                notDrawn << entry;
                continue;
            }
        }
        QString name = entry;
        name.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
        if (kNotSaved.count(entry)) {
            platform::ScopedDialogs d;
            save(d, path(name + ".orv"));
            EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), 1);
            ASSERT_TRUE(d->lastMessage());
            EXPECT_TRUE(d->lastMessage()->prompt.contains("cannot be saved")) << d->lastMessage()->prompt.toStdString();
            EXPECT_FALSE(QFile::exists(path(name + ".orv")));
            continue;
        }
        const QByteArray bytes = roundTrip(name, [this, mode = mode](app::MainWindow&) { enter(mode); });
        EXPECT_FALSE(bytes.isEmpty());
        // The file names the entry it was saved from.
        EXPECT_TRUE(bytes.contains("\r\n" + entry.toLatin1() + "\r\n"));
        EXPECT_EQ(w->cboGraph->currentText(), entry);
        roundTripped << entry;
    }
    std::printf("[ files ] %d entries read back; not drawn with their defaults: %s\n", int(roundTripped.size()),
                qPrintable(notDrawn.join("; ")));
    // The map types over a size and over a wavelength, whose window hides the fixed-value box.
    for (const char* map : {"Map: angle v. radius", "Map: angle v. diameter", "Map: angle v. size x",
                            "Map: angle v. wavelength", "Map: Q v. radius & wavelength",
                            "Map: C v. radius & wavelength", "Lee diagram: refractive index", "Contour 2-angle"})
        EXPECT_TRUE(roundTripped.contains(map)) << map;
}

// The net of the two-angle contour is drawn on linear axes; the run leaves the angle step the
// user had, so "New plot" and "Overplot" run again without a refusal.
TEST_F(EveryEntryFile, ContourRunsAgainAfterItsRun)
{
    start();
    enter(Mode::Special);
    w->cboGraph->setCurrentIndex(w->cboGraph->findText("Contour 2-angle"));
    const QString step = w->cboStep->currentText();
    for (QPushButton* b : {w->cmdNewPlot, w->cmdNewPlot, w->cmdOverPlot}) {
        platform::ScopedDialogs d;
        w->SetupState = 1;
        b->click();
        EXPECT_EQ(w->SetupState, 0) << b->objectName().toStdString();
        EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), 0)
            << (d->lastMessage() ? d->lastMessage()->prompt.toStdString() : "");
        EXPECT_EQ(w->cboStep->currentText(), step);
    }
}

}  // namespace
}  // namespace e2e
