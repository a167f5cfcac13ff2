// A table of triples as a user makes them: one graph run, one box, list, dialog or menu mark
// changed, another graph run (or the first redrawn), then "Save results" and "Save text". The file
// read in a fresh shown window draws the saving window's picture and writes its report; "New plot"
// there on the file's own settings gives the file again, the same picture and the same report.
// CI runs the rows of the faults met; TRIPLE_TABLE_ALL runs every first graph against every
// change and every second graph as well.

#include "results_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/Widgets.h"
#include "coated/Dialogs.h"

namespace e2e {
namespace {

using M = app::MainWindow;
class RunChangeRun;
using TripleStep = std::function<void(RunChangeRun&)>;

struct Triple {
    std::string name;
    TripleStep first;   // the settings and the graph of the first run, which it makes
    TripleStep change;  // one control changed
    TripleStep second;  // the second graph's settings and its run (or the redraw)
    // Texts the report of the saved run must hold, and texts it must not.
    std::vector<std::string> reportHolds = {}, reportLacks = {};
};

class RunChangeRun : public ResultsFileSession {
public:
    M& m() { return *w; }
    void typeInto(QLineEdit* e, const QString& t) { type(e, t); }
    void chooseIn(QComboBox* c, const QString& t) { choose(c, t); }
    void setText(QComboBox* c, const QString& t) { setListText(c, t); }
    void step(const QString& s) { setStep(s); }
    // "New plot"; a refused run leaves the graph not current, which the row then judges.
    void run()
    {
        w->SetupState = 1;
        w->cmdNewPlot->click();
    }
    void replot() { w->cmdReplot->click(); }
    // A file written into the test's folder.
    QString file(const QString& name, const QByteArray& bytes)
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path(name);
    }
    platform::ScopedDialogs* d = nullptr;

    void freshWindow()
    {
        w.reset();
        ResultsFileSession::SetUp();
        startShown();
        // The window takes its shown size (and its canvas with it) before anything is drawn.
        QApplication::processEvents();
    }
    void saveText(const QString& f)
    {
        (*d)->fileAnswers.push_back(f);
        w->mnuSaveText->trigger();
    }
    QString prompt() const { return (*d)->lastMessage() ? (*d)->lastMessage()->prompt : QString(); }
    int messages() const { return (*d)->count(platform::ScriptedDialogs::Kind::MsgBox); }

    // The report without its line of the date and time it was written.
    static QByteArray reportOf(const QString& file)
    {
        QList<QByteArray> lines = bytesOf(file).split('\n');
        lines.removeIf([](const QByteArray& l) { return l.startsWith("Date & Time: "); });
        return lines.join('\n');
    }
    // Two reports of the same values: line for line the same text, or numbers equal to the
    // last digits a value read back from the file's 15 may change (the matrix ratios near 0 are
    // differences of such values).
    static bool sameReport(const QByteArray& a, const QByteArray& b)
    {
        const QList<QByteArray> x = a.split('\n'), y = b.split('\n');
        if (x.size() != y.size()) return false;
        for (qsizetype i = 0; i < x.size(); ++i) {
            if (x[i] == y[i]) continue;
            // A "name: value" line and a table row alike: their numbers may be written in another form.
            auto items = [](const QByteArray& l) {
                const qsizetype colon = l.indexOf(": ");
                return colon > 0 && !l.contains('\t') ? QList<QByteArray>{l.left(colon), l.mid(colon + 2)}
                                                      : l.split('\t');
            };
            const QList<QByteArray> p = items(x[i]), q = items(y[i]);
            if (p.size() != q.size()) return false;
            for (qsizetype k = 0; k < p.size(); ++k) {
                bool okP = false, okQ = false;
                const double u = p[k].trimmed().toDouble(&okP), v = q[k].trimmed().toDouble(&okQ);
                if (p[k] != q[k] &&
                    (!okP || !okQ || std::fabs(u - v) > 1e-12 * std::max(std::fabs(u), std::fabs(v)) + 1e-13)) {
                    ADD_FAILURE() << "line " << i + 1 << ": " << x[i].toStdString() << " | " << y[i].toStdString();
                    return false;
                }
            }
        }
        return true;
    }
    static QString around(const QByteArray& a, const QByteArray& b)
    {
        const qsizetype i = firstDifference(a, b);
        return QString::fromLatin1(a.mid(std::max<qsizetype>(0, i - 60), 120)) + "\n  |  " +
               QString::fromLatin1(b.mid(std::max<qsizetype>(0, i - 60), 120));
    }
    void keep(const Triple& t, const QImage& a, const QImage& b, const char* what)
    {
        QString n = QString::fromStdString(t.name);
        n.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
        a.save(outputDir() + "/triple_" + n + "_saved.png");
        b.save(outputDir() + "/triple_" + n + "_" + what + ".png");
    }

