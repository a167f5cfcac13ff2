// A change made after a run, redrawn with "Replot" or not, and then a save: "Save results" and
// "Save text" are both refused with a message that names what changed, or the file, read in a
// fresh window, draws what the saving window drew, and "New plot" there on the file's own
// settings saves the file again to the byte. One table over the graph families and the kinds of
// change (a main box, a dialog with OK, a list, a menu mark, a material file loaded).

#include "results_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "app/Widgets.h"
#include "beam/Beam.h"
#include "beam/Dialogs.h"
#include "coated/Coated.h"
#include "coated/Dialogs.h"
#include "colour/Controls.h"
#include "graph/Dialogs.h"
#include "stop_probe.h"
#include "timedomain/Dialogs.h"

namespace e2e {
namespace {

using M = app::MainWindow;
class SaveAfterChange;
using Step = std::function<void(SaveAfterChange&)>;

// A refractive-index file of a glass of index 1.5 from 100 nm to 5 um, `n` at 500 nm.
QByteArray rixFile(const char* material, const char* n)
{
    QByteArray t = "Orvalis 300\r\n";
    for (int i = 2; i <= 12; ++i) t += "comment\r\n";
    t += QByteArray(material) + "\r\nnm\r\nComplex\r\n3\r\n100, 1.5, 0\r\n500, " + n + ", 0\r\n5000, 1.5, 0\r\n";
    return t;
}

struct ChangeRow {
    const char* name;
    Step settings;  // before the run
    Step change;    // after it
    // Texts of the refusal's message, one of which it holds ("a|b"); nullptr where the change
    // leaves a file of the run.
    const char* refusal;
    // Whether the report is refused with the file: 1 yes, 0 no (it holds nothing the change
    // touched), -1 either (a narrowed sweep's report may hold the rows it shows; a dialog's
    // setting the report does not name, or names as the run had it).
    int reportRefused = 1;
    // A display setting: saved once "Replot" has drawn with it, refused until then.
    bool redrawn = false;
    // A text a report written after the change holds (the run's setting, not the box's).
    const char* reportHolds = nullptr;
};

class SaveAfterChange : public ShownResultsSession {
public:
    M& m() { return *w; }
    void typeInto(QLineEdit* e, const QString& t) { type(e, t); }
    void chooseIn(QComboBox* c, const QString& t) { choose(c, t); }
    void setText(QComboBox* c, const QString& t) { setListText(c, t); }
    void step(const QString& s) { setStep(s); }
    void run() { newPlot(); }
    // A file written into the test's folder.
    QString file(const QString& name, const QByteArray& bytes)
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path(name);
    }
    platform::ScopedDialogs* d = nullptr;

protected:
    void saveText(const QString& f)
    {
        (*d)->fileAnswers.push_back(f);
        w->mnuSaveText->trigger();
    }
    QString prompt() const { return (*d)->lastMessage() ? (*d)->lastMessage()->prompt : QString(); }
    int messages() const { return (*d)->count(platform::ScriptedDialogs::Kind::MsgBox); }
    // "Replot" pressed where the window offers it; else a graph size chosen, which redraws.
    void pressReplot()
    {
        if (!w->cmdReplot->isHidden() && w->cmdReplot->isEnabled()) w->cmdReplot->click();
        else w->mnuVLarge->trigger();
    }

