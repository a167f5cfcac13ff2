// What a results file or a text report records is what the graph on screen was drawn with: a box
// retyped after the run is not saved beside the run's results (and one typed back to its value
// saves the run's own file), an overplot from a file leaves the window's own run to be saved and
// reported, and a file read and run again saves to the bytes it was read from.

#include "results_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <functional>

#include "app/Widgets.h"
#include "files/Files.h"
#include "materials/Materials.h"

namespace e2e {
namespace {

using M = app::MainWindow;

class SavedAsDrawn : public ResultsFileSession {
protected:
    void SetUp() override
    {
        ResultsFileSession::SetUp();
        start();
    }
    void saveText(platform::ScopedDialogs& d, const QString& file)
    {
        d->fileAnswers.push_back(file);
        w->mnuSaveText->trigger();
    }
    // A report without its date line, which differs from save to save.
    static QByteArray undated(const QByteArray& report)
    {
        QList<QByteArray> lines = report.split('\n');
        lines.removeIf([](const QByteArray& l) { return l.startsWith("Date & Time: "); });
        return lines.join('\n');
    }
    static QString prompt(platform::ScopedDialogs& d)
    {
        return d->lastMessage() ? d->lastMessage()->prompt : QString();
    }
    // A fresh window, the case's settings, and their run.
    void runOf(const std::function<void(M&)>& settings)
    {
        restart();
        settings(*w);
        newPlot();
    }
    // The settings of a case: a graph of the list (nullptr: the start-up one), its step and the
    // number of wavelengths where given.
    std::function<void(M&)> settingsOf(const char* graph, const char* step = nullptr, const char* waves = nullptr)
    {
        return [this, graph, step, waves](M& m) {
            if (graph) choose(m.cboGraph, graph);
            if (step) setStep(step);
            if (waves) setListText(m.cboWave, waves);
        };
    }
};

// A box retyped after the run holds a value the results were not computed with: neither the file
// nor the report is written, with one message that names the two values. Typed back to the run's
// text, the box saves the run's own file and report, to the byte (the run's Qsca included).
TEST_F(SavedAsDrawn, ARetypedBoxIsNotSavedBesideTheResultsOfTheRun)
{
    struct Case {
        const char* name;
        std::function<void(M&)> settings;
        QLineEdit* M::*box;
        const char* retyped;
    };
    const auto angles = settingsOf(nullptr, "10");
    auto map = [this](M& m) {
        choose(m.cboGraph, "Map: angle v. radius");
        type(m.txtF9_min, "10");
        type(m.txtF9_max, "20");
        type(m.txtF9_step, "2");
        type(m.txtXmin, "130");
        type(m.txtXmax, "150");
        setStep("1");
    };
    const Case cases[] = {
        {"radius", angles, &M::txtRadius, "20"},
        {"wavelength", angles, &M::txtLambda, "0.5"},
        {"sphere index", angles, &M::txtRefractReal, "1.5"},
        {"x maximum of the angles", angles, &M::txtXmax, "90"},
        {"x minimum of a wavelength sweep", settingsOf("Intensity v. wavelength"), &M::txtXmin, "505"},
        {"radius of a wavelength sweep", settingsOf("Intensity v. wavelength"), &M::txtRadius, "5"},
        {"x maximum of an efficiency sweep", settingsOf("Qext/Qsca/Qabs v. radius"), &M::txtXmax, "5"},
        {"wavelength of a map", map, &M::txtLambda, "0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScopedDialogs d;
        runOf(c.settings);
        QLineEdit* box = (*w).*c.box;
        const QString ran = app::TextOf(box);
        save(d, path("run.orv"));
        saveText(d, path("run.txt"));
        ASSERT_TRUE(QFile::exists(path("run.orv")) && QFile::exists(path("run.txt"))) << prompt(d).toStdString();

        type(box, c.retyped);
        const int before = d->count(platform::ScriptedDialogs::Kind::MsgBox);
        save(d, path("retyped.orv"));
        EXPECT_FALSE(QFile::exists(path("retyped.orv"))) << "a file was written";
        EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), before + 1);
        EXPECT_EQ(d->lastMessage() ? d->lastMessage()->title : QString(), QString("Settings changed"));
        EXPECT_TRUE(prompt(d).contains("\"" + ran + "\" is now \"" + c.retyped + "\"")) << prompt(d).toStdString();
        saveText(d, path("retyped.txt"));
        EXPECT_FALSE(QFile::exists(path("retyped.txt"))) << "a report was written";
        EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), before + 2);

