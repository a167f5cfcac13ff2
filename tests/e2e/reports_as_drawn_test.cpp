// A text report holds the numbers the graph on screen is drawn from, says what they are and in
// which unit, and a sweep's report names the scattering angle of its points. The angle graphs
// that show values derived from the intensities (the phase function, watts, cross-sections, the
// cumulative distribution, intensities in W/m2) draw the second curve set; the report is checked
// against those arrays and against independent forms of the same values (the squared amplitudes
// times the incident light over (k R)^2, the normalisation of a phase function).

#include "report_lines.h"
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
#include "selection/GraphFamily.h"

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
    // A new window, shown, with `graph` chosen; an angle graph at a step of 1 degree. True for an
    // angle graph.
    bool freshGraph(const char* graph)
    {
        restart();
        w->show();
        choose(w->cboGraph, graph);
        const bool angles = w->GraphType == selection::FamilyAngle;
        if (angles) setStep("1");
        return angles;
    }
    // The report "after the run" or "after Replot" (pressed first); neither shows a message.
    QStringList reportAfter(platform::ScopedDialogs& d, const char* when)
    {
        if (QString(when) == "after Replot") w->cmdReplot->click();
        const QStringList lines = report(d);
        EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), 0)
            << (d->lastMessage() ? d->lastMessage()->prompt.toStdString() : "");
        return lines;
    }
    static QString field(const QStringList& lines, const QString& name) { return reportField(lines, name); }
    static QStringList heading(const QStringList& lines) { return reportHeading(lines); }
    static std::vector<QStringList> rows(const QStringList& lines) { return reportRows(lines); }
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

// "Intensity + Polarisation" and "Intensity + Phase" draw a second panel under the intensities:
// the report holds its curves after theirs, named, and they are the degree of linear
// polarisation (|S1|^2 - |S2|^2) / (|S1|^2 + |S2|^2) and the phases of S1, S2 and their mean.
TEST_F(ReportsAsDrawn, ASecondPanelIsInTheReport)
{
    struct Case {
        const char* graph;
        bool polarisation;  // "Intensity + Polarisation", else "Intensity + Phase"
    };
    const Case cases[] = {
        {"Intensity v. scattering angle", true},
        {"Intensity v. scattering angle", false},
        {"Intensity v. radius", true},
        {"Intensity v. wavelength", false},
    };
    auto phase = [](const numerics::ComplexPair& a) { return std::atan2(a[1], a[0]) * 180 / numerics::kPi; };
    // Two phases in degrees are the same angle.
    auto samePhase = [](double a, double b) {
        const double d = std::remainder(a - b, 360.0);
        return std::fabs(d) < 1e-9;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.graph) + (c.polarisation ? ", polarisation" : ", phase"));
        const bool angles = freshGraph(c.graph);
        newPlot();
        (c.polarisation ? w->mnuIntPol : w->mnuAmpPhase)->trigger();
        ASSERT_TRUE((c.polarisation ? w->mnuIntPol : w->mnuAmpPhase)->isChecked());
        platform::ScopedDialogs d;
        for (const char* when : {"after the run", "after Replot"}) {
            SCOPED_TRACE(when);
            const QStringList lines = reportAfter(d, when);
            EXPECT_TRUE(field(lines, "Quantity")
                            .contains(c.polarisation ? "; below them the degree of linear polarisation"
                                                     : "; below them the phases of the amplitudes in degrees"))
                << field(lines, "Quantity").toStdString();
            const QStringList head = heading(lines);
            const QStringList lower = c.polarisation
                                          ? QStringList{"Polarisation (I1 - I2) / (I1 + I2)"}
                                          : QStringList{"Perpendicular phase (degrees)", "Parallel phase (degrees)",
                                                        "Phase of (S1 + S2) / 2 (degrees)"};
            ASSERT_GE(head.size(), 4 + lower.size());
            EXPECT_EQ(head.mid(4, lower.size()), lower);
            const auto table = rows(lines);
            ASSERT_EQ(int(table.size()), w->XLast - w->XFirst + 1);
            const std::array<const std::vector<double>*, 3> drawn = {&w->Curve4, &w->Curve5, &w->Curve6};
            const auto& S1 = angles ? w->S1Amp : w->SweepS1;
            const auto& S2 = angles ? w->S2Amp : w->SweepS2;
            for (std::size_t i = 0; i < table.size(); ++i) {
                const QStringList& r = table[i];
                ASSERT_GE(r.size(), 4 + lower.size());
                const std::size_t j = std::size_t(w->XFirst) + i;
                ASSERT_LT(j, S1.size());
                for (qsizetype k = 0; k < lower.size(); ++k)
                    EXPECT_NEAR(r[4 + k].toDouble(), (*drawn[std::size_t(k)])[j],
                                1e-13 * std::fabs((*drawn[std::size_t(k)])[j]))
                        << "row " << i;
                const auto a = S1[j], b = S2[j];
                if (c.polarisation) {
                    const double i1 = a[0] * a[0] + a[1] * a[1], i2 = b[0] * b[0] + b[1] * b[1];
                    EXPECT_NEAR(r[4].toDouble(), (i1 - i2) / (i1 + i2), 1e-12) << "row " << i;
                } else {
                    EXPECT_TRUE(samePhase(r[4].toDouble(), phase(a))) << "row " << i;
                    EXPECT_TRUE(samePhase(r[5].toDouble(), phase(b))) << "row " << i;
                    EXPECT_TRUE(samePhase(r[6].toDouble(), phase({(a[0] + b[0]) / 2, (a[1] + b[1]) / 2})))
                        << "row " << i;
                }
            }
        }
    }
}

