// A file and a report hold the run that made them: an angle graph in W/m2 reads back as the
// power its window drew, a report names the method and the size distribution the run used (or
// is refused once they changed), and a number the entry check tidies keeps its graph current.

#include "results_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <functional>

#include "app/Widgets.h"
#include "beam/Beam.h"
#include "beam/Dialogs.h"
#include "files/Files.h"
#include "graph/Dialogs.h"
#include "graph/Graph.h"
#include "numerics/Constants.h"
#include "platform/Convert.h"

namespace e2e {
namespace {

using M = app::MainWindow;

class SavedAsRun : public ResultsFileSession {
protected:
    void SetUp() override
    {
        ResultsFileSession::SetUp();
        startShown();
        settle();
    }
    void restartShown()
    {
        w.reset();
        ResultsFileSession::SetUp();
        startShown();
        settle();
    }
    // The window shown takes its size before a user can type: its drawing surface is that of a
    // maximised window, in every window of a test alike.
    static void settle() { QCoreApplication::processEvents(); }
    void saveText(platform::ScopedDialogs& d, const QString& file)
    {
        d->fileAnswers.push_back(file);
        w->mnuSaveText->trigger();
    }
    static QStringList linesOf(const QString& file)
    {
        QStringList lines = QString::fromLatin1(bytesOf(file)).split("\r\n");
        if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
        return lines;
    }
    // The value of a "name: value" line of a report, "" when it has none.
    static QString field(const QStringList& lines, const QString& name)
    {
        for (const QString& l : lines)
            if (l.startsWith(name + ": ")) return l.mid(name.size() + 2);
        return {};
    }
    // The table rows of a report: the lines after its first empty line, the heading left out.
    static std::vector<QStringList> rows(const QStringList& lines)
    {
        std::vector<QStringList> out;
        const qsizetype blank = lines.indexOf(QString());
        for (qsizetype i = blank + 2; blank >= 0 && i < lines.size() && !lines[i].isEmpty(); ++i)
            out.push_back(lines[i].split('\t'));
        return out;
    }
    // Two files that hold the same values: line for line the same text, or the same number written
    // in another form (a box keeps the text it was typed in).
    static bool sameValues(const QByteArray& a, const QByteArray& b)
    {
        const QList<QByteArray> x = a.split('\n'), y = b.split('\n');
        if (x.size() != y.size()) return false;
        for (qsizetype i = 0; i < x.size(); ++i) {
            if (x[i] == y[i]) continue;
            const QString p = QString::fromLatin1(x[i]).remove('"').trimmed();
            const QString q = QString::fromLatin1(y[i]).remove('"').trimmed();
            if (!platform::HoldsNumber(p) || !platform::HoldsNumber(q) ||
                platform::BoxValue(p) != platform::BoxValue(q)) {
                ADD_FAILURE() << "line " << i + 1 << ": " << x[i].toStdString() << " | " << y[i].toStdString();
                return false;
            }
        }
        return true;
    }
    static QString prompt(platform::ScopedDialogs& d)
    {
        return d->lastMessage() ? d->lastMessage()->prompt : QString();
    }
    int messages(platform::ScopedDialogs& d) { return d->count(platform::ScriptedDialogs::Kind::MsgBox); }
};

// "Intensity v. scattering angle" in W/m2 draws P / (k d)^2 |S|^2, as "Watts/sq. m. v. scattering
// angle" does. Their files read in a fresh window draw the same power (at the file's wavelength,
// not the start-up's), "Replot" there draws it again, and the report gives those values beside
// the unit.
TEST_F(SavedAsRun, AnAngleGraphInWattsReadsBackAsThePowerItsWindowDrew)
{
    struct Case {
        const char* name;
        const char* graph;  // nullptr: the start-up graph in the unit W/m2
        const char* wavelength;
    };
    const Case cases[] = {
        {"intensity in W/m2", nullptr, "0.65"},
        {"watts at another wavelength", "Watts/sq. m. v. scattering angle", "0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScopedDialogs d;
        restartShown();
        if (c.graph) choose(w->cboGraph, c.graph);
        setStep("2");
        type(w->txtLambda, c.wavelength);
        w->dlogIncident->txtIncidentPD->setText("3");
        w->dlogIncident->txtDistance->setText("2");
        graph::dlogIncident_OKButton_Click(*w);
        if (!c.graph) {
            w->dlogIntensity->optWatts->click();
            graph::dlogIntensity_OKButton_Click(*w);
        }
        newPlot();
        ASSERT_EQ(w->GraphType, selection::FamilyAngle);
        const int first = w->CalcFirst, last = w->CalcLast;
        ASSERT_GT(last, first + 40);
        // The power from the amplitudes themselves, in the medium and at the wavelength of the boxes.
        const double k = numerics::kTwoPi * app::ValueOf(w->txtRefractMedium) / (app::ValueOf(w->txtLambda) * 1e-6);
        const double factor = 3.0 / (2.0 * 2.0) / (k * k);
        std::vector<double> power(std::size_t(last) + 1, 0.0);
        for (int j = first; j <= last; ++j) {
            const auto& s1 = w->S1Amp[std::size_t(j)];
            const auto& s2 = w->S2Amp[std::size_t(j)];
            const double i1 = s1[0] * s1[0] + s1[1] * s1[1], i2 = s2[0] * s2[0] + s2[1] * s2[1];
            power[std::size_t(j)] = (i1 + i2) / 2 * factor;
            ASSERT_NEAR(w->Curve6[std::size_t(j)], power[std::size_t(j)], 1e-12 * power[std::size_t(j)]) << j;
        }
        const QImage drawn = graphPicture();
        save(d, path("watts.orv"));
        saveText(d, path("watts.txt"));
        ASSERT_EQ(messages(d), 0) << prompt(d).toStdString();
        const QStringList report = linesOf(path("watts.txt"));

        restartShown();
        platform::ScopedDialogs d2;
        read(d2, path("watts.orv"));
        ASSERT_EQ(messages(d2), 0) << prompt(d2).toStdString();
        EXPECT_TRUE(w->dlogIntensity->optWatts->isChecked() || c.graph);
        EXPECT_TRUE(samePlot(w->canvas().image(), drawn)) << "the read graph differs from the saving window's";
        for (int j = first; j <= last; ++j)
            ASSERT_NEAR(w->Curve6[std::size_t(j)], power[std::size_t(j)], 1e-12 * power[std::size_t(j)]) << j;
        w->cmdReplot->click();
        EXPECT_TRUE(samePlot(w->canvas().image(), drawn)) << "Replot draws another graph";
        EXPECT_EQ(w->SetupState, app::GraphCurrent);

        saveText(d2, path("read.txt"));
        ASSERT_EQ(messages(d2), 0) << prompt(d2).toStdString();
        const QStringList again = linesOf(path("read.txt"));
        for (const QStringList* r : {&report, &again}) {
            const auto table = rows(*r);
            ASSERT_EQ(int(table.size()), last - first + 1);
            EXPECT_EQ(r->value(r->indexOf(QString()) + 1).split('\t').value(3), "Unpolarised (W/m2)");
            for (int j = first; j <= last; ++j) {
                const double v = table[std::size_t(j - first)].value(3).toDouble();
                ASSERT_NEAR(v, power[std::size_t(j)], 1e-9 * power[std::size_t(j)]) << j;
            }
        }
        for (const char* f : {"watts.orv", "watts.txt", "read.txt"}) QFile::remove(path(f));
    }
}

// A number typed with a blank after its leading zero ("0 .65") runs as that number; the check
// tidies it once, and the file read back is current and holds the run's Qsca.
TEST_F(SavedAsRun, ANumberTypedWithABlankAfterItsZeroReadsBackCurrent)
{
    platform::ScopedDialogs d;
    setStep("5");
    type(w->txtLambda, "0 .65");
    newPlot();
    EXPECT_EQ(platform::BoxValue(w->txtLambda->text()), 0.65) << w->txtLambda->text().toStdString();
    const QString tidied = w->txtLambda->text();
    const double qsca = w->QscaResult;
    ASSERT_GT(qsca, 0);
    w->cmdReplot->click();
    EXPECT_EQ(w->txtLambda->text(), tidied);
    EXPECT_EQ(w->SetupState, app::GraphCurrent);
    const QByteArray written = roundTrip("blank_after_zero");
    EXPECT_TRUE(written.contains("\r\n0.65\r\n")) << written.left(300).toStdString();
    EXPECT_EQ(w->SetupState, app::GraphCurrent);
    EXPECT_NEAR(w->QscaResult, qsca, 1e-13 * qsca);  // as the file writes it, to 15 digits
}

// A report names the method of the run: a Debye term or a beam's half-width changed after it is
// refused as Save results refuses it, with the message naming the change; put back, it is written.
TEST_F(SavedAsRun, AReportIsRefusedOnceTheMethodOfItsRunChanged)
{
    struct Case {
        const char* name;
        std::function<void(M&)> settings;
        std::function<void(M&, const char*)> change;
        const char* ran;
        const char* changed;
        const char* method;  // what the report's method line holds of the run
    };
    auto term = [](M& m, const char* p) { m.cboRays->setEditText(p); };
    auto halfWidth = [](M& m, const char* w0) {
        m.dlogGaussianBeam->txtBeamWo->setText(w0);
        beam::dlogGaussianBeam_OKButton_Click(m);
    };
    const Case cases[] = {
        {"Debye term",
         [term](M& m) {
             choose(m.cboType, "Debye");
             term(m, "1");
         },
         term, "1", "2", "(p = 1)"},
        {"beam half-width",
         [halfWidth](M& m) {
             beam::mnuGaussian_Click(m);
             halfWidth(m, "20");
         },
         halfWidth, "20", "30", "w0 = 20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartShown();
        platform::ScopedDialogs d;
        setStep("5");
        c.settings(*w);
        newPlot();
        saveText(d, path("run.txt"));
        ASSERT_EQ(messages(d), 0) << prompt(d).toStdString();
        EXPECT_TRUE(field(linesOf(path("run.txt")), "Method").contains(c.method))
            << field(linesOf(path("run.txt")), "Method").toStdString();

        c.change(*w, c.changed);
        save(d, path("changed.orv"));
        EXPECT_FALSE(QFile::exists(path("changed.orv")));
        ASSERT_EQ(messages(d), 1);
        const QString fileMessage = prompt(d);
        saveText(d, path("changed.txt"));
        EXPECT_FALSE(QFile::exists(path("changed.txt"))) << "a report names settings that were not run";
        EXPECT_EQ(messages(d), 2);
        EXPECT_EQ(d->lastMessage() ? d->lastMessage()->title : QString(), QString("Settings changed"));
        EXPECT_EQ(prompt(d), fileMessage);

        c.change(*w, c.ran);
        saveText(d, path("back.txt"));
        EXPECT_EQ(messages(d), 2) << prompt(d).toStdString();
        EXPECT_TRUE(field(linesOf(path("back.txt")), "Method").contains(c.method));
        for (const char* f : {"run.txt", "back.txt"}) QFile::remove(path(f));
    }
}

// A run over a size distribution reports the distribution, its width and its number of sizes
// beside the size, not the size alone.
TEST_F(SavedAsRun, AReportOfASizeDistributionNamesItsWidthAndItsSizes)
{
    platform::ScopedDialogs d;
    setStep("5");
    type(w->txtRadius, "10");
    w->optDisp->click();
    ASSERT_TRUE(w->optDisp->isChecked());
    choose(w->cboDistrib, "Normal");
    setListText(w->cboSD, "1");
    setListText(w->cboN, "10");
    newPlot();
    saveText(d, path("dist.txt"));
    ASSERT_EQ(messages(d), 0) << prompt(d).toStdString();
    const QStringList lines = linesOf(path("dist.txt"));
    EXPECT_EQ(field(lines, "Size"), "10");
    EXPECT_EQ(field(lines, "Size distribution"), "Normal");
    EXPECT_EQ(field(lines, "Standard deviation (%)"), "1");
    EXPECT_EQ(field(lines, "Number of sizes"), "10");
}

// A box retyped to the same number in another form ("10,0", " 10 ", "0010", "0 .5") keeps the
// graph current through "Replot", however the entry check tidies the text: the redraw shows the
// run's results, the file holds its Qsca, and a second check leaves the tidied text as it is.
TEST_F(SavedAsRun, ANumberRetypedInAnotherFormKeepsItsGraphCurrentThroughReplot)
{
    struct Case {
        QLineEdit* M::*box;
        const char* ran;
        const char* typed;
    };
    const Case cases[] = {
        {&M::txtRadius, "10", "10,0"},    {&M::txtRadius, "10", " 10 "},  {&M::txtRadius, "10", "0010"},
        {&M::txtLambda, "0.65", "0 .65"}, {&M::txtRadius, "0.5", "0 .5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        restartShown();
        platform::ScopedDialogs d;
        setStep("5");
        QLineEdit* box = (*w).*c.box;
        type(box, c.ran);
        newPlot();
        const double qsca = w->QscaResult;
        ASSERT_GT(qsca, 0);
        save(d, path("run.orv"));
        ASSERT_EQ(messages(d), 0) << prompt(d).toStdString();

        type(box, c.typed);
        w->cmdReplot->click();
        const QString tidied = box->text();
        EXPECT_EQ(w->SetupState, app::GraphCurrent) << "the redraw marked the results stale: " << tidied.toStdString();
        EXPECT_EQ(w->QscaResult, qsca);
        w->cmdReplot->click();
        EXPECT_EQ(box->text(), tidied) << "a second check tidied the box again";
        EXPECT_EQ(w->SetupState, app::GraphCurrent);
        save(d, path("replot.orv"));
        EXPECT_EQ(messages(d), 0) << prompt(d).toStdString();
        EXPECT_TRUE(sameValues(bytesOf(path("replot.orv")), bytesOf(path("run.orv"))));
        for (const char* f : {"run.orv", "replot.orv"}) QFile::remove(path(f));
    }
}

// A map's range box retyped in another form of its number ("20.0" for "20") holds the range the
// map was computed over: its report and its file are written, as for any other box.
TEST_F(SavedAsRun, AMapRangeRetypedInAnotherFormIsTheRunsRange)
{
    platform::ScopedDialogs d;
    choose(w->cboGraph, "Map: angle v. radius");
    type(w->txtF9_min, "10");
    type(w->txtF9_max, "20");
    type(w->txtF9_step, "2");
    type(w->txtXmin, "130");
    type(w->txtXmax, "150");
    setStep("1");
    newPlot();
    type(w->txtF9_max, "20.0");
    saveText(d, path("map.txt"));
    save(d, path("map.orv"));
    EXPECT_EQ(messages(d), 0) << prompt(d).toStdString();
    EXPECT_TRUE(QFile::exists(path("map.txt")) && QFile::exists(path("map.orv")));
    type(w->txtF9_max, "21");
    saveText(d, path("map21.txt"));
    EXPECT_FALSE(QFile::exists(path("map21.txt"))) << "a report labels the cells with a range not run";
}

// What a file may hold beside its own writing reads as the writer meant it: a vertical tab or a
// form feed before a row's numbers is white space, a line typed after the mark of a stopped run
// leaves the results those of a stopped run, and a size box typed with blanks is saved without
// them (so that the file read and saved again is the same file).
TEST_F(SavedAsRun, WhiteSpaceAndLinesAfterTheStopMarkReadAsTheWriterMeantThem)
{
    platform::ScopedDialogs d;
    setStep("10");
    type(w->txtRadius, " 10 ");
    newPlot();
    const numerics::AmplitudeArray s1 = w->S1Amp;
    const int first = w->CalcFirst, last = w->CalcLast;
    const QByteArray good = roundTrip("blanks");
    EXPECT_TRUE(good.contains("\r\nRadius\r\n10\r\n")) << good.left(400).toStdString();

    QList<QByteArray> lines = good.split('\n');
    // A row of amplitudes near the end of the table whose first number is positive: the writer
    // puts a blank before it, which the tab then precedes.
    qsizetype row = lines.size() - 1;
    while (row > 0 && !(lines[row].startsWith(' ') && lines[row].simplified().split(' ').size() == 4)) --row;
    ASSERT_GT(row, 0);
    struct Case {
        const char* name;
        QByteArray file;
        bool stopped;
    };
    QList<QByteArray> vt = lines, ff = lines;
    vt[row] = "\v" + vt[row];
    ff[row] = "\f" + ff[row];
    const Case cases[] = {
        {"vertical tab", vt.join('\n'), false},
        {"form feed", ff.join('\n'), false},
        {"a note after the stop mark", good + "\r\nCalculation stopped\r\nsaved at the first stop\r\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        QFile f(path("edited.orv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.file);
        f.close();
        platform::ScopedDialogs d2;
        ASSERT_TRUE(files::ReadResultsFrom(*w, path("edited.orv"))) << prompt(d2).toStdString();
        EXPECT_EQ(w->RunStopped, c.stopped);
        EXPECT_EQ(messages(d2), c.stopped ? 1 : 0) << prompt(d2).toStdString();
        if (c.stopped && d2->lastMessage()) EXPECT_EQ(d2->lastMessage()->title, QString("Calculation stopped"));
        for (int j = first; j <= last; ++j)
            for (int k = 0; k < 2; ++k)
                ASSERT_NEAR(w->S1Amp[std::size_t(j)][k], s1[std::size_t(j)][k], 1e-13 * std::abs(s1[std::size_t(j)][k]))
                    << j;
    }
}

// A Lee diagram read from its file shows the caption of its colour list as its run left it.
TEST_F(SavedAsRun, ALeeDiagramReadBackKeepsTheCaptionOfItsColourScale)
{
    choose(w->cboGraph, "Lee diagram: radius");
    type(w->txtRadius, "10");
    type(w->txtRmax, "20");
    type(w->txtRstep, "2");
    setListText(w->cboWave, "3");
    type(w->txtXmin, "130");
    type(w->txtXmax, "150");
    setStep("0.5");
    newPlot();
    const QString caption = w->Label18->text();
    EXPECT_EQ(caption, "Colour scale");
    roundTrip("lee");
    EXPECT_EQ(w->Label18->text(), caption);
}

}  // namespace
}  // namespace e2e