    // `strict`: every step must succeed; else a run or save the window refuses with a message
    // (and writes nothing) ends the row.
    void check(const Triple& t, bool strict = true)
    {
        SCOPED_TRACE(t.name);
        freshWindow();
        platform::ScopedDialogs scripted;
        d = &scripted;
        t.first(*this);
        if (w->SetupState != app::GraphCurrent) {
            if (strict) ADD_FAILURE() << "the first run did not complete: " << prompt().toStdString();
            return;
        }
        t.change(*this);
        t.second(*this);
        if (w->SetupState != app::GraphCurrent) {
            if (strict || messages() == 0)
                ADD_FAILURE() << "the second run did not complete: " << prompt().toStdString();
            return;
        }
        for (const char* f : {"a.orv", "a.txt", "b.txt", "c.orv", "c.txt"}) QFile::remove(path(f));
        const int before = messages();
        save(scripted, path("a.orv"));
        saveText(path("a.txt"));
        if (messages() != before || !QFile::exists(path("a.orv")) || !QFile::exists(path("a.txt"))) {
            if (strict || messages() == before || QFile::exists(path("a.orv")))
                ADD_FAILURE() << "the run was not saved: " << prompt().toStdString();
            return;
        }
        const QImage drawn = graphPicture();
        const QByteArray written = bytesOf(path("a.orv")), report = reportOf(path("a.txt"));
        for (const std::string& h : t.reportHolds)
            EXPECT_TRUE(report.contains(h.c_str())) << "the report lacks " << h << "\n"
                                                    << report.left(1500).toStdString();
        for (const std::string& h : t.reportLacks) EXPECT_FALSE(report.contains(h.c_str())) << "the report holds " << h;

        freshWindow();
        platform::ScopedDialogs reading;
        d = &reading;
        read(reading, path("a.orv"));
        if (messages() != 0) return ADD_FAILURE() << "the file does not read back: " << prompt().toStdString();
        const QImage readBack = graphPicture();
        EXPECT_TRUE(samePlot(readBack, drawn)) << "the file draws another picture";
        if (!samePlot(readBack, drawn)) keep(t, drawn, readBack, "read");
        saveText(path("b.txt"));
        EXPECT_EQ(messages(), 0) << prompt().toStdString();
        EXPECT_TRUE(sameReport(reportOf(path("b.txt")), report))
            << "the report of the file read: " << around(reportOf(path("b.txt")), report).toStdString();

        // The file's own settings run again give the file, its picture and its report.
        w->SetupState = 1;
        w->cmdNewPlot->click();
        if (w->SetupState != app::GraphCurrent)
            return ADD_FAILURE() << "New plot on the file's settings: " << prompt().toStdString();
        save(reading, path("c.orv"));
        saveText(path("c.txt"));
        EXPECT_EQ(messages(), 0) << prompt().toStdString();
        const QImage rerun = graphPicture();
        EXPECT_TRUE(samePlot(rerun, drawn)) << "New plot on the file's settings draws another picture";
        if (!samePlot(rerun, drawn)) keep(t, drawn, rerun, "rerun");
        EXPECT_TRUE(bytesOf(path("c.orv")) == written)
            << "the file of the run again: " << around(bytesOf(path("c.orv")), written).toStdString();
        EXPECT_TRUE(sameReport(reportOf(path("c.txt")), report))
            << "the report of the run again: " << around(reportOf(path("c.txt")), report).toStdString();
    }
};

// ---- the steps

TripleStep graphRun(const char* graph, const char* step = "5")
{
    return [graph, step](RunChangeRun& s) {
        if (graph) s.chooseIn(s.m().cboGraph, graph);
        if (step) s.step(step);
        s.run();
    };
}

const TripleStep kNoChange = [](RunChangeRun&) {};

TripleStep boxTyped(QLineEdit* M::*box, const char* text)
{
    return [box, text](RunChangeRun& s) { s.typeInto(s.m().*box, text); };
}

// The x range narrowed and the graph redrawn, as a zoom does.
TripleStep zoomed(const char* xmax)
{
    return [xmax](RunChangeRun& s) {
        s.typeInto(s.m().txtXmax, xmax);
        s.replot();
    };
}

// A refractive-index table of a glass of index 1.5 from 100 nm to 5 um, in a file named after
// its material.
QByteArray tripleRixFile(const char* material)
{
    QByteArray t = "Orvalis 300\r\n";
    for (int i = 2; i <= 12; ++i) t += "comment\r\n";
    t += QByteArray(material) + "\r\nnm\r\nComplex\r\n3\r\n100, 1.5, 0\r\n500, 1.52, 0.001\r\n5000, 1.45, 0\r\n";
    return t;
}

const TripleStep kSphereFromTable = [](RunChangeRun& s) {
    (*s.d)->fileAnswers.push_back(s.file("matA.rix", tripleRixFile("matA")));
    s.m().mnuRI_File1->trigger();
};

const TripleStep kDistribution = [](RunChangeRun& s) {
    s.m().optDisp->click();
    s.setText(s.m().cboN, "10");
};

// "Lee diagram: refractive index" over a few columns and angles, of a sphere of radius 5 um.
TripleStep leeIndex(const char* columns)
{
    return [columns](RunChangeRun& s) {
        s.chooseIn(s.m().cboGraph, "Lee diagram: refractive index");
        s.typeInto(s.m().txtRadius, "1.33");
        s.typeInto(s.m().txtRmax, "1.34");
        s.typeInto(s.m().txtRstep, columns);
        s.typeInto(s.m().txtAngle, "5");
        s.typeInto(s.m().txtXmin, "130");
        s.typeInto(s.m().txtXmax, "150");
        s.setText(s.m().cboWave, "1");
        s.step("0.5");
        s.run();
    };
}
const TripleStep kLeeIndex = leeIndex("2");

// A silica core in a gold shell in water, over 400 to 1200 nm.
const TripleStep kNanoshell = [](RunChangeRun& s) {
    s.chooseIn(s.m().cboType, "Coated sphere");
    auto* c = s.m().dlogCoatedSphere;
    s.chooseIn(c->cboRIcore, "Silica");
    s.chooseIn(c->cboRIshell, "Gold");
    s.chooseIn(c->cboRImedium, "Water");
    c->txtCoreRadius->setText("0.06");
    c->txtShellRadius->setText("0.075");
    c->OKButton->click();
};

const TripleStep kNanoshellSweep = [](RunChangeRun& s) {
    s.chooseIn(s.m().cboGraph, "Qext/Qsca/Qabs v. wavelength");
    kNanoshell(s);
    s.typeInto(s.m().txtXmin, "400");
    s.typeInto(s.m().txtXmax, "1200");
    s.step("100");
    s.run();
};

// A nanoshell's report names its core, its shell and its medium, not the sphere and medium of the
// boxes an earlier run left.
const std::vector<std::string> kNanoshellReport = {"Core radius: 0.06\r", "Core material: Silica\r",
                                                   "Shell radius: 0.075\r", "Shell material: Gold\r",
                                                   "Medium material: Water\r"};
const std::vector<std::string> kNotANanoshell = {"Sphere refractive index", "Medium refractive index",
                                                 "Medium: Coating"};

// The rows of the faults the table met: each fails where the save, the read or the run again
// gives another file, picture or report.
// A distribution of its width in per cent.
TripleStep distributionOf(const char* width)
{
    return [width](RunChangeRun& s) {
        kDistribution(s);
        s.setText(s.m().cboSD, width);
    };
}

std::vector<Triple> faultRows()
{
    return {
        {"CPDF zoomed to 144", graphRun("CPDF", "2"), kNoChange, zoomed("144")},
        {"phase function zoomed to 144", graphRun("Phase function", "2"), kNoChange, zoomed("144")},
        {"efficiency v. wavelength with a sphere from a table", graphRun("Qext/Qsca/Qabs v. wavelength", "20"),
         kSphereFromTable, graphRun(nullptr, "20")},
        {"Lee diagram over the index after an angle graph", graphRun(nullptr), boxTyped(&M::txtRadius, "8"), kLeeIndex},
        // A width of the distribution other than the list's own is the file's, also in a window of
        // one size.
        {"angle graph over a distribution 5 % wide", graphRun(nullptr), distributionOf("5"),
         graphRun("Intensity v. scattering angle")},
        {"scattering matrix after an efficiency sweep", graphRun("Qext/Qsca/Qabs v. wavelength", "20"), kNoChange,
         graphRun("Scattering matrix")},
        {"scattering matrix: wavelength after an efficiency sweep", graphRun("Qext/Qsca/Qabs v. wavelength", "20"),
         kNoChange, graphRun("Scattering matrix: wavelength", "20")},
        {"scattering matrix over a distribution", graphRun(nullptr), kDistribution, graphRun("Scattering matrix")},
        {"nanoshell efficiencies after an angle graph", graphRun(nullptr), kNoChange, kNanoshellSweep, kNanoshellReport,
         kNotANanoshell},
        {"nanoshell at one angle grid", graphRun(nullptr), kNanoshell, graphRun(nullptr), kNanoshellReport,
         kNotANanoshell},
    };
}

TEST_F(RunChangeRun, ASavedTripleReadsBackAndRunsAgainAsTheSavingWindowShowedIt)
{
    for (const Triple& t : faultRows()) check(t);
}

// Over one wavelength New plot keeps "Disperse" and smooths the diagram's columns by it, as the
// file read of it does: a spread wider than the columns hold is refused at New plot already, not
// only when the file it saved is read.
TEST_F(RunChangeRun, ALeeDiagramOverOneWavelengthJudgesItsDistributionAtNewPlot)
{
    for (const TripleStep& first : {graphRun(nullptr), graphRun("CPDF", "2")}) {
        freshWindow();
        platform::ScopedDialogs scripted;
        d = &scripted;
        first(*this);
        ASSERT_EQ(w->SetupState, app::GraphCurrent) << prompt().toStdString();
        kDistribution(*this);
        kLeeIndex(*this);
        EXPECT_NE(w->SetupState, app::GraphCurrent);
        EXPECT_EQ(prompt().toStdString(), "Reduce the Standard Deviation");
    }
}

// A Lee diagram over one wavelength with a distribution chosen computes its columns for one size,
// as the same diagram of one size does in a fresh window (it computed nothing and drew zeros).
TEST_F(RunChangeRun, ALeeDiagramOverOneWavelengthWithADistributionComputesItsColumns)
{
    auto grids = [this](bool disperse) {
        freshWindow();
        platform::ScopedDialogs scripted;
        d = &scripted;
        if (disperse) {
            m().optDisp->click();
            setText(m().cboN, "10");
            setText(m().cboSD, "0.05");
        }
        leeIndex("20")(*this);
        // As over several wavelengths: the run says it computes one size and marks "Monodisperse",
        // so that "Disperse" and "Replot" smooth the diagram computed.
        EXPECT_EQ(messages(), disperse ? 1 : 0) << prompt().toStdString();
        if (disperse) EXPECT_TRUE(prompt().startsWith("Lee diagrams are calculated for monodisperse droplets"));
        EXPECT_EQ(w->SetupState, app::GraphCurrent);
        EXPECT_FALSE(m().optDisp->isChecked());
        return std::pair{w->MapPerp, w->MapPar};
    };
    const auto mono = grids(false), disp = grids(true);
    ASSERT_GT(mono.first.rows, 0);
    double top = 0;
    for (int r = 0; r < mono.first.rows; ++r)
        for (int c = 0; c < mono.first.cols; ++c) top = std::max(top, double(mono.first(r, c)));
    ASSERT_GT(top, 0) << "the diagram of one size holds intensities";
    ASSERT_EQ(disp.first.rows, mono.first.rows);
    ASSERT_EQ(disp.first.cols, mono.first.cols);
    for (int r = 0; r < mono.first.rows; ++r)
        for (int c = 0; c < mono.first.cols; ++c) {
            EXPECT_EQ(disp.first(r, c), mono.first(r, c)) << r << ", " << c;
            EXPECT_EQ(disp.second(r, c), mono.second(r, c)) << r << ", " << c;
        }
}

// The whole table: every first graph, every change and every second graph.
TEST_F(RunChangeRun, EveryFirstGraphChangeAndSecondGraph)
{
    if (!std::getenv("TRIPLE_TABLE_ALL")) GTEST_SKIP() << "set TRIPLE_TABLE_ALL to run the whole table";
    const std::vector<std::pair<const char*, TripleStep>> firsts = {
        {"angle graph", graphRun(nullptr)},
        {"efficiency v. wavelength", graphRun("Qext/Qsca/Qabs v. wavelength", "20")},
        {"CPDF", graphRun("CPDF", "2")},
    };
    const std::vector<std::pair<const char*, TripleStep>> changes = {
        {"nothing", kNoChange},
        {"radius typed", boxTyped(&M::txtRadius, "8")},
        {"wavelength typed", boxTyped(&M::txtLambda, "0.5")},
        {"sphere from a table", kSphereFromTable},
        {"log y", [](RunChangeRun& s) { s.m().optLog->click(); }},
        {"a distribution", kDistribution},
        {"a nanoshell", kNanoshell},
    };
    const std::vector<std::pair<const char*, TripleStep>> seconds = {
        {"CPDF zoomed",
         [](RunChangeRun& s) {
             graphRun("CPDF", "2")(s);
             zoomed("144")(s);
         }},
        {"phase function zoomed",
         [](RunChangeRun& s) {
             graphRun("Phase function", "2")(s);
             zoomed("150")(s);
         }},
        {"scattering matrix", graphRun("Scattering matrix")},
        {"scattering matrix: wavelength", graphRun("Scattering matrix: wavelength", "20")},
        {"efficiency v. wavelength", graphRun("Qext/Qsca/Qabs v. wavelength", "20")},
        {"Lee diagram over the index", kLeeIndex},
        {"intensity", graphRun("Intensity v. scattering angle")},
    };
    for (const auto& f : firsts)
        for (const auto& c : changes)
            for (const auto& s : seconds)
                check({std::string(f.first) + ", " + c.first + ", " + s.first, f.second, c.second, s.second}, false);
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// A file of a material from a data file names the material alone. Read in a fresh window it takes
// the table named after the material from the file's own folder; with none there it is refused
// with one message that names the table, and the window stays as it was. A link of that name, or
// a table of another material under it, is not taken.
TEST_F(RunChangeRun, AFileOfATableMaterialFindsItsTableBesideItOrNamesIt)
{
    freshWindow();
    platform::ScopedDialogs scripted;
    d = &scripted;
    choose(w->cboGraph, "Qext/Qsca/Qabs v. wavelength");
    setStep("20");
    kSphereFromTable(*this);
    newPlot();
    save(scripted, path("table.orv"));
    ASSERT_EQ(messages(), 0) << prompt().toStdString();
    const QByteArray table = bytesOf(path("matA.rix"));
    QDir().mkpath(path("elsewhere"));
    QFile::rename(path("matA.rix"), path("elsewhere/matA.rix"));

    struct Case {
        const char* name;
        std::function<void()> beside;  // what stands beside the file as "matA.rix"
        bool reads;
    };
    const Case cases[] = {
        {"the table", [&] { file("matA.rix", table); }, true},
        {"nothing", [] {}, false},
        {"a link to the table", [&] { QFile::link(path("elsewhere/matA.rix"), path("matA.rix")); }, false},
        {"a table of another material", [&] { file("matA.rix", tripleRixFile("matB")); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path("matA.rix"));
        c.beside();
        freshWindow();
        platform::ScopedDialogs reading;
        d = &reading;
        const QString startCaption = w->lblSphere->text();
        read(reading, path("table.orv"));
        if (c.reads) {
            EXPECT_EQ(messages(), 0) << prompt().toStdString();
            EXPECT_EQ(w->FilePath, path("matA.rix"));
            EXPECT_EQ(w->SetupState, app::GraphCurrent);
            continue;
        }
        ASSERT_EQ(messages(), 1);
        EXPECT_TRUE(prompt().contains("matA.rix") && prompt().contains("Data from file")) << prompt().toStdString();
        EXPECT_EQ(w->FileRows, 0) << "a table was taken";
        EXPECT_EQ(w->lblSphere->text(), startCaption);
        EXPECT_EQ(w->GraphType, selection::FamilyAngle) << "the window did not stay as it was";
    }

    // The medium's table alike.
    freshWindow();
    platform::ScopedDialogs medium;
    d = &medium;
    setStep("5");
    medium->fileAnswers.push_back(file("medW.rix", tripleRixFile("medW")));
    w->mnuRI_File2->trigger();
    newPlot();
    save(medium, path("medium.orv"));
    ASSERT_EQ(messages(), 0) << prompt().toStdString();
    QFile::rename(path("medW.rix"), path("elsewhere/medW.rix"));
    freshWindow();
    platform::ScopedDialogs without;
    d = &without;
    read(without, path("medium.orv"));
    ASSERT_EQ(messages(), 1);
    EXPECT_TRUE(prompt().contains("medW.rix") && prompt().contains("Surrounding medium")) << prompt().toStdString();
    QFile::rename(path("elsewhere/medW.rix"), path("medW.rix"));
    freshWindow();
    platform::ScopedDialogs with;
    d = &with;
    read(with, path("medium.orv"));
    EXPECT_EQ(messages(), 0) << prompt().toStdString();
    EXPECT_EQ(w->File2Path, path("medW.rix"));
    EXPECT_EQ(w->SetupState, app::GraphCurrent);
}

// A Lee diagram over the index written before its file held the sphere's radius reads and draws;
// New plot on it asks for the radius, in a fresh window and in one whose radius box held another.
TEST_F(RunChangeRun, ALeeDiagramFileWithoutItsRadiusAsksForOneOnNewPlot)
{
    freshWindow();
    platform::ScopedDialogs scripted;
    d = &scripted;
    kLeeIndex(*this);
    save(scripted, path("lee.orv"));
    ASSERT_EQ(messages(), 0) << prompt().toStdString();
    QList<QByteArray> lines = bytesOf(path("lee.orv")).split('\n');
    ASSERT_TRUE(lines[0].startsWith("Orvalis v4.7.00"));
    // The older layout: its version line, and no radius after the index minimum.
    const qsizetype at = lines.indexOf("Radius\r");
    ASSERT_GT(at, 0);
    ASSERT_EQ(lines[at + 1], "1.33\r");
    ASSERT_EQ(lines[at + 2], "5\r");
    lines.removeAt(at + 2);
    // Nor the illumination that follows the index range of a map in our own layout.
    ASSERT_EQ(lines.count("Plane wave\r"), 1);
    lines.removeAll("Plane wave\r");
    lines[0] = "Orvalis v4.6.16\r";
    file("old.orv", lines.join('\n'));
    for (const bool chosenBefore : {false, true}) {
        SCOPED_TRACE(chosenBefore ? "a window with the graph chosen" : "a fresh window");
        freshWindow();
        platform::ScopedDialogs reading;
        d = &reading;
        if (chosenBefore) {
            choose(w->cboGraph, "Lee diagram: refractive index");
            type(w->txtAngle, "10");
        }
        read(reading, path("old.orv"));
        ASSERT_EQ(messages(), 0) << prompt().toStdString();
        EXPECT_EQ(w->txtAngle->text(), QString());
        const QImage drawn = w->canvas().image().copy();
        w->cmdNewPlot->click();
        ASSERT_EQ(messages(), 1);
        EXPECT_EQ(prompt(), "The radius of the sphere must be greater than 0");
        EXPECT_TRUE(w->canvas().image() == drawn) << "the refused run cleared the diagram";
    }
}

}  // namespace
}  // namespace e2e
