// Runs in the real window that must end in the right numbers or in one clear message: the CIE
// colours of unpolarised light, a multimodal distribution with samples below zero, typed ray
// orders beyond the limit, an inhomogeneous sphere too large for its series, angle maps with
// "Disperse" at one wavelength, size-distribution settings refused for their real reason, the
// hidden Debye comparisons and the coated sphere's named ray paths.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "app/Widgets.h"
#include "coated/Dialogs.h"
#include "fixture.h"
#include "particles/Dialogs.h"
#include "sizes/Averages.h"
#include "sizes/Dialogs.h"
#include "sizes/Sizes.h"

namespace e2e {
namespace {

class ResultOrMessage : public Session {
protected:
    void SetUp() override
    {
        Session::SetUp();
        start();
    }
    // New plot as the user presses it, with the messages of this run only.
    void press()
    {
        dialogs->calls.clear();
        w->cmdNewPlot->click();
    }
    std::string messages()
    {
        std::string s;
        for (const auto& m : dialogs->messages()) s += m.title.toStdString() + ": " + m.prompt.toStdString() + "\n";
        return s;
    }
    void setStep(const QString& step)
    {
        QComboBox* c = w->cboStep;
        if (c->findText(step) < 0) c->addItem(step);
        c->setCurrentIndex(c->findText(step));
    }
    void kind(const QString& k)
    {
        const int i = w->cboDistrib->findText(k);
        ASSERT_GE(i, 0) << k.toStdString();
        w->cboDistrib->setCurrentIndex(i);
        emit w->cboDistrib->activated(i);
    }
    void fixedIndex(const QString& re, const QString& im)
    {
        w->mnuRI_Fixed1->trigger();
        type(w->txtRefractReal, re);
        type(w->txtRefractImag, im);
        type(w->txtRefractMedium, "1");
        type(w->txtLambda, "0.65");
        type(w->txtRadius, "10");
    }
    std::vector<std::complex<double>> amplitudes1() const
    {
        std::vector<std::complex<double>> s;
        for (const auto& a : w->S1Amp) s.emplace_back(a[0], a[1]);
        return s;
    }
};

// The unpolarised colour of a CIE run is the mean of the two polarisations, as in the curves:
// at 139 degrees (perpendicular about 155, parallel about 26 in red) it is near 90, not 181.
TEST_F(ResultOrMessage, CieUnpolarisedColoursAreTheMeanOfBothPolarisations)
{
    choose(w->cboGraph, "CIE plot");
    choose(w->cboPol, "All 3");
    press();
    ASSERT_EQ(w->NumWavelengths, 30) << messages();
    for (double deg : {139.0, 141.0, 143.0}) {
        const int j = int(std::lround(deg / 0.01)) + 1;
        for (int k = 1; k <= 3; ++k) {
            const double perp = w->ColourSumPerp(k, j), par = w->ColourSumPar(k, j);
            EXPECT_NEAR(w->ColourSumUnpol(k, j), (perp + par) / 2, 1e-12 * (perp + par)) << deg << " " << k;
            // Each colour is its sum scaled by one normaliser and rounded: the mean within 1.
            const double mean = (w->AngleColours[1](k, j) + w->AngleColours[2](k, j)) / 2;
            EXPECT_LE(std::abs(w->AngleColours[0](k, j) - mean), 1.0) << deg << " " << k;
        }
        // The chromaticity of the mean light lies between those of its two parts.
        const double x0 = w->AngleColours[0](4, j), x1 = w->AngleColours[1](4, j), x2 = w->AngleColours[2](4, j);
        EXPECT_GE(x0, std::min(x1, x2) - 1e-12);
        EXPECT_LE(x0, std::max(x1, x2) + 1e-12);
    }
}

// Discrete sampling of the default modes (0.1 um with 100 %, 0.7 um with 60 %, normal type)
// puts 8 + 2 of the 100 deviates at radii at or below 0: the 90 left carry the whole weight.
TEST_F(ResultOrMessage, MultimodalSamplesBelowZeroLeaveTheirWeightToTheOthers)
{
    specialMode();
    dialogs->onModal = [this](QDialog* d) {
        auto* m = w->dlogMultiModal;
        if (d == m) {
            m->show();
            m->chkDiscrete->click();
            m->optDistribNormal->click();
            m->OKButton->click();
        }
        d->hide();
    };
    w->optDisp->click();
    kind("Multimodal");
    dialogs->onModal = nullptr;
    ASSERT_FALSE(w->dlogMultiModal->chkDiscrete->isChecked());
    ASSERT_EQ(w->SizeRadii.size(), 101u);
    int belowZero = 0;
    for (std::size_t i = 1; i < w->SizeRadii.size(); ++i) belowZero += w->SizeRadii[i] <= 0;
    EXPECT_EQ(belowZero, 10);
    const auto samples = sizes::RunSamples(*w);
    ASSERT_EQ(samples.size(), 90u);
    double sum = 0;
    for (const auto& s : samples) {
        EXPECT_GT(s.r, 0);
        sum += s.weight;
    }
    EXPECT_NEAR(sum, 1, 1e-12);
    // The two modes keep their concentration ratio per sample: 1 to 0.5.
    EXPECT_NEAR(samples.front().weight / samples.back().weight, 2, 1e-12);
}

// The multimodal dialog's refusals name the box at fault and mark it: a largest radius of -0, and
// a count of radii that is no number or a number below 1.
TEST_F(ResultOrMessage, MultimodalRefusalsNameTheirBox)
{
    dialogs->onModal = [](QDialog* d) { d->hide(); };
    w->optDisp->click();
    kind("Multimodal");
    dialogs->onModal = nullptr;
    auto* m = w->dlogMultiModal;
    m->show();
    m->txtMaxRadius->setText("-0");
    press();
    ASSERT_FALSE(dialogs->messages().empty());
    EXPECT_EQ(dialogs->lastMessage()->prompt, "The largest radius of the distribution must be greater than 0")
        << messages();
    EXPECT_EQ(app::BackColorOf(m->txtMaxRadius), platform::vbRed);
    m->txtMaxRadius->setText("10");
    for (const QString n : {QStringLiteral("0x10"), QStringLiteral("1e-400"), QStringLiteral("+")}) {
        SCOPED_TRACE(n.toStdString());
        setListText(m->cboN, n);
        press();
        ASSERT_FALSE(dialogs->messages().empty());
        EXPECT_TRUE(dialogs->lastMessage()->prompt.startsWith("The number of radii of the distribution")) << messages();
        EXPECT_EQ(app::BackColorOf(m->cboN), platform::vbRed);
    }
    m->hide();
}

// A typed ray order beyond the term limit is refused before the run, for the ray methods as
// for the Debye series; one inside it runs.
TEST_F(ResultOrMessage, RayOrdersBeyondTheLimitAreRefused)
{
    fixedIndex("1.33", "0");
    for (const char* method : {"Young", "Descartes", "Airy"}) {
        SCOPED_TRACE(method);
        choose(w->cboType, method);
        // Airy theory refuses every negative order before (it needs p > 1).
        const bool airy = std::string(method) == "Airy";
        for (const char* p : {"100001", "1000001", "1e9", "-100001"}) {
            if (airy && p[0] == '-') continue;
            w->cboRays->setEditText(p);
            press();
            ASSERT_EQ(dialogs->messages().size(), 1u) << p << "\n" << messages();
            EXPECT_EQ(dialogs->lastMessage()->prompt, "The ray order p must lie between -100000 and 100000") << p;
        }
        w->cboRays->setEditText("2");
        press();
        EXPECT_TRUE(dialogs->messages().empty()) << messages();
        EXPECT_GT(*std::max_element(w->Curve1.begin(), w->Curve1.end()), 0);
    }
}

// 1800 um at 0.65 um is x = 2 pi 1800 / 0.65 = 17399: a series of at least x terms, beyond the
// 16383 the method takes. It is refused with a message; 10 um runs.
TEST_F(ResultOrMessage, InhomogeneousSphereTooLargeForItsSeriesIsRefused)
{
    dialogs->onModal = [](QDialog* d) {
        if (auto* inhom = qobject_cast<particles::dlogInhomSphere*>(d)) inhom->OKButton->click();
        d->hide();
    };
    choose(w->cboType, "Inhomogeneous sphere");
    dialogs->onModal = nullptr;
    type(w->txtLambda, "0.65");
    type(w->txtRadius, "1800");
    press();
    ASSERT_EQ(dialogs->messages().size(), 1u) << messages();
    EXPECT_EQ(dialogs->lastMessage()->prompt,
              "The sphere is too large for this method: its series would need more than 16383 terms");
    type(w->txtRadius, "10");
    press();
    EXPECT_TRUE(dialogs->messages().empty()) << messages();
    EXPECT_TRUE(w->RunCompleted);
    EXPECT_GT(w->QscaResult, 0);
}

// "Map: angle v. radius" with "Disperse" and one wavelength computes the map of the sphere in
// the boxes, as over several wavelengths: independent Mie values of |S1|^2 and |S2|^2 at 65
// degrees for 10 and 28 um water-like spheres (1.33) at 0.65 um.
TEST_F(ResultOrMessage, AngleMapWithDisperseAtOneWavelengthIsComputed)
{
    choose(w->cboGraph, "Map: angle v. radius");
    w->mnuRI_Fixed1->trigger();
    type(w->txtRefractReal, "1.33");
    type(w->txtRefractImag, "0");
    type(w->txtRefractMedium, "1");
    type(w->txtLambda, "0.65");
    type(w->txtF9_min, "10");
    type(w->txtF9_max, "28");
    type(w->txtF9_step, "1");
    type(w->txtXmin, "60");
    type(w->txtXmax, "70");
    setStep("0.01");
    w->optPoint->click();
    w->optDisp->click();
    ASSERT_TRUE(w->optDisp->isChecked());
    ASSERT_EQ(w->NumWavelengths, 1);
    press();
    EXPECT_TRUE(dialogs->messages().empty()) << messages();
    ASSERT_EQ(w->MapPerp.cols, 2);
    const int r = 6501 - w->CalcFirst;
    ASSERT_TRUE(w->MapPerp.inside(r, 1));
    const struct {
        int column;
        double perp, par;
    } expect[] = {{0, 977.7938, 979.2786}, {1, 2271.299, 5352.070}};
    for (const auto& e : expect) {
        EXPECT_NEAR(w->MapPerp(r, e.column), e.perp, 2e-6 * e.perp) << e.column;
        EXPECT_NEAR(w->MapPar(r, e.column), e.par, 2e-6 * e.par) << e.column;
    }
}

// A sample count beyond 16 bits is refused as too large, and a log-normal width that makes the
// largest radius infinite is refused before any radius reaches the method.
TEST_F(ResultOrMessage, DistributionSettingsAreRefusedForTheirRealReason)
{
    w->optDisp->click();
    kind("Power law");
    w->cboN->setEditText("40000");
    press();
    ASSERT_FALSE(dialogs->messages().empty());
    EXPECT_EQ(dialogs->lastMessage()->prompt, "N must be at most 32767") << messages();

    kind("Log-normal");
    w->cboSD->setEditText("1e308");
    press();
    ASSERT_FALSE(dialogs->messages().empty());
    EXPECT_EQ(dialogs->lastMessage()->prompt,
              "The Standard Deviation is too large: the largest radius would be infinite")
        << messages();
}

// "Mie - Debye" and "GO-Debye" exclude each other and each shows in the caption; their runs
// draw |Debye - comparison|^2. With the terms 0 to 20 of an absorbing sphere (x = 96.7,
// m = 1.33 + 0.1i, every later term damped below e^-200) the Debye sum is the Mie series, so
// "Mie - Debye" leaves nothing.
TEST_F(ResultOrMessage, HiddenDebyeComparisonsRun)
{
    specialMode();
    fixedIndex("1.33", "0.1");
    choose(w->cboType, "Debye");
    w->cboRays->setEditText("-20");

    w->mnuMieDebye->trigger();
    EXPECT_TRUE(w->mnuMieDebye->isChecked());
    EXPECT_TRUE(w->windowTitle().startsWith("Mie - Debye series")) << w->windowTitle().toStdString();
    w->mnuGODebye->trigger();
    EXPECT_TRUE(w->mnuGODebye->isChecked());
    EXPECT_FALSE(w->mnuMieDebye->isChecked());
    EXPECT_TRUE(w->windowTitle().startsWith("Debye series - GO")) << w->windowTitle().toStdString();
    w->mnuGODebye->trigger();
    EXPECT_FALSE(w->mnuGODebye->isChecked());
    EXPECT_FALSE(w->mnuMieDebye->isChecked());

    press();
    ASSERT_TRUE(dialogs->messages().empty()) << messages();
    const std::vector<double> debye = w->Curve1;
    const double top = *std::max_element(debye.begin() + w->CalcFirst, debye.begin() + w->CalcLast + 1);
    ASSERT_GT(top, 0);
    w->mnuMieDebye->trigger();
    press();
    ASSERT_TRUE(dialogs->messages().empty()) << messages();
    for (int j = w->CalcFirst; j <= w->CalcLast; ++j) ASSERT_LE(w->Curve1[std::size_t(j)], 1e-18 * top) << j;

    // GO-Debye for p = 2 of a real sphere: the ray amplitudes of "Young mod" taken from the
    // Debye term's.
    w->mnuMieDebye->trigger();
    fixedIndex("1.33", "0");
    w->cboRays->setEditText("2");
    press();
    ASSERT_TRUE(dialogs->messages().empty()) << messages();
    const auto termAmplitudes = amplitudes1();
    choose(w->cboType, "Young mod");
    w->cboRays->setEditText("2");
    press();
    ASSERT_TRUE(dialogs->messages().empty()) << messages();
    const auto rayAmplitudes = amplitudes1();
    choose(w->cboType, "Debye");
    w->cboRays->setEditText("2");
    w->mnuGODebye->trigger();
    ASSERT_TRUE(w->mnuGODebye->isChecked());
    press();
    ASSERT_TRUE(dialogs->messages().empty()) << messages();
    const int last = std::min({w->CalcLast, int(termAmplitudes.size()) - 1, int(rayAmplitudes.size()) - 1});
    ASSERT_GT(last, w->CalcFirst);
    double largest = 0;
    for (int j = w->CalcFirst; j <= last; ++j) {
        const double d = std::norm(termAmplitudes[std::size_t(j)] - rayAmplitudes[std::size_t(j)]);
        largest = std::max(largest, d);
        ASSERT_NEAR(w->Curve1[std::size_t(j)], d, 1e-9 * (d + 1)) << j;
    }
    EXPECT_GT(largest, 0);
}

// A Debye sphere too large for the series is refused before the run with the size message, the
// radius box marked, whatever part of m x is too large: the index (4200 and 2100 at x = 96.7) or
// the size.
TEST_F(ResultOrMessage, DebyeSphereTooLargeIsRefusedWithTheSizeMessage)
{
    for (const QString index : {QStringLiteral("4200"), QStringLiteral("2100")}) {
        SCOPED_TRACE(index.toStdString());
        fixedIndex(index, "0");
        choose(w->cboType, "Debye");
        w->cboRays->setEditText("2");
        press();
        ASSERT_FALSE(dialogs->messages().empty()) << index.toStdString();
        EXPECT_EQ(dialogs->lastMessage()->prompt, "Reduce radius or increase wavelength") << messages();
        EXPECT_EQ(app::BackColorOf(w->txtRadius), platform::vbRed);
    }
}

// The sum of the Debye terms 0 to 500 of m = 0.75 + 0.01i at x = 1000 diverges (|R11| passes 1
// in magnitude at some orders, the terms grow as |R11|^(p - 1)): the run shows its graph and says
// that the series diverges, with |R11| printed to as many digits as show it above 1 (1.0000053
// at 0.75 + 0.004i). The terms 0 to 2 hold R11 once, in one term, so no series grows in them, and
// the terms 0 to 20 of a sphere of index above 1 converge: no word.
TEST_F(ResultOrMessage, DivergentDebyeSumIsShownWithAWarning)
{
    fixedIndex("0.75", "0.01");
    type(w->txtRadius, QString::number(1000 * 0.65 / (2 * M_PI), 'g', 17));
    choose(w->cboType, "Debye");
    w->cboRays->setEditText("-500");
    press();
    ASSERT_FALSE(dialogs->messages().empty());
    EXPECT_EQ(dialogs->lastMessage()->title, "Warning") << messages();
    EXPECT_TRUE(dialogs->lastMessage()->prompt.startsWith("The Debye series diverges for this sphere")) << messages();
    EXPECT_TRUE(w->RunCompleted);
    const struct {
        const char *k, *terms, *reaches;
    } rows[] = {{"0.01", "-2", nullptr}, {"0.01", "-3", "1.33"}, {"0.004", "-3", "1.0000053"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.k) + " " + r.terms);
        fixedIndex("0.75", r.k);
        type(w->txtRadius, QString::number(1000 * 0.65 / (2 * M_PI), 'g', 17));
        w->cboRays->setEditText(r.terms);
        press();
        if (!r.reaches) {
            EXPECT_TRUE(dialogs->messages().empty()) << messages();
            continue;
        }
        ASSERT_FALSE(dialogs->messages().empty());
        EXPECT_TRUE(dialogs->lastMessage()->prompt.startsWith(
            QStringLiteral("The Debye series diverges for this sphere: |R11| reaches %1 at order").arg(r.reaches)))
            << messages();
    }