// The scattering-matrix graphs draw S11 and the ratios S12/S11, S33/S11, S34/S11 in four panels:
// the report holds those four arrays under their names, after the run and after "Replot". The
// ratios of one sphere lie on the unit sphere; for a sphere much smaller than the wavelength
// they are those of Rayleigh scattering, -sin^2/(1 + cos^2), 2 cos/(1 + cos^2) and 0.
TEST_F(ReportsAsDrawn, AScatteringMatrixReportHoldsTheElementsItDraws)
{
    struct Case {
        const char* graph;
        const char* radius;  // the size box, or null for the start-up sphere
    };
    const Case cases[] = {
        {"Scattering matrix", nullptr},
        {"Scattering matrix", "0.002"},
        {"Scattering matrix: wavelength", "0.002"},
        {"Scattering matrix: wavelength", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.graph) + (c.radius ? ", radius " + std::string(c.radius) : ""));
        const bool angles = freshGraph(c.graph);
        if (c.radius) type(w->txtRadius, c.radius);
        newPlot();
        platform::ScopedDialogs d;
        for (const char* when : {"after the run", "after Replot"}) {
            SCOPED_TRACE(when);
            const QStringList lines = reportAfter(d, when);
            EXPECT_TRUE(field(lines, "Quantity").startsWith("Scattering matrix: S11"))
                << field(lines, "Quantity").toStdString();
            if (!angles) EXPECT_EQ(field(lines, "Scattering angle"), w->txtAngle->text().trimmed() + " degrees");
            const QStringList head = heading(lines);
            ASSERT_GE(head.size(), 5);
            EXPECT_EQ(head.mid(0, 5).join('\t'),
                      QString(angles ? "Angle" : "x") + "\tS11 (|S|^2)\tS12/S11\tS33/S11\tS34/S11");
            const auto table = rows(lines);
            ASSERT_EQ(int(table.size()), w->XLast - w->XFirst + 1);
            const std::array<const std::vector<double>*, 4> drawn = {&w->MuellerS11, &w->MuellerS12, &w->MuellerS33,
                                                                     &w->MuellerS34};
            const double fixedAngle = platform::BoxValue(w->txtAngle->text()) * numerics::kPi / 180;
            for (std::size_t i = 0; i < table.size(); ++i) {
                const QStringList& r = table[i];
                ASSERT_GE(r.size(), 5);
                const std::size_t j = std::size_t(w->XFirst) + i;
                for (std::size_t k = 0; k < 4; ++k) {
                    ASSERT_LT(j, drawn[k]->size());
                    const double want = (*drawn[k])[j];
                    EXPECT_NEAR(r[int(k) + 1].toDouble(), want, 1e-13 * std::fabs(want)) << "row " << i;
                }
                const double r12 = r[2].toDouble(), r33 = r[3].toDouble(), r34 = r[4].toDouble();
                EXPECT_NEAR(r12 * r12 + r33 * r33 + r34 * r34, 1, 1e-9) << "row " << i;
                if (c.radius) {
                    const double a = angles ? r[0].toDouble() * numerics::kPi / 180 : fixedAngle;
                    const double cs = std::cos(a), sn = std::sin(a);
                    EXPECT_NEAR(r12, -sn * sn / (1 + cs * cs), 1e-4) << "row " << i;
                    EXPECT_NEAR(r33, 2 * cs / (1 + cs * cs), 1e-4) << "row " << i;
                    EXPECT_NEAR(r34, 0, 1e-4) << "row " << i;
                }
            }
        }
    }
}

