// Batch runs in the real window: the commands set the controls, every calculation writes its
// report into the chosen results file, faults end the run with one message and keep what was
// written, and a run can be stopped from its menu item.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "../e2e/fixture.h"
#include "../support/FixedProbe.h"
#include "files/Files.h"
#include "run/Run.h"

namespace e2e {
namespace {

class BatchRun : public Session {
protected:
    QTemporaryDir dir;
    testsupport::FixedProbe machine;  // the estimate reads no machine's speed

    QString write(const QString& name, const QString& text)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QString(text).replace("\n", "\r\n").toLatin1());
        return f.fileName();
    }
    static QString read(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return QString();
        return QString::fromLatin1(f.readAll());
    }
    // The reports of a results file, each as its lines.
    static QList<QStringList> reports(const QString& path)
    {
        QList<QStringList> out;
        for (const QString& line : read(path).split("\r\n")) {
            if (line == "Orvalis v4.6.21") out.push_back({});
            if (!out.isEmpty()) out.back().push_back(line);
        }
        // The file ends with a line end.
        if (!out.isEmpty() && out.back().last().isEmpty()) out.back().removeLast();
        return out;
    }
    static QString field(const QStringList& report, const QString& name)
    {
        for (const QString& l : report)
            if (l.startsWith(name + ": ")) return l.mid(name.size() + 2);
        return QString();
    }
    // Runs `script` (after the header) from the File menu, with `out` as the results file.
    QString runBatch(const QString& script, const QString& out = "out.mut")
    {
        const QString in = write("in.min", "Orvalis 4200 batch file\n" + script);
        dialogs->fileAnswers = {in, dir.filePath(out)};
        files::mnuBatchFile_Click(*w);
        return dir.filePath(out);
    }
    void expectEnded()
    {
        EXPECT_FALSE(w->mnuBatchFile->isChecked());
        EXPECT_EQ(w->SetupState, app::GraphCurrent);
        EXPECT_EQ(w->SaveMode, 0);
        EXPECT_EQ(w->LoadingFile, 0);
        EXPECT_FALSE(w->BatchRunning);
    }
};

TEST_F(BatchRun, EightLineFileRunsOnceIntoOneReport)
{
    start();
    const QString out = runBatch("* a comment\n\nMie\nRadius, 5\nWavelength, 0.65\nrun\nStop\n");
    EXPECT_EQ(dialogs->count(platform::ScriptedDialogs::Kind::SaveFile), 1);
    EXPECT_TRUE(dialogs->messages().empty()) << dialogs->lastMessage()->prompt.toStdString();
    EXPECT_EQ(w->txtRadius->text(), "5");
    EXPECT_EQ(w->txtLambda->text(), "0.65");
    const auto r = reports(out);
    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(read(out).startsWith("Orvalis v4.6.21\r\n"));
    EXPECT_EQ(field(r[0], "Size"), "5");
    EXPECT_EQ(field(r[0], "Wavelength"), "0.65");
    // The whole angle table of the default graph: 0 to 180 degrees.
    EXPECT_TRUE(
        r[0].contains(QStringLiteral("Angle\tPerpendicular (|S|^2)\tParallel (|S|^2)\tUnpolarised (|S|^2)\tS1 real\tS1 "
                                     "imaginary\tS2 real\tS2 imaginary")));
    expectEnded();
}

TEST_F(BatchRun, SweepWritesOneReportPerValueAndTheLongRunQuestionComesBack)
{
    start();
    const QString out = runBatch("Loop1, Radius, 1, 3, 1\nrun\nStop\n");
    const auto r = reports(out);
    ASSERT_EQ(r.size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(field(r[i], "Size"), QString::number(i + 1));
    // Different radii give different intensities at one angle.
    const QStringList a = r[0].last().split('\t'), b = r[2].last().split('\t');
    ASSERT_GT(a.size(), 2);
    EXPECT_EQ(a[0], b[0]);
    EXPECT_NE(a[1], b[1]);
    expectEnded();
    // The batch leaves no save kind behind that would let a long run start unasked.
    dialogs->calls.clear();
    // Two thousand wavelengths of the Debye series on a 10 mm drop at every 0.01 degree.
    w->txtRadius->setText("10000");
    w->cboStep->setEditText("0.01");
    w->cboType->setCurrentIndex(w->cboType->findText("Debye"));
    w->cboRays->setEditText("0");
    w->NumWavelengths = 2000;
    machine.set(10);  // beyond half an hour on any count of cores
    run::Duration(*w);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->lastMessage()->title, "Long calculation !");
}

TEST_F(BatchRun, IndexSweepSelectsTheFixedModel)
{
    start();
    const QString out = runBatch("Step, RIreal, 1.3, 1.5, 0.1\nrun\nStop\n");
    const auto r = reports(out);
    ASSERT_EQ(r.size(), 3);
    QStringList last;
    for (const auto& rep : r) last.push_back(rep.last().split('\t').value(1));
    EXPECT_EQ(last.removeDuplicates(), 0) << "one distinct result per index";
    EXPECT_TRUE(w->mnuRI_Fixed1->isChecked());
    EXPECT_EQ(w->txtRefractReal->text(), "1.5");
}