        type(box, ran);
        save(d, path("back.orv"));
        saveText(d, path("back.txt"));
        EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), before + 2) << prompt(d).toStdString();
        EXPECT_TRUE(bytesOf(path("back.orv")) == bytesOf(path("run.orv")))
            << "first difference at byte " << firstDifference(bytesOf(path("back.orv")), bytesOf(path("run.orv")));
        EXPECT_TRUE(undated(bytesOf(path("back.txt"))) == undated(bytesOf(path("run.txt"))));
        for (const char* f : {"run.orv", "run.txt", "back.orv", "back.txt"}) QFile::remove(path(f));
    }
}

// A display setting changed after the run is saved once the graph is redrawn with it.
TEST_F(SavedAsDrawn, ADisplaySettingIsSavedOnceTheGraphIsRedrawnWithIt)
{
    platform::ScopedDialogs d;
    setStep("10");
    newPlot();
    type(w->txtXmax, "90");
    ASSERT_EQ(w->SetupState, app::GraphCurrent) << "a narrower x range inside the run's only redraws";
    save(d, path("before.orv"));
    EXPECT_FALSE(QFile::exists(path("before.orv")));
    EXPECT_TRUE(prompt(d).contains("\"Replot\"")) << prompt(d).toStdString();
    w->cmdReplot->click();
    save(d, path("after.orv"));
    ASSERT_TRUE(QFile::exists(path("after.orv"))) << prompt(d).toStdString();
    EXPECT_TRUE(bytesOf(path("after.orv")).contains("\r\n90\r\n"));
    // And it reads back as the graph it was saved from.
    const QImage drawn = graphPicture();
    restart();
    platform::ScopedDialogs d2;
    read(d2, path("after.orv"));
    EXPECT_EQ(d2->count(platform::ScriptedDialogs::Kind::MsgBox), 0) << prompt(d2).toStdString();
    EXPECT_TRUE(samePlot(graphPicture(), drawn));

    // A sweep's file names its points by the range it was run over: part of it redrawn is not
    // written as a file its reader would refuse.
    restart();
    platform::ScopedDialogs d3;
    choose(w->cboGraph, "Intensity v. wavelength");
    newPlot();
    type(w->txtXmin, "505");
    ASSERT_EQ(w->SetupState, app::GraphCurrent);
    w->cmdReplot->click();
    save(d3, path("part.orv"));
    EXPECT_FALSE(QFile::exists(path("part.orv")));
    EXPECT_EQ(prompt(d3),
              QString("Results with a sweep shown over part of its x range cannot be saved in this version."));
}

// "Overplot from file" lays the file's curves over the graph; the window's arrays keep its own run,
// so that its results file and its report are those of that run, and the report says that the
// curves from the file are not in it.
TEST_F(SavedAsDrawn, AnOverplotFromAFileLeavesTheWindowsOwnRunToSave)
{
    struct Case {
        const char* name;
        std::function<void(M&)> settings;
        QLineEdit* M::*box;  // the box that differs between the file's run and the window's
        const char* file;
        const char* window;
    };
    const Case cases[] = {
        {"angle graph", settingsOf(nullptr, "10"), &M::txtRadius, "20", "10"},
        {"efficiency sweep", settingsOf("Qext/Qsca/Qabs v. radius"), &M::txtLambda, "0.5", "0.65"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        platform::ScopedDialogs d;
        c.settings(*w);
        type((*w).*c.box, c.file);
        newPlot();
        save(d, path("other.orv"));
        type((*w).*c.box, c.window);
        newPlot();
        const QImage own = graphPicture();
        save(d, path("own.orv"));
        saveText(d, path("own.txt"));
        const std::vector<double> curve = w->Curve1;
        const int messages = d->count(platform::ScriptedDialogs::Kind::MsgBox);

        d->fileAnswers.push_back(path("other.orv"));
        w->mnuOverplot->trigger();
        ASSERT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), messages) << prompt(d).toStdString();
        EXPECT_FALSE(w->canvas().image() == own) << "nothing was laid over the graph";
        EXPECT_EQ(w->Curve1, curve);
        save(d, path("after.orv"));
        saveText(d, path("after.txt"));
        EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), messages) << prompt(d).toStdString();
        EXPECT_TRUE(bytesOf(path("after.orv")) == bytesOf(path("own.orv")));
        const QByteArray report = bytesOf(path("after.txt"));
        const QByteArray note =
            "Not in this report: the curves overplotted from " + path("other.orv").toUtf8() + "\r\n";
        EXPECT_TRUE(report.contains(note)) << report.left(800).toStdString();
        EXPECT_TRUE(undated(QByteArray(report).replace(note, "")) == undated(bytesOf(path("own.txt"))));
        // A new run draws the window's own run alone again, and its report no longer has the note.
        newPlot();
        saveText(d, path("again.txt"));
        EXPECT_TRUE(undated(bytesOf(path("again.txt"))) == undated(bytesOf(path("own.txt"))));
    }
}

