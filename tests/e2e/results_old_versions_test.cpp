// Results files of the versions before 4.6.16: the fixtures follow the layout of those versions,
// one for each version that brought a new item, and read into the state their layout describes.

#include "results_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <utility>
#include <vector>

#include "app/Widgets.h"
#include "beam/Dialogs.h"
#include "colour/Dialogs.h"
#include "debye/Dialogs.h"
#include "materials/Dialogs.h"
#include "particles/Dialogs.h"
#include "selection/GraphFamily.h"
#include "timedomain/Dialogs.h"

namespace e2e {
namespace {

class OldVersions : public ResultsFileSession {
protected:
    void SetUp() override
    {
        ResultsFileSession::SetUp();
        start();
    }
    static QString fixture(const char* name) { return QString(ORVALIS_FIXTURES) + "/" + name; }
    // Reads a file; true when it was read without a message, and a refusal shows exactly one.
    bool readFile(const QString& file)
    {
        platform::ScopedDialogs d;
        const bool ok = files::ReadResultsFrom(*w, file);
        EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), ok ? 0 : 1)
            << (d->lastMessage() ? d->lastMessage()->prompt.toStdString() : "");
        EXPECT_EQ(w->LoadingFile, 0);
        last = d->lastMessage() ? d->lastMessage()->prompt : QString();
        return ok;
    }
    bool readFixture(const char* name) { return readFile(fixture(name)); }
    // A fixture with texts of it replaced, as another version or another choice would write it.
    QString variant(const char* name, const std::vector<std::pair<QByteArray, QByteArray>>& edits)
    {
        QByteArray file = bytesOf(fixture(name));
        for (const auto& [from, to] : edits) {
            EXPECT_TRUE(file.contains(from)) << from.toStdString();
            file.replace(from, to);
        }
        const QString out = path(QString("variant_") + name);
        QFile f(out);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(file);
        return out;
    }
    QString last;
};

// An angle graph of 4.6.15: three curves an angle, which fill both curve sets.
TEST_F(OldVersions, AngleGraphOf4615HoldsItsCurves)
{
    ASSERT_TRUE(readFixture("v4615_angle.orv"));
    EXPECT_EQ(files::FileVersion(), 4615);
    EXPECT_EQ(w->cboGraph->currentText(), "Intensity v. scattering angle");
    EXPECT_EQ(w->CalcFirst, 1);
    EXPECT_EQ(w->CalcLast, 3);
    const double curves[3][3] = {{100, 50, 75}, {80, 40, 60}, {10, 20, 15}};
    for (int j = 1; j <= 3; ++j) {
        const std::size_t k = std::size_t(j);
        EXPECT_EQ(w->Curve1[k], curves[j - 1][0]);
        EXPECT_EQ(w->Curve2[k], curves[j - 1][1]);
        EXPECT_EQ(w->Curve3[k], curves[j - 1][2]);
        EXPECT_EQ(w->Curve4[k], curves[j - 1][0]);
        EXPECT_EQ(w->Curve5[k], curves[j - 1][1]);
        EXPECT_EQ(w->Curve6[k], curves[j - 1][2]);
    }
    EXPECT_EQ(w->txtRadius->text(), "10");
    EXPECT_EQ(w->txtXmax->text(), "2");
    EXPECT_EQ(w->SetupState, 0);
}

// A sweep over the radius of 4.6.15: no display flags, three curves a point in both sets.
TEST_F(OldVersions, SizeSweepOf4615HasNoDisplayFlags)
{
    ASSERT_TRUE(readFixture("v4615_sweep.orv"));
    EXPECT_EQ(w->cboGraph->currentText(), "Intensity v. radius");
    EXPECT_EQ(w->XFirst, 1);
    EXPECT_EQ(w->XLast, 11);
    EXPECT_EQ(w->txtAngle->text(), "178");
    for (int j = 1; j <= 11; ++j) {
        const std::size_t k = std::size_t(j);
        EXPECT_EQ(w->Curve1[k], 3.0 + j);
        EXPECT_EQ(w->Curve2[k], 3.0 - j);
        EXPECT_EQ(w->Curve4[k], 3.0 + j);
        EXPECT_EQ(w->Curve6[k], 3.0);
    }
}

