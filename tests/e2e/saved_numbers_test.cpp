// What a results file records of a box is the number the run read from it, and the file reads
// back: boxes typed with a decimal comma or a no-break space are saved as the numbers they ran as.
// The curves of a file go over a graph only on the graph's own x grid, and a table whose step
// line was edited is refused. A save is refused only for a setting that changed the value a run
// takes, and its message names the box. A map of blue-green light is no map of zeros.

#include "results_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

#include "app/Widgets.h"
#include "beam/Beam.h"
#include "beam/Dialogs.h"
#include "coated/Dialogs.h"
#include "coated/Window.h"
#include "debye/Debye.h"
#include "debye/Dialogs.h"
#include "materials/Dialogs.h"
#include "materials/Materials.h"
#include "platform/Convert.h"

namespace e2e {
namespace {

using M = app::MainWindow;

const QString kNoBreak(QChar(0x00A0));

class SavedNumbers : public ResultsFileSession {
protected:
    void SetUp() override
    {
        ResultsFileSession::SetUp();
        start();
    }
    // Two files of the same lines, where a number may be written in another form ("10.0", "10").
    static bool sameValues(const QByteArray& a, const QByteArray& b)
    {
        const QList<QByteArray> x = a.split('\n'), y = b.split('\n');
        if (a.isEmpty() || x.size() != y.size()) return false;
        for (qsizetype i = 0; i < x.size(); ++i) {
            const QString p = QString::fromLatin1(x[i]).trimmed(), q = QString::fromLatin1(y[i]).trimmed();
            if (p != q && !(platform::HoldsNumber(p) && platform::HoldsNumber(q) &&
                            platform::BoxValue(p) == platform::BoxValue(q)))
                return false;
        }
        return true;
    }
    static QString prompt(platform::ScopedDialogs& d)
    {
        return d->lastMessage() ? d->lastMessage()->prompt : QString();
    }
    // A dialog opened as its menu or list opens it, shown, so that its boxes are typed as a user
    // types them.
    static void shown(QDialog* d)
    {
        d->show();
        d->raise();
    }

    struct Typed {
        const char* name;
        std::function<void(M&)> settings;  // the graph and method before the box is typed
        std::function<QWidget*(M&)> box;
        QString text;
        double value;                 // the number the text is
        std::function<void(M&)> run;  // the dialog's OK (if any) and New plot
    };
    // Each box typed, run, saved, read in a fresh window and saved again: no message on the way,
    // the box read back holds the number typed, and the second file is the first.
    void typedBoxesReadBack(const std::vector<Typed>& rows)
    {
        for (const Typed& r : rows) {
            SCOPED_TRACE(r.name);
            restart();
            platform::ScopedDialogs d;
            if (r.settings) r.settings(*w);
            QWidget* box = r.box(*w);
            ASSERT_TRUE(app::ShownToUser(box)) << "the box is not shown";
            if (auto* e = qobject_cast<QLineEdit*>(box)) type(e, r.text);
            else setListText(qobject_cast<QComboBox*>(box), r.text);
            r.run(*w);
            ASSERT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), 0) << prompt(d).toStdString();
            ASSERT_EQ(w->SetupState, app::GraphCurrent) << "the run did not complete";
            const QString a = path("typed_a.orv"), b = path("typed_b.orv");
            save(d, a);
            ASSERT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), 0) << prompt(d).toStdString();
            const QByteArray written = bytesOf(a);
            ASSERT_FALSE(written.isEmpty());
            const QList<QByteArray> lines = written.split('\n');
            const QByteArray typed = r.text.toLatin1();
            EXPECT_FALSE(lines.contains(typed + '\r') || lines.contains('"' + typed + "\"\r"))
                << "the box's text was written";