// The curves of the Overplot button are drawn on the axes on screen, but their file records their
// own data limits (the least and largest intensity of its table), so that reading it and running
// it again gives the same file.
TEST_F(SavedAsDrawn, AFileOfTheOverplotButtonsRunHoldsItsOwnDataLimits)
{
    platform::ScopedDialogs d;
    setStep("10");
    newPlot();
    type(w->txtRadius, "3");
    w->cmdOverPlot->click();
    ASSERT_EQ(w->SetupState, app::GraphCurrent);
    save(d, path("over.orv"));
    ASSERT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), 0) << prompt(d).toStdString();
    const QByteArray file = bytesOf(path("over.orv"));
    const QList<QByteArray> lines = file.split('\n');
    const qsizetype scale = lines.indexOf("Log\r");
    ASSERT_GT(scale, 2);
    // The table: the 19 angles of four numbers each, the last lines of the file.
    double least = 1e300, largest = 0;
    for (qsizetype i = lines.size() - 20; i < lines.size() - 1; ++i) {
        const QList<QByteArray> v = lines[i].simplified().split(' ');
        ASSERT_EQ(v.size(), 4) << i;
        for (int p : {0, 2}) {
            const double sq = v[p].toDouble() * v[p].toDouble() + v[p + 1].toDouble() * v[p + 1].toDouble();
            least = std::min(least, sq);
            largest = std::max(largest, sq);
        }
    }
    EXPECT_NEAR(lines[scale - 2].trimmed().toDouble(), least, 1e-12 * least);
    EXPECT_NEAR(lines[scale - 1].trimmed().toDouble(), largest, 1e-12 * largest);

    restart();
    platform::ScopedDialogs d2;
    read(d2, path("over.orv"));
    newPlot();
    save(d2, path("again.orv"));
    EXPECT_EQ(d2->count(platform::ScriptedDialogs::Kind::MsgBox), 0) << prompt(d2).toStdString();
    EXPECT_TRUE(bytesOf(path("again.orv")) == file)
        << "first difference at byte " << firstDifference(bytesOf(path("again.orv")), file);
}