    void check(const ChangeRow& r, bool replot)
    {
        SCOPED_TRACE(std::string(r.name) + (replot ? ", then Replot" : ""));
        freshWindow();
        platform::ScopedDialogs scripted;
        d = &scripted;
        r.settings(*this);
        newPlot();
        // A failure of one row leaves the next rows to run.
        if (w->SetupState != app::GraphCurrent) return;
        r.change(*this);
        if (replot) pressReplot();
        const int before = messages();
        for (const char* f : {"a.orv", "a.txt", "c.orv"}) QFile::remove(path(f));
        save(scripted, path("a.orv"));
        saveText(path("a.txt"));
        const char* refusal = r.redrawn && !replot ? "press \"Replot\"" : r.refusal;
        if (refusal) {
            EXPECT_FALSE(QFile::exists(path("a.orv"))) << "a file was written";
            if (r.reportRefused >= 0) EXPECT_EQ(QFile::exists(path("a.txt")), r.reportRefused == 0) << "the report";
            if (r.reportHolds && QFile::exists(path("a.txt")))
                EXPECT_TRUE(bytesOf(path("a.txt")).contains(r.reportHolds)) << "the report names what was not run";
            EXPECT_GE(messages(), before + 1);
            const QStringList texts = QString(refusal).split('|');
            for (std::size_t i = std::size_t(before); i < scripted->messages().size(); ++i) {
                const QString& p = scripted->messages()[i].prompt;
                EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return p.contains(t); }))
                    << p.toStdString();
            }
            return;
        }
        EXPECT_EQ(messages(), before) << prompt().toStdString();
        if (!QFile::exists(path("a.orv")) || !QFile::exists(path("a.txt"))) {
            ADD_FAILURE() << "nothing was saved";
            return;
        }
        const QImage drawn = graphPicture();
        const QByteArray written = bytesOf(path("a.orv"));

        freshWindow();
        platform::ScopedDialogs reading;
        d = &reading;
        read(reading, path("a.orv"));
        if (messages() != 0) {
            ADD_FAILURE() << "the file does not read back: " << prompt().toStdString();
            return;
        }
        const QImage readBack = graphPicture();
        EXPECT_TRUE(samePlot(readBack, drawn)) << "the file draws another graph";
        if (!samePlot(readBack, drawn)) {
            // Both pictures are kept for a look.
            drawn.save(outputDir() + "/" + QString(r.name).replace(' ', '_') + "_drawn.png");
            readBack.save(outputDir() + "/" + QString(r.name).replace(' ', '_') + "_read.png");
        }
        // The file's own settings run again give the file's values.
        newPlot();
        save(reading, path("c.orv"));
        EXPECT_EQ(messages(), 0) << prompt().toStdString();
        EXPECT_TRUE(bytesOf(path("c.orv")) == written)
            << "first difference at byte " << firstDifference(bytesOf(path("c.orv")), written) << ": "
            << bytesOf(path("c.orv"))
                   .mid(std::max<qsizetype>(0, firstDifference(bytesOf(path("c.orv")), written) - 40), 80)
                   .toStdString()
            << " | "
            << written.mid(std::max<qsizetype>(0, firstDifference(bytesOf(path("c.orv")), written) - 40), 80)
                   .toStdString();
    }
    void checkAll(const std::vector<ChangeRow>& rows)
    {
        // The whole table runs where SAVE_AFTER_CHANGE_ALL is set; CI runs with Replot only for
        // the rows whose fault needs it (every family is in either half).
        const bool all = std::getenv("SAVE_AFTER_CHANGE_ALL") != nullptr;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (all || i % 2 == 0) check(rows[i], false);
            if (all || i % 2 == 1) check(rows[i], true);
        }
    }
};

Step graphOf(const char* graph, const char* step = nullptr)
{
    return [graph, step](SaveAfterChange& s) {
        if (graph) s.chooseIn(s.m().cboGraph, graph);
        if (step) s.step(step);
    };
}

Step coatedSphere()
{
    return [](SaveAfterChange& s) {
        s.step("5");
        s.chooseIn(s.m().cboType, "Coated sphere");
        auto* c = s.m().dlogCoatedSphere;
        c->txtShellRadius->setText("2");
        c->txtCoreRadius->setText("0.5");
        c->OKButton->click();
    };
}

Step distribution()
{
    return [](SaveAfterChange& s) {
        s.step("5");
        s.m().optDisp->click();
        s.setText(s.m().cboN, "50");
    };
}

Step sphereFromFile(const char* graph)
{
    return [graph](SaveAfterChange& s) {
        s.chooseIn(s.m().cboGraph, graph);
        (*s.d)->fileAnswers.push_back(s.file("a.rix", rixFile("Glass A", "1.5")));
        s.m().mnuRI_File1->trigger();
    };
}

Step loadSphereFile(const char* material, const char* n)
{
    return [material, n](SaveAfterChange& s) {
        (*s.d)->fileAnswers.push_back(s.file("b.rix", rixFile(material, n)));
        s.m().mnuRI_File1->trigger();
    };
}

Step boxTyped(QLineEdit* M::*box, const char* text)
{
    return [box, text](SaveAfterChange& s) { s.typeInto(s.m().*box, text); };
}

const Step kNothing = [](SaveAfterChange&) {};

// The coated sphere's dialog, changed and closed with OK.
Step coatedDialog(QLineEdit* coated::dlogCoatedSphere::*box, const char* text)
{
    return [box, text](SaveAfterChange& s) {
        auto* c = s.m().dlogCoatedSphere;
        (c->*box)->setText(text);
        c->OKButton->click();
    };
}