            restart();
            platform::ScopedDialogs d2;
            read(d2, a);
            EXPECT_EQ(d2->count(platform::ScriptedDialogs::Kind::MsgBox), 0) << prompt(d2).toStdString();
            EXPECT_EQ(platform::BoxValue(app::TextOf(r.box(*w))), r.value) << app::TextOf(r.box(*w)).toStdString();
            save(d2, b);
            EXPECT_TRUE(bytesOf(b) == written) << "first difference at byte " << firstDifference(bytesOf(b), written);
            QFile::remove(a);
            QFile::remove(b);
        }
    }
    // The water's temperature typed into its dialog, shown, and OK (through the scripted dialogs
    // in use, the innermost).
    static void waterAt(M& m, const char* temperature)
    {
        auto* scripted = dynamic_cast<platform::ScriptedDialogs*>(&platform::dialogs());
        ASSERT_TRUE(scripted);
        bool shown = false;
        scripted->onModal = [temperature, &shown](QDialog* dlg) {
            auto* d = qobject_cast<materials::dlogTemp*>(dlg);
            if (!d) return;
            d->show();
            type(d->txtTemp, temperature);
            d->OKButton->click();
            shown = true;
        };
        materials::mnuRI_IAPWS_Click(m);
        scripted->onModal = {};
        EXPECT_TRUE(shown) << "the water's dialog was not shown";
    }
    std::function<void(M&)> newPlotRun()
    {
        return [this](M&) { w->cmdNewPlot->click(); };
    }
};

// The boxes of the dialogs, which no entry check rewrites.
TEST_F(SavedNumbers, DialogBoxesTypedWithACommaOrANoBreakSpaceReadBack)
{
    auto coated = [this](M& m) {
        choose(m.cboType, "Coated sphere");
        shown(m.dlogCoatedSphere);
        type(m.dlogCoatedSphere->txtShellRadius, "2");
    };
    auto coatedOk = [this](M& m) {
        coated::dlogCoatedSphere_OKButton_Click(m);
        m.cmdNewPlot->click();
    };
    auto beam = [this](M& m) {
        setStep("10");
        beam::mnuGaussian_Click(m);
        shown(m.dlogGaussianBeam);
        type(m.dlogGaussianBeam->txtBeamYF, "0");
        type(m.dlogGaussianBeam->txtBeamWo, "2");
    };
    auto beamOk = [this](M& m) {
        m.dlogGaussianBeam->OKButton->click();
        m.cmdNewPlot->click();
    };
    auto debyeTerms = [this](M& m) {
        setStep("10");
        choose(m.cboType, "Debye");
        auto* p = m.dlogP;
        shown(p);
        if (!p->chkMultStep->isChecked()) p->chkMultStep->click();
        type(p->txtPmin, "0");
        type(p->txtPstep, "1");
        m.cboRays->setEditText("Multiple");
    };
    auto debyeOk = [this](M& m) {
        debye::cborays_Click(m);
        m.cmdNewPlot->click();
    };
    const std::vector<Typed> rows = {
        {"core radius with a decimal comma", coated, [](M& m) { return m.dlogCoatedSphere->txtCoreRadius; }, "0,5", 0.5,
         coatedOk},
        {"core radius with a no-break space", coated, [](M& m) { return m.dlogCoatedSphere->txtCoreRadius; },
         "0" + kNoBreak + ".5", 0.5, coatedOk},
        {"beam x0 with a decimal comma", beam, [](M& m) { return m.dlogGaussianBeam->txtBeamXF; }, "0,5", 0.5, beamOk},
        {"beam w0 with a decimal comma", beam, [](M& m) { return m.dlogGaussianBeam->txtBeamWo; }, "2,5", 2.5, beamOk},
        {"last Debye term with a decimal comma", debyeTerms, [](M& m) { return m.dlogP->txtPmax; }, "3,0", 3, debyeOk},
    };
    typedBoxesReadBack(rows);
}