// The two-angle contour draws a net of the powers scattered into two ranges of angle: its
// report holds every point of the curves drawn, with the sphere's index and radius. The last
// rows are the last blue curve, whose drawing coordinates the run leaves; for spheres much
// smaller than the wavelength each power is the Rayleigh |S1|^2 = x^6 |(m^2 - 1)/(m^2 + 2)|^2
// times P0 pi / k^2 and the sum of sin(angle) d(angle) over the range's grid of 0.1 degrees.
TEST_F(ReportsAsDrawn, AContourReportHoldsTheNetItDraws)
{
    w->show();
    specialMode();
    platform::ScopedDialogs d;
    d->onModal = [this](QDialog* dialog) {
        if (dialog == w->dlogTwoAngle) {
            type(w->dlogTwoAngle->txtRmin, "0.001");
            type(w->dlogTwoAngle->txtRmax, "0.002");
            type(w->dlogTwoAngle->txtRstep, "0.0005");
        }
        dialog->hide();
    };
    choose(w->cboGraph, "Contour 2-angle");
    newPlot();
    const QStringList lines = report(d);
    ASSERT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), 0) << d->lastMessage()->prompt.toStdString();
    EXPECT_TRUE(field(lines, "Quantity").startsWith("Power in W scattered into angle range 1 (3 to 5.5 degrees"))
        << field(lines, "Quantity").toStdString();
    EXPECT_EQ(heading(lines).join('\t'), "Refractive index\tRadius (um)\tRange 1 (W)\tRange 2 (W)");
    const auto table = rows(lines);
    // Five red curves of 21 radii (1.3 to 1.4 in steps of 0.025), three blue ones of 41 indices.
    ASSERT_EQ(table.size(), 5u * 21 + 3u * 41);
    EXPECT_NEAR(table[20][0].toDouble(), 1.3, 1e-12);
    EXPECT_NEAR(table[20][1].toDouble(), 0.002, 1e-12);
    EXPECT_NEAR(table[105][0].toDouble(), 1.3, 1e-12);
    EXPECT_NEAR(table[106][0].toDouble(), 1.3025, 1e-12);
    EXPECT_NEAR(table[105][1].toDouble(), 0.001, 1e-12);
    const double side = w->PanelWidth - w->GraphLeft;
    for (std::size_t p = 0; p < 41; ++p) {
        const QStringList& r = table[table.size() - 41 + p];
        EXPECT_NEAR(side * r[2].toDouble() / w->YAxisMax + w->GraphLeft, w->Curve1[p], 1e-6) << p;
        EXPECT_NEAR(w->GraphHeight - side * r[3].toDouble() / w->YAxisMax, w->Curve2[p], 1e-6) << p;
    }
    auto sinSum = [](double from, double to) {
        double s = 0;
        for (int j = int(std::lround(from * 10)); j <= int(std::lround(to * 10)); ++j)
            s += std::sin(j * 0.1 * numerics::kPi / 180) * 0.1 * numerics::kPi / 180;
        return s;
    };
    const double medium = platform::BoxValue(w->txtRefractMedium->text());
    const double lambda = platform::BoxValue(w->txtLambda->text());
    for (const QStringList& r : table) {
        const double m = r[0].toDouble() / medium, x = numerics::kTwoPi * r[1].toDouble() * medium / lambda;
        const double K = (m * m - 1) / (m * m + 2);
        const double s1 = std::pow(x, 6) * K * K * numerics::kPi / kSquared();
        EXPECT_NEAR(r[2].toDouble(), s1 * sinSum(3, 5.5), 1e-3 * s1 * sinSum(3, 5.5)) << r.join(' ').toStdString();
        EXPECT_NEAR(r[3].toDouble(), s1 * sinSum(5.5, 10.5), 1e-3 * s1 * sinSum(5.5, 10.5));
    }
    // "Replot" leaves the net on screen: the report is the same.
    w->cmdReplot->click();
    EXPECT_EQ(rows(report(d)), table);
    EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), 0);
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