TEST_F(SaveAfterChange, ASaveAfterAChangeIsRefusedOrHoldsTheRun)
{
    const std::vector<ChangeRow> rows = {
        // angle graph: a main box, and the y scale, which shows the results and is saved as it
        // stands, redrawn or not
        {"angle graph, radius retyped", graphOf(nullptr, "10"), boxTyped(&M::txtRadius, "20"), "\"20\""},
        {"angle graph, logarithmic y", graphOf(nullptr, "10"), [](SaveAfterChange& s) { s.m().optLinear->click(); },
         nullptr},
        // sweeps: the x range narrowed, which the file's range would spread the rows over
        {"efficiency v. radius, x max narrowed", graphOf("Qext/Qsca/Qabs v. radius"), boxTyped(&M::txtXmax, "12"),
         "x axis|part of its x range", -1},
        {"efficiency v. radius, x min narrowed", graphOf("Qext/Qsca/Qabs v. radius"), boxTyped(&M::txtXmin, "2"),
         "x axis|part of its x range", -1},
        {"efficiency v. wavelength, x max narrowed", graphOf("Qext/Qsca/Qabs v. wavelength"),
         boxTyped(&M::txtXmax, "600"), "x axis|part of its x range", -1},
        // the mark the sweep itself takes off at each wavelength is the run's
        {"intensity v. wavelength with Intensity + Polarisation",
         [](SaveAfterChange& s) {
             s.chooseIn(s.m().cboGraph, "Intensity v. wavelength");
             s.run();
             s.m().mnuIntPol->trigger();
             EXPECT_TRUE(s.m().mnuIntPol->isChecked());
         },
         kNothing, nullptr},
        // a map: a main box
        {"map, wavelength retyped",
         [](SaveAfterChange& s) {
             s.chooseIn(s.m().cboGraph, "Map: angle v. radius");
             s.typeInto(s.m().txtF9_min, "10");
             s.typeInto(s.m().txtF9_max, "20");
             s.typeInto(s.m().txtF9_step, "2");
             s.typeInto(s.m().txtXmin, "130");
             s.typeInto(s.m().txtXmax, "150");
             s.step("1");
         },
         boxTyped(&M::txtLambda, "0.5"), "\"0.5\"|refractive index"},
        // a Lee diagram: a main box
        {"Lee diagram, largest radius",
         [](SaveAfterChange& s) {
             s.chooseIn(s.m().cboGraph, "Lee diagram: radius");
             s.typeInto(s.m().txtRadius, "10");
             s.typeInto(s.m().txtRmax, "14");
             s.typeInto(s.m().txtRstep, "2");
             s.typeInto(s.m().txtXmin, "60");
             s.typeInto(s.m().txtXmax, "70");
             s.step("0.5");
             s.m().mnuRedLine->trigger();
             s.m().cboWave->setCurrentText(QStringLiteral("1"));
         },
         boxTyped(&M::txtRmax, "20"), "\"20\"|cannot be saved"},
        // spectral: the light's spectrum chosen from the menu, which the run weighs the colours with
        {"colours of ten wavelengths, another spectrum",
         [](SaveAfterChange& s) {
             s.setText(s.m().cboWave, "10");
             s.typeInto(s.m().txtXmin, "137");
             s.typeInto(s.m().txtXmax, "142");
             s.setText(s.m().cboStep, "0.5");
         },
         [](SaveAfterChange& s) { s.m().mnuSpectrumBlackBody->trigger(); }, "marked|cannot be saved", -1},
        // coated: the dialog's core changed with OK
        {"coated, core radius", coatedSphere(), coatedDialog(&coated::dlogCoatedSphere::txtCoreRadius, "0.7"),
         "\"0.7\"", -1},
        {"coated, core index", coatedSphere(), coatedDialog(&coated::dlogCoatedSphere::txtRIcore, "1.6"), "\"1.6\"",
         -1},
        // a size distribution: its sample count and its kind
        {"distribution, N", distribution(), [](SaveAfterChange& s) { s.setText(s.m().cboN, "5"); }, "\"5\"", -1},
        {"distribution, kind", distribution(),
         [](SaveAfterChange& s) {
             QComboBox* c = s.m().cboDistrib;
             const int i = c->findText("Gamma");
             c->setCurrentIndex(i);
             emit c->activated(i);
         },
         "\"Gamma\"", -1},
        // a beam: its waist changed in the dialog
        {"beam, waist",
         [](SaveAfterChange& s) {
             s.step("5");
             beam::mnuGaussian_Click(s.m());
         },
         [](SaveAfterChange& s) {
             s.m().dlogGaussianBeam->txtBeamWo->setText("3");
             s.m().dlogGaussianBeam->OKButton->click();
         },
         "\"3\"", -1},
        // a material file loaded over the run's: another material, or the same name with another
        // index past the box's rounding
        {"sphere from file, another file", sphereFromFile("Qext/Qsca/Qabs v. wavelength"),
         loadSphereFile("Glass B", "1.5"), "\"b.rix\""},
        {"sphere from file, another index", sphereFromFile("Qext/Qsca/Qabs v. wavelength"),
         loadSphereFile("Glass A", "1.5000001"), "\"b.rix\""},
    };
    checkAll(rows);
}