// A map over the radius of 4.6.15 holds a size keyword and the radius where newer files hold the
// angle box; before 4.0.00 the item is the angle box's text alone. One of 4.0.03 holds three
// range texts before its grid where later ones hold five. The grid is found at its place.
TEST_F(OldVersions, MapsHoldTheSizeItemAndTheirRangeTexts)
{
    struct Case {
        const char* file;
        const char* radius;  // the size box after reading, or the angle box's
        const char* angle;
    };
    const Case cases[] = {
        {"v4615_map.orv", "10", nullptr}, {"v4003_map.orv", "10", nullptr}, {"v3502_map.orv", nullptr, "178"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        restart();
        const QString radius = w->txtRadius->text();
        ASSERT_TRUE(readFixture(c.file)) << last.toStdString();
        EXPECT_EQ(w->cboGraph->currentText(), "Map: angle v. radius");
        EXPECT_EQ(w->txtRadius->text(), c.radius ? QString(c.radius) : radius);
        if (c.angle) EXPECT_EQ(w->txtAngle->text(), c.angle);
        EXPECT_EQ(w->txtF9_min->text(), "10");
        EXPECT_EQ(w->txtF9_max->text(), "11");
        EXPECT_EQ(w->txtF9_step->text(), "1");
        ASSERT_EQ(w->MapPerp.cols, 2);
        EXPECT_FLOAT_EQ(w->MapPerp(0, 0), 334.7779f);
        EXPECT_FLOAT_EQ(w->MapPar(2, 0), 8.93659f);
        EXPECT_FLOAT_EQ(w->MapPerp(0, 1), 916.8161f);
        EXPECT_FLOAT_EQ(w->MapColumnInfo(1, 3), 481.778076171875f);
    }
}

// The oldest layouts: 1.0 holds the graph alone before the sphere's material, 2.00 the method and
// the ray order before it; neither holds the sphere's index, the spectrum, the scale or the
// illumination, so those stay as the window had them.
TEST_F(OldVersions, OldestHeadersReadTheGraphAndLeaveTheRest)
{
    const QString real = w->txtRefractReal->text(), imag = w->txtRefractImag->text();
    const bool log = w->optLog->isChecked();
    ASSERT_TRUE(readFixture("v100_angle.orv"));
    EXPECT_EQ(files::FileVersion(), 1);
    EXPECT_EQ(w->cboGraph->currentText(), "Intensity v. scattering angle");
    EXPECT_TRUE(w->mnuRI_IAPWS->isChecked());
    EXPECT_EQ(w->dlogTemp->txtTemp->text(), "5");
    EXPECT_EQ(w->mnuRI_IAPWS->text(), "IAPWS 5C");
    EXPECT_EQ(w->txtRadius->text(), "12");
    EXPECT_TRUE(w->mnuRadius->isChecked());
    EXPECT_EQ(w->txtRefractReal->text(), real);
    EXPECT_EQ(w->txtRefractImag->text(), imag);
    EXPECT_EQ(w->optLog->isChecked(), log);
    EXPECT_TRUE(w->mnuPlaneWave->isChecked());
    const double curves[3][3] = {{100, 50, 75}, {80, 40, 60}, {10, 20, 15}};
    for (std::size_t j = 1; j <= 3; ++j) {
        EXPECT_EQ(w->Curve1[j], curves[j - 1][0]);
        EXPECT_EQ(w->Curve3[j], curves[j - 1][2]);
        EXPECT_EQ(w->Curve5[j], curves[j - 1][1]);
    }

    const bool vacuum = w->mnuRI_Vacuum2->isChecked(), water = w->mnuRI_Segelstein2->isChecked();
    ASSERT_TRUE(readFixture("v200_angle.orv"));
    EXPECT_EQ(w->cboType->currentText(), "Debye");  // the old name "Debye series"
    EXPECT_EQ(w->cboRays->currentText(), "2");
    EXPECT_TRUE(w->mnuRI_Segelstein->isChecked());
    EXPECT_FALSE(w->mnuRI_IAPWS->isChecked());
    EXPECT_EQ(w->mnuRI_Vacuum2->isChecked(), vacuum);  // no medium before 2.01
    EXPECT_EQ(w->mnuRI_Segelstein2->isChecked(), water);
}

// 2.01 brings the whole header, the Debye terms of "Multiple" and the medium; its user table has
// no name (the name comes with 2.04), so the dialog keeps its own.
TEST_F(OldVersions, UserTableHasItsNameFrom204)
{
    const QString name = w->dlogRI_User1->txtMaterial1->text();
    ASSERT_TRUE(readFixture("v201_angle.orv"));
    EXPECT_TRUE(w->mnuRI_User1->isChecked());
    EXPECT_EQ(w->dlogRI_User1->txtRI_lambda1_1->text(), ".4");  // the single-precision form
    EXPECT_EQ(w->dlogRI_User1->txtRI_1_4->text(), "1.47");
    EXPECT_EQ(w->dlogRI_User1->txtMaterial1->text(), name);
    EXPECT_EQ(w->Sphere, "Glass");
    EXPECT_TRUE(w->mnuRI_Vacuum2->isChecked());
    EXPECT_EQ(w->cboRays->currentText(), "Multiple");
    for (int q = 0; q <= 50; ++q)
        EXPECT_EQ(w->dlogP->chkp[std::size_t(q)]->isChecked(), q == 0 || q == 2 || q == 5) << "p = " << q;
    EXPECT_EQ(w->Curve2[2], 40);

    ASSERT_TRUE(readFixture("v204_angle.orv"));
    EXPECT_EQ(w->dlogRI_User1->txtMaterial1->text(), "Crown glass");
    EXPECT_EQ(w->txtRefractReal->text(), "1.485");
    EXPECT_EQ(w->cboType->currentText(), "Mie");
}

// The spectrum follows the x step from 2.02 on; three wavelengths give three colour lines an
// angle, and the components are offered.
TEST_F(OldVersions, SpectrumFrom202)
{
    ASSERT_TRUE(readFixture("v202_rgb.orv"));
    EXPECT_EQ(w->NumWavelengths, 3);
    EXPECT_TRUE(w->mnuSpectrumFlat->isChecked());
    EXPECT_EQ(w->dlogSpectrumBand->txtSpectrumMin->text(), "400");
    EXPECT_EQ(w->dlogSpectrumBand->txtSpectrumMax->text(), "690");
    for (int j = 1; j <= 3; ++j)
        for (int k = 1; k <= 3; ++k) {
            const double perp = 6 * (j - 1) + 2 * (k - 1) + 1;
            EXPECT_EQ(w->ColourSumPerp(k, j), perp);
            EXPECT_EQ(w->ColourSumPar(k, j), perp + 1);
        }
    EXPECT_TRUE(w->chkComponents->isChecked());
}

// The sphere's index is held from 2.03 on, the complex-index flag of IAPWS water from 2.05 on:
// before it the dialog's box keeps its tick, with the flag "0" the index is real.
TEST_F(OldVersions, ComplexIndexFlagFrom205)
{
    w->dlogTemp->chkRI_Complex->setChecked(true);
    ASSERT_TRUE(readFixture("v203_angle.orv"));
    EXPECT_EQ(w->txtRefractReal->text(), "1.3311");
    EXPECT_EQ(w->txtRefractImag->text(), "1.50E-08");
    EXPECT_TRUE(w->dlogTemp->chkRI_Complex->isChecked());
    EXPECT_EQ(w->dlogTemp->txtTemp->text(), "20");

    ASSERT_TRUE(readFixture("v205_angle.orv"));
    EXPECT_FALSE(w->dlogTemp->chkRI_Complex->isChecked());
    EXPECT_EQ(w->mnuRI_IAPWS->text(), "IAPWS 20C Real");
    EXPECT_EQ(w->txtRefractImag->text(), "0");
}

// The illumination item comes with 3.1.02, a Gaussian beam's texts with 4.0.00, its modifiers
// with 4.0.03 and the lock with 4.0.06: the items a version lacks leave the dialog as it was.
TEST_F(OldVersions, BeamItemsByVersion)
{
    auto* d = w->dlogGaussianBeam;
    const QString x = d->txtBeamXF->text(), wo = d->txtBeamWo->text();
    const bool lock = d->chkLock->isChecked();
    ASSERT_TRUE(readFixture("v3102_beam.orv"));
    EXPECT_TRUE(w->mnuGaussian->isChecked());
    EXPECT_EQ(d->txtBeamXF->text(), x);
    EXPECT_EQ(d->txtBeamWo->text(), wo);
    EXPECT_EQ(w->Curve1[3], 10);

    ASSERT_TRUE(readFixture("v4000_beam.orv"));
    EXPECT_TRUE(w->mnuGaussian->isChecked());
    EXPECT_TRUE(w->mnuDiameter->isChecked());  // the size keyword comes with 4.0.00
    EXPECT_EQ(w->txtRadius->text(), "20");
    EXPECT_EQ(d->txtBeamXF->text(), "1");
    EXPECT_EQ(d->txtBeamZF->text(), "3");
    EXPECT_EQ(d->txtBeamWo->text(), "40");
    EXPECT_EQ(w->x0, 1);
    EXPECT_EQ(w->w0, 40);
    EXPECT_FALSE(w->mnuMultBeams->isChecked());
    EXPECT_FALSE(w->mnuCentralBeam->isChecked());

    ASSERT_TRUE(readFixture("v4003_beam.orv"));
    EXPECT_TRUE(w->mnuMultBeams->isChecked());
    EXPECT_TRUE(w->mnuCentralBeam->isChecked());
    EXPECT_EQ(d->chkLock->isChecked(), lock);
    EXPECT_EQ(w->Curve2[1], 50);
}

// The Debye terms of "Multiple" are held for the ray methods from 3.2.01 on; the plane-wave line
// holds the scattering efficiency.
TEST_F(OldVersions, RayMethodTermsFrom3201)
{
    ASSERT_TRUE(readFixture("v3201_airy.orv"));
    EXPECT_EQ(w->cboType->currentText(), "Airy");
    EXPECT_EQ(w->cboRays->currentText(), "Multiple");
    for (int q = 0; q <= 4; ++q) EXPECT_EQ(w->dlogP->chkp[std::size_t(q)]->isChecked(), q == 2 || q == 3) << q;
    EXPECT_EQ(w->QscaResult, 2.1);
}

// A sweep of 3.2.02 holds the x-step mode; before 4.0.05 its three curves a point go into the
// set the graph shows only.
TEST_F(OldVersions, SweepStepModeFrom3202)
{
    ASSERT_TRUE(readFixture("v3202_sweep.orv"));
    EXPECT_EQ(w->cboGraph->currentText(), "Intensity v. radius");
    EXPECT_TRUE(w->mnuXStepLog->isChecked());
    EXPECT_EQ(w->XFirst, 1);
    EXPECT_EQ(w->XLast, 3);
    EXPECT_EQ(w->txtAngle->text(), "178");
    for (std::size_t j = 1; j <= 3; ++j) {
        EXPECT_EQ(w->Curve1[j], 3.0 + j);
        EXPECT_EQ(w->Curve2[j], 3.0 - j);
        EXPECT_EQ(w->Curve3[j], 3.0);
        EXPECT_NE(w->Curve4[j], 3.0 + j);
    }
    // Log steps over 1 to 100 in two steps: a ratio of 10.
    EXPECT_NEAR(w->StepRatio, 10, 1e-12);
}

// Before 4.0.05 the sweep against wavelength also holds three curves a point, for one size as for
// a distribution; a scattering matrix needs the amplitudes, which such a file lacks: one message,
// and the graph stays.
TEST_F(OldVersions, WavelengthSweepBefore4005HoldsThreeCurves)
{
    ASSERT_TRUE(readFixture("v4004_wavelength.orv")) << last.toStdString();
    EXPECT_EQ(w->cboGraph->currentText(), "Intensity v. wavelength");
    EXPECT_EQ(w->txtAngle->text(), "165");
    EXPECT_EQ(w->XLast, 4);
    for (std::size_t j = 1; j <= 4; ++j) {
        EXPECT_EQ(w->Curve1[j], 6.0 + j);
        EXPECT_EQ(w->Curve2[j], 0.0 + j);
        EXPECT_EQ(w->Curve3[j], 3.0 + j);
    }
    EXPECT_FALSE(
        readFile(variant("v4004_wavelength.orv", {{"Intensity v. wavelength", "Scattering matrix: wavelength"}})));
    EXPECT_TRUE(last.contains("amplitudes")) << last.toStdString();
    EXPECT_EQ(w->cboGraph->currentText(), "Intensity v. wavelength");
}

// The y scale is held from 4.0.01 on.
TEST_F(OldVersions, ScaleFrom4001)
{
    ASSERT_TRUE(w->optLog->isChecked());
    ASSERT_TRUE(readFixture("v4001_angle.orv"));
    EXPECT_TRUE(w->optLinear->isChecked());
    EXPECT_EQ(w->cboYmax->currentText(), "1000");
}

// A file of 4.3.02 reads as the version table says. The coated sphere's block came with 4.4.00:
// a file of 4.3.02 that names the method holds none of its settings, so it gets one message and
// the window stays as it was.
TEST_F(OldVersions, CoatedSphereBefore4400IsRefused)
{
    ASSERT_TRUE(readFixture("v4302_angle.orv"));
    EXPECT_EQ(files::FileVersion(), 4302);
    EXPECT_EQ(w->cboType->currentText(), "Mie");
    EXPECT_EQ(w->Curve3[2], 60);

    platform::ScopedDialogs d;
    w->SelectedFileName = path("before.orv");
    ASSERT_TRUE(files::Save_Data(*w));
    EXPECT_FALSE(readFile(variant("v4302_angle.orv", {{"\r\nMie\r\n", "\r\nCoated sphere\r\n"}})));
    EXPECT_TRUE(last.contains("Coated sphere")) << last.toStdString();
    w->SelectedFileName = path("after.orv");
    ASSERT_TRUE(files::Save_Data(*w));
    EXPECT_EQ(bytesOf(path("after.orv")), bytesOf(path("before.orv")));
}

// The impulse response's sampling factor comes with 4.4.00: a file of 4.3.02 leaves the list as it
// was, the same file with the item read as 4.4.00 sets it. Neither holds an illumination keyword:
// the map follows the angle range at once.
TEST_F(OldVersions, ImpulseSamplingFactorFrom4400)
{
    w->dlogImpulse->cboN->setCurrentText("2");
    ASSERT_TRUE(readFixture("v4302_impulse.orv")) << last.toStdString();
    EXPECT_EQ(w->cboGraph->currentText(), "Impulse response");
    EXPECT_EQ(w->dlogImpulse->cboN->currentText(), "2");
    EXPECT_EQ(w->FftPoints, 8);
    EXPECT_EQ(w->CalcFirst, 18);
    EXPECT_EQ(w->CalcLast, 20);
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(w->MapPerp(r, c), 10.f * c + r);
            EXPECT_EQ(w->MapPar(r, c), 100.f + 10.f * c + r);
        }

    ASSERT_TRUE(readFile(
        variant("v4302_impulse.orv", {{"Orvalis v4.3.02", "Orvalis v4.4.00"}, {"\r\n 8 \r\n", "\r\n 8 \r\n1\r\n"}})))
        << last.toStdString();
    EXPECT_EQ(w->dlogImpulse->cboN->currentText(), "1");
    EXPECT_EQ(w->MapPar(2, 7), 172.f);
}

