// A text report holds the numbers the graph on screen is drawn from, says what they are and in
// which unit, and a sweep's report names the scattering angle of its points. The angle graphs
// that show values derived from the intensities (the phase function, watts, cross-sections, the
// cumulative distribution, intensities in W/m2) draw the second curve set; the report is checked
// against those arrays and against independent forms of the same values (the squared amplitudes
// times the incident light over (k R)^2, the normalisation of a phase function).

#include "results_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <functional>

#include "graph/Dialogs.h"
#include "numerics/Constants.h"
#include "platform/Convert.h"

namespace e2e {
namespace {

using M = app::MainWindow;

class ReportsAsDrawn : public ResultsFileSession {
public:
    using Session::setStep;
    using Session::specialMode;
    using Session::w;
    // The squared modulus of S1 at point j.
    double s1sq(std::size_t j) const { return w->S1Amp[j][0] * w->S1Amp[j][0] + w->S1Amp[j][1] * w->S1Amp[j][1]; }
    // The wave number in the medium of the boxes, squared.
    double kSquared() const
    {
        const double k = numerics::kTwoPi * platform::BoxValue(w->txtRefractMedium->text()) /
                         (platform::BoxValue(w->txtLambda->text()) * 1e-6);
        return k * k;
    }

protected:
    void SetUp() override
    {
        ResultsFileSession::SetUp();
        start();
    }
    // The report of the window, as "Save numerical results as text file" writes it.
    QStringList report(platform::ScopedDialogs& d)
    {
        const QString file = path("report.txt");
        QFile::remove(file);
        d->fileAnswers.push_back(file);
        w->mnuSaveText->trigger();
        QStringList lines = QString::fromLatin1(bytesOf(file)).split("\r\n");
        if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
        return lines;
    }
    static QString field(const QStringList& lines, const QString& name)
    {
        for (const QString& l : lines) {
            if (l.isEmpty()) break;
            if (l.startsWith(name + ": ")) return l.mid(name.size() + 2);
        }
        return QString();
    }
    // The heading line of the table and its rows.
    static QStringList heading(const QStringList& lines)
    {
        const qsizetype blank = lines.indexOf(QString());
        return blank > 0 && blank + 1 < lines.size() ? lines[blank + 1].split('\t') : QStringList();
    }
    static std::vector<QStringList> rows(const QStringList& lines)
    {
        std::vector<QStringList> out;
        const qsizetype blank = lines.indexOf(QString());
        for (qsizetype i = blank + 2; blank > 0 && i < lines.size() && !lines[i].isEmpty(); ++i)
            out.push_back(lines[i].split('\t'));
        return out;
    }
    // The three curve columns of the report equal the curve set `set` at the rows' angles.
    void expectColumnsAre(const QStringList& lines, const std::array<const std::vector<double>*, 3>& set)
    {
        const auto table = rows(lines);
        ASSERT_FALSE(table.empty());
        for (const QStringList& r : table) {
            ASSERT_GE(r.size(), 4);
            const double angle = r[0].toDouble();
            const std::size_t j = std::size_t(std::lround(angle / platform::BoxValue(w->cboStep->currentText()))) + 1;
            for (std::size_t k = 0; k < 3; ++k) {
                ASSERT_LT(j, set[k]->size());
                const double want = (*set[k])[j];
                EXPECT_NEAR(r[int(k) + 1].toDouble(), want, 1e-13 * std::fabs(want)) << "angle " << angle;
            }
        }
    }
};

// Every angle graph of one wavelength, in every unit: the report's columns are the curves drawn,
// after the run and after "Replot", and the header and the column names say what they hold.
TEST_F(ReportsAsDrawn, AnAngleGraphsReportHoldsTheCurvesItDrawsInTheirUnit)
{
    struct Case {
        const char* name;
        std::function<void(ReportsAsDrawn&)> settings;
        bool second;           // drawn from Curve4 to Curve6
        const char* column;    // the first curve column's name
        const char* quantity;  // the start of the header's quantity
        // An independent check of the report's rows.
        std::function<void(ReportsAsDrawn&, const std::vector<QStringList>&)> check;
    };
    auto graph = [](const char* text) { return [text](ReportsAsDrawn& t) { t.choose(t.w->cboGraph, text); }; };
    const Case cases[] = {
        {"intensity in |S|^2", graph("Intensity v. scattering angle"), false, "Perpendicular (|S|^2)",
         "Intensity as |S|^2",
         [](ReportsAsDrawn& t, const std::vector<QStringList>& r) {
             EXPECT_NEAR(r[9][1].toDouble(), t.s1sq(10), 1e-13 * t.s1sq(10));
         }},
        {"intensity in |S|",
         [](ReportsAsDrawn& t) {
             t.choose(t.w->cboGraph, "Intensity v. scattering angle");
             t.w->dlogIntensity->optStheta->setChecked(true);
         },
         false, "Perpendicular (|S|)", "Intensity as |S|,",
         [](ReportsAsDrawn& t, const std::vector<QStringList>& r) {
             EXPECT_NEAR(r[9][1].toDouble(), std::sqrt(t.s1sq(10)), 1e-13 * std::sqrt(t.s1sq(10)));
         }},
        // The unit turned to watts after the graph was chosen: the same graph, drawn in W/m2.
        {"intensity in W/m2",
         [](ReportsAsDrawn& t) {
             t.choose(t.w->cboGraph, "Intensity v. scattering angle");
             t.type(t.w->dlogIncident->txtDistance, "2");
             t.w->dlogIntensity->optWatts->setChecked(true);
         },
         true, "Perpendicular (W/m2)", "Intensity in W/m2, for an incident intensity of 1 W/m2 at a distance of 2 m",
         [](ReportsAsDrawn& t, const std::vector<QStringList>& r) {
             const double want = t.s1sq(10) / (t.kSquared() * 4);
             EXPECT_NEAR(r[9][1].toDouble(), want, 1e-12 * want);
         }},
        {"phase function", graph("Phase function"), true, "Perpendicular (phase function)", "Phase function",
         [](ReportsAsDrawn&, const std::vector<QStringList>& r) {
             // Normalised to 4 pi over all directions: the integral of p sin(angle) over the
             // angles is 2 (the sum over the one-degree grid, within its step).
             double sum = 0;
             for (const QStringList& row : r)
                 sum += row[3].toDouble() * std::sin(row[0].toDouble() * numerics::kPi / 180) * numerics::kPi / 180;
             EXPECT_NEAR(sum, 2, 0.03);
         }},
        {"watts",
         [](ReportsAsDrawn& t) {
             t.type(t.w->dlogIncident->txtDistance, "2");
             t.choose(t.w->cboGraph, "Watts/sq. m. v. scattering angle");
         },
         true, "Perpendicular (W/m2)", "Intensity in W/m2, for an incident intensity of 1 W/m2 at a distance of 2 m",
         [](ReportsAsDrawn& t, const std::vector<QStringList>& r) {
             const double want = t.s1sq(10) / (t.kSquared() * 4);
             EXPECT_NEAR(r[9][1].toDouble(), want, 1e-12 * want);
         }},
        {"cross-section",
         [](ReportsAsDrawn& t) {
             t.specialMode();
             t.choose(t.w->cboGraph, "Differential cross-section v. angle");
         },
         true, "Perpendicular (W/m2)", "Differential cross-section",
         [](ReportsAsDrawn& t, const std::vector<QStringList>& r) {
             const double want = t.s1sq(10) / t.kSquared() * numerics::kPi * std::sin(9 * numerics::kPi / 180);
             EXPECT_NEAR(r[9][1].toDouble(), want, 1e-12 * want);
         }},
        {"CPDF", graph("CPDF"), true, "Perpendicular (cumulative)", "Cumulative distribution",
         [](ReportsAsDrawn&, const std::vector<QStringList>& r) {
             EXPECT_EQ(r.front()[1].toDouble(), 0);
             EXPECT_NEAR(r.back()[1].toDouble(), 1, 1e-12);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        c.settings(*this);
        setStep("1");
        newPlot();
        platform::ScopedDialogs d;
        const std::array<const std::vector<double>*, 3> drawn =
            c.second ? std::array<const std::vector<double>*, 3>{&w->Curve4, &w->Curve5, &w->Curve6}
                     : std::array<const std::vector<double>*, 3>{&w->Curve1, &w->Curve2, &w->Curve3};
        for (const char* when : {"after the run", "after Replot"}) {
            SCOPED_TRACE(when);
            if (QString(when) == "after Replot") w->cmdReplot->click();
            const QStringList lines = report(d);
            ASSERT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), 0) << d->lastMessage()->prompt.toStdString();
            EXPECT_TRUE(field(lines, "Quantity").startsWith(c.quantity)) << field(lines, "Quantity").toStdString();
            const QStringList head = heading(lines);
            ASSERT_GE(head.size(), 4);
            EXPECT_EQ(head[1], QString(c.column));
            expectColumnsAre(lines, drawn);
            const auto table = rows(lines);
            ASSERT_EQ(table.size(), 181u);
            c.check(*this, table);
        }
    }
}

// A sweep at a fixed angle names the angle and the unit of its intensities, as the set-ups choose
// them (W/m2 for the wavelength, radius and index sweeps, |S|^2 for the size parameter); the
// numbers are the amplitudes of the run in that unit.
TEST_F(ReportsAsDrawn, ASweepsReportNamesItsAngleAndItsUnit)
{
    for (const char* graph : {"Intensity v. wavelength", "Intensity v. radius", "Intensity v. refractive index",
                              "Intensity v. size parameter x"}) {
        SCOPED_TRACE(graph);
        restart();
        choose(w->cboGraph, graph);
        const bool watts = w->dlogIntensity->optWatts->isChecked();
        newPlot();
        platform::ScopedDialogs d;
        const QStringList lines = report(d);
        ASSERT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), 0) << d->lastMessage()->prompt.toStdString();
        EXPECT_FALSE(w->txtAngle->text().trimmed().isEmpty());
        EXPECT_EQ(field(lines, "Scattering angle"), w->txtAngle->text().trimmed() + " degrees");
        const QString unit = watts ? "W/m2" : "|S|^2";
        EXPECT_EQ(heading(lines).value(1), "Perpendicular (" + unit + ")");
        EXPECT_TRUE(field(lines, "Quantity").startsWith(watts ? "Intensity in W/m2" : "Intensity as |S|^2"))
            << field(lines, "Quantity").toStdString();
        // The last point from its amplitude: |S1|^2, times P / (k d)^2 in watts (the wave number
        // the run left is that of its last point).
        const auto table = rows(lines);
        ASSERT_FALSE(table.empty());
        const auto& s = w->SweepS1[std::size_t(w->XLast)];
        double want = s[0] * s[0] + s[1] * s[1];
        if (watts) {
            const double P = platform::BoxValue(w->dlogIntensity->txtIncidentPD->text());
            const double R = platform::BoxValue(w->dlogIntensity->txtDistance->text());
            want *= P / (R * R * w->WaveNumber * w->WaveNumber);
        }
        EXPECT_NEAR(table.back()[1].toDouble(), want, 1e-12 * want);
    }
}