// A file read into a fresh window and run again with "New plot" saves to the bytes it was read
// from: the run leaves every value the file holds as the first run did.
TEST_F(SavedAsDrawn, AFileReadAndRunAgainSavesToTheSameBytes)
{
    struct Case {
        const char* name;
        std::function<void(M&)> settings;
    };
    const Case cases[] = {
        {"intensity v. angle", settingsOf("Intensity v. scattering angle", "1")},
        {"intensity v. wavelength", settingsOf("Intensity v. wavelength")},
        {"intensity v. radius", settingsOf("Intensity v. radius")},
        {"efficiencies v. radius", settingsOf("Qext/Qsca/Qabs v. radius")},
        {"albedo v. wavelength", settingsOf("Albedo v. wavelength")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScopedDialogs d;
        runOf(c.settings);
        save(d, path("first.orv"));
        restart();
        platform::ScopedDialogs d2;
        read(d2, path("first.orv"));
        newPlot();
        save(d2, path("again.orv"));
        EXPECT_EQ(d2->count(platform::ScriptedDialogs::Kind::MsgBox), 0) << prompt(d2).toStdString();
        const QByteArray first = bytesOf(path("first.orv")), again = bytesOf(path("again.orv"));
        EXPECT_TRUE(again == first) << "first difference at byte " << firstDifference(again, first) << ": "
                                    << again.mid(firstDifference(again, first) - 20, 60).toStdString();
    }
}

// A report says which wavelengths its numbers come from, names what each column holds, and has
// no column the run did not compute: the amplitudes of one sphere at one wavelength are left out
// of a run over thirty wavelengths, the unfilled curves out of a graph of one curve.
TEST_F(SavedAsDrawn, AReportNamesItsWavelengthsAndItsColumns)
{
    struct Case {
        const char* name;
        std::function<void(M&)> settings;
        int wavelengths;
        const char* columns;
    };
    const Case cases[] = {
        {"one wavelength", settingsOf(nullptr, "10", "1"), 1,
         "Angle\tPerpendicular (|S|^2)\tParallel (|S|^2)\tUnpolarised (|S|^2)\tS1 real\tS1 imaginary\tS2 real\tS2 "
         "imaginary"},
        {"thirty wavelengths", settingsOf(nullptr, "10", "30"), 30, "Angle\tPerpendicular\tParallel\tUnpolarised"},
        {"efficiencies", settingsOf("Qext/Qsca/Qabs v. radius"), 1, "x\tQext\tQsca\tQabs"},
        {"albedo", settingsOf("Albedo v. radius"), 1, "x\tAlbedo"},
        {"asymmetry", settingsOf("Asymmetry g v. radius"), 1, "x\tAsymmetry g"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScopedDialogs d;
        runOf(c.settings);
        saveText(d, path("report.txt"));
        const QStringList lines = QString::fromLatin1(bytesOf(path("report.txt"))).split("\r\n");
        const qsizetype blank = lines.indexOf(QString());
        ASSERT_GT(blank, 0);
        EXPECT_EQ(lines[blank + 1], QString(c.columns));
        const QStringList head = lines.mid(0, blank);
        auto field = [&head](const QString& name) {
            for (const QString& l : head)
                if (l.startsWith(name + ": ")) return l.mid(name.size() + 2);
            return QString();
        };
        EXPECT_EQ(field("Number of wavelengths"), QString::number(c.wavelengths));
        if (c.wavelengths == 1) {
            EXPECT_EQ(field("Wavelength"), QString("0.65"));
            EXPECT_EQ(field("Wavelengths"), QString());
        } else {
            // The band of 380 to 700 nm cut into thirty slices, each at its middle (the band's ends
            // are held in single precision).
            const QStringList all = field("Wavelengths").split('\t');
            ASSERT_EQ(all.size(), c.wavelengths);
            for (int k = 0; k < c.wavelengths; ++k)
                EXPECT_NEAR(all[k].toDouble(), 0.38 + (k + 0.5) * 0.32 / c.wavelengths, 1e-7) << k;
            EXPECT_EQ(field("Wavelength"), all.front() + " to " + all.back());
        }
        // Every column holds a computed value somewhere.
        const int columns = int(lines[blank + 1].split('\t').size());
        std::vector<bool> nonzero(std::size_t(columns), false);
        for (qsizetype i = blank + 2; i < lines.size() && !lines[i].isEmpty(); ++i) {
            const QStringList row = lines[i].split('\t');
            ASSERT_EQ(row.size(), columns) << i;
            for (int k = 0; k < columns; ++k)
                nonzero[std::size_t(k)] = nonzero[std::size_t(k)] || row[k].toDouble() != 0;
        }
        for (int k = 1; k < columns; ++k) EXPECT_TRUE(nonzero[std::size_t(k)]) << "column " << k << " is all zeros";
    }
}

// A window read from a file shows the index boxes that the window it was saved from showed.
TEST_F(SavedAsDrawn, AFileReadShowsTheIndexBoxesItWasSavedWith)
{
    struct Case {
        const char* name;
        std::function<void(M&)> settings;
    };
    const Case cases[] = {
        {"CIE plot", settingsOf("CIE plot")},
        {"CIE plot in a medium of fixed index",
         [this](M& m) {
             materials::mnuRI_Fixed2_Click(m);
             choose(m.cboGraph, "CIE plot");
         }},
        {"thirty wavelengths", settingsOf(nullptr, "10", "30")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScopedDialogs d;
        runOf(c.settings);
        auto hidden = [](M& m) {
            QString s;
            for (const QWidget* b : {static_cast<QWidget*>(m.txtRefractMedium), static_cast<QWidget*>(m.Label14),
                                     static_cast<QWidget*>(m.txtRefractReal), static_cast<QWidget*>(m.txtRefractImag)})
                s += b->objectName() + (b->isHidden() ? " hidden " : " shown ");
            return s;
        };
        const QString saved = hidden(*w);
        save(d, path("boxes.orv"));
        restart();
        platform::ScopedDialogs d2;
        read(d2, path("boxes.orv"));
        EXPECT_EQ(d2->count(platform::ScriptedDialogs::Kind::MsgBox), 0) << prompt(d2).toStdString();
        EXPECT_EQ(hidden(*w), saved);
    }
}

}  // namespace
}  // namespace e2e