TEST_F(BatchRun, CommandsSetTheControlsAsTheUserWould)
{
    start();
    ASSERT_TRUE(w->mnuPlaneWave->isChecked());
    runBatch("Radius , 10.0\nxstep, 0.50\nN, 30\nRIreal, 1.5\nPlane\nLee diagram\nStop\n");
    EXPECT_TRUE(dialogs->messages().empty()) << dialogs->lastMessage()->prompt.toStdString();
    EXPECT_EQ(w->txtRadius->text(), "10");
    EXPECT_EQ(w->cboStep->currentText(), "0.5");
    EXPECT_EQ(w->cboN->currentText(), "10");
    EXPECT_TRUE(w->mnuRI_Fixed1->isChecked());
    EXPECT_TRUE(w->mnuPlaneWave->isChecked());
    EXPECT_EQ(w->cboGraph->currentText(), "Lee diagram: radius");
    runBatch("N, 20\nStop\n");
    EXPECT_EQ(w->cboN->currentText(), "20");
    expectEnded();
}

// Each fault gives one message titled with the batch file, and what was written before stays.
TEST_F(BatchRun, FaultsEndTheRunWithOneMessageKeepingTheReports)
{
    start();
    struct Case {
        const char* script;
        const char* message;  // the end of the message
        int reports;
    };
    const Case cases[] = {
        {"run\nRADIUS, 3\nrun\nStop\n", "RADIUS is not a valid parameter", 1},
        {"run\nRadius, abc\nrun\nStop\n", "abc is not a number", 1},
        {"run\n", "the file ends before \"Stop\"", 1},
        {"Loop2, Radius, 1, 2, 1\nrun\nStop\n", "which this file does not define", 0},
        {"Step, Radius, 1, 2, 0\nrun\nStop\n", "a sweep step of 0 never ends", 0},
    };
    for (const Case& c : cases) {
        dialogs->calls.clear();
        const QString before = read(dir.filePath("out.mut"));
        const QString out = runBatch(c.script);
        ASSERT_EQ(dialogs->messages().size(), 1u) << c.script;
        EXPECT_TRUE(dialogs->lastMessage()->prompt.endsWith(c.message)) << dialogs->lastMessage()->prompt.toStdString();
        EXPECT_EQ(dialogs->lastMessage()->title, "Error in batch file: in.min");
        // A batch refused before its first report leaves the results file of the run before.
        if (c.reports == 0) {
            EXPECT_EQ(read(out), before) << c.script;
        } else {
            EXPECT_EQ(reports(out).size(), c.reports) << c.script;
        }
        expectEnded();
    }
}

TEST_F(BatchRun, WrongHeaderCreatesNoResultsFile)
{
    start();
    const QString in = write("in.min", "Orvalis 4300 batch file\nrun\nStop\n");
    dialogs->fileAnswers = {in, dir.filePath("out.mut")};
    files::mnuBatchFile_Click(*w);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->lastMessage()->prompt, "in.min is not a valid batch file");
    EXPECT_EQ(dialogs->count(platform::ScriptedDialogs::Kind::SaveFile), 0);
    EXPECT_FALSE(QFile::exists(dir.filePath("out.mut")));
    expectEnded();
}

TEST_F(BatchRun, ResultsNamedLikeTheInputAreRefusedAndTheInputKept)
{
    start();
    const QString script = "Orvalis 4200 batch file\nrun\nStop\n";
    const QString in = write("in.min", script);
    dialogs->fileAnswers = {in, in};
    files::mnuBatchFile_Click(*w);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(read(in), QString(script).replace("\n", "\r\n"));
    expectEnded();
}

TEST_F(BatchRun, RefusedCalculationReportsTheReasonNotOldResults)
{
    start();
    const QString out = runBatch("Radius, 0\nrun\nRadius, 2\nrun\nStop\n");
    ASSERT_EQ(dialogs->messages().size(), 1u) << "the check's own message only";
    QString why = dialogs->lastMessage()->prompt;
    why.replace(QChar(13), ' ');
    const auto r = reports(out);
    ASSERT_EQ(r.size(), 2);
    EXPECT_TRUE(r[0].contains("Calculation refused: " + why.simplified())) << r[0].join("|").toStdString();
    EXPECT_EQ(field(r[0], "Size"), "0");
    EXPECT_FALSE(r[0].join("\n").contains("Angle\tPerpendicular"));
    EXPECT_TRUE(r[1].join("\n").contains("Angle\tPerpendicular"));
}

