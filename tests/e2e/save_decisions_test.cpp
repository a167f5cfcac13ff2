// "Save results" and "Save text" after what a user does between a run and a save (another graph
// chosen and left without a run, a scale clicked, a box filled in, a material chosen, a file read
// first): both are written or both refused, the refusal names the change as it was made, and a
// file written reads back in a fresh window whose "New plot" saves it again to the byte.

#include "results_fixture.h"

#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QTest>

#include "app/Widgets.h"
#include "beam/Beam.h"
#include "graph/Dialogs.h"
#include "selection/GraphFamily.h"

namespace e2e {
namespace {

// A refractive-index file of a glass of index 1.5 from 100 nm to 5 um.
QByteArray glassTable(const char* material)
{
    QByteArray t = "Orvalis 300\r\n";
    for (int i = 2; i <= 12; ++i) t += "comment\r\n";
    t += QByteArray(material) + "\r\nnm\r\nComplex\r\n3\r\n100, 1.5, 0\r\n500, 1.5, 0\r\n5000, 1.5, 0\r\n";
    return t;
}

class SaveDecisions : public ShownResultsSession {
protected:
    struct Saved {
        bool file = false, report = false;
        QStringList said;
    };
    // "Save results" then "Save text", as a user gives them names.
    Saved saveBoth(const QString& name)
    {
        const QString orv = path(name + ".orv"), txt = path(name + ".txt");
        QFile::remove(orv);
        QFile::remove(txt);
        const std::size_t before = dialogs->messages().size();
        dialogs->fileAnswers.push_back(orv);
        w->mnuSave->trigger();
        dialogs->fileAnswers.clear();
        dialogs->fileAnswers.push_back(txt);
        w->mnuSaveText->trigger();
        dialogs->fileAnswers.clear();
        Saved s{QFile::exists(orv), QFile::exists(txt), {}};
        const auto said = dialogs->messages();
        for (std::size_t i = before; i < said.size(); ++i) s.said << said[i].prompt;
        return s;
    }
    // Both written without a word.
    void expectBothWritten(const Saved& s)
    {
        EXPECT_TRUE(s.file) << "no results file";
        EXPECT_TRUE(s.report) << "no report";
        EXPECT_TRUE(s.said.isEmpty()) << s.said.join(" | ").toStdString();
    }
    // Both refused, each with a message holding `names`.
    void expectBothRefused(const Saved& s, const QString& names)
    {
        EXPECT_FALSE(s.file) << "a results file was written";
        EXPECT_FALSE(s.report) << "a report was written";
        EXPECT_EQ(s.said.size(), 2) << s.said.join(" | ").toStdString();
        for (const QString& m : s.said) EXPECT_TRUE(m.contains(names)) << m.toStdString();
    }
    // The file read in a fresh window without a word; "New plot" there saves the same bytes.
    void expectRunsAgain(const QString& name)
    {
        const QByteArray written = bytesOf(path(name + ".orv"));
        ASSERT_FALSE(written.isEmpty());
        freshWindow();
        read(dialogs, path(name + ".orv"));
        ASSERT_TRUE(dialogs->messages().empty()) << dialogs->messages().front().prompt.toStdString();
        newPlot();
        save(dialogs, path(name + "_again.orv"));
        EXPECT_TRUE(dialogs->messages().empty()) << dialogs->lastMessage()->prompt.toStdString();
        const QByteArray again = bytesOf(path(name + "_again.orv"));
        if (again != written) {
            QFile::remove(outputDir() + "/" + name + "_a.orv");
            QFile::remove(outputDir() + "/" + name + "_b.orv");
            QFile::copy(path(name + ".orv"), outputDir() + "/" + name + "_a.orv");
            QFile::copy(path(name + "_again.orv"), outputDir() + "/" + name + "_b.orv");
        }
        const qsizetype at = firstDifference(again, written);
        EXPECT_TRUE(again == written) << "first difference at byte " << at << ": "
                                      << again.mid(std::max<qsizetype>(0, at - 40), 80).toStdString() << " | "
                                      << written.mid(std::max<qsizetype>(0, at - 40), 80).toStdString();
    }
    // The smallest sweep of the graph's own range: six steps.
    void sweep(const char* graph)
    {
        choose(w->cboGraph, graph);
        if (w->mnuXStepLog->isChecked()) setStep("6");
        else setStep(QString::number((app::ValueOf(w->txtXmax) - app::ValueOf(w->txtXmin)) / 6));
    }
};

// A graph chosen and left without a run is not the run's graph: its name would stand over the
// sweep's numbers. With "Keep parameters" the set-up writes no box, so the graph is all that
// changed; choosing another graph and coming back leaves the run's graph as it was.
TEST_F(SaveDecisions, AGraphChosenWithoutARunIsNotTheRuns)
{
    w->mnuKeepParameters->trigger();
    ASSERT_TRUE(w->mnuKeepParameters->isChecked());
    sweep("Qext/Qsca/Qabs v. radius");
    newPlot();
    for (const char* other : {"Albedo v. radius", "Asymmetry g v. radius"}) {
        SCOPED_TRACE(other);
        choose(w->cboGraph, other);
        expectBothRefused(saveBoth("other"), QString("\"Qext/Qsca/Qabs v. radius\" is now \"%1\"").arg(other));
        choose(w->cboGraph, "Qext/Qsca/Qabs v. radius");
    }
    // Back from another family the sweep's set-up writes its steps again: the refusal names them,
    // the run's step first.
    choose(w->cboGraph, "Phase function");
    choose(w->cboGraph, "Qext/Qsca/Qabs v. radius");
    expectBothRefused(saveBoth("back"), "the step of the x axis \"6\" is now \"1000\"");
}

// The y scale clicked after a run changes how the results are shown, not what they are: both saves
// are written, and the file comes back with the scale clicked.
TEST_F(SaveDecisions, AScaleClickedAfterARunIsSaved)
{
    for (int logarithmic = 1; logarithmic >= 0; --logarithmic) {
        SCOPED_TRACE(logarithmic ? "Log" : "Linear");
        freshWindow();
        sweep("Qext/Qsca/Qabs v. radius");
        newPlot();
        (logarithmic ? w->optLog : w->optLinear)->click();
        expectBothWritten(saveBoth("scale"));
        expectRunsAgain("scale");
        EXPECT_TRUE((logarithmic ? w->optLog : w->optLinear)->isChecked());
    }
}

// A file of a sweep drawn in Watts/sq.m. by its own set-up leaves the user's unit for the
// intensity graph chosen after it, as the run of the same sweep does.
TEST_F(SaveDecisions, AReadLeavesNoUnitOfItsOwnBehind)
{
    sweep("Intensity v. radius");
    newPlot();
    ASSERT_TRUE(w->dlogIntensity->optWatts->isChecked()) << "the sweep draws in Watts/sq.m.";
    save(dialogs, path("power.orv"));
    ASSERT_TRUE(dialogs->messages().empty());
    choose(w->cboGraph, "Intensity v. scattering angle");
    const bool runSquared = w->dlogIntensity->optStheta2->isChecked();
    EXPECT_TRUE(runSquared) << "after the run the unit is the user's |S|^2";

    freshWindow();
    read(dialogs, path("power.orv"));
    ASSERT_TRUE(dialogs->messages().empty());
    choose(w->cboGraph, "Intensity v. scattering angle");
    EXPECT_FALSE(w->dlogIntensity->optWatts->isChecked());
    EXPECT_EQ(w->dlogIntensity->optStheta2->isChecked(), runSquared);
}

// A file that names no unit (the intensity graph in |S|^2) read after a sweep drawn in
// Watts/sq.m.: it comes back in |S|^2, its graph not the one in watts, and reports so.
TEST_F(SaveDecisions, AFileOfNoUnitReadsInItsOwnUnit)
{
    setStep("10");
    newPlot();
    save(dialogs, path("squared.orv"));
    ASSERT_TRUE(bytesOf(path("squared.orv")).startsWith("Orvalis v4.6.16")) << "a file that names no unit";
    sweep("Intensity v. radius");
    newPlot();
    ASSERT_TRUE(w->dlogIntensity->optWatts->isChecked());
    read(dialogs, path("squared.orv"));
    ASSERT_TRUE(dialogs->messages().empty());
    EXPECT_TRUE(w->dlogIntensity->optStheta2->isChecked());
    EXPECT_EQ(w->GraphSubType, selection::angle::Intensity);
    expectBothWritten(saveBoth("read"));
    EXPECT_TRUE(bytesOf(path("read.txt")).contains("Intensity as |S|^2"));
    EXPECT_TRUE(bytesOf(path("read.orv")) == bytesOf(path("squared.orv")));
}

// The map over wavelengths marks the flat spectrum for itself: the graph chosen after it has the
// spectrum the user had, and its file says so as a fresh window's does.
TEST_F(SaveDecisions, TheSpectrumOfTheMapOverWavelengthsIsItsOwn)
{
    ASSERT_TRUE(w->mnuSpectrumLee->isChecked());
    choose(w->cboGraph, "Map: angle v. wavelength");
    EXPECT_TRUE(w->mnuSpectrumFlat->isChecked());
    choose(w->cboGraph, "Intensity v. scattering angle");
    EXPECT_TRUE(w->mnuSpectrumLee->isChecked());
    EXPECT_FALSE(w->mnuSpectrumFlat->isChecked());
    // A spectrum chosen on the map stays.
    choose(w->cboGraph, "Map: angle v. wavelength");
    w->mnuSpectrumWernand->trigger();
    choose(w->cboGraph, "Intensity v. scattering angle");
    EXPECT_TRUE(w->mnuSpectrumWernand->isChecked());
}

// A Gaussian beam's Lee diagrams as their set-up offers them: saved at once (their rows end at
// 180 degrees, where the grid ends), and the radius diagram run again from its file in a fresh
// window.
TEST_F(SaveDecisions, ABeamsLeeDiagramIsSaved)
{
    for (const char* graph : {"Lee diagram: radius", "Lee diagram: refractive index"}) {
        SCOPED_TRACE(graph);
        freshWindow();
        beam::mnuGaussian_Click(*w);
        choose(w->cboGraph, graph);
        newPlot();
        expectBothWritten(saveBoth("lee"));
        if (QString(graph).endsWith("radius")) expectRunsAgain("lee");
    }
}

// After a map read from its file, water chosen for the medium and another graph run: the run's
// caption of the water is the run's, and the save is written as in a fresh window.
TEST_F(SaveDecisions, AGraphRunAfterAMapReadIsSaved)
{
    choose(w->cboGraph, "Map: real RI v. imag RI");
    type(w->txtF9_min, "1.2");
    type(w->txtF9_max, "1.5");
    type(w->txtF9_step, "3");
    type(w->txtF9_fixed, "10");
    type(w->txtXmin, "0.001");
    type(w->txtXmax, "0.1");
    setStep("4");
    newPlot();
    save(dialogs, path("map.orv"));
    ASSERT_TRUE(dialogs->messages().empty());
    freshWindow();
    read(dialogs, path("map.orv"));
    ASSERT_TRUE(dialogs->messages().empty());
    w->mnuRI_IAPWS2->trigger();
    choose(w->cboGraph, "Intensity v. size parameter x");
    newPlot();
    expectBothWritten(saveBoth("water"));
    expectRunsAgain("water");
}

// A medium's index put into its box without a key (pasted) under the material chosen: the results
// are not of it, and both saves say so.
TEST_F(SaveDecisions, AMediumPutIntoItsBoxRefusesBothSaves)
{
    choose(w->cboGraph, "Intensity v. wavelength");
    newPlot();
    w->txtRefractMedium->setText("1.2");
    expectBothRefused(saveBoth("medium"), "the refractive index of the medium \"1\" is now \"1.2\"");
}

// The same table read again from a copy in another folder is the run's table: saved, not refused
// as '"a.rix" is now "a.rix"'.
TEST_F(SaveDecisions, TheSameTableFromAnotherFolderIsTheRuns)
{
    QDir(dir.path()).mkdir("copy");
    for (const QString& f : {path("a.rix"), path("copy/a.rix")}) {
        QFile out(f);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(glassTable("Glass A"));
    }
    choose(w->cboGraph, "Qext/Qsca/Qabs v. wavelength");
    dialogs->fileAnswers.push_back(path("a.rix"));
    w->mnuRI_File1->trigger();
    setStep("6");
    newPlot();
    dialogs->fileAnswers.push_back(path("copy/a.rix"));
    w->mnuRI_File1->trigger();
    dialogs->fileAnswers.clear();
    ASSERT_TRUE(dialogs->messages().empty()) << dialogs->messages().front().prompt.toStdString();
    expectBothWritten(saveBoth("table"));
}

// A box typed back with the text it had ("10" over "10") after a file is read, as after a run:
// the results stay the graph's, with their Qsca.
TEST_F(SaveDecisions, ABoxTypedBackLeavesTheResultsCurrent)
{
    setStep("10");
    newPlot();
    save(dialogs, path("angle.orv"));
    ASSERT_TRUE(dialogs->messages().empty());
    for (const bool afterRead : {false, true}) {
        SCOPED_TRACE(afterRead ? "after a read" : "after a run");
        if (afterRead) {
            freshWindow();
            read(dialogs, path("angle.orv"));
            ASSERT_TRUE(dialogs->messages().empty());
        }
        const double qsca = w->QscaResult;
        ASSERT_GT(qsca, 0);
        w->txtRadius->setFocus();
        w->txtRadius->selectAll();
        QTest::keyClicks(w->txtRadius, w->txtRadius->text());
        EXPECT_EQ(w->SetupState, app::GraphCurrent);
        EXPECT_EQ(w->QscaResult, qsca);
        expectBothWritten(saveBoth("typed back"));
    }
}

}  // namespace
}  // namespace e2e