// Every broken form of an old file gives one message and leaves the window as it was, or reads
// as a valid file. The window to come back to runs over as many wavelengths as the file: a file of
// one wavelength does not restore the spectrum that a garbled read of three may have set.
TEST_F(OldVersions, BrokenOldFilesGiveOneMessageAndChangeNothing)
{
    for (const char* file :
         {"v100_angle.orv", "v201_angle.orv", "v202_rgb.orv", "v3202_sweep.orv", "v4003_beam.orv", "v3502_map.orv"}) {
        SCOPED_TRACE(file);
        restart();
        platform::ScopedDialogs d;
        w->cboStep->setEditText("2");
        if (QString(file).contains("rgb")) choose(w->cboWave, "RGB");
        newPlot();
        save(d, path("before.orv"));
        const QByteArray before = bytesOf(path("before.orv"));
        ASSERT_FALSE(before.isEmpty());
        EXPECT_GT(brokenFilesRefused(d, bytesOf(fixture(file)), before, 400), 40);
    }
}

// A later version of the table, 4.6.21, is read as 4.6.16: the amplitudes of each angle, whose
// squared moduli are the curves.
TEST_F(OldVersions, Version4621ReadsAs4616)
{
    ASSERT_TRUE(readFixture("v4621_angle.orv"));
    EXPECT_EQ(files::FileVersion(), 4621);
    // S1, S2 of the three angles: (3+4i, 1), (-2i, 6+8i), (1+i, -1+i).
    const double perp[] = {25, 4, 2}, par[] = {1, 100, 2};
    for (std::size_t j = 1; j <= 3; ++j) {
        EXPECT_DOUBLE_EQ(w->Curve1[j], perp[j - 1]);
        EXPECT_DOUBLE_EQ(w->Curve2[j], par[j - 1]);
        EXPECT_DOUBLE_EQ(w->Curve3[j], (perp[j - 1] + par[j - 1]) / 2);
    }
    EXPECT_EQ(w->S1Amp[1][1], 4);
    EXPECT_EQ(w->S2Amp[2][0], 6);
}

}  // namespace
}  // namespace e2e