// The CIE plot's report holds, per angle, the colour on screen and the chromaticity of each track
// the diagram shows, under the names the plot gives them; the coordinates x, y, z add up to 1.
TEST_F(ReportsAsDrawn, ACiePlotsReportHoldsItsColoursAndChromaticities)
{
    choose(w->cboGraph, "CIE plot");
    smallColourTrack();
    newPlot();
    struct Case {
        const char* polarisation;
        const char* heading;
        int flag;  // the track's polarisation flag of the first columns
    };
    const Case cases[] = {
        {"Unpolarised", "Angle\tR\tG\tB\tCIE X\tCIE Y\tCIE Z", 0},
        {"Both",
         "Angle\tPerpendicular R\tPerpendicular G\tPerpendicular B\tPerpendicular CIE X\tPerpendicular CIE Y\t"
         "Perpendicular CIE Z\tParallel R\tParallel G\tParallel B\tParallel CIE X\tParallel CIE Y\tParallel CIE Z",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.polarisation);
        choose(w->cboPol, c.polarisation);
        w->cmdReplot->click();
        platform::ScopedDialogs d;
        const QStringList lines = report(d);
        ASSERT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), 0) << d->lastMessage()->prompt.toStdString();
        EXPECT_EQ(heading(lines).join('\t'), QString(c.heading));
        const auto table = rows(lines);
        ASSERT_EQ(table.size(), 11u);  // 137 to 142 degrees in steps of 0.5
        const run::DoubleGrid& stored = w->AngleColours[std::size_t(c.flag)];
        for (std::size_t i = 0; i < table.size(); ++i) {
            const QStringList& r = table[i];
            const int j = w->XFirst + int(i);
            EXPECT_NEAR(r[0].toDouble(), 137 + 0.5 * double(i), 1e-9);
            for (int k = 1; k <= 3; ++k) {
                const double v = r[k].toDouble();
                EXPECT_TRUE(v >= 0 && v <= 255 && v == std::floor(v)) << v;
                EXPECT_EQ(v, stored(k, j));
            }
            EXPECT_NEAR(r[4].toDouble() + r[5].toDouble() + r[6].toDouble(), 1, 1e-12)
                << "angle " << r[0].toStdString();
        }
    }
}

}  // namespace
}  // namespace e2e