// The boxes of the window that the entry check leaves with their comma or their no-break space.
TEST_F(SavedNumbers, WindowBoxesTypedWithACommaOrANoBreakSpaceReadBack)
{
    auto angles = [this](M&) { setStep("10"); };
    auto map = [this](M& m) {
        choose(m.cboGraph, "Map: angle v. radius");
        type(m.txtF9_min, "1");
        type(m.txtF9_step, "2");
        type(m.txtXmin, "130");
        type(m.txtXmax, "150");
        setStep("1");
    };
    auto sweep = [this](M& m) { choose(m.cboGraph, "Qext/Qsca/Qabs v. radius"); };
    const std::vector<Typed> rows = {
        {"radius with a no-break space", angles, [](M& m) { return m.txtRadius; }, "1" + kNoBreak + "0", 10,
         newPlotRun()},
        {"x maximum with a no-break space", angles, [](M& m) { return m.txtXmax; }, "9" + kNoBreak + "0", 90,
         newPlotRun()},
        // 3.5 wavelengths are taken as 4, halves to even.
        {"colour count with a decimal comma", angles, [](M& m) { return m.cboWave; }, "3,5", 4, newPlotRun()},
        {"map maximum with a decimal comma", map, [](M& m) { return m.txtF9_max; }, "3,5", 3.5, newPlotRun()},
        {"sweep maximum with a no-break space", sweep, [](M& m) { return m.txtXmax; }, "2" + kNoBreak + "0", 20,
         newPlotRun()},
    };
    typedBoxesReadBack(rows);
}

// A file's curves are drawn point by point on the graph's grid: those of another step would stand
// at the angles (or sweep values) of other points. They are refused, the graph left as it was.
TEST_F(SavedNumbers, AnOverplotFromAFileOfAnotherStepIsRefused)
{
    struct Case {
        const char* name;
        const char* graph;  // nullptr: the start-up graph
        const char* fileStep;
        const char* graphStep;
        const char* says;
    };
    const Case cases[] = {
        {"step 1 on step 10", nullptr, "1", "10", "Incompatible x-values: the file's x step is 1, the graph's 10"},
        {"step 10 on step 1", nullptr, "10", "1", "Incompatible x-values: the file's x step is 10, the graph's 1"},
        // This sweep steps logarithmically: its step box holds a whole number of steps.
        {"a sweep of other steps", "Qext/Qsca/Qabs v. radius", "500", "1000",
         "Incompatible x-values: the file's x step is 500, the graph's 1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        platform::ScopedDialogs d;
        if (c.graph) choose(w->cboGraph, c.graph);
        setStep(c.fileStep);
        newPlot();
        save(d, path("file.orv"));
        setStep(c.graphStep);
        newPlot();
        const QImage drawn = w->canvas().image().copy();
        const std::vector<double> curve = w->Curve1;
        const int messages = d->count(platform::ScriptedDialogs::Kind::MsgBox);
        d->fileAnswers.push_back(path("file.orv"));
        w->mnuOverplot->trigger();
        ASSERT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), messages + 1);
        EXPECT_EQ(prompt(d), QString(c.says));
        EXPECT_EQ(d->lastMessage()->title, QString("Overplot from file"));
        EXPECT_TRUE(w->canvas().image() == drawn) << "something was drawn over the graph";
        EXPECT_EQ(w->Curve1, curve);
        EXPECT_EQ(w->OverplotFlag, 0);
        EXPECT_EQ(app::TextOf(w->cboStep), QString(c.graphStep));
        EXPECT_EQ(w->SetupState, app::GraphCurrent);
    }
}