// The rows of the unit, the report's header and the entry check: they hold once the window draws
// power from a W/m2 file, the report names the run's settings and a box's text stays as the
// check first rewrote it.
TEST_F(SaveAfterChange, AFileOfPowerAReportOfTheRunAndARewrittenEntryHoldTheRun)
{
    const std::vector<ChangeRow> rows = {
        {"angle graph in W/m2",
         [](SaveAfterChange& s) {
             s.step("10");
             s.m().dlogIntensity->optWatts->click();
             s.m().dlogIntensity->OKButton->click();
         },
         kNothing, nullptr},
        {"Debye term changed",
         [](SaveAfterChange& s) {
             s.step("10");
             s.chooseIn(s.m().cboType, "Debye");
             s.m().cboRays->setEditText("1");
         },
         [](SaveAfterChange& s) { s.m().cboRays->setEditText("2"); }, "\"2\"", -1, false, "(p = 1)"},
        {"wavelength typed with a space",
         [](SaveAfterChange& s) {
             s.step("10");
             s.typeInto(s.m().txtLambda, "0 .65");
         },
         kNothing, nullptr},
    };
    for (const ChangeRow& r : rows) check(r, false);
}

// A graph that "Replot" redrew as current after a file of another material was loaded would be
// saved as the new material's: the redraw leaves the graph of the old one.
TEST_F(SaveAfterChange, ReplotAfterAnotherMaterialFileLeavesTheGraphOfTheRunsFile)
{
    platform::ScopedDialogs scripted;
    d = &scripted;
    sphereFromFile("Qext/Qsca/Qabs v. wavelength")(*this);
    newPlot();
    for (const auto& m : scripted->messages()) ADD_FAILURE() << m.prompt.toStdString();
    loadSphereFile("Glass A", "1.5000001")(*this);
    pressReplot();
    EXPECT_FALSE(files::InputsAsRun(*w));
    save(scripted, path("b.orv"));
    EXPECT_FALSE(QFile::exists(path("b.orv")));
    EXPECT_TRUE(prompt().contains("\"a.rix\" is now \"b.rix\"")) << prompt().toStdString();
}

// A convolution stopped on the way leaves the run's maps whole: the save asks nothing and writes
// no stop mark. A run that ended on an error is not called stopped either.
TEST_F(SaveAfterChange, AStoppedConvolutionLeavesTheRunWhole)
{
    platform::ScopedDialogs scripted;
    d = &scripted;
    QApplication::setActiveWindow(w.get());
    choose(w->cboGraph, QStringLiteral("Impulse response"));
    timedomain::dlogImpulse* imp = w->dlogImpulse;
    imp->txtWavelength->setText("0.65");
    choose(imp->cboFFT, "8192");
    imp->cboPulseDuration->setEditText("1000");
    imp->OKButton->click();
    type(w->txtRefractMedium, "1");
    type(w->txtRadius, "0.1");
    type(w->txtXmin, "0");
    type(w->txtXmax, "180");
    setListText(w->cboStep, "0.5");
    newPlot();
    ASSERT_TRUE(w->RunCompleted);
    StopProbe probe(
        *w, [&] { return w->RunInProgress && w->ConvolvedRows > 0; },
        [&] { return double(w->ConvolvedRows) / w->MapPerp.rows; });
    probe.press = [&] { w->cmdStop->click(); };
    QWidget* f = QApplication::focusWidget();
    QTest::keyClick(f ? f : w.get(), Qt::Key_F11);
    probe.end();
    ASSERT_TRUE(probe.stopped);
    const int before = messages();
    save(scripted, path("impulse.orv"));
    EXPECT_EQ(messages(), before) << prompt().toStdString();
    ASSERT_TRUE(QFile::exists(path("impulse.orv")));
    EXPECT_FALSE(bytesOf(path("impulse.orv")).contains("Calculation stopped"));

    // A sphere too large for the beam series: the run ends with its message.
    freshWindow();
    platform::ScopedDialogs failing;
    d = &failing;
    setStep("10");
    beam::mnuGaussian_Click(*w);
    type(w->txtRadius, "100000");
    w->cmdNewPlot->click();
    const int afterRun = messages();
    save(failing, path("failed.orv"));
    EXPECT_FALSE(QFile::exists(path("failed.orv")));
    for (std::size_t i = std::size_t(afterRun); i < failing->messages().size(); ++i)
        EXPECT_FALSE(failing->messages()[i].prompt.contains("stopped")) << failing->messages()[i].prompt.toStdString();
    // A file read after it holds whole results: a box changed since is what the refusal names.
    failing->fileAnswers.clear();  // the refused save asked for no file name
    read(failing, path("impulse.orv"));
    ASSERT_EQ(w->SetupState, app::GraphCurrent) << prompt().toStdString();
    type(w->txtRadius, "0.2");
    save(failing, path("read.orv"));
    EXPECT_FALSE(QFile::exists(path("read.orv")));
    EXPECT_TRUE(prompt().contains("\"0.1\" is now \"0.2\"")) << prompt().toStdString();
}

}  // namespace
}  // namespace e2e