// The menu item of a running batch asks before stopping; Yes ends the run after the calculation
// going on. "Stop calculation" ends only that calculation, which is marked in its report.
TEST_F(BatchRun, RunsCanBeStopped)
{
    start();
    bool armed = true;
    const auto first = QObject::connect(w->txtRadius, &QLineEdit::textChanged, [&](const QString& t) {
        if (t == "20" && armed) {
            armed = false;
            QTimer::singleShot(0, [&] { w->mnuBatchFile->trigger(); });
        }
    });
    QString out = runBatch("Loop1, Radius, 10, 40, 10\nrun\nStop\n");
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->lastMessage()->prompt, "Stop the batch run?");
    EXPECT_EQ(reports(out).size(), 2);
    expectEnded();

    dialogs->calls.clear();
    QObject::disconnect(first);
    const auto second = QObject::connect(w->txtRadius, &QLineEdit::textChanged, [&](const QString& t) {
        if (t == "30") QTimer::singleShot(0, [&] { run::cmdStop_Click(*w); });
    });
    out = runBatch("Loop1, Radius, 10, 40, 10\nrun\nStop\n");
    const auto r = reports(out);
    ASSERT_EQ(r.size(), 4);
    EXPECT_FALSE(r[1].contains("Calculation stopped"));
    EXPECT_EQ(r[2].value(4), "Calculation stopped");
    EXPECT_FALSE(r[3].contains("Calculation stopped"));

    // Closing the program's files mid-run (the window closing) ends the run after that
    // calculation, writing nothing more.
    QObject::disconnect(second);
    QObject::connect(w->txtRadius, &QLineEdit::textChanged, [&](const QString& t) {
        if (t == "20") QTimer::singleShot(0, [&] { files::CloseAllFiles(*w); });
    });
    out = runBatch("Loop1, Radius, 10, 40, 10\nrun\nStop\n");
    EXPECT_EQ(reports(out).size(), 1);
    expectEnded();
}

TEST_F(BatchRun, ListRunsEachFileBesideItselfAskingBeforeReplacing)
{
    start();
    write("a.min", "Orvalis 4100 batch file\nRadius, 1\nrun\nStop\n");
    write("b.min", "Orvalis 3403 batch file\nRadius, 2\nrun\nrun\nStop\n");
    write("a.mut", "kept");
    const QString list = write("list.min", "Orvalis 4200 batch file\nFileNames\na.min, b.min\nStop\n");
    dialogs->fileAnswers = {list};
    dialogs->msgBoxAnswers = {platform::vbNo};
    files::mnuBatchFile_Click(*w);
    EXPECT_EQ(dialogs->count(platform::ScriptedDialogs::Kind::SaveFile), 0);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->lastMessage()->prompt, "a.mut exists. Replace it?");
    EXPECT_EQ(read(dir.filePath("a.mut")), "kept");
    EXPECT_EQ(reports(dir.filePath("b.mut")).size(), 2);
    EXPECT_EQ(w->BatchFileVersion, 3403);
    expectEnded();

    dialogs->calls.clear();
    write("list.min", "Orvalis 4200 batch file\nFileNames\n../a.min\nStop\n");
    dialogs->fileAnswers = {list};
    files::mnuBatchFile_Click(*w);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->lastMessage()->prompt, "line 3, field 1: ../a.min is not a valid file name");
    expectEnded();
}

// A batch line that names a graph and no range runs over the range the graph's own choice
// gives, as the same graph chosen by hand does: not over the 0 to 180 degrees of the start-up
// graph. A range the file gives for it, before or after the graph's line, stands.
TEST_F(BatchRun, AGraphNamedWithoutARangeRunsOverItsOwnRange)
{
    for (const char* graph : {"Intensity v. wavelength", "Intensity v. radius", "Intensity v. diameter",
                              "Intensity v. size parameter x", "Intensity v. refractive index"}) {
        SCOPED_TRACE(graph);
        w.reset();
        SetUp();
        start();
        choose(w->cboGraph, graph);
        const QStringList byHand = {w->txtXmin->text(), w->txtXmax->text(), w->cboStep->currentText()};
        w.reset();
        SetUp();
        start();
        dialogs->calls.clear();
        const QString out = runBatch(QString(graph) + "\nrun\nStop\n");
        EXPECT_TRUE(dialogs->messages().empty()) << dialogs->lastMessage()->prompt.toStdString();
        EXPECT_EQ(reports(out).size(), 1);
        EXPECT_FALSE(read(out).contains("Calculation refused")) << read(out).left(3000).toStdString();
        EXPECT_EQ(QStringList({w->txtXmin->text(), w->txtXmax->text(), w->cboStep->currentText()}), byHand);
        expectEnded();
    }
    for (const char* script : {"Intensity v. radius\nxmin, 9\nxmax, 9.1\nxstep, 0.01\nrun\nStop\n",
                               "xmin, 9\nxmax, 9.1\nxstep, 0.01\nIntensity v. radius\nrun\nStop\n"}) {
        SCOPED_TRACE(script);
        w.reset();
        SetUp();
        start();
        const QString out = runBatch(script);
        EXPECT_FALSE(read(out).contains("Calculation refused"));
        EXPECT_EQ(QStringList({w->txtXmin->text(), w->txtXmax->text(), w->cboStep->currentText()}),
                  QStringList({"9", "9.1", "0.01"}));
    }
}

}  // namespace
}  // namespace e2e
