// What a graph draws, reports and transforms is what the window says it computed: the
// inhomogeneous sphere after a map over wavelengths in water is still in vacuum; the incident
// intensity and distance typed in the unit dialog are those of the curves and the report; the
// report and the Fourier view of a map of one wavelength hold its intensities, whatever the line
// colour; the impulse response, which is that of one sphere, refuses a size distribution.
#include "report_lines.h"
#include "results_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <complex>

#include "../run/IndependentMie.h"
#include "app/Widgets.h"
#include "beam/Dialogs.h"
#include "graph/Dialogs.h"
#include "maps/Dialogs.h"
#include "numerics/Constants.h"
#include "particles/Dialogs.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "timedomain/Spectrum.h"
#include "timedomain/TimeDomain.h"

namespace e2e {
namespace {

class WindowComputed : public ResultsFileSession {
protected:
    void SetUp() override
    {
        ResultsFileSession::SetUp();
        startShown();
    }
    // Typed as a user types, into a box the window shows.
    void typeShown(QLineEdit* box, const QString& text)
    {
        EXPECT_TRUE(box->isVisibleTo(w.get())) << box->objectName().toStdString() << " is hidden";
        type(box, text);
    }
    void failOnMessages(std::size_t from)
    {
        for (std::size_t i = from; i < dialogs->messages().size(); ++i)
            ADD_FAILURE() << dialogs->messages()[i].prompt.toStdString();
    }
    // The report of the window, as "Save numerical results as text file" writes it.
    QStringList report()
    {
        const QString file = path("report.txt");
        QFile::remove(file);
        dialogs->fileAnswers.push_back(file);
        w->mnuSaveText->trigger();
        QStringList lines = QString::fromLatin1(bytesOf(file)).split("\r\n");
        if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
        return lines;
    }
    static QString field(const QStringList& lines, const QString& name) { return reportField(lines, name); }
    static QStringList heading(const QStringList& lines) { return reportHeading(lines); }
    static std::vector<QStringList> rows(const QStringList& lines) { return reportRows(lines); }
    // "Map: angle v. radius" of the start-up's water drop in vacuum at `lambda`, radii 1 to 3 um
    // in two steps, angles 100 to 160 degrees in steps of 0.5. The map shows no sphere index: the
    // index of the water at that wavelength is kept for the checks.
    void angleRadiusMap(const QString& lambda)
    {
        choose(w->cboGraph, QStringLiteral("Map: angle v. radius"));
        typeShown(w->txtLambda, lambda);
        typeShown(w->txtF9_min, "1");
        typeShown(w->txtF9_max, "3");
        typeShown(w->txtF9_step, "2");
        typeShown(w->txtXmin, "100");
        typeShown(w->txtXmax, "160");
        setStep("0.5");
        w->optPoint->click();
        const auto before = dialogs->messages().size();
        w->cmdNewPlot->click();
        failOnMessages(before);
        ASSERT_TRUE(w->RunCompleted);
        ASSERT_EQ(w->lblRI_Medium->text(), "Medium: Vacuum");
        water = {w->RelIndexReal, w->RelIndexImag};
    }
    std::complex<double> water;
    // |S1|^2 and |S2|^2 of the sphere of the map above at radius r and angle deg, from the
    // textbook series.
    std::array<double, 2> intensities(double lambda, double r, double deg) const
    {
        const double x = numerics::kTwoPi * r / lambda;
        const auto a = runtest::IndependentMie(x, water, deg * numerics::kPi / 180);
        return {std::norm(a.S1), std::norm(a.S2)};
    }
};

// A map over wavelengths in water leaves the water's index in the window; the inhomogeneous
// sphere, whose layers are in vacuum and which shows no medium, computes as in a fresh window.
// The sphere of 10 um at 0.65 um (x = 96.66438934 in vacuum) has g = 0.81039854 by an
// independent multilayer calculation.
TEST_F(WindowComputed, InhomogeneousSphereAfterAMapInWaterIsInVacuum)
{
    choose(w->cboGraph, QStringLiteral("Map: Q v. radius & wavelength"));
    typeShown(w->txtF9_step, "2");
    setStep("3");
    w->cmdNewPlot->click();
    ASSERT_TRUE(w->RunCompleted);
    ASSERT_GT(w->MediumRI, 1.3) << "the map left no water index";

    dialogs->onModal = [](QDialog* d) {
        if (auto* inhom = qobject_cast<particles::dlogInhomSphere*>(d)) inhom->OKButton->click();
        else d->hide();
    };
    choose(w->cboType, QStringLiteral("Inhomogeneous sphere"));
    dialogs->onModal = nullptr;
    choose(w->cboGraph, QStringLiteral("Asymmetry g v. size x"));
    if (w->mnuXStepLog->isChecked()) w->mnuXStepLog->trigger();
    typeShown(w->txtLambda, "0.65");
    typeShown(w->txtXmin, "96");
    typeShown(w->txtXmax, "96.66438934");
    setStep("0.66438934");
    const auto before = dialogs->messages().size();
    w->cmdNewPlot->click();
    failOnMessages(before);
    ASSERT_TRUE(w->RunCompleted);
    EXPECT_NEAR(w->Curve1[std::size_t(w->XLast)], 0.81039854, 2e-6);
}

// "Map: angle v. wavelength" of the inhomogeneous sphere after the same map: every cell as in a
// fresh window, which never saw water.
TEST_F(WindowComputed, InhomogeneousWavelengthMapAfterAMapInWaterIsThatOfAFreshWindow)
{
    const auto inhomogeneousMap = [this] {
        dialogs->onModal = [](QDialog* d) {
            if (auto* inhom = qobject_cast<particles::dlogInhomSphere*>(d)) {
                inhom->cboLayers->setCurrentText("32");
                inhom->OKButton->click();
            } else {
                d->hide();
            }
        };
        choose(w->cboType, QStringLiteral("Inhomogeneous sphere"));
        dialogs->onModal = nullptr;
        choose(w->cboGraph, QStringLiteral("Map: angle v. wavelength"));
        typeShown(w->txtF9_min, "500");
        typeShown(w->txtF9_max, "600");
        typeShown(w->txtF9_step, "2");
        typeShown(w->txtXmin, "130");
        typeShown(w->txtXmax, "150");
        setStep("1");
        const auto before = dialogs->messages().size();
        w->cmdNewPlot->click();
        failOnMessages(before);
        ASSERT_TRUE(w->RunCompleted);
    };
    inhomogeneousMap();
    if (HasFatalFailure()) return;
    const run::FloatGrid fresh = w->MapPerp;
    ASSERT_GT(fresh.cols, 0);

    restart();
    w->show();
    choose(w->cboGraph, QStringLiteral("Map: Q v. radius & wavelength"));
    typeShown(w->txtF9_step, "2");
    setStep("3");
    w->cmdNewPlot->click();
    ASSERT_TRUE(w->RunCompleted);
    inhomogeneousMap();
    if (HasFatalFailure()) return;
    ASSERT_EQ(w->MapPerp.rows, fresh.rows);
    ASSERT_EQ(w->MapPerp.cols, fresh.cols);
    for (int c = 0; c < fresh.cols; ++c)
        for (int r = 0; r < fresh.rows; r += 5) EXPECT_EQ(w->MapPerp(r, c), fresh(r, c)) << r << ", " << c;
}

// "Intensity v. scattering angle" in Watts/sq.m. with 5 W/m2 at 3 m, typed in the unit dialog:
// the curves are |S|^2 P / (k d)^2 with those values, and the labels and the report name them.
TEST_F(WindowComputed, TheUnitDialogsIntensityAndDistanceAreThoseOfTheCurvesAndTheReport)
{
    choose(w->cboGraph, QStringLiteral("Phase function"));
    choose(w->cboGraph, QStringLiteral("Intensity v. scattering angle"));
    setStep("1");
    w->cmdNewPlot->click();
    ASSERT_TRUE(w->RunCompleted);
    const std::vector<double> plain = w->Curve1;  // |S1|^2
    const double k = numerics::kTwoPi * platform::BoxValue(w->txtRefractMedium->text()) /
                     (platform::BoxValue(w->txtLambda->text()) * 1e-6);

    choose(w->cboGraph, QStringLiteral("Phase function"));
    dialogs->onModal = [](QDialog* d) {
        if (auto* u = qobject_cast<graph::dlogIntensity*>(d)) {
            u->optWatts->click();
            u->txtIncidentPD->setText("5");
            u->txtDistance->setText("3");
            u->OKButton->click();
        } else {
            d->hide();
        }
    };
    choose(w->cboGraph, QStringLiteral("Intensity v. scattering angle"));
    dialogs->onModal = nullptr;
    setStep("1");
    const auto before = dialogs->messages().size();
    w->cmdNewPlot->click();
    failOnMessages(before);
    ASSERT_TRUE(w->RunCompleted);
    EXPECT_EQ(w->lblWatts->text(), "Incident intensity = 5 Watts/sq m");
    EXPECT_EQ(w->lblDistance->text(), "Distance = 3 m");
    const double factor = 5 / (3 * k * 3 * k);
    // The values in watts are the second curve set.
    ASSERT_EQ(w->Curve4.size(), plain.size());
    for (int j = w->XFirst; j <= w->XLast; j += 30)
        EXPECT_NEAR(w->Curve4[std::size_t(j)], plain[std::size_t(j)] * factor, 1e-12 * plain[std::size_t(j)] * factor)
            << "angle index " << j;
    EXPECT_EQ(field(report(), "Quantity").toStdString(),
              "Intensity in W/m2, for an incident intensity of 5 W/m2 at a distance of 3 m");

    // The power's dialog asks for the intensity alone; the next graph in watts shows and takes
    // the intensity typed there and the distance typed before.
    dialogs->onModal = [](QDialog* d) {
        if (auto* inc = qobject_cast<graph::dlogIncident*>(d)) {
            EXPECT_FALSE(inc->txtDistance->isVisibleTo(inc));
            inc->txtIncidentPD->setText("2");
            inc->OKButton->click();
        } else {
            d->hide();
        }
    };
    choose(w->cboGraph, QStringLiteral("Scattered power v. radius"));
    bool asked = false;
    dialogs->onModal = [&asked](QDialog* d) {
        if (auto* inc = qobject_cast<graph::dlogIncident*>(d)) {
            asked = true;
            EXPECT_TRUE(inc->txtDistance->isVisibleTo(inc));
            EXPECT_EQ(inc->txtIncidentPD->text(), "2");
            EXPECT_EQ(inc->txtDistance->text(), "3");
            inc->OKButton->click();
        } else {
            d->hide();
        }
    };
    choose(w->cboGraph, QStringLiteral("Watts/sq. m. v. scattering angle"));
    dialogs->onModal = nullptr;
    EXPECT_TRUE(asked);
    setStep("1");
    w->cmdNewPlot->click();
    failOnMessages(before);
    ASSERT_TRUE(w->RunCompleted);
    EXPECT_EQ(w->lblDistance->text(), "Distance = 3 m");
    for (int j = w->XFirst; j <= w->XLast; j += 45) {
        const double want = plain[std::size_t(j)] * 2 / (3 * k * 3 * k);
        EXPECT_NEAR(w->Curve4[std::size_t(j)], want, 1e-12 * want) << "angle index " << j;
    }
}

// At 0.45 um the line colour has no red: the report of the map holds the intensities of every
// cell, and so it does when the map is read back in a fresh window.
TEST_F(WindowComputed, TheReportOfAMapOfOneWavelengthHoldsItsIntensities)
{
    angleRadiusMap("0.45");
    if (HasFatalFailure()) return;
    ASSERT_EQ(w->LineRed, 0) << "the line colour at 0.45 um has a red part";
    const QString file = path("map.orv");
    save(dialogs, file);

    for (const char* when : {"after the run", "read in a fresh window"}) {
        SCOPED_TRACE(when);
        if (QString(when) != "after the run") {
            restart();
            w->show();
            read(dialogs, file);
        }
        const QStringList lines = report();
        EXPECT_EQ(heading(lines), QStringList({"Column", "Row", "Perpendicular", "Parallel"}));
        const auto table = rows(lines);
        ASSERT_EQ(table.size(), 3u * 121u);
        double top = 0;
        for (const QStringList& r : table) top = std::max(top, r[2].toDouble());
        ASSERT_GT(top, 0);
        for (std::size_t i = 0; i < table.size(); i += 17) {
            const QStringList& r = table[i];
            const auto want = intensities(0.45, r[0].toDouble(), r[1].toDouble());
            EXPECT_NEAR(r[2].toDouble(), want[0], 1e-5 * top) << r.join(' ').toStdString();
            EXPECT_NEAR(r[3].toDouble(), want[1], 1e-5 * top) << r.join(' ').toStdString();
        }
    }
}

// A Lee diagram of several wavelengths keeps the colour sums: its report holds every part of
// them, the red, green and blue of both polarisations.
TEST_F(WindowComputed, TheReportOfALeeDiagramOfSeveralWavelengthsHoldsEveryChannel)
{
    choose(w->cboGraph, QStringLiteral("Lee diagram: radius"));
    setListText(w->cboWave, "10");
    typeShown(w->txtRstep, "2");
    const auto before = dialogs->messages().size();
    w->cmdNewPlot->click();
    failOnMessages(before);
    ASSERT_TRUE(w->RunCompleted);
    const QStringList lines = report();
    ASSERT_EQ(heading(lines), QStringList({"Column", "Row", "Perpendicular red", "Perpendicular green",
                                           "Perpendicular blue", "Parallel red", "Parallel green", "Parallel blue"}));
    const run::FloatGrid* grids[6] = {&w->MapPerp, &w->MapPerpG, &w->MapPerpB, &w->MapPar, &w->MapParG, &w->MapParB};
    double sums[6] = {}, inReport[6] = {};
    for (int i = 0; i < 6; ++i)
        for (float v : grids[i]->data) sums[i] += v;
    for (const QStringList& r : rows(lines))
        for (int i = 0; i < 6; ++i) inReport[i] += r[i + 2].toDouble();
    for (int i = 0; i < 6; ++i) {
        EXPECT_GT(inReport[i], 0) << "channel " << i;
        EXPECT_NEAR(inReport[i], sums[i], 1e-5 * sums[i]) << "channel " << i;
    }
}

// The Fourier view of the blue map transforms its intensities: each column's spectrum is that
// of the textbook series' |S1|^2 over the map's angles.
TEST_F(WindowComputed, TheFourierViewOfABlueMapTransformsItsIntensities)
{
    angleRadiusMap("0.45");
    if (HasFatalFailure()) return;
    dialogs->onModal = [](QDialog* d) {
        if (auto* f = qobject_cast<maps::dlogFFT2*>(d)) f->OKButton->click();
        else d->hide();
    };
    timedomain::mnuFFT_Click(*w);
    dialogs->onModal = nullptr;
    ASSERT_TRUE(w->mnuFFT->isChecked());
    const int N = w->MapFftPoints;
    ASSERT_GE(N, 2);
    const int r0 = int(std::nearbyint(w->MapFftFirst)) - w->CalcFirst;
    const bool raised = w->dlogFFT2->optRaisedCosine->isChecked();
    for (int c = 0; c <= 2; ++c) {
        SCOPED_TRACE(c);
        std::vector<double> s(std::size_t(N) + 1, 0.0);
        for (int k = 0; k <= N; ++k) {
            const int j = w->CalcFirst + r0 + k;  // angle index j lies at (j - 1) steps
            if (j > w->CalcLast) continue;
            s[std::size_t(k)] = intensities(0.45, 1 + c, (j - 1) * 0.5)[0];
        }
        const std::vector<float> want = timedomain::MapColumnSpectrum(s, N, raised);
        double top = 0;
        for (int m = 1; m <= N; ++m) top = std::max(top, double(want[std::size_t(m)]));
        ASSERT_GT(top, 0);
        for (int m = 0; m <= N; m += 7) EXPECT_NEAR(w->FftMapA(m, c), want[std::size_t(m)], 1e-5 * top) << "bin " << m;
    }
}

// "Disperse" with the impulse response: refused before the run with a message, nothing drawn.
TEST_F(WindowComputed, TheImpulseResponseRefusesASizeDistribution)
{
    impulseGraph("256", "10");
    w->optDisp->click();
    setListText(w->cboDistrib, "Log-normal");
    setListText(w->cboSD, "10");
    setListText(w->cboN, "5");
    const QImage before = w->canvas().image().copy();
    const auto shown = dialogs->messages().size();
    w->cmdNewPlot->click();
    ASSERT_EQ(dialogs->messages().size(), shown + 1);
    EXPECT_EQ(dialogs->messages().back().prompt.toStdString(),
              "This graph cannot be drawn for a distribution of sizes");
    EXPECT_EQ(app::BackColorOf(w->optDisp), platform::vbRed);
    EXPECT_TRUE(w->canvas().image() == before);
}

// The phase function of a Gaussian beam, whose angle grid runs over the whole circle, is
// normalised as a plane wave's: half its integral over 0 to 180 degrees, weighted by sin(theta),
// is 1, whatever part of the range is shown.
TEST_F(WindowComputed, ThePhaseFunctionOfABeamIntegratesToOne)
{
    dialogs->onModal = [this](QDialog* d) {
        if (d == w->dlogGaussianBeam) w->dlogGaussianBeam->OKButton->click();
        d->hide();
    };
    w->mnuGaussian->trigger();
    dialogs->onModal = nullptr;
    choose(w->cboGraph, QStringLiteral("Phase function"));
    setStep("0.5");
    typeShown(w->txtXmax, "144");
    const auto before = dialogs->messages().size();
    w->cmdNewPlot->click();
    failOnMessages(before);
    ASSERT_TRUE(w->RunCompleted);
    ASSERT_GE(w->CalcXMin, 0);
    const double step = 0.5 * numerics::kPi / 180;
    double half = 0;
    for (int j = 1; j <= 361 && j < int(w->Curve6.size()); ++j)
        half += 0.5 * w->Curve6[std::size_t(j)] * std::sin((j - 1) * step) * step;
    // The grid's 361 points share 180 degrees: a sum of them is the integral to one step in 360.
    EXPECT_NEAR(half, 1, 5e-3);
}

}  // namespace
}  // namespace e2e