// A setting that changed its text but not the value a run takes from it is no reason to refuse a
// save: the file is written, and reads back. One whose value changed is refused, and the message
// names the box.
TEST_F(SavedNumbers, ASaveIsRefusedOnlyForAValueThatChanged)
{
    struct Case {
        const char* name;
        std::function<void(M&)> settings;  // before the run
        std::function<void(M&)> after;     // after the run, before the save
    };
    const Case cases[] = {
        {"the water's temperature 5, 20, 5", [this](M&) { setStep("10"); },
         [](M& m) {
             waterAt(m, "20");
             waterAt(m, "5");
         }},
        {"10.0 typed for 10", [this](M&) { setStep("10"); }, [](M& m) { type(m.txtRadius, "10.0"); }},
        // The y axis shows the results: the file records its limits as the window has them.
        {"a y minimum typed", [this](M&) { setStep("10"); }, [](M& m) { setListText(m.cboYmin, "0"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        platform::ScopedDialogs d;
        c.settings(*w);
        newPlot();
        c.after(*w);
        save(d, path("same.orv"));
        EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), 0) << prompt(d).toStdString();
        ASSERT_TRUE(QFile::exists(path("same.orv")));
        restart();
        platform::ScopedDialogs d2;
        read(d2, path("same.orv"));
        EXPECT_EQ(d2->count(platform::ScriptedDialogs::Kind::MsgBox), 0) << prompt(d2).toStdString();
        QFile::remove(path("same.orv"));
    }

    // A changed value is refused, and the message names the box it is in.
    struct Changed {
        std::function<void(M&)> change;
        const char* says;
    };
    const Changed changed[] = {
        {[](M& m) { type(m.txtRadius, "10.5"); }, "the radius \"10\" is now \"10.5\""},
        {[](M& m) { type(m.txtLambda, "0.6"); }, "\"0.65\" is now \"0.6\""},
    };
    for (const Changed& c : changed) {
        SCOPED_TRACE(c.says);
        restart();
        platform::ScopedDialogs d;
        setStep("10");
        newPlot();
        c.change(*w);
        QFile::remove(path("changed.orv"));
        save(d, path("changed.orv"));
        EXPECT_FALSE(QFile::exists(path("changed.orv")));
        EXPECT_TRUE(prompt(d).contains(c.says)) << prompt(d).toStdString();
    }
}

// A box typed to another value and back holds what the results on hand were computed with: a
// change of the y axis or of the x range offers "Replot", which draws the graph as the same run
// redrawn without the retype does, and a save after it writes the same file. The y axis shows
// the results: a save before the redraw is written too; a narrower x range waits for "Replot".
// Left at the other value, the box still asks for "New plot", and nothing is saved.
TEST_F(SavedNumbers, ABoxTypedBackIsRedrawnByReplot)
{
    struct Case {
        const char* name;
        std::function<void(M&)> settings;  // before the run
        std::function<void(M&)> away;      // a value the run did not take
        std::function<void(M&)> back;      // the run's value again, in the form a user may type it
        std::function<void(M&)> display;   // what the redraw changes
    };
    const auto angles = [this](M&) { setStep("10"); };
    const auto sweep = [](M& m) { choose(m.cboGraph, "Qext/Qsca/Qabs v. radius"); };
    const auto otherScale = [](M& m) { (m.optLog->isChecked() ? m.optLinear : m.optLog)->click(); };
    const auto typed = [](QLineEdit* M::*box, const char* text) { return [box, text](M& m) { type(m.*box, text); }; };
    const Case cases[] = {
        {"radius, y scale", angles, typed(&M::txtRadius, "11"), typed(&M::txtRadius, "10"), otherScale},
        {"radius typed 10.0, y scale", angles, typed(&M::txtRadius, "11"), typed(&M::txtRadius, "10.0"), otherScale},
        {"wavelength, y maximum", angles, typed(&M::txtLambda, "0.5"), typed(&M::txtLambda, "0.65"),
         [](M& m) { setListText(m.cboYmax, "1000000000"); }},
        {"wavelength, narrower x range", angles, typed(&M::txtLambda, "0.5"), typed(&M::txtLambda, "0.65"),
         [](M& m) { type(m.txtXmax, "90"); }},
        {"wavelength of a sweep, y scale", sweep, typed(&M::txtLambda, "0.5"), typed(&M::txtLambda, "0.65"),
         otherScale},
    };
    // A fresh window, shown as a user has it, and the case's run.
    auto run = [this](const Case& c) {
        restart();
        w->show();
        w->resize(1600, 1160);
        c.settings(*w);
        newPlot();
    };
    auto offered = [](const QPushButton* b) { return b->isVisible() && b->isEnabled() && b->isDefault(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same run redrawn with the change and nothing typed.
        run(c);
        if (HasFatalFailure()) return;
        platform::ScopedDialogs d0;
        c.display(*w);
        ASSERT_TRUE(offered(w->cmdReplot));
        w->cmdReplot->click();
        const QImage expected = w->canvas().image().copy();
        save(d0, path("untyped.orv"));
        ASSERT_TRUE(QFile::exists(path("untyped.orv"))) << prompt(d0).toStdString();

        run(c);
        if (HasFatalFailure()) return;
        platform::ScopedDialogs d;
        c.away(*w);
        c.back(*w);
        c.display(*w);
        EXPECT_TRUE(offered(w->cmdReplot)) << "\"Replot\" is not offered";
        QFile::remove(path("before.orv"));
        const int shown = d->count(platform::ScriptedDialogs::Kind::MsgBox);
        save(d, path("before.orv"));
        if (QString(c.name).contains("x range")) {
            EXPECT_FALSE(QFile::exists(path("before.orv")));
            EXPECT_TRUE(prompt(d).contains("press \"Replot\"")) << prompt(d).toStdString();
        } else {
            EXPECT_TRUE(QFile::exists(path("before.orv")));
            EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), shown) << prompt(d).toStdString();
        }
        w->cmdReplot->click();
        EXPECT_EQ(w->SetupState, app::GraphCurrent);
        EXPECT_TRUE(samePlot(w->canvas().image(), expected)) << "not the graph of the run redrawn";
        const int messages = d->count(platform::ScriptedDialogs::Kind::MsgBox);
        save(d, path("back.orv"));
        EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), messages) << prompt(d).toStdString();
        EXPECT_TRUE(sameValues(bytesOf(path("back.orv")), bytesOf(path("untyped.orv"))))
            << "first difference at byte " << firstDifference(bytesOf(path("back.orv")), bytesOf(path("untyped.orv")));

        // Left at the other value: the stored results are not those of the window.
        run(c);
        if (HasFatalFailure()) return;
        platform::ScopedDialogs d2;
        c.away(*w);
        c.display(*w);
        EXPECT_FALSE(w->cmdReplot->isVisible()) << "\"Replot\" is offered";
        EXPECT_TRUE(w->cmdNewPlot->isDefault());
        EXPECT_EQ(w->SetupState, app::RecalcNeeded);
        save(d2, path("other.orv"));
        EXPECT_FALSE(QFile::exists(path("other.orv")));
        EXPECT_TRUE(prompt(d2).contains("press \"New plot\"")) << prompt(d2).toStdString();
        for (const char* f : {"untyped.orv", "back.orv"}) QFile::remove(path(f));
    }
}

// A map of one wavelength is weighted by the colour of its light: that of blue-green light has no
// red in it, but it is a full map, and no warning says that every value is zero.
TEST_F(SavedNumbers, AMapOfBlueGreenLightIsNoMapOfZeros)
{
    for (const char* graph : {"Map: angle v. RI of medium", "Map: angle v. imaginary RI"}) {
        SCOPED_TRACE(graph);
        restart();
        platform::ScopedDialogs d;
        choose(w->cboGraph, graph);
        type(w->txtLambda, "0.47");
        type(w->txtXmin, "130");
        type(w->txtXmax, "150");
        setStep("1");
        w->cmdNewPlot->click();
        EXPECT_EQ(w->SetupState, app::GraphCurrent);
        EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), 0) << prompt(d).toStdString();
        bool green = false;
        for (float v : w->MapPerpG.data) green = green || v != 0;
        EXPECT_TRUE(green) << "the map is empty";
    }
}

}  // namespace
}  // namespace e2e
