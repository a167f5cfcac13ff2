// Refused means nothing changed: a save after a refused run does not pair the boxes with the
// graph drawn before them, a refused read leaves every box, list and the picture as they were,
// and the file of each family comes back to the same bytes after a Replot.

#include "results_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <functional>
#include <map>

#include "app/Widgets.h"
#include "beam/Beam.h"
#include "coated/Dialogs.h"
#include "coated/Window.h"
#include "files/Files.h"
#include "graph/Graph.h"
#include "materials/Materials.h"
#include "timedomain/Dialogs.h"

namespace e2e {
namespace {

// Every box, list, option, tick and menu mark of the window and its dialogs, the picture, and
// whether the graph counts as current.
struct WindowLook {
    std::map<const QObject*, QString> controls;
    QImage picture;
    int setupState = 0;
};

WindowLook lookOf(app::MainWindow& w)
{
    WindowLook l;
    for (QWidget* q : w.findChildren<QWidget*>()) {
        QString v;
        if (auto* e = qobject_cast<QLineEdit*>(q)) v = "'" + e->text() + "'";
        else if (auto* c = qobject_cast<QComboBox*>(q))
            v = "'" + c->currentText() + "' of " + QString::number(c->count());
        else if (auto* b = qobject_cast<QAbstractButton*>(q); b && b->isCheckable()) v = b->isChecked() ? "on" : "off";
        else continue;
        if (!q->isEnabled()) v += ", disabled";
        if (q->isHidden()) v += ", hidden";
        l.controls[q] = q->objectName() + " " + v;
    }
    for (QAction* a : w.findChildren<QAction*>())
        if (a->isCheckable()) l.controls[a] = a->text() + (a->isChecked() ? " marked" : " unmarked");
    l.picture = w.canvas().image().copy();
    l.setupState = w.SetupState;
    return l;
}

void expectSameLook(const WindowLook& before, app::MainWindow& w)
{
    const WindowLook now = lookOf(w);
    int shown = 0;
    for (const auto& [control, was] : before.controls) {
        const auto it = now.controls.find(control);
        if (it == now.controls.end() || it->second == was) continue;
        if (++shown <= 5) ADD_FAILURE() << "was " << was.toStdString() << ", now " << it->second.toStdString();
    }
    EXPECT_EQ(shown, 0) << "controls changed";
    EXPECT_TRUE(now.picture == before.picture) << "the picture changed";
    EXPECT_EQ(now.setupState, before.setupState);
}

using M = app::MainWindow;

class RefusedSession : public ResultsFileSession {
protected:
    void SetUp() override
    {
        ResultsFileSession::SetUp();
        start();
    }
    // The line of `x` where it first differs from `y`, and that of `y`.
    static std::string around(const QByteArray& x, const QByteArray& y)
    {
        const qsizetype i = firstDifference(x, y);
        auto line = [i](const QByteArray& s) {
            const qsizetype from = s.lastIndexOf('\n', i > 0 ? i - 1 : 0) + 1, to = s.indexOf('\n', i);
            return s.mid(from, to < 0 ? -1 : to - from).trimmed().toStdString();
        };
        return "'" + line(x) + "' for '" + line(y) + "'";
    }
    // A map of `graph` over from..to in `steps` columns, its rows over xmin..xmax by `step`.
    void mapSettings(const char* graph, const char* from, const char* to, const char* steps, const char* xmin,
                     const char* xmax, const char* step)
    {
        choose(w->cboGraph, graph);
        type(w->txtF9_min, from);
        type(w->txtF9_max, to);
        type(w->txtF9_step, steps);
        type(w->txtXmin, xmin);
        type(w->txtXmax, xmax);
        setStep(step);
    }
    QString lastPrompt(platform::ScopedDialogs& d) { return d->lastMessage() ? d->lastMessage()->prompt : QString(); }
};

// A run the checks refuse leaves the graph of the run before it on screen and the refused settings
// in the boxes: neither a results file nor a text report is written of the two together.
TEST_F(RefusedSession, SavingAfterARefusedRunWritesNothing)
{
    struct Case {
        const char* name;
        std::function<void(M&)> refusedRun;  // the changes before the refused New plot
        const char* refusal;                 // the start of the run's message
    };
    const Case cases[] = {
        {"a step below the finest",
         [this](M& m) {
             setStep("10");
             newPlot();
             type(m.txtRadius, "20");
             setStep("0.0001");
         },
         "Step size must be at least 0.0005 degrees"},
        // The graphs' own defaults lie inside the band of the start-up water; a range typed
        // beyond it is what the band check refuses.
        {"asymmetry beyond the IAPWS band",
         [this](M& m) {
             choose(m.cboGraph, "Asymmetry g v. wavelength");
             type(m.txtXmax, "10000");
         },
         "IAPWS"},
        {"albedo beyond the IAPWS band",
         [this](M& m) {
             choose(m.cboGraph, "Albedo v. wavelength");
             type(m.txtXmin, "10");
         },
         "IAPWS"},
        {"a top hat on a radius sweep",
         [](M& m) {
             beam::mnuTopHat_Click(m);
             choose(m.cboGraph, "Intensity v. radius");
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        platform::ScopedDialogs d;
        c.refusedRun(*w);
        w->cmdNewPlot->click();
        ASSERT_NE(w->SetupState, app::GraphCurrent) << "the run was not refused";
        EXPECT_TRUE(lastPrompt(d).startsWith(c.refusal)) << lastPrompt(d).toStdString();
        const int before = d->count(platform::ScriptedDialogs::Kind::MsgBox);
        const QString file = path(QString(c.name).replace(' ', '_') + ".orv");
        save(d, file);
        EXPECT_FALSE(QFile::exists(file)) << "a file was written";
        EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), before + 1);
        EXPECT_EQ(d->lastMessage() ? d->lastMessage()->title : QString(), QString("Calculation refused"));
        const QString report = path(QString(c.name).replace(' ', '_') + ".txt");
        d->fileAnswers.push_back(report);
        w->mnuSaveText->trigger();
        EXPECT_FALSE(QFile::exists(report)) << "a report was written";
    }
    // Once the settings are run, they are saved again.
    restart();
    platform::ScopedDialogs d;
    type(w->txtRadius, "20");
    setStep("0.0001");
    w->cmdNewPlot->click();
    setStep("10");
    newPlot();
    save(d, path("run.orv"));
    EXPECT_TRUE(bytesOf(path("run.orv")).contains("\r\nRadius\r\n20\r\n"));
}

// A file whose values the window's checks turn down is refused with the check's one message, and
// the window stays as it was: its boxes, lists, marks, picture, and the graph still current.
TEST_F(RefusedSession, RefusedReadsChangeNothing)
{
    struct Case {
        const char* name;
        std::function<void(M&)> graph;  // the settings of the good file (nothing: the defaults)
        int line;                       // the line replaced, counted from 1
        QByteArray with;
        const char* refusal;  // the start of the message
    };
    auto mapQ = [this](M&) { mapSettings("Map: Q v. RI & size x", "1.1", "1.5", "4", "1", "100", "10"); };
    auto step10 = [this](M&) { setStep("10"); };
    // The default file: line 8 the Debye term (of no use to Mie), 14 the number of wavelengths,
    // 17 the radius, 22 the step, 33 the first row of the table. The map's: line 20 the largest
    // x, 32 the largest index, 34 the fixed value.
    const QByteArray firstRow =
        " 4658.06242499208            263.50253407858             4658.06242499209 "
        "           263.502534078581 ";
    const Case cases[] = {
        {"a decimal comma in a row of the table", {}, 33, " 1,5" + firstRow.mid(17), "Error in line 33 of the file"},
        {"a comma between the numbers of a row",
         {},
         33,
         " 4658.06242499208, 263.50253407858, 4658.06242499209",
         "Error in line 33 of the file"},
        {"a decimal comma in the radius", {}, 17, "1,5", "Error in line 17 of the file"},
        {"a Debye term that is no number, with Mie", {}, 8, "abc", "Error in line 8 of the file"},
        {"a step below the finest", {}, 22, "0.0001", "Step size must be at least 0.0005 degrees"},
        {"a control character before the number of wavelengths", {}, 14, "\r\v1", ""},
        {"a vertical tab before the number of wavelengths", {}, 14, "\v1", "Error in line 14 of the file"},
        {"a form feed before the number of wavelengths", {}, 14, "\f1", "Error in line 14 of the file"},
        {"a vertical tab after the number of wavelengths", {}, 14, "1\v", "Error in line 14 of the file"},
        {"a form feed before the Debye term", {}, 8, "\f0", "Error in line 8 of the file"},
        {"a step of 5 over a table of step 10", step10, 22, "5",
         "Error in line 22 of the file: the angle step does not fit the rows of the table"},
        {"a step of 30 over a table of step 10", step10, 22, "30",
         "Error in line 22 of the file: the angle step does not fit the rows of the table"},
        {"a size parameter of 1E+19", mapQ, 20, "1E+19", "Reduce radius or increase wavelength"},
        {"a size parameter of 3E+9", mapQ, 20, "3E+9", "Reduce radius or increase wavelength"},
        {"an index of 1E+300", mapQ, 32, " 1E+300", ""},
        {"a fixed value of 1E+300", mapQ, 34, " 1E+300", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        platform::ScopedDialogs d;
        if (c.graph) {
            c.graph(*w);
            newPlot();
        }
        save(d, path("good.orv"));
        QList<QByteArray> lines = bytesOf(path("good.orv")).split('\n');
        ASSERT_GT(lines.size(), c.line);
        lines[c.line - 1] = c.with + '\r';
        QFile f(path("bad.orv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join('\n'));
        f.close();
        // A window that differs from the file, its graph current.
        type(w->txtLambda, "0.6");
        newPlot();
        const WindowLook before = lookOf(*w);
        const int messages = d->count(platform::ScriptedDialogs::Kind::MsgBox);
        read(d, path("bad.orv"));
        EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), messages + 1);
        EXPECT_TRUE(lastPrompt(d).startsWith(c.refusal)) << lastPrompt(d).toStdString();
        EXPECT_EQ(w->LoadingFile, 0);
        expectSameLook(before, *w);
        // The window goes on as before: the next run is of its own settings.
        newPlot();
        EXPECT_EQ(app::TextOf(w->txtLambda), QString("0.6"));
    }
}

// A description of megabytes is kept to the length a line of the window shows, in the window and
// in the file saved after it; the rest of the file reads as it was.
TEST_F(RefusedSession, ADescriptionIsKeptToALineOfTheWindow)
{
    platform::ScopedDialogs d;
    save(d, path("good.orv"));
    QList<QByteArray> lines = bytesOf(path("good.orv")).split('\n');
    ASSERT_EQ(lines[2], "Water\r");
    lines[2] = QByteArray(10 << 20, 'x') + '\r';
    lines[3] = "Sea water " + QByteArray(300, 'y') + '\r';
    QFile f(path("long.orv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lines.join('\n'));
    f.close();
    restart();
    platform::ScopedDialogs d2;
    read(d2, path("long.orv"));
    EXPECT_EQ(d2->count(platform::ScriptedDialogs::Kind::MsgBox), 0) << lastPrompt(d2).toStdString();
    EXPECT_EQ(w->Sphere, QString(200, 'x'));
    EXPECT_EQ(w->Medium, "Sea water " + QString(190, 'y'));
    EXPECT_LT(w->lblSphere->text().size(), 300);
    save(d2, path("again.orv"));
    const QList<QByteArray> again = bytesOf(path("again.orv")).split('\n');
    ASSERT_GT(again.size(), 40);
    EXPECT_EQ(again[2], QByteArray(200, 'x') + '\r');
    EXPECT_EQ(again[3], "Sea water " + QByteArray(190, 'y') + '\r');
    // The table is the file's.
    EXPECT_EQ(again.mid(4), lines.mid(4));
}

// A Debye-term text that no run took (typed under "Debye", then the method changed to Mie) is
// saved as the term it stands for, so that the file reads back.
TEST_F(RefusedSession, ATermTextNoRunTookIsSavedAsATerm)
{
    platform::ScopedDialogs d;
    choose(w->cboType, "Debye");
    ASSERT_TRUE(w->cboRays->isVisibleTo(w.get()));
    w->cboRays->setEditText("abc");
    choose(w->cboType, "Mie");
    newPlot();
    save(d, path("mie.orv"));
    const QList<QByteArray> lines = bytesOf(path("mie.orv")).split('\n');
    ASSERT_GT(lines.size(), 8);
    EXPECT_EQ(lines[6], "Mie\r");
    EXPECT_EQ(lines[7], "0\r");
    restart();
    platform::ScopedDialogs d2;
    read(d2, path("mie.orv"));
    EXPECT_EQ(d2->count(platform::ScriptedDialogs::Kind::MsgBox), 0) << lastPrompt(d2).toStdString();
    EXPECT_EQ(w->SetupState, 0);
}

// A file read back and redrawn by "Replot" saves to the same bytes: no value the reader takes
// comes back as another one, and no limit the redraw sums again differs in its last digit.
TEST_F(RefusedSession, EveryFamilyComesBackToTheSameBytesAfterReplot)
{
    struct Case {
        const char* name;
        std::function<void(M&)> settings;
        bool special = false;  // a graph of the special mode
    };
    auto graph = [this](const char* g, const char* step) {
        return [this, g, step](M& m) {
            choose(m.cboGraph, g);
            if (step) setStep(step);
        };
    };
    const Case cases[] = {
        {"intensity", graph("Intensity v. scattering angle", "1")},
        {"phase function", graph("Phase function", "1")},
        {"cross-section", graph("Differential cross-section v. angle", "1"), true},
        {"CIE plot", graph("CIE plot", "1")},
        {"absorbing coating",
         [this](M& m) {
             setStep("1");
             choose(m.cboType, "Coated sphere");
             m.dlogCoatedSphere->txtCoreRadius->setText("6");
             m.dlogCoatedSphere->txtRIshellImag->setText("0.01");
             coated::dlogCoatedSphere_OKButton_Click(m);
         }},
        {"efficiency sweep", graph("Qext/Qsca/Qabs v. radius", nullptr)},
        {"asymmetry", graph("Asymmetry g v. radius", nullptr)},
        {"size sweep", graph("Intensity v. radius", nullptr)},
        {"map", [this](M&) { mapSettings("Map: angle v. radius", "10", "20", "2", "130", "150", "1"); }},
        {"Q impulse response",
         [this](M& m) {
             choose(m.cboGraph, "Qext/Qsca/Qabs impulse response");
             timedomain::dlogImpulse* d = m.dlogImpulse;
             d->txtWavelength->setText("0.65");
             choose(d->cboFFT, "1024");
             d->OKButton->click();
             materials::mnuRI_Fixed1_Click(m);
             materials::mnuRI_Vacuum2_Click(m);
             type(m.txtRefractMedium, "1");
             type(m.txtRadius, "0.2");
             type(m.txtRefractReal, "1.5");
             type(m.txtRefractImag, "0.01");
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        if (c.special) specialMode();
        platform::ScopedDialogs d;
        c.settings(*w);
        newPlot();
        for (const auto& m : d->messages()) ADD_FAILURE() << "the run said " << m.prompt.toStdString();
        graph::cmdReplot_Click(*w);
        const QString a = path("a.orv"), b = path("b.orv"), r = path("r.orv");
        save(d, a);
        ASSERT_TRUE(QFile::exists(a));
        restart();
        if (c.special) specialMode();
        platform::ScopedDialogs d2;
        read(d2, a);
        for (const auto& m : d2->messages()) ADD_FAILURE() << "the read said " << m.prompt.toStdString();
        save(d2, b);
        graph::cmdReplot_Click(*w);
        save(d2, r);
        EXPECT_TRUE(bytesOf(b) == bytesOf(a)) << "read back, at: " << around(bytesOf(b), bytesOf(a));
        EXPECT_TRUE(bytesOf(r) == bytesOf(a)) << "after Replot, at: " << around(bytesOf(r), bytesOf(a));
        if (bytesOf(r) != bytesOf(a) || bytesOf(b) != bytesOf(a)) {
            const QString name = QString(c.name).replace(' ', '_');
            for (const QString& f : {a, b, r}) {
                const QString to = outputDir() + "/replot_" + name + "_" + QFileInfo(f).fileName();
                QFile::remove(to);
                QFile::copy(f, to);
            }
        }
    }
}

// A map's range boxes take new values without a run (they relabel a redraw): its report and its
// file are not written with labels the cells were not computed at, and once the boxes hold the
// run's values again they are.
TEST_F(RefusedSession, MapsRetypedAfterTheirRunAreNotSavedUnderTheNewLabels)
{
    struct Case {
        const char* graph;
        const char* from;
        const char* to;
        const char* xmin;
        const char* xmax;
        const char* step;
        QLineEdit* M::*retyped;
        const char* ran;  // the retyped box's value in the run
    };
    const Case cases[] = {
        {"Map: angle v. radius", "10", "100", "130", "150", "1", &M::txtF9_max, "100"},
        {"Map: Q v. RI & size x", "1.1", "1.5", "1", "100", "10", &M::txtXmax, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.graph);
        restart();
        platform::ScopedDialogs d;
        mapSettings(c.graph, c.from, c.to, "3", c.xmin, c.xmax, c.step);
        newPlot();
        type((*w).*c.retyped, "50");
        const QString name = QString(c.graph).replace(QRegularExpression("[^A-Za-z]"), "_");
        const QString report = path(name + ".txt"), file = path(name + ".orv");
        d->fileAnswers.push_back(report);
        w->mnuSaveText->trigger();
        EXPECT_FALSE(QFile::exists(report)) << "a report was written";
        save(d, file);
        EXPECT_FALSE(QFile::exists(file)) << "a file was written";
        type((*w).*c.retyped, c.ran);
        // Answers the refused saves left for dialogs that were not shown.
        d->fileAnswers.clear();
        d->fileAnswers.push_back(report);
        w->mnuSaveText->trigger();
        EXPECT_TRUE(QFile::exists(report)) << lastPrompt(d).toStdString();
        save(d, file);
        EXPECT_TRUE(QFile::exists(file));
    }
}

}  // namespace
}  // namespace e2e