    fixedIndex("1.33", "0.01");
    w->cboRays->setEditText("-20");
    press();
    EXPECT_TRUE(dialogs->messages().empty()) << messages();
}

// "Qext/Qsca/Qabs v. wavelength" in its logarithmic steps takes a count from "No. of steps": a fraction, -0 or
// 00 is refused naming that box, and the box is marked; a whole count runs.
TEST_F(ResultOrMessage, CountOfLogarithmicStepsIsAWholeNumber)
{
    choose(w->cboGraph, "Qext/Qsca/Qabs v. wavelength");
    ASSERT_TRUE(w->mnuXStepLog->isChecked());
    for (const QString steps : {QStringLiteral("0.5"), QStringLiteral("-0"), QStringLiteral("00")}) {
        SCOPED_TRACE(steps.toStdString());
        setListText(w->cboStep, steps);
        press();
        ASSERT_FALSE(dialogs->messages().empty());
        EXPECT_EQ(dialogs->lastMessage()->prompt,
                  "The number of steps of the x axis (\"No. of steps\") must be a whole number, 1 or more")
            << messages();
        EXPECT_EQ(app::BackColorOf(w->cboStep), platform::vbRed);
    }
    setListText(w->cboStep, "20");
    press();
    EXPECT_TRUE(dialogs->messages().empty()) << messages();
}

// An index beyond what a method computes is refused before the run with a message on the index
// box: Rayleigh's m^2 leaves the range of numbers above 1e154, the phased ray sums' optical paths
// where m x passes 1e300. Within the limits the runs give numbers.
TEST_F(ResultOrMessage, IndexBeyondTheMethodsRangeIsRefused)
{
    specialMode();  // Huygens is among the special methods
    const struct {
        const char* method;
        const char* index;
        bool refused;
    } cases[] = {{"Rayleigh", "1e308", true},  {"Rayleigh", "2e154", true},   {"Rayleigh", "1e150", false},
                 {"Young mod", "1e308", true}, {"Young mod", "1e100", false}, {"Huygens", "1e308", true},
                 {"Young", "1e308", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.index);
        fixedIndex(c.index, "0");
        type(w->txtRadius, "0.01");
        choose(w->cboType, c.method);
        app::SetBackColor(w->txtRefractReal, platform::vbWhite);
        press();
        const auto m = dialogs->messages();
        const bool said = std::any_of(m.begin(), m.end(), [](const auto& x) {
            return x.prompt.startsWith("The refractive index of the sphere is too large for");
        });
        EXPECT_EQ(said, c.refused) << messages();
        if (c.refused) {
            EXPECT_EQ(app::BackColorOf(w->txtRefractReal), platform::vbRed);
            continue;
        }
        ASSERT_TRUE(w->RunCompleted) << messages();
        for (int j = w->CalcFirst; j <= w->CalcLast && j < int(w->Curve1.size()); ++j)
            ASSERT_TRUE(std::isfinite(w->Curve1[std::size_t(j)])) << j;
        EXPECT_TRUE(std::isfinite(w->QextResult));
    }
}

// "Mie - Debye" leaves the full solution less the Debye terms, amplitudes and phases alike, at
// one wavelength and over several: S1 of that run is the Mie run's S1 less the Debye run's.
TEST_F(ResultOrMessage, MieDebyeIsMieLessDebyeAtOneWavelengthAndSeveral)
{
    specialMode();
    fixedIndex("1.33", "0");
    type(w->txtRadius, "2");
    for (const QString waves : {QStringLiteral("1"), QStringLiteral("3")}) {
        SCOPED_TRACE(waves.toStdString());
        setListText(w->cboWave, waves);
        choose(w->cboType, "Mie");
        press();
        ASSERT_TRUE(dialogs->messages().empty()) << messages();
        const auto mie = amplitudes1();
        choose(w->cboType, "Debye");
        w->cboRays->setEditText("0");
        press();
        ASSERT_TRUE(dialogs->messages().empty()) << messages();
        const auto debye = amplitudes1();
        w->mnuMieDebye->trigger();
        ASSERT_TRUE(w->mnuMieDebye->isChecked());
        press();
        w->mnuMieDebye->trigger();
        ASSERT_TRUE(dialogs->messages().empty()) << messages();
        const auto diff = amplitudes1();
        const int last = std::min({w->CalcLast, int(mie.size()) - 1, int(debye.size()) - 1, int(diff.size()) - 1});
        ASSERT_GT(last, w->CalcFirst + 10);
        for (int j = w->CalcFirst; j <= last; ++j) {
            const auto want = mie[std::size_t(j)] - debye[std::size_t(j)];
            ASSERT_LE(std::abs(diff[std::size_t(j)] - want), 1e-9 * (std::abs(want) + 1e-3)) << j;
        }
    }
}

// Picking a named ray path in the coated-sphere dialog chooses "p q  r" as a click on it does;
// the brightness list says what it adjusts.
TEST_F(ResultOrMessage, CoatedNamedRayPathChoosesItsOption)
{
    EXPECT_EQ(w->cboBright->toolTip(), "Adjusts the brightness of the coloured bars or Lee diagram");
    choose(w->cboType, "Coated sphere");
    auto* d = w->dlogCoatedSphere;
    d->show();
    d->chkDebye->click();
    ASSERT_TRUE(d->cboRays->isVisibleTo(d));
    ASSERT_TRUE(d->optRAB->isChecked());
    ASSERT_TRUE(d->txtDegen->isVisibleTo(d));
    d->cboRays->setCurrentIndex(d->cboRays->findText("q1r1"));
    EXPECT_TRUE(d->optPQR->isChecked());
    EXPECT_FALSE(d->optRAB->isChecked());
    EXPECT_FALSE(d->cboP->isVisibleTo(d));
    EXPECT_FALSE(d->txtDegen->isVisibleTo(d));
    EXPECT_EQ(d->txtDegen->text(), "1");
    d->hide();
}

}  // namespace
}  // namespace e2e
